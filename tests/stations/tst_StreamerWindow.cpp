/*
 * Drives a StreamerWindow offscreen through its named child widgets and public slots, then
 * compares three states: the rows and boxes shown, the window's working copy, and the lists in the
 * shared SettingsManager store. The store is a singleton: it is pointed at an ini file in a
 * temporary folder once and refilled before every test and data row. A test therefore arranges the
 * store first and builds the window after that; later changes reach the window through its update
 * slots or the next show(). Message boxes are answered by a ModalAnswerer, which has to exist
 * before the action that raises the question and which records titles and texts for checking.
 */
#include "ModalAnswerer.h"
#include "TestGuard.h"

#include "managers/EncoderWindow.h"
#include "managers/ServerWindow.h"
#include "settings/SettingsManager.h"
#include "stations/StreamerWindow.h"
#include "widgets/Announcer.h"
#include "streaming/ServerType.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// The station manager offscreen: which servers and presets it offers, the
// indexes it hands the main window, the RTMP codec warning and the Save that
// announces the change.
class TestStreamerWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void stationsShowTheirServerAndAnEncodedPreset();
    void openButtonsNameThePositionInTheFullLists();
    void rtmpWithoutAacIsWarnedAbout();
    void choicesStayInTheWorkingCopyUntilSave();
    void listsFollowTheOtherManagersSaves();
    void renamesInTheManagersFollowIntoUnsavedChoices();
    void aVanishedChoiceIsSaid();
    void newAndCopiedNamesAreMadeUnique_data();
    void newAndCopiedNamesAreMadeUnique();
    void wavPresetsCountForTheEncoderManagersPosition();
    void renamesAreCheckedOnTheEditedRow();
    void deleteKeepsOneStationAndSelectsItsNeighbour();
    void sortKeepsTheSelectedStation();
    void dragMovesTheRecordWithItsShownChoice();
    void emptyListOffersOnlyAdd();
    void failedWriteKeepsTheStoreAndTheEdits();
    void lockedSaveStaysLockedInTheCloseQuestion();
    void saveKeepsWhatThePanelsWroteMeanwhile();
    void renamesFollowIntoTheSchedulesInTheSameWrite();
    void closeQuestionAnswers();

private:
    // Finds a widget by object name anywhere below the window. The name and the type T must both
    // match: findChild() returns null otherwise, and the callers use the result without a check,
    // so renaming a widget in the window means renaming it here too.
    template <typename T> T *child(StreamerWindow &window, const char *name)
    {
        return window.findChild<T *>(QLatin1String(name));
    }

    // The names as the list widget shows them, top to bottom. Compared with workingStationList()
    // and storedNames(), this tells whether an edit has reached the view, the working copy or the
    // store.
    QStringList rows(StreamerWindow &window)
    {
        QStringList names;
        auto *list = child<QListWidget>(window, "streamerListWidget");
        for (int i = 0; i < list->count(); ++i)
            names << list->item(i)->text();
        return names;
    }
    // Reads the store in memory, not the ini file; only the schedule test looks at the file
    // itself.
    QStringList storedNames() const
    {
        QStringList names;
        for (const auto &s : std::as_const(m_store->stationSettingsList))
            names << s.name;
        return names;
    }
    // Replaces all stations with ones that use a server and a preset from init(), so no choice is
    // missing from the boxes. Call it before the window is built, because the window works on its
    // own copy.
    void setStationNames(const QStringList &names)
    {
        m_store->stationSettingsList.clear();
        for (const QString &name : names)
            m_store->stationSettingsList.append(station(name, "Icecast", "MP3 128"));
    }
    // Fields not named here keep the defaults of StationSettings, so tests that depend on
    // isEnabled or infoLabelType set them on the stored record afterwards.
    static SettingsManager::StationSettings station(
        const QString &name, const QString &serverName, const QString &encoderName)
    {
        SettingsManager::StationSettings s;
        s.name = name;
        s.serverName = serverName;
        s.encoderName = encoderName;
        return s;
    }

    // Lives as long as the test object, so the ini file stays available to all tests; the folder
    // is removed when the object is destroyed.
    QTemporaryDir m_dir;
    SettingsManager *m_store = SettingsManager::instance();
};

namespace {

// Sets only name and type, which is enough to fill the server box. A test that saves through
// ServerWindow adds the connection data itself.
SettingsManager::ServerSettings server(const QString &name, ServerType type)
{
    SettingsManager::ServerSettings s;
    s.name = name;
    s.serverType = int(type);
    return s;
}

EncoderSettings preset(const QString &name, Encoder::Codec codec)
{
    EncoderSettings p;
    p.name = name;
    p.codec = codec;
    return p;
}

} // namespace

// A failed check in initTestCase() makes QtTest skip the remaining tests, so none of them runs
// against a store without its temporary file.
void TestStreamerWindow::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QCOMPARE(
        m_store->init(m_dir.filePath(QStringLiteral("ORVIX.ini"))), SettingsManager::SettingsOk);
}

// QtTest calls this before each test function and before each data row, so changes one test makes
// to the singleton do not leak into the next.
void TestStreamerWindow::init()
{
    m_store->setDefaultSettings();
    m_store->serverSettingsList
        = { server("Icecast", ServerType::Icecast), server("Video", ServerType::Rtmp) };
    // The WAV preset comes first on purpose: the window does not offer it, so box index and list
    // position differ by one. MP3 128 is index 0 in the box but position 1 in the store, AAC 96 is
    // 1 and 2.
    m_store->encoderSettingsList = { preset("Archive", Encoder::WAV),
        preset("MP3 128", Encoder::MP3), preset("AAC 96", Encoder::AAC) };
    // The two stations share neither server nor preset, so a row change has to move both boxes.
    m_store->stationSettingsList
        = { station("Main", "Icecast", "MP3 128"), station("Second", "Video", "AAC 96") };
    m_store->schedulerSettingsList.clear();
}

void TestStreamerWindow::stationsShowTheirServerAndAnEncodedPreset()
{
    QWidget parent;
    StreamerWindow window(&parent);
    QCOMPARE(window.windowTitle(), QStringLiteral("ORVIX Station Manager"));
    QVERIFY(window.isModal());
    auto *list = child<QListWidget>(window, "streamerListWidget");
    QCOMPARE(list->count(), 2);
    QCOMPARE(list->currentRow(), 0);
    auto *encoders = child<QComboBox>(window, "encoderComboBox");
    // Three presets are stored and two are offered: Archive is WAV and left out.
    QCOMPARE(encoders->count(), 2);
    QCOMPARE(encoders->itemText(0), QStringLiteral("MP3 128"));
    QCOMPARE(child<QComboBox>(window, "serverComboBox")->currentText(), QStringLiteral("Icecast"));
    QCOMPARE(encoders->currentText(), QStringLiteral("MP3 128"));
    QCOMPARE(child<QGroupBox>(window, "streamerSettingsGroupBox")->title(), QStringLiteral("Main"));

    // Row 1 is Second, which uses Video and AAC 96; the boxes must follow the row without any
    // click in them.
    list->setCurrentRow(1);
    QCOMPARE(window.currentStreamerRow, 1);
    QCOMPARE(child<QComboBox>(window, "serverComboBox")->currentText(), QStringLiteral("Video"));
    QCOMPARE(encoders->currentText(), QStringLiteral("AAC 96"));
}

// Each button emits the position of the shown choice in the store's full list, which the other
// manager needs to select the right row. With nothing to choose from, the position is -1.
void TestStreamerWindow::openButtonsNameThePositionInTheFullLists()
{
    QWidget parent;
    StreamerWindow window(&parent);
    QSignalSpy servers(&window, &StreamerWindow::openServerManagerButtonClicked);
    QSignalSpy encoders(&window, &StreamerWindow::openEncoderManagerButtonClicked);
    child<QPushButton>(window, "openServerManagerButton")->click();
    child<QPushButton>(window, "openEncoderManagerButton")->click();
    // takeFirst() also removes the recorded signal, so the next check sees the next click and not
    // this one again.
    QCOMPARE(servers.takeFirst().at(0).toInt(), 0);
    // The WAV preset before it is not offered but still counts.
    QCOMPARE(encoders.takeFirst().at(0).toInt(), 1);

    m_store->serverSettingsList.clear();
    window.updateServerListSlot();
    child<QPushButton>(window, "openServerManagerButton")->click();
    QCOMPARE(servers.takeFirst().at(0).toInt(), -1);
}

void TestStreamerWindow::rtmpWithoutAacIsWarnedAbout()
{
    QWidget parent;
    StreamerWindow window(&parent);
    // isVisible() is true only when all ancestors are shown as well, so without show() the warning
    // would count as hidden whatever its state.
    window.show();
    auto *warning = child<QLabel>(window, "rtmpCodecWarningLabel");
    QVERIFY(!warning->isVisible());
    // Index 1 is Video, the RTMP server, while the station still uses MP3 128: this pair brings up
    // the warning.
    child<QComboBox>(window, "serverComboBox")->setCurrentIndex(1);
    QVERIFY(warning->isVisible());
    QCOMPARE(window.workingStationList().first().serverName, QStringLiteral("Video"));
    // Index 1 among the offered presets is AAC 96, so the server stays RTMP and the codec alone
    // clears the warning.
    child<QComboBox>(window, "encoderComboBox")->setCurrentIndex(1);
    QVERIFY(!warning->isVisible());
}

// Goes through three ways out of the dialog with the same kind of edit: Cancel drops it, Save
// stores it and emits one signal, and closing the window asks first.
void TestStreamerWindow::choicesStayInTheWorkingCopyUntilSave()
{
    QWidget parent;
    StreamerWindow window(&parent);
    QSignalSpy changed(&window, &StreamerWindow::streamerSettingsChangedSignal);
    window.show();
    child<QComboBox>(window, "encoderComboBox")->setCurrentIndex(1);
    QCOMPARE(m_store->stationSettingsList.first().encoderName, QStringLiteral("MP3 128"));
    child<QPushButton>(window, "cancelButton")->click();
    QVERIFY(!window.isVisible());
    // After Cancel the working copy must be back at the stored choice, or the dropped edit would
    // return at the next show().
    QCOMPARE(window.workingStationList().first().encoderName, QStringLiteral("MP3 128"));

    window.show();
    child<QComboBox>(window, "encoderComboBox")->setCurrentIndex(1);
    // The lock is switched on and off again before the click, since a disabled button ignores
    // click() and nothing would be saved.
    window.setSaveButtonEnabled(false);
    QVERIFY(!child<QPushButton>(window, "saveButton")->isEnabled());
    window.setSaveButtonEnabled(true);
    child<QPushButton>(window, "saveButton")->click();
    QCOMPARE(changed.count(), 1);
    QCOMPARE(m_store->stationSettingsList.first().encoderName, QStringLiteral("AAC 96"));

    // Closing with a change asks; "Discard Changes" keeps the store.
    window.show();
    child<QComboBox>(window, "encoderComboBox")->setCurrentIndex(0);
    ModalAnswerer answerer({ QStringLiteral("Discard Changes") });
    window.close();
    // The question may be answered only once the event loop runs, so the test waits for the window
    // to go instead of checking at once.
    QTRY_VERIFY(!window.isVisible());
    QCOMPARE(answerer.texts,
        QStringList { QStringLiteral("Do you want to save your changes before closing?") });
    QCOMPARE(m_store->stationSettingsList.first().encoderName, QStringLiteral("AAC 96"));
    QCOMPARE(window.workingStationList().first().encoderName, QStringLiteral("AAC 96"));
}

// The boxes must keep their choice by name, not by index. Prepending Backup moves Icecast from
// index 0 to 1, so a kept index would show Backup and give the station another server.
void TestStreamerWindow::listsFollowTheOtherManagersSaves()
{
    QWidget parent;
    StreamerWindow window(&parent);
    m_store->serverSettingsList.prepend(server("Backup", ServerType::Shoutcast));
    m_store->encoderSettingsList.append(preset("Opus 64", Encoder::OPUS));
    window.updateServerListSlot();
    window.updateEncoderListSlot();
    QCOMPARE(child<QComboBox>(window, "serverComboBox")->count(), 3);
    QCOMPARE(child<QComboBox>(window, "serverComboBox")->currentText(), QStringLiteral("Icecast"));
    QCOMPARE(child<QComboBox>(window, "encoderComboBox")->count(), 3);
    QCOMPARE(child<QComboBox>(window, "encoderComboBox")->currentText(), QStringLiteral("MP3 128"));
}

// Wired as the main window wires them: a preset or server picked for a station
// not yet saved and then renamed in its manager stays the station's choice.
void TestStreamerWindow::renamesInTheManagersFollowIntoUnsavedChoices()
{
    // Entries no saved station uses: the managers accept their renames.
    m_store->stationSettingsList.removeLast();
    m_store->serverSettingsList
        = { server("Icecast", ServerType::Icecast), server("Spare", ServerType::Icecast) };
    // The managers' Save must raise no message, which the empty answerer below checks, so both
    // servers get complete connection data before the windows are built.
    for (SettingsManager::ServerSettings &s : m_store->serverSettingsList) {
        s.address = QStringLiteral("127.0.0.1");
        s.port = 8000;
        s.password = QStringLiteral("hackme");
        s.mountpoint = QStringLiteral("/live");
        s.user = QStringLiteral("source");
    }
    QWidget parent;
    StreamerWindow window(&parent);
    EncoderWindow encoders(&parent);
    ServerWindow servers(&parent);
    // Each manager has two signals connected: one carries the renames, the other has the lists
    // read again. With the second alone, a renamed preset would look like a deleted one and the
    // station would fall back to another, as aVanishedChoiceIsSaid() shows.
    connect(&servers, &ServerWindow::serversRenamedSignal, &window,
        &StreamerWindow::serversRenamedSlot);
    connect(&servers, &ServerWindow::serverSettingsChangedSignal, &window,
        &StreamerWindow::updateServerListSlot);
    connect(&encoders, &EncoderWindow::encodersRenamedSignal, &window,
        &StreamerWindow::encodersRenamedSlot);
    connect(&encoders, &EncoderWindow::encoderSettingsChangedSignal, &window,
        &StreamerWindow::updateEncoderListSlot);
    ModalAnswerer answerer;
    auto *serverBox = child<QComboBox>(window, "serverComboBox");
    auto *encoderBox = child<QComboBox>(window, "encoderComboBox");
    // findText() returns -1 for a missing text, which would empty the box, so the choices are
    // looked up by name and the final comparisons would expose a miss.
    serverBox->setCurrentIndex(serverBox->findText("Spare"));
    encoderBox->setCurrentIndex(encoderBox->findText("AAC 96"));

    // Renamed twice in one session: the last name counts.
    auto *presetList = encoders.findChild<QListWidget *>("encoderListWidget");
    // The encoder manager lists WAV presets too, so AAC 96 is row 2 here although it is index 1 in
    // the station window's box. The rename has to lead from AAC 96 to AAC 128 and skip the name in
    // between.
    presetList->item(2)->setText("AAC");
    presetList->item(2)->setText("AAC 128");
    encoders.findChild<QPushButton *>("saveButton")->click();
    auto *serverList = servers.findChild<QListWidget *>("serverListWidget");
    serverList->item(1)->setText("Spare Server");
    servers.findChild<QPushButton *>("saveButton")->click();
    // An unexpected message would be collected here; its text is printed on failure, which tells
    // which manager refused to save.
    QVERIFY2(answerer.texts.isEmpty(), qPrintable(answerer.texts.join(" / ")));

    QCOMPARE(encoderBox->currentText(), QStringLiteral("AAC 128"));
    QCOMPARE(serverBox->currentText(), QStringLiteral("Spare Server"));
    // Up to this point the new names are only in the working copy; Save has to store them, not the
    // names that were picked.
    child<QPushButton>(window, "saveButton")->click();
    QCOMPARE(m_store->stationSettingsList.at(0).encoderName, QStringLiteral("AAC 128"));
    QCOMPARE(m_store->stationSettingsList.at(0).serverName, QStringLiteral("Spare Server"));
}

// When a chosen server or preset is gone after an update, the window names the lost entry, and for
// the preset also its replacement, and moves on to an entry that exists.
void TestStreamerWindow::aVanishedChoiceIsSaid()
{
    QWidget parent;
    StreamerWindow window(&parent);
    auto *serverBox = child<QComboBox>(window, "serverComboBox");
    auto *encoderBox = child<QComboBox>(window, "encoderComboBox");
    serverBox->setCurrentIndex(serverBox->findText("Video"));
    encoderBox->setCurrentIndex(encoderBox->findText("AAC 96"));
    ModalAnswerer answerer;
    // AAC 96 is the last preset. The second station uses it as well, yet one update gives one
    // message, not one for each station.
    m_store->encoderSettingsList.removeLast();
    window.updateEncoderListSlot();
    QCOMPARE(answerer.texts.size(), 1);
    QVERIFY2(answerer.texts.at(0).contains("\"AAC 96\" no longer exists"), qPrintable(answerer.texts.at(0)));
    QVERIFY(answerer.texts.at(0).contains("\"MP3 128\""));
    m_store->serverSettingsList.removeLast();
    window.updateServerListSlot();
    QCOMPARE(answerer.texts.size(), 2);
    QVERIFY2(answerer.texts.at(1).contains("\"Video\" no longer exists"), qPrintable(answerer.texts.at(1)));
    // Video was the choice and has gone, so the box falls back to Icecast, the only server left.
    QCOMPARE(serverBox->currentText(), QStringLiteral("Icecast"));
}

// Each row gives the existing names, the row to copy and the name expected. Numbering starts at 2,
// and the lowest free number is taken rather than the next higher one.
void TestStreamerWindow::newAndCopiedNamesAreMadeUnique_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<int>("copyRow"); // -1: Add
    QTest::addColumn<QString>("expected");
    QTest::newRow("add") << QStringList { "New Station" } << -1 << "New Station 2";
    QTest::newRow("add again") << QStringList { "New Station", "New Station 2" } << -1
                               << "New Station 3";
    QTest::newRow("add free") << QStringList { "Main" } << -1 << "New Station";
    // The copy drops the trailing number and counts anew: "Studio 4" gives the base "Studio", and
    // since "Studio 2" is free the result is not "Studio 5".
    QTest::newRow("first free number") << QStringList { "Studio 4" } << 0 << "Studio 2";
    QTest::newRow("no number") << QStringList { "Studio", "Studio 2" } << 0 << "Studio 3";
    // A name made of digits alone has no base before the number, so all of it is kept and " 2" is
    // appended.
    QTest::newRow("digits alone") << QStringList { "2024" } << 0 << "2024 2";
    // All white space before the number goes with it: the base is "Live", not "Live" with a blank
    // left over.
    QTest::newRow("two blanks") << QStringList { "Live  7" } << 0 << "Live 2";
    // A tab separates the number just like a blank. "Live 2" is taken, but "Live" with a tab and 3
    // is a different string from "Live 3", so 3 is still free.
    QTest::newRow("tab before number") << QStringList { "Live\t3", "Live 2" } << 0 << "Live 3";
}

void TestStreamerWindow::newAndCopiedNamesAreMadeUnique()
{
    QFETCH(QStringList, names);
    QFETCH(int, copyRow);
    QFETCH(QString, expected);
    setStationNames(names);
    // The first station gets values that differ from the defaults and from the first server and
    // preset, so a copy must show them and a new station must not.
    m_store->stationSettingsList.first().isEnabled = false;
    m_store->stationSettingsList.first().infoLabelType = 2;
    m_store->stationSettingsList.first().serverName = "Video";
    m_store->stationSettingsList.first().encoderName = "AAC 96";
    QWidget parent;
    StreamerWindow window(&parent);
    window.show();
    child<QPushButton>(window,
        copyRow < 0 ? "addStreamerButton" : "duplicateStreamerButton")->click();
    QCOMPARE(rows(window).last(), expected);
    // The new station goes to the end and is selected, so its row equals the former number of
    // stations: 1 for "add", 2 for "add again".
    QCOMPARE(window.currentStreamerRow, names.size());
    QCOMPARE(child<QGroupBox>(window, "streamerSettingsGroupBox")->title(), expected);
    const SettingsManager::StationSettings made = window.workingStationList().last();
    QCOMPARE(made.name, expected);
    if (copyRow < 0) {
        // A new station shows the first server and preset and takes them.
        QVERIFY(made.isEnabled);
        QCOMPARE(made.infoLabelType, 0);
        // Sorting makes the window write the shown choice into the record. The station is then
        // looked up through currentStreamerRow, since a sort may move it.
        child<QPushButton>(window, "sortAZButton")->click();
        QCOMPARE(window.workingStationList().at(window.currentStreamerRow).serverName,
            QStringLiteral("Icecast"));
    } else {
        SettingsManager::StationSettings source = window.workingStationList().at(copyRow);
        // A copy differs from its source only in the name, so the names are made equal and the
        // comparison covers all other fields.
        source.name = made.name;
        QVERIFY(source == made);
    }
    child<QPushButton>(window, "cancelButton")->click();
}

// Here the WAV preset sits in the middle: MP3, WAV and AAC are positions 0, 1 and 2, while the box
// offers MP3 as 0 and AAC as 1. Adding a fixed offset to the index would not pass, since 0 stays 0
// and 1 becomes 2.
void TestStreamerWindow::wavPresetsCountForTheEncoderManagersPosition()
{
    m_store->encoderSettingsList = { preset("MP3", Encoder::MP3), preset("WAV", Encoder::WAV),
        preset("AAC", Encoder::AAC) };
    m_store->stationSettingsList = { station("Main", "Icecast", "WAV") };
    QWidget parent;
    StreamerWindow window(&parent);
    auto *encoders = child<QComboBox>(window, "encoderComboBox");
    QCOMPARE(encoders->count(), 2);
    QCOMPARE(encoders->itemText(1), QStringLiteral("AAC"));
    // A WAV station shows the first listed preset and takes it when committed.
    QCOMPARE(encoders->currentText(), QStringLiteral("MP3"));
    QSignalSpy opened(&window, &StreamerWindow::openEncoderManagerButtonClicked);
    encoders->setCurrentIndex(1);
    child<QPushButton>(window, "openEncoderManagerButton")->click();
    QCOMPARE(opened.takeFirst().at(0).toInt(), 2);
    encoders->setCurrentIndex(0);
    child<QPushButton>(window, "openEncoderManagerButton")->click();
    QCOMPARE(opened.takeFirst().at(0).toInt(), 0);
    // With only a WAV preset left the box is empty, so the position is -1 and the working copy's
    // preset name becomes empty instead of keeping a name that cannot be used.
    m_store->encoderSettingsList = { preset("WAV", Encoder::WAV) };
    window.updateEncoderListSlot();
    child<QPushButton>(window, "openEncoderManagerButton")->click();
    QCOMPARE(opened.takeFirst().at(0).toInt(), -1);
    QCOMPARE(window.workingStationList().first().encoderName, QString());
}

// setText() on an item stands in for an edit in the list. An empty or duplicate name is refused
// with a message and the old text returns to the row.
void TestStreamerWindow::renamesAreCheckedOnTheEditedRow()
{
    QWidget parent;
    StreamerWindow window(&parent);
    window.show();
    auto *list = child<QListWidget>(window, "streamerListWidget");
    ModalAnswerer answerer({ "OK", "OK" });
    list->item(0)->setText(QString());
    list->item(0)->setText(QStringLiteral("Second"));
    QCOMPARE(answerer.titles, (QStringList { "Error", "Error" }));
    QCOMPARE(answerer.texts,
        (QStringList { "Station name cannot be empty.", "Station name Second already exists." }));
    // Both the view and the working copy must show the old name again; if only one were reset, the
    // row and its record would differ.
    QCOMPARE(rows(window), (QStringList { "Main", "Second" }));
    QCOMPARE(window.workingStationList().first().name, QStringLiteral("Main"));

    // An edit that ends after another row was chosen renames its own row.
    QCOMPARE(window.currentStreamerRow, 0);
    // Row 0 is current while row 1 is edited, so the window has to go by the changed item and not
    // by currentStreamerRow. Changing only the case of its own name is no clash.
    list->item(1)->setText(QStringLiteral("second"));
    QCOMPARE(window.workingStationList().at(1).name, QStringLiteral("second"));
    QCOMPARE(window.workingStationList().at(0).name, QStringLiteral("Main"));
    QCOMPARE(child<QGroupBox>(window, "streamerSettingsGroupBox")->title(), QStringLiteral("Main"));
    // Blanks are accepted as a name: only the empty string is refused, and the number of messages
    // stays at two.
    list->item(0)->setText(QStringLiteral("   "));
    QCOMPARE(window.workingStationList().at(0).name, QStringLiteral("   "));
    QCOMPARE(child<QGroupBox>(window, "streamerSettingsGroupBox")->title(), QStringLiteral("   "));
    QCOMPARE(answerer.titles.size(), 2);
    child<QPushButton>(window, "cancelButton")->click();
}

void TestStreamerWindow::deleteKeepsOneStationAndSelectsItsNeighbour()
{
    // With a single station, Delete is refused and the row stays. The inner block destroys this
    // window and its answerer before the second part fills the store again.
    setStationNames({ "One" });
    {
        QWidget parent;
        StreamerWindow window(&parent);
        window.show();
        ModalAnswerer answerer({ "OK" });
        child<QPushButton>(window, "deleteStreamerButton")->click();
        QCOMPARE(answerer.texts, QStringList { "At least one Station is required." });
        QCOMPARE(answerer.titles, QStringList { "Error" });
        QCOMPARE(rows(window), QStringList { "One" });
    }
    setStationNames({ "A", "B", "C", "D", "E" });
    Announcer *announcer = Announcer::instance();
    // The announcer is shared by the whole process. The probe pretends that assistive technology
    // is present, and older announcements are cleared so that only those of this test are
    // searched.
    announcer->setAssistiveTechnologyProbe([] { return true; });
    announcer->clearSpoken();
    QWidget parent;
    StreamerWindow window(&parent);
    window.show();
    auto *list = child<QListWidget>(window, "streamerListWidget");
    list->setCurrentRow(2);
    // Deleting row 2, "C", selects the row above it, 1. Deleting row 0 later has no row above, so
    // the selection stays at 0, which is then "B".
    child<QPushButton>(window, "deleteStreamerButton")->click();
    QCOMPARE(rows(window), (QStringList { "A", "B", "D", "E" }));
    QCOMPARE(list->currentRow(), 1);
    QCOMPARE(window.currentStreamerRow, 1);
    list->setCurrentRow(0);
    child<QPushButton>(window, "deleteStreamerButton")->click();
    QCOMPARE(rows(window), (QStringList { "B", "D", "E" }));
    QCOMPARE(window.currentStreamerRow, 0);
    QCOMPARE(child<QGroupBox>(window, "streamerSettingsGroupBox")->title(), QStringLiteral("B"));
    QCOMPARE(window.workingStationList().size(), 3);
    // The working copy is down to three stations while the store still has all five, because
    // nothing has been saved.
    QCOMPARE(storedNames().size(), 5);
    // An announcement may still be waiting or may already have been spoken, so both lists are
    // joined before the search.
    QStringList said = announcer->pendingTexts();
    for (const Announcer::Spoken &spoken : announcer->spokenTexts())
        said << spoken.text;
    QVERIFY2(said.join('|').contains(QStringLiteral("A deleted. Selected: B")),
        qPrintable(said.join('|')));
    // The empty function takes the faked probe out again, since the announcer outlives this test.
    announcer->setAssistiveTechnologyProbe({});
    child<QPushButton>(window, "cancelButton")->click();
}

void TestStreamerWindow::sortKeepsTheSelectedStation()
{
    setStationNames({ "beta", "Alpha", "gamma" });
    QWidget parent;
    StreamerWindow window(&parent);
    window.show();
    child<QListWidget>(window, "streamerListWidget")->setCurrentRow(0);
    // "beta" moves from row 0 to row 1, and the selection must move with the station rather than
    // stay on row 0, which now holds "Alpha".
    child<QPushButton>(window, "sortAZButton")->click();
    QCOMPARE(rows(window), (QStringList { "Alpha", "beta", "gamma" }));
    QCOMPARE(window.currentStreamerRow, 1);
    QCOMPARE(child<QListWidget>(window, "streamerListWidget")->currentRow(), 1);
    child<QPushButton>(window, "sortZAButton")->click();
    QCOMPARE(rows(window), (QStringList { "gamma", "beta", "Alpha" }));
    QCOMPARE(window.currentStreamerRow, 1);
    // The list and the working copy must be sorted alike, as rows are used as indexes into it.
    QCOMPARE(window.workingStationList().at(2).name, QStringLiteral("Alpha"));
    child<QPushButton>(window, "cancelButton")->click();
}

void TestStreamerWindow::dragMovesTheRecordWithItsShownChoice()
{
    setStationNames({ "One", "Two", "Three" });
    // A server that no longer exists: shown as the first one, taken at the move.
    m_store->stationSettingsList[0].serverName = "Deleted";
    QWidget parent;
    StreamerWindow window(&parent);
    window.show();
    auto *list = child<QListWidget>(window, "streamerListWidget");
    // The target of moveRow() is the row to insert before, counted before the move: 3 means behind
    // the last of three rows, so "One" ends up at row 2.
    QVERIFY(list->model()->moveRow(QModelIndex(), 0, QModelIndex(), 3));
    QCOMPARE(rows(window), (QStringList { "Two", "Three", "One" }));
    QStringList copy;
    for (const auto &s : window.workingStationList())
        copy << s.name;
    QCOMPARE(copy, rows(window));
    // The record moved along with its name, and the missing server was replaced by the one the box
    // showed. Without writing the choice first, "Deleted" would have travelled on.
    QCOMPARE(window.workingStationList().at(2).serverName, QStringLiteral("Icecast"));
    // Which row is selected after the move is left open; the title, the list and
    // currentStreamerRow only have to agree on it.
    QCOMPARE(child<QGroupBox>(window, "streamerSettingsGroupBox")->title(),
        list->currentItem()->text());
    QCOMPARE(window.currentStreamerRow, list->currentRow());
    child<QPushButton>(window, "cancelButton")->click();
}

void TestStreamerWindow::emptyListOffersOnlyAdd()
{
    m_store->stationSettingsList.clear();
    QWidget parent;
    StreamerWindow window(&parent);
    window.show();
    auto *editor = child<QGroupBox>(window, "streamerSettingsGroupBox");
    QVERIFY(!editor->isEnabled());
    // With no station, sorting and duplicating must do nothing, although there is no current row
    // to work on.
    child<QPushButton>(window, "sortAZButton")->click();
    child<QPushButton>(window, "duplicateStreamerButton")->click();
    QVERIFY(rows(window).isEmpty());
    QVERIFY(window.workingStationList().isEmpty());
    child<QPushButton>(window, "addStreamerButton")->click();
    QCOMPARE(rows(window), QStringList { "New Station" });
    QVERIFY(editor->isEnabled());
    QCOMPARE(editor->title(), QStringLiteral("New Station"));
    QCOMPARE(child<QComboBox>(window, "serverComboBox")->currentText(), QStringLiteral("Icecast"));
    // The boxes were never touched, so Save has to take the choices they show. MP3 128 is stored,
    // not Archive, which is first in the store but not offered.
    child<QPushButton>(window, "saveButton")->click();
    QCOMPARE(storedNames(), QStringList { "New Station" });
    QCOMPARE(m_store->stationSettingsList.first().serverName, QStringLiteral("Icecast"));
    QCOMPARE(m_store->stationSettingsList.first().encoderName, QStringLiteral("MP3 128"));
}

void TestStreamerWindow::failedWriteKeepsTheStoreAndTheEdits()
{
    // As root a read-only folder is no obstacle: the settings file becomes a folder.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ORVIX.ini"));
    // The lists are copied and put back after init() on the other path, so the test does not
    // depend on what init() leaves in them.
    const auto stations = m_store->stationSettingsList;
    const auto servers = m_store->serverSettingsList;
    const auto presets = m_store->encoderSettingsList;
    QCOMPARE(m_store->init(path), SettingsManager::SettingsOk);
    m_store->stationSettingsList = stations;
    m_store->serverSettingsList = servers;
    m_store->encoderSettingsList = presets;
    SettingsManager::SchedulerSettings schedule;
    schedule.streamerList = { "Main" };
    m_store->schedulerSettingsList = { schedule };
    // mkpath() creates a folder with the name of the settings file and fails if a file already has
    // that name, so this check also ensures that the obstacle is in place.
    QVERIFY(QDir().mkpath(path));
    QWidget parent;
    StreamerWindow window(&parent);
    QSignalSpy changed(&window, &StreamerWindow::streamerSettingsChangedSignal);
    window.show();
    // "Main" is also named in the schedule, so this save would change stations and schedules
    // together; after a failed write both must be as before.
    child<QListWidget>(window, "streamerListWidget")->item(0)->setText("Renamed");
    ModalAnswerer answerer;
    child<QPushButton>(window, "saveButton")->click();
    QCOMPARE(answerer.titles, QStringList { "Error" });
    QVERIFY(answerer.texts.value(0).startsWith(
        "The station settings could not be written to the settings file"));
    QVERIFY(window.isVisible());
    QCOMPARE(changed.count(), 0);
    QCOMPARE(m_store->stationSettingsList, stations);
    QCOMPARE(m_store->schedulerSettingsList.first().streamerList, QStringList { "Main" });
    // The dialog stays open with the edit still in its list, so the user can try again.
    QCOMPARE(rows(window), (QStringList { "Renamed", "Second" }));
    child<QPushButton>(window, "cancelButton")->click();
    // The store goes back to the shared file before the local folder is removed, because later
    // tests save to that file and one of them reads it.
    QCOMPARE(
        m_store->init(m_dir.filePath(QStringLiteral("ORVIX.ini"))), SettingsManager::SettingsOk);
}

void TestStreamerWindow::lockedSaveStaysLockedInTheCloseQuestion()
{
    QWidget parent;
    StreamerWindow window(&parent);
    QSignalSpy changed(&window, &StreamerWindow::streamerSettingsChangedSignal);
    window.show();
    window.setSaveButtonEnabled(false);
    child<QListWidget>(window, "streamerListWidget")->item(1)->setText("Renamed");
    // The first answer is for the close question, the second for the warning that follows. The
    // doubled ampersand is how Qt writes a literal one in a button text.
    ModalAnswerer answerer({ "Save && Close", "OK" });
    window.close();
    QTRY_COMPARE(answerer.texts.size(), 2);
    QCOMPARE(answerer.texts.at(1),
        QStringLiteral("Making changes to Station settings is not allowed while streaming."));
    QCOMPARE(answerer.titles.at(1), QStringLiteral("Warning"));
    // Leaves time for a delayed close, so that the visible window afterwards shows that the close
    // was really given up.
    QTest::qWait(20);
    QVERIFY(window.isVisible());
    QCOMPARE(changed.count(), 0);
    QCOMPARE(storedNames(), (QStringList { "Main", "Second" }));
    QCOMPARE(rows(window), (QStringList { "Main", "Renamed" }));
    window.setSaveButtonEnabled(true);
    child<QPushButton>(window, "cancelButton")->click();
}

// Other parts of the program change isEnabled and infoLabelType in the store directly. The dialog
// must neither take this for an edit of its own nor overwrite it with older values from its
// working copy.
void TestStreamerWindow::saveKeepsWhatThePanelsWroteMeanwhile()
{
    QWidget parent;
    StreamerWindow window(&parent);
    QSignalSpy changed(&window, &StreamerWindow::streamerSettingsChangedSignal);
    // The panels write while the dialog is closed: no change of the dialog's.
    m_store->stationSettingsList[0].isEnabled = false;
    m_store->stationSettingsList[1].infoLabelType = 2;
    {
        ModalAnswerer answerer;
        window.show();
        window.close();
        QTest::qWait(20);
        QVERIFY(answerer.texts.isEmpty());
        QVERIFY(!window.isVisible());
    }
    // show() read the store again: the value set after the window was built has arrived in the
    // working copy.
    QVERIFY(!window.workingStationList().at(0).isEnabled);

    window.show();
    child<QListWidget>(window, "streamerListWidget")->item(1)->setText("Renamed");
    // And while it is open, too.
    m_store->stationSettingsList[0].isEnabled = true;
    m_store->stationSettingsList[1].infoLabelType = 1;
    // The working copy now holds isEnabled false for Main and infoLabelType 2 for the other
    // station, while the store has true and 1. Save has to combine names and new rows from the
    // dialog with these two fields from the store.
    child<QPushButton>(window, "addStreamerButton")->click();
    child<QPushButton>(window, "saveButton")->click();
    QCOMPARE(changed.count(), 1);
    QCOMPARE(storedNames(), (QStringList { "Main", "Renamed", "New Station" }));
    QVERIFY(m_store->stationSettingsList.at(0).isEnabled);
    // The stored record was still called "Second" when Save ran, so matching by the new name alone
    // would have missed it and lost the value 1.
    QCOMPARE(m_store->stationSettingsList.at(1).infoLabelType, 1);
    QVERIFY(m_store->stationSettingsList.at(2).isEnabled);

    // A copy taken before the main window added its default station.
    m_store->stationSettingsList.clear();
    // Built while the store is empty, so its copy is empty too; show() must bring in the station
    // added since, enable the editor and not report a change on closing.
    StreamerWindow early(&parent);
    m_store->stationSettingsList = { station("Default", "Icecast", "MP3 128") };
    early.show();
    QCOMPARE(rows(early), QStringList { "Default" });
    QVERIFY(child<QGroupBox>(early, "streamerSettingsGroupBox")->isEnabled());
    ModalAnswerer answerer;
    early.close();
    QTest::qWait(20);
    QVERIFY(answerer.texts.isEmpty());
}

// Schedules refer to stations by name, so a rename has to be carried into their lists, in the same
// order of entries, or they would point at stations that no longer exist.
void TestStreamerWindow::renamesFollowIntoTheSchedulesInTheSameWrite()
{
    setStationNames({ "A", "B", "C" });
    SettingsManager::SchedulerSettings first;
    first.name = "first";
    first.streamerList = { "A" };
    SettingsManager::SchedulerSettings second = first;
    second.name = "second";
    second.streamerList = { "B", "C" };
    SettingsManager::SchedulerSettings both = first;
    both.name = "both";
    both.streamerList = { "A", "B" };
    m_store->schedulerSettingsList = { first, second, both };
    QVERIFY(m_store->saveToFile() == SettingsManager::SettingsOk);

    QWidget parent;
    StreamerWindow window(&parent);
    window.show();
    auto *list = child<QListWidget>(window, "streamerListWidget");
    // A swap through a third name, then C renamed.
    list->item(0)->setText("X");
    // Row 0 takes the name X first because B is still in use and would be refused. The result is A
    // to B and B to A at once: replacing one name after the other would turn A into B and then
    // back into A, so "both" must end as B, A.
    list->item(1)->setText("A");
    list->item(0)->setText("B");
    list->item(2)->setText("Studio");
    child<QPushButton>(window, "saveButton")->click();
    QCOMPARE(storedNames(), (QStringList { "B", "A", "Studio" }));
    QCOMPARE(m_store->schedulerSettingsList.at(0).streamerList, QStringList { "B" });
    QCOMPARE(m_store->schedulerSettingsList.at(1).streamerList, (QStringList { "A", "Studio" }));
    QCOMPARE(m_store->schedulerSettingsList.at(2).streamerList, (QStringList { "B", "A" }));

    // The file as another reader sees it.
    QProcess python;
    // The store only shows what is in memory, so a separate parser reads the saved file. Keys keep
    // their case through optionxform, and the entries are numbered from 1 up to the size key.
    python.start(QStringLiteral("/usr/bin/python3"),
        { QStringLiteral("-c"),
            QStringLiteral("import configparser,sys\n"
                           "c=configparser.RawConfigParser(strict=False)\n"
                           "c.optionxform=str\n"
                           "c.read(sys.argv[1])\n"
                           "w=c['StreamerWidget']\n"
                           "print('|'.join(w['%d\\\\name'%i] for i in range(1,int(w['size'])+1)))\n"
                           "s=c['Scheduler']\n"
                           "print('|'.join(s['%d\\\\streamerList'%i] for i in range(1,int(s['size'])+1)))\n"),
            m_dir.filePath(QStringLiteral("ORVIX.ini")) });
    // Also fails if the interpreter cannot be started; the exit code below then covers errors in
    // the script, such as a missing section or key.
    QVERIFY(python.waitForFinished(10000));
    QVERIFY2(python.exitCode() == 0, python.readAllStandardError().constData());
    const QStringList lines = QString::fromUtf8(python.readAllStandardOutput()).split('\n');
    // value() gives an empty string for a line that is not there, so short output fails the
    // comparison instead of reading past the end.
    QCOMPARE(lines.value(0), QStringLiteral("B|A|Studio"));
    QCOMPARE(lines.value(1), QStringLiteral("B|A, Studio|B, A"));
}

void TestStreamerWindow::closeQuestionAnswers()
{
    QWidget parent;
    StreamerWindow window(&parent);
    QSignalSpy changed(&window, &StreamerWindow::streamerSettingsChangedSignal);
    auto *list = child<QListWidget>(window, "streamerListWidget");
    window.show();
    list->setCurrentRow(1);
    // Another server and then the stored one again is no change.
    child<QComboBox>(window, "serverComboBox")->setCurrentIndex(0);
    // Row 1 uses Video, index 1, so the box is back at the stored choice. A change is judged by
    // comparing values and not by whether a box was touched, so closing asks nothing.
    child<QComboBox>(window, "serverComboBox")->setCurrentIndex(1);
    {
        ModalAnswerer answerer;
        window.close();
        QTest::qWait(20);
        QVERIFY(answerer.texts.isEmpty());
    }
    QVERIFY(!window.isVisible());
    window.show();
    // Showing the window again starts at the first row, although row 1 was selected when it
    // closed.
    QCOMPARE(window.currentStreamerRow, 0);

    list->item(0)->setText("Renamed");
    {
        ModalAnswerer answerer({ "Cancel" });
        window.close();
        QTRY_COMPARE(answerer.texts.size(), 1);
        // First the question has to appear, then a possible late close gets time to happen; only
        // after that does a visible window prove that Cancel kept it open.
        QTest::qWait(20);
        QVERIFY(window.isVisible());
        QCOMPARE(rows(window).first(), QStringLiteral("Renamed"));
    }
    {
        ModalAnswerer answerer({ "Save && Close" });
        window.close();
        QTRY_VERIFY(!window.isVisible());
        QCOMPARE(changed.count(), 1);
        QCOMPARE(storedNames().first(), QStringLiteral("Renamed"));
    }
    // Closing by the buttons never asks.
    window.show();
    list->item(1)->setText("Other");
    ModalAnswerer answerer;
    // The rename is unsaved, yet Cancel itself is the decision to drop it, so no question follows
    // and the store keeps "Second".
    child<QPushButton>(window, "cancelButton")->click();
    QVERIFY(!window.isVisible());
    QVERIFY(answerer.texts.isEmpty());
    QCOMPARE(storedNames().at(1), QStringLiteral("Second"));
    window.show();
    QCOMPARE(rows(window).at(1), QStringLiteral("Second"));
    window.close();
    // Counted over the whole test: only "Save && Close" announced a change, while the cancelled
    // and unchanged closings did not.
    QCOMPARE(changed.count(), 1);
}

// The test class is declared in this source file, so the output of moc has to be included here,
// after the declaration, for its signals and slots to be defined.
ORVIX_TEST_MAIN(TestStreamerWindow)
#include "tst_StreamerWindow.moc"
