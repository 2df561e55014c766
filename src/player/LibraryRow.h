#pragma once

#include "library/CuePoint.h"

#include <QList>
#include <QString>
#include <QStringList>

// The player window's in-memory record of one library track; the library
// table shows one row per record, in list order. Plain value, GUI thread; held
// in the player window's list.
struct LibraryRow
{
    int rowId = 0;
    int uid = 0;
    QString extension;
    QString filePath;
    QString sourceHash;
    QString fileHash;
    QString title;
    // The track has no title of its own: title holds its file name.
    bool titleFromFileName = false;
    QString artist;
    QString album;
    double duration = 0.0;
    bool fileExists = true;
    bool isReferenced = false;
    bool hasCover = false;
    QStringList tags;
    QString comment;
    QList<CuePoint> cuePoints;
    double lufsIntegrated = -70.0;
    double truePeakDbtp = -70.0;
    bool hasLoudness = false;

    bool isUrl() const { return extension.compare(QLatin1String("url"), Qt::CaseInsensitive) == 0; }
    // The file that is opened, checked and shown for the row.
    QString audioPath() const;
};
