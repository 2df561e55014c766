#pragma once

#include "platform/vst3/Vst3Processing.h"

#include <atomic>
#include <vector>

namespace vst3 {

class ParameterChanges;

// Lock-free single-producer, single-consumer queue of parameter changes
// between two threads: editor edits from the GUI thread to the audio
// processor thread, and the plug-in's output values back. A full queue
// drops the new change. setMaxParameters and removeChanges run while the
// consumer is idle. Owned by the plug-in host.
class ParameterTransfer
{
public:
    struct Change
    {
        ParamID id = 0;
        ParamValue value = 0.0;
        int32 sampleOffset = 0;
    };

    void setMaxParameters(int32 count);
    int32 capacity() const { return int32(m_ring.size()); }

    // Producer side; false when full (or without room).
    bool addChange(ParamID id, ParamValue value, int32 sampleOffset);
    // Consumer side; false when empty.
    bool getNextChange(Change &change);
    // Consumer side: every queued change becomes a point of its parameter.
    void transferChangesTo(ParameterChanges &changes);
    void removeChanges();

private:
    std::vector<Change> m_ring;
    std::atomic<size_t> m_readIndex { 0 };
    std::atomic<size_t> m_writeIndex { 0 };
};

} // namespace vst3
