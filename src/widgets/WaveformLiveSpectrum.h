#pragma once

#include <QList>

class QByteArray;

// The live level spectrum a waveform shows for a stream: the last mono
// samples of the signal sink and the bar levels drawn from them, rising fast
// and falling slowly. A value type; GUI thread, owned by its waveform widget.
class WaveformLiveSpectrum
{
public:
    static constexpr int kMaxSamples = 1024;

    bool isOn() const { return m_on; }
    // Either way the samples and levels start anew.
    void setOn(bool on);
    // Off, no samples, no bars.
    void clear();
    // Playback stopped: no samples, every bar at rest.
    void silence();

    // Interleaved 32-bit float frames, mixed to mono; a short buffer is ignored.
    void append(const QByteArray &pcm, int channelCount, int frameCount);
    const QList<float> &samples() const { return m_samples; }

    // One step of the bars towards the levels of the samples, n bars.
    void update(int n);
    const QList<float> &levels() const { return m_levels; }

    // Bars for a width in logical pixels.
    static int barCount(int width);

private:
    bool m_on = false;
    QList<float> m_samples;
    QList<float> m_levels;
};
