#pragma once

#include <QWidget>

class LEDWidget;
class QLabel;
class QPushButton;
namespace Ui {
class StationStatusWidget;
}

// The one-line strip that sums up all stations (connected count, listeners,
// an overall status lamp) and offers connect all, disconnect all and the way
// back to the main window, the mixer and the player settings. It only shows
// what updateStatus hands it and turns clicks into signals. GUI thread; owned
// by the player window, which shows it in its Main Control dock.
class StationStatusWidget : public QWidget
{
    Q_OBJECT

public:
    explicit StationStatusWidget(QWidget *parent = nullptr);
    ~StationStatusWidget() override;

    // listeners below 0: unknown. status: 0 offline, 1 connecting, 2 some
    // connected, 3 all connected; any other value shows no colour.
    void updateStatus(int enabledStations, int connectedStations, int listeners, int status);

    QPushButton *connectAllButton() const;
    QPushButton *disconnectAllButton() const;
    LEDWidget *statusLed() const;
    QLabel *statusLabel() const;
    QLabel *listenersLabel() const;

signals:
    void connectAllRequested();
    void disconnectAllRequested();
    void showMainWindowRequested();
    void showMixerRequested();
    void showSettingsRequested();

private:
    Ui::StationStatusWidget *m_ui;
};
