#pragma once

#include <cmath>
#include <cstddef>

// Keeps samples that are not numbers (NaN, infinities) or far beyond any
// level audio reaches out of the graph and the codecs: they become silence.
// One such sample kills a filter's state for good and makes LAME abort the
// program. Pure functions over caller-owned memory, for any thread; they
// allocate nothing and take no lock, so device callbacks and encoders may
// call them on every block.
class FiniteSamples
{
public:
    // +100 dBFS: no gain, mix or effect of the program gets there, and the
    // codecs' own arithmetic (squares and sums over a frame) stays finite.
    static constexpr float kLimit = 1.0e5f;

    static bool isSane(float x) { return std::fabs(x) <= kLimit; } // false for NaN
    static float sanitized(float x) { return isSane(x) ? x : 0.0f; }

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
};
