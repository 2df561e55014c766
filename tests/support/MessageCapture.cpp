#include "MessageCapture.h"

#include <atomic>
#include <chrono>

namespace {
std::atomic<MessageCapture *> g_active { nullptr };
}

MessageCapture::MessageCapture()
{
    g_active.store(this);
    m_previous = qInstallMessageHandler(&MessageCapture::handler);
}

MessageCapture::~MessageCapture()
{
    qInstallMessageHandler(m_previous);
    g_active.store(nullptr);
}

void MessageCapture::handler(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    MessageCapture *self = g_active.load();
    if (self == nullptr)
        return;
    {
        QMutexLocker locker(&self->m_mutex);
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        self->m_messages.append(
            { type, text, std::chrono::duration_cast<std::chrono::milliseconds>(now).count() });
    }
    if (self->m_previous)
        self->m_previous(type, context, text);
}

QList<MessageCapture::Message> MessageCapture::messages() const
{
    QMutexLocker locker(&m_mutex);
    return m_messages;
}

int MessageCapture::count(QtMsgType type, const QString &text) const
{
    QMutexLocker locker(&m_mutex);
    int n = 0;
    for (const Message &message : m_messages)
        n += (message.type == type && message.text == text) ? 1 : 0;
    return n;
}

int MessageCapture::countContaining(const QString &part) const
{
    QMutexLocker locker(&m_mutex);
    int n = 0;
    for (const Message &message : m_messages)
        n += message.text.contains(part) ? 1 : 0;
    return n;
}

void MessageCapture::clear()
{
    QMutexLocker locker(&m_mutex);
    m_messages.clear();
}
