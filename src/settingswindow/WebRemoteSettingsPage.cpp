/*
 * Draws the pairing and QR-login state of ORVIX Remote from one view value and turns button clicks
 * into request signals, leaving the work to whoever handles them. setWebRemoteView is the centre:
 * it notes what differs from the stored view, stores the new one, sets the widgets and ends in
 * webRemoteFocusAndAnnounce, which moves the keyboard focus and speaks the news. The click slots
 * read the stored view to decide which signal fits. A QR login runs through the states 0 idle, 1
 * preparing, 2 code shown, 3 number to confirm and 4 allowed.
 */
#include "WebRemoteSettingsPage.h"

#include "foundation/Util.h"
#include "ui_WebRemoteSettingsPage.h"
#include "webremote/QrCodeWidget.h"
#include "webremote/WebRemoteRelayClient.h"
#include "widgets/Announcer.h"

#include <QMessageBox>
#include <QPushButton>

namespace {

// QR-login states in which nothing waits for an answer.
bool qrLoginIdle(int qrState)
{
    // State 4 counts as idle because the login was already allowed; 1, 2 and 3 are still under way
    // and can be called off.
    return qrState == 0 || qrState == 4;
}

} // namespace

WebRemoteSettingsPage::WebRemoteSettingsPage(
    SettingsManager *settings, LastError *errors, SettingsPageTools *tools, QWidget *parent)
    : SettingsPage(settings, errors, tools, parent)
    , m_ui(std::make_unique<Ui::WebRemoteSettingsPage>())
{
    m_ui->setupUi(this);
    // Made after setupUi, which creates the group box and the layout used here. The group box is
    // the parent and deletes the widget, so a plain pointer is enough.
    m_qrCodeWidget = new QrCodeWidget(m_ui->webRemoteQrLoginGroupBox);
    m_qrCodeWidget->hide();
    m_ui->webRemoteQrLoginCodeLayout->insertWidget(0, m_qrCodeWidget);
}

// Defaulted here, where the Ui class is complete; in the header unique_ptr would find just the
// forward declaration and could not delete it.
WebRemoteSettingsPage::~WebRemoteSettingsPage() = default;

void WebRemoteSettingsPage::load()
{
    if (!WebRemoteRelayClient::isProductionServer()) {
        m_ui->webRemoteCloudIntroLabel->setText(m_ui->webRemoteCloudIntroLabel->text()
            + tr("\n\nTest build: the server is %1").arg(WebRemoteRelayClient::defaultServerUrl()));
    }
    // The stored view is compared with itself here, so no news is found. If nothing was drawn
    // before, it still counts as a sub-page change, because m_webRemoteSubPage starts at 0.
    setWebRemoteView(m_webRemoteView);
}

void WebRemoteSettingsPage::setWebRemoteView(const WebRemoteView &view)
{
    // A reference to the member, not a copy: the comparisons must come before the assignment
    // below, or old and new would be the same values.
    const WebRemoteView &last = m_webRemoteView;
    const bool pairingNews = last.paired != view.paired || last.account != view.account;
    const bool qrNews = last.qrState != view.qrState || last.qrNumber != view.qrNumber;
    const bool messageNews = last.qrMessage != view.qrMessage;
    m_webRemoteView = view;
    const bool paired = view.paired;
    m_ui->webRemoteStartPage->setVisible(!paired);
    m_ui->webRemotePairedPage->setVisible(paired);
    m_ui->webRemotePairedLabel->setText(view.account.isEmpty()
            ? tr("Paired with your account")
            : tr("Paired with the account %1").arg(view.account));
    const bool canPair = !paired && !view.pairingBusy;
    m_ui->webRemoteCodeLineEdit->setEnabled(canPair);
    m_ui->webRemotePairButton->setEnabled(canPair);
    if (paired)
        Util::clearQuietly(m_ui->webRemoteCodeLineEdit);

    // The values for connection state 0, and for a number not handled below.
    QString word = tr("Not connected");
    QString colour = QStringLiteral("#d9453a");
    if (view.connectionState == 1) {
        word = tr("Connecting");
        colour = QStringLiteral("#e0a020");
    } else if (view.connectionState == 2) {
        word = tr("Ready");
        colour = QStringLiteral("#2fa84f");
    }
    m_ui->webRemoteStatusDotLabel->setStyleSheet(QStringLiteral("color: %1;").arg(colour));
    // A screen reader cannot tell the dot's colour, so the word goes into its accessible name.
    m_ui->webRemoteStatusDotLabel->setAccessibleName(word);
    // One status text, two labels: the sub-page in use gets it and the other is emptied.
    m_ui->webRemoteCloudStatusLabel->setText(paired ? view.statusText : QString());
    m_ui->webRemoteStartStatusLabel->setText(paired ? QString() : view.statusText);
    m_ui->webRemoteStartStatusLabel->setVisible(!paired && !view.statusText.isEmpty());

    QString qrText;
    switch (view.qrState) {
    case 0:
        qrText = view.qrMessage.isEmpty()
            ? tr("Scan a QR code with your mobile device to log in to ORVIX Remote there, without "
                 "typing your password.")
            : (view.qrSucceeded ? QStringLiteral("\u2713 ") : QString()) + view.qrMessage;
        break;
    case 1:
        qrText = tr("One moment...");
        break;
    case 2:
        qrText = tr("Scan the QR code with the camera of your mobile device. ORVIX then asks you "
                    "to allow the login.\n\nThe code is valid for 2 minutes. Do not show it on a "
                    "shared screen or in a video.");
        break;
    case 3:
        qrText = view.account.isEmpty()
            ? tr("A device scanned the QR code and wants to log in to your account.\n\nAllow the "
                 "login only if your mobile device shows the number %1.")
                  .arg(view.qrNumber)
            : tr("A device scanned the QR code and wants to log in to the account %1.\n\nAllow "
                 "the login only if your mobile device shows the number %2.")
                  .arg(view.account)
                  .arg(view.qrNumber);
        break;
    case 4:
        qrText = tr("Allowed. Continue on your mobile device.");
        break;
    default:
        break;
    }
    m_ui->webRemoteQrLoginGroupBox->setVisible(paired);
    m_ui->webRemoteQrLoginLabel->setText(qrText);
    m_ui->webRemoteQrLoginButton->setText(
        view.qrState == 0 && view.qrSucceeded ? tr("Log in another device") : tr("Show QR code"));
    m_ui->webRemoteQrLoginButton->setVisible(view.qrState == 0);
    // Without a ready connection the button stays in sight but cannot be pressed.
    m_ui->webRemoteQrLoginButton->setEnabled(view.connectionState == 2);
    m_ui->webRemoteQrLoginAllowButton->setVisible(view.qrState == 3);
    m_ui->webRemoteQrLoginCancelButton->setVisible(view.qrState >= 1 && view.qrState <= 3);
    m_ui->webRemoteQrNumberLabel->setText(
        view.qrState == 3 ? QString::number(view.qrNumber) : QString());
    m_ui->webRemoteQrNumberLabel->setVisible(view.qrState == 3);
    // setMatrix is asked in state 2 alone; if it returns false, the widget is cleared and hidden
    // as in the other states, so no earlier code stays on screen.
    if (view.qrState == 2 && m_qrCodeWidget->setMatrix(view.qrRows)) {
        m_qrCodeWidget->show();
    } else {
        m_qrCodeWidget->clear();
        m_qrCodeWidget->hide();
    }
    const int subPage = paired ? 2 : 1;
    const bool subPageChanged = subPage != m_webRemoteSubPage;
    m_webRemoteSubPage = subPage;
    // Comes last because it tests which controls are visible and enabled, and that is settled by
    // the lines above.
    webRemoteFocusAndAnnounce(subPageChanged, pairingNews, qrNews, messageNews, qrText);
}

void WebRemoteSettingsPage::on_webRemotePairButton_clicked()
{
    const QString code = m_ui->webRemoteCodeLineEdit->text().trimmed();
    if (code.isEmpty()) {
        QMessageBox::warning(
            this, tr("ORVIX Remote"), tr("Please enter a pairing code from your account."));
        return;
    }
    emit webRemotePairRequestedSignal(code);
}

void WebRemoteSettingsPage::on_webRemoteUnpairButton_clicked()
{
    // Cancel is the default button, so a hasty Enter keeps the pairing.
    const QMessageBox::StandardButton answer = QMessageBox::question(this, tr("Unpair"),
        tr("Unpair ORVIX?\n\nIt can no longer be controlled remotely until it is paired again."),
        QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::Cancel);
    if (answer == QMessageBox::Yes)
        emit webRemoteUnpairRequestedSignal();
}

void WebRemoteSettingsPage::on_webRemoteOpenPageButton_clicked()
{
    emit webRemoteOpenPageRequestedSignal();
}

void WebRemoteSettingsPage::on_webRemoteQrLoginButton_clicked()
{
    emit webRemoteQrLoginRequestedSignal();
}

void WebRemoteSettingsPage::on_webRemoteQrLoginAllowButton_clicked()
{
    // Tested again at the click, so that an approval goes out only while a number is there to be
    // confirmed.
    if (m_webRemoteView.qrState == 3)
        emit webRemoteQrLoginAnsweredSignal(true);
}

void WebRemoteSettingsPage::on_webRemoteQrLoginCancelButton_clicked()
{
    // The button has two meanings: in state 3 it refuses the device that asks, in states 1 and 2
    // it calls off a login nobody has answered yet.
    if (m_webRemoteView.qrState == 3)
        emit webRemoteQrLoginAnsweredSignal(false);
    else if (!qrLoginIdle(m_webRemoteView.qrState))
        emit webRemoteQrLoginCancelRequestedSignal();
}

void WebRemoteSettingsPage::webRemoteFocusAndAnnounce(
    bool subPageChanged, bool pairingNews, bool qrNews, bool messageNews, const QString &qrText)
{
    // Hidden with the window, and while another page is shown.
    if (!isVisible())
        return;
    const WebRemoteView &view = m_webRemoteView;
    const bool paired = view.paired;
    // The pairing controls have just been hidden, so the focus needs a new place on the paired
    // sub-page.
    if (subPageChanged && paired)
        m_ui->webRemoteOpenPageButton->setFocus(Qt::OtherFocusReason);
    if (paired && pairingNews)
        announceForAccessibility(
            window(), m_ui->webRemotePairedLabel->text() + QLatin1Char('.'), Announcer::Polite);
    if (!subPageChanged && qrNews && paired) {
        // isHidden would miss a control inside a hidden group.
        QWidget *focus = window()->focusWidget();
        // Focus is taken over only when its holder can no longer use it; a user working elsewhere
        // in the window is not interrupted.
        const bool focusLost = !focus || !focus->isVisible() || !focus->isEnabled();
        QPushButton *showButton = m_ui->webRemoteQrLoginButton;
        switch (view.qrState) {
        case 1:
        case 2:
            if (focusLost)
                m_ui->webRemoteQrLoginCancelButton->setFocus(Qt::OtherFocusReason);
            break;
        case 3:
            // Moved even if the focus was fine: the question needs an answer, and a stray key
            // press then lands on the refusal, not on Allow.
            m_ui->webRemoteQrLoginCancelButton->setFocus(Qt::OtherFocusReason);
            break;
        default:
            if (focusLost) {
                if (!showButton->isHidden() && showButton->isEnabled())
                    showButton->setFocus(Qt::OtherFocusReason);
                else
                    m_ui->webRemoteOpenPageButton->setFocus(Qt::OtherFocusReason);
            }
            break;
        }
        // State 1 is not spoken, since it is just a short wait.
        switch (view.qrState) {
        case 0:
            if (!view.qrMessage.isEmpty())
                announceForAccessibility(window(), view.qrMessage, Announcer::Polite);
            break;
        case 2:
            announceForAccessibility(
                window(), tr("The QR code is shown. %1").arg(qrText), Announcer::Polite);
            break;
        case 3:
            // Assertive, because a device is waiting and the number has to be compared now.
            announceForAccessibility(window(), qrText, Announcer::Assertive);
            break;
        case 4:
            announceForAccessibility(window(), qrText, Announcer::Polite);
            break;
        default:
            break;
        }
    } else if (view.qrState == 0 && messageNews && !view.qrMessage.isEmpty()) {
        // Reached for example when the message changes while state and number stay the same, which
        // the branch above does not cover.
        announceForAccessibility(window(), view.qrMessage, Announcer::Polite);
    }
}

void WebRemoteSettingsPage::cancelPendingQrLogin()
{
    // Unlike the Cancel button, this sends the cancel request in state 3 too, not a refusal.
    if (!qrLoginIdle(m_webRemoteView.qrState))
        emit webRemoteQrLoginCancelRequestedSignal();
}
