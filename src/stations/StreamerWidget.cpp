#include "StreamerWidget.h"

#include "foundation/StatusGeneration.h"
#include "foundation/Util.h"
#include "ui_StreamerWidget.h"
#include "widgets/Announcer.h"

#include <QMessageBox>

namespace {

const QString kOfflineStyle = QStringLiteral(
    "QLabel:enabled {    color: palette(window-text);}QLabel:disabled {    color: #808080;}");
const QString kOrangeStyle = QStringLiteral(
    "QLabel:enabled {    color: rgb(255, 165, 0);}QLabel:disabled {    color: #808080;}");
const QString kGreenStyle = QStringLiteral(
    "QLabel:enabled {    color: rgb(20, 202, 20);}QLabel:disabled {    color: #808080;}");
const QString kBlueStyle = QStringLiteral(
    "QLabel:enabled {    color:rgb(0, 0, 255);}QLabel:disabled {    color: #808080;}");

constexpr int kInfoTickMs = 100;

// A style sheet set again re-polishes the label and its layout even when it
// is the same; the info tick runs ten times a second.
void restyle(QWidget *label, const QString &style)
{
    if (label->styleSheet() != style)
        label->setStyleSheet(style);
}

} // namespace

StreamerWidget::StreamerWidget(const QString &name, int stationIndex, QWidget *parent)
    : QWidget(parent)
    , m_name(name)
    , m_stationIndex(stationIndex)
    , m_settings(SettingsManager::instance())
    , m_ui(std::make_unique<Ui::streamerWidget>())
{
    m_ui->setupUi(this);
    Util::convertFontsToPixelSize(this);
    m_ui->streamerGroupBox->setTitle(m_name);
    m_ui->infoLabel->setNameLabel(m_ui->infoDescriptionLabel);
    // Its time and byte count change every second on air.
    m_ui->infoLabel->keepSteadySize();
    connect(m_ui->infoLabel, &ClickableLabel::clicked, this, &StreamerWidget::infoLabelClickedSlot);
    connect(&m_infoTimer, &QTimer::timeout, this, &StreamerWidget::infoTimerTimeoutSlot);
    if (!indexValid()) {
        reportIndexOutOfRange(ORVIX_METHOD);
        return;
    }
    const SettingsManager::StationSettings &station
        = m_settings->stationSettingsList.at(m_stationIndex);
    m_serverName = station.serverName;
    m_encoderName = station.encoderName;
    m_enabled = station.isEnabled;
    Util::setCheckedQuietly(m_ui->streamerGroupBox, m_enabled);
    setStationState(StationState::Offline);
    updateTitle();
}

StreamerWidget::~StreamerWidget() = default;

void StreamerWidget::setDateTimeSource(DateTimeSource source)
{
    m_dateTimeSource = std::move(source);
}

QDateTime StreamerWidget::now() const
{
    return m_dateTimeSource ? m_dateTimeSource() : QDateTime::currentDateTime();
}

bool StreamerWidget::indexValid() const
{
    return m_stationIndex >= 0 && m_stationIndex < m_settings->stationSettingsList.size();
}

void StreamerWidget::reportIndexOutOfRange(const QString &method)
{
    setLastError(method + QStringLiteral("Station index %1 out of range").arg(m_stationIndex),
        LastError::kUnspecifiedFailure, LOG_CRITICAL);
}

void StreamerWidget::updateTitle()
{
    m_ui->streamerGroupBox->setTitle(m_name + QStringLiteral(" [ ") + m_serverName
        + QStringLiteral(" | ") + m_encoderName + QStringLiteral(" ]"));
}

void StreamerWidget::setInfoValue(const QString &text, const QString &styleSheet)
{
    m_ui->infoLabel->setText(text);
    restyle(m_ui->infoLabel, styleSheet);
}

void StreamerWidget::setStationState(StationState state)
{
    m_sessionJingle = SessionJingleKind::None;
    announceStateChange(m_stationState, state);
    switch (state) {
    case StationState::Offline:
        m_infoTimer.stop();
        m_ui->infoDescriptionLabel->setText(tr("Stream Status"));
        setInfoValue(tr("Offline"), kOfflineStyle);
        m_ui->listenersLabel->setText(tr("N/A"));
        Util::setEnabledMovingFocus(m_ui->connectButton, true, m_ui->disconnectButton, false);
        m_ui->infoLabel->setToolTip(QString());
        break;
    case StationState::Connecting:
        m_infoTimer.stop();
        m_ui->infoDescriptionLabel->setText(tr("Stream Status"));
        setInfoValue(tr("Connecting"), kOrangeStyle);
        m_ui->listenersLabel->setText(tr("N/A"));
        Util::setEnabledMovingFocus(m_ui->disconnectButton, true, m_ui->connectButton, false);
        m_ui->infoLabel->setToolTip(QString());
        break;
    case StationState::Connected:
        m_connectTime = now();
        restyle(m_ui->infoLabel, kGreenStyle);
        m_infoTimer.start(kInfoTickMs);
        m_streamedKBytes = 0.0;
        Util::setEnabledMovingFocus(m_ui->disconnectButton, true, m_ui->connectButton, false);
        m_ui->infoLabel->setToolTip(QString());
        break;
    case StationState::Scheduled:
        m_infoTimer.stop();
        m_ui->infoDescriptionLabel->setText(tr("Stream Status"));
        setInfoValue(tr("Scheduled"), kBlueStyle);
        m_ui->listenersLabel->setText(tr("N/A"));
        Util::setEnabledMovingFocus(m_ui->connectButton, true, m_ui->disconnectButton, false);
        break;
    }
    if (m_stationState != state)
        StatusGeneration::bump();
    m_stationState = state;
}

void StreamerWidget::announceStateChange(StationState from, StationState to)
{
    if (to == StationState::Connected && from != StationState::Connected)
        announceForAccessibility(this, tr("%1: connected").arg(m_name), Announcer::Polite);
    else if (from == StationState::Connected && to == StationState::Connecting)
        announceForAccessibility(
            this, tr("%1: connection lost, reconnecting").arg(m_name), Announcer::Assertive);
    else if (from == StationState::Connected && to == StationState::Offline)
        announceForAccessibility(this, tr("%1: disconnected").arg(m_name), Announcer::Polite);
}

void StreamerWidget::setSessionJingle(SessionJingleKind kind)
{
    m_sessionJingle = kind;
    if (m_stationState == StationState::Connected) {
        Util::setEnabledMovingFocus(m_ui->connectButton, m_ui->connectButton->isEnabled(),
            m_ui->disconnectButton, kind != SessionJingleKind::Outro);
    }
    updateInfoLabelDisplay();
}

bool StreamerWidget::isIdle() const
{
    return m_stationState == StationState::Offline || m_stationState == StationState::Scheduled;
}

bool StreamerWidget::isActive() const
{
    return m_stationState == StationState::Connecting || m_stationState == StationState::Connected;
}

bool StreamerWidget::isConnected() const
{
    return m_stationState == StationState::Connected;
}

void StreamerWidget::setServerName(const QString &serverName)
{
    m_serverName = serverName;
    updateTitle();
}

void StreamerWidget::setEncoderName(const QString &encoderName)
{
    m_encoderName = encoderName;
    updateTitle();
}

void StreamerWidget::setStationEnabled(bool enabled)
{
    // A panel left over from an older list must not write into a record
    // that is no longer its own.
    if (!indexValid()) {
        reportIndexOutOfRange(ORVIX_METHOD);
        return;
    }
    m_enabled = enabled;
    m_settings->stationSettingsList[m_stationIndex].isEnabled = enabled;
    Util::setCheckedQuietly(m_ui->streamerGroupBox, enabled);
}

void StreamerWidget::setCheckable(bool checkable)
{
    m_ui->streamerGroupBox->setCheckable(checkable);
}

void StreamerWidget::addStreamedBytes(quint64 bytes)
{
    m_streamedKBytes += double(bytes) / 1000.0;
}

int StreamerWidget::streamedKBytes() const
{
    return int(m_streamedKBytes);
}

int StreamerWidget::connectedSeconds() const
{
    return int(m_connectTime.secsTo(now()));
}

void StreamerWidget::updateListenersLabel()
{
    const bool known = m_stationState == StationState::Connected && m_listenerCount != -1;
    m_ui->listenersLabel->setText(known ? QString::number(m_listenerCount) : tr("N/A"));
}

void StreamerWidget::clearListenersLabel()
{
    m_ui->listenersLabel->setText(tr("N/A"));
}

void StreamerWidget::listenerCountAvailableSlot(int listenerCount)
{
    m_ui->listenersLabel->setText(
        listenerCount == -1 ? tr("N/A") : QString::number(listenerCount));
    if (m_listenerCount != listenerCount)
        StatusGeneration::bump();
    m_listenerCount = listenerCount;
}

void StreamerWidget::setInfoToolTip(const QString &text)
{
    m_ui->infoLabel->setToolTip(text);
}

SettingsManager::InfoLabelType StreamerWidget::infoLabelType() const
{
    if (!indexValid())
        return SettingsManager::InfoLabelStatus;
    return SettingsManager::InfoLabelType(
        m_settings->stationSettingsList.at(m_stationIndex).infoLabelType);
}

void StreamerWidget::setInfoLabelType(SettingsManager::InfoLabelType type)
{
    if (!indexValid()) {
        reportIndexOutOfRange(ORVIX_METHOD);
        return;
    }
    m_settings->stationSettingsList[m_stationIndex].infoLabelType = type;
    updateInfoLabelDisplay();
}

void StreamerWidget::updateInfoLabelDisplay()
{
    if (!indexValid()) {
        reportIndexOutOfRange(ORVIX_METHOD);
        return;
    }
    if (m_stationState != StationState::Connected)
        return;
    if (m_sessionJingle != SessionJingleKind::None) {
        m_ui->infoDescriptionLabel->setText(tr("Stream Status"));
        if (m_sessionJingle == SessionJingleKind::Intro)
            setInfoValue(tr("Intro"), kGreenStyle);
        else
            setInfoValue(tr("Outro"), kOrangeStyle);
        return;
    }
    switch (m_settings->stationSettingsList.at(m_stationIndex).infoLabelType) {
    case SettingsManager::InfoLabelStatus:
        m_ui->infoDescriptionLabel->setText(tr("Stream Status"));
        setInfoValue(tr("On Air"), kGreenStyle);
        break;
    case SettingsManager::InfoLabelTime: {
        const qint64 s = m_connectTime.secsTo(now());
        setInfoValue(QStringLiteral("%1:%2:%3")
                         .arg(s / 3600, 2, 10, QLatin1Char('0'))
                         .arg((s % 3600) / 60, 2, 10, QLatin1Char('0'))
                         .arg(s % 60, 2, 10, QLatin1Char('0')),
            kGreenStyle);
        m_ui->infoDescriptionLabel->setText(tr("Stream Time"));
        break;
    }
    case SettingsManager::InfoLabelData:
        if (m_streamedKBytes < 1000000.0)
            setInfoValue(
                QStringLiteral("%1 MB").arg(m_streamedKBytes / 1000.0, 0, 'f', 2), kGreenStyle);
        else
            setInfoValue(QStringLiteral("%1 GB").arg(m_streamedKBytes / 1000.0 / 1000.0, 0, 'f', 2),
                kGreenStyle);
        m_ui->infoDescriptionLabel->setText(tr("Stream Data"));
        break;
    default:
        break;
    }
}

void StreamerWidget::infoLabelClickedSlot()
{
    if (!indexValid()) {
        reportIndexOutOfRange(ORVIX_METHOD);
        return;
    }
    int &type = m_settings->stationSettingsList[m_stationIndex].infoLabelType;
    switch (type) {
    case SettingsManager::InfoLabelStatus:
        type = SettingsManager::InfoLabelTime;
        m_ui->infoDescriptionLabel->setText(tr("Stream Time"));
        break;
    case SettingsManager::InfoLabelTime:
        type = SettingsManager::InfoLabelData;
        m_ui->infoDescriptionLabel->setText(tr("Stream Data"));
        break;
    case SettingsManager::InfoLabelData:
        type = SettingsManager::InfoLabelStatus;
        m_ui->infoDescriptionLabel->setText(tr("Stream Status"));
        break;
    default:
        break;
    }
    updateInfoLabelDisplay();
    announceForAccessibility(m_ui->infoLabel,
        m_ui->infoDescriptionLabel->text() + QStringLiteral(": ") + m_ui->infoLabel->text(),
        Announcer::Polite);
}

void StreamerWidget::infoTimerTimeoutSlot()
{
    updateInfoLabelDisplay();
}

void StreamerWidget::on_connectButton_clicked()
{
    emit connectClicked();
}

void StreamerWidget::on_disconnectButton_clicked()
{
    emit disconnectClicked();
}

void StreamerWidget::on_streamerGroupBox_clicked(bool checked)
{
    if (!indexValid()) {
        reportIndexOutOfRange(ORVIX_METHOD);
        return;
    }
    if (checked || m_stationState == StationState::Offline) {
        m_enabled = checked;
        m_settings->stationSettingsList[m_stationIndex].isEnabled = checked;
        return;
    }
    Util::setCheckedQuietly(m_ui->streamerGroupBox, true);
    QMessageBox::warning(window(), tr("Station is not offline"),
        tr("Please disconnect the Station before disabling it."));
}
