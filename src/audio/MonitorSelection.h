#pragma once

// The source the monitor output plays.
enum MonitorSelection : int {
    MonitorNone = 0,
    MonitorInput1 = 1,
    MonitorInput2 = 2,
    MonitorPlayer = 3,
    MonitorLink = 4,
    MonitorStreaming = 5,
    MonitorRecording = 6,
};
