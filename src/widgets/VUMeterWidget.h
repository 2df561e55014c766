#pragma once

#include "foundation/LastError.h"

#include <QColor>
#include <QList>
#include <QPixmap>
#include <QWidget>

#include <memory>
#include <vector>

class LevelSource;
class LoudnessMeter;
class QByteArray;
class VUMeterStrips;
class WidgetClock;
class WidgetTimer;

// The program's level meter: one or two narrow bars of peak and RMS level in
// dBFS with a peak-hold marker, an optional short-term loudness in LUFS, and
// detection of sustained signal and sustained silence. GUI thread; fed through
// a queued connection from an APSignalSinkNode on the audio processor thread;
// owned by its parent widget (mixer, main window, deck, sound board). What it
// measures it publishes in its LevelSource, which status and detection read.
class VUMeterWidget : public QWidget, public LastError
{
    Q_OBJECT

public:
    enum Style : int {
        MonoWithScale = 0,
        MonoBarOnly = 1,
        StereoWithScale = 2,
        StereoBarsOnly = 3,
    };

    // clock: the time of the ticks, timers and detection; null for the
    // system clock. It must outlive the meter.
    explicit VUMeterWidget(QWidget *parent = nullptr, WidgetClock *clock = nullptr);
    ~VUMeterWidget() override;

    // Any value outside the four styles keeps the width and records an error.
    void setMeterStyle(int style);
    int meterStyle() const { return m_style; }
    void setBarWidth(float width);
    float barWidth() const { return m_barWidth; }
    void setScaleSide(int side);
    void setMonoMaxMode(bool on);
    void setFloorDb(float floorDb);
    float floorDb() const { return m_floorDb; }
    void setRmsFallCoefficient(float coefficient);
    void setPeakFallCoefficient(float coefficient);
    void setSignalThresholdDb(double db);
    void setSilenceThresholdDb(double db);
    void setSignalDurationSeconds(double seconds);
    void setSilenceDurationSeconds(double seconds);
    void setLufsEnabled(bool on);
    bool isLufsEnabled() const;
    void resetSignalDetection();
    void setLoudnessSampleRate(int sampleRate);

    void setBackgroundColor(const QColor &color);
    void setRmsLowColor(const QColor &color);
    void setRmsMidColor(const QColor &color);
    void setRmsHighColor(const QColor &color);
    void setPeakLowColor(const QColor &color);
    void setPeakMidColor(const QColor &color);
    void setPeakHighColor(const QColor &color);

    // The levels this meter measures and shows, and its detection's settings.
    LevelSource *levels() const { return m_source; }

    // The levels the bars show, for status replies.
    double rmsLeftDb() const { return m_rmsDb[0]; }
    double rmsRightDb() const { return m_rmsDb[1]; }
    double peakLeftDb() const { return m_peakDb[0]; }
    double peakRightDb() const { return m_peakDb[1]; }
    double holdLeftDb() const { return m_holdDb[0]; }
    double holdRightDb() const { return m_holdDb[1]; }
    float momentaryLufs() const { return m_momentaryLufs; }
    float shortTermLufs() const { return m_shortTermLufs; }

    // Whether a shown value moved far enough since the last paint to be worth
    // painting again.
    bool needsRepaint() const;
    // How often the cached scale has been drawn (the cache works when a
    // repaint does not raise it).
    int scaleBuildCount() const { return m_scaleBuilds; }
    // The same for the segmented bars' cached strips.
    int stripBuildCount() const;

    // Owners call it when they detach the meter from its source, so that the
    // bars sink at once.
    void startFalloff();

    static QString lufsText(float lufs);
    // 1 segmented bars, anything else flat; repaints every meter on a change.
    static void setSegmentedBars(int mode);
    static int segmentedBars();
    static QList<VUMeterWidget *> meters();

public slots:
    // One block of interleaved 32-bit float samples.
    void updateVUMeterSlot(const QByteArray &pcmBuf, int channelCount, int frameCount);
    // The same after quietFramesBefore quiet frames that were left out: the
    // loudness counts them as silence.
    void meterBlockSlot(const QByteArray &pcmBuf, int channelCount, int frameCount,
                        int quietFramesBefore);

signals:
    void signalDetected();
    void silenceDetected();
    void lufsUpdated(float shortTermLUFS);

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    struct Painted
    {
        float rms[2];
        float peak[2];
        float hold[2];
    };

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
    void armOnce(WidgetTimer *timer, int ms);
    bool rearmIfEarly(WidgetTimer *timer, qint64 sinceNs, int ms);

    Painted paintedValues() const;
    bool channelMoved(const Painted &now, int channel) const;
    // The rectangle that shows a channel; empty when no bar does.
    QRect barRect(int channel) const;
    // Rows lit from the bottom for a level.
    int litRows(float level) const;
    // The part of a channel's bar that looks different at `now` than as last
    // painted; empty when nothing shows a change.
    QRect changedPart(const Painted &now, int channel) const;
    void markPainted(const Painted &now, int channel);
    bool hasUsableScale() const;
    void drawBar(QPainter &p, int first, int last, float rms, float peak, float hold,
        const QColor &trackFill, const QColor &trackBorder);
    void drawLevel(QPainter &p, int first, int last, float level, const QColor &low,
        const QColor &mid, const QColor &high);
    void ensureStrips(qreal opacity);
    void drawHoldMarker(QPainter &p, int first, int last, float hold);
    void zoneSplit(float level, int &g, int &m, int &h) const;
    void ensureScalePixmap(const QColor &textColor);
    void drawScale(QPainter &p, const QColor &textColor);

    WidgetClock *m_clock;

    int m_style = StereoBarsOnly;
    int m_scaleSide = 0;
    float m_barWidth = 8.0f;
    bool m_monoMax = false;
    float m_floorDb = -54.0f;
    float m_rmsFall = 0.1f;
    float m_peakFall = 0.1f;
    float m_yellowDb = -6.0f;
    float m_redDb = -3.0f;
    int m_peakHoldMs = 500;
    float m_holdFallStep = 0.35f;
    int m_idleMs = 250;
    int m_loudnessRate = 0;
    std::vector<float> m_silence;
    LevelSource *m_source = nullptr;

    QColor m_background;
    bool m_backgroundSet = false;
    QColor m_rmsLow;
    QColor m_rmsMid;
    QColor m_rmsHigh;
    QColor m_peakLow;
    QColor m_peakMid;
    QColor m_peakHigh;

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

    WidgetTimer *m_holdTimer[2];
    WidgetTimer *m_idleTimer;
    WidgetTimer *m_falloffTimer;

    QPixmap m_scale;
    // Where the scale has any ink, in widget coordinates.
    QRect m_scaleInk;
    bool m_scaleValid = false;
    struct ScaleKey
    {
        int width = 0;
        int height = 0;
        int style = 0;
        int side = 0;
        float floorDb = 0.0f;
        bool enabled = true;
        QRgb text = 0;
        qreal ratio = 1.0;
    } m_scaleKey;
    int m_scaleBuilds = 0;
    std::unique_ptr<VUMeterStrips> m_strips;

    bool m_paintedValid = false;
    Painted m_painted {};
    // The part the paint under way is due to cover.
    QRect m_dueRows;

    static QList<VUMeterWidget *> s_meters;
    static int s_drawingMode;
};
