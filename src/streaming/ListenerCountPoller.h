#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

// The listener-count polls of a streaming connection: the first one a second
// after the start, then at the configured interval; it gives up on a
// connection after kMaxUnansweredPolls polls without any statistics answer.
// GUI thread; a member of Streamer, which fills the hooks and whose dialects
// ask the server and mark the answers.
class ListenerCountPoller : public QObject
{
    Q_OBJECT
public:
    static constexpr int kFirstListenerPollMs = 1000;
    static constexpr int kMaxUnansweredPolls = 5;

    struct Hooks
    {
        // The configured interval in ms; 0: no polling.
        std::function<int()> interval;
        std::function<bool()> streaming;
        std::function<void()> request;
    };

    explicit ListenerCountPoller(Hooks hooks);

    // A new connection: five more polls without an answer are allowed.
    void newConnection();
    // The first poll one second from now, polling on or not.
    void start();
    // The first poll one second from now when polling is on.
    void startWhenEnabled();
    void stop() { m_listenerTimer.stop(); }
    // Takes a changed interval over into a running timer.
    void intervalChanged();
    void markAnswered() { m_statisticsReceived = true; }

private:
    void updateListenerCountTimerSlot();

    Hooks m_hooks;
    QTimer m_listenerTimer;
    int m_unansweredPolls = 0;
    bool m_statisticsReceived = false;
};
