/*
 * Turns the numbers handed to updateStatus into two label texts, a lamp colour and the matching
 * accessible names, and passes button clicks on as signals. The constructor makes the connections
 * and then calls updateStatus itself, so the strip has a defined look before its owner reports
 * anything. Nothing is remembered between calls, so each call must bring the full set of values.
 */
#include "StationStatusWidget.h"

#include "ui_StationStatusWidget.h"
#include "widgets/LEDWidget.h"

#include <QColor>

StationStatusWidget::StationStatusWidget(QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui::StationStatusWidget)
{
    m_ui->setupUi(this);
    setAttribute(Qt::WA_StyledBackground, true);
    setObjectName(QStringLiteral("StationStatusWidget"));
    m_ui->statusLed->setState(LEDWidget::On);
    m_ui->statusLed->setColor(QColor(160, 160, 164));
    connect(m_ui->connectAllButton, &QPushButton::clicked, this,
        &StationStatusWidget::connectAllRequested);
    connect(m_ui->disconnectAllButton, &QPushButton::clicked, this,
        &StationStatusWidget::disconnectAllRequested);
    connect(m_ui->showMainWindowButton, &QPushButton::clicked, this,
        &StationStatusWidget::showMainWindowRequested);
    connect(m_ui->showMixerButton, &QPushButton::clicked, this,
        &StationStatusWidget::showMixerRequested);
    connect(m_ui->showSettingsButton, &QPushButton::clicked, this,
        &StationStatusWidget::showSettingsRequested);
    // No stations and -1 listeners give "Stations: none active", "Listeners: N/A" and the grey
    // Offline lamp.
    updateStatus(0, 0, -1, 0);
}

StationStatusWidget::~StationStatusWidget()
{
    // This frees just the struct of pointers; the widgets themselves are children of this one and
    // go with it.
    delete m_ui;
}

void StationStatusWidget::updateStatus(
    int enabledStations, int connectedStations, int listeners, int status)
{
    // The connected count comes first: 3 enabled with 1 connected reads "Stations: 1 / 3". Zero
    // enabled stations get their own text instead of "0 / 0".
    const QString stations = enabledStations != 0
        ? tr("Stations: %1 / %2").arg(connectedStations).arg(enabledStations)
        : tr("Stations: none active");
    m_ui->statusLabel->setText(stations);
    // A count from stations that are not connected would be stale.
    const QString listenersText = (connectedStations == 0 || listeners < 0)
        ? tr("Listeners: N/A")
        : tr("Listeners: %1").arg(listeners);
    m_ui->listenersLabel->setText(listenersText);

    // A status outside 0 to 3 keeps the colour invalid and the text empty, and both are still
    // handed to the lamp.
    QColor color;
    QString statusText;
    switch (status) {
    case 0:
        color = QColor(160, 160, 164);
        statusText = tr("Offline");
        break;
    case 1:
        color = QColor(255, 165, 0);
        statusText = tr("Connecting...");
        break;
    case 2:
        color = QColor(255, 255, 0);
        statusText = tr("Some stations connected");
        break;
    case 3:
        color = QColor(0, 255, 0);
        statusText = tr("All stations connected");
        break;
    default:
        break;
    }
    m_ui->statusLed->setColor(color);
    m_ui->statusLed->setToolTip(statusText);
    // The listener text is joined in, so a screen reader on this one label gets both facts, such
    // as "Stations: 1 / 3, Listeners: 12".
    m_ui->statusLabel->setAccessibleName(stations + QStringLiteral(", ") + listenersText);
    m_ui->statusLed->setAccessibleName(tr("Station status: %1").arg(statusText));
}

QPushButton *StationStatusWidget::connectAllButton() const
{
    return m_ui->connectAllButton;
}
QPushButton *StationStatusWidget::disconnectAllButton() const
{
    return m_ui->disconnectAllButton;
}
LEDWidget *StationStatusWidget::statusLed() const
{
    return m_ui->statusLed;
}
QLabel *StationStatusWidget::statusLabel() const
{
    return m_ui->statusLabel;
}
QLabel *StationStatusWidget::listenersLabel() const
{
    return m_ui->listenersLabel;
}
