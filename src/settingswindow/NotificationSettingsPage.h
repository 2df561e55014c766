#pragma once

#include "SettingsPage.h"
#include "settings/SettingsManager.h"

#include <memory>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class SendMail;
class WebManager;

namespace Ui {
class NotificationSettingsPage;
}

// The Notifications page: the mail account and the test mail, and per event
// its mail and the URL it opens, with the test request. GUI thread; owned by
// the settings window.
class NotificationSettingsPage : public SettingsPage
{
    Q_OBJECT

public:
    NotificationSettingsPage(
        SettingsManager *settings, LastError *errors, SettingsPageTools *tools, QWidget *parent);
    ~NotificationSettingsPage() override;

    void load() override;
    QList<CloseProblem> closeProblems() const override;
    // The window's own HTTP client, which sends the test requests.
    void setWebManager(WebManager *manager) { m_webManager = manager; }
    // Sends one test request to the URL (placeholders filled); false when
    // none was sent.
    bool testURL(QString &url, QPushButton *button);
    bool isTestUrlInProgress() const { return m_testURLInProgress; }

private slots:
    void on_sendTestMailButton_clicked();
    void on_smtpServerLineEdit_editingFinished();
    void on_smtpPortLineEdit_editingFinished();
    void on_smtpUserLineEdit_editingFinished();
    void on_smtpPasswordLineEdit_editingFinished();
    void on_smtpSenderLineEdit_editingFinished();
    void on_smtpRecipientLineEdit_editingFinished();
    void on_subjectLineEdit_editingFinished();
    void on_messagePlainTextEdit_textChanged();

private:
    // One notification event: its mail box, URL group, URL field and test button.
    struct NotificationEvent
    {
        QCheckBox *mailBox;
        bool SettingsManager::NotificationSettings::*mailFlag;
        QGroupBox *urlGroup;
        QLineEdit *urlEdit;
        QPushButton *testButton;
        bool SettingsManager::NotificationSettings::*urlFlag;
        QString SettingsManager::NotificationSettings::*url;
    };
    QList<NotificationEvent> notificationEvents() const;
    bool checkMailSettings();
    void smtpUseTlsStateChanged(Qt::CheckState state);
    void testUrlFinished(QPushButton *button, bool success, const QString &errorMessage);
    void testMailSent(SendMail *mail, bool success, const QString &errorMessage);

    std::unique_ptr<Ui::NotificationSettingsPage> m_ui;
    WebManager *m_webManager = nullptr;
    bool m_testURLInProgress = false;
};
