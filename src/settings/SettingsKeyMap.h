#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

class QSettings;

// The keys of the settings file held in memory, with the part of the
// QSettings interface the store's reader, writer and upgrade steps use:
// groups, arrays, value, contains, setValue, remove, childGroups. Upgrades and
// migrations change only this copy; the file changes when the store saves it
// (storeInto, then the toolkit's sync), so a load that fails writes nothing.
// Keys, groups and arrays behave as in QSettings. GUI thread; a member of
// SettingsManager, used under its mutex.
class SettingsKeyMap
{
public:
    // Every key of that settings object (which must have no group open).
    void loadFrom(const QSettings &settings);
    // Makes the settings object hold exactly these keys; nothing is synced.
    void storeInto(QSettings &settings) const;
    void clear();

    QVariant value(const QString &key, const QVariant &defaultValue = QVariant()) const;
    bool contains(const QString &key) const;
    void setValue(const QString &key, const QVariant &value);
    // The key and everything below it; an empty key empties the current group.
    void remove(const QString &key);
    QStringList childGroups() const;
    QStringList allKeys() const;

    void beginGroup(const QString &prefix);
    void endGroup();
    int beginReadArray(const QString &prefix);
    // beginReadArray with the claimed size bounded by the file's content, so a
    // forged size cannot make the reader build or rewrite millions of records.
    int beginBoundedReadArray(const QString &name);
    // Without a size the array's "size" key is written by endArray.
    void beginWriteArray(const QString &prefix, int size = -1);
    void setArrayIndex(int i);
    void endArray();

private:
    struct Level
    {
        QString name;
        int number = 0; // array element number (index + 1), 0 before the first
        int highest = -1; // highest element written, -1 when endArray writes no size
        QString text() const;
    };

    static QString normalized(const QString &key);
    QString prefix() const; // "Group/" or "Array/3/" or empty
    QString fullKey(const QString &key) const;

    QMap<QString, QVariant> m_keys;
    QList<Level> m_levels;
};
