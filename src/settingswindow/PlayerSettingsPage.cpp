/*
 * Runs the player settings page: it mirrors the player settings in widgets, shows library and
 * loudness figures, and moves, opens or cleans up the library folder. Edits go into the settings
 * record at once and are announced by settingsChanged(). Loudness analysis and cue resets are not
 * done here: the page emits a request, and the setLoudness... and setLoadedTracks... methods bring
 * the state back to the widgets. The library is one shared LibraryManager instance, and
 * libraryAvailable() comes before the counts are read because it may have to open the database
 * first. Folder changes go through switchLibraryFolder(), which asks before it touches anything.
 */
#include "PlayerSettingsPage.h"

#include "SettingsPageTools.h"
#include "foundation/Util.h"
#include "library/LibraryManager.h"
#include "settings/SettingsManager.h"
#include "ui_PlayerSettingsPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QUrl>

#include <algorithm>

namespace {

// 1024-based size with one decimal; the unit comes with its separator.
QString formatSize(qint64 bytes, const QString &kb, const QString &mb, const QString &gb)
{
    // Up to 1048575 bytes the size is in KB, and from 1048576 in MB: 1536 bytes give "1.5" and the
    // KB unit, 1048576 bytes give "1.0" and the MB unit. Just below the limit rounding shows
    // "1024.0" KB.
    if (bytes <= 1048575)
        return QString::number(double(bytes) / 1024.0, 'f', 1) + kb;
    // GB begins at 1073741824 bytes, so what remains for the last line is the MB range.
    if (bytes > 1073741823)
        return QString::number(double(bytes) / 1073741824.0, 'f', 1) + gb;
    return QString::number(double(bytes) / 1048576.0, 'f', 1) + mb;
}

// Rows of the legacy metadata encoding list; the row is the stored value.
const char *const kLegacyEncodings[] = {
    QT_TRANSLATE_NOOP("PlayerSettingsPage", "Western European (Windows-1252)"),
    QT_TRANSLATE_NOOP("PlayerSettingsPage", "Cyrillic (Windows-1251)"),
    QT_TRANSLATE_NOOP("PlayerSettingsPage", "Greek (Windows-1253)"),
    QT_TRANSLATE_NOOP("PlayerSettingsPage", "Central European (Windows-1250)"),
    QT_TRANSLATE_NOOP("PlayerSettingsPage", "Turkish (Windows-1254)"),
    QT_TRANSLATE_NOOP("PlayerSettingsPage", "Baltic (Windows-1257)"),
    QT_TRANSLATE_NOOP("PlayerSettingsPage", "Arabic (Windows-1256)"),
    QT_TRANSLATE_NOOP("PlayerSettingsPage", "Hebrew (Windows-1255)"),
    QT_TRANSLATE_NOOP("PlayerSettingsPage", "Thai (Windows-874)"),
};

} // namespace

PlayerSettingsPage::PlayerSettingsPage(
    SettingsManager *settings, LastError *errors, SettingsPageTools *tools, QWidget *parent)
    : SettingsPage(settings, errors, tools, parent)
    , m_ui(std::make_unique<Ui::PlayerSettingsPage>())
{
    m_ui->setupUi(this);
    // What an empty choice means: the instance's own folder, else the default one.
    const QString instanceDirectory = m_settings->getInstanceDirectory();
    m_ui->libraryPathLineEdit->setPlaceholderText(
        Util::toDisplayPath(instanceDirectory.isEmpty() ? LibraryManager::defaultTrackStorePath()
                                                        : QDir::cleanPath(instanceDirectory)));
    Util::setTextQuietly(
        m_ui->libraryPathLineEdit, Util::toDisplayPath(m_settings->getTrackStorePath()));
    updateShowsFolderField();

    // toggled() reports both directions, so watching the reference button alone covers both
    // choices: on stores 1, off stores 0. The hint is rewritten because it reads the button's
    // state.
    connect(m_ui->libraryImportReferenceRadioButton, &QRadioButton::toggled, this,
        [this](bool checked) {
            m_settings->playerSettings.libraryImportMode = checked ? 1 : 0;
            updateImportHint();
            emit settingsChanged();
        });
    connect(m_ui->normalizationEnabledCheckBox, &QCheckBox::stateChanged, this,
        [this](int state) { normalizationStateChanged(Qt::CheckState(state)); });
    // Pairs each spin box with the setting it edits, so one loop makes the connections. The boxes
    // further down follow the same pattern.
    const QList<QPair<QDoubleSpinBox *, double SettingsManager::PlayerSettings::*>> spins = {
        { m_ui->normalizationTargetLufsSpinBox,
            &SettingsManager::PlayerSettings::normalizationTargetLufs },
        { m_ui->normalizationCeilingSpinBox,
            &SettingsManager::PlayerSettings::normalizationTruePeakCeilingDbtp },
        { m_ui->normalizationMaxBoostSpinBox,
            &SettingsManager::PlayerSettings::normalizationMaxBoostDb },
    };
    for (const auto &[spin, field] : spins) {
        // The init-capture copies the member pointer into the handler. A reference to the loop's
        // binding would dangle, since the handler runs long after the loop has ended.
        connect(spin, &QDoubleSpinBox::valueChanged, this, [this, field = field](double value) {
            m_settings->playerSettings.*field = value;
            emit settingsChanged();
        });
    }
    const QList<QPair<QCheckBox *, bool SettingsManager::PlayerSettings::*>> boxes = {
        { m_ui->skipLeadingSilenceCheckBox, &SettingsManager::PlayerSettings::skipLeadingSilence },
        { m_ui->skipTrailingSilenceCheckBox,
            &SettingsManager::PlayerSettings::skipTrailingSilence },
        { m_ui->padSkipLeadingSilenceCheckBox,
            &SettingsManager::PlayerSettings::padSkipLeadingSilence },
        { m_ui->padSkipTrailingSilenceCheckBox,
            &SettingsManager::PlayerSettings::padSkipTrailingSilence },
    };
    for (const auto &[box, field] : boxes) {
        connect(box, &QCheckBox::stateChanged, this, [this, field = field](int state) {
            m_settings->playerSettings.*field = state == Qt::Checked;
            emit settingsChanged();
        });
    }
    connect(m_ui->silenceSkipThresholdSpinBox, &QSpinBox::valueChanged, this, [this](int value) {
        m_settings->playerSettings.silenceThresholdDb = value;
        emit settingsChanged();
    });
    connect(m_ui->loudnessAnalyzeAllButton, &QPushButton::clicked, this, [this] {
        // One button has two roles: while an analysis runs it asks for cancelling, otherwise for a
        // start. setLoudnessAnalysisRunning() switches both the role and the caption.
        if (m_loudnessAnalysisRunning) {
            emit cancelAnalyzeAllLoudnessRequested();
            return;
        }
        if (libraryAvailable()) {
            LibraryManager *library = LibraryManager::instance();
            // A start is requested only if some track lacks a measurement: 119 of 120 emits the
            // request, 120 of 120 leads to the message.
            if (library->measuredTrackCount() < library->trackCount()) {
                emit analyzeAllLoudnessRequested();
                return;
            }
        }
        QMessageBox::information(
            this, tr("Analyze Loudness"), tr("All tracks are already analyzed."), QMessageBox::Ok);
    });
    connect(m_ui->updateLoadedTracksCuesButton, &QPushButton::clicked, this,
        &PlayerSettingsPage::updateLoadedTracksCuesRequested);
    connect(m_ui->resetAllCuesButton, &QPushButton::clicked, this, [this] {
        const QString title = tr("Reset All Start / End Cue Points");
        // The order matters: libraryAvailable() may open the database, and without a library the
        // track count is not asked for.
        if (!libraryAvailable() || LibraryManager::instance()->trackCount() < 1) {
            QMessageBox::information(this, title, tr("Your library is empty."), QMessageBox::Ok);
            return;
        }
        // No is the default button, so a quick Return does not discard cue points. On Yes the page
        // just emits the request; the receiver does the reset.
        const auto answer = QMessageBox::warning(this, title,
            tr("The Start and End cue points of every track in your library will be detected "
               "again the next time the track is loaded, with the current detection threshold. "
               "This includes the Start and End cue points you moved by hand, so those changes "
               "will be lost.\n\nThis cannot be undone. Continue?"),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        if (answer == QMessageBox::Yes)
            emit resetAllStartEndCuesRequested();
    });

    QComboBox *encodings = m_ui->icyMetadataEncodingComboBox;
    // The row number is attached as item data and is also what gets stored. Inserting or moving an
    // entry would give saved settings another encoding, so new entries belong at the end.
    for (int i = 0; i < int(std::size(kLegacyEncodings)); ++i)
        Util::addItemQuietly(encodings, tr(kLegacyEncodings[i]), i);
    // Measured from the filled list, so the longest translated name fits, with a fixed margin
    // added.
    int widest = 0;
    for (int i = 0; i < encodings->count(); ++i)
        widest
            = std::max(widest, encodings->fontMetrics().horizontalAdvance(encodings->itemText(i)));
    encodings->setMinimumWidth(widest + 40);
    // Connected after the rows are in place: a combo box moves from no selection to row 0 when its
    // first item arrives, and that must not overwrite the stored encoding.
    connect(encodings, &QComboBox::currentIndexChanged, this, [this](int index) {
        // Index -1 means that no row is selected, which is not an encoding and is not stored.
        if (index < 0)
            return;
        m_settings->playerSettings.icyMetadataLegacyEncoding = index;
        emit settingsChanged();
    });

    m_ui->loudnessAnalysisProgressBar->hide();
    // A range of 0 to 1 at value 0 draws an empty bar; a range of 0 to 0 would make QProgressBar
    // show its busy animation.
    m_ui->loudnessAnalysisProgressBar->setRange(0, 1);
    m_ui->loudnessAnalysisProgressBar->setValue(0);
    // Stays disabled until setLoadedTracksNeedCueUpdate() reports that loaded tracks need it.
    m_ui->updateLoadedTracksCuesButton->setEnabled(false);

    LibraryManager *library = LibraryManager::instance();
    // Counting is skipped while the window is hidden. load() refreshes the figures, so they catch
    // up when the page is loaded again.
    connect(library, &LibraryManager::tracksImported, this, [this] {
        if (window()->isVisible())
            refreshLibraryStats();
    });
    connect(library, &LibraryManager::tracksConsolidated, this, [this] {
        if (window()->isVisible())
            refreshLibraryStats();
    });
    refreshLibraryStats();
}

PlayerSettingsPage::~PlayerSettingsPage() = default;

void PlayerSettingsPage::setLoudnessAnalysisRunning(bool running)
{
    // The click handler of the button reads this flag, so it has to change together with the
    // caption.
    m_loudnessAnalysisRunning = running;
    m_ui->loudnessAnalyzeAllButton->setText(running ? tr("Cancel") : tr("Analyze tracks now"));
    m_ui->loudnessAnalysisProgressBar->setVisible(running);
    if (!running) {
        m_ui->loudnessAnalysisProgressBar->setRange(0, 1);
        m_ui->loudnessAnalysisProgressBar->setValue(0);
    }
}

// Progress is shown against the whole library, not the current batch, which is why done and total
// go unused. With 200 tracks of which 150 were measured before, ten more give 160 of 200, not 10
// of 50.
void PlayerSettingsPage::setLoudnessAnalysisProgress(
    int done, int total, int measuredTotal, int libraryTotal)
{
    Q_UNUSED(done)
    Q_UNUSED(total)
    m_ui->loudnessAnalysisProgressBar->setRange(0, std::max(libraryTotal, 0));
    // The value is kept within the bar's range, and a negative library total counts as 0: a total
    // of -1 gives the range 0 to 0 and the value 0.
    m_ui->loudnessAnalysisProgressBar->setValue(
        std::clamp(measuredTotal, 0, std::max(libraryTotal, 0)));
    // Qt uses %n both as the number and to pick the plural form, so it has to be the library
    // total; %1 is filled in afterwards.
    m_ui->loudnessAnalysisStatsLabel->setText(
        tr("%1 of %n track(s) analyzed", nullptr, libraryTotal).arg(measuredTotal));
}

void PlayerSettingsPage::refreshLoudnessStats()
{
    // Both counts stay 0 without a library, so the label still gets a valid text.
    int measured = 0;
    int total = 0;
    if (libraryAvailable()) {
        LibraryManager *library = LibraryManager::instance();
        measured = library->measuredTrackCount();
        total = library->trackCount();
    }
    m_ui->loudnessAnalysisStatsLabel->setText(
        tr("%1 of %n track(s) analyzed", nullptr, total).arg(measured));
}

void PlayerSettingsPage::setLoadedTracksNeedCueUpdate(bool needed)
{
    m_ui->updateLoadedTracksCuesButton->setEnabled(needed);
}

// More than a query: if the library is closed, it tries to open an existing one. Callers rely on
// that and read counts right after a true result.
bool PlayerSettingsPage::libraryAvailable()
{
    LibraryManager *library = LibraryManager::instance();
    return library->isOpen() || library->openIfExists();
}

void PlayerSettingsPage::load()
{
    const SettingsManager::PlayerSettings &player = m_settings->playerSettings;
    Util::setTextQuietly(
        m_ui->libraryPathLineEdit, Util::toDisplayPath(m_settings->getTrackStorePath()));
    // Only the value 1 means playing from the original place; any other stored number is shown as
    // copying.
    const bool reference = player.libraryImportMode == 1;
    Util::setCheckedQuietly(m_ui->libraryImportCopyRadioButton, !reference);
    Util::setCheckedQuietly(m_ui->libraryImportReferenceRadioButton, reference);
    // Reads the radio buttons, so it has to follow the two lines that set them.
    updateImportHint();
    Util::setCheckedQuietly(m_ui->skipLeadingSilenceCheckBox, player.skipLeadingSilence);
    Util::setCheckedQuietly(m_ui->skipTrailingSilenceCheckBox, player.skipTrailingSilence);
    Util::setCheckedQuietly(m_ui->padSkipLeadingSilenceCheckBox, player.padSkipLeadingSilence);
    Util::setCheckedQuietly(m_ui->padSkipTrailingSilenceCheckBox, player.padSkipTrailingSilence);
    // Cut toward zero; the stored value stays as it is until the user changes it.
    Util::setValueQuietly(m_ui->silenceSkipThresholdSpinBox, int(player.silenceThresholdDb));
    Util::setCheckedQuietly(m_ui->normalizationEnabledCheckBox, player.normalizationEnabled);
    Util::setValueQuietly(m_ui->normalizationTargetLufsSpinBox, player.normalizationTargetLufs);
    Util::setValueQuietly(
        m_ui->normalizationCeilingSpinBox, player.normalizationTruePeakCeilingDbtp);
    Util::setValueQuietly(m_ui->normalizationMaxBoostSpinBox, player.normalizationMaxBoostDb);
    // The nine encodings occupy rows 0 to 8. A stored 12 selects row 8 and a stored -3 selects row
    // 0, so some row is always shown.
    Util::setCurrentIndexQuietly(m_ui->icyMetadataEncodingComboBox,
        std::clamp(
            player.icyMetadataLegacyEncoding, 0, m_ui->icyMetadataEncodingComboBox->count() - 1));
    updateShowsFolderField();
    refreshLibraryStats();
}

void PlayerSettingsPage::updateImportHint()
{
    m_ui->libraryImportHintLabel->setText(m_ui->libraryImportReferenceRadioButton->isChecked()
            ? tr("Added files stay where they are and are played from there, using no extra disk "
                 "space. They must stay available, e.g. their drive must be connected. If files "
                 "move, the audio library shows a notice where you can locate them. Tracks already "
                 "in the library are not changed.")
            : tr("Added files are copied into the library folder. Moving, renaming or deleting the "
                 "original files does not affect the library, but the copies use additional disk "
                 "space. Tracks already in the library are not changed."));
}

void PlayerSettingsPage::updateShowsFolderField()
{
    const QString &folder = m_settings->playerSettings.showsFolder;
    // An empty setting stands for the default folder, which is displayed but not stored. Reset is
    // available only while the user has a folder of their own.
    Util::setTextQuietly(m_ui->showsFolderLineEdit,
        Util::toDisplayPath(folder.isEmpty() ? SettingsManager::getDefaultShowsFolder() : folder));
    m_ui->showsFolderResetButton->setEnabled(!folder.isEmpty());
}

void PlayerSettingsPage::refreshLibraryStats()
{
    if (libraryAvailable()) {
        LibraryManager *library = LibraryManager::instance();
        const int tracks = library->trackCount();
        const int referenced = library->referencedTrackCount();
        // A non-breaking space keeps the number and its unit on the same line when the label
        // wraps.
        const QChar nbsp(0x00A0);
        const QString size = formatSize(
            library->storeSizeBytes(), nbsp + tr("KB"), nbsp + tr("MB"), nbsp + tr("GB"));
        // Each count has a sentence of its own, so each gets its own plural.
        QString text = tr("%n track(s).", nullptr, tracks);
        // The sentence about original locations is left out when no track is referenced.
        if (referenced > 0)
            text += QLatin1Char(' ')
                + tr("%n of them played from their original location.", nullptr, referenced);
        m_ui->libraryStatsLabel->setText(
            text + QLatin1Char(' ') + tr("Copied files: %1").arg(size));
    } else {
        m_ui->libraryStatsLabel->setText(tr("No library created yet"));
    }
    // Refreshed here too, so the two labels do not disagree on the number of tracks.
    refreshLoudnessStats();
}

// Moves the library to another folder; an empty path means back to the default. Returns false when
// the user cancels, in which case neither the settings nor the library have been touched, and true
// once the change is made.
bool PlayerSettingsPage::switchLibraryFolder(const QString &path)
{
    LibraryManager *library = LibraryManager::instance();
    const QString instanceDirectory = m_settings->getInstanceDirectory();
    // Reset: an instance's copies go back into its own folder.
    QString target = path;
    if (target.isEmpty())
        target = instanceDirectory.isEmpty() ? LibraryManager::defaultTrackStorePath()
                                             : QDir::cleanPath(instanceDirectory);
    // With an instance directory the database stays there: only the store moves,
    // so the store is what "the current folder" means.
    const QString current
        = instanceDirectory.isEmpty() ? library->dbFolder() : library->trackStorePath();
    // Both sides are cleaned first, so another spelling of the same folder brings up no question.
    // The steps after the question still run then, which matters for a reset: the folder may be
    // the same while the stored path becomes empty.
    if (LibraryManager::cleanAbsolutePath(target) != LibraryManager::cleanAbsolutePath(current)) {
        QString text;
        if (instanceDirectory.isEmpty()) {
            // An existing database file decides whether the user is told of a switch to that
            // library or of a new, empty one.
            text = QFileInfo::exists(QDir(target).filePath(QStringLiteral("orvix_library.db")))
                ? tr("ORVIX will switch to the library in:\n%1")
                : tr("ORVIX will start a new, empty library in:\n%1");
            text = text.arg(Util::toDisplayPath(target));
            text += QStringLiteral("\n\n")
                + tr("Your current library is not changed. To return to it, select its folder "
                     "again:\n%1")
                      .arg(Util::toDisplayPath(current));
        } else {
            text = tr("ORVIX will copy added files into:\n%1").arg(Util::toDisplayPath(target));
            text += QStringLiteral("\n\n")
                + tr("This instance keeps its library database in its instance folder:\n%1\nOnly "
                     "the folder of the copied files changes; files already copied stay in:\n%2")
                      .arg(Util::toDisplayPath(instanceDirectory), Util::toDisplayPath(current));
        }
        text += QStringLiteral("\n\n")
            + tr("The Show List and the Sound Board pads belong to the current library and will "
                 "be emptied. Save your show first if you want to keep it.");
        const auto answer = QMessageBox::question(this, tr("Change Library Folder"), text,
            QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok);
        if (answer != QMessageBox::Ok)
            return false;
    }

    // From here on the change is carried out; a refusal has already returned.
    Util::setTextQuietly(m_ui->libraryPathLineEdit, Util::toDisplayPath(target));
    // The path is stored as passed in, not the resolved target, so that a reset stays an empty
    // setting and the default is worked out anew each time.
    m_settings->playerSettings.trackStorePath = path;
    library->setTrackStorePath(target);
    // Asked for after the new path has been recorded, so a directory that depends on that setting
    // is already the new one.
    QString dbFolder = m_settings->getTrackStoreDirectory();
    // Brings the folder to forward slashes without a trailing one: "D:\Music\" becomes "D:/Music".
    dbFolder.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (dbFolder.endsWith(QLatin1Char('/')))
        dbFolder.chop(1);
    library->setDbFolder(dbFolder);
    // Comes after both folders are set and before the figures are refreshed, so the statistics
    // describe the new library.
    library->openIfExists();
    refreshLibraryStats();
    emit settingsChanged();
    emit libraryPathChangedSignal();
    return true;
}

void PlayerSettingsPage::on_libraryChooseButton_clicked()
{
    const QString folder = m_tools->folderChooser(
        tr("Select Library Folder"), Util::fromDisplayPath(m_ui->libraryPathLineEdit->text()));
    // An empty result is taken as a cancelled dialog and changes nothing.
    if (folder.isEmpty())
        return;
    // A folder that fails the inspection is still allowed, but only after an explicit Yes; No is
    // the default.
    if (!LibraryManager::inspectLibraryFolder(folder)) {
        const auto answer = QMessageBox::warning(this, tr("Change Library Folder"),
            tr("%1 already contains other files.\n\nThe library folder is ORVIX's own folder, it "
               "should not be your music collection. To play your music from where it is, select "
               "\"Play files from their original location\" and add it with Audio Library > Add "
               "Folder... instead.\n\nUse this folder as library folder anyway?")
                .arg(Util::toDisplayPath(folder)),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        if (answer != QMessageBox::Yes)
            return;
    }
    // Asks its own question if the folder differs from the current one. The result is not needed
    // here, since a refusal leaves the path field unchanged.
    switchLibraryFolder(folder);
}

void PlayerSettingsPage::openFolder(const QString &displayPath)
{
    const QString path = Util::fromDisplayPath(displayPath);
    if (path.isEmpty())
        return;
    // Creates the folder with any missing parents first, so a default folder that has not been
    // used yet can be opened too. An existing folder is left as it is.
    QDir().mkpath(path);
    m_tools->urlOpener(QUrl::fromLocalFile(path));
}

void PlayerSettingsPage::on_libraryOpenFolderButton_clicked()
{
    qDebug().noquote() << "Opening track store folder: "
                       << Util::fromDisplayPath(m_ui->libraryPathLineEdit->text());
    openFolder(m_ui->libraryPathLineEdit->text());
}

void PlayerSettingsPage::on_libraryResetDefaultButton_clicked()
{
    // The empty path is the request for the default folder.
    switchLibraryFolder(QString());
}

void PlayerSettingsPage::on_libraryCleanUpButton_clicked()
{
    const QString title = tr("Clean Up Library Folder");
    // Asked before the library is even opened, with No as the default, because deleted copies
    // cannot be brought back from here.
    const auto answer = QMessageBox::warning(this, title,
        tr("This will delete the files ORVIX copied into the library folder that the current "
           "library no longer uses. Other files in the folder are not touched.\n\nIf another "
           "ORVIX library uses the same library folder, nothing is deleted: its tracks may rely "
           "on these files.\n\nDelete files?"),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer != QMessageBox::Yes)
        return;
    LibraryManager *library = LibraryManager::instance();
    if (!library->ensureOpen()) {
        QMessageBox::warning(
            this, title, tr("Could not open the library database."), QMessageBox::Ok);
        return;
    }
    // Filled in by the cleanup; they start at zero and empty so that the messages below never read
    // unset values.
    int removed = 0;
    qint64 freed = 0;
    QString reason;
    if (!library->cleanUpTrackStore(&removed, &freed, &reason)) {
        // The reason is optional, and the extra paragraph is added only when there is one.
        QMessageBox::warning(this, title,
            reason.isEmpty() ? tr("Cleanup failed.")
                             : tr("Cleanup failed.") + QStringLiteral("\n\n") + reason,
            QMessageBox::Ok);
        return;
    }
    const QString size = formatSize(freed, tr(" KB"), tr(" MB"), tr(" GB"));
    QMessageBox::information(this, title,
        tr("Removed %n orphaned file(s), freed %1.", nullptr, removed).arg(size), QMessageBox::Ok);
    // The deleted files change the size of the copies, so the label is brought up to date before
    // the signal goes out.
    refreshLibraryStats();
    // Emitted after a successful cleanup, so receivers must not take it as an order to start one.
    emit cleanupLibraryRequestedSignal();
}

void PlayerSettingsPage::on_showsFolderChooseButton_clicked()
{
    QString start = Util::fromDisplayPath(m_ui->showsFolderLineEdit->text());
    // If the shown folder does not exist, as with a default that was never created, the dialog
    // starts in the user's documents folder.
    if (!QFileInfo(start).isDir())
        start = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString folder = m_tools->folderChooser(tr("Select Shows Folder"), start);
    if (folder.isEmpty())
        return;
    m_settings->playerSettings.showsFolder = folder;
    updateShowsFolderField();
    emit settingsChanged();
}

void PlayerSettingsPage::on_showsFolderOpenButton_clicked()
{
    openFolder(m_ui->showsFolderLineEdit->text());
}

void PlayerSettingsPage::on_showsFolderResetButton_clicked()
{
    // Clearing the setting is what selects the default; updateShowsFolderField() then displays it
    // and disables the reset button.
    m_settings->playerSettings.showsFolder.clear();
    updateShowsFolderField();
    emit settingsChanged();
}

void PlayerSettingsPage::normalizationStateChanged(Qt::CheckState state)
{
    const bool enabled = state == Qt::Checked;
    // Stored and announced before any question is asked, so normalization is on whatever the user
    // answers below.
    m_settings->playerSettings.normalizationEnabled = enabled;
    emit settingsChanged();
    // Switching off needs no measurements, and without a library there is nothing to measure.
    if (!enabled || !libraryAvailable())
        return;
    LibraryManager *library = LibraryManager::instance();
    // With every track measured, or with an empty library at 0 of 0, the question is skipped.
    if (library->measuredTrackCount() >= library->trackCount())
        return;
    QMessageBox box(QMessageBox::Question, tr("Analyze Loudness Now?"),
        tr("Normalization needs each track's loudness measured first.\nAnalyze all tracks now, or "
           "measure them as they are loaded?"),
        QMessageBox::NoButton, this);
    QPushButton *now = box.addButton(tr("Analyze Now"), QMessageBox::AcceptRole);
    box.addButton(tr("Measure When Loaded"), QMessageBox::RejectRole);
    box.setDefaultButton(now);
    box.exec();
    // Only the first button starts the analysis. The other button and closing the box both leave
    // the tracks to be measured when they are loaded.
    if (box.clickedButton() == now)
        emit analyzeAllLoudnessRequested();
}
