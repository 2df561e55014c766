/*
 * Runs blocks from a source node through an APWatchdogNode into a probe and checks what the probe
 * received. Most tests use WatchdogRig, whose clock is a plain number: a test moves it on by hand,
 * then feeds a block or calls a timer slot itself, so 500 ms pass at once. The watchdog measures
 * silence and starvation against that clock, and its timeline end decides how many noise blocks
 * fill a gap. The last test drops the rig and lets the node's own timers run, with wide limits on
 * the counts.
 */
#include "AudioNodeProbe.h"
#include "AudioTestFeed.h"
#include "TestGuard.h"

#include "audio/APBufferSourceNode.h"
#include "audio/APWatchdogNode.h"

#include <QElapsedTimer>

#include <cmath>

// Watchdog rules on an injected clock, plus one run on real timers.
class TestAPWatchdogNode : public QObject
{
    Q_OBJECT
private slots:
    void selfClockPeriod_data();
    void selfClockPeriod();
    void silenceIsReplacedAfterHalfASecond();
    void tinySampleRestartsSilenceWindow();
    void silenceFromTheStartBecomesNoiseAfterHalfASecond();
    void onlyZeroesAreSilence_data();
    void onlyZeroesAreSilence();
    void starvationClocksNoiseUntilBlocksReturn();
    void aGraphBuiltAnewGoesOnFromTheTimelineBefore_data();
    void aGraphBuiltAnewGoesOnFromTheTimelineBefore();
    void aContinuedWatchdogThatStarvesFillsFromTheTimelineBefore();
    void startTwiceActsOnce();
    void selfClocksOnRealTimers();
};

namespace {
// True for samples that hold at least one non-zero value and stay within the noise amplitude. An
// empty or all-zero vector is not noise, so a block of silence passed on unchanged fails this
// check, as does one sample that is too loud.
bool isNoise(const QVector<float> &samples)
{
    bool nonZero = false;
    for (float s : samples) {
        // The factor leaves room for float rounding at the very edge of the range.
        if (std::fabs(s) > APWatchdogNode::kNoiseAmplitude * 1.0001f)
            return false;
        nonZero = nonZero || s != 0.0f;
    }
    return nonZero;
}

struct WatchdogRig
{
    // Milliseconds. The start value is arbitrary, since tests work with differences such as now +
    // 500, but it leaves room for a timeline end that lies before it.
    qint64 now = 1000;
    APBufferSourceNode source;
    APWatchdogNode watchdog;
    AudioNodeProbe probe;
    explicit WatchdogRig(float blockSeconds = 0.004f) : source(1000, 2, blockSeconds)
    {
        // The lambda reads now through the rig's address, so a rig has to stay where it was built
        // for as long as its watchdog is used.
        watchdog.setClock([this] { return now; });
        QCOMPARE_EQ(AudioNodeProbe::link(&source, 0, &watchdog, 0), APBaseNode::NoError);
        QCOMPARE_EQ(AudioNodeProbe::link(&watchdog, 0, &probe, 0), APBaseNode::NoError);
    }
    // Four samples per channel fit the default block only: 1000 Hz for 0.004 s is 4 frames. A rig
    // with another block length has to call feedBlock with its own sizes.
    void feed(float value) { feedBlock(&source, {QVector<float>(4, value), QVector<float>(4, value)}); }
};
} // namespace

void TestAPWatchdogNode::selfClockPeriod_data()
{
    QTest::addColumn<float>("duration");
    QTest::addColumn<int>("period");
    // The period is in whole milliseconds, so 21.3 gives 21. Durations below one millisecond, zero
    // included, give 10, which keeps a timer from running with no pause at all.
    QTest::newRow("21.3 ms") << 0.0213f << 21;
    QTest::newRow("below 1 ms") << 0.0005f << 10;
    QTest::newRow("zero") << 0.0f << 10;
}

void TestAPWatchdogNode::selfClockPeriod()
{
    QFETCH(float, duration);
    QFETCH(int, period);
    QCOMPARE(APWatchdogNode::selfClockPeriodMs(duration), period);
}

void TestAPWatchdogNode::silenceIsReplacedAfterHalfASecond()
{
    WatchdogRig rig;
    rig.feed(0.5f);
    // One millisecond short of the limit: the zeroes must still come out as zeroes. The next step
    // reaches exactly 500 ms, and that block is already replaced.
    rig.now += 499;
    rig.feed(0.0f);
    QCOMPARE(rig.probe.blocks.last()[0], QVector<float>(4, 0.0f));
    rig.now += 1;
    rig.feed(0.0f);
    QVERIFY(isNoise(rig.probe.blocks.last()[0]));
    QVERIFY(isNoise(rig.probe.blocks.last()[1]));
    // Sound ends the replacement at once. Four blocks in and four out show that noise took the
    // place of a silent block and was not added to it.
    rig.feed(0.25f);
    QCOMPARE(rig.probe.blocks.last()[0], QVector<float>(4, 0.25f));
    QCOMPARE(rig.probe.blocks.size(), 4);
}

void TestAPWatchdogNode::tinySampleRestartsSilenceWindow()
{
    WatchdogRig rig;
    rig.now += 600;
    QVector<float> almost(4, 0.0f);
    almost[3] = 1e-30f;
    // The only non-zero sample sits in the second channel, so one channel with sound keeps the
    // whole block. After 600 ms without sound an all-zero block would have become noise here.
    feedBlock(&rig.source, {QVector<float>(4, 0.0f), almost});
    QCOMPARE(rig.probe.blocks.last()[1], almost);
    // 400 ms after the tiny sample, but 1000 ms after the rig was built. The zeroes pass because
    // the window now counts from that sample.
    rig.now += 400;
    rig.feed(0.0f);
    QCOMPARE(rig.probe.blocks.last()[0], QVector<float>(4, 0.0f));
}

// One sample anywhere in a block of 20 (the scan takes eight at a time, then
// the rest) keeps the block as it is; zeroes of either sign are silence.
void TestAPWatchdogNode::onlyZeroesAreSilence_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<float>("value");
    QTest::addColumn<bool>("sound");
    const struct { const char *name; float value; bool sound; } values[] = {
        { "tiny", 1e-30f, true }, { "denormal", 1e-45f, true }, { "negative", -1e-30f, true },
        { "minus zero", -0.0f, false },
    };
    for (const auto &v : values) {
        // The positions are the edges of the scan: 0 and 7 bound the first eight samples, 8 and 15
        // the second, 16 and 19 the remaining four.
        for (const int position : { 0, 7, 8, 15, 16, 19 })
            QTest::addRow("%s at %d", v.name, position) << position << v.value << v.sound;
    }
}

void TestAPWatchdogNode::onlyZeroesAreSilence()
{
    QFETCH(int, position);
    QFETCH(float, value);
    QFETCH(bool, sound);
    WatchdogRig rig(0.02f);
    // The window runs before any block has arrived, so the first block is already judged as one
    // that comes after more than half a second of silence.
    rig.now += 600;
    QVector<float> block(20, 0.0f);
    block[position] = value;
    feedBlock(&rig.source, {QVector<float>(20, 0.0f), block});
    const QVector<float> out = rig.probe.blocks.last()[1];
    if (sound) {
        QCOMPARE(out[position], value);
        // The other channel holds nothing but zeroes and must stay so: the block is kept or
        // replaced as a whole, not per channel.
        QCOMPARE(rig.probe.blocks.last()[0], QVector<float>(20, 0.0f));
    } else {
        QVERIFY(isNoise(out));
    }
}

void TestAPWatchdogNode::silenceFromTheStartBecomesNoiseAfterHalfASecond()
{
    WatchdogRig rig;
    rig.feed(0.0f);
    QCOMPARE(rig.probe.blocks.last()[0], QVector<float>(4, 0.0f));
    rig.now += 500;
    rig.feed(0.0f);
    QVERIFY(isNoise(rig.probe.blocks.last()[0]));
}

void TestAPWatchdogNode::starvationClocksNoiseUntilBlocksReturn()
{
    WatchdogRig rig;
    rig.feed(0.5f);
    rig.now += 200;
    rig.watchdog.starveSlot(); // a block arrived less than 500 ms ago
    QCOMPARE(rig.probe.blocks.size(), 1);
    // The half second waited is filled whole: 125 blocks of 4 ms at once.
    rig.now += 300;
    rig.watchdog.starveSlot();
    QCOMPARE(rig.probe.blocks.size(), 126);
    // Block 0 is the sound fed at the start, so the noise begins at index 1.
    for (qsizetype i = 1; i < rig.probe.blocks.size(); ++i)
        QVERIFY(isNoise(rig.probe.blocks[i][0]) && isNoise(rig.probe.blocks[i][1]));
    QCOMPARE(rig.watchdog.timelineEndMs(), rig.now);
    rig.now += 4;
    rig.watchdog.selfClockSlot();
    QCOMPARE(rig.probe.blocks.size(), 127);
    QVERIFY(isNoise(rig.probe.blocks.last()[1]));
    // A late tick makes up for the blocks it missed; an early one adds none.
    rig.now += 11;
    // 11 ms hold two whole blocks of 4 ms. The 3 ms left over are not lost: one more millisecond
    // completes the next block.
    rig.watchdog.selfClockSlot();
    QCOMPARE(rig.probe.blocks.size(), 129);
    rig.now += 1;
    rig.watchdog.selfClockSlot();
    QCOMPARE(rig.probe.blocks.size(), 130);
    // The clock has not moved since the last call, so there is nothing to fill.
    rig.watchdog.selfClockSlot();
    QCOMPARE(rig.probe.blocks.size(), 130);
    // The first block back is passed on in the same call, and the clock stops.
    rig.feed(0.75f);
    QCOMPARE(rig.probe.blocks.size(), 131);
    QCOMPARE(rig.probe.blocks.last()[0], QVector<float>(4, 0.75f));
    // A tick that still comes in after the return of sound must not add a block.
    rig.watchdog.selfClockSlot();
    QCOMPARE(rig.probe.blocks.size(), 131);
    // Blocks that come late but within the wait fill nothing.
    rig.now += 300;
    rig.feed(0.75f);
    QCOMPARE(rig.probe.blocks.size(), 132);
}

void TestAPWatchdogNode::aGraphBuiltAnewGoesOnFromTheTimelineBefore_data()
{
    QTest::addColumn<qint64>("endedMsAgo");
    QTest::addColumn<int>("filled");
    // The first block holds the last 4 ms; the 96 ms before it are filled.
    QTest::newRow("a rebuild of 100 ms") << qint64(100) << 24;
    // Of the 7 ms, 4 belong to the arriving block; the 3 left over are less than one block.
    QTest::newRow("less than a block missing") << qint64(7) << 0;
    QTest::newRow("longer ago than a show's outage")
        << qint64(APWatchdogNode::kMaxContinuationMs + 1) << 0;
    QTest::newRow("a time still to come") << qint64(-50) << 0;
}

void TestAPWatchdogNode::aGraphBuiltAnewGoesOnFromTheTimelineBefore()
{
    QFETCH(qint64, endedMsAgo);
    QFETCH(int, filled);
    WatchdogRig rig;
    rig.now += 60000;
    // Hands over the end of an earlier timeline. For 100 ms the gap less the block's own 4 ms is
    // 96, which makes 24 noise blocks ahead of it.
    rig.watchdog.continueTimeline(rig.now - endedMsAgo);
    rig.feed(0.5f);
    QCOMPARE(rig.probe.blocks.size(), filled + 1);
    for (int i = 0; i < filled; ++i)
        QVERIFY(isNoise(rig.probe.blocks[i][0]) && isNoise(rig.probe.blocks[i][1]));
    // The block itself is passed on as it came, after the gap.
    QCOMPARE(rig.probe.blocks.last()[0], QVector<float>(4, 0.5f));
    QCOMPARE(rig.probe.blocks.last()[1], QVector<float>(4, 0.5f));
    // The arriving block ends at the present time, whether or not a gap was filled.
    QCOMPARE(rig.watchdog.timelineEndMs(), rig.now);
    // Only the first block after the rebuild fills a gap.
    rig.now += 100;
    rig.feed(0.5f);
    QCOMPARE(rig.probe.blocks.size(), filled + 2);
}

void TestAPWatchdogNode::aContinuedWatchdogThatStarvesFillsFromTheTimelineBefore()
{
    WatchdogRig rig;
    rig.watchdog.continueTimeline(rig.now - 200);
    rig.now += 500;
    rig.watchdog.starveSlot();
    // The gap counts from the timeline handed over, at 800, up to 1500, and not from the rig's
    // start at 1000: 700 ms make 175 blocks.
    QCOMPARE(rig.probe.blocks.size(), 700 / 4);
    QCOMPARE(rig.watchdog.timelineEndMs(), rig.now);
    // And no block of its own is filled twice.
    rig.feed(0.25f);
    QCOMPARE(rig.probe.blocks.size(), 700 / 4 + 1);
}

void TestAPWatchdogNode::startTwiceActsOnce()
{
    APWatchdogNode watchdog;
    QVERIFY(!watchdog.isStarted());
    watchdog.start();
    watchdog.start();
    QVERIFY(watchdog.isStarted());
    // Starts are not counted: one stop undoes both, and a further stop changes nothing.
    watchdog.stop();
    QVERIFY(!watchdog.isStarted());
    watchdog.stop();
    QVERIFY(!watchdog.isStarted());
}

void TestAPWatchdogNode::selfClocksOnRealTimers()
{
    APBufferSourceNode source(1000, 1, 0.02f); // 20 ms blocks
    APWatchdogNode watchdog;
    AudioNodeProbe probe;
    QCOMPARE(AudioNodeProbe::link(&source, 0, &watchdog, 0), APBaseNode::NoError);
    QCOMPARE(AudioNodeProbe::link(&watchdog, 0, &probe, 0), APBaseNode::NoError);
    watchdog.start();
    feedBlock(&source, {QVector<float>(20, 0.5f)});
    QElapsedTimer clock;
    clock.start();
    QTRY_VERIFY_WITH_TIMEOUT(probe.blocks.size() >= 2, 2000);
    // The clock starts just after the block was fed, so it may read a little under 500 ms; 480
    // leaves room for that.
    QVERIFY2(clock.elapsed() >= 480, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(isNoise(probe.blocks[1][0]));
    // About one noise block per 20 ms from then on.
    const int before = int(probe.blocks.size());
    QTest::qWait(200);
    const int clocked = int(probe.blocks.size()) - before;
    // 200 ms at 20 ms each would be 10 blocks; the range allows for timers that run late or catch
    // up.
    QVERIFY2(clocked >= 5 && clocked <= 12, qPrintable(QString::number(clocked)));
    feedBlock(&source, {QVector<float>(20, 0.5f)});
    const int afterReturn = int(probe.blocks.size());
    // Longer than several self-clock periods but well under the 500 ms wait, so neither an old
    // tick nor new starvation may add a block.
    QTest::qWait(100);
    QCOMPARE(int(probe.blocks.size()), afterReturn);
    watchdog.stop();
}

ORVIX_TEST_MAIN_APP(TestAPWatchdogNode, QCoreApplication)
#include "tst_APWatchdogNode.moc"
