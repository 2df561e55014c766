#include "LibraryManager.h"

#include "settings/SettingsManager.h"

#include <QStandardPaths>

QString LibraryManager::defaultTrackStorePath()
{
    const QStringList music = QStandardPaths::standardLocations(QStandardPaths::MusicLocation);
    QString base = music.isEmpty() ? QString() : music.first();
    if (base.isEmpty())
        base = QStandardPaths::writableLocation(QStandardPaths::HomeLocation);
    while (base.size() > 1 && base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return base + QStringLiteral("/ORVIX Library");
}

QString LibraryManager::databasePath()
{
    return SettingsManager::instance()->getTrackStoreDirectory() + QLatin1String(DatabaseFileName);
}
