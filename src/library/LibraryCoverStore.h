#pragma once

#include <QByteArray>
#include <QCache>
#include <QHash>
#include <QPixmap>
#include <QSqlDatabase>
#include <QString>

class LibraryManager;
class QImage;

// The tracks' covers: the files in the track store, their rows, and the
// cache of the pixmaps shown. Owned by LibraryManager and used on its thread
// (the GUI thread), through its connection; the static calls serve any thread.
class LibraryCoverStore
{
public:
    // db is the manager's connection member: a reconnect is seen here too.
    LibraryCoverStore(LibraryManager *library, QSqlDatabase &db);

    // A JPEG of the image, scaled down to the cover limit.
    static QByteArray encodeCoverJpeg(const QImage &image);
    // No cover for a picture whose declared size is beyond the limits.
    static QByteArray normalizedCoverJpeg(
        const QByteArray &imageData, const QString &origin = QString());
    static bool writeFileAtomically(const QString &path, const QByteArray &data);

    QPixmap coverPixmap(int uid);
    QString coverFilePathForUid(int uid);
    bool storeTrackCover(int uid, const QByteArray &jpegData);
    bool storeTrackCoverImage(int uid, const QByteArray &imageData);
    bool setTrackCover(int uid);
    QHash<int, QString> tracksWithoutCover();

    // Drops a track's cached pixmap, or all of them.
    void forget(int uid);
    void clear();

private:
    void cacheCover(int uid, const QPixmap &pixmap);

    LibraryManager *m_library;
    QSqlDatabase &m_db;
    QCache<int, QPixmap> m_cache;
};
