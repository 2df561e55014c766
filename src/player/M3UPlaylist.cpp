/*
 * Turns the bytes of a play-list into the paths of its local audio files and counts of the entries
 * left out. read() loads the file and passes the bytes through decode() and then parseText(),
 * which cuts the text into lines and gives each entry within the limits to classifyLine(). No
 * state is kept between calls, but classifyLine() looks entries up on the disk, so even parsing
 * plain text touches the file system.
 */
#include "M3UPlaylist.h"

#include "library/LibraryManager.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QUrl>

// A byte order mark decides before the suffix does, so m3u8 only matters for bytes without one.
QString M3UPlaylist::decode(const QByteArray &bytes, bool m3u8)
{
    const auto starts = [&bytes](std::initializer_list<unsigned char> mark) {
        if (bytes.size() < qsizetype(mark.size()))
            return false;
        qsizetype i = 0;
        for (unsigned char c : mark)
            if (static_cast<unsigned char>(bytes.at(i++)) != c)
                return false;
        return true;
    };
    if (starts({ 0xFF, 0xFE })) {
        QStringDecoder decoder(QStringDecoder::Utf16LE, QStringDecoder::Flag::Stateless);
        return decoder.decode(bytes.mid(2));
    }
    if (starts({ 0xFE, 0xFF })) {
        QStringDecoder decoder(QStringDecoder::Utf16BE, QStringDecoder::Flag::Stateless);
        return decoder.decode(bytes.mid(2));
    }
    if (starts({ 0xEF, 0xBB, 0xBF }))
        return QString::fromUtf8(bytes.mid(3));
    // fromUtf8() does not fail on bad bytes but puts U+FFFD in their place, which is what the
    // check below looks for. With m3u8 set the text is returned with those characters in it.
    const QString text = QString::fromUtf8(bytes);
    if (m3u8)
        return text;
    // Not valid UTF-8: a legacy 8-bit play-list.
    if (text.contains(QChar::ReplacementCharacter))
        return QString::fromLatin1(bytes);
    return text;
}

M3UPlaylist::Line M3UPlaylist::classifyLine(const QString &rawLine, const QString &baseFolder)
{
    Line result;
    QString line = rawLine.trimmed();
    if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
        return result;
    // Two characters at least, so that a lone quote is not taken as both the opening and the
    // closing one.
    if (line.size() >= 2) {
        const QChar first = line.front();
        if ((first == QLatin1Char('"') || first == QLatin1Char('\'')) && line.back() == first) {
            line = line.mid(1, line.size() - 2).trimmed();
            if (line.isEmpty())
                return result;
        }
    }
    const qsizetype schemeEnd = line.indexOf(QLatin1String("://"));
    if (schemeEnd >= 1) {
        static const QStringList remote { QStringLiteral("http"), QStringLiteral("https"),
            QStringLiteral("ftp"), QStringLiteral("ftps"), QStringLiteral("rtsp"),
            QStringLiteral("mms") };
        if (remote.contains(line.left(schemeEnd).toLower())) {
            result.kind = LineKind::Remote;
            return result;
        }
    }
    line.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Only a leading slash makes a path absolute here: ":/..." would name
    // the program's own resources, and a relative one the working folder.
    const auto resolved = [&baseFolder](const QString &p) {
        return QDir::cleanPath(p.startsWith(QLatin1Char('/')) ? p : baseFolder + QLatin1Char('/') + p);
    };
    QString path;
    if (line.startsWith(QLatin1String("file:"), Qt::CaseInsensitive)) {
        path = QUrl(line, QUrl::TolerantMode).toLocalFile();
        if (path.isEmpty()) {
            result.kind = LineKind::Missing;
            return result;
        }
        if (!path.startsWith(QLatin1Char('/')))
            path = resolved(path);
    } else {
        path = resolved(line);
    }
    result.path = path;
    // This comes before the check for existence, so an unsupported file counts as NonAudio whether
    // it exists or not.
    if (!LibraryManager::isSupportedAudioFile(path)) {
        result.kind = LineKind::NonAudio;
        return result;
    }
    const QFileInfo info(path);
    // isFile() keeps out a folder whose name ends like an audio file.
    result.kind = info.exists() && info.isFile() ? LineKind::LocalFile : LineKind::Missing;
    return result;
}

M3UPlaylist::Result M3UPlaylist::parseText(const QString &text, const QString &baseFolder)
{
    Result result;
    int entries = 0;
    const QStringView all(text);
    qsizetype start = 0;
    // start moves past end by 1 or 2 on each pass, so the loop ends. For "a\r\nb" it goes 0, 3, 5;
    // text that ends in a line break gets one last empty line, which is skipped.
    while (start <= all.size()) {
        qsizetype end = start;
        while (end < all.size() && all.at(end) != QLatin1Char('\n') && all.at(end) != QLatin1Char('\r'))
            ++end;
        const QStringView view = all.mid(start, end - start);
        // "\r\n" is one line end.
        start = end + (end + 1 < all.size() && all.at(end) == QLatin1Char('\r')
                              && all.at(end + 1) == QLatin1Char('\n')
                          ? 2
                          : 1);
        // Blank lines and comments go before the counting, so they use up nothing of EntryLimit.
        const QStringView trimmed = view.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#')))
            continue;
        // Entry 50000 is still classified, entry 50001 is the first that is only counted. The loop
        // runs on to the end so that the count is complete.
        if (++entries > EntryLimit) {
            ++result.overLimitCount;
            continue;
        }
        if (view.size() > LineLimit) {
            ++result.missingCount;
            continue;
        }
        const Line entry = classifyLine(view.toString(), baseFolder);
        switch (entry.kind) {
        case LineKind::Skipped:
            break;
        case LineKind::Remote:
            ++result.remoteCount;
            break;
        case LineKind::Missing:
            ++result.missingCount;
            break;
        case LineKind::NonAudio:
            ++result.nonAudioCount;
            break;
        case LineKind::LocalFile:
            result.files.append(entry.path);
            break;
        }
    }
    return result;
}

bool M3UPlaylist::read(const QString &path, Result *result)
{
    // Cleared before the first way out, so a false return leaves an empty result and not the
    // caller's old one.
    if (result)
        *result = Result {};
    // A FIFO would block the open until someone writes, a device never end.
    if (!QFileInfo(path).isFile())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    if (file.size() > SizeLimit)
        return false;
    // One byte more than allowed is asked for, so a file that grew after the size check is still
    // noticed below.
    const QByteArray bytes = file.read(SizeLimit + 1);
    file.close();
    if (bytes.size() > SizeLimit)
        return false;
    const QFileInfo info(path);
    const QString text
        = decode(bytes, info.suffix().compare(QLatin1String("m3u8"), Qt::CaseInsensitive) == 0);
    if (result)
        *result = parseText(text, info.absolutePath());
    return true;
}
