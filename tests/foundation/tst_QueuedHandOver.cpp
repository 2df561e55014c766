#include "TestGuard.h"
#include "foundation/QueuedHandOver.h"

#include <QThread>
#include <QtTest>

#include <array>
#include <atomic>

// A queued call and a queued signal are ordered after what their sender
// wrote, captures and arguments included; under the tsan preset the sanitizer
// must see that order, not only Qt's hidden queue lock.
class Sender : public QObject
{
    Q_OBJECT
signals:
    void block(QList<int> values, int index);
};

class TestQueuedHandOver : public QObject
{
    Q_OBJECT

private slots:
    void receiversSeeWhatTheSenderWrote()
    {
        // The receiving thread is kept busy by the stream of calls, so it
        // takes each next one from its queue without a wake-up that the
        // sanitizer could see.
        QThread thread;
        QObject receiver;
        receiver.moveToThread(&thread);
        Sender sender;
        constexpr int kCalls = 64;
        std::array<int, kCalls> written {};
        std::array<int, kCalls> seenByCall {};
        std::array<int, kCalls> seenBySignal {};
        std::atomic<int> done { 0 };
        connect(&sender, &Sender::block, &receiver,
            [&](const QList<int> &values, int index) {
                QueuedHandOver::received();
                seenBySignal[size_t(index)] = values.value(0) + written[size_t(index)];
                done.fetch_add(1);
            });
        thread.start();
        for (int i = 0; i < kCalls; ++i) {
            written[size_t(i)] = i + 1;
            const QList<int> values { 1000 * (i + 1) };
            QueuedHandOver::post([&] {
                QMetaObject::invokeMethod(
                    &receiver,
                    [&, i, values] {
                        QueuedHandOver::received();
                        seenByCall[size_t(i)] = values.first() + written[size_t(i)];
                        done.fetch_add(1);
                    },
                    Qt::QueuedConnection);
            });
            QueuedHandOver::post([&] { emit sender.block(values, i); });
        }
        QTRY_COMPARE(done.load(), 2 * kCalls);
        thread.quit();
        thread.wait();
        for (int i = 0; i < kCalls; ++i) {
            QCOMPARE(seenByCall[size_t(i)], 1001 * (i + 1));
            QCOMPARE(seenBySignal[size_t(i)], 1001 * (i + 1));
        }
    }
};

ORVIX_TEST_MAIN(TestQueuedHandOver)
#include "tst_QueuedHandOver.moc"
