/*
 * Keeps the settings as a sorted map from full slash-separated keys to values, and a stack of open
 * groups and arrays that turns the short keys of callers into full ones. Each begin call pushes a
 * level and must be matched by its end call, or later keys land under the wrong group. The sorting
 * puts keys that share a prefix side by side, so listing or removing a group is one walk from
 * lowerBound().
 */
#include "SettingsKeyMap.h"

#include <QDebug>
#include <QSettings>

#include <algorithm>

// A level named "Array" with number 3 gives "Array/3", while number 0 gives just "Array", which is
// how the size key is reached before the first element.
QString SettingsKeyMap::Level::text() const
{
    return number > 0 ? name + QLatin1Char('/') + QString::number(number) : name;
}

void SettingsKeyMap::loadFrom(const QSettings &settings)
{
    m_keys.clear();
    m_levels.clear();
    const QStringList keys = settings.allKeys();
    for (const QString &key : keys)
        m_keys.insert(key, settings.value(key));
}

void SettingsKeyMap::storeInto(QSettings &settings) const
{
    // Removal comes before the writes because QSettings::remove() also takes the keys below the
    // one named, which the loop after it then sets again.
    const QStringList onDisk = settings.allKeys();
    for (const QString &key : onDisk) {
        if (!m_keys.contains(key))
            settings.remove(key);
    }
    for (auto it = m_keys.cbegin(); it != m_keys.cend(); ++it)
        settings.setValue(it.key(), it.value());
}

void SettingsKeyMap::clear()
{
    m_keys.clear();
    m_levels.clear();
}

QString SettingsKeyMap::normalized(const QString &key)
{
    // As the toolkit does: no leading, trailing or doubled slashes.
    QString out;
    out.reserve(key.size());
    for (const QChar c : key) {
        if (c == QLatin1Char('/') && (out.isEmpty() || out.endsWith(QLatin1Char('/'))))
            continue;
        out.append(c);
    }
    // At most one slash can be left at the end, since doubled ones were skipped: "//a//b/" becomes
    // "a/b".
    if (out.endsWith(QLatin1Char('/')))
        out.chop(1);
    return out;
}

QString SettingsKeyMap::prefix() const
{
    QString out;
    for (const Level &level : m_levels) {
        const QString text = level.text();
        if (!text.isEmpty())
            out += text + QLatin1Char('/');
    }
    return out;
}

QString SettingsKeyMap::fullKey(const QString &key) const
{
    return prefix() + normalized(key);
}

QVariant SettingsKeyMap::value(const QString &key, const QVariant &defaultValue) const
{
    const auto it = m_keys.constFind(fullKey(key));
    return it == m_keys.cend() ? defaultValue : it.value();
}

bool SettingsKeyMap::contains(const QString &key) const
{
    return m_keys.contains(fullKey(key));
}

void SettingsKeyMap::setValue(const QString &key, const QVariant &value)
{
    const QString name = normalized(key);
    if (name.isEmpty())
        return;
    m_keys.insert(prefix() + name, value);
}

void SettingsKeyMap::remove(const QString &key)
{
    QString target = normalized(key);
    // The trailing slash keeps the walk from taking neighbours: removing "plug" in group "Fx"
    // erases "Fx/plug" and "Fx/plug/1/id" but not "Fx/plugins/size".
    target = target.isEmpty() ? prefix() : prefix() + target + QLatin1Char('/');
    if (target.isEmpty()) {
        m_keys.clear();
        return;
    }
    const QString exact = target.chopped(1);
    m_keys.remove(exact);
    auto it = m_keys.lowerBound(target);
    while (it != m_keys.end() && it.key().startsWith(target))
        it = m_keys.erase(it);
}

QStringList SettingsKeyMap::childGroups() const
{
    const QString start = prefix();
    QStringList groups;
    for (auto it = m_keys.lowerBound(start); it != m_keys.cend() && it.key().startsWith(start);
         ++it) {
        // A key without a further slash is a value of this level, not a group.
        const qsizetype slash = it.key().indexOf(QLatin1Char('/'), start.size());
        if (slash < 0)
            continue;
        const QString group = it.key().mid(start.size(), slash - start.size());
        if (groups.isEmpty() || groups.last() != group)
            groups.append(group);
    }
    groups.removeDuplicates();
    return groups;
}

QStringList SettingsKeyMap::allKeys() const
{
    const QString start = prefix();
    QStringList keys;
    for (auto it = m_keys.lowerBound(start); it != m_keys.cend() && it.key().startsWith(start);
         ++it)
        keys.append(it.key().mid(start.size()));
    return keys;
}

void SettingsKeyMap::beginGroup(const QString &prefix)
{
    m_levels.append({ normalized(prefix), 0, -1 });
}

void SettingsKeyMap::endGroup()
{
    if (!m_levels.isEmpty())
        m_levels.removeLast();
}

int SettingsKeyMap::beginReadArray(const QString &prefix)
{
    m_levels.append({ normalized(prefix), 0, -1 });
    // The new level has number 0, so this reads "name/size"; an absent or non-numeric size gives
    // 0.
    return value(QStringLiteral("size")).toInt();
}

void SettingsKeyMap::beginWriteArray(const QString &prefix, int size)
{
    m_levels.append({ normalized(prefix), 0, size < 0 ? 0 : -1 });
    if (size < 0)
        remove(QStringLiteral("size"));
    else
        setValue(QStringLiteral("size"), size);
}

void SettingsKeyMap::setArrayIndex(int i)
{
    if (m_levels.isEmpty())
        return;
    Level &top = m_levels.last();
    // Elements count from 1 in the keys: index 0 becomes "name/1", and a negative index counts as
    // 0.
    top.number = std::max(i, 0) + 1;
    if (top.highest != -1 && top.number > top.highest)
        top.highest = top.number;
}

void SettingsKeyMap::endArray()
{
    if (m_levels.isEmpty())
        return;
    // The level is taken off first so that the size lands beside the elements as "name/size", not
    // inside the last one as "name/3/name/size".
    const Level top = m_levels.takeLast();
    if (top.highest != -1)
        setValue(top.name + QStringLiteral("/size"), top.highest);
}

// Array elements the reader makes up from defaults when the size key claims
// more elements than the file holds. Elements that are present are always read.
constexpr int MaxMissingArrayElements = 1000;

// beginReadArray with the claimed size bounded by the file's content, so a
// forged size cannot make the reader build or rewrite millions of records.
int SettingsKeyMap::beginBoundedReadArray(const QString &name)
{
    const int size = beginReadArray(name);
    if (size <= MaxMissingArrayElements)
        return size;
    int highest = 0;
    const QStringList groups = childGroups();
    for (const QString &group : groups) {
        bool ok = false;
        const int number = group.toInt(&ok);
        if (ok && number > highest && number <= size)
            highest = number;
    }
    // A claim of 5000 with elements up to 3 present gives 1000; with elements up to 1200 it gives
    // 1200.
    const int bounded = std::max(highest, MaxMissingArrayElements);
    if (bounded < size)
        qWarning().noquote() << QStringLiteral("Settings array %1 claims %2 elements, reading %3")
                                    .arg(name)
                                    .arg(size)
                                    .arg(bounded);
    return bounded;
}
