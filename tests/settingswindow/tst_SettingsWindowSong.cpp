/*
 * Drives a SettingsWindow from code: a test puts values into the shared settings store, builds a
 * window, loads it with setSettingsWidgets(), acts on child widgets found by name, and then
 * compares the store, the widgets and the number of signals sent. Window and test work on the same
 * store object, so an edit shows up in the record at once, without closing the window. init()
 * resets that store before a test function or data row runs, which keeps the rows independent of
 * each other. File choosers and the window lister are replaced by functions of the test, and
 * message boxes are recorded by a ModalAnswerer, so no step waits for a person. The last test
 * closes the window and has a separate Python process read the INI file that this leaves behind.
 */
#include "ModalAnswerer.h"
#include "TestGuard.h"

#include "settings/SettingsManager.h"
#include "settingswindow/SettingsWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

// The Song update and Song protocol pages offscreen: what each field accepts,
// refuses and puts back, the signal that tells the main window, the window
// list of the window-title source, the delimiter and folder rules with the
// file preview, and the file read back by Python's configparser.
class TestSettingsWindowSong : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void loadingShowsTheRecordQuietly();
    void loadingWithoutAProgramLeavesTheWindowListEmpty();
    void formatFieldsTakeOnlyTitleAndArtist_data();
    void formatFieldsTakeOnlyTitleAndArtist();
    void portTexts_data();
    void portTexts();
    void textFilePathIsUnquotedAndStoredWithSlashes();
    void urlFieldGetsAScheme_data();
    void urlFieldGetsAScheme();
    void readModeTwoLinesShowsTheOutputFormat();
    void windowListChoiceStoresTheProgram();
    void groupsAndPlainFieldsTellTheirReceiver_data();
    void groupsAndPlainFieldsTellTheirReceiver();
    void delimiterRule_data();
    void delimiterRule();
    void doubleQuoteIsRefusedAsDelimiter_data();
    void doubleQuoteIsRefusedAsDelimiter();
    void protocolFolderAndPreview();
    void closeWritesGroupsConfigparserReads();

private:
    // Looks a widget up by object name and type. A widget of the right name but another type
    // counts as not found too. A missing one ends the whole run through qFatal(), because the
    // callers use the pointer unchecked and QVERIFY, which does a plain return, cannot stand in a
    // function that returns a value.
    template <typename T> T *child(SettingsWindow &window, const char *name)
    {
        T *found = window.findChild<T *>(QLatin1String(name));
        if (!found)
            qFatal("no child %s", name);
        return found;
    }
    // Stands in for a user who types and leaves the field. setText() does not emit
    // editingFinished(), so the signal is sent by hand; sent this way it also arrives for text
    // that a validator would hold back. setText() still cuts the text at the field's maxLength.
    static void type(QLineEdit *edit, const QString &text)
    {
        edit->setText(text);
        emit edit->editingFinished();
    }
    // The made-up desktop for the window list, with title before program in an entry. It covers
    // the special cases: two windows of one program, a window without a program name, and a title
    // that itself contains colons. Tests pick entries by index, so the order matters.
    static QList<WindowEntry> windows()
    {
        return {
            { 1, QStringLiteral("Notes"), QStringLiteral("gedit"), 10 },
            { 2, QStringLiteral("Artist - Title"), QStringLiteral("xterm"), 11 },
            { 3, QStringLiteral("Other - Song"), QStringLiteral("xterm"), 12 },
            { 4, QStringLiteral("Locked"), QString(), 13 },
            { 5, QStringLiteral("Radio: Now: Song"), QStringLiteral("player"), 14 },
        };
    }

    // Holds the INI file for the whole run and is removed together with the test object, so the
    // user's own settings are not touched.
    QTemporaryDir m_dir;
    // The same instance the window reads and writes; the test does not own it.
    SettingsManager *m_store = SettingsManager::instance();
};

void TestSettingsWindowSong::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Points the store at a file in the temporary folder before any window exists, since closing a
    // window writes to it. The file is not there yet, and SettingsOk is expected all the same.
    QCOMPARE(m_store->init(m_dir.filePath(QStringLiteral("ORVIX.ini"))), SettingsManager::SettingsOk);
}

// Qt Test calls this before each test function and again before each data row, so a value stored
// by one row cannot reach the next.
void TestSettingsWindowSong::init()
{
    m_store->setDefaultSettings();
    m_store->songUpdateSettings = {};
    m_store->songProtocolSettings = {};
    // Has to follow the reset of the group above, which would wipe it. The trailing slash is the
    // form in which the page itself stores a folder.
    m_store->songProtocolSettings.folder = m_dir.path() + QLatin1Char('/');
}

void TestSettingsWindowSong::loadingShowsTheRecordQuietly()
{
    // A reference into the store, not a copy: the assignments below are what the window will load,
    // and later reads show whether loading wrote anything back.
    SettingsManager::SongUpdateSettings &song = m_store->songUpdateSettings;
    song.updateFromTextFile = true;
    song.textFilePath = QStringLiteral("/music/now playing.txt");
    // Mode 1 is the entry for the first two lines, the one mode that shows the output format
    // frame.
    song.songFileReadMode = 1;
    song.updateFromWindowTitle = true;
    // Upper case on purpose, while the window list has xterm, so that the lookup must ignore case.
    song.windowTitleAppName = QStringLiteral("XTERM");
    song.protocol = QStringLiteral("TCP");
    song.port = 4711;
    // Out of the spin boxes' ranges, from a hand-edited file.
    song.updateInterval = 120;
    song.updateDelay = 150;
    song.forceUTF8 = true;
    // Two characters, although an edited delimiter is cut to one. Loading has to show the stored
    // text as it is.
    m_store->songProtocolSettings.delimiter = QStringLiteral(";;");
    // Declared before the window so that it is destroyed after it. The other way round the parent
    // would try to delete a child that lives on the stack.
    QWidget parent;
    SettingsWindow window(&parent);
    // Set before loading, because a stored program name makes setSettingsWidgets() ask for the
    // window list.
    window.setWindowLister(&TestSettingsWindowSong::windows);
    QList<QSignalSpy *> spies;
    // The spies are attached before loading; attached later they would miss a signal that filling
    // the widgets had set off.
    for (auto signal : { &SettingsWindow::songFileSettingsChangedSignal,
             &SettingsWindow::songWindowTitleSettingsChangedSignal,
             &SettingsWindow::songURLSettingsChangedSignal,
             &SettingsWindow::songNetworkSettingsChangedSignal,
             &SettingsWindow::songProtocolSettingsChangedSignal,
             &SettingsWindow::streamerWidgetRelatedSettingsChangedSignal })
        spies.append(new QSignalSpy(&window, signal));
    // A failing QCOMPARE returns from the function at once, so the spies are freed by a guard.
    // Being declared after the window, it also runs before the window is destroyed.
    auto cleanup = qScopeGuard([&] { qDeleteAll(spies); });
    window.setSettingsWidgets();

    QVERIFY(child<QGroupBox>(window, "songFileGroupBox")->isChecked());
    QCOMPARE(child<QLineEdit>(window, "songFilePathLineEdit")->text(),
        QDir::toNativeSeparators(song.textFilePath));
    // The window is never shown, so isVisible() would be false for every widget in it. isHidden()
    // tells whether the widget itself was hidden.
    QVERIFY(!child<QFrame>(window, "songFileOutputFormatGroup")->isHidden());
    QVERIFY(child<QGroupBox>(window, "songAppGroupBox")->isHidden());
    // The first window of that program, found without regard to case.
    auto *list = child<QComboBox>(window, "songWindowTitleComboBox");
    QCOMPARE(list->count(), 5);
    QCOMPARE(list->currentText(), QStringLiteral("xterm: Artist - Title"));
    // The entry text is program, colon, blank, title. With an empty program the separator stays in
    // front.
    QCOMPARE(list->itemText(3), QStringLiteral(": Locked"));
    // The label keeps the spelling of the record, not the one found in the window list.
    QCOMPARE(child<QLabel>(window, "songWindowTitleSelectedAppLabel")->text(),
        QStringLiteral("XTERM"));
    QCOMPARE(child<QComboBox>(window, "songNetworkProtocolComboBox")->currentText(),
        QStringLiteral("TCP"));
    QCOMPARE(child<QLineEdit>(window, "songNetworkPortLineEdit")->text(), QStringLiteral("4711"));
    // 120 is above the spin box's range and is shown as its maximum of 60; likewise the delay of
    // 150 appears as 99.
    QCOMPARE(child<QSpinBox>(window, "songURLUpdateIntervalSpinBox")->value(), 60);
    QCOMPARE(child<QSpinBox>(window, "songUpdateDelaySpinBox")->value(), 99);
    // Limiting the shown value must not change the record: the fields still hold 120 and 150 after
    // loading.
    QCOMPARE(song.updateInterval, 120);
    QCOMPARE(song.updateDelay, 150);
    QVERIFY(child<QCheckBox>(window, "songForceUTF8CheckBox")->isChecked());
    QCOMPARE(child<QLineEdit>(window, "songProtocolDelimiterLineEdit")->text(), QStringLiteral(";;"));
    // Filling the widgets changes their values, yet none of these signals may go out, or the main
    // window would react to settings that nobody changed.
    for (QSignalSpy *spy : spies)
        QCOMPARE(spy->count(), 0);

    // An unknown protocol selects nothing.
    m_store->songUpdateSettings.protocol = QStringLiteral("udp");
    // A fresh window, so that the selection made for TCP in the first one cannot linger in the
    // combo box.
    SettingsWindow second(&parent);
    second.setSettingsWidgets();
    QCOMPARE(child<QComboBox>(second, "songNetworkProtocolComboBox")->currentIndex(), -1);
}

// With no program stored there is no entry to look up, so loading does not ask for the windows.
// The list is filled when the user wants it.
void TestSettingsWindowSong::loadingWithoutAProgramLeavesTheWindowListEmpty()
{
    QWidget parent;
    SettingsWindow window(&parent);
    int listed = 0;
    // Counts the requests, which shows both that loading makes none and that the button makes
    // exactly one.
    window.setWindowLister([&] {
        ++listed;
        return windows();
    });
    window.setSettingsWidgets();
    QCOMPARE(listed, 0);
    QCOMPARE(child<QComboBox>(window, "songWindowTitleComboBox")->count(), 0);
    QCOMPARE(child<QLabel>(window, "songWindowTitleSelectedAppLabel")->text(),
        QStringLiteral("[None]"));
    QVERIFY(child<QFrame>(window, "songFileOutputFormatGroup")->isHidden());
    // The group's controls are usable only while it is checked.
    QVERIFY(!child<QPushButton>(window, "songUpdateWindowTitlesButton")->isEnabled());
    // setChecked() enables the children but does not emit clicked(). It is needed here because
    // click() on a disabled button does nothing.
    child<QGroupBox>(window, "songWindowTitleGroupBox")->setChecked(true);
    child<QPushButton>(window, "songUpdateWindowTitlesButton")->click();
    // One request in total: the button made it, and checking the group from code added none.
    QCOMPARE(listed, 1);
    // No stored program matches, so the first entry is selected.
    QCOMPARE(child<QComboBox>(window, "songWindowTitleComboBox")->currentIndex(), 0);
}

// An empty message marks a text that is accepted; otherwise it is the exact text of the refusal.
void TestSettingsWindowSong::formatFieldsTakeOnlyTitleAndArtist_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    const QString neither = QStringLiteral("Format must contain %ARTIST%, %TITLE% or both.");
    const QString other = QStringLiteral("Only %TITLE% and %ARTIST% placeholders are supported.");
    QTest::newRow("empty") << "" << neither;
    QTest::newRow("no placeholder") << "Now playing" << neither;
    // Placeholders are case-sensitive. %TITLE% is present, so the first rule is met and the
    // message is the one about unsupported placeholders.
    QTest::newRow("lower case placeholder") << "%artist% - %TITLE%" << other;
    // Read in pairs from the left, the first two percent signs enclose the text " off ", which is
    // neither of the two names.
    QTest::newRow("lone percent before a placeholder") << "50% off %TITLE%" << other;
    QTest::newRow("album") << "%ARTIST% - %TITLE% (%ALBUM%)" << other;
    // After %ARTIST% a single percent sign is left with no partner, so it encloses nothing and the
    // text is accepted.
    QTest::newRow("percent after the last placeholder") << "%ARTIST% 100%" << "";
    QTest::newRow("title alone") << "%TITLE%" << "";
    QTest::newRow("artist alone") << "%ARTIST%" << "";
    QTest::newRow("both, blanks kept") << " %TITLE% by %ARTIST% " << "";
}

// Runs the text of one row through six fields that share the same rule, in one window. An accepted
// text must reach the store unchanged and send one signal; a refused one must leave store and
// field as they were.
void TestSettingsWindowSong::formatFieldsTakeOnlyTitleAndArtist()
{
    QFETCH(QString, text);
    QFETCH(QString, message);
    SettingsManager::SongUpdateSettings &song = m_store->songUpdateSettings;
    // Ties an edit field to the store member it writes and to the signal its receiver listens for.
    // The pointer leads into the live store, so reading it after an edit gives the new value.
    struct Field
    {
        const char *edit;
        QString *stored;
        void (SettingsWindow::*signal)();
    };
    const Field fields[] = {
        { "songFileOutputFormatLineEdit", &song.songFileOutputFormat,
            &SettingsWindow::songFileSettingsChangedSignal },
        { "songAppFormatLineEdit", &song.applicationOutputFormat,
            &SettingsWindow::songAppSettingsChangedSignal },
        { "songOrvixPlayerFormatLineEdit", &song.orvixPlayerOutputFormat,
            &SettingsWindow::songOrvixPlayerSettingsChangedSignal },
        { "songNetworkInputFormatLineEdit", &song.networkInputFormat,
            &SettingsWindow::songNetworkSettingsChangedSignal },
        { "songNetworkOutputFormatLineEdit", &song.networkOutputFormat,
            &SettingsWindow::songNetworkSettingsChangedSignal },
        { "songProtocolFormatLineEdit", &m_store->songProtocolSettings.songFormat,
            &SettingsWindow::songProtocolSettingsChangedSignal },
    };
    QWidget parent;
    SettingsWindow window(&parent);
    window.setSettingsWidgets();
    for (const Field &field : fields) {
        // What the store holds before the edit, and therefore what a refused field has to show
        // again.
        const QString before = *field.stored;
        // Created anew for each field. The two network formats share a signal, and a common spy
        // would add up their counts.
        QSignalSpy spy(&window, field.signal);
        // Must exist before type(), because the message box opens while that call is still
        // running. A new one per field also starts with empty lists.
        ModalAnswerer answerer;
        auto *edit = child<QLineEdit>(window, field.edit);
        type(edit, text);
        if (message.isEmpty()) {
            QVERIFY2(answerer.titles.isEmpty(), field.edit);
            // Compared with the text as typed, so blanks at either end must survive, as in the row
            // that keeps them.
            QCOMPARE(*field.stored, text);
            QCOMPARE(spy.count(), 1);
            *field.stored = before;
            continue;
        }
        // Comparing the whole list also proves that exactly one box appeared.
        QCOMPARE(answerer.titles, QStringList { QStringLiteral("Invalid Format") });
        QCOMPARE(answerer.texts, QStringList { message });
        // The refused text does not stay in the field; the stored format is put back.
        QCOMPARE(edit->text(), before);
        QCOMPARE(*field.stored, before);
        QCOMPARE(spy.count(), 0);
    }
}

// A stored value of 4000, the default port, marks a refused text. An accepted row therefore must
// not use 4000 itself.
void TestSettingsWindowSong::portTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("stored");
    QTest::newRow("zero") << "0" << 4000;
    // One past the highest port. Cut to 16 bits it would turn into 0.
    QTest::newRow("past the range") << "65536" << 4000;
    QTest::newRow("negative") << "-1" << 4000;
    QTest::newRow("a word") << "port" << 4000;
    QTest::newRow("empty") << "" << 4000;
    // This is 2 to the power of 32 plus 1. Cut to 32 bits it would become 1, a valid port, so the
    // row catches a conversion that does not notice the overflow.
    QTest::newRow("past 32 bits") << "4294967297" << 4000;
    QTest::newRow("lowest") << "1" << 1;
    QTest::newRow("highest") << "65535" << 65535;
}

// Derives all expectations from the one stored number: anything but 4000 means accepted, with one
// signal and no message box; 4000 means a box, no signal and the old port back in the field.
void TestSettingsWindowSong::portTexts()
{
    QFETCH(QString, text);
    QFETCH(int, stored);
    QWidget parent;
    SettingsWindow window(&parent);
    window.setSettingsWidgets();
    QSignalSpy network(&window, &SettingsWindow::songNetworkSettingsChangedSignal);
    ModalAnswerer answerer;
    auto *edit = child<QLineEdit>(window, "songNetworkPortLineEdit");
    type(edit, text);
    QCOMPARE(m_store->songUpdateSettings.port, stored);
    const bool accepted = stored != 4000;
    QCOMPARE(network.count(), accepted ? 1 : 0);
    QCOMPARE(edit->text(), accepted ? text : QStringLiteral("4000"));
    QCOMPARE(answerer.titles,
        accepted ? QStringList() : QStringList { QStringLiteral("Invalid Port") });
    if (!accepted)
        QCOMPARE(answerer.texts, QStringList { QStringLiteral("Port must be between 1 and 65535.") });
}

// Follows one path through typing and through the file chooser. The signal count is carried along
// the whole test, so a step that should change nothing is caught by the next comparison.
void TestSettingsWindowSong::textFilePathIsUnquotedAndStoredWithSlashes()
{
    QWidget parent;
    SettingsWindow window(&parent);
    window.setSettingsWidgets();
    QSignalSpy file(&window, &SettingsWindow::songFileSettingsChangedSignal);
    auto *edit = child<QLineEdit>(window, "songFilePathLineEdit");
    const QString path = m_dir.filePath(QStringLiteral("now playing.txt"));
    // Blanks outside the quotes, the quotes themselves and the blanks inside them all have to go,
    // which leaves the bare path.
    type(edit, QStringLiteral("  \" %1 \"  ").arg(QDir::toNativeSeparators(path)));
    QCOMPARE(m_store->songUpdateSettings.textFilePath, path);
    // The store keeps forward slashes and the field shows the separators of the platform. On Linux
    // the two are the same text.
    QCOMPARE(edit->text(), QDir::toNativeSeparators(path));
    QCOMPARE(file.count(), 1);
    // Confirming the same path again changes nothing.
    type(edit, QDir::toNativeSeparators(path));
    QCOMPARE(file.count(), 1);
    // A lone quote is part of the name.
    type(edit, QStringLiteral("\""));
    QCOMPARE(m_store->songUpdateSettings.textFilePath, QStringLiteral("\""));
    QCOMPARE(file.count(), 2);

    // The browse button is usable only while its group is checked. No clicked() is emitted here,
    // so this adds nothing to the count: it goes from 2 to 3 with the choice below.
    child<QGroupBox>(window, "songFileGroupBox")->setChecked(true);
    QString askedFrom;
    // Answers with the path for the expected caption and otherwise with an empty string, which
    // counts as cancelled. A wrong caption thus shows up as a path that was not stored.
    window.setFileChooser([&](const QString &caption, const QString &from, const QString &) {
        askedFrom = from;
        return caption == QLatin1String("Select Song File") ? path : QString();
    });
    child<QPushButton>(window, "songFileButton")->click();
    // The chooser is opened at the stored path, whatever that is, here the lone quote from the
    // step before.
    QCOMPARE(askedFrom, QStringLiteral("\""));
    QCOMPARE(m_store->songUpdateSettings.textFilePath, path);
    QCOMPARE(file.count(), 3);
    // An empty answer stands for a cancelled dialog: the path stays and no signal is sent.
    window.setFileChooser([](const QString &, const QString &, const QString &) { return QString(); });
    child<QPushButton>(window, "songFileButton")->click();
    QCOMPARE(m_store->songUpdateSettings.textFilePath, path);
    QCOMPARE(file.count(), 3);
    QCOMPARE(child<QPushButton>(window, "songFileButton")->accessibleName(),
        QStringLiteral("Choose song text file"));
}

void TestSettingsWindowSong::urlFieldGetsAScheme_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("stored");
    QTest::newRow("no scheme") << "radio.example/now.txt" << "https://radio.example/now.txt";
    QTest::newRow("http in capitals") << "HTTP://radio.example/now" << "HTTP://radio.example/now";
    QTest::newRow("mixed https") << "hTtPs://radio.example" << "hTtPs://radio.example";
    QTest::newRow("empty") << "" << "";
    // The bracket opens an IPv6 host that is never closed, so the text cannot be parsed and the
    // old address stays.
    QTest::newRow("invalid") << "http://[bad" << "https://old.example/t";
}

void TestSettingsWindowSong::urlFieldGetsAScheme()
{
    QFETCH(QString, text);
    QFETCH(QString, stored);
    // Stored before the window loads, so that a refusal has a value to go back to that no accepted
    // row produces.
    m_store->songUpdateSettings.URL = QStringLiteral("https://old.example/t");
    QWidget parent;
    SettingsWindow window(&parent);
    window.setSettingsWidgets();
    QSignalSpy url(&window, &SettingsWindow::songURLSettingsChangedSignal);
    ModalAnswerer answerer;
    auto *edit = child<QLineEdit>(window, "songURLLineEdit");
    type(edit, text);
    QCOMPARE(m_store->songUpdateSettings.URL, stored);
    QCOMPARE(edit->text(), stored);
    // The old address still being expected is the mark of a refused row.
    const bool refused = stored == QLatin1String("https://old.example/t");
    QCOMPARE(url.count(), refused ? 0 : 1);
    QCOMPARE(answerer.titles, refused ? QStringList { QStringLiteral("Invalid URL") } : QStringList());
    if (refused)
        QCOMPARE(answerer.texts.first(),
            QStringLiteral("http://[bad is not a valid URL.\nPlease enter a valid URL."));
}

// The index of an entry is also the number stored as the mode. The output format frame belongs to
// mode 1 alone and must disappear again in another mode.
void TestSettingsWindowSong::readModeTwoLinesShowsTheOutputFormat()
{
    QWidget parent;
    SettingsWindow window(&parent);
    window.setSettingsWidgets();
    QSignalSpy file(&window, &SettingsWindow::songFileSettingsChangedSignal);
    auto *mode = child<QComboBox>(window, "songFileReadModeComboBox");
    auto *frame = child<QFrame>(window, "songFileOutputFormatGroup");
    QCOMPARE(mode->count(), 3);
    QCOMPARE(mode->itemText(1), QStringLiteral("First two lines"));
    // setCurrentIndex() emits currentIndexChanged() but not activated(), so the field has to
    // follow the index itself.
    mode->setCurrentIndex(1);
    QVERIFY(!frame->isHidden());
    QCOMPARE(m_store->songUpdateSettings.songFileReadMode, 1);
    mode->setCurrentIndex(2);
    QVERIFY(frame->isHidden());
    QCOMPARE(m_store->songUpdateSettings.songFileReadMode, 2);
    QCOMPARE(file.count(), 2);
}

// The signal count runs on through the test: 1 for checking the group, 2 and 3 for the two
// choices, 4 for the text to remove, 5 for unchecking.
void TestSettingsWindowSong::windowListChoiceStoresTheProgram()
{
    QWidget parent;
    SettingsWindow window(&parent);
    window.setWindowLister(&TestSettingsWindowSong::windows);
    window.setSettingsWidgets();
    QSignalSpy title(&window, &SettingsWindow::songWindowTitleSettingsChangedSignal);
    auto *group = child<QGroupBox>(window, "songWindowTitleGroupBox");
    group->setChecked(true);
    // A real click changes the state and then emits clicked(); setChecked() does the first part
    // only.
    emit group->clicked(true);
    QVERIFY(m_store->songUpdateSettings.updateFromWindowTitle);
    QCOMPARE(title.count(), 1);
    auto *list = child<QComboBox>(window, "songWindowTitleComboBox");
    // Loading left the list empty because no program was stored. It was the click on the group
    // that filled it.
    QCOMPARE(list->count(), 5);

    // Qt sends activated() for a choice by the user, not for setCurrentIndex(), so it is emitted
    // by hand after the index is in place.
    const auto choose = [&](int index) {
        list->setCurrentIndex(index);
        emit list->activated(index);
    };
    // The part before the first ": " is the program; the title is not kept.
    choose(4);
    QCOMPARE(m_store->songUpdateSettings.windowTitleAppName, QStringLiteral("player"));
    QCOMPARE(child<QLabel>(window, "songWindowTitleSelectedAppLabel")->text(), QStringLiteral("player"));
    QCOMPARE(title.count(), 2);
    // The entry reads ": Locked". The part before the separator is empty, so an empty program is
    // stored, and that still counts as a change.
    choose(3);
    QCOMPARE(m_store->songUpdateSettings.windowTitleAppName, QString());
    QCOMPARE(child<QLabel>(window, "songWindowTitleSelectedAppLabel")->text(), QString());
    QCOMPARE(title.count(), 3);

    // The leading blank belongs to the text to be removed and must not be trimmed.
    type(child<QLineEdit>(window, "songWindowTitleRemoveTextLineEdit"), QStringLiteral(" - xterm"));
    QCOMPARE(m_store->songUpdateSettings.windowTitleRemoveText, QStringLiteral(" - xterm"));
    QCOMPARE(title.count(), 4);
    // Unchecking does not ask for the list.
    group->setChecked(false);
    emit group->clicked(false);
    QVERIFY(!m_store->songUpdateSettings.updateFromWindowTitle);
    QCOMPARE(title.count(), 5);
}

// Names a control and the short key of the one signal it has to send; the keys are those of the
// map in the test function.
void TestSettingsWindowSong::groupsAndPlainFieldsTellTheirReceiver_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("signal");
    QTest::newRow("text file") << "songFileGroupBox" << "file";
    QTest::newRow("player") << "songOrvixPlayerGroupBox" << "player";
    QTest::newRow("url") << "songURLGroupBox" << "url";
    QTest::newRow("network") << "songNetworkGroupBox" << "network";
    QTest::newRow("protocol file") << "songProtocolGroupBox" << "protocol";
    QTest::newRow("interval") << "songURLUpdateIntervalSpinBox" << "url";
    QTest::newRow("protocol choice") << "songNetworkProtocolComboBox" << "network";
    QTest::newRow("prefix") << "songPrefixLineEdit" << "changed";
    QTest::newRow("suffix") << "songSuffixLineEdit" << "changed";
    QTest::newRow("delay") << "songUpdateDelaySpinBox" << "changed";
    QTest::newRow("utf-8") << "songForceUTF8CheckBox" << "stations";
}

void TestSettingsWindowSong::groupsAndPlainFieldsTellTheirReceiver()
{
    QFETCH(QString, control);
    QFETCH(QString, signal);
    QWidget parent;
    SettingsWindow window(&parent);
    window.setSettingsWidgets();
    // A QMap runs through its keys in sorted order. The spies are appended in that order, and the
    // loop at the end relies on it to pair a spy with its key by index.
    const QMap<QString, void (SettingsWindow::*)()> byName = {
        { "file", &SettingsWindow::songFileSettingsChangedSignal },
        { "player", &SettingsWindow::songOrvixPlayerSettingsChangedSignal },
        { "url", &SettingsWindow::songURLSettingsChangedSignal },
        { "network", &SettingsWindow::songNetworkSettingsChangedSignal },
        { "protocol", &SettingsWindow::songProtocolSettingsChangedSignal },
        { "changed", &SettingsWindow::settingsChanged },
        { "stations", &SettingsWindow::streamerWidgetRelatedSettingsChangedSignal },
    };
    // A QSignalSpy cannot be copied, so the list holds shared pointers, which also free the spies
    // when a comparison returns early.
    QList<std::shared_ptr<QSignalSpy>> spies;
    for (auto it = byName.cbegin(); it != byName.cend(); ++it)
        spies.append(std::make_shared<QSignalSpy>(&window, it.value()));
    const SettingsManager::SongUpdateSettings &song = m_store->songUpdateSettings;
    // Looked up as a plain QWidget because the type differs from row to row; the casts below then
    // choose how to operate it.
    QWidget *widget = window.findChild<QWidget *>(control);
    QVERIFY(widget);
    if (auto *group = qobject_cast<QGroupBox *>(widget)) {
        group->setChecked(true);
        emit group->clicked(true);
        // Picks the flag that belongs to the group box. The last branch is the protocol file,
        // which lives in the other settings group.
        const bool stored = control == QLatin1String("songFileGroupBox") ? song.updateFromTextFile
            : control == QLatin1String("songOrvixPlayerGroupBox")        ? song.updateFromOrvixPlayer
            : control == QLatin1String("songURLGroupBox")                ? song.updateFromURL
            : control == QLatin1String("songNetworkGroupBox")            ? song.updateFromNetwork
                                                                         : m_store->songProtocolSettings.writeProtocolFile;
        QVERIFY(stored);
    } else if (auto *spin = qobject_cast<QSpinBox *>(widget)) {
        // 7 lies within the range of both spin boxes. The value must also differ from the loaded
        // one, since setValue() signals nothing when the number stays the same.
        spin->setValue(7);
        QCOMPARE(control == QLatin1String("songUpdateDelaySpinBox") ? song.updateDelay
                                                                    : song.updateInterval,
            7);
    } else if (auto *combo = qobject_cast<QComboBox *>(widget)) {
        combo->setCurrentIndex(1);
        QCOMPARE(song.protocol, QStringLiteral("TCP"));
    } else if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
        type(edit, QStringLiteral(" On air: "));
        QCOMPARE(control == QLatin1String("songPrefixLineEdit") ? song.songPrefix : song.songSuffix,
            QStringLiteral(" On air: "));
    } else if (auto *box = qobject_cast<QCheckBox *>(widget)) {
        // click() toggles the box and emits its signals as a user's click would. It starts
        // unchecked, so the flag ends up true.
        box->click();
        QVERIFY(song.forceUTF8);
    }
    int index = 0;
    // Checks both sides: the expected signal came exactly once, and the other six stayed silent.
    for (auto it = byName.cbegin(); it != byName.cend(); ++it, ++index)
        QCOMPARE(spies.at(index)->count(), it.key() == signal ? 1 : 0);
}

// The word tab in any case becomes TAB, an empty text becomes a comma, and of anything else the
// first character is kept: ";;" gives ";" and "TA" gives "T".
void TestSettingsWindowSong::delimiterRule_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    QTest::newRow("tab") << "tab" << "TAB" << "TAB";
    QTest::newRow("Tab") << "Tab" << "TAB" << "TAB";
    QTest::newRow("TAB") << "TAB" << "TAB" << "TAB";
    QTest::newRow("emptied") << "" << "," << ",";
    QTest::newRow("two semicolons") << ";;" << ";" << ";";
    QTest::newRow("a blank") << " " << " " << " ";
    QTest::newRow("TA") << "TA" << "T" << "T";
    QTest::newRow("pipe") << "|" << "|" << "|";
}

void TestSettingsWindowSong::delimiterRule()
{
    QFETCH(QString, text);
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    QWidget parent;
    SettingsWindow window(&parent);
    window.setSettingsWidgets();
    QSignalSpy protocol(&window, &SettingsWindow::songProtocolSettingsChangedSignal);
    auto *edit = child<QLineEdit>(window, "songProtocolDelimiterLineEdit");
    // Three characters are just enough for the word TAB; a smaller limit would cut it before the
    // rule saw it.
    QCOMPARE(edit->maxLength(), 3);
    type(edit, text);
    QCOMPARE(m_store->songProtocolSettings.delimiter, stored);
    // The field shows the result of the rule, not what was typed.
    QCOMPARE(edit->text(), shown);
    QCOMPARE(protocol.count(), 1);
}

void TestSettingsWindowSong::doubleQuoteIsRefusedAsDelimiter_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("quote") << "\"";
    // Cut to its first character this text would be a lone quote, so it is refused as well and not
    // shortened to something valid.
    QTest::newRow("quote first") << "\";";
}

void TestSettingsWindowSong::doubleQuoteIsRefusedAsDelimiter()
{
    QFETCH(QString, text);
    // Stored before loading, so that the value put back can be told from a default.
    m_store->songProtocolSettings.delimiter = QStringLiteral("TAB");
    QWidget parent;
    SettingsWindow window(&parent);
    window.setSettingsWidgets();
    QSignalSpy protocol(&window, &SettingsWindow::songProtocolSettingsChangedSignal);
    ModalAnswerer answerer;
    auto *edit = child<QLineEdit>(window, "songProtocolDelimiterLineEdit");
    type(edit, text);
    QCOMPARE(answerer.titles, QStringList { QStringLiteral("Invalid Delimiter") });
    QCOMPARE(m_store->songProtocolSettings.delimiter, QStringLiteral("TAB"));
    QCOMPARE(edit->text(), QStringLiteral("TAB"));
    QCOMPARE(protocol.count(), 0);
}

// Goes through folder and file name by typing and by the chooser. The preview must follow at each
// change, and the count of protocol signals runs on from step to step.
void TestSettingsWindowSong::protocolFolderAndPreview()
{
    QWidget parent;
    SettingsWindow window(&parent);
    window.setSettingsWidgets();
    QSignalSpy protocol(&window, &SettingsWindow::songProtocolSettingsChangedSignal);
    auto *folder = child<QLineEdit>(window, "songProtocolFolderLineEdit");
    auto *preview = child<QLabel>(window, "songProtocolFilePreviewLabel");
    // The same form that %Y-%m in the default file name expands to in the preview.
    const QString month = QDate::currentDate().toString(QStringLiteral("yyyy-MM"));
    // The default name carries the year and month of now.
    QCOMPARE(preview->text(),
        QDir::toNativeSeparators(m_dir.path() + QStringLiteral("/ORVIX song protocol %1.csv").arg(month)));
    // The label's width is limited, so the tool tip carries the full path as well.
    QCOMPARE(preview->toolTip(), preview->text());
    QVERIFY(preview->maximumWidth() <= 360);

    // Backslashes become slashes and a closing slash is added. %Y is stored as typed and filled in
    // for the preview alone, so the folder can change with the year.
    type(folder, QStringLiteral("\\srv\\radio\\%Y"));
    const QString year = QString::number(QDate::currentDate().year());
    QCOMPARE(m_store->songProtocolSettings.folder, QStringLiteral("/srv/radio/%Y/"));
    QCOMPARE(folder->text(), QDir::toNativeSeparators(QStringLiteral("/srv/radio/%Y/")));
    QCOMPARE(preview->text(),
        QDir::toNativeSeparators(QStringLiteral("/srv/radio/%1/ORVIX song protocol %2.csv").arg(year, month)));
    QCOMPARE(protocol.count(), 1);

    // Emptied: the file name alone.
    type(folder, QString());
    // No slash is added to an empty folder; that would turn it into the root folder.
    QCOMPARE(m_store->songProtocolSettings.folder, QString());
    QCOMPARE(preview->text(), QStringLiteral("ORVIX song protocol %1.csv").arg(month));
    QCOMPARE(protocol.count(), 2);

    // The file name is kept as typed.
    type(child<QLineEdit>(window, "songProtocolFileNameLineEdit"), QStringLiteral(" songs.csv"));
    QCOMPARE(m_store->songProtocolSettings.fileName, QStringLiteral(" songs.csv"));
    QCOMPARE(preview->text(), QStringLiteral(" songs.csv"));
    QCOMPARE(protocol.count(), 3);

    child<QGroupBox>(window, "songProtocolGroupBox")->setChecked(true);
    QString askedFrom;
    // As with the file chooser, a wrong caption gets the empty answer of a cancelled dialog and
    // fails the comparisons below.
    window.setFolderChooser([&](const QString &caption, const QString &from) {
        askedFrom = from;
        return caption == QLatin1String("Select Song Protocol Folder") ? m_dir.path() : QString();
    });
    auto *button = child<QPushButton>(window, "songProtocolFolderButton");
    QCOMPARE(button->accessibleName(), QStringLiteral("Choose protocol folder"));
    button->click();
    // The chooser returns the folder without a closing slash; it gets one just like a typed
    // folder.
    QCOMPARE(m_store->songProtocolSettings.folder, m_dir.path() + QLatin1Char('/'));
    QCOMPARE(folder->text(), QDir::toNativeSeparators(m_dir.path() + QLatin1Char('/')));
    QCOMPARE(protocol.count(), 4);
    window.setFolderChooser([](const QString &, const QString &) { return QString(); });
    button->click();
    // Still 4: cancelling neither signals nor empties the folder.
    QCOMPARE(protocol.count(), 4);
    QCOMPARE(m_store->songProtocolSettings.folder, m_dir.path() + QLatin1Char('/'));
}

// Enters values on both pages, closes the window and lets a different INI implementation read the
// result. This proves the form of the file itself, which reading it back through the same store
// could not.
void TestSettingsWindowSong::closeWritesGroupsConfigparserReads()
{
    QWidget parent;
    SettingsWindow window(&parent);
    window.setSettingsWidgets();
    child<QGroupBox>(window, "songURLGroupBox")->setChecked(true);
    emit child<QGroupBox>(window, "songURLGroupBox")->clicked(true);
    type(child<QLineEdit>(window, "songURLLineEdit"), QStringLiteral("radio.example/now"));
    type(child<QLineEdit>(window, "songNetworkPortLineEdit"), QStringLiteral("4555"));
    child<QComboBox>(window, "songNetworkProtocolComboBox")->setCurrentIndex(1);
    child<QSpinBox>(window, "songUpdateDelaySpinBox")->setValue(3);
    child<QCheckBox>(window, "songForceUTF8CheckBox")->click();
    type(child<QLineEdit>(window, "songProtocolDelimiterLineEdit"), QStringLiteral("tab"));
    type(child<QLineEdit>(window, "songProtocolFormatLineEdit"), QStringLiteral("%TITLE% by %ARTIST%"));
    child<QGroupBox>(window, "songProtocolGroupBox")->setChecked(true);
    emit child<QGroupBox>(window, "songProtocolGroupBox")->clicked(true);
    window.show();
    // The file is read after this point because closing is what writes it. A false result would
    // mean the window refused to close.
    QVERIFY(window.close());

    // Interpolation is off because configparser would otherwise try to expand the percent signs of
    // the formats. optionxform keeps the case of the keys, which are lower-cased by default, so a
    // key written in the wrong case is reported as missing. The print order is the order of the
    // expected list.
    const QString script = QStringLiteral(
        "import configparser, sys\n"
        "c = configparser.RawConfigParser(interpolation=None)\n"
        "c.optionxform = str\n"
        "c.read(sys.argv[1], encoding='utf-8')\n"
        "u = c['SongUpdateSettings']\n"
        "p = c['SongProtocolSettings']\n"
        "for k in ['updateFromURL', 'URL', 'port', 'protocol', 'updateDelay', 'forceUTF8']:\n"
        "    print(k + '=' + u.get(k, '<missing>'))\n"
        "for k in ['writeProtocolFile', 'delimiter', 'songFormat', 'fileName']:\n"
        "    print(k + '=' + p.get(k, '<missing>'))\n");
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
        { QStringLiteral("-c"), script, m_dir.filePath(QStringLiteral("ORVIX.ini")) });
    // Also false when the interpreter cannot be started, so that ends the test here and not at the
    // comparison.
    QVERIFY(python.waitForFinished(10000));
    // SkipEmptyParts drops the empty piece after the last line break. The values must arrive
    // unquoted and with their percent signs as they are, the delimiter as the word TAB. The file
    // name was never edited, which shows that defaults are written too.
    QCOMPARE(QString::fromUtf8(python.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts),
        (QStringList { "updateFromURL=true", "URL=https://radio.example/now", "port=4555",
            "protocol=TCP", "updateDelay=3", "forceUTF8=true", "writeProtocolFile=true",
            "delimiter=TAB", "songFormat=%TITLE% by %ARTIST%",
            "fileName=ORVIX song protocol %Y-%m.csv" }));
}

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included
// below; without it the meta-object would be undefined at link time.
ORVIX_TEST_MAIN(TestSettingsWindowSong)
#include "tst_SettingsWindowSong.moc"
