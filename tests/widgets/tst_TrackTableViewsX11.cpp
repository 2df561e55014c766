/*
 * Drives the real widgets through an X server and compares what reaches the outside: signals
 * raised by synthetic keys, pixels grabbed from the screen, and the accessibility tree read by a
 * separate Python process. main() prepares the display and the accessibility bus before the
 * application object exists and leaves the results in two globals, which the tests read to decide
 * whether to skip. Each test builds its own Window with the same three rows in both tables, waits
 * until it is exposed or active, and then acts on it. Expected rows and colours depend on that
 * fixture data and on the dark scheme set at the start.
 */
#include "AccessibilityBus.h"
#include "TestGuard.h"
#include "TrackTableFixture.h"
#include "XvfbServer.h"
#include "foundation/ColorScheme.h"
#include "widgets/AudioLibraryWidget.h"
#include "widgets/CrossfaderWidget.h"
#include "widgets/FloatSlider.h"
#include "widgets/ShowListItemDelegate.h"
#include "widgets/ShowListWidget.h"

#include <QApplication>
#include <QFrame>
#include <QHeaderView>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <QWindow>

#include <QtTest>
#include <functional>

// The library panel, the show list and the crossfader in one real window on a
// private X server: keys typed by xdotool into the focused table, the colours
// of a screenshot of the screen, and the names a screen reader reads.
using namespace TrackTableFixture;

namespace {

// Filled by main() before any test runs. Empty means there is no display, and init() then skips
// each test.
QByteArray g_display;
// Stays null unless startDesktop() sets it through the pointer it is given; only the screen reader
// test needs it.
AccessibilityBus *g_bus = nullptr;

// False when the tool can't start, runs longer than 10 seconds or exits with an error. The wait
// doesn't deliver the widgets' events, so a true result means the key was sent, not that it was
// handled; callers wait for the effect with QTRY_COMPARE.
bool xdotool(const QStringList &arguments)
{
    QProcess proc;
    proc.start(QStringLiteral("xdotool"), arguments);
    return proc.waitForFinished(10000) && proc.exitCode() == 0;
}

// The three panels are created without a parent. Adding them to the layout makes them children of
// the window, which deletes them, so they must not be deleted separately.
struct Window
{
    QWidget window;
    AudioLibraryWidget *library = new AudioLibraryWidget;
    ShowListWidget *show = new ShowListWidget;
    CrossfaderWidget *crossfader = new CrossfaderWidget;

    Window()
    {
        window.setWindowFlag(Qt::FramelessWindowHint);
        auto *layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(library);
        layout->addWidget(show);
        layout->addWidget(crossfader);
        // Both tables get the same rows: 0 and 1 are ordinary, 2 is flagged as missing. The tests
        // address rows by these numbers, so a new row belongs at the end.
        for (QTableWidget *table : { library->libraryTable(), show->showTable() }) {
            addRow(table, QStringLiteral("Morning"), QStringLiteral("Ann"), QStringLiteral("3:00"));
            addRow(table, QStringLiteral("Noon"), QStringLiteral("Bo"), QStringLiteral("4:10"));
            addRow(table, QStringLiteral("Gone"), QString(), QString(), true);
        }
        // Row 1 of the library is on both decks, which gives the double badge and the name "Loaded
        // on Deck A and Deck B". The show list splits the decks over rows 0 and 1 to give the
        // single ones.
        library->setDeckRows(1, 1);
        show->setDeckRows(0, 1);
        library->setMissingTrackCount(1, { QStringLiteral("/music/gone.mp3") });
        // Must stay within the 1100 by 900 passed to startDesktop() in main(), because a grab
        // takes its pixels from the screen and parts beyond its edge would be lost.
        window.resize(1000, 860);
        window.move(0, 0);
        window.show();
    }

    bool activate()
    {
        if (!QTest::qWaitForWindowExposed(&window))
            return false;
        // Activation is requested after exposure because the window must be mapped first. Typed
        // keys need the active window, and the screenshot test compares with the palette's Active
        // colours.
        window.activateWindow();
        return QTest::qWaitForWindowActive(&window);
    }

    // Gives a cell's rectangle in the window's coordinates, the same ones the screenshot uses.
    // Mapping is a pure shift, so moving the top left corner and keeping the size is enough.
    QRect onWindow(QTableWidget *table, int row, int column) const
    {
        const QRect r = table->visualRect(table->model()->index(row, column));
        return QRect(table->viewport()->mapTo(&window, r.topLeft()), r.size());
    }

    // What the X server shows of the window, once the given check holds on it
    // (the last frames may still be on their way).
    QImage screenshot(const std::function<bool(const QImage &)> &ready)
    {
        QImage image;
        const bool shown = QTest::qWaitFor(
            [&] {
                image = window.screen()
                            ->grabWindow(window.winId())
                            .toImage()
                            .convertToFormat(QImage::Format_RGB32);
                return ready(image);
            },
            5000);
        // After 5 seconds without a match the last frame is dropped and a null image returned, so
        // callers must check isNull() before reading pixels.
        return shown ? image : QImage();
    }
};

} // namespace

class TestTrackTableViewsX11 : public QObject
{
    Q_OBJECT

private slots:
    // The literal colours expected below belong to the dark scheme.
    void initTestCase() { ColorScheme::set(ColorScheme::Dark); }
    // Runs before each test and each data row; a skip here keeps the test body from running.
    void init()
    {
        if (g_display.isEmpty())
            QSKIP("Xvfb is not installed");
    }

    void keysTypedIntoTheFocusedTable_data()
    {
        QTest::addColumn<bool>("showList");
        QTest::newRow("library") << false;
        QTest::newRow("show list") << true;
    }
    void keysTypedIntoTheFocusedTable()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
            QSKIP("xdotool is not installed");
        QFETCH(bool, showList);
        Window w;
        QVERIFY(w.activate());
        QWidget *panel = showList ? static_cast<QWidget *>(w.show) : w.library;
        QTableWidget *table = showList ? w.show->showTable() : w.library->libraryTable();
        QPushButton *remove
            = showList ? w.show->removeSelectedButton() : w.library->removeSelectedButton();
        // The string form of SIGNAL is looked up at run time, so one line serves both panel
        // classes through a plain QWidget pointer.
        QSignalSpy activated(panel, SIGNAL(rowActivated(int)));
        QSignalSpy menu(panel, SIGNAL(rowContextMenuRequested(int, QPoint)));
        QSignalSpy removed(remove, &QPushButton::clicked);
        table->setFocus();
        // Row 1 is the row that the activation and menu signals must report below.
        table->setCurrentCell(1, 3);
        // The X server hands keys to the window and Qt passes them to the focus widget, so typing
        // before the table has focus would lose them.
        QTRY_VERIFY(table->hasFocus());

        const auto key = [](const char *name) {
            return xdotool({ QStringLiteral("key"), QString::fromLatin1(name) });
        };
        QVERIFY(key("Return"));
        QTRY_COMPARE(activated.count(), 1);
        QCOMPARE(activated.last().first().toInt(), 1);
        QVERIFY(key("alt+Return"));
        QTRY_COMPARE(activated.count(), 2);
        QVERIFY(key("KP_Enter"));
        QTRY_COMPARE(activated.count(), 3);
        // A key that should do nothing leaves nothing to wait for. Keys arrive in order, so once
        // the Delete sent after these two has taken effect, they have been handled as well.
        QVERIFY(key("ctrl+Return"));
        QVERIFY(key("shift+Return"));
        QVERIFY(key("Delete"));
        QTRY_COMPARE(removed.count(), 1);
        // Ctrl and Shift with Return came before Delete: they did nothing.
        QCOMPARE(activated.count(), 3);
        QVERIFY(key("BackSpace"));
        QTRY_COMPARE(removed.count(), 2);
        QVERIFY(key("Menu"));
        QTRY_COMPARE(menu.count(), 1);
        QCOMPARE(menu.last().first().toInt(), 1);
        QVERIFY(key("Escape"));
    }

    void screenshotShowsTheColours()
    {
        Window w;
        QVERIFY(w.activate());
        QTableWidget *library = w.library->libraryTable();
        QTableWidget *show = w.show->showTable();
        // Selects the missing row here and an ordinary row in the library, so that both kinds of
        // selected background can be compared.
        show->selectionModel()->select(
            show->model()->index(2, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        library->selectionModel()->select(
            library->model()->index(0, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        w.show->showListDelegate()->dropIndicatorRow = 1;
        w.show->showListDelegate()->dropIndicatorBelow = false;
        // The indicator fields are set directly on the delegate, so the view is told to repaint
        // here.
        show->viewport()->update();
        w.crossfader->crossfaderSlider()->setFloatValue(0.5f);
        const QColor dropLine(0x50, 0xA0, 0xFF);
        const QRect dropRow = w.onWindow(show, 1, 3);
        // Accepts a frame once both tables show their new state: the drop line has over 100 pixels
        // in the three rows around the top edge of show row 1, and library row 0 has lost the
        // plain base colour.
        const QImage image = w.screenshot([&](const QImage &shot) {
            return count(shot, QRect(0, dropRow.top() - 1, shot.width(), 3), dropLine) > 100
                && !near(shot.pixelColor(w.onWindow(library, 0, 5).center()),
                    library->palette().color(QPalette::Active, QPalette::Base));
        });
        QVERIFY(!image.isNull());
        // Saved before the colour checks, so the picture is there to look at when one of them
        // fails.
        image.save(QDir::temp().filePath(QStringLiteral("orvix-track-views.png")));

        const QColor deckA(0xE0, 0x70, 0x20);
        const QColor deckB(0x20, 0x90, 0xC0);
        // Both badges side by side on the library row held by both decks.
        const QRect both = w.onWindow(library, 1, 1);
        QVERIFY(count(image, both, deckA) > 20);
        QVERIFY(count(image, both, deckB) > 20);
        QVERIFY(meanX(image, both, deckA) < meanX(image, both, deckB));
        QVERIFY(count(image, w.onWindow(show, 0, 1), deckA) > 20);
        QCOMPARE(count(image, w.onWindow(show, 0, 1), deckB), 0);

        const QColor base = library->palette().color(QPalette::Active, QPalette::Base);
        // Samples 8 pixels below the row's top edge, clear of the drop line at the top and the
        // separator at the bottom.
        const auto at = [&](QTableWidget *table, int row) {
            const QRect r = w.onWindow(table, row, 5);
            return image.pixelColor(r.center().x(), r.top() + 8);
        };
        // The selected row is green at alpha 64 of 255, about a quarter, laid over the base
        // colour.
        QVERIFY2(near(at(library, 0), over(base, QColor(0x00, 0xA0, 0x4B), 64)),
            qPrintable(at(library, 0).name()));
        // Missing rows have fixed reds of their own: this one is unselected, and the selected one
        // in the show list is slightly brighter instead of green.
        QVERIFY2(near(at(library, 2), QColor(0x50, 0x1E, 0x1E)), qPrintable(at(library, 2).name()));
        QVERIFY2(near(at(show, 2), QColor(0x5A, 0x23, 0x23)), qPrintable(at(show, 2).name()));
        QVERIFY(near(at(show, 0), base));

        // The separator: white at alpha 15 on the dark scheme.
        const QRect plain = w.onWindow(library, 1, 5);
        // Row 1 is neither selected nor missing, so its last pixel row is the separator over the
        // plain base. Alpha 15 lifts a channel of 30 to about 43, since 30 + 225 * 15 / 255 =
        // 43.2.
        QVERIFY(
            near(image.pixelColor(plain.center().x(), plain.bottom()), over(base, Qt::white, 15)));
        // The drop line on the top edge of show row 1, across the row.
        QVERIFY(count(image, QRect(0, dropRow.top() - 1, image.width(), 3), dropLine)
            > show->horizontalHeader()->length() - 4);

        // The crossfader's groove runs from orange to blue.
        FloatSlider *slider = w.crossfader->crossfaderSlider();
        const QPoint grooveLeft = slider->mapTo(&w.window, QPoint(4, slider->height() / 2));
        // Mirrors the left sample: the last column is width - 1, and 4 pixels in from it is width
        // - 5.
        const QPoint grooveRight
            = slider->mapTo(&w.window, QPoint(slider->width() - 5, slider->height() / 2));
        const QColor left = image.pixelColor(grooveLeft);
        const QColor right = image.pixelColor(grooveRight);
        QVERIFY2(left.red() > 230 && left.blue() < 40, qPrintable(left.name()));
        QVERIFY2(right.blue() > 230 && right.red() < 50, qPrintable(right.name()));
    }

    void screenReaderReadsTheNames()
    {
        if (!g_bus)
            QSKIP("D-Bus, at-spi2-core or python3-pyatspi is not installed");
        Window w;
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        // Prints one "role|name" line per node, going at most 200 children wide at each node. The
        // tree may fill in late, so the script looks up to 100 times, 0.1 seconds apart, until the
        // double deck cell appears, and exits with 1 if it never does. Those pauses add up to 10
        // seconds, well inside the 60 second limit given to runPython().
        const QString script = QStringLiteral(
            "import sys, time, pyatspi\n"
            "def walk(acc, depth=0):\n"
            "    yield acc\n"
            "    if depth > 12:\n"
            "        return\n"
            "    for i in range(min(acc.childCount, 200)):\n"
            "        child = acc.getChildAtIndex(i)\n"
            "        if child is not None:\n"
            "            yield from walk(child, depth + 1)\n"
            "for _ in range(100):\n"
            "    desktop = pyatspi.Registry.getDesktop(0)\n"
            "    for app in desktop:\n"
            "        if app is not None and app.name == sys.argv[1]:\n"
            "            found = [a.getRoleName() + '|' + a.name for a in walk(app)]\n"
            "            if any(f.endswith('|Loaded on Deck A and Deck B') for f in found):\n"
            "                print('\\n'.join(found))\n"
            "                sys.exit(0)\n"
            "    time.sleep(0.1)\n"
            "sys.exit(1)\n");
        const AccessibilityBus::Result r
            = g_bus->runPython(script, { QCoreApplication::applicationName() }, 60000);
        QVERIFY2(r.finished && r.exitCode == 0, r.errors.constData());
        const QStringList lines = QString::fromUtf8(r.output).split(QLatin1Char('\n'));
        const auto has = [&lines](const QString &line) { return lines.contains(line); };
        // Matches the name under any role. The leading bar makes the whole name count: "Filter
        // library" doesn't match a line ending in "|My Filter library".
        const auto named = [&lines](const QString &name) {
            return std::any_of(lines.begin(), lines.end(),
                [&name](const QString &l) { return l.endsWith(QLatin1Char('|') + name); });
        };
        QVERIFY2(has(QStringLiteral("table|Audio library")), r.output.constData());
        QVERIFY(has(QStringLiteral("table|Show list")));
        QVERIFY(has(QStringLiteral("slider|Crossfader")));
        QVERIFY(has(QStringLiteral("spin button|Auto crossfade duration")));
        QVERIFY(has(QStringLiteral("table cell|Loaded on Deck A and Deck B")));
        // The show list has deck A on row 0 and deck B on row 1.
        QVERIFY(has(QStringLiteral("table cell|Loaded on Deck A")));
        QVERIFY(has(QStringLiteral("table cell|Loaded on Deck B")));
        // The expected text is read from the banner itself, so a change of its wording doesn't
        // break this check.
        QVERIFY(named(w.library->findChild<QFrame *>(QStringLiteral("missingTracksBanner"))
                          ->accessibleName()));
        QVERIFY(named(QStringLiteral("Filter library")));
    }
};

// The order matters. The display must be up before QApplication, which connects to it when
// constructed. The server and the bus are declared before the application, so they are destroyed
// after it and outlive its connections.
int main(int argc, char **argv)
{
    TestGuard::isolateHome();
    XvfbServer xvfb;
    AccessibilityBus bus;
    g_display = bus.startDesktop(xvfb, 1100, 900, &g_bus);
    QApplication app(argc, argv);
    TestGuard::installConnectionGuard();
    TestTrackTableViewsX11 tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_TrackTableViewsX11.moc"
