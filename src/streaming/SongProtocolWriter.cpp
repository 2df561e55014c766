#include "SongProtocolWriter.h"

#include "foundation/Util.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

SongProtocolWriter::SongProtocolWriter(QObject *parent)
    : QObject(parent)
{ }

void SongProtocolWriter::setEnabled(bool enabled)
{
    m_enabled = enabled;
}

void SongProtocolWriter::setFolder(const QString &folder)
{
    m_folder = folder;
}

void SongProtocolWriter::setFileName(const QString &fileName)
{
    m_fileName = fileName;
}

void SongProtocolWriter::setFormat(const QString &format)
{
    m_format = format;
}

void SongProtocolWriter::setDelimiter(const QString &text)
{
    if (text.compare(QLatin1String("TAB"), Qt::CaseInsensitive) == 0)
        m_delimiter = QStringLiteral("\t");
    else if (text.isEmpty())
        m_delimiter = QStringLiteral(",");
    else
        m_delimiter = text.left(1);
    if (m_delimiter == QLatin1String("\"")) {
        // The quote character itself would make every quoted cell unreadable.
        qWarning().noquote() << "Song protocol delimiter \" is not usable, \",\" is used instead";
        m_delimiter = QStringLiteral(",");
    }
}

void SongProtocolWriter::setClock(Clock clock)
{
    m_clock = std::move(clock);
}

bool SongProtocolWriter::isEnabled() const
{
    return m_enabled;
}

QString SongProtocolWriter::delimiter() const
{
    return m_delimiter;
}

QString SongProtocolWriter::filePath() const
{
    return filePathAt(m_clock ? m_clock() : QDateTime::currentDateTime());
}

QString SongProtocolWriter::filePathAt(const QDateTime &when) const
{
    const std::time_t moment = std::time_t(when.toSecsSinceEpoch());
    const QString folder = Util::qStrftime(m_folder, moment);
    const QString fileName = Util::qStrftime(m_fileName, moment);
    if (fileName.isEmpty())
        return QString();
    if (QFileInfo(fileName).isAbsolute() || folder.isEmpty())
        return fileName;
    return QDir(folder).filePath(fileName);
}

QString SongProtocolWriter::cleanSong(const QString &song)
{
    static const QRegularExpression controls(QStringLiteral("[\\x{0000}-\\x{001F}\\x{007F}]+"));
    QString cleaned = song;
    cleaned.replace(controls, QStringLiteral(" "));
    return cleaned.trimmed();
}

void SongProtocolWriter::splitSong(
    const QString &song, const QString &format, QString &artist, QString &title)
{
    artist.clear();
    title.clear();
    static const QRegularExpression placeholder(QStringLiteral("%([^%]+)%"));
    QString pattern = QStringLiteral("^");
    QStringList names;
    qsizetype last = 0;
    QRegularExpressionMatchIterator it = placeholder.globalMatch(format);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        pattern += QRegularExpression::escape(format.mid(last, match.capturedStart() - last))
            + QStringLiteral("(.+?)");
        names.append(match.captured(1));
        last = match.capturedEnd();
    }
    pattern += QRegularExpression::escape(format.mid(last)) + QStringLiteral("$");

    const QRegularExpressionMatch match = QRegularExpression(pattern).match(song);
    if (!match.hasMatch()) {
        title = song;
        return;
    }
    for (qsizetype i = 0; i < names.size(); ++i) {
        const QString value = match.captured(int(i + 1)).trimmed();
        if (names.at(i) == QLatin1String("ARTIST"))
            artist = value;
        else if (names.at(i) == QLatin1String("TITLE"))
            title = value;
    }
}

QString SongProtocolWriter::quoted(const QString &cell) const
{
    if (!cell.contains(m_delimiter) && !cell.contains(QLatin1Char('"'))
        && !cell.contains(QLatin1Char('\n')) && !cell.contains(QLatin1Char('\r')))
        return cell;
    QString inner = cell;
    inner.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + inner + QLatin1Char('"');
}

QString SongProtocolWriter::row(const QStringList &cells) const
{
    QStringList out;
    out.reserve(cells.size());
    for (const QString &cell : cells)
        out.append(quoted(cell));
    return out.join(m_delimiter) + QStringLiteral("\r\n");
}

SongProtocolWriter::ErrorCode SongProtocolWriter::write(const QString &song, int totalListeners)
{
    // One moment for the name and the row: a row written at midnight must
    // land in the file of its own date.
    const QDateTime now = m_clock ? m_clock() : QDateTime::currentDateTime();
    const QString path = filePathAt(now);
    if (path.isEmpty()) {
        setLastError(QStringLiteral("No protocol file specified"), NoFile, LOG_WARNING);
        return NoFile;
    }
    if (song.trimmed().isEmpty())
        return EmptySong;

    const QString cleaned = cleanSong(song);
    QString artist;
    QString title;
    splitSong(cleaned, m_format, artist, title);
    if (artist.isEmpty() || title.isEmpty())
        return NotSplit;

    const QString date = now.toString(QStringLiteral("yyyy-MM-dd"));
    const QString time = now.toString(QStringLiteral("HH:mm:ss"));

    const QFileInfo info(path);
    const QString folder = info.absolutePath();
    if (!QDir(folder).exists() && !QDir().mkpath(folder)) {
        setLastError(
            QStringLiteral("Failed to create protocol folder: ") + folder, OpenFailed, LOG_WARNING);
        return OpenFailed;
    }
    const bool needsHeader = !info.exists() || info.size() == 0;

    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) {
        setLastError(
            QStringLiteral("Failed to open protocol file: ") + path, OpenFailed, LOG_WARNING);
        return OpenFailed;
    }
    QString text;
    if (needsHeader)
        text = row({ QStringLiteral("Date"), QStringLiteral("Time"), QStringLiteral("Artist"),
            QStringLiteral("Title"), QStringLiteral("Raw Track Info"),
            QStringLiteral("Total listeners") });
    text += row({ date, time, artist, title, cleaned, QString::number(totalListeners) });
    // One write of the whole text, checked: a full disk must not pass for a
    // written row.
    const QByteArray bytes = text.toUtf8();
    const bool written = file.write(bytes) == bytes.size() && file.flush();
    file.close();
    if (!written || file.error() != QFileDevice::NoError) {
        setLastError(
            QStringLiteral("Failed to write protocol file: ") + path, OpenFailed, LOG_WARNING);
        return OpenFailed;
    }
    return NoError;
}
