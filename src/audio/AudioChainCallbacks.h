#pragma once

#include <portaudio.h>

#include <atomic>

class APBufferSinkNode;
class APBufferSourceNode;

// What an input callback entry of a device leads to: the input's buffer source.
struct AudioInputCallbackData
{
    APBufferSourceNode *node = nullptr;
};

// What the monitor callback entry leads to: the monitor sink and the number of
// output channels the monitor stream was opened with (0: the device's maximum).
struct AudioMonitorCallbackData
{
    APBufferSinkNode *sink = nullptr;
    int outputChannels = 0;
};

// The device callbacks that join the audio devices to the graph: two inputs
// feeding buffer source nodes and the monitor output reading the buffer sink.
// Static functions with the audio library's callback signature, registered on an
// AudioDevice with the device itself as user data; they run on the library's
// callback threads. The audio chain owns the callback data; nothing here is
// owned. The process-wide idle flag holds every callback quiet during a
// re-layout of the chain and once the program closes.
class AudioChainCallbacks
{
public:
    static std::atomic<bool> &audioIdle();
    // Set while nothing live needs the inputs' blocks on time (no monitor, no
    // encoder, no player or link source playing): a silent input is then
    // processed in batches.
    static std::atomic<bool> &silentInputMayWait();

    static int input1Callback(const void *input, void *output, unsigned long frameCount,
                              const PaStreamCallbackTimeInfo *timeInfo,
                              PaStreamCallbackFlags statusFlags, void *userData);
    static int input2Callback(const void *input, void *output, unsigned long frameCount,
                              const PaStreamCallbackTimeInfo *timeInfo,
                              PaStreamCallbackFlags statusFlags, void *userData);
    static int monitorCallback(const void *input, void *output, unsigned long frameCount,
                               const PaStreamCallbackTimeInfo *timeInfo,
                               PaStreamCallbackFlags statusFlags, void *userData);

    // The bodies, for callbacks registered under another function: self is the
    // function whose entry the device's list is searched for.
    static int handleInput(int which, PaStreamCallback *self, const void *input,
                           unsigned long frameCount, PaStreamCallbackFlags statusFlags,
                           void *userData);
    static int handleMonitor(PaStreamCallback *self, void *output, unsigned long frameCount,
                             PaStreamCallbackFlags statusFlags, void *userData);
};
