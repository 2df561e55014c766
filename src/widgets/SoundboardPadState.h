#pragma once

// What a soundboard pad shows besides its track: playback and analysis
// progress, a stream being connected, a drag hovering over it. A value type;
// lives on the GUI thread with its pad.
struct SoundboardPadState
{
    bool playing = false;
    double fraction = 0.0;
    // Seconds left as the playback reports them; negative when unknown.
    double remaining = -1.0;
    bool connecting = false;
    bool analysing = false;
    double analysisProgress = 0.0;
    bool dropHover = false;
};
