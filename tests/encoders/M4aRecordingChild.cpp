// A recording that a test kills: the real AAC encoder into the M4A muxer, fed
// a tone faster than real time. Writes "recorded" on stdout once the asked
// seconds are in and then waits to be killed. Single-threaded.
//
//   m4a_recording_child FILE SECONDS
#include "MediaProbe.h"
#include "encoders/AACEncoder.h"
#include "encoders/Encoder.h"
#include "encoders/MP4Muxer.h"

#include <QCoreApplication>

#include <cstdio>
#include <unistd.h>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3)
        return 2;
    const QString path = QString::fromLocal8Bit(argv[1]);
    const double seconds = QByteArray(argv[2]).toDouble();
    constexpr int kRate = 48000;
    constexpr int kBlock = 1024;

    Encoder encoder(Encoder::AAC);
    encoder.setAACProfile(AACEncoder::AAC_LC);
    if (encoder.init() != Encoder::NoError)
        return 3;
    MP4Muxer muxer(path, false);
    muxer.setAudioFormat(kRate, 2);
    muxer.setEncoderDelay(encoder.aacEncoder()->encoderDelay());
    if (muxer.open() != 0)
        return 4;
    int failures = 0;
    QObject::connect(&encoder, &Encoder::encodedDataAvailable, &encoder,
        [&](const QByteArray &bytes, Encoder *, void *) { failures += muxer.write(bytes) != 0; });
    for (qint64 at = 0; at < qint64(seconds * kRate); at += kBlock)
        encoder.encodeSlot(MediaProbe::toneBlock(kBlock, 2, kRate, at), 2, kBlock);
    if (failures > 0)
        return 5;
    std::fputs("recorded\n", stdout);
    std::fflush(stdout);
    for (;;)
        pause();
}
