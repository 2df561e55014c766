#pragma once

#include <QString>

class QWidget;
struct SoundboardPadData;
struct SoundboardPadState;

// Paints one soundboard pad: its body by state, the cover or stream globe,
// title, status text, progress bar and focus frame, in the light or dark
// colours of the desktop. Stateless; called from the pad's paint event on the
// GUI thread.
class SoundboardPadPainter
{
public:
    static void paint(QWidget *pad, const SoundboardPadData &data, const SoundboardPadState &state,
        const QString &statusText, bool showCoverArt);
};
