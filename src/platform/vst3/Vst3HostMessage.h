#pragma once

#include "platform/vst3/Vst3Processing.h"

#include <string>

namespace vst3 {

class HostAttributeList;

// A message a plug-in sends from one of its halves to the other, made by the
// host (IHostApplication::createInstance). Counted; goes when the last
// reference does, with its attribute list.
class HostMessage final : public IMessage
{
public:
    HostMessage();

    tresult queryInterface(const TUID iid, void **obj) override;
    uint32 addRef() override { return ++m_refs; }
    uint32 release() override;

    FIDString getMessageID() override { return m_id.c_str(); }
    void setMessageID(FIDString id) override;
    IAttributeList *getAttributes() override;

    // ORVIX_VST3_TRACE_MESSAGES set: what plug-ins put into the host's
    // messages goes to the debug log, for finding out what a plug-in says.
    static bool tracing();

private:
    ~HostMessage();

    std::string m_id;
    HostAttributeList *m_attributes;
    std::atomic<uint32> m_refs { 1 };
};

} // namespace vst3
