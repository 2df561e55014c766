#include "player/Deck.h"

#include "audio/APGainNode.h"
#include "sources/APFileSourceNode.h"

#include <algorithm>
#include <cmath>

Deck::Deck(QObject *parent)
    : QObject(parent)
{ }

Deck::~Deck() = default;

QString Deck::letter() const
{
    return m_index != 0 ? QStringLiteral("B") : QStringLiteral("A");
}

void Deck::setGainNode(APGainNode *node)
{
    m_gainNode = node;
    if (m_gainNode)
        m_gainNode->setLinearGain(m_volume);
}

void Deck::setWaveform(const QList<float> &minPeaks, const QList<float> &maxPeaks)
{
    m_minPeaks = minPeaks;
    m_maxPeaks = maxPeaks;
    ++m_peaksRevision;
}

void Deck::dropWaveform()
{
    if (!m_minPeaks.isEmpty())
        ++m_peaksRevision;
    m_minPeaks.clear();
    m_maxPeaks.clear();
}

// ---------------------------------------------------------------- switches and volume

void Deck::setOnAir(bool on)
{
    if (on == m_onAir)
        return;
    m_onAir = on;
    emit onAirChanged(on);
}

void Deck::setCueEnabled(bool on)
{
    if (on == m_cueEnabled)
        return;
    m_cueEnabled = on;
    emit cueChanged(on);
}

void Deck::setRepeat(bool on)
{
    if (on == m_repeat)
        return;
    m_repeat = on;
    emit repeatChanged(on);
}

void Deck::setVolume(float linear)
{
    if (linear == m_volume)
        return;
    m_volume = linear;
    if (m_gainNode)
        m_gainNode->setLinearGain(linear);
    emit volumeChanged(linear);
}

int Deck::volumePercent() const
{
    return int(std::lround(m_volume * 100.0f));
}

void Deck::setVolumePercent(int percent)
{
    setVolume(float(percent) / 100.0f);
}

bool Deck::setCrossfadeSource(const QString &deckName)
{
    if (deckName == m_crossfadeSource)
        return false;
    m_crossfadeSource = deckName;
    return true;
}

// ---------------------------------------------------------------- queries

bool Deck::hasIdleStreamUrl() const
{
    return m_source && !m_source->isFileOpen() && !m_connecting && !m_location.isEmpty()
        && APFileSourceNode::isNetworkUrl(m_location);
}

bool Deck::findsStartCue() const
{
    return m_source && m_cuePoints.findsStartCue() && !m_source->isActive();
}

DeckState Deck::deckState() const
{
    const bool active = m_source && m_source->isActive();
    if (findsStartCue() && !m_connecting)
        return DeckState::FindingStartCue;
    if (m_connecting && !m_reconnecting)
        return DeckState::Connecting;
    if (m_reconnecting)
        return DeckState::Reconnecting;
    if (active)
        return DeckState::Playing;
    if (m_source && m_source->isFileOpen())
        return DeckState::Paused;
    if (hasIdleStreamUrl())
        return DeckState::StreamIdle;
    return DeckState::Empty;
}

bool Deck::isPlaying() const
{
    return m_source && m_source->isActive();
}

bool Deck::isLoaded() const
{
    return m_source && m_source->isFileOpen();
}

bool Deck::hasTrack() const
{
    return isLoaded() || m_connecting || hasIdleStreamUrl();
}

bool Deck::isNetworkStream() const
{
    return m_source && m_source->isNetworkStream();
}

bool Deck::isLive() const
{
    return m_source && m_source->isLive();
}

double Deck::positionSeconds() const
{
    return isLoaded() ? m_source->getPosition() : 0.0;
}

double Deck::endPositionSeconds() const
{
    if (!m_source)
        return m_durationSeconds;
    return m_cuePoints.playEnd(m_durationSeconds, positionSeconds());
}

DeckPlaybackSnapshot Deck::playbackSnapshot() const
{
    DeckPlaybackSnapshot snapshot;
    if (!m_source)
        return snapshot;
    snapshot.playing = m_source->isActive();
    snapshot.open = m_source->isFileOpen();
    snapshot.location = m_location;
    snapshot.positionSeconds = snapshot.open ? m_source->getPosition() : 0.0;
    return snapshot;
}

bool Deck::isStreamish() const
{
    return hasIdleStreamUrl() || isNetworkStream();
}

bool Deck::isPlayable() const
{
    return (isLoaded() || hasIdleStreamUrl()) && !m_connecting;
}

bool Deck::canPlayPause() const
{
    return isPlayable() && !findsStartCue();
}

bool Deck::canStop() const
{
    return isLoaded() || (isStreamish() && (m_connecting || m_reconnecting));
}

bool Deck::canRepeat() const
{
    return isPlayable();
}

bool Deck::canUseCues() const
{
    return isPlayable() && !isStreamish();
}

bool Deck::canEject() const
{
    return isLoaded() || hasIdleStreamUrl() || m_connecting;
}

// ---------------------------------------------------------------- seeking

void Deck::seek(double seconds)
{
    if (m_source)
        m_source->seek(seconds);
    emit positionMoved(seconds);
}

bool Deck::seekTo(double seconds)
{
    if (!isLoaded() || m_durationSeconds <= 0.0 || m_source->isNetworkStream())
        return false;
    seek(std::clamp(seconds, 0.0, m_durationSeconds));
    return true;
}

bool Deck::previousCue()
{
    return isLoaded() && seekToCue(m_cuePoints.previousTarget(m_source->getPosition()));
}

bool Deck::nextCue()
{
    return isLoaded() && seekToCue(m_cuePoints.nextTarget(m_source->getPosition()));
}

bool Deck::seekToCue(std::optional<double> target)
{
    if (!target)
        return false;
    if (m_durationSeconds > 0.0)
        seek(*target);
    return true;
}
