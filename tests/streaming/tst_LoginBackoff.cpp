#include "TestGuard.h"

#include "streaming/LoginBackoff.h"

#include <QtTest>

// The link's password back-off by address: free failures, a block of a
// second that doubles with each further failure up to a few seconds, a long
// quiet that clears it (a right password does not), and a table that stays
// bounded without letting a flood of fresh addresses lift a guesser's block.
class TestLoginBackoff : public QObject
{
    Q_OBJECT

private slots:
    void blockFollowsTheFailures_data();
    void blockFollowsTheFailures();
    void addressesAreHeldBackEachOnItsOwn();
    void manyAddressesKeepTheTableBoundedAndTheGuesserBlocked();
};

void TestLoginBackoff::blockFollowsTheFailures_data()
{
    // Steps on one address: "f<ms>" a wrong password at that time. Then the
    // block left at askAt.
    QTest::addColumn<QString>("steps");
    QTest::addColumn<qint64>("askAt");
    QTest::addColumn<qint64>("blockedFor");
    const qint64 forget = LoginBackoff::kForgetAfterMs;
    QTest::newRow("two failures are free") << "f0 f0" << qint64(0) << qint64(0);
    QTest::newRow("the third blocks for a second") << "f0 f0 f0" << qint64(0) << qint64(1000);
    QTest::newRow("the block runs out") << "f0 f0 f0" << qint64(1000) << qint64(0);
    QTest::newRow("then it doubles") << "f0 f0 f0 f1000" << qint64(1000) << qint64(2000);
    QTest::newRow("and doubles again") << "f0 f0 f0 f1000 f3000" << qint64(3001) << qint64(3999);
    QString many;
    qint64 t = 0;
    for (int i = 0; i < 40; ++i) {
        many += QStringLiteral("f%1 ").arg(t);
        t += 60000;
    }
    QTest::newRow("capped at four seconds") << many.trimmed() << t - 60000 << qint64(4000);
    // A guess every 5 s beside a sender's logins: never forgiven meanwhile.
    QTest::newRow("spread-out guesses still add up")
        << "f0 f5000 f10000 f15000" << qint64(15000) << qint64(2000);
    QTest::newRow("a long quiet starts afresh")
        << QStringLiteral("f0 f0 f0 f1000 f%1 f%1").arg(1000 + forget) << 1000 + forget
        << qint64(0);
    QTest::newRow("a quiet shorter than that does not")
        << QStringLiteral("f0 f0 f0 f1000 f%1").arg(forget) << forget << qint64(4000);
}

void TestLoginBackoff::blockFollowsTheFailures()
{
    QFETCH(QString, steps);
    QFETCH(qint64, askAt);
    QFETCH(qint64, blockedFor);
    LoginBackoff backoff;
    const QString address = QStringLiteral("192.0.2.7");
    for (const QString &step : steps.split(QLatin1Char(' '))) {
        backoff.recordFailure(address, step.mid(1).toLongLong());
    }
    QCOMPARE(backoff.blockedFor(address, askAt), blockedFor);
    QCOMPARE(backoff.isBlocked(address, askAt), blockedFor > 0);
}

void TestLoginBackoff::addressesAreHeldBackEachOnItsOwn()
{
    LoginBackoff backoff;
    for (int i = 0; i < 5; ++i)
        backoff.recordFailure(QStringLiteral("192.0.2.7"), 0);
    backoff.recordFailure(QStringLiteral("192.0.2.8"), 0);
    QVERIFY(backoff.isBlocked(QStringLiteral("192.0.2.7"), 0));
    QVERIFY(!backoff.isBlocked(QStringLiteral("192.0.2.8"), 0));
    QVERIFY(!backoff.isBlocked(QStringLiteral("::1"), 0));
    // On record, blocked or not; the others not.
    QVERIFY(backoff.hasFailures(QStringLiteral("192.0.2.8"), 0));
    QVERIFY(!backoff.hasFailures(QStringLiteral("::1"), 0));
    QVERIFY(!backoff.hasFailures(QStringLiteral("192.0.2.8"), LoginBackoff::kForgetAfterMs));
}

void TestLoginBackoff::manyAddressesKeepTheTableBoundedAndTheGuesserBlocked()
{
    constexpr int kBound = 64;
    LoginBackoff backoff(kBound);
    const QString guesser = QStringLiteral("198.51.100.1");
    // The guesser at its cap: every attempt it gets is a failure.
    qint64 now = 0;
    for (int i = 0; i < 12; ++i) {
        backoff.recordFailure(guesser, now);
        now += backoff.blockedFor(guesser, now);
    }
    QCOMPARE(backoff.blockedFor(guesser, now - 1), qint64(1));
    const qint64 blockedAt = now - LoginBackoff::kLongestBlockMs;
    // Thousands of fresh addresses, one or two failures each, within its block.
    for (int i = 0; i < 5000; ++i) {
        const QString address
            = QStringLiteral("10.%1.%2.%3").arg(i >> 16).arg((i >> 8) & 255).arg(i & 255);
        backoff.recordFailure(address, blockedAt + i % 1000);
        if (i % 3 == 0)
            backoff.recordFailure(address, blockedAt + i % 1000);
        QVERIFY(backoff.size() <= kBound);
    }
    QVERIFY(backoff.isBlocked(guesser, blockedAt + 1000));

    // Addresses quiet past the forget time make room before anyone else goes.
    LoginBackoff quiet(2);
    quiet.recordFailure(QStringLiteral("a"), 0);
    for (int i = 0; i < 3; ++i)
        quiet.recordFailure(QStringLiteral("b"), LoginBackoff::kForgetAfterMs);
    quiet.recordFailure(QStringLiteral("c"), LoginBackoff::kForgetAfterMs);
    QCOMPARE(quiet.size(), 2);
    QVERIFY(quiet.isBlocked(QStringLiteral("b"), LoginBackoff::kForgetAfterMs));
}

ORVIX_TEST_MAIN_APP(TestLoginBackoff, QCoreApplication)
#include "tst_LoginBackoff.moc"
