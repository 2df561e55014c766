/*
 * Hands the nodes of the current audio chain to the decks, the sound board and the crossfade, and
 * keeps the pointers for its accessors without owning them. Around a rebuild the order counts:
 * captureDeckStates() has to come before the nodes are detached, because detaching stops the decks
 * and closes their files, and restoreDeckStates() after the new nodes are attached. The hooks
 * reach the gains and the library row that are kept elsewhere.
 */
#include "PlayerChainHandover.h"

#include "audio/APGainNode.h"
#include "player/DeckCrossfade.h"
#include "sources/APFileSourceNode.h"
#include "player/DeckWidget.h"
#include "player/SoundboardWidget.h"

PlayerChainHandover::PlayerChainHandover(DeckWidget *deckA, DeckWidget *deckB,
    SoundboardWidget *soundboard, DeckCrossfade *crossfade, Hooks hooks)
    : m_deckA(deckA)
    , m_deckB(deckB)
    , m_soundboard(soundboard)
    , m_crossfade(crossfade)
    , m_hooks(std::move(hooks))
{ }

void PlayerChainHandover::attachDeckNodes(APFileSourceNode *deckASource, APGainNode *deckAGain,
    APFileSourceNode *deckBSource, APGainNode *deckBGain, APSignalSinkNode *deckASink,
    APSignalSinkNode *deckBSink, APGainNode *deckACrossfadeGain, APGainNode *deckBCrossfadeGain,
    APGainNode *deckANormalizationGain, APGainNode *deckBNormalizationGain)
{
    // A detach closes what the old source has open: the node is about to be
    // deleted, and the restore after the rebuild re-opens it on the new one.
    const struct
    {
        DeckWidget *deck;
        APFileSourceNode *source;
        APGainNode *gain;
        APGainNode *normalization;
        APSignalSinkNode *sink;
    } decks[] = { { m_deckA, deckASource, deckAGain, deckANormalizationGain, deckASink },
        { m_deckB, deckBSource, deckBGain, deckBNormalizationGain, deckBSink } };
    // Only a deck that loses its source is treated here: with a new source, or with no old one,
    // there is nothing to close. The pass is separate from the next one because stop() and
    // closeFile() need the old nodes still in place.
    for (const auto &d : decks) {
        APFileSourceNode *old = d.deck->fileSourceNode();
        if (d.source || !old)
            continue;
        if (d.deck->isPlaying())
            d.deck->stop();
        if (d.deck->isLoaded())
            old->closeFile();
    }
    for (const auto &d : decks) {
        d.deck->setFileSourceNode(d.source);
        d.deck->setGainNode(d.gain);
        d.deck->setNormalizationGainNode(d.normalization);
        d.deck->setSignalSinkNode(d.sink);
    }
    // Filled by position, so the order has to match the members of DeckNodes. Most are of the same
    // pointer type, and two that changed places would still compile.
    m_deckNodes = { deckASource, deckAGain, deckBSource, deckBGain, deckASink, deckBSink,
        deckACrossfadeGain, deckBCrossfadeGain, deckANormalizationGain, deckBNormalizationGain };
    m_crossfade->setGainNodes(deckACrossfadeGain, deckBCrossfadeGain);
    // Both hooks run after m_deckNodes is set, so one that reads deckNodes() gets the new nodes.
    // They run on a detach too, when the pointers are null.
    m_hooks.applyGainsFromSlider();
    m_hooks.applyDeckNormalization();
}

void PlayerChainHandover::attachSoundboardNodes(APFileSourceNode *source, APGainNode *gain,
    APSignalSinkNode *sink, APGainNode *onAirGain, APGainNode *normalizationGain)
{
    // Stopped while the sound board still has its old nodes; the setters below replace them.
    if (!source)
        m_soundboard->stop();
    m_soundboard->setFileSourceNode(source);
    m_soundboard->setGainNode(gain);
    m_soundboard->setSignalSinkNode(sink);
    m_soundboard->setNormalizationGainNode(normalizationGain);
    m_soundboardNodes = { source, gain, sink, onAirGain, normalizationGain };
    // A new node starts at 1.0: an off-air sound board would be on the air
    // until its LIVE switch next changed.
    m_hooks.setSoundboardOnAirGain(onAirGain);
    // Null on a detach.
    if (onAirGain)
        onAirGain->setLinearGain(m_soundboard->isOnAir() ? 1.0 : 0.0);
}

void PlayerChainHandover::setPreviewNodes(APFileSourceNode *source, APGainNode *gain)
{
    m_previewSource = source;
    m_previewGain = gain;
    // The pointers are replaced first, so previewSource() already returns null while the cue is
    // dropped.
    if (!source)
        m_crossfade->dropPreviewCue();
}

PlayerDeckStates PlayerChainHandover::captureDeckStates() const
{
    PlayerDeckStates states;
    states.deckA = m_deckA->playbackSnapshot();
    states.deckB = m_deckB->playbackSnapshot();
    states.lastLoadedLibraryRow = m_hooks.lastLoadedLibraryRow();
    return states;
}

void PlayerChainHandover::restoreDeckStates(const PlayerDeckStates &states)
{
    m_deckA->restorePlayback(states.deckA);
    m_deckB->restorePlayback(states.deckB);
    const int row = states.lastLoadedLibraryRow;
    // The row is only an index, and the library may have another length by now: row 12 of a
    // library with 10 rows becomes -1, meaning none.
    m_hooks.setLastLoadedLibraryRow((row >= 0 && row < m_hooks.libraryRowCount()) ? row : -1);
    m_hooks.applyGainsFromSlider();
}

void PlayerChainHandover::setMonitorDeviceAvailable(bool available)
{
    m_monitorDeviceAvailable = available;
    m_deckA->setCueAvailable(available);
    m_deckB->setCueAvailable(available);
    m_soundboard->setCueAvailable(available);
}
