/*
 * Main starts a virtual display and an accessibility bus before the application object exists.
 * initTestCase then seeds an INI file and builds one MainWindow over fake audio and MIDI backends,
 * and the slots share that window and its settings window. They run in the order they are declared
 * and leave state behind, such as the current page and the shown developer section. A slot that
 * needs the window open therefore tests for that first and falls back on the shortcut. Results are
 * read from widgets, from the text a Python script prints about the accessibility tree, and from
 * the INI file on disk.
 */
#include "AccessibilityBus.h"
#include "FakeAudioBackend.h"
#include "FakeMidiBackend.h"
#include "MainWindowTestSettings.h"
#include "ModalAnswerer.h"
#include "TestGuard.h"
#include "XvfbServer.h"

#include "foundation/AppLook.h"
#include "mainwindow/MainWindow.h"
#include "audio/DeviceSetup.h"
#include "settings/SettingsManager.h"
#include "streaming/SongTitleService.h"
#include "settingswindow/SettingsWindow.h"
#include "widgets/AccessibleFactory.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QListWidget>
#include <QProcess>
#include <QScopeGuard>
#include <QSettings>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

// The settings window of a whole main window on a private X server: opened
// with Ctrl+, and driven by real keys (xdotool), and read the way a screen
// reader reads it (AT-SPI).
namespace {

// Filled by main from startDesktop. An empty value makes initTestCase skip the whole run, and the
// xterm slot passes it on as its display.
QByteArray g_display;
// Main passes this pointer's address to startDesktop. The slots that use the accessibility tree
// skip themselves while it is null.
AccessibilityBus *g_bus = nullptr;

bool haveTool(const char *name)
{
    // findExecutable searches PATH and returns an empty string when the program is not there.
    return !QStandardPaths::findExecutable(QLatin1String(name)).isEmpty();
}

// Runs xdotool to its end while this thread's event loop keeps running.
int xdotool(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    // A program that does not start gives -1, which the callers' comparison with 0 turns into a
    // failure.
    if (!process.waitForStarted(5000))
        return -1;
    QElapsedTimer timer;
    timer.start();
    // The windows that must receive the keys live in this thread, so a blocking waitForFinished
    // would keep them from handling the presses. The loop gives up after 15 seconds.
    while (process.state() != QProcess::NotRunning && timer.elapsed() < 15000)
        QTest::qWait(20);
    return process.exitCode();
}

int key(const QString &keys)
{
    // A space separates presses, so "Down Down" becomes two arguments and two key strokes in one
    // xdotool run, while "ctrl+comma" stays one chord.
    return xdotool(QStringList { QStringLiteral("key") } + keys.split(QLatin1Char(' ')));
}

// Takes the application name and, optionally, the word all, which includes widgets that are not
// showing. It looks for the window up to 150 times with 0.1 s between tries and exits with 1 when
// it does not turn up. On success it prints one "role|name" line per widget, the format the slots
// below split or compare whole.
const char *kScript = R"PY(
import sys, time, pyatspi

everything = len(sys.argv) > 2 and sys.argv[2] == 'all'

def walk(acc):
    yield acc
    for i in range(acc.childCount):
        child = acc.getChildAtIndex(i)
        # Hidden pages are left out unless asked for: each of their widgets
        # costs a round trip.
        if child is not None and (everything or child.getState().contains(pyatspi.STATE_SHOWING)):
            yield from walk(child)

window = None
for _ in range(150):
    for app in pyatspi.Registry.getDesktop(0):
        if app is None or app.name != sys.argv[1]:
            continue
        # The windows are the application's children: walking every other
        # window's widgets to find this one took a minute.
        for i in range(app.childCount):
            top = app.getChildAtIndex(i)
            if top is not None and top.name == 'ORVIX Settings' \
                    and top.getRoleName() in ('dialog', 'frame', 'window'):
                window = top
    if window is not None:
        break
    time.sleep(0.1)
if window is None:
    sys.exit(1)
for acc in walk(window):
    print('%s|%s' % (acc.getRoleName(), acc.name))
)PY";

// Gives an empty array when the file cannot be opened, which differs from the 32 bytes of a real
// SHA-256 digest.
QByteArray fileHash(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly)
        ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256)
        : QByteArray();
}

} // namespace

class TestSettingsWindowX11 : public QObject
{
    Q_OBJECT

    FakeAudioBackend m_audio;
    FakeMidiBackend m_midi;
    QTemporaryDir m_dir;
    // Declared after the backends and the directory, so it would be destroyed before them even if
    // cleanupTestCase had not already reset it.
    std::unique_ptr<MainWindow> m_window;
    // Borrowed from the main window's tool windows in initTestCase. The test does not delete it,
    // and it must not be used once m_window is reset.
    SettingsWindow *m_settingsWindow = nullptr;

    // The same file is seeded before the start, hashed around the Escape and Ctrl+W presses, and
    // read back at the end.
    QString iniPath() const { return m_dir.filePath(QStringLiteral("ORVIX.ini")); }
    // Looked up by object name on each call. findChild gives null for an unknown name, so renaming
    // the widget breaks the callers that dereference the result.
    QWidget *developer() const
    {
        return m_settingsWindow->findChild<QGroupBox *>(QStringLiteral("developerSection"));
    }
    QStackedWidget *stack() const
    {
        return m_settingsWindow->findChild<QStackedWidget *>(QStringLiteral("settingsStackedWidget"));
    }
    // xdotool types into whichever window has the focus, so the main window has to be exposed and
    // active before the shortcut is sent. The first step that fails returns false. Success means
    // the settings window became the active one within 5 seconds.
    bool openWithCtrlComma()
    {
        m_window->show();
        if (!QTest::qWaitForWindowExposed(m_window.get()))
            return false;
        m_window->activateWindow();
        if (!QTest::qWaitForWindowActive(m_window.get()))
            return false;
        if (key(QStringLiteral("ctrl+comma")) != 0)
            return false;
        return QTest::qWaitFor([this] { return m_settingsWindow->isActiveWindow(); }, 5000);
    }

private slots:
    void initTestCase()
    {
        // A skip in initTestCase keeps the other test slots from running, so they need not check
        // for the display or xdotool again.
        if (g_display.isEmpty())
            QSKIP("Xvfb is not installed");
        if (!haveTool("xdotool"))
            QSKIP("xdotool is not installed");
        QVERIFY(m_dir.isValid());
        {
            // The inner scope matters: QSettings writes its pending values when it is destroyed,
            // so the file is complete before MainWindow is built from that directory.
            QSettings ini(iniPath(), QSettings::IniFormat);
            MainWindowTestSettings::writeSettingsWindowLaunch(ini, m_dir.path());
            // The stored name is the host API in brackets followed by the device name, and matches
            // the "ALSA" and "Card" registered with the fake backend below.
            ini.setValue("AudioSettings/input1Name", "[ALSA] Card");
            ini.setValue("AudioSettings/defaultInputDeviceInitialized", true);
        }
        m_audio.addHostApi(QStringLiteral("ALSA"));
        m_audio.addDevice(QStringLiteral("ALSA"), QStringLiteral("Card"), 2, 2, { 48000 }, { 48000 });
        // Both fakes are in place before the main window is constructed, so device lookups made
        // during its construction already meet them.
        DeviceSetup::setAudioBackend(&m_audio);
        DeviceSetup::setMidiBackend(&m_midi);
        AppLook::loadFonts();
        CommandLineArgs args;
        args.instanceDirectory = args.instanceDirectoryRaw = m_dir.path();
        m_window = std::make_unique<MainWindow>(args);
        m_settingsWindow = m_window->toolWindows()->settingsWindow();
        QVERIFY(m_settingsWindow);
    }

    void cleanupTestCase()
    {
        // The pointer is still null when initTestCase skipped before building the window, and
        // cleanup runs in that case too.
        if (m_window)
            m_window->close();
        // The window goes before the audio backend is withdrawn, so its teardown still finds the
        // fake registered.
        m_window.reset();
        DeviceSetup::setAudioBackend(nullptr);
    }

    // Has to run before the slot that shows the developer section, because the section stays
    // visible from then on.
    void developerKeysOfTheMainWindowDoNotReachTheSection()
    {
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        ModalAnswerer boxes;
        QCOMPARE(key(QStringLiteral("ctrl+shift+d")), 0);
        // There is no event to wait for when nothing should happen, so a fixed pause gives a
        // misdirected key time to take effect.
        QTest::qWait(300);
        // isHidden looks at the section's own flag. A test of isVisible would prove nothing here,
        // since the window around it is closed.
        QVERIFY(developer()->isHidden());
        QVERIFY(!m_settingsWindow->isVisible());
    }

    void ctrlCommaOpensTheAudioPageAndArrowsWalkTheList()
    {
        QVERIFY(openWithCtrlComma());
        QCOMPARE(m_settingsWindow->windowTitle(), QStringLiteral("ORVIX Settings"));
        QCOMPARE(m_settingsWindow->size(), QSize(700, 750));
        QCOMPARE(stack()->currentWidget()->objectName(), QStringLiteral("audioSettings"));
        auto *list = m_settingsWindow->findChild<QListWidget *>(QStringLiteral("settingsListWidget"));
        // The page list comes first in the tab order.
        QTRY_COMPARE(QApplication::focusWidget(), list);
        QCOMPARE(key(QStringLiteral("Down")), 0);
        QTRY_COMPARE(stack()->currentWidget()->objectName(), QStringLiteral("streamSettings"));
        // From index 1 two presses move to 1 + 2 = 3. Waiting on the stack rather than the list
        // shows that the page follows the selection.
        QCOMPARE(key(QStringLiteral("Down Down")), 0);
        QTRY_COMPARE(stack()->currentIndex(), 3);
        QCOMPARE(key(QStringLiteral("End")), 0);
        QTRY_COMPARE(stack()->currentWidget()->objectName(), QStringLiteral("miscSettings"));
        QCOMPARE(key(QStringLiteral("Home")), 0);
        QTRY_COMPARE(stack()->currentIndex(), 0);
    }

    void ctrlShiftDShowsTheDeveloperSectionForGood()
    {
        // Reuses the window the previous slot left active. Run alone, the slot opens it through
        // the shortcut.
        QVERIFY(m_settingsWindow->isActiveWindow() || openWithCtrlComma());
        QCOMPARE(key(QStringLiteral("ctrl+shift+d")), 0);
        QTRY_VERIFY(developer()->isVisible());
        // The second press shows that the shortcut does not toggle: the section must still be
        // visible after the pause.
        QCOMPARE(key(QStringLiteral("ctrl+shift+d")), 0);
        QTest::qWait(200);
        QVERIFY(developer()->isVisible());
    }

    void screenReaderReadsTheListTheStackAndTheAudioControls()
    {
        if (!g_bus)
            QSKIP("D-Bus, at-spi2-core or python3-pyatspi is not installed");
        QVERIFY(m_settingsWindow->isVisible() || openWithCtrlComma());
        // Without the word all, the script reports the widgets that are showing, so this covers
        // the page list and the current page.
        const AccessibilityBus::Result r = g_bus->runPython(
            QString::fromUtf8(kScript), { QCoreApplication::applicationName() }, 60000);
        QVERIFY2(r.finished && r.exitCode == 0, r.errors.constData());
        const QStringList lines = QString::fromUtf8(r.output).split(QLatin1Char('\n'));
        // Keeps what follows the first bar: "list|Settings pages" becomes "Settings pages". The
        // role is dropped because these names are checked for presence alone, and the whole lines
        // further down check role and name together.
        QStringList names;
        for (const QString &line : lines)
            names << line.section(QLatin1Char('|'), 1);
        for (const char *name : { "Settings pages", "Settings page", "Audio", "Stream", "Record",
                 "Song update", "Song protocol", "Audio Player", "Network Control", "ORVIX Remote",
                 "MIDI Control", "ORVIX Link", "Notifications", "Security", "Misc", "Input 1:",
                 "Input 1 mono", "Input 2 mono", "Monitor:", "Update device lists",
                 "Ducking attack", "Ducking release", "Enable Audio Debug" })
            QVERIFY2(names.contains(QLatin1String(name)),
                qPrintable(QLatin1String(name) + QStringLiteral(" missing in\n") + r.output));
        QVERIFY2(lines.contains(QStringLiteral("list|Settings pages")), r.output.constData());
        // A combo box is named by its label; the chosen device is its value.
        QVERIFY2(lines.contains(QStringLiteral("combo box|Input 1 device")), r.output.constData());
        QVERIFY2(!lines.contains(QStringLiteral("combo box|[ALSA] Card")), r.output.constData());
    }

    void screenReaderReadsTheSongPagesButtons()
    {
        if (!g_bus)
            QSKIP("D-Bus, at-spi2-core or python3-pyatspi is not installed");
        QVERIFY(m_settingsWindow->isVisible() || openWithCtrlComma());
        // The guard puts the page back even when a failed check returns early, so later slots
        // start from the page they would have had.
        const int before = m_settingsWindow->currentPage();
        auto restore = qScopeGuard([&] { m_settingsWindow->setCurrentPage(before); });
        const QList<QPair<int, QStringList>> pages = {
            { SettingsWindow::SongUpdatePage,
                { QStringLiteral("Choose song text file"), QStringLiteral("Update list of window titles") } },
            { SettingsWindow::SongProtocolPage,
                { QStringLiteral("Choose protocol folder"), QStringLiteral("Write song protocol file") } },
        };
        for (const auto &page : pages) {
            // The script leaves hidden pages out, so a page has to be the current one before its
            // buttons can be read.
            m_settingsWindow->setCurrentPage(page.first);
            const AccessibilityBus::Result r = g_bus->runPython(
                QString::fromUtf8(kScript), { QCoreApplication::applicationName() }, 60000);
            QVERIFY2(r.finished && r.exitCode == 0, r.errors.constData());
            QStringList names;
            for (const QString &line : QString::fromUtf8(r.output).split(QLatin1Char('\n')))
                names << line.section(QLatin1Char('|'), 1);
            for (const QString &name : page.second)
                QVERIFY2(names.contains(name), qPrintable(name + QStringLiteral(" missing in\n") + r.output));
        }
    }

    // Works through the widgets directly instead of through keys, so the settings window need not
    // be open for this slot.
    void windowTitleOfARealXtermBecomesTheSong()
    {
        if (!haveTool("xterm"))
            QSKIP("xterm is not installed");
        QProcess xterm;
        // The title has the form the song source must report back unchanged. The sleep of 60
        // seconds keeps the terminal open beyond the waits of 20 and 10 seconds below.
        xterm.start(QStringLiteral("xterm"),
            { QStringLiteral("-display"), QString::fromLatin1(g_display), QStringLiteral("-T"),
                QStringLiteral("Artist - Title"), QStringLiteral("-e"), QStringLiteral("sleep"),
                QStringLiteral("60") });
        QVERIFY(xterm.waitForStarted(5000));
        auto *group = m_settingsWindow->findChild<QGroupBox *>(QStringLiteral("songWindowTitleGroupBox"));
        auto *list = m_settingsWindow->findChild<QComboBox *>(QStringLiteral("songWindowTitleComboBox"));
        // Runs on early returns as well, so the title source is switched off and the terminal
        // ended before the next slot.
        auto stop = qScopeGuard([&] {
            group->setChecked(false);
            emit group->clicked(false);
            xterm.kill();
            xterm.waitForFinished(3000);
        });
        // setChecked emits toggled but not clicked, so the signal a user's click would send is
        // emitted by hand.
        group->setChecked(true);
        emit group->clicked(true);
        auto *update = m_settingsWindow->findChild<QPushButton *>(
            QStringLiteral("songUpdateWindowTitlesButton"));
        const QString entry = QStringLiteral("xterm: Artist - Title");
        // The window may not be mapped at the first scan, so the button is clicked again at each
        // poll until the entry shows up. The lambda is called in place because the macro takes a
        // single expression to re-evaluate.
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                update->click();
                return list->findText(entry) >= 0;
            }(),
            20000);
        const int index = list->findText(entry);
        list->setCurrentIndex(index);
        // setCurrentIndex does not emit activated, which stands for a choice made by the user. For
        // the entry "xterm: Artist - Title" the stored name must be the part before the colon.
        emit list->activated(index);
        QCOMPARE(SettingsManager::instance()->songUpdateSettings.windowTitleAppName,
            QStringLiteral("xterm"));
        // The running source polls that program's window once a second.
        QTRY_COMPARE_WITH_TIMEOUT(m_window->songTitles()->plainSong(),
            QStringLiteral("Artist - Title"), 10000);
    }

    void escapeHidesWithoutWritingAndTheCloseKeyWrites()
    {
        QVERIFY(m_settingsWindow->isActiveWindow() || openWithCtrlComma());
        QVERIFY(QTest::qWaitForWindowActive(m_settingsWindow));
        // The shortcut is sent just when the section is still hidden, so the slot works both alone
        // and after the slot that showed it.
        if (developer()->isHidden())
            QCOMPARE(key(QStringLiteral("ctrl+shift+d")), 0);
        QTRY_VERIFY(developer()->isVisible());
        // Changes the value in memory but not on disk, so that any save made on Escape would alter
        // the file's hash.
        SettingsManager::instance()->audioSettings.signalThreshold = -33;
        const QByteArray before = fileHash(iniPath());
        QCOMPARE(key(QStringLiteral("Escape")), 0);
        QTRY_VERIFY(!m_settingsWindow->isVisible());
        QCOMPARE(fileHash(iniPath()), before);

        QVERIFY(openWithCtrlComma());
        // Closing and opening again keeps the developer section.
        QVERIFY(developer()->isVisible());
        QCOMPARE(key(QStringLiteral("ctrl+w")), 0);
        QTRY_VERIFY(!m_settingsWindow->isVisible());
        QVERIFY(fileHash(iniPath()) != before);
        // A fresh QSettings reads the saved value back by key. A changed hash alone would not show
        // that the threshold was among what was written.
        QCOMPARE(QSettings(iniPath(), QSettings::IniFormat)
                     .value(QStringLiteral("AudioSettings/signalThreshold"))
                     .toInt(),
            -33);
    }

    void screenReaderReadsTheRemoteDotAndTheMidiControls()
    {
        if (!g_bus)
            QSKIP("D-Bus, at-spi2-core or python3-pyatspi is not installed");
        QVERIFY(m_settingsWindow->isVisible() || openWithCtrlComma());
        const auto read = [this] {
            // The status dot sits in a container the bridge reports as not showing.
            const AccessibilityBus::Result r = g_bus->runPython(QString::fromUtf8(kScript),
                { QCoreApplication::applicationName(), QStringLiteral("all") }, 60000);
            // A failed run yields an empty list, so the contains checks that follow fail instead
            // of reading partial output.
            return r.finished && r.exitCode == 0 ? QString::fromUtf8(r.output).split('\n')
                                                 : QStringList();
        };
        m_settingsWindow->setCurrentPage(SettingsWindow::WebRemotePage);
        // Not paired at the start: the dot of the start view is red.
        const QStringList remote = read();
        QVERIFY2(remote.contains(QStringLiteral("label|Not connected")),
            qPrintable(remote.join('\n')));
        QVERIFY(remote.contains(QStringLiteral("text|Pairing code of ORVIX Remote")));

        m_settingsWindow->setCurrentPage(SettingsWindow::MidiControlPage);
        const QStringList midi = read();
        for (const char *line : { "push button|Update device list",
                 "push button|Learn command parameters from your MIDI device",
                 "push button|Reset MIDI settings", "check box|Soft takeover" })
            QVERIFY2(midi.contains(QLatin1String(line)),
                qPrintable(QLatin1String(line) + QStringLiteral(" missing in\n") + midi.join('\n')));
    }
};

// The order counts. The home directory is isolated before anything else runs, and the display and
// bus come up before QApplication, which connects to the X server in its constructor. Both are
// declared ahead of the application and so outlive it.
int main(int argc, char **argv)
{
    TestGuard::isolateHome();
    XvfbServer xvfb;
    AccessibilityBus bus;
    g_display = bus.startDesktop(xvfb, 1280, 1024, &g_bus);
    QApplication app(argc, argv);
    // Installed before the test object builds a widget, so the factory is there when accessible
    // interfaces are first requested.
    installAccessibleFactory();
    TestGuard::installConnectionGuard();
    TestSettingsWindowX11 tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_SettingsWindowX11.moc"
