/*
 * Turns the content of a watched text file into song titles. Starting it, and each change signal
 * of the file watcher, leads to one pass that opens the file anew, reads a bounded part of it,
 * decodes the bytes, picks or builds the title for the read mode and emits it if it changed. The
 * path has to be set before the start.
 */
#include "SongFromFile.h"

#include "foundation/SongTitle.h"

#include <QDebug>
#include <QFile>
#include <QStringConverter>
#include <QStringDecoder>

SongFromFile::SongFromFile(QObject *parent)
    : QObject(parent)
{
    connect(&m_watcher, &FileWatcher::fileChangedSignal, this, &SongFromFile::onFileChanged);
}

SongFromFile::~SongFromFile()
{
    m_watcher.stop();
}

SongFromFile::ErrorCode SongFromFile::setFilePath(const QString &filePath)
{
    // The watcher goes first: if it refuses the path, m_filePath keeps its old value.
    if (m_watcher.setFilePath(filePath) != FileWatcher::NoError) {
        setLastError(QStringLiteral("Failed to set file path for watcher"), NoFile, LOG_CRITICAL);
        return NoFile;
    }
    m_filePath = filePath;
    return NoError;
}

SongFromFile::ErrorCode SongFromFile::setReadMode(int mode)
{
    m_readMode = mode;
    return NoError;
}

SongFromFile::ErrorCode SongFromFile::setOutputFormat(const QString &format)
{
    m_outputFormat = format;
    return NoError;
}

// Reads the file once right away, so its present title need not wait for a change. A file that
// can't be opened then sets the last error but does not fail the start. The last title survives
// stop(), so restarting on an unchanged file announces nothing.
SongFromFile::ErrorCode SongFromFile::start()
{
    if (m_filePath.isEmpty()) {
        setLastError(QStringLiteral("No file specified"), NoFile, LOG_CRITICAL);
        return NoFile;
    }
    if (m_watcher.start() != FileWatcher::NoError) {
        setLastError(QStringLiteral("Failed to start file watcher"), StartFailed, LOG_CRITICAL);
        return StartFailed;
    }
    processFile();
    return NoError;
}

SongFromFile::ErrorCode SongFromFile::stop()
{
    m_watcher.stop();
    return NoError;
}

void SongFromFile::setPollInterval(int ms)
{
    m_watcher.setInterval(ms);
}

QString SongFromFile::currentSong() const
{
    return m_currentSong;
}

const FileWatcher &SongFromFile::watcher() const
{
    return m_watcher;
}

void SongFromFile::onFileChanged(QString filePath)
{
    Q_UNUSED(filePath)
    processFile();
}

void SongFromFile::processFile()
{
    QFile file(m_filePath);
    // Unbuffered: only the bytes asked for are read, not a buffer's worth.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        qWarning().noquote() << "Failed to open song file:" << m_filePath;
        setLastError(
            QStringLiteral("Failed to open song file: ") + m_filePath, StartFailed, LOG_CRITICAL);
        return;
    }

    QString title;
    if (m_readMode == FirstLine || m_readMode == FirstTwoLines) {
        QByteArray bytes = file.read(kMaxHeadBytes);
        // Cut to whole lines, so a long file's last piece is neither a line
        // that goes on nor a character cut in half.
        if (!file.atEnd()) {
            const qsizetype lastLineEnd = bytes.lastIndexOf('\n');
            if (lastLineEnd >= 0)
                bytes.truncate(lastLineEnd + 1);
        }
        const QString text = decodeBytes(bytes);
        if (m_readMode == FirstLine) {
            // Skipping empty parts makes "\nSong" yield "Song".
            const QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            title = lines.isEmpty() ? QString() : lines.first().trimmed();
        } else {
            // Empty lines count here, since the position tells artist from title: "\nSong" means
            // no artist and the title "Song". A missing line gives an empty text through value().
            const QStringList lines = text.split(QLatin1Char('\n'));
            const QString artist = lines.value(0).trimmed();
            const QString songTitle = lines.value(1).trimmed();
            // With the format "%ARTIST% - %TITLE%", the lines "Abc" and "Xyz" become "Abc - Xyz".
            title = m_outputFormat;
            title.replace(QLatin1String("%ARTIST%"), artist);
            title.replace(QLatin1String("%TITLE%"), songTitle);
        }
    } else {
        const qint64 size = file.size();
        // The minimum keeps the offset from going below zero: a file of 300 bytes is read from 0,
        // one of 5000 from 3976.
        file.seek(size - qMin(size, kLastLineWindowBytes));
        const QString text = decodeBytes(file.read(kLastLineWindowBytes));
        const QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // Nothing but line ends, or an empty file: the title announced last stays current.
        if (lines.isEmpty()) {
            file.close();
            return;
        }
        // Empty parts were skipped, so a final line end does not hide the last line: "A\nB\n"
        // gives "B".
        title = lines.last().trimmed();
    }
    file.close();
    title = SongTitle::fromOutside(title);

    // Compares cleaned titles, so a rewrite with the same outcome stays silent. The member is set
    // before the signal, so a receiver that calls currentSong() gets the new title.
    if (title != m_currentSong) {
        m_currentSong = title;
        emit songChangedSignal(title);
    }
}

// Tries the encodings from the surest to the loosest: a byte-order mark decides at once, then
// strict UTF-8, then Latin-1, which can't fail because each byte is a character. A lone byte E9
// before a space is invalid UTF-8 and so becomes "é".
QString SongFromFile::decodeBytes(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return QString();
    const std::optional<QStringConverter::Encoding> bom = QStringConverter::encodingForData(bytes);
    if (bom) {
        // The decoder drops the mark and turns bad sequences into U+FFFD.
        QStringDecoder decoder(*bom);
        return decoder.decode(bytes);
    }
    // Stateless makes a sequence cut off at the end count as an error instead of being held back
    // for a further call.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    qDebug() << "Song file is not valid UTF-8/16/32, falling back to Latin-1";
    return QString::fromLatin1(bytes);
}
