#pragma once

#include <QString>

// One music folder with the number of tracks that refer to it; a plain value
// that LibraryManager::musicFolders() hands to the windows (GUI thread).
struct MusicFolderInfo
{
    int id = 0;
    QString path;
    int trackCount = 0;

    bool operator==(const MusicFolderInfo &other) const = default;
};
