// Test module with two audio-effect classes and one class of another
// category, for the sub-plugin listing.
#include "SimpleEffect.h"

using namespace testplugin;

namespace {
FUnknown *createEffect()
{
    return static_cast<IComponent *>(new SimpleEffect);
}

const ClassEntry kClasses[] = {
    { Uid(0x0A0B0C01, 0x11112222, 0x33334444, 0x5555AAAA), kComponentControllerClass,
        "Two Effects Controller", "", nullptr },
    { Uid(0x0A0B0C02, 0x11112222, 0x33334444, 0x5555AAAB), kAudioEffectClass, "Two Effects A",
        "Fx|Dynamics", createEffect },
    { Uid(0x0A0B0C03, 0x11112222, 0x33334444, 0x5555AAAC), kAudioEffectClass, "Two Effects B",
        "Fx|EQ", createEffect },
};
} // namespace

TESTPLUGIN_EXPORT_FACTORY(kClasses)
