/*
 * Holds the parameter points of one block in storage that is reused from block to block.
 * ParameterChanges hands out one ParamValueQueue per parameter id, and its first m_used queues are
 * the live ones; the rest are spares. Clearing only sets m_used back, so a spare keeps its old id
 * and points until addParameterData resets it.
 */
#include "platform/vst3/Vst3ParameterChanges.h"

namespace vst3 {

ParamValueQueue::ParamValueQueue(int32 pointRoom)
{
    // At least one slot, because addPoint grows by doubling and twice zero would stay zero.
    m_points.resize(size_t(pointRoom > 0 ? pointRoom : 1));
}

tresult ParamValueQueue::queryInterface(const TUID iid, void **obj)
{
    if (uidEquals(iid, FUnknown::iid.data()) || uidEquals(iid, IParamValueQueue::iid.data())) {
        *obj = static_cast<IParamValueQueue *>(this);
        return kResultOk;
    }
    *obj = nullptr;
    return kNoInterface;
}

tresult ParamValueQueue::getPoint(int32 index, int32 &sampleOffset, ParamValue &value)
{
    // Slots from m_count on may still hold points of an earlier block, so the check is against the
    // count and not the vector's size.
    if (index < 0 || index >= m_count)
        return kInvalidArgument;
    sampleOffset = m_points[size_t(index)].offset;
    value = m_points[size_t(index)].value;
    return kResultOk;
}

tresult ParamValueQueue::addPoint(int32 sampleOffset, ParamValue value, int32 &index)
{
    // A point at the offset of the last one replaces it.
    if (m_count > 0 && m_points[size_t(m_count - 1)].offset == sampleOffset) {
        m_points[size_t(m_count - 1)].value = value;
        index = m_count - 1;
        return kResultOk;
    }
    if (m_count >= int32(m_points.size()))
        m_points.resize(m_points.size() * 2);
    // Points stay in the order they were added; nothing sorts them by offset.
    m_points[size_t(m_count)] = { sampleOffset, value };
    index = m_count++;
    return kResultOk;
}

void ParamValueQueue::reset(ParamID id)
{
    m_id = id;
    m_count = 0;
}

ParameterChanges::ParameterChanges(int32 queueRoom, int32 pointRoom)
    : m_pointRoom(pointRoom)
{
    for (int32 i = 0; i < queueRoom; ++i)
        m_queues.push_back(new ParamValueQueue(pointRoom));
}

ParameterChanges::~ParameterChanges()
{
    for (ParamValueQueue *q : m_queues)
        delete q;
}

tresult ParameterChanges::queryInterface(const TUID iid, void **obj)
{
    if (uidEquals(iid, FUnknown::iid.data()) || uidEquals(iid, IParameterChanges::iid.data())) {
        *obj = static_cast<IParameterChanges *>(this);
        return kResultOk;
    }
    *obj = nullptr;
    return kNoInterface;
}

IParamValueQueue *ParameterChanges::getParameterData(int32 index)
{
    if (index < 0 || index >= m_used)
        return nullptr;
    return m_queues[size_t(index)];
}

IParamValueQueue *ParameterChanges::addParameterData(const ParamID &id, int32 &index)
{
    // A second call for the same id finds its queue again, so a parameter appears once per block.
    for (int32 i = 0; i < m_used; ++i) {
        if (m_queues[size_t(i)]->getParameterId() == id) {
            index = i;
            return m_queues[size_t(i)];
        }
    }
    // The vector holds pointers, so growing it leaves queues already handed out where they are.
    if (m_used >= int32(m_queues.size()))
        m_queues.push_back(new ParamValueQueue(m_pointRoom));
    ParamValueQueue *q = m_queues[size_t(m_used)];
    q->reset(id);
    index = m_used++;
    return q;
}

} // namespace vst3
