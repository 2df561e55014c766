// Child process for the crash tests: marks the load in the settings store as
// the main window does, loads a plug-in through Vst3PluginHost and, when
// asked, runs one block through it. Usage:
//   vst3_crash_child <plugin path> <settings file> <slot id> [process]
// Exit 0 when everything returned; the crash tests expect it not to.
#include "vst3/Vst3CrashGuard.h"
#include "vst3/Vst3PluginHost.h"
#include "settings/SettingsManager.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4) {
        std::fprintf(stderr, "usage: vst3_crash_child <plugin> <settings> <slot id> [process]\n");
        return 2;
    }
    // The crash report goes to this file too, as it would to the program's log.
    const QString crashLog = qEnvironmentVariable("ORVIX_TEST_CRASH_LOG");
    if (!crashLog.isEmpty())
        Vst3CrashGuard::setCrashLogPath(crashLog);
    SettingsManager settings;
    settings.init(args.at(2));
    settings.writeVst3LoadingMarker(args.at(3));

    Vst3PluginHost host;
    const int result = host.loadPlugin(args.at(1));
    settings.removeVst3LoadingMarker();
    if (result != 0)
        return 3;
    if (args.size() > 4 && args.at(4) == QLatin1String("process")) {
        host.setupProcessing(2, 48000, 64);
        host.setActive(true);
        host.setProcessing(true);
        float a[64] = {};
        float b[64] = {};
        float *ch[2] = { a, b };
        host.process(ch, ch, 2, 64);
    }
    return 0;
}
