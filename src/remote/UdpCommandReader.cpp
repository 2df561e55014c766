#include "remote/UdpCommandReader.h"

#include "remote/NetworkCommandServer.h"

#include <QCoreApplication>
#include <QUdpSocket>

#include <algorithm>

UdpCommandReader::UdpCommandReader(QObject *parent)
    : QObject(parent)
    , m_maxDatagramSize(NetworkCommandServer::kMaxDatagramSize)
{
}

UdpCommandReader::~UdpCommandReader() = default;

quint16 UdpCommandReader::bind(const QHostAddress &address, quint16 port)
{
    if (!m_socket) {
        m_socket = new QUdpSocket(this);
        connect(m_socket, &QUdpSocket::readyRead, this, &UdpCommandReader::readPending);
    }
    // No address reuse: a second instance must not share the port.
    if (!m_socket->bind(address, port, QAbstractSocket::DontShareAddress))
        return 0;
    return m_socket->localPort();
}

bool UdpCommandReader::isBound() const
{
    return m_socket && m_socket->state() == QAbstractSocket::BoundState;
}

void UdpCommandReader::close()
{
    if (m_socket && m_socket->state() != QAbstractSocket::UnconnectedState)
        m_socket->close();
}

void UdpCommandReader::shutdown()
{
    if (!m_socket)
        return;
    if (m_reading) {
        // Called from the hand-off inside the socket's own read signal: the
        // socket goes once the signal has returned.
        m_socket->close();
        m_socket->deleteLater();
        m_socket = nullptr;
        return;
    }
    delete m_socket;
    m_socket = nullptr;
}

void UdpCommandReader::setStatus(std::shared_ptr<StatusPublisher::Shared> status,
    std::shared_ptr<const std::atomic<bool>> routerBusy)
{
    m_status = std::move(status);
    m_routerBusy = std::move(routerBusy);
}

void UdpCommandReader::sendPosted(
    const QByteArray &bytes, const QHostAddress &host, quint16 port, qint64 requestBytes)
{
    send(bytes, host, port, requestBytes);
    m_pending.fetch_sub(1);
}

void UdpCommandReader::setReplyBudgetEnabled(bool enabled)
{
    m_budgetEnabled = enabled;
    m_budget.clear();
}

void UdpCommandReader::send(
    const QByteArray &bytes, const QHostAddress &host, quint16 port, qint64 requestBytes)
{
    if (!m_socket)
        return;
    if (m_budgetEnabled && !m_budget.allow(host, bytes.size(), requestBytes)) {
        m_droppedReplies.store(m_budget.dropped());
        return;
    }
    if (m_socket->writeDatagram(bytes, host, port) < 0
        && m_socket->error() == QAbstractSocket::DatagramTooLargeError)
        m_socket->writeDatagram(QByteArrayLiteral("ERROR: REPLY TOO LARGE"), host, port);
}

void UdpCommandReader::readPending()
{
    // The hand-off below runs posted work, none of which reads.
    if (m_reading)
        return;
    m_reading = true;
    QUdpSocket *const socket = m_socket;
    int read = 0;
    int failedInARow = 0;
    // Everything waiting is read before the signal returns: a notifier left
    // with datagrams waiting is not armed again by reads from elsewhere
    // (the GLib event loop), and the port would stay deaf for good.
    while (m_socket == socket && socket->state() == QAbstractSocket::BoundState
        && socket->hasPendingDatagrams()) {
        if (++read % kMaxDatagramsPerTurn == 0) {
            // Under a flood, the answers the server posted meanwhile, and its
            // word that a datagram is done, go out between the reads.
            QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
            continue;
        }
        // A read that keeps failing takes nothing: the next signal tries again.
        failedInARow = readOne(socket) ? 0 : failedInARow + 1;
        if (failedInARow == kMaxFailedReads)
            break;
    }
    m_reading = false;
}

bool UdpCommandReader::readOne(QUdpSocket *socket)
{
    QHostAddress host;
    quint16 senderPort = 0;
    // The size is known before the datagram is read: the cap comes first.
    const qint64 size = socket->pendingDatagramSize();
    if (size > m_maxDatagramSize) {
        char discard = 0;
        socket->readDatagram(&discard, 0, &host, &senderPort);
        if (m_routerBusy && m_pending.load() >= NetworkCommandServer::kMaxWaiting) {
            send(QByteArrayLiteral("BUSY"), host, senderPort, size);
            return true;
        }
        m_pending.fetch_add(1);
        emit oversizedDatagram(size, host, senderPort);
        return true;
    }
    QByteArray datagram(std::max<qint64>(size, 0), Qt::Uninitialized);
    const qint64 got = socket->readDatagram(datagram.data(), datagram.size(), &host, &senderPort);
    // A failed read (an ICMP error reported for an earlier reply) took
    // nothing that needs an answer.
    if (got < 0)
        return false;
    datagram.truncate(got);
    if (answeredFromPublished(datagram, host, senderPort))
        return true;
    // The GUI thread answers these "BUSY" while it has this many to do;
    // the kernel's buffer no longer bounds them once they are read.
    if (m_routerBusy && m_pending.load() >= NetworkCommandServer::kMaxWaiting) {
        send(QByteArrayLiteral("BUSY"), host, senderPort, datagram.size());
        return true;
    }
    m_pending.fetch_add(1);
    emit datagramReceived(datagram, host, senderPort);
    return true;
}

bool UdpCommandReader::answeredFromPublished(
    const QByteArray &datagram, const QHostAddress &host, quint16 port)
{
    // Only when the answer is the one the GUI thread would give now: nothing
    // read earlier still waits (its answer comes first), and no command runs
    // (that is answered "BUSY").
    if (!m_status || !m_routerBusy || m_pending.load() > 0 || m_routerBusy->load())
        return false;
    // Longer than "GET STATUS V1" and its line ends: no status request, and
    // not decoded here (a flood of long words would hold the reading).
    QByteArrayView request(datagram);
    while (!request.isEmpty() && (request.back() == '\n' || request.back() == '\r'))
        request.chop(1);
    if (request.size() > qsizetype(sizeof("GET STATUS V1") - 1))
        return false;
    QString command;
    QString parameter;
    NetworkCommandServer::splitRequest(datagram, &command, &parameter);
    const int document = StatusPublisher::Shared::documentOf(command);
    if (document < 0 || !parameter.isEmpty())
        return false;
    QByteArray text;
    const bool young = m_status->published(StatusPublisher::Document(document), &text);
    if (m_status->claimRefreshStart())
        emit statusRefreshWanted();
    // A reply too long for a datagram is refused, and logged, on the GUI thread.
    if (!young || text.size() > NetworkCommandServer::kMaxReplySize)
        return false;
    send(text, host, port, datagram.size());
    return true;
}
