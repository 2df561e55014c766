#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Reads M3U and M3U8 play-lists of other players: decodes the bytes (UTF-16
// or UTF-8 by their mark, UTF-8 for .m3u8, else UTF-8 falling back to
// Latin-1), classifies each line and keeps the local audio files that exist.
// The work is bounded whatever the file holds: its size, the length of a
// line and the number of entries looked at.
// Stateless; any thread (it only reads the file system).
class M3UPlaylist
{
public:
    // Far above any real play-list (100,000 entries of long paths); a bigger
    // file is not read at all.
    static constexpr qint64 SizeLimit = 16 * 1024 * 1024;
    // Entries (lines that are not blank or comments) looked at; the rest are
    // counted only. Each one asks the file system, on the caller's thread.
    static constexpr int EntryLimit = 50000;
    // Characters of one line; a longer one names no path (the system's limit
    // is 4096 bytes) and counts as missing without being copied.
    static constexpr qsizetype LineLimit = 16384;

    enum class LineKind { Skipped, Remote, Missing, NonAudio, LocalFile };

    struct Line
    {
        LineKind kind = LineKind::Skipped;
        // The cleaned absolute path for NonAudio, Missing (when a path was
        // made) and LocalFile.
        QString path;
    };

    struct Result
    {
        QStringList files;
        int remoteCount = 0;
        int missingCount = 0;
        int nonAudioCount = 0;
        // Entries beyond EntryLimit, not looked at.
        int overLimitCount = 0;
    };

    // m3u8: the file's suffix is m3u8 in any case.
    static QString decode(const QByteArray &bytes, bool m3u8);
    static Line classifyLine(const QString &line, const QString &baseFolder);
    static Result parseText(const QString &text, const QString &baseFolder);
    // False only when the file cannot be opened, is no regular file or is
    // beyond SizeLimit.
    static bool read(const QString &path, Result *result);
};
