// Test module that crashes on purpose; where is chosen by the environment
// variable ORVIX_TEST_CRASH_AT: "initialize" (invalid write), "divide"
// (integer division by zero, both inside initialisation), "setActive" (on
// activation) or "process".
// Only ever loaded in a child process.
#include "SimpleEffect.h"

#include <cstdlib>

using namespace testplugin;

namespace {
bool crashAt(const char *where)
{
    const char *v = std::getenv("ORVIX_TEST_CRASH_AT");
    return v && std::strcmp(v, where) == 0;
}

volatile int g_zero = 0;
int *volatile g_nowhere = nullptr;

class CrashingEffect final : public SimpleEffect
{
public:
    tresult initialize(FUnknown *) override
    {
        if (crashAt("initialize"))
            *g_nowhere = 42;
        if (crashAt("divide"))
            return tresult(100 / g_zero);
        return kResultOk;
    }
    tresult setActive(TBool state) override
    {
        if (state && crashAt("setActive"))
            *g_nowhere = 42;
        return kResultOk;
    }
    tresult process(ProcessData &data) override
    {
        if (crashAt("process"))
            *g_nowhere = 42;
        return SimpleEffect::process(data);
    }
};

FUnknown *createEffect()
{
    return static_cast<IComponent *>(new CrashingEffect);
}

const ClassEntry kClasses[] = {
    { Uid(0x0D0B0C01, 0x11112222, 0x33334444, 0x5555DDDD), kAudioEffectClass, "Crashing Effect",
        "Fx", createEffect },
};
} // namespace

TESTPLUGIN_EXPORT_FACTORY(kClasses)
