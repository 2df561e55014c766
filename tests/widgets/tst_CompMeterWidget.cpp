/*
 * Checks the meter from two sides: by the numbers it reports, such as level, fill height, width
 * and error code, and by the pixels it draws. Qt Test runs the private slots one after another; a
 * slot with a partner ending in _data runs once per row of that partner's table. The pixel tests
 * give the meter a size, render it into a transparent image and then read single points or count
 * one column. At a height of 120 the expected fills come to 10 rows per unit of level, so a level
 * of -12 fills the bar.
 */
#include "MessageCapture.h"
#include "TestGuard.h"
#include "widgets/CompMeterWidget.h"

#include <QApplication>
#include <QImage>
#include <QtTest>

// The gain-reduction meter: smoothing, the fill it paints, its styles and its
// disabled look.
namespace {

// Draws the meter off screen, so no window has to be shown. DrawChildren alone leaves out the
// window background: whatever the meter does not paint keeps alpha 0, which the tests of the bar's
// side rely on.
QImage render(CompMeterWidget &meter)
{
    QImage image(meter.size(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised memory, so it has to be cleared before anything is painted
    // on it.
    image.fill(Qt::transparent);
    meter.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image.convertToFormat(QImage::Format_ARGB32);
}

// Rows of the bar's middle column painted in the bar colour.
int paintedFill(const QImage &image, int x, QColor bar)
{
    // rgb() reports an opaque colour on both sides, so alpha plays no part, but the colour itself
    // must match exactly. The rows need not be adjacent: the count alone does not tell where the
    // fill lies.
    int rows = 0;
    for (int y = 0; y < image.height(); ++y)
        if (image.pixelColor(x, y).rgb() == bar.rgb())
            ++rows;
    return rows;
}

} // namespace

class TestCompMeterWidget : public QObject
{
    Q_OBJECT

private slots:
    void defaults()
    {
        CompMeterWidget meter;
        QCOMPARE(meter.level(), 0.0f);
        QCOMPARE(meter.sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
        QCOMPARE(meter.sizePolicy().verticalPolicy(), QSizePolicy::Preferred);
        QCOMPARE(meter.meterStyle(), CompMeterWidget::BarWithScale);
    }

    void steadyInputConvergesAndTheFirstUpdateIsSmoothed()
    {
        CompMeterWidget meter;
        meter.setMeterStyle(CompMeterWidget::BarOnly);
        meter.resize(8, 120);
        meter.updateCompMeterSlot(-6.0f);
        // The first step from 0 covers 0.4 of the way: 0.4 * -6 = -2.4, and 2.4 * 10 rows = 24.
        QCOMPARE(meter.level(), -2.4f);
        QCOMPARE(meter.fillHeight(), 24);
        QCOMPARE(paintedFill(render(meter), 4, Qt::green), 24);
        // Each step leaves 0.6 of the remaining distance, so after 60 more the level has all but
        // reached -6, half of the bar.
        for (int i = 0; i < 60; ++i)
            meter.updateCompMeterSlot(-6.0f);
        QVERIFY(std::abs(meter.level() + 6.0f) < 1e-4f);
        QCOMPARE(meter.fillHeight(), 60);
        const QImage image = render(meter);
        QCOMPARE(paintedFill(image, 4, Qt::green), 60);
        // Filled from the top; the rest is the empty bar.
        QCOMPARE(image.pixelColor(4, 0).rgb(), QColor(Qt::green).rgb());
        QCOMPARE(image.pixelColor(4, 119).rgb(), QColor(Qt::darkGray).rgb());

        // The reset goes to 0 at once; it is not smoothed like an update.
        meter.resetCompMeterSlot();
        QCOMPARE(meter.level(), 0.0f);
        QCOMPARE(paintedFill(render(meter), 4, Qt::green), 0);
    }

    void inputsBeyondTheScale_data()
    {
        QTest::addColumn<float>("input");
        QTest::addColumn<int>("fill");
        QTest::newRow("far below the bottom") << -40.0f << 120;
        QTest::newRow("positive") << 3.0f << 0;
        QTest::newRow("minus infinity") << -std::numeric_limits<float>::infinity() << 120;
        // NaN compares false with every bound, so an ordinary clamp cannot be counted on to catch
        // it. The expected outcome is an empty bar.
        QTest::newRow("not a number") << std::numeric_limits<float>::quiet_NaN() << 0;
    }
    void inputsBeyondTheScale()
    {
        QFETCH(float, input);
        QFETCH(int, fill);
        CompMeterWidget meter;
        meter.setMeterStyle(CompMeterWidget::BarOnly);
        // With a smoothing of 1 a single update takes over the whole input, so the fill shows the
        // limits of the scale alone.
        meter.setSmoothing(1.0f);
        meter.resize(8, 120);
        meter.updateCompMeterSlot(input);
        QCOMPARE(meter.fillHeight(), fill);
        QCOMPARE(paintedFill(render(meter), 4, Qt::green), fill);
    }

    void stylesSetTheWidth_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("width");
        // Styles travel through the table as plain integers and are cast back in the test. The
        // width is read without any resize, so setMeterStyle has to set it itself.
        QTest::newRow("bar with scale") << 0 << 32;
        QTest::newRow("bar only") << 1 << 8;
    }
    void stylesSetTheWidth()
    {
        QFETCH(int, style);
        QFETCH(int, width);
        CompMeterWidget meter;
        meter.setMeterStyle(CompMeterWidget::Style(style));
        QCOMPARE(meter.width(), width);
        QCOMPARE(meter.getLastErrorCode(), 0);
    }

    void illegalStyleIsRecordedAsAWarning()
    {
        CompMeterWidget meter;
        meter.setMeterStyle(CompMeterWidget::BarOnly);
        // Starts capturing after the legal call, just before the illegal one.
        MessageCapture messages;
        meter.setMeterStyle(CompMeterWidget::Style(2));
        QCOMPARE(meter.width(), 8);
        QCOMPARE(meter.getLastErrorCode(), 1);
        const QString text
            = QStringLiteral("CompMeterWidget::setMeterStyle: Illegal meter style selected");
        QCOMPARE(meter.getLastErrorMessage(), text);
        QCOMPARE(messages.count(QtWarningMsg, text), 1);
        // The illegal value is kept as the style all the same; the width stays at the 8 set by the
        // style before it.
        QCOMPARE(int(meter.meterStyle()), 2);
    }

    // The scale stands left of a bar at the right edge, or right of a bar at
    // the left edge.
    void barSideFollowsTheScalePosition()
    {
        CompMeterWidget meter;
        meter.setMeterStyle(CompMeterWidget::BarWithScale);
        meter.resize(32, 120);
        QImage image = render(meter);
        // No update has arrived, so the level is 0 and the bar shows its empty colour at any
        // height.
        QCOMPARE(image.pixelColor(28, 100).rgb(), QColor(Qt::darkGray).rgb());
        QCOMPARE(image.pixelColor(2, 100).alpha(), 0);
        meter.setScalePosition(1);
        image = render(meter);
        QCOMPARE(image.pixelColor(4, 100).rgb(), QColor(Qt::darkGray).rgb());
        QCOMPARE(image.pixelColor(30, 100).alpha(), 0);
    }

    void disabledLook()
    {
        QWidget parent;
        // The parent owns the meter and deletes it when the test ends.
        auto *meter = new CompMeterWidget(&parent);
        meter->setMeterStyle(CompMeterWidget::BarWithScale);
        meter->resize(32, 120);
        meter->setSmoothing(1.0f);
        meter->updateCompMeterSlot(-6.0f);
        meter->setEnabled(false);
        const QImage image = render(*meter);
        // The bar at 35 % over transparent.
        const QColor fill = image.pixelColor(28, 10);
        const QColor empty = image.pixelColor(28, 100);
        // 35 % of 255 is about 89, and the tolerance of 2 takes up rounding. A level of -6 fills
        // the upper 60 rows, so y = 10 samples the fill and y = 100 the empty part.
        QVERIFY2(std::abs(fill.alpha() - 89) <= 2, qPrintable(QString::number(fill.alpha())));
        QVERIFY(std::abs(empty.alpha() - 89) <= 2);
        QVERIFY(fill.green() > 240 && fill.red() < 10);
        // Scale texts in #555555.
        int grey = 0;
        int other = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < 22; ++x) {
                const QColor c = image.pixelColor(x, y);
                // Colours read back from faint premultiplied pixels are imprecise, so soft glyph
                // edges are skipped and only solid text is judged.
                if (c.alpha() < 160)
                    continue;
                if (std::abs(c.red() - 0x55) <= 3 && std::abs(c.green() - 0x55) <= 3
                    && std::abs(c.blue() - 0x55) <= 3)
                    ++grey;
                else
                    ++other;
            }
        }
        // Without this minimum, a scale that drew no text would pass the next check.
        QVERIFY(grey > 10);
        QCOMPARE(other, 0);
    }
};

// The class with Q_OBJECT is declared in a .cpp file, so the moc output has to be included after
// it.
ORVIX_TEST_MAIN(TestCompMeterWidget)
#include "tst_CompMeterWidget.moc"
