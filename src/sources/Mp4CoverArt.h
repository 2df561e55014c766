#pragma once

#include <QByteArray>
#include <QString>

#include <limits>

class QIODevice;

// Reads the cover picture that iTunes-style MP4/M4A files keep in
// moov/udta/meta/ilst/covr/data, for demuxers that do not expose it as an
// attached picture. Stateless; any thread.
class Mp4CoverArt
{
public:
    // Scans sibling atoms from the device's position up to end for one of the
    // given four-character type. On success payloadStart is just past the atom
    // header and atomEnd is where the atom ends. Truncated or inconsistent
    // sizes end the scan with false.
    static bool findAtom(QIODevice *device, const QByteArray &type, qint64 end,
        qint64 *payloadStart, qint64 *atomEnd);

    // "image/jpeg", "image/png", "image/bmp" or "image/unknown" by magic bytes.
    static void detectImageMimeType(const char *data, qsizetype size, QString &mimeType);

    // Cover bytes and MIME type of the file at path; false when there is none
    // or when it is larger than maxBytes (then nothing of it is read).
    static bool extract(const QString &path, QByteArray *cover, QString *mimeType,
        qint64 maxBytes = std::numeric_limits<qint64>::max());
    // The same walk over an open, seekable device, from its start.
    static bool extract(QIODevice *device, QByteArray *cover, QString *mimeType,
        qint64 maxBytes = std::numeric_limits<qint64>::max());
};
