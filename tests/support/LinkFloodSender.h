#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <atomic>
#include <thread>

// A hostile link sender: one SRT caller in file mode that, on a thread of its
// own, sends its opening bytes (a hello, or none), then a block of frames over
// and over for a while (as fast as the receiver takes them), then its closing
// bytes, and keeps the connection open until stopped. What came back can be
// read afterwards. Started and read by the test thread, which has started the
// library; the destructor stops and joins the thread and closes the socket.
class LinkFloodSender
{
public:
    LinkFloodSender() = default;
    ~LinkFloodSender();
    LinkFloodSender(const LinkFloodSender &) = delete;
    LinkFloodSender &operator=(const LinkFloodSender &) = delete;

    // Blocking connect to 127.0.0.1:port.
    bool connectTo(quint16 port);
    void start(const QByteArray &opening, const QByteArray &block, int durationMs,
        const QByteArray &closing);
    bool isFinished() const { return m_finished.load(); }
    // Joins the thread.
    void wait();

    // After wait(): how the sending went.
    qint64 blocksSent() const { return m_blocks.load(); }
    bool broken() const { return m_broken.load(); }
    // Milliseconds from start() until the connection broke, -1 if it held.
    qint64 brokenAfterMs() const { return m_brokenAfterMs.load(); }
    // The bytes the receiver sent, read for up to timeoutMs (until
    // untilBytes have come, or the connection ends).
    QByteArray received(int timeoutMs, qsizetype untilBytes);

private:
    bool sendAll(const char *data, qsizetype size);
    void run(QByteArray opening, QByteArray block, int durationMs, QByteArray closing);

    int m_socket = -1;
    std::thread m_thread;
    std::atomic<bool> m_stop { false };
    std::atomic<bool> m_finished { false };
    std::atomic<bool> m_broken { false };
    std::atomic<qint64> m_blocks { 0 };
    std::atomic<qint64> m_brokenAfterMs { -1 };
    qint64 m_startedAtMs = 0;
};
