/*
 * Offers one audio bus each way and copies input to output unchanged. The channel count agreed in
 * setBusArrangements is kept in m_channels, which getBusInfo and getBusArrangement report back;
 * process goes by the channel counts of the buffers it is given. Most other calls simply succeed,
 * so a module can override just the one it wants to behave differently.
 */
#pragma once

// A single-object pass-through effect (component and processor in one, no
// controller) that the small test modules specialise.

#include "PluginSupport.h"

namespace testplugin {

class SimpleEffect : public IComponent, public IAudioProcessor
{
public:
    // Must be virtual: release deletes through a SimpleEffect pointer, and the object may be a
    // derived class.
    virtual ~SimpleEffect() = default;

    tresult queryInterface(const TUID iid, void **obj) override
    {
        if (answer<IComponent>(iid, this, obj) || answer<IPluginBase>(iid, this, obj)
            || answer<IAudioProcessor>(iid, this, obj))
            return kResultOk;
        // FUnknown is reachable through both bases, so a direct cast would be ambiguous. Going
        // through IComponent each time also gives the object one stable identity pointer.
        if (uidEquals(iid, FUnknown::iid.data())) {
            addRef();
            *obj = static_cast<IComponent *>(this);
            return kResultOk;
        }
        *obj = nullptr;
        return kNoInterface;
    }
    TESTPLUGIN_REFCOUNT(SimpleEffect)

    tresult initialize(FUnknown *) override { return kResultOk; }
    tresult terminate() override { return kResultOk; }
    tresult getControllerClassId(TUID) override { return kResultFalse; }
    tresult setIoMode(int32) override { return kResultOk; }
    int32 getBusCount(int32 type, int32) override { return type == kAudio ? 1 : 0; }
    tresult getBusInfo(int32 type, int32 dir, int32 index, BusInfo &bus) override
    {
        if (type != kAudio || index != 0)
            return kInvalidArgument;
        bus = BusInfo();
        bus.direction = dir;
        bus.channelCount = m_channels;
        return kResultOk;
    }
    tresult getRoutingInfo(RoutingInfo &, RoutingInfo &) override { return kNotImplemented; }
    tresult activateBus(int32, int32, int32, TBool) override { return kResultOk; }
    tresult setActive(TBool) override { return kResultOk; }
    tresult setState(IBStream *) override { return kResultOk; }
    tresult getState(IBStream *) override { return kResultOk; }

    tresult setBusArrangements(SpeakerArrangement *inputs, int32 numIns,
        SpeakerArrangement *outputs, int32 numOuts) override
    {
        // Needs one bus each way with equal arrangements. The count check comes first so that
        // inputs[0] and outputs[0] exist when read.
        if (numIns != 1 || numOuts != 1 || inputs[0] != outputs[0])
            return kResultFalse;
        const int32 n = speakerCount(inputs[0]);
        // Mono and stereo are accepted; a refusal leaves the earlier m_channels in place.
        if (n < 1 || n > 2)
            return kResultFalse;
        m_channels = n;
        return kResultOk;
    }
    tresult getBusArrangement(int32, int32 index, SpeakerArrangement &arr) override
    {
        if (index != 0)
            return kInvalidArgument;
        arr = m_channels == 1 ? Speaker::kMono : Speaker::kStereo;
        return kResultOk;
    }
    tresult canProcessSampleSize(int32 size) override
    {
        return size == kSample32 ? kResultOk : kResultFalse;
    }
    uint32 getLatencySamples() override { return 0; }
    tresult setupProcessing(ProcessSetup &) override { return kResultOk; }
    tresult setProcessing(TBool) override { return kResultOk; }
    tresult process(ProcessData &data) override
    {
        // A call without buses counts as success, and the bus arrays are not touched.
        if (data.numInputs < 1 || data.numOutputs < 1)
            return kResultOk;
        const AudioBusBuffers &in = data.inputs[0];
        AudioBusBuffers &out = data.outputs[0];
        // Copies the channels both sides have. When the host processes in place, both pointers are
        // equal and the copy is skipped, as memcpy must not be given overlapping memory.
        for (int32 c = 0; c < out.numChannels && c < in.numChannels; ++c)
            if (in.channelBuffers32[c] != out.channelBuffers32[c])
                std::memcpy(out.channelBuffers32[c], in.channelBuffers32[c],
                    sizeof(float) * size_t(data.numSamples));
        return kResultOk;
    }
    uint32 getTailSamples() override { return 0; }

protected:
    // Stereo until the host agrees on another arrangement.
    int32 m_channels = 2;
};

} // namespace testplugin
