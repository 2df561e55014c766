#pragma once

#include <QList>
#include <mutex>
#include <QString>
#include <QtGlobal>

// Records every Qt log message from any thread while it exists and passes each
// on to the handler that was installed before it. Made and destroyed on the
// test's main thread; one at a time.
class MessageCapture
{
public:
    struct Message
    {
        QtMsgType type;
        QString text;
        qint64 atMs = 0; // when it was logged, steady clock
    };

    MessageCapture();
    ~MessageCapture();

    QList<Message> messages() const;
    // How many messages of that type have exactly this text.
    int count(QtMsgType type, const QString &text) const;
    int countContaining(const QString &part) const;
    void clear();

private:
    static void handler(QtMsgType type, const QMessageLogContext &context, const QString &text);

    // A standard mutex: the thread sanitizer sees it order the threads that log.
    mutable std::mutex m_mutex;
    QList<Message> m_messages;
    QtMessageHandler m_previous = nullptr;
};
