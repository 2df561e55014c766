/*
 * Converts a show between JSON bytes and a list of track entries, touching neither disk nor
 * library. Reading fails only on oversized input or a root that is not an object; odd fields
 * inside fall back to 0 or empty text. Both directions use the same keys, so a key renamed in one
 * must be renamed in the other.
 */
#include "ShowFile.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <cmath>
#include <limits>

bool ShowFile::parse(const QByteArray &bytes, Content *content, QString *error)
{
    if (bytes.size() > SizeLimit) {
        *error = QCoreApplication::translate("ShowFile", "The file is too large to be a show.");
        return false;
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
    // Covers broken JSON, where the parser supplies the reason, and valid JSON with another root
    // such as [], where it has none to give. content is still untouched at this point.
    if (!document.isObject()) {
        *error = parseError.error != QJsonParseError::NoError
            ? parseError.errorString()
            : QCoreApplication::translate("ShowFile", "The file holds no show.");
        return false;
    }
    const QJsonObject root = document.object();
    content->libraryId = root.value(QStringLiteral("libraryId")).toString();
    content->tracks.clear();
    const QJsonArray tracks = root.value(QStringLiteral("tracks")).toArray();
    // An element that is not an object reads as an empty one and still adds an entry, so list
    // positions match the file.
    for (const QJsonValue &value : tracks) {
        const QJsonObject track = value.toObject();
        ShowEntry entry;
        const QJsonValue uid = track.value(QStringLiteral("uid"));
        if (uid.isDouble()) {
            // The range test must precede the cast, as converting a double beyond int is
            // undefined: 7.0 gives 7, while 7.5 and 2147483648 leave 0.
            const double number = uid.toDouble();
            // Library uids start at 1; anything else names no track.
            if (std::isfinite(number) && number == std::floor(number) && number >= 1.0
                && number <= double(std::numeric_limits<int>::max()))
                entry.uid = int(number);
        }
        const QJsonValue hash = track.value(QStringLiteral("sourceHash"));
        if (hash.isString())
            entry.sourceHash = hash.toString();
        content->tracks.append(entry);
    }
    return true;
}

QByteArray ShowFile::serialize(const QString &libraryId, const QList<ShowEntry> &entries)
{
    QJsonArray tracks;
    for (const ShowEntry &entry : entries) {
        QJsonObject track;
        track.insert(QStringLiteral("sourceHash"), entry.sourceHash);
        track.insert(QStringLiteral("uid"), entry.uid);
        tracks.append(track);
    }
    QJsonObject root;
    root.insert(QStringLiteral("libraryId"), libraryId);
    root.insert(QStringLiteral("tracks"), tracks);
    root.insert(QStringLiteral("version"), 1);
    // The toolkit writes an object's keys sorted and indents by four spaces.
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}
