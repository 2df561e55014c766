/*
 * Drives a SliderSpinBoxWidget with real X input on a private Xvfb server and reads its accessible
 * names through a private accessibility bus. main() starts both servers and sets the environment
 * before it creates the application; g_display and g_bus tell the tests what came up, and a test
 * without its tools skips itself. Input is injected by another process and arrives some time after
 * xdotool has returned, so the tests wait with QTRY macros for its effects.
 */
#include "AccessibilityBus.h"
#include "TestGuard.h"
#include "XvfbServer.h"
#include "widgets/FloatSlider.h"
#include "widgets/SliderSpinBoxWidget.h"

#include <QApplication>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QToolTip>
#include <QVBoxLayout>
#include <QtTest>

// A SliderSpinBoxWidget on a real X server: the handle dragged and the spin
// box typed into through xdotool, names and roles read through AT-SPI.
namespace {

// Stays empty when the X server did not start; init() then skips the tests.
QByteArray g_display;
// Points to the bus in main() while it runs and owns nothing; null means there is no accessibility
// bus.
AccessibilityBus *g_bus = nullptr;

// Runs one xdotool command line and waits up to 10 seconds for it. False stands for a failed
// start, a timeout or a non-zero exit. The wait does not run the application's event loop, so the
// widgets see the input only later.
bool xdotool(const QStringList &arguments)
{
    QProcess proc;
    proc.start(QStringLiteral("xdotool"), arguments);
    return proc.waitForFinished(10000) && proc.exitCode() == 0;
}

// Arguments that move the pointer to a screen position. xdotool takes several commands in one
// call, so a caller can append a button press, which then happens at that spot.
QStringList at(const QPoint &global)
{
    return { QStringLiteral("mousemove"), QString::number(global.x()),
        QString::number(global.y()) };
}

QWidget *toolTipLabel()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->inherits("QTipLabel") && w->isVisible())
            return w;
    return nullptr;
}

// A window with the control and a line edit to take the focus from it.
struct Window
{
    QWidget window;
    // Both children are created without a parent and pass to the window when they are added to its
    // layout; the window deletes them.
    SliderSpinBoxWidget *control = new SliderSpinBoxWidget;
    QLineEdit *other = new QLineEdit;

    Window()
    {
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(control);
        layout->addWidget(other);
        control->setSliderName(QStringLiteral("Input 1 gain"));
        control->setSpinBoxSuffix(QStringLiteral(" dB"));
        control->setProperty("m_defaultValue", 0.0);
        control->setProperty("m_minimum", 0.0);
        control->setProperty("m_maximum", 10.0);
        // Set after the range, and the starting point of the tests: they expect 2.0 until the
        // first input counts.
        control->setProperty("m_value", 2.0);
        window.resize(160, 360);
        window.move(200, 100);
        window.show();
    }
};

} // namespace

class TestSliderSpinBoxWidgetX11 : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function, and a skip here skips that function.
    void init()
    {
        if (g_display.isEmpty())
            QSKIP("Xvfb is not installed");
    }

    // The handle held: the tooltip shows the value beside it; released: gone.
    void realDragShowsTheValueWhileHeld()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
            QSKIP("xdotool is not installed");
        Window w;
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        // Active before the press: a click that activates the window would
        // close the tooltip at once.
        w.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        FloatSlider *slider = w.control->slider();
        QSignalSpy moved(w.control, &SliderSpinBoxWidget::sliderMoved);
        QSignalSpy changed(w.control, &SliderSpinBoxWidget::valueChanged);
        // Taken once, before the press. The moves below are measured from this spot, 30 and then
        // 80 pixels up, and up means a larger value on this vertical slider.
        const QPoint handle = slider->mapToGlobal(slider->handleRect().center());

        QVERIFY(
            xdotool(at(handle) + QStringList { QStringLiteral("mousedown"), QStringLiteral("1") }));
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), QStringLiteral("2.0 dB"));

        QVERIFY(xdotool(at(handle - QPoint(0, 30))));
        QVERIFY(xdotool(at(handle - QPoint(0, 80))));
        QTRY_VERIFY(moved.count() >= 1 && w.control->value() > 2.0);
        // Compares with the slider's own float value, put through the same formatting, because the
        // pixel distance does not land on a round number.
        QTRY_COMPARE(QToolTip::text(), w.control->valueText(slider->floatValue()));
        QVERIFY(changed.count() >= 1); // tracking is on
        QWidget *tip = toolTipLabel();
        QVERIFY(tip);
        // Right of the vertical handle, near its height.
        const QRect now = slider->handleRect();
        const QPoint centre = slider->mapToGlobal(now.center());
        QVERIFY(tip->geometry().left() > centre.x() + now.width() / 2);
        QVERIFY(std::abs(tip->geometry().top() - centre.y()) < 40);

        QVERIFY(xdotool({ QStringLiteral("mouseup"), QStringLiteral("1") }));
        QTRY_VERIFY(!QToolTip::isVisible());
        // The spin box shows one decimal while the widget keeps the finer value: 6.37 would appear
        // as 6.4.
        QCOMPARE(w.control->spinBox()->value(), std::round(w.control->value() * 10.0) / 10.0);
    }

    // Typed text counts on Enter or when the focus leaves the spin box.
    void typingIntoTheSpinBox()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
            QSKIP("xdotool is not installed");
        Window w;
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        w.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        QDoubleSpinBox *spin = w.control->spinBox();
        QSignalSpy changed(w.control, &SliderSpinBoxWidget::valueChanged);
        const QPoint box = spin->mapToGlobal(spin->rect().center());

        QVERIFY(xdotool(at(box) + QStringList { QStringLiteral("click"), QStringLiteral("1") }));
        // The keys go to whatever has the focus, so typing has to wait for the click to take
        // effect.
        QTRY_VERIFY(spin->hasFocus());
        // Ctrl+A selects the old text, so the typed digits replace it. The type command comes last
        // because it takes the remaining arguments as its text.
        QVERIFY(xdotool({ QStringLiteral("key"), QStringLiteral("ctrl+a"), QStringLiteral("type"),
            QStringLiteral("3.5") }));
        // Compares only the beginning, as the suffix follows the number in the text.
        QTRY_VERIFY(spin->text().startsWith(QStringLiteral("3.5")));
        QCOMPARE(changed.count(), 0);
        QCOMPARE(w.control->value(), 2.0);
        QVERIFY(xdotool({ QStringLiteral("key"), QStringLiteral("Return") }));
        QTRY_COMPARE(w.control->value(), 3.5);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(w.control->slider()->value(), 3500);

        QVERIFY(xdotool({ QStringLiteral("key"), QStringLiteral("ctrl+a"), QStringLiteral("type"),
            QStringLiteral("7.2") }));
        QTRY_VERIFY(spin->text().startsWith(QStringLiteral("7.2")));
        QCOMPARE(changed.count(), 1);
        // Tab hands the focus to the line edit below, and that loss of focus commits the 7.2.
        QVERIFY(xdotool({ QStringLiteral("key"), QStringLiteral("Tab") }));
        QTRY_VERIFY(!spin->hasFocus());
        QTRY_COMPARE(w.control->value(), 7.2);
    }

    // What a screen reader reads: the slider and the spin box, each named
    // after the caption.
    void screenReaderSeesNamesAndRoles()
    {
        if (!g_bus)
            QSKIP("D-Bus, at-spi2-core or python3-pyatspi is not installed");
        Window w;
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        // Looks for this application by name on the accessibility desktop and prints a line
        // "role|name" for each node of its tree. It waits for a spin button because the
        // application can be listed before its controls are. A hundred rounds with pauses of 0.1 s
        // make about 10 s, within the 30 s allowed below; then it gives up with exit code 1.
        const QString script = QStringLiteral(
            "import sys, time, pyatspi\n"
            "def walk(acc):\n"
            "    yield acc\n"
            "    for i in range(acc.childCount):\n"
            "        child = acc.getChildAtIndex(i)\n"
            "        if child is not None:\n"
            "            yield from walk(child)\n"
            "for _ in range(100):\n"
            "    desktop = pyatspi.Registry.getDesktop(0)\n"
            "    for app in desktop:\n"
            "        if app is not None and app.name == sys.argv[1]:\n"
            "            found = [a.getRoleName() + '|' + a.name for a in walk(app)]\n"
            "            if any(f.startswith('spin button|') for f in found):\n"
            "                print('\\n'.join(found))\n"
            "                sys.exit(0)\n"
            "    time.sleep(0.1)\n"
            "sys.exit(1)\n");
        const AccessibilityBus::Result r
            = g_bus->runPython(script, { QCoreApplication::applicationName() }, 30000);
        QVERIFY2(r.finished && r.exitCode == 0, r.errors.constData());
        const QStringList lines = QString::fromUtf8(r.output).split(QLatin1Char('\n'));
        QVERIFY2(lines.contains(QStringLiteral("slider|Input 1 gain")), r.output.constData());
        QVERIFY2(lines.contains(QStringLiteral("spin button|Input 1 gain")), r.output.constData());
        QVERIFY(lines.contains(QStringLiteral("label|Input 1 gain")));
    }
};

// Written out in place of the usual macro because the environment must be complete before
// QApplication is built, which picks its platform and display from it. The servers are declared
// before the application, so they are destroyed after it and it never loses its display while
// running.
int main(int argc, char **argv)
{
    TestGuard::isolateHome();
    XvfbServer xvfb;
    AccessibilityBus bus;
    if (xvfb.start(800, 600)) {
        g_display = xvfb.display();
        qputenv("DISPLAY", g_display);
        qputenv("QT_QPA_PLATFORM", "xcb");
        // Drops the inherited session bus, so that the application does not fall back on the
        // user's own one if the private bus fails to start.
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        if (bus.start(g_display)) {
            qputenv("DBUS_SESSION_BUS_ADDRESS", bus.sessionAddress());
            // Qt otherwise turns its AT-SPI side on only when the desktop reports an assistive
            // tool.
            qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
            g_bus = &bus;
        }
    }
    QApplication app(argc, argv);
    TestGuard::installConnectionGuard();
    TestSliderSpinBoxWidgetX11 tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_SliderSpinBoxWidgetX11.moc"
