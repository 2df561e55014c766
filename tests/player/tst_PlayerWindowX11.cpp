/*
 * Runs the player window against an X server started for this run and, where it can, checks it
 * from outside the process. The entry point brings up the server and the accessibility bus before
 * the application object and leaves the results in two globals, from which the tests decide
 * whether to run or skip. External tools go through one helper that keeps the event loop turning,
 * because window and test share a thread and the window must respond while the tool works. Player
 * settings return to their defaults before each test, so no window inherits the layout of an
 * earlier one.
 */
#include "AccessibilityBus.h"
#include "TestGuard.h"
#include "XvfbServer.h"
#include "player/PlayerWindow.h"
#include "settings/SettingsManager.h"
#include "widgets/AccessibleFactory.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDockWidget>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QtTest>

// The player window on a real 1920 x 1080 X server: where the first start puts
// it (read back with xwininfo), keys typed by xdotool, a dock dragged by its
// title, and what a screen reader reads of docks, menus and the status line.
namespace {

// Display name returned by the desktop start. When it is empty, initTestCase skips, and QtTest
// then skips the whole class.
QByteArray g_display;
// Stays null unless startDesktop sets it, so the screen reader test takes null as its reason to
// skip.
AccessibilityBus *g_bus = nullptr;

bool haveTool(const char *name)
{
    return !QStandardPaths::findExecutable(QLatin1String(name)).isEmpty();
}

// Runs a tool to its end while this thread's event loop keeps running.
QByteArray run(const QString &program, const QStringList &arguments, int *exitCode = nullptr)
{
    // A tool that does not start within five seconds gives empty output and leaves exitCode
    // untouched. Callers therefore preset it to -1, which cannot be mistaken for success.
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForStarted(5000))
        return {};
    QElapsedTimer timer;
    timer.start();
    // Waiting in 20 ms steps through qWait lets the window handle X events meanwhile. A blocking
    // waitForFinished would leave it deaf to the very keys and mouse moves the tool sends.
    while (process.state() != QProcess::NotRunning && timer.elapsed() < 15000)
        QTest::qWait(20);
    if (exitCode)
        *exitCode = process.exitCode();
    return process.readAllStandardOutput();
}

int xwininfoValue(const QByteArray &info, const char *label)
{
    // The label enters the pattern unescaped, so it must hold no regex characters. From "Width:
    // 1400" the capture gives 1400; the optional minus covers positions left of or above the
    // screen origin.
    const QRegularExpression re(QLatin1String(label) + QStringLiteral(":\\s+(-?\\d+)"));
    const auto match = re.match(QString::fromUtf8(info));
    // Far outside real window geometry, so a missing label or empty tool output fails the
    // comparison instead of passing as 0.
    return match.hasMatch() ? match.captured(1).toInt() : -100000;
}

// Arguments are the application name and the wanted names joined by '|'. The script polls up to
// 150 times, 0.1 s apart, until the application shows an element named Deck A, and exits with 1 if
// none appears. Each match prints as role|name|checked with the last field empty when unchecked; a
// status bar prints whatever its name, because its name is what the test wants to learn.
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
            if any(a.name == 'Deck A' for a in walk(candidate)):
                app = candidate
    if app is not None:
        break
    time.sleep(0.1)
if app is None:
    sys.exit(1)

wanted = set(sys.argv[2].split('|'))
for acc in walk(app):
    role = acc.getRoleName()
    if acc.name in wanted or role == 'status bar':
        states = acc.getState()
        checked = 'checked' if states.contains(pyatspi.STATE_CHECKED) else ''
        print('%s|%s|%s' % (role, acc.name, checked))
)PY";

} // namespace

class TestPlayerWindowX11 : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        if (g_display.isEmpty())
            QSKIP("Xvfb is not installed");
        QVERIFY(m_dir.isValid());
        // Keeping the file in the temporary directory means the run neither reads nor changes the
        // user's own settings.
        SettingsManager::instance()->init(m_dir.filePath(QStringLiteral("ORVIX.ini")));
    }

    void init()
    {
        // The settings object is a singleton and outlives each window, so a layout locked in one
        // test could otherwise carry over to the next.
        SettingsManager::instance()->playerSettings = SettingsManager::PlayerSettings {};
    }

    void firstStartCoversNinetyPercentCappedAndCentred()
    {
        if (!haveTool("xwininfo"))
            QSKIP("xwininfo is not installed");
        PlayerWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QRect area = w.screen()->availableGeometry();
        QCOMPARE(area.size(), QSize(1920, 1080));
        // Ninety percent of 1920 is 1728, which the cap cuts to 1400; ninety percent of 1080 is
        // 972. A larger minimum size wins over both, up to the screen size. With 1400 x 972 the
        // centred corner is at (260, 54).
        const int width = std::min(std::max(1400, w.minimumSizeHint().width()), 1920);
        const int height = std::min(std::max(972, w.minimumSizeHint().height()), 1080);
        QTRY_COMPARE(w.width(), width);
        // Qt may report the new width before the X server has finished placing the window, so give
        // the two time to agree before asking the server.
        QTest::qWait(100);
        const QByteArray info = run(
            QStringLiteral("xwininfo"), { QStringLiteral("-id"), QString::number(w.winId()) });
        QCOMPARE(xwininfoValue(info, "Width"), width);
        QCOMPARE(xwininfoValue(info, "Height"), height);
        QCOMPARE(xwininfoValue(info, "Absolute upper-left X"), (1920 - width) / 2);
        QCOMPARE(xwininfoValue(info, "Absolute upper-left Y"), (1080 - height) / 2);
        // Default dock sizes: decks share the width, Show List and sound board 70 : 30.
        auto dockWidth = [&](const char *name) {
            return w.findChild<QDockWidget *>(QLatin1String(name))->width();
        };
        QTRY_VERIFY(std::abs(dockWidth("deckADock") - dockWidth("deckBDock")) <= 8);
        // A 70 : 30 split gives 0.7; the bounds leave room for separators, minimum widths and
        // rounding.
        const double share = double(dockWidth("showListDock"))
            / (dockWidth("showListDock") + dockWidth("soundboardDock"));
        QVERIFY2(share > 0.6 && share < 0.8, qPrintable(QString::number(share)));
    }

    void keysFromTheKeyboard()
    {
        if (!haveTool("xdotool"))
            QSKIP("xdotool is not installed");
        PlayerWindow w;
        QSignalSpy settings(&w, &PlayerWindow::openPlayerSettingsRequested);
        const QStringList keys { QStringLiteral("ctrl+comma"), QStringLiteral("Escape"),
            QStringLiteral("ctrl+w") };
        for (const QString &key : keys) {
            // Two of the keys hide the window, so it is shown again for each one. No target window
            // is named to xdotool, so the key goes to whatever has the focus; without the wait for
            // activation it could land elsewhere.
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            w.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&w));
            int code = -1;
            run(QStringLiteral("xdotool"), { QStringLiteral("key"), key }, &code);
            QCOMPARE(code, 0);
            // The first key asks for the settings and must leave the window open; the other two
            // must close it.
            if (key == keys.first()) {
                QTRY_COMPARE(settings.count(), 1);
                QVERIFY(w.isVisible());
            } else {
                QTRY_VERIFY2(!w.isVisible(), qPrintable(key));
            }
        }
    }

    void aDockMovesByItsTitleOnlyWhileUnlocked_data()
    {
        QTest::addColumn<bool>("locked");
        QTest::newRow("unlocked") << false;
        QTest::newRow("locked") << true;
    }
    void aDockMovesByItsTitleOnlyWhileUnlocked()
    {
        QFETCH(bool, locked);
        if (!haveTool("xdotool"))
            QSKIP("xdotool is not installed");
        PlayerWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTest::qWait(200);
        // Triggering toggles the action, so this relies on the layout starting unlocked, as the
        // defaults set in init provide.
        if (locked)
            w.findChild<QAction *>(QStringLiteral("actionLockLayout"))->trigger();
        QDockWidget *dock = w.findChild<QDockWidget *>(QStringLiteral("soundboardDock"));
        const QRect before = dock->geometry();
        // Six pixels below the top edge at half width lies in the title, the part by which a dock
        // is dragged.
        const QPoint start = dock->mapToGlobal(QPoint(dock->width() / 2, 6));
        const QPoint end = start + QPoint(-300, -250);
        QStringList steps { QStringLiteral("mousemove"), QString::number(start.x()),
            QString::number(start.y()), QStringLiteral("mousedown"), QStringLiteral("1"),
            QStringLiteral("sleep"), QStringLiteral("0.2") };
        // The pointer travels in six steps with pauses, since one jump might not be taken as a
        // drag. Step 3 of 6, for example, is start + (-150, -125).
        for (int i = 1; i <= 6; ++i) {
            const QPoint p = start + (end - start) * i / 6;
            steps << QStringLiteral("mousemove") << QString::number(p.x()) << QString::number(p.y())
                  << QStringLiteral("sleep") << QStringLiteral("0.1");
        }
        steps << QStringLiteral("mouseup") << QStringLiteral("1");
        int code = -1;
        run(QStringLiteral("xdotool"), steps, &code);
        QCOMPARE(code, 0);
        QTest::qWait(200);
        if (locked) {
            QVERIFY(!dock->isFloating());
            QCOMPARE(dock->geometry(), before);
        } else {
            // Where the drop lands depends on the layout under the pointer, so either floating or
            // a changed geometry counts as moved.
            QVERIFY(dock->isFloating() || dock->geometry() != before);
        }
    }

    void screenReaderReadsDocksMenusAndStatus()
    {
        if (!g_bus)
            QSKIP("D-Bus, at-spi2-core or python3-pyatspi is not installed");
        PlayerWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Locking gives the menu a checked entry whose state the script must be able to read.
        w.findChild<QAction *>(QStringLiteral("actionLockLayout"))->setChecked(true);
        w.showStatusMessage(QStringLiteral("Show stopped."), 0, QColor(), false);
        const QStringList names { QStringLiteral("Deck A"), QStringLiteral("Deck B"),
            QStringLiteral("Crossfader"), QStringLiteral("Settings"), QStringLiteral("View"),
            QStringLiteral("Player settings"), QStringLiteral("Show Main Control"),
            QStringLiteral("Show Mixer"), QStringLiteral("Lock Layout"),
            QStringLiteral("Reset Layout") };
        // The call gets a minute, well beyond the roughly 15 seconds the script itself may spend
        // looking for the application.
        const AccessibilityBus::Result r = g_bus->runPython(QString::fromUtf8(kScript),
            { QCoreApplication::applicationName(), names.join(QLatin1Char('|')) }, 60000);
        QVERIFY2(r.finished && r.exitCode == 0, r.errors.constData());
        const QString all = QString::fromUtf8(r.output);
        const QStringList lines = all.split(QLatin1Char('\n'));
        // An unchecked line still splits into three parts, the last one empty, so an empty string
        // here demands that the checked state is absent. One matching line is enough, as a name
        // may occur under several roles.
        auto has = [&](const QString &name, const QString &checked) {
            for (const QString &line : lines) {
                const QStringList parts = line.split(QLatin1Char('|'));
                if (parts.size() == 3 && parts.at(1) == name && parts.at(2) == checked)
                    return true;
            }
            return false;
        };
        for (const char *name : { "Deck A", "Deck B", "Crossfader", "Settings", "View",
                 "Player settings", "Show Mixer", "Reset Layout" })
            QVERIFY2(
                has(QLatin1String(name), QString()), qPrintable(name + QStringLiteral("\n") + all));
        for (const char *name : { "Show Main Control", "Lock Layout" })
            QVERIFY2(has(QLatin1String(name), QStringLiteral("checked")),
                qPrintable(name + QStringLiteral("\n") + all));
        QVERIFY2(lines.contains(QStringLiteral("status bar|Show stopped.|")), qPrintable(all));
    }
};

int main(int argc, char **argv)
{
    TestGuard::isolateHome();
    XvfbServer xvfb;
    AccessibilityBus bus;
    // Must come before QApplication, whose constructor connects to the display. Server and bus are
    // also declared ahead of the application, so they are destroyed after it.
    g_display = bus.startDesktop(xvfb, 1920, 1080, &g_bus);
    QApplication app(argc, argv);
    installAccessibleFactory();
    QDir::setSearchPaths(
        QStringLiteral("icons"), { TestGuard::sourceDir() + QStringLiteral("/images/dark") });
    TestGuard::installConnectionGuard();
    TestPlayerWindowX11 tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_PlayerWindowX11.moc"
