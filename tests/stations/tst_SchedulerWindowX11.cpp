/*
 * Starts a virtual X display and an accessibility bus, then runs Qt tests that drive a real window
 * with xdotool input. The main function leaves the display name and the bus pointer in two
 * globals, and the tests read them to decide whether to skip. Before each test the shared settings
 * store is refilled with three stations and three schedules, and openWindow builds a window over
 * them. Input is aimed at screen coordinates worked out from the widgets. The checks then read
 * both the widgets and the window's working list, so the two must agree.
 */
#include "AccessibilityBus.h"
#include "TestGuard.h"
#include "XdoTool.h"
#include "XvfbServer.h"

#include "settings/SettingsManager.h"
#include "stations/SchedulerWindow.h"
#include "widgets/AccessibleFactory.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QListWidget>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

// The scheduler window in a real X window: xdotool clicks and presses keys
// on the station check list and the list of schedules, renames with F2,
// drags a row, closes with the Close key and answers the unsaved-changes
// question; a pyatspi script reads the accessible names a screen reader hears.
namespace {

using XdoTool::at;
using XdoTool::xdotool;
using XdoTool::dragSteps;

// Empty when no virtual display came up; initTestCase then skips the whole run.
QByteArray g_display;
// Stays null when the accessibility bus could not be started. Only screenReaderNames needs it, so
// the other tests run without it.
AccessibilityBus *g_bus = nullptr;

// Gives the screen point at mid-height of a row, measured from its right edge so that it falls
// away from the check box at the left. With a row rectangle 200 wide starting at x 0, right() is
// 199, so fromRight 20 gives x 179. The row must be scrolled into view, or the point lies outside
// the viewport.
QPoint rowPoint(QListWidget *list, int row, int fromRight)
{
    const QRect r = list->visualItemRect(list->item(row));
    return list->viewport()->mapToGlobal(QPoint(r.right() - fromRight, r.center().y()));
}

// Takes the application name and a list of wanted names joined with '|', so no name may contain
// that character. It polls up to 150 times with 0.1 s pauses until the application exposes
// something named 'Schedulers', which means the window is up, and exits with 1 if that never
// happens. Otherwise it prints one "name: True" or "name: False" line per wanted name.
const char *kScript = R"PY(
import sys, time, pyatspi

def walk(acc):
    yield acc
    for i in range(acc.childCount):
        child = acc.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)

wanted = sys.argv[2].split('|')
app = None
for _ in range(150):
    for candidate in pyatspi.Registry.getDesktop(0):
        if candidate is not None and candidate.name == sys.argv[1]:
            if any(a.name == 'Schedulers' for a in walk(candidate)):
                app = candidate
    if app is not None:
        break
    time.sleep(0.1)
if app is None:
    sys.exit(1)
names = set(a.name for a in walk(app))
for name in wanted:
    print('%s: %s' % (name, name in names))
)PY";

} // namespace

// Holds a QWidget member, so it can be constructed only after the QApplication.
class TestSchedulerWindowX11 : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    SettingsManager *m_store = SettingsManager::instance();
    QWidget m_parent;

    // Returns null when the window is not exposed or activated in time, so each caller must check
    // the result before using it. QVERIFY cannot stand here because it returns without a value.
    std::unique_ptr<SchedulerWindow> openWindow()
    {
        auto window = std::make_unique<SchedulerWindow>(&m_parent);
        // A fixed spot near the top left keeps the window within the 1024 by 768 screen, where the
        // pointer can reach it.
        window->move(10, 10);
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            return {};
        // Key presses go to the focused window, so it must be active before any test sends one.
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window.get()))
            return {};
        QTest::qWait(100);
        return window;
    }

    static SettingsManager::SchedulerSettings schedule(const QString &name)
    {
        SettingsManager::SchedulerSettings s;
        s.name = name;
        s.isEnabled = true;
        s.time = QTime(8, 0);
        s.stopTime = QTime(9, 0);
        return s;
    }

private slots:
    void initTestCase()
    {
        // A skip in initTestCase skips every test of the class, so the two checks cover all of
        // them.
        if (g_display.isEmpty())
            QSKIP("Xvfb is not installed");
        if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
            QSKIP("xdotool is not installed");
        QVERIFY(m_dir.isValid());
        QCOMPARE(m_store->init(m_dir.filePath(QStringLiteral("ORVIX.ini"))),
            SettingsManager::SettingsOk);
    }

    void init()
    {
        m_store->setDefaultSettings();
        SettingsManager::StationSettings main;
        main.name = QStringLiteral("Main");
        // Copied from the first station, so the records differ in name only. Their order fixes the
        // rows the tests use: Main 0, Second 1, Third 2.
        SettingsManager::StationSettings second = main;
        second.name = QStringLiteral("Second");
        SettingsManager::StationSettings third = main;
        third.name = QStringLiteral("Third");
        m_store->stationSettingsList = { main, second, third };
        SettingsManager::SchedulerSettings picked = schedule(QStringLiteral("Picked"));
        // With allStreamers off and only Main listed, row 0 starts checked and row 1 unchecked,
        // which is what the station test toggles.
        picked.allStreamers = false;
        picked.streamerList = { QStringLiteral("Main") };
        m_store->schedulerSettingsList
            = { picked, schedule(QStringLiteral("Second show")), schedule(QStringLiteral("Third")) };
    }

    // A left click on a row's text toggles its mark, a right click does
    // nothing, Space toggles the current row.
    void stationRowsByMouseAndKey()
    {
        auto window = openWindow();
        QVERIFY(window);
        auto *list = window->findChild<QListWidget *>(QStringLiteral("streamerListWidget"));
        QVERIFY(list->isEnabled());
        QCOMPARE(list->item(1)->checkState(), Qt::Unchecked);

        QVERIFY(xdotool(at(rowPoint(list, 1, 20)) + QStringList { "click", "1" }));
        QCOMPARE(list->item(1)->checkState(), Qt::Checked);
        QCOMPARE(window->workingSchedulerList().first().streamerList,
            (QStringList { "Main", "Second" }));
        QVERIFY(xdotool(at(rowPoint(list, 1, 20)) + QStringList { "click", "3" }));
        QCOMPARE(list->item(1)->checkState(), Qt::Checked);
        QApplication::processEvents();
        // A menu opened by the right click would hold the keyboard, and the Space below would
        // never reach the list.
        if (QApplication::activePopupWidget())
            QApplication::activePopupWidget()->close();

        list->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(list->hasFocus());
        // The click made row 1 current.
        QCOMPARE(list->currentRow(), 1);
        QVERIFY(xdotool({ "key", "space" }));
        QCOMPARE(list->item(1)->checkState(), Qt::Unchecked);
        // Up moves to row 0 and Space clears it. The stations went from Main and Second to Main
        // alone with the first Space, and now to none.
        QVERIFY(xdotool({ "key", "Up", "space" }));
        QCOMPARE(list->item(0)->checkState(), Qt::Unchecked);
        QVERIFY(window->workingSchedulerList().first().streamerList.isEmpty());
        window->hide();
    }

    // F2 renames the current row in place; a drag moves its record.
    void renameAndDragOfSchedules()
    {
        auto window = openWindow();
        QVERIFY(window);
        auto *list = window->findChild<QListWidget *>(QStringLiteral("schedulerListWidget"));
        QVERIFY(xdotool(at(rowPoint(list, 1, 30)) + QStringList { "click", "1" }));
        QCOMPARE(window->currentSchedulerRow, 1);
        QTRY_VERIFY(list->hasFocus());
        // The old name is selected and deleted in the editor, so the typed text replaces it
        // instead of being added to it.
        QVERIFY(xdotool({ "key", "F2", "ctrl+a", "BackSpace" }));
        QVERIFY(xdotool({ "type", "--delay", "20", "Late Show" }));
        QVERIFY(xdotool({ "key", "Return" }));
        QCOMPARE(window->workingSchedulerList().at(1).name, QStringLiteral("Late Show"));
        QCOMPARE(window->findChild<QGroupBox *>(QStringLiteral("schedulerSettingsGroupBox"))->title(),
            QStringLiteral("Late Show"));

        // The first row dragged below the last.
        const QRect last = list->visualItemRect(list->item(2));
        // The drop point is 12 pixels under the last row, in the empty part of the list, so the
        // row goes to the end: Picked, Late Show, Third becomes Late Show, Third, Picked.
        const QPoint below = list->viewport()->mapToGlobal(last.bottomLeft() + QPoint(30, 12));
        QVERIFY(xdotool(dragSteps(rowPoint(list, 0, 30), below)));
        QStringList names;
        for (const auto &s : window->workingSchedulerList())
            names << s.name;
        QCOMPARE(names, (QStringList { "Late Show", "Third", "Picked" }));
        QStringList rows;
        for (int i = 0; i < list->count(); ++i)
            rows << list->item(i)->text();
        // The records and the visible rows are separate lists; both must have moved alike, or a
        // row would edit another schedule's record.
        QCOMPARE(rows, names);
        QCOMPARE(window->currentSchedulerRow, list->currentRow());
        window->hide();
    }

    // The Close key: without a change the window just goes; after one the
    // question comes, and "Discard Changes" brings the stored list back.
    void closeKeyAndTheQuestion()
    {
        auto window = openWindow();
        QVERIFY(window);
        QVERIFY(xdotool({ "key", "ctrl+w" }));
        QTRY_VERIFY(!window->isVisible());

        // Closing only hid the window, so the same object is shown again for the second half.
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        // Moves the first schedule's action from 0 to 3, which is the unsaved change.
        window->findChild<QComboBox *>(QStringLiteral("actionComboBox"))->setCurrentIndex(3);
        QStringList asked;
        QTimer answer;
        answer.setInterval(50);
        // The question is modal, so a timer looks for it every 50 ms and answers while the close
        // is still being handled.
        connect(&answer, &QTimer::timeout, this, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || box->property("answered").toBool() || !box->isVisible())
                return;
            // Marks the box as dealt with; later ticks would otherwise record its text and click
            // again.
            box->setProperty("answered", true);
            asked << box->text();
            for (QAbstractButton *button : box->buttons()) {
                if (button->text() == QStringLiteral("Discard Changes")) {
                    const QPoint centre = button->mapToGlobal(button->rect().center());
                    // Started detached because waiting here would block the event loop that has to
                    // receive the click. The 0.2 s pause lets the pointer's move arrive before the
                    // button press.
                    QProcess::startDetached(QStringLiteral("xdotool"),
                        at(centre) + QStringList { "sleep", "0.2", "click", "1" });
                }
            }
        });
        answer.start();
        QVERIFY(xdotool({ "key", "ctrl+w" }));
        QTRY_VERIFY_WITH_TIMEOUT(!window->isVisible(), 10000);
        answer.stop();
        // Comparing the whole list also proves that the question came exactly once.
        QCOMPARE(asked, QStringList { "Do you want to save your changes before closing?" });
        QCOMPARE(window->workingSchedulerList().first().schedulerAction, 0);
    }

    void screenReaderNames()
    {
        if (!g_bus)
            QSKIP("D-Bus, at-spi2-core or python3-pyatspi is not installed");
        SettingsManager::SchedulerSettings show = schedule(QStringLiteral("Show"));
        // Set before the window opens, so that the show file path and its browse button belong to
        // the schedule on display.
        show.schedulerAction = 4;
        show.useSpecificShowFile = true;
        m_store->schedulerSettingsList = { show };
        auto window = openWindow();
        QVERIFY(window);
        const QStringList names { QStringLiteral("Schedulers"), QStringLiteral("Enable scheduler"),
            QStringLiteral("Stations controlled by this scheduler"),
            QStringLiteral("Browse for a show file"), QStringLiteral("Add scheduler"),
            QStringLiteral("Duplicate scheduler"), QStringLiteral("Delete scheduler"),
            QStringLiteral("Show file path") };
        // The 60 s limit leaves room for the script's own polling, about 15 s, so a missing window
        // ends in exit code 1 and not in a timeout.
        const AccessibilityBus::Result r = g_bus->runPython(QString::fromUtf8(kScript),
            { QCoreApplication::applicationName(), names.join(QLatin1Char('|')) }, 60000);
        QVERIFY2(r.finished && r.exitCode == 0, r.errors.constData());
        const QString out = QString::fromUtf8(r.output);
        for (const QString &name : names)
            QVERIFY2(out.contains(name + QStringLiteral(": True")), qPrintable(out));
        window->hide();
    }
};

int main(int argc, char **argv)
{
    TestGuard::isolateHome();
    XvfbServer xvfb;
    AccessibilityBus bus;
    // Must come before the QApplication, which connects to the display when constructed. The
    // server and the bus are declared ahead of the application, so they are destroyed after it.
    g_display = bus.startDesktop(xvfb, 1024, 768, &g_bus);
    QApplication app(argc, argv);
    installAccessibleFactory();
    QDir::setSearchPaths(
        QStringLiteral("icons"), { TestGuard::sourceDir() + QStringLiteral("/images/dark") });
    TestGuard::installConnectionGuard();
    TestSchedulerWindowX11 tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_SchedulerWindowX11.moc"
