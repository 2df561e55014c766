#include "StationTable.h"

#include "Station.h"
#include "settings/SettingsManager.h"

#include <algorithm>

StationTable::StationTable(SettingsManager *settings, Hooks hooks, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
    , m_hooks(std::move(hooks))
{ }

void StationTable::populateStreamerTable()
{
    // A live station holds its encoder and client: the saved list waits
    // until every station is off air, so nothing on air is cut off.
    if (std::any_of(m_stations.cbegin(), m_stations.cend(),
            [](const Station *s) { return s->isActive(); })) {
        if (!m_streamerTableRebuildPending)
            emit noticeRequested(tr("Stations"),
                tr("The station list was saved. It takes effect once all stations "
                   "are offline."));
        m_streamerTableRebuildPending = true;
        return;
    }
    rebuildStreamerTable();
}

void StationTable::rebuildStreamerTable()
{
    m_streamerTableRebuildPending = false;
    m_hooks.clearSession();
    for (Station *station : std::as_const(m_stations)) {
        m_hooks.releaseStation(station);
        station->deleteLater();
    }
    m_stations.clear();
    // The table always shows at least one station; the record is written
    // at the next save.
    auto &stations = m_settings->stationSettingsList;
    if (stations.isEmpty()) {
        SettingsManager::StationSettings first;
        first.name = QStringLiteral("Station #1");
        first.isEnabled = true;
        first.infoLabelType = 0;
        stations.append(first);
    }
    for (int row = 0; row < stations.size(); ++row) {
        const SettingsManager::StationSettings &record = stations.at(row);
        auto *station = new Station(record.name, row, this);
        station->setServerName(record.serverName);
        station->setEncoderName(record.encoderName);
        m_stations.append(station);
        connect(station, &Station::connectRequested, this,
            [this, station] { emit connectClicked(station); });
        connect(station, &Station::disconnectRequested, this,
            [this, station] { emit disconnectClicked(station); });
    }
    // A single station has no enable box: it is always on.
    if (m_stations.size() == 1)
        m_stations.first()->setStationEnabled(true);
    emit stationsRebuilt();
}
