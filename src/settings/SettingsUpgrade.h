#pragma once

#include <QString>

class SettingsKeyMap;

// The steps that bring a settings file written by an earlier version to the
// next one: each turns the keys of version `from` into those of `from + 1`
// and stamps the new version. In memory only, on the store's key map; the
// store saves the result. Used by SettingsManager under its mutex.
class SettingsUpgrade
{
public:
    // A pair that is not one step of a known version changes nothing.
    static void step(SettingsKeyMap &keys, int from, int to);

private:
    // The old channel mode key becomes the sum-to-mono flag; monoFlag tells
    // the caller a mono mode was in use.
    static void migrateChannelModeKey(SettingsKeyMap &keys, bool &monoFlag, const QString &oldKey,
        const QString &leftKey, const QString &rightKey, const QString &sumKey);
};
