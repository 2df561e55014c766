#pragma once

#include <QPixmap>
#include <QString>

// The content of one soundboard pad: the library track, its file or stream
// address and what is shown of it. A value type; lives on the GUI thread with
// its pad.
struct SoundboardPadData
{
    // 0: no library track (the pad counts as empty even with a path).
    int uid = 0;
    // A non-empty path means the pad holds something to play.
    QString filePath;
    QString title;
    double duration = 0.0;
    QPixmap cover;
    bool isStream = false;
};
