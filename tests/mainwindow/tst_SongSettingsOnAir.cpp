/*
 * Drives the song pages of the settings window against a local icecast server and checks which
 * title the server reports for the mount. Every test gets a fresh server, folder and window from
 * init(), which returns once the mount exists, and cleanup() takes them down again. The helpers
 * find widgets by object name and emit the signals a user's action would, so the application's own
 * handlers carry each title from its source to the server. Titles on the mount are polled with a
 * timeout, while the main window's song field is read directly.
 */
#include "FakeAudioBackend.h"
#include "FakeMidiBackend.h"
#include "HttpFileServer.h"
#include "IcecastServer.h"
#include "LoopbackPort.h"
#include "ModalAnswerer.h"
#include "TestGuard.h"

#include "foundation/CommandLineArgs.h"
#include "mainwindow/MainWindow.h"
#include "audio/DeviceSetup.h"
#include "stations/StationTable.h"
#include "player/PlayerWindow.h"
#include "settings/SettingsManager.h"
#include "settingswindow/SettingsWindow.h"
#include "stations/Station.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// The Song update and Song protocol pages driving a station that is on air
// on a real icecast2: each source switched on from its group brings its
// titles to the mount with prefix and suffix, after the delay, switched off
// it brings none; the UTF-8 flag changes how the server reads it; a busy port
// gives the main window's error; the protocol file is read by csv.reader.
class TestSongSettingsOnAir : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void textFileTitlesReachTheMountInEachReadMode();
    void urlAndNetworkTitlesReachTheMount();
    void busyNetworkPortShowsTheMainWindowsError();
    void playerSourceAppliesTheOnAirTrackAtOnce();
    void protocolRowsAreReadBackByCsvReader();

private:
    // Looks the widget up by object name and type and aborts the run when nothing matches, so
    // callers can use the result without a null check.
    template <typename T> T *page(const char *name)
    {
        T *found = m_window->toolWindows()->settingsWindow()->findChild<T *>(QLatin1String(name));
        if (!found)
            qFatal("no child %s", name);
        return found;
    }
    // setText() does not emit editingFinished, which a user triggers by pressing Return or leaving
    // the field, so it is emitted by hand.
    void type(const char *edit, const QString &text)
    {
        auto *line = page<QLineEdit>(edit);
        line->setText(text);
        emit line->editingFinished();
    }
    // setChecked() emits toggled but not clicked, so clicked is emitted here. It goes out even
    // when the state does not change, which means cleanup() also sends "off" to groups that were
    // never on.
    void setGroup(const char *name, bool on)
    {
        auto *group = page<QGroupBox>(name);
        group->setChecked(on);
        emit group->clicked(on);
    }
    // The title as the server sees it; an empty string when the status has none. It lags behind
    // the application, so tests poll it.
    QString mountTitle() const
    {
        return m_icecast->sourceStatus(QStringLiteral("/s.mp3")).value("title").toString();
    }
    QString currentSong() const
    {
        return m_window->findChild<QLineEdit *>("currentSongLineEdit")->text();
    }
    // The file is closed and its data flushed when the function returns, so the new content is
    // complete before the test goes on.
    void writeFile(const QString &path, const QByteArray &content)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    }
    // Sends one message to the local port through socat.
    static bool socatSend(const QString &address, const QByteArray &message)
    {
        QProcess socat;
        socat.start(QStringLiteral("socat"), { QStringLiteral("-u"), QStringLiteral("-"), address });
        if (!socat.waitForStarted(5000))
            return false;
        // Closing the write channel gives socat its end of input; without it socat would wait for
        // more and the call would time out. A TCP address nobody listens on makes socat exit with
        // an error, hence the listening checks before such sends.
        socat.write(message);
        socat.closeWriteChannel();
        return socat.waitForFinished(5000) && socat.exitCode() == 0;
    }
    SettingsManager *store() { return SettingsManager::instance(); }

    // DeviceSetup gets the addresses of both backends once for all tests, so they are declared
    // first and outlive the window.
    FakeMidiBackend m_midi;
    FakeAudioBackend m_audio;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<IcecastServer> m_icecast;
};

void TestSongSettingsOnAir::initTestCase()
{
    DeviceSetup::setMidiBackend(&m_midi);
    m_audio.addDevice("ALSA", "Mic", 2, 0, { 44100, 48000 }, {});
    DeviceSetup::setAudioBackend(&m_audio);
}

void TestSongSettingsOnAir::init()
{
    m_icecast = std::make_unique<IcecastServer>();
    QVERIFY(m_icecast->start(8192));
    // The store outlives each window: what the last test typed must not
    // reach this one's page.
    store()->songUpdateSettings = {};
    store()->songProtocolSettings = {};
    m_dir = std::make_unique<QTemporaryDir>();
    {
        QSettings ini(m_dir->filePath("ORVIX.ini"), QSettings::IniFormat);
        ini.setValue("settingsVersion", 9);
        ini.setValue("MiscSettings/confirmOnCloseMode", 0);
        ini.setValue("MiscSettings/checkForUpdates", false);
    }
    CommandLineArgs args;
    args.instanceDirectory = args.instanceDirectoryRaw = m_dir->path();
    m_window = std::make_unique<MainWindow>(args);
    // The defaults come first, since they would overwrite the values set below.
    store()->setDefaultSettings();
    store()->streamSettings.playAudioAfterConnect = false;
    store()->streamSettings.playAudioBeforeDisconnect = false;
    store()->streamSettings.reconnectMode = 0;

    SettingsManager::ServerSettings server;
    server.name = "S";
    server.serverType = 1;
    server.address = "127.0.0.1";
    server.port = m_icecast->port();
    server.user = "source";
    server.password = m_icecast->sourcePassword();
    server.mountpoint = "/s.mp3";
    server.icecastProtocol = 0;
    store()->serverSettingsList = { server };
    SettingsManager::StationSettings station;
    station.name = "Station 1";
    // The station finds its server by this name, so it must equal the name given above. Both lists
    // are filled before the table is populated from them.
    station.serverName = "S";
    station.encoderName = "MP3 Encoder (default)";
    station.isEnabled = true;
    store()->stationSettingsList = { station };
    m_window->stations()->table()->populateStreamerTable();
    for (Station *widget : m_window->stations()->stations())
        widget->setStationEnabled(true);
    m_window->on_goLiveButton_clicked();
    // value(0) yields a null pointer while the list is empty, so the wait can start before a
    // station exists. Being connected is the client's view; the mount check that follows confirms
    // the server's.
    QTRY_VERIFY_WITH_TIMEOUT(m_window->stations()->stations().value(0)
            && m_window->stations()->stations().value(0)->isConnected(),
        15000);
    QVERIFY(m_icecast->waitForMount("/s.mp3"));
}

void TestSongSettingsOnAir::cleanup()
{
    // cleanup() also runs after a failed test, which may have left a message box open.
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *box = qobject_cast<QMessageBox *>(widget))
            box->close();
    }
    if (m_window) {
        // Sources left on would keep delivering into the next test's window.
        for (const char *group : { "songFileGroupBox", "songURLGroupBox", "songNetworkGroupBox",
                 "songOrvixPlayerGroupBox" })
            setGroup(group, false);
        for (Station *station : m_window->stations()->stations())
            m_window->stations()->stationDisconnected(station);
        if (!m_window->isClosed()) {
            store()->miscSettings.confirmOnCloseMode = 0;
            m_window->playerWindow()->setShowModified(false);
            m_window->close();
        }
    }
    // The window goes before the server and the folder it works with.
    m_window.reset();
    m_icecast.reset();
    m_dir.reset();
    QCoreApplication::processEvents();
    // processEvents() does not deliver deferred deletes when no event loop is running, so a real
    // one is entered briefly to let deleteLater() take effect. The timer is queued first; without
    // it exec() would not return.
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
}

void TestSongSettingsOnAir::textFileTitlesReachTheMountInEachReadMode()
{
    const QString path = m_dir->filePath("now playing.txt");
    writeFile(path, "Intro - Song\nsecond line\n");
    // The path is typed in quotes and contains a space, so the quotes have to be stripped before
    // the file can be found.
    type("songFilePathLineEdit", QLatin1Char('"') + path + QLatin1Char('"'));
    type("songPrefixLineEdit", "Now: ");
    type("songSuffixLineEdit", " (live)");
    page<QSpinBox>("songUpdateDelaySpinBox")->setValue(1);
    // Started before the source is switched on, so the elapsed time covers the whole one-second
    // delay. A title that arrives sooner fails the check of 1000 ms.
    QElapsedTimer clock;
    clock.start();
    setGroup("songFileGroupBox", true);
    QTRY_COMPARE_WITH_TIMEOUT(mountTitle(), QString("Now: Intro - Song (live)"), 10000);
    QVERIFY(clock.elapsed() >= 1000);

    // The update says its bytes are UTF-8, so accented titles arrive whole
    // with the default settings too.
    page<QSpinBox>("songUpdateDelaySpinBox")->setValue(0);
    writeFile(path, "Sigur R\xc3\xb3s - Hopp\xc3\xadpolla\n");
    QTRY_COMPARE_WITH_TIMEOUT(
        mountTitle(), QString::fromUtf8("Now: Sigur R\xc3\xb3s - Hopp\xc3\xadpolla (live)"), 10000);
    page<QCheckBox>("songForceUTF8CheckBox")->click();
    // This mode takes the last line that is not empty: the blank line at the end of the file is
    // passed over and the first line ignored.
    page<QComboBox>("songFileReadModeComboBox")->setCurrentIndex(2);
    writeFile(path, "first - line\n\nBj\xc3\xb6rk - J\xc3\xb3ga\n\n");
    QTRY_COMPARE_WITH_TIMEOUT(
        mountTitle(), QString::fromUtf8("Now: Bj\xc3\xb6rk - J\xc3\xb3ga (live)"), 10000);

    // Here the first line is the artist and the second the title, so "Band" and "Tune" become
    // "Tune by Band" through the output format.
    page<QComboBox>("songFileReadModeComboBox")->setCurrentIndex(1);
    type("songFileOutputFormatLineEdit", "%TITLE% by %ARTIST%");
    writeFile(path, "Band\nTune\n");
    QTRY_COMPARE_WITH_TIMEOUT(mountTitle(), QString("Now: Tune by Band (live)"), 10000);

    // Off: the file may change, the mount keeps its title.
    setGroup("songFileGroupBox", false);
    writeFile(path, "Other\nSong\n");
    // That nothing happens cannot be polled for, so the test waits a fixed time in which a title
    // from a live source would have arrived.
    QTest::qWait(1500);
    QCOMPARE(mountTitle(), QString("Now: Tune by Band (live)"));
    QCOMPARE(currentSong(), QString("Now: Tune by Band (live)"));
}

void TestSongSettingsOnAir::urlAndNetworkTitlesReachTheMount()
{
    QTemporaryDir site;
    QVERIFY(site.isValid());
    // The blanks around the title must be trimmed. The title is also expected without prefix and
    // suffix, because init() reset the song settings.
    writeFile(site.filePath("title.txt"), "  Url Artist - Url Title \n");
    HttpFileServer http;
    QVERIFY(http.start(site.path()));
    type("songURLLineEdit", http.url("title.txt"));
    setGroup("songURLGroupBox", true);
    QTRY_COMPARE_WITH_TIMEOUT(mountTitle(), QString("Url Artist - Url Title"), 10000);
    setGroup("songURLGroupBox", false);
    writeFile(site.filePath("title.txt"), "Later - Title");
    QTest::qWait(1500);
    QCOMPARE(mountTitle(), QString("Url Artist - Url Title"));

    const quint16 port = LoopbackPort::freeTcpPort();
    type("songNetworkPortLineEdit", QString::number(port));
    setGroup("songNetworkGroupBox", true);
    // The default protocol is UDP, where a datagram to an unbound port is simply lost. The source
    // must therefore have bound its port by the time setGroup() returns. The colon separates
    // artist from title.
    QVERIFY(socatSend(QStringLiteral("UDP-SENDTO:127.0.0.1:%1").arg(port), "Net Artist:Net Title"));
    QTRY_COMPARE_WITH_TIMEOUT(mountTitle(), QString("Net Artist - Net Title"), 10000);

    // Changing the protocol while the source is on has to reopen the same port for TCP, so the
    // test waits for the listener before it connects.
    page<QComboBox>("songNetworkProtocolComboBox")->setCurrentIndex(1);
    QVERIFY(LoopbackPort::waitUntilListening(port, 5000));
    QVERIFY(socatSend(QStringLiteral("TCP:127.0.0.1:%1").arg(port), "Tcp Artist:Tcp Title"));
    QTRY_COMPARE_WITH_TIMEOUT(mountTitle(), QString("Tcp Artist - Tcp Title"), 10000);

    // A new port restarts the source there.
    const quint16 other = LoopbackPort::freeTcpPort();
    type("songNetworkPortLineEdit", QString::number(other));
    QVERIFY(LoopbackPort::waitUntilListening(other, 5000));
    QVERIFY(socatSend(QStringLiteral("TCP:127.0.0.1:%1").arg(other), "Moved:Port"));
    QTRY_COMPARE_WITH_TIMEOUT(mountTitle(), QString("Moved - Port"), 10000);
}

void TestSongSettingsOnAir::busyNetworkPortShowsTheMainWindowsError()
{
    const quint16 port = LoopbackPort::freeTcpPort();
    QProcess holder;
    // With fork, socat keeps listening after it has accepted a connection. Without it, the first
    // one, such as a probe of the port, would end the process and free the port.
    holder.start(QStringLiteral("socat"),
        { QStringLiteral("TCP-LISTEN:%1,bind=127.0.0.1,reuseaddr,fork").arg(port),
            QStringLiteral("OPEN:/dev/null") });
    QVERIFY(holder.waitForStarted(5000));
    QVERIFY(LoopbackPort::waitUntilListening(port, 5000));
    // A failing check returns from the function early; the guard still ends socat and waits for it
    // before the QProcess is destroyed.
    auto stop = qScopeGuard([&] {
        holder.kill();
        holder.waitForFinished();
    });
    page<QComboBox>("songNetworkProtocolComboBox")->setCurrentIndex(1);
    // Must exist before the source is switched on, because a modal box would otherwise block the
    // test with nobody to answer it.
    ModalAnswerer answerer({ QStringLiteral("OK") });
    type("songNetworkPortLineEdit", QString::number(port));
    setGroup("songNetworkGroupBox", true);
    QTRY_VERIFY_WITH_TIMEOUT(!answerer.titles.isEmpty(), 5000);
    QCOMPARE(answerer.titles.last(), QStringLiteral("Error"));
    // Only the start is compared, since the reason after the blank line depends on the system.
    QVERIFY2(answerer.texts.last().startsWith("Failed to start song update from network:\n\n"),
        qPrintable(answerer.texts.last()));
}

void TestSongSettingsOnAir::playerSourceAppliesTheOnAirTrackAtOnce()
{
    // The signal is emitted directly, so no deck has to play. It carries title, then artist. While
    // the source is off the track must not reach the mount, yet it has to be remembered for the
    // switch-on below.
    emit m_window->playerWindow()->deckTrackStartedOnAir("Deck Track", "Deck Band");
    QTest::qWait(300);
    QVERIFY(mountTitle() != QLatin1String("Deck Band - Deck Track"));
    setGroup("songOrvixPlayerGroupBox", true);
    // Compared without waiting: the remembered track has to be applied within the click handler
    // itself.
    QCOMPARE(currentSong(), QString("Deck Band - Deck Track"));
    QTRY_COMPARE_WITH_TIMEOUT(mountTitle(), QString("Deck Band - Deck Track"), 10000);
    type("songOrvixPlayerFormatLineEdit", "%TITLE% (%ARTIST%)");
    // A new format is applied to the current track again, without a new track starting.
    QCOMPARE(currentSong(), QString("Deck Track (Deck Band)"));
    QTRY_COMPARE_WITH_TIMEOUT(mountTitle(), QString("Deck Track (Deck Band)"), 10000);
    // A refused format changes nothing on air.
    ModalAnswerer answerer;
    type("songOrvixPlayerFormatLineEdit", "%ALBUM%");
    QCOMPARE(answerer.titles, QStringList { "Invalid Format" });
    QCOMPARE(currentSong(), QString("Deck Track (Deck Band)"));
}

void TestSongSettingsOnAir::protocolRowsAreReadBackByCsvReader()
{
    // The test does not create this folder, so the application has to do so before the first row
    // is written.
    type("songProtocolFolderLineEdit", m_dir->filePath("protocol"));
    type("songProtocolFileNameLineEdit", "songs %Y.csv");
    type("songProtocolDelimiterLineEdit", "tab");
    setGroup("songProtocolGroupBox", true);
    // Comma, quotes and semicolon in one title test the quoting. The same title is sent twice in a
    // row, and the repeat must not produce a second row.
    m_window->songTitles()->updateSong("Smith, John - Say \"Hi\"; now");
    m_window->songTitles()->updateSong("Smith, John - Say \"Hi\"; now");
    m_window->songTitles()->updateSong("Band - Tune");
    // The delimiter changes in the middle of the file. The next row follows directly, with no
    // second header, which is why the script reads the fourth line on its own.
    type("songProtocolDelimiterLineEdit", ";");
    m_window->songTitles()->updateSong("Semi;colon - Title; with; semicolons");
    setGroup("songProtocolGroupBox", false);
    m_window->songTitles()->updateSong("Not - Written");

    // %Y in the file name stands for the current year, so in 2030 the file would be "songs
    // 2030.csv".
    const QString path = m_dir->filePath(
        QStringLiteral("protocol/songs %1.csv").arg(QDate::currentDate().year()));
    QVERIFY(QFile::exists(path));
    // Each block of rows read with the delimiter it was written with.
    const QString script = QStringLiteral(
        "import csv, json, sys\n"
        "lines = open(sys.argv[1], newline='', encoding='utf-8').read().split('\\r\\n')\n"
        "tab = list(csv.reader(lines[:3], delimiter='\\t'))\n"
        "semi = list(csv.reader(lines[3:4], delimiter=';'))\n"
        "print(json.dumps([tab, semi, len([l for l in lines if l])]))\n");
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), { QStringLiteral("-c"), script, path });
    QVERIFY(python.waitForFinished(10000));
    // If the script fails there is no output to parse and the array is empty, so the size check
    // below stops the test before any element is read.
    const QJsonArray result = QJsonDocument::fromJson(python.readAllStandardOutput()).array();
    QCOMPARE(result.size(), 3);
    // Row 0 is the header, row 1 the Smith title and row 2 the Band title. Column 2 holds the
    // artist, column 3 the title and column 4 the text as it was passed in.
    const QJsonArray tab = result.at(0).toArray();
    QCOMPARE(tab.at(0).toArray().at(2).toString(), QString("Artist"));
    QCOMPARE(tab.at(0).toArray().at(4).toString(), QString("Raw Track Info"));
    QCOMPARE(tab.at(1).toArray().at(2).toString(), QString("Smith, John"));
    QCOMPARE(tab.at(1).toArray().at(3).toString(), QString("Say \"Hi\"; now"));
    QCOMPARE(tab.at(2).toArray().at(3).toString(), QString("Tune"));
    const QJsonArray semi = result.at(1).toArray().at(0).toArray();
    // The artist contains the delimiter itself, so an unquoted field would be split in two and
    // shift the columns after it.
    QCOMPARE(semi.at(2).toString(), QString("Semi;colon"));
    QCOMPARE(semi.at(3).toString(), QString("Title; with; semicolons"));
    QCOMPARE(semi.at(4).toString(), QString("Semi;colon - Title; with; semicolons"));
    // Header, three rows: the repeat and the song after switching off are not written.
    QCOMPARE(result.at(2).toInt(), 4);
}

ORVIX_TEST_MAIN(TestSongSettingsOnAir)
#include "tst_SongSettingsOnAir.moc"
