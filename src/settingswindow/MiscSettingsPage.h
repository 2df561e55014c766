/*
 * Declares a settings page that takes its widgets' edits in private slots and tells the rest of
 * the program about changes through signals. The signals carry no values, so a receiver has to
 * look up the new setting itself.
 */
#pragma once

#include "SettingsPage.h"

#include <memory>

class UpdateManager;

namespace Ui {
class MiscSettingsPage;
}

// The Misc page: update checks, window behaviour, scale, theme, language,
// meters and the log level. GUI thread; owned by the settings window.
class MiscSettingsPage : public SettingsPage
{
    Q_OBJECT

public:
    MiscSettingsPage(
        SettingsManager *settings, LastError *errors, SettingsPageTools *tools, QWidget *parent);
    // Declared here and defined where the Ui class is complete, because unique_ptr cannot delete a
    // type that is only forward-declared.
    ~MiscSettingsPage() override;

    void load() override;
    // The window's update checker, which runs the explicit check; may be null.
    void setUpdateManager(UpdateManager *manager) { m_updateManager = manager; }

signals:
    void vuMeterSettingsChangedSignal();
    void stayOnTopSettingsChangedSignal();
    void logLevelSettingsChangedSignal();
    void customWindowTitleSettingsChangedSignal();
    void uiScaleSettingsChangedSignal();
    void themeSettingsChangedSignal();
    void languageSettingsChangedSignal();
    void meterFillStyleSettingsChangedSignal();

private slots:
    // Qt links slots of the form on_object_signal by object name, so renaming a widget in the form
    // breaks the link without a build error.
    void on_checkForUpdatesNowButton_clicked();
    void on_customWindowTitleLineEdit_textEdited(const QString &text);
    void on_confirmOnCloseComboBox_currentIndexChanged(int index);
    void on_logLevelComboBox_currentIndexChanged(int index);
    void on_uiScaleSpinBox_valueChanged(int value);
    void on_themeComboBox_currentIndexChanged(int index);
    void on_languageComboBox_currentIndexChanged(int index);
    void on_meterFillStyleComboBox_currentIndexChanged(int index);

private:
    // These five have no on_ prefix, so name matching skips them and they need explicit
    // connections.
    void checkForUpdatesStateChanged(Qt::CheckState state);
    void stayOnTopStateChanged(Qt::CheckState state);
    void minimizeToTrayStateChanged(Qt::CheckState state);
    void rememberWindowGeometryStateChanged(Qt::CheckState state);
    void showShortTermLufsStateChanged(Qt::CheckState state);

    std::unique_ptr<Ui::MiscSettingsPage> m_ui;
    // Stays null until setUpdateManager() is called.
    UpdateManager *m_updateManager = nullptr;
};
