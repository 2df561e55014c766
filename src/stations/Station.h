#pragma once

#include "SessionJingleKind.h"
#include "StationState.h"
#include "foundation/LastError.h"
#include "settings/SettingsManager.h"

#include <QDateTime>
#include <QObject>
#include <QString>

#include <functional>

class Encoder;
class QThread;
class Streamer;

// One station of the station list as the program runs it: its record's
// name, server and encoder, whether it is enabled, its state on air, the
// session jingle it plays, the bytes sent, the connect time and the listener
// count, and its live encoder, encoder thread and server client. Services,
// commands and status documents read and drive it; a StreamerWidget shows
// it. GUI thread; owned by the station table of the station service.
class Station : public QObject, public LastError
{
    Q_OBJECT

public:
    Station(const QString &name, int stationIndex, QObject *parent = nullptr);
    ~Station() override;

    // Created, used and deleted by the station service.
    Encoder *encoder = nullptr;
    QThread *encoderThread = nullptr;
    Streamer *streamer = nullptr;

    void setStationState(StationState state);
    StationState stationState() const { return m_stationState; }
    void setSessionJingle(SessionJingleKind kind);
    SessionJingleKind sessionJingle() const { return m_sessionJingle; }
    bool isIdle() const;
    bool isActive() const;
    bool isConnected() const;

    QString name() const { return m_name; }
    QString serverName() const { return m_serverName; }
    QString encoderName() const { return m_encoderName; }
    void setServerName(const QString &serverName);
    void setEncoderName(const QString &encoderName);
    int stationIndex() const { return m_stationIndex; }
    // False for a station left over from an older list; what then asks for
    // its record reports it.
    bool indexValid() const;
    void reportMissingRecord(const QString &method);

    bool isStationEnabled() const { return m_enabled; }
    // Writes the record's enabled flag too.
    void setStationEnabled(bool enabled);

    void addStreamedBytes(quint64 bytes);
    int streamedKBytes() const;
    double streamedKBytesExact() const { return m_streamedKBytes; }
    int connectedSeconds() const;
    int listenerCount() const { return m_listenerCount; }
    void setListenerCount(int listenerCount);
    // Whether the listener count is shown; set again when the stream settings change.
    void setListenerCountShown(bool shown);
    // What a schedule tells of the station, shown beside its state.
    void setScheduleNote(const QString &text);
    QString scheduleNote() const { return m_scheduleNote; }
    // Why a connecting station is not on yet, when its server said so (a
    // link receiver that holds it back); cleared when the state moves on.
    void setConnectionNote(const QString &text);
    QString connectionNote() const { return m_connectionNote; }
    SettingsManager::InfoLabelType infoLabelType() const;
    void setInfoLabelType(SettingsManager::InfoLabelType type);

    // The user's or a command's request to go live or offline; the station
    // service acts on it.
    void requestConnect();
    void requestDisconnect();

    // The local time read for the connect time; tests hand in their own.
    using DateTimeSource = std::function<QDateTime()>;
    void setDateTimeSource(DateTimeSource source);
    QDateTime now() const;

signals:
    void stationStateChanged(StationState from, StationState to);
    void sessionJingleChanged(SessionJingleKind kind);
    void titleChanged();
    void enabledChanged(bool enabled);
    void listenerCountReported(int listenerCount);
    void listenerCountShownChanged(bool shown);
    void scheduleNoteChanged(const QString &text);
    void connectionNoteChanged(const QString &text);
    void infoLabelTypeChanged();
    void connectRequested();
    void disconnectRequested();

private:
    StationState m_stationState = StationState::Offline;
    SessionJingleKind m_sessionJingle = SessionJingleKind::None;
    double m_streamedKBytes = 0.0;
    QDateTime m_connectTime;
    QString m_name;
    QString m_serverName;
    QString m_encoderName;
    QString m_scheduleNote;
    QString m_connectionNote;
    bool m_enabled = true;
    int m_stationIndex = 0;
    int m_listenerCount = -1;
    SettingsManager *m_settings = nullptr;
    DateTimeSource m_dateTimeSource;
};
