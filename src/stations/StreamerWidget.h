#pragma once

#include "SessionJingleKind.h"
#include "StationState.h"

#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <memory>

class Station;

namespace Ui {
class streamerWidget;
}

// The panel of one station in the main window: name, server and encoder in
// its title, connect and disconnect, the state or time or data sent, and the
// listener count. It shows its Station and hands the user's clicks back to
// it; it holds no station state of its own. GUI thread; made by the station
// table for each station and owned by the table's cell.
class StreamerWidget : public QWidget
{
    Q_OBJECT

public:
    explicit StreamerWidget(Station *station, QWidget *parent = nullptr);
    ~StreamerWidget() override;

    Station *station() const { return m_station; }
    void setCheckable(bool checkable);

private slots:
    void on_connectButton_clicked();
    void on_disconnectButton_clicked();
    void on_streamerGroupBox_clicked(bool checked);
    void infoLabelClickedSlot();
    void infoTimerTimeoutSlot();

private:
    void showStationState(StationState from, StationState to);
    void showConnectionNote(const QString &note);
    void showSessionJingle(SessionJingleKind kind);
    void showListenerCount(bool shown);
    void updateTitle();
    void updateInfoLabelDisplay();
    void setInfoValue(const QString &text, const QString &styleSheet);
    void announceStateChange(StationState from, StationState to);

    QPointer<Station> m_station;
    QTimer m_infoTimer;
    std::unique_ptr<Ui::streamerWidget> m_ui;
};
