// Test module that records every call the host makes, in order, and whose
// answers a test sets through orvixProbeSet(key, value) (see Config).
// The component and its controller are separate objects unless
// "singleObject" is set.
#include "CallLog.h"
#include "PluginSupport.h"

#include <map>

using namespace testplugin;

namespace {

// Drives two plug-in classes from one module-wide table of switches and gathers their calls in one
// module-wide log. A test fills the table by key, lets the host work on the objects, then reads
// the log to compare the order of calls and their arguments. Methods look a switch up at the
// moment they are called, so a new value also reaches objects that already exist. Audio passes
// from the first input bus to the first output bus with 1 added to each sample, and a block leaves
// a single line in the log.
CallLog g_log;
// Guards g_config only; lines are added to g_log without holding it.
std::mutex g_configMutex;
std::map<std::string, int> g_config;

// A key that was never set reads as 0, so a switch is off until a test sets it, and setting it to
// 0 turns it off again. The mutex is not recursive: a caller that already holds g_configMutex must
// not call this.
int cfg(const char *key)
{
    std::lock_guard<std::mutex> lock(g_configMutex);
    const auto it = g_config.find(key);
    return it == g_config.end() ? 0 : it->second;
}

// The refusal wins: with both the given key and "notImplemented" set, the answer is kResultFalse.
// "notImplemented" has no key per call, so it changes setActive, setupProcessing and setProcessing
// together.
tresult answerOk(const char *refuseKey)
{
    if (cfg(refuseKey))
        return kResultFalse;
    return cfg("notImplemented") ? kNotImplemented : kResultOk;
}

constexpr Uid kComponentUid(0x2A2B3C01, 0x44445555, 0x66667777, 0x8888AAAA);
constexpr Uid kControllerUid(0x2A2B3C02, 0x44445555, 0x66667777, 0x8888AAAB);
// No entry of kClasses carries this id, so a host that asks the factory for it finds no class.
// getControllerClassId hands it out under "controllerUncreatable".
constexpr Uid kMissingUid(0x2A2B3C03, 0x44445555, 0x66667777, 0x8888AAAC);

// Controller part, shared by the separate controller and the single object.
struct ControllerPart
{
    // Stored without addRef, so it holds no reference of its own; a null from the host replaces
    // it.
    IComponentHandler *handler = nullptr;
    double value = 0.25;

    int32 paramCount() { return 1; }
    // Index 0 is the one valid index; 1 or -1 gives kInvalidArgument and leaves info untouched.
    // Otherwise info is reset first, so nothing the caller had in it survives in the fields not
    // set here.
    tresult paramInfo(int32 index, ParameterInfo &info)
    {
        if (index != 0)
            return kInvalidArgument;
        info = ParameterInfo();
        // process() uses the same id for the points it sends out under "outputParam", so the two
        // have to change together.
        info.id = 7;
        setTitle(info.title, "Probe");
        return kResultOk;
    }
};

// The controller as an object of its own. The name given at construction starts its log lines,
// which keeps them apart from the "component." and "single." lines of the other class.
class ProbeController final : public IEditController, public IConnectionPoint
{
public:
    explicit ProbeController(const char *who)
        : m_who(who)
    { }

    tresult queryInterface(const TUID iid, void **obj) override
    {
        if (answer<IEditController>(iid, this, obj) || answer<IPluginBase>(iid, this, obj))
            return kResultOk;
        // With "noControllerPoint" set the query runs on to kNoInterface, although the class still
        // implements the interface. This gives the host a controller that cannot be connected.
        if (!cfg("noControllerPoint") && answer<IConnectionPoint>(iid, this, obj))
            return kResultOk;
        // FUnknown is a base of both interfaces, so the cast has to name one path. It must stay
        // the same path, because hosts may compare FUnknown pointers to tell whether two
        // interfaces belong to one object.
        if (uidEquals(iid, FUnknown::iid.data())) {
            addRef();
            *obj = static_cast<IEditController *>(this);
            return kResultOk;
        }
        *obj = nullptr;
        return kNoInterface;
    }
    TESTPLUGIN_REFCOUNT(ProbeController)
    TESTPLUGIN_PARAMETER_TEXTS

    tresult initialize(FUnknown *) override
    {
        g_log.add(m_who + ".initialize");
        return cfg("refuseControllerInit") ? kResultFalse : kResultOk;
    }
    tresult terminate() override
    {
        g_log.add(m_who + ".terminate");
        return kResultOk;
    }
    tresult setComponentState(IBStream *s) override
    {
        // The line includes what was read from the stream, so a test can tell whether the host
        // passed on the "comp" that the component's getState writes.
        g_log.add(m_who + ".setComponentState " + readAll(s));
        return kResultOk;
    }
    tresult setState(IBStream *s) override
    {
        g_log.add(m_who + ".setState " + readAll(s));
        return kResultOk;
    }
    tresult getState(IBStream *s) override
    {
        // Three bytes without a terminating zero, and different from the component's "comp", so
        // mixed-up states show in the log. This call itself is not logged.
        s->write("ctl", 3, nullptr);
        return kResultOk;
    }
    int32 getParameterCount() override { return m_part.paramCount(); }
    tresult getParameterInfo(int32 i, ParameterInfo &info) override
    {
        return m_part.paramInfo(i, info);
    }
    ParamValue getParamNormalized(ParamID) override { return m_part.value; }
    tresult setParamNormalized(ParamID id, ParamValue v) override
    {
        // std::to_string prints six decimals: id 7 with 0.5 gives "controller.setParamNormalized
        // 7=0.500000", and a test has to expect that form.
        g_log.add(m_who + ".setParamNormalized " + std::to_string(id) + "=" + std::to_string(v));
        m_part.value = v;
        return kResultOk;
    }
    tresult setComponentHandler(IComponentHandler *h) override
    {
        m_part.handler = h;
        g_log.add(m_who + (h ? ".setComponentHandler" : ".setComponentHandler null"));
        // Calls back into the host before this method has returned, so the host is re-entered from
        // its own setComponentHandler call. The log line is added first and therefore stands ahead
        // of whatever the host does in response. The number set by the test is passed on as the
        // flags.
        if (h && cfg("restartFlags"))
            h->restartComponent(cfg("restartFlags"));
        return kResultOk;
    }
    IPlugView *createView(FIDString) override { return nullptr; }

    tresult connect(IConnectionPoint *) override
    {
        g_log.add(m_who + ".connect");
        return kResultOk;
    }
    tresult disconnect(IConnectionPoint *) override
    {
        g_log.add(m_who + ".disconnect");
        return kResultOk;
    }
    tresult notify(IMessage *) override { return kResultOk; }

private:
    std::string m_who;
    ControllerPart m_part;
};

// Component and processor in one object, and the controller too when "singleObject" is set.
// initialize, terminate, setState and getState exist in both the component and controller
// interfaces, and one override serves both, so those calls log as "component." whichever interface
// the host used.
class ProbeComponent final : public IComponent,
                             public IAudioProcessor,
                             public IConnectionPoint,
                             public IEditController
{
public:
    ProbeComponent() { g_log.add("component.created"); }
    ~ProbeComponent() { g_log.add("component.destroyed"); }

    tresult queryInterface(const TUID iid, void **obj) override
    {
        if (answer<IComponent>(iid, this, obj) || answer<IAudioProcessor>(iid, this, obj))
            return kResultOk;
        // IPluginBase is reached through IComponent and through IEditController, so a direct
        // conversion from this would be ambiguous. The inner cast settles on the IComponent path.
        if (uidEquals(iid, IPluginBase::iid.data())) {
            addRef();
            *obj = static_cast<IPluginBase *>(static_cast<IComponent *>(this));
            return kResultOk;
        }
        if (!cfg("noComponentPoint") && answer<IConnectionPoint>(iid, this, obj))
            return kResultOk;
        // Without the switch the host gets kNoInterface here and has to create the controller from
        // the id that getControllerClassId returns.
        if (cfg("singleObject") && answer<IEditController>(iid, this, obj))
            return kResultOk;
        if (uidEquals(iid, FUnknown::iid.data())) {
            addRef();
            *obj = static_cast<IComponent *>(this);
            return kResultOk;
        }
        *obj = nullptr;
        return kNoInterface;
    }
    TESTPLUGIN_REFCOUNT(ProbeComponent)
    TESTPLUGIN_PARAMETER_TEXTS

    // ---- component ----
    tresult initialize(FUnknown *) override
    {
        g_log.add("component.initialize");
        // The call is already logged when it is refused, and "refuseInit" wins over
        // "initNotImplemented".
        if (cfg("refuseInit"))
            return kResultFalse;
        return cfg("initNotImplemented") ? kNotImplemented : kResultOk;
    }
    tresult terminate() override
    {
        g_log.add("component.terminate");
        return kResultOk;
    }
    tresult getControllerClassId(TUID classId) override
    {
        std::memcpy(
            classId, cfg("controllerUncreatable") ? kMissingUid.data() : kControllerUid.data(), 16);
        return kResultOk;
    }
    tresult setIoMode(int32 mode) override
    {
        g_log.add("component.setIoMode " + std::to_string(mode));
        return kResultOk;
    }
    int32 getBusCount(int32 type, int32 dir) override
    {
        if (type != kAudio)
            return 0;
        // "noInputBus" is tested before "sideChain", so with both set there are no inputs. Outputs
        // stay at one bus whatever the switches say.
        if (dir == kInput && cfg("noInputBus"))
            return 0;
        return (dir == kInput && cfg("sideChain")) ? 2 : 1;
    }
    tresult getBusInfo(int32 type, int32 dir, int32 index, BusInfo &bus) override
    {
        if (type != kAudio || index < 0 || index >= getBusCount(type, dir))
            return kInvalidArgument;
        bus = BusInfo();
        bus.direction = dir;
        bus.channelCount = index == 0 ? channels(dir) : 2;
        // Under "auxOnly" even bus 0 is reported as auxiliary, which leaves the host without any
        // main bus in either direction.
        bus.busType = index == 0 && !cfg("auxOnly") ? kMain : kAux;
        if (cfg("controlVoltage"))
            bus.flags |= kIsControlVoltage;
        return kResultOk;
    }
    tresult getRoutingInfo(RoutingInfo &, RoutingInfo &) override { return kNotImplemented; }
    tresult activateBus(int32, int32 dir, int32 index, TBool state) override
    {
        g_log.add("component.activateBus " + std::to_string(dir) + " " + std::to_string(index) + " "
            + std::to_string(int(state)));
        return kResultOk;
    }
    tresult setActive(TBool state) override
    {
        g_log.add("component.setActive " + std::to_string(int(state)));
        return answerOk(state ? "refuseActivate" : "refuseDeactivate");
    }
    tresult setState(IBStream *s) override
    {
        g_log.add("component.setState " + readAll(s));
        return cfg("refuseSetState") ? kResultFalse : kResultOk;
    }
    tresult getState(IBStream *s) override
    {
        g_log.add("component.getState");
        // Refuses before writing, so the stream stays as the host passed it.
        if (cfg("refuseGetState"))
            return kResultFalse;
        s->write("comp", 4, nullptr);
        return kResultOk;
    }

    // ---- processor ----
    tresult setBusArrangements(SpeakerArrangement *inputs, int32 numIns,
        SpeakerArrangement *outputs, int32 numOuts) override
    {
        // Logs the first arrangement of each direction, or 0 where there is none; the arrays are
        // not read when their count is 0.
        g_log.add("processor.setBusArrangements " + std::to_string(numIns ? inputs[0] : 0) + " "
            + std::to_string(numOuts ? outputs[0] : 0));
        // A refusal leaves the channel counts as they were, so getBusInfo and getBusArrangement go
        // on reporting the earlier layout.
        if (cfg("refuseBusArrangements"))
            return kResultFalse;
        if (numIns > 0)
            m_inChannels = speakerCount(inputs[0]);
        if (numOuts > 0)
            m_outChannels = speakerCount(outputs[0]);
        return kResultOk;
    }
    tresult getBusArrangement(int32 dir, int32 index, SpeakerArrangement &arr) override
    {
        const int n = index == 0 ? channels(dir) : 2;
        // Beyond stereo the mask has the lowest n bits set: 6 channels give (1 << 6) - 1 = 63. The
        // shift needs n below 64, which also limits what "inChannels" and "outChannels" may be set
        // to.
        arr = n == 1 ? Speaker::kMono
            : n == 2 ? Speaker::kStereo
                     : SpeakerArrangement((1ull << n) - 1);
        return kResultOk;
    }
    tresult canProcessSampleSize(int32) override { return kResultOk; }
    uint32 getLatencySamples() override { return uint32(cfg("latency")); }
    tresult setupProcessing(ProcessSetup &setup) override
    {
        g_log.add("processor.setupProcessing " + std::to_string(setup.maxSamplesPerBlock) + " "
            + std::to_string(int(setup.sampleRate)));
        return answerOk("refuseSetupProcessing");
    }
    tresult setProcessing(TBool state) override
    {
        g_log.add("processor.setProcessing " + std::to_string(int(state)));
        return answerOk(state ? "refuseProcessing" : "refuseStopProcessing");
    }
    tresult process(ProcessData &data) override
    {
        // Collects the whole block in one line, for example "processor.process n=64 t=0 param
        // 7=0.500000@3 in0:ch=2,silent=0". The "t=" part is left out when the host gives no
        // context.
        std::string line = "processor.process n=" + std::to_string(data.numSamples);
        if (data.processContext)
            line += " t=" + std::to_string(data.processContext->projectTimeSamples);
        if (IParameterChanges *in = data.inputParameterChanges) {
            for (int32 i = 0; i < in->getParameterCount(); ++i) {
                IParamValueQueue *q = in->getParameterData(i);
                int32 offset = 0;
                ParamValue v = 0;
                // Every point of a queue is written with its offset, not just the last, so a test
                // can check sample-accurate automation. A null queue ends the loop at once.
                for (int32 p = 0; q && p < q->getPointCount(); ++p)
                    if (q->getPoint(p, offset, v) == kResultOk)
                        line += " param " + std::to_string(q->getParameterId()) + "="
                            + std::to_string(v) + "@" + std::to_string(offset);
            }
        }
        for (int32 b = 0; b < data.numInputs; ++b)
            line += " in" + std::to_string(b) + ":ch=" + std::to_string(data.inputs[b].numChannels)
                + ",silent=" + std::to_string(data.inputs[b].silenceFlags);
        // Bus 0 channel 0 + 1, so a test sees which buffers were handed over.
        if (data.numInputs > 0 && data.numOutputs > 0) {
            const AudioBusBuffers &in = data.inputs[0];
            AudioBusBuffers &out = data.outputs[0];
            // Stops at the smaller channel count; with 1 input and 2 output channels, the second
            // output channel is not written.
            for (int32 c = 0; c < out.numChannels && c < in.numChannels; ++c)
                for (int32 i = 0; i < data.numSamples; ++i)
                    out.channelBuffers32[c][i] = in.channelBuffers32[c][i] + 1.0f;
        }
        // Further input buses do not reach the output; only their sum shows that the right buffers
        // came through. Two channels of 64 samples at 0.25 give "side-sum=32", and the cast to int
        // drops any fraction.
        for (int32 b = 1; b < data.numInputs; ++b) {
            float sum = 0;
            for (int32 c = 0; c < data.inputs[b].numChannels; ++c)
                for (int32 i = 0; i < data.numSamples; ++i)
                    sum += data.inputs[b].channelBuffers32[c][i];
            line += " side-sum=" + std::to_string(int(sum));
        }
        // Sends two points for parameter 7, 0.1 at offset 0 and 0.9 at offset 5. index merely
        // receives the positions the host reports back. If the host returns no queue, nothing is
        // sent.
        if (cfg("outputParam") && data.outputParameterChanges) {
            int32 index = 0;
            if (IParamValueQueue *q = data.outputParameterChanges->addParameterData(7, index)) {
                q->addPoint(0, 0.1, index);
                q->addPoint(5, 0.9, index);
            }
        }
        // Under "processError" the line, the output samples and the output points are already in
        // place; only the result code changes.
        g_log.add(line);
        return cfg("processError") ? kResultFalse : kResultOk;
    }
    uint32 getTailSamples() override { return 33; }

    // ---- connection point ----
    tresult connect(IConnectionPoint *) override
    {
        g_log.add("component.connect");
        return kResultOk;
    }
    tresult disconnect(IConnectionPoint *) override
    {
        g_log.add("component.disconnect");
        return kResultOk;
    }
    tresult notify(IMessage *) override { return kResultOk; }

    // ---- controller face (single object only) ----
    tresult setComponentState(IBStream *) override
    {
        g_log.add("single.setComponentState");
        return kResultOk;
    }
    int32 getParameterCount() override { return m_part.paramCount(); }
    tresult getParameterInfo(int32 i, ParameterInfo &info) override
    {
        return m_part.paramInfo(i, info);
    }
    ParamValue getParamNormalized(ParamID) override { return m_part.value; }
    tresult setParamNormalized(ParamID, ParamValue v) override
    {
        // Unlike the separate controller, this leaves no line in the log.
        m_part.value = v;
        return kResultOk;
    }
    // "restartFlags" has no effect on the single object: the handler is stored and logged but not
    // called.
    tresult setComponentHandler(IComponentHandler *h) override
    {
        m_part.handler = h;
        g_log.add(h ? "single.setComponentHandler" : "single.setComponentHandler null");
        return kResultOk;
    }
    IPlugView *createView(FIDString) override { return nullptr; }

private:
    // A forced count wins over the one agreed in setBusArrangements: with "inChannels" at 1, input
    // bus 0 still reports 1 channel after the host has set stereo. Since 0 means not set, a count
    // of 0 cannot be forced.
    int channels(int32 dir) const
    {
        const int forced = cfg(dir == kInput ? "inChannels" : "outChannels");
        if (forced)
            return forced;
        return dir == kInput ? m_inChannels : m_outChannels;
    }

    int m_inChannels = 2;
    int m_outChannels = 2;
    ControllerPart m_part;
};

FUnknown *createComponent()
{
    // The object has several FUnknown bases, so the cast picks the one to return; without it the
    // conversion would not compile.
    return static_cast<IComponent *>(new ProbeComponent);
}
FUnknown *createController()
{
    return static_cast<IEditController *>(new ProbeController("controller"));
}

const ClassEntry kClasses[] = {
    { kComponentUid, kAudioEffectClass, "ORVIX Probe", "Fx", createComponent },
    { kControllerUid, kComponentControllerClass, "ORVIX Probe Controller", "", createController },
};

} // namespace

TESTPLUGIN_EXPORT_FACTORY(kClasses)

extern "C" __attribute__((visibility("default"))) void orvixProbeSet(const char *key, int value)
{
    std::lock_guard<std::mutex> lock(g_configMutex);
    g_config[key] = value;
}
// Clears the switches and the log, but not what living objects hold, such as their channel counts
// and parameter value. The inner block releases g_configMutex before the log is cleared, so the
// mutex is not held during that call.
extern "C" __attribute__((visibility("default"))) void orvixProbeReset()
{
    {
        std::lock_guard<std::mutex> lock(g_configMutex);
        g_config.clear();
    }
    g_log.clear();
}
extern "C" __attribute__((visibility("default"))) const char *orvixProbeLog()
{
    return g_log.read();
}
