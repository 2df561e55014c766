#pragma once

#include <QList>
#include <QObject>

class QMainWindow;
class QPushButton;
class QTableWidget;
class QWidget;
class SettingsManager;
class Station;
class StationTable;
class StreamerWidget;

// The main window's station table: a StreamerWidget for each station of the
// station list, made anew when the list is, the tab order through the panels,
// and the window's height fitted to the rows. GUI thread; owned by the main
// window; the panels belong to the table's cells.
class StationTableView : public QObject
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

    StationTableView(StationTable *stations, SettingsManager *settings, Widgets widgets,
        QObject *parent = nullptr);

    // The panel that shows the station; null for one that is not in the table.
    StreamerWidget *panelOf(const Station *station) const;
    void fitWindowToStationTable();

private:
    void showStations();
    // Tab follows the screen: top to bottom, each row left to right, the
    // station panels in their table rows.
    void updateTabOrder();

    StationTable *m_stations;
    SettingsManager *m_settings;
    Widgets m_widgets;
    QList<StreamerWidget *> m_panels;
    bool m_windowFittedOnce = false;
};
