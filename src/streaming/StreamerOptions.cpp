/*
 * Holds the behaviour settings of a station's streamer in plain members and hands them back
 * through getters. No setter here touches a timer or a socket, and each one returns NoError. Two
 * values change on their way in: the reconnect delay becomes bounded whole milliseconds, and the
 * custom statistics mount point passes through withLeadingSlash.
 */
#include "StreamerOptions.h"

#include <cmath>
#include <limits>

// Takes seconds and stores milliseconds: 2.5 becomes 2500, while 0.05 gives 50 and is raised to
// 100.
StreamerOptions::Error StreamerOptions::setReconnectDelay(float seconds)
{
    // Rounding matters because a float seldom holds a decimal exactly: 0.29 comes out just below
    // 290 and would be cut to 289.
    const double ms = std::round(double(seconds) * 1000.0);
    // NaN fails the first test; a hand-edited huge value must not overflow.
    if (!(ms >= kMinReconnectDelayMs))
        m_reconnectDelay = kMinReconnectDelayMs;
    else if (ms >= double(std::numeric_limits<int>::max()))
        m_reconnectDelay = std::numeric_limits<int>::max();
    else
        m_reconnectDelay = int(ms);
    return NoError;
}

StreamerOptions::Error StreamerOptions::setReconnectMode(ReconnectMode mode)
{
    m_reconnectMode = mode;
    return NoError;
}

StreamerOptions::Error StreamerOptions::setForceUTF8(bool forceUTF8)
{
    m_forceUTF8 = forceUTF8;
    return NoError;
}

StreamerOptions::Error StreamerOptions::setUseICYMetadata(bool useICYMetadata)
{
    m_useICYMetadata = useICYMetadata;
    return NoError;
}

StreamerOptions::Error StreamerOptions::setCustomListenersURL(const QString &url)
{
    m_customListenersURL = url;
    return NoError;
}

StreamerOptions::Error StreamerOptions::setCustomListenersMountpoint(const QString &mountpoint)
{
    m_customListenersMountpoint = withLeadingSlash(mountpoint);
    return NoError;
}

int StreamerOptions::getReconnectDelay() const
{
    return m_reconnectDelay;
}

ReconnectMode StreamerOptions::getReconnectMode() const
{
    return m_reconnectMode;
}

int StreamerOptions::getConnectionTimeout() const
{
    return m_connectionTimeout;
}

int StreamerOptions::getUpdateListenerCountInterval() const
{
    return m_updateListenerCountInterval;
}

bool StreamerOptions::getForceUTF8() const
{
    return m_forceUTF8;
}

bool StreamerOptions::getUseICYMetadata() const
{
    return m_useICYMetadata;
}

QString StreamerOptions::getCustomListenersURL() const
{
    return m_customListenersURL;
}

QString StreamerOptions::getCustomListenersMountpoint() const
{
    return m_customListenersMountpoint;
}

// Chosen anew on each call, so clearing the custom value brings m_mountpoint back at once.
QString StreamerOptions::statisticsMountpoint() const
{
    return m_customListenersMountpoint.isEmpty() ? m_mountpoint : m_customListenersMountpoint;
}
