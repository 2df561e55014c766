#pragma once

#include "library/CuePoint.h"
#include "sources/APFileSourceNode.h"

#include <memory>

// What the deck tests build a deck from: a standalone source node at the
// player's rate and block length, and a cue at a place. Test thread only.
namespace DeckRig {

inline std::unique_ptr<APFileSourceNode> makeNode()
{
    return std::make_unique<APFileSourceNode>(48000, 2, 0.05f);
}

inline CuePoint cue(CueRole role, double seconds, CueOrigin origin = CueOrigin::ByHand)
{
    CuePoint c;
    c.role = role;
    c.positionSeconds = seconds;
    c.origin = origin;
    return c;
}

} // namespace DeckRig
