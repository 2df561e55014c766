#pragma once

#include <QtGlobal>

class QWidget;
class WidgetClock;

// Which part of its track a waveform shows and where its playhead stands: the
// overview (whole track, or a zoomed and panned span when overview zoom is
// on) or the zoom view (a window centred on the playhead), the time ruler,
// and the playhead as reported, as drawn and as run on between reports.
// Maps times to columns and back for a given width. A value type; GUI thread,
// owned by its waveform widget; the clock outlives it.
class WaveformView
{
public:
    enum ViewMode { Overview = 0, ZoomView = 1 };

    static constexpr double kMinZoomWindow = 2.0;
    static constexpr double kMaxZoomWindow = 60.0;

    explicit WaveformView(WidgetClock *clock);

    int mode() const { return m_mode; }
    // Anything but the zoom view is the overview.
    void setMode(int mode);
    double zoomWindow() const { return m_zoomWindow; }
    // Clamped to kMinZoomWindow .. kMaxZoomWindow.
    void setZoomWindow(double seconds);
    bool isRulerVisible() const { return m_rulerVisible; }
    void setRulerVisible(bool visible) { m_rulerVisible = visible; }

    bool isOverviewZoomEnabled() const { return m_overviewZoomEnabled; }
    void setOverviewZoomEnabled(bool enabled) { m_overviewZoomEnabled = enabled; }
    bool isOverviewZoomed(double duration) const;
    double visibleStart(double duration) const;
    double visibleDuration(double duration) const;
    double zoomStart() const { return m_zoomStart; }
    double zoomSpan() const { return m_zoomSpan; }
    void resetOverviewZoom();
    // By factor around the time under x.
    void zoomOverview(double factor, double x, int width, double duration);
    // The zoomed span moved to start at seconds, kept inside the track.
    void panOverview(double startSeconds, double duration);

    double displayed() const { return m_displayed; }
    void setDisplayed(double seconds) { m_displayed = seconds; }
    int playheadColumn() const { return m_playheadColumn; }
    void setPlayheadColumn(int column) { m_playheadColumn = column; }
    bool isPlaying() const { return m_playing; }
    void setPlaying(bool playing);
    // A position report; true when the drawn playhead must jump to it (not
    // playing, or a jump backwards).
    bool report(double seconds);
    // The drawn position taken as reported now.
    void reportDisplayed();
    // Playhead and zoom back to the start, not playing.
    void reset();

    // The playhead's column for the drawn position.
    void recomputePlayheadColumn(int pixelWidth, double duration);
    // The playhead run on to now; true when its column moved.
    bool advance(int pixelWidth, double duration);

    double timeAtX(double x, int width, double duration) const;
    int xForTime(double seconds, int width, double duration) const;

    static double pixelRatio(const QWidget *widget);
    static int pixelWidth(const QWidget *widget);

private:
    double estimatedPosition(double duration) const;

    WidgetClock *m_clock;
    int m_mode = Overview;
    double m_zoomWindow = 10.0;
    bool m_rulerVisible = true;
    bool m_overviewZoomEnabled = false;
    double m_zoomStart = 0.0;
    double m_zoomSpan = 0.0;
    double m_reported = 0.0;
    qint64 m_reportedAtNs = 0;
    double m_displayed = 0.0;
    int m_playheadColumn = 0;
    bool m_playing = false;
};
