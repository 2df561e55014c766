/*
 * Pushes a continuous tone into an Encoder and records what comes out, so that a test can cut the
 * output at stream ends and save or decode the pieces. feed and feedSeconds advance one shared
 * position, so blocks of different sizes join without a jump in phase. The signal handler appends
 * to emissions, which the query methods then read.
 */
#pragma once

#include "MediaProbe.h"
#include "encoders/Encoder.h"

#include <QByteArray>
#include <QFile>
#include <QList>

// Feeds an Encoder with tone blocks through encodeSlot and keeps every
// emission with the codec state read through its codecInfo at arrival time.
struct EncoderRun
{
    struct Emission
    {
        QByteArray bytes;
        int *codecInfo = nullptr;
        int stateAtEmission = -1;
    };

    explicit EncoderRun(Encoder *encoder)
        : m_encoder(encoder)
    {
        // The handler keeps this object's address while the connection belongs to the encoder, so
        // the encoder must not emit once the run is gone.
        QObject::connect(encoder, &Encoder::encodedDataAvailable, encoder,
            [this](const QByteArray &bytes, Encoder *, void *codecInfo) {
                auto *state = static_cast<int *>(codecInfo);
                // The state is copied now because the int behind codecInfo changes as encoding
                // goes on; -1 stands for a null pointer.
                emissions.append({ bytes, state, state ? *state : -1 });
            });
    }

    // One block of frames of the tone, continuing where the last one ended.
    void feed(int frames, int channels = 2, int sampleRate = 48000)
    {
        const QByteArray block = MediaProbe::toneBlock(frames, channels, sampleRate, m_position);
        m_position += frames;
        m_encoder->encodeSlot(block, channels, frames);
    }

    void feedSeconds(
        double seconds, int blockFrames = 1024, int channels = 2, int sampleRate = 48000)
    {
        const qint64 total = qint64(seconds * sampleRate);
        // The last block is cut to fit: one second at 48000 gives 46 blocks of 1024 and one of
        // 896.
        for (qint64 done = 0; done < total; done += blockFrames)
            feed(int(qMin<qint64>(blockFrames, total - done)), channels, sampleRate);
    }

    // Joins emissions from up to but not including to; a negative to means up to the end.
    QByteArray bytes(int from = 0, int to = -1) const
    {
        QByteArray all;
        if (to < 0)
            to = int(emissions.size());
        for (int i = from; i < to; ++i)
            all += emissions.at(i).bytes;
        return all;
    }

    QList<int> states() const
    {
        QList<int> list;
        for (const Emission &e : emissions)
            list.append(e.stateAtEmission);
        return list;
    }

    int indexOfState(int state, int from = 0) const
    {
        for (int i = from; i < emissions.size(); ++i)
            if (emissions.at(i).stateAtEmission == state)
                return i;
        return -1;
    }

    qint64 framesFed() const { return m_position; }

    static bool save(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }

    QList<Emission> emissions;

private:
    Encoder *m_encoder;
    qint64 m_position = 0;
};
