/*
 * Gives recording sinks a shared test of whether an open handle still belongs to the file at a
 * path, by device and inode on Unix and by the path's mere existence elsewhere.
 */
#include "encoders/RecordingSink.h"

#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <sys/stat.h>
#endif

RecordingSink::RecordingSink(QObject *parent)
    : QObject(parent)
{ }

RecordingSink::~RecordingSink() = default;

bool RecordingSink::handleIsAtPath(int handle, const QString &path)
{
#ifdef Q_OS_UNIX
    struct stat open = {};
    struct stat named = {};
    if (handle < 0 || ::fstat(handle, &open) != 0)
        return true;
    // Deleted: no name links to it any more.
    if (open.st_nlink == 0)
        return false;
    // Only a missing name or folder counts as gone; another stat error, such as denied access,
    // proves nothing and reports the file as in place.
    if (::stat(QFile::encodeName(path).constData(), &named) != 0)
        return errno != ENOENT && errno != ENOTDIR;
    return open.st_dev == named.st_dev && open.st_ino == named.st_ino;
#else
    Q_UNUSED(handle)
    return QFileInfo::exists(path);
#endif
}
