/*
 * Drives a byte ring through its return codes and fill counters, first from one thread and then
 * from two. The third argument sets the mode: for write, 1 refuses what does not fit and 0
 * overwrites the oldest bytes; for read, 1 consumes and 0 peeks. A ring has to be given its
 * capacity with init before it carries data.
 */
#include "TestGuard.h"
#include "foundation/RingBuffer.h"

#include <QtTest>

#include <atomic>
#include <thread>
#include <vector>

class TestRingBuffer : public QObject
{
    Q_OBJECT

private slots:
    void fullRingRefusesOrOverwritesOldest()
    {
        RingBuffer rb;
        QCOMPARE(rb.init(8), 0);
        const char data[] = "ABCDEFGH";
        QCOMPARE(rb.write(data, 8, 0), 0);
        QCOMPARE(rb.filled(), 8);
        QCOMPARE(rb.space(), 0);
        QCOMPARE(rb.write("x", 1, 1), -1);
        // Overwriting three bytes in a full ring costs the three oldest: ABC goes, DEFGH stays and
        // xyz follows it.
        QCOMPARE(rb.write("xyz", 3, 0), 0);
        QCOMPARE(rb.filled(), 8);
        char out[8];
        QCOMPARE(rb.read(out, 8, 1), 8);
        QCOMPARE(QByteArray(out, 8), QByteArray("DEFGHxyz"));
        QCOMPARE(rb.filled(), 0);
    }

    void wrapsAndPeeks()
    {
        RingBuffer rb;
        rb.init(8);
        char out[8];
        QCOMPARE(rb.write("abcde", 5, 1), 0);
        QCOMPARE(rb.read(out, 5, 1), 5);
        // Five bytes in and out leave three before the end of the eight-byte storage, so six have
        // to be split.
        QCOMPARE(rb.write("123456", 6, 1), 0); // wraps at the end of the storage
        QCOMPARE(rb.read(out, 6, 0), 6);
        QCOMPARE(QByteArray(out, 6), QByteArray("123456"));
        QCOMPARE(rb.read(out, 6, 0), 6); // peek left it in place
        // Asking for seven of six bytes fails whole: nothing is handed over, and the count stays
        // at six.
        QCOMPARE(rb.read(out, 7, 1), -2);
        QCOMPARE(rb.filled(), 6);
        QCOMPARE(rb.read(out, 0, 1), 0);
        QCOMPARE(rb.readAll(out), 6);
        QCOMPARE(rb.filled(), 0);
    }

    void refusesOversizeAndUninitialised()
    {
        RingBuffer rb;
        char buf[16] = {};
        QCOMPARE(rb.write(buf, 4, 0), -3);
        QCOMPARE(rb.read(buf, 4, 1), -3);
        rb.init(8);
        // Nine bytes cannot fit a ring of eight even after dropping everything, so overwrite mode
        // refuses them too.
        QCOMPARE(rb.write(buf, 9, 0), -1);
        QCOMPARE(rb.write(buf, 9, 1), -1);
        QCOMPARE(rb.write(nullptr, 1, 0), -3);
    }

    void skipNeverPassesWrittenData()
    {
        RingBuffer rb;
        rb.init(8);
        rb.write("abcd", 4, 1);
        QCOMPARE(rb.skip(2), 2);
        // Two bytes are left, so a skip of ten is cut to two and reports that.
        QCOMPARE(rb.skip(10), 2);
        QCOMPARE(rb.filled(), 0);
        rb.write("ef", 2, 1);
        char out[2];
        QCOMPARE(rb.read(out, 2, 1), 2);
        QCOMPARE(QByteArray(out, 2), QByteArray("ef"));
    }

    void waitTimesOutAndWakes()
    {
        RingBuffer rb;
        rb.init(64);
        QCOMPARE(rb.waitForData(100, 20000), -4); // more than capacity: only a time-out ends it
        rb.clear();
        std::thread writer([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            rb.write("0123456789", 10, 0);
        });
        // Needs eight bytes; the writer's ten arrive while this call waits, so it returns 0 well
        // before its time-out.
        QCOMPARE(rb.waitForData(8, 2000000), 0);
        writer.join();
        QCOMPARE(rb.filled(), 10);
    }

    void producerConsumerKeepOrder()
    {
        RingBuffer rb;
        rb.init(1024);
        constexpr int total = 200000;
        std::atomic<bool> done{false};
        std::thread producer([&] {
            int next = 0;
            while (next < total) {
                // Refusing mode keeps the order: a full ring makes the producer try the same
                // number again, where overwriting would lose older ones.
                if (rb.write(&next, sizeof next, 1) == 0)
                    ++next;
            }
            done = true;
        });
        int expected = 0;
        while (expected < total) {
            int v;
            if (rb.read(&v, sizeof v, 1) == sizeof v) {
                QCOMPARE(v, expected);
                ++expected;
            }
        }
        producer.join();
        QVERIFY(done);
    }
};

ORVIX_TEST_MAIN_APP(TestRingBuffer, QCoreApplication)
#include "tst_RingBuffer.moc"
