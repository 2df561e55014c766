#include "vst3/Vst3PlugFrame.h"

#include "vst3/Vst3CallMarker.h"
#include "vst3/Vst3PluginHost.h"

#include <QDebug>
#include <QEvent>
#include <QResizeEvent>
#include <QSocketNotifier>
#include <QTimer>

#include <algorithm>

using namespace vst3;

namespace {
constexpr auto kEditorCall = Vst3CrashGuard::Call::EditorEvent;
} // namespace

Vst3PlugFrame::Vst3PlugFrame() = default;

Vst3PlugFrame::~Vst3PlugFrame()
{
    detach();
}

tresult Vst3PlugFrame::queryInterface(const TUID iid, void **obj)
{
    if (!obj)
        return kInvalidArgument;
    if (uidEquals(iid, FUnknown::iid.data()) || uidEquals(iid, IPlugFrame::iid.data())) {
        *obj = static_cast<IPlugFrame *>(this);
        return kResultOk;
    }
    if (uidEquals(iid, Linux::IRunLoop::iid.data())) {
        *obj = static_cast<Linux::IRunLoop *>(this);
        return kResultOk;
    }
    *obj = nullptr;
    return kNoInterface;
}

void Vst3PlugFrame::setContainerSize(const QSize &pixels)
{
    QWidget *w = plugFrameWidget.data();
    if (!w)
        return;
    const QSize size = Vst3PluginHost::logicalEditorSize(pixels, w->devicePixelRatioF());
    m_resizing = true;
    w->setMinimumSize(size);
    w->resize(size);
    QWidget *top = w->window();
    // A window held at the size of a view that cannot resize follows the
    // view's own change and stays fixed.
    const bool fixedTop = top && top != w && top->minimumSize() == top->maximumSize();
    if (top && top != w) {
        if (fixedTop)
            top->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        top->setMinimumSize(w->minimumSize());
        top->adjustSize();
        if (fixedTop) {
            top->setFixedSize(top->size());
            m_resizing = false;
            return;
        }
    }
    // Then the least the view takes, so that the user can make it smaller.
    const QSize least = minimumSize(size);
    if (least != size) {
        w->setMinimumSize(least);
        if (top && top != w)
            top->setMinimumSize(least);
    }
    m_resizing = false;
}

QSize Vst3PlugFrame::minimumSize(const QSize &current) const
{
    QWidget *w = plugFrameWidget.data();
    if (!w || !m_view)
        return current;
    const Vst3CallMarker marker(m_mark, kEditorCall);
    if (m_view->canResize() != kResultOk)
        return current;
    // A view that can resize may be made smaller again by the user, down to
    // the smallest size it takes.
    ViewRect smallest { 0, 0, 1, 1 };
    if (m_view->checkSizeConstraint(&smallest) != kResultOk || smallest.getWidth() <= 0
        || smallest.getHeight() <= 0)
        return current;
    return Vst3PluginHost::logicalEditorSize(
        QSize(smallest.getWidth(), smallest.getHeight()), w->devicePixelRatioF())
        .boundedTo(current);
}

tresult Vst3PlugFrame::resizeView(IPlugView *view, ViewRect *newSize)
{
    if (!view || !newSize)
        return kInvalidArgument;
    setContainerSize(QSize(newSize->getWidth(), newSize->getHeight()));
    const Vst3CallMarker marker(m_mark, kEditorCall);
    view->onSize(newSize);
    return kResultOk;
}

void Vst3PlugFrame::attach(IPlugView *view, QWidget *container)
{
    if (QWidget *old = plugFrameWidget.data())
        old->removeEventFilter(this);
    m_view = view;
    plugFrameWidget = container;
    if (container)
        container->installEventFilter(this);
}

void Vst3PlugFrame::detach()
{
    if (QWidget *old = plugFrameWidget.data())
        old->removeEventFilter(this);
    m_view = nullptr;
    plugFrameWidget.clear();
    if (!m_fdHandlers.empty() || !m_timers.empty())
        qDebug() << "VST3: Dropping" << handlerCount() << "run loop handler(s) the editor left";
    // The editor may close its descriptors right after: a notifier still
    // enabled on one would report it invalid with every pass of the loop.
    for (const FdHandler &h : m_fdHandlers) {
        h.notifier->setEnabled(false);
        h.notifier->disconnect(this);
        h.notifier->deleteLater();
    }
    for (const TimerHandler &t : m_timers) {
        t.timer->stop();
        t.timer->disconnect(this);
        t.timer->deleteLater();
    }
    m_fdHandlers.clear();
    m_timers.clear();
    if (m_pollTimer)
        m_pollTimer->stop();
}

bool Vst3PlugFrame::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Resize || m_resizing || !m_view
        || watched != plugFrameWidget.data())
        return false;
    const Vst3CallMarker marker(m_mark, kEditorCall);
    if (m_view->canResize() != kResultOk)
        return false;
    // The user resized the window: the view may bend the size to its limits.
    QWidget *w = plugFrameWidget.data();
    const qreal ratio = w->devicePixelRatioF() > 0 ? w->devicePixelRatioF() : 1.0;
    const QSize size = static_cast<QResizeEvent *>(event)->size();
    ViewRect rect { 0, 0, int32(size.width() * ratio), int32(size.height() * ratio) };
    m_view->checkSizeConstraint(&rect);
    ViewRect current;
    if (m_view->getSize(&current) == kResultOk && current.getWidth() == rect.getWidth()
        && current.getHeight() == rect.getHeight())
        return false;
    m_view->onSize(&rect);
    const QSize allowed
        = Vst3PluginHost::logicalEditorSize(QSize(rect.getWidth(), rect.getHeight()), ratio);
    if (allowed != size) {
        // Outside the view's limits: the container follows the view.
        // On the frame, which goes with its host; the container may stay a while.
        const QPointer<QWidget> resized(w);
        QTimer::singleShot(0, this, [this, resized, allowed] {
            QWidget *w = resized.data();
            if (!w || plugFrameWidget.data() != w)
                return;
            m_resizing = true;
            const QSize grow = allowed - w->size();
            w->resize(allowed);
            if (QWidget *top = w->window(); top && top != w)
                top->resize(top->size() + grow);
            m_resizing = false;
        });
    }
    return false;
}

tresult Vst3PlugFrame::registerEventHandler(Linux::IEventHandler *handler, Linux::FileDescriptor fd)
{
    if (!handler || fd < 0)
        return kInvalidArgument;
    auto *notifier = new QSocketNotifier(qintptr(fd), QSocketNotifier::Read, this);
    QObject::connect(notifier, &QSocketNotifier::activated, this, [this, handler, fd] {
        const Vst3CallMarker marker(m_mark, kEditorCall);
        handler->onFDIsSet(fd);
    });
    m_fdHandlers.push_back({ handler, notifier });
    qDebug() << "VST3: Editor watches file descriptor" << fd;
    // A client library (xcb) may already hold events it read from the socket
    // while the editor set itself up; the socket alone would not say so. The
    // handler is asked now and with every tick until it goes.
    if (!m_pollTimer) {
        m_pollTimer = new QTimer(this);
        m_pollTimer->setInterval(kPollMs);
        QObject::connect(m_pollTimer, &QTimer::timeout, this, [this] {
            // A handler may unregister itself while it runs.
            const std::vector<FdHandler> handlers = m_fdHandlers;
            const Vst3CallMarker marker(m_mark, kEditorCall);
            for (const FdHandler &h : handlers)
                if (std::any_of(m_fdHandlers.begin(), m_fdHandlers.end(),
                        [&h](const FdHandler &o) { return o.handler == h.handler; }))
                    h.handler->onFDIsSet(int(h.notifier->socket()));
        });
    }
    m_pollTimer->start();
    return kResultOk;
}

tresult Vst3PlugFrame::unregisterEventHandler(Linux::IEventHandler *handler)
{
    bool found = false;
    for (auto it = m_fdHandlers.begin(); it != m_fdHandlers.end();) {
        if (it->handler != handler) {
            ++it;
            continue;
        }
        // May run from inside the handler's own call: the notifier goes later.
        it->notifier->setEnabled(false);
        it->notifier->disconnect(this);
        it->notifier->deleteLater();
        it = m_fdHandlers.erase(it);
        found = true;
    }
    if (m_fdHandlers.empty() && m_pollTimer)
        m_pollTimer->stop();
    return found ? kResultOk : kInvalidArgument;
}

tresult Vst3PlugFrame::registerTimer(
    Linux::ITimerHandler *handler, Linux::TimerInterval milliseconds)
{
    if (!handler || milliseconds == 0)
        return kInvalidArgument;
    auto *timer = new QTimer(this);
    timer->setInterval(int(qMin<Linux::TimerInterval>(milliseconds, 0x7fffffff)));
    QObject::connect(timer, &QTimer::timeout, this, [this, handler] {
        const Vst3CallMarker marker(m_mark, kEditorCall);
        handler->onTimer();
    });
    timer->start();
    m_timers.push_back({ handler, timer });
    qDebug() << "VST3: Editor runs a timer every" << timer->interval() << "ms";
    return kResultOk;
}

tresult Vst3PlugFrame::unregisterTimer(Linux::ITimerHandler *handler)
{
    bool found = false;
    for (auto it = m_timers.begin(); it != m_timers.end();) {
        if (it->handler != handler) {
            ++it;
            continue;
        }
        it->timer->stop();
        it->timer->disconnect(this);
        it->timer->deleteLater();
        it = m_timers.erase(it);
        found = true;
    }
    return found ? kResultOk : kInvalidArgument;
}
