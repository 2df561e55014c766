/*
 * Carries audio between PortAudio's callbacks and the graph. The registered functions forward to
 * handleInput or handleMonitor with their own address, the key under which the device's callback
 * list holds their data. An input block is written to its source node, which is then asked to
 * process it; the monitor waits until each sink ring holds a block, copies the mapped channels out
 * and then drops that block from the rings. Each path returns paContinue, so a missing node or a
 * late block costs sound but does not end the stream.
 */
#include "audio/AudioChainCallbacks.h"

#include "audio/APBufferSinkNode.h"
#include "audio/APBufferSourceNode.h"
#include "audio/AudioDebugRecorder.h"
#include "audio/AudioDevice.h"
#include "foundation/RingBuffer.h"

#include <QDebug>
#include <QMetaObject>

#include <cstring>

namespace {
// Expects non-interleaved output, an array with one pointer per channel. A null array or channel
// is skipped, so handleMonitor can call this before it has checked output itself.
void silence(void *output, int channels, unsigned long frames)
{
    auto **out = static_cast<float **>(output);
    if (!out)
        return;
    for (int c = 0; c < channels; ++c) {
        if (out[c])
            std::memset(out[c], 0, frames * sizeof(float));
    }
}

// The data of the newest entry of callback: a list may still hold the entry of
// a retired chain before it (a clear refused while a stream ran), whose nodes
// the next re-layout frees.
void *lastEntryData(const std::vector<AudioDevice::CallbackEntry> &entries,
                    PaStreamCallback *callback)
{
    // Searching from the back makes the first match the newest: with entries A1, B, A2, a search
    // for A gives A2's data.
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        if (it->callback == callback)
            return it->userData;
    }
    return nullptr;
}
} // namespace

std::atomic<bool> &AudioChainCallbacks::audioIdle()
{
    // A local static is initialised once, at first use, even when several threads arrive together.
    // It starts false, so the callbacks work until someone raises the flag.
    static std::atomic<bool> idle{false};
    return idle;
}

std::atomic<bool> &AudioChainCallbacks::silentInputMayWait()
{
    static std::atomic<bool> mayWait{false};
    return mayWait;
}

int AudioChainCallbacks::input1Callback(const void *input, void *, unsigned long frameCount,
                                        const PaStreamCallbackTimeInfo *,
                                        PaStreamCallbackFlags statusFlags, void *userData)
{
    return handleInput(1, &AudioChainCallbacks::input1Callback, input, frameCount, statusFlags,
                       userData);
}

int AudioChainCallbacks::input2Callback(const void *input, void *, unsigned long frameCount,
                                        const PaStreamCallbackTimeInfo *,
                                        PaStreamCallbackFlags statusFlags, void *userData)
{
    return handleInput(2, &AudioChainCallbacks::input2Callback, input, frameCount, statusFlags,
                       userData);
}

int AudioChainCallbacks::handleInput(int which, PaStreamCallback *self, const void *input,
                                     unsigned long frameCount, PaStreamCallbackFlags statusFlags,
                                     void *userData)
{
    // Tested before the device's list and the node are touched, since both may be changing during
    // a re-layout. The block is dropped, not kept for later.
    if (audioIdle().load(std::memory_order_acquire))
        return paContinue;
    // A flagged input block is logged but still used; the monitor plays silence in that case.
    if (statusFlags != 0)
        qDebug().noquote() << QStringLiteral("cb%1 status flag: %2").arg(which).arg(statusFlags);

    auto *device = static_cast<AudioDevice *>(userData);
    // Looked up anew for each block, so a changed entry takes effect without reopening the stream.
    const auto *data = device ? static_cast<const AudioInputCallbackData *>(
                                    lastEntryData(device->inputCallbacks(), self))
                              : nullptr;
    if (!data) {
        qDebug().noquote() << QStringLiteral("input%1Callback NOT found").arg(which);
        return paContinue;
    }
    APBufferSourceNode *node = data->node;
    if (!node || !node->isEnabled() || !input)
        return paContinue;

    auto **channels = const_cast<float **>(static_cast<const float *const *>(input));
    const int deviceChannels = device->maxInputChannels();

    AudioDebugRecorder *recorder = AudioDebugRecorder::instance();
    if (recorder->isEnabled()) {
        const auto ch1 = which == 1 ? AudioDebugRecorder::input1CBDebugFileCH1
                                    : AudioDebugRecorder::input2CBDebugFileCH1;
        const auto ch2 = which == 1 ? AudioDebugRecorder::input1CBDebugFileCH2
                                    : AudioDebugRecorder::input2CBDebugFileCH2;
        recorder->writeTap(ch1, channels[0], int(frameCount));
        // The second pointer is read only if the device reports at least two input channels, as a
        // mono device's array ends after the first.
        if (deviceChannels >= 2)
            recorder->writeTap(ch2, channels[1], int(frameCount));
    }
    // The block is written before processing is requested, so that the graph finds it there. The
    // request may wait only if this block is silent and silentInputMayWait is set; an audible
    // block asks for processing without delay.
    const bool silent = node->writeAudioData(channels, int(frameCount));
    node->requestProcessing(silent && silentInputMayWait().load(std::memory_order_relaxed));
    return paContinue;
}

int AudioChainCallbacks::monitorCallback(const void *, void *output, unsigned long frameCount,
                                         const PaStreamCallbackTimeInfo *,
                                         PaStreamCallbackFlags statusFlags, void *userData)
{
    return handleMonitor(&AudioChainCallbacks::monitorCallback, output, frameCount, statusFlags,
                         userData);
}

int AudioChainCallbacks::handleMonitor(PaStreamCallback *self, void *output,
                                       unsigned long frameCount, PaStreamCallbackFlags statusFlags,
                                       void *userData)
{
    auto *device = static_cast<AudioDevice *>(userData);
    const auto *data = device ? static_cast<const AudioMonitorCallbackData *>(
                                    lastEntryData(device->outputCallbacks(), self))
                              : nullptr;
    // The channel count bounds each access to the output array. A device with a maximum of 8 whose
    // stream was opened with 2 has two pointers here, so a positive outputChannels takes
    // precedence. Without a device the count stays 0 and silence writes nothing.
    int channels = device ? device->maxOutputChannels() : 0;
    if (data && data->outputChannels > 0)
        channels = data->outputChannels;

    if (statusFlags != 0) {
        qDebug().noquote() << QStringLiteral("monitorCallback status flag: %1").arg(statusFlags);
        // PortAudio plays whatever the buffer holds, so it is cleared before each early return.
        // The rings are not read here and keep their blocks.
        silence(output, channels, frameCount);
        return paContinue;
    }
    if (!data) {
        qDebug() << "AudioMonitorCallbackData cbData NOT found";
        silence(output, channels, frameCount);
        return paContinue;
    }
    // The order matters: a raised idle flag or a null sink ends the test before the sink is
    // dereferenced.
    if (audioIdle().load(std::memory_order_acquire) || !data->sink
        || data->sink->getRingBuffers().empty() || !output) {
        silence(output, channels, frameCount);
        return paContinue;
    }

    auto &rings = data->sink->getRingBuffers();
    const APChannelMapping mapping = data->sink->getChannelMapping();
    // Each ring holds one channel of 4-byte floats, so 480 frames are 1920 bytes per ring. The
    // time-out is in microseconds, a buffer duration of 0.01 s giving 10000, and applies to each
    // ring's wait separately.
    const int bytes = int(frameCount) * 4;
    const auto timeoutUs = static_cast<unsigned int>(device->getBufferDuration() * 1e6f);
    // All rings must have a full block before one is read. If one is late, none gives up data, so
    // the channels stay aligned with each other.
    for (auto &ring : rings) {
        if (ring->waitForData(bytes, timeoutUs) != 0) {
            qDebug().noquote() << QStringLiteral("Monitor: %1 frames Missed").arg(frameCount);
            silence(output, channels, frameCount);
            return paContinue;
        }
    }
    // Every output copies (peeks) from the last pair naming it; afterwards each
    // ring gives up exactly one block, mapped or not, so a sink channel the
    // device lacks can never fill its ring, and one ring feeding two outputs
    // hands both the same block.
    auto **out = static_cast<float **>(output);
    const int ringCount = int(rings.size());
    for (int j = 1; j <= channels; ++j) {
        if (!out[j - 1])
            continue;
        // Channel numbers in the mapping start at 1, which leaves 0 to mean that no ring feeds
        // this output. With pairs 1 to 1 and 2 to 1, output 1 gets ring 2; a pair naming a ring
        // that does not exist is passed over and an earlier valid one stays in force.
        int source = 0;
        for (const ChannelPair &pair : mapping) {
            if (pair.outputChannel == j && pair.inputChannel >= 1 && pair.inputChannel <= ringCount)
                source = pair.inputChannel;
        }
        // A short read is replaced by silence as a whole, so no partly filled block is heard.
        if (source == 0 || rings[size_t(source - 1)]->read(out[j - 1], bytes, 0) != bytes)
            std::memset(out[j - 1], 0, frameCount * sizeof(float));
    }
    for (auto &ring : rings)
        ring->skip(bytes);
    return paContinue;
}
