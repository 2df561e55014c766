#pragma once

class QFile;
class QString;

// Opens a path for reading only when it is a regular file: a named pipe or a
// device would block the caller in the open or the reads (or change the
// device). Checked before the open and again on the open descriptor, which is
// opened non-blocking. Static; any thread.
class RegularFile
{
public:
    enum class OpenResult { Opened, NotRegular, Failed };

    static OpenResult openForReading(QFile &file, const QString &path);
};
