// The default broadcast chain of the main window at 48 kHz, fed block by block
// through one input device of the scripted audio library:
//   bench_broadcast_chain [--seconds S]
// prints, for 1024- and 2400-frame blocks,
//   CASE frames=N cpu_us_per_block=... block_us=... load=...
// and, with three station encoders (MP3 CBR, Vorbis ABR, Opus constrained VBR,
// all 128 kb/s) and an MP3 recording encoder on the buses,
//   CASE stations=3 recording=1 ours_cpu_s_per_audio_s=... ref_cpu_s_per_audio_s=... ratio=...
// where the reference is ffmpeg making the same four outputs with the same
// encoder modes (MP3 quality 3 in plain stereo, Vorbis managed at 128 kb/s
// under 256 kb/s, Opus complexity 10 for music) from the very samples the
// chain was given (asplit=4), timed in the same run. The input is a fixed,
// music-like signal. The run fails when a side's output of a codec is more
// than 10 % off 128 kb/s or off the other side's.

#include "FakeAudioBackend.h"
#include "FakeMidiBackend.h"
#include "audio/APSignalSinkNode.h"
#include "encoders/Encoder.h"
#include "mainwindow/MainWindow.h"
#include "settings/SettingsManager.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <mutex>
#include <vector>

#include <sys/resource.h>

namespace {

double cpuSeconds(int who)
{
    rusage usage {};
    getrusage(who, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Counts the frames that leave the streaming bus; the bench waits on it.
struct BlockGate
{
    std::mutex lock;
    std::condition_variable arrived;
    long count = 0;

    void add(long frames)
    {
        {
            std::lock_guard guard(lock);
            count += frames;
        }
        arrived.notify_one();
    }
    bool waitFor(long target)
    {
        std::unique_lock guard(lock);
        return arrived.wait_for(guard, std::chrono::seconds(5), [&] { return count >= target; });
    }
};

// A slowly swelling chord over low-passed noise from a fixed seed: the same
// samples on every run, with a spectrum the codecs have to work on.
class Signal
{
public:
    void next(float *left, float *right)
    {
        static constexpr double tones[] = { 220.0, 277.18, 329.63, 440.0, 554.37 };
        const double t = double(m_index++) / 48000.0;
        double l = 0.0;
        double r = 0.0;
        for (int i = 0; i < 5; ++i) {
            const double swell = 0.5 + 0.5 * std::sin(2.0 * M_PI * (0.13 + 0.07 * i) * t + i);
            const double v = swell * std::sin(2.0 * M_PI * tones[i] * t);
            l += v * (i % 2 ? 0.6 : 1.0);
            r += v * (i % 2 ? 1.0 : 0.6);
        }
        m_lowL += 0.08 * (noise() - m_lowL);
        m_lowR += 0.08 * (noise() - m_lowR);
        *left = float(0.09 * l + 0.5 * m_lowL);
        *right = float(0.09 * r + 0.5 * m_lowR);
    }

private:
    double noise()
    {
        m_seed = m_seed * 1664525u + 1013904223u;
        return double(int32_t(m_seed)) / 2147483648.0;
    }
    uint64_t m_index = 0;
    uint32_t m_seed = 0x1234567u;
    double m_lowL = 0.0;
    double m_lowR = 0.0;
};

// One block of the signal through the stream's callback, as the audio
// library would run it; the samples are kept when fed is given.
void deliver(FakeAudioBackend::Stream *stream, Signal &signal, std::vector<float> *fed)
{
    std::vector<std::vector<float>> &in = stream->inputBuffers;
    for (unsigned long f = 0; f < stream->framesPerBuffer; ++f) {
        float l;
        float r;
        signal.next(&l, &r);
        if (in.size() > 0)
            in[0][f] = l;
        if (in.size() > 1)
            in[1][f] = r;
        if (fed) {
            fed->push_back(l);
            fed->push_back(r);
        }
    }
    PaStreamCallbackTimeInfo timeInfo {};
    stream->callback(stream->inputPointers.data(),
        stream->outputChannels > 0 ? stream->outputPointers.data() : nullptr,
        stream->framesPerBuffer, &timeInfo, 0, stream->userData);
}

// Runs blocks through the chain; returns the process CPU seconds it took.
double run(MainWindow &window, FakeAudioBackend &audio, int blocks, BlockGate &gate,
    Signal &signal, std::vector<float> *fed = nullptr)
{
    FakeAudioBackend::Stream *stream = audio.lastStream();
    // The bus hands its blocks over in spans: each whole span is waited for.
    const int span = window.audioChainNodes().streamingSignalSink->listenerBatchBlocks();
    const long frames = long(stream->framesPerBuffer);
    const long start = gate.count;
    const double before = cpuSeconds(RUSAGE_SELF);
    for (int i = 1; i <= blocks; ++i) {
        deliver(stream, signal, fed);
        if (i % span == 0 && !gate.waitFor(start + i * frames)) {
            std::fprintf(stderr, "block %d did not reach the streaming bus\n", i);
            return -1.0;
        }
    }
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
            &APSignalSinkNode::newAudioDataAvailableSignal, &window,
            [&gate](const QByteArray &, int, int frames) { gate.add(frames); },
            Qt::DirectConnection);
    };

    Signal signal;
    for (int frames : { 1024, 2400 }) {
        if (!build(window, frames))
            return 1;
        watch();
        const int blocks = int(seconds * 48000.0 / frames);
        run(window, audio, blocks / 10, gate, signal); // warm-up
        const double cpu = run(window, audio, blocks, gate, signal);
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
    std::vector<qint64> encodedBytes(4, 0);
    const Encoder::Codec codecs[] = { Encoder::MP3, Encoder::VORBIS, Encoder::OPUS, Encoder::MP3 };
    for (Encoder::Codec codec : codecs) {
        auto encoder = std::make_unique<Encoder>(codec);
        encoder->setSampleRate(48000);
        encoder->setChannelCount(2);
        encoder->setBitRate(128);
        Encoder::ErrorCode set = Encoder::NoError;
        if (codec == Encoder::MP3) {
            set = Encoder::ErrorCode(set | encoder->setMP3BitRateMode(0));
            set = Encoder::ErrorCode(set | encoder->setMP3Quality(3));
            set = Encoder::ErrorCode(set | encoder->setMP3StereoMode(0));
        } else if (codec == Encoder::VORBIS) {
            set = Encoder::ErrorCode(set | encoder->setVorbisBitRateMode(2));
            set = Encoder::ErrorCode(set | encoder->setVorbisABRMinBitRate(0));
            set = Encoder::ErrorCode(set | encoder->setVorbisABRMaxBitRate(256));
        } else {
            set = Encoder::ErrorCode(set | encoder->setOpusBitrateMode(1));
            set = Encoder::ErrorCode(set | encoder->setOpusQuality(10));
            set = Encoder::ErrorCode(set | encoder->setOpusAudioType(0));
            set = Encoder::ErrorCode(set | encoder->setOpusBandwidth(4));
        }
        if (set != Encoder::NoError || encoder->init() != Encoder::NoError) {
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
        qint64 *count = &encodedBytes[i];
        QObject::connect(encoder, &Encoder::encodedDataAvailable, encoder,
            [count](const QByteArray &bytes) { *count += bytes.size(); }, Qt::DirectConnection);
    }
    const int blocks = int(seconds * 48000.0 / 2400);
    const double audioSeconds = blocks * 0.05;
    std::vector<float> fed;
    fed.reserve(size_t(blocks) * 2400 * 2);
    const double ours = run(window, audio, blocks, gate, signal, &fed) / audioSeconds;
    for (size_t i = 0; i < encoders.size(); ++i)
        QObject::disconnect(i < 3 ? chain.streamingSignalSink : chain.recordingSignalSink, nullptr,
            encoders[i].get(), nullptr);

    // The reference encodes the very samples the chain was given.
    QTemporaryDir work;
    const QString raw = work.filePath(QStringLiteral("input.f32"));
    {
        QFile file(raw);
        if (!file.open(QIODevice::WriteOnly)
            || file.write(reinterpret_cast<const char *>(fed.data()), qint64(fed.size() * 4))
                != qint64(fed.size() * 4)) {
            std::fprintf(stderr, "cannot write the reference's input\n");
            return 1;
        }
    }
    const QStringList outputs { work.filePath("a.mp3"), work.filePath("b.ogg"),
        work.filePath("c.opus"), work.filePath("d.mp3") };
    const QStringList mp3 { "-c:a", "libmp3lame", "-b:a", "128k", "-compression_level", "3",
        "-joint_stereo", "0" };
    QStringList ffArgs { "-hide_banner", "-loglevel", "error", "-f", "f32le", "-ar", "48000",
        "-ac", "2", "-i", raw, "-filter_complex", "[0:a]asplit=4[a][b][c][d]" };
    ffArgs << "-map" << "[a]" << mp3 << outputs[0];
    ffArgs << "-map" << "[b]" << "-c:a" << "libvorbis" << "-b:a" << "128k" << "-maxrate"
           << "256k" << outputs[1];
    ffArgs << "-map" << "[c]" << "-c:a" << "libopus" << "-b:a" << "128k" << "-vbr"
           << "constrained" << "-compression_level" << "10" << "-application" << "audio"
           << outputs[2];
    ffArgs << "-map" << "[d]" << mp3 << outputs[3];
    const double childBefore = cpuSeconds(RUSAGE_CHILDREN);
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"), ffArgs);
    if (!ffmpeg.waitForFinished(600000) || ffmpeg.exitCode() != 0) {
        std::fprintf(stderr, "ffmpeg failed: %s\n", ffmpeg.readAllStandardError().constData());
        return 1;
    }
    const double reference = (cpuSeconds(RUSAGE_CHILDREN) - childBefore) / audioSeconds;
    const double ratio = reference > 0 ? ours / reference : 0.0;
    std::printf("CASE stations=3 recording=1 ours_cpu_s_per_audio_s=%.4f "
                "ref_cpu_s_per_audio_s=%.4f ratio=%.2f goal<=1.00 %s\n",
        ours, reference, ratio, ratio <= 1.0 ? "met" : "NOT MET");

    // Like for like only if both sides made what was asked of them.
    int problems = 0;
    const char *names[] = { "mp3", "vorbis", "opus", "mp3 recording" };
    for (int i = 0; i < 4; ++i) {
        const double oursKbps = encodedBytes[size_t(i)] * 8.0 / audioSeconds / 1000.0;
        const double refKbps = QFileInfo(outputs[i]).size() * 8.0 / audioSeconds / 1000.0;
        const bool ok = std::abs(oursKbps - 128.0) <= 12.8 && std::abs(refKbps - 128.0) <= 12.8
            && std::abs(oursKbps - refKbps) <= 0.1 * refKbps;
        std::printf("OUTPUT %s ours_kbps=%.1f ref_kbps=%.1f %s\n", names[i], oursKbps, refKbps,
            ok ? "agree" : "DISAGREE");
        problems += ok ? 0 : 1;
    }
    window.close();
    return problems == 0 ? 0 : 1;
}
