/*
 * Drives a real RtmpStreamer against a local nginx and judges the outcome from three sides: the
 * streamer's state and signals, the captured log messages, and what the server recorded or was
 * asked to publish. One server and a few AAC buffers, prepared once, serve all the tests, so the
 * tests tell their own traffic apart by stream key. Where a recording is checked, the streamer is
 * configured, started, fed ADTS at a set pace and stopped, and the file is probed only after
 * waiting for the server to have it. Signal spies are attached before the start, because a
 * connection is reported while startStream is still running.
 */
#include "MessageCapture.h"
#include "RtmpPublishRig.h"
#include "RtmpServer.h"
#include "TestGuard.h"

#include "encoders/Encoder.h"
#include "encoders/FdkAacApi.h"
#include "streaming/RtmpStreamer.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <memory>

#include <unistd.h>

extern "C" {
#include <libavutil/error.h>
#include <libavutil/log.h>
}

// Publishing to nginx-rtmp on loopback: what nginx records (ffprobe and a
// decoded picture), refusals by on_publish and by a live key, a server that
// goes away and comes back, the cap on packets held before the header, and
// the stream key kept out of every message.
class TestRtmpStreamerPublish : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void publishRecordsBothTracksAtTheStationFormat_data();
    void publishRecordsBothTracksAtTheStationFormat();
    void picturesReachTheRecording_data();
    void picturesReachTheRecording();
    void refusedKeyIsNotRetriedInNormal();
    void liveKeyIsRetriedInNormalUntilItIsFree();
    void serverRestartGivesAReconnectAndASecondRecording();
    void heldPacketsAreCappedBeforeTheHeader_data();
    void heldPacketsAreCappedBeforeTheHeader();
    void audioThatChangesShapeMidStreamIsDropped();
    void frameRateZeroTicksOncePerSecond();
    void ffmpegOutputNeverShowsTheKey();

private:
    // The caller owns the returned streamer, which is configured but not started, so a test can
    // still override any setting before startStream.
    std::unique_ptr<RtmpStreamer> makeStreamer(
        const QString &name, const QString &key, int sampleRate = 48000, int channels = 2) const;
    // An accepted key of its own for each test and row: nginx names its
    // recordings after the key.
    QString freshKey(const QString &name);
    // No message and no stored error holds the key.
    static bool keyAbsent(
        const MessageCapture &messages, const RtmpStreamer &streamer, const QString &key);

    RtmpServer m_server;
    QByteArray m_adts48Stereo;
    QByteArray m_adts44Mono;
    // The station's own AAC encoder, HE-AAC: its headers carry the core rate.
    QByteArray m_heAac48Stereo;
    // Shared by all tests and only ever counted up, so two data rows of one test never get the
    // same key.
    int m_keySerial = 0;
    // Has to exceed the 10 s cap that the held-packets test runs into, and has to last through the
    // longest paced feeding, the server restart test.
    static constexpr int kAdtsSeconds = 14;
};

// Qt Test runs this once before the first test, and a failure here keeps the tests from running.
// The buffers are filled here because every later test only reads them.
void TestRtmpStreamerPublish::initTestCase()
{
    QVERIFY2(m_server.start(), qPrintable(m_server.errorLog()));
    m_adts48Stereo = RtmpPublishRig::sineAdts(48000, 2, kAdtsSeconds);
    m_adts44Mono = RtmpPublishRig::sineAdts(44100, 1, kAdtsSeconds);
    QVERIFY(!m_adts48Stereo.isEmpty());
    QVERIFY(!m_adts44Mono.isEmpty());
    Encoder encoder(Encoder::AAC);
    // Without the library the buffer stays empty and setup still succeeds. The HE-AAC row sees the
    // empty buffer and skips itself, while the other rows run on the sine buffers.
    if (!FdkAac::api().loaded)
        return;
    encoder.setSampleRate(48000);
    encoder.setChannelCount(2);
    encoder.setBitRate(48);
    encoder.setAACProfile(2);
    QCOMPARE(encoder.init(), Encoder::NoError);
    // Encoded data comes only through this signal, possibly several times per run, so the lambda
    // appends. It has to be connected before the first encodeSlot call or the start of the stream
    // would be missing.
    connect(&encoder, &Encoder::encodedDataAvailable, this,
        [this](const QByteArray &bytes) { m_heAac48Stereo += bytes; });
    // 14 s at 48000 Hz are 672000 sample frames, handed over in 672 blocks of 1000. The running
    // position goes into toneBlock so that each block is generated for its own place in the
    // signal.
    for (qint64 position = 0; position < qint64(kAdtsSeconds) * 48000; position += 1000)
        encoder.encodeSlot(MediaProbe::toneBlock(1000, 2, 48000, position), 2, 1000);
    // Called while the lambda is still connected, so whatever the encoder gives out at the end
    // also lands in the buffer.
    encoder.flush();
}

QString TestRtmpStreamerPublish::freshKey(const QString &name)
{
    // The counter is raised before use: three calls with "pub" pass on pub-1, pub-2 and pub-3, and
    // a following call with "pic" passes on pic-4.
    return m_server.goodKey(name + QLatin1Char('-') + QString::number(++m_keySerial));
}

// Sets up a 96 kbit/s AAC station that may reconnect. Tests that need another mode, delay or
// picture setting call the setter again on the result.
std::unique_ptr<RtmpStreamer> TestRtmpStreamerPublish::makeStreamer(
    const QString &name, const QString &key, int sampleRate, int channels) const
{
    auto streamer = std::make_unique<RtmpStreamer>();
    streamer->setName(name);
    streamer->setRtmpUrl(m_server.url());
    streamer->setStreamKey(key);
    streamer->setSampleRate(sampleRate);
    streamer->setChannelCount(channels);
    streamer->setBitRate(96);
    streamer->setCodec(Encoder::AAC);
    streamer->setConnectionTimeout(5000);
    streamer->setReconnectMode(ReconnectMode::Normal);
    // Short, so that tests waiting for a retry finish quickly and tests that expect none need to
    // wait only a moment. The restart and held-packets tests replace it.
    streamer->setReconnectDelay(0.3f);
    return streamer;
}

// Plain substring search over the last error and every captured message. Tests call it at their
// end, so messages from stopping the stream are covered too; the capture has to exist before the
// streamer for the early ones to count.
bool TestRtmpStreamerPublish::keyAbsent(
    const MessageCapture &messages, const RtmpStreamer &streamer, const QString &key)
{
    if (streamer.getLastErrorMessage().contains(key))
        return false;
    for (const MessageCapture::Message &message : messages.messages()) {
        if (message.text.contains(key))
            return false;
    }
    return true;
}

void TestRtmpStreamerPublish::publishRecordsBothTracksAtTheStationFormat_data()
{
    QTest::addColumn<int>("sampleRate");
    QTest::addColumn<int>("channels");
    QTest::addColumn<bool>("heAac");
    QTest::newRow("48000 Hz stereo") << 48000 << 2 << false;
    QTest::newRow("44100 Hz mono") << 44100 << 1 << false;
    // Has the same rate and channel count as the first row, so only the heAac flag tells them
    // apart. A frame covers 2048 / 48000 = 42.7 ms here instead of 21.3 ms, and a streamer that
    // assumed 1024 samples would get the audio timing wrong by half.
    QTest::newRow("HE-AAC 48000 Hz stereo, 2048 samples a frame") << 48000 << 2 << true;
}

// Checks one full run in three steps: the state right after connecting, the order of the log
// messages around the header, and the finished file compared with what was sent.
void TestRtmpStreamerPublish::publishRecordsBothTracksAtTheStationFormat()
{
    QFETCH(int, sampleRate);
    QFETCH(int, channels);
    QFETCH(bool, heAac);
    // Skips before a key is taken or a connection is made, so a machine without the library leaves
    // nothing behind on the server.
    if (heAac && m_heAac48Stereo.isEmpty())
        QSKIP("HE-AAC input needs the station's AAC encoder (libfdk-aac2)");
    // The flag is tested before the rate because the HE-AAC row also has 48000 Hz. Both outcomes
    // are members, so the reference binds without copying the buffer.
    const QByteArray &adts
        = heAac ? m_heAac48Stereo : (sampleRate == 48000 ? m_adts48Stereo : m_adts44Mono);
    const QString key = freshKey(QStringLiteral("pub"));
    MessageCapture messages;
    auto streamer = makeStreamer(QStringLiteral("pub"), key, sampleRate, channels);
    QSignalSpy established(streamer.get(), &Streamer::streamEstablishedSignal);
    QSignalSpy lost(streamer.get(), &Streamer::connectionLostSignal);

    QCOMPARE(streamer->startStream(), Streamer::NoError);
    QCOMPARE(streamer->getState(), Streamer::Streaming);
    // The signal has already arrived when startStream returns, with no event loop in between.
    // Other tests rely on this too.
    QCOMPARE(established.size(), 1);
    // Being connected is not enough for the header: it waits for the audio and the video
    // configuration, and nothing has been fed yet.
    QVERIFY(!streamer->isHeaderWritten());
    // 1000 ms / 200 ms gives 5 pictures a second, the rate expected as 5/1 in the recording
    // further down.
    QCOMPARE(streamer->videoTickInterval(), 200);
    const QString encoder = streamer->videoEncoderName();
    // Which of the two is present depends on the FFmpeg libraries installed, so either one passes,
    // but the log has to name the same one.
    QVERIFY(encoder == QLatin1String("libopenh264") || encoder == QLatin1String("libx264"));
    QCOMPARE(messages.countContaining(QStringLiteral("[pub] H.264 encoder: ") + encoder), 1);

    RtmpPublishRig::feedPaced(*streamer, adts, 0, kAdtsSeconds, 3000);
    QVERIFY(streamer->isHeaderWritten());
    // Packets kept back until the header was written have all been passed on by now.
    QCOMPARE(streamer->heldPacketCount(), 0);
    // Turns the sample count into seconds, for example 144000 / 48000 = 3.0. The cast keeps the
    // division from dropping the fraction.
    const double audioSent = double(streamer->audioSamplesSent()) / sampleRate;
    QCOMPARE(streamer->stopStream(), Streamer::NoError);
    QCOMPARE(streamer->getState(), Streamer::Disconnected);
    // A stop that was asked for is not reported as a lost connection.
    QCOMPARE(lost.size(), 0);

    // The header came after both configurations.
    int audioConfig = -1;
    int videoConfig = -1;
    int header = -1;
    const QList<MessageCapture::Message> all = messages.messages();
    // Notes the position of each message in the log, with -1 left where one never came. Audio at
    // 4, video at 6 and header at 7 passes; a header at 5 would fail, as it would have been
    // written without the video configuration.
    for (int i = 0; i < all.size(); ++i) {
        if (all[i].text.contains(QLatin1String("Captured AAC AudioSpecificConfig")))
            audioConfig = i;
        if (all[i].text.contains(QLatin1String("Captured H.264 SPS/PPS extradata")))
            videoConfig = i;
        if (all[i].text.contains(QLatin1String("FLV header written, streaming audio + video")))
            header = i;
    }
    QVERIFY(audioConfig >= 0 && videoConfig >= 0);
    QVERIFY(header > audioConfig && header > videoConfig);
    QVERIFY(all[audioConfig].text.endsWith(
        heAac ? QLatin1String("2048 samples/frame)") : QLatin1String("1024 samples/frame)")));

    // nginx finishes the file on its own time after the disconnect, so listing the recordings
    // straight away could come too early.
    QVERIFY(m_server.waitForRecordings(key, 1));
    const QStringList fresh = m_server.recordings(key);
    QCOMPARE(fresh.size(), 1);
    const RtmpPublishRig::Probe probe = RtmpPublishRig::probe(fresh.first());
    QVERIFY2(probe.ok, probe.errors.constData());
    QCOMPARE(probe.videoCodec, QStringLiteral("h264"));
    QCOMPARE(probe.width, 1280);
    QCOMPARE(probe.height, 720);
    QCOMPARE(probe.frameRate, QStringLiteral("5/1"));
    QCOMPARE(probe.audioCodec, QStringLiteral("aac"));
    QCOMPARE(probe.sampleRate, sampleRate);
    QCOMPARE(probe.channels, channels);
    // The file need not match the sent audio exactly; a difference of up to one keyframe interval
    // is accepted in either direction.
    QVERIFY2(qAbs(probe.duration - audioSent) <= RtmpStreamer::kKeyframeIntervalSeconds,
        qPrintable(QStringLiteral("%1 s recorded, %2 s sent").arg(probe.duration).arg(audioSent)));
    // The end was clean: everything decodes.
    const MediaProbe::Result decoded = MediaProbe::run(QStringLiteral("ffmpeg"),
        { "-nostdin", "-v", "error", "-i", fresh.first(), "-f", "null", "-" });
    // The exit code alone would not do: ffmpeg can end with 0 after damaged frames. With -v error
    // anything it prints is a decoding problem, so the output has to be empty as well.
    QCOMPARE(decoded.exitCode, 0);
    QVERIFY2(decoded.errors.trimmed().isEmpty(), decoded.errors.constData());
    QVERIFY(keyAbsent(messages, *streamer, key));
}

void TestRtmpStreamerPublish::picturesReachTheRecording_data()
{
    QTest::addColumn<int>("source");
    QTest::addColumn<bool>("red");
    QTest::newRow("still image file") << int(RtmpStreamer::StillImage) << true;
    QTest::newRow("cover of the track on air") << int(RtmpStreamer::CoverArt) << true;
    // The still image and the cover are set for this row as well, both red, so it also shows that
    // neither gets into the picture when black is chosen.
    QTest::newRow("black") << int(RtmpStreamer::BlackPicture) << false;
}

// Follows a picture from the setting to a decoded frame of the recording and compares single
// pixels at places chosen to prove both its colour and its scaling.
void TestRtmpStreamerPublish::picturesReachTheRecording()
{
    QFETCH(int, source);
    QFETCH(bool, red);
    // Declared before the streamer, so the folder with the picture is removed only after the
    // streamer is gone.
    QTemporaryDir dir;
    // A square on a 16:9 frame: 400 x 400 grows to 720 x 720, which leaves (1280 - 720) / 2 = 280
    // pixels on each side.
    QImage still(400, 400, QImage::Format_RGB32);
    still.fill(Qt::red);
    const QString stillPath = dir.filePath(QStringLiteral("red.png"));
    QVERIFY(still.save(stillPath));

    const QString key = freshKey(QStringLiteral("pic"));
    auto streamer = makeStreamer(QStringLiteral("pic"), key);
    streamer->setImageSource(source);
    streamer->setStillImagePath(stillPath);
    // What the main window does on streamEstablishedSignal: the cover once more.
    connect(streamer.get(), &Streamer::streamEstablishedSignal, streamer.get(),
        [&streamer, &still] { streamer->setCoverImage(still); });
    // The lambda runs inside this call, so the cover is in place before any audio is fed. It holds
    // references to locals that live until the end of the test, as the connection goes away with
    // the streamer.
    QCOMPARE(streamer->startStream(), Streamer::NoError);
    RtmpPublishRig::feedPaced(*streamer, m_adts48Stereo, 0, kAdtsSeconds, 2500);
    streamer->stopStream();

    QVERIFY(m_server.waitForRecordings(key, 1));
    const QStringList fresh = m_server.recordings(key);
    QCOMPARE(fresh.size(), 1);
    const QImage picture = RtmpPublishRig::pictureAt(fresh.first(), 1.0, 1280, 720);
    QVERIFY(!picture.isNull());
    const QRgb centre = red ? qRgb(255, 0, 0) : qRgb(0, 0, 0);
    // Compared with a tolerance because H.264 is lossy and the colours pass through YUV, so pure
    // red does not come back bit for bit.
    QVERIFY2(RtmpPublishRig::isNear(picture.pixel(640, 360), centre),
        qPrintable(QString::number(picture.pixel(640, 360), 16)));
    // These two points lie just inside the scaled square, which spans x 280 to 999. A picture left
    // at 400 pixels would span only 440 to 839 and fail here although the centre is right.
    QVERIFY(RtmpPublishRig::isNear(picture.pixel(300, 100), centre));
    QVERIFY(RtmpPublishRig::isNear(picture.pixel(980, 620), centre));
    // The sides of the 720 x 720 picture drawn at (280, 0) stay black.
    QVERIFY(RtmpPublishRig::isNear(picture.pixel(100, 360), qRgb(0, 0, 0)));
    QVERIFY(RtmpPublishRig::isNear(picture.pixel(1180, 360), qRgb(0, 0, 0)));
}

// A key turned down by the server is final: the state becomes ConnectionFailed and the signal
// carries it, even though the mode would allow a reconnect.
void TestRtmpStreamerPublish::refusedKeyIsNotRetriedInNormal()
{
    const QString badKey = QStringLiteral("bad-key-7c0ffee");
    MessageCapture messages;
    auto streamer = makeStreamer(QStringLiteral("bad"), badKey);
    QSignalSpy lost(streamer.get(), &Streamer::connectionLostSignal);
    QSignalSpy established(streamer.get(), &Streamer::streamEstablishedSignal);
    // The list of names grows over all tests of the class, so only what comes after this count
    // belongs here. With 7 names before, mid(7) has to hold just the refused key.
    const int asked = int(m_server.publishNames().size());

    QCOMPARE(streamer->startStream(), Streamer::SocketFailure);
    QCOMPARE(streamer->getState(), Streamer::ConnectionFailed);
    QCOMPARE(lost.size(), 1);
    QCOMPARE(lost.at(0).at(0).value<Streamer::State>(), Streamer::ConnectionFailed);
    // FFmpeg error codes are negative, and the next check turns this code back into text, so it
    // has to be the original one.
    QVERIFY(streamer->getLastErrorCode() < 0);
    const QString message = streamer->getLastErrorMessage();
    QVERIFY2(
        message.startsWith(QLatin1String("[bad] RtmpStreamer::startStream: The server rejected "
                                         "the connection")),
        qPrintable(message));
    // The message has to carry FFmpeg's own wording for the code in brackets, next to the
    // streamer's explanation.
    char errorText[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(streamer->getLastErrorCode(), errorText, sizeof errorText);
    QVERIFY2(message.contains(QStringLiteral("(%1)").arg(QString::fromUtf8(errorText))),
        qPrintable(message));
    QCOMPARE(m_server.publishNames().mid(asked), QStringList { badKey });

    // Past the reconnect delay and the restart: no second attempt.
    QTest::qWait(900);
    // The wait was three times the 0.3 s delay, so a second attempt would show up as one more
    // name.
    QCOMPARE(m_server.publishNames().size(), asked + 1);
    QCOMPARE(lost.size(), 1);
    QCOMPARE(established.size(), 0);
    QVERIFY(keyAbsent(messages, *streamer, badKey));
}

// The counterpart of the refused key: startStream returns the same SocketFailure, but a key in use
// can become free, so the streamer stays in Connecting, reports no loss and keeps trying.
void TestRtmpStreamerPublish::liveKeyIsRetriedInNormalUntilItIsFree()
{
    const QString key = freshKey(QStringLiteral("live"));
    MessageCapture messages;
    auto first = makeStreamer(QStringLiteral("first"), key);
    // No audio is fed to the first streamer; being connected is enough to occupy the key.
    QCOMPARE(first->startStream(), Streamer::NoError);

    auto second = makeStreamer(QStringLiteral("second"), key);
    QSignalSpy lost(second.get(), &Streamer::connectionLostSignal);
    QSignalSpy established(second.get(), &Streamer::streamEstablishedSignal);
    QCOMPARE(second->startStream(), Streamer::SocketFailure);
    QCOMPARE(second->getState(), Streamer::Connecting);
    QCOMPARE(lost.size(), 0);
    const QString message = second->getLastErrorMessage();
    QVERIFY2(message.contains(QLatin1String("this stream key is already being used")),
        qPrintable(message));
    QVERIFY2(message.contains(QLatin1String("Server message: ")), qPrintable(message));
    // Lower-cased first, so the capitalisation of the server's text does not matter.
    QVERIFY2(message.toLower().contains(QLatin1String("already publishing")), qPrintable(message));

    // Retried while the key is live, then taken once the first one ends.
    QTRY_VERIFY_WITH_TIMEOUT(
        messages.countContaining(QStringLiteral("[second] Reconnecting after RTMP connect failure "
                                                "(mode=1, failure=2)"))
            >= 2,
        10000);
    // At least two retries were logged before this point, which shows that the attempts go on and
    // do not end after the first.
    first->stopStream();
    // The first streamer's end does not wake the second one; it gets in with its next timed
    // attempt, which needs the event loop that this macro keeps running.
    QTRY_COMPARE_WITH_TIMEOUT(established.size(), 1, 10000);
    QCOMPARE(second->getState(), Streamer::Streaming);
    QCOMPARE(lost.size(), 0);
    second->stopStream();
    QVERIFY(keyAbsent(messages, *second, key));
    QVERIFY(keyAbsent(messages, *first, key));
}

// Walks one streamer through a loss, a failed attempt while the server is away, and a fresh
// connection under the same key, which has to give a second, separate file.
void TestRtmpStreamerPublish::serverRestartGivesAReconnectAndASecondRecording()
{
    const QString key = freshKey(QStringLiteral("restart"));
    MessageCapture messages;
    auto streamer = makeStreamer(QStringLiteral("restart"), key);
    streamer->setReconnectDelay(1.0f);
    QSignalSpy lost(streamer.get(), &Streamer::connectionLostSignal);
    QSignalSpy established(streamer.get(), &Streamer::streamEstablishedSignal);
    QCOMPARE(streamer->startStream(), Streamer::NoError);
    // The returned offset is where feeding stopped, and each later call goes on from there instead
    // of starting the audio over.
    qsizetype offset = RtmpPublishRig::feedPaced(*streamer, m_adts48Stereo, 0, kAdtsSeconds, 1500);
    QVERIFY(streamer->isHeaderWritten());

    m_server.stopNginx();
    // Writing on finds the connection gone.
    QElapsedTimer clock;
    clock.start();
    // The loss shows up only through writing, and the first writes after the server has gone may
    // still succeed. Steps of 100 ms let the loop end soon after the signal, and the 10 s limit
    // turns a missed loss into a failed check below.
    while (lost.isEmpty() && clock.elapsed() < 10000)
        offset = RtmpPublishRig::feedPaced(*streamer, m_adts48Stereo, offset, kAdtsSeconds, 100);
    QCOMPARE(lost.size(), 1);
    QCOMPARE(lost.at(0).at(0).value<Streamer::State>(), Streamer::Connecting);
    QCOMPARE(streamer->getState(), Streamer::Connecting);

    // A refused attempt while the server is away does not end the station.
    QTRY_VERIFY_WITH_TIMEOUT(
        messages.countContaining(QStringLiteral("[restart] Reconnecting after RTMP connect failure "
                                                "(mode=1, failure=0)"))
            >= 1,
        10000);
    // Failed attempts during the outage are not reported as further losses; the signal stands for
    // the one connection that broke.
    QCOMPARE(lost.size(), 1);
    QVERIFY(m_server.startNginx());
    // The count covers the first start and the reconnect, so 2 means exactly one new connection.
    QTRY_COMPARE_WITH_TIMEOUT(established.size(), 2, 15000);
    QCOMPARE(streamer->getState(), Streamer::Streaming);
    // The header belongs to a connection, not to the streamer: the new one has to begin without
    // it, which is why its message is expected twice in the end.
    QVERIFY(!streamer->isHeaderWritten());
    // The buffer lasts: about 1.5 s before the stop, at most 10 s until the loss and 2 s here make
    // 13.5 s of the 14 s.
    RtmpPublishRig::feedPaced(*streamer, m_adts48Stereo, offset, kAdtsSeconds, 2000);
    QVERIFY(streamer->isHeaderWritten());
    streamer->stopStream();
    QCOMPARE(messages.countContaining(QStringLiteral("[restart] FLV header written")), 2);

    QVERIFY(m_server.waitForRecordings(key, 2));
    const QStringList fresh = m_server.recordings(key);
    QCOMPARE(fresh.size(), 2);
    // The last entry is taken as the newer file, the one made after the reconnect.
    const RtmpPublishRig::Probe second = RtmpPublishRig::probe(fresh.last());
    QVERIFY2(second.ok, second.errors.constData());
    QCOMPARE(second.videoCodec, QStringLiteral("h264"));
    QCOMPARE(second.audioCodec, QStringLiteral("aac"));
    QVERIFY(second.duration > 1.0);
    QVERIFY(keyAbsent(messages, *streamer, key));
}

void TestRtmpStreamerPublish::heldPacketsAreCappedBeforeTheHeader_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("lostState");
    // The enums travel as int, so no meta type is needed for the columns; the test casts them
    // back.
    QTest::newRow("Never: the station stops")
        << int(ReconnectMode::Never) << int(Streamer::Disconnected);
    QTest::newRow("Normal: a new connection")
        << int(ReconnectMode::Normal) << int(Streamer::Connecting);
}

// Running into the cap counts as a lost connection, and the reconnect mode decides what follows.
// Apart from the resulting state, both rows have to look the same.
void TestRtmpStreamerPublish::heldPacketsAreCappedBeforeTheHeader()
{
    QFETCH(int, mode);
    QFETCH(int, lostState);
    auto streamer = makeStreamer(QStringLiteral("held"), freshKey(QStringLiteral("held")));
    streamer->setReconnectMode(ReconnectMode(mode));
    // Far longer than the test runs, so in the Normal row no new attempt can change the state or
    // the counters while they are checked.
    streamer->setReconnectDelay(30.0f);
    QSignalSpy lost(streamer.get(), &Streamer::connectionLostSignal);
    QCOMPARE(streamer->startStream(), Streamer::NoError);
    // All at once, before the first picture tick can write the header.
    streamer->sendData(m_adts48Stereo);
    // The whole loss is handled inside sendData: no event loop has run since, yet the signal is
    // already there.
    QCOMPARE(lost.size(), 1);
    QCOMPARE(int(lost.at(0).at(0).value<Streamer::State>()), lostState);
    QCOMPARE(streamer->getLastErrorCode(), RtmpStreamer::kHeaderMissingCode);
    QVERIFY2(streamer->getLastErrorMessage().contains(QLatin1String("No FLV header after 10 s")),
        qPrintable(streamer->getLastErrorMessage()));
    // Giving up also cleans up: the packets held back are dropped, and an interval of 0 shows that
    // the picture timer is off.
    QCOMPARE(streamer->heldPacketCount(), 0);
    QVERIFY(!streamer->isHeaderWritten());
    QCOMPARE(streamer->videoTickInterval(), 0);
    // What came past the cap was not kept.
    QVERIFY(streamer->audioSamplesSent() <= qint64(RtmpStreamer::kMaxHeldSeconds + 1) * 48000);
    streamer->stopStream();
}

// The format is fixed once the header is out, so audio in another shape has to be dropped while
// the connection and the recording carry on.
void TestRtmpStreamerPublish::audioThatChangesShapeMidStreamIsDropped()
{
    const QString key = freshKey(QStringLiteral("shape"));
    MessageCapture messages;
    auto streamer = makeStreamer(QStringLiteral("shape"), key);
    QSignalSpy lost(streamer.get(), &Streamer::connectionLostSignal);
    QCOMPARE(streamer->startStream(), Streamer::NoError);
    RtmpPublishRig::feedPaced(*streamer, m_adts48Stereo, 0, kAdtsSeconds, 1500);
    // Taken right before the switch; the count may grow by one block at most from here on.
    const qint64 samples = streamer->audioSamplesSent();
    // The encoder restarted at 44100 Hz mono; then junk. At most the frame
    // that the switch cut short is completed from the new bytes.
    RtmpPublishRig::feedPaced(*streamer, m_adts44Mono, 0, kAdtsSeconds, 700);
    // The fill byte never forms the 0xFFF that starts an ADTS frame, so no frame can be found in
    // these bytes.
    streamer->sendData(QByteArray(5000, '\x5A'));
    QVERIFY(streamer->audioSamplesSent() <= samples + AdtsFrameCutter::kSamplesPerBlock);
    QCOMPARE(streamer->getState(), Streamer::Streaming);
    QCOMPARE(lost.size(), 0);
    // Logged once for the switch and not for every frame: 700 ms at 44100 Hz are about 30 frames
    // of 1024 samples.
    QCOMPARE(messages.countContaining(QStringLiteral("AAC configuration changed mid-stream")), 1);
    streamer->stopStream();

    QVERIFY(m_server.waitForRecordings(key, 1));
    const QStringList fresh = m_server.recordings(key);
    QCOMPARE(fresh.size(), 1);
    const RtmpPublishRig::Probe probe = RtmpPublishRig::probe(fresh.first());
    QCOMPARE(probe.sampleRate, 48000);
    QCOMPARE(probe.channels, 2);
}

void TestRtmpStreamerPublish::frameRateZeroTicksOncePerSecond()
{
    const QString key = freshKey(QStringLiteral("fps0"));
    auto streamer = makeStreamer(QStringLiteral("fps0"), key);
    // The third value is the frame rate. 0 must not lead to a division by zero or a stopped timer;
    // it ends up as one picture a second.
    streamer->setVideoParameters(640, 360, 0, 100);
    QCOMPARE(streamer->startStream(), Streamer::NoError);
    QCOMPARE(streamer->videoTickInterval(), 1000);
    // Long enough for the ticks at about 1 s and 2 s. The header needs a picture, so a much
    // shorter feed could end without one.
    RtmpPublishRig::feedPaced(*streamer, m_adts48Stereo, 0, kAdtsSeconds, 2600);
    QVERIFY(streamer->isHeaderWritten());
    streamer->stopStream();
    QVERIFY(m_server.waitForRecordings(key, 1));
    const QStringList fresh = m_server.recordings(key);
    QCOMPARE(fresh.size(), 1);
    const RtmpPublishRig::Probe probe = RtmpPublishRig::probe(fresh.first());
    QCOMPARE(probe.frameRate, QStringLiteral("1/1"));
    QCOMPARE(probe.width, 640);
}

void TestRtmpStreamerPublish::ffmpegOutputNeverShowsTheKey()
{
    // FFmpeg names the key in its own (debug) output; what reaches the
    // console is masked like our log.
    const QString key = QStringLiteral("console-key-99af");
    QTemporaryFile capture;
    QVERIFY(capture.open());
    // Empties the buffer while the descriptor still points to the console, so that earlier output
    // does not end up in the capture.
    fflush(stderr);
    // A second descriptor for the real stderr, the only way back once dup2 has replaced the first.
    const int savedStderr = ::dup(STDERR_FILENO);
    QVERIFY(savedStderr >= 0);
    // Works on the descriptor and not on a Qt handler, so it also catches what the FFmpeg
    // libraries print directly.
    QVERIFY(::dup2(capture.handle(), STDERR_FILENO) >= 0);
    const int savedLevel = av_log_get_level();
    // The line with the publish command appears only at debug level. The level applies to the
    // whole process, so the old one is put back afterwards.
    av_log_set_level(AV_LOG_DEBUG);
    {
        auto streamer = makeStreamer(QStringLiteral("console"), key);
        // The result is left unchecked: only the output counts, and a failed check would return
        // from here with stderr still redirected. The block makes the streamer go first, so output
        // from its teardown is captured too.
        streamer->startStream();
    }
    av_log_set_level(savedLevel);
    // Has to come before stderr is switched back, or text still in the buffer would go to the
    // console and be missing from the file.
    fflush(stderr);
    ::dup2(savedStderr, STDERR_FILENO);
    ::close(savedStderr);

    // Opened anew by name because the duplicated descriptor shares its position with the capture,
    // which now stands at the end of what was written.
    QFile file(capture.fileName());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray output = file.readAll();
    // Proves that the line was printed at all and masked; without it, the missing key in the next
    // check could simply mean that nothing was logged.
    QVERIFY2(output.contains("Sending publish command for '***'"), output.right(2000).constData());
    QVERIFY(!output.contains(key.toUtf8()));
}

// The moc file has to be included below because a class with Q_OBJECT is defined in this .cpp and
// not in a header.
ORVIX_TEST_MAIN(TestRtmpStreamerPublish)
#include "tst_RtmpStreamerPublish.moc"
