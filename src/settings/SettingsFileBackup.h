#pragma once

#include <QString>

class QDate;

// Keeps the settings file as it is before a new configuration replaces it:
// a byte-identical, owner-only copy "ORVIX.ini.bak-<date>" beside it, never
// over an earlier copy (a second one that day gets "-2" and so on). The
// secrets it refers to stay where they are: the sealed-secrets key file
// beside it and the desktop store's entries are not touched, so renaming
// the copy back gives the old configuration whole. Static; GUI thread, at
// start before the new file is written.
class SettingsFileBackup
{
public:
    struct Result
    {
        bool needed = false; // there was a file with content to keep
        bool kept = false;
        QString path; // of the copy
        QString error;
    };

    static Result keep(const QString &settingsPath, const QDate &date);
};
