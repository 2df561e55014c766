/*
 * Tests a slider that maps a float range onto integer positions 0 to 10000, and the decibel
 * tooltip that can be attached to a plain QSlider. A float set on the slider is clamped to the
 * range and cut down to a whole position, so what is read back may lie up to one step lower. The
 * slider also stays tied to a ControlValue, its own or one handed to it, and changes pass both
 * ways between the two. Tests that send mouse or key events show the slider first, so that the
 * handle has its real place.
 */
#include "TestGuard.h"
#include "audio/ControlValue.h"
#include "widgets/FloatSlider.h"
#include "widgets/VolumeSliderTooltip.h"

#include <QSignalSpy>
#include <QToolTip>
#include <QtTest>

#include <limits>
#include <memory>

class TestFloatSlider : public QObject
{
    Q_OBJECT

private slots:
    void setFloatValue_data()
    {
        QTest::addColumn<float>("minimum");
        QTest::addColumn<float>("maximum");
        QTest::addColumn<float>("value");
        QTest::addColumn<int>("position");
        QTest::addColumn<float>("readBack");
        QTest::newRow("middle of 0..2") << 0.0f << 2.0f << 1.0f << 5000 << 1.0f;
        QTest::newRow("above the range") << 0.0f << 2.0f << 3.0f << 10000 << 2.0f;
        QTest::newRow("below the range") << 0.0f << 2.0f << -1.0f << 0 << 0.0f;
        // 1 / 3 of 10000 is 3333.33, cut to 3333, which reads back as 3 * 0.3333 = 0.9999.
        QTest::newRow("truncated") << 0.0f << 3.0f << 1.0f << 3333 << 0.9999f;
        // 60 / 72 of 10000 is 8333.33, cut to 8333. That reads back as -60 + 72 * 0.8333 =
        // -0.0024, so 0 is not exactly reachable in this range.
        QTest::newRow("negative range") << -60.0f << 12.0f << 0.0f << 8333 << -0.0024f;
        // With equal bounds the span is 0 and there is nothing to divide by; the slider then
        // stands at its end and reads as the one possible value.
        QTest::newRow("empty range") << 0.7f << 0.7f << 0.2f << 10000 << 0.7f;
        QTest::newRow("infinity clamps")
            << 0.0f << 1.0f << std::numeric_limits<float>::infinity() << 10000 << 1.0f;
    }
    void setFloatValue()
    {
        QFETCH(float, minimum);
        QFETCH(float, maximum);
        QFETCH(float, value);
        QFETCH(int, position);
        QFETCH(float, readBack);
        FloatSlider slider;
        slider.setFloatRange(minimum, maximum);
        slider.setFloatValue(value);
        QCOMPARE(slider.value(), position);
        // A fixed tolerance is used because the read-back values in the table are rounded, and a
        // relative comparison would be too strict near 0.
        QVERIFY(std::fabs(slider.floatValue() - readBack) < 1e-3f);
    }

    void positionsReadAsFloats_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<float>("value");
        QTest::newRow("quarter") << 2500 << 0.5f;
        QTest::newRow("start") << 0 << 0.0f;
        QTest::newRow("end") << 10000 << 2.0f;
    }
    void positionsReadAsFloats()
    {
        QFETCH(int, position);
        QFETCH(float, value);
        FloatSlider slider(Qt::Vertical);
        slider.setFloatRange(0.0f, 2.0f);
        // The position is only converted: 2500 of 10000 over 0..2 gives 0.5. The float range never
        // alters the integer limits checked below.
        QCOMPARE(slider.positionToFloat(position), value);
        QCOMPARE(slider.minimum(), 0);
        QCOMPARE(slider.maximum(), 10000);
    }

    // The value survives a range change when it fits, else moves to the
    // nearer bound.
    void rangeChangesKeepTheValue()
    {
        FloatSlider slider;
        QCOMPARE(slider.floatMinimum(), 0.0f);
        QCOMPARE(slider.floatMaximum(), 1.0f);
        slider.setValue(3000);
        slider.setFloatRange(0.0f, 2.0f);
        // Position 3000 in 0..1 means 0.3. Over 0..2 the same value is 0.3 / 2 * 10000 = 1500, so
        // the position moves to keep the float.
        QCOMPARE(slider.value(), 1500);
        QVERIFY(std::fabs(slider.floatValue() - 0.3f) < 1e-6f);
        slider.setFloatRange(0.5f, 2.0f);
        // 0.3 no longer fits 0.5..2, so the value moves up to the new minimum, which is position
        // 0.
        QCOMPARE(slider.value(), 0);
        QCOMPARE(slider.floatValue(), 0.5f);
        slider.setFloatMaximum(0.75f);
        QCOMPARE(slider.floatValue(), 0.5f);
        slider.setFloatValue(0.75f);
        slider.setFloatMinimum(1.0f); // inverted: the value clamps without harm
        QVERIFY(slider.value() >= 0 && slider.value() <= 10000);
    }

    // MIDI and remote values arrive here unchecked.
    void nanIsIgnored()
    {
        FloatSlider slider;
        slider.setFloatRange(0.0f, 2.0f);
        slider.setFloatValue(1.5f);
        QSignalSpy spy(&slider, &FloatSlider::floatValueChanged);
        slider.setFloatValue(std::numeric_limits<float>::quiet_NaN());
        // 1.5 of 2 is position 7500, and it has to survive the NaN without a signal.
        QCOMPARE(slider.value(), 7500);
        QCOMPARE(spy.count(), 0);
    }

    void tickDivisions_data()
    {
        QTest::addColumn<int>("divisions");
        QTest::addColumn<int>("interval");
        // Here 0 means that setTickDivisions is not called. The default interval matches six
        // divisions: 10000 / 6 = 1666 in whole numbers.
        QTest::newRow("default") << 0 << 1666;
        QTest::newRow("15") << 15 << 666;
        QTest::newRow("2") << 2 << 5000;
        QTest::newRow("negative is ignored") << -3 << 1666;
    }
    void tickDivisions()
    {
        QFETCH(int, divisions);
        QFETCH(int, interval);
        FloatSlider slider;
        if (divisions != 0)
            slider.setTickDivisions(divisions);
        QCOMPARE(slider.tickInterval(), interval);
    }

    void signalsCarryFloats()
    {
        FloatSlider slider;
        slider.setFloatRange(-1.0f, 1.0f);
        QSignalSpy changed(&slider, &FloatSlider::floatValueChanged);
        QSignalSpy moved(&slider, &FloatSlider::floatSliderMoved);
        slider.setValue(7500);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toFloat(), 0.5f);
        // With tracking off, a drag moves the slider position but leaves the value alone until the
        // handle is let go.
        slider.setTracking(false);
        // Qt emits sliderMoved only while the slider counts as pressed, so this has to come before
        // the move.
        slider.setSliderDown(true);
        slider.setSliderPosition(2500);
        QCOMPARE(moved.count(), 1);
        // Over -1..1, position 2500 is -1 + 2 * 0.25 = -0.5.
        QCOMPARE(moved.at(0).at(0).toFloat(), -0.5f);
        QCOMPARE(slider.floatSliderPosition(), -0.5f);
        QCOMPARE(slider.floatValue(), 0.5f); // the value follows on release
        slider.setSliderDown(false);
        QCOMPARE(slider.floatValue(), -0.5f);
    }

    // The control always holds what the slider shows, its signals blocked or
    // not, and a value set on it moves the slider as setFloatValue would.
    void controlStaysInStepWithTheSlider()
    {
        FloatSlider slider;
        ControlValue *control = slider.control();
        slider.setFloatRange(-100.0f, 100.0f);
        QCOMPARE(control->minimum(), -100.0);
        QCOMPARE(control->maximum(), 100.0);
        slider.setFloatValue(33.33f);
        // 33.33 falls between two steps. The control must hold the step the slider took, not the
        // number that was asked for.
        QCOMPARE(control->value(), double(slider.floatValue()));
        {
            // While the slider's signals are blocked the control still has to follow, so the link
            // cannot rest on those signals. Position 2500 over -100..100 is -50.
            const QSignalBlocker quiet(&slider);
            slider.setValue(2500);
        }
        QCOMPARE(control->value(), -50.0);

        QSignalSpy changed(&slider, &FloatSlider::floatValueChanged);
        control->setValue(12.345);
        // The control is corrected to the slider's step afterwards, and that correction must not
        // cause a second signal.
        QCOMPARE(changed.count(), 1);
        // The slider's own step, not the value asked for.
        QCOMPARE(control->value(), double(slider.floatValue()));
        // One step is 200 / 10000 = 0.02, the most that cutting to a position can take away.
        QVERIFY(std::abs(control->value() - 12.345) <= 200.0 / 10000.0);
        control->setValue(500.0);
        QCOMPARE(slider.floatValue(), 100.0f);

        QVERIFY(control->isEnabled());
        slider.setEnabled(false);
        QVERIFY(!control->isEnabled());
        slider.setEnabled(true);
        QVERIFY(control->isEnabled());
    }

    // Given a value, the slider shows it as it stands (nobody told) and holds
    // it at its own step from then on; the value outlives the slider.
    void showsTheValueItIsGiven()
    {
        // Declared outside the inner block so that it is still there after the slider has been
        // destroyed.
        ControlValue given;
        given.setRange(-100.0, 100.0);
        given.setDefaultValue(10.0);
        given.setValue(40.0);
        {
            FloatSlider slider;
            QSignalSpy changed(&slider, &FloatSlider::floatValueChanged);
            slider.setControl(&given);
            QCOMPARE(slider.control(), &given);
            QCOMPARE(changed.count(), 0);
            // The range and the default come from the given value and replace the slider's own.
            QCOMPARE(slider.floatMinimum(), -100.0f);
            QCOMPARE(slider.defaultValue(), 10.0f);
            QCOMPARE(slider.floatValue(), 40.0f);
            QCOMPARE(given.value(), 40.0);

            // Once attached, a change made on the value is announced by the slider, unlike the
            // attaching itself.
            given.setValue(-30.4);
            QCOMPARE(changed.count(), 1);
            QCOMPARE(given.value(), double(slider.floatValue()));
            slider.setValue(7500);
            QCOMPARE(given.value(), 50.0);
            slider.setEnabled(false);
            QVERIFY(!given.isEnabled());
        }
        // The slider is gone and left the value disabled; setting it must still work and must not
        // reach for the slider.
        given.setValue(-20.0);
        QCOMPARE(given.value(), -20.0);
    }

    // On the handle a double-click restores the default; beside it, it acts
    // as a click.
    void doubleClick()
    {
        FloatSlider slider(Qt::Horizontal);
        slider.resize(300, 30);
        slider.setFloatRange(0.0f, 2.0f);
        // 5 lies outside 0..2. It is kept as given, and the double-click below turns it into the
        // maximum, position 10000.
        slider.setDefaultValue(5.0f); // clamped when applied, not when stored
        QCOMPARE(slider.defaultValue(), 5.0f);
        slider.setFloatValue(0.5f);
        // Sets how far a click beside the handle may page, 500 of 10000 positions.
        slider.setPageStep(500);
        slider.show();
        QVERIFY(QTest::qWaitForWindowExposed(&slider));

        QSignalSpy spy(&slider, &FloatSlider::floatValueChanged);
        QTest::mouseDClick(&slider, Qt::LeftButton, {}, slider.handleRect().center());
        QCOMPARE(slider.value(), 10000);
        // A double-click consists of several mouse events, so only the last reported value is
        // fixed, not the number of signals.
        QVERIFY(spy.count() >= 1);
        QCOMPARE(spy.last().at(0).toFloat(), 2.0f);

        slider.setDefaultValue(1.0f);
        slider.setFloatValue(0.0f);
        QTest::mouseDClick(&slider, Qt::LeftButton, {}, slider.handleRect().center());
        QCOMPARE(slider.value(), 5000);

        // Beside the handle: no default, the plain slider's click.
        slider.setFloatValue(1.0f);
        // At 1.0 the handle stands in the middle, well away from this point near the right end.
        const QPoint beside(slider.width() - 5, slider.height() / 2);
        QVERIFY(!slider.handleRect().contains(beside));
        QTest::mouseDClick(&slider, Qt::LeftButton, {}, beside);
        // How far a click moves the slider depends on the widget style, so only the direction is
        // checked. Restoring the default would have left exactly 5000 and failed here.
        QVERIFY(slider.value() > 5000);
    }

    void handleRectFollowsTheValue()
    {
        FloatSlider slider(Qt::Vertical);
        slider.resize(30, 300);
        slider.setValue(0);
        const QRect low = slider.handleRect();
        slider.setValue(10000);
        const QRect high = slider.handleRect();
        QVERIFY(low.isValid() && high.isValid());
        QVERIFY(high.top() < low.top()); // vertical sliders run upwards
        // The static form works on a slider passed by pointer and has to agree with the member.
        QCOMPARE(FloatSlider::handleRectOf(&slider), high);
    }

    // Right of a vertical handle and slightly up; above a horizontal one.
    void valueToolTipPlacement_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QPoint>("offset");
        // The offset starts at the handle's centre: half its width in whole numbers, 7 / 2 = 3,
        // plus 8 gives 11 to the right, and 12 up. For the horizontal case it is 20 to the left
        // and 4 + 32 = 36 up.
        QTest::newRow("vertical") << int(Qt::Vertical) << QPoint(7 / 2 + 8, -12);
        QTest::newRow("horizontal") << int(Qt::Horizontal) << QPoint(-20, -(9 / 2) - 32);
    }
    void valueToolTipPlacement()
    {
        QFETCH(int, orientation);
        QFETCH(QPoint, offset);
        FloatSlider slider { Qt::Orientation(orientation) };
        slider.move(40, 50);
        // The handle is made up and passed in, so the result does not depend on the widget style's
        // own handle size.
        const QRect handle(10, 20, 7, 9); // centre (13, 24)
        QCOMPARE(FloatSlider::valueToolTipPosition(&slider, handle),
            slider.mapToGlobal(QPoint(13, 24)) + offset);
    }

    void dbText_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("defaultValue");
        QTest::addColumn<QString>("text");
        QTest::newRow("unity") << 5000 << 5000 << "0.0 dB";
        // The text is 20 * log10(value / default): twice the default gives 6.02, shown as +6.0,
        // and half of it gives -6.0.
        QTest::newRow("deck maximum") << 10000 << 5000 << "+6.0 dB";
        QTest::newRow("deck quarter") << 2500 << 5000 << "-6.0 dB";
        QTest::newRow("pad double") << 200 << 100 << "+6.0 dB";
        QTest::newRow("pad half") << 50 << 100 << "-6.0 dB";
        // The logarithm has no finite result for a ratio of 0 and none at all below it. A value or
        // default of zero or less therefore reads as minus infinity.
        QTest::newRow("zero") << 0 << 5000 << QString::fromUtf8("-\u221E dB");
        QTest::newRow("negative") << -4 << 100 << QString::fromUtf8("-\u221E dB");
        QTest::newRow("default zero") << 100 << 0 << QString::fromUtf8("-\u221E dB");
        QTest::newRow("default negative") << 100 << -100 << QString::fromUtf8("-\u221E dB");
        // 5001 / 5000 is about 0.002 dB. It rounds to 0.0 but keeps its plus sign, which tells it
        // apart from exact unity.
        QTest::newRow("a hair above") << 5001 << 5000 << "+0.0 dB";
    }
    void dbText()
    {
        QFETCH(int, value);
        QFETCH(int, defaultValue);
        QFETCH(QString, text);
        // The text depends only on the value and the default, so no slider is needed.
        VolumeSliderTooltip tip(nullptr, defaultValue);
        QCOMPARE(tip.dbText(value), text);
    }

    void tooltipEvents()
    {
        QSlider slider(Qt::Horizontal);
        slider.setRange(0, 200);
        slider.setValue(50);
        slider.resize(300, 30);
        // The slider is the tooltip's parent and deletes it, so the test does not.
        auto *tip = new VolumeSliderTooltip(&slider, 100);
        QCOMPARE(tip->parent(), &slider);
        slider.show();
        QVERIFY(QTest::qWaitForWindowExposed(&slider));

        // Pressing on the handle itself leaves the value at 50, half of the default 100.
        QTest::mousePress(&slider, Qt::LeftButton, {}, FloatSlider::handleRectOf(&slider).center());
        QVERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), QStringLiteral("-6.0 dB"));
        QTest::mouseRelease(
            &slider, Qt::LeftButton, {}, FloatSlider::handleRectOf(&slider).center());
        QToolTip::hideText();

        // A key press shows the value after the slider applied it.
        slider.setFocus();
        QTest::keyClick(&slider, Qt::Key_End);
        // The tooltip may appear only after the key event has returned, so the check is retried
        // for a while.
        QTRY_COMPARE(QToolTip::text(), QStringLiteral("+6.0 dB"));
        QToolTip::hideText();

        // Left double-click: back to unity, consumed.
        QTest::mouseDClick(&slider, Qt::LeftButton, {}, QPoint(20, 15));
        QCOMPARE(slider.value(), 100);
        QCOMPARE(QToolTip::text(), QStringLiteral("0.0 dB"));
        // Right double-click: neither reset nor consumed.
        slider.setValue(30);
        QTest::mouseDClick(&slider, Qt::RightButton, {}, QPoint(20, 15));
        QCOMPARE(slider.value(), 30);
    }

    // The tooltip object dies with its slider; its value text then reads empty.
    void accessibleTextOutlivesNothing()
    {
        auto slider = std::make_unique<QSlider>();
        slider->setRange(0, 200);
        slider->setValue(200);
        auto *tip = new VolumeSliderTooltip(slider.get(), 100);
        // The callable is stored on its own and is called again after the tooltip is gone, so it
        // has to notice that instead of using a dead object.
        const std::function<QString()> text = tip->accessibleValueText();
        QCOMPARE(text(), QStringLiteral("+6.0 dB"));
        // Destroys the tooltip along with the slider; from here on the tip pointer must not be
        // used.
        slider.reset();
        QCOMPARE(text(), QString());
    }
};

// The moc output follows the class because Q_OBJECT is used in a .cpp file here.
ORVIX_TEST_MAIN(TestFloatSlider)
#include "tst_FloatSlider.moc"
