/*
 * Counts waiting emissions with relaxed atomics, which order no other data.
 */
#include "audio/DeliveryGate.h"

bool DeliveryGate::tryPass()
{
    if (!m_armed.load(std::memory_order_relaxed))
        return true;
    if (m_pending.load(std::memory_order_relaxed) >= kMaxPending)
        return false;
    // With one producer, only taken() can intervene after the check, so the limit holds.
    m_pending.fetch_add(1, std::memory_order_relaxed);
    return true;
}

void DeliveryGate::taken()
{
    // Never below none: a receiver connected twice takes twice.
    int now = m_pending.load(std::memory_order_relaxed);
    while (now > 0 && !m_pending.compare_exchange_weak(now, now - 1, std::memory_order_relaxed))
    {
    }
}
