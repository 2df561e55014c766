#pragma once

#include <QString>

class QWidget;

// A warning found while the program starts, shown once the event loop runs so
// that the start goes on; boxes posted together open in posting order.
// Without a screen the text goes to standard error (see UserMessage). GUI
// thread; a static helper, owned by nobody.
class DeferredWarning
{
public:
    DeferredWarning() = delete;

    // Copies its arguments; nothing is shown when parent is gone by then.
    static void show(QWidget *parent, const QString &title, const QString &text);
};
