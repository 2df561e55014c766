/*
 * Turns a plug-in path into a loaded shared object and reads the class list out of it. create
 * resolves the path, opens the library, runs its entry function where one is exported and asks for
 * the factory; a failure on the way closes the library again and gives null with a reason. The
 * resulting Module keeps the library handle and the factory together, since the factory's code
 * lives in that library. classInfos then copies what the factory tells of its classes into
 * fixed-size fields.
 */
#include "platform/vst3/Vst3Module.h"

#include <QString>

#include <dlfcn.h>
#include <sys/stat.h>

namespace vst3 {

namespace {
    bool isDirectory(const std::string &path)
    {
        struct stat st
        {
        };
        // A path that stat cannot read counts as no directory, so it reaches dlopen unchanged and
        // the error text comes from there.
        return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
    }

    std::string bundleStem(const std::string &path)
    {
        std::string p = path;
        // A trailing slash would leave an empty name below. Traced: "/p/Foo.vst3/" loses its
        // slash, the name "Foo.vst3" is cut to "Foo", and the result is
        // "/p/Foo.vst3/Contents/x86_64-linux/Foo.so".
        while (p.size() > 1 && p.back() == '/')
            p.pop_back();
        const auto slash = p.find_last_of('/');
        std::string name = slash == std::string::npos ? p : p.substr(slash + 1);
        const auto dot = name.find_last_of('.');
        // A leading dot starts no extension: ".foo" stays whole, while "a.b.vst3" becomes "a.b".
        if (dot != std::string::npos && dot > 0)
            name.resize(dot);
        return p + "/Contents/x86_64-linux/" + name + ".so";
    }
} // namespace

std::string Module::binaryPath(const std::string &path)
{
    return isDirectory(path) ? bundleStem(path) : path;
}

std::shared_ptr<Module> Module::create(const std::string &path, std::string &error)
{
    const std::string binary = binaryPath(path);
    // Local symbols: two plug-ins may export the same names.
    void *handle = ::dlopen(binary.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char *why = ::dlerror();
        error = why ? why : "dlopen failed";
        return {};
    }
    auto entry = reinterpret_cast<ModuleEntryProc>(::dlsym(handle, kModuleEntryProcName));
    // The entry function is optional, but one that exists has to succeed before the factory is
    // asked for.
    if (entry && !entry(handle)) {
        error = "ModuleEntry failed";
        ::dlclose(handle);
        return {};
    }
    auto getFactory = reinterpret_cast<GetFactoryProc>(::dlsym(handle, kGetFactoryProcName));
    IPluginFactory *factory = getFactory ? getFactory() : nullptr;
    if (!factory) {
        error = getFactory ? "GetPluginFactory returned no factory"
                           : "The module does not export GetPluginFactory";
        // The exit call pairs with an entry that ran; without one the library is just closed.
        if (auto exitProc = reinterpret_cast<ModuleExitProc>(::dlsym(handle, kModuleExitProcName));
            entry && exitProc)
            exitProc();
        ::dlclose(handle);
        return {};
    }
    std::shared_ptr<Module> module(new Module);
    module->m_handle = handle;
    module->m_factory = factory;
    // This is the path as the caller gave it, so for a bundle it is the folder and not the binary
    // inside.
    module->m_path = path;
    return module;
}

Module::~Module()
{
    // The factory release and the exit call both run code inside the library, so they have to come
    // before dlclose, which may unmap it.
    if (m_factory)
        m_factory->release();
    if (m_handle) {
        if (auto exitProc
            = reinterpret_cast<ModuleExitProc>(::dlsym(m_handle, kModuleExitProcName)))
            exitProc();
        ::dlclose(m_handle);
    }
}

void Module::setHostContext(FUnknown *context)
{
    if (IPtr<IPluginFactory3> f3 = queryInterface<IPluginFactory3>(m_factory))
        f3->setHostContext(context);
}

namespace {
    // Stops at a zero, at srcSize or at N - 1 bytes, whichever comes first, so src needs no
    // terminator and dst still gets one. With N = 4, "abcdef" becomes "abc".
    template <size_t N> void copyField(char (&dst)[N], const char *src, size_t srcSize)
    {
        size_t n = 0;
        while (n < srcSize && n < N - 1 && src[n])
            ++n;
        std::memcpy(dst, src, n);
        dst[n] = 0;
    }

    // The limit counts UTF-16 units here, not bytes. The text is turned into UTF-8 before the byte
    // version cuts it, because one unit can grow to three bytes.
    template <size_t N> void copyField(char (&dst)[N], const char16 *src, size_t srcUnits)
    {
        size_t n = 0;
        while (n < srcUnits && src[n])
            ++n;
        const QByteArray utf8 = QString::fromUtf16(src, qsizetype(n)).toUtf8();
        copyField(dst, utf8.constData(), size_t(utf8.size()));
    }

    template <class Record> void copyBasics(ClassInfo &info, const Record &r)
    {
        std::memcpy(info.cid, r.cid, 16);
        info.cardinality = r.cardinality;
        copyField(info.category, r.category, sizeof(r.category));
        copyField(info.name, r.name, sizeof(r.name) / sizeof(r.name[0]));
    }

    template <class Record> void copyDetails(ClassInfo &info, const Record &r)
    {
        info.classFlags = r.classFlags;
        copyField(info.subCategories, r.subCategories, sizeof(r.subCategories));
        constexpr size_t units = sizeof(r.vendor) / sizeof(r.vendor[0]);
        copyField(info.vendor, r.vendor, units);
        copyField(info.version, r.version, units);
        copyField(info.sdkVersion, r.sdkVersion, units);
    }
} // namespace

std::vector<ClassInfo> Module::classInfos() const
{
    std::vector<ClassInfo> list;
    if (!m_factory)
        return list;
    // Vendor, version and sub-categories are only in the later records; the
    // fields the plug-in filled are cut to their room whatever it wrote.
    IPtr<IPluginFactory3> f3 = queryInterface<IPluginFactory3>(m_factory);
    IPtr<IPluginFactory2> f2 = queryInterface<IPluginFactory2>(m_factory);
    // A class without a vendor of its own is the factory's.
    FactoryInfo factoryInfo;
    if (m_factory->getFactoryInfo(&factoryInfo) != kResultOk)
        factoryInfo = FactoryInfo();
    const int32 n = m_factory->countClasses();
    for (int32 i = 0; i < n; ++i) {
        ClassInfo info;
        // The fallback is decided per class: a factory may offer the newer interface and still
        // fail for one index, which then tries the next older record.
        if (PClassInfoW w; f3 && f3->getClassInfoUnicode(i, &w) == kResultOk) {
            copyBasics(info, w);
            copyDetails(info, w);
        } else if (PClassInfo2 c2; f2 && f2->getClassInfo2(i, &c2) == kResultOk) {
            copyBasics(info, c2);
            copyDetails(info, c2);
        } else if (PClassInfo c1; m_factory->getClassInfo(i, &c1) == kResultOk) {
            copyBasics(info, c1);
        } else {
            // A class without a readable record is left out, so a position in the list can differ
            // from the factory's index.
            continue;
        }
        if (!info.vendor[0])
            copyField(info.vendor, factoryInfo.vendor, sizeof(factoryInfo.vendor));
        list.push_back(info);
    }
    return list;
}

} // namespace vst3
