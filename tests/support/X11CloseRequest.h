#pragma once

#include <QByteArray>

#include <X11/Xlib.h>

// What a window manager sends when a window's close button is pressed: a
// WM_DELETE_WINDOW client message. Test X servers have no window manager, so
// the tests send it themselves; they link X11. Test thread.
namespace X11CloseRequest {

inline bool sendDeleteWindow(const QByteArray &display, unsigned long window)
{
    Display *x = XOpenDisplay(display.constData());
    if (!x)
        return false;
    XEvent event = {};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(x, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(XInternAtom(x, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    const Status sent = XSendEvent(x, window, False, NoEventMask, &event);
    XFlush(x);
    XCloseDisplay(x);
    return sent != 0;
}

} // namespace X11CloseRequest
