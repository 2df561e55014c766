#include "TestGuard.h"
#include "widgets/AppProxyStyle.h"

#include <QApplication>
#include <QPushButton>
#include <QSlider>
#include <QStyleFactory>
#include <QtTest>

namespace {

int greenPixels(const QImage &image, int fromX, int toX)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = fromX; x < toX; ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == 0x00A04B)
                ++count;
    return count;
}

} // namespace

class TestAppProxyStyle : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QApplication::setStyle(new AppProxyStyle(QStyleFactory::create("Fusion")));
        QPalette p = QApplication::palette();
        p.setColor(QPalette::Highlight, QColor(0, 160, 75));
        QApplication::setPalette(p);
    }

    void sliderFilledUpToHandle_data()
    {
        QTest::addColumn<int>("value");
        QTest::newRow("quarter") << 25;
        QTest::newRow("three quarters") << 75;
    }
    void sliderFilledUpToHandle()
    {
        QFETCH(int, value);
        QSlider slider(Qt::Horizontal);
        slider.setRange(0, 100);
        slider.setValue(value);
        slider.resize(200, 24);
        const QImage image = slider.grab().toImage();
        const int w = image.width();
        const int split = w * value / 100;
        QVERIFY(greenPixels(image, 0, std::max(0, split - 20)) > 0);
        QCOMPARE(greenPixels(image, std::min(w, split + 20), w), 0);
    }

    void disabledSliderIsNotGreen()
    {
        QSlider slider(Qt::Horizontal);
        slider.setRange(0, 100);
        slider.setValue(80);
        slider.setEnabled(false);
        slider.resize(200, 24);
        const QImage image = slider.grab().toImage();
        QCOMPARE(greenPixels(image, 0, image.width()), 0);
    }

    void otherControlsDrawnAsTheBase()
    {
        std::unique_ptr<QStyle> fusion(QStyleFactory::create("Fusion"));
        QPushButton plain("Go live");
        plain.resize(120, 30);
        QPushButton proxied("Go live");
        proxied.resize(120, 30);
        plain.setStyle(fusion.get());
        QCOMPARE(proxied.grab().toImage(), plain.grab().toImage());
    }
};

ORVIX_TEST_MAIN(TestAppProxyStyle)
#include "tst_AppProxyStyle.moc"
