#pragma once

#include <QList>
#include <QObject>

#include <functional>

class QMainWindow;
class QPushButton;
class QTableWidget;
class QWidget;
class SettingsManager;
class Station;
class StreamerWidget;

// The main window's station table: one Station per station record and the
// panel that shows it, rebuilt from the saved list once no station is live,
// the tab order through the panels, and the window's height fitted to the
// rows. GUI thread; owned by the station service; it owns the stations, and
// the panels belong to the table's cells.
class StationTable : public QObject
{
    Q_OBJECT

public:
    // The window's widgets the table lays out and orders; all from its form.
    struct Widgets
    {
        QMainWindow *window = nullptr;
        QTableWidget *table = nullptr;
        // The tab order runs goLive, goOffline, the panels, then the rest in order.
        QPushButton *goLiveButton = nullptr;
        QPushButton *goOfflineButton = nullptr;
        QList<QWidget *> afterStations;
    };
    struct Hooks
    {
        // Before the panels go: the session jingle and what waits for it end.
        std::function<void()> clearSession;
        // A station's live objects, stopped and deleted before the station goes.
        std::function<void(Station *)> releaseStation;
    };

    StationTable(
        SettingsManager *settings, Widgets widgets, Hooks hooks, QObject *parent = nullptr);

    const QList<Station *> &stations() const { return m_stations; }
    // The panel that shows the station; null for one that is not in the table.
    StreamerWidget *panelOf(const Station *station) const;
    // Rebuilds from the saved list now, or once all stations are off air.
    void populateStreamerTable();
    void rebuildStreamerTable();
    // A rebuild of the station table waits while a station is live.
    bool isStreamerTableRebuildPending() const { return m_streamerTableRebuildPending; }
    void fitWindowToStationTable();

signals:
    // A station's connect and disconnect requests (its panel's clicks, commands).
    void connectClicked(Station *station);
    void disconnectClicked(Station *station);

private:
    // Tab follows the screen: top to bottom, each row left to right, the
    // station panels in their table rows.
    void updateTabOrder();

    SettingsManager *m_settings;
    Widgets m_widgets;
    Hooks m_hooks;
    QList<Station *> m_stations;
    QList<StreamerWidget *> m_panels;
    bool m_windowFittedOnce = false;
    bool m_streamerTableRebuildPending = false;
};
