#include "RelayQrLogin.h"

#include "RelayServerAddress.h"

#include <QCoreApplication>
#include <QDebug>
#include <QJsonArray>

namespace {

QString text(const QJsonObject &message, const char *key)
{
    return message.value(QLatin1String(key)).toString();
}

QJsonObject typed(const char *type)
{
    return QJsonObject { { QStringLiteral("type"), QLatin1String(type) } };
}

} // namespace

RelayQrLogin::RelayQrLogin(Hooks hooks, QObject *parent)
    : QObject(parent)
    , m_hooks(std::move(hooks))
{
    m_qrTimer.setSingleShot(true);
    connect(&m_qrTimer, &QTimer::timeout, this, &RelayQrLogin::qrTimerSlot);
}

void RelayQrLogin::request()
{
    m_hooks.send(typed("qr_login"));
    m_qrRows.clear();
    m_qrNumber = 0;
    m_qrMessage.clear();
    m_qrOk = false;
    m_qrState = QrRequested;
    m_qrTimerMs = kQrRequestTimeoutMs;
    m_hooks.startTimer(m_qrTimer, m_qrTimerMs);
    emit changedSignal();
}

int RelayQrLogin::qrExpiryMs(const QJsonObject &message) const
{
    const double raw = message.value(QLatin1String("expiresInMs")).toDouble();
    const qint64 expires
        = qBound(qint64(1000), qint64(qBound(-1.0, raw, 600000.0)), qint64(600000));
    return int(expires + 5000);
}

void RelayQrLogin::handleMessage(const QJsonObject &message)
{
    const QString type = text(message, "type");
    if (type == QLatin1String("qr_login_result")) {
        if (m_qrState != QrRequested)
            return;
        if (!message.value(QLatin1String("ok")).toBool()) {
            const QString code = text(message, "error");
            if (code == QLatin1String("TOO MANY ATTEMPTS"))
                finish(QCoreApplication::translate(
                           "WebRemoteRelayClient", "Too many QR codes. Please try again later."),
                    false);
            else
                finish(QCoreApplication::translate(
                           "WebRemoteRelayClient", "No QR code could be made (%1).")
                           .arg(code.left(64)),
                    false);
            return;
        }
        const QJsonArray array = message.value(QLatin1String("qr")).toArray();
        const QString address = text(message, "address");
        const qsizetype marker = address.indexOf(QLatin1String("#login="));
        const bool usable = array.size() >= kQrMinRows && array.size() <= kQrMaxRows
            && address.size() <= kQrMaxAddressLength && marker >= 0
            && RelayServerAddress::isRelayToken(address.mid(marker + 7));
        if (!usable) {
            finish(QCoreApplication::translate(
                       "WebRemoteRelayClient", "The server sent an incomplete answer"),
                false);
            return;
        }
        QStringList rows;
        rows.reserve(array.size());
        for (const QJsonValue &row : array)
            rows.append(row.toString());
        m_qrRows = rows;
        m_qrState = QrShown;
        m_qrTimerMs = qrExpiryMs(message);
        m_hooks.startTimer(m_qrTimer, m_qrTimerMs);
        emit changedSignal();
    } else if (type == QLatin1String("qr_login_request")) {
        if (m_qrState != QrShown)
            return;
        const QJsonValue value = message.value(QLatin1String("number"));
        const double number = value.toDouble();
        if (!value.isDouble() || number != double(int(number)) || number < 10 || number > 99)
            return;
        m_qrNumber = int(number);
        m_qrRows.clear();
        m_qrState = QrAsked;
        m_qrTimerMs = qrExpiryMs(message);
        m_hooks.startTimer(m_qrTimer, m_qrTimerMs);
        emit changedSignal();
    } else if (type == QLatin1String("qr_login_end")) {
        if (m_qrState < QrShown)
            return;
        const QString result = text(message, "result");
        if (result == QLatin1String("done")) {
            qInfo().noquote() << "Web Remote: a browser logged in with the QR code";
            finish(QCoreApplication::translate(
                       "WebRemoteRelayClient", "Your mobile device is logged in."),
                true);
        } else if (result == QLatin1String("already")) {
            qInfo().noquote()
                << "Web Remote: the QR code was opened by a browser that is logged in already";
            finish(QCoreApplication::translate(
                       "WebRemoteRelayClient", "Your mobile device is logged in already."),
                true);
        } else if (result == QLatin1String("cancelled")) {
            finish(QCoreApplication::translate(
                       "WebRemoteRelayClient", "The login was cancelled on the device."),
                false);
        } else if (m_qrState == QrAllowed) {
            finish(QString(), false);
        } else if (m_qrState == QrAsked) {
            finish(QCoreApplication::translate(
                       "WebRemoteRelayClient", "The time to allow the login is over."),
                false);
        } else {
            finish(QCoreApplication::translate("WebRemoteRelayClient", "The QR code has expired."),
                false);
        }
    }
}

void RelayQrLogin::answer(bool allow)
{
    if (m_qrState != QrAsked)
        return;
    QJsonObject answer = typed("qr_login_answer");
    answer.insert(QStringLiteral("allow"), allow);
    m_hooks.send(answer);
    qInfo().noquote() << "Web Remote: the login with the QR code was"
                      << (allow ? "allowed" : "refused");
    if (!allow) {
        finish(QString(), false);
        return;
    }
    m_qrRows.clear();
    m_qrState = QrAllowed;
    m_qrTimerMs = kQrAllowedTimeoutMs;
    m_hooks.startTimer(m_qrTimer, m_qrTimerMs);
    emit changedSignal();
}

void RelayQrLogin::cancel()
{
    if (m_qrState != QrRequested && m_qrState != QrShown && m_qrState != QrAsked)
        return;
    m_hooks.send(typed("qr_login_cancel"));
    finish(QString(), false);
}

void RelayQrLogin::finish(const QString &message, bool ok)
{
    if (m_qrState == QrIdle)
        return;
    m_qrRows.clear();
    m_qrNumber = 0;
    m_qrMessage = message;
    m_qrOk = ok;
    m_qrState = QrIdle;
    m_qrTimer.stop();
    emit changedSignal();
}

void RelayQrLogin::qrTimerSlot()
{
    switch (m_qrState) {
    case QrAllowed:
        finish(QString(), false);
        break;
    case QrRequested:
        finish(QCoreApplication::translate("WebRemoteRelayClient", "The server did not answer."),
            false);
        break;
    case QrShown:
    case QrAsked:
        finish(
            QCoreApplication::translate("WebRemoteRelayClient", "The QR code has expired."), false);
        break;
    default:
        break;
    }
}
