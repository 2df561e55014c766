// Test module of one effect with its editor controller in the same object
// that never returns from one call, chosen by the environment variable
// ORVIX_HANG_AT at load: "createView" (the editor), "setActiveOff" (being
// switched off), "getState", or "processLocked" (process() takes the
// plug-in's own lock, which getState takes too, and keeps it from
// ORVIX_HANG_AFTER_MS after its first block on). "factory" crashes the
// module's factory instead. Each call that stays writes "ORVIX Hangs: stays
// in <call>" to standard error first. Only loaded in a process that the
// test ends.
#include "SimpleEffect.h"

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

using namespace testplugin;

namespace {

bool hangsAt(const char *call)
{
    const char *v = std::getenv("ORVIX_HANG_AT");
    return v && std::strcmp(v, call) == 0;
}

int hangAfterMs()
{
    const char *v = std::getenv("ORVIX_HANG_AFTER_MS");
    return v && *v ? std::atoi(v) : 0;
}

// Never returns.
[[noreturn]] void stay(const char *call)
{
    std::fprintf(stderr, "ORVIX Hangs: stays in %s\n", call);
    std::fflush(stderr);
    std::mutex never;
    std::condition_variable nobody;
    std::unique_lock<std::mutex> lock(never);
    for (;;)
        nobody.wait(lock);
}

using Clock = std::chrono::steady_clock;

class HangingEffect final : public SimpleEffect, public IEditController
{
public:
    tresult queryInterface(const TUID iid, void **obj) override
    {
        if (answer<IEditController>(iid, this, obj))
            return kResultOk;
        return SimpleEffect::queryInterface(iid, obj);
    }
    uint32 addRef() override { return SimpleEffect::addRef(); }
    uint32 release() override { return SimpleEffect::release(); }

    // ---- the component's side -----------------------------------------------------------
    tresult initialize(FUnknown *) override { return kResultOk; }
    tresult terminate() override { return kResultOk; }
    tresult setActive(TBool state) override
    {
        if (!state && hangsAt("setActiveOff"))
            stay("setActive(false)");
        return kResultOk;
    }
    tresult getState(IBStream *s) override
    {
        if (hangsAt("getState"))
            stay("getState");
        std::lock_guard<std::mutex> lock(m_lock);
        return s->write(const_cast<char *>("hang"), 4, nullptr);
    }
    tresult setState(IBStream *) override { return kResultOk; }
    tresult process(ProcessData &data) override
    {
        if (!m_started) {
            m_started = true;
            m_firstBlock = Clock::now();
        }
        std::lock_guard<std::mutex> lock(m_lock);
        if (hangsAt("processLocked")
            && Clock::now() - m_firstBlock >= std::chrono::milliseconds(hangAfterMs()))
            stay("process() with its lock");
        return SimpleEffect::process(data);
    }

    // ---- the controller's side ----------------------------------------------------------
    tresult setComponentState(IBStream *) override { return kResultOk; }
    int32 getParameterCount() override { return 0; }
    tresult getParameterInfo(int32, ParameterInfo &) override { return kInvalidArgument; }
    TESTPLUGIN_PARAMETER_TEXTS
    ParamValue getParamNormalized(ParamID) override { return 0.0; }
    tresult setParamNormalized(ParamID, ParamValue) override { return kResultOk; }
    tresult setComponentHandler(IComponentHandler *) override { return kResultOk; }
    IPlugView *createView(FIDString) override
    {
        if (hangsAt("createView"))
            stay("createView");
        return nullptr;
    }

private:
    std::mutex m_lock;
    bool m_started = false;
    Clock::time_point m_firstBlock;
};

FUnknown *createEffect()
{
    return static_cast<IComponent *>(new HangingEffect);
}

const ClassEntry kClasses[] = {
    { Uid(0x0D0E0F21, 0x11112222, 0x33334444, 0x5555EEE1), kAudioEffectClass, "ORVIX Hangs", "Fx",
        createEffect },
};

} // namespace

extern "C" __attribute__((visibility("default"))) bool ModuleEntry(void *)
{
    return true;
}
extern "C" __attribute__((visibility("default"))) bool ModuleExit()
{
    return true;
}
extern "C" __attribute__((visibility("default"))) vst3::IPluginFactory *GetPluginFactory()
{
    if (hangsAt("factory")) {
        std::fprintf(stderr, "ORVIX Hangs: crashes in its factory\n");
        std::fflush(stderr);
        volatile int *nowhere = nullptr;
        *nowhere = 1;
    }
    static testplugin::Factory factory(kClasses, int(sizeof(kClasses) / sizeof(kClasses[0])));
    return &factory;
}
