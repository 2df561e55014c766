/*
 * Runs the player as an X11 client on a virtual screen that main brings up before the application
 * object exists, leaving the result in three globals the tests read to decide whether to run or
 * skip. Most tests go through openPlayer, which writes tracks straight into the library database,
 * then builds, optionally docks the mixer into, and shows a window owned by a Rig. Layout is
 * judged in-process from widget rectangles. Names and focus are judged from outside, by Python
 * scripts that walk the accessibility tree, with xdotool supplying mouse and key input.
 */
#include "AccessibilityBus.h"
#include "LibraryTestRig.h"
#include "SoundFixtures.h"
#include "TestGuard.h"
#include "WindowManager.h"
#include "XvfbServer.h"
#include "effectswindow/MixerWindow.h"
#include "player/PlayerWindow.h"
#include "settings/SettingsManager.h"
#include "widgets/AccessibleFactory.h"
#include "widgets/AudioLibraryWidget.h"
#include "widgets/ShowListWidget.h"
#include "widgets/SliderSpinBoxWidget.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QDir>
#include <QDockWidget>
#include <QHeaderView>
#include <QProcess>
#include <QScreen>
#include <QSlider>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// The player window on a desktop with a real window manager: its docks at the
// default size with the mixer docked, the names a screen reader reads for its
// docks, and keyboard focus leaving the library table.
namespace {

// Empty when no virtual desktop could be started; initTestCase then skips, and Qt Test runs none
// of the test functions.
QByteArray g_display;
// Filled in through its address by startDesktop. While it is null only the two tests that run
// Python scripts skip; the layout tests do not need it.
AccessibilityBus *g_bus = nullptr;
// Becomes true only if there is a display and the window manager started on it.
bool g_managed = false;

// xdotool with the arguments, to its end, while this thread's event loop runs.
bool xdotool(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    // An xdotool that cannot be started makes this return false, so the calling test fails rather
    // than skips.
    if (!process.waitForStarted(5000))
        return false;
    QElapsedTimer timer;
    timer.start();
    // The window receiving the input lives in this same thread. Blocking in waitForFinished would
    // stop it from handling the clicks and keys, so the loop polls in 20 ms slices and lets events
    // through between them.
    while (process.state() != QProcess::NotRunning && timer.elapsed() < 15000)
        QTest::qWait(20);
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// Role and name of every focused object of the application, tables not
// entered (a focused table is reported itself), one per line.
const char *kFocusScript = R"PY(
import sys, time, pyatspi

def walk(acc):
    yield acc
    if acc.getRoleName() == 'table':
        return
    for i in range(acc.childCount):
        child = acc.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)

app = None
for _ in range(150):
    for candidate in pyatspi.Registry.getDesktop(0):
        if candidate is not None and candidate.name == sys.argv[1]:
            app = candidate
    if app is not None:
        break
    time.sleep(0.1)
if app is None:
    sys.exit(1)
for a in walk(app):
    if a.getState().contains(pyatspi.STATE_FOCUSED):
        print('%s|%s' % (a.getRoleName(), a.name))
)PY";

// Role and name of every object of the application outside tables.
const char *kNamesScript = R"PY(
import sys, time, pyatspi

def walk(acc):
    yield acc
    if acc.getRoleName() == 'table':
        return
    for i in range(acc.childCount):
        child = acc.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)

app = None
for _ in range(150):
    for candidate in pyatspi.Registry.getDesktop(0):
        if candidate is not None and candidate.name == sys.argv[1]:
            app = candidate
    if app is not None:
        break
    time.sleep(0.1)
if app is None:
    sys.exit(1)
for a in walk(app):
    print('%s|%s' % (a.getRoleName(), a.name))
)PY";

} // namespace

class TestPlayerWindowLayoutX11 : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Absolute paths of the generated tones. Index i becomes the track with uid i + 1 in
    // openPlayer.
    QStringList m_files;

    // Owns everything one test function needs. The destructor body runs before the members are
    // destroyed, so the player goes first, then the mixer whose widget it docked, and the library
    // last of all.
    struct Rig
    {
        LibraryTestRig library;
        std::unique_ptr<MixerWindow> mixer;
        std::unique_ptr<PlayerWindow> w;
        ~Rig()
        {
            w.reset();
            mixer.reset();
        }
    };

    // A player over a library of the test's tones, shown at its default size.
    void openPlayer(Rig &rig, bool dockMixer)
    {
        QVERIFY(rig.library.lib->open());
        QString sql;
        for (int i = 0; i < m_files.size(); ++i)
            sql += QStringLiteral("INSERT INTO tracks (uid, file_name, source_path, extension, "
                                  "title, duration, source_hash, storage) VALUES (%1, '%2', '%3', "
                                  "'wav', 'Tone %1', 3.0, 'h%1', 'referenced');")
                       .arg(i + 1)
                       .arg(QFileInfo(m_files.at(i)).fileName(), m_files.at(i));
        // The loop has joined one INSERT per tone, each closed by a semicolon, into a single
        // script. For i = 0 it gives uid 1, file t0.wav, title "Tone 1" and hash "h1", since one
        // argument fills every %1. The rows are in place before the player is constructed.
        QVERIFY(rig.library.sql(sql));
        rig.w = std::make_unique<PlayerWindow>();
        // The mixer is docked before the settings are applied and the window is shown, so the
        // first layout already has to make room for it. The MixerWindow stays alive in the rig
        // after giving up its widget.
        if (dockMixer) {
            rig.mixer = std::make_unique<MixerWindow>();
            rig.mixer->setCompactMode(true);
            rig.w->dockMixer(rig.mixer->takeMixerWidget());
        }
        rig.w->applyPlayerSettings();
        rig.w->show();
        QVERIFY(QTest::qWaitForWindowExposed(rig.w.get()));
        // The default size and dock sizes follow on later turns of the event loop.
        QTest::qWait(600);
    }

    static QRect geometryOf(QDockWidget *dock)
    {
        // Docks may sit at different depths in the widget tree, so the origin is mapped to the
        // common top-level window, which makes the rectangles comparable with one another and with
        // the window's own rect.
        return QRect(dock->mapTo(dock->window(), QPoint(0, 0)), dock->size());
    }

private slots:
    void initTestCase()
    {
        if (g_display.isEmpty())
            QSKIP("Xvfb is not installed");
        if (!g_managed)
            QSKIP("openbox is not installed");
        QVERIFY(m_dir.isValid());
        // The settings file lives in the temporary directory and is removed together with it when
        // the test object is destroyed.
        SettingsManager::instance()->init(m_dir.filePath(QStringLiteral("ORVIX.ini")));
        for (int i = 0; i < 3; ++i) {
            m_files << m_dir.filePath(QStringLiteral("t%1.wav").arg(i));
            // Makes three-second stereo sine tones of 330, 440 and 550 Hz with no input file. The
            // length matches the 3.0 written as duration in openPlayer.
            QVERIFY(SoundFixtures::sox({ QStringLiteral("-n"), QStringLiteral("-r"),
                QStringLiteral("48000"), QStringLiteral("-c"), QStringLiteral("2"), m_files.last(),
                QStringLiteral("synth"), QStringLiteral("3"), QStringLiteral("sine"),
                QString::number(330 + 110 * i) }));
        }
    }

    void init()
    {
        // Qt Test calls this before every test function and every data row, so a placement stored
        // by one run cannot decide the layout of the next.
        SettingsManager::instance()->playerSettings = SettingsManager::PlayerSettings {};
    }

    // At the default size with the mixer docked, no dock lies over another, the
    // library gets its share of the height beside the Show List, and the docked
    // faders keep a usable height.
    void defaultLayoutWithTheMixerDockedLeavesEveryDockItsPlace_data()
    {
        // Both rows go through the same checks, so Reset Layout has to meet the same limits as a
        // first opening.
        QTest::addColumn<bool>("resetLayout");
        QTest::newRow("first opening") << false;
        QTest::newRow("after Reset Layout") << true;
    }
    void defaultLayoutWithTheMixerDockedLeavesEveryDockItsPlace()
    {
        QFETCH(bool, resetLayout);
        Rig rig;
        openPlayer(rig, true);
        PlayerWindow &w = *rig.w;
        if (resetLayout) {
            w.resetLayout();
            QTest::qWait(400);
        }
        QList<QDockWidget *> shown;
        for (QDockWidget *dock : w.docks())
            if (dock->isVisible())
                shown << dock;
        // One more than the seven names everyDockHasAName looks for with no mixer docked. The
        // fixed count also keeps the loops below from passing on an empty list.
        QCOMPARE(shown.size(), 8);
        for (int i = 0; i < shown.size(); ++i)
            for (int j = i + 1; j < shown.size(); ++j) {
                // QRect edges are inclusive, so neighbours that merely touch do not count: a dock
                // 100 px wide at x = 0 covers 0 to 99 and one at x = 100 starts just past it,
                // giving an empty intersection.
                const QRect overlap = geometryOf(shown.at(i)).intersected(geometryOf(shown.at(j)));
                QVERIFY2(overlap.isEmpty(),
                    qPrintable(QStringLiteral("%1 over %2: %3x%4 px")
                                   .arg(shown.at(i)->objectName(), shown.at(j)->objectName())
                                   .arg(overlap.width())
                                   .arg(overlap.height())));
            }
        for (QDockWidget *dock : shown)
            QVERIFY2(w.rect().contains(geometryOf(dock)), qPrintable(dock->objectName()));

        auto *library = w.findChild<QDockWidget *>(QStringLiteral("audioLibraryDock"));
        auto *show = w.findChild<QDockWidget *>(QStringLiteral("showListDock"));
        // The library's part of the two docks' combined height: 330 px against 270 px gives 0.55.
        // The cast avoids an integer division that would yield 0.
        const double share = double(library->height()) / (library->height() + show->height());
        QVERIFY2(share > 0.5 && share < 0.6,
            qPrintable(QStringLiteral("library %1 px, show list %2 px")
                           .arg(library->height())
                           .arg(show->height())));
        QTableWidget *table = w.libraryWidget()->libraryTable();
        QVERIFY2(table->viewport()->height() >= 2 * table->verticalHeader()->defaultSectionSize(),
            qPrintable(QString::number(table->viewport()->height())));
        const QList<QSlider *> faders
            = w.findChild<QDockWidget *>(QStringLiteral("mixerDock"))->findChildren<QSlider *>();
        int shownFaders = 0;
        for (QSlider *fader : faders) {
            // Hidden sliders have no meaningful height, and horizontal ones are not faders.
            if (!fader->isVisible() || fader->orientation() != Qt::Vertical)
                continue;
            ++shownFaders;
            QVERIFY2(fader->height() >= 60,
                qPrintable(QStringLiteral("%1: %2 px")
                               .arg(fader->parentWidget()->objectName())
                               .arg(fader->height())));
        }
        // Without a minimum count the height check would also pass if no fader were visible at
        // all.
        QVERIFY(shownFaders >= 4);
    }

    // A player that was never shown during a run saves no place of its own:
    // on the next start it opens at its default size in the middle of the
    // screen, with every control beside, never over, the others.
    void secondStartAfterARunWithoutThePlayerOpensAtTheDefaultLayout()
    {
        // No tracks are inserted, because the hint checked at the end belongs to an empty library.
        LibraryTestRig library;
        QVERIFY(library.lib->open());
        {
            // The inner scope destroys this player before the second one is built. Its stored
            // settings carry over, since init does not run in the middle of a test function.
            PlayerWindow unseen;
            unseen.applyPlayerSettings();
            QTest::qWait(200);
            unseen.storePlayerSettings();
        }
        PlayerWindow w;
        w.applyPlayerSettings();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTest::qWait(800);

        const QRect area = w.screen()->availableGeometry();
        const QSize hint = w.minimumSizeHint();
        QSize expected(
            std::min(area.width() * 90 / 100, 1400), std::min(area.height() * 90 / 100, 1050));
        // The order matters: the minimum size hint may push the window beyond the 90 percent
        // figure, but the available area has the last word. For an area of 1920x1080 the start
        // value is 1400x972, as the width hits its cap of 1400 and the height stays below 1050.
        expected = expected.expandedTo(hint).boundedTo(area.size());
        QCOMPARE(w.size(), expected);
        const QPoint centre = w.frameGeometry().center();
        // The whole frame is measured, title bar included, because the window manager adds it
        // around the client area. The limit applies to both offsets added together: 8 px across
        // and 8 px down passes, 8 and 9 does not.
        QVERIFY2((centre - area.center()).manhattanLength() <= 16,
            qPrintable(QStringLiteral("frame centre %1,%2 in %3x%4")
                           .arg(centre.x())
                           .arg(centre.y())
                           .arg(area.width())
                           .arg(area.height())));

        // The controls a user reads and clicks, not the parts of tables,
        // spin boxes and combo boxes.
        QList<QWidget *> controls;
        for (QWidget *widget : w.findChildren<QWidget *>()) {
            if (!widget->isVisible() || widget->size().isEmpty())
                continue;
            if (!qobject_cast<QAbstractButton *>(widget) && !qobject_cast<QLabel *>(widget)
                && !qobject_cast<QAbstractSlider *>(widget) && !qobject_cast<QComboBox *>(widget)
                && !qobject_cast<QLineEdit *>(widget) && !qobject_cast<QAbstractSpinBox *>(widget))
                continue;
            bool inner = false;
            // Climbs the ancestors up to the first match. A spin box's line edit or a table's
            // scroll bar is dropped this way, while the spin box itself stays in the list, because
            // the climb starts at the parent.
            for (QWidget *up = widget->parentWidget(); up && !inner; up = up->parentWidget())
                inner = qobject_cast<QAbstractItemView *>(up) || qobject_cast<QAbstractSpinBox *>(up)
                    || qobject_cast<QComboBox *>(up) || qobject_cast<QAbstractButton *>(up);
            if (qobject_cast<QDockWidget *>(widget->parentWidget()))
                inner = true; // a dock's own title buttons
            if (!inner)
                controls << widget;
        }
        // Guards the overlap check against a filter that has thrown nearly everything away.
        QVERIFY(controls.size() > 20);
        const auto box = [&w](QWidget *widget) {
            return QRect(widget->mapTo(&w, QPoint(0, 0)), widget->size());
        };
        for (int i = 0; i < controls.size(); ++i)
            for (int j = i + 1; j < controls.size(); ++j) {
                QWidget *a = controls.at(i);
                QWidget *b = controls.at(j);
                // A widget lies inside its ancestor by nature, so such pairs overlap without any
                // layout error.
                if (a->isAncestorOf(b) || b->isAncestorOf(a))
                    continue;
                const QRect overlap = box(a).intersected(box(b));
                QVERIFY2(overlap.isEmpty(),
                    qPrintable(QStringLiteral("%1 over %2: %3x%4 px")
                                   .arg(a->objectName(), b->objectName())
                                   .arg(overlap.width())
                                   .arg(overlap.height())));
            }

        // The empty library shows its whole hint; the Show List needs no sideways scroll.
        auto *hint2 = w.libraryWidget()->findChild<QLabel *>(QStringLiteral("emptyLibraryHint"));
        QVERIFY(hint2 && hint2->isVisible());
        // The text wraps, so the height it needs depends on the width it was given; a label lower
        // than that would cut off its last lines.
        QVERIFY2(hint2->height() >= hint2->heightForWidth(hint2->width()),
            qPrintable(QStringLiteral("%1 px for %2 px of text")
                           .arg(hint2->height())
                           .arg(hint2->heightForWidth(hint2->width()))));
        QTableWidget *table = w.libraryWidget()->libraryTable();
        // The hint's rectangle is moved into viewport coordinates, so a part scrolled or pushed
        // out of the table's visible area fails the check.
        QVERIFY(table->viewport()->rect().contains(
            QRect(hint2->mapTo(table->viewport(), QPoint(0, 0)), hint2->size())));
        QVERIFY2(table->viewport()->height() >= 3 * table->verticalHeader()->defaultSectionSize(),
            qPrintable(QString::number(table->viewport()->height())));
        QVERIFY(!w.showListWidget()->showTable()->horizontalScrollBar()->isVisible());
    }

    // A screen reader reads each dock's name, also where the dock shows no title.
    void everyDockHasAName()
    {
        if (!g_bus)
            QSKIP("the accessibility bus is not available");
        Rig rig;
        openPlayer(rig, false);
        const AccessibilityBus::Result r = g_bus->runPython(
            QString::fromUtf8(kNamesScript), { QCoreApplication::applicationName() }, 60000);
        // The script exits with 1 when it has not found the application by name after 150 tries
        // 0.1 seconds apart.
        QVERIFY2(r.finished && r.exitCode == 0, r.errors.constData());
        const QStringList lines = QString::fromUtf8(r.output).split(QLatin1Char('\n'));
        // Whole output lines are compared, role included, so "Deck A" is not satisfied by a longer
        // name that contains it, nor by a label with the same text.
        for (const char *name : { "Deck A", "Deck B", "Crossfader", "Audio Library", "Show List",
                 "Sound Board", "Main Control" })
            QVERIFY2(lines.contains(QStringLiteral("frame|") + QLatin1String(name)),
                qPrintable(QLatin1String(name) + QStringLiteral(" missing in\n") + r.output));
    }

    // Tab, Shift+Tab and Ctrl+Tab leave the library table; arrow keys still move
    // between its cells.
    void keyboardFocusLeavesTheLibraryTable_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::newRow("Tab") << "Tab";
        QTest::newRow("Shift+Tab") << "shift+Tab";
        QTest::newRow("Ctrl+Tab") << "ctrl+Tab";
        QTest::newRow("Ctrl+Shift+Tab") << "ctrl+shift+Tab";
    }
    void keyboardFocusLeavesTheLibraryTable()
    {
        QFETCH(QString, keys);
        if (!g_bus)
            QSKIP("the accessibility bus is not available");
        Rig rig;
        openPlayer(rig, false);
        PlayerWindow &w = *rig.w;
        QTableWidget *table = w.libraryWidget()->libraryTable();
        QCOMPARE(table->rowCount(), 3);
        // visualItemRect answers in viewport coordinates, so the viewport does the mapping to the
        // screen; mapping through the table would be off by the height of its header.
        const QRect cell = table->visualItemRect(table->item(0, 3));
        const QPoint at = table->viewport()->mapToGlobal(cell.center());
        QVERIFY(xdotool({ QStringLiteral("mousemove"), QString::number(at.x()),
            QString::number(at.y()), QStringLiteral("click"), QStringLiteral("1") }));
        // xdotool may exit before the window has handled the click, so this and the following
        // checks retry instead of looking once.
        QTRY_COMPARE(QApplication::focusWidget(), table);
        QVERIFY(xdotool({ QStringLiteral("key"), QStringLiteral("Down") }));
        // The click selected row 0, so one Down must lead to row 1. It also proves that keys reach
        // the table before the Tab variants are tried.
        QTRY_COMPARE(table->currentRow(), 1);

        QVERIFY(xdotool({ QStringLiteral("key"), keys }));
        QTRY_VERIFY(QApplication::focusWidget() != table);
        const AccessibilityBus::Result r = g_bus->runPython(
            QString::fromUtf8(kFocusScript), { QCoreApplication::applicationName() }, 60000);
        QVERIFY2(r.finished && r.exitCode == 0, r.errors.constData());
        const QString focused = QString::fromUtf8(r.output).trimmed();
        // Checked first, because empty output would slip through the test for "table" below.
        QVERIFY2(!focused.isEmpty(), "nothing is focused");
        QVERIFY2(!focused.startsWith(QLatin1String("table")), qPrintable(focused));
    }
};

// Written by hand rather than with QTEST_MAIN because the display must be running before
// QApplication connects to it. The servers are declared ahead of the application, so on return
// they are destroyed after it, in reverse order.
int main(int argc, char **argv)
{
    TestGuard::isolateHome();
    XvfbServer xvfb;
    AccessibilityBus bus;
    WindowManager manager;
    // The screen size leaves room for the 1400 px width cap in the default size test. The same
    // call hands out the bus pointer.
    g_display = bus.startDesktop(xvfb, 1920, 1080, &g_bus);
    if (!g_display.isEmpty())
        g_managed = manager.start(g_display);
    QApplication app(argc, argv);
    // Installed before any player window is created, so every widget the tests open can get its
    // accessible object from it.
    installAccessibleFactory();
    // Lets paths with the prefix "icons:" resolve to the dark image set in the source tree.
    QDir::setSearchPaths(
        QStringLiteral("icons"), { TestGuard::sourceDir() + QStringLiteral("/images/dark") });
    TestGuard::installConnectionGuard();
    TestPlayerWindowLayoutX11 tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_PlayerWindowLayoutX11.moc"
