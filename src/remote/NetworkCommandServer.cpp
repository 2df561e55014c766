/*
 * Takes datagrams read on a second thread, checks them against the router on this object's own
 * thread and posts the replies back to the reader. The reader's signals arrive here queued;
 * handleDatagramNow either refuses a request or runs it, and both ways end in sendReply. Changes
 * to the reader's setup go through BlockingCall, so they are in force when the setter returns,
 * while replies are posted and not waited for. Refusals also pass through one throttle per kind,
 * and a single shared timer reports what the throttles held back.
 */
#include "NetworkCommandServer.h"

#include "CommandRouter.h"
#include "foundation/BlockingCall.h"
#include "foundation/LogText.h"
#include "remote/StatusPublisher.h"
#include "remote/UdpCommandReader.h"

#include <QDebug>
#include <QHostAddress>
#include <QThread>

#include <algorithm>

// The reader gets no parent, because Qt does not move an object that has one to another thread;
// the destructor deletes it by hand instead.
NetworkCommandServer::NetworkCommandServer(QObject *parent)
    : QObject(parent)
    , m_thread(std::make_unique<QThread>())
    , m_reader(new UdpCommandReader)
{
    m_thread->setObjectName(QStringLiteral("UDP commands"));
    m_reader->moveToThread(m_thread.get());
    // The slots use the router, the throttles and the summary timer, which belong to this object's
    // thread, so the signals must be queued and not run on the reader's thread.
    connect(m_reader, &UdpCommandReader::datagramReceived, this,
        &NetworkCommandServer::handleDatagram, Qt::QueuedConnection);
    connect(m_reader, &UdpCommandReader::oversizedDatagram, this,
        &NetworkCommandServer::handleOversized, Qt::QueuedConnection);
    // With this as the context object the lambda runs on this object's thread and is disconnected
    // with it. The publisher may be gone by then, which the QPointer shows as null.
    connect(m_reader, &UdpCommandReader::statusRefreshWanted, this, [this] {
        if (m_publisher)
            m_publisher->startRefreshing();
    }, Qt::QueuedConnection);
    // Fires once per start; writeRefusalSummaries starts it again as long as a throttle still has
    // something to report.
    m_summaryTimer.setSingleShot(true);
    connect(&m_summaryTimer, &QTimer::timeout, this, &NetworkCommandServer::writeRefusalSummaries);
    m_thread->start();
}

NetworkCommandServer::~NetworkCommandServer()
{
    // The socket and its notifiers end on the thread that reads them; the
    // reader itself once that thread has finished.
    UdpCommandReader *reader = m_reader;
    // Must come before quit(): the call needs the reader's event loop still running to carry it
    // out.
    BlockingCall::run(reader, [reader] { reader->shutdown(); });
    m_thread->quit();
    // After wait() nothing runs on that thread any more, so the reader can be deleted from here.
    // It also lets m_thread be destroyed, since destroying a running QThread aborts the program.
    m_thread->wait();
    delete m_reader;
}

void NetworkCommandServer::setCommandRouter(CommandRouter *router)
{
    m_router = router;
    shareStatus();
}

void NetworkCommandServer::setStatusPublisher(StatusPublisher *publisher)
{
    m_publisher = publisher;
    shareStatus();
}

// Hands both sources over together, so the two setters may be called in either order and a null
// one clears just its own half. The reader's thread gets shared pointers and not the QPointers, so
// what it was given does not vanish with the router or the publisher.
void NetworkCommandServer::shareStatus()
{
    UdpCommandReader *reader = m_reader;
    std::shared_ptr<StatusPublisher::Shared> status
        = m_publisher ? m_publisher->shared() : nullptr;
    std::shared_ptr<const std::atomic<bool>> busy = m_router ? m_router->busyFlag() : nullptr;
    BlockingCall::run(reader, [reader, status, busy] { reader->setStatus(status, busy); });
}

void NetworkCommandServer::setMaxDatagramSize(int bytes)
{
    UdpCommandReader *reader = m_reader;
    BlockingCall::run(reader, [reader, bytes] { reader->setMaxDatagramSize(bytes); });
}

qint64 NetworkCommandServer::droppedReplies() const
{
    return m_reader->droppedReplies();
}

void NetworkCommandServer::setReplyClock(std::function<qint64()> clock)
{
    UdpCommandReader *reader = m_reader;
    BlockingCall::run(reader, [reader, clock] { reader->setReplyClock(clock); });
}

void NetworkCommandServer::setLogClock(LogThrottle::Clock clock)
{
    m_unknownLog.setClock(clock);
    m_missingParameterLog.setClock(clock);
    m_oversizedLog.setClock(clock);
    // The running wait was computed from the old clock. The next refusal that is held back starts
    // the timer again.
    m_summaryTimer.stop();
}

void NetworkCommandServer::refuse(LogThrottle &throttle, const QString &message, int code)
{
    // Stored every time, logged only as the throttle lets it: the caller
    // reads back the last refusal.
    setLastError(message, code, LogLevel(-1));
    qint64 heldBack = 0;
    if (!throttle.admit(&heldBack)) {
        const qint64 due = throttle.msUntilSummary();
        // Three throttles share the timer, so the earliest summary wins: with 40000 ms left and a
        // new one due in 15000 ms it is restarted at 15001 ms. A later one leaves it alone, as
        // writeRefusalSummaries looks at every throttle anyway.
        if (!m_summaryTimer.isActive() || m_summaryTimer.remainingTime() > due)
            m_summaryTimer.start(int(std::min<qint64>(due, LogThrottle::kMinuteMs)) + 1);
        return;
    }
    if (heldBack == 0)
        qWarning().noquote() << message;
    else
        qWarning().noquote() << message
                + QStringLiteral(" (and %1 more like it since the last report)").arg(heldBack);
}

void NetworkCommandServer::writeRefusalSummaries()
{
    const std::pair<LogThrottle *, const char *> kinds[] = {
        { &m_unknownLog, "unknown commands" },
        { &m_missingParameterLog, "commands without their parameter" },
        { &m_oversizedLog, "datagrams too large" },
    };
    // Negative means that no throttle is waiting, and then the timer stays off. With 20000, -1 and
    // 5000 from the three throttles next ends as 5000 and the timer is set to 5001 ms. A timeout
    // that comes too early just leads to another wait.
    qint64 next = -1;
    for (const auto &[throttle, what] : kinds) {
        qint64 heldBack = 0;
        if (throttle->summaryDue(&heldBack))
            qWarning().noquote() << QStringLiteral(
                "Network command server: refused %1 more %2 since the last report")
                                        .arg(heldBack)
                                        .arg(QLatin1String(what));
        const qint64 due = throttle->msUntilSummary();
        if (due >= 0 && (next < 0 || due < next))
            next = due;
    }
    if (next >= 0)
        m_summaryTimer.start(int(std::min<qint64>(next, LogThrottle::kMinuteMs)) + 1);
}

void NetworkCommandServer::sendReply(
    const QString &text, const QHostAddress &host, quint16 port, qint64 requestBytes)
{
    QByteArray bytes = text.toUtf8();
    // Measured after the conversion, since the limit is in bytes: 40000 characters of two bytes
    // each make 80000 and are replaced, though the text itself looks short enough.
    if (bytes.size() > kMaxReplySize) {
        setLastError(
            QStringLiteral(
                "NetworkCommandServer::sendReply: reply of %1 bytes does not fit one datagram")
                .arg(bytes.size()),
            ReplyTooLarge, LOG_WARNING);
        bytes = QByteArrayLiteral("ERROR: REPLY TOO LARGE");
    }
    UdpCommandReader *reader = m_reader;
    // Called directly and not posted, so the reply is already counted when this method returns,
    // before the reader gets to sending it.
    reader->addPending();
    // Runs after this method has returned, so the text, address and port are captured by value.
    QMetaObject::invokeMethod(
        reader,
        [reader, bytes, host, port, requestBytes] {
            reader->sendPosted(bytes, host, port, requestBytes);
        },
        Qt::QueuedConnection);
}

bool NetworkCommandServer::start(quint16 port, const QString &allowFrom)
{
    // Happens before allowFrom is checked: a call with an invalid value still ends a server that
    // was running.
    if (m_boundPort != 0)
        stop();
    QHostAddress address;
    // The words are compared exactly, case included.
    if (allowFrom == QLatin1String("Local only")) {
        address = QHostAddress(QHostAddress::LocalHost);
    } else if (allowFrom == QLatin1String("Network")) {
        address = QHostAddress(QHostAddress::Any);
    } else {
        setLastError(ORVIX_METHOD + QStringLiteral("Invalid allowFrom value: %1").arg(allowFrom),
            InvalidAllowFrom, LOG_WARNING);
        return false;
    }
    const int asked = port;
    // Keeps the search inside the port range: asked for 65500, it tries 65500 to 65535, which is
    // 36 ports and not 100.
    const int last = std::min(asked + 99, 65535);
    UdpCommandReader *reader = m_reader;
    // An int on purpose of the loop's end: a quint16 would wrap from 65535 to 0 and never exceed
    // last.
    for (int candidate = asked; candidate <= last; ++candidate) {
        quint16 bound = 0;
        const bool budget = allowFrom == QLatin1String("Network");
        // The reference to bound is valid only because this call blocks until the lambda has run.
        // The budget is set in the same call as the bind, so no datagram is read between the two.
        BlockingCall::run(reader, [reader, address, candidate, budget, &bound] {
            bound = reader->bind(address, quint16(candidate));
            reader->setReplyBudgetEnabled(budget);
        });
        if (bound == 0)
            continue;
        m_boundPort = bound;
        if (m_boundPort != asked)
            qInfo().noquote() << "Network command server: port" << asked << "was busy, bound to"
                              << m_boundPort << "instead";
        qInfo().noquote() << "Network command server started on port" << m_boundPort << "with mode"
                          << allowFrom;
        return true;
    }
    m_boundPort = 0;
    qDebug().noquote() << "Failed to bind to any port in range" << asked << "to" << asked + 99;
    setLastError(ORVIX_METHOD
            + QStringLiteral("Failed to bind to any port in range %1..%2")
                  .arg(asked)
                  .arg(asked + 99),
        NoFreePort, LOG_WARNING);
    return false;
}

void NetworkCommandServer::stop()
{
    UdpCommandReader *reader = m_reader;
    // Waits for the reader, so start() can bind again right after this returns.
    BlockingCall::run(reader, [reader] { reader->close(); });
    m_boundPort = 0;
    qInfo().noquote() << "Network command server stopped";
}

// "LOAD DECK:A 12" with a line end gives "LOAD DECK" and "A 12". Further colons stay in the
// parameter, and a request without a colon is all command with a null parameter.
void NetworkCommandServer::splitRequest(
    const QByteArray &datagram, QString *command, QString *parameter)
{
    QString text = QString::fromUtf8(datagram);
    qsizetype end = text.size();
    while (
        end > 0 && (text.at(end - 1) == QLatin1Char('\n') || text.at(end - 1) == QLatin1Char('\r')))
        --end;
    text.truncate(end);
    const qsizetype colon = text.indexOf(QLatin1Char(':'));
    *command = colon < 0 ? text : text.left(colon);
    *parameter = colon < 0 ? QString() : text.mid(colon + 1);
}

void NetworkCommandServer::handleOversized(qint64 size, const QHostAddress &host, quint16 port)
{
    if (m_router) {
        refuse(m_oversizedLog,
            ORVIX_METHOD + QStringLiteral("Refused a datagram of %1 bytes").arg(size),
            DatagramTooLarge);
        sendReply(QStringLiteral("ERROR: DATAGRAM TOO LARGE"), host, port, size);
    }
    // Posted without a router too: the reader counted this datagram, and its count must come down
    // even when no reply is sent.
    UdpCommandReader *reader = m_reader;
    QMetaObject::invokeMethod(reader, [reader] { reader->donePosted(); }, Qt::QueuedConnection);
}

// Wraps handleDatagramNow so that each of its early returns is still followed by donePosted.
void NetworkCommandServer::handleDatagram(
    const QByteArray &datagram, const QHostAddress &host, quint16 port)
{
    handleDatagramNow(datagram, host, port);
    // Posted after the replies it sent: the reader counts it done after them.
    UdpCommandReader *reader = m_reader;
    QMetaObject::invokeMethod(reader, [reader] { reader->donePosted(); }, Qt::QueuedConnection);
}

void NetworkCommandServer::handleDatagramNow(
    const QByteArray &datagram, const QHostAddress &host, quint16 senderPort)
{
    if (!m_router)
        return;
    // A datagram that arrives while a command runs (also one that runs a
    // nested event loop) is answered at once.
    if (m_router->isBusy()) {
        sendReply(QStringLiteral("BUSY"), host, senderPort, datagram.size());
        return;
    }
    QString command;
    QString parameter;
    splitRequest(datagram, &command, &parameter);
    // A command reserved for the web remote gets the same answer as a word that does not exist.
    if (!m_router->isKnownCommand(command) || m_router->isWebRemoteOnly(command)) {
        // The word is the sender's: cut, cleaned, and said once a minute.
        refuse(m_unknownLog,
            ORVIX_METHOD + QStringLiteral("Received unknown command: ") + LogText::cleaned(command),
            UnknownCommand);
        sendReply(QStringLiteral("UNKNOWN COMMAND"), host, senderPort, datagram.size());
        return;
    }
    const bool needsParameter = m_router->needsParameter(command);
    // "WORD" and "WORD:" both end here. A parameter of blanks does not count as empty and is left
    // to the command's handler.
    if (needsParameter && parameter.isEmpty()) {
        refuse(m_missingParameterLog,
            ORVIX_METHOD
                + QStringLiteral("Command %1 requires parameter, but no parameter was supplied")
                      .arg(command),
            MissingParameter);
        sendReply(QStringLiteral("MISSING PARAMETER"), host, senderPort, datagram.size());
        return;
    }
    // The command is a known word by now, so only the parameter needs cleaning for the log.
    if (!command.contains(QLatin1String("STATUS"))) {
        if (needsParameter)
            qDebug().noquote() << QStringLiteral("Executing command %1 with parameter %2")
                                      .arg(command, LogText::cleaned(parameter));
        else
            qDebug().noquote() << QStringLiteral("Executing command %1").arg(command);
    }
    // The response may come later, when the server is gone or the datagram has been released. The
    // callback therefore holds a guarded pointer and its own copy of the request size.
    QPointer<NetworkCommandServer> self = this;
    const qint64 requestBytes = datagram.size();
    m_router->tryRunNow(command, parameter, this,
        [self, host, senderPort, requestBytes](const QString &response) {
            if (self)
                self->sendReply(response, host, senderPort, requestBytes);
        });
}
