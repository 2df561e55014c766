/*
 * Sends real mouse and key input through xdotool to station widgets on a virtual X display, and
 * reads their accessible names back over the accessibility bus. The main function starts display
 * and bus before QApplication and leaves the results in two globals, which decide what is skipped:
 * without a display the whole class, without a bus just the screen reader test. Each test starts
 * from three station records that init writes into the shared settings store, and the windows and
 * panels take their data from there.
 */
#include "AccessibilityBus.h"
#include "ModalAnswerer.h"
#include "TestGuard.h"
#include "XdoTool.h"
#include "XvfbServer.h"

#include "settings/SettingsManager.h"
#include "stations/StationStatusWidget.h"
#include "stations/Station.h"
#include "stations/StreamerWidget.h"
#include "stations/StreamerWindow.h"
#include "widgets/AccessibleFactory.h"
#include "widgets/Announcer.h"

#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

// The station manager, a station panel and the status strip in real X
// windows: xdotool renames with F2, drags a row, closes with the Close key,
// clicks the panel's info value and its enable box; a pyatspi script reads
// the names a screen reader hears.
namespace {

using XdoTool::at;
using XdoTool::xdotool;
using XdoTool::dragSteps;

// Set in main from startDesktop. Empty means there is no display, and initTestCase then skips the
// class.
QByteArray g_display;
// Filled by startDesktop through its last argument. While it is null, screenReaderNames is
// skipped.
AccessibilityBus *g_bus = nullptr;

// Gives a screen point at mid height of a row, fromRight pixels in from its right edge. The item
// rectangle is in viewport coordinates, so the mapping goes through the viewport and not the list,
// whose frame would shift it. The row must exist.
QPoint rowPoint(QListWidget *list, int row, int fromRight)
{
    const QRect r = list->visualItemRect(list->item(row));
    return list->viewport()->mapToGlobal(QPoint(r.right() - fromRight, r.center().y()));
}

QPoint centreOf(QWidget *widget)
{
    return widget->mapToGlobal(widget->rect().center());
}

// Shows the window and waits until it is exposed and then active, since real key presses go to the
// active window. Returns false as soon as one of the waits times out.
bool raise(QWidget *window)
{
    window->show();
    if (!QTest::qWaitForWindowExposed(window))
        return false;
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        return false;
    QTest::qWait(100);
    return true;
}

// Prints "role|name" for every accessible of this program once the
// station list is on the bus.
const char *kScript = R"PY(
import sys, time, pyatspi

def walk(acc):
    yield acc
    for i in range(acc.childCount):
        child = acc.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)

app = None
for _ in range(150):
    for candidate in pyatspi.Registry.getDesktop(0):
        if candidate is not None and candidate.name == sys.argv[1]:
            if any(a.name == 'Stations' for a in walk(candidate)):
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

class TestStationsX11 : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    SettingsManager *m_store = SettingsManager::instance();
    // Parent for the manager windows. As a widget it needs a running QApplication, so the test
    // object may be built in main only after the application.
    QWidget m_parent;

    // Lists the names in the window's working order, so a rename or a drag can be checked while
    // the window is still open and nothing is saved.
    QStringList workingNames(const StreamerWindow &window) const
    {
        QStringList names;
        for (const auto &s : window.workingStationList())
            names << s.name;
        return names;
    }

private slots:
    void initTestCase()
    {
        // A skip in initTestCase skips all tests of the class.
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
        // Defaults come first, so that the lists set below have the last word.
        m_store->setDefaultSettings();
        SettingsManager::ServerSettings server;
        server.name = QStringLiteral("Icecast");
        server.serverType = 1;
        m_store->serverSettingsList = { server };
        m_store->stationSettingsList.clear();
        for (const char *name : { "Main", "Second", "Third" }) {
            SettingsManager::StationSettings s;
            s.name = QString::fromLatin1(name);
            // A station refers to its server by name, so this must equal the name of the record
            // added above.
            s.serverName = server.name;
            s.encoderName = QStringLiteral("MP3 Encoder (default)");
            m_store->stationSettingsList.append(s);
        }
    }

    // F2 renames the clicked row in place; a drag moves its record; the
    // Close key asks only after a change, and "Discard Changes" restores.
    void managerByKeyboardAndMouse()
    {
        StreamerWindow window(&m_parent);
        window.move(10, 10);
        QVERIFY(raise(&window));
        auto *list = window.findChild<QListWidget *>(QStringLiteral("streamerListWidget"));
        // Row 1 is "Second". The comparison after the click does not wait, so it relies on
        // xdotool() returning once the click has been handled.
        QVERIFY(xdotool(at(rowPoint(list, 1, 20)) + QStringList { "click", "1" }));
        QCOMPARE(window.currentStreamerRow, 1);
        // The keys below go to the focused widget, so F2 must not be sent before the list has the
        // focus.
        QTRY_VERIFY(list->hasFocus());
        // F2 opens the editor; ctrl+a and BackSpace empty it, so that the typed text replaces the
        // old name.
        QVERIFY(xdotool({ "key", "F2", "ctrl+a", "BackSpace" }));
        QVERIFY(xdotool({ "type", "--delay", "20", "Late Show" }));
        QVERIFY(xdotool({ "key", "Return" }));
        QCOMPARE(window.workingStationList().at(1).name, QStringLiteral("Late Show"));
        QCOMPARE(window.findChild<QGroupBox *>(QStringLiteral("streamerSettingsGroupBox"))->title(),
            QStringLiteral("Late Show"));

        const QRect last = list->visualItemRect(list->item(2));
        // The drop point lies 12 pixels under the last row, so the row lands at the end: Main,
        // Late Show, Third becomes Late Show, Third, Main.
        const QPoint below = list->viewport()->mapToGlobal(last.bottomLeft() + QPoint(20, 12));
        QVERIFY(xdotool(dragSteps(rowPoint(list, 0, 20), below)));
        QCOMPARE(workingNames(window), (QStringList { "Late Show", "Third", "Main" }));
        QStringList rows;
        for (int i = 0; i < list->count(); ++i)
            rows << list->item(i)->text();
        // The visible rows and the records must move together, otherwise a selected row would edit
        // another station.
        QCOMPARE(rows, workingNames(window));
        QCOMPARE(window.currentStreamerRow, list->currentRow());

        QStringList asked;
        // Timers keep firing in the event loop of a modal box, so this one can answer while the
        // close is still waiting for the user.
        QTimer answer;
        answer.setInterval(50);
        connect(&answer, &QTimer::timeout, this, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            // The timer ticks every 50 ms, but the click follows after at least 0.2 s, so several
            // ticks meet the same box. The property makes sure it is recorded and clicked once.
            if (!box || box->property("answered").toBool() || !box->isVisible())
                return;
            box->setProperty("answered", true);
            asked << box->text();
            for (QAbstractButton *button : box->buttons()) {
                // Started detached, because waiting for xdotool here would block the event loop
                // that has to take its click.
                if (button->text() == QStringLiteral("Discard Changes"))
                    QProcess::startDetached(QStringLiteral("xdotool"),
                        at(centreOf(button)) + QStringList { "sleep", "0.2", "click", "1" });
            }
        });
        answer.start();
        QVERIFY(xdotool({ "key", "ctrl+w" }));
        QTRY_VERIFY_WITH_TIMEOUT(!window.isVisible(), 10000);
        answer.stop();
        QCOMPARE(asked, QStringList { "Do you want to save your changes before closing?" });
        // Discarding undoes both the new name and the new order.
        QCOMPARE(workingNames(window), (QStringList { "Main", "Second", "Third" }));

        // Reopened without a change, the window must close with no question; the timer is stopped,
        // so nothing would answer one.
        QVERIFY(raise(&window));
        QVERIFY(xdotool({ "key", "ctrl+w" }));
        QTRY_VERIFY(!window.isVisible());
        QCOMPARE(asked.size(), 1);
    }

    // Clicks on the info value cycle the views and are announced; the
    // enable box of a connected station will not uncheck.
    void panelByMouseAndKey()
    {
        Announcer *announcer = Announcer::instance();
        // The announcer is shared by the whole program. The probe makes it act as if a screen
        // reader were present, and it is reset further down.
        announcer->setAssistiveTechnologyProbe([] { return true; });
        announcer->clearSpoken();
        QWidget top;
        auto *layout = new QVBoxLayout(&top);
        Station station(QStringLiteral("Main"), 0);
        auto *panel = new StreamerWidget(&station);
        layout->addWidget(panel);
        top.move(10, 10);
        QVERIFY(raise(&top));
        station.setStationState(StationState::Connected);
        auto *info = panel->findChild<QLabel *>(QStringLiteral("infoLabel"));
        auto *caption = panel->findChild<QLabel *>(QStringLiteral("infoDescriptionLabel"));
        QTRY_COMPARE(info->text(), QStringLiteral("On Air"));
        // Starting from the status view, three clicks go through time and data and back to status.
        const QStringList captions { "Stream Time", "Stream Data", "Stream Status" };
        for (const QString &expected : captions) {
            QVERIFY(xdotool(at(centreOf(info)) + QStringList { "click", "1" }));
            QCOMPARE(caption->text(), expected);
        }
        QCOMPARE(info->text(), QStringLiteral("On Air"));
        // Announcements are paced, so some may still be queued; queued and spoken texts are
        // searched together.
        QStringList said = announcer->pendingTexts();
        for (const Announcer::Spoken &spoken : announcer->spokenTexts())
            said << spoken.text;
        // The text stops before the last digit, so the first ten seconds on air all match.
        QVERIFY2(said.join('|').contains(QStringLiteral("Stream Time: 00:00:0")),
            qPrintable(said.join('|')));
        QVERIFY2(said.join('|').contains(QStringLiteral("Stream Status: On Air")),
            qPrintable(said.join('|')));
        announcer->setAssistiveTechnologyProbe({});

        auto *box = panel->findChild<QGroupBox *>(QStringLiteral("streamerGroupBox"));
        box->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(box->hasFocus());
        // Must exist before the key press, which opens the message box it answers.
        ModalAnswerer answerer({ QStringLiteral("OK") });
        QVERIFY(xdotool({ "key", "space" }));
        QTRY_COMPARE(answerer.titles, QStringList { "Station is not offline" });
        // The refused change must leave the box, the station and the stored record enabled.
        QVERIFY(box->isChecked());
        QVERIFY(station.isStationEnabled());
        QVERIFY(m_store->stationSettingsList.first().isEnabled);
    }

    void screenReaderNames()
    {
        if (!g_bus)
            QSKIP("D-Bus, at-spi2-core or python3-pyatspi is not installed");
        // Set before the station and panel are built, so that the panel opens in the time view and
        // its info value is named "Stream Time".
        m_store->stationSettingsList.first().infoLabelType = 1;
        QWidget top;
        auto *layout = new QVBoxLayout(&top);
        Station station(QStringLiteral("Main"), 0);
        auto *panel = new StreamerWidget(&station);
        layout->addWidget(panel);
        // This strip is never given any figures, so it keeps the names for Offline and "none
        // active" that are expected below, although the station is connected.
        layout->addWidget(new StationStatusWidget);
        top.move(10, 400);
        QVERIFY(raise(&top));
        station.setStationState(StationState::Connected);
        QTRY_COMPARE(panel->findChild<QLabel *>(QStringLiteral("infoLabel"))->text(),
            QStringLiteral("00:00:00"));
        StreamerWindow window(&m_parent);
        // Has to come before the window is shown. A modal window would block the panel's window,
        // which must stay usable beside it.
        window.setModal(false);
        window.move(10, 10);
        QVERIFY(raise(&window));

        // The script finds this program by its application name. Its 150 tries with 0.1 s of sleep
        // make up 15 s, well within the limit of 60000 ms, and it exits with 1 if the list never
        // appears.
        const AccessibilityBus::Result r = g_bus->runPython(
            QString::fromUtf8(kScript), { QCoreApplication::applicationName() }, 60000);
        QVERIFY2(r.finished && r.exitCode == 0, r.errors.constData());
        const QStringList lines = QString::fromUtf8(r.output).split('\n');
        // The info value speaks as its caption.
        QVERIFY2(lines.contains(QStringLiteral("push button|Stream Time")), r.output.constData());
        const QStringList names { "Stations", "Sort stations by name (A-Z)",
            "Sort stations by name (Z-A)", "Add station", "Duplicate station", "Delete station",
            "Server", "Encoder", "Open Server Manager", "Open Encoder Manager",
            "Connect this station", "Disconnect this station", "Show main window",
            "Connect all enabled stations", "Disconnect all stations", "Show mixer",
            "Audio Player settings", "Station status: Offline",
            "Stations: none active, Listeners: N/A" };
        // The role does not matter here, but the name must match in full: because of the
        // separator, "Server" is not found in "Open Server Manager".
        for (const QString &name : names) {
            const bool found = std::any_of(lines.cbegin(), lines.cend(),
                [&](const QString &line) { return line.endsWith(QLatin1Char('|') + name); });
            QVERIFY2(found, qPrintable(name + QStringLiteral(" missing in\n") + r.output));
        }
        window.hide();
    }
};

// The order matters. The home directory is isolated before anything else runs, and the display
// must be up before QApplication connects to it. The display and bus objects are declared before
// the application, so they are destroyed after it.
int main(int argc, char **argv)
{
    TestGuard::isolateHome();
    XvfbServer xvfb;
    AccessibilityBus bus;
    g_display = bus.startDesktop(xvfb, 1024, 768, &g_bus);
    QApplication app(argc, argv);
    // Installed before the first widget exists, so that it is in place when accessible objects are
    // asked for.
    installAccessibleFactory();
    // Makes paths starting with "icons:" resolve to the dark images of the source tree.
    QDir::setSearchPaths(
        QStringLiteral("icons"), { TestGuard::sourceDir() + QStringLiteral("/images/dark") });
    TestGuard::installConnectionGuard();
    TestStationsX11 tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_StationsX11.moc"
