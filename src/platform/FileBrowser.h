#pragma once

#include <QString>

#include <functional>

class QDBusConnection;

// Shows one file selected in the desktop's file browser ("Show in Explorer").
// On Linux the file manager is asked over D-Bus (org.freedesktop.FileManager1
// ShowItems with the file's URI); when none answers, the folder opener
// "xdg-open" is started on the file's folder. Processes always get an argument
// list, never a shell line, so any path arrives as one argument.
// GUI thread; the pending D-Bus reply is owned by the application object and
// goes once it has arrived.
class FileBrowser
{
public:
    enum class Route { FileManager, FolderOpener, Failed };
    using Done = std::function<void(Route route)>;

    FileBrowser() = delete;

    // The session bus; done (optional) learns the way the file was shown.
    static void showItem(const QString &path, Done done = {});
    static void showItem(const QString &path, const QDBusConnection &bus, Done done = {});

    // Starts the folder opener on the folder; false (and logged) when it did not start.
    static bool openFolder(const QString &folder);

    static constexpr int kReplyTimeoutMs = 3000;
};
