// Child process for the crash tests. Two ways in:
//   vst3_crash_child <plugin path> <settings file> <slot id> [process]
// marks the load in the settings store as the main window does, loads a
// plug-in through Vst3PluginHost and, when asked, runs one block through it;
//   vst3_crash_child rack <settings file>
// starts the rack as the program does: the stored slots go into a connected
// rack node through Vst3RackService, then a few blocks run through it.
// Exit 0 when everything returned; the crash tests expect it not to.
#include "vst3/APVst3FxNode.h"
#include "vst3/Vst3CrashGuard.h"
#include "vst3/Vst3PluginHost.h"
#include "vst3/Vst3RackService.h"
#include "settings/SettingsManager.h"

#include <QApplication>
#include <QStringList>

#include <cstdio>

namespace {

// A planar stereo source of silence for the rack node.
class SilentSource : public APBaseNode
{
public:
    SilentSource(int sampleRate, int frames)
        : APBaseNode(0, 1)
    {
        m_nodeParams.inSampleRate = m_nodeParams.outSampleRate = sampleRate;
        m_nodeParams.inFrameCount = m_nodeParams.outFrameCount = frames;
        m_outputPorts[0].channelCount = 2;
        m_outputPorts[0].interleaved = false;
        m_outputPorts[0].channelBuffers = allocateBuffers(2, frames, true);
    }
    ~SilentSource() override { freeBuffers(m_outputPorts[0].channelBuffers); }
};

int runRack(const QString &settingsPath)
{
    SettingsManager settings;
    if (settings.init(settingsPath) != SettingsManager::SettingsOk
        || settings.loadFromFile() != SettingsManager::SettingsOk)
        return 5;
    SilentSource source(48000, 64);
    APVst3FxNode node;
    if (node.connectSrcNode(&source, 0, 0) != APBaseNode::NoError)
        return 4;
    node.setConnected(true);
    source.setConnected(true);
    Vst3RackService::Hooks hooks;
    hooks.rackNode = [&node] { return &node; };
    hooks.showRack = [](APVst3FxNode *) {};
    hooks.detachRack = [] {};
    hooks.refreshRack = [] {};
    Vst3RackService rack(&settings, nullptr, hooks);
    rack.loadRack();
    for (int i = 0; i < 4; ++i)
        node.inSlot(&source, 0);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    // The crash report goes to this file too, as it would to the program's log.
    const QString crashLog = qEnvironmentVariable("ORVIX_TEST_CRASH_LOG");
    if (!crashLog.isEmpty())
        Vst3CrashGuard::setCrashLogPath(crashLog);
    if (args.size() == 3 && args.at(1) == QLatin1String("rack"))
        return runRack(args.at(2));
    if (args.size() < 4) {
        std::fprintf(stderr,
            "usage: vst3_crash_child <plugin> <settings> <slot id> [process]\n"
            "       vst3_crash_child rack <settings>\n");
        return 2;
    }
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
