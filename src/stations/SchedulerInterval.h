#pragma once

// On which days a schedule fires, stored as its int value in
// Scheduler/N/schedulerInterval (the index of the interval field).
enum class SchedulerInterval : int {
    Daily = 0,
    Weekly = 1,
    Monthly = 2,
    Once = 3,
};
