#pragma once

#include "foundation/LastError.h"
#include "settings/SettingsManager.h"

#include <QList>
#include <QObject>
#include <QString>

// Reads the server list out of a configuration file of the earlier VELN
// program ("velnrc") and turns each entry into a server record of ours, for the
// server manager's import. Reads only; writes neither that file nor our
// settings. GUI thread; a member of the server manager window (no parent).
class VelnImporter : public QObject, public LastError
{
    Q_OBJECT

public:
    // The server manager compares with Success: the values are fixed.
    enum ErrorCode : int {
        ConfigPathEmpty = 0,
        ConfigFileNotFound = 1,
        ConfigFileNotReadable = 2,
        NoServersFound = 3,
        UnknownServerType = 4,
        Success = 5,
    };

    // A velnrc holds a few servers; anything this large is not one.
    static constexpr qint64 kMaxConfigFileBytes = 4 * 1024 * 1024;
    // What printServers writes in place of a non-empty password.
    static constexpr const char *kPasswordMask = "********";

    VelnImporter();
    ~VelnImporter() override;

    ErrorCode readVelnServerList();
    // The current list to the debug log; passwords masked.
    void printServers() const;

    QString configFilePath;
    bool configFileFound = false;
    QList<SettingsManager::ServerSettings> serverList;
};
