#pragma once

#include "foundation/LastError.h"

#include <QAbstractSocket>
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTimer>

class QTcpServer;
class QTcpSocket;
class QUdpSocket;
class RepeatedLogLine;
class TitlePacer;

// Song-title source that other programs push titles to over UDP (one datagram
// one message) or TCP (one line one message, one client at a time), on every
// local address of the configured port. A message is matched against the
// input format and the captured fields fill the output format. Anyone who
// reaches the port can set the title: the port's reach is the only access
// control, so a sender may flood it: each turn of the event loop reads a
// bounded share (the kernel drops what a UDP flood sends beyond it, TCP holds
// its sender back), the titles reach the stations paced (the newest wins) and
// repeated log lines are collapsed. GUI thread; the main window creates it
// without a parent and keeps it.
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
    // A datagram is read up to this many bytes; the rest of a larger one is
    // lost, and the title bound cuts what is left anyway.
    static constexpr qsizetype kMaxDatagramBytes = kMaxLineBytes;
    // One turn of the loop takes at most this many messages or this many
    // milliseconds (TCP also this many bytes), then pauses for kTurnPauseMs
    // so the window and the stations get the thread between turns.
    static constexpr int kMaxMessagesPerTurn = 1024;
    static constexpr int kMaxTurnMs = 4;
    static constexpr qsizetype kMaxBytesPerTurn = 64 * 1024;
    static constexpr int kTurnPauseMs = 10;
    // What the toolkit, and the kernel, keep of the client's bytes before
    // TCP makes the sender wait.
    static constexpr qsizetype kMaxBufferedBytes = 64 * 1024;
    // Connections waiting to be taken (and closed, but for the newest).
    static constexpr int kMaxPendingConnections = 8;
    // Titles are announced at most this often, as the link's are: the first
    // of a burst at once, its last at the end of the interval.
    static constexpr int kSongIntervalMs = 250;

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
    // 0: every title announced at once (tests of the framing); less keeps it.
    void setSongInterval(int ms);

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
    void nextTurn();

private:
    // True when the message gave a title (new or not).
    bool processMessage(const QString &text);
    void announce(const QString &title);
    bool takeLine(const QByteArray &line);
    // The lines of a turn, oldest first; emptied.
    void takeNewest(QList<QByteArray> &lines);
    void readUdp();
    void readTcpClient();
    // The client's end, once its last bytes are read.
    void finishClient();
    void dropClient();
    void compileInputFormat();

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
    // The client has gone; its bytes left in the buffer are still read.
    bool m_clientEnded = false;
    QTimer m_quietTimer;
    QByteArray m_datagram;
    // Runs while a turn's share was used up and more is waiting.
    QTimer m_turnPause;
    TitlePacer *m_songPacer = nullptr;
    bool m_paced = true;
    RepeatedLogLine *m_droppedLineLog = nullptr;
    RepeatedLogLine *m_socketErrorLog = nullptr;
    // The input format as a pattern, made when the format is set.
    QRegularExpression m_inputPattern;
    QStringList m_inputNames;
};
