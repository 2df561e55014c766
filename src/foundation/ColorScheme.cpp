#include "ColorScheme.h"

#include <atomic>

namespace {
std::atomic<int> g_scheme {ColorScheme::Unknown};
}

void ColorScheme::set(Scheme scheme)
{
    g_scheme.store(scheme);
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
    return Dark;
}
