#pragma once

#include <QObject>

#include <memory>
#include <vector>

class LevelSource;
class LoudnessMeter;
class QByteArray;
class TickClock;
class TickTimer;

// The measurement of one meter point of the audio chain: peak and RMS per side
// with their rise and smoothed fall at each display tick, the peak hold, the
// fall-off once the blocks stop, the loudness in LUFS and the detection of
// sustained signal and sustained silence. It owns and fills the point's
// LevelSource, which meters show and status and the detection actions read,
// and runs with no widget. GUI thread; fed through a queued connection from an
// APSignalSinkNode on the audio processor thread; owned by the owner of the
// meter point (by default the VUMeterWidget that shows it), which hands it to
// the meter with VUMeterWidget::setAnalysis.
class MeterAnalysis : public QObject
{
    Q_OBJECT

public:
    // clock: the time of the ticks, timers and detection; null for the
    // system clock. It must outlive the analysis.
    explicit MeterAnalysis(QObject *parent = nullptr, TickClock *clock = nullptr);
    ~MeterAnalysis() override;

    // What this analysis measures, and its detection's settings.
    LevelSource *levels() const { return m_source; }

    // Mono: both sides show one value per frame, the mean of a stereo frame or
    // (mono max) its louder half. Otherwise each side its own channel.
    void setMono(bool on);
    bool isMono() const { return m_mono; }
    void setMonoMaxMode(bool on);
    // Every shown level goes to the new floor.
    void setFloorDb(float floorDb);
    float floorDb() const { return m_floorDb; }
    void setRmsFallCoefficient(float coefficient);
    void setPeakFallCoefficient(float coefficient);
    void setLoudnessSampleRate(int sampleRate);
    void resetSignalDetection();
    // Owners call it when they detach the point from its source, so that the
    // levels sink at once.
    void startFalloff();

public slots:
    // One block of interleaved 32-bit float samples.
    void updateVUMeterSlot(const QByteArray &pcmBuf, int channelCount, int frameCount);
    // The same after quietFramesBefore quiet frames that were left out: the
    // loudness counts them as silence.
    void meterBlockSlot(const QByteArray &pcmBuf, int channelCount, int frameCount,
                        int quietFramesBefore);

private:
    void detect(double blockPeakDb);
    void publish();
    void displayTick();
    void holdTimeout(int channel);
    void idleTimeout();
    bool aboveFloor() const;
    void falloffStep();
    // Starts a timer that is due `ms` after `sinceNs` unless it already runs:
    // restarting a timer per block costs more than the block's analysis, so a
    // running timer is only checked when it fires.
    void armOnce(TickTimer *timer, int ms);
    bool rearmIfEarly(TickTimer *timer, qint64 sinceNs, int ms);

    TickClock *m_clock;
    LevelSource *m_source;

    bool m_mono = false;
    bool m_monoMax = false;
    float m_floorDb = -54.0f;
    float m_rmsFall = 0.1f;
    float m_peakFall = 0.1f;
    int m_peakHoldMs = 500;
    float m_holdFallStep = 0.35f;
    int m_idleMs = 250;
    int m_loudnessRate = 0;
    std::vector<float> m_silence;

    float m_rmsDb[2];
    float m_peakDb[2];
    float m_tickPeakDb[2] = { -200.0f, -200.0f };
    float m_tickRmsDb[2] = { -200.0f, -200.0f };
    float m_holdDb[2];
    bool m_holdFalling[2] = { false, false };
    // The levels of the last block measured.
    float m_blockPeakDb[2] = { -200.0f, -200.0f };
    float m_blockRmsDb[2] = { -200.0f, -200.0f };
    float m_holdFall[2] = { 0.0f, 0.0f };

    bool m_signalTiming = false;
    bool m_silenceTiming = false;
    qint64 m_signalStartNs = 0;
    qint64 m_silenceStartNs = 0;
    int m_lastDetection = 0;
    qint64 m_tickStartNs = 0;
    qint64 m_lastBlockNs = 0;
    qint64 m_idleStartNs = 0;
    qint64 m_holdSinceNs[2] = { 0, 0 };

    float m_momentaryLufs = -70.0f;
    float m_shortTermLufs = -70.0f;
    std::unique_ptr<LoudnessMeter> m_loudness;
    // Block copy without NaN or infinity for the loudness meter.
    std::vector<float> m_cleanBlock;

    TickTimer *m_holdTimer[2];
    TickTimer *m_idleTimer;
    TickTimer *m_falloffTimer;
};
