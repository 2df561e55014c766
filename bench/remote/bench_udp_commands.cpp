// Round trips of UDP commands over loopback to the main window's command
// server, against socat echoing the same datagrams in the same run:
//   bench_udp_commands [--count N]
// prints, per command,
//   CMD ours_us=... ref_us=... ratio=...
// with the mean round trip in microseconds. The reference is
// "socat UDP4-LISTEN:PORT,bind=127.0.0.1 PIPE".

#include "FakeAudioBackend.h"
#include "FakeMidiBackend.h"
#include "mainwindow/MainWindow.h"
#include "remote/NetworkCommandServer.h"

#include <QApplication>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <thread>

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

// Mean microseconds of count request/reply exchanges; -1 when a reply is missing.
double roundTrips(int fd, const QByteArray &request, int count)
{
    char buffer[65536];
    double total = 0.0;
    for (int i = 0; i < count; ++i) {
        const auto start = std::chrono::steady_clock::now();
        if (send(fd, request.constData(), size_t(request.size()), 0) < 0)
            return -1.0;
        pollfd wait { fd, POLLIN, 0 };
        if (poll(&wait, 1, 2000) != 1 || recv(fd, buffer, sizeof buffer, 0) < 0)
            return -1.0;
        total += std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
                     .count();
    }
    return total / count;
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
        for (int i = 0; i < 100 && roundTrips(echo, "ping", 1) < 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        // The status documents are built anew for every request; the echo
        // sends back only the request, so the ratio shows the building.
        for (const char *command :
            { "MUTE STREAM", "UNMUTE STREAM", "NO SUCH WORD", "GET STATUS", "GET STATUS V1" }) {
            const QByteArray request(command);
            const double oursUs = roundTrips(mine, request, count);
            const double refUs = roundTrips(echo, request, count);
            if (oursUs < 0 || refUs < 0)
                rc = 1;
            std::printf("%s ours_us=%.1f ref_us=%.1f ratio=%.2f\n", command, oursUs, refUs,
                refUs > 0 ? oursUs / refUs : 0.0);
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
