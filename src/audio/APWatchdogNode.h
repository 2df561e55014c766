#pragma once

#include "audio/APBaseNode.h"

#include <QElapsedTimer>

#include <atomic>
#include <functional>

class QTimer;

// Keeps the graph behind it running: passes blocks through (sharing its
// source's buffers), clocks blocks of -90 dB noise itself when none arrived for
// 500 ms, and replaces digital silence older than 500 ms by the same noise.
// Lives on the audio processor thread with its two timers; start/stop may be
// called from any thread. Owned by the AudioProcessor's node list.
class APWatchdogNode : public APBaseNode
{
    Q_OBJECT
public:
    static constexpr qint64 kTimeoutMs = 500;
    static constexpr float kNoiseAmplitude = 3.16e-5f;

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

public slots:
    void inSlot(APBaseNode *srcNode, int srcPortNum) override;
    void starveSlot();
    void selfClockSlot();

private slots:
    void applyStartedState();

private:
    qint64 now() const;
    void writeNoise();
    void applyStartedStateOnOwnThread();

    QTimer *m_starveTimer = nullptr;
    QTimer *m_selfClockTimer = nullptr;
    std::atomic<bool> m_started{false};
    QElapsedTimer m_elapsed;
    std::function<qint64()> m_clock;
    qint64 m_lastBlockMs = 0;
    qint64 m_lastNonSilentMs = 0;
    // Four independent generators, one per lane of a vector register.
    quint32 m_noiseState[4] = { 0x12345678u, 0x9e3779b9u, 0x7f4a7c15u, 0x2545f491u };
};
