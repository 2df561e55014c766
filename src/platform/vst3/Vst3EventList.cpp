/*
 * Keeps events in a vector sized once at construction, with m_count marking the used front part,
 * so adding never reallocates.
 */
#include "platform/vst3/Vst3EventList.h"

namespace vst3 {

tresult EventList::queryInterface(const TUID iid, void **obj)
{
    if (uidEquals(iid, FUnknown::iid.data()) || uidEquals(iid, IEventList::iid.data())) {
        *obj = static_cast<IEventList *>(this);
        return kResultOk;
    }
    *obj = nullptr;
    return kNoInterface;
}

tresult EventList::getEvent(int32 index, Event &e)
{
    if (index < 0 || index >= m_count)
        return kInvalidArgument;
    e = m_events[size_t(index)];
    return kResultOk;
}

tresult EventList::addEvent(Event &e)
{
    // With the default room of 50, the 51st event is refused and the list stays unchanged.
    if (m_count >= int32(m_events.size()))
        return kResultFalse;
    m_events[size_t(m_count++)] = e;
    return kResultOk;
}

} // namespace vst3
