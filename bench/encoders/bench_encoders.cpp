// Encodes a WAV file with every codec at its default preset and times it
// against the matching reference tool on the same input, in the same run:
//   bench_encoders INPUT.wav OUTDIR
// prints one line per codec: CODEC ours_s=... ref_s=... ratio=...
// (WAV and AAC have no reference tool here: ref_s=n/a.)

#include "encoders/Encoder.h"
#include "encoders/FLACEncoder.h"
#include "encoders/FdkAacApi.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>

#include <cstdio>
#include <cstring>

namespace {

struct Pcm
{
    int sampleRate = 0;
    int channels = 0;
    QByteArray floats; // interleaved 32-bit float
};

quint32 le32(const char *p)
{
    quint32 v;
    std::memcpy(&v, p, 4);
    return v;
}

quint16 le16(const char *p)
{
    quint16 v;
    std::memcpy(&v, p, 2);
    return v;
}

// Integer PCM (16, 24, 32 bit) or 32-bit float WAV into floats.
bool readWav(const QString &path, Pcm &pcm, QString &error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return false;
    }
    const QByteArray data = file.readAll();
    if (data.size() < 12 || !data.startsWith("RIFF") || data.mid(8, 4) != "WAVE") {
        error = QStringLiteral("not a RIFF/WAVE file");
        return false;
    }
    int format = 0, bits = 0;
    qsizetype at = 12;
    while (at + 8 <= data.size()) {
        const QByteArray id = data.mid(at, 4);
        const qsizetype size = le32(data.constData() + at + 4);
        const qsizetype body = at + 8;
        if (body + size > data.size() && id != "data")
            break;
        if (id == "fmt " && size >= 16) {
            format = le16(data.constData() + body);
            pcm.channels = le16(data.constData() + body + 2);
            pcm.sampleRate = int(le32(data.constData() + body + 4));
            bits = le16(data.constData() + body + 14);
            if (format == 0xFFFE && size >= 26)
                format = le16(data.constData() + body + 24);
        } else if (id == "data") {
            const qsizetype length = qMin<qsizetype>(size, data.size() - body);
            const int bytes = bits / 8;
            if (pcm.channels <= 0 || bytes <= 0 || !(format == 1 || (format == 3 && bits == 32))) {
                error = QStringLiteral("unsupported WAV format %1/%2 bit").arg(format).arg(bits);
                return false;
            }
            const qsizetype count = length / bytes;
            pcm.floats.resize(count * 4);
            auto *out = reinterpret_cast<float *>(pcm.floats.data());
            const char *src = data.constData() + body;
            for (qsizetype i = 0; i < count; ++i, src += bytes) {
                if (format == 3) {
                    std::memcpy(&out[i], src, 4);
                } else if (bytes == 2) {
                    out[i] = qint16(le16(src)) / 32768.0f;
                } else if (bytes == 3) {
                    const qint32 v = qint32((quint32(quint8(src[0])) | quint32(quint8(src[1])) << 8
                                                | quint32(quint8(src[2])) << 16)
                                         << 8)
                        >> 8;
                    out[i] = float(v / 8388608.0);
                } else {
                    out[i] = float(qint32(le32(src)) / 2147483648.0);
                }
            }
            return true;
        }
        at = body + size + (size & 1);
    }
    error = QStringLiteral("no data chunk");
    return false;
}

// Runs the whole file through one Encoder; the encoded bytes go to outPath.
double encodeOurs(Encoder::Codec codec, const Pcm &pcm, const QString &outPath, QString &error)
{
    Encoder encoder(codec);
    encoder.setSampleRate(pcm.sampleRate);
    encoder.setChannelCount(pcm.channels);
    if (codec == Encoder::FLAC)
        encoder.setFLACEncoderType(FLACEncoder::File);
    if (codec == Encoder::VORBIS || codec == Encoder::OPUS)
        encoder.setEncoderSoftwareName(QStringLiteral("ORVIX 1.5.0"));
    // Output at the input rate, so that only the codecs are timed.
    switch (codec) {
    case Encoder::MP3:
        encoder.setMP3OutputSampleRate(pcm.sampleRate);
        break;
    case Encoder::AAC:
        encoder.setAACOutputSampleRate(pcm.sampleRate);
        break;
    case Encoder::VORBIS:
        encoder.setVorbisOutputSampleRate(pcm.sampleRate);
        break;
    case Encoder::FLAC:
        encoder.setFLACOutputSampleRate(pcm.sampleRate);
        break;
    default:
        break;
    }
    if (encoder.init() != Encoder::NoError) {
        error = encoder.getLastErrorMessage();
        return -1;
    }
    QByteArray out;
    int lastState = 0;
    QObject::connect(&encoder, &Encoder::encodedDataAvailable, &encoder,
        [&](const QByteArray &bytes, Encoder *, void *info) {
            out += bytes;
            lastState = *static_cast<int *>(info);
        });
    const int blockFrames = 1024;
    const int frameBytes = pcm.channels * 4;
    const qsizetype totalFrames = pcm.floats.size() / frameBytes;
    QElapsedTimer timer;
    timer.start();
    if (codec == Encoder::WAV)
        out += encoder.getWAVHeader(0);
    for (qsizetype done = 0; done < totalFrames; done += blockFrames) {
        const int frames = int(qMin<qsizetype>(blockFrames, totalFrames - done));
        encoder.encodeSlot(QByteArray::fromRawData(
                               pcm.floats.constData() + done * frameBytes, frames * frameBytes),
            pcm.channels, frames);
    }
    // End the stream the way a finished recording does.
    const QByteArray silence(blockFrames * frameBytes, '\0');
    const int endState = codec == Encoder::OPUS ? 3 : codec == Encoder::FLAC ? 5 : 4;
    if (codec == Encoder::OPUS)
        encoder.opusEndStream();
    else
        encoder.flush();
    for (int i = 0; codec != Encoder::WAV && lastState != endState && i < 4; ++i)
        encoder.encodeSlot(silence, pcm.channels, blockFrames);
    const double seconds = timer.nsecsElapsed() / 1e9;
    if (codec == Encoder::FLAC) {
        QByteArray info;
        encoder.getFLACStreamInfo(info);
        if (info.size() == 38 && out.size() >= 42)
            out.replace(4, 38, info);
    }
    if (codec == Encoder::WAV)
        out.replace(0, 44, encoder.getWAVHeader(out.size()));
    QFile file(outPath);
    if (!file.open(QIODevice::WriteOnly) || file.write(out) != out.size()) {
        error = file.errorString();
        return -1;
    }
    return seconds;
}

double runReference(const QString &program, const QStringList &arguments)
{
    QProcess process;
    QElapsedTimer timer;
    timer.start();
    process.start(program, arguments);
    if (!process.waitForStarted(10000) || !process.waitForFinished(600000))
        return -1;
    const double seconds = timer.nsecsElapsed() / 1e9;
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0 ? seconds : -1;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    qputenv("QT_LOGGING_RULES", "*.debug=false;*.info=false");
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: bench_encoders INPUT.wav OUTDIR\n");
        return 2;
    }
    const QString input = args.at(1);
    const QDir outDir(args.at(2));
    if (!QDir().mkpath(outDir.path())) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(outDir.path()));
        return 2;
    }
    // The AAC line needs the fdk-aac library; ORVIX_AAC_LIBRARY names another
    // file that exports its encoder entry points (the tests' stand-in).
    if (qEnvironmentVariableIsSet("ORVIX_AAC_LIBRARY"))
        FdkAac::setLibraryName(qEnvironmentVariable("ORVIX_AAC_LIBRARY"));
    Pcm pcm;
    QString error;
    if (!readWav(input, pcm, error)) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(input), qPrintable(error));
        return 2;
    }
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &message) {
        if (type >= QtWarningMsg)
            std::fprintf(stderr, "%s\n", qPrintable(message));
    });

    struct Row
    {
        const char *name;
        Encoder::Codec codec;
        const char *suffix;
        QString program;
        QStringList arguments;
    };
    const auto out
        = [&outDir](const char *name) { return outDir.filePath(QString::fromLatin1(name)); };
    const QList<Row> rows = {
        { "MP3", Encoder::MP3, "out.mp3", "lame",
            { "--quiet", "-b", "128", input, out("ref.mp3") } },
        { "VORBIS", Encoder::VORBIS, "out.ogg", "oggenc", { "-Q", "-o", out("ref.ogg"), input } },
        { "OPUS", Encoder::OPUS, "out.opus", "opusenc", { "--quiet", input, out("ref.opus") } },
        { "FLAC", Encoder::FLAC, "out.flac", "flac", { "-s", "-f", "-o", out("ref.flac"), input } },
        { "WAV", Encoder::WAV, "out.wav", QString(), {} },
        { "AAC", Encoder::AAC, "out.aac", QString(), {} },
    };
    int failures = 0;
    for (const Row &row : rows) {
        QString rowError;
        const double ours = encodeOurs(row.codec, pcm, out(row.suffix), rowError);
        if (ours < 0) {
            std::printf("%s unavailable: %s\n", row.name, qPrintable(rowError));
            if (row.codec != Encoder::AAC)
                ++failures;
            continue;
        }
        if (row.program.isEmpty()) {
            std::printf("%s ours_s=%.3f ref_s=n/a ratio=n/a\n", row.name, ours);
            continue;
        }
        const double ref = runReference(row.program, row.arguments);
        if (ref < 0)
            std::printf("%s ours_s=%.3f ref_s=failed ratio=n/a\n", row.name, ours);
        else
            std::printf("%s ours_s=%.3f ref_s=%.3f ratio=%.2f\n", row.name, ours, ref, ours / ref);
        std::fflush(stdout);
    }
    return failures == 0 ? 0 : 1;
}
