/*
 * Drives a real SchedulerWindow through its widgets and compares three copies of the schedules:
 * the rows and fields on screen, the window's working list, and the list in the SettingsManager.
 * Every test starts from the two stations and two schedules that init() puts into the shared
 * store. A test that needs other data changes the store first and then creates a Rig, because the
 * window loads from the store when it is built. Edits reach the working list at once, but the
 * store and its file only through Save, so many tests check both sides.
 */
#include "MessageCapture.h"
#include "ModalAnswerer.h"
#include "TestGuard.h"

#include "foundation/Util.h"
#include "settings/SettingsManager.h"
#include "stations/SchedulerWindow.h"
#include "widgets/Announcer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimeEdit>

#include <memory>

using Schedule = SettingsManager::SchedulerSettings;

// The scheduler window offscreen: the list of schedules (add, copy, delete,
// sort, drag, rename), the editor's fields and their rules, the station check
// list, the show file, the checks before a schedule is left, and Save, Cancel
// and the close question with the settings file they write.
class TestSchedulerWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    // Qt Test calls this before every test function and again before every data row, so each row
    // starts from the same store.
    void init();

    void formIsBuiltAsDescribed();
    // Qt Test pairs a slot ending in _data with the test of the same name: the rows are built
    // first, then the test runs once per row. Renaming one without the other breaks the pair.
    void fieldsFollowActionAndInterval_data();
    void fieldsFollowActionAndInterval();
    void userEditsGoIntoTheShownSchedule();
    void addStartsADisabledScheduleAtTheClock();
    void copiesGetTheFirstFreeNumber_data();
    void copiesGetTheFirstFreeNumber();
    void deleteKeepsAtLeastOneSchedule();
    void renameIsCheckedAgainstTheOtherNames();
    void sortKeepsTheShownSchedule();
    void dragMovesTheRecordWithItsUnreadEdits();
    void leavingAScheduleRunsTheChecks_data();
    void leavingAScheduleRunsTheChecks();
    void stationMarksFollowTheStationRules();
    void stationManagerSaveRefreshesTheMarks();
    void showFileIsStoredNeutralAndShownForDisplay();
    void closeAsksOnlyAfterAChange();
    void failedFileWriteKeepsTheWindowAndTheStore();
    void emptyListCanGetItsFirstSchedule();
    void reloadKeepsTheRowWhileHidden();
    void savedFileReadsBackWithPython();

private:
    // One window under test with its parent and a fixed clock. Member order matters: members are
    // destroyed in reverse, so the window goes first and removes itself from its parent's
    // children. With the two swapped, the parent would delete the window and the unique_ptr would
    // delete it again.
    struct Rig
    {
        QWidget parent;
        std::unique_ptr<SchedulerWindow> window;
        // The default moment lies half an hour before midnight and carries seconds and
        // milliseconds, so a new schedule shows both the rounding to the minute and the wrap past
        // midnight.
        explicit Rig(const QDateTime &now = QDateTime(QDate(2026, 5, 14), QTime(23, 30, 42, 123)))
        {
            window = std::make_unique<SchedulerWindow>(&parent);
            // The moment is captured by value, since the window keeps the clock longer than the
            // constructor argument lives.
            window->setClock([now] { return now; });
        }
        // Finds a widget by object name and type anywhere below the window. A wrong name or type
        // ends the whole run through qFatal, so callers use the result without a null check.
        template <typename T> T *w(const char *name) const
        {
            T *found = window->findChild<T *>(QLatin1String(name));
            if (!found)
                qFatal("no widget %s", name);
            return found;
        }
        QListWidget *schedules() const { return w<QListWidget>("schedulerListWidget"); }
        QListWidget *stations() const { return w<QListWidget>("streamerListWidget"); }
        // The working record of the row being edited. at() needs a valid row, so this must not be
        // called while the list is empty. The result is a reference; tests that want a value of
        // their own take a copy.
        const Schedule &shown() const
        {
            return window->workingSchedulerList().at(window->currentSchedulerRow);
        }
        // click() does nothing on a disabled button, so a click that should have an effect also
        // depends on the button being enabled.
        void click(const char *button) const { w<QPushButton>(button)->click(); }
        // Names from the working records, while rows() reads the texts of the list widget.
        // Comparing the two shows that records and rows stayed in the same order after an add,
        // delete, sort or drag.
        QStringList names() const
        {
            QStringList n;
            for (const Schedule &s : window->workingSchedulerList())
                n << s.name;
            return n;
        }
        QStringList rows() const
        {
            QStringList n;
            for (int i = 0; i < schedules()->count(); ++i)
                n << schedules()->item(i)->text();
            return n;
        }
        // The item view puts its inline editor into the viewport as a child. A closed editor can
        // linger there hidden until it is deleted, so finding a QLineEdit is not enough and its
        // visibility is checked as well.
        bool nameEditorOpen() const
        {
            const auto editors = schedules()->viewport()->findChildren<QLineEdit *>();
            return std::any_of(editors.begin(), editors.end(),
                [](QLineEdit *e) { return e->isVisibleTo(e->window()); });
        }
    };

    // Texts of the ticked rows in row order, which is not necessarily the order in which they were
    // ticked.
    static QStringList checked(QListWidget *list)
    {
        QStringList names;
        for (int row = 0; row < list->count(); ++row) {
            if (list->item(row)->checkState() == Qt::Checked)
                names << list->item(row)->text();
        }
        return names;
    }
    // An enabled schedule from 08:00 to 09:00 with all other fields at their defaults. The two
    // times differ because equal times are refused for the Start/Stop actions, and tests that only
    // want to change rows would then be stopped.
    static Schedule schedule(const QString &name)
    {
        Schedule s;
        s.name = name;
        s.isEnabled = true;
        s.time = QTime(8, 0);
        s.stopTime = QTime(9, 0);
        return s;
    }
    static SettingsManager::StationSettings station(const QString &name, bool enabled = true)
    {
        SettingsManager::StationSettings s;
        s.name = name;
        s.isEnabled = enabled;
        return s;
    }
    // The settings file lies in the temporary folder, which is removed with the test object.
    QString iniPath() const { return m_dir.filePath(QStringLiteral("ORVIX.ini")); }

    QTemporaryDir m_dir;
    // The store is a singleton shared by the window and all tests, so whatever a test leaves in it
    // stays until init() sets it again.
    SettingsManager *m_store = SettingsManager::instance();
};

// Runs once before all tests. It binds the store to the temporary settings file, which a later
// Save writes.
void TestSchedulerWindow::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The folder is new and holds no settings file yet; init() must report success in that case
    // too.
    QCOMPARE(m_store->init(iniPath()), SettingsManager::SettingsOk);
    // Lets file names with the prefix "icons:" resolve to the image folder in the source tree.
    QDir::setSearchPaths(
        QStringLiteral("icons"), { TestGuard::sourceDir() + QStringLiteral("/images/dark") });
}

// Gives row 0 a disabled schedule that names one station and row 1 an enabled one. Tests that
// operate the fields select row 1 or supply their own enabled schedule, because the fields of a
// disabled schedule are greyed.
void TestSchedulerWindow::init()
{
    m_store->setDefaultSettings();
    m_store->stationSettingsList
        = { station(QStringLiteral("Main")), station(QStringLiteral("Second")) };
    Schedule morning = schedule(QStringLiteral("Morning"));
    morning.isEnabled = false;
    morning.allStreamers = false;
    morning.streamerList = { QStringLiteral("Second") };
    m_store->schedulerSettingsList = { morning, schedule(QStringLiteral("Evening")) };
}

// Checks the fixed properties of the form. Item positions in the combo boxes matter, since the
// index is what a schedule stores: action 8 is "Start/Stop show", interval 3 is "Once" and day 6
// is "Sunday".
void TestSchedulerWindow::formIsBuiltAsDescribed()
{
    Rig rig;
    SchedulerWindow &window = *rig.window;
    QCOMPARE(window.objectName(), QStringLiteral("SchedulerWindow"));
    QCOMPARE(window.windowTitle(), QStringLiteral("ORVIX Scheduler Manager"));
    QCOMPARE(window.size(), QSize(685, 700));
    QVERIFY(window.isModal());
    QCOMPARE(rig.w<QTimeEdit>("timeEdit")->displayFormat(), QStringLiteral("HH:mm:ss"));
    QCOMPARE(rig.w<QTimeEdit>("stopTimeEdit")->displayFormat(), QStringLiteral("HH:mm:ss"));
    // The date format follows the system locale, so the expected value is taken from there and not
    // written out.
    QCOMPARE(rig.w<QDateEdit>("dateEdit")->displayFormat(),
        QLocale::system().dateFormat(QLocale::ShortFormat));
    QCOMPARE(rig.w<QComboBox>("actionComboBox")->count(), 9);
    QCOMPARE(rig.w<QComboBox>("actionComboBox")->itemText(8), QStringLiteral("Start/Stop show"));
    QCOMPARE(rig.w<QComboBox>("intervalComboBox")->itemText(3), QStringLiteral("Once"));
    QCOMPARE(rig.w<QComboBox>("dayOfWeekComboBox")->itemText(6), QStringLiteral("Sunday"));
    QCOMPARE(rig.w<QSpinBox>("dayOfMonthSpinBox")->maximum(), 31);
    // In a button text "&&" stands for one visible ampersand; a single one would mark a shortcut
    // key. text() returns the doubled form.
    QCOMPARE(rig.w<QPushButton>("saveButton")->text(), QStringLiteral("Save && Close"));
    QVERIFY(rig.w<QScrollArea>("scrollArea")->widgetResizable());
    QCOMPARE(rig.schedules()->dragDropMode(), QAbstractItemView::InternalMove);
    QCOMPARE(rig.stations()->selectionMode(), QAbstractItemView::NoSelection);
    QCOMPARE(rig.stations()->focusPolicy(), Qt::TabFocus);
    QCOMPARE(rig.w<QPushButton>("duplicateSchedulerButton")->toolTip(),
        QStringLiteral("Duplicate Scheduler"));
    QVERIFY(rig.w<QPushButton>("duplicateSchedulerButton")->text().isEmpty());

    // The list buttons stay 45 pixels wide, the columns share 1 : 4.
    window.resize(1200, 700);
    // Widths are settled by the layout once the window is on screen, so the window is shown and
    // its exposure awaited before measuring.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    for (const char *name : { "addSchedulerButton", "duplicateSchedulerButton",
             "deleteSchedulerButton" })
        QCOMPARE(rig.w<QPushButton>(name)->width(), 45);
    const int left = rig.w<QGroupBox>("groupBox")->width();
    const int right = rig.w<QGroupBox>("schedulerSettingsGroupBox")->width();
    // Margins and rounding keep the ratio from being exact, so less than 40 pixels of difference
    // is accepted. With a left column of 230, the right one may be 881 to 959 wide.
    QVERIFY2(qAbs(right - 4 * left) < 40, qPrintable(QStringLiteral("%1 %2").arg(left).arg(right)));
    window.hide();
}

// What is shown for each action and interval, enabled and disabled. The
// names are the widgets that may come and go; every other one stays.
void TestSchedulerWindow::fieldsFollowActionAndInterval_data()
{
    // Actions by index, as the row names below spell them: 0 and 1 start and stop streaming, 2 and
    // 3 recording, 4 and 5 a show; 6, 7 and 8 are Start/Stop for streaming, recording and show.
    QTest::addColumn<int>("action");
    // Intervals by index: 0 daily, 1 weekly, 2 monthly, 3 once.
    QTest::addColumn<int>("interval");
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QTime>("stopTime");
    // Used for withStreaming and for both Start/Stop flags, so one column serves the single
    // actions and the Start/Stop show alike.
    QTest::addColumn<bool>("withStreaming");
    QTest::addColumn<bool>("allStreamers");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QString>("timeLabel");

    const QTime eight(8, 0), nine(9, 0), eleven(23, 0), one(1, 0);
    // Widget names are grouped by what makes them appear, and each row adds up the groups it
    // expects. For chosen stations the two buttons in "picks" join the "stations" group.
    const QStringList stations { "streamControlGroupBox", "allStreamersRadioButton",
        "selectedStreamersRadioButton", "streamerListWidget" };
    const QStringList picks { "selectAllStreamersButton", "deselectAllStreamersButton" };
    const QStringList stop { "stopTimeLabel", "stopTimeEdit" };
    const QStringList time { "timeLabel", "timeEdit" };
    const QStringList week { "dayOfWeekLabel", "dayOfWeekComboBox" };
    const QStringList month { "dayOfMonthLabel", "dayOfMonthSpinBox" };
    const QStringList once { "dateLabel", "dateEdit" };
    const QStringList show { "showSourceGroupBox", "streamControlGroupBox" };

    QTest::newRow("start recording, daily") << 2 << 0 << eight << nine << true << true << time
                                            << "Time";
    QTest::newRow("stop recording, once")
        << 3 << 3 << eight << nine << true << true << time + once << "Time";
    // Actions 6 to 8 have a second time field, and the first label then changes from "Time" to
    // "Start time".
    QTest::newRow("start/stop recording, monthly")
        << 7 << 2 << eight << nine << true << true << time + month + stop << "Start time";
    QTest::newRow("start streaming, weekly, all stations")
        << 0 << 1 << eight << nine << true << true << time + week + stations << "Time";
    QTest::newRow("stop streaming, daily, chosen stations")
        << 1 << 0 << eight << nine << true << false << time + stations + picks << "Time";
    // From 23:00 to 01:00 the stop time is earlier than the start and belongs to the next day,
    // which the info label points out.
    QTest::newRow("start/stop streaming over midnight")
        << 6 << 1 << eleven << one << true << true
        << time + week + stations + stop + QStringList { "stopTimeInfoLabel" } << "Start time";
    // Equal times count as the next day for the label, so it appears whenever the stop time is not
    // later than the start time.
    QTest::newRow("start/stop streaming, equal times")
        << 6 << 0 << eight << eight << true << true
        << time + stations + stop + QStringList { "stopTimeInfoLabel" } << "Start time";
    QTest::newRow("start/stop streaming, same day")
        << 6 << 0 << eight << nine << true << true << time + stations + stop << "Start time";
    QTest::newRow("start show with streaming, chosen stations")
        << 4 << 0 << eight << nine << true << false
        << time + show + stations + picks + QStringList { "startStreamingCheckBox" } << "Time";
    QTest::newRow("start show without streaming")
        << 4 << 0 << eight << nine << false << false
        << time + show + QStringList { "startStreamingCheckBox" } << "Time";
    // Stopping a show needs no show file, so the show source group is missing here, unlike for
    // actions 4 and 8.
    QTest::newRow("stop show with streaming")
        << 5 << 2 << eight << nine << true << true
        << time + month + stations + QStringList { "startStreamingCheckBox" } << "Time";
    // The station widgets go, but their group box stays for the show actions. For the recording
    // rows above the group box disappears as well.
    QTest::newRow("stop show without streaming")
        << 5 << 2 << eight << nine << false << true
        << time + month + QStringList { "streamControlGroupBox", "startStreamingCheckBox" }
        << "Time";
    QTest::newRow("start/stop show, no streaming either end")
        << 8 << 3 << eight << nine << false << false
        << time + once + show + stop
            + QStringList { "startStreamingCheckBox", "stopStreamingCheckBox" }
        << "Start time";
}

// Runs each row twice, enabled and disabled, because visibility must depend on action and interval
// alone while greying depends on the enabled flag.
void TestSchedulerWindow::fieldsFollowActionAndInterval()
{
    QFETCH(int, action);
    QFETCH(int, interval);
    QFETCH(QTime, time);
    QFETCH(QTime, stopTime);
    QFETCH(bool, withStreaming);
    QFETCH(bool, allStreamers);
    QFETCH(QStringList, shown);
    QFETCH(QString, timeLabel);

    // Each of these is checked in both directions: visible if the row names it, hidden if not. A
    // widget that is new in a row's list must be added here too, or it is not checked at all.
    const QStringList comeAndGo { "dayOfWeekLabel", "dayOfWeekComboBox", "dayOfMonthLabel",
        "dayOfMonthSpinBox", "dateLabel", "dateEdit", "timeLabel", "timeEdit", "stopTimeLabel",
        "stopTimeEdit", "stopTimeInfoLabel", "showSourceGroupBox", "streamControlGroupBox",
        "startStreamingCheckBox", "stopStreamingCheckBox", "allStreamersRadioButton",
        "selectedStreamersRadioButton", "streamerListWidget", "selectAllStreamersButton",
        "deselectAllStreamersButton" };

    for (const bool enabled : { true, false }) {
        // A schedule of another kind first, so that nothing is left from the start.
        Schedule other = schedule(QStringLiteral("Other"));
        // The first schedule differs from the tested one in every respect that drives the fields.
        // Action 6 gets 5 and any other gets 6; interval 3 gets (3 + 2) % 4 = 1.
        other.schedulerAction = action == 6 ? 5 : 6;
        other.schedulerInterval = (interval + 2) % 4;
        // Earlier than the 08:00 start, so for action 6 the next-day label is on screen before the
        // switch and must be taken away where the tested row does not want it.
        other.stopTime = QTime(7, 0);
        other.withStreaming = !withStreaming;
        other.isEnabled = !enabled;
        Schedule s = schedule(QStringLiteral("Shown"));
        s.schedulerAction = action;
        s.schedulerInterval = interval;
        s.time = time;
        s.stopTime = stopTime;
        s.withStreaming = withStreaming;
        // Actions 4 and 5 go by withStreaming, action 8 by the start and stop flags. All three get
        // the same value, so the expectation holds whichever the action uses.
        s.withStreamingStart = withStreaming;
        s.withStreamingStop = withStreaming;
        s.allStreamers = allStreamers;
        s.streamerList = { QStringLiteral("Main") };
        s.isEnabled = enabled;
        m_store->schedulerSettingsList = { other, s };

        Rig rig;
        rig.window->show();
        ModalAnswerer answers;
        // Loads the tested schedule over the fields left by the first one, which is the switch
        // this test is about.
        rig.schedules()->setCurrentRow(1);
        QCOMPARE(rig.window->currentSchedulerRow, 1);
        const QString context = enabled ? QStringLiteral("enabled") : QStringLiteral("disabled");
        for (const QString &name : comeAndGo) {
            auto *widget = rig.w<QWidget>(name.toLatin1().constData());
            // isVisibleTo() counts hidden parents between the widget and the window, so a widget
            // in a hidden group box is taken as hidden.
            QVERIFY2(widget->isVisibleTo(rig.window.get()) == shown.contains(name),
                qPrintable(name + QLatin1Char(' ') + context));
        }
        QCOMPARE(rig.w<QLabel>("timeLabel")->text(), timeLabel);
        // The check box is on screen only for the show actions, so its text is compared only
        // there.
        if (action == 4 || action == 5 || action == 8) {
            QCOMPARE(rig.w<QCheckBox>("startStreamingCheckBox")->text(),
                action == 5 ? QStringLiteral("Stop streaming") : QStringLiteral("Start streaming"));
        }

        auto *group = rig.w<QGroupBox>("schedulerGroupBox");
        QCOMPARE(group->isChecked(), enabled);
        // findChildren() goes through all levels, so nested fields and the inner parts of spin and
        // combo boxes must be greyed too when the group is unticked.
        const QList<QWidget *> fields = group->findChildren<QWidget *>();
        for (QWidget *field : fields) {
            if (!enabled)
                QVERIFY2(!field->isEnabled(), qPrintable(field->objectName()));
        }
        if (enabled) {
            QCOMPARE(rig.stations()->isEnabled(), !allStreamers);
            // Only the Start/Stop actions, 6 to 8, use a stop time.
            QCOMPARE(rig.w<QTimeEdit>("stopTimeEdit")->isEnabled(), action >= 6);
            // The path field needs useSpecificShowFile, which neither schedule here sets.
            QVERIFY(!rig.w<QLineEdit>("showFilePathLineEdit")->isEnabled());
        }
        rig.window->hide();
    }
}

// Operates the widgets one after another on the enabled row 1 and reads the working record after
// each step. The steps build on each other: later ones rely on the action and the ticks left by
// earlier ones.
void TestSchedulerWindow::userEditsGoIntoTheShownSchedule()
{
    Rig rig;
    rig.window->show();
    rig.schedules()->setCurrentRow(1);
    auto *action = rig.w<QComboBox>("actionComboBox");
    auto *start = rig.w<QCheckBox>("startStreamingCheckBox");
    auto *stopBox = rig.w<QCheckBox>("stopStreamingCheckBox");

    // Start/Stop streaming at 23:00 until 01:00: the note on the next day.
    action->setCurrentIndex(2);
    QCOMPARE(rig.w<QLabel>("timeLabel")->text(), QStringLiteral("Time"));
    QVERIFY(!rig.w<QGroupBox>("streamControlGroupBox")->isVisibleTo(rig.window.get()));
    action->setCurrentIndex(6);
    rig.w<QTimeEdit>("timeEdit")->setTime(QTime(23, 0));
    rig.w<QTimeEdit>("stopTimeEdit")->setTime(QTime(1, 0));
    QCOMPARE(rig.shown().schedulerAction, 6);
    QCOMPARE(rig.shown().time, QTime(23, 0));
    QCOMPARE(rig.shown().stopTime, QTime(1, 0));
    QCOMPARE(rig.w<QLabel>("timeLabel")->text(), QStringLiteral("Start time"));
    QVERIFY(rig.w<QLabel>("stopTimeInfoLabel")->isVisible());
    // 23:30 is after the 23:00 start, so the stop falls on the same day and the note goes.
    rig.w<QTimeEdit>("stopTimeEdit")->setTime(QTime(23, 30));
    QVERIFY(!rig.w<QLabel>("stopTimeInfoLabel")->isVisible());

    rig.w<QComboBox>("intervalComboBox")->setCurrentIndex(2);
    rig.w<QSpinBox>("dayOfMonthSpinBox")->setValue(31);
    QCOMPARE(rig.shown().schedulerInterval, 2);
    QCOMPARE(rig.shown().dayOfMonth, 31);
    QVERIFY(rig.w<QSpinBox>("dayOfMonthSpinBox")->isVisible());
    QVERIFY(!rig.w<QComboBox>("dayOfWeekComboBox")->isVisible());
    rig.w<QComboBox>("intervalComboBox")->setCurrentIndex(3);
    rig.w<QDateEdit>("dateEdit")->setDate(QDate(2027, 2, 3));
    QCOMPARE(rig.shown().date, QDate(2027, 2, 3));

    // Start/Stop show: the two boxes carry the two flags of their own.
    action->setCurrentIndex(8);
    // With action 8 the box writes withStreamingStart and leaves withStreaming alone. The station
    // list stays, since the stop end still streams; it goes once both flags are off.
    start->setChecked(false);
    QCOMPARE(rig.shown().withStreamingStart, false);
    QCOMPARE(rig.shown().withStreaming, true);
    QVERIFY(rig.stations()->isVisible());
    stopBox->setChecked(false);
    QCOMPARE(rig.shown().withStreamingStop, false);
    QVERIFY(!rig.stations()->isVisible());
    QVERIFY(!rig.w<QRadioButton>("allStreamersRadioButton")->isVisible());

    // Stop show: the box reads "Stop streaming"; unticked, no station choice.
    action->setCurrentIndex(5);
    QCOMPARE(start->text(), QStringLiteral("Stop streaming"));
    // Ticked first so that the unticking below is a real change; a check box sends its signals
    // only when its state changes.
    start->setChecked(true);
    QVERIFY(rig.stations()->isVisible());
    start->setChecked(false);
    QCOMPARE(rig.shown().withStreaming, false);
    QVERIFY(!rig.stations()->isVisible());
    QVERIFY(!rig.w<QPushButton>("selectAllStreamersButton")->isVisible());
    QVERIFY(!rig.w<QGroupBox>("showSourceGroupBox")->isVisible());

    // The station choice and the show source by radio button.
    action->setCurrentIndex(4);
    start->setChecked(true);
    rig.w<QRadioButton>("selectedStreamersRadioButton")->click();
    QVERIFY(!rig.shown().allStreamers);
    QVERIFY(rig.stations()->isEnabled());
    QVERIFY(rig.w<QPushButton>("selectAllStreamersButton")->isVisible());
    rig.w<QRadioButton>("allStreamersRadioButton")->click();
    QVERIFY(rig.shown().allStreamers);
    QVERIFY(!rig.stations()->isEnabled());
    QVERIFY(!rig.w<QPushButton>("selectAllStreamersButton")->isVisible());
    // The Browse button follows this choice: enabled for a specific show file and greyed for the
    // default show.
    rig.w<QRadioButton>("useSpecificShowRadioButton")->click();
    QVERIFY(rig.shown().useSpecificShowFile);
    QVERIFY(rig.w<QPushButton>("browseShowFileButton")->isEnabled());
    rig.w<QRadioButton>("useDefaultShowRadioButton")->click();
    QVERIFY(!rig.shown().useSpecificShowFile);
    QVERIFY(!rig.w<QPushButton>("browseShowFileButton")->isEnabled());

    // Disabling greys the fields and is stored; nothing reached the store.
    rig.w<QGroupBox>("schedulerGroupBox")->setChecked(false);
    // setChecked() sends toggled() but not clicked(), which comes from a user's click. It is
    // emitted by hand so that the window sees both signals.
    emit rig.w<QGroupBox>("schedulerGroupBox")->clicked(false);
    QVERIFY(!rig.shown().isEnabled);
    QVERIFY(!action->isEnabled());
    // The store still holds the action from before the edits, since nothing has been saved.
    QCOMPARE(m_store->schedulerSettingsList.at(1).schedulerAction, 0);
    QCOMPARE(rig.window->getLastErrorCode(), 0);
    rig.window->hide();
}

// A new schedule is appended, selected and opened for renaming. Adding also leaves the schedule
// shown before, so its checks run; here they have nothing to report.
void TestSchedulerWindow::addStartsADisabledScheduleAtTheClock()
{
    Rig rig;
    rig.window->show();
    ModalAnswerer answers;
    rig.click("addSchedulerButton");
    QCOMPARE(rig.window->workingSchedulerList().size(), 3);
    QCOMPARE(rig.window->currentSchedulerRow, 2);
    QCOMPARE(rig.schedules()->currentRow(), 2);
    // A copy of the record, because the second add below changes the list.
    const Schedule added = rig.shown();
    QCOMPARE(added.name, QStringLiteral("New Scheduler"));
    QVERIFY(!added.isEnabled);
    QCOMPARE(added.schedulerInterval, 1);
    QCOMPARE(added.schedulerAction, 0);
    // The clock reads 23:30:42.123; seconds and milliseconds are dropped.
    QCOMPARE(added.time, QTime(23, 30));
    // One hour after the start, wrapped past midnight: 23:30 becomes 00:30.
    QCOMPARE(added.stopTime, QTime(0, 30));
    QCOMPARE(added.date, QDate(2026, 5, 14));
    QVERIFY(added.allStreamers);
    QVERIFY(added.streamerList.isEmpty());
    // Weekday and day of the month start at fixed values. The date above comes from the clock, yet
    // dayOfMonth is 1 and not 14.
    QCOMPARE(added.dayOfWeek, 0);
    QCOMPARE(added.dayOfMonth, 1);
    QVERIFY(!added.useSpecificShowFile);
    QVERIFY(rig.nameEditorOpen());
    QCOMPARE(rig.w<QGroupBox>("schedulerSettingsGroupBox")->title(), added.name);
    QVERIFY(!rig.w<QGroupBox>("schedulerGroupBox")->isChecked());
    QCOMPARE(rig.w<QTimeEdit>("timeEdit")->time(), QTime(23, 30));

    // "New Scheduler" is taken now, so the second one gets the number 2.
    rig.click("addSchedulerButton");
    QCOMPARE(rig.names().last(), QStringLiteral("New Scheduler 2"));
    QCOMPARE(rig.rows(), rig.names());
    QCOMPARE(answers.texts, QStringList());
    rig.window->hide();
}

// The rule behind the rows: a trailing number after white space is cut off, and the first free
// number from 2 upwards is put after what remains.
void TestSchedulerWindow::copiesGetTheFirstFreeNumber_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<int>("copied");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain name") << QStringList { "Morning Show" } << 0 << "Morning Show 2";
    // "Morning Show 2" is cut to "Morning Show"; 2 is in use, so the copy gets 3.
    QTest::newRow("number taken")
        << QStringList { "Morning Show", "Morning Show 2" } << 1 << "Morning Show 3";
    // "#1" is not a bare number, so the whole name stays and 2 is put after it.
    QTest::newRow("hash is no number") << QStringList { "Scheduler #1" } << 0 << "Scheduler #1 2";
    // 7 is cut off and counting starts again at 2, so the copy of "News 7" becomes "News 2" and
    // not "News 8".
    QTest::newRow("number not carried on") << QStringList { "News 7" } << 0 << "News 2";
    // A tab separates the number as a space does: "News" remains, "News 2" is taken by the other
    // row, and 3 is free.
    QTest::newRow("tab before the number") << QStringList { "News\t12", "News 2" } << 0
                                           << "News 3";
}

void TestSchedulerWindow::copiesGetTheFirstFreeNumber()
{
    QFETCH(QStringList, names);
    QFETCH(int, copied);
    QFETCH(QString, expected);
    QList<Schedule> list;
    for (const QString &name : names) {
        Schedule s = schedule(name);
        // Several fields get values of their own, so that the comparison of the whole record below
        // notices one that was not copied.
        s.schedulerAction = 8;
        s.streamerList = { QStringLiteral("Main") };
        s.showFilePath = QStringLiteral("/shows/a.ovs");
        s.withStreamingStop = false;
        list << s;
    }
    m_store->schedulerSettingsList = list;
    Rig rig;
    rig.window->show();
    ModalAnswerer answers;
    rig.schedules()->setCurrentRow(copied);
    rig.click("duplicateSchedulerButton");
    QCOMPARE(rig.names().size(), names.size() + 1);
    Schedule copy = rig.shown();
    QCOMPARE(copy.name, expected);
    // The copy goes to the end of the list, not behind its source. The tab row shows this, as it
    // copies row 0 of two.
    QCOMPARE(rig.rows().last(), expected);
    QVERIFY(rig.nameEditorOpen());
    // The name is the one field that may differ. With the old name put back, the copy must equal
    // its source in all others.
    copy.name = names.at(copied);
    QCOMPARE(copy, list.at(copied));
    rig.window->hide();
}

// Deletes from the end, then from the front, then tries the last remaining schedule, which is
// refused with a message. Each successful delete must also be announced with the name of the
// schedule selected next.
void TestSchedulerWindow::deleteKeepsAtLeastOneSchedule()
{
    m_store->schedulerSettingsList = { schedule(QStringLiteral("A")), schedule(QStringLiteral("B")),
        schedule(QStringLiteral("C")) };
    Rig rig;
    rig.window->show();
    Announcer *announcer = Announcer::instance();
    // Makes the announcer act as if a screen reader were running. The announcer is shared, so the
    // probe is taken out again at the end of the test.
    announcer->setAssistiveTechnologyProbe([] { return true; });
    announcer->clearSpoken();
    ModalAnswerer answers;
    rig.schedules()->setCurrentRow(2);
    rig.click("deleteSchedulerButton");
    QCOMPARE(rig.names(), (QStringList { "A", "B" }));
    QCOMPARE(rig.rows(), rig.names());
    // Row 2 was the last one, so the selection moves up to B. When row 0 is deleted below, the
    // next schedule takes its place instead.
    QCOMPARE(rig.window->currentSchedulerRow, 1);
    QCOMPARE(rig.w<QGroupBox>("schedulerSettingsGroupBox")->title(), QStringLiteral("B"));
    rig.schedules()->setCurrentRow(0);
    rig.click("deleteSchedulerButton");
    QCOMPARE(rig.names(), QStringList { "B" });
    QCOMPARE(rig.window->currentSchedulerRow, 0);
    // A text may still be waiting or may already have been spoken when the test looks, so both
    // lists are searched.
    const auto heard = [announcer] {
        QStringList all = announcer->pendingTexts();
        for (const Announcer::Spoken &s : announcer->spokenTexts())
            all << s.text;
        return all.join(QLatin1Char('|'));
    };
    // Announcements may come later through the event loop, so the check is repeated until it holds
    // or times out.
    QTRY_VERIFY2(heard().contains(QStringLiteral("C deleted. Selected: B")), qPrintable(heard()));
    QTRY_VERIFY2(heard().contains(QStringLiteral("A deleted. Selected: B")), qPrintable(heard()));

    rig.click("deleteSchedulerButton");
    QCOMPARE(rig.names(), QStringList { "B" });
    QCOMPARE(answers.titles, QStringList { "Error" });
    QCOMPARE(answers.texts, QStringList { "At least one Scheduler is required." });
    announcer->setAssistiveTechnologyProbe({});
    rig.window->hide();
}

// Setting the text of an item sends the same change signal as finishing the inline editor, so the
// window's checks run without typing.
void TestSchedulerWindow::renameIsCheckedAgainstTheOtherNames()
{
    m_store->schedulerSettingsList = { schedule(QStringLiteral("news")),
        schedule(QStringLiteral("Sport")) };
    Rig rig;
    rig.window->show();
    ModalAnswerer answers;
    QListWidgetItem *first = rig.schedules()->item(0);
    first->setText(QString());
    first->setText(QStringLiteral("Sport"));
    QCOMPARE(answers.texts,
        (QStringList { "Scheduler name cannot be empty.", "Scheduler name Sport already exists." }));
    // Both refused texts are gone and the row shows the name of its record again.
    QCOMPARE(first->text(), QStringLiteral("news"));
    QCOMPARE(rig.names(), (QStringList { "news", "Sport" }));

    // Changing only the case of its own name is allowed, since a name is compared with the other
    // rows and not with itself.
    first->setText(QStringLiteral("News"));
    QCOMPARE(rig.names(), (QStringList { "News", "Sport" }));
    QCOMPARE(rig.w<QGroupBox>("schedulerSettingsGroupBox")->title(), QStringLiteral("News"));

    // A row that is not the shown one is renamed itself, the editor stays.
    rig.schedules()->item(1)->setText(QStringLiteral("Sport late"));
    // The record to rename is found by the row that changed and not by currentSchedulerRow;
    // otherwise "News" would have been overwritten.
    QCOMPARE(rig.names(), (QStringList { "News", "Sport late" }));
    QCOMPARE(rig.w<QGroupBox>("schedulerSettingsGroupBox")->title(), QStringLiteral("News"));
    QCOMPARE(rig.window->getLastErrorCode(), 0);
    rig.window->hide();
}

// The editor must follow the record and not the row number: "gamma" stays at row 2 when sorted A
// to Z and moves to row 0 when sorted Z to A.
void TestSchedulerWindow::sortKeepsTheShownSchedule()
{
    m_store->schedulerSettingsList = { schedule(QStringLiteral("beta")),
        schedule(QStringLiteral("Alpha")), schedule(QStringLiteral("gamma")) };
    Rig rig;
    rig.window->show();
    rig.schedules()->setCurrentRow(2);
    // Marks the shown record, so that the check after sorting can tell it from the other two.
    rig.w<QComboBox>("actionComboBox")->setCurrentIndex(3);
    rig.click("sortAZButton");
    QCOMPARE(rig.names(), (QStringList { "Alpha", "beta", "gamma" }));
    QCOMPARE(rig.rows(), rig.names());
    QCOMPARE(rig.window->currentSchedulerRow, 2);
    QCOMPARE(rig.schedules()->currentRow(), 2);
    QCOMPARE(rig.shown().schedulerAction, 3);
    rig.click("sortZAButton");
    QCOMPARE(rig.names(), (QStringList { "gamma", "beta", "Alpha" }));
    QCOMPARE(rig.window->currentSchedulerRow, 0);
    QCOMPARE(rig.w<QGroupBox>("schedulerSettingsGroupBox")->title(), QStringLiteral("gamma"));
    rig.window->hide();
}

// A move must first read the editor into the shown record and then reorder the list. In the wrong
// order the unread tick would be lost or land in another schedule.
void TestSchedulerWindow::dragMovesTheRecordWithItsUnreadEdits()
{
    Schedule a = schedule(QStringLiteral("A"));
    a.schedulerAction = 4;
    a.withStreaming = true;
    a.withStreamingStart = false;
    m_store->schedulerSettingsList
        = { a, schedule(QStringLiteral("B")), schedule(QStringLiteral("C")) };
    Rig rig;
    rig.window->show();
    // Start show to Start/Stop show: the box keeps its mark, which the record
    // takes only when the editor is read.
    rig.w<QComboBox>("actionComboBox")->setCurrentIndex(8);
    QVERIFY(rig.w<QCheckBox>("startStreamingCheckBox")->isChecked());
    QVERIFY(!rig.shown().withStreamingStart);

    // moveRow() on the model reorders rows without simulating the mouse. The target counts
    // positions before the move, so with three rows 3 means behind the last one and A goes from
    // row 0 to row 2.
    QAbstractItemModel *model = rig.schedules()->model();
    QVERIFY(model->moveRow(QModelIndex(), 0, QModelIndex(), 3));
    QCOMPARE(rig.names(), (QStringList { "B", "C", "A" }));
    QCOMPARE(rig.rows(), rig.names());
    QCOMPARE(rig.window->workingSchedulerList().at(2).schedulerAction, 8);
    // The flag was false before the move, so true proves that the editor was read on the way.
    QVERIFY(rig.window->workingSchedulerList().at(2).withStreamingStart);
    // The test does not fix which row is current after a move, only that list, window and title
    // agree on it.
    QCOMPARE(rig.window->currentSchedulerRow, rig.schedules()->currentRow());
    QCOMPARE(rig.w<QGroupBox>("schedulerSettingsGroupBox")->title(),
        rig.schedules()->currentItem()->text());

    // Dropped where it was: nothing moves.
    QVERIFY(!model->moveRow(QModelIndex(), 1, QModelIndex(), 2));
    // Row 1 moved in front of row 2 is already in its place, so the model refuses the move and the
    // order stays.
    QCOMPARE(rig.names(), (QStringList { "B", "C", "A" }));
    QVERIFY(model->moveRow(QModelIndex(), 2, QModelIndex(), 0));
    QCOMPARE(rig.names(), (QStringList { "A", "B", "C" }));
    QCOMPARE(rig.rows(), rig.names());
    QCOMPARE(rig.window->getLastErrorCode(), 0);
    rig.window->hide();
}

// The last two columns keep apart two kinds of answer: a refusal shows a message and holds the
// user on the schedule, a warning shows one and lets them go.
void TestSchedulerWindow::leavingAScheduleRunsTheChecks_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<QTime>("stopTime");
    QTest::addColumn<bool>("allStreamers");
    QTest::addColumn<bool>("specificFile");
    QTest::addColumn<QString>("showFile");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("leaves");

    // The schedule starts at 08:00, so "same" makes both times equal and "later" leaves an hour
    // between them.
    const QTime same(8, 0), later(9, 0);
    QTest::newRow("nothing to say") << 6 << later << true << false << "" << "" << true;
    QTest::newRow("equal times refuse")
        << 6 << same << true << false << "" << "Start time and stop time cannot be the same for scheduler X." << false;
    // No station is chosen either, but only the time message may appear: a refusal ends the
    // checks, so no warning follows it.
    QTest::newRow("equal times refuse before the station warning")
        << 6 << same << false << false << "" << "Start time and stop time cannot be the same for scheduler X." << false;
    QTest::newRow("equal times refuse before the show file warning")
        << 8 << same << true << true << "" << "Start time and stop time cannot be the same for scheduler X." << false;
    // Starting a stream has no stop time, so the equal times do not matter and only the missing
    // station is reported.
    QTest::newRow("no station chosen warns")
        << 0 << same << false << false << ""
        << "No stations selected for scheduler X. The scheduler will not be executed." << true;
    QTest::newRow("no show file warns")
        << 4 << same << true << true << ""
        << "No show file selected for scheduler X. The currently loaded show will be played "
           "instead."
        << true;
    // The message shows the path in display form, so the expected text goes through the same
    // conversion and holds on each platform.
    QTest::newRow("missing show file warns")
        << 8 << later << true << true << "/no/such/show.ovs"
        << "Show file for scheduler X does not exist:\n" + Util::toDisplayPath("/no/such/show.ovs")
        << true;
    // Recording uses neither a stop time here nor stations, so equal times and an empty station
    // choice both pass without a message.
    QTest::newRow("equal times of a one-off action are fine")
        << 2 << same << false << false << "" << "" << true;
}

// Tries each case on the three ways out of a schedule: another row, Add and Save. The second block
// builds a new window on the same store, which the first block has not saved to.
void TestSchedulerWindow::leavingAScheduleRunsTheChecks()
{
    QFETCH(int, action);
    QFETCH(QTime, stopTime);
    QFETCH(bool, allStreamers);
    QFETCH(bool, specificFile);
    QFETCH(QString, showFile);
    QFETCH(QString, message);
    QFETCH(bool, leaves);

    Schedule x = schedule(QStringLiteral("X"));
    x.schedulerAction = action;
    x.stopTime = stopTime;
    x.allStreamers = allStreamers;
    x.useSpecificShowFile = specificFile;
    x.showFilePath = showFile;
    // Start/Stop show acts on stations at neither end unless asked.
    x.withStreamingStart = x.withStreamingStop = action != 8 || !allStreamers;
    m_store->schedulerSettingsList = { x, schedule(QStringLiteral("Y")) };
    const QStringList expected = message.isEmpty() ? QStringList() : QStringList { message };

    {
        // Leaving for another row.
        Rig rig;
        rig.window->show();
        ModalAnswerer answers;
        rig.schedules()->setCurrentRow(1);
        QCOMPARE(answers.texts, expected);
        QCOMPARE(rig.window->currentSchedulerRow, leaves ? 1 : 0);
        // After a refusal the window's own row is right at once, while the list may take its
        // selection back only in the event loop, so this check waits.
        QTRY_COMPARE(rig.schedules()->currentRow(), leaves ? 1 : 0);
        if (!expected.isEmpty())
            QCOMPARE(answers.titles, QStringList { "Warning" });
        rig.window->hide();
    }
    {
        // Adding, then saving.
        Rig rig;
        rig.window->show();
        ModalAnswerer answers;
        QSignalSpy changed(rig.window.get(), &SchedulerWindow::schedulerSettingsChangedSignal);
        rig.click("addSchedulerButton");
        // A refused check stops the add before a record is made, so the list keeps its two
        // schedules.
        QCOMPARE(rig.names().size(), leaves ? 3 : 2);
        QCOMPARE(answers.texts, expected);
        if (!leaves) {
            // Save runs the same check and is refused as well: a second message, no signal, an
            // open window and an unchanged store.
            rig.click("saveButton");
            QCOMPARE(answers.texts.size(), 2);
            QCOMPARE(changed.count(), 0);
            QVERIFY(rig.window->isVisible());
            QCOMPARE(m_store->schedulerSettingsList.size(), 2);
        } else {
            // Save checks the schedule being shown, so X is selected again. The earlier messages
            // are cleared to leave only the one from Save.
            rig.schedules()->setCurrentRow(0);
            answers.texts.clear();
            rig.click("saveButton");
            QCOMPARE(answers.texts, expected);
            QCOMPARE(changed.count(), 1);
            QCOMPARE(m_store->schedulerSettingsList.size(), 3);
            // A warning does not alter the record: the path is stored even if the file is missing.
            QCOMPARE(m_store->schedulerSettingsList.first().showFilePath, showFile);
        }
        rig.window->hide();
    }
}

// Each change of a mark passes through the window, which either writes all marks to the record or
// puts the mark back.
void TestSchedulerWindow::stationMarksFollowTheStationRules()
{
    m_store->stationSettingsList = { station(QStringLiteral("Main")),
        station(QStringLiteral("Off air"), false), station(QStringLiteral("Third")) };
    // This schedule names only "Second", which is not among the stations set above, so no row
    // starts ticked. It is enabled because the marks could not be clicked otherwise.
    m_store->schedulerSettingsList[0].isEnabled = true;
    Rig rig;
    rig.window->show();
    ModalAnswerer answers;
    QListWidget *list = rig.stations();
    QVERIFY(checked(list).isEmpty());
    QVERIFY(list->isEnabled());
    for (int row = 0; row < list->count(); ++row) {
        QVERIFY(list->item(row)->flags() & Qt::ItemIsUserCheckable);
        QVERIFY(!(list->item(row)->flags() & Qt::ItemIsSelectable));
    }

    // Ticking a disabled station is undone with a message. The record is not rewritten, so it
    // still holds the unknown name "Second".
    list->item(1)->setCheckState(Qt::Checked);
    QCOMPARE(answers.titles, QStringList { "Info" });
    QCOMPARE(answers.texts,
        QStringList { "Station Off air is disabled. Therefore it cannot be added to the scheduler." });
    QCOMPARE(list->item(1)->checkState(), Qt::Unchecked);
    QCOMPARE(rig.shown().streamerList, QStringList { "Second" });

    // Selects the enabled stations and rebuilds the record from the marks, at which point the
    // unknown "Second" drops out.
    rig.click("selectAllStreamersButton");
    QCOMPARE(checked(list), (QStringList { "Main", "Third" }));
    QCOMPARE(rig.shown().streamerList, (QStringList { "Main", "Third" }));
    list->item(0)->setCheckState(Qt::Unchecked);
    QCOMPARE(rig.shown().streamerList, QStringList { "Third" });
    rig.click("deselectAllStreamersButton");
    QVERIFY(checked(list).isEmpty());
    QVERIFY(rig.shown().streamerList.isEmpty());

    // A station that went from the store meanwhile is refused and recorded.
    m_store->stationSettingsList.removeLast();
    // The list still shows the row although the store no longer has the station. This case is
    // recorded as an error of the window, while a disabled station gets a message box.
    list->item(2)->setCheckState(Qt::Checked);
    QCOMPARE(list->item(2)->checkState(), Qt::Unchecked);
    QCOMPARE(rig.window->getLastErrorCode(), 1);
    QVERIFY(rig.window->getLastErrorMessage().endsWith(QStringLiteral("Streamer Third does not exist")));
    // Put back, because the clicks below tick this same row and would be refused again.
    m_store->stationSettingsList.append(station(QStringLiteral("Third")));

    // A left click on the row's text toggles; a right click does nothing.
    const QRect second = list->visualItemRect(list->item(2));
    // Ten pixels from the right edge lies on the row and away from the check box, so the toggling
    // must come from the window. The rectangle belongs to row 2, the third station.
    const QPoint onText(second.right() - 10, second.center().y());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, onText);
    QCOMPARE(list->item(2)->checkState(), Qt::Checked);
    QCOMPARE(rig.shown().streamerList, QStringList { "Third" });
    QTest::mouseClick(list->viewport(), Qt::RightButton, {}, onText);
    QCOMPARE(list->item(2)->checkState(), Qt::Checked);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, onText);
    QCOMPARE(list->item(2)->checkState(), Qt::Unchecked);
    QVERIFY(rig.shown().streamerList.isEmpty());

    // "All stations" greys the list and keeps the chosen names.
    list->item(0)->setCheckState(Qt::Checked);
    rig.w<QRadioButton>("allStreamersRadioButton")->click();
    QVERIFY(!list->isEnabled());
    QCOMPARE(rig.shown().streamerList, QStringList { "Main" });
    rig.window->hide();
}

// Covers both answers to a station change: a hidden window takes the store's schedules again, a
// visible one keeps its own unsaved marks.
void TestSchedulerWindow::stationManagerSaveRefreshesTheMarks()
{
    Schedule s = schedule(QStringLiteral("S"));
    s.allStreamers = false;
    s.streamerList = { QStringLiteral("Main"), QStringLiteral("Second") };
    m_store->schedulerSettingsList = { s };
    m_store->stationSettingsList = { station(QStringLiteral("Main")),
        station(QStringLiteral("Second")), station(QStringLiteral("Gone")) };
    Rig rig;
    // The window has not been shown yet, so the marks were already set when it was built.
    QCOMPARE(checked(rig.stations()), (QStringList { "Main", "Second" }));

    // The station manager's Save: "Second" renamed (the stored schedules
    // follow the rename), "Gone" removed, "New" added.
    m_store->stationSettingsList = { station(QStringLiteral("New")),
        station(QStringLiteral("Main")), station(QStringLiteral("Second FM")) };
    // The stored schedule gets the new name as well, since the hidden window takes its station
    // names from there.
    m_store->schedulerSettingsList.first().streamerList
        = { QStringLiteral("Main"), QStringLiteral("Second FM") };
    rig.window->updateStreamerListSlot();
    QCOMPARE(rig.stations()->count(), 3);
    QCOMPARE(rig.stations()->item(0)->text(), QStringLiteral("New"));
    QCOMPARE(checked(rig.stations()), (QStringList { "Main", "Second FM" }));
    QCOMPARE(rig.shown().streamerList, (QStringList { "Main", "Second FM" }));

    // Open, the window keeps its own marks and drops names that are gone.
    rig.window->show();
    // An unsaved mark: only the working list knows that "New" was chosen.
    rig.stations()->item(0)->setCheckState(Qt::Checked);
    m_store->stationSettingsList.removeAt(1);
    rig.window->updateStreamerListSlot();
    // "Main" was removed from the store and drops out, while "New" survives although the stored
    // schedule does not name it.
    QCOMPARE(checked(rig.stations()), (QStringList { "New", "Second FM" }));
    rig.window->hide();
}

// The record keeps the path as the chooser returned it, and only the line edit shows it converted
// by Util::toDisplayPath().
void TestSchedulerWindow::showFileIsStoredNeutralAndShownForDisplay()
{
    Schedule s = schedule(QStringLiteral("Show"));
    s.schedulerAction = 4;
    s.useSpecificShowFile = true;
    m_store->schedulerSettingsList = { s };
    Rig rig;
    rig.window->show();
    QStringList asked;
    QString answer = m_dir.filePath(QStringLiteral("shows/Friday.ovs"));
    // Stands in for the file dialog. It captures by reference, so changing the variable "answer"
    // later changes the next reply, and an empty reply means the user cancelled.
    rig.window->setFileChooser([&](QWidget *, const QString &caption, const QString &folder,
                                   const QString &filter) {
        asked << caption << folder << filter;
        return answer;
    });
    auto *path = rig.w<QLineEdit>("showFilePathLineEdit");
    QVERIFY(path->isEnabled());
    rig.click("browseShowFileButton");
    // Without a stored path the dialog starts in the application data folder.
    QCOMPARE(asked,
        (QStringList { "Select Show File",
            QStandardPaths::writableLocation(QStandardPaths::AppDataLocation),
            "ORVIX Show Files (*.ovs *.orvixshow)" }));
    QCOMPARE(rig.shown().showFilePath, answer);
    QCOMPARE(path->text(), Util::toDisplayPath(answer));

    // Next time the dialog starts in the file's folder; cancelling keeps it.
    asked.clear();
    answer.clear();
    rig.click("browseShowFileButton");
    QCOMPARE(asked.at(1), m_dir.filePath(QStringLiteral("shows")));
    QCOMPARE(rig.shown().showFilePath, m_dir.filePath(QStringLiteral("shows/Friday.ovs")));

    // The file does not exist: a warning, and the schedule is still saved.
    ModalAnswerer answers;
    // Friday.ovs was never created in the temporary folder, so Save warns about it but still
    // stores the schedule and closes.
    rig.click("saveButton");
    QCOMPARE(answers.texts.size(), 1);
    QVERIFY(answers.texts.first().startsWith(QStringLiteral("Show file for scheduler Show does not exist:\n")));
    QVERIFY(!rig.window->isVisible());
    QCOMPARE(m_store->schedulerSettingsList.first().showFilePath,
        m_dir.filePath(QStringLiteral("shows/Friday.ovs")));
}

// Goes through each way of closing in turn on one window. The message counts add up over the whole
// test, so a new step in the middle shifts the later numbers.
void TestSchedulerWindow::closeAsksOnlyAfterAChange()
{
    Rig rig;
    QSignalSpy changed(rig.window.get(), &SchedulerWindow::schedulerSettingsChangedSignal);
    ModalAnswerer answers;

    // Nothing changed: no question, and the next opening shows the first schedule.
    rig.window->show();
    // Selecting another row is no change, so close() is accepted at once and the row goes back to
    // the first.
    rig.schedules()->setCurrentRow(1);
    QVERIFY(rig.window->close());
    QVERIFY(answers.texts.isEmpty());
    QCOMPARE(rig.window->currentSchedulerRow, 0);
    QCOMPARE(rig.schedules()->currentRow(), 0);

    // A change, "Cancel": the window stays with the edit.
    rig.window->show();
    answers.setAnswers({ "Cancel" });
    rig.w<QComboBox>("actionComboBox")->setCurrentIndex(1);
    // With unsaved changes close() returns false whatever the answer will be. The question comes
    // afterwards through the event loop, so the results are awaited.
    QVERIFY(!rig.window->close());
    QTRY_COMPARE(answers.texts.size(), 1);
    QCOMPARE(answers.texts.first(), QStringLiteral("Do you want to save your changes before closing?"));
    QCOMPARE(answers.titles.first(), QStringLiteral("ORVIX Scheduler Manager"));
    // Gives the event loop time to act on the answer; without it the window would count as still
    // open before it had a chance to close.
    QTest::qWait(20);
    QVERIFY(rig.window->isVisible());
    QCOMPARE(rig.shown().schedulerAction, 1);

    // "Discard Changes": the stored list comes back and the window goes.
    answers.setAnswers({ "Discard Changes" });
    // False again, although this answer does close the window a little later.
    QVERIFY(!rig.window->close());
    QTRY_VERIFY(!rig.window->isVisible());
    QCOMPARE(rig.shown().schedulerAction, 0);
    QCOMPARE(changed.count(), 0);

    // The question comes again next time; "Save && Close" stores and announces.
    rig.window->show();
    rig.w<QTimeEdit>("timeEdit")->setTime(QTime(6, 15));
    answers.setAnswers({ "Save && Close" });
    QVERIFY(!rig.window->close());
    QTRY_VERIFY(!rig.window->isVisible());
    // Three questions so far: one each for Cancel, Discard Changes and Save && Close.
    QCOMPARE(answers.texts.size(), 3);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(m_store->schedulerSettingsList.first().time, QTime(6, 15));

    // The Cancel button asks nothing and drops the edit.
    rig.window->show();
    rig.w<QComboBox>("actionComboBox")->setCurrentIndex(3);
    rig.click("cancelButton");
    QVERIFY(!rig.window->isVisible());
    QCOMPARE(rig.shown().schedulerAction, 0);
    // The Cancel button added no question. The round below then checks that closing with a change
    // asks again after that button was used.
    QCOMPARE(answers.texts.size(), 3);
    rig.window->show();
    rig.w<QComboBox>("actionComboBox")->setCurrentIndex(3);
    answers.setAnswers({ "Discard Changes" });
    QVERIFY(!rig.window->close());
    QTRY_VERIFY(!rig.window->isVisible());
    QCOMPARE(answers.texts.size(), 4);
}

// If the file cannot be written, Save must leave the store as it was and keep the edits in the
// open window, so the user can try again.
void TestSchedulerWindow::failedFileWriteKeepsTheWindowAndTheStore()
{
    Rig rig;
    rig.window->show();
    QSignalSpy changed(rig.window.get(), &SchedulerWindow::schedulerSettingsChangedSignal);
    // A copy of the stored list to compare with after the failed save.
    const QList<Schedule> before = m_store->schedulerSettingsList;
    rig.w<QComboBox>("actionComboBox")->setCurrentIndex(2);
    rig.click("addSchedulerButton");

    // A folder where the file should be: the write cannot succeed, not even as root.
    QFile::remove(iniPath());
    // Creates a folder under the file's name, and a subfolder inside so that it is not empty and
    // cannot simply be replaced.
    QVERIFY(QDir().mkpath(iniPath() + QStringLiteral("/blocked")));
    ModalAnswerer answers;
    rig.click("saveButton");
    // Clears the way before any check is made, so that the second Save below can create the file.
    QVERIFY(QDir(iniPath()).removeRecursively());

    QCOMPARE(answers.titles, QStringList { "Error" });
    QVERIFY(answers.texts.first().startsWith(
        QStringLiteral("The schedules could not be written to the settings file.")));
    QVERIFY(rig.window->isVisible());
    QCOMPARE(changed.count(), 0);
    // The new list must not remain in the store, or the program would run schedules that are gone
    // after a restart.
    QCOMPARE(m_store->schedulerSettingsList, before);
    QCOMPARE(rig.names().size(), 3);
    QCOMPARE(rig.window->workingSchedulerList().first().schedulerAction, 2);

    rig.click("saveButton");
    QCOMPARE(changed.count(), 1);
    QCOMPARE(m_store->schedulerSettingsList, rig.window->workingSchedulerList());
    QVERIFY(QFile::exists(iniPath()));
}

// No row is valid while the list is empty, so each button and slot must cope without a current
// schedule. The calls below would otherwise reach for a record that is not there.
void TestSchedulerWindow::emptyListCanGetItsFirstSchedule()
{
    m_store->schedulerSettingsList.clear();
    // Created before the window, so that messages logged while it is built are caught too.
    MessageCapture log;
    Rig rig;
    rig.window->show();
    ModalAnswerer answers;
    QVERIFY(!rig.w<QGroupBox>("schedulerSettingsGroupBox")->isEnabled());
    QCOMPARE(rig.schedules()->count(), 0);
    rig.window->updateStreamerListSlot();
    rig.click("sortAZButton");
    rig.click("deleteSchedulerButton");
    rig.click("duplicateSchedulerButton");
    // Duplicating nothing is recorded as an error without a message box; the one box expected
    // below comes from Delete.
    QCOMPARE(rig.window->getLastErrorMessage(),
        QStringLiteral("SchedulerWindow::on_duplicateSchedulerButton_clicked: No Scheduler to duplicate"));
    QCOMPARE(answers.texts, QStringList { "At least one Scheduler is required." });

    // Saved as it is.
    QSignalSpy changed(rig.window.get(), &SchedulerWindow::schedulerSettingsChangedSignal);
    // An empty list is valid to save. The window closes, which is why it is shown again
    // afterwards.
    rig.click("saveButton");
    QCOMPARE(changed.count(), 1);
    QVERIFY(m_store->schedulerSettingsList.isEmpty());

    rig.window->show();
    rig.click("addSchedulerButton");
    QCOMPARE(rig.names(), QStringList { "New Scheduler" });
    QVERIFY(rig.w<QGroupBox>("schedulerSettingsGroupBox")->isEnabled());
    QCOMPARE(rig.window->currentSchedulerRow, 0);
    QCOMPARE(log.countContaining(QStringLiteral("does not exist")), 0);
    rig.window->hide();
}

// A reload must not replace the list under an open editor, while a hidden window takes the new
// state and keeps its row if that still exists.
void TestSchedulerWindow::reloadKeepsTheRowWhileHidden()
{
    Rig rig;
    rig.window->show();
    rig.schedules()->setCurrentRow(1);
    m_store->schedulerSettingsList[1].isEnabled = false;
    rig.window->reloadSchedulerSettings();
    // The store says disabled, but the open window ignored the reload and keeps its own value.
    QVERIFY(rig.window->workingSchedulerList().at(1).isEnabled);
    rig.window->hide();

    // Hidden (as a remote command finds it): the new state on the same row.
    rig.window->reloadSchedulerSettings();
    QCOMPARE(rig.window->currentSchedulerRow, 1);
    QCOMPARE(rig.schedules()->currentRow(), 1);
    QVERIFY(!rig.w<QGroupBox>("schedulerGroupBox")->isChecked());
    // Row 1 is gone from the store, so the window falls back to row 0.
    m_store->schedulerSettingsList.removeLast();
    rig.window->reloadSchedulerSettings();
    QCOMPARE(rig.window->currentSchedulerRow, 0);
    QCOMPARE(rig.names(), QStringList { "Morning" });
}

// Has an independent reader look at the saved file, then lets the store load it again. This
// catches a format that the store alone would write and read wrongly in the same way.
void TestSchedulerWindow::savedFileReadsBackWithPython()
{
    // The comma in the name forces the writer to put quotes around it; unquoted, it would be read
    // as a list of two values.
    Schedule show = schedule(QStringLiteral("Friday, late"));
    show.schedulerAction = 8;
    show.schedulerInterval = 3;
    show.time = QTime(23, 0);
    show.stopTime = QTime(1, 0, 30);
    show.date = QDate(2026, 12, 31);
    show.allStreamers = false;
    show.streamerList = { QStringLiteral("Main"), QStringLiteral("Second") };
    show.useSpecificShowFile = true;
    show.showFilePath = m_dir.filePath(QStringLiteral("friday.ovs"));
    m_store->schedulerSettingsList = { show };
    // An empty file is enough for the check that the show file exists. Without it Save would open
    // a warning, and no ModalAnswerer is present here to answer it.
    QFile file(show.showFilePath);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    Rig rig;
    rig.window->show();
    rig.click("saveButton");
    QVERIFY(!rig.window->isVisible());

    // A raw string, so the backslashes reach Python unchanged. QSettings writes array entries as
    // 1\name, and the script cuts off that prefix. Setting optionxform to str keeps upper and
    // lower case, which the parser would otherwise fold. It prints the size, the key names in one
    // line, then nine values, one per line.
    const char *script = R"PY(
import configparser, sys
p = configparser.RawConfigParser(strict=False)
p.optionxform = str
p.read(sys.argv[1], encoding='utf-8')
s = p['Scheduler']
print(s['size'])
keys = [k.split('\\', 1)[1] for k in s if k.startswith('1\\')]
print(','.join(keys))
for k in ('name', 'schedulerAction', 'time', 'stopTime', 'date', 'streamerList', 'isEnabled',
          'allStreamers', 'showFilePath'):
    print(s['1\\' + k])
)PY";
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
        { QStringLiteral("-c"), QString::fromUtf8(script), iniPath() });
    QVERIFY(python.waitForFinished(20000));
    QCOMPARE(python.exitCode(), 0);
    const QStringList lines = QString::fromUtf8(python.readAllStandardOutput()).split('\n');
    // Size, keys and nine values make eleven lines; the final line break adds an empty one.
    QVERIFY2(lines.size() >= 11, qPrintable(lines.join('\n')));
    QCOMPARE(lines.at(0), QStringLiteral("1"));
    // Every key of the record; the toolkit's writer puts new keys in
    // alphabetical order.
    QStringList keys = lines.at(1).split(QLatin1Char(','));
    QStringList expectedKeys { "name", "schedulerAction", "schedulerInterval", "time", "stopTime",
        "date", "dayOfWeek", "streamerList", "dayOfMonth", "isEnabled", "allStreamers",
        "withStreaming", "withStreamingStart", "withStreamingStop", "useSpecificShowFile",
        "showFilePath" };
    // Both lists are sorted, so the check is about which keys exist and not about their order. A
    // new field in the record must be added to the expected list.
    keys.sort();
    expectedKeys.sort();
    QCOMPARE(keys, expectedKeys);
    QCOMPARE(lines.at(2), QStringLiteral("\"Friday, late\""));
    QCOMPARE(lines.at(3), QStringLiteral("8"));
    // Times and dates go through the toolkit's own variant form; the store
    // reads them back below.
    for (int line = 4; line <= 6; ++line)
        QVERIFY2(lines.at(line).startsWith(QStringLiteral("@Variant(")), qPrintable(lines.at(line)));
    // The writer joins the entries of a list with a comma and a space.
    QCOMPARE(lines.at(7), QStringLiteral("Main, Second"));
    QCOMPARE(lines.at(8), QStringLiteral("true"));
    QCOMPARE(lines.at(9), QStringLiteral("false"));
    QCOMPARE(lines.at(10), show.showFilePath);

    // Loads the file into the store again, so the comparison below is with values read from disk.
    // It covers the 30 seconds in the stop time too.
    QCOMPARE(m_store->init(iniPath()), SettingsManager::SettingsOk);
    QCOMPARE(m_store->schedulerSettingsList.size(), 1);
    QCOMPARE(m_store->schedulerSettingsList.first(), show);
}

// The class is declared in a .cpp file, so the moc output is included after it; without that
// include the class would lack its meta-object code.
ORVIX_TEST_MAIN(TestSchedulerWindow)
#include "tst_SchedulerWindow.moc"
