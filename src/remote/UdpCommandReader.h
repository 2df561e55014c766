#pragma once

#include "remote/ReplyBudget.h"
#include "remote/StatusPublisher.h"

#include <QByteArray>
#include <QHostAddress>
#include <QObject>

#include <atomic>
#include <memory>

class QUdpSocket;

// The UDP command server's socket and its reading, on a thread of its own so
// that a status request never waits behind the GUI thread's paints: it
// answers GET STATUS and GET STATUS V1 from the published documents when they
// are young enough and nothing read before waits for an answer, and hands
// every other datagram, in order, to the server on the GUI thread, which
// decides and answers through send(). It reads whatever waits before its read
// signal returns (a burst never leaves it deaf), and runs the work the server
// posted after every few datagrams, so that under a flood the answers, and
// the server's word that a datagram is done, are not held back behind the
// reading. Lives on the server's reader thread; owned by
// NetworkCommandServer, which stops that thread before deleting it.
class UdpCommandReader : public QObject
{
    Q_OBJECT

public:
    // Datagrams read between two hand-offs of the posted work.
    static constexpr int kMaxDatagramsPerTurn = 64;
    static constexpr int kMaxFailedReads = 16;

    explicit UdpCommandReader(QObject *parent = nullptr);
    ~UdpCommandReader() override;

    // Reader thread (the server calls them through a blocking call).
    quint16 bind(const QHostAddress &address, quint16 port);
    bool isBound() const;
    void close();
    // Deletes the socket; the reader reads nothing more.
    void shutdown();
    void setMaxDatagramSize(int bytes) { m_maxDatagramSize = bytes; }
    void setStatus(std::shared_ptr<StatusPublisher::Shared> status,
        std::shared_ptr<const std::atomic<bool>> routerBusy);
    // Replies to the sender of a request of requestBytes; with the budget on,
    // one larger than its request may be dropped (ReplyBudget).
    void send(const QByteArray &bytes, const QHostAddress &host, quint16 port, qint64 requestBytes);
    // On while bound to every address: a sender there may be forged.
    void setReplyBudgetEnabled(bool enabled);
    void setReplyClock(ReplyBudget::Clock clock) { m_budget.setClock(std::move(clock)); }
    // Any thread.
    qint64 droppedReplies() const { return m_droppedReplies.load(); }

    // What the GUI thread still has to do: each handed-over datagram until
    // the server posts its end, each reply the server posts until it is
    // sent. Posted work runs in order, so a status answered from the
    // published documents never overtakes an earlier answer.
    void addPending() { m_pending.fetch_add(1); }
    // Reader thread, posted by the server after addPending().
    void sendPosted(
        const QByteArray &bytes, const QHostAddress &host, quint16 port, qint64 requestBytes);
    void donePosted() { m_pending.fetch_sub(1); }

signals:
    // Queued to the server: a datagram to decide on, or one refused unread.
    void datagramReceived(const QByteArray &datagram, const QHostAddress &host, quint16 port);
    void oversizedDatagram(qint64 size, const QHostAddress &host, quint16 port);
    // The published documents are no longer built: the publisher should
    // start again.
    void statusRefreshWanted();

private:
    void readPending();
    // False when the read failed and took nothing.
    bool readOne(QUdpSocket *socket);
    bool answeredFromPublished(const QByteArray &datagram, const QHostAddress &host, quint16 port);

    QUdpSocket *m_socket = nullptr;
    int m_maxDatagramSize;
    std::atomic<int> m_pending { 0 };
    std::shared_ptr<StatusPublisher::Shared> m_status;
    std::shared_ptr<const std::atomic<bool>> m_routerBusy;
    ReplyBudget m_budget;
    bool m_budgetEnabled = false;
    std::atomic<qint64> m_droppedReplies { 0 };
    // Inside readPending: the socket is deleted only after its signal.
    bool m_reading = false;
};
