// Test module of an effect that freezes the host's window: a single object
// (component and controller in one) that, once it has processed for
// ORVIX_FREEZE_AFTER_MS, ends an edit, which tells the host that its state changed, and whose
// getState then never returns, so that the host's GUI thread, which saves
// the state, stays inside it. Its processing goes on as before; with
// ORVIX_FREEZE_TONE=1 it sends a 1 kHz tone at -12 dBFS of its own, so that
// the meters after it have a level to show.
#include "SimpleEffect.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <mutex>

using namespace testplugin;

namespace {

int envInt(const char *name, int fallback)
{
    const char *text = std::getenv(name);
    return text && *text ? std::atoi(text) : fallback;
}

const int g_afterMs = envInt("ORVIX_FREEZE_AFTER_MS", 3000);
const bool g_tone = envInt("ORVIX_FREEZE_TONE", 0) != 0;
std::atomic<bool> g_frozen { false };
std::mutex g_mutex;
std::condition_variable g_never;

using Clock = std::chrono::steady_clock;

class FreezeEffect final : public SimpleEffect, public IEditController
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
    tresult initialize(FUnknown *) override { return kResultOk; }
    tresult terminate() override { return kResultOk; }
    tresult setState(IBStream *) override { return kResultOk; }
    tresult getState(IBStream *) override
    {
        if (g_frozen.load()) {
            std::unique_lock<std::mutex> lock(g_mutex);
            g_never.wait(lock, [] { return false; });
        }
        return kResultOk;
    }
    tresult process(ProcessData &data) override
    {
        if (!m_started) {
            m_started = true;
            m_firstBlock = Clock::now();
        }
        if (!g_frozen.load() && m_handler
            && Clock::now() - m_firstBlock >= std::chrono::milliseconds(g_afterMs)) {
            g_frozen = true;
            // An edit's end: the host saves the state.
            m_handler->endEdit(0);
        }
        const tresult result = SimpleEffect::process(data);
        if (g_tone && data.numOutputs > 0) {
            AudioBusBuffers &out = data.outputs[0];
            for (int32 i = 0; i < data.numSamples; ++i) {
                const float v = 0.25f * float(std::sin(m_phase));
                m_phase = std::fmod(m_phase + 2.0 * 3.14159265358979 * 1000.0 / 48000.0,
                    2.0 * 3.14159265358979);
                for (int32 c = 0; c < out.numChannels; ++c)
                    out.channelBuffers32[c][i] = v;
            }
        }
        return result;
    }

    // ---- controller face ----
    tresult setComponentState(IBStream *) override { return kResultOk; }
    int32 getParameterCount() override { return 0; }
    tresult getParameterInfo(int32, ParameterInfo &) override { return kInvalidArgument; }
    TESTPLUGIN_PARAMETER_TEXTS
    ParamValue getParamNormalized(ParamID) override { return 0.0; }
    tresult setParamNormalized(ParamID, ParamValue) override { return kResultOk; }
    tresult setComponentHandler(IComponentHandler *handler) override
    {
        m_handler = handler;
        return kResultOk;
    }
    IPlugView *createView(FIDString) override { return nullptr; }

private:
    bool m_started = false;
    double m_phase = 0.0;
    Clock::time_point m_firstBlock;
    IComponentHandler *m_handler = nullptr;
};

FUnknown *create()
{
    return static_cast<IComponent *>(new FreezeEffect);
}

const ClassEntry kClasses[] = {
    { Uid(0x0D0E0F21, 0x11112222, 0x33334444, 0x5555DDE1), kAudioEffectClass, "ORVIX Freeze",
        "Fx", create },
};

} // namespace

TESTPLUGIN_EXPORT_FACTORY(kClasses)
