#pragma once

#include "library/CuePoint.h"

#include <QElapsedTimer>
#include <QList>

#include <optional>

// The cue points of the track on a deck: which of its start and end cues count,
// where playback starts and ends, the end kept while a nearer detected end lies
// behind the play position, the wait for the silence detection's start cue, and
// the targets of the previous and next cue buttons. Holds no widget and plays
// nothing; the deck asks it and does the seeking. GUI thread; a member of its
// Deck.
class DeckCuePoints
{
public:
    void set(const QList<CuePoint> &cues, bool useStartCue, bool useEndCue);
    // The cues and the kept end go; which cues count stays.
    void clearCues();
    // No cues, and neither a start nor an end cue counts.
    void clearAll();

    // The cues that count: all but a start or end cue that is switched off.
    QList<CuePoint> active() const;
    bool usesStartCue() const { return m_useStartCue; }
    bool usesEndCue() const { return m_useEndCue; }
    bool isAutomatic(CueRole role) const;
    void setDetectedPosition(CueRole role, double seconds);

    // The start cue's position, 0 without one.
    double startCue() const;
    // Where playback starts: the start cue when it counts, else 0.
    double startPosition() const;
    // The start cue, when it counts and lies beyond position.
    std::optional<double> startCueAhead(double position) const;
    double endCue(double durationSeconds) const;
    // The end cue, or the end kept from before a detection moved it behind position.
    double effectiveEnd(double durationSeconds, double position) const;
    // Where playback ends: the effective end when the end cue counts, else the duration.
    double playEnd(double durationSeconds, double position) const;
    void keepEnd(double seconds) { m_pendingEndSeconds = seconds; }
    void dropKeptEnd() { m_pendingEndSeconds.reset(); }
    // Drops the kept end once the end cue lies beyond position again.
    void dropKeptEndBefore(double durationSeconds, double position);

    // The silence detection of the track being analysed.
    void beginSilenceWait(double thresholdDb);
    void endSilenceWait();
    bool isSilenceWaitPending() const { return m_silenceAnalysisPending; }
    double silenceThresholdDb() const { return m_silenceThresholdDb; }
    // An automatic start cue not yet detected at this threshold holds playback.
    void refreshAwaitingStartCue();
    bool isAwaitingStartCue() const { return m_awaitingStartCue; }
    void stopAwaitingStartCue() { m_awaitingStartCue = false; }
    // The deck waits for its start cue before it plays.
    bool findsStartCue() const { return m_awaitingStartCue && m_useStartCue; }

    // The previous cue before position; pressed again within half a second,
    // the one before the last target. Empty when there is none.
    std::optional<double> previousTarget(double position);
    void forgetPreviousTarget() { m_lastPrevCueTarget = -1.0; }
    std::optional<double> nextTarget(double position) const;
    std::optional<CuePoint> nextAfter(double position) const;

private:
    QList<CuePoint> m_cues;
    bool m_useStartCue = false;
    bool m_useEndCue = false;
    std::optional<double> m_pendingEndSeconds;
    bool m_silenceAnalysisPending = false;
    double m_silenceThresholdDb = 0.0;
    bool m_awaitingStartCue = false;
    QElapsedTimer m_prevCueTimer;
    double m_lastPrevCueTarget = -1.0;
};
