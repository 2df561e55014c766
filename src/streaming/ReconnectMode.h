#pragma once

// Reconnect policy of every station, stored as its int value in
// StreamSettings/reconnectMode. A plain value; any thread.
enum class ReconnectMode : int {
    Never = 0,
    Normal = 1,
    Always = 2,
};
