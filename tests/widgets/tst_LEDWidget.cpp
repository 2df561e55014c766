/*
 * Drives an LEDWidget with a fake clock, so the blink is checked to the millisecond without
 * waiting in real time. LedRig bundles clock, widget and paint counter: a test sets a state,
 * advances the clock and reads isLit(), or calls settle() to learn how many paints have reached
 * the widget so far. The drawing test goes another way and compares single pixels in grabbed
 * images of the dark and the lit lamp.
 */
#include "FakeWidgetClock.h"
#include "TestGuard.h"
#include "widgets/LEDWidget.h"

#include <QImage>
#include <QtTest>

namespace {

// Counts paint events of the widget it watches.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget *w) { w->installEventFilter(this); }
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint)
            ++count;
        return false;
    }
    int count = 0;
};

struct LedRig
{
    // The order of the members matters: the widget is built with the clock's address and the
    // counter with the widget's, and destruction runs in reverse, so the clock outlives the
    // widget.
    FakeWidgetClock clock;
    LEDWidget led { nullptr, &clock };
    PaintCounter paints { &led };

    LedRig()
    {
        led.resize(30, 30);
        led.show();
    }
    int settle()
    {
        // Delivers pending update requests, which Qt merges into one paint. The result is the
        // total since the rig was built, not the paints of this call.
        QCoreApplication::processEvents();
        return paints.count;
    }
};

int brightness(const QImage &image)
{
    return QColor(image.pixel(image.width() / 2, image.height() / 2)).value();
}

} // namespace

class TestLEDWidget : public QObject
{
    Q_OBJECT

private slots:
    void initialState()
    {
        LEDWidget led;
        QCOMPARE(led.color(), QColor(0, 255, 0));
        QCOMPARE(led.state(), 0);
        QVERIFY(!led.isLit());
    }

    // One on/off cycle per second; the first change 500 ms after the start.
    void blinksOncePerSecond()
    {
        LedRig rig;
        QVERIFY(QTest::qWaitForWindowExposed(&rig.led));
        rig.led.setState(LEDWidget::Blinking);
        QVERIFY(!rig.led.isLit());
        rig.clock.advanceMs(499);
        QVERIFY(!rig.led.isLit());
        rig.clock.advanceMs(1);
        QVERIFY(rig.led.isLit());
        rig.clock.advanceMs(500);
        QVERIFY(!rig.led.isLit());
        const int fired = rig.clock.firedCount();
        rig.clock.advanceMs(10000);
        // A change comes after each 500 ms, so 10000 ms hold 20 of them; the even number brings
        // the lamp back to dark.
        QCOMPARE(rig.clock.firedCount() - fired, 20);
        QVERIFY(!rig.led.isLit());
    }

    void blinkingTwiceKeepsTheRhythm()
    {
        LedRig rig;
        rig.led.setState(LEDWidget::Blinking);
        rig.clock.advanceMs(300);
        rig.led.setState(LEDWidget::Blinking); // no restart
        // 300 + 200 ms reach the first change at 500 ms; had the second call restarted the blink,
        // the change would come at 800 ms and the lamp would still be dark.
        rig.clock.advanceMs(200);
        QVERIFY(rig.led.isLit());
    }

    void leavingTheBlink_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("lit");
        QTest::newRow("to on") << 1 << true;
        QTest::newRow("to off") << 0 << false;
    }
    void leavingTheBlink()
    {
        QFETCH(int, state);
        QFETCH(bool, lit);
        for (const int phase : { 0, 1 }) {
            LedRig rig;
            rig.led.setState(LEDWidget::Blinking);
            rig.clock.advanceMs(500 * (phase + 1)); // lit, then dark
            rig.led.setState(state);
            QCOMPARE(rig.led.isLit(), lit);
            rig.clock.advanceMs(5000);
            QCOMPARE(rig.led.isLit(), lit);
        }
    }

    void unknownStateIsStoredOnly()
    {
        LedRig rig;
        rig.led.setState(LEDWidget::On);
        rig.led.setState(7);
        QCOMPARE(rig.led.state(), 7);
        QVERIFY(rig.led.isLit());
        rig.clock.advanceMs(2000);
        QVERIFY(rig.led.isLit());
    }

    void repaintsOnlyOnChange()
    {
        LedRig rig;
        QVERIFY(QTest::qWaitForWindowExposed(&rig.led));
        // The baseline, taken once the window is exposed. Below, ++painted demands exactly one
        // more paint and plain painted demands none.
        int painted = rig.settle();
        rig.led.setColor(QColor(0, 255, 0)); // equal colour
        QCOMPARE(rig.settle(), painted);
        rig.led.setColor(QColor(255, 0, 0));
        QCOMPARE(rig.settle(), ++painted);
        rig.led.setState(LEDWidget::On);
        QCOMPARE(rig.settle(), ++painted);
        rig.led.setState(LEDWidget::On);
        QCOMPARE(rig.settle(), painted);
        rig.led.setState(LEDWidget::Blinking);
        QCOMPARE(rig.settle(), ++painted);
        rig.clock.advanceMs(500);
        QCOMPARE(rig.settle(), ++painted);
    }

    // Lit is brighter than dark; the lamp follows the width and is centred.
    void drawing()
    {
        LEDWidget led;
        led.resize(30, 50);
        led.setColor(QColor(255, 0, 0));
        const QImage dark = led.grab().toImage();
        led.setState(LEDWidget::On);
        const QImage lit = led.grab().toImage();
        QVERIFY(brightness(lit) > brightness(dark));
        // Body: d = 20 around the centre (15, 25); the corners stay untouched.
        QCOMPARE(QColor(lit.pixel(15, 25 - 12)).alpha() > 0, true); // glow reaches beyond
        // Twelve pixels above the centre lies outside the body's radius of 10, so an unlit lamp
        // leaves that pixel with the same alpha as the corner.
        QCOMPARE(qAlpha(dark.pixel(15, 25 - 12)), qAlpha(dark.pixel(0, 0)));
        QCOMPARE(qAlpha(lit.pixel(0, 0)), qAlpha(dark.pixel(0, 0)));
        // The highlight sits up and left of the centre.
        QVERIFY(QColor(lit.pixel(12, 22)).lightness() > QColor(lit.pixel(18, 28)).lightness());
    }
};

ORVIX_TEST_MAIN(TestLEDWidget)
#include "tst_LEDWidget.moc"
