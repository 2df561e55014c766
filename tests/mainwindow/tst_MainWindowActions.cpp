/*
 * Drives a real MainWindow on top of fake MIDI and audio backends and checks what its menu
 * actions, signals and settings cause. Apart from the template test, a test builds its window with
 * makeWindow(), changes values in the shared SettingsManager, then triggers an action or emits a
 * signal on behalf of the player, settings window or meter. Results are read from widgets, log
 * messages, UDP ports and the dialogs that ModalAnswerer records. Settings have to be written
 * before the matching signal is emitted, because the handlers pick them up from the store.
 * cleanup() destroys the window after each test, while the backends and the root directory live as
 * long as the test object.
 */
#include "FakeAudioBackend.h"
#include "foundation/Translations.h"
#include "FakeMidiBackend.h"
#include "MessageCapture.h"
#include "ModalAnswerer.h"
#include "TestCertificates.h"
#include "TestGuard.h"
#include "TlsServer.h"

#include "foundation/AppLook.h"
#include "audio/LevelSource.h"
#include "mainwindow/MainWindow.h"
#include "audio/DeviceSetup.h"
#include "player/PlayerWindow.h"
#include "remote/NetworkCommandServer.h"
#include "settings/PasswordDialog.h"
#include "settings/SettingsManager.h"
#include "settingswindow/SettingsWindow.h"
#include "streaming/SongFromNetwork.h"
#include "streaming/SongFromURL.h"
#include "streaming/WebManager.h"
#include "ui_MainWindow.h"
#include "widgets/Announcer.h"
#include "widgets/VUMeterWidget.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QUdpSocket>
#include <QUrl>

namespace {

// Holds a UDP port on loopback from another process until stopped.
class PortHolder
{
public:
    // The child binds port 0, so the system picks a free port, and prints the number only after
    // the bind. Output therefore means the port is already held. The child then blocks reading its
    // standard input, which keeps the socket open until the destructor closes that pipe. The
    // explicit flush matters because Python buffers output that goes to a pipe.
    bool start()
    {
        m_process.start(QStringLiteral("/usr/bin/python3"),
            { QStringLiteral("-c"),
                QStringLiteral("import socket,sys\n"
                               "s=socket.socket(socket.AF_INET,socket.SOCK_DGRAM)\n"
                               "s.bind(('127.0.0.1',0))\n"
                               "print(s.getsockname()[1],flush=True)\n"
                               "sys.stdin.read()\n") });
        // Also false when the interpreter cannot be started, so callers check start() before using
        // port().
        if (!m_process.waitForReadyRead(10000))
            return false;
        m_port = m_process.readLine().trimmed().toInt();
        // toInt() gives 0 for text that is no number, so an unexpected first line counts as a
        // failure.
        return m_port > 0;
    }
    // End of input lets the child leave its read and exit by itself, which frees the port. It is
    // killed only if that takes longer than five seconds, and the last wait collects the killed
    // process before QProcess is destroyed.
    ~PortHolder()
    {
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(5000))
            m_process.kill();
        m_process.waitForFinished(1000);
    }
    int port() const { return m_port; }

private:
    QProcess m_process;
    int m_port = 0;
};

// Blocks until the child has exited. True means the datagram was handed to the system, not that
// anyone read it. The payload travels as a command line argument and is converted through UTF-8,
// so it has to be text.
bool sendDatagram(int port, const QByteArray &payload)
{
    return QProcess::execute(QStringLiteral("/usr/bin/python3"),
               { QStringLiteral("-c"),
                   QStringLiteral("import socket,sys\n"
                                  "socket.socket(socket.AF_INET,socket.SOCK_DGRAM).sendto("
                                  "sys.argv[1].encode(),('127.0.0.1',int(sys.argv[2])))\n"),
                   QString::fromUtf8(payload), QString::number(port) })
        == 0;
}

// Port 0 asks the system for an unused port. The probe closes on return, so the number is free for
// the caller to bind but not reserved. A failed bind gives 0.
int freeUdpPort()
{
    QUdpSocket probe;
    probe.bind(QHostAddress::LocalHost, 0);
    return probe.localPort();
}

// Binding to all addresses without sharing fails if a socket holds the port on loopback or on any
// other address. The probe closes on return, so asking does not occupy the port.
bool udpPortIsFree(int port)
{
    QUdpSocket probe;
    return probe.bind(QHostAddress::Any, quint16(port), QAbstractSocket::DontShareAddress);
}

// Whether the window ran unattended when its go-live logged, read from the log.
MainWindow *s_watched = nullptr;
// One entry per matching log line, in the order logged.
QList<bool> s_unattendedAtGoLive;
QtMessageHandler s_previousHandler = nullptr;
// A Qt message handler is a plain function without a user argument, which is why the window, the
// results and the previous handler are file-level variables. It runs inside the logging call, so
// it reads isUnattended() while the go-live is still in progress. The text must match exactly.
void watchGoLive(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (s_watched && text == QLatin1String("Connect all stations"))
        s_unattendedAtGoLive.append(s_watched->actionErrorReporter()->isUnattended());
    // Passing the message on keeps normal logging working while the watch is installed.
    if (s_previousHandler)
        s_previousHandler(type, context, text);
}

} // namespace

// The main window's menu actions, the player window's requests and what the
// window does when the settings window or the meter reports an event.
class TestMainWindowActions : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs the slots in the order declared here: initTestCase() once at the start,
    // cleanup() after each test function or data row. A slot ending in _data supplies the rows for
    // the slot of the same name.
    void initTestCase();
    void cleanup();
    void playerSongFillsTheTemplate_data();
    void playerSongFillsTheTemplate();
    void trackOnAirSendsTheCoverAlwaysAndTheSongWhenAsked();
    void playerSongSettingsSendTheTrackOnAirAgain();
    void shortcutsOpenTheirWindows_data();
    void shortcutsOpenTheirWindows();
    void manualAndVideoPagesGoToTheUrlOpener();
    void logExportCopiesTheLogOrWarns();
    void networkSongSourceStartsAtOnceAndStopsWhenSwitchedOff();
    void networkSongSourceThatCannotStartShowsTheError();
    void commandPortChangeRestartsTheServer();
    void securityChangeLetsTheSongUrlTrustASelfSignedServer();
    void threeThemeChangesGiveOneQuestion();
    void signalDetectionActsUnattended();
    void silenceIsAnnouncedOnlyWhileSomethingGoesOut();
    void midiTargetsToggleAndAPendingStopWaits();
    void loudnessAndCueStateReachTheSettingsWindow();
    void duckingChangeWithoutADuckerIsHarmless();

private:
    MainWindow *makeWindow();

    // Both fakes are handed to DeviceSetup by address, so they must outlive the windows. Members
    // are destroyed in reverse order, which puts m_window and the directories before them.
    FakeMidiBackend m_midi;
    FakeAudioBackend m_audio;
    // Parent of the instance directories. Its removal at the end takes them along, so they can
    // switch off their own removal.
    QTemporaryDir m_root;
    std::unique_ptr<QTemporaryDir> m_dir;
    // Owns the window under test. Null before the first makeWindow() and after cleanup().
    std::unique_ptr<MainWindow> m_window;
    SettingsManager *store() { return SettingsManager::instance(); }
};

void TestMainWindowActions::initTestCase()
{
    // The program's English: its plural forms ("1 track", "2 tracks").
    Translations::install(*QCoreApplication::instance(), QStringLiteral("en"));
    // The backends are installed before any window exists, so a window sees only these fakes. The
    // single input device is also a precondition of duckingChangeWithoutADuckerIsHarmless().
    DeviceSetup::setMidiBackend(&m_midi);
    m_audio.addDevice("ALSA", "Mic", 2, 0, { 44100, 48000 }, {});
    DeviceSetup::setAudioBackend(&m_audio);
    AppLook::loadFonts();
    AppLook::applyColorScheme("dark");
}

// Runs after a failed test too, so it cannot assume that the test reached its end or made a
// window.
void TestMainWindowActions::cleanup()
{
    // Nobody is there to answer a dialog at this point, so the close confirmation and the player's
    // modified mark are switched off before close().
    if (m_window && !m_window->isClosed()) {
        store()->miscSettings.confirmOnCloseMode = 0;
        m_window->playerWindow()->setShowModified(false);
        m_window->close();
    }
    m_window.reset();
    m_dir.reset();
    QCoreApplication::processEvents();
    // processEvents() leaves objects queued with deleteLater() alone, so a real event loop runs
    // for a moment to delete them. The zero timer is queued first and ends the loop as soon as it
    // starts; without it exec() would not return.
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
    PasswordDialog::resetUnlock();
}

// The window stays owned by m_window, so the returned pointer is valid until cleanup(). A second
// call within one test would construct the new window while the old one still exists.
MainWindow *TestMainWindowActions::makeWindow()
{
    // Kept until the end: the process logs to the first window's file.
    m_dir = std::make_unique<QTemporaryDir>(m_root.filePath(QStringLiteral("instance-XXXXXX")));
    m_dir->setAutoRemove(false);
    {
        // The inner scope destroys the QSettings object, which writes the file, before MainWindow
        // is constructed from that directory.
        QSettings ini(m_dir->filePath("ORVIX.ini"), QSettings::IniFormat);
        ini.setValue("settingsVersion", 9);
        ini.setValue("MiscSettings/confirmOnCloseMode", 0);
        // The command server starts switched off; commandPortChangeRestartsTheServer() relies on
        // it having no port at first.
        ini.setValue("NetworkControlSettings/allowFrom", "Disabled");
        ini.setValue("MiscSettings/checkForUpdates", false);
    }
    CommandLineArgs args;
    args.instanceDirectory = args.instanceDirectoryRaw = m_dir->path();
    m_window = std::make_unique<MainWindow>(args);
    return m_window.get();
}

// The title column comes before the artist column, although the usual format puts the artist
// first. The last column is the expected song.
void TestMainWindowActions::playerSongFillsTheTemplate_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("artist");
    QTest::addColumn<QString>("song");
    const QString usual = QStringLiteral("%ARTIST% - %TITLE%");
    QTest::newRow("both") << usual << "Song" << "Band" << "Band - Song";
    // An empty field leaves its separator at one end: " - Song" has to become "Song", and in the
    // next row "Band - " becomes "Band".
    QTest::newRow("no artist") << usual << "Song" << "" << "Song";
    QTest::newRow("no title") << usual << "" << "Band" << "Band";
    // Nothing to announce: a lone dash is no song.
    QTest::newRow("neither") << usual << "" << "" << "";
    QTest::newRow("no placeholders") << "Live from the studio" << "Song" << "Band"
                                     << "Live from the studio";
    // Pins the order of replacement. The artist goes in first, giving "The %TITLE% Band -
    // %TITLE%", and the title then replaces both places. The other order would leave a placeholder
    // in the result.
    QTest::newRow("artist holds the title placeholder")
        << usual << "Song" << "The %TITLE% Band" << "The Song Band - Song";
    // The lower-case placeholder is kept as literal text and only %TITLE% is replaced.
    QTest::newRow("placeholders are case-sensitive") << "%artist% - %TITLE%" << "Song" << "Band"
                                                     << "%artist% - Song";
    // With an empty artist the text is "- -  - Song - -", so stripping one dash per end would not
    // be enough.
    QTest::newRow("repeated dashes at both ends")
        << "- - %ARTIST% - %TITLE% - -" << "Song" << "" << "Song";
    QTest::newRow("white space trimmed") << "  %TITLE%  " << "Song" << "" << "Song";
    // Only dashes at the ends are removed, so a title's own hyphen survives.
    QTest::newRow("a dash inside stays") << "%TITLE%" << "A-ha" << "" << "A-ha";
}

void TestMainWindowActions::playerSongFillsTheTemplate()
{
    QFETCH(QString, format);
    QFETCH(QString, title);
    QFETCH(QString, artist);
    QFETCH(QString, song);
    // formatPlayerSong() is a free function and needs no window, so cleanup() finds m_window null
    // after these rows.
    QCOMPARE(formatPlayerSong(format, title, artist), song);
}

void TestMainWindowActions::trackOnAirSendsTheCoverAlwaysAndTheSongWhenAsked()
{
    MainWindow *window = makeWindow();
    QSignalSpy covers(window, &MainWindow::rtmpCoverArtChanged);
    QLineEdit *song = window->form()->currentSongLineEdit;
    auto &settings = store()->songUpdateSettings;

    settings.updateFromOrvixPlayer = false;
    // The player's signal is emitted directly instead of playing a track. The checks follow
    // without waiting, so the window has to handle it within the emit.
    emit window->playerWindow()->deckTrackStartedOnAir("Song", "Band");
    QCOMPARE(covers.size(), 1);
    QCOMPARE(song->text(), QString());

    settings.updateFromOrvixPlayer = true;
    settings.orvixPlayerOutputFormat = QStringLiteral("%ARTIST% - %TITLE%");
    emit window->playerWindow()->deckTrackStartedOnAir("Song", "Band");
    QCOMPARE(covers.size(), 2);
    QCOMPARE(song->text(), QStringLiteral("Band - Song"));

    // A track without title and artist keeps the song there was.
    emit window->playerWindow()->deckTrackStartedOnAir("", "");
    QCOMPARE(covers.size(), 3);
    QCOMPARE(song->text(), QStringLiteral("Band - Song"));
}

void TestMainWindowActions::playerSongSettingsSendTheTrackOnAirAgain()
{
    MainWindow *window = makeWindow();
    QLineEdit *song = window->form()->currentSongLineEdit;
    auto &settings = store()->songUpdateSettings;
    settings.updateFromOrvixPlayer = false;
    // Nothing on air yet: switching on sends nothing.
    settings.updateFromOrvixPlayer = true;
    emit window->toolWindows()->settingsWindow()->songOrvixPlayerSettingsChangedSignal();
    QCOMPARE(song->text(), QString());

    // The track starts while the switch is off, so the song line stays empty, yet the window has
    // to remember the track. The later settings signal carries no title or artist and still has to
    // produce "Song by Band" from "%TITLE% by %ARTIST%".
    settings.updateFromOrvixPlayer = false;
    emit window->playerWindow()->deckTrackStartedOnAir("Song", "Band");
    QCOMPARE(song->text(), QString());
    settings.updateFromOrvixPlayer = true;
    settings.orvixPlayerOutputFormat = QStringLiteral("%TITLE% by %ARTIST%");
    emit window->toolWindows()->settingsWindow()->songOrvixPlayerSettingsChangedSignal();
    QCOMPARE(song->text(), QStringLiteral("Song by Band"));
}

// The action column holds the object name used for the lookup. In the window column only
// "PlayerWindow" is compared; other text selects the settings window.
void TestMainWindowActions::shortcutsOpenTheirWindows_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<QString>("window");
    QTest::newRow("settings") << "mainSettingsAction" << QKeySequence("Ctrl+,")
                              << "SettingsWindow";
    QTest::newRow("player") << "playerAction" << QKeySequence("Ctrl+P") << "PlayerWindow";
}

void TestMainWindowActions::shortcutsOpenTheirWindows()
{
    QFETCH(QString, action);
    QFETCH(QKeySequence, keys);
    QFETCH(QString, window);
    MainWindow *main = makeWindow();
    QCOMPARE(main->findChild<QAction *>(action)->shortcut(), keys);
    QWidget *tool = window == QLatin1String("PlayerWindow")
        ? static_cast<QWidget *>(main->playerWindow())
        : static_cast<QWidget *>(main->toolWindows()->settingsWindow());
    // Qt matches a window's shortcuts only while that window is active, so the key press has to
    // wait for activation.
    main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(main));
    QTest::keySequence(main, keys);
    QTRY_VERIFY(tool->isVisible());
    tool->hide();
}

void TestMainWindowActions::manualAndVideoPagesGoToTheUrlOpener()
{
    MainWindow *window = makeWindow();
    QList<QUrl> opened;
    // Replaces the opener, so the URLs are recorded and no browser starts. False is the result the
    // window gets for each attempt.
    window->setUrlOpener([&opened](const QUrl &url) {
        opened << url;
        return false;
    });
    store()->miscSettings.languageCode = QStringLiteral("en");
    window->form()->openManualAction->trigger();
    window->form()->videoTutorialsAction->trigger();
    QCOMPARE(opened.size(), 2);
    QVERIFY(opened.at(0).path().startsWith(QStringLiteral("/manual/")));
    QCOMPARE(opened.at(1).scheme(), QStringLiteral("https"));
    QCOMPARE(opened.at(1).path(), QStringLiteral("/videos/"));
    // The pages are compared with each other, so the test does not depend on a particular host
    // name.
    QCOMPARE(opened.at(0).host(), opened.at(1).host());
}

void TestMainWindowActions::logExportCopiesTheLogOrWarns()
{
    MainWindow *window = makeWindow();
    qInfo() << "A line for the exported log";
    QString target;
    QStringList captions;
    // The chooser holds target by reference, so changing that variable changes its next answer:
    // empty for a cancelled choice, then a writable path, then a path in a folder that does not
    // exist.
    window->configTransfer()->setPathChooser([&](bool save, const QString &caption, const QString &proposed,
                               const QString &filter) {
        captions << caption;
        // On failure the QtTest macros expand to a return without a value, which does not compile
        // in a lambda that returns a string. The nested lambda returns nothing, and after a
        // failure the outer one still returns target.
        [&] {
            QVERIFY(save);
            QCOMPARE(proposed, QStringLiteral("ORVIX.log"));
            QCOMPARE(filter, QStringLiteral("Logfiles(*.log)"));
        }();
        return target;
    });
    ModalAnswerer answerer;
    // Cancelled: nothing at all.
    window->form()->exportLogfileAction->trigger();
    QCOMPARE(captions, QStringList { QStringLiteral("Export Logfile") });
    QVERIFY(answerer.titles.isEmpty());

    target = m_dir->filePath("exported.log");
    window->form()->exportLogfileAction->trigger();
    // An unexpected dialog's text is printed with the failure, which tells why the export was
    // refused.
    QVERIFY2(answerer.titles.isEmpty(), qPrintable(answerer.texts.join('|')));
    QFile exported(target);
    QVERIFY(exported.open(QIODevice::ReadOnly));
    QVERIFY(exported.readAll().contains("A line for the exported log"));

    target = m_dir->filePath("no-such-folder/exported.log");
    // The first two exports opened no dialog, so the lists hold exactly this one warning.
    window->form()->exportLogfileAction->trigger();
    QCOMPARE(answerer.titles, QStringList { QStringLiteral("Warning") });
    QCOMPARE(answerer.texts,
        QStringList { QStringLiteral("Failed to export log file. Please check folder permissions.") });
}

void TestMainWindowActions::networkSongSourceStartsAtOnceAndStopsWhenSwitchedOff()
{
    MainWindow *window = makeWindow();
    auto &song = store()->songUpdateSettings;
    const int port = freeUdpPort();
    song.updateFromNetwork = true;
    song.port = port;
    song.protocol = QStringLiteral("UDP");
    song.networkInputFormat = QStringLiteral("%ARTIST%:%TITLE%");
    song.networkOutputFormat = QStringLiteral("%ARTIST% - %TITLE%");
    // No station is on air: the source still starts at once.
    emit window->toolWindows()->settingsWindow()->songNetworkSettingsChangedSignal();
    // Checked without waiting: the source must have bound its port by the time the signal returns.
    QVERIFY(!udpPortIsFree(port));
    // The call blocks this process, so the datagram waits in the socket's buffer until the next
    // line runs the event loop. "Band:Song" read with "%ARTIST%:%TITLE%" gives artist "Band" and
    // title "Song", and the output format turns them into "Band - Song".
    QVERIFY(sendDatagram(port, "Band:Song"));
    QTRY_COMPARE(window->form()->currentSongLineEdit->text(), QStringLiteral("Band - Song"));

    song.updateFromNetwork = false;
    emit window->toolWindows()->settingsWindow()->songNetworkSettingsChangedSignal();
    // Switching off has to close the socket before the signal returns, since this check does not
    // wait either.
    QVERIFY(udpPortIsFree(port));
}

void TestMainWindowActions::networkSongSourceThatCannotStartShowsTheError()
{
    MainWindow *window = makeWindow();
    PortHolder holder;
    QVERIFY(holder.start());
    auto &song = store()->songUpdateSettings;
    song.updateFromNetwork = true;
    song.port = holder.port();
    song.protocol = QStringLiteral("UDP");
    // Must exist before the emit. The error dialog opens inside it, and a modal dialog without an
    // answer would block the test.
    ModalAnswerer answerer;
    emit window->toolWindows()->settingsWindow()->songNetworkSettingsChangedSignal();
    QCOMPARE(answerer.titles, QStringList { QStringLiteral("Error") });
    QVERIFY(answerer.texts.first().startsWith(
        QStringLiteral("Failed to start song update from network:\n\n")));
    // The dialog ends with the source's own last error, so the source must still exist and keep
    // that message after the failed start.
    QVERIFY(answerer.texts.first().endsWith(window->songTitles()->songFromNetwork()->getLastErrorMessage()));
}

void TestMainWindowActions::commandPortChangeRestartsTheServer()
{
    MainWindow *window = makeWindow();
    NetworkCommandServer *server = window->commandServer();
    // A bound port of 0 means that the server is not listening.
    QCOMPARE(server->boundPort(), quint16(0));
    auto &network = store()->networkControlSettings;
    ModalAnswerer answerer;

    // Restarted on the same port: it is its own, so no fallback.
    network.allowFrom = QStringLiteral("Local only");
    network.port = freeUdpPort();
    // Copied because network.port changes below, both through the test and through the window's
    // fallback.
    const int first = network.port;
    emit window->toolWindows()->settingsWindow()->remoteAccessSettingsChangedSignal();
    QCOMPARE(int(server->boundPort()), first);
    emit window->toolWindows()->settingsWindow()->remoteAccessSettingsChangedSignal();
    QCOMPARE(int(server->boundPort()), first);
    QVERIFY(answerer.titles.isEmpty());

    // A busy port: the next one, saved, and told at once.
    PortHolder holder;
    QVERIFY(holder.start());
    network.port = holder.port();
    emit window->toolWindows()->settingsWindow()->remoteAccessSettingsChangedSignal();
    // If the holder has port 40000, the server has to end up on 40001 or higher. That number then
    // appears in the settings, in the ini file and as the first number of the message, with 40000
    // as the second.
    QVERIFY(server->boundPort() > quint16(holder.port()));
    QCOMPARE(network.port, int(server->boundPort()));
    // Reads the port back through a separate QSettings object on the instance's ini file, so a
    // change in the store alone does not pass.
    QCOMPARE(QSettings(m_dir->filePath("ORVIX.ini"), QSettings::IniFormat)
                 .value("NetworkControlSettings/port")
                 .toInt(),
        int(server->boundPort()));
    QCOMPARE(answerer.titles, QStringList { QStringLiteral("Network Command Server") });
    QCOMPARE(answerer.texts,
        QStringList { QStringLiteral("Network command server bound to port %1 because the port "
                                     "%2 was busy.")
                          .arg(server->boundPort())
                          .arg(holder.port()) });
    // Moving to another port must also release the previous one.
    QVERIFY(udpPortIsFree(first));

    network.allowFrom = QStringLiteral("Disabled");
    emit window->toolWindows()->settingsWindow()->remoteAccessSettingsChangedSignal();
    QCOMPARE(server->boundPort(), quint16(0));
}

void TestMainWindowActions::securityChangeLetsTheSongUrlTrustASelfSignedServer()
{
    TestCertificates certs;
    QVERIFY2(certs.make(), qPrintable(certs.errorText()));
    TlsServer https;
    QVERIFY(https.start(certs.certPath(TestCertificates::SelfSigned),
        certs.keyPath(TestCertificates::SelfSigned), "127.0.0.1", TlsServer::ResponseFiles));
    QVERIFY(https.writeResponse("song", "Band - Song"));
    MainWindow *window = makeWindow();
    auto &song = store()->songUpdateSettings;
    song.updateFromURL = true;
    song.URL = https.url("song");
    song.updateInterval = 1;
    store()->securitySettings.allowSelfSignedCertificates = false;
    // The security settings are applied first, so the song source makes its first request with
    // self-signed certificates refused.
    emit window->toolWindows()->settingsWindow()->securitySettingsChangedSignal();
    emit window->toolWindows()->settingsWindow()->songURLSettingsChangedSignal();
    QLineEdit *line = window->form()->currentSongLineEdit;
    // Refused: the self-signed certificate is not trusted yet.
    QSignalSpy refused(&window->songTitles()->songFromURL()->webManager(), &WebManager::requestErrorOccurred);
    // Waits for a reported error because an empty song line alone proves nothing: it is just as
    // empty before the first request.
    QTRY_VERIFY_WITH_TIMEOUT(!refused.isEmpty(), 10000);
    QCOMPARE(line->text(), QString());

    store()->securitySettings.allowSelfSignedCertificates = true;
    // Only the security signal is sent here. The running song source has to take over the new
    // trust without its own settings being applied again.
    emit window->toolWindows()->settingsWindow()->securitySettingsChangedSignal();
    QTRY_COMPARE_WITH_TIMEOUT(line->text(), QStringLiteral("Band - Song"), 10000);
    // The settings window's own client, which runs its tests, follows too.
    QVERIFY(window->toolWindows()->settingsWindow()->webManager()->getAllowedSslErrors().contains(
        QSslError::SelfSignedCertificate));
    QVERIFY(window->webManager()->getAllowedSslErrors().contains(QSslError::SelfSignedCertificate));

    // The TLS server is a local and ends with this function, while the window lives until
    // cleanup(), so polling is switched off first.
    song.updateFromURL = false;
    emit window->toolWindows()->settingsWindow()->songURLSettingsChangedSignal();
}

void TestMainWindowActions::threeThemeChangesGiveOneQuestion()
{
    MainWindow *window = makeWindow();
    store()->miscSettings.themeName = QStringLiteral("light");
    QElapsedTimer sinceLast;
    // Stays at -1 if no dialog opens, which also fails the lower bound checked below.
    qint64 askedAfter = -1;
    ModalAnswerer answerer({ QStringLiteral("Later") });
    // Takes the time while the dialog is open, so the time needed to answer it does not count.
    answerer.setWhileOpen([&](const QString &) { askedAfter = sinceLast.elapsed(); });
    for (int i = 0; i < 3; ++i) {
        if (i)
            QTest::qWait(200);
        emit window->toolWindows()->settingsWindow()->themeSettingsChangedSignal();
        // Restarted after each change, so it measures from the last one. The changes come about
        // 200 ms apart, so a wait counted from the first would appear here about 400 ms shorter.
        sinceLast.start();
    }
    QTRY_COMPARE_WITH_TIMEOUT(answerer.titles.size(), 1, 5000);
    QCOMPARE(answerer.titles.first(), QStringLiteral("Relaunch required"));
    // Counted from the last change, not the first.
    QVERIFY2(askedAfter >= 450, qPrintable(QString::number(askedAfter)));
    QVERIFY(answerer.texts.first().contains(QStringLiteral("\"Light\"")));
}

void TestMainWindowActions::signalDetectionActsUnattended()
{
    MainWindow *window = makeWindow();
    store()->streamSettings.startStreamingOnSignalDetection = true;
    s_watched = window;
    s_unattendedAtGoLive.clear();
    // Installed after the window is built, so window creation is not watched and the handler then
    // in place is the one that gets chained and restored.
    s_previousHandler = qInstallMessageHandler(watchGoLive);
    // The attended go-live asks about the station's missing server.
    ModalAnswerer answerer;
    window->form()->mainVUMeter->levels()->reportSignal();
    // A go-live asked by hand, for comparison.
    window->form()->goLiveButton->setEnabled(true);
    window->form()->goLiveButton->click();
    // Restored before the comparisons, because a failing QCOMPARE returns at once. The handler
    // would then stay installed with a pointer to a window that cleanup() destroys.
    qInstallMessageHandler(s_previousHandler);
    s_watched = nullptr;
    // The first entry comes from the signal report, the second from the button.
    QCOMPARE(s_unattendedAtGoLive, QList<bool>({ true, false }));
    // The unattended state has to end with the automatic action; otherwise later errors would be
    // handled as if nobody were there.
    QVERIFY(!window->actionErrorReporter()->isUnattended());
}

void TestMainWindowActions::silenceIsAnnouncedOnlyWhileSomethingGoesOut()
{
    MainWindow *window = makeWindow();
    Announcer *announcer = Announcer::instance();
    // The announcer is shared by the whole process. The probe makes it act as if a screen reader
    // were running, and the end of the test clears both the probe and the spoken texts for later
    // tests.
    announcer->setAssistiveTechnologyProbe([] { return true; });
    // Counts texts that match exactly and are assertive; each comparison adds 0 or 1. The count is
    // cumulative, so the second announcement is expected to raise it from 1 to 2.
    const auto silenceCount = [announcer] {
        int count = 0;
        for (const Announcer::Spoken &spoken : announcer->spokenTexts())
            count += spoken.text == QLatin1String("Silence detected")
                && spoken.politeness == Announcer::Assertive;
        return count;
    };
    announcer->clearSpoken();
    MessageCapture log;
    store()->streamSettings.stopStreamingOnSilenceDetection = true;
    window->form()->mainVUMeter->levels()->reportSilence();
    // The actions still run, but nobody is told.
    QCOMPARE(log.countContaining(QStringLiteral("Disconnect all stations")), 1);
    QCOMPARE(silenceCount(), 0);

    window->setStationsActive(true);
    window->form()->mainVUMeter->levels()->reportSilence();
    QTRY_COMPARE(silenceCount(), 1);
    // The stations are switched off before the recording state is set, so the second announcement
    // can come only from the recording.
    window->setStationsActive(false);
    window->setRecordingState(1);
    window->form()->mainVUMeter->levels()->reportSilence();
    QTRY_COMPARE(silenceCount(), 2);
    window->setRecordingState(0);
    announcer->setAssistiveTechnologyProbe({});
    announcer->clearSpoken();
}

void TestMainWindowActions::midiTargetsToggleAndAPendingStopWaits()
{
    MainWindow *window = makeWindow();
    MessageCapture log;
    Ui::MainWindow *form = window->form();
    ModalAnswerer answerer;

    // The enabled state of the offline button decides what the toggle does: disabled means
    // connect, enabled means disconnect. It is set by hand because no station really connects in
    // this test.
    form->goOfflineButton->setEnabled(false);
    window->connectAllMidiTarget()->click();
    QCOMPARE(log.countContaining(QStringLiteral("Connect all stations")), 1);
    form->goOfflineButton->setEnabled(true);
    window->connectAllMidiTarget()->click();
    QCOMPARE(log.countContaining(QStringLiteral("Disconnect all stations")), 1);

    // The same pattern for recording: a disabled stop button makes the toggle start, an enabled
    // one makes it stop.
    form->stopRecordingButton->setEnabled(false);
    window->recordingMidiTarget()->click();
    QCOMPARE(log.countContaining(QStringLiteral("Start recording")), 1);

    form->stopRecordingButton->setEnabled(true);
    // Marks a recording as active, so the stop request stays pending until recordingStoppedSignal
    // arrives.
    window->setRecordingState(1);
    window->recordingMidiTarget()->click();
    QVERIFY(window->recording()->isRecordingStopRequested());
    // A second request while the first is pending does nothing.
    window->recordingMidiTarget()->click();
    // A single "Stop recording" shows that the second click was ignored, and the unchanged start
    // count shows that it did not toggle back to starting.
    QCOMPARE(log.count(QtInfoMsg, QStringLiteral("Stop recording")), 1);
    QCOMPARE(log.countContaining(QStringLiteral("Start recording")), 1);

    // The state is cleared before the signal is sent, so the finishing step sees a recording that
    // has already ended.
    window->setRecordingState(0);
    emit window->recordingStoppedSignal();
    QVERIFY(!window->recording()->isRecordingStopRequested());
    // The finishing connection was made once: a later stop signal finds none.
    QCOMPARE(log.count(QtInfoMsg, QStringLiteral("Recording stopped")), 1);
    emit window->recordingStoppedSignal();
    QCOMPARE(log.count(QtInfoMsg, QStringLiteral("Recording stopped")), 1);
}

void TestMainWindowActions::loudnessAndCueStateReachTheSettingsWindow()
{
    MainWindow *window = makeWindow();
    SettingsWindow *settings = window->toolWindows()->settingsWindow();
    auto *button = settings->findChild<QPushButton *>(QStringLiteral("loudnessAnalyzeAllButton"));
    auto *bar = settings->findChild<QProgressBar *>(QStringLiteral("loudnessAnalysisProgressBar"));
    auto *stats = settings->findChild<QLabel *>(QStringLiteral("loudnessAnalysisStatsLabel"));
    // findChild() gives null for an unknown object name; stopping here avoids using a null pointer
    // below.
    QVERIFY(button && bar && stats);
    // Without an open library the counts are 0 of 0.
    emit window->playerWindow()->bulkLoudnessStarted(12);
    QCOMPARE(button->text(), QStringLiteral("Cancel"));
    // isHidden() looks at the bar's own flag. isVisible() would be false as long as the settings
    // window itself is not shown.
    QVERIFY(!bar->isHidden());
    // With minimum and maximum both 0, QProgressBar shows a busy indicator instead of a
    // percentage.
    QCOMPARE(bar->maximum(), 0);
    QCOMPARE(bar->value(), 0);
    QCOMPARE(stats->text(), QStringLiteral("0 of 0 tracks analyzed"));
    // These two numbers do reach the label, unlike the 12 sent with the start signal.
    emit window->playerWindow()->bulkLoudnessFinished(10, 12);
    QCOMPARE(button->text(), QStringLiteral("Analyze tracks now"));
    // The bar goes back to rest once the analysis ends.
    QVERIFY(bar->isHidden());
    QCOMPARE(bar->maximum(), 1);
    QCOMPARE(bar->value(), 0);
    QCOMPARE(stats->text(), QStringLiteral("10 of 12 tracks analyzed"));

    // Asked for the state, the window reports the player's: no run, whatever
    // the settings window last heard.
    emit window->playerWindow()->bulkLoudnessStarted(3);
    QCOMPARE(button->text(), QStringLiteral("Cancel"));
    QVERIFY(!window->playerWindow()->isBulkLoudnessRunning());
    emit settings->loudnessAnalysisStateRequested();
    QCOMPARE(button->text(), QStringLiteral("Analyze tracks now"));

    auto *cues = settings->findChild<QPushButton *>(QStringLiteral("updateLoadedTracksCuesButton"));
    // Set by hand so that the comparison reflects the answer to the request and not whatever state
    // the button had before.
    cues->setEnabled(true);
    emit settings->cueDetectionStateRequested();
    QCOMPARE(cues->isEnabled(), window->playerWindow()->loadedTracksNeedCueUpdate());
}

void TestMainWindowActions::duckingChangeWithoutADuckerIsHarmless()
{
    // One input device: the chain has no ducker to change.
    MainWindow *window = makeWindow();
    // Precondition: if the chain had a ducker, the signal below would exercise a different path.
    QVERIFY(!window->audioChainNodes().ducker);
    store()->audioSettings.duckingIsEnabled = true;
    emit window->toolWindows()->settingsWindow()->audioDuckingSettingsChangedSignal();
    // Enabling ducking must cope with the missing node and must not add one to the running chain.
    QVERIFY(!window->audioChainNodes().ducker);
}

// The class with Q_OBJECT is defined in this source file, so the generated moc code has to be
// included after it.
ORVIX_TEST_MAIN(TestMainWindowActions)
#include "tst_MainWindowActions.moc"
