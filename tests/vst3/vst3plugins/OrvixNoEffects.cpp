// Test module whose only class is no audio effect.
#include "SimpleEffect.h"

using namespace testplugin;

namespace {
FUnknown *createEffect()
{
    return static_cast<IComponent *>(new SimpleEffect);
}

const ClassEntry kClasses[] = {
    { Uid(0x0B0B0C01, 0x11112222, 0x33334444, 0x5555BBBB), kComponentControllerClass,
        "Only A Controller", "", createEffect },
};
} // namespace

TESTPLUGIN_EXPORT_FACTORY(kClasses)
