// The monitor on a private JACK server whose period grows while it runs
// (jack_bufsize, as a user lengthens it against xruns): input 1 is a tone
// client of its own, the monitor the server's playback ports, and a
// recorder on the monitor output hears no gap.

#include "FakeMidiBackend.h"
#include "JackMetro.h"
#include "JackPortClient.h"
#include "JackServer.h"
#include "TestGuard.h"
#include "audio/DeviceSetup.h"
#include "broadcast/AudioChainService.h"
#include "effectswindow/MixerWindow.h"
#include "foundation/AppLook.h"
#include "mainwindow/MainWindow.h"

#include <QApplication>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

class TestMainWindowMonitorPeriodJack : public QObject
{
    Q_OBJECT

    JackServer m_jack;
    FakeMidiBackend m_midi;
    JackMetro m_metro;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<MainWindow> m_window;

private slots:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable("jackd").isEmpty())
            QSKIP("jackd is not installed");
        QVERIFY2(m_jack.start(), qPrintable(m_jack.output()));
        // Beeps of 90 ms every 100 ms: 10 ms of silence between them.
        QVERIFY(m_metro.start({ "-b", "600", "-f", "1000", "-A", "0.5", "-D", "90" }));
        // A device of the chain only once its port is there.
        QTRY_VERIFY_WITH_TIMEOUT(
            [this] {
                QString ports;
                m_jack.runTool("jack_lsp", {}, &ports);
                return ports.contains("metro:");
            }(),
            5000);
        DeviceSetup::setMidiBackend(&m_midi);
        AppLook::loadFonts();
        m_dir = std::make_unique<QTemporaryDir>();
        {
            QSettings ini(m_dir->filePath("ORVIX.ini"), QSettings::IniFormat);
            ini.setValue("settingsVersion", 9);
            ini.setValue("MiscSettings/confirmOnCloseMode", 0);
            ini.setValue("MiscSettings/checkForUpdates", false);
            ini.setValue("AudioSettings/input1Name", "[JACK Audio Connection Kit] metro");
            ini.setValue("AudioSettings/input2Name", "");
            ini.setValue("AudioSettings/monitorName", "[JACK Audio Connection Kit] system");
        }
        CommandLineArgs args;
        args.instanceDirectory = args.instanceDirectoryRaw = m_dir->path();
        m_window = std::make_unique<MainWindow>(args);
        QVERIFY(m_window->audioChainNodes().monitorMux);
    }

    void cleanupTestCase()
    {
        if (m_window)
            m_window->close();
        m_window.reset();
        m_metro.stop();
        m_jack.stop();
    }

    void theMonitorHasNoGapAfterTheServersPeriodGrows_data()
    {
        QTest::addColumn<QString>("period");
        QTest::newRow("4096") << QStringLiteral("4096");
        QTest::newRow("8192") << QStringLiteral("8192");
    }

    void theMonitorHasNoGapAfterTheServersPeriodGrows()
    {
        QFETCH(QString, period);
        MixerWindow *mixer = m_window->mixerWindow();
        if (!mixer->getInput1MonitorButton()->isChecked())
            mixer->getInput1MonitorButton()->click();
        JackPortClient recorder;
        QVERIFY(recorder.start("recorder", {}, { "in_1" }));
        QVERIFY(m_jack.runTool("jack_connect", { m_jack.clientPort("out"), "recorder:in_1" }));
        QTRY_VERIFY_WITH_TIMEOUT(recorder.framesHeard() > 48000, 5000);
        recorder.forgetSilence();
        QTest::qWait(1000);
        const long before = recorder.longestSilence();
        QVERIFY2(before > 0 && before < 1200, qPrintable(QString::number(before)));

        QVERIFY(m_jack.runTool("jack_bufsize", { period }));
        const auto restore = qScopeGuard([this] { m_jack.runTool("jack_bufsize", { "1024" }); });
        recorder.forgetSilence();
        QTRY_VERIFY_WITH_TIMEOUT(recorder.framesHeard() > 3 * 48000, 10000);
        // A block the monitor missed would be 2400 frames of silence.
        QVERIFY2(recorder.longestSilence() < 1200,
            qPrintable(QStringLiteral("%1 frames silent at once").arg(recorder.longestSilence())));
        recorder.stop();
    }
};

ORVIX_TEST_MAIN(TestMainWindowMonitorPeriodJack)
#include "tst_MainWindowMonitorPeriodJack.moc"
