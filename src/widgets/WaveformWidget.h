#pragma once

#include "library/CuePoint.h"

#include <QColor>
#include <QList>
#include <QPixmap>
#include <QWidget>

class WidgetClock;
class WidgetTimer;

// Draws the waveform of one track (min/max peaks from the waveform analyzer)
// with its playhead, cue markers, time ruler and, for a stream, a live level
// spectrum, and turns clicks, drags and the wheel into seek, scrub, zoom and
// marker requests; it never seeks by itself. A deck holds two (overview and
// zoom view), the track properties dialog one with overview zoom on.
// GUI thread; owned by its parent form. Everything but the time texts, the
// markers and the frame is drawn into a cached pixmap at device resolution,
// redrawn only when marked dirty or when the size or pixel ratio changes.
class WaveformWidget : public QWidget
{
    Q_OBJECT
public:
    enum ViewMode { Overview = 0, ZoomView = 1 };

    static constexpr int kTickMs = 16;
    static constexpr int kRulerHeight = 16;
    static constexpr int kMaxLiveSamples = 1024;
    static constexpr double kMinZoomWindow = 2.0;
    static constexpr double kMaxZoomWindow = 60.0;

    explicit WaveformWidget(QWidget *parent = nullptr, WidgetClock *clock = nullptr);
    ~WaveformWidget() override;

    void setWaveform(
        const QList<float> &minPeaks, const QList<float> &maxPeaks, double durationSeconds);
    void setPosition(double seconds);
    void setPlaying(bool playing);
    void clear();
    void setLiveMode(bool live);
    void setViewMode(int mode);
    void setZoomWindowSeconds(double seconds);
    void setTimeRulerVisible(bool visible);
    void setColors(const QColor &played, const QColor &unplayed);
    void setCuePoints(const QList<CuePoint> &cues);
    void setOverviewZoomEnabled(bool enabled);
    void setSelectedCueIndex(int index);
    void setAnalysisProgress(float progress);

    double visibleDuration() const;
    double visibleStart() const;
    bool isOverviewZoomed() const;
    void resetOverviewZoom();
    int viewMode() const { return m_viewMode; }
    double zoomWindowSeconds() const { return m_zoomWindow; }

    // The state as drawn, for owners and tests.
    double duration() const { return m_duration; }
    double displayedPosition() const { return m_displayed; }
    int playheadColumn() const { return m_playheadColumn; }
    bool isPlaying() const { return m_playing; }
    bool isLiveMode() const { return m_liveMode; }
    bool isTimeRulerVisible() const { return m_rulerVisible; }
    bool isOverviewZoomEnabled() const { return m_overviewZoomEnabled; }
    int selectedCueIndex() const { return m_selectedCue; }
    float analysisProgress() const { return m_progress; }
    QList<CuePoint> cuePoints() const { return m_cues; }
    QList<float> liveSamples() const { return m_liveSamples; }
    QList<float> spectrumLevels() const { return m_spectrum; }
    // How often the cached picture was drawn.
    int cacheRedrawCount() const { return m_cacheRedraws; }

    // Bars of the live spectrum for a width in logical pixels.
    static int spectrumBarCount(int width);
    // "mm:ss" under an hour, "h:mm:ss" from an hour on; whole seconds, halves
    // away from zero, negatives as 0.
    static QString formatTime(double seconds);

public slots:
    // Interleaved 32-bit float samples, as a signal sink node hands them out.
    void appendLivePcm(const QByteArray &pcmBuf, int channelCount, int frameCount);

signals:
    void seekRequested(double positionSeconds);
    void pauseRequested();
    void playRequested();
    void cueMarkerMoved(int cueIndex, double newPositionSeconds);
    void cueMarkerMoveFinished(int cueIndex, double newPositionSeconds);
    void cueMarkerSelected(int cueIndex);
    void overviewZoomChanged();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    enum class Drag { None, Seek, Scrub, Pan, Cue };

    void tick();
    void invalidate();
    double pixelRatio() const;
    int pixelWidth() const;
    bool hasTrack() const;
    int waveformHeight() const;
    static int scaleFor(int waveformHeight);
    double timeAtX(double x) const;
    int xForTime(double seconds) const;
    void recomputePlayheadColumn();
    double estimatedPosition() const;
    int cueAtX(int x) const;
    void zoomOverview(double factor, double x);

    void drawCache();
    void drawOverview(QPainter &p, int waveHeight);
    void drawZoomView(QPainter &p);
    void drawLiveSpectrum(QPainter &p, int waveHeight);
    void drawProgress(QPainter &p, int waveHeight);
    void drawRulerStrip(QPainter &p);
    void drawRulerTexts(QPainter &p);
    void drawCueMarkers(QPainter &p, int waveHeight);

    WidgetClock *m_clock;
    WidgetTimer *m_timer;

    QList<float> m_minPeaks;
    QList<float> m_maxPeaks;
    double m_duration = 0.0;
    double m_reported = 0.0;
    qint64 m_reportedAtNs = 0;
    double m_displayed = 0.0;
    int m_playheadColumn = 0;
    int m_viewMode = Overview;
    double m_zoomWindow = 10.0;
    bool m_rulerVisible = true;
    bool m_playing = false;
    bool m_liveMode = false;
    QList<float> m_liveSamples;
    QList<float> m_spectrum;
    QList<CuePoint> m_cues;
    int m_selectedCue = -1;
    bool m_overviewZoomEnabled = false;
    double m_zoomStart = 0.0;
    double m_zoomSpan = 0.0;
    float m_progress = -1.0f;

    QColor m_playedColor { 0xA0, 0xA0, 0xA0 };
    QColor m_unplayedColor { 0xA0, 0xA0, 0xA0 };
    QColor m_progressColor { 0xA0, 0xA0, 0xA0 };

    Drag m_drag = Drag::None;
    int m_dragCue = -1;
    int m_dragStartX = 0;
    double m_dragStartPosition = 0.0;
    double m_dragStartZoom = 0.0;
    bool m_panMoved = false;
    bool m_scrubWasPlaying = false;

    QPixmap m_cache;
    bool m_cacheDirty = true;
    int m_cacheRedraws = 0;
};
