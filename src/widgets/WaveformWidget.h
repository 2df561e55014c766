#pragma once

#include "WaveformLiveSpectrum.h"
#include "WaveformPainter.h"
#include "WaveformTrack.h"
#include "WaveformView.h"
#include "library/CuePoint.h"

#include <QColor>
#include <QList>
#include <QWidget>

#include <memory>

class WaveformPointer;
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
// The widget assembles its parts: the track (peaks, cues), the view (zoom,
// scroll, playhead), the live spectrum, the painter and the pointer input.
class WaveformWidget : public QWidget
{
    Q_OBJECT
public:
    using ViewMode = WaveformView::ViewMode;
    using enum WaveformView::ViewMode;

    static constexpr int kTickMs = 16;
    static constexpr int kRulerHeight = WaveformPainter::kRulerHeight;
    static constexpr int kMaxLiveSamples = WaveformLiveSpectrum::kMaxSamples;
    static constexpr double kMinZoomWindow = WaveformView::kMinZoomWindow;
    static constexpr double kMaxZoomWindow = WaveformView::kMaxZoomWindow;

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
    int viewMode() const { return m_view.mode(); }
    double zoomWindowSeconds() const { return m_view.zoomWindow(); }

    // The state as drawn, for owners and tests.
    double duration() const { return m_track.duration(); }
    double displayedPosition() const { return m_view.displayed(); }
    int playheadColumn() const { return m_view.playheadColumn(); }
    bool isPlaying() const { return m_view.isPlaying(); }
    bool isLiveMode() const { return m_live.isOn(); }
    bool isTimeRulerVisible() const { return m_view.isRulerVisible(); }
    bool isOverviewZoomEnabled() const { return m_view.isOverviewZoomEnabled(); }
    int selectedCueIndex() const { return m_track.selectedCue(); }
    float analysisProgress() const { return m_track.progress(); }
    QList<CuePoint> cuePoints() const { return m_track.cues(); }
    QList<float> liveSamples() const { return m_live.samples(); }
    QList<float> spectrumLevels() const { return m_live.levels(); }
    // How often the cached picture was drawn.
    int cacheRedrawCount() const { return m_painter.cacheRedrawCount(); }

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
    void tick();
    void invalidate();

    WidgetTimer *m_timer;
    WaveformTrack m_track;
    WaveformView m_view;
    WaveformLiveSpectrum m_live;
    WaveformPainter m_painter;
    std::unique_ptr<WaveformPointer> m_pointer;
};
