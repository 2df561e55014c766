/*
 * Keeps the rack of VST3 plug-ins in step with the stored settings: it loads the stored slots,
 * carries out adds, removals, moves and switches, and stores plug-in states. Two marker files
 * carry news from one run to the next: one names a slot that was loading or crashed, the other a
 * call that did not return. loadRack turns both into flags on the stored slots before it loads
 * anything, and flagged slots become placeholders. A timer then polls the rack for plug-ins that
 * are too slow, stuck or sending bad samples. Callbacks that may outlive a change of order hold
 * the slot id and look the index up again.
 */
#include "vst3/Vst3RackService.h"

#include "foundation/WindowPrompts.h"
#include "settings/SettingsManager.h"
#include "vst3/APVst3FxNode.h"
#include "vst3/Vst3CallMarker.h"
#include "vst3/Vst3CloseWatch.h"
#include "vst3/Vst3CrashGuard.h"
#include "vst3/Vst3PluginHost.h"

#include <QDebug>
#include <QFileInfo>
#include <QTimer>

#include <algorithm>
#include <utility>

Vst3RackService::Vst3RackService(SettingsManager *settings, WindowPrompts *prompts, Hooks hooks,
                                 QObject *parent)
    : QObject(parent)
    , m_settings(settings)
    , m_prompts(prompts)
    , m_hooks(std::move(hooks))
{
    // The timer is only set up here. loadRack starts it once the rack is filled, and detachRack
    // stops it.
    m_watchTimer.setInterval(kWatchIntervalMs);
    connect(&m_watchTimer, &QTimer::timeout, this, &Vst3RackService::watchRack);
}

void Vst3RackService::watchRack()
{
    APVst3FxNode *rack = m_hooks.rackNode();
    if (!rack)
        return;
    tellBadSamples(rack);
    // Names are gathered over the whole pass, so several slow plug-ins found in one tick share one
    // notice.
    QStringList slow;
    for (int i = 0; i < rack->pluginCount(); ++i) {
        if (!rack->takeTooSlowReport(i))
            continue;
        const QString name = rack->getPluginInfo(i).name;
        qWarning().noquote() << "VST3 plugin" << name
                             << "is taken out of the audio path: it is too slow for real time, "
                                "and the sound passes it by until it is switched on again";
        slow << name;
    }
    if (!slow.isEmpty()) {
        // The rows are refreshed first, because the notice sends the user to them to tick a
        // plug-in again.
        m_hooks.refreshRack();
        m_prompts->namedNotice(QStringLiteral("vst3SlowNotice"), WindowPrompts::Icon::Warning,
            tr("VST3 plugin too slow"),
            tr("These VST3 plugins took longer than real time, and the broadcast lost audio "
               "while they ran:\n\n%1\n\nThey are switched off, and the sound passes them "
               "by. Tick one in the Audio Effects window to try it again.")
                .arg(slow.join(QLatin1Char('\n'))));
    }
    // A stuck plug-in is told once for each rack node, not once for each tick. The address of the
    // node already told is kept, so a node at another address gets its own notice, while a second
    // stuck plug-in in the same node does not.
    if (m_toldStuck != rack) {
        const QString stuck = rack->stuckPluginName();
        if (!stuck.isEmpty()) {
            // Set before the notice, so that a tick arriving while it is shown finds this rack
            // already told.
            m_toldStuck = rack;
            qWarning().noquote() << "VST3 plugin" << stuck
                                 << "has not returned from processing for"
                                 << APVst3FxNode::kStuckMs / 1000
                                 << "s: no audio reaches the stations and the recording";
            // Its row says that it holds the audio thread.
            m_hooks.refreshRack();
            m_prompts->namedNotice(QStringLiteral("vst3StuckNotice"), WindowPrompts::Icon::Warning,
                tr("VST3 plugin does not return"),
                tr("The VST3 plugin %1 does not return from processing and holds the audio "
                   "thread. No audio reaches the stations and the recording, which keeps what "
                   "it has so far. Save your work and restart ORVIX.")
                    .arg(stuck));
        }
    }
}

// Tells of each slot once, however often the rack reports it. The set holds slot ids and not
// indexes: a slot told at row 2 and then moved to row 0 stays told, and the plug-in that takes row
// 2 can still be told. Names found in the same pass share one notice.
void Vst3RackService::tellBadSamples(APVst3FxNode *rack)
{
    QStringList names;
    for (int i = 0; i < rack->pluginCount(); ++i) {
        if (!rack->hasSentBadSamples(i))
            continue;
        const QString slotId = rack->getPluginSlotId(i);
        if (m_toldBadSamples.contains(slotId))
            continue;
        m_toldBadSamples.insert(slotId);
        const QString name = rack->getPluginInfo(i).name;
        qWarning().noquote() << "VST3 plugin" << name
                             << "sent samples that are not numbers or far beyond full scale: "
                                "they are replaced by silence, and the sound after it goes on";
        names << name;
    }
    if (names.isEmpty())
        return;
    // Its row says so once the notice is closed.
    m_hooks.refreshRack();
    m_prompts->namedNotice(QStringLiteral("vst3BadSamplesNotice"), WindowPrompts::Icon::Warning,
        tr("VST3 plugin sent broken audio"),
        tr("These VST3 plugins sent samples that are not numbers or far beyond full "
           "scale:\n\n%1\n\nThe sound after them goes on: those samples are replaced by "
           "silence. A plugin that keeps sending them stays silent: switch it off in the Audio "
           "Effects window.")
            .arg(names.join(QLatin1Char('\n'))));
}

// Flags the slot named by the loading marker, adds it to the settings if it was not saved there
// yet, and returns its id so that markPluginLeftInACall does not tell of it twice. Returns an
// empty string when the marker is empty, or when it names an unknown slot without a path or with
// an invalid id.
QString Vst3RackService::markPluginThatCrashedWhileLoading(const Vst3CallMarker::Left &left)
{
    // "<slot id>" while a stored plug-in loaded, "<slot id>\n\n<path>\n<class>"
    // while one added through "+" did, "<slot id>\n<call>\n<path>" from a crash
    // in a running plug-in (written by the crash guard's handler).
    const QStringList marker = m_settings->readVst3LoadingMarker().split(QLatin1Char('\n'));
    // value() gives an empty string for a line that does not exist, so one reading serves all
    // three forms. "A" gives slot A with an empty call and path; "A", an empty line, "/p/x.vst3"
    // and a class give slot A, no call, that path and that class.
    const QString slotId = marker.value(0).trimmed();
    const QString call = marker.value(1).trimmed();
    if (slotId.isEmpty())
        return {};
    auto &plugins = m_settings->vst3FxSettings.plugins;
    auto found = std::find_if(plugins.begin(), plugins.end(),
        [&slotId](const SettingsManager::Vst3PluginSlot &slot) { return slot.slotId == slotId; });
    if (found == plugins.end()) {
        // Added since the settings were saved: it stays in the list as crashed,
        // as a stored one would.
        const QString path = marker.value(2).trimmed();
        // Without a path there is no module the new entry could stand for. The id was read from a
        // file, so it is checked before it goes into the settings.
        if (path.isEmpty() || !SettingsManager::isValidVst3SlotId(slotId))
            return {};
        SettingsManager::Vst3PluginSlot added;
        added.slotId = slotId;
        added.pluginPath = path;
        // The form written by a crash in a running plug-in has no fourth line, so the class id
        // stays empty for it.
        added.pluginClassUid = marker.value(3).trimmed();
        plugins.append(added);
        // append may move the list's storage, which makes the old iterator useless, so it is taken
        // anew from the end.
        found = plugins.end() - 1;
    }
    SettingsManager::Vst3PluginSlot &slot = *found;
    // A crash takes the call's marker away: one left beside it froze.
    const bool froze = call.isEmpty() && left.slotId == slotId;
    // Either flag makes loadRack put a placeholder in the slot's place. A crash in a running
    // plug-in sets crashedWhileLoading as well; only the texts below tell the two apart.
    if (froze)
        slot.didNotReturn = true;
    else
        slot.crashedWhileLoading = true;
    // Saved at once, before loadRack goes on to the other plug-ins: if one of those ended the
    // program, the flag would otherwise be lost and this plug-in would be loaded again.
    m_settings->saveToFile();
    const QString file = QFileInfo(slot.pluginPath).fileName();
    QString text;
    if (froze) {
        qCritical().noquote() << "ORVIX froze while it loaded the VST3 plugin" << slot.pluginPath
                              << "the last time (" + left.call + "), and was ended while it "
                                 "waited for it. The plugin is not loaded any more.";
        text = tr("ORVIX froze while it loaded the VST3 plugin \"%1\" the last time (%2), and was "
                  "ended while it waited for it.\n\nThe plugin stays in the plugin list of the "
                  "Audio Effects window but is not loaded any more. To try it again, remove it "
                  "from the list and add it again.")
                   .arg(file, left.call);
    } else if (call.isEmpty()) {
        qCritical().noquote() << "ORVIX crashed while it loaded the VST3 plugin" << slot.pluginPath
                              << "the last time. The plugin is not loaded any more.";
        text = tr("ORVIX crashed while it loaded the VST3 plugin \"%1\" the last time.\n\nThe "
                  "plugin "
                  "stays in the plugin list of the Audio Effects window but is not loaded any "
                  "more. To "
                  "try it again, remove it from the list and add it again.")
                   .arg(file);
    } else {
        qCritical().noquote() << "ORVIX crashed inside the VST3 plugin" << slot.pluginPath
                              << "(" + call + ")"
                              << "the last time. The plugin is not loaded any more.";
        text = tr("ORVIX crashed inside the VST3 plugin \"%1\" while it was running the last "
                  "time.\n\nThe plugin stays in the plugin list of the Audio Effects window "
                  "but is not loaded any more. To try it again, remove it from the list and add "
                  "it again.")
                   .arg(file);
    }
    // The notice waits until control is back in the event loop, so it does not hold up the loading
    // that follows. The text is copied into the lambda, and with this as context the call is
    // dropped if the service is destroyed first.
    QTimer::singleShot(0, this, [this, text] {
        m_prompts->namedNotice(QStringLiteral("vst3CrashNotice"), WindowPrompts::Icon::Warning,
            tr("VST3 plugin not loaded"), text);
    });
    return slotId;
}

// The file lies in the folder of the loading marker: with that one at /cfg/m, this is /cfg/
// followed by kFileName. loadRack uses the same path to take the last run's marker and to set this
// run's.
QString Vst3RackService::callMarkerFile() const
{
    return QFileInfo(m_settings->vst3LoadingMarkerFile()).absolutePath()
        + QLatin1Char('/') + QLatin1String(Vst3CallMarker::kFileName);
}

// Acts on the one slot the left call belongs to; an id that is no longer in the settings changes
// nothing. A call of the editor costs the slot only its open editor, and the plug-in is still
// loaded. Any other call sets didNotReturn, which keeps it out of the rack.
void Vst3RackService::markPluginLeftInACall(
    const Vst3CallMarker::Left &left, const QString &crashedSlotId)
{
    // A crash or a freeze while it loaded was told already.
    if (left.isEmpty() || left.slotId == crashedSlotId)
        return;
    auto &plugins = m_settings->vst3FxSettings.plugins;
    for (auto &slot : plugins) {
        if (slot.slotId != left.slotId)
            continue;
        const QString file = QFileInfo(slot.pluginPath).fileName();
        QString title;
        QString text;
        // left.call is text from the marker, so it is compared with the text of callName. Renaming
        // a call there makes a marker left by an earlier run fall through to the last branch,
        // where the plug-in is not loaded.
        if (left.call
            == QLatin1String(Vst3CrashGuard::callName(Vst3CrashGuard::Call::EditorEvent))) {
            // It opened, and then held the window in a call of its own.
            slot.editorVisible = false;
            qWarning().noquote() << "The editor of the VST3 plugin" << slot.pluginPath
                                 << "did not return from a call of its own the last time: ORVIX "
                                    "was ended while it waited for it. The editor is left closed.";
            title = tr("VST3 plugin editor left closed");
            text = tr("The editor of the VST3 plugin \"%1\" stopped answering the last time: it "
                      "did not return from a call of its own, and ORVIX was ended while it "
                      "waited for it.\n\nThe plugin runs, but its editor is left closed. To try "
                      "it again, select the plugin in the Audio Effects window and click Show.")
                       .arg(file);
        } else if (left.call
            == QLatin1String(Vst3CrashGuard::callName(Vst3CrashGuard::Call::Editor))) {
            // The plug-in itself runs; only its editor is not opened again.
            slot.editorVisible = false;
            qWarning().noquote() << "The editor of the VST3 plugin" << slot.pluginPath
                                 << "did not open the last time: ORVIX was ended while it "
                                    "waited for it. The editor is left closed.";
            title = tr("VST3 plugin editor left closed");
            text = tr("The editor of the VST3 plugin \"%1\" did not open the last time: ORVIX was "
                      "ended while it waited for it.\n\nThe plugin runs, but its editor is left "
                      "closed. To try it again, select the plugin in the Audio Effects window "
                      "and click Show.")
                       .arg(file);
        } else {
            slot.didNotReturn = true;
            qCritical().noquote() << "The VST3 plugin" << slot.pluginPath
                                  << "did not return from its call (" + left.call + ")"
                                  << "the last time, and ORVIX was ended while it waited for it. "
                                     "The plugin is not loaded any more.";
            title = tr("VST3 plugin not loaded");
            text = tr("The VST3 plugin \"%1\" did not return from a call the last time (%2), and "
                      "ORVIX was ended while it waited for it.\n\nThe plugin stays in the plugin "
                      "list of the Audio Effects window but is not loaded any more. To try it "
                      "again, remove it from the list and add it again.")
                       .arg(file, left.call);
        }
        // Saved before any plug-in is loaded, so the change holds even if this start ends early.
        m_settings->saveToFile();
        QTimer::singleShot(0, this, [this, title, text] {
            m_prompts->namedNotice(QStringLiteral("vst3CallNotice"), WindowPrompts::Icon::Warning,
                title, text);
        });
        return;
    }
}

// The order matters. What the last run left is read and turned into flags first, then the markers
// are armed for this run, and only then are plug-ins loaded. Arming reuses the path that takeLeft
// reads, so it must come after it.
void Vst3RackService::loadRack()
{
    APVst3FxNode *rack = m_hooks.rackNode();
    if (!rack)
        return;
    const Vst3CallMarker::Left left = Vst3CallMarker::takeLeft(callMarkerFile());
    // The inner call runs first, and the id it returns keeps the outer one from flagging and
    // telling of the same slot again.
    markPluginLeftInACall(left, markPluginThatCrashedWhileLoading(left));
    // From here on a crash inside a running plug-in names its slot in the
    // marker, and a call on this thread that never returns is left named.
    Vst3CrashGuard::watchRunningPlugins(m_settings->vst3LoadingMarkerFile());
    Vst3CallMarker::setMarkerPath(callMarkerFile());
    // The list is copied after the marking, so the copy holds the new flags. The loop then walks
    // the copy, and a change to the settings while a plug-in loads cannot disturb it.
    const auto plugins = m_settings->vst3FxSettings.plugins;
    QStringList unusable;
    // The start's window cannot say that a plug-in holds it: a call that
    // never returns ends the program, and the next start leaves it out.
    Vst3CloseWatch startWatch;
    // exchange stands first in the condition, so the first call uses up the chance even when
    // m_startWatchMs is 0. Later calls of loadRack run without this watch.
    if (!std::exchange(m_loadedOnce, true) && m_startWatchMs > 0)
        startWatch.start(1, m_startWatchMs, Vst3CloseWatch::During::Start);
    for (const auto &slot : plugins) {
        if (slot.crashedWhileLoading) {
            qWarning().noquote() << "VST3 plugin" << slot.pluginPath
                                 << "is not loaded: it crashed ORVIX while it was loaded before";
            // The placeholder keeps the rack's indexes equal to those of the settings. With three
            // slots and the second one skipped outright, applySlotEnableStates would give the
            // third plug-in the switch of the second.
            rack->addPlaceholderPlugin(slot.slotId);
            continue;
        }
        if (slot.didNotReturn) {
            qWarning().noquote() << "VST3 plugin" << slot.pluginPath
                                 << "is not loaded: a call into it did not return before";
            rack->addPlaceholderPlugin(slot.slotId);
            continue;
        }
        // Written before each load and removed right after it, so a marker found at the next start
        // names the slot whose load was cut off. The id is enough here, since the path is already
        // in the settings.
        m_settings->writeVst3LoadingMarker(slot.slotId);
        const int index = addAndRestore(rack, slot.slotId, slot.pluginPath, slot.pluginClassUid);
        m_settings->removeVst3LoadingMarker();
        // Connected only after the state is restored, so a change the plug-in reports during the
        // restore is not written back to the store.
        connectPluginStateSaving(index);
        if (!rack->getPluginProblem(index).isEmpty())
            unusable << slot.slotId;
    }
    startWatch.stop();
    // The switches are matched by index, so this has to wait until every slot has its row in the
    // rack.
    applySlotEnableStates();
    m_watchTimer.start();
    m_hooks.showRack(rack);
    tellUnusablePlugins(unusable);
}

// Adds the plug-in at the end of the rack, restores its stored state and returns the last index,
// which is -1 for an empty rack. The caller keeps the loading marker around this call.
int Vst3RackService::addAndRestore(APVst3FxNode *rack, const QString &slotId,
    const QString &pluginPath, const QString &classUid)
{
    // Named while it loads, as every later call is: a module, factory or
    // state that never returns is left out at the next start. A crash in
    // here is the loading marker's.
    const Vst3CrashGuard::Mark loading(slotId, QFileInfo(pluginPath).fileName(), pluginPath);
    // Both objects live until the function returns, so the restoring of the state is covered too.
    // loading is declared first because marker holds its address and must be destroyed before it.
    const Vst3CallMarker marker(&loading, Vst3CrashGuard::Call::Load, false);
    rack->addPlugin(slotId, pluginPath, classUid);
    const int index = rack->pluginCount() - 1;
    // The last row is used only if it has the wanted id. If nothing was added, the last row
    // belongs to another slot, and that plug-in would get this slot's state.
    if (index >= 0 && rack->getPluginSlotId(index) == slotId && rack->isPluginLoaded(index)
        && m_settings->vst3FxSettings.rememberPluginSettings) {
        QByteArray state = m_settings->loadVst3PluginStateBySlotId(slotId);
        // The state kept for this very slot comes first, so two slots of one class can differ.
        // Only when there is none is the state looked up by class id. If both are empty, the
        // plug-in keeps what it started with.
        if (state.isEmpty())
            state = m_settings->readVst3PluginStateForSlot(rack->getPluginInfo(index).classUid);
        if (!state.isEmpty())
            rack->setPluginState(index, state);
    }
    return index;
}

void Vst3RackService::tellUnusablePlugins(const QStringList &slotIds)
{
    APVst3FxNode *rack = m_hooks.rackNode();
    if (!rack)
        return;
    QStringList lines;
    for (const QString &slotId : slotIds) {
        const int index = findPluginIndex(slotId);
        // A slot that has left the rack is passed over, and each slot id is told once, however
        // often the rack is loaded.
        if (index < 0 || m_toldUnusable.contains(slotId))
            continue;
        m_toldUnusable.insert(slotId);
        // The name comes from the first source that has one: the refused plug-in's name, then the
        // plug-in info, then the module's file name, so "/p/Comp.vst3" is shown as "Comp.vst3".
        QString name = rack->getRefusedPluginName(index);
        if (name.isEmpty())
            name = rack->getPluginInfo(index).name;
        if (name.isEmpty()) {
            const auto &plugins = m_settings->vst3FxSettings.plugins;
            for (const auto &slot : plugins)
                if (slot.slotId == slotId)
                    name = QFileInfo(slot.pluginPath).fileName();
        }
        const QString problem = rack->getPluginProblem(index);
        qWarning().noquote() << "VST3 plugin" << name << "is not active:" << problem;
        // Both values go into one arg call, so a "%2" inside a plug-in's name is left as it is and
        // not replaced by the problem text.
        lines << tr("\"%1\": %2").arg(name, problem);
    }
    if (lines.isEmpty())
        return;
    const QString text = tr("These VST3 plugins of the audio effects rack are not active, and the "
                            "sound passes them by:\n\n%1")
                             .arg(lines.join(QLatin1Char('\n')));
    QTimer::singleShot(0, this, [this, text] {
        m_prompts->namedNotice(QStringLiteral("vst3UnusableNotice"), WindowPrompts::Icon::Warning,
            tr("VST3 plugin not active"), text);
    });
}

// The timer stops first, so no tick walks the rack from here on; the plug-ins are released only
// after the hook has run, on the node that is there by then. No state is stored here:
// persistPluginState needs a loaded plug-in, so persistAllPluginStates has to be called before.
void Vst3RackService::detachRack()
{
    m_watchTimer.stop();
    m_hooks.detachRack();
    if (APVst3FxNode *rack = m_hooks.rackNode())
        rack->releasePlugins();
}

void Vst3RackService::applySlotEnableStates()
{
    APVst3FxNode *rack = m_hooks.rackNode();
    if (!rack)
        return;
    const auto &plugins = m_settings->vst3FxSettings.plugins;
    // Row i takes the switch of stored slot i. A row beyond the stored list is switched on: with
    // three rows and two stored slots, the third is on.
    for (int i = 0; i < rack->pluginCount(); ++i)
        rack->setPluginEnabled(i, i < plugins.size() ? plugins[i].isEnabled : true);
    rack->setMasterEnabled(!m_settings->vst3FxSettings.bypassAll);
}

void Vst3RackService::connectPluginStateSaving(int index)
{
    APVst3FxNode *rack = m_hooks.rackNode();
    if (!rack || index < 0 || index >= rack->pluginCount())
        return;
    Vst3PluginHost *host = rack->getPluginHost(index);
    if (!host)
        return;
    const QString slotId = rack->getPluginSlotId(index);
    // The lambda holds the slot id because the index can change after the connection is made. A
    // plug-in connected at row 2 and moved to row 0 is found at 0; once removed it gives -1 and
    // nothing is stored.
    connect(host, &Vst3PluginHost::pluginStateChangedSignal, this, [this, slotId] {
        const int found = findPluginIndex(slotId);
        if (found >= 0)
            persistPluginState(found);
    });
}

// Returns -1 both without a rack and for an unknown id, so callers need only one check.
int Vst3RackService::findPluginIndex(const QString &slotId) const
{
    APVst3FxNode *rack = m_hooks.rackNode();
    if (!rack)
        return -1;
    for (int i = 0; i < rack->pluginCount(); ++i) {
        if (rack->getPluginSlotId(i) == slotId)
            return i;
    }
    return -1;
}

// Does nothing when remembering is switched off, without a rack, for an index out of range or for
// a row whose plug-in is not loaded. A placeholder therefore cannot overwrite the state stored for
// its slot.
void Vst3RackService::persistPluginState(int index)
{
    APVst3FxNode *rack = m_hooks.rackNode();
    if (!m_settings->vst3FxSettings.rememberPluginSettings || !rack || index < 0
        || index >= rack->pluginCount() || !rack->isPluginLoaded(index))
        return;
    const Vst3PluginHost::PluginInfo info = rack->getPluginInfo(index);
    // No state is asked of a plug-in that is held in processing; the one stored before stays in
    // place.
    if (rack->isPluginStuckInProcessing(index)) {
        qWarning().noquote() << "The state of VST3 plugin" << info.name
                             << "is kept as last stored: it does not return from processing";
        return;
    }
    // The slot id and the class id are both handed over, the two keys addAndRestore looks a state
    // up by. A failed save is only logged, so persistAllPluginStates goes on with the next row.
    if (!m_settings->saveVst3PluginState(info.name, info.vendor, info.classUid, info.path,
            rack->getPluginSlotId(index), rack->getPluginState(index)))
        qWarning().noquote() << "The state of VST3 plugin" << info.name << "could not be saved";
}

void Vst3RackService::persistAllPluginStates()
{
    if (APVst3FxNode *rack = m_hooks.rackNode()) {
        for (int i = 0; i < rack->pluginCount(); ++i)
            persistPluginState(i);
    }
}

void Vst3RackService::onPluginAdded(
    const QString &slotId, const QString &pluginPath, const QString &classUid)
{
    APVst3FxNode *rack = m_hooks.rackNode();
    if (rack) {
        // Not in the saved settings yet: the marker names the module too.
        m_settings->writeVst3LoadingMarker(
            slotId + QStringLiteral("\n\n") + pluginPath + QLatin1Char('\n') + classUid);
        addAndRestore(rack, slotId, pluginPath, classUid);
        // Looked up by id, because addAndRestore returns the last row even if that is another
        // slot.
        const int index = findPluginIndex(slotId);
        m_settings->removeVst3LoadingMarker();
        if (index >= 0) {
            connectPluginStateSaving(index);
            const auto &plugins = m_settings->vst3FxSettings.plugins;
            // The stored list may be shorter than the rack at this point; the row then keeps the
            // switch the rack gave it.
            if (index < plugins.size())
                rack->setPluginEnabled(index, plugins[index].isEnabled);
        }
    }
    m_hooks.refreshRack();
}

void Vst3RackService::onPluginRemoved(int index, const QString &slotId)
{
    if (APVst3FxNode *rack = m_hooks.rackNode()) {
        const int found = findPluginIndex(slotId);
        // The id decides, since the given index may no longer match the rack. The index is used
        // only when the id is not found.
        rack->removePlugin(found >= 0 ? found : index);
    }
    m_hooks.refreshRack();
}

// Only the rack's order changes here. The stored list has to be put in the same order by the
// caller, since applySlotEnableStates matches the two by index. State saving needs no new
// connection, because it goes by slot id.
void Vst3RackService::onPluginMoved(int fromIndex, int toIndex)
{
    if (APVst3FxNode *rack = m_hooks.rackNode())
        rack->movePlugin(fromIndex, toIndex);
    m_hooks.refreshRack();
}

// Switches the rack only; the stored bypassAll, which applySlotEnableStates reads at the next
// load, is not written here.
void Vst3RackService::onBypassAllChanged(bool bypassAll)
{
    if (APVst3FxNode *rack = m_hooks.rackNode())
        rack->setMasterEnabled(!bypassAll);
}

void Vst3RackService::onSlotEnableChanged(int index, bool isEnabled)
{
    APVst3FxNode *rack = m_hooks.rackNode();
    if (!rack)
        return;
    // Asked before the switch is set, because it is the state before the user's click that decides
    // whether the row needs a refresh.
    const bool wasTooSlow = rack->isPluginTooSlow(index);
    rack->setPluginEnabled(index, isEnabled);
    if (wasTooSlow) {
        qInfo().noquote() << "VST3 plugin" << rack->getPluginInfo(index).name
                          << "is switched on again after it was too slow";
        // The row reads its reason from the rack; not while its own switch is being handled.
        QTimer::singleShot(0, this, [this] { m_hooks.refreshRack(); });
    }
}
