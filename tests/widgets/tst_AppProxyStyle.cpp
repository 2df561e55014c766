/*
 * Renders widgets off screen with the application style and with plain Fusion and compares pixels.
 * Controls without ticks must come out identical. For sliders with ticks, prepareSlider() sets
 * known colours on a white background, tickOn() works out the blended tick colour, and
 * tickColumns() finds the columns that hold it, which are then compared with the positions from
 * expectedX(). Both styles live in the test object, because a widget doesn't take ownership of a
 * style set on it.
 */
#include "TestGuard.h"
#include "widgets/AppProxyStyle.h"

#include <QApplication>
#include <QComboBox>
#include <QPainter>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QStyleFactory>
#include <QtTest>

#include <memory>

// The application style against plain Fusion: everything looks the same but
// the slider ticks, which are faint, crisp window-text lines.
namespace {

// Pure colours keep the enabled and disabled ticks far apart once blended: about (255, 191, 191)
// against (191, 191, 255), a gap of 64 where close() allows 1.
const QColor kWindow(255, 255, 255);
const QColor kText(255, 0, 0);
const QColor kDisabledText(0, 0, 255);

// The tick colour as it lands on the white window: alpha 64, no blending
// steps (antialiasing off).
QRgb tickOn(const QColor &text)
{
    // Integer blend with rounding. For a channel of 0 it gives (0 + 255 * 191 + 127) / 255 = 191,
    // and for 255 it stays 255.
    const auto mix = [](int c) { return (c * 64 + 255 * (255 - 64) + 127) / 255; };
    return qRgb(mix(text.red()), mix(text.green()), mix(text.blue()));
}

// One step per channel is allowed, as the painter may round the blend differently from tickOn().
bool close(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) <= 1 && std::abs(qGreen(a) - qGreen(b)) <= 1
        && std::abs(qBlue(a) - qBlue(b)) <= 1;
}

// One pixel column that holds tick colour. A tick that is one pixel wide gives one entry, so a
// tick smeared over two columns would show up as an extra one.
struct TickColumn
{
    int x;
    int length;
};

// Columns within rows [fromY, toY) that hold the tick colour, with the number
// of such pixels in each.
QList<TickColumn> tickColumns(const QImage &image, QRgb colour, int fromY, int toY)
{
    // Columns are collected from left to right, so the list is in the order of the values on a
    // horizontal slider. The row limits are cut to the image, and columns without a match are left
    // out.
    QList<TickColumn> columns;
    for (int x = 0; x < image.width(); ++x) {
        int length = 0;
        for (int y = std::max(fromY, 0); y < std::min(toY, image.height()); ++y)
            if (close(image.pixel(x, y), colour))
                ++length;
        if (length > 0)
            columns.append({ x, length });
    }
    return columns;
}

// Grabbing paints the widget without showing it. Converting both sides to the same opaque format
// lets images be compared with ==. The style stays set on the widget, so it must outlive it.
QImage render(QWidget &widget, QStyle *style)
{
    widget.setStyle(style);
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The expected tick colour holds only over an opaque white ground, hence the filled background.
// Active and inactive text get the same colour, so it doesn't matter whether the slider counts as
// being in an active window.
void prepareSlider(QSlider &slider)
{
    QPalette p = slider.palette();
    p.setColor(QPalette::Window, kWindow);
    p.setColor(QPalette::Active, QPalette::WindowText, kText);
    p.setColor(QPalette::Inactive, QPalette::WindowText, kText);
    p.setColor(QPalette::Disabled, QPalette::WindowText, kDisabledText);
    slider.setPalette(p);
    slider.setAutoFillBackground(true);
    slider.setRange(0, 100);
    slider.resize(220, 40);
}

} // namespace

class TestAppProxyStyle : public QObject
{
    Q_OBJECT

    std::unique_ptr<QStyle> m_fusion;
    std::unique_ptr<QStyle> m_app;

    // Centre of the handle when the slider stands at value. The handle's left edge travels over
    // width - length pixels, so 0 gives length / 2 and the maximum gives width - length + length /
    // 2. The length is asked of the style rather than fixed, since it belongs to the style.
    int expectedX(const QSlider &slider, int value) const
    {
        QStyleOptionSlider option;
        option.initFrom(&slider);
        option.orientation = slider.orientation();
        const int length = m_app->pixelMetric(QStyle::PM_SliderLength, &option, &slider);
        return QStyle::sliderPositionFromValue(
                   slider.minimum(), slider.maximum(), value, slider.width() - length)
            + length / 2;
    }

private slots:
    void initTestCase()
    {
        // Both sides are built on Fusion, so a difference in pixels points to what AppProxyStyle
        // adds.
        m_fusion.reset(QStyleFactory::create(QStringLiteral("Fusion")));
        m_app = std::make_unique<AppProxyStyle>(QStyleFactory::create(QStringLiteral("Fusion")));
    }

    void untickedControlsLookAsUnderFusion_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("slider") << QStringLiteral("slider");
        QTest::newRow("vertical slider") << QStringLiteral("vslider");
        QTest::newRow("scroll bar") << QStringLiteral("scrollbar");
        QTest::newRow("combo box") << QStringLiteral("combo");
        QTest::newRow("spin box") << QStringLiteral("spin");
    }
    void untickedControlsLookAsUnderFusion()
    {
        QFETCH(QString, kind);
        // Builds the same control on each call, so the two renderings differ in style alone. The
        // return type is spelled out because the branches return pointers to different widget
        // classes. Any kind not named above ends up as the spin box.
        const auto make = [&kind]() -> std::unique_ptr<QWidget> {
            if (kind == QLatin1String("slider") || kind == QLatin1String("vslider")) {
                auto s = std::make_unique<QSlider>(
                    kind == QLatin1String("slider") ? Qt::Horizontal : Qt::Vertical);
                s->setRange(0, 100);
                s->setValue(30);
                s->resize(kind == QLatin1String("slider") ? QSize(200, 30) : QSize(30, 200));
                return s;
            }
            if (kind == QLatin1String("scrollbar")) {
                auto s = std::make_unique<QScrollBar>(Qt::Horizontal);
                s->setRange(0, 100);
                s->setValue(40);
                s->resize(200, 18);
                return s;
            }
            if (kind == QLatin1String("combo")) {
                auto c = std::make_unique<QComboBox>();
                c->addItems({ QStringLiteral("Off"), QStringLiteral("Show only") });
                c->resize(140, 28);
                return c;
            }
            auto s = std::make_unique<QSpinBox>();
            s->setValue(7);
            s->resize(90, 28);
            return s;
        };
        auto plain = make();
        auto proxied = make();
        QCOMPARE(render(*proxied, m_app.get()), render(*plain, m_fusion.get()));
    }

    // Ticks start at the minimum and go on in steps of the interval. With 15 the next one after 90
    // would be 105, beyond the range, so the end at 100 gets none; an interval of 101 exceeds the
    // whole range and still marks both ends.
    void ticksFallOnTheIntervals_data()
    {
        QTest::addColumn<int>("interval");
        QTest::addColumn<QList<int>>("values");
        QTest::newRow("25") << 25 << QList<int> { 0, 25, 50, 75, 100 };
        QTest::newRow("15 stops short of the end")
            << 15 << QList<int> { 0, 15, 30, 45, 60, 75, 90 };
        QTest::newRow("101 clamps to the end") << 101 << QList<int> { 0, 100 };
    }
    void ticksFallOnTheIntervals()
    {
        QFETCH(int, interval);
        QFETCH(QList<int>, values);
        QSlider slider(Qt::Horizontal);
        prepareSlider(slider);
        slider.setTickPosition(QSlider::TicksBelow);
        slider.setTickInterval(interval);
        const QImage image = render(slider, m_app.get());

        // The slider is 40 pixels high, so at a pixel ratio of 1 this looks at rows 24 to 39, and
        // the check for the upper side at rows 0 to 15. The 8 rows in the middle are left out.
        const QList<TickColumn> columns
            = tickColumns(image, tickOn(kText), image.height() / 2 + 4, image.height());
        // The sizes are compared first because the lines below index both lists together.
        QCOMPARE(columns.size(), values.size());
        // With more than two ticks the second one is an inner tick and gives the normal length.
        // With just the two end ticks the length is taken as one less than the first, so the loop
        // then checks that both ends match.
        const int inner = values.size() > 2 ? columns.at(1).length : columns.at(0).length - 1;
        for (qsizetype i = 0; i < values.size(); ++i) {
            QCOMPARE(columns.at(i).x, expectedX(slider, values.at(i)));
            // The end ticks reach one pixel further.
            const bool end = values.at(i) == 0 || values.at(i) == 100;
            QCOMPARE(columns.at(i).length, inner + (end ? 1 : 0));
        }
        // Nothing above the groove.
        QVERIFY(tickColumns(image, tickOn(kText), 0, image.height() / 2 - 4).isEmpty());
    }

    // An interval of 50 over 0 to 100 gives ticks at 0, 50 and 100, so three on each side of the
    // groove.
    void bothRowsWhenAskedFor()
    {
        QSlider slider(Qt::Horizontal);
        prepareSlider(slider);
        slider.setTickPosition(QSlider::TicksBothSides);
        slider.setTickInterval(50);
        const QImage image = render(slider, m_app.get());
        QCOMPARE(tickColumns(image, tickOn(kText), 0, image.height() / 2 - 4).size(), 3);
        QCOMPARE(
            tickColumns(image, tickOn(kText), image.height() / 2 + 4, image.height()).size(), 3);
    }

    void verticalSliderTicksOnTheLeft()
    {
        QSlider slider(Qt::Vertical);
        prepareSlider(slider);
        slider.resize(40, 220);
        slider.setTickPosition(QSlider::TicksLeft);
        slider.setTickInterval(25);
        // The 40 by 220 picture becomes 220 wide and 40 high, so the same column search works for
        // a vertical slider. A quarter turn moves whole pixels and leaves the colours unblended.
        const QImage image = render(slider, m_app.get()).transformed(QTransform().rotate(90));
        // Turned clockwise, the left edge is the top rows.
        QCOMPARE(tickColumns(image, tickOn(kText), 0, image.height() / 2 - 4).size(), 5);
        QVERIFY(
            tickColumns(image, tickOn(kText), image.height() / 2 + 4, image.height()).isEmpty());
    }

    // With no interval set, the spacing has to come from the steps. A single step of 1 would put
    // 1001 ticks into 220 pixels, so the page step is used: 0, 250, 500, 750 and 1000, with 500 as
    // the third.
    void smallSingleStepFollowsThePageStep()
    {
        QSlider slider(Qt::Horizontal);
        prepareSlider(slider);
        slider.setRange(0, 1000);
        slider.setSingleStep(1);
        slider.setPageStep(250);
        slider.setTickInterval(0);
        slider.setTickPosition(QSlider::TicksBelow);
        const QImage image = render(slider, m_app.get());
        const QList<TickColumn> columns
            = tickColumns(image, tickOn(kText), image.height() / 2 + 4, image.height());
        QCOMPARE(columns.size(), 5);
        QCOMPARE(columns.at(2).x, expectedX(slider, 500));
    }

    void disabledTicksUseTheDisabledColour()
    {
        QSlider slider(Qt::Horizontal);
        prepareSlider(slider);
        slider.setTickPosition(QSlider::TicksBelow);
        slider.setTickInterval(25);
        slider.setEnabled(false);
        const QImage image = render(slider, m_app.get());
        QCOMPARE(tickColumns(image, tickOn(kDisabledText), image.height() / 2 + 4, image.height())
                     .size(),
            5);
        // Searches the whole height, so that not a single tick is left in the enabled colour.
        QVERIFY(tickColumns(image, tickOn(kText), 0, image.height()).isEmpty());
    }
};

// The class uses Q_OBJECT inside a source file, so its moc output has to be included below it.
ORVIX_TEST_MAIN(TestAppProxyStyle)
#include "tst_AppProxyStyle.moc"
