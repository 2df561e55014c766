/*
 * Runs a MainWindow in the test process against a private jackd, plays a 440 Hz tone on deck A and
 * an 880 Hz tone on deck B, and reads each deck's share of a mix from the level at its pitch. A
 * Capture collects the samples from a signal sink and toneLevels() hands them to numpy. The slots
 * share one window and depend on their order: the crossfade test loads and starts the decks, and
 * the two after it expect them to be playing still.
 */
#include "FakeMidiBackend.h"
#include "JackServer.h"
#include "TestGuard.h"
#include "audio/APGainNode.h"
#include "audio/APMixerNode.h"
#include "audio/APMuxNode.h"
#include "audio/APSignalSinkNode.h"
#include "foundation/AppLook.h"
#include "mainwindow/MainWindow.h"
#include "audio/DeviceSetup.h"
#include "player/PlayerWindow.h"
#include "settings/SettingsManager.h"
#include "player/DeckWidget.h"
#include "widgets/FloatSlider.h"
#include "player/SoundboardWidget.h"

#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <optional>

namespace {
const QString kJackDevice = QStringLiteral("[JACK Audio Connection Kit] system");

// The interleaved samples a signal sink hands out while the event loop runs.
class Capture : public QObject
{
public:
    // With this as context object the lambda runs in the Capture's own thread, so m_pcm needs no
    // lock even if the sink emits from another one, and the connection ends with the Capture.
    // Blocks that arrive while m_recording is false are dropped.
    explicit Capture(APSignalSinkNode *sink)
    {
        connect(sink, &APSignalSinkNode::newAudioDataAvailableSignal, this,
            [this](const QByteArray &pcm, int channels, int) {
                if (m_recording) {
                    m_pcm += pcm;
                    m_channels = channels;
                }
            });
    }
    QByteArray record(int ms)
    {
        QTest::qWait(150); // let a gain ramp and queued blocks pass
        m_pcm.clear();
        m_recording = true;
        QTest::qWait(ms);
        m_recording = false;
        return m_pcm;
    }
    int channels() const { return m_channels; }

private:
    QByteArray m_pcm;
    int m_channels = 2;
    bool m_recording = false;
};

// Levels in dB (of full scale, Hann-windowed FFT) of the first channel near
// each frequency, computed by numpy from the raw samples.
std::optional<QList<double>> toneLevels(
    const QByteArray &pcm, int channels, int rate, const QList<double> &frequencies)
{
    // The result is in the order of the frequencies given, or nullopt when the file cannot be
    // written, python fails or the number of lines is wrong. Samples must be interleaved 32-bit
    // little-endian floats, since the script reads them as '<f4' and keeps the first column.
    QTemporaryDir dir;
    const QString raw = dir.filePath(QStringLiteral("mix.f32"));
    QFile file(raw);
    if (!file.open(QIODevice::WriteOnly) || file.write(pcm) != pcm.size())
        return std::nullopt;
    file.close();
    QStringList freqs;
    for (double f : frequencies)
        freqs << QString::number(f);
    // Scaling by 2 / w.sum() makes a sine read as its amplitude, so 0.25 gives about -12 dB. 600
    // ms of sound puts the bins about 1.7 Hz apart; the peak within 8 Hz is taken because the
    // pitch need not fall on a bin. The floor of 1e-12 keeps log10 from zero and gives -240 dB for
    // silence.
    const QString script = QStringLiteral(
        "import sys, numpy as np\n"
        "x = np.fromfile(sys.argv[1], dtype='<f4').reshape(-1, int(sys.argv[2]))[:, 0]\n"
        "rate = float(sys.argv[3])\n"
        "w = np.hanning(len(x))\n"
        "mag = np.abs(np.fft.rfft(x * w)) * 2 / w.sum()\n"
        "bins = np.fft.rfftfreq(len(x), 1 / rate)\n"
        "for f in map(float, sys.argv[4:]):\n"
        "    band = mag[(bins > f - 8) & (bins < f + 8)]\n"
        "    print(20 * np.log10(max(band.max(), 1e-12)))\n");
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
        QStringList { QStringLiteral("-c"), script, raw, QString::number(channels),
            QString::number(rate) }
            + freqs);
    if (!python.waitForFinished(30000) || python.exitCode() != 0) {
        qWarning().noquote() << python.readAllStandardError();
        return std::nullopt;
    }
    QList<double> levels;
    for (const QByteArray &line : python.readAllStandardOutput().split('\n')) {
        if (!line.trimmed().isEmpty())
            levels << line.trimmed().toDouble();
    }
    if (levels.size() != frequencies.size())
        return std::nullopt;
    return levels;
}

} // namespace

// The player's decks on the real audio chain of a private JACK server with a
// monitor device: the equal-power crossfade heard on the air mix, on-air
// switches, pre-listen of an off-air deck, and a chain rebuild while a deck
// plays.
class TestPlayerAudioJack : public QObject
{
    Q_OBJECT

    JackServer m_jack;
    FakeMidiBackend m_midi;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<MainWindow> m_window;
    QString m_a440, m_b880;
    SettingsManager *store() { return SettingsManager::instance(); }
    PlayerWindow *player() { return m_window->playerWindow(); }
    // The FFT needs the rate the chain runs at: 44,100 Hz samples read as 48,000 Hz would move 440
    // Hz to about 479 Hz, outside the 8 Hz band.
    int rate() { return store()->audioSettings.sampleRate; }

    QList<double> airLevels(int ms = 600)
    {
        Capture air(m_window->audioChainNodes().streamingSignalSink);
        const QByteArray pcm = air.record(ms);
        // QVERIFY2 returns from the enclosing function without a value, which a function returning
        // a list does not allow, so it sits in a lambda. The failure is recorded but the code goes
        // on, and the -240 dB pair below fills in for missing levels.
        [&] { QVERIFY2(pcm.size() > 4096, "the air mix is not heard"); }();
        const auto levels = toneLevels(pcm, air.channels(), rate(), { 440.0, 880.0 });
        [&] { QVERIFY2(levels.has_value(), "numpy could not analyse the air mix"); }();
        return levels.value_or(QList<double> { -240.0, -240.0 });
    }

    // The air mix after a change has reached it: the blocks in flight when it
    // was made still carry the old mix, and on a busy machine they are more.
    // Measured again until the levels show it, for 15 s at most.
    QList<double> settledAirLevels(const std::function<bool(const QList<double> &)> &settled, int ms = 600)
    {
        // Measures at least once and looks at the clock between measurements, so the last one may
        // run past the deadline. The last levels are returned even if they never settled; callers
        // have to check them again.
        QDeadlineTimer deadline(15000);
        QList<double> levels = airLevels(ms);
        while (!settled(levels) && !deadline.hasExpired())
            levels = airLevels(ms);
        return levels;
    }

private slots:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable("jackd").isEmpty())
            QSKIP("jackd is not installed");
        if (QProcess::execute(QStringLiteral("/usr/bin/python3"),
                { QStringLiteral("-c"), QStringLiteral("import numpy") })
            != 0)
            QSKIP("python3 with numpy is not installed");
        QVERIFY2(m_jack.start(), qPrintable(m_jack.output()));
        DeviceSetup::setMidiBackend(&m_midi);
        AppLook::loadFonts();
        m_dir = std::make_unique<QTemporaryDir>();
        {
            // In a scope of its own because QSettings writes its values out at the latest in its
            // destructor, and MainWindow is to find them in the file.
            QSettings ini(m_dir->filePath("ORVIX.ini"), QSettings::IniFormat);
            ini.setValue("settingsVersion", 9);
            ini.setValue("MiscSettings/confirmOnCloseMode", 0);
            ini.setValue("MiscSettings/checkForUpdates", false);
            ini.setValue("AudioSettings/input1Name", kJackDevice);
            ini.setValue("AudioSettings/input2Name", "");
            ini.setValue("AudioSettings/monitorName", kJackDevice);
        }
        m_a440 = m_dir->filePath("a440.wav");
        m_b880 = m_dir->filePath("b880.wav");
        // A different pitch for each deck lets one recording show both levels. The 40 s matter
        // too: later slots rely on decks that the crossfade test started.
        for (const auto &[file, tone] :
            { std::pair { m_a440, QStringLiteral("440") }, std::pair { m_b880, QStringLiteral("880") } })
            QCOMPARE(QProcess::execute("sox",
                         { "-n", "-r", "48000", "-c", "2", file, "synth", "40", "sine", tone, "vol",
                             "0.25" }),
                0);
        CommandLineArgs args;
        args.instanceDirectory = args.instanceDirectoryRaw = m_dir->path();
        m_window = std::make_unique<MainWindow>(args);
        QVERIFY(m_window->audioChainNodes().deckACrossfadeGain);
        QVERIFY(player()->chainHandover()->isMonitorDeviceAvailable());
    }

    void cleanupTestCase()
    {
        // m_window is null when initTestCase() skipped. The window goes before the server stops,
        // so its JACK connection is closed while there is still a server to talk to.
        if (m_window) {
            player()->deckA()->stop();
            player()->deckB()->stop();
            m_window->close();
        }
        m_window.reset();
        m_jack.stop();
    }

    void equalPowerCrossfadeOnTheAir()
    {
        PlayerWindow *w = player();
        DeckWidget *a = w->deckA();
        DeckWidget *b = w->deckB();
        QVERIFY(a->loadTrack(m_a440, QStringLiteral("A"), {}, {}, {}, false, false, {}));
        QVERIFY(b->loadTrack(m_b880, QStringLiteral("B"), {}, {}, {}, false, false, {}));
        a->setOnAir(true);
        b->setOnAir(true);
        a->play();
        b->play();
        QTRY_VERIFY(a->isPlaying() && b->isPlaying());
        FloatSlider *slider = w->crossfaderSlider();

        slider->setValue(0);
        const QList<double> soloA
            = settledAirLevels([](const QList<double> &l) { return l.at(1) < l.at(0) - 60.0; });
        slider->setValue(slider->maximum());
        const QList<double> soloB
            = settledAirLevels([](const QList<double> &l) { return l.at(0) < l.at(1) - 60.0; });
        QVERIFY2(soloA.at(0) > -30.0, qPrintable(QString::number(soloA.at(0))));
        QVERIFY2(soloA.at(1) < soloA.at(0) - 60.0, "deck B is heard with the slider at A");
        QVERIFY2(soloB.at(0) < soloB.at(1) - 60.0, "deck A is heard with the slider at B");

        // Equal power means a gain of cos(45°) = 0.7071 for both decks in the middle, which is 20
        // * log10(0.7071) = -3.0103 dB. A deck at -12.0 dB alone should read about -15.0 dB here.
        slider->setValue(slider->maximum() / 2);
        const QList<double> middle = settledAirLevels([&](const QList<double> &l) {
            return std::abs(l.at(0) - soloA.at(0) + 3.0103) < 0.1
                && std::abs(l.at(1) - soloB.at(1) + 3.0103) < 0.1;
        });
        const QString report = QStringLiteral("A %1 -> %2, B %3 -> %4")
                                   .arg(soloA.at(0))
                                   .arg(middle.at(0))
                                   .arg(soloB.at(1))
                                   .arg(middle.at(1));
        qInfo().noquote() << "air levels (dB):" << report;
        QVERIFY2(std::abs(middle.at(0) - soloA.at(0) + 3.0103) < 0.1, qPrintable(report));
        QVERIFY2(std::abs(middle.at(1) - soloB.at(1) + 3.0103) < 0.1, qPrintable(report));
    }

    void offAirDeckLeavesTheAirButNotThePreListen()
    {
        PlayerWindow *w = player();
        DeckWidget *b = w->deckB();
        QVERIFY(b->isPlaying());
        const auto &chain = m_window->audioChainNodes();
        // The slider is still in the middle from the test before, so deck A stays on the air and
        // serves as the reference for the missing 880 Hz.
        b->onAirButton()->click();
        QVERIFY(!b->isOnAir());
        QCOMPARE(chain.deckBCrossfadeGain->linearGain(), 0.0);
        const QList<double> air
            = settledAirLevels([](const QList<double> &l) { return l.at(1) < l.at(0) - 60.0; }, 400);
        QVERIFY2(air.at(1) < air.at(0) - 60.0, qPrintable(QString::number(air.at(1))));
        QVERIFY(b->isPlaying());

        // Pre-listen: the cue mix on the monitor carries the off-air deck.
        w->setDeckCue(1, true);
        QVERIFY(w->isDeckCueActive(1));
        QCOMPARE(w->activeCueCount(), 1);
        // The monitor switches to the cue mix the way the cue handling does.
        chain.cueMonitorMixer->setInputMuteState(false, 1);
        QCOMPARE(int(chain.monitorMux->setSelectedInput(7)), 0);
        Capture monitor(chain.monitorSignalSink);
        const QByteArray pcm = monitor.record(400);
        QVERIFY(pcm.size() > 4096);
        const auto cue = toneLevels(pcm, monitor.channels(), rate(), { 440.0, 880.0 });
        QVERIFY(cue.has_value());
        QVERIFY2(cue->at(1) > -30.0, qPrintable(QString::number(cue->at(1))));
        // Deck B has to be back on the air for the next test, which expects its gain to follow the
        // sine law; off air it is 0.
        w->setDeckCue(1, false);
        b->onAirButton()->click();
        QVERIFY(b->isOnAir());
    }

    void rebuildResumesDeckAWithTheLawApplied()
    {
        PlayerWindow *w = player();
        DeckWidget *a = w->deckA();
        w->soundboard()->setOnAir(false);
        FloatSlider *slider = w->crossfaderSlider();
        // A quarter of the way, so the two gains differ and a swap would show: cos(22.5°) is about
        // 0.924 and sin(22.5°) about 0.383.
        slider->setValue(slider->maximum() / 4);
        QVERIFY(a->isPlaying());
        QVERIFY(a->seekTo(12.3));
        // The deck plays on while the chain is rebuilt: what it may have
        // played since the seek is the time taken, however slow the machine.
        QElapsedTimer sinceSeek;
        sinceSeek.start();
        int answers = 0;
        bool ok = false;
        m_window->setupAudioProcessingChainSlot(store()->audioSettings, [&](bool result) {
            ++answers;
            ok = result;
        });
        // Checked straight after the call, without running the event loop: the callback has to
        // have run exactly once before the call returned. That also matters for the lambda, which
        // holds references to locals.
        QCOMPARE(answers, 1);
        QVERIFY(ok);
        const auto &chain = m_window->audioChainNodes();
        QCOMPARE(a->fileSourceNode(), chain.deckASource);
        QVERIFY(a->isPlaying());
        // With 0.8 s since the seek to 12.3, positions between 12.2 and 13.2 pass; a restart from
        // 0 does not.
        const double played = sinceSeek.elapsed() / 1000.0;
        QVERIFY2(a->positionSeconds() > 12.2 && a->positionSeconds() < 12.4 + played,
            qPrintable(QStringLiteral("%1 after %2 s").arg(a->positionSeconds()).arg(played)));
        const double x = double(slider->value()) / slider->maximum();
        QCOMPARE(chain.deckACrossfadeGain->linearGain(), std::cos(x * M_PI / 2));
        QCOMPARE(chain.deckBCrossfadeGain->linearGain(), std::sin(x * M_PI / 2));
        // The new sound-board node follows the LIVE switch, which is off.
        QCOMPARE(chain.soundboardOnAirGain->linearGain(), 0.0);
        // Deck A is heard on the new chain.
        const QList<double> air = airLevels(400);
        QVERIFY2(air.at(0) > -30.0, qPrintable(QString::number(air.at(0))));
    }
};

ORVIX_TEST_MAIN_APP(TestPlayerAudioJack, QApplication)
#include "tst_PlayerAudioJack.moc"
