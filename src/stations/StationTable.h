#pragma once

#include <QList>
#include <QObject>

#include <functional>

class SettingsManager;
class Station;

// The station list as the program runs it: one Station per station record,
// rebuilt from the saved list once no station is live. GUI thread; owned by
// the station service; it owns the stations. A StationTableView shows them.
class StationTable : public QObject
{
    Q_OBJECT

public:
    struct Hooks
    {
        // Before the stations go: the session jingle and what waits for it end.
        std::function<void()> clearSession;
        // A station's live objects, stopped and deleted before the station goes.
        std::function<void(Station *)> releaseStation;
    };

    StationTable(SettingsManager *settings, Hooks hooks, QObject *parent = nullptr);

    const QList<Station *> &stations() const { return m_stations; }
    // Rebuilds from the saved list now, or once all stations are off air.
    void populateStreamerTable();
    void rebuildStreamerTable();
    // A rebuild of the station table waits while a station is live.
    bool isStreamerTableRebuildPending() const { return m_streamerTableRebuildPending; }

signals:
    // A station's connect and disconnect requests (its panel's clicks, commands).
    void connectClicked(Station *station);
    void disconnectClicked(Station *station);
    // The stations were made anew from the saved list; the old ones go later.
    void stationsRebuilt();
    // A notice for the user that does not wait.
    void noticeRequested(const QString &title, const QString &text);

private:
    SettingsManager *m_settings;
    Hooks m_hooks;
    QList<Station *> m_stations;
    bool m_streamerTableRebuildPending = false;
};
