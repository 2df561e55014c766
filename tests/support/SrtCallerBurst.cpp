/*
 * Opens SRT callers to a loopback port batch by batch, polls their states until they settle or
 * time runs out, and tallies and closes them. Each caller is counted once, so the three totals add
 * up to count. The last step waits for the library to forget the closed sockets.
 */
#include "SrtCallerBurst.h"

#include <QElapsedTimer>
#include <QThread>

#include <srt/srt.h>

#include <arpa/inet.h>
#include <netinet/in.h>

#include <vector>

SrtCallerBurst::Outcome SrtCallerBurst::run(
    quint16 port, int count, int batch, bool liveMode, int waitMs)
{
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    Outcome outcome;
    std::vector<SRTSOCKET> closed;
    // A count of 10 with batch 4 makes rounds of 4, 4 and 2. batch must be positive, or done would
    // not advance.
    for (int done = 0; done < count; done += batch) {
        std::vector<SRTSOCKET> sockets;
        for (int i = 0; i < batch && done + i < count; ++i) {
            const SRTSOCKET s = srt_create_socket();
            if (s == SRT_INVALID_SOCK) {
                ++outcome.refused;
                continue;
            }
            const int no = 0;
            const int timeout = waitMs;
            if (!liveMode) {
                // The transmission type presets a group of other options, so it is set before
                // them.
                const int fileMode = SRTT_FILE;
                srt_setsockflag(s, SRTO_TRANSTYPE, &fileMode, sizeof fileMode);
            }
            // Non-blocking mode makes srt_connect return at once, so the whole batch is calling
            // together.
            srt_setsockflag(s, SRTO_RCVSYN, &no, sizeof no);
            srt_setsockflag(s, SRTO_CONNTIMEO, &timeout, sizeof timeout);
            srt_connect(s, reinterpret_cast<sockaddr *>(&address), sizeof address);
            sockets.push_back(s);
        }
        QElapsedTimer clock;
        clock.start();
        // Any state past connecting counts as settled, whether the call succeeded or broke.
        auto settled = [&sockets] {
            for (const SRTSOCKET s : sockets) {
                const SRT_SOCKSTATUS state = srt_getsockstate(s);
                if (state == SRTS_INIT || state == SRTS_OPENED || state == SRTS_CONNECTING)
                    return false;
            }
            return true;
        };
        while (!settled() && clock.elapsed() < waitMs)
            QThread::msleep(5);
        for (const SRTSOCKET s : sockets) {
            // Read again because the loop above may have ended on time with callers still
            // connecting.
            const SRT_SOCKSTATUS state = srt_getsockstate(s);
            if (state == SRTS_CONNECTED)
                ++outcome.connected;
            else if (state == SRTS_CONNECTING || state == SRTS_INIT || state == SRTS_OPENED)
                ++outcome.pending;
            else
                ++outcome.refused;
            srt_close(s);
            closed.push_back(s);
        }
    }
    // Until the library has collected them: its collector tears each
    // caller's own port down while it holds its global lock, which would
    // stall whatever else in this process calls the library just then.
    QElapsedTimer clock;
    // One clock covers all sockets, so this wait takes about waitMs in total, not per socket.
    clock.start();
    for (const SRTSOCKET s : closed) {
        while (srt_getsockstate(s) != SRTS_NONEXIST && clock.elapsed() < waitMs)
            QThread::msleep(20);
    }
    return outcome;
}
