/*
 * Prepares a program run with one plug-in slot in its settings, then follows the recording it
 * makes and checks the resulting file. The settings must be written before the program starts; the
 * recording's path comes from the status of the running program, and the FLAC command-line tools
 * judge the file.
 */
#include "Vst3ProgramRack.h"

#include "Vst3TestPlugins.h"

#include <QProcess>
#include <QSettings>
#include <QStringList>
#include <QUuid>
#include <QtTest>

QString Vst3ProgramRack::jackDevice()
{
    return QStringLiteral("[JACK Audio Connection Kit] system");
}

OrvixProgramRun::OnAir Vst3ProgramRack::jackOnAir(const QString &recordingFileName, bool record)
{
    OrvixProgramRun::OnAir onAir;
    onAir.inputDevice = jackDevice();
    onAir.recordingCodec = record ? kFlacCodec : -1;
    onAir.recordingFileName = recordingFileName;
    return onAir;
}

// The slot is added to the file that writeSettings has made, so that call comes first.
bool Vst3ProgramRack::prepare(OrvixProgramRun &run, const OrvixProgramRun::OnAir &onAir,
    const QString &module, const QString &classUid, const QList<QPair<QString, QVariant>> &slotMore)
{
    if (!run.writeSettings(onAir))
        return false;
    {
        // The block ends the QSettings object's life, which writes the pending values to disk
        // before the caller can start the program.
        QSettings ini(run.settingsFile(), QSettings::IniFormat);
        ini.beginWriteArray("Vst3Fx/plugins");
        ini.setArrayIndex(0);
        ini.setValue("slotId", QUuid::createUuid().toString(QUuid::WithoutBraces));
        ini.setValue("pluginPath", Vst3TestPlugins::bundle(module));
        if (!classUid.isEmpty())
            ini.setValue("pluginClassUid", classUid);
        ini.setValue("isEnabled", true);
        // Written last, so an extra value replaces a default with the same key, such as isEnabled.
        for (const auto &[key, value] : slotMore)
            ini.setValue(key, value);
        ini.endArray();
    }
    // The modules are not built with the sanitizers of this build.
    const QString asan = qEnvironmentVariable("ASAN_OPTIONS");
    // ASan options are joined by colons and a later one wins, so leak detection ends up off
    // whatever the caller's options say.
    run.setEnvironment(
        "ASAN_OPTIONS", asan.isEmpty() ? "detect_leaks=0" : asan + ":detect_leaks=0");
    return true;
}

// Without a "recording" entry this is an empty object, which reads as not active.
QJsonObject Vst3ProgramRack::recordingOf(const QJsonObject &status)
{
    return status.value("recording").toObject();
}

bool Vst3ProgramRack::waitForRecording(OrvixProgramRun &run, QString *path, int timeoutMs)
{
    // The end of the program also stops the wait and gives true with an empty path, so check the
    // path as well as the result.
    return QTest::qWaitFor(
        [&] {
            const QJsonObject recording = recordingOf(run.status());
            *path = recording.value("active").toBool() ? recording.value("path").toString()
                                                       : QString();
            return !path->isEmpty() || !run.isRunning();
        },
        timeoutMs);
}

QString Vst3ProgramRack::recordingPath(OrvixProgramRun &run)
{
    QString path;
    (void)waitForRecording(run, &path);
    return path;
}

double Vst3ProgramRack::flacSeconds(const QString &path)
{
    QProcess tool;
    tool.start("metaflac", { "--show-total-samples", "--show-sample-rate", path });
    if (!tool.waitForFinished(10000) || tool.exitCode() != 0)
        return -1.0;
    const QStringList lines = QString::fromUtf8(tool.readAllStandardOutput()).split('\n');
    const double rate = lines.value(1).toDouble();
    // One value per line, in the order asked for: 96000 samples at 48000 Hz give 2.0 s. A missing
    // rate reads as 0 and gives -1.
    return rate > 0 ? lines.value(0).toDouble() / rate : -1.0;
}

bool Vst3ProgramRack::flacTests(const QString &path, QString *output)
{
    QProcess tool;
    tool.setProcessChannelMode(QProcess::MergedChannels);
    tool.start("flac", { "-t", "-s", path });
    const bool done = tool.waitForFinished(20000) && tool.exitCode() == 0;
    *output = QString::fromUtf8(tool.readAll());
    return done;
}
