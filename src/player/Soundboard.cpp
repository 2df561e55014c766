/*
 * Keeps the board's volume and its two switches and signals a change when the stored value really
 * differs. Questions about the pads go to the attached playback; with none attached the answers
 * are -1 or false.
 */
#include "player/Soundboard.h"

#include "widgets/SoundboardPadGrid.h"
#include "widgets/SoundboardPlayback.h"

#include <algorithm>

static_assert(Soundboard::kBankCount == SoundboardPadGrid::kBankCount
    && Soundboard::kPadsPerBank == SoundboardPadGrid::kPadsPerBank);

Soundboard::Soundboard(QObject *parent)
    : QObject(parent)
{ }

Soundboard::~Soundboard() = default;

void Soundboard::setVolume(int volume)
{
    // The clamp comes before the comparison, so 250 on a board already at 200 becomes 200 and
    // emits nothing.
    volume = std::clamp(volume, 0, kMaximumVolume);
    if (volume == m_volume)
        return;
    m_volume = volume;
    emit volumeChanged(volume);
}

void Soundboard::setOnAir(bool on)
{
    if (on == m_onAir)
        return;
    m_onAir = on;
    emit onAirChanged(on);
}

void Soundboard::setCueEnabled(bool on)
{
    if (on == m_cueEnabled)
        return;
    m_cueEnabled = on;
    emit cueChanged(on);
}

int Soundboard::playingPadIndex() const
{
    return m_playback ? m_playback->playingIndex() : -1;
}

int Soundboard::connectingPadIndex() const
{
    return m_playback ? m_playback->connectingIndex() : -1;
}

bool Soundboard::playbackProgress(double &fraction, double &remainingSeconds) const
{
    return m_playback && m_playback->progress(fraction, remainingSeconds);
}
