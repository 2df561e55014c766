#include "MeterFeed.h"
#include "TestGuard.h"
#include "audio/Decibel.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QtTest>

#include <cmath>

using namespace MeterFeed;

namespace {

const QColor kBackground(0, 0, 0);
const QColor kRmsLow(0, 100, 0), kRmsMid(100, 100, 0), kRmsHigh(100, 0, 0);
const QColor kPeakLow(0, 200, 0), kPeakMid(200, 200, 0), kPeakHigh(200, 0, 0);
const QColor kText(0, 200, 255);

enum Zone { None, Low, Mid, High };

// The zone a pixel's colour belongs to: RMS, peak and hold-marker colours.
Zone zoneOf(QRgb px)
{
    const QRgb rgb = px | 0xFF000000u;
    const QColor zones[3][3] = { { kRmsLow, kPeakLow, kPeakLow.darker(170) },
        { kRmsMid, kPeakMid, kPeakMid.darker(170) },
        { kRmsHigh, kPeakHigh, kPeakHigh.darker(170) } };
    for (int z = 0; z < 3; ++z)
        for (const QColor &c : zones[z])
            if (c.rgb() == rgb)
                return Zone(z + 1);
    return None;
}

int countRows(const QImage &image, int column, Zone zone)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        if (zoneOf(image.pixel(column, y)) == zone)
            ++n;
    return n;
}

// Rows of the bar's centre column bright enough to be a lit segment (unlit
// ones are drawn at 14 % over black).
QList<int> litRows(const QImage &image, int column)
{
    QList<int> rows;
    for (int y = 0; y < image.height(); ++y)
        if (QColor(image.pixel(column, y)).value() > 60)
            rows.append(y);
    return rows;
}

// Row bands holding any text pixel between two columns.
QList<QPair<int, int>> textBands(const QImage &image, int fromX, int toX)
{
    QList<QPair<int, int>> bands;
    int start = -1;
    for (int y = 0; y <= image.height(); ++y) {
        bool ink = false;
        for (int x = fromX; y < image.height() && x < toX && !ink; ++x)
            ink = (image.pixel(x, y) & 0xFFFFFF) != 0;
        if (ink && start < 0)
            start = y;
        if (!ink && start >= 0) {
            bands.append({ start, y - 1 });
            start = -1;
        }
    }
    return bands;
}

struct DrawRig : Rig
{
    DrawRig(int style, int height, float floorDb = -54.0f)
    {
        meter.setMeterStyle(style);
        meter.setFixedHeight(height);
        meter.setFloorDb(floorDb);
        meter.setBackgroundColor(kBackground);
        meter.setRmsLowColor(kRmsLow);
        meter.setRmsMidColor(kRmsMid);
        meter.setRmsHighColor(kRmsHigh);
        meter.setPeakLowColor(kPeakLow);
        meter.setPeakMidColor(kPeakMid);
        meter.setPeakHighColor(kPeakHigh);
    }
    // Blocks of one level, enough for a display tick; never a hair above db,
    // so that a level on a zone threshold stays below it.
    void level(double db)
    {
        float v = float(std::pow(10.0, db / 20.0));
        while (double(linearToDb(v)) > db)
            v = std::nextafter(v, 0.0f);
        feedConstant(v, 2, 100);
    }
    // Blocks of one level per channel for ms milliseconds.
    void stereoLevel(double left, double right, double ms)
    {
        QVector<float> samples(kBlockFrames * 2);
        for (int n = 0; n < kBlockFrames; ++n) {
            samples[2 * n] = float(std::pow(10.0, left / 20.0));
            samples[2 * n + 1] = float(std::pow(10.0, right / 20.0));
        }
        const int blocks = int(ms * kRate / 1000.0 / kBlockFrames + 0.5);
        for (int i = 0; i < blocks; ++i)
            block(samples, 2);
    }
    QImage image() { return meter.grab().toImage().convertToFormat(QImage::Format_RGB32); }
    // What the window holds now, made of all the paints so far.
    QImage onScreen()
    {
        return meter.screen()->grabWindow(meter.winId()).toImage().convertToFormat(
            QImage::Format_RGB32);
    }
};

// Counts paint events of the widget it watches, and the parts they paint.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget *w) { w->installEventFilter(this); }
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint) {
            ++count;
            region += static_cast<QPaintEvent *>(e)->region();
        }
        return false;
    }
    int count = 0;
    QRegion region;
};

} // namespace

class TestVUMeterDrawing : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QPalette palette = QApplication::palette();
        palette.setColor(QPalette::WindowText, kText);
        QApplication::setPalette(palette);
    }
    void init() { VUMeterWidget::setSegmentedBars(1); }
    void cleanup() { VUMeterWidget::setSegmentedBars(1); }

    // Floor -54 and height 216: 4 pixels per dB.
    void flatZones_data()
    {
        QTest::addColumn<double>("db");
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("mid");
        QTest::addColumn<int>("high");
        QTest::newRow("-6 dB") << -6.0 << 192 << 0 << 0;
        QTest::newRow("-3 dB") << -3.0 << 192 << 12 << 0;
        QTest::newRow("0 dB") << 0.0 << 192 << 12 << 12;
        QTest::newRow("above 0 dB, clamped") << 4.0 << 192 << 12 << 12;
        QTest::newRow("-30 dB") << -30.0 << 96 << 0 << 0;
        QTest::newRow("below the floor") << -70.0 << 0 << 0 << 0;
    }
    void flatZones()
    {
        QFETCH(double, db);
        QFETCH(int, low);
        QFETCH(int, mid);
        QFETCH(int, high);
        VUMeterWidget::setSegmentedBars(0);
        DrawRig rig(VUMeterWidget::StereoBarsOnly, 216);
        rig.level(db);
        const QImage image = rig.image();
        for (int column : { 4, image.width() - 4 }) {
            QCOMPARE(countRows(image, column, Low), low);
            QCOMPARE(countRows(image, column, Mid), mid);
            QCOMPARE(countRows(image, column, High), high);
        }
        // Nothing lit above the level.
        const int top = image.height() - (low + mid + high);
        for (int y = 0; y < top - 4; ++y)
            QCOMPARE(zoneOf(image.pixel(4, y)), None);
    }

    // Segment k covers rows B-4k-2..B-4k and needs 4k + 3 lit pixels.
    void segmentsNeedThreeOfFourPixels_data()
    {
        QTest::addColumn<int>("pixels");
        QTest::addColumn<int>("segments");
        QTest::newRow("t = 2") << 2 << 0;
        QTest::newRow("t = 3") << 3 << 1;
        QTest::newRow("t = 6") << 6 << 1;
        QTest::newRow("t = 7") << 7 << 2;
        QTest::newRow("t = 40") << 40 << 10;
    }
    void segmentsNeedThreeOfFourPixels()
    {
        QFETCH(int, pixels);
        QFETCH(int, segments);
        DrawRig rig(VUMeterWidget::MonoBarOnly, 216);
        rig.level(-54.0 + pixels / 4.0);
        const QImage image = rig.image();
        const int bottom = image.height() - 1;
        QList<int> expected;
        for (int k = segments - 1; k >= 0; --k)
            expected << bottom - 4 * k - 2 << bottom - 4 * k - 1 << bottom - 4 * k;
        QCOMPARE(litRows(image, 4), expected);
        // Unlit segments stay faintly visible up to 0 dB, the gaps stay dark.
        QVERIFY(QColor(image.pixel(4, 1)).value() > 0);
        QCOMPARE(QColor(image.pixel(4, 0)).value(), 0);
    }

    void segmentZonesFollowTheLevel()
    {
        DrawRig rig(VUMeterWidget::MonoBarOnly, 216);
        rig.level(0.0);
        const QImage image = rig.image();
        const int bottom = image.height() - 1;
        // The brighter top edge of each segment: lighter(145) of the zone colour.
        auto segmentTop = [&](int k) { return QColor(image.pixel(4, bottom - 4 * k - 2)); };
        auto segmentBottom = [&](int k) { return QColor(image.pixel(4, bottom - 4 * k)); };
        QVERIFY(segmentTop(0).green() > segmentBottom(0).green());
        QCOMPARE(segmentBottom(0).red(), 0); // low zone
        QVERIFY(segmentBottom(49).red() > 0); // middle zone: 4k+1 = 197 >= 192
        QVERIFY(segmentBottom(49).green() > 0);
        QCOMPARE(segmentBottom(52).green(), 0); // high zone (53 holds the marker)
    }

    // The hold marker: nothing at the floor; a hold left behind by a falling
    // peak shows at its level; one below the shown peak shows at the peak.
    void holdMarker()
    {
        VUMeterWidget::setSegmentedBars(0);
        {
            DrawRig rig(VUMeterWidget::MonoBarOnly, 216);
            const QImage image = rig.image();
            for (int y = 0; y < image.height(); ++y)
                QCOMPARE(zoneOf(image.pixel(4, y)), None);
        }
        {
            DrawRig rig(VUMeterWidget::MonoBarOnly, 216);
            rig.level(0.0);
            rig.level(-30.0); // the peak falls, the hold stays at 0 dB
            QCOMPARE(rig.meter.holdLeftDb(), 0.0);
            const QImage image = rig.image();
            // n = 216, r = -1: rows 0 to 2 in the marker colour, its darker
            // line over row 0 and at row 3.
            QCOMPARE(QColor(image.pixel(4, 1)).rgb(), kPeakHigh.rgb());
            QCOMPARE(QColor(image.pixel(4, 2)).rgb(), kPeakHigh.rgb());
            QCOMPARE(QColor(image.pixel(4, 3)).rgb(), kPeakHigh.darker(170).rgb());
            QCOMPARE(zoneOf(image.pixel(4, 10)), None);
        }
        {
            DrawRig rig(VUMeterWidget::MonoBarOnly, 216);
            rig.meter.setPeakFallCoefficient(0.0f); // the shown peak never falls
            rig.level(-8.0);
            rig.feedConstant(0.0f, 2, 1500);
            QVERIFY(rig.meter.holdLeftDb() < rig.meter.peakLeftDb() - 1.0);
            const QImage image = rig.image();
            const int r = image.height() - 1 - 184;
            QCOMPARE(QColor(image.pixel(4, r + 1)).rgb(), kPeakLow.darker(170).rgb());
            QCOMPARE(QColor(image.pixel(4, r + 2)).rgb(), kPeakLow.rgb());
            QCOMPARE(QColor(image.pixel(4, r + 4)).rgb(), kPeakLow.darker(170).rgb());
        }
    }

    // Labels every 6 dB; "dB" only when the steps reach 0.
    void scaleLabelsSitOnTheirRows_data()
    {
        QTest::addColumn<float>("floorDb");
        QTest::addColumn<bool>("topLabel");
        QTest::newRow("floor -54") << -54.0f << true;
        QTest::newRow("floor -50") << -50.0f << false;
    }
    void scaleLabelsSitOnTheirRows()
    {
        QFETCH(float, floorDb);
        QFETCH(bool, topLabel);
        const int h = 500;
        DrawRig rig(VUMeterWidget::StereoWithScale, h, floorDb);
        const QImage image = rig.image();
        // The scale lies between the two 8-pixel bars.
        const QList<QPair<int, int>> bands = textBands(image, 8, image.width() - 8);
        QFont font = QApplication::font();
        font.setPixelSize(9);
        const int lineHeight = QFontMetrics(font).height();
        QList<int> baselines;
        for (float f = floorDb; f <= 0.0f; f += 6.0f) {
            const int y = h - int((f - floorDb) / -floorDb * h);
            baselines.prepend(f == 0.0f ? y + lineHeight - 2
                    : f == floorDb      ? y
                                        : y + lineHeight / 2 - 2);
        }
        QCOMPARE(bands.size(), baselines.size());
        for (int i = 0; i < bands.size(); ++i) {
            QVERIFY2(bands[i].second <= baselines[i] && bands[i].second >= baselines[i] - 3,
                qPrintable(QStringLiteral("label %1: rows %2-%3, baseline %4")
                               .arg(i)
                               .arg(bands[i].first)
                               .arg(bands[i].second)
                               .arg(baselines[i])));
        }
        QCOMPARE(bands.first().first < lineHeight, topLabel);
        QVERIFY(bands.last().second < h); // the floor label sits on the bottom edge
    }

    void monoScaleSides_data()
    {
        QTest::addColumn<int>("side");
        QTest::addColumn<bool>("barOnTheRight");
        QTest::newRow("scale left") << 0 << true;
        QTest::newRow("scale right") << 1 << false;
    }
    void monoScaleSides()
    {
        QFETCH(int, side);
        QFETCH(bool, barOnTheRight);
        VUMeterWidget::setSegmentedBars(0);
        DrawRig rig(VUMeterWidget::MonoWithScale, 216);
        rig.meter.setScaleSide(side);
        rig.level(-6.0);
        const QImage image = rig.image();
        const int barColumn = barOnTheRight ? image.width() - 4 : 4;
        const int textFrom = barOnTheRight ? 0 : 8;
        const int textTo = barOnTheRight ? image.width() - 8 : image.width();
        QCOMPARE(countRows(image, barColumn, Low), 192);
        QVERIFY(textBands(image, textFrom, textTo).size() >= 9);
        // Beside a bar on the right, tick lines cross the bar's left edge on
        // the labels' rows (-48 dB here).
        if (barOnTheRight) {
            for (int x = image.width() - 8; x <= image.width() - 6; ++x)
                QCOMPARE(QColor(image.pixel(x, 216 - 24)).rgb(), kText.rgb());
        }
    }

    void disabledLook()
    {
        DrawRig rig(VUMeterWidget::StereoWithScale, 216);
        VUMeterWidget::setSegmentedBars(0);
        rig.level(-6.0);
        const QImage enabled = rig.image();
        const int builds = rig.meter.scaleBuildCount();
        rig.meter.setEnabled(false);
        const QImage disabled = rig.image();
        // The bars at 35 %: the RMS part over the peak part over a black
        // track; the scale in #555555.
        const QColor bar(disabled.pixel(4, 215));
        const double expected = 0.35 * kRmsLow.green() + 0.65 * (0.35 * kPeakLow.green());
        QVERIFY2(std::abs(bar.green() - expected) <= 1.5, qPrintable(bar.name()));
        int grey = 0;
        int other = 0;
        // Column 8 carries the hold marker's lines, which run one column past
        // the left bar.
        for (int y = 0; y < 216; ++y)
            for (int x = 9; x < disabled.width() - 8; ++x) {
                const QColor c(disabled.pixel(x, y));
                if (c.rgb() == kBackground.rgb())
                    continue;
                (c.red() == c.green() && c.green() == c.blue() ? grey : other)++;
            }
        QVERIFY(grey > 20);
        QCOMPARE(other, 0);
        QCOMPARE(rig.meter.scaleBuildCount(), builds + 1);
        rig.meter.setEnabled(true);
        QCOMPARE(rig.image(), enabled);
        QCOMPARE(rig.meter.scaleBuildCount(), builds + 2);
    }

    void barColourLeavesTheScaleCached()
    {
        DrawRig rig(VUMeterWidget::StereoWithScale, 216);
        rig.level(-6.0);
        rig.image();
        const int builds = rig.meter.scaleBuildCount();
        QCOMPARE(builds, 1);
        rig.meter.setRmsLowColor(QColor(0, 50, 200));
        rig.meter.setPeakHighColor(QColor(1, 2, 3));
        const QImage image = rig.image();
        QCOMPARE(QColor(image.pixel(4, 215)).blue() > 100, true);
        QCOMPARE(rig.meter.scaleBuildCount(), builds);
        rig.meter.setFixedHeight(300); // a new size draws it again
        rig.image();
        QCOMPARE(rig.meter.scaleBuildCount(), builds + 1);
    }

    // Without a usable scale only the background is drawn, and nothing
    // divides by zero.
    void backgroundOnly_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("side");
        QTest::addColumn<float>("floorDb");
        QTest::newRow("mono with scale, side 2") << 0 << 2 << -54.0f;
        QTest::newRow("illegal style") << 7 << 0 << -54.0f;
        QTest::newRow("floor 0") << 2 << 0 << 0.0f;
        QTest::newRow("floor above 0") << 2 << 0 << 6.0f;
        QTest::newRow("floor NaN") << 2 << 0 << std::numeric_limits<float>::quiet_NaN();
    }
    void backgroundOnly()
    {
        QFETCH(int, style);
        QFETCH(int, side);
        QFETCH(float, floorDb);
        for (const int mode : { 0, 1 }) {
            VUMeterWidget::setSegmentedBars(mode);
            DrawRig rig(VUMeterWidget::StereoWithScale, 216, floorDb);
            if (style == 7)
                QTest::ignoreMessage(
                    QtWarningMsg, QRegularExpression("Illegal meter style selected"));
            rig.meter.setMeterStyle(style);
            rig.meter.setScaleSide(side);
            rig.level(-3.0);
            const QImage image = rig.image();
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    QCOMPARE(QColor(image.pixel(x, y)).rgb(), kBackground.rgb());
        }
    }

    void zeroSizeDrawsNothing()
    {
        DrawRig rig(VUMeterWidget::StereoWithScale, 0);
        rig.level(-3.0);
        QVERIFY(rig.meter.grab().isNull());
        rig.meter.setFixedSize(0, 0);
        QVERIFY(rig.meter.grab().isNull());
        QVERIFY(rig.meter.needsRepaint());
    }

    // A display tick repaints only when a shown value moved more than 0.05 dB.
    void repaintOnlyAfterAVisibleMove()
    {
        DrawRig rig(VUMeterWidget::StereoBarsOnly, 216);
        PaintCounter paints(&rig.meter);
        rig.meter.show();
        QVERIFY(QTest::qWaitForWindowExposed(&rig.meter));
        rig.level(-20.0);
        QCoreApplication::processEvents();
        const int settled = paints.count;
        QVERIFY(settled > 0);
        QVERIFY(!rig.meter.needsRepaint());
        rig.level(-20.0);
        QCoreApplication::processEvents();
        QCOMPARE(paints.count, settled);
        rig.level(-19.96);
        QCoreApplication::processEvents();
        QCOMPARE(paints.count, settled);
        // 0.1 dB is a move, but a fraction of a row at 4 rows per dB: no pixel
        // changes, so nothing is painted and nothing stays due.
        rig.level(-19.90);
        QCoreApplication::processEvents();
        QCOMPARE(paints.count, settled);
        QVERIFY(!rig.meter.needsRepaint());
        // Two rows up: one paint, of a band of the bars, not of their height.
        paints.region = QRegion();
        rig.level(-19.5);
        QCoreApplication::processEvents();
        QCOMPARE(paints.count, settled + 1);
        QVERIFY(!paints.region.isEmpty());
        QVERIFY2(paints.region.boundingRect().height() < 216 / 4,
            qPrintable(QString::number(paints.region.boundingRect().height())));
    }

    // A level that moves on one channel repaints that bar only; the other bar
    // is painted again once it moves itself, even when it moved in small
    // steps while the first one was repainted.
    void onlyTheMovedBarRepaints()
    {
        DrawRig rig(VUMeterWidget::StereoWithScale, 216);
        PaintCounter paints(&rig.meter);
        rig.meter.show();
        QVERIFY(QTest::qWaitForWindowExposed(&rig.meter));
        rig.level(-20.0);
        QCoreApplication::processEvents();
        const int w = rig.meter.width();
        const QRect left(0, 0, 8, 216);
        const QRect right(w - 8, 0, 8, 216);

        auto stereo = [&rig](float l, float r) {
            QVector<float> samples(kBlockFrames * 2);
            for (int n = 0; n < kBlockFrames; ++n) {
                samples[2 * n] = l;
                samples[2 * n + 1] = r;
            }
            rig.feed(QVector<float>(samples) + samples + samples + samples + samples, 2);
        };
        // The left bar moves within its row (4 rows per dB), the right one
        // by rows: only the right one is painted.
        const auto at = [](double db) { return float(std::pow(10.0, db / 20.0)); };
        paints.region = QRegion();
        stereo(at(-19.9), at(-10.0));
        QCoreApplication::processEvents();
        QVERIFY(!paints.region.isEmpty());
        QVERIFY(right.contains(paints.region.boundingRect()));

        // The left bar creeps up by 0.04 dB a feed while the right one
        // repaints every time: the creeps add up to a new row on the left.
        for (int i = 1; i <= 2; ++i) {
            paints.region = QRegion();
            stereo(at(-19.9 + 0.04 * i), at(-10.0 + i));
            QCoreApplication::processEvents();
            QVERIFY(paints.region.intersects(right));
            QCOMPARE(paints.region.intersects(left), i == 2);
        }
        QVERIFY(!rig.meter.needsRepaint());
    }

    void partialRepaintsShowWhatAWholePaintDraws_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("side");
        QTest::addColumn<int>("mode");
        for (int mode : { 0, 1 }) {
            const char *name = mode == 1 ? "segmented" : "flat";
            QTest::addRow("stereo with scale, %s", name)
                << int(VUMeterWidget::StereoWithScale) << 0 << mode;
            QTest::addRow("stereo bars, %s", name)
                << int(VUMeterWidget::StereoBarsOnly) << 0 << mode;
            QTest::addRow("mono, scale left, %s", name)
                << int(VUMeterWidget::MonoWithScale) << 1 << mode;
            QTest::addRow("mono, scale right, %s", name)
                << int(VUMeterWidget::MonoWithScale) << 0 << mode;
        }
    }

    // Each tick repaints only the rows that changed; what the window holds
    // after any run of rises, falls, moves within a row, a falling hold and a
    // part of the meter exposed on its own is what one whole paint draws.
    void partialRepaintsShowWhatAWholePaintDraws()
    {
        QFETCH(int, style);
        QFETCH(int, side);
        QFETCH(int, mode);
        VUMeterWidget::setSegmentedBars(mode);
        DrawRig rig(style, 216);
        rig.meter.setScaleSide(side);
        PaintCounter paints(&rig.meter);
        rig.meter.show();
        QVERIFY(QTest::qWaitForWindowExposed(&rig.meter));
        QCoreApplication::processEvents();
        qint64 paintedRows = 0;
        for (int step = 0; step < 60; ++step) {
            double left = -52.0 + 50.0 * std::fabs(std::sin(step * 0.7));
            double right = -40.0 + 39.0 * std::fabs(std::cos(step * 1.3));
            if (step % 7 == 3)
                left = right = -30.0 + 0.03 * step; // creeping within a row
            if (step >= 40 && step < 50)
                left = right = -45.0; // long enough for the holds to fall
            paints.region = QRegion();
            rig.stereoLevel(left, right, 70);
            if (step == 20)
                rig.meter.update(QRect(0, 60, rig.meter.width(), 9));
            QCoreApplication::processEvents();
            for (const QRect &r : paints.region)
                paintedRows += r.height();
            QCOMPARE(rig.onScreen(), rig.image());
        }
        // Far less than the whole height at every tick.
        QVERIFY2(paintedRows < 60 * 216 / 2, qPrintable(QString::number(paintedRows)));
    }

    void segmentedModeRepaintsEveryMeter()
    {
        DrawRig a(VUMeterWidget::StereoBarsOnly, 100);
        DrawRig b(VUMeterWidget::MonoBarOnly, 100);
        PaintCounter pa(&a.meter);
        PaintCounter pb(&b.meter);
        a.meter.show();
        b.meter.show();
        QVERIFY(QTest::qWaitForWindowExposed(&b.meter));
        QCoreApplication::processEvents();
        const int before = pa.count + pb.count;
        VUMeterWidget::setSegmentedBars(1); // unchanged
        QCoreApplication::processEvents();
        QCOMPARE(pa.count + pb.count, before);
        VUMeterWidget::setSegmentedBars(0);
        QCoreApplication::processEvents();
        QVERIFY(pa.count > 0 && pb.count > 0);
        QCOMPARE(pa.count + pb.count, before + 2);
        QCOMPARE(VUMeterWidget::segmentedBars(), 0);
    }
};

ORVIX_TEST_MAIN(TestVUMeterDrawing)
#include "tst_VUMeterDrawing.moc"
