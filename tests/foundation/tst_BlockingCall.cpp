#include "TestGuard.h"
#include "foundation/BlockingCall.h"

#include <QElapsedTimer>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>

namespace {
// Holds the context's thread inside one event, as a plug-in that never
// returns holds the audio thread, until the test lets it go.
class ThreadHold
{
public:
    explicit ThreadHold(QObject *context)
    {
        QMetaObject::invokeMethod(
            context,
            [this] {
                std::unique_lock<std::mutex> lock(m_lock);
                m_entered = true;
                m_changed.notify_all();
                m_changed.wait(lock, [this] { return m_released; });
            },
            Qt::QueuedConnection);
        std::unique_lock<std::mutex> lock(m_lock);
        m_changed.wait(lock, [this] { return m_entered; });
    }
    ~ThreadHold() { release(); }
    ThreadHold(const ThreadHold &) = delete;
    ThreadHold &operator=(const ThreadHold &) = delete;

    void release()
    {
        const std::lock_guard<std::mutex> guard(m_lock);
        m_released = true;
        m_changed.notify_all();
    }

private:
    std::mutex m_lock;
    std::condition_variable m_changed;
    bool m_entered = false;
    bool m_released = false;
};

std::atomic<int> s_lateRuns { 0 };
} // namespace

class TestBlockingCall : public QObject
{
    Q_OBJECT

    QThread m_thread;
    QObject *m_context = nullptr;

private slots:
    void init()
    {
        m_context = new QObject;
        m_context->moveToThread(&m_thread);
        m_thread.start();
    }

    void cleanup()
    {
        m_context->deleteLater();
        m_thread.quit();
        m_thread.wait();
    }

    void boundedCallOnAFreeThreadRunsThereAndHandsItsWritesBack()
    {
        int written = 0;
        QThread *ranOn = nullptr;
        QVERIFY(BlockingCall::runFor(
            m_context,
            [&] {
                written = 42;
                ranOn = QThread::currentThread();
            },
            5000));
        // Plain data, read without a lock: the call's order is all there is.
        QCOMPARE(written, 42);
        QCOMPARE(ranOn, &m_thread);
    }

    void boundedCallOnAHeldThreadGivesUpInTimeAndNeverRunsLater()
    {
        s_lateRuns = 0;
        auto hold = std::make_unique<ThreadHold>(m_context);
        {
            // The work's captures die with this scope; had it run after its
            // caller left, the sanitizers would see the freed memory read.
            auto freedAfter = std::make_unique<std::string>("the caller's data");
            std::string *data = freedAfter.get();
            QElapsedTimer waited;
            waited.start();
            QVERIFY(!BlockingCall::runFor(
                m_context,
                [data] {
                    s_lateRuns.fetch_add(1);
                    data->append(" changed");
                },
                200));
            QVERIFY2(waited.elapsed() >= 190, qPrintable(QString::number(waited.elapsed())));
            QVERIFY2(waited.elapsed() < 3000, qPrintable(QString::number(waited.elapsed())));
        }
        // Let the thread go: the queued call is delivered now, and drops.
        hold->release();
        BlockingCall::run(m_context, [] {});
        QCOMPARE(s_lateRuns.load(), 0);
        // The thread goes on serving bounded calls.
        int after = 0;
        QVERIFY(BlockingCall::runFor(m_context, [&after] { after = 1; }, 5000));
        QCOMPARE(after, 1);
    }

    void workBegunInTimeIsWaitedForToItsEnd()
    {
        // It runs on the caller's data: the caller may not leave beside it.
        int written = 0;
        QVERIFY(BlockingCall::runFor(
            m_context,
            [&written] {
                QThread::msleep(300);
                written = 7;
            },
            50));
        QCOMPARE(written, 7);
    }

    void callOnTheContextsOwnThreadRunsAtOnce()
    {
        QObject here;
        int written = 0;
        QVERIFY(BlockingCall::runFor(&here, [&written] { written = 3; }, 0));
        QCOMPARE(written, 3);
    }
};

ORVIX_TEST_MAIN_APP(TestBlockingCall, QCoreApplication)
#include "tst_BlockingCall.moc"
