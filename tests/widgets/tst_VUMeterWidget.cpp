#include "MeterFeed.h"
#include "audio/LevelSource.h"
#include "TestGuard.h"
#include "audio/APSignalSinkNode.h"
#include "audio/Decibel.h"
#include "audio/MeterAnalysis.h"

#include <QFile>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <limits>
#include <thread>

using namespace MeterFeed;

namespace {

constexpr double kTol = 0.05;

// First block at 0 ms, then 21.3 ms apart: the fourth block (64 ms) is the
// first display tick.
constexpr int kBlocksToFirstTick = 4;

bool allFinite(const VUMeterWidget &m)
{
    for (double v :
        { m.peakLeftDb(), m.peakRightDb(), m.rmsLeftDb(), m.rmsRightDb(), m.holdLeftDb(),
            m.holdRightDb(), double(m.shortTermLufs()), double(m.momentaryLufs()) })
        if (!std::isfinite(v))
            return false;
    return true;
}

// Short-term loudness of ffmpeg's ebur128 filter, one value per 100 ms.
QVector<double> ffmpegShortTerm(const QString &wav, const QString &metadata)
{
    QProcess proc;
    proc.start(QStringLiteral("ffmpeg"),
        { QStringLiteral("-nostdin"), QStringLiteral("-v"), QStringLiteral("error"),
            QStringLiteral("-i"), wav, QStringLiteral("-af"),
            QStringLiteral("ebur128=metadata=1,ametadata=mode=print:file=") + metadata,
            QStringLiteral("-f"), QStringLiteral("null"), QStringLiteral("-") });
    if (!proc.waitForFinished(60000) || proc.exitCode() != 0)
        return {};
    QFile f(metadata);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QVector<double> values;
    while (!f.atEnd()) {
        const QByteArray line = f.readLine().trimmed();
        if (line.startsWith("lavfi.r128.S="))
            values.append(line.mid(13).toDouble());
    }
    return values;
}

} // namespace

class TestVUMeterWidget : public QObject
{
    Q_OBJECT

private slots:
    void levelsAfterTheFirstTick_data()
    {
        QTest::addColumn<QStringList>("synth");
        QTest::addColumn<double>("peakDb");
        QTest::addColumn<double>("rmsDb");
        QTest::newRow("full-scale square") << QStringList { "1", "square", "100" } << 0.0 << 0.0;
        QTest::newRow("-6 dBFS sine")
            << QStringList { "1", "sine", "1000", "gain", "-6" } << -6.0 << -9.03;
    }
    void levelsAfterTheFirstTick()
    {
        QFETCH(QStringList, synth);
        QFETCH(double, peakDb);
        QFETCH(double, rmsDb);
        if (!soxPresent())
            QSKIP("sox is not installed");
        const QVector<float> signal = sox(2, synth);
        QVERIFY(!signal.isEmpty());

        Rig rig;
        for (int i = 0; i < kBlocksToFirstTick - 1; ++i)
            rig.block(signal, 2, qint64(i) * kBlockFrames);
        QCOMPARE(rig.meter.peakLeftDb(), -54.0); // no tick yet
        rig.block(signal, 2, 3 * kBlockFrames);
        for (double v : { rig.meter.peakLeftDb(), rig.meter.peakRightDb() })
            QVERIFY2(std::fabs(v - peakDb) <= kTol, qPrintable(QString::number(v)));
        for (double v : { rig.meter.rmsLeftDb(), rig.meter.rmsRightDb() })
            QVERIFY2(std::fabs(v - rmsDb) <= kTol, qPrintable(QString::number(v)));
    }

    // Mono styles fill both lanes from a stereo frame; other channel counts
    // show channel 0.
    void lanes_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<bool>("louder");
        QTest::addColumn<QVector<float>>("frame");
        QTest::addColumn<float>("left");
        QTest::addColumn<float>("right");
        QTest::newRow("mono, louder channel")
            << 1 << true << QVector<float> { 0.5f, -0.8f } << 0.8f << 0.8f;
        QTest::newRow("mono, mean")
            << 0 << false << QVector<float> { 0.5f, -0.8f } << 0.15f << 0.15f;
        QTest::newRow("mono, equal picks left")
            << 1 << true << QVector<float> { 0.5f, -0.5f } << 0.5f << 0.5f;
        QTest::newRow("stereo") << 3 << true << QVector<float> { 0.5f, -0.8f } << 0.5f << 0.8f;
        QTest::newRow("six channels on stereo")
            << 2 << false << QVector<float> { 0.25f, 0.9f, 0.9f, 0.9f, 0.9f, 0.9f } << 0.25f
            << 0.25f;
        QTest::newRow("one channel") << 3 << false << QVector<float> { -0.4f } << 0.4f << 0.4f;
    }
    void lanes()
    {
        QFETCH(int, style);
        QFETCH(bool, louder);
        QFETCH(QVector<float>, frame);
        QFETCH(float, left);
        QFETCH(float, right);
        Rig rig;
        rig.meter.setMeterStyle(style);
        rig.meter.setMonoMaxMode(louder);
        const int channels = int(frame.size());
        QVector<float> block;
        for (int i = 0; i < kBlockFrames; ++i)
            block += frame;
        for (int i = 0; i < kBlocksToFirstTick; ++i)
            rig.block(block, channels);
        QCOMPARE(rig.meter.peakLeftDb(), double(linearToDb(left)));
        QCOMPARE(rig.meter.peakRightDb(), double(linearToDb(right)));
        // The sum of squares is single precision.
        QVERIFY(std::fabs(rig.meter.rmsLeftDb() - double(linearToDb(left))) < 1e-4);
        QVERIFY(std::fabs(rig.meter.rmsRightDb() - double(linearToDb(right))) < 1e-4);
    }

    // A block of zero frames divides nothing: its peak of -200 dB counts for
    // detection and it leaves the RMS tick alone.
    void zeroFrameBlocksCountAsSilence()
    {
        Rig rig;
        QSignalSpy silence(&rig.meter, &VUMeterWidget::silenceDetected);
        rig.feedConstant(0.5f, 2, 100);
        const double rms = rig.meter.rmsLeftDb();
        QVERIFY(std::fabs(rms - double(linearToDb(0.5f))) < 1e-4);
        const QVector<float> none;
        for (int i = 0; i < 3 * 48; ++i) { // 3 s of empty blocks, 21.3 ms apart
            rig.meter.updateVUMeterSlot(QByteArray(), 2, 0);
            rig.clock.advanceFrames(kBlockFrames, kRate);
            QVERIFY(allFinite(rig.meter));
        }
        QCOMPARE(silence.count(), 1);
        // The RMS ticks held no value, so they stayed at -200 and the bars fell.
        QVERIFY(rig.meter.rmsLeftDb() < -54.0);
    }

    // Blocks that claim more than they hold, or no channels, are dropped whole.
    void malformedBlocksAreIgnored_data()
    {
        QTest::addColumn<int>("samples");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("frames");
        QTest::newRow("no channels") << 1024 << 0 << 1024;
        QTest::newRow("negative channels") << 1024 << -2 << 512;
        QTest::newRow("negative frames") << 1024 << 2 << -1;
        QTest::newRow("short buffer") << 100 << 2 << 1024;
        QTest::newRow("one sample short") << 2047 << 2 << 1024;
        QTest::newRow("product overflows int")
            << 64 << std::numeric_limits<int>::max() << std::numeric_limits<int>::max();
    }
    void malformedBlocksAreIgnored()
    {
        QFETCH(int, samples);
        QFETCH(int, channels);
        QFETCH(int, frames);
        Rig rig;
        QSignalSpy signal(&rig.meter, &VUMeterWidget::signalDetected);
        const QVector<float> loud(samples, 1.0f);
        for (int i = 0; i < 100; ++i) {
            rig.meter.updateVUMeterSlot(bytes(loud.constData(), samples), channels, frames);
            rig.clock.advanceFrames(kBlockFrames, kRate);
        }
        QCOMPARE(rig.meter.peakLeftDb(), -54.0);
        QCOMPARE(rig.meter.rmsRightDb(), -54.0);
        QCOMPARE(signal.count(), 0);
        // The idle timer never ran, so the bars did not fall either.
        QCOMPARE(rig.clock.firedCount(), 0);
    }

    // NaN and infinity never reach a shown level, the hold or the loudness.
    void nonFiniteSamplesAreLeftOut()
    {
        Rig rig;
        rig.meter.setLoudnessSampleRate(kRate);
        rig.meter.setLufsEnabled(true);
        for (int i = 0; i < 3 * 48; ++i) {
            QVector<float> block = tone(kBlockFrames, 2, 0.5f, qint64(i) * kBlockFrames);
            block[0] = std::numeric_limits<float>::quiet_NaN();
            block[3] = std::numeric_limits<float>::infinity();
            block[10] = -std::numeric_limits<float>::infinity();
            block[101] = std::numeric_limits<float>::quiet_NaN();
            rig.block(block, 2);
            QVERIFY(allFinite(rig.meter));
        }
        QVERIFY(std::fabs(rig.meter.peakLeftDb() - double(linearToDb(0.5f))) < 1e-4);
        QVERIFY2(std::fabs(rig.meter.rmsRightDb() - double(linearToDb(0.5f)) + 3.0103) < 0.05,
            qPrintable(QString::number(rig.meter.rmsRightDb())));
        // A 1 kHz sine at -6 dBFS on both channels reads about -6 LUFS.
        QVERIFY2(std::fabs(rig.meter.shortTermLufs() + 6.0f) < 0.5f,
            qPrintable(QString::number(rig.meter.shortTermLufs())));

        // Samples far beyond full scale overflow the sum of squares, not the level.
        rig.feedConstant(1e30f, 2, 100);
        QVERIFY(allFinite(rig.meter));
        rig.feedConstant(0.0f, 2, 2000);
        QVERIFY(allFinite(rig.meter));
        QVERIFY(rig.meter.peakLeftDb() < -54.0);
    }

    // The level pass takes two frames at a time: an odd block's last frame
    // still counts, and each channel keeps its own samples.
    void oddStereoBlockKeepsItsLastFrame()
    {
        Rig rig;
        constexpr int frames = 1023;
        QVector<float> block(2 * frames, 0.0f);
        block[0] = 0.25f;
        block[2 * frames - 1] = 0.5f;
        for (int i = 0; i < 6; ++i)
            rig.block(block, 2, 0, frames);
        QVERIFY2(std::fabs(rig.meter.peakLeftDb() - double(linearToDb(0.25f))) < 1e-3,
            qPrintable(QString::number(rig.meter.peakLeftDb())));
        QVERIFY2(std::fabs(rig.meter.peakRightDb() - double(linearToDb(0.5f))) < 1e-3,
            qPrintable(QString::number(rig.meter.peakRightDb())));
        const double rmsRight = double(linearToDb(0.5f / std::sqrt(float(frames))));
        QVERIFY2(std::fabs(rig.meter.rmsRightDb() - rmsRight) < 1e-3,
            qPrintable(QString::number(rig.meter.rmsRightDb())));
    }

    // Hold stays 500 ms, then falls by 0.35, 0.70, 1.05 dB ... per tick down
    // to the floor.
    void peakHoldStaysThenFallsFaster()
    {
        Rig rig;
        rig.meter.setLoudnessSampleRate(kRate);
        rig.meter.setLufsEnabled(true); // lufsUpdated marks every display tick
        QSignalSpy ticks(&rig.meter, &VUMeterWidget::lufsUpdated);
        const QVector<float> loud = constant(kBlockFrames, 2, 1.0f);
        const QVector<float> quiet = constant(kBlockFrames, 2, 0.0f);
        rig.block(loud, 2);
        qint64 setAt = -1;
        QVector<double> holds;
        QVector<qint64> times;
        while (rig.meter.holdLeftDb() > -54.0 || setAt < 0) {
            const int before = int(ticks.count());
            const qint64 now = rig.clock.nowNs();
            rig.block(quiet, 2);
            if (ticks.count() == before)
                continue;
            if (setAt < 0) {
                QCOMPARE(rig.meter.holdLeftDb(), 0.0);
                setAt = now;
                continue;
            }
            holds.append(rig.meter.holdLeftDb());
            times.append(now - setAt);
            QVERIFY(holds.size() < 100);
        }
        // Ticks before 500 ms keep the hold; the fall grows by 0.35 dB a tick.
        int firstFall = 0;
        while (holds[firstFall] == 0.0) {
            QVERIFY(times[firstFall] < 500000000LL);
            ++firstFall;
        }
        QVERIFY(times[firstFall] >= 500000000LL);
        double expected = 0.0;
        double step = 0.0;
        for (int i = firstFall; i < holds.size() - 1; ++i) {
            step += 0.35;
            expected -= step;
            QVERIFY2(std::fabs(holds[i] - expected) < 1e-3,
                qPrintable(
                    QStringLiteral("tick %1: %2, expected %3").arg(i).arg(holds[i]).arg(expected)));
        }
        QCOMPARE(holds.last(), -54.0);
        QCOMPARE(rig.meter.holdRightDb(), -54.0);
    }

    // 250 ms after the last block the bars fall 5 dB per 50 ms, hold with the
    // peak, and stop at the floor.
    void barsFallOffWhenBlocksStop()
    {
        Rig rig;
        rig.feedConstant(1.0f, 2, 200);
        QCOMPARE(rig.meter.peakLeftDb(), 0.0);
        rig.clock.advanceMs(249.0 - 1000.0 * kBlockFrames / kRate);
        QCOMPARE(rig.meter.peakLeftDb(), 0.0);
        rig.clock.advanceMs(2.0); // idle timer: the fall-off starts
        QCOMPARE(rig.meter.peakLeftDb(), 0.0);
        double expected = 0.0;
        int steps = 0;
        while (rig.meter.peakLeftDb() > -54.0) {
            rig.clock.advanceMs(50.0);
            expected -= 5.0;
            ++steps;
            QCOMPARE(rig.meter.peakLeftDb(), expected);
            QCOMPARE(rig.meter.peakRightDb(), expected);
            QCOMPARE(rig.meter.rmsLeftDb(), expected);
            QCOMPARE(rig.meter.holdLeftDb(), expected);
            QVERIFY(steps < 20);
        }
        QCOMPARE(steps, 11);
        rig.clock.advanceMs(1000.0);
        QCOMPARE(rig.meter.peakLeftDb(), expected);
    }

    // A quiet stretch that the sink left out reads as if it had come block by
    // block: the loudness counts it as silence and the shown levels settle
    // where the ticks would have taken them. A meter at its floor fed quiet
    // blocks starts no timer.
    void leftOutQuietStretchReadsAsDelivered()
    {
        const QVector<float> quiet = constant(kBlockFrames, 2, 3.16e-5f);
        Rig every;
        Rig sparse;
        for (Rig *rig : { &every, &sparse }) {
            rig->meter.setLoudnessSampleRate(kRate);
            rig->meter.setLufsEnabled(true);
            rig->feedTone(0.5f, 2, 3000);
            rig->block(quiet, 2);
        }
        const float loud = sparse.meter.shortTermLufs();
        const int leftOut = 90;
        for (int i = 0; i < leftOut + 1; ++i)
            every.block(quiet, 2);
        sparse.clock.advanceFrames(qint64(leftOut) * kBlockFrames, kRate);
        sparse.meter.meterBlockSlot(bytes(quiet.constData(), qint64(quiet.size())), 2, kBlockFrames,
            leftOut * kBlockFrames);
        sparse.clock.advanceFrames(kBlockFrames, kRate);
        QVERIFY2(std::fabs(every.meter.shortTermLufs() - sparse.meter.shortTermLufs()) < 0.1f,
            qPrintable(QStringLiteral("%1 %2").arg(every.meter.shortTermLufs())
                           .arg(sparse.meter.shortTermLufs())));
        QVERIFY(sparse.meter.shortTermLufs() < loud - 3.0f);
        // The fall-off of the blockless stretch comes first: near, not equal.
        QVERIFY2(std::fabs(every.meter.peakLeftDb() - sparse.meter.peakLeftDb()) < 3.0,
            qPrintable(QStringLiteral("%1 %2").arg(every.meter.peakLeftDb())
                           .arg(sparse.meter.peakLeftDb())));
        QVERIFY(sparse.meter.peakLeftDb() < -85.0);

        Rig idle;
        const int started = idle.clock.startedCount();
        for (int i = 0; i < 50; ++i)
            idle.block(quiet, 2);
        idle.clock.advanceMs(1000.0);
        QCOMPARE(idle.clock.startedCount(), started);
    }

    // A steady feed keeps the idle and hold timers running instead of starting
    // them again per block or per tick, and they still count from the last
    // block and the last new hold value.
    void steadyFeedStartsTimersRarely()
    {
        Rig rig;
        rig.meter.setLoudnessSampleRate(kRate);
        rig.meter.setLufsEnabled(true); // lufsUpdated marks every display tick
        // The clock time and the left hold at every display tick.
        QVector<QPair<qint64, double>> ticks;
        connect(&rig.meter, &VUMeterWidget::lufsUpdated, &rig.meter,
            [&] { ticks.append({ rig.clock.nowNs(), rig.meter.holdLeftDb() }); });
        const int started = rig.clock.startedCount();
        const int fired = rig.clock.firedCount();
        rig.feedConstant(1.0f, 2, 2000);
        // 94 blocks and 40 display ticks, each of which renews both holds:
        // the idle timer starts at most once per half its time (125 ms), the
        // holds once per period (500 ms), and the idle timer never runs out
        // between blocks.
        QVERIFY2(rig.clock.startedCount() - started <= 2000 / 125 + 1 + 2 * 4 + 2,
            qPrintable(QString::number(rig.clock.startedCount() - started)));
        QVERIFY2(rig.clock.firedCount() - fired <= 2 * 4 + 1,
            qPrintable(QString::number(rig.clock.firedCount() - fired)));

        // The hold of the last loud tick stays 500 ms, then falls.
        QVERIFY(!ticks.isEmpty());
        const qint64 lastLoud = ticks.last().first;
        const qsizetype loudTicks = ticks.size();
        const QVector<float> quiet = constant(kBlockFrames, 2, 0.0f);
        while (ticks.size() == loudTicks || ticks.last().second == 0.0) {
            rig.block(quiet, 2);
            QVERIFY(rig.clock.nowNs() - lastLoud < 2000000000LL);
        }
        const qint64 firstFall = ticks.last().first - lastLoud;
        QVERIFY2(firstFall >= 500000000LL && firstFall < 560000000LL,
            qPrintable(QString::number(firstFall)));
    }

    void startFalloffLowersAtOnce()
    {
        Rig rig;
        rig.feedConstant(1.0f, 2, 200);
        rig.meter.startFalloff();
        rig.clock.advanceMs(50.0);
        QCOMPARE(rig.meter.peakLeftDb(), -5.0);
        // A new block that shows a level stops the fall-off at its tick.
        rig.feedConstant(1.0f, 2, 100);
        const double shown = rig.meter.peakLeftDb();
        rig.clock.advanceMs(100.0);
        QCOMPARE(rig.meter.peakLeftDb(), shown);
    }

    // Signal: above -20 dB for 1 s; silence: below -40 dB for 3 s; each once
    // per change of state.
    void detectionReportsOncePerChange()
    {
        Rig rig;
        QSignalSpy signal(&rig.meter, &VUMeterWidget::signalDetected);
        QSignalSpy silence(&rig.meter, &VUMeterWidget::silenceDetected);
        const QVector<float> loud = constant(kBlockFrames, 2, 0.5f);

        const qint64 start = rig.clock.nowNs();
        qint64 reportedAt = -1;
        for (int i = 0; i < 5 * 47; ++i) {
            const qint64 now = rig.clock.nowNs();
            rig.block(loud, 2);
            if (signal.count() == 1 && reportedAt < 0)
                reportedAt = now - start;
        }
        QCOMPARE(signal.count(), 1);
        // The first block at least 1000 ms after the first loud one.
        const qint64 blockNs = 1000000000LL * kBlockFrames / kRate;
        QVERIFY(reportedAt >= 1000000000LL && reportedAt < 1000000000LL + blockNs);
        QCOMPARE(silence.count(), 0);

        rig.feedConstant(0.001f, 2, 2900);
        QCOMPARE(silence.count(), 0);
        rig.feedConstant(0.001f, 2, 200);
        QCOMPARE(silence.count(), 1);
        rig.feedConstant(0.001f, 2, 7000);
        QCOMPARE(silence.count(), 1);
        rig.feedConstant(0.5f, 2, 1100);
        QCOMPARE(signal.count(), 2);

        // After a reset the same state is reported again.
        rig.meter.resetSignalDetection();
        rig.feedConstant(0.5f, 2, 1100);
        QCOMPARE(signal.count(), 3);
    }

    // The level source holds what the bars show at every step (ticks, the
    // fall-off, a new floor), and the detection runs on its settings and
    // reports through it.
    void levelSourceFollowsTheMeter()
    {
        Rig rig;
        const LevelSource *source = rig.meter.levels();
        const auto same = [&] {
            return source->peakLeftDb() == rig.meter.peakLeftDb()
                && source->peakRightDb() == rig.meter.peakRightDb()
                && source->rmsLeftDb() == rig.meter.rmsLeftDb()
                && source->rmsRightDb() == rig.meter.rmsRightDb()
                && source->holdLeftDb() == rig.meter.holdLeftDb()
                && source->holdRightDb() == rig.meter.holdRightDb()
                && source->shortTermLufs() == rig.meter.shortTermLufs()
                && source->momentaryLufs() == rig.meter.momentaryLufs();
        };
        QVERIFY(same());
        rig.meter.setLoudnessSampleRate(kRate);
        rig.meter.levels()->setLufsEnabled(true);
        QVERIFY(rig.meter.isLufsEnabled());
        QSignalSpy loudness(source, &LevelSource::lufsUpdated);
        rig.feedConstant(0.5f, 2, 500);
        QCOMPARE(source->peakLeftDb(), rig.meter.peakLeftDb());
        QVERIFY(source->peakLeftDb() > -7.0);
        QVERIFY(same());
        QVERIFY(!loudness.isEmpty());
        rig.clock.advanceMs(400.0); // into the fall-off
        QVERIFY(source->peakLeftDb() < -7.0);
        QVERIFY(same());
        rig.meter.setFloorDb(-60.0f);
        QCOMPARE(source->rmsLeftDb(), -60.0);

        QSignalSpy signal(source, &LevelSource::signalDetected);
        QSignalSpy silence(source, &LevelSource::silenceDetected);
        rig.meter.levels()->setSignalDurationSeconds(0.5);
        rig.meter.levels()->setSilenceDurationSeconds(0.5);
        rig.feedConstant(0.5f, 2, 600);
        QCOMPARE(signal.count(), 1);
        rig.feedConstant(0.001f, 2, 600);
        QCOMPARE(silence.count(), 1);
        // A reset asked of the source: the same state is reported again.
        rig.meter.levels()->resetSignalDetection();
        rig.feedConstant(0.001f, 2, 600);
        QCOMPARE(silence.count(), 2);
    }

    // An analysis its owner made and feeds: the meter shows its levels,
    // measures it as its style shows, passes its reports and settings on, and
    // drops its own analysis, not the owner's.
    void showsTheAnalysisItsOwnerMade()
    {
        FakeWidgetClock clock;
        MeterAnalysis analysis(nullptr, &clock);
        const auto feed = [&](float left, float right, double ms) {
            QVector<float> block;
            for (int i = 0; i < kBlockFrames; ++i)
                block += { left, right };
            for (int i = 0; i < int(ms * kRate / 1000.0 / kBlockFrames + 0.5); ++i) {
                analysis.updateVUMeterSlot(bytes(block.constData(), block.size()), 2, kBlockFrames);
                clock.advanceFrames(kBlockFrames, kRate);
            }
        };
        {
            VUMeterWidget meter(nullptr, &clock);
            const QPointer<MeterAnalysis> own = meter.analysis();
            meter.setMeterStyle(VUMeterWidget::MonoBarOnly);
            meter.setAnalysis(&analysis);
            QVERIFY(own.isNull());
            QCOMPARE(meter.analysis(), &analysis);
            QCOMPARE(meter.levels(), analysis.levels());
            QVERIFY(analysis.isMono());

            QSignalSpy silence(&meter, &VUMeterWidget::silenceDetected);
            meter.setSilenceDurationSeconds(0.5);
            feed(0.0f, 0.0f, 600);
            QCOMPARE(silence.count(), 1);
            feed(0.5f, -0.8f, 100);
            QCOMPARE(meter.peakLeftDb(), double(linearToDb(0.15f)));
            QCOMPARE(meter.peakRightDb(), analysis.levels()->peakRightDb());
            meter.setFloorDb(-36.0f);
            QCOMPARE(analysis.floorDb(), -36.0f);
            QCOMPARE(meter.floorDb(), -36.0f);
        }
        // The meter is gone; the analysis fills its source on.
        feed(1.0f, 1.0f, 100);
        QCOMPARE(analysis.levels()->peakLeftDb(), 0.0);
    }

    void silenceMayComeFirst()
    {
        Rig rig;
        QSignalSpy signal(&rig.meter, &VUMeterWidget::signalDetected);
        QSignalSpy silence(&rig.meter, &VUMeterWidget::silenceDetected);
        rig.feedConstant(0.0f, 2, 3100);
        QCOMPARE(silence.count(), 1);
        QCOMPARE(signal.count(), 0);
    }

    // A level on a threshold, or between the two, times nothing.
    void thresholdsAreStrict_data()
    {
        QTest::addColumn<float>("level");
        QTest::addColumn<bool>("signalThresholdAtLevel");
        QTest::addColumn<bool>("silenceThresholdAtLevel");
        QTest::newRow("at the signal threshold") << 0.1f << true << false;
        QTest::newRow("at the silence threshold") << 0.01f << false << true;
        QTest::newRow("between") << 0.03f << false << false;
    }
    void thresholdsAreStrict()
    {
        QFETCH(float, level);
        QFETCH(bool, signalThresholdAtLevel);
        QFETCH(bool, silenceThresholdAtLevel);
        Rig rig;
        // The block's own dB value, so that the peak equals the threshold.
        if (signalThresholdAtLevel)
            rig.meter.setSignalThresholdDb(double(linearToDb(level)));
        if (silenceThresholdAtLevel)
            rig.meter.setSilenceThresholdDb(double(linearToDb(level)));
        QSignalSpy signal(&rig.meter, &VUMeterWidget::signalDetected);
        QSignalSpy silence(&rig.meter, &VUMeterWidget::silenceDetected);
        rig.feedConstant(level, 2, 5000);
        QCOMPARE(signal.count(), 0);
        QCOMPARE(silence.count(), 0);
    }

    // An interruption between the thresholds starts the signal timing anew.
    void levelBetweenThresholdsRestartsTiming()
    {
        Rig rig;
        QSignalSpy signal(&rig.meter, &VUMeterWidget::signalDetected);
        for (int i = 0; i < 5; ++i) {
            rig.feedConstant(0.5f, 2, 800);
            rig.feedConstant(0.03f, 2, 50);
        }
        QCOMPARE(signal.count(), 0);
        rig.feedConstant(0.5f, 2, 1100);
        QCOMPARE(signal.count(), 1);
    }

    // lufsUpdated follows ffmpeg's short-term loudness within 0.1 LU.
    void shortTermLoudnessMatchesFfmpeg()
    {
        if (!soxPresent() || QStandardPaths::findExecutable(QStringLiteral("ffmpeg")).isEmpty())
            QSKIP("sox or ffmpeg is not installed");
        QTemporaryDir dir;
        const QString wav = dir.filePath(QStringLiteral("pink.wav"));
        QProcess make;
        make.start(QStringLiteral("sox"),
            { QStringLiteral("-D"), QStringLiteral("-n"), QStringLiteral("-r"),
                QString::number(kRate), QStringLiteral("-c"), QStringLiteral("2"),
                QStringLiteral("-e"), QStringLiteral("floating-point"), QStringLiteral("-b"),
                QStringLiteral("32"), wav, QStringLiteral("synth"), QStringLiteral("8"),
                QStringLiteral("pinknoise"), QStringLiteral("gain"), QStringLiteral("-14") });
        QVERIFY(make.waitForFinished(60000) && make.exitCode() == 0);
        QProcess raw;
        raw.start(QStringLiteral("sox"),
            { wav, QStringLiteral("-t"), QStringLiteral("raw"), QStringLiteral("-") });
        QVERIFY(raw.waitForFinished(60000) && raw.exitCode() == 0);
        const QByteArray data = raw.readAllStandardOutput();
        QVector<float> samples(data.size() / 4);
        std::memcpy(samples.data(), data.constData(), size_t(samples.size()) * 4);
        const QVector<double> reference
            = ffmpegShortTerm(wav, dir.filePath(QStringLiteral("m.txt")));
        QVERIFY(reference.size() >= 70);

        Rig rig;
        rig.meter.setLoudnessSampleRate(kRate);
        rig.meter.setLufsEnabled(true);
        QSignalSpy lufs(&rig.meter, &VUMeterWidget::lufsUpdated);
        int compared = 0;
        const qint64 frames = samples.size() / 2;
        for (qint64 at = 0; at + kBlockFrames <= frames; at += kBlockFrames) {
            const int before = int(lufs.count());
            rig.block(samples, 2, at);
            const double seconds = double(at + kBlockFrames) / kRate;
            if (lufs.count() == before || seconds < 3.1)
                continue;
            const double ours = lufs.last().at(0).toDouble();
            QCOMPARE(ours, double(rig.meter.shortTermLufs()));
            // ffmpeg's value for the 100 ms step that ends nearest to now.
            const int index = int(std::lround(seconds * 10.0)) - 1;
            if (index >= reference.size())
                break;
            QVERIFY2(std::fabs(ours - reference[index]) <= 0.1,
                qPrintable(QStringLiteral("at %1 s: %2 LUFS, ffmpeg %3")
                               .arg(seconds)
                               .arg(ours)
                               .arg(reference[index])));
            ++compared;
        }
        QVERIFY(compared > 50);
    }

    // The same rate keeps the history, another rate starts afresh; both show
    // -70 until the next tick.
    void loudnessRateChange()
    {
        Rig rig;
        rig.meter.setLoudnessSampleRate(kRate);
        rig.meter.setLufsEnabled(true);
        rig.feedTone(0.3f, 2, 2000);
        rig.feedConstant(0.0f, 2, 100);
        QVERIFY(rig.meter.shortTermLufs() > -30.0f);

        rig.meter.setLoudnessSampleRate(kRate);
        QCOMPARE(rig.meter.shortTermLufs(), -70.0f);
        QCOMPARE(rig.meter.momentaryLufs(), -70.0f);
        rig.feedConstant(0.0f, 2, 70);
        QVERIFY(rig.meter.shortTermLufs() > -30.0f);

        rig.meter.setLoudnessSampleRate(44100);
        rig.feedConstant(0.0f, 2, 70);
        QCOMPARE(rig.meter.shortTermLufs(), -70.0f);
    }

    void loudnessOnlyWhenEnabled()
    {
        Rig rig;
        QSignalSpy lufs(&rig.meter, &VUMeterWidget::lufsUpdated);
        rig.feedConstant(0.3f, 2, 500);
        rig.meter.setLufsEnabled(true); // no loudness meter yet
        rig.feedConstant(0.3f, 2, 500);
        QCOMPARE(lufs.count(), 0);
        rig.meter.setLoudnessSampleRate(kRate);
        rig.feedConstant(0.3f, 2, 500);
        QVERIFY(lufs.count() > 0);
    }

    void lufsText_data()
    {
        QTest::addColumn<float>("lufs");
        QTest::addColumn<QString>("text");
        QTest::newRow("floor") << -70.0f << "--- LUFS";
        QTest::newRow("below the floor") << -90.0f << "--- LUFS";
        QTest::newRow("NaN") << std::numeric_limits<float>::quiet_NaN() << "--- LUFS";
        QTest::newRow("-8.04") << -8.04f << "-8.0 LUFS";
        QTest::newRow("-14.26") << -14.26f << "-14.3 LUFS";
        QTest::newRow("just above the floor") << -69.96f << "-70.0 LUFS";
    }
    void lufsText()
    {
        QFETCH(float, lufs);
        QFETCH(QString, text);
        QCOMPARE(VUMeterWidget::lufsText(lufs), text);
    }

    void styleSetsTheWidth_data()
    {
        QTest::addColumn<float>("barWidth");
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("width");
        QTest::newRow("mono with scale") << 8.0f << 0 << 32;
        QTest::newRow("mono bar") << 8.0f << 1 << 8;
        QTest::newRow("stereo with scale") << 8.0f << 2 << 40;
        QTest::newRow("stereo bars") << 8.0f << 3 << 20;
        QTest::newRow("fractional, truncated") << 5.7f << 2 << 35;
        QTest::newRow("fractional bar") << 5.7f << 1 << 5;
        QTest::newRow("bar width at least 1") << 0.2f << 3 << 6;
    }
    void styleSetsTheWidth()
    {
        QFETCH(float, barWidth);
        QFETCH(int, style);
        QFETCH(int, width);
        VUMeterWidget meter;
        QCOMPARE(meter.maximumWidth(), QWIDGETSIZE_MAX); // no style applied yet
        meter.setMeterStyle(style);
        meter.setBarWidth(barWidth);
        QCOMPARE(meter.minimumWidth(), width);
        QCOMPARE(meter.maximumWidth(), width);
        QCOMPARE(meter.getLastErrorCode(), 0);
    }

    void illegalStyleKeepsTheWidth()
    {
        VUMeterWidget meter;
        meter.setMeterStyle(2);
        QTest::ignoreMessage(QtWarningMsg,
            QRegularExpression("VUMeterWidget::setMeterStyle: Illegal meter style selected"));
        meter.setMeterStyle(7);
        QCOMPARE(meter.meterStyle(), 7);
        QCOMPARE(meter.width(), 40);
        QCOMPARE(meter.getLastErrorCode(), 1);
        QCOMPARE(meter.getLastErrorMessage(),
            QStringLiteral("VUMeterWidget::setMeterStyle: Illegal meter style selected"));
    }

    void floorMovesEveryShownLevel()
    {
        Rig rig;
        rig.feedConstant(0.5f, 2, 200);
        rig.meter.setFloorDb(-60.0f);
        for (double v : { rig.meter.peakLeftDb(), rig.meter.rmsRightDb(), rig.meter.holdLeftDb() })
            QCOMPARE(v, -60.0);
    }

    // The sink node emits on the audio processor thread; the meter takes the
    // blocks queued on the GUI thread.
    void blocksArriveFromTheAudioThread()
    {
        Rig rig;
        APSignalSinkNode sink;
        connect(&sink, &APSignalSinkNode::newAudioDataAvailableSignal, &rig.meter,
            &VUMeterWidget::updateVUMeterSlot, Qt::QueuedConnection);
        rig.clock.advanceMs(100.0); // the first block ticks
        const QVector<float> block = constant(kBlockFrames, 2, 0.25f);
        std::thread audio([&] {
            emit sink.newAudioDataAvailableSignal(
                bytes(block.constData(), block.size()), 2, kBlockFrames);
        });
        audio.join();
        QCOMPARE(rig.meter.peakLeftDb(), -54.0);
        QTRY_COMPARE(rig.meter.peakLeftDb(), double(linearToDb(0.25f)));
    }

    void staticListOfMeters()
    {
        const qsizetype before = VUMeterWidget::meters().size();
        auto a = std::make_unique<VUMeterWidget>();
        auto b = std::make_unique<VUMeterWidget>();
        QCOMPARE(VUMeterWidget::meters().size(), before + 2);
        a.reset();
        QCOMPARE(VUMeterWidget::meters().size(), before + 1);
        QCOMPARE(VUMeterWidget::meters().last(), b.get());
    }
};

ORVIX_TEST_MAIN(TestVUMeterWidget)
#include "tst_VUMeterWidget.moc"
