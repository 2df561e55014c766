/*
 * Drives a real main window against a private JACK server and checks what reaches the monitor and
 * streaming buses. Monitor choices are checked both by the input number the mux reports and by the
 * sound level measured on a signal sink. The server, window and tone client are set up once, so
 * the tests inherit button and mute state from the ones before them and first put in place what
 * they need. Levels are gathered while the event loop runs, so a measurement also gives the window
 * time to act.
 */
#include "FakeMidiBackend.h"
#include "JackServer.h"
#include "TestGuard.h"
#include "audio/APBufferSourceNode.h"
#include "audio/APSignalSinkNode.h"
#include "effectswindow/EffectsWindow.h"
#include "effectswindow/MixerWindow.h"
#include "foundation/AppLook.h"
#include "mainwindow/MainWindow.h"
#include "audio/DeviceSetup.h"
#include "broadcast/AudioChainService.h"
#include "audio/MonitorRouting.h"
#include "stations/SessionJingles.h"
#include "settings/SettingsManager.h"
#include "sources/APFileSourceNode.h"
#include "widgets/SliderSpinBoxWidget.h"
#include "MessageCapture.h"
#include "audio/APMuxNode.h"
#include "player/PlayerWindow.h"
#include "stations/SessionJingleKind.h"
#include <QApplication>
#include <QMessageBox>

#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

namespace {
const QString kJackDevice = QStringLiteral("[JACK Audio Connection Kit] system");

// The loudest sample of the first channel a signal sink hands out while the
// event loop runs for the given time.
class PeakMeter : public QObject
{
public:
    // The meter itself is the context of the connection, so a meter on a test's stack is
    // disconnected when the test returns.
    explicit PeakMeter(APSignalSinkNode *sink)
    {
        connect(sink, &APSignalSinkNode::newAudioDataAvailableSignal, this,
            [this](const QByteArray &pcm, int channels, int frames) {
                const auto *samples = reinterpret_cast<const float *>(pcm.constData());
                // Samples are interleaved floats, so the step is the channel count: with two
                // channels, frames 0, 1 and 2 read samples 0, 2 and 4.
                for (int f = 0; f < frames; ++f)
                    m_peak = std::max(m_peak, std::fabs(samples[f * channels]));
                ++m_blocks;
            });
    }
    float measure(int ms)
    {
        QTest::qWait(ms / 4); // let a change settle
        // Reset after the settling time, so that blocks from before the change do not count:
        // measure(500) waits 125 ms, then gathers for 500 ms.
        m_peak = 0.0f;
        m_blocks = 0;
        QTest::qWait(ms);
        // A result of -1 means that no block came in, which differs from 0, blocks of pure
        // silence.
        return m_blocks > 0 ? m_peak : -1.0f;
    }

private:
    float m_peak = 0.0f;
    int m_blocks = 0;
};

} // namespace

// Monitor selection, cues and jingle muting on a private JACK server: a tone
// on the first capture port, the monitor on our playback ports.
class TestMainWindowMonitorJack : public QObject
{
    Q_OBJECT

private:
    // The server and the fake backend stand before the window, so they outlive it when the members
    // are destroyed in reverse order.
    JackServer m_jack;
    FakeMidiBackend m_midi;
    std::unique_ptr<QProcess> m_metro;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<MainWindow> m_window;
    SettingsManager *store() { return SettingsManager::instance(); }
    // Inputs met in these tests: 1 for input 1, 6 for the player, 7 for a deck cue, -1 for no
    // selection.
    int muxInput() const { return m_window->audioChainNodes().monitorMux->getSelectedInput(); }

private slots:
    // A skip or failure in here keeps the tests from running, but cleanupTestCase() still runs,
    // hence its null checks.
    void initTestCase()
    {
        if (QStandardPaths::findExecutable("jackd").isEmpty())
            QSKIP("jackd is not installed");
        QVERIFY2(m_jack.start(), qPrintable(m_jack.output()));
        DeviceSetup::setMidiBackend(&m_midi);
        AppLook::loadFonts();
        m_dir = std::make_unique<QTemporaryDir>();
        {
            // The inner block ends the life of the QSettings object, which writes the file before
            // the window is built from that folder.
            QSettings ini(m_dir->filePath("ORVIX.ini"), QSettings::IniFormat);
            ini.setValue("settingsVersion", 9);
            ini.setValue("MiscSettings/confirmOnCloseMode", 0);
            ini.setValue("MiscSettings/checkForUpdates", false);
            ini.setValue("AudioSettings/input1Name", kJackDevice);
            ini.setValue("AudioSettings/input2Name", "");
            ini.setValue("AudioSettings/monitorName", kJackDevice);
        }
        CommandLineArgs args;
        args.instanceDirectory = args.instanceDirectoryRaw = m_dir->path();
        m_window = std::make_unique<MainWindow>(args);
        QVERIFY(m_window->audioChainNodes().monitorMux);
        m_metro = std::make_unique<QProcess>();
        // 600 beats a minute give one beep of 90 ms every 100 ms, so a measuring time of 400 ms
        // holds several beeps of amplitude 0.5, well above the limit of 0.2.
        m_metro->start(
            "jack_metro", { "-n", "metro", "-b", "600", "-f", "1000", "-A", "0.5", "-D", "90" });
        QVERIFY(m_metro->waitForStarted());
        QVERIFY(m_jack.connectMetroToInput());
    }

    void cleanupTestCase()
    {
        if (m_window)
            m_window->close();
        // The window goes first, while the JACK server its devices are connected to is still
        // running.
        m_window.reset();
        if (m_metro) {
            m_metro->terminate();
            if (!m_metro->waitForFinished(3000)) {
                m_metro->kill();
                m_metro->waitForFinished();
            }
        }
        m_jack.stop();
    }

    void selectedSourcePlaysOnTheMonitor()
    {
        MixerWindow *mixer = m_window->mixerWindow();
        PeakMeter monitor(m_window->audioChainNodes().monitorSignalSink);
        // Clicked only when unchecked, since a click on a checked button could take the choice
        // away.
        if (!mixer->getInput1MonitorButton()->isChecked())
            mixer->getInput1MonitorButton()->click();
        QCOMPARE(muxInput(), 1);
        QCOMPARE(m_window->audioChain()->monitorRouting()->currentMonitorSelection(), MainWindow::MonitorInput1);
        QVERIFY(monitor.measure(500) > 0.2f);
        mixer->getPlayerMonitorButton()->click();
        QCOMPARE(muxInput(), 6);
        // No deck plays in this test, so the player's input is silent and a tone here would mean
        // that input 1 still gets through.
        QVERIFY(monitor.measure(500) < 0.01f);
        mixer->getInput1MonitorButton()->click();
        QVERIFY(monitor.measure(500) > 0.2f);
    }

    void cueTakesOverAndTheEarlierChoiceReturnsAfterTheLastCue()
    {
        MixerWindow *mixer = m_window->mixerWindow();
        PlayerWindow *player = m_window->playerWindow();
        PeakMeter monitor(m_window->audioChainNodes().monitorSignalSink);
        if (!mixer->getInput1MonitorButton()->isChecked())
            mixer->getInput1MonitorButton()->click();
        player->setDeckCue(0, true);
        QCOMPARE(muxInput(), 7);
        QVERIFY(!mixer->getInput1MonitorButton()->isChecked());
        QVERIFY(monitor.measure(500) < 0.01f); // nothing plays on deck A
        // Deck 1 joins before deck 0 leaves, so one cue is active throughout and the mux stays on
        // 7. Only when the last one goes does input 1 come back.
        player->setDeckCue(1, true);
        player->setDeckCue(0, false);
        QCOMPARE(muxInput(), 7);
        player->setDeckCue(1, false);
        QCOMPARE(muxInput(), 1);
        QVERIFY(mixer->getInput1MonitorButton()->isChecked());
        QVERIFY(monitor.measure(500) > 0.2f);

        // A choice made while cueing switches the cue off and stays.
        player->setDeckCue(0, true);
        mixer->getPlayerMonitorButton()->click();
        QVERIFY(!player->isDeckCueActive(0));
        QCOMPARE(muxInput(), 6);
        // Input 1 is left selected, so the player button is a new choice for the next test.
        mixer->getInput1MonitorButton()->click();
        QCOMPARE(muxInput(), 1);
    }

    void mutedMonitorAsksWhenAttendedAndUnmutesWhenNot()
    {
        MixerWindow *mixer = m_window->mixerWindow();
        mixer->setMonitorMuted(true);
        QString asked;
        // click() does not return while the question is open, so the answer has to come from a
        // timer that fires in the event loop of the box. Ticks that find no box do nothing.
        QTimer answer;
        connect(&answer, &QTimer::timeout, this, [&asked] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            asked = box->text();
            box->button(QMessageBox::No)->click();
        });
        answer.start(20);
        mixer->getPlayerMonitorButton()->click();
        answer.stop();
        QVERIFY(asked.startsWith("The monitor channel is muted."));
        // Answering No leaves nothing selected, not even the earlier input 1, and the mute stays
        // on.
        QCOMPARE(m_window->audioChain()->monitorRouting()->currentMonitorSelection(), MainWindow::MonitorNone);
        QCOMPARE(muxInput(), -1);
        QVERIFY(store()->mixerSettings.monitorMuted);

        MessageCapture messages;
        {
            // While the scope lives the click counts as unattended: instead of asking, the window
            // unmutes the channel and logs that it did.
            const ActionErrorReporter::Scope unattended(m_window->actionErrorReporter());
            mixer->getInput1MonitorButton()->click();
        }
        QCOMPARE(messages.countContaining("Unmuting the monitor channel: it was muted when a command "
                                          "switched the monitoring on"),
            1);
        QVERIFY(!store()->mixerSettings.monitorMuted);
        QCOMPARE(muxInput(), 1);
        PeakMeter monitor(m_window->audioChainNodes().monitorSignalSink);
        QVERIFY(monitor.measure(500) > 0.2f);
    }

    void jingleSilencesInput1OnTheStreamingBusThenGivesItBack()
    {
        store()->streamSettings.muteOtherAudioDuringOnAirJingle = true;
        const QString jingle = m_dir->filePath("jingle.wav");
        // A volume of 0.001 keeps the jingle itself below the 0.01 limit used later, so the level
        // measured while it plays shows whether input 1 is muted.
        QCOMPARE(QProcess::execute("sox",
                     { "-n", "-r", "48000", "-c", "2", jingle, "synth", "1.5", "sine", "3000", "vol",
                         "0.001" }),
            0);
        PeakMeter streaming(m_window->audioChainNodes().streamingSignalSink);
        QVERIFY(streaming.measure(400) > 0.2f);
        QVERIFY(m_window->stations()->jingles()->playSessionJingle(jingle, SessionJingleKind::Intro));
        // The bus hands out spans: the one gathered before the jingle began
        // may still arrive.
        QTest::qWait(int(1000 * AudioChainService::kBusListenerSeconds));
        // The wait above, 100 ms of settling and 400 ms of measuring have to fit into the 1.5 s
        // the jingle lasts.
        const float during = streaming.measure(400);
        QVERIFY2(during < 0.01f, qPrintable(QString::number(during)));
        // The kind falls back to None when the jingle is over, and by then the mute must be
        // lifted.
        QTRY_COMPARE_WITH_TIMEOUT(m_window->stations()->jingles()->sessionJingleKind(), SessionJingleKind::None, 5000);
        QVERIFY(!m_window->audioChain()->monitorRouting()->isOtherAudioMutedForJingle());
        QVERIFY(streaming.measure(400) > 0.2f);
    }
};

ORVIX_TEST_MAIN_APP(TestMainWindowMonitorJack, QApplication)
#include "tst_MainWindowMonitorJack.moc"
