#pragma once

#include "platform/vst3/Vst3Processing.h"

#include <atomic>

namespace vst3 {

// The host's stand-in between a plug-in's two halves: the half it is made
// for sees the proxy as its peer, and every message it sends is passed on to
// the other half. Once disconnected, a late message goes nowhere instead of
// reaching a half that is being torn down. Owned by the plug-in host
// (counted for the plug-in's sake); connected and disconnected on the GUI
// thread, notify from whichever thread the half sends on.
class ConnectionProxy final : public IConnectionPoint
{
public:
    explicit ConnectionProxy(IConnectionPoint *source);

    tresult queryInterface(const TUID iid, void **obj) override;
    uint32 addRef() override { return ++m_refs; }
    uint32 release() override;

    // other: the half the source's messages go to.
    tresult connect(IConnectionPoint *other) override;
    tresult disconnect(IConnectionPoint *other) override;
    tresult notify(IMessage *message) override;

private:
    ~ConnectionProxy();

    IConnectionPoint *m_source;
    std::atomic<IConnectionPoint *> m_destination { nullptr };
    std::atomic<uint32> m_refs { 1 };
};

} // namespace vst3
