#pragma once

// What a schedule does, stored as its int value in Scheduler/N/schedulerAction.
enum class SchedulerAction : int {
    StartStreaming = 0,
    StopStreaming = 1,
    StartRecording = 2,
    StopRecording = 3,
    StartShow = 4,
    StopShow = 5,
    StartStopStreaming = 6,
    StartStopRecording = 7,
    StartStopShow = 8,
};
