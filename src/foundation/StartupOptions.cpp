/*
 * Finds the settings file from the raw arguments and reads single values from it, before the
 * regular settings are in use. scanArguments() fills an EarlyArgs, earlySettingsFile() turns that
 * into a path, and the read functions fetch one key each through readEarly(), with a default when
 * it yields nothing. The scale then goes through scaleFactorText() into an environment variable,
 * which Qt reads when the application object is created, so all this has to run earlier.
 */
#include "StartupOptions.h"

#include "foundation/Util.h"

#include <QDir>
#include <QSettings>

#include <algorithm>

namespace {

// Returns an invalid QVariant both when there is no file to read and when the key is absent; the
// callers test isValid() to choose their default.
QVariant readEarly(const StartupOptions::EarlyArgs &args, const QString &key)
{
    const QString file = StartupOptions::earlySettingsFile(args);
    if (file.isEmpty())
        return {};
    // A missing or unreadable file simply yields no value.
    const QSettings settings(file, QSettings::IniFormat);
    return settings.value(key);
}

} // namespace

StartupOptions::EarlyArgs StartupOptions::scanArguments(const QStringList &arguments)
{
    EarlyArgs result;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &arg = arguments.at(i);
        const bool hasNext = i + 1 < arguments.size();
        // The next argument is taken as the value whatever it looks like: "-c -n" gives a config
        // file named "-n" and leaves newConfig false. An option at the very end without a value is
        // ignored, and a repeated option replaces the earlier value.
        if (arg == QLatin1String("-c") || arg == QLatin1String("--config")) {
            if (hasNext)
                result.configFile = arguments.at(++i);
        } else if (arg == QLatin1String("-d") || arg == QLatin1String("--directory")) {
            if (hasNext)
                result.instanceDirectory = arguments.at(++i);
        } else if (arg == QLatin1String("-n") || arg == QLatin1String("--new-config")) {
            result.newConfig = true;
        }
    }
    return result;
}

QStringList StartupOptions::withoutToolkitOptions(const QStringList &arguments)
{
    static const QStringList withValue { QStringLiteral("platform"),
        QStringLiteral("platformpluginpath"), QStringLiteral("platformtheme"),
        QStringLiteral("plugin"), QStringLiteral("qwindowgeometry"), QStringLiteral("qwindowicon"),
        QStringLiteral("qwindowtitle"), QStringLiteral("session"), QStringLiteral("display"),
        QStringLiteral("geometry"), QStringLiteral("style"), QStringLiteral("stylesheet") };
    static const QStringList alone { QStringLiteral("reverse"), QStringLiteral("widgetcount"),
        QStringLiteral("nograb"), QStringLiteral("dograb"), QStringLiteral("sync") };
    // The program's own options whose value could look like a toolkit option.
    static const QStringList ownWithValue { QStringLiteral("-c"), QStringLiteral("--config"),
        QStringLiteral("-d"), QStringLiteral("--directory") };
    QStringList result;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &arg = arguments.at(i);
        // Everything from "--" on is positional and is passed on unchanged, the "--" included.
        if (arg == QLatin1String("--") && i > 0) {
            result << arguments.mid(i);
            break;
        }
        if (i == 0 || !arg.startsWith(QLatin1Char('-'))) {
            result << arg;
            continue;
        }
        // The value is copied along with its option without being examined, so in "-c -style" the
        // second word survives as a file name. mid() copes with a missing value at the end.
        if (ownWithValue.contains(arg)) {
            result << arguments.mid(i, 2);
            ++i;
            continue;
        }
        // One or two leading dashes count alike. "-style=Fusion" gives bare "style=Fusion" and
        // name "style", and is dropped as a single argument.
        const QString bare = arg.mid(arg.startsWith(QLatin1String("--")) ? 2 : 1);
        const QString name = bare.section(QLatin1Char('='), 0, 0);
        if (bare.startsWith(QLatin1String("qmljsdebugger=")) || alone.contains(bare)
            || (withValue.contains(name) && bare.contains(QLatin1Char('='))))
            continue;
        // "-platform offscreen" drops both words. As the last argument, with no value behind it,
        // the option is kept.
        if (withValue.contains(bare) && i + 1 < arguments.size()) {
            ++i;
            continue;
        }
        result << arg;
    }
    return result;
}

StartupOptions::EarlyArgs StartupOptions::scanArguments(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return scanArguments(arguments);
}

// The QSettings object is built only to ask where its file lies; no value is read or set through
// it.
QString StartupOptions::defaultSettingsFile()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("ORVIX"),
                     QStringLiteral("ORVIX"))
        .fileName();
}

QString StartupOptions::earlySettingsFile(const EarlyArgs &args)
{
    if (args.newConfig)
        return {};
    // The emptiness tests come after the clean-up, so a value that it reduces to nothing counts as
    // not given and the next choice applies.
    const QString directory = Util::removeInvisibleCharacters(args.instanceDirectory);
    if (!directory.isEmpty())
        return QDir(directory).filePath(QStringLiteral("ORVIX.ini"));
    const QString config = Util::removeInvisibleCharacters(args.configFile);
    if (!config.isEmpty())
        return config;
    return defaultSettingsFile();
}

// The stored number is returned without a range check; scaleFactorText() does the clamping.
int StartupOptions::readUiScalePercent(const EarlyArgs &args)
{
    const QVariant value = readEarly(args, QStringLiteral("MiscSettings/uiScalePercent"));
    if (!value.isValid())
        return 100;
    return value.toInt(); // not a number reads as 0
}

QString StartupOptions::readTheme(const EarlyArgs &args)
{
    const QVariant value = readEarly(args, QStringLiteral("MiscSettings/themeName"));
    return prepareTheme(value.isValid() ? value.toString() : QStringLiteral("dark"));
}

QString StartupOptions::readLanguageCode(const EarlyArgs &args)
{
    const QVariant value = readEarly(args, QStringLiteral("MiscSettings/languageCode"));
    return value.isValid() ? value.toString() : QStringLiteral("system");
}

// 125 gives "1.25", while 500 is first clamped to 300 and gives "3". The null string for 100 is a
// signal that applyUiScale() tests with isNull().
QString StartupOptions::scaleFactorText(int percent)
{
    if (percent == 100)
        return {};
    const int clamped = std::clamp(percent, 25, 300);
    return QString::number(clamped / 100.0, 'g', 4);
}

// At 100 percent the variable is removed rather than left alone, so a value inherited from the
// environment does not apply either.
void StartupOptions::applyUiScale(int percent)
{
    const QString factor = scaleFactorText(percent);
    if (factor.isNull())
        qunsetenv("QT_SCALE_FACTOR");
    else
        qputenv("QT_SCALE_FACTOR", factor.toLatin1());
}

// A variable that is present counts as set even when its value is empty, and is left as it stands.
void StartupOptions::avoidSharedMemoryImages()
{
    // The meters repaint small strips twenty times a second. With a
    // shared-memory image the X11 backing store waits for the server before
    // each paint: a round trip that wakes two threads. Sending the changed
    // pixels over the socket costs the GUI thread no more. Other platforms
    // do not read the variable.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
}

QString StartupOptions::prepareTheme(const QString &stored)
{
    if (stored == QLatin1String("light") || stored == QLatin1String("system"))
        return stored;
    return QStringLiteral("dark");
}
