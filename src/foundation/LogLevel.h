#pragma once

// Severity of a log message; lower is more severe. The configured log level is
// the highest level that is still written.
enum LogLevel : int {
    LOG_FATAL = 0,
    LOG_CRITICAL = 1,
    LOG_WARNING = 2,
    LOG_INFO = 3,
    LOG_DEBUG = 4,
};
