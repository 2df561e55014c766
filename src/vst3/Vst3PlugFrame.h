#pragma once

#include "platform/vst3/Vst3Controller.h"
#include "vst3/Vst3CrashGuard.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <vector>

class QSocketNotifier;
class QTimer;

// The editor view's way back into the host: resize requests, and the GUI
// thread's event loop as a Linux editor needs it (file-descriptor and timer
// handlers, run from Qt's socket notifiers and timers). Also passes the
// user's resizing of the container on to a view that can resize. One per
// plug-in host, living as long as it; GUI thread only. Every call it makes
// into the view or the editor's handlers is named on the rack slot's call
// marker, so that a call that never returns leaves the editor closed at the
// next start.
class Vst3PlugFrame final : public QObject, public vst3::IPlugFrame, public vst3::Linux::IRunLoop
{
public:
    Vst3PlugFrame();
    ~Vst3PlugFrame() override;

    vst3::tresult queryInterface(const vst3::TUID iid, void **obj) override;
    vst3::uint32 addRef() override { return 1; }
    vst3::uint32 release() override { return 1; }

    vst3::tresult resizeView(vst3::IPlugView *view, vst3::ViewRect *newSize) override;

    vst3::tresult registerEventHandler(
        vst3::Linux::IEventHandler *handler, vst3::Linux::FileDescriptor fd) override;
    vst3::tresult unregisterEventHandler(vst3::Linux::IEventHandler *handler) override;
    vst3::tresult registerTimer(
        vst3::Linux::ITimerHandler *handler, vst3::Linux::TimerInterval milliseconds) override;
    vst3::tresult unregisterTimer(vst3::Linux::ITimerHandler *handler) override;

    // The rack slot the calls are named on; null: none. GUI thread.
    void setCrashMark(const Vst3CrashGuard::Mark *mark) { m_mark = mark; }

    // The view that is shown in container; until detach, the user's resizing
    // of the container reaches a view that can resize.
    void attach(vst3::IPlugView *view, QWidget *container);
    // Forgets the view and drops every handler it left registered.
    void detach();
    int handlerCount() const { return int(m_fdHandlers.size() + m_timers.size()); }
    // The container's minimum for a view now at current (logical pixels).
    QSize minimumSize(const QSize &current) const;

    QPointer<QWidget> plugFrameWidget;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setContainerSize(const QSize &size);

    struct FdHandler
    {
        vst3::Linux::IEventHandler *handler;
        QSocketNotifier *notifier;
    };
    struct TimerHandler
    {
        vst3::Linux::ITimerHandler *handler;
        QTimer *timer;
    };
    std::vector<FdHandler> m_fdHandlers;
    std::vector<TimerHandler> m_timers;
    static constexpr int kPollMs = 20;
    QTimer *m_pollTimer = nullptr;
    vst3::IPlugView *m_view = nullptr;
    bool m_resizing = false;
    const Vst3CrashGuard::Mark *m_mark = nullptr;
};
