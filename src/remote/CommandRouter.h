#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>

class QTimer;

// The one gate between the sources of text commands (UDP server, web remote
// sessions) and the main window's dispatcher: holds the registered words, runs
// one command at a time and hands each reply back to whoever asked. Web remote
// requests wait in a bounded queue. GUI thread; owned by the main window.
class CommandRouter : public QObject
{
    Q_OBJECT
public:
    using ReplyFunction = std::function<void(const QString &)>;

    struct CommandEntry
    {
        QString name;
        int needsParameter = 0;
        int webRemoteOnly = 0;
    };

    struct Request
    {
        QString command;
        QString parameter;
        QPointer<QObject> requester;
        ReplyFunction reply;
        QElapsedTimer queuedSince;
    };

    static constexpr int kMaxQueued = 64;
    static constexpr qint64 kMaxQueuedAgeMs = 3000;
    static constexpr int kQueueTimerMs = 500;

    explicit CommandRouter(QObject *parent = nullptr);
    ~CommandRouter() override;

    void addCommand(const QString &name, bool needsParameter, bool webRemoteOnly);
    bool isKnownCommand(const QString &name) const;
    bool isWebRemoteOnly(const QString &name) const;
    bool needsParameter(const QString &name) const;
    bool isBusy() const { return m_busy; }
    // The busy state for a reader on another thread; it stays set until the
    // reply of the running command has been handed on.
    std::shared_ptr<const std::atomic<bool>> busyFlag() const { return m_busyShared; }

    bool tryRunNow(
        const QString &command, const QString &parameter, QObject *requester, ReplyFunction reply);
    void enqueue(
        const QString &command, const QString &parameter, QObject *requester, ReplyFunction reply);
    void dropRequester(QObject *requester);

    int queuedCount() const { return int(m_queue.size()); }
    bool isQueueTimerActive() const;

signals:
    void executeCommandSignal(const QString &cmd, const QString &param);

public slots:
    void commandResponseSlot(const QString &response);
    void processQueueSlot();

private:
    const CommandEntry *entry(const QString &name) const;
    void run(const Request &request);
    void scheduleQueue();

    QList<CommandEntry> m_table;
    QList<Request> m_queue;
    Request m_current;
    bool m_busy = false;
    std::shared_ptr<std::atomic<bool>> m_busyShared = std::make_shared<std::atomic<bool>>(false);
    quint64 m_runCounter = 0;
    QTimer *m_queueTimer = nullptr;
};
