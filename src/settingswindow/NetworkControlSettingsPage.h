#pragma once

#include "SettingsPage.h"

#include <memory>

namespace Ui {
class NetworkControlSettingsPage;
}

// The Network Control page: where UDP commands may come from and their port.
// GUI thread; owned by the settings window.
class NetworkControlSettingsPage : public SettingsPage
{
    Q_OBJECT

public:
    NetworkControlSettingsPage(
        SettingsManager *settings, LastError *errors, SettingsPageTools *tools, QWidget *parent);
    ~NetworkControlSettingsPage() override;

    void load() override;
    void refreshRemoteAccessPort();

signals:
    void remoteAccessSettingsChangedSignal();

private slots:
    void on_remoteAccessComboBox_currentIndexChanged(int index);
    void on_remotePortLineEdit_editingFinished();

private:
    std::unique_ptr<Ui::NetworkControlSettingsPage> m_ui;
};
