/*
 * Turns a static table of ClassEntry rows into a loadable module. TESTPLUGIN_EXPORT_FACTORY
 * defines the entry points, and GetPluginFactory hands out one Factory that reads the table in
 * place. A host asks it for the class count and records, then calls createInstance, which finds
 * the row by class id, runs its create function and queries the new object for the wanted
 * interface. Objects made this way take their lifetime from RefCounted and answer interface
 * queries through answer.
 */
#pragma once

// Plug-in side helpers shared by the test plug-in modules: reference
// counting, a class factory over a static table and the exported entry
// points. Each module is built from one .cpp that includes this header.

#include "platform/vst3/Vst3Controller.h"

#include <cstring>
#include <string>

namespace testplugin {

using namespace vst3;

// Counts references; deletes itself at zero.
template <class Self> struct RefCounted
{
    // Starts at 1, so a new object already belongs to whoever made it, and that maker owes one
    // release.
    std::atomic<uint32> refs { 1 };
    uint32 add() { return ++refs; }
    uint32 rel(Self *self)
    {
        // The new count is kept in a local because refs is gone once self has been deleted. The
        // atomic decrement also lets just one caller see zero.
        const uint32 n = --refs;
        if (n == 0)
            delete self;
        return n;
    }
};

// Put this inside the class body: it defines both overrides and the counter they share. The object
// is deleted as a Self pointer, so a class that is derived from further needs a virtual
// destructor.
#define TESTPLUGIN_REFCOUNT(Self)                                                                  \
    uint32 addRef() override                                                                       \
    {                                                                                              \
        return m_ref.add();                                                                        \
    }                                                                                              \
    uint32 release() override                                                                      \
    {                                                                                              \
        return m_ref.rel(this);                                                                    \
    }                                                                                              \
    testplugin::RefCounted<Self> m_ref;

// The value conversions a test controller does not need: plain = normalised.
#define TESTPLUGIN_PARAMETER_TEXTS                                                                 \
    tresult getParamStringByValue(ParamID, ParamValue, char16 *) override                          \
    {                                                                                              \
        return kNotImplemented;                                                                    \
    }                                                                                              \
    tresult getParamValueByString(ParamID, char16 *, ParamValue &) override                        \
    {                                                                                              \
        return kNotImplemented;                                                                    \
    }                                                                                              \
    ParamValue normalizedParamToPlain(ParamID, ParamValue v) override                              \
    {                                                                                              \
        return v;                                                                                  \
    }                                                                                              \
    ParamValue plainParamToNormalized(ParamID, ParamValue v) override                              \
    {                                                                                              \
        return v;                                                                                  \
    }

// Answers iid with iface when they match.
template <class I, class T> bool answer(const TUID iid, T *self, void **obj)
{
    // *obj is written only on a match. Callers can therefore chain several calls with || and clear
    // *obj themselves once all have failed.
    if (uidEquals(iid, I::iid.data())) {
        // The reference is taken for the caller, who must release the pointer it receives.
        self->addRef();
        *obj = static_cast<I *>(self);
        return true;
    }
    return false;
}

// One row of a module's table. The text pointers are borrowed, so they must live as long as the
// module; the tables use string literals.
struct ClassEntry
{
    Uid cid;
    const char *category;
    const char *name;
    const char *subCategories;
    FUnknown *(*create)(); // null: listed but cannot be created
};

// Works for both record types because they share the cid, category and name fields. Resetting the
// whole record first leaves no old data in fields that are not filled here.
template <class Info> void fillClassBasics(const ClassEntry &e, Info *info)
{
    *info = Info();
    std::memcpy(info->cid, e.cid.data(), 16);
    copyText(info->category, sizeof(info->category), e.category);
    copyText(info->name, sizeof(info->name), e.name);
}

inline void fillClassInfo(const ClassEntry &e, PClassInfo2 *info)
{
    fillClassBasics(e, info);
    copyText(info->subCategories, sizeof(info->subCategories), e.subCategories);
    copyText(info->vendor, sizeof(info->vendor), "ORVIX Test");
    copyText(info->version, sizeof(info->version), "1.0.0");
    copyText(info->sdkVersion, sizeof(info->sdkVersion), "orvix-layer");
}

// The factory over a module's class table; one per module, never deleted.
// Details (vendor, version, sub-categories) only through the second record,
// as plug-ins of others give them.
class Factory final : public IPluginFactory2
{
public:
    Factory(const ClassEntry *entries, int count)
        : m_entries(entries)
        , m_count(count)
    { }

    tresult queryInterface(const TUID iid, void **obj) override
    {
        if (answer<IPluginFactory2>(iid, this, obj) || answer<IPluginFactory>(iid, this, obj)
            || answer<FUnknown>(iid, this, obj))
            return kResultOk;
        *obj = nullptr;
        return kNoInterface;
    }
    // The factory is a static object, so the count is fixed and release never deletes it. answer
    // still calls addRef here, without effect.
    uint32 addRef() override { return 1; }
    uint32 release() override { return 1; }

    tresult getFactoryInfo(FactoryInfo *info) override
    {
        *info = FactoryInfo();
        copyText(info->vendor, sizeof(info->vendor), "ORVIX Test");
        return kResultOk;
    }
    int32 countClasses() override { return m_count; }
    tresult getClassInfo(int32 index, PClassInfo *info) override
    {
        // With three rows, indexes 0 to 2 are valid; -1 and 3 are refused before the table is
        // read.
        if (index < 0 || index >= m_count)
            return kInvalidArgument;
        fillClassBasics(m_entries[index], info);
        return kResultOk;
    }
    tresult getClassInfo2(int32 index, PClassInfo2 *info) override
    {
        if (index < 0 || index >= m_count)
            return kInvalidArgument;
        fillClassInfo(m_entries[index], info);
        return kResultOk;
    }
    tresult createInstance(FIDString cid, FIDString iid, void **obj) override
    {
        *obj = nullptr;
        for (int i = 0; i < m_count; ++i) {
            // A row without a create function is passed over, so asking for it ends in
            // kInvalidArgument, just like an unknown class id.
            if (!m_entries[i].cid.equals(cid) || !m_entries[i].create)
                continue;
            FUnknown *made = m_entries[i].create();
            const tresult r = made->queryInterface(iid, obj);
            // Drops the maker's reference. On success the count goes 1, 2, 1 and the caller holds
            // the last one; if the interface was refused it goes from 1 to 0 and the object
            // deletes itself here, so made must not be used afterwards.
            made->release();
            return r == kResultOk ? kResultOk : kNoInterface;
        }
        return kInvalidArgument;
    }

private:
    // Borrowed, not copied: the table must outlive the factory.
    const ClassEntry *m_entries;
    int m_count;
};

// Reads all of a stream.
inline std::string readAll(IBStream *stream)
{
    std::string bytes;
    char buf[256];
    int32 got = 0;
    // Collects up to 256 bytes a turn and stops at the first failed or empty read. A 600-byte
    // stream that fills each request gives 256, 256 and 88 bytes, then ends on a read of 0. A null
    // stream gives an empty string.
    while (stream && stream->read(buf, sizeof(buf), &got) == kResultOk && got > 0)
        bytes.append(buf, size_t(got));
    return bytes;
}

inline void setTitle(String128 &dst, const char *text)
{
    int i = 0;
    // Stops after 127 characters so that index 127 is left for the terminator; longer titles are
    // cut. Bytes are widened one by one, which suits plain ASCII text.
    for (; text[i] && i < 127; ++i)
        dst[i] = char16(text[i]);
    dst[i] = 0;
}

} // namespace testplugin

// Use once per module, outside any namespace, with the array itself: the row count comes from
// sizeof, which would be wrong for a pointer. The factory is built on the first GetPluginFactory
// call, and later calls return the same one.
#define TESTPLUGIN_EXPORT_FACTORY(table)                                                           \
    extern "C" __attribute__((visibility("default"))) bool ModuleEntry(void *)                     \
    {                                                                                              \
        return true;                                                                               \
    }                                                                                              \
    extern "C" __attribute__((visibility("default"))) bool ModuleExit()                            \
    {                                                                                              \
        return true;                                                                               \
    }                                                                                              \
    extern "C" __attribute__((visibility("default"))) vst3::IPluginFactory *GetPluginFactory()     \
    {                                                                                              \
        static testplugin::Factory factory(table, int(sizeof(table) / sizeof(table[0])));          \
        return &factory;                                                                           \
    }
