/*
 * Fills the caller's QSettings with launch values. The methods only set keys, so what a test
 * writes afterwards replaces them.
 */
#include "MainWindowTestSettings.h"

#include <QSettings>

void MainWindowTestSettings::writeQuietLaunch(QSettings &ini)
{
    ini.setValue("settingsVersion", 9);
    ini.setValue("MiscSettings/confirmOnCloseMode", 0);
    ini.setValue("MiscSettings/checkForUpdates", false);
    ini.setValue("MiscSettings/showShortTermLUFS", false);
    ini.setValue("NetworkControlSettings/allowFrom", "Disabled");
    ini.setValue("RecordSettings/startRecordingOnAppLaunch", false);
    ini.setValue("StreamSettings/startOnAppLaunch", false);
    ini.setValue("OrvixLinkSettings/serverEnabled", false);
    for (const char *key :
        { "cloudDeviceId", "cloudPassword", "cloudAccount", "cloudPairingCode", "cloudSignupPassword" })
        ini.setValue(QStringLiteral("WebRemoteSettings/") + key, QString());
}

void MainWindowTestSettings::writeSettingsWindowLaunch(QSettings &ini, const QString &dataDir)
{
    ini.setValue("settingsVersion", 9);
    ini.setValue("MiscSettings/confirmOnCloseMode", 0);
    ini.setValue("MiscSettings/checkForUpdates", false);
    ini.setValue("StreamSettings/confirmDisconnectAll", false);
    // The value ends in a slash and dataDir comes without one: "/tmp/t" gives
    // "/tmp/t/recordings/". The folder is not created here.
    ini.setValue("RecordSettings/folder", dataDir + "/recordings/");
    ini.setValue("RecordSettings/fileName", "rec_%Y.mp3");
    writeOneServer(ini);
}

void MainWindowTestSettings::writeOneServer(QSettings &ini)
{
    // endArray() stores the array's size, 1 from the highest index set, and leaves the group;
    // without it, later keys would land under StreamerServer.
    ini.beginWriteArray("StreamerServer");
    ini.setArrayIndex(0);
    ini.setValue("name", "Local");
    ini.endArray();
}
