/*
 * Types real keys into SettingsWindow on a private X server and reads the INI file afterwards to
 * see what closing the window wrote. The main function prepares the home directory, the server,
 * the window manager and the environment before Qt starts, and leaves its findings in two globals
 * that initTestCase turns into skips. The cases share the one SettingsManager and one INI file in
 * a temporary directory, so init puts the defaults back each time. Input goes through xdotool,
 * outside Qt, so each step waits for the widget to show the result before the next key is sent.
 */
#include "TestGuard.h"
#include "WindowManager.h"
#include "XdoTool.h"
#include "XvfbServer.h"

#include "settings/SettingsManager.h"
#include "settingswindow/SettingsWindow.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

// The settings window closed by the window manager (Alt+F4 under openbox)
// while the cursor is still in a field: the file holds what was typed. And
// Tab, typed for real, leaves a multi-line field instead of writing into it.
namespace {

// Stays empty when Xvfb did not start, which initTestCase reads as a reason to skip.
QByteArray g_display;
// True once the window manager runs on that display. Without one nothing would turn Alt+F4 into a
// close request.
bool g_managed = false;

} // namespace

class TestSettingsWindowCloseX11 : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    SettingsManager *m_store = SettingsManager::instance();

    // Used both for the store's init and for reading back, so the check looks at the very file the
    // window saves to.
    QString iniPath() const { return m_dir.filePath(QStringLiteral("ORVIX.ini")); }

private slots:
    void initTestCase()
    {
        // A skip in initTestCase skips all the cases, so none of them has to test for the tools
        // itself.
        if (g_display.isEmpty())
            QSKIP("Xvfb is not installed");
        if (!g_managed)
            QSKIP("openbox is not installed");
        if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
            QSKIP("xdotool is not installed");
        QVERIFY(m_dir.isValid());
        QCOMPARE(m_store->init(iniPath()), SettingsManager::SettingsOk);
    }

    void init()
    {
        // Runs before each data row too, so text typed by one row can't make a later one pass.
        m_store->setDefaultSettings();
        m_store->recordSettings.folder = m_dir.path();
        // Differs from the show_%H.mp3 typed by the record row, so finding that name in the file
        // proves it was written.
        m_store->recordSettings.fileName = QStringLiteral("rec_%Y.mp3");
    }

    // Keys typed into the field, then Alt+F4 with the cursor still there.
    void closingByTheWindowManagerKeepsTheFieldWithTheCursor_data()
    {
        // Each row names the page to open, the object name of the field, the keys to type, the INI
        // key to read and the text expected there.
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");
        QTest::newRow("mail server") << int(SettingsWindow::NotificationsPage)
                                     << "smtpServerLineEdit" << "mail.example.org"
                                     << "NotificationSettings/mailServer" << "mail.example.org";
        QTest::newRow("mail sender") << int(SettingsWindow::NotificationsPage)
                                     << "smtpSenderLineEdit" << "dj@example.org"
                                     << "NotificationSettings/mailSender" << "dj@example.org";
        QTest::newRow("record file name") << int(SettingsWindow::RecordPage)
                                          << "recordFileNameLineEdit" << "show_%H.mp3"
                                          << "RecordSettings/fileName" << "show_%H.mp3";
        QTest::newRow("reconnect delay") << int(SettingsWindow::StreamPage)
                                         << "reconnectDelaySpinBox" << "7"
                                         << "StreamSettings/reconnectDelay" << "7";
        QTest::newRow("split interval") << int(SettingsWindow::RecordPage)
                                        << "fileSplitIntervalSpinBox" << "45"
                                        << "RecordSettings/fileSplitInterval" << "45";
        QTest::newRow("link port") << int(SettingsWindow::LinkPage) << "orvixLinkPortSpinBox"
                                   << "23456" << "OrvixLinkSettings/listenPort" << "23456";
    }
    void closingByTheWindowManagerKeepsTheFieldWithTheCursor()
    {
        QFETCH(int, page);
        QFETCH(QString, field);
        QFETCH(QString, keys);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        QWidget parent;
        // Declared after its parent, so it is destroyed first and the parent never deletes a
        // window that lives on the stack.
        SettingsWindow window(&parent);
        window.setSettingsWidgets();
        window.setCurrentPage(page);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
        // The keys are sent to no particular window and land wherever the X focus is, so the
        // window has to be active first.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        auto *editor = window.findChild<QWidget *>(field);
        QVERIFY2(editor, qPrintable(field));
        // For a spin box the text sits in its inner line edit, and the cast to QLineEdit further
        // down needs that one.
        if (auto *spin = qobject_cast<QAbstractSpinBox *>(editor))
            editor = spin->findChild<QLineEdit *>();
        editor->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(editor->hasFocus());
        // Selects the old content so that the typed keys replace it instead of being added to it.
        QVERIFY(XdoTool::xdotool({ QStringLiteral("key"), QStringLiteral("ctrl+a") }));
        QVERIFY(XdoTool::xdotool({ QStringLiteral("type"), QStringLiteral("--delay"),
            QStringLiteral("20"), keys }));
        // The keys arrive through the event loop after xdotool has returned, so wait for them
        // before closing. Comparing only the start lets a spin box show a suffix after the digits.
        QTRY_VERIFY(qobject_cast<QLineEdit *>(editor)->text().startsWith(keys));
        QVERIFY(XdoTool::xdotool({ QStringLiteral("key"), QStringLiteral("alt+F4") }));
        QTRY_VERIFY_WITH_TIMEOUT(!window.isVisible(), 5000);

        // Read only once the window is hidden. Numbers are compared as text, so a split interval
        // of 45 must come back as "45".
        QSettings ini(iniPath(), QSettings::IniFormat);
        QCOMPARE(ini.value(key).toString(), expected);
    }

    // Tab and Shift+Tab leave the mail message and come back, typed as a user
    // types them; the message saved on Alt+F4 holds no tab character.
    void tabLeavesTheMailMessageAndWritesNoTab()
    {
        QWidget parent;
        SettingsWindow window(&parent);
        window.setSettingsWidgets();
        window.setCurrentPage(SettingsWindow::NotificationsPage);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        auto *message = window.findChild<QPlainTextEdit *>(QStringLiteral("messagePlainTextEdit"));
        QVERIFY(message);
        message->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(message->hasFocus());
        QVERIFY(XdoTool::xdotool({ QStringLiteral("key"), QStringLiteral("ctrl+a") }));
        QVERIFY(XdoTool::xdotool({ QStringLiteral("type"), QStringLiteral("--delay"),
            QStringLiteral("20"), QStringLiteral("On air") }));
        QTRY_COMPARE(message->toPlainText(), QStringLiteral("On air"));

        QVERIFY(XdoTool::xdotool({ QStringLiteral("key"), QStringLiteral("Tab") }));
        QTRY_VERIFY(!message->hasFocus());
        // Losing the focus is not enough: it must have gone to another widget of this same window,
        // not to nothing.
        QVERIFY(QApplication::focusWidget());
        QVERIFY(window.isAncestorOf(QApplication::focusWidget()));
        QVERIFY(XdoTool::xdotool({ QStringLiteral("key"), QStringLiteral("shift+Tab") }));
        QTRY_VERIFY(message->hasFocus());
        // The first Shift+Tab came back into the message; this one leaves it backwards, so both
        // directions are tried from inside the field.
        QVERIFY(XdoTool::xdotool({ QStringLiteral("key"), QStringLiteral("shift+Tab") }));
        QTRY_VERIFY(!message->hasFocus());
        // Three tab keys later the text is still the six characters typed.
        QCOMPARE(message->toPlainText(), QStringLiteral("On air"));

        QVERIFY(XdoTool::xdotool({ QStringLiteral("key"), QStringLiteral("alt+F4") }));
        QTRY_VERIFY_WITH_TIMEOUT(!window.isVisible(), 5000);
        QSettings ini(iniPath(), QSettings::IniFormat);
        const QString saved = ini.value(QStringLiteral("NotificationSettings/mailBody")).toString();
        QCOMPARE(saved, QStringLiteral("On air"));
        QVERIFY(!saved.contains(QLatin1Char('\t')));
    }
};

int main(int argc, char **argv)
{
    // Comes first, before anything can look up a path in the home directory.
    TestGuard::isolateHome();
    XvfbServer xvfb;
    // Declared after the server, so the manager is destroyed while its display still exists; the
    // application, declared later still, goes before both.
    WindowManager manager;
    if (xvfb.start(1920, 1080)) {
        g_display = xvfb.display();
        // Qt picks its platform and display when QApplication is constructed, so both variables
        // must be set before that.
        qputenv("DISPLAY", g_display);
        qputenv("QT_QPA_PLATFORM", "xcb");
        g_managed = manager.start(g_display);
    }
    QApplication app(argc, argv);
    TestGuard::installConnectionGuard();
    TestSettingsWindowCloseX11 tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_SettingsWindowCloseX11.moc"
