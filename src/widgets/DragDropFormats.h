#pragma once

#include <QList>
#include <QString>

class QMimeData;

// The private drag formats of the player's views (library rows, show-list rows,
// soundboard pads) and the origin record that ties a row or pad drag to the
// library it came from. Stateless; GUI thread (drag data lives there).
class DragDropFormats
{
public:
    static const QString LibraryRowMimeType;
    static const QString ShowListRowMimeType;
    static const QString SoundboardPadMimeType;
    // Beside the library-row or pad type: the library id of the writer and,
    // for rows, the track uids in row order, so that a reader can refuse a drag
    // from another running instance and resolve tracks by uid.
    static const QString LibraryOriginMimeType;

    struct Origin
    {
        bool present = false;
        QString libraryId;
        QList<int> uids;
    };

    // "3,7,9": ascending, without duplicates.
    static QByteArray encodeRows(QList<int> rows);
    static void setOrigin(QMimeData *data, const QString &libraryId, const QList<int> &uids);
    static Origin origin(const QMimeData *data);
    // False when the data names a library other than localLibraryId.
    static bool isFromLibrary(const QMimeData *data, const QString &localLibraryId);
};
