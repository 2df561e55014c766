/*
 * Finds an MP4 file's embedded cover by descending a fixed chain of nested atoms and reading the
 * payload of the innermost one. The path overload of extract opens the file and hands it to the
 * device overload, which calls findAtom once per level. The two share the device position: each
 * search starts where the last one left it, and the end of the atom just found bounds the next
 * search. Any failed step ends the walk with false before the caller's cover or MIME type is
 * touched.
 */
#include "sources/Mp4CoverArt.h"

#include <QDebug>
#include <QFile>
#include <QtEndian>

#include <limits>

bool Mp4CoverArt::findAtom(
    QIODevice *device, const QByteArray &type, qint64 end, qint64 *payloadStart, qint64 *atomEnd)
{
    if (!device)
        return false;
    for (;;) {
        // The position is the cursor, so the caller must already stand on an atom header. Reaching
        // end without a match is the normal way to learn that the atom is absent.
        const qint64 start = device->pos();
        if (start >= end)
            return false;
        char header[8];
        if (device->read(header, 8) != 8)
            return false;
        const quint32 size = qFromBigEndian<quint32>(header);
        const QByteArray kind(header + 4, 4);
        qint64 stop = 0;
        // Size 0 means the atom runs to the end of its surroundings, and size 1 means that a
        // 64-bit size follows the type. Sizes count from the start of the header: an atom at 100
        // with size 50 stops at 150.
        if (size == 0) {
            stop = end;
        } else if (size == 1) {
            char large[8];
            if (device->read(large, 8) != 8)
                return false;
            const quint64 big = qFromBigEndian<quint64>(large);
            // A size beyond what a signed offset can hold is inconsistent.
            if (big > quint64(std::numeric_limits<qint64>::max() - start))
                return false;
            stop = start + qint64(big);
        } else {
            stop = start + qint64(size);
        }
        // An atom may not reach past its parent. A stop at or before start, as from a 64-bit size
        // of 0, would make the loop read the same header for ever.
        if (stop > end || stop <= start)
            return false;
        if (kind == type) {
            // The position is already past the 8-byte header, or past 16 bytes when the size was a
            // 64-bit one.
            if (payloadStart)
                *payloadStart = device->pos();
            if (atomEnd)
                *atomEnd = stop;
            return true;
        }
        if (!device->seek(stop))
            return false;
    }
}

void Mp4CoverArt::detectImageMimeType(const char *data, qsizetype size, QString &mimeType)
{
    const auto *b = reinterpret_cast<const unsigned char *>(data);
    if (b && size >= 3 && b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF)
        mimeType = QStringLiteral("image/jpeg");
    else if (b && size >= 4 && b[0] == 0x89 && b[1] == 0x50 && b[2] == 0x4E && b[3] == 0x47)
        mimeType = QStringLiteral("image/png");
    else if (b && size >= 2 && b[0] == 0x42 && b[1] == 0x4D)
        mimeType = QStringLiteral("image/bmp");
    else
        mimeType = QStringLiteral("image/unknown");
}

bool Mp4CoverArt::extract(
    const QString &path, QByteArray *cover, QString *mimeType, qint64 maxBytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return extract(&file, cover, mimeType, maxBytes);
}

bool Mp4CoverArt::extract(QIODevice *device, QByteArray *cover, QString *mimeType, qint64 maxBytes)
{
    if (!device || !device->isOpen() || !device->seek(0))
        return false;
    QIODevice &file = *device;
    qint64 end = file.size();
    qint64 payload = 0;
    qint64 atomEnd = 0;
    static const char *const chain[] = { "moov", "udta", "meta", "ilst", "covr", "data" };
    for (const char *type : chain) {
        if (!findAtom(&file, QByteArray(type), end, &payload, &atomEnd))
            return false;
        end = atomEnd;
        qint64 skip = 0;
        if (qstrcmp(type, "meta") == 0)
            skip = 4; // version and flags
        else if (qstrcmp(type, "data") == 0)
            skip = 8; // type indicator and locale
        // Skips the fixed fields in front of the children or the image, so that the next read
        // starts on an atom header or on the first image byte.
        if (!file.seek(payload + skip))
            return false;
    }
    const qint64 start = file.pos();
    // An atom that holds nothing after its fixed fields counts as no cover.
    if (start >= atomEnd)
        return false;
    if (atomEnd - start > maxBytes) {
        qWarning().noquote() << QStringLiteral("Mp4CoverArt: a cover of %1 bytes is beyond %2")
                                    .arg(atomEnd - start)
                                    .arg(maxBytes);
        return false;
    }
    const QByteArray bytes = file.read(atomEnd - start);
    // A short read would leave a cut-off picture, so it is refused as a whole.
    if (bytes.size() != atomEnd - start)
        return false;
    if (cover)
        *cover = bytes;
    if (mimeType)
        detectImageMimeType(bytes.constData(), bytes.size(), *mimeType);
    return true;
}
