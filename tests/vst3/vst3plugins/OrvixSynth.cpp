// Test module whose only class names itself an instrument in its
// sub-categories (it has audio buses like an effect): what the rack keeps off.
#include "SimpleEffect.h"

using namespace testplugin;

namespace {
FUnknown *createSynth()
{
    return static_cast<IComponent *>(new SimpleEffect);
}

const ClassEntry kClasses[] = {
    { Uid(0x0C0B0C01, 0x11112222, 0x33334444, 0x5555CCCC), kAudioEffectClass, "Orvix Test Synth",
        "Instrument|Synth", createSynth },
};
} // namespace

TESTPLUGIN_EXPORT_FACTORY(kClasses)
