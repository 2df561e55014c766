#include "TestGuard.h"
#include "widgets/SliderSpinBoxWidget.h"

#include <QDoubleSpinBox>
#include <QSignalSpy>
#include <QSlider>
#include <QtTest>

class TestSliderSpinBoxWidget : public QObject
{
    Q_OBJECT

private slots:
    void setValueClampsAndShows_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("stored");
        QTest::addColumn<int>("slider");
        QTest::newRow("inside") << 2.5 << 2.5 << 25;
        QTest::newRow("below") << -100.0 << -12.0 << -120;
        QTest::newRow("above") << 99.0 << 6.0 << 60;
        QTest::newRow("edge") << 6.0 << 6.0 << 60;
    }
    void setValueClampsAndShows()
    {
        QFETCH(double, value);
        QFETCH(double, stored);
        QFETCH(int, slider);
        SliderSpinBoxWidget w;
        w.setRange(-12, 6);
        QSignalSpy spy(&w, &SliderSpinBoxWidget::valueChanged);
        w.setValue(value);
        QCOMPARE(w.value(), stored);
        QCOMPARE(w.spinBox()->value(), stored);
        QCOMPARE(w.slider()->value(), slider);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toDouble(), stored);
        w.setValue(value); // unchanged: no second signal
        QCOMPARE(spy.count(), 1);
    }

    void innerControlsDriveTheValue()
    {
        SliderSpinBoxWidget w;
        w.setRange(0, 10);
        w.setDecimals(2);
        QSignalSpy spy(&w, &SliderSpinBoxWidget::valueChanged);
        w.spinBox()->setValue(1.25);
        QCOMPARE(w.value(), 1.25);
        QCOMPARE(w.slider()->value(), 125);
        w.slider()->setValue(900);
        QCOMPARE(w.value(), 9.0);
        QCOMPARE(w.spinBox()->value(), 9.0);
        QCOMPARE(spy.count(), 2);
    }

    void narrowedRangeClampsTheValue()
    {
        SliderSpinBoxWidget w;
        w.setRange(0, 100);
        w.setValue(80);
        w.setRange(0, 50);
        QCOMPARE(w.value(), 50.0);
        QCOMPARE(w.spinBox()->value(), 50.0);
        QCOMPARE(w.slider()->maximum(), 500);
    }
};

ORVIX_TEST_MAIN(TestSliderSpinBoxWidget)
#include "tst_SliderSpinBoxWidget.moc"
