#pragma once

#include "streaming/Streamer.h"

#include <QByteArray>
#include <QString>

// The SHOUTcast dialect of the streamer: the password login one port above
// the listeners (v1, and v2 in its v1 mode with ":#id"), title updates through
// admin.cgi, listener counts from 7.html or the stats XML. GUI thread only;
// owned by the station code (or by the server manager's connection test).
class Shoutcast : public Streamer
{
    Q_OBJECT

public:
    explicit Shoutcast(bool useEncryption, QObject *parent = nullptr);
    ~Shoutcast() override;

    // Above 0 it follows the password as ":#id" and is the statistics' sid.
    Streamer::Error setStreamID(int streamID);
    int getStreamID() const;
    // 0 none yet, 1 7.html, 2 stats?sid=.
    int getListenerStatsSource() const;

    // Parsers of what servers send, kept apart for the tests and the fuzzer.
    static bool isLoginAccepted(const QString &answer);
    static FailedReason refusalReason(const QString &answer);
    static bool isSongUpdateRefused(const QString &answer);
    // Listener counts, -1 when the document holds none; found tells whether
    // a count was taken from it. xmlError gets the reader's complaint.
    static int listenersFromStatsXml(const QByteArray &data, bool &found, QString &xmlError);
    static int listenersFrom7Html(const QByteArray &data, bool &found);

    void requestListenerStatistics() override;

protected slots:
    void streamParseServerResponse() override;
    void updateSongParseServerResponse() override;
    void streamConnectedSlot() override;
    void updateSongConnectedSlot() override;
    void listenerDataAvailableSlot(QString URL, QByteArray data) override;

private:
    QString credentials() const;

    int m_streamID = 1;
    int m_listenerStatsSource = 0;
};
