#pragma once

#include "vst3/Vst3CallMarker.h"
#include "vst3/Vst3CloseWatch.h"

#include <QObject>
#include <QSet>
#include <QString>
#include <QTimer>

#include <functional>

class APVst3FxNode;
class WindowPrompts;
class SettingsManager;

// The VST3 rack of the audio chain as the settings keep it: loads the stored
// plug-ins into each new rack node (skipping one that crashed the program while
// it loaded or ran), saves their states, and carries out the effects window's add,
// remove, move and bypass requests; watches the running rack for a plug-in
// taken out as too slow, one that does not return or one that sends samples
// that are not numbers. GUI thread; owned by the audio chain
// service, which builds the rack node; the effects window is reached through
// the hooks only.
class Vst3RackService : public QObject
{
    Q_OBJECT

public:
    struct Hooks
    {
        // The rack node of the current graph; null while none is built.
        std::function<APVst3FxNode *()> rackNode;
        // The effects window shows the loaded rack, lets go of it, or reads
        // its list again.
        std::function<void(APVst3FxNode *rack)> showRack;
        std::function<void()> detachRack;
        std::function<void()> refreshRack;
    };

    // prompts tell of a plug-in that is no longer loaded.
    Vst3RackService(SettingsManager *settings, WindowPrompts *prompts, Hooks hooks,
                    QObject *parent = nullptr);

    // The stored plug-ins into the newly built rack node.
    void loadRack();
    int findPluginIndex(const QString &slotId) const;
    void persistPluginState(int index);
    void persistAllPluginStates();
    // The effects window lets go of the rack node, and its plug-ins are
    // released here, on the GUI thread, before the node can be deleted on
    // the audio thread.
    void detachRack();

    void onPluginAdded(const QString &slotId, const QString &pluginPath, const QString &classUid);
    void onPluginRemoved(int index, const QString &slotId);
    void onPluginMoved(int fromIndex, int toIndex);
    void onBypassAllChanged(bool bypassAll);
    void onSlotEnableChanged(int index, bool isEnabled);

    // How often the running rack is looked at.
    static constexpr int kWatchIntervalMs = 250;
    // How long a plug-in call of the first load may take before the program
    // ends (0: not watched); the close's by default.
    void setStartWatchMs(int ms) { m_startWatchMs = ms; }

private:
    void watchRack();
    // The slot that a marker left by the last run names as crashed, or as
    // frozen while it loaded (left: the call marker it left), if any.
    QString markPluginThatCrashedWhileLoading(const Vst3CallMarker::Left &left);
    // A call on the GUI thread that the last run never came back from: its
    // editor is left closed, or the plug-in is no longer loaded.
    void markPluginLeftInACall(const Vst3CallMarker::Left &left, const QString &crashedSlotId);
    // The plug-in into the rack with its stored state; its index.
    int addAndRestore(APVst3FxNode *rack, const QString &slotId, const QString &pluginPath,
        const QString &classUid);
    QString callMarkerFile() const;
    void connectPluginStateSaving(int index);
    void applySlotEnableStates();
    // One notice per slot and run for a stored plug-in that cannot run.
    void tellUnusablePlugins(const QStringList &slotIds);
    // One warning and notice per slot and run for a plug-in that sent
    // samples that are not numbers or far beyond any level.
    void tellBadSamples(APVst3FxNode *rack);

    SettingsManager *m_settings;
    WindowPrompts *m_prompts;
    Hooks m_hooks;
    QSet<QString> m_toldUnusable;
    QSet<QString> m_toldBadSamples;
    QTimer m_watchTimer;
    // The rack the stuck plug-in was told for.
    const APVst3FxNode *m_toldStuck = nullptr;
    bool m_loadedOnce = false;
    int m_startWatchMs = Vst3CloseWatch::kLimitMs;
};
