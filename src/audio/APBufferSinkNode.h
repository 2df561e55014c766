#pragma once

#include "audio/APBaseNode.h"

#include <memory>
#include <mutex>
#include <vector>

class RingBuffer;

// End of the monitor branch: keeps the newest block of each channel, and as
// many more as the device's period needs, in a ring that the monitor device's
// output callback reads, and fades in
// over 200 ms after every connection. inSlot runs on the audio processor thread,
// the monitor callback on the device's thread, updateChannelMapping on the GUI
// thread. Owned by the AudioProcessor's node list.
class APBufferSinkNode : public APBaseNode
{
    Q_OBJECT
public:
    APBufferSinkNode();
    ~APBufferSinkNode() override;

    void updateAudioChannelPointers() override;
    ErrorCode connectSrcNode(APBaseNode *srcNode, int srcPortNum, int inPortNum) override;

    ErrorCode updateChannelMapping(const APChannelMapping &mapping);
    // Before the connection: the frames the device takes at once (a JACK
    // server's period), which the rings hold beyond the newest block.
    void setDevicePeriodFrames(int frames) { m_devicePeriodFrames = qMax(0, frames); }
    std::vector<std::unique_ptr<RingBuffer>> &getRingBuffers() { return m_rings; }
    APChannelMapping getChannelMapping() const;

public slots:
    void inSlot(APBaseNode *srcNode, int srcPortNum) override;

private:
    std::vector<std::unique_ptr<RingBuffer>> m_rings;
    APChannelMapping m_channelMapping;
    mutable std::mutex m_mappingLock;
    int m_fadeRemaining = 0;
    int m_fadeLength = 0;
    int m_devicePeriodFrames = 0;
};
