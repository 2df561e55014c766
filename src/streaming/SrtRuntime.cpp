/*
 * Wraps the SRT library's start, error text, socket close and timed sending.
 */
#include "SrtRuntime.h"

#include <QByteArray>
#include <QDeadlineTimer>

#include <srt/srt.h>

#include <mutex>
#include <sys/syslog.h>

namespace SrtRuntime {

namespace {

struct Library
{
    Library()
    {
        srt_startup();
        srt_setloglevel(LOG_CRIT);
    }
    ~Library() { srt_cleanup(); }
};

} // namespace

void ensureStarted()
{
    // A function-local static: C++ runs its constructor once even when threads race here, and its
    // destructor at process exit.
    static Library library;
}

QString lastErrorText()
{
    return QString::fromUtf8(srt_getlasterror_str());
}

void closeSocket(int socket)
{
    if (socket == SRT_INVALID_SOCK)
        return;
    const int no = 0;
    srt_setsockflag(socket, SRTO_SNDSYN, &no, sizeof no);
    srt_close(socket);
}

bool sendAll(int socket, const QByteArray &data, int timeoutMs, qsizetype *sent)
{
    const QDeadlineTimer deadline(timeoutMs);
    qsizetype done = 0;
    bool ok = true;
    while (done < data.size()) {
        // Each round gets only the time left, so partial sends share one deadline; at least 1 ms
        // keeps the timeout positive.
        const int remaining = int(qMax<qint64>(1, deadline.remainingTime()));
        srt_setsockflag(socket, SRTO_SNDTIMEO, &remaining, sizeof remaining);
        const int chunk = int(qMin<qsizetype>(data.size() - done, 1 << 30));
        const int n = srt_send(socket, data.constData() + done, chunk);
        if (n == SRT_ERROR) {
            ok = false;
            break;
        }
        done += n;
        // Checked only while data remains: a buffer completed just past the deadline still counts
        // as sent.
        if (done < data.size() && deadline.hasExpired()) {
            ok = false;
            break;
        }
    }
    if (sent)
        *sent = done;
    return ok;
}

} // namespace SrtRuntime
