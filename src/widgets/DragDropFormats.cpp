/*
 * Packs row numbers and a drag's source library into text payloads, and reads the source back.
 * setOrigin writes what origin parses, so their layouts must change together. isFromLibrary then
 * judges from the parsed result whether a drop counts as local.
 */
#include "DragDropFormats.h"

#include <QMimeData>

#include <algorithm>

const QString DragDropFormats::LibraryRowMimeType
    = QStringLiteral("application/x-orvix-library-row");
const QString DragDropFormats::ShowListRowMimeType
    = QStringLiteral("application/x-orvix-showlist-row");
const QString DragDropFormats::SoundboardPadMimeType
    = QStringLiteral("application/x-orvix-soundboard-pad");
const QString DragDropFormats::LibraryOriginMimeType
    = QStringLiteral("application/x-orvix-library-origin");

namespace {
// A library id is a short token; anything longer is not ours.
constexpr qsizetype kMaxOriginBytes = 1 << 20;
}

QByteArray DragDropFormats::encodeRows(QList<int> rows)
{
    // Sorting first matters because std::unique drops only adjacent duplicates: 3,1,3 becomes
    // "1,3".
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    QByteArray out;
    for (int row : rows) {
        if (!out.isEmpty())
            out += ',';
        out += QByteArray::number(row);
    }
    return out;
}

// Payload: the library id on the first line, the uids comma-separated on the
// second.
void DragDropFormats::setOrigin(QMimeData *data, const QString &libraryId, const QList<int> &uids)
{
    if (!data)
        return;
    QByteArray payload = libraryId.toUtf8();
    payload += '\n';
    for (qsizetype i = 0; i < uids.size(); ++i) {
        if (i > 0)
            payload += ',';
        payload += QByteArray::number(uids.at(i));
    }
    data->setData(LibraryOriginMimeType, payload);
}

DragDropFormats::Origin DragDropFormats::origin(const QMimeData *data)
{
    Origin result;
    if (!data || !data->hasFormat(LibraryOriginMimeType))
        return result;
    const QByteArray payload = data->data(LibraryOriginMimeType);
    result.present = true;
    // With present set but the id empty, isFromLibrary rejects an oversized payload.
    if (payload.size() > kMaxOriginBytes)
        return result;
    const qsizetype nl = payload.indexOf('\n');
    result.libraryId = QString::fromUtf8(nl < 0 ? payload : payload.left(nl));
    if (nl >= 0) {
        const QByteArray rest = payload.mid(nl + 1);
        for (const QByteArray &part : rest.split(',')) {
            bool ok = false;
            const int uid = part.trimmed().toInt(&ok);
            // A bad entry becomes -1 instead of being dropped, so later uids keep their positions:
            // "7,x,9" gives 7, -1, 9.
            result.uids.append(ok ? uid : -1);
        }
        // Splitting empty bytes still yields one empty part, which the loop has turned into -1.
        if (rest.isEmpty())
            result.uids.clear();
    }
    return result;
}

bool DragDropFormats::isFromLibrary(const QMimeData *data, const QString &localLibraryId)
{
    const Origin o = origin(data);
    // Data without the origin format counts as local. An empty id never matches, even when
    // localLibraryId is empty too.
    return !o.present || (!o.libraryId.isEmpty() && o.libraryId == localLibraryId);
}
