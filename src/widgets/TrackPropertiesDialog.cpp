#include "TrackPropertiesDialog.h"

#include "ui_TrackPropertiesDialog.h"

#include "effects/LoudnessMeasurement.h"
#include "foundation/Util.h"
#include "library/LibraryManager.h"
#include "library/WaveformAnalyzer.h"
#include "settings/SettingsManager.h"
#include "sources/APFileSourceNode.h"

#include <QColorDialog>
#include <QCoreApplication>
#include <QCursor>
#include <QDropEvent>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QSet>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

int s_lastTabIndex = 0;

constexpr int kSamplesPerPeak = 512;

bool listHasUid(const QListWidget *list, int uid)
{
    for (int row = 0; row < list->count(); ++row) {
        if (list->item(row)->data(Qt::UserRole).toInt() == uid)
            return true;
    }
    return false;
}

QListWidgetItem *makeTagItem(const QString &name, int uid)
{
    auto *item = new QListWidgetItem(name);
    item->setData(Qt::UserRole, uid);
    return item;
}

} // namespace

TrackPropertiesDialog::TrackPropertiesDialog(const TrackPropertiesData &data, QWidget *parent)
    : QDialog(parent)
    , m_ui(new Ui::TrackPropertiesDialog)
    , m_uid(data.uid)
    , m_filePath(data.filePath)
    , m_duration(data.duration)
    , m_lufsIntegrated(data.lufsIntegrated)
    , m_truePeakDbtp(data.truePeakDbtp)
    , m_hasLoudness(data.hasLoudness)
    , m_isUrl(data.isUrl)
{
    m_ui->setupUi(this);
    setWindowTitle(tr("Track Properties") + QStringLiteral(" - ") + data.title);
    m_ui->buttonBox->button(QDialogButtonBox::Ok)->setText(tr("Save && Close"));
    m_displayName = !data.title.isEmpty() ? data.title : QFileInfo(data.filePath).baseName();

    m_ui->titleValueLabel->setText(data.title);
    m_ui->artistValueLabel->setText(data.artist);
    m_ui->albumValueLabel->setText(data.album);
    m_ui->durationValueLabel->setText(durationText(data.duration));
    m_ui->codecValueLabel->setText(data.codec);
    m_ui->sampleRateValueLabel->setText(
        data.sampleRate > 0 ? QString::number(data.sampleRate) + QStringLiteral(" Hz") : QString());
    m_ui->channelsValueLabel->setText(
        data.channels > 0 ? QString::number(data.channels) : QString());
    m_ui->bitDepthValueLabel->setText(
        data.bitDepth > 0 ? QString::number(data.bitDepth) + QStringLiteral(" bit") : QString());
    m_ui->fileSizeValueLabel->setText(fileSizeText(data.fileSize));
    m_ui->dateAddedValueLabel->setText(data.dateAdded);
    m_ui->pathValueLabel->setText(Util::toDisplayPath(data.filePath));
    m_ui->storageValueLabel->setText(data.isUrl ? tr("Web URL")
            : data.isReferenced                 ? tr("Played from original location")
                                                : tr("Copied into the library"));

    loadTags(data.tags);

    if (m_isUrl) {
        // Removed pages are deleted: nothing of the cue editor or the
        // loudness page exists for a stream.
        for (QWidget *page : { m_ui->cueTab, m_ui->loudnessTab }) {
            m_ui->tabWidget->removeTab(m_ui->tabWidget->indexOf(page));
            delete page;
        }
    } else {
        setUpCueEditor(data.cuePoints);
        connect(m_ui->remeasureLoudnessButton, &QPushButton::clicked, this,
            &TrackPropertiesDialog::onRemeasureLoudness);
        showLoudness();
    }

    m_ui->commentEdit->setPlainText(data.comment);

    for (QListWidget *list : { m_ui->tagListWidget, m_ui->trackTagListWidget }) {
        list->setSelectionMode(QAbstractItemView::ExtendedSelection);
        list->setDragEnabled(true);
        list->setAcceptDrops(true);
        list->setDragDropMode(QAbstractItemView::DragDrop);
        list->setDefaultDropAction(Qt::CopyAction);
        list->installEventFilter(this);
        list->viewport()->installEventFilter(this);
    }

    connect(m_ui->newTagButton, &QPushButton::clicked, this, &TrackPropertiesDialog::newTag);
    connect(m_ui->deleteTagButton, &QPushButton::clicked, this,
        &TrackPropertiesDialog::deleteSelectedTags);
    connect(
        m_ui->assignTagButton, &QPushButton::clicked, this, &TrackPropertiesDialog::assignSelected);
    connect(m_ui->unassignTagButton, &QPushButton::clicked, this,
        &TrackPropertiesDialog::unassignSelected);
    connect(m_ui->tagListWidget, &QListWidget::itemSelectionChanged, this,
        &TrackPropertiesDialog::updateTagButtons);
    connect(m_ui->trackTagListWidget, &QListWidget::itemSelectionChanged, this,
        &TrackPropertiesDialog::updateTagButtons);
    connect(m_ui->tagListWidget, &QListWidget::itemDoubleClicked, this,
        &TrackPropertiesDialog::assignSelected);
    connect(m_ui->trackTagListWidget, &QListWidget::itemDoubleClicked, this,
        &TrackPropertiesDialog::unassignSelected);
    updateTagButtons();

    connect(m_ui->buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);

    if (s_lastTabIndex >= 0 && s_lastTabIndex < m_ui->tabWidget->count())
        m_ui->tabWidget->setCurrentIndex(s_lastTabIndex);
    else
        m_ui->tabWidget->setCurrentIndex(0);
}

TrackPropertiesDialog::~TrackPropertiesDialog()
{
    unbindPreviewSource();
    s_lastTabIndex = m_ui->tabWidget->currentIndex();
    delete m_ui;
}

int TrackPropertiesDialog::lastTabIndex()
{
    return s_lastTabIndex;
}

void TrackPropertiesDialog::setLastTabIndex(int index)
{
    s_lastTabIndex = index;
}

// ---------------------------------------------------------------- accessors

QList<int> TrackPropertiesDialog::trackTagUids() const
{
    QList<int> uids;
    for (int row = 0; row < m_ui->trackTagListWidget->count(); ++row)
        uids.append(m_ui->trackTagListWidget->item(row)->data(Qt::UserRole).toInt());
    return uids;
}

QStringList TrackPropertiesDialog::trackTagNames() const
{
    QStringList names;
    for (int row = 0; row < m_ui->trackTagListWidget->count(); ++row)
        names.append(m_ui->trackTagListWidget->item(row)->text());
    return names;
}

QString TrackPropertiesDialog::comment() const
{
    return m_ui->commentEdit->toPlainText();
}

QList<CuePoint> TrackPropertiesDialog::cuePoints() const
{
    return m_isUrl ? QList<CuePoint>() : m_cues;
}

// ---------------------------------------------------------------- texts

QString TrackPropertiesDialog::durationText(double seconds)
{
    if (!(seconds > 0.0))
        return QString();
    const qint64 whole = qint64(seconds);
    const QLatin1Char zero('0');
    if (whole < 3600)
        return QStringLiteral("%1:%2").arg(whole / 60).arg(whole % 60, 2, 10, zero);
    return QStringLiteral("%1:%2:%3")
        .arg(whole / 3600)
        .arg((whole % 3600) / 60, 2, 10, zero)
        .arg(whole % 60, 2, 10, zero);
}

QString TrackPropertiesDialog::fileSizeText(qint64 bytes)
{
    if (bytes < 1)
        return QString();
    if (bytes <= 1023)
        return QString::number(bytes) + QStringLiteral(" B");
    if (bytes <= 1048575)
        return QString::number(double(bytes) / 1024.0, 'f', 1) + QStringLiteral(" KB");
    return QString::number(double(bytes) / 1048576.0, 'f', 1) + QStringLiteral(" MB");
}

QString TrackPropertiesDialog::cuePositionText(double seconds)
{
    if (!(seconds > 0.0))
        seconds = 0.0;
    const qint64 whole = qint64(seconds);
    const int ms = std::min(int(std::lround((seconds - double(whole)) * 1000.0)), 999);
    const QLatin1Char zero('0');
    if (whole < 3600) {
        return QStringLiteral("%1:%2.%3")
            .arg(whole / 60)
            .arg(whole % 60, 2, 10, zero)
            .arg(ms, 3, 10, zero);
    }
    return QStringLiteral("%1:%2:%3.%4")
        .arg(whole / 3600)
        .arg((whole % 3600) / 60, 2, 10, zero)
        .arg(whole % 60, 2, 10, zero)
        .arg(ms, 3, 10, zero);
}

QString TrackPropertiesDialog::integratedLoudnessText(bool measured, double lufs)
{
    if (!measured)
        return tr("Not measured");
    if (lufs <= -70.0)
        return tr("Silent (-70 LUFS)");
    return QString::number(lufs, 'f', 1) + QStringLiteral(" LUFS");
}

QString TrackPropertiesDialog::truePeakText(bool measured, double dbtp)
{
    if (!measured)
        return tr("Not measured");
    if (dbtp <= -70.0)
        return tr("Silent");
    return QString::number(dbtp, 'f', 1) + QStringLiteral(" dBTP");
}

// ---------------------------------------------------------------- tags

void TrackPropertiesDialog::loadTags(const QStringList &trackTags)
{
    const QList<QPair<int, QString>> tags = LibraryManager::instance()->allTags();
    const QSet<QString> assigned(trackTags.cbegin(), trackTags.cend());
    m_ui->tagListWidget->clear();
    m_ui->trackTagListWidget->clear();
    for (const auto &[uid, name] : tags) {
        m_ui->tagListWidget->addItem(makeTagItem(name, uid));
        if (assigned.contains(name))
            m_ui->trackTagListWidget->addItem(makeTagItem(name, uid));
    }
}

void TrackPropertiesDialog::assignSelected()
{
    for (const QListWidgetItem *item : m_ui->tagListWidget->selectedItems()) {
        const int uid = item->data(Qt::UserRole).toInt();
        if (!listHasUid(m_ui->trackTagListWidget, uid))
            m_ui->trackTagListWidget->addItem(makeTagItem(item->text(), uid));
    }
}

void TrackPropertiesDialog::unassignSelected()
{
    qDeleteAll(m_ui->trackTagListWidget->selectedItems());
    // Deleting items does not always signal a selection change.
    updateTagButtons();
}

void TrackPropertiesDialog::updateTagButtons()
{
    const bool librarySelection = !m_ui->tagListWidget->selectedItems().isEmpty();
    const bool trackSelection = !m_ui->trackTagListWidget->selectedItems().isEmpty();
    m_ui->assignTagButton->setEnabled(librarySelection);
    m_ui->deleteTagButton->setEnabled(librarySelection);
    m_ui->unassignTagButton->setEnabled(trackSelection);
    for (QListWidget *list : { m_ui->tagListWidget, m_ui->trackTagListWidget }) {
        if (list->selectedItems().isEmpty() && list->currentItem())
            list->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    }
}

void TrackPropertiesDialog::newTag()
{
    bool ok = false;
    const QString name = QInputDialog::getText(
        this, tr("New Tag"), tr("Tag name:"), QLineEdit::Normal, QString(), &ok)
                             .trimmed();
    if (!ok || name.isEmpty())
        return;
    const int uid = LibraryManager::instance()->addTag(name);
    if (uid < 0) {
        QMessageBox::warning(this, tr("Error"), tr("Failed to create tag."), QMessageBox::Ok);
        return;
    }
    if (!listHasUid(m_ui->tagListWidget, uid))
        m_ui->tagListWidget->addItem(makeTagItem(name, uid));
}

void TrackPropertiesDialog::deleteSelectedTags()
{
    const QList<QListWidgetItem *> selected = m_ui->tagListWidget->selectedItems();
    if (selected.isEmpty())
        return;
    const QString text = selected.size() == 1
        ? tr("Permanently delete the tag \"%1\" from the library?\nThis will remove it from all "
             "tracks.")
              .arg(selected.first()->text())
        : tr("Permanently delete %n selected tag(s) from the library?\nThis will remove them "
             "from all tracks.",
            nullptr, int(selected.size()));
    if (QMessageBox::question(this, tr("Delete Tags from Library"), text,
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        != QMessageBox::Yes)
        return;

    QList<int> deleted;
    QStringList deletedNames;
    QStringList failed;
    LibraryManager *lib = LibraryManager::instance();
    for (const QListWidgetItem *item : selected) {
        const int uid = item->data(Qt::UserRole).toInt();
        if (lib->deleteTag(uid)) {
            deleted.append(uid);
            deletedNames.append(item->text());
        } else {
            failed.append(item->text());
        }
    }
    // Only what the library really deleted leaves the lists; a tag that
    // stays in the library must stay assignable.
    for (QListWidget *list : { m_ui->tagListWidget, m_ui->trackTagListWidget }) {
        for (int row = list->count() - 1; row >= 0; --row) {
            if (deleted.contains(list->item(row)->data(Qt::UserRole).toInt()))
                delete list->takeItem(row);
        }
    }
    updateTagButtons();
    if (!deleted.isEmpty())
        emit tagsDeletedFromLibrary(deleted, deletedNames);
    if (!failed.isEmpty()) {
        QMessageBox::warning(this, tr("Error"),
            tr("Failed to delete %n tag(s) from the library: %1", nullptr, int(failed.size()))
                .arg(failed.join(QStringLiteral(", "))),
            QMessageBox::Ok);
    }
}

bool TrackPropertiesDialog::eventFilter(QObject *watched, QEvent *event)
{
    QListWidget *library = m_ui->tagListWidget;
    QListWidget *track = m_ui->trackTagListWidget;
    const bool onLibrary = watched == library || watched == library->viewport();
    const bool onTrack = watched == track || watched == track->viewport();
    if (!onLibrary && !onTrack)
        return QDialog::eventFilter(watched, event);

    if (event->type() == QEvent::Drop) {
        auto *drop = static_cast<QDropEvent *>(event);
        // Accepted as a copy whatever the modifiers proposed: a move would make
        // the dragging list drop its own items after the drag.
        if (watched == track->viewport() && drop->source() == library) {
            assignSelected();
            drop->setDropAction(Qt::CopyAction);
            drop->accept();
        } else if (watched == library->viewport() && drop->source() == track) {
            unassignSelected();
            drop->setDropAction(Qt::CopyAction);
            drop->accept();
        } else {
            drop->ignore();
        }
        return true;
    }
    if (event->type() == QEvent::KeyPress && (watched == library || watched == track)) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Delete || key == Qt::Key_Backspace) {
            if (watched == library)
                m_ui->deleteTagButton->click();
            else
                m_ui->unassignTagButton->click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// ---------------------------------------------------------------- cue editor

void TrackPropertiesDialog::setUpCueEditor(const QList<CuePoint> &cues)
{
    m_cues = cues;
    auto defaultCue = [](CueRole role, double seconds) {
        CuePoint cue;
        cue.role = role;
        cue.positionSeconds = seconds;
        cue.origin = CueOrigin::Automatic;
        return cue;
    };
    if (!findCuePoint(m_cues, CueRole::Start))
        m_cues.prepend(defaultCue(CueRole::Start, 0.0));
    if (!findCuePoint(m_cues, CueRole::End))
        m_cues.append(defaultCue(CueRole::End, std::max(m_duration, 0.0)));
    sortCues(-1);

    WaveformWidget *wave = m_ui->cueWaveform;
    wave->setViewMode(WaveformWidget::Overview);
    wave->setTimeRulerVisible(true);
    wave->setOverviewZoomEnabled(true);
    connect(wave, &WaveformWidget::seekRequested, this, &TrackPropertiesDialog::onPreviewSeek);
    connect(wave, &WaveformWidget::cueMarkerMoved, this, &TrackPropertiesDialog::onCueMarkerMoved);
    connect(wave, &WaveformWidget::cueMarkerMoveFinished, this,
        &TrackPropertiesDialog::onCueMarkerMoveFinished);
    connect(wave, &WaveformWidget::cueMarkerSelected, this, &TrackPropertiesDialog::selectCue);
    connect(wave, &WaveformWidget::overviewZoomChanged, this,
        &TrackPropertiesDialog::updateZoomDisplay);
    connect(m_ui->resetZoomButton, &QPushButton::clicked, wave, &WaveformWidget::resetOverviewZoom);
    updateZoomDisplay();

    connect(m_ui->previewPlayButton, &QPushButton::toggled, this,
        &TrackPropertiesDialog::onPreviewPlayToggled);
    connect(
        m_ui->previewStopButton, &QPushButton::clicked, this, &TrackPropertiesDialog::stopPreview);
    m_ui->previewStopButton->setIcon(QIcon(QStringLiteral("icons:stop.png")));
    setPlayIcon(true);
    Util::setCheckedQuietly(m_ui->previewPlayButton, false);

    connect(m_ui->cueListWidget, &QListWidget::currentRowChanged, this,
        &TrackPropertiesDialog::selectCue);
    m_ui->cuePositionSpinBox->setDecimals(3);
    m_ui->cuePositionSpinBox->setSingleStep(0.1);
    m_ui->cuePositionSpinBox->setRange(0.0, m_duration > 0.0 ? m_duration : 99999.0);
    connect(m_ui->cuePositionSpinBox, &QDoubleSpinBox::valueChanged, this,
        &TrackPropertiesDialog::onCueSpinBoxChanged);
    connect(
        m_ui->cueColorButton, &QPushButton::clicked, this, &TrackPropertiesDialog::changeCueColor);
    connect(m_ui->addCueButton, &QPushButton::clicked, this, &TrackPropertiesDialog::addCue);
    connect(m_ui->removeCueButton, &QPushButton::clicked, this, &TrackPropertiesDialog::removeCue);
    connect(m_ui->resetStartEndButton, &QPushButton::clicked, this,
        &TrackPropertiesDialog::resetStartEnd);

    updateResetButton();
    showSkipHint();
    refreshCues();
    startWaveformAnalysis();
}

int TrackPropertiesDialog::sortCues(int carriedIndex)
{
    QList<int> order(m_cues.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
        [this](int a, int b) { return m_cues[a].positionSeconds < m_cues[b].positionSeconds; });
    QList<CuePoint> sorted;
    sorted.reserve(m_cues.size());
    int newIndex = -1;
    for (int i = 0; i < order.size(); ++i) {
        sorted.append(m_cues[order[i]]);
        if (order[i] == carriedIndex)
            newIndex = i;
    }
    m_cues = sorted;
    return newIndex;
}

QString TrackPropertiesDialog::cueRowText(const CuePoint &cue) const
{
    return cuePointDisplayName(cue) + QStringLiteral("  \u2014  ")
        + cuePositionText(cue.positionSeconds);
}

void TrackPropertiesDialog::refreshCues()
{
    QListWidget *list = m_ui->cueListWidget;
    {
        const QSignalBlocker blocker(list);
        list->clear();
        for (const CuePoint &cue : std::as_const(m_cues)) {
            QPixmap swatch(12, 12);
            swatch.fill(cuePointColor(cue));
            list->addItem(new QListWidgetItem(QIcon(swatch), cueRowText(cue)));
        }
    }
    if (m_selectedCue >= m_cues.size())
        m_selectedCue = -1;
    if (m_selectedCue >= 0)
        list->setCurrentRow(m_selectedCue);
    m_ui->cueWaveform->setCuePoints(m_cues);
    m_ui->cueWaveform->setSelectedCueIndex(m_selectedCue);
}

void TrackPropertiesDialog::selectCue(int index)
{
    if (index < 0 || index >= m_cues.size()) {
        m_selectedCue = -1;
        m_settingSpinBox = true;
        m_ui->cuePositionSpinBox->setEnabled(false);
        m_settingSpinBox = false;
        m_ui->cueColorButton->setEnabled(false);
        m_ui->removeCueButton->setEnabled(false);
        {
            const QSignalBlocker blocker(m_ui->cueListWidget);
            m_ui->cueListWidget->setCurrentRow(-1);
        }
        m_ui->cueWaveform->setSelectedCueIndex(-1);
        return;
    }
    m_selectedCue = index;
    if (m_ui->cueListWidget->currentRow() != index) {
        const QSignalBlocker blocker(m_ui->cueListWidget);
        m_ui->cueListWidget->setCurrentRow(index);
    }
    m_ui->cuePositionSpinBox->setEnabled(true);
    m_settingSpinBox = true;
    m_ui->cuePositionSpinBox->setValue(m_cues[index].positionSeconds);
    m_settingSpinBox = false;
    m_ui->cueColorButton->setEnabled(true);
    m_ui->removeCueButton->setEnabled(true);
    m_ui->cueWaveform->setSelectedCueIndex(index);
}

void TrackPropertiesDialog::markSetByHand(int index)
{
    CuePoint &cue = m_cues[index];
    if (isStartOrEndCueRole(cue.role)) {
        cue.origin = CueOrigin::ByHand;
        cue.detectedThresholdDb.reset();
    }
    updateResetButton();
}

void TrackPropertiesDialog::updateResetButton()
{
    m_ui->resetStartEndButton->setEnabled(
        !isCuePointAutomatic(m_cues, CueRole::Start) || !isCuePointAutomatic(m_cues, CueRole::End));
}

void TrackPropertiesDialog::updateCuePosition(int index, double seconds, bool pushToWaveform)
{
    if (index < 0 || index >= m_cues.size())
        return;
    m_cues[index].positionSeconds = seconds;
    markSetByHand(index);
    if (QListWidgetItem *item = m_ui->cueListWidget->item(index))
        item->setText(cueRowText(m_cues[index]));
    if (pushToWaveform) {
        m_ui->cueWaveform->setCuePoints(m_cues);
        m_ui->cueWaveform->setSelectedCueIndex(m_selectedCue);
    }
}

void TrackPropertiesDialog::onCueMarkerMoved(int index, double seconds)
{
    updateCuePosition(index, seconds, false);
    if (index >= 0 && index == m_selectedCue) {
        m_settingSpinBox = true;
        m_ui->cuePositionSpinBox->setValue(seconds);
        m_settingSpinBox = false;
    }
}

void TrackPropertiesDialog::onCueMarkerMoveFinished(int index, double seconds)
{
    if (index < 0 || index >= m_cues.size())
        return;
    m_cues[index].positionSeconds = seconds;
    markSetByHand(index);
    const int moved = sortCues(index);
    m_selectedCue = moved;
    refreshCues();
    selectCue(moved);
}

void TrackPropertiesDialog::onCueSpinBoxChanged(double seconds)
{
    if (m_settingSpinBox || m_selectedCue < 0 || m_selectedCue >= m_cues.size())
        return;
    updateCuePosition(m_selectedCue, seconds, true);
    const int moved = sortCues(m_selectedCue);
    if (moved != m_selectedCue) {
        m_selectedCue = moved;
        refreshCues();
        selectCue(moved);
    }
}

void TrackPropertiesDialog::changeCueColor()
{
    if (m_selectedCue < 0 || m_selectedCue >= m_cues.size())
        return;
    const int index = m_selectedCue;
    const QColor color
        = QColorDialog::getColor(cuePointColor(m_cues[index]), this, tr("Cue Color"));
    if (!color.isValid())
        return;
    m_cues[index].color = color;
    refreshCues();
    selectCue(index);
}

void TrackPropertiesDialog::addCue()
{
    QMenu menu(this);
    QList<QPair<QAction *, CueRole>> roleActions;
    for (CueRole role : wellKnownCueRoles()) {
        if (!findCuePoint(m_cues, role))
            roleActions.append({ menu.addAction(cuePointKindDisplayName(role)), role });
    }
    if (!roleActions.isEmpty())
        menu.addSeparator();
    QAction *custom = menu.addAction(tr("Custom Cue..."));
    QAction *chosen = menu.exec(QCursor::pos());
    if (!chosen)
        return;

    const APFileSourceNode *source = m_previewSource.data();
    double position = source && source->isFileOpen() ? source->getPosition() : m_duration / 2.0;
    position = std::max(position, 0.0);
    if (m_duration > 0.0)
        position = std::min(position, m_duration);

    CuePoint cue;
    cue.positionSeconds = position;
    cue.origin = CueOrigin::Automatic;
    if (chosen == custom) {
        bool ok = false;
        const QString name = QInputDialog::getText(
            this, tr("New Custom Cue"), tr("Cue name:"), QLineEdit::Normal, tr("Custom Cue"), &ok)
                                 .trimmed();
        if (!ok || name.isEmpty())
            return;
        cue.role = CueRole::Custom;
        cue.label = name;
    } else {
        const auto it = std::find_if(roleActions.cbegin(), roleActions.cend(),
            [chosen](const auto &entry) { return entry.first == chosen; });
        if (it == roleActions.cend())
            return;
        cue.role = it->second;
    }
    m_cues.append(cue);
    const int index = sortCues(int(m_cues.size()) - 1);
    m_selectedCue = index;
    refreshCues();
    selectCue(index);
}

void TrackPropertiesDialog::removeCue()
{
    if (m_selectedCue < 0 || m_selectedCue >= m_cues.size())
        return;
    if (isStartOrEndCueRole(m_cues[m_selectedCue].role)) {
        QMessageBox::information(this, tr("Cannot Delete"),
            tr("The Start and End cue points cannot be deleted. Drag the marker or use the "
               "position field above to move them instead."));
        return;
    }
    m_cues.removeAt(m_selectedCue);
    m_selectedCue = -1;
    refreshCues();
    selectCue(-1);
}

void TrackPropertiesDialog::resetStartEnd()
{
    resetStartEndCuesToAutomatic(m_cues);
    if (m_hasDetection)
        applyDetectedStartEndCues(
            m_cues, m_detectedStartEnd, m_detectedEndStart, m_silenceThresholdDb);
    m_selectedCue = sortCues(m_selectedCue);
    refreshCues();
    if (m_selectedCue >= 0)
        selectCue(m_selectedCue);
    m_ui->cueWaveform->setCuePoints(m_cues);
    m_ui->cueWaveform->setSelectedCueIndex(m_selectedCue);
    updateResetButton();
}

void TrackPropertiesDialog::updateZoomDisplay()
{
    const WaveformWidget *wave = m_ui->cueWaveform;
    const bool zoomed = wave->isOverviewZoomed();
    m_ui->resetZoomButton->setEnabled(zoomed);
    if (!zoomed || m_duration <= 0.0) {
        m_ui->zoomLevelLabel->setText(tr("Zoom: 100%"));
        return;
    }
    const int percent = std::max(1, int(std::lround(wave->visibleDuration() / m_duration * 100.0)));
    m_ui->zoomLevelLabel->setText(tr("Zoom: %1%").arg(percent));
}

void TrackPropertiesDialog::showSkipHint()
{
    const SettingsManager::PlayerSettings &player = SettingsManager::instance()->playerSettings;
    QLabel *hint = m_ui->skipCuesHintLabel;
    if (player.skipLeadingSilence && player.skipTrailingSilence) {
        hint->clear();
        hint->hide();
        return;
    }
    if (!player.skipLeadingSilence && !player.skipTrailingSilence) {
        hint->setText(tr("Warning:\nThe Start and End cue points are ignored during deck playback "
                         "because \"Start deck playback at Start cue point\" and \"Stop deck "
                         "playback at End cue point\" are disabled in Settings."));
    } else if (player.skipLeadingSilence) {
        hint->setText(tr("Warning:\nThe End cue point is ignored during deck playback because "
                         "\"Stop deck playback at End cue point\" is disabled in Settings."));
    } else {
        hint->setText(tr("Warning:\nThe Start cue point is ignored during deck playback because "
                         "\"Start deck playback at Start cue point\" is disabled in Settings."));
    }
    hint->show();
}

// ---------------------------------------------------------------- preview

void TrackPropertiesDialog::setPreviewSource(APFileSourceNode *node)
{
    if (m_isUrl)
        return;
    if (node == m_previewSource && m_previewBound == bool(node))
        return;
    unbindPreviewSource();
    m_previewSource = node;
    m_previewBound = node != nullptr;
    m_ui->previewStopButton->setEnabled(false);
    if (!node) {
        m_ui->previewPlayButton->setEnabled(true);
        return;
    }
    // The audio chain may drop its node while the dialog is open; from then on
    // the preview is unavailable.
    connect(node, &QObject::destroyed, this, &TrackPropertiesDialog::previewSourceGone);
    connect(
        node, &APFileSourceNode::positionChanged, m_ui->cueWaveform, &WaveformWidget::setPosition);
    connect(node, &APFileSourceNode::playbackFinished, this, &TrackPropertiesDialog::stopPreview);
    if (!m_filePath.isEmpty())
        node->openFile(m_filePath, false);
    m_ui->previewPlayButton->setEnabled(node->isFileOpen());
}

void TrackPropertiesDialog::unbindPreviewSource()
{
    if (!m_previewBound)
        return;
    if (APFileSourceNode *node = m_previewSource.data()) {
        stopPreview();
        disconnect(node, nullptr, this, nullptr);
        disconnect(node, nullptr, m_ui->cueWaveform, nullptr);
        node->closeFile();
    } else {
        stopPreview();
    }
    m_previewSource.clear();
    m_previewBound = false;
}

void TrackPropertiesDialog::previewSourceGone()
{
    // QPointer is already null here: no call reaches the dying node.
    m_previewSource.clear();
    stopPreview();
    m_previewBound = false;
    m_ui->previewPlayButton->setEnabled(true);
}

void TrackPropertiesDialog::setPlayIcon(bool paused)
{
    m_ui->previewPlayButton->setIcon(
        QIcon(paused ? QStringLiteral("icons:play.png") : QStringLiteral("icons:pause.png")));
}

void TrackPropertiesDialog::onPreviewPlayToggled()
{
    APFileSourceNode *source = m_previewSource.data();
    if (!source) {
        Util::setCheckedQuietly(m_ui->previewPlayButton, false);
        QMessageBox::information(this, tr("Preview Unavailable"),
            tr("Preview playback requires a monitor device to be selected in the audio "
               "settings."));
        return;
    }
    if (!source->isFileOpen()) {
        Util::setCheckedQuietly(m_ui->previewPlayButton, false);
        return;
    }
    if (source->isActive()) {
        source->pause();
        m_ui->cueWaveform->setPlaying(false);
        setPlayIcon(true);
        Util::setCheckedQuietly(m_ui->previewPlayButton, false);
        return;
    }
    source->play();
    m_ui->cueWaveform->setPlaying(true);
    setPlayIcon(false);
    Util::setCheckedQuietly(m_ui->previewPlayButton, true);
    m_ui->previewStopButton->setEnabled(true);
    if (!m_previewActive) {
        m_previewActive = true;
        emit previewCueActiveChanged(true);
    }
}

void TrackPropertiesDialog::stopPreview()
{
    if (APFileSourceNode *source = m_previewSource.data())
        source->stop();
    m_ui->cueWaveform->setPlaying(false);
    m_ui->cueWaveform->setPosition(0.0);
    setPlayIcon(true);
    Util::setCheckedQuietly(m_ui->previewPlayButton, false);
    m_ui->previewStopButton->setEnabled(false);
    if (m_previewActive) {
        m_previewActive = false;
        emit previewCueActiveChanged(false);
    }
}

void TrackPropertiesDialog::onPreviewSeek(double seconds)
{
    if (APFileSourceNode *source = m_previewSource.data(); source && source->isFileOpen())
        source->seek(seconds);
    m_ui->cueWaveform->setPosition(seconds);
}

// ---------------------------------------------------------------- loudness

void TrackPropertiesDialog::showLoudness()
{
    m_ui->loudnessValueLabel->setText(integratedLoudnessText(m_hasLoudness, m_lufsIntegrated));
    m_ui->truePeakValueLabel->setText(truePeakText(m_hasLoudness, m_truePeakDbtp));
}

void TrackPropertiesDialog::setLoudnessResultHandler(
    QObject *receiver, LoudnessResultHandler handler)
{
    m_loudnessReceiver = receiver;
    m_loudnessHandler = std::move(handler);
}

void TrackPropertiesDialog::onRemeasureLoudness()
{
    if (m_filePath.isEmpty() || m_isUrl || m_measuring)
        return;
    m_measuring = true;
    m_ui->remeasureLoudnessButton->setEnabled(false);
    m_ui->loudnessValueLabel->setText(tr("Measuring..."));
    m_ui->truePeakValueLabel->clear();
    emit silenceAnalysisStarted(m_displayName);

    // A finished measurement is never lost: the watcher belongs to the
    // handler's receiver (the player window) or the application, not to the
    // dialog, so the library and the window take the result even when the
    // dialog was closed before the measurement ended.
    QObject *owner = m_loudnessReceiver ? m_loudnessReceiver.data() : QCoreApplication::instance();
    auto *watcher = new QFutureWatcher<LoudnessMeasurement>(owner);
    const QPointer<TrackPropertiesDialog> dialog(this);
    const int uid = m_uid;
    const QPointer<QObject> receiver = m_loudnessReceiver;
    const LoudnessResultHandler handler = m_loudnessHandler;
    connect(
        watcher, &QFutureWatcherBase::finished, owner, [watcher, dialog, uid, receiver, handler] {
            const LoudnessMeasurement result = watcher->result();
            watcher->deleteLater();
            if (result.valid) {
                LibraryManager *lib = LibraryManager::instance();
                if (lib->isOpen())
                    lib->updateTrackLoudness(uid, result.lufsIntegrated, result.truePeakDbtp);
                if (handler && receiver)
                    handler(uid, result.lufsIntegrated, result.truePeakDbtp);
            }
            if (dialog)
                dialog->onRemeasureFinished(result);
        });
    const QString path = m_filePath;
    const double duration = m_duration;
    watcher->setFuture(QtConcurrent::run(
        [path, duration] { return measureFileLoudness(path, duration, nullptr); }));
}

void TrackPropertiesDialog::onRemeasureFinished(const LoudnessMeasurement &result)
{
    m_measuring = false;
    emit silenceAnalysisFinished(m_displayName);
    m_ui->remeasureLoudnessButton->setEnabled(true);
    if (result.valid) {
        m_lufsIntegrated = result.lufsIntegrated;
        m_truePeakDbtp = result.truePeakDbtp;
        m_hasLoudness = true;
        showLoudness();
    } else {
        m_ui->loudnessValueLabel->setText(tr("Measurement failed"));
        m_ui->truePeakValueLabel->clear();
    }
}

void TrackPropertiesDialog::startWaveformAnalysis()
{
    m_analyzer = new WaveformAnalyzer(this);
    connect(m_analyzer, &WaveformAnalyzer::analysisComplete, this,
        [this](const QList<float> &minPeaks, const QList<float> &maxPeaks, double) {
            m_ui->cueWaveform->setWaveform(minPeaks, maxPeaks, m_duration);
            m_ui->cueWaveform->setCuePoints(m_cues);
            m_ui->cueWaveform->setSelectedCueIndex(m_selectedCue);
        });
    connect(m_analyzer, &WaveformAnalyzer::analysisProgress, m_ui->cueWaveform,
        &WaveformWidget::setAnalysisProgress);
    connect(m_analyzer, &WaveformAnalyzer::silenceDetected, this,
        &TrackPropertiesDialog::onSilenceDetected);
    if (m_filePath.isEmpty())
        return;
    m_ui->cueWaveform->setAnalysisProgress(0.0f);
    if (m_duration > 0.0) {
        m_silenceThresholdDb = SettingsManager::instance()->playerSettings.silenceThresholdDb;
        m_analyzer->start(m_filePath, m_duration, m_silenceThresholdDb, kSamplesPerPeak);
    } else {
        m_analyzer->start(m_filePath, kSamplesPerPeak);
    }
}

void TrackPropertiesDialog::onSilenceDetected(double startEnd, double endStart)
{
    m_detectedStartEnd = startEnd;
    m_detectedEndStart = endStart;
    m_hasDetection = true;
    applyDetectedStartEndCues(m_cues, startEnd, endStart, m_silenceThresholdDb);
    m_selectedCue = sortCues(m_selectedCue);
    refreshCues();
    if (m_selectedCue >= 0)
        selectCue(m_selectedCue);
    m_ui->cueWaveform->setCuePoints(m_cues);
    m_ui->cueWaveform->setSelectedCueIndex(m_selectedCue);
    updateResetButton();
    emit silenceCuesDetected(startEnd, endStart, m_silenceThresholdDb);
}
