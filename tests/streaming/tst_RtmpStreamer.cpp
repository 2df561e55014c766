#include "LoopbackPort.h"
#include "MessageCapture.h"
#include "SilentTcpPeer.h"
#include "TestGuard.h"

#include "foundation/Translations.h"
#include "streaming/AdtsFrameCutter.h"
#include "streaming/FfmpegLogCapture.h"
#include "streaming/RtmpStreamer.h"
#include "streaming/RtmpVideoEncoder.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <thread>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/error.h>
#include <libavutil/log.h>
}

// What the RTMP streamer decides without a server: the URL it opens and the
// one it shows, the cutting of ADTS frames, the judgement of refusals, the
// picture's time stamps and key frames, the pictures, the masking of secrets
// in FFmpeg's messages, and the failures that come before any server answers.
class TestRtmpStreamer : public QObject
{
    Q_OBJECT

private slots:
    // The program's English, with its plural forms ("1 channel", "2 channels").
    void initTestCase() { Translations::install(*QCoreApplication::instance(), QStringLiteral("en")); }
    void urlIsComposedAndShownWithoutSecrets_data();
    void urlIsComposedAndShownWithoutSecrets();
    void cutterFindsWholeFramesOnly_data();
    void cutterFindsWholeFramesOnly();
    void cutterCountsSamplesAgainstTheStationRate_data();
    void cutterCountsSamplesAgainstTheStationRate();
    void refusalsAreClassified_data();
    void refusalsAreClassified();
    void frameRateIsAtLeastOne_data();
    void frameRateIsAtLeastOne();
    void pictureTimeFollowsTheAudio_data();
    void pictureTimeFollowsTheAudio();
    void keyFramesComeEveryTwoSeconds();
    void stillIsLetterboxedOnBlack_data();
    void stillIsLetterboxedOnBlack();
    void picturesFollowTheImageSource();
    void h264EncoderIsLookedUpByNameInOrder();
    void ffmpegMessagesAreMaskedAndCapturedPerThread();
    void setupFailuresStoreANonZeroCode_data();
    void setupFailuresStoreANonZeroCode();
    void nothingListeningIsRefused_data();
    void nothingListeningIsRefused();
    void silentServerIsGivenUpAfterTheTimeout();
};

namespace {

// An ADTS frame of length bytes (AAC LC) with the given header fields.
QByteArray adtsFrame(
    int length, int rateIndex = 3, int blocks = 1, bool crc = false, int channelConfig = 2)
{
    QByteArray frame(qMax(length, 9), '\0');
    auto *p = reinterpret_cast<uchar *>(frame.data());
    p[0] = 0xFF;
    p[1] = crc ? 0xF0 : 0xF1;
    p[2] = uchar((1 << 6) | (rateIndex << 2) | ((channelConfig >> 2) & 1));
    p[3] = uchar(((channelConfig & 3) << 6) | ((length >> 11) & 3));
    p[4] = uchar((length >> 3) & 0xFF);
    p[5] = uchar(((length & 7) << 5) | 0x1F);
    p[6] = uchar(0xFC | (blocks - 1));
    frame.truncate(qMax(length, 7));
    return frame;
}

QString unusedLoopbackUrl()
{
    return QStringLiteral("rtmp://127.0.0.1:%1/live").arg(LoopbackPort::freeTcpPort());
}

bool isUniform(const QImage &image, QRgb colour)
{
    for (int y = 0; y < image.height(); y += 37)
        for (int x = 0; x < image.width(); x += 41)
            if (image.pixel(x, y) != colour)
                return false;
    return true;
}

} // namespace

void TestRtmpStreamer::urlIsComposedAndShownWithoutSecrets_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("composed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("RTMPS scheme in capitals, key") << "RTMPS://host/app"
                                                   << "k3y"
                                                   << "rtmps://host/app/k3y"
                                                   << "rtmps://host/app";
    QTest::newRow("no scheme, trailing slash") << "host/app/"
                                               << "k3y"
                                               << "rtmp://host/app/k3y"
                                               << "rtmp://host/app/";
    QTest::newRow("empty key, unchanged") << "rtmp://host/app"
                                          << ""
                                          << "rtmp://host/app"
                                          << "rtmp://host/app";
    QTest::newRow("mixed-case rtmp scheme") << "RtMp://host:1935/live"
                                            << "abc"
                                            << "rtmp://host:1935/live/abc"
                                            << "rtmp://host:1935/live";
    QTest::newRow("user-info is kept for FFmpeg but never shown") << "rtmp://pub:s3cret@host/app"
                                                                  << "k"
                                                                  << "rtmp://pub:s3cret@host/app/k"
                                                                  << "rtmp://host/app";
    QTest::newRow("an @ in the path is no user-info") << "rtmp://host/app@x"
                                                      << ""
                                                      << "rtmp://host/app@x"
                                                      << "rtmp://host/app@x";
}

void TestRtmpStreamer::urlIsComposedAndShownWithoutSecrets()
{
    QFETCH(QString, url);
    QFETCH(QString, key);
    QFETCH(QString, composed);
    QFETCH(QString, shown);
    QCOMPARE(RtmpStreamer::composeUrl(url, key), composed);
    QCOMPARE(RtmpStreamer::urlForDisplay(url), shown);
    const QStringList secrets = RtmpStreamer::secretsOf(url, key);
    const QString masked = FfmpegLogCapture::masked(composed, secrets);
    if (!key.isEmpty())
        QVERIFY2(!masked.contains(key), qPrintable(masked));
    QVERIFY2(!masked.contains(QLatin1String("s3cret")), qPrintable(masked));
    QVERIFY(masked.contains(QLatin1String("host")));
}

void TestRtmpStreamer::cutterFindsWholeFramesOnly_data()
{
    QTest::addColumn<QList<QByteArray>>("chunks");
    QTest::addColumn<int>("frames");
    QTest::addColumn<int>("dropped");
    QTest::addColumn<int>("left");

    const QByteArray frame = adtsFrame(100);
    // The start of the frame after: out of step, a frame counts once it is seen.
    const QByteArray next = adtsFrame(100).left(7);
    QTest::newRow("one frame, then the next header")
        << QList<QByteArray> { frame + next } << 1 << 0 << 7;
    QTest::newRow("a lone frame waits for the next header")
        << QList<QByteArray> { frame } << 0 << 0 << 100;
    QTest::newRow("bad first byte, then a frame")
        << QList<QByteArray> { QByteArray(1, '\x12') + frame + next } << 1 << 1 << 7;
    QTest::newRow("seven bytes of junk lose one byte, six wait")
        << QList<QByteArray> { QByteArray(7, '\x55') } << 0 << 1 << 6;
    QTest::newRow("length 5, below the header size, is no header")
        << QList<QByteArray> { adtsFrame(5) + QByteArray(10, '\0') } << 0 << 11 << 6;
    QTest::newRow("length 8 with a CRC (9-byte header) is no header")
        << QList<QByteArray> { adtsFrame(8, 3, 1, true) } << 0 << 2 << 6;
    QTest::newRow("length 7 without CRC is a frame")
        << QList<QByteArray> { adtsFrame(7) + next } << 1 << 0 << 7;
    QTest::newRow("frame split over three chunks")
        << QList<QByteArray> { frame.left(3), frame.mid(3, 50), frame.mid(53) + next } << 1 << 0
        << 7;
    QTest::newRow("a frame and the start of the next")
        << QList<QByteArray> { frame + frame.left(20) } << 1 << 0 << 20;
    QTest::newRow("in step, a frame needs no successor")
        << QList<QByteArray> { frame + frame.left(7), frame.mid(7) } << 2 << 0 << 0;
    QTest::newRow("header-like bytes whose frame ends inside audio")
        << QList<QByteArray> { adtsFrame(20).left(7) + frame + next } << 1 << 7 << 7;
    QTest::newRow("a successor of another configuration confirms nothing")
        << QList<QByteArray> { frame + adtsFrame(100, 4) + next } << 0 << 200 << 7;
    QTest::newRow("largest length, 8191")
        << QList<QByteArray> { adtsFrame(8191), adtsFrame(8191) } << 2 << 0 << 0;
}

void TestRtmpStreamer::cutterFindsWholeFramesOnly()
{
    QFETCH(QList<QByteArray>, chunks);
    QFETCH(int, frames);
    QFETCH(int, dropped);
    QFETCH(int, left);
    AdtsFrameCutter cutter;
    int found = 0;
    for (const QByteArray &chunk : chunks) {
        cutter.append(chunk);
        AdtsFrameCutter::Frame frame;
        while (cutter.next(frame)) {
            QCOMPARE(quint8(frame.data[0]), quint8(0xFF));
            ++found;
            cutter.consume();
        }
    }
    QCOMPARE(found, frames);
    QCOMPARE(cutter.droppedBytes(), qint64(dropped));
    QCOMPARE(cutter.buffered(), qsizetype(left));
}

void TestRtmpStreamer::cutterCountsSamplesAgainstTheStationRate_data()
{
    QTest::addColumn<int>("stationRate");
    QTest::addColumn<int>("rateIndex");
    QTest::addColumn<int>("blocks");
    QTest::addColumn<int>("samples");
    QTest::newRow("48000 station, index 3 (48000)") << 48000 << 3 << 1 << 1024;
    QTest::newRow("48000 station, index 6 (24000): HE-AAC core") << 48000 << 6 << 1 << 2048;
    QTest::newRow("44100 station, index 4 (44100)") << 44100 << 4 << 1 << 1024;
    QTest::newRow("44100 station, index 7 (22050)") << 44100 << 7 << 1 << 2048;
    QTest::newRow("48000 station, index 3, two blocks") << 48000 << 3 << 2 << 2048;
    QTest::newRow("48000 station, index 6, four blocks") << 48000 << 6 << 4 << 8192;
    QTest::newRow("32000 station, index 3 (48000)") << 32000 << 3 << 1 << 1024;
    QTest::newRow("index 13 (reserved)") << 48000 << 13 << 1 << 1024;
    QTest::newRow("absurd station rate 1 Hz") << 1 << 3 << 1 << 1024;
}

void TestRtmpStreamer::cutterCountsSamplesAgainstTheStationRate()
{
    QFETCH(int, stationRate);
    QFETCH(int, rateIndex);
    QFETCH(int, blocks);
    QFETCH(int, samples);
    AdtsFrameCutter cutter;
    cutter.setStationRate(stationRate);
    cutter.append(adtsFrame(64, rateIndex, blocks) + adtsFrame(64, rateIndex, blocks));
    AdtsFrameCutter::Frame frame;
    QVERIFY(cutter.next(frame));
    QCOMPARE(frame.samples, samples);
    QCOMPARE(frame.rateIndex, rateIndex);
}

void TestRtmpStreamer::refusalsAreClassified_data()
{
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("captured");
    QTest::addColumn<int>("failureClass");
    QTest::newRow("refused") << AVERROR(ECONNREFUSED) << "" << int(RtmpStreamer::Unreachable);
    QTest::newRow("timed out") << AVERROR(ETIMEDOUT) << "" << int(RtmpStreamer::Unreachable);
    QTest::newRow("host unreachable")
        << AVERROR(EHOSTUNREACH) << "" << int(RtmpStreamer::Unreachable);
    QTest::newRow("unreachable wins over the text")
        << AVERROR(ENETUNREACH) << "Already publishing" << int(RtmpStreamer::Unreachable);
    QTest::newRow("nginx: already publishing")
        << AVERROR(EPERM) << "Server error: Already publishing\n"
        << int(RtmpStreamer::StreamKeyInUse);
    QTest::newRow("NetStream.Publish.BadName")
        << AVERROR(EIO) << "NetStream.Publish.BadName" << int(RtmpStreamer::StreamKeyInUse);
    QTest::newRow("the dots are literal")
        << AVERROR(EIO) << "netstreamxpublish.badname" << int(RtmpStreamer::OtherRefusal);
    QTest::newRow("key in use before authentication")
        << AVERROR(EIO) << "authentication failed: stream is already live"
        << int(RtmpStreamer::StreamKeyInUse);
    QTest::newRow("authentication failed") << AVERROR(EIO) << "Server error: Authentication Failed."
                                           << int(RtmpStreamer::AuthenticationRefused);
    QTest::newRow("unauthorized") << AVERROR(EIO) << "401 Unauthorized"
                                  << int(RtmpStreamer::AuthenticationRefused);
    QTest::newRow("invalid stream key")
        << AVERROR(EIO) << "Invalid stream key" << int(RtmpStreamer::AuthenticationRefused);
    QTest::newRow("nothing said") << AVERROR(EIO) << "" << int(RtmpStreamer::OtherRefusal);
    QTest::newRow("something else")
        << AVERROR(EIO) << "Server error: quota exceeded" << int(RtmpStreamer::OtherRefusal);
}

void TestRtmpStreamer::refusalsAreClassified()
{
    QFETCH(int, error);
    QFETCH(QString, captured);
    QFETCH(int, failureClass);
    QCOMPARE(int(RtmpStreamer::classifyFailure(error, captured)), failureClass);
}

void TestRtmpStreamer::frameRateIsAtLeastOne_data()
{
    QTest::addColumn<int>("fps");
    QTest::addColumn<int>("effective");
    QTest::newRow("0 gives one frame a second") << 0 << 1;
    QTest::newRow("negative") << -25 << 1;
    QTest::newRow("5") << 5 << 5;
    QTest::newRow("60") << 60 << 60;
    QTest::newRow("absurd 100000 would make a 0 ms timer") << 100000 << 60;
}

void TestRtmpStreamer::frameRateIsAtLeastOne()
{
    QFETCH(int, fps);
    QFETCH(int, effective);
    QCOMPARE(RtmpStreamer::effectiveFps(fps), effective);
    QVERIFY(1000 / RtmpStreamer::effectiveFps(fps) > 0);
}

void TestRtmpStreamer::pictureTimeFollowsTheAudio_data()
{
    QTest::addColumn<bool>("audioReady");
    QTest::addColumn<qint64>("audioSamples");
    QTest::addColumn<int>("frameCounter");
    QTest::addColumn<qint64>("last");
    QTest::addColumn<qint64>("pts");
    QTest::newRow("2 s of audio at 5 fps") << true << qint64(96000) << 3 << qint64(4) << qint64(10);
    QTest::newRow("not later than the last one")
        << true << qint64(96000) << 3 << qint64(10) << qint64(11);
    QTest::newRow("before the audio: the tick count")
        << false << qint64(0) << 7 << qint64(6) << qint64(7);
    QTest::newRow("a day of audio")
        << true << qint64(48000) * 86400 << 0 << qint64(0) << qint64(5) * 86400;
}

void TestRtmpStreamer::pictureTimeFollowsTheAudio()
{
    QFETCH(bool, audioReady);
    QFETCH(qint64, audioSamples);
    QFETCH(int, frameCounter);
    QFETCH(qint64, last);
    QFETCH(qint64, pts);
    QCOMPARE(
        RtmpStreamer::nextVideoPts(5, audioReady, audioSamples, 48000, frameCounter, last), pts);
}

void TestRtmpStreamer::keyFramesComeEveryTwoSeconds()
{
    bool forced = false;
    qint64 lastKey = 0;
    QList<qint64> keys;
    for (qint64 pts = 0; pts < 31; ++pts) {
        if (RtmpStreamer::needsKeyframe(forced, pts, lastKey, 5)) {
            keys << pts;
            lastKey = pts;
            forced = true;
        }
    }
    QCOMPARE(keys, (QList<qint64> { 0, 10, 20, 30 }));
    // A jump of the audio clock forces one at once.
    QVERIFY(RtmpStreamer::needsKeyframe(true, 45, 30, 5));
    QVERIFY(!RtmpStreamer::needsKeyframe(true, 39, 30, 5));
}

void TestRtmpStreamer::stillIsLetterboxedOnBlack_data()
{
    QTest::addColumn<QSize>("source");
    QTest::addColumn<QRect>("drawn");
    QTest::newRow("400 x 400 on 1280 x 720") << QSize(400, 400) << QRect(280, 0, 720, 720);
    QTest::newRow("1600 x 400, wider") << QSize(1600, 400) << QRect(0, 200, 1280, 320);
    QTest::newRow("tiny 3 x 2") << QSize(3, 2) << QRect(100, 0, 1080, 720);
}

void TestRtmpStreamer::stillIsLetterboxedOnBlack()
{
    QFETCH(QSize, source);
    QFETCH(QRect, drawn);
    QImage red(source, QImage::Format_ARGB32);
    red.fill(Qt::red);
    const QImage boxed = RtmpStreamer::letterboxed(red, 1280, 720);
    QCOMPARE(boxed.size(), QSize(1280, 720));
    QCOMPARE(boxed.format(), QImage::Format_RGB32);
    const int y = drawn.center().y();
    const int x = drawn.center().x();
    QCOMPARE(boxed.pixel(drawn.left() + 2, y), qRgb(255, 0, 0));
    QCOMPARE(boxed.pixel(drawn.right() - 2, y), qRgb(255, 0, 0));
    QCOMPARE(boxed.pixel(x, drawn.top() + 2), qRgb(255, 0, 0));
    if (drawn.left() > 0) {
        QCOMPARE(boxed.pixel(drawn.left() - 2, y), qRgb(0, 0, 0));
        QCOMPARE(boxed.pixel(drawn.right() + 2, y), qRgb(0, 0, 0));
    }
    if (drawn.top() > 0) {
        QCOMPARE(boxed.pixel(x, drawn.top() - 2), qRgb(0, 0, 0));
        QCOMPARE(boxed.pixel(x, drawn.bottom() + 2), qRgb(0, 0, 0));
    }
    QVERIFY(RtmpStreamer::letterboxed(red, 1281, 720).isNull());
    QVERIFY(RtmpStreamer::letterboxed(QImage(), 1280, 720).isNull());
}

void TestRtmpStreamer::picturesFollowTheImageSource()
{
    QTemporaryDir dir;
    QImage red(400, 400, QImage::Format_RGB32);
    red.fill(Qt::red);
    const QString still = dir.filePath(QStringLiteral("still.png"));
    QVERIFY(red.save(still));
    const QString broken = dir.filePath(QStringLiteral("broken.png"));
    {
        QFile file(broken);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a picture");
    }
    QImage green(200, 100, QImage::Format_RGB32);
    green.fill(Qt::green);

    // Each start loads the picture, even when the server then refuses.
    auto started = [&](int source, const QString &path) {
        auto streamer = std::make_unique<RtmpStreamer>();
        streamer->setName(QStringLiteral("pic"));
        streamer->setRtmpUrl(unusedLoopbackUrl());
        streamer->setSampleRate(48000);
        streamer->setChannelCount(2);
        streamer->setReconnectMode(ReconnectMode::Never);
        streamer->setImageSource(source);
        streamer->setStillImagePath(path);
        streamer->setVideoParameters(320, 180, 5, 200);
        streamer->startStream();
        return streamer;
    };

    auto black = started(RtmpStreamer::BlackPicture, QString());
    QCOMPARE(black->currentImage().size(), QSize(320, 180));
    QVERIFY(isUniform(black->currentImage(), qRgb(0, 0, 0)));
    black->setCoverImage(green);
    QVERIFY(isUniform(black->currentImage(), qRgb(0, 0, 0)));

    auto file = started(RtmpStreamer::StillImage, still);
    const QImage fromFile = file->currentImage();
    QCOMPARE(fromFile.pixel(160, 90), qRgb(255, 0, 0));
    QCOMPARE(fromFile.pixel(20, 90), qRgb(0, 0, 0));
    file->setCoverImage(green);
    QCOMPARE(file->currentImage().pixel(160, 90), qRgb(255, 0, 0));

    MessageCapture messages;
    auto unreadable = started(RtmpStreamer::StillImage, broken);
    QVERIFY(isUniform(unreadable->currentImage(), qRgb(0, 0, 0)));
    QCOMPARE(messages.countContaining(QStringLiteral("Failed to load still image: ") + broken), 1);

    auto cover = started(RtmpStreamer::CoverArt, QString());
    QVERIFY(isUniform(cover->currentImage(), qRgb(0, 0, 0)));
    cover->setCoverImage(green);
    QCOMPARE(cover->currentImage().size(), QSize(320, 180));
    QCOMPARE(cover->currentImage().pixel(160, 90), qRgb(0, 255, 0));
    cover->setCoverImage(QImage());
    QVERIFY(isUniform(cover->currentImage(), qRgb(0, 0, 0)));
}

void TestRtmpStreamer::h264EncoderIsLookedUpByNameInOrder()
{
    QCOMPARE(RtmpVideoEncoder::encoderNames(),
        (QStringList { QStringLiteral("libopenh264"), QStringLiteral("libx264") }));
    QString name;
    const AVCodec *codec = RtmpVideoEncoder::findEncoder(RtmpVideoEncoder::encoderNames(), &name);
    QVERIFY2(codec, "neither libopenh264 nor libx264 in this FFmpeg");
    const bool openh264 = avcodec_find_encoder_by_name("libopenh264") != nullptr;
    QCOMPARE(name, openh264 ? QStringLiteral("libopenh264") : QStringLiteral("libx264"));
    QCOMPARE(QString::fromUtf8(codec->name), name);

    name.clear();
    QVERIFY(RtmpVideoEncoder::findEncoder(
        { QStringLiteral("no-such-encoder"), QStringLiteral("libx264") }, &name));
    QCOMPARE(name, QStringLiteral("libx264"));
    name = QStringLiteral("unchanged");
    QVERIFY(!RtmpVideoEncoder::findEncoder({ QStringLiteral("no-such-encoder") }, &name));
    QCOMPARE(name, QStringLiteral("unchanged"));
}

void TestRtmpStreamer::ffmpegMessagesAreMaskedAndCapturedPerThread()
{
    const QString key = QStringLiteral("live_123_SECRET");
    const int savedLevel = av_log_get_level();
    av_log_set_level(AV_LOG_QUIET);
    QString captured;
    QString otherThread;
    {
        FfmpegLogCapture::Scope scope({ key, QStringLiteral("pub:pw") }, true);
        av_log(nullptr, AV_LOG_ERROR, "Server error: no stream %s\n", "live_123_SECRET");
        av_log(nullptr, AV_LOG_WARNING, "tcUrl rtmp://pub:pw@host/app\n");
        av_log(nullptr, AV_LOG_INFO, "only info %s\n", "live_123_SECRET");
        std::thread([] { av_log(nullptr, AV_LOG_ERROR, "from another thread\n"); }).join();
        {
            FfmpegLogCapture::Scope inner({}, false);
            av_log(nullptr, AV_LOG_ERROR, "inside a scope that does not capture\n");
        }
        av_log(nullptr, AV_LOG_ERROR, "%s",
            QByteArray(4 * FfmpegLogCapture::kMaxLineBytes, 'x').constData());
        captured = scope.capturedText();
    }
    av_log_set_level(savedLevel);
    QVERIFY2(captured.startsWith(
                 QLatin1String("Server error: no stream ***\ntcUrl rtmp://***@host/app\n")),
        qPrintable(captured));
    QVERIFY(!captured.contains(key));
    QVERIFY(!captured.contains(QLatin1String("only info")));
    QVERIFY(!captured.contains(QLatin1String("another thread")));
    QVERIFY(!captured.contains(QLatin1String("does not capture")));
    // One message is cut at the line limit; the whole text stays bounded.
    QVERIFY(captured.size() < 2 * FfmpegLogCapture::kMaxLineBytes);

    FfmpegLogCapture::Scope after({}, true);
    QVERIFY(after.capturedText().isEmpty());
}

void TestRtmpStreamer::setupFailuresStoreANonZeroCode_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("sampleRate");
    QTest::addColumn<int>("channels");
    QTest::addColumn<QString>("text");
    QTest::newRow("odd width") << 1279 << 720 << 48000 << 2 << "video size 1279 x 720";
    QTest::newRow("no height") << 1280 << 0 << 48000 << 2 << "video size 1280 x 0";
    QTest::newRow("2^31 wide") << int(0x7FFFFFFE) << 720 << 48000 << 2 << "is not supported";
    QTest::newRow("sample rate 0") << 1280 << 720 << 0 << 2 << "(0 Hz, 2 channels)";
    QTest::newRow("negative sample rate") << 1280 << 720 << -44100 << 2 << "(-44100 Hz";
    QTest::newRow("no channels") << 1280 << 720 << 48000 << 0 << "(48000 Hz, 0 channels)";
    QTest::newRow("nine channels") << 1280 << 720 << 48000 << 9 << "9 channels";
}

void TestRtmpStreamer::setupFailuresStoreANonZeroCode()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, sampleRate);
    QFETCH(int, channels);
    QFETCH(QString, text);
    RtmpStreamer streamer;
    streamer.setName(QStringLiteral("setup"));
    streamer.setRtmpUrl(unusedLoopbackUrl());
    streamer.setStreamKey(QStringLiteral("never-shown"));
    streamer.setVideoParameters(width, height, 5, 200);
    streamer.setSampleRate(sampleRate);
    streamer.setChannelCount(channels);
    QSignalSpy lost(&streamer, &Streamer::connectionLostSignal);
    QSignalSpy established(&streamer, &Streamer::streamEstablishedSignal);
    QCOMPARE(streamer.startStream(), Streamer::SetupFailed);
    QCOMPARE(streamer.getState(), Streamer::ConnectionFailed);
    QCOMPARE(lost.size(), 1);
    QCOMPARE(lost.at(0).at(0).value<Streamer::State>(), Streamer::ConnectionFailed);
    QCOMPARE(established.size(), 0);
    QVERIFY(streamer.getLastErrorCode() != 0);
    const QString message = streamer.getLastErrorMessage();
    QVERIFY2(message.startsWith(QLatin1String("[setup] RtmpStreamer::startStream: ")),
        qPrintable(message));
    QVERIFY2(message.contains(text), qPrintable(message));
    QVERIFY(!message.contains(QLatin1String("never-shown")));
}

void TestRtmpStreamer::nothingListeningIsRefused_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("scheme");
    QTest::newRow("Never") << int(ReconnectMode::Never) << "rtmp";
    QTest::newRow("Normal") << int(ReconnectMode::Normal) << "rtmp";
    QTest::newRow("Normal, rtmps") << int(ReconnectMode::Normal) << "rtmps";
    QTest::newRow("Always") << int(ReconnectMode::Always) << "rtmp";
}

void TestRtmpStreamer::nothingListeningIsRefused()
{
    QFETCH(int, mode);
    QFETCH(QString, scheme);
    MessageCapture messages;
    RtmpStreamer streamer;
    streamer.setName(QStringLiteral("refused"));
    streamer.setRtmpUrl(
        QStringLiteral("%1://127.0.0.1:%2/live").arg(scheme).arg(LoopbackPort::freeTcpPort()));
    streamer.setStreamKey(QStringLiteral("key-of-refused"));
    streamer.setSampleRate(48000);
    streamer.setChannelCount(2);
    streamer.setConnectionTimeout(3000);
    streamer.setReconnectMode(ReconnectMode(mode));
    streamer.setReconnectDelay(0.1f);
    QSignalSpy lost(&streamer, &Streamer::connectionLostSignal);
    QSignalSpy established(&streamer, &Streamer::streamEstablishedSignal);

    QCOMPARE(streamer.startStream(), Streamer::SocketFailure);
    QCOMPARE(streamer.getLastErrorCode(), AVERROR(ECONNREFUSED));
    QVERIFY2(streamer.getLastErrorMessage().contains(QLatin1String("Could not reach the server")),
        qPrintable(streamer.getLastErrorMessage()));
    if (ReconnectMode(mode) == ReconnectMode::Always) {
        QCOMPARE(streamer.getState(), Streamer::Connecting);
        QCOMPARE(lost.size(), 0);
        // The retry runs after the delay plus 250 ms and is refused again.
        QTRY_VERIFY_WITH_TIMEOUT(
            messages.countContaining(QStringLiteral("Reconnecting after RTMP connect failure"))
                >= 2,
            5000);
        QCOMPARE(lost.size(), 0);
        streamer.stopStream();
    } else {
        QCOMPARE(lost.size(), 1);
        QCOMPARE(lost.at(0).at(0).value<Streamer::State>(), Streamer::ConnectionRefused);
        QCOMPARE(streamer.getState(), Streamer::Disconnected);
        QTest::qWait(500);
        QCOMPARE(messages.countContaining(QStringLiteral("Connecting to RTMP server")), 1);
    }
    QCOMPARE(established.size(), 0);
    for (const MessageCapture::Message &message : messages.messages())
        QVERIFY2(!message.text.contains(QLatin1String("key-of-refused")), qPrintable(message.text));
}

void TestRtmpStreamer::silentServerIsGivenUpAfterTheTimeout()
{
    SilentTcpPeer peer;
    QVERIFY(peer.start(SilentTcpPeer::AcceptAndHold));
    RtmpStreamer streamer;
    streamer.setName(QStringLiteral("silent"));
    streamer.setRtmpUrl(QStringLiteral("rtmp://127.0.0.1:%1/live").arg(peer.port()));
    streamer.setStreamKey(QStringLiteral("silent-key"));
    streamer.setSampleRate(48000);
    streamer.setChannelCount(2);
    streamer.setConnectionTimeout(600);
    streamer.setReconnectMode(ReconnectMode::Normal);
    QSignalSpy lost(&streamer, &Streamer::connectionLostSignal);
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(streamer.startStream(), Streamer::SocketFailure);
    const qint64 blocked = clock.elapsed();
    QVERIFY2(blocked >= 500 && blocked < 3000, qPrintable(QString::number(blocked)));
    QCOMPARE(streamer.getLastErrorCode(), AVERROR(ETIMEDOUT));
    QCOMPARE(lost.size(), 1);
    QCOMPARE(lost.at(0).at(0).value<Streamer::State>(), Streamer::ConnectionRefused);
}

ORVIX_TEST_MAIN(TestRtmpStreamer)
#include "tst_RtmpStreamer.moc"
