#include "VUMeterStrips.h"

#include <QBrush>
#include <QLinearGradient>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// The unlit track shows the peak colours faintly.
constexpr qreal kUnlitOpacity = 0.14;

} // namespace

QBrush VUMeterStrips::segmentBrush(const QColor &zone)
{
    // Relative to the three-row segment it fills.
    QLinearGradient gradient(0.0, 0.0, 0.0, 4.0 / 3.0);
    gradient.setCoordinateMode(QGradient::ObjectMode);
    gradient.setColorAt(0.0, zone.lighter(145));
    gradient.setColorAt(1.0, zone);
    return QBrush(gradient);
}

void VUMeterStrips::prepare(const Key &key)
{
    if (m_valid && key == m_key)
        return;
    const int total = key.low + key.mid + key.high;
    const int bottom = key.height - 1;
    for (int layer = Unlit; layer <= Rms; ++layer) {
        QImage &strip = m_strips[layer];
        strip = QImage(int(std::lround(key.barWidth * key.ratio)),
            int(std::lround(key.height * key.ratio)), QImage::Format_ARGB32_Premultiplied);
        strip.setDevicePixelRatio(key.ratio);
        strip.fill(Qt::transparent);
        // Segments sit on the rows they have in the bar, so that each is
        // rasterised as a fill of the bar itself would be.
        QPainter sp(&strip);
        const QColor *zone = key.colours + (layer == Rms ? 3 : 0);
        QBrush brushes[3];
        for (int z = 0; z < 3; ++z)
            brushes[z] = layer == Unlit ? QBrush(zone[z]) : segmentBrush(zone[z]);
        sp.setOpacity(key.opacity * (layer == Unlit ? kUnlitOpacity : 1.0));
        for (int k = 0; 4 * k + 3 <= total; ++k)
            sp.fillRect(QRect(0, bottom - 4 * k - 2, key.barWidth, 3), brushes[zoneOf(key, k)]);
    }
    m_key = key;
    m_valid = true;
    ++m_builds;
}

int VUMeterStrips::zoneOf(const Key &key, int k)
{
    const int probe = 4 * k + 1;
    return probe < key.low ? 0 : (probe >= key.low + key.mid ? 2 : 1);
}

int VUMeterStrips::zoneOfSegment(int k) const
{
    return zoneOf(m_key, k);
}

void VUMeterStrips::drawSegment(QPainter &p, Layer layer, int first, int k) const
{
    const int y = m_key.height - 1 - 4 * k - 2;
    if (!m_valid || k < 0 || y < 0 || 4 * k + 3 > m_key.low + m_key.mid + m_key.high)
        return;
    const qreal r = m_key.ratio;
    p.drawImage(QRectF(first, y, m_key.barWidth, 3), m_strips[layer],
        QRectF(0.0, y * r, m_key.barWidth * r, 3 * r));
}

void VUMeterStrips::draw(
    QPainter &p, Layer layer, int first, int pixels, int dueTop, int dueBottom) const
{
    if (!m_valid || pixels < 3)
        return;
    const int segments = (pixels - 3) / 4 + 1;
    // The top row of the last whole segment; its gap above stays out.
    const int top = m_key.height - 4 * segments + 1;
    const int rows = m_key.height - std::max(top, 0);
    const qreal r = m_key.ratio;
    // Under a clip of several parts (both bars due at once) Qt spreads the
    // blend of a taller image over its thread pool, which at every repaint
    // would wake a handful of threads for a few pixels each.
    const int chunk = std::max(1, int(kMaxBlendDeviceRows / r));
    for (int y = m_key.height - rows; y < m_key.height; y += chunk) {
        const int n = std::min(chunk, m_key.height - y);
        if (y + n - 1 < dueTop || y > dueBottom)
            continue;
        p.drawImage(QRectF(first, y, m_key.barWidth, n), m_strips[layer],
            QRectF(0.0, y * r, m_key.barWidth * r, n * r));
    }
}
