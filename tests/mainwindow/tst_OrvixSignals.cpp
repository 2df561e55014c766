// The whole program on air and recording, ended by a termination signal as a
// service stop, Ctrl+C or a logout sends it: it closes as on QUIT (exit 0
// well within 10 s, the recording finished with headers that match its
// samples, the settings of the session written), and a second signal while
// it closes ends it within a few seconds, its last log line saying what was
// finished and saved.

#include "IcecastServer.h"
#include "OrvixProgramRun.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QtEndian>
#include <QtTest>

#include <csignal>

namespace {
constexpr int kFlacCodec = 4;
constexpr int kWavCodec = 5;

QString runTool(const QString &program, const QStringList &arguments, int *exitCode = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished();
    }
    if (exitCode)
        *exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

// Empty when the FLAC file is whole: it decodes without an error and its
// STREAMINFO counts the samples it decodes to.
QString flacFault(const QString &path)
{
    int code = 0;
    runTool(QStringLiteral("flac"), { "-t", "-s", path }, &code);
    if (code != 0)
        return QStringLiteral("flac -t failed");
    const qint64 total
        = runTool(QStringLiteral("metaflac"), { "--show-total-samples", path }).toLongLong();
    const int channels = runTool(QStringLiteral("metaflac"), { "--show-channels", path }).toInt();
    const int bits = runTool(QStringLiteral("metaflac"), { "--show-bps", path }).toInt();
    if (total <= 0 || channels <= 0 || bits <= 0)
        return QStringLiteral("STREAMINFO counts %1 samples").arg(total);
    QProcess decode;
    decode.start(QStringLiteral("flac"),
        { "-d", "-s", "-c", "--force-raw-format", "--endian=little", "--sign=signed", path });
    decode.waitForFinished(30000);
    const qint64 decoded = decode.readAllStandardOutput().size() / (channels * ((bits + 7) / 8));
    if (decoded != total)
        return QStringLiteral("STREAMINFO counts %1 samples, the file decodes to %2")
            .arg(total)
            .arg(decoded);
    return {};
}

// Empty when the WAV header's sizes match the file.
QString wavFault(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("cannot read it");
    const QByteArray data = file.readAll();
    const qsizetype dataAt = data.indexOf("data");
    if (data.size() < 44 || !data.startsWith("RIFF") || dataAt < 0)
        return QStringLiteral("no RIFF header with a data chunk");
    const quint32 riffSize = qFromLittleEndian<quint32>(data.constData() + 4);
    const quint32 dataSize = qFromLittleEndian<quint32>(data.constData() + dataAt + 4);
    if (riffSize != quint32(data.size() - 8))
        return QStringLiteral("RIFF size %1 for a file of %2 bytes").arg(riffSize).arg(data.size());
    if (dataSize == 0 || dataSize != quint32(data.size() - dataAt - 8))
        return QStringLiteral("data size %1 for %2 bytes of samples")
            .arg(dataSize)
            .arg(data.size() - dataAt - 8);
    return {};
}
} // namespace

class TestOrvixSignals : public QObject
{
    Q_OBJECT

    IcecastServer m_icecast;
    int m_mounts = 0;

    // On air to a mount of its own and recording, on the graph's own clock.
    bool startOnAir(OrvixProgramRun &run, int codec, const QString &fileName)
    {
        run.setEnvironment("JACK_NO_START_SERVER", "1");
        run.setEnvironment("JACK_DEFAULT_SERVER",
            QStringLiteral("orvix-signals-nobody-%1").arg(QCoreApplication::applicationPid()));
        OrvixProgramRun::OnAir onAir;
        onAir.icecastPort = m_icecast.port();
        onAir.sourcePassword = m_icecast.sourcePassword();
        onAir.mount = QStringLiteral("/signals%1.mp3").arg(++m_mounts);
        onAir.recordingCodec = codec;
        onAir.recordingFileName = fileName;
        if (!run.writeSettings(onAir) || !run.start())
            return false;
        const auto online = [&run] {
            const QJsonObject status = run.status();
            const QJsonArray stations = status.value("stations").toArray();
            return !stations.isEmpty()
                && stations.first().toObject().value("state").toString() == QLatin1String("online")
                && status.value("recording").toObject().value("kBytes").toInt() > 0;
        };
        return QTest::qWaitFor(online, 15000) && m_icecast.waitForMount(onAir.mount, 5000);
    }

private slots:
    void initTestCase()
    {
        for (const char *tool : { "icecast2", "flac", "metaflac" }) {
            if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
                QSKIP(qPrintable(QStringLiteral("%1 is not installed").arg(QLatin1String(tool))));
        }
        QVERIFY(m_icecast.start(8192));
    }

    void aSignalClosesAsQuitWithTheRecordingFinished_data()
    {
        QTest::addColumn<int>("signalNumber");
        QTest::addColumn<int>("codec");
        QTest::addColumn<QString>("fileName");
        QTest::newRow("SIGTERM, FLAC")
            << int(SIGTERM) << kFlacCodec << QStringLiteral("term_%Y.flac");
        QTest::newRow("SIGTERM, WAV") << int(SIGTERM) << kWavCodec << QStringLiteral("term_%Y.wav");
        QTest::newRow("SIGINT, WAV") << int(SIGINT) << kWavCodec << QStringLiteral("int_%Y.wav");
        QTest::newRow("SIGHUP, FLAC") << int(SIGHUP) << kFlacCodec << QStringLiteral("hup_%Y.flac");
    }

    void aSignalClosesAsQuitWithTheRecordingFinished()
    {
        QFETCH(int, signalNumber);
        QFETCH(int, codec);
        QFETCH(QString, fileName);
        OrvixProgramRun run;
        QVERIFY2(startOnAir(run, codec, fileName), qPrintable(run.output().right(4000)));
        // A change of the session that only the close writes to the file.
        QCOMPARE(run.command("MUTE PLAYER"), QStringLiteral("OK"));
        const QString recording
            = run.status().value("recording").toObject().value("path").toString();
        QVERIFY(!recording.isEmpty());

        QElapsedTimer closing;
        closing.start();
        QCOMPARE(::kill(pid_t(run.pid()), signalNumber), 0);
        QVERIFY2(run.waitForExit(10000), qPrintable(run.output().right(4000)));
        QVERIFY2(closing.elapsed() < 10000, qPrintable(QString::number(closing.elapsed())));
        QCOMPARE(run.exitStatus(), QProcess::NormalExit);
        QCOMPARE(run.exitCode(), 0);
        QVERIFY2(run.output().contains(QStringLiteral("Received %1 - closing ORVIX as on QUIT")
                                           .arg(QString::fromLatin1(QTest::currentDataTag())
                                                    .section(QLatin1Char(','), 0, 0))),
            qPrintable(run.output().right(4000)));
        QCOMPARE(
            QSettings(run.settingsFile(), QSettings::IniFormat).value("Mixer/playerMuted").toBool(),
            true);
        QVERIFY(QFileInfo(recording).size() > 0);
        const QString fault = codec == kFlacCodec ? flacFault(recording) : wavFault(recording);
        QVERIFY2(fault.isEmpty(), qPrintable(recording + ": " + fault));
    }

    void aSecondSignalWhileClosingEndsAtOnce()
    {
#if defined(__SANITIZE_THREAD__)
        // ThreadSanitizer runs a handler late, when the thread the system
        // chose next enters the C library: one waiting on a futex of Qt's
        // may never do so before the close ends. Without it the handler runs
        // at once on any thread.
        QSKIP("ThreadSanitizer defers signal handlers");
#endif
        OrvixProgramRun run;
        QVERIFY2(startOnAir(run, kWavCodec, QStringLiteral("twice_%Y.wav")),
            qPrintable(run.output().right(4000)));
        const QString recording
            = run.status().value("recording").toObject().value("path").toString();
        QVERIFY(!recording.isEmpty());
        QElapsedTimer ending;
        ending.start();
        // The second comes before the close of the first has run; a signal
        // of another kind, since the system merges a pending one with its twin.
        QCOMPARE(::kill(pid_t(run.pid()), SIGTERM), 0);
        QCOMPARE(::kill(pid_t(run.pid()), SIGINT), 0);
        QVERIFY(run.waitForExit(5000));
        QCOMPARE(run.exitStatus(), QProcess::NormalExit);
        // Whichever the system delivers second ends it.
        QVERIFY2(run.exitCode() == 128 + SIGTERM || run.exitCode() == 128 + SIGINT,
            qPrintable(QString::number(run.exitCode())));
        // Ended within the last step's bound (the settings wait up to 2 s
        // for the window), not after a whole close.
        QVERIFY2(ending.elapsed() < 4000, qPrintable(QString::number(ending.elapsed())));
        // Its last line says what the last step did: the file finished (or
        // the close's stop was quicker), and whether the settings were saved.
        const QString output = run.output();
        const qsizetype last = output.lastIndexOf(QStringLiteral("Received a second termination signal"));
        QVERIFY2(last >= 0, qPrintable(output.right(4000)));
        const QString lastLine = output.mid(last).section(QLatin1Char('\n'), 0, 0);
        QVERIFY2(lastLine.contains(QStringLiteral("was finished"))
                || lastLine.contains(QStringLiteral("no recording file was open")),
            qPrintable(lastLine));
        QVERIFY2(lastLine.contains(QStringLiteral("the settings were")), qPrintable(lastLine));
        const QString fault = wavFault(recording);
        QVERIFY2(fault.isEmpty(), qPrintable(recording + ": " + fault));
    }
};

QTEST_GUILESS_MAIN(TestOrvixSignals)
#include "tst_OrvixSignals.moc"
