#include "platform/vst3/Vst3Module.h"

#include <dlfcn.h>
#include <sys/stat.h>

namespace vst3 {

namespace {
    bool isDirectory(const std::string &path)
    {
        struct stat st
        {
        };
        return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
    }

    std::string bundleStem(const std::string &path)
    {
        std::string p = path;
        while (p.size() > 1 && p.back() == '/')
            p.pop_back();
        const auto slash = p.find_last_of('/');
        std::string name = slash == std::string::npos ? p : p.substr(slash + 1);
        const auto dot = name.find_last_of('.');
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
        if (auto exitProc = reinterpret_cast<ModuleExitProc>(::dlsym(handle, kModuleExitProcName));
            entry && exitProc)
            exitProc();
        ::dlclose(handle);
        return {};
    }
    std::shared_ptr<Module> module(new Module);
    module->m_handle = handle;
    module->m_factory = factory;
    module->m_path = path;
    return module;
}

Module::~Module()
{
    if (m_factory)
        m_factory->release();
    if (m_handle) {
        if (auto exitProc
            = reinterpret_cast<ModuleExitProc>(::dlsym(m_handle, kModuleExitProcName)))
            exitProc();
        ::dlclose(m_handle);
    }
}

std::vector<ClassInfo> Module::classInfos() const
{
    std::vector<ClassInfo> list;
    if (!m_factory)
        return list;
    const int32 n = m_factory->countClasses();
    for (int32 i = 0; i < n; ++i) {
        ClassInfo info;
        if (m_factory->getClassInfo(i, &info) == kResultOk) {
            // Fields the plug-in filled are terminated here whatever it wrote.
            info.category[sizeof(info.category) - 1] = 0;
            info.name[sizeof(info.name) - 1] = 0;
            info.subCategories[sizeof(info.subCategories) - 1] = 0;
            info.vendor[sizeof(info.vendor) - 1] = 0;
            info.version[sizeof(info.version) - 1] = 0;
            info.sdkVersion[sizeof(info.sdkVersion) - 1] = 0;
            list.push_back(info);
        }
    }
    return list;
}

} // namespace vst3
