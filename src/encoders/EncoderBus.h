#pragma once

// Which bus an encoder encodes.
enum EncoderBus : int { StreamingEncoder = 0, RecordingEncoder = 1 };
