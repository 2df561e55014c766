#include "platform/TerminationSignalWatch.h"

#include <QDebug>
#include <QSocketNotifier>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <mutex>

#include <fcntl.h>
#include <unistd.h>

namespace {
constexpr int kSignals[] = { SIGTERM, SIGINT, SIGHUP };

// Written by the handler, which may touch nothing but these.
int g_pipe[2] = { -1, -1 };
// To the last step's thread: the second signal's number.
int g_lastPipe[2] = { -1, -1 };
std::atomic<int> g_received { 0 };
static_assert(std::atomic<int>::is_always_lock_free, "the handler needs a lock-free counter");

std::mutex &lastStepMutex()
{
    static std::mutex mutex;
    return mutex;
}
TerminationSignalWatch::LastStep &lastStep()
{
    static TerminationSignalWatch::LastStep step;
    return step;
}
} // namespace

void TerminationSignalWatch::setLastStep(LastStep step)
{
    std::lock_guard<std::mutex> lock(lastStepMutex());
    lastStep() = std::move(step);
}

void TerminationSignalWatch::runLastStep()
{
    char byte = 0;
    ssize_t count = 0;
    do
        count = ::read(g_lastPipe[0], &byte, 1);
    while (count < 0 && errno == EINTR);
    // Zero: the watch is going away.
    if (count != 1)
        return;
    QString done = QStringLiteral("nothing was left to finish");
    {
        std::lock_guard<std::mutex> lock(lastStepMutex());
        if (lastStep())
            done = lastStep()();
    }
    // The log is written through at once: this line is its last.
    qWarning().noquote() << "Received a second termination signal (" + signalName(byte)
            + ") - ORVIX ends now without finishing its close: " + done;
    ::_exit(128 + byte);
}

TerminationSignalWatch::TerminationSignalWatch(QObject *parent)
    : QObject(parent)
{
    if (g_pipe[0] >= 0)
        return;
    // Non-blocking: a handler must never wait on a full pipe.
    if (::pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        qWarning().noquote() << "No pipe for the termination signals:" << qt_error_string(errno);
        g_pipe[0] = g_pipe[1] = -1;
        return;
    }
    // Blocking: the thread waits in read for the second signal.
    if (::pipe2(g_lastPipe, O_CLOEXEC) == 0)
        m_lastStepThread = std::thread(&TerminationSignalWatch::runLastStep);
    else
        g_lastPipe[0] = g_lastPipe[1] = -1;
    m_notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TerminationSignalWatch::readPipe);
    struct sigaction action = {};
    action.sa_handler = &TerminationSignalWatch::handle;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signalNumber : kSignals) {
        if (::sigaction(signalNumber, &action, nullptr) != 0)
            qWarning().noquote() << "No handler for" << signalName(signalNumber) << ":"
                                 << qt_error_string(errno);
    }
}

TerminationSignalWatch::~TerminationSignalWatch()
{
    if (!m_notifier)
        return;
    struct sigaction action = {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    for (int signalNumber : kSignals)
        ::sigaction(signalNumber, &action, nullptr);
    delete m_notifier;
    m_notifier = nullptr;
    ::close(g_pipe[0]);
    ::close(g_pipe[1]);
    g_pipe[0] = g_pipe[1] = -1;
    if (m_lastStepThread.joinable()) {
        // Its read returns zero.
        ::close(g_lastPipe[1]);
        m_lastStepThread.join();
        ::close(g_lastPipe[0]);
        g_lastPipe[0] = g_lastPipe[1] = -1;
    }
}

QString TerminationSignalWatch::signalName(int signalNumber)
{
    switch (signalNumber) {
    case SIGTERM:
        return QStringLiteral("SIGTERM");
    case SIGINT:
        return QStringLiteral("SIGINT");
    case SIGHUP:
        return QStringLiteral("SIGHUP");
    default:
        return QString::number(signalNumber);
    }
}

void TerminationSignalWatch::handle(int signalNumber)
{
    // Only async-signal-safe calls here: the close itself runs on the GUI
    // thread, and one that hangs is cut short by the next signal, after the
    // last step on the watch's thread; the alarm ends a step that hangs.
    const int before = g_received.fetch_add(1);
    const int saved = errno;
    const char byte = char(signalNumber);
    if (before == 1 && g_lastPipe[1] >= 0) {
        ::alarm(kLastStepSeconds);
        if (::write(g_lastPipe[1], &byte, 1) == 1) {
            errno = saved;
            return;
        }
    }
    if (before > 0)
        ::_exit(128 + signalNumber);
    const ssize_t written = ::write(g_pipe[1], &byte, 1);
    (void)written;
    errno = saved;
}

void TerminationSignalWatch::readPipe()
{
    char bytes[16];
    ssize_t count = 0;
    int last = 0;
    while ((count = ::read(g_pipe[0], bytes, sizeof bytes)) > 0)
        last = bytes[count - 1];
    if (last == 0)
        return;
    qInfo().noquote() << "Received" << signalName(last) << "- closing ORVIX as on QUIT";
    emit terminationRequested(last);
}
