#pragma once

#include "webremote/WebRemotePairing.h"

// What the relay client's state looks like on the ORVIX Remote page: made by
// the pairing, shown by the settings window's ORVIX Remote page; a value.
using WebRemoteView = WebRemotePairing::PageView;
