/*
 * Passes calls, mouse input and timer ticks to the widget's parts and asks for a repaint when the
 * picture has changed. A change to the cached picture goes through invalidate(); one that touches
 * only the markers calls update() alone. The view is handed the pixel width and the track's
 * duration with each request, so a setter changes its state first, then recomputes the playhead
 * column, then invalidates. While playing, tick() moves the playhead, or the live spectrum,
 * between the positions reported from outside.
 */
#include "WaveformWidget.h"

#include "WaveformPointer.h"
#include "WidgetClock.h"
#include "WidgetTimer.h"

#include <QMouseEvent>
#include <QTimer>
#include <QWheelEvent>

namespace {

// The constructor resolves the clock twice, and a null one gives the system clock both times, so
// timer and view run on the same time.
WidgetClock *clockOrSystem(WidgetClock *clock)
{
    return clock ? clock : WidgetClock::system();
}

} // namespace

// Members are built in the header's order: track and view exist before the pointer that is given
// both, and the pointer is destroyed before them.
WaveformWidget::WaveformWidget(QWidget *parent, WidgetClock *clock)
    : QWidget(parent)
    , m_timer(clockOrSystem(clock)->createTimer(false, this))
    , m_view(clockOrSystem(clock))
    , m_pointer(std::make_unique<WaveformPointer>(this, m_track, m_view, [this] { invalidate(); }))
{
    setMinimumHeight(30);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Qt then skips erasing the background, so each paint has to cover its whole area itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The system clock's timers are QTimers; the playhead wants the precise kind.
    if (auto *timer = m_timer->findChild<QTimer *>())
        timer->setTimerType(Qt::PreciseTimer);
    connect(m_timer, &WidgetTimer::timeout, this, &WaveformWidget::tick);
    connect(m_pointer.get(), &WaveformPointer::seekRequested, this, &WaveformWidget::seekRequested);
    connect(
        m_pointer.get(), &WaveformPointer::pauseRequested, this, &WaveformWidget::pauseRequested);
    connect(m_pointer.get(), &WaveformPointer::playRequested, this, &WaveformWidget::playRequested);
    connect(
        m_pointer.get(), &WaveformPointer::cueMarkerMoved, this, &WaveformWidget::cueMarkerMoved);
    connect(m_pointer.get(), &WaveformPointer::cueMarkerMoveFinished, this,
        &WaveformWidget::cueMarkerMoveFinished);
    connect(m_pointer.get(), &WaveformPointer::cueMarkerSelected, this,
        &WaveformWidget::cueMarkerSelected);
    connect(m_pointer.get(), &WaveformPointer::overviewZoomChanged, this,
        &WaveformWidget::overviewZoomChanged);
}

// Defined here because the header only forward declares WaveformPointer, and the unique_ptr needs
// the full type to delete it.
WaveformWidget::~WaveformWidget() = default;

// ---- State ------------------------------------------------------------------------------

void WaveformWidget::invalidate()
{
    // update() only schedules a paint, so several invalidations before the next paintEvent() cost
    // one redraw.
    m_painter.markDirty();
    update();
}

void WaveformWidget::setWaveform(
    const QList<float> &minPeaks, const QList<float> &maxPeaks, double durationSeconds)
{
    m_track.setPeaks(minPeaks, maxPeaks, durationSeconds);
    m_view.resetOverviewZoom();
    invalidate();
    emit overviewZoomChanged();
}

void WaveformWidget::setPosition(double seconds)
{
    // A position from outside must not displace the one the pointer currently holds.
    if (m_pointer->holdsPosition())
        return;
    if (!m_view.report(seconds))
        return;
    m_view.recomputePlayheadColumn(WaveformView::pixelWidth(this), m_track.duration());
    invalidate();
}

// Acts on a change only, so a repeated call does not restart the timer's interval.
void WaveformWidget::setPlaying(bool playing)
{
    if (playing && !m_view.isPlaying()) {
        m_view.setPlaying(true);
        m_timer->start(kTickMs);
    } else if (!playing && m_view.isPlaying()) {
        m_view.setPlaying(false);
        m_timer->stop();
        if (m_live.isOn()) {
            // With the timer stopped no tick redraws the spectrum again, so its last levels would
            // stay on the screen.
            m_live.silence();
            invalidate();
        }
    }
}

void WaveformWidget::clear()
{
    m_track.clear();
    m_live.clear();
    m_view.reset();
    m_timer->stop();
    invalidate();
    emit overviewZoomChanged();
}

void WaveformWidget::setLiveMode(bool live)
{
    if (live == m_live.isOn())
        return;
    m_live.setOn(live);
    // Turning live mode off leaves the timer alone, since the playhead needs the ticks as well.
    if (live && m_view.isPlaying())
        m_timer->start(kTickMs);
    invalidate();
}

// Asks for no repaint: however many blocks arrive between two ticks, the next tick draws them
// once.
void WaveformWidget::appendLivePcm(const QByteArray &pcmBuf, int channelCount, int frameCount)
{
    if (!m_live.isOn() || !m_view.isPlaying())
        return;
    m_live.append(pcmBuf, channelCount, frameCount);
}

void WaveformWidget::setViewMode(int mode)
{
    m_view.setMode(mode);
    m_view.recomputePlayheadColumn(WaveformView::pixelWidth(this), m_track.duration());
    invalidate();
}

void WaveformWidget::setZoomWindowSeconds(double seconds)
{
    m_view.setZoomWindow(seconds);
    m_view.recomputePlayheadColumn(WaveformView::pixelWidth(this), m_track.duration());
    invalidate();
}

void WaveformWidget::setTimeRulerVisible(bool visible)
{
    m_view.setRulerVisible(visible);
    invalidate();
}

void WaveformWidget::setColors(const QColor &played, const QColor &unplayed)
{
    m_painter.setColors(played, unplayed);
    invalidate();
}

void WaveformWidget::setCuePoints(const QList<CuePoint> &cues)
{
    m_track.setCues(cues);
    update(); // markers are not in the cache
}

void WaveformWidget::setOverviewZoomEnabled(bool enabled)
{
    if (enabled == m_view.isOverviewZoomEnabled())
        return;
    m_view.setOverviewZoomEnabled(enabled);
    m_painter.markDirty(); // the playhead's width; shown with the next repaint
}

void WaveformWidget::setSelectedCueIndex(int index)
{
    if (m_track.selectCue(index))
        update();
}

void WaveformWidget::setAnalysisProgress(float progress)
{
    m_track.setProgress(progress);
    invalidate();
}

bool WaveformWidget::isOverviewZoomed() const
{
    return m_view.isOverviewZoomed(m_track.duration());
}

double WaveformWidget::visibleDuration() const
{
    return m_view.visibleDuration(m_track.duration());
}

double WaveformWidget::visibleStart() const
{
    return m_view.visibleStart(m_track.duration());
}

// Silent when nothing is zoomed, whereas setWaveform() and clear() emit overviewZoomChanged()
// regardless.
void WaveformWidget::resetOverviewZoom()
{
    if (!isOverviewZoomed())
        return;
    m_view.resetOverviewZoom();
    invalidate();
    emit overviewZoomChanged();
}

int WaveformWidget::spectrumBarCount(int width)
{
    return WaveformLiveSpectrum::barCount(width);
}

QString WaveformWidget::formatTime(double seconds)
{
    return WaveformPainter::formatTime(seconds);
}

void WaveformWidget::tick()
{
    if (!m_view.isPlaying())
        return;
    // Comes before the duration check, since the spectrum moves on each tick even when the track
    // has no duration.
    if (m_live.isOn()) {
        invalidate(); // the cache redraw moves the spectrum
        return;
    }
    if (width() <= 0 || m_track.duration() <= 0.0)
        return;
    // At 16 ms a tick comes about 60 times a second; the cache is redrawn only when advance()
    // reports a change.
    if (m_view.advance(WaveformView::pixelWidth(this), m_track.duration()))
        invalidate();
}

// ---- Painting and input -----------------------------------------------------------------

void WaveformWidget::paintEvent(QPaintEvent *)
{
    m_painter.paint(this, m_track, m_view, m_live);
}

// No update() is needed, as Qt sends a paint event after a resize.
void WaveformWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_painter.markDirty();
    if (m_view.mode() == Overview)
        m_view.setPlayheadColumn(0);
    else
        m_view.recomputePlayheadColumn(WaveformView::pixelWidth(this), m_track.duration());
}

void WaveformWidget::mousePressEvent(QMouseEvent *event)
{
    // An event the pointer does not use goes to QWidget, which ignores it so that the parent can
    // have it.
    if (!m_pointer->press(event))
        QWidget::mousePressEvent(event);
}

void WaveformWidget::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_pointer->move(event))
        QWidget::mouseMoveEvent(event);
}

void WaveformWidget::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_pointer->release(event))
        QWidget::mouseReleaseEvent(event);
}

void WaveformWidget::wheelEvent(QWheelEvent *event)
{
    m_pointer->wheel(event);
}
