#pragma once

#include "platform/vst3/Vst3Processing.h"

#include <vector>

namespace vst3 {

// A fixed-room list of events of one block. The host never adds events of
// its own; plug-ins may write output events. Owned by the plug-in host, used
// on the audio processor thread while blocks run.
class EventList final : public IEventList
{
public:
    explicit EventList(int32 room = 50)
        : m_events(size_t(room))
    { }

    tresult queryInterface(const TUID iid, void **obj) override;
    uint32 addRef() override { return 1; }
    uint32 release() override { return 1; }

    int32 getEventCount() override { return m_count; }
    tresult getEvent(int32 index, Event &e) override;
    tresult addEvent(Event &e) override;

    void clear() { m_count = 0; }

private:
    std::vector<Event> m_events;
    int32 m_count = 0;
};

} // namespace vst3
