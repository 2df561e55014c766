/*
 * Turns a filter type, frequency, Q and gain into the five coefficients that processSample()
 * applies. Setters for a single value recompute only when it changes, while setParameters() does
 * so unconditionally. None of them touches the two memory values, so a running filter can be
 * retuned without losing its past input. Coefficients are divided by the leading denominator term,
 * and b1 and b2 are subtracted in the recursion.
 */
#include "effects/Biquad.h"

#include <cmath>
#include <numbers>

namespace {

// A NaN never equals itself, so it always counts as a change.
bool differs(double a, double b)
{
    return !(a == b);
}

} // namespace

// With an unknown type the coefficients keep their initial values, so the section passes its input
// through.
Biquad::Biquad(int type, double frequency, double q, double gainDb)
    : m_type(type)
    , m_frequency(frequency)
    , m_q(q)
    , m_gainDb(gainDb)
{
    computeCoefficients();
    m_z1 = 0.0;
    m_z2 = 0.0;
}

void Biquad::setParameters(int type, double frequency, double q, double gainDb)
{
    m_type = type;
    m_frequency = frequency;
    m_q = q;
    m_gainDb = gainDb;
    computeCoefficients();
}

void Biquad::setFilterType(int type)
{
    if (type == m_type)
        return;
    m_type = type;
    computeCoefficients();
}

void Biquad::setNormalizedFrequency(double frequency)
{
    // The value is a fraction of the sample rate, not Hz: 1000 Hz at 48000 Hz is about 0.0208.
    if (!differs(frequency, m_frequency))
        return;
    m_frequency = frequency;
    computeCoefficients();
}

void Biquad::setQFactor(double q)
{
    if (!differs(q, m_q))
        return;
    m_q = q;
    computeCoefficients();
}

void Biquad::setGainDb(double gainDb)
{
    // Loading a preset sets all bands again, so this test saves the pow and tan calls for bands
    // whose gain stays the same.
    if (!differs(gainDb, m_gainDb))
        return;
    m_gainDb = gainDb;
    computeCoefficients();
}

void Biquad::computeCoefficients()
{
    // Taken from the absolute gain, so V is at least 1 and equal for +6 and -6 dB; the branches
    // below decide where it goes.
    const double V = std::pow(10.0, std::fabs(m_gainDb) / 20.0);
    // Prewarping for the bilinear transform. The frequency must lie between 0 and 0.5, where the
    // tangent grows without bound; 0.25 gives K = 1.
    const double K = std::tan(std::numbers::pi * m_frequency);
    const double K2 = K * K;
    const double q = m_q;
    const double sqrt2 = std::numbers::sqrt2;
    // NaN fails this test and so takes the cut branch.
    const bool boost = m_gainDb >= 0.0;
    double norm = 0.0;

    switch (m_type) {
    case Lowpass:
        // Q is a divisor here and in the other types except the shelves, so it must not be zero.
        // For K = 1 and Q = 0.707 norm is about 0.293, giving a0 = 0.293, a1 = 0.586, b1 = 0 and
        // b2 = 0.172, which is unity gain at DC.
        norm = 1.0 / (1.0 + K / q + K2);
        m_a0 = K2 * norm;
        m_a1 = 2.0 * m_a0;
        m_a2 = m_a0;
        m_b1 = 2.0 * (K2 - 1.0) * norm;
        m_b2 = (1.0 - K / q + K2) * norm;
        break;
    case Highpass:
        norm = 1.0 / (1.0 + K / q + K2);
        // The numerator sums to zero, so DC is blocked; the denominator is the low-pass one.
        m_a0 = norm;
        m_a1 = -2.0 * m_a0;
        m_a2 = m_a0;
        m_b1 = 2.0 * (K2 - 1.0) * norm;
        m_b2 = (1.0 - K / q + K2) * norm;
        break;
    case Bandpass:
        norm = 1.0 / (1.0 + K / q + K2);
        // With a1 = 0 and a2 = -a0 the response is zero at DC and at half the rate, and 1 at the
        // centre.
        m_a0 = (K / q) * norm;
        m_a1 = 0.0;
        m_a2 = -m_a0;
        m_b1 = 2.0 * (K2 - 1.0) * norm;
        m_b2 = (1.0 - K / q + K2) * norm;
        break;
    case Notch:
        norm = 1.0 / (1.0 + K / q + K2);
        // The numerator lacks the K / q term, which puts its zeros on the unit circle and silences
        // the centre frequency.
        m_a0 = (1.0 + K2) * norm;
        m_a1 = 2.0 * (K2 - 1.0) * norm;
        m_a2 = m_a0;
        m_b1 = m_a1;
        m_b2 = (1.0 - K / q + K2) * norm;
        break;
    case Peak:
        if (boost) {
            // V scales only the numerator's K / q term, so the gain is V at the centre and 1 far
            // from it. For K = 1, Q = 2 and +20 dB, a0 = 2.8, a2 = -1.2 and b2 = 0.6, which gives
            // 4 / 0.4 = 10 at the centre.
            norm = 1.0 / (1.0 + K / q + K2);
            m_a0 = (1.0 + (V / q) * K + K2) * norm;
            m_a1 = 2.0 * (K2 - 1.0) * norm;
            m_a2 = (1.0 - (V / q) * K + K2) * norm;
            m_b1 = m_a1;
            m_b2 = (1.0 - K / q + K2) * norm;
        } else {
            // Numerator and denominator swap roles, so a cut exactly undoes a boost of the same
            // size. At 0 dB V is 1 and both are equal, which leaves the signal unchanged.
            norm = 1.0 / (1.0 + (V / q) * K + K2);
            m_a0 = (1.0 + K / q + K2) * norm;
            m_a1 = 2.0 * (K2 - 1.0) * norm;
            m_a2 = (1.0 - K / q + K2) * norm;
            m_b1 = m_a1;
            m_b2 = (1.0 - (V / q) * K + K2) * norm;
        }
        break;
    case LowShelf: {
        // Shelves ignore Q: the fixed square root of 2 sets their slope. Scaling K2 by V gives
        // gain V at DC and 1 at half the rate.
        const double s2v = std::sqrt(2.0 * V);
        if (boost) {
            norm = 1.0 / (1.0 + sqrt2 * K + K2);
            m_a0 = (1.0 + s2v * K + V * K2) * norm;
            m_a1 = 2.0 * (V * K2 - 1.0) * norm;
            m_a2 = (1.0 - s2v * K + V * K2) * norm;
            m_b1 = 2.0 * (K2 - 1.0) * norm;
            m_b2 = (1.0 - sqrt2 * K + K2) * norm;
        } else {
            norm = 1.0 / (1.0 + s2v * K + V * K2);
            m_a0 = (1.0 + sqrt2 * K + K2) * norm;
            m_a1 = 2.0 * (K2 - 1.0) * norm;
            m_a2 = (1.0 - sqrt2 * K + K2) * norm;
            m_b1 = 2.0 * (V * K2 - 1.0) * norm;
            m_b2 = (1.0 - s2v * K + V * K2) * norm;
        }
        break;
    }
    case HighShelf: {
        // Here V scales the constant term instead of K2, so the gain is V at half the rate and 1
        // at DC.
        const double s2v = std::sqrt(2.0 * V);
        if (boost) {
            norm = 1.0 / (1.0 + sqrt2 * K + K2);
            m_a0 = (V + s2v * K + K2) * norm;
            m_a1 = 2.0 * (K2 - V) * norm;
            m_a2 = (V - s2v * K + K2) * norm;
            m_b1 = 2.0 * (K2 - 1.0) * norm;
            m_b2 = (1.0 - sqrt2 * K + K2) * norm;
        } else {
            // The cut divides by the boosted polynomial, and norm has to include V because the
            // leading term now carries it.
            norm = 1.0 / (V + s2v * K + K2);
            m_a0 = (1.0 + sqrt2 * K + K2) * norm;
            m_a1 = 2.0 * (K2 - 1.0) * norm;
            m_a2 = (1.0 - sqrt2 * K + K2) * norm;
            m_b1 = 2.0 * (K2 - V) * norm;
            m_b2 = (V - s2v * K + K2) * norm;
        }
        break;
    }
    default:
        // Unknown type: keep the coefficients the section already has.
        break;
    }
}
