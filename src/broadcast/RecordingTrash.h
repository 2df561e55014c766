#pragma once

#include <QString>

// Moves a file to the desktop's trash for the recordings clean-up, and only
// there: where the trash cannot be made (no writable data folder), the
// toolkit would put the file into a "files" folder of the working directory
// and call that a success. Such a file is put back and the move counts as
// failed. GUI thread; static functions only.
class RecordingTrash
{
public:
    // Makes the user's trash folders when they are missing; false (with the
    // reason) when they cannot be made.
    static bool ensureUserTrash(QString *reason = nullptr);
    // True only when the file now lies in a trash folder; otherwise it is
    // where it was (when it could be put back) and reason tells why.
    static bool moveToTrash(const QString &path, QString *reason = nullptr);
};
