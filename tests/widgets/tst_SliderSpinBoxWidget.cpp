/*
 * Checks that a SliderSpinBoxWidget keeps its slider, its spin box and its ControlValue on one
 * value, whichever of them is changed. The tests set a value at one end (setter, spin box, slider,
 * control, mouse or keyboard), then read the other ends and count the signals, since a change must
 * be clamped to the range and reported once. The slider works in integer positions from 0 to 10000
 * spread over the range, which is where the position numbers in the tests come from. Further tests
 * cover the compact form, the greyed look and the accessible names and roles.
 */
#include "TestGuard.h"
#include "audio/ControlValue.h"
#include "foundation/Util.h"
#include "widgets/AccessibleFactory.h"
#include "widgets/FloatSlider.h"
#include "widgets/SliderSpinBoxWidget.h"

#include <QAccessible>
#include <QApplication>
#include <QBoxLayout>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QToolTip>
#include <QVBoxLayout>
#include <QtTest>

#include <limits>

namespace {

// As the forms set the designer properties: default first, then the range
// and the value.
void placeAsAForm(
    SliderSpinBoxWidget &w, double minimum, double maximum, double value, double defaultValue = 0.0)
{
    w.setProperty("m_defaultValue", defaultValue);
    w.setProperty("m_minimum", minimum);
    w.setProperty("m_maximum", maximum);
    // Comes last, when both ends of the range it has to fit into are in place.
    w.setProperty("m_value", value);
}

// Finds the tooltip window by class name, because QTipLabel is private to Qt and cannot be named
// as a type. Hidden labels are passed over, since Qt may keep one for a while after the tooltip
// has gone; null means that no tooltip is showing.
QWidget *toolTipLabel()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->inherits("QTipLabel") && w->isVisible())
            return w;
    return nullptr;
}

// Expects the first item of the widget's own layout to be the nested layout with the caption, the
// slider and the spin box, in this order.
QBoxLayout *innerLayout(SliderSpinBoxWidget &w)
{
    return qobject_cast<QBoxLayout *>(w.layout()->itemAt(0)->layout());
}

} // namespace

class TestSliderSpinBoxWidget : public QObject
{
    Q_OBJECT

private slots:
    void builtAsDescribed()
    {
        SliderSpinBoxWidget w;
        QCOMPARE(w.label()->text(), QStringLiteral("Label"));
        QCOMPARE(w.slider()->orientation(), Qt::Vertical);
        QCOMPARE(w.slider()->tickPosition(), QSlider::TicksBothSides);
        QCOMPARE(w.slider()->tickInterval(), 666);
        QCOMPARE(w.spinBox()->decimals(), 1);
        QCOMPARE(w.spinBox()->buttonSymbols(), QAbstractSpinBox::NoButtons);
        QVERIFY(!w.spinBox()->keyboardTracking());
        QCOMPARE(w.spinBox()->styleSheet(),
            QStringLiteral("QDoubleSpinBox {border: 1px solid gray;border-radius: 4px;"
                           "background-color: transparent;}"));
        auto *outer = qobject_cast<QBoxLayout *>(w.layout());
        QCOMPARE(outer->spacing(), 4);
        QCOMPARE(outer->contentsMargins(), QMargins(4, 10, 4, 10));
        QBoxLayout *inner = innerLayout(w);
        QCOMPARE(inner->itemAt(0)->widget(), w.label());
        QCOMPARE(inner->itemAt(1)->widget(), w.slider());
        QCOMPARE(inner->itemAt(2)->widget(), w.spinBox());
        for (int i = 0; i < 3; ++i)
            QCOMPARE(inner->itemAt(i)->alignment(), Qt::AlignHCenter);

        placeAsAForm(w, -60.0, 12.0, -6.0, 0.0);
        w.setProperty("m_sliderName", QStringLiteral("Mic 1"));
        w.setProperty("m_spinBoxSuffix", QStringLiteral(" dB"));
        QCOMPARE(w.label()->text(), QStringLiteral("Mic 1"));
        QCOMPARE(w.spinBox()->suffix(), QStringLiteral(" dB"));
        // A hundredth of the range: (12 - -60) / 100 = 0.72.
        QCOMPARE(w.spinBox()->singleStep(), 0.72);
        QCOMPARE(w.value(), -6.0);
        QCOMPARE(w.property("m_value").toDouble(), -6.0);
        QCOMPARE(w.slider()->floatMinimum(), -60.0f);
        QCOMPARE(w.slider()->floatMaximum(), 12.0f);
        // -6 lies 54 of 72 units above the minimum, three quarters of the way, hence 7500 of 10000
        // positions.
        QCOMPARE(w.slider()->value(), 7500);
        // Formats the number passed in, with the spin box's one decimal and its suffix; the
        // current value of -6 plays no part.
        QCOMPARE(w.valueText(-3.5), QStringLiteral("-3.5 dB"));
    }

    void setValueClampsAndReportsOnce_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("stored");
        QTest::addColumn<int>("position");
        // (2.5 + 12) / 18 * 10000 = 8055.6, and the position is cut off to 8055, not rounded up.
        // The value stays at 2.5 all the same: the coarser slider position must not be written
        // back into it.
        QTest::newRow("inside") << 2.5 << 2.5 << 8055;
        QTest::newRow("below") << -100.0 << -12.0 << 0;
        QTest::newRow("above") << 99.0 << 6.0 << 10000;
        QTest::newRow("edge") << 6.0 << 6.0 << 10000;
    }
    void setValueClampsAndReportsOnce()
    {
        QFETCH(double, value);
        QFETCH(double, stored);
        QFETCH(int, position);
        SliderSpinBoxWidget w;
        w.setRange(-12.0, 6.0);
        // Set before the spy is attached, and different from the stored value of each row, so the
        // one report counted below belongs to the call under test.
        w.setValue(0.0);
        QSignalSpy spy(&w, &SliderSpinBoxWidget::valueChanged);
        w.setValue(value);
        QCOMPARE(w.value(), stored);
        QCOMPARE(w.spinBox()->value(), stored);
        QCOMPARE(w.slider()->value(), position);
        // Slider and spin box both moved to the new value, yet their own change signals must not
        // come back as further reports.
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toDouble(), stored);
        w.setValue(value); // unchanged: nothing to report
        QCOMPARE(spy.count(), 1);
    }

    void nanLeavesTheValue()
    {
        SliderSpinBoxWidget w;
        w.setRange(-12.0, 6.0);
        w.setValue(-3.0);
        QSignalSpy spy(&w, &SliderSpinBoxWidget::valueChanged);
        // NaN compares false with both limits, so a plain clamp would not catch it; it has to be
        // dropped before it reaches the controls or a listener.
        w.setValue(std::numeric_limits<double>::quiet_NaN());
        QCOMPARE(w.value(), -3.0);
        QCOMPARE(spy.count(), 0);
    }

    void quietSetterReachesTheControls()
    {
        SliderSpinBoxWidget w;
        w.setRange(0.0, 10.0);
        QSignalSpy outer(&w, &SliderSpinBoxWidget::valueChanged);
        // Nobody outside hears of this change, but the inner controls must follow, so their update
        // cannot hang on the widget's own valueChanged. 4.5 of 10 gives position 4500.
        Util::setValueQuietly(&w, 4.5);
        QCOMPARE(w.value(), 4.5);
        QCOMPARE(w.spinBox()->value(), 4.5);
        QCOMPARE(w.slider()->value(), 4500);
        QCOMPARE(outer.count(), 0);
    }

    // The control holds what the widget shows however it was set, and a value
    // set on the control arrives as setValue: clamped, reported once.
    void controlStaysInStepWithTheWidget()
    {
        QWidget parent;
        SliderSpinBoxWidget w(&parent);
        placeAsAForm(w, -18.0, 18.0, 3.0, 0.0);
        ControlValue *control = w.control();
        QCOMPARE(control->minimum(), -18.0);
        QCOMPARE(control->maximum(), 18.0);
        QCOMPARE(control->value(), 3.0);
        Util::setValueQuietly(&w, -4.5);
        QCOMPARE(control->value(), -4.5);
        w.spinBox()->setValue(7.5);
        QCOMPARE(control->value(), 7.5);
        // Position 2500 is a quarter of the way through -18 to 18, that is about -9.
        w.slider()->setValue(2500);
        QCOMPARE(control->value(), w.value());

        QSignalSpy outer(&w, &SliderSpinBoxWidget::valueChanged);
        control->setValue(6.0);
        QCOMPARE(outer.count(), 1);
        QCOMPARE(w.value(), 6.0);
        QCOMPARE(w.spinBox()->value(), 6.0);
        control->setValue(99.0);
        // The clamped value travels back: the control was given 99 and must itself read 18
        // afterwards, or the two would disagree.
        QCOMPARE(w.value(), 18.0);
        QCOMPARE(control->value(), 18.0);
        control->setValue(std::numeric_limits<double>::quiet_NaN());
        QCOMPARE(w.value(), 18.0);
        // One report for 6 and one for 18; the NaN added none.
        QCOMPARE(outer.count(), 2);

        // The value of 18 no longer fits the new range, so the widget has to change it, and the
        // control must take over the new limits and the new value together.
        w.setRange(0.0, 10.0);
        QCOMPARE(control->maximum(), 10.0);
        QCOMPARE(control->value(), w.value());
        // Greyed out with its parent too: MIDI then leaves it alone.
        parent.setEnabled(false);
        QVERIFY(!control->isEnabled());
        parent.setEnabled(true);
        QVERIFY(control->isEnabled());
    }

    // Given a value, the widget shows it as it stands (range, default and
    // value, nobody told), drives it from then on, and leaves it when it goes.
    void showsTheValueItIsGiven()
    {
        // Declared outside the inner block so that it outlives the widget, which uses this object
        // without owning it.
        ControlValue given;
        given.setRange(-18.0, 18.0);
        given.setDefaultValue(1.5);
        given.setValue(-7.25);
        {
            QWidget parent;
            SliderSpinBoxWidget w(&parent);
            // Range and value differ from those of the given control, so the comparisons after
            // setControl() can pass only if the widget has taken over the given ones.
            placeAsAForm(w, 0.0, 100.0, 40.0, 0.0);
            // Fetched before the exchange and written to afterwards, so setControl() has to leave
            // the widget's first control alive.
            ControlValue *own = w.control();
            QSignalSpy outer(&w, &SliderSpinBoxWidget::valueChanged);
            QSignalSpy givenChanged(&given, &ControlValue::valueChanged);
            w.setControl(&given);
            QCOMPARE(w.control(), &given);
            QCOMPARE(outer.count(), 0);
            // The direction of the first hand-over matters: had the widget pushed its 40 into the
            // given control, that would have been clamped to 18 and the -7.25 lost.
            QCOMPARE(givenChanged.count(), 0);
            QCOMPARE(w.minimum(), -18.0);
            QCOMPARE(w.maximum(), 18.0);
            QCOMPARE(w.defaultValue(), 1.5);
            QCOMPARE(w.value(), -7.25);
            QCOMPARE(given.value(), -7.25);
            QCOMPARE(w.spinBox()->minimum(), -18.0);
            QCOMPARE(w.slider()->floatMaximum(), 18.0f);

            given.setValue(6.0);
            QCOMPARE(outer.count(), 1);
            QCOMPARE(w.spinBox()->value(), 6.0);
            w.spinBox()->setValue(-2.5);
            QCOMPARE(given.value(), -2.5);
            // The value it had before is no longer followed.
            own->setValue(50.0);
            QCOMPARE(w.value(), -2.5);
            parent.setEnabled(false);
            // The enabled state follows the control in use, as it does for the widget's own one.
            QVERIFY(!given.isEnabled());
            parent.setEnabled(true);
        }
        QCOMPARE(given.value(), -2.5);
        // With the widget destroyed, a change must not reach it through a connection left behind.
        given.setValue(3.0);
        QCOMPARE(given.value(), 3.0);
    }

    // A drag as the slider sees it: pressed, moved, released.
    void dragWithAndWithoutTracking_data()
    {
        QTest::addColumn<bool>("tracking");
        QTest::newRow("tracking") << true;
        QTest::newRow("no tracking") << false;
    }
    void dragWithAndWithoutTracking()
    {
        QFETCH(bool, tracking);
        QWidget window;
        window.move(300, 200);
        auto *w = new SliderSpinBoxWidget(&window);
        w->setSpinBoxSuffix(QStringLiteral(" dB"));
        placeAsAForm(*w, 0.0, 10.0, 2.0);
        w->setTracking(tracking);
        window.resize(120, 300);
        window.show();
        // Handle geometry and tooltip are read below, so the window has to be laid out and on
        // screen first.
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QSignalSpy changed(w, &SliderSpinBoxWidget::valueChanged);
        QSignalSpy moved(w, &SliderSpinBoxWidget::sliderMoved);
        FloatSlider *slider = w->slider();
        slider->setSliderDown(true);
        QVERIFY(QToolTip::isVisible());
        // Pressing alone brings up the tooltip, with the value as it stands before any move.
        QCOMPARE(QToolTip::text(), QStringLiteral("2.0 dB"));
        for (const int position : { 3000, 4000, 5000 }) {
            slider->setSliderPosition(position);
            // 10000 positions over 0 to 10 make 1000 per unit, so 3000 reads 3.0. Spin box and
            // tooltip follow the handle in both modes; tracking decides only about the widget's
            // value.
            QCOMPARE(w->spinBox()->value(), position / 1000.0);
            QCOMPARE(QToolTip::text(), QStringLiteral("%1.0 dB").arg(position / 1000));
        }
        QCOMPARE(moved.count(), 3);
        QCOMPARE(moved.last().at(0).toDouble(), 5.0);
        QCOMPARE(changed.count(), tracking ? 3 : 0);
        // Without tracking the value waits at its starting 2.0 until the handle is let go.
        QCOMPARE(w->value(), tracking ? 5.0 : 2.0);

        // The tooltip sits beside the handle as the value tooltips do.
        QWidget *tip = toolTipLabel();
        QVERIFY(tip);
        const QPoint expected = FloatSlider::valueToolTipPosition(slider, slider->handleRect());
        const QPoint offset = tip->pos() - expected;
        // The tolerance leaves room for the offset that Qt itself adds to the position a tooltip
        // is asked for.
        QVERIFY2(std::abs(offset.x()) <= 20 && std::abs(offset.y()) <= 20,
            qPrintable(QStringLiteral("%1,%2").arg(offset.x()).arg(offset.y())));

        slider->setSliderDown(false);
        // With tracking the last move has already reported 5.0, so the release adds nothing;
        // without it the release brings the single report.
        QCOMPARE(changed.count(), tracking ? 3 : 1);
        QCOMPARE(changed.last().at(0).toDouble(), 5.0);
        QCOMPARE(w->value(), 5.0);
        // Qt may hide a tooltip with a short delay, hence the retry.
        QTRY_VERIFY(!QToolTip::isVisible());
    }

    // Keyboard tracking is off: a typed value counts on Enter or when the
    // spin box loses the focus.
    void typedValueCountsOnEnterOrFocusLoss()
    {
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *w = new SliderSpinBoxWidget;
        auto *other = new QLineEdit;
        layout->addWidget(w);
        layout->addWidget(other);
        placeAsAForm(*w, 0.0, 10.0, 1.0);
        window.show();
        // Key focus, and with it the focus loss tested below, exists only in an active window.
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QSignalSpy changed(w, &SliderSpinBoxWidget::valueChanged);

        w->spinBox()->setFocus();
        w->spinBox()->selectAll();
        QTest::keyClicks(w->spinBox(), QStringLiteral("3.5"));
        // The text is in the editor but not yet a value, so neither signal nor value may have
        // moved.
        QCOMPARE(changed.count(), 0);
        QCOMPARE(w->value(), 1.0);
        QTest::keyClick(w->spinBox(), Qt::Key_Return);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(w->value(), 3.5);
        QCOMPARE(w->slider()->value(), 3500);

        w->spinBox()->selectAll();
        QTest::keyClicks(w->spinBox(), QStringLiteral("7.2"));
        QCOMPARE(changed.count(), 1);
        other->setFocus();
        QTRY_COMPARE(changed.count(), 2);
        QCOMPARE(w->value(), 7.2);
    }

    void doubleClickRestoresTheDefault_data()
    {
        QTest::addColumn<double>("defaultValue");
        QTest::addColumn<double>("expected");
        QTest::newRow("inside") << 0.5 << 0.5;
        // The default is kept as given, even outside the range of -1 to 1, and meets the limit
        // when it is restored: 50 becomes 1.
        QTest::newRow("clamped") << 50.0 << 1.0;
    }
    void doubleClickRestoresTheDefault()
    {
        QFETCH(double, defaultValue);
        QFETCH(double, expected);
        SliderSpinBoxWidget w;
        placeAsAForm(w, -1.0, 1.0, -0.8, defaultValue);
        w.resize(100, 300);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QSignalSpy changed(&w, &SliderSpinBoxWidget::valueChanged);
        QTest::mouseDClick(w.slider(), Qt::LeftButton, {}, w.slider()->handleRect().center());
        QCOMPARE(w.value(), expected);
        QCOMPARE(w.spinBox()->value(), expected);
        // The count is left open because a double-click arrives together with ordinary presses and
        // releases, which may report too; the last report has to carry the default.
        QVERIFY(changed.count() >= 1);
        QCOMPARE(changed.last().at(0).toDouble(), expected);
    }

    void compactForm()
    {
        SliderSpinBoxWidget w;
        w.show();
        auto *outer = qobject_cast<QBoxLayout *>(w.layout());
        w.setCompact(true);
        QVERIFY(w.isCompact());
        // isHidden() asks whether the control itself was hidden, whatever the state of its
        // parents.
        QVERIFY(w.spinBox()->isHidden());
        QVERIFY(w.label()->isHidden());
        QVERIFY(!w.slider()->isHidden());
        QCOMPARE(outer->contentsMargins(), QMargins());
        QCOMPARE(innerLayout(w)->spacing(), 0);
        w.setCompact(false);
        QVERIFY(!w.spinBox()->isHidden());
        QVERIFY(!w.label()->isHidden());
        // Leaving the compact form must bring back the margins and spacings the widget was built
        // with, so those have to survive the switch.
        QCOMPARE(outer->contentsMargins(), QMargins(4, 10, 4, 10));
        QCOMPARE(innerLayout(w)->spacing(), 6);
        QCOMPARE(outer->spacing(), 4);
    }

    void disabledLookIsGrey()
    {
        QWidget window;
        auto *w = new SliderSpinBoxWidget(&window);
        const QColor highlight
            = w->slider()->palette().color(QPalette::Active, QPalette::Highlight);
        // The parent is disabled, not the widget, so the grey look must also come with an
        // inherited state.
        window.setEnabled(false);
        for (const QPalette::ColorGroup group :
            { QPalette::Active, QPalette::Inactive, QPalette::Disabled })
            QCOMPARE(w->slider()->palette().color(group, QPalette::Highlight), QColor("#555555"));
        QCOMPARE(w->label()->styleSheet(), QStringLiteral("QLabel { color: #555555; }"));
        QCOMPARE(w->spinBox()->styleSheet(),
            QStringLiteral("QDoubleSpinBox {border: 1px solid gray;border-radius: 4px;"
                           "background-color: transparent;color: #555555;}"));
        window.setEnabled(true);
        QCOMPARE(w->slider()->palette().color(QPalette::Active, QPalette::Highlight), highlight);
        // A cleared attribute means the slider inherits its palette again. A copy of the old
        // colours set on it would pass the line above but cut it off from later palette changes.
        QVERIFY(!w->slider()->testAttribute(Qt::WA_SetPalette));
        QVERIFY(w->label()->styleSheet().isEmpty());
        QCOMPARE(w->spinBox()->styleSheet(),
            QStringLiteral("QDoubleSpinBox {border: 1px solid gray;border-radius: 4px;"
                           "background-color: transparent;}"));
    }

    void accessibleNamesOnShow_data()
    {
        QTest::addColumn<QString>("accessibleName");
        QTest::addColumn<QString>("expected");
        QTest::newRow("own accessible name") << "Microphone gain"
                                             << "Microphone gain";
        // An empty accessible name counts as none, so the caption stands in for it.
        QTest::newRow("caption as fallback") << ""
                                             << "Mic 1";
    }
    void accessibleNamesOnShow()
    {
        QFETCH(QString, accessibleName);
        QFETCH(QString, expected);
        SliderSpinBoxWidget w;
        w.setSliderName(QStringLiteral("Mic 1"));
        w.setAccessibleName(accessibleName);
        // The names are passed on at show time, when both caption and accessible name have been
        // set, in whichever order.
        QVERIFY(w.slider()->accessibleName().isEmpty());
        w.show();
        QCOMPARE(w.slider()->accessibleName(), expected);
        QCOMPARE(w.spinBox()->accessibleName(), expected);
    }

    // The program's factory leaves the inner controls to the toolkit's
    // interfaces: a slider and a spin box, each with the composite's name.
    void accessibleRolesOfTheInnerControls()
    {
        // Installed before the first query, because Qt keeps the interface it has once made for an
        // object.
        installAccessibleFactory();
        SliderSpinBoxWidget w;
        w.setSliderName(QStringLiteral("Input 1 gain"));
        placeAsAForm(w, -20.0, 20.0, 3.5);
        w.show();
        QAccessibleInterface *slider = QAccessible::queryAccessibleInterface(w.slider());
        QAccessibleInterface *spin = QAccessible::queryAccessibleInterface(w.spinBox());
        QVERIFY(slider && spin);
        QCOMPARE(slider->role(), QAccessible::Slider);
        QCOMPARE(spin->role(), QAccessible::SpinBox);
        QCOMPARE(slider->text(QAccessible::Name), QStringLiteral("Input 1 gain"));
        QCOMPARE(spin->text(QAccessible::Name), QStringLiteral("Input 1 gain"));
        QCOMPARE(spin->text(QAccessible::Value), QStringLiteral("3.5"));
    }
};

ORVIX_TEST_MAIN(TestSliderSpinBoxWidget)
#include "tst_SliderSpinBoxWidget.moc"
