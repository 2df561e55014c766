#include "TestGuard.h"
#include "XvfbServer.h"

#include "widgets/WaveformWidget.h"

#include <QApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QtTest>

// The waveform view in a real window on a private X server: the picture the
// screen shows (not just what the widget renders offscreen) and a real click.
namespace {
bool g_haveDisplay = false;
}

class TestWaveformWidgetX11 : public QObject
{
    Q_OBJECT
private slots:
    void realWindowShowsTheSplitThePlayheadAndTheFrame();
};

void TestWaveformWidgetX11::realWindowShowsTheSplitThePlayheadAndTheFrame()
{
    if (!g_haveDisplay)
        QSKIP("Xvfb is not available");
    const QColor played(0xE0, 0x70, 0x20);
    const QColor unplayed(0x80, 0x80, 0x80);
    WaveformWidget w;
    w.setWindowFlag(Qt::FramelessWindowHint);
    w.resize(400, 100);
    w.move(20, 20);
    w.setWaveform(QList<float>(400, -0.5f), QList<float>(400, 0.5f), 40.0);
    w.setColors(played, unplayed);
    w.setPosition(10.0);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QTest::qWait(50);

    // The first frames may still be on their way to the server.
    QImage img;
    QVERIFY(QTest::qWaitFor(
        [&] {
            img = w.screen()->grabWindow(w.winId()).toImage();
            return img.size() == QSize(400, 100)
                && QColor(img.pixel(0, 50)) == QColor(0x2E, 0x2E, 0x2E);
        },
        5000));
    QCOMPARE(img.size(), QSize(400, 100));
    QCOMPARE(QColor(img.pixel(50, 40)), played);
    QCOMPARE(QColor(img.pixel(99, 40)), played);
    QCOMPARE(QColor(img.pixel(100, 40)), QColor(Qt::white));
    QCOMPARE(QColor(img.pixel(101, 40)), unplayed);
    QCOMPARE(QColor(img.pixel(50, 10)), QColor(0x11, 0x11, 0x11));
    QCOMPARE(QColor(img.pixel(399, 50)), QColor(0x2E, 0x2E, 0x2E));
    QCOMPARE(QColor(img.pixel(200, 99)), QColor(0x2E, 0x2E, 0x2E));

    // A click at x 300 asks for 30 s; the owner reports it back and the split moves.
    QSignalSpy seek(&w, &WaveformWidget::seekRequested);
    QTest::mouseClick(&w, Qt::LeftButton, {}, QPoint(300, 40));
    QCOMPARE(seek.size(), 1);
    QCOMPARE(seek[0][0].toDouble(), 30.0);
    w.setPosition(30.0);
    QTest::qWait(50);
    QVERIFY(QTest::qWaitFor(
        [&] {
            img = w.screen()->grabWindow(w.winId()).toImage();
            return QColor(img.pixel(300, 40)) == QColor(Qt::white);
        },
        5000));
    QCOMPARE(QColor(img.pixel(250, 40)), played);
    QCOMPARE(QColor(img.pixel(350, 40)), unplayed);
}

int main(int argc, char **argv)
{
    TestGuard::isolateHome();
    XvfbServer xvfb;
    if (xvfb.start(640, 480)) {
        qputenv("DISPLAY", xvfb.display());
        qputenv("QT_QPA_PLATFORM", "xcb");
        g_haveDisplay = true;
    }
    QApplication app(argc, argv);
    TestGuard::installConnectionGuard();
    TestWaveformWidgetX11 tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_WaveformWidgetX11.moc"
