#pragma once

#include "SettingsPage.h"
#include "settings/SettingsManager.h"

#include <QPair>

#include <memory>

class QCheckBox;

namespace Ui {
class SecuritySettingsPage;
}

// The Security page: CA file and folder, certificate allowances, the
// password and the windows it protects. GUI thread; owned by the settings
// window.
class SecuritySettingsPage : public SettingsPage
{
    Q_OBJECT

public:
    SecuritySettingsPage(
        SettingsManager *settings, LastError *errors, SettingsPageTools *tools, QWidget *parent);
    ~SecuritySettingsPage() override;

    void load() override;
    // Password status, remove button and the protect boxes from the store.
    void refreshPasswordStatus();

signals:
    void securitySettingsChangedSignal();

private slots:
    void on_certificateFileButton_clicked();
    void on_certificateFolderButton_clicked();
    void on_certificateFileLineEdit_editingFinished();
    void on_certificateFolderLineEdit_editingFinished();
    void on_setPasswordButton_clicked();
    void on_removePasswordButton_clicked();

private:
    QList<QPair<QCheckBox *, SettingsManager::ProtectedWindow>> protectBoxes() const;
    void protectStateChanged(
        QCheckBox *box, SettingsManager::ProtectedWindow kind, Qt::CheckState state);

    std::unique_ptr<Ui::SecuritySettingsPage> m_ui;
};
