#pragma once

// The jingle a station panel shows while it plays around a connect or a
// disconnect. A plain value; GUI thread.
enum class SessionJingleKind : int {
    None = 0,
    Intro = 1,
    Outro = 2,
};
