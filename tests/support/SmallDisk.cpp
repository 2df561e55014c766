/*
 * Mounts a size-limited tmpfs on a folder and takes it away in the destructor. A second, read-only
 * mount can cover one folder at a time, remembered in m_covered, and inodes are used up with
 * numbered empty files. Failures to mount are kept as text in m_reason.
 */
#include "SmallDisk.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <sys/mount.h>

SmallDisk::SmallDisk(const QString &folder, int kiloBytes, int inodes)
    : m_folder(QDir::cleanPath(folder))
{
    if (!QDir().mkpath(m_folder)) {
        m_reason = QStringLiteral("cannot create %1").arg(m_folder);
        return;
    }
    const QByteArray target = QFile::encodeName(m_folder);
    // For 64 kilobytes and 16 inodes this ends as "size=64k,mode=0700,nr_inodes=16".
    QByteArray options = "size=" + QByteArray::number(kiloBytes) + "k,mode=0700";
    if (inodes > 0)
        options += ",nr_inodes=" + QByteArray::number(inodes);
    if (::mount("tmpfs", target.constData(), "tmpfs", MS_NOSUID | MS_NODEV, options.constData())
        != 0) {
        m_reason = QStringLiteral("mounting a tmpfs on %1 is not allowed here: %2")
                       .arg(m_folder, QString::fromLocal8Bit(std::strerror(errno)));
        return;
    }
    m_mounted = true;
}

SmallDisk::~SmallDisk()
{
    // The cover goes first, since it may lie inside the disk that is detached next.
    uncover();
    if (m_mounted)
        ::umount2(QFile::encodeName(m_folder).constData(), MNT_DETACH);
}

bool SmallDisk::coverReadOnly(const QString &folder)
{
    // m_covered holds a single path, so an earlier cover must go before its path is replaced. It
    // is gone even if the new mount fails.
    uncover();
    const QString path = QDir::cleanPath(folder);
    if (!QDir().mkpath(path)) {
        m_reason = QStringLiteral("cannot create %1").arg(path);
        return false;
    }
    if (::mount("tmpfs", QFile::encodeName(path).constData(), "tmpfs",
                MS_RDONLY | MS_NOSUID | MS_NODEV, "size=4k,mode=0755")
        != 0) {
        m_reason = QStringLiteral("mounting a read-only tmpfs on %1 is not allowed here: %2")
                       .arg(path, QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    // Set only after the mount succeeded, so uncover() does not touch a folder that was never
    // covered.
    m_covered = path;
    return true;
}

void SmallDisk::uncover()
{
    if (m_covered.isEmpty())
        return;
    ::umount2(QFile::encodeName(m_covered).constData(), MNT_DETACH);
    m_covered.clear();
}

int SmallDisk::takeAllInodes(const QString &folder)
{
    // Must run before m_inodeFolder changes, as it looks for the old files there.
    freeInodes();
    m_inodeFolder = QDir::cleanPath(folder);
    QDir().mkpath(m_inodeFolder);
    // Bounded: a disk without a limit would take very many.
    while (m_inodeFiles < 100000) {
        // The count doubles as the next name: after three files they are inode-0 to inode-2, which
        // is how freeInodes() finds them.
        QFile file(m_inodeFolder + QStringLiteral("/inode-%1").arg(m_inodeFiles));
        if (!file.open(QIODevice::WriteOnly))
            break;
        ++m_inodeFiles;
    }
    return m_inodeFiles;
}

void SmallDisk::freeInodes()
{
    for (int i = 0; i < m_inodeFiles; ++i)
        QFile::remove(m_inodeFolder + QStringLiteral("/inode-%1").arg(i));
    m_inodeFiles = 0;
}
