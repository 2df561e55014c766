#pragma once

#include "SettingsPage.h"
#include "WebRemoteView.h"

#include <memory>

class QrCodeWidget;

namespace Ui {
class WebRemoteSettingsPage;
}

// The ORVIX Remote page: pairing with the account, the relay's state and the
// QR login of another device; it shows what the main window reports and
// asks it for every step. GUI thread; owned by the settings window.
class WebRemoteSettingsPage : public SettingsPage
{
    Q_OBJECT

public:
    WebRemoteSettingsPage(
        SettingsManager *settings, LastError *errors, SettingsPageTools *tools, QWidget *parent);
    ~WebRemoteSettingsPage() override;

    void load() override;
    void setWebRemoteView(const WebRemoteView &view);
    const WebRemoteView &webRemoteView() const { return m_webRemoteView; }
    QrCodeWidget *qrCodeWidget() const { return m_qrCodeWidget; }
    // A QR login that waits for an answer is called off.
    void cancelPendingQrLogin();

signals:
    void webRemotePairRequestedSignal(QString pairingCode);
    void webRemoteUnpairRequestedSignal();
    void webRemoteOpenPageRequestedSignal();
    void webRemoteQrLoginRequestedSignal();
    void webRemoteQrLoginAnsweredSignal(bool allow);
    void webRemoteQrLoginCancelRequestedSignal();

private slots:
    void on_webRemotePairButton_clicked();
    void on_webRemoteUnpairButton_clicked();
    void on_webRemoteOpenPageButton_clicked();
    void on_webRemoteQrLoginButton_clicked();
    void on_webRemoteQrLoginAllowButton_clicked();
    void on_webRemoteQrLoginCancelButton_clicked();

private:
    void webRemoteFocusAndAnnounce(bool subPageChanged, bool pairingNews, bool qrNews,
        bool messageNews, const QString &qrText);

    std::unique_ptr<Ui::WebRemoteSettingsPage> m_ui;
    WebRemoteView m_webRemoteView;
    QrCodeWidget *m_qrCodeWidget = nullptr;
    // The sub-page shown last: 0 none yet, 1 start, 2 paired.
    int m_webRemoteSubPage = 0;
};
