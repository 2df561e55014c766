#pragma once

#include <portaudio.h>

#include <cstdint>

// Record handed to Pa_InitializeEx: its own size in bytes and whether the
// ASIO host API is brought up with the others.
struct PaInitializeExParameters
{
    std::int32_t size;
    std::int32_t enableASIO;
};

// Extended PortAudio start-up, a stand-in over Pa_Initialize for builds of the
// library that lack it. Returns paNoError when the library is usable; a record
// of the wrong size is refused with paBadBufferPtr. No ASIO host API exists
// here, so the flag only keeps its meaning: with 0 no ASIO device is listed.
// Any thread; PortAudio itself wants start-up on one thread at a time.
PaError Pa_InitializeEx(const PaInitializeExParameters *parameters);
