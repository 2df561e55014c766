#pragma once

// What a station panel shows of its station; set by the main window as the
// connection goes. A plain value; GUI thread.
enum class StationState : int {
    Offline = 0,
    Connecting = 1,
    Connected = 2,
    Scheduled = 3, // held ready by a schedule
};
