/*
 * Starts a virtual X desktop and runs the server window in it, driving it with xdotool key and
 * mouse events as a user would. main prepares the display and accessibility bus before the
 * application exists, and leaves the results in two globals that decide which tests are skipped.
 * Before each test the settings store shared through SettingsManager is reset to two known
 * servers, and each test then builds its own window on it. The tests compare three places that
 * must agree: the visible widgets, the window's working copy and the saved list in the store.
 */
#include "AccessibilityBus.h"
#include "ModalAnswerer.h"
#include "TestGuard.h"
#include "XdoTool.h"
#include "XvfbServer.h"

#include "managers/ServerWindow.h"
#include "settings/SettingsManager.h"
#include "widgets/AccessibleFactory.h"

#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

// The server manager in a real X window: Tab through the form, F2 and Return
// in the list, the Close key with each answer of its question (xdotool), and
// the names a screen reader hears through pyatspi.
namespace {

using XdoTool::xdotool;

// Set once in main before the tests run. An empty value makes initTestCase skip the whole class.
QByteArray g_display;
// Filled in by startDesktop through its address. While it stays null, only the screen reader test
// is skipped.
AccessibilityBus *g_bus = nullptr;

// Takes one xdotool key name or chord, such as "ctrl+w", and sends it to whichever window has the
// focus. Callers therefore focus the list or the window first.
bool key(const QString &k)
{
    return xdotool({ QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("40"), k });
}

// Takes the application name and the wanted names joined by '|'. It looks up to 150 times, 0.1 s
// apart, for an application of that name that already exposes an element called "Servers", because
// the accessibility tree fills in after the window appears; without one it exits with 1. For a
// name that occurs more than once the first role found in the walk is kept. Each wanted name gives
// one line, such as "Servers: list" or "Delete server: missing".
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
            if any(a.name == 'Servers' for a in walk(candidate)):
                app = candidate
    if app is not None:
        break
    time.sleep(0.1)
if app is None:
    sys.exit(1)
found = {}
for a in walk(app):
    found.setdefault(a.name, a.getRoleName())
for name in wanted:
    print('%s: %s' % (name, found.get(name, 'missing')))
)PY";

} // namespace

class TestServerWindowX11 : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // The one shared instance, not a fresh store per test, so changes a test saves would reach the
    // next one if init() did not reset them.
    SettingsManager *m_store = SettingsManager::instance();

    // Waits until the window is both exposed and active, since xdotool keys go to the active
    // window and would be lost if sent earlier.
    void showWindow(ServerWindow &window)
    {
        window.move(10, 10);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }

    // Activates the window again before focusing, because a dialog closed just before may have
    // held the activation. hasFocus() is true only in the active window.
    void focusList(ServerWindow &window)
    {
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        auto *list = window.findChild<QListWidget *>(QStringLiteral("serverListWidget"));
        list->setFocus();
        QTRY_VERIFY(list->hasFocus());
    }

    // Entries made here differ only in name, so a test can tell rows apart by name alone and
    // recognise any other field as its own edit.
    static SettingsManager::ServerSettings server(const QString &name)
    {
        SettingsManager::ServerSettings s;
        s.name = name;
        s.address = QStringLiteral("127.0.0.1");
        s.port = 8000;
        s.password = QStringLiteral("hackme");
        s.mountpoint = QStringLiteral("/live");
        s.user = QStringLiteral("source");
        return s;
    }

private slots:
    void initTestCase()
    {
        // A skip in initTestCase skips the test functions of the class as well, so they need not
        // check for the tools themselves.
        if (g_display.isEmpty())
            QSKIP("Xvfb is not installed");
        if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
            QSKIP("xdotool is not installed");
        QVERIFY(m_dir.isValid());
        // Ties the store to a file in the temporary directory, which lives as long as this test
        // object.
        QCOMPARE(m_store->init(m_dir.filePath(QStringLiteral("ORVIX.ini"))),
            SettingsManager::SettingsOk);
    }

    void init()
    {
        // Runs before each test and ahead of any window, so the window built afterwards starts
        // from exactly Alpha at index 0 and Beta at index 1.
        m_store->setDefaultSettings();
        m_store->stationSettingsList.clear();
        m_store->serverSettingsList = { server(QStringLiteral("Alpha")), server(QStringLiteral("Beta")) };
    }

    // Tab walks the shown controls in the form's order: the list pane, the
    // type buttons, the shown page's fields, then Cancel and Save.
    void tabFollowsTheFormOrder()
    {
        // Declared before the window so that it is destroyed after it. A parent destroyed first
        // would try to delete a child that lives on the stack.
        QWidget parent;
        ServerWindow window(&parent);
        window.resize(853, 1000);
        showWindow(window);
        focusList(window);
        QStringList visited;
        // Records the object name of each widget that gains focus. The new widget is null when
        // focus goes nowhere, and such changes are left out.
        QObject::connect(qApp, &QApplication::focusChanged, &window,
            [&visited](QWidget *, QWidget *now) {
                if (now)
                    visited << now->objectName();
            });
        QStringList presses;
        // The expected walk has 26 stops plus the type button, so 40 presses reach Save with some
        // to spare even if a style adds a stop.
        for (int i = 0; i < 40; ++i)
            presses << QStringLiteral("Tab");
        QVERIFY(xdotool(QStringList { QStringLiteral("key"), QStringLiteral("--delay"),
                            QStringLiteral("30") }
            + presses));
        // xdotool can return before the application has handled the key events, so the check is
        // retried while events are processed.
        QTRY_VERIFY(visited.contains(QStringLiteral("saveButton")));
        // Drops what the surplus presses visited after the first arrival at Save, where the walk
        // starts over.
        visited = visited.mid(0, visited.indexOf(QStringLiteral("saveButton")) + 1);
        // Of the type buttons Tab enters the group once; the rest of the walk
        // is exact.
        const auto radio = [&window](const QString &name) {
            // An unknown name finds no widget, and the cast of null stays null, so only real radio
            // buttons match.
            return qobject_cast<QRadioButton *>(window.findChild<QWidget *>(name)) != nullptr;
        };
        // Checked before the radio buttons are removed, as the exact comparison below can no
        // longer see them.
        QVERIFY(visited.contains(QStringLiteral("icecastRadioButton")));
        visited.removeIf(radio);
        const QStringList expected { "importVELNServersButton", "sortAZButton", "sortZAButton",
            "addServerButton", "duplicateServerButton", "deleteServerButton", "scrollArea",
            "testConnectionButton", "icecastAddressLineEdit", "icecastPortLineEdit",
            "icecastUsernameLineEdit", "icecastMountpointLineEdit", "icecastPasswordLineEdit",
            "icecastShowHidePasswordButton", "icecastLegacyCheckBox", "icecastICYMetadataCheckBox",
            "icecastEncryptionCheckBox", "icecastCustomListenersURLLineEdit",
            "icecastCustomListenersMountpointLineEdit", "icecastIcyNameLineEdit",
            "icecastIcyDescriptionLineEdit", "icecastIcyGenreLineEdit", "icecastIcyURLLineEdit",
            "icecastPublicCheckBox", "cancelButton", "saveButton" };
        QStringList scrollFree = expected;
        // A scroll area whose contents fit may not take focus on this style.
        if (!visited.contains(QStringLiteral("scrollArea")))
            scrollFree.removeAll(QStringLiteral("scrollArea"));
        QCOMPARE(visited, scrollFree);
    }

    // F2 renames the current entry in place, Return ends the edit; the Close
    // key then asks, and each of its three answers does what it says.
    void renameAndTheCloseQuestion()
    {
        QWidget parent;
        ServerWindow window(&parent);
        auto *list = window.findChild<QListWidget *>(QStringLiteral("serverListWidget"));
        auto *title = window.findChild<QGroupBox *>(QStringLiteral("serverSettingsGroupBox"));
        showWindow(window);

        // Nothing changed: no question.
        {
            // No answer is prepared, and the empty texts afterwards show that no dialog came up.
            ModalAnswerer answerer;
            focusList(window);
            QVERIFY(key(QStringLiteral("ctrl+w")));
            QTRY_VERIFY(!window.isVisible());
            QVERIFY(answerer.texts.isEmpty());
        }

        // Closing only hid the window, so the same object is shown again and the pointers to its
        // list and title stay valid.
        showWindow(window);
        focusList(window);
        QVERIFY(key(QStringLiteral("Down")));
        QCOMPARE(window.currentServerIndex(), 1);
        QVERIFY(key(QStringLiteral("F2")));
        // Selects the old name so that the typed text replaces it instead of being added to it.
        QVERIFY(key(QStringLiteral("ctrl+a")));
        QVERIFY(xdotool({ QStringLiteral("type"), QStringLiteral("Gamma") }));
        QVERIFY(key(QStringLiteral("Return")));
        // One rename has to arrive in three places: the row text, the working copy and the title
        // of the settings group.
        QCOMPARE(list->item(1)->text(), QStringLiteral("Gamma"));
        QCOMPARE(window.workingServerList().at(1).name, QStringLiteral("Gamma"));
        QCOMPARE(title->title(), QStringLiteral("Gamma"));

        {
            ModalAnswerer answerer({ QStringLiteral("Cancel") });
            QVERIFY(key(QStringLiteral("ctrl+w")));
            QTRY_COMPARE(answerer.texts.size(), 1);
            QCOMPARE(answerer.texts.at(0),
                QStringLiteral("Do you want to save your changes before closing?"));
            QVERIFY(window.isVisible());
        }
        // Cancel keeps the unsaved rename, which is why the next Close key asks again.
        QCOMPARE(window.workingServerList().at(1).name, QStringLiteral("Gamma"));
        {
            ModalAnswerer answerer({ QStringLiteral("Discard Changes") });
            focusList(window);
            QVERIFY(key(QStringLiteral("ctrl+w")));
            QTRY_VERIFY(!window.isVisible());
            QCOMPARE(answerer.texts.size(), 1);
        }
        // The rename lived in the working copy only, so after discarding it the store still holds
        // the old name.
        QCOMPARE(m_store->serverSettingsList.at(1).name, QStringLiteral("Beta"));

        showWindow(window);
        // Showing the window again has to bring back the stored names, not the discarded working
        // copy.
        QCOMPARE(list->item(1)->text(), QStringLiteral("Beta"));
        focusList(window);
        list->setCurrentRow(1);
        QVERIFY(key(QStringLiteral("F2")));
        QVERIFY(key(QStringLiteral("ctrl+a")));
        QVERIFY(xdotool({ QStringLiteral("type"), QStringLiteral("Delta") }));
        QVERIFY(key(QStringLiteral("Return")));
        // Created after the rename so that it counts only signals sent while closing; saving must
        // send exactly one.
        QSignalSpy changed(&window, &ServerWindow::serverSettingsChangedSignal);
        {
            // A doubled ampersand is how Qt button text spells a literal one, since a single one
            // marks a shortcut key.
            ModalAnswerer answerer({ QStringLiteral("Save && Close") });
            QVERIFY(key(QStringLiteral("ctrl+w")));
            QTRY_VERIFY(!window.isVisible());
            QCOMPARE(answerer.texts.size(), 1);
        }
        QCOMPARE(changed.count(), 1);
        QCOMPARE(m_store->serverSettingsList.at(1).name, QStringLiteral("Delta"));
    }

    // A row dragged with the mouse moves the entry in the working copy too,
    // and the entry being edited keeps its edits.
    void dragReordersTheWorkingCopy()
    {
        // Added before the window is built, giving rows Alpha, Beta and Gamma and a target two
        // rows away from the source.
        m_store->serverSettingsList.append(server(QStringLiteral("Gamma")));
        QWidget parent;
        ServerWindow window(&parent);
        auto *list = window.findChild<QListWidget *>(QStringLiteral("serverListWidget"));
        showWindow(window);
        // Edits the mountpoint of the current entry, Alpha, without saving, so the drag has a
        // pending edit to carry along.
        window.findChild<QLineEdit *>(QStringLiteral("icecastMountpointLineEdit"))->setText("/edited");
        const QRect from = list->visualItemRect(list->item(0));
        const QRect to = list->visualItemRect(list->item(2));
        const QPoint a = list->viewport()->mapToGlobal(from.center());
        // Aims near the bottom edge of the last row, so that the drop lands after that row and not
        // before it.
        const QPoint b = list->viewport()->mapToGlobal(QPoint(to.center().x(), to.bottom() - 1));
        const auto n = [](int v) { return QString::number(v); };
        // The pointer moves in small steps because Qt starts a drag only past a minimum distance,
        // 10 pixels by default: 6 is still below it, 14 is beyond. The pauses give the application
        // time to handle each step before the button is released.
        QVERIFY(xdotool({ "mousemove", n(a.x()), n(a.y()), "mousedown", "1", "sleep", "0.2",
            "mousemove", n(a.x()), n(a.y() + 6), "sleep", "0.2", "mousemove", n(a.x()),
            n(a.y() + 14), "sleep", "0.2", "mousemove", n(b.x()), n(b.y()), "sleep", "0.3",
            "mousemove", n(b.x()), n(b.y() + 1), "sleep", "0.3", "mouseup", "1" }));
        // The expected order is Beta, Gamma, Alpha. The drop is handled after xdotool has sent it,
        // hence the retry.
        QTRY_COMPARE(list->item(2)->text(), QStringLiteral("Alpha"));
        QStringList working;
        for (const auto &entry : window.workingServerList())
            working << entry.name;
        QStringList shown;
        for (int row = 0; row < list->count(); ++row)
            shown << list->item(row)->text();
        QCOMPARE(working, shown);
        // The edit has followed Alpha from index 0 to index 2 rather than staying with the row
        // number.
        QCOMPARE(window.workingServerList().at(2).mountpoint, QStringLiteral("/edited"));
    }

    void screenReaderNames()
    {
        if (!g_bus)
            QSKIP("D-Bus, at-spi2-core or python3-pyatspi is not installed");
        QWidget parent;
        ServerWindow window(&parent);
        showWindow(window);
        const QStringList names { QStringLiteral("Servers"), QStringLiteral("Add server"),
            QStringLiteral("Duplicate server"), QStringLiteral("Delete server"),
            QStringLiteral("Test connection"), QStringLiteral("Show password"),
            QStringLiteral("Import from VELN config") };
        // Runs the script once for the given names and returns its output. A failed run only logs
        // a warning here; the callers' checks on the output then fail. The limit of 60 s leaves
        // room for the script's own wait of about 15 s.
        const auto ask = [&](const QStringList &wanted) {
            const AccessibilityBus::Result r = g_bus->runPython(QString::fromUtf8(kScript),
                { QCoreApplication::applicationName(), wanted.join(QLatin1Char('|')) }, 60000);
            if (!r.finished || r.exitCode != 0)
                qWarning("pyatspi: %s", r.errors.constData());
            return QString::fromUtf8(r.output);
        };
        QString out = ask(names);
        QVERIFY2(out.contains(QStringLiteral("Servers: list")), qPrintable(out));
        QVERIFY2(out.contains(QStringLiteral("Add server: push button")), qPrintable(out));
        QVERIFY2(out.contains(QStringLiteral("Test connection: push button")), qPrintable(out));
        for (const QString &name : names)
            QVERIFY2(!out.contains(name + QStringLiteral(": missing")), qPrintable(out));

        // The button's accessible name depends on its state, so the tree is read afresh after the
        // click.
        window.findChild<QPushButton *>(QStringLiteral("icecastShowHidePasswordButton"))->click();
        out = ask({ QStringLiteral("Hide password") });
        QVERIFY2(out.contains(QStringLiteral("Hide password: push button")), qPrintable(out));
    }
};

int main(int argc, char **argv)
{
    // Comes first so that nothing below can read or write the user's real home.
    TestGuard::isolateHome();
    XvfbServer xvfb;
    AccessibilityBus bus;
    // Has to run before QApplication, which connects to the display in its constructor. The server
    // and the bus are also declared before the application, so they are destroyed after it.
    g_display = bus.startDesktop(xvfb, 1024, 1100, &g_bus);
    QApplication app(argc, argv);
    installAccessibleFactory();
    // Lets paths beginning with "icons:" resolve to the source tree's dark images.
    QDir::setSearchPaths(
        QStringLiteral("icons"), { TestGuard::sourceDir() + QStringLiteral("/images/dark") });
    TestGuard::installConnectionGuard();
    TestServerWindowX11 tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_ServerWindowX11.moc"
