/*
 * Drives ServerWindow through its widgets, found by object name, and compares three states: what
 * the form shows, the window's working list and the shared settings store with its file. Each test
 * fills the store first and then builds a window, which starts from that list; init() empties the
 * store before every test and data row. Questions are answered by a ModalAnswerer and file dialogs
 * by a chooser function, so nothing waits for a user. The connection tests talk to a local Icecast
 * process, and the last tests read the saved file with Python and with a second settings object.
 */
#include "IcecastServer.h"
#include "ModalAnswerer.h"
#include "TestGuard.h"

#include "managers/ServerWindow.h"
#include "settings/SettingsManager.h"
#include "widgets/AccessibleFactory.h"
#include "streaming/ServerType.h"
#include "foundation/Util.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAccessible>
#include <QSpinBox>
#include <QComboBox>
#include <QDir>
#include <QProcess>
#include <QLineEdit>
#include <QLabel>
#include <QCheckBox>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>

// The server manager offscreen: its form, the working copy that only Save
// stores, and the import of VELN server lists from files the tests write,
// with the file dialog answered by the test.
class TestServerWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void fieldsAreNamedByTheirLabels_data();
    void fieldsAreNamedByTheirLabels();
    void init();
    void cleanup();
    void formStartsEmptyWithTheLargeAddButton();
    void onlySaveStoresTheWorkingCopy();
    void selectingAMissingServerIsRecorded();
    void importFromAChosenFileAddsOnlyNewNamesInOrder();
    void importRefusalsAndCancelsChangeNothing_data();
    void importRefusalsAndCancelsChangeNothing();
    void defaultConfigurationOffersThreeWays_data();
    void defaultConfigurationOffersThreeWays();
    void vanishedDefaultFileIsReportedAsUnreadable();
    void connectionTestReportsTheServersAnswer_data();
    void connectionTestReportsTheServersAnswer();

    // The list.
    void namesCountFromTwoAndCopiesCarryEveryField();
    void refusedRenamesAndDeletesRestoreTheOldText();
    void deletingTheLastEntryEmptiesTheList();
    void sortAndDragKeepTheWorkingCopyInStep();
    void closeAsksAgainAfterEachClose();
    void failedSaveKeepsTheStoreAndTheEdits();
    void lockedSaveStaysLockedInTheCloseQuestion();
    void aSecretThatCannotBeReadNowIsKeptOnSave_data();
    void aSecretThatCannotBeReadNowIsKeptOnSave();

    // The entry editor.
    void everyPageShowsAndStoresItsFields_data();
    void everyPageShowsAndStoresItsFields();
    void switchingTypeKeepsTheOtherFieldsButNotTls();
    void legacyProtocolAndIcyMetadataExcludeEachOther();
    void secretsShowAndHideAndAreKeptAsTyped();
    void stillImagePreviewFollowsThePath();
    void entryChecks_data();
    void entryChecks();
    void formHoldsTheEntryPaneInAScrollAreaAndFocusInOrder();
    void savedListIsReadBackByConfigparser();

private:
    // Writes a new file for the importer to read and returns its path, or an empty string if it
    // cannot be opened.
    QString write(const QByteArray &content);
    QString defaultVelnPath() const;
    void addServer(const QString &name);
    // Fills the shown Icecast page so that it passes its checks.
    static void fillShown(ServerWindow &window);
    QStringList rows(ServerWindow &window) const;

    QTemporaryDir m_dir;
    // One instance shared with the windows under test, so whatever a test leaves in it is seen by
    // the next one unless init() resets it.
    SettingsManager *m_store = SettingsManager::instance();
    // What the window passed to the file chooser, recorded by the lambdas given to
    // setFileChooser(). init() replaces it before each test and data row, so calls counts a single
    // run.
    struct Chooser
    {
        int calls = 0;
        QString caption;
        QString folder;
        QString filter;
        QString answer;
    } m_chooser;
};

namespace {

// The srv_ent key lists the entry names separated by semicolons, and each name has a section of
// its own. Importing this text into an empty list gives the rows Studio A and Backup, in that
// order.
const QByteArray kTwoServers = "[main]\nsrv_ent=Studio A;Backup\n"
                               "[Studio A]\naddress=a.example\nport=8010\ntype=1\n"
                               "[Backup]\naddress=b.example\nport=8020\ntype=2\n";

} // namespace

QString TestServerWindow::write(const QByteArray &content)
{
    // The counter is shared by all calls, so two files written in one test get different names
    // (velnrc1, velnrc2) and neither overwrites the other.
    static int serial = 0;
    const QString path = m_dir.filePath(QStringLiteral("velnrc%1").arg(++serial));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(content);
    return path;
}

// The place where the importer looks by itself. It depends on XDG_DATA_HOME lying inside the
// test's own home, which initTestCase() checks, because cleanup() deletes this file after every
// test.
QString TestServerWindow::defaultVelnPath() const
{
    return qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/velnrc");
}

// Works on the entry that is current in the window, so the new entry must already be selected.
// Tests call it before they add a further entry or press Save. The port goes in as text because
// its field is a line edit.
void TestServerWindow::fillShown(ServerWindow &window)
{
    window.findChild<QLineEdit *>(QStringLiteral("icecastAddressLineEdit"))->setText("127.0.0.1");
    window.findChild<QLineEdit *>(QStringLiteral("icecastPortLineEdit"))->setText("8000");
    window.findChild<QLineEdit *>(QStringLiteral("icecastPasswordLineEdit"))->setText("hackme");
    window.findChild<QLineEdit *>(QStringLiteral("icecastMountpointLineEdit"))->setText("/live");
    window.findChild<QLineEdit *>(QStringLiteral("icecastUsernameLineEdit"))->setText("source");
}

// Appends to the store and not to a window, so tests call it before they build the window. The
// type is left at its default; the address, port, login and mountpoint are the same fields that
// fillShown() fills in the form.
void TestServerWindow::addServer(const QString &name)
{
    SettingsManager::ServerSettings server;
    server.name = name;
    server.address = QStringLiteral("127.0.0.1");
    server.port = 8000;
    server.password = QStringLiteral("hackme");
    server.mountpoint = QStringLiteral("/live");
    server.user = QStringLiteral("source");
    m_store->serverSettingsList.append(server);
}

// Reads the texts the user sees. Comparing them with workingServerList() shows whether the list
// widget and the working copy still agree.
QStringList TestServerWindow::rows(ServerWindow &window) const
{
    QStringList texts;
    auto *list = window.findChild<QListWidget *>(QStringLiteral("serverListWidget"));
    for (int row = 0; row < list->count(); ++row)
        texts << list->item(row)->text();
    return texts;
}

// The accessible factory goes in before the first window, so that the field name test gets its
// interfaces. The last check stops the run if the data folder is not inside the test home, since
// cleanup() removes a file there.
void TestServerWindow::initTestCase()
{
    installAccessibleFactory();
    QCoreApplication::setOrganizationName(QStringLiteral("ORVIX"));
    QCoreApplication::setApplicationName(QStringLiteral("ORVIX"));
    QVERIFY(m_dir.isValid());
    QCOMPARE(
        m_store->init(m_dir.filePath(QStringLiteral("ORVIX.ini"))), SettingsManager::SettingsOk);
    QVERIFY(qEnvironmentVariable("XDG_DATA_HOME").startsWith(TestGuard::homeDir()));
}

// A screen reader names each field after its label (or the name given where
// the label alone is ambiguous), never after its group's title or its current value.
void TestServerWindow::fieldsAreNamedByTheirLabels_data()
{
    // The row tag is the object name of the widget and the column is the name it must announce. A
    // field added to the form needs a row here and a higher count in the test below.
    QTest::addColumn<QString>("name");
    QTest::newRow("icecastAddressLineEdit") << QStringLiteral("Address");
    QTest::newRow("icecastPortLineEdit") << QStringLiteral("Port");
    QTest::newRow("icecastUsernameLineEdit") << QStringLiteral("Username");
    QTest::newRow("icecastMountpointLineEdit") << QStringLiteral("Mountpoint");
    QTest::newRow("icecastPasswordLineEdit") << QStringLiteral("Password");
    QTest::newRow("icecastCustomListenersURLLineEdit") << QStringLiteral("Custom Listeners URL (optional)");
    QTest::newRow("icecastCustomListenersMountpointLineEdit") << QStringLiteral("Custom Listeners Mountpoint (optional)");
    QTest::newRow("icecastIcyNameLineEdit") << QStringLiteral("Station name");
    QTest::newRow("icecastIcyDescriptionLineEdit") << QStringLiteral("Description");
    QTest::newRow("icecastIcyGenreLineEdit") << QStringLiteral("Genre");
    QTest::newRow("icecastIcyURLLineEdit") << QStringLiteral("URL");
    QTest::newRow("shoutcastAddressLineEdit") << QStringLiteral("Address");
    QTest::newRow("shoutcastPortLineEdit") << QStringLiteral("Port");
    QTest::newRow("shoutcastPasswordLineEdit") << QStringLiteral("Password");
    QTest::newRow("shoutcastUsernameLineEdit") << QStringLiteral("DJ / User ID (optional)");
    QTest::newRow("shoutcastStreamIDLineEdit") << QStringLiteral("Stream ID (optional)");
    QTest::newRow("shoutcastCustomListenersURLLineEdit") << QStringLiteral("Custom Listeners URL (optional)");
    QTest::newRow("shoutcastIcyNameLineEdit") << QStringLiteral("Station name");
    QTest::newRow("shoutcastIcyDescriptionLineEdit") << QStringLiteral("Description");
    QTest::newRow("shoutcastIcyGenreLineEdit") << QStringLiteral("Genre");
    QTest::newRow("shoutcastIcyURLLineEdit") << QStringLiteral("URL");
    QTest::newRow("shoutcastIcyIRCLineEdit") << QStringLiteral("IRC");
    QTest::newRow("shoutcastIcyICQLineEdit") << QStringLiteral("ICQ");
    QTest::newRow("shoutcastIcyAIMLineEdit") << QStringLiteral("AIM");
    QTest::newRow("webRTCWhipLineEdit") << QStringLiteral("WebRTC (WHIP) URL");
    QTest::newRow("webRTCICEServerLineEdit") << QStringLiteral("ICE Server (optional)");
    QTest::newRow("webRTCBearerLineEdit") << QStringLiteral("Bearer token (optional)");
    QTest::newRow("orvixLinkAddressLineEdit") << QStringLiteral("Server address");
    QTest::newRow("orvixLinkPortLineEdit") << QStringLiteral("Port");
    QTest::newRow("orvixLinkClientPasswordLineEdit") << QStringLiteral("Password");
    QTest::newRow("rtmpUrlLineEdit") << QStringLiteral("Server URL");
    QTest::newRow("rtmpStreamKeyLineEdit") << QStringLiteral("Stream key");
    QTest::newRow("rtmpStillPathLineEdit") << QStringLiteral("Still image file path");
}

void TestServerWindow::fieldsAreNamedByTheirLabels()
{
    QFETCH(QString, name);
    QWidget parent;
    ServerWindow window(&parent);
    window.show();
    auto *field = window.findChild<QWidget *>(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(field);
    // Asks the same interface an assistive tool would use, so a label that is on screen but not
    // tied to its field is noticed.
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(field);
    QVERIFY(iface);
    QCOMPARE(iface->text(QAccessible::Name), name);
    if (auto *box = qobject_cast<QComboBox *>(field))
        QCOMPARE(iface->text(QAccessible::Value), box->currentText());

    // Every field of the form is in the table.
    if (qstrcmp(QTest::currentDataTag(), "icecastAddressLineEdit") == 0) {
        int fields = 0;
        for (QWidget *w : window.findChildren<QWidget *>()) {
            if (qobject_cast<QLineEdit *>(w) || qobject_cast<QComboBox *>(w)
                || qobject_cast<QAbstractSpinBox *>(w))
                fields += w->parent() && !qobject_cast<QComboBox *>(w->parent())
                        && !qobject_cast<QAbstractSpinBox *>(w->parent()) ? 1 : 0;
        }
        QCOMPARE(fields, 33);
    }
}

// Runs before every test function and every data row. Tests therefore begin without servers, and a
// window built without further setup has an empty list.
void TestServerWindow::init()
{
    m_store->setDefaultSettings();
    m_store->serverSettingsList.clear();
    m_chooser = Chooser();
}

// Runs after every data row, also after a failed one. A file left here would make the next window
// offer the default location instead of opening the chooser. When there is no file, remove() just
// returns false.
void TestServerWindow::cleanup()
{
    QFile::remove(defaultVelnPath());
}

void TestServerWindow::formStartsEmptyWithTheLargeAddButton()
{
    QWidget parent;
    ServerWindow window(&parent);
    QCOMPARE(window.objectName(), QStringLiteral("ServerWindow"));
    QCOMPARE(window.windowTitle(), QStringLiteral("ORVIX Server Manager"));
    // Size and modality are read before show(), so they are what the constructor set.
    QVERIFY(window.isModal());
    QCOMPARE(window.size(), QSize(853, 700));
    auto *import = window.findChild<QPushButton *>(QStringLiteral("importVELNServersButton"));
    QCOMPARE(import->text(), QStringLiteral("Import from VELN"));
    QCOMPARE(import->toolTip(), QStringLiteral("Import servers from a VELN configuration file"));
    QCOMPARE(import->accessibleName(), QStringLiteral("Import from VELN config"));
    // In a button text "&&" stands for one visible ampersand; a single one would mark a shortcut
    // key.
    QCOMPARE(window.findChild<QPushButton *>(QStringLiteral("saveButton"))->text(),
        QStringLiteral("Save && Close"));
    QCOMPARE(window.findChild<QPushButton *>(QStringLiteral("testConnectionButton"))->text(),
        QStringLiteral(" Test Connection"));

    window.show();
    // isVisible() is true only once the window itself is shown, so show() has to come first. For
    // the WebRTC button isHidden() is used because it tells that the widget itself was hidden,
    // whatever its page or parent does.
    QVERIFY(window.findChild<QWidget *>(QStringLiteral("largeAddServerButton"))->isVisible());
    QVERIFY(!window.findChild<QWidget *>(QStringLiteral("testConnectionButton"))->isEnabled());
    QVERIFY(!window.findChild<QWidget *>(QStringLiteral("serverTypeGroupBox"))->isEnabled());
    QVERIFY(window.findChild<QWidget *>(QStringLiteral("webRTCRadioButton"))->isHidden());
    // The first entry takes the plain name New Server and becomes current, which hides the large
    // button and enables the test button.
    window.findChild<QPushButton *>(QStringLiteral("largeAddServerButton"))->click();
    QCOMPARE(rows(window), QStringList { QStringLiteral("New Server") });
    QVERIFY(!window.findChild<QWidget *>(QStringLiteral("largeAddServerButton"))->isVisible());
    QVERIFY(window.findChild<QWidget *>(QStringLiteral("testConnectionButton"))->isEnabled());
    // The shown entry is completed before the next one is added, so that leaving it raises no
    // complaint. The second entry gets the number 2, as the first counts as number one.
    fillShown(window);
    window.findChild<QPushButton *>(QStringLiteral("addServerButton"))->click();
    QCOMPARE(rows(window), (QStringList { "New Server", "New Server 2" }));
    QCOMPARE(window.currentServerIndex(), 1);
    QCOMPARE(window.findChild<QGroupBox *>(QStringLiteral("serverSettingsGroupBox"))->title(),
        QStringLiteral("New Server 2"));
    window.setSaveButtonEnabled(false);
    QVERIFY(!window.findChild<QWidget *>(QStringLiteral("saveButton"))->isEnabled());
}

void TestServerWindow::onlySaveStoresTheWorkingCopy()
{
    addServer(QStringLiteral("Icecast"));
    QWidget parent;
    ServerWindow window(&parent);
    QSignalSpy changed(&window, &ServerWindow::serverSettingsChangedSignal);
    window.show();
    // The new entry becomes current at once, so the type and the fields set next belong to it and
    // not to the entry Icecast.
    window.findChild<QPushButton *>(QStringLiteral("addServerButton"))->click();
    window.findChild<QAbstractButton *>(QStringLiteral("rtmpRadioButton"))->click();
    window.findChild<QLineEdit *>(QStringLiteral("rtmpUrlLineEdit"))->setText("rtmp://127.0.0.1/live");
    window.findChild<QLineEdit *>(QStringLiteral("rtmpStreamKeyLineEdit"))->setText("key");
    // The type is stored with the editor, when the entry is left.
    window.findChild<QListWidget *>(QStringLiteral("serverListWidget"))->setCurrentRow(0);
    QCOMPARE(window.workingServerList().last().serverType, int(ServerType::Rtmp));
    // The working list already holds the RTMP entry while the store still has one server: leaving
    // an entry writes to the copy, not to the store.
    QCOMPARE(m_store->serverSettingsList.size(), 1);

    // Cancel closes without a question and puts the rows back to the stored list. No change signal
    // is sent, so listeners do not reload for nothing.
    window.findChild<QPushButton *>(QStringLiteral("cancelButton"))->click();
    QVERIFY(!window.isVisible());
    QCOMPARE(rows(window), QStringList { QStringLiteral("Icecast") });
    QCOMPARE(changed.count(), 0);

    // The same window is shown again, which proves that the cancelled entry does not come back:
    // the new one is called New Server again, without a number.
    window.show();
    window.findChild<QPushButton *>(QStringLiteral("addServerButton"))->click();
    fillShown(window);
    window.findChild<QPushButton *>(QStringLiteral("saveButton"))->click();
    QVERIFY(!window.isVisible());
    QCOMPARE(changed.count(), 1);
    QCOMPARE(m_store->serverSettingsList.size(), 2);
    QCOMPARE(m_store->serverSettingsList.last().name, QStringLiteral("New Server"));
    // A QSettings object of its own reads the file, so the count of 2 comes from what was written
    // and not from the store's memory.
    QSettings file(m_store->getPath(), QSettings::IniFormat);
    QCOMPARE(file.beginReadArray(QStringLiteral("StreamerServer")), 2);
}

void TestServerWindow::selectingAMissingServerIsRecorded()
{
    addServer(QStringLiteral("One"));
    addServer(QStringLiteral("Two"));
    QWidget parent;
    ServerWindow window(&parent);
    window.selectServerSettings(1);
    QCOMPARE(window.currentServerIndex(), 1);
    QCOMPARE(window.getLastErrorCode(), 0);
    // Only indexes 0 and 1 exist. An index beyond the end leaves the selection on 1, sets the
    // error code to 1 and names the index in the message; no exception or dialog is involved.
    window.selectServerSettings(5);
    QCOMPARE(window.currentServerIndex(), 1);
    QCOMPARE(window.getLastErrorCode(), 1);
    QVERIFY(window.getLastErrorMessage().endsWith(QStringLiteral("Server index 5 does not exist")));
}

void TestServerWindow::importFromAChosenFileAddsOnlyNewNamesInOrder()
{
    addServer(QStringLiteral("Backup"));
    addServer(QStringLiteral("Zeta"));
    // Traced against the stored Backup and Zeta: Studio A is added, Backup is skipped as existing,
    // backup is added, and the second Studio A is skipped because the first one has just been
    // added.
    const QString path = write("[main]\nsrv_ent=Studio A;Backup;backup;Studio A\n"
                               "[Studio A]\naddress=a.example\nport=8010\n"
                               "[Backup]\naddress=b.example\n[backup]\naddress=c.example\n");
    QWidget parent;
    ServerWindow window(&parent);
    // No file lies at the default location, so the button goes straight to the chooser without
    // asking where to import from.
    QVERIFY(!window.velnImporter().configFileFound);
    window.setFileChooser(
        [&](QWidget *owner, const QString &caption, const QString &folder, const QString &filter) {
            ++m_chooser.calls;
            m_chooser.caption = caption;
            m_chooser.folder = folder;
            m_chooser.filter = filter;
            // The path is returned only if the window names itself as the dialog's owner;
            // otherwise the import would look cancelled and the row check below would fail.
            return owner == &window ? path : QString();
        });
    ModalAnswerer answerer;
    // Selects row 1 so that the later check means something: after the import the current row is
    // 0.
    window.selectServerSettings(1);
    window.findChild<QPushButton *>(QStringLiteral("importVELNServersButton"))->click();
    QCOMPARE(m_chooser.calls, 1);
    QCOMPARE(m_chooser.caption, QStringLiteral("Select VELN Configuration File"));
    QCOMPARE(m_chooser.filter, QStringLiteral("All Files (*)"));
    QVERIFY(m_chooser.folder.isEmpty());
    QVERIFY(answerer.titles.isEmpty());
    // Names compare exactly: "backup" is new, a repeated "Studio A" is not.
    QCOMPARE(rows(window), (QStringList { "Backup", "Zeta", "Studio A", "backup" }));
    QCOMPARE(window.workingServerList().at(2).address, QStringLiteral("a.example"));
    QCOMPARE(window.workingServerList().at(2).port, 8010u);
    QCOMPARE(window.currentServerIndex(), 0);
    // A file picked by hand is not remembered as the default configuration, so this path stays
    // empty.
    QVERIFY(window.velnImporter().configFilePath.isEmpty());
    // Saved only with the window's own Save.
    QCOMPARE(m_store->serverSettingsList.size(), 2);
}

void TestServerWindow::importRefusalsAndCancelsChangeNothing_data()
{
    // An empty title and text mean that no dialog may appear. In the last row the file names
    // Studio A, which the test has already stored, so nothing is left to import.
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::newRow("dialog cancelled") << kTwoServers << true << QString() << QString();
    QTest::newRow("not a VELN file")
        << QByteArray("just some text\n") << false << "Import Error"
        << "Could not read servers from the selected file.\n\nPlease make sure the file is a "
           "valid VELN configuration.";
    QTest::newRow("every server exists")
        << QByteArray("[main]\nsrv_ent=Studio A\n[Studio A]\naddress=x\n") << false
        << "Import from VELN"
        << "No new servers found to import. All servers from the VELN configuration already exist.";
}

void TestServerWindow::importRefusalsAndCancelsChangeNothing()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, cancel);
    QFETCH(QString, title);
    QFETCH(QString, text);
    addServer(QStringLiteral("Studio A"));
    const QString path = write(content);
    QWidget parent;
    ServerWindow window(&parent);
    window.setFileChooser([&](QWidget *, const QString &, const QString &, const QString &) {
        ++m_chooser.calls;
        // An empty path is how the chooser reports that the user cancelled.
        return cancel ? QString() : path;
    });
    ModalAnswerer answerer({ QStringLiteral("OK") });
    window.findChild<QPushButton *>(QStringLiteral("importVELNServersButton"))->click();
    QCOMPARE(m_chooser.calls, 1);
    // The whole list of titles is compared, so a second, unexpected dialog fails the test as well.
    QCOMPARE(answerer.titles, title.isEmpty() ? QStringList() : QStringList { title });
    QCOMPARE(answerer.texts, text.isEmpty() ? QStringList() : QStringList { text });
    QCOMPARE(rows(window), QStringList { QStringLiteral("Studio A") });
}

void TestServerWindow::defaultConfigurationOffersThreeWays_data()
{
    // The answer is the label of the button to press. Only the second way opens the chooser, and
    // each way leads to a different list: both servers of the default file, the one server of the
    // other file, or none.
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("chooserCalls");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("default location")
        << "Import from Default Location" << 0 << QStringList { "Studio A", "Backup" };
    QTest::newRow("another file") << "Select Config File..." << 1 << QStringList { "Other" };
    QTest::newRow("cancel") << "Cancel" << 0 << QStringList();
}

void TestServerWindow::defaultConfigurationOffersThreeWays()
{
    QFETCH(QString, answer);
    QFETCH(int, chooserCalls);
    QFETCH(QStringList, expected);
    // The folder may not exist yet in a fresh test home, and opening a file for writing does not
    // create it.
    QVERIFY(QDir().mkpath(QFileInfo(defaultVelnPath()).absolutePath()));
    {
        // The block closes the file, which flushes it, before the window is built and reads it.
        QFile file(defaultVelnPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(kTwoServers);
    }
    const QString other = write("[main]\nsrv_ent=Other\n[Other]\naddress=o.example\n");
    QWidget parent;
    ServerWindow window(&parent);
    // The file must be there before the window is built, because the importer has already found it
    // at this point.
    QVERIFY(window.velnImporter().configFileFound);
    window.setFileChooser([&](QWidget *, const QString &, const QString &folder, const QString &) {
        ++m_chooser.calls;
        m_chooser.folder = folder;
        return other;
    });
    ModalAnswerer answerer({ answer });
    window.findChild<QPushButton *>(QStringLiteral("importVELNServersButton"))->click();
    QCOMPARE(answerer.titles, QStringList { QStringLiteral("Import from VELN") });
    QCOMPARE(answerer.texts.first(),
        QStringLiteral("A VELN configuration was found at the default location.\nHow would you "
                       "like to import servers?"));
    QCOMPARE(m_chooser.calls, chooserCalls);
    // When the user wants another file, the chooser starts in the folder of the one that was
    // found.
    if (chooserCalls)
        QCOMPARE(m_chooser.folder, QFileInfo(defaultVelnPath()).absolutePath());
    QCOMPARE(rows(window), expected);
    // The default path is kept whichever way was taken, also after another file was chosen.
    QCOMPARE(window.velnImporter().configFilePath, defaultVelnPath());
}

void TestServerWindow::vanishedDefaultFileIsReportedAsUnreadable()
{
    QVERIFY(QDir().mkpath(QFileInfo(defaultVelnPath()).absolutePath()));
    {
        QFile file(defaultVelnPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(kTwoServers);
    }
    QWidget parent;
    ServerWindow window(&parent);
    QVERIFY(window.velnImporter().configFileFound);
    // The file goes away between the moment the window found it and the moment it is read. The
    // import must then report an error in a second dialog and not quietly add nothing.
    QVERIFY(QFile::remove(defaultVelnPath()));
    ModalAnswerer answerer(
        { QStringLiteral("Import from Default Location"), QStringLiteral("OK") });
    window.findChild<QPushButton *>(QStringLiteral("importVELNServersButton"))->click();
    QCOMPARE(answerer.titles, (QStringList { "Import from VELN", "Import Error" }));
    QVERIFY(rows(window).isEmpty());
}

void TestServerWindow::connectionTestReportsTheServersAnswer_data()
{
    // The text column holds only the beginning of the message, because what follows, such as the
    // error details after a refused connection, depends on the server or the system.
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("closedPort");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("textStart");
    QTest::newRow("accepted") << int(ServerType::Icecast) << "orvix-src" << false
                              << "Connection successful"
                              << "Success!\n\nConnection to server established.\n\n";
    QTest::newRow("wrong password")
        << int(ServerType::Icecast) << "wrong" << false << "Connection failed"
        << "Failed!\n\nConnection to server failed.\n\nReason:\nWrong password or username "
           "supplied.";
    QTest::newRow("nobody listening")
        << int(ServerType::Icecast) << "orvix-src" << true << "Connection failed"
        << "Failed!\n\nCould not establish a connection to server.\n\nPlease check the server "
           "address and port settings.\n\nError details:\n";
    QTest::newRow("WebRTC") << int(ServerType::WebRtc) << "" << false << "Error"
                            << "Invalid server type selected.";
}

void TestServerWindow::connectionTestReportsTheServersAnswer()
{
    QFETCH(int, type);
    QFETCH(QString, password);
    QFETCH(bool, closedPort);
    QFETCH(QString, title);
    QFETCH(QString, textStart);
    // Started by the first row and shared by the others, as starting a server process for each row
    // would be slow. Being static, it stays up until the program ends.
    static IcecastServer icecast;
    if (!icecast.isRunning())
        QVERIFY(icecast.start());
    quint16 port = icecast.port();
    // Listening without a port number makes the system pick a free one. The probe is destroyed at
    // the end of the block, so the number remains but nobody listens on it, and the connection is
    // refused.
    if (closedPort) {
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost));
        port = probe.serverPort();
    }
    SettingsManager::ServerSettings entry;
    entry.name = QStringLiteral("Studio");
    entry.serverType = type;
    entry.address = QStringLiteral("127.0.0.1");
    entry.port = port;
    entry.user = QStringLiteral("source");
    entry.password = password;
    entry.mountpoint = QStringLiteral("/test.mp3");
    // A WHIP entry passes the checks with its URL and is still not tried.
    if (type == int(ServerType::WebRtc))
        entry.whip = QStringLiteral("https://127.0.0.1/whip");
    m_store->serverSettingsList = { entry };

    QWidget parent;
    ServerWindow window(&parent);
    auto *test = window.findChild<QPushButton *>(QStringLiteral("testConnectionButton"));
    bool disabledWhileOpen = false;
    ModalAnswerer answerer({ QStringLiteral("OK") });
    // Called while the result dialog is open. It records whether the button is still disabled and
    // still reads Testing at that moment, which stops a second test from being started behind the
    // dialog.
    answerer.setWhileOpen([&](const QString &) {
        disabledWhileOpen = !test->isEnabled() && test->text() == QStringLiteral(" Testing...");
    });
    test->click();
    // The click starts the test and the answer arrives through the event loop, so the wait allows
    // up to 15000 ms for the dialog.
    QTRY_COMPARE_WITH_TIMEOUT(answerer.titles.size(), 1, 15000);
    QCOMPARE(answerer.titles.first(), title);
    QVERIFY2(answerer.texts.first().startsWith(textStart), qPrintable(answerer.texts.first()));
    QTRY_VERIFY(test->isEnabled());
    QCOMPARE(test->text(), QStringLiteral(" Test Connection"));
    // Once the result has been shown the window holds no test streamer any more, so the next test
    // starts with a new one.
    QVERIFY(!window.testStreamer());
    // The WebRTC type is turned away before a test begins, so its dialog opens with the button
    // still enabled and the flag stays false.
    QCOMPARE(disabledWhileOpen, type != int(ServerType::WebRtc));
}

// ---- the list -------------------------------------------------------------------

void TestServerWindow::namesCountFromTwoAndCopiesCarryEveryField()
{
    // Sets fields of more than one server type and a password with blanks at both ends, so a copy
    // that took only the visible page or trimmed its values would differ.
    SettingsManager::ServerSettings studio;
    studio.name = QStringLiteral("Studio 7");
    studio.address = QStringLiteral("studio.example");
    studio.port = 8123;
    studio.password = QStringLiteral(" secret ");
    studio.serverType = int(ServerType::Rtmp);
    studio.rtmpUrl = QStringLiteral("rtmp://studio.example/live");
    studio.rtmpStreamKey = QStringLiteral("key");
    m_store->serverSettingsList = { studio };
    QWidget parent;
    ServerWindow window(&parent);
    window.findChild<QPushButton *>(QStringLiteral("duplicateServerButton"))->click();
    // The trailing number is not carried on but replaced: Studio 7 loses its 7 and the count
    // starts at 2, which is free, so the copy is Studio 2.
    QCOMPARE(rows(window), (QStringList { "Studio 7", "Studio 2" }));
    SettingsManager::ServerSettings copy = window.workingServerList().at(1);
    QCOMPARE(copy.name, QStringLiteral("Studio 2"));
    // The name is the one field meant to differ. With it made equal, the comparison covers the
    // rest of the entry.
    copy.name = studio.name;
    QVERIFY(copy == studio);
    QCOMPARE(window.currentServerIndex(), 1);
    window.findChild<QPushButton *>(QStringLiteral("addServerButton"))->click();
    fillShown(window);
    window.findChild<QPushButton *>(QStringLiteral("addServerButton"))->click();
    QCOMPARE(rows(window), (QStringList { "Studio 7", "Studio 2", "New Server", "New Server 2" }));
    auto *list = window.findChild<QListWidget *>(QStringLiteral("serverListWidget"));
    // Rows added later need the editable flag too, or they could not be renamed in place.
    QVERIFY(list->item(3)->flags() & Qt::ItemIsEditable);
}

void TestServerWindow::refusedRenamesAndDeletesRestoreTheOldText()
{
    addServer(QStringLiteral("Icecast"));
    addServer(QStringLiteral("Backup"));
    // A station refers to its server by name. Renaming or deleting Backup would leave Morning
    // pointing at nothing, so both are refused.
    SettingsManager::StationSettings station;
    station.name = QStringLiteral("Morning");
    station.serverName = QStringLiteral("Backup");
    m_store->stationSettingsList = { station };
    QWidget parent;
    ServerWindow window(&parent);
    auto *list = window.findChild<QListWidget *>(QStringLiteral("serverListWidget"));
    ModalAnswerer answerer;
    // Setting an item's text has the same effect as finishing an edit in the list: the window
    // checks the new name and puts the old one back if it refuses.
    list->item(0)->setText(QString());
    list->item(0)->setText(QStringLiteral("Backup"));
    list->item(1)->setText(QStringLiteral("Spare"));
    list->setCurrentRow(1);
    window.findChild<QPushButton *>(QStringLiteral("deleteServerButton"))->click();
    const QString used
        = QStringLiteral("Server cannot be renamed or deleted because it is used for Station Morning.");
    // Four attempts give four messages in this order: the empty name, the name already taken, the
    // rename of the used server and its deletion.
    QCOMPARE(answerer.texts,
        (QStringList { "Server name cannot be empty.", "Server name Backup already exists.", used,
            used }));
    QCOMPARE(rows(window), (QStringList { "Icecast", "Backup" }));
    QCOMPARE(window.workingServerList(), m_store->serverSettingsList);
    // Case counts; an edit committed after the row moved on renames its own row.
    list->setCurrentRow(1);
    list->item(0)->setText(QStringLiteral("icecast"));
    QCOMPARE(window.workingServerList().at(0).name, QStringLiteral("icecast"));
    QCOMPARE(window.workingServerList().at(1).name, QStringLiteral("Backup"));
    // Still four, so the accepted rename raised no message, although icecast differs from the old
    // name only in case.
    QCOMPARE(answerer.texts.size(), 4);
}

void TestServerWindow::deletingTheLastEntryEmptiesTheList()
{
    addServer(QStringLiteral("One"));
    addServer(QStringLiteral("Two"));
    QWidget parent;
    ServerWindow window(&parent);
    QSignalSpy changed(&window, &ServerWindow::serverSettingsChangedSignal);
    window.show();
    auto *remove = window.findChild<QPushButton *>(QStringLiteral("deleteServerButton"));
    // Deletes the last row first, so the selection has to move up to row 0; a selection left on
    // row 1 would point past the end.
    window.findChild<QListWidget *>(QStringLiteral("serverListWidget"))->setCurrentRow(1);
    remove->click();
    QCOMPARE(rows(window), QStringList { "One" });
    QCOMPARE(window.currentServerIndex(), 0);
    // With no entry left the form is back in its starting state: the large button returns, and
    // delete and duplicate are disabled because they have nothing to act on.
    remove->click();
    QVERIFY(rows(window).isEmpty());
    QVERIFY(window.findChild<QWidget *>(QStringLiteral("largeAddServerButton"))->isVisible());
    QVERIFY(!remove->isEnabled());
    QVERIFY(!window.findChild<QWidget *>(QStringLiteral("duplicateServerButton"))->isEnabled());
    // An empty list has no entry to check, so it can be saved. The array size in the file becomes
    // 0, so the old entries are not read again.
    window.findChild<QPushButton *>(QStringLiteral("saveButton"))->click();
    QCOMPARE(changed.count(), 1);
    QVERIFY(m_store->serverSettingsList.isEmpty());
    QSettings file(m_store->getPath(), QSettings::IniFormat);
    QCOMPARE(file.beginReadArray(QStringLiteral("StreamerServer")), 0);
}

void TestServerWindow::sortAndDragKeepTheWorkingCopyInStep()
{
    // The window starts on row 0, which is b, and the checks below follow that entry through each
    // new order.
    for (const char *name : { "b", "A", "c" })
        addServer(QLatin1String(name));
    QWidget parent;
    ServerWindow window(&parent);
    auto *list = window.findChild<QListWidget *>(QStringLiteral("serverListWidget"));
    window.findChild<QPushButton *>(QStringLiteral("sortAZButton"))->click();
    QCOMPARE(rows(window), (QStringList { "A", "b", "c" }));
    // The selection follows the entry and not the row number: b moves from row 0 to row 1. In the
    // reverse order c, b, A it is on row 1 again.
    QCOMPARE(window.currentServerIndex(), 1);
    QCOMPARE(list->currentRow(), 1);
    window.findChild<QPushButton *>(QStringLiteral("sortZAButton"))->click();
    QCOMPARE(rows(window), (QStringList { "c", "b", "A" }));
    QCOMPARE(window.currentServerIndex(), 1);
    // Row 0 dropped below row 2.
    QVERIFY(list->model()->moveRows(QModelIndex(), 0, 1, QModelIndex(), 3));
    QCOMPARE(rows(window), (QStringList { "b", "A", "c" }));
    // The working list must be reordered along with the widget. If it were not, the row numbers
    // would lead to other servers' data and Save would store the old order.
    QStringList names;
    for (const auto &server : window.workingServerList())
        names << server.name;
    QCOMPARE(names, rows(window));
    QCOMPARE(list->currentRow(), window.currentServerIndex());
}

void TestServerWindow::closeAsksAgainAfterEachClose()
{
    addServer(QStringLiteral("One"));
    QWidget parent;
    ServerWindow window(&parent);
    ModalAnswerer answerer;
    window.show();
    // Nothing was edited, so the window closes without a question.
    window.close();
    QVERIFY(!window.isVisible());
    QVERIFY(answerer.titles.isEmpty());
    // The close after a close that asked nothing asks about a change.
    window.show();
    window.findChild<QPushButton *>(QStringLiteral("addServerButton"))->click();
    window.close();
    // The answerer has no answer prepared, and the window treats the question as not agreed to: it
    // stays open and keeps the edit.
    QVERIFY(window.isVisible());
    QCOMPARE(answerer.texts, QStringList { "Do you want to save your changes before closing?" });
    answerer.setAnswers({ QStringLiteral("Discard Changes") });
    window.close();
    QTRY_VERIFY(!window.isVisible());
    // Discarding drops the added row, so the window can be shown again with the stored list.
    QCOMPARE(rows(window), QStringList { "One" });
    window.show();
    window.findChild<QPushButton *>(QStringLiteral("addServerButton"))->click();
    answerer.setAnswers({});
    window.close();
    // Three questions in all: the one left unanswered, the discarded one and this one. A window
    // that remembered having asked would close here without a word.
    QCOMPARE(answerer.texts.size(), 3);
    QVERIFY(window.isVisible());
    window.findChild<QPushButton *>(QStringLiteral("cancelButton"))->click();
}

void TestServerWindow::failedSaveKeepsTheStoreAndTheEdits()
{
    addServer(QStringLiteral("One"));
    // As root a read-only folder is no obstacle: the settings file becomes a folder.
    QTemporaryDir dir;
    // The file path is passed to init() while it is still free, so init() succeeds; only
    // afterwards is a folder created under that name, which makes the later write fail.
    const QString path = dir.filePath(QStringLiteral("ORVIX.ini"));
    const QList<SettingsManager::ServerSettings> stored = m_store->serverSettingsList;
    QCOMPARE(m_store->init(path), SettingsManager::SettingsOk);
    // Puts the list back after init(), so that the window starts with the entry One whatever
    // init() left in the store.
    m_store->serverSettingsList = stored;
    QVERIFY(QDir().mkpath(path));
    QWidget parent;
    ServerWindow window(&parent);
    QSignalSpy changed(&window, &ServerWindow::serverSettingsChangedSignal);
    window.show();
    window.findChild<QPushButton *>(QStringLiteral("addServerButton"))->click();
    fillShown(window);
    ModalAnswerer answerer;
    window.findChild<QPushButton *>(QStringLiteral("saveButton"))->click();
    QCOMPARE(answerer.titles, QStringList { "Error" });
    QVERIFY(answerer.texts.at(0).startsWith(
        "The server settings could not be written to the settings file"));
    // After a failed write the window stays open with both rows, no signal is sent, and the
    // store's list is the old one again. The user can retry without typing anything twice.
    QVERIFY(window.isVisible());
    QCOMPARE(changed.count(), 0);
    QCOMPARE(m_store->serverSettingsList, stored);
    QCOMPARE(rows(window), (QStringList { "One", "New Server" }));
    window.findChild<QPushButton *>(QStringLiteral("cancelButton"))->click();
    // The store is shared by all tests and would otherwise go on using a path in a folder that is
    // deleted when this function returns.
    QCOMPARE(
        m_store->init(m_dir.filePath(QStringLiteral("ORVIX.ini"))), SettingsManager::SettingsOk);
}

void TestServerWindow::lockedSaveStaysLockedInTheCloseQuestion()
{
    QWidget parent;
    ServerWindow window(&parent);
    QSignalSpy changed(&window, &ServerWindow::serverSettingsChangedSignal);
    // Disables the Save button, but the question on closing offers saving as well; the lock has to
    // hold on that path too.
    window.setSaveButtonEnabled(false);
    window.show();
    window.findChild<QPushButton *>(QStringLiteral("addServerButton"))->click();
    ModalAnswerer answerer({ QStringLiteral("Save && Close") });
    window.close();
    // The first text is the question and the second the refusal. The window stays open with the
    // new row, and neither the store nor its listeners see a change.
    QTRY_COMPARE(answerer.texts.size(), 2);
    QCOMPARE(answerer.texts.at(1),
        QStringLiteral("Making changes to Server settings is not allowed while streaming."));
    QVERIFY(window.isVisible());
    QCOMPARE(changed.count(), 0);
    QVERIFY(m_store->serverSettingsList.isEmpty());
    QCOMPARE(rows(window), QStringList { "New Server" });
    window.findChild<QPushButton *>(QStringLiteral("cancelButton"))->click();
}

// ---- the entry editor -------------------------------------------------------------

Q_DECLARE_METATYPE(SettingsManager::ServerSettings)

void TestServerWindow::everyPageShowsAndStoresItsFields_data()
{
    // The first column is a whole entry and the second a list of widget and text pairs. Each row
    // sets fields that its own page shows, and the check after closing compares the complete
    // entry.
    QTest::addColumn<SettingsManager::ServerSettings>("server");
    QTest::addColumn<QStringList>("shown"); // widget=text

    SettingsManager::ServerSettings ice;
    ice.name = "Ice";
    ice.serverType = int(ServerType::Icecast);
    ice.address = "ice.example";
    ice.port = 8000;
    ice.user = "source";
    ice.mountpoint = "/live";
    ice.password = "pw";
    ice.icyName = "Radio";
    ice.icyGenre = "Jazz";
    ice.icecastProtocol = 1;
    ice.useEncryption = true;
    ice.icyIsPublic = true;
    ice.customListenersURL = "http://ice.example/status";
    ice.customListenersMountpoint = "/other";
    QTest::newRow("Icecast") << ice
                             << QStringList { "icecastAddressLineEdit=ice.example",
                                    "icecastPortLineEdit=8000", "icecastMountpointLineEdit=/live",
                                    "icecastIcyGenreLineEdit=Jazz",
                                    "icecastCustomListenersMountpointLineEdit=/other" };
    SettingsManager::ServerSettings sc;
    sc.name = "SC";
    sc.serverType = int(ServerType::Shoutcast);
    sc.address = "sc.example";
    sc.port = 70000; // outside 1..65535: shown empty
    sc.streamID = "2";
    sc.icyAIM = "aim";
    sc.icyIsPublic = true;
    QTest::newRow("SHOUTcast") << sc
                               << QStringList { "shoutcastAddressLineEdit=sc.example",
                                      "shoutcastPortLineEdit=", "shoutcastStreamIDLineEdit=2",
                                      "shoutcastIcyAIMLineEdit=aim" };
    SettingsManager::ServerSettings whip;
    whip.name = "Whip";
    whip.serverType = int(ServerType::WebRtc);
    whip.address = "stun.example";
    whip.whip = "https://whip.example/x";
    whip.bearerToken = "token";
    QTest::newRow("WHIP, shown though its radio is hidden")
        << whip
        << QStringList { "webRTCICEServerLineEdit=stun.example",
               "webRTCWhipLineEdit=https://whip.example/x", "webRTCBearerLineEdit=token" };
    SettingsManager::ServerSettings link;
    link.name = "Link";
    link.serverType = int(ServerType::OrvixLink);
    link.address = "10.0.0.2";
    link.port = 9001;
    link.password = "link";
    QTest::newRow("link") << link
                          << QStringList { "orvixLinkAddressLineEdit=10.0.0.2",
                                 "orvixLinkPortLineEdit=9001",
                                 "orvixLinkClientPasswordLineEdit=link" };
    SettingsManager::ServerSettings rtmp;
    rtmp.name = "Video";
    rtmp.serverType = int(ServerType::Rtmp);
    rtmp.rtmpUrl = "rtmp://127.0.0.1/live";
    rtmp.rtmpStreamKey = "key";
    rtmp.rtmpImageSource = 0;
    rtmp.rtmpStillImagePath = "/tmp/still.png";
    rtmp.rtmpVideoFps = 2;
    QTest::newRow("RTMP") << rtmp
                          << QStringList { "rtmpUrlLineEdit=rtmp://127.0.0.1/live",
                                 "rtmpStreamKeyLineEdit=key",
                                 "rtmpStillPathLineEdit=" + Util::toDisplayPath("/tmp/still.png") };
}

void TestServerWindow::everyPageShowsAndStoresItsFields()
{
    QFETCH(SettingsManager::ServerSettings, server);
    QFETCH(QStringList, shown);
    SettingsManager::ServerSettings other;
    other.name = "Other";
    // The entry under test comes first and is therefore the one the window shows when it opens.
    m_store->serverSettingsList = { server, other };
    QWidget parent;
    ServerWindow window(&parent);
    window.show();
    // Server types count from 1 and the pages of the stack from 0, so SHOUTcast, type 2, is on
    // page 1.
    QCOMPARE(window.findChild<QWidget *>("serverTypeStackedWidget")
                 ->property("currentIndex")
                 .toInt(),
        server.serverType - 1);
    for (const QString &pair : shown) {
        // The text before the first '=' is the widget name and everything after it the value, so a
        // value may contain '=' itself. A pair that ends in '=' expects an empty field.
        const QString name = pair.section('=', 0, 0);
        auto *edit = window.findChild<QLineEdit *>(name);
        QVERIFY2(edit, qPrintable(name));
        QCOMPARE(edit->text(), pair.section('=', 1));
    }
    // A close reads the editor back: unchanged but the port that could not
    // be shown, and only that asks.
    ModalAnswerer answerer;
    window.close();
    SettingsManager::ServerSettings expected = server;
    // The port 70000 is shown as an empty field, and an empty field is read back as 0. This is the
    // one row where the entry changes.
    if (expected.port > 65535)
        expected.port = 0;
    QVERIFY(window.workingServerList().at(0) == expected);
    QCOMPARE(window.workingServerList().at(0).rtmpVideoFps, server.rtmpVideoFps);
    // The question may appear only if the entry that was read back differs from the one given. In
    // every other row a mere look at the page must not count as an edit.
    QCOMPARE(answerer.texts.isEmpty(), expected == server);
}

void TestServerWindow::switchingTypeKeepsTheOtherFieldsButNotTls()
{
    SettingsManager::ServerSettings ice;
    ice.name = "Ice";
    ice.mountpoint = "/live";
    ice.useEncryption = true;
    ice.useICYMetadata = true;
    m_store->serverSettingsList = { ice };
    QWidget parent;
    ServerWindow window(&parent);
    QVERIFY(window.findChild<QCheckBox *>("icecastEncryptionCheckBox")->isChecked());
    window.findChild<QAbstractButton *>("shoutcastRadioButton")->click();
    // The entry has no address yet, so the SHOUTcast page shows none either. The one typed next
    // has blanks around it, which are cut off on saving.
    QCOMPARE(window.findChild<QLineEdit *>("shoutcastAddressLineEdit")->text(), QString());
    window.findChild<QLineEdit *>("shoutcastAddressLineEdit")->setText(" sc.example ");
    window.findChild<QLineEdit *>("shoutcastPortLineEdit")->setText("8000");
    window.findChild<QLineEdit *>("shoutcastPasswordLineEdit")->setText("pw");
    window.findChild<QPushButton *>("saveButton")->click();
    const SettingsManager::ServerSettings &saved = m_store->serverSettingsList.at(0);
    QCOMPARE(saved.serverType, int(ServerType::Shoutcast));
    QCOMPARE(saved.address, QStringLiteral("sc.example"));
    QCOMPARE(saved.port, 8000u);
    // The SHOUTcast page has no field for the mountpoint, yet it is kept, so going back to Icecast
    // later does not lose it.
    QCOMPARE(saved.mountpoint, QStringLiteral("/live"));
    QVERIFY(saved.useICYMetadata);
    // The SHOUTcast page has no TLS box: the flag must not ride along unseen.
    QVERIFY(!saved.useEncryption);
}

void TestServerWindow::legacyProtocolAndIcyMetadataExcludeEachOther()
{
    addServer("Ice");
    QWidget parent;
    ServerWindow window(&parent);
    auto *legacy = window.findChild<QCheckBox *>("icecastLegacyCheckBox");
    auto *icy = window.findChild<QCheckBox *>("icecastICYMetadataCheckBox");
    ModalAnswerer answerer;
    // The box ticked first wins: the second one is unticked again and a message gives the reason.
    // The test tries both orders.
    legacy->setChecked(true);
    icy->setChecked(true);
    QVERIFY(legacy->isChecked());
    QVERIFY(!icy->isChecked());
    QVERIFY(answerer.texts.last().startsWith("ICY metadata for song updates is not available"));
    // Clears the first box so that the other order can start; with it unticked, the metadata box
    // can be ticked without a message.
    legacy->setChecked(false);
    icy->setChecked(true);
    legacy->setChecked(true);
    QVERIFY(icy->isChecked());
    QVERIFY(!legacy->isChecked());
    QVERIFY(answerer.texts.last().startsWith("The legacy icecast protocol cannot be used"));
    window.findChild<QCheckBox *>("icecastEncryptionCheckBox")->setChecked(true);
    QVERIFY(answerer.texts.last().startsWith("Please note that encryption is not fully supported"));
    // One message for each refused tick and one for encryption. Unticking a box and ticking it
    // while allowed add none.
    QCOMPARE(answerer.texts.size(), 3);
}

void TestServerWindow::secretsShowAndHideAndAreKeptAsTyped()
{
    addServer("Ice");
    QWidget parent;
    ServerWindow window(&parent);
    auto *password = window.findChild<QLineEdit *>("icecastPasswordLineEdit");
    auto *button = window.findChild<QPushButton *>("icecastShowHidePasswordButton");
    QCOMPARE(password->echoMode(), QLineEdit::Password);
    // Each click changes three things together: how the text is displayed, the label on the button
    // and the name a screen reader reads out.
    button->click();
    QCOMPARE(password->echoMode(), QLineEdit::Normal);
    QCOMPARE(button->text(), QStringLiteral("Hide"));
    QCOMPARE(button->accessibleName(), QStringLiteral("Hide password"));
    button->click();
    QCOMPARE(button->text(), QStringLiteral("Show"));
    QCOMPARE(button->accessibleName(), QStringLiteral("Show password"));
    auto *key = window.findChild<QPushButton *>("rtmpStreamKeyShowHideButton");
    // The stream key button has its own wording, so a listener can tell it from the password
    // buttons. It works although its page is not the one shown.
    key->click();
    QCOMPARE(key->accessibleName(), QStringLiteral("Hide stream key"));

    // Blanks at the ends and a letter outside ASCII must survive. Addresses are trimmed on saving,
    // but a password may really begin or end with a blank.
    password->setText(QStringLiteral("  p\u00e4ss word "));
    window.findChild<QPushButton *>("saveButton")->click();
    QCOMPARE(m_store->serverSettingsList.at(0).password, QStringLiteral("  p\u00e4ss word "));
}

void TestServerWindow::stillImagePreviewFollowsThePath()
{
    SettingsManager::ServerSettings video;
    video.name = "Video";
    video.serverType = int(ServerType::Rtmp);
    video.rtmpUrl = "rtmp://127.0.0.1/live";
    video.rtmpStreamKey = "key";
    m_store->serverSettingsList = { video };
    QWidget parent;
    ServerWindow window(&parent);
    window.show();
    auto *path = window.findChild<QLineEdit *>("rtmpStillPathLineEdit");
    auto *preview = window.findChild<QLabel *>("rtmpStillPreviewLabel");
    // The path field is usable only while the still image is the chosen source, and a new entry
    // starts with another one.
    QVERIFY(!path->isEnabled());
    window.findChild<QAbstractButton *>("rtmpImageStillRadioButton")->click();
    QVERIFY(path->isEnabled());
    QVERIFY(window.findChild<QWidget *>("rtmpStillBrowseButton")->isEnabled());
    // An empty path and a path without a readable image give different texts, so the user knows
    // whether to choose a file or a different one.
    path->setText(QString());
    QCOMPARE(preview->text(), QStringLiteral("No image selected"));
    path->setText(m_dir.filePath("missing.png"));
    QCOMPARE(preview->text(), QStringLiteral("Could not load image"));
    // The checks above need no image, so they run before the test can be skipped for want of
    // ffmpeg.
    if (QStandardPaths::findExecutable("ffmpeg").isEmpty())
        QSKIP("ffmpeg is not installed");
    const QString png = m_dir.filePath("red.png");
    // The picture is 64 by 32, twice as wide as high. Scaled to the label's height with its
    // proportions kept, its width must be twice that height.
    QCOMPARE(QProcess::execute("ffmpeg", { "-v", "error", "-y", "-f", "lavfi", "-i",
                                             "color=red:s=64x32", "-frames:v", "1", png }),
        0);
    path->setText(Util::toDisplayPath(png));
    QCOMPARE(preview->text(), QString());
    QCOMPARE(preview->pixmap().height(), preview->height());
    QCOMPARE(preview->pixmap().width(), preview->height() * 2);
    window.findChild<QListWidget *>("serverListWidget")->setCurrentRow(0);
    window.findChild<QPushButton *>("saveButton")->click();
    // Source 0 is the still image. The path was typed in display form but is stored as the plain
    // file path.
    QCOMPARE(m_store->serverSettingsList.at(0).rtmpImageSource, 0);
    QCOMPARE(m_store->serverSettingsList.at(0).rtmpStillImagePath, png);
}

void TestServerWindow::entryChecks_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("fields"); // widget=text, or a check box / radio name
    QTest::addColumn<QString>("message"); // empty: passes
    QTest::addColumn<QString>("address"); // the Icecast or SHOUTcast address afterwards

    // A complete set for each type. A row adds its own value at the end of the list, and since the
    // fields are filled in order the later value replaces the earlier one: port 8000 is set first
    // and then, say, 0.
    const QStringList ice { "icecastAddressLineEdit=host", "icecastPortLineEdit=8000",
        "icecastPasswordLineEdit=pw", "icecastMountpointLineEdit=/live",
        "icecastUsernameLineEdit=source" };
    const QStringList sc { "shoutcastAddressLineEdit=host", "shoutcastPortLineEdit=8000",
        "shoutcastPasswordLineEdit=pw" };
    const QStringList link { "orvixLinkAddressLineEdit=10.0.0.2", "orvixLinkPortLineEdit=9000",
        "orvixLinkClientPasswordLineEdit=pw" };
    const QStringList rtmp { "rtmpUrlLineEdit=rtmp://host/live", "rtmpStreamKeyLineEdit=key" };
    const QString port = "The port of server E must be in the range of 1 to 65535.";
    const int I = int(ServerType::Icecast), S = int(ServerType::Shoutcast),
              L = int(ServerType::OrvixLink), R = int(ServerType::Rtmp);

    QTest::newRow("Icecast complete") << I << ice << "" << "host";
    // The scheme and the blanks are removed and the field shows the cleaned host afterwards. The
    // next row shows that the case of the scheme does not matter.
    QTest::newRow("Icecast https stripped")
        << I << ice + QStringList { "icecastAddressLineEdit= https://host " } << "" << "host";
    QTest::newRow("Icecast HTTPS stripped too")
        << I << ice + QStringList { "icecastAddressLineEdit=HTTPS://host" } << "" << "host";
    // Blanks alone count as no address. The refused text stays in the field as it was typed.
    QTest::newRow("Icecast no address") << I << ice + QStringList { "icecastAddressLineEdit=  " }
                                        << "No server address for server E specified." << "  ";
    // Blanks are accepted as an Icecast password, while the link type further down refuses them.
    QTest::newRow("Icecast blank password passes")
        << I << ice + QStringList { "icecastPasswordLineEdit=  " } << "" << "host";
    QTest::newRow("Icecast no password") << I << ice + QStringList { "icecastPasswordLineEdit=" }
                                         << "No password for server E specified." << "host";
    // Below the range, just above it, not a number and empty. All four give the same message for
    // Icecast and SHOUTcast.
    for (const char *bad : { "0", "65536", "80a", "" }) {
        QTest::addRow("Icecast port '%s'", bad)
            << I << ice + QStringList { QStringLiteral("icecastPortLineEdit=") + bad } << port
            << "host";
        QTest::addRow("SHOUTcast port '%s'", bad)
            << S << sc + QStringList { QStringLiteral("shoutcastPortLineEdit=") + bad } << port
            << "host";
    }
    QTest::newRow("Icecast no mountpoint")
        << I << ice + QStringList { "icecastMountpointLineEdit=" }
        << "No mountpoint specified for server E." << "host";
    QTest::newRow("Icecast listeners URL wrong page")
        << I << ice + QStringList { "icecastCustomListenersURLLineEdit=http://host/status.xsl" }
        << "The custom listeners URL must end with /status-json.xsl or\n /status2.xsl." << "host";
    QTest::newRow("Icecast listeners URL json")
        << I << ice + QStringList { "icecastCustomListenersURLLineEdit=https://h/status-json.xsl" }
        << "" << "host";
    QTest::newRow("Icecast listeners URL no scheme")
        << I << ice + QStringList { "icecastCustomListenersURLLineEdit=host/status-json.xsl" }
        << "The custom listeners URL must start with http:// or https://." << "host";
    QTest::newRow("SHOUTcast only a scheme")
        << S << sc + QStringList { "shoutcastAddressLineEdit=http://" } << "" << "";
    // Numbers below 1 are refused. An empty stream ID is allowed, as the complete SHOUTcast set
    // without one shows in the rows that pass.
    for (const char *bad : { "0", "-1" })
        QTest::addRow("SHOUTcast stream ID %s", bad)
            << S << sc + QStringList { QStringLiteral("shoutcastStreamIDLineEdit=") + bad }
            << "The stream ID of server E must be either empty or a number higher than 0."
            << "host";
    // This value contains a second '=', which the test keeps because it splits at the first one
    // only.
    QTest::newRow("SHOUTcast v2 listeners URL")
        << S << sc + QStringList { "shoutcastCustomListenersURLLineEdit=http://h/stats?sid=1" }
        << "" << "host";
    QTest::newRow("SHOUTcast v1 listeners URL")
        << S << sc + QStringList { "shoutcastCustomListenersURLLineEdit=http://h/7.html" } << ""
        << "host";
    QTest::newRow("SHOUTcast other listeners URL")
        << S << sc + QStringList { "shoutcastCustomListenersURLLineEdit=http://h/index.html" }
        << "The custom listeners URL must end with /7.html (Shoutcast V1) or contain /stats?sid "
           "(Shoutcast V2)."
        << "host";
    QTest::newRow("link complete") << L << link << "" << "";
    QTest::newRow("link blank password")
        << L << link + QStringList { "orvixLinkClientPasswordLineEdit=   " }
        << "A password is required for server E." << "";
    // An empty port has a message of its own for the link type; Icecast and SHOUTcast report the
    // range instead.
    QTest::newRow("link no port") << L << link + QStringList { "orvixLinkPortLineEdit=" }
                                  << "No port for server E specified." << "";
    QTest::newRow("link port 80a") << L << link + QStringList { "orvixLinkPortLineEdit=80a" }
                                   << port << "";
    QTest::newRow("RTMP complete") << R << rtmp << "" << "";
    // The scheme is compared without regard to case, and rtmps is accepted like rtmp.
    QTest::newRow("RTMP capital scheme")
        << R << rtmp + QStringList { "rtmpUrlLineEdit=RTMPS://host/live" } << "" << "";
    QTest::newRow("RTMP blank in path")
        << R << rtmp + QStringList { "rtmpUrlLineEdit=rtmp://host/my live" }
        << "Server E: The RTMP server URL must not contain spaces." << "";
    QTest::newRow("RTMP no host")
        << R << rtmp + QStringList { "rtmpUrlLineEdit=rtmp:///live" }
        << "Server E: The RTMP server URL is invalid.\nExpected format: rtmp://host[:port]/app "
           "(or rtmps://... for TLS)."
        << "";
    QTest::newRow("RTMP other scheme")
        << R << rtmp + QStringList { "rtmpUrlLineEdit=http://host/live" }
        << "Server E: The RTMP server URL must start with rtmp:// (or rtmps:// for an encrypted, "
           "TLS connection)."
        << "";
    // An element without '=' names a button to click instead of a text to set. The still image
    // source needs a path, while the cover art in the next row does not.
    QTest::newRow("RTMP still image without path")
        << R << rtmp + QStringList { "rtmpImageStillRadioButton" }
        << "Server E is set to use a still image for the video track, but no image file is "
           "selected.\nChoose an image file, or select \"Use current track cover art\" or "
           "\"Black image only\"."
        << "";
    QTest::newRow("RTMP cover needs no path")
        << R << rtmp + QStringList { "rtmpImageCoverRadioButton" } << "" << "";
}

void TestServerWindow::entryChecks()
{
    QFETCH(int, type);
    QFETCH(QStringList, fields);
    QFETCH(QString, message);
    QFETCH(QString, address);
    SettingsManager::ServerSettings entry;
    // The name appears in the expected messages as "server E".
    entry.name = "E";
    entry.serverType = type;
    m_store->serverSettingsList = { entry };
    QWidget parent;
    ServerWindow window(&parent);
    window.show();
    for (const QString &field : fields) {
        if (!field.contains('=')) {
            window.findChild<QAbstractButton *>(field)->click();
            continue;
        }
        auto *edit = window.findChild<QLineEdit *>(field.section('=', 0, 0));
        // A mistyped widget name in the table is reported with the row's text instead of ending in
        // a null pointer.
        QVERIFY2(edit, qPrintable(field));
        edit->setText(field.section('=', 1));
    }
    // The spy is created after the fields are filled, so it counts only what Save sends.
    QSignalSpy changed(&window, &ServerWindow::serverSettingsChangedSignal);
    ModalAnswerer answerer;
    window.findChild<QPushButton *>("saveButton")->click();
    if (message.isEmpty()) {
        QVERIFY2(answerer.texts.isEmpty(), qPrintable(answerer.texts.join('|')));
        QCOMPARE(changed.count(), 1);
    } else {
        // Comparing the full list shows that checking stops at the first problem: one message, no
        // signal, and the window still open for a correction.
        QCOMPARE(answerer.texts, QStringList { message });
        QCOMPARE(answerer.titles, QStringList { "Error" });
        QCOMPARE(changed.count(), 0);
        QVERIFY(window.isVisible());
    }
    // The address column has a meaning for these two types only; the other rows leave it empty.
    if (type == int(ServerType::Icecast))
        QCOMPARE(window.findChild<QLineEdit *>("icecastAddressLineEdit")->text(), address);
    if (type == int(ServerType::Shoutcast))
        QCOMPARE(window.findChild<QLineEdit *>("shoutcastAddressLineEdit")->text(), address);
    if (!message.isEmpty())
        window.findChild<QPushButton *>("cancelButton")->click();
}

void TestServerWindow::formHoldsTheEntryPaneInAScrollAreaAndFocusInOrder()
{
    QWidget parent;
    ServerWindow window(&parent);
    auto *scroll = window.findChild<QScrollArea *>(QStringLiteral("scrollArea"));
    QVERIFY(scroll);
    // The pane grows with the window and scrolls when the window is too small for it.
    QVERIFY(scroll->widgetResizable());
    QVERIFY(scroll->isAncestorOf(window.findChild<QWidget *>(QStringLiteral("serverTypeGroupBox"))));
    QVERIFY(scroll->isAncestorOf(window.findChild<QWidget *>(QStringLiteral("testConnectionButton"))));
    QVERIFY(scroll->isAncestorOf(
        window.findChild<QStackedWidget *>(QStringLiteral("serverTypeStackedWidget"))));
    QVERIFY(window.findChild<QWidget *>(QStringLiteral("serverSettingsGroupBox"))->isAncestorOf(scroll));
    // Save lies outside the scroll area, so it stays in view however far the entry pane is
    // scrolled.
    QVERIFY(!scroll->isAncestorOf(window.findChild<QWidget *>(QStringLiteral("saveButton"))));
    QCOMPARE(window.findChild<QLineEdit *>(QStringLiteral("orvixLinkPortLineEdit"))->text(),
        QStringLiteral("9000"));
    QCOMPARE(window.findChild<QLineEdit *>(QStringLiteral("rtmpStillPathLineEdit"))->placeholderText(),
        QStringLiteral("Path to image file (PNG/JPG)"));
    for (const char *name : { "icecastPasswordLineEdit", "shoutcastPasswordLineEdit",
             "orvixLinkClientPasswordLineEdit", "rtmpStreamKeyLineEdit" })
        QCOMPARE(window.findChild<QLineEdit *>(QLatin1String(name))->echoMode(), QLineEdit::Password);
    QCOMPARE(window.findChild<QWidget *>(QStringLiteral("cancelButton"))->sizePolicy().verticalPolicy(),
        QSizePolicy::Fixed);
    // In a dialog, pressing Enter in a line edit triggers an autoDefault button. With the property
    // off on every button, Enter cannot start an import or a deletion by accident.
    for (QPushButton *button : window.findChildren<QPushButton *>())
        QVERIFY2(!button->autoDefault(), qPrintable(button->objectName()));

    // The focus chain passes the controls in this order (hidden or disabled
    // ones are skipped by Tab, not taken out of the chain).
    const QStringList order { "serverListWidget", "importVELNServersButton", "sortAZButton",
        "sortZAButton", "addServerButton", "duplicateServerButton", "deleteServerButton",
        "scrollArea", "icecastRadioButton", "shoutcastRadioButton", "webRTCRadioButton",
        "rtmpRadioButton", "orvixLinkRadioButton", "largeAddServerButton", "testConnectionButton",
        "icecastAddressLineEdit", "icecastPortLineEdit", "icecastUsernameLineEdit",
        "icecastMountpointLineEdit", "icecastPasswordLineEdit", "icecastShowHidePasswordButton",
        "icecastLegacyCheckBox", "icecastICYMetadataCheckBox", "icecastEncryptionCheckBox",
        "icecastRevokeTrustButton", "icecastCustomListenersURLLineEdit",
        "icecastCustomListenersMountpointLineEdit", "icecastIcyNameLineEdit",
        "icecastIcyDescriptionLineEdit", "icecastIcyGenreLineEdit", "icecastIcyURLLineEdit",
        "icecastPublicCheckBox", "shoutcastAddressLineEdit", "shoutcastPortLineEdit",
        "shoutcastPasswordLineEdit", "shoutcastShowHidePasswordButton", "shoutcastUsernameLineEdit",
        "shoutcastStreamIDLineEdit", "shoutcastCustomListenersURLLineEdit",
        "shoutcastIcyNameLineEdit", "shoutcastIcyDescriptionLineEdit", "shoutcastIcyGenreLineEdit",
        "shoutcastIcyURLLineEdit", "shoutcastIcyIRCLineEdit", "shoutcastIcyICQLineEdit",
        "shoutcastIcyAIMLineEdit", "shoutcastPublicCheckBox", "webRTCWhipLineEdit",
        "webRTCICEServerLineEdit", "webRTCBearerLineEdit", "orvixLinkAddressLineEdit",
        "orvixLinkPortLineEdit", "orvixLinkClientPasswordLineEdit",
        "orvixLinkClientShowHidePasswordButton", "rtmpUrlLineEdit", "rtmpStreamKeyLineEdit",
        "rtmpStreamKeyShowHideButton", "rtmpImageStillRadioButton", "rtmpStillPathLineEdit",
        "rtmpStillBrowseButton", "rtmpImageCoverRadioButton", "rtmpImageBlackRadioButton",
        "cancelButton", "saveButton" };
    QWidget *start = window.findChild<QWidget *>(order.first());
    // The focus chain is a ring through all widgets, so walking it from the first name leads back
    // there. Names not in the table, such as inner parts of other widgets, are passed over. The
    // limit of 500 collected names stops a chain that never returns to its start.
    QStringList chain;
    QWidget *w = start;
    do {
        if (order.contains(w->objectName()))
            chain << w->objectName();
        w = w->nextInFocusChain();
    } while (w != start && chain.size() < 500);
    // Compares both the order and the completeness: a control that has dropped out of the chain is
    // missing from the list.
    QCOMPARE(chain, order);
}

// Save writes the edited list; a foreign INI reader finds the entries in list
// order, each with every field's key and the secrets as typed.
void TestServerWindow::savedListIsReadBackByConfigparser()
{
    const QString python = QStringLiteral("/usr/bin/python3");
    if (!QFile::exists(python))
        QSKIP("python3 is not installed");
    addServer(QStringLiteral("Old"));
    // The file exists with one entry before the window opens, so the save has to extend and
    // rewrite it, not create it.
    m_store->saveToFile();
    QWidget parent;
    ServerWindow window(&parent);
    QSignalSpy changed(&window, &ServerWindow::serverSettingsChangedSignal);
    window.show();
    auto *list = window.findChild<QListWidget *>(QStringLiteral("serverListWidget"));
    // Contains the characters an INI file treats specially, such as the semicolon, hash, percent
    // and equals signs, along with outer blanks and a letter outside ASCII. The second password
    // covers the colon, backslash and double quote.
    const QString icePassword = QStringLiteral(" pa;ss #w%rd=\u00e9 ");
    window.findChild<QLineEdit *>(QStringLiteral("icecastPasswordLineEdit"))->setText(icePassword);
    window.findChild<QPushButton *>(QStringLiteral("addServerButton"))->click();
    window.findChild<QAbstractButton *>(QStringLiteral("shoutcastRadioButton"))->click();
    window.findChild<QLineEdit *>(QStringLiteral("shoutcastAddressLineEdit"))->setText("127.0.0.1");
    window.findChild<QLineEdit *>(QStringLiteral("shoutcastPortLineEdit"))->setText("8100");
    const QString shoutPassword = QStringLiteral("dj:pass\\word\"x");
    window.findChild<QLineEdit *>(QStringLiteral("shoutcastPasswordLineEdit"))->setText(shoutPassword);
    window.findChild<QLineEdit *>(QStringLiteral("shoutcastStreamIDLineEdit"))->setText("2");
    // Leaving the new entry stores its fields in the working list; Save then runs with the first
    // entry shown, so both entries must come from that list and not from the form alone.
    list->setCurrentRow(0);
    QCOMPARE(list->currentRow(), 0);
    window.findChild<QPushButton *>(QStringLiteral("saveButton"))->click();
    QVERIFY(!window.isVisible());
    QCOMPARE(changed.count(), 1);

    // RawConfigParser leaves percent signs alone, and the identity optionxform keeps the case of
    // the keys, which would otherwise be lowered. QSettings numbers array entries from 1 and
    // writes them as "1\name", so the script strips that prefix to get each entry's fields.
    const char *script = R"PY(
import configparser, sys, json
cp = configparser.RawConfigParser(strict=False)
cp.optionxform = str
cp.read(sys.argv[1], encoding='utf-8')
sec = cp['StreamerServer']
out = {'size': sec.get('size'), 'entries': []}
n = int(sec.get('size'))
for i in range(1, n + 1):
    prefix = '%d\\' % i
    keys = [k[len(prefix):] for k in sec.keys() if k.startswith(prefix)]
    out['entries'].append({'keys': keys, 'values': {k: sec[prefix + k] for k in keys}})
print(json.dumps(out))
)PY";
    QProcess p;
    p.start(python, { QStringLiteral("-c"), QString::fromUtf8(script), m_store->getPath() });
    QVERIFY(p.waitForFinished(20000));
    // A Python error ends with a non-zero code and its traceback becomes the failure message.
    QVERIFY2(p.exitCode() == 0, p.readAllStandardError().constData());
    const QJsonObject out = QJsonDocument::fromJson(p.readAllStandardOutput()).object();
    QCOMPARE(out.value("size").toString(), QStringLiteral("2"));
    const QJsonArray entries = out.value("entries").toArray();
    QCOMPARE(entries.size(), 2);
    // The expected fields of one entry. A field added to the stored format must be added here too,
    // or the comparison of the sorted lists fails.
    const QStringList keyOrder { "name", "address", "mountpoint", "user", "password", "streamID",
        "whip", "bearerToken", "icyName", "icyDescription", "icyGenre", "icyURL", "icyIRC",
        "icyICQ", "icyAIM", "port", "icecastProtocol", "serverType", "useEncryption",
        "icyIsPublic", "useICYMetadata", "customListenersURL", "customListenersMountpoint",
        "rtmpUrl", "rtmpStreamKey", "rtmpImageSource", "rtmpStillImagePath", "rtmpVideoWidth",
        "rtmpVideoHeight", "rtmpVideoFps", "rtmpVideoBitRate" };
    // The store writes through QSettings, which orders the keys of a group
    // by name; every field is there once and nothing else.
    QStringList expectedKeys = keyOrder;
    expectedKeys.sort();
    // Both lists are sorted, so the order in the file does not matter, but a key that is absent,
    // doubled or unknown does.
    for (const QJsonValue &entry : entries) {
        QStringList keys;
        for (const QJsonValue &key : entry.toObject().value("keys").toArray())
            keys << key.toString();
        keys.sort();
        QCOMPARE(keys, expectedKeys);
    }
    // JSON arrays count from 0, so element 0 is the entry the file numbers 1. The order is that of
    // the list: Old first, then the added server.
    const QJsonObject first = entries.at(0).toObject().value("values").toObject();
    const QJsonObject second = entries.at(1).toObject().value("values").toObject();
    QCOMPARE(first.value("name").toString(), QStringLiteral("Old"));
    QCOMPARE(second.value("name").toString(), QStringLiteral("New Server"));
    QCOMPARE(second.value("serverType").toString(), QStringLiteral("2"));
    QCOMPARE(second.value("port").toString(), QStringLiteral("8100"));
    QCOMPARE(second.value("streamID").toString(), QStringLiteral("2"));
    QCOMPARE(second.value("useEncryption").toString(), QStringLiteral("false"));
    // The source passwords stand protected in the file, never as typed; a
    // store that reads the file gets them back as typed.
    QFile raw(m_store->getPath());
    QVERIFY(raw.open(QIODevice::ReadOnly));
    const QByteArray bytes = raw.readAll();
    // Searches for the trimmed text, so the password would be found even if the file had dropped
    // or quoted its outer blanks.
    for (const QString &password : { icePassword, shoutPassword })
        QVERIFY(!bytes.contains(password.trimmed().toUtf8()));
    QVERIFY(first.value("password").toString().contains(QLatin1String("[ORVIX ")));
    // A separate settings object with an empty memory, so both passwords have to come out of the
    // file. The shared store must also still hold them unchanged after the save.
    SettingsManager reread;
    QCOMPARE(reread.init(m_store->getPath()), SettingsManager::SettingsOk);
    QCOMPARE(reread.loadFromFile(), SettingsManager::SettingsOk);
    QCOMPARE(reread.serverSettingsList.at(0).password, icePassword);
    QCOMPARE(reread.serverSettingsList.at(1).password, shoutPassword);
    QCOMPARE(m_store->serverSettingsList.at(0).password, icePassword);
    QCOMPARE(m_store->serverSettingsList.at(1).password, shoutPassword);
}

// A start where the saved secrets cannot be read (here the key file is away;
// the keyring locked or out of reach is the same): the fields show empty, and
// saving the servers keeps each one's reference instead of refusing for want
// of a password; a rename and a removal on the way take nobody's value.
void TestServerWindow::aSecretThatCannotBeReadNowIsKeptOnSave_data()
{
    QTest::addColumn<int>("serverType");
    // The numbers are the stored server types. Type 3, WebRTC, has no row.
    QTest::newRow("Icecast") << 1;
    QTest::newRow("SHOUTcast") << 2;
    QTest::newRow("link") << 4;
    QTest::newRow("RTMP") << 5;
}

void TestServerWindow::aSecretThatCannotBeReadNowIsKeptOnSave()
{
    QFETCH(int, serverType);
    // Each value ends in the server's own name, so a value attached to the wrong entry shows up in
    // the final comparison.
    for (const QString &name : { QStringLiteral("Gone"), QStringLiteral("Studio") }) {
        addServer(name);
        SettingsManager::ServerSettings &server = m_store->serverSettingsList.last();
        server.serverType = serverType;
        server.password = QStringLiteral("Zq9pass-") + name;
        server.rtmpUrl = QStringLiteral("rtmp://127.0.0.1/live");
        server.rtmpStreamKey = QStringLiteral("Zq9key-") + name;
    }
    QCOMPARE(m_store->saveToFile(), SettingsManager::SettingsOk);
    // The key file lies beside the settings file. Without it the stored values cannot be turned
    // back into text.
    const QString keyFile = QFileInfo(m_store->getPath()).absolutePath() + QStringLiteral("/ORVIX.key");
    const QString aside = m_dir.filePath(QStringLiteral("aside.key"));
    // rename() does not replace an existing file, so a copy left by a row that failed halfway
    // would block this one.
    QFile::remove(aside);
    QVERIFY(QFile::rename(keyFile, aside));
    // Loading still succeeds without the key; the passwords simply come back empty, which the next
    // line confirms for the second server.
    QCOMPARE(m_store->loadFromFile(), SettingsManager::SettingsOk);
    QCOMPARE(m_store->serverSettingsList.at(1).password, QString());
    {
        QWidget parent;
        ServerWindow window(&parent);
        window.show();
        ModalAnswerer answerer;
        // Gone is deleted from row 0, so Studio moves up into its place and is then renamed.
        // Neither the row number nor the name still matches the file, and the kept value must
        // nevertheless follow its entry.
        window.selectServerSettings(0);
        window.findChild<QPushButton *>(QStringLiteral("deleteServerButton"))->click();
        auto *list = window.findChild<QListWidget *>(QStringLiteral("serverListWidget"));
        list->item(0)->setText(QStringLiteral("Local Icecast"));
        window.findChild<QPushButton *>(QStringLiteral("saveButton"))->click();
        // No message at all: an empty field whose stored value could not be read must not be taken
        // for a password the user left out.
        QCOMPARE(answerer.texts, QStringList());
        QVERIFY(!window.isVisible());
    }
    // Saving may have created a new key file. It has to go before the original is moved back,
    // because the rename would fail on an existing file.
    QVERIFY(QFile::remove(keyFile) || !QFileInfo::exists(keyFile));
    QVERIFY(QFile::rename(aside, keyFile));
    QCOMPARE(m_store->loadFromFile(), SettingsManager::SettingsOk);
    QCOMPARE(m_store->serverSettingsList.size(), 1);
    // With the first key back, the remaining entry must give Studio's values under its new name.
    // Those of Gone would mean that the values were matched by row.
    const SettingsManager::ServerSettings &kept = m_store->serverSettingsList.at(0);
    QCOMPARE(kept.name, QStringLiteral("Local Icecast"));
    QCOMPARE(kept.password, QStringLiteral("Zq9pass-Studio"));
    QCOMPARE(kept.rtmpStreamKey, QStringLiteral("Zq9key-Studio"));
}

ORVIX_TEST_MAIN(TestServerWindow)
#include "tst_ServerWindow.moc"
