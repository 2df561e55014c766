/*
 * Answers a plug-in's questions about the host and creates the message and attribute-list objects
 * it asks for. The application object itself isn't counted, but what createInstance returns is,
 * and belongs to the caller.
 */
#include "platform/vst3/Vst3HostApplication.h"

#include "platform/vst3/Vst3Controller.h"
#include "platform/vst3/Vst3HostAttributeList.h"
#include "platform/vst3/Vst3HostMessage.h"

namespace vst3 {

tresult HostApplication::queryInterface(const TUID iid, void **obj)
{
    if (!obj)
        return kInvalidArgument;
    if (uidEquals(iid, FUnknown::iid.data()) || uidEquals(iid, IHostApplication::iid.data())) {
        *obj = static_cast<IHostApplication *>(this);
        return kResultOk;
    }
    // The two bases are separate subobjects with their own vtables, so each iid needs its own
    // cast.
    if (uidEquals(iid, IPlugInterfaceSupport::iid.data())) {
        *obj = static_cast<IPlugInterfaceSupport *>(this);
        return kResultOk;
    }
    *obj = nullptr;
    return kNoInterface;
}

tresult HostApplication::getName(char16 *name)
{
    if (!name)
        return kInvalidArgument;
    static const char text[] = "My VST3 HostApplication";
    int i = 0;
    // Stopping at 127 leaves the terminator a place within 128 units. This text has 23 characters,
    // so name[23] becomes 0.
    for (; text[i] && i < 127; ++i)
        name[i] = char16(text[i]);
    name[i] = 0;
    return kResultOk;
}

tresult HostApplication::createInstance(TUID cid, TUID iid, void **obj)
{
    if (!obj)
        return kInvalidArgument;
    *obj = nullptr;
    if (!cid || !iid)
        return kInvalidArgument;
    FUnknown *made = nullptr;
    if (uidEquals(cid, IMessage::iid.data()))
        made = static_cast<IMessage *>(new HostMessage);
    else if (uidEquals(cid, IAttributeList::iid.data()))
        made = static_cast<IAttributeList *>(new HostAttributeList);
    if (!made)
        return kResultFalse;
    // The new object starts with one reference and queryInterface adds the caller's. Dropping the
    // first leaves exactly one, or destroys the object when iid isn't supported.
    const tresult r = made->queryInterface(iid, obj);
    made->release();
    return r == kResultOk ? kResultOk : kNoInterface;
}

tresult HostApplication::isPlugInterfaceSupported(const TUID iid)
{
    // Extend this list when the host starts to use another plug-in interface; anything absent is
    // reported as unsupported.
    static const Uid *const used[]
        = { &IComponent::iid, &IAudioProcessor::iid, &IEditController::iid, &IConnectionPoint::iid,
              &IPlugView::iid, &IPlugViewContentScaleSupport::iid };
    for (const Uid *u : used)
        if (u->equals(iid))
            return kResultOk;
    return kResultFalse;
}

} // namespace vst3
