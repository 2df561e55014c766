#pragma once

// The kind of a streaming server, stored as its int value in
// StreamerServer/N/serverType. A plain value; any thread.
enum class ServerType : int {
    Icecast = 1,
    Shoutcast = 2,
    WebRtc = 3, // WHIP; kept and edited, no station streams to it
    OrvixLink = 4, // another instance over SRT
    Rtmp = 5,
};
