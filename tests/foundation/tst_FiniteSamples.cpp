#include "TestGuard.h"
#include "foundation/FiniteSamples.h"

#include <QtTest>

#include <cmath>
#include <limits>

// What the codecs are handed: the per-sample clamp and rounding give what the
// library functions give, for every kind of value that reaches them.
class TestFiniteSamples : public QObject
{
    Q_OBJECT

private slots:
    void forCodecKeepsNumbersWithinThePeakAndSilencesTheRest()
    {
        const float peak = FiniteSamples::kCodecPeak;
        const float inf = std::numeric_limits<float>::infinity();
        const struct { float in, out; } cases[] = {
            { 0.25f, 0.25f }, { -0.25f, -0.25f }, { peak, peak }, { -peak, -peak },
            { std::nextafter(peak, inf), peak }, { -1.0e7f, -peak }, { 1.0e8f, peak },
            { 1.0e9f, 0.0f }, { -inf, 0.0f }, { inf, 0.0f },
            { std::numeric_limits<float>::quiet_NaN(), 0.0f },
        };
        for (const auto &c : cases)
            QCOMPARE(FiniteSamples::forCodec(c.in), c.out);
        // The sign of zero passes, as it did through fmin and fmax.
        QVERIFY(std::signbit(FiniteSamples::forCodec(-0.0f)));
    }

    // Every float a 16- or 24-bit scale gives around the halves and the
    // ends of the range rounds as std::round does.
    void roundScaledRoundsAsTheLibraryDoes()
    {
        const float scales[] = { 32767.0f, 32768.0f, 8388607.0f, 8388608.0f };
        int checked = 0;
        for (const float scale : scales) {
            for (int step = -70000; step <= 70000; ++step) {
                const float x = float(step) / 65536.0f;
                const double v = double(x * scale);
                QCOMPARE(FiniteSamples::roundScaled(v), std::round(v));
                ++checked;
            }
        }
        for (float half = -8388607.5f; half < 8388608.0f; half += 524288.0f) {
            for (const float v : { half, std::nextafter(half, 0.0f), std::nextafter(half, 1.0e9f),
                                   std::nextafter(half, -1.0e9f), 0.49999997f, -0.49999997f }) {
                QCOMPARE(FiniteSamples::roundScaled(double(v)), std::round(double(v)));
                ++checked;
            }
        }
        QVERIFY(checked > 500000);
    }
};

ORVIX_TEST_MAIN_APP(TestFiniteSamples, QCoreApplication)
#include "tst_FiniteSamples.moc"
