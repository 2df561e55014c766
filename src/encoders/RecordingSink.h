#pragma once

#include "foundation/LastError.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <cstdint>

// Where a recording's encoded bytes go: a plain file or a container muxer.
// Made and deleted on the GUI thread by the recording side, which owns the
// sink; written on the recording encoder's thread, read from either. No data
// of its own; implementations keep their own lock.
class RecordingSink : public QObject, public LastError
{
    Q_OBJECT

public:
    // Codes shared by every sink.
    enum ErrorCode : int {
        NoError = 0,
        OpenFailed = 2,
        WriteFailed = 3,
        SeekFailed = 5,
        FolderNotCreated = 6,
    };

    explicit RecordingSink(QObject *parent = nullptr);
    ~RecordingSink() override;

    virtual int open() = 0;
    // Ends the current file and continues in a new one.
    virtual int nextFile() = 0;
    virtual int write(char *data, int64_t length) = 0;
    virtual int write(const QByteArray &data) = 0;
    virtual int seek(int64_t position) = 0;
    virtual int close() = 0;
    virtual QString getFilePath() = 0;
    virtual int64_t getFileSize() = 0;
    virtual QString getElapsedTimeString() = 0;
    virtual int getElapsedSeconds() = 0;
    virtual QString getFileSizeString() = 0;
    virtual int getWrittenKiloBytes() = 0;
    // Cuts the current file to size bytes and goes on writing there; a file
    // that ends in a torn block after a failed write is cut back this way.
    virtual int truncate(int64_t size) = 0;
    // Why the recording's audio is not reaching the disk ("No space left on
    // device"); empty while it does. Set by a write that could not add to the
    // file, cleared by the next one that could.
    virtual QString writeError() = 0;
    // The sink has a file to write into: false after a file that could not
    // be opened (at a split, or again after it left its folder).
    virtual bool isOpen() = 0;
    // Opens a file for the recording to go on in: the current path again
    // while nothing else is there, else a new name; in folder when one is
    // given, for this file only (the next split goes back to the recording's
    // folder). Any open file is closed first.
    virtual int reopen(const QString &folder = QString()) = 0;
    // The open file is still the one at its path: false once it was removed
    // or replaced there (a folder deleted while recording).
    virtual bool fileInPlace() = 0;

protected:
    // Whether the open file handle refers to what path names now.
    static bool handleIsAtPath(int handle, const QString &path);
};
