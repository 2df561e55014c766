#pragma once

class QWidget;

// Keeps a top-level window, frame and title bar included, on the screen that
// shows its parent (its own screen when it has none or the parent is hidden).
// The toolkit centres a dialog over its parent with a guessed frame, which can
// leave the title bar above the screen. GUI thread; holds nothing.
class WindowPlacement
{
public:
    // Moves the window so that its frame lies wholly in the screen's available
    // area; one larger than the area is put at the area's top left corner.
    static void keepOnScreen(QWidget *window);
    // The same once now and again after the window manager has framed the
    // window; for a window's show event.
    static void keepOnScreenWhenShown(QWidget *window);
};
