#pragma once

#include <QString>
#include <QStringList>

// What the entry function reads before the application object exists: an
// early scan of the raw arguments, the settings file that scan points to, and
// the UI scale, theme and language stored there. Main thread, start-up only;
// plain values, nothing owned.
class StartupOptions
{
public:
    struct EarlyArgs
    {
        QString configFile;
        QString instanceDirectory;
        bool newConfig = false;
    };

    StartupOptions() = delete;

    // Walks the arguments after the program name ("-c"/"--config",
    // "-d"/"--directory" with a following value, "-n"/"--new-config").
    static EarlyArgs scanArguments(const QStringList &arguments);
    static EarlyArgs scanArguments(int argc, char **argv);

    // The arguments without the toolkit's own options ("-platform offscreen",
    // "-style=Fusion", "-reverse"), which the application object takes for
    // itself before the program's parser sees the rest.
    static QStringList withoutToolkitOptions(const QStringList &arguments);

    // The settings store's default file: the per-user INI of ORVIX/ORVIX.
    static QString defaultSettingsFile();
    // The instance directory's ORVIX.ini, else the config path, else the
    // default file. Empty with the new-config flag (defaults apply).
    static QString earlySettingsFile(const EarlyArgs &args);

    static int readUiScalePercent(const EarlyArgs &args);
    static QString readTheme(const EarlyArgs &args);
    static QString readLanguageCode(const EarlyArgs &args);

    // The QT_SCALE_FACTOR text for a percent value; null for exactly 100
    // (the variable is then removed).
    static QString scaleFactorText(int percent);
    // Sets or removes QT_SCALE_FACTOR; before the application object exists.
    static void applyUiScale(int percent);
    // Keeps Qt's X11 backing store off shared-memory images, unless the
    // environment already says; before the application object exists.
    static void avoidSharedMemoryImages();
    // "light" and "system" stay, anything else is "dark" (case-sensitive).
    static QString prepareTheme(const QString &stored);
};
