#include "broadcast/Recorder.h"

#include "foundation/Util.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <climits>
#include <ctime>

namespace {

constexpr int kCounterLimit = INT_MAX - 1;

QString joinName(const QString &folder, const QString &separator, const QString &base,
                 const QString &suffix)
{
    // The dot stays also without an extension, as the name rule has it.
    return folder + separator + base + QLatin1Char('.') + suffix;
}

} // namespace

Recorder::Recorder(const QString &filePath, bool makeUnique)
    : m_makeUnique(makeUnique)
{
    const QFileInfo info(filePath);
    m_folder = info.absolutePath();
    m_baseName = info.completeBaseName();
    m_suffix = info.suffix();
    m_file.setFileName(nextFileName());
}

Recorder::~Recorder()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_file.close();
    m_writtenKiloBytes = 0;
}

void Recorder::setClock(Clock clock)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_clock = std::move(clock);
    if (!m_file.isOpen())
        m_file.setFileName(nextFileName());
}

QDateTime Recorder::now() const
{
    // UTC: every use takes the epoch or a difference, and the info label asks
    // ten times a second, where a local time would convert through the zone.
    return m_clock ? m_clock() : QDateTime::currentDateTimeUtc();
}

QString Recorder::nextFileName() const
{
    const std::time_t when = std::time_t(now().toSecsSinceEpoch());
    const QString folder = m_fallbackFolder.isEmpty() ? Util::qStrftime(m_folder, when)
                                                      : QDir::cleanPath(m_fallbackFolder);
    const QString base = Util::qStrftime(m_baseName, when);
    const auto taken = [this](const QString &path, bool existingCounts) {
        return m_pathsOfThisRecording.contains(path) || (existingCounts && QFileInfo::exists(path));
    };

    const QLatin1String counterMark("%i");
    if (folder.contains(counterMark) || base.contains(counterMark)) {
        QString path;
        for (int n = 1; n <= kCounterLimit; ++n) {
            const QString number = QString::number(n);
            path = joinName(QString(folder).replace(counterMark, number), m_separator,
                            QString(base).replace(counterMark, number), m_suffix);
            if (!taken(path, true))
                break;
        }
        return path;
    }

    QString path = joinName(folder, m_separator, base, m_suffix);
    if (!taken(path, m_makeUnique))
        return path;
    for (int n = 1; n <= kCounterLimit; ++n) {
        path = joinName(folder, m_separator, base + QLatin1Char('_') + QString::number(n), m_suffix);
        if (!taken(path, m_makeUnique))
            break;
    }
    return path;
}

void Recorder::fail(const QString &message, int code)
{
    // Level -1 stores the error without a log line.
    setLastError(message, code, m_failureLogged ? LogLevel(-1) : LOG_CRITICAL);
    m_failureLogged = true;
}

int Recorder::open()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_startTime = now();
    m_writtenKiloBytes = 0;
    m_failureLogged = false;
    m_pathsOfThisRecording.clear();
    m_fallbackFolder.clear();
    m_writeError.clear();
    return privateOpen();
}

int Recorder::nextFile()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_file.close();
    m_writtenKiloBytes = 0;
    // Each split tries the recording's own folder first.
    m_fallbackFolder.clear();
    m_file.setFileName(nextFileName());
    return privateOpen();
}

int Recorder::reopen(const QString &folder)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_file.close();
    QString path = m_file.fileName();
    if (!folder.isEmpty()) {
        m_fallbackFolder = folder;
        path = nextFileName();
    } else if (QFileInfo::exists(path)) {
        // Another file took the name meanwhile: it is never overwritten.
        m_pathsOfThisRecording.insert(path);
        path = nextFileName();
    }
    m_file.setFileName(path);
    return privateOpen();
}

bool Recorder::isOpen()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_file.isOpen();
}

bool Recorder::fileInPlace()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return !m_file.isOpen() || handleIsAtPath(m_file.handle(), m_file.fileName());
}

int Recorder::privateOpen()
{
    const QString path = m_file.fileName();
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder)) {
        fail(ORVIX_METHOD
                 + QStringLiteral("Could not create directory %1").arg(Util::toDisplayPath(folder)),
             FolderNotCreated);
        m_writeError = QStringLiteral("the folder could not be created");
        return FolderNotCreated;
    }
    // Unbuffered: every block is with the system when write returns, so a
    // crash keeps all that was written, header updates included.
    if (m_file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
        // Only a file that was had counts as taken: a name that could not
        // be opened is tried again.
        m_pathsOfThisRecording.insert(path);
        return NoError;
    }
    // Until a block reaches the new file, the audio is lost for this cause.
    m_writeError = m_file.errorString();
    fail(ORVIX_METHOD
             + QStringLiteral("Error while opening file %1: %2")
                   .arg(Util::toDisplayPath(path), m_writeError),
         int(m_file.error()));
    m_file.unsetError();
    return OpenFailed;
}

int Recorder::write(char *data, int64_t length)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return privateWrite(data, length);
}

int Recorder::write(const QByteArray &data)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return privateWrite(data.constData(), data.size());
}

int Recorder::privateWrite(const char *data, int64_t length)
{
    if (length <= 0)
        return NoError;
    if (!m_file.isOpen()) {
        // Quietly: the cause of the missing file is the write error already.
        if (m_writeError.isEmpty())
            m_writeError = QStringLiteral("the file is not open");
        fail(QStringLiteral("Recorder::write: the file is not open"), WriteFailed);
        return WriteFailed;
    }
    // A header rewrite goes over bytes the file has; only adding to it says
    // whether the audio reaches the disk.
    const qint64 start = m_file.pos();
    const bool adding = !m_file.isOpen() || start >= m_file.size();
    int64_t written = 0;
    while (written < length) {
        const qint64 result = m_file.write(data + written, length - written);
        if (result < 0) {
            // The cause ("No space left on device") is what the user can act on.
            const bool known = m_file.error() != QFileDevice::NoError;
            const QString cause = known ? m_file.errorString()
                : m_file.isOpen()       ? QStringLiteral("unknown cause")
                                        : QStringLiteral("the file is not open");
            fail(QStringLiteral("Recorder::write: Error while writing to file: %1").arg(cause),
                 known ? int(m_file.error()) : int(WriteFailed));
            m_file.unsetError();
            if (adding) {
                // A torn block at the end fails every decoder; cutting it
                // frees its space, so this works on a full disk too. The
                // system may hold part of it though write told of none.
                if (m_file.isOpen() && m_file.resize(start))
                    m_file.seek(start);
                m_writeError = cause;
            }
            return WriteFailed;
        }
        written += result;
    }
    // Rewritten headers add nothing to what the file holds.
    if (adding)
        m_writtenKiloBytes += double(length) / 1000.0;
    if (adding && !m_writeError.isEmpty()) {
        m_writeError.clear();
        // Another spell of failures is logged again.
        m_failureLogged = false;
    }
    return NoError;
}

int Recorder::seek(int64_t position)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_file.isOpen()) {
        fail(ORVIX_METHOD + QStringLiteral("the file is not open"), SeekFailed);
        return SeekFailed;
    }
    if (m_file.seek(position))
        return NoError;
    fail(ORVIX_METHOD + QStringLiteral("Could not seek to position %1").arg(position),
         m_file.error() == QFileDevice::NoError ? int(SeekFailed) : int(m_file.error()));
    return SeekFailed;
}

int Recorder::truncate(int64_t size)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const qint64 before = m_file.isOpen() ? m_file.size() : 0;
    if (m_file.isOpen() && size >= 0 && m_file.resize(size) && m_file.seek(size)) {
        // What was cut off is no longer written.
        if (size < before)
            m_writtenKiloBytes = std::max(0.0, m_writtenKiloBytes - double(before - size) / 1000.0);
        return NoError;
    }
    fail(ORVIX_METHOD + QStringLiteral("Could not cut the file to %1 bytes: %2")
                            .arg(size)
                            .arg(m_file.isOpen() ? m_file.errorString()
                                                 : QStringLiteral("the file is not open")),
         m_file.error() == QFileDevice::NoError ? int(SeekFailed) : int(m_file.error()));
    return SeekFailed;
}

QString Recorder::writeError()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_writeError;
}

int Recorder::close()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_file.close();
    m_writtenKiloBytes = 0;
    return NoError;
}

QString Recorder::getFilePath()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_file.fileName();
}

int64_t Recorder::getFileSize()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_file.isOpen() ? m_file.size() : QFileInfo(m_file.fileName()).size();
}

QString Recorder::getElapsedTimeString()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const qint64 seconds = m_file.isOpen() && m_startTime.isValid()
        ? std::max<qint64>(0, m_startTime.secsTo(now()))
        : 0;
    if (seconds != m_elapsedShown) {
        m_elapsedShown = seconds;
        m_elapsedText = QStringLiteral("%1:%2:%3")
            .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
            .arg((seconds % 3600) / 60, 2, 10, QLatin1Char('0'))
            .arg(seconds % 60, 2, 10, QLatin1Char('0'));
    }
    return m_elapsedText;
}

int Recorder::getElapsedSeconds()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_startTime.isValid())
        return 0;
    return int(m_startTime.secsTo(now()));
}

QString Recorder::getFileSizeString()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return QStringLiteral("%1 MB").arg(m_writtenKiloBytes / 1000.0, 0, 'f', 2);
}

int Recorder::getWrittenKiloBytes()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return int(m_writtenKiloBytes + 0.5);
}
