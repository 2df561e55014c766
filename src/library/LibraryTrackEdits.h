#pragma once

#include "LibraryUnitHooks.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>

#include <functional>

class LibraryManager;

// What the user and the analysis runs change on a track row: its metadata,
// comment, loudness, volume and tags, and the tag list itself. Owned by
// LibraryManager, which queues the writes that meet a worker's lock and calls
// the "...Now" steps when they can run; on its thread, through its
// connection. Failures are told under the manager's names.
class LibraryTrackEdits
{
public:
    struct Hooks
    {
        LibraryUnitHooks units;
        std::function<void(int uid)> metadataUpdated;
    };

    // db is the manager's connection member: a reconnect is seen here too.
    LibraryTrackEdits(LibraryManager *library, QSqlDatabase &db, Hooks hooks);

    bool updateTrackMetadataNow(int uid, const QString &title, const QString &artist,
        const QString &album, double duration, int sampleRate, int channels, int bitDepth,
        const QString &codec);
    bool updateTrackCommentNow(int uid, const QString &comment);
    bool updateTrackLoudnessNow(int uid, double lufsIntegrated, double truePeakDbtp);
    bool updateTrackVolumeNow(int uid, double volume);
    bool setTrackTagsNow(int uid, const QList<int> &tagUids);
    int addTag(const QString &name);
    bool deleteTag(int tagUid);

private:
    LibraryManager *m_library;
    QSqlDatabase &m_db;
    Hooks m_hooks;
};
