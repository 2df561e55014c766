#pragma once

#include "settings/SettingsManager.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// The plug-in state files ("vst3_states/" beside the settings file, one per
// plug-in slot, owner-only, checked by a digest) and the marker a plug-in
// load leaves while it runs. Made on the stack by the settings store, which
// owns the folder; GUI thread.
class Vst3StateFiles
{
public:
    explicit Vst3StateFiles(const QString &settingsDirectory);

    static QString createSlotId();
    // A slot id is used in file names only in its UUID form (lowercase, no braces).
    static bool isValidSlotId(const QString &slotId);
    // A class id becomes part of a file name: keep it to the characters a class
    // id in text form has.
    static QString cleanClassUid(const QString &classUid);
    // The digest a state file and a legacy inline state carry.
    static QByteArray checksum(const QByteArray &data);

    QString statesDirectory() const;
    QString filePath(const QString &name, const QString &classUid, const QString &slotId) const;
    bool save(const QString &name, const QString &vendor, const QString &classUid,
        const QString &pluginPath, const QString &slotId, const QByteArray &state) const;
    // The state of one file; empty (and a warning) when it is unreadable.
    static QByteArray read(const QString &path);
    QStringList filesEndingWith(const QString &key) const;
    // Every state file of the slot; false when one of them stays.
    bool deleteBySlotId(const QString &slotId) const;
    static bool deleteByFilePath(const QString &path);
    QList<SettingsManager::Vst3StateInfo> list() const;
    // The marker file; a crash in a running plug-in writes it as well.
    QString loadingMarkerPath() const;
    void writeLoadingMarker(const QString &text) const;
    void removeLoadingMarker() const;
    // The marker's text, once: reading removes it.
    QString readLoadingMarker() const;

private:
    QString m_settingsDirectory;
};
