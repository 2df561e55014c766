// The meter analysis on its own: no application for widgets exists, blocks go
// straight in on a fake tick clock, and everything is read from the level
// source it fills.
#include "FakeTickClock.h"
#include "TestGuard.h"
#include "audio/Decibel.h"
#include "audio/LevelSource.h"
#include "audio/MeterAnalysis.h"

#include <QByteArray>
#include <QSignalSpy>
#include <QtTest>

#include <cmath>

namespace {

constexpr int kRate = 48000;
constexpr int kBlockFrames = 1024;
// First block at 0 ms, then 21.3 ms apart: the fourth (64 ms) is the first
// display tick.
constexpr int kBlocksToFirstTick = 4;

// Blocks of one frame repeated, handed over at the clock's time; the clock
// then moves on by the block's duration.
struct Rig
{
    FakeTickClock clock;
    MeterAnalysis analysis { nullptr, &clock };
    const LevelSource &levels = *analysis.levels();

    void block(const QVector<float> &frame)
    {
        QVector<float> samples;
        for (int i = 0; i < kBlockFrames; ++i)
            samples += frame;
        blockOf(samples, int(frame.size()));
    }
    void blockOf(const QVector<float> &samples, int channels)
    {
        analysis.updateVUMeterSlot(
            QByteArray(reinterpret_cast<const char *>(samples.constData()),
                qsizetype(samples.size()) * qsizetype(sizeof(float))),
            channels, kBlockFrames);
        clock.advanceFrames(kBlockFrames, kRate);
    }
    // Blocks of that frame for ms milliseconds.
    void feed(const QVector<float> &frame, double ms)
    {
        const int blocks = int(ms * kRate / 1000.0 / kBlockFrames + 0.5);
        for (int i = 0; i < blocks; ++i)
            block(frame);
    }
    // A continuous 1 kHz stereo sine of that peak for ms milliseconds.
    void feedTone(float amplitude, double ms)
    {
        const int blocks = int(ms * kRate / 1000.0 / kBlockFrames + 0.5);
        for (int b = 0; b < blocks; ++b) {
            QVector<float> samples(2 * kBlockFrames);
            for (int n = 0; n < kBlockFrames; ++n, ++toneFrames)
                samples[2 * n] = samples[2 * n + 1] = amplitude
                    * float(std::sin(2.0 * M_PI * 1000.0 * double(toneFrames) / kRate));
            blockOf(samples, 2);
        }
    }
    qint64 toneFrames = 0;
};

} // namespace

class TestMeterAnalysis : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(!QCoreApplication::instance()->inherits("QGuiApplication")); }

    // Each side its own channel, or in mono both the mean of the frame or its
    // louder half; nothing shows before the first display tick.
    void levelsRiseAtTheFirstTick_data()
    {
        QTest::addColumn<bool>("mono");
        QTest::addColumn<bool>("louder");
        QTest::addColumn<float>("left");
        QTest::addColumn<float>("right");
        QTest::newRow("stereo") << false << false << 0.5f << 0.8f;
        QTest::newRow("mono, mean") << true << false << 0.15f << 0.15f;
        QTest::newRow("mono, louder half") << true << true << 0.8f << 0.8f;
    }
    void levelsRiseAtTheFirstTick()
    {
        QFETCH(bool, mono);
        QFETCH(bool, louder);
        QFETCH(float, left);
        QFETCH(float, right);
        Rig rig;
        rig.analysis.setMono(mono);
        rig.analysis.setMonoMaxMode(louder);
        QSignalSpy ticks(rig.analysis.levels(), &LevelSource::levelsTicked);
        for (int i = 0; i < kBlocksToFirstTick - 1; ++i)
            rig.block({ 0.5f, -0.8f });
        QCOMPARE(rig.levels.peakLeftDb(), -54.0);
        QCOMPARE(ticks.count(), 0);
        rig.block({ 0.5f, -0.8f });
        QCOMPARE(ticks.count(), 1);
        QCOMPARE(rig.levels.peakLeftDb(), double(linearToDb(left)));
        QCOMPARE(rig.levels.peakRightDb(), double(linearToDb(right)));
        QCOMPARE(rig.levels.holdRightDb(), double(linearToDb(right)));
        // The sum of squares is single precision.
        QVERIFY(std::fabs(rig.levels.rmsLeftDb() - double(linearToDb(left))) < 1e-4);
        QVERIFY(std::fabs(rig.levels.rmsRightDb() - double(linearToDb(right))) < 1e-4);
    }

    // Quiet blocks after a loud stretch: the bars fall smoothed, the hold
    // stays 500 ms and then falls faster tick by tick; once the blocks stop,
    // the bars sink 5 dB per 50 ms to the floor, the hold with them.
    void holdAndFalloffFollowTheBlocks()
    {
        Rig rig;
        QSignalSpy fell(rig.analysis.levels(), &LevelSource::levelsFellOff);
        rig.feed({ 1.0f, 1.0f }, 200);
        QCOMPARE(rig.levels.holdLeftDb(), 0.0);
        const qint64 loudUntil = rig.clock.nowNs();
        while (rig.clock.nowNs() - loudUntil < 400000000LL) {
            rig.block({ 0.001f, 0.001f });
            QCOMPARE(rig.levels.holdLeftDb(), 0.0);
        }
        QVERIFY(rig.levels.peakLeftDb() < -20.0);
        QVERIFY(rig.levels.peakLeftDb() > -54.0);
        rig.feed({ 0.001f, 0.001f }, 300);
        QVERIFY(rig.levels.holdLeftDb() < -0.3);
        QVERIFY(rig.levels.holdLeftDb() > rig.levels.peakLeftDb());
        QCOMPARE(fell.count(), 0);

        Rig idle;
        QSignalSpy idleFell(idle.analysis.levels(), &LevelSource::levelsFellOff);
        idle.feed({ 1.0f, 1.0f }, 200);
        idle.clock.advanceMs(251.0);
        QCOMPARE(idle.levels.peakLeftDb(), 0.0);
        idle.clock.advanceMs(50.0);
        QCOMPARE(idle.levels.peakLeftDb(), -5.0);
        QCOMPARE(idle.levels.holdRightDb(), -5.0);
        QCOMPARE(idleFell.count(), 1);
        idle.clock.advanceMs(2000.0);
        QVERIFY(idle.levels.peakLeftDb() <= -54.0);
        QCOMPARE(idleFell.count(), 11);
    }

    // Signal and silence are timed on the source's settings and reported
    // through it once per change; a reset asked of the source reports the
    // same state again.
    void detectionReportsThroughTheSource()
    {
        Rig rig;
        LevelSource *source = rig.analysis.levels();
        source->setSignalDurationSeconds(0.5);
        source->setSilenceDurationSeconds(1.0);
        QSignalSpy signal(source, &LevelSource::signalDetected);
        QSignalSpy silence(source, &LevelSource::silenceDetected);
        const qint64 start = rig.clock.nowNs();
        qint64 reportedAt = -1;
        while (rig.clock.nowNs() - start < 2000000000LL) {
            const qint64 now = rig.clock.nowNs();
            rig.block({ 0.5f, 0.5f });
            if (reportedAt < 0 && signal.count() == 1)
                reportedAt = now - start;
        }
        QCOMPARE(signal.count(), 1);
        // The first block at least 500 ms after the first loud one.
        const qint64 blockNs = 1000000000LL * kBlockFrames / kRate;
        QVERIFY(reportedAt >= 500000000LL && reportedAt < 500000000LL + blockNs);
        // Between the thresholds nothing is timed.
        rig.feed({ 0.03f, 0.03f }, 2000);
        QCOMPARE(silence.count(), 0);
        rig.feed({ 0.001f, 0.001f }, 1100);
        QCOMPARE(silence.count(), 1);
        rig.feed({ 0.001f, 0.001f }, 2000);
        QCOMPARE(silence.count(), 1);
        source->resetSignalDetection();
        rig.feed({ 0.001f, 0.001f }, 1100);
        QCOMPARE(silence.count(), 2);
        QCOMPARE(signal.count(), 1);
    }

    // A new floor moves every shown level; the loudness is measured and
    // reported at each tick only while the source asks for it.
    void floorAndLoudness()
    {
        Rig rig;
        rig.analysis.setFloorDb(-36.0f);
        QCOMPARE(rig.levels.floorDb(), -36.0f);
        QCOMPARE(rig.levels.peakLeftDb(), -36.0);
        QCOMPARE(rig.levels.holdRightDb(), -36.0);

        rig.analysis.setLoudnessSampleRate(kRate);
        QSignalSpy lufs(rig.analysis.levels(), &LevelSource::lufsUpdated);
        rig.feedTone(0.5f, 500);
        QCOMPARE(lufs.count(), 0);
        QCOMPARE(rig.levels.shortTermLufs(), -70.0f);
        rig.analysis.levels()->setLufsEnabled(true);
        rig.feedTone(0.5f, 3500);
        QVERIFY(lufs.count() > 50);
        QCOMPARE(lufs.last().at(0).toFloat(), rig.levels.shortTermLufs());
        // A 1 kHz sine at -6 dBFS on both channels reads about -6 LUFS.
        QVERIFY2(std::fabs(rig.levels.shortTermLufs() + 6.0f) < 0.5f,
            qPrintable(QString::number(rig.levels.shortTermLufs())));
    }
};

ORVIX_TEST_MAIN_APP(TestMeterAnalysis, QCoreApplication)
#include "tst_MeterAnalysis.moc"
