#include "LibraryCoverStore.h"

#include "LibraryManager.h"

#include <QBuffer>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QSaveFile>
#include <QSqlQuery>
#include <QVariant>

namespace {

// Scaled down to fit the cover limit, aspect ratio kept, never below one pixel.
QSize fittedCoverSize(const QSize &size)
{
    const int limit = LibraryManager::CoverSizeLimit;
    if (size.width() <= limit && size.height() <= limit)
        return size;
    const QSize scaled = size.scaled(limit, limit, Qt::KeepAspectRatio);
    return QSize(qMax(1, scaled.width()), qMax(1, scaled.height()));
}

bool isSaneDeclaredSize(const QSize &size)
{
    const int side = LibraryManager::CoverDeclaredSideLimit;
    return size.width() <= side && size.height() <= side
        && qint64(size.width()) * size.height() <= LibraryManager::CoverDeclaredPixelLimit;
}

} // namespace

QByteArray LibraryCoverStore::encodeCoverJpeg(const QImage &image)
{
    const QSize size = fittedCoverSize(image.size());
    const QImage fitted = size == image.size()
        ? image
        : image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    if (!buffer.open(QIODevice::WriteOnly) || !fitted.save(&buffer, "JPG"))
        return QByteArray();
    return jpeg;
}

LibraryCoverStore::LibraryCoverStore(LibraryManager *library, QSqlDatabase &db)
    : m_library(library)
    , m_db(db)
    , m_cache(LibraryManager::CoverCacheCost)
{ }

void LibraryCoverStore::forget(int uid)
{
    m_cache.remove(uid);
}

void LibraryCoverStore::clear()
{
    m_cache.clear();
}

void LibraryCoverStore::cacheCover(int uid, const QPixmap &pixmap)
{
    const qint64 cost = qint64(pixmap.width()) * pixmap.height() * (pixmap.depth() / 8);
    m_cache.insert(uid, new QPixmap(pixmap), qsizetype(qMax<qint64>(1, cost)));
}

QPixmap LibraryCoverStore::coverPixmap(int uid)
{
    if (!m_library->isOpen() || uid <= 0)
        return QPixmap();
    if (const QPixmap *cached = m_cache.object(uid))
        return *cached;

    QString hash;
    QString extension;
    {
        QSqlQuery query(m_db);
        query.setForwardOnly(true);
        query.prepare(QStringLiteral(
            "SELECT file_hash, cover_extension, has_cover FROM tracks WHERE uid = ? LIMIT 1"));
        query.addBindValue(uid);
        if (!query.exec() || !query.next() || query.value(2).toInt() == 0)
            return QPixmap();
        hash = query.value(0).toString();
        extension = query.value(1).toString();
    }
    if (hash.isEmpty())
        return QPixmap();
    const QString path = m_library->coverFilePath(hash, extension);
    QImage image(path);
    if (image.isNull())
        return QPixmap();

    if (image.width() > LibraryManager::CoverSizeLimit
        || image.height() > LibraryManager::CoverSizeLimit) {
        image = image.scaled(
            fittedCoverSize(image.size()), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const QByteArray jpeg = encodeCoverJpeg(image);
        const QString target = m_library->coverFilePath(hash, QStringLiteral("jpg"));
        // Later loads read the small file; the old one goes only once the row names the new.
        if (!jpeg.isEmpty() && writeFileAtomically(target, jpeg)
            && extension != QLatin1String("jpg")) {
            QSqlQuery update(m_db);
            update.prepare(
                QStringLiteral("UPDATE tracks SET cover_extension = 'jpg' WHERE uid = ?"));
            update.addBindValue(uid);
            if (update.exec() && path != target)
                QFile::remove(path);
        }
    }
    const QPixmap pixmap = QPixmap::fromImage(image);
    cacheCover(uid, pixmap);
    return pixmap;
}

QString LibraryCoverStore::coverFilePathForUid(int uid)
{
    if (!m_library->isOpen())
        return QString();
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    query.prepare(
        QStringLiteral("SELECT file_hash, cover_extension FROM tracks WHERE uid = ? LIMIT 1"));
    query.addBindValue(uid);
    if (!query.exec() || !query.next())
        return QString();
    return m_library->coverFilePath(query.value(0).toString(), query.value(1).toString());
}

QByteArray LibraryCoverStore::normalizedCoverJpeg(
    const QByteArray &imageData, const QString &origin)
{
    if (imageData.isEmpty())
        return QByteArray();
    QImage image;
    {
        QBuffer buffer;
        buffer.setData(imageData);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);
        const QSize size = reader.size();
        if (size.isValid() && !isSaneDeclaredSize(size)) {
            qWarning().noquote() << QStringLiteral(
                "Cover of %1 ignored: the picture declares %2 x %3 pixels")
                                        .arg(origin.isEmpty() ? QStringLiteral("a track") : origin)
                                        .arg(size.width())
                                        .arg(size.height());
            return QByteArray();
        }
        // Large pictures are decoded at the small size where the format allows it.
        if (size.isValid()
            && (size.width() > LibraryManager::CoverSizeLimit
                || size.height() > LibraryManager::CoverSizeLimit))
            reader.setScaledSize(fittedCoverSize(size));
        image = reader.read();
    }
    if (image.isNull())
        image = QImage::fromData(imageData);
    if (image.isNull())
        return QByteArray();
    return encodeCoverJpeg(image);
}

bool LibraryCoverStore::writeFileAtomically(const QString &path, const QByteArray &data)
{
    if (path.isEmpty() || data.isEmpty())
        return false;
    QDir().mkpath(QFileInfo(path).path());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(data) != data.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool LibraryCoverStore::storeTrackCover(int uid, const QByteArray &jpegData)
{
    if (!m_library->isOpen() || jpegData.isEmpty())
        return false;
    const LibraryTrack current = m_library->track(uid);
    if (current.fileHash.isEmpty())
        return false;
    const QString target = m_library->coverFilePath(current.fileHash, QStringLiteral("jpg"));
    if (!writeFileAtomically(target, jpegData))
        return false;
    if (!setTrackCover(uid))
        return false;
    if (current.hasCover && !current.coverExtension.isEmpty()
        && current.coverExtension != QLatin1String("jpg")) {
        // Exact names: X_img.JPG is another file than X_img.jpg here.
        const QString old = m_library->coverFilePath(current.fileHash, current.coverExtension);
        if (old != target)
            QFile::remove(old);
    }
    return true;
}

bool LibraryCoverStore::storeTrackCoverImage(int uid, const QByteArray &imageData)
{
    if (!m_library->isOpen())
        return false;
    return storeTrackCover(
        uid, normalizedCoverJpeg(imageData, QStringLiteral("track %1").arg(uid)));
}

bool LibraryCoverStore::setTrackCover(int uid)
{
    if (!m_library->isOpen())
        return false;
    QSqlQuery query(m_db);
    query.prepare(
        QStringLiteral("UPDATE tracks SET has_cover = 1, cover_extension = 'jpg' WHERE uid = ?"));
    query.addBindValue(uid);
    if (!query.exec())
        return false;
    m_cache.remove(uid);
    return true;
}

QHash<int, QString> LibraryCoverStore::tracksWithoutCover()
{
    QHash<int, QString> paths;
    if (!m_library->isOpen())
        return paths;
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral(
            "SELECT uid, file_hash FROM tracks WHERE (has_cover = 0 OR has_cover IS NULL) "
            "AND file_hash IS NOT NULL AND file_hash <> ''")))
        return paths;
    while (query.next())
        paths.insert(query.value(0).toInt(),
            m_library->coverFilePath(query.value(1).toString(), QStringLiteral("jpg")));
    return paths;
}
