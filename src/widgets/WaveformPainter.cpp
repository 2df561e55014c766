/*
 * Draws in two layers: a cached pixmap for the parts that cost most to redraw, and the texts, cue
 * markers and frame painted straight onto the widget at each paint. paint() gathers sizes, pixel
 * ratio, track and view into one Frame, which the drawing methods share, and calls drawCache()
 * when the pixmap is stale. drawCache() picks one picture: the live spectrum first, else the
 * peaks, else the analysis progress. Positions are logical pixels, while the peak columns are
 * counted in device pixels and divided by the ratio.
 */
#include "WaveformPainter.h"

#include "WaveformLiveSpectrum.h"
#include "WaveformTrack.h"
#include "WaveformView.h"

#include <QPainter>
#include <QVarLengthArray>
#include <QWidget>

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

// A cosmetic pen stays one device pixel wide whatever the ratio. At ratio 2 an ordinary pen of
// width 1 would cover two device pixels, and neighbouring peak columns would overlap.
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
    // y grows downwards, so peaks are subtracted: with centre 50 and scale 40, hi 0.5 gives top 30
    // and lo -0.25 gives bottom 60.
    const int top = centre - int(hi * float(scale));
    const int bottom = centre - int(lo * float(scale));
    return QLineF(x, top, x, bottom); // equal ends draw one pixel
}

int scaleFor(int waveHeight)
{
    // Keeps 10 pixels free above and below a full-scale peak: height 100 gives half 50 and scale
    // 40. Below a half of 12 the scale stays at 1, so it cannot reach zero or turn negative.
    const int half = waveHeight / 2;
    return half < 12 ? 1 : half - 10;
}

} // namespace

void WaveformPainter::setColors(const QColor &played, const QColor &unplayed)
{
    // The cache is not marked dirty here, so the old colours stay on screen until markDirty() or a
    // size change brings a redraw.
    m_playedColor = played;
    m_progressColor = played;
    m_unplayedColor = unplayed;
}

QString WaveformPainter::formatTime(double seconds)
{
    // NaN and negative values fail the first test and infinity the second, so all show as zero.
    // Rounding comes before the split into fields, so 59.6 becomes 60 and shows as 01:00, not
    // 00:60.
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

void WaveformPainter::paint(QWidget *widget, const WaveformTrack &track, const WaveformView &view,
    WaveformLiveSpectrum &live)
{
    // In the overview the wave area ends above the ruler strip, so a height of 100 leaves 84 rows.
    // The zoom view uses the full height.
    const int height = widget->height();
    const bool overview = view.mode() == WaveformView::Overview;
    const Frame f { track, view, widget->width(), height, WaveformView::pixelWidth(widget),
        WaveformView::pixelRatio(widget),
        view.isRulerVisible() && overview ? height - kRulerHeight : height };

    const QSize cacheSize(f.pixelWidth, int(std::lround(height * f.ratio)));
    // The ratio is compared as well because size alone can miss a change: 400 logical pixels at
    // ratio 1 and 200 at ratio 2 both need 400 device pixels.
    if (m_cacheDirty || m_cache.size() != cacheSize
        || std::fabs(m_cache.devicePixelRatio() - f.ratio) > 0.001)
        drawCache(f, live);

    QPainter p(widget);
    // What follows is not in the cache, so a moved or newly selected cue needs only a widget
    // update, not a redraw of the peaks.
    p.drawPixmap(0, 0, m_cache);
    if (overview && view.isRulerVisible())
        drawRulerTexts(p, f);
    drawCueMarkers(p, f);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kFrame, 1));
    // A one-pixel outline reaches one pixel beyond the rectangle's width and height, hence the
    // minus one to keep the right and bottom edges visible.
    p.drawRect(QRect(0, 0, f.width - 1, height - 1));
}

void WaveformPainter::drawCache(const Frame &f, WaveformLiveSpectrum &live)
{
    // At least one pixel each way, since a painter cannot open on an empty pixmap.
    const QSize size(std::max(f.pixelWidth, 1), std::max(int(std::lround(f.height * f.ratio)), 1));
    if (m_cache.size() != size)
        m_cache = QPixmap(size);
    // Set before the painter opens: from then on it works in logical coordinates, and x = i /
    // ratio lands on device column i.
    m_cache.setDevicePixelRatio(f.ratio);
    m_cache.fill(kBackground);
    ++m_cacheRedraws;
    m_cacheDirty = false;

    QPainter p(&m_cache);
    p.setRenderHint(QPainter::Antialiasing, false);
    if (live.isOn()) {
        drawLiveSpectrum(p, f, live);
        if (f.view.isRulerVisible() && f.track.duration() > 0.0)
            drawRulerStrip(p, f);
    } else if (f.track.hasTrack()) {
        if (f.view.mode() == WaveformView::ZoomView)
            drawZoomView(p, f);
        else
            drawOverview(p, f);
        // The strip goes on after the picture. In the zoom view, whose waves use the full height,
        // it covers their lowest 16 rows.
        if (f.view.isRulerVisible())
            drawRulerStrip(p, f);
    } else if (f.track.progress() >= 0.0f && f.view.mode() == WaveformView::Overview) {
        drawProgress(p, f);
    }
}

// Draws one line per device column. Needs a track with peaks and a duration above zero, which
// drawCache() checks with hasTrack(); the divisions and the index clamp below rely on it.
void WaveformPainter::drawOverview(QPainter &p, const Frame &f) const
{
    const int waveHeight = f.waveHeight;
    const int centre = waveHeight / 2;
    const int scale = scaleFor(waveHeight);
    p.setPen(cosmeticPen(kCentreLine));
    p.drawLine(QLineF(0, centre, f.width, centre));

    const int pw = f.pixelWidth;
    const double ratio = f.ratio;
    const double duration = f.track.duration();
    const double start = f.view.visibleStart(duration);
    const double span = f.view.visibleDuration(duration);
    const QList<float> &minPeaks = f.track.minPeaks();
    const QList<float> &maxPeaks = f.track.maxPeaks();
    const qsizetype count = minPeaks.size();
    // Device columns left of the playhead: at 15 s in a span of 20 s starting at 10 s, 800 columns
    // give 200. The value itself may exceed pw, so split caps it for indexing the lines.
    const int played = std::max(0, int((f.view.displayed() - start) / span * pw));
    const int split = std::min(played, pw);

    QVarLengthArray<QLineF, 2048> lines(pw);
    for (int i = 0; i < pw; ++i) {
        const double t = start + double(i) / pw * span;
        // Takes the peak at or before the column's time, without blending: 15 s of a 60 s track
        // with 3000 peaks is index 750. The clamp keeps rounding at the end inside the list.
        const qsizetype index
            = std::clamp<qsizetype>(qsizetype(t * double(count) / duration), 0, count - 1);
        lines[i] = peakLine(i / ratio, centre, scale, minPeaks[index], maxPeaks[index]);
    }
    // Two batches: played and unplayed.
    if (split > 0) {
        p.setPen(cosmeticPen(m_playedColor));
        p.drawLines(lines.constData(), split);
    }
    if (split < pw) {
        p.setPen(cosmeticPen(m_unplayedColor));
        p.drawLines(lines.constData() + split, pw - split);
        // Unlike the peak pens this width is in logical pixels, so the playhead grows with the
        // ratio. It is left out once it reaches the right edge, where split equals pw.
        QPen head(kPlayhead, f.view.isOverviewZoomEnabled() ? 2 : 1);
        head.setCapStyle(Qt::FlatCap);
        p.setPen(head);
        const double x = played / ratio;
        p.drawLine(QLineF(x, 0, x, waveHeight)); // flat cap: rows 0 .. height - 1
    }
}

// The playhead stays in the middle and the peaks scroll beneath it. As in the overview, the caller
// has made sure there are peaks and a duration.
void WaveformPainter::drawZoomView(QPainter &p, const Frame &f) const
{
    const int h = f.height;
    const int centre = h / 2;
    const int scale = scaleFor(h);
    p.setPen(cosmeticPen(kCentreLine));
    p.drawLine(QLineF(0, centre, f.width, centre));

    const int pw = std::max(f.pixelWidth, 1);
    const double ratio = f.ratio;
    const double zoomWindow = f.view.zoomWindow();
    const double duration = f.track.duration();
    const double step = zoomWindow / double(pw);
    const double viewStart = f.view.displayed() - zoomWindow / 2.0;
    const QList<float> &minPeaks = f.track.minPeaks();
    const QList<float> &maxPeaks = f.track.maxPeaks();
    const qsizetype count = minPeaks.size();

    QVarLengthArray<QLineF, 2048> playedLines;
    QVarLengthArray<QLineF, 2048> unplayedLines;
    // One column more on each side fills the edges. Columns before the start or after the end of
    // the track are skipped, leaving only the centre line there.
    for (int c = -1; c <= pw; ++c) {
        const double t = viewStart + c * step;
        if (t < 0.0 || t > duration)
            continue;
        const double position = t * double(count) / duration;
        const qsizetype index = std::clamp<qsizetype>(qsizetype(position), 0, count - 1);
        float lo = minPeaks[index];
        float hi = maxPeaks[index];
        // Blends towards the next peak, since a column often falls between two when zoomed in:
        // position 750.25 is peak 750 plus a quarter of the way to 751. The last peak has no
        // neighbour and stands as it is.
        if (index + 1 < count) {
            const float frac = float(position - double(index));
            lo += (minPeaks[index + 1] - lo) * frac;
            hi += (maxPeaks[index + 1] - hi) * frac;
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
    const double x = f.width / 2;
    p.drawLine(QLineF(x, 0, x, h - 1));
}

void WaveformPainter::drawLiveSpectrum(
    QPainter &p, const Frame &f, WaveformLiveSpectrum &live) const
{
    const int waveHeight = f.waveHeight;
    const int centre = waveHeight / 2;
    const int scale = scaleFor(waveHeight);
    p.setPen(cosmeticPen(kCentreLine));
    p.drawLine(QLineF(0, centre, f.width, centre));

    const int n = WaveformLiveSpectrum::barCount(f.width);
    // Must come before the levels are read, as the loop below indexes n of them.
    live.update(n);
    const QList<float> &levels = live.levels();

    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(m_playedColor);
    const double slot = double(f.width) / n;
    // Leaves a gap of two pixels between bars: width 600 with 100 bars gives slots of 6 and bars
    // of 4, each starting one pixel into its slot.
    const double barWidth = std::max(slot - 2.0, 1.0);
    for (int i = 0; i < n; ++i) {
        // A level of zero still shows as a stub four pixels high.
        const int half = std::max(int(levels[i] * float(scale)), 2);
        p.drawRoundedRect(QRectF(i * slot + 1.0, centre - half, barWidth, 2.0 * half), 1.5, 1.5);
    }
    p.setRenderHint(QPainter::Antialiasing, false);
}

void WaveformPainter::drawProgress(QPainter &p, const Frame &f) const
{
    const int centre = f.waveHeight / 2;
    p.setPen(cosmeticPen(kCentreLine));
    p.drawLine(QLineF(0, centre, f.width, centre));
    // A quarter done on a width of 400 gives 100 pixels. Below one whole pixel only the centre
    // line shows.
    const int done = std::min(int(f.width * f.track.progress()), f.width);
    if (done >= 1) {
        p.setPen(QPen(m_progressColor, 2, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QLineF(0, centre, done, centre));
    }
}

void WaveformPainter::drawRulerStrip(QPainter &p, const Frame &f)
{
    const int top = f.height - kRulerHeight;
    p.fillRect(QRect(0, top, f.width, kRulerHeight), kRulerStrip);
    p.setPen(cosmeticPen(kRulerLine));
    p.drawLine(QLineF(0, top, f.width, top));
}

void WaveformPainter::drawRulerTexts(QPainter &p, const Frame &f)
{
    if (!f.track.hasTrack())
        return;
    QFont font(QStringLiteral("PT Mono"));
    font.setPixelSize(11);
    font.setStyleHint(QFont::Monospace);
    p.setFont(font);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setPen(kRulerText);
    const int h = f.height;
    const double displayed = f.view.displayed();
    // Corners given as points are inclusive, so the text takes the 15 rows below the ruler's line
    // at h - 16.
    const QRect left(QPoint(4, h - 15), QPoint(f.width - 1, h - 1));
    const QRect right(QPoint(0, h - 15), QPoint(f.width - 5, h - 1));
    p.drawText(left, Qt::AlignLeft | Qt::AlignVCenter, formatTime(displayed));
    const double remaining = std::max(f.track.duration() - displayed, 0.0);
    p.drawText(
        right, Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("-") + formatTime(remaining));
}

void WaveformPainter::drawCueMarkers(QPainter &p, const Frame &f)
{
    const QList<CuePoint> &cues = f.track.cues();
    if (!f.track.hasTrack() || cues.isEmpty())
        return;
    p.setRenderHint(QPainter::Antialiasing, false);
    const int w = f.width;
    const int waveHeight = f.waveHeight;
    for (qsizetype i = 0; i < cues.size(); ++i) {
        const CuePoint &cue = cues[i];
        const int at = f.view.xForTime(cue.positionSeconds, w, f.track.duration());
        if (at < 0 || at > w)
            continue;
        const bool selected = i == f.track.selectedCue();
        const int halfWidth = selected ? 2 : 1;
        // Pulls a marker at the edge inwards so that its full width shows: at 0 a selected one is
        // drawn at 2, and at 400 of 400 at 398.
        const int x = std::max(halfWidth, std::min(at, w - halfWidth));
        const QColor colour = cuePointColor(cue);
        p.setPen(QPen(colour, selected ? 3 : 2, Qt::SolidLine, Qt::FlatCap));
        p.setBrush(Qt::NoBrush);
        p.drawLine(QLineF(x, 0, x, waveHeight)); // flat cap: rows 0 .. height - 1
        // The square handle appears under the same condition that lets WaveformPointer grab a
        // marker, so it marks those that can be dragged.
        if (f.view.isOverviewZoomEnabled()) {
            const int hx = std::max(3, std::min(at, w - 3));
            p.setPen(QPen(colour.darker(150), 1));
            p.setBrush(colour);
            p.drawRect(QRect(hx - 3, 0, 6, 6));
        }
    }
    p.setBrush(Qt::NoBrush);
}
