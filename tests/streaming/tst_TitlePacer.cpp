#include "TestGuard.h"

#include "streaming/TitlePacer.h"

#include <QElapsedTimer>
#include <QtTest>

// The pacing of link titles: the first of a burst at once and its last at
// the end of the interval, nothing in between; a change-only pacer (the log)
// names each change once; a reset starts it afresh.
class TestTitlePacer : public QObject
{
    Q_OBJECT

private slots:
    void burstGivesItsFirstAtOnceAndItsLastAtTheEnd();
    void heldTitlesAreDeliveredOnFlush_data();
    void heldTitlesAreDeliveredOnFlush();
    void resetForgetsWhatWasHeldAndDelivered();
};

void TestTitlePacer::burstGivesItsFirstAtOnceAndItsLastAtTheEnd()
{
    QStringList delivered;
    QElapsedTimer clock;
    qint64 lastAt = -1;
    // Long enough that no stall of a loaded machine between two offers ends it.
    TitlePacer pacer(1000, [&](const QString &title) {
        delivered.append(title);
        lastAt = clock.elapsed();
    });
    clock.start();
    pacer.offer(QStringLiteral("A"));
    QCOMPARE(delivered, QStringList { "A" });
    for (int i = 0; i < 1000; ++i)
        pacer.offer(QStringLiteral("burst %1").arg(i));
    pacer.offer(QStringLiteral("D"));
    QCOMPARE(delivered, QStringList { "A" });
    QVERIFY(pacer.isHolding());
    QTRY_COMPARE_WITH_TIMEOUT(delivered, (QStringList { "A", "D" }), 5000);
    // Timers may fire a little early, never much.
    QVERIFY2(lastAt >= 900, qPrintable(QString::number(lastAt)));
    QVERIFY(!pacer.isHolding());
    // After a quiet interval the next one goes at once again.
    QTest::qWait(1100);
    pacer.offer(QStringLiteral("E"));
    QCOMPARE(delivered, (QStringList { "A", "D", "E" }));
}

void TestTitlePacer::heldTitlesAreDeliveredOnFlush_data()
{
    QTest::addColumn<bool>("changesOnly");
    QTest::addColumn<QStringList>("offers");
    QTest::addColumn<QStringList>("delivered");
    QTest::newRow("every title, repeats too")
        << false << QStringList { "A", "A" } << QStringList { "A", "A" };
    QTest::newRow("every title, the last of the held ones")
        << false << QStringList { "A", "B", "C" } << QStringList { "A", "C" };
    QTest::newRow("changes, repeats named once")
        << true << QStringList { "A", "A", "A" } << QStringList { "A" };
    QTest::newRow("changes, back to the one named")
        << true << QStringList { "A", "B", "A" } << QStringList { "A" };
    QTest::newRow("changes, a change then its repeat")
        << true << QStringList { "A", "B", "B" } << QStringList { "A", "B" };
    QTest::newRow("nothing held") << true << QStringList { "A" } << QStringList { "A" };
}

void TestTitlePacer::heldTitlesAreDeliveredOnFlush()
{
    QFETCH(bool, changesOnly);
    QFETCH(QStringList, offers);
    QFETCH(QStringList, delivered);
    QStringList got;
    // An interval no test run reaches: only flush delivers what is held.
    TitlePacer pacer(3600 * 1000, [&](const QString &title) { got.append(title); });
    pacer.setChangesOnly(changesOnly);
    for (const QString &title : offers)
        pacer.offer(title);
    pacer.flush();
    QCOMPARE(got, delivered);
    pacer.flush();
    QCOMPARE(got, delivered);
}

void TestTitlePacer::resetForgetsWhatWasHeldAndDelivered()
{
    QStringList got;
    TitlePacer pacer(3600 * 1000, [&](const QString &title) { got.append(title); });
    pacer.setChangesOnly(true);
    pacer.offer(QStringLiteral("A"));
    pacer.offer(QStringLiteral("B"));
    QVERIFY(pacer.isHolding());
    pacer.reset();
    QVERIFY(!pacer.isHolding());
    pacer.flush();
    QCOMPARE(got, QStringList { "A" });
    // At once, although within the interval and equal to the last delivered.
    pacer.offer(QStringLiteral("A"));
    QCOMPARE(got, (QStringList { "A", "A" }));
}

ORVIX_TEST_MAIN_APP(TestTitlePacer, QCoreApplication)
#include "tst_TitlePacer.moc"
