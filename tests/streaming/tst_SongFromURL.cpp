/*
 * Checks a polling title source from two sides at once: a signal spy records which titles it
 * announces, while the HTTP server's own log shows which requests it sent. Most tests put a body
 * on the server, point a SongFromURL at it, start it and wait in the event loop until titles or
 * requests reach a count. One server, started before the first test, serves the whole class, and
 * its log is emptied ahead of each test so that counts start at zero. The memory test uses a peer
 * of its own whose reply has no end.
 */
#include "EndlessHttpPeer.h"
#include "MessageCapture.h"
#include "ProcessFootprint.h"
#include "RecordingHttpServer.h"
#include "TestGuard.h"

#include "streaming/SongFromURL.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTimer>

// The URL song source against a python HTTP server: bodies that change, a
// server slower than the poll interval, redirects, 404 and bodies that are
// not UTF-8. Polls run every 50 ms here.
class TestSongFromURL : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    // Qt Test pairs this slot with bodyBecomesTitle by its _data suffix and runs that test once
    // per row.
    void bodyBecomesTitle_data();
    void bodyBecomesTitle();
    void changedBodyIsAnnouncedOnceAndAgainAfterStart();
    void slowServerGetsOneRequestAtATime();
    void notFoundKeepsTheTitle();
    void redirectedAddressYieldsTitles();
    void answerForAnEarlierAddressIsDropped();
    void missingUrlIsRefused();
    void endlessReplyPolledOftenHoldsLittleMemory();

private:
    RecordingHttpServer m_http;
};

namespace {
constexpr int kInterval = 50;

// Matches the whole request target, leading slash included. "/target.txt" and
// "/redirect/target.txt" are therefore counted apart, which lets a test tell a redirected request
// from a direct one.
int requestsFor(const RecordingHttpServer &http, const QByteArray &target)
{
    int n = 0;
    for (const RecordingHttpServer::Request &r : http.requests())
        n += r.target == target ? 1 : 0;
    return n;
}
} // namespace

void TestSongFromURL::initTestCase()
{
    // A failure here makes Qt Test skip the tests of the class, as none of them could get a usable
    // address.
    QVERIFY(m_http.start());
}

void TestSongFromURL::init()
{
    m_http.clearRequests();
}

void TestSongFromURL::bodyBecomesTitle_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("title");

    // An empty title column means that no signal is expected, not a signal with an empty string.
    QTest::newRow("trimmed") << QByteArray("  Artist - Title\n") << "Artist - Title";
    QTest::newRow("line break inside becomes a space")
        << QByteArray("Artist\nTitle\r\n") << "Artist Title";
    // The literal form keeps the NUL byte in the middle; building from a plain char pointer would
    // end the body at "Art". Escape, NUL, U+202E (E2 80 AE) and DEL vanish, the printable "[0m"
    // stays, and the tab turns into the blank before the dash.
    QTest::newRow("control and direction characters dropped")
        << QByteArrayLiteral("\x1b[0mArt\x00ist\t-\xE2\x80\xAE Title\x7f") << "[0mArtist - Title";
    QTest::newRow("nothing but control characters") << QByteArray("\x01\x02\x1b") << QString();
    QTest::newRow("UTF-8") << QByteArray("Caf\xC3\xA9 - Song") << QString::fromUtf8("Café - Song");
    // E9 opens a three-byte sequence in UTF-8, but a blank follows. That one byte is replaced and
    // the blank survives.
    QTest::newRow("Latin-1 byte becomes U+FFFD")
        << QByteArray("Caf\xE9 - Song") << QString::fromUtf8("Caf\xEF\xBF\xBD - Song");
    QTest::newRow("empty") << QByteArray() << QString();
    QTest::newRow("blanks") << QByteArray(" \t \r\n") << QString();
}

void TestSongFromURL::bodyBecomesTitle()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, title);
    QVERIFY(m_http.writeFile(QStringLiteral("song.txt"), body));
    SongFromURL source;
    QCOMPARE(source.setURL(m_http.url(QStringLiteral("song.txt"))), SongFromURL::NoError);
    source.setUpdateInterval(kInterval);
    QSignalSpy songs(&source, &SongFromURL::songChangedSignal);
    QCOMPARE(source.start(), SongFromURL::NoError);
    // One request runs at a time, so the third goes out after two answers have been handled. A
    // title wrongly announced twice would show by then.
    QTRY_VERIFY_WITH_TIMEOUT(requestsFor(m_http, "/song.txt") >= 3, 5000);
    source.stop();
    // A request may still be running after stop(). Its answer has to be in before the signals are
    // counted.
    QTRY_VERIFY_WITH_TIMEOUT(!source.isRequestInFlight(), 5000);
    if (title.isEmpty()) {
        QCOMPARE(songs.size(), 0);
    } else {
        QCOMPARE(songs.size(), 1);
        QCOMPARE(songs.first().first().toString(), title);
    }
}

void TestSongFromURL::changedBodyIsAnnouncedOnceAndAgainAfterStart()
{
    QVERIFY(m_http.writeFile(QStringLiteral("now.txt"), "First - Song"));
    SongFromURL source;
    QCOMPARE(source.setURL(m_http.url(QStringLiteral("now.txt"))), SongFromURL::NoError);
    source.setUpdateInterval(kInterval);
    QSignalSpy songs(&source, &SongFromURL::songChangedSignal);
    QCOMPARE(source.start(), SongFromURL::NoError);
    // The first poll runs at start.
    QCOMPARE(requestsFor(m_http, "/now.txt") + int(source.isRequestInFlight()), 1);
    QTRY_COMPARE_WITH_TIMEOUT(songs.size(), 1, 5000);
    QVERIFY(m_http.writeFile(QStringLiteral("now.txt"), "Second - Song\n"));
    QTRY_COMPARE_WITH_TIMEOUT(songs.size(), 2, 5000);
    // From this snapshot on the body stays the same, so three further polls must leave the signal
    // count at 2.
    const int seen = requestsFor(m_http, "/now.txt");
    QTRY_VERIFY_WITH_TIMEOUT(requestsFor(m_http, "/now.txt") >= seen + 3, 5000);
    QCOMPARE(songs.size(), 2);
    QCOMPARE(songs.at(1).first().toString(), QStringLiteral("Second - Song"));

    // A new start forgets the title, so it is announced again.
    source.stop();
    // With no request left over, the next title can only come from a request made by the new
    // start.
    QTRY_VERIFY_WITH_TIMEOUT(!source.isRequestInFlight(), 5000);
    QCOMPARE(source.start(), SongFromURL::NoError);
    // The file still holds the second song. The third signal is thus due to the restart and not to
    // a changed body.
    QTRY_COMPARE_WITH_TIMEOUT(songs.size(), 3, 5000);
    QCOMPARE(songs.at(2).first().toString(), QStringLiteral("Second - Song"));
}

void TestSongFromURL::slowServerGetsOneRequestAtATime()
{
    QVERIFY(m_http.writeFile(QStringLiteral("slow.txt"), "Slow - Song"));
    SongFromURL source;
    // Has to exist before setUpdateInterval(), which logs its warning during the call.
    MessageCapture capture;
    source.setUpdateInterval(kInterval);
    QCOMPARE(capture.count(QtDebugMsg,
                 QStringLiteral("Warning: Update interval less than 1 second may cause excessive "
                                "network traffic")),
        1);
    QCOMPARE(source.setURL(m_http.url(QStringLiteral("delay/600/slow.txt"))), SongFromURL::NoError);
    QSignalSpy songs(&source, &SongFromURL::songChangedSignal);
    QCOMPARE(source.start(), SongFromURL::NoError);
    // Five skipped ticks take about 250 ms at this interval, and the first answer must still be
    // outstanding after them, as the next checks require.
    QTRY_VERIFY_WITH_TIMEOUT(
        capture.count(QtDebugMsg, QStringLiteral("Warning: Request already in progress")) >= 5,
        5000);
    QVERIFY(source.isRequestInFlight());
    QCOMPARE(songs.size(), 0);
    // Counts the entire log, whatever the target, so a skipped tick that still sent something
    // would be noticed.
    QCOMPARE(m_http.requests().size(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(songs.size(), 1, 5000);
    QCOMPARE(songs.first().first().toString(), QStringLiteral("Slow - Song"));
    // Polling goes on after the answer, still one at a time.
    QTRY_VERIFY_WITH_TIMEOUT(m_http.requests().size() >= 2, 5000);
    source.stop();
    // Allows one request beyond the two awaited. A source sending at each 50 ms tick would have
    // gone well past three while waiting for the first answer.
    QVERIFY(m_http.requests().size() <= 3);
}

void TestSongFromURL::notFoundKeepsTheTitle()
{
    QVERIFY(m_http.writeFile(QStringLiteral("kept.txt"), "Kept - Song"));
    SongFromURL source;
    source.setUpdateInterval(kInterval);
    QCOMPARE(source.setURL(m_http.url(QStringLiteral("kept.txt"))), SongFromURL::NoError);
    QSignalSpy songs(&source, &SongFromURL::songChangedSignal);
    QCOMPARE(source.start(), SongFromURL::NoError);
    QTRY_COMPARE_WITH_TIMEOUT(songs.size(), 1, 5000);

    // The address changes while polling runs; no stop or restart is needed for the next polls to
    // use it.
    QCOMPARE(source.setURL(m_http.url(QStringLiteral("status/404"))), SongFromURL::NoError);
    QTRY_VERIFY_WITH_TIMEOUT(requestsFor(m_http, "/status/404") >= 3, 5000);
    QCOMPARE(songs.size(), 1);
    QCOMPARE(source.currentSong(), QStringLiteral("Kept - Song"));
    // A 404 answer leaves the error code at 0 as well as the title in place.
    QCOMPARE(source.getLastErrorCode(), 0);
}

void TestSongFromURL::redirectedAddressYieldsTitles()
{
    QVERIFY(m_http.writeFile(QStringLiteral("target.txt"), "Redirected - Song"));
    SongFromURL source;
    source.setUpdateInterval(kInterval);
    QCOMPARE(
        source.setURL(m_http.url(QStringLiteral("redirect/target.txt"))), SongFromURL::NoError);
    QSignalSpy songs(&source, &SongFromURL::songChangedSignal);
    QCOMPARE(source.start(), SongFromURL::NoError);
    QTRY_COMPARE_WITH_TIMEOUT(songs.size(), 1, 5000);
    QCOMPARE(songs.first().first().toString(), QStringLiteral("Redirected - Song"));
    // Shows that the title came by way of the redirect and not from a direct request for the file.
    QVERIFY(requestsFor(m_http, "/redirect/target.txt") >= 1);

    // An address the toolkit writes in another form counts as well.
    QCOMPARE(source.setURL(m_http.url(QStringLiteral("target.txt"))
                               .replace(QStringLiteral("http://"), QStringLiteral("HTTP://"))),
        SongFromURL::NoError);
    QVERIFY(m_http.writeFile(QStringLiteral("target.txt"), "Normalised - Song"));
    QTRY_COMPARE_WITH_TIMEOUT(songs.size(), 2, 5000);
    QCOMPARE(songs.last().first().toString(), QStringLiteral("Normalised - Song"));
}

void TestSongFromURL::answerForAnEarlierAddressIsDropped()
{
    QVERIFY(m_http.writeFile(QStringLiteral("old.txt"), "Old - Song"));
    QVERIFY(m_http.writeFile(QStringLiteral("new.txt"), "New - Song"));
    SongFromURL source;
    source.setUpdateInterval(kInterval);
    MessageCapture capture;
    QCOMPARE(source.setURL(m_http.url(QStringLiteral("delay/400/old.txt"))), SongFromURL::NoError);
    QSignalSpy songs(&source, &SongFromURL::songChangedSignal);
    QCOMPARE(source.start(), SongFromURL::NoError);
    QVERIFY(source.isRequestInFlight());
    // No event loop runs between start() and this call, so the old answer cannot have been handled
    // yet when the address changes.
    QCOMPARE(source.setURL(m_http.url(QStringLiteral("new.txt"))), SongFromURL::NoError);
    // The old request still counts as in flight until its answer is in.
    QTRY_COMPARE_WITH_TIMEOUT(songs.size(), 1, 5000);
    QCOMPARE(songs.first().first().toString(), QStringLiteral("New - Song"));
    QCOMPARE(capture.countContaining(
                 QStringLiteral("Dropped the answer to a request for an earlier URL")),
        1);
    // One request in total for the old address: polls after the change go to the new one.
    QCOMPARE(requestsFor(m_http, "/delay/400/old.txt"), 1);
    QTRY_VERIFY_WITH_TIMEOUT(requestsFor(m_http, "/new.txt") >= 3, 5000);
    QCOMPARE(songs.size(), 1);
}

void TestSongFromURL::missingUrlIsRefused()
{
    SongFromURL source;
    QCOMPARE(source.start(), SongFromURL::NoUrl);
    QCOMPARE(source.getLastErrorMessage(), QStringLiteral("SongFromURL::start: No URL specified"));
    QVERIFY(!source.isActive());
    QCOMPARE(source.setURL(m_http.url(QStringLiteral("a.txt"))), SongFromURL::NoError);
    QCOMPARE(source.setURL(QString()), SongFromURL::NoUrl);
    QCOMPARE(source.getLastErrorMessage(), QStringLiteral("SongFromURL::setURL: No URL specified"));
    // The address it had stays.
    QCOMPARE(source.start(), SongFromURL::NoError);
    // No test here writes a.txt. What counts is that the request arrives, which proves that the
    // refused empty address did not replace this one.
    QTRY_COMPARE_WITH_TIMEOUT(requestsFor(m_http, "/a.txt"), 1, 5000);
    source.stop();
    QCOMPARE(source.setCaFileAndDirectory(QStringLiteral("/nonexistent/ca.pem"), QString()),
        SongFromURL::CaSetupFailed);
    QCOMPARE(source.getLastErrorMessage(),
        QStringLiteral("SongFromURL::setCaFileAndDirectory: Failed to set CA file and directory"));
    // Two empty paths are accepted, unlike a CA file that does not exist.
    QCOMPARE(source.setCaFileAndDirectory(QString(), QString()), SongFromURL::NoError);
}

void TestSongFromURL::endlessReplyPolledOftenHoldsLittleMemory()
{
    EndlessHttpPeer peer;
    QVERIFY(peer.start());
    SongFromURL source;
    source.setUpdateInterval(kInterval);
    QCOMPARE(source.setURL(peer.url(QStringLiteral("/endless"))), SongFromURL::NoError);
    QSignalSpy songs(&source, &SongFromURL::songChangedSignal);
    // Taken after the set-up and before the first poll, so that the growth measured later is that
    // of polling.
    const ProcessFootprint before = ProcessFootprint::of();
    QVERIFY(before.rssKiB > 0);
    qint64 mostKiB = before.rssKiB;
    // A GUI thread as busy as the program's: the network layer runs ahead
    // of a thread that takes its data late.
    QTimer busy;
    // Spins for 15 of every 20 ms, which leaves the event loop about a quarter of the time to take
    // data from the network.
    QObject::connect(&busy, &QTimer::timeout, &busy, [] {
        QElapsedTimer spent;
        spent.start();
        while (spent.elapsed() < 15) { }
    });
    busy.start(20);
    QCOMPARE(source.start(), SongFromURL::NoError);
    // Each poll is cut at the 16 MiB cap; two dozen of them read as much as
    // the program does in half a minute of polling such a URL.
    for (int poll = 0; poll < 24; ++poll) {
        // A negative result means that the peer saw no reply end within 20 seconds.
        QVERIFY2(peer.waitForDone(20000) >= 0, "a poll never ended");
        mostKiB = std::max(mostKiB, ProcessFootprint::of().rssKiB);
    }
    source.stop();
    QTRY_VERIFY_WITH_TIMEOUT(!source.isRequestInFlight(), 20000);
    // A reply cut at the cap yields no title, not even from the part that was read.
    QCOMPARE(songs.size(), 0);
    // Printed in sanitizer builds too, where the check below is left out. That check allows 64 *
    // 1024 KiB, or 64 MiB, of growth, while 24 polls of 16 MiB read 384 MiB; replies kept after
    // their poll would soon exceed it.
    qInfo() << "RSS" << before.rssKiB << "->" << mostKiB << "KiB at most";
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
    // The sanitizers keep freed memory for a while on purpose; what the
    // client holds is measured by the plain build.
    QVERIFY2(mostKiB - before.rssKiB <= 64 * 1024,
        qPrintable(QStringLiteral("RSS %1 -> %2 KiB").arg(before.rssKiB).arg(mostKiB)));
#endif
}

ORVIX_TEST_MAIN_APP(TestSongFromURL, QCoreApplication)
#include "tst_SongFromURL.moc"
