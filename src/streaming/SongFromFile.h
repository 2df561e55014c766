#pragma once

#include "foundation/LastError.h"
#include "streaming/FileWatcher.h"

#include <QByteArray>
#include <QObject>
#include <QString>

// Song-title source that reads a text file another program rewrites: the
// first line, the first two lines (artist, title) or the last line, in
// UTF-8/16/32 with a byte-order mark, UTF-8, or Latin-1 as the fall-back.
// Announces a title only when it differs from the one announced last.
// GUI thread; the main window creates it without a parent and keeps it.
class SongFromFile : public QObject, public LastError
{
    Q_OBJECT

public:
    enum ErrorCode : int {
        NoError = 0,
        StartFailed = 1,
        NoFile = 2,
    };

    enum ReadMode : int {
        FirstLine = 0,
        FirstTwoLines = 1,
        LastLine = 2, // and any other value
    };

    // The last-line mode reads at most this much from the end.
    static constexpr qint64 kLastLineWindowBytes = 1024;
    // The other modes need only the first lines; a file beyond this is not a
    // title file, and the rest of it is never read.
    static constexpr qint64 kMaxHeadBytes = 1024 * 1024;

    explicit SongFromFile(QObject *parent = nullptr);
    ~SongFromFile() override;

    ErrorCode setFilePath(const QString &filePath);
    ErrorCode setReadMode(int mode);
    ErrorCode setOutputFormat(const QString &format);
    ErrorCode start();
    ErrorCode stop();
    // Interval of the file looks from the next start on (1000 ms by default).
    void setPollInterval(int ms);
    QString currentSong() const;
    const FileWatcher &watcher() const;

    static QString decodeBytes(const QByteArray &bytes);

public slots:
    void onFileChanged(QString filePath);

signals:
    void songChangedSignal(QString songTitle);

private:
    void processFile();

    FileWatcher m_watcher;
    QString m_filePath;
    int m_readMode = FirstLine;
    QString m_outputFormat;
    QString m_currentSong;
};
