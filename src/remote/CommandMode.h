#pragma once

// How a MIDI control-change value is applied to its control. A plain value.
enum class CommandMode : int {
    Absolute = 0,
    RelativeTwosComplement = 1,
    RelativeBinaryOffset = 2,
    RelativeSignMagnitude = 3,
};
