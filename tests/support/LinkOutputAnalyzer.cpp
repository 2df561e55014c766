#include "LinkOutputAnalyzer.h"

#include <cmath>

namespace {

constexpr float kClickThreshold = 0.3f;
constexpr float kSilence = 1e-4f;

} // namespace

LinkOutputAnalyzer::LinkOutputAnalyzer(int sampleRate)
    : m_rate(sampleRate)
{
}

void LinkOutputAnalyzer::add(const float *left, const float *right, int frames)
{
    for (int i = 0; i < frames; ++i, ++m_frame) {
        // A peak one sample back, refined by the parabola through its neighbours.
        const float r = right[i];
        if (m_right1 > kClickThreshold && m_right1 >= m_right2 && m_right1 > r) {
            const double denominator = double(m_right2) - 2.0 * m_right1 + r;
            const double offset
                = denominator != 0.0 ? 0.5 * (double(m_right2) - r) / denominator : 0.0;
            const double at = double(m_frame - 1) + offset;
            if (m_clicks.empty() || at - m_clicks.back() > m_rate / 4)
                m_clicks.push_back(at);
        }
        m_right2 = m_right1;
        m_right1 = r;

        const float l = left[i];
        if (m_toneStart < 0) {
            if (std::fabs(l) > kSilence)
                m_toneStart = m_frame;
        } else {
            m_silentRun = std::fabs(l) <= kSilence ? m_silentRun + 1 : 0;
            m_longestSilence = std::max(m_longestSilence, m_silentRun);
        }
        if (m_toneStart >= 0 && m_left1 < 0.0f && l >= 0.0f) {
            const double at = double(m_frame - 1) + double(m_left1) / (double(m_left1) - l);
            if (m_windowStart < 0)
                m_windowStart = m_frame;
            if (m_frame - m_windowStart >= qint64(kWindowSeconds) * m_rate) {
                if (m_crossings > 1)
                    m_windowHz.push_back(
                        (m_crossings - 1) * double(m_rate) / (m_lastCrossing - m_firstCrossing));
                m_windowStart = m_frame;
                m_crossings = 0;
            }
            if (m_crossings == 0)
                m_firstCrossing = at;
            m_lastCrossing = at;
            ++m_crossings;
        }
        m_left1 = l;
    }
}
