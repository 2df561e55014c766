// The default broadcast chain of the main window at 48 kHz, fed block by block
// through one input device of the scripted audio library:
//   bench_broadcast_chain [--seconds S]
// prints, for 1024- and 2400-frame blocks,
//   CASE frames=N cpu_us_per_block=... block_us=... load=...
// and, with three station encoders (MP3, Vorbis, Opus) and the MP3 recording
// encoder on the buses,
//   CASE stations=3 recording=1 ours_cpu_s_per_audio_s=... ref_cpu_s_per_audio_s=... ratio=...
// where the reference is ffmpeg making the same four outputs from one input
// (asplit=4), timed in the same run.

#include "FakeAudioBackend.h"
#include "FakeMidiBackend.h"
#include "audio/APSignalSinkNode.h"
#include "encoders/Encoder.h"
#include "mainwindow/MainWindow.h"
#include "settings/SettingsManager.h"

#include <QApplication>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

#include <condition_variable>
#include <cstdio>
#include <memory>
#include <mutex>

#include <sys/resource.h>

namespace {

double cpuSeconds(int who)
{
    rusage usage {};
    getrusage(who, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Counts the blocks that leave the streaming bus; the bench waits on it.
struct BlockGate
{
    std::mutex lock;
    std::condition_variable arrived;
    long count = 0;

    void add()
    {
        {
            std::lock_guard guard(lock);
            ++count;
        }
        arrived.notify_one();
    }
    bool waitFor(long target)
    {
        std::unique_lock guard(lock);
        return arrived.wait_for(guard, std::chrono::seconds(5), [&] { return count >= target; });
    }
};

// Runs blocks through the chain; returns the process CPU seconds it took.
double run(MainWindow &window, FakeAudioBackend &audio, int blocks, BlockGate &gate)
{
    FakeAudioBackend::Stream *stream = audio.lastStream();
    const long start = gate.count;
    const double before = cpuSeconds(RUSAGE_SELF);
    for (int i = 1; i <= blocks; ++i) {
        audio.deliverBlock(stream, 0.1f);
        if (!gate.waitFor(start + i)) {
            std::fprintf(stderr, "block %d did not reach the streaming bus\n", i);
            return -1.0;
        }
    }
    Q_UNUSED(window)
    return cpuSeconds(RUSAGE_SELF) - before;
}

bool build(MainWindow &window, int frames)
{
    SettingsManager::AudioSettings settings = SettingsManager::instance()->audioSettings;
    settings.globalAudioBufferDuration = double(frames) / 48000.0;
    bool ok = false;
    window.setupAudioProcessingChainSlot(settings, [&ok](bool result) { ok = result; });
    return ok;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    double seconds = 20.0;
    const QStringList args = app.arguments();
    if (const qsizetype at = args.indexOf(QStringLiteral("--seconds"));
        at > 0 && at + 1 < args.size())
        seconds = args[at + 1].toDouble();

    FakeAudioBackend audio;
    audio.addDevice(QStringLiteral("ALSA"), QStringLiteral("Bench"), 2, 0, { 48000 }, {});
    FakeMidiBackend midi;
    MainWindow::setAudioBackend(&audio);
    MainWindow::setMidiBackend(&midi);
    QTemporaryDir dir;
    {
        QSettings ini(dir.filePath(QStringLiteral("ORVIX.ini")), QSettings::IniFormat);
        ini.setValue(QStringLiteral("settingsVersion"), 9);
        ini.setValue(QStringLiteral("MiscSettings/confirmOnCloseMode"), 0);
        ini.setValue(QStringLiteral("AudioSettings/input1Name"), QStringLiteral("[ALSA] Bench"));
    }
    CommandLineArgs cli;
    cli.instanceDirectory = cli.instanceDirectoryRaw = dir.path();
    MainWindow window(cli);

    BlockGate gate;
    const auto watch = [&window, &gate] {
        QObject::connect(
            window.audioChainNodes().streamingSignalSink,
            &APSignalSinkNode::newAudioDataAvailableSignal, &window, [&gate] { gate.add(); },
            Qt::DirectConnection);
    };

    for (int frames : { 1024, 2400 }) {
        if (!build(window, frames))
            return 1;
        watch();
        const int blocks = int(seconds * 48000.0 / frames);
        run(window, audio, blocks / 10, gate); // warm-up
        const double cpu = run(window, audio, blocks, gate);
        if (cpu < 0)
            return 1;
        const double perBlockUs = cpu * 1e6 / blocks;
        const double blockUs = double(frames) * 1e6 / 48000.0;
        std::printf("CASE frames=%d cpu_us_per_block=%.1f block_us=%.1f load=%.4f\n", frames,
            perBlockUs, blockUs, perBlockUs / blockUs);
        std::fflush(stdout);
    }

    // Four encoders on the buses, run on the audio thread with the blocks.
    std::vector<std::unique_ptr<Encoder>> encoders;
    for (Encoder::Codec codec : { Encoder::MP3, Encoder::VORBIS, Encoder::OPUS, Encoder::MP3 }) {
        auto encoder = std::make_unique<Encoder>(codec);
        encoder->setSampleRate(48000);
        encoder->setChannelCount(2);
        encoder->setBitRate(128);
        if (encoder->init() != Encoder::NoError) {
            std::fprintf(stderr, "encoder %d did not start\n", int(codec));
            return 1;
        }
        encoders.push_back(std::move(encoder));
    }
    if (!build(window, 2400))
        return 1;
    watch();
    const auto &chain = window.audioChainNodes();
    for (size_t i = 0; i < encoders.size(); ++i) {
        APSignalSinkNode *sink = i < 3 ? chain.streamingSignalSink : chain.recordingSignalSink;
        Encoder *encoder = encoders[i].get();
        QObject::connect(sink, &APSignalSinkNode::newAudioDataAvailableSignal, encoder,
            &Encoder::encodeSlot, Qt::DirectConnection);
    }
    const int blocks = int(seconds * 48000.0 / 2400);
    const double ours = run(window, audio, blocks, gate) / (blocks * 0.05);
    for (size_t i = 0; i < encoders.size(); ++i)
        QObject::disconnect(i < 3 ? chain.streamingSignalSink : chain.recordingSignalSink, nullptr,
            encoders[i].get(), nullptr);

    const double childBefore = cpuSeconds(RUSAGE_CHILDREN);
    const QString length = QString::number(blocks * 0.05);
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"),
        { "-hide_banner", "-loglevel", "error", "-f", "lavfi", "-i",
            "sine=frequency=440:sample_rate=48000:duration=" + length, "-filter_complex",
            "[0:a]aformat=channel_layouts=stereo,asplit=4[a][b][c][d]", "-map", "[a]", "-c:a",
            "libmp3lame", "-b:a", "128k", "-f", "null", "-", "-map", "[b]", "-c:a", "libvorbis",
            "-b:a", "128k", "-f", "null", "-", "-map", "[c]", "-c:a", "libopus", "-b:a", "128k",
            "-f", "null", "-", "-map", "[d]", "-c:a", "libmp3lame", "-b:a", "128k", "-f", "null",
            "-" });
    if (!ffmpeg.waitForFinished(600000) || ffmpeg.exitCode() != 0) {
        std::fprintf(stderr, "ffmpeg failed: %s\n", ffmpeg.readAllStandardError().constData());
        return 1;
    }
    const double reference = (cpuSeconds(RUSAGE_CHILDREN) - childBefore) / (blocks * 0.05);
    std::printf("CASE stations=3 recording=1 ours_cpu_s_per_audio_s=%.4f "
                "ref_cpu_s_per_audio_s=%.4f ratio=%.2f\n",
        ours, reference, reference > 0 ? ours / reference : 0.0);
    window.close();
    return 0;
}
