// A plug-in of the rack that sends samples that are not numbers or far
// beyond any level for a block: what leaves the rack is clean, the node with
// a filter state after it carries the tone again within a second, and the
// rack service names the plug-in once, in the log and in a notice, however
// long it goes on.
#include "BadSampleChain.h"
#include "FakeWindowPrompts.h"
#include "MessageCapture.h"
#include "TestGuard.h"
#include "Vst3TestPlugins.h"

#include "foundation/FiniteSamples.h"
#include "settings/SettingsManager.h"
#include "vst3/APVst3FxNode.h"
#include "vst3/Vst3RackService.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace BadSampleChain;
using namespace Vst3TestPlugins;

Q_DECLARE_METATYPE(BadSampleChain::Filter)

namespace {
const QString kNotANumberUid = QStringLiteral("0D0E0F1111112222333344445555DDE1");
const QString kHugeUid = QStringLiteral("0D0E0F1211112222333344445555DDE2");

void badSamplesSet(const char *key, int value)
{
    symbol<void (*)(const char *, int)>(QStringLiteral("OrvixBadSamples"), "orvixBadSamplesSet")(
        key, value);
}
int badSamplesBlocks()
{
    return symbol<int (*)()>(QStringLiteral("OrvixBadSamples"), "orvixBadSamplesBlocks")();
}

// Gathers channel 0 of what a node sends on; connected before the next
// node, it sees the block before that node works on it.
void gather(APBaseNode *node, std::vector<float> *samples)
{
    QObject::connect(
        node, &APBaseNode::outSignal, node,
        [samples](APBaseNode *src, int port) {
            const float *s = src->getOutputPort(port)->channelBuffers.value(0);
            samples->insert(samples->end(), s, s + src->getNodeParams().outFrameCount);
        },
        Qt::DirectConnection);
}
} // namespace

class TestRackBadSamples : public QObject
{
    Q_OBJECT

private slots:
    void filterAfterTheRackCarriesTheToneAgain_data()
    {
        QTest::addColumn<QString>("classUid");
        QTest::addColumn<Filter>("filter");
        for (Filter filter : { Filter::Equalizer, Filter::Compressor, Filter::Limiter,
                 Filter::Ducker, Filter::Resampler }) {
            QTest::addRow("NaN and infinities, %s", qPrintable(filterName(filter)))
                << kNotANumberUid << filter;
            QTest::addRow("1e30, %s", qPrintable(filterName(filter))) << kHugeUid << filter;
        }
    }

    void filterAfterTheRackCarriesTheToneAgain()
    {
        QFETCH(QString, classUid);
        QFETCH(Filter, filter);
        const int blocksPerSecond = kRate / kFrames;
        const int badAt = blocksPerSecond;
        badSamplesSet("afterMs", 0);
        badSamplesSet("afterBlocks", badAt);
        badSamplesSet("blocks", 1);

        ToneSource source;
        APVst3FxNode rack;
        QCOMPARE(
            rack.addPlugin("bad", bundle("OrvixBadSamples"), classUid), Vst3PluginHost::NoError);
        link(&source, &rack, 0);
        rack.setMasterEnabled(true);
        std::vector<float> rackOut;
        gather(&rack, &rackOut);
        Tail tail(filter, &rack);
        QObject::connect(
            &rack, &APBaseNode::outSignal, tail.node(), &APBaseNode::inSlot, Qt::DirectConnection);
        // The same filter beside it gets the tone with silence where the plug-in's block was.
        ToneSource cleanSource;
        Tail clean(filter, &cleanSource);

        const int blocks = badAt + 2 * blocksPerSecond;
        for (int b = 0; b < blocks; ++b) {
            source.fillTone();
            cleanSource.fillTone();
            if (b == badAt)
                for (int c = 0; c < 2; ++c)
                    std::fill(cleanSource.channel(c), cleanSource.channel(c) + kFrames, 0.0f);
            rack.inSlot(&source, 0);
            cleanSource.push();
            for (ToneSource *side : { tail.sidechain(), clean.sidechain() }) {
                if (side) {
                    side->fillTone();
                    side->push();
                }
            }
        }
        QCOMPARE(badSamplesBlocks(), 1);
        QVERIFY(rack.hasSentBadSamples(0));

        // Nothing bad or loud leaves the rack, nor the filter after it.
        QCOMPARE(int(rackOut.size()), blocks * kFrames);
        const float rackPeak = peakFrom(rackOut, 0);
        QVERIFY2(rackPeak <= kToneLevel * 1.01f, qPrintable(QString::number(rackPeak)));
        const float cleanPeak = peakFrom(clean.out, 0);
        const float peak = peakFrom(tail.out, 0);
        QVERIFY2(peak <= cleanPeak + 0.01f,
            qPrintable(QStringLiteral("peak %1, without the plug-in %2").arg(peak).arg(cleanPeak)));
        // From a second after the bad block on, the tone at its level, in
        // every tenth of a second.
        const std::size_t perSecond = std::size_t(tail.outRate());
        const std::size_t tenth = perSecond / 10;
        const std::size_t from
            = std::size_t(badAt + blocksPerSecond) * kFrames * perSecond / std::size_t(kRate);
        QVERIFY(tail.out.size() >= from + 5 * tenth);
        for (std::size_t at = from; at + tenth <= std::min(tail.out.size(), clean.out.size());
             at += tenth) {
            const double level = rmsDb(tail.out, at, tenth);
            const double cleanLevel = rmsDb(clean.out, at, tenth);
            QVERIFY2(cleanLevel > -40.0, qPrintable(QString::number(cleanLevel)));
            QVERIFY2(qAbs(level - cleanLevel) <= 0.5,
                qPrintable(QStringLiteral("%1 dB at %2 s, without the plug-in %3 dB")
                               .arg(level)
                               .arg(double(at) / double(perSecond))
                               .arg(cleanLevel)));
        }
    }

    void rackServiceNamesThePluginOnce()
    {
        // Bad from its fifth block on, for good: its own state went bad.
        badSamplesSet("afterMs", 0);
        badSamplesSet("afterBlocks", 4);
        badSamplesSet("blocks", -1);
        QTemporaryDir dir;
        SettingsManager settings;
        QCOMPARE(settings.init(dir.filePath("ORVIX.ini")), SettingsManager::SettingsOk);
        SettingsManager::Vst3PluginSlot fine;
        fine.slotId = SettingsManager::createVst3SlotId();
        fine.pluginPath = bundle("OrvixGain");
        SettingsManager::Vst3PluginSlot bad;
        bad.slotId = SettingsManager::createVst3SlotId();
        bad.pluginPath = bundle("OrvixBadSamples");
        bad.pluginClassUid = kNotANumberUid;
        settings.vst3FxSettings.plugins = { bad, fine };
        ToneSource source;
        APVst3FxNode rack;
        link(&source, &rack, 0);
        FakeWindowPrompts prompts;
        int refreshed = 0;
        Vst3RackService service(&settings, &prompts,
            Vst3RackService::Hooks {
                [&] { return &rack; }, [](APVst3FxNode *) {}, [] {}, [&refreshed] { ++refreshed; } });
        service.loadRack();
        QCOMPARE(rack.pluginCount(), 2);
        rack.setMasterEnabled(true);
        std::vector<float> rackOut;
        gather(&rack, &rackOut);
        MessageCapture messages;
        const auto feed = [&](int blocks) {
            for (int b = 0; b < blocks; ++b) {
                source.fillTone();
                rack.inSlot(&source, 0);
            }
        };
        feed(4);
        QTest::qWait(2 * Vst3RackService::kWatchIntervalMs);
        QVERIFY(prompts.shown.isEmpty());
        QVERIFY(!rack.hasSentBadSamples(0));

        feed(10);
        const QString warning = QStringLiteral(
            "VST3 plugin ORVIX Not A Number sent samples that are not numbers or far beyond full "
            "scale");
        QTRY_COMPARE(messages.countContaining(warning), 1);
        QCOMPARE(prompts.shown.size(), 1);
        QVERIFY2(prompts.shown.first().startsWith(
                     "namedNotice warning/vst3BadSamplesNotice VST3 plugin sent broken audio:"),
            qPrintable(prompts.shown.first()));
        QVERIFY(prompts.shown.first().contains("\n\nORVIX Not A Number\n\n"));
        // Its row says so too, once the notice is closed.
        QCOMPARE(refreshed, 1);
        QVERIFY(!rack.hasSentBadSamples(1));
        // Said once, however long it goes on.
        for (int i = 0; i < 3; ++i) {
            feed(10);
            QTest::qWait(Vst3RackService::kWatchIntervalMs);
        }
        QCOMPARE(messages.countContaining(warning), 1);
        QCOMPARE(prompts.shown.size(), 1);
        // What it sends is silence; the plug-in after it still gets and passes it.
        QCOMPARE(peakFrom(rackOut, rackOut.size() - std::size_t(30 * kFrames)), 0.0f);
        service.detachRack();
    }
};

ORVIX_TEST_MAIN_APP(TestRackBadSamples, QApplication)
#include "tst_RackBadSamples.moc"
