#pragma once

#include <QString>
#include <QtGlobal>

// One listed top-level window: the system's handle, its title, the owning
// program's executable name up to its first "." (empty when unknown) and the
// owning process id. A plain value, copied between threads.
struct WindowEntry
{
    quintptr handle = 0;
    QString title;
    QString processName;
    quint32 processId = 0;
};
