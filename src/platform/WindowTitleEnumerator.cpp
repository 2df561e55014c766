#include "WindowTitleEnumerator.h"

#include <QFile>
#include <QFileInfo>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <mutex>
#include <vector>

namespace {

// A window that vanishes between listing and reading raises BadWindow; the
// default handler would end the process.
int ignoreXError(Display *, XErrorEvent *)
{
    return 0;
}

class DisplayConnection
{
public:
    explicit DisplayConnection(const QByteArray &name)
        : m_display(XOpenDisplay(name.isEmpty() ? nullptr : name.constData()))
    { }
    ~DisplayConnection()
    {
        if (m_display)
            XCloseDisplay(m_display);
    }
    DisplayConnection(const DisplayConnection &) = delete;
    DisplayConnection &operator=(const DisplayConnection &) = delete;
    Display *get() const { return m_display; }

private:
    Display *m_display;
};

struct Property
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned char *data = nullptr;
    Property() = default;
    Property(const Property &) = delete;
    Property &operator=(const Property &) = delete;
    ~Property()
    {
        if (data)
            XFree(data);
    }
};

// Reads at most 1 MiB of a property, enough for any title or window list.
bool readProperty(Display *dpy, Window w, Atom name, Atom type, Property &out)
{
    unsigned long remaining = 0;
    return XGetWindowProperty(dpy, w, name, 0, 256 * 1024, False, type, &out.type, &out.format,
               &out.count, &remaining, &out.data)
        == Success
        && out.data != nullptr;
}

std::vector<Window> windowList(Display *dpy, Window root, Atom name)
{
    std::vector<Window> out;
    Property p;
    if (!readProperty(dpy, root, name, XA_WINDOW, p) || p.format != 32)
        return out;
    const auto *ids = reinterpret_cast<const unsigned long *>(p.data);
    out.assign(ids, ids + p.count);
    return out;
}

// Front to back: the manager's stacking list reversed, else its client list;
// without a window manager the root's children, top of the stack first.
std::vector<Window> topLevelWindows(Display *dpy, Window root)
{
    std::vector<Window> list
        = windowList(dpy, root, XInternAtom(dpy, "_NET_CLIENT_LIST_STACKING", False));
    if (!list.empty())
        return { list.rbegin(), list.rend() };
    list = windowList(dpy, root, XInternAtom(dpy, "_NET_CLIENT_LIST", False));
    if (!list.empty())
        return list;
    Window rootReturn = 0;
    Window parent = 0;
    Window *children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(dpy, root, &rootReturn, &parent, &children, &count) && children) {
        list.assign(children, children + count);
        XFree(children);
    }
    return { list.rbegin(), list.rend() };
}

// The kinds of windows a taskbar does not show (the tool windows of other systems).
bool isAuxiliaryWindow(Display *dpy, Window w)
{
    Property p;
    if (!readProperty(dpy, w, XInternAtom(dpy, "_NET_WM_WINDOW_TYPE", False), XA_ATOM, p)
        || p.format != 32)
        return false;
    static const char *const auxiliary[] = { "_NET_WM_WINDOW_TYPE_DESKTOP",
        "_NET_WM_WINDOW_TYPE_DOCK", "_NET_WM_WINDOW_TYPE_TOOLBAR", "_NET_WM_WINDOW_TYPE_MENU",
        "_NET_WM_WINDOW_TYPE_UTILITY", "_NET_WM_WINDOW_TYPE_SPLASH",
        "_NET_WM_WINDOW_TYPE_DROPDOWN_MENU", "_NET_WM_WINDOW_TYPE_POPUP_MENU",
        "_NET_WM_WINDOW_TYPE_TOOLTIP", "_NET_WM_WINDOW_TYPE_NOTIFICATION",
        "_NET_WM_WINDOW_TYPE_COMBO", "_NET_WM_WINDOW_TYPE_DND" };
    const auto *types = reinterpret_cast<const unsigned long *>(p.data);
    for (unsigned long i = 0; i < p.count; ++i)
        for (const char *name : auxiliary)
            if (types[i] == XInternAtom(dpy, name, True))
                return true;
    return false;
}

QString windowTitle(Display *dpy, Window w)
{
    {
        Property p;
        if (readProperty(dpy, w, XInternAtom(dpy, "_NET_WM_NAME", False),
                XInternAtom(dpy, "UTF8_STRING", False), p)
            && p.format == 8 && p.count > 0)
            return QString::fromUtf8(reinterpret_cast<const char *>(p.data), qsizetype(p.count));
    }
    XTextProperty text {};
    if (!XGetWMName(dpy, w, &text) || !text.value)
        return QString();
    QString title;
    char **list = nullptr;
    int count = 0;
    if (Xutf8TextPropertyToTextList(dpy, &text, &list, &count) >= Success && list && count > 0)
        title = QString::fromUtf8(list[0]);
    else
        title = QString::fromLatin1(
            reinterpret_cast<const char *>(text.value), qsizetype(text.nitems));
    if (list)
        XFreeStringList(list);
    XFree(text.value);
    return title;
}

quint32 windowPid(Display *dpy, Window w)
{
    Property p;
    if (!readProperty(dpy, w, XInternAtom(dpy, "_NET_WM_PID", False), XA_CARDINAL, p)
        || p.format != 32 || p.count < 1)
        return 0;
    return quint32(*reinterpret_cast<const unsigned long *>(p.data));
}

} // namespace

WindowTitleEnumerator::WindowTitleEnumerator(QObject *parent)
    : QObject(parent)
{ }

QList<WindowEntry> WindowTitleEnumerator::enumerateWindows()
{
    return enumerateDisplay(QByteArray());
}

QList<WindowEntry> WindowTitleEnumerator::enumerateDisplay(const QByteArray &displayName)
{
    QList<WindowEntry> out;
    static std::once_flag handlerSet;
    std::call_once(handlerSet, [] { XSetErrorHandler(ignoreXError); });
    const DisplayConnection connection(displayName);
    Display *dpy = connection.get();
    if (!dpy)
        return out;
    const Window root = DefaultRootWindow(dpy);
    for (const Window w : topLevelWindows(dpy, root)) {
        XWindowAttributes attributes {};
        if (!XGetWindowAttributes(dpy, w, &attributes) || attributes.map_state != IsViewable)
            continue;
        if (attributes.override_redirect || isAuxiliaryWindow(dpy, w))
            continue;
        const QString title = windowTitle(dpy, w);
        if (title.isEmpty())
            continue;
        WindowEntry entry;
        entry.handle = quintptr(w);
        entry.title = title;
        entry.processId = windowPid(dpy, w);
        entry.processName = processNameForPid(entry.processId);
        out.append(entry);
    }
    return out;
}

QString WindowTitleEnumerator::processNameFromPath(const QString &executablePath)
{
    const QString name = QFileInfo(executablePath).fileName();
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    return dot < 0 ? name : name.left(dot);
}

QString WindowTitleEnumerator::processNameForPid(quint32 pid)
{
    if (pid == 0)
        return QString();
    const QString exe = QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(pid));
    if (exe.isEmpty())
        return QString();
    return processNameFromPath(exe);
}
