#pragma once

#include <QString>

#include <functional>

class QUrl;

// The dialogs and the file browser the settings pages ask through, so that
// tests can answer in their place. Filled by the settings window, which owns
// it; the pages hold a pointer. GUI thread.
struct SettingsPageTools
{
    // Picks a certificate file (folder false) or folder; empty when cancelled.
    using PathChooser = std::function<QString(bool folder, const QString &caption)>;
    // Picks an audio file to open (caption, starting path, filter); empty when
    // cancelled.
    using FileChooser = std::function<QString(
        const QString &caption, const QString &start, const QString &filter)>;
    // Picks a folder (caption, starting folder); empty when cancelled.
    using FolderChooser = std::function<QString(const QString &caption, const QString &start)>;
    // Opens a folder in the system's file browser.
    using UrlOpener = std::function<bool(const QUrl &url)>;

    PathChooser pathChooser;
    FileChooser fileChooser;
    FolderChooser folderChooser;
    UrlOpener urlOpener;
};
