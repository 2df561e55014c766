#include "SongFromURL.h"

#include "foundation/SongTitle.h"

#include <QDebug>
#include <QUrl>

SongFromURL::SongFromURL(QObject *parent)
    : QObject(parent)
{
    connect(&m_timer, &QTimer::timeout, this, &SongFromURL::checkCurrentSong);
    connect(&m_webManager, &WebManager::requestDataAvailable, this, &SongFromURL::dataReceivedSlot);
    connect(
        &m_webManager, &WebManager::requestErrorOccurred, this, &SongFromURL::errorOccurredSlot);
    m_webManager.setUserAgent(QStringLiteral("ORVIX 1.5.0"));
    m_webManager.setTransferTimeout(m_transferTimeout);
}

SongFromURL::ErrorCode SongFromURL::setURL(const QString &url)
{
    if (url.isEmpty()) {
        setLastError(ORVIX_METHOD + QStringLiteral("No URL specified"), NoUrl, LOG_WARNING);
        return NoUrl;
    }
    if (url != m_url && m_requestHandle != 0)
        m_requestStale = true;
    m_url = url;
    return NoError;
}

SongFromURL::ErrorCode SongFromURL::setUpdateInterval(int intervalMs)
{
    if (intervalMs <= 999)
        qDebug() << "Warning: Update interval less than 1 second may cause excessive network "
                    "traffic";
    m_updateInterval = intervalMs;
    if (m_timer.isActive())
        m_timer.setInterval(qMax(1, m_updateInterval));
    return NoError;
}

SongFromURL::ErrorCode SongFromURL::start()
{
    if (m_url.isEmpty()) {
        setLastError(ORVIX_METHOD + QStringLiteral("No URL specified"), NoUrl, LOG_WARNING);
        return NoUrl;
    }
    m_currentSong.clear();
    checkCurrentSong();
    m_timer.start(qMax(1, m_updateInterval));
    return NoError;
}

SongFromURL::ErrorCode SongFromURL::stop()
{
    m_timer.stop();
    return NoError;
}

SongFromURL::ErrorCode SongFromURL::setCaFileAndDirectory(
    const QString &caFile, const QString &caDirectory)
{
    if (!m_webManager.setCaFileAndDirectory(caFile, caDirectory)) {
        setLastError(ORVIX_METHOD + QStringLiteral("Failed to set CA file and directory"),
            CaSetupFailed, LOG_WARNING);
        return CaSetupFailed;
    }
    return NoError;
}

SongFromURL::ErrorCode SongFromURL::setAllowedSslErrors(const QList<QSslError::SslError> &errors)
{
    m_webManager.setAllowedSslErrors(errors);
    return NoError;
}

SongFromURL::ErrorCode SongFromURL::setIgnoreAllSSLErrors(bool ignore)
{
    m_webManager.setIgnoreAllSSLErrors(ignore);
    return NoError;
}

QString SongFromURL::currentSong() const
{
    return m_currentSong;
}

bool SongFromURL::isRequestInFlight() const
{
    return m_requestHandle != 0;
}

bool SongFromURL::isActive() const
{
    return m_timer.isActive();
}

int SongFromURL::updateInterval() const
{
    return m_updateInterval;
}

WebManager &SongFromURL::webManager()
{
    return m_webManager;
}

void SongFromURL::checkCurrentSong()
{
    if (m_requestHandle != 0) {
        qDebug() << "Warning: Request already in progress";
        return;
    }
    if (m_url.isEmpty()) {
        qDebug() << "Warning: No URL specified";
        return;
    }
    m_requestStale = false;
    m_requestHandle = m_webManager.get(m_url);
}

void SongFromURL::dataReceivedSlot(quint64 handle, QString url, QByteArray data)
{
    if (handle != m_requestHandle)
        return;
    m_requestHandle = 0;
    if (m_requestStale) {
        qDebug().noquote() << "Warning: Dropped the answer to a request for an earlier URL:"
                           << QUrl(url).toString(QUrl::RemoveUserInfo);
        return;
    }
    const QString title = SongTitle::fromOutside(QString::fromUtf8(data).trimmed());
    if (title.isEmpty())
        return;
    if (title != m_currentSong) {
        m_currentSong = title;
        emit songChangedSignal(title);
    }
}

void SongFromURL::errorOccurredSlot(quint64 handle, QString errorMessage)
{
    Q_UNUSED(errorMessage)
    if (handle == m_requestHandle)
        m_requestHandle = 0;
}
