#pragma once

#include "CommandRouter.h"
#include "foundation/LastError.h"
#include "foundation/LogThrottle.h"

#include <QHostAddress>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <memory>

class QThread;
class StatusPublisher;
class UdpCommandReader;

// The UDP text command server: one datagram per command ("CMD" or
// "CMD:PARAM"), exactly one reply datagram to its sender for every datagram it
// takes. Binds the configured port or, when that is busy, one of the 99 after
// it. The binding scope ("Local only" or "Network") is its only access
// control. GUI thread; created without parent and owned by the main window.
// Its socket is read on a thread of its own (UdpCommandReader), which answers
// status requests from the published documents; everything else is decided
// here. What a sender's datagram puts in the log is cut and cleaned
// (LogText), and each kind of refusal is logged once a minute with a count
// (LogThrottle): any sender may send any word as often as it likes.
class NetworkCommandServer : public QObject, public LastError
{
    Q_OBJECT

public:
    // Larger datagrams are refused unread: the size is known before allocation.
    static constexpr int kMaxDatagramSize = 64 * 1024;
    // The largest UDP payload over IPv4; a longer reply is replaced.
    static constexpr int kMaxReplySize = 65507;
    // Datagrams read but not yet handled; more are answered "BUSY".
    static constexpr int kMaxWaiting = 256;

    enum ErrorCode : int {
        MissingParameter = 1,
        NoFreePort = 2,
        InvalidAllowFrom = 3,
        UnknownCommand = 4,
        DatagramTooLarge = 5,
        ReplyTooLarge = 6,
    };

    explicit NetworkCommandServer(QObject *parent = nullptr);
    ~NetworkCommandServer() override;

    void setCommandRouter(CommandRouter *router);
    // Status requests are answered from its documents while they are young;
    // null (the default) sends every request through the router.
    void setStatusPublisher(StatusPublisher *publisher);
    // allowFrom "Local only" binds 127.0.0.1, "Network" every address.
    bool start(quint16 port, const QString &allowFrom);
    void stop();
    quint16 boundPort() const { return m_boundPort; }

    // Lowers the datagram cap (tests cannot send a UDP datagram above 64 KiB).
    void setMaxDatagramSize(int bytes);

    // Splits a request as the wire protocol says: trailing CR and LF removed,
    // the word before the first colon, the rest the parameter; nothing trimmed.
    static void splitRequest(const QByteArray &datagram, QString *command, QString *parameter);

    // One reply datagram; a reply too long for one datagram is logged and
    // replaced, so the sender still gets exactly one answer. With "Network"
    // a reply larger than its request (of requestBytes) goes only within the
    // sender's budget and the total of all senders (ReplyBudget): forged
    // senders must not make this a reflector.
    void sendReply(
        const QString &text, const QHostAddress &host, quint16 port, qint64 requestBytes);

    // Replies dropped over a budget since the start; any thread.
    qint64 droppedReplies() const;
    // Milliseconds of a steady clock for the budget; null: the real one.
    void setReplyClock(std::function<qint64()> clock);
    // The same for the once-a-minute refusal lines.
    void setLogClock(LogThrottle::Clock clock);

private:
    void handleDatagram(const QByteArray &datagram, const QHostAddress &host, quint16 port);
    void handleOversized(qint64 size, const QHostAddress &host, quint16 port);
    void handleDatagramNow(const QByteArray &datagram, const QHostAddress &host, quint16 port);
    void shareStatus();
    // A refusal of this kind: stored, and logged when its throttle lets it.
    void refuse(LogThrottle &throttle, const QString &message, int code);
    void writeRefusalSummaries();

    std::unique_ptr<QThread> m_thread;
    UdpCommandReader *m_reader = nullptr;
    QPointer<CommandRouter> m_router;
    QPointer<StatusPublisher> m_publisher;
    quint16 m_boundPort = 0;
    LogThrottle m_unknownLog;
    LogThrottle m_missingParameterLog;
    LogThrottle m_oversizedLog;
    // Says what the throttles held back once their minute is over.
    QTimer m_summaryTimer;
};
