#pragma once

#include "SessionJingleKind.h"
#include "StationState.h"
#include "foundation/LastError.h"
#include "settings/SettingsManager.h"

#include <QDateTime>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

class Encoder;
class QThread;
class Streamer;

namespace Ui {
class streamerWidget;
}

// The panel of one station in the main window: name, server and encoder in
// its title, connect and disconnect, the state or time or data sent, and the
// listener count. It does no networking: the main window keeps the
// station's live objects in the three public members and drives the state.
// GUI thread; made by the main window for each station record and owned by
// the station table's cell.
class StreamerWidget : public QWidget, public LastError
{
    Q_OBJECT

public:
    StreamerWidget(const QString &name, int stationIndex, QWidget *parent = nullptr);
    ~StreamerWidget() override;

    // Created, used and deleted by the main window; the panel never touches them.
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

    bool isStationEnabled() const { return m_enabled; }
    void setStationEnabled(bool enabled);
    void setCheckable(bool checkable);

    void addStreamedBytes(quint64 bytes);
    int streamedKBytes() const;
    int connectedSeconds() const;
    int listenerCount() const { return m_listenerCount; }
    void updateListenersLabel();
    void clearListenersLabel();
    void setInfoToolTip(const QString &text);
    SettingsManager::InfoLabelType infoLabelType() const;
    void setInfoLabelType(SettingsManager::InfoLabelType type);

    // The local time the panel reads for the connect time and the time
    // view; tests hand in their own.
    using DateTimeSource = std::function<QDateTime()>;
    void setDateTimeSource(DateTimeSource source);

signals:
    void connectClicked();
    void disconnectClicked();

public slots:
    void listenerCountAvailableSlot(int listenerCount);

private slots:
    void on_connectButton_clicked();
    void on_disconnectButton_clicked();
    void on_streamerGroupBox_clicked(bool checked);
    void infoLabelClickedSlot();
    void infoTimerTimeoutSlot();

private:
    bool indexValid() const;
    void reportIndexOutOfRange(const QString &method);
    void updateTitle();
    void updateInfoLabelDisplay();
    void setInfoValue(const QString &text, const QString &styleSheet);
    void announceStateChange(StationState from, StationState to);
    QDateTime now() const;

    StationState m_stationState = StationState::Offline;
    SessionJingleKind m_sessionJingle = SessionJingleKind::None;
    double m_streamedKBytes = 0.0;
    QTimer m_infoTimer;
    QDateTime m_connectTime;
    QString m_name;
    QString m_serverName;
    QString m_encoderName;
    bool m_enabled = true;
    int m_stationIndex = 0;
    int m_listenerCount = -1;
    SettingsManager *m_settings = nullptr;
    std::unique_ptr<Ui::streamerWidget> m_ui;
    DateTimeSource m_dateTimeSource;
};
