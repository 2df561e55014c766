/*
 * Writes an icecast2 configuration into a temporary folder, runs the server from it, and drives it
 * over plain HTTP on loopback. The setters just store values, which startOn() turns into XML, so a
 * change takes effect at the next start. startOn() reports success only after the listening ports
 * answer and the status page shows this run's token. Sources are ffmpeg children kept in
 * m_sources, whose position there is the index handed to the caller. Most questions about a mount
 * are answered by polling the server, either by the status code of a GET or through
 * status-json.xsl. stop() ends the sources, then the server, and startOn() calls it first.
 */
#include "IcecastServer.h"

#include "LoopbackPort.h"

#include <csignal>
#include <sys/prctl.h>

#include <QElapsedTimer>
#include <QFile>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QUrl>

#include <unistd.h>

namespace {

// One HTTP/1.0 GET on loopback; returns the status code or -1.
int httpGetStatus(quint16 port, const QByteArray &target, const QByteArray &auth = QByteArray())
{
    // Reads no further than the status line, because a GET on a live mount has a body that does
    // not end. "HTTP/1.0 200 OK" splits into three parts and yields 200; a reply without a
    // complete first line yields -1.
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    if (!socket.waitForConnected(2000))
        return -1;
    QByteArray request = "GET " + target + " HTTP/1.0\r\nHost: 127.0.0.1\r\n";
    if (!auth.isEmpty())
        request += "Authorization: Basic " + auth.toBase64() + "\r\n";
    request += "\r\n";
    socket.write(request);
    socket.waitForBytesWritten(2000);
    QByteArray reply;
    QElapsedTimer clock;
    clock.start();
    while (!reply.contains("\r\n") && clock.elapsed() < 3000) {
        // A wait that times out is no failure while the connection stands; the 3 s clock bounds
        // the loop.
        if (!socket.waitForReadyRead(500) && socket.state() != QAbstractSocket::ConnectedState)
            break;
        reply += socket.readAll();
    }
    socket.abort();
    const QList<QByteArray> parts = reply.left(reply.indexOf("\r\n")).split(' ');
    return parts.size() >= 2 ? parts.at(1).toInt() : -1;
}

// One HTTP/1.0 GET on loopback; returns the whole answer (headers and body).
QByteArray httpGetAll(quint16 port, const QByteArray &target)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    if (!socket.waitForConnected(2000))
        return {};
    socket.write("GET " + target + " HTTP/1.0\r\nHost: 127.0.0.1\r\n\r\n");
    socket.waitForBytesWritten(2000);
    QByteArray reply;
    QElapsedTimer clock;
    clock.start();
    // HTTP/1.0 without keep-alive marks the end of the body by closing the connection, so this
    // reads until the peer disconnects. On an endless stream it returns what arrived in about 5 s.
    while (socket.state() == QAbstractSocket::ConnectedState && clock.elapsed() < 5000) {
        socket.waitForReadyRead(200);
        reply += socket.readAll();
    }
    return reply + socket.readAll();
}

bool portIsFree(quint16 port)
{
    QTcpServer probe;
    // Port 0 is refused first, since listen() would take it as "any port" and succeed. The probe
    // lets go of the port when it is destroyed on return.
    return port != 0 && probe.listen(QHostAddress::LocalHost, port);
}

QString xmlEscaped(const QString &text)
{
    // The characters HTML escapes here (<, >, & and the double quote) become entities that XML
    // knows as well, so "a&b" is written as "a&amp;b".
    return text.toHtmlEscaped();
}

} // namespace

IcecastServer::IcecastServer() = default;

void IcecastServer::setShoutcastMount(const QString &mount)
{
    m_shoutcastMount = mount;
}

void IcecastServer::addMountPassword(const QString &mount, const QString &password)
{
    // A second call for the same mount replaces the first password.
    m_mountPasswords.insert(mount, password);
}

void IcecastServer::setMountCharset(const QString &mount, const QString &charset)
{
    m_mountCharsets.insert(mount, charset);
}

void IcecastServer::setTls(const QString &certPath, const QString &keyPath)
{
    m_tlsCertPath = certPath;
    m_tlsKeyPath = keyPath;
}

IcecastServer::~IcecastServer()
{
    stop();
}

bool IcecastServer::start(int burstSize)
{
    return startOn(0, burstSize);
}

bool IcecastServer::startOn(quint16 port, int burstSize)
{
    // Also drops the sources of an earlier run, so their indexes end here.
    stop();
    if (!m_dir.isValid())
        return false;
    m_burstSize = burstSize;
    for (int attempt = 0; attempt < 3; ++attempt) {
        // A given port is kept for all three attempts; otherwise each attempt picks a new one.
        m_port = port != 0 ? port : LoopbackPort::freeTcpPort();
        // 65535 is ruled out because the SHOUTcast port, m_port + 1, would wrap to 0 in a quint16.
        if (m_port == 0 || m_port == 65535)
            continue;
        // SHOUTcast sources take the port above the listeners'.
        if (!m_shoutcastMount.isEmpty() && !portIsFree(quint16(m_port + 1)))
            continue;
        QString extraSockets;
        QString extraPaths;
        m_tlsPort = 0;
        if (!m_tlsCertPath.isEmpty()) {
            // Must differ from the listener port and from the one above it, which SHOUTcast
            // sources use.
            do {
                m_tlsPort = LoopbackPort::freeTcpPort();
            } while (m_tlsPort == m_port || m_tlsPort == m_port + 1);
            // icecast2 reads certificate and key from one file.
            const QString pem = m_dir.filePath(QStringLiteral("tls.pem"));
            QFile cert(m_tlsCertPath);
            QFile key(m_tlsKeyPath);
            QFile out(pem);
            if (!cert.open(QIODevice::ReadOnly) || !key.open(QIODevice::ReadOnly)
                || !out.open(QIODevice::WriteOnly | QIODevice::Truncate))
                return false;
            // The newline keeps the certificate's END line apart from the key's BEGIN line when
            // the first file does not end with one.
            out.write(cert.readAll() + "\n" + key.readAll());
            out.close();
            // Read after icecast2 has become "nobody" (when started as root).
            out.setPermissions(
                QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
            // QTemporaryDir makes its folder accessible to the owner alone. The execute bits let
            // another user reach a file by its path without being able to list the folder.
            QFile::setPermissions(m_dir.path(),
                QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ExeGroup
                    | QFile::ExeOther);
            extraSockets += QStringLiteral("<listen-socket><port>%1</port><bind-address>127.0.0.1"
                                           "</bind-address><ssl>1</ssl></listen-socket>")
                                .arg(m_tlsPort);
            extraPaths = QStringLiteral("<ssl-certificate>%1</ssl-certificate>").arg(pem);
        }
        const QString shoutcast = m_shoutcastMount.isEmpty()
            ? QString()
            : QStringLiteral("<shoutcast-mount>%1</shoutcast-mount>")
                  .arg(xmlEscaped(m_shoutcastMount));
        QString mounts;
        // A mount can be in both maps. With a password and a charset for "/a" the joined list
        // holds "/a" twice, and removing the duplicate gives one mount element that carries both
        // settings.
        QStringList mountNames = m_mountPasswords.keys() + m_mountCharsets.keys();
        mountNames.removeDuplicates();
        for (const QString &name : std::as_const(mountNames)) {
            QString settings;
            if (m_mountPasswords.contains(name))
                settings += QStringLiteral("<password>%1</password>")
                                .arg(xmlEscaped(m_mountPasswords.value(name)));
            if (m_mountCharsets.contains(name))
                settings += QStringLiteral("<charset>%1</charset>")
                                .arg(xmlEscaped(m_mountCharsets.value(name)));
            mounts += QStringLiteral("<mount type=\"normal\"><mount-name>%1</mount-name>%2</mount>")
                          .arg(xmlEscaped(name), settings);
        }
        // A log written after icecast2 has become "nobody" (when started as root).
        QString logDir = m_dir.path();
        if (m_keepAccessLog) {
            logDir = m_dir.filePath(QStringLiteral("logs"));
            QDir().mkpath(logDir);
            QFile::setPermissions(logDir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                    | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther);
            QFile::setPermissions(m_dir.path(),
                QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ExeGroup
                    | QFile::ExeOther);
        }
        // icecast2 refuses to run as root unless it changes owner.
        const QString owner = ::geteuid() == 0
            ? QStringLiteral("<changeowner><user>nobody</user><group>nogroup</group></changeowner>")
            : QString();
        // Each arg() call fills the lowest-numbered places still open: the port %1, the five
        // strings %2 to %6, the burst size %7 and the last five %8 to %12. A new value must keep
        // that order. The caller's mount names and passwords go in with the last call, so a "%1"
        // inside them stays as it is.
        const QString config = QStringLiteral(
            "<icecast><location>test</location><admin>test@localhost</admin>"
            "<limits><clients>50</clients><sources>10</sources><queue-size>524288</queue-size>"
            "<client-timeout>30</client-timeout><header-timeout>15</header-timeout>"
            "<source-timeout>10</source-timeout><burst-size>%7</burst-size></limits>"
            "<authentication><source-password>%2</source-password><relay-password>%2</"
            "relay-password>"
            "<admin-user>%3</admin-user><admin-password>%4</admin-password></authentication>"
            "<hostname>127.0.0.1</hostname>"
            "<listen-socket><port>%1</port><bind-address>127.0.0.1</bind-address>%8</listen-socket>"
            "%9%10<fileserve>1</fileserve>"
            "<paths><basedir>/usr/share/icecast2</basedir><logdir>%5</logdir>%11"
            "<webroot>/usr/share/icecast2/web</webroot><adminroot>/usr/share/icecast2/admin</"
            "adminroot></paths>"
            "<logging><accesslog>%12</accesslog><errorlog>-</errorlog><loglevel>3</loglevel></"
            "logging>"
            "<security><chroot>0</chroot>%6</security></icecast>\n")
                                   .arg(m_port)
                                   .arg(sourcePassword(), adminUser(), adminPassword(),
                                       logDir, owner)
                                   .arg(burstSize)
                                   .arg(shoutcast, extraSockets, mounts, extraPaths,
                                       m_keepAccessLog ? QStringLiteral("access.log")
                                                       : QStringLiteral("-"));
        // A token of this server only: another test's icecast that happens to
        // listen on the chosen port must not pass for ours.
        const QString location = QStringLiteral("orvix-test-%1")
                                     .arg(QRandomGenerator::global()->generate64(), 16, 16,
                                         QLatin1Char('0'));
        QString ownConfig = config;
        // answersAs() later looks for this token in the status page.
        ownConfig.replace(QStringLiteral("<location>test</location>"),
            QStringLiteral("<location>%1</location>").arg(location));
        const QString path = m_dir.filePath(QStringLiteral("icecast.xml"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        file.write(ownConfig.toUtf8());
        file.close();
        file.setPermissions(
            QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther | QFile::ReadGroup);

        // The file is opened anew for each start, attempts and restart() included, and truncated
        // then, so it does not collect the output of several runs.
        m_server.setStandardOutputFile(qEnvironmentVariableIsSet("ORVIX_ICECAST_LOG")
                ? qEnvironmentVariable("ORVIX_ICECAST_LOG")
                : QProcess::nullDevice());
        m_server.setStandardErrorFile(qEnvironmentVariableIsSet("ORVIX_ICECAST_LOG")
                ? qEnvironmentVariable("ORVIX_ICECAST_LOG")
                : QProcess::nullDevice());
        // Ends with the test process, even when that one crashes.
        m_server.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
        m_server.start(QStringLiteral("icecast2"), { QStringLiteral("-c"), path });
        if (!m_server.waitForStarted(5000))
            continue;
        // Open ports alone prove little, as another process may hold them, so the token is checked
        // last, when the server can be expected to answer.
        if (LoopbackPort::waitUntilListening(m_port, 10000)
            && (m_tlsPort == 0 || LoopbackPort::waitUntilListening(m_tlsPort, 10000))
            && (m_shoutcastMount.isEmpty()
                || LoopbackPort::waitUntilListening(shoutcastSourcePort(), 10000))
            && answersAs(location, 10000))
            return true;
        // Ends a child that started but did not become ready, so that m_server can be started
        // again.
        stop();
    }
    m_port = 0;
    return false;
}

QByteArray IcecastServer::accessLog() const
{
    // Empty unless keepAccessLog() was called before the start, since the logs folder is made just
    // for that case.
    QFile file(m_dir.filePath(QStringLiteral("logs/access.log")));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool IcecastServer::answersAs(const QString &location, int timeoutMs) const
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < timeoutMs && m_server.state() == QProcess::Running) {
        // get() returns an empty array while the server is not ready. That parses to an empty
        // object, whose location does not match, so the loop tries again.
        const QJsonObject icestats = QJsonDocument::fromJson(get("/status-json.xsl"))
                                         .object()
                                         .value(QStringLiteral("icestats"))
                                         .toObject();
        if (icestats.value(QStringLiteral("location")).toString() == location)
            return true;
        QThread::msleep(50);
    }
    return false;
}

void IcecastServer::killServer()
{
    if (m_server.state() != QProcess::NotRunning) {
        m_server.kill();
        m_server.waitForFinished(3000);
    }
}

bool IcecastServer::restart()
{
    // Copied because a failed startOn() sets m_port to 0, which would turn the next try into one
    // on a random port. After all tries have failed, m_port stays 0 and a further restart()
    // returns false at once.
    const quint16 port = m_port;
    if (port == 0)
        return false;
    for (int i = 0; i < 50; ++i) {
        // The stop() inside startOn() clears m_sources, so indexes from before the crash are void
        // and sources have to be started again.
        if (startOn(port, m_burstSize))
            return true;
        QThread::msleep(100); // the killed server's socket may linger a moment
    }
    return false;
}

void IcecastServer::stop()
{
    // Sources go first, while the server they send to is still up. Clearing the list afterwards
    // makes the next source index 0 again.
    for (size_t i = 0; i < m_sources.size(); ++i)
        stopSource(int(i));
    m_sources.clear();
    if (m_server.state() != QProcess::NotRunning) {
        m_server.terminate();
        if (!m_server.waitForFinished(5000)) {
            m_server.kill();
            m_server.waitForFinished(3000);
        }
    }
}

bool IcecastServer::isRunning() const
{
    // QProcess notices the end of its child in the event loop or in one of its waitFor calls, so a
    // server that has just died can still count as running until one of these has run.
    return m_server.state() == QProcess::Running;
}

QString IcecastServer::listenUrl(const QString &mount) const
{
    return QStringLiteral("http://127.0.0.1:%1%2").arg(m_port).arg(mount);
}

QString IcecastServer::sourceUrl(const QString &mount) const
{
    // Uses the general source password, also for a mount that got its own through
    // addMountPassword(). startSineSource() relies on this URL, so it suits mounts without one.
    return QStringLiteral("icecast://source:%1@127.0.0.1:%2%3")
        .arg(sourcePassword())
        .arg(m_port)
        .arg(mount);
}

int IcecastServer::startSineSource(
    const QString &mount, const QStringList &encoderArgs, const QString &contentType, int timeoutMs)
{
    auto process = std::make_unique<QProcess>();
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    // Runs in the child between fork and exec, and the setting survives the exec. Linux ties the
    // signal to the thread that started the child, so that thread has to outlive the source.
    process->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    // "-re" reads the generated tone at its natural speed; without it ffmpeg would encode and send
    // as fast as it can.
    QStringList args { QStringLiteral("-nostdin"), QStringLiteral("-loglevel"),
        QStringLiteral("error"), QStringLiteral("-re"), QStringLiteral("-f"),
        QStringLiteral("lavfi"), QStringLiteral("-i"),
        QStringLiteral("sine=frequency=440:sample_rate=44100") };
    // ffmpeg applies options to the file named after them, so the encoder options and the content
    // type have to stand between the input and the URL.
    args << encoderArgs << QStringLiteral("-content_type") << contentType << sourceUrl(mount);
    process->start(QStringLiteral("ffmpeg"), args);
    if (!process->waitForStarted(5000))
        return -1;
    // Stored only once it runs, so a failed launch leaves no entry behind.
    m_sources.push_back(std::move(process));
    const int index = int(m_sources.size()) - 1;
    if (!waitForMount(mount, timeoutMs)) {
        // The stopped process keeps its place in the list, so other indexes do not shift: if the
        // second source fails here, the third gets index 2.
        stopSource(index);
        return -1;
    }
    return index;
}

void IcecastServer::stopSource(int index)
{
    // Unknown indexes are ignored, -1 from a failed startSineSource() included. The entry is not
    // removed, so stopping the same source twice does no harm.
    if (index < 0 || size_t(index) >= m_sources.size() || !m_sources[size_t(index)])
        return;
    QProcess *p = m_sources[size_t(index)].get();
    if (p->state() != QProcess::NotRunning) {
        p->terminate();
        if (!p->waitForFinished(3000)) {
            p->kill();
            p->waitForFinished(3000);
        }
    }
}

bool IcecastServer::waitForMount(const QString &mount, int timeoutMs) const
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < timeoutMs) {
        // Each probe that gets 200 is a short-lived listener of the mount, cut off after the
        // status line. The clock is checked between probes, so a slow one can overrun timeoutMs by
        // some seconds.
        if (httpGetStatus(m_port, mount.toUtf8()) == 200)
            return true;
        QThread::msleep(100);
    }
    return false;
}

bool IcecastServer::updateMetadata(const QString &mount, const QByteArray &song) const
{
    // Encoding keeps the text within its parameter: "A&B" is sent as "A%26B", where a bare "&"
    // would end the title after "A". The byte 0xE9 becomes "%E9", whatever code page it belongs
    // to.
    const QByteArray target = "/admin/metadata?mount=" + QUrl::toPercentEncoding(mount)
        + "&mode=updinfo&song=" + song.toPercentEncoding();
    return httpGetStatus(
               m_port, target, (adminUser() + QLatin1Char(':') + adminPassword()).toUtf8())
        == 200;
}

QByteArray IcecastServer::get(const QByteArray &target) const
{
    const QByteArray reply = httpGetAll(m_port, target);
    const qsizetype body = reply.indexOf("\r\n\r\n");
    // Skips the four bytes of the blank line that ends the headers. A reply without one gives the
    // same empty result as an empty body.
    return body < 0 ? QByteArray() : reply.mid(body + 4);
}

QJsonObject IcecastServer::sourceStatus(const QString &mount) const
{
    const QJsonObject icestats
        = QJsonDocument::fromJson(get("/status-json.xsl")).object().value("icestats").toObject();
    const QJsonValue source = icestats.value(QStringLiteral("source"));
    QJsonArray sources;
    // The server gives "source" as an object for one mount and as an array for several; both
    // become an array here, and a missing entry leaves it empty.
    if (source.isArray())
        sources = source.toArray();
    else if (source.isObject())
        sources.append(source);
    for (const QJsonValue &entry : sources) {
        const QJsonObject object = entry.toObject();
        // Compares the end of the URL, so pass the mount with its slash: "live.mp3" would also
        // match "/mylive.mp3". The first match wins.
        if (object.value(QStringLiteral("listenurl")).toString().endsWith(mount))
            return object;
    }
    return {};
}

bool IcecastServer::waitForListeners(const QString &mount, int count, int timeoutMs) const
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < timeoutMs) {
        const QJsonObject status = sourceStatus(mount);
        // An unlisted mount has no "listeners" and does not pass for one with 0, so waiting for 0
        // also waits until the mount is there.
        if (status.contains(QStringLiteral("listeners"))
            && status.value(QStringLiteral("listeners")).toInt(-1) == count)
            return true;
        QThread::msleep(100);
    }
    return false;
}
