#pragma once

// Edit-controller side of our plug-in layer: parameters, the host's
// component handler, the editor view and its frame.

#include "platform/vst3/Vst3Processing.h"

namespace vst3 {

using String128 = char16[128];

struct ParameterInfo
{
    enum Flags : int32 { kCanAutomate = 1 << 0, kIsReadOnly = 1 << 1 };

    ParamID id = 0;
    String128 title = {};
    String128 shortTitle = {};
    String128 units = {};
    int32 stepCount = 0;
    ParamValue defaultNormalizedValue = 0.0;
    int32 unitId = 0;
    int32 flags = 0;
};

// What the controller calls back in the host.
class IComponentHandler : public FUnknown
{
public:
    enum RestartFlags : int32 {
        kReloadComponent = 1 << 0,
        kIoChanged = 1 << 1,
        kParamValuesChanged = 1 << 2,
        kLatencyChanged = 1 << 3,
    };

    virtual tresult beginEdit(ParamID id) = 0;
    virtual tresult performEdit(ParamID id, ParamValue valueNormalized) = 0;
    virtual tresult endEdit(ParamID id) = 0;
    virtual tresult restartComponent(int32 flags) = 0;

    static constexpr Uid iid { 0x4F1A2B20, 0x0C3D4E5F, 0x60718293, 0xA4B5C6D7 };

protected:
    ~IComponentHandler() = default;
};

class IComponentHandler2 : public FUnknown
{
public:
    virtual tresult setDirty(TBool state) = 0;
    virtual tresult requestOpenEditor(FIDString name) = 0;
    virtual tresult startGroupEdit() = 0;
    virtual tresult finishGroupEdit() = 0;

    static constexpr Uid iid { 0x4F1A2B21, 0x0C3D4E5F, 0x60718293, 0xA4B5C6D7 };

protected:
    ~IComponentHandler2() = default;
};

class IPlugView;
class IContextMenu;

class IComponentHandler3 : public FUnknown
{
public:
    virtual IContextMenu *createContextMenu(IPlugView *plugView, const ParamID *paramID) = 0;

    static constexpr Uid iid { 0x4F1A2B22, 0x0C3D4E5F, 0x60718293, 0xA4B5C6D7 };

protected:
    ~IComponentHandler3() = default;
};

// The controller: parameters and the editor.
class IEditController : public IPluginBase
{
public:
    virtual tresult setComponentState(IBStream *state) = 0;
    virtual tresult setState(IBStream *state) = 0;
    virtual tresult getState(IBStream *state) = 0;
    virtual int32 getParameterCount() = 0;
    virtual tresult getParameterInfo(int32 paramIndex, ParameterInfo &info) = 0;
    virtual ParamValue getParamNormalized(ParamID id) = 0;
    virtual tresult setParamNormalized(ParamID id, ParamValue value) = 0;
    virtual tresult setComponentHandler(IComponentHandler *handler) = 0;
    virtual IPlugView *createView(FIDString name) = 0;

    static constexpr Uid iid { 0x4F1A2B23, 0x0C3D4E5F, 0x60718293, 0xA4B5C6D7 };

protected:
    ~IEditController() = default;
};

constexpr const char *kEditorViewName = "editor";
// The platform type the host asks for; the handle is the native window id
// of the container widget.
constexpr const char *kPlatformTypeHWND = "HWND";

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
    virtual tresult attached(void *parent, FIDString type) = 0;
    virtual tresult removed() = 0;
    virtual tresult onSize(ViewRect *newSize) = 0;
    virtual tresult getSize(ViewRect *size) = 0;
    virtual tresult setFrame(IPlugFrame *frame) = 0;

    static constexpr Uid iid { 0x4F1A2B24, 0x0C3D4E5F, 0x60718293, 0xA4B5C6D7 };

protected:
    ~IPlugView() = default;
};

// What the view calls back in the host.
class IPlugFrame : public FUnknown
{
public:
    virtual tresult resizeView(IPlugView *view, ViewRect *newSize) = 0;

    static constexpr Uid iid { 0x4F1A2B25, 0x0C3D4E5F, 0x60718293, 0xA4B5C6D7 };

protected:
    ~IPlugFrame() = default;
};

class IPlugViewContentScaleSupport : public FUnknown
{
public:
    virtual tresult setContentScaleFactor(float factor) = 0;

    static constexpr Uid iid { 0x4F1A2B26, 0x0C3D4E5F, 0x60718293, 0xA4B5C6D7 };

protected:
    ~IPlugViewContentScaleSupport() = default;
};

} // namespace vst3
