#pragma once

#include "foundation/LastError.h"
#include "streaming/WebManager.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QSslError>
#include <QString>
#include <QTimer>

// Song-title source that polls a web address: one GET at a time, the trimmed
// body of the answer is the title, announced when it differs from the one
// announced last. Answers are matched to their request by the handle our
// WebManager gave it, so a redirect target or a normalised address still
// counts, and an answer to a request for an earlier address is dropped.
// GUI thread; the main window creates it without a parent and keeps it.
class SongFromURL : public QObject, public LastError
{
    Q_OBJECT

public:
    enum ErrorCode : int {
        NoError = 0,
        NoUrl = 1,
        CaSetupFailed = 2,
    };

    static constexpr int kDefaultIntervalMs = 1000;
    static constexpr int kTransferTimeoutMs = 5000;

    explicit SongFromURL(QObject *parent = nullptr);

    ErrorCode setURL(const QString &url);
    ErrorCode setUpdateInterval(int intervalMs);
    ErrorCode start();
    ErrorCode stop();
    ErrorCode setCaFileAndDirectory(const QString &caFile, const QString &caDirectory);
    ErrorCode setAllowedSslErrors(const QList<QSslError::SslError> &errors);
    ErrorCode setIgnoreAllSSLErrors(bool ignore);

    QString currentSong() const;
    bool isRequestInFlight() const;
    bool isActive() const;
    int updateInterval() const;
    // The web manager, for its TLS accessors.
    WebManager &webManager();

public slots:
    void checkCurrentSong();

signals:
    void songChangedSignal(QString songTitle);

private slots:
    void dataReceivedSlot(quint64 handle, QString url, QByteArray data);
    void errorOccurredSlot(quint64 handle, QString errorMessage);

private:
    WebManager m_webManager;
    QString m_url;
    QString m_currentSong;
    QTimer m_timer;
    int m_updateInterval = kDefaultIntervalMs;
    int m_transferTimeout = kTransferTimeoutMs;
    // The request in flight (0: none), and whether the address changed since
    // it was sent, which makes its answer stale.
    quint64 m_requestHandle = 0;
    bool m_requestStale = false;
};
