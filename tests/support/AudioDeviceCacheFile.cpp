/*
 * Encodes and decodes the cache layout: little-endian 32-bit integers, length-prefixed UTF-16
 * strings and counted integer lists, closed by a 16-byte MD5 digest. payload() writes the fields
 * in the order parse() reads them, so a change to one needs the same change in the other. Reading
 * goes through a Cursor whose ok flag, once cleared, stays cleared, which lets parse() read
 * several fields before checking it.
 */
#include "AudioDeviceCacheFile.h"

#include <QCryptographicHash>

namespace AudioDeviceCacheFile {
namespace {

    // Lowest byte first on any host: 48000 (0xBB80) becomes 80 BB 00 00.
    void putInt(QByteArray &out, quint32 value)
    {
        for (int i = 0; i < 4; ++i)
            out.append(char((value >> (8 * i)) & 0xFF));
    }

    // The prefix counts bytes, not characters: "Mic" gives 6, then 4D 00 69 00 63 00. A null
    // string is written as 0xFFFFFFFF and an empty one as 0, so the two stay distinct when read
    // back.
    void putString(QByteArray &out, const QString &text)
    {
        if (text.isNull()) {
            putInt(out, 0xFFFFFFFFu);
            return;
        }
        putInt(out, quint32(text.size() * 2));
        for (QChar c : text) {
            out.append(char(c.unicode() & 0xFF));
            out.append(char(c.unicode() >> 8));
        }
    }

    void putList(QByteArray &out, const QList<int> &values)
    {
        putInt(out, quint32(values.size()));
        for (int v : values)
            putInt(out, quint32(v));
    }

    // Holds a reference, so the byte array must outlive it. end may lie before the end of the
    // data, which keeps the digest out of reach.
    struct Cursor
    {
        const QByteArray &data;
        qsizetype end;
        qsizetype pos = 0;
        bool ok = true;

        quint32 u32()
        {
            if (pos + 4 > end) {
                ok = false;
                return 0;
            }
            quint32 v = 0;
            for (int i = 0; i < 4; ++i)
                v |= quint32(quint8(data[pos + i])) << (8 * i);
            pos += 4;
            return v;
        }
        QString string()
        {
            const quint32 bytes = u32();
            if (!ok || bytes == 0xFFFFFFFFu)
                return QString();
            // An odd length cannot hold whole UTF-16 units, so it fails just as one that runs past
            // the end does.
            if (pos + qsizetype(bytes) > end || (bytes % 2) != 0) {
                ok = false;
                return QString();
            }
            QString text;
            for (quint32 i = 0; i < bytes; i += 2)
                text.append(
                    QChar(char16_t(quint8(data[pos + i]) | (quint8(data[pos + i + 1]) << 8))));
            pos += qsizetype(bytes);
            return text;
        }
        QList<int> list()
        {
            const quint32 count = u32();
            QList<int> values;
            // Checking ok on each round stops a damaged, huge count as soon as the bytes run out.
            for (quint32 i = 0; ok && i < count; ++i)
                values.append(int(u32()));
            return values;
        }
    };

} // namespace

const QList<int> &standardRates()
{
    static const QList<int> rates { 8000, 11025, 12000, 16000, 22050, 24000, 32000, 44100, 48000,
        88200, 96000 };
    return rates;
}

Contents parse(const QByteArray &file)
{
    Contents contents;
    if (file.size() < 16)
        return contents;
    const QByteArray body = file.left(file.size() - 16);
    // A mismatch is only recorded; parsing goes on, so a test can examine the fields of a damaged
    // file.
    contents.digestMatches
        = QCryptographicHash::hash(body, QCryptographicHash::Md5) == file.right(16);
    Cursor in { file, file.size() - 16 };
    contents.magic = qint32(in.u32());
    contents.version = qint32(in.u32());
    contents.fingerprint = in.list();
    contents.entryCount = qint32(in.u32());
    // With two fingerprint values this is 24: magic 4, version 4, list count 4, values 8, entry
    // count 4.
    contents.firstEntryOffset = in.pos;
    for (qint32 i = 0; in.ok && i < contents.entryCount; ++i) {
        Entry entry;
        entry.displayName = in.string();
        entry.hostApiName = in.string();
        entry.maxInputChannels = qint32(in.u32());
        entry.maxOutputChannels = qint32(in.u32());
        entry.inputSampleRates = in.list();
        entry.outputSampleRates = in.list();
        // An entry cut short is left out, so entries can hold fewer than entryCount.
        if (in.ok)
            contents.entries.append(entry);
    }
    contents.ok = in.ok;
    return contents;
}

// Negative values keep their bit pattern through the cast, so -1 is stored as FF FF FF FF and
// parse() casts it back to -1.
QByteArray payload(
    qint32 magic, qint32 version, const QList<int> &fingerprint, const QList<Entry> &entries)
{
    QByteArray out;
    putInt(out, quint32(magic));
    putInt(out, quint32(version));
    putList(out, fingerprint);
    putInt(out, quint32(entries.size()));
    for (const Entry &entry : entries) {
        putString(out, entry.displayName);
        putString(out, entry.hostApiName);
        putInt(out, quint32(entry.maxInputChannels));
        putInt(out, quint32(entry.maxOutputChannels));
        putList(out, entry.inputSampleRates);
        putList(out, entry.outputSampleRates);
    }
    return out;
}

// Hashes whatever bytes it is given, so a payload altered beforehand still gets a matching digest.
QByteArray withDigest(const QByteArray &payload)
{
    return payload + QCryptographicHash::hash(payload, QCryptographicHash::Md5);
}

} // namespace AudioDeviceCacheFile
