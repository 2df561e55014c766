/*
 * Tests a title source that lists windows in a background job, from the bare choice of a title up
 * to a live X window. The data-driven test calls the static poll() directly, with no timer or
 * thread. The others run a source with a lister function of their own and watch songChangedSignal
 * together with a count of lister calls. Since the lister runs in pool threads, what it shares
 * with the test is held in atomics, semaphores or shared pointers. Tests that finish with a
 * running source stop it and wait until no poll is in flight.
 */
#include "FakeWindowTitleEnumerator.h"
#include "MessageCapture.h"
#include "TestGuard.h"
#include "XvfbServer.h"

#include "platform/WindowTitleEnumerator.h"
#include "streaming/SongFromWindowTitle.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QSemaphore>
#include <QSignalSpy>

#include <atomic>
#include <memory>

// The window-title song source: the choice and cleaning of the title on a
// fake window list, the poll job's generations with a lister the test holds
// back, and a real xterm on an X server of the test's own (Xvfb) whose title
// xdotool changes.
class TestSongFromWindowTitle : public QObject
{
    Q_OBJECT

private slots:
    void pollPicksAndCleansTheTitle_data();
    void pollPicksAndCleansTheTitle();
    void titleIsAnnouncedOnceAndAgainAfterStart();
    void stopDropsTheResultOfARunningPoll();
    void destroyedWhileAPollRuns();
    void missingApplicationIsRefused();
    void titleOfARealWindow();
};

namespace {

constexpr int kInterval = 20;

// Leaves the handle unset: the tests on a fake list choose by process name and read the title. The
// handle matters for the real window alone.
WindowEntry window(const QString &title, const QString &processName)
{
    WindowEntry entry;
    entry.title = title;
    entry.processName = processName;
    return entry;
}

// A lister that blocks each call until the test lets it go.
struct HeldLister
{
    // Gains one permit per call that has begun, so the test can learn that a job is now inside the
    // lister.
    QSemaphore entered;
    // Starts without permits, hence a call stays blocked until the test adds one.
    QSemaphore release;
    std::atomic<int> calls { 0 };
    // Read by the job without a lock, so the tests fill it before they start the source.
    QList<WindowEntry> windows;
};

SongFromWindowTitle::WindowLister heldLister(const std::shared_ptr<HeldLister> &held)
{
    // Captures the shared pointer by value. The semaphores thus live as long as the job that waits
    // on them, even when the source is gone.
    return [held] {
        // Counted before entered is released, so a test that has acquired entered already sees
        // this call in calls.
        held->calls.fetch_add(1);
        held->entered.release();
        held->release.acquire();
        return held->windows;
    };
}

} // namespace

void TestSongFromWindowTitle::pollPicksAndCleansTheTitle_data()
{
    QTest::addColumn<QList<WindowEntry>>("windows");
    QTest::addColumn<QString>("appName");
    QTest::addColumn<QString>("removeText");
    QTest::addColumn<QString>("title");

    // Two windows belong to the same program, which makes the order of the list decide between
    // them.
    const QList<WindowEntry> players { window(QStringLiteral("Editor"), QStringLiteral("editor")),
        window(QStringLiteral("Artist - Title [player]"), QStringLiteral("player")),
        window(QStringLiteral("Second - Window [player]"), QStringLiteral("player")) };
    QTest::newRow("first matching window, remove text cut and trimmed") << players << "player"
                                                                        << "[player]"
                                                                        << "Artist - Title";
    // "Player" does not equal "player", so no window is chosen and the title comes back empty.
    QTest::newRow("name compared case-sensitively") << players << "Player"
                                                    << "[player]"
                                                    << "";
    // Trimming belongs to the cutting of the remove text. With nothing to remove, the blanks at
    // both ends stay.
    QTest::newRow("no remove text: unchanged, blanks kept") << QList<WindowEntry> { window(
        QStringLiteral("  Artist - Title  "), QStringLiteral("player")) }
                                                            << "player"
                                                            << ""
                                                            << "  Artist - Title  ";
    // Cutting "ad" three times gives " Artist  - Title ". The outer blanks are then trimmed, while
    // the two in the middle remain.
    QTest::newRow("every occurrence cut") << QList<WindowEntry> { window(
        QStringLiteral("ad Artist ad - Title ad"), QStringLiteral("p")) }
                                          << "p"
                                          << "ad"
                                          << "Artist  - Title";
    QTest::newRow("title of the remove text only")
        << QList<WindowEntry> { window(QStringLiteral(" [player] "), QStringLiteral("player")) }
        << "player"
        << "[player]"
        << "";
    // The path yields the process name "my", so asking for "my.player" finds nothing.
    QTest::newRow("base name up to the first dot")
        << QList<WindowEntry> { window(QStringLiteral("Mine"),
               WindowTitleEnumerator::processNameFromPath(QStringLiteral("/opt/my.player.exe"))) }
        << "my.player"
        << ""
        << "";
    QTest::newRow("unknown program never matches")
        << QList<WindowEntry> { window(QStringLiteral("Orphan"), QString()) } << "player"
        << ""
        << "";
    QTest::newRow("no windows") << QList<WindowEntry> {} << "player"
                                << "x"
                                << "";
}

void TestSongFromWindowTitle::pollPicksAndCleansTheTitle()
{
    QFETCH(QList<WindowEntry>, windows);
    QFETCH(QString, appName);
    QFETCH(QString, removeText);
    QFETCH(QString, title);
    FakeWindowTitleEnumerator fake;
    fake.setWindows(windows);
    // The number 42 is arbitrary. poll() has to hand it back unchanged, because the source tells
    // by it whether a result belongs to an earlier start.
    const SongFromWindowTitle::PollResult result = SongFromWindowTitle::poll(
        [&fake] { return fake.enumerateWindows(); }, 42, appName, removeText);
    QCOMPARE(result.generation, quint64(42));
    QCOMPARE(result.songTitle, title);
}

void TestSongFromWindowTitle::titleIsAnnouncedOnceAndAgainAfterStart()
{
    auto fake = std::make_shared<FakeWindowTitleEnumerator>();
    fake->setWindows(
        { window(QStringLiteral("Artist - Title [player]"), QStringLiteral("player")) });
    std::atomic<int> polls { 0 };
    SongFromWindowTitle source;
    source.setWindowLister([fake, &polls] {
        polls.fetch_add(1);
        return fake->enumerateWindows();
    });
    source.setPollInterval(kInterval);
    QCOMPARE(source.setAppName(QStringLiteral("player")), SongFromWindowTitle::NoError);
    source.setRemoveText(QStringLiteral("[player]"));
    QSignalSpy songs(&source, &SongFromWindowTitle::songChangedSignal);
    QCOMPARE(source.start(), SongFromWindowTitle::NoError);
    // The first poll comes one interval after the start.
    QCOMPARE(polls.load(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(songs.size(), 1, 5000);
    QCOMPARE(songs.first().first().toString(), QStringLiteral("Artist - Title"));
    // A call is counted before its result is in. As jobs do not overlap, three more calls mean
    // that at least two more results were handled without a second signal.
    const int seen = polls.load();
    QTRY_VERIFY_WITH_TIMEOUT(polls.load() >= seen + 3, 5000);
    QCOMPARE(songs.size(), 1);

    // No window of the program: the title stays.
    fake->setWindows({ window(QStringLiteral("Other"), QStringLiteral("other")) });
    const int gone = polls.load();
    QTRY_VERIFY_WITH_TIMEOUT(polls.load() >= gone + 3, 5000);
    QCOMPARE(songs.size(), 1);
    // An empty poll result neither raises a signal nor clears the current title.
    QCOMPARE(source.currentSong(), QStringLiteral("Artist - Title"));

    // The title now back in the list equals the one the source has kept, so the second signal must
    // come from the restart.
    fake->setWindows(
        { window(QStringLiteral("Artist - Title [player]"), QStringLiteral("player")) });
    QCOMPARE(source.stop(), SongFromWindowTitle::NoError);
    QTRY_VERIFY_WITH_TIMEOUT(!source.isPollInFlight(), 5000);
    QCOMPARE(source.start(), SongFromWindowTitle::NoError);
    QTRY_COMPARE_WITH_TIMEOUT(songs.size(), 2, 5000);
    QCOMPARE(songs.last().first().toString(), QStringLiteral("Artist - Title"));
    source.stop();
    // The lister refers to the local counter, so the last job has to be over before this function
    // returns.
    QTRY_VERIFY_WITH_TIMEOUT(!source.isPollInFlight(), 5000);
}

void TestSongFromWindowTitle::stopDropsTheResultOfARunningPoll()
{
    auto held = std::make_shared<HeldLister>();
    // A failed check must not leave a job blocked, or the process never ends.
    auto releaseAll = qScopeGuard([held] { held->release.release(1000); });
    held->windows = { window(QStringLiteral("Artist - Title"), QStringLiteral("player")) };
    SongFromWindowTitle source;
    source.setWindowLister(heldLister(held));
    source.setPollInterval(kInterval);
    QCOMPARE(source.setAppName(QStringLiteral("player")), SongFromWindowTitle::NoError);
    QSignalSpy songs(&source, &SongFromWindowTitle::songChangedSignal);
    QCOMPARE(source.start(), SongFromWindowTitle::NoError);
    // The semaphore is watched from the event loop instead of being acquired straight away: the
    // source's timer ticks in this thread, and a blocking acquire would keep the first poll from
    // starting. Once a permit shows, the acquire below returns at once.
    QTRY_VERIFY_WITH_TIMEOUT(held->entered.available() > 0, 5000);
    held->entered.acquire();

    // The first job is still held in the lister here. Its result will carry the generation of the
    // first start, which this pair of calls makes out of date.
    QCOMPARE(source.stop(), SongFromWindowTitle::NoError);
    QCOMPARE(source.start(), SongFromWindowTitle::NoError);
    // Ticks of the new start are skipped while the old job runs.
    QTest::qWait(kInterval * 5);
    // Five intervals have passed, about 100 ms, without a second call.
    QCOMPARE(held->calls.load(), 1);
    QVERIFY(source.isPollInFlight());

    held->release.release();
    // Either sign will do. After the release a tick may start the next job within 20 ms, before
    // this check sees the moment with no poll in flight.
    QTRY_VERIFY_WITH_TIMEOUT(!source.isPollInFlight() || held->calls.load() > 1, 5000);
    QCOMPARE(songs.size(), 0);
    // Polling goes on and the next job's title counts.
    QTRY_VERIFY_WITH_TIMEOUT(held->entered.available() > 0, 5000);
    held->entered.acquire();
    // The second job is now blocked in the lister, so a signal seen here could only stem from the
    // first, outdated result.
    QCOMPARE(songs.size(), 0);
    // Far more permits than the remaining polls need, so later jobs pass without the test's help.
    held->release.release(1000);
    QTRY_COMPARE_WITH_TIMEOUT(songs.size(), 1, 5000);
    QCOMPARE(songs.first().first().toString(), QStringLiteral("Artist - Title"));
    source.stop();
    QTRY_VERIFY_WITH_TIMEOUT(!source.isPollInFlight(), 5000);
}

void TestSongFromWindowTitle::destroyedWhileAPollRuns()
{
    auto held = std::make_shared<HeldLister>();
    // A failed check must not leave a job blocked, or the process never ends.
    auto releaseAll = qScopeGuard([held] { held->release.release(1000); });
    held->windows = { window(QStringLiteral("Artist - Title"), QStringLiteral("player")) };
    {
        // The block ends with the job still waiting for its permit, which is given only
        // afterwards. A destructor that waited for the job would hang here.
        SongFromWindowTitle source;
        source.setWindowLister(heldLister(held));
        source.setPollInterval(kInterval);
        source.setAppName(QStringLiteral("player"));
        QCOMPARE(source.start(), SongFromWindowTitle::NoError);
        QTRY_VERIFY_WITH_TIMEOUT(held->entered.available() > 0, 5000);
        held->entered.acquire();
    }
    // The job needs nothing of the source it outlives.
    held->release.release();
    // The jobs run in the global pool, so an idle pool means that the held job has returned.
    QTRY_COMPARE_WITH_TIMEOUT(QThreadPool::globalInstance()->activeThreadCount(), 0, 5000);
    // Gives a late result the chance to be delivered, which must do no harm now that its source is
    // gone.
    QCoreApplication::processEvents();
    QCOMPARE(held->calls.load(), 1);
}

void TestSongFromWindowTitle::missingApplicationIsRefused()
{
    SongFromWindowTitle source;
    MessageCapture capture;
    QCOMPARE(source.start(), SongFromWindowTitle::NoApplication);
    QCOMPARE(source.getLastErrorMessage(),
        QStringLiteral("SongFromWindowTitle::start: No application specified"));
    // The refusal is also logged as a warning, with the same text as the stored error message.
    QCOMPARE(capture.count(QtWarningMsg, source.getLastErrorMessage()), 1);
    QCOMPARE(source.setAppName(QString()), SongFromWindowTitle::NoApplication);
    QCOMPARE(source.getLastErrorMessage(),
        QStringLiteral("SongFromWindowTitle::setAppName: No application specified"));
    // A tick without a name only logs.
    source.checkCurrentSong();
    QCOMPARE(capture.count(QtDebugMsg, QStringLiteral("No application specified")), 1);
    QVERIFY(!source.isPollInFlight());
}

void TestSongFromWindowTitle::titleOfARealWindow()
{
    // A missing tool fails the test instead of skipping it, so an incomplete set-up cannot pass
    // unnoticed.
    for (const char *tool : { "Xvfb", "xterm", "xdotool" })
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            QFAIL(qPrintable(QStringLiteral("%1 is missing (tools/install-deps installs it)")
                                 .arg(QString::fromLatin1(tool))));
    XvfbServer server;
    QVERIFY(server.start());
    const QString display = QString::fromLatin1(server.display());

    // Merged channels put xterm's error output into the failure message further down.
    QProcess xterm;
    xterm.setProcessChannelMode(QProcess::MergedChannels);
    // Running sleep in place of a shell keeps a prompt from setting a title of its own. It also
    // limits the window's life to 60 seconds, within which the rest of the test must finish.
    xterm.start(QStringLiteral("xterm"),
        { QStringLiteral("-display"), display, QStringLiteral("-T"),
            QStringLiteral("Artist - Title [player]"), QStringLiteral("-e"),
            QStringLiteral("sleep"), QStringLiteral("60") });
    QVERIFY(xterm.waitForStarted(5000));
    // Declared after the server and the process, so it runs before either is destroyed and xterm
    // ends while its display still exists.
    auto stopXterm = qScopeGuard([&xterm] {
        xterm.kill();
        xterm.waitForFinished(3000);
    });
    quintptr handle = 0;
    QDeadlineTimer shown(20000);
    // A started process has not necessarily opened its window yet. The list is read again every 50
    // ms for up to 20 seconds, with 0 meaning not found.
    while (handle == 0 && !shown.hasExpired()) {
        for (const WindowEntry &entry : WindowTitleEnumerator::enumerateDisplay(server.display()))
            if (entry.title == QStringLiteral("Artist - Title [player]"))
                handle = entry.handle;
        if (handle == 0)
            QTest::qWait(50);
    }
    QVERIFY2(handle != 0,
        qPrintable(QStringLiteral("the xterm window shows up: ")
            + QString::fromLocal8Bit(xterm.readAll())
            + QString::number(WindowTitleEnumerator::enumerateDisplay(server.display()).size())));

    // The enumerator of every poll is a fresh one on the display in DISPLAY,
    // set here before any poll job runs.
    qputenv("DISPLAY", server.display());
    // Shared with the lister by value, so a job that outlasts a failed check still has a valid
    // counter.
    auto polls = std::make_shared<std::atomic<int>>(0);
    const int interval = 150;
    SongFromWindowTitle source;
    source.setWindowLister([polls] {
        polls->fetch_add(1);
        WindowTitleEnumerator enumerator;
        return enumerator.enumerateWindows();
    });
    source.setPollInterval(interval);
    QCOMPARE(source.setAppName(QStringLiteral("xterm")), SongFromWindowTitle::NoError);
    source.setRemoveText(QStringLiteral("[player]"));
    QSignalSpy songs(&source, &SongFromWindowTitle::songChangedSignal);
    QCOMPARE(source.start(), SongFromWindowTitle::NoError);
    QTRY_COMPARE_WITH_TIMEOUT(songs.size(), 1, 10000);
    QCOMPARE(songs.first().first().toString(), QStringLiteral("Artist - Title"));
    // The first poll should already find the title. A second is allowed for, as the wait above
    // looks only at intervals and another tick may fall in between.
    QVERIFY2(polls->load() <= 2, qPrintable(QString::number(polls->load())));

    QProcess xdotool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display);
    xdotool.setProcessEnvironment(environment);
    // Renames the same window through its handle. The process name stays "xterm", so the source
    // goes on matching it, and the "[player]" suffix has to be cut from the new title as well.
    xdotool.start(QStringLiteral("xdotool"),
        { QStringLiteral("set_window"), QStringLiteral("--name"),
            QStringLiteral("Next Artist - Next Title [player]"), QString::number(handle) });
    QVERIFY(xdotool.waitForFinished(10000));
    // waitForFinished() also succeeds when the tool reports an error, so the exit code is checked
    // on its own.
    QCOMPARE(xdotool.exitCode(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(songs.size(), 2, 10000);
    QCOMPARE(songs.last().first().toString(), QStringLiteral("Next Artist - Next Title"));
    const int seen = polls->load();
    QTRY_VERIFY_WITH_TIMEOUT(polls->load() >= seen + 3, 10000);
    QCOMPARE(songs.size(), 2);
    source.stop();
    // A running job may still be talking to the X server, which goes away when this function
    // returns.
    QTRY_VERIFY_WITH_TIMEOUT(!source.isPollInFlight(), 5000);
}

ORVIX_TEST_MAIN_APP(TestSongFromWindowTitle, QCoreApplication)
#include "tst_SongFromWindowTitle.moc"
