/*
 * Edits a copy of the station list and writes it to the settings store and file on Save.
 * m_stationList, m_storedNames and the rows of the list widget run in parallel, so adding,
 * deleting, sorting and moving must change them alike. currentStreamerRow names the record the two
 * combo boxes show: readStreamerWidgets stores the boxes into it, and showRow switches to another
 * record, so a read belongs before a switch. m_takenList stays as it was taken from the store and
 * tells showEvent whether the user has edited the copy. Save finds the stored records by their old
 * names and carries renames into the schedules.
 */
#include "StreamerWindow.h"

#include "foundation/Util.h"
#include "streaming/ServerType.h"
#include "ui_StreamerWindow.h"
#include "widgets/AccessibleFactory.h"
#include "widgets/Announcer.h"

#include <QCloseEvent>
#include <QDebug>
#include <QHash>
#include <QKeySequence>
#include <QListWidgetItem>
#include <QMessageBox>
#include <QRegularExpression>
#include <QShortcut>
#include <QShowEvent>

#include <algorithm>
#include <limits>
#include <numeric>

StreamerWindow::StreamerWindow(QWidget *parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::StreamerWindow>())
    , m_settings(SettingsManager::instance())
{
    m_ui->setupUi(this);
    m_ui->rtmpCodecWarningLabel->hide();
    prepareAccessibleItemView(m_ui->streamerListWidget);
    // The shortcut leads to QWidget::close and so through closeEvent, which puts the question
    // about unsaved changes.
    auto *close = new QShortcut(QKeySequence::Close, this);
    close->setContext(Qt::WindowShortcut);
    connect(close, &QShortcut::activated, this, &QWidget::close);
    refreshFromStore(0);
    // The list widget has no signal of its own for a dragged row, so the move is taken from its
    // model.
    connect(m_ui->streamerListWidget->model(), &QAbstractItemModel::rowsMoved, this,
        &StreamerWindow::streamerListWidgetRowsMoved);
}

StreamerWindow::~StreamerWindow() = default;

bool StreamerWindow::rowValid() const
{
    // An empty list makes row 0 invalid too, which is how the dialog stands when no station
    // exists.
    return currentStreamerRow >= 0 && currentStreamerRow < m_stationList.size();
}

void StreamerWindow::takeList(const QList<SettingsManager::StationSettings> &stations)
{
    // m_storedNames holds the name under which the store knows each row. It stays put when the
    // user renames a station, and an empty entry marks a station that was never saved.
    m_stationList = stations;
    m_takenList = stations;
    m_storedNames.clear();
    for (const SettingsManager::StationSettings &station : stations)
        m_storedNames.append(station.name);
}

// Throws away the edits in the copy. keepRow may lie outside the new list: row 5 of three stations
// becomes row 2.
void StreamerWindow::refreshFromStore(int keepRow)
{
    takeList(m_settings->stationSettingsList);
    fillStreamerList();
    setPopulated(!m_stationList.isEmpty());
    // Returning here also keeps std::clamp from an upper bound of -1, below its lower bound of 0,
    // which would be undefined.
    if (m_stationList.isEmpty()) {
        currentStreamerRow = 0;
        fillServerAndEncoderComboBoxes();
        return;
    }
    showRow(std::clamp(keepRow, 0, int(m_stationList.size()) - 1));
}

void StreamerWindow::setPopulated(bool populated)
{
    // Nothing to edit until a station exists; Add stays available.
    m_ui->streamerSettingsGroupBox->setEnabled(populated);
    m_ui->duplicateStreamerButton->setEnabled(populated);
    if (!populated) {
        m_ui->streamerSettingsGroupBox->setTitle(tr("Station Name"));
        m_ui->rtmpCodecWarningLabel->hide();
    }
}

void StreamerWindow::appendRow(const QString &name)
{
    // Adds the visible row alone; the caller appends the record and the stored name. The editable
    // flag lets the user rename the station in place, which arrives in
    // on_streamerListWidget_itemChanged.
    auto *item = new QListWidgetItem(name);
    Util::setFlagsQuietly(item, item->flags() | Qt::ItemIsEditable);
    Util::addItemQuietly(m_ui->streamerListWidget, item);
}

void StreamerWindow::fillStreamerList()
{
    // A currentRowChanged during the refill would make its handler store the combo boxes into a
    // record, hence the quiet helpers.
    Util::clearQuietly(m_ui->streamerListWidget);
    for (const SettingsManager::StationSettings &station : std::as_const(m_stationList))
        appendRow(station.name);
}

void StreamerWindow::showRow(int row)
{
    // Does not store the boxes of the row being left; callers that want those choices call
    // readStreamerWidgets first. The row is set before the boxes are refilled, and the boxes must
    // change without signals, or their handlers would write the first entry into the new record.
    Util::setCurrentRowQuietly(m_ui->streamerListWidget, row);
    currentStreamerRow = row;
    fillServerAndEncoderComboBoxes();
    setStreamerWidgets();
}

void StreamerWindow::fillServerComboBox()
{
    Util::clearQuietly(m_ui->serverComboBox);
    for (const SettingsManager::ServerSettings &server :
        std::as_const(m_settings->serverSettingsList))
        Util::addItemQuietly(m_ui->serverComboBox, server.name);
}

void StreamerWindow::fillEncoderComboBox()
{
    Util::clearQuietly(m_ui->encoderComboBox);
    // A station streams an encoded format; WAV is for recordings only.
    for (const EncoderSettings &preset : std::as_const(m_settings->encoderSettingsList)) {
        if (preset.codec != Encoder::WAV)
            Util::addItemQuietly(m_ui->encoderComboBox, preset.name);
    }
}

void StreamerWindow::fillServerAndEncoderComboBoxes()
{
    fillServerComboBox();
    fillEncoderComboBox();
    Util::setCurrentIndexQuietly(m_ui->serverComboBox, 0);
    Util::setCurrentIndexQuietly(m_ui->encoderComboBox, 0);
}

void StreamerWindow::setStreamerWidgets()
{
    if (!rowValid()) {
        setLastError(
            ORVIX_METHOD + QStringLiteral("Station row %1 does not exist").arg(currentStreamerRow),
            1, LOG_CRITICAL);
        return;
    }
    const SettingsManager::StationSettings &station = m_stationList.at(currentStreamerRow);
    m_ui->streamerSettingsGroupBox->setTitle(station.name);
    const Qt::MatchFlags exact = Qt::MatchExactly | Qt::MatchCaseSensitive;
    // findText gives -1 for a name that is not in the box, and the first entry is shown instead.
    // The record is not changed here, but the next readStreamerWidgets stores what is shown; a new
    // station gets its first server and encoder in this way.
    Util::setCurrentIndexQuietly(m_ui->serverComboBox,
        std::max(0, m_ui->serverComboBox->findText(station.serverName, exact)));
    Util::setCurrentIndexQuietly(m_ui->encoderComboBox,
        std::max(0, m_ui->encoderComboBox->findText(station.encoderName, exact)));
    updateRtmpCodecWarning();
}

// Valid just while the boxes show the record of currentStreamerRow; called after that index has
// changed, it would write one station's choice into another.
void StreamerWindow::readStreamerWidgets()
{
    if (!rowValid()) {
        setLastError(
            ORVIX_METHOD + QStringLiteral("Station row %1 does not exist").arg(currentStreamerRow),
            1, LOG_CRITICAL);
        return;
    }
    m_stationList[currentStreamerRow].serverName = m_ui->serverComboBox->currentText();
    m_stationList[currentStreamerRow].encoderName = m_ui->encoderComboBox->currentText();
}

// Works from the texts in the boxes, not from the record. The warning needs an RTMP server
// together with a preset whose codec is not AAC.
void StreamerWindow::updateRtmpCodecWarning()
{
    const QString serverName = m_ui->serverComboBox->currentText();
    const bool rtmp = std::any_of(m_settings->serverSettingsList.cbegin(),
        m_settings->serverSettingsList.cend(), [&](const SettingsManager::ServerSettings &server) {
            return server.name == serverName && server.serverType == int(ServerType::Rtmp);
        });
    bool notAac = false;
    const QString encoderName = m_ui->encoderComboBox->currentText();
    // The first preset of that name decides. Without a match notAac stays false and there is no
    // warning.
    for (const EncoderSettings &preset : std::as_const(m_settings->encoderSettingsList)) {
        if (preset.name == encoderName) {
            notAac = preset.codec != Encoder::AAC;
            break;
        }
    }
    m_ui->rtmpCodecWarningLabel->setVisible(rtmp && notAac);
}

void StreamerWindow::setSaveButtonEnabled(bool enabled)
{
    m_ui->saveButton->setEnabled(enabled);
}

// Returns the name itself if it is free, otherwise its base with the lowest free number from 2 up.
// The comparison is exact, so "studio" and "Studio" count as two names.
QString StreamerWindow::validateStreamerName(const QString &name)
{
    const auto taken = [this](const QString &candidate) {
        return std::any_of(m_stationList.cbegin(), m_stationList.cend(),
            [&](const SettingsManager::StationSettings &s) { return s.name == candidate; });
    };
    if (!taken(name))
        return name;
    // A number after a space is dropped before counting: a taken "Studio 2" is tried as "Studio
    // 2", then "Studio 3". "Studio2" has no space, so it becomes "Studio2 2".
    static const QRegularExpression numbered(QStringLiteral("\\s+(\\d+)$"));
    const QRegularExpressionMatch match = numbered.match(name);
    const QString base = match.hasMatch() ? name.left(match.capturedStart()) : name;
    for (int n = 2; n < std::numeric_limits<int>::max(); ++n) {
        const QString candidate = base + QLatin1Char(' ') + QString::number(n);
        if (!taken(candidate))
            return candidate;
    }
    setLastError(
        ORVIX_METHOD + QStringLiteral("Could not find a valid Station name"), 0, LOG_CRITICAL);
    return QStringLiteral("Error");
}

// Refills only the combo box concerned; the station shown takes the new
// text at once, the others when they are next shown.
void StreamerWindow::serversRenamedSlot(const QHash<QString, QString> &renames)
{
    // Each station is looked up once, so a swap of two server names comes out right, and a name
    // outside the map stays. This has to run before updateServerListSlot: with the new names in
    // the box and the old ones in the records, reportVanished would take a renamed server for a
    // deleted one and move its stations to the first entry.
    for (SettingsManager::StationSettings &station : m_stationList)
        station.serverName = renames.value(station.serverName, station.serverName);
}

void StreamerWindow::encodersRenamedSlot(const QHash<QString, QString> &renames)
{
    // The same order holds for the presets: first this, then updateEncoderListSlot.
    for (SettingsManager::StationSettings &station : m_stationList)
        station.encoderName = renames.value(station.encoderName, station.encoderName);
}

// Expects the box to be refilled already, as it searches the box for each station's name. Stations
// whose server or preset is missing move to the first entry, in the copy alone, and one message
// names them together.
void StreamerWindow::reportVanished(bool servers)
{
    QComboBox *box = servers ? m_ui->serverComboBox : m_ui->encoderComboBox;
    // With an empty box there is nothing to move to, so the stations keep their names.
    if (box->count() == 0)
        return;
    const Qt::MatchFlags exact = Qt::MatchExactly | Qt::MatchCaseSensitive;
    QStringList lines;
    for (SettingsManager::StationSettings &station : m_stationList) {
        // A reference into the record: the assignment at the end of the loop changes the station
        // itself. The message is built before that, while the old name is still there.
        QString &name = servers ? station.serverName : station.encoderName;
        // An empty name means nothing was chosen yet, so nothing has vanished. A preset switched
        // to WAV does count as gone, since the encoder box leaves it out.
        if (name.isEmpty() || box->findText(name, exact) >= 0)
            continue;
        lines << (servers ? tr("Station %1: the server \"%2\" no longer exists; it now uses \"%3\".")
                          : tr("Station %1: the encoder preset \"%2\" no longer exists; it now uses \"%3\"."))
                     .arg(station.name, name, box->itemText(0));
        name = box->itemText(0);
    }
    if (lines.isEmpty())
        return;
    QMessageBox::warning(this, tr("Warning"),
        lines.join(QLatin1Char('\n')) + QLatin1String("\n\n")
            + tr("Check the station before you save."));
}

void StreamerWindow::updateServerListSlot()
{
    // The name is saved before the refill empties the box, and from the record where there is one.
    const QString kept = rowValid() ? m_stationList.at(currentStreamerRow).serverName
                                    : m_ui->serverComboBox->currentText();
    fillServerComboBox();
    reportVanished(true);
    Util::setCurrentIndexQuietly(m_ui->serverComboBox,
        std::max(0, m_ui->serverComboBox->findText(kept, Qt::MatchExactly | Qt::MatchCaseSensitive)));
    if (rowValid()) {
        // Stores what the box now shows, so that a station with no server name, which
        // reportVanished skips, also agrees with the box.
        m_stationList[currentStreamerRow].serverName = m_ui->serverComboBox->currentText();
        updateRtmpCodecWarning();
    }
}

void StreamerWindow::updateEncoderListSlot()
{
    // Runs as updateServerListSlot does, on the encoder box and the preset name.
    const QString kept = rowValid() ? m_stationList.at(currentStreamerRow).encoderName
                                    : m_ui->encoderComboBox->currentText();
    fillEncoderComboBox();
    reportVanished(false);
    Util::setCurrentIndexQuietly(m_ui->encoderComboBox,
        std::max(0, m_ui->encoderComboBox->findText(kept, Qt::MatchExactly | Qt::MatchCaseSensitive)));
    if (rowValid()) {
        m_stationList[currentStreamerRow].encoderName = m_ui->encoderComboBox->currentText();
        updateRtmpCodecWarning();
    }
}

void StreamerWindow::on_streamerListWidget_currentRowChanged(int newStreamerRow)
{
    qDebug() << "on_streamerListWidget_currentRowChanged";
    // The row is -1 when the list has no current item; the station shown then stays.
    if (newStreamerRow < 0 || newStreamerRow >= m_stationList.size())
        return;
    // currentStreamerRow still names the row being left, so its box choices are stored before
    // showRow moves on.
    readStreamerWidgets();
    showRow(newStreamerRow);
}

void StreamerWindow::on_serverComboBox_currentIndexChanged(int)
{
    if (!rowValid()) {
        setLastError(
            ORVIX_METHOD + QStringLiteral("Station index %1 out of range").arg(currentStreamerRow),
            -1, LOG_CRITICAL);
        return;
    }
    m_stationList[currentStreamerRow].serverName = m_ui->serverComboBox->currentText();
    updateRtmpCodecWarning();
}

void StreamerWindow::on_encoderComboBox_currentIndexChanged(int)
{
    if (!rowValid()) {
        setLastError(
            ORVIX_METHOD + QStringLiteral("Station index %1 out of range").arg(currentStreamerRow),
            -1, LOG_CRITICAL);
        return;
    }
    m_stationList[currentStreamerRow].encoderName = m_ui->encoderComboBox->currentText();
    updateRtmpCodecWarning();
}

void StreamerWindow::on_openServerManagerButton_clicked()
{
    // The combo box lists every server in the store's order.
    emit openServerManagerButtonClicked(m_ui->serverComboBox->currentIndex());
}

void StreamerWindow::on_openEncoderManagerButton_clicked()
{
    // The combo box leaves WAV presets out: the index is in the full list.
    const int shown = m_ui->encoderComboBox->currentIndex();
    int index = -1;
    // listed counts the presets that the box shows. With presets A, B and C, where B is WAV, box
    // index 1 skips B and emits 2. With nothing selected, -1 is emitted.
    int listed = -1;
    for (int i = 0; shown >= 0 && i < m_settings->encoderSettingsList.size(); ++i) {
        if (m_settings->encoderSettingsList.at(i).codec == Encoder::WAV)
            continue;
        if (++listed == shown) {
            index = i;
            break;
        }
    }
    emit openEncoderManagerButtonClicked(index);
}

// ---- list editing -----------------------------------------------------------------

void StreamerWindow::on_addStreamerButton_clicked()
{
    // Taken before the append: afterwards row 0 of a formerly empty list would be the new record
    // itself, and the read below would write into it.
    const bool hadStations = !m_stationList.isEmpty();
    const QString name = validateStreamerName(tr("New Station"));
    appendRow(name);
    SettingsManager::StationSettings station;
    station.name = name;
    station.isEnabled = true;
    station.infoLabelType = 0;
    m_stationList.append(station);
    // The empty stored name makes Save pass this station by when it looks for stored values and
    // renames.
    m_storedNames.append(QString());
    if (hadStations)
        readStreamerWidgets();
    setPopulated(true);
    const int last = int(m_stationList.size()) - 1;
    showRow(last);
    // Opens the name for typing at once; the result is checked in
    // on_streamerListWidget_itemChanged.
    m_ui->streamerListWidget->editItem(m_ui->streamerListWidget->item(last));
}

void StreamerWindow::on_duplicateStreamerButton_clicked()
{
    if (m_ui->streamerListWidget->count() == 0 || !rowValid()) {
        setLastError(ORVIX_METHOD + QStringLiteral("No Station to duplicate"), 1, LOG_CRITICAL);
        return;
    }
    const QListWidgetItem *current = m_ui->streamerListWidget->currentItem();
    const QString name
        = validateStreamerName(current ? current->text() : m_stationList.at(currentStreamerRow).name);
    appendRow(name);
    // The read comes before the copy, so that the choices now in the boxes go into the duplicate.
    // Its enabled flag and info view come from the copied record, as Save finds no stored name for
    // it.
    readStreamerWidgets();
    SettingsManager::StationSettings copy = m_stationList.at(currentStreamerRow);
    copy.name = name;
    m_stationList.append(copy);
    m_storedNames.append(QString());
    const int last = int(m_stationList.size()) - 1;
    showRow(last);
    m_ui->streamerListWidget->editItem(m_ui->streamerListWidget->item(last));
}

void StreamerWindow::on_deleteStreamerButton_clicked()
{
    if (m_ui->streamerListWidget->count() <= 1 || m_stationList.size() <= 1) {
        qInfo() << "User tried to delete last item.";
        QMessageBox::information(this, tr("Error"), tr("At least one Station is required."));
        return;
    }
    if (!rowValid())
        return;
    const int row = currentStreamerRow;
    // The name is copied out first, as the announcement needs it after the record is gone.
    const QString name = m_stationList.at(row).name;
    m_stationList.removeAt(row);
    m_storedNames.removeAt(row);
    Util::deleteItemQuietly(m_ui->streamerListWidget->item(row));
    // No read comes before this switch: the boxes still show the deleted station, and storing them
    // would overwrite the one that took its row. Deleting row 3 selects row 2; deleting row 0
    // selects the station that moved up to 0.
    showRow(row > 0 ? row - 1 : 0);
    const QListWidgetItem *current = m_ui->streamerListWidget->currentItem();
    announceForAccessibility(this,
        tr("%1 deleted. Selected: %2").arg(name, current ? current->text() : QString()), 0);
}

void StreamerWindow::on_streamerListWidget_itemChanged(QListWidgetItem *item)
{
    qDebug() << "on_streamerListWidget_itemChanged";
    // The edited item's own row: an edit committed by clicking another row
    // arrives after the current row has moved on.
    const int row = item ? m_ui->streamerListWidget->row(item) : -1;
    if (row < 0 || row >= m_stationList.size()) {
        setLastError(ORVIX_METHOD + QStringLiteral("Station row %1 does not exist").arg(row), 1,
            LOG_CRITICAL);
        return;
    }
    const QString oldName = m_stationList.at(row).name;
    const QString newName = item->text();
    // itemChanged is also sent for changes other than the text, and those end here.
    if (newName == oldName)
        return;
    if (newName.isEmpty()) {
        QMessageBox::critical(this, tr("Error"), tr("Station name cannot be empty."));
        Util::setTextQuietly(item, oldName);
        return;
    }
    // The edited row can't match itself, because its record still holds the old name, which
    // differs from the new one.
    const bool exists = std::any_of(m_stationList.cbegin(), m_stationList.cend(),
        [&](const SettingsManager::StationSettings &s) { return s.name == newName; });
    if (exists) {
        QMessageBox::critical(this, tr("Error"), tr("Station name %1 already exists.").arg(newName));
        Util::setTextQuietly(item, oldName);
        return;
    }
    // m_storedNames keeps the old name on purpose of the save: the difference between the two is
    // what Save treats as a rename.
    m_stationList[row].name = newName;
    if (row == currentStreamerRow)
        m_ui->streamerSettingsGroupBox->setTitle(newName);
}

void StreamerWindow::sortStations(bool ascending)
{
    if (m_stationList.isEmpty())
        return;
    readStreamerWidgets();
    // The selection is found again by name after sorting, as its index no longer fits.
    const QString keptName = m_stationList.value(currentStreamerRow).name;
    // Indices are sorted instead of records, so that one order serves both lists: C, A, B gives 1,
    // 2, 0, and the stored names follow their stations.
    QList<int> order(m_stationList.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](int a, int b) {
        const int c = QString::compare(
            m_stationList.at(a).name, m_stationList.at(b).name, Qt::CaseInsensitive);
        // Equal names must compare false in both directions, as std::sort needs a strict order.
        // Names that differ just in case count as equal here and may end up in either order.
        return ascending ? c < 0 : c > 0;
    });
    QList<SettingsManager::StationSettings> stations;
    QStringList storedNames;
    for (int i : std::as_const(order)) {
        stations.append(m_stationList.at(i));
        storedNames.append(m_storedNames.at(i));
    }
    m_stationList = stations;
    m_storedNames = storedNames;
    fillStreamerList();
    int row = 0;
    for (int i = 0; i < m_stationList.size(); ++i) {
        if (m_stationList.at(i).name == keptName) {
            row = i;
            break;
        }
    }
    showRow(row);
}

void StreamerWindow::on_sortAZButton_clicked()
{
    sortStations(true);
}

void StreamerWindow::on_sortZAButton_clicked()
{
    sortStations(false);
}

void StreamerWindow::streamerListWidgetRowsMoved(
    const QModelIndex &, int start, int, const QModelIndex &, int row)
{
    if (row == start)
        return;
    const int size = int(m_stationList.size());
    if (start < 0 || start >= size) {
        setLastError(ORVIX_METHOD + QStringLiteral("oldIndex is larger than the Station list"), 1,
            LOG_CRITICAL);
        // The widget has already moved its row, so it is filled again from the records to bring
        // both back in step.
        fillStreamerList();
        Util::setCurrentRowQuietly(m_ui->streamerListWidget, currentStreamerRow);
        return;
    }
    // The model gives the target as a position before the row is taken out. Dragging row 0 to the
    // end of three rows reports 3 and means index 2; dragging row 2 to the top reports 0 and stays
    // 0.
    const int to = row > start ? row - 1 : row;
    if (to < 0 || to >= size) {
        setLastError(ORVIX_METHOD + QStringLiteral("newIndex is larger than the Station list"), 1,
            LOG_CRITICAL);
        fillStreamerList();
        Util::setCurrentRowQuietly(m_ui->streamerListWidget, currentStreamerRow);
        return;
    }
    // The editor still shows the station at its old place: store it before
    // the records move, so its choice goes along.
    if (rowValid())
        readStreamerWidgets();
    m_stationList.move(start, to);
    m_storedNames.move(start, to);
    // currentStreamerRow still holds the index from before the move, so the widget is asked
    // instead; without a current row the dropped station is shown.
    const int current = m_ui->streamerListWidget->currentRow();
    showRow(current >= 0 && current < size ? current : to);
}

// ---- save, cancel, close ----------------------------------------------------------

bool StreamerWindow::differsInEditedFields(const QList<SettingsManager::StationSettings> &a,
    const QList<SettingsManager::StationSettings> &b)
{
    // Rows are compared in order, so sorting or dragging counts as a change. The enabled flag and
    // info view are left out: the panels write them to the store, and they would look like edits
    // made here.
    if (a.size() != b.size())
        return true;
    for (int i = 0; i < a.size(); ++i) {
        const SettingsManager::StationSettings &x = a.at(i);
        const SettingsManager::StationSettings &y = b.at(i);
        if (x.name != y.name || x.serverName != y.serverName || x.encoderName != y.encoderName)
            return true;
    }
    return false;
}

void StreamerWindow::on_saveButton_clicked()
{
    qDebug() << "Save pressed";
    // The close question offers Save as well; a locked Save stays locked there.
    if (!m_ui->saveButton->isEnabled()) {
        QMessageBox::warning(this, tr("Warning"),
            tr("Making changes to Station settings is not allowed while streaming."));
        return;
    }
    if (rowValid())
        readStreamerWidgets();

    // The panels and remote commands write the enabled flag and the info
    // view into the store while this dialog holds its copy: those two are
    // taken from the store as it is now.
    QList<SettingsManager::StationSettings> stations = m_stationList;
    QHash<QString, QString> renames;
    for (int i = 0; i < stations.size(); ++i) {
        const QString &storedName = m_storedNames.at(i);
        if (storedName.isEmpty())
            continue;
        for (const SettingsManager::StationSettings &stored :
            std::as_const(m_settings->stationSettingsList)) {
            // The search uses the stored name: a station saved as A and renamed to B in this
            // dialog is still A in the store.
            if (stored.name == storedName) {
                stations[i].isEnabled = stored.isEnabled;
                stations[i].infoLabelType = stored.infoLabelType;
                break;
            }
        }
        if (storedName != stations.at(i).name)
            renames.insert(storedName, stations.at(i).name);
    }
    // All renames at once, so a swap through a third name keeps every
    // schedule on its stations.
    QList<SettingsManager::SchedulerSettings> schedules = m_settings->schedulerSettingsList;
    for (SettingsManager::SchedulerSettings &schedule : schedules) {
        bool renamed = false;
        for (QString &name : schedule.streamerList) {
            // Each name is looked up once in the full map. With A to B and B to A, a schedule of
            // A, B becomes B, A; one replacement after the other would merge them.
            const auto it = renames.constFind(name);
            if (it != renames.cend()) {
                name = it.value();
                renamed = true;
            }
        }
        // A rename can meet a name already listed: with B deleted and A renamed to B, a schedule
        // of A, B becomes B, B and then just B.
        if (renamed)
            schedule.streamerList.removeDuplicates();
    }

    const QList<SettingsManager::StationSettings> previousStations
        = m_settings->stationSettingsList;
    const QList<SettingsManager::SchedulerSettings> previousSchedules
        = m_settings->schedulerSettingsList;
    // saveToFile takes no list, so the new ones go into the store first. If the write fails, both
    // old lists are put back, and the dialog stays open with its edits and stored names, ready for
    // another Save.
    m_settings->stationSettingsList = stations;
    m_settings->schedulerSettingsList = schedules;
    if (m_settings->saveToFile() != SettingsManager::SettingsOk) {
        // The panels must not be built from a list the file does not hold.
        m_settings->stationSettingsList = previousStations;
        m_settings->schedulerSettingsList = previousSchedules;
        QMessageBox::critical(this, tr("Error"),
            tr("The station settings could not be written to the settings file:\n\n%1")
                .arg(m_settings->getLastErrorMessage()));
        return;
    }
    // From here on the new names are the stored ones; without this a later Save would search for
    // names the store no longer has. It also makes the copy equal to the store before closeEvent
    // compares them.
    takeList(stations);
    m_askOnClose = false;
    close();
    // Sent last, when the store, the file and this dialog hold the same list.
    emit streamerSettingsChangedSignal();
}

void StreamerWindow::on_cancelButton_clicked()
{
    qDebug() << "Cancel pressed";
    // Reloading comes before the close, so that closeEvent finds no difference to ask about.
    refreshFromStore(0);
    m_askOnClose = false;
    close();
}

// The copy is compared with m_takenList and not with the store: a difference there can come only
// from this dialog, while the store may have been changed elsewhere.
void StreamerWindow::showEvent(QShowEvent *event)
{
    // A copy without edits of its own takes what the panels, the remote
    // commands or the main window's default station wrote meanwhile.
    if (!event->spontaneous() && !differsInEditedFields(m_stationList, m_takenList))
        refreshFromStore(currentStreamerRow);
    QDialog::showEvent(event);
}

void StreamerWindow::closeEvent(QCloseEvent *event)
{
    // The flag is up just during the helper's call and tells discardChanges whether a close is
    // already under way.
    m_inCloseEvent = true;
    Util::confirmUnsavedChangesOnClose(
        this, event, m_askOnClose,
        [this] {
            // The boxes are stored first so that the comparison sees them. It is made against the
            // store, as that is what Save would change.
            if (rowValid())
                readStreamerWidgets();
            return differsInEditedFields(m_stationList, m_settings->stationSettingsList);
        },
        [this] { on_saveButton_clicked(); }, [this] { discardChanges(); });
    m_inCloseEvent = false;
}

void StreamerWindow::discardChanges()
{
    // The copy must match the store before close() is called below, or the comparison in
    // closeEvent would find the discarded edits again.
    refreshFromStore(0);
    // Without changes the close goes on by itself; after the question it
    // has to be made again.
    if (!m_inCloseEvent && isVisible()) {
        m_askOnClose = false;
        close();
    }
}
