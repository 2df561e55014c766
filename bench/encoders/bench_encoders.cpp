// Encodes a WAV file with every codec at its default preset and times it
// against the matching reference tool on the same input, in the same run:
//   bench_encoders [--repeat N] [--codec NAME] INPUT.wav OUTDIR
// prints one line per codec: CODEC [settings] ours_s=... ref_s=... ratio=... ref: COMMAND
// The reference tool runs with the settings our encoder used on that row; AAC
// compares with ffmpeg's libfdk_aac when this FFmpeg has it, else with
// FFmpeg's own AAC encoder, and says which. WAV has no reference tool. Each
// ratio is printed against its goal (at most 1.0). The run fails when a
// reference fails, or when our file or the reference's does not decode to
// the input's length (within 100 ms: MP3 and AAC carry their codec's padding).

#include "encoders/AACEncoder.h"
#include "encoders/Encoder.h"
#include "encoders/FLACEncoder.h"
#include "encoders/FdkAacApi.h"
#include "encoders/MP3Encoder.h"
#include "encoders/OPUSEncoder.h"
#include "encoders/VorbisEncoder.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>

#include <sys/resource.h>

namespace {

// The whole input in memory, filled once by readWav() and then read by each encoder run. A frame
// takes channels * 4 bytes, so one second of 48 kHz stereo is 384000 bytes.
struct Pcm
{
    int sampleRate = 0;
    int channels = 0;
    QByteArray floats; // interleaved 32-bit float
};

quint32 le32(const char *p)
{
    // memcpy rather than a cast, since a field may sit at an unaligned address. The bytes are
    // taken in host order, which gives the right value on a little-endian machine.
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
    // Both stay 0 until a fmt chunk is read. A data chunk that comes first therefore has 0 bytes
    // per sample and is refused as unsupported.
    int format = 0, bits = 0;
    // Chunks start after the 12 bytes of RIFF, size and WAVE; each has a 4-byte id and a 4-byte
    // size before its body.
    qsizetype at = 12;
    while (at + 8 <= data.size()) {
        const QByteArray id = data.mid(at, 4);
        const qsizetype size = le32(data.constData() + at + 4);
        const qsizetype body = at + 8;
        // A chunk that claims more bytes than the file holds ends the search, except for data: its
        // length is cut to what is there, so a recording with an unfinished size field can still
        // be read.
        if (body + size > data.size() && id != "data")
            break;
        if (id == "fmt " && size >= 16) {
            format = le16(data.constData() + body);
            pcm.channels = le16(data.constData() + body + 2);
            pcm.sampleRate = int(le32(data.constData() + body + 4));
            bits = le16(data.constData() + body + 14);
            // 0xFFFE marks the extensible format, where the real format code is the first two
            // bytes of the sub-format field at offset 24. Reading bytes 24 and 25 needs a chunk of
            // at least 26 bytes.
            if (format == 0xFFFE && size >= 26)
                format = le16(data.constData() + body + 24);
        } else if (id == "data") {
            const qsizetype length = qMin<qsizetype>(size, data.size() - body);
            const int bytes = bits / 8;
            if (pcm.channels <= 0 || bytes <= 0 || !(format == 1 || (format == 3 && bits == 32))) {
                error = QStringLiteral("unsupported WAV format %1/%2 bit").arg(format).arg(bits);
                return false;
            }
            // Counts samples over all channels, not frames. An incomplete sample at the end is
            // dropped by the division.
            const qsizetype count = length / bytes;
            pcm.floats.resize(count * 4);
            auto *out = reinterpret_cast<float *>(pcm.floats.data());
            const char *src = data.constData() + body;
            for (qsizetype i = 0; i < count; ++i, src += bytes) {
                if (format == 3) {
                    std::memcpy(&out[i], src, 4);
                } else if (bytes == 2) {
                    // Dividing by 32768 maps -32768 to exactly -1.0 and 32767 to just under 1.0.
                    out[i] = qint16(le16(src)) / 32768.0f;
                } else if (bytes == 3) {
                    // The quint8 casts keep a negative char from spilling into the higher bytes.
                    // Shifting left by 8 puts the 24-bit sign in bit 31, and shifting back spreads
                    // it: FF FF FF becomes 0xFFFFFF00, then -1.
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
        // Chunk bodies are padded to an even length, and the size field leaves out the pad byte. A
        // 5-byte body at offset 20 is followed by the next chunk at 26.
        at = body + size + (size & 1);
    }
    error = QStringLiteral("no data chunk");
    return false;
}

// Wall-clock and CPU seconds of one run; the ratio compares CPU time, which a
// busy machine disturbs far less than the wall clock.
struct Timing
{
    // Negative means no successful run. A default Timing is how encodeOurs() and runReference()
    // report failure, and their callers test wall < 0.
    double wall = -1;
    double cpu = -1;
    // The two minima are kept apart, so the best wall time and the best CPU time may come from
    // different runs. A failed Timing changes nothing.
    void keepBest(const Timing &t)
    {
        if (t.wall >= 0 && (wall < 0 || t.wall < wall))
            wall = t.wall;
        if (t.cpu >= 0 && (cpu < 0 || t.cpu < cpu))
            cpu = t.cpu;
    }
};

double processCpuSeconds()
{
    timespec t {};
    // Covers all threads of this process but not its child processes, so the reference tools never
    // count towards our figure.
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + t.tv_nsec / 1e9;
}

double childrenCpuSeconds()
{
    rusage usage {};
    // Only children that have ended and been waited for are included. The second reading must
    // therefore follow waitForFinished(), and the difference belongs to the one tool run in
    // between.
    getrusage(RUSAGE_CHILDREN, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

Timing runReference(const QString &program, const QStringList &arguments)
{
    QProcess process;
    const double cpuBefore = childrenCpuSeconds();
    QElapsedTimer timer;
    timer.start();
    process.start(program, arguments);
    // Allows 10 s to start and 10 minutes to finish. Past either limit the run counts as failed.
    if (!process.waitForStarted(10000) || !process.waitForFinished(600000))
        return {};
    Timing t { timer.nsecsElapsed() / 1e9, childrenCpuSeconds() - cpuBefore };
    // A tool that crashed or returned a nonzero code yields a failed Timing, so the time of a
    // broken run never enters the ratio.
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0 ? t : Timing();
}

bool ffmpegHasEncoder(const QString &name)
{
    QProcess process;
    process.start(QStringLiteral("ffmpeg"), { "-hide_banner", "-encoders" });
    if (!process.waitForStarted(10000) || !process.waitForFinished(30000))
        return false;
    // A listing line holds flags, then the name, then a description, so the name is the second
    // word. It must match in full: asking for aac is not satisfied by a longer name that starts
    // with it.
    for (const QByteArray &line : process.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> words = line.simplified().split(' ');
        if (words.size() >= 2 && words.at(1) == name.toLatin1())
            return true;
    }
    return false;
}

// The reference tool's command for what our encoder was set up with, and
// those settings as text; an empty program when there is no like reference.
struct Reference
{
    QString settings;
    // Stays empty for WAV and for AAC settings without a like encoder. main() then skips the
    // reference run and prints n/a.
    QString program;
    QStringList arguments;
    QString note;
};

Reference referenceFor(Encoder &encoder, const QString &input, const QString &output)
{
    // encodeOurs() calls this after init(), so the values come from an encoder that is already set
    // up, and before its clock starts, so the ffmpeg query below costs our figure nothing.
    Reference r;
    switch (encoder.codec()) {
    case Encoder::MP3: {
        const MP3Encoder::Config &c = encoder.mp3Encoder()->config;
        const MP3Encoder::Applied a = encoder.mp3Encoder()->applied();
        // LAME's MPEG modes: 0 stereo, 1 joint stereo, 3 mono.
        const QString mode = a.mode == 0 ? "s" : a.mode == 3 ? "m" : "j";
        r.program = QStringLiteral("lame");
        // Our encoder computes no ReplayGain; the CLI does unless told not to.
        r.arguments = { "--quiet", "--noreplaygain", "-q", QString::number(c.quality), "-m", mode };
        if (c.bitRateMode == MP3Encoder::VBR)
            r.arguments << "-V" << QString::number(c.vbrQuality);
        else if (c.bitRateMode == MP3Encoder::ABR)
            r.arguments << "--abr" << QString::number(c.bitRate);
        else
            r.arguments << "--cbr"
                        << "-b" << QString::number(a.bitRate);
        if (c.lowpassFreq > 0)
            r.arguments << "--lowpass" << QString::number(c.lowpassFreq);
        if (c.highpassFreq > 0)
            r.arguments << "--highpass" << QString::number(c.highpassFreq);
        r.arguments << input << output;
        // Indexed by bitRateMode, so the order must follow the values of that enum. qBound() keeps
        // an unexpected value inside the array.
        const char *modes[] = { "cbr", "vbr", "abr" };
        // VBR has no bit rate to show, so 0 is put in and then swapped for the quality: "q=2 vbr
        // 0k mode=j" becomes "q=2 vbr V4 mode=j" for a VBR quality of 4.
        r.settings = QStringLiteral("q=%1 %2 %3k mode=%4")
                         .arg(c.quality)
                         .arg(modes[qBound(0, c.bitRateMode, 2)])
                         .arg(c.bitRateMode == MP3Encoder::VBR ? 0 : a.bitRate)
                         .arg(mode);
        if (c.bitRateMode == MP3Encoder::VBR)
            r.settings.replace(QStringLiteral(" 0k"), QStringLiteral(" V%1").arg(c.vbrQuality));
        break;
    }
    case Encoder::VORBIS: {
        const VorbisEncoder::Config &c = encoder.vorbisEncoder()->config;
        r.program = QStringLiteral("oggenc");
        r.arguments = { "-Q" };
        if (c.bitRateMode == VorbisEncoder::VBR) {
            // Our quality is a tenth of oggenc's scale: 0.4 is passed as 4.
            r.arguments << "-q" << QString::number(c.vbrQuality * 10.0f);
            r.settings = QStringLiteral("vbr q=%1").arg(c.vbrQuality * 10.0f);
        } else if (c.bitRateMode == VorbisEncoder::CBR) {
            // Constant rate is had by giving the same number as nominal, minimum and maximum.
            const QString b = QString::number(c.bitRate);
            r.arguments << "--managed"
                        << "-b" << b << "-m" << b << "-M" << b;
            r.settings = QStringLiteral("cbr %1k").arg(c.bitRate);
        } else {
            r.arguments << "--managed"
                        << "-b" << QString::number(c.bitRate);
            // A limit of 0 means unset and is left out, so oggenc gets only the bounds that our
            // configuration has.
            if (c.abrMinBitRate > 0)
                r.arguments << "-m" << QString::number(c.abrMinBitRate);
            if (c.abrMaxBitRate > 0)
                r.arguments << "-M" << QString::number(c.abrMaxBitRate);
            r.settings = QStringLiteral("abr %1k").arg(c.bitRate);
        }
        r.arguments << "-o" << output << input;
        break;
    }
    case Encoder::OPUS: {
        const OPUSEncoder::Config &c = encoder.opusEncoder()->config;
        r.program = QStringLiteral("opusenc");
        const bool cbr = c.bitRateMode == OPUSEncoder::CBR;
        // opusenc accepts 0 to 10, so a quality of 12 is passed, and shown, as 10.
        const int complexity = std::clamp(c.quality, 0, 10);
        r.arguments = { "--quiet", cbr ? "--hard-cbr" : "--vbr", "--bitrate",
            QString::number(c.bitRate), "--comp", QString::number(complexity) };
        if (c.audioType == 1)
            r.arguments << "--speech";
        r.arguments << input << output;
        r.settings = QStringLiteral("%1 %2k comp=%3 bandwidth=%4")
                         .arg(cbr ? "cbr" : "vbr")
                         .arg(c.bitRate)
                         .arg(complexity)
                         .arg(c.bandwidth);
        if (c.bandwidth != 4)
            r.note = QStringLiteral("opusenc has no bandwidth limit: its row codes full band");
        break;
    }
    case Encoder::FLAC: {
        const FLACEncoder::Config &c = encoder.flacEncoder()->config;
        r.program = QStringLiteral("flac");
        // -f lets flac overwrite the file left by an earlier run; without it the second repeat
        // would fail.
        r.arguments = { "-s", "-f", QStringLiteral("-%1").arg(FLACEncoder::kCompressionLevel), "-o",
            output, input };
        r.settings = QStringLiteral("level=%1 bits=%2")
                         .arg(FLACEncoder::kCompressionLevel)
                         .arg(c.bitDepth);
        break;
    }
    case Encoder::AAC: {
        const AACEncoder::Config &c = encoder.aacEncoder()->config;
        // objectTypeFor() takes these two by reference and sets them from the profile and bit
        // rate. Below, 2 stands for AAC-LC and 5 for HE-AAC; any other value is passed as HE-AAC
        // v2.
        int objectType = 2;
        int vbrLevel = 4;
        AACEncoder::objectTypeFor(c.profile, c.bitRate, objectType, vbrLevel);
        const QString profile = objectType == 2 ? "aac_low"
            : objectType == 5                   ? "aac_he"
                                                : "aac_he_v2";
        const bool vbr = c.bitRateMode == AACEncoder::VBR;
        r.settings = QStringLiteral("%1 %2 afterburner=%3")
                         .arg(profile)
                         .arg(vbr ? QStringLiteral("vbr=%1").arg(vbrLevel)
                                  : QStringLiteral("cbr %1k").arg(c.bitRate))
                         .arg(c.afterburner ? 1 : 0);
        // -y overwrites the previous repeat's output, and -nostdin keeps ffmpeg from waiting for
        // input.
        r.arguments = { "-nostdin", "-v", "error", "-y", "-i", input };
        if (ffmpegHasEncoder(QStringLiteral("libfdk_aac"))) {
            r.arguments << "-c:a"
                        << "libfdk_aac"
                        << "-profile:a" << profile << "-afterburner" << (c.afterburner ? "1" : "0");
            if (vbr)
                r.arguments << "-vbr" << QString::number(vbrLevel);
            else
                r.arguments << "-b:a" << QStringLiteral("%1k").arg(c.bitRate);
            r.note = QStringLiteral("reference: ffmpeg -c:a libfdk_aac");
        } else if (objectType == 2 && !vbr) {
            r.arguments << "-c:a"
                        << "aac"
                        << "-b:a" << QStringLiteral("%1k").arg(c.bitRate);
            r.note = QStringLiteral(
                "reference: ffmpeg -c:a aac (FFmpeg's own encoder; this FFmpeg has no libfdk_aac)");
        } else {
            // Leaving here keeps program empty, which marks the row as having no reference. The
            // arguments gathered so far are not used.
            r.note = QStringLiteral("no reference: FFmpeg's own encoder codes only AAC-LC at CBR");
            break;
        }
        // ADTS frames carry their own headers, so the bare .aac file can be decoded for the length
        // check.
        r.arguments << "-f"
                    << "adts" << output;
        r.program = QStringLiteral("ffmpeg");
        break;
    }
    case Encoder::WAV: {
        int bits = 16;
        encoder.getWAVBitDepth(bits);
        r.settings = QStringLiteral("bits=%1").arg(bits);
        r.note = QStringLiteral("no reference tool");
        break;
    }
    }
    return r;
}

// Runs the whole file through one Encoder; the encoded bytes go to outPath.
Timing encodeOurs(Encoder::Codec codec, const Pcm &pcm, const QString &outPath,
    const QString &input, const QString &refPath, Reference &reference, QString &error)
{
    // Each run gets a fresh encoder. The order is settings, init(), reference command, signal
    // connection, timed encoding, header repair, file write. Any failure sets error and returns a
    // Timing with negative times.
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
        return {};
    }
    reference = referenceFor(encoder, input, refPath);
    QByteArray out;
    int lastState = 0;
    // No event loop runs here, so the lambda has to be called directly, from within the encoder
    // calls. The closing loop relies on this: it checks lastState right after each call.
    QObject::connect(&encoder, &Encoder::encodedDataAvailable, &encoder,
        [&](const QByteArray &bytes, Encoder *, void *info) {
            out += bytes;
            lastState = *static_cast<int *>(info);
        });
    const int blockFrames = 1024;
    const int frameBytes = pcm.channels * 4;
    const qsizetype totalFrames = pcm.floats.size() / frameBytes;
    // The clock starts after init() and stops before the headers are repaired and the file is
    // written, so only the encoding calls are measured.
    const double cpuBefore = processCpuSeconds();
    QElapsedTimer timer;
    timer.start();
    // A header for zero bytes holds the place; it is replaced once the final size is known.
    if (codec == Encoder::WAV)
        out += encoder.getWAVHeader(0);
    for (qsizetype done = 0; done < totalFrames; done += blockFrames) {
        // The last block may be short: 100000 frames make 97 full blocks and one of 672.
        const int frames = int(qMin<qsizetype>(blockFrames, totalFrames - done));
        // fromRawData() copies nothing, so the samples must outlive the call; pcm does, as the
        // caller owns it for the whole run.
        encoder.encodeSlot(QByteArray::fromRawData(
                               pcm.floats.constData() + done * frameBytes, frames * frameBytes),
            pcm.channels, frames);
    }
    // End the stream the way a finished recording does.
    const QByteArray silence(blockFrames * frameBytes, '\0');
    // The state number that arrives with the last encoded bytes differs by codec. It must match
    // what each encoder sends, or the loop below feeds silence up to its limit.
    const int endState = codec == Encoder::OPUS ? 3 : codec == Encoder::FLAC ? 5 : 4;
    if (codec == Encoder::OPUS)
        encoder.opusEndStream();
    else
        encoder.flush();
    // Ending may need further input, so silence is fed until the end state arrives, but for at
    // most 4 blocks. That is 4096 frames, about 85 ms at 48 kHz, inside the 100 ms length
    // tolerance. WAV is left out, so no silence is appended to it.
    for (int i = 0; codec != Encoder::WAV && lastState != endState && i < 4; ++i)
        encoder.encodeSlot(silence, pcm.channels, blockFrames);
    const Timing timing { timer.nsecsElapsed() / 1e9, processCpuSeconds() - cpuBefore };
    if (codec == Encoder::FLAC) {
        // A FLAC stream opens with a 4-byte marker, then a 4-byte block header and 34 bytes of
        // stream info. Totals are known only at the end, so those 38 bytes are replaced in place,
        // and only when both sizes fit.
        QByteArray info;
        encoder.getFLACStreamInfo(info);
        if (info.size() == 38 && out.size() >= 42)
            out.replace(4, 38, info);
    }
    // The new header takes exactly the 44 bytes of the first one, so the samples do not move.
    if (codec == Encoder::WAV)
        out.replace(0, 44, encoder.getWAVHeader(out.size()));
    QFile file(outPath);
    if (!file.open(QIODevice::WriteOnly) || file.write(out) != out.size()) {
        error = file.errorString();
        return {};
    }
    return timing;
}

// The length ffmpeg decodes from a file, in seconds at its own rate; -1 when
// it cannot.
double decodedSeconds(const QString &path)
{
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"),
        { "-nostdin", "-v", "error", "-i", path, "-ac", "1", "-ar", "48000", "-f", "s16le", "-" });
    qint64 bytes = 0;
    // Output is counted and dropped as it arrives, so a long file is never held decoded in memory.
    // The second condition collects what is still buffered after ffmpeg has ended.
    while (ffmpeg.state() != QProcess::NotRunning || ffmpeg.bytesAvailable() > 0) {
        ffmpeg.waitForReadyRead(100);
        bytes += ffmpeg.readAllStandardOutput().size();
    }
    if (ffmpeg.exitStatus() != QProcess::NormalExit || ffmpeg.exitCode() != 0)
        return -1.0;
    // The output is mono with 2 bytes per sample at 48 kHz, so 96000 bytes are one second whatever
    // the file's own rate and channels.
    return double(bytes) / 2.0 / 48000.0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    qputenv("QT_LOGGING_RULES", "*.debug=false;*.info=false");
    QStringList args = app.arguments();
    // Best of N runs on each side, so that a busy machine spoils no figure.
    int repeat = 1;
    QString only;
    // An option needs a value after it, hence i + 1. Removing the pair brings the next argument to
    // position i, so i moves on only past arguments that are kept.
    for (int i = 1; i + 1 < args.size();) {
        if (args.at(i) == "--repeat") {
            // Text that is not a number converts to 0 and is raised to 1, so there is at least one
            // run.
            repeat = qMax(1, args.at(i + 1).toInt());
            args.remove(i, 2);
        } else if (args.at(i) == "--codec") {
            only = args.at(i + 1).toUpper();
            args.remove(i, 2);
        } else {
            ++i;
        }
    }
    // With the options removed, the program name, the input and the output directory remain. Usage
    // and set-up errors return 2, failed rows return 1.
    if (args.size() != 3) {
        std::fprintf(
            stderr, "usage: bench_encoders [--repeat N] [--codec NAME] INPUT.wav OUTDIR\n");
        return 2;
    }
    const QString input = args.at(1);
    const QDir outDir(args.at(2));
    if (!QDir().mkpath(outDir.path())) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(outDir.path()));
        return 2;
    }
    // The AAC line needs the fdk-aac library; ORVIX_AAC_LIBRARY names another
    // build of it.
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
        // name is what --codec is compared with, in upper case. suffix and refSuffix are whole
        // file names inside OUTDIR, and every repeat overwrites them.
        const char *name;
        Encoder::Codec codec;
        const char *suffix;
        const char *refSuffix;
    };
    const auto out
        = [&outDir](const char *name) { return outDir.filePath(QString::fromLatin1(name)); };
    const QList<Row> rows = {
        { "MP3", Encoder::MP3, "out.mp3", "ref.mp3" },
        { "VORBIS", Encoder::VORBIS, "out.ogg", "ref.ogg" },
        { "OPUS", Encoder::OPUS, "out.opus", "ref.opus" },
        { "FLAC", Encoder::FLAC, "out.flac", "ref.flac" },
        { "WAV", Encoder::WAV, "out.wav", "" },
        { "AAC", Encoder::AAC, "out.aac", "ref.aac" },
    };
    int failures = 0;
    for (const Row &row : rows) {
        if (!only.isEmpty() && only != QLatin1String(row.name))
            continue;
        QString rowError;
        Reference ref;
        // Ours and the reference take turns, so that both meet the same load.
        Timing ours;
        Timing theirs;
        bool refFailed = false;
        for (int run = 0; run < repeat; ++run) {
            const Timing t = encodeOurs(
                row.codec, pcm, out(row.suffix), input, out(row.refSuffix), ref, rowError);
            // One failed run discards the earlier good ones, so the row is reported as unavailable
            // rather than with partial figures.
            if (t.wall < 0) {
                ours = {};
                break;
            }
            ours.keepBest(t);
            // After its first failure the reference is not started again, and the row stays marked
            // as failed even if earlier runs succeeded.
            if (!ref.program.isEmpty() && !refFailed) {
                const Timing r = runReference(ref.program, ref.arguments);
                refFailed = r.wall < 0;
                theirs.keepBest(r);
            }
        }
        if (ours.wall < 0) {
            std::printf("%s unavailable: %s\n", row.name, qPrintable(rowError));
            // AAC depends on a library that may not be installed, so its absence is reported but
            // does not fail the run.
            if (row.codec != Encoder::AAC)
                ++failures;
            continue;
        }
        std::printf("%s [%s] ours_s=%.3f ours_cpu_s=%.3f", row.name, qPrintable(ref.settings),
            ours.wall, ours.cpu);
        if (ref.program.isEmpty()) {
            std::printf(" ref_s=n/a ratio=n/a");
        } else {
            if (refFailed) {
                std::printf(" ref_s=failed ratio=n/a");
                ++failures;
            } else {
                // Ours covers the encoding loop, theirs the whole life of the tool's process. For
                // example, 0.42 s against 0.50 s gives 0.84 and meets the goal. Missing the goal
                // is printed but does not count as a failure.
                const double ratio = ours.cpu / theirs.cpu;
                std::printf(" ref_s=%.3f ref_cpu_s=%.3f ratio=%.2f goal<=1.00 %s", theirs.wall,
                    theirs.cpu, ratio, ratio <= 1.0 ? "met" : "NOT MET");
            }
            // Works on a copy in which the input and output paths are cut to bare file names, to
            // keep the printed command short.
            QStringList shown = ref.arguments;
            for (QString &a : shown)
                if (a == input || a == out(row.refSuffix))
                    a = QFileInfo(a).fileName();
            std::printf(" ref: %s %s", qPrintable(ref.program), qPrintable(shown.join(' ')));
        }
        if (!ref.note.isEmpty())
            std::printf(" (%s)", qPrintable(ref.note));
        std::printf("\n");
        // Flushed so that the row appears before any decode error that the checks below write to
        // stderr.
        std::fflush(stdout);
        // Bytes to frames to seconds: 3840000 bytes of 48 kHz stereo are 480000 frames, or 10 s.
        const double inputSeconds
            = double(pcm.floats.size()) / (pcm.channels * 4) / double(pcm.sampleRate);
        // A failed reference has already been counted and may have left no usable file, so only
        // our output is checked then.
        QStringList made { out(row.suffix) };
        if (!ref.program.isEmpty() && !refFailed)
            made << out(row.refSuffix);
        for (const QString &file : std::as_const(made)) {
            const double got = decodedSeconds(file);
            // A 10 s input accepts 9.9 to 10.1 s. A decoder failure comes back as -1 and is caught
            // by the first test.
            if (got < 0 || std::abs(got - inputSeconds) > 0.1) {
                std::fprintf(stderr, "%s: %s decodes to %.3f s, the input is %.3f s\n", row.name,
                    qPrintable(QFileInfo(file).fileName()), got, inputSeconds);
                ++failures;
            }
        }
    }
    return failures == 0 ? 0 : 1;
}
