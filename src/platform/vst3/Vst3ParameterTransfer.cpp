/*
 * Carries parameter changes from one thread to another through a ring of fixed size. While it
 * runs, the producer advances the write index and the consumer the read index; equal indices mean
 * empty.
 */
#include "platform/vst3/Vst3ParameterTransfer.h"

#include "platform/vst3/Vst3ParameterChanges.h"

namespace vst3 {

void ParameterTransfer::setMaxParameters(int32 count)
{
    // One slot stays empty to tell full from empty.
    const size_t size = count > 0 ? size_t(count) + 1 : 0;
    if (m_ring.size() != size)
        m_ring.assign(size, Change {});
    // Pending changes are dropped here even when the size stays the same.
    m_readIndex.store(0);
    m_writeIndex.store(0);
}

bool ParameterTransfer::addChange(ParamID id, ParamValue value, int32 sampleOffset)
{
    const size_t size = m_ring.size();
    if (size == 0)
        return false;
    const size_t w = m_writeIndex.load(std::memory_order_relaxed);
    const size_t next = (w + 1) % size;
    // Full with one slot free: for 3 changes the ring has 4 slots, and with read at 0 and write at
    // 3, next wraps to 0 and the change is refused.
    if (next == m_readIndex.load(std::memory_order_acquire))
        return false;
    m_ring[w] = { id, value, sampleOffset };
    // The release store comes after the slot is filled, so a consumer that sees the new index also
    // sees the change.
    m_writeIndex.store(next, std::memory_order_release);
    return true;
}

bool ParameterTransfer::getNextChange(Change &change)
{
    const size_t size = m_ring.size();
    if (size == 0)
        return false;
    const size_t r = m_readIndex.load(std::memory_order_relaxed);
    if (r == m_writeIndex.load(std::memory_order_acquire))
        return false;
    change = m_ring[r];
    m_readIndex.store((r + 1) % size, std::memory_order_release);
    return true;
}

void ParameterTransfer::transferChangesTo(ParameterChanges &changes)
{
    Change c;
    while (getNextChange(c)) {
        int32 index = 0;
        if (IParamValueQueue *q = changes.addParameterData(c.id, index))
            q->addPoint(c.sampleOffset, c.value, index);
    }
}

void ParameterTransfer::removeChanges()
{
    m_readIndex.store(m_writeIndex.load(std::memory_order_acquire), std::memory_order_release);
}

} // namespace vst3
