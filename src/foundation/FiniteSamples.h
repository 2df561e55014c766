#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

class QString;

// Keeps samples that are not numbers (NaN, infinities) or far beyond any
// level audio reaches out of the graph and the codecs: they become silence.
// One such sample kills a filter's state for good and makes LAME abort the
// program. Pure functions over caller-owned memory, for any thread; they
// allocate nothing and take no lock, so device callbacks and encoders may
// call them on every block. report() is the exception: once per source, off
// the per-block path.
class FiniteSamples
{
public:
    // +160 dBFS: no gain, mix or effect of the program gets there, and filter
    // states stay finite; values in test signals stay below it.
    static constexpr float kLimit = 1.0e8f;
    // What a codec is given at most (+36 dBFS): LAME asserts on finite
    // samples of a million as it does on NaN.
    static constexpr float kCodecPeak = 64.0f;

    static bool isSane(float x) { return std::fabs(x) <= kLimit; } // false for NaN
    static float sanitized(float x) { return isSane(x) ? x : 0.0f; }
    static float forCodec(float x)
    {
        // Plain comparisons, not fmin/fmax: x is a number here, and these
        // compile to min/max instructions where the others call the library
        // for every sample.
        if (!isSane(x))
            return 0.0f;
        return x < -kCodecPeak ? -kCodecPeak : (x > kCodecPeak ? kCodecPeak : x);
    }

    // std::round (halves away from zero) without a library call per sample,
    // for a value a float can hold of at most 2^24: v ± 0.5 is exact there.
    static double roundScaled(double v)
    {
        return double(static_cast<long long>(v >= 0.0 ? v + 0.5 : v - 0.5));
    }

    // True when every sample is +0 or -0: digital silence has no bit set but
    // the sign. One OR over the block, without an early exit, so that it
    // compiles to vector code; a sample that is not a number is not silence.
    static bool isDigitalSilence(const float *samples, std::size_t count)
    {
        std::uint32_t any = 0;
        for (std::size_t i = 0; i < count; ++i) {
            std::uint32_t bits;
            std::memcpy(&bits, samples + i, sizeof(bits));
            any |= bits & 0x7fffffffu;
        }
        return any == 0;
    }

    // Replaces every insane sample by 0 in place; returns how many were.
    static std::size_t sanitize(float *samples, std::size_t count)
    {
        std::size_t replaced = 0;
        for (std::size_t i = 0; i < count; ++i) {
            const bool sane = isSane(samples[i]);
            replaced += sane ? 0 : 1;
            samples[i] = sane ? samples[i] : 0.0f;
        }
        return replaced;
    }

    // As sanitize, and what is left is held within the codec peak.
    static void sanitizeForCodec(float *samples, std::size_t count)
    {
        for (std::size_t i = 0; i < count; ++i)
            samples[i] = forCodec(samples[i]);
    }

    // Logs the warning on the GUI thread (directly when there is no
    // application), so a decoding or audio thread never waits for the log.
    static void report(const QString &text);
};
