#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>

#include <atomic>
#include <functional>
#include <mutex>
#include <vector>

class Encoder;

// Carries encoded blocks from encoder threads to the thread of the queue (the
// GUI thread) without a wake-up of their own: that thread takes them each
// time its event loop is about to sleep, and a streaming station's info timer
// alone wakes it ten times a second. A block asks for a turn of its own only
// when the loop has not turned for kMaxHoldMs, or when blocks have waited
// that long; servers buffer seconds, so the wait costs a listener nothing.
class EncodedOutputQueue : public QObject
{
    Q_OBJECT

public:
    using Handler = std::function<void(const QByteArray &bytes, Encoder *sender)>;
    static constexpr qint64 kMaxHoldMs = 100;

    explicit EncodedOutputQueue(Handler handler, QObject *parent = nullptr);

    // Any thread.
    void push(const QByteArray &bytes, Encoder *sender);
    // The queue's thread: hands every waiting block to the handler, in the
    // order they came. A call from inside the handler returns at once.
    void drain();
    // The queue's thread: blocks still waiting.
    int waiting();

private:
    struct Entry
    {
        QByteArray bytes;
        Encoder *sender;
    };

    Handler m_handler;
    QElapsedTimer m_clock;
    std::mutex m_mutex;
    std::vector<Entry> m_entries;
    qint64 m_firstWaitingMs = 0;
    bool m_turnAsked = false;
    std::atomic<bool> m_hasEntries { false };
    std::atomic<qint64> m_lastDrainMs { 0 };
    bool m_draining = false;
};
