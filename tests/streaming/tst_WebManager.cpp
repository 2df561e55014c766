/*
 * Sends real requests from WebManager to a local peer and checks what reaches the wire as well as
 * the signals that come back. One recording server starts once and is shared through m_http, and
 * its request list is emptied before each test and each data row, so request counts start from
 * zero. A test builds its own WebManager, connects spies or an Outcomes recorder before it sends,
 * then lets the event loop run until the expected number of outcomes is in. Replies of endless
 * length come from a separate peer that tells how many bytes it sent.
 */
#include "EndlessHttpPeer.h"
#include "MessageCapture.h"
#include "RecordingHttpServer.h"
#include "TestGuard.h"

#include "streaming/WebManager.h"

#include <QElapsedTimer>
#include <QFile>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QSignalSpy>

#include <algorithm>

// The HTTP client against a python peer that records every request: the
// headers of each request kind, the error and data paths, time-outs, and the
// order of replies.
class TestWebManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void requestsCarryExactlyTheirHeaders_data();
    void requestsCarryExactlyTheirHeaders();
    void notFoundGivesOneThreeLineError();
    void userInfoStaysOutOfErrorsAndLog();
    void emptyUrlIsLoggedAndFails();
    void stallingServerFailsAfterTheTransferTimeout();
    void noTransferTimeoutWhenZero();
    void repliesAreReportedInTheOrderTheyFinish();
    void redirectIsFollowedToItsData();
    void outcomesCarryTheHandleOfTheirRequest();
    void oversizedReplyIsCutOff();
    void hugeReplyIsReadNoFurtherThanTheCap_data();
    void hugeReplyIsReadNoFurtherThanTheCap();
    void settingsAreReadBack();

private:
    RecordingHttpServer m_http;
};

namespace {
// Both signals of one instance, in the order they came.
struct Outcomes
{
    // An entry is "data " plus the URL or "error " plus the whole text, so one list shows both
    // kind and order. An error adds nothing to bodies, so the indexes of the two lists part after
    // the first error.
    QStringList events;
    QList<QByteArray> bodies;
    // The lambdas keep the address of this object and stay connected as long as web lives. An
    // Outcomes must therefore not be copied or moved, and must still exist whenever web can emit.
    explicit Outcomes(WebManager &web)
    {
        QObject::connect(&web, &WebManager::dataAvailable, &web,
            [this](const QString &url, const QByteArray &data) {
                events.append(QStringLiteral("data ") + url);
                bodies.append(data);
            });
        QObject::connect(&web, &WebManager::errorOccurred, &web,
            [this](const QString &text) { events.append(QStringLiteral("error ") + text); });
    }
};
} // namespace

void TestWebManager::initTestCase()
{
    QVERIFY(m_http.start());
}

void TestWebManager::init()
{
    m_http.clearRequests();
}

void TestWebManager::requestsCarryExactlyTheirHeaders_data()
{
    QTest::addColumn<QString>("verb");
    QTest::addColumn<QString>("userAgent");
    QTest::addColumn<bool>("keepAlive");
    QTest::addColumn<QByteArray>("body");

    // A null user agent and a true keepAlive mean that the setter is not called, so this row
    // checks the defaults of a new instance.
    QTest::newRow("GET, new instance") << "GET" << QString() << true << QByteArray();
    QTest::newRow("GET with a user agent") << "GET"
                                           << "ORVIX 1.5.0" << true << QByteArray();
    QTest::newRow("GET without keep-alive") << "GET" << QString() << false << QByteArray();
    QTest::newRow("POST of a JSON body")
        << "POST"
        << "1.5.0" << true << QByteArray(R"({"event":"Signal detected"})");
    QTest::newRow("PUT without keep-alive")
        << "PUT"
        << "ORVIX 1.5.0" << false << QByteArray("station=Test Station");
    QTest::newRow("PATCH") << "PATCH" << QString() << true << QByteArray("a=1&b=%20");
}

void TestWebManager::requestsCarryExactlyTheirHeaders()
{
    QFETCH(QString, verb);
    QFETCH(QString, userAgent);
    QFETCH(bool, keepAlive);
    QFETCH(QByteArray, body);

    WebManager web;
    if (!userAgent.isEmpty())
        web.setUserAgent(userAgent);
    if (!keepAlive)
        web.setKeepAlive(false);
    QSignalSpy data(&web, &WebManager::dataAvailable);
    QSignalSpy errors(&web, &WebManager::errorOccurred);
    // The %25 in the query must be neither decoded nor encoded a second time: the server has to
    // see %25EVENT%25, and the signal has to give back the very same string.
    const QString url = m_http.url(QStringLiteral("echo?event=%25EVENT%25"));
    if (verb == QLatin1String("GET"))
        web.get(url);
    else if (verb == QLatin1String("POST"))
        web.post(url, body);
    else if (verb == QLatin1String("PUT"))
        web.put(url, body);
    else
        web.patch(url, body);
    // The spies were connected before the request went out, and replies need the event loop, so
    // none can be missed. If an error came instead of data, this would run into its five seconds
    // and fail here.
    QVERIFY(data.wait(5000));
    QCOMPARE(errors.size(), 0);
    QCOMPARE(data.first().at(0).toString(), url);
    // The echo path answers with the request body, so a GET expects an empty one.
    QCOMPARE(data.first().at(1).toByteArray(), body);

    const QList<RecordingHttpServer::Request> requests = m_http.requests();
    QCOMPARE(requests.size(), 1);
    const RecordingHttpServer::Request &r = requests.first();
    QCOMPARE(r.method, verb.toLatin1());
    QCOMPARE(r.target, QByteArray("/echo?event=%25EVENT%25"));
    // Without a value of ours the toolkit sends its own; it cannot be left out.
    QCOMPARE(r.header("User-Agent"),
        userAgent.isEmpty() ? QByteArray("Mozilla/5.0") : userAgent.toUtf8());
    // The comparison above looks at a single value and would not notice the header being sent
    // twice, hence the count. HTTP header names ignore case, and so does the lambda.
    QCOMPARE(
        std::count_if(r.headers.cbegin(), r.headers.cend(),
            [](const auto &h) { return h.first.compare("User-Agent", Qt::CaseInsensitive) == 0; }),
        1);
    QCOMPARE(r.header("Connection"), keepAlive ? QByteArray("keep-alive") : QByteArray("close"));
    // The type does not follow the content: the JSON and form bodies go out as text/plain too. A
    // GET without a body is expected to carry no type at all.
    QCOMPARE(r.header("Content-Type"),
        body.isEmpty() && verb == QLatin1String("GET") ? QByteArray() : QByteArray("text/plain"));
    QVERIFY(!r.hasHeader("Authorization"));
    QCOMPARE(r.body, body);
}

void TestWebManager::notFoundGivesOneThreeLineError()
{
    WebManager web;
    Outcomes outcomes(web);
    const QString url = m_http.url(QStringLiteral("status/404"));
    web.get(url);
    QTRY_COMPARE_WITH_TIMEOUT(outcomes.events.size(), 1, 5000);
    // The wait above ends with the first event. These 50 ms give a second report of the same
    // failure the chance to arrive before the size is compared again.
    QTest::qWait(50);
    QCOMPARE(outcomes.events.size(), 1);
    QVERIFY(outcomes.bodies.isEmpty());

    // The three captures are the numeric error code, the URL and the reason. The [^\n] classes
    // hold each part to its own line, so a line break inside the URL or the reason makes the match
    // fail.
    static const QRegularExpression frame(QStringLiteral(
        "^error WebManager::finishedSlot: QNetworkReply error: (\\d+)\nURL: ([^\n]*)\n"
        "Error string: ([^\n]+)$"));
    const QRegularExpressionMatch match = frame.match(outcomes.events.first());
    QVERIFY2(match.hasMatch(), qPrintable(outcomes.events.first()));
    // A 404 answer maps to ContentNotFoundError, whose value is 203, so the text shows the
    // toolkit's code and not the HTTP status.
    QCOMPARE(match.captured(1).toInt(), int(QNetworkReply::ContentNotFoundError));
    QCOMPARE(match.captured(2), url);
}

void TestWebManager::userInfoStaysOutOfErrorsAndLog()
{
    WebManager web;
    Outcomes outcomes(web);
    MessageCapture capture;
    QString url = m_http.url(QStringLiteral("status/404"));
    // User name and password are put in front of the host, the place where a URL carries them. The
    // error text is then expected to show the address as it was before this change.
    url.replace(QStringLiteral("http://"), QStringLiteral("http://station:s3cret@"));
    web.get(url);
    QTRY_COMPARE_WITH_TIMEOUT(outcomes.events.size(), 1, 5000);
    const QString text = outcomes.events.first();
    QVERIFY2(text.contains(QStringLiteral("\nURL: ") + m_http.url(QStringLiteral("status/404"))),
        qPrintable(text));
    QVERIFY2(!text.contains(QStringLiteral("s3cret")) && !text.contains(QStringLiteral("station@")),
        qPrintable(text));
    QCOMPARE(capture.countContaining(QStringLiteral("s3cret")), 0);
    // Finding the error line once proves that the capture was recording, so the zero above does
    // not come from an empty log.
    QCOMPARE(capture.countContaining(QStringLiteral("QNetworkReply error: 203")), 1);
}

void TestWebManager::emptyUrlIsLoggedAndFails()
{
    WebManager web;
    Outcomes outcomes(web);
    MessageCapture capture;
    web.get(QString());
    // Checked straight after get(), before the event loop has run, so the line must be written
    // during the call itself. The error signal may come later and is waited for.
    QCOMPARE(capture.count(QtInfoMsg, QStringLiteral("No URL specified")), 1);
    QTRY_COMPARE_WITH_TIMEOUT(outcomes.events.size(), 1, 5000);
    QTest::qWait(50);
    QCOMPARE(outcomes.events.size(), 1);
    QVERIFY(outcomes.events.first().startsWith(
        QStringLiteral("error WebManager::finishedSlot: QNetworkReply error: ")));
}

void TestWebManager::stallingServerFailsAfterTheTransferTimeout()
{
    WebManager web;
    web.setTransferTimeout(300);
    Outcomes outcomes(web);
    QElapsedTimer clock;
    clock.start();
    web.get(m_http.url(QStringLiteral("stall")));
    QTRY_COMPARE_WITH_TIMEOUT(outcomes.events.size(), 1, 5000);
    // The limit is 300 ms; accepting 270 leaves room for a timer that fires slightly early. A
    // failure that came at once, such as a refused connection, would still be caught here.
    QVERIFY(clock.elapsed() >= 270);
    QVERIFY2(outcomes.events.first().startsWith(QStringLiteral("error ")),
        qPrintable(outcomes.events.first()));
    // One request shows that the server was reached and that the time-out did not lead to a second
    // try.
    QCOMPARE(m_http.requests().size(), 1);
}

void TestWebManager::noTransferTimeoutWhenZero()
{
    WebManager web;
    web.setTransferTimeout(0);
    Outcomes outcomes(web);
    web.get(m_http.url(QStringLiteral("stall")));
    // The quiet time may start only when the server has the request. Otherwise an empty event list
    // could simply mean that nothing had been sent yet.
    QTRY_COMPARE_WITH_TIMEOUT(m_http.requests().size(), 1, 5000);
    // Zero must switch the limit off and not mean "expire at once", which would give an error well
    // within this time.
    QTest::qWait(700);
    QVERIFY(outcomes.events.isEmpty());
}

void TestWebManager::repliesAreReportedInTheOrderTheyFinish()
{
    WebManager web;
    Outcomes outcomes(web);
    const QString slow = m_http.url(QStringLiteral("delay/400/"));
    const QString missing = m_http.url(QStringLiteral("status/404"));
    const QString quick = m_http.url();
    web.get(slow);
    web.get(missing);
    web.get(quick);
    QTRY_COMPARE_WITH_TIMEOUT(outcomes.events.size(), 3, 5000);
    QTest::qWait(50);
    QCOMPARE(outcomes.events.size(), 3);
    // The slow request was sent first and has to be reported last. The other two may finish in
    // either order, so their places are left open and they are only looked for.
    QCOMPARE(outcomes.events.last(), QStringLiteral("data ") + slow);
    QVERIFY(outcomes.events.contains(QStringLiteral("data ") + quick));
    QCOMPARE(std::count_if(outcomes.events.cbegin(), outcomes.events.cend(),
                 [&](const QString &e) {
                     // The line break after the URL keeps a longer address with the same beginning
                     // from matching.
                     return e.startsWith(QStringLiteral("error "))
                         && e.contains(QStringLiteral("\nURL: ") + missing + QLatin1Char('\n'));
                 }),
        1);
    QCOMPARE(outcomes.bodies.last(), QByteArray("OK"));
}

void TestWebManager::redirectIsFollowedToItsData()
{
    QVERIFY(m_http.writeFile(QStringLiteral("song.txt"), "Artist - Title\n"));
    WebManager web;
    Outcomes outcomes(web);
    web.get(m_http.url(QStringLiteral("redirect/song.txt")));
    QTRY_COMPARE_WITH_TIMEOUT(outcomes.events.size(), 1, 5000);
    // The URL reported is the one that delivered the data, not the redirect address passed to
    // get().
    QCOMPARE(
        outcomes.events.first(), QStringLiteral("data ") + m_http.url(QStringLiteral("song.txt")));
    QCOMPARE(outcomes.bodies.first(), QByteArray("Artist - Title\n"));
    // Two requests reach the server, the redirect and its target, yet they give one outcome.
    QCOMPARE(m_http.requests().size(), 2);
}

void TestWebManager::outcomesCarryTheHandleOfTheirRequest()
{
    QVERIFY(m_http.writeFile(QStringLiteral("song.txt"), "Artist - Title\n"));
    WebManager web;
    QSignalSpy plainData(&web, &WebManager::dataAvailable);
    QSignalSpy data(&web, &WebManager::requestDataAvailable);
    QSignalSpy errors(&web, &WebManager::requestErrorOccurred);
    // Answers come under other addresses than the ones asked for: a redirect
    // target, and a form the toolkit writes differently.
    const quint64 slow = web.get(m_http.url(QStringLiteral("delay/300/redirect/song.txt")));
    const quint64 missing = web.post(m_http.url(QStringLiteral("status/404")), "{}");
    const quint64 normalised
        = web.get(m_http.url(QStringLiteral("song.txt"))
                      .replace(QStringLiteral("http"), QStringLiteral("HTTP")));
    const quint64 put = web.put(m_http.url(QStringLiteral("echo")), "b");
    const quint64 patch = web.patch(m_http.url(QStringLiteral("echo")), "c");
    const QList<quint64> handles { slow, missing, normalised, put, patch };
    // Zero is kept out of the range of handles, so a caller can use it for "no request".
    QVERIFY(!handles.contains(0));
    // A set drops duplicates, so equal sizes mean that all five handles differ.
    QCOMPARE(QSet<quint64>(handles.cbegin(), handles.cend()).size(), handles.size());

    QTRY_COMPARE_WITH_TIMEOUT(data.size() + errors.size(), 5, 5000);
    // The signal without a handle goes out beside the one that has it: four replies with data,
    // four emissions.
    QCOMPARE(plainData.size(), 4);
    QCOMPARE(errors.size(), 1);
    QCOMPARE(errors.first().at(0).toULongLong(), missing);
    QVERIFY(errors.first().at(1).toString().contains(QStringLiteral("QNetworkReply error: ")));
    QMap<quint64, QList<QVariant>> byHandle;
    for (const QList<QVariant> &event : std::as_const(data))
        byHandle.insert(event.at(0).toULongLong(), event);
    // QMap returns its keys in ascending order, while the expected list is in the order of the
    // calls. This therefore also demands that later requests get larger handles.
    QCOMPARE(byHandle.keys(), (QList<quint64> { slow, normalised, put, patch }));
    QCOMPARE(byHandle.value(slow).at(1).toString(), m_http.url(QStringLiteral("song.txt")));
    QCOMPARE(byHandle.value(slow).at(2).toByteArray(), QByteArray("Artist - Title\n"));
    QCOMPARE(byHandle.value(normalised).at(2).toByteArray(), QByteArray("Artist - Title\n"));
    QCOMPARE(byHandle.value(put).at(2).toByteArray(), QByteArray("b"));
    QCOMPARE(byHandle.value(patch).at(2).toByteArray(), QByteArray("c"));
    // The slow one finished last, reported with its own handle.
    QCOMPARE(data.last().at(0).toULongLong(), slow);
}

void TestWebManager::oversizedReplyIsCutOff()
{
    const qint64 limit = 16 * 1024 * 1024;
    // One byte over the limit must fail and exactly 16777216 bytes must pass, which pins the limit
    // as inclusive.
    QVERIFY(m_http.writeFile(QStringLiteral("big.bin"), QByteArray(limit + 1, 'x')));
    QVERIFY(m_http.writeFile(QStringLiteral("fits.bin"), QByteArray(limit, 'y')));
    WebManager web;
    Outcomes outcomes(web);
    web.get(m_http.url(QStringLiteral("big.bin")));
    QTRY_COMPARE_WITH_TIMEOUT(outcomes.events.size(), 1, 10000);
    QVERIFY2(outcomes.events.first().endsWith(
                 QStringLiteral("\nError string: Reply larger than %1 bytes").arg(limit)),
        qPrintable(outcomes.events.first().left(300)));
    QVERIFY(outcomes.bodies.isEmpty());

    // Sent through the same instance, so a reply that was cut off must not spoil the next request.
    web.get(m_http.url(QStringLiteral("fits.bin")));
    QTRY_COMPARE_WITH_TIMEOUT(outcomes.events.size(), 2, 10000);
    QCOMPARE(outcomes.bodies.size(), 1);
    QCOMPARE(outcomes.bodies.first().size(), limit);
}

void TestWebManager::hugeReplyIsReadNoFurtherThanTheCap_data()
{
    const qint64 cap = 16 * 1024 * 1024;
    // What the kernel's socket buffers take in on loopback before the client
    // stops reading: its receive buffer at its largest, the sender's buffer
    // and the client's own read buffer.
    qint64 receiveBuffer = 6 * 1024 * 1024;
    QFile rmem(QStringLiteral("/proc/sys/net/ipv4/tcp_rmem"));
    // The file holds the minimum, default and maximum size, separated by tabs that simplified()
    // turns into single spaces. From "4096 131072 6291456" the last field gives 6291456. If it
    // cannot be opened or parsed, the 6 MiB above stay.
    if (rmem.open(QIODevice::ReadOnly))
        receiveBuffer
            = std::max(receiveBuffer, rmem.readAll().simplified().split(' ').last().toLongLong());
    // With a 6 MiB receive buffer this is 14 MiB, so the endless rows allow 16 + 14 = 30 MiB, or
    // 31457280 bytes. More than that means the client went on reading after the cap.
    const qint64 inFlight = receiveBuffer + 8 * 1024 * 1024;
    QTest::addColumn<QString>("path");
    QTest::addColumn<qint64>("mostBytesSent");
    QTest::newRow("endless body") << QStringLiteral("/endless") << cap + inFlight;
    QTest::newRow("endless chunks") << QStringLiteral("/chunked") << cap + inFlight;
    // Refused at the headers: not one byte of the body is waited for.
    QTest::newRow("declared 50 MB") << QStringLiteral("/declared/52428800") << qint64(0);
}

void TestWebManager::hugeReplyIsReadNoFurtherThanTheCap()
{
    QFETCH(QString, path);
    QFETCH(qint64, mostBytesSent);
    EndlessHttpPeer peer;
    QVERIFY(peer.start());
    WebManager web;
    Outcomes outcomes(web);
    // Three rounds on one instance and one peer: the cap must hold for each request, not just the
    // first, and round i waits for the i-th event.
    for (int i = 1; i <= 3; ++i) {
        web.get(peer.url(path));
        QTRY_COMPARE_WITH_TIMEOUT(outcomes.events.size(), i, 20000);
        QVERIFY2(outcomes.events.last().endsWith(
                     QStringLiteral("\nError string: Reply larger than 16777216 bytes")),
            qPrintable(outcomes.events.last().left(300)));
        const qint64 sent = peer.waitForDone();
        // A negative count means that the peer did not see the connection close. It has to be
        // ruled out first, because it would pass the upper bound below.
        QVERIFY2(sent >= 0, "the peer saw no end of the connection");
        QVERIFY2(sent <= mostBytesSent,
            qPrintable(QStringLiteral("%1 bytes sent, at most %2 expected").arg(sent).arg(mostBytesSent)));
    }
    QVERIFY(outcomes.bodies.isEmpty());
}

void TestWebManager::settingsAreReadBack()
{
    WebManager web;
    QCOMPARE(web.getUserAgent(), QString());
    // In milliseconds; this default applies to the tests here that set no limit of their own.
    QCOMPARE(web.getTransferTimeout(), 10000);
    QCOMPARE(web.getIgnoreAllSSLErrors(), false);
    QVERIFY(web.getAllowedSslErrors().isEmpty());
    web.setUserAgent(QStringLiteral("ORVIX 1.5.0 (Mozilla Compatible)"));
    web.setTransferTimeout(5000);
    web.setAllowedSslErrors({ QSslError::SelfSignedCertificate, QSslError::HostNameMismatch });
    QCOMPARE(web.getUserAgent(), QStringLiteral("ORVIX 1.5.0 (Mozilla Compatible)"));
    QCOMPARE(web.getTransferTimeout(), 5000);
    // QList compares element by element, so the errors must come back in the order they were
    // given.
    QCOMPARE(web.getAllowedSslErrors(),
        (QList<QSslError::SslError> {
            QSslError::SelfSignedCertificate, QSslError::HostNameMismatch }));
}

// The class with Q_OBJECT is defined in a .cpp file, so its generated moc code has to be included
// below, after the class definition.
ORVIX_TEST_MAIN_APP(TestWebManager, QCoreApplication)
#include "tst_WebManager.moc"
