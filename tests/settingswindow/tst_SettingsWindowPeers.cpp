/*
 * Builds a complete MainWindow on fake audio and MIDI backends and works its settings window the
 * way a user would, then looks for the effect outside the program's own state. One test sends
 * https requests to a local TLS server and expects them to pass only while the test CA is
 * configured; the other changes the log level and reads the log file. The window is built once in
 * initTestCase and shared, so each test puts back the fields it changed. Setup order matters: the
 * ini file and the backends must be ready before the window is constructed.
 */
#include "FakeAudioBackend.h"
#include "FakeMidiBackend.h"
#include "MainWindowTestSettings.h"
#include "ModalAnswerer.h"
#include "TestCertificates.h"
#include "TestGuard.h"
#include "TlsServer.h"

#include "foundation/AppLook.h"
#include "foundation/FileLogger.h"
#include "mainwindow/MainWindow.h"
#include "audio/DeviceSetup.h"
#include "settings/SettingsManager.h"
#include "settingswindow/SettingsWindow.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

// The Notifications and Misc pages of a whole main window against what lies
// outside it: the https test URL against openssl's server with certificates of
// a test CA, trusted only through the Security page, and the log level as the
// log file shows it.
class TestSettingsWindowPeers : public QObject
{
    Q_OBJECT

    FakeAudioBackend m_audio;
    FakeMidiBackend m_midi;
    QTemporaryDir m_dir;
    TestCertificates m_certs;
    // Declared after the fakes, the directory and the certificates, so it is destroyed before them
    // even if cleanupTestCase never got to reset it.
    std::unique_ptr<MainWindow> m_window;
    // Not owned here: it comes from the main window's tool windows and must not be used once
    // m_window is reset.
    SettingsWindow *m_settingsWindow = nullptr;

    template <typename T> T *child(const char *name) const
    {
        return m_settingsWindow->findChild<T *>(QLatin1String(name));
    }
    // QLineEdit::setText() does not emit editingFinished, which normally follows Return or loss of
    // focus. Emitting it by hand makes the window take over the new text.
    static void type(QLineEdit *edit, const QString &text)
    {
        edit->setText(text);
        emit edit->editingFinished();
    }
    // Reads the whole file anew on each call and gives an empty string if it cannot be opened. A
    // check that a line is absent therefore means something only after a check that another line
    // is present.
    QString logText() const
    {
        QFile log(m_window->logFilePath());
        return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
    }
    // Clicks "Test URL" and waits for the box that tells how it went.
    QString testUrlAnswer(QPushButton *test)
    {
        // Must exist before the click so that the box is answered whenever it appears. The request
        // runs asynchronously, hence the wait of up to 20 seconds.
        ModalAnswerer answerer({ QStringLiteral("OK") });
        test->click();
        if (!QTest::qWaitFor([&] { return !answerer.texts.isEmpty(); }, 20000))
            return QStringLiteral("<no answer>");
        // The button has to be enabled again before the next call can click it. Both failure
        // strings match no expected answer, so the caller's check fails and shows which wait ran
        // out.
        if (!QTest::qWaitFor([&] { return test->isEnabled(); }, 5000))
            return QStringLiteral("<button not given back>");
        return answerer.texts.first();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY2(m_certs.make(), qPrintable(m_certs.errorText()));
        {
            // The inner scope destroys the QSettings object, which writes the file out before the
            // main window is created and reads it.
            QSettings ini(m_dir.filePath(QStringLiteral("ORVIX.ini")), QSettings::IniFormat);
            MainWindowTestSettings::writeSettingsWindowLaunch(ini, m_dir.path());
            ini.setValue("MiscSettings/logLevel", 2); // Warning
        }
        m_audio.addHostApi(QStringLiteral("ALSA"));
        m_audio.addDevice(QStringLiteral("ALSA"), QStringLiteral("Card"), 2, 2, { 48000 }, { 48000 });
        // The backends are installed before the MainWindow is constructed so that start-up meets
        // the fake devices and not the machine's own.
        DeviceSetup::setAudioBackend(&m_audio);
        DeviceSetup::setMidiBackend(&m_midi);
        AppLook::loadFonts();
        CommandLineArgs args;
        args.instanceDirectory = args.instanceDirectoryRaw = m_dir.path();
        m_window = std::make_unique<MainWindow>(args);
        m_settingsWindow = m_window->toolWindows()->settingsWindow();
        QVERIFY(m_settingsWindow);
        QVERIFY(!m_window->logFilePath().isEmpty());
    }

    void cleanupTestCase()
    {
        // The window is null if initTestCase failed before creating it.
        if (m_window)
            m_window->close();
        // The window goes first, while the fake backends are still installed; after that the
        // pointers to them are withdrawn.
        m_window.reset();
        DeviceSetup::setAudioBackend(nullptr);
        DeviceSetup::setMidiBackend(nullptr);
    }

    void httpsTestUrlPassesOnlyWhileTheTestCaIsSet_data()
    {
        QTest::addColumn<bool>("folder");
        QTest::newRow("CA file") << false;
        QTest::newRow("CA folder") << true;
    }

    void httpsTestUrlPassesOnlyWhileTheTestCaIsSet()
    {
        QFETCH(bool, folder);
        TlsServer https;
        QVERIFY2(https.start(m_certs.certPath(TestCertificates::CaSigned),
                     m_certs.keyPath(TestCertificates::CaSigned), QStringLiteral("127.0.0.1"),
                     TlsServer::ResponseFiles),
            qPrintable(https.output()));
        // A folder that holds the test CA and nothing else.
        QTemporaryDir caFolder;
        QVERIFY(QFile::copy(m_certs.certPath(TestCertificates::Ca),
            caFolder.filePath(QStringLiteral("orvix-test-ca.pem"))));

        m_settingsWindow->setCurrentPage(SettingsWindow::NotificationsPage);
        child<QRadioButton>("urlGETRadioButton")->setChecked(true);
        child<QGroupBox>("urlSongUpdatedGroupBox")->setChecked(true);
        child<QLineEdit>("urlSongUpdatedLineEdit")->setText(https.url(QStringLiteral("ok")));
        auto *test = child<QPushButton>("urlSongUpdatedTestButton");
        auto *file = child<QLineEdit>("certificateFileLineEdit");
        auto *dir = child<QLineEdit>("certificateFolderLineEdit");
        // Both fields are cleared so that a CA left by an earlier row, perhaps one that stopped at
        // a failed check, cannot let the first request through.
        type(file, QString());
        type(dir, QString());

        // The server's CA is none of the system's: refused, and the box says why.
        QString answer = testUrlAnswer(test);
        // The word "certificate" is required as well as the failure heading. Otherwise a refused
        // connection or a timeout would pass for a rejected certificate.
        QVERIFY2(answer.startsWith(QStringLiteral("Test URL request failed.\n\n"))
                && answer.contains(QLatin1String("certificate"), Qt::CaseInsensitive),
            qPrintable(answer));

        // Set on the Security page, it reaches the window's own client at once.
        if (folder)
            type(dir, caFolder.path());
        else
            type(file, m_certs.certPath(TestCertificates::Ca));
        answer = testUrlAnswer(test);
        QCOMPARE(answer, QStringLiteral("Test URL request sent successfully.\n"));

        // Taken away again, the trust goes with it: no connection is reused.
        type(folder ? dir : file, QString());
        answer = testUrlAnswer(test);
        QVERIFY2(answer.startsWith(QStringLiteral("Test URL request failed.\n\n"))
                && answer.contains(QLatin1String("certificate"), Qt::CaseInsensitive),
            qPrintable(answer));
        child<QGroupBox>("urlSongUpdatedGroupBox")->setChecked(false);
    }

    void debugLevelLogsTheNextDebugLineWithoutRelaunch()
    {
        auto *level = child<QComboBox>("logLevelComboBox");
        QCOMPARE(level->currentText(), QStringLiteral("Warning"));
        QCOMPARE(int(FileLogger::logLevel()), int(LOG_WARNING));
        // The debug line is sent before the warning on purpose. Once the warning shows up in the
        // file, the debug line would have to be there too, so its absence proves it was filtered
        // and is not merely late.
        qDebug("misc-page-marker: before the level changed");
        qWarning("misc-page-marker: a warning at the warning level");
        QTRY_VERIFY(logText().contains(QLatin1String("misc-page-marker: a warning")));
        QVERIFY(!logText().contains(QLatin1String("misc-page-marker: before")));

        m_settingsWindow->setCurrentPage(SettingsWindow::MiscPage);
        level->setCurrentIndex(level->findText(QStringLiteral("Debug")));
        // The store must hold the new level straight away, without closing the settings window.
        QCOMPARE(SettingsManager::instance()->miscSettings.logLevel, int(LOG_DEBUG));
        qDebug("misc-page-marker: after the level changed");
        QTRY_VERIFY(logText().contains(QLatin1String("misc-page-marker: after the level changed")));
        // Log lines are fields separated by "|", with the message last. Section 1 is the second
        // field: in "a | Debug | b | text" it is " Debug ", and trimming leaves "Debug".
        const QStringList lines = logText().split(QLatin1Char('\n'));
        const auto line = std::find_if(lines.begin(), lines.end(), [](const QString &l) {
            return l.endsWith(QLatin1String("| misc-page-marker: after the level changed"));
        });
        QVERIFY(line != lines.end());
        QVERIFY2(line->section(QLatin1Char('|'), 1, 1).trimmed() == QLatin1String("Debug"),
            qPrintable(*line));
        // The product's own debug lines follow too.
        type(child<QLineEdit>("certificateFileLineEdit"), m_dir.filePath(QStringLiteral("none.pem")));
        // The [^\n]* parts keep the match inside one line, so the level, the WebManager source and
        // the message must all belong to the same entry.
        QTRY_VERIFY(logText().contains(QRegularExpression(
            QStringLiteral("\\| +Debug +\\| WebManager::[^\n]*\\| CA file does not exist: [^\n]*none\\.pem"))));
        type(child<QLineEdit>("certificateFileLineEdit"), QString());

        // And back: debug lines stop at once.
        level->setCurrentIndex(level->findText(QStringLiteral("Warning")));
        // Same order as above: the warning that follows marks the point by which a debug line
        // would have been written.
        qDebug("misc-page-marker: after going back");
        qWarning("misc-page-marker: the last warning");
        QTRY_VERIFY(logText().contains(QLatin1String("misc-page-marker: the last warning")));
        QVERIFY(!logText().contains(QLatin1String("misc-page-marker: after going back")));
    }
};

ORVIX_TEST_MAIN(TestSettingsWindowPeers)
#include "tst_SettingsWindowPeers.moc"
