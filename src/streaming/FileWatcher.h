#pragma once

#include "foundation/LastError.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QTimer>

// Looks at one file's modification time on a timer (once a second unless set
// otherwise) and reports when it moved, without ever reading the file. GUI
// thread; owned by the song source that reads the file (a member there).
class FileWatcher : public QObject, public LastError
{
    Q_OBJECT

public:
    enum ErrorCode : int {
        NoError = 0,
        FileInfoUnavailable = 1,
        NoFileSpecified = 2,
    };

    static constexpr int kDefaultIntervalMs = 1000;

    explicit FileWatcher(QObject *parent = nullptr);

    ErrorCode setFilePath(const QString &filePath);
    QString filePath() const;
    ErrorCode start();
    ErrorCode stop();
    bool isActive() const;
    // Interval of the looks from the next start on; tests shorten it.
    void setInterval(int ms);
    int interval() const;

public slots:
    void checkFile();

signals:
    void fileChangedSignal(QString filePath);

private:
    QString m_filePath;
    QDateTime m_lastModified;
    qint64 m_lastSize = -1;
    QTimer m_timer;
    int m_intervalMs = kDefaultIntervalMs;
};
