#pragma once

#include "platform/vst3/Vst3Base.h"

namespace vst3 {

// The host context handed to every plug-in object's initialize and to the
// factory. One for the whole process, made on first use and kept to the end;
// answers from any thread. Makes the message objects a plug-in's halves
// exchange, and says which plug-in interfaces the host uses.
class HostApplication : public IHostApplication, public IPlugInterfaceSupport
{
public:
    virtual ~HostApplication() = default;

    tresult queryInterface(const TUID iid, void **obj) override;
    uint32 addRef() override { return 1; }
    uint32 release() override { return 1; }
    tresult getName(char16 *name) override;
    tresult createInstance(TUID cid, TUID iid, void **obj) override;
    tresult isPlugInterfaceSupported(const TUID iid) override;
};

} // namespace vst3
