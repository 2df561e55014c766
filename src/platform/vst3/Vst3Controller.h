/*
 * Declares the binary interface for a plug-in's parameters and its editor. Calls run both ways:
 * the host drives IEditController and IPlugView, which report back through IComponentHandler and
 * IPlugFrame. Optional abilities are separate interfaces, found by passing their iid to
 * queryInterface. Plug-ins are built separately against the same layout, so the order of virtual
 * functions, their signatures and the struct fields must stay as they are.
 */
#pragma once

// Edit-controller side of our plug-in layer: parameters, the host's
// component handler, the editor view and its frame.

#include "platform/vst3/Vst3Processing.h"

namespace vst3 {

using String128 = char16[128];

// Filled in by the plug-in through getParameterInfo, so the field order and sizes are shared with
// its binary.
struct ParameterInfo
{
    // Bits that combine: an automatable bypass has flags 1 + 65536 = 65537, so test each with &.
    enum Flags : int32 { kCanAutomate = 1 << 0, kIsReadOnly = 1 << 1, kIsBypass = 1 << 16 };

    // Identifies the parameter in the calls that take a ParamID. It need not equal paramIndex,
    // which merely counts from 0 to getParameterCount() - 1.
    ParamID id = 0;
    String128 title = {};
    String128 shortTitle = {};
    String128 units = {};
    // 0 means continuous; n means n + 1 states. A switch has 1, and a stepCount of 3 puts the
    // states at normalized 0, 1/3, 2/3 and 1.
    int32 stepCount = 0;
    ParamValue defaultNormalizedValue = 0.0;
    int32 unitId = 0;
    int32 flags = 0;
};

// What the controller calls back in the host.
class IComponentHandler : public FUnknown
{
public:
    // Several reasons may arrive in one call: changed values plus changed latency come as 4 + 8 =
    // 12, so comparing flags with a single constant would miss both.
    enum RestartFlags : int32 {
        kReloadComponent = 1 << 0,
        kIoChanged = 1 << 1,
        kParamValuesChanged = 1 << 2,
        kLatencyChanged = 1 << 3,
    };

    // beginEdit, performEdit and endEdit bracket one user gesture on one parameter, which lets a
    // host record a knob drag as a single automation pass or undo step.
    virtual tresult beginEdit(ParamID id) = 0;
    virtual tresult performEdit(ParamID id, ParamValue valueNormalized) = 0;
    virtual tresult endEdit(ParamID id) = 0;
    virtual tresult restartComponent(int32 flags) = 0;

    static constexpr Uid iid { 0x93A0BEA3, 0x0BD045DB, 0x8E890B0C, 0xC1E46AC6 };

protected:
    // Protected and non-virtual: the object can't be deleted through this pointer, only released,
    // and no destructor slot enters the vtable. The other interfaces here do the same.
    ~IComponentHandler() = default;
};

class IComponentHandler2 : public FUnknown
{
public:
    virtual tresult setDirty(TBool state) = 0;
    virtual tresult requestOpenEditor(FIDString name) = 0;
    // Edits made between startGroupEdit and finishGroupEdit belong together, such as several
    // parameters moved by one control.
    virtual tresult startGroupEdit() = 0;
    virtual tresult finishGroupEdit() = 0;

    static constexpr Uid iid { 0xF040B4B3, 0xA36045EC, 0xABCDC045, 0xB4D5A2CC };

protected:
    ~IComponentHandler2() = default;
};

// A forward declaration is enough, as the code below uses these types only through pointers.
class IPlugView;
class IContextMenu;

class IComponentHandler3 : public FUnknown
{
public:
    // paramID is a pointer so that it can be null when the menu isn't for a particular parameter.
    virtual IContextMenu *createContextMenu(IPlugView *plugView, const ParamID *paramID) = 0;

    static constexpr Uid iid { 0x69F11617, 0xD26B400D, 0xA4B6B964, 0x7B6EBBAB };

protected:
    ~IComponentHandler3() = default;
};

// The controller: parameters and the editor.
class IEditController : public IPluginBase
{
public:
    // Takes the state saved by the processing component, so that the controller's parameters match
    // it. setState and getState handle the controller's own data, a separate stream.
    virtual tresult setComponentState(IBStream *state) = 0;
    virtual tresult setState(IBStream *state) = 0;
    virtual tresult getState(IBStream *state) = 0;
    virtual int32 getParameterCount() = 0;
    virtual tresult getParameterInfo(int32 paramIndex, ParameterInfo &info) = 0;
    // No size is passed, so string must have room for a whole String128, terminator included.
    virtual tresult getParamStringByValue(ParamID id, ParamValue valueNormalized, char16 *string)
        = 0;
    virtual tresult getParamValueByString(ParamID id, char16 *string, ParamValue &valueNormalized)
        = 0;
    // Plain values are in the parameter's own unit: on a linear range of 0 to 200, normalized 0.25
    // is plain 50. The mapping may be non-linear, so it has to be asked for rather than computed
    // by the host.
    virtual ParamValue normalizedParamToPlain(ParamID id, ParamValue valueNormalized) = 0;
    virtual ParamValue plainParamToNormalized(ParamID id, ParamValue plainValue) = 0;
    virtual ParamValue getParamNormalized(ParamID id) = 0;
    virtual tresult setParamNormalized(ParamID id, ParamValue value) = 0;
    virtual tresult setComponentHandler(IComponentHandler *handler) = 0;
    // The returned view carries a reference that the caller must release; null means there is no
    // such view.
    virtual IPlugView *createView(FIDString name) = 0;

    static constexpr Uid iid { 0xDCD7BBE3, 0x7742448D, 0xA874AACC, 0x979C759E };

protected:
    ~IEditController() = default;
};

// Knob mode, help and about box.
class IEditController2 : public FUnknown
{
public:
    virtual tresult setKnobMode(int32 mode) = 0;
    // With onlyCheck true the plug-in just says whether it has help to show, and opens nothing.
    virtual tresult openHelp(TBool onlyCheck) = 0;
    virtual tresult openAboutBox(TBool onlyCheck) = 0;

    static constexpr Uid iid { 0x7F4EFE59, 0xF3204967, 0xAC27A3AE, 0xAFB63038 };

protected:
    ~IEditController2() = default;
};

constexpr const char *kEditorViewName = "editor";
// The platform type the host asks for on Linux; the handle is the X11 window
// id of the container widget.
constexpr const char *kPlatformTypeX11EmbedWindowID = "X11EmbedWindowID";
// With this type the parent given to attached is a Win32 window handle.
constexpr const char *kPlatformTypeHWND = "HWND";

// right and bottom lie just outside the area: left 10 and right 410 make a width of 400.
struct ViewRect
{
    int32 left = 0;
    int32 top = 0;
    int32 right = 0;
    int32 bottom = 0;

    int32 getWidth() const { return right - left; }
    int32 getHeight() const { return bottom - top; }
};

class IPlugFrame;

class IPlugView : public FUnknown
{
public:
    virtual tresult isPlatformTypeSupported(FIDString type) = 0;
    // parent must be a handle of the kind named by type, one the view has accepted in
    // isPlatformTypeSupported. removed is its counterpart and has to come before the parent window
    // is destroyed.
    virtual tresult attached(void *parent, FIDString type) = 0;
    virtual tresult removed() = 0;
    virtual tresult onWheel(float distance) = 0;
    virtual tresult onKeyDown(char16 key, int16 keyCode, int16 modifiers) = 0;
    virtual tresult onKeyUp(char16 key, int16 keyCode, int16 modifiers) = 0;
    virtual tresult getSize(ViewRect *size) = 0;
    virtual tresult onSize(ViewRect *newSize) = 0;
    virtual tresult onFocus(TBool state) = 0;
    virtual tresult setFrame(IPlugFrame *frame) = 0;
    // The answer is a tresult, where success is zero: compare with the result constants, since a
    // plain truth test would read it backwards.
    virtual tresult canResize() = 0;
    // rect goes in as the proposed size and may come back altered to one the view accepts.
    virtual tresult checkSizeConstraint(ViewRect *rect) = 0;

    static constexpr Uid iid { 0x5BC32507, 0xD06049EA, 0xA6151B52, 0x2B755B29 };

protected:
    ~IPlugView() = default;
};

// What the view calls back in the host.
class IPlugFrame : public FUnknown
{
public:
    // A request from the view: the host resizes its container, then confirms the size through the
    // view's onSize.
    virtual tresult resizeView(IPlugView *view, ViewRect *newSize) = 0;

    static constexpr Uid iid { 0x367FAF01, 0xAFA94693, 0x8D4DA2A0, 0xED0882A3 };

protected:
    ~IPlugFrame() = default;
};

class IPlugViewContentScaleSupport : public FUnknown
{
public:
    // 1.0 is 100 percent, so a display at 150 percent passes 1.5.
    virtual tresult setContentScaleFactor(float factor) = 0;

    static constexpr Uid iid { 0x65ED9690, 0x8AC44525, 0x8AADEF7A, 0x72EA703F };

protected:
    ~IPlugViewContentScaleSupport() = default;
};

namespace Linux {

    using FileDescriptor = int;
    using TimerInterval = uint64;

    // Called on the GUI thread when the file descriptor it registered is readable.
    class IEventHandler : public FUnknown
    {
    public:
        virtual void onFDIsSet(FileDescriptor fd) = 0;

        static constexpr Uid iid { 0x561E65C9, 0x13A0496F, 0x813A2C35, 0x654D7983 };

    protected:
        ~IEventHandler() = default;
    };

    // Called on the GUI thread at the interval it registered.
    class ITimerHandler : public FUnknown
    {
    public:
        virtual void onTimer() = 0;

        static constexpr Uid iid { 0x10BDD94F, 0x41424774, 0x821FAD8F, 0xECA72CA9 };

    protected:
        ~ITimerHandler() = default;
    };

    // The host's GUI event loop as an editor sees it through its frame.
    class IRunLoop : public FUnknown
    {
    public:
        virtual tresult registerEventHandler(IEventHandler *handler, FileDescriptor fd) = 0;
        // No descriptor is passed, so the handler pointer alone identifies what to remove;
        // unregisterTimer works the same way.
        virtual tresult unregisterEventHandler(IEventHandler *handler) = 0;
        virtual tresult registerTimer(ITimerHandler *handler, TimerInterval milliseconds) = 0;
        virtual tresult unregisterTimer(ITimerHandler *handler) = 0;

        static constexpr Uid iid { 0x18C35366, 0x97764F1A, 0x9C5B8385, 0x7A871389 };

    protected:
        ~IRunLoop() = default;
    };

} // namespace Linux

} // namespace vst3
