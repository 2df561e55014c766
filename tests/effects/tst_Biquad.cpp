/*
 * Checks the biquad from two sides: the coefficients it computes, through their frequency response
 * or known values, and the samples it puts out. The tests also pin down what happens to the two
 * memory values when parameters change, when the filter type is unknown and when a bad sample
 * arrives. Each test builds its own filters, so they share no state and can run in any order.
 */
#include "TestGuard.h"
#include "effects/Biquad.h"

#include <QtTest>

#include <cmath>
#include <complex>
#include <limits>
#include <numbers>

// The biquad's designs and its per-sample behaviour.
class TestBiquad : public QObject
{
    Q_OBJECT

private:
    // |H| in dB at normalised frequency f, from the section's coefficients.
    static double responseDb(const Biquad &b, double f)
    {
        // Evaluates the transfer function on the unit circle. f is a fraction of the sample rate:
        // 0 is DC with z1 = 1, and 0.5 is Nyquist with z1 = -1. Here the a values form the
        // numerator and the b values the denominator, whose leading 1 is implied.
        const std::complex<double> z1 = std::polar(1.0, -2.0 * std::numbers::pi * f);
        const std::complex<double> z2 = z1 * z1;
        const auto h = (b.a0() + b.a1() * z1 + b.a2() * z2) / (1.0 + b.b1() * z1 + b.b2() * z2);
        // The floor of 1e-12 keeps the logarithm finite at a perfect zero and limits the result to
        // -240 dB.
        return 20.0 * std::log10(std::max(std::abs(h), 1e-12));
    }

private slots:
    // Qt Test finds this table by its _data suffix and runs the test once per row. Column names
    // and types must match the QFETCH lines.
    void designsMeetTheirDefiningPoints_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<double>("gainDb");
        QTest::addColumn<double>("probe");
        QTest::addColumn<double>("expectedDb");
        // Must equal the frequency the test designs with, or the cut-off and centre rows probe the
        // wrong place.
        const double f = 0.05;
        QTest::newRow("lowpass passes DC") << 0 << 0.0 << 0.0 << 0.0;
        // With Q = 1/sqrt(2) the gain at the cut-off equals Q: 20 * log10(0.7071) = -3.0103 dB.
        QTest::newRow("lowpass -3 dB at cut-off") << 0 << 0.0 << f << -3.0103;
        QTest::newRow("highpass passes Nyquist") << 1 << 0.0 << 0.5 << 0.0;
        QTest::newRow("highpass -3 dB at cut-off") << 1 << 0.0 << f << -3.0103;
        QTest::newRow("bandpass unity at centre") << 2 << 0.0 << f << 0.0;
        QTest::newRow("notch deep at centre") << 3 << 0.0 << f << -240.0;
        QTest::newRow("peak boost at centre") << 4 << 6.0 << f << 6.0;
        QTest::newRow("peak cut at centre") << 4 << -9.5 << f << -9.5;
        QTest::newRow("peak flat at DC") << 4 << 6.0 << 0.0 << 0.0;
        QTest::newRow("low shelf boost at DC") << 5 << 6.0 << 0.0 << 6.0;
        QTest::newRow("low shelf cut at DC") << 5 << -6.0 << 0.0 << -6.0;
        QTest::newRow("low shelf flat at Nyquist") << 5 << 6.0 << 0.5 << 0.0;
        QTest::newRow("high shelf boost at Nyquist") << 6 << 6.0 << 0.5 << 6.0;
        QTest::newRow("high shelf cut at Nyquist") << 6 << -6.0 << 0.5 << -6.0;
        QTest::newRow("high shelf flat at DC") << 6 << -6.0 << 0.0 << 0.0;
    }
    void designsMeetTheirDefiningPoints()
    {
        QFETCH(int, type);
        QFETCH(double, gainDb);
        QFETCH(double, probe);
        QFETCH(double, expectedDb);
        const Biquad b(type, 0.05, std::numbers::sqrt2 / 2.0, gainDb);
        const double got = responseDb(b, probe);
        // The notch row cannot be compared closely, since rounding decides how near to zero the
        // centre gets; anything below -100 dB passes.
        if (expectedDb < -200.0)
            QVERIFY2(got < -100.0, qPrintable(QString::number(got)));
        else
            QVERIFY2(std::fabs(got - expectedDb) < 1e-3, qPrintable(QString::number(got)));
    }

    void lowpassAtQuarterRate()
    {
        // At a quarter of the rate K = tan(pi / 4) = 1, so a0 = 1 / (1 + 1 / 0.7071 + 1) =
        // 0.292892, a1 is twice that, b1 vanishes and b2 = (2 - 1 / 0.7071) * a0 = 0.171568.
        const Biquad b(Biquad::Lowpass, 0.25, 0.7071, 0.0);
        QVERIFY(std::fabs(b.a0() - 0.292892) < 1e-6);
        QCOMPARE(b.a2(), b.a0());
        QVERIFY(std::fabs(b.a1() - 0.585784) < 1e-6);
        QVERIFY(std::fabs(b.b1()) < 1e-15);
        QVERIFY(std::fabs(b.b2() - 0.171568) < 1e-6);
    }

    void flatPeakPassesExactly()
    {
        Biquad b(Biquad::Peak, 0.01, 2.0, 0.0);
        QCOMPARE(b.a0(), 1.0);
        for (float x : { 0.5f, -0.25f, 1e-7f, 0.999f, -1.0f })
            QCOMPARE(b.processSample(x), x);
        // QCOMPARE's tolerance is relative, so against 0.0 it accepts only an exact zero: at 0 dB
        // the input and output terms must cancel completely.
        QCOMPARE(b.z1(), 0.0);
        QCOMPARE(b.z2(), 0.0);
    }

    void gainSignPicksTheBranch()
    {
        // -0.0 boosts like 0: the denominator keeps the plain bandwidth.
        const Biquad zero(Biquad::Peak, 0.1, 2.0, 0.0);
        const Biquad negZero(Biquad::Peak, 0.1, 2.0, -0.0);
        QCOMPARE(negZero.b2(), zero.b2());
        QCOMPARE(negZero.a0(), 1.0);
    }

    void settersRecomputeOnlyOnChange()
    {
        Biquad b(Biquad::Peak, 0.02, 2.0, 3.0);
        // Fills the memory, so that a reset by one of the setters below would show.
        for (int i = 0; i < 10; ++i)
            b.processSample(0.5f);
        const double z1 = b.z1();
        const double a0 = b.a0();
        b.setGainDb(3.0);
        b.setQFactor(2.0);
        b.setNormalizedFrequency(0.02);
        b.setFilterType(Biquad::Peak);
        QCOMPARE(b.a0(), a0);
        QCOMPARE(b.z1(), z1);
        b.setGainDb(6.0);
        QVERIFY(b.a0() != a0);
        // A new design keeps the memory: no click, no reset.
        QCOMPARE(b.z1(), z1);
        b.setParameters(Biquad::Peak, 0.02, 2.0, 6.0);
        QCOMPARE(b.z1(), z1);
    }

    void unknownTypeKeepsCoefficients()
    {
        Biquad fresh;
        // 9 here and -1 below lie outside the types 0 to 6 of the table above; a fresh filter must
        // go on passing samples unchanged.
        fresh.setFilterType(9);
        QCOMPARE(fresh.a0(), 1.0);
        QCOMPARE(fresh.processSample(0.3f), 0.3f);
        Biquad peak(Biquad::Peak, 0.1, 2.0, 6.0);
        const double a0 = peak.a0();
        peak.setFilterType(-1);
        QCOMPARE(peak.a0(), a0);
    }

    void processingFollowsTheDesignedResponse()
    {
        // A steady sine through the section comes out at the designed gain.
        Biquad b(Biquad::Peak, 1000.0 / 48000.0, 2.0, 6.0);
        const double w = 2.0 * std::numbers::pi * 1000.0 / 48000.0;
        double i = 0.0, q = 0.0;
        // Skips the first 0.1 s, where the filter still settles, then measures 48000 samples,
        // exactly 1000 periods. Over whole periods the sine and cosine sums do not leak into each
        // other.
        const int settle = 4800, length = 48000;
        for (int n = 0; n < settle + length; ++n) {
            const float y = b.processSample(float(std::sin(w * n)));
            if (n >= settle) {
                i += y * std::sin(w * n);
                q += y * std::cos(w * n);
            }
        }
        // Combining both sums makes the result independent of the filter's phase shift. A gain of
        // 6 dB gives an amplitude of about 1.995.
        const double amplitude = 2.0 * std::hypot(i, q) / length;
        QVERIFY(std::fabs(20.0 * std::log10(amplitude) - 6.0) < 0.01);
    }

    void memoryHitByABadSampleIsSeenAndStartsClean_data()
    {
        QTest::addColumn<float>("bad");
        QTest::newRow("NaN") << std::numeric_limits<float>::quiet_NaN();
        QTest::newRow("infinity") << -std::numeric_limits<float>::infinity();
        // A finite value, so a check for NaN and infinity alone would not catch it.
        QTest::newRow("1e30") << 1.0e30f;
    }

    void memoryHitByABadSampleIsSeenAndStartsClean()
    {
        QFETCH(float, bad);
        Biquad hit(Biquad::Peak, 1000.0 / 48000.0, 2.0, 6.0);
        // Copied before any sample is processed, so it has the same coefficients and an unused
        // memory.
        Biquad fresh = hit;
        const double w = 2.0 * std::numbers::pi * 1000.0 / 48000.0;
        for (int n = 0; n < 480; ++n)
            hit.processSample(float(std::sin(w * n)));
        QVERIFY(hit.hasSaneState());
        hit.processSample(bad);
        // The input after it is fine, yet the memory stays bad.
        for (int n = 0; n < 480; ++n)
            hit.processSample(float(std::sin(w * n)));
        QVERIFY(!hit.hasSaneState());
        hit.clearState();
        QVERIFY(hit.hasSaneState());
        // Both filters get the same sine from n = 0; equal output shows that clearing left no
        // trace of the bad sample.
        for (int n = 0; n < 480; ++n) {
            const float x = float(std::sin(w * n));
            QCOMPARE(hit.processSample(x), fresh.processSample(x));
        }
        // The coefficients are kept.
        QCOMPARE(hit.a0(), fresh.a0());
    }
};

ORVIX_TEST_MAIN_APP(TestBiquad, QCoreApplication)
#include "tst_Biquad.moc"
