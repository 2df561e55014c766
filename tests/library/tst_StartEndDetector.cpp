/*
 * Feeds made-up samples to the detector and checks the two times it derives: where the leading
 * silence ends and where the trailing silence starts. Each run begins with init, which fixes the
 * window from duration and rate and resets the counts. feed then takes the samples in pieces, and
 * result, progress and isStartDecided answer from what was examined so far. Samples past the
 * window are not examined.
 */
#include "TestGuard.h"

#include "library/StartEndDetector.h"

#include <vector>

// The start/end detector on hand-made samples with a -20 dB threshold (0.1).
class TestStartEndDetector : public QObject
{
    Q_OBJECT
private slots:
    void findsFirstAndLastLoudSample_data();
    void findsFirstAndLastLoudSample();
    void startIsDecidedByALoudSampleOrAFullWindow();
    void emptyOrBrokenWindowsExamineNothing_data();
    void emptyOrBrokenWindowsExamineNothing();
};

namespace {
// 10 s at 1000 Hz, loud (0.5 or -0.5) at the given sample indices.
std::vector<float> samplesLoudAt(std::initializer_list<int> loud, int total = 10000)
{
    // 0.05 lies under the 0.1 threshold, so only the listed indices count as loud.
    std::vector<float> s(size_t(total), 0.05f);
    bool negative = false;
    for (int i : loud) {
        s[size_t(i)] = negative ? -0.5f : 0.5f;
        negative = !negative;
    }
    return s;
}
} // namespace

void TestStartEndDetector::findsFirstAndLastLoudSample_data()
{
    // At 10 kHz, 10 samples to the millisecond.
    QTest::addColumn<QList<int>>("loud");
    QTest::addColumn<double>("duration");
    QTest::addColumn<int>("chunk");
    QTest::addColumn<double>("startEnd");
    QTest::addColumn<double>("endStart");
    // The start is the index of the first loud sample, 15000 / 10000 = 1.5 s; the end is the index
    // after the last one, 45000 / 10000 = 4.5 s.
    QTest::newRow("middle, fed at once")
        << QList<int> { 15000, 44999 } << 10.0 << 100000 << 1.5 << 4.5;
    QTest::newRow("middle, fed in odd chunks")
        << QList<int> { 15000, 44999 } << 10.0 << 7 << 1.5 << 4.5;
    QTest::newRow("loud from the very first sample")
        << QList<int> { 0, 44999 } << 10.0 << 64 << 0.0 << 4.5;
    // A silence shorter than 1 ms at the head counts as none: sample 5 is 0.5 ms and gives 0,
    // while sample 10 in the next row is exactly 1 ms and stays.
    QTest::newRow("first loud sample at 0.5 ms")
        << QList<int> { 5, 44999 } << 10.0 << 64 << 0.0 << 4.5;
    QTest::newRow("first loud sample at exactly 1 ms")
        << QList<int> { 10, 44999 } << 10.0 << 64 << 0.001 << 4.5;
    // The same rule holds at the tail: the sound ends at 99996 / 10000 = 9.9996 s, 0.4 ms short,
    // and the end becomes the full duration.
    QTest::newRow("last loud sample 0.4 ms before the end")
        << QList<int> { 15000, 99995 } << 10.0 << 64 << 1.5 << 10.0;
    QTest::newRow("last loud sample 2 ms before the end")
        << QList<int> { 15000, 99979 } << 10.0 << 64 << 1.5 << 9.998;
    QTest::newRow("only one loud sample") << QList<int> { 30000 } << 10.0 << 64 << 3.0 << 3.0001;
    QTest::newRow("never loud: not trimmed") << QList<int> {} << 10.0 << 64 << 0.0 << 10.0;
    // A duration of 6 s makes a window of 60000 samples, so index 80000 is outside it.
    QTest::newRow("loudness past the window is not examined")
        << QList<int> { 15000, 44999, 80000 } << 6.0 << 64 << 1.5 << 4.5;
    QTest::newRow("only loud past the window: not trimmed")
        << QList<int> { 80000 } << 6.0 << 64 << 0.0 << 6.0;
    QTest::newRow("track longer than the audio fed")
        << QList<int> { 15000, 44999 } << 20.0 << 64 << 1.5 << 4.5;
}

void TestStartEndDetector::findsFirstAndLastLoudSample()
{
    QFETCH(QList<int>, loud);
    QFETCH(double, duration);
    QFETCH(int, chunk);
    QFETCH(double, startEnd);
    QFETCH(double, endStart);
    std::vector<float> s(100000, 0.05f);
    // Loud samples alternate in sign, so the detector has to judge by absolute value.
    for (qsizetype k = 0; k < loud.size(); ++k)
        s[size_t(loud[k])] = k % 2 ? -0.5f : 0.5f;
    StartEndDetector d;
    d.init(duration, 10000, -20.0);
    for (size_t at = 0; at < s.size(); at += size_t(chunk))
        d.feed(s.data() + at, int(std::min(size_t(chunk), s.size() - at)));
    const StartEndDetector::Result r = d.result();
    QCOMPARE(r.startEnd, startEnd);
    QCOMPARE(r.endStart, endStart);
    QCOMPARE(d.scannedSamples, std::min<int64_t>(int64_t(duration * 10000), 100000));
}

void TestStartEndDetector::startIsDecidedByALoudSampleOrAFullWindow()
{
    StartEndDetector d;
    d.init(2.0, 1000, -20.0);
    const std::vector<float> quiet(1500, 0.1f); // at the threshold is not above it
    d.feed(quiet.data(), 1000);
    QVERIFY(!d.isStartDecided());
    QCOMPARE(d.startSeconds(), 0.0);
    QCOMPARE(d.progress(), 0.5);
    // Only 1000 of these 1500 samples still fit the window of 2000. The full window settles the
    // start although nothing was loud.
    d.feed(quiet.data(), 1500);
    QVERIFY(d.isStartDecided());
    QCOMPARE(d.progress(), 1.0);
    QCOMPARE(d.scannedSamples, 2000);

    d.init(2.0, 1000, -20.0);
    const std::vector<float> loud = samplesLoudAt({ 700 }, 1000);
    d.feed(loud.data(), 1000);
    QVERIFY(d.isStartDecided());
    QCOMPARE(d.startSeconds(), 0.7);
    // Counts of zero or less must leave the state as it was.
    d.feed(loud.data(), 0);
    d.feed(loud.data(), -4);
    QCOMPARE(d.scannedSamples, 1000);
}

void TestStartEndDetector::emptyOrBrokenWindowsExamineNothing_data()
{
    QTest::addColumn<double>("duration");
    QTest::addColumn<int>("rate");
    QTest::newRow("no duration") << 0.0 << 1000;
    QTest::newRow("negative duration") << -3.0 << 1000;
    QTest::newRow("no rate") << 5.0 << 0;
    QTest::newRow("infinite duration") << qInf() << 1000;
    QTest::newRow("not a number") << qQNaN() << 1000;
}

void TestStartEndDetector::emptyOrBrokenWindowsExamineNothing()
{
    QFETCH(double, duration);
    QFETCH(int, rate);
    StartEndDetector d;
    d.init(duration, rate, -20.0);
    QCOMPARE(d.windowSamples, 0);
    const std::vector<float> loud = samplesLoudAt({ 10 }, 100);
    d.feed(loud.data(), 100);
    QCOMPARE(d.scannedSamples, 0);
    // A window of no samples is full from the outset, so the start is decided, and progress stays
    // 0 where scanned over window would be 0 / 0.
    QVERIFY(d.isStartDecided());
    QCOMPARE(d.progress(), 0.0);
    const StartEndDetector::Result r = d.result();
    QCOMPARE(r.startEnd, 0.0);
    // NaN does not compare equal to itself, so that row checks only the start.
    if (!std::isnan(duration))
        QCOMPARE(r.endStart, duration);
}

ORVIX_TEST_MAIN_APP(TestStartEndDetector, QCoreApplication)
#include "tst_StartEndDetector.moc"
