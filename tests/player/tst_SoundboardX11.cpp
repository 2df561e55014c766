/*
 * Starts a private X display and an accessibility bus before the application object exists, then
 * runs Qt tests against a live window. One test hands a Python script to the bus helper, which
 * reads and operates the widgets from another process, and compares its printed lines with signal
 * counts and board state here. The other drives the pointer with xdotool to drag a pad. Both build
 * their own audio node and window and share only the generated tone file. An empty display name
 * skips the whole run, while a null bus pointer skips just the screen reader test.
 */
#include "AccessibilityBus.h"
#include "SoundFixtures.h"
#include "TestGuard.h"
#include "XvfbServer.h"
#include "sources/APFileSourceNode.h"
#include "widgets/AccessibleFactory.h"
#include "widgets/Announcer.h"
#include "widgets/ClickableLabel.h"
#include "widgets/SoundboardButton.h"
#include "player/SoundboardWidget.h"

#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

// The sound board and the accessible widgets in a real X window with the
// accessibility bridge on: a pyatspi script reads names, roles, states and
// actions the way a screen reader does and runs the actions; xdotool drags a
// pad onto another and onto itself.
namespace {

// Both globals are filled in main before the tests run, because the test object has no other route
// to what was started there.
QByteArray g_display;
AccessibilityBus *g_bus = nullptr;

// Arguments for one xdotool pointer move in screen coordinates: QPoint(32, 45) gives "mousemove 32
// 45". The lists are concatenated into a single command chain.
QStringList at(const QPoint &global)
{
    return { QStringLiteral("mousemove"), QString::number(global.x()),
        QString::number(global.y()) };
}

// Searches all menus below the pad, since a menu that exists may be hidden. Returns null when none
// is open, which the polling timer treats as nothing to do yet.
QMenu *visibleMenu(QWidget *pad)
{
    for (QMenu *menu : pad->findChildren<QMenu *>())
        if (menu->isVisible())
            return menu;
    return nullptr;
}

// Polls up to 150 times with 0.1 s pauses until the application named in argv[1] exposes "Pad 3:
// Jingle", so a half-registered window is not read; otherwise it exits with 1. Descriptions are
// printed before any action runs, so they show the initial state. Two objects are called
// "Recording", the caption and the clickable label, hence the filter on role for the press. A
// widget that cannot be found ends in a Python exception and a non-zero exit code.
const char *kScript = R"PY(
import sys, time, pyatspi

def walk(acc):
    yield acc
    for i in range(acc.childCount):
        child = acc.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)

def describe(acc):
    try:
        action = acc.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
    except NotImplementedError:
        names = []
    states = acc.getState()
    flags = []
    if states.contains(pyatspi.STATE_CHECKABLE):
        flags.append('checkable')
    if states.contains(pyatspi.STATE_CHECKED):
        flags.append('checked')
    return '%s|%s|%s|%s|%s' % (acc.getRoleName(), acc.name, acc.description,
                               ','.join(flags), ','.join(names))

def find(app, name, role=None):
    for acc in walk(app):
        if acc.name == name and (role is None or acc.getRoleName() == role):
            return acc
    return None

def act(acc, wanted):
    action = acc.queryAction()
    for i in range(action.nActions):
        if action.getName(i) == wanted:
            action.doAction(i)
            return True
    return False

app = None
for _ in range(150):
    for candidate in pyatspi.Registry.getDesktop(0):
        if candidate is not None and candidate.name == sys.argv[1]:
            if find(candidate, 'Pad 3: Jingle') is not None:
                app = candidate
    if app is not None:
        break
    time.sleep(0.1)
if app is None:
    sys.exit(1)

for acc in walk(app):
    if acc.name in ('Pad 1, empty', 'Pad 3: Jingle', 'Recording', 'Record on start',
                    'Levels', 'Show list'):
        print(describe(acc))

results = []
results.append('press pad: %s' % act(find(app, 'Pad 3: Jingle'), 'Press'))
results.append('menu pad: %s' % act(find(app, 'Pad 3: Jingle'), 'ShowMenu'))
label = [a for a in walk(app) if a.name == 'Recording' and a.getRoleName() != 'label'][0]
results.append('press label: %s' % act(label, 'Press'))
results.append('toggle box: %s' % act(find(app, 'Record on start'), 'Toggle'))
box = find(app, 'Record on start')
results.append('box checked after: %s' % box.getState().contains(pyatspi.STATE_CHECKED))
print('\n'.join(results))
)PY";

// A window with what the screen reader should see.
struct Window
{
    // Held by value, it becomes the Qt parent of the widgets below once the layouts take them in,
    // and so deletes them. That is why no destructor is needed for the raw pointers.
    QWidget window;
    SoundboardWidget *board = new SoundboardWidget;
    QLabel *caption = new QLabel(QStringLiteral("Recording"));
    ClickableLabel *label = new ClickableLabel;
    QGroupBox *checkable = new QGroupBox(QStringLiteral("Record on &start"));
    QGroupBox *plain = new QGroupBox(QStringLiteral("Levels"));
    QTableWidget *table = new QTableWidget(2, 2);

    Window()
    {
        auto *layout = new QHBoxLayout(&window);
        layout->addWidget(board);
        auto *side = new QVBoxLayout;
        layout->addLayout(side);
        side->addWidget(caption);
        side->addWidget(label);
        side->addWidget(checkable);
        side->addWidget(plain);
        side->addWidget(table);
        // The caption supplies the accessible name and the time becomes the description, which the
        // test expects as "Recording|00:12:05".
        label->setText(QStringLiteral("00:12:05"));
        label->setNameLabel(caption);
        // A group box turned checkable starts out checked, so it is unchecked explicitly. The
        // script's single toggle must then end in the checked state.
        checkable->setCheckable(true);
        checkable->setChecked(false);
        // With this property set the table is expected to be announced as a panel, not as a table.
        table->setProperty("accessibleAsGroup", true);
        table->setAccessibleName(QStringLiteral("Show list"));
        window.resize(700, 360);
        window.move(20, 20);
    }
};

} // namespace

// qExec calls initTestCase first and then the test slots, with realPadDrags run once per data row.
class TestSoundboardX11 : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Path inside m_dir, so the file lasts as long as the test object and is removed with it.
    QString m_jingle;

private slots:
    void initTestCase()
    {
        // A skip in initTestCase skips every test in the class, as none can run without a display.
        if (g_display.isEmpty())
            QSKIP("Xvfb is not installed");
        QVERIFY(m_dir.isValid());
        m_jingle = m_dir.filePath(QStringLiteral("jingle.wav"));
        // Writes a four second stereo 440 Hz tone at 48 kHz. Rate and channels match the nodes
        // built in the tests, and the length matches the 4.0 passed to assignPad.
        QVERIFY(SoundFixtures::sox(
            { QStringLiteral("-n"), QStringLiteral("-r"), QStringLiteral("48000"),
                QStringLiteral("-c"), QStringLiteral("2"), m_jingle, QStringLiteral("synth"),
                QStringLiteral("4"), QStringLiteral("sine"), QStringLiteral("440") }));
    }

    void screenReaderReadsAndActs()
    {
        if (!g_bus)
            QSKIP("D-Bus, at-spi2-core or python3-pyatspi is not installed");
        APFileSourceNode node(48000, 2, 0.05f);
        // Declared after the node, so the window and its board are destroyed while the node still
        // exists.
        Window w;
        w.board->setFileSourceNode(&node);
        // Position 2 counts from zero and is announced as "Pad 3"; the following 3 is the uid that
        // padUid returns.
        w.board->assignPad(0, 2, 3, m_jingle, QStringLiteral("Jingle"), 4.0);
        w.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        QVERIFY(Announcer::instance()->isAssistiveTechnologyActive());
        // Drops whatever was announced during setup, so the check at the end sees only speech
        // caused by the script.
        Announcer::instance()->clearSpoken();

        SoundboardButton *pad = w.board->pad(0, 2);
        // The spies are created after setup, so signals from building the window, such as the
        // initial uncheck, do not count.
        QSignalSpy padClicked(pad, &SoundboardButton::clicked);
        QSignalSpy labelClicked(w.label, &ClickableLabel::clicked);
        QSignalSpy toggled(w.checkable, &QGroupBox::toggled);
        QSignalSpy cleared(pad, &SoundboardButton::draggedOut);
        // The menu the show-menu action opens: seen, then its entry chosen.
        QString menuEntries;
        QTimer watcher;
        watcher.setInterval(20);
        connect(&watcher, &QTimer::timeout, [&] {
            if (QMenu *menu = visibleMenu(pad)) {
                for (QAction *action : menu->actions())
                    menuEntries += action->text() + QLatin1Char(';');
                // Choosing the entry and closing the menu at once keeps the next 20 ms tick from
                // finding it again. A second sighting would make the text "Clear Pad;Clear Pad;"
                // and fail the comparison below.
                menu->actions().first()->trigger();
                menu->close();
            }
        });
        watcher.start();

        // The script questions this same process, so its own 15 s or so of polling has to fit
        // within the 60 s limit along with the actions.
        const AccessibilityBus::Result r = g_bus->runPython(
            QString::fromUtf8(kScript), { QCoreApplication::applicationName() }, 60000);
        QVERIFY2(r.finished && r.exitCode == 0, r.errors.constData());
        const QStringList lines = QString::fromUtf8(r.output).split(QLatin1Char('\n'));
        const QString all = QString::fromUtf8(r.output);
        // Prefix match, for the line whose description, states and actions are not pinned down.
        auto has = [&lines](const QString &prefix) {
            for (const QString &line : lines)
                if (line.startsWith(prefix))
                    return true;
            return false;
        };
        // role|name|description|states|actions; a grouping reads as "panel"
        // through this bridge.
        QVERIFY2(
            lines.contains(QStringLiteral("push button|Pad 1, empty|||SetFocus")), qPrintable(all));
        // The duration 4.0 reads as "00:04". An assigned pad offers Press and ShowMenu, whereas
        // the empty one above offers only SetFocus.
        QVERIFY2(lines.contains(
                     QStringLiteral("push button|Pad 3: Jingle|00:04||Press,ShowMenu,SetFocus")),
            qPrintable(all));
        QVERIFY2(lines.contains(QStringLiteral("push button|Recording|00:12:05||Press,SetFocus")),
            qPrintable(all));
        // The ampersand in "Record on &start" marks the mnemonic and must not appear in the name.
        // The empty state field shows that the box was still unchecked when read.
        QVERIFY2(lines.contains(QStringLiteral("check box|Record on start|||SetFocus,Toggle")),
            qPrintable(all));
        QVERIFY2(lines.contains(QStringLiteral("panel|Levels|||")), qPrintable(all));
        QVERIFY2(has(QStringLiteral("panel|Show list|")), qPrintable(all));
        QVERIFY2(lines.contains(QStringLiteral("press pad: True")), qPrintable(all));
        QVERIFY2(lines.contains(QStringLiteral("menu pad: True")), qPrintable(all));
        QVERIFY2(lines.contains(QStringLiteral("press label: True")), qPrintable(all));
        QVERIFY2(lines.contains(QStringLiteral("toggle box: True")), qPrintable(all));
        QVERIFY2(lines.contains(QStringLiteral("box checked after: True")), qPrintable(all));

        QCOMPARE(padClicked.count(), 1);
        QCOMPARE(labelClicked.count(), 1);
        QCOMPARE(toggled.count(), 1);
        QVERIFY(w.checkable->isChecked());
        // Retried, because the timer may handle the menu only after the script has returned.
        QTRY_COMPARE(menuEntries, QStringLiteral("Clear Pad;"));
        // Clearing through the menu is expected to emit the same signal as dragging the track out.
        QTRY_COMPARE(cleared.count(), 1);
        // The press played the pad, the menu's entry cleared it again; a
        // screen reader heard both.
        QVERIFY(w.board->isPadEmpty(0, 2));
        QStringList heard;
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                // The lambda runs again on each retry, so the list is rebuilt from scratch to
                // avoid piling up duplicates.
                heard.clear();
                for (const Announcer::Spoken &s : Announcer::instance()->spokenTexts())
                    heard.append(s.text);
                return heard.join(QLatin1Char('|'))
                    .contains(QLatin1String("Pad 3: Jingle, playing"));
            }(),
            8000);
    }

    // xdotool drags pad 3 onto pad 6: the track moves; dragged onto itself it
    // stays and nothing plays.
    void realPadDrags_data()
    {
        QTest::addColumn<bool>("ontoItself");
        QTest::newRow("onto another pad") << false;
        QTest::newRow("onto itself") << true;
    }
    void realPadDrags()
    {
        QFETCH(bool, ontoItself);
        if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
            QSKIP("xdotool is not installed");
        APFileSourceNode node(48000, 2, 0.05f);
        Window w;
        w.board->setLibraryId(QStringLiteral("lib-1"));
        w.board->setFileSourceNode(&node);
        w.board->assignPad(0, 2, 3, m_jingle, QStringLiteral("Jingle"), 4.0);
        w.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        w.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        SoundboardButton *source = w.board->pad(0, 2);
        SoundboardButton *target = w.board->pad(0, 5);
        QSignalSpy clicked(source, &SoundboardButton::clicked);
        QSignalSpy out(source, &SoundboardButton::draggedOut);
        QSignalSpy dropped(target, &SoundboardButton::padDataDropped);

        const QPoint start = source->mapToGlobal(QPoint(12, 12));
        // For the self-drag the pointer goes from (12, 12) to 6 pixels short of the right edge, a
        // long move that still ends on the same pad.
        const QPoint end = ontoItself ? source->mapToGlobal(QPoint(source->width() - 6, 20))
                                      : target->mapToGlobal(target->rect().center());
        // One xdotool run, so that it keeps moving while the drag's own loop
        // holds this thread.
        QStringList steps = at(start)
            + QStringList { QStringLiteral("mousedown"), QStringLiteral("1"),
                  QStringLiteral("sleep"), QStringLiteral("0.2") };
        // Six even steps with pauses, the last landing exactly on the end point. For a horizontal
        // distance of 120 the offsets are 20, 40, 60, 80, 100 and 120.
        for (int i = 1; i <= 6; ++i)
            steps += at(start + (end - start) * i / 6)
                + QStringList { QStringLiteral("sleep"), QStringLiteral("0.15") };
        // One pixel further on, so there is real motion over the destination before the button is
        // released.
        steps += at(end + QPoint(1, 0))
            + QStringList { QStringLiteral("sleep"), QStringLiteral("0.3"),
                  QStringLiteral("mouseup"), QStringLiteral("1") };
        QProcess xdotool;
        xdotool.start(QStringLiteral("xdotool"), steps);
        QVERIFY(xdotool.waitForStarted(5000));
        // The retry loop keeps processing events, which the pad needs in order to see the pointer
        // and carry out the drag.
        QTRY_VERIFY_WITH_TIMEOUT(xdotool.state() == QProcess::NotRunning, 15000);
        QCOMPARE(xdotool.exitCode(), 0);
        // The checks for zero signals would pass too early without time for late events to arrive.
        QTest::qWait(200);

        QCOMPARE(clicked.count(), 0);
        // -1 means that no pad is playing.
        QCOMPARE(w.board->playingPadIndex(), -1);
        if (ontoItself) {
            QCOMPARE(dropped.count(), 0);
            QCOMPARE(out.count(), 0);
            QCOMPARE(w.board->padUid(0, 2), 3);
            return;
        }
        QCOMPARE(dropped.count(), 1);
        QCOMPARE(out.count(), 1);
        // Uid, title, file path and duration must all arrive on the new pad, and the old one must
        // end up empty.
        QCOMPARE(w.board->padUid(0, 5), 3);
        QCOMPARE(w.board->padTitle(0, 5), QStringLiteral("Jingle"));
        QCOMPARE(w.board->pad(0, 5)->filePath(), m_jingle);
        QCOMPARE(w.board->pad(0, 5)->duration(), 4.0);
        QVERIFY(w.board->isPadEmpty(0, 2));
    }
};

int main(int argc, char **argv)
{
    // The order matters: the display and bus have to be up before QApplication connects to them.
    // Being declared earlier, they are also destroyed after it.
    TestGuard::isolateHome();
    XvfbServer xvfb;
    AccessibilityBus bus;
    g_display = bus.startDesktop(xvfb, 800, 600, &g_bus);
    QApplication app(argc, argv);
    installAccessibleFactory();
    // Lets paths that start with "icons:" resolve to the dark image folder in the source tree.
    QDir::setSearchPaths(
        QStringLiteral("icons"), { TestGuard::sourceDir() + QStringLiteral("/images/dark") });
    TestGuard::installConnectionGuard();
    TestSoundboardX11 tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_SoundboardX11.moc"
