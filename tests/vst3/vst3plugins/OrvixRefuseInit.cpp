// Test module whose component refuses to initialise.
#include "SimpleEffect.h"

using namespace testplugin;

namespace {
// createInstance still succeeds for this class, because creation and queryInterface are inherited
// unchanged; the refusal shows up when the host calls initialize on the finished object.
class RefusingEffect final : public SimpleEffect
{
public:
    tresult initialize(FUnknown *) override { return kResultFalse; }
};

FUnknown *createEffect()
{
    return static_cast<IComponent *>(new RefusingEffect);
}

const ClassEntry kClasses[] = {
    { Uid(0x0C0B0C01, 0x11112222, 0x33334444, 0x5555CCCC), kAudioEffectClass, "Refusing Effect",
        "Fx", createEffect },
};
} // namespace

TESTPLUGIN_EXPORT_FACTORY(kClasses)
