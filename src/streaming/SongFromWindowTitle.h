#pragma once

#include "foundation/LastError.h"
#include "platform/WindowEntry.h"

#include <QFutureWatcher>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

// Song-title source that reads the title of another program's window: once
// a second (unless set otherwise) a job on the global thread pool lists the
// windows, takes the title of the first window of the configured program and
// cuts the remove text out of it. One job at a time; a result of a job
// started before the last start or stop is dropped. GUI thread (the job on a
// pool thread works on copies only); the main window creates it without a
// parent and keeps it.
class SongFromWindowTitle : public QObject, public LastError
{
    Q_OBJECT

public:
    enum ErrorCode : int {
        NoError = 0,
        NoApplication = 1,
    };

    struct PollResult
    {
        quint64 generation = 0;
        QString songTitle;
    };

    // Lists the windows; called on a pool thread, so it must be safe there.
    using WindowLister = std::function<QList<WindowEntry>()>;

    static constexpr int kDefaultPollIntervalMs = 1000;

    explicit SongFromWindowTitle(QObject *parent = nullptr);
    ~SongFromWindowTitle() override;

    ErrorCode setAppName(const QString &name);
    ErrorCode setRemoveText(const QString &text);
    ErrorCode start();
    ErrorCode stop();
    QString currentSong() const;
    bool isPollInFlight() const;

    // From the next start on; tests shorten it.
    void setPollInterval(int ms);
    // In place of a fresh WindowTitleEnumerator per poll (the default).
    void setWindowLister(WindowLister lister);

    // What one poll job does with its copies.
    static PollResult poll(const WindowLister &lister, quint64 generation, const QString &appName,
        const QString &removeText);

public slots:
    void checkCurrentSong();
    void pollFinishedSlot();

signals:
    void songChangedSignal(QString songTitle);

private:
    QString m_appName;
    QString m_removeText;
    QString m_currentSong;
    QTimer m_pollTimer;
    QFutureWatcher<PollResult> m_pollWatcher;
    bool m_pollInFlight = false;
    quint64 m_pollGeneration = 0;
    int m_pollIntervalMs = kDefaultPollIntervalMs;
    WindowLister m_lister;
};
