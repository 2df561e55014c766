#pragma once

// A text log of plug-in calls that a test reads back through an exported
// function of the module. Guarded, since the audio thread writes too.

#include <mutex>
#include <string>

namespace testplugin {

struct CallLog
{
    std::mutex mutex;
    std::string text;
    std::string snapshot;

    void add(const std::string &line)
    {
        std::lock_guard<std::mutex> lock(mutex);
        text += line;
        text += '\n';
    }
    const char *read()
    {
        std::lock_guard<std::mutex> lock(mutex);
        snapshot = text;
        return snapshot.c_str();
    }
    void clear()
    {
        std::lock_guard<std::mutex> lock(mutex);
        text.clear();
    }
};

} // namespace testplugin
