#include "MeterFeed.h"
#include "TestGuard.h"
#include "widgets/VUMeterStrips.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLinearGradient>
#include <QPaintEngine>
#include <QPainter>
#include <QPair>
#include <QScreen>
#include <QtTest>

#include <cmath>

using namespace MeterFeed;

// The segmented bars are copied from cached strips. These tests hold the
// meter's picture to one painted here segment by segment, at device pixel
// ratios 1 and 2 (the offscreen platform gets a second screen of ratio 2),
// and the cost of a paint to a few operations at any level.

namespace {

const QColor kBackground(30, 30, 40);

// Low, middle and high zone colours.
struct Colours
{
    QColor peak[3] = { QColor(0, 200, 40), QColor(220, 200, 0), QColor(230, 0, 20) };
    QColor rms[3] = { QColor(0, 100, 0), QColor(110, 100, 0), QColor(120, 0, 10) };
};
constexpr float kYellowDb = -6.0f;
constexpr float kRedDb = -3.0f;
constexpr int kBarWidth = 8;

int nearest(float x)
{
    return int(std::lround(x));
}

QBrush segmentGradient(const QColor &zone)
{
    // Lighter at a segment's top edge, the zone colour one row below its bottom.
    QLinearGradient gradient(0.0, 0.0, 0.0, 4.0 / 3.0);
    gradient.setCoordinateMode(QGradient::ObjectMode);
    gradient.setColorAt(0.0, zone.lighter(145));
    gradient.setColorAt(1.0, zone);
    return QBrush(gradient);
}

// The picture of a stereo bars-only meter, each segment filled on its own.
QImage paintedSegmentBySegment(const VUMeterWidget &meter, const Colours &colours, bool segmented)
{
    const qreal ratio = meter.devicePixelRatioF();
    const int w = meter.width();
    const int h = meter.height();
    const int bw = int(meter.barWidth());
    const float floorDb = meter.floorDb();
    const float perDb = float(h) / -floorDb;
    const int bottom = h - 1;
    QImage image(
        QSize(nearest(w * ratio), nearest(h * ratio)), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    QPainter p(&image);
    p.fillRect(QRect(0, 0, w, h), kBackground);
    const qreal opacity = meter.isEnabled() ? 1.0 : 0.35;
    p.setOpacity(opacity);

    auto split = [&](float v, int &g, int &m, int &hi) {
        const float lowTop = std::min(kYellowDb, v);
        g = lowTop > floorDb ? nearest((lowTop - floorDb) * perDb) : 0;
        m = v > kYellowDb ? nearest((std::min(kRedDb, v) - floorDb) * perDb) - g : 0;
        hi = v > kRedDb ? nearest((v - floorDb) * perDb) - g - m : 0;
    };
    auto clamp = [&](double v) { return std::max(floorDb, std::min(float(v), 0.0f)); };
    const float rms[2] = { clamp(meter.rmsLeftDb()), clamp(meter.rmsRightDb()) };
    const float peak[2] = { clamp(meter.peakLeftDb()), clamp(meter.peakRightDb()) };
    const float hold[2] = { std::max(clamp(meter.holdLeftDb()), peak[0]),
        std::max(clamp(meter.holdRightDb()), peak[1]) };

    for (int c = 0; c < 2; ++c) {
        const int first = c == 0 ? 0 : w - bw;
        p.setPen(QPen(kBackground.lighter(200), 1));
        p.setBrush(kBackground.lighter(155));
        p.drawRect(QRect(first, 0, bw - 1, h - 1));
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::NoBrush);

        auto level = [&](float v, const QColor *zones, bool gradient) {
            int g, m, hi;
            split(v, g, m, hi);
            if (!segmented) {
                const int rows[3] = { g, m, hi };
                int below = 0;
                for (int z = 0; z < 3; below += rows[z], ++z)
                    if (rows[z] > 0)
                        p.fillRect(
                            QRect(first, bottom - below - rows[z] + 1, bw, rows[z]), zones[z]);
                return;
            }
            for (int k = 0; 4 * k + 3 <= g + m + hi; ++k) {
                const int probe = 4 * k + 1;
                const QColor &zone = zones[probe < g ? 0 : (probe >= g + m ? 2 : 1)];
                p.fillRect(QRect(first, bottom - 4 * k - 2, bw, 3),
                    gradient ? segmentGradient(zone) : QBrush(zone));
            }
        };
        if (segmented) {
            p.setOpacity(opacity * 0.14);
            level(0.0f, colours.peak, false);
            p.setOpacity(opacity);
        }
        level(peak[c], colours.peak, true);
        level(rms[c], colours.rms, true);

        const QColor &marker = colours.peak[hold[c] > kRedDb ? 2 : (hold[c] > kYellowDb ? 1 : 0)];
        const int n = nearest(perDb * (hold[c] - floorDb));
        if (segmented && n >= 3) {
            const int j = (n - 3) / 4;
            p.fillRect(QRect(first, bottom - 4 * j - 2, bw, 3), segmentGradient(marker));
        } else if (!segmented && n > 0) {
            const int r = bottom - n;
            p.fillRect(QRect(first, r + 1, bw, 3), marker);
            p.setPen(QPen(marker.darker(170), 1));
            p.drawLine(first, r + 1, first + bw, r + 1);
            p.drawLine(first, r + 4, first + bw, r + 4);
            p.setPen(Qt::NoPen);
        }
    }
    return image.convertToFormat(QImage::Format_RGB32);
}

// The first pixel where two pictures differ, for the failure message.
QString firstDifference(const QImage &actual, const QImage &expected)
{
    if (actual.size() != expected.size())
        return QStringLiteral("size %1x%2, expected %3x%4")
            .arg(actual.width())
            .arg(actual.height())
            .arg(expected.width())
            .arg(expected.height());
    for (int y = 0; y < actual.height(); ++y)
        for (int x = 0; x < actual.width(); ++x)
            if (actual.pixel(x, y) != expected.pixel(x, y))
                return QStringLiteral("device pixel (%1, %2) is %3, expected %4")
                    .arg(x)
                    .arg(y)
                    .arg(QColor(actual.pixel(x, y)).name(), QColor(expected.pixel(x, y)).name());
    return {};
}

QScreen *screenOfRatio(qreal ratio)
{
    for (QScreen *screen : QGuiApplication::screens())
        if (screen->devicePixelRatio() == ratio)
            return screen;
    return nullptr;
}

struct StripRig : Rig
{
    explicit StripRig(int height)
    {
        meter.setMeterStyle(VUMeterWidget::StereoBarsOnly);
        meter.setFixedHeight(height);
        meter.setBackgroundColor(kBackground);
        setColours(colours);
    }
    void setColours(const Colours &to)
    {
        colours = to;
        meter.setPeakLowColor(to.peak[0]);
        meter.setPeakMidColor(to.peak[1]);
        meter.setPeakHighColor(to.peak[2]);
        meter.setRmsLowColor(to.rms[0]);
        meter.setRmsMidColor(to.rms[1]);
        meter.setRmsHighColor(to.rms[2]);
    }
    QImage expected(bool segmented) { return paintedSegmentBySegment(meter, colours, segmented); }
    Colours colours;
    // Sines of these peak levels on the two channels: their RMS lies 3 dB lower.
    void tones(double leftDb, double rightDb, double ms)
    {
        const float amp[2]
            = { float(std::pow(10.0, leftDb / 20.0)), float(std::pow(10.0, rightDb / 20.0)) };
        const int blocks = int(ms * kRate / 1000.0 / kBlockFrames + 0.5);
        for (int b = 0; b < blocks; ++b) {
            QVector<float> samples(2 * kBlockFrames);
            for (int n = 0; n < kBlockFrames; ++n)
                for (int c = 0; c < 2; ++c)
                    samples[2 * n + c] = amp[c]
                        * float(std::sin(2.0 * M_PI * 1000.0 * double(toneFrames + n) / kRate));
            toneFrames += kBlockFrames;
            block(samples, 2);
        }
    }
    QImage picture() { return meter.grab().toImage().convertToFormat(QImage::Format_RGB32); }
    bool placeOn(qreal ratio)
    {
        QScreen *screen = screenOfRatio(ratio);
        if (screen)
            meter.setScreen(screen);
        return screen && meter.devicePixelRatioF() == ratio;
    }
};

// Counts what a paint asks of its engine; it draws nothing.
class CountingEngine : public QPaintEngine
{
public:
    CountingEngine()
        : QPaintEngine(AllFeatures)
    { }
    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState &) override { }
    void drawRects(const QRect *, int count) override { operations += count; }
    void drawRects(const QRectF *, int count) override { operations += count; }
    void drawLines(const QLine *, int count) override { operations += count; }
    void drawLines(const QLineF *, int count) override { operations += count; }
    void drawPath(const QPainterPath &) override { ++operations; }
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override { ++operations; }
    void drawPolygon(const QPoint *, int, PolygonDrawMode) override { ++operations; }
    void drawTextItem(const QPointF &, const QTextItem &) override { ++operations; }
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override { ++operations; }
    void drawImage(
        const QRectF &, const QImage &, const QRectF &, Qt::ImageConversionFlags) override
    {
        ++operations;
    }
    Type type() const override { return User; }
    int operations = 0;
};

class CountingDevice : public QPaintDevice
{
public:
    explicit CountingDevice(QSize size)
        : m_size(size)
    { }
    QPaintEngine *paintEngine() const override { return &engine; }
    mutable CountingEngine engine;

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return m_size.width();
        case PdmHeight:
            return m_size.height();
        case PdmDepth:
            return 32;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        case PdmNumColors:
            return INT_MAX;
        default:
            return 96;
        }
    }

private:
    QSize m_size;
};

// How often the process's pooled threads (Qt's own pools name theirs so) have
// been switched to, and how many there are: a paint that hands work to a pool
// raises one or the other.
QPair<int, long long> pooledThreadActivity()
{
    int threads = 0;
    long long switches = 0;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString &tid : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(tid + QStringLiteral("/comm")));
        if (!comm.open(QIODevice::ReadOnly) || comm.readAll().trimmed() != "Thread (pooled)")
            continue;
        ++threads;
        QFile status(tasks.filePath(tid + QStringLiteral("/status")));
        if (!status.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray &line : status.readAll().split('\n'))
            if (line.contains("ctxt_switches:"))
                switches += line.mid(line.indexOf(':') + 1).trimmed().toLongLong();
    }
    return { threads, switches };
}

} // namespace

class TestVUMeterStrips : public QObject
{
    Q_OBJECT

private slots:
    void init() { VUMeterWidget::setSegmentedBars(1); }
    void cleanup() { VUMeterWidget::setSegmentedBars(1); }

    // Height 150 on a floor of -54 dB: 2.78 pixels per dB, so zone edges and
    // levels fall between segments as well as on them.
    void barsLookAsIfPaintedSegmentBySegment_data()
    {
        QTest::addColumn<bool>("segmented");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<double>("leftDb");
        QTest::addColumn<double>("rightDb");
        // Levels that then fall for 300 ms: the hold stays above the peak.
        QTest::addColumn<bool>("falling");
        for (const bool segmented : { true, false })
            for (const qreal ratio : { 1.0, 2.0 }) {
                const QByteArray name = QByteArray(segmented ? "segmented" : "flat") + ", ratio "
                    + QByteArray::number(ratio) + ": ";
                QTest::newRow(name + "quiet")
                    << segmented << ratio << true << -40.0 << -47.5 << false;
                QTest::newRow(name + "loud") << segmented << ratio << true << -0.4 << -4.6 << false;
                QTest::newRow(name + "falling")
                    << segmented << ratio << true << 0.0 << -9.0 << true;
                if (segmented)
                    QTest::newRow(name + "loud, disabled")
                        << segmented << ratio << false << -0.4 << -4.6 << false;
            }
    }
    void barsLookAsIfPaintedSegmentBySegment()
    {
        QFETCH(bool, segmented);
        QFETCH(qreal, ratio);
        QFETCH(bool, enabled);
        QFETCH(double, leftDb);
        QFETCH(double, rightDb);
        QFETCH(bool, falling);
        VUMeterWidget::setSegmentedBars(segmented ? 1 : 0);
        StripRig rig(150);
        if (!rig.placeOn(ratio))
            QSKIP("no screen of that device pixel ratio");
        rig.meter.setEnabled(enabled);
        rig.tones(leftDb, rightDb, 150);
        if (falling)
            rig.tones(leftDb - 20.0, rightDb - 20.0, 300);
        QVERIFY(rig.meter.holdLeftDb() >= rig.meter.peakLeftDb());
        QCOMPARE(rig.meter.holdLeftDb() > rig.meter.peakLeftDb() + 3.0, falling);
        const QImage actual = rig.picture();
        const QImage expected = rig.expected(segmented);
        QVERIFY2(actual == expected, qPrintable(firstDifference(actual, expected)));
    }

    // Whatever the strips were drawn for, a paint after a change shows the
    // new state; a paint without one draws nothing again.
    void stripsFollowEveryChange_data()
    {
        QTest::addColumn<QString>("change");
        for (const char *change : { "height", "bar width", "floor", "peak colour", "RMS colour",
                 "disabled", "ratio", "flat and back" })
            QTest::newRow(change) << QString::fromLatin1(change);
    }
    void stripsFollowEveryChange()
    {
        QFETCH(QString, change);
        StripRig rig(150);
        rig.tones(-1.0, -5.0, 150);
        rig.picture();
        const int builds = rig.meter.stripBuildCount();
        QCOMPARE(builds, 1);
        rig.picture();
        QCOMPARE(rig.meter.stripBuildCount(), builds);

        if (change == "height") {
            rig.meter.setFixedHeight(217);
        } else if (change == "bar width") {
            rig.meter.setBarWidth(5.0f);
        } else if (change == "floor") {
            rig.meter.setFloorDb(-30.0f);
        } else if (change == "peak colour") {
            Colours changed;
            changed.peak[1] = QColor(40, 90, 250);
            rig.setColours(changed);
        } else if (change == "RMS colour") {
            Colours changed;
            changed.rms[0] = QColor(250, 250, 250);
            rig.setColours(changed);
        } else if (change == "disabled") {
            rig.meter.setEnabled(false);
        } else if (change == "ratio") {
            if (!rig.placeOn(2.0))
                QSKIP("no screen of ratio 2");
        } else if (change == "flat and back") {
            VUMeterWidget::setSegmentedBars(0);
            rig.picture();
            VUMeterWidget::setSegmentedBars(1);
        }
        rig.tones(-1.0, -5.0, 150);
        const QImage actual = rig.picture();
        const QImage expected = rig.expected(true);
        QVERIFY2(actual == expected, qPrintable(firstDifference(actual, expected)));
        QVERIFY(rig.meter.stripBuildCount() <= builds + 1);
    }

    // A segmented bar costs a few drawing operations at any level: its
    // segments come from the strips, one copy per layer and stretch of rows
    // that Qt blends on this thread, not a fill per segment.
    void segmentedPaintTakesAFewCopiesPerLayer_data()
    {
        QTest::addColumn<double>("db");
        for (const double db : { -50.0, -30.0, -3.0, 0.0 })
            QTest::newRow(QByteArray::number(db) + " dB") << db;
    }
    void segmentedPaintTakesAFewCopiesPerLayer()
    {
        QFETCH(double, db);
        constexpr int kHeight = 216;
        StripRig rig(kHeight);
        rig.tones(db, db, 150);
        CountingDevice device(rig.meter.size());
        rig.meter.render(&device);
        const int stretches = (kHeight + VUMeterStrips::kMaxBlendDeviceRows - 1)
            / VUMeterStrips::kMaxBlendDeviceRows;
        // The background, then per bar its track (a fill and four border
        // fills, cheaper than one stroke), the unlit track, two levels and
        // the hold marker.
        const int most = 1 + 2 * (6 + 3 * stretches);
        QVERIFY2(device.engine.operations <= most,
            qPrintable(QStringLiteral("%1 > %2").arg(device.engine.operations).arg(most)));
    }
    // A tall loud meter repaints on this thread alone: under a clip of several
    // parts Qt spreads a taller image copy over its thread pool, which woke
    // several threads at every repaint for a few pixels each.
    void tallSegmentedPaintStaysOnThisThread()
    {
        StripRig rig(600);
        rig.meter.show();
        QVERIFY(QTest::qWaitForWindowExposed(&rig.meter));
        rig.tones(0.0, 0.0, 150);
        rig.meter.repaint();
        const QPair<int, long long> before = pooledThreadActivity();
        // Both bars due at once, as the meter's tick asks: a clip of two parts.
        const int w = rig.meter.width();
        const QRegion bars = QRegion(0, 0, 3, 600) | QRegion(w - 3, 0, 3, 600);
        for (int i = 0; i < 20; ++i) {
            rig.tones(-1.0 - 0.5 * (i % 3), -2.0, 25);
            rig.meter.repaint(bars);
        }
        QCOMPARE(pooledThreadActivity(), before);
    }
};

int main(int argc, char **argv)
{
    TestGuard::isolateHome();
    // A second offscreen screen of device pixel ratio 2 beside the usual one.
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen") {
        const QString config = TestGuard::homeDir() + QStringLiteral("/screens.json");
        QFile file(config);
        if (file.open(QIODevice::WriteOnly)) {
            file.write(R"({ "screens": [
                { "name": "one", "x": 0, "y": 0, "width": 800, "height": 600, "logicalDpi": 96, "dpr": 1 },
                { "name": "two", "x": 800, "y": 0, "width": 800, "height": 600, "logicalDpi": 96, "dpr": 2 } ] })");
            file.close();
            qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
        }
    }
    QApplication app(argc, argv);
    TestGuard::installConnectionGuard();
    TestVUMeterStrips tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_VUMeterStrips.moc"
