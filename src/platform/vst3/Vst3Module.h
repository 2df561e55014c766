#pragma once

#include "platform/vst3/Vst3Base.h"

#include <memory>
#include <string>
#include <vector>

namespace vst3 {

// One loaded plug-in module (a shared object found directly or inside a
// NAME.vst3/Contents/x86_64-linux/NAME.so bundle) and its class factory.
// Used on the GUI thread; shared by the hosts that hold it, unloaded when the
// last owner lets go.
class Module
{
public:
    ~Module();
    Module(const Module &) = delete;
    Module &operator=(const Module &) = delete;

    // Loads the module at path; null with a reason in error on failure.
    static std::shared_ptr<Module> create(const std::string &path, std::string &error);

    // The shared object a bundle folder or file path stands for.
    static std::string binaryPath(const std::string &path);

    IPluginFactory *factory() const { return m_factory; }
    // Hands the host context to a factory that takes one.
    void setHostContext(FUnknown *context);
    std::vector<ClassInfo> classInfos() const;
    const std::string &path() const { return m_path; }

private:
    Module() = default;

    void *m_handle = nullptr;
    IPluginFactory *m_factory = nullptr;
    std::string m_path;
};

} // namespace vst3
