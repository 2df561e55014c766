#pragma once

#include <atomic>
#include <vector>

class PlanarSampleRing;
struct SRC_STATE_tag;

// Plays the link's decoded audio at the sender's rate, not the receiver's:
// the sender's clock and ours differ by up to a few hundred ppm, so a fixed
// rate lets the link's queue grow or run dry over hours. Once playback has
// settled, the queue's smoothed fill becomes the target, and a slow PI loop
// steers a variable-ratio resampler (at most kMaxCorrectionPpm, slew-limited,
// so the pitch change stays far below hearing) to keep the fill there. A queue
// far above the target (a burst after a stall) is cut back once; an empty
// queue plays silence, as a stream that ran dry.
// Runs on the link source's thread under its decoder lock; owned by the
// APSrtSourceNode. Allocates only in its constructor.
class LinkClockFollower
{
public:
    static constexpr double kMaxCorrectionPpm = 1000.0;
    // Played seconds before the fill becomes the target.
    static constexpr double kSettleSeconds = 3.0;
    // The most a target may hold: the half of the queue that decoding fills.
    static constexpr double kMaxTargetSeconds = 4.0;
    // Fill above target by this much is cut back to the target at once.
    static constexpr double kJumpSeconds = 1.0;

    LinkClockFollower(int channels, int sampleRate, int maxFrames);
    ~LinkClockFollower();
    LinkClockFollower(const LinkClockFollower &) = delete;
    LinkClockFollower &operator=(const LinkClockFollower &) = delete;

    bool isValid() const { return m_src != nullptr; }
    // A new stream: no target, no correction, nothing buffered.
    void reset();
    // Writes n frames (n <= maxFrames) taken from the ring at the steered
    // rate; returns how many had audio (fewer when the ring ran dry).
    int render(PlanarSampleRing &ring, float *const *out, int n);

    // Diagnostics, any thread.
    double correctionPpm() const { return m_correctionPpm.load(std::memory_order_relaxed); }
    // -1 while no target is set.
    int targetFrames() const { return m_targetFrames.load(std::memory_order_relaxed); }
    int jumps() const { return m_jumps.load(std::memory_order_relaxed); }

private:
    static long pullThunk(void *self, float **data);
    long pull(float **data);
    void steer(PlanarSampleRing &ring, int n);

    SRC_STATE_tag *m_src = nullptr;
    PlanarSampleRing *m_ring = nullptr;
    int m_channels = 0;
    int m_rate = 0;
    int m_maxFrames = 0;
    std::vector<std::vector<float>> m_planar;
    std::vector<float *> m_planarPointers;
    std::vector<float> m_pulled;
    std::vector<float> m_rendered;

    bool m_primed = false;
    double m_smoothedFill = 0.0;
    double m_playedSeconds = 0.0;
    double m_target = -1.0;
    double m_integral = 0.0;
    double m_correction = 0.0;
    std::atomic<double> m_correctionPpm { 0.0 };
    std::atomic<int> m_targetFrames { -1 };
    std::atomic<int> m_jumps { 0 };
};
