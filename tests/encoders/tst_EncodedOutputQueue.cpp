#include "TestGuard.h"
#include "encoders/EncodedOutputQueue.h"

#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <thread>
#include <vector>

// The queue never dereferences its senders; distinct addresses suffice.
static Encoder *fakeSender(int k)
{
    static char senders[4];
    return reinterpret_cast<Encoder *>(&senders[k]);
}

// A turn of a real event loop that sleeps in between (QTest::qWait sleeps
// outside the loop, where the queue never sees it about to block).
static void runLoop(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

class TestEncodedOutputQueue : public QObject
{
    Q_OBJECT

private slots:
    void blocksWaitForTheLoopsNextTurn();
    void blocksAskForATurnOnlyAfterALongWait();
    void handlerStartingALoopKeepsTheOrder();
    void blocksFromSeveralThreadsArriveWholeAndInOrder();
};

void TestEncodedOutputQueue::blocksWaitForTheLoopsNextTurn()
{
    QList<QByteArray> got;
    QList<QThread *> threads;
    EncodedOutputQueue queue([&](const QByteArray &bytes, Encoder *) {
        got.append(bytes);
        threads.append(QThread::currentThread());
    });
    queue.drain();
    std::thread([&] {
        queue.push("one", fakeSender(0));
        queue.push("two", fakeSender(0));
    }).join();
    // Right after a turn of the loop the blocks ask for no turn of their own.
    QCoreApplication::sendPostedEvents(&queue);
    QVERIFY(got.isEmpty());
    QCOMPARE(queue.waiting(), 2);
    // The loop's next sleep takes them, on the queue's thread.
    runLoop(1);
    QCOMPARE(got, (QList<QByteArray> { "one", "two" }));
    QThread *const main = QCoreApplication::instance()->thread();
    QCOMPARE(threads, (QList<QThread *> { main, main }));
    QCOMPARE(queue.waiting(), 0);
}

void TestEncodedOutputQueue::blocksAskForATurnOnlyAfterALongWait()
{
    int got = 0;
    EncodedOutputQueue queue([&](const QByteArray &, Encoder *) { ++got; });
    queue.drain();
    queue.push("a", fakeSender(0));
    QCoreApplication::sendPostedEvents(&queue);
    QCOMPARE(got, 0);
    // The loop has not turned for longer than the hold: a block asks.
    QThread::msleep(EncodedOutputQueue::kMaxHoldMs + 20);
    queue.push("b", fakeSender(0));
    QCoreApplication::sendPostedEvents(&queue);
    QCOMPARE(got, 2);
    // A first block after a long quiet asks at once, and only once.
    QThread::msleep(EncodedOutputQueue::kMaxHoldMs + 20);
    queue.push("c", fakeSender(0));
    queue.push("d", fakeSender(0));
    QCoreApplication::sendPostedEvents(&queue);
    QCOMPARE(got, 4);
}

void TestEncodedOutputQueue::handlerStartingALoopKeepsTheOrder()
{
    QList<QByteArray> got;
    EncodedOutputQueue *queuePtr = nullptr;
    EncodedOutputQueue queue([&](const QByteArray &bytes, Encoder *sender) {
        got.append(bytes);
        if (bytes == "first") {
            // As a message box would: a nested loop, while a later block waits.
            queuePtr->push("third", sender);
            runLoop(5);
            queuePtr->drain();
        }
    });
    queuePtr = &queue;
    queue.push("first", fakeSender(1));
    queue.push("second", fakeSender(1));
    queue.drain();
    QCOMPARE(got, (QList<QByteArray> { "first", "second", "third" }));
}

void TestEncodedOutputQueue::blocksFromSeveralThreadsArriveWholeAndInOrder()
{
    constexpr int kSenders = 4;
    constexpr int kBlocks = 2000;
    std::vector<QList<int>> got(kSenders);
    EncodedOutputQueue queue([&](const QByteArray &bytes, Encoder *sender) {
        const auto k = reinterpret_cast<char *>(sender) - reinterpret_cast<char *>(fakeSender(0));
        got[size_t(k)].append(bytes.toInt());
    });
    std::vector<std::thread> encoders;
    for (int k = 0; k < kSenders; ++k) {
        encoders.emplace_back([&queue, k] {
            for (int i = 0; i < kBlocks; ++i) {
                queue.push(QByteArray::number(i), fakeSender(k));
                if (i % 100 == 0)
                    std::this_thread::yield();
            }
        });
    }
    QElapsedTimer clock;
    clock.start();
    int total = 0;
    while (total < kSenders * kBlocks && clock.elapsed() < 20000) {
        runLoop(1);
        total = 0;
        for (const QList<int> &list : got)
            total += int(list.size());
    }
    for (std::thread &t : encoders)
        t.join();
    queue.drain();
    for (int k = 0; k < kSenders; ++k) {
        QCOMPARE(got[size_t(k)].size(), kBlocks);
        for (int i = 0; i < kBlocks; ++i)
            QCOMPARE(got[size_t(k)].at(i), i);
    }
}

ORVIX_TEST_MAIN_APP(TestEncodedOutputQueue, QCoreApplication)
#include "tst_EncodedOutputQueue.moc"
