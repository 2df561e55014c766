#include "WaveformWidget.h"

#include "WidgetClock.h"
#include "WidgetTimer.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

const QColor kBackground(0x11, 0x11, 0x11);
const QColor kCentreLine(0x33, 0x33, 0x33);
const QColor kPlayhead(0xFF, 0xFF, 0xFF);
const QColor kRulerStrip(0x18, 0x18, 0x18);
const QColor kRulerLine(0x44, 0x44, 0x44);
const QColor kRulerText(0xBB, 0xBB, 0xBB);
const QColor kFrame(0x2E, 0x2E, 0x2E);

// A report this far behind the previous one is a jump, not jitter.
constexpr double kBackwardJumpSeconds = 0.1;
// Between reports the playhead runs on by at most this much.
constexpr double kMaxExtrapolationSeconds = 0.5;
constexpr double kZoomedEpsilon = 0.001;
constexpr double kWheelIn = 0.85;
constexpr double kWheelOut = 1.18;
constexpr double kMinOverviewSpan = 1.0;
constexpr int kCueHitPixels = 7;
constexpr int kPanStartPixels = 3;
constexpr int kSpectrumMinSamples = 128;
constexpr double kSpectrumRate = 48000.0;
constexpr double kSpectrumLowHz = 90.0;
constexpr double kSpectrumHighHz = 6000.0;

QPen cosmeticPen(const QColor &colour)
{
    QPen pen(colour);
    pen.setCosmetic(true);
    pen.setWidth(0);
    return pen;
}

// One column of min/max peak: from the top of the max to the bottom of the min.
QLineF peakLine(double x, int centre, int scale, float lo, float hi)
{
    const int top = centre - int(hi * float(scale));
    const int bottom = centre - int(lo * float(scale));
    return QLineF(x, top, x, bottom); // equal ends draw one pixel
}

// Magnitude of one frequency over the samples (Goertzel).
double goertzel(const QList<float> &samples, double frequency)
{
    const double coefficient = 2.0 * std::cos(2.0 * M_PI * frequency / kSpectrumRate);
    double s1 = 0.0;
    double s2 = 0.0;
    for (float x : samples) {
        const double s0 = double(x) + coefficient * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    return std::sqrt(std::max(0.0, s1 * s1 + s2 * s2 - coefficient * s1 * s2));
}

} // namespace

WaveformWidget::WaveformWidget(QWidget *parent, WidgetClock *clock)
    : QWidget(parent)
    , m_clock(clock ? clock : WidgetClock::system())
    , m_timer(m_clock->createTimer(false, this))
{
    setMinimumHeight(30);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The system clock's timers are QTimers; the playhead wants the precise kind.
    if (auto *timer = m_timer->findChild<QTimer *>())
        timer->setTimerType(Qt::PreciseTimer);
    connect(m_timer, &WidgetTimer::timeout, this, &WaveformWidget::tick);
}

WaveformWidget::~WaveformWidget() = default;

// ---- State ------------------------------------------------------------------------------

void WaveformWidget::invalidate()
{
    m_cacheDirty = true;
    update();
}

double WaveformWidget::pixelRatio() const
{
    return std::max(devicePixelRatioF(), 1.0);
}

int WaveformWidget::pixelWidth() const
{
    return int(std::lround(width() * pixelRatio()));
}

bool WaveformWidget::hasTrack() const
{
    return m_duration > 0.0 && !m_minPeaks.isEmpty();
}

void WaveformWidget::setWaveform(
    const QList<float> &minPeaks, const QList<float> &maxPeaks, double durationSeconds)
{
    m_minPeaks = minPeaks;
    m_maxPeaks = maxPeaks;
    // The count is the min list's; a shorter max list is padded so that no
    // column reads past it.
    m_maxPeaks.resize(m_minPeaks.size(), 0.0f);
    m_duration = std::isfinite(durationSeconds) ? durationSeconds : 0.0;
    m_progress = -1.0f;
    m_zoomStart = 0.0;
    m_zoomSpan = 0.0;
    invalidate();
    emit overviewZoomChanged();
}

void WaveformWidget::setPosition(double seconds)
{
    if (m_drag == Drag::Seek || m_drag == Drag::Scrub)
        return;
    const double previous = m_reported;
    m_reported = seconds;
    m_reportedAtNs = m_clock->nowNs();
    if (m_playing && seconds >= previous - kBackwardJumpSeconds)
        return;
    m_displayed = seconds;
    recomputePlayheadColumn();
    invalidate();
}

void WaveformWidget::setPlaying(bool playing)
{
    if (playing && !m_playing) {
        m_playing = true;
        m_reportedAtNs = m_clock->nowNs();
        m_timer->start(kTickMs);
    } else if (!playing && m_playing) {
        m_playing = false;
        m_timer->stop();
        if (m_liveMode) {
            m_liveSamples.clear();
            std::fill(m_spectrum.begin(), m_spectrum.end(), 0.0f);
            invalidate();
        }
    }
}

void WaveformWidget::clear()
{
    m_minPeaks.clear();
    m_maxPeaks.clear();
    m_cues.clear();
    m_liveSamples.clear();
    m_spectrum.clear();
    m_duration = 0.0;
    m_reported = 0.0;
    m_displayed = 0.0;
    m_playheadColumn = 0;
    m_playing = false;
    m_timer->stop();
    m_selectedCue = -1;
    m_progress = -1.0f;
    m_liveMode = false;
    m_zoomStart = 0.0;
    m_zoomSpan = 0.0;
    invalidate();
    emit overviewZoomChanged();
}

void WaveformWidget::setLiveMode(bool live)
{
    if (live == m_liveMode)
        return;
    m_liveMode = live;
    m_liveSamples.clear();
    m_spectrum.clear();
    if (live && m_playing)
        m_timer->start(kTickMs);
    invalidate();
}

void WaveformWidget::appendLivePcm(const QByteArray &pcmBuf, int channelCount, int frameCount)
{
    if (!m_liveMode || !m_playing || channelCount <= 0 || frameCount <= 0)
        return;
    const qint64 needed = qint64(channelCount) * qint64(frameCount) * qint64(sizeof(float));
    if (pcmBuf.size() < needed)
        return;
    const auto *samples = reinterpret_cast<const float *>(pcmBuf.constData());
    // Only the last frames can remain; the older ones are not even averaged.
    const int first = std::max(0, frameCount - kMaxLiveSamples);
    for (int f = first; f < frameCount; ++f) {
        const float *frame = samples + qint64(f) * channelCount;
        float sum = 0.0f;
        for (int c = 0; c < channelCount; ++c)
            sum += frame[c];
        m_liveSamples.append(sum / float(channelCount));
    }
    if (m_liveSamples.size() > kMaxLiveSamples)
        m_liveSamples.remove(0, m_liveSamples.size() - kMaxLiveSamples);
}

void WaveformWidget::setViewMode(int mode)
{
    m_viewMode = mode == ZoomView ? ZoomView : Overview;
    recomputePlayheadColumn();
    invalidate();
}

void WaveformWidget::setZoomWindowSeconds(double seconds)
{
    m_zoomWindow = std::clamp(seconds, kMinZoomWindow, kMaxZoomWindow);
    recomputePlayheadColumn();
    invalidate();
}

void WaveformWidget::setTimeRulerVisible(bool visible)
{
    m_rulerVisible = visible;
    invalidate();
}

void WaveformWidget::setColors(const QColor &played, const QColor &unplayed)
{
    m_playedColor = played;
    m_progressColor = played;
    m_unplayedColor = unplayed;
    invalidate();
}

void WaveformWidget::setCuePoints(const QList<CuePoint> &cues)
{
    m_cues = cues;
    if (m_selectedCue >= m_cues.size())
        m_selectedCue = -1;
    update(); // markers are not in the cache
}

void WaveformWidget::setOverviewZoomEnabled(bool enabled)
{
    if (enabled == m_overviewZoomEnabled)
        return;
    m_overviewZoomEnabled = enabled;
    m_cacheDirty = true; // the playhead's width; shown with the next repaint
}

void WaveformWidget::setSelectedCueIndex(int index)
{
    if (index < -1 || index >= m_cues.size())
        index = -1;
    if (index == m_selectedCue)
        return;
    m_selectedCue = index;
    update();
}

void WaveformWidget::setAnalysisProgress(float progress)
{
    if (progress < 0.0f || std::isnan(progress))
        progress = -1.0f;
    else if (progress > 1.0f)
        progress = 1.0f;
    m_progress = progress;
    invalidate();
}

bool WaveformWidget::isOverviewZoomed() const
{
    return m_overviewZoomEnabled && m_zoomSpan > 0.0 && m_zoomSpan < m_duration - kZoomedEpsilon;
}

double WaveformWidget::visibleDuration() const
{
    return isOverviewZoomed() ? m_zoomSpan : m_duration;
}

double WaveformWidget::visibleStart() const
{
    return isOverviewZoomed() ? m_zoomStart : 0.0;
}

void WaveformWidget::resetOverviewZoom()
{
    if (!isOverviewZoomed())
        return;
    m_zoomStart = 0.0;
    m_zoomSpan = 0.0;
    invalidate();
    emit overviewZoomChanged();
}

int WaveformWidget::spectrumBarCount(int width)
{
    if (width < 112)
        return 6;
    if (width < 367)
        return width / 16;
    return 22;
}

QString WaveformWidget::formatTime(double seconds)
{
    const qint64 total = seconds > 0.0 && std::isfinite(seconds) ? qint64(std::round(seconds)) : 0;
    const qint64 h = total / 3600;
    const qint64 m = (total / 60) % 60;
    const qint64 s = total % 60;
    if (h == 0)
        return QStringLiteral("%1:%2")
            .arg(m, 2, 10, QLatin1Char('0'))
            .arg(s, 2, 10, QLatin1Char('0'));
    return QStringLiteral("%1:%2:%3")
        .arg(h)
        .arg(m, 2, 10, QLatin1Char('0'))
        .arg(s, 2, 10, QLatin1Char('0'));
}

// ---- Time and columns -------------------------------------------------------------------

double WaveformWidget::timeAtX(double x) const
{
    if (width() <= 0 || m_duration <= 0.0)
        return 0.0;
    const double f = double(std::lround(x)) / double(width());
    double t;
    if (m_viewMode == ZoomView)
        t = m_displayed - m_zoomWindow / 2.0 + f * m_zoomWindow;
    else
        t = visibleStart() + f * visibleDuration();
    return std::clamp(t, 0.0, m_duration);
}

int WaveformWidget::xForTime(double seconds) const
{
    const double w = double(width());
    if (m_viewMode == ZoomView)
        return int((seconds - (m_displayed - m_zoomWindow / 2.0)) / (m_zoomWindow / w));
    const double span = visibleDuration();
    if (span <= 0.0)
        return 0;
    return int((seconds - visibleStart()) / span * w);
}

void WaveformWidget::recomputePlayheadColumn()
{
    const int pw = std::max(pixelWidth(), 1);
    if (m_viewMode == ZoomView) {
        const double step = m_zoomWindow / double(pw);
        m_playheadColumn = int(std::lround(m_displayed / step));
        return;
    }
    const double span = visibleDuration();
    m_playheadColumn = span > 0.0 ? int((m_displayed - visibleStart()) * pw / span) : 0;
}

double WaveformWidget::estimatedPosition() const
{
    const double since = double(m_clock->nowNs() - m_reportedAtNs) / 1e9;
    const double ahead = std::clamp(since, 0.0, kMaxExtrapolationSeconds);
    return std::clamp(m_reported + ahead, 0.0, m_duration);
}

void WaveformWidget::tick()
{
    if (!m_playing)
        return;
    if (m_liveMode) {
        invalidate(); // the cache redraw moves the spectrum
        return;
    }
    if (width() <= 0 || m_duration <= 0.0)
        return;
    double estimate = estimatedPosition();
    const int pw = std::max(pixelWidth(), 1);
    int column;
    if (m_viewMode == ZoomView) {
        // Whole device pixels, so the scrolling picture does not shimmer.
        const double step = m_zoomWindow / double(pw);
        column = int(std::lround(estimate / step));
        estimate = column * step;
    } else {
        const double span = visibleDuration();
        column = span > 0.0 ? int((estimate - visibleStart()) * pw / span) : 0;
    }
    if (column == m_playheadColumn)
        return;
    m_playheadColumn = column;
    m_displayed = estimate;
    invalidate();
}

// ---- Painting ---------------------------------------------------------------------------

int WaveformWidget::waveformHeight() const
{
    return m_rulerVisible && m_viewMode == Overview ? height() - kRulerHeight : height();
}

int WaveformWidget::scaleFor(int waveHeight)
{
    const int half = waveHeight / 2;
    return half < 12 ? 1 : half - 10;
}

void WaveformWidget::paintEvent(QPaintEvent *)
{
    const double ratio = pixelRatio();
    const QSize cacheSize(pixelWidth(), int(std::lround(height() * ratio)));
    if (m_cacheDirty || m_cache.size() != cacheSize
        || std::fabs(m_cache.devicePixelRatio() - ratio) > 0.001)
        drawCache();

    QPainter p(this);
    p.drawPixmap(0, 0, m_cache);
    const int waveHeight = waveformHeight();
    if (m_viewMode == Overview && m_rulerVisible)
        drawRulerTexts(p);
    drawCueMarkers(p, waveHeight);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kFrame, 1));
    p.drawRect(QRect(0, 0, width() - 1, height() - 1));
}

void WaveformWidget::drawCache()
{
    const double ratio = pixelRatio();
    const QSize size(std::max(pixelWidth(), 1), std::max(int(std::lround(height() * ratio)), 1));
    if (m_cache.size() != size)
        m_cache = QPixmap(size);
    m_cache.setDevicePixelRatio(ratio);
    m_cache.fill(kBackground);
    ++m_cacheRedraws;
    m_cacheDirty = false;

    QPainter p(&m_cache);
    p.setRenderHint(QPainter::Antialiasing, false);
    const int waveHeight = waveformHeight();
    if (m_liveMode) {
        drawLiveSpectrum(p, waveHeight);
        if (m_rulerVisible && m_duration > 0.0)
            drawRulerStrip(p);
    } else if (hasTrack()) {
        if (m_viewMode == ZoomView)
            drawZoomView(p);
        else
            drawOverview(p, waveHeight);
        if (m_rulerVisible)
            drawRulerStrip(p);
    } else if (m_progress >= 0.0f && m_viewMode == Overview) {
        drawProgress(p, waveHeight);
    }
}

void WaveformWidget::drawOverview(QPainter &p, int waveHeight)
{
    const int centre = waveHeight / 2;
    const int scale = scaleFor(waveHeight);
    p.setPen(cosmeticPen(kCentreLine));
    p.drawLine(QLineF(0, centre, width(), centre));

    const int pw = pixelWidth();
    const double ratio = pixelRatio();
    const double start = visibleStart();
    const double span = visibleDuration();
    const qsizetype count = m_minPeaks.size();
    const int played = std::max(0, int((m_displayed - start) / span * pw));
    const int split = std::min(played, pw);

    QVarLengthArray<QLineF, 2048> lines(pw);
    for (int i = 0; i < pw; ++i) {
        const double t = start + double(i) / pw * span;
        const qsizetype index
            = std::clamp<qsizetype>(qsizetype(t * double(count) / m_duration), 0, count - 1);
        lines[i] = peakLine(i / ratio, centre, scale, m_minPeaks[index], m_maxPeaks[index]);
    }
    // Two batches: played and unplayed.
    if (split > 0) {
        p.setPen(cosmeticPen(m_playedColor));
        p.drawLines(lines.constData(), split);
    }
    if (split < pw) {
        p.setPen(cosmeticPen(m_unplayedColor));
        p.drawLines(lines.constData() + split, pw - split);
        QPen head(kPlayhead, m_overviewZoomEnabled ? 2 : 1);
        head.setCapStyle(Qt::FlatCap);
        p.setPen(head);
        const double x = played / ratio;
        p.drawLine(QLineF(x, 0, x, waveHeight)); // flat cap: rows 0 .. height - 1
    }
}

void WaveformWidget::drawZoomView(QPainter &p)
{
    const int h = height();
    const int centre = h / 2;
    const int scale = scaleFor(h);
    p.setPen(cosmeticPen(kCentreLine));
    p.drawLine(QLineF(0, centre, width(), centre));

    const int pw = std::max(pixelWidth(), 1);
    const double ratio = pixelRatio();
    const double step = m_zoomWindow / double(pw);
    const double viewStart = m_displayed - m_zoomWindow / 2.0;
    const qsizetype count = m_minPeaks.size();

    QVarLengthArray<QLineF, 2048> playedLines;
    QVarLengthArray<QLineF, 2048> unplayedLines;
    for (int c = -1; c <= pw; ++c) {
        const double t = viewStart + c * step;
        if (t < 0.0 || t > m_duration)
            continue;
        const double position = t * double(count) / m_duration;
        const qsizetype index = std::clamp<qsizetype>(qsizetype(position), 0, count - 1);
        float lo = m_minPeaks[index];
        float hi = m_maxPeaks[index];
        if (index + 1 < count) {
            const float frac = float(position - double(index));
            lo += (m_minPeaks[index + 1] - lo) * frac;
            hi += (m_maxPeaks[index + 1] - hi) * frac;
        }
        const QLineF line = peakLine(c / ratio, centre, scale, lo, hi);
        if (double(c) < pw / 2.0)
            playedLines.append(line);
        else
            unplayedLines.append(line);
    }
    if (playedLines.isEmpty() && unplayedLines.isEmpty())
        return;
    p.setPen(cosmeticPen(m_playedColor));
    p.drawLines(playedLines.constData(), int(playedLines.size()));
    p.setPen(cosmeticPen(m_unplayedColor));
    p.drawLines(unplayedLines.constData(), int(unplayedLines.size()));
    p.setPen(cosmeticPen(kPlayhead));
    const double x = width() / 2;
    p.drawLine(QLineF(x, 0, x, h - 1));
}

void WaveformWidget::drawLiveSpectrum(QPainter &p, int waveHeight)
{
    const int centre = waveHeight / 2;
    const int scale = scaleFor(waveHeight);
    p.setPen(cosmeticPen(kCentreLine));
    p.drawLine(QLineF(0, centre, width(), centre));

    const int n = spectrumBarCount(width());
    if (m_spectrum.size() != n)
        m_spectrum = QList<float>(n, 0.0f);
    const qsizetype samples = m_liveSamples.size();
    for (int i = 0; i < n; ++i) {
        float target = 0.0f;
        if (samples >= kSpectrumMinSamples) {
            const double along = n > 1 ? double(i) / double(n - 1) : 0.0;
            const double hz = kSpectrumLowHz * std::pow(kSpectrumHighHz / kSpectrumLowHz, along);
            const double magnitude = goertzel(m_liveSamples, hz);
            const double level = std::sqrt(magnitude / (double(samples) * 0.5) * 12.0);
            target = float(std::clamp(level, 0.0, 1.0));
        }
        float &level = m_spectrum[i];
        level += (target - level) * (target > level ? 0.6f : 0.15f);
    }

    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(m_playedColor);
    const double slot = double(width()) / n;
    const double barWidth = std::max(slot - 2.0, 1.0);
    for (int i = 0; i < n; ++i) {
        const int half = std::max(int(m_spectrum[i] * float(scale)), 2);
        p.drawRoundedRect(QRectF(i * slot + 1.0, centre - half, barWidth, 2.0 * half), 1.5, 1.5);
    }
    p.setRenderHint(QPainter::Antialiasing, false);
}

void WaveformWidget::drawProgress(QPainter &p, int waveHeight)
{
    const int centre = waveHeight / 2;
    p.setPen(cosmeticPen(kCentreLine));
    p.drawLine(QLineF(0, centre, width(), centre));
    const int done = std::min(int(width() * m_progress), width());
    if (done >= 1) {
        p.setPen(QPen(m_progressColor, 2, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QLineF(0, centre, done, centre));
    }
}

void WaveformWidget::drawRulerStrip(QPainter &p)
{
    const int top = height() - kRulerHeight;
    p.fillRect(QRect(0, top, width(), kRulerHeight), kRulerStrip);
    p.setPen(cosmeticPen(kRulerLine));
    p.drawLine(QLineF(0, top, width(), top));
}

void WaveformWidget::drawRulerTexts(QPainter &p)
{
    if (!hasTrack())
        return;
    QFont font(QStringLiteral("PT Mono"));
    font.setPixelSize(11);
    font.setStyleHint(QFont::Monospace);
    p.setFont(font);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setPen(kRulerText);
    const int h = height();
    const QRect left(QPoint(4, h - 15), QPoint(width() - 1, h - 1));
    const QRect right(QPoint(0, h - 15), QPoint(width() - 5, h - 1));
    p.drawText(left, Qt::AlignLeft | Qt::AlignVCenter, formatTime(m_displayed));
    const double remaining = std::max(m_duration - m_displayed, 0.0);
    p.drawText(
        right, Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("-") + formatTime(remaining));
}

void WaveformWidget::drawCueMarkers(QPainter &p, int waveHeight)
{
    if (!hasTrack() || m_cues.isEmpty())
        return;
    p.setRenderHint(QPainter::Antialiasing, false);
    const int w = width();
    for (qsizetype i = 0; i < m_cues.size(); ++i) {
        const CuePoint &cue = m_cues[i];
        const int at = xForTime(cue.positionSeconds);
        if (at < 0 || at > w)
            continue;
        const bool selected = i == m_selectedCue;
        const int halfWidth = selected ? 2 : 1;
        const int x = std::max(halfWidth, std::min(at, w - halfWidth));
        const QColor colour = cuePointColor(cue);
        p.setPen(QPen(colour, selected ? 3 : 2, Qt::SolidLine, Qt::FlatCap));
        p.setBrush(Qt::NoBrush);
        p.drawLine(QLineF(x, 0, x, waveHeight)); // flat cap: rows 0 .. height - 1
        if (m_overviewZoomEnabled) {
            const int hx = std::max(3, std::min(at, w - 3));
            p.setPen(QPen(colour.darker(150), 1));
            p.setBrush(colour);
            p.drawRect(QRect(hx - 3, 0, 6, 6));
        }
    }
    p.setBrush(Qt::NoBrush);
}

// ---- Input ------------------------------------------------------------------------------

void WaveformWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_cacheDirty = true;
    if (m_viewMode == Overview)
        m_playheadColumn = 0;
    else
        recomputePlayheadColumn();
}

int WaveformWidget::cueAtX(int x) const
{
    int hit = -1;
    int best = kCueHitPixels;
    for (qsizetype i = 0; i < m_cues.size(); ++i) {
        const int distance = std::abs(xForTime(m_cues[i].positionSeconds) - x);
        // A later marker must be strictly nearer: ties go to the lower index.
        if (distance < best) {
            best = distance;
            hit = int(i);
        }
    }
    return hit;
}

void WaveformWidget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !hasTrack()) {
        QWidget::mousePressEvent(event);
        return;
    }
    const int x = int(std::lround(event->position().x()));
    if (m_overviewZoomEnabled) {
        const int cue = cueAtX(x);
        if (cue >= 0) {
            m_drag = Drag::Cue;
            m_dragCue = cue;
            emit cueMarkerSelected(cue);
            return;
        }
    }
    if (m_viewMode == ZoomView) {
        m_drag = Drag::Scrub;
        m_scrubWasPlaying = m_playing;
        if (m_playing)
            emit pauseRequested();
        m_dragStartX = x;
        m_dragStartPosition = m_displayed;
        return;
    }
    if (isOverviewZoomed()) {
        m_drag = Drag::Pan;
        m_dragStartX = x;
        m_dragStartZoom = m_zoomStart;
        m_panMoved = false;
        return;
    }
    m_drag = Drag::Seek;
    m_displayed = timeAtX(x);
    invalidate();
    emit seekRequested(m_displayed);
}

void WaveformWidget::mouseMoveEvent(QMouseEvent *event)
{
    const int x = int(std::lround(event->position().x()));
    switch (m_drag) {
    case Drag::Cue:
        if (m_dragCue >= 0 && m_dragCue < m_cues.size()) {
            m_cues[m_dragCue].positionSeconds = timeAtX(x);
            update();
            emit cueMarkerMoved(m_dragCue, m_cues[m_dragCue].positionSeconds);
        }
        break;
    case Drag::Scrub:
        if (width() > 0) {
            m_displayed = std::clamp(
                m_dragStartPosition - double(x - m_dragStartX) * m_zoomWindow / width(), 0.0,
                m_duration);
            invalidate();
        }
        break;
    case Drag::Pan:
        if (!m_panMoved && std::abs(x - m_dragStartX) > kPanStartPixels)
            m_panMoved = true;
        if (m_panMoved && width() > 0) {
            const double span = m_zoomSpan;
            m_zoomStart = std::clamp(m_dragStartZoom - double(x - m_dragStartX) * span / width(),
                0.0, std::max(m_duration - span, 0.0));
            invalidate();
            emit overviewZoomChanged();
        }
        break;
    case Drag::Seek:
        m_displayed = timeAtX(x);
        invalidate();
        emit seekRequested(m_displayed);
        break;
    case Drag::None:
        QWidget::mouseMoveEvent(event);
        break;
    }
}

void WaveformWidget::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || m_drag == Drag::None) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    const int x = int(std::lround(event->position().x()));
    const Drag drag = m_drag;
    m_drag = Drag::None;
    if (drag == Drag::Cue) {
        const int index = m_dragCue;
        m_dragCue = -1;
        if (index >= 0 && index < m_cues.size())
            emit cueMarkerMoveFinished(index, m_cues[index].positionSeconds);
        return;
    }
    if (drag == Drag::Scrub) {
        m_reported = m_displayed;
        m_reportedAtNs = m_clock->nowNs();
        emit seekRequested(m_displayed);
        if (m_scrubWasPlaying)
            emit playRequested();
    } else if (drag == Drag::Pan && !m_panMoved) {
        m_displayed = timeAtX(x);
        invalidate();
        emit seekRequested(m_displayed);
    }
    if (m_viewMode == Overview) {
        const double span = visibleDuration();
        m_playheadColumn = span > 0.0
            ? int(std::lround((m_displayed - visibleStart()) / span * std::max(pixelWidth(), 1)))
            : 0;
    } else {
        recomputePlayheadColumn();
    }
}

void WaveformWidget::zoomOverview(double factor, double x)
{
    const double anchor = timeAtX(x);
    const double span = std::clamp(
        visibleDuration() * factor, kMinOverviewSpan, std::max(m_duration, kMinOverviewSpan));
    if (span >= m_duration - kZoomedEpsilon) {
        m_zoomStart = 0.0;
        m_zoomSpan = 0.0;
    } else {
        const double along = width() > 0 ? double(std::lround(x)) / width() : 0.0;
        m_zoomStart = std::clamp(anchor - along * span, 0.0, std::max(m_duration - span, 0.0));
        m_zoomSpan = span;
    }
    invalidate();
    emit overviewZoomChanged();
}

void WaveformWidget::wheelEvent(QWheelEvent *event)
{
    const double factor = event->angleDelta().y() > 0 ? kWheelIn : kWheelOut;
    if (m_viewMode == ZoomView) {
        m_zoomWindow = std::clamp(m_zoomWindow * factor, kMinZoomWindow, kMaxZoomWindow);
        recomputePlayheadColumn();
        invalidate();
        event->accept();
        return;
    }
    if (m_overviewZoomEnabled && m_duration > 0.0) {
        zoomOverview(factor, event->position().x());
        event->accept();
        return;
    }
    event->ignore();
}
