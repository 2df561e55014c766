/*
 * Tightens permissions through QFile: preparePlace readies a path before a write and reports
 * failure, while dropGroupAndOther narrows something that already exists and reports nothing. Both
 * test against the same mask of group and other bits.
 */
#include "OwnerOnlyFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

constexpr QFileDevice::Permissions GroupOrOther = QFileDevice::ReadGroup | QFileDevice::WriteGroup
    | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::WriteOther
    | QFileDevice::ExeOther;

} // namespace

bool OwnerOnlyFile::preparePlace(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists()) {
        const QString folder = info.absolutePath();
        if (!QFileInfo(folder).isDir()) {
            if (!QDir().mkpath(folder))
                return false;
            QFile::setPermissions(folder, DirMode);
        }
        return QFileInfo(folder).isDir();
    }
    // A file at 0644 shares bits with the mask and goes to 0600; one at 0400 shares none and keeps
    // its mode.
    if (QFile::permissions(path) & GroupOrOther)
        return QFile::setPermissions(path, FileMode);
    return true;
}

void OwnerOnlyFile::dropGroupAndOther(const QString &path, QFileDevice::Permissions mode)
{
    const QFileInfo info(path);
#ifdef Q_OS_UNIX
    const bool ours = info.exists() && info.ownerId() == ::getuid();
#else
    const bool ours = info.exists();
#endif
    // Setting permissions on a link would change its target instead.
    if (ours && !info.isSymLink() && (info.permissions() & GroupOrOther))
        QFile::setPermissions(path, mode);
}
