/*
 * Edits its own list of cue points and keeps three views of it in step: the list widget, the
 * waveform markers and the position field. One index addresses a cue in m_cues, in the list rows
 * and among the markers, so a change that can alter the time order goes through sortCues,
 * refreshCues and selectCue in turn. Moving Start or End marks it as set by hand, while silence
 * results arrive later through onSilenceDetected and are kept so that resetStartEnd can apply them
 * again. m_settingSpinBox and signal blockers keep the code's own widget updates from coming back
 * as user edits.
 */
#include "TrackCueEditor.h"

#include "ui_TrackPropertiesDialog.h"

#include "TrackCuePreview.h"
#include "library/WaveformAnalyzer.h"
#include "settings/SettingsManager.h"

#include <QColorDialog>
#include <QCoreApplication>
#include <QCursor>
#include <QInputDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

constexpr int kSamplesPerPeak = 512;

} // namespace

QString TrackCueEditor::positionText(double seconds)
{
    // Written as a negated comparison so that NaN, like a negative time, becomes zero before the
    // cast to an integer.
    if (!(seconds > 0.0))
        seconds = 0.0;
    const qint64 whole = qint64(seconds);
    // Rounding can reach 1000, which needs a fourth digit: 59.9996 leaves 999.6 ms, and the cap
    // shows 0:59.999 instead of 0:59.1000.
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

TrackCueEditor::TrackCueEditor(Ui::TrackPropertiesDialog *ui, QWidget *dialog,
    const TrackCuePreview *preview, const QString &filePath, double duration,
    const QList<CuePoint> &cues)
    : m_ui(ui)
    , m_dialog(dialog)
    , m_preview(preview)
    , m_filePath(filePath)
    , m_duration(duration)
    , m_cues(cues)
{
    auto defaultCue = [](CueRole role, double seconds) {
        CuePoint cue;
        cue.role = role;
        cue.positionSeconds = seconds;
        cue.origin = CueOrigin::Automatic;
        return cue;
    };
    // A missing Start goes to the front and a missing End to the back because the stable sort
    // keeps that order on equal times: the added Start stays ahead of another cue at 0.0, and the
    // added End stays behind one at the track's end.
    if (!findCuePoint(m_cues, CueRole::Start))
        m_cues.prepend(defaultCue(CueRole::Start, 0.0));
    if (!findCuePoint(m_cues, CueRole::End))
        m_cues.append(defaultCue(CueRole::End, std::max(m_duration, 0.0)));
    sortCues(-1);

    WaveformWidget *wave = m_ui->cueWaveform;
    wave->setViewMode(WaveformWidget::Overview);
    wave->setTimeRulerVisible(true);
    wave->setOverviewZoomEnabled(true);
    connect(wave, &WaveformWidget::cueMarkerMoved, this, &TrackCueEditor::onCueMarkerMoved);
    connect(wave, &WaveformWidget::cueMarkerMoveFinished, this,
        &TrackCueEditor::onCueMarkerMoveFinished);
    connect(wave, &WaveformWidget::cueMarkerSelected, this, &TrackCueEditor::selectCue);
    connect(wave, &WaveformWidget::overviewZoomChanged, this, &TrackCueEditor::updateZoomDisplay);
    connect(m_ui->resetZoomButton, &QPushButton::clicked, wave, &WaveformWidget::resetOverviewZoom);
    updateZoomDisplay();

    connect(m_ui->cueListWidget, &QListWidget::currentRowChanged, this, &TrackCueEditor::selectCue);
    // Three decimals match the milliseconds shown in the list. The limits are set before
    // valueChanged is connected, so this setup never reaches onCueSpinBoxChanged. Without a known
    // duration a wide limit stands in, as a maximum of 0.0 would pin each cue to the start.
    m_ui->cuePositionSpinBox->setDecimals(3);
    m_ui->cuePositionSpinBox->setSingleStep(0.1);
    m_ui->cuePositionSpinBox->setRange(0.0, m_duration > 0.0 ? m_duration : 99999.0);
    connect(m_ui->cuePositionSpinBox, &QDoubleSpinBox::valueChanged, this,
        &TrackCueEditor::onCueSpinBoxChanged);
    connect(m_ui->cueColorButton, &QPushButton::clicked, this, &TrackCueEditor::changeCueColor);
    connect(m_ui->addCueButton, &QPushButton::clicked, this, &TrackCueEditor::addCue);
    connect(m_ui->removeCueButton, &QPushButton::clicked, this, &TrackCueEditor::removeCue);
    connect(m_ui->resetStartEndButton, &QPushButton::clicked, this, &TrackCueEditor::resetStartEnd);

    updateResetButton();
    showSkipHint();
    refreshCues();
    startWaveformAnalysis();
}

// Sorts m_cues by time and returns the new index of the cue that was at carriedIndex, or -1 if
// that index names no cue. Indexes are sorted rather than cues, so the carried one can be
// recognised afterwards: times 5, 2, 9 give the order 1, 0, 2, and carrying 0 returns 1. Indexes
// held from before the call are stale, so callers must take the returned one.
int TrackCueEditor::sortCues(int carriedIndex)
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

// Used both for a full rebuild and for a single changed row, so that the two give the same text.
QString TrackCueEditor::cueRowText(const CuePoint &cue)
{
    return cuePointDisplayName(cue) + QStringLiteral("  \u2014  ")
        + positionText(cue.positionSeconds);
}

// Rebuilds the rows and markers from m_cues; it must follow any change of order or count, since
// rows and markers are matched by index alone.
void TrackCueEditor::refreshCues()
{
    QListWidget *list = m_ui->cueListWidget;
    {
        // Clearing the list changes its current row, which would otherwise call selectCue(-1) and
        // lose the selection that is restored below.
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
    // The blocker is gone by now, so a change of the current row runs selectCue, which also fills
    // the position field.
    if (m_selectedCue >= 0)
        list->setCurrentRow(m_selectedCue);
    // The selected index counts in the order of the list just sent, so the cues go first.
    m_ui->cueWaveform->setCuePoints(m_cues);
    m_ui->cueWaveform->setSelectedCueIndex(m_selectedCue);
}

// The one place that moves the selection in all views at once; it is called from the list, from
// the markers and after edits. An index outside the list clears the selection and disables the
// controls that need a cue.
void TrackCueEditor::selectCue(int index)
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
        // Without the blocker the row change would call this method again through
        // currentRowChanged.
        const QSignalBlocker blocker(m_ui->cueListWidget);
        m_ui->cueListWidget->setCurrentRow(index);
    }
    m_ui->cuePositionSpinBox->setEnabled(true);
    // The guard makes onCueSpinBoxChanged ignore this value. Otherwise merely selecting Start or
    // End would mark it as set by hand, and the field's rounding would be written back: 1.23456
    // would become 1.235.
    m_settingSpinBox = true;
    m_ui->cuePositionSpinBox->setValue(m_cues[index].positionSeconds);
    m_settingSpinBox = false;
    m_ui->cueColorButton->setEnabled(true);
    m_ui->removeCueButton->setEnabled(true);
    m_ui->cueWaveform->setSelectedCueIndex(index);
}

// Only Start and End change their origin here; other cues keep theirs. The detection threshold is
// dropped because the position no longer comes from a detection. The index must be valid, which
// both callers check beforehand.
void TrackCueEditor::markSetByHand(int index)
{
    CuePoint &cue = m_cues[index];
    if (isStartOrEndCueRole(cue.role)) {
        cue.origin = CueOrigin::ByHand;
        cue.detectedThresholdDb.reset();
    }
    updateResetButton();
}

void TrackCueEditor::updateResetButton()
{
    m_ui->resetStartEndButton->setEnabled(
        !isCuePointAutomatic(m_cues, CueRole::Start) || !isCuePointAutomatic(m_cues, CueRole::End));
}

// Changes one cue in place without sorting, so indexes stay valid. pushToWaveform is false while a
// marker is being dragged, since the waveform is then the source of the position, and true for a
// change typed into the field.
void TrackCueEditor::updateCuePosition(int index, double seconds, bool pushToWaveform)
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

// Sorting waits until the marker is released: reordering during the drag would make the waveform's
// index point at another cue.
void TrackCueEditor::onCueMarkerMoved(int index, double seconds)
{
    updateCuePosition(index, seconds, false);
    if (index >= 0 && index == m_selectedCue) {
        m_settingSpinBox = true;
        m_ui->cuePositionSpinBox->setValue(seconds);
        m_settingSpinBox = false;
    }
}

// Now the order may change: with cues at 0, 10, 20 and 30 s, dropping index 1 at 25 s makes it
// index 2, and the selection follows it there.
void TrackCueEditor::onCueMarkerMoveFinished(int index, double seconds)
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

void TrackCueEditor::onCueSpinBoxChanged(double seconds)
{
    if (m_settingSpinBox || m_selectedCue < 0 || m_selectedCue >= m_cues.size())
        return;
    updateCuePosition(m_selectedCue, seconds, true);
    const int moved = sortCues(m_selectedCue);
    // If the cue kept its index, its neighbours did too, and updateCuePosition has already
    // refreshed the row and the markers. Only a cue that passed another needs the full rebuild.
    if (moved != m_selectedCue) {
        m_selectedCue = moved;
        refreshCues();
        selectCue(moved);
    }
}

void TrackCueEditor::changeCueColor()
{
    if (m_selectedCue < 0 || m_selectedCue >= m_cues.size())
        return;
    const int index = m_selectedCue;
    const QColor color = QColorDialog::getColor(cuePointColor(m_cues[index]), m_dialog,
        QCoreApplication::translate("TrackPropertiesDialog", "Cue Color"));
    // Cancelling the dialog returns an invalid colour.
    if (!color.isValid())
        return;
    // A colour is not a position, so markSetByHand is not called and an automatic Start or End
    // stays automatic.
    m_cues[index].color = color;
    refreshCues();
    selectCue(index);
}

void TrackCueEditor::addCue()
{
    QMenu menu(m_dialog);
    QList<QPair<QAction *, CueRole>> roleActions;
    // Roles already in the list are not offered, so this menu adds each well-known role at most
    // once; custom cues can be added repeatedly.
    for (CueRole role : wellKnownCueRoles()) {
        if (!findCuePoint(m_cues, role))
            roleActions.append({ menu.addAction(cuePointKindDisplayName(role)), role });
    }
    if (!roleActions.isEmpty())
        menu.addSeparator();
    QAction *custom
        = menu.addAction(QCoreApplication::translate("TrackPropertiesDialog", "Custom Cue..."));
    QAction *chosen = menu.exec(QCursor::pos());
    if (!chosen)
        return;

    // Read after the menu closes, so a running preview places the cue where it stands at the
    // choice. Without an open preview the cue goes to the middle, 120 s in a track of 240 s. The
    // upper limit applies only when the duration is known.
    double position = m_preview->position().value_or(m_duration / 2.0);
    position = std::max(position, 0.0);
    if (m_duration > 0.0)
        position = std::min(position, m_duration);

    CuePoint cue;
    cue.positionSeconds = position;
    cue.origin = CueOrigin::Automatic;
    if (chosen == custom) {
        bool ok = false;
        const QString name = QInputDialog::getText(m_dialog,
            QCoreApplication::translate("TrackPropertiesDialog", "New Custom Cue"),
            QCoreApplication::translate("TrackPropertiesDialog", "Cue name:"), QLineEdit::Normal,
            QCoreApplication::translate("TrackPropertiesDialog", "Custom Cue"), &ok)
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
    // The new cue starts as the last element and is carried to its place in time; on a tie it
    // comes after the cues already there.
    const int index = sortCues(int(m_cues.size()) - 1);
    m_selectedCue = index;
    refreshCues();
    selectCue(index);
}

void TrackCueEditor::removeCue()
{
    if (m_selectedCue < 0 || m_selectedCue >= m_cues.size())
        return;
    // The constructor adds a missing Start or End, and this refusal keeps the user from taking
    // either out again.
    if (isStartOrEndCueRole(m_cues[m_selectedCue].role)) {
        QMessageBox::information(m_dialog,
            QCoreApplication::translate("TrackPropertiesDialog", "Cannot Delete"),
            QCoreApplication::translate("TrackPropertiesDialog",
                "The Start and End cue points cannot be deleted. Drag the marker or use the "
                "position field above to move them instead."));
        return;
    }
    m_cues.removeAt(m_selectedCue);
    // Cleared before the rebuild, or the old index would select the cue that moved up into the
    // gap.
    m_selectedCue = -1;
    refreshCues();
    selectCue(-1);
}

// Both cues go back to automatic first, then take the stored detection if one has arrived. The
// selected cue may change its index in the process, so it is carried through the sort.
void TrackCueEditor::resetStartEnd()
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

void TrackCueEditor::updateZoomDisplay()
{
    const WaveformWidget *wave = m_ui->cueWaveform;
    const bool zoomed = wave->isOverviewZoomed();
    m_ui->resetZoomButton->setEnabled(zoomed);
    if (!zoomed || m_duration <= 0.0) {
        m_ui->zoomLevelLabel->setText(
            QCoreApplication::translate("TrackPropertiesDialog", "Zoom: 100%"));
        return;
    }
    // The figure is the visible share of the track, so zooming in lowers it: 60 s visible of 240 s
    // gives 25%. It never drops below 1%.
    const int percent = std::max(1, int(std::lround(wave->visibleDuration() / m_duration * 100.0)));
    m_ui->zoomLevelLabel->setText(
        QCoreApplication::translate("TrackPropertiesDialog", "Zoom: %1%").arg(percent));
}

void TrackCueEditor::showSkipHint()
{
    const SettingsManager::PlayerSettings &player = SettingsManager::instance()->playerSettings;
    QLabel *hint = m_ui->skipCuesHintLabel;
    if (player.skipLeadingSilence && player.skipTrailingSilence) {
        hint->clear();
        hint->hide();
        return;
    }
    if (!player.skipLeadingSilence && !player.skipTrailingSilence) {
        hint->setText(QCoreApplication::translate("TrackPropertiesDialog",
            "Warning:\nThe Start and End cue points are ignored during deck playback "
            "because \"Start deck playback at Start cue point\" and \"Stop deck "
            "playback at End cue point\" are disabled in Settings."));
    } else if (player.skipLeadingSilence) {
        hint->setText(QCoreApplication::translate("TrackPropertiesDialog",
            "Warning:\nThe End cue point is ignored during deck playback because "
            "\"Stop deck playback at End cue point\" is disabled in Settings."));
    } else {
        hint->setText(QCoreApplication::translate("TrackPropertiesDialog",
            "Warning:\nThe Start cue point is ignored during deck playback because "
            "\"Start deck playback at Start cue point\" is disabled in Settings."));
    }
    hint->show();
}

// Connects the results before starting, so that none is missed; they refresh the waveform whenever
// they arrive, with the cues as they are by then.
void TrackCueEditor::startWaveformAnalysis()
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
    connect(
        m_analyzer, &WaveformAnalyzer::silenceDetected, this, &TrackCueEditor::onSilenceDetected);
    if (m_filePath.isEmpty())
        return;
    m_ui->cueWaveform->setAnalysisProgress(0.0f);
    if (m_duration > 0.0) {
        // Stored as well as passed on, because onSilenceDetected needs the threshold this run used
        // even if the setting changes meanwhile.
        m_silenceThresholdDb = SettingsManager::instance()->playerSettings.silenceThresholdDb;
        m_analyzer->start(m_filePath, m_duration, m_silenceThresholdDb, kSamplesPerPeak);
    } else {
        m_analyzer->start(m_filePath, kSamplesPerPeak);
    }
}

// Keeps the result for resetStartEnd, then applies it to the cues. The selection may be on any cue
// at this point and follows it through the sort.
void TrackCueEditor::onSilenceDetected(double startEnd, double endStart)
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
    // Sent last, so a receiver that asks for cuePoints() gets the updated list.
    emit silenceCuesDetected(startEnd, endStart, m_silenceThresholdDb);
}
