#include "StreamerWindow.h"

#include "foundation/Util.h"
#include "streaming/ServerType.h"
#include "ui_StreamerWindow.h"

#include <QCloseEvent>
#include <QKeySequence>
#include <QListWidgetItem>
#include <QShortcut>

StreamerWindow::StreamerWindow(QWidget *parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::StreamerWindow>())
    , m_settings(SettingsManager::instance())
{
    m_ui->setupUi(this);
    m_ui->rtmpCodecWarningLabel->hide();
    auto *close = new QShortcut(QKeySequence::Close, this);
    close->setContext(Qt::WindowShortcut);
    connect(close, &QShortcut::activated, this, &QWidget::close);
    reloadFromStore();
}

StreamerWindow::~StreamerWindow() = default;

bool StreamerWindow::rowValid() const
{
    return currentStreamerRow >= 0 && currentStreamerRow < m_stationList.size();
}

void StreamerWindow::reloadFromStore()
{
    m_stationList = m_settings->stationSettingsList;
    fillStreamerList();
    currentStreamerRow = 0;
    fillServerAndEncoderComboBoxes();
    if (!m_stationList.isEmpty()) {
        Util::setCurrentRowQuietly(m_ui->streamerListWidget, 0);
        setStreamerWidgets();
    }
}

void StreamerWindow::fillStreamerList()
{
    Util::clearQuietly(m_ui->streamerListWidget);
    for (const SettingsManager::StationSettings &station : std::as_const(m_stationList))
        Util::addItemQuietly(m_ui->streamerListWidget, station.name);
}

void StreamerWindow::fillServerAndEncoderComboBoxes()
{
    Util::clearQuietly(m_ui->serverComboBox);
    Util::clearQuietly(m_ui->encoderComboBox);
    for (const SettingsManager::ServerSettings &server :
        std::as_const(m_settings->serverSettingsList))
        Util::addItemQuietly(m_ui->serverComboBox, server.name);
    // A station streams an encoded format; WAV is for recordings only.
    for (const EncoderSettings &preset : std::as_const(m_settings->encoderSettingsList)) {
        if (preset.codec != Encoder::WAV)
            Util::addItemQuietly(m_ui->encoderComboBox, preset.name);
    }
    Util::setCurrentIndexQuietly(m_ui->serverComboBox, 0);
    Util::setCurrentIndexQuietly(m_ui->encoderComboBox, 0);
}

void StreamerWindow::setStreamerWidgets()
{
    if (!rowValid()) {
        setLastError(
            ORVIX_METHOD + QStringLiteral("Station row %1 does not exist").arg(currentStreamerRow),
            LastError::kUnspecifiedFailure, LOG_CRITICAL);
        return;
    }
    const SettingsManager::StationSettings &station = m_stationList.at(currentStreamerRow);
    m_ui->streamerSettingsGroupBox->setTitle(station.name);
    const Qt::MatchFlags exact = Qt::MatchExactly | Qt::MatchCaseSensitive;
    Util::setCurrentIndexQuietly(m_ui->serverComboBox,
        std::max(0, m_ui->serverComboBox->findText(station.serverName, exact)));
    Util::setCurrentIndexQuietly(m_ui->encoderComboBox,
        std::max(0, m_ui->encoderComboBox->findText(station.encoderName, exact)));
    updateRtmpCodecWarning();
}

void StreamerWindow::readStreamerWidgets()
{
    if (!rowValid()) {
        setLastError(
            ORVIX_METHOD + QStringLiteral("Station row %1 does not exist").arg(currentStreamerRow),
            LastError::kUnspecifiedFailure, LOG_CRITICAL);
        return;
    }
    m_stationList[currentStreamerRow].serverName = m_ui->serverComboBox->currentText();
    m_stationList[currentStreamerRow].encoderName = m_ui->encoderComboBox->currentText();
}

void StreamerWindow::updateRtmpCodecWarning()
{
    const QString serverName = m_ui->serverComboBox->currentText();
    const bool rtmp = std::any_of(m_settings->serverSettingsList.cbegin(),
        m_settings->serverSettingsList.cend(), [&](const SettingsManager::ServerSettings &server) {
            return server.name == serverName && server.serverType == int(ServerType::Rtmp);
        });
    bool notAac = false;
    const QString encoderName = m_ui->encoderComboBox->currentText();
    for (const EncoderSettings &preset : std::as_const(m_settings->encoderSettingsList)) {
        if (preset.name == encoderName) {
            notAac = preset.codec != Encoder::AAC;
            break;
        }
    }
    m_ui->rtmpCodecWarningLabel->setVisible(rtmp && notAac);
}

void StreamerWindow::setSaveButtonEnabled(bool enabled)
{
    m_ui->saveButton->setEnabled(enabled);
}

void StreamerWindow::updateServerListSlot()
{
    fillServerAndEncoderComboBoxes();
    if (rowValid())
        setStreamerWidgets();
}

void StreamerWindow::updateEncoderListSlot()
{
    fillServerAndEncoderComboBoxes();
    if (rowValid())
        setStreamerWidgets();
}

void StreamerWindow::on_streamerListWidget_currentRowChanged(int newStreamerRow)
{
    if (newStreamerRow < 0 || newStreamerRow >= m_stationList.size())
        return;
    readStreamerWidgets();
    Util::setCurrentRowQuietly(m_ui->streamerListWidget, newStreamerRow);
    currentStreamerRow = newStreamerRow;
    fillServerAndEncoderComboBoxes();
    setStreamerWidgets();
}

void StreamerWindow::on_serverComboBox_currentIndexChanged(int)
{
    if (!rowValid()) {
        setLastError(
            ORVIX_METHOD + QStringLiteral("Station index %1 out of range").arg(currentStreamerRow),
            LastError::kUnspecifiedFailure, LOG_CRITICAL);
        return;
    }
    m_stationList[currentStreamerRow].serverName = m_ui->serverComboBox->currentText();
    updateRtmpCodecWarning();
}

void StreamerWindow::on_encoderComboBox_currentIndexChanged(int)
{
    if (!rowValid()) {
        setLastError(
            ORVIX_METHOD + QStringLiteral("Station index %1 out of range").arg(currentStreamerRow),
            LastError::kUnspecifiedFailure, LOG_CRITICAL);
        return;
    }
    m_stationList[currentStreamerRow].encoderName = m_ui->encoderComboBox->currentText();
    updateRtmpCodecWarning();
}

void StreamerWindow::on_openServerManagerButton_clicked()
{
    const QString name = m_ui->serverComboBox->currentText();
    int index = -1;
    for (int i = 0; i < m_settings->serverSettingsList.size() && m_ui->serverComboBox->count() > 0;
         ++i) {
        if (m_settings->serverSettingsList.at(i).name == name) {
            index = i;
            break;
        }
    }
    emit openServerManagerButtonClicked(index);
}

void StreamerWindow::on_openEncoderManagerButton_clicked()
{
    // The combo box leaves WAV presets out: the index is in the full list.
    const QString name = m_ui->encoderComboBox->currentText();
    int index = -1;
    for (int i = 0;
         i < m_settings->encoderSettingsList.size() && m_ui->encoderComboBox->count() > 0; ++i) {
        const EncoderSettings &preset = m_settings->encoderSettingsList.at(i);
        if (preset.name == name && preset.codec != Encoder::WAV) {
            index = i;
            break;
        }
    }
    emit openEncoderManagerButtonClicked(index);
}

void StreamerWindow::on_saveButton_clicked()
{
    if (rowValid())
        readStreamerWidgets();
    m_settings->stationSettingsList = m_stationList;
    m_settings->saveToFile();
    m_askOnClose = false;
    close();
    emit streamerSettingsChangedSignal();
}

void StreamerWindow::on_cancelButton_clicked()
{
    reloadFromStore();
    m_askOnClose = false;
    close();
}

void StreamerWindow::closeEvent(QCloseEvent *event)
{
    m_inCloseEvent = true;
    Util::confirmUnsavedChangesOnClose(
        this, event, m_askOnClose,
        [this] {
            if (rowValid())
                readStreamerWidgets();
            return m_stationList != m_settings->stationSettingsList;
        },
        [this] { on_saveButton_clicked(); }, [this] { discardChanges(); });
    m_inCloseEvent = false;
}

void StreamerWindow::discardChanges()
{
    reloadFromStore();
    // Without changes the close goes on by itself; after the question it
    // has to be made again.
    if (!m_inCloseEvent && isVisible()) {
        m_askOnClose = false;
        close();
    }
}
