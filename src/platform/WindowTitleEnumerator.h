#pragma once

#include "platform/WindowEntry.h"

#include <QByteArray>
#include <QList>
#include <QObject>

// Lists the visible top-level windows with their titles and owning programs,
// here through the X server's window-manager hints (EWMH). Keeps no state:
// enumerateWindows runs on the GUI thread and on the song-title poll workers,
// each call on a connection of its own. Owned by its parent object or caller.
class WindowTitleEnumerator : public QObject
{
    Q_OBJECT

public:
    explicit WindowTitleEnumerator(QObject *parent = nullptr);

    // Listing needs no preparation or permission.
    virtual bool isAvailable() const { return true; }
    // Reading other programs' window titles needs no permission here; the
    // request is there for platforms where it does.
    bool hasAccessibilityPermission() const { return true; }
    void requestAccessibilityPermission() { }
    // Front to back; empty without a display.
    virtual QList<WindowEntry> enumerateWindows();
    virtual void cleanup() { }

    // The same for a given display name ("" for $DISPLAY).
    static QList<WindowEntry> enumerateDisplay(const QByteArray &displayName);
    // "my.tool.exe" -> "my"; folders dropped.
    static QString processNameFromPath(const QString &executablePath);
    // The owning program's name through /proc; empty when it cannot be read.
    static QString processNameForPid(quint32 pid);
};
