// orvix-client: sends one text command to a running orvix over UDP and prints
// the reply. It shares no code with orvix; the UDP text protocol is the whole
// contract. Qt Core and Qt Network only, one thread, no event loop.

#include <QByteArray>
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QHostInfo>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <QUdpSocket>

#include <cstdio>
#include <optional>

namespace {

// Built before main runs; ordered by template text, which is the --list order.
// The flag says whether the command takes a parameter.
const QMap<QString, bool> commandTemplates = [] {
    const QStringList templates = {
        QStringLiteral("CONNECT ALL"),
        QStringLiteral("CONNECT STATION:<station name>"),
        QStringLiteral("DEC GAIN:<channel> <dB>"),
        QStringLiteral("DECK LIVE OFF:<A|B>"),
        QStringLiteral("DECK LIVE ON:<A|B>"),
        QStringLiteral("DECK REPEAT OFF:<A|B>"),
        QStringLiteral("DECK REPEAT ON:<A|B>"),
        QStringLiteral("DISCONNECT ALL"),
        QStringLiteral("DISCONNECT STATION:<station name>"),
        QStringLiteral("GET STATUS"),
        QStringLiteral("GET STATUS V1"),
        QStringLiteral("INC GAIN:<channel> <dB>"),
        QStringLiteral("MUTE INPUT:<input number>"),
        QStringLiteral("MUTE MONITOR"),
        QStringLiteral("MUTE ORVIX-LINK"),
        QStringLiteral("MUTE PLAYER"),
        QStringLiteral("MUTE RECORDING"),
        QStringLiteral("MUTE STREAM"),
        QStringLiteral("MUTE:<channel>"),
        QStringLiteral("NEXT CUE:<A|B>"),
        QStringLiteral("NEXT TRACK"),
        QStringLiteral("PAUSE DECK:<A|B>"),
        QStringLiteral("PLAY DECK:<A|B>"),
        QStringLiteral("PREV CUE:<A|B>"),
        QStringLiteral("QUIT"),
        QStringLiteral("SEEK DECK:<A|B> <seconds>"),
        QStringLiteral("SET CROSSFADER:<0-100>"),
        QStringLiteral("SET DECK VOLUME:<A|B> <0-200>"),
        QStringLiteral("SET GAIN:<channel> <dB>"),
        QStringLiteral("SET INPUT CROSSFADER:<-100-100>"),
        QStringLiteral("SET MONITOR SOURCE:<channel|NONE>"),
        QStringLiteral("SET SONG TITLE:<song title>"),
        QStringLiteral("SET SOUNDBOARD VOLUME:<0-200>"),
        QStringLiteral("SOUNDBOARD LIVE OFF"),
        QStringLiteral("SOUNDBOARD LIVE ON"),
        QStringLiteral("SPLIT RECORDING"),
        QStringLiteral("START RECORDING"),
        QStringLiteral("START SHOW"),
        QStringLiteral("STOP DECK:<A|B>"),
        QStringLiteral("STOP RECORDING"),
        QStringLiteral("STOP SHOW"),
        QStringLiteral("STOP SOUNDBOARD"),
        QStringLiteral("TOGGLE DECK LIVE:<A|B>"),
        QStringLiteral("TOGGLE DECK PRE-LISTEN:<A|B>"),
        QStringLiteral("TOGGLE MUTE:<channel>"),
        QStringLiteral("TOGGLE PAUSE AFTER TRACK"),
        QStringLiteral("TOGGLE SOUNDBOARD LIVE"),
        QStringLiteral("TOGGLE SOUNDBOARD PRE-LISTEN"),
        QStringLiteral("TRIGGER PAD:<bank> <pad>"),
        QStringLiteral("UNMUTE INPUT:<input number>"),
        QStringLiteral("UNMUTE MONITOR"),
        QStringLiteral("UNMUTE ORVIX-LINK"),
        QStringLiteral("UNMUTE PLAYER"),
        QStringLiteral("UNMUTE RECORDING"),
        QStringLiteral("UNMUTE STREAM"),
        QStringLiteral("UNMUTE:<channel>"),
    };
    QMap<QString, bool> map;
    for (const QString &t : templates)
        map.insert(t, t.contains(QLatin1Char(':')));
    return map;
}();

const QStringList channelNames = {
    QStringLiteral("INPUT1"),
    QStringLiteral("INPUT2"),
    QStringLiteral("PLAYER"),
    QStringLiteral("ORVIX-LINK"),
    QStringLiteral("STREAM"),
    QStringLiteral("RECORDING"),
    QStringLiteral("MONITOR"),
    QStringLiteral("MASTER"),
};

constexpr int kExitOk = 0;
constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;

} // namespace

// Sends one command datagram and waits for the one reply. Main thread; owned
// by main() on its stack for the run. The socket is connected to the
// destination, so the kernel drops datagrams from any other address or port:
// only the peer we asked can answer.
class NetworkCommandClient : public QObject
{
public:
    NetworkCommandClient(const QHostAddress &address, int port, QObject *parent = nullptr)
        : QObject(parent)
        , m_address(address)
        , m_port(port)
    { }

    bool sendCommand(
        const QString &command, const QString &parameter, QString *reply, int timeoutMs)
    {
        const QString text = parameter.isEmpty() ? command : command + QLatin1Char(':') + parameter;
        const QByteArray bytes = text.toUtf8();

        // Connecting a UDP socket is local only (no packet is exchanged), so it
        // is done at once; the short wait covers nothing but the state change.
        m_socket.connectToHost(m_address, quint16(m_port));
        if (m_socket.state() != QAbstractSocket::ConnectedState && !m_socket.waitForConnected(1000))
            return false;

        if (m_socket.write(bytes) != bytes.size())
            return false;
        if (timeoutMs <= 0)
            return true;

        // The deadline counts from the send; errors reported on the socket in
        // between (such as "port unreachable" while the peer starts) do not end
        // the wait early.
        QElapsedTimer clock;
        clock.start();
        std::optional<QByteArray> seen;
        for (;;) {
            if (seen) {
                if (reply)
                    *reply = QString::fromUtf8(*seen);
                return true;
            }
            const qint64 remaining = timeoutMs - clock.elapsed();
            if (remaining < 1)
                return false;
            if (!m_socket.waitForReadyRead(int(remaining))) {
                if (m_socket.state() != QAbstractSocket::ConnectedState)
                    return false;
                continue;
            }
            while (m_socket.hasPendingDatagrams()) {
                const qint64 size = m_socket.pendingDatagramSize();
                QByteArray buffer(size < 0 ? 0 : size, Qt::Uninitialized);
                const qint64 got = m_socket.readDatagram(buffer.data(), buffer.size());
                // A failed read is not retried in a tight loop; the next wait decides.
                if (got < 0)
                    break;
                buffer.truncate(got);
                seen = buffer;
            }
        }
    }

private:
    QHostAddress m_address;
    int m_port = 0;
    QUdpSocket m_socket;
};

namespace {

void printCommandList()
{
    QTextStream out(stdout);
    out << "Supported commands:\n";
    for (auto it = commandTemplates.cbegin(); it != commandTemplates.cend(); ++it)
        out << "  \"" << it.key() << "\"\n";
    out << "\n"
        << "Supported channels (for SET GAIN / INC GAIN / DEC GAIN):\n";
    for (const QString &name : channelNames)
        out << "  " << name << "\n";
    out << "\n"
        << "MUTE / UNMUTE / TOGGLE MUTE accept the same channels except MASTER.\n"
        << "\n"
        << "Decks are addressed as A or B. Soundboard pads use bank 1-4 and pad 1-16.\n"
        << "SET CROSSFADER takes 0-100 (0 = Deck A, 100 = Deck B).\n"
        << "SET INPUT CROSSFADER takes -100 to 100 (-100 = Input 1, 100 = Input 2).\n"
        << "SET MONITOR SOURCE takes a channel except MONITOR and MASTER, or NONE.\n"
        << "SEEK DECK takes a position in seconds, SET DECK VOLUME and SET SOUNDBOARD VOLUME "
           "take 0-200 (100 = 0 dB).\n";
    out.flush();
}

// Same shape as the parser's own errors, but with the usage exit code.
int usageError(const QString &message)
{
    const QString text = QCoreApplication::applicationName() + QLatin1String(": ") + message
        + QLatin1String("\nUse --help to see the options.\n");
    std::fputs(text.toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
    return kExitUsage;
}

// A literal address is taken as it is; a name is looked up, preferring IPv4
// because the default destination and the usual server socket are IPv4.
QHostAddress resolveHost(const QString &host)
{
    QHostAddress literal;
    if (literal.setAddress(host))
        return literal;
    const QHostInfo info = QHostInfo::fromName(host);
    const QList<QHostAddress> addresses = info.addresses();
    for (const QHostAddress &a : addresses) {
        if (a.protocol() == QAbstractSocket::IPv4Protocol)
            return a;
    }
    if (!addresses.isEmpty())
        return addresses.first();
    qCritical().noquote()
        << QStringLiteral("Cannot resolve host \"%1\": %2").arg(host, info.errorString());
    return QHostAddress();
}

} // namespace

int main(int argc, char *argv[])
{
    int rc = kExitOk;
    {
        QCoreApplication app(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("ORVIX-client"));
        QCoreApplication::setApplicationVersion(QStringLiteral("1.5.0"));

        QCommandLineParser parser;
        parser.setApplicationDescription(QStringLiteral("Sends UDP commands to ORVIX"));
        parser.addHelpOption();
        parser.addVersionOption();
        const QCommandLineOption hostOption({ QStringLiteral("H"), QStringLiteral("host") },
            QStringLiteral("Destination host/IP (default: 127.0.0.1)."), QStringLiteral("host"),
            QStringLiteral("127.0.0.1"));
        const QCommandLineOption portOption({ QStringLiteral("p"), QStringLiteral("port") },
            QStringLiteral("Destination UDP port (default: 4128)."), QStringLiteral("port"),
            QStringLiteral("4128"));
        const QCommandLineOption timeoutOption({ QStringLiteral("t"), QStringLiteral("timeout") },
            QStringLiteral("Reply wait timeout in ms (default: 1000). Use 0 to not wait."),
            QStringLiteral("ms"), QStringLiteral("1000"));
        const QCommandLineOption listOption({ QStringLiteral("l"), QStringLiteral("list") },
            QStringLiteral("List supported commands and exit"));
        parser.addOption(hostOption);
        parser.addOption(portOption);
        parser.addOption(timeoutOption);
        parser.addOption(listOption);
        parser.addPositionalArgument(QStringLiteral("CMD:PARAM"),
            QStringLiteral("\"CMD\" or \"CMD:PARAM\""), QStringLiteral("<CMD:PARAM>"));
        parser.process(app);

        if (parser.isSet(listOption)) {
            printCommandList();
            return kExitOk;
        }

        // A value that is not a number must not quietly become 0 (port 0 or
        // "do not wait"): it is a usage error.
        const QString host = parser.value(hostOption);
        const QString portText = parser.value(portOption);
        bool ok = false;
        const uint port = portText.toUInt(&ok, 10);
        if (!ok || port < 1 || port > 65535)
            return usageError(
                QStringLiteral("Invalid port \"%1\": expected a number from 1 to 65535.")
                    .arg(portText));
        const QString timeoutText = parser.value(timeoutOption);
        const int timeoutMs = timeoutText.toInt(&ok, 10);
        if (!ok)
            return usageError(QStringLiteral("Invalid timeout \"%1\": expected a whole number of "
                                             "milliseconds.")
                                  .arg(timeoutText));

        const QStringList positional = parser.positionalArguments();
        const QString argument = positional.isEmpty() ? QString() : positional.first();
        if (argument.trimmed().isEmpty()) {
            qCritical().noquote() << "No command provided.\n"
                                     "Use --list to see supported commands.\n"
                                     "Example:  \"CONNECT STATION:station name\"";
            return kExitUsage;
        }

        QString command;
        QString parameter;
        const qsizetype colon = argument.indexOf(QLatin1Char(':'));
        if (colon <= 0) {
            command = argument.trimmed();
        } else {
            command = argument.left(colon).trimmed();
            parameter = argument.mid(colon + 1).trimmed();
        }

        const QHostAddress address = resolveHost(host);
        QString reply;
        bool sent = false;
        if (!address.isNull()) {
            NetworkCommandClient client(address, int(port));
            sent = client.sendCommand(command, parameter, &reply, timeoutMs);
        }

        if (sent && timeoutMs > 0) {
            QTextStream out(stdout);
            QJsonParseError error;
            const bool isStatus = command == QLatin1String("GET STATUS")
                || command == QLatin1String("GET STATUS V1");
            const QJsonDocument doc
                = isStatus ? QJsonDocument::fromJson(reply.toUtf8(), &error) : QJsonDocument();
            if (isStatus && error.error == QJsonParseError::NoError && !doc.isNull())
                out << doc.toJson(QJsonDocument::Indented) << "\n";
            else
                out << reply << "\n";
            out.flush();
            rc = kExitOk;
        } else if (sent) {
            rc = kExitOk;
        } else {
            qCritical().noquote() << (timeoutMs > 0
                    ? QStringLiteral("Send failed or no reply within timeout.")
                    : QStringLiteral("Send failed."));
            rc = kExitFailed;
        }
    }
    return rc;
}
