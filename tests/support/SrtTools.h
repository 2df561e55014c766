#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

// Debian's SRT tools as independent link parties on loopback:
// srt-live-transmit between SRT (file mode) and UDP, and srt-tunnel between
// SRT (file mode) and TCP, both ways. Test thread; every process it started
// ends with stop() or the destructor.
class SrtTools
{
public:
    SrtTools() = default;
    ~SrtTools();
    SrtTools(const SrtTools &) = delete;
    SrtTools &operator=(const SrtTools &) = delete;

    // A UDP port on 127.0.0.1 that was free a moment ago (SRT ports are UDP).
    static quint16 freeUdpPort();

    // srt-live-transmit listening on srtPort, writing what arrives to
    // 127.0.0.1:udpPort.
    int startCapture(quint16 srtPort, quint16 udpPort);
    // srt-live-transmit reading udp://:udpPort and calling 127.0.0.1:srtPort.
    int startInjection(quint16 udpPort, quint16 srtPort);
    // srt-tunnel listening for SRT on srtPort, calling TCP 127.0.0.1:tcpPort.
    int startTunnelToTcp(quint16 srtPort, quint16 tcpPort);
    // srt-tunnel listening on TCP tcpPort, calling SRT 127.0.0.1:srtPort.
    int startTunnelToSrt(quint16 tcpPort, quint16 srtPort);

    bool isRunning(int index) const;
    // Waits until the process ends; true when it did.
    bool waitForExit(int index, int timeoutMs);
    QString output(int index) const;
    void stop();

private:
    int startProcess(const QString &program, const QStringList &arguments);

    std::vector<std::unique_ptr<QProcess>> m_processes;
};
