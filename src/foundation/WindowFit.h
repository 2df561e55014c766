#pragma once

class QWidget;

// Gives a window the width its translated texts need: a window whose default
// size would make one of its scroll areas scroll sideways (translations run
// longer than English) opens wider, within the screen; the user may still make
// it narrower. GUI thread; what it installs is a child of the window.
class WindowFit
{
public:
    WindowFit() = delete;

    // Call once the window's form and pages are built; the width is looked at
    // again after the first show.
    static void widenToFitScrollAreas(QWidget *window);
};
