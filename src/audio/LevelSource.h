#pragma once

#include <QObject>

// The levels of one meter point of the audio chain (a channel, the stream, a
// deck): peak, RMS and peak hold per side in dBFS and the loudness in LUFS,
// with how its signal and silence detection is set and what it finds. The
// MeterAnalysis fed from the point's signal sink fills it; a VUMeterWidget
// shows it; status documents, the web remote and the detection actions read
// it. Plain values, GUI thread; owned by the MeterAnalysis that fills it.
class LevelSource : public QObject
{
    Q_OBJECT

public:
    struct Levels
    {
        float rmsDb[2];
        float peakDb[2];
        float holdDb[2];
        float momentaryLufs;
        float shortTermLufs;
        // The level shown as empty: the bars stop falling there.
        float floorDb;
    };

    explicit LevelSource(QObject *parent = nullptr);
    ~LevelSource() override;

    double rmsLeftDb() const { return m_levels.rmsDb[0]; }
    double rmsRightDb() const { return m_levels.rmsDb[1]; }
    double peakLeftDb() const { return m_levels.peakDb[0]; }
    double peakRightDb() const { return m_levels.peakDb[1]; }
    double holdLeftDb() const { return m_levels.holdDb[0]; }
    double holdRightDb() const { return m_levels.holdDb[1]; }
    float momentaryLufs() const { return m_levels.momentaryLufs; }
    float shortTermLufs() const { return m_levels.shortTermLufs; }
    float floorDb() const { return m_levels.floorDb; }
    const Levels &current() const { return m_levels; }
    // By the analysis, whenever a shown level moved; no allocation.
    void publish(const Levels &levels) { m_levels = levels; }

    void setSignalThresholdDb(double db) { m_signalThresholdDb = db; }
    void setSilenceThresholdDb(double db) { m_silenceThresholdDb = db; }
    void setSignalDurationSeconds(double seconds) { m_signalSeconds = seconds; }
    void setSilenceDurationSeconds(double seconds) { m_silenceSeconds = seconds; }
    double signalThresholdDb() const { return m_signalThresholdDb; }
    double silenceThresholdDb() const { return m_silenceThresholdDb; }
    double signalDurationSeconds() const { return m_signalSeconds; }
    double silenceDurationSeconds() const { return m_silenceSeconds; }
    // The loudness is measured only while asked for.
    void setLufsEnabled(bool on) { m_lufsEnabled = on; }
    bool isLufsEnabled() const { return m_lufsEnabled; }
    // The detection starts again: the analysis forgets what it timed.
    void resetSignalDetection() { emit detectionReset(); }

    // By the analysis, when its detection finds something, at every display
    // tick, and at every step of the fall-off after the blocks stopped.
    void reportSignal() { emit signalDetected(); }
    void reportSilence() { emit silenceDetected(); }
    void reportLoudness(float shortTermLufs) { emit lufsUpdated(shortTermLufs); }
    void reportTick() { emit levelsTicked(); }
    void reportFalloff() { emit levelsFellOff(); }

signals:
    void signalDetected();
    void silenceDetected();
    void lufsUpdated(float shortTermLUFS);
    void detectionReset();
    // A display tick published the levels (a meter repaints what moved).
    void levelsTicked();
    // A fall-off step lowered them (a meter repaints whole).
    void levelsFellOff();

private:
    Levels m_levels {};
    double m_signalThresholdDb = -20.0;
    double m_silenceThresholdDb = -40.0;
    double m_signalSeconds = 1.0;
    double m_silenceSeconds = 3.0;
    bool m_lufsEnabled = false;
};
