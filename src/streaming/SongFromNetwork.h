#pragma once

#include "foundation/LastError.h"

#include <QAbstractSocket>
#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

class QTcpServer;
class QTcpSocket;
class QUdpSocket;

// Song-title source that other programs push titles to over UDP (one datagram
// one message) or TCP (one line one message, one client at a time), on every
// local address of the configured port. A message is matched against the
// input format and the captured fields fill the output format. Anyone who
// reaches the port can set the title: the port's reach is the only access
// control. GUI thread; the main window creates it without a parent and keeps it.
class SongFromNetwork : public QObject, public LastError
{
    Q_OBJECT

public:
    enum ErrorCode : int {
        NoError = 0,
        InvalidPort = 1,
        UdpBindFailed = 2,
        InvalidConfiguration = 3,
        TcpListenFailed = 4,
        SocketError = 5,
    };

    // An unfinished TCP line longer than this is dropped up to its line end:
    // room for a title of SongTitle::kMaxBytes and the format around it.
    static constexpr qsizetype kMaxLineBytes = 4 * 1024;
    // A piece without a line end is taken once the client has sent nothing
    // for this long.
    static constexpr int kDefaultQuietIntervalMs = 500;

    explicit SongFromNetwork(QObject *parent = nullptr);
    ~SongFromNetwork() override;

    ErrorCode setPort(int port);
    ErrorCode setProtocol(const QString &protocol);
    ErrorCode setInputFormat(const QString &format);
    ErrorCode setOutputFormat(const QString &format);
    ErrorCode start();
    ErrorCode stop();
    bool isRunning() const;
    QString currentSong() const;
    void setQuietInterval(int ms);

    QString testFormat(
        const QString &inputFormat, const QString &outputFormat, const QString &message);
    QString formatMessage(const QString &message) const;

public slots:
    void handleNewTcpConnection();
    void handleTcpReadyRead();
    void handleUdpReadyRead();
    void handleSocketError(QAbstractSocket::SocketError socketError);

signals:
    void songChangedSignal(QString songTitle);

private slots:
    void handleTcpDisconnected();
    void flushPendingLine();

private:
    void processMessage(const QString &text);
    void takeLine(const QByteArray &line);
    void dropClient();

    int m_port = 0;
    QString m_protocol = QStringLiteral("TCP");
    QString m_inputFormat;
    QString m_outputFormat;
    QString m_currentSong;
    QPointer<QTcpServer> m_tcpServer;
    QPointer<QUdpSocket> m_udpSocket;
    QPointer<QTcpSocket> m_tcpClient;
    bool m_running = false;
    // Bytes of the client's unfinished line; while discarding, the rest of an
    // over-long line is skipped up to its line end.
    QByteArray m_pendingLine;
    bool m_discardingLine = false;
    QTimer m_quietTimer;
};
