// Test module of one effect with its editor controller in the same object
// that never returns from one call, chosen by the environment variable
// ORVIX_HANG_AT at load: "createView" (the editor), "setActiveOff" (being
// switched off), "getState", or "processLocked" (process() takes the
// plug-in's own lock, which getState takes too, and keeps it from
// ORVIX_HANG_AFTER_MS after its first block on); at load "setupProcessing",
// "setActiveOn" or "setState"; in its editor, which asks its frame for a new
// size from a run-loop timer ORVIX_HANG_AFTER_MS after it opened, "onSize"
// or "checkSizeConstraint" (what the host answers that request with).
// "factory" crashes the module's factory instead, "factoryHangs" stays in
// it. Each call that stays writes "ORVIX Hangs: stays
// in <call>" to standard error first. Only loaded in a process that the
// test ends.
#include "SimpleEffect.h"

#include <algorithm>
#include <atomic>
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

// The editor of the size modes: a view without a window of its own that
// asks its frame to grow from a timer of the host's run loop.
class ResizingView final : public IPlugView, public Linux::ITimerHandler
{
public:
    tresult queryInterface(const TUID iid, void **obj) override
    {
        if (answer<IPlugView>(iid, this, obj) || answer<Linux::ITimerHandler>(iid, this, obj))
            return kResultOk;
        *obj = nullptr;
        return kNoInterface;
    }
    uint32 addRef() override { return ++m_refs; }
    uint32 release() override
    {
        const uint32 left = --m_refs;
        if (left == 0)
            delete this;
        return left;
    }

    tresult isPlatformTypeSupported(FIDString) override { return kResultOk; }
    tresult attached(void *, FIDString) override
    {
        void *loop = nullptr;
        if (m_frame && m_frame->queryInterface(Linux::IRunLoop::iid.data(), &loop) == kResultOk)
            m_loop = static_cast<Linux::IRunLoop *>(loop);
        if (m_loop)
            m_loop->registerTimer(
                this, Linux::TimerInterval(hangAfterMs() > 0 ? hangAfterMs() : 200));
        return kResultOk;
    }
    tresult removed() override
    {
        if (m_loop)
            m_loop->unregisterTimer(this);
        m_loop = nullptr;
        return kResultOk;
    }
    tresult onWheel(float) override { return kResultFalse; }
    tresult onKeyDown(char16, int16, int16) override { return kResultFalse; }
    tresult onKeyUp(char16, int16, int16) override { return kResultFalse; }
    tresult getSize(ViewRect *size) override
    {
        *size = m_rect;
        return kResultOk;
    }
    tresult onSize(ViewRect *newSize) override
    {
        if (hangsAt("onSize"))
            stay("onSize");
        m_rect = *newSize;
        return kResultOk;
    }
    tresult onFocus(TBool) override { return kResultOk; }
    tresult setFrame(IPlugFrame *frame) override
    {
        m_frame = frame;
        return kResultOk;
    }
    tresult canResize() override { return kResultOk; }
    tresult checkSizeConstraint(ViewRect *rect) override
    {
        // The host asks at open too: only the answer to the view's request stays.
        if (m_asked && hangsAt("checkSizeConstraint"))
            stay("checkSizeConstraint");
        // Limits of its own, so that the host takes it as resizable.
        rect->right = rect->left + std::clamp(rect->getWidth(), 200, 1000);
        rect->bottom = rect->top + std::clamp(rect->getHeight(), 100, 800);
        return kResultOk;
    }

    void onTimer() override
    {
        if (!m_frame)
            return;
        m_asked = true;
        std::fprintf(stderr, "ORVIX Hangs: asks for a new size\n");
        std::fflush(stderr);
        ViewRect bigger { 0, 0, m_rect.getWidth() + 40, m_rect.getHeight() + 30 };
        m_frame->resizeView(this, &bigger);
    }

private:
    std::atomic<uint32> m_refs { 1 };
    IPlugFrame *m_frame = nullptr;
    Linux::IRunLoop *m_loop = nullptr;
    bool m_asked = false;
    ViewRect m_rect { 0, 0, 320, 200 };
};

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
        if (state && hangsAt("setActiveOn"))
            stay("setActive(true)");
        return kResultOk;
    }
    tresult setupProcessing(ProcessSetup &setup) override
    {
        if (hangsAt("setupProcessing"))
            stay("setupProcessing");
        return SimpleEffect::setupProcessing(setup);
    }
    tresult getState(IBStream *s) override
    {
        if (hangsAt("getState"))
            stay("getState");
        std::lock_guard<std::mutex> lock(m_lock);
        return s->write(const_cast<char *>("hang"), 4, nullptr);
    }
    tresult setState(IBStream *) override
    {
        if (hangsAt("setState"))
            stay("setState");
        return kResultOk;
    }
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
        if (hangsAt("onSize") || hangsAt("checkSizeConstraint"))
            return new ResizingView;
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
    if (hangsAt("factoryHangs"))
        stay("its factory");
    if (hangsAt("factory")) {
        std::fprintf(stderr, "ORVIX Hangs: crashes in its factory\n");
        std::fflush(stderr);
        volatile int *nowhere = nullptr;
        *nowhere = 1;
    }
    static testplugin::Factory factory(kClasses, int(sizeof(kClasses) / sizeof(kClasses[0])));
    return &factory;
}
