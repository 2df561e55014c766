#pragma once

#include "foundation/LastError.h"

#include <QColor>
#include <QList>
#include <QPixmap>
#include <QWidget>

#include <memory>

class LevelSource;
class MeterAnalysis;
class QByteArray;
class VUMeterStrips;
class WidgetClock;

// The program's level meter: one or two narrow bars of peak and RMS level in
// dBFS with a peak-hold marker, showing the LevelSource of a MeterAnalysis
// (levels, hold, loudness, detection), which status and detection read as
// well. GUI thread; owned by its parent widget (mixer, main window, deck,
// sound board). It makes an analysis of its own, which the meter point's
// owner may replace by one it made (setAnalysis); the settings and blocks it
// is handed it passes on to the analysis it shows.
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

    // clock: the time of its own analysis's ticks, timers and detection; null
    // for the system clock. It must outlive the meter.
    explicit VUMeterWidget(QWidget *parent = nullptr, WidgetClock *clock = nullptr);
    ~VUMeterWidget() override;

    // Shows the levels of an analysis its owner made, which must outlive the
    // meter (null is ignored); the meter's own analysis goes. The analysis
    // measures mono or stereo as the meter's style shows it.
    void setAnalysis(MeterAnalysis *analysis);
    MeterAnalysis *analysis() const { return m_analysis; }

    // Any value outside the four styles keeps the width and records an error.
    void setMeterStyle(int style);
    int meterStyle() const { return m_style; }
    void setBarWidth(float width);
    float barWidth() const { return m_barWidth; }
    void setScaleSide(int side);
    void setMonoMaxMode(bool on);
    void setFloorDb(float floorDb);
    float floorDb() const;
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

    // The levels this meter shows, and its detection's settings.
    LevelSource *levels() const { return m_source; }

    // The levels the bars show.
    double rmsLeftDb() const;
    double rmsRightDb() const;
    double peakLeftDb() const;
    double peakRightDb() const;
    double holdLeftDb() const;
    double holdRightDb() const;
    float momentaryLufs() const;
    float shortTermLufs() const;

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

    // After a display tick: repaints the rows that moved.
    void repaintMoved();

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

    MeterAnalysis *m_analysis = nullptr;
    LevelSource *m_source = nullptr;

    int m_style = StereoBarsOnly;
    int m_scaleSide = 0;
    float m_barWidth = 8.0f;
    float m_yellowDb = -6.0f;
    float m_redDb = -3.0f;

    QColor m_background;
    bool m_backgroundSet = false;
    QColor m_rmsLow;
    QColor m_rmsMid;
    QColor m_rmsHigh;
    QColor m_peakLow;
    QColor m_peakMid;
    QColor m_peakHigh;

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
