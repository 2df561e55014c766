#include "TestGuard.h"
#include "foundation/PooledTask.h"

#include <QThreadPool>
#include <QtTest>

#include <array>
#include <atomic>

// Pooled work is ordered after what its starter wrote; under the tsan preset
// the sanitizer must see that order, not only the pool's hidden lock.
class TestPooledTask : public QObject
{
    Q_OBJECT

private slots:
    void tasksSeeWhatTheirStarterWroteBeforeStarting()
    {
        // One pool thread, kept busy, takes each next task straight from the
        // queue without waiting: only the hand-off orders it after the write.
        QThreadPool pool;
        pool.setMaxThreadCount(1);
        constexpr int kTasks = 64;
        std::array<int, kTasks> written {};
        std::array<int, kTasks> seen {};
        std::atomic<int> done { 0 };
        for (int i = 0; i < kTasks; ++i) {
            written[i] = i + 1;
            PooledTask::start(&pool, [&, i] {
                seen[i] = written[i];
                done.fetch_add(1);
            });
        }
        QTRY_COMPARE(done.load(), kTasks);
        pool.waitForDone();
        for (int i = 0; i < kTasks; ++i)
            QCOMPARE(seen[i], i + 1);
    }
};

ORVIX_TEST_MAIN(TestPooledTask)
#include "tst_PooledTask.moc"
