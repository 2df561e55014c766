#pragma once

#include "platform/vst3/Vst3Processing.h"

#include <map>
#include <string>
#include <variant>
#include <vector>

namespace vst3 {

// The named values of one message between a plug-in's two halves, made by
// the host for the plug-in (IHostApplication::createInstance). Counted; goes
// when the last reference does. Used by one thread at a time, whichever the
// plug-in sends from.
class HostAttributeList final : public IAttributeList
{
public:
    HostAttributeList() = default;

    tresult queryInterface(const TUID iid, void **obj) override;
    uint32 addRef() override { return ++m_refs; }
    uint32 release() override;

    tresult setInt(AttrID id, int64 value) override;
    tresult getInt(AttrID id, int64 &value) override;
    tresult setFloat(AttrID id, double value) override;
    tresult getFloat(AttrID id, double &value) override;
    tresult setString(AttrID id, const char16 *string) override;
    tresult getString(AttrID id, char16 *string, uint32 sizeInBytes) override;
    tresult setBinary(AttrID id, const void *data, uint32 sizeInBytes) override;
    tresult getBinary(AttrID id, const void *&data, uint32 &sizeInBytes) override;

private:
    ~HostAttributeList() = default;

    using Value = std::variant<int64, double, std::u16string, std::vector<char>>;
    template <class T> const T *find(AttrID id) const;
    template <class T> tresult setNumber(AttrID id, T value);
    template <class T> tresult getNumber(AttrID id, T &value);

    std::map<std::string, Value> m_values;
    std::atomic<uint32> m_refs { 1 };
};

} // namespace vst3
