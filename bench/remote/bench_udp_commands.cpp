// Round trips of UDP commands over loopback to the main window's command
// server, against socat echoing the same datagrams in the same run:
//   bench_udp_commands [--count N]
// prints, per command,
//   CMD ours_us=... ref_us=... ratio=... ours_p50_us=... ours_p99_us=... goal...
// with the mean round trip in microseconds, requests paced at 1,000 per
// second. The reference is "socat UDP4-LISTEN:PORT,bind=127.0.0.1 PIPE". The
// goal is a p99 under 500 us for the status documents (ratio at most 1.0 for
// the rest is not asked: ours does work the echo does not). The run fails
// when a reply is missing or wrong: a status that is no JSON object, a
// command not answered "OK", an unknown word not refused, an echo that is
// not the request.

#include "FakeAudioBackend.h"
#include "FakeMidiBackend.h"
#include "mainwindow/MainWindow.h"
#include "remote/NetworkCommandServer.h"

#include <QApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int freeUdpPort()
{
    const int fd = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address);
    socklen_t length = sizeof address;
    getsockname(fd, reinterpret_cast<sockaddr *>(&address), &length);
    close(fd);
    return ntohs(address.sin_port);
}

// A UDP socket connected to the loopback port.
int connectedSocket(int port)
{
    const int fd = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in peer {};
    peer.sin_family = AF_INET;
    peer.sin_port = htons(quint16(port));
    peer.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    connect(fd, reinterpret_cast<sockaddr *>(&peer), sizeof peer);
    return fd;
}

struct Trips
{
    double meanUs = -1.0;
    double p50Us = 0.0;
    double p99Us = 0.0;
    QByteArray lastReply;
};

// count request/reply exchanges, one per millisecond; meanUs is -1 when a
// reply is missing.
Trips roundTrips(int fd, const QByteArray &request, int count)
{
    Trips trips;
    std::vector<char> buffer(65536);
    std::vector<double> each;
    each.reserve(size_t(count));
    auto slot = std::chrono::steady_clock::now();
    for (int i = 0; i < count; ++i) {
        std::this_thread::sleep_until(slot);
        slot += std::chrono::milliseconds(1);
        const auto start = std::chrono::steady_clock::now();
        if (send(fd, request.constData(), size_t(request.size()), 0) < 0)
            return trips;
        pollfd wait { fd, POLLIN, 0 };
        ssize_t got = -1;
        if (poll(&wait, 1, 2000) != 1 || (got = recv(fd, buffer.data(), buffer.size(), 0)) < 0)
            return trips;
        each.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
                .count());
        if (i + 1 == count)
            trips.lastReply = QByteArray(buffer.data(), qsizetype(got));
        // A reply that came late puts off the next request, not the one after.
        slot = std::max(slot, std::chrono::steady_clock::now());
    }
    double total = 0.0;
    for (double v : each)
        total += v;
    trips.meanUs = total / count;
    std::sort(each.begin(), each.end());
    trips.p50Us = each[each.size() / 2];
    trips.p99Us = each[std::min(each.size() - 1, size_t(double(each.size()) * 0.99))];
    return trips;
}

// Whether the reply is what the command asks for.
bool replyFits(const char *command, const QByteArray &reply)
{
    const QByteArray word(command);
    if (word.startsWith("GET STATUS")) {
        QJsonParseError error {};
        const QJsonDocument document = QJsonDocument::fromJson(reply.trimmed(), &error);
        return error.error == QJsonParseError::NoError && document.isObject()
            && !document.object().isEmpty();
    }
    if (word == "NO SUCH WORD")
        return !reply.isEmpty() && !reply.startsWith("OK");
    return reply.startsWith("OK");
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    int count = 2000;
    const QStringList args = app.arguments();
    const int at = int(args.indexOf(QStringLiteral("--count")));
    if (at > 0 && at + 1 < args.size())
        count = std::max(1, args.at(at + 1).toInt());

    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", home.filePath("config").toUtf8());
    qputenv("XDG_DATA_HOME", home.filePath("data").toUtf8());
    FakeMidiBackend midi;
    FakeAudioBackend audio;
    audio.addDevice("ALSA", "Mic", 2, 0, { 48000 }, {});
    MainWindow::setMidiBackend(&midi);
    MainWindow::setAudioBackend(&audio);

    const int port = freeUdpPort();
    QTemporaryDir instance;
    {
        QSettings ini(instance.filePath("ORVIX.ini"), QSettings::IniFormat);
        ini.setValue("settingsVersion", 9);
        ini.setValue("MiscSettings/confirmOnCloseMode", 0);
        ini.setValue("MiscSettings/checkForUpdates", false);
        ini.setValue("NetworkControlSettings/allowFrom", "Local only");
        ini.setValue("NetworkControlSettings/port", port);
    }
    CommandLineArgs commandLine;
    commandLine.instanceDirectory = commandLine.instanceDirectoryRaw = instance.path();
    auto window = std::make_unique<MainWindow>(commandLine);
    const int ours = window->commandServer()->boundPort();
    if (ours == 0) {
        std::fprintf(stderr, "the command server did not start\n");
        return 1;
    }

    const int echoPort = freeUdpPort();
    QProcess socat;
    socat.start(QStringLiteral("socat"),
        { QStringLiteral("UDP4-LISTEN:%1,bind=127.0.0.1").arg(echoPort), QStringLiteral("PIPE") });
    if (!socat.waitForStarted(5000)) {
        std::fprintf(stderr, "socat could not be started\n");
        return 1;
    }

    int rc = 0;
    std::thread client([&] {
        // socat's UDP4-LISTEN serves the first peer only: one socket for all
        // its exchanges, and its first echo tells that it listens.
        const int echo = connectedSocket(echoPort);
        const int mine = connectedSocket(ours);
        for (int i = 0; i < 100 && roundTrips(echo, "ping", 1).meanUs < 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        // The echo sends back only the request, so the ratio shows what
        // answering a command costs.
        for (const char *command :
            { "MUTE STREAM", "UNMUTE STREAM", "NO SUCH WORD", "GET STATUS", "GET STATUS V1" }) {
            const QByteArray request(command);
            const Trips oursTrips = roundTrips(mine, request, count);
            const Trips refTrips = roundTrips(echo, request, count);
            const double oursUs = oursTrips.meanUs;
            const double refUs = refTrips.meanUs;
            if (oursUs < 0 || refUs < 0) {
                std::fprintf(stderr, "%s: a reply is missing\n", command);
                rc = 1;
            } else if (!replyFits(command, oursTrips.lastReply) || refTrips.lastReply != request) {
                std::fprintf(stderr, "%s: a wrong reply: %s\n", command,
                    oursTrips.lastReply.left(200).constData());
                rc = 1;
            }
            const bool status = QByteArray(command).startsWith("GET STATUS");
            std::printf("%s ours_us=%.1f ref_us=%.1f ratio=%.2f ours_p50_us=%.1f "
                        "ours_p99_us=%.1f ref_p99_us=%.1f",
                command, oursUs, refUs, refUs > 0 ? oursUs / refUs : 0.0, oursTrips.p50Us,
                oursTrips.p99Us, refTrips.p99Us);
            if (status)
                std::printf(" goal_p99_us<500 %s", oursTrips.p99Us < 500.0 ? "met" : "NOT MET");
            std::printf("\n");
            std::fflush(stdout);
        }
        close(echo);
        close(mine);
        QMetaObject::invokeMethod(
            &app, [] { QCoreApplication::quit(); }, Qt::QueuedConnection);
    });
    app.exec();
    client.join();
    socat.kill();
    socat.waitForFinished(2000);
    window->close();
    return rc;
}
