/*
 * Moves the Show List between memory and disk: opening, saving, reverting, autosaving and
 * restoring it, with the questions asked about unsaved changes. The entries stay with the owner
 * and are reached through hooks; kept here are the show's path, name and dirty flag, and the state
 * of the autosave. Every write goes through writeShowFile, and every read through readShowFile,
 * which resolves the tracks against the open library before it replaces the list.
 * restoreAutosavedShow has to run before autosaves take effect, because autosaveShow does nothing
 * until the list counts as settled. Path and name are set before setShowDirty, which announces the
 * title.
 */
#include "ShowFiles.h"

#include "foundation/Util.h"
#include "library/LibraryManager.h"
#include "player/ShowFile.h"
#include "settings/SettingsManager.h"

#include <QColor>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QSaveFile>
#include <QStandardPaths>
#include <QWidget>

namespace {

constexpr int kShowListingLimit = 200;

} // namespace

ShowFiles::ShowFiles(QWidget *window, SettingsManager *settings, Hooks hooks)
    : m_window(window)
    , m_settings(settings)
    , m_hooks(std::move(hooks))
{ }

// Writes the list beside the autosave file under a time-stamped name, leaving the show's own path
// and dirty flag alone. The result is a sentence for the user, on success and on failure alike; it
// is empty when there was nothing to keep.
QString ShowFiles::keepUnsavedShowList()
{
    if (!m_dirty || m_hooks.entries().isEmpty())
        return {};
    const QDir folder = QFileInfo(autosaveShowPath()).absoluteDir();
    const QString kept = folder.filePath(QStringLiteral("replaced-")
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"))
        + QStringLiteral(".orvixshow"));
    if (!QDir().mkpath(folder.absolutePath()) || !writeShowFile(kept)) {
        qWarning().noquote() << "The unsaved Show List replaced by a scheduled show could not be "
                                "kept:"
                             << kept << m_lastShowWriteError;
        return tr("The unsaved Show List could not be kept: %1").arg(m_lastShowWriteError);
    }
    qWarning().noquote() << "The unsaved Show List replaced by a scheduled show was kept as"
                         << kept;
    return tr("The unsaved Show List was kept as %1.").arg(Util::toDisplayPath(kept));
}

QByteArray ShowFiles::showFileBytes() const
{
    return ShowFile::serialize(LibraryManager::instance()->libraryId(), m_hooks.entries());
}

// QSaveFile collects the bytes in a temporary file and replaces the target only in commit, so a
// failure at any step leaves an existing show as it was. The reason stays in m_lastShowWriteError
// for the caller's message.
bool ShowFiles::writeShowFile(const QString &path)
{
    m_lastShowWriteError.clear();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        m_lastShowWriteError = file.errorString();
        return false;
    }
    const QByteArray bytes = showFileBytes();
    if (file.write(bytes) != bytes.size()) {
        // Fetched before cancelWriting, which sets an error text of its own.
        m_lastShowWriteError = file.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        m_lastShowWriteError = file.errorString();
        return false;
    }
    return true;
}

// Reads a file and settles which track of the open library each entry means, without changing the
// current list. The output list and flag are touched only once the file has parsed.
// resolvedDiffers tells the caller that at least one uid changed from what the file says.
bool ShowFiles::parseShowFile(
    const QString &path, QList<ShowEntry> *entries, bool *resolvedDiffers, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return false;
    }
    // Tested before readAll, so that a huge file is not first pulled into memory.
    if (file.size() > ShowFile::SizeLimit) {
        *error = tr("The file is too large to be a show.");
        return false;
    }
    ShowFile::Content content;
    if (!ShowFile::parse(file.readAll(), &content, error))
        return false;
    LibraryManager *library = LibraryManager::instance();
    // A uid means something only in the library that issued it. An empty id matches nothing, so
    // two libraries without an id are not taken for the same one.
    const bool ownLibrary
        = !content.libraryId.isEmpty() && content.libraryId == library->libraryId();
    entries->clear();
    *resolvedDiffers = false;
    for (const ShowEntry &read : std::as_const(content.tracks)) {
        const int uid = read.uid;
        const QString &hash = read.sourceHash;
        int resolved = uid;
        // The hash outranks the uid. If the file says uid 7 but row 7 carries another hash, the
        // library is asked for the hash; an answer of 12 makes the entry 12 and sets
        // resolvedDiffers. With the library closed it becomes 0. Without a hash, the uid is kept
        // as written only if the file comes from this library.
        if (!hash.isEmpty()) {
            const int lib = m_hooks.indexOfLibraryUid(uid);
            if (lib < 0 || m_hooks.libraryRows().at(lib).sourceHash != hash)
                resolved = library->isOpen() ? library->uidForSourceHash(hash) : 0;
        } else if (!ownLibrary) {
            resolved = 0;
        }
        if (resolved < 0)
            resolved = 0;
        if (resolved != uid)
            *resolvedDiffers = true;
        // An unresolved entry stays in the list with uid 0 and keeps its hash, so a later save
        // still writes what can find the track again.
        entries->append({ resolved, hash, 0 });
    }
    return true;
}

// Parses into a local list first, so an unreadable file neither stops playback nor alters the
// list. Path, name and dirty flag are left for the callers to settle.
bool ShowFiles::readShowFile(const QString &path)
{
    QList<ShowEntry> entries;
    bool differs = false;
    QString error;
    if (!parseShowFile(path, &entries, &differs, &error)) {
        qWarning().noquote() << "The show file" << path << "could not be read:" << error;
        return false;
    }
    // The whole list goes: a show that plays it goes first.
    m_hooks.stopShowPlayback();
    m_hooks.replaceEntries(entries);
    // Stores the newly resolved uids. During restoreAutosavedShow this has no effect while the
    // list is not yet settled.
    if (differs)
        autosaveShow();
    return true;
}

// Also creates the folder, so callers can write to the path at once. The application data folder
// serves when no instance directory is set.
QString ShowFiles::autosaveShowPath()
{
    QString folder = m_settings->getInstanceDirectory();
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(folder);
    return QDir(folder).filePath(QStringLiteral("autosave.orvixshow"));
}

void ShowFiles::setAutosaveFailed(const QString &reason)
{
    qWarning().noquote() << "The show could not be autosaved:" << reason;
    // Each failure is logged, but the user is told once; the next autosave that succeeds clears
    // the flag and allows a new message.
    if (m_autosaveFailureShown)
        return;
    m_autosaveFailureShown = true;
    m_hooks.showStatusMessage(
        tr("The show could not be autosaved: %1").arg(reason), 6000, QColor(Qt::red), true);
}

void ShowFiles::autosaveShow()
{
    // A list never read from the autosave file, nor edited, must not replace it.
    if (!m_showListSettled)
        return;
    if (m_autosaveBlocked) {
        setAutosaveFailed(tr("the autosave file could not be read and is kept as it is."));
        return;
    }
    if (!writeShowFile(autosaveShowPath())) {
        setAutosaveFailed(m_lastShowWriteError);
        return;
    }
    m_autosaveFailureShown = false;
}

void ShowFiles::restoreAutosavedShow()
{
    const QString path = autosaveShowPath();
    if (QFileInfo::exists(path) && !readShowFile(path)) {
        QString notice;
        // Kept aside for the user, never overwritten by the next autosave.
        const QString aside = path + QStringLiteral(".unreadable-")
            + QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss"));
        if (QFile::rename(path, aside)) {
            qWarning().noquote() << "The autosaved show could not be read; it was kept as" << aside;
            notice = tr("The autosaved show could not be read. It was kept as %1.")
                         .arg(Util::toDisplayPath(aside));
        } else {
            // The unreadable file still has the autosave name, so autosaveShow must refuse to
            // write or it would replace that file.
            m_autosaveBlocked = true;
            qWarning().noquote() << "The autosaved show could not be read nor moved aside:" << path;
            notice = tr("The autosaved show could not be read. It is left untouched.");
        }
        m_hooks.keepNoticeForOpening(notice);
        m_hooks.showStatusMessage(notice, 6000, QColor(Qt::red), true);
        // Read at start-up, before anyone can see this window: said again when it opens.
        if (m_window->isVisible())
            m_hooks.keepNoticeForOpening(QString());
    }
    // Set last, and also when there was no file or it was unreadable; from here on autosaves may
    // write.
    m_showListSettled = true;
}

// On failure the previous show stays complete, with its list, path and dirty flag. On success the
// path is set before setShowDirty, so that a title built from currentShowName shows the new file.
bool ShowFiles::loadShowFromFile(const QString &path)
{
    if (!readShowFile(path)) {
        m_hooks.showStatusMessage(
            tr("The show could not be loaded: %1").arg(QFileInfo(path).fileName()), 6000,
            QColor(Qt::red), true);
        return false;
    }
    m_currentShowPath = QFileInfo(path).absoluteFilePath();
    m_showName.clear();
    setShowDirty(false);
    autosaveShow();
    m_hooks.showStatusMessage(
        tr("Show list loaded: %n track(s).", nullptr, int(m_hooks.entries().size())), 4000,
        QColor(), true);
    return true;
}

QString ShowFiles::showsFolder() const
{
    const QString folder = m_settings->playerSettings.showsFolder;
    return folder.isEmpty() ? SettingsManager::getDefaultShowsFolder() : folder;
}

QFileInfoList ShowFiles::listShowFiles() const
{
    const QDir folder(showsFolder());
    if (!folder.exists())
        return {};
    QFileInfoList files
        = folder.entryInfoList({ QStringLiteral("*.ovs"), QStringLiteral("*.orvixshow") },
            QDir::Files | QDir::Readable, QDir::Name | QDir::IgnoreCase);
    // Cuts after sorting by name without regard to case: of 250 files the first 200 in that order
    // remain.
    if (files.size() > kShowListingLimit)
        files.resize(kShowListingLimit);
    return files;
}

// The id comes from the absolute path, not the content: editing a show keeps it, while renaming or
// moving the file changes it. 16 hex digits keep 64 bits of the digest.
QString ShowFiles::showFileId(const QString &path)
{
    const QByteArray digest = QCryptographicHash::hash(
        QFileInfo(path).absoluteFilePath().toUtf8(), QCryptographicHash::Sha256);
    return QString::fromLatin1(digest.toHex().left(16));
}

// Takes the first folder that exists: shows folder, last one used in a dialog, documents, home.
// The last used folder therefore counts only while the shows folder is missing.
QString ShowFiles::showDialogFolder() const
{
    const QString folder = showsFolder();
    if (QFileInfo(folder).isDir())
        return folder;
    if (!m_lastShowListDir.isEmpty() && QFileInfo(m_lastShowListDir).isDir())
        return m_lastShowListDir;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

// A chooser that has been set replaces the file dialogs entirely. An empty result means the user
// cancelled.
QString ShowFiles::chooseShowFile(
    bool save, const QString &title, const QString &startPath, const QString &filter)
{
    if (m_showFileChooser)
        return m_showFileChooser(save, title, startPath, filter);
    return save ? QFileDialog::getSaveFileName(m_window, title, startPath, filter)
                : QFileDialog::getOpenFileName(m_window, title, startPath, filter);
}

void ShowFiles::offerSaveBeforeLibrarySwitch()
{
    if (!m_dirty || m_hooks.entries().isEmpty())
        return;
    QMessageBox box(QMessageBox::Question, tr("Unsaved Show Changes"),
        tr("The library folder has changed. The show \"%1\" has unsaved changes that will be "
           "cleared from the Show List. Do you want to save them?")
            .arg(currentShowName()),
        QMessageBox::Save | QMessageBox::Discard, m_window);
    box.setDefaultButton(QMessageBox::Save);
    if (box.exec() == QMessageBox::Save)
        saveShow();
}

// True means the caller may replace the list. An emptied show that has a file still counts as a
// change worth asking about; an empty untitled list does not.
bool ShowFiles::confirmUnsavedShow()
{
    if (!m_dirty || (m_currentShowPath.isEmpty() && m_hooks.entries().isEmpty()))
        return true;
    QMessageBox box(QMessageBox::Question, tr("Unsaved Show Changes"),
        tr("The show \"%1\" has unsaved changes. Do you want to save them?").arg(currentShowName()),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, m_window);
    box.setDefaultButton(QMessageBox::Save);
    switch (box.exec()) {
    // Also false when an untitled show leads to the save dialog and the user cancels there.
    case QMessageBox::Save:
        // A save that failed keeps the question's answer open: nothing is lost.
        return saveShow();
    case QMessageBox::Discard:
        // Takes effect at once: the list is already reverted when loadShowDialog opens its file
        // dialog, even if that is then cancelled.
        revertShow();
        return true;
    default:
        return false;
    }
}

bool ShowFiles::saveShow()
{
    if (m_currentShowPath.isEmpty())
        return saveShowAs();
    if (!writeShowFile(m_currentShowPath)) {
        m_hooks.showStatusMessage(
            tr("The show could not be saved to %1: %2")
                .arg(QFileInfo(m_currentShowPath).fileName(), m_lastShowWriteError),
            6000, QColor(Qt::red), true);
        return false;
    }
    setShowDirty(false);
    m_hooks.showStatusMessage(
        tr("Show list saved to: %1").arg(QFileInfo(m_currentShowPath).fileName()), 4000, QColor(),
        true);
    return true;
}

bool ShowFiles::saveShowAs()
{
    // Created up front so that showDialogFolder finds the default folder and does not fall through
    // to another one.
    if (m_settings->playerSettings.showsFolder.isEmpty())
        QDir().mkpath(SettingsManager::getDefaultShowsFolder());
    const QString proposal
        = QDir(showDialogFolder()).filePath(currentShowName() + QStringLiteral(".ovs"));
    QString path
        = chooseShowFile(true, tr("Save Show List"), proposal, tr("ORVIX Show Files (*.ovs)"));
    if (path.isEmpty())
        return false;
    // Only a name without any suffix is extended: "Evening" becomes "Evening.ovs", "Evening.v2"
    // stays.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".ovs");
    // Written before the show takes the new name: a failure leaves the old one.
    if (!writeShowFile(path)) {
        m_hooks.showStatusMessage(tr("The show could not be saved to %1: %2")
                                      .arg(QFileInfo(path).fileName(), m_lastShowWriteError),
            6000, QColor(Qt::red), true);
        return false;
    }
    m_lastShowListDir = QFileInfo(path).absolutePath();
    m_currentShowPath = QFileInfo(path).absoluteFilePath();
    m_showName.clear();
    setShowDirty(false);
    m_hooks.showStatusMessage(
        tr("Show list saved to: %1").arg(QFileInfo(path).fileName()), 4000, QColor(), true);
    return true;
}

// Goes back to the saved file. The conditions run in order, and readShowFile replaces the list
// itself when it succeeds; an untitled show, or one whose file is gone or unreadable, ends as an
// empty untitled show.
void ShowFiles::revertShow()
{
    if (m_currentShowPath.isEmpty() || !QFileInfo::exists(m_currentShowPath)
        || !readShowFile(m_currentShowPath)) {
        m_hooks.stopShowPlayback();
        m_hooks.replaceEntries({});
        m_currentShowPath.clear();
        m_showName.clear();
    }
    setShowDirty(false);
    autosaveShow();
}

void ShowFiles::newShow()
{
    if (!confirmUnsavedShow())
        return;
    m_hooks.stopShowPlayback();
    m_hooks.replaceEntries({});
    m_currentShowPath.clear();
    m_showName.clear();
    setShowDirty(false);
    autosaveShow();
    m_hooks.showStatusMessage(tr("New show created."), 4000, QColor(), true);
}

void ShowFiles::loadShowDialog()
{
    if (!confirmUnsavedShow())
        return;
    const QString path = chooseShowFile(false, tr("Load Show List"), showDialogFolder(),
        tr("ORVIX Show Files (*.ovs *.orvixshow)"));
    if (path.isEmpty())
        return;
    m_lastShowListDir = QFileInfo(path).absolutePath();
    if (!loadShowFromFile(path))
        QMessageBox::warning(m_window, tr("Load Show List"),
            tr("The show could not be loaded:\n%1").arg(Util::toDisplayPath(path)));
}

QString ShowFiles::currentShowName() const
{
    // Only the last suffix is dropped, so "late.night.ovs" is shown as "late.night". A file's name
    // takes precedence over m_showName, which is why the load and save paths clear the latter.
    if (!m_currentShowPath.isEmpty())
        return QFileInfo(m_currentShowPath).completeBaseName();
    if (!m_showName.isEmpty())
        return m_showName;
    return tr("Untitled");
}

// Announces the title even when the flag keeps its value, because callers also rely on it after
// changing the path or name.
void ShowFiles::setShowDirty(bool dirty)
{
    m_dirty = dirty;
    m_hooks.titleChanged();
}
