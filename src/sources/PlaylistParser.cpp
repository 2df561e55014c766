/*
 * Tells a playlist's kind from its URL and picks one entry out of its text. The kind from kindOf
 * decides how findEntry reads the body, and Kind::None yields an empty string. The entry is
 * returned as written, so a relative one stays relative.
 */
#include "sources/PlaylistParser.h"

#include <QRegularExpression>
#include <QStringList>
#include <QUrl>

#include <limits>

PlaylistParser::Kind PlaylistParser::kindOf(const QUrl &url)
{
    const QString path = url.path(QUrl::FullyDecoded).toLower();
    if (path.endsWith(QLatin1String(".m3u")) || path.endsWith(QLatin1String(".m3u8")))
        return Kind::M3U;
    if (path.endsWith(QLatin1String(".pls")))
        return Kind::PLS;
    return Kind::None;
}

QString PlaylistParser::findEntry(Kind kind, const QByteArray &body)
{
    const QStringList lines = QString::fromUtf8(body).split(QLatin1Char('\n'));
    if (kind == Kind::M3U) {
        for (const QString &line : lines) {
            const QString t = line.trimmed();
            if (!t.isEmpty() && !t.startsWith(QLatin1Char('#')))
                return t;
        }
        return QString();
    }
    if (kind != Kind::PLS)
        return QString();

    static const QRegularExpression pattern(
        QStringLiteral("^file(\\d+)\\s*=\\s*(.+)$"), QRegularExpression::CaseInsensitiveOption);
    QString best;
    bool found = false;
    int bestNumber = std::numeric_limits<int>::max();
    for (const QString &line : lines) {
        // Trimming also removes the carriage return that CRLF files leave at the end of each line.
        const QRegularExpressionMatch m = pattern.match(line.trimmed());
        if (!m.hasMatch())
            continue;
        bool ok = false;
        int number = m.captured(1).toInt(&ok);
        if (!ok)
            number = 0;
        // The strict comparison keeps the first of equal numbers: File2, File1, File1 gives the
        // second line. The found flag lets the first match in even when its number equals the
        // starting maximum.
        if (!found || number < bestNumber) {
            found = true;
            bestNumber = number;
            best = m.captured(2).trimmed();
        }
    }
    return best;
}
