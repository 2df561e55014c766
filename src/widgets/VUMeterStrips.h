#pragma once

#include <QColor>
#include <QImage>

#include <limits>

class QBrush;
class QPainter;

// The three layers of a segmented level-meter bar (the unlit track, the lit
// peak and the lit RMS segments), each drawn once over the bar's whole
// height, so that a paint copies the rows a level reaches in one image
// blit instead of one gradient fill per segment. GUI thread; owned by its
// VUMeterWidget.
class VUMeterStrips
{
public:
    // The most device rows drawn from a strip in one call.
    static constexpr int kMaxBlendDeviceRows = 64;

    enum Layer : int {
        Unlit = 0,
        Peak = 1,
        Rms = 2,
    };

    // What the strips are drawn for. The zones are the pixel counts of the
    // bar's zone split at 0 dB: every level below shares that split's zone
    // for each segment it lights.
    struct Key
    {
        int barWidth = 0;
        int height = 0;
        int low = 0;
        int mid = 0;
        int high = 0;
        // Peak low, middle, high, then RMS low, middle, high.
        QColor colours[6];
        // The painter's opacity, drawn into the strips: a disabled meter's
        // bars then blend exactly as when each segment was filled on its own.
        qreal opacity = 1.0;
        qreal ratio = 1.0;

        bool operator==(const Key &other) const = default;
    };

    // Draws the strips again unless they were drawn for this key.
    void prepare(const Key &key);
    // Copies the layer's segments that `pixels` lit pixels reach (segment k
    // needs 4k + 3 of them) to the bar starting at column `first`, at the
    // painter's opacity. Only the rows from `dueTop` to `dueBottom` are due:
    // the copies that lie wholly outside them are left out.
    void draw(QPainter &p, Layer layer, int first, int pixels, int dueTop = 0,
        int dueBottom = std::numeric_limits<int>::max()) const;
    // The zone (0 low, 1 middle, 2 high) whose colour fills segment k.
    int zoneOfSegment(int k) const;
    // Copies segment k of a layer alone (a peak-hold marker of its zone) to
    // the bar starting at column `first`, at the painter's opacity.
    void drawSegment(QPainter &p, Layer layer, int first, int k) const;
    int buildCount() const { return m_builds; }

    // A segment's fill: lighter at its top edge, the zone colour one pixel
    // below its bottom edge.
    static QBrush segmentBrush(const QColor &zone);

private:
    static int zoneOf(const Key &key, int k);

    QImage m_strips[3];
    Key m_key;
    bool m_valid = false;
    int m_builds = 0;
};
