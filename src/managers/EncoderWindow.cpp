/*
 * Edits the list of encoder presets in a working copy and hands it to the settings store on Save.
 * The list widget and m_encoderSettingsList run in parallel, row for index, and
 * m_currentEncoderIndex names the preset the panel belongs to. Before another preset is shown, the
 * handlers usually check the panel with validateCodecWidgets, store it with readCodecWidgets and
 * then call showRow, which resets and refills the widgets. Save writes the copy to the store and
 * the file, then announces renames and changes; Cancel reloads the copy from the store. The
 * validate button sets up a real encoder from the panel and reports where its rates differ from
 * the chosen ones.
 */
#include "EncoderWindow.h"
#include "RenameMap.h"

#include "encoders/FLACEncoder.h"
#include "foundation/Util.h"
#include "foundation/WindowFit.h"
#include "settings/SettingsManager.h"
#include "ui_EncoderWindow.h"
#include "widgets/Announcer.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QDebug>
#include <QKeySequence>
#include <QListWidgetItem>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QShortcut>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace {

// Button ids follow the buttons on screen, which put Opus before Vorbis.
constexpr Encoder::Codec kCodecOfButton[] = { Encoder::MP3, Encoder::AAC, Encoder::OPUS,
    Encoder::VORBIS, Encoder::FLAC, Encoder::WAV };

// The reverse of kCodecOfButton: Encoder::OPUS gives 2 and Encoder::VORBIS gives 3. A codec value
// outside the table, for instance from a damaged settings file, gives -1, which setCodecWidgets
// refuses.
int buttonOfCodec(int codec)
{
    for (int id = 0; id < 6; ++id) {
        if (kCodecOfButton[id] == codec)
            return id;
    }
    return -1;
}

// In button order like kCodecOfButton, so the index is a button id and not an Encoder::Codec
// value. Both tables have to change together.
const char *const kCodecNames[] = { "MP3", "AAC", "Opus", "Vorbis", "FLAC", "WAV" };

// "128 kbps" and "32 kbps (default)" read as 128 and 32.
bool leadingNumber(const QString &text, int &value)
{
    // Takes the part before the first space. Text that does not start with a whole number returns
    // false and leaves value as it was, which readRate relies on to keep the stored rate.
    bool ok = false;
    const int number = text.section(QLatin1Char(' '), 0, 0).toInt(&ok, 10);
    if (ok)
        value = number;
    return ok;
}

// A combo without a selection, or with an item that is no number, keeps the
// stored rate: an absent codec library must not turn a preset's rates into 0.
void readRate(const QComboBox *combo, int &field)
{
    if (combo->currentIndex() >= 0)
        leadingNumber(combo->currentText(), field);
}

// The same for a plain index: -1 never reaches a preset.
void readIndex(const QComboBox *combo, int &field)
{
    if (combo->currentIndex() >= 0)
        field = combo->currentIndex();
}

// A stored index the combo does not have shows the field's default.
void setIndexOrDefault(QComboBox *combo, int index, int defaultIndex)
{
    Util::setCurrentIndexQuietly(combo, index >= 0 && index < combo->count() ? index : defaultIndex);
}

// The item texts are also the search keys of selectRate and selectRateOrText, so filling and
// looking up have to use the same format. When selected is not among the rates, indexOf gives -1
// and the combo stays without a selection, which readRate takes as "keep the stored value".
void fillRates(QComboBox *combo, const QList<int> &rates, const QString &format, int selected)
{
    Util::clearQuietly(combo);
    for (int rate : rates)
        Util::addItemQuietly(combo, format.arg(rate));
    Util::setCurrentIndexQuietly(combo, int(rates.indexOf(selected)));
}

// Looks the value up by its full text: 128 with the kbps format searches for "128 kbps". If it is
// missing, fallbackIndex is used as a position in the combo, not as a rate. A combo too short for
// that position, such as an empty one, ends up with no selection.
void selectRate(QComboBox *combo, int value, const QString &format, int fallbackIndex)
{
    const int found = combo->findText(format.arg(value), Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (found >= 0) {
        Util::setCurrentIndexQuietly(combo, found);
        return;
    }
    Util::setCurrentIndexQuietly(combo, fallbackIndex < combo->count() ? fallbackIndex : -1);
}

// Like selectRate, but the fallback is an item text and so does not depend on the order or length
// of the list. If neither text is there, found is -1 and nothing is selected.
void selectRateOrText(QComboBox *combo, int value, const QString &format, const QString &fallback)
{
    int found = combo->findText(format.arg(value), Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (found < 0)
        found = combo->findText(fallback, Qt::MatchExactly | Qt::MatchCaseSensitive);
    Util::setCurrentIndexQuietly(combo, found);
}

// A filter value as typed, read with a decimal point whatever the locale.
bool filterValue(const QLineEdit *edit, double &value)
{
    bool ok = false;
    const double number = edit->text().toDouble(&ok);
    if (!ok || !std::isfinite(number))
        return false;
    value = number;
    return true;
}

// The number has to come first and be followed by a space, because leadingNumber reads the rate
// back from the finished item text.
const QString kKbps = QStringLiteral("%1 kbps");
const QString kHz = QStringLiteral("%1 Hz");

} // namespace

// The order counts here: the button ids must be set before showRow picks a codec button, and the
// working copy must be loaded before the list is filled from it. With an empty store no row is
// shown and the panel stays as the form built it.
EncoderWindow::EncoderWindow(QWidget *parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::EncoderWindow>())
    , m_settings(SettingsManager::instance())
{
    m_ui->setupUi(this);
    resize(800, 700);
    // Goes through QWidget::close, so the platform's close key ends up in closeEvent and gets the
    // same question about unsaved changes as the window's close button.
    auto *close = new QShortcut(QKeySequence::Close, this);
    close->setContext(Qt::WindowShortcut);
    connect(close, &QShortcut::activated, this, &QWidget::close);

    // The ids must match the positions in kCodecOfButton and the page numbers of the stacked
    // widget, since the same id is used for both. Without setId the group would hand out negative
    // ids of its own.
    QAbstractButton *const buttons[] = { m_ui->mp3RadioButton, m_ui->aacRadioButton,
        m_ui->opusRadioButton, m_ui->vorbisRadioButton, m_ui->flacRadioButton,
        m_ui->wavRadioButton };
    for (int id = 0; id < 6; ++id)
        m_ui->codecRadioButtonGroup->setId(buttons[id], id);

    // stateChanged delivers an int while the handlers take Qt::CheckState, so the lambda below
    // converts it before calling the handler through its member pointer.
    const QPair<QCheckBox *, void (EncoderWindow::*)(Qt::CheckState)> boxes[] = {
        { m_ui->mp3LowPassFrequencyCheckBox,
            &EncoderWindow::on_mp3LowPassFrequencyCheckBox_checkStateChanged },
        { m_ui->mp3LowPassWidthCheckBox,
            &EncoderWindow::on_mp3LowPassWidthCheckBox_checkStateChanged },
        { m_ui->mp3HighPassFrequencyCheckBox,
            &EncoderWindow::on_mp3HighPassFrequencyCheckBox_checkStateChanged },
        { m_ui->mp3HighPassWidthCheckBox,
            &EncoderWindow::on_mp3HighPassWidthCheckBox_checkStateChanged },
        { m_ui->aacEnableManualBandwidthCheckbox,
            &EncoderWindow::on_aacEnableManualBandwidthCheckbox_checkStateChanged },
    };
    for (const auto &box : boxes) {
        const auto handler = box.second;
        connect(box.first, &QCheckBox::stateChanged, this,
                [this, handler](int state) { (this->*handler)(Qt::CheckState(state)); });
    }

    // From here on edits stay in this copy; the stations and the recorder go on reading the
    // store's list until Save replaces it.
    m_encoderSettingsList = m_settings->encoderSettingsList;
    populateEncoderList();
    if (m_ui->encoderListWidget->count() > 0)
        showRow(0);
    // QListWidget has no reorder signal of its own, so dragging is followed through its model.
    connect(m_ui->encoderListWidget->model(), &QAbstractItemModel::rowsMoved, this,
            &EncoderWindow::encoderListWidgetRowsMoved);
    WindowFit::widenToFitScrollAreas(this);
}

EncoderWindow::~EncoderWindow() = default;

// Static, so that ToolWindows can show the same text when it opens this window locked, without
// having its own copy of the wording.
QString EncoderWindow::saveLockedText()
{
    return tr("Making changes to Encoder settings is not allowed while streaming or recording.");
}

// ---- the list ---------------------------------------------------------------

void EncoderWindow::populateEncoderList()
{
    // Rebuilds the rows from the working copy, which keeps row and index equal. Clearing also
    // loses the current row, so callers follow up with showRow, or just put the row back when the
    // panel is to keep its contents.
    Util::clearQuietly(m_ui->encoderListWidget);
    for (const EncoderSettings &preset : std::as_const(m_encoderSettingsList))
        appendRow(preset.name);
}

// The editable flag is what allows renaming in place; the result arrives in
// on_encoderListWidget_itemChanged. Callers that add a preset must append to m_encoderSettingsList
// too, or rows and indexes drift apart.
void EncoderWindow::appendRow(const QString &name)
{
    auto *item = new QListWidgetItem(name);
    Util::setFlagsQuietly(item, item->flags() | Qt::ItemIsEditable);
    Util::addItemQuietly(m_ui->encoderListWidget, item);
}

// Replaces the panel without storing what it held, so edits worth keeping must be read first. The
// index has to be set before setCodecWidgets, which reads it. The reset comes before the fill
// because setCodecWidgets touches the page of one codec only; without it the other pages would
// still show values of the preset before.
void EncoderWindow::showRow(int row)
{
    Util::setCurrentRowQuietly(m_ui->encoderListWidget, row);
    m_currentEncoderIndex = row;
    resetCodecWidgets();
    setCodecWidgets();
}

// Stations and the recorder refer to an encoder by name, so renaming or deleting one in use would
// leave them pointing at nothing. The check looks at the stored settings and stops at the first
// match. It shows the message itself; callers only have to undo their change.
bool EncoderWindow::isEncoderInUse(const QString &name)
{
    for (const SettingsManager::StationSettings &station :
         std::as_const(m_settings->stationSettingsList)) {
        if (station.encoderName == name) {
            QMessageBox::critical(this, tr("Error"),
                tr("Encoder cannot be renamed or deleted because it is used for Station %1.")
                    .arg(station.name));
            return true;
        }
    }
    if (m_settings->recordSettings.encoderName == name) {
        QMessageBox::critical(this, tr("Error"),
            tr("Encoder cannot be renamed or deleted because it is used for recording."));
        return true;
    }
    return false;
}

// Returns a free name as it is and otherwise appends a number. If "New Encoder" is taken the
// result is "New Encoder 2". A trailing number is cut off first, so a taken "MP3 5" becomes "MP3
// 2" when that is free, rather than "MP3 5 2".
QString EncoderWindow::validateEncoderName(const QString &name)
{
    const auto taken = [this](const QString &candidate) {
        return std::any_of(m_encoderSettingsList.cbegin(), m_encoderSettingsList.cend(),
            [&](const EncoderSettings &preset) { return preset.name == candidate; });
    };
    if (!taken(name))
        return name;
    static const QRegularExpression trailingNumber(QStringLiteral("\\s+(\\d+)$"));
    const QRegularExpressionMatch match = trailingNumber.match(name);
    // capturedStart is the start of the whole match, including the blanks before the digits, so
    // the base carries no trailing space. A name like "MP3" has no blank before its digit and
    // stays whole.
    const QString base = match.hasMatch() ? name.left(match.capturedStart()) : name;
    // Counts up from 2 and takes the lowest free number, so gaps left by deleted presets are
    // filled again.
    for (int n = 2; n < std::numeric_limits<int>::max(); ++n) {
        const QString candidate = base + QLatin1Char(' ') + QString::number(n);
        if (!taken(candidate))
            return candidate;
    }
    setLastError(ORVIX_METHOD + QStringLiteral("Could not find a valid encoder name"), 1,
                 LOG_CRITICAL);
    return QStringLiteral("Error");
}

// index is a position in the working copy. One that does not exist is logged, and the list and
// panel stay as they are.
void EncoderWindow::selectEncoderSettings(int index)
{
    if (index < 0 || index >= m_encoderSettingsList.size()) {
        setLastError(ORVIX_METHOD + QStringLiteral("Encoder index %1 does not exist").arg(index), 1,
                     LOG_WARNING);
        return;
    }
    showRow(index);
}

// The button's enabled state is the lock itself: on_saveButton_clicked looks at it again, because
// a save can also be started from the question on closing.
void EncoderWindow::setSaveButtonEnabled(bool enabled)
{
    m_ui->saveButton->setEnabled(enabled);
}

// The list has already moved on when this runs, while m_currentEncoderIndex still names the preset
// on the panel. That is why readCodecWidgets can store the edits in the right place before showRow
// switches over. A row outside the list, such as -1, still stores the edits but leaves the panel
// alone.
void EncoderWindow::on_encoderListWidget_currentRowChanged(int newEncoderRow)
{
    qDebug() << "on_encoderListWidget_currentRowChanged";
    if (validateCodecWidgets()) {
        readCodecWidgets();
        if (newEncoderRow >= 0 && newEncoderRow < m_encoderSettingsList.size())
            showRow(newEncoderRow);
        return;
    }
    // The panel keeps what failed the check; the list shows the picked row
    // until this puts the preset's row back.
    QTimer::singleShot(10, this, [this] {
        // The index is read when the timer fires, so a row shown in the meantime is respected.
        // With this as the timer's context the call is dropped if the dialog is destroyed first.
        Util::setCurrentRowQuietly(m_ui->encoderListWidget, m_currentEncoderIndex);
    });
}

void EncoderWindow::on_encoderListWidget_itemChanged(QListWidgetItem *item)
{
    qDebug() << "on_encoderListWidget_itemChanged";
    // The edited item's own row: an edit committed by clicking another row
    // arrives after the current row has moved on.
    const int g = item ? m_ui->encoderListWidget->row(item) : -1;
    // A null item has been turned into -1 and ends here as well.
    if (g < 0 || g >= m_encoderSettingsList.size()) {
        setLastError(ORVIX_METHOD + QStringLiteral("Encoder row %1 does not exist").arg(g), 1,
                     LOG_CRITICAL);
        return;
    }
    const QString oldName = m_encoderSettingsList.at(g).name;
    const QString newName = item->text();
    // Ends edits that changed nothing, and item changes that left the text as it was. It also
    // means the duplicate check below cannot meet the preset's own name.
    if (newName == oldName)
        return;
    // Checked with the old name, since that is the one stations and the recorder may hold. Each
    // refusal puts the old text back in the row, so the list never shows a name the working copy
    // lacks.
    if (isEncoderInUse(oldName)) {
        Util::setTextQuietly(item, oldName);
        return;
    }
    if (newName.isEmpty()) {
        QMessageBox::critical(this, tr("Error"), tr("Encoder name cannot be empty."));
        Util::setTextQuietly(item, oldName);
        return;
    }
    // The comparison is case-sensitive, so "mp3" and "MP3" count as two different names.
    const bool exists = std::any_of(m_encoderSettingsList.cbegin(), m_encoderSettingsList.cend(),
        [&](const EncoderSettings &preset) { return preset.name == newName; });
    if (exists) {
        QMessageBox::critical(this, tr("Error"), tr("Encoder name %1 already exists.").arg(newName));
        Util::setTextQuietly(item, oldName);
        return;
    }
    m_encoderSettingsList[g].name = newName;
    // Collected until Save, which sends the map to the station manager; Cancel throws it away.
    recordRename(m_renames, oldName, newName);
    // The edited row need not be the one on the panel, and the title belongs to the panel's
    // preset.
    if (g == m_currentEncoderIndex)
        m_ui->encoderSettingsGroupBox->setTitle(newName);
}

// Nothing is added while the panel holds invalid values, because showing the new preset would
// replace them. The new row opens for editing at once, so the user can overwrite the proposed
// name.
void EncoderWindow::on_addEncoderButton_clicked()
{
    if (!validateCodecWidgets())
        return;
    const QString name = validateEncoderName(tr("New Encoder"));
    appendRow(name);
    // A fresh EncoderSettings supplies the defaults; only the name is set here. It goes to the end
    // of the list, matching the row appendRow has just added.
    EncoderSettings preset;
    preset.name = name;
    m_encoderSettingsList.append(preset);
    // Still stores into the preset shown before: appending did not shift it, and
    // m_currentEncoderIndex changes only in showRow.
    readCodecWidgets();
    const int last = m_ui->encoderListWidget->count() - 1;
    showRow(last);
    m_ui->encoderListWidget->editItem(m_ui->encoderListWidget->item(last));
}

void EncoderWindow::on_duplicateEncoderButton_clicked()
{
    if (m_ui->encoderListWidget->count() == 0 || m_encoderSettingsList.isEmpty()) {
        setLastError(ORVIX_METHOD + QStringLiteral("No encoder to duplicate"), 1, LOG_CRITICAL);
        return;
    }
    // The copy carries what the panel shows, so that has to pass first.
    if (!validateCodecWidgets())
        return;
    // Has to come before the copy is made, otherwise the duplicate would miss edits not yet
    // stored.
    readCodecWidgets();
    const QListWidgetItem *current = m_ui->encoderListWidget->currentItem();
    // Starts from the row's text, or from the stored name if the list has no current row. As that
    // name is normally taken, a copy of "Opus" becomes "Opus 2".
    const QString name = validateEncoderName(
        current ? current->text() : m_encoderSettingsList.at(m_currentEncoderIndex).name);
    EncoderSettings copy = m_encoderSettingsList.at(m_currentEncoderIndex);
    copy.name = name;
    appendRow(name);
    m_encoderSettingsList.append(copy);
    const int last = m_ui->encoderListWidget->count() - 1;
    showRow(last);
    m_ui->encoderListWidget->editItem(m_ui->encoderListWidget->item(last));
}

// Removes the preset the panel shows, and drops the panel's edits with it. The last remaining
// preset and one that a station or the recorder uses are refused before anything changes.
void EncoderWindow::on_deleteEncoderButton_clicked()
{
    if (m_ui->encoderListWidget->count() <= 1) {
        qInfo() << "User tried to delete last encoder item.";
        QMessageBox::critical(this, tr("Error"), tr("At least one Encoder is required."));
        return;
    }
    const int row = m_currentEncoderIndex;
    if (row < 0 || row >= m_encoderSettingsList.size())
        return;
    // Kept as a copy because the name is still needed for the rename map and the announcement
    // after the preset is gone.
    const QString name = m_encoderSettingsList.at(row).name;
    if (isEncoderInUse(name))
        return;
    m_encoderSettingsList.removeAt(row);
    // Save announces what is in m_renames, and a deleted preset must not be reported there as
    // renamed.
    forgetRenamed(m_renames, name);
    Util::deleteItemQuietly(m_ui->encoderListWidget->item(row));
    // The list keeps the following row, or the one before when the last went.
    const int next = std::min<int>(row, int(m_encoderSettingsList.size()) - 1);
    // With five presets, deleting index 4 leaves four, so next is min(4, 3) = 3. Deleting index 1
    // keeps 1, which is now the preset that followed. The two lists must both have shrunk by now,
    // since showRow uses the same number for each.
    showRow(next);
    const QListWidgetItem *current = m_ui->encoderListWidget->currentItem();
    announceForAccessibility(this,
        tr("%1 deleted. Selected: %2").arg(name, current ? current->text() : QString()), 0);
}

// Sorting changes the indexes, so the panel is stored first and the shown preset is remembered by
// name and looked up again afterwards. If the panel is invalid, the order stays as it was.
void EncoderWindow::sortEncoders(bool ascending)
{
    if (!validateCodecWidgets())
        return;
    readCodecWidgets();
    if (m_encoderSettingsList.isEmpty())
        return;
    const QString currentName = m_encoderSettingsList.value(m_currentEncoderIndex).name;
    std::stable_sort(m_encoderSettingsList.begin(), m_encoderSettingsList.end(),
        [ascending](const EncoderSettings &a, const EncoderSettings &b) {
            // Case is ignored, so "aac" and "AAC" compare equal and stable_sort keeps their order.
            // Descending uses > and not the negation of <, because a comparator must return false
            // for equal elements.
            const int order = QString::compare(a.name, b.name, Qt::CaseInsensitive);
            return ascending ? order < 0 : order > 0;
        });
    populateEncoderList();
    int row = 0;
    for (int i = 0; i < m_encoderSettingsList.size(); ++i) {
        if (m_encoderSettingsList.at(i).name == currentName) {
            row = i;
            break;
        }
    }
    showRow(row);
}

void EncoderWindow::on_sortAZButton_clicked()
{
    sortEncoders(true);
}

void EncoderWindow::on_sortZAButton_clicked()
{
    sortEncoders(false);
}

// The widget has already moved its row when this runs; the working copy has to follow. Every
// refusal therefore rebuilds the list from the working copy, which undoes the move on screen, and
// sets the current row back without touching the panel. The last row of the moved block is
// ignored, so a move is treated as that of a single row.
void EncoderWindow::encoderListWidgetRowsMoved(const QModelIndex &, int start, int,
                                               const QModelIndex &, int row)
{
    if (start == row)
        return;
    const int size = int(m_encoderSettingsList.size());
    if (start >= size) {
        setLastError(ORVIX_METHOD + QStringLiteral("oldIndex is larger than the encoder list"), 1,
                     LOG_CRITICAL);
        populateEncoderList();
        Util::setCurrentRowQuietly(m_ui->encoderListWidget, m_currentEncoderIndex);
        return;
    }
    // The model reports the target as a position counted before the row was taken out. Dragging
    // row 1 below row 3 gives row 4, which is index 3 afterwards; dragging row 3 up to row 1 gives
    // 1 and needs no correction.
    const int to = row > start ? row - 1 : row;
    if (to >= size) {
        setLastError(ORVIX_METHOD + QStringLiteral("newIndex is larger than the encoder list"), 1,
                     LOG_CRITICAL);
        populateEncoderList();
        Util::setCurrentRowQuietly(m_ui->encoderListWidget, m_currentEncoderIndex);
        return;
    }
    // The panel's edits belong to the preset that was current before the move.
    if (!validateCodecWidgets()) {
        populateEncoderList();
        Util::setCurrentRowQuietly(m_ui->encoderListWidget, m_currentEncoderIndex);
        return;
    }
    // Must precede the move: m_currentEncoderIndex still refers to the old order, and after the
    // move it could point at another preset.
    readCodecWidgets();
    m_encoderSettingsList.move(start, to);
    // The widget carries its current row along with the drag, so its row is the new index of the
    // preset to show. The drop position stands in when there is no current row.
    const int current = m_ui->encoderListWidget->currentRow();
    showRow(current >= 0 && current < size ? current : to);
}

void EncoderWindow::on_restoreDefaultEncodersButton_clicked()
{
    bool restore = false;
    // The answer comes through the callback, which writes to a local variable by reference, and it
    // is tested right after the call. This needs a box that returns only after it was answered.
    Util::actionMessageBox(tr("Warning"),
        tr("This will restore the default encoders. Are you sure you want to continue?"), tr("Yes"),
        [&restore] { restore = true; });
    if (!restore)
        return;
    if (!validateCodecWidgets())
        return;
    // showRow(0) at the end refills the panel, so edits to a preset outside the defaults would be
    // lost without this step.
    readCodecWidgets();
    // These names are looked up in the working copy and are not translated, so the same presets
    // are found in any language. The table has no WAV entry.
    static const QPair<const char *, Encoder::Codec> defaults[] = {
        { "MP3 Encoder (default)", Encoder::MP3 },
        { "AAC Encoder (default)", Encoder::AAC },
        { "Opus Encoder (default)", Encoder::OPUS },
        { "Vorbis Encoder (default)", Encoder::VORBIS },
        { "FLAC Encoder (default)", Encoder::FLAC },
    };
    for (const auto &entry : defaults) {
        EncoderSettings preset;
        preset.name = QLatin1String(entry.first);
        preset.codec = entry.second;
        // A preset with exactly this name is overwritten in place and keeps its position; a
        // missing one is added at the end. A default the user renamed is not recognized, so it
        // stays and a new one joins it. All other presets are left alone.
        auto found = std::find_if(m_encoderSettingsList.begin(), m_encoderSettingsList.end(),
            [&](const EncoderSettings &p) { return p.name == preset.name; });
        if (found != m_encoderSettingsList.end())
            *found = preset;
        else
            m_encoderSettingsList.append(preset);
    }
    populateEncoderList();
    showRow(0);
}

// ---- save, cancel, close ----------------------------------------------------

void EncoderWindow::on_saveButton_clicked()
{
    qDebug() << "Save pressed";
    // The close question offers Save as well; a locked Save stays locked there.
    if (!m_ui->saveButton->isEnabled()) {
        QMessageBox::warning(this, tr("Warning"), saveLockedText());
        return;
    }
    // An invalid panel stops the save with the window still open, and neither the store nor the
    // file has been touched yet.
    if (!validateCodecWidgets())
        return;
    readCodecWidgets();
    // saveToFile takes no list, so the new presets must be in the store before it is called. The
    // old list is held back to undo that step if writing fails; the window then stays open with
    // the edits intact.
    const QList<EncoderSettings> previous = m_settings->encoderSettingsList;
    m_settings->encoderSettingsList = m_encoderSettingsList;
    if (m_settings->saveToFile() != SettingsManager::SettingsOk) {
        // Stations and the recorder must not use presets the file does not hold.
        m_settings->encoderSettingsList = previous;
        QMessageBox::critical(this, tr("Error"),
            tr("The encoder settings could not be saved:\n\n%1")
                .arg(m_settings->getLastErrorMessage()));
        return;
    }
    // Lets the close below go through without asking about changes; closeEvent sets the flag again
    // once the close was accepted.
    m_confirmClose = false;
    close();
    // Taking the map out empties m_renames before any slot runs, so a later Save does not announce
    // the same renames again. The rename signal goes first, so receivers can carry their encoder
    // names over before the change signal makes them reload their lists.
    const QHash<QString, QString> renames = std::exchange(m_renames, {});
    if (!renames.isEmpty())
        emit encodersRenamedSignal(renames);
    // Sent after every successful save, also when no preset differs from before.
    emit encoderSettingsChangedSignal();
}

void EncoderWindow::on_cancelButton_clicked()
{
    qDebug() << "Cancel pressed";
    // The window is reused, not rebuilt, so list, renames and panel are all brought back to the
    // stored state now; otherwise the next opening would show the discarded edits.
    m_encoderSettingsList = m_settings->encoderSettingsList;
    m_renames.clear();
    populateEncoderList();
    if (m_ui->encoderListWidget->count() > 0)
        showRow(0);
    m_confirmClose = false;
    close();
}

// Despite its name this changes the working copy: the panel is stored first, since its edits would
// not show up in the comparison otherwise. It does so without validating, and readPageInto keeps
// the stored number where a filter text cannot be read. Renames, additions, deletions and a new
// order count as changes too, because whole lists are compared.
bool EncoderWindow::hasUnsavedChanges()
{
    if (!m_encoderSettingsList.isEmpty())
        readCodecWidgets();
    return m_encoderSettingsList != m_settings->encoderSettingsList;
}

void EncoderWindow::closeEvent(QCloseEvent *event)
{
    // Save and discard run the same handlers as the buttons. A save that is locked, invalid or
    // fails therefore behaves as it does there and shows its own message.
    Util::confirmUnsavedChangesOnClose(
        this, event, m_confirmClose, [this] { return hasUnsavedChanges(); },
        [this] { on_saveButton_clicked(); }, [this] { on_cancelButton_clicked(); });
    // A close that went through leaves the next one to ask again, also when
    // the discard step's own close request arrived while this one ran.
    if (event->isAccepted())
        m_confirmClose = true;
}

// ---- the panel --------------------------------------------------------------

void EncoderWindow::resetCodecWidgets()
{
    {
        // Built just to ask the codec for its supported rates, and released at the end of the
        // block. When the library offers none, both combos stay empty and the readers keep the
        // preset's stored rates.
        Encoder mp3(Encoder::MP3);
        mp3.init();
        fillRates(m_ui->mp3BitRateComboBox, mp3.getSupportedBitRates(), kKbps, 128);
        fillRates(m_ui->mp3SampleRateComboBox, mp3.getSupportedSampleRates(), kHz, 48000);
    }
    // These are item positions, and setCodecWidgets repeats them as fallbacks for stored values
    // the combos lack. A change to the items or to a default has to be made in both places.
    Util::setCurrentIndexQuietly(m_ui->mp3EncodingModeComboBox, 0);
    Util::setCurrentIndexQuietly(m_ui->mp3QualityComboBox, 3);
    Util::setCurrentIndexQuietly(m_ui->mp3StereoModeComboBox, 0);
    Util::setCurrentIndexQuietly(m_ui->mp3VBRQualityComboBox, 4);
    Util::setCurrentIndexQuietly(m_ui->mp3VBRMinBitRateComboBox, 3);
    Util::setCurrentIndexQuietly(m_ui->mp3VBRMaxBitRateComboBox, 16);
    Util::setCheckBoxCheckedQuietly(m_ui->mp3ForceMinBitRateCheckBox, false);
    const QPair<QCheckBox *, QLineEdit *> filters[] = {
        { m_ui->mp3LowPassFrequencyCheckBox, m_ui->mp3LowPassFrequencyLineEdit },
        { m_ui->mp3LowPassWidthCheckBox, m_ui->mp3LowPassWidthLineEdit },
        { m_ui->mp3HighPassFrequencyCheckBox, m_ui->mp3HighPassFrequencyLineEdit },
        { m_ui->mp3HighPassWidthCheckBox, m_ui->mp3HighPassWidthLineEdit },
    };
    // The field's enabled state is set here together with its box and is not left to the checkbox
    // handler, so the two cannot disagree after a reset.
    for (const auto &filter : filters) {
        Util::setCheckBoxCheckedQuietly(filter.first, false);
        Util::clearQuietly(filter.second);
        filter.second->setEnabled(false);
    }

    {
        Encoder aac(Encoder::AAC);
        aac.init();
        fillRates(m_ui->aacBitRateComboBox, aac.getSupportedBitRates(), kKbps, 128);
        fillRates(m_ui->aacSampleRateComboBox, aac.getSupportedSampleRates(), kHz, 48000);
    }
    Util::setCurrentIndexQuietly(m_ui->aacEncodingModeComboBox, 0);
    Util::setCurrentIndexQuietly(m_ui->aacProfileComboBox, 0);
    Util::setValueQuietly(m_ui->aacManualBandwidthSpinBox, 20000);
    m_ui->aacManualBandwidthSpinBox->setEnabled(false);
    Util::setCheckBoxCheckedQuietly(m_ui->aacEnableManualBandwidthCheckbox, false);
    Util::setCurrentIndexQuietly(m_ui->aacAfterburnerComboBox, 0);

    {
        Encoder opus(Encoder::OPUS);
        opus.init();
        fillRates(m_ui->opusBitRateComboBox, opus.getSupportedBitRates(), kKbps, 128);
        fillRates(m_ui->opusSampleRateComboBox, opus.getSupportedSampleRates(), kHz, 48000);
    }
    Util::setCurrentIndexQuietly(m_ui->opusEncodingModeComboBox, 1);
    Util::setCurrentIndexQuietly(m_ui->opusOptimizedComboBox, 0);
    Util::setCurrentIndexQuietly(m_ui->opusQualityComboBox, 10);
    Util::setCurrentIndexQuietly(m_ui->opusMaxBandwidthComboBox, 4);

    {
        Encoder vorbis(Encoder::VORBIS);
        vorbis.init();
        fillRates(m_ui->vorbisBitRateComboBox, vorbis.getSupportedBitRates(), kKbps, 128);
        fillRates(m_ui->vorbisSampleRateComboBox, vorbis.getSupportedSampleRates(), kHz, 48000);
    }
    Util::setCurrentIndexQuietly(m_ui->vorbisEncodingModeComboBox, 1);
    Util::setCurrentIndexQuietly(m_ui->vorbisVBRQualityComboBox, 0);
    Util::setCurrentIndexQuietly(m_ui->vorbisABRMinBitRateComboBox, 0);
    Util::setCurrentIndexQuietly(m_ui->vorbisABRMaxBitRateComboBox, 0);
    // Has to match the encoding mode chosen just above, so that the controls start out enabled for
    // that mode.
    applyVorbisEnablingRule(1);

    {
        // FLAC offers only sample rates to fill, as its page has no bit rate. WAV needs no encoder
        // here, since its one setting is the bit depth.
        Encoder flac(Encoder::FLAC);
        flac.init();
        fillRates(m_ui->flacSampleRateComboBox, flac.getSupportedSampleRates(), kHz, 48000);
    }
    Util::setCurrentIndexQuietly(m_ui->flacBitDepthComboBox, 0);
    Util::setCurrentIndexQuietly(m_ui->wavBitDepthComboBox, 0);
}

// Shows the current preset on its codec's page and expects resetCodecWidgets to have filled the
// combos before. An unknown codec is logged and leaves the panel at its defaults with just the
// title changed.
void EncoderWindow::setCodecWidgets()
{
    if (m_currentEncoderIndex < 0 || m_currentEncoderIndex >= m_encoderSettingsList.size()) {
        setLastError(ORVIX_METHOD
                         + QStringLiteral("Encoder row %1 does not exist").arg(m_currentEncoderIndex),
                     1, LOG_CRITICAL);
        return;
    }
    const EncoderSettings &preset = m_encoderSettingsList.at(m_currentEncoderIndex);
    m_ui->encoderSettingsGroupBox->setTitle(preset.name);
    const int button = buttonOfCodec(preset.codec);
    if (button < 0) {
        setLastError(ORVIX_METHOD + QStringLiteral("Illegal encoder type"), 1, LOG_CRITICAL);
        return;
    }
    // A click, unlike setChecked, emits the pressed signal even when the button is already
    // checked, so the handlers get to select the right page either way. preset is a reference into
    // the list, so nothing reached from this click may add or remove presets.
    m_ui->codecRadioButtonGroup->button(button)->click();

    switch (preset.codec) {
    case Encoder::MP3: {
        const auto &mp3 = preset.mp3;
        // The last argument is a position in the combo, used when the stored rate is not offered,
        // and not a rate itself.
        selectRate(m_ui->mp3BitRateComboBox, mp3.bitRate, kKbps, 11);
        selectRate(m_ui->mp3SampleRateComboBox, mp3.sampleRate, kHz, 8);
        selectRate(m_ui->mp3VBRMinBitRateComboBox, mp3.vbrMinBitRate, kKbps, 3);
        selectRate(m_ui->mp3VBRMaxBitRateComboBox, mp3.vbrMaxBitRate, kKbps, 16);
        setIndexOrDefault(m_ui->mp3VBRQualityComboBox, mp3.vbrQuality, 4);
        Util::setCheckBoxCheckedQuietly(m_ui->mp3ForceMinBitRateCheckBox, mp3.vbrForceMinBitRate);
        setIndexOrDefault(m_ui->mp3EncodingModeComboBox, mp3.encodingMode, 0);
        setIndexOrDefault(m_ui->mp3StereoModeComboBox, mp3.stereoMode, 0);
        setIndexOrDefault(m_ui->mp3QualityComboBox, mp3.quality, 3);
        const struct
        {
            QCheckBox *box;
            QLineEdit *edit;
            bool active;
            double value;
        } filters[] = {
            { m_ui->mp3LowPassFrequencyCheckBox, m_ui->mp3LowPassFrequencyLineEdit,
                mp3.lowPassFreqActive, mp3.lowPassFreq },
            { m_ui->mp3LowPassWidthCheckBox, m_ui->mp3LowPassWidthLineEdit,
                mp3.lowPassWidthActive, mp3.lowPassWidth },
            { m_ui->mp3HighPassFrequencyCheckBox, m_ui->mp3HighPassFrequencyLineEdit,
                mp3.highPassFreqActive, mp3.highPassFreq },
            { m_ui->mp3HighPassWidthCheckBox, m_ui->mp3HighPassWidthLineEdit,
                mp3.highPassWidthActive, mp3.highPassWidth },
        };
        for (const auto &filter : filters) {
            Util::setCheckBoxCheckedQuietly(filter.box, filter.active);
            // The value is shown even when its filter is off, so readPageInto finds it again and
            // it is not lost. QString::number writes a decimal point in any locale, as in "15.5",
            // which is the form filterValue can read.
            Util::setTextQuietly(filter.edit, QString::number(filter.value, 'g', 6));
            filter.edit->setEnabled(filter.active);
        }
        break;
    }
    case Encoder::AAC: {
        const auto &aac = preset.aac;
        selectRate(m_ui->aacBitRateComboBox, aac.bitRate, kKbps, 11);
        selectRate(m_ui->aacSampleRateComboBox, aac.sampleRate, kHz, 8);
        setIndexOrDefault(m_ui->aacEncodingModeComboBox, aac.encodingMode, 0);
        setIndexOrDefault(m_ui->aacProfileComboBox, aac.profile, 0);
        Util::setValueQuietly(m_ui->aacManualBandwidthSpinBox, aac.manualBandwidth);
        Util::setCheckBoxCheckedQuietly(m_ui->aacEnableManualBandwidthCheckbox,
                                        aac.enableManualBandwidth);
        m_ui->aacManualBandwidthSpinBox->setEnabled(aac.enableManualBandwidth);
        // Item 0 means on and item 1 off; readPageInto translates it back the same way.
        Util::setCurrentIndexQuietly(m_ui->aacAfterburnerComboBox, aac.afterburner ? 0 : 1);
        break;
    }
    case Encoder::OPUS: {
        const auto &opus = preset.opus;
        selectRate(m_ui->opusBitRateComboBox, opus.bitRate, kKbps, 11);
        selectRate(m_ui->opusSampleRateComboBox, opus.sampleRate, kHz, 0);
        setIndexOrDefault(m_ui->opusEncodingModeComboBox, opus.encodingMode, 1);
        setIndexOrDefault(m_ui->opusOptimizedComboBox, opus.optimization, 0);
        setIndexOrDefault(m_ui->opusQualityComboBox, opus.quality, 10);
        setIndexOrDefault(m_ui->opusMaxBandwidthComboBox, opus.maxBandwidth, 4);
        break;
    }
    case Encoder::VORBIS: {
        const auto &vorbis = preset.vorbis;
        selectRateOrText(m_ui->vorbisBitRateComboBox, vorbis.bitRate, kKbps,
                         QStringLiteral("128 kbps"));
        selectRateOrText(m_ui->vorbisSampleRateComboBox, vorbis.sampleRate, kHz,
                         QStringLiteral("48000 Hz"));
        setIndexOrDefault(m_ui->vorbisEncodingModeComboBox, vorbis.encodingMode, 1);
        // The combo runs downwards in steps of 0.1, from 1.0 at index 0 to 0.0 at index 10. A
        // stored 0.7 gives about 3 steps and so index 3; rounding is needed because the float
        // division rarely lands on a whole number. A value that is not finite selects 0, and one
        // outside the range, such as -0.1 with 11 steps, is clamped to 10.
        const float steps = (1.0f - vorbis.vbrQuality) / 0.1f;
        const long quality = std::isfinite(steps) ? std::lround(steps) : 0;
        Util::setCurrentIndexQuietly(m_ui->vorbisVBRQualityComboBox,
                                     int(std::clamp(quality, 0L, 10L)));
        const QPair<QComboBox *, int> limits[] = {
            { m_ui->vorbisABRMinBitRateComboBox, vorbis.abrMinBitrate },
            { m_ui->vorbisABRMaxBitRateComboBox, vorbis.abrMaxBitrate },
        };
        for (const auto &limit : limits) {
            // A stored 0 belongs to item 0, and readPageInto turns item 0 back into 0. A limit the
            // list does not offer gives -1 and is raised to item 0 as well.
            const int found = limit.second == 0
                ? 0
                : limit.first->findText(kKbps.arg(limit.second),
                                        Qt::MatchExactly | Qt::MatchCaseSensitive);
            Util::setCurrentIndexQuietly(limit.first, std::max(found, 0));
        }
        // Takes the mode from the combo and not from the preset, because an invalid stored mode
        // has been replaced by the default there.
        applyVorbisEnablingRule(m_ui->vorbisEncodingModeComboBox->currentIndex());
        break;
    }
    case Encoder::FLAC:
        selectRate(m_ui->flacSampleRateComboBox, preset.flac.sampleRate, kHz, 5);
        setIndexOrDefault(m_ui->flacBitDepthComboBox, preset.flac.bitDepth, 0);
        break;
    case Encoder::WAV:
        setIndexOrDefault(m_ui->wavBitDepthComboBox, preset.wav.bitDepth, 0);
        break;
    }
}

// Writes the chosen codec and that codec's own settings into preset and nothing else. The values
// of the other codecs survive, so a preset switched from MP3 to Opus and back still has its MP3
// settings. Working on a passed preset lets the validate button use it without storing anything.
bool EncoderWindow::readPageInto(EncoderSettings &preset, int buttonId) const
{
    // checkedId is -1 when no button is checked; without this test it would index outside the
    // table.
    if (buttonId < 0 || buttonId > 5)
        return false;
    preset.codec = kCodecOfButton[buttonId];
    switch (preset.codec) {
    case Encoder::MP3: {
        auto &mp3 = preset.mp3;
        readRate(m_ui->mp3BitRateComboBox, mp3.bitRate);
        readRate(m_ui->mp3SampleRateComboBox, mp3.sampleRate);
        readRate(m_ui->mp3VBRMinBitRateComboBox, mp3.vbrMinBitRate);
        readRate(m_ui->mp3VBRMaxBitRateComboBox, mp3.vbrMaxBitRate);
        readIndex(m_ui->mp3EncodingModeComboBox, mp3.encodingMode);
        readIndex(m_ui->mp3StereoModeComboBox, mp3.stereoMode);
        readIndex(m_ui->mp3QualityComboBox, mp3.quality);
        readIndex(m_ui->mp3VBRQualityComboBox, mp3.vbrQuality);
        // The boxes are read along with the numbers below, so an inactive filter keeps its value
        // for the time it is switched on again.
        mp3.vbrForceMinBitRate = m_ui->mp3ForceMinBitRateCheckBox->isChecked();
        mp3.lowPassFreqActive = m_ui->mp3LowPassFrequencyCheckBox->isChecked();
        mp3.lowPassWidthActive = m_ui->mp3LowPassWidthCheckBox->isChecked();
        mp3.highPassFreqActive = m_ui->mp3HighPassFrequencyCheckBox->isChecked();
        mp3.highPassWidthActive = m_ui->mp3HighPassWidthCheckBox->isChecked();
        // Text that is no number keeps the stored value.
        filterValue(m_ui->mp3LowPassFrequencyLineEdit, mp3.lowPassFreq);
        filterValue(m_ui->mp3LowPassWidthLineEdit, mp3.lowPassWidth);
        filterValue(m_ui->mp3HighPassFrequencyLineEdit, mp3.highPassFreq);
        filterValue(m_ui->mp3HighPassWidthLineEdit, mp3.highPassWidth);
        break;
    }
    case Encoder::AAC: {
        auto &aac = preset.aac;
        readRate(m_ui->aacBitRateComboBox, aac.bitRate);
        readRate(m_ui->aacSampleRateComboBox, aac.sampleRate);
        readIndex(m_ui->aacEncodingModeComboBox, aac.encodingMode);
        readIndex(m_ui->aacProfileComboBox, aac.profile);
        aac.manualBandwidth = m_ui->aacManualBandwidthSpinBox->value();
        aac.enableManualBandwidth = m_ui->aacEnableManualBandwidthCheckbox->isChecked();
        aac.afterburner = m_ui->aacAfterburnerComboBox->currentIndex() == 0;
        break;
    }
    case Encoder::OPUS: {
        auto &opus = preset.opus;
        readRate(m_ui->opusBitRateComboBox, opus.bitRate);
        readRate(m_ui->opusSampleRateComboBox, opus.sampleRate);
        readIndex(m_ui->opusEncodingModeComboBox, opus.encodingMode);
        readIndex(m_ui->opusOptimizedComboBox, opus.optimization);
        readIndex(m_ui->opusQualityComboBox, opus.quality);
        readIndex(m_ui->opusMaxBandwidthComboBox, opus.maxBandwidth);
        break;
    }
    case Encoder::VORBIS: {
        auto &vorbis = preset.vorbis;
        readRate(m_ui->vorbisBitRateComboBox, vorbis.bitRate);
        readRate(m_ui->vorbisSampleRateComboBox, vorbis.sampleRate);
        readIndex(m_ui->vorbisEncodingModeComboBox, vorbis.encodingMode);
        const int quality = m_ui->vorbisVBRQualityComboBox->currentIndex();
        // Undoes the conversion in setCodecWidgets: index 3 gives 3 * -0.1 + 1 = 0.7. Without a
        // selection the stored quality stays.
        if (quality >= 0)
            vorbis.vbrQuality = float(quality) * -0.1f + 1.0f;
        const QPair<QComboBox *, int *> limits[] = {
            { m_ui->vorbisABRMinBitRateComboBox, &vorbis.abrMinBitrate },
            { m_ui->vorbisABRMaxBitRateComboBox, &vorbis.abrMaxBitrate },
        };
        for (const auto &limit : limits) {
            // Item 0 is stored as 0 without reading its text. No selection is a different case: it
            // goes to readRate, which keeps the stored limit.
            if (limit.first->currentIndex() == 0)
                *limit.second = 0;
            else
                readRate(limit.first, *limit.second);
        }
        break;
    }
    case Encoder::FLAC:
        readIndex(m_ui->flacBitDepthComboBox, preset.flac.bitDepth);
        readRate(m_ui->flacSampleRateComboBox, preset.flac.sampleRate);
        break;
    case Encoder::WAV:
        readIndex(m_ui->wavBitDepthComboBox, preset.wav.bitDepth);
        break;
    }
    return true;
}

// Stores the panel into the preset at m_currentEncoderIndex, whatever row the list has selected by
// now. It does not check the values; callers that must not store bad ones run validateCodecWidgets
// first.
void EncoderWindow::readCodecWidgets()
{
    if (m_currentEncoderIndex < 0 || m_currentEncoderIndex >= m_encoderSettingsList.size()) {
        setLastError(ORVIX_METHOD
                         + QStringLiteral("Encoder row %1 does not exist").arg(m_currentEncoderIndex),
                     1, LOG_CRITICAL);
        return;
    }
    const int id = m_ui->codecRadioButtonGroup->checkedId();
    // Filled as a copy, so an illegal button id leaves the stored preset untouched.
    EncoderSettings preset = m_encoderSettingsList.at(m_currentEncoderIndex);
    if (!readPageInto(preset, id)) {
        setLastError(ORVIX_METHOD + QStringLiteral("Illegal encoder index %1").arg(id), 1,
                     LOG_CRITICAL);
        return;
    }
    // Only a real change detaches the working copy from the store's list.
    if (!(preset == m_encoderSettingsList.at(m_currentEncoderIndex)))
        m_encoderSettingsList[m_currentEncoderIndex] = preset;
}

// Checks the page of the selected codec, shows the message itself and returns false at the first
// problem, so callers simply stop. The case labels are button ids, not codec values: 0 is MP3 and
// 1 is AAC. The remaining pages have no free input to check and pass.
bool EncoderWindow::validateCodecWidgets()
{
    switch (m_ui->codecRadioButtonGroup->checkedId()) {
    case 0: {
        const struct
        {
            QCheckBox *box;
            QLineEdit *edit;
            double upper;
            QString message;
        } filters[] = {
            { m_ui->mp3LowPassFrequencyCheckBox, m_ui->mp3LowPassFrequencyLineEdit, 50.0,
                tr("Please enter a valid value between 0.001 kHz and 50 kHz for the MP3 low pass "
                   "frequency or disable the setting.") },
            { m_ui->mp3LowPassWidthCheckBox, m_ui->mp3LowPassWidthLineEdit, 16.0,
                tr("Please enter a valid value between 0.001 kHz and 16 kHz for the MP3 low pass "
                   "width or disable the setting.") },
            { m_ui->mp3HighPassFrequencyCheckBox, m_ui->mp3HighPassFrequencyLineEdit, 50.0,
                tr("Please enter a valid value between 0.001 kHz and 50 kHz for the MP3 high pass "
                   "frequency or disable the setting.") },
            { m_ui->mp3HighPassWidthCheckBox, m_ui->mp3HighPassWidthLineEdit, 16.0,
                tr("Please enter a valid value between 0.001 kHz and 16 kHz for the MP3 high pass "
                   "width or disable the setting.") },
        };
        for (const auto &filter : filters) {
            // The text of a filter that is switched off does not matter and must not block the
            // user.
            if (!filter.box->isChecked())
                continue;
            double value = 0;
            // Both limits are allowed: for a frequency 0.001 and 50 pass, while 0 and 50.1 are
            // refused. Text that cannot be read is refused before the range is looked at.
            if (!filterValue(filter.edit, value) || value < 0.001 || value > filter.upper) {
                QMessageBox::critical(this, tr("Error"), filter.message);
                return false;
            }
        }
        return true;
    }
    case 1: {
        if (!m_ui->aacEnableManualBandwidthCheckbox->isChecked())
            return true;
        // Without the AAC library the list is empty: the stored rate decides.
        int sampleRate = m_encoderSettingsList.value(m_currentEncoderIndex).aac.sampleRate;
        // A selected item that is no number sets the rate to 0, so any positive bandwidth is then
        // refused. With a readable item its number replaces the stored rate.
        if (m_ui->aacSampleRateComboBox->currentIndex() >= 0
            && !leadingNumber(m_ui->aacSampleRateComboBox->currentText(), sampleRate))
            sampleRate = 0;
        // Half the sample rate is the highest frequency a signal can carry. At 44100 Hz the limit
        // is 22050, so a bandwidth of 20000 passes and 23000 is refused.
        if (m_ui->aacManualBandwidthSpinBox->value() > sampleRate / 2) {
            QMessageBox::critical(this, tr("Error"),
                                  tr("The bandwidth must be less than half of the sample rate."));
            return false;
        }
        return true;
    }
    default:
        return true;
    }
}

// Switches the page as soon as the button is pressed, and also when the button was already
// checked, which gives no toggle. Button ids double as page numbers.
void EncoderWindow::on_codecRadioButtonGroup_idPressed(int buttonID)
{
    Util::setCurrentIndexQuietly(m_ui->encoderTypeStackedWidget, buttonID);
}

void EncoderWindow::on_codecRadioButtonGroup_idToggled(int buttonID, bool checked)
{
    // Changing the codec toggles two buttons, the old one off and the new one on; only the second
    // may choose the page. This also covers changes made without a press.
    if (checked)
        Util::setCurrentIndexQuietly(m_ui->encoderTypeStackedWidget, buttonID);
}

// The text stays in the disabled field, so it is back when the filter is switched on again. The
// three handlers after this one do the same for their own fields.
void EncoderWindow::on_mp3LowPassFrequencyCheckBox_checkStateChanged(Qt::CheckState state)
{
    m_ui->mp3LowPassFrequencyLineEdit->setEnabled(state == Qt::Checked);
}

void EncoderWindow::on_mp3LowPassWidthCheckBox_checkStateChanged(Qt::CheckState state)
{
    m_ui->mp3LowPassWidthLineEdit->setEnabled(state == Qt::Checked);
}

void EncoderWindow::on_mp3HighPassFrequencyCheckBox_checkStateChanged(Qt::CheckState state)
{
    m_ui->mp3HighPassFrequencyLineEdit->setEnabled(state == Qt::Checked);
}

void EncoderWindow::on_mp3HighPassWidthCheckBox_checkStateChanged(Qt::CheckState state)
{
    m_ui->mp3HighPassWidthLineEdit->setEnabled(state == Qt::Checked);
}

void EncoderWindow::on_aacEnableManualBandwidthCheckbox_checkStateChanged(Qt::CheckState state)
{
    // The hint appears on switching on only. Filling the panel sets this box through the quiet
    // helper and sets the spin box's state itself, next to it.
    if (state == Qt::Checked) {
        QMessageBox::information(this, tr("Information"),
            tr("The AAC library detects the optimal bandwidth automatically.\n\nOnly experts "
               "should set the bandwidth manually."));
    }
    m_ui->aacManualBandwidthSpinBox->setEnabled(state == Qt::Checked);
}

void EncoderWindow::on_vorbisEncodingModeComboBox_currentIndexChanged(int index)
{
    applyVorbisEnablingRule(index);
}

// Mode 1 is VBR and leaves only the quality usable, mode 2 is ABR and frees its limits and the bit
// rate, and mode 0 leaves the bit rate alone. Any other value, such as -1 for no selection,
// disables them all. on_validateSettingsButton_clicked relies on the same mode numbers.
void EncoderWindow::applyVorbisEnablingRule(int mode)
{
    const bool vbr = mode == 1;
    const bool abr = mode == 2;
    m_ui->vorbisVBRQualityComboBox->setEnabled(vbr);
    m_ui->vorbisVBRQualityLabel->setEnabled(vbr);
    m_ui->vorbisABRMinBitRateComboBox->setEnabled(abr);
    m_ui->vorbisABRMinBitRateLabel->setEnabled(abr);
    m_ui->vorbisABRMaxBitRateComboBox->setEnabled(abr);
    m_ui->vorbisABRMaxBitRateLabel->setEnabled(abr);
    m_ui->vorbisBitRateComboBox->setEnabled(mode == 0 || abr);
}

// ---- validation -------------------------------------------------------------

void EncoderWindow::on_validateSettingsButton_clicked()
{
    qDebug() << "Validate settings pressed";
    // The check runs on a copy of the preset, so pressing the button never changes the working
    // copy or the store.
    if (!validateCodecWidgets())
        return;
    const SettingsManager::AudioSettings &audio = m_settings->audioSettings;
    // Tests with two channels as soon as streaming or recording uses a mode other than 0; one
    // channel is used only if both are 0.
    const int channels = audio.streamingChannelMode != 0 || audio.recordingChannelMode != 0 ? 2 : 1;
    qDebug().noquote() << QStringLiteral("Channel count: %1").arg(channels);
    const int id = m_ui->codecRadioButtonGroup->checkedId();
    if (id < 0 || id > 5) {
        setLastError(ORVIX_METHOD + QStringLiteral("Illegal encoder index %1").arg(id), 1,
                     LOG_CRITICAL);
        return;
    }
    // value returns a default preset for an index outside the list, where at would not be allowed.
    EncoderSettings preset = m_encoderSettingsList.value(m_currentEncoderIndex);
    readPageInto(preset, id);
    const QString codecName = QLatin1String(kCodecNames[id]);
    const int deviceRate = audio.sampleRate;

    int requestedRate = 0;
    int requestedBitRate = 0;
    int actualRate = 0;
    int actualBitRate = 0;
    // A failed query leaves its rate unknown, which must not be confused with a real rate of 0 in
    // the comparisons below.
    bool rateKnown = true;
    bool bitRateKnown = true;
    QString rateError;
    QString bitRateError;
    bool abrMinAboveMax = false;
    bool abrOutOfRange = false;
    {
        Encoder encoder(preset.codec);
        // All setters run even if one fails. The combined value tells only that something failed,
        // not which code it was; the text for the user comes from the encoder.
        int result = 0;
        switch (preset.codec) {
        case Encoder::MP3: {
            const auto &mp3 = preset.mp3;
            requestedRate = mp3.sampleRate;
            requestedBitRate = mp3.bitRate;
            result |= encoder.setBitRate(mp3.bitRate);
            // The encoder takes its input at the audio device's rate; the rate chosen in the
            // preset is set separately as the output rate.
            result |= encoder.setSampleRate(deviceRate);
            result |= encoder.setChannelCount(channels);
            result |= encoder.setMP3OutputSampleRate(mp3.sampleRate);
            result |= encoder.setMP3Quality(mp3.quality);
            result |= encoder.setMP3StereoMode(mp3.stereoMode);
            result |= encoder.setMP3BitRateMode(mp3.encodingMode);
            result |= encoder.setMP3VBRQuality(mp3.vbrQuality);
            result |= encoder.setMP3VBRMinBitRate(mp3.vbrMinBitRate);
            result |= encoder.setMP3VBRMaxBitRate(mp3.vbrMaxBitRate);
            result |= encoder.setMP3VBRForceMinBitRate(mp3.vbrForceMinBitRate);
            // An unchecked filter leaves the choice to the library, as on air.
            result |= encoder.setMP3LowpassFreq(mp3.lowPassFreqActive ? int(mp3.lowPassFreq) : 0);
            result |= encoder.setMP3LowpassWidth(mp3.lowPassWidthActive ? int(mp3.lowPassWidth) : 0);
            result |= encoder.setMP3HighpassFreq(mp3.highPassFreqActive ? int(mp3.highPassFreq) : 0);
            result |= encoder.setMP3HighpassWidth(
                mp3.highPassWidthActive ? int(mp3.highPassWidth) : 0);
            break;
        }
        case Encoder::AAC: {
            const auto &aac = preset.aac;
            requestedRate = aac.sampleRate;
            requestedBitRate = aac.bitRate;
            result |= encoder.setBitRate(aac.bitRate);
            result |= encoder.setSampleRate(deviceRate);
            result |= encoder.setChannelCount(channels);
            result |= encoder.setAACOutputSampleRate(aac.sampleRate);
            result |= encoder.setAACProfile(aac.profile);
            result |= encoder.setAACBitRateMode(aac.encodingMode);
            result |= encoder.setAACManualBandwidth(aac.manualBandwidth);
            result |= encoder.setAACEnableManualBandwidth(aac.enableManualBandwidth);
            result |= encoder.setAACAfterBurner(aac.afterburner);
            break;
        }
        case Encoder::OPUS: {
            const auto &opus = preset.opus;
            requestedRate = opus.sampleRate;
            requestedBitRate = opus.bitRate;
            result |= encoder.setBitRate(opus.bitRate);
            result |= encoder.setSampleRate(deviceRate);
            result |= encoder.setChannelCount(channels);
            result |= encoder.setOpusBitrateMode(opus.encodingMode);
            result |= encoder.setOpusQuality(opus.quality);
            result |= encoder.setOpusAudioType(opus.optimization);
            result |= encoder.setOpusBandwidth(opus.maxBandwidth);
            break;
        }
        case Encoder::VORBIS: {
            const auto &vorbis = preset.vorbis;
            requestedRate = vorbis.sampleRate;
            requestedBitRate = vorbis.bitRate;
            result |= encoder.setBitRate(vorbis.bitRate);
            result |= encoder.setSampleRate(deviceRate);
            result |= encoder.setChannelCount(channels);
            result |= encoder.setVorbisOutputSampleRate(vorbis.sampleRate);
            result |= encoder.setVorbisBitRateMode(vorbis.encodingMode);
            result |= encoder.setVorbisVBRQuality(vorbis.vbrQuality);
            result |= encoder.setVorbisABRMinBitRate(vorbis.abrMinBitrate);
            result |= encoder.setVorbisABRMaxBitRate(vorbis.abrMaxBitrate);
            break;
        }
        case Encoder::FLAC:
            // requestedBitRate and actualBitRate both stay 0 for FLAC, so the bit rate comparison
            // in the report finds no difference.
            requestedRate = preset.flac.sampleRate;
            result |= encoder.setSampleRate(deviceRate);
            result |= encoder.setChannelCount(channels);
            result |= encoder.setFLACOutputSampleRate(preset.flac.sampleRate);
            result |= encoder.setFLACEncoderType(FLACEncoder::Stream);
            // The combo index is translated into bits here: 0 means 16 and 1 means 24. For another
            // index the encoder keeps the depth it already has.
            if (preset.flac.bitDepth == 0)
                result |= encoder.setFLACBitDepth(16);
            else if (preset.flac.bitDepth == 1)
                result |= encoder.setFLACBitDepth(24);
            break;
        case Encoder::WAV:
            // WAV has no sample rate of its own in the preset. Requested and actual rate are both
            // set to the device's, so no rate issue or note can arise.
            requestedRate = deviceRate;
            result |= encoder.setSampleRate(deviceRate);
            result |= encoder.setChannelCount(channels);
            // Index 1 means 24 bits and 2 means 32; everything else is taken as 16.
            result |= encoder.setWAVBitDepth(preset.wav.bitDepth == 1 ? 24
                                             : preset.wav.bitDepth == 2 ? 32
                                                                        : 16);
            break;
        }
        if (result != 0) {
            const QString message = tr("Error while setting up %1 encoder").arg(codecName);
            setLastError(ORVIX_METHOD + message, result, LOG_CRITICAL);
            QMessageBox::critical(this, tr("Error"),
                                  message + QStringLiteral("\n\n") + encoder.getLastErrorMessage());
            return;
        }
        // The rates below are asked for only after a successful init, so the report rests on an
        // encoder that accepted the whole setup.
        if (encoder.init() != Encoder::NoError) {
            QMessageBox::critical(this, tr("Error"),
                                  tr("Failed to initialize %1 encoder").arg(codecName));
            return;
        }
        switch (preset.codec) {
        case Encoder::MP3:
        case Encoder::AAC:
        case Encoder::OPUS:
        case Encoder::VORBIS:
            if (encoder.getOutputSampleRate(actualRate) != Encoder::NoError) {
                rateKnown = false;
                rateError = encoder.getLastErrorMessage();
            }
            // In this mode the quality decides and the bit rate combo is disabled. Copying the
            // requested value makes the comparison below come out equal, so no issue is raised
            // about a setting the user cannot change.
            if (preset.codec == Encoder::VORBIS && preset.vorbis.encodingMode == 1) {
                actualBitRate = requestedBitRate;
            } else if (encoder.getBitRate(actualBitRate) != Encoder::NoError) {
                bitRateKnown = false;
                bitRateError = encoder.getLastErrorMessage();
            }
            if (preset.codec == Encoder::VORBIS && preset.vorbis.encodingMode == 2) {
                const auto &v = preset.vorbis;
                // 0 stands for no limit, so the two are compared only when both are set: a minimum
                // of 192 with a maximum of 128 is reported.
                abrMinAboveMax = v.abrMinBitrate != 0 && v.abrMaxBitrate != 0
                    && v.abrMinBitrate > v.abrMaxBitrate;
                // Each limit counts only when set: 64 kbps with a minimum of 96 is out of range,
                // while a minimum of 0 rules nothing out. When the minimum lies above the maximum,
                // no bit rate can fit, so both ABR issues appear together.
                abrOutOfRange = (v.abrMinBitrate > 0 && v.bitRate < v.abrMinBitrate)
                    || (v.abrMaxBitrate > 0 && v.bitRate > v.abrMaxBitrate);
            }
            break;
        case Encoder::FLAC:
            if (encoder.getOutputSampleRate(actualRate) != Encoder::NoError) {
                rateKnown = false;
                rateError = encoder.getLastErrorMessage();
            }
            break;
        case Encoder::WAV:
            actualRate = deviceRate;
            break;
        }
    }

    QString report = tr("Validation result\n\n");
    int issue = 0;
    bool anything = false;
    // Numbers the issues from 1 in the order they are found and records that the closing line
    // about valid settings must not appear.
    const auto openIssue = [&] {
        anything = true;
        report += tr("Issue %1:\n").arg(++issue);
    };
    // A query that failed is no "0 Hz": say so instead of comparing.
    if (!rateKnown) {
        openIssue();
        report += tr("The encoder library did not report the sample rate it will use.\n%1\n\n")
                      .arg(rateError);
    } else if (requestedRate != actualRate) {
        openIssue();
        report += tr("The selected sample rate is not compatible with the current codec settings. ");
        report += tr("As a result, the encoder library will use %1 Hz instead of the selected %2 "
                     "Hz.\n")
                      .arg(actualRate)
                      .arg(requestedRate);
        // The advice follows the direction of the change: if 48000 Hz was chosen and the library
        // uses 24000 Hz, a higher bit rate is suggested.
        report += actualRate < requestedRate
            ? tr("Choosing a higher bit rate may resolve this.\n\n")
            : tr("Choosing a lower bit rate may resolve this.\n\n");
    }
    if (!bitRateKnown) {
        openIssue();
        report += tr("The encoder library did not report the bit rate it will use.\n%1\n\n")
                      .arg(bitRateError);
    } else if (requestedBitRate != actualBitRate) {
        openIssue();
        report += tr("The selected bit rate is not compatible with the current codec settings. ");
        report += tr("As a result, the encoder library will use %1 kbps instead of the selected %2 "
                     "kbps.\n")
                      .arg(actualBitRate)
                      .arg(requestedBitRate);
        // The same idea for the bit rate: 320 kbps chosen but 160 kbps used leads to the advice to
        // raise the sample rate.
        report += actualBitRate < requestedBitRate
            ? tr("Choosing a higher encoding sample rate may resolve this.\n\n")
            : tr("Choosing a lower encoding sample rate may resolve this.\n\n");
    }
    // This is a note and not an issue, so it takes no number. It still sets anything, and the
    // report then ends without the line saying that all settings are valid.
    if (requestedRate != deviceRate) {
        anything = true;
        report += tr("Please note:\n");
        report += tr("The selected encoding sample rate (%1 Hz) differs from the audio device "
                     "sample rate (%2 Hz) (Settings->Audio->Sample Rate).\n")
                      .arg(requestedRate)
                      .arg(deviceRate);
        report += tr("This is not a problem, but you'll get the best performance and audio quality "
                     "when the encoding sample rate matches the audio device sample rate.\n\n");
    }
    if (abrMinAboveMax) {
        openIssue();
        report += tr("The selected ABR min bit rate is greater than the selected ABR max bit "
                     "rate.\n");
    }
    if (abrOutOfRange) {
        openIssue();
        report += tr("The selected bit rate should range between the selected ABR min and max bit "
                     "rates.\n");
    }
    if (!anything)
        report += tr("All settings are valid.\n");
    QMessageBox::information(this, tr("Validation result"), report, QMessageBox::Ok);
}
