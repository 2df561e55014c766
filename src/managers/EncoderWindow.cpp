#include "EncoderWindow.h"

#include "foundation/Util.h"
#include "settings/SettingsManager.h"
#include "ui_EncoderWindow.h"

#include <QCloseEvent>
#include <QKeySequence>
#include <QListWidgetItem>
#include <QMetaEnum>
#include <QShortcut>

EncoderWindow::EncoderWindow(QWidget *parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::EncoderWindow>())
    , m_settings(SettingsManager::instance())
{
    m_ui->setupUi(this);
    auto *close = new QShortcut(QKeySequence::Close, this);
    close->setContext(Qt::WindowShortcut);
    connect(close, &QShortcut::activated, this, &QWidget::close);
    reloadFromStore();
}

EncoderWindow::~EncoderWindow() = default;

void EncoderWindow::fillEncoderList()
{
    Util::clearQuietly(m_ui->encoderListWidget);
    for (const EncoderSettings &preset : std::as_const(m_encoderSettingsList))
        Util::addItemQuietly(m_ui->encoderListWidget, preset.name);
}

void EncoderWindow::showRow(int row)
{
    Util::setCurrentRowQuietly(m_ui->encoderListWidget, row);
    m_currentEncoderIndex = row;
    const EncoderSettings &preset = m_encoderSettingsList.at(row);
    m_ui->encoderSettingsGroupBox->setTitle(preset.name);
    m_ui->codecValueLabel->setText(
        QLatin1String(QMetaEnum::fromType<Encoder::Codec>().valueToKey(preset.codec)));
}

void EncoderWindow::reloadFromStore()
{
    m_encoderSettingsList = m_settings->encoderSettingsList;
    fillEncoderList();
    m_currentEncoderIndex = 0;
    if (!m_encoderSettingsList.isEmpty())
        showRow(0);
}

void EncoderWindow::selectEncoderSettings(int index)
{
    if (index < 0 || index >= m_encoderSettingsList.size()) {
        setLastError(ORVIX_METHOD + QStringLiteral("Encoder index %1 does not exist").arg(index), 1,
            LOG_WARNING);
        return;
    }
    showRow(index);
}

void EncoderWindow::setSaveButtonEnabled(bool enabled)
{
    m_ui->saveButton->setEnabled(enabled);
}

void EncoderWindow::on_encoderListWidget_currentRowChanged(int row)
{
    if (row >= 0 && row < m_encoderSettingsList.size())
        showRow(row);
}

void EncoderWindow::on_saveButton_clicked()
{
    m_settings->encoderSettingsList = m_encoderSettingsList;
    m_settings->saveToFile();
    m_confirmClose = false;
    close();
    emit encoderSettingsChangedSignal();
}

void EncoderWindow::on_cancelButton_clicked()
{
    reloadFromStore();
    m_confirmClose = false;
    close();
}

void EncoderWindow::closeEvent(QCloseEvent *event)
{
    m_inCloseEvent = true;
    Util::confirmUnsavedChangesOnClose(
        this, event, m_confirmClose,
        [this] { return m_encoderSettingsList != m_settings->encoderSettingsList; },
        [this] { on_saveButton_clicked(); }, [this] { discardChanges(); });
    m_inCloseEvent = false;
}

void EncoderWindow::discardChanges()
{
    reloadFromStore();
    // Without changes the close goes on by itself; after the question it
    // has to be made again.
    if (!m_inCloseEvent && isVisible()) {
        m_confirmClose = false;
        close();
    }
}
