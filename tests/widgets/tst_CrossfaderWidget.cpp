/*
 * Builds a fresh crossfader strip in each test and checks it through its accessors, its named
 * child widgets and, for the groove, its rendered pixels. The slider works in floats from 0 to 1,
 * with 0 at deck A, and the spin box holds the duration in seconds. Tests that click or grab the
 * slider first show the strip at a fixed size and wait until it is exposed, because handle
 * geometry and painting depend on the final layout.
 */
#include "TestGuard.h"
#include "widgets/CrossfaderWidget.h"
#include "widgets/FloatSlider.h"

#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

// The crossfader strip: its form, the slider's start and reset values, the
// duration's range and the orange-to-blue groove.
class TestCrossfaderWidget : public QObject
{
    Q_OBJECT

private slots:
    void formAsBuilt()
    {
        CrossfaderWidget w;
        QCOMPARE(w.objectName(), QStringLiteral("CrossfaderWidget"));
        // A QWidget subclass needs this attribute for a style sheet background to be painted.
        QVERIFY(w.testAttribute(Qt::WA_StyledBackground));
        FloatSlider *slider = w.crossfaderSlider();
        QCOMPARE(slider->objectName(), QStringLiteral("crossfaderSlider"));
        QCOMPARE(slider->accessibleName(), QStringLiteral("Crossfader"));
        QCOMPARE(slider->orientation(), Qt::Horizontal);
        QCOMPARE(slider->tickPosition(), QSlider::TicksBelow);
        // A FloatSlider runs over positions 0 to 10000, so this interval puts ticks at both ends
        // and in the middle.
        QCOMPARE(slider->tickInterval(), 5000);
        QVERIFY(slider->minimumHeight() >= 30);
        // Labels are looked up by object name. findChild returns null for an unknown name, so
        // renaming a label has to be matched here.
        QCOMPARE(w.findChild<QLabel *>("crossfaderLabelA")->text(), QStringLiteral("DECK A"));
        QCOMPARE(w.findChild<QLabel *>("crossfaderLabelB")->text(), QStringLiteral("DECK B"));
        // Point sizes became pixel sizes.
        QCOMPARE(w.findChild<QLabel *>("crossfaderLabelA")->font().pixelSize(), 11);
        QCOMPARE(w.findChild<QLabel *>("autoCrossfadeLabel")->font().pixelSize(), 10);

        QComboBox *mode = w.autoCrossfadeComboBox();
        QCOMPARE(mode->count(), 4);
        QCOMPARE(mode->currentIndex(), 0);
        QCOMPARE(mode->currentText(), QStringLiteral("Off"));
        QCOMPARE(mode->itemText(3), QStringLiteral("Show + Manual"));
        QCOMPARE(mode->accessibleName(), QStringLiteral("Auto crossfade"));
        QVERIFY(mode->toolTip().startsWith(
            QStringLiteral("Off: never crossfade automatically.\nShow:")));
        QVERIFY(mode->minimumWidth() > 0);
    }

    void sliderStartsOnDeckAAndResetsToTheMiddle()
    {
        CrossfaderWidget w;
        w.resize(848, 78);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        FloatSlider *slider = w.crossfaderSlider();
        QCOMPARE(slider->floatValue(), 0.0f);
        QCOMPARE(slider->floatMinimum(), 0.0f);
        QCOMPARE(slider->floatMaximum(), 1.0f);
        QSignalSpy changed(slider, &FloatSlider::floatValueChanged);
        // The click has to land on the handle, since a FloatSlider restores its default only
        // there. The handle still stands at the left end, so a reset to 0.5 is a visible move.
        QTest::mouseDClick(slider, Qt::LeftButton, Qt::NoModifier, slider->handleRect().center());
        QCOMPARE(slider->floatValue(), 0.5f);
        QVERIFY(!changed.isEmpty());
    }

    void durationSteps_data()
    {
        QTest::addColumn<double>("typed");
        QTest::addColumn<double>("kept");
        // The range is 1 to 30 seconds, and values outside it move to the nearer bound.
        QTest::newRow("below the range") << 0.2 << 1.0;
        QTest::newRow("above the range") << 45.0 << 30.0;
        // The spin box rounds what it stores, not just what it displays: 12.34 is kept as 12.3.
        QTest::newRow("one decimal") << 12.34 << 12.3;
    }
    void durationSteps()
    {
        QFETCH(double, typed);
        QFETCH(double, kept);
        CrossfaderWidget w;
        QDoubleSpinBox *duration = w.crossfadeDurationSpinBox();
        QCOMPARE(duration->value(), 10.0);
        QCOMPARE(duration->text(), QStringLiteral("10.0 s"));
        QCOMPARE(duration->singleStep(), 0.5);
        QCOMPARE(duration->accessibleName(), QStringLiteral("Auto crossfade duration"));
        // One step up adds 0.5 to the initial 10.0.
        duration->stepBy(1);
        QCOMPARE(duration->value(), 10.5);
        duration->setValue(typed);
        QCOMPARE(duration->value(), kept);
    }

    void grooveRunsFromOrangeToBlue()
    {
        CrossfaderWidget w;
        w.resize(848, 78);
        // Puts the handle in the middle, so that it covers neither of the points sampled near the
        // ends.
        w.crossfaderSlider()->setFloatValue(0.5f);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        FloatSlider *slider = w.crossfaderSlider();
        QVERIFY(slider->styleSheet().contains(QStringLiteral("stop:0 #ff8c00, stop:1 #1e90ff")));
        const QImage image = slider->grab().toImage();
        const int y = slider->handleRect().center().y();
        const QColor left = image.pixelColor(4, y);
        const QColor right = image.pixelColor(image.width() - 5, y);
        // The limits leave room for blending a few pixels into the gradient: #ff8c00 has red 255
        // and blue 0, #1e90ff has red 30 and blue 255.
        QVERIFY2(left.red() > 230 && left.blue() < 40, qPrintable(left.name()));
        QVERIFY2(right.blue() > 230 && right.red() < 50, qPrintable(right.name()));
    }
};

ORVIX_TEST_MAIN(TestCrossfaderWidget)
#include "tst_CrossfaderWidget.moc"
