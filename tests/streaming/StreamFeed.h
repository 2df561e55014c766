#pragma once

#include "MediaProbe.h"
#include "encoders/Encoder.h"
#include "streaming/Streamer.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTest>

#include <functional>

// Encoded audio for the streaming tests and the listener that proves it
// arrived intact. Test thread.
namespace StreamFeed {

// Seconds of a tone from our own MP3 encoder (44.1 kHz stereo, 128 kbit/s),
// one entry per block the encoder emitted.
inline QList<QByteArray> mp3Blocks(double seconds)
{
    Encoder encoder(Encoder::MP3);
    encoder.setChannelCount(2);
    encoder.setSampleRate(44100);
    encoder.setMP3OutputSampleRate(44100);
    encoder.setBitRate(128);
    QList<QByteArray> blocks;
    if (encoder.init() != Encoder::NoError)
        return blocks;
    QObject::connect(&encoder, &Encoder::encodedDataAvailable, &encoder,
        [&blocks](const QByteArray &bytes, Encoder *, void *) {
            if (!bytes.isEmpty())
                blocks.append(bytes);
        });
    const int frames = 1152;
    const qint64 total = qint64(seconds * 44100);
    for (qint64 done = 0; done < total; done += frames)
        encoder.encodeSlot(MediaProbe::toneBlock(frames, 2, 44100, done), 2, frames);
    encoder.flush();
    return blocks;
}

// Hands blocks [from, to) to the streamer, letting its event loop run now
// and then; beforeEach runs before each block (titles, for instance).
inline void feed(Streamer &streamer, const QList<QByteArray> &blocks, int from, int to,
    const std::function<void(int)> &beforeEach = {})
{
    for (int i = from; i < to && i < blocks.size(); ++i) {
        if (beforeEach)
            beforeEach(i);
        streamer.sendData(blocks.at(i));
        if (i % 16 == 15)
            QTest::qWait(5);
    }
    QTest::qWait(20);
}

// "ffmpeg -v error -i URL -t 5 -f null -": decodes five seconds of what a
// listener gets; any complaint lands in its error output.
// inputFormat names the demuxer instead of letting ffmpeg probe.
inline void startDecoder(
    QProcess &process, const QString &url, int seconds = 5, const QString &inputFormat = QString())
{
    process.setProcessChannelMode(QProcess::MergedChannels);
    QStringList args { QStringLiteral("-nostdin"), QStringLiteral("-v"), QStringLiteral("error") };
    if (!inputFormat.isEmpty())
        args << QStringLiteral("-f") << inputFormat;
    args << QStringLiteral("-i") << url << QStringLiteral("-t") << QString::number(seconds)
         << QStringLiteral("-f") << QStringLiteral("null") << QStringLiteral("-");
    process.start(QStringLiteral("ffmpeg"), args);
}

} // namespace StreamFeed
