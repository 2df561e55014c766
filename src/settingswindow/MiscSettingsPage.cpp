/*
 * Edits the general program settings in miscSettings: updates, window behaviour, logging, scale,
 * theme, language and meters. load copies the record into the controls, and each edit slot writes
 * its one value back before it emits, so a listener that reads the store gets the new value.
 * Settings that something has to act on at once emit their own signal; the others emit the general
 * settingsChanged. Some combos store the item's position and others the item's data, which decides
 * whether their items may be reordered.
 */
#include "MiscSettingsPage.h"

#include "foundation/Util.h"
#include "streaming/UpdateManager.h"
#include "settings/SettingsManager.h"
#include "ui_MiscSettingsPage.h"

#include <QCheckBox>
#include <QDebug>
#include <QSystemTrayIcon>

#include <algorithm>

MiscSettingsPage::MiscSettingsPage(
    SettingsManager *settings, LastError *errors, SettingsPageTools *tools, QWidget *parent)
    : SettingsPage(settings, errors, tools, parent)
    , m_ui(std::make_unique<Ui::MiscSettingsPage>())
{
    m_ui->setupUi(this);
    // The check boxes are connected by hand because stateChanged carries an int, while the slots
    // take a Qt::CheckState. The names of these slots do not follow the on_ pattern, so setupUi
    // does not connect them a second time.
    connect(m_ui->checkForUpdatesCheckBox, &QCheckBox::stateChanged, this,
        [this](int state) { checkForUpdatesStateChanged(Qt::CheckState(state)); });
    connect(m_ui->stayOnTopCheckBox, &QCheckBox::stateChanged, this,
        [this](int state) { stayOnTopStateChanged(Qt::CheckState(state)); });
    connect(m_ui->minimizeToTrayCheckBox, &QCheckBox::stateChanged, this,
        [this](int state) { minimizeToTrayStateChanged(Qt::CheckState(state)); });
    connect(m_ui->rememberWindowGeometryCheckBox, &QCheckBox::stateChanged, this,
        [this](int state) { rememberWindowGeometryStateChanged(Qt::CheckState(state)); });
    connect(m_ui->showShortTermLUFSCheckBox, &QCheckBox::stateChanged, this,
        [this](int state) { showShortTermLufsStateChanged(Qt::CheckState(state)); });
    // A buddy takes the focus when its label's shortcut is pressed, and it lets assistive tools
    // read the label as the control's name.
    m_ui->confirmOnCloseLabel->setBuddy(m_ui->confirmOnCloseComboBox);
    m_ui->uiScaleLabel->setBuddy(m_ui->uiScaleSpinBox);
    m_ui->themeLabel->setBuddy(m_ui->themeComboBox);
    m_ui->languageLabel->setBuddy(m_ui->languageComboBox);
    m_ui->label_5->setBuddy(m_ui->customWindowTitleLineEdit);
    m_ui->meterFillStyleLabel->setBuddy(m_ui->meterFillStyleComboBox);
}

MiscSettingsPage::~MiscSettingsPage() = default;

void MiscSettingsPage::load()
{
    const SettingsManager::MiscSettings &misc = m_settings->miscSettings;
    Util::setCheckedQuietly(m_ui->checkForUpdatesCheckBox, misc.checkForUpdates);
    Util::setCheckedQuietly(m_ui->stayOnTopCheckBox, misc.stayOnTop);
    Util::setCheckedQuietly(m_ui->minimizeToTrayCheckBox, misc.minimizeToTray);
    // The choice is kept for a desktop that has a tray.
    const bool trayAvailable = QSystemTrayIcon::isSystemTrayAvailable();
    // Without a tray the box is disabled but still shows the stored choice, and nothing is written
    // back.
    m_ui->minimizeToTrayCheckBox->setEnabled(trayAvailable);
    m_ui->minimizeToTrayCheckBox->setToolTip(trayAvailable
            ? tr("Minimize ORVIX to the system tray when the window is minimized")
            : tr("No system tray is available on this desktop."));
    Util::setCheckedQuietly(m_ui->rememberWindowGeometryCheckBox, misc.rememberWindowGeometry);
    // The stored level is the item's position, as is the meter fill style below. Inserting or
    // moving items in either combo would change the meaning of values already saved.
    Util::setCurrentIndexQuietly(m_ui->logLevelComboBox, misc.logLevel);
    Util::setTextQuietly(m_ui->customWindowTitleLineEdit, misc.customWindowTitle);
    Util::setValueQuietly(m_ui->uiScaleSpinBox, misc.uiScalePercent);
    Util::setCurrentIndexQuietly(m_ui->meterFillStyleComboBox, misc.meterFillStyle);
    Util::setCheckedQuietly(m_ui->showShortTermLUFSCheckBox, misc.showShortTermLUFS);

    // A stored value that matches no item shows the fallback item; the record
    // keeps it until the user picks one.
    Util::addItemQuietly(m_ui->themeComboBox, tr("System"), QStringLiteral("system"));
    Util::addItemQuietly(m_ui->themeComboBox, tr("Dark"), QStringLiteral("dark"));
    Util::addItemQuietly(m_ui->themeComboBox, tr("Light"), QStringLiteral("light"));
    // findData gives -1 for an unknown name, and the maximum with 0 turns that into the first
    // item, "System". With "light" stored it gives 2. "System" has to stay first for this to work.
    Util::setCurrentIndexQuietly(
        m_ui->themeComboBox, std::max(0, m_ui->themeComboBox->findData(misc.themeName)));

    // Each language pair holds the stored code first and the shown name second. "System" is added
    // before them so that index 0 is the fallback here too.
    Util::addItemQuietly(m_ui->languageComboBox, tr("System"), QStringLiteral("system"));
    for (const auto &language : Util::availableLanguages())
        Util::addItemQuietly(m_ui->languageComboBox, language.second, language.first);
    // The width is taken from the items, so this has to come after the last one is added.
    Util::fitComboBoxToItems(m_ui->languageComboBox);
    Util::setCurrentIndexQuietly(
        m_ui->languageComboBox, std::max(0, m_ui->languageComboBox->findData(misc.languageCode)));

    Util::addItemQuietly(m_ui->confirmOnCloseComboBox, tr("Never"), 0);
    Util::addItemQuietly(m_ui->confirmOnCloseComboBox, tr("Only while streaming or recording"), 1);
    Util::addItemQuietly(m_ui->confirmOnCloseComboBox, tr("Always when closed manually"), 2);
    Util::fitComboBoxToItems(m_ui->confirmOnCloseComboBox);
    // An unknown mode does not fall back to index 0, as that would mean never asking. With 7
    // stored, findData gives -1 and the item with data 1 is shown, which asks while streaming or
    // recording.
    int confirm = m_ui->confirmOnCloseComboBox->findData(misc.confirmOnCloseMode);
    if (confirm < 0)
        confirm = m_ui->confirmOnCloseComboBox->findData(1);
    Util::setCurrentIndexQuietly(m_ui->confirmOnCloseComboBox, confirm);
}

void MiscSettingsPage::checkForUpdatesStateChanged(Qt::CheckState state)
{
    m_settings->miscSettings.checkForUpdates = state == Qt::Checked;
    emit settingsChanged();
}

void MiscSettingsPage::stayOnTopStateChanged(Qt::CheckState state)
{
    // Announced by its own signal alone, without settingsChanged. The slots for the LUFS display,
    // log level, scale, theme, language, meter style and window title do the same.
    m_settings->miscSettings.stayOnTop = state == Qt::Checked;
    emit stayOnTopSettingsChangedSignal();
}

void MiscSettingsPage::minimizeToTrayStateChanged(Qt::CheckState state)
{
    m_settings->miscSettings.minimizeToTray = state == Qt::Checked;
    emit settingsChanged();
}

void MiscSettingsPage::rememberWindowGeometryStateChanged(Qt::CheckState state)
{
    m_settings->miscSettings.rememberWindowGeometry = state == Qt::Checked;
    emit settingsChanged();
}

void MiscSettingsPage::showShortTermLufsStateChanged(Qt::CheckState state)
{
    m_settings->miscSettings.showShortTermLUFS = state == Qt::Checked;
    emit vuMeterSettingsChangedSignal();
}

void MiscSettingsPage::on_confirmOnCloseComboBox_currentIndexChanged(int index)
{
    // Stores the item's data, not its position, matching the lookup by data in load.
    m_settings->miscSettings.confirmOnCloseMode
        = m_ui->confirmOnCloseComboBox->itemData(index).toInt();
    emit settingsChanged();
}

void MiscSettingsPage::on_logLevelComboBox_currentIndexChanged(int index)
{
    m_settings->miscSettings.logLevel = index;
    emit logLevelSettingsChangedSignal();
}

void MiscSettingsPage::on_uiScaleSpinBox_valueChanged(int value)
{
    m_settings->miscSettings.uiScalePercent = value;
    emit uiScaleSettingsChangedSignal();
}

void MiscSettingsPage::on_themeComboBox_currentIndexChanged(int index)
{
    // The untranslated key is stored, so the saved theme is still found after the interface
    // language changes.
    m_settings->miscSettings.themeName = m_ui->themeComboBox->itemData(index).toString();
    emit themeSettingsChangedSignal();
}

void MiscSettingsPage::on_languageComboBox_currentIndexChanged(int index)
{
    // The "System" item stores "system" in place of a language code, so readers of languageCode
    // have to handle that value.
    m_settings->miscSettings.languageCode = m_ui->languageComboBox->itemData(index).toString();
    emit languageSettingsChangedSignal();
}

void MiscSettingsPage::on_meterFillStyleComboBox_currentIndexChanged(int index)
{
    m_settings->miscSettings.meterFillStyle = index;
    emit meterFillStyleSettingsChangedSignal();
}

void MiscSettingsPage::on_checkForUpdatesNowButton_clicked()
{
    // The manager may not be set; the click is then only logged and no check is started.
    if (!m_updateManager) {
        qCritical().noquote() << "UpdateManager is not initialized";
        return;
    }
    m_updateManager->checkForUpdates(true);
}

// textEdited comes from typing and not from setText, so filling the field in load does not end up
// here. It runs on each change of the text, which is stored as typed, blanks included.
void MiscSettingsPage::on_customWindowTitleLineEdit_textEdited(const QString &text)
{
    m_settings->miscSettings.customWindowTitle = text;
    emit customWindowTitleSettingsChangedSignal();
}
