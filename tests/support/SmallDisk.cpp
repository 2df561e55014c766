#include "SmallDisk.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <sys/mount.h>

SmallDisk::SmallDisk(const QString &folder, int kiloBytes)
    : m_folder(QDir::cleanPath(folder))
{
    if (!QDir().mkpath(m_folder)) {
        m_reason = QStringLiteral("cannot create %1").arg(m_folder);
        return;
    }
    const QByteArray target = QFile::encodeName(m_folder);
    const QByteArray options = "size=" + QByteArray::number(kiloBytes) + "k,mode=0700";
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
    if (m_mounted)
        ::umount2(QFile::encodeName(m_folder).constData(), MNT_DETACH);
}
