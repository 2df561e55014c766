#pragma once

#include <QString>

// The audio library (process-wide; GUI thread). For now only the default
// folder of its file store; the database "orvix_library.db" lies in the
// folder SettingsManager::getTrackStoreDirectory() names.
class LibraryManager
{
public:
    static constexpr const char *DatabaseFileName = "orvix_library.db";

    // First standard music folder (home when there is none) + "/ORVIX Library".
    static QString defaultTrackStorePath();
    // The database file inside the settings store's track store folder (for an
    // instance, the instance directory).
    static QString databasePath();
};
