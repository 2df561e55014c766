#pragma once

#include "platform/vst3/Vst3Controller.h"

#include <algorithm>

// A plug-in editor view that can resize within limits and bends every size
// asked of it into them, without a window of its own: enough for the host's
// frame to follow the user's resizing. Test thread; owned by the test (its
// reference count is not kept).
class BoundedPlugView final : public vst3::IPlugView
{
public:
    BoundedPlugView(int minWidth, int minHeight, int maxWidth, int maxHeight)
        : m_min { 0, 0, minWidth, minHeight }
        , m_max { 0, 0, maxWidth, maxHeight }
        , m_rect(m_min)
    {
    }

    vst3::tresult queryInterface(const vst3::TUID, void **obj) override
    {
        *obj = nullptr;
        return vst3::kNoInterface;
    }
    vst3::uint32 addRef() override { return 1; }
    vst3::uint32 release() override { return 1; }

    vst3::tresult isPlatformTypeSupported(vst3::FIDString) override { return vst3::kResultOk; }
    vst3::tresult attached(void *, vst3::FIDString) override { return vst3::kResultOk; }
    vst3::tresult removed() override { return vst3::kResultOk; }
    vst3::tresult onWheel(float) override { return vst3::kResultFalse; }
    vst3::tresult onKeyDown(vst3::char16, vst3::int16, vst3::int16) override
    {
        return vst3::kResultFalse;
    }
    vst3::tresult onKeyUp(vst3::char16, vst3::int16, vst3::int16) override
    {
        return vst3::kResultFalse;
    }
    vst3::tresult getSize(vst3::ViewRect *size) override
    {
        *size = m_rect;
        return vst3::kResultOk;
    }
    vst3::tresult onSize(vst3::ViewRect *newSize) override
    {
        m_rect = *newSize;
        ++m_sizeChanges;
        return vst3::kResultOk;
    }
    vst3::tresult onFocus(vst3::TBool) override { return vst3::kResultOk; }
    vst3::tresult setFrame(vst3::IPlugFrame *) override { return vst3::kResultOk; }
    vst3::tresult canResize() override { return vst3::kResultOk; }
    vst3::tresult checkSizeConstraint(vst3::ViewRect *rect) override
    {
        rect->right = rect->left + std::clamp(rect->getWidth(), m_min.right, m_max.right);
        rect->bottom = rect->top + std::clamp(rect->getHeight(), m_min.bottom, m_max.bottom);
        return vst3::kResultOk;
    }

    int sizeChanges() const { return m_sizeChanges; }

private:
    vst3::ViewRect m_min;
    vst3::ViewRect m_max;
    vst3::ViewRect m_rect;
    int m_sizeChanges = 0;
};
