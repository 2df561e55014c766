#pragma once

// Our own declarations of the VST3 binary interface as far as ORVIX uses it:
// interface ids, vtable order and record layouts as Linux x86-64 plug-ins
// built by others expect them. Written from the interface's published
// layout facts; nothing here is taken from a vendor SDK.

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

// Builds the 16 bytes of an id from its four 32-bit words as they are written
// in its text form. On Linux each word is stored big-endian, one after the
// other (the plug-ins' non-COM layout), so the bytes read as the text does.
struct Uid
{
    char bytes[16] = {};

    constexpr Uid() = default;
    constexpr Uid(uint32 l1, uint32 l2, uint32 l3, uint32 l4)
    {
        const uint32 words[4] = { l1, l2, l3, l4 };
        for (int w = 0; w < 4; ++w)
            for (int i = 0; i < 4; ++i)
                bytes[4 * w + i] = char((words[w] >> (24 - 8 * i)) & 0xff);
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

    static constexpr Uid iid { 0x00000000, 0x00000000, 0xC0000000, 0x00000046 };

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

    static constexpr Uid iid { 0xC3BF6EA2, 0x30994752, 0x9B6BF990, 0x1EE33E9B };

protected:
    ~IBStream() = default;
};

// What a plug-in learns about the host, and where it gets the host's
// message objects from.
class IHostApplication : public FUnknown
{
public:
    // name: 128 UTF-16 code units, zero-terminated.
    virtual tresult getName(char16 *name) = 0;
    // cid names the class (IMessage or IAttributeList), iid the interface asked for.
    virtual tresult createInstance(TUID cid, TUID iid, void **obj) = 0;

    static constexpr Uid iid { 0x58E595CC, 0xDB2D4969, 0x8B6AAF8C, 0x36A664E5 };

protected:
    ~IHostApplication() = default;
};

// Which of the plug-in interfaces the host knows how to use.
class IPlugInterfaceSupport : public FUnknown
{
public:
    virtual tresult isPlugInterfaceSupported(const TUID iid) = 0;

    static constexpr Uid iid { 0x4FB58B9E, 0x9EAA4E0F, 0xAB361C1C, 0xCCB56FEA };

protected:
    ~IPlugInterfaceSupport() = default;
};

// Initialise and terminate of every plug-in object.
class IPluginBase : public FUnknown
{
public:
    virtual tresult initialize(FUnknown *context) = 0;
    virtual tresult terminate() = 0;

    static constexpr Uid iid { 0x22888DDB, 0x156E45AE, 0x8358B348, 0x08190625 };

protected:
    ~IPluginBase() = default;
};

// The records a factory fills, as they cross the module boundary.
struct PClassInfo
{
    char cid[16] = {};
    int32 cardinality = 0x7FFFFFFF;
    char category[32] = {};
    char name[64] = {};
};

struct PClassInfo2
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

struct PClassInfoW
{
    char cid[16] = {};
    int32 cardinality = 0x7FFFFFFF;
    char category[32] = {};
    char16 name[64] = {};
    uint32 classFlags = 0;
    char subCategories[128] = {};
    char16 vendor[64] = {};
    char16 version[64] = {};
    char16 sdkVersion[64] = {};
};

// The host's own merged description of one class of a module (UTF-8, each
// field terminated); not handed to plug-ins.
struct ClassInfo
{
    char cid[16] = {};
    int32 cardinality = 0x7FFFFFFF;
    char category[32] = {};
    char name[192] = {};
    uint32 classFlags = 0;
    char subCategories[128] = {}; // joined with '|'
    char vendor[192] = {};
    char version[192] = {};
    char sdkVersion[192] = {};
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
    virtual tresult getClassInfo(int32 index, PClassInfo *info) = 0;
    virtual tresult createInstance(FIDString cid, FIDString iid, void **obj) = 0;

    static constexpr Uid iid { 0x7A4D811C, 0x52114A1F, 0xAED9D2EE, 0x0B43BF9F };

protected:
    ~IPluginFactory() = default;
};

// Vendor, version and sub-categories of each class.
class IPluginFactory2 : public IPluginFactory
{
public:
    virtual tresult getClassInfo2(int32 index, PClassInfo2 *info) = 0;

    static constexpr Uid iid { 0x0007B650, 0xF24B4C0B, 0xA464EDB9, 0xF00B2ABB };

protected:
    ~IPluginFactory2() = default;
};

// The same in UTF-16, and the host context for the factory itself.
class IPluginFactory3 : public IPluginFactory2
{
public:
    virtual tresult getClassInfoUnicode(int32 index, PClassInfoW *info) = 0;
    virtual tresult setHostContext(FUnknown *context) = 0;

    static constexpr Uid iid { 0x4555A2AB, 0xC1234E57, 0x9B122910, 0x36878931 };

protected:
    ~IPluginFactory3() = default;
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
