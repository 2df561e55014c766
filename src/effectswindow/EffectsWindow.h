#pragma once

#include "settings/SettingsManager.h"
#include "vst3/APVst3FxNode.h"

#include <QDialog>
#include <QPointer>

#include <functional>
#include <memory>

class CompMeterWidget;
class QComboBox;

namespace Ui {
class EffectsWindow;
}

// The audio effects window: equaliser, compressor and limiter values, the
// insertion point (routing) of each effect and of the VST3 rack, the effects
// order and the rack's plug-in list. It writes the settings in place and
// announces each change by a signal; values reach the nodes through the main
// window, and order or routing changes ask for a rebuild of the audio chain.
// GUI thread; created with the main window as parent.
class EffectsWindow : public QDialog
{
    Q_OBJECT

public:
    // The six insertion points, in the order the window offers them.
    static const QStringList &routingKeys();
    // The six orders of the three built-in effects.
    static const QStringList &effectsOrders();

    explicit EffectsWindow(QWidget *parent = nullptr);
    ~EffectsWindow() override;

    CompMeterWidget *getCompMeter() const;
    CompMeterWidget *getLimiterMeter() const;

    void lockAudioChanges();
    void unlockAudioChanges();
    bool areAudioChangesLocked() const { return m_audioChangesLocked; }

    // The rack edits of the window's buttons, also for callers without a file
    // dialog. Each writes the Vst3Fx settings, then emits its signal.
    QString addVst3Plugin(const QString &pluginPath, const QString &classUid);
    void removeVst3Plugin(int index);
    void moveVst3Plugin(int from, int to);
    void setVst3SlotEnabled(int index, bool enabled);

    // Changes of routing or order as the user makes them; refused while locked.
    bool setEffectRouting(const QString &effect, const QString &routing);
    bool setEffectsOrder(const QString &order);

    APVst3FxNode *vst3RackNode() const { return m_rackNode; }
    // Row texts of the rack table: name and state, for checks and the screen reader.
    QStringList vst3RackRows() const;

signals:
    void EQEnableChanged(bool isEnabled);
    void EQPresetChanged(int presetIndex, const QString &presetName);
    void EQValueChanged(int EQNum, double value);
    void compEnableChanged(bool isEnabled);
    void compModeChanged(int modeIndex);
    void compThresholdChanged(double value);
    void compRatioChanged(double value);
    void compAttackChanged(double value);
    void compReleaseChanged(double value);
    void compMakeupGainChanged(double value);
    void limiterEnableChanged(bool isEnabled);
    void limiterPreGainChanged(double value);
    void limiterAttackChanged(double value);
    void limiterReleaseChanged(double value);
    void limiterCeilingChanged(double value);
    void audioDeviceSettingsChangedSignal(
        SettingsManager::AudioSettings audioSettings, std::function<void(bool)> callback);
    void vst3PluginAdded(const QString &slotId, const QString &pluginPath, const QString &classUid);
    void vst3PluginRemoved(int index, const QString &slotId);
    void vst3PluginMoved(int fromIndex, int toIndex);
    void vst3BypassAllChanged(bool bypassAll);
    void vst3SlotEnableChanged(int index, bool isEnabled);

public slots:
    void detachVst3RackNode();
    void setVst3RackNode(APVst3FxNode *node);
    void refreshVst3Rack();
    void persistVst3EditorVisibility();

private:
    void loadFromSettings();
    void connectControls();
    void requestRebuild(const std::function<void()> &revert);
    QString *routingSetting(const QString &effect) const;
    QComboBox *routingComboBox(const QString &effect) const;
    void applyLockState();
    void addVst3PluginFromDialog();

    std::unique_ptr<Ui::EffectsWindow> m_ui;
    QPointer<APVst3FxNode> m_rackNode;
    bool m_audioChangesLocked = false;
};
