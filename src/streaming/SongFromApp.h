#pragma once

#include "foundation/LastError.h"

#include <QFutureWatcher>
#include <QObject>
#include <QString>
#include <QTimer>

// Song-title source that asks a media application for its song. Only macOS
// offers a way to ask; here it refuses every application and start, and
// never announces a title. GUI thread; the main window creates it without a
// parent and keeps it.
class SongFromApp : public QObject, public LastError
{
    Q_OBJECT

public:
    enum ErrorCode : int {
        NoError = 0,
        NotSupported = 1,
        UnsupportedApplication = 2,
        NoApplication = 3,
    };

    struct PollResult
    {
        quint64 generation = 0;
        QString songTitle;
        bool supported = false;
    };

    explicit SongFromApp(QObject *parent = nullptr);

    ErrorCode setAppName(const QString &name);
    ErrorCode setOutputFormat(const QString &format);
    ErrorCode start();
    ErrorCode stop();
    QString outputFormat() const;

public slots:
    void checkCurrentSong();
    void pollFinishedSlot();

signals:
    void songChangedSignal(QString songTitle);

private:
    QString m_appName;
    QString m_currentSong;
    QString m_outputFormat;
    QTimer m_pollTimer;
    QFutureWatcher<PollResult> m_pollWatcher;
    bool m_pollInFlight = false;
    quint64 m_pollGeneration = 0;
};
