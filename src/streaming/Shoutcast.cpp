/*
 * Speaks the SHOUTcast source protocol on top of Streamer: it logs in once the stream connection
 * is up, judges the server's answer, sends title changes over a separate song connection and
 * collects listener counts. The login slot writes the password line and the icy headers, and the
 * response parser then either declares the stream established and starts listener polling, or
 * sorts the refusal and chooses between reconnecting and reporting. The login text and the title
 * request share one credentials string, so both carry the same stream id. Listener statistics
 * start by trying two pages and settle on the one that first yields a count.
 */
#include "Shoutcast.h"

#include <QDebug>
#include <QStringList>
#include <QUrl>
#include <QXmlStreamReader>

Shoutcast::Shoutcast(bool useEncryption, QObject *parent)
    : Streamer(2, useEncryption, parent)
{ }

Shoutcast::~Shoutcast() = default;

// Takes effect with the next login, title update or statistics request, as each reads the id when
// it builds its text; a login already sent keeps the old one.
Streamer::Error Shoutcast::setStreamID(int streamID)
{
    m_streamID = streamID;
    return NoError;
}

int Shoutcast::getStreamID() const
{
    return m_streamID;
}

int Shoutcast::getListenerStatsSource() const
{
    return m_listenerStatsSource;
}

// With user "dj", password "pw" and id 2 this gives "dj:pw:#2"; without a user "pw:#2", and with
// id 0 plain "dj:pw".
QString Shoutcast::credentials() const
{
    QString text;
    if (!m_user.isEmpty())
        text = m_user + QLatin1Char(':');
    text += m_password;
    if (m_streamID > 0)
        text += QStringLiteral(":#%1").arg(m_streamID);
    return text;
}

void Shoutcast::streamConnectedSlot()
{
    // A connection that comes up after a stop was requested must not log in.
    if (m_stopRequested)
        return;
    m_state = Connected;

    QString login = credentials() + QStringLiteral("\r\n");
    login += QStringLiteral("Host: ") + hostHeaderValue() + QStringLiteral("\r\n");
    // The name line is sent even when no name is set; the other descriptive fields below are left
    // out when empty.
    login += QStringLiteral("icy-name:")
        + (m_icyName.isEmpty() ? QStringLiteral("No Name") : m_icyName) + QStringLiteral("\r\n");
    if (!m_icyGenre.isEmpty())
        login += QStringLiteral("icy-genre:") + m_icyGenre + QStringLiteral("\r\n");
    if (!m_icyURL.isEmpty())
        login += QStringLiteral("icy-url:") + m_icyURL + QStringLiteral("\r\n");
    if (!m_icyIRC.isEmpty())
        login += QStringLiteral("icy-irc:") + m_icyIRC + QStringLiteral("\r\n");
    if (!m_icyICQ.isEmpty())
        login += QStringLiteral("icy-icq:") + m_icyICQ + QStringLiteral("\r\n");
    if (!m_icyAIM.isEmpty())
        login += QStringLiteral("icy-AIM:") + m_icyAIM + QStringLiteral("\r\n");
    if (m_codec != Encoder::FLAC)
        login += QStringLiteral("icy-br:%1\r\n").arg(m_bitRate);
    login += QStringLiteral("icy-pub:%1\r\n").arg(m_icyIsPublic ? 1 : 0);
    login += QStringLiteral("content-type:") + m_contentType + QStringLiteral("\r\n");
    // The empty line ends the header block; until it arrives the server can't tell that the login
    // is complete.
    login += QStringLiteral("\r\n");
    writeToStreamConnection(login.toUtf8());
}

// Trimming removes the carriage return, so "OK2\r\nicy-caps:11" is accepted through its first line
// "OK2". A plain "OK" has to be the whole line: "OKAY" is refused.
bool Shoutcast::isLoginAccepted(const QString &answer)
{
    // The first line is the verdict; an "OK" in an error page's text is not.
    const QString firstLine = answer.section(QLatin1Char('\n'), 0, 0).trimmed();
    return firstLine == QLatin1String("OK") || firstLine.startsWith(QLatin1String("OK2"));
}

// Unlike the acceptance test this searches the whole answer, ignoring case. The password check
// comes first, so an answer with both phrases counts as a rejected login.
Streamer::FailedReason Shoutcast::refusalReason(const QString &answer)
{
    if (answer.contains(QLatin1String("invalid password"), Qt::CaseInsensitive))
        return AuthenticationRejected;
    if (answer.contains(QLatin1String("Stream In Use"), Qt::CaseInsensitive))
        return MountpointInUse;
    return OtherRefusal;
}

// On acceptance the state changes before the signal goes out, so receivers already find Streaming.
// On refusal the reason is stored before the reconnect decision, which depends on it.
void Shoutcast::streamParseServerResponse()
{
    const QString method = ORVIX_METHOD;
    const QString answer = QString::fromUtf8(m_streamAnswer);
    qDebug().noquote() << prefix() + QStringLiteral("streamParseServerResponse:") << answer;
    if (isLoginAccepted(answer)) {
        m_state = Streaming;
        emit streamEstablishedSignal();
        startFirstListenerPoll();
        return;
    }
    m_state = ConnectionFailed;
    m_failedReason = refusalReason(answer);
    // Never reports each refusal and Always reports none. In any other mode a rejected password is
    // reported, since repeating the same login would not help, while a mountpoint in use or
    // another refusal starts the reconnect timer.
    const bool report = m_reconnectMode == ReconnectMode::Never
        || (m_reconnectMode != ReconnectMode::Always && m_failedReason == AuthenticationRejected);
    if (!report) {
        startReconnectTimer();
        return;
    }
    reportRefusedLogin(prefix() + method + QStringLiteral("Server responded with: %1").arg(answer),
        QString(), answer);
}

void Shoutcast::updateSongConnectedSlot()
{
    if (m_stopRequested)
        return;
    // Carries the password: never logged. The server quotes the title in its
    // listeners' metadata blocks: the in-band rule keeps it one field.
    QByteArray request = "GET /admin.cgi?pass=" + QUrl::toPercentEncoding(credentials())
        + "&mode=updinfo&song=" + icyStreamTitleText(m_currentSong).toPercentEncoding()
        + " HTTP/1.0\r\n"
        + "User-Agent: " + m_userAgent.toUtf8() + " (Mozilla Compatible)\r\n";
    request += "Host: " + hostHeaderValue().toUtf8() + "\r\n\r\n";
    writeToSongConnection(request);
    qInfo().noquote() << prefix() + QStringLiteral("New song was sent to the server:")
                      << m_currentSong;
}

// "HTTP/1.0 401 Unauthorized" and "ICY 401" are refusals, while "HTTP/1.0 200 OK" is not. Removing
// the carriage return lets a status line that ends right after the code match too.
bool Shoutcast::isSongUpdateRefused(const QString &answer)
{
    // The status line decides; a 401 in a date or a length says nothing.
    QString statusLine = answer.section(QLatin1Char('\n'), 0, 0);
    statusLine.remove(QLatin1Char('\r'));
    const QStringList pieces = statusLine.split(QLatin1Char(' '));
    return pieces.size() >= 2
        && (pieces.at(0).startsWith(QLatin1String("HTTP/")) || pieces.at(0) == QLatin1String("ICY"))
        && pieces.at(1) == QLatin1String("401");
}

// A refused title is only a warning: the stream's state is left alone and no reconnect starts.
void Shoutcast::updateSongParseServerResponse()
{
    const QString method = ORVIX_METHOD;
    const QString answer = QString::fromUtf8(m_songUpdate.answer());
    qDebug().noquote() << prefix() + method + QStringLiteral("Response:\n") + answer;
    if (isSongUpdateRefused(answer))
        setLastError(
            prefix() + method + QStringLiteral("Song update failed (401)"), 401, LOG_WARNING);
}

// A custom address replaces both built-in pages. Otherwise source 0 asks for both in the same
// poll, and once a source has settled only its own page is asked for.
void Shoutcast::requestListenerStatistics()
{
    m_webManager.setKeepAlive(false);
    if (!m_customListenersURL.isEmpty()) {
        m_webManager.get(m_customListenersURL);
        return;
    }
    const QString base = statisticsBaseUrl();
    if (m_listenerStatsSource == 0 || m_listenerStatsSource == 1)
        m_webManager.get(base + QStringLiteral("/7.html"));
    if (m_listenerStatsSource == 0 || m_listenerStatsSource == 2)
        m_webManager.get(base + QStringLiteral("/stats?sid=%1").arg(m_streamID));
}

// Stops at the first CURRENTLISTENERS element, so damage further on in the document goes
// unnoticed. Text that is not a number leaves found false and the result -1.
int Shoutcast::listenersFromStatsXml(const QByteArray &data, bool &found, QString &xmlError)
{
    found = false;
    xmlError.clear();
    int count = -1;
    QXmlStreamReader reader(data);
    while (!reader.atEnd() && !reader.hasError()) {
        if (reader.readNext() != QXmlStreamReader::StartElement
            || reader.name() != QLatin1String("CURRENTLISTENERS"))
            continue;
        const QString text = reader.readElementText();
        bool ok = false;
        const int value = text.toInt(&ok, 10);
        if (ok) {
            count = value;
            found = true;
        }
        break;
    }
    if (reader.hasError())
        xmlError = reader.errorString();
    return count;
}

// For "<html><body>12,1,40,100,10,128,Song</body></html>" the count is 12, the first field. A
// title with commas only adds fields, which is why more than seven are accepted; fewer mean that
// this is not the expected page.
int Shoutcast::listenersFrom7Html(const QByteArray &data, bool &found)
{
    found = false;
    const QString page = QString::fromUtf8(data);
    const qsizetype open = page.indexOf(QLatin1String("<body>"));
    if (open < 0)
        return -1;
    const qsizetype close = page.indexOf(QLatin1String("</body>"), open);
    if (close < 0)
        return -1;
    // sizeof counts the terminating zero, hence the -1: the tag is 6 characters long, so a tag at
    // 6 gives a start of 12.
    const qsizetype start = open + qsizetype(sizeof("<body>") - 1);
    const QStringList fields = page.mid(start, close - start).split(QLatin1Char(','));
    if (fields.size() < 7)
        return -1;
    bool ok = false;
    const int value = fields.first().toInt(&ok, 10);
    if (!ok)
        return -1;
    found = true;
    return value;
}

// The address tells which parser fits. While the source is 0 both answers are read; the first with
// a count settles it, and the other page's answer is then ignored. If 7.html gives 12 first, a
// failing stats answer can't turn that into -1. A settled source stays for the object's life, even
// when a later answer holds no count.
void Shoutcast::listenerDataAvailableSlot(QString URL, QByteArray data)
{
    if (m_stopRequested)
        return;
    if (URL.contains(QLatin1String("stats?sid")) && m_listenerStatsSource != 1) {
        bool found = false;
        QString xmlError;
        m_listenerCount = listenersFromStatsXml(data, found, xmlError);
        if (found)
            m_listenerStatsSource = 2;
        if (!xmlError.isEmpty())
            qInfo().noquote() << prefix() + QStringLiteral("XML Error:") << xmlError;
    }
    if (URL.endsWith(QLatin1String("7.html")) && m_listenerStatsSource != 2) {
        bool found = false;
        m_listenerCount = listenersFrom7Html(data, found);
        if (found)
            m_listenerStatsSource = 1;
    }
    // An answer without a count does not mark the poll as answered, yet the signal below still
    // passes on the -1.
    if (m_listenerCount >= 0)
        m_listenerPoll.markAnswered();
    emit listenerCountAvailableSignal(m_listenerCount);
}
