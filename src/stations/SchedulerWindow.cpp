#include "SchedulerWindow.h"

#include "foundation/Util.h"
#include "ui_SchedulerWindow.h"

#include <QCloseEvent>
#include <QKeySequence>
#include <QListWidgetItem>
#include <QShortcut>

SchedulerWindow::SchedulerWindow(QWidget *parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::SchedulerWindow>())
    , m_settings(SettingsManager::instance())
{
    m_ui->setupUi(this);
    auto *close = new QShortcut(QKeySequence::Close, this);
    close->setContext(Qt::WindowShortcut);
    connect(close, &QShortcut::activated, this, &QWidget::close);
    reloadFromStore();
}

SchedulerWindow::~SchedulerWindow() = default;

bool SchedulerWindow::rowValid() const
{
    return currentSchedulerRow >= 0 && currentSchedulerRow < m_schedulerList.size();
}

void SchedulerWindow::reloadFromStore()
{
    m_schedulerList = m_settings->schedulerSettingsList;
    fillSchedulerList();
    currentSchedulerRow = 0;
    if (!m_schedulerList.isEmpty())
        Util::setCurrentRowQuietly(m_ui->schedulerListWidget, 0);
    setSchedulerWidgets();
}

void SchedulerWindow::reloadSchedulerSettings()
{
    if (!isVisible())
        reloadFromStore();
}

void SchedulerWindow::fillSchedulerList()
{
    Util::clearQuietly(m_ui->schedulerListWidget);
    for (const SettingsManager::SchedulerSettings &schedule : std::as_const(m_schedulerList))
        Util::addItemQuietly(m_ui->schedulerListWidget, schedule.name);
}

void SchedulerWindow::setSchedulerWidgets()
{
    if (rowValid()) {
        const SettingsManager::SchedulerSettings &schedule
            = m_schedulerList.at(currentSchedulerRow);
        m_ui->schedulerSettingsGroupBox->setTitle(schedule.name);
        Util::setCheckedQuietly(m_ui->schedulerGroupBox, schedule.isEnabled);
    }
    updateStreamerListSlot();
}

void SchedulerWindow::updateStreamerListSlot()
{
    // The stations as last saved, ticked where the shown schedule names them.
    Util::clearQuietly(m_ui->streamerListWidget);
    const QStringList chosen
        = rowValid() ? m_schedulerList.at(currentSchedulerRow).streamerList : QStringList();
    for (const SettingsManager::StationSettings &station :
        std::as_const(m_settings->stationSettingsList)) {
        auto *item = new QListWidgetItem(station.name);
        Util::addItemQuietly(m_ui->streamerListWidget, item);
        Util::setFlagsQuietly(item, item->flags() | Qt::ItemIsUserCheckable);
        Util::setCheckStateQuietly(
            item, chosen.contains(station.name) ? Qt::Checked : Qt::Unchecked);
    }
}

void SchedulerWindow::on_schedulerGroupBox_clicked(bool checked)
{
    if (rowValid())
        m_schedulerList[currentSchedulerRow].isEnabled = checked;
}

void SchedulerWindow::on_streamerListWidget_itemChanged(QListWidgetItem *item)
{
    if (!rowValid() || !item)
        return;
    QStringList &chosen = m_schedulerList[currentSchedulerRow].streamerList;
    chosen.removeAll(item->text());
    if (item->checkState() == Qt::Checked)
        chosen.append(item->text());
}

void SchedulerWindow::on_schedulerListWidget_currentRowChanged(int newSchedulerRow)
{
    if (newSchedulerRow < 0 || newSchedulerRow >= m_schedulerList.size())
        return;
    Util::setCurrentRowQuietly(m_ui->schedulerListWidget, newSchedulerRow);
    currentSchedulerRow = newSchedulerRow;
    setSchedulerWidgets();
}

void SchedulerWindow::on_saveButton_clicked()
{
    m_settings->schedulerSettingsList = m_schedulerList;
    m_settings->saveToFile();
    m_askOnClose = false;
    close();
    emit schedulerSettingsChangedSignal();
}

void SchedulerWindow::on_cancelButton_clicked()
{
    reloadFromStore();
    m_askOnClose = false;
    close();
}

void SchedulerWindow::closeEvent(QCloseEvent *event)
{
    m_inCloseEvent = true;
    Util::confirmUnsavedChangesOnClose(
        this, event, m_askOnClose,
        [this] { return m_schedulerList != m_settings->schedulerSettingsList; },
        [this] { on_saveButton_clicked(); }, [this] { discardChanges(); });
    m_inCloseEvent = false;
}

void SchedulerWindow::discardChanges()
{
    reloadFromStore();
    // Without changes the close goes on by itself; after the question it
    // has to be made again.
    if (!m_inCloseEvent && isVisible()) {
        m_askOnClose = false;
        close();
    }
}
