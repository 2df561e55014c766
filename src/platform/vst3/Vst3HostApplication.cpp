#include "platform/vst3/Vst3HostApplication.h"

namespace vst3 {

tresult HostApplication::queryInterface(const TUID iid, void **obj)
{
    if (uidEquals(iid, FUnknown::iid.data()) || uidEquals(iid, IHostApplication::iid.data())) {
        *obj = static_cast<IHostApplication *>(this);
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
    for (; text[i] && i < 127; ++i)
        name[i] = char16(text[i]);
    name[i] = 0;
    return kResultOk;
}

} // namespace vst3
