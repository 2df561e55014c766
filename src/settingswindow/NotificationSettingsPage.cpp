/*
 * Ties the notification widgets to the settings record: load() copies the record into the widgets,
 * and accepted edits go back at once, followed by settingsChanged(). The table from
 * notificationEvents() pairs the widgets of an event with its fields in the record, so the
 * constructor and load() can loop over events instead of naming them. Test requests and test mails
 * are asynchronous: testURL() and on_sendTestMailButton_clicked() start them and lock the button,
 * and testUrlFinished() and testMailSent() report and unlock it. setWebManager() has to be called
 * before the first URL test, since the client pointer starts as null.
 */
#include "NotificationSettingsPage.h"

#include "foundation/Util.h"
#include "broadcast/SendMail.h"
#include "streaming/WebManager.h"
#include "ui_NotificationSettingsPage.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDateTime>
#include <QGroupBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

namespace {

// Fixed values in place of a notification's placeholders, for the tests the
// page runs.
QString fillTestPlaceholders(QString text, const QString &event)
{
    // The clock is read once, so date and time belong to the same moment even around midnight.
    const QDateTime now = QDateTime::currentDateTime();
    // The text is a copy, so the caller's string stays as it is. Every occurrence is replaced, and
    // the match is case-sensitive: "%SONG% on %STATION%" becomes "Test Artist - Test Title on Test
    // Station", while "%song%" stays.
    text.replace(QStringLiteral("%DATE%"), now.toString(QStringLiteral("yyyy-MM-dd")));
    text.replace(QStringLiteral("%TIME%"), now.toString(QStringLiteral("HH:mm:ss")));
    text.replace(QStringLiteral("%SONG%"), QStringLiteral("Test Artist - Test Title"));
    text.replace(QStringLiteral("%STATION%"), QStringLiteral("Test Station"));
    text.replace(QStringLiteral("%SERVER%"), QStringLiteral("Test Server"));
    text.replace(QStringLiteral("%EVENT%"), event);
    return text;
}

} // namespace

NotificationSettingsPage::NotificationSettingsPage(
    SettingsManager *settings, LastError *errors, SettingsPageTools *tools, QWidget *parent)
    : SettingsPage(settings, errors, tools, parent)
    , m_ui(std::make_unique<Ui::NotificationSettingsPage>())
{
    // Creates the widgets. Everything below, notificationEvents() included, reads pointers that
    // are not set before this call.
    m_ui->setupUi(this);
    connect(m_ui->smtpUseTLSCheckBox, &QCheckBox::stateChanged, this,
        [this](int state) { smtpUseTlsStateChanged(Qt::CheckState(state)); });
    // The group is exclusive by default, so checking one method unchecks the previous one. The
    // page is its parent and deletes it.
    auto *methods = new QButtonGroup(this);
    methods->setObjectName(QStringLiteral("httpMethodButtonGroup"));
    methods->addButton(m_ui->urlGETRadioButton, 0);
    methods->addButton(m_ui->urlPOSTRadioButton, 1);
    methods->addButton(m_ui->urlPUTRadioButton, 2);
    methods->addButton(m_ui->urlPATCHRadioButton, 3);
    connect(methods, &QButtonGroup::buttonToggled, this, [this](QAbstractButton *button, bool on) {
        // A change from GET to POST toggles two buttons, GET off and POST on, and only the one
        // switched on counts. The setting is the button's own text, so the labels in the form must
        // be the method names that load() compares with.
        if (!on || button->text() == m_settings->notificationSettings.httpMethod)
            return;
        m_settings->notificationSettings.httpMethod = button->text();
        emit settingsChanged();
    });

    for (const NotificationEvent &event : notificationEvents()) {
        // The event is captured by value because the list lives only as long as the loop. The copy
        // holds widget pointers and member pointers, which stay usable for the life of the page.
        connect(event.mailBox, &QCheckBox::stateChanged, this, [this, event](int state) {
            // Mail for an event can be switched on only when server, sender and recipient are
            // recorded. Otherwise the tick is taken back and the record is left alone. Unticking
            // is not checked.
            if (state == Qt::Checked && !checkMailSettings()) {
                Util::setCheckedQuietly(event.mailBox, false);
                return;
            }
            // The member pointer picks this event's flag in the record, so one handler serves
            // every row of the table.
            m_settings->notificationSettings.*event.mailFlag = state == Qt::Checked;
            emit settingsChanged();
        });
        // QGroupBox emits clicked() for user actions and not for setChecked(), so filling the page
        // from load() does not come through here.
        connect(event.urlGroup, &QGroupBox::clicked, this, [this, event](bool checked) {
            m_settings->notificationSettings.*event.urlFlag = checked;
            emit settingsChanged();
        });
        connect(event.urlEdit, &QLineEdit::editingFinished, this, [this, event] {
            // A refused URL is replaced by the last recorded one. An accepted one is written to
            // both the field and the record from the same variable, so the two agree even if
            // validation altered the text.
            QString url = event.urlEdit->text();
            if (!validateUrl(this, url)) {
                Util::setTextQuietly(event.urlEdit, m_settings->notificationSettings.*event.url);
                return;
            }
            Util::setTextQuietly(event.urlEdit, url);
            m_settings->notificationSettings.*event.url = url;
            emit settingsChanged();
        });
        connect(event.testButton, &QPushButton::clicked, this, [this, event] {
            // The test uses the text in the field, which may differ from the record. testURL()
            // takes a non-const reference and therefore needs a named variable.
            QString url = event.urlEdit->text();
            testURL(url, event.testButton);
        });
    }
}

NotificationSettingsPage::~NotificationSettingsPage() = default;

QList<SettingsPage::CloseProblem> NotificationSettingsPage::closeProblems() const
{
    const SettingsManager::NotificationSettings &mail = m_settings->notificationSettings;
    // The event names in the table below are only marked for translation by QT_TR_NOOP; the lookup
    // happens here, when the message is built.
    const auto urlText = [](const char *event) {
        return tr("Open URL when %1 is enabled but no URL is set.\nPlease enter a valid URL or "
                  "disable the feature.")
            .arg(tr(event));
    };
    // A row fails when its URL action is on while its URL is empty; an event that is switched off
    // may keep an empty URL. With "connected" on without a URL and "disconnected" off without one,
    // just the first is reported. This table is separate from notificationEvents(), so a new event
    // has to be added to both.
    const struct
    {
        bool failed;
        const char *event;
    } checks[] = {
        { mail.openURLWhenConnected && mail.connectedURL.isEmpty(), QT_TR_NOOP("connected") },
        { mail.openURLWhenDisconnected && mail.disconnectedURL.isEmpty(),
            QT_TR_NOOP("disconnected") },
        { mail.openURLWhenRecordingStarted && mail.recordingStartedURL.isEmpty(),
            QT_TR_NOOP("recording started") },
        { mail.openURLWhenRecordingStopped && mail.recordingStoppedURL.isEmpty(),
            QT_TR_NOOP("recording stopped") },
        { mail.openURLWhenRecordingFileSplit && mail.recordingFileSplitURL.isEmpty(),
            QT_TR_NOOP("recording file split") },
        { mail.openURLWhenSongUpdated && mail.songUpdatedURL.isEmpty(),
            QT_TR_NOOP("song updated") },
        { mail.openURLWhenSilenceDetected && mail.silenceDetectedURL.isEmpty(),
            QT_TR_NOOP("silence detected") },
        { mail.openURLWhenSignalDetected && mail.signalDetectedURL.isEmpty(),
            QT_TR_NOOP("signal detected") },
    };
    QList<CloseProblem> problems;
    // Each failing row adds its own problem, in table order, and an empty list means that nothing
    // here objects to closing.
    for (const auto &check : checks) {
        if (check.failed)
            problems.append({ tr("Missing URL"), urlText(check.event) });
    }
    return problems;
}

// Builds the table afresh on each call from the current widget pointers, so it may be called only
// after setupUi(). The values follow the member order of NotificationEvent. The mail flag and the
// URL flag have the same type, so swapping them would compile and link the widgets to the wrong
// settings.
QList<NotificationSettingsPage::NotificationEvent>
NotificationSettingsPage::notificationEvents() const
{
    using N = SettingsManager::NotificationSettings;
    return {
        { m_ui->emailServerConnectedCheckBox, &N::sendMailWhenConnected,
            m_ui->urlStationConnectedGroupBox, m_ui->urlStationConnectedLineEdit,
            m_ui->urlStationConnectedTestButton, &N::openURLWhenConnected, &N::connectedURL },
        { m_ui->emailServerDisconnectedCheckBox, &N::sendMailWhenDisconnected,
            m_ui->urlStationDisconnectedGroupBox, m_ui->urlStationDisconnectedLineEdit,
            m_ui->urlStationDisconnectedTestButton, &N::openURLWhenDisconnected,
            &N::disconnectedURL },
        { m_ui->emailRecordingStartedCheckBox, &N::sendMailWhenRecordingStarted,
            m_ui->urlRecordingStartedGroupBox, m_ui->urlRecordingStartedLineEdit,
            m_ui->urlRecordingStartedTestButton, &N::openURLWhenRecordingStarted,
            &N::recordingStartedURL },
        { m_ui->emailRecordingStoppedCheckBox, &N::sendMailWhenRecordingStopped,
            m_ui->urlRecordingStoppedGroupBox, m_ui->urlRecordingStoppedLineEdit,
            m_ui->urlRecordingStoppedTestButton, &N::openURLWhenRecordingStopped,
            &N::recordingStoppedURL },
        { m_ui->emailRecordingFileSplitCheckBox, &N::sendMailWhenRecordingFileSplit,
            m_ui->urlRecordingFileSplitGroupBox, m_ui->urlRecordingFileSplitLineEdit,
            m_ui->urlRecordingFileSplitTestButton, &N::openURLWhenRecordingFileSplit,
            &N::recordingFileSplitURL },
        { m_ui->emailSongUpdatedCheckBox, &N::sendMailWhenSongUpdated, m_ui->urlSongUpdatedGroupBox,
            m_ui->urlSongUpdatedLineEdit, m_ui->urlSongUpdatedTestButton,
            &N::openURLWhenSongUpdated, &N::songUpdatedURL },
        { m_ui->emailSilenceDetectedCheckBox, &N::sendMailWhenSilenceDetected,
            m_ui->urlSilenceDetectedGroupBox, m_ui->urlSilenceDetectedLineEdit,
            m_ui->urlSilenceDetectedTestButton, &N::openURLWhenSilenceDetected,
            &N::silenceDetectedURL },
        { m_ui->emailSignalDetectedCheckBox, &N::sendMailWhenSignalDetected,
            m_ui->urlSignalDetectedGroupBox, m_ui->urlSignalDetectedLineEdit,
            m_ui->urlSignalDetectedTestButton, &N::openURLWhenSignalDetected,
            &N::signalDetectedURL },
    };
}

void NotificationSettingsPage::load()
{
    const SettingsManager::NotificationSettings &mail = m_settings->notificationSettings;
    Util::setTextQuietly(m_ui->smtpServerLineEdit, mail.mailServer);
    Util::setTextQuietly(m_ui->smtpPortLineEdit, QString::number(mail.mailPort));
    Util::setCheckedQuietly(m_ui->smtpUseTLSCheckBox, mail.useTLS);
    Util::setTextQuietly(m_ui->smtpUserLineEdit, mail.mailUser);
    Util::setTextQuietly(m_ui->smtpPasswordLineEdit, mail.mailPassword);
    Util::setTextQuietly(m_ui->smtpSenderLineEdit, mail.mailSender);
    Util::setTextQuietly(m_ui->smtpRecipientLineEdit, mail.mailRecipient);
    Util::setTextQuietly(m_ui->subjectLineEdit, mail.mailSubject);
    Util::setPlainTextQuietly(m_ui->messagePlainTextEdit, mail.mailBody);

    // The stored method is matched against the button texts. If none is equal, no button is
    // checked here and the group keeps the state it had.
    for (QAbstractButton *method : { static_cast<QAbstractButton *>(m_ui->urlGETRadioButton),
             static_cast<QAbstractButton *>(m_ui->urlPOSTRadioButton),
             static_cast<QAbstractButton *>(m_ui->urlPUTRadioButton),
             static_cast<QAbstractButton *>(m_ui->urlPATCHRadioButton) }) {
        if (method->text() == mail.httpMethod)
            Util::setCheckedQuietly(method, true);
    }
    for (const NotificationEvent &event : notificationEvents()) {
        Util::setCheckedQuietly(event.mailBox, mail.*event.mailFlag);
        Util::setCheckedQuietly(event.urlGroup, mail.*event.urlFlag);
        Util::setTextQuietly(event.urlEdit, mail.*event.url);
    }
}

// Sends the request with the chosen method and returns without waiting for the answer. True means
// that the request was handed to the client, not that it succeeded; the outcome arrives in
// testUrlFinished().
bool NotificationSettingsPage::testURL(QString &url, QPushButton *button)
{
    // One test at a time: the handlers connected below do not look at which request an answer
    // belongs to, so a second one could not be told apart from the first.
    if (m_testURLInProgress) {
        QMessageBox::warning(this, tr("Test URL"),
            tr("A test URL request is already in progress.\nPlease wait for it to complete before "
               "sending another request."));
        window()->raise();
        window()->activateWindow();
        return false;
    }
    // The placeholders are filled in a copy, so the caller's URL keeps them.
    const QString target = fillTestPlaceholders(url, QStringLiteral("Test Event"));
    if (m_ui->urlGETRadioButton->isChecked()) {
        m_webManager->get(target);
    } else if (m_ui->urlPOSTRadioButton->isChecked()) {
        // POST, PUT and PATCH tests go out with an empty body; whatever the receiver is to see
        // must be in the URL.
        m_webManager->post(target, QByteArray());
    } else if (m_ui->urlPUTRadioButton->isChecked()) {
        m_webManager->put(target, QByteArray());
    } else if (m_ui->urlPATCHRadioButton->isChecked()) {
        m_webManager->patch(target, QByteArray());
    } else {
        // A request that was not sent is a failure, and says so by its code.
        setLastError(
            QStringLiteral("SettingsWindow::testURL: Unknown HTTP method"), 1, LOG_CRITICAL);
        return false;
    }
    // Connected for this one request and removed again in testUrlFinished(). The button is
    // captured so that the answer unlocks the one that was pressed.
    connect(m_webManager, &WebManager::dataAvailable, this,
        [this, button](const QString &, const QByteArray &) { testUrlFinished(button, true, {}); });
    connect(m_webManager, &WebManager::errorOccurred, this,
        [this, button](const QString &error) { testUrlFinished(button, false, error); });
    // Set only once a request is under way. The early returns above leave the flag and the button
    // as they were, since no answer would come to reset them.
    m_testURLInProgress = true;
    button->setEnabled(false);
    button->setText(QLatin1Char(' ') + tr("Testing..."));
    return true;
}

void NotificationSettingsPage::testUrlFinished(
    QPushButton *button, bool success, const QString &errorMessage)
{
    // One answer per request: later ones of the same client are not ours.
    disconnect(m_webManager, &WebManager::dataAvailable, this, nullptr);
    disconnect(m_webManager, &WebManager::errorOccurred, this, nullptr);
    // The message box blocks until it is closed, so the button and the in-progress flag are
    // released only after the user has seen the result.
    if (success)
        QMessageBox::information(this, tr("Test URL"), tr("Test URL request sent successfully.\n"));
    else
        QMessageBox::warning(
            this, tr("Test URL"), tr("Test URL request failed.\n\n%1").arg(errorMessage));
    button->setEnabled(true);
    button->setText(QLatin1Char(' ') + tr("Test URL"));
    m_testURLInProgress = false;
}

// Checks the record, not the fields, and reports just the first gap, in the order server, sender,
// recipient. With a server but neither address, the user is told about the sender alone. Port,
// login, subject and body are not looked at.
bool NotificationSettingsPage::checkMailSettings()
{
    const SettingsManager::NotificationSettings &mail = m_settings->notificationSettings;
    QString title;
    QString text;
    if (mail.mailServer.isEmpty()) {
        title = tr("Missing Mail Server");
        text = tr("Please enter a Mail server address.");
    } else if (mail.mailSender.isEmpty()) {
        title = tr("Missing From Address");
        text = tr("Please enter a sender (From) email address.");
    } else if (mail.mailRecipient.isEmpty()) {
        title = tr("Missing To Address");
        text = tr("Please enter a recipient (To) email address.");
    } else {
        return true;
    }
    QMessageBox::warning(this, title, text);
    return false;
}

// editingFinished comes on Return or when the field loses focus, so the record is not rewritten
// for every typed character.
void NotificationSettingsPage::on_smtpServerLineEdit_editingFinished()
{
    m_settings->notificationSettings.mailServer = m_ui->smtpServerLineEdit->text();
    emit settingsChanged();
}

void NotificationSettingsPage::on_smtpPortLineEdit_editingFinished()
{
    const int port = portFromText(m_ui->smtpPortLineEdit->text());
    // A port outside 1 to 65535 never reaches the record; after the warning the field shows the
    // recorded port again.
    if (port >= 1 && port <= 65535) {
        m_settings->notificationSettings.mailPort = port;
        emit settingsChanged();
        return;
    }
    QMessageBox::warning(this, tr("Invalid Port"), tr("Port must be between 1 and 65535."));
    Util::setTextQuietly(
        m_ui->smtpPortLineEdit, QString::number(m_settings->notificationSettings.mailPort));
}

void NotificationSettingsPage::smtpUseTlsStateChanged(Qt::CheckState state)
{
    m_settings->notificationSettings.useTLS = state == Qt::Checked;
    emit settingsChanged();
}

void NotificationSettingsPage::on_smtpUserLineEdit_editingFinished()
{
    m_settings->notificationSettings.mailUser = m_ui->smtpUserLineEdit->text();
    emit settingsChanged();
}

void NotificationSettingsPage::on_smtpPasswordLineEdit_editingFinished()
{
    m_settings->notificationSettings.mailPassword = m_ui->smtpPasswordLineEdit->text();
    emit settingsChanged();
}

void NotificationSettingsPage::on_smtpSenderLineEdit_editingFinished()
{
    const QString text = m_ui->smtpSenderLineEdit->text();
    // An empty sender is accepted so that the address can be removed; checkMailSettings() asks for
    // one when an event's mail is switched on. Any other text must pass the address check or the
    // recorded sender returns to the field.
    if (text.isEmpty() || Util::isValidEmailAddress(text)) {
        m_settings->notificationSettings.mailSender = text;
        emit settingsChanged();
        return;
    }
    QMessageBox::warning(
        this, tr("Invalid email address"), tr("Please enter a valid email address."));
    Util::setTextQuietly(m_ui->smtpSenderLineEdit, m_settings->notificationSettings.mailSender);
}

void NotificationSettingsPage::on_smtpRecipientLineEdit_editingFinished()
{
    const QString text = m_ui->smtpRecipientLineEdit->text();
    // Same rule as for the sender: empty clears the recipient, and a malformed address is dropped
    // in favour of the recorded one.
    if (text.isEmpty() || Util::isValidEmailAddress(text)) {
        m_settings->notificationSettings.mailRecipient = text;
        emit settingsChanged();
        return;
    }
    QMessageBox::warning(
        this, tr("Invalid email address"), tr("Please enter a valid email address."));
    Util::setTextQuietly(
        m_ui->smtpRecipientLineEdit, m_settings->notificationSettings.mailRecipient);
}

void NotificationSettingsPage::on_subjectLineEdit_editingFinished()
{
    m_settings->notificationSettings.mailSubject = m_ui->subjectLineEdit->text();
    emit settingsChanged();
}

void NotificationSettingsPage::on_messagePlainTextEdit_textChanged()
{
    // QPlainTextEdit has no editingFinished signal, so the body is recorded, and settingsChanged()
    // sent, on every change of the text.
    m_settings->notificationSettings.mailBody = m_ui->messagePlainTextEdit->toPlainText();
    emit settingsChanged();
}

void NotificationSettingsPage::on_sendTestMailButton_clicked()
{
    // The fields as they stand, not the record: the user tries before keeping.
    const QString event = tr("Send Test Mail");
    const QString body = fillTestPlaceholders(m_ui->messagePlainTextEdit->toPlainText(), event);
    const QString subject = fillTestPlaceholders(m_ui->subjectLineEdit->text(), event);

    // Created without a parent, so nothing else deletes it: testMailSent() does so once the result
    // is in. A path that never reports a result would leave the object alive and the button
    // locked.
    auto *mail = new SendMail();
    mail->setServer(m_ui->smtpServerLineEdit->text(), portFromText(m_ui->smtpPortLineEdit->text()));
    mail->setLogin(m_ui->smtpUserLineEdit->text(), m_ui->smtpPasswordLineEdit->text());
    mail->setFrom(m_ui->smtpSenderLineEdit->text());
    mail->setTo({ m_ui->smtpRecipientLineEdit->text() });
    mail->setSubject(subject);
    mail->setVerbose(true);
    mail->setUseTls(m_ui->smtpUseTLSCheckBox->isChecked());
    mail->setDomain(QLatin1String(SendMail::kGreetingDomain));
    mail->setBody(body);
    // CA and certificate allowances exactly as the station notifications take them.
    mail->setSecuritySettings(m_settings->securitySettings);
    // Connected before sendAsync(), so a result that comes at once is not missed. The page is the
    // context object, so the handler is dropped if the page is destroyed first.
    connect(
        mail, &SendMail::mailSent, this, [this, mail](bool success, const QString &errorMessage) {
            testMailSent(mail, success, errorMessage);
        });
    mail->sendAsync();
    // Locked until testMailSent() runs, which keeps a second test mail from being started
    // meanwhile.
    m_ui->sendTestMailButton->setEnabled(false);
    m_ui->sendTestMailButton->setText(QLatin1Char(' ') + tr("Sending..."));
}

void NotificationSettingsPage::testMailSent(
    SendMail *mail, bool success, const QString &errorMessage)
{
    if (success) {
        QMessageBox::information(
            this, tr("Email sent"), tr("Success!\n\nEmail sent successfully."));
    } else {
        QMessageBox::warning(this, tr("Email sending failed"),
            tr("Failed!\n\nEmail sending failed:\n\n%1").arg(errorMessage));
    }
    // The mail object is still emitting the signal that led here, so it must not be deleted
    // directly; deleteLater() waits for the event loop.
    mail->deleteLater();
    m_ui->sendTestMailButton->setEnabled(true);
    m_ui->sendTestMailButton->setText(QLatin1Char(' ') + tr("Send Test Mail"));
}
