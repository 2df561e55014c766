/*
 * Paints one or two level bars and a dB scale from the values a LevelSource holds, and passes
 * measuring settings and audio blocks on to a MeterAnalysis. Each levelsTicked compares the
 * current values with those last painted and asks for a repaint of just the rows that differ.
 * paintEvent records what it shows, then draws track, peak, RMS and hold marker, and the scale
 * last. Drawing mode 1 copies segments from cached strips, other modes fill flat colours; the mode
 * is shared by all meters. The scale is cached as a pixmap.
 */
#include "VUMeterWidget.h"

#include "VUMeterStrips.h"
#include "WidgetClock.h"
#include "audio/LevelSource.h"
#include "audio/LoudnessMeter.h"
#include "audio/MeterAnalysis.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <limits>

// Meters enter this list in the constructor and leave it in the destructor, so setSegmentedBars
// can reach every living one when the shared mode changes.
QList<VUMeterWidget *> VUMeterWidget::s_meters;
int VUMeterWidget::s_drawingMode = 1;

namespace {

// A channel counts as moved when a value differs from the painted one by more than this. Because
// the comparison is with the painted value and not the previous tick, slow drifts add up: two
// steps of 0.03 dB make 0.06 and trigger a repaint.
constexpr float kRepaintStepDb = 0.05f;

int nearest(float x)
{
    return int(std::lround(x));
}

bool isMonoStyle(int style)
{
    return style == VUMeterWidget::MonoWithScale || style == VUMeterWidget::MonoBarOnly;
}

} // namespace

VUMeterWidget::VUMeterWidget(QWidget *parent, WidgetClock *clock)
    : QWidget(parent)
    , m_rmsLow(0, 128, 0)
    , m_rmsMid(QColor(255, 165, 0).darker(160))
    , m_rmsHigh(128, 0, 0)
    , m_peakLow(QColor(0, 255, 0).darker(140))
    , m_peakMid(255, 165, 0)
    , m_peakHigh(255, 0, 0)
    , m_strips(std::make_unique<VUMeterStrips>())
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    // Qt then erases nothing behind the widget, so paintEvent has to fill the whole dirty area
    // itself before it draws.
    setAttribute(Qt::WA_OpaquePaintEvent);
    s_meters.append(this);
    setAnalysis(new MeterAnalysis(this, clock));
}

VUMeterWidget::~VUMeterWidget()
{
    s_meters.removeOne(this);
}

void VUMeterWidget::setAnalysis(MeterAnalysis *analysis)
{
    // Null is ignored, so this call cannot take the analysis away from a meter.
    if (!analysis || analysis == m_analysis)
        return;
    const bool replaced = m_analysis;
    if (replaced) {
        // The old source is disconnected before its analysis may be deleted, while m_source can
        // still be used. An analysis with another parent is left alive, since other users may
        // share it.
        disconnect(m_source, nullptr, this, nullptr);
        if (m_analysis->parent() == this)
            delete m_analysis;
    }
    m_analysis = analysis;
    m_source = analysis->levels();
    // The mono flag follows from the style kept here, so it is handed to the new analysis. Floor,
    // thresholds and fall coefficients are not carried over: they were set on the old analysis or
    // its source.
    m_analysis->setMono(isMonoStyle(m_style));
    // The meter's receivers hear of a detection or a loudness before the
    // source's other readers, as when the meter measured itself.
    connect(m_source, &LevelSource::signalDetected, this, &VUMeterWidget::signalDetected);
    connect(m_source, &LevelSource::silenceDetected, this, &VUMeterWidget::silenceDetected);
    connect(m_source, &LevelSource::lufsUpdated, this, &VUMeterWidget::lufsUpdated);
    connect(m_source, &LevelSource::levelsTicked, this, &VUMeterWidget::repaintMoved);
    connect(m_source, &LevelSource::levelsFellOff, this, qOverload<>(&QWidget::update));
    if (replaced) {
        // The painted values came from the old source and say nothing about the new one, so the
        // next paint starts afresh.
        m_paintedValid = false;
        update();
    }
}

// ---- Configuration ---------------------------------------------------------------------------

void VUMeterWidget::setMeterStyle(int style)
{
    m_style = style;
    m_analysis->setMono(isMonoStyle(style));
    float width = 0.0f;
    // The scale takes 24 pixels and the gap between two bare bars takes 4. A bar width of 10 gives
    // 34, 10, 44 and 24 pixels in the order of the cases; a fraction is cut off at the end.
    switch (style) {
    case MonoWithScale:
        width = m_barWidth + 24.0f;
        break;
    case MonoBarOnly:
        width = m_barWidth;
        break;
    case StereoWithScale:
        width = 2.0f * m_barWidth + 24.0f;
        break;
    case StereoBarsOnly:
        width = 2.0f * m_barWidth + 4.0f;
        break;
    default:
        setLastError(ORVIX_METHOD + QStringLiteral("Illegal meter style selected"), 1, LOG_WARNING);
        return;
    }
    setFixedWidth(int(width));
}

void VUMeterWidget::setBarWidth(float width)
{
    m_barWidth = std::max(width, 1.0f);
    // The bar width places the labels but is not part of ScaleKey, so the cached scale has to be
    // dropped by hand.
    m_scaleValid = false;
    setMeterStyle(m_style);
    update();
}

void VUMeterWidget::setScaleSide(int side)
{
    m_scaleSide = side;
}

void VUMeterWidget::setMonoMaxMode(bool on)
{
    m_analysis->setMonoMaxMode(on);
}

void VUMeterWidget::setFloorDb(float floorDb)
{
    m_analysis->setFloorDb(floorDb);
}

float VUMeterWidget::floorDb() const
{
    return m_source->floorDb();
}

void VUMeterWidget::setRmsFallCoefficient(float coefficient)
{
    m_analysis->setRmsFallCoefficient(coefficient);
}

void VUMeterWidget::setPeakFallCoefficient(float coefficient)
{
    m_analysis->setPeakFallCoefficient(coefficient);
}

void VUMeterWidget::setSignalThresholdDb(double db)
{
    m_source->setSignalThresholdDb(db);
}

void VUMeterWidget::setSilenceThresholdDb(double db)
{
    m_source->setSilenceThresholdDb(db);
}

void VUMeterWidget::setSignalDurationSeconds(double seconds)
{
    m_source->setSignalDurationSeconds(seconds);
}

void VUMeterWidget::setSilenceDurationSeconds(double seconds)
{
    m_source->setSilenceDurationSeconds(seconds);
}

void VUMeterWidget::setLufsEnabled(bool on)
{
    m_source->setLufsEnabled(on);
}

bool VUMeterWidget::isLufsEnabled() const
{
    return m_source->isLufsEnabled();
}

void VUMeterWidget::resetSignalDetection()
{
    m_analysis->resetSignalDetection();
}

void VUMeterWidget::setLoudnessSampleRate(int sampleRate)
{
    m_analysis->setLoudnessSampleRate(sampleRate);
}

void VUMeterWidget::setBackgroundColor(const QColor &color)
{
    m_background = color;
    // Until a colour is set here, paintEvent takes the palette's window colour anew at each paint
    // and so follows palette changes.
    m_backgroundSet = true;
    update();
}

// The colour setters need not drop the strips: the colours are part of the strips' key, so the
// next segmented paint notices the change and redraws them.
void VUMeterWidget::setRmsLowColor(const QColor &color)
{
    m_rmsLow = color;
    update();
}

void VUMeterWidget::setRmsMidColor(const QColor &color)
{
    m_rmsMid = color;
    update();
}

void VUMeterWidget::setRmsHighColor(const QColor &color)
{
    m_rmsHigh = color;
    update();
}

void VUMeterWidget::setPeakLowColor(const QColor &color)
{
    m_peakLow = color;
    update();
}

void VUMeterWidget::setPeakMidColor(const QColor &color)
{
    m_peakMid = color;
    update();
}

void VUMeterWidget::setPeakHighColor(const QColor &color)
{
    m_peakHigh = color;
    update();
}

void VUMeterWidget::startFalloff()
{
    m_analysis->startFalloff();
}

QString VUMeterWidget::lufsText(float lufs)
{
    // NaN reads as no value too.
    if (!(lufs > LoudnessMeter::kFloorLufs))
        return QStringLiteral("--- LUFS");
    return QString::number(lufs, 'f', 1) + QStringLiteral(" LUFS");
}

void VUMeterWidget::setSegmentedBars(int mode)
{
    if (mode == s_drawingMode)
        return;
    s_drawingMode = mode;
    for (VUMeterWidget *meter : std::as_const(s_meters))
        meter->update();
}

int VUMeterWidget::segmentedBars()
{
    return s_drawingMode;
}

QList<VUMeterWidget *> VUMeterWidget::meters()
{
    return s_meters;
}

// ---- Levels ----------------------------------------------------------------------------------

void VUMeterWidget::updateVUMeterSlot(const QByteArray &pcmBuf, int channelCount, int frameCount)
{
    m_analysis->updateVUMeterSlot(pcmBuf, channelCount, frameCount);
}

void VUMeterWidget::meterBlockSlot(const QByteArray &pcmBuf, int channelCount, int frameCount,
                                   int quietFramesBefore)
{
    m_analysis->meterBlockSlot(pcmBuf, channelCount, frameCount, quietFramesBefore);
}

double VUMeterWidget::rmsLeftDb() const
{
    return m_source->rmsLeftDb();
}

double VUMeterWidget::rmsRightDb() const
{
    return m_source->rmsRightDb();
}

double VUMeterWidget::peakLeftDb() const
{
    return m_source->peakLeftDb();
}

double VUMeterWidget::peakRightDb() const
{
    return m_source->peakRightDb();
}

double VUMeterWidget::holdLeftDb() const
{
    return m_source->holdLeftDb();
}

double VUMeterWidget::holdRightDb() const
{
    return m_source->holdRightDb();
}

float VUMeterWidget::momentaryLufs() const
{
    return m_source->momentaryLufs();
}

float VUMeterWidget::shortTermLufs() const
{
    return m_source->shortTermLufs();
}

void VUMeterWidget::repaintMoved()
{
    // A hidden meter needs no update: showing it brings a paint event, which reads the current
    // values.
    if (!isVisible())
        return;
    if (!m_paintedValid) {
        update();
        return;
    }
    // Only the rows of the bar that moved are painted again; the scale, the
    // other bar and the rest of this one stay as they are.
    const Painted now = paintedValues();
    for (int c = 0; c < 2; ++c) {
        if (!channelMoved(now, c))
            continue;
        if (barRect(c).isEmpty()) {
            update();
            continue;
        }
        // A move within a row changes no pixel: the bar already shows it.
        const QRect changed = changedPart(now, c);
        if (changed.isEmpty())
            markPainted(now, c);
        else
            update(changed);
    }
}

// ---- Drawing ---------------------------------------------------------------------------------

VUMeterWidget::Painted VUMeterWidget::paintedValues() const
{
    // Written so that a floor at or above 0 dB cannot make an inverted clamp.
    const LevelSource::Levels &shown = m_source->current();
    auto clampDb = [&](float v) { return std::max(shown.floorDb, std::min(v, 0.0f)); };
    Painted v;
    for (int c = 0; c < 2; ++c) {
        v.rms[c] = clampDb(shown.rmsDb[c]);
        v.peak[c] = clampDb(shown.peakDb[c]);
        v.hold[c] = std::max(clampDb(shown.holdDb[c]), v.peak[c]);
    }
    return v;
}

void VUMeterWidget::markPainted(const Painted &now, int c)
{
    m_painted.rms[c] = now.rms[c];
    m_painted.peak[c] = now.peak[c];
    m_painted.hold[c] = now.hold[c];
}

int VUMeterWidget::litRows(float level) const
{
    // The negated comparison also sends NaN to zero rows. At height 240 and floor -60 there are 4
    // rows per dB, so -20 dB lights 160 rows.
    if (!hasUsableScale() || !(level > floorDb()))
        return 0;
    return nearest((level - floorDb()) * (float(height()) / -floorDb()));
}

// Finds the rows in which the bar differs between the painted and the given values; an empty
// result means that no value crossed a row. At height 240 and floor -60, a peak going from -20 to
// -19 dB moves from 160 to 164 lit rows. With the margin that gives rows 69 to 85 from the top.
QRect VUMeterWidget::changedPart(const Painted &now, int c) const
{
    const QRect bar = barRect(c);
    if (!hasUsableScale())
        return bar;
    // Rows counted up from the bar's bottom. A segment spans four rows and
    // the hold marker sits up to six below its level, so each band takes a
    // margin that covers either drawing mode.
    constexpr int kMargin = 6;
    // Starting with low above high marks the band as empty. It stays so unless one of the three
    // values changes its row count.
    int low = std::numeric_limits<int>::max();
    int high = std::numeric_limits<int>::min();
    auto band = [&](float before, float after) {
        const int a = litRows(before);
        const int b = litRows(after);
        if (a == b)
            return;
        low = std::min({ low, a, b });
        high = std::max({ high, a, b });
    };
    band(m_painted.rms[c], now.rms[c]);
    band(m_painted.peak[c], now.peak[c]);
    band(m_painted.hold[c], now.hold[c]);
    if (low > high)
        return {};
    const int bottom = height() - 1;
    const int top = std::max(0, bottom - high - kMargin);
    const int last = std::min(bottom, bottom - low + kMargin);
    // The flat hold marker's lines run one column past the bar.
    return QRect(bar.left(), top, bar.width() + 1, last - top + 1) & rect();
}

bool VUMeterWidget::channelMoved(const Painted &now, int c) const
{
    return std::fabs(now.rms[c] - m_painted.rms[c]) > kRepaintStepDb
        || std::fabs(now.peak[c] - m_painted.peak[c]) > kRepaintStepDb
        || std::fabs(now.hold[c] - m_painted.hold[c]) > kRepaintStepDb;
}

// Applies the same test as repaintMoved without asking for a paint.
bool VUMeterWidget::needsRepaint() const
{
    if (!m_paintedValid)
        return true;
    const Painted now = paintedValues();
    return channelMoved(now, 0) || channelMoved(now, 1);
}

QRect VUMeterWidget::barRect(int channel) const
{
    const int bw = int(m_barWidth);
    const QRect left(0, 0, bw, height());
    // The right bar hangs on the widget's right edge. With a bar width of 10 and a widget width of
    // 44, the bars take columns 0 to 9 and 34 to 43, leaving 24 for the scale.
    const QRect right(width() - bw, 0, bw, height());
    switch (m_style) {
    case StereoWithScale:
    case StereoBarsOnly:
        return channel == 0 ? left : right;
    case MonoWithScale:
        // Both channels hold the mono values and share the one bar.
        return m_scaleSide == 0 ? right : (m_scaleSide == 1 ? left : QRect());
    case MonoBarOnly:
        return left;
    default:
        return QRect();
    }
}

bool VUMeterWidget::hasUsableScale() const
{
    // Pixels per dB is height / -floor: without height or below-zero floor
    // there is nothing to divide by.
    return width() > 0 && height() > 0 && std::isfinite(floorDb()) && floorDb() < 0.0f;
}

void VUMeterWidget::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    const QColor background = m_backgroundSet ? m_background : palette().color(QPalette::Window);
    const QRect dirty = event->rect();
    const QRegion &region = event->region();
    p.fillRect(dirty, background);
    // drawBar reads this to limit its strip copies to the rows being painted.
    m_dueRows = dirty;

    // A bar keeps its last painted values until a paint has covered every row
    // in which it looks different now; a paint of fewer rows (an expose, say)
    // asks for the rest, so the bar never stays half old.
    const Painted now = paintedValues();
    for (int c = 0; c < 2; ++c) {
        const QRect bar = barRect(c);
        bool covered = !m_paintedValid || bar.isEmpty();
        if (!covered && region.intersects(bar)) {
            const QRect changed = changedPart(now, c);
            // The exact region is tested, not its bounding rectangle. If rows 10 to 20 of one bar
            // and 60 to 70 of the other are due, the rectangle spans rows 10 to 70 of both, though
            // most of them are clipped away. The update below merely schedules another paint.
            covered = (QRegion(changed) - region).isEmpty();
            if (!covered)
                update(changed);
        }
        if (covered)
            markPainted(now, c);
    }
    m_paintedValid = true;
    if (!hasUsableScale())
        return;

    QColor trackFill;
    QColor trackBorder;
    // Weighted brightness from 0 to 1. On a light background the track is drawn darker than it, on
    // a dark one lighter, so the track stands out either way.
    const double luma
        = 0.299 * background.redF() + 0.587 * background.greenF() + 0.114 * background.blueF();
    if (luma > 0.5) {
        trackFill = background.darker(118);
        trackBorder = background.darker(140);
    } else {
        trackFill = background.lighter(155);
        trackBorder = background.lighter(200);
    }
    const QColor textColor = isEnabled() ? QApplication::palette().color(QPalette::WindowText)
                                         : QColor(0x55, 0x55, 0x55);
    if (!isEnabled())
        p.setOpacity(0.35);
    // This has to follow the opacity set above, which is drawn into the strips, and precede
    // drawBar, which copies from them and asks them for segment zones.
    if (s_drawingMode == 1)
        ensureStrips(p.opacity());

    const int w = width();
    const int bw = int(m_barWidth);
    const LevelSource::Levels &shown = m_source->current();
    auto left = [&] {
        if (QRect(0, 0, bw, height()).intersects(dirty))
            drawBar(p, 0, bw - 1, shown.rmsDb[0], shown.peakDb[0], shown.holdDb[0], trackFill,
                trackBorder);
    };
    auto right = [&] {
        if (QRect(w - bw, 0, bw, height()).intersects(dirty))
            drawBar(
                p, w - bw, w - 1, shown.rmsDb[1], shown.peakDb[1], shown.holdDb[1], trackFill,
                trackBorder);
    };
    // These cases place the bars where barRect says they are. The two have to change together, or
    // the repaint rows would be worked out for the wrong columns. In mono either channel can be
    // drawn, as both carry the same values.
    switch (m_style) {
    case StereoWithScale:
    case StereoBarsOnly:
        left();
        right();
        break;
    case MonoWithScale:
        if (m_scaleSide == 0)
            right();
        else if (m_scaleSide == 1)
            left();
        break;
    case MonoBarOnly:
        left();
        break;
    default:
        break;
    }
    // The dimming of a disabled meter applies to the bars. The scale is drawn at full opacity and
    // shows the state through its grey text colour.
    p.setOpacity(1.0);

    if (m_style == MonoWithScale || m_style == StereoWithScale) {
        ensureScalePixmap(textColor);
        // Only where the scale has ink and the paint is due: a moved bar does
        // not blend the whole pixmap again (Qt would spread that blend of the
        // meter's height over its thread pool at every repaint).
        const QRect part = m_scaleInk & dirty;
        if (!part.isEmpty()) {
            // The target is in logical pixels, the source in the pixmap's device pixels. At ratio
            // 2, a part at 12, 30 of size 20 by 40 is read from 24, 60 with size 40 by 80.
            const qreal ratio = m_scale.devicePixelRatio();
            p.drawPixmap(QRectF(part), m_scale,
                QRectF(part.x() * ratio, part.y() * ratio, part.width() * ratio,
                    part.height() * ratio));
        }
    }
}

void VUMeterWidget::drawBar(QPainter &p, int first, int last, float rms, float peak, float hold,
    const QColor &trackFill, const QColor &trackBorder)
{
    // A stroked rectangle covers one pixel more than its size.
    const QRect track(first, 0, last - first, height() - 1);
    if (p.deviceTransform().type() <= QTransform::TxTranslate && track.width() > 1
        && track.height() > 1) {
        // Without scaling, a 1-px pen covers exactly the outer ring of device
        // pixels, once each: four fills without overlap give the same pixels
        // at any opacity and cost a fraction of the stroker's pass.
        p.fillRect(track, trackFill);
        const int bottom = track.height();
        p.fillRect(QRect(first, 0, last - first + 1, 1), trackBorder);
        p.fillRect(QRect(first, bottom, last - first + 1, 1), trackBorder);
        p.fillRect(QRect(first, 1, 1, bottom - 1), trackBorder);
        p.fillRect(QRect(last, 1, 1, bottom - 1), trackBorder);
    } else {
        p.setPen(QPen(trackBorder, 1));
        p.setBrush(trackFill);
        p.drawRect(track);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::NoBrush);
    }

    // The levels arrive unclamped from the source and are limited here. The hold is lifted to the
    // peak, so its marker does not sink into the lit part.
    const float rmsC = std::max(floorDb(), std::min(rms, 0.0f));
    const float peakC = std::max(floorDb(), std::min(peak, 0.0f));
    const float holdU = hold < peakC ? peakC : std::min(hold, 0.0f);

    if (s_drawingMode == 1) {
        auto lit = [this](float level) {
            int g, m, h;
            zoneSplit(level, g, m, h);
            return g + m + h;
        };
        // The strips hold the painter's opacity already.
        const qreal opacity = p.opacity();
        p.setOpacity(1.0);
        // A paint of a few rows copies only the strip parts that reach them.
        const int top = m_dueRows.isValid() ? m_dueRows.top() : 0;
        const int bottom = m_dueRows.isValid() ? m_dueRows.bottom() : height() - 1;
        // The order matters: peak covers the unlit track, and RMS covers the lower part of the
        // peak. The unlit layer gets the rows of 0 dB, the full scale.
        m_strips->draw(p, VUMeterStrips::Unlit, first, lit(0.0f), top, bottom);
        m_strips->draw(p, VUMeterStrips::Peak, first, lit(peakC), top, bottom);
        m_strips->draw(p, VUMeterStrips::Rms, first, lit(rmsC), top, bottom);
        p.setOpacity(opacity);
    } else {
        drawLevel(p, first, last, peakC, m_peakLow, m_peakMid, m_peakHigh);
        drawLevel(p, first, last, rmsC, m_rmsLow, m_rmsMid, m_rmsHigh);
    }
    drawHoldMarker(p, first, last, holdU);
}

// Splits the rows a level lights into low, middle and high zone. Each boundary is rounded from the
// floor up and the rows below are subtracted, so the parts leave no gap. With height 240, floor
// -60 and zone limits at -18 and -6, a level of -3 dB gives 168, 48 and 12, together 228.
// paintEvent returns early without a usable scale, so the floor is below zero here.
void VUMeterWidget::zoneSplit(float level, int &g, int &m, int &h) const
{
    const float perDb = float(height()) / -floorDb();
    const float lowTop = std::min(m_yellowDb, level);
    g = lowTop > floorDb() ? nearest((lowTop - floorDb()) * perDb) : 0;
    m = level > m_yellowDb ? nearest((std::min(m_redDb, level) - floorDb()) * perDb) - g : 0;
    h = level > m_redDb ? nearest((level - floorDb()) * perDb) - g - m : 0;
}

void VUMeterWidget::drawLevel(QPainter &p, int first, int last, float level, const QColor &low,
    const QColor &mid, const QColor &high)
{
    int g, m, h;
    zoneSplit(level, g, m, h);
    // The zones stack upwards from the last row. At height 240 with 168, 48 and 12 rows they fill
    // rows 72 to 239, 24 to 71 and 12 to 23.
    const int bottom = height() - 1;
    const int cols = last - first + 1;
    if (g > 0)
        p.fillRect(QRect(first, bottom - g + 1, cols, g), low);
    if (m > 0)
        p.fillRect(QRect(first, bottom - g - m + 1, cols, m), mid);
    if (h > 0)
        p.fillRect(QRect(first, bottom - g - m - h + 1, cols, h), high);
}

// Gathers all that the look of the strips depends on. The current level is not in it, so moving
// bars reuse the strips, while a new size, floor, colour, opacity or screen ratio redraws them.
void VUMeterWidget::ensureStrips(qreal opacity)
{
    VUMeterStrips::Key key;
    key.barWidth = int(m_barWidth);
    key.height = height();
    zoneSplit(0.0f, key.low, key.mid, key.high);
    // Peak colours come first: the strips take the RMS colours from the fourth entry on.
    const QColor colours[6] = { m_peakLow, m_peakMid, m_peakHigh, m_rmsLow, m_rmsMid, m_rmsHigh };
    std::copy(std::begin(colours), std::end(colours), key.colours);
    key.opacity = opacity;
    key.ratio = devicePixelRatioF();
    m_strips->prepare(key);
}

int VUMeterWidget::stripBuildCount() const
{
    return m_strips->buildCount();
}

void VUMeterWidget::drawHoldMarker(QPainter &p, int first, int last, float hold)
{
    const QColor color = hold > m_redDb ? m_peakHigh : (hold > m_yellowDb ? m_peakMid : m_peakLow);
    const float perDb = float(height()) / -floorDb();
    const int n = nearest(perDb * (hold - floorDb()));
    const int bottom = height() - 1;
    const int cols = last - first + 1;
    if (s_drawingMode == 1) {
        if (n < 3)
            return;
        // Picks the highest whole segment that the hold level reaches. At height 240, n = 160
        // gives segment 39, which fills rows 81 to 83; fewer than 3 rows reach no segment and draw
        // no marker.
        const int j = (n - 3) / 4;
        // The marker looks like the peak segment it sits on when their zones
        // agree (all but a boundary segment): a copy spares a gradient fill.
        const int zone = hold > m_redDb ? 2 : (hold > m_yellowDb ? 1 : 0);
        if (cols == int(m_barWidth) && m_strips->zoneOfSegment(j) == zone) {
            const qreal opacity = p.opacity();
            // The strip already contains the opacity, so the painter's own is lifted for the copy;
            // otherwise a disabled meter's marker would be dimmed twice.
            p.setOpacity(1.0);
            m_strips->drawSegment(p, VUMeterStrips::Peak, first, j);
            p.setOpacity(opacity);
            return;
        }
        p.fillRect(QRect(first, bottom - 4 * j - 2, cols, 3), VUMeterStrips::segmentBrush(color));
        return;
    }
    if (n <= 0)
        return;
    // At height 240, n = 160 gives r = 79: the colour fills rows 80 to 82, and darker lines go
    // over row 80 and along row 83.
    const int r = bottom - n;
    p.fillRect(QRect(first, r + 1, cols, 3), color);
    p.setPen(QPen(color.darker(170), 1));
    p.drawLine(first, r + 1, last + 1, r + 1);
    p.drawLine(first, r + 4, last + 1, r + 4);
    p.setPen(Qt::NoPen);
}

void VUMeterWidget::ensureScalePixmap(const QColor &textColor)
{
    const qreal ratio = devicePixelRatioF();
    const ScaleKey key { width(), height(), m_style, m_scaleSide, floorDb(), isEnabled(),
        textColor.rgba(), ratio };
    // The fuzzy comparison of the floors relies on them not being zero, which holds because
    // paintEvent comes here only with a floor below 0 dB.
    if (m_scaleValid && key.width == m_scaleKey.width && key.height == m_scaleKey.height
        && key.style == m_scaleKey.style && key.side == m_scaleKey.side
        && key.enabled == m_scaleKey.enabled && key.text == m_scaleKey.text
        && qFuzzyCompare(key.floorDb, m_scaleKey.floorDb)
        && qFuzzyCompare(key.ratio, m_scaleKey.ratio))
        return;

    m_scale = QPixmap(int(std::lround(width() * ratio)), int(std::lround(height() * ratio)));
    // With the ratio set before painting, drawScale can work in the widget's logical coordinates
    // while the pixmap keeps full device resolution.
    m_scale.setDevicePixelRatio(ratio);
    m_scale.fill(Qt::transparent);
    {
        // The inner block ends the painter before the pixmap is read back as an image below.
        QPainter sp(&m_scale);
        drawScale(sp, textColor);
    }
    const QImage ink = m_scale.toImage().convertToFormat(QImage::Format_ARGB32);
    // The box starts inside out, so a pixmap without ink leaves right at -1 and yields an empty
    // rectangle, and paintEvent then copies nothing.
    int left = ink.width(), top = ink.height(), right = -1, bottom = -1;
    for (int y = 0; y < ink.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(ink.constScanLine(y));
        for (int x = 0; x < ink.width(); ++x) {
            if (qAlpha(row[x]) == 0)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    // Device pixels are rounded outwards to logical ones, so no edge of the ink is lost. At ratio
    // 1.5, device columns 4 to 10 become logical columns 2 to 7. The corners are inclusive, hence
    // the -1.
    m_scaleInk = right < 0 ? QRect()
                           : QRect(QPoint(int(std::floor(left / ratio)), int(std::floor(top / ratio))),
                               QPoint(int(std::ceil((right + 1) / ratio)) - 1,
                                   int(std::ceil((bottom + 1) / ratio)) - 1));
    m_scaleKey = key;
    m_scaleValid = true;
    ++m_scaleBuilds;
}

void VUMeterWidget::drawScale(QPainter &p, const QColor &textColor)
{
    if (floorDb() > 0.0f)
        return;
    QFont font = p.font();
    font.setPixelSize(9);
    p.setFont(font);
    const QFontMetrics metrics = p.fontMetrics();
    const int lineHeight = metrics.height();
    const int w = width();
    const int h = height();
    const int bw = int(m_barWidth);
    const float floorDb = this->floorDb();
    p.setPen(textColor);

    // One label per 6 dB. The bound only matters for an absurd floor, whose
    // labels would otherwise keep the GUI thread busy for minutes.
    constexpr int kMaxLabels = 10000;
    for (int i = 0; i < kMaxLabels; ++i) {
        // Labels count up from the floor, not down from 0. A floor of -60 ends exactly at 0, which
        // is labelled "dB"; a floor of -50 ends at -2 and has no such label.
        const float f = floorDb + 6.0f * float(i);
        if (f > 0.0f)
            break;
        // At height 240 and floor -60, the -30 label lands on y = 120. The floor label stands on
        // the bottom edge and "dB" is moved below the top one; the others are centred roughly on
        // their row.
        const int y = h - int((f - floorDb) / -floorDb * float(h));
        const bool inner = f > floorDb && f < 0.0f;
        QString label;
        int baseline;
        if (f == 0.0f) {
            label = QStringLiteral("dB");
            baseline = y + lineHeight - 2;
        } else if (f == floorDb) {
            label = QString::number(int(f));
            baseline = y;
        } else {
            label = QString::number(int(f));
            baseline = y + lineHeight / 2 - 2;
        }
        const int advance = metrics.horizontalAdvance(label);
        int x;
        if (m_style == MonoWithScale && m_scaleSide == 0) {
            // The text ends 2 pixels left of the bar. The tick lies on the bar's own first columns
            // and shows because paintEvent draws the scale after the bars.
            x = w - bw - 2 - advance;
            if (inner)
                p.drawLine(w - bw, y, w - bw + 2, y);
        } else if (m_style == MonoWithScale && m_scaleSide == 1) {
            x = bw + 3;
        } else if (m_style == StereoWithScale) {
            // The two forms can differ by a pixel: at width 44 and text width 15 the first gives
            // 14, the second 15.
            x = inner ? (w - advance) / 2 : w / 2 - advance / 2;
        } else {
            // Reached in mono with a scale side other than 0 or 1, for which no bar is drawn
            // either; the scale then stays blank.
            return;
        }
        p.drawText(x, baseline, label);
    }
}

void VUMeterWidget::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // A new style may change widget attributes while it takes over, so the opaque flag is set
    // again once the base class has handled the event.
    if (event->type() == QEvent::StyleChange)
        setAttribute(Qt::WA_OpaquePaintEvent);
}
