/*
 * A small state machine for the mouse: press() decides what kind of drag begins and records where
 * it started, move() applies it, and release() ends it and settles the playhead. Changes go
 * straight into the shared view or track, followed by a repaint and then a signal for the owner.
 * Only a left press on a loaded track starts a drag, while the wheel works on its own.
 */
#include "WaveformPointer.h"

#include "WaveformTrack.h"
#include "WaveformView.h"

#include <QMouseEvent>
#include <QWheelEvent>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

// The two factors nearly cancel out: a 10 s window goes to 8.5 s and back to 10.03 s.
constexpr double kWheelIn = 0.85;
constexpr double kWheelOut = 1.18;
constexpr int kCueHitPixels = 7;
constexpr int kPanStartPixels = 3;

} // namespace

// Keeps the widget, track and view by pointer and reference, so they must outlive this object. No
// QObject parent is set.
WaveformPointer::WaveformPointer(
    QWidget *widget, WaveformTrack &track, WaveformView &view, std::function<void()> invalidate)
    : m_widget(widget)
    , m_track(track)
    , m_view(view)
    , m_invalidate(std::move(invalidate))
{ }

bool WaveformPointer::holdsPosition() const
{
    return m_drag == Drag::Seek || m_drag == Drag::Scrub;
}

double WaveformPointer::timeAtX(double x) const
{
    return m_view.timeAtX(x, m_widget->width(), m_track.duration());
}

int WaveformPointer::cueAtX(int x) const
{
    const QList<CuePoint> &cues = m_track.cues();
    int hit = -1;
    // Starting at the limit makes it exclusive: a marker 6 pixels away is hit, one 7 away is not.
    // Without a hit the result is -1.
    int best = kCueHitPixels;
    for (qsizetype i = 0; i < cues.size(); ++i) {
        const int distance = std::abs(
            m_view.xForTime(cues[i].positionSeconds, m_widget->width(), m_track.duration()) - x);
        // A later marker must be strictly nearer: ties go to the lower index.
        if (distance < best) {
            best = distance;
            hit = int(i);
        }
    }
    return hit;
}

void WaveformPointer::seekTo(int x)
{
    // The view moves first, so the playhead is drawn at the new place at once and the signal
    // carries the same time, already clamped to the track.
    m_view.setDisplayed(timeAtX(x));
    m_invalidate();
    emit seekRequested(m_view.displayed());
}

bool WaveformPointer::press(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_track.hasTrack())
        return false;
    const int x = int(std::lround(event->position().x()));
    // Markers come before the other drags, so a press close to one does not seek, scrub or pan.
    if (m_view.isOverviewZoomEnabled()) {
        const int cue = cueAtX(x);
        if (cue >= 0) {
            m_drag = Drag::Cue;
            m_dragCue = cue;
            emit cueMarkerSelected(cue);
            return true;
        }
    }
    if (m_view.mode() == WaveformView::ZoomView) {
        m_drag = Drag::Scrub;
        // Stored before the pause request, because a directly connected slot runs inside the emit
        // and may already change the playing state.
        m_scrubWasPlaying = m_view.isPlaying();
        if (m_view.isPlaying())
            emit pauseRequested();
        m_dragStartX = x;
        m_dragStartPosition = m_view.displayed();
        return true;
    }
    // Whether this is a click or a pan is not known yet, so the seek waits for release().
    if (m_view.isOverviewZoomed(m_track.duration())) {
        m_drag = Drag::Pan;
        m_dragStartX = x;
        m_dragStartZoom = m_view.zoomStart();
        m_panMoved = false;
        return true;
    }
    m_drag = Drag::Seek;
    seekTo(x);
    return true;
}

bool WaveformPointer::move(QMouseEvent *event)
{
    const int x = int(std::lround(event->position().x()));
    const int width = m_widget->width();
    switch (m_drag) {
    case Drag::Cue:
        // Checked at each move because the cue list may be replaced during the drag.
        if (m_dragCue >= 0 && m_dragCue < m_track.cues().size()) {
            m_track.setCuePosition(m_dragCue, timeAtX(x));
            m_widget->update();
            emit cueMarkerMoved(m_dragCue, m_track.cues()[m_dragCue].positionSeconds);
        }
        return true;
    case Drag::Scrub:
        if (width > 0) {
            // Dragging right pulls earlier audio under the playhead: with a 10 s window on 500
            // pixels, 50 pixels right is 1 s back. Working from the start of the drag keeps
            // rounding from adding up.
            m_view.setDisplayed(std::clamp(
                m_dragStartPosition - double(x - m_dragStartX) * m_view.zoomWindow() / width, 0.0,
                m_track.duration()));
            m_invalidate();
        }
        return true;
    case Drag::Pan:
        // Once past 3 pixels the drag stays a pan, even if the mouse returns to where it began.
        if (!m_panMoved && std::abs(x - m_dragStartX) > kPanStartPixels)
            m_panMoved = true;
        if (m_panMoved && width > 0) {
            m_view.panOverview(
                m_dragStartZoom - double(x - m_dragStartX) * m_view.zoomSpan() / width,
                m_track.duration());
            m_invalidate();
            emit overviewZoomChanged();
        }
        return true;
    case Drag::Seek:
        seekTo(x);
        return true;
    case Drag::None:
        break;
    }
    return false;
}

bool WaveformPointer::release(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || m_drag == Drag::None)
        return false;
    const int x = int(std::lround(event->position().x()));
    const Drag drag = m_drag;
    // Cleared before any signal goes out, so holdsPosition() is already false when the slots run.
    m_drag = Drag::None;
    if (drag == Drag::Cue) {
        const int index = m_dragCue;
        m_dragCue = -1;
        if (index >= 0 && index < m_track.cues().size())
            emit cueMarkerMoveFinished(index, m_track.cues()[index].positionSeconds);
        return true;
    }
    if (drag == Drag::Scrub) {
        // Extrapolation restarts from the scrubbed position, and the seek is requested before
        // playback so that it resumes there.
        m_view.reportDisplayed();
        emit seekRequested(m_view.displayed());
        if (m_scrubWasPlaying)
            emit playRequested();
    } else if (drag == Drag::Pan && !m_panMoved) {
        seekTo(x);
    }
    // Brings the stored column in line with the new position, since advance() compares against it
    // to tell whether the playhead moved.
    const double duration = m_track.duration();
    const int pw = WaveformView::pixelWidth(m_widget);
    if (m_view.mode() == WaveformView::Overview) {
        const double span = m_view.visibleDuration(duration);
        m_view.setPlayheadColumn(span > 0.0
                ? int(std::lround(
                    (m_view.displayed() - m_view.visibleStart(duration)) / span * std::max(pw, 1)))
                : 0);
    } else {
        m_view.recomputePlayheadColumn(pw, duration);
    }
    return true;
}

void WaveformPointer::wheel(QWheelEvent *event)
{
    const double factor = event->angleDelta().y() > 0 ? kWheelIn : kWheelOut;
    if (m_view.mode() == WaveformView::ZoomView) {
        m_view.setZoomWindow(m_view.zoomWindow() * factor);
        // The zoom view's column is counted in steps whose length depends on the window, so a new
        // window needs a new column.
        m_view.recomputePlayheadColumn(WaveformView::pixelWidth(m_widget), m_track.duration());
        m_invalidate();
        event->accept();
        return;
    }
    if (m_view.isOverviewZoomEnabled() && m_track.duration() > 0.0) {
        m_view.zoomOverview(factor, event->position().x(), m_widget->width(), m_track.duration());
        m_invalidate();
        emit overviewZoomChanged();
        event->accept();
        return;
    }
    // An ignored wheel event goes on to the parent widget, which may scroll with it.
    event->ignore();
}
