#pragma once

#include "player/PlayerDeckStates.h"

#include <functional>

class APFileSourceNode;
class APGainNode;
class APSignalSinkNode;
class DeckCrossfade;
class DeckWidget;
class SoundboardWidget;

// The player's side of the audio chain hand-over: the deck, sound board and
// preview nodes of the current graph, what the decks hold across a rebuild,
// and whether a monitor device takes the pre-listen. GUI thread; owned by the
// player window, which hands the chain's calls on to it.
class PlayerChainHandover
{
public:
    struct DeckNodes
    {
        APFileSourceNode *deckASource = nullptr;
        APGainNode *deckAGain = nullptr;
        APFileSourceNode *deckBSource = nullptr;
        APGainNode *deckBGain = nullptr;
        APSignalSinkNode *deckASink = nullptr;
        APSignalSinkNode *deckBSink = nullptr;
        APGainNode *deckACrossfadeGain = nullptr;
        APGainNode *deckBCrossfadeGain = nullptr;
        APGainNode *deckANormalizationGain = nullptr;
        APGainNode *deckBNormalizationGain = nullptr;
    };
    struct SoundboardNodes
    {
        APFileSourceNode *source = nullptr;
        APGainNode *gain = nullptr;
        APSignalSinkNode *sink = nullptr;
        APGainNode *onAirGain = nullptr;
        APGainNode *normalizationGain = nullptr;
    };

    struct Hooks
    {
        // The crossfader's gains and the decks' loudness gains, after new nodes.
        std::function<void()> applyGainsFromSlider;
        std::function<void()> applyDeckNormalization;
        // The sound board's on-air gain node the LIVE switch drives.
        std::function<void(APGainNode *)> setSoundboardOnAirGain;
        std::function<int()> lastLoadedLibraryRow;
        std::function<void(int)> setLastLoadedLibraryRow;
        std::function<int()> libraryRowCount;
    };

    // Everything behind the pointers outlives this.
    PlayerChainHandover(DeckWidget *deckA, DeckWidget *deckB, SoundboardWidget *soundboard,
        DeckCrossfade *crossfade, Hooks hooks);

    // The chain passes nulls before it deletes the nodes and the new ones after a rebuild.
    void attachDeckNodes(APFileSourceNode *deckASource, APGainNode *deckAGain,
        APFileSourceNode *deckBSource, APGainNode *deckBGain, APSignalSinkNode *deckASink,
        APSignalSinkNode *deckBSink, APGainNode *deckACrossfadeGain, APGainNode *deckBCrossfadeGain,
        APGainNode *deckANormalizationGain, APGainNode *deckBNormalizationGain);
    void attachSoundboardNodes(APFileSourceNode *source, APGainNode *gain, APSignalSinkNode *sink,
        APGainNode *onAirGain, APGainNode *normalizationGain);
    void setPreviewNodes(APFileSourceNode *source, APGainNode *gain);
    const DeckNodes &deckNodes() const { return m_deckNodes; }
    const SoundboardNodes &soundboardNodes() const { return m_soundboardNodes; }
    APFileSourceNode *previewSource() const { return m_previewSource; }
    APGainNode *previewGain() const { return m_previewGain; }

    // What survives a rebuild of the chain.
    PlayerDeckStates captureDeckStates() const;
    void restoreDeckStates(const PlayerDeckStates &states);

    void setMonitorDeviceAvailable(bool available);
    bool isMonitorDeviceAvailable() const { return m_monitorDeviceAvailable; }

private:
    DeckWidget *m_deckA;
    DeckWidget *m_deckB;
    SoundboardWidget *m_soundboard;
    DeckCrossfade *m_crossfade;
    Hooks m_hooks;

    DeckNodes m_deckNodes;
    SoundboardNodes m_soundboardNodes;
    APFileSourceNode *m_previewSource = nullptr;
    APGainNode *m_previewGain = nullptr;
    bool m_monitorDeviceAvailable = false;
};
