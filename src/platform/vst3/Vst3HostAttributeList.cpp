/*
 * Stores attributes in a map from name to a variant of integer, float, UTF-16 string or bytes.
 * Setters copy the value in and replace whatever the name held, even of another type. Getters go
 * through find and succeed only for the type that was stored.
 */
#include "platform/vst3/Vst3HostAttributeList.h"

#include "platform/vst3/Vst3HostMessage.h"

#include <QDebug>

namespace vst3 {

tresult HostAttributeList::queryInterface(const TUID iid, void **obj)
{
    if (uidEquals(iid, FUnknown::iid.data()) || uidEquals(iid, IAttributeList::iid.data())) {
        addRef();
        *obj = static_cast<IAttributeList *>(this);
        return kResultOk;
    }
    *obj = nullptr;
    return kNoInterface;
}

uint32 HostAttributeList::release()
{
    // The new count is kept in n because m_refs no longer exists after delete this.
    const uint32 n = --m_refs;
    if (n == 0)
        delete this;
    return n;
}

// Null covers three cases: no id, an unknown name, or a value of another type. Nothing is
// converted, so getInt on a value from setFloat returns kResultFalse.
template <class T> const T *HostAttributeList::find(AttrID id) const
{
    if (!id)
        return nullptr;
    const auto it = m_values.find(id);
    return it == m_values.end() ? nullptr : std::get_if<T>(&it->second);
}

template <class T> tresult HostAttributeList::setNumber(AttrID id, T value)
{
    if (!id)
        return kInvalidArgument;
    // T is exactly int64 or double, which selects the matching variant alternative.
    m_values[id] = value;
    if (HostMessage::tracing())
        qDebug().noquote() << "VST3 message attribute:" << id << "=" << value;
    return kResultOk;
}

template <class T> tresult HostAttributeList::getNumber(AttrID id, T &value)
{
    // On failure value is left as the caller had it.
    const T *v = find<T>(id);
    if (!v)
        return kResultFalse;
    value = *v;
    return kResultOk;
}

tresult HostAttributeList::setInt(AttrID id, int64 value)
{
    return setNumber(id, value);
}

tresult HostAttributeList::getInt(AttrID id, int64 &value)
{
    return getNumber(id, value);
}

tresult HostAttributeList::setFloat(AttrID id, double value)
{
    return setNumber(id, value);
}

tresult HostAttributeList::getFloat(AttrID id, double &value)
{
    return getNumber(id, value);
}

tresult HostAttributeList::setString(AttrID id, const char16 *string)
{
    if (!id || !string)
        return kInvalidArgument;
    m_values[id] = std::u16string(string);
    if (HostMessage::tracing())
        qDebug().noquote() << "VST3 message attribute:" << id << "="
                           << QString::fromStdU16String(std::u16string(string));
    return kResultOk;
}

tresult HostAttributeList::getString(AttrID id, char16 *string, uint32 sizeInBytes)
{
    const std::u16string *v = find<std::u16string>(id);
    if (!v || !string || sizeInBytes < sizeof(char16))
        return kResultFalse;
    // Cut to the caller's room, always terminated.
    const size_t room = sizeInBytes / sizeof(char16) - 1;
    // A 10-byte buffer has room for 10 / 2 - 1 = 4 units plus the terminator; a 2-byte one
    // receives just the terminator. A cut string still returns kResultOk.
    const size_t n = v->size() < room ? v->size() : room;
    std::memcpy(string, v->data(), n * sizeof(char16));
    string[n] = 0;
    return kResultOk;
}

tresult HostAttributeList::setBinary(AttrID id, const void *data, uint32 sizeInBytes)
{
    // Null data is accepted with size 0 and stores an empty block, which getBinary then finds.
    if (!id || (!data && sizeInBytes > 0))
        return kInvalidArgument;
    const char *bytes = static_cast<const char *>(data);
    m_values[id] = std::vector<char>(bytes, bytes + sizeInBytes);
    if (HostMessage::tracing())
        qDebug().noquote() << "VST3 message attribute:" << id << "=" << sizeInBytes << "bytes";
    return kResultOk;
}

tresult HostAttributeList::getBinary(AttrID id, const void *&data, uint32 &sizeInBytes)
{
    const std::vector<char> *v = find<std::vector<char>>(id);
    if (!v)
        return kResultFalse;
    // Points into the stored vector, not a copy: it's valid until the same id is set again or the
    // list is destroyed.
    data = v->data();
    sizeInBytes = uint32(v->size());
    return kResultOk;
}

} // namespace vst3
