/*
 * Edits a working copy of the stored schedules, one schedule at a time. The list widget and
 * m_schedulerList run index for index, and currentSchedulerRow names the record whose values the
 * fields show. Field slots write an edit into that record at once, and readSchedulerWidgets
 * gathers the fields once more before the row changes, the order changes or the copy is saved.
 * Anything that moves to another record goes through selectSchedulerRow, which fills the fields
 * without firing their slots. The stored settings change on saving alone: the copy is swapped in,
 * written to file, and swapped out again if the write fails.
 */
#include "SchedulerWindow.h"

#include "FullRowCheckDelegate.h"
#include "SchedulerInterval.h"
#include "foundation/Util.h"
#include "settings/SchedulerAction.h"
#include "ui_SchedulerWindow.h"
#include "widgets/AccessibleFactory.h"
#include "widgets/Announcer.h"

#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeySequence>
#include <QListWidgetItem>
#include <QLocale>
#include <QMessageBox>
#include <QRegularExpression>
#include <QShortcut>
#include <QStandardPaths>
#include <QTimer>

#include <algorithm>

namespace {

// These are the actions for which the start-streaming check box is offered, since a show can take
// the stream up or down with it.
bool isShowAction(int action)
{
    return action == int(SchedulerAction::StartShow) || action == int(SchedulerAction::StopShow)
        || action == int(SchedulerAction::StartStopShow);
}

// Actions that cover a span of time rather than one moment: they need a stop time that differs
// from the start time.
bool isStartStopAction(int action)
{
    return action == int(SchedulerAction::StartStopStreaming)
        || action == int(SchedulerAction::StartStopRecording)
        || action == int(SchedulerAction::StartStopShow);
}

// StopShow is absent because stopping needs no show file; the file group and the file checks
// follow this answer.
bool playsShowFile(int action)
{
    return action == int(SchedulerAction::StartShow)
        || action == int(SchedulerAction::StartStopShow);
}

// Whether the schedule acts on stations at all.
bool stationsPartApplies(const SettingsManager::SchedulerSettings &schedule)
{
    // The record holds a plain int taken from a combo box, so a value outside the cases, such as
    // -1 for no selection, ends in default and counts as not touching stations.
    switch (SchedulerAction(schedule.schedulerAction)) {
    case SchedulerAction::StartStreaming:
    case SchedulerAction::StopStreaming:
    case SchedulerAction::StartStopStreaming:
        return true;
    // A show action concerns stations only if streaming is tied to it. The one-sided actions share
    // withStreaming, while StartStopShow has a flag for each end, and either one is enough.
    case SchedulerAction::StartShow:
    case SchedulerAction::StopShow:
        return schedule.withStreaming;
    case SchedulerAction::StartStopShow:
        return schedule.withStreamingStart || schedule.withStreamingStop;
    default:
        return false;
    }
}

// Drops the seconds, so that a schedule created at 14:37:42 starts out with 14:37:00; the user can
// still type seconds.
QTime wholeMinute(const QTime &time)
{
    return QTime(time.hour(), time.minute(), 0);
}

} // namespace

// setupUi has to come first, as it creates the widgets used by the rest of the constructor.
SchedulerWindow::SchedulerWindow(QWidget *parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::SchedulerWindow>())
    , m_settings(SettingsManager::instance())
    , m_fileChooser(
          [](QWidget *owner, const QString &caption, const QString &folder, const QString &filter) {
              // The file dialog sits behind a callable that on_browseShowFileButton_clicked
              // invokes; an empty result means that the user cancelled.
              return QFileDialog::getOpenFileName(owner, caption, folder, filter);
          })
{
    m_ui->setupUi(this);
    prepareAccessibleItemView(m_ui->schedulerListWidget);
    prepareAccessibleItemView(m_ui->streamerListWidget);

    // The platform's close key goes through close() and so through closeEvent, where unsaved edits
    // are asked about.
    auto *close = new QShortcut(QKeySequence::Close, this);
    close->setContext(Qt::WindowShortcut);
    connect(close, &QShortcut::activated, this, &QWidget::close);

    m_ui->timeEdit->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    m_ui->stopTimeEdit->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    m_ui->dateEdit->setDisplayFormat(QLocale::system().dateFormat(QLocale::ShortFormat));

#if QT_VERSION >= QT_VERSION_CHECK(6, 7, 0)
    // checkStateChanged exists from Qt 6.7 on and carries a Qt::CheckState; before that,
    // stateChanged delivers an int, which the lambdas below cast for the same slots.
    connect(m_ui->startStreamingCheckBox, &QCheckBox::checkStateChanged, this,
        &SchedulerWindow::on_startStreamingCheckBox_checkStateChanged);
    connect(m_ui->stopStreamingCheckBox, &QCheckBox::checkStateChanged, this,
        &SchedulerWindow::on_stopStreamingCheckBox_checkStateChanged);
#else
    connect(m_ui->startStreamingCheckBox, &QCheckBox::stateChanged, this,
        [this](int state) { on_startStreamingCheckBox_checkStateChanged(Qt::CheckState(state)); });
    connect(m_ui->stopStreamingCheckBox, &QCheckBox::stateChanged, this,
        [this](int state) { on_stopStreamingCheckBox_checkStateChanged(Qt::CheckState(state)); });
#endif

    // From here on edits touch this copy; m_settings keeps the stored list until
    // on_saveButton_clicked.
    m_schedulerList = m_settings->schedulerSettingsList;
    fillSchedulerList();
    if (!m_schedulerList.isEmpty())
        selectSchedulerRow(0);
    else
        resetSchedulerWidgets();

    QListWidget *stations = m_ui->streamerListWidget;
    stations->setSelectionMode(QAbstractItemView::NoSelection);
    stations->setFocusPolicy(Qt::TabFocus);
    stations->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A view does not take ownership of its delegate, so the list is passed as the parent that
    // deletes it.
    stations->setItemDelegate(new FullRowCheckDelegate(stations));

    // Dragging a row reorders the widget alone; this connection lets m_schedulerList follow.
    connect(m_ui->schedulerListWidget->model(), &QAbstractItemModel::rowsMoved, this,
        &SchedulerWindow::schedulerListWidgetRowsMoved);
}

// Defined here because destroying the Ui object through its unique_ptr needs the complete type
// from ui_SchedulerWindow.h.
SchedulerWindow::~SchedulerWindow() = default;

// Replaces the source of the current time for later calls of now(); fields already filled keep
// their values, and an empty clock means the system time.
void SchedulerWindow::setClock(Clock clock)
{
    m_clock = std::move(clock);
}

QDateTime SchedulerWindow::now() const
{
    return m_clock ? m_clock() : QDateTime::currentDateTime();
}

// Guards each access to the shown record. With three schedules, rows 0 to 2 pass while -1 and 3
// fail. The caller passes its own name, which is put in front of the logged text.
bool SchedulerWindow::checkRow(const QString &method)
{
    if (currentSchedulerRow >= 0 && currentSchedulerRow < m_schedulerList.size())
        return true;
    // With no schedule at all there is nothing to find and nothing to report.
    if (!m_schedulerList.isEmpty()) {
        setLastError(method + QStringLiteral("Scheduler row %1 does not exist").arg(currentSchedulerRow),
            1, LOG_CRITICAL);
    }
    return false;
}

// ---- the list of schedules ----

void SchedulerWindow::fillSchedulerList()
{
    // Rebuilds the rows from m_schedulerList but leaves currentSchedulerRow and the fields alone,
    // so a caller has to follow with selectSchedulerRow, or with resetSchedulerWidgets when the
    // list is empty.
    QListWidget *list = m_ui->schedulerListWidget;
    Util::clearQuietly(list);
    // The copy may still share its data with the list in m_settings; iterating over it as const
    // avoids a needless detach.
    for (const SettingsManager::SchedulerSettings &schedule : std::as_const(m_schedulerList)) {
        auto *item = new QListWidgetItem(schedule.name);
        Util::setFlagsQuietly(item, item->flags() | Qt::ItemIsEditable);
        Util::addItemQuietly(list, item);
    }
    updateEditorAvailability();
}

// Adds the row to the widget only. The caller must append the matching record to m_schedulerList,
// or rows and records drift apart.
void SchedulerWindow::appendSchedulerRow(const QString &name)
{
    auto *item = new QListWidgetItem(name);
    Util::addItemQuietly(m_ui->schedulerListWidget, item);
    // The item is already in the list while its record is not, so an itemChanged at this point
    // would end in the "does not exist" error of on_schedulerListWidget_itemChanged.
    Util::setFlagsQuietly(item, item->flags() | Qt::ItemIsEditable);
}

// Without a schedule the fields have no record to write to, so the whole group is disabled and its
// title falls back to a neutral one.
void SchedulerWindow::updateEditorAvailability()
{
    const bool any = !m_schedulerList.isEmpty();
    m_ui->schedulerSettingsGroupBox->setEnabled(any);
    if (!any)
        m_ui->schedulerSettingsGroupBox->setTitle(tr("Scheduler Name"));
}

// Shows another record and discards what the fields held: a caller that wants to keep the last
// edits calls readSchedulerWidgets first. currentSchedulerRow must be set before
// setSchedulerWidgets, which looks the record up by it.
void SchedulerWindow::selectSchedulerRow(int row)
{
    Util::setCurrentRowQuietly(m_ui->schedulerListWidget, row);
    currentSchedulerRow = row;
    resetSchedulerWidgets();
    setSchedulerWidgets();
}

// The widget has already moved to the new row while currentSchedulerRow still names the old one,
// so validating and reading below concern the schedule being left.
void SchedulerWindow::on_schedulerListWidget_currentRowChanged(int newSchedulerRow)
{
    // Qt reports -1 when no row is current, which leaves nothing to show.
    if (newSchedulerRow < 0 || newSchedulerRow >= m_schedulerList.size())
        return;
    if (validateSettings()) {
        readSchedulerWidgets();
        selectSchedulerRow(newSchedulerRow);
        return;
    }
    // The user has just been told why; the list goes back once the click is over.
    QTimer::singleShot(10, this,
        [this] { Util::setCurrentRowQuietly(m_ui->schedulerListWidget, currentSchedulerRow); });
}

// The new schedule becomes the shown one, so the present one has to pass validateSettings first,
// just as with a change of row.
void SchedulerWindow::on_addSchedulerButton_clicked()
{
    if (!validateSettings())
        return;
    const QDateTime when = now();
    const QTime start = wholeMinute(when.time());
    const QString name = validateSchedulerName(tr("New Scheduler"));
    appendSchedulerRow(name);

    SettingsManager::SchedulerSettings schedule;
    schedule.name = name;
    schedule.time = start;
    // addSecs wraps at midnight: a start of 23:30 gives a stop of 00:30, which
    // updateStopTimeInfoLabel marks once a start/stop action is chosen.
    schedule.stopTime = start.addSecs(3600);
    schedule.date = when.date();
    // Into the schedule shown before the new one.
    readSchedulerWidgets();
    // Must follow the read above. With an empty list and currentSchedulerRow at 0, the read would
    // otherwise find the new record at row 0 and overwrite it with the old field values.
    m_schedulerList.append(schedule);
    updateEditorAvailability();

    const int last = int(m_schedulerList.size()) - 1;
    selectSchedulerRow(last);
    // Opens the name for typing straight away; the typed name arrives in
    // on_schedulerListWidget_itemChanged, which checks it.
    m_ui->schedulerListWidget->editItem(m_ui->schedulerListWidget->item(last));
}

void SchedulerWindow::on_duplicateSchedulerButton_clicked()
{
    if (m_ui->schedulerListWidget->count() == 0 || m_schedulerList.isEmpty()) {
        setLastError(ORVIX_METHOD + QStringLiteral("No Scheduler to duplicate"), 1, LOG_CRITICAL);
        return;
    }
    if (!checkRow(ORVIX_METHOD))
        return;
    if (!validateSettings())
        return;
    QListWidgetItem *current = m_ui->schedulerListWidget->currentItem();
    // The source's own name is taken by definition, so this yields a numbered one.
    const QString name = validateSchedulerName(
        current ? current->text() : m_schedulerList.at(currentSchedulerRow).name);
    appendSchedulerRow(name);
    readSchedulerWidgets();

    // Copied by value after the read, so that it carries the latest edits and can be renamed
    // without touching its source.
    SettingsManager::SchedulerSettings copy = m_schedulerList.at(currentSchedulerRow);
    copy.name = name;
    m_schedulerList.append(copy);

    const int last = int(m_schedulerList.size()) - 1;
    selectSchedulerRow(last);
    m_ui->schedulerListWidget->editItem(m_ui->schedulerListWidget->item(last));
}

// Keeps at least one schedule, and needs no validation, since the shown record is the one that
// goes.
void SchedulerWindow::on_deleteSchedulerButton_clicked()
{
    QListWidget *list = m_ui->schedulerListWidget;
    if (list->count() < 2) {
        qInfo().noquote() << "User tried to delete last item.";
        QMessageBox::information(
            this, tr("Error"), tr("At least one Scheduler is required."), QMessageBox::Ok);
        return;
    }
    if (!checkRow(ORVIX_METHOD))
        return;
    const QString deleted = m_schedulerList.at(currentSchedulerRow).name;
    m_schedulerList.removeAt(currentSchedulerRow);
    // Quiet for a reason: in a list A, B, C with B deleted, C's record now sits at
    // currentSchedulerRow, and a currentRowChanged would read B's fields into it.
    Util::deleteItemQuietly(list->item(currentSchedulerRow));
    // The widget has picked a new current row by itself; -1 is lifted to 0, and at least one
    // record remains, so the upper bound does not fall below 0.
    selectSchedulerRow(std::clamp(list->currentRow(), 0, int(m_schedulerList.size()) - 1));

    QListWidgetItem *shown = list->currentItem();
    announceForAccessibility(this,
        tr("%1 deleted. Selected: %2").arg(deleted, shown ? shown->text() : QString()), 0);
}

void SchedulerWindow::on_sortAZButton_clicked()
{
    sortSchedulers(true);
}

void SchedulerWindow::on_sortZAButton_clicked()
{
    sortSchedulers(false);
}

// Sorts the records and then rebuilds the widget from them. The shown schedule is found again by
// name, because its row number means nothing after the sort.
void SchedulerWindow::sortSchedulers(bool ascending)
{
    if (m_schedulerList.isEmpty())
        return;
    // The last edits have to be in the record before it moves, as currentSchedulerRow points at
    // another schedule afterwards.
    readSchedulerWidgets();
    const QString shown = currentSchedulerRow >= 0 && currentSchedulerRow < m_schedulerList.size()
        ? m_schedulerList.at(currentSchedulerRow).name
        : QString();
    std::sort(m_schedulerList.begin(), m_schedulerList.end(),
        [ascending](const SettingsManager::SchedulerSettings &a,
            const SettingsManager::SchedulerSettings &b) {
            // Strict comparison both ways, as std::sort demands: "news" and "News" compare equal
            // and give false in either direction, so their order among each other is not fixed.
            const int order = QString::compare(a.name, b.name, Qt::CaseInsensitive);
            return ascending ? order < 0 : order > 0;
        });
    fillSchedulerList();
    const QList<QListWidgetItem *> found
        = m_ui->schedulerListWidget->findItems(shown, Qt::MatchExactly);
    selectSchedulerRow(found.isEmpty() ? 0 : m_ui->schedulerListWidget->row(found.first()));
}

// Repeats in m_schedulerList a move the user made in the widget. One record is moved per signal,
// the one at start.
void SchedulerWindow::schedulerListWidgetRowsMoved(
    const QModelIndex &, int start, int, const QModelIndex &, int row)
{
    if (start == row)
        return;
    const int count = int(m_schedulerList.size());
    if (start < 0 || start >= count) {
        setLastError(
            ORVIX_METHOD + QStringLiteral("oldIndex is larger than the Scheduler list"), 1,
            LOG_CRITICAL);
        return;
    }
    // Qt gives the destination as it was before the row was taken out. Dragging row 0 behind row 2
    // reports row 3, but the record ends at index 2; an upward move needs no correction.
    const int target = start < row ? row - 1 : row;
    if (target < 0 || target >= count) {
        setLastError(
            ORVIX_METHOD + QStringLiteral("newIndex is larger than the Scheduler list"), 1,
            LOG_CRITICAL);
        return;
    }
    // The shown schedule's last edits go with it, wherever it now lands.
    readSchedulerWidgets();
    m_schedulerList.move(start, target);
    // The widget's current row already reflects the move, so the record with that index is the one
    // to show; -1 for no current row becomes 0.
    const int current = m_ui->schedulerListWidget->currentRow();
    selectSchedulerRow(std::clamp(current, 0, count - 1));
}

// Commits a rename typed in the list. The record changes only after the checks; on a refusal the
// item gets its old text back, quietly, so that this slot is not entered again.
void SchedulerWindow::on_schedulerListWidget_itemChanged(QListWidgetItem *item)
{
    if (!item)
        return;
    // The row of the edited item itself: the current row may have moved on.
    const int row = m_ui->schedulerListWidget->row(item);
    if (row < 0 || row >= m_schedulerList.size()) {
        setLastError(ORVIX_METHOD + QStringLiteral("Scheduler row %1 does not exist").arg(row), 1,
            LOG_CRITICAL);
        return;
    }
    const QString oldName = m_schedulerList.at(row).name;
    const QString newName = item->text();
    // itemChanged also reports changes other than the text, and confirming an edit without
    // changing anything is no rename.
    if (newName == oldName)
        return;
    if (newName.isEmpty()) {
        QMessageBox::critical(
            this, tr("Error"), tr("Scheduler name cannot be empty."), QMessageBox::Ok);
        Util::setTextQuietly(item, oldName);
        return;
    }
    // The item's own record cannot match here, because newName differs from oldName. The
    // comparison heeds case, so "news" may stand beside "News".
    const bool taken = std::any_of(m_schedulerList.cbegin(), m_schedulerList.cend(),
        [&newName](const SettingsManager::SchedulerSettings &s) { return s.name == newName; });
    if (taken) {
        QMessageBox::critical(this, tr("Error"),
            tr("Scheduler name %1 already exists.").arg(newName), QMessageBox::Ok);
        Util::setTextQuietly(item, oldName);
        return;
    }
    m_schedulerList[row].name = newName;
    if (row == currentSchedulerRow)
        m_ui->schedulerSettingsGroupBox->setTitle(newName);
}

// Returns the name itself if it is free, otherwise the first free numbered form. It reserves
// nothing: the caller has to append the record before asking for another name.
QString SchedulerWindow::validateSchedulerName(const QString &name)
{
    const auto taken = [this](const QString &candidate) {
        return std::any_of(m_schedulerList.cbegin(), m_schedulerList.cend(),
            [&candidate](const SettingsManager::SchedulerSettings &s) {
                return s.name == candidate;
            });
    };
    if (!taken(name))
        return name;
    // A number set off by a space is replaced, not extended: if "News 2" is taken, the base is
    // "News" and "News 3" is tried after "News 2". "Show2" has no space and becomes "Show2 2".
    static const QRegularExpression trailingNumber(QStringLiteral("\\s+(\\d+)$"));
    QString base = name;
    const QRegularExpressionMatch match = trailingNumber.match(name);
    if (match.hasMatch())
        base = name.left(match.capturedStart());
    // The bound keeps n from overflowing; in practice the loop ends early, as k schedules can
    // occupy no more than k candidates.
    for (int n = 2; n < 2147483647; ++n) {
        const QString candidate = base + QStringLiteral(" %1").arg(n);
        if (!taken(candidate))
            return candidate;
    }
    setLastError(ORVIX_METHOD + QStringLiteral("Could not find a valid Scheduler name"), 0,
        LOG_CRITICAL);
    return QStringLiteral("Error");
}

// ---- save, cancel, close and reload ----

void SchedulerWindow::on_saveButton_clicked()
{
    // Validates the shown schedule only; the others were checked when the user left them.
    if (!validateSettings())
        return;
    readSchedulerWidgets();
    // Kept for the rollback, because saveToFile works on the list inside m_settings and the new
    // one has to be put there before its success is known.
    const QList<SettingsManager::SchedulerSettings> previous = m_settings->schedulerSettingsList;
    m_settings->schedulerSettingsList = m_schedulerList;
    if (m_settings->saveToFile() != SettingsManager::SettingsOk) {
        // Nothing was stored: the running schedules and the file stay as they were.
        m_settings->schedulerSettingsList = previous;
        const QString reason = m_settings->getLastErrorMessage();
        QMessageBox::critical(this, tr("Error"),
            tr("The schedules could not be written to the settings file.\n%1").arg(reason),
            QMessageBox::Ok);
        return;
    }
    // The edits are stored, so the close() that follows needs no question about them; closeEvent
    // turns the question back on.
    m_askOnClose = false;
    close();
    emit schedulerSettingsChangedSignal();
}

// Throws the working copy away and takes the stored list again, so that the window holds no
// discarded edits when it is next opened.
void SchedulerWindow::on_cancelButton_clicked()
{
    m_schedulerList = m_settings->schedulerSettingsList;
    fillSchedulerList();
    if (!m_schedulerList.isEmpty())
        selectSchedulerRow(0);
    else
        resetSchedulerWidgets();
    // Run as the discard of a close already under way, the close goes on by itself.
    if (m_inCloseEvent)
        return;
    m_askOnClose = false;
    close();
}

// Save and discard reuse the button slots. m_inCloseEvent tells on_cancelButton_clicked that a
// close is already running, so that it does not start a second one.
void SchedulerWindow::closeEvent(QCloseEvent *event)
{
    m_inCloseEvent = true;
    Util::confirmUnsavedChangesOnClose(
        this, event, m_askOnClose, [this] { return hasUnsavedChanges(); },
        [this] { on_saveButton_clicked(); }, [this] { on_cancelButton_clicked(); });
    m_inCloseEvent = false;
    // The question is armed again for the next time the window is opened; a close the user called
    // off leaves the flag as it was.
    if (event->isAccepted())
        m_askOnClose = true;
}

// Not a pure query: the fields are first read into the shown record, so that an edit still sitting
// in a widget counts. A changed order of schedules counts as a change as well.
bool SchedulerWindow::hasUnsavedChanges()
{
    if (!m_schedulerList.isEmpty())
        readSchedulerWidgets();
    return m_schedulerList != m_settings->schedulerSettingsList;
}

// Does nothing while the window is open, since replacing the copy would throw away edits in
// progress.
void SchedulerWindow::reloadSchedulerSettings()
{
    if (isVisible())
        return;
    // The row is remembered and clamped because the stored list may have become shorter: row 4 of
    // a list now holding three schedules becomes row 2.
    const int remembered = currentSchedulerRow;
    m_schedulerList = m_settings->schedulerSettingsList;
    fillSchedulerList();
    if (!m_schedulerList.isEmpty())
        selectSchedulerRow(std::clamp(remembered, 0, int(m_schedulerList.size()) - 1));
    else
        resetSchedulerWidgets();
}

// ---- the editor of the shown schedule ----

void SchedulerWindow::resetSchedulerWidgets()
{
    // Puts the fields, not a record, back to defaults: weekly, today, from the current minute for
    // one hour. setSchedulerWidgets then overwrites them, unless there is no schedule to show.
    const QDateTime when = now();
    const QTime start = wholeMinute(when.time());
    Util::setCurrentIndexQuietly(m_ui->intervalComboBox, int(SchedulerInterval::Weekly));
    Util::setCurrentIndexQuietly(m_ui->actionComboBox, 0);
    Util::setCurrentIndexQuietly(m_ui->dayOfWeekComboBox, 0);
    Util::setValueQuietly(m_ui->dayOfMonthSpinBox, 1);
    Util::setTimeQuietly(m_ui->timeEdit, start);
    Util::setTimeQuietly(m_ui->stopTimeEdit, start.addSecs(3600));
    Util::setDateQuietly(m_ui->dateEdit, when.date());
    Util::setCheckedQuietly(m_ui->schedulerGroupBox, true);

    fillStreamerList(nullptr);

    // A starting set of visible fields; with a schedule shown, updateWidgetsEnabledState then
    // picks those its interval needs.
    m_ui->timeLabel->show();
    m_ui->timeEdit->show();
    m_ui->dateLabel->show();
    m_ui->dateEdit->show();
    m_ui->dayOfWeekLabel->show();
    m_ui->dayOfWeekComboBox->show();
    m_ui->dayOfMonthLabel->hide();
    m_ui->dayOfMonthSpinBox->hide();
}

void SchedulerWindow::fillStreamerList(const QStringList *marked)
{
    // Row i stands for station i of the store; without marks to restore,
    // the enabled stations start ticked.
    QListWidget *list = m_ui->streamerListWidget;
    Util::clearQuietly(list);
    for (const SettingsManager::StationSettings &station :
        std::as_const(m_settings->stationSettingsList)) {
        auto *item = new QListWidgetItem(station.name);
        Util::addItemQuietly(list, item);
        // A station row is ticked rather than selected, so it loses the selectable flag and gains
        // a check box.
        Util::setFlagsQuietly(item,
            (item->flags() & ~Qt::ItemIsSelectable) | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        // A null pointer and an empty list differ: null ticks the enabled stations, an empty list
        // ticks none. Marks are matched by station name.
        const bool checked = marked ? marked->contains(station.name) : station.isEnabled;
        // A loud change would reach on_streamerListWidget_itemChanged, which appends the name to
        // the shown record's streamerList.
        Util::setCheckStateQuietly(item, checked ? Qt::Checked : Qt::Unchecked);
    }
    Util::setCurrentRowQuietly(list, 0);
}

// Copies the shown record into the fields, the reverse of readSchedulerWidgets. The setters are
// quiet because the field slots would write back and refresh the layout while half the fields
// still hold old values.
void SchedulerWindow::setSchedulerWidgets()
{
    if (!checkRow(ORVIX_METHOD))
        return;
    // The click below writes through the non-const operator[], which can detach the list from data
    // shared with m_settings; that is why the record is fetched again as "shown" afterwards.
    const SettingsManager::SchedulerSettings &schedule = m_schedulerList.at(currentSchedulerRow);
    m_ui->schedulerSettingsGroupBox->setTitle(schedule.name);
    Util::setCurrentIndexQuietly(m_ui->actionComboBox, schedule.schedulerAction);
    Util::setCurrentIndexQuietly(m_ui->intervalComboBox, schedule.schedulerInterval);
    Util::setTimeQuietly(m_ui->timeEdit, schedule.time);
    Util::setTimeQuietly(m_ui->stopTimeEdit, schedule.stopTime);
    Util::setDateQuietly(m_ui->dateEdit, schedule.date);
    Util::setCurrentIndexQuietly(m_ui->dayOfWeekComboBox, schedule.dayOfWeek);
    Util::setValueQuietly(m_ui->dayOfMonthSpinBox, schedule.dayOfMonth);
    Util::setCheckedQuietly(m_ui->schedulerGroupBox, schedule.isEnabled);

    if (schedule.allStreamers) {
        // Not quietly: its slot greys the station list.
        m_ui->allStreamersRadioButton->click();
        // click() has no effect on a disabled button, as in a schedule whose group is unchecked,
        // so the mark is also set directly.
        Util::setCheckedQuietly(m_ui->allStreamersRadioButton, true);
    } else {
        Util::setCheckedQuietly(m_ui->allStreamersRadioButton, false);
    }
    // In an exclusive group the checked button cannot be cleared by itself; checking its partner
    // is what moves the mark.
    Util::setCheckedQuietly(m_ui->selectedStreamersRadioButton, !schedule.allStreamers);

    // The record may have changed under the click above.
    const SettingsManager::SchedulerSettings &shown = m_schedulerList.at(currentSchedulerRow);
    // One check box serves two fields: it stands for withStreamingStart under StartStopShow and
    // for withStreaming under the other actions.
    if (shown.schedulerAction == int(SchedulerAction::StartStopShow)) {
        Util::setCheckedQuietly(m_ui->startStreamingCheckBox, shown.withStreamingStart);
        Util::setCheckedQuietly(m_ui->stopStreamingCheckBox, shown.withStreamingStop);
    } else {
        Util::setCheckedQuietly(m_ui->startStreamingCheckBox, shown.withStreaming);
    }

    Util::setCheckedQuietly(m_ui->useDefaultShowRadioButton, !shown.useSpecificShowFile);
    Util::setCheckedQuietly(m_ui->useSpecificShowRadioButton, shown.useSpecificShowFile);
    Util::setTextQuietly(m_ui->showFilePathLineEdit, Util::toDisplayPath(shown.showFilePath));

    QListWidget *list = m_ui->streamerListWidget;
    // The refill in selectSchedulerRow ticked the enabled stations; here each row gets the state
    // the record asks for instead.
    for (int row = 0; row < list->count(); ++row) {
        QListWidgetItem *item = list->item(row);
        Util::setCheckStateQuietly(
            item, shown.streamerList.contains(item->text()) ? Qt::Checked : Qt::Unchecked);
    }
    Util::setCurrentRowQuietly(list, 0);
    // Comes last because it looks at both the record and the show file radio button set above.
    updateWidgetsEnabledState();
}

// Collects the fields into the shown record. It relies on currentSchedulerRow still naming the
// schedule on display, so it has to run before that index or the order of the records changes.
void SchedulerWindow::readSchedulerWidgets()
{
    if (!checkRow(ORVIX_METHOD))
        return;
    SettingsManager::SchedulerSettings &schedule = m_schedulerList[currentSchedulerRow];
    schedule.isEnabled = m_ui->schedulerGroupBox->isChecked();
    schedule.schedulerInterval = m_ui->intervalComboBox->currentIndex();
    schedule.schedulerAction = m_ui->actionComboBox->currentIndex();
    schedule.dayOfWeek = m_ui->dayOfWeekComboBox->currentIndex();
    schedule.dayOfMonth = m_ui->dayOfMonthSpinBox->value();
    schedule.time = m_ui->timeEdit->time();
    schedule.stopTime = m_ui->stopTimeEdit->time();
    schedule.date = m_ui->dateEdit->date();
    schedule.allStreamers = m_ui->allStreamersRadioButton->isChecked();
    // Depends on the action read a few lines above. The flags of the other branch keep their
    // values, so switching between actions does not lose them.
    if (schedule.schedulerAction == int(SchedulerAction::StartStopShow)) {
        schedule.withStreamingStart = m_ui->startStreamingCheckBox->isChecked();
        schedule.withStreamingStop = m_ui->stopStreamingCheckBox->isChecked();
    } else {
        schedule.withStreaming = m_ui->startStreamingCheckBox->isChecked();
    }
    schedule.useSpecificShowFile = m_ui->useSpecificShowRadioButton->isChecked();
    // No slot here follows typing in the path field; this is where a typed path reaches the
    // record.
    schedule.showFilePath = Util::fromDisplayPath(m_ui->showFilePathLineEdit->text());

    QStringList chosen;
    const QListWidget *list = m_ui->streamerListWidget;
    for (int row = 0; row < list->count(); ++row) {
        if (list->item(row)->checkState() == Qt::Checked)
            chosen.append(list->item(row)->text());
    }
    // Replaces the old list as a whole, in the order of the rows; a name without a row in the
    // station list drops out.
    schedule.streamerList = chosen;
}

// Derives the layout from the record, not from the combo boxes, so a slot has to store its new
// value before calling this.
void SchedulerWindow::updateWidgetsEnabledState()
{
    if (!checkRow(ORVIX_METHOD))
        return;
    const SettingsManager::SchedulerSettings &schedule = m_schedulerList.at(currentSchedulerRow);
    const int action = schedule.schedulerAction;
    const bool stations = stationsPartApplies(schedule);
    const bool startStop = isStartStopAction(action);

    m_ui->allStreamersRadioButton->setVisible(stations);
    m_ui->selectedStreamersRadioButton->setVisible(stations);
    m_ui->streamerListWidget->setVisible(stations);
    m_ui->selectAllStreamersButton->setVisible(stations);
    m_ui->deselectAllStreamersButton->setVisible(stations);

    m_ui->startStreamingCheckBox->setVisible(isShowAction(action));
    m_ui->stopStreamingCheckBox->setVisible(action == int(SchedulerAction::StartStopShow));
    // The shared check box changes its meaning with the action: for StopShow, ticking it takes the
    // stream down.
    if (action == int(SchedulerAction::StartShow) || action == int(SchedulerAction::StartStopShow))
        m_ui->startStreamingCheckBox->setText(tr("Start streaming"));
    else if (action == int(SchedulerAction::StopShow))
        m_ui->startStreamingCheckBox->setText(tr("Stop streaming"));

    m_ui->showSourceGroupBox->setVisible(playsShowFile(action));
    m_ui->streamControlGroupBox->setVisible(isShowAction(action) || stations);
    const bool specificFile
        = playsShowFile(action) && m_ui->useSpecificShowRadioButton->isChecked();
    m_ui->showFilePathLineEdit->setEnabled(specificFile);
    m_ui->browseShowFileButton->setEnabled(specificFile);

    m_ui->stopTimeLabel->setVisible(startStop);
    m_ui->stopTimeEdit->setVisible(startStop);
    m_ui->timeLabel->setText(startStop ? tr("Start time") : tr("Time"));

    // The day fields and the note follow the schedule also while it is
    // disabled, so that a greyed schedule shows its own fields rather than
    // those of the one shown before it.
    const int interval = schedule.schedulerInterval;
    // Daily needs the time alone, and the other three add one day field each: interval 2, Monthly,
    // shows the day of the month. An unknown value leaves the day fields as they are.
    if (interval >= int(SchedulerInterval::Daily) && interval <= int(SchedulerInterval::Once)) {
        m_ui->dayOfWeekComboBox->setVisible(interval == int(SchedulerInterval::Weekly));
        m_ui->dayOfMonthSpinBox->setVisible(interval == int(SchedulerInterval::Monthly));
        m_ui->dateEdit->setVisible(interval == int(SchedulerInterval::Once));
        m_ui->timeEdit->setVisible(true);
    }
    // isHidden tells whether a widget was hidden explicitly. isVisible would be false for each
    // field while the window itself is closed, and the labels would vanish when it is filled
    // beforehand.
    m_ui->timeLabel->setVisible(!m_ui->timeEdit->isHidden());
    m_ui->dateLabel->setVisible(!m_ui->dateEdit->isHidden());
    m_ui->dayOfWeekLabel->setVisible(!m_ui->dayOfWeekComboBox->isHidden());
    m_ui->dayOfMonthLabel->setVisible(!m_ui->dayOfMonthSpinBox->isHidden());

    m_ui->streamerListWidget->setEnabled(!schedule.allStreamers);
    // Narrows the visibility set further up: ticking or clearing the whole list makes sense only
    // when stations are picked by hand.
    m_ui->selectAllStreamersButton->setVisible(!schedule.allStreamers && stations);
    m_ui->deselectAllStreamersButton->setVisible(!schedule.allStreamers && stations);
    updateStopTimeInfoLabel();

    // An unchecked Enable group keeps every field inside it disabled; enabling
    // one here would undo that.
    if (!schedule.isEnabled)
        return;
    m_ui->stopTimeEdit->setEnabled(startStop);
}

void SchedulerWindow::updateStopTimeInfoLabel()
{
    if (!checkRow(ORVIX_METHOD))
        return;
    const SettingsManager::SchedulerSettings &schedule = m_schedulerList.at(currentSchedulerRow);
    // The note appears when the stop time does not lie after the start time: 22:00 to 01:00 shows
    // it, 08:00 to 10:00 does not.
    m_ui->stopTimeInfoLabel->setVisible(
        isStartStopAction(schedule.schedulerAction) && schedule.stopTime <= schedule.time);
}

// False holds the user on the shown schedule; true lets the caller go on, even after a warning. It
// checks the record, not the fields, and shows at most one message per call.
bool SchedulerWindow::validateSettings()
{
    // Nothing shown, nothing to hold back: an empty list can still get its
    // first schedule and be saved as it is.
    if (m_schedulerList.isEmpty())
        return true;
    if (!checkRow(ORVIX_METHOD))
        return false;
    const SettingsManager::SchedulerSettings &schedule = m_schedulerList.at(currentSchedulerRow);
    // The one refusal comes before the warnings, so that no warning lets it pass.
    if (isStartStopAction(schedule.schedulerAction) && schedule.stopTime == schedule.time) {
        QMessageBox::warning(this, tr("Warning"),
            tr("Start time and stop time cannot be the same for scheduler %1.").arg(schedule.name),
            QMessageBox::Ok);
        return false;
    }
    // Only a warning, so that a half-finished schedule can be left and saved.
    if (stationsPartApplies(schedule) && !schedule.allStreamers
        && schedule.streamerList.isEmpty()) {
        QMessageBox::warning(this, tr("Warning"),
            tr("No stations selected for scheduler %1. The scheduler will not be executed.")
                .arg(schedule.name),
            QMessageBox::Ok);
        return true;
    }
    if (playsShowFile(schedule.schedulerAction) && schedule.useSpecificShowFile) {
        if (schedule.showFilePath.isEmpty()) {
            QMessageBox::warning(this, tr("Warning"),
                tr("No show file selected for scheduler %1. The currently loaded show will be "
                   "played instead.")
                    .arg(schedule.name),
                QMessageBox::Ok);
            return true;
        }
        if (!QFileInfo::exists(schedule.showFilePath)) {
            QMessageBox::warning(this, tr("Warning"),
                tr("Show file for scheduler %1 does not exist:\n%2")
                    .arg(schedule.name, Util::toDisplayPath(schedule.showFilePath)),
                QMessageBox::Ok);
            return true;
        }
    }
    return true;
}

// ---- field slots: each edit goes into the shown record at once ----

void SchedulerWindow::on_schedulerGroupBox_clicked(bool checked)
{
    if (!checkRow(ORVIX_METHOD))
        return;
    m_schedulerList[currentSchedulerRow].isEnabled = checked;
    updateWidgetsEnabledState();
}

// The index is stored as the action value, so the entries of the combo box must stay in the order
// of SchedulerAction.
void SchedulerWindow::on_actionComboBox_currentIndexChanged(int index)
{
    if (!checkRow(ORVIX_METHOD))
        return;
    m_schedulerList[currentSchedulerRow].schedulerAction = index;
    updateWidgetsEnabledState();
}

// The entries must keep the order of SchedulerInterval, from Daily at 0 to Once at 3, since the
// index itself is stored.
void SchedulerWindow::on_intervalComboBox_currentIndexChanged(int index)
{
    if (!checkRow(ORVIX_METHOD))
        return;
    m_schedulerList[currentSchedulerRow].schedulerInterval = index;
    updateWidgetsEnabledState();
}

void SchedulerWindow::on_dayOfWeekComboBox_currentIndexChanged(int index)
{
    if (!checkRow(ORVIX_METHOD))
        return;
    m_schedulerList[currentSchedulerRow].dayOfWeek = index;
}

void SchedulerWindow::on_dayOfMonthSpinBox_valueChanged(int value)
{
    if (!checkRow(ORVIX_METHOD))
        return;
    m_schedulerList[currentSchedulerRow].dayOfMonth = value;
}

// The note about the stop time depends on both times, so either editor refreshes it.
void SchedulerWindow::on_timeEdit_timeChanged(const QTime &time)
{
    if (!checkRow(ORVIX_METHOD))
        return;
    m_schedulerList[currentSchedulerRow].time = time;
    updateStopTimeInfoLabel();
}

void SchedulerWindow::on_stopTimeEdit_timeChanged(const QTime &time)
{
    if (!checkRow(ORVIX_METHOD))
        return;
    m_schedulerList[currentSchedulerRow].stopTime = time;
    updateStopTimeInfoLabel();
}

void SchedulerWindow::on_dateEdit_dateChanged(const QDate &date)
{
    if (!checkRow(ORVIX_METHOD))
        return;
    m_schedulerList[currentSchedulerRow].date = date;
}

void SchedulerWindow::on_startStreamingCheckBox_checkStateChanged(Qt::CheckState state)
{
    if (!checkRow(ORVIX_METHOD))
        return;
    SettingsManager::SchedulerSettings &schedule = m_schedulerList[currentSchedulerRow];
    if (schedule.schedulerAction == int(SchedulerAction::StartStopShow))
        schedule.withStreamingStart = state == Qt::Checked;
    else
        schedule.withStreaming = state == Qt::Checked;
    // Needed because the station controls hang on this flag: ticking the box under StartShow makes
    // stationsPartApplies true and brings the station list into view.
    updateWidgetsEnabledState();
}

void SchedulerWindow::on_stopStreamingCheckBox_checkStateChanged(Qt::CheckState state)
{
    if (!checkRow(ORVIX_METHOD))
        return;
    // Stored without asking for the action, because the box is shown for StartStopShow alone.
    m_schedulerList[currentSchedulerRow].withStreamingStop = state == Qt::Checked;
    updateWidgetsEnabledState();
}

// Ignores its argument and sets fixed values, so it does no harm that a mouse click arrives twice,
// once as clicked and once through the toggled slot.
void SchedulerWindow::on_allStreamersRadioButton_clicked(bool)
{
    if (!checkRow(ORVIX_METHOD))
        return;
    m_schedulerList[currentSchedulerRow].allStreamers = true;
    m_ui->streamerListWidget->setEnabled(false);
    m_ui->selectAllStreamersButton->setEnabled(false);
    m_ui->deselectAllStreamersButton->setEnabled(false);
    m_ui->selectAllStreamersButton->hide();
    m_ui->deselectAllStreamersButton->hide();
}

// The counterpart of the slot above: it both enables and shows the two buttons, because that one
// disables and hides them.
void SchedulerWindow::on_selectedStreamersRadioButton_clicked(bool)
{
    if (!checkRow(ORVIX_METHOD))
        return;
    m_schedulerList[currentSchedulerRow].allStreamers = false;
    m_ui->streamerListWidget->setEnabled(true);
    m_ui->selectAllStreamersButton->setEnabled(true);
    m_ui->deselectAllStreamersButton->setEnabled(true);
    m_ui->selectAllStreamersButton->show();
    m_ui->deselectAllStreamersButton->show();
}

// The caller must have checked the row, as the record is indexed directly. The path is left alone,
// so going back to a specific file finds the earlier choice.
void SchedulerWindow::showFileSourceChosen(bool specific)
{
    m_schedulerList[currentSchedulerRow].useSpecificShowFile = specific;
    m_ui->showFilePathLineEdit->setEnabled(specific);
    m_ui->browseShowFileButton->setEnabled(specific);
}

void SchedulerWindow::on_useDefaultShowRadioButton_clicked(bool checked)
{
    if (!checkRow(ORVIX_METHOD))
        return;
    if (checked)
        showFileSourceChosen(false);
}

void SchedulerWindow::on_useSpecificShowRadioButton_clicked(bool checked)
{
    if (!checkRow(ORVIX_METHOD))
        return;
    if (checked)
        showFileSourceChosen(true);
}

// A radio button also changes by the keyboard (arrows within its group)
// without a click; the toggle carries that change into the record.
void SchedulerWindow::on_allStreamersRadioButton_toggled(bool checked)
{
    // The range is tested here rather than by checkRow, which would log an error; a toggle without
    // a valid row is simply passed over.
    if (checked && currentSchedulerRow >= 0 && currentSchedulerRow < m_schedulerList.size())
        on_allStreamersRadioButton_clicked(true);
}

void SchedulerWindow::on_selectedStreamersRadioButton_toggled(bool checked)
{
    if (checked && currentSchedulerRow >= 0 && currentSchedulerRow < m_schedulerList.size())
        on_selectedStreamersRadioButton_clicked(true);
}

void SchedulerWindow::on_useDefaultShowRadioButton_toggled(bool checked)
{
    if (checked && currentSchedulerRow >= 0 && currentSchedulerRow < m_schedulerList.size())
        on_useDefaultShowRadioButton_clicked(true);
}

void SchedulerWindow::on_useSpecificShowRadioButton_toggled(bool checked)
{
    if (checked && currentSchedulerRow >= 0 && currentSchedulerRow < m_schedulerList.size())
        on_useSpecificShowRadioButton_clicked(true);
}

void SchedulerWindow::on_browseShowFileButton_clicked()
{
    if (!checkRow(ORVIX_METHOD))
        return;
    const QString current = Util::fromDisplayPath(m_ui->showFilePathLineEdit->text());
    // Starts beside the file already chosen, or in the application's data folder when there is
    // none.
    const QString folder = current.isEmpty()
        ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
        : QFileInfo(current).absolutePath();
    const QString chosen = m_fileChooser(this, tr("Select Show File"), folder,
        tr("ORVIX Show Files (*.ovs *.orvixshow)"));
    // Cancelling keeps the earlier path.
    if (chosen.isEmpty())
        return;
    const QString path = Util::fromDisplayPath(chosen);
    // The field shows the display form of the path while the record keeps the form from
    // fromDisplayPath, the same split as in setSchedulerWidgets and readSchedulerWidgets.
    Util::setTextQuietly(m_ui->showFilePathLineEdit, Util::toDisplayPath(path));
    m_schedulerList[currentSchedulerRow].showFilePath = path;
}

// ---- the station check list ----

void SchedulerWindow::on_streamerListWidget_itemChanged(QListWidgetItem *item)
{
    // Takes over a tick set by the user. Ticks set by the code itself go through quiet setters and
    // do not arrive here.
    if (!item || !checkRow(ORVIX_METHOD))
        return;
    QStringList &chosen = m_schedulerList[currentSchedulerRow].streamerList;
    const QString name = item->text();
    if (item->checkState() != Qt::Checked) {
        chosen.removeAll(name);
        return;
    }
    const QList<SettingsManager::StationSettings> &stations = m_settings->stationSettingsList;
    const auto station = std::find_if(stations.cbegin(), stations.cend(),
        [&name](const SettingsManager::StationSettings &s) { return s.name == name; });
    // The station may have left the settings since the list was filled; the tick is then taken
    // back and the record stays unchanged.
    if (station == stations.cend()) {
        Util::setCheckStateQuietly(item, Qt::Unchecked);
        setLastError(ORVIX_METHOD + QStringLiteral("Streamer %1 does not exist").arg(name), 1,
            LOG_CRITICAL);
        return;
    }
    if (!station->isEnabled) {
        // Unticked before the message opens, so that the list already shows the true state behind
        // it; a loud change would enter this slot again.
        Util::setCheckStateQuietly(item, Qt::Unchecked);
        QMessageBox::warning(window(), tr("Info"),
            tr("Station %1 is disabled. Therefore it cannot be added to the scheduler.").arg(name),
            QMessageBox::Ok);
        return;
    }
    chosen.append(name);
}

void SchedulerWindow::on_selectAllStreamersButton_clicked()
{
    if (!checkRow(ORVIX_METHOD))
        return;
    QStringList &chosen = m_schedulerList[currentSchedulerRow].streamerList;
    // Emptied first and rebuilt in row order, so that stations already chosen do not appear twice.
    chosen.clear();
    const QList<SettingsManager::StationSettings> &stations = m_settings->stationSettingsList;
    QListWidget *list = m_ui->streamerListWidget;
    for (int row = 0; row < list->count(); ++row) {
        // Row i is taken as station i; the bounds test covers a station list that has become
        // shorter since the rows were filled. Disabled stations are passed over, just as a single
        // tick on them is refused.
        if (row >= stations.size() || !stations.at(row).isEnabled)
            continue;
        // Quiet, because the itemChanged slot would append the same name a second time.
        Util::setCheckStateQuietly(list->item(row), Qt::Checked);
        chosen.append(list->item(row)->text());
    }
}

void SchedulerWindow::on_deselectAllStreamersButton_clicked()
{
    if (!checkRow(ORVIX_METHOD))
        return;
    QListWidget *list = m_ui->streamerListWidget;
    for (int row = 0; row < list->count(); ++row)
        Util::setCheckStateQuietly(list->item(row), Qt::Unchecked);
    // One clear replaces a removal per row, which is why the rows above are unticked quietly.
    m_schedulerList[currentSchedulerRow].streamerList.clear();
}

void SchedulerWindow::updateStreamerListSlot()
{
    // While hidden the copy holds nothing unsaved; taking it afresh brings in
    // the station renames the station manager wrote into the stored schedules.
    if (!isVisible()) {
        reloadSchedulerSettings();
        return;
    }
    // With no schedule there are no marks to restore, so the enabled stations are ticked as in a
    // fresh editor.
    if (m_schedulerList.isEmpty()) {
        fillStreamerList(nullptr);
        return;
    }
    if (!checkRow(ORVIX_METHOD))
        return;
    // The marks come from the record, which ticking keeps up to date, so the user's choices
    // survive the rebuild while the window is open.
    const QStringList marked = m_schedulerList.at(currentSchedulerRow).streamerList;
    fillStreamerList(&marked);
}
