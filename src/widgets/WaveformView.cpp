/*
 * Keeps three playhead values apart: the last reported position with its clock time, the drawn
 * position, and the drawn column. report() stores what the player says, and advance() estimates
 * the present from it and moves the drawn position only when the column changes. The mapping
 * between x and time depends on the mode: a window around the drawn position, or the visible span
 * of the overview.
 */
#include "WaveformView.h"

#include "WidgetClock.h"

#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

// A report this far behind the previous one is a jump, not jitter.
constexpr double kBackwardJumpSeconds = 0.1;
// Between reports the playhead runs on by at most this much.
constexpr double kMaxExtrapolationSeconds = 0.5;
constexpr double kZoomedEpsilon = 0.001;
constexpr double kMinOverviewSpan = 1.0;

} // namespace

WaveformView::WaveformView(WidgetClock *clock)
    : m_clock(clock)
{ }

void WaveformView::setMode(int mode)
{
    m_mode = mode == ZoomView ? ZoomView : Overview;
}

void WaveformView::setZoomWindow(double seconds)
{
    m_zoomWindow = std::clamp(seconds, kMinZoomWindow, kMaxZoomWindow);
}

bool WaveformView::isOverviewZoomed(double duration) const
{
    // A span within a millisecond of the whole track counts as not zoomed.
    return m_overviewZoomEnabled && m_zoomSpan > 0.0 && m_zoomSpan < duration - kZoomedEpsilon;
}

double WaveformView::visibleDuration(double duration) const
{
    return isOverviewZoomed(duration) ? m_zoomSpan : duration;
}

double WaveformView::visibleStart(double duration) const
{
    return isOverviewZoomed(duration) ? m_zoomStart : 0.0;
}

void WaveformView::resetOverviewZoom()
{
    m_zoomStart = 0.0;
    m_zoomSpan = 0.0;
}

void WaveformView::zoomOverview(double factor, double x, int width, double duration)
{
    // Read before the span changes, so the time under the mouse stays there. On a 100 s track 400
    // pixels wide, x 100 is 25 s; factor 0.85 gives a span of 85 s starting at 25 - 0.25 * 85 =
    // 3.75 s.
    const double anchor = timeAtX(x, width, duration);
    // The upper bound is raised to the lower one for tracks under a second, since clamp needs
    // ordered bounds.
    const double span = std::clamp(
        visibleDuration(duration) * factor, kMinOverviewSpan, std::max(duration, kMinOverviewSpan));
    if (span >= duration - kZoomedEpsilon) {
        m_zoomStart = 0.0;
        m_zoomSpan = 0.0;
    } else {
        const double along = width > 0 ? double(std::lround(x)) / width : 0.0;
        m_zoomStart = std::clamp(anchor - along * span, 0.0, std::max(duration - span, 0.0));
        m_zoomSpan = span;
    }
}

void WaveformView::panOverview(double startSeconds, double duration)
{
    m_zoomStart = std::clamp(startSeconds, 0.0, std::max(duration - m_zoomSpan, 0.0));
}

void WaveformView::setPlaying(bool playing)
{
    // Restarts the clock on the change to playing, so that time spent paused is not added to the
    // estimate.
    if (playing && !m_playing)
        m_reportedAtNs = m_clock->nowNs();
    m_playing = playing;
}

bool WaveformView::report(double seconds)
{
    const double previous = m_reported;
    m_reported = seconds;
    m_reportedAtNs = m_clock->nowNs();
    // While playing, advance() carries the playhead to the new report. After 10.0 a report of 9.95
    // returns false, while 9.8 moves the drawn position at once.
    if (m_playing && seconds >= previous - kBackwardJumpSeconds)
        return false;
    m_displayed = seconds;
    return true;
}

void WaveformView::reportDisplayed()
{
    m_reported = m_displayed;
    m_reportedAtNs = m_clock->nowNs();
}

void WaveformView::reset()
{
    m_reported = 0.0;
    m_displayed = 0.0;
    m_playheadColumn = 0;
    m_playing = false;
    m_zoomStart = 0.0;
    m_zoomSpan = 0.0;
}

double WaveformView::timeAtX(double x, int width, double duration) const
{
    if (width <= 0 || duration <= 0.0)
        return 0.0;
    const double f = double(std::lround(x)) / double(width);
    double t;
    if (m_mode == ZoomView)
        t = m_displayed - m_zoomWindow / 2.0 + f * m_zoomWindow;
    else
        t = visibleStart(duration) + f * visibleDuration(duration);
    return std::clamp(t, 0.0, duration);
}

// Times outside the visible part give results below 0 or above width; callers must check the
// range.
int WaveformView::xForTime(double seconds, int width, double duration) const
{
    const double w = double(width);
    if (m_mode == ZoomView)
        return int((seconds - (m_displayed - m_zoomWindow / 2.0)) / (m_zoomWindow / w));
    const double span = visibleDuration(duration);
    if (span <= 0.0)
        return 0;
    return int((seconds - visibleStart(duration)) / span * w);
}

void WaveformView::recomputePlayheadColumn(int pixelWidth, double duration)
{
    const int pw = std::max(pixelWidth, 1);
    if (m_mode == ZoomView) {
        const double step = m_zoomWindow / double(pw);
        // In the zoom view the column counts from the start of the track, not from the widget's
        // edge: 5 s at 0.01 s per pixel is column 500.
        m_playheadColumn = int(std::lround(m_displayed / step));
        return;
    }
    const double span = visibleDuration(duration);
    m_playheadColumn = span > 0.0 ? int((m_displayed - visibleStart(duration)) * pw / span) : 0;
}

double WaveformView::estimatedPosition(double duration) const
{
    const double since = double(m_clock->nowNs() - m_reportedAtNs) / 1e9;
    // With a report of 12.0 s, 0.2 s later the estimate is 12.2, and from half a second on it
    // rests at 12.5 until the next report.
    const double ahead = std::clamp(since, 0.0, kMaxExtrapolationSeconds);
    return std::clamp(m_reported + ahead, 0.0, duration);
}

// Does not look at the playing state, so calling it while paused would still run the playhead on.
bool WaveformView::advance(int pixelWidth, double duration)
{
    double estimate = estimatedPosition(duration);
    const int pw = std::max(pixelWidth, 1);
    int column;
    if (m_mode == ZoomView) {
        // Whole device pixels, so the scrolling picture does not shimmer.
        const double step = m_zoomWindow / double(pw);
        column = int(std::lround(estimate / step));
        // The drawn position is snapped to the column too, so the picture scrolls by whole steps.
        estimate = column * step;
    } else {
        const double span = visibleDuration(duration);
        column = span > 0.0 ? int((estimate - visibleStart(duration)) * pw / span) : 0;
    }
    // Leaves the drawn position alone as well, so the caller can skip the repaint.
    if (column == m_playheadColumn)
        return false;
    m_playheadColumn = column;
    m_displayed = estimate;
    return true;
}

double WaveformView::pixelRatio(const QWidget *widget)
{
    return std::max(widget->devicePixelRatioF(), 1.0);
}

int WaveformView::pixelWidth(const QWidget *widget)
{
    // Rounded to whole device pixels: 333 logical pixels at ratio 1.5 make 500.
    return int(std::lround(widget->width() * pixelRatio(widget)));
}
