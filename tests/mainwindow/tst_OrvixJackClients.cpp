// The whole program on a private JACK server whose clients come and go, and
// whose server stops answering: a server stopped by SIGSTOP lets QUIT and
// SIGTERM end the program within seconds with the recording whole, and a
// start against it goes on, says why and joins the device once it answers; a
// device client that leaves is said lost and is joined again soon after it
// returns; one configured but not there at the start is said to be waited
// for and joined soon after it appears, with or without a server at first;
// a folder whose probe cache met the server at 48000 records the tone from
// a server at 44100, resampled.

#include "JackMetro.h"
#include "JackServer.h"
#include "OrvixProgramRun.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QtEndian>
#include <QtTest>

#include <csignal>
#include <memory>

namespace {
const QString kMetroDevice = QStringLiteral("[JACK Audio Connection Kit] metro");
const QString kLossLine = QStringLiteral("stopped answering: its audio server may have gone away");
// Goes into the settings of the runs here; the two tests that open the recording need it, since
// readWav turns away what does not begin with RIFF.
constexpr int kWavCodec = 5;
// Limit from the client's start to its link. The waits themselves run up to 10 seconds and the
// elapsed time is checked afterwards, so a slow join fails with its measured time in the message.
constexpr int kJoinBudgetMs = 2000;

// A PCM WAV file's header and data: its format and whether the sizes the
// close writes match the file.
struct Wav
{
    int channels = 0;
    int rate = 0;
    // Bytes of one sample of one channel, not of a frame: 24 bits give 3.
    int bytes = 0;
    bool whole = false;
    QByteArray data;
};

// A file that cannot be opened, is shorter than 44 bytes or lacks the RIFF or data mark gives a
// default Wav, so callers see whole false and rate 0 instead of an error. Call it once the program
// has ended: the sizes it checks are final only after the close.
Wav readWav(const QString &path)
{
    Wav wav;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return wav;
    const QByteArray all = file.readAll();
    // The data chunk is searched for because other chunks may stand before it. The format fields
    // below are read at fixed offsets, which holds as long as the fmt chunk comes first in the
    // file.
    const qsizetype dataAt = all.indexOf("data");
    if (all.size() < 44 || dataAt < 0 || !all.startsWith("RIFF"))
        return wav;
    wav.channels = qFromLittleEndian<quint16>(all.constData() + 22);
    wav.rate = int(qFromLittleEndian<quint32>(all.constData() + 24));
    wav.bytes = qFromLittleEndian<quint16>(all.constData() + 34) / 8;
    const quint32 riff = qFromLittleEndian<quint32>(all.constData() + 4);
    const quint32 dataSize = qFromLittleEndian<quint32>(all.constData() + dataAt + 4);
    wav.data = all.mid(dataAt + 8);
    // The RIFF size leaves out its own first 8 bytes. With a 44-byte header and 1000 bytes of
    // sound the file has 1044 bytes, so the header must say 1036 and 1000. The sound is taken to
    // run to the end of the file: a chunk after it would make this false, as would an empty
    // recording.
    wav.whole = riff == quint32(all.size() - 8) && dataSize == quint32(wav.data.size())
        && wav.data.size() > 0;
    return wav;
}

// The first channel's samples, -1..1, from the top two bytes of each.
QVector<double> leftChannel(const Wav &wav)
{
    QVector<double> samples;
    // One-byte samples are turned away: the read of the top two bytes below would start before the
    // sample.
    if (wav.channels < 1 || wav.bytes < 2)
        return samples;
    const int frame = wav.channels * wav.bytes;
    // An incomplete frame at the end is left out.
    for (qsizetype at = 0; at + frame <= wav.data.size(); at += frame) {
        const auto *sample = reinterpret_cast<const uchar *>(wav.data.constData() + at);
        // Samples are little-endian, so the top byte is the last one; of a 24-bit sample the
        // lowest byte is dropped. The cast to qint16 brings back the sign: top bytes 0x40 0x00
        // give 16384 / 32768 = 0.5, and 0xC0 0x00 give -0.5.
        samples.append(
            double(qint16(quint16(sample[wav.bytes - 2]) | quint16(sample[wav.bytes - 1]) << 8))
            / 32768.0);
    }
    return samples;
}

// The tone's pitch in the loud stretches (jack_metro's beeps), from the
// spacing of rising zero crossings; 0 without any.
double tonePitch(const Wav &wav)
{
    const QVector<double> samples = leftChannel(wav);
    double periods = 0.0;
    double frames = 0.0;
    qsizetype last = -1;
    for (qsizetype i = 1; i < samples.size(); ++i) {
        // Zero counts as the upper side, so a stretch of exact zeros after a negative sample is
        // one crossing and pure silence has none.
        if (!(samples[i - 1] < 0.0 && samples[i] >= 0.0))
            continue;
        // A whole period of the beep: its crest a quarter in is loud.
        if (last >= 0 && i - last < wav.rate / 200 && samples[last + (i - last) / 4] > 0.02) {
            // At 48000 a gap must be under 240 frames to count, which leaves out the pauses
            // between beeps. A 1000 Hz period is 48 frames, and its loudness is looked at 12
            // frames in.
            periods += 1.0;
            frames += double(i - last);
        }
        // Moves on at uncounted crossings too, so the next gap is measured from its direct
        // neighbour and not across a quiet stretch.
        last = i;
    }
    // Fewer than 100 periods are too little to judge by, and the check also keeps frames from
    // being zero in the division. Summing many periods evens out the rounding to whole frames: 480
    // periods over 23040 frames at 48000 give 1000 Hz.
    return periods < 100.0 ? 0.0 : double(wav.rate) * periods / frames;
}

// The end of the program's console output for a failure message, without
// the audio library's lines about cards the machine lacks.
QByteArray tail(OrvixProgramRun &run)
{
    QStringList lines = run.output().split(QLatin1Char('\n'));
    lines.removeIf([](const QString &line) { return line.startsWith(QLatin1String("ALSA lib")); });
    // Cut after the filtering, so the dropped lines take up none of the 4000 characters.
    return lines.join(QLatin1Char('\n')).right(4000).toLocal8Bit();
}

// Gives "none" when the status has no entry for the role, an empty status included. That differs
// from the states the tests wait for, so a poll simply goes on.
QString deviceState(const QJsonObject &status, const QString &role)
{
    for (const QJsonValue &device : status.value("audioDevices").toArray()) {
        if (device.toObject().value("role").toString() == role)
            return device.toObject().value("state").toString();
    }
    return QStringLiteral("none");
}

// The whole entry for a role, or an empty object, on which the callers' value() falls back to the
// default they pass.
QJsonObject device(const QJsonObject &status, const QString &role)
{
    for (const QJsonValue &entry : status.value("audioDevices").toArray()) {
        if (entry.toObject().value("role").toString() == role)
            return entry.toObject();
    }
    return {};
}
} // namespace

// Each test brings up a server, then jack_metro, then the program, except where the late or
// stopped start is the point. The server is declared before the runs, so on an early return from a
// failed check the runs are destroyed first. The metronome is a member because it has to be
// stopped by cleanup() in that case.
class TestOrvixJackClients : public QObject
{
    Q_OBJECT

    JackMetro m_metro;

    // Whether the program's first input is linked to jack_metro's output.
    static bool metroJoined(const JackServer &jack)
    {
        // Asks the server's graph rather than the program's status, so a join is seen
        // independently of what the program says. The pattern leaves open which port of the metro
        // client it is.
        const QStringList links = jack.linksOf(QStringLiteral("ORVIX:in_1"));
        return !links.filter(QRegularExpression(QStringLiteral("^metro:"))).isEmpty();
    }

    static OrvixProgramRun::OnAir recordingFrom(const QString &device)
    {
        OrvixProgramRun::OnAir onAir;
        onAir.inputDevice = device;
        onAir.recordingCodec = kWavCodec;
        // The final name is not worked out from this pattern; recordingPath takes it from the
        // status.
        onAir.recordingFileName = QStringLiteral("clients_%Y.wav");
        return onAir;
    }


    // Waits until the status names a file that has grown past a 44-byte header, so sound has
    // reached the disk. A path that was named but did not grow within 10 seconds comes back empty,
    // which callers treat as failure.
    static QString recordingPath(OrvixProgramRun &run)
    {
        QString path;
        const bool growing = QTest::qWaitFor(
            [&] {
                path = run.status().value("recording").toObject().value("path").toString();
                return !path.isEmpty() && QFileInfo(path).size() > 44;
            },
            10000);
        return growing ? path : QString();
    }

private slots:
    void initTestCase()
    {
        // A skip in initTestCase skips all tests of the class, so a machine without these tools
        // reports no failures.
        if (QStandardPaths::findExecutable("jackd").isEmpty()
            || QStandardPaths::findExecutable("jack_metro").isEmpty())
            QSKIP("jackd or jack_metro is not installed");
    }

    // Runs after each test and data row, failed ones too.
    void cleanup() { m_metro.stop(); }

    void aStoppedServerLetsTheProgramEndWithTheRecordingWhole_data()
    {
        QTest::addColumn<bool>("signal");
        QTest::newRow("QUIT") << false;
        QTest::newRow("SIGTERM") << true;
    }

    void aStoppedServerLetsTheProgramEndWithTheRecordingWhole()
    {
        QFETCH(bool, signal);
        JackServer jack;
        QVERIFY2(jack.start(), qPrintable(jack.output()));
        QVERIFY(m_metro.start());
        OrvixProgramRun run;
        QVERIFY(run.writeSettings(recordingFrom(kMetroDevice)));
        QVERIFY2(run.start(), tail(run).constData());
        QVERIFY2(QTest::qWaitFor([&] { return metroJoined(jack); }, 10000), tail(run).constData());
        const QString recording = recordingPath(run);
        QVERIFY2(!recording.isEmpty(), tail(run).constData());
        // Gives the file more beeps: tonePitch needs 100 loud periods, a tenth of a second at 1000
        // Hz.
        QTest::qWait(1000);

        QVERIFY(jack.pause());
        QTest::qWait(500);
        QElapsedTimer closing;
        closing.start();
        if (signal)
            QCOMPARE(::kill(pid_t(run.pid()), SIGTERM), 0);
        else
            QCOMPARE(run.command("QUIT"), QStringLiteral("OK"));
        // The result is kept and checked only after the server goes on again: a failing QVERIFY
        // returns at once and would leave the server stopped.
        const bool ended = run.waitForExit(10000);
        const qint64 took = closing.elapsed();
        jack.resume();
        QVERIFY2(ended, tail(run).constData());
        qInfo().noquote() << "ended in" << took << "ms";
        // For the SIGTERM row this shows the program handled the signal: a process killed by it
        // would be reported as CrashExit.
        QCOMPARE(run.exitStatus(), QProcess::NormalExit);
        QCOMPARE(run.exitCode(), 0);
        const Wav wav = readWav(recording);
        QVERIFY2(wav.whole, qPrintable(recording));
        QVERIFY2(tonePitch(wav) > 990.0 && tonePitch(wav) < 1010.0,
            qPrintable(QString::number(tonePitch(wav))));
    }

    void aStartAgainstAStoppedServerGoesOnAndJoinsOnceItAnswers()
    {
        JackServer jack;
        QVERIFY2(jack.start(), qPrintable(jack.output()));
        QVERIFY(m_metro.start());
        // Stopped before the program starts, so its first contact is with a server that exists but
        // is silent.
        QVERIFY(jack.pause());
        OrvixProgramRun run;
        QVERIFY(run.writeSettings(recordingFrom(kMetroDevice)));
        QVERIFY2(run.start(30000), tail(run).constData());
        QVERIFY2(run.output().contains("does not answer"), tail(run).constData());
        QVERIFY2(run.output().contains("waiting for it"), tail(run).constData());
        QCOMPARE(run.command("GET STATUS").isEmpty(), false);
        // "missing" is for a device not joined since the start; one that was joined and went away
        // is "lost", as the next test expects.
        QCOMPARE(deviceState(run.status(), "input1"), QStringLiteral("missing"));

        QVERIFY(jack.resume());
        QVERIFY2(QTest::qWaitFor([&] { return metroJoined(jack); }, 10000), tail(run).constData());
        QTRY_COMPARE_WITH_TIMEOUT(
            deviceState(run.status(), "input1"), QStringLiteral("running"), 2000);
        QVERIFY2(run.quitsCleanly(), tail(run).constData());
    }

    void aDeviceClientThatLeavesIsLostAndJoinedAgainOnItsReturn()
    {
        JackServer jack;
        QVERIFY2(jack.start(), qPrintable(jack.output()));
        QVERIFY(m_metro.start());
        OrvixProgramRun run;
        QVERIFY(run.writeSettings(recordingFrom(kMetroDevice)));
        QVERIFY2(run.start(), tail(run).constData());
        QVERIFY2(QTest::qWaitFor([&] { return metroJoined(jack); }, 10000), tail(run).constData());
        QTRY_COMPARE_WITH_TIMEOUT(
            deviceState(run.status(), "input1"), QStringLiteral("running"), 5000);

        // The output keeps growing over both rounds, so the loss line is counted: the second round
        // needs two of them. It shows that a device joined again can be lost and found once more.
        for (int round = 1; round <= 2; ++round) {
            m_metro.stop();
            QVERIFY2(QTest::qWaitFor([&] { return run.output().count(kLossLine) >= round; }, 3000),
                tail(run).constData());
            QTRY_COMPARE_WITH_TIMEOUT(
                deviceState(run.status(), "input1"), QStringLiteral("lost"), 2000);
            // The state must hold while the client stays away, not just show up once.
            QTest::qWait(2000);
            QCOMPARE(deviceState(run.status(), "input1"), QStringLiteral("lost"));

            QVERIFY(m_metro.start());
            QElapsedTimer back;
            back.start();
            QVERIFY2(
                QTest::qWaitFor([&] { return metroJoined(jack); }, 10000), tail(run).constData());
            QVERIFY2(back.elapsed() < kJoinBudgetMs, qPrintable(QString::number(back.elapsed())));
            QTRY_COMPARE_WITH_TIMEOUT(
                deviceState(run.status(), "input1"), QStringLiteral("running"), 1000);
        }
        const QJsonObject input = device(run.status(), "input1");
        QCOMPARE(input.value("sampleRate").toInt(), 48000);
        // The defaults here and below are the failing values, so a key absent from the status
        // cannot pass for a good one.
        QCOMPARE(input.value("resampled").toBool(true), false);
        QVERIFY2(input.value("xruns").toInt(-1) >= 0, qPrintable(QJsonDocument(input).toJson()));
        QVERIFY2(run.quitsCleanly(), tail(run).constData());
    }

    void aConfiguredDeviceNotThereAtTheStartIsJoinedOnceItAppears_data()
    {
        QTest::addColumn<bool>("serverAtStart");
        QTest::newRow("client late") << true;
        QTest::newRow("server and client late") << false;
    }

    void aConfiguredDeviceNotThereAtTheStartIsJoinedOnceItAppears()
    {
        QFETCH(bool, serverAtStart);
        JackServer jack;
        // Started in both rows, even the one without a server at the start, because the name is
        // read from the running server.
        QVERIFY2(jack.start(), qPrintable(jack.output()));
        const QString serverName = jack.name();
        OrvixProgramRun run;
        // The program looks for the server of this name, which it has not
        // met yet.
        run.setEnvironment(QStringLiteral("JACK_DEFAULT_SERVER"), serverName);
        if (!serverAtStart)
            jack.stop();
        QVERIFY(run.writeSettings(recordingFrom(kMetroDevice)));
        QVERIFY2(run.start(), tail(run).constData());
        QVERIFY2(run.waitForOutput(kMetroDevice + " (input 1) is not there: waiting for it", 5000),
            tail(run).constData());
        QVERIFY2(!run.output().contains("No input device selected"), tail(run).constData());
        QCOMPARE(deviceState(run.status(), "input1"), QStringLiteral("missing"));
        QTest::qWait(2000);

        if (!serverAtStart) {
            QVERIFY2(jack.start(), qPrintable(jack.output()));
            // The program was told the old name when it started; under another name the server
            // would not be the one it looks for.
            QCOMPARE(jack.name(), serverName);
        }
        QVERIFY(m_metro.start());
        QElapsedTimer appeared;
        appeared.start();
        QVERIFY2(QTest::qWaitFor([&] { return metroJoined(jack); }, 10000), tail(run).constData());
        // Half a second more than for a returning client.
        QVERIFY2(appeared.elapsed() < kJoinBudgetMs + 500,
            qPrintable(QString::number(appeared.elapsed())));
        QTRY_COMPARE_WITH_TIMEOUT(
            deviceState(run.status(), "input1"), QStringLiteral("running"), 1000);
        QVERIFY2(run.quitsCleanly(), tail(run).constData());
    }

    void aFolderThatMetOneRateRecordsTheToneFromAServerAtAnother()
    {
        JackServer jack;
        QVERIFY2(jack.start(), qPrintable(jack.output()));
        QVERIFY(m_metro.start());
        OrvixProgramRun first;
        QVERIFY(first.writeSettings(recordingFrom(kMetroDevice)));
        QVERIFY2(first.start(), tail(first).constData());
        QVERIFY2(
            QTest::qWaitFor([&] { return metroJoined(jack); }, 10000), tail(first).constData());
        // The first run has to end before its cache is checked and copied.
        QVERIFY2(first.quitsCleanly(), tail(first).constData());
        const QString cache = first.instanceFolder() + QStringLiteral("/audio_devices.cache");
        QVERIFY(QFileInfo::exists(cache));
        m_metro.stop();
        jack.stop();

        jack.setFormat(44100, 1024);
        QVERIFY2(jack.start(), qPrintable(jack.output()));
        QVERIFY(m_metro.start());
        OrvixProgramRun second;
        QVERIFY(second.writeSettings(recordingFrom(kMetroDevice)));
        // The second run has a folder of its own, so the cache is carried over before it starts.
        // QFile::copy does not overwrite: a cache already there would fail the check.
        QVERIFY(
            QFile::copy(cache, second.instanceFolder() + QStringLiteral("/audio_devices.cache")));
        QVERIFY2(second.start(), tail(second).constData());
        QVERIFY2(
            QTest::qWaitFor([&] { return metroJoined(jack); }, 10000), tail(second).constData());
        const QString recording = recordingPath(second);
        QVERIFY(!recording.isEmpty());
        QTest::qWait(3000);
        const QJsonObject input = device(second.status(), "input1");
        QCOMPARE(input.value("state").toString(), QStringLiteral("running"));
        // The status gives the server's rate, while the file checked below stays at 48000.
        QCOMPARE(input.value("sampleRate").toInt(), 44100);
        QCOMPARE(input.value("resampled").toBool(), true);
        QVERIFY2(second.quitsCleanly(), tail(second).constData());
        QVERIFY2(!second.output().contains("does not support requested sample rate"),
            tail(second).constData());
        const Wav wav = readWav(recording);
        QCOMPARE(wav.rate, 48000);
        const double pitch = tonePitch(wav);
        // Frames taken over without resampling would sound too high: 1000 Hz at 44100 written as
        // 48000 reads as about 1088 Hz, well outside these bounds.
        QVERIFY2(pitch > 995.0 && pitch < 1005.0, qPrintable(QString::number(pitch)));
    }
};

QTEST_GUILESS_MAIN(TestOrvixJackClients)
#include "tst_OrvixJackClients.moc"
