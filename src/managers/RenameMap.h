#pragma once

#include <QHash>
#include <QString>

// Records a rename in a map from the stored name to the current one, so that
// a chain of renames maps the stored name to the last.
inline void recordRename(QHash<QString, QString> &renames, const QString &from, const QString &to)
{
    for (auto it = renames.begin(); it != renames.end(); ++it) {
        if (it.value() == from) {
            it.value() = to;
            return;
        }
    }
    renames.insert(from, to);
}

// Forgets what became of an entry that is deleted.
inline void forgetRenamed(QHash<QString, QString> &renames, const QString &name)
{
    for (auto it = renames.begin(); it != renames.end();) {
        if (it.value() == name)
            it = renames.erase(it);
        else
            ++it;
    }
}
