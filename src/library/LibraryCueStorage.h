#pragma once

#include "CuePoint.h"
#include "LibraryUnitHooks.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>

class LibraryManager;
class QColor;

// The cue points as stored: a track's whole list, its Start and End cues set
// by hand or detected, and the reset to automatic. Owned by LibraryManager,
// which queues the writes that meet a worker's lock; runs on its thread,
// through its connection. Failures are told under the manager's names.
class LibraryCueStorage
{
public:
    using Hooks = LibraryUnitHooks;

    // db is the manager's connection member: a reconnect is seen here too.
    LibraryCueStorage(LibraryManager *library, QSqlDatabase &db, Hooks hooks);

    bool setCuePointsNow(int uid, const QList<CuePoint> &cues);
    bool setWellKnownCue(int uid, CueRole role, double positionSeconds, const QColor &color);
    bool storeStartEndCueNow(int uid, const CuePoint &cue);
    // The Start and End cues the detection gives for the stored ones; false
    // when the track is missing or its cues could not be read.
    bool detectedStartEndPair(int uid, double startSeconds, double endSeconds, double thresholdDb,
        CuePoint *start, CuePoint *end);
    bool storeDetectedStartEndCuesNow(
        int uid, double startSeconds, double endSeconds, double thresholdDb);
    bool storeMissingStartEndCuesNow(int uid, const QList<CuePoint> &cues);
    bool resetAllStartEndCuesToAutomatic();

private:
    bool cueRowId(const QString &method, int uid, CueRole role, int *id);

    LibraryManager *m_library;
    QSqlDatabase &m_db;
    Hooks m_hooks;
};
