// Test module of effects that misbehave once they have processed for a while:
// one that takes a multiple of the block's duration for each block, one that
// never returns from process() until the test lets it go, and two that refuse
// their set-up. The delay before the fault and the slowness come from the
// environment at load (ORVIX_MISBEHAVE_AFTER_MS, ORVIX_MISBEHAVE_FACTOR) or
// from orvixMisbehaveSet in a test that loads the module itself.
#include "SimpleEffect.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

using namespace testplugin;

namespace {

int envInt(const char *name, int fallback)
{
    const char *text = std::getenv(name);
    return text && *text ? std::atoi(text) : fallback;
}

std::atomic<int> g_afterMs { envInt("ORVIX_MISBEHAVE_AFTER_MS", 0) };
std::atomic<int> g_factor { envInt("ORVIX_MISBEHAVE_FACTOR", 9) };
std::atomic<int> g_stuckCalls { 0 };
std::mutex g_releaseMutex;
std::condition_variable g_released;
bool g_releaseAll = false;

using Clock = std::chrono::steady_clock;

class TimedEffect : public SimpleEffect
{
public:
    tresult setupProcessing(ProcessSetup &setup) override
    {
        m_sampleRate = setup.sampleRate > 0 ? setup.sampleRate : 48000.0;
        return kResultOk;
    }
    tresult process(ProcessData &data) override
    {
        if (!m_started) {
            m_started = true;
            m_firstBlock = Clock::now();
        }
        const tresult result = SimpleEffect::process(data);
        if (Clock::now() - m_firstBlock >= std::chrono::milliseconds(g_afterMs.load()))
            misbehave(data);
        return result;
    }

protected:
    virtual void misbehave(ProcessData &data) = 0;
    double m_sampleRate = 48000.0;

private:
    bool m_started = false;
    Clock::time_point m_firstBlock;
};

class SlowEffect final : public TimedEffect
{
    void misbehave(ProcessData &data) override
    {
        const double blockUs = 1e6 * double(data.numSamples) / m_sampleRate;
        std::this_thread::sleep_for(
            std::chrono::microseconds(static_cast<long long>(blockUs * g_factor.load())));
    }
};

class StuckEffect final : public TimedEffect
{
    void misbehave(ProcessData &) override
    {
        ++g_stuckCalls;
        std::unique_lock<std::mutex> lock(g_releaseMutex);
        g_released.wait(lock, [] { return g_releaseAll; });
    }
};

class RefuseSetupEffect final : public SimpleEffect
{
public:
    tresult setupProcessing(ProcessSetup &) override { return kResultFalse; }
};

class RefuseActivateEffect final : public SimpleEffect
{
public:
    tresult setActive(TBool state) override { return state ? kResultFalse : kResultOk; }
};

template <class Effect> FUnknown *create()
{
    return static_cast<IComponent *>(new Effect);
}

const ClassEntry kClasses[] = {
    { Uid(0x0D0E0F01, 0x11112222, 0x33334444, 0x5555DDD1), kAudioEffectClass, "ORVIX Slow", "Fx",
        create<SlowEffect> },
    { Uid(0x0D0E0F02, 0x11112222, 0x33334444, 0x5555DDD2), kAudioEffectClass, "ORVIX Stuck", "Fx",
        create<StuckEffect> },
    { Uid(0x0D0E0F03, 0x11112222, 0x33334444, 0x5555DDD3), kAudioEffectClass,
        "ORVIX Refuse Setup", "Fx", create<RefuseSetupEffect> },
    { Uid(0x0D0E0F04, 0x11112222, 0x33334444, 0x5555DDD4), kAudioEffectClass,
        "ORVIX Refuse Activate", "Fx", create<RefuseActivateEffect> },
};

} // namespace

TESTPLUGIN_EXPORT_FACTORY(kClasses)

// "afterMs" or "factor".
extern "C" __attribute__((visibility("default"))) void orvixMisbehaveSet(
    const char *key, int value)
{
    const std::string k(key);
    if (k == "afterMs")
        g_afterMs = value;
    else if (k == "factor")
        g_factor = value;
}
// Calls that have entered the endless wait so far.
extern "C" __attribute__((visibility("default"))) int orvixMisbehaveStuckCalls()
{
    return g_stuckCalls.load();
}
// Stuck calls wait again from here on (none may be waiting now).
extern "C" __attribute__((visibility("default"))) void orvixMisbehaveReset()
{
    std::lock_guard<std::mutex> lock(g_releaseMutex);
    g_releaseAll = false;
    g_stuckCalls = 0;
}
// Lets every stuck call return, now and from here on.
extern "C" __attribute__((visibility("default"))) void orvixMisbehaveRelease()
{
    std::lock_guard<std::mutex> lock(g_releaseMutex);
    g_releaseAll = true;
    g_released.notify_all();
}
