#pragma once

#include "SettingsPage.h"

#include <memory>

namespace Ui {
class LinkSettingsPage;
}

// The ORVIX Link page: the link server's switch, port and password. GUI
// thread; owned by the settings window.
class LinkSettingsPage : public SettingsPage
{
    Q_OBJECT

public:
    LinkSettingsPage(
        SettingsManager *settings, LastError *errors, SettingsPageTools *tools, QWidget *parent);
    ~LinkSettingsPage() override;

    void load() override;
    void refreshOrvixLinkPort();

signals:
    void orvixLinkSettingsChangedSignal();

private slots:
    void on_orvixLinkPortSpinBox_valueChanged(int value);
    void on_orvixLinkEnableCheckBox_stateChanged(int state);
    void on_orvixLinkPasswordLineEdit_editingFinished();
    void on_orvixLinkShowHidePasswordButton_clicked();

private:
    std::unique_ptr<Ui::LinkSettingsPage> m_ui;
};
