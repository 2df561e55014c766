/*
 * Times the listener-count requests with one repeating timer and asks the hooks at each tick for
 * the current interval and streaming state. Unanswered requests are tallied until the first answer
 * arrives, which lifts the limit until newConnection() is called.
 */
#include "ListenerCountPoller.h"

ListenerCountPoller::ListenerCountPoller(Hooks hooks)
    : m_hooks(std::move(hooks))
{
    connect(&m_listenerTimer, &QTimer::timeout, this,
        &ListenerCountPoller::updateListenerCountTimerSlot);
}

void ListenerCountPoller::newConnection()
{
    m_unansweredPolls = 0;
    m_statisticsReceived = false;
}

void ListenerCountPoller::start()
{
    m_unansweredPolls = 0;
    m_listenerTimer.start(kFirstListenerPollMs);
}

void ListenerCountPoller::startWhenEnabled()
{
    if (m_hooks.interval() > 0)
        m_listenerTimer.start(kFirstListenerPollMs);
}

void ListenerCountPoller::intervalChanged()
{
    // A stopped timer stays stopped; a new interval alone does not start polling.
    if (m_listenerTimer.isActive()) {
        m_listenerTimer.stop();
        if (m_hooks.interval() > 0)
            m_listenerTimer.start(m_hooks.interval());
    }
}

void ListenerCountPoller::updateListenerCountTimerSlot()
{
    const int interval = m_hooks.interval();
    if (interval <= 0) {
        // Polling was switched off meanwhile; never a 0 ms timer.
        m_listenerTimer.stop();
        return;
    }
    // The first tick comes from the one-second start; this moves the timer to the configured pace.
    if (m_listenerTimer.interval() != interval)
        m_listenerTimer.setInterval(interval);
    // Ticks outside streaming are not tallied.
    if (!m_hooks.streaming())
        return;
    if (m_unansweredPolls >= kMaxUnansweredPolls && !m_statisticsReceived) {
        m_listenerTimer.stop();
        return;
    }
    m_hooks.request();
    if (!m_statisticsReceived)
        ++m_unansweredPolls;
}
