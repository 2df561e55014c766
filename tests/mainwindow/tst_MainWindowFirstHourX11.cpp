/*
 * Runs the main window on a private X display, presses Tab through xdotool, and compares the order
 * in which focus moves with where the controls lie on the screen. The tests share one window and
 * run in the order they are declared: the first one builds it, and the later ones stop at once if
 * it is missing. main() brings up the display before QApplication and leaves its name in
 * g_display. The geometry helpers turn widgets into screen rectangles and define what reading
 * order means.
 */
#include "AccessibilityBus.h"
#include "FakeAudioBackend.h"
#include "FakeMidiBackend.h"
#include "MainWindowTestSettings.h"
#include "ModalAnswerer.h"
#include "TestGuard.h"
#include "XdoTool.h"
#include "XvfbServer.h"

#include "foundation/AppLook.h"
#include "managers/ServerWindow.h"
#include "mainwindow/MainWindow.h"
#include "audio/DeviceSetup.h"
#include "stations/StationTable.h"
#include "settings/SettingsManager.h"
#include "settingswindow/SettingsWindow.h"
#include "stations/Station.h"
#include "stations/StreamerWidget.h"
#include "ui_MainWindow.h"
#include "widgets/AccessibleFactory.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QMessageBox>
#include <QScopeGuard>
#include <QSettings>
#include <QStyleOptionGroupBox>
#include <QSystemTrayIcon>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolBar>
#include <QtTest>

// What a new user meets in a whole main window on a private X server that has
// no window manager and no system tray: the first box, and minimising.
namespace {

// Filled in main() before the application object exists. Empty means that there is no display, and
// initTestCase() then skips the whole run.
QByteArray g_display;

// Where a control is on the screen; a checkable group box is its check box.
QRect screenRect(const QWidget *w)
{
    QRect r = w->rect();
    // A checkable group box encloses its children, so its full rectangle would overlap theirs and
    // spoil the order. Only the check box stands for it.
    if (auto *box = qobject_cast<const QGroupBox *>(w); box && box->isCheckable()) {
        QStyleOptionGroupBox option;
        // Filled in by hand because QGroupBox::initStyleOption() is protected. The style needs the
        // title, alignment and sub-controls to place the check box.
        option.initFrom(box);
        option.text = box->title();
        option.lineWidth = 1;
        option.textAlignment = box->alignment();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxCheckBox
            | QStyle::SC_GroupBoxLabel;
        option.state |= box->isChecked() ? QStyle::State_On : QStyle::State_Off;
        r = box->style()->subControlRect(
            QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxCheckBox, box);
    }
    return QRect(w->mapToGlobal(r.topLeft()), r.size());
}

// Reading order: next lies below previous, or on its row to its right.
bool comesAfter(const QRect &previous, const QRect &next)
{
    // Negative when the two lie apart vertically. QRect::bottom() is top + height - 1, so controls
    // 20 high at tops 100 and 108 overlap by 119 - 108 = 11.
    const int overlap
        = std::min(previous.bottom(), next.bottom()) - std::max(previous.top(), next.top());
    // One row means overlapping by at least half the lower of the two heights. With heights of 20,
    // an overlap of 11 counts (22 >= 20), while tops of 100 and 112 overlap by only 7 and do not.
    // The second control must then start at or below the centre of the first, and 112 >= 109 does.
    const bool sameRow = overlap * 2 >= std::min(previous.height(), next.height());
    return sameRow ? next.left() >= previous.right() : next.top() >= previous.center().y();
}

// Names a widget for failure messages. Object names repeat from one station panel to the next, so
// the parents are climbed to find the panel: "Alpha/connectButton" tells it from Beta's. Widgets
// outside a panel give their plain object name.
QString describe(const QWidget *w)
{
    for (const QWidget *p = w; p; p = p->parentWidget()) {
        if (auto *station = qobject_cast<const StreamerWidget *>(p))
            return QStringLiteral("%1/%2").arg(station->station()->name(), w->objectName());
    }
    return w->objectName();
}

// The controls Tab can reach in the window, as Qt decides it.
QList<QWidget *> tabStops(QWidget *window)
{
    QList<QWidget *> out;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        // findChildren() also returns the contents of child dialogs, which the window() test
        // drops. A widget with a focus proxy hands focus on and never becomes the focus widget
        // itself, so counting it would make the walk look one stop short. The list is in object
        // tree order, not in Tab order.
        if (w->window() == window && (w->focusPolicy() & Qt::TabFocus) && w->isVisible()
            && w->isEnabled() && !w->focusProxy())
            out << w;
    }
    return out;
}

} // namespace

class TestMainWindowFirstHourX11 : public QObject
{
    Q_OBJECT

    FakeAudioBackend m_audio;
    FakeMidiBackend m_midi;
    QTemporaryDir m_dir;
    // Built in the first test, not in initTestCase(), because the box raised at the start is
    // itself under test. Declared last, so it is destroyed before the fakes and the directory.
    std::unique_ptr<MainWindow> m_window;

private slots:
    void initTestCase()
    {
        // A skip in initTestCase() skips every test of the class.
        if (g_display.isEmpty())
            QSKIP("Xvfb is not installed");
        QVERIFY(m_dir.isValid());
        {
            // No server: the start ends with the no-servers box.
            QSettings ini(m_dir.filePath(QStringLiteral("ORVIX.ini")), QSettings::IniFormat);
            MainWindowTestSettings::writeQuietLaunch(ini);
            ini.setValue("RecordSettings/folder", m_dir.path() + "/recordings/");
            // The host API in brackets, then the device name: this has to match the fake card
            // added below.
            ini.setValue("AudioSettings/input1Name", "[ALSA] Card");
            ini.setValue("AudioSettings/defaultInputDeviceInitialized", true);
        }
        m_audio.addHostApi(QStringLiteral("ALSA"));
        m_audio.addDevice(QStringLiteral("ALSA"), QStringLiteral("Card"), 2, 2, { 48000 }, { 48000 });
        DeviceSetup::setAudioBackend(&m_audio);
        DeviceSetup::setMidiBackend(&m_midi);
        AppLook::loadFonts();
    }

    // Also runs after a skip, when there is no window. The backends are taken back only once the
    // window is gone, and before the fakes, members of this object, are destroyed.
    void cleanupTestCase()
    {
        if (m_window)
            m_window->close();
        m_window.reset();
        DeviceSetup::setAudioBackend(nullptr);
        DeviceSetup::setMidiBackend(nullptr);
    }

    void noServersBoxOpensTheServerManager()
    {
        // Has to exist before the window, since the box comes up during the start and needs its
        // button pressed while it is open.
        ModalAnswerer answerer({ QStringLiteral("Open Server Manager") });
        QStringList buttons;
        int icon = -1;
        // Icon and buttons can only be read while the box is open. If the active modal widget is
        // no message box, icon stays at -1 and the comparison below fails.
        answerer.setWhileOpen([&](const QString &) {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            icon = box->icon();
            for (QAbstractButton *button : box->buttons())
                buttons << button->text();
        });
        CommandLineArgs args;
        args.instanceDirectory = args.instanceDirectoryRaw = m_dir.path();
        m_window = std::make_unique<MainWindow>(args);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        QVERIFY(SettingsManager::instance()->serverSettingsList.isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(answerer.titles.size(), 1, 10000);
        QCOMPARE(answerer.titles.first(), QString("No servers configured"));
        QCOMPARE(answerer.texts.first(),
            QString("In order to go live you need to add a server in the Server Manager first."));
        // The order of the buttons in a box depends on the platform's layout, so they are sorted
        // before they are compared.
        buttons.sort();
        QCOMPARE(buttons, QStringList({ "Close", "Open Server Manager" }));
        QCOMPARE(icon, int(QMessageBox::Information));
        QTRY_VERIFY_WITH_TIMEOUT(m_window->toolWindows()->serverWindow()->isVisible(), 5000);
        // Closed again so that the next test finds the main window without another window in
        // front.
        m_window->toolWindows()->serverWindow()->close();
        QTRY_VERIFY(!m_window->toolWindows()->serverWindow()->isVisible());
    }

    // The window opens with its first control on the screen focused, the
    // toolbar's first button, so the first Tab goes on to the next one.
    void theWindowOpensAtTheFirstControl()
    {
        QVERIFY(m_window);
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        const QList<QWidget *> stops = tabStops(m_window.get());
        // comesAfter(a, b) reads as "a comes before b", so the minimum is the first control in
        // reading order.
        QWidget *first = *std::min_element(stops.cbegin(), stops.cend(),
            [](QWidget *a, QWidget *b) { return comesAfter(screenRect(a), screenRect(b)); });
        auto *bar = m_window->findChild<QToolBar *>(QStringLiteral("toolBar"));
        QVERIFY(bar->isAncestorOf(first));
        QTRY_COMPARE(QApplication::focusWidget(), first);
        // The key press goes through the X server, so the window receives it as it would from a
        // keyboard.
        QVERIFY(XdoTool::xdotool({ QStringLiteral("key"), QStringLiteral("Tab") }, 0));
        QTRY_VERIFY(QApplication::focusWidget() != first);
        QWidget *second = QApplication::focusWidget();
        // Moving focus is not enough: the second stop must still be on the toolbar and follow the
        // first one on the screen.
        QVERIFY2(bar->isAncestorOf(second) && comesAfter(screenRect(first), screenRect(second)),
            qPrintable(describe(second)));
    }

    // A screen reader reads each toolbar button as one line ("Main Settings").
    void toolBarButtonsHaveOneLineNames()
    {
        QVERIFY(m_window);
        auto *bar = m_window->findChild<QToolBar *>(QStringLiteral("toolBar"));
        QVERIFY(bar);
        int named = 0;
        for (QAction *action : bar->actions()) {
            // Separators are no buttons, and hidden actions have nothing to be read out; both are
            // passed over.
            QWidget *button = action->isSeparator() ? nullptr : bar->widgetForAction(action);
            if (!button || !action->isVisible())
                continue;
            QAccessibleInterface *face = QAccessible::queryAccessibleInterface(button);
            QVERIFY(face);
            const QString name = face->text(QAccessible::Name);
            QVERIFY2(!name.contains(QLatin1Char('\n')) && !name.isEmpty(), qPrintable(name));
            // simplified() turns a line break into one space, so an action text of
            // "&Main\nSettings" is expected as "Main Settings".
            QCOMPARE(name, QString(action->text()).remove(QLatin1Char('&')).simplified());
            ++named;
        }
        // Without a minimum, the test would pass even if the loop had skipped every action.
        QVERIFY(named >= 3);
    }

    // Tab walks the window as it is read, through every station panel in
    // its row, also after the station list changed.
    void tabFollowsTheScreen_data()
    {
        // The rows run in this order on the same window, so each one changes the station list left
        // by the row before: the second adds a panel, the third drops Beta and puts Gamma first.
        QTest::addColumn<QStringList>("stations");
        QTest::newRow("two stations") << QStringList { "Alpha", "Beta" };
        QTest::newRow("one added") << QStringList { "Alpha", "Beta", "Gamma" };
        QTest::newRow("one removed, reordered") << QStringList { "Gamma", "Alpha" };
    }

    void tabFollowsTheScreen()
    {
        QFETCH(QStringList, stations);
        QVERIFY(m_window);
        auto &list = SettingsManager::instance()->stationSettingsList;
        list.clear();
        for (const QString &name : stations) {
            SettingsManager::StationSettings record;
            record.name = name;
            list.append(record);
        }
        // Changing the settings list does not touch the panels by itself; this call rebuilds the
        // table from it.
        m_window->stations()->table()->populateStreamerTable();
        QTRY_COMPARE(m_window->stations()->stations().size(), stations.size());
        for (int i = 0; i < stations.size(); ++i)
            QCOMPARE(m_window->stations()->stations().at(i)->name(), stations.at(i));
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        // The window grows to show every panel whole.
        const auto panels = [this] {
            QList<StreamerWidget *> out;
            QTableWidget *table = m_window->form()->streamerTable;
            for (int row = 0; row < table->rowCount(); ++row)
                out << qobject_cast<StreamerWidget *>(table->cellWidget(row, 0));
            return out;
        };
        // Each station needs its own panel, found by pointer because a cell may hold no
        // StreamerWidget. The panel's geometry is in its parent's coordinates, so lying inside the
        // parent's rect means that it is neither clipped nor scrolled away.
        QTRY_VERIFY_WITH_TIMEOUT(std::all_of(m_window->stations()->stations().cbegin(),
                                     m_window->stations()->stations().cend(),
                                     [&panels](const Station *station) {
                                         const QList<StreamerWidget *> shown = panels();
                                         const auto panel = std::find_if(shown.cbegin(),
                                             shown.cend(), [station](StreamerWidget *p) {
                                                 return p && p->station() == station;
                                             });
                                         return panel != shown.cend() && (*panel)->isVisible()
                                             && (*panel)->parentWidget()->rect().contains(
                                                 (*panel)->geometry());
                                     }),
            5000);

        // Offline, the Disconnect, Update and Stop buttons are greyed out: the
        // walk takes them in too, as they are once live.
        QList<QWidget *> greyed { m_window->findChild<QWidget *>(QStringLiteral("updateSongButton")),
            m_window->findChild<QWidget *>(QStringLiteral("stopRecordingButton")) };
        for (StreamerWidget *panel : panels())
            greyed << panel->findChild<QWidget *>(QStringLiteral("disconnectButton"));
        for (QWidget *w : greyed) {
            // Checks the assumption as well as the lookup: a button that is missing, or already
            // enabled, ends the test here.
            QVERIFY(w && !w->isEnabled());
            w->setEnabled(true);
        }
        // Runs on every way out, including a failed check, so the next row finds the buttons
        // disabled again. It is declared after greyed, which it holds by reference, and so is
        // destroyed before it.
        const auto regrey = qScopeGuard([&greyed] {
            for (QWidget *w : greyed)
                w->setEnabled(false);
        });

        const QList<QWidget *> stops = tabStops(m_window.get());
        // A lower bound for a walk worth making: 11 stops for two stations, 14 for three.
        QVERIFY(stops.size() >= 3 * stations.size() + 5);
        QWidget *first = *std::min_element(stops.cbegin(), stops.cend(),
            [](QWidget *a, QWidget *b) { return comesAfter(screenRect(a), screenRect(b)); });
        // The row before may have left focus anywhere, so the walk is given a fixed start.
        first->setFocus(Qt::OtherFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), first);

        QList<QWidget *> visited { first };
        QStringList path { describe(first) };
        // A full round takes as many presses as there are stops. The bound allows one more, so a
        // walk that never returns to its start still ends, and the check after the loop reports
        // it.
        for (int step = 0; step <= stops.size(); ++step) {
            QWidget *previous = QApplication::focusWidget();
            QVERIFY(XdoTool::xdotool({ QStringLiteral("key"), QStringLiteral("Tab") }, 0));
            QTRY_VERIFY_WITH_TIMEOUT(QApplication::focusWidget() != previous, 5000);
            QWidget *now = QApplication::focusWidget();
            // Tested before the order, because the wrap from the last control to the first goes
            // back up the screen.
            if (now == first)
                break;
            path << describe(now);
            QVERIFY2(comesAfter(screenRect(previous), screenRect(now)), qPrintable(path.join(" > ")));
            // Catches a loop among later controls that never comes back to the first.
            QVERIFY2(!visited.contains(now), qPrintable(path.join(" > ")));
            visited << now;
        }
        QCOMPARE(QApplication::focusWidget(), first);
        // No control is entered twice, so equal counts mean that no stop was left out.
        QCOMPARE(visited.size(), stops.size());
        for (StreamerWidget *panel : panels()) {
            auto *connect = panel->findChild<QWidget *>(QStringLiteral("connectButton"));
            QVERIFY2(visited.contains(connect), qPrintable(path.join(" > ")));
        }
        for (QWidget *w : std::as_const(greyed))
            QVERIFY2(visited.contains(w), qPrintable(path.join(" > ")));
        // Every toolbar button is reached too.
        auto *bar = m_window->findChild<QToolBar *>(QStringLiteral("toolBar"));
        for (QAction *action : bar->actions()) {
            QWidget *button = action->isSeparator() ? nullptr : bar->widgetForAction(action);
            if (button && button->isVisible())
                QVERIFY2(visited.contains(button), qPrintable(path.join(" > ")));
        }
    }

    void minimizingWithoutATrayKeepsTheWindow()
    {
        QVERIFY(m_window);
        if (QSystemTrayIcon::isSystemTrayAvailable())
            QSKIP("this X server has a system tray");
        SettingsManager::instance()->miscSettings.minimizeToTray = true;
        m_window->showMinimized();
        QTRY_VERIFY(m_window->isMinimized());
        // A hide would follow from a zero timer: let several rounds pass.
        for (int i = 0; i < 20; ++i) {
            QCoreApplication::processEvents();
            QTest::qWait(10);
        }
        // A minimised window still counts as visible to Qt; only a hide would turn this false.
        QVERIFY(m_window->isVisible());
        m_window->showNormal();
        QTRY_VERIFY(!m_window->isMinimized());

        // The option says why it has no effect here.
        SettingsWindow *settings = m_window->toolWindows()->settingsWindow();
        QVERIFY(settings);
        settings->setCurrentPage(SettingsWindow::MiscPage);
        settings->show();
        QVERIFY(QTest::qWaitForWindowExposed(settings));
        auto *box = settings->findChild<QCheckBox *>(QStringLiteral("minimizeToTrayCheckBox"));
        QVERIFY(box);
        QVERIFY(!box->isEnabled());
        QCOMPARE(box->toolTip(), QString("No system tray is available on this desktop."));
        {
            // Its close may ask about the unfinished recording page.
            ModalAnswerer answerer;
            settings->close();
        }
        SettingsManager::instance()->miscSettings.minimizeToTray = false;
    }
};

// The display must be up before QApplication, which connects to it in its constructor. The server
// and the bus are declared first, so they are still there while the application object is
// destroyed.
int main(int argc, char **argv)
{
    TestGuard::isolateHome();
    XvfbServer xvfb;
    AccessibilityBus bus;
    AccessibilityBus *started = nullptr;
    g_display = bus.startDesktop(xvfb, 1280, 1024, &started);
    QApplication app(argc, argv);
    installAccessibleFactory();
    TestGuard::installConnectionGuard();
    TestMainWindowFirstHourX11 tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_MainWindowFirstHourX11.moc"
