#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A Python peer process driven by JSON lines: commands go to its standard
// input, events come back on its standard output, one object per line. The
// script binds port 0 on 127.0.0.1 and first reports {"ev": "listening",
// "port": N}. Waiting for an event keeps the test thread's event loop
// running, so sockets and channels of the test go on working meanwhile.
// Test thread; the process ends with stop(), the destructor or the test process.
class PythonPeer
{
public:
    PythonPeer() = default;
    virtual ~PythonPeer();
    PythonPeer(const PythonPeer &) = delete;
    PythonPeer &operator=(const PythonPeer &) = delete;

    void stop();
    bool isRunning() const;
    quint16 port() const { return m_port; }
    QString errorOutput() const;

    void send(const QJsonObject &command);
    // The first not yet taken event of that kind ("ev"); an empty object on timeout.
    QJsonObject waitForEvent(const QString &kind, int timeoutMs = 5000);
    // Events of that kind that arrived so far, without waiting; taken.
    QList<QJsonObject> takeEvents(const QString &kind);
    // Keeps the event loop and the peer's output running for a while.
    void pump(int ms);

protected:
    bool startScript(const QByteArray &script, const QStringList &arguments);
    QString dirPath() const { return m_dir.path(); }

private:
    void readEvents();

    QTemporaryDir m_dir;
    QProcess m_process;
    QByteArray m_pending;
    QList<QJsonObject> m_events;
    quint16 m_port = 0;
};
