/*
 * Copies selected tracks into the library folder on a worker thread, while the GUI thread shows
 * progress and the result. consolidateTracks checks and confirms the job, then starts the worker;
 * a run ends either through finishConsolidation or early through abandon. Worker signals are
 * handled on the window's thread, so the list of copied uids needs no lock. A run number captured
 * by each handler separates the current run from stale ones.
 */
#include "LibraryConsolidation.h"

#include "foundation/Util.h"
#include "library/ConsolidateWorker.h"
#include "library/LibraryManager.h"

#include <QDir>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QProgressDialog>
#include <QDebug>
#include <QThread>
#include <QTimer>
#include <QWidget>

namespace {

// Uses 1024-based units with two decimals, so 1536 bytes reads "1.50 KiB" in an English locale.
QString dataSize(qint64 bytes)
{
    return QLocale().formattedDataSize(bytes, 2, QLocale::DataSizeIecFormat);
}

} // namespace

LibraryConsolidation::LibraryConsolidation(const PlayerLibraryContext &context)
    : PlayerLibraryPart(context)
{ }

void LibraryConsolidation::abandon()
{
    // Disconnecting does not remove calls already queued to the window. Raising the number makes
    // them stale: a late progress call from run 3 finds 4 here and returns.
    ++m_consolidateRun;
    stopConsolidateWorker();
    if (m_consolidateDialog) {
        m_consolidateDialog->reset();
        m_consolidateDialog->hide();
    }
    m_consolidatedUids.clear();
}

// Blocks the calling thread until the worker's current work returns. The worker is deleted only
// after wait(), when no code can still be running in it.
void LibraryConsolidation::stopConsolidateWorker()
{
    if (!m_consolidateWorker)
        return;
    disconnect(m_consolidateWorker, nullptr, m_window, nullptr);
    m_consolidateWorker->cancel();
    if (m_consolidateThread) {
        m_consolidateThread->quit();
        m_consolidateThread->wait();
        delete m_consolidateThread;
        m_consolidateThread = nullptr;
    }
    delete m_consolidateWorker;
    m_consolidateWorker = nullptr;
    qDebug() << "Player consolidation stopped";
}

void LibraryConsolidation::consolidateTracks(const QList<int> &uids)
{
    if (uids.isEmpty())
        return;
    const QString title = tr("Copy into Library");
    // One import or copy runs at a time. This also keeps the thread and worker pointers of a
    // running copy from being overwritten below.
    if (m_importThread || m_importWorker || m_consolidateThread || m_consolidateWorker) {
        QMessageBox::information(m_window, title,
            tr("Files are already being added or copied. Please wait for that to finish (or "
               "cancel it) first."));
        return;
    }
    LibraryManager *library = LibraryManager::instance();
    if (!library->ensureOpen()) {
        QMessageBox::warning(m_window, title, tr("Failed to open the audio library."));
        return;
    }
    const qint64 needed = library->totalFileSize(uids);
    const QString storeRoot = library->trackStorePath();
    QDir().mkpath(storeRoot);
    const qint64 available = availableStorageBytes(storeRoot);
    // A negative size means the free space is unknown, and the copy may go ahead. Exactly enough
    // space also passes.
    if (available >= 0 && available < needed) {
        QMessageBox::warning(m_window, title,
            tr("There is not enough free space for the library folder.\n\nNeeded: %1\nAvailable: "
               "%2")
                .arg(dataSize(needed), dataSize(available)));
        return;
    }
    const auto answer = QMessageBox::question(m_window, title,
        tr("Copy %n track(s) (%1) into the library folder?\n\nAfterwards they no longer depend on "
           "the original files, which are left untouched.",
            nullptr, int(uids.size()))
            .arg(dataSize(needed)),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    if (answer != QMessageBox::Yes)
        return;

    if (!m_consolidateDialog) {
        auto *dialog = new QProgressDialog(m_window);
        dialog->setObjectName(QStringLiteral("consolidateProgressDialog"));
        dialog->setWindowTitle(title);
        dialog->setMinimumWidth(450);
        dialog->setMinimumDuration(0);
        dialog->setWindowModality(Qt::WindowModal);
        // With auto-close and auto-reset off, reaching the last track does not hide the dialog;
        // finishConsolidation or abandon does that explicitly.
        dialog->setAutoClose(false);
        dialog->setAutoReset(false);
        m_consolidateDialog = dialog;
    }
    QProgressDialog *dialog = m_consolidateDialog;
    dialog->reset();
    dialog->setRange(0, int(uids.size()));
    dialog->setValue(0);
    dialog->setLabelText(tr("Preparing..."));
    dialog->show();

    m_consolidatedUids.clear();
    const int run = ++m_consolidateRun;
    // Neither object is given a parent here, so finishConsolidation or stopConsolidateWorker must
    // delete both.
    m_consolidateThread = new QThread;
    m_consolidateWorker
        = new ConsolidateWorker(library->dbFolder(), storeRoot, uids, library->musicFolderMap());
    ConsolidateWorker *worker = m_consolidateWorker;
    worker->moveToThread(m_consolidateThread);
    connect(m_consolidateThread, &QThread::started, worker, &ConsolidateWorker::process);
    // Received on the window, from which stopConsolidateWorker disconnects them.
    connect(worker, &ConsolidateWorker::progress, m_window,
        [this, run](int current, int total, const QString &currentFile) {
            if (run != m_consolidateRun || !m_consolidateDialog)
                return;
            m_consolidateDialog->setValue(current);
            m_consolidateDialog->setLabelText(tr("Copying %1 of %2\n%3")
                                                  .arg(current)
                                                  .arg(total)
                                                  .arg(Util::toDisplayPath(currentFile)));
        });
    // Cancel only raises the worker's flag: the dialog stays up and keeps
    // counting until the worker has stopped.
    disconnect(dialog, &QProgressDialog::canceled, nullptr, nullptr);
    // The disconnect above also removes the dialog's built-in link to its own cancel(), which
    // would hide it. The connection is direct because the worker's thread is busy in process() and
    // would take a queued call only after the copying.
    connect(dialog, &QProgressDialog::canceled, worker, &ConsolidateWorker::cancel,
        Qt::DirectConnection);
    // Queued from the same thread as finished, these calls arrive before it, so the list is
    // complete when finishConsolidation reads it.
    connect(worker, &ConsolidateWorker::trackConsolidated, m_window, [this, run](int uid) {
        if (run == m_consolidateRun)
            m_consolidatedUids.append(uid);
    });
    connect(worker, &ConsolidateWorker::finished, m_window,
        [this, run](int copied, int missing, int failed) {
            finishConsolidation(run, copied, missing, failed);
        });
    m_consolidateThread->start();
}

void LibraryConsolidation::finishConsolidation(int run, int copied, int missing, int failed)
{
    // A run abandoned by a library switch reports nothing into the next library.
    if (run != m_consolidateRun)
        return;
    if (m_consolidateDialog) {
        m_consolidateDialog->reset();
        m_consolidateDialog->hide();
    }
    QThread *thread = m_consolidateThread;
    ConsolidateWorker *worker = m_consolidateWorker;
    // Clearing the members lets consolidateTracks accept a new run; the locals keep the objects
    // reachable for the cleanup.
    m_consolidateThread = nullptr;
    m_consolidateWorker = nullptr;
    if (thread) {
        thread->quit();
        thread->wait();
        thread->deleteLater();
    }
    // Its thread has ended: nothing runs in it any more.
    delete worker;

    // Taken and cleared before the library is told, so nothing from this run is left for the next.
    // Only uids reported as copied are passed on, and the list may be empty.
    const QList<int> uids = m_consolidatedUids;
    m_consolidatedUids.clear();
    LibraryManager::instance()->onConsolidateFinished(uids);

    QString text = tr("%n track(s) copied into the library.", nullptr, copied);
    // A clean result goes to the status line. With 5 copied and 2 missing, the text gets a second
    // line and appears as a warning instead.
    if (missing <= 0 && failed <= 0) {
        showStatusMessage(text, 4000, QColor(), true);
        return;
    }
    if (missing > 0)
        text += QLatin1Char('\n')
            + tr("%n track(s) skipped because the file was not found.", nullptr, missing);
    if (failed > 0)
        text += QLatin1Char('\n') + tr("%n track(s) could not be copied.", nullptr, failed);
    QPointer<QWidget> self(m_window);
    // Opens the modal box from the event loop, after this method has returned. The timer is
    // dropped if this object is destroyed first, and the guarded pointer covers the window.
    QTimer::singleShot(0, this, [self, text] {
        if (self)
            QMessageBox::warning(self, tr("Copy into Library"), text);
    });
}
