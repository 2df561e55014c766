#pragma once

#include <functional>

class QAbstractItemView;
class QAccessibleInterface;
class QEvent;
class QObject;
class QString;

// Screen-reader support shared by every window, all on the GUI thread: the
// factory that gives the program's own widgets (clickable labels, group boxes,
// combo boxes, docks, soundboard pads, tables marked "accessibleAsGroup") their accessible
// interfaces, the key classifier of the library and show-list tables, and the
// registration hooks that windows call for their views and sliders.
// Announcements: Announcer.h.

// Installs accessibleFactory; the entry function calls it once, right after the
// application object exists.
void installAccessibleFactory();

// The interface for an object of the given class name, or null so that the
// toolkit's own interfaces apply.
QAccessibleInterface *accessibleFactory(const QString &className, QObject *object);

// 1 activate (Return or Enter, alone or with Alt or from the keypad), 2 the
// keyboard's context menu, 0 anything else or no current item.
int itemViewKeyAction(QAbstractItemView *view, QEvent *event);

// Hooks through which a view offers its rows' texts and a control (a slider)
// the text of its current value. They have no effect on this platform and keep
// nothing; callers do not depend on them.
void prepareAccessibleItemView(QAbstractItemView *view);
void setAccessibleRowDescriber(
    QAbstractItemView *view, const std::function<QString(int)> &describer);
void setAccessibleValueDescriber(QObject *control, const std::function<QString()> &describer);
