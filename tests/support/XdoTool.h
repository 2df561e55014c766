#pragma once

#include <QPoint>
#include <QStringList>

// xdotool for tests under Xvfb: runs keep this thread's event loop going,
// so a drag's own loop or an open question box is served meanwhile.
namespace XdoTool {

// One xdotool run to its end (at most 20 s), then settleMs more of events.
bool xdotool(const QStringList &steps, int settleMs = 200);
// The steps that move the pointer to a global position.
QStringList at(const QPoint &global);
// Press at start, move there in six steps, release just past end.
QStringList dragSteps(const QPoint &start, const QPoint &end);

} // namespace XdoTool
