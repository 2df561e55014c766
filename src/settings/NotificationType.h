#pragma once

// The events that send notifications, as the settings name them.
enum NotificationType : int {
    StationConnected = 0,
    StationDisconnected = 1,
    RecordingStarted = 2,
    RecordingStopped = 3,
    RecordingFileSplit = 4,
    SilenceDetected = 5,
    SignalDetected = 6,
    SongUpdated = 7,
};
