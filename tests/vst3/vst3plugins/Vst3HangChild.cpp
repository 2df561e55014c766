// Child process for the tests of plug-in calls that never return or crash on
// the GUI thread. It starts the rack as the program does, from the stored
// slots of a settings file, with the effects window beside it (offscreen),
// and then makes one request of the user's:
//   vst3_hang_child <settings file> start    the stored editors reopen
//   vst3_hang_child <settings file> remove   "-" on the first row
//   vst3_hang_child <settings file> state    the states are saved
//   vst3_hang_child <settings file> add <plugin path>   "+" with that module
// Prints "requested" before the request and exits 0 when it came back; the
// tests end it while it waits. ORVIX_START_WATCH_MS sets how long a call of
// the start's loading may take before the child ends itself.
#include "effectswindow/EffectsWindow.h"
#include "settings/SettingsManager.h"
#include "vst3/APVst3FxNode.h"
#include "vst3/Vst3RackService.h"

#include <QApplication>
#include <QStringList>
#include <QTimer>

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

void say(const char *text)
{
    std::fprintf(stderr, "%s\n", text);
    std::fflush(stderr);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        say("usage: vst3_hang_child <settings> start|remove|state|add <plugin>");
        return 2;
    }
    SettingsManager *settings = SettingsManager::instance();
    if (settings->init(args.at(1)) != SettingsManager::SettingsOk
        || settings->loadFromFile() != SettingsManager::SettingsOk)
        return 5;
    SilentSource source(48000, 64);
    APVst3FxNode node;
    if (node.connectSrcNode(&source, 0, 0) != APBaseNode::NoError)
        return 4;
    node.setConnected(true);
    source.setConnected(true);

    EffectsWindow fx;
    const QString request = args.at(2);
    Vst3RackService::Hooks hooks;
    hooks.rackNode = [&node] { return &node; };
    hooks.showRack = [&fx, &request](APVst3FxNode *rack) {
        if (request == QLatin1String("start"))
            say("requested");
        fx.setVst3RackNode(rack);
    };
    hooks.detachRack = [&fx] { fx.detachVst3RackNode(); };
    hooks.refreshRack = [&fx] { fx.refreshVst3Rack(); };
    Vst3RackService rack(settings, nullptr, hooks);
    if (qEnvironmentVariableIsSet("ORVIX_START_WATCH_MS"))
        rack.setStartWatchMs(qEnvironmentVariableIntValue("ORVIX_START_WATCH_MS"));
    QObject::connect(&fx, &EffectsWindow::vst3PluginAdded, &rack, &Vst3RackService::onPluginAdded);
    QObject::connect(
        &fx, &EffectsWindow::vst3PluginRemoved, &rack, &Vst3RackService::onPluginRemoved);
    rack.loadRack();
    for (int i = 0; i < 4; ++i)
        node.inSlot(&source, 0);

    if (request == QLatin1String("start")) {
        // The editors' own timers run: one may call back into the host.
        QTimer::singleShot(3000, &app, &QApplication::quit);
        app.exec();
    } else if (request == QLatin1String("remove")) {
        say("requested");
        fx.removeVst3Plugin(0);
    } else if (request == QLatin1String("state")) {
        say("requested");
        rack.persistAllPluginStates();
    } else if (request == QLatin1String("add") && args.size() > 3) {
        say("requested");
        fx.addVst3PluginFromFile(args.at(3), false);
    }
    rack.detachRack();
    return 0;
}
