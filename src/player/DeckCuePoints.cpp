/*
 * Answers where a track starts and ends and which cue comes next, from a cue list, two switches
 * and an optional kept end. A switched-off start or end cue stays in the list: startCue() and
 * endCue() still read it, while active(), startPosition(), startCueAhead() and playEnd() heed the
 * switches. Whether the start cue is awaited is a stored flag, so refreshAwaitingStartCue() has to
 * run again after the cues change during a silence wait.
 */
#include "player/DeckCuePoints.h"

namespace {

// How close to a cue a position counts as standing on it.
constexpr double kCueTolerance = 0.05;

} // namespace

void DeckCuePoints::set(const QList<CuePoint> &cues, bool useStartCue, bool useEndCue)
{
    m_cues = cues;
    m_useStartCue = useStartCue;
    m_useEndCue = useEndCue;
}

void DeckCuePoints::clearCues()
{
    m_cues.clear();
    m_pendingEndSeconds.reset();
}

void DeckCuePoints::clearAll()
{
    m_cues.clear();
    m_useStartCue = false;
    m_useEndCue = false;
}

QList<CuePoint> DeckCuePoints::active() const
{
    QList<CuePoint> result;
    for (const CuePoint &cue : m_cues) {
        if (cue.role == CueRole::Start && !m_useStartCue)
            continue;
        if (cue.role == CueRole::End && !m_useEndCue)
            continue;
        result.append(cue);
    }
    return result;
}

bool DeckCuePoints::isAutomatic(CueRole role) const
{
    return isCuePointAutomatic(m_cues, role);
}

void DeckCuePoints::setDetectedPosition(CueRole role, double seconds)
{
    setCuePointPosition(m_cues, role, seconds);
}

double DeckCuePoints::startCue() const
{
    return cuePointPosition(m_cues, CueRole::Start, 0.0);
}

double DeckCuePoints::startPosition() const
{
    const double s = startCue();
    return m_useStartCue && s > 0.0 ? s : 0.0;
}

std::optional<double> DeckCuePoints::startCueAhead(double position) const
{
    const double s = startCue();
    if (s > 0.0 && m_useStartCue && s > position)
        return s;
    return std::nullopt;
}

double DeckCuePoints::endCue(double durationSeconds) const
{
    return cuePointPosition(m_cues, CueRole::End, durationSeconds);
}

// Keeps playback from ending at once when a detection moves the end behind the play position. With
// 200 kept, the end cue now at 150 and the position at 170, the end is 200; at position 140 it is
// 150.
double DeckCuePoints::effectiveEnd(double durationSeconds, double position) const
{
    const double end = endCue(durationSeconds);
    if (m_pendingEndSeconds && *m_pendingEndSeconds > end && end <= position)
        return *m_pendingEndSeconds;
    return end;
}

double DeckCuePoints::playEnd(double durationSeconds, double position) const
{
    const double e = effectiveEnd(durationSeconds, position);
    return m_useEndCue && e > 0.0 ? e : durationSeconds;
}

void DeckCuePoints::dropKeptEndBefore(double durationSeconds, double position)
{
    // With the cue ahead again the kept end must go, or it would come back into force as soon as
    // playback passed the cue.
    if (m_pendingEndSeconds && endCue(durationSeconds) > position)
        m_pendingEndSeconds.reset();
}

void DeckCuePoints::beginSilenceWait(double thresholdDb)
{
    m_silenceAnalysisPending = true;
    m_silenceThresholdDb = thresholdDb;
    refreshAwaitingStartCue();
}

void DeckCuePoints::endSilenceWait()
{
    m_silenceAnalysisPending = false;
    m_awaitingStartCue = false;
}

void DeckCuePoints::refreshAwaitingStartCue()
{
    m_awaitingStartCue = isCuePointAutomatic(m_cues, CueRole::Start)
        && cuePointNeedsDetection(m_cues, CueRole::Start, m_silenceThresholdDb);
}

std::optional<double> DeckCuePoints::previousTarget(double position)
{
    const bool repeated
        = m_lastPrevCueTarget >= 0.0 && m_prevCueTimer.isValid() && m_prevCueTimer.elapsed() < 500;
    // Playback has moved on since the last jump, so a quick second press searches from that jump's
    // target. With cues at 10 and 30 and the position at 40, the first press gives 30 and the
    // second 10.
    const double reference = repeated ? m_lastPrevCueTarget : position;
    const QList<CuePoint> cues = active();
    const CuePoint *cue = previousCuePointBefore(cues, reference, kCueTolerance);
    double target = 0.0;
    if (cue) {
        target = cue->positionSeconds;
    } else if (repeated) {
        // No cue lies further back: the repeated press jumps to the same target again.
        target = m_lastPrevCueTarget;
    } else {
        m_lastPrevCueTarget = -1.0;
        return std::nullopt;
    }
    m_lastPrevCueTarget = target;
    // Each press that finds a target restarts the half second, so a run of quick presses keeps
    // stepping back.
    m_prevCueTimer.start();
    return target;
}

std::optional<double> DeckCuePoints::nextTarget(double position) const
{
    if (const std::optional<CuePoint> cue = nextAfter(position))
        return cue->positionSeconds;
    return std::nullopt;
}

std::optional<CuePoint> DeckCuePoints::nextAfter(double position) const
{
    const QList<CuePoint> cues = active();
    // Returned as a copy, because the list searched here is local.
    if (const CuePoint *cue = nextCuePointAfter(cues, position, kCueTolerance))
        return *cue;
    return std::nullopt;
}
