#pragma once

#include "CuePoint.h"

#include <QList>
#include <QString>
#include <QStringList>

// One library entry as the rest of the program sees it (a row of `tracks` with
// its tags and cue points): a plain value made by LibraryManager on the GUI
// thread and copied freely. A default record (uid 0) stands for "no track".
struct LibraryTrack
{
    int uid = 0;
    QString fileName;
    QString sourcePath;
    QString extension;
    QString title;
    QString artist;
    QString album;
    double duration = 0.0;
    bool hasCover = false;
    QString coverExtension;
    double volume = 1.0;
    QString dateAdded;
    qint64 fileSize = 0;
    int sampleRate = 0;
    int channels = 0;
    int bitDepth = 0;
    QString codec;
    QString sourceHash;
    QString fileHash;
    QString comment;
    QStringList tags;
    QList<CuePoint> cuePoints;
    double lufsIntegrated = 0.0;
    double truePeakDbtp = 0.0;
    bool hasLoudness = false;
    bool isReferenced = false;
    int folderId = 0;
    QString relPath;
    qint64 sourceMtime = 0;
    // The stored cues could not be read; cuePoints then holds only the supplied
    // Start and End cues and must not be saved back over the stored ones.
    bool cuePointsUnreadable = false;

    // A stream URL entry rather than a file.
    bool isUrl() const;

    bool operator==(const LibraryTrack &other) const = default;
};
