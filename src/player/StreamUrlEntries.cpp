/*
 * Brings stream addresses into the player in three ways: a dialog that adds one to the library, a
 * drop on a deck and a drop on a sound board pad. The dialog first opens the address on the global
 * thread pool as a test and adds it once that succeeds. A pad drop is added without such a test,
 * and a deck drop loads the deck without making a library entry. Dialog and pads share
 * addUrlToLibrary. connectWidgets must run before drops and deck results arrive here.
 */
#include "StreamUrlEntries.h"

#include "foundation/PooledTask.h"
#include "foundation/Util.h"
#include "library/LibraryManager.h"
#include "sources/APFileSourceNode.h"
#include "sources/StreamUrl.h"
#include "player/DeckWidget.h"
#include "player/SoundboardWidget.h"

#include <QDebug>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QFutureWatcher>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QThreadPool>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include <atomic>
#include <memory>
#include <mutex>

namespace {

const char *kHintStyle = "color: #888888; font-size: 11px;";
const char *kErrorHintStyle = "color: #cc3333; font-size: 11px;";

// A stream check on the global pool. The dialog's side abandons it when the
// dialog goes, which also breaks off a connection that would otherwise hang
// until the source's own deadline.
struct UrlCheckState
{
    // Atomic because the pool thread reads it without the lock, before and during the open.
    std::atomic_bool abandoned { false };
    std::mutex lock;
    APFileSourceNode *node = nullptr; // guarded by lock

    // The flag is set before the lock is taken, which covers both cases. If the worker has not
    // published its node yet, there is nothing to abort and it meets the flag instead. If it has,
    // abortIo runs under the lock, and the worker cannot withdraw and destroy the node meanwhile.
    void abandon()
    {
        abandoned = true;
        const std::lock_guard<std::mutex> guard(lock);
        if (node)
            node->abortIo();
    }
};


} // namespace

StreamUrlEntries::StreamUrlEntries(const PlayerLibraryContext &context)
    : PlayerLibraryPart(context)
{ }

void StreamUrlEntries::connectWidgets()
{
    // The deck's signals do not say which deck sent them, so each connection captures its own.
    for (DeckWidget *deck : { m_deckA, m_deckB }) {
        connect(deck, &DeckWidget::urlDropped, this,
            [this, deck](const QString &url) { loadUrlOnDeck(deck, url); });
        connect(deck, &DeckWidget::urlLoadFinished, this,
            [this, deck](bool ok, const QString &title, const QString &artist) {
                onDeckUrlConnected(deck, ok, title, artist);
            });
        connect(deck, &DeckWidget::urlLoadFailed, this,
            [this, deck](const QString &error) { onDeckUrlFailed(deck, error); });
    }
    connect(
        m_soundboard, &SoundboardWidget::padAudioUrlDropped, this, &StreamUrlEntries::loadUrlToPad);
}

void StreamUrlEntries::showAddUrlDialog()
{
    QDialog dialog(m_window);
    dialog.setObjectName(QStringLiteral("addUrlDialog"));
    dialog.setWindowTitle(tr("Add URL to Library"));
    dialog.setMinimumWidth(420);
    auto *layout = new QVBoxLayout(&dialog);
    auto *form = new QFormLayout;
    auto *titleEdit = new QLineEdit(&dialog);
    titleEdit->setObjectName(QStringLiteral("titleLineEdit"));
    auto *urlEdit = new QLineEdit(&dialog);
    urlEdit->setObjectName(QStringLiteral("urlLineEdit"));
    // Holds the address of an earlier add that the library refused, so it need not be typed again.
    urlEdit->setText(m_rememberedUrl);
    auto *titleHint = new QLabel(tr("The Title identifies this station."), &dialog);
    titleHint->setStyleSheet(QString::fromLatin1(kHintStyle));
    auto *urlHint = new QLabel(
        tr("The URL can be an audio stream, a music file, or a station playlist (.m3u / .pls)."),
        &dialog);
    urlHint->setWordWrap(true);
    urlHint->setStyleSheet(QString::fromLatin1(kHintStyle));
    form->addRow(tr("Title:"), titleEdit);
    form->addRow(titleHint);
    form->addRow(tr("Audio URL:"), urlEdit);
    form->addRow(urlHint);
    layout->addLayout(form);
    auto *status = new QLabel(&dialog);
    status->setObjectName(QStringLiteral("statusLabel"));
    status->setWordWrap(true);
    status->hide();
    layout->addWidget(status);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    layout->addWidget(buttons);
    QPushButton *ok = buttons->button(QDialogButtonBox::Ok);
    QPushButton *cancel = buttons->button(QDialogButtonBox::Cancel);
    QWidget::setTabOrder(titleEdit, urlEdit);
    QWidget::setTabOrder(urlEdit, ok);
    QWidget::setTabOrder(ok, cancel);
    titleEdit->setFocus();

    const auto updateOk
        = [titleEdit, ok] { ok->setEnabled(!titleEdit->text().trimmed().isEmpty()); };
    // Called once by hand, since textChanged does not fire for the empty title the dialog opens
    // with.
    updateOk();
    connect(titleEdit, &QLineEdit::textChanged, &dialog, updateOk);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);

    // Set exactly while a check is running. The handlers below reach it by reference, which works
    // because exec() keeps this function's variables alive for as long as they can be called.
    std::shared_ptr<UrlCheckState> check;
    const auto setFieldsEnabled = [titleEdit, urlEdit, ok](bool enabled) {
        titleEdit->setEnabled(enabled);
        urlEdit->setEnabled(enabled);
        // Enabling the fields does not by itself enable OK; the title must still hold more than
        // spaces.
        ok->setEnabled(enabled && !titleEdit->text().trimmed().isEmpty());
    };
    connect(buttons, &QDialogButtonBox::accepted, &dialog, [&] {
        bool noHost = false;
        const QString url = StreamUrl::normalizeStreamUrl(urlEdit->text(), &noHost);
        if (url.isEmpty()) {
            status->setStyleSheet(QString::fromLatin1(kErrorHintStyle));
            status->setText(noHost
                    ? tr("This URL names no server. Please enter it as "
                         "http://server:port/path.")
                    : tr("Please enter a valid http:// or https:// audio URL."));
            status->show();
            return;
        }
        // A second check must not start while one runs, as it would replace the state through
        // which the first can be abandoned.
        if (titleEdit->text().trimmed().isEmpty() || check)
            return;
        setFieldsEnabled(false);
        status->setStyleSheet(QString::fromLatin1(kHintStyle));
        status->setText(tr("Checking URL..."));
        status->show();
        qInfo().noquote() << "Checking stream URL" << StreamUrl::forDisplay(url);

        // The job sees only the address and its own state; the result comes
        // back through the watcher, a child of the dialog, so it is dropped
        // with the dialog.
        check = std::make_shared<UrlCheckState>();
        // A child of the dialog, so that it can be found and deleted once exec() returns.
        auto *watcher = new QFutureWatcher<int>(&dialog);
        // The watcher is captured by value because it is a local of the accepted handler, which
        // has returned by the time the check finishes.
        connect(watcher, &QFutureWatcherBase::finished, &dialog, [&, watcher] {
            // A future can finish without holding a result, and reading one then is not allowed;
            // that case is treated as an aborted check.
            const int result = watcher->future().resultCount() > 0 ? watcher->result()
                                                                   : int(APFileSourceNode::Aborted);
            // Deletion is deferred because this code runs inside the watcher's own signal.
            // Clearing the check then lets the user try again and leaves nothing to abandon when
            // the dialog closes.
            watcher->deleteLater();
            check.reset();
            if (result == APFileSourceNode::NoError) {
                dialog.accept();
                return;
            }
            setFieldsEnabled(true);
            status->setStyleSheet(QString::fromLatin1(kErrorHintStyle));
            status->setText(
                tr("Could not open this URL as an audio stream. Please check it and try again."));
            status->show();
        });
        // The job holds its own shared pointer and its own copy of the address, so both outlive
        // the dialog if it is closed during the check.
        watcher->setFuture(PooledTask::run(QThreadPool::globalInstance(), [state = check, url] {
            int result = APFileSourceNode::Aborted;
            // The job may have waited in the pool until after the dialog was closed; then no
            // connection is tried.
            if (!state->abandoned) {
                APFileSourceNode node(48000, 2, 0.05f);
                {
                    // Publishes the node, so that abandon can break off the open from the GUI
                    // thread.
                    const std::lock_guard<std::mutex> guard(state->lock);
                    state->node = &node;
                }
                // The callback lets the open notice an abandonment that came before the node was
                // published.
                result = node.openFile(url, false, [&state] { return !state->abandoned.load(); });
                {
                    // The node is a local of this job, so its address must be withdrawn before it
                    // goes out of scope; otherwise abandon could call into a destroyed object.
                    const std::lock_guard<std::mutex> guard(state->lock);
                    state->node = nullptr;
                }
                node.closeFile();
            }
            return result;
        }));
    });

    const int answer = dialog.exec();
    // A result arriving from here on has no dialog left to go to.
    qDeleteAll(dialog.findChildren<QFutureWatcherBase *>());
    // Still set when the dialog was closed during a check. The watcher is gone by now, so its
    // handler cannot run any more, and the job is told to stop without being waited for.
    if (check)
        check->abandon();
    if (answer != QDialog::Accepted)
        return;

    // The fields stayed disabled from the start of the check until the dialog was accepted, so
    // this is the text that was checked.
    const QString url = APFileSourceNode::normalizeStreamUrl(urlEdit->text());
    const QString title = titleEdit->text().trimmed();
    const UrlAddResult result = addUrlToLibrary(url, title);
    // A failed add keeps the address for the next time the dialog opens. A successful one forgets
    // it, and so does finding it already in the library.
    if (result.uid <= 0) {
        m_rememberedUrl = url;
        QMessageBox::warning(m_window, tr("Add URL Failed"), result.error);
        return;
    }
    m_rememberedUrl.clear();
    if (result.duplicate) {
        showStatusMessage(tr("That URL is already in the library."), 4000, QColor(Qt::red), true);
        return;
    }
    showStatusMessage(tr("Added URL \"%1\" to the library.").arg(title), 4000, QColor(), true);
}

// Callers tell failure by a uid of 0 or less, with the reason in error. An address already known
// is no failure: it gives the existing uid with duplicate set, adds no row and leaves the given
// title unused.
StreamUrlEntries::UrlAddResult StreamUrlEntries::addUrlToLibrary(
    const QString &url, const QString &title)
{
    UrlAddResult result;
    LibraryManager *library = LibraryManager::instance();
    if (!library->ensureOpen()) {
        result.error = tr("Failed to open the audio library.");
        return result;
    }
    const LibraryManager::AddUrlResult added = library->addUrlTrack(url, title, QString());
    if (added.duplicate) {
        result.uid = added.existingUid;
        result.duplicate = true;
        return result;
    }
    if (!added.added || added.uid <= 0) {
        result.error
            = added.error.isEmpty() ? tr("Failed to open the audio library.") : added.error;
        return result;
    }
    // Read back from the library so that the row shows what was stored, not what was passed in.
    // The uid test covers a failed read, after which the extension falls back to the one for
    // addresses.
    const LibraryTrack track = library->track(added.uid);
    LibraryRow row;
    // The row id comes from a counter of its own and is separate from the library uid.
    row.rowId = m_nextRowId++;
    row.uid = added.uid;
    row.extension = track.uid > 0 ? track.extension : QString(LibraryManager::UrlExtension);
    row.filePath = url;
    // Show files name their tracks by this hash as well as by uid.
    row.sourceHash = track.sourceHash;
    row.title = track.title;
    row.artist = track.artist;
    // An address has no file on disk to look for, so the row starts out as present.
    row.fileExists = true;
    m_libraryRows.append(row);
    refreshLibraryTable();
    refreshFileAvailability();
    rebuildShowTable();
    qInfo().noquote() << "Stream URL added to the library:" << StreamUrl::forDisplay(url);
    result.uid = added.uid;
    return result;
}

void StreamUrlEntries::loadUrlOnDeck(DeckWidget *deck, const QString &url)
{
    if (!deck)
        return;
    // Both conditions are needed: the show's current deck still accepts an address while nothing
    // is loaded on it.
    if (isShowCurrentDeck(deck) && deck->isLoaded()) {
        showStatusMessage(tr("Cannot replace the active show deck. Load the URL on the other "
                             "deck, or stop the show first."),
            6000, QColor(Qt::red), true);
        return;
    }
    clearDeckTrackInfo(deck);
    showStatusMessage(tr("Loaded URL on %1. Press Play to connect.").arg(deckDisplayName(deck)),
        6000, QColor(), true);
    // Back to unity before loading, so that the gain set for the previous track does not carry
    // over to the stream.
    deck->setNormalizationGain(1.0);
    deck->loadUrl(url);
    updateDeckRowMarkers();
    updateLibraryDeckMarkers();
    updateCrossfadeHints();
}

void StreamUrlEntries::loadUrlToPad(int bank, int pad, const QString &url)
{
    // The board ignores a place outside its grid; nothing is stored for it either.
    if (bank < 0 || bank >= SoundboardWidget::kBankCount || pad < 0
        || pad >= SoundboardWidget::kPadsPerBank)
        return;
    // The host name serves as a provisional title; scheme, port and path are left out.
    const QString title = QUrl(url).host(QUrl::FullyDecoded);
    const UrlAddResult added = addUrlToLibrary(url, title);
    if (added.uid <= 0) {
        showStatusMessage(tr("Could not add URL to the library: %1").arg(added.error), 6000,
            QColor(Qt::red), true);
        return;
    }
    // For an address already in the library this finds the existing track, so the pad shows its
    // library title and not the host name.
    const LibraryTrack track = LibraryManager::instance()->track(added.uid);
    const QString padTitle = track.uid > 0 ? track.title : title;
    m_soundboard->assignPad(bank, pad, added.uid, url, padTitle, 0.0);
    // Places count from zero inside and from one for the user: bank 0, pad 4 is shown as Bank 1,
    // Pad 5.
    showStatusMessage(tr("Loaded URL \"%1\" into Sound Board (Bank %2, Pad %3).")
                          .arg(padTitle)
                          .arg(bank + 1)
                          .arg(pad + 1),
        4000, QColor(), true);
}

void StreamUrlEntries::onDeckUrlConnected(
    DeckWidget *deck, bool ok, const QString &title, const QString &artist)
{
    // Nothing is reported here for a failed connection; onDeckUrlFailed does that from a signal of
    // its own.
    if (!ok || !deck)
        return;
    // deckTitle and deckArtist return references, so these lines store the stream's details in the
    // deck's record, which loadUrlOnDeck had cleared.
    deckTitle(deck) = title;
    deckArtist(deck) = artist;
    showStatusMessage(
        tr("Connected to the URL on %1.").arg(deckDisplayName(deck)), 4000, QColor(), true);
}

void StreamUrlEntries::onDeckUrlFailed(DeckWidget *deck, const QString &error)
{
    if (!deck)
        return;
    clearDeckTrackInfo(deck);
    updateLibraryDeckMarkers();
    showStatusMessage(tr("Could not open the URL on %1.").arg(deckDisplayName(deck)), 6000,
        QColor(Qt::red), true);
    // The window may be destroyed before the timer fires; the QPointer then reads as null and the
    // notice is dropped.
    QPointer<QWidget> self(m_window);
    const QString text = StreamUrl::forDisplay(error);
    // Deferred to the event loop so that the notice does not open inside the deck's signal. With
    // this object as the timer's context, the call is cancelled if the object is destroyed first.
    QTimer::singleShot(0, this, [self, text] {
        if (!self)
            return;
        Util::showNotice(self, QMessageBox::Warning, tr("Could Not Open URL"), text, QString(), {});
    });
}
