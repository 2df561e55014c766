#pragma once

#include "foundation/ColorScheme.h"

#include <QString>

class QPalette;

// The program's own look, applied once at start-up on the GUI thread after the
// application object exists: embedded fonts, colour scheme and themed icon
// folder, palette and style sheet. Static; nothing owned.
class AppLook
{
public:
    AppLook() = delete;

    // PT Mono and PT Sans from the resources; PT Sans 13 px becomes the
    // application font whatever loaded.
    static void loadFonts();
    // Chooses and records the scheme for the prepared theme and makes its icon
    // folder the only "icons:" search path. Returns the scheme.
    static ColorScheme::Scheme applyColorScheme(const QString &theme);
    // The green-highlight palette over the style's palette (dark base for the
    // dark scheme, since this toolkit version has no dark Fusion palette).
    static void applyPalette();
    static QPalette paletteFor(ColorScheme::Scheme scheme, const QPalette &base);
    // The theme's style sheet; a missing one is logged and skipped.
    static bool applyStyleSheet();

    static QString iconFolder(ColorScheme::Scheme scheme);
    static QString styleSheetPath(ColorScheme::Scheme scheme);
};
