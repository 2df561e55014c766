/*
 * Exercises the file source node against sound files that initTestCase generates with ffmpeg or
 * writes byte by byte into a temporary directory. The slots build their own nodes and pull audio
 * in one of three ways: readSamples in a loop for the whole decoded signal, timerSlot called by
 * hand for exact block counts, or the running decode timer for real-time behaviour. Lengths, tone
 * frequencies and peak levels are then compared with values worked out from the fixture. The
 * fixtures are shared, so a change to one can affect several slots.
 */
#include "MessageCapture.h"
#include "SoundFixtures.h"
#include "TestGuard.h"

#include "sources/APFileSourceNode.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>

#include <atomic>

#include <sys/stat.h>

#include <cmath>
#include <limits>
#include <vector>

// Files of every supported kind played through the file source node: decoded
// samples against ffmpeg's own decode, tags and cover art, open failures, and
// the tick-driven transport.
class TestAPFileSourceNode : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void decodesLikeFfmpeg_data();
    void decodesLikeFfmpeg();
    void tagsAndCoverArt_data();
    void tagsAndCoverArt();
    void saveCoverArt();
    void openFailures_data();
    void openFailures();
    void openNoLongerWantedLeavesTheNodeAlone();
    void hostileTagsReachTheMetadataCleaned();
    void coverBeyondTheBoundIsNotKept();
    void ticksWithoutSource();
    void playsToTheEnd();
    void stopRewindsAndPauseIsQuiet();
    void seekKeepsPositionAndFailsWhenClosed();
    void reopenWhilePlayingDeactivatesFirst();
    void readSamplesNearTheEnd();
    void timerDeliversBlocksAtBlockRate();
    void idleSourceParksItsTimerUntilPlay();
    void transportFromAnotherThreadWhilePlaying();
    void sourcesThatChangeShapePlayInFull_data();
    void sourcesThatChangeShapePlayInFull();
    void absurdSampleRatesAreRefused_data();
    void absurdSampleRatesAreRefused();
    void manyChannelsWithoutAnOrderArePlayed();
    void samplesThatAreNotNumbersPlayAsSilence_data();
    void samplesThatAreNotNumbersPlayAsSilence();

private:
    // QTemporaryDir::filePath takes relative names and does not accept absolute ones, so callers
    // with absolute paths must not go through here.
    QString fixture(const QString &name) const { return m_dir.filePath(name); }
    static bool run(const QString &program, const QStringList &args, QByteArray *out = nullptr);
    static std::vector<float> ffmpegDecode(const QString &path);
    static std::vector<float> nodeDecode(APFileSourceNode &node, int channels);
    static bool concatenate(const QStringList &parts, const QString &path);
    static bool writeWav(const QString &path, quint32 rate, int frames);
    static double toneFrequency(
        const std::vector<float> &interleaved, int channels, double from, double to);

    // Holds the generated files and deletes them when the test object is destroyed.
    QTemporaryDir m_dir;
};

// True means the program started, ended normally and returned 0. The output is handed over even
// when the result is false.
bool TestAPFileSourceNode::run(const QString &program, const QStringList &args, QByteArray *out)
{
    QProcess p;
    // Error output is discarded rather than collected, so a failing tool shows up just as a false
    // result.
    p.setStandardErrorFile(QProcess::nullDevice());
    p.start(program, args);
    if (!p.waitForStarted(5000))
        return false;
    QByteArray data;
    // Output is taken in slices while the program runs, since waitForFinished returns false every
    // 50 ms until the end. The read after the loop picks up what arrived with the exit.
    while (!p.waitForFinished(50))
        data += p.readAllStandardOutput();
    data += p.readAllStandardOutput();
    if (out)
        *out = data;
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// The reference is forced to 48 kHz stereo, the format of the node it is compared with. An empty
// result stands for a failed run, and the caller tests for it.
std::vector<float> TestAPFileSourceNode::ffmpegDecode(const QString &path)
{
    QByteArray raw;
    if (!run(QStringLiteral("ffmpeg"),
            { "-nostdin", "-v", "error", "-i", path, "-f", "f32le", "-ar", "48000", "-ac", "2",
                "-" },
            &raw))
        return {};
    // Whole floats are counted, so stray bytes at the end would be dropped. The copy avoids
    // reading floats through a byte pointer, and it relies on a little-endian host because ffmpeg
    // is asked for little-endian samples.
    std::vector<float> out(size_t(raw.size()) / sizeof(float));
    std::memcpy(out.data(), raw.constData(), out.size() * sizeof(float));
    return out;
}

// Reads from the node's current position to its end, without play() or ticks, and returns the
// frames interleaved. The vector's size is therefore frames times channels, which is why callers
// divide by two.
std::vector<float> TestAPFileSourceNode::nodeDecode(APFileSourceNode &node, int channels)
{
    std::vector<float> interleaved;
    std::vector<std::vector<float>> planes(size_t(channels), std::vector<float>(1024));
    std::vector<float *> ptrs;
    // The pointers stay valid because neither the outer vector nor the planes are resized after
    // this.
    for (auto &p : planes)
        ptrs.push_back(p.data());
    for (;;) {
        // The last read may return fewer than 1024 frames, and just that many are copied. Zero or
        // a negative count ends the loop.
        const int got = node.readSamples(ptrs.data(), 1024);
        if (got <= 0)
            break;
        for (int i = 0; i < got; ++i)
            for (int c = 0; c < channels; ++c)
                interleaved.push_back(planes[size_t(c)][size_t(i)]);
    }
    return interleaved;
}

bool TestAPFileSourceNode::concatenate(const QStringList &parts, const QString &path)
{
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    for (const QString &part : parts) {
        QFile in(part);
        // Compares the bytes written with the part's full size, so a short read or a short write
        // counts as a failure.
        if (!in.open(QIODevice::ReadOnly) || out.write(in.readAll()) != in.size())
            return false;
    }
    return true;
}

// A 16-bit stereo PCM file whose header claims any rate, with a tone that
// repeats every 8 frames.
bool TestAPFileSourceNode::writeWav(const QString &path, quint32 rate, int frames)
{
    QByteArray data;
    for (int i = 0; i < frames; ++i) {
        // One period is 8 frames, with peaks of 8000 at frame 2 and -8000 at frame 6. The pitch
        // therefore follows the claimed rate: at 1000 Hz the tone is 125 Hz.
        const auto v = qint16(8000.0 * std::sin(2.0 * M_PI * i / 8.0));
        for (int c = 0; c < 2; ++c) {
            // Samples go out low byte first, and both channels carry the same value.
            data.append(char(v & 0xff));
            data.append(char((v >> 8) & 0xff));
        }
    }
    // Writes a number as the given count of bytes, lowest first: le(300, 4) gives 2C 01 00 00.
    auto le = [](quint32 v, int bytes) {
        QByteArray b;
        for (int i = 0; i < bytes; ++i)
            b.append(char((v >> (8 * i)) & 0xff));
        return b;
    };
    // A frame is 2 channels of 2 bytes, hence the 4 in the byte rate and the block size. The first
    // size field counts everything after itself: for 20000 frames the data is 80000 bytes and the
    // field holds 80036.
    QByteArray wav = "RIFF" + le(quint32(36 + data.size()), 4) + "WAVEfmt " + le(16, 4) + le(1, 2)
        + le(2, 2) + le(rate, 4) + le(rate * 4, 4) + le(4, 2) + le(16, 2) + "data"
        + le(quint32(data.size()), 4) + data;
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(wav) == wav.size();
}

// Frequency of the first channel between two times (seconds at 48 kHz),
// from its upward zero crossings.
double TestAPFileSourceNode::toneFrequency(
    const std::vector<float> &interleaved, int channels, double from, double to)
{
    const size_t a = size_t(from * 48000.0);
    // The end is clipped to the frames that exist, so a short signal shrinks the window instead of
    // being read past its end.
    const size_t b = std::min(size_t(to * 48000.0), interleaved.size() / size_t(channels));
    int crossings = 0;
    // Starts one frame in because each step looks back at the previous frame. Counting just the
    // step from below zero to zero or above gives one hit per period.
    for (size_t i = a + 1; i < b; ++i)
        if (interleaved[(i - 1) * size_t(channels)] < 0.0f
            && interleaved[i * size_t(channels)] >= 0.0f)
            ++crossings;
    // Over 1.2 s, or 57600 frames, 528 crossings give 528 * 48000 / 57600 = 440 Hz. One crossing
    // more or less shifts that by about 0.8 Hz, and by 2.5 Hz over 0.4 s, so short windows need
    // wider tolerances. An empty window gives 0.
    return b > a ? crossings * 48000.0 / double(b - a) : 0.0;
}

// Builds the shared fixtures. It needs ffmpeg with the MP3, Vorbis, Opus and AAC encoders named
// below, and one failed step stops the run before the other slots start.
void TestAPFileSourceNode::initTestCase()
{
    QVERIFY(m_dir.isValid());
    const QString src = fixture("tone.wav");
    // Two tones so that a channel swap or a time shift shows.
    QVERIFY(run("ffmpeg",
        { "-nostdin", "-v", "error", "-f", "lavfi", "-i",
            "sine=frequency=440:sample_rate=44100:duration=1", "-f", "lavfi", "-i",
            "sine=frequency=660:sample_rate=44100:duration=1", "-filter_complex",
            "[0:a][1:a]amerge=inputs=2", "-c:a", "pcm_s16le", src }));
    // One channel at 44.1 kHz, so playing it needs both an upmix and a resampling step.
    QVERIFY(run("ffmpeg",
        { "-nostdin", "-v", "error", "-f", "lavfi", "-i",
            "sine=frequency=440:sample_rate=44100:duration=1", "-ac", "1", "-c:a", "pcm_s16le",
            fixture("mono44k.wav") }));
    // Already at 48 kHz and in float, so its length is exactly 0.3 * 48000 = 14400 frames. The
    // block-counting slots depend on that number.
    QVERIFY(run("ffmpeg",
        { "-nostdin", "-v", "error", "-f", "lavfi", "-i",
            "sine=frequency=440:sample_rate=48000:duration=0.3", "-ac", "2", "-c:a", "pcm_f32le",
            fixture("short.wav") }));
    QVERIFY(run("ffmpeg",
        { "-nostdin", "-v", "error", "-f", "lavfi", "-i", "color=c=red:s=16x16", "-frames:v", "1",
            fixture("cover.png") }));
    QVERIFY(run("ffmpeg",
        { "-nostdin", "-v", "error", "-f", "lavfi", "-i", "color=c=blue:s=16x16", "-frames:v", "1",
            fixture("cover.jpg") }));
    // Added to each encoded tone file below, while the cover files do not get them.
    // tagsAndCoverArt tells the two groups apart by the file name.
    const QStringList tags { "-metadata", "title=Tone", "-metadata", "artist=Generator",
        "-metadata", "album=Fixtures", "-metadata", "genre=Test", "-metadata", "date=2024" };
    struct Enc
    {
        const char *name;
        QStringList args;
    };
    // The track and disc values vary on purpose: "3/12" has a total behind the number, "A1" does
    // not begin with a digit, and the remaining formats carry neither.
    const Enc encs[] = {
        { "tone.mp3",
            { "-c:a", "libmp3lame", "-b:a", "192k", "-metadata", "track=3/12", "-metadata",
                "disc=A1" } },
        { "tone.flac", { "-c:a", "flac", "-metadata", "track=7" } },
        { "tone.ogg", { "-c:a", "libvorbis", "-q:a", "6" } },
        { "tone.opus", { "-c:a", "libopus", "-b:a", "128k" } },
        { "tone.m4a", { "-c:a", "aac", "-b:a", "160k" } },
    };
    for (const Enc &e : encs) {
        QStringList args { "-nostdin", "-v", "error", "-i", src };
        args << tags << e.args << fixture(e.name);
        QVERIFY2(run("ffmpeg", args), e.name);
    }
    // The picture is stored as an attached picture stream beside the audio, the form in which the
    // node has to find a cover.
    QVERIFY(run("ffmpeg",
        { "-nostdin", "-v", "error", "-i", src, "-i", fixture("cover.png"), "-map", "0:a", "-map",
            "1:v", "-c:a", "libmp3lame", "-c:v", "png", "-disposition:v", "attached_pic",
            "-id3v2_version", "3", fixture("cover.mp3") }));
    QVERIFY(run("ffmpeg",
        { "-nostdin", "-v", "error", "-i", src, "-i", fixture("cover.jpg"), "-map", "0:a", "-map",
            "1:v", "-c:a", "aac", "-c:v", "mjpeg", "-disposition:v", "attached_pic",
            fixture("cover.m4a") }));
    // Neither a pipe without a writer nor a device may hold an open.
    QCOMPARE(::mkfifo(QFile::encodeName(fixture("pipe.mp3")).constData(), 0600), 0);
    // The names look like sound files, but the links lead to devices that deliver data without
    // end, so judging by the suffix would let them through.
    QVERIFY(QFile::link("/dev/zero", fixture("zero.mp3")));
    QVERIFY(QFile::link("/dev/urandom", fixture("urandom.flac")));
    QVERIFY(QDir().mkpath(fixture("folder.mp3")));

    // Sources that change shape part way: joined MP3s as "cat" makes them, as
    // a radio stream that switches programmes sends them.
    struct Part
    {
        const char *name;
        int rate;
        int channels;
    };
    // The parts differ in rate, channel count or both, so that each join below changes at least
    // one of them.
    const Part parts[] = { { "part-stereo44.mp3", 44100, 2 }, { "part-mono44.mp3", 44100, 1 },
        { "part-mono22.mp3", 22050, 1 }, { "part-stereo48.mp3", 48000, 2 } };
    // Each part lasts 2 s and holds the same 440 Hz tone, so a joined file should last 4 s with no
    // change of pitch.
    for (const Part &p : parts)
        QVERIFY(run("ffmpeg",
            { "-nostdin", "-v", "error", "-f", "lavfi", "-i",
                QStringLiteral("sine=frequency=440:sample_rate=%1:duration=2").arg(p.rate), "-ac",
                QString::number(p.channels), "-c:a", "libmp3lame", "-b:a", "96k",
                fixture(p.name) }));
    QVERIFY(concatenate({ fixture("part-stereo44.mp3"), fixture("part-mono44.mp3") },
        fixture("stereo-then-mono.mp3")));
    QVERIFY(concatenate(
        { fixture("part-stereo44.mp3"), fixture("part-mono22.mp3") }, fixture("rate-change.mp3")));
    QVERIFY(concatenate({ fixture("part-mono22.mp3"), fixture("part-stereo48.mp3") },
        fixture("mono-then-stereo.mp3")));
    // One packet decodes to 8 s, four times the ring.
    QVERIFY(run("ffmpeg",
        { "-nostdin", "-v", "error", "-f", "lavfi", "-i",
            "sine=frequency=440:sample_rate=8000:duration=30", "-c:a", "flac", "-frame_size",
            "65535", fixture("large-frames.flac") }));
    // 3000 frames at 1000 Hz make 3 s, with the 8-frame period sounding at 125 Hz.
    QVERIFY(writeWav(fixture("rate1000.wav"), 1000, 3000));
    // Holds a picture stream and no sound, for the case where a file opens but has nothing to
    // play.
    QVERIFY(run("ffmpeg",
        { "-nostdin", "-v", "error", "-f", "lavfi", "-i", "color=c=green:s=32x32:d=0.5", "-c:v",
            "mpeg4", fixture("video.mp4") }));
}

// channels is the count the node is asked to deliver, while sourceRate and sourceChannels are what
// it must report about the file. Opus decodes at 48 kHz, so its row expects 48000 although the
// tone it was made from has 44100.
void TestAPFileSourceNode::decodesLikeFfmpeg_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("sourceRate");
    QTest::addColumn<int>("sourceChannels");
    QTest::newRow("wav") << "tone.wav" << 2 << 44100 << 2;
    QTest::newRow("wav mono 44.1k") << "mono44k.wav" << 2 << 44100 << 1;
    QTest::newRow("mp3") << "tone.mp3" << 2 << 44100 << 2;
    QTest::newRow("flac") << "tone.flac" << 2 << 44100 << 2;
    QTest::newRow("ogg vorbis") << "tone.ogg" << 2 << 44100 << 2;
    QTest::newRow("opus") << "tone.opus" << 2 << 48000 << 2;
    QTest::newRow("m4a") << "tone.m4a" << 2 << 44100 << 2;
}

void TestAPFileSourceNode::decodesLikeFfmpeg()
{
    QFETCH(QString, file);
    QFETCH(int, channels);
    QFETCH(int, sourceRate);
    QFETCH(int, sourceChannels);
    // Blocks of 0.05 s at 48 kHz, so 2400 frames per tick. The same settings recur through most of
    // this file.
    APFileSourceNode node(48000, channels, 0.05f);
    QCOMPARE(node.openFile(fixture(file)), APFileSourceNode::NoError);
    QVERIFY(node.isFileOpen());
    // Opening alone must not start playback. The samples are read further down without play()
    // being called.
    QVERIFY(!node.isActive());
    QVERIFY(!node.isNetworkStream());
    QVERIFY(!node.isLive());
    QCOMPARE(node.getSourceSampleRate(), sourceRate);
    QCOMPARE(node.getSourceChannelCount(), sourceChannels);
    // Allows a tenth of a second because lossy formats pad the signal at its ends.
    QVERIFY2(
        std::fabs(node.getDuration() - 1.0) < 0.1, qPrintable(QString::number(node.getDuration())));
    QVERIFY(!node.getCodecName().isEmpty());
    // Checked for the two lossless formats, which were both encoded from 16-bit samples.
    if (file.endsWith(QLatin1String(".wav")) || file.endsWith(QLatin1String(".flac")))
        QCOMPARE(node.getBitsPerSample(), 16);
    QCOMPARE(node.getFilePath(), fixture(file));

    const std::vector<float> ours = nodeDecode(node, channels);
    const std::vector<float> ref = ffmpegDecode(fixture(file));
    QVERIFY(!ref.empty());
    // Same length to within a resampler's filter delay.
    const qint64 diffFrames = (qint64(ours.size()) - qint64(ref.size())) / channels;
    // 64 frames are about 1.3 ms at 48 kHz.
    QVERIFY2(std::llabs(diffFrames) <= 64,
        qPrintable(
            QStringLiteral("ours %1 ref %2 frames").arg(ours.size() / 2).arg(ref.size() / 2)));
    // The comparison covers the length both signals share, as the two may differ by the few frames
    // allowed above.
    const size_t n = std::min(ours.size(), ref.size());
    double maxDiff = 0.0;
    double energy = 0.0;
    for (size_t i = 0; i < n; ++i) {
        // Takes the worst single sample, so a swapped channel or a shift of a few frames fails
        // even if the rest matches. The limit of 0.002 is about 54 dB below full scale.
        maxDiff = std::max(maxDiff, double(std::fabs(ours[i] - ref[i])));
        energy += double(ref[i]) * ref[i];
    }
    // A mean square of 0.001 is an RMS level of about 0.03. Without this check two silent signals
    // would count as equal.
    QVERIFY(energy / double(n) > 0.001); // the reference is not silence
    QVERIFY2(maxDiff < 2e-3, qPrintable(QStringLiteral("max difference %1").arg(maxDiff)));
}

// "3/12" must read as 3, and "A1" as 0 because it does not start with a number. A missing tag is 0
// as well. The last row reads a file that has a cover, to show that it stays out unless asked for.
void TestAPFileSourceNode::tagsAndCoverArt_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("loadCover");
    QTest::addColumn<int>("track");
    QTest::addColumn<int>("disc");
    QTest::addColumn<QString>("mime");
    QTest::newRow("mp3 tags, track 3/12, disc A1") << "tone.mp3" << true << 3 << 0 << QString();
    QTest::newRow("flac tags") << "tone.flac" << true << 7 << 0 << QString();
    QTest::newRow("ogg tags") << "tone.ogg" << true << 0 << 0 << QString();
    QTest::newRow("mp3 png picture") << "cover.mp3" << true << 0 << 0 << "image/png";
    QTest::newRow("m4a jpeg cover") << "cover.m4a" << true << 0 << 0 << "image/jpeg";
    QTest::newRow("m4a cover not asked for") << "cover.m4a" << false << 0 << 0 << QString();
}

void TestAPFileSourceNode::tagsAndCoverArt()
{
    QFETCH(QString, file);
    QFETCH(bool, loadCover);
    QFETCH(int, track);
    QFETCH(int, disc);
    QFETCH(QString, mime);
    APFileSourceNode node(48000, 2, 0.05f);
    QCOMPARE(node.openFile(fixture(file), loadCover), APFileSourceNode::NoError);
    const APFileSourceNode::Metadata m = node.getMetadata();
    // The cover files were encoded without the tag list, so their text fields are not compared.
    if (file.startsWith(QLatin1String("tone"))) {
        QCOMPARE(m.title, QStringLiteral("Tone"));
        QCOMPARE(m.artist, QStringLiteral("Generator"));
        QCOMPARE(m.album, QStringLiteral("Fixtures"));
        QCOMPARE(m.genre, QStringLiteral("Test"));
        QCOMPARE(m.date, QStringLiteral("2024"));
    }
    QCOMPARE(m.track, track);
    QCOMPARE(m.disc, disc);
    QCOMPARE(m.coverArtMimeType, mime);
    // The picture and its type belong together: either both are present or both are empty.
    QCOMPARE(m.coverArt.isEmpty(), mime.isEmpty());
    // The leading bytes show that the picture arrives in its own encoding and matches the type
    // reported for it.
    if (mime == QLatin1String("image/png"))
        QVERIFY(m.coverArt.startsWith("\x89PNG"));
    if (mime == QLatin1String("image/jpeg"))
        QVERIFY(m.coverArt.startsWith("\xff\xd8\xff"));
    // Closing must drop the tags and the picture, or the next reader would see those of the
    // previous file.
    node.closeFile();
    QVERIFY(node.getMetadata().title.isEmpty());
    QVERIFY(node.getMetadata().coverArt.isEmpty());
}

void TestAPFileSourceNode::saveCoverArt()
{
    APFileSourceNode node(48000, 2, 0.05f);
    const QString target = fixture("saved-cover.bin");
    QCOMPARE(node.openFile(fixture("tone.flac"), true), APFileSourceNode::NoError);
    // The expected message has to be announced before the call that logs it, and the test fails if
    // it does not come.
    QTest::ignoreMessage(QtWarningMsg, "APFileSourceNode::saveCoverArt: No cover art available");
    QVERIFY(!node.saveCoverArt(target));
    // Without a picture the call must not leave an empty file behind.
    QVERIFY(!QFile::exists(target));

    // Opens a second file on the same node without closing the first, so the picture must come
    // from the new file.
    QCOMPARE(node.openFile(fixture("cover.mp3"), true), APFileSourceNode::NoError);
    QVERIFY(node.saveCoverArt(target));
    QFile f(target);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The picture is written byte for byte, with no re-encoding.
    QCOMPARE(f.readAll(), node.getMetadata().coverArt);
}

// The message column holds the beginning of the text, since the rows with a missing or special
// file have a path or a system reason after it.
void TestAPFileSourceNode::openFailures_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty path") << QString() << int(APFileSourceNode::OpenFailed)
                                << "APFileSourceNode::initDecoder: Could not open : ";
    QTest::newRow("missing file")
        << "/nonexistent/dir/x.mp3" << int(APFileSourceNode::OpenFailed)
        << "APFileSourceNode::initDecoder: Could not open /nonexistent/dir/x.mp3: ";
    QTest::newRow("video without audio")
        << "video.mp4" << int(APFileSourceNode::NoAudioStream)
        << "APFileSourceNode::initDecoder: No audio stream found in: ";
    // These are refused as not being regular files, before the decoder is reached, which is why
    // the expected message names openFile instead of initDecoder.
    for (const char *name : { "pipe.mp3", "zero.mp3", "urandom.flac", "folder.mp3" })
        QTest::newRow(name) << name << int(APFileSourceNode::OpenFailed)
                            << "APFileSourceNode::openFile: Not a regular file: ";
}

void TestAPFileSourceNode::openFailures()
{
    QFETCH(QString, path);
    QFETCH(int, code);
    QFETCH(QString, message);
    // Bare names are placed in the fixture directory. The empty path and the absolute one are
    // themselves the cases under test and stay as they are.
    if (!path.isEmpty() && !path.startsWith(QLatin1Char('/')))
        path = fixture(path);
    APFileSourceNode node(48000, 2, 0.05f);
    // A good file is opened first, so the empty path, zero duration and zero position checked
    // below prove that a failed open also lets go of the old file.
    QCOMPARE(node.openFile(fixture("tone.wav")), APFileSourceNode::NoError);
    // The text is escaped so that dots and brackets match literally. An expression may match part
    // of a message, which leaves room for the variable ending.
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QRegularExpression::escape(message)));
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(int(node.openFile(path)), code);
    // Opening a pipe without a writer would block and reading an endless device would not finish,
    // so the time limit is part of what is tested.
    QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(node.getLastErrorCode(), code);
    QVERIFY2(
        node.getLastErrorMessage().startsWith(message), qPrintable(node.getLastErrorMessage()));
    QVERIFY(!node.isFileOpen());
    QCOMPARE(node.getDuration(), 0.0);
    QVERIFY(node.getFilePath().isEmpty());
    QCOMPARE(node.getPosition(), 0.0);
    // With nothing open, play() must leave the node inactive.
    node.play();
    QVERIFY(!node.isActive());
}

// A file's tags reach the deck's title, the status documents and the
// station: they lose what steers a terminal or turns text round, as every
// title from outside does.
void TestAPFileSourceNode::hostileTagsReachTheMetadataCleaned()
{
    // The control characters, direction marks and the zero-width space vanish, while the line
    // separator between X and Y turns into a space. "[31m" stays, because without the escape
    // character in front it is plain text. The result is "Evil[31mREDevilX YZ".
    const QString hostile = QStringLiteral(
        "Evil\u0001\u0007\u001b[31mRED\u202eevil\u202c\u200bX\u2028Y\u2066Z\u2069\u009b");
    const QString path = fixture("hostile.mp3");
    QVERIFY(run("ffmpeg",
        { "-nostdin", "-v", "error", "-y", "-i", fixture("tone.wav"), "-c:a", "libmp3lame",
            "-metadata", "title=" + hostile, "-metadata", "artist=" + hostile, "-metadata",
            "album=" + hostile, path }));
    APFileSourceNode node(48000, 2, 0.05f);
    QCOMPARE(node.openFile(path, true), APFileSourceNode::NoError);
    const APFileSourceNode::Metadata m = node.getMetadata();
    for (const QString &text : { m.title, m.artist, m.album }) {
        QCOMPARE(text, QStringLiteral("Evil[31mREDevilX YZ"));
        // Checks by Unicode category as well, so a leftover invisible character is reported with
        // its code, which a comparison of two similar-looking strings would hide.
        for (const QChar c : text) {
            QVERIFY2(c.category() != QChar::Other_Control && c.category() != QChar::Other_Format
                    && c.category() != QChar::Separator_Line,
                qPrintable(QString::number(c.unicode(), 16)));
        }
    }
}

// A picture beyond the bound is neither copied nor handed on to be decoded;
// the audio opens as ever.
void TestAPFileSourceNode::coverBeyondTheBoundIsNotKept()
{
    const QString picture = fixture("huge.png");
    QFile file(picture);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // A PNG signature followed by padding up to 1024 bytes past the limit. The file does not have
    // to be a decodable picture, since it should be turned down by its size.
    QVERIFY(file.write("\x89PNG\r\n\x1a\n", 8) == 8);
    QVERIFY(file.resize(APFileSourceNode::MaxCoverArtBytes + 1024));
    file.close();
    const QString path = fixture("huge-cover.mp3");
    // The tag is assembled by hand in front of a plain MP3. Frame sizes are ordinary big-endian
    // numbers, while the size of the whole tag uses 7 bits per byte: a length of 300 is stored as
    // 00 00 02 2C. Mixing up the two would make the audio start at the wrong place.
    QVERIFY(run("python3",
        { "-c",
            "import struct, sys\n"
            "def frame(kind, body):\n"
            "    return kind + struct.pack('>I', len(body)) + b'\\0\\0' + body\n"
            "def syncsafe(n):\n"
            "    return bytes([(n >> 21) & 0x7f, (n >> 14) & 0x7f, (n >> 7) & 0x7f, n & 0x7f])\n"
            "image = open(sys.argv[1], 'rb').read()\n"
            "frames = frame(b'TIT2', b'\\0Huge') + frame(b'APIC', b'\\0image/png\\0\\x03\\0' + image)\n"
            "audio = open(sys.argv[2], 'rb').read()\n"
            "open(sys.argv[3], 'wb').write(b'ID3\\x03\\0\\0' + syncsafe(len(frames)) + frames + audio)\n",
            picture, fixture("part-stereo44.mp3"), path }));
    APFileSourceNode node(48000, 2, 0.05f);
    // Created before the open so that the message logged about the picture is caught.
    MessageCapture messages;
    QCOMPARE(node.openFile(path, true), APFileSourceNode::NoError);
    const APFileSourceNode::Metadata m = node.getMetadata();
    // The title sits in the same tag as the picture, so its arrival shows that the tag was read
    // and just the picture left out.
    QCOMPARE(m.title, QStringLiteral("Huge"));
    QVERIFY(m.coverArt.isEmpty());
    QVERIFY(m.coverArtMimeType.isEmpty());
    QVERIFY(messages.countContaining(QStringLiteral("is beyond")) > 0);
    QVERIFY(node.getDuration() > 0.5);
    // The picture let go, the audio seeks and plays as ever.
    QCOMPARE(node.seek(0.5), APFileSourceNode::NoError);
    // Back to the start, so that the decode below covers the file from its beginning.
    QCOMPARE(node.seek(0.0), APFileSourceNode::NoError);
    // The size counts both channels, so 48000 values are 24000 frames or half a second of the 2 s
    // file.
    QVERIFY(nodeDecode(node, 2).size() > 48000);
}

// The question comes under the open lock, before anything is closed.
void TestAPFileSourceNode::openNoLongerWantedLeavesTheNodeAlone()
{
    APFileSourceNode node(48000, 2, 0.05f);
    const QString tone = fixture("tone.wav");
    QCOMPARE(node.openFile(tone), APFileSourceNode::NoError);
    // Playback is running, so the checks that follow show that the refused open neither closed nor
    // paused the current file.
    node.play();
    int asked = 0;
    // The file does not exist. Had the node tried to open it, the result would be OpenFailed, so
    // Aborted shows that the answer was taken first.
    QCOMPARE(node.openFile(fixture("missing.wav"), false,
                 [&asked] {
                     ++asked;
                     return false;
                 }),
        APFileSourceNode::Aborted);
    QCOMPARE(asked, 1);
    QVERIFY(node.isFileOpen());
    QVERIFY(node.isActive());
    QCOMPARE(node.getFilePath(), tone);
    // An abort left over from before does not cut a wanted open short.
    node.abortIo();
    QCOMPARE(node.openFile(tone, false, [] { return true; }), APFileSourceNode::NoError);
}

namespace {

// Records the node's signals in the order they arrive.
struct SignalLog
{
    // Runs of position signals are merged into one entry, so expected sequences do not depend on
    // the number of ticks. The separate list keeps every value.
    QStringList events;
    QList<double> positions;

    // The lambdas hold a pointer to this log, so it must stay where it is while the node can emit.
    // Connected without a receiver object, they run directly in the emitting thread, which keeps
    // the order of the entries true.
    void attach(APFileSourceNode &node)
    {
        QObject::connect(&node, &APFileSourceNode::activeStateChanged, [this](bool a) {
            events << (a ? QStringLiteral("active") : QStringLiteral("inactive"));
        });
        QObject::connect(&node, &APFileSourceNode::playbackFinished,
            [this] { events << QStringLiteral("finished"); });
        QObject::connect(
            &node, &APFileSourceNode::connectionLost, [this] { events << QStringLiteral("lost"); });
        QObject::connect(&node, &APFileSourceNode::positionChanged, [this](double p) {
            positions << p;
            // Three ticks in a row add three values to positions but one "position" to events. A
            // new entry starts once another signal has come between.
            if (events.isEmpty() || events.last() != QLatin1String("position"))
                events << QStringLiteral("position");
        });
    }
};

} // namespace

void TestAPFileSourceNode::ticksWithoutSource()
{
    APFileSourceNode node(48000, 2, 0.05f);
    // 48000 frames per second * 0.05 s = 2400 frames per block.
    QCOMPARE(node.getNodeParams().outFrameCount, 2400);
    SignalLog log;
    log.attach(node);
    QSignalSpy out(&node, &APBaseNode::outSignal);
    // Plants a value in the output buffer so the loop at the end proves that a tick without a
    // source clears it, instead of finding zeros that were there already.
    node.getOutputPort(0)->channelBuffers[0][7] = 1.0f;
    node.play();
    node.pause();
    node.timerSlot();
    node.timerSlot();
    // A block goes out per tick even with nothing open, but play() and pause() cause no signal of
    // their own.
    QCOMPARE(out.count(), 2);
    QVERIFY(log.events.isEmpty());
    for (float *buf : node.getOutputPort(0)->channelBuffers)
        for (int i = 0; i < 2400; ++i)
            QCOMPARE(buf[i], 0.0f);
}

void TestAPFileSourceNode::playsToTheEnd()
{
    APFileSourceNode node(48000, 2, 0.05f);
    QCOMPARE(node.openFile(fixture("short.wav")), APFileSourceNode::NoError);
    const double duration = node.getDuration();
    SignalLog log;
    log.attach(node);
    node.play();
    QVERIFY(node.isActive());
    qint64 nonZeroFrames = 0;
    int ticks = 0;
    float *left = node.getOutputPort(0)->channelBuffers[0];
    // The limit of 100 ticks keeps a node that does not finish from hanging the test.
    while (node.isActive() && ticks < 100) {
        node.timerSlot();
        ++ticks;
        // Keeps the position just past the last non-zero frame, not a count of non-zero ones. A
        // last sound at index 2399 of tick 6 gives 5 * 2400 + 2399 + 1 = 14400.
        for (int i = 0; i < 2400; ++i)
            if (left[i] != 0.0f)
                nonZeroFrames = qint64(ticks - 1) * 2400 + i + 1;
    }
    // 0.3 s = 14400 frames: 6 full blocks, then one block of padding only when
    // the resampler's tail spills over.
    QVERIFY2(ticks >= 6 && ticks <= 7, qPrintable(QString::number(ticks)));
    // The upper bound shows that nothing sounds after the real end, and the lower one leaves 400
    // frames for a tone that ends near zero.
    QVERIFY(nonZeroFrames > 14000 && nonZeroFrames <= 14400);
    // The node turns inactive before it reports the end, so a listener to playbackFinished already
    // finds it stopped.
    QCOMPARE(log.events, QStringList({ "active", "position", "inactive", "finished" }));
    // The last block is longer than the audio left in the file, yet the reported position must not
    // run past the duration.
    for (double p : log.positions)
        QVERIFY(p <= duration);
    QCOMPARE(node.getPosition(), duration);
    QVERIFY(node.isFinished());
    // play in Finished leaves again at the next tick.
    log.events.clear();
    node.play();
    node.timerSlot();
    QCOMPARE(log.events, QStringList({ "active", "position", "inactive", "finished" }));
}

void TestAPFileSourceNode::stopRewindsAndPauseIsQuiet()
{
    APFileSourceNode node(48000, 2, 0.05f);
    QCOMPARE(node.openFile(fixture("tone.wav")), APFileSourceNode::NoError);
    float *left = node.getOutputPort(0)->channelBuffers[0];
    node.play();
    node.timerSlot();
    // A copy, because the next tick writes into the same buffer.
    const std::vector<float> firstBlock(left, left + 2400);
    node.timerSlot();
    node.timerSlot();
    // Three ticks of 0.05 s each.
    QVERIFY(std::fabs(node.getPosition() - 0.15) < 1e-9);

    SignalLog log;
    log.attach(node);
    node.stop();
    // Stopping sends the state change but no position signal, although the position goes back to
    // 0.
    QCOMPARE(log.events, QStringList({ "inactive" }));
    QCOMPARE(node.getPosition(), 0.0);
    node.pause(); // inactive: nothing
    QCOMPARE(log.events, QStringList({ "inactive" }));

    node.play();
    node.timerSlot();
    // Sample for sample the same as the first block, which requires the rewind to clear leftover
    // decoder and resampler data too.
    QCOMPARE(std::vector<float>(left, left + 2400), firstBlock);
    node.pause();
    QCOMPARE(log.events, QStringList({ "inactive", "active", "position", "inactive" }));
    const double pos = node.getPosition();
    // The position is compared for equality, so a paused tick must not advance it at all.
    node.timerSlot(); // paused: silence, position kept
    QCOMPARE(node.getPosition(), pos);
    QCOMPARE(left[100], 0.0f);
}

void TestAPFileSourceNode::seekKeepsPositionAndFailsWhenClosed()
{
    APFileSourceNode node(48000, 2, 0.05f);
    QCOMPARE(node.seek(0.5), APFileSourceNode::SeekFailed);
    QCOMPARE(node.getLastErrorCode(), 0); // nothing open: no message

    QCOMPARE(node.openFile(fixture("short.wav")), APFileSourceNode::NoError);
    node.play();
    // Plays to the end, so the seek below starts from the finished state and has to leave it.
    while (node.isActive())
        node.timerSlot();
    QVERIFY(node.isFinished());
    QCOMPARE(node.seek(0.1), APFileSourceNode::NoError);
    QVERIFY(!node.isFinished());
    // The seek takes effect in the reported position at once, without waiting for the next tick.
    QCOMPARE(node.getPosition(), 0.1);
    node.play();
    node.timerSlot();
    QVERIFY(std::fabs(node.getPosition() - 0.15) < 1e-9);
    // Wav seeks exactly: 0.1 s in and one block played, 0.15 s remain.
    std::vector<float> rest = nodeDecode(node, 2);
    // 0.15 s * 48000 = 7200 frames, with the same 64-frame allowance as elsewhere.
    QVERIFY2(std::llabs(qint64(rest.size() / 2) - 7200) <= 64,
        qPrintable(QString::number(rest.size() / 2)));
}

void TestAPFileSourceNode::reopenWhilePlayingDeactivatesFirst()
{
    APFileSourceNode node(48000, 2, 0.05f);
    QCOMPARE(node.openFile(fixture("tone.wav")), APFileSourceNode::NoError);
    node.play();
    // Attached after play(), so the "active" from the first file is not in the log.
    SignalLog log;
    log.attach(node);
    QCOMPARE(node.openFile(fixture("tone.flac")), APFileSourceNode::NoError);
    QCOMPARE(log.events, QStringList({ "inactive" }));
    QVERIFY(!node.isActive());
    QCOMPARE(node.getFilePath(), fixture("tone.flac"));
    // The node is inactive already, so closing must not send a second "inactive".
    node.closeFile();
    QVERIFY(!node.isFileOpen());
    QCOMPARE(log.events, QStringList({ "inactive" }));
}

void TestAPFileSourceNode::readSamplesNearTheEnd()
{
    APFileSourceNode node(48000, 2, 0.05f);
    std::vector<float> a(10000), b(10000);
    float *ptrs[2] = { a.data(), b.data() };
    // A node with nothing open reports 0 frames, the same answer as at the end of a file.
    QCOMPARE(node.readSamples(ptrs, 100), 0);
    QCOMPARE(node.openFile(fixture("short.wav")), APFileSourceNode::NoError);
    // The file has 14400 frames: the first read is filled completely, the second gets the
    // remaining 4400 or so, and the third gets nothing and leaves the node finished.
    QCOMPARE(node.readSamples(ptrs, 10000), 10000);
    const int tail = node.readSamples(ptrs, 10000);
    QVERIFY(tail > 4000 && tail < 10000);
    QCOMPARE(node.readSamples(ptrs, 10000), 0);
    QVERIFY(node.isFinished());
}

void TestAPFileSourceNode::timerDeliversBlocksAtBlockRate()
{
    APFileSourceNode node(48000, 2, 0.05f);
    QCOMPARE(node.openFile(fixture("tone.wav")), APFileSourceNode::NoError);
    QSignalSpy out(&node, &APBaseNode::outSignal);
    QSignalSpy position(&node, &APFileSourceNode::positionChanged);
    // The timer is started before play(), and blocks go out whether or not the source is active.
    node.setDecodeTimerRunning(true);
    QVERIFY(node.isDecodeTimerRunning());
    node.play();
    QElapsedTimer clock;
    clock.start();
    // Ten blocks should arrive in about 0.5 s, and the limit of 3 s leaves room for a loaded
    // machine.
    QTRY_VERIFY_WITH_TIMEOUT(out.count() >= 10, 3000);
    const qint64 elapsed = clock.elapsed();
    // Ten 50 ms ticks take about half a second of wall clock.
    QVERIFY2(elapsed >= 400, qPrintable(QString::number(elapsed)));
    // One fewer than the blocks, which leaves room for a block that went out without a position.
    QVERIFY(position.count() >= 9);
    // Stopping the timer also ends playback, which the next two checks confirm.
    node.setDecodeTimerRunning(false);
    QVERIFY(!node.isActive());
    QVERIFY(!node.isDecodeTimerRunning());
    const int count = out.count();
    // 150 ms would be three more blocks if the timer were still running.
    QTest::qWait(150);
    QCOMPARE(out.count(), count);
}

void TestAPFileSourceNode::idleSourceParksItsTimerUntilPlay()
{
    // Allowed to park, an idle source sends nothing and its timer stops;
    // play() starts it again, and a withdrawn permission brings back the
    // silence it sends while idle.
    APFileSourceNode node(48000, 2, 0.02f);
    QCOMPARE(node.openFile(fixture("tone.wav")), APFileSourceNode::NoError);
    QSignalSpy out(&node, &APBaseNode::outSignal);
    node.setDecodeTimerRunning(true);
    // Without leave to park, an idle source keeps sending blocks, here silent ones.
    QTRY_VERIFY_WITH_TIMEOUT(out.count() >= 2, 3000);
    node.setParkWhenIdle(true);
    QTRY_VERIFY_WITH_TIMEOUT(node.isParked(), 3000);
    int count = int(out.count());
    // 120 ms is six blocks of 20 ms, so an unchanged count shows that the timer has really
    // stopped.
    QTest::qWait(120);
    QCOMPARE(out.count(), count);

    node.play();
    QTRY_VERIFY_WITH_TIMEOUT(out.count() >= count + 3, 3000);
    QVERIFY(!node.isParked());
    float peak = 0.0f;
    // One block is 48000 * 0.02 = 960 frames. The peak check makes sure the restarted timer
    // delivers the tone and not more silence.
    for (float v : std::vector<float>(node.getOutputPort(0)->channelBuffers[0],
             node.getOutputPort(0)->channelBuffers[0] + 960))
        peak = std::max(peak, std::fabs(v));
    QVERIFY(peak > 0.1f);

    node.pause();
    QTRY_VERIFY_WITH_TIMEOUT(node.isParked(), 3000);
    // Withdrawing the permission has to wake the timer by itself, since play() is not called again
    // here.
    node.setParkWhenIdle(false);
    count = int(out.count());
    QTRY_VERIFY_WITH_TIMEOUT(out.count() >= count + 3, 3000);
    QVERIFY(!node.isParked());
    node.setDecodeTimerRunning(false);
}

void TestAPFileSourceNode::transportFromAnotherThreadWhilePlaying()
{
    // The node ticks on its own thread, as on the audio processor thread,
    // while this thread opens, seeks and closes as the player does.
    std::atomic<bool> deleted { false }; // set up before the thread starts
    QThread audio;
    audio.start();
    // Created without a parent, because an object that has one cannot be moved to another thread.
    auto *node = new APFileSourceNode(48000, 2, 0.01f);
    node->moveToThread(&audio);
    std::atomic<int> blocks { 0 };
    // The direct connection counts in the thread that emits, without queueing events. That is why
    // the counter is atomic.
    connect(
        node, &APBaseNode::outSignal, node, [&blocks] { ++blocks; }, Qt::DirectConnection);
    node->setDecodeTimerRunning(true);
    const QStringList files { fixture("tone.mp3"), fixture("short.wav"), fixture("tone.ogg") };
    for (int round = 0; round < 12; ++round) {
        // The three files take turns: rounds 0, 3, 6 and 9 open the MP3, the next ones the WAV and
        // then the Ogg file. They differ in format and length.
        QCOMPARE(node->openFile(files.at(round % files.size())), APFileSourceNode::NoError);
        node->play();
        QTest::qWait(15);
        // 0.2 s lies inside even the shortest file, which lasts 0.3 s.
        node->seek(0.2);
        QVERIFY(node->getPosition() >= 0.0);
        node->pause();
        node->play();
        QTest::qWait(10);
        node->stop();
        // Odd rounds close the file. After even rounds it stays open, so the next openFile has to
        // replace it while the other thread keeps ticking.
        if (round % 2)
            node->closeFile();
    }
    QTRY_VERIFY(blocks.load() > 10);
    // Ends the ticking before the last close, so the node is at rest when its deletion is queued.
    node->setDecodeTimerRunning(false);
    node->closeFile();
    QVERIFY(!node->isActive());
    // Deleted on its own thread; the atomic, unlike the futex a blocking
    // queued call waits on, shows ThreadSanitizer the order.
    QMetaObject::invokeMethod(node, [node, &deleted] {
        delete node;
        deleted.store(true);
    });
    // The deletion runs in the event loop of the other thread, so that loop may be told to quit
    // once the flag shows it is done.
    QTRY_VERIFY(deleted.load());
    audio.quit();
    // A QThread object must not be destroyed while its thread is still running.
    audio.wait();
}

// The joined files expect 2 + 2 = 4 s. The last row has 3000 frames at 1000 Hz, hence 3 s, and a
// tone of 1000 / 8 = 125 Hz.
void TestAPFileSourceNode::sourcesThatChangeShapePlayInFull_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<double>("seconds");
    QTest::addColumn<double>("toneHz"); // of the last part
    QTest::newRow("stereo then mono") << "stereo-then-mono.mp3" << 4.0 << 440.0;
    QTest::newRow("44.1 kHz then 22.05 kHz") << "rate-change.mp3" << 4.0 << 440.0;
    QTest::newRow("mono 22.05 kHz then stereo 48 kHz") << "mono-then-stereo.mp3" << 4.0 << 440.0;
    QTest::newRow("FLAC, 65535-sample frames at 8 kHz") << "large-frames.flac" << 30.0 << 440.0;
    QTest::newRow("lowest accepted rate") << "rate1000.wav" << 3.0 << 125.0;
}

void TestAPFileSourceNode::sourcesThatChangeShapePlayInFull()
{
    QFETCH(QString, file);
    QFETCH(double, seconds);
    QFETCH(double, toneHz);
    APFileSourceNode node(48000, 2, 0.05f);
    QCOMPARE(node.openFile(fixture(file)), APFileSourceNode::NoError);
    const std::vector<float> ours = nodeDecode(node, 2);
    // The node must reach the real end of the file and not stop at the place where the format
    // changes.
    QVERIFY(node.isFinished());
    // Each joined MP3 adds its encoder delay and padding, about 50 ms.
    const double got = double(ours.size() / 2) / 48000.0;
    QVERIFY2(std::fabs(got - seconds) < 0.15, qPrintable(QString::number(got)));
    // Played at the rate of the part it came from, not at the first part's.
    const double hz = toneFrequency(ours, 2, seconds - 1.5, seconds - 0.3);
    // For a 4 s file the window runs from 2.5 s to 3.7 s, well inside the second part. A 22.05 kHz
    // part played as 44.1 kHz would sound at 880 Hz, far outside the 2 percent allowed.
    QVERIFY2(std::fabs(hz - toneHz) < toneHz * 0.02, qPrintable(QString::number(hz)));
}

// 999 Hz sits one below the 1000 Hz that the previous slot expects to play, so the two together
// fix the lower limit.
void TestAPFileSourceNode::absurdSampleRatesAreRefused_data()
{
    QTest::addColumn<quint32>("rate");
    QTest::newRow("1 Hz") << quint32(1);
    QTest::newRow("999 Hz") << quint32(999);
    QTest::newRow("4 MHz") << quint32(4000000);
}

void TestAPFileSourceNode::absurdSampleRatesAreRefused()
{
    // 80 KB that would resample to gigabytes.
    QFETCH(quint32, rate);
    const QString path = fixture(QStringLiteral("rate%1.wav").arg(rate));
    // At a claimed 1 Hz, 20000 frames last 20000 s. At 48 kHz in stereo floats that would be 20000
    // * 48000 * 8 bytes, about 7.7 GB.
    QVERIFY(writeWav(path, rate, 20000));
    APFileSourceNode node(48000, 2, 0.05f);
    const QString message
        = QStringLiteral("APFileSourceNode::initResampler: Unsupported sample rate %1 Hz")
              .arg(rate);
    QTest::ignoreMessage(QtCriticalMsg, qPrintable(message));
    // The file itself is well formed, so the refusal has to come from the resampler setup and
    // carry its own error code.
    QCOMPARE(node.openFile(path), APFileSourceNode::ResamplerFailed);
    QCOMPARE(node.getLastErrorCode(), int(APFileSourceNode::ResamplerFailed));
    QCOMPARE(node.getLastErrorMessage(), message);
    QVERIFY(!node.isFileOpen());
    // The rate read from the header must not remain after the failed open.
    QCOMPARE(node.getSourceSampleRate(), 0);
}

// A 64-channel WAV has no channel order FFmpeg can rematrix by itself; its
// channels are folded onto the graph's two.
void TestAPFileSourceNode::manyChannelsWithoutAnOrderArePlayed()
{
    const QString path = fixture(QStringLiteral("ch64.wav"));
    // sox writes one second of the same 440 Hz tone to all 64 channels.
    QVERIFY(run(QStringLiteral("sox"),
        { "-n", "-r", "48000", "-c", "64", "-b", "16", path, "synth", "1", "sine", "440" }));
    APFileSourceNode node(48000, 2, 0.05f);
    QCOMPARE(node.openFile(path), APFileSourceNode::NoError);
    QCOMPARE(node.getSourceChannelCount(), 64);
    const std::vector<float> ours = nodeDecode(node, 2);
    // One second at the graph's own rate, so 48000 frames are expected.
    QVERIFY2(std::llabs(qint64(ours.size() / 2) - 48000) <= 64, qPrintable(QString::number(ours.size() / 2)));
    float peak = 0.0f;
    for (float v : ours)
        peak = std::max(peak, std::fabs(v));
    // The fold must neither lose the signal nor add 64 equal channels up beyond full scale.
    QVERIFY2(peak > 0.5f && peak <= 1.0f, qPrintable(QString::number(peak)));
    QVERIFY(std::fabs(toneFrequency(ours, 2, 0.2, 0.8) - 440.0) < 5.0);
}

// The first rate needs no conversion and the second goes through the resampler, where one bad
// value could spread to the samples around it.
void TestAPFileSourceNode::samplesThatAreNotNumbersPlayAsSilence_data()
{
    QTest::addColumn<int>("rate");
    QTest::newRow("at the graph's rate") << 48000;
    QTest::newRow("resampled") << 44100;
}

void TestAPFileSourceNode::samplesThatAreNotNumbersPlayAsSilence()
{
    // The tone around them plays as it is; the bad stretch is silence, and the
    // log names the file once.
    QFETCH(int, rate);
    const QString path = fixture(QStringLiteral("bad%1.wav").arg(rate));
    // The file lasts 1.5 s, with the bad stretch between 0.5 s and 1.0 s. The windows below are
    // built around these times.
    QVERIFY(SoundFixtures::writeFloatWavWithBadSamples(path, rate, 1.5, 0.5, 1.0));
    MessageCapture log;
    APFileSourceNode node(48000, 2, 0.05f);
    QCOMPARE(node.openFile(path), APFileSourceNode::NoError);
    const std::vector<float> ours = nodeDecode(node, 2);
    // 1.5 s * 48000 = 72000 frames, so the bad stretch is replaced and not cut out.
    QVERIFY2(std::llabs(qint64(ours.size() / 2) - 72000) <= 64,
        qPrintable(QString::number(ours.size() / 2)));
    // Looks at both channels between two times. A value that is not finite turns the result into
    // infinity, which then stays, because std::max on its own would pass over a NaN unnoticed.
    auto peak = [&ours](double from, double to) {
        float p = 0.0f;
        for (size_t i = size_t(from * 48000) * 2; i < size_t(to * 48000) * 2 && i < ours.size();
             ++i)
            p = std::isfinite(ours[i]) ? std::max(p, std::fabs(ours[i]))
                                       : std::numeric_limits<float>::infinity();
        return p;
    };
    QVERIFY2(peak(0.0, 1.5) <= 0.51f, qPrintable(QString::number(peak(0.0, 1.5))));
    // Leaves 10 ms at either edge for the resampler's transition, and demands exact zeros between
    // them.
    QVERIFY2(peak(0.51, 0.99) == 0.0f, qPrintable(QString::number(peak(0.51, 0.99))));
    QVERIFY(peak(0.1, 0.45) > 0.45f);
    // The tone must come back at its usual level after the gap, so the bad values may not linger
    // in the resampler.
    QVERIFY(peak(1.05, 1.45) > 0.45f);
    QVERIFY(std::fabs(toneFrequency(ours, 2, 1.05, 1.45) - 440.0) < 10.0);
    QVERIFY(node.replacedBadSamples());
    // Polls because the message need not have been logged by the time decoding returns.
    QTRY_COMPARE(log.countContaining(
                     QStringLiteral("bad%1.wav' holds samples that are not numbers").arg(rate)),
        1);
    // Delivers whatever is still queued before counting again, so a late second message would be
    // noticed.
    QCoreApplication::processEvents();
    QCOMPARE(log.countContaining(QStringLiteral("not numbers")), 1);

    // The next file starts clean.
    QCOMPARE(node.openFile(fixture("tone.wav")), APFileSourceNode::NoError);
    // The flag belongs to the file that is open, so a new open has to clear it.
    QVERIFY(!node.replacedBadSamples());
}

ORVIX_TEST_MAIN_APP(TestAPFileSourceNode, QCoreApplication)
#include "tst_APFileSourceNode.moc"
