#pragma once

#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QString>

// A TCP server on a free loopback port (python3) that treats each connection
// by a plan: the first connections follow the listed steps in order, every
// later one the last step. For source clients that log in and wait for an
// answer: it refuses, hangs, closes at once, answers and closes, answers and
// holds, answers and then stops reading. It reports each accepted connection
// and the request it read. host is "127.0.0.1" or "::1". Test thread; the
// server ends with stop(), the destructor or the test process.
//
//   ScriptedServerPeer peer;
//   QVERIFY(peer.start({ ScriptedServerPeer::answer("HTTP/1.1 404 Not Found\r\n\r\n"),
//                        ScriptedServerPeer::answerAndHold("HTTP/1.0 200 OK\r\n\r\n") }));
//   QTRY_COMPARE(peer.connections().size(), 2);
//   QTRY_VERIFY(peer.connections().at(1).request.startsWith("SOURCE "));
class ScriptedServerPeer
{
public:
    struct Step
    {
        enum Action {
            Refuse, // stop listening: this and later attempts are refused
            Hang, // stop accepting: this and later attempts hang in the TCP handshake
            CloseAtOnce, // accept and close before reading anything
            Silent, // accept, read and drop, never answer
            Answer, // read the request, answer, then hold as holdMs says
            AnswerAndStall, // read the request, answer, then never read again
        };
        Action action = Answer;
        QByteArray answer;
        // Answer: 0 closes right after answering, > 0 after that many ms,
        // < 0 holds (reading and dropping) until the client closes.
        int holdMs = 0;
        // Answer: ms to wait between reading the request and answering.
        int answerDelayMs = 0;
    };

    struct Connection
    {
        int index = 0; // 1 for the first accepted connection
        double acceptedMs = 0; // since the server started, by its clock
        QByteArray request; // up to the blank line (or what came within 2 s)
    };

    static Step refuse() { return { Step::Refuse, {}, 0, 0 }; }
    static Step hang() { return { Step::Hang, {}, 0, 0 }; }
    static Step closeAtOnce() { return { Step::CloseAtOnce, {}, 0, 0 }; }
    static Step silent() { return { Step::Silent, {}, 0, 0 }; }
    static Step answer(const QByteArray &text, int holdMs = 0, int answerDelayMs = 0)
    {
        return { Step::Answer, text, holdMs, answerDelayMs };
    }
    static Step answerAndHold(const QByteArray &text) { return { Step::Answer, text, -1, 0 }; }
    static Step answerAndStall(const QByteArray &text)
    {
        return { Step::AnswerAndStall, text, 0, 0 };
    }

    ScriptedServerPeer() = default;
    ~ScriptedServerPeer();
    ScriptedServerPeer(const ScriptedServerPeer &) = delete;
    ScriptedServerPeer &operator=(const ScriptedServerPeer &) = delete;

    // port 0: a free one. A given port may be taken: start() is false then.
    bool start(const QList<Step> &plan, const QString &host = QStringLiteral("127.0.0.1"),
        quint16 port = 0);
    void stop();

    quint16 port() const { return m_port; }
    QString host() const { return m_host; }
    // Connections reported so far (reads what the server printed).
    QList<Connection> connections();

private:
    void readOutput();

    QProcess m_process;
    QString m_host;
    quint16 m_port = 0;
    QByteArray m_pending;
    QList<Connection> m_connections;
};
