#pragma once

#include "streaming/Streamer.h"

#include <QByteArray>
#include <QString>

// The Icecast dialect of the streamer: the PUT (or legacy SOURCE) login and
// its answer, title updates through the admin interface, listener counts from
// the status pages. GUI thread only; owned by the station code (or by the
// server manager's connection test).
class Icecast : public Streamer
{
    Q_OBJECT

public:
    // The outside radio platform whose servers report listeners through an
    // API of their own: servers under the domain, the API on the host.
    static constexpr char kPlatformDomain[] = "radioplatform.example";
    static constexpr char kPlatformApiHost[] = "streaming-api.radioplatform.example";

    // The judgement of a login answer, apart from the reconnect rules.
    struct SourceVerdict
    {
        bool accepted = false;
        // A 400 or 404 to which a SOURCE login may be the cure.
        bool tryLegacyMethod = false;
        FailedReason reason = OtherRefusal;
        QString statusCode; // empty without a status line
    };

    explicit Icecast(bool useEncryption, QObject *parent = nullptr);
    ~Icecast() override;

    // 0: PUT over HTTP/1.1; anything else: SOURCE over HTTP/1.0.
    Streamer::Error setIcecastProtocol(int icecastProtocol);
    int getIcecastProtocol() const;
    // 0 none yet, 1 status-json.xsl, 2 status2.xsl.
    int getListenerStatsSource() const;

    // Parsers of what servers send, kept apart for the tests and the fuzzer.
    static SourceVerdict judgeSourceAnswer(const QString &answer);
    // True when the title answer's status line carries 401.
    static bool isSongUpdateRefused(const QString &answer);
    // Listener counts, -1 when the document holds none; found tells whether
    // a count was taken from it.
    static int listenersFromPlatform(const QByteArray &data);
    static int listenersFromStatusJson(
        const QByteArray &data, const QString &mountpoint, bool &found);
    static int listenersFromStatus2(const QByteArray &data, const QString &mountpoint, bool &found);

    void requestListenerStatistics() override;

protected slots:
    void streamParseServerResponse() override;
    void updateSongParseServerResponse() override;
    void streamConnectedSlot() override;
    void updateSongConnectedSlot() override;
    void listenerDataAvailableSlot(QString URL, QByteArray data) override;

protected:
    bool carriesIcyMetadata() const override;

private:
    QByteArray basicCredentials() const;

    int m_listenerStatsSource = 0;
    int m_useLegacySourceMethod = 0;
};
