/*
 * Keeps one MainWindow on a temporary INI file and a private JACK server for the whole run, so the
 * cases build on each other in the order they are declared: the first chooses the JACK device, and
 * the rate, tone and lock cases need the chain it leaves running. The controls are worked by
 * object name through child and choose. Results are read from the settings store, from the
 * window's chain nodes and widgets, and from jack_lsp, which sees the ports from outside the
 * process.
 */
#include "FakeMidiBackend.h"
#include "JackServer.h"
#include "ModalAnswerer.h"
#include "TestGuard.h"

#include "audio/APBufferSourceNode.h"
#include "foundation/AppLook.h"
#include "mainwindow/MainWindow.h"
#include "audio/DeviceSetup.h"
#include "settings/SettingsManager.h"
#include "settingswindow/SettingsWindow.h"
#include "widgets/VUMeterWidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

namespace {
// Must equal the combo entry in full, since findText matches the whole text and its case by
// default.
const QString kJackDevice = QStringLiteral("[JACK Audio Connection Kit] system");
}

// The Audio page inside the whole main window on a real audio library and a
// private JACK server: a device choice rebuilds the chain and connects its
// ports, another rate keeps it running, a tone trips the signal detection
// only above its threshold, and the locks follow the on-air and recording
// state.
class TestSettingsWindowJack : public QObject
{
    Q_OBJECT

private:
    // The server and the MIDI backend are declared before the window, so they outlive it even when
    // cleanupTestCase didn't take it down.
    JackServer m_jack;
    FakeMidiBackend m_midi;
    std::unique_ptr<QProcess> m_metro;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<MainWindow> m_window;
    // Borrowed from the main window and dangling once m_window is reset.
    SettingsWindow *m_settingsWindow = nullptr;
    SettingsManager *store() { return SettingsManager::instance(); }

    // Stops the whole run when the name is unknown, so callers use the result without a check.
    // QVERIFY can't serve here, as it returns without a value.
    template <typename T> T *child(const char *name)
    {
        T *found = m_settingsWindow->findChild<T *>(QLatin1String(name));
        if (!found)
            qFatal("no child %s", name);
        return found;
    }
    // Our client's ports and what each is connected to, as jack_lsp -c shows them.
    QString connections()
    {
        QString out;
        m_jack.runTool(QStringLiteral("jack_lsp"), { QStringLiteral("-c") }, &out);
        return out;
    }
    // Takes every port that is neither the server's own nor the metronome's to be ours, which
    // holds because the server is private to this test.
    QStringList ourPorts()
    {
        QString out;
        m_jack.runTool(QStringLiteral("jack_lsp"), {}, &out);
        QStringList ours;
        for (const QString &line : out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            const QString port = line.trimmed();
            if (!port.startsWith(QLatin1String("system:")) && !port.startsWith(QLatin1String("metro")))
                ours << port;
        }
        return ours;
    }
    // True when the port is joined to another in the lines of jack_lsp -c.
    static bool portConnected(const QStringList &lines, const QString &port)
    {
        // A port's partners follow it on indented lines. With "a:in_0" followed by "
        // system:capture_1" the port is joined; if the next line starts at the margin, or there is
        // none, it is not.
        const qsizetype at = lines.indexOf(port);
        return at >= 0 && at + 1 < lines.size() && lines.at(at + 1).startsWith(QLatin1Char(' '));
    }
    void choose(const char *combo, const QString &text)
    {
        auto *box = child<QComboBox>(combo);
        // A text that is not listed gives index -1 and clears the combo. The change is handled
        // before this returns, so callers can read the store straight away.
        box->setCurrentIndex(box->findText(text));
    }

private slots:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable("jackd").isEmpty())
            QSKIP("jackd is not installed");
        QVERIFY2(m_jack.start(), qPrintable(m_jack.output()));
        // Set before the main window is built, so that its MIDI side finds the fake backend and no
        // real hardware.
        DeviceSetup::setMidiBackend(&m_midi);
        AppLook::loadFonts();
        m_dir = std::make_unique<QTemporaryDir>();
        {
            // The inner block ends the life of the QSettings object, which writes the file out
            // before the main window reads it.
            QSettings ini(m_dir->filePath("ORVIX.ini"), QSettings::IniFormat);
            ini.setValue("settingsVersion", 9);
            ini.setValue("MiscSettings/confirmOnCloseMode", 0);
            ini.setValue("MiscSettings/checkForUpdates", false);
            // With no device stored for any role the window starts without a stream, which the
            // empty port list at the end of this function confirms.
            ini.setValue("AudioSettings/input1Name", "");
            ini.setValue("AudioSettings/input2Name", "");
            ini.setValue("AudioSettings/monitorName", "");
            ini.setValue("AudioSettings/defaultInputDeviceInitialized", true);
        }
        CommandLineArgs args;
        args.instanceDirectory = args.instanceDirectoryRaw = m_dir->path();
        m_window = std::make_unique<MainWindow>(args);
        m_settingsWindow = m_window->toolWindows()->settingsWindow();
        QVERIFY(m_settingsWindow);
        QVERIFY(ourPorts().isEmpty());
    }

    void cleanupTestCase()
    {
        // The window goes first, so its streams close while the server still runs. After a skip
        // neither the window nor the metronome exists, hence the checks.
        if (m_window)
            m_window->close();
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

    void choosingTheJackDeviceRebuildsTheChainWithItsPorts()
    {
        ModalAnswerer boxes;
        auto *input1 = child<QComboBox>("input1ComboBox");
        // Index 0 is the entry for no device and -1 means not found, so only a positive index is a
        // real device.
        QVERIFY2(input1->findText(kJackDevice) > 0, "the JACK device is not listed");
        choose("input1ComboBox", kJackDevice);
        choose("monitorComboBox", kJackDevice);
        QVERIFY2(boxes.titles.isEmpty(), qPrintable(boxes.titles.join(", ")));
        QCOMPARE(store()->audioSettings.input1.name, kJackDevice);
        QCOMPARE(store()->audioSettings.monitor.name, kJackDevice);
        QVERIFY(m_window->audioChainNodes().input1);
        QCOMPARE(child<QComboBox>("input1LeftChannelComboBox")->count(), 2);
        QVERIFY(child<QCheckBox>("input1SumToMonoCheckBox")->isEnabled());
        // The new streams' ports are joined to the server's system ports. Read
        // afresh each time: the input stream opened first is replaced by one
        // duplex stream for input 1 and the monitor, with new port names.
        const auto allJoined = [this] {
            const QStringList ports = ourPorts();
            const QStringList lines = connections().split(QLatin1Char('\n'));
            // Two ports each for input 1 and the monitor make four. The size check also matters
            // because all_of is true for an empty list.
            return ports.size() >= 4
                && std::all_of(ports.cbegin(), ports.cend(),
                    [&lines](const QString &port) { return portConnected(lines, port); });
        };
        QTRY_VERIFY2_WITH_TIMEOUT(allJoined(), qPrintable(connections()), 20000);
    }

    void aRateTheServerDoesNotRunIsResampledAndTheChainKeepsItsPorts()
    {
        // The chain opens a device at its own rate when it lacks the chosen
        // one and converts, so the server's fixed rate refuses nothing here.
        ModalAnswerer boxes;
        choose("sampleRateComboBox", QStringLiteral("44100 Hz"));
        QVERIFY2(boxes.titles.isEmpty(), qPrintable(boxes.titles.join(", ")));
        QCOMPARE(store()->audioSettings.sampleRate, 44100);
        QVERIFY(m_window->audioChainNodes().input1);
        QVERIFY(m_window->audioChainNodes().input1->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(!ourPorts().isEmpty(), 5000);
        // Going back also leaves the later cases at 48000 Hz.
        choose("sampleRateComboBox", QStringLiteral("48000 Hz"));
        QCOMPARE(store()->audioSettings.sampleRate, 48000);
        QTRY_VERIFY_WITH_TIMEOUT(!ourPorts().isEmpty(), 5000);
    }

    void aToneTripsTheSignalDetectionOnlyAboveItsThreshold()
    {
        // A near-steady tone at -20 dBFS: 990 ms beeps every second (a beep
        // as long as the beat is refused).
        m_metro = std::make_unique<QProcess>();
        // An amplitude of 0.1 is 20 * log10(0.1) = -20 dB. At 60 beats a minute a beat lasts 1000
        // ms, so the tone pauses for only 10 ms.
        m_metro->start("jack_metro", { "-n", "metro", "-b", "60", "-D", "990", "-A", "0.1" });
        QVERIFY(m_metro->waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(connections().contains(QStringLiteral("metro:")), 5000);
        QString in;
        // The part after the last colon is the port's short name; the last one starting with "in"
        // is kept, so the tone feeds a single channel.
        for (const QString &port : ourPorts()) {
            if (port.section(QLatin1Char(':'), -1).startsWith(QLatin1String("in")))
                in = port;
        }
        QVERIFY2(!in.isEmpty(), qPrintable(connections()));
        QString metroPort;
        // Only lines at the margin count, so the metronome's name on an indented partner line is
        // not taken.
        for (const QString &line : connections().split(QLatin1Char('\n'))) {
            if (line.startsWith(QLatin1String("metro:")))
                metroPort = line.trimmed();
        }
        QVERIFY(m_jack.runTool(QStringLiteral("jack_connect"), { metroPort, in }));

        auto *meter = m_window->findChild<VUMeterWidget *>(QStringLiteral("mainVUMeter"));
        QVERIFY(meter);
        QSignalSpy signal(meter, &VUMeterWidget::signalDetected);
        child<QDoubleSpinBox>("signalDetectionDurationSpinBox")->setValue(0.5);
        // The tone at -20 dB lies below -10, and the wait is three times the 0.5 s duration, so a
        // wrong detection would have had time to show.
        child<QSpinBox>("signalThresholdSpinBox")->setValue(-10);
        QTest::qWait(1500);
        QCOMPARE(signal.count(), 0);
        // Now the same tone lies 10 dB above the threshold and must be reported.
        child<QSpinBox>("signalThresholdSpinBox")->setValue(-30);
        QTRY_VERIFY_WITH_TIMEOUT(signal.count() > 0, 4000);
        QCOMPARE(store()->audioSettings.signalThreshold, -30);
    }

    void deviceControlsAreLockedWhileOnAirOrRecording()
    {
        // Asked for as plain QWidget below, since the list mixes combo boxes, a button and check
        // boxes.
        const QStringList locked = { "input1ComboBox", "monitorComboBox", "sampleRateComboBox",
            "audioSearchDevicesButton", "input1SumToMonoCheckBox", "ditheringCheckBox" };
        // Channel choices stay open on air; only the device, the rate and the processing options
        // are locked.
        const QStringList free = { "input1LeftChannelComboBox", "input1RightChannelComboBox",
            "input2LeftChannelComboBox", "input2RightChannelComboBox",
            "monitorLeftChannelComboBox", "monitorRightChannelComboBox" };
        m_window->setStationsActive(true);
        for (const QString &name : locked)
            QVERIFY2(!child<QWidget>(qPrintable(name))->isEnabled(), qPrintable(name));
        for (const QString &name : free)
            QVERIFY2(child<QWidget>(qPrintable(name))->isEnabled(), qPrintable(name));
        QVERIFY(child<QWidget>("recordEncoderComboBox")->isEnabled());

        // Recording also locks the record file controls and offers a split.
        m_window->setRecordingState(1);
        QVERIFY(!child<QWidget>("recordEncoderComboBox")->isEnabled());
        QVERIFY(child<QWidget>("fileSplitNowButton")->isEnabled());
        // Off air but still recording: either state alone must keep the device controls locked,
        // and only ending both frees them.
        m_window->setStationsActive(false);
        QVERIFY(!child<QWidget>("input1ComboBox")->isEnabled());
        m_window->setRecordingState(0);
        for (const QString &name : locked)
            QVERIFY2(child<QWidget>(qPrintable(name))->isEnabled(), qPrintable(name));
        QVERIFY(child<QWidget>("recordEncoderComboBox")->isEnabled());
        QVERIFY(!child<QWidget>("fileSplitNowButton")->isEnabled());
    }
};

ORVIX_TEST_MAIN(TestSettingsWindowJack)
#include "tst_SettingsWindowJack.moc"
