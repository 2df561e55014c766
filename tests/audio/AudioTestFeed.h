#pragma once

#include "audio/APBufferSourceNode.h"

#include <QVector>

// Feeds planar blocks into a buffer source node as a device callback would and
// triggers it at once (same thread).
inline void feedBlock(APBufferSourceNode *source, const QVector<QVector<float>> &channels)
{
    QVector<float *> pointers;
    for (const auto &channel : channels)
        pointers.append(const_cast<float *>(channel.constData()));
    source->writeAudioData(pointers.data(), channels.isEmpty() ? 0 : int(channels[0].size()));
    source->triggerProcessingChainSlot();
}

// A ramp start, start + step, ... of n samples.
inline QVector<float> rampSamples(int n, float start, float step = 1.0f)
{
    QVector<float> v(n);
    for (int i = 0; i < n; ++i)
        v[i] = start + float(i) * step;
    return v;
}
