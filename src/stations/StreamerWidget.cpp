/*
 * Shows one Station in a panel and passes the user's clicks back to it. The constructor connects
 * the station's signals to the methods that paint, then paints once from the station's present
 * state. A state change goes through showStationState, which runs the info timer just while the
 * station is connected; each tick calls updateInfoLabelDisplay to refresh the status, time or data
 * view. Connect and disconnect clicks are mere requests: the buttons change when the station's own
 * signal comes back.
 */
#include "StreamerWidget.h"

#include "Station.h"

#include "foundation/Util.h"
#include "ui_StreamerWidget.h"
#include "widgets/Announcer.h"

#include <QMessageBox>

namespace {

// The four styles differ in the enabled colour alone. The disabled grey is shared, so a
// switched-off panel looks the same in whatever state it was.
const QString kOfflineStyle = QStringLiteral(
    "QLabel:enabled {    color: palette(window-text);}QLabel:disabled {    color: #808080;}");
const QString kOrangeStyle = QStringLiteral(
    "QLabel:enabled {    color: rgb(255, 165, 0);}QLabel:disabled {    color: #808080;}");
const QString kGreenStyle = QStringLiteral(
    "QLabel:enabled {    color: rgb(20, 202, 20);}QLabel:disabled {    color: #808080;}");
const QString kBlueStyle = QStringLiteral(
    "QLabel:enabled {    color:rgb(0, 0, 255);}QLabel:disabled {    color: #808080;}");

// The clock shows whole seconds, so at this interval it trails by about a tenth of a second.
constexpr int kInfoTickMs = 100;

// A style sheet set again re-polishes the label and its layout even when it
// is the same; the info tick runs ten times a second.
void restyle(QWidget *label, const QString &style)
{
    if (label->styleSheet() != style)
        label->setStyleSheet(style);
}

} // namespace

StreamerWidget::StreamerWidget(Station *station, QWidget *parent)
    : QWidget(parent)
    , m_station(station)
    , m_ui(std::make_unique<Ui::streamerWidget>())
{
    m_ui->setupUi(this);
    Util::convertFontsToPixelSize(this);
    m_ui->streamerGroupBox->setTitle(station->name());
    m_ui->infoLabel->setNameLabel(m_ui->infoDescriptionLabel);
    // Its time and byte count change every second on air.
    m_ui->infoLabel->keepSteadySize();
    connect(m_ui->infoLabel, &ClickableLabel::clicked, this, &StreamerWidget::infoLabelClickedSlot);
    connect(&m_infoTimer, &QTimer::timeout, this, &StreamerWidget::infoTimerTimeoutSlot);
    // The connections are made before the record check below, so a panel without a valid record
    // still follows later signals.
    connect(station, &Station::stationStateChanged, this, &StreamerWidget::showStationState);
    connect(station, &Station::sessionJingleChanged, this, &StreamerWidget::showSessionJingle);
    connect(station, &Station::titleChanged, this, &StreamerWidget::updateTitle);
    connect(station, &Station::enabledChanged, this,
        [this](bool enabled) { Util::setCheckedQuietly(m_ui->streamerGroupBox, enabled); });
    connect(station, &Station::listenerCountReported, this, [this](int listenerCount) {
        m_ui->listenersLabel->setText(
            listenerCount == -1 ? tr("N/A") : QString::number(listenerCount));
    });
    connect(station, &Station::listenerCountShownChanged, this, &StreamerWidget::showListenerCount);
    connect(station, &Station::scheduleNoteChanged, m_ui->infoLabel, &QWidget::setToolTip);
    connect(station, &Station::connectionNoteChanged, this, &StreamerWidget::showConnectionNote);
    connect(station, &Station::infoLabelTypeChanged, this, &StreamerWidget::updateInfoLabelDisplay);
    // A station whose record is gone keeps the form as it is.
    if (!station->indexValid())
        return;
    Util::setCheckedQuietly(m_ui->streamerGroupBox, station->isStationEnabled());
    // Passing the same state twice matches no branch of announceStateChange, so building a panel
    // is silent. For a station already connected this also starts the info timer.
    showStationState(station->stationState(), station->stationState());
    updateTitle();
}

// Defined here because the unique_ptr needs the complete form type to delete it; the header just
// declares that type.
StreamerWidget::~StreamerWidget() = default;

void StreamerWidget::setCheckable(bool checkable)
{
    // A group box that is not checkable keeps its contents enabled, whatever its check mark was
    // before.
    m_ui->streamerGroupBox->setCheckable(checkable);
}

void StreamerWidget::updateTitle()
{
    m_ui->streamerGroupBox->setTitle(m_station->name() + QStringLiteral(" [ ")
        + m_station->serverName() + QStringLiteral(" | ") + m_station->encoderName()
        + QStringLiteral(" ]"));
}

void StreamerWidget::setInfoValue(const QString &text, const QString &styleSheet)
{
    m_ui->infoLabel->setText(text);
    restyle(m_ui->infoLabel, styleSheet);
}

// The timer is stopped in each state but Connected, as there the label holds fixed text and needs
// no tick.
void StreamerWidget::showStationState(StationState from, StationState to)
{
    announceStateChange(from, to);
    switch (to) {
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
        m_ui->listenersLabel->setText(tr("N/A"));
        Util::setEnabledMovingFocus(m_ui->disconnectButton, true, m_ui->connectButton, false);
        // showConnectionNote asks the station for its state and does nothing unless that is
        // Connecting, so the station must have changed its state before it sends the signal.
        // Otherwise the label would keep its old text.
        showConnectionNote(m_station->connectionNote());
        break;
    case StationState::Connected:
        // The colour changes at once, while the text waits for the first tick about 100 ms later.
        // The listener count stays as it was until the station reports one.
        restyle(m_ui->infoLabel, kGreenStyle);
        m_infoTimer.start(kInfoTickMs);
        Util::setEnabledMovingFocus(m_ui->disconnectButton, true, m_ui->connectButton, false);
        m_ui->infoLabel->setToolTip(QString());
        break;
    case StationState::Scheduled:
        m_infoTimer.stop();
        m_ui->infoDescriptionLabel->setText(tr("Stream Status"));
        setInfoValue(tr("Scheduled"), kBlueStyle);
        // The tooltip is left alone in this state: scheduleNoteChanged writes the schedule's note
        // there, and clearing it would lose a note that came before the state change.
        m_ui->listenersLabel->setText(tr("N/A"));
        Util::setEnabledMovingFocus(m_ui->connectButton, true, m_ui->disconnectButton, false);
        break;
    }
}

void StreamerWidget::showConnectionNote(const QString &note)
{
    // A note that arrives in another state must not write over that state's text.
    if (m_station->stationState() != StationState::Connecting)
        return;
    // The reason stays in sight while the station waits; in full on hover.
    setInfoValue(note.isEmpty() ? tr("Connecting") : tr("Waiting"), kOrangeStyle);
    m_ui->infoLabel->setToolTip(note);
}

// Speaks just for steps into or out of Connected, so a failed attempt, Connecting to Offline, is
// silent. Connected to Connecting means the line dropped and is the one assertive message, which
// may interrupt the screen reader.
void StreamerWidget::announceStateChange(StationState from, StationState to)
{
    const QString name = m_station->name();
    if (to == StationState::Connected && from != StationState::Connected)
        announceForAccessibility(this, tr("%1: connected").arg(name), Announcer::Polite);
    else if (from == StationState::Connected && to == StationState::Connecting)
        announceForAccessibility(
            this, tr("%1: connection lost, reconnecting").arg(name), Announcer::Assertive);
    else if (from == StationState::Connected && to == StationState::Offline)
        announceForAccessibility(this, tr("%1: disconnected").arg(name), Announcer::Polite);
}

void StreamerWidget::showSessionJingle(SessionJingleKind kind)
{
    // Disconnect is locked while the outro plays and free again with any other kind. Connect is
    // passed its own present state and so does not change. In the other states showStationState
    // has already set both buttons.
    if (m_station->stationState() == StationState::Connected) {
        Util::setEnabledMovingFocus(m_ui->connectButton, m_ui->connectButton->isEnabled(),
            m_ui->disconnectButton, kind != SessionJingleKind::Outro);
    }
    updateInfoLabelDisplay();
}

void StreamerWidget::showListenerCount(bool shown)
{
    // A count is shown when three things hold: the display is on, the station is connected, and
    // the count is not -1, which means unknown.
    const bool known = shown && m_station->stationState() == StationState::Connected
        && m_station->listenerCount() != -1;
    m_ui->listenersLabel->setText(known ? QString::number(m_station->listenerCount()) : tr("N/A"));
}

// Runs on each tick, and at once when the jingle or the chosen view changes. The missing record is
// checked first, so it is reported in whatever state the station is.
void StreamerWidget::updateInfoLabelDisplay()
{
    if (!m_station->indexValid()) {
        m_station->reportMissingRecord(QStringLiteral("updateInfoLabelDisplay"));
        return;
    }
    if (m_station->stationState() != StationState::Connected)
        return;
    const SessionJingleKind jingle = m_station->sessionJingle();
    // A running intro or outro takes precedence over the view the user chose, which returns with
    // the first call after the jingle ends.
    if (jingle != SessionJingleKind::None) {
        m_ui->infoDescriptionLabel->setText(tr("Stream Status"));
        if (jingle == SessionJingleKind::Intro)
            setInfoValue(tr("Intro"), kGreenStyle);
        else
            setInfoValue(tr("Outro"), kOrangeStyle);
        return;
    }
    switch (m_station->infoLabelType()) {
    case SettingsManager::InfoLabelStatus:
        m_ui->infoDescriptionLabel->setText(tr("Stream Status"));
        setInfoValue(tr("On Air"), kGreenStyle);
        break;
    case SettingsManager::InfoLabelTime: {
        // 3725 seconds give 01:02:05. The width of 2 is a minimum, so 100 hours show as 100:00:00
        // and are not cut.
        const qint64 s = m_station->connectedSeconds();
        setInfoValue(QStringLiteral("%1:%2:%3")
                         .arg(s / 3600, 2, 10, QLatin1Char('0'))
                         .arg((s % 3600) / 60, 2, 10, QLatin1Char('0'))
                         .arg(s % 60, 2, 10, QLatin1Char('0')),
            kGreenStyle);
        m_ui->infoDescriptionLabel->setText(tr("Stream Time"));
        break;
    }
    case SettingsManager::InfoLabelData: {
        // The units are decimal: 1500 kB read "1.50 MB" and 2500000 kB read "2.50 GB". The switch
        // is made on the unrounded value, so 999999 kB still read "1000.00 MB".
        const double kBytes = m_station->streamedKBytesExact();
        if (kBytes < 1000000.0)
            setInfoValue(QStringLiteral("%1 MB").arg(kBytes / 1000.0, 0, 'f', 2), kGreenStyle);
        else
            setInfoValue(
                QStringLiteral("%1 GB").arg(kBytes / 1000.0 / 1000.0, 0, 'f', 2), kGreenStyle);
        m_ui->infoDescriptionLabel->setText(tr("Stream Data"));
        break;
    }
    default:
        break;
    }
}

void StreamerWidget::infoLabelClickedSlot()
{
    if (!m_station->indexValid()) {
        m_station->reportMissingRecord(QStringLiteral("infoLabelClickedSlot"));
        return;
    }
    // Each click moves one view on, from status to time to data and back to status. The station
    // keeps the choice, and its infoLabelTypeChanged signal brings the new value into the label.
    switch (m_station->infoLabelType()) {
    case SettingsManager::InfoLabelStatus:
        m_ui->infoDescriptionLabel->setText(tr("Stream Time"));
        m_station->setInfoLabelType(SettingsManager::InfoLabelTime);
        break;
    case SettingsManager::InfoLabelTime:
        m_ui->infoDescriptionLabel->setText(tr("Stream Data"));
        m_station->setInfoLabelType(SettingsManager::InfoLabelData);
        break;
    case SettingsManager::InfoLabelData:
        m_ui->infoDescriptionLabel->setText(tr("Stream Status"));
        m_station->setInfoLabelType(SettingsManager::InfoLabelStatus);
        break;
    default:
        break;
    }
    // The text is read back from the labels, so this has to come after the view was changed.
    announceForAccessibility(m_ui->infoLabel,
        m_ui->infoDescriptionLabel->text() + QStringLiteral(": ") + m_ui->infoLabel->text(),
        Announcer::Polite);
}

void StreamerWidget::infoTimerTimeoutSlot()
{
    updateInfoLabelDisplay();
}

// This slot and the other on_ slots have no connect call: setupUi links them by name. Renaming the
// method or the form's widget breaks the link without a compile error.
void StreamerWidget::on_connectButton_clicked()
{
    m_station->requestConnect();
}

void StreamerWidget::on_disconnectButton_clicked()
{
    m_station->requestDisconnect();
}

void StreamerWidget::on_streamerGroupBox_clicked(bool checked)
{
    if (!m_station->indexValid()) {
        m_station->reportMissingRecord(QStringLiteral("on_streamerGroupBox_clicked"));
        return;
    }
    // Switching on is accepted in each state, switching off just when Offline; a Scheduled station
    // is refused like a connected one.
    if (checked || m_station->stationState() == StationState::Offline) {
        m_station->setStationEnabled(checked);
        return;
    }
    // The click has already cleared the box, so the mark is put back before the modal message
    // appears. The slot listens to clicked, which setting the mark from code does not send.
    Util::setCheckedQuietly(m_ui->streamerGroupBox, true);
    QMessageBox::warning(window(), tr("Station is not offline"),
        tr("Please disconnect the Station before disabling it."));
}
