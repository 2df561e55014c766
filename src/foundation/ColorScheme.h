#pragma once

#include <QString>

// The colour scheme the program chose at start-up (light or dark), held here
// because this toolkit version has no scheme on its style hints. Set once on
// the GUI thread before the first window; read from any thread.
class ColorScheme
{
public:
    enum Scheme : int { Unknown = 0, Light = 1, Dark = 2 };

    ColorScheme() = delete;

    static void set(Scheme scheme);
    static Scheme current();
    // The scheme for a prepared theme value ("light", "dark", "system"): "system"
    // follows the lightness of the platform's window colour.
    static Scheme forTheme(const QString &theme, bool platformWindowIsLight);
};
