// Test module: a mono/stereo gain with one parameter ("Gain", normalised,
// factor = 2 x value), a separate controller and an editor made of a plain
// widget with a slider. The slider only reports edits through the host's
// handler; the controller learns the applied value back from the
// processor's output parameter changes.
#include "CallLog.h"
#include "PluginSupport.h"

#include <QSlider>
#include <QVBoxLayout>
#include <QWidget>

using namespace testplugin;

namespace {

// Passes audio through a gain factor and logs the host's calls so that a test can check their
// order and values. A slider move goes from the view to the controller, on to the host's handler,
// and takes effect when the host hands it to the processor's process as an input parameter change.
// The applied value goes out again as an output parameter change, for the host to give to the
// controller's setParamNormalized. Processor and controller hold no pointer to each other; the
// host carries values and state between them. The log and the pointer to the attached view are
// shared by the whole module, and the exported functions at the end work on them.
CallLog g_log;
class GainView;
// The view that is attached right now, for the test's resize request.
GainView *g_attachedView = nullptr;

constexpr Uid kComponentUid(0x1A2B3C01, 0x44445555, 0x66667777, 0x88889999);
constexpr Uid kControllerUid(0x1A2B3C02, 0x44445555, 0x66667777, 0x8888999A);
constexpr ParamID kGainId = 0;
// Each saved state is 8 bytes: one of these 4-byte marks, then a 4-byte value. The marks differ,
// so a processor state given to the controller's setState is refused, and the reverse.
constexpr char kComponentMagic[4] = { 'O', 'G', 'N', '1' };
constexpr char kControllerMagic[4] = { 'O', 'G', 'C', '1' };

// The processing half. It keeps the gain and the channel count, and knows nothing of the editor.
class GainComponent final : public IComponent, public IAudioProcessor, public IConnectionPoint
{
public:
    tresult queryInterface(const TUID iid, void **obj) override
    {
        if (answer<IComponent>(iid, this, obj) || answer<IPluginBase>(iid, this, obj)
            || answer<IAudioProcessor>(iid, this, obj) || answer<IConnectionPoint>(iid, this, obj))
            return kResultOk;
        // Several bases of this class derive from FUnknown, so a plain conversion would be
        // ambiguous. Going through IComponent each time gives the object one constant FUnknown
        // address, by which a host can compare identities.
        if (uidEquals(iid, FUnknown::iid.data())) {
            addRef();
            *obj = static_cast<IComponent *>(this);
            return kResultOk;
        }
        *obj = nullptr;
        return kNoInterface;
    }
    TESTPLUGIN_REFCOUNT(GainComponent)

    tresult initialize(FUnknown *context) override
    {
        IPtr<IHostApplication> host = vst3::queryInterface<IHostApplication>(context);
        // Zero-filled, so without a host application the loop below stops at once and the log line
        // ends after "host=".
        char16 name[128] = {};
        if (host)
            host->getName(name);
        std::string ascii;
        for (int i = 0; name[i]; ++i)
            ascii += char(name[i]);
        g_log.add("component.initialize host=" + ascii);
        return kResultOk;
    }
    tresult terminate() override { return kResultOk; }
    tresult getControllerClassId(TUID classId) override
    {
        // Must be the id under which kClasses registers the controller, as the host creates the
        // controller from it.
        std::memcpy(classId, kControllerUid.data(), 16);
        return kResultOk;
    }
    tresult setIoMode(int32) override { return kResultOk; }
    int32 getBusCount(int32 type, int32) override { return type == kAudio ? 1 : 0; }
    tresult getBusInfo(int32 type, int32 dir, int32 index, BusInfo &bus) override
    {
        if (type != kAudio || index != 0)
            return kInvalidArgument;
        bus = BusInfo();
        bus.direction = dir;
        // One count serves both directions, because setBusArrangements accepts only equal input
        // and output arrangements.
        bus.channelCount = m_channels;
        return kResultOk;
    }
    tresult getRoutingInfo(RoutingInfo &, RoutingInfo &) override { return kNotImplemented; }
    tresult activateBus(int32, int32, int32, TBool) override { return kResultOk; }
    tresult setActive(TBool) override { return kResultOk; }
    tresult setState(IBStream *state) override
    {
        const std::string bytes = readAll(state);
        // The length is checked first, so that the comparison and the copy below stay inside the
        // bytes read. A refused state leaves the gain as it was.
        if (bytes.size() != 8 || std::memcmp(bytes.data(), kComponentMagic, 4) != 0)
            return kResultFalse;
        float g = 0;
        std::memcpy(&g, bytes.data() + 4, 4);
        m_gain.store(g);
        g_log.add("component.setState");
        return kResultOk;
    }
    tresult getState(IBStream *state) override
    {
        const float g = m_gain.load();
        // Mark first, then the float in the machine's byte order: the layout that setState here
        // and the controller's setComponentState both expect.
        state->write(kComponentMagic, 4, nullptr);
        state->write(&g, 4, nullptr);
        return kResultOk;
    }

    tresult setBusArrangements(SpeakerArrangement *inputs, int32 numIns,
        SpeakerArrangement *outputs, int32 numOuts) override
    {
        // The counts are tested before the arrays are read, so a call with no buses never touches
        // inputs[0] or outputs[0]. A refusal keeps the previous channel count.
        if (numIns != 1 || numOuts != 1 || inputs[0] != outputs[0])
            return kResultFalse;
        if (inputs[0] != Speaker::kMono && inputs[0] != Speaker::kStereo)
            return kResultFalse;
        m_channels = speakerCount(inputs[0]);
        return kResultOk;
    }
    tresult getBusArrangement(int32, int32 index, SpeakerArrangement &arr) override
    {
        if (index != 0)
            return kInvalidArgument;
        arr = m_channels == 1 ? Speaker::kMono : Speaker::kStereo;
        return kResultOk;
    }
    tresult canProcessSampleSize(int32 s) override
    {
        // process reads and writes channelBuffers32 only, so 64-bit samples have to be turned down
        // here.
        return s == kSample32 ? kResultOk : kResultFalse;
    }
    uint32 getLatencySamples() override { return 0; }
    tresult setupProcessing(ProcessSetup &) override { return kResultOk; }
    tresult setProcessing(TBool) override { return kResultOk; }
    tresult process(ProcessData &data) override
    {
        bool changed = false;
        if (IParameterChanges *in = data.inputParameterChanges) {
            for (int32 i = 0; i < in->getParameterCount(); ++i) {
                IParamValueQueue *q = in->getParameterData(i);
                int32 offset = 0;
                ParamValue v = 0;
                // Takes the last point of the queue and ignores its offset: the whole block gets
                // the newest value, with no ramp. With points 0.2 and 0.75 in one block, 0.75 is
                // stored and every sample is multiplied by 1.5.
                if (q && q->getParameterId() == kGainId && q->getPointCount() > 0
                    && q->getPoint(q->getPointCount() - 1, offset, v) == kResultOk) {
                    m_gain.store(float(v));
                    changed = true;
                }
            }
        }
        // The default of 0.5 gives a factor of 1.0, so the sound passes unchanged; 0 is silence
        // and 1.0 doubles the samples.
        const float factor = 2.0f * m_gain.load();
        if (data.numInputs > 0 && data.numOutputs > 0) {
            const AudioBusBuffers &in = data.inputs[0];
            AudioBusBuffers &out = data.outputs[0];
            // Stops at the smaller channel count; further output channels are not written.
            for (int32 c = 0; c < out.numChannels && c < in.numChannels; ++c)
                for (int32 i = 0; i < data.numSamples; ++i)
                    out.channelBuffers32[c][i] = in.channelBuffers32[c][i] * factor;
        }
        // Sent only in a block that brought a new gain, so the host hears back what was really
        // applied. It is the normalised value, not the factor.
        if (changed && data.outputParameterChanges) {
            int32 index = 0;
            if (IParamValueQueue *q = data.outputParameterChanges->addParameterData(kGainId, index))
                q->addPoint(0, double(m_gain.load()), index);
        }
        return kResultOk;
    }
    uint32 getTailSamples() override { return 0; }

    tresult connect(IConnectionPoint *) override { return kResultOk; }
    tresult disconnect(IConnectionPoint *) override { return kResultOk; }
    tresult notify(IMessage *) override { return kResultOk; }

private:
    int32 m_channels = 2;
    // Atomic because the audio thread stores it in process while the host may save or load the
    // state from another thread.
    std::atomic<float> m_gain { 0.5f };
};

class GainController;

// The editor. It holds a reference on its controller for its whole life, so the slider's callback
// can use the controller without a check.
class GainView final : public IPlugView, public IPlugViewContentScaleSupport
{
public:
    explicit GainView(GainController *controller);
    ~GainView();

    tresult queryInterface(const TUID iid, void **obj) override
    {
        if (answer<IPlugView>(iid, this, obj)
            || answer<IPlugViewContentScaleSupport>(iid, this, obj))
            return kResultOk;
        if (uidEquals(iid, FUnknown::iid.data())) {
            addRef();
            *obj = static_cast<IPlugView *>(this);
            return kResultOk;
        }
        *obj = nullptr;
        return kNoInterface;
    }
    TESTPLUGIN_REFCOUNT(GainView)

    tresult isPlatformTypeSupported(FIDString type) override
    {
        return std::strcmp(type, kPlatformTypeX11EmbedWindowID) == 0 ? kResultOk : kResultFalse;
    }
    tresult attached(void *parent, FIDString type) override;
    tresult removed() override
    {
        // The widget is a child of the host's widget, so this has to run before the host destroys
        // its own. Clearing the pointer afterwards keeps the destructor from deleting the widget
        // again.
        delete m_widget;
        m_widget = nullptr;
        g_attachedView = nullptr;
        g_log.add("view.removed");
        return kResultOk;
    }
    tresult onSize(ViewRect *newSize) override
    {
        if (!newSize)
            return kInvalidArgument;
        // The stored rectangle is what getSize reports and what attached gives to the next widget.
        m_rect = *newSize;
        g_log.add("view.onSize " + std::to_string(m_rect.getWidth()) + "x"
            + std::to_string(m_rect.getHeight()));
        return kResultOk;
    }
    tresult getSize(ViewRect *size) override
    {
        *size = m_rect;
        return kResultOk;
    }
    tresult setFrame(IPlugFrame *frame) override
    {
        m_frame = frame;
        return kResultOk;
    }
    tresult onWheel(float) override { return kResultFalse; }
    tresult onKeyDown(char16, int16, int16) override { return kResultFalse; }
    tresult onKeyUp(char16, int16, int16) override { return kResultFalse; }
    tresult onFocus(TBool) override { return kResultOk; }
    tresult canResize() override { return kResultFalse; }
    tresult checkSizeConstraint(ViewRect *) override { return kResultFalse; }
    tresult setContentScaleFactor(float factor) override
    {
        // Logged as whole per cent: a factor of 1.5 gives "view.scale 150".
        g_log.add("view.scale " + std::to_string(int(factor * 100)));
        return kResultOk;
    }

    IPlugFrame *frame() const { return m_frame; }

private:
    GainController *m_controller;
    QWidget *m_widget = nullptr;
    IPlugFrame *m_frame = nullptr;
    ViewRect m_rect { 0, 0, 300, 120 };
};

// The editing half. Its gain is a copy for display, filled from the processor's state or by the
// host, and it does not itself touch the sound.
class GainController final : public IEditController, public IConnectionPoint
{
public:
    tresult queryInterface(const TUID iid, void **obj) override
    {
        if (answer<IEditController>(iid, this, obj) || answer<IPluginBase>(iid, this, obj)
            || answer<IConnectionPoint>(iid, this, obj))
            return kResultOk;
        if (uidEquals(iid, FUnknown::iid.data())) {
            addRef();
            *obj = static_cast<IEditController *>(this);
            return kResultOk;
        }
        *obj = nullptr;
        return kNoInterface;
    }
    TESTPLUGIN_REFCOUNT(GainController)
    TESTPLUGIN_PARAMETER_TEXTS

    tresult initialize(FUnknown *) override
    {
        g_log.add("controller.initialize");
        return kResultOk;
    }
    tresult terminate() override
    {
        g_log.add("controller.terminate");
        return kResultOk;
    }
    tresult setComponentState(IBStream *state) override
    {
        const std::string bytes = readAll(state);
        // Reads the processor's state, hence the processor's mark. Other bytes leave the gain
        // alone, but the call is still logged and answered with kResultOk.
        if (bytes.size() == 8 && std::memcmp(bytes.data(), kComponentMagic, 4) == 0) {
            float g = 0;
            std::memcpy(&g, bytes.data() + 4, 4);
            m_gain = g;
        }
        g_log.add("controller.setComponentState");
        return kResultOk;
    }
    tresult setState(IBStream *state) override
    {
        const std::string bytes = readAll(state);
        if (bytes.size() != 8 || std::memcmp(bytes.data(), kControllerMagic, 4) != 0)
            return kResultFalse;
        // Reached only with the controller's own mark and exactly 8 bytes, so a refused state
        // neither changes the zoom nor adds a log line.
        std::memcpy(&m_zoom, bytes.data() + 4, 4);
        g_log.add("controller.setState zoom=" + std::to_string(m_zoom));
        return kResultOk;
    }
    tresult getState(IBStream *state) override
    {
        state->write(kControllerMagic, 4, nullptr);
        state->write(&m_zoom, 4, nullptr);
        return kResultOk;
    }
    int32 getParameterCount() override { return 1; }
    tresult getParameterInfo(int32 index, ParameterInfo &info) override
    {
        if (index != 0)
            return kInvalidArgument;
        info = ParameterInfo();
        info.id = kGainId;
        setTitle(info.title, "Gain");
        info.defaultNormalizedValue = 0.5;
        info.flags = ParameterInfo::kCanAutomate;
        return kResultOk;
    }
    ParamValue getParamNormalized(ParamID id) override { return id == kGainId ? m_gain : 0.0; }
    tresult setParamNormalized(ParamID id, ParamValue value) override
    {
        if (id != kGainId)
            return kInvalidArgument;
        // Changes the copy only and calls no handler; otherwise a value coming back from the
        // processor would be reported as a new edit.
        m_gain = value;
        return kResultOk;
    }
    tresult setComponentHandler(IComponentHandler *handler) override
    {
        // Kept as a plain pointer without a reference, so the host has to keep the handler alive
        // until it sets another one or null.
        m_handler = handler;
        g_log.add(
            handler ? "controller.setComponentHandler" : "controller.setComponentHandler null");
        return kResultOk;
    }
    IPlugView *createView(FIDString name) override
    {
        if (std::strcmp(name, kEditorViewName) != 0)
            return nullptr;
        return new GainView(this);
    }

    tresult connect(IConnectionPoint *) override
    {
        g_log.add("controller.connect");
        return kResultOk;
    }
    tresult disconnect(IConnectionPoint *) override
    {
        g_log.add("controller.disconnect");
        return kResultOk;
    }
    tresult notify(IMessage *) override { return kResultOk; }

    // An edit from the editor: reported to the host only.
    void edit(double value)
    {
        // Without a handler there is nobody to tell, and the edit is dropped.
        if (!m_handler)
            return;
        // Begin, perform and end must come in this order, as the host treats them as one gesture.
        // m_gain stays untouched: it follows once the host passes the applied value to
        // setParamNormalized.
        m_handler->beginEdit(kGainId);
        m_handler->performEdit(kGainId, value);
        m_handler->endEdit(kGainId);
    }
    void zoom(int32 z) { m_zoom = z; }

private:
    IComponentHandler *m_handler = nullptr;
    double m_gain = 0.5;
    // Has no effect on the sound or the view; it gives the controller a state of its own to save
    // and restore.
    int32 m_zoom = 100;
};

GainView::GainView(GainController *controller)
    : m_controller(controller)
{
    m_controller->addRef();
}

GainView::~GainView()
{
    // Tests for this view first, so that destroying an older view does not clear the pointer to a
    // newer one.
    if (g_attachedView == this)
        g_attachedView = nullptr;
    delete m_widget;
    // Released last: this may destroy the controller, which the slider's callback uses for as long
    // as the widget exists.
    m_controller->release();
}

tresult GainView::attached(void *parent, FIDString type)
{
    if (std::strcmp(type, kPlatformTypeX11EmbedWindowID) != 0)
        return kResultFalse;
    // The parent is an X11 window id carried in a pointer. QWidget::find knows only widgets of
    // this process and this Qt, so the host must pass the window of a Qt widget that shares both;
    // for any other window attaching fails before anything is created.
    QWidget *host = QWidget::find(WId(reinterpret_cast<quintptr>(parent)));
    if (!host)
        return kResultFalse;
    m_widget = new QWidget(host);
    m_widget->setObjectName(QStringLiteral("gainEditor"));
    auto *layout = new QVBoxLayout(m_widget);
    auto *slider = new QSlider(Qt::Horizontal, m_widget);
    slider->setObjectName(QStringLiteral("gainSlider"));
    slider->setRange(0, 100);
    // Adding 0.5 rounds to the nearest step: 0.29 * 100 comes out just below 29 and would
    // otherwise be cut to 28. The value is set before the signal is connected, so opening the
    // editor reports no edit.
    slider->setValue(int(m_controller->getParamNormalized(kGainId) * 100 + 0.5));
    layout->addWidget(slider);
    GainController *controller = m_controller;
    // Position 75 is reported as 0.75. With m_widget as the context object, the connection ends
    // when the widget is deleted.
    QObject::connect(slider, &QSlider::valueChanged, m_widget,
        [controller](int v) { controller->edit(v / 100.0); });
    m_widget->resize(m_rect.getWidth(), m_rect.getHeight());
    m_widget->show();
    g_attachedView = this;
    g_log.add("view.attached");
    return kResultOk;
}

FUnknown *createComponent()
{
    // Takes the same path through IComponent as queryInterface, so the factory hands out the same
    // FUnknown address.
    return static_cast<IComponent *>(new GainComponent);
}
FUnknown *createController()
{
    return static_cast<IEditController *>(new GainController);
}

const ClassEntry kClasses[] = {
    { kComponentUid, kAudioEffectClass, "ORVIX Test Gain", "Fx|Tools", createComponent },
    { kControllerUid, kComponentControllerClass, "ORVIX Test Gain Controller", "",
        createController },
};

} // namespace

TESTPLUGIN_EXPORT_FACTORY(kClasses)

extern "C" __attribute__((visibility("default"))) const char *orvixGainLog()
{
    // The text is a copy that stays valid until the next read; clearing the log does not change
    // it.
    return g_log.read();
}
extern "C" __attribute__((visibility("default"))) void orvixGainClearLog()
{
    g_log.clear();
}

// Asks the host's frame for a new editor size, as a plug-in editor does;
// a negative width passes no rectangle. -100 without an attached view.
extern "C" __attribute__((visibility("default"))) int orvixGainRequestResize(int w, int h)
{
    if (!g_attachedView || !g_attachedView->frame())
        return -100;
    ViewRect r { 0, 0, w, h };
    // Returns the host's own result. The rectangle lives only for this call, so the host has to
    // copy it if it needs the size later.
    return g_attachedView->frame()->resizeView(g_attachedView, w < 0 ? nullptr : &r);
}
