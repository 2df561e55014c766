/*
 * Trusts the path that Qt's trash call reports rather than its success flag: a move counts when
 * that path has the layout of a trash folder, otherwise the file is renamed back to where it came
 * from. The user's trash folders are made by a separate call, which has to come before the move to
 * be of use to it. Both calls return false with a reason, which the caller may decline by passing
 * null.
 */
#include "broadcast/RecordingTrash.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

void setReason(QString *reason, const QString &text)
{
    if (reason)
        *reason = text;
}

// "<trash>/files/<name>", where <trash> is the user's "Trash" or a volume's
// ".Trash-<uid>" or ".Trash/<uid>".
bool liesInATrash(const QString &pathInTrash)
{
    const QFileInfo info(pathInTrash);
    if (pathInTrash.isEmpty() || !info.isAbsolute())
        return false;
    QDir files = info.absoluteDir();
    if (files.dirName() != QLatin1String("files"))
        return false;
    QDir trash = files;
    if (!trash.cdUp())
        return false;
    const QString name = trash.dirName();
    if (name == QLatin1String("Trash") || name.startsWith(QLatin1String(".Trash")))
        return true;
    // The layout ".Trash/<uid>/files": the folder above "files" is then named by a number such as
    // 1000, so the test goes one level further up.
    QDir volumeTrash = trash;
    return volumeTrash.cdUp() && volumeTrash.dirName() == QLatin1String(".Trash");
}

} // namespace

bool RecordingTrash::ensureUserTrash(QString *reason)
{
    const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (dataHome.isEmpty() || !QDir::isAbsolutePath(dataHome)) {
        setReason(reason, QStringLiteral("there is no data folder for the trash"));
        return false;
    }
    const QString trash = dataHome + QStringLiteral("/Trash");
    // mkpath also succeeds for a folder that exists, so this can be called before each clean-up.
    if (!QDir().mkpath(trash + QStringLiteral("/files"))
        || !QDir().mkpath(trash + QStringLiteral("/info"))) {
        setReason(reason, QStringLiteral("the trash folder %1 cannot be made").arg(trash));
        return false;
    }
    return true;
}

bool RecordingTrash::moveToTrash(const QString &path, QString *reason)
{
    QString pathInTrash;
    if (!QFile::moveToTrash(path, &pathInTrash)) {
        setReason(reason, QStringLiteral("the trash refused it"));
        return false;
    }
    if (liesInATrash(pathInTrash))
        return true;
    // The toolkit's fallback: "./files/<name>" and "./info/<name>.trashinfo"
    // in the working directory. Put the file back and take the rest away.
    const QFileInfo moved(pathInTrash);
    // QFile::rename does not overwrite, so a new file at the old path is kept and the moved one
    // stays in "files".
    const bool back = QFile::rename(moved.absoluteFilePath(), path);
    QDir base = moved.absoluteDir();
    if (base.cdUp()) {
        QFile::remove(base.filePath(
            QStringLiteral("info/") + moved.fileName() + QStringLiteral(".trashinfo")));
        // rmdir takes away empty folders only; other content in "info" or "files" keeps them.
        base.rmdir(QStringLiteral("info"));
        base.rmdir(QStringLiteral("files"));
    }
    setReason(reason,
        back ? QStringLiteral("there is no trash folder; the file stays where it was")
             : QStringLiteral("there is no trash folder; the file was left at %1")
                   .arg(moved.absoluteFilePath()));
    return false;
}
