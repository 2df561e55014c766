/*
 * Declares the data records and abstract interfaces through which the host and a plug-in's audio
 * side talk. Plug-ins are built separately and reach these by memory layout, so field order, field
 * sizes and the order of virtual methods are a binary contract: a member moved or inserted would
 * make both sides read different things. A host sets up an IAudioProcessor with ProcessSetup,
 * activates the IComponent, then passes one ProcessData per block, which points to the buffers,
 * parameter changes and transport state of that block.
 */
#pragma once

// Audio-side interfaces of our plug-in layer: component, processor,
// connection points, per-block parameter changes and events.

#include "platform/vst3/Vst3Base.h"

namespace vst3 {

using ParamID = uint32;
using ParamValue = double;
using SpeakerArrangement = uint64;
using Sample32 = float;
using TSamples = int64;

namespace Speaker {
    // One bit per speaker. The literals are plain int, so a speaker at bit 31 or above would need
    // a 64-bit literal.
    constexpr SpeakerArrangement kLeft = 1 << 0;
    constexpr SpeakerArrangement kRight = 1 << 1;
    constexpr SpeakerArrangement kCenter = 1 << 2;
    // A mono bus is the mono speaker alone, not the centre one.
    constexpr SpeakerArrangement kMonoSpeaker = 1 << 19;
    constexpr SpeakerArrangement kMono = kMonoSpeaker; // 0x80000
    constexpr SpeakerArrangement kStereo = kLeft | kRight; // 3
} // namespace Speaker

// Counts the set bits, which gives the channel count of an arrangement: kStereo (binary 11) gives
// 2, kMono (bit 19 alone) gives 1, and 0 gives 0. The type is unsigned, so the shift brings in
// zeros and the loop ends.
inline int32 speakerCount(SpeakerArrangement arr)
{
    int32 n = 0;
    while (arr) {
        n += int32(arr & 1);
        arr >>= 1;
    }
    return n;
}

// The underlying types are fixed because these values cross the plug-in boundary as plain 32-bit
// integers in the records and calls below.
enum MediaType : int32 { kAudio = 0, kEvent = 1 };
enum BusDirection : int32 { kInput = 0, kOutput = 1 };
enum BusType : int32 { kMain = 0, kAux = 1 };
enum BusFlags : uint32 { kDefaultActive = 1u << 0, kIsControlVoltage = 1u << 1 };
enum IoMode : int32 { kSimple = 0, kAdvanced = 1, kOfflineProcessing = 2 };
enum ProcessMode : int32 { kRealtime = 0, kPrefetch = 1, kOffline = 2 };
enum SymbolicSampleSize : int32 { kSample32 = 0, kSample64 = 1 };

struct BusInfo
{
    int32 mediaType = kAudio;
    int32 direction = kInput;
    int32 channelCount = 0;
    char16 name[128] = {};
    int32 busType = kMain;
    uint32 flags = 0;
};

struct RoutingInfo
{
    int32 mediaType = kAudio;
    int32 busIndex = 0;
    int32 channel = 0;
};

struct ProcessSetup
{
    int32 processMode = kRealtime;
    int32 symbolicSampleSize = kSample32;
    // The upper limit for numSamples in the blocks that follow; a plug-in may size its buffers by
    // it.
    int32 maxSamplesPerBlock = 0;
    double sampleRate = 0.0;
};

struct AudioBusBuffers
{
    int32 numChannels = 0;
    // One bit per channel, lowest bit for channel 0: the value 3 marks the first two channels as
    // silent.
    uint64 silenceFlags = 0;
    // An array of numChannels pointers, one to the samples of each channel, so channels are not
    // interleaved.
    Sample32 **channelBuffers32 = nullptr;
};

struct Chord
{
    uint8 keyNote = 0;
    uint8 rootNote = 0;
    int16 chordMask = 0;
};

struct FrameRate
{
    uint32 framesPerSecond = 0;
    uint32 flags = 0;
};

struct ProcessContext
{
    // Bits combined in state. The Valid bits tell which of the fields below may be read: a playing
    // transport with a known tempo has 2 + 1024 = 1026, and without the 1024 the tempo field means
    // nothing.
    enum StatesAndFlags : uint32 {
        kPlaying = 1 << 1,
        kSystemTimeValid = 1 << 8,
        kTempoValid = 1 << 10,
        kTimeSigValid = 1 << 13,
        kContTimeValid = 1 << 17,
    };

    uint32 state = 0;
    double sampleRate = 0.0;
    TSamples projectTimeSamples = 0;
    int64 systemTime = 0;
    TSamples continousTimeSamples = 0;
    double projectTimeMusic = 0.0;
    double barPositionMusic = 0.0;
    double cycleStartMusic = 0.0;
    double cycleEndMusic = 0.0;
    double tempo = 0.0;
    int32 timeSigNumerator = 0;
    int32 timeSigDenominator = 0;
    Chord chord;
    int32 smpteOffsetSubframes = 0;
    FrameRate frameRate;
    int32 samplesToNextClock = 0;
};

// One parameter's points within a block.
class IParamValueQueue : public FUnknown
{
public:
    virtual ParamID getParameterId() = 0;
    virtual int32 getPointCount() = 0;
    virtual tresult getPoint(int32 index, int32 &sampleOffset, ParamValue &value) = 0;
    // index is an output: it receives the position of the point that was added.
    virtual tresult addPoint(int32 sampleOffset, ParamValue value, int32 &index) = 0;

    static constexpr Uid iid { 0x01263A18, 0xED074F6F, 0x98C9D356, 0x4686F9BA };

protected:
    // Protected and not virtual, here and in the interfaces below: nobody can delete an object
    // through an interface pointer, and no destructor entry is added to the virtual table that
    // plug-ins rely on.
    ~IParamValueQueue() = default;
};

// Every parameter that changes within a block.
class IParameterChanges : public FUnknown
{
public:
    virtual int32 getParameterCount() = 0;
    virtual IParamValueQueue *getParameterData(int32 index) = 0;
    // Gives the queue for id, with its position in index.
    virtual IParamValueQueue *addParameterData(const ParamID &id, int32 &index) = 0;

    static constexpr Uid iid { 0xA4779663, 0x0BB64A56, 0xB44384A8, 0x466FEB9D };

protected:
    ~IParameterChanges() = default;
};

// A note or other event of a block; the host never sends any, so only the
// frame of it is laid down.
struct Event
{
    int32 busIndex = 0;
    int32 sampleOffset = 0;
    double ppqPosition = 0.0;
    uint16 flags = 0;
    // The fields up to here end at byte 20, and the alignment puts the payload at byte 24, so an
    // Event takes 48 bytes. In an array of events, any other size would shift the ones after the
    // first.
    uint16 type = 0;
    // The kind-specific part; some kinds hold pointers and doubles.
    alignas(8) uint8 payload[24] = {};
};

class IEventList : public FUnknown
{
public:
    virtual int32 getEventCount() = 0;
    virtual tresult getEvent(int32 index, Event &e) = 0;
    virtual tresult addEvent(Event &e) = 0;

    static constexpr Uid iid { 0x3A2C4214, 0x346349FE, 0xB2C4F397, 0xB9695A44 };

protected:
    ~IEventList() = default;
};

struct ProcessData
{
    int32 processMode = kRealtime;
    int32 symbolicSampleSize = kSample32;
    int32 numSamples = 0;
    int32 numInputs = 0;
    int32 numOutputs = 0;
    // Arrays of numInputs and numOutputs entries, one AudioBusBuffers per bus.
    AudioBusBuffers *inputs = nullptr;
    AudioBusBuffers *outputs = nullptr;
    IParameterChanges *inputParameterChanges = nullptr;
    IParameterChanges *outputParameterChanges = nullptr;
    IEventList *inputEvents = nullptr;
    IEventList *outputEvents = nullptr;
    ProcessContext *processContext = nullptr;
};

// The plug-in's main object: buses, state, activation.
class IComponent : public IPluginBase
{
public:
    virtual tresult getControllerClassId(TUID classId) = 0;
    virtual tresult setIoMode(int32 mode) = 0;
    // type is a MediaType and dir a BusDirection. Both travel as int32, so the compiler does not
    // notice when they are swapped.
    virtual int32 getBusCount(int32 type, int32 dir) = 0;
    virtual tresult getBusInfo(int32 type, int32 dir, int32 index, BusInfo &bus) = 0;
    virtual tresult getRoutingInfo(RoutingInfo &in, RoutingInfo &out) = 0;
    virtual tresult activateBus(int32 type, int32 dir, int32 index, TBool state) = 0;
    // Comes after setupProcessing and before setProcessing(true); on the way down, processing
    // stops before the component is made inactive.
    virtual tresult setActive(TBool state) = 0;
    virtual tresult setState(IBStream *state) = 0;
    virtual tresult getState(IBStream *state) = 0;

    static constexpr Uid iid { 0xE831FF31, 0xF2D54301, 0x928EBBEE, 0x25697802 };

protected:
    ~IComponent() = default;
};

// The audio side of a component.
class IAudioProcessor : public FUnknown
{
public:
    // Each array holds one arrangement per bus, not per channel: a single stereo output is numOuts
    // = 1 with outputs[0] = kStereo.
    virtual tresult setBusArrangements(
        SpeakerArrangement *inputs, int32 numIns, SpeakerArrangement *outputs, int32 numOuts)
        = 0;
    virtual tresult getBusArrangement(int32 dir, int32 index, SpeakerArrangement &arr) = 0;
    virtual tresult canProcessSampleSize(int32 symbolicSampleSize) = 0;
    virtual uint32 getLatencySamples() = 0;
    virtual tresult setupProcessing(ProcessSetup &setup) = 0;
    virtual tresult setProcessing(TBool state) = 0;
    virtual tresult process(ProcessData &data) = 0;
    virtual uint32 getTailSamples() = 0;

    static constexpr Uid iid { 0x42043F99, 0xB7DA453C, 0xA569E79D, 0x9AAEC33D };

protected:
    ~IAudioProcessor() = default;
};

using AttrID = const char *;

// Typed values of a message, by name.
class IAttributeList : public FUnknown
{
public:
    virtual tresult setInt(AttrID id, int64 value) = 0;
    virtual tresult getInt(AttrID id, int64 &value) = 0;
    virtual tresult setFloat(AttrID id, double value) = 0;
    virtual tresult getFloat(AttrID id, double &value) = 0;
    virtual tresult setString(AttrID id, const char16 *string) = 0;
    // The size is in bytes, not characters: a buffer of 128 char16 is passed as 256.
    virtual tresult getString(AttrID id, char16 *string, uint32 sizeInBytes) = 0;
    virtual tresult setBinary(AttrID id, const void *data, uint32 sizeInBytes) = 0;
    // Hands back a pointer and a size instead of filling a buffer of the caller's, unlike
    // getString.
    virtual tresult getBinary(AttrID id, const void *&data, uint32 &sizeInBytes) = 0;

    static constexpr Uid iid { 0x1E5F0AEB, 0xCC7F4533, 0xA2544011, 0x38AD5EE4 };

protected:
    ~IAttributeList() = default;
};

// One message between a component and its controller.
class IMessage : public FUnknown
{
public:
    virtual FIDString getMessageID() = 0;
    virtual void setMessageID(FIDString id) = 0;
    virtual IAttributeList *getAttributes() = 0;

    static constexpr Uid iid { 0x936F033B, 0xC6C047DB, 0xBB0882F8, 0x13C1E613 };

protected:
    ~IMessage() = default;
};

// What a processor tells the host about the transport fields it reads.
class IProcessContextRequirements : public FUnknown
{
public:
    // A bit mask, so several needs fit into one answer.
    virtual uint32 getProcessContextRequirements() = 0;

    static constexpr Uid iid { 0x2A654303, 0xEF764E3D, 0x95B5FE83, 0x730EF6D0 };

protected:
    ~IProcessContextRequirements() = default;
};

// Private channel between a component and its controller.
class IConnectionPoint : public FUnknown
{
public:
    // Links one direction only, so a pair that talks both ways needs a call on each side.
    virtual tresult connect(IConnectionPoint *other) = 0;
    virtual tresult disconnect(IConnectionPoint *other) = 0;
    virtual tresult notify(IMessage *message) = 0;

    static constexpr Uid iid { 0x70A4156F, 0x6E6E4026, 0x989148BF, 0xAA60D8D1 };

protected:
    ~IConnectionPoint() = default;
};

} // namespace vst3
