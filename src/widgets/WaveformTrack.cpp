/*
 * Holds the track data that painting and mouse handling read, and keeps it consistent as it is
 * set: both peak lists have equal length, the duration is finite, and the selection is -1 or a
 * valid index.
 */
#include "WaveformTrack.h"

#include <cmath>

void WaveformTrack::setPeaks(
    const QList<float> &minPeaks, const QList<float> &maxPeaks, double duration)
{
    m_minPeaks = minPeaks;
    m_maxPeaks = maxPeaks;
    // The count is the min list's; a shorter max list is padded so that no
    // column reads past it.
    m_maxPeaks.resize(m_minPeaks.size(), 0.0f);
    // A NaN or infinite duration becomes zero, which makes hasTrack() false.
    m_duration = std::isfinite(duration) ? duration : 0.0;
    m_progress = -1.0f;
}

void WaveformTrack::clear()
{
    m_minPeaks.clear();
    m_maxPeaks.clear();
    m_cues.clear();
    m_duration = 0.0;
    m_selectedCue = -1;
    m_progress = -1.0f;
}

void WaveformTrack::setCues(const QList<CuePoint> &cues)
{
    m_cues = cues;
    if (m_selectedCue >= m_cues.size())
        m_selectedCue = -1;
}

void WaveformTrack::setCuePosition(int index, double seconds)
{
    // The index is not checked here; the caller must pass a valid one.
    m_cues[index].positionSeconds = seconds;
}

bool WaveformTrack::selectCue(int index)
{
    if (index < -1 || index >= m_cues.size())
        index = -1;
    if (index == m_selectedCue)
        return false;
    m_selectedCue = index;
    return true;
}

void WaveformTrack::setProgress(float progress)
{
    // NaN fails both comparisons, so it needs its own test.
    if (progress < 0.0f || std::isnan(progress))
        progress = -1.0f;
    else if (progress > 1.0f)
        progress = 1.0f;
    m_progress = progress;
}
