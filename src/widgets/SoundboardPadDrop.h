#pragma once

#include <QString>

class QMimeData;
struct SoundboardPadData;

// The drag data a soundboard pad writes and what it reads from a drop: a pad
// record, one library row, one audio file or a stream address, each checked
// against this library's id and the record's size. Stateless; used by the pad
// on the GUI thread.
class SoundboardPadDrop
{
public:
    enum class Kind {
        Refused,
        PadRecord,
        LibraryRow,
        // More than one row or file: the pad warns that it holds one track.
        TooManyRows,
        TooManyFiles,
        AudioFile,
        StreamUrl,
    };

    struct Result
    {
        Kind kind = Kind::Refused;
        int uid = 0;
        QString path;
        QString title;
        double duration = 0.0;
        int row = -1;
        // The dragged row's library uid, -1 when the drag carried none.
        int trackUid = -1;
    };

    // The pad record of data and the library's id; the caller owns the result.
    static QMimeData *createDragData(const SoundboardPadData &data, const QString &libraryId);
    static bool accepts(const QMimeData *data, const QString &libraryId);
    // fromSelf: the drag started on the pad it is dropped on.
    static Result read(const QMimeData *data, const QString &libraryId, bool fromSelf);

private:
    static QString streamUrlFromUrlsOrText(const QMimeData *data);
};
