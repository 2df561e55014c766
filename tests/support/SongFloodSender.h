#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <atomic>
#include <functional>
#include <thread>

// A hostile sender of song titles to the network song source: on a thread of
// its own it sends a different message each time ("Flood artist N:Flood
// title N" unless told otherwise), over UDP at a given rate or as fast as it
// can, or as lines over one TCP connection as fast as the receiver takes
// them, for a while; then its closing message. Started and read by the test
// thread; the destructor stops and joins the thread and closes the socket.
class SongFloodSender
{
public:
    enum class Protocol { Udp, Tcp };
    // The message of number n (without a line end).
    using Message = std::function<QByteArray(qint64 n)>;

    SongFloodSender() = default;
    ~SongFloodSender();
    SongFloodSender(const SongFloodSender &) = delete;
    SongFloodSender &operator=(const SongFloodSender &) = delete;

    // Before start(): what each message says.
    void setMessage(Message message) { m_message = std::move(message); }
    // TCP: a blocking connect to 127.0.0.1:port; UDP: the socket.
    bool open(Protocol protocol, quint16 port);
    // perSecond 0: as fast as it can. The closing message is sent once the
    // time is up (UDP: three times, a little apart).
    void start(int perSecond, int durationMs, const QByteArray &closing);
    bool isFinished() const { return m_finished.load(); }
    // Joins the thread.
    void wait();
    // One more message now, from the test thread (after wait()).
    bool send(const QByteArray &message);

    qint64 sent() const { return m_sent.load(); }
    bool broken() const { return m_broken.load(); }

private:
    bool sendMessage(const QByteArray &message);
    void run(int perSecond, int durationMs, QByteArray closing);

    Protocol m_protocol = Protocol::Udp;
    int m_socket = -1;
    quint16 m_port = 0;
    Message m_message;
    std::thread m_thread;
    std::atomic<bool> m_stop { false };
    std::atomic<bool> m_finished { false };
    std::atomic<bool> m_broken { false };
    std::atomic<qint64> m_sent { 0 };
};
