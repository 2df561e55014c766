#include "MessageCapture.h"

#include <atomic>
#include <chrono>

namespace {
std::atomic<MessageCapture *> g_active { nullptr };
// Held while a message is recorded and while the capture ends, so a thread
// that logs never reaches a capture that is being destroyed.
std::mutex g_activeLock;
}

MessageCapture::MessageCapture()
{
    std::lock_guard guard(g_activeLock);
    g_active.store(this);
    m_previous = qInstallMessageHandler(&MessageCapture::handler);
}

MessageCapture::~MessageCapture()
{
    std::lock_guard guard(g_activeLock);
    qInstallMessageHandler(m_previous);
    g_active.store(nullptr);
}

void MessageCapture::handler(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    QtMessageHandler previous = nullptr;
    {
        std::lock_guard guard(g_activeLock);
        MessageCapture *self = g_active.load();
        if (self == nullptr)
            return;
        std::lock_guard locker(self->m_mutex);
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        // A deep copy: the text Qt made on the logging thread is not shared.
        self->m_messages.append({ type, QString(text.constData(), text.size()),
            std::chrono::duration_cast<std::chrono::milliseconds>(now).count() });
        previous = self->m_previous;
    }
    if (previous)
        previous(type, context, text);
}

QList<MessageCapture::Message> MessageCapture::messages() const
{
    std::lock_guard locker(m_mutex);
    return m_messages;
}

int MessageCapture::count(QtMsgType type, const QString &text) const
{
    std::lock_guard locker(m_mutex);
    int n = 0;
    for (const Message &message : m_messages)
        n += (message.type == type && message.text == text) ? 1 : 0;
    return n;
}

int MessageCapture::countContaining(const QString &part) const
{
    std::lock_guard locker(m_mutex);
    int n = 0;
    for (const Message &message : m_messages)
        n += message.text.contains(part) ? 1 : 0;
    return n;
}

void MessageCapture::clear()
{
    std::lock_guard locker(m_mutex);
    m_messages.clear();
}
