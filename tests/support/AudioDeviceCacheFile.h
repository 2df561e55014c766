#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Reads and writes the audio device probe cache byte by byte, apart from the
// program's own code, so tests can check the layout it writes and hand it
// files of their own (damaged, outdated, foreign). Any thread.
namespace AudioDeviceCacheFile {

struct Entry
{
    QString displayName;
    QString hostApiName;
    qint32 maxInputChannels = 0;
    qint32 maxOutputChannels = 0;
    QList<int> inputSampleRates;
    QList<int> outputSampleRates;

    bool operator==(const Entry &) const = default;
};

struct Contents
{
    bool ok = false; // parsed to the end of the last entry
    bool digestMatches = false;
    qint32 magic = 0;
    qint32 version = 0;
    QList<int> fingerprint;
    qint32 entryCount = 0;
    qsizetype firstEntryOffset = -1;
    QList<Entry> entries;
};

const QList<int> &standardRates();

Contents parse(const QByteArray &file);
// Payload in the cache layout, without the digest.
QByteArray payload(
    qint32 magic, qint32 version, const QList<int> &fingerprint, const QList<Entry> &entries);
// payload followed by its MD5 digest.
QByteArray withDigest(const QByteArray &payload);

} // namespace AudioDeviceCacheFile
