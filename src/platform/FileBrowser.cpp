/*
 * Shows a file in the desktop's file manager and reports through a callback which route worked. On
 * Windows it launches Explorer; elsewhere it asks the file manager over the session bus and falls
 * back to opening the containing folder. The callback may run before showItem returns, or later
 * from the event loop once the bus call finishes.
 */
#include "FileBrowser.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>
#include <QUrl>

namespace {

const char *const kService = "org.freedesktop.FileManager1";
const char *const kObject = "/org/freedesktop/FileManager1";
const char *const kInterface = "org.freedesktop.FileManager1";

void report(const FileBrowser::Done &done, FileBrowser::Route route)
{
    // An empty callback is allowed; the outcome is then dropped.
    if (done)
        done(route);
}

void openFolderOf(const QString &absolutePath, const FileBrowser::Done &done)
{
    // The parent folder is opened without selecting the item: "/music/a.ogg" opens "/music".
    const bool started = FileBrowser::openFolder(QFileInfo(absolutePath).absolutePath());
    report(done, started ? FileBrowser::Route::FolderOpener : FileBrowser::Route::Failed);
}

} // namespace

void FileBrowser::showItem(const QString &path, Done done)
{
#ifdef Q_OS_WIN
    const QString native = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    // True means only that the process was launched, not that a window appeared.
    const bool started = QProcess::startDetached(
        QStringLiteral("explorer.exe"), { QStringLiteral("/select,"), native });
    if (!started)
        qWarning().noquote() << "The file browser could not be started for" << native;
    report(done, started ? Route::FolderOpener : Route::Failed);
#else
    showItem(path, QDBusConnection::sessionBus(), std::move(done));
#endif
}

void FileBrowser::showItem(const QString &path, const QDBusConnection &bus, Done done)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    if (!bus.isConnected()) {
        openFolderOf(absolute, done);
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(QLatin1String(kService),
        QLatin1String(kObject), QLatin1String(kInterface), QStringLiteral("ShowItems"));
    const QString uri = QUrl::fromLocalFile(absolute).toString(QUrl::FullyEncoded);
    call << QStringList { uri } << QString();
    // Asynchronous: a file manager that is slow to start must not freeze the window.
    auto *watcher = new QDBusPendingCallWatcher(
        bus.asyncCall(call, kReplyTimeoutMs), QCoreApplication::instance());
    // The path and callback are captured by copy because this function has returned by the time
    // the reply arrives.
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
        [absolute, done](QDBusPendingCallWatcher *finished) {
            // Deferred, since the watcher is still emitting this signal.
            finished->deleteLater();
            const QDBusPendingReply<> reply = *finished;
            // A timeout also arrives as an error, so a silent file manager leads to the folder
            // fallback too.
            if (!reply.isError()) {
                report(done, Route::FileManager);
                return;
            }
            qInfo().noquote() << "No file manager answered on the session bus ("
                              << reply.error().name() << "); opening the folder instead";
            openFolderOf(absolute, done);
        });
}

bool FileBrowser::openFolder(const QString &folder)
{
    // Detached, so xdg-open's own exit code is never seen here.
    const bool started = QProcess::startDetached(QStringLiteral("xdg-open"), { folder });
    if (!started)
        qWarning().noquote() << "The folder opener xdg-open could not be started for" << folder;
    return started;
}
