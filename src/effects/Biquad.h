#pragma once

#include <cmath>

// One second-order IIR section (transposed direct form II) designed from a
// type, a normalised frequency, a Q and a gain. A plain value: no allocation,
// no lock, no virtuals. Used per sample on the audio processor thread by the
// equaliser, which owns one per band and channel.
//
// Naming: a0..a2 are the numerator (feed-forward), b1, b2 the denominator.
class Biquad
{
public:
    enum Type : int {
        Lowpass = 0,
        Highpass = 1,
        Bandpass = 2,
        Notch = 3,
        Peak = 4,
        LowShelf = 5,
        HighShelf = 6,
    };

    Biquad() = default;
    Biquad(int type, double frequency, double q, double gainDb);

    void setParameters(int type, double frequency, double q, double gainDb);
    void setFilterType(int type);
    void setNormalizedFrequency(double frequency);
    void setQFactor(double q);
    void setGainDb(double gainDb);

    float processSample(float in)
    {
        const double x = in;
        const double out = m_a0 * x + m_z1;
        m_z1 = m_a1 * x + m_z2 - m_b1 * out;
        m_z2 = m_a2 * x - m_b2 * out;
        return float(out);
    }

    // False once a sample that is not a number, or one of a size no audio
    // reaches, got into the section's memory: it would stay there for good.
    bool hasSaneState() const
    {
        return std::fabs(m_z1) <= kStateLimit && std::fabs(m_z2) <= kStateLimit;
    }
    // Forgets all past input: the section goes on as a new one would.
    void clearState()
    {
        m_z1 = 0.0;
        m_z2 = 0.0;
    }

    int type() const { return m_type; }
    double normalizedFrequency() const { return m_frequency; }
    double qFactor() const { return m_q; }
    double gainDb() const { return m_gainDb; }
    double a0() const { return m_a0; }
    double a1() const { return m_a1; }
    double a2() const { return m_a2; }
    double b1() const { return m_b1; }
    double b2() const { return m_b2; }
    double z1() const { return m_z1; }
    double z2() const { return m_z2; }

private:
    void computeCoefficients();

    // Far beyond what a sane input (at most 1e8) leaves in the memory of a
    // section with a boost the equaliser allows, and false for NaN.
    static constexpr double kStateLimit = 1.0e12;

    int m_type = Lowpass;
    double m_a0 = 1.0;
    double m_a1 = 0.0;
    double m_a2 = 0.0;
    double m_b1 = 0.0;
    double m_b2 = 0.0;
    double m_frequency = 0.5;
    double m_q = 0.707;
    double m_gainDb = 0.0;
    double m_z1 = 0.0;
    double m_z2 = 0.0;
};
