#include "FileWatcher.h"

#include <QFileInfo>

FileWatcher::FileWatcher(QObject *parent)
    : QObject(parent)
{
    connect(&m_timer, &QTimer::timeout, this, &FileWatcher::checkFile);
}

FileWatcher::ErrorCode FileWatcher::setFilePath(const QString &filePath)
{
    if (filePath.isEmpty()) {
        setLastError(
            ORVIX_METHOD + QStringLiteral("No file specified"), NoFileSpecified, LOG_WARNING);
        return NoFileSpecified;
    }
    if (!QFileInfo::exists(filePath)) {
        setLastError(
            ORVIX_METHOD + QStringLiteral("Could not get file info of file: %1").arg(filePath),
            FileInfoUnavailable, LOG_WARNING);
        return FileInfoUnavailable;
    }
    m_filePath = filePath;
    m_lastModified = QDateTime();
    m_lastSize = -1;
    return NoError;
}

QString FileWatcher::filePath() const
{
    return m_filePath;
}

FileWatcher::ErrorCode FileWatcher::start()
{
    if (m_filePath.isEmpty()) {
        setLastError(
            ORVIX_METHOD + QStringLiteral("No file specified"), NoFileSpecified, LOG_WARNING);
        return NoFileSpecified;
    }
    m_timer.start(m_intervalMs);
    return NoError;
}

FileWatcher::ErrorCode FileWatcher::stop()
{
    m_timer.stop();
    return NoError;
}

bool FileWatcher::isActive() const
{
    return m_timer.isActive();
}

void FileWatcher::setInterval(int ms)
{
    m_intervalMs = qMax(1, ms);
}

int FileWatcher::interval() const
{
    return m_intervalMs;
}

void FileWatcher::checkFile()
{
    const QFileInfo info(m_filePath);
    if (!info.exists())
        return;
    // Any other time counts, not only a later one: a clock set back or a file
    // put in place with an older time would otherwise go unseen until the old
    // time has passed. A new size with the same time is a write that a coarse
    // file-system clock hid.
    const QDateTime modified = info.lastModified();
    const qint64 size = info.size();
    if (m_lastModified.isValid() && modified == m_lastModified && size == m_lastSize)
        return;
    m_lastModified = modified;
    m_lastSize = size;
    emit fileChangedSignal(m_filePath);
}
