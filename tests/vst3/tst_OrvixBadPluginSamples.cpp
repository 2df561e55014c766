// The whole program on a private JACK server, a tone at its input, on air to
// a local Icecast server and recording to FLAC, with a plug-in in the rack of
// input 1 and the equaliser after it on the mixed sound: one block of NaN
// and infinities, or of ±1e30, from the plug-in leaves the tone back in the
// recording and on the air within a second, nothing louder than the tone in
// either, and one warning that names the plug-in.

#include "IcecastServer.h"
#include "JackMetro.h"
#include "JackServer.h"
#include "OrvixProgramRun.h"
#include "TestGuard.h"
#include "Vst3ProgramRack.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace {
constexpr int kRate = 48000;
// The tone is back within a second; a build with sanitizers, slow under
// load, may lose half a second more of it to the load alone.
#if defined(__SANITIZE_THREAD__) || defined(__SANITIZE_ADDRESS__)
constexpr int kSilenceTenths = 15;
#else
constexpr int kSilenceTenths = 10;
#endif

// ffmpeg's arguments that decode input (for a stream: its first `seconds`)
// to interleaved stereo float at 48 kHz on its output.
QStringList decodeArguments(const QString &input, double seconds = 0.0)
{
    QStringList args = { "-nostdin", "-v", "error" };
    // A station that drops out under load and comes back is listened to again.
    if (seconds > 0.0)
        args += { "-reconnect", "1", "-reconnect_streamed", "1", "-reconnect_delay_max", "2" };
    args += { "-i", input };
    if (seconds > 0.0)
        args += { "-t", QString::number(seconds) };
    args += { "-f", "f32le", "-acodec", "pcm_f32le", "-ac", "2", "-ar", QString::number(kRate),
        "-" };
    return args;
}

// The left channel of what decodeArguments made.
std::vector<float> leftOf(const QByteArray &data)
{
    std::vector<float> left(std::size_t(data.size()) / 8);
    for (std::size_t i = 0; i < left.size(); ++i)
        std::memcpy(&left[i], data.constData() + 8 * i, 4);
    return left;
}

struct Tenths
{
    // Tenths of a second before the tone first shows.
    int lead = -1;
    // The longest run of silent tenths after that.
    int longestSilence = 0;
    // Silent tenths at the end.
    int silentAtEnd = 0;
    float peak = 0.0f;
};

// The tone beeps ten times a second: every tenth holds part of a beep.
Tenths tenthsOf(const std::vector<float> &s)
{
    Tenths t;
    const std::size_t tenth = kRate / 10;
    int run = 0;
    for (std::size_t at = 0, k = 0; at + tenth <= s.size(); at += tenth, ++k) {
        float peak = 0.0f;
        for (std::size_t i = at; i < at + tenth; ++i)
            peak = std::isfinite(s[i]) ? std::max(peak, std::fabs(s[i])) : 1e9f;
        t.peak = std::max(t.peak, peak);
        const bool silent = peak < 0.05f;
        if (t.lead < 0) {
            if (!silent)
                t.lead = int(k);
            continue;
        }
        run = silent ? run + 1 : 0;
        t.longestSilence = std::max(t.longestSilence, run);
    }
    t.silentAtEnd = run;
    return t;
}

QString describe(const Tenths &t)
{
    return QStringLiteral("tone from %1 s, longest silence %2 s, silent at the end %3 s, peak %4")
        .arg(t.lead / 10.0)
        .arg(t.longestSilence / 10.0)
        .arg(t.silentAtEnd / 10.0)
        .arg(double(t.peak));
}

// The program's lines above debug level, for a failure message.
QString logLines(const QString &output)
{
    QStringList lines;
    for (const QString &line : output.split('\n'))
        if (line.contains(QLatin1String(" | ")) && !line.contains(QLatin1String("| debug")))
            lines << line;
    return lines.join('\n').right(4000);
}
} // namespace

class TestOrvixBadPluginSamples : public QObject
{
    Q_OBJECT

    IcecastServer m_icecast;

private slots:
    void initTestCase()
    {
        for (const char *tool : { "jackd", "jack_metro", "ffmpeg", "icecast2" })
            if (QStandardPaths::findExecutable(tool).isEmpty())
                QSKIP(qPrintable(QStringLiteral("%1 is not installed").arg(tool)));
        QVERIFY(m_icecast.start(8192));
    }

    void toneComesBackAfterABadBlockFromAPlugin_data()
    {
        QTest::addColumn<QString>("classUid");
        QTest::addColumn<QString>("pluginName");
        QTest::newRow("NaN and infinities") << QStringLiteral("0D0E0F1111112222333344445555DDE1")
                                            << QStringLiteral("ORVIX Not A Number");
        QTest::newRow("1e30") << QStringLiteral("0D0E0F1211112222333344445555DDE2")
                              << QStringLiteral("ORVIX Huge");
    }

    void toneComesBackAfterABadBlockFromAPlugin()
    {
        QFETCH(QString, classUid);
        QFETCH(QString, pluginName);
        JackServer jack;
        QVERIFY2(jack.start(), qPrintable(jack.output()));
        QTemporaryDir triggerDir;
        const QString trigger = triggerDir.filePath("bad-block");

        OrvixProgramRun run;
        OrvixProgramRun::OnAir onAir
            = Vst3ProgramRack::jackOnAir(QStringLiteral("bad_samples_%H%M%S.flac"));
        onAir.icecastPort = m_icecast.port();
        onAir.sourcePassword = m_icecast.sourcePassword();
        onAir.more = { { "Vst3Fx/routing", "in 1,out s+r" }, { "Vst3Fx/bypassAll", false },
            // Flat, after the rack, on the sound of both inputs.
            { "Equalizer/isEnabled", true }, { "Equalizer/routing", "in 1+2,out s+r" },
            { "Equalizer/presetName", "Manual" } };
        QVERIFY(Vst3ProgramRack::prepare(run, onAir, QStringLiteral("OrvixBadSamples"), classUid));
        run.setEnvironment("ORVIX_BAD_SAMPLES_TRIGGER", trigger);
        run.setEnvironment("ORVIX_BAD_SAMPLES_BLOCKS", "1");
        QVERIFY2(run.start(), qPrintable(run.output().right(4000)));

        JackMetro metro;
        QVERIFY(metro.start({ "-b", "600", "-f", "1000", "-A", "0.5", "-D", "60" }));
        QVERIFY2(jack.connectMetroToInput(10000), qPrintable(run.output().right(4000)));
        QVERIFY2(QTest::qWaitFor(
                     [&] { return OrvixProgramRun::streamPeak(run.status()) > -20.0; }, 15000),
            qPrintable(logLines(run.output())));
        QString path;
        QVERIFY(QTest::qWaitFor(
            [&] {
                const QJsonObject recording = run.status().value("recording").toObject();
                path = recording.value("active").toBool() ? recording.value("path").toString()
                                                          : QString();
                return !path.isEmpty();
            },
            15000));
        QVERIFY(m_icecast.waitForMount(onAir.mount));

        // A listener from before the bad block to well after it.
        constexpr double listenSeconds = 9.0;
        QProcess listener;
        listener.start("ffmpeg", decodeArguments(m_icecast.listenUrl(onAir.mount), listenSeconds));
        QVERIFY(listener.waitForStarted(5000));
        QTest::qWait(2500);

        QFile mark(trigger);
        QVERIFY(mark.open(QIODevice::WriteOnly));
        mark.close();
        QVERIFY2(QTest::qWaitFor([&] { return !QFile::exists(trigger); }, 5000),
            qPrintable(logLines(run.output())));
        const QString warning = QStringLiteral("VST3 plugin %1 sent samples that are not numbers "
                                               "or far beyond full scale")
                                    .arg(pluginName);
        QVERIFY2(run.waitForOutput(warning, 5000), qPrintable(logLines(run.output())));

        QVERIFY(listener.waitForFinished(int(listenSeconds * 1000) + 40000));
        QCOMPARE(listener.exitCode(), 0);
        const std::vector<float> air = leftOf(listener.readAllStandardOutput());
        // The stream's meter says the same.
        QVERIFY2(QTest::qWaitFor(
                     [&] { return OrvixProgramRun::streamPeak(run.status()) > -20.0; }, 5000),
            qPrintable(logLines(run.output())));
        QTest::qWait(1000);

        QCOMPARE(run.command("STOP RECORDING"), QStringLiteral("OK"));
        QTRY_VERIFY_WITH_TIMEOUT(
            !run.status().value("recording").toObject().value("active").toBool(), 10000);
        QCOMPARE(run.output().count(warning), 1);
        QCOMPARE(run.command("QUIT"), QStringLiteral("OK"));
        QVERIFY(run.waitForExit(20000));
        QCOMPARE(run.exitCode(), 0);

        const Tenths onAirTenths = tenthsOf(air);
        QVERIFY2(air.size() >= std::size_t(6 * kRate), qPrintable(QString::number(air.size())));
        QVERIFY2(onAirTenths.lead >= 0 && onAirTenths.longestSilence < kSilenceTenths
                && onAirTenths.silentAtEnd == 0 && onAirTenths.peak < 0.7f,
            qPrintable(QStringLiteral("on the air: ") + describe(onAirTenths)));
        QProcess decoder;
        decoder.start("ffmpeg", decodeArguments(path));
        QVERIFY(decoder.waitForFinished(30000));
        QCOMPARE(decoder.exitCode(), 0);
        const std::vector<float> recorded = leftOf(decoder.readAllStandardOutput());
        const Tenths recordedTenths = tenthsOf(recorded);
        QVERIFY2(recorded.size() >= std::size_t(5 * kRate),
            qPrintable(QString::number(recorded.size())));
        QVERIFY2(recordedTenths.lead >= 0 && recordedTenths.longestSilence < kSilenceTenths
                && recordedTenths.silentAtEnd == 0 && recordedTenths.peak < 0.7f,
            qPrintable(QStringLiteral("in the recording: ") + describe(recordedTenths)));
    }
};

ORVIX_TEST_MAIN_APP(TestOrvixBadPluginSamples, QCoreApplication)
#include "tst_OrvixBadPluginSamples.moc"
