/*
 * Writes a pad's drag data and works out what dragged data means for a pad. accepts() is the quick
 * test while a drag hovers, read() the full decoding at the drop, and both try pad record, library
 * row, audio files and stream address in that order. Hovering can therefore accept data that
 * read() still turns down, such as a damaged record.
 */
#include "SoundboardPadDrop.h"

#include "DragDropFormats.h"
#include "SoundboardPadData.h"
#include "library/LibraryManager.h"
#include "sources/APFileSourceNode.h"

#include <QDataStream>
#include <QIODevice>
#include <QMimeData>
#include <QUrl>

#include <cmath>

namespace {

// A pad record holds a path and a title; anything bigger was not written by a pad.
constexpr qsizetype kMaxPadRecordBytes = 1 << 20;

} // namespace

QMimeData *SoundboardPadDrop::createDragData(const SoundboardPadData &pad, const QString &libraryId)
{
    auto *data = new QMimeData;
    QByteArray record;
    QDataStream out(&record, QIODevice::WriteOnly);
    // read() takes the fields back in this order and with these types, so both sides must change
    // together. The caller owns the returned object until a drag takes it over.
    out << qint32(pad.uid) << pad.filePath << pad.title << double(pad.duration);
    data->setData(DragDropFormats::SoundboardPadMimeType, record);
    // Without an id of our own there is nothing a reader could compare.
    if (!libraryId.isEmpty())
        DragDropFormats::setOrigin(data, libraryId, { pad.uid });
    return data;
}

QString SoundboardPadDrop::streamUrlFromUrlsOrText(const QMimeData *data)
{
    // The first remote URL that normalises to an address wins. Plain text is tried only when no
    // URL does.
    for (const QUrl &url : data->urls()) {
        if (url.isLocalFile())
            continue;
        const QString address = APFileSourceNode::normalizeStreamUrl(url.toString());
        if (!address.isEmpty())
            return address;
    }
    if (data->hasText())
        return APFileSourceNode::normalizeStreamUrl(data->text());
    return QString();
}

bool SoundboardPadDrop::accepts(const QMimeData *data, const QString &libraryId)
{
    if (!data)
        return false;
    // For these two formats the library check alone decides; files or text carried along are not
    // looked at.
    if (data->hasFormat(DragDropFormats::SoundboardPadMimeType)
        || data->hasFormat(DragDropFormats::LibraryRowMimeType))
        return DragDropFormats::isFromLibrary(data, libraryId);
    // Several files pass here too, so that the drop can report TooManyFiles and the pad can
    // explain it.
    if (!LibraryManager::audioFilesFromUrls(data->urls()).isEmpty())
        return true;
    return !streamUrlFromUrlsOrText(data).isEmpty();
}

SoundboardPadDrop::Result SoundboardPadDrop::read(
    const QMimeData *data, const QString &libraryId, bool fromSelf)
{
    Result result;
    if (!data)
        return result;

    if (data->hasFormat(DragDropFormats::SoundboardPadMimeType)) {
        if (fromSelf || !DragDropFormats::isFromLibrary(data, libraryId))
            return result;
        const QByteArray record = data->data(DragDropFormats::SoundboardPadMimeType);
        if (record.size() > kMaxPadRecordBytes)
            return result;
        QDataStream in(record);
        qint32 uid = 0;
        double duration = 0.0;
        in >> uid >> result.path >> result.title >> duration;
        // A short record may already have filled the path or title, so a fresh result is returned
        // instead of the half-read one.
        if (in.status() != QDataStream::Ok)
            return Result();
        result.kind = Kind::PadRecord;
        result.uid = int(uid);
        result.duration = std::isfinite(duration) ? duration : 0.0;
        return result;
    }

    if (data->hasFormat(DragDropFormats::LibraryRowMimeType)) {
        if (!DragDropFormats::isFromLibrary(data, libraryId))
            return result;
        const QList<QByteArray> parts = data->data(DragDropFormats::LibraryRowMimeType).split(',');
        // Rows are separated by commas: "3,7" gives two parts and counts as too many, "3" gives
        // one and is parsed as the row.
        if (parts.size() >= 2) {
            result.kind = Kind::TooManyRows;
            return result;
        }
        bool ok = false;
        const int row = QString::fromLatin1(parts.value(0)).toInt(&ok, 10);
        if (!ok)
            return result;
        const DragDropFormats::Origin origin = DragDropFormats::origin(data);
        result.kind = Kind::LibraryRow;
        result.row = row;
        // The uid is used only when the origin names exactly one, as several could not be matched
        // to the single row.
        result.trackUid = origin.uids.size() == 1 ? origin.uids.first() : -1;
        return result;
    }

    if (data->hasUrls()) {
        const QStringList files = LibraryManager::audioFilesFromUrls(data->urls());
        // With no audio file among the URLs, control falls through to the stream address below.
        if (files.size() >= 2) {
            result.kind = Kind::TooManyFiles;
            return result;
        }
        if (files.size() == 1) {
            result.kind = Kind::AudioFile;
            result.path = files.first();
            return result;
        }
    }

    result.path = streamUrlFromUrlsOrText(data);
    if (!result.path.isEmpty())
        result.kind = Kind::StreamUrl;
    return result;
}
