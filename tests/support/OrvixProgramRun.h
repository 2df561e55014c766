#pragma once

#include "UdpCommandSender.h"

#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QVariant>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <memory>

// The real program (bin/orvix) on an instance folder of its own, offscreen,
// with a home of its own and its command port on loopback: writes the
// settings file the test describes (on air to an icecast2 mount and recording
// from a device on launch), starts it, collects its console output, asks it
// remote commands and waits for its end. Test main thread; the destructor
// kills a program that still runs.
class OrvixProgramRun
{
public:
    struct OnAir
    {
        // Input 1 and the monitor; empty: none.
        QString inputDevice;
        QString monitorDevice;
        // Input 1's picked channels (from 0); -1: left as the program sets them.
        int inputLeftChannel = -1;
        int inputRightChannel = -1;
        // The station's icecast2 server; 0: no station.
        quint16 icecastPort = 0;
        QString sourcePassword;
        QString mount = QStringLiteral("/live.mp3");
        // The recording encoder's codec (SettingsManager::Codec); -1: none.
        int recordingCodec = -1;
        QString recordingFileName;
        // The link receiver's port; 0: off.
        quint16 linkPort = 0;
        QString linkPassword;
        // More keys of the settings file ("Group/key"), written last.
        QList<QPair<QString, QVariant>> more;
    };

    OrvixProgramRun();
    ~OrvixProgramRun();
    OrvixProgramRun(const OrvixProgramRun &) = delete;
    OrvixProgramRun &operator=(const OrvixProgramRun &) = delete;

    // The settings file of the instance; false when the folder or the
    // command sender could not be made.
    bool writeSettings(const OnAir &onAir);
    QString instanceFolder() const;
    QString settingsFile() const;
    QString recordingFolder() const;
    // The log file it writes.
    QString logFile() const;

    // Before start(): a variable of its environment.
    void setEnvironment(const QString &name, const QString &value);
    // Before start(): on this X display instead of offscreen.
    void setDisplay(const QByteArray &display) { m_display = display; }
    // Starts it and waits for the end of its start-up.
    bool start(int timeoutMs = 60000);
    qint64 pid() const;
    // Its command port on loopback (after writeSettings(); after start(), the one it
    // says it listens on).
    quint16 commandPort() const { return m_port; }
    bool isRunning() const;
    // The first reply line; empty when none came.
    QString command(const QByteArray &command, int timeoutMs = 5000);
    // GET STATUS, parsed; empty when it did not answer.
    QJsonObject status();
    // The stream meter's left peak in a status, in dB; -200 without one.
    static double streamPeak(const QJsonObject &status);
    // All it wrote to its console so far.
    QString output();
    bool waitForOutput(const QString &text, int timeoutMs);
    // False when it still runs after timeoutMs.
    bool waitForExit(int timeoutMs);
    // QUIT answered OK and the program ended by itself with exit code 0
    // within 10 s; otherwise the end of what it wrote is logged as a warning.
    bool quitsCleanly();
    // Ends it at once (SIGKILL), as a user ends a program that froze; it can
    // be started again on the same instance.
    void kill();
    int exitCode() const;
    QProcess::ExitStatus exitStatus() const;

private:
    QTemporaryDir m_home;
    UdpCommandSender m_sender;
    quint16 m_port = 0;
    QProcess m_process;
    QProcessEnvironment m_environment = QProcessEnvironment::systemEnvironment();
    QString m_output;
    QByteArray m_display;
};
