// Feeds arbitrary drag data, as any X client may offer it, to the readers of
// the library-row, Show List row and origin payloads; every index they hand
// on must lie inside the lists.
#include "player/PlayerDragPayload.h"
#include "widgets/DragDropFormats.h"

#include <QMimeData>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    // First byte: the length of the library (0..255 rows); then the row
    // payload and the origin payload, split at the first NUL.
    const int rowCount = data[0];
    const QByteArray rest(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    const qsizetype split = rest.indexOf('\0');
    const QByteArray rows = split < 0 ? rest : rest.left(split);
    const QByteArray origin = split < 0 ? QByteArray() : rest.mid(split + 1);

    QMimeData mime;
    mime.setData(DragDropFormats::LibraryRowMimeType, rows);
    mime.setData(DragDropFormats::ShowListRowMimeType, rows);
    if (split >= 0)
        mime.setData(DragDropFormats::LibraryOriginMimeType, origin);

    QList<int> rowUids;
    for (int i = 0; i < rowCount; ++i)
        rowUids.append(1 + (i * 7) % 50);

    for (int row : PlayerDragPayload::readLibraryRows(rows, rowCount))
        if (row < 0 || row >= rowCount)
            std::abort();
    const DragDropFormats::Origin read = DragDropFormats::origin(&mime);
    for (int row : PlayerDragPayload::resolveLibraryRows(rows, read.uids, rowUids))
        if (row < 0 || row >= rowCount)
            std::abort();
    const int showRow = PlayerDragPayload::readShowListRow(rows, rowCount);
    if (showRow < -1 || showRow >= rowCount)
        std::abort();
    (void)DragDropFormats::isFromLibrary(&mime, QStringLiteral("fuzz-library"));
    return 0;
}
