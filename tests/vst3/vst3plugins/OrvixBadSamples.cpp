// Test module of effects that pass the sound on but, for a few blocks, send
// samples no audio holds: one NaN, +Inf and -Inf in turn, one ±1e30. Each
// instance counts its own blocks; the bad stretch starts at the first block
// that is both afterBlocks blocks and afterMs milliseconds past its first
// one, and lasts `blocks` blocks (-1: for good, as a plug-in whose own state
// went bad). Settings come from the environment at load
// (ORVIX_BAD_SAMPLES_AFTER_MS, ORVIX_BAD_SAMPLES_AFTER_BLOCKS,
// ORVIX_BAD_SAMPLES_BLOCKS) or from orvixBadSamplesSet in a test that loads
// the module itself. With ORVIX_BAD_SAMPLES_TRIGGER naming a file, the
// stretch waits for that file too, and removes it as it starts: a test of
// the whole program says when.
#include "SimpleEffect.h"

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <limits>
#include <string>

#include <unistd.h>

using namespace testplugin;

namespace {

int envInt(const char *name, int fallback)
{
    const char *text = std::getenv(name);
    return text && *text ? std::atoi(text) : fallback;
}

std::atomic<int> g_afterMs { envInt("ORVIX_BAD_SAMPLES_AFTER_MS", 0) };
std::atomic<int> g_afterBlocks { envInt("ORVIX_BAD_SAMPLES_AFTER_BLOCKS", 0) };
std::atomic<int> g_blocks { envInt("ORVIX_BAD_SAMPLES_BLOCKS", 1) };
std::atomic<int> g_badBlocks { 0 };
const char *const g_trigger = std::getenv("ORVIX_BAD_SAMPLES_TRIGGER");

bool triggered()
{
    if (!g_trigger || !*g_trigger)
        return true;
    return ::unlink(g_trigger) == 0;
}

using Clock = std::chrono::steady_clock;

class BadSamplesEffect : public SimpleEffect
{
public:
    tresult process(ProcessData &data) override
    {
        const tresult result = SimpleEffect::process(data);
        const Clock::time_point now = Clock::now();
        if (m_seen++ == 0)
            m_firstBlock = now;
        if (m_badFrom < 0 && m_seen > g_afterBlocks.load()
            && now - m_firstBlock >= std::chrono::milliseconds(g_afterMs.load()) && triggered())
            m_badFrom = m_seen;
        const int blocks = g_blocks.load();
        if (m_badFrom < 0 || (blocks >= 0 && m_seen >= m_badFrom + blocks))
            return result;
        if (data.numOutputs < 1)
            return result;
        AudioBusBuffers &out = data.outputs[0];
        for (int32 c = 0; c < out.numChannels; ++c)
            for (int32 i = 0; i < data.numSamples; ++i)
                out.channelBuffers32[c][i] = bad(i);
        ++g_badBlocks;
        return result;
    }

protected:
    virtual float bad(int32 i) const = 0;

private:
    long long m_seen = 0;
    long long m_badFrom = -1;
    Clock::time_point m_firstBlock;
};

class NotANumberEffect final : public BadSamplesEffect
{
    float bad(int32 i) const override
    {
        constexpr float inf = std::numeric_limits<float>::infinity();
        const float values[3] = { std::numeric_limits<float>::quiet_NaN(), inf, -inf };
        return values[i % 3];
    }
};

class HugeEffect final : public BadSamplesEffect
{
    float bad(int32 i) const override { return i % 2 ? -1.0e30f : 1.0e30f; }
};

template <class Effect> FUnknown *create()
{
    return static_cast<IComponent *>(new Effect);
}

const ClassEntry kClasses[] = {
    { Uid(0x0D0E0F11, 0x11112222, 0x33334444, 0x5555DDE1), kAudioEffectClass, "ORVIX Not A Number",
        "Fx", create<NotANumberEffect> },
    { Uid(0x0D0E0F12, 0x11112222, 0x33334444, 0x5555DDE2), kAudioEffectClass, "ORVIX Huge", "Fx",
        create<HugeEffect> },
};

} // namespace

TESTPLUGIN_EXPORT_FACTORY(kClasses)

// "afterMs", "afterBlocks" or "blocks"; also sets the count of bad blocks
// sent back to 0.
extern "C" __attribute__((visibility("default"))) void orvixBadSamplesSet(
    const char *key, int value)
{
    const std::string k(key);
    if (k == "afterMs")
        g_afterMs = value;
    else if (k == "afterBlocks")
        g_afterBlocks = value;
    else if (k == "blocks")
        g_blocks = value;
    g_badBlocks = 0;
}
// Blocks sent with bad samples so far, by every instance.
extern "C" __attribute__((visibility("default"))) int orvixBadSamplesBlocks()
{
    return g_badBlocks.load();
}
