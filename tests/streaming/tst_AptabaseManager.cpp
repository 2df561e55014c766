/*
 * Drives the analytics client through setAppKey, setBaseUrl and recordEvent, then checks either
 * the request that reached a local recording server or the error the client kept. One server,
 * started once, serves the whole class, and its request list is emptied between tests so that they
 * can compare absolute counts. The base URL handed to the client carries the HTTP status to be
 * answered, which lets the same server play success and failure. Delivery is asynchronous, so
 * tests poll for a request or an error code before they look at details.
 */
#include "LoopbackPort.h"
#include "RecordingHttpServer.h"
#include "TestGuard.h"

#include "streaming/AptabaseManager.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QRegularExpression>
#include <QSysInfo>

// The analytics client against a recording HTTP peer on loopback that
// answers the event post with the status the test asks for.
class TestAptabaseManager : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void keyPrefixChoosesTheEndpoint_data();
    void keyPrefixChoosesTheEndpoint();
    void explicitBaseUrlOutlivesLaterKeys();
    void eventIsPostedAsCompactJsonWithItsHeaders();
    void oneObjectKeepsItsSessionId();
    void failedDeliveriesReportStatusUrlAndBody_data();
    void failedDeliveriesReportStatusUrlAndBody();
    void missingKeyOrBaseUrlNeverReachesTheNetwork();

private:
    // The wanted status travels in the path: base(202) ends in status/202, the client appends
    // /api/v0/event, and the server sees /status/202/api/v0/event.
    QString base(int status) const;
    RecordingHttpServer m_http;
};

void TestAptabaseManager::initTestCase()
{
    QVERIFY(m_http.start());
}

void TestAptabaseManager::init()
{
    // QtTest calls init before each test function and each data row. Without the clearing,
    // requests of an earlier row would spoil the exact counts expected later.
    m_http.clearRequests();
}

QString TestAptabaseManager::base(int status) const
{
    return m_http.url(QStringLiteral("status/%1").arg(status));
}

void TestAptabaseManager::keyPrefixChoosesTheEndpoint_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("endpoint");
    // The expected addresses come from endpointForKey itself. The checks below keep that from
    // proving nothing: the three must be https and differ from each other.
    const QString eu = AptabaseManager::endpointForKey(QStringLiteral("A-EU-1234567890"));
    const QString us = AptabaseManager::endpointForKey(QStringLiteral("A-US-1234567890"));
    const QString dev = AptabaseManager::endpointForKey(QStringLiteral("A-DEV-1234567890"));
    QVERIFY(eu.startsWith("https://") && us.startsWith("https://") && dev.startsWith("https://"));
    QVERIFY(eu != us && dev != us && dev != eu);
    // QUrl::port() gives -1 when the address names no port, so this asks for an explicit one.
    QVERIFY(QUrl(dev).host() == QLatin1String("localhost") && QUrl(dev).port() > 0);
    QTest::newRow("EU") << "A-EU-1234567890" << eu;
    QTest::newRow("development") << "A-DEV-1234567890" << dev;
    QTest::newRow("US") << "A-US-1234567890" << us;
    // The prefix is matched with its case, and a key without a known prefix falls back to the US
    // endpoint.
    QTest::newRow("EU prefix in lower case") << "a-eu-1234567890" << us;
    QTest::newRow("no prefix") << "1234567890" << us;
}

void TestAptabaseManager::keyPrefixChoosesTheEndpoint()
{
    QFETCH(QString, key);
    QFETCH(QString, endpoint);
    AptabaseManager analytics;
    // A new object has no address; setting the key is what derives one.
    QVERIFY(analytics.baseUrl().isEmpty());
    analytics.setAppKey(key);
    QCOMPARE(analytics.appKey(), key);
    QCOMPARE(analytics.baseUrl(), endpoint);
    // A later key chooses again.
    analytics.setAppKey(QStringLiteral("A-US-9"));
    QCOMPARE(analytics.baseUrl(), AptabaseManager::endpointForKey(QStringLiteral("A-US-9")));
}

void TestAptabaseManager::explicitBaseUrlOutlivesLaterKeys()
{
    AptabaseManager analytics;
    // The address is set before the key on purpose. If the EU key replaced it, the event would go
    // to the EU endpoint and the local server would record nothing.
    analytics.setBaseUrl(base(202));
    analytics.setAppKey(QStringLiteral("A-EU-1"));
    QCOMPARE(analytics.baseUrl(), base(202));
    analytics.recordEvent(QStringLiteral("start"));
    QTRY_COMPARE(m_http.requests().size(), 1);
    QCOMPARE(m_http.requests().first().target, QByteArray("/status/202/api/v0/event"));
}

void TestAptabaseManager::eventIsPostedAsCompactJsonWithItsHeaders()
{
    AptabaseManager analytics;
    analytics.setAppKey(QStringLiteral("A-DEV-0123456789"));
    analytics.setBaseUrl(base(202));
    analytics.setDebugMode(true);
    // Five milliseconds of tolerance for the lower bound of the timestamp check further down.
    const QDateTime before = QDateTime::currentDateTimeUtc().addMSecs(-5);
    // One property of each kind: text, number, boolean and list. Each must keep its JSON type; a
    // bitrate sent as the string "128" would read back as 0 through toInt().
    analytics.recordEvent(QStringLiteral("stream_started"),
        { { "station", "Studio A" }, { "bitrate", 128 }, { "tls", true },
            { "codecs", QStringList { "mp3", "opus" } } });
    QTRY_COMPARE(m_http.requests().size(), 1);
    const RecordingHttpServer::Request request = m_http.requests().first();
    QCOMPARE(request.method, QByteArray("POST"));
    QCOMPARE(request.target, QByteArray("/status/202/api/v0/event"));
    QCOMPARE(request.header("Content-Type"), QByteArray("application/json"));
    QCOMPARE(request.header("App-Key"), QByteArray("A-DEV-0123456789"));
    QCOMPARE(request.header("User-Agent"), QByteArray("ORVIX 1.5.0"));

    const QJsonDocument document = QJsonDocument::fromJson(request.body);
    QVERIFY(document.isObject());
    // Parsing the body and writing it again compactly must give the same bytes, so extra
    // whitespace or another key order fails.
    QCOMPARE(request.body, document.toJson(QJsonDocument::Compact));
    const QJsonObject event = document.object();
    // QJsonObject::keys() is sorted, hence the alphabetical list; an additional key fails the
    // comparison too.
    QCOMPARE(event.keys(),
        QStringList({ "eventName", "props", "sessionId", "systemProps", "timestamp" }));
    QCOMPARE(event.value("eventName").toString(), QStringLiteral("stream_started"));
    QCOMPARE(event.value("sessionId").toString(), analytics.sessionId());
    // The usual 8-4-4-4-12 UUID layout in lower case, without the braces QUuid::toString() adds by
    // default.
    QVERIFY(QRegularExpression(
        QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$"))
                .match(analytics.sessionId())
                .hasMatch());
    const QString timestamp = event.value("timestamp").toString();
    // The trailing Z matters: it makes fromString() read the time as UTC, which the comparison
    // with the two bounds relies on.
    QVERIFY2(
        QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\\.\\d{3}Z$"))
            .match(timestamp)
            .hasMatch(),
        qPrintable(timestamp));
    const QDateTime when = QDateTime::fromString(timestamp, Qt::ISODateWithMs);
    QVERIFY(when >= before && when <= QDateTime::currentDateTimeUtc());

    const QJsonObject props = event.value("props").toObject();
    QCOMPARE(props.value("station").toString(), QStringLiteral("Studio A"));
    QCOMPARE(props.value("bitrate").toInt(), 128);
    QCOMPARE(props.value("tls").toBool(), true);
    QCOMPARE(props.value("codecs").toArray(), QJsonArray({ "mp3", "opus" }));

    const QJsonObject system = event.value("systemProps").toObject();
    QCOMPARE(system.value("isDebug"), QJsonValue(true));
    QCOMPARE(system.value("osName").toString(), QSysInfo::productType());
    QCOMPARE(system.value("osVersion").toString(), QSysInfo::productVersion());
    // QLocale names use an underscore, the event a hyphen: de_DE is sent as de-DE.
    QCOMPARE(system.value("locale").toString(), QLocale::system().name().replace('_', '-'));
    QVERIFY(!system.value("locale").toString().contains('_'));
    QCOMPARE(system.value("appVersion").toString(), QStringLiteral("1.5.0"));
    QCOMPARE(system.value("appBuildNumber"), QJsonValue(QString()));
    QCOMPARE(system.value("sdkVersion").toString(), QStringLiteral("ORVIX@1.5.0"));
    // Pins the set of system properties: an eighth one fails here until the test knows it.
    QCOMPARE(system.size(), 7);

    // 202 is a success: nothing is reported.
    QTest::qWait(100);
    // A recorded request does not mean the client has handled the answer yet; the wait above gives
    // it time to do so.
    QCOMPARE(analytics.getLastErrorCode(), 0);
}

void TestAptabaseManager::oneObjectKeepsItsSessionId()
{
    AptabaseManager first;
    AptabaseManager second;
    for (AptabaseManager *analytics : { &first, &second }) {
        analytics->setAppKey(QStringLiteral("A-US-1"));
        analytics->setBaseUrl(base(202));
    }
    first.recordEvent(QStringLiteral("one"));
    first.recordEvent(QStringLiteral("two"));
    second.recordEvent(QStringLiteral("three"));
    QTRY_COMPARE(m_http.requests().size(), 3);
    // The three posts may arrive in any order, so sessions are looked up by event name and not by
    // position.
    QHash<QString, QString> sessions;
    for (const auto &request : m_http.requests()) {
        const QJsonObject event = QJsonDocument::fromJson(request.body).object();
        sessions.insert(event.value("eventName").toString(), event.value("sessionId").toString());
    }
    QCOMPARE(sessions.value("one"), first.sessionId());
    QCOMPARE(sessions.value("two"), first.sessionId());
    QCOMPARE(sessions.value("three"), second.sessionId());
    QVERIFY(first.sessionId() != second.sessionId());
}

// Each tail is the beginning of the message after its fixed first line. 302 is Qt's
// ProtocolInvalidOperationError, its mapping of a 400 answer, and not a redirect; 1 is
// ConnectionRefusedError.
void TestAptabaseManager::failedDeliveriesReportStatusUrlAndBody_data()
{
    QTest::addColumn<QString>("baseUrl");
    QTest::addColumn<QString>("shownUrl");
    QTest::addColumn<QString>("tail");
    const QString bad = base(400);
    QTest::newRow("400")
        << bad << bad + "/api/v0/event"
        << QStringLiteral("HTTP status: 400\nURL: %1/api/v0/event\nQNetworkReply error: 302 (")
               .arg(bad);
    QString withLogin = bad;
    withLogin.replace(QLatin1String("http://"), QLatin1String("http://user:s3cret@"));
    QTest::newRow("a login in the address is not shown")
        << withLogin << bad + "/api/v0/event" << QStringLiteral("HTTP status: 400\n");
    // Nothing answers on a free port, so there is no HTTP status and the message shows 0.
    const QString refused = QStringLiteral("http://127.0.0.1:%1").arg(LoopbackPort::freeTcpPort());
    QTest::newRow("connection refused")
        << refused << refused + "/api/v0/event"
        << QStringLiteral("HTTP status: 0\nURL: %1/api/v0/event\nQNetworkReply error: 1 (")
               .arg(refused);
}

void TestAptabaseManager::failedDeliveriesReportStatusUrlAndBody()
{
    QFETCH(QString, baseUrl);
    QFETCH(QString, shownUrl);
    QFETCH(QString, tail);
    AptabaseManager analytics;
    analytics.setAppKey(QStringLiteral("A-US-1"));
    analytics.setBaseUrl(baseUrl);
    analytics.recordEvent(QStringLiteral("failing"));
    // Code 1 stands for a delivery that failed; code 2, in the next test, for an event that was
    // not sent at all.
    QTRY_COMPARE_WITH_TIMEOUT(analytics.getLastErrorCode(), 1, 10000);
    const QString message = analytics.getLastErrorMessage();
    QVERIFY2(message.startsWith(
                 QStringLiteral("AptabaseManager::onReplyFinished: Failed to send event\n") + tail),
        qPrintable(message));
    QVERIFY(message.contains(QStringLiteral("\nURL: ") + shownUrl + QStringLiteral("\n")));
    QVERIFY(!message.contains(QStringLiteral("s3cret")));
    // The server's port tells the rows apart. Only the refused row lacks it, and as no answer
    // came, its message ends right after the body label.
    if (!baseUrl.contains(QLatin1String("127.0.0.1:") + QString::number(m_http.port())))
        QVERIFY(message.endsWith(QStringLiteral("\nResponse body: ")));
    else
        QVERIFY(message.endsWith(QStringLiteral("\nResponse body: status 400")));
    // Four line breaks make five lines: heading, status, URL, Qt error and body.
    QCOMPARE(message.count(QLatin1Char('\n')), 4);
}

void TestAptabaseManager::missingKeyOrBaseUrlNeverReachesTheNetwork()
{
    AptabaseManager noKey;
    noKey.setBaseUrl(base(202));
    noKey.recordEvent(QStringLiteral("dropped"));
    // The error is set before recordEvent returns, so no polling is needed.
    QCOMPARE(noKey.getLastErrorCode(), 2);
    QCOMPARE(noKey.getLastErrorMessage(),
        QStringLiteral("AptabaseManager::recordEvent: No Aptabase app key set"));

    AptabaseManager noBase;
    // An empty address counts as an explicit one as well: the EU key set afterwards does not fill
    // it in.
    noBase.setBaseUrl(QString());
    noBase.setAppKey(QStringLiteral("A-EU-1"));
    noBase.recordEvent(QStringLiteral("dropped"));
    QCOMPARE(noBase.getLastErrorCode(), 2);
    QCOMPARE(noBase.getLastErrorMessage(),
        QStringLiteral("AptabaseManager::recordEvent: Could not determine Aptabase base URL"));
    // Gives a request sent by mistake time to arrive before the count is taken.
    QTest::qWait(100);
    QCOMPARE(m_http.requests().size(), 0);
}

ORVIX_TEST_MAIN(TestAptabaseManager)
#include "tst_AptabaseManager.moc"
