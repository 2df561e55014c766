/*
 * Logs a source in to an Icecast server, judges the answer, sends title updates and reads listener
 * counts. Once the stream connection is up, streamConnectedSlot() writes the login request, and
 * streamParseServerResponse() turns the verdict of judgeSourceAnswer() into streaming, a reconnect
 * or a reported refusal. Titles go out as separate admin requests with the same credentials.
 * Statistics requests come back through listenerDataAvailableSlot(), which picks a parser by URL
 * and remembers which status page knew the mount, so that later polls ask only that one.
 */
#include "Icecast.h"

#include "foundation/FileLogger.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStringList>
#include <QUrl>

Icecast::Icecast(bool useEncryption, QObject *parent)
    : Streamer(1, useEncryption, parent)
{ }

Icecast::~Icecast() = default;

Streamer::Error Icecast::setIcecastProtocol(int icecastProtocol)
{
    // Kept as given, but not for good: a PUT login refused with 400 or 404 sets it to 1 in
    // streamParseServerResponse().
    m_useLegacySourceMethod = icecastProtocol;
    return NoError;
}

int Icecast::getIcecastProtocol() const
{
    return m_useLegacySourceMethod;
}

int Icecast::getListenerStatsSource() const
{
    return m_listenerStatsSource;
}

// Title blocks between the audio bytes are limited to MP3 and AAC; with other codecs the login
// announces no icy-metaint, whatever the setting says.
bool Icecast::carriesIcyMetadata() const
{
    return m_useICYMetadata && (m_codec == Encoder::MP3 || m_codec == Encoder::AAC);
}

QByteArray Icecast::basicCredentials() const
{
    // Joined first, then encoded as UTF-8 and Base64, as HTTP Basic authentication wants it:
    // "user" and "pass" give "dXNlcjpwYXNz".
    return QStringLiteral("%1:%2").arg(m_user, m_password).toUtf8().toBase64();
}

void Icecast::streamConnectedSlot()
{
    // A stop can be requested while the connection is still being made; no login may go out then.
    if (m_stopRequested) {
        qDebug().noquote() << QStringLiteral("Terminate connection requested");
        return;
    }
    // Connected means only that the login can be sent; Streaming follows when the server has
    // accepted it.
    m_state = Connected;

    const bool flac = m_codec == Encoder::FLAC;
    QString request = m_useLegacySourceMethod == 0
        ? QStringLiteral("PUT %1 HTTP/1.1\r\n").arg(m_mountpoint)
        : QStringLiteral("SOURCE %1 HTTP/1.0\r\n").arg(m_mountpoint);
    request += QStringLiteral("Authorization: Basic ") + QString::fromLatin1(basicCredentials())
        + QStringLiteral("\r\n");
    request += QStringLiteral("Host: ") + hostHeaderValue() + QStringLiteral("\r\n");
    request += QStringLiteral("User-Agent: ") + m_userAgent + QStringLiteral("\r\n");
    request += QStringLiteral("Content-Type: ") + m_contentType + QStringLiteral("\r\n");
    // FLAC has no fixed bit rate, so the figure is left out here and in ice-audio-info below.
    if (!flac)
        request += QStringLiteral("ice-bitrate: %1\r\n").arg(m_bitRate);
    request += QStringLiteral("ice-name: ")
        + (m_icyName.isEmpty() ? QStringLiteral("Unspecified name") : m_icyName)
        + QStringLiteral("\r\n");
    request += QStringLiteral("ice-public: %1\r\n").arg(m_icyIsPublic ? 1 : 0);
    if (!m_icyURL.isEmpty())
        request += QStringLiteral("ice-url: ") + m_icyURL + QStringLiteral("\r\n");
    if (!m_icyGenre.isEmpty())
        request += QStringLiteral("ice-genre: ") + m_icyGenre + QStringLiteral("\r\n");
    if (!m_icyDescription.isEmpty())
        request += QStringLiteral("ice-description: ") + m_icyDescription + QStringLiteral("\r\n");
    if (flac) {
        request += QStringLiteral("ice-audio-info: ice-channels=%1;ice-samplerate=%2\r\n")
                       .arg(m_channelCount)
                       .arg(m_sampleRate);
    } else {
        request += QStringLiteral(
            "ice-audio-info: ice-bitrate=%1;ice-channels=%2;ice-samplerate=%3\r\n")
                       .arg(m_bitRate)
                       .arg(m_channelCount)
                       .arg(m_sampleRate);
    }
    // Records what this login announced, because carriesIcyMetadata() would follow a later change
    // of codec or setting while the server still goes by the header it got.
    m_icyMetaintAnnounced = carriesIcyMetadata();
    if (m_icyMetaintAnnounced)
        request += QStringLiteral("icy-metaint: %1\r\n").arg(kMetaInt);
    // Asks the server to judge the header before audio is sent, which is why judgeSourceAnswer()
    // takes a 100 as acceptance. The expectation belongs to HTTP/1.1, so the SOURCE request goes
    // without it.
    if (m_useLegacySourceMethod == 0)
        request += QStringLiteral("Expect: 100-continue\r\n");
    // The empty line ends the header; without it the server would go on waiting for more fields.
    request += QStringLiteral("\r\n");
    writeToStreamConnection(request.toUtf8());
}

// Works on the text alone and changes no state, so the caller decides about reconnecting. An early
// return leaves statusCode empty and accepted false.
Icecast::SourceVerdict Icecast::judgeSourceAnswer(const QString &answer)
{
    SourceVerdict verdict;
    static const QRegularExpression startsWithHttp(QStringLiteral("^HTTP"));
    QStringList statusLines = answer.split(QLatin1Char('\n')).filter(startsWithHttp);
    if (statusLines.isEmpty()) {
        verdict.reason = NoHttpStatusLine;
        return verdict;
    }
    // The last status line counts, as an interim answer can precede the final one: "HTTP/1.1 100
    // Continue" followed by "HTTP/1.1 401 Unauthorized" is judged as 401.
    QString statusLine = statusLines.last();
    statusLine.remove(QLatin1Char('\r'));
    const QStringList pieces = statusLine.split(QLatin1Char(' '));
    // "HTTP/1.0 200 OK" splits into three pieces with the code second; a bare "HTTP/1.0" gives one
    // piece and holds no code.
    if (pieces.size() < 2) {
        verdict.reason = NoStatusCode;
        return verdict;
    }
    verdict.statusCode = pieces.at(1);
    const QString &code = verdict.statusCode;
    if (code == QLatin1String("100") || code == QLatin1String("200")) {
        verdict.accepted = true;
    } else if (code == QLatin1String("400") || code == QLatin1String("404")) {
        verdict.tryLegacyMethod = true;
        verdict.reason = OtherRefusal;
    } else if (code == QLatin1String("401")) {
        verdict.reason = AuthenticationRejected;
    } else if (code == QLatin1String("403")) {
        verdict.reason = MountpointInUse;
    } else {
        verdict.reason = OtherRefusal;
    }
    return verdict;
}

void Icecast::streamParseServerResponse()
{
    const QString method = ORVIX_METHOD;
    const QString answer = QString::fromUtf8(m_streamAnswer);
    qDebug().noquote() << prefix() + method + QStringLiteral("Server response:") << answer;

    const SourceVerdict verdict = judgeSourceAnswer(answer);
    if (verdict.accepted) {
        qInfo().noquote() << prefix() + method + QStringLiteral("HTTP Code:") << verdict.statusCode;
        m_state = Streaming;
        emit streamEstablishedSignal();
        startFirstListenerPoll();
        return;
    }
    if (!verdict.statusCode.isEmpty())
        qInfo().noquote() << prefix() + method + QStringLiteral("HTTP Code:") << verdict.statusCode;
    // Happens at most once in a row: the switch to SOURCE makes this condition false, so another
    // 400 or 404 is handled as an ordinary refusal below.
    if (verdict.tryLegacyMethod && m_useLegacySourceMethod == 0) {
        // Servers older than PUT support answer it like this; SOURCE next time.
        m_useLegacySourceMethod = 1;
        startReconnectTimer();
        return;
    }
    m_state = ConnectionFailed;
    m_failedReason = verdict.reason;
    if (verdict.reason == NoHttpStatusLine) {
        setLastError(prefix() + method
                + QStringLiteral("Received illegal server response:\n(%1)").arg(answer),
            3, LOG_CRITICAL);
    } else if (verdict.reason == NoStatusCode) {
        setLastError(prefix() + method
                + QStringLiteral("No HTTP status code in server response found:\n(%1)").arg(answer),
            2, LOG_CRITICAL);
    }

    // Never reports each refusal and Always reports none. In the other modes only a 401 is
    // reported, since trying again with the same credentials would not help, while a 403 for a
    // busy mount leads to another attempt.
    const bool report = m_reconnectMode == ReconnectMode::Never
        || (m_reconnectMode != ReconnectMode::Always && m_failedReason == AuthenticationRejected);
    if (!report) {
        startReconnectTimer();
        return;
    }
    reportRefusedLogin(
        prefix() + method + QStringLiteral("Server responded with: %1").arg(verdict.statusCode),
        verdict.statusCode, answer);
}

void Icecast::updateSongConnectedSlot()
{
    if (m_stopRequested)
        return;
    const QString method = ORVIX_METHOD;
    // Encoded so that the mount stays one query value: "/live" becomes "%2Flive", and an "&" in it
    // cannot start another parameter.
    const QByteArray mount = QUrl::toPercentEncoding(m_mountpoint);
    // icecast2 puts the title between quotes in the listeners' metadata
    // blocks: the same rule as for in-band titles keeps it one field.
    const QByteArray song = icyStreamTitleText(m_currentSong).toPercentEncoding();
    // The title always goes as UTF-8; unless told so, icecast2 reads an MP3
    // or AAC mount's update as ISO 8859-1 and "–" turns into "â€“".
    QByteArray request
        = "GET /admin/metadata?mode=updinfo&mount=" + mount + "&song=" + song + "&charset=UTF-8";
    request += " HTTP/1.0\r\nUser-Agent: " + m_userAgent.toUtf8() + "\r\nAuthorization: Basic "
        + basicCredentials() + "\r\n";
    request += "Host: " + hostHeaderValue().toUtf8() + "\r\n\r\n";
    // Masked here already: the credentials must not depend on the log writer.
    qDebug().noquote() << prefix() + method + QStringLiteral("updateSongConnectedSlot request:")
                       << FileLogger::maskCredentials(QString::fromUtf8(request));
    writeToSongConnection(request);
    qInfo().noquote() << prefix() + method + QStringLiteral("New song was sent to the server:")
                      << m_currentSong;
}

bool Icecast::isSongUpdateRefused(const QString &answer)
{
    // The status line decides; a 401 in a date or a length says nothing.
    QString statusLine = answer.section(QLatin1Char('\n'), 0, 0);
    // Lines end in CR LF and the split was at LF, so the CR has to go; otherwise a line ending
    // right after the code would compare "401\r" with "401".
    statusLine.remove(QLatin1Char('\r'));
    const QStringList pieces = statusLine.split(QLatin1Char(' '));
    return pieces.size() >= 2 && pieces.at(0).startsWith(QLatin1String("HTTP/"))
        && pieces.at(1) == QLatin1String("401");
}

void Icecast::updateSongParseServerResponse()
{
    const QString method = ORVIX_METHOD;
    const QString answer = QString::fromUtf8(m_songUpdate.answer());
    qDebug().noquote() << prefix() + method + QStringLiteral("Response:\n") + answer;
    // Only a 401 becomes the last error; other answers are just logged, and the stream's state is
    // left alone in either case.
    if (isSongUpdateRefused(answer))
        setLastError(
            prefix() + method + QStringLiteral("Song update failed (401)"), 401, LOG_WARNING);
}

void Icecast::requestListenerStatistics()
{
    m_webManager.setKeepAlive(false);
    // The first match decides: a custom URL replaces the other sources, then comes the platform's
    // API, and only then the server's own status pages.
    if (!m_customListenersURL.isEmpty()) {
        m_webManager.get(m_customListenersURL);
        return;
    }
    if (m_address.endsWith(QLatin1String(kPlatformDomain))) {
        // The mount brings its own slash: "/live" gives ".../history/live?limit=1".
        m_webManager.get(QStringLiteral("https://%1/mounts/metadata/history%2?limit=1")
                             .arg(QLatin1String(kPlatformApiHost), m_mountpoint));
        return;
    }
    const QString base = statisticsBaseUrl();
    // While the source is 0 both pages are requested in the same poll; once
    // listenerDataAvailableSlot() has found the mount in one of them, only that page is asked.
    if (m_listenerStatsSource == 0 || m_listenerStatsSource == 1)
        m_webManager.get(base + QStringLiteral("/status-json.xsl"));
    if (m_listenerStatsSource == 0 || m_listenerStatsSource == 2)
        m_webManager.get(base + QStringLiteral("/status2.xsl"));
}

int Icecast::listenersFromPlatform(const QByteArray &data)
{
    const QJsonDocument document = QJsonDocument::fromJson(data);
    if (!document.isArray() || document.array().isEmpty())
        return -1;
    // A first entry without a numeric "listeners" counts as 0, unlike an empty or unreadable
    // document, which gives -1.
    return document.array().first().toObject().value(QLatin1String("listeners")).toInt(0);
}

// The "source" member comes in two shapes, a single object or an array of mounts, and each is read
// in its own way. In the array the mount has to match, and found stays false when no entry does.
int Icecast::listenersFromStatusJson(const QByteArray &data, const QString &mountpoint, bool &found)
{
    found = false;
    const QJsonDocument document = QJsonDocument::fromJson(data);
    if (!document.isObject())
        return -1;
    const QJsonValue icestats = document.object().value(QLatin1String("icestats"));
    if (!icestats.isObject() || !icestats.toObject().contains(QLatin1String("source")))
        return -1;
    const QJsonValue source = icestats.toObject().value(QLatin1String("source"));
    int count = -1;
    if (source.isObject()) {
        // One mount only: the server's count is the station's.
        const QJsonObject object = source.toObject();
        if (object.contains(QLatin1String("listeners"))) {
            count = object.value(QLatin1String("listeners")).toInt(0);
            found = true;
        }
    } else if (source.isArray()) {
        const QJsonArray sources = source.toArray();
        for (const QJsonValue &entry : sources) {
            const QJsonObject object = entry.toObject();
            // Without both fields an entry can be neither matched nor counted.
            if (!object.contains(QLatin1String("listenurl"))
                || !object.contains(QLatin1String("listeners")))
                continue;
            const QString url = object.value(QLatin1String("listenurl")).toString();
            const QString mount = QLatin1Char('/') + url.section(QLatin1Char('/'), -1);
            if (mount != mountpoint)
                continue;
            count = object.value(QLatin1String("listeners")).toInt(0);
            found = true;
        }
    }
    return count;
}

// Reads the page as plain lines, one mount each, and takes the fourth of seven comma-separated
// fields: "/live,a,b,12,c,d,e" gives 12 for "/live". Lines that do not begin with a slash are
// passed over.
int Icecast::listenersFromStatus2(const QByteArray &data, const QString &mountpoint, bool &found)
{
    found = false;
    int count = -1;
    const QStringList lines = QString::fromUtf8(data).split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        if (!line.startsWith(QLatin1Char('/')))
            continue;
        const QStringList pieces = line.split(QLatin1Char(','));
        // The mount's own field, not a prefix: /live is not /live2.
        if (pieces.first() != mountpoint || pieces.size() != 7)
            continue;
        bool ok = false;
        const int value = pieces.at(3).toInt(&ok, 10);
        // A field that is no number leaves count and found as they were, so it is not mistaken for
        // zero listeners.
        if (!ok)
            continue;
        count = value;
        found = true;
    }
    return count;
}

void Icecast::listenerDataAvailableSlot(QString URL, QByteArray data)
{
    if (m_stopRequested)
        return;
    if (URL.contains(QLatin1String(kPlatformApiHost)))
        m_listenerCount = listenersFromPlatform(data);
    // Both status pages may be on their way at once, in either order. A mount found here sets the
    // source to 1 even if status2.xsl had set it to 2, so the JSON page wins.
    if (URL.endsWith(QLatin1String("status-json.xsl"))) {
        bool found = false;
        m_listenerCount = listenersFromStatusJson(data, statisticsMountpoint(), found);
        if (found)
            m_listenerStatsSource = 1;
    }
    // Once the JSON page has delivered, a late status2.xsl answer must not overwrite its count.
    if (URL.endsWith(QLatin1String("status2.xsl")) && m_listenerStatsSource != 1) {
        bool found = false;
        m_listenerCount = listenersFromStatus2(data, statisticsMountpoint(), found);
        if (found)
            m_listenerStatsSource = 2;
    }
    // Zero listeners is a valid answer too. A count of -1 is not marked, so the poller's tally of
    // unanswered polls keeps growing until it gives up.
    if (m_listenerCount >= 0)
        m_listenerPoll.markAnswered();
    emit listenerCountAvailableSignal(m_listenerCount);
}
