#pragma once

// Our own minimal plug-in interface layer: the binary contract between the
// host and a VST3-style plug-in module as far as ORVIX uses it. Plug-ins
// built against these headers are loaded with dlopen; every interface is an
// abstract class with reference counting and interface queries. Nothing in
// here is taken from a vendor SDK.

#include <atomic>
#include <cstdint>
#include <cstring>

namespace vst3 {

using int8 = std::int8_t;
using uint8 = std::uint8_t;
using int16 = std::int16_t;
using uint16 = std::uint16_t;
using int32 = std::int32_t;
using uint32 = std::uint32_t;
using int64 = std::int64_t;
using uint64 = std::uint64_t;
using tresult = int32;
using char16 = char16_t;
using TBool = uint8;
using FIDString = const char *;

// Result codes, with the numeric values plug-ins of this family use on Linux.
enum Result : tresult {
    kNoInterface = -1,
    kResultOk = 0,
    kResultTrue = 0,
    kResultFalse = 1,
    kInvalidArgument = 2,
    kNotImplemented = 3,
    kInternalError = 4,
    kNotInitialized = 5,
    kOutOfMemory = 6,
};

// A 16-byte class or interface id.
using TUID = char[16];

// Builds the 16 bytes of an id from four 32-bit words as they are written
// in its text form: the first word and the two halves of the second one are
// stored little-endian (the COM layout), the last eight bytes in order.
struct Uid
{
    char bytes[16] = {};

    constexpr Uid() = default;
    constexpr Uid(uint32 l1, uint32 l2, uint32 l3, uint32 l4)
    {
        bytes[0] = char(l1 & 0xff);
        bytes[1] = char((l1 >> 8) & 0xff);
        bytes[2] = char((l1 >> 16) & 0xff);
        bytes[3] = char((l1 >> 24) & 0xff);
        bytes[4] = char((l2 >> 16) & 0xff);
        bytes[5] = char((l2 >> 24) & 0xff);
        bytes[6] = char(l2 & 0xff);
        bytes[7] = char((l2 >> 8) & 0xff);
        for (int i = 0; i < 4; ++i) {
            bytes[8 + i] = char((l3 >> (24 - 8 * i)) & 0xff);
            bytes[12 + i] = char((l4 >> (24 - 8 * i)) & 0xff);
        }
    }

    bool equals(const char *other) const { return std::memcmp(bytes, other, 16) == 0; }
    const char *data() const { return bytes; }
};

inline bool uidEquals(const char *a, const char *b)
{
    return std::memcmp(a, b, 16) == 0;
}

// Root of every interface.
class FUnknown
{
public:
    virtual tresult queryInterface(const TUID iid, void **obj) = 0;
    virtual uint32 addRef() = 0;
    virtual uint32 release() = 0;

    static constexpr Uid iid { 0x4F1A2B01, 0x0C3D4E5F, 0x60718293, 0xA4B5C6D7 };

protected:
    ~FUnknown() = default;
};

// A reference that counts: adopts or shares an interface pointer and
// releases it when it goes.
template <class T> class IPtr
{
public:
    IPtr() = default;
    IPtr(T *p, bool addRef)
        : m_p(p)
    {
        if (m_p && addRef)
            m_p->addRef();
    }
    IPtr(const IPtr &o)
        : m_p(o.m_p)
    {
        if (m_p)
            m_p->addRef();
    }
    IPtr(IPtr &&o) noexcept
        : m_p(o.m_p)
    {
        o.m_p = nullptr;
    }
    ~IPtr() { reset(); }
    IPtr &operator=(const IPtr &o)
    {
        if (this != &o) {
            if (o.m_p)
                o.m_p->addRef();
            reset();
            m_p = o.m_p;
        }
        return *this;
    }
    IPtr &operator=(IPtr &&o) noexcept
    {
        if (this != &o) {
            reset();
            m_p = o.m_p;
            o.m_p = nullptr;
        }
        return *this;
    }

    // Takes over a pointer that already carries one reference.
    static IPtr adopt(T *p) { return IPtr(p, false); }

    void reset()
    {
        if (m_p) {
            T *p = m_p;
            m_p = nullptr;
            p->release();
        }
    }
    T *get() const { return m_p; }
    T *operator->() const { return m_p; }
    explicit operator bool() const { return m_p != nullptr; }

private:
    T *m_p = nullptr;
};

// Asks obj for interface I; a null reference when it has none.
template <class I, class T> IPtr<I> queryInterface(T *obj)
{
    if (!obj)
        return {};
    void *out = nullptr;
    if (obj->queryInterface(I::iid.data(), &out) != kResultOk || !out)
        return {};
    return IPtr<I>::adopt(static_cast<I *>(out));
}

// A seekable byte stream (state transfer).
class IBStream : public FUnknown
{
public:
    enum SeekMode : int32 { kSeekSet = 0, kSeekCur = 1, kSeekEnd = 2 };

    virtual tresult read(void *buffer, int32 numBytes, int32 *numBytesRead) = 0;
    virtual tresult write(const void *buffer, int32 numBytes, int32 *numBytesWritten) = 0;
    virtual tresult seek(int64 pos, int32 mode, int64 *result) = 0;
    virtual tresult tell(int64 *pos) = 0;

    static constexpr Uid iid { 0x4F1A2B02, 0x0C3D4E5F, 0x60718293, 0xA4B5C6D7 };

protected:
    ~IBStream() = default;
};

// What a plug-in learns about the host.
class IHostApplication : public FUnknown
{
public:
    // name: 128 UTF-16 code units, zero-terminated.
    virtual tresult getName(char16 *name) = 0;

    static constexpr Uid iid { 0x4F1A2B03, 0x0C3D4E5F, 0x60718293, 0xA4B5C6D7 };

protected:
    ~IHostApplication() = default;
};

// Initialise and terminate of every plug-in object.
class IPluginBase : public FUnknown
{
public:
    virtual tresult initialize(FUnknown *context) = 0;
    virtual tresult terminate() = 0;

    static constexpr Uid iid { 0x4F1A2B04, 0x0C3D4E5F, 0x60718293, 0xA4B5C6D7 };

protected:
    ~IPluginBase() = default;
};

// The description of one class of a module.
struct ClassInfo
{
    char cid[16] = {};
    int32 cardinality = 0x7FFFFFFF;
    char category[32] = {};
    char name[64] = {};
    uint32 classFlags = 0;
    char subCategories[128] = {}; // joined with '|'
    char vendor[64] = {};
    char version[64] = {};
    char sdkVersion[64] = {};
};

constexpr const char *kAudioEffectClass = "Audio Module Class";
constexpr const char *kComponentControllerClass = "Component Controller Class";

struct FactoryInfo
{
    char vendor[64] = {};
    char url[256] = {};
    char email[128] = {};
    int32 flags = 0;
};

// The module's class factory, returned by its GetPluginFactory entry point.
class IPluginFactory : public FUnknown
{
public:
    virtual tresult getFactoryInfo(FactoryInfo *info) = 0;
    virtual int32 countClasses() = 0;
    virtual tresult getClassInfo(int32 index, ClassInfo *info) = 0;
    virtual tresult createInstance(FIDString cid, FIDString iid, void **obj) = 0;

    static constexpr Uid iid { 0x4F1A2B05, 0x0C3D4E5F, 0x60718293, 0xA4B5C6D7 };

protected:
    ~IPluginFactory() = default;
};

// Entry points a module exports (C linkage).
using GetFactoryProc = IPluginFactory *(*)();
using ModuleEntryProc = bool (*)(void *moduleHandle);
using ModuleExitProc = bool (*)();
constexpr const char *kGetFactoryProcName = "GetPluginFactory";
constexpr const char *kModuleEntryProcName = "ModuleEntry";
constexpr const char *kModuleExitProcName = "ModuleExit";

// Copies a UTF-8 text into a fixed field, always terminated.
inline void copyText(char *dst, int size, const char *src)
{
    int i = 0;
    for (; src && src[i] && i < size - 1; ++i)
        dst[i] = src[i];
    dst[i] = 0;
}

} // namespace vst3
