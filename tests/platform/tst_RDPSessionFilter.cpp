/*
 * Tests how RDPSessionFilter turns session codes into signals and log lines, and how it keeps
 * track of its registration. Codes go straight into handleSessionChange, so no real session has to
 * change. The debounce cases replace the filter's clock with a variable, which makes the time
 * limits exact and needs no sleeping. Log output is compared through MessageCapture, so the
 * message texts are part of what is tested.
 */
#include "MessageCapture.h"
#include "TestGuard.h"
#include "platform/RDPSessionFilter.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// One notification in a test row: the clock reading at which it arrives and its session code.
struct Delivery
{
    qint64 atMs;
    quint64 code;
};

} // namespace
// Lets the list travel through addColumn and QFETCH; the macro has to stand outside any namespace.
Q_DECLARE_METATYPE(QList<Delivery>)

class TestRDPSessionFilter : public QObject
{
    Q_OBJECT

private slots:
    // Notifications at given times: how many signals and log lines survive.
    void debounce_data()
    {
        QTest::addColumn<QList<Delivery>>("deliveries");
        QTest::addColumn<int>("connected");
        QTest::addColumn<int>("disconnected");
        QTest::addColumn<int>("logLines");
        // The second arrives 1030 - 1000 = 30 ms later, inside the 100 ms limit, so it gives
        // neither a signal nor a log line.
        QTest::newRow("same code 30 ms apart")
            << QList<Delivery> { { 1000, 3 }, { 1030, 3 } } << 1 << 0 << 1;
        QTest::newRow("same code 150 ms apart")
            << QList<Delivery> { { 1000, 3 }, { 1150, 3 } } << 2 << 0 << 2;
        // The limit itself is outside the window: a gap of exactly 100 ms lets the repeat through.
        QTest::newRow("same code exactly 100 ms apart")
            << QList<Delivery> { { 1000, 4 }, { 1100, 4 } } << 0 << 2 << 2;
        // Only a repeat of the same code is dropped; a different code passes however soon it
        // comes.
        QTest::newRow("connect then disconnect within 100 ms")
            << QList<Delivery> { { 1000, 3 }, { 1010, 4 } } << 1 << 1 << 2;
        // Time zero must not look like a repeat of some earlier message that never happened.
        QTest::newRow("first message at clock zero") << QList<Delivery> { { 0, 3 } } << 1 << 0 << 1;
        // Code 1 and the first 2 are logged; the second 2 comes 10 ms after the first and is
        // dropped, leaving two lines and no signals.
        QTest::newRow("console codes log only")
            << QList<Delivery> { { 0, 1 }, { 10, 2 }, { 20, 2 } } << 0 << 0 << 2;
        // A code without action still counts as the last one handled.
        QTest::newRow("lock code between repeats")
            << QList<Delivery> { { 0, 3 }, { 10, 7 }, { 20, 3 }, { 30, 7 } } << 2 << 0 << 2;
    }
    // Replays one row and counts the results. In the lock code row each code differs from the one
    // before it, so both 3s pass although they are 20 ms apart, while the 7s add no line.
    void debounce()
    {
        QFETCH(QList<Delivery>, deliveries);
        QFETCH(int, connected);
        QFETCH(int, disconnected);
        QFETCH(int, logLines);
        RDPSessionFilter filter;
        qint64 now = 0;
        // The filter reads now through the reference, so setting it in the loop moves the filter's
        // time.
        filter.setClock([&now] { return now; });
        QSignalSpy up(&filter, &RDPSessionFilter::rdpSessionConnectedSignal);
        QSignalSpy down(&filter, &RDPSessionFilter::rdpSessionDisconnectedSignal);
        MessageCapture log;
        // Not registered: the signals come all the same.
        for (const Delivery &d : deliveries) {
            now = d.atMs;
            filter.handleSessionChange(d.code);
        }
        QCOMPARE(up.count(), connected);
        QCOMPARE(down.count(), disconnected);
        QCOMPARE(log.countContaining(QStringLiteral("RDPSessionFilter: ")), logLines);
    }

    void logTexts()
    {
        RDPSessionFilter filter;
        MessageCapture log;
        // The four codes all differ, so none is dropped as a repeat although they follow each
        // other at once on the filter's own clock.
        filter.handleSessionChange(RDPSessionFilter::ConsoleConnect);
        filter.handleSessionChange(RDPSessionFilter::ConsoleDisconnect);
        filter.handleSessionChange(RDPSessionFilter::RemoteConnect);
        filter.handleSessionChange(RDPSessionFilter::RemoteDisconnect);
        for (const char *text : { "RDPSessionFilter: Console connected",
                 "RDPSessionFilter: Console disconnected (may indicate RDP takeover)",
                 "RDPSessionFilter: RDP session connected",
                 "RDPSessionFilter: RDP session disconnected" })
            QCOMPARE(log.count(QtInfoMsg, QLatin1String(text)), 1);
    }

    void registration()
    {
        // Declared outside the inner block so that it outlives the filter and still catches what
        // the destructor logs.
        MessageCapture log;
        {
            RDPSessionFilter filter;
            QVERIFY(!filter.registerForRDPSessionNotifications(0));
            QCOMPARE(log.count(QtWarningMsg,
                         QStringLiteral("RDPSessionFilter: Cannot register with null HWND")),
                1);
            filter.unregisterRDPSessionNotifications(42); // not registered: nothing
            QVERIFY(filter.registerForRDPSessionNotifications(42));
            QVERIFY(filter.isRegistered());
            // A second registration reports success without registering again, even for another
            // handle, and leaves only a debug message.
            QVERIFY(filter.registerForRDPSessionNotifications(43));
            QCOMPARE(log.count(QtDebugMsg,
                         QStringLiteral(
                             "RDPSessionFilter: Already registered for RDP session notifications")),
                1);
            // A null handle is refused with a warning and must not end the existing registration.
            filter.unregisterRDPSessionNotifications(0);
            QVERIFY(filter.isRegistered());
            QCOMPARE(log.count(QtWarningMsg,
                         QStringLiteral("RDPSessionFilter: Cannot unregister with null HWND")),
                1);
            // The filter never swallows a message.
            qintptr result = 0;
            // Returning false lets Qt go on handling the event. The null message also checks that
            // neither event type makes the filter read through the pointer.
            QVERIFY(!filter.nativeEventFilter("xcb_generic_event_t", nullptr, &result));
            QVERIFY(!filter.nativeEventFilter("windows_generic_MSG", nullptr, &result));
        }
        // The destructor unregisters the remembered handle.
        QCOMPARE(log.count(QtDebugMsg,
                     QStringLiteral("RDPSessionFilter: Unregistered RDP session notifications")),
            1);
    }
};

ORVIX_TEST_MAIN_APP(TestRDPSessionFilter, QCoreApplication)
#include "tst_RDPSessionFilter.moc"
