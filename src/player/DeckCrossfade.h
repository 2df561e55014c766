#pragma once

#include <QPointer>

#include <functional>

class APGainNode;
class CrossfaderWidget;
class DeckWidget;
class SettingsManager;
class SoundboardWidget;
class WidgetClock;
class WidgetTimer;

// The crossfader's law on the decks' crossfade gains, the timed fade from
// the slider's value to a target (show and manual crossfades), and the
// pre-listen (cue) switches of the decks, the sound board and the track
// preview. GUI thread; owned by the player window, which gives it the timer
// whose ticks it forwards here and what follows when a fade reaches its end.
class DeckCrossfade
{
public:
    struct Hooks
    {
        // A fade began: the show controls show it.
        std::function<void()> started;
        // The fade reached its target.
        std::function<void(bool manual)> reachedTarget;
        std::function<void(bool on)> previewCueChanged;
    };

    // Everything behind the pointers outlives this.
    DeckCrossfade(DeckWidget *deckA, DeckWidget *deckB, CrossfaderWidget *crossfader,
        SoundboardWidget *soundboard, SettingsManager *settings, WidgetClock *clock,
        WidgetTimer *timer, Hooks hooks);

    // Crossfade law: the decks' crossfade gain nodes; null detaches.
    void setGainNodes(APGainNode *deckA, APGainNode *deckB);
    void applyCrossfaderGains(double angle);
    void applyGainsFromSlider();
    // position 0 (deck A) to 1 (deck B).
    void applyCrossfadeGains(double position);

    // The timed fade: from the slider's value to target over
    // Player/crossfadeDuration (held to the duration spin box's range).
    void begin(int target, bool manual, DeckWidget *deckToStop);
    void tick();
    // The user took the slider: the fade ends where it stands.
    void stopForTakeOver();
    // The timer stops and no fade runs; the rest of the fade's state stays.
    void stopTimer();
    // No fade at all: stopped, not manual, no deck to stop.
    void cancel();
    void clearManual() { m_manual = false; }
    // The deck the manual fade stops at its end; cleared by the call.
    DeckWidget *takeDeckToStop();
    bool isCrossfading() const { return m_crossfading; }
    bool isManual() const { return m_manual; }
    int target() const { return m_target; }
    double duration() const { return m_duration; }
    int intervalMs() const;

    // Pre-listen.
    void clearAllCues();
    bool isAnyCueActive() const;
    int activeCueCount() const;
    bool isDeckCueActive(int deckIndex) const;
    void setDeckCue(int deckIndex, bool on);
    bool isSoundboardCueActive() const;
    void setSoundboardCue(bool on);
    void setPreviewCueActive(bool on);
    bool isPreviewCueActive() const { return m_previewCueActive; }
    // The preview node went: its cue is off without a word.
    void dropPreviewCue() { m_previewCueActive = false; }

private:
    DeckWidget *m_deckA = nullptr;
    DeckWidget *m_deckB = nullptr;
    CrossfaderWidget *m_crossfader = nullptr;
    SoundboardWidget *m_soundboard = nullptr;
    SettingsManager *m_settings = nullptr;
    WidgetClock *m_clock = nullptr;
    WidgetTimer *m_timer = nullptr;
    Hooks m_hooks;

    QPointer<APGainNode> m_gainA;
    QPointer<APGainNode> m_gainB;

    bool m_crossfading = false;
    bool m_manual = false;
    DeckWidget *m_deckToStop = nullptr;
    int m_start = 0;
    int m_target = 0;
    double m_duration = 10.0;
    qint64 m_startNs = 0;

    bool m_previewCueActive = false;
};
