/*
 * Keeps the chosen scheme in one atomic, so any thread can read it without a lock, and maps a
 * theme name to a scheme. forTheme only computes; set is what records the choice.
 */
#include "ColorScheme.h"

#include <atomic>

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
#include <QGuiApplication>
#include <QStyleHints>
#endif

namespace {
// Reads as Unknown until the first set.
std::atomic<int> g_scheme {ColorScheme::Unknown};
}

void ColorScheme::set(Scheme scheme)
{
    g_scheme.store(scheme);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Newer toolkits hold the scheme themselves; keep both in step.
    if (qGuiApp) {
        QGuiApplication::styleHints()->setColorScheme(scheme == Light  ? Qt::ColorScheme::Light
                                                      : scheme == Dark ? Qt::ColorScheme::Dark
                                                                       : Qt::ColorScheme::Unknown);
    }
#endif
}

ColorScheme::Scheme ColorScheme::current()
{
    return Scheme(g_scheme.load());
}

ColorScheme::Scheme ColorScheme::forTheme(const QString &theme, bool platformWindowIsLight)
{
    if (theme == QLatin1String("light"))
        return Light;
    if (theme == QLatin1String("system"))
        return platformWindowIsLight ? Light : Dark;
    // "dark" ends here, and so does an empty or unrecognised name.
    return Dark;
}
