// The JACK devices of the device layer on a private server with clients of
// the test's own: a device's channels are its ports by name whatever order
// it registers them in, also when a client that left comes back while its
// stream runs on; the user's links on the program's ports come back after
// a device's restart (in place or after a rebuild), a patched client's restart and a server's
// restart while links the user removed stay removed, the client keeps the
// name it got first, the server's xruns are counted across the device
// layer's starts, and the ports report the program's latency, also after
// the server's period changed under a running stream.

#include "JackPortClient.h"
#include "JackServer.h"
#include "MessageCapture.h"
#include "TestGuard.h"

#include "audio/AudioDevice.h"
#include "audio/JackStreamBackend.h"
#include "audio/PortAudioWrapper.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QtTest>

#include <array>
#include <atomic>
#include <cmath>

namespace {

const QString kSystem = QStringLiteral("[JACK Audio Connection Kit] system");
const QString kMix = QStringLiteral("[JACK Audio Connection Kit] mix");
constexpr int kMixPorts = 8;

// The first sample of each channel of the latest input block, and the blocks.
std::array<std::atomic<float>, kMixPorts> g_channels {};
std::atomic<int> g_blocks { 0 };
std::atomic<unsigned long> g_frames { 0 };

int takeChannels(const void *in, void *, unsigned long frames, const PaStreamCallbackTimeInfo *,
    PaStreamCallbackFlags, void *device)
{
    const auto *channels = static_cast<const float *const *>(in);
    const int count = std::min(kMixPorts, static_cast<AudioDevice *>(device)->maxInputChannels());
    for (int c = 0; channels && c < count; ++c)
        g_channels[std::size_t(c)].store(channels[c][frames - 1]);
    g_frames.store(frames);
    g_blocks.fetch_add(1);
    return paContinue;
}

int playSilence(const void *, void *out, unsigned long frames, const PaStreamCallbackTimeInfo *,
    PaStreamCallbackFlags, void *device)
{
    auto *channels = static_cast<float **>(out);
    for (int c = 0; c < static_cast<AudioDevice *>(device)->maxOutputChannels(); ++c)
        std::fill(channels[c], channels[c] + frames, 0.0f);
    return paContinue;
}

void forgetChannels()
{
    for (std::atomic<float> &channel : g_channels)
        channel.store(-1.0f);
    g_blocks.store(0);
}

QString channelList()
{
    QStringList values;
    for (const std::atomic<float> &channel : g_channels)
        values.append(QString::number(double(channel.load()), 'f', 3));
    return values.join(QLatin1Char(' '));
}

// Channel c carries the port out_<c + 1>.
bool channelsByName(int count)
{
    for (int c = 0; c < count; ++c) {
        if (std::abs(g_channels[std::size_t(c)].load() - float(c + 1) / 100.0f) > 1e-4f)
            return false;
    }
    return true;
}

QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

} // namespace

class TestJackPortsByName : public QObject
{
    Q_OBJECT

    JackServer m_jack;
    JackPortClient m_mix;
    JackPortClient m_tone;

    // The program's port of that short name, whatever its client is named.
    QString own(const QString &shortName) const
    {
        QString ports;
        m_jack.runTool(QStringLiteral("jack_lsp"), {}, &ports);
        const QRegularExpression mine(
            QStringLiteral("^ORVIX[^:]*:%1$").arg(QRegularExpression::escape(shortName)));
        for (const QString &port : ports.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            if (mine.match(port.trimmed()).hasMatch())
                return port.trimmed();
        }
        return {};
    }

    QStringList links(const QString &shortName) const
    {
        return sorted(m_jack.linksOf(own(shortName)));
    }

    bool link(const QString &from, const QString &to, bool linked = true) const
    {
        return m_jack.runTool(
            linked ? QStringLiteral("jack_connect") : QStringLiteral("jack_disconnect"),
            { from, to });
    }

    // The device layer's look at the server, as the chain's watch makes it.
    static void lookFor(PortAudioWrapper &wrapper, int ms)
    {
        QElapsedTimer timer;
        timer.start();
        do {
            wrapper.noteLostHostApis();
            QTest::qWait(50);
        } while (timer.elapsed() < ms);
    }

    static bool lookUntil(PortAudioWrapper &wrapper, const std::function<bool()> &done, int ms)
    {
        return QTest::qWaitFor(
            [&] {
                wrapper.noteLostHostApis();
                return done();
            },
            ms);
    }

    // The device's client left: its stream runs on, every port of it away.
    static bool allAway(PortAudioWrapper &wrapper, AudioDevice *device)
    {
        const auto away = wrapper.absentChannels(device->hostApiName(), device->displayName(), true);
        return away && away->channels > 0 && away->absent.size() == away->channels
            && device->isInputStreamActive();
    }

    // What a rebuild of the chain does: stops, searches
    // the devices again and starts the input anew.
    static AudioDevice *startAgain(
        PortAudioWrapper &wrapper, AudioDevice *device, const QString &name)
    {
        if (device)
            device->stopInputStream();
        if (wrapper.evalAvailableDevices(true, false) != 0)
            return nullptr;
        AudioDevice *found = wrapper.getDevice(name, 0);
        if (!found || found->addInputCallback(&takeChannels, nullptr) != 0)
            return nullptr;
        forgetChannels();
        return found->startInputStream(48000, true) == 0 ? found : nullptr;
    }

    AudioDevice *startMixInput(PortAudioWrapper &wrapper)
    {
        if (wrapper.init() != 0 || wrapper.evalAvailableDevices(false, false) != 0)
            return nullptr;
        AudioDevice *mix = wrapper.getDevice(kMix, 0);
        if (!mix || mix->addInputCallback(&takeChannels, nullptr) != 0)
            return nullptr;
        forgetChannels();
        return mix->startInputStream(48000, true) == 0 ? mix : nullptr;
    }

private slots:
    void initTestCase() { QVERIFY2(m_jack.start(), qPrintable(m_jack.output())); }

    void cleanup()
    {
        m_mix.stop();
        m_tone.stop();
        if (!m_jack.isRunning())
            QVERIFY2(m_jack.start(), qPrintable(m_jack.output()));
    }

    void cleanupTestCase()
    {
        m_mix.stop();
        m_tone.stop();
        m_jack.stop();
    }

    // First, so that the name is the first the process gets: with ORVIX
    // taken the program is ORVIX-01, and stays so when ORVIX is free again;
    // while its name is taken it joins under another and gets it back.
    void theClientKeepsTheNameItGotFirst()
    {
        JackPortClient first;
        QVERIFY(first.start("ORVIX", {}));
        PortAudioWrapper wrapper(0.05f);
        QCOMPARE(wrapper.init(), 0);
        QCOMPARE(wrapper.evalAvailableDevices(false, false), 0);
        AudioDevice *system = startAgain(wrapper, nullptr, kSystem);
        QVERIFY(system);
        QCOMPARE(own(QStringLiteral("in_1")), QStringLiteral("ORVIX-01:in_1"));

        first.stop();
        system = startAgain(wrapper, system, kSystem);
        QVERIFY(system);
        QCOMPARE(own(QStringLiteral("in_1")), QStringLiteral("ORVIX-01:in_1"));

        system->stopInputStream();
        QCOMPARE(wrapper.terminate(), 0);
        JackPortClient taker;
        QVERIFY(taker.start("ORVIX-01", {}));
        {
            MessageCapture messages;
            QCOMPARE(wrapper.init(), 0);
            system = startAgain(wrapper, nullptr, kSystem);
            QVERIFY(system);
            QVERIFY(!own(QStringLiteral("in_1")).isEmpty());
            QVERIFY(own(QStringLiteral("in_1")) != QStringLiteral("ORVIX-01:in_1"));
            QVERIFY(messages.countContaining(QStringLiteral("ORVIX-01 is taken")) >= 1);
        }
        taker.stop();
        system = startAgain(wrapper, system, kSystem);
        QVERIFY(system);
        QCOMPARE(own(QStringLiteral("in_1")), QStringLiteral("ORVIX-01:in_1"));
        system->stopInputStream();
    }

    void aDevicesChannelsAreItsPortsByName_data()
    {
        QTest::addColumn<bool>("firstReversed");
        QTest::addColumn<bool>("thenReversed");
        QTest::newRow("in order, back in reverse order") << false << true;
        QTest::newRow("in reverse order, back in order") << true << false;
    }

    // Channels 7/8 of an eight-port mixer carry out_7/out_8, also after it
    // came back registering its ports the other way round.
    void aDevicesChannelsAreItsPortsByName()
    {
        QFETCH(bool, firstReversed);
        QFETCH(bool, thenReversed);
        QVERIFY(m_mix.start("mix", JackPortClient::numbered("out_", kMixPorts, firstReversed)));
        PortAudioWrapper wrapper(0.05f);
        AudioDevice *mix = startMixInput(wrapper);
        QVERIFY(mix);
        QCOMPARE(mix->maxInputChannels(), kMixPorts);
        QTRY_VERIFY2_WITH_TIMEOUT(channelsByName(kMixPorts), qPrintable(channelList()), 5000);
        QCOMPARE(links(QStringLiteral("in_7")), QStringList { QStringLiteral("mix:out_7") });

        m_mix.stop();
        QVERIFY(lookUntil(wrapper, [&] { return allAway(wrapper, mix); }, 3000));
        // Joined again by name as it comes back, the stream never stopped.
        QVERIFY(m_mix.start("mix", JackPortClient::numbered("out_", kMixPorts, thenReversed)));
        QVERIFY2(lookUntil(wrapper, [&] { return channelsByName(kMixPorts); }, 5000),
            qPrintable(channelList()));
        QVERIFY(!mix->hasStoppedStream());
        QCOMPARE(links(QStringLiteral("in_7")), QStringList { QStringLiteral("mix:out_7") });
        QCOMPARE(links(QStringLiteral("in_8")), QStringList { QStringLiteral("mix:out_8") });
        mix->stopInputStream();
    }

    void portNamesAreOrderedByTheirNumbers_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("one digit") << QByteArray("mix:out_2") << QByteArray("mix:out_7");
        QTest::newRow("more digits") << QByteArray("mix:out_9") << QByteArray("mix:out_10");
        QTest::newRow("leading zero") << QByteArray("mix:out_02") << QByteArray("mix:out_10");
        QTest::newRow("text first") << QByteArray("mix:aux_3") << QByteArray("mix:main_1");
        QTest::newRow("prefix") << QByteArray("mix:out") << QByteArray("mix:out_1");
        QTest::newRow("number inside") << QByteArray("x:bus2_L") << QByteArray("x:bus10_L");
        QTest::newRow("same number") << QByteArray("mix:out_01") << QByteArray("mix:out_1");
    }

    void portNamesAreOrderedByTheirNumbers()
    {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        QVERIFY(JackStreamBackend::portNameBefore(before, after));
        QVERIFY(!JackStreamBackend::portNameBefore(after, before));
        QVERIFY(!JackStreamBackend::portNameBefore(before, before));
    }

    // The user unlinks out_1/2 and links out_7/8 to in_1/2 and a tone client
    // to in_3: the mixer's restart gives back the user's links, not its own;
    // the tone client's restart is linked again; a link the user removed is
    // not made again.
    void theUsersLinksSurviveADevicesRestart()
    {
        QVERIFY(m_mix.start("mix", JackPortClient::numbered("out_", kMixPorts)));
        QVERIFY(m_tone.start("tone", { "out_1" }));
        PortAudioWrapper wrapper(0.05f);
        AudioDevice *mix = startMixInput(wrapper);
        QVERIFY(mix);
        QCOMPARE(links(QStringLiteral("in_1")), QStringList { QStringLiteral("mix:out_1") });
        QVERIFY(link(QStringLiteral("mix:out_1"), own(QStringLiteral("in_1")), false));
        QVERIFY(link(QStringLiteral("mix:out_2"), own(QStringLiteral("in_2")), false));
        QVERIFY(link(QStringLiteral("mix:out_7"), own(QStringLiteral("in_1"))));
        QVERIFY(link(QStringLiteral("mix:out_8"), own(QStringLiteral("in_2"))));
        QVERIFY(link(QStringLiteral("tone:out_1"), own(QStringLiteral("in_3"))));
        lookFor(wrapper, 500);
        const QStringList third { QStringLiteral("mix:out_3"), QStringLiteral("tone:out_1") };

        for (int restart = 0; restart < 2; ++restart) {
            m_mix.stop();
            QVERIFY(lookUntil(wrapper, [&] { return allAway(wrapper, mix); }, 3000));
            QVERIFY(m_mix.start("mix", JackPortClient::numbered("out_", kMixPorts, true)));
            // Joined again in place, then after a rebuild of the stream.
            if (restart == 0) {
                QVERIFY(lookUntil(
                    wrapper, [&] { return links(QStringLiteral("in_7")).size() == 1; }, 5000));
                lookFor(wrapper, 500);
            } else {
                mix = startAgain(wrapper, mix, kMix);
                QVERIFY(mix);
            }
            QCOMPARE(links(QStringLiteral("in_1")), QStringList { QStringLiteral("mix:out_7") });
            QCOMPARE(links(QStringLiteral("in_2")), QStringList { QStringLiteral("mix:out_8") });
            QCOMPARE(links(QStringLiteral("in_3")), third);
            QCOMPARE(links(QStringLiteral("in_7")), QStringList { QStringLiteral("mix:out_7") });
            QTRY_COMPARE_WITH_TIMEOUT(g_channels[0].load(), 0.07f, 5000);
        }

        // A client that is no device of the program comes back.
        m_tone.stop();
        lookFor(wrapper, 500);
        QCOMPARE(links(QStringLiteral("in_3")), QStringList { QStringLiteral("mix:out_3") });
        QVERIFY(m_tone.start("tone", { "out_1" }));
        QVERIFY2(lookUntil(
                     wrapper, [&] { return links(QStringLiteral("in_3")) == third; }, 5000),
            qPrintable(links(QStringLiteral("in_3")).join(QLatin1Char(' '))));

        // Removed by hand, it stays removed: after its client's return, and
        // after a rebuild.
        QVERIFY(link(QStringLiteral("tone:out_1"), own(QStringLiteral("in_3")), false));
        lookFor(wrapper, 500);
        m_tone.stop();
        lookFor(wrapper, 300);
        QVERIFY(m_tone.start("tone", { "out_1" }));
        lookFor(wrapper, 1500);
        QCOMPARE(links(QStringLiteral("in_3")), QStringList { QStringLiteral("mix:out_3") });
        mix = startAgain(wrapper, mix, kMix);
        QVERIFY(mix);
        QCOMPARE(links(QStringLiteral("in_3")), QStringList { QStringLiteral("mix:out_3") });
        QCOMPARE(links(QStringLiteral("in_1")), QStringList { QStringLiteral("mix:out_7") });
        mix->stopInputStream();
    }

    // A recorder the user linked to the program's output comes back linked
    // after its restart, and the output's own links stay as they were.
    void aHandLinkToARecorderComesBackWithIt()
    {
        JackPortClient recorder;
        QVERIFY(recorder.start("rec", {}, { "in_1", "in_2" }));
        PortAudioWrapper wrapper(0.05f);
        QCOMPARE(wrapper.init(), 0);
        QCOMPARE(wrapper.evalAvailableDevices(false, false), 0);
        AudioDevice *system = wrapper.getDevice(kSystem, 1);
        QVERIFY(system);
        QCOMPARE(system->addOutputCallback(&playSilence, nullptr), 0);
        QCOMPARE(system->startOutputStream(48000), 0);
        QVERIFY(link(own(QStringLiteral("out_1")), QStringLiteral("rec:in_1")));
        const QStringList linked { QStringLiteral("rec:in_1"),
            QStringLiteral("system:playback_1") };
        QCOMPARE(links(QStringLiteral("out_1")), linked);
        lookFor(wrapper, 500);

        for (int restart = 0; restart < 2; ++restart) {
            recorder.stop();
            lookFor(wrapper, 500);
            QCOMPARE(links(QStringLiteral("out_1")),
                QStringList { QStringLiteral("system:playback_1") });
            QVERIFY(recorder.start("rec", {}, { "in_1", "in_2" }));
            QVERIFY2(lookUntil(
                         wrapper, [&] { return links(QStringLiteral("out_1")) == linked; }, 5000),
                qPrintable(links(QStringLiteral("out_1")).join(QLatin1Char(' '))));
            QVERIFY(m_jack.linksOf(QStringLiteral("rec:in_2")).isEmpty());
        }
        system->stopOutputStream();
    }

    // The server goes away with the clients on it, so nothing is said of the
    // links before: what was known of them while it answered comes back,
    // also for a client that returns only after the program's return.
    void theUsersLinksSurviveTheServersRestart()
    {
        QVERIFY(m_mix.start("mix", JackPortClient::numbered("out_", kMixPorts)));
        QVERIFY(m_tone.start("tone", { "out_1" }));
        PortAudioWrapper wrapper(0.05f);
        AudioDevice *mix = startMixInput(wrapper);
        QVERIFY(mix);
        // Ports the test before left alone: what the user did stays for the
        // process's lifetime.
        QVERIFY(link(QStringLiteral("mix:out_4"), own(QStringLiteral("in_4")), false));
        QVERIFY(link(QStringLiteral("mix:out_6"), own(QStringLiteral("in_4"))));
        QVERIFY(link(QStringLiteral("tone:out_1"), own(QStringLiteral("in_5"))));
        lookFor(wrapper, 500);

        m_jack.stop();
        m_mix.stop();
        m_tone.stop();
        QVERIFY(lookUntil(
            wrapper, [&] { return mix->hasStoppedStream(); }, 3000));
        QVERIFY2(m_jack.start(), qPrintable(m_jack.output()));
        QVERIFY(m_mix.start("mix", JackPortClient::numbered("out_", kMixPorts, true)));
        QVERIFY(lookUntil(
            wrapper, [&] { return wrapper.lostServerAnswers(mix->hostApiName()) == true; }, 5000));
        mix = startAgain(wrapper, mix, kMix);
        QVERIFY(mix);
        QCOMPARE(links(QStringLiteral("in_4")), QStringList { QStringLiteral("mix:out_6") });
        QCOMPARE(links(QStringLiteral("in_5")), QStringList { QStringLiteral("mix:out_5") });
        QVERIFY(m_tone.start("tone", { "out_1" }));
        const QStringList fifth { QStringLiteral("mix:out_5"), QStringLiteral("tone:out_1") };
        QVERIFY2(lookUntil(
                     wrapper, [&] { return links(QStringLiteral("in_5")) == fifth; }, 5000),
            qPrintable(links(QStringLiteral("in_5")).join(QLatin1Char(' '))));
        QTRY_COMPARE_WITH_TIMEOUT(g_channels[3].load(), 0.06f, 5000);
        mix->stopInputStream();
    }

    // The server's xruns are counted for the process's lifetime, not from
    // the device layer's last start.
    void xrunsAreCountedAcrossTheDevicesStarts()
    {
        JackPortClient slow;
        QVERIFY(slow.start("slow", { "out_1" }));
        PortAudioWrapper wrapper(0.05f);
        QCOMPARE(wrapper.init(), 0);
        QCOMPARE(wrapper.evalAvailableDevices(false, false), 0);
        AudioDevice *system = startAgain(wrapper, nullptr, kSystem);
        QVERIFY(system);
        const QString host = system->hostApiName();
        const int before = wrapper.xruns(host).value_or(-1);
        QVERIFY(before >= 0);
        slow.stallOnce(200);
        QTRY_VERIFY_WITH_TIMEOUT(wrapper.xruns(host).value_or(-1) > before, 5000);
        const int seen = wrapper.xruns(host).value_or(-1);
        system = startAgain(wrapper, system, kSystem);
        QVERIFY(system);
        QVERIFY2(wrapper.xruns(host).value_or(-1) >= seen,
            qPrintable(
                QStringLiteral("%1 after %2").arg(wrapper.xruns(host).value_or(-1)).arg(seen)));
        system->stopInputStream();
    }

    // What enters the program's inputs leaves its outputs a block and a
    // period later, as the stream's own latency says; the figures follow
    // the server's period, and the stream runs on in its blocks.
    void thePortsReportTheProgramsLatency()
    {
        PortAudioWrapper wrapper(0.05f);
        QCOMPARE(wrapper.init(), 0);
        QCOMPARE(wrapper.evalAvailableDevices(false, false), 0);
        AudioDevice *system = wrapper.getDevice(kSystem, 0);
        QVERIFY(system);
        QVERIFY(system->outputPeriodSeconds() >= 8192.0 / 48000.0);
        QCOMPARE(system->addInputCallback(&takeChannels, nullptr), 0);
        QCOMPARE(system->addOutputCallback(&playSilence, nullptr), 0);
        QCOMPARE(system->startDuplexStream(48000, true), 0);
        const auto latency = [this](const QString &port, const QString &kind) {
            QString listing;
            m_jack.runTool(QStringLiteral("jack_lsp"), { QStringLiteral("-l"), port }, &listing);
            const QRegularExpression range(
                QStringLiteral("%1 latency = \\[ (\\d+) (\\d+) \\]").arg(kind));
            const QRegularExpressionMatch match = range.match(listing);
            return match.hasMatch() ? match.captured(1).toInt() : -1;
        };
        constexpr int kBlock = 2400;
        const auto listing = [this] {
            QString text;
            m_jack.runTool(
                QStringLiteral("jack_lsp"), { QStringLiteral("-l"), QStringLiteral("-L") }, &text);
            return text;
        };
        QTRY_VERIFY2_WITH_TIMEOUT(
            latency(own(QStringLiteral("in_1")), QStringLiteral("playback")) >= kBlock + 1024,
            qPrintable(listing()), 3000);
        QVERIFY(latency(own(QStringLiteral("out_1")), QStringLiteral("capture")) >= kBlock + 1024);

        QVERIFY(m_jack.runTool(QStringLiteral("jack_bufsize"), { QStringLiteral("4096") }));
        const auto restore = qScopeGuard(
            [this] { m_jack.runTool(QStringLiteral("jack_bufsize"), { QStringLiteral("1024") }); });
        QVERIFY(lookUntil(
            wrapper,
            [&] {
                return latency(own(QStringLiteral("out_1")), QStringLiteral("capture"))
                    >= kBlock + 4096;
            },
            5000));
        QVERIFY(latency(own(QStringLiteral("in_1")), QStringLiteral("playback")) >= kBlock + 4096);
        g_blocks.store(0);
        QTRY_VERIFY_WITH_TIMEOUT(g_blocks.load() >= 10, 5000);
        QCOMPARE(g_frames.load(), 2400ul);
        QVERIFY(!system->hasStoppedStream());
        system->stopDuplexStream();
    }
};

ORVIX_TEST_MAIN_APP(TestJackPortsByName, QCoreApplication)
#include "tst_JackPortsByName.moc"
