/*
 * Runs the program as a child process on a temporary instance folder and steers it with UDP
 * commands. writeSettings() comes first: it makes the folders, starts the command sender, picks a
 * port and writes the settings file. start() launches the program on that folder, returns once the
 * console shows the end of start-up, and updates the port command() sends to. Console text
 * collects in m_output, which start() and the waiting methods search.
 */
#include "OrvixProgramRun.h"

#include "SrtTools.h"
#include "TestGuard.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSettings>
#include <QtTest>

OrvixProgramRun::OrvixProgramRun()
{
    // Standard error joins standard output, so output() gets both in one read and in the order
    // written.
    m_process.setProcessChannelMode(QProcess::MergedChannels);
}

OrvixProgramRun::~OrvixProgramRun()
{
    // Ended here, before the members go, because m_home removes the folder the program works in.
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
}

QString OrvixProgramRun::instanceFolder() const
{
    return m_home.filePath(QStringLiteral("inst"));
}

QString OrvixProgramRun::settingsFile() const
{
    return instanceFolder() + QStringLiteral("/ORVIX.ini");
}

QString OrvixProgramRun::recordingFolder() const
{
    return m_home.filePath(QStringLiteral("recordings"));
}

QString OrvixProgramRun::logFile() const
{
    return instanceFolder() + QStringLiteral("/logs/ORVIX.log");
}

bool OrvixProgramRun::writeSettings(const OnAir &onAir)
{
    // Folders, sender and port are checked first; a failure returns before the settings file is
    // touched.
    if (!m_home.isValid() || !QDir().mkpath(instanceFolder()) || !QDir().mkpath(recordingFolder()))
        return false;
    if (!m_sender.start())
        return false;
    m_port = SrtTools::freeUdpPort();
    if (m_port == 0)
        return false;
    QSettings ini(settingsFile(), QSettings::IniFormat);
    ini.setValue("settingsVersion", 9);
    ini.setValue("MiscSettings/confirmOnCloseMode", 2);
    ini.setValue("MiscSettings/checkForUpdates", false);
    ini.setValue("NetworkControlSettings/allowFrom", "Local only");
    ini.setValue("NetworkControlSettings/port", m_port);
    ini.setValue("OrvixLinkSettings/serverEnabled", onAir.linkPort != 0);
    if (onAir.linkPort != 0) {
        ini.setValue("OrvixLinkSettings/listenPort", onAir.linkPort);
        ini.setValue("OrvixLinkSettings/serverPassword", onAir.linkPassword);
    }
    ini.setValue("AudioSettings/input1Name", onAir.inputDevice);
    if (onAir.inputLeftChannel >= 0)
        ini.setValue("AudioSettings/input1LeftChannelIndex", onAir.inputLeftChannel);
    if (onAir.inputRightChannel >= 0)
        ini.setValue("AudioSettings/input1RightChannelIndex", onAir.inputRightChannel);
    ini.setValue("AudioSettings/input2Name", "");
    ini.setValue("AudioSettings/monitorName", onAir.monitorDevice);
    ini.setValue("AudioSettings/sampleRate", 48000);
    ini.setValue("AudioSettings/defaultInputDeviceInitialized", true);
    ini.setValue("Mixer/input1Muted", false);
    ini.setValue("StreamSettings/startOnAppLaunch", onAir.icecastPort != 0);
    ini.setValue("StreamSettings/confirmDisconnectAll", false);
    ini.setValue("RecordSettings/startRecordingOnAppLaunch", onAir.recordingCodec >= 0);
    ini.setValue("RecordSettings/confirmStopRecording", false);
    ini.setValue("RecordSettings/folder", recordingFolder() + QStringLiteral("/"));
    ini.setValue("RecordSettings/fileName", onAir.recordingFileName);
    ini.setValue("RecordSettings/encoderName", "Recording");
    ini.beginWriteArray("Encoder");
    ini.setArrayIndex(0);
    ini.setValue("name", "Station MP3");
    ini.setValue("codec", 0);
    ini.setValue("bitRate", 128);
    ini.setValue("sampleRate", 48000);
    // The recording encoder exists only with a codec of 0 or more. endArray() takes the size from
    // the highest index set, so it stores 2 with this entry and 1 without.
    if (onAir.recordingCodec >= 0) {
        ini.setArrayIndex(1);
        // The same name as in RecordSettings/encoderName above; change both together.
        ini.setValue("name", "Recording");
        ini.setValue("codec", onAir.recordingCodec);
        ini.setValue("sampleRate", 48000);
    }
    ini.endArray();
    ini.beginWriteArray("StreamerServer");
    ini.setArrayIndex(0);
    ini.setValue("name", "Ice");
    ini.setValue("serverType", 1);
    ini.setValue("address", "127.0.0.1");
    ini.setValue("port", onAir.icecastPort);
    ini.setValue("user", "source");
    ini.setValue("password", onAir.sourcePassword);
    ini.setValue("mountpoint", onAir.mount);
    ini.endArray();
    ini.beginWriteArray("StreamerWidget");
    ini.setArrayIndex(0);
    ini.setValue("name", "On air");
    // The widget refers to its server and encoder by name, so these must match the "Ice" and
    // "Station MP3" records above.
    ini.setValue("serverName", "Ice");
    ini.setValue("encoderName", "Station MP3");
    ini.setValue("isEnabled", onAir.icecastPort != 0);
    ini.endArray();
    for (const char *key : { "cloudDeviceId", "cloudPassword", "cloudAccount", "cloudPairingCode",
             "cloudSignupPassword" })
        ini.setValue(QStringLiteral("WebRemoteSettings/") + key, QString());
    // A key repeated here replaces the value written above.
    for (const auto &[key, value] : onAir.more)
        ini.setValue(key, value);
    // Writes the file now, so that status() covers a failed write and the program finds the whole
    // file when it starts.
    ini.sync();
    return ini.status() == QSettings::NoError;
}

bool OrvixProgramRun::start(int timeoutMs)
{
    const QString home = m_home.filePath(QStringLiteral("home"));
    const QString runtime = home + QStringLiteral("/.runtime");
    QDir().mkpath(runtime);
    // The runtime folder must belong to its user alone (mode 0700), or programs that check it
    // complain or refuse it.
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Starts from the caller's variables; the ones set below win over setEnvironment().
    QProcessEnvironment env = m_environment;
    env.insert("HOME", home);
    env.insert("XDG_CONFIG_HOME", home + "/.config");
    env.insert("XDG_DATA_HOME", home + "/.local/share");
    env.insert("XDG_RUNTIME_DIR", runtime);
    if (m_display.isEmpty()) {
        env.insert("QT_QPA_PLATFORM", "offscreen");
    } else {
        env.insert("QT_QPA_PLATFORM", "xcb");
        env.insert("DISPLAY", QString::fromLatin1(m_display));
    }
    // Keeps the program off the desktop's session bus. The usual fallback, a socket in
    // XDG_RUNTIME_DIR, now points into the private home as well.
    env.remove("DBUS_SESSION_BUS_ADDRESS");
    m_process.setProcessEnvironment(env);
    m_process.start(
        TestGuard::binDir() + QStringLiteral("/orvix"), { QStringLiteral("-d"), instanceFolder() });
    if (!m_process.waitForStarted(10000))
        return false;
    if (!waitForOutput(QStringLiteral("Start-up finished"), timeoutMs))
        return false;
    // The port picked free may have been taken by a test running beside this
    // one before the program bound it: the program then moves up, and its
    // commands go where it says it listens, never to the other program.
    static const QRegularExpression listening(
        QStringLiteral("Network command server started on port (\\d+)"));
    QRegularExpressionMatch last;
    // The last announcement counts: with port 5000 and later 5001 in the output, m_port becomes
    // 5001. Without one, the port from writeSettings() stays.
    for (auto it = listening.globalMatch(m_output); it.hasNext();)
        last = it.next();
    if (last.hasMatch())
        m_port = static_cast<quint16>(last.captured(1).toUInt());
    return true;
}

void OrvixProgramRun::setEnvironment(const QString &name, const QString &value)
{
    m_environment.insert(name, value);
}

qint64 OrvixProgramRun::pid() const
{
    return m_process.processId();
}

bool OrvixProgramRun::isRunning() const
{
    return m_process.state() == QProcess::Running;
}

QString OrvixProgramRun::command(const QByteArray &command, int timeoutMs)
{
    // Needs the sender that writeSettings() started. One command goes out, so only the first reply
    // list matters.
    const QList<QStringList> replies
        = m_sender.exchange(QStringLiteral("127.0.0.1"), m_port, { command }, 0, timeoutMs);
    output();
    return replies.isEmpty() || replies.first().isEmpty() ? QString() : replies.first().first();
}

QJsonObject OrvixProgramRun::status()
{
    // No reply or one that is not JSON parses to a null document, whose object() is empty.
    return QJsonDocument::fromJson(command("GET STATUS").toUtf8()).object();
}

double OrvixProgramRun::streamPeak(const QJsonObject &status)
{
    // A missing key at one level gives an empty object at the next, so the default of -200 comes
    // through from wherever the chain breaks.
    return status.value("mixer")
        .toObject()
        .value("stream")
        .toObject()
        .value("levelPeakLeft")
        .toDouble(-200.0);
}

QString OrvixProgramRun::output()
{
    // Reading takes the text out of the process, so it is kept in m_output; a read elsewhere would
    // hide text from the waits.
    m_output += QString::fromUtf8(m_process.readAllStandardOutput());
    return m_output;
}

bool OrvixProgramRun::waitForOutput(const QString &text, int timeoutMs)
{
    // The wait also stops when the program ends, so a crash does not cost the whole timeout. The
    // second check tells the two cases apart, and finds text written just before the end.
    return QTest::qWaitFor([&] { return output().contains(text) || !isRunning(); }, timeoutMs)
        && m_output.contains(text);
}

bool OrvixProgramRun::waitForExit(int timeoutMs)
{
    const bool ended = QTest::qWaitFor(
        [this] {
            output();
            return m_process.state() == QProcess::NotRunning;
        },
        timeoutMs);
    // Picks up what arrived between the last poll and the end of the process.
    output();
    return ended;
}

bool OrvixProgramRun::quitsCleanly()
{
    // Each step runs only if the one before it held: without an OK there is no wait for the exit.
    // The exit status is checked before the code, which means nothing after a crash.
    const bool quit = command("QUIT") == QLatin1String("OK") && waitForExit(10000)
        && exitStatus() == QProcess::NormalExit && exitCode() == 0;
    // The end of what it wrote, whole: a failure message is cut short.
    if (!quit)
        qWarning().noquote() << output().right(6000) << "\nexit code" << exitCode();
    return quit;
}

void OrvixProgramRun::kill()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.kill();
    // Waits until the process is gone, since a QProcess cannot be started again while it runs.
    m_process.waitForFinished(10000);
    output();
}

int OrvixProgramRun::exitCode() const
{
    return m_process.exitCode();
}

QProcess::ExitStatus OrvixProgramRun::exitStatus() const
{
    return m_process.exitStatus();
}
