// The levels GET STATUS reports come from the meter points' analyses, with no
// widget and no window: a block fed into one channel's analysis shows in that
// channel's status and no other, and the stream meter is a point of its own.

#include "remote/CommandDispatcher.h"
#include "remote/StatusDocuments.h"

#include "FakeCommandTarget.h"
#include "FakeTickClock.h"
#include "TestGuard.h"
#include "audio/Decibel.h"
#include "audio/LevelSource.h"
#include "audio/MeterAnalysis.h"
#include "audio/MeterPoints.h"
#include "foundation/ActionErrorReporter.h"
#include "settings/SettingsManager.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QtTest>

#include <cmath>

namespace {

constexpr int kRate = 48000;
constexpr int kBlockFrames = 1024;
// Past the first display tick (the fourth block) of a fresh analysis.
constexpr int kBlocks = 6;

// The status keys of the mixer's metered channels, by channel word.
const QList<QPair<QString, QString>> &meteredChannels()
{
    static const QList<QPair<QString, QString>> channels = {{"INPUT1", "input1"},
        {"INPUT2", "input2"}, {"PLAYER", "player"}, {"ORVIX-LINK", "orvixLink"},
        {"STREAM", "stream"}, {"RECORDING", "recording"}, {"MONITOR", "monitor"}};
    return channels;
}

// A dispatcher over a fake program whose target answers from meter points on
// a fake clock, as the main window's answers from its own.
struct Rig
{
    FakeTickClock clock;
    MeterPoints meters{nullptr, &clock};
    FakeCommandTarget target;
    SettingsManager settings;
    ActionErrorReporter errors;
    CommandDispatcher dispatcher{target, &settings, &errors};

    Rig() { target.meters = &meters; }

    // Blocks of one stereo frame, as a signal sink hands them over.
    void feed(MeterAnalysis *analysis, float left, float right)
    {
        QVector<float> samples;
        for (int i = 0; i < kBlockFrames; ++i)
            samples << left << right;
        const QByteArray block(reinterpret_cast<const char *>(samples.constData()),
            qsizetype(samples.size()) * qsizetype(sizeof(float)));
        for (int i = 0; i < kBlocks; ++i) {
            analysis->meterBlockSlot(block, 2, kBlockFrames, 0);
            clock.advanceFrames(kBlockFrames, kRate);
        }
    }

    QJsonObject ask(const QString &command)
    {
        QSignalSpy replies(&dispatcher, &CommandDispatcher::networkCommandResponseSignal);
        dispatcher.networkCommandReceivedSlot(command, QString());
        return replies.isEmpty()
            ? QJsonObject()
            : QJsonDocument::fromJson(replies.last().first().toString().toUtf8()).object();
    }
};

} // namespace

class TestStatusMeterLevels : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(!QCoreApplication::instance()->inherits("QGuiApplication")); }

    void eachMeteredChannelHasAPointOfItsOwn();
    void statusReportsTheChannelsAnalysis_data();
    void statusReportsTheChannelsAnalysis();
    void streamLevelsAreTheStreamMetersNotTheStreamChannels();
};

// Every strip but MASTER has a meter point, each a different analysis, and the
// stream meter is none of them; other words have none.
void TestStatusMeterLevels::eachMeteredChannelHasAPointOfItsOwn()
{
    MeterPoints meters;
    QSet<MeterAnalysis *> seen{meters.stream()};
    for (const auto &[word, key] : meteredChannels()) {
        MeterAnalysis *analysis = meters.channel(word);
        QVERIFY2(analysis, qPrintable(word));
        QVERIFY2(!seen.contains(analysis), qPrintable(word));
        seen.insert(analysis);
    }
    QVERIFY(!meters.channel(QStringLiteral("MASTER")));
    QVERIFY(!meters.channel(QStringLiteral("input1")));
    QVERIFY(!meters.channel(QString()));
}

void TestStatusMeterLevels::statusReportsTheChannelsAnalysis_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("key");
    for (const auto &[word, key] : meteredChannels())
        QTest::newRow(qPrintable(word)) << word << key;
}

// A tone in one channel's analysis is in that channel's GET STATUS levels,
// every side and kind as the analysis shows it; the others stay at the floor.
void TestStatusMeterLevels::statusReportsTheChannelsAnalysis()
{
    QFETCH(QString, word);
    QFETCH(QString, key);
    Rig rig;
    rig.feed(rig.meters.channel(word), 0.5f, -0.25f);
    const LevelSource *levels = rig.meters.channel(word)->levels();
    QCOMPARE(levels->peakLeftDb(), double(linearToDb(0.5f)));
    QCOMPARE(levels->peakRightDb(), double(linearToDb(0.25f)));

    const QJsonObject mixer = rig.ask(QStringLiteral("GET STATUS")).value("mixer").toObject();
    const QJsonObject channel = mixer.value(key).toObject();
    QCOMPARE(channel.value("levelPeakLeft").toDouble(), levels->peakLeftDb());
    QCOMPARE(channel.value("levelPeakRight").toDouble(), levels->peakRightDb());
    QCOMPARE(channel.value("levelMeanLeft").toDouble(), levels->rmsLeftDb());
    QCOMPARE(channel.value("levelMeanRight").toDouble(), levels->rmsRightDb());
    for (const auto &[otherWord, otherKey] : meteredChannels()) {
        if (otherWord != word)
            QCOMPARE(mixer.value(otherKey).toObject().value("levelPeakLeft").toDouble(), -54.0);
    }
    QVERIFY(!mixer.value("master").toObject().contains("levelPeakLeft"));
}

// The first status version reports the main window's stream meter, which the
// same bus feeds as the STREAM strip but which is measured on its own.
void TestStatusMeterLevels::streamLevelsAreTheStreamMetersNotTheStreamChannels()
{
    Rig rig;
    rig.feed(rig.meters.stream(), 0.5f, 0.125f);
    const StatusDocuments &documents = rig.dispatcher.statusDocuments();
    const QJsonObject v1 = documents.buildStatusJsonV1();
    QCOMPARE(v1.value("streamLevelPeakLeft").toDouble(), double(linearToDb(0.5f)));
    QCOMPARE(v1.value("streamLevelPeakRight").toDouble(), double(linearToDb(0.125f)));
    const QJsonObject stream
        = documents.buildStatusJson().value("mixer").toObject().value("stream").toObject();
    QCOMPARE(stream.value("levelPeakLeft").toDouble(), -54.0);
}

ORVIX_TEST_MAIN_APP(TestStatusMeterLevels, QCoreApplication)
#include "tst_StatusMeterLevels.moc"
