/*
 * Turns a slider position or a running timed fade into a cosine and sine pair of gains for the two
 * decks, so that with both decks on air the squares of the gains add up to 1. begin() notes start,
 * target, length and clock time and starts the timer; tick() works out the progress from the
 * clock, sets the gains and moves the slider. Reaching the target does not end the fade here: the
 * reachedTarget hook is called, and the fade counts as running until stopTimer(), cancel() or
 * stopForTakeOver(). Of the cue switches only the preview's is stored here; the decks and the
 * sound board hold their own.
 */
#include "DeckCrossfade.h"

#include "audio/APGainNode.h"
#include "foundation/Util.h"
#include "settings/SettingsManager.h"
#include "widgets/CrossfaderWidget.h"
#include "player/DeckWidget.h"
#include "widgets/FloatSlider.h"
#include "player/SoundboardWidget.h"
#include "widgets/WidgetClock.h"
#include "widgets/WidgetTimer.h"

#include <QDoubleSpinBox>
#include <QSlider>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr double kHalfPi = 1.57079632679489661923;

} // namespace

DeckCrossfade::DeckCrossfade(DeckWidget *deckA, DeckWidget *deckB, CrossfaderWidget *crossfader,
    SoundboardWidget *soundboard, SettingsManager *settings, WidgetClock *clock, WidgetTimer *timer,
    Hooks hooks)
    : m_deckA(deckA)
    , m_deckB(deckB)
    , m_crossfader(crossfader)
    , m_soundboard(soundboard)
    , m_settings(settings)
    , m_clock(clock)
    , m_timer(timer)
    , m_hooks(std::move(hooks))
{ }

void DeckCrossfade::setGainNodes(APGainNode *deckA, APGainNode *deckB)
{
    m_gainA = deckA;
    m_gainB = deckB;
}

// Angle 0 is deck A alone, a quarter turn is deck B alone; halfway both get about 0.707. A deck
// off air gets 0 wherever the slider stands, so the gains have to be applied again after an on-air
// switch changes.
void DeckCrossfade::applyCrossfaderGains(double angle)
{
    const bool aOnAir = m_deckA->isOnAir();
    const bool bOnAir = m_deckB->isOnAir();
    if (m_gainA)
        m_gainA->setLinearGain(aOnAir ? std::cos(angle) : 0.0);
    if (m_gainB)
        m_gainB->setLinearGain(bOnAir ? std::sin(angle) : 0.0);
}

void DeckCrossfade::applyGainsFromSlider()
{
    const QSlider *slider = m_crossfader->crossfaderSlider();
    const int max = slider->maximum();
    // A slider with no range counts as standing at deck A. Value 25 of 100 gives 0.25, an angle of
    // 22.5 degrees and gains of about 0.92 and 0.38.
    const double x = max > 0 ? double(slider->value()) / max : 0.0;
    applyCrossfaderGains(x * kHalfPi);
}

void DeckCrossfade::begin(int target, bool manual, DeckWidget *deckToStop)
{
    const QDoubleSpinBox *spin = m_crossfader->crossfadeDurationSpinBox();
    double duration = m_settings->playerSettings.crossfadeDuration;
    // The tick divides by it: never zero, negative or not a number.
    if (!std::isfinite(duration))
        duration = spin->value();
    duration = std::clamp(duration, spin->minimum(), spin->maximum());
    // A spin box range that starts at 0 lets a zero through the clamp; one second takes its place.
    if (!(duration > 0.0))
        duration = 1.0;

    m_crossfading = true;
    m_manual = manual;
    m_deckToStop = deckToStop;
    m_start = m_crossfader->crossfaderSlider()->value();
    m_target = target;
    m_duration = duration;
    m_startNs = m_clock->nowNs();
    // Aims at 250 ticks per fade, held to 10 to 50 ms: 5 s gives 20 ms, 1 s would give 4 and gets
    // 10, 20 s would give 80 and gets 50.
    m_timer->start(std::clamp(int(duration * 1000.0 / 250.0), 10, 50));
    // Called last, so the hook already reads the new fade's target and duration.
    m_hooks.started();
}

void DeckCrossfade::tick()
{
    if (!m_crossfading) {
        m_timer->stop();
        return;
    }
    // Measured from the start time, not counted in ticks, so late or lost ticks do not lengthen
    // the fade.
    const double t = double(m_clock->elapsedMs(m_startNs)) / 1000.0 / m_duration;
    const double p = std::min(1.0, t);
    FloatSlider *slider = m_crossfader->crossfaderSlider();
    const int max = slider->maximum();
    const double s = max > 0 ? double(m_start) / max : 0.0;
    const double target = max > 0 ? double(m_target) / max : 0.0;
    // The gains follow the unrounded position; only the slider's value below is rounded to whole
    // steps, so a coarse slider does not make the sound move in steps.
    applyCrossfaderGains((s + (target - s) * p) * kHalfPi);
    const int value = m_start + int(std::lround(p * (m_target - m_start)));
    if (slider->value() != value)
        Util::setValueQuietly(static_cast<QSlider *>(slider), value);
    // By now the gains and the slider stand exactly on the target, since p is 1.
    if (t >= 1.0)
        m_hooks.reachedTarget(m_manual);
}

// The gains, the slider and the manual flag stay as they are; cancel() also clears that flag.
void DeckCrossfade::stopForTakeOver()
{
    m_timer->stop();
    m_crossfading = false;
    m_deckToStop = nullptr;
}

void DeckCrossfade::applyCrossfadeGains(double position)
{
    applyCrossfaderGains(position * kHalfPi);
}

void DeckCrossfade::clearAllCues()
{
    m_deckA->setCueEnabled(false);
    m_deckB->setCueEnabled(false);
    m_soundboard->setCueEnabled(false);
}

bool DeckCrossfade::isAnyCueActive() const
{
    return activeCueCount() > 0;
}

int DeckCrossfade::activeCueCount() const
{
    return int(m_deckA->isCueEnabled()) + int(m_deckB->isCueEnabled())
        + int(m_soundboard->isCueEnabled()) + int(m_previewCueActive);
}

// An index other than 0 or 1 has no cue; setDeckCue() ignores it likewise.
bool DeckCrossfade::isDeckCueActive(int deckIndex) const
{
    if (deckIndex == 0)
        return m_deckA->isCueEnabled();
    if (deckIndex == 1)
        return m_deckB->isCueEnabled();
    return false;
}

void DeckCrossfade::setDeckCue(int deckIndex, bool on)
{
    if (deckIndex == 0)
        m_deckA->setCueEnabled(on);
    else if (deckIndex == 1)
        m_deckB->setCueEnabled(on);
}

bool DeckCrossfade::isSoundboardCueActive() const
{
    return m_soundboard->isCueEnabled();
}

void DeckCrossfade::setSoundboardCue(bool on)
{
    m_soundboard->setCueEnabled(on);
}

void DeckCrossfade::setPreviewCueActive(bool on)
{
    if (on == m_previewCueActive)
        return;
    m_previewCueActive = on;
    m_hooks.previewCueChanged(on);
}

void DeckCrossfade::stopTimer()
{
    m_timer->stop();
    m_crossfading = false;
}

void DeckCrossfade::cancel()
{
    m_timer->stop();
    m_crossfading = false;
    m_manual = false;
    m_deckToStop = nullptr;
}

// Hands the deck out once: a second call gets null, so the same deck is not stopped twice.
DeckWidget *DeckCrossfade::takeDeckToStop()
{
    return std::exchange(m_deckToStop, nullptr);
}

int DeckCrossfade::intervalMs() const
{
    return m_timer->interval();
}
