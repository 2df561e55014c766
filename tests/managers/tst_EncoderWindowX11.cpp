/*
 * Runs EncoderWindow on a virtual X display, sends it real key presses and reads its accessible
 * names from outside the process. main() starts the display and the accessibility bus before
 * QApplication exists and leaves the results in two globals, from which the tests decide whether
 * to run or skip. Each test starts from default settings, shows its own window and waits until it
 * is active, because xdotool types into whichever window has the focus. A ModalAnswerer stands by
 * wherever a key press may open a question.
 */
#include "AccessibilityBus.h"
#include "ModalAnswerer.h"
#include "TestGuard.h"
#include "XdoTool.h"
#include "XvfbServer.h"

#include "managers/EncoderWindow.h"
#include "settings/SettingsManager.h"
#include "widgets/AccessibleFactory.h"

#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

// The encoder manager in a real X window: the keyboard paths through its
// list (arrows, F2 to rename, the Close key) with xdotool, and the names a
// screen reader hears through pyatspi.
namespace {

using XdoTool::xdotool;

// Display name returned by startDesktop(); when it is empty, initTestCase() skips the whole run.
QByteArray g_display;
// Set by startDesktop() through its out parameter. It stays null when no accessibility bus could
// be had, which skips the screen reader test but not the keyboard test.
AccessibilityBus *g_bus = nullptr;

// Takes the application name and the wanted names joined by '|'. It looks for the application up
// to 150 times, 0.1 s apart, and accepts it once a node called Encoders is in its tree, so a
// half-built tree is not read. It prints one "name: True" or "name: False" line per wanted name,
// and exits with 1 if the application never appears.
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
            if any(a.name == 'Encoders' for a in walk(candidate)):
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

class TestEncoderWindowX11 : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    SettingsManager *m_store = SettingsManager::instance();

    // Both waits are needed: a key sent before the window is exposed and active would go
    // elsewhere. The tests call it again after a close, since the same window object is reused.
    void showWindow(EncoderWindow &window)
    {
        window.move(10, 10);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }

private slots:
    void initTestCase()
    {
        if (g_display.isEmpty())
            QSKIP("Xvfb is not installed");
        if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
            QSKIP("xdotool is not installed");
        QVERIFY(m_dir.isValid());
        QCOMPARE(m_store->init(m_dir.filePath(QStringLiteral("ORVIX.ini"))),
            SettingsManager::SettingsOk);
    }

    // Runs before each test. With the station list and the recorder's encoder name cleared, no
    // setting refers to a preset by name when the F2 test renames one.
    void init()
    {
        m_store->setDefaultSettings();
        m_store->stationSettingsList.clear();
        m_store->recordSettings.encoderName.clear();
    }

    // Arrows move through the presets and the panel follows; F2 renames the
    // current one in place; the Close key asks only after a change.
    void keyboardPaths()
    {
        QWidget parent;
        EncoderWindow window(&parent);
        showWindow(window);
        auto *list = window.findChild<QListWidget *>(QStringLiteral("encoderListWidget"));
        auto *title = window.findChild<QGroupBox *>(QStringLiteral("encoderSettingsGroupBox"));
        list->setFocus();
        QTRY_VERIFY(list->hasFocus());
        QVERIFY(xdotool({ QStringLiteral("key"), QStringLiteral("Down") }));
        QCOMPARE(window.currentEncoderIndex(), 1);
        QCOMPARE(title->title(), list->item(1)->text());
        // From row 1, Down goes to row 2 and Up returns to row 1. This needs at least three
        // default presets: with two, Down would stay put and Up would end on row 0.
        QVERIFY(xdotool({ QStringLiteral("key"), QStringLiteral("Down"), QStringLiteral("Up") }));
        QCOMPARE(window.currentEncoderIndex(), 1);

        // Nothing changed: the Close key closes without a question.
        {
            ModalAnswerer answerer;
            QVERIFY(xdotool({ QStringLiteral("key"), QStringLiteral("ctrl+w") }));
            QTRY_VERIFY(!window.isVisible());
            QVERIFY(answerer.titles.isEmpty());
        }

        showWindow(window);
        list->setFocus();
        QTRY_VERIFY(list->hasFocus());
        QVERIFY(xdotool({ QStringLiteral("key"), QStringLiteral("F2") }));
        // Selects the old name in the open editor, so the typed text replaces it instead of being
        // added to it.
        QVERIFY(xdotool({ QStringLiteral("key"), QStringLiteral("ctrl+a") }));
        QVERIFY(xdotool({ QStringLiteral("type"), QStringLiteral("Talk") }));
        QVERIFY(xdotool({ QStringLiteral("key"), QStringLiteral("Return") }));
        const int row = window.currentEncoderIndex();
        QCOMPARE(list->item(row)->text(), QStringLiteral("Talk"));
        QCOMPARE(window.workingEncoderList().at(row).name, QStringLiteral("Talk"));
        QCOMPARE(title->title(), QStringLiteral("Talk"));

        // Now the Close key asks; Cancel keeps the window and the edit.
        {
            // The answerer must exist before the key is sent, because the question opens while the
            // key is being handled.
            ModalAnswerer answerer({ QStringLiteral("Cancel") });
            QVERIFY(xdotool({ QStringLiteral("key"), QStringLiteral("ctrl+w") }));
            QTRY_COMPARE(answerer.texts.size(), 1);
            QCOMPARE(answerer.texts.at(0),
                QStringLiteral("Do you want to save your changes before closing?"));
            QVERIFY(window.isVisible());
        }
        QCOMPARE(window.workingEncoderList().at(row).name, QStringLiteral("Talk"));
        // The question took the activation away from the window, and the next ctrl+w reaches it
        // only once it is active again.
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        {
            ModalAnswerer answerer({ QStringLiteral("Discard Changes") });
            QVERIFY(xdotool({ QStringLiteral("key"), QStringLiteral("ctrl+w") }));
            QTRY_VERIFY(!window.isVisible());
            QCOMPARE(answerer.texts.size(), 1);
        }
        // Discarding puts the working list back to the stored one, so the name Talk is gone.
        QCOMPARE(window.workingEncoderList(), m_store->encoderSettingsList);
    }

    void screenReaderNames()
    {
        if (!g_bus)
            QSKIP("D-Bus, at-spi2-core or python3-pyatspi is not installed");
        QWidget parent;
        EncoderWindow window(&parent);
        showWindow(window);
        const QStringList names { QStringLiteral("Encoders"), QStringLiteral("Add encoder"),
            QStringLiteral("Duplicate encoder"), QStringLiteral("Delete encoder"),
            QStringLiteral("Sort encoders by name (A-Z)"),
            QStringLiteral("Sort encoders by name (Z-A)"), QStringLiteral("Validate settings"),
            QStringLiteral("Force minimum VBR bit rate"),
            QStringLiteral("Enable lowpass frequency"), QStringLiteral("Lowpass frequency in kHz"),
            QStringLiteral("Enable highpass width"), QStringLiteral("Highpass width in kHz") };
        // A combo box is heard by its current item on this platform; its name
        // is there for the others.
        QCOMPARE(window.findChild<QWidget *>(QStringLiteral("mp3VBRQualityComboBox"))->accessibleName(),
            QStringLiteral("VBR quality"));
        // The names travel as one argument split at '|', so none of them may contain that
        // character. The limit of 60000 ms leaves room beyond the script's own 15 s of waiting.
        const AccessibilityBus::Result r = g_bus->runPython(QString::fromUtf8(kScript),
            { QCoreApplication::applicationName(), names.join(QLatin1Char('|')) }, 60000);
        QVERIFY2(r.finished && r.exitCode == 0, r.errors.constData());
        const QString out = QString::fromUtf8(r.output);
        for (const QString &name : names)
            QVERIFY2(out.contains(name + QStringLiteral(": True")), qPrintable(out));
    }
};

// The home folder is redirected before anything can look up a path in it. The display and the bus
// are declared before the application, so they are destroyed after it and outlive its connection.
// The accessible factory is installed before any window is created.
int main(int argc, char **argv)
{
    TestGuard::isolateHome();
    XvfbServer xvfb;
    AccessibilityBus bus;
    g_display = bus.startDesktop(xvfb, 1024, 768, &g_bus);
    QApplication app(argc, argv);
    installAccessibleFactory();
    QDir::setSearchPaths(
        QStringLiteral("icons"), { TestGuard::sourceDir() + QStringLiteral("/images/dark") });
    TestGuard::installConnectionGuard();
    TestEncoderWindowX11 tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_EncoderWindowX11.moc"
