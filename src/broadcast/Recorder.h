#pragma once

#include "encoders/RecordingSink.h"

#include <QDateTime>
#include <QFile>
#include <QSet>
#include <QString>

#include <functional>
#include <mutex>

// Writes a recording's encoded bytes unchanged into plain files, one at a
// time, naming each new file from the strftime pattern of the configured path
// at the moment it starts. A block that the disk refuses leaves nothing of
// itself, so the file ends on the last whole block and the next block that
// fits continues it. Created and deleted on the GUI thread by the recording
// service, which owns it (no parent); written and split on the recording
// encoder's thread; every operation holds m_mutex, so a reader of the size or
// time texts never sees a half-switched file. A file that could not be opened
// leaves the recorder without one until reopen succeeds; writes meanwhile
// fail quietly with the cause as the write error.
class Recorder : public RecordingSink
{
    Q_OBJECT

public:
    // 0 success, 2 open, 3 write, 5 seek, 6 folder creation failed.
    using ErrorCode = RecordingSink::ErrorCode;
    using Clock = std::function<QDateTime()>;

    Recorder(const QString &filePath, bool makeUnique);
    ~Recorder() override;

    // The time source for file names and the elapsed time; the local clock
    // unless set. Set before open.
    void setClock(Clock clock);

    int open() override;
    int nextFile() override;
    int write(char *data, int64_t length) override;
    int write(const QByteArray &data) override;
    int seek(int64_t position) override;
    int close() override;
    QString getFilePath() override;
    int64_t getFileSize() override;
    QString getElapsedTimeString() override;
    int getElapsedSeconds() override;
    QString getFileSizeString() override;
    int getWrittenKiloBytes() override;
    int truncate(int64_t size) override;
    QString writeError() override;
    bool isOpen() override;
    int reopen(const QString &folder = QString()) override;
    bool fileInPlace() override;

private:
    int privateOpen();
    int privateWrite(const char *data, int64_t length);
    QString nextFileName() const;
    void fail(const QString &message, int code);
    QDateTime now() const;

    std::mutex m_mutex;
    QFile m_file;
    QString m_folder;
    QString m_baseName;
    QString m_suffix;
    QString m_separator = QStringLiteral("/");
    // The folder the current file is in instead of the recording's, when
    // that could not take it; empty otherwise.
    QString m_fallbackFolder;
    QDateTime m_startTime;
    double m_writtenKiloBytes = 0;
    // The info tick asks ten times a second for a text that changes once.
    qint64 m_elapsedShown = -1;
    QString m_elapsedText;
    bool m_makeUnique = false;
    Clock m_clock;
    // Every file this recording opened: a split never reopens (and so
    // truncates) one of them, even when overwriting is allowed.
    QSet<QString> m_pathsOfThisRecording;
    // A failing disk fails every block: only the first failure of a
    // recording is logged, the caller counts the rest.
    bool m_failureLogged = false;
    // Why the last block could not be added to the file; empty once one is.
    QString m_writeError;
};
