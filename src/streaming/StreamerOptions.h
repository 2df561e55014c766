#pragma once

#include "streaming/ReconnectMode.h"
#include "streaming/StreamTarget.h"

#include <QString>

// How a station's streamer behaves around its target: the reconnect rules,
// the time-out, listener statistics and how titles travel. The plain setters
// only store; those with effects on running timers or clients are the
// streamer's own. A base of Streamer; GUI thread only, like its streamer.
class StreamerOptions : public StreamTarget
{
public:
    static constexpr int kMinReconnectDelayMs = 100;

    using StreamTarget::StreamTarget;

    Error setReconnectDelay(float seconds);
    Error setReconnectMode(ReconnectMode mode);
    Error setForceUTF8(bool forceUTF8);
    Error setUseICYMetadata(bool useICYMetadata);
    Error setCustomListenersURL(const QString &url);
    Error setCustomListenersMountpoint(const QString &mountpoint);

    int getReconnectDelay() const;
    ReconnectMode getReconnectMode() const;
    int getConnectionTimeout() const;
    int getUpdateListenerCountInterval() const;
    bool getForceUTF8() const;
    bool getUseICYMetadata() const;
    QString getCustomListenersURL() const;
    QString getCustomListenersMountpoint() const;

protected:
    // The mount point looked for in statistics: the custom one when set.
    QString statisticsMountpoint() const;

    // Listener statistics.
    QString m_customListenersURL;
    QString m_customListenersMountpoint;
    int m_updateListenerCountInterval = 0;

    // Reconnect.
    int m_reconnectDelay = 5000;
    ReconnectMode m_reconnectMode = ReconnectMode::Normal;
    int m_connectionTimeout = 0;

    // Song update.
    bool m_forceUTF8 = false;
    bool m_useICYMetadata = false;
};
