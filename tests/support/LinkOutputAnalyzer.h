#pragma once

#include <QtGlobal>

#include <vector>

// Reads what a link receiver plays back from a StretchedClockSender's
// stream, block by block without keeping it: where each click peaks (to a
// fraction of a sample), the tone's frequency per window from its zero
// crossings, and the longest silence once the tone has begun. Test thread;
// owned by the test or the bench.
class LinkOutputAnalyzer
{
public:
    static constexpr int kWindowSeconds = 10;

    explicit LinkOutputAnalyzer(int sampleRate);

    void add(const float *left, const float *right, int frames);

    // Output frame of each click's peak, in order.
    const std::vector<double> &clicks() const { return m_clicks; }
    // Tone frequency of each whole window after the tone began.
    const std::vector<double> &windowHz() const { return m_windowHz; }
    qint64 longestSilence() const { return m_longestSilence; }
    qint64 toneStart() const { return m_toneStart; }

private:
    int m_rate;
    qint64 m_frame = 0;
    // Right channel: the two samples before the current one.
    float m_right1 = 0.0f;
    float m_right2 = 0.0f;
    std::vector<double> m_clicks;
    // Left channel.
    float m_left1 = 0.0f;
    qint64 m_toneStart = -1;
    qint64 m_silentRun = 0;
    qint64 m_longestSilence = 0;
    qint64 m_windowStart = -1;
    double m_firstCrossing = -1.0;
    double m_lastCrossing = -1.0;
    int m_crossings = 0;
    std::vector<double> m_windowHz;
};
