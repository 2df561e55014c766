#pragma once

#include <QString>

// What the entry function parsed and hands to the main window (GUI thread).
struct CommandLineArgs
{
    QString configFilePathRaw;      // as typed
    QString configFilePath;         // cleaned of invisible formatting characters
    QString instanceDirectoryRaw;   // as typed
    QString instanceDirectory;      // cleaned and absolute
    bool newConfig = false;
};
