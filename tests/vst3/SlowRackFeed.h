#pragma once

#include "PlanarSource.h"

#include "vst3/APVst3FxNode.h"

#include <QElapsedTimer>

// Feeds blocks of constant input through a rack until it takes the slot out
// as too slow, or a measuring window and a second more have passed; true
// when it did. Test thread.
inline bool feedUntilTooSlow(PlanarSource &source, APVst3FxNode &node, int index)
{
    QElapsedTimer wall;
    wall.start();
    while (!node.isPluginTooSlow(index) && wall.elapsed() < APVst3FxNode::kSlowWindowMs + 1000) {
        source.fill(1.0f);
        node.inSlot(&source, 0);
    }
    return node.isPluginTooSlow(index);
}
