// The levels of the status documents with real audio: jack_metro on a
// private JACK server feeds input 1, and GET STATUS reports the mixer strips'
// displayed levels while GET STATUS V1 reports the main window's stream meter,
// over UDP as a client reads them and, built in one go, equal to the meters.

#include "FakeMidiBackend.h"
#include "JackServer.h"
#include "RemoteJsonCheck.h"
#include "TestGuard.h"
#include "UdpCommandSender.h"

#include "effectswindow/MixerWindow.h"
#include "foundation/AppLook.h"
#include "mainwindow/MainWindow.h"
#include "audio/DeviceSetup.h"
#include "remote/CommandRouter.h"
#include "remote/NetworkCommandServer.h"
#include "settings/SettingsManager.h"
#include "ui_MainWindow.h"
#include "widgets/VUMeterWidget.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUdpSocket>

#include <memory>

namespace {

// Written to the settings as the input 1 device in initTestCase, while input 2 and the monitor are
// left empty there.
const QString kJackDevice = QStringLiteral("[JACK Audio Connection Kit] system");

} // namespace

class TestMainWindowStatusJack : public QObject
{
    Q_OBJECT

    JackServer m_jack;
    // DeviceSetup is given the address of this member. It is declared before m_window, so it is
    // destroyed after the window.
    FakeMidiBackend m_midi;
    UdpCommandSender m_sender;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<QProcess> m_metro;

    // Runs a command directly through the router and parses the answer. The callback writes to a
    // local by reference, so it has to be called before tryRunNow returns. With no reply the text
    // stays empty, parsing gives a null document and the caller gets an empty object.
    QJsonObject runNow(const QString &command)
    {
        QObject requester;
        QString reply;
        m_window->commandRouter()->tryRunNow(
            command, QString(), &requester, [&reply](const QString &text) { reply = text; });
        return QJsonDocument::fromJson(reply.toUtf8()).object();
    }

    // Can be called again after the process is gone: reset leaves the pointer null, so the call
    // from cleanupTestCase returns at once when the silence test has already stopped the
    // metronome.
    void stopMetro()
    {
        if (!m_metro)
            return;
        // Asks politely first and kills after three seconds. The wait after the kill lets the
        // process end before its QProcess is deleted.
        m_metro->terminate();
        if (!m_metro->waitForFinished(3000)) {
            m_metro->kill();
            m_metro->waitForFinished();
        }
        m_metro.reset();
    }

private slots:
    void initTestCase()
    {
        // A skip here skips the test functions too, but cleanupTestCase still runs.
        if (QStandardPaths::findExecutable("jackd").isEmpty())
            QSKIP("jackd is not installed");
        QVERIFY2(m_jack.start(), qPrintable(m_jack.output()));
        QVERIFY2(m_sender.start(), qPrintable(m_sender.errorOutput()));
        DeviceSetup::setMidiBackend(&m_midi);
        AppLook::loadFonts();
        m_dir = std::make_unique<QTemporaryDir>();
        // Binding to port 0 makes the system pick a free UDP port, which goes into the settings as
        // the command port. The probe is closed before the window is made, since the command
        // server has to bind that port itself.
        QUdpSocket probe;
        probe.bind(QHostAddress::LocalHost, 0);
        {
            // The inner block matters: the QSettings destructor writes the file, so the values are
            // on disk before MainWindow is built.
            QSettings ini(m_dir->filePath("ORVIX.ini"), QSettings::IniFormat);
            ini.setValue("settingsVersion", 9);
            ini.setValue("MiscSettings/confirmOnCloseMode", 0);
            ini.setValue("MiscSettings/checkForUpdates", false);
            ini.setValue("NetworkControlSettings/allowFrom", "Local only");
            ini.setValue("NetworkControlSettings/port", probe.localPort());
            ini.setValue("AudioSettings/input1Name", kJackDevice);
            ini.setValue("AudioSettings/input2Name", "");
            ini.setValue("AudioSettings/monitorName", "");
        }
        probe.close();
        CommandLineArgs args;
        args.instanceDirectory = args.instanceDirectoryRaw = m_dir->path();
        m_window = std::make_unique<MainWindow>(args);
        QVERIFY(m_window->commandServer()->boundPort() != 0);
        QVERIFY(m_window->audioChainNodes().input1);

        m_metro = std::make_unique<QProcess>();
        // 600 beats a minute is one every 100 ms, and each beep lasts 90 ms, so the 1000 Hz tone
        // is nearly continuous. An amplitude of 0.5 peaks at about -6 dB.
        m_metro->start(
            "jack_metro", { "-n", "metro", "-b", "600", "-f", "1000", "-A", "0.5", "-D", "90" });
        QVERIFY(m_metro->waitForStarted());
        QVERIFY(m_jack.connectMetroToInput());
    }

    void cleanupTestCase()
    {
        // Also reached after a skip or an early failure, when there may be no window. The window
        // goes before the JACK server stops, so its audio client never outlives the server.
        if (m_window)
            m_window->close();
        m_window.reset();
        stopMetro();
        m_jack.stop();
    }

    void levelsAreTheMetersDisplayedValues()
    {
        MixerWindow *mixer = m_window->mixerWindow();
        VUMeterWidget *input = mixer->getInput1VUMeter();
        VUMeterWidget *streaming = mixer->getStreamingVUMeter();
        VUMeterWidget *main = m_window->form()->mainVUMeter;
        // These waits keep the event loop running, so the meters can update. A peak near -6 dB
        // clears the -30 dB threshold with room to spare.
        QTRY_VERIFY_WITH_TIMEOUT(input->peakLeftDb() > -30.0, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(
            main->peakLeftDb() > -30.0 && streaming->peakLeftDb() > -30.0, 10000);

        // Built while nothing else runs: the document holds the meters' values.
        const QJsonObject status = runNow(QStringLiteral("GET STATUS"));
        const QJsonObject channel = status.value("mixer").toObject().value("input1").toObject();
        QCOMPARE(channel.value("levelPeakLeft").toDouble(), input->peakLeftDb());
        QCOMPARE(channel.value("levelPeakRight").toDouble(), input->peakRightDb());
        QCOMPARE(channel.value("levelMeanLeft").toDouble(), input->rmsLeftDb());
        QCOMPARE(channel.value("levelMeanRight").toDouble(), input->rmsRightDb());
        // The RMS of a sine lies about 3 dB under its peak, so swapped mean and peak fields would
        // fail here.
        QVERIFY(
            channel.value("levelMeanLeft").toDouble() < channel.value("levelPeakLeft").toDouble());
        const QJsonObject stream = status.value("mixer").toObject().value("stream").toObject();
        QCOMPARE(stream.value("levelPeakLeft").toDouble(), streaming->peakLeftDb());
        QVERIFY(
            !status.value("mixer").toObject().value("master").toObject().contains("levelPeakLeft"));

        const QJsonObject v1 = runNow(QStringLiteral("GET STATUS V1"));
        QCOMPARE(v1.value("streamLevelPeakLeft").toDouble(), main->peakLeftDb());
        QCOMPARE(v1.value("streamLevelPeakRight").toDouble(), main->peakRightDb());

        // The same over the wire, as a client decodes it.
        const quint16 port = m_window->commandServer()->boundPort();
        // One inner list comes back for each command, and each must hold exactly one reply.
        const QList<QStringList> replies = m_sender.exchange(
            QStringLiteral("127.0.0.1"), port, { "GET STATUS", "GET STATUS V1" });
        QCOMPARE(replies.size(), 2);
        for (const QStringList &reply : replies) {
            QCOMPARE(reply.size(), 1);
            const QByteArray bytes = reply.first().toUtf8();
            // The reply must already be compact with sorted keys, so normalising it has to give
            // back the same bytes.
            QCOMPARE(RemoteJsonCheck::jqCompactSorted(bytes), bytes);
            QCOMPARE(RemoteJsonCheck::pythonProblems(bytes, {}, true), QString());
        }
        const QJsonObject wire = QJsonDocument::fromJson(replies.at(1).first().toUtf8()).object();
        // The tone goes on during the exchange, so this checks a loose floor instead of equality
        // with the meter.
        QVERIFY(wire.value("streamLevelPeakLeft").toDouble() > -40.0);
    }

    // Has to stay after the level test: Qt Test runs the slots in declaration order, and the
    // metronome is not started again.
    void silenceLetsTheStreamPeaksFall()
    {
        stopMetro();
        VUMeterWidget *main = m_window->form()->mainVUMeter;
        QTRY_VERIFY_WITH_TIMEOUT(main->peakLeftDb() < -90.0, 15000);
        const QJsonObject v1 = runNow(QStringLiteral("GET STATUS V1"));
        QCOMPARE(v1.value("streamLevelPeakLeft").toDouble(), main->peakLeftDb());
        // Digital silence is minus infinity in decibels, which JSON cannot hold as a number, so
        // the reported level must stay at a finite floor.
        QVERIFY(v1.value("streamLevelPeakLeft").toDouble() >= -200.0);
    }
};

ORVIX_TEST_MAIN_APP(TestMainWindowStatusJack, QApplication)
#include "tst_MainWindowStatusJack.moc"
