#pragma once

#include "library/CuePoint.h"

#include <QList>

// What a waveform shows of its track: the min/max peak columns of the
// waveform analyzer, the duration they span, the cue markers with the
// selected one, and the analysis progress while there are no peaks yet.
// A value type; GUI thread, owned by its waveform widget.
class WaveformTrack
{
public:
    // The count is the min list's; a shorter max list is padded. Resets the
    // analysis progress.
    void setPeaks(const QList<float> &minPeaks, const QList<float> &maxPeaks, double duration);
    // Peaks, cues, selection and progress.
    void clear();
    bool hasTrack() const { return m_duration > 0.0 && !m_minPeaks.isEmpty(); }
    const QList<float> &minPeaks() const { return m_minPeaks; }
    const QList<float> &maxPeaks() const { return m_maxPeaks; }
    double duration() const { return m_duration; }

    const QList<CuePoint> &cues() const { return m_cues; }
    // Drops a selection the new list does not reach.
    void setCues(const QList<CuePoint> &cues);
    void setCuePosition(int index, double seconds);
    int selectedCue() const { return m_selectedCue; }
    // An index out of range selects none; false when nothing changed.
    bool selectCue(int index);

    // -1 for none, else 0 .. 1.
    float progress() const { return m_progress; }
    void setProgress(float progress);

private:
    QList<float> m_minPeaks;
    QList<float> m_maxPeaks;
    double m_duration = 0.0;
    QList<CuePoint> m_cues;
    int m_selectedCue = -1;
    float m_progress = -1.0f;
};
