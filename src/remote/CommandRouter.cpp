/*
 * Serialises text commands: one is handed out by signal, and the next waits until
 * commandResponseSlot has taken the answer. A request enters through tryRunNow, which refuses
 * while busy, or through enqueue, which holds it for processQueueSlot; both end in run. Handlers
 * must answer before the execute signal returns, otherwise run answers in their place. m_busy,
 * m_current and m_runCounter carry this state, and m_busyShared mirrors the busy flag for other
 * threads.
 */
#include "CommandRouter.h"

#include <QDebug>
#include <QMetaObject>
#include <QTimer>

#include <utility>

CommandRouter::CommandRouter(QObject *parent)
    : QObject(parent)
    , m_queueTimer(new QTimer(this))
{
    m_queueTimer->setInterval(kQueueTimerMs);
    connect(m_queueTimer, &QTimer::timeout, this, &CommandRouter::processQueueSlot);
}

CommandRouter::~CommandRouter() = default;

// Linear search by exact name. The pointer leads into m_table and may dangle after the next
// addCommand, so use it at once.
const CommandRouter::CommandEntry *CommandRouter::entry(const QString &name) const
{
    for (const CommandEntry &e : m_table) {
        if (e.name == name)
            return &e;
    }
    return nullptr;
}

void CommandRouter::addCommand(const QString &name, bool needsParameter, bool webRemoteOnly)
{
    // The first registration of a word wins.
    if (entry(name))
        return;
    m_table.append({ name, needsParameter ? 1 : 0, webRemoteOnly ? 1 : 0 });
}

bool CommandRouter::isKnownCommand(const QString &name) const
{
    return entry(name) != nullptr;
}

bool CommandRouter::isWebRemoteOnly(const QString &name) const
{
    const CommandEntry *e = entry(name);
    // An unknown word also gives false, here and in needsParameter; isKnownCommand tells the cases
    // apart.
    return e && e->webRemoteOnly == 1;
}

bool CommandRouter::needsParameter(const QString &name) const
{
    const CommandEntry *e = entry(name);
    return e && e->needsParameter == 1;
}

bool CommandRouter::isQueueTimerActive() const
{
    return m_queueTimer->isActive();
}

bool CommandRouter::tryRunNow(
    const QString &command, const QString &parameter, QObject *requester, ReplyFunction reply)
{
    // On refusal the reply function is not called, so the caller has to deal with the false
    // result.
    if (m_busy)
        return false;
    Request request;
    request.command = command;
    request.parameter = parameter;
    request.requester = requester;
    request.reply = std::move(reply);
    run(request);
    return true;
}

void CommandRouter::enqueue(
    const QString &command, const QString &parameter, QObject *requester, ReplyFunction reply)
{
    // With 64 requests waiting, the 65th is answered BUSY at once and not kept.
    if (m_queue.size() >= kMaxQueued) {
        if (reply)
            reply(QStringLiteral("BUSY"));
        return;
    }
    Request request;
    request.command = command;
    request.parameter = parameter;
    request.requester = requester;
    request.reply = std::move(reply);
    request.queuedSince.start();
    m_queue.append(std::move(request));
    scheduleQueue();
    // The queued call does the normal work; the timer is there to expire requests while a long
    // command blocks the queue.
    if (!m_queueTimer->isActive())
        m_queueTimer->start();
}

void CommandRouter::dropRequester(QObject *requester)
{
    // A null requester matches the requests whose requester is already gone.
    for (qsizetype i = m_queue.size() - 1; i >= 0; --i) {
        // Walking from the back keeps the indexes still to be visited valid after a removal.
        if (m_queue.at(i).requester.data() == requester)
            m_queue.removeAt(i);
    }
    // A running command is not aborted. It loses only its reply, and its answer still frees the
    // router.
    if (m_busy && m_current.requester.data() == requester)
        m_current.reply = nullptr;
}

void CommandRouter::run(const Request &request)
{
    m_busy = true;
    m_busyShared->store(true);
    // Numbers this run so that the check after the signal can recognise it. If run 5 was answered
    // and its reply began run 6, the counter is 6 and run 5 must not answer on its behalf.
    const quint64 run = ++m_runCounter;
    m_current = request;
    const QString command = request.command;
    emit executeCommandSignal(command, request.parameter);
    if (m_busy && m_runCounter == run) {
        qWarning().noquote() << "Command" << command << "was not answered by its handler";
        commandResponseSlot(QStringLiteral("ERROR: NO RESPONSE"));
    }
}

void CommandRouter::commandResponseSlot(const QString &response)
{
    // A second or late answer finds the router idle and is ignored.
    if (!m_busy)
        return;
    // Taken out and idle before the reply runs: the reply may start another command.
    Request request = std::exchange(m_current, Request());
    m_busy = false;
    // A null or destroyed requester gets no reply, but the router has become idle all the same.
    if (request.requester && request.reply)
        request.reply(response);
    // Cleared once the reply is on its way, so nothing answered elsewhere
    // overtakes it; the reply may have started the next command.
    m_busyShared->store(m_busy);
    if (!m_queue.isEmpty())
        scheduleQueue();
}

void CommandRouter::scheduleQueue()
{
    // Queued, so the next command starts from the event loop and not deep inside the previous
    // reply. Surplus calls do no harm: they find an empty queue or a busy router.
    QMetaObject::invokeMethod(this, &CommandRouter::processQueueSlot, Qt::QueuedConnection);
}

void CommandRouter::processQueueSlot()
{
    // Expiry runs even while busy. A request aged 3000 ms stays, one aged 3001 ms is removed and
    // answered BUSY; the index then stays put because the next request has moved into its place.
    for (qsizetype i = 0; i < m_queue.size();) {
        if (m_queue.at(i).queuedSince.elapsed() > kMaxQueuedAgeMs) {
            Request expired = m_queue.takeAt(i);
            if (expired.requester && expired.reply)
                expired.reply(QStringLiteral("BUSY"));
        } else {
            ++i;
        }
    }
    while (!m_busy && !m_queue.isEmpty()) {
        // Removed before it runs, since the command or its reply may change the queue.
        Request next = m_queue.takeFirst();
        if (!next.requester)
            continue;
        run(next);
    }
    if (m_queue.isEmpty())
        m_queueTimer->stop();
}
