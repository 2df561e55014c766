/*
 * Keeps the live state of one station and announces changes by signals. Its settings record is
 * found by index in the shared list, so the index is checked before the record is touched. Server,
 * encoder and enabled flag are copied once at construction, while the info label type is read from
 * the record at each call. Real changes of state or listener count also bump the status
 * generation.
 */
#include "Station.h"

#include "foundation/StatusGeneration.h"

Station::Station(const QString &name, int stationIndex, QObject *parent)
    : QObject(parent)
    , m_name(name)
    , m_stationIndex(stationIndex)
    , m_settings(SettingsManager::instance())
{
    // Without a record the object still works: it keeps its name, has empty server and encoder
    // names and counts as enabled.
    if (!indexValid()) {
        reportMissingRecord(QStringLiteral("StreamerWidget"));
        return;
    }
    const SettingsManager::StationSettings &station
        = m_settings->stationSettingsList.at(m_stationIndex);
    m_serverName = station.serverName;
    m_encoderName = station.encoderName;
    m_enabled = station.isEnabled;
}

Station::~Station() = default;

void Station::setDateTimeSource(DateTimeSource source)
{
    m_dateTimeSource = std::move(source);
}

QDateTime Station::now() const
{
    return m_dateTimeSource ? m_dateTimeSource() : QDateTime::currentDateTime();
}

bool Station::indexValid() const
{
    return m_stationIndex >= 0 && m_stationIndex < m_settings->stationSettingsList.size();
}

// The panel reported these before the station had an object of its own; the
// log keeps its name.
void Station::reportMissingRecord(const QString &method)
{
    setLastError(QStringLiteral("StreamerWidget::%1: Station index %2 out of range")
                     .arg(method)
                     .arg(m_stationIndex),
        LastError::kUnspecifiedFailure, LOG_CRITICAL);
}

// The fields are settled before stationStateChanged goes out, so directly connected slots read the
// new state. Setting Connected again restarts the connect time and the byte count.
void Station::setStationState(StationState state)
{
    const StationState from = m_stationState;
    m_sessionJingle = SessionJingleKind::None;
    if (state == StationState::Connected) {
        m_connectTime = now();
        m_streamedKBytes = 0.0;
    }
    // Cleared without scheduleNoteChanged; stationStateChanged is the only sign of it.
    if (state != StationState::Scheduled)
        m_scheduleNote.clear();
    if (from != state)
        StatusGeneration::bump();
    m_stationState = state;
    emit stationStateChanged(from, state);
    // Cleared after the state signal, so slots of that signal can still read the old note.
    if (state != StationState::Connecting)
        setConnectionNote(QString());
}

void Station::setConnectionNote(const QString &text)
{
    if (text == m_connectionNote)
        return;
    m_connectionNote = text;
    emit connectionNoteChanged(text);
}

void Station::setSessionJingle(SessionJingleKind kind)
{
    m_sessionJingle = kind;
    emit sessionJingleChanged(kind);
}

bool Station::isIdle() const
{
    // Not the opposite of isActive: a state named in neither answers false to both.
    return m_stationState == StationState::Offline || m_stationState == StationState::Scheduled;
}

bool Station::isActive() const
{
    return m_stationState == StationState::Connecting || m_stationState == StationState::Connected;
}

bool Station::isConnected() const
{
    return m_stationState == StationState::Connected;
}

void Station::setServerName(const QString &serverName)
{
    // Changes only this copy; unlike setStationEnabled it leaves the record alone.
    m_serverName = serverName;
    emit titleChanged();
}

void Station::setEncoderName(const QString &encoderName)
{
    m_encoderName = encoderName;
    emit titleChanged();
}

void Station::setStationEnabled(bool enabled)
{
    // A station left over from an older list must not write into a record
    // that is no longer its own.
    if (!indexValid()) {
        reportMissingRecord(QStringLiteral("setStationEnabled"));
        return;
    }
    m_enabled = enabled;
    m_settings->stationSettingsList[m_stationIndex].isEnabled = enabled;
    emit enabledChanged(enabled);
}

void Station::addStreamedBytes(quint64 bytes)
{
    // A kilobyte is 1000 bytes here. The fraction is kept, so small blocks add up: 417 bytes count
    // as 0.417 instead of being lost.
    m_streamedKBytes += double(bytes) / 1000.0;
}

int Station::streamedKBytes() const
{
    return int(m_streamedKBytes);
}

int Station::connectedSeconds() const
{
    // Gives 0 before the first connect, as the time is still invalid. It goes on counting after a
    // disconnect, because the connect time is not cleared.
    return int(m_connectTime.secsTo(now()));
}

void Station::setListenerCount(int listenerCount)
{
    // The count starts at -1, so a first report of 0 is a change. The signal below goes out for
    // repeated values too.
    if (m_listenerCount != listenerCount)
        StatusGeneration::bump();
    m_listenerCount = listenerCount;
    emit listenerCountReported(listenerCount);
}

void Station::setListenerCountShown(bool shown)
{
    emit listenerCountShownChanged(shown);
}

void Station::setScheduleNote(const QString &text)
{
    m_scheduleNote = text;
    emit scheduleNoteChanged(text);
}

SettingsManager::InfoLabelType Station::infoLabelType() const
{
    // Falls back quietly, while the setter reports the missing record.
    if (!indexValid())
        return SettingsManager::InfoLabelStatus;
    return SettingsManager::InfoLabelType(
        m_settings->stationSettingsList.at(m_stationIndex).infoLabelType);
}

void Station::setInfoLabelType(SettingsManager::InfoLabelType type)
{
    if (!indexValid()) {
        reportMissingRecord(QStringLiteral("setInfoLabelType"));
        return;
    }
    m_settings->stationSettingsList[m_stationIndex].infoLabelType = type;
    emit infoLabelTypeChanged();
}

void Station::requestConnect()
{
    // Changes no state itself; that happens only through setStationState.
    emit connectRequested();
}

void Station::requestDisconnect()
{
    emit disconnectRequested();
}
