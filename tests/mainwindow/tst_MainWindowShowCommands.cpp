// The show, crossfade, library and waveform commands as a web remote sends
// them through the router's queue: exact replies and info lines, what the
// player window was asked to do, refusals that change nothing, and JSON
// replies that Python and jq read as compact, key-sorted documents.

#include "FakeAudioBackend.h"
#include "FakeMidiBackend.h"
#include "MessageCapture.h"
#include "RemoteJsonCheck.h"
#include "TestGuard.h"

#include "foundation/AppLook.h"
#include "library/LibraryManager.h"
#include "player/DeckCrossfade.h"
#include "remote/RemoteStatusJson.h"
#include "mainwindow/MainWindow.h"
#include "audio/DeviceSetup.h"
#include "player/PlayerRemoteBackend.h"
#include "player/PlayerWindow.h"
#include "player/ShowFiles.h"
#include "remote/CommandRouter.h"
#include "settings/PasswordDialog.h"
#include "settings/SettingsManager.h"
#include "stations/Station.h"
#include "widgets/CrossfaderWidget.h"
#include "player/DeckWidget.h"

#include <QDir>
#include <QDoubleSpinBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace {

using Setup = std::function<void(MainWindow *)>;
using Check = std::function<void(MainWindow *, const QString &reply)>;

// Keeps the order of the reply, which the paging and sorting rows compare exactly. A document
// without "tracks" gives an empty list.
QList<int> trackUids(const QJsonObject &page)
{
    QList<int> uids;
    for (const QJsonValue &track : page.value(QStringLiteral("tracks")).toArray())
        uids << track.toObject().value(QStringLiteral("uid")).toInt();
    return uids;
}

// Lists the show in playing position order with repeats kept, so a comparison covers both content
// and order.
QList<int> showUids(PlayerWindow *player)
{
    QList<int> uids;
    for (const ShowEntry &entry : player->showEntries())
        uids << entry.uid;
    return uids;
}

// Text that is not a JSON object, such as an ERROR line, becomes an empty object whose fields read
// as 0 or empty.
QJsonObject parse(const QString &reply)
{
    return QJsonDocument::fromJson(reply.toUtf8()).object();
}

} // namespace

// Each test builds its window with makeWindow(), sends commands through enqueue() as a remote
// would, and compares the reply, the info lines and the player's state. The library, the settings
// store and the password unlock are process-wide, so makeWindow() and cleanup() reset them between
// tests.
class TestMainWindowShowCommands : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void showCrossfadeAndLibraryCommands_data();
    void showCrossfadeAndLibraryCommands();
    void showPlaysAdvancesPausesAndStopsByCommand();
    void loadShowByItsIdentifier();
    void waveformRepliesReachTheRemote();
    void randomParametersGetOneReplyEach();

private:
    MainWindow *makeWindow();
    // The reply the router hands back for a queued web remote request.
    QString enqueue(const QString &command, const QString &parameter);
    static QStringList infoLines(const MessageCapture &capture);
    QString tone(const QString &name, double seconds);

    FakeMidiBackend m_midi;
    FakeAudioBackend m_audio;
    // Parent of every instance directory; declared before m_dir and m_window so that it is removed
    // last.
    QTemporaryDir m_root;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<MainWindow> m_window;
    SettingsManager *store() { return SettingsManager::instance(); }
};

void TestMainWindowShowCommands::initTestCase()
{
    // The backends are handed over by address before any window exists; as members they last as
    // long as the test object.
    DeviceSetup::setMidiBackend(&m_midi);
    m_audio.addDevice("ALSA", "Mic", 2, 0, { 48000 }, {});
    m_audio.addDevice("ALSA", "Speakers", 0, 2, {}, { 48000 });
    DeviceSetup::setAudioBackend(&m_audio);
    AppLook::loadFonts();
    AppLook::applyColorScheme("dark");
}

void TestMainWindowShowCommands::cleanup()
{
    if (m_window && !m_window->isClosed()) {
        // Playback is stopped, the close question switched off and the show marked unmodified
        // before close(), so that closing is not held up by a dialog.
        store()->miscSettings.confirmOnCloseMode = 0;
        m_window->playerWindow()->stopShowPlayback();
        m_window->playerWindow()->setShowModified(false);
        m_window->close();
    }
    m_window.reset();
    // The library is closed after the window that uses it is gone and before the directory is
    // deleted, so the next makeWindow() opens a new one.
    LibraryManager::instance()->close();
    m_dir.reset();
    QCoreApplication::processEvents();
    // The close leaves work queued in the event loop. The zero timer ends exec() even if the
    // window had been closed before and nothing else would.
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
    // A password unlocked in one test must not stay unlocked for the next.
    PasswordDialog::resetUnlock();
}

// Returns a window on a new instance directory with a library of 120 known tracks and an empty
// show. Ownership stays with m_window, so the pointer is valid until cleanup().
MainWindow *TestMainWindowShowCommands::makeWindow()
{
    // The XXXXXX is replaced by random characters, giving each test its own directory below
    // m_root.
    m_dir = std::make_unique<QTemporaryDir>(m_root.filePath(QStringLiteral("instance-XXXXXX")));
    {
        // The inner scope makes QSettings write the file out before the MainWindow is constructed
        // on the same directory.
        QSettings ini(m_dir->filePath("ORVIX.ini"), QSettings::IniFormat);
        ini.setValue("settingsVersion", 9);
        ini.setValue("MiscSettings/confirmOnCloseMode", 0);
        ini.setValue("MiscSettings/checkForUpdates", false);
        ini.setValue("NetworkControlSettings/allowFrom", "Disabled");
        // Device names in the settings combine the backend and device name in this form, so they
        // have to match the devices added in initTestCase(): "ALSA" and "Mic" give "[ALSA] Mic".
        ini.setValue("AudioSettings/input1Name", "[ALSA] Mic");
        ini.setValue("AudioSettings/input2Name", "");
        ini.setValue("AudioSettings/monitorName", "[ALSA] Speakers");
        ini.setValue("PlayerSettings/showsFolder", m_dir->filePath("shows"));
    }
    SettingsManager *settings = store();
    // The store outlives the windows; each test starts from the defaults.
    settings->playerSettings = decltype(settings->playerSettings) {};
    // Emptied before the window is constructed, so that schedules, stations and servers of an
    // earlier test do not come back in it.
    settings->schedulerSettingsList.clear();
    settings->stationSettingsList.clear();
    settings->serverSettingsList.clear();
    CommandLineArgs args;
    args.instanceDirectory = args.instanceDirectoryRaw = m_dir->path();
    m_window = std::make_unique<MainWindow>(args);
    // The folder must exist before a show file is written into it or GET SHOWS lists it.
    QDir().mkpath(m_dir->filePath("shows"));
    settings->playerSettings.showsFolder = m_dir->filePath("shows");

    // A library of 120 stream entries: uid i has title "Track i" except the
    // first three, which sort differently by title than by uid.
    LibraryManager *library = LibraryManager::instance();
    // Returning early leaves the library empty; the check for 120 tracks in
    // showCrossfadeAndLibraryCommands() then fails before any command is sent.
    if (!library->ensureOpen())
        return m_window.get();
    const QStringList first = { "Beta", "alpha", "Gamma" };
    // The tests rely on a new library numbering its tracks from 1, so track i gets uid i. The
    // number is padded to three digits, giving "Track 004" up to "Track 120", so that sorting by
    // text agrees with sorting by number.
    for (int i = 1; i <= 120; ++i) {
        const QString title
            = i <= 3 ? first.at(i - 1) : QStringLiteral("Track %1").arg(i, 3, 10, QLatin1Char('0'));
        library->addUrlTrack(QStringLiteral("http://127.0.0.1:9/s%1").arg(i), title, {});
    }
    // The tracks were added after the window was built; this comes last so that the player takes
    // up the shows folder and the full library.
    m_window->playerWindow()->applyPlayerSettings();
    return m_window.get();
}

// Turns the router's callback into a return value by running the event loop for up to 5 seconds. A
// missing or repeated reply becomes a text in angle brackets, which equals no expected reply and
// so shows up readably in the failed comparison.
QString TestMainWindowShowCommands::enqueue(const QString &command, const QString &parameter)
{
    QObject requester;
    QStringList replies;
    m_window->commandRouter()->enqueue(
        command, parameter, &requester, [&replies](const QString &text) { replies << text; });
    if (!QTest::qWaitFor([&replies] { return !replies.isEmpty(); }, 5000))
        return QStringLiteral("<no reply>");
    // One more turn of the event loop gives a second, unwanted reply the chance to arrive and be
    // counted.
    QCoreApplication::processEvents();
    return replies.size() == 1 ? replies.first()
                               : QStringLiteral("<%1 replies>").arg(replies.size());
}

QStringList TestMainWindowShowCommands::infoLines(const MessageCapture &capture)
{
    QStringList lines;
    // Keeps only info messages that contain " command", the wording shared by the router's lines,
    // so unrelated log output of the window does not disturb the exact comparisons.
    for (const MessageCapture::Message &m : capture.messages())
        if (m.type == QtInfoMsg && m.text.contains(QLatin1String(" command")))
            lines << m.text;
    return lines;
}

// Generates a stereo 440 Hz tone with sox and returns its path, or an empty string if sox is
// missing or fails, which the caller checks. The file lies in the instance directory and
// disappears with it.
QString TestMainWindowShowCommands::tone(const QString &name, double seconds)
{
    const QString path = m_dir->filePath(name);
    const int rc = QProcess::execute("sox",
        { "-n", "-r", "48000", "-c", "2", path, "synth", QString::number(seconds), "sine", "440",
            "vol", "0.3" });
    return rc == 0 ? path : QString();
}

// Rows are built before the window of their test exists. Anything that needs one is therefore a
// function called later: setup before the command, check after the reply. Limits known only to the
// player are written as placeholders in the parameter.
void TestMainWindowShowCommands::showCrossfadeAndLibraryCommands_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("parameter");
    QTest::addColumn<Setup>("setup");
    // A reply that starts with "{" is checked by the row's check only.
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QStringList>("logged");
    QTest::addColumn<Check>("check");

    const Setup none = [](MainWindow *) {};
    const Check nothing = [](MainWindow *, const QString &) {};
    // Takes library rows counted from 0, not uids: rows 0, 1, 2 are uids 1, 2, 3. The 120 entries
    // thus repeat 1, 2, 3, which also shows that a show may hold a track more than once.
    const Setup showOf120 = [](MainWindow *w) {
        QList<int> rows;
        for (int i = 0; i < 120; ++i)
            rows << i % 3;
        w->playerWindow()->showList()->addLibraryRowsToShow(rows);
    };
    const Setup showOf3 = [](MainWindow *w) {
        w->playerWindow()->showList()->addLibraryRowsToShow({ 0, 1, 2 });
    };
    // The lambda is wrapped in Check explicitly because a value streamed into a row must have
    // exactly the type of its column.
    const auto crossfaderAt = [](int percent) {
        return Check([percent](MainWindow *w, const QString &) {
            QCOMPARE(w->playerWindow()->remoteBackend()->crossfaderPercent(), percent);
        });
    };
    const auto showIs = [](QList<int> uids) {
        return Check([uids](MainWindow *w, const QString &) {
            QCOMPARE(showUids(w->playerWindow()), uids);
        });
    };
    // Checks the offset reported in the reply as well as the uids, so a page taken from the wrong
    // place is caught by either.
    const auto page = [](int offset, QList<int> uids) {
        return Check([offset, uids](MainWindow *, const QString &reply) {
            const QJsonObject doc = parse(reply);
            QCOMPARE(doc.value("offset").toInt(), offset);
            QCOMPARE(trackUids(doc), uids);
        });
    };
    QList<int> first100;
    for (int i = 1; i <= 100; ++i)
        first100 << i;
    QList<int> show100;
    // The uids expected for the first 100 entries of showOf120: i = 0, 1, 2 give 1, 2, 3, and i =
    // 99 gives 1 again.
    for (int i = 0; i < 100; ++i)
        show100 << i % 3 + 1;

    // The info line is expected although the command fails: it tells of the attempt and not of its
    // success.
    QTest::newRow("start show, empty list")
        << "START SHOW"
        << "" << none << "ERROR: NO PLAYABLE TRACK IN SHOW LIST"
        << QStringList { "Starting show playback due to START SHOW command" }
        << Check([](MainWindow *w, const QString &) {
               QVERIFY(!w->playerWindow()->isShowPlaying());
           });
    // A scheduled show start waiting for its station to come on air.
    const Setup waitingScheduledShow = [](MainWindow *w) {
        // A start that wants all streamers on air has to wait while the station is still
        // connecting. This relies on the window having a station even though the stored list was
        // cleared, and the comparison at the end confirms that the start really is waiting.
        w->stations()->stations().first()->setStationState(StationState::Connecting);
        SettingsManager::SchedulerSettings s;
        s.name = QStringLiteral("Morning");
        s.schedulerAction = MainWindow::ActionStartShow;
        s.withStreaming = true;
        s.allStreamers = true;
        w->scheduler()->startScheduledShow(s, true);
        QCOMPARE(w->scheduler()->pendingShowState(), MainWindow::PendingShowWaiting);
    };
    // Even a START SHOW that fails for lack of tracks cancels the waiting start, so the show
    // cannot begin by itself later on.
    QTest::newRow("start show drops a waiting scheduled start")
        << "START SHOW"
        << "" << waitingScheduledShow
        << "ERROR: NO PLAYABLE TRACK IN SHOW LIST"
        << QStringList { "Starting show playback due to START SHOW command" }
        << Check([](MainWindow *w, const QString &) {
               QCOMPARE(w->scheduler()->pendingShowState(), MainWindow::PendingShowNone);
           });
    // STOP SHOW answers OK although nothing is playing. Here the dropped start is reported with a
    // warning, which the test function looks for by this row's name.
    QTest::newRow("stop show drops a waiting scheduled start")
        << "STOP SHOW"
        << "" << waitingScheduledShow
        << "OK" << QStringList { "Stopping show playback due to STOP SHOW command" }
        << Check([](MainWindow *w, const QString &) {
               QCOMPARE(w->scheduler()->pendingShowState(), MainWindow::PendingShowNone);
           });
    // Without a show the command is refused before anything is logged, unlike START SHOW on an
    // empty list.
    QTest::newRow("next track without a show")
        << "NEXT TRACK"
        << "" << none << "ERROR: NO SHOW PLAYING" << QStringList {} << nothing;
    QTest::newRow("pause after track without a show")
        << "TOGGLE PAUSE AFTER TRACK"
        << "" << none << "ERROR: NO SHOW PLAYING" << QStringList {}
        << Check([](MainWindow *w, const QString &) {
               QVERIFY(!w->playerWindow()->showPlayback()->isPauseAfterTrackArmed());
           });

    QTest::newRow("crossfader 100")
        << "SET CROSSFADER"
        << "100" << none << "OK"
        << QStringList { "Setting crossfader to 100% due to SET CROSSFADER command" }
        << crossfaderAt(100);
    // The crossfader starts at 60 so that reaching 0 is a real change; the blanks around the
    // number are ignored.
    QTest::newRow("crossfader 0 with blanks")
        << "SET CROSSFADER"
        << " 0 " << Setup([](MainWindow *w) { w->playerWindow()->remoteBackend()->setCrossfaderPercent(60); })
        << "OK" << QStringList { "Setting crossfader to 0% due to SET CROSSFADER command" }
        << crossfaderAt(0);
    // The refused values start from 30, which none of them could produce, so a value that was
    // clamped or rounded instead of refused would be seen.
    const Setup at30 = [](MainWindow *w) { w->playerWindow()->remoteBackend()->setCrossfaderPercent(30); };
    QTest::newRow("crossfader 101")
        << "SET CROSSFADER"
        << "101" << at30 << "ERROR: VALUE OUT OF RANGE" << QStringList {} << crossfaderAt(30);
    QTest::newRow("crossfader -1")
        << "SET CROSSFADER"
        << "-1" << at30 << "ERROR: VALUE OUT OF RANGE" << QStringList {} << crossfaderAt(30);
    // A fraction is a malformed parameter and not an out-of-range one, even though 50.5 lies
    // between 0 and 100.
    QTest::newRow("crossfader 50.5")
        << "SET CROSSFADER"
        << "50.5" << at30 << "ERROR: INVALID PARAMETER" << QStringList {} << crossfaderAt(30);

    // Mode names are accepted in either case and with blanks around them; the log prints them in
    // capitals.
    QTest::newRow("auto crossfade both")
        << "SET AUTO CROSSFADE"
        << " both " << none << "OK"
        << QStringList { "Setting auto crossfade to BOTH due to SET AUTO CROSSFADE command" }
        << Check([](MainWindow *w, const QString &) {
               QCOMPARE(
                   w->playerWindow()->autoCrossfadeModeIndex(), int(PlayerWindow::ShowAndManual));
           });
    QTest::newRow("auto crossfade, unknown mode")
        << "SET AUTO CROSSFADE"
        << "sometimes" << none << "ERROR: INVALID PARAMETER" << QStringList {}
        << Check([](MainWindow *w, const QString &) {
               QCOMPARE(
                   w->playerWindow()->autoCrossfadeModeIndex(), int(PlayerWindow::CrossfadeOff));
           });
    // Durations are kept to one decimal, with halves going up: 2.25 s is 22.5 tenths, which rounds
    // to 23 and so to 2.3 s.
    QTest::newRow("crossfade duration 2.25 sets 2.3")
        << "SET CROSSFADE DURATION"
        << "2.25" << none << "OK"
        << QStringList { "Setting auto crossfade duration to 2.3 s due to SET CROSSFADE DURATION "
                         "command" }
        << Check([](MainWindow *w, const QString &) {
               QCOMPARE(w->playerWindow()->crossfadeDuration(), 2.3);
           });
    // The range is checked before rounding. With a minimum of 0.5, for example, 0.46 would round
    // to 0.5 and be let in if the order were reversed. The row below does the same at the maximum,
    // 0.01 above it.
    QTest::newRow("crossfade duration just below the minimum")
        << "SET CROSSFADE DURATION"
        << "<min-0.04>" << none << "ERROR: VALUE OUT OF RANGE" << QStringList {}
        << Check([](MainWindow *w, const QString &) {
               QCOMPARE(w->playerWindow()->crossfadeDuration(),
                   SettingsManager::instance()->playerSettings.crossfadeDuration);
           });
    QTest::newRow("crossfade duration above the maximum")
        << "SET CROSSFADE DURATION"
        << "<max+0.01>" << none << "ERROR: VALUE OUT OF RANGE" << QStringList {} << nothing;
    // A conversion to double can accept "inf" as a number, so it needs a refusal of its own; the
    // reply treats it as malformed and not as too large.
    QTest::newRow("crossfade duration inf")
        << "SET CROSSFADE DURATION"
        << "inf" << none << "ERROR: INVALID PARAMETER" << QStringList {} << nothing;
    QTest::newRow("crossfade duration, text")
        << "SET CROSSFADE DURATION"
        << "two" << none << "ERROR: INVALID PARAMETER" << QStringList {} << nothing;
    QTest::newRow("show order shuffle")
        << "SET SHOW ORDER"
        << "shuffle " << none << "OK"
        << QStringList { "Setting the playback order of the show to SHUFFLE due to SET SHOW ORDER "
                         "command" }
        << Check([](MainWindow *w, const QString &) {
               QCOMPARE(w->playerWindow()->showOrderIndex(), int(PlayerWindow::Shuffle));
           });
    QTest::newRow("show order, unknown")
        << "SET SHOW ORDER"
        << "random" << none << "ERROR: INVALID PARAMETER" << QStringList {} << nothing;
    // The leading blank and the mixed case are accepted, and the keyword selects the action that
    // stops and disconnects.
    QTest::newRow("show end disconnect") << "SET SHOW END"
                                         << " Disconnect" << none << "OK"
                                         << QStringList { "Setting the end of show action to "
                                                          "DISCONNECT due to SET SHOW END command" }
                                         << Check([](MainWindow *w, const QString &) {
                                                QCOMPARE(w->playerWindow()->showEndActionIndex(),
                                                    int(PlayerWindow::StopAndDisconnect));
                                            });
    QTest::newRow("show end, unknown")
        << "SET SHOW END"
        << "pause" << none << "ERROR: INVALID PARAMETER" << QStringList {} << nothing;

    // A count above 100 is cut to 100 without an error, while "total" still gives the full length
    // of 120, so a remote knows that more pages follow.
    QTest::newRow("show list 0 500 gives 100 rows")
        << "GET SHOW LIST"
        << "0 500" << showOf120 << "{" << QStringList {}
        << Check([show100](MainWindow *, const QString &reply) {
               const QJsonObject doc = parse(reply);
               QCOMPARE(doc.value("total").toInt(), 120);
               QCOMPARE(trackUids(doc), show100);
           });
    QTest::newRow("show list, defaults")
        << "GET SHOW LIST"
        << "" << showOf3 << "{" << QStringList {} << page(0, { 1, 2, 3 });
    // Runs of blanks count as one separator. Offset 1 with count 1 is the second entry only, uid
    // 2.
    QTest::newRow("show list, offset and count")
        << "GET SHOW LIST"
        << "  1   1 " << showOf3 << "{" << QStringList {} << page(1, { 2 });
    QTest::newRow("show list, three numbers")
        << "GET SHOW LIST"
        << "0 10 20" << showOf3 << "ERROR: INVALID PARAMETER" << QStringList {} << nothing;
    QTest::newRow("show list, count 0")
        << "GET SHOW LIST"
        << "0 0" << showOf3 << "ERROR: INVALID PARAMETER" << QStringList {} << nothing;
    // A single number is the offset. A negative one is answered as INVALID PARAMETER here, whereas
    // a negative position in ADD TO SHOW gives VALUE OUT OF RANGE.
    QTest::newRow("show list, negative offset")
        << "GET SHOW LIST"
        << "-1" << showOf3 << "ERROR: INVALID PARAMETER" << QStringList {} << nothing;

    QTest::newRow("library, empty parameter")
        << "GET LIBRARY"
        << "" << none << "{" << QStringList {} << page(0, first100);
    // The keywords may be in lower case. The padded "Track" titles sort after alpha, Beta and
    // Gamma, so descending order starts with uid 120.
    QTest::newRow("library, lower-case sort by title descending")
        << "GET LIBRARY"
        << "by title desc 0 4" << none << "{" << QStringList {} << page(0, { 120, 119, 118, 117 });
    // What follows offset and count is the search text. All titles contain an "a" in some case, so
    // nothing is filtered out. A case-sensitive sort would put "alpha" last instead of first.
    QTest::newRow("library, sort by title ascending with a search")
        << "GET LIBRARY"
        << "BY TITLE 0 10 a" << none << "{" << QStringList {}
        << Check([](MainWindow *, const QString &reply) {
               // "alpha", "Beta", "Gamma" and every "Track": case ignored, stable.
               const QList<int> uids = trackUids(parse(reply));
               QCOMPARE(uids.mid(0, 4), QList<int>({ 2, 1, 3, 4 }));
           });
    QTest::newRow("library, key YEAR")
        << "GET LIBRARY"
        << "BY YEAR" << none << "ERROR: INVALID PARAMETER" << QStringList {} << nothing;
    QTest::newRow("library, count of 0")
        << "GET LIBRARY"
        << "5 0 Track" << none << "ERROR: INVALID PARAMETER" << QStringList {} << nothing;
    // From offset 10 there are 110 tracks left, so the 100 returned come from the page limit and
    // not from the end of the library. The first is uid 11.
    QTest::newRow("library, a page holds at most 100")
        << "GET LIBRARY"
        << "10 999999999" << none << "{" << QStringList {}
        << Check([](MainWindow *, const QString &reply) {
               const QJsonObject doc = parse(reply);
               QCOMPARE(doc.value("total").toInt(), 120);
               QCOMPARE(trackUids(doc).size(), 100);
               QCOMPARE(trackUids(doc).first(), 11);
           });
    // Text that starts with neither BY nor a number is refused; it is not taken as a search.
    QTest::newRow("library, not a clause")
        << "GET LIBRARY"
        << "SORT title" << none << "ERROR: INVALID PARAMETER" << QStringList {} << nothing;

    // Yields the uids 2 to 102, all different and all in the library, so the number of tracks is
    // the one thing wrong with the request.
    QStringList many;
    for (int i = 1; i <= 101; ++i)
        many << QString::number(i % 120 + 1);
    QTest::newRow("add tracks, 101 uids")
        << "ADD TRACKS TO SHOW" << many.join(',') << none << "ERROR: TOO MANY TRACKS"
        << QStringList {} << showIs({});
    // A blank separates the uid list from the position, so "1, 2" is the list "1," followed by
    // position 2, and the empty item after the comma makes it invalid.
    QTest::newRow("add tracks, blank after a comma")
        << "ADD TRACKS TO SHOW"
        << "1, 2" << none << "ERROR: INVALID PARAMETER" << QStringList {} << showIs({});
    // A single number of 1201 digits must come back as an error and not be shortened or wrapped
    // into some valid uid.
    QTest::newRow("add tracks, too long")
        << "ADD TRACKS TO SHOW" << QString(1201, QLatin1Char('1')) << none
        << "ERROR: INVALID PARAMETER" << QStringList {} << showIs({});
    // One bad uid refuses the whole request: uid 3 exists but is not added either.
    QTest::newRow("add tracks, uid 0")
        << "ADD TRACKS TO SHOW"
        << "3,0" << none << "ERROR: INVALID PARAMETER" << QStringList {} << showIs({});
    // Uid 999 is not in the library and is left out without failing the rest. The two 5s go in at
    // row 1, turning 1, 2, 3 into 1, 5, 5, 2, 3, and both the reply and the log count 2.
    QTest::newRow("add tracks, repeats kept, at a position")
        << "ADD TRACKS TO SHOW"
        << " 5,5,999 1 " << showOf3 << "{"
        << QStringList { "Added 2 track(s) to the show list due to ADD TRACKS TO SHOW command" }
        << Check([](MainWindow *w, const QString &reply) {
               const QJsonObject doc = parse(reply);
               QCOMPARE(doc.value("added").toInt(), 2);
               QCOMPARE(showUids(w->playerWindow()), QList<int>({ 1, 5, 5, 2, 3 }));
           });
    // The show has three rows, so position 9 is refused and not moved back to the end.
    QTest::newRow("add tracks, position past the end")
        << "ADD TRACKS TO SHOW"
        << "5 9" << showOf3 << "ERROR: VALUE OUT OF RANGE" << QStringList {} << showIs({ 1, 2, 3 });
    QTest::newRow("add to show at the end")
        << "ADD TO SHOW"
        << "7" << showOf3 << "OK"
        << QStringList { "Added track 7 to the show list due to ADD TO SHOW command" }
        << showIs({ 1, 2, 3, 7 });
    QTest::newRow("add to show, negative position")
        << "ADD TO SHOW"
        << "7 -1" << showOf3 << "ERROR: VALUE OUT OF RANGE" << QStringList {}
        << showIs({ 1, 2, 3 });
    // With a single track an unknown uid is an error, while ADD TRACKS TO SHOW skips it and
    // reports it in the reply.
    QTest::newRow("add to show, unknown track")
        << "ADD TO SHOW"
        << "999" << showOf3 << "ERROR: TRACK NOT FOUND" << QStringList {} << showIs({ 1, 2, 3 });
    QTest::newRow("add to show, three parts") << "ADD TO SHOW"
                                              << "7 1 1" << showOf3 << "ERROR: INVALID PARAMETER"
                                              << QStringList {} << showIs({ 1, 2, 3 });
    // Each item is a row and the uid expected there: row 1 of the show holds uid 2. The pair is
    // correct, but naming the same row twice is refused.
    QTest::newRow("remove a repeated row") << "REMOVE FROM SHOW"
                                           << "1:2,1:2" << showOf3 << "ERROR: INVALID PARAMETER"
                                           << QStringList {} << showIs({ 1, 2, 3 });
    // Row 0 does hold uid 1, but row 1 holds uid 2 and not 3. The remote's picture of the list is
    // out of date, so nothing is removed, not even the row that matches.
    QTest::newRow("remove, changed list") << "REMOVE FROM SHOW"
                                          << "0:1,1:3" << showOf3 << "ERROR: SHOW LIST CHANGED"
                                          << QStringList {} << showIs({ 1, 2, 3 });
    // Both rows are numbered as in the list before the removal: row 2 with uid 3 and row 0 with
    // uid 1 go, and uid 2 remains.
    QTest::newRow("remove two rows")
        << "REMOVE FROM SHOW"
        << " 2:3,0:1 " << showOf3 << "OK"
        << QStringList { "Removed 2 track(s) from the show list due to REMOVE FROM SHOW command" }
        << showIs({ 2 });
    QTest::newRow("remove, blank inside")
        << "REMOVE FROM SHOW"
        << "0: 1" << showOf3 << "ERROR: INVALID PARAMETER" << QStringList {} << showIs({ 1, 2, 3 });
    // Identifiers are expected in lower case. This one gets the same reply as an unknown
    // identifier, but without the refusal line that the lower-case row further down logs.
    QTest::newRow("load show, upper-case identifier")
        << "LOAD SHOW"
        << "0123456789ABCDEF" << none << "ERROR: SHOW NOT FOUND" << QStringList {} << nothing;
    QTest::newRow("load show, a third part")
        << "LOAD SHOW"
        << "0123456789abcdef DISCARD now" << none << "ERROR: INVALID PARAMETER" << QStringList {}
        << nothing;
    QTest::newRow("load show, second part not DISCARD")
        << "LOAD SHOW"
        << "0123456789abcdef keep" << none << "ERROR: INVALID PARAMETER" << QStringList {}
        << nothing;
    // The keyword is accepted in lower case, so the refusal comes from the search for the show and
    // is logged.
    QTest::newRow("load show, unknown identifier")
        << "LOAD SHOW"
        << "0123456789abcdef discard" << none << "ERROR: SHOW NOT FOUND"
        << QStringList { "LOAD SHOW command refused: SHOW NOT FOUND" } << nothing;
    QTest::newRow("shows") << "GET SHOWS"
                           << "" << none << "{" << QStringList {}
                           << Check([](MainWindow *, const QString &reply) {
                                  QVERIFY(parse(reply).value("shows").isArray());
                              });
    QTest::newRow("soundboard") << "GET SOUNDBOARD"
                                << "" << none << "{" << QStringList {}
                                << Check([](MainWindow *, const QString &reply) {
                                       QVERIFY(parse(reply).contains("banks"));
                                   });
}

// Runs one row: build the window, apply the setup, send the command, then compare reply, log and
// state in that order.
void TestMainWindowShowCommands::showCrossfadeAndLibraryCommands()
{
    QFETCH(QString, command);
    QFETCH(QString, parameter);
    QFETCH(Setup, setup);
    QFETCH(QString, reply);
    QFETCH(QStringList, logged);
    QFETCH(Check, check);
    MainWindow *window = makeWindow();
    QCOMPARE(window->playerWindow()->libraryTrackCount(), 120);
    setup(window);
    // A failing QCOMPARE inside the setup only leaves the setup's own lambda, so the test has to
    // stop itself here.
    if (QTest::currentTestFailed())
        return;
    PlayerWindow *player = window->playerWindow();
    // The limits come from the player at run time, so the rows stay valid when the allowed range
    // changes.
    parameter.replace("<min-0.04>", QString::number(player->crossfadeDurationMinimum() - 0.04));
    parameter.replace("<max+0.01>", QString::number(player->crossfadeDurationMaximum() + 0.01));
    // Starts after the setup, so that messages caused by preparing the row are not compared with
    // the expected lines.
    MessageCapture capture;
    const QString answer = enqueue(command, parameter);
    if (reply == QLatin1String("{")) {
        QVERIFY2(answer.startsWith(QLatin1Char('{')), qPrintable(answer));
        const QByteArray bytes = answer.toUtf8();
        // jq's compact, key-sorted output must equal the reply byte for byte, so the reply must
        // already be compact and sorted as sent.
        QCOMPARE(RemoteJsonCheck::jqCompactSorted(bytes), bytes);
        QCOMPARE(RemoteJsonCheck::pythonProblems(bytes, {}, false), QString());
    } else {
        QCOMPARE(answer, reply);
    }
    QCOMPARE(infoLines(capture), logged);
    // A schedule's waiting show is dropped without a warning by START SHOW.
    if (command == QLatin1String("START SHOW"))
        QCOMPARE(capture.countContaining("was not started"), 0);
    // "Morning" is the schedule name given in waitingScheduledShow. The warning must appear
    // exactly once.
    if (QTest::currentDataTag() == QLatin1String("stop show drops a waiting scheduled start"))
        QCOMPARE(capture.count(QtWarningMsg,
                     "Show scheduled by scheduler Morning was not started: the show was stopped "
                     "by the STOP SHOW command before it could start."),
            1);
    // Runs last, once the reply has arrived, so it sees the state the command left behind.
    check(window, answer);
}

void TestMainWindowShowCommands::showPlaysAdvancesPausesAndStopsByCommand()
{
    MainWindow *window = makeWindow();
    PlayerWindow *player = window->playerWindow();
    // Twenty seconds is much longer than the commands below should take, so the show moves on
    // because of NEXT TRACK and not because a tone has ended.
    const QString a = tone("a.wav", 20.0);
    const QString b = tone("b.wav", 20.0);
    QVERIFY(!a.isEmpty() && !b.isEmpty());
    LibraryManager *library = LibraryManager::instance();
    QString sql;
    // Real files are needed for playback, and the 120 library entries are only addresses. Uids 201
    // and 202 stay clear of theirs, and each row gets its own hash value.
    for (int i = 0; i < 2; ++i)
        sql += QStringLiteral("INSERT INTO tracks (uid, file_name, source_path, extension, "
                              "title, duration, source_hash, storage) VALUES (%1, 't', '%2', "
                              "'wav', 'Tone %1', 20, 'h%1', 'referenced');")
                   .arg(201 + i)
                   .arg(i == 0 ? a : b);
    // The rows are written by the sqlite3 program directly into the library's database; a missing
    // program or an SQL error fails the next two checks.
    QProcess sqlite;
    sqlite.start("sqlite3", { library->databaseFilePath(), sql });
    QVERIFY(sqlite.waitForFinished(10000));
    QCOMPARE(sqlite.exitCode(), 0);
    // The rows were added without the player knowing, so it has to take up the library again
    // before the uids can be added to the show.
    player->applyPlayerSettings();
    QCOMPARE(enqueue("ADD TRACKS TO SHOW", "201,202"),
        QStringLiteral(R"({"added":2,"count":2,"notFound":0})"));

    // Created after the tracks were added, so that their info line is not part of the list
    // compared at the end.
    MessageCapture capture;
    QCOMPARE(enqueue("START SHOW", ""), QStringLiteral("OK"));
    QVERIFY(player->isShowPlaying());
    QCOMPARE(enqueue("TOGGLE PAUSE AFTER TRACK", ""), QStringLiteral("OK"));
    QVERIFY(player->showPlayback()->isPauseAfterTrackArmed());
    QCOMPARE(enqueue("TOGGLE PAUSE AFTER TRACK", ""), QStringLiteral("OK"));
    QVERIFY(!player->showPlayback()->isPauseAfterTrackArmed());
    const int row = player->showPlayback()->currentShowRow();
    QCOMPARE(enqueue("NEXT TRACK", ""), QStringLiteral("OK"));
    // Either the current row has changed already or a crossfade to the next track is under way;
    // both mean that the command took effect.
    QTRY_VERIFY(player->showPlayback()->currentShowRow() != row || player->crossfade()->isCrossfading());
    // The identifier is derived from a path where no file exists, so it has the right form but
    // matches no show. The show keeps playing, as the STOP SHOW that follows needs.
    QCOMPARE(enqueue("LOAD SHOW", ShowFiles::showFileId(m_dir->filePath("shows/x.orvixshow"))),
        QStringLiteral("ERROR: SHOW NOT FOUND"));
    QCOMPARE(enqueue("STOP SHOW", ""), QStringLiteral("OK"));
    QVERIFY(!player->isShowPlaying());
    QCOMPARE(infoLines(capture),
        QStringList({ "Starting show playback due to START SHOW command",
            "Toggling pause-after-track due to TOGGLE PAUSE AFTER TRACK command",
            "Toggling pause-after-track due to TOGGLE PAUSE AFTER TRACK command",
            "Advancing show to next track due to NEXT TRACK command",
            "LOAD SHOW command refused: SHOW NOT FOUND",
            "Stopping show playback due to STOP SHOW command" }));
    QCOMPARE(capture.countContaining("was not started"), 0);
}

void TestMainWindowShowCommands::loadShowByItsIdentifier()
{
    MainWindow *window = makeWindow();
    PlayerWindow *player = window->playerWindow();
    // Library rows 3 and 4 are uids 4 and 5. They are written to the file first; uid 1 joins only
    // afterwards, so the file and the list in the window differ.
    player->showList()->addLibraryRowsToShow({ 3, 4 });
    const QString path = m_dir->filePath("shows/Morning Show.orvixshow");
    QVERIFY(player->showFiles()->writeShowFile(path));
    const QString id = ShowFiles::showFileId(path);
    player->showList()->addLibraryRowsToShow({ 0 });
    player->setShowModified(true);

    MessageCapture capture;
    QCOMPARE(enqueue("LOAD SHOW", id), QStringLiteral("ERROR: UNSAVED CHANGES"));
    // The refused command must leave the list as it was, including the unsaved track.
    QCOMPARE(showUids(player), QList<int>({ 4, 5, 1 }));
    // Two blanks and a lower-case keyword are accepted. Uid 1, which was never saved, is gone
    // afterwards.
    QCOMPARE(enqueue("LOAD SHOW", id + QStringLiteral("  discard")), QStringLiteral("OK"));
    QCOMPARE(showUids(player), QList<int>({ 4, 5 }));
    // Loading has cleared the modified mark, so the same show now loads without DISCARD, and its
    // log line does not mention dropped changes.
    QCOMPARE(enqueue("LOAD SHOW", QStringLiteral(" ") + id), QStringLiteral("OK"));
    QCOMPARE(infoLines(capture),
        QStringList({ "LOAD SHOW command refused: UNSAVED CHANGES",
            "Loaded the show \"Morning Show\" due to LOAD SHOW command (unsaved changes of the "
            "show list were dropped)",
            "Loaded the show \"Morning Show\" due to LOAD SHOW command" }));
    const QJsonObject shows = parse(enqueue("GET SHOWS", ""));
    QCOMPARE(shows.value("shows").toArray().first().toObject().value("id").toString(), id);
}

void TestMainWindowShowCommands::waveformRepliesReachTheRemote()
{
    MainWindow *window = makeWindow();
    // An empty deck handed an analysis: nothing else replaces its peaks meanwhile.
    DeckWidget *deck = window->playerWindow()->deckB();
    QList<float> mins;
    QList<float> maxs;
    // The values run past full scale on purpose, down to -99/80 = -1.2375 and up to 69/60 = 1.15.
    // The two lists repeat after 100 and 70 entries, so mixing up minimum and maximum would change
    // the bytes.
    for (int i = 0; i < 1000; ++i) {
        mins << -float(i % 100) / 80.0f;
        maxs << float(i % 70) / 60.0f;
    }
    // Hands the deck its peaks by method name, as a finished analysis of 3 seconds would. The call
    // returns false if the name or the argument types do not match.
    QVERIFY(QMetaObject::invokeMethod(deck->deck(), "waveformAnalysisComplete",
        Q_ARG(QList<float>, mins), Q_ARG(QList<float>, maxs), Q_ARG(double, 3.0)));
    // Read after the peaks were delivered, because the replies carry the current revision as their
    // "id".
    const int id = deck->waveformRevision();

    // The lower-case deck letter is accepted. Offset 100 and step 10 leave (1000 - 100) / 10 = 90
    // values.
    const QString detail = enqueue("GET DECK WAVEFORM", " b 100 10 ");
    const QJsonObject fine = parse(detail);
    QCOMPARE(fine.value("deck").toString(), QStringLiteral("B"));
    QCOMPARE(fine.value("count").toInt(), 90);
    QCOMPARE(fine.value("id").toInt(), id);
    // The bytes are those of the peak lists the deck was given.
    QCOMPARE(fine, waveformFineJson("B", id, deck->durationSeconds(), mins, maxs, 100, 10));
    QCOMPARE(RemoteJsonCheck::jqCompactSorted(detail.toUtf8()), detail.toUtf8());
    QCOMPARE(RemoteJsonCheck::pythonProblems(
                 detail.toUtf8(), { "count", "fine", "id", "offset", "step" }, true),
        QString());
    // Without offset and step the command returns the overview, with one column for each of the
    // 1000 peaks.
    const QString overview = enqueue("GET DECK WAVEFORM", "B");
    QCOMPARE(parse(overview).value("columns").toInt(), 1000);
    QCOMPARE(RemoteJsonCheck::pythonProblems(
                 overview.toUtf8(), { "columns", "count", "id", "offset" }, true),
        QString());
    // Deck A has no waveform. That is an answer with count 0 and not an error, and the step may be
    // left out.
    QCOMPARE(parse(enqueue("GET DECK WAVEFORM", "a 7")).value("count").toInt(), 0);

    // A missing or unknown deck has its own error, while the numbers share one. 1000001 is one
    // above the largest step allowed.
    const QStringList refused[] = {
        { "C", "ERROR: INVALID DECK" },
        { "   ", "ERROR: INVALID DECK" },
        { "A -1", "ERROR: INVALID PARAMETER" },
        { "A x", "ERROR: INVALID PARAMETER" },
        { "A 0 0", "ERROR: INVALID PARAMETER" },
        { "A 0 1000001", "ERROR: INVALID PARAMETER" },
        { "A 0 1 2", "ERROR: INVALID PARAMETER" },
    };
    for (const QStringList &row : refused)
        QCOMPARE(enqueue("GET DECK WAVEFORM", row.at(0)), row.at(1));
    // The largest step is accepted and squeezes all 1000 peaks into a single value; the count is
    // rounded up, not down to 0.
    QCOMPARE(parse(enqueue("GET DECK WAVEFORM", "B 0 1000000")).value("count").toInt(), 1);
}

// Sends 3000 generated parameters to the commands that take one and checks that each gets exactly
// one reply of a known form, whatever the text.
void TestMainWindowShowCommands::randomParametersGetOneReplyEach()
{
    MainWindow *window = makeWindow();
    const QStringList words = { "SET CROSSFADER", "SET AUTO CROSSFADE", "SET CROSSFADE DURATION",
        "SET SHOW ORDER", "SET SHOW END", "GET SHOW LIST", "GET LIBRARY", "GET DECK WAVEFORM",
        "ADD TO SHOW", "ADD TRACKS TO SHOW", "REMOVE FROM SHOW", "LOAD SHOW" };
    // Besides the characters of valid parameters it holds a tab, a line feed, an accented letter
    // that takes two bytes in UTF-8, and an Arabic-Indic digit, which Unicode counts as a digit
    // although it is not one of 0 to 9.
    const QString alphabet = QStringLiteral("0123456789 ,:-+.abBYDESCxAf\t\n\u00e9\u0663");
    // A fixed seed gives the same sequence in every run, so a failing parameter can be reproduced.
    quint32 seed = 2812;
    const auto next = [&seed](quint32 range) {
        seed = seed * 1664525u + 1013904223u;
        // The low bits of such a generator repeat after short periods, so they are shifted out
        // before the remainder is taken. The range must not be 0.
        return (seed >> 8) % range;
    };
    QObject requester;
    for (int i = 0; i < 3000; ++i) {
        const QString word = words.at(int(next(quint32(words.size()))));
        QString parameter;
        // One parameter in fifty may reach 2399 characters and so go past the length limits; the
        // others stay below 40. A length of 0 can occur too.
        const int length = int(next(i % 50 == 0 ? 2400u : 40u));
        for (int c = 0; c < length; ++c)
            parameter += alphabet.at(int(next(quint32(alphabet.size()))));
        int replies = 0;
        QString reply;
        // Runs the command without the queue, so the reply must have arrived when the call
        // returns. A late one would be missed by the count below.
        QVERIFY(window->commandRouter()->tryRunNow(
            word, parameter, &requester, [&](const QString &text) {
                ++replies;
                reply = text;
            }));
        QVERIFY2(replies == 1, qPrintable(word + ':' + parameter));
        QVERIFY2(reply == QLatin1String("OK") || reply.startsWith(QLatin1String("ERROR: "))
                || reply.startsWith(QLatin1Char('{')),
            qPrintable(word + ':' + parameter + " -> " + reply));
    }
    // However many of the random additions were accepted, the show list must stay within 2000
    // entries.
    QVERIFY(window->playerWindow()->showEntries().size() <= 2000);
}

ORVIX_TEST_MAIN_APP(TestMainWindowShowCommands, QApplication)
#include "tst_MainWindowShowCommands.moc"
