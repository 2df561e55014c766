#include "LinkFloodSender.h"

#include "TestClock.h"

#include <QDeadlineTimer>

#include <srt/srt.h>

#include <arpa/inet.h>
#include <netinet/in.h>

LinkFloodSender::~LinkFloodSender()
{
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
    if (m_socket >= 0) {
        const int no = 0;
        srt_setsockflag(m_socket, SRTO_SNDSYN, &no, sizeof no);
        srt_close(m_socket);
    }
}

bool LinkFloodSender::connectTo(quint16 port)
{
    m_socket = srt_create_socket();
    const int fileMode = SRTT_FILE;
    srt_setsockflag(m_socket, SRTO_TRANSTYPE, &fileMode, sizeof fileMode);
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return srt_connect(m_socket, reinterpret_cast<sockaddr *>(&address), sizeof address)
        != SRT_ERROR;
}

void LinkFloodSender::start(
    const QByteArray &opening, const QByteArray &block, int durationMs, const QByteArray &closing)
{
    m_startedAtMs = TestClock::nowMs();
    m_thread = std::thread(&LinkFloodSender::run, this, opening, block, durationMs, closing);
}

void LinkFloodSender::wait()
{
    if (m_thread.joinable())
        m_thread.join();
}

bool LinkFloodSender::sendAll(const char *data, qsizetype size)
{
    // Short time-outs, so that a stop is seen while the receiver holds back.
    const int timeout = 200;
    srt_setsockflag(m_socket, SRTO_SNDTIMEO, &timeout, sizeof timeout);
    qsizetype done = 0;
    while (done < size && !m_stop) {
        const int n = srt_send(m_socket, data + done, int(qMin<qsizetype>(size - done, 1 << 20)));
        if (n > 0) {
            done += n;
            continue;
        }
        if (srt_getlasterror(nullptr) == SRT_EASYNCSND)
            continue;
        m_broken = true;
        m_brokenAfterMs = TestClock::nowMs() - m_startedAtMs;
        return false;
    }
    return done == size;
}

void LinkFloodSender::run(QByteArray opening, QByteArray block, int durationMs, QByteArray closing)
{
    const QDeadlineTimer deadline(durationMs);
    if (sendAll(opening.constData(), opening.size())) {
        while (!m_stop && !deadline.hasExpired()) {
            if (!sendAll(block.constData(), block.size()))
                break;
            ++m_blocks;
        }
        if (!m_broken && !m_stop)
            sendAll(closing.constData(), closing.size());
    }
    m_finished = true;
}

QByteArray LinkFloodSender::received(int timeoutMs, qsizetype untilBytes)
{
    QByteArray bytes;
    const QDeadlineTimer deadline(timeoutMs);
    while (bytes.size() < untilBytes && !deadline.hasExpired()) {
        const int wait = int(qMax<qint64>(1, deadline.remainingTime()));
        srt_setsockflag(m_socket, SRTO_RCVTIMEO, &wait, sizeof wait);
        char chunk[65536];
        const int n = srt_recv(m_socket, chunk, sizeof chunk);
        if (n <= 0)
            break;
        bytes.append(chunk, n);
    }
    return bytes;
}
