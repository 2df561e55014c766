#pragma once

#include "audio/APBaseNode.h"

#include <atomic>
#include <functional>
#include <vector>

class QTimer;

// Keeps the graph behind it running: passes blocks through (sharing its
// source's buffers), clocks blocks of -90 dB noise itself when none arrived for
// 500 ms, and replaces digital silence older than 500 ms by the same noise.
// What it passes on keeps pace with the wall clock: a self-clocked gap is
// filled whole (the 500 ms waited included), and a watchdog of a graph built
// anew goes on from where the old one's audio ended, so a recording behind it
// stays as long as the time it covers.
// Lives on the audio processor thread with its two timers; start/stop may be
// called from any thread. Owned by the AudioProcessor's node list.
class APWatchdogNode : public APBaseNode
{
    Q_OBJECT
public:
    static constexpr qint64 kTimeoutMs = 500;
    static constexpr float kNoiseAmplitude = 3.16e-5f;
    // A graph built anew longer after the old one ended than this starts a
    // timeline of its own: that gap was no outage of a running show.
    static constexpr qint64 kMaxContinuationMs = 30000;

    APWatchdogNode();
    ~APWatchdogNode() override;

    void updateAudioChannelPointers() override;
    ErrorCode connectSrcNode(APBaseNode *srcNode, int srcPortNum, int inPortNum) override;

    void start();
    void stop();
    bool isStarted() const;

    // Milliseconds of a monotonic clock; tests give their own. Set before the
    // node runs.
    void setClock(std::function<qint64()> clock);
    // The self-clock period for a block duration in seconds.
    static int selfClockPeriodMs(float blockDuration);
    // The time on the node's clock up to which the blocks it passed on
    // cover; any thread.
    qint64 timelineEndMs() const { return m_timelineEndMs.load(std::memory_order_relaxed); }
    // Goes on from a timeline end of a watchdog before it (same clock): the
    // gap up to the next block is filled. Any thread; taken in by the next
    // block or time-out on the node's thread.
    void continueTimeline(qint64 endMs);

public slots:
    void inSlot(APBaseNode *srcNode, int srcPortNum) override;
    void starveSlot();
    void selfClockSlot();

private slots:
    void applyStartedState();

private:
    qint64 now() const;
    void writeNoise();
    double blockMs() const;
    // Noise blocks for the time from the timeline's end up to untilMs.
    void fillUpTo(double untilMs);
    void setTimelineEnd(double endMs);
    void takeContinuation();
    void applyStartedStateOnOwnThread();

    QTimer *m_starveTimer = nullptr;
    QTimer *m_selfClockTimer = nullptr;
    std::atomic<bool> m_started{false};
    std::function<qint64()> m_clock;
    qint64 m_lastBlockMs = 0;
    qint64 m_lastNonSilentMs = 0;
    // Where the blocks passed on end, in the clock's milliseconds; read
    // by the chain's next build on the GUI thread.
    double m_timelineEnd = 0.0;
    std::atomic<qint64> m_timelineEndMs { 0 };
    // Asked by continueTimeline, -1 when not; then set until the gap is
    // filled. Blocks that merely come in bursts fill nothing.
    std::atomic<qint64> m_continueFromMs { -1 };
    bool m_continuing = false;
    // A block that arrived after a gap, kept while the gap is filled (the
    // output shares its buffers); sized when the source is connected.
    std::vector<std::vector<float>> m_heldBlock;
    // Four independent generators, one per lane of a vector register.
    quint32 m_noiseState[4] = { 0x12345678u, 0x9e3779b9u, 0x7f4a7c15u, 0x2545f491u };
};
