/*
 * Brings audio files, folders and M3U play-lists into the library and follows up on the result.
 * Menu actions and drops end in importFiles, which turns down a second import, filters the paths
 * and may ask about a large copy before startImport. That runs an ImportWorker on its own thread,
 * and the entries gather in a shared ImportRun. importEnded then stops the thread, reloads the
 * library rows and either calls the completion or reports the result itself. m_importNote carries
 * a play-list's skip summary between these steps; whoever takes it out must put it back for the
 * next one.
 */
#include "FileAdder.h"

#include "foundation/Util.h"
#include "library/LibraryManager.h"
#include "platform/FolderPicker.h"
#include "player/M3UPlaylist.h"
#include "settings/SettingsManager.h"
#include "widgets/AudioLibraryWidget.h"
#include "player/DeckWidget.h"
#include "widgets/ShowListWidget.h"
#include "player/SoundboardWidget.h"

#include <QDeadlineTimer>
#include <QDebug>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QStorageInfo>
#include <QTableWidget>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace {

// 5 GiB, that is 5,368,709,120 bytes. The LL suffix makes the product 64 bits wide; as plain int
// it would overflow.
constexpr qint64 kLargeCopyBytes = 5LL * 1024 * 1024 * 1024;
// Failures past this number are summed up in one closing line of the message box.
constexpr int kFailureDetailLines = 8;
// The longest time stopImportWorker holds up the thread that calls it.
constexpr int kStopImportWaitMs = 3000;

// An entry ends in one of three ways: imported, duplicate or neither. Just the last is a failure,
// since a duplicate still has a track in the library.
bool isImportFailure(const ImportWorker::ImportedEntry &entry)
{
    return !entry.duplicate && !entry.imported;
}

// Uses powers of 1024 with two decimals: 1536 bytes read "1.50 KiB" in an English locale.
QString dataSize(qint64 bytes)
{
    return QLocale().formattedDataSize(bytes, 2, QLocale::DataSizeIecFormat);
}

} // namespace

// What the connections of one import share; it ends with the last of them.
struct FileAdder::ImportRun
{
    // Appended to on the window's thread as the worker reports each file, so it needs no lock.
    QList<ImportWorker::ImportedEntry> entries;
    // Records the user's cancel for the completion; it does not stop the worker itself.
    bool cancelled = false;
    // Empty for a plain import, in which case importEnded writes the status text and reports
    // failures.
    ImportCompletion completion;
    // Fixed when the import starts, so the closing text matches what was done even if the setting
    // changes meanwhile.
    bool copyMode = false;
    // What the play-list import left out, said with the result.
    QString note;
};

FileAdder::FileAdder(const PlayerLibraryContext &context)
    : PlayerLibraryPart(context)
{ }

// To be called once: a second call would double the connections, and one dropped file would then
// be added twice.
void FileAdder::connectWidgets()
{
    for (DeckWidget *deck : { m_deckA, m_deckB }) {
        // The callback runs after the import, when the panel may be gone; QPointer is null by then
        // instead of dangling.
        const QPointer<DeckWidget> target(deck);
        connect(deck, &DeckWidget::audioFileDropped, this, [this, target](const QString &path) {
            addDroppedFile(path, [this, target](int index) {
                // The added row goes the way of a row dragged from the library.
                if (target && index >= 0 && index < m_libraryRows.size())
                    emit target->libraryRowDropped(index, m_libraryRows.at(index).uid);
            });
        });
    }
    connect(m_soundboard, &SoundboardWidget::padAudioFileDropped, this,
        [this](int bank, int pad, const QString &path) {
            // Bank and pad are captured by value because the import ends long after this signal
            // has been handled.
            addDroppedFile(path,
                [this, bank, pad](int index) { m_ctx.loadLibraryRowToPad(bank, pad, index); });
        });
    // Drops on an item view arrive at its viewport, so the flag has to be set there and not just
    // on the table.
    m_libraryWidget->libraryTable()->viewport()->setAcceptDrops(true);
    m_showListWidget->showTable()->viewport()->setAcceptDrops(true);
    m_window->setAcceptDrops(true);
}

// Returns paths for each kind of dialog, even where one file is picked, so that callers can take
// an empty list as a cancelled choice.
QStringList FileAdder::choosePaths(
    PathDialog kind, const QString &title, const QString &startFolder, const QString &filter)
{
    // A chooser that has been set replaces all three dialogs, and its answer is passed on
    // unchanged.
    if (m_pathChooser)
        return m_pathChooser(kind, title, startFolder, filter);
    switch (kind) {
    case PathDialog::PlaylistFile: {
        const QString path = QFileDialog::getOpenFileName(m_window, title, startFolder, filter);
        // A cancelled dialog gives an empty string, which must become an empty list and not a list
        // with one empty path.
        return path.isEmpty() ? QStringList() : QStringList { path };
    }
    case PathDialog::AudioFiles:
        return QFileDialog::getOpenFileNames(m_window, title, startFolder, filter);
    case PathDialog::Folders:
        return pickFolders(m_window, title, startFolder);
    }
    return {};
}

// The count pointers may be null. If the file cannot be read, files is left empty and the counts
// keep their old values, so callers set them to 0 first.
bool FileAdder::parseM3U(const QString &path, QStringList &files, int *remoteCount,
    int *missingCount, int *nonAudioCount, int *overLimitCount)
{
    files.clear();
    M3UPlaylist::Result result;
    if (!M3UPlaylist::read(path, &result)) {
        QMessageBox::warning(m_window, tr("Error"),
            tr("Could not open M3U file:\n%1").arg(Util::toDisplayPath(path)));
        return false;
    }
    files = result.files;
    if (remoteCount)
        *remoteCount = result.remoteCount;
    if (missingCount)
        *missingCount = result.missingCount;
    if (nonAudioCount)
        *nonAudioCount = result.nonAudioCount;
    if (overLimitCount)
        *overLimitCount = result.overLimitCount;
    return true;
}

// Returns true just when files holds something to import. It then also leaves the skip summary in
// m_importNote, so the caller should go on to importFiles or take the note out itself.
bool FileAdder::chooseM3UFiles(const QString &title, QStringList &files, QString *playlistName)
{
    const QStringList chosen = choosePaths(PathDialog::PlaylistFile, title, m_lastM3UFolder,
        tr("M3U Files (*.m3u *.m3u8);;All Files (*)"));
    // The second test covers a chooser that answers with a list holding an empty path.
    if (chosen.isEmpty() || chosen.first().isEmpty())
        return false;
    const QFileInfo info(chosen.first());
    // Remembered before the list is read, so the next dialog opens in this folder even if reading
    // fails.
    m_lastM3UFolder = info.absolutePath();
    // Strips the last extension alone: "Set.2.m3u" gives "Set.2".
    if (playlistName)
        *playlistName = info.completeBaseName();
    int remote = 0;
    int missing = 0;
    int nonAudio = 0;
    int overLimit = 0;
    if (!parseM3U(info.filePath(), files, &remote, &missing, &nonAudio, &overLimit))
        return false;
    QStringList parts;
    if (remote > 0)
        parts << tr("%n remote URL(s)", nullptr, remote);
    if (missing > 0)
        parts << tr("%n missing file(s)", nullptr, missing);
    if (nonAudio > 0)
        parts << tr("%n non-audio item(s)", nullptr, nonAudio);
    if (overLimit > 0)
        parts << tr("%n item(s) past the first %1", nullptr, overLimit)
                     .arg(QLocale().toString(M3UPlaylist::EntryLimit));
    const QString summary = parts.join(tr(", "));
    // With at least one usable file the skipped ones are a passing status text; a message box is
    // kept for lists that leave nothing to add.
    if (!files.isEmpty()) {
        // A list that skips nothing must not inherit the summary of an earlier one.
        m_importNote.clear();
        if (!summary.isEmpty()) {
            // Said now and again in the import's own result, which follows within
            // moments and would hide it.
            m_importNote = tr("Skipping %1.").arg(summary);
            showStatusMessage(m_importNote, 4000, QColor(), true);
        }
        return true;
    }
    QString text = tr("The M3U file contains no local audio files.");
    if (!summary.isEmpty())
        text += QStringLiteral("\n\n") + tr("Skipped: %1.").arg(summary);
    QMessageBox::warning(m_window, title, text);
    return false;
}

void FileAdder::importM3UAction_triggered()
{
    QStringList files;
    if (chooseM3UFiles(tr("Add Playlist (M3U)"), files, nullptr))
        importFiles(files);
}

// Keeps the order of the import. A duplicate takes part as the track the library already has: one
// with existingUid 7 becomes a show entry for 7.
QList<ShowEntry> FileAdder::showEntriesFromImport(
    const QList<ImportWorker::ImportedEntry> &entries) const
{
    QList<ShowEntry> out;
    for (const ImportWorker::ImportedEntry &entry : entries) {
        if (isImportFailure(entry))
            continue;
        const int uid = entry.imported ? entry.uid : entry.existingUid;
        if (uid <= 0)
            continue;
        // Looks in the rows as they are now, so these must be reloaded first; importEnded does
        // that before it calls a completion. A track without a row is still added, with an empty
        // hash.
        const int index = indexOfLibraryUid(uid);
        out.append({ uid, index >= 0 ? m_libraryRows.at(index).sourceHash : QString(), 0 });
    }
    return out;
}

void FileAdder::importPlaylistIntoShow(bool newShow)
{
    const QString title
        = newShow ? tr("New Show from Playlist (M3U)") : tr("Add Playlist (M3U) to Show");
    // Asked before the file dialog and the import, so that a refusal costs no work. Appending
    // keeps the current show and needs no question.
    if (newShow && !m_ctx.confirmUnsavedShow())
        return;
    QStringList files;
    QString name;
    if (!chooseM3UFiles(title, files, newShow ? &name : nullptr))
        return;
    // Kept for the case that no entry comes back, when the number of files handed over is the only
    // count of failures there is.
    const qsizetype handed = files.size();
    // Taken out before importFiles can move it into the run, because importEnded does not show the
    // note when there is a completion.
    const QString note = std::exchange(m_importNote, QString());
    const auto withNote = [note](const QString &text) {
        return note.isEmpty() ? text : text + QLatin1Char(' ') + note;
    };
    importFiles(files,
        [this, newShow, title, name, handed, withNote](
            const QList<ImportWorker::ImportedEntry> &entries, bool cancelled) {
            // After a cancel the show is left alone, even if some entries did arrive.
            if (cancelled) {
                showStatusMessage(tr("Adding the playlist was cancelled."), 4000, QColor(), true);
                return;
            }
            int failed = 0;
            for (const ImportWorker::ImportedEntry &entry : entries)
                failed += isImportFailure(entry) ? 1 : 0;
            // No entry at all: the worker could not reach the library.
            if (entries.isEmpty())
                failed = int(handed);
            // Reported even when other tracks got through: with 2 failures among 10 files, the
            // show gets 8 entries and the failure box opens afterwards.
            if (failed > 0)
                showImportFailures(
                    entries, m_settings->playerSettings.libraryImportMode != 1, failed);
            const QList<ShowEntry> added = showEntriesFromImport(entries);
            if (added.isEmpty()) {
                // Posted to the event loop, so the box does not hold up importEnded, which is
                // still on the stack here.
                QTimer::singleShot(0, this, [this, title] {
                    QMessageBox::warning(
                        m_window, title, tr("None of the files in the playlist could be added."));
                });
                return;
            }
            if (newShow) {
                // The current show is replaced here at the earliest, once there are entries for
                // the new one; an import that yields nothing leaves it as it was.
                m_ctx.newShowFromEntries(added, name);
                showStatusMessage(withNote(tr("New show from playlist: %n track(s).", nullptr,
                                      int(added.size()))),
                    6000, QColor(), true);
                return;
            }
            m_ctx.appendShowEntries(added);
            showStatusMessage(
                withNote(tr("Added %n track(s) to Show List.", nullptr, int(added.size()))), 6000,
                QColor(), true);
        });
}

QProgressDialog *FileAdder::importProgressDialog() const
{
    // Null until the first import has started; after that the same dialog is used again.
    return m_importProgress;
}

// The completion is called just for an import that really ran. It is not called when the list is
// empty, another job is running, the library cannot be opened, the filter leaves no path or the
// user declines the copy.
void FileAdder::importFiles(const QStringList &files, ImportCompletion completion)
{
    // The play-list's skip summary belongs to this import only.
    const QString note = std::exchange(m_importNote, QString());
    if (files.isEmpty())
        return;
    if (m_consolidateThread || m_consolidateWorker) {
        QMessageBox::information(m_window, tr("Adding Files"),
            tr("Tracks are being copied into the library. Please wait for that to finish (or "
               "cancel it) before adding more."));
        return;
    }
    // One worker, one thread and one dialog are kept in members, so a second import cannot run
    // beside the first.
    if (isImportRunning()) {
        QMessageBox::information(m_window, tr("Adding Files"),
            tr("Files are already being added. Please wait for that to finish (or cancel it) "
               "before adding more."));
        if (m_importProgress) {
            m_importProgress->raise();
            m_importProgress->activateWindow();
        }
        return;
    }
    LibraryManager *library = LibraryManager::instance();
    // A library that counts as open but fails here was reached before and is out of reach now,
    // hence the advice about the drive; otherwise opening it failed altogether.
    if (!library->ensureOpen()) {
        if (library->isOpen())
            QMessageBox::warning(m_window, tr("Adding Files"),
                tr("The audio library is not available at the moment:\n%1\n\nIf it is on an "
                   "external drive, connect the drive and try again.")
                    .arg(QDir::toNativeSeparators(library->dbFolder())));
        else
            QMessageBox::warning(
                m_window, tr("Adding Files"), tr("Failed to open the audio library."));
        return;
    }

    // Mode 1 plays files from where they are; any other value copies them.
    const bool reference = m_settings->playerSettings.libraryImportMode == 1;
    const QString storeRoot = LibraryManager::cleanAbsolutePath(library->trackStorePath());
    QStringList list;
    for (const QString &path : files) {
        // Applies in both modes, whereas the folder test below counts just when files are
        // referenced.
        if (LibraryManager::matchesStoreLayout(path))
            continue;
        // A file the store already holds is played from there, never referenced.
        if (reference && !storeRoot.isEmpty()
            && LibraryManager::isPathInFolder(LibraryManager::cleanAbsolutePath(path), storeRoot))
            continue;
        list.append(path);
    }
    if (list.isEmpty()) {
        // An "Add Folder..." folder that received no track goes again.
        library->removeUnusedMusicFolders();
        return;
    }
    // Handed on to the import that starts now or after the large-copy question.
    m_importNote = note;
    // Referencing copies nothing and skips the question. True means that a question has been
    // posted, so this call must not start the import as well.
    if (!reference && confirmLargeCopy(list, completion))
        return;
    startImport(list, completion);
}

// Returns false when there is nothing to ask and the caller may start the copy. Returns true when
// a box has been posted and the caller has to stop.
bool FileAdder::confirmLargeCopy(const QStringList &files, const ImportCompletion &completion)
{
    qint64 total = 0;
    // A file that does not exist has size 0 and adds nothing to the total.
    for (const QString &path : files)
        total += QFileInfo(path).size();
    const QString root = LibraryManager::instance()->trackStorePath();
    // The folder must exist before its volume is queried, since QStorageInfo is not valid for a
    // path that does not exist.
    QDir().mkpath(root);
    const qint64 available = availableStorageBytes(root);
    // A negative value means that the free space is unknown, which does not count as short. For a
    // copy of 6 GiB, 4 GiB free is short and exactly 6 GiB is not.
    const bool shortOfSpace = available >= 0 && available < total;
    auto &p = m_settings->playerSettings;
    // The limit itself counts as large, so a total of exactly 5 GiB brings the notice.
    const bool firstTime = !p.largeCopyNoticeShown && total >= kLargeCopyBytes;
    if (!firstTime && !shortOfSpace)
        return false;
    if (firstTime) {
        // Set before any answer: Cancel must not bring the notice back.
        p.largeCopyNoticeShown = true;
        m_ctx.saveSettingsFile();
    }
    QString text = tr("This will copy about %1 into the library folder.").arg(dataSize(total));
    if (shortOfSpace)
        text += QLatin1Char('\n')
            + tr("Only %1 of free space is available there.").arg(dataSize(available));
    QString informative = tr("If you do not want to copy your files, choose Cancel and select "
                             "\"Play files from their original location\" in the Settings under "
                             "Audio Player, Adding Files.");
    // Left out when space is short, because that question is not limited to one time.
    if (!shortOfSpace)
        informative += QStringLiteral("\n\n") + tr("This message is only shown once.");
    // Runs after the caller has returned, so the list, the completion and the texts are captured
    // by value.
    QTimer::singleShot(0, this, [this, files, completion, text, informative] {
        QMessageBox box(QMessageBox::Information, tr("Copy Files into Library"), text,
            QMessageBox::NoButton, m_window);
        box.setInformativeText(informative);
        QPushButton *copy = box.addButton(tr("Copy Files"), QMessageBox::AcceptRole);
        box.addButton(QMessageBox::Cancel);
        box.setDefaultButton(copy);
        box.exec();
        if (box.clickedButton() == copy)
            importFiles(files, completion);
    });
    return true;
}

// Returns -1 for a volume that is invalid or not ready; 0 would wrongly mean a full one.
qint64 FileAdder::availableStorageBytes(const QString &root) const
{
    if (m_storageQuery)
        return m_storageQuery(root);
    const QStorageInfo volume(root);
    return volume.isValid() && volume.isReady() ? volume.bytesAvailable() : -1;
}

// Expects a list that is not empty and no import under way, both checked by importFiles.
// Everything the worker needs is handed over before its thread starts.
void FileAdder::startImport(const QStringList &files, const ImportCompletion &completion)
{
    LibraryManager *library = LibraryManager::instance();
    const bool reference = m_settings->playerSettings.libraryImportMode == 1;
    if (!m_importProgress) {
        auto *dialog = new QProgressDialog(m_window);
        dialog->setObjectName(QStringLiteral("importProgressDialog"));
        dialog->setWindowTitle(tr("Adding Files"));
        dialog->setFixedWidth(560);
        auto *label = new QLabel(dialog);
        label->setObjectName(QStringLiteral("importProgressLabel"));
        // Equal character widths keep the text from jittering as the counter and file name change.
        QFont font(QStringLiteral("PT Mono"));
        font.setStyleHint(QFont::Monospace);
        label->setFont(font);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->setContentsMargins(0, 10, 0, 2);
        // The dialog takes over the label and deletes it.
        dialog->setLabel(label);
        dialog->setMinimumDuration(0);
        dialog->setWindowModality(Qt::WindowModal);
        // With auto-close and auto-reset on, reaching the last file would hide the dialog before
        // the worker has finished; importEnded resets and hides it instead.
        dialog->setAutoClose(false);
        dialog->setAutoReset(false);
        dialog->reset();
        m_importProgress = dialog;
    }
    QProgressDialog *dialog = m_importProgress;
    // One step for each file: 40 files give a range of 0 to 40. A range of 0 to 0 would show a
    // busy indicator without progress.
    dialog->setRange(0, int(files.size()));
    dialog->setValue(0);
    dialog->setLabelText(tr("Preparing..."));
    dialog->show();

    // Shared by the lambdas below, so it lasts as long as any of their connections.
    auto run = std::make_shared<ImportRun>();
    run->completion = completion;
    // Moved out of the member, so that the note goes with this run and not with the next.
    run->note = std::exchange(m_importNote, QString());
    run->copyMode = !reference;
    m_importThread = new QThread;
    m_importWorker = new ImportWorker(library->dbFolder(), library->trackStorePath(), files,
        reference ? ImportWorker::ReferenceInPlace : ImportWorker::CopyIntoStore,
        library->musicFolderMap());
    // Has to come before the move and the start, while the worker still belongs to this thread and
    // does nothing.
    if (m_importWorkerSetup)
        m_importWorkerSetup(*m_importWorker);
    m_importWorker->moveToThread(m_importThread);
    ImportWorker *worker = m_importWorker;
    // The worker lives in the new thread by now, so process runs there and not on the window's
    // thread.
    connect(m_importThread, &QThread::started, worker, &ImportWorker::process);
    const bool copyMode = run->copyMode;
    // Received on the window, from which stopImportWorker disconnects them.
    connect(worker, &ImportWorker::progress, m_window,
        [this, copyMode](int current, int total, const QString &currentFile) {
            importProgressStep(current, total, currentFile, copyMode);
        });
    // The dialog's own reset on cancel would hide it while the worker still runs.
    disconnect(dialog, &QProgressDialog::canceled, nullptr, nullptr);
    // Called directly on the thread of the dialog: a queued call would wait until process returns
    // and so come too late. cancel therefore runs while the worker is busy in its own thread. The
    // disconnect above also drops the links of earlier imports, as the dialog is reused.
    connect(
        dialog, &QProgressDialog::canceled, worker, &ImportWorker::cancel, Qt::DirectConnection);
    // This link keeps the run alive until the next import disconnects the signal.
    connect(dialog, &QProgressDialog::canceled, this, [run] { run->cancelled = true; });
    connect(worker, &ImportWorker::fileImported, m_window,
        [run](const ImportWorker::ImportedEntry &entry) { run->entries.append(entry); });
    // Goes to the same receiver as the entries, and queued calls from one thread arrive in order,
    // so the entries are complete when importEnded runs.
    connect(worker, &ImportWorker::finished, m_window,
        [this, run](int imported, int duplicates, int failed) {
            importEnded(run, imported, duplicates, failed);
        });
    m_importThread->start(QThread::InheritPriority);
}

// Ends an import without its completion, a status text or a reload of the rows. It does nothing
// when no worker exists and may block for up to kStopImportWaitMs.
void FileAdder::stopImportWorker()
{
    if (!m_importWorker)
        return;
    // The members are cleared first, so they no longer point at a worker and a thread about to be
    // deleted.
    ImportWorker *worker = std::exchange(m_importWorker, nullptr);
    QThread *thread = std::exchange(m_importThread, nullptr);
    disconnect(worker, nullptr, m_window, nullptr);
    // Comes before quit, which just ends the thread's event loop and cannot interrupt process.
    worker->cancel();
    if (thread) {
        thread->quit();
        // Cancel reaches every read of the worker, so it ends at once; should
        // something still hold it, closing the window or the program does
        // not wait for it.
        if (!thread->wait(QDeadlineTimer(kStopImportWaitMs))) {
            qWarning().noquote() << QStringLiteral(
                "Player import did not stop within %1 ms; it ends by itself")
                                        .arg(kStopImportWaitMs);
            // Deleted on its own thread as that ends, and the thread after it.
            worker->deleteLater();
            connect(thread, &QThread::finished, thread, &QObject::deleteLater);
            return;
        }
        // Reached once the thread has ended; deleting a QThread that still runs aborts the
        // program.
        delete thread;
    }
    delete worker;
    qDebug() << "Player import stopped";
}

// Shortens the file name alone, so that the fixed text and the counter stay readable in a dialog
// of fixed width.
void FileAdder::importProgressStep(
    int current, int total, const QString &currentFile, bool copyMode)
{
    QProgressDialog *dialog = m_importProgress;
    if (!dialog)
        return;
    // For a modal dialog setValue handles pending events, so other slots may run inside this call;
    // what follows works with the local pointer and the arguments.
    dialog->setValue(current);
    const QString pattern = copyMode ? tr("Copying into the library: %1 (%2 of %3)")
                                     : tr("Adding from original location: %1 (%2 of %3)");
    const QString totalText = QString::number(total);
    // Pads the number to the width of the total: file 7 of 120 is written with two leading spaces,
    // and the text keeps its place.
    const QString currentText = QStringLiteral("%1").arg(current, int(totalText.size()));
    auto *label = dialog->findChild<QLabel *>(QStringLiteral("importProgressLabel"));
    const QFontMetrics metrics(label ? label->font() : dialog->font());
    // A label not yet laid out has no useful width; the dialog then stands in, with 560 - 48 = 512
    // pixels.
    int width = label && label->width() > 100 ? label->width() : dialog->width() - 48;
    // Measures the line with an empty name; if that takes 300 of 512 pixels, 212 are left for the
    // name.
    width -= metrics.horizontalAdvance(pattern.arg(QString(), currentText, totalText));
    const QString elided = metrics.elidedText(currentFile, Qt::ElideMiddle, std::max(0, width));
    // The three texts go in with one call, so a file name that contains "%2" is not taken for a
    // placeholder.
    dialog->setLabelText(pattern.arg(elided, currentText, totalText));
}

// The order matters: the thread ends first, then the rows are reloaded, and the completion comes
// last because it looks up the new tracks in those rows.
void FileAdder::importEnded(
    const std::shared_ptr<ImportRun> &run, int imported, int duplicates, int failed)
{
    if (m_importProgress) {
        m_importProgress->reset();
        m_importProgress->hide();
    }
    QThread *thread = m_importThread;
    ImportWorker *worker = m_importWorker;
    // Cleared before the completion runs, so that it no longer finds this import in the members.
    m_importThread = nullptr;
    m_importWorker = nullptr;
    if (thread) {
        // quit ends the event loop, and wait then lasts until the thread has come out of the
        // worker's code.
        thread->quit();
        thread->wait();
        thread->deleteLater();
    }
    // Its thread has ended: nothing else touches it any more.
    delete worker;

    LibraryManager *library = LibraryManager::instance();
    // If the library cannot be reached, the old rows stay, and the completion or the report below
    // still follows.
    if (library->ensureConnection()) {
        library->onImportFinished(imported);
        // Row numbers from before the reload no longer fit the new rows, so the id counter and the
        // last loaded row start afresh with them.
        m_libraryRows.clear();
        m_nextRowId = 1;
        m_lastLoadedLibraryRow = -1;
        m_ctx.loadLibraryRows();
        if (m_libraryRows.isEmpty())
            refreshLibraryTable();
    }
    refreshFileAvailability();
    rebuildShowTable();

    // A completion does its own reporting; neither the status text nor the run's note is shown for
    // it.
    if (run->completion) {
        run->completion(run->entries, run->cancelled);
        return;
    }
    // In copy mode 12 new files, 3 duplicates and 1 failure give the text for 12 added tracks,
    // then 3 duplicates skipped, then 1 failed. With failures alone nothing is said here, and
    // showImportFailures speaks instead.
    if (imported > 0 || duplicates > 0) {
        QString text;
        if (imported > 0)
            text = run->copyMode
                ? tr("%n track(s) added, copied into the library.", nullptr, imported)
                : tr("%n track(s) added, playing from original location.", nullptr, imported);
        else
            text = tr("No new tracks added.");
        if (duplicates >= 1)
            text += tr(" %n duplicate(s) skipped.", nullptr, duplicates);
        if (failed >= 1)
            text += tr(" %1 failed.").arg(failed);
        if (!run->note.isEmpty())
            text += QLatin1Char(' ') + run->note;
        showStatusMessage(text, run->note.isEmpty() ? 4000 : 6000, QColor(), true);
    }
    if (failed > 0)
        showImportFailures(run->entries, run->copyMode, failed);
}

// failedCount matters just when no entry is marked as failed. The library is then taken to be out
// of reach, and the count stands in for the single files.
void FileAdder::showImportFailures(
    const QList<ImportWorker::ImportedEntry> &entries, bool copyMode, int failedCount)
{
    // Compared as whole strings with the entry messages, so these words must match the worker's
    // exactly or the hint about the folder and its free space is lost.
    static const QStringList storeProblems { QStringLiteral("Copy failed"),
        QStringLiteral("Commit failed"), QStringLiteral("Cannot create directory") };
    QStringList details;
    bool storeProblem = false;
    int counted = 0;
    for (const ImportWorker::ImportedEntry &entry : entries) {
        if (!isImportFailure(entry))
            continue;
        storeProblem = storeProblem || storeProblems.contains(entry.message);
        // The box gets the first lines while the log gets every failure: 20 failures make 8 lines
        // and a closing "12 more", and 20 log entries.
        if (details.size() < kFailureDetailLines)
            details << QStringLiteral("%1: %2").arg(
                QFileInfo(entry.sourcePath).fileName(), entry.message);
        qWarning().noquote() << QStringLiteral("Could not add %1 to the library: %2")
                                    .arg(entry.sourcePath, entry.message);
        ++counted;
    }
    const bool unavailable = counted == 0 && failedCount > 0;
    const int n = unavailable ? failedCount : counted;
    if (n == 0)
        return;
    if (!unavailable && counted > details.size())
        details << tr("... and %n more.", nullptr, counted - int(details.size()));
    const QString headline = tr("%n file(s) could not be added to the library.", nullptr, n);
    QString text = headline;
    LibraryManager *library = LibraryManager::instance();
    if (unavailable)
        text += QStringLiteral("\n\n")
            + tr("The audio library is not available at the moment:\n%1\n\nIf it is on an "
                 "external drive, connect the drive and try again.")
                  .arg(QDir::toNativeSeparators(library->dbFolder()));
    else if (copyMode && storeProblem)
        text += QStringLiteral("\n\n")
            + tr("Files could not be copied into the library folder. Check that the folder is "
                 "available and has enough free space:\n%1")
                  .arg(QDir::toNativeSeparators(library->trackStorePath()));
    showStatusMessage(headline, 6000, QColor(Qt::red), true);
    const QString informative = details.join(QLatin1Char('\n'));
    // The status text shows at once, and the box follows when control is back in the event loop,
    // so the caller can finish its work first.
    QTimer::singleShot(0, this, [this, text, informative] {
        QMessageBox box(QMessageBox::Warning, tr("Adding Files"), text, QMessageBox::Ok, m_window);
        box.setInformativeText(informative);
        box.exec();
    });
}

void FileAdder::importFilesAction_triggered()
{
    const QStringList files = choosePaths(
        PathDialog::AudioFiles, tr("Add Files"), m_lastAddFilesFolder, audioFilesFilter());
    if (files.isEmpty())
        return;
    // The first file stands for the whole choice when the folder is remembered.
    m_lastAddFilesFolder = QFileInfo(files.first()).absolutePath();
    importFiles(files);
}

void FileAdder::importFolderAction_triggered()
{
    const QStringList folders
        = choosePaths(PathDialog::Folders, tr("Add Folder"), m_lastAddFolderFolder, QString());
    if (folders.isEmpty())
        return;
    // A single folder is remembered itself, several by the parent of the first: choosing /music/a
    // and /music/b stores /music.
    m_lastAddFolderFolder
        = folders.size() == 1 ? folders.first() : QFileInfo(folders.first()).absolutePath();
    QStringList files;
    for (const QString &folder : folders) {
        if (folder.isEmpty())
            continue;
        // Done before the folder is searched, which is why an empty result has to take the
        // registration back below.
        registerFolderWhenReferencing(folder);
        collectAudioFiles(folder, files);
    }
    if (files.isEmpty()) {
        // A folder registered just now that holds nothing to add goes again.
        LibraryManager::instance()->removeUnusedMusicFolders();
        return;
    }
    // Chosen folders may lie inside one another, so the same path can turn up twice.
    files.removeDuplicates();
    importFiles(files);
}

// onAdded runs at most once, with the row number the track has after the reload. A failure ends in
// a red status text and a cancel in silence.
void FileAdder::addDroppedFile(const QString &path, std::function<void(int)> onAdded)
{
    importFiles({ path },
        [this, path, onAdded](const QList<ImportWorker::ImportedEntry> &entries, bool cancelled) {
            if (cancelled)
                return;
            const QString name = QFileInfo(path).fileName();
            if (entries.isEmpty()) {
                // The worker reached no library: say so instead of doing nothing.
                showStatusMessage(tr("Could not add %1 to the library: %2")
                                      .arg(name, tr("The audio library is not available.")),
                    6000, QColor(Qt::red), true);
                return;
            }
            const ImportWorker::ImportedEntry &entry = entries.first();
            // A file already in the library stands for the row it is there.
            const int uid = entry.duplicate ? entry.existingUid : entry.uid;
            // A uid of 0 or less stands for no track, so it is not looked up.
            const int index = uid > 0 ? indexOfLibraryUid(uid) : -1;
            // Covers both a file that failed and a track that has no row in the reloaded list.
            if (index < 0) {
                showStatusMessage(
                    tr("Could not add %1 to the library: %2").arg(name, entry.message), 6000,
                    QColor(Qt::red), true);
                return;
            }
            if (onAdded)
                onAdded(index);
        });
}

// The second entry lets a file with any extension through, so callers cannot rely on the
// extensions listed here.
QString FileAdder::audioFilesFilter()
{
    return tr("Audio Files (*.mp3 *.flac *.wav *.aac *.ogg *.m4a *.opus *.wma *.aiff *.aif *.alac "
              "*.ape *.wv);;All Files (*)");
}
