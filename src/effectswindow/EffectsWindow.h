#pragma once

#include "foundation/LastError.h"
#include "settings/SettingsManager.h"
#include "vst3/APVst3FxNode.h"

#include <QDialog>
#include <QHash>
#include <QPointer>

#include <functional>
#include <memory>

class CompMeterWidget;
class QComboBox;
class SliderSpinBoxWidget;
class Vst3EditorWindow;

namespace Ui {
class EffectsWindow;
}

// The audio effects window: the order and routing of the equaliser,
// compressor and limiter, their values, and the VST3 rack with one editor
// window per slot. It edits the effect records of the settings store in place
// and announces each change by a signal; the main window passes values to the
// nodes and rebuilds the chain for order and routing changes. GUI thread; one
// instance, created with the main window as parent.
class EffectsWindow : public QDialog, public LastError
{
    Q_OBJECT

public:
    // The six routing keys and the six effects orders, in the order the
    // combo boxes list them.
    static const QStringList &routingKeys();
    static const QStringList &effectsOrders();

    explicit EffectsWindow(QWidget *parent = nullptr);
    ~EffectsWindow() override;

    CompMeterWidget *getCompMeter() const;
    CompMeterWidget *getLimiterMeter() const;

    void lockAudioChanges();
    void unlockAudioChanges();
    bool areAudioChangesLocked() const { return !m_audioChangesAllowed; }

    // Choose a routing ("eq", "comp", "lim", "vst3") or an order as the user
    // does in the combo boxes; true when the store holds it afterwards.
    bool setEffectRouting(const QString &effect, const QString &routing);
    bool setEffectsOrder(const QString &order);

    // Rack edits for callers without the dialogs (no chooser, no boxes). Each
    // changes the Vst3Fx settings, then emits its signal.
    QString addVst3Plugin(const QString &pluginPath, const QString &classUid);
    void removeVst3Plugin(int index);
    void moveVst3Plugin(int from, int to);
    void setVst3SlotEnabled(int index, bool enabled);
    // The add flow of the add button and of dropped files.
    void addVst3PluginFromFile(const QString &path, bool openEditor);

    APVst3FxNode *vst3RackNode() const { return m_vst3RackNode; }
    // The rack table's row texts, as shown.
    QStringList vst3RackRows() const;
    Vst3EditorWindow *vst3EditorWindow(const QString &slotId) const;

signals:
    void audioDeviceSettingsChangedSignal(
        SettingsManager::AudioSettings audioSettings, std::function<void(bool)> callback);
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
    void vst3BypassAllChanged(bool bypassAll);
    void vst3PluginAdded(const QString &slotId, const QString &pluginPath, const QString &classUid);
    void vst3PluginRemoved(int index, const QString &slotId);
    void vst3PluginMoved(int fromIndex, int toIndex);
    void vst3SlotEnableChanged(int index, bool isEnabled);

public slots:
    void setVst3RackNode(APVst3FxNode *node);
    void detachVst3RackNode();
    void refreshVst3Rack();
    void persistVst3EditorVisibility();

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private slots:
    void on_effectsOrderComboBox_currentIndexChanged(int index);
    void on_EQGroupBox_clicked(bool enabled);
    void on_compGroupBox_clicked(bool enabled);
    void on_limiterGroupBox_clicked(bool enabled);
    void on_EQRoutingComboBox_currentIndexChanged(int index);
    void on_compRoutingComboBox_currentIndexChanged(int index);
    void on_limiterRoutingComboBox_currentIndexChanged(int index);
    void on_EQPresetsComboBox_currentIndexChanged(int index);
    void on_EQResetButton_clicked();
    void on_compResetButton_clicked();
    void on_limiterResetButton_clicked();
    void on_compModeComboBox_currentIndexChanged(int index);

    void on_vstAddButton_clicked();
    void on_vstRemoveButton_clicked();
    void on_vstMoveUpButton_clicked();
    void on_vstMoveDownButton_clicked();
    void on_vstShowEditorButton_clicked();
    void on_vstManageSettingsButton_clicked();
    void on_vstRoutingComboBox_currentIndexChanged(int index);

private:
    // Connected by hand: this toolkit has no checkStateChanged signal yet.
    void vstBypassAllStateChanged(Qt::CheckState state);
    void vstRememberPluginSettingsStateChanged(Qt::CheckState state);

    QList<SliderSpinBoxWidget *> bandSliders() const;
    void connectSliders();
    void clampStoredValues();
    void changeRouting(QComboBox *box, QString &routing, int index, const QString &failTitle,
        const QString &failText);
    void setBandValue(int band, double value);

    void removeVst3Slot(int row);
    void moveVst3Slot(int from, int to);
    void vst3SwitchChanged(int row, int column);
    void openVst3Editor(const QString &slotId);
    // The slot's editor window was closed: the plug-in lets go of its view.
    void releaseVst3Editor(const QString &slotId);
    Vst3EditorWindow *vst3EditorWindowFor(const QString &slotId);
    void detachEditorWindow(Vst3EditorWindow *window);
    void cascadeVst3EditorWindow(Vst3EditorWindow *window);
    void updateVst3Buttons();
    void populateVst3Table();
    void pruneVst3EditorWindows();
    int selectedVst3Row() const;
    int findVst3RackNodeIndex(const QString &slotId) const;
    // Why the rack's entry of a row does not run; empty when it does.
    QString vst3RowProblem(int row) const;
    QString vst3RowText(int row) const;

    std::unique_ptr<Ui::EffectsWindow> m_ui;
    SettingsManager *m_settings;
    bool m_audioChangesAllowed = true;

    QPointer<APVst3FxNode> m_vst3RackNode;
    QHash<QString, QPointer<Vst3EditorWindow>> m_vst3EditorWindows;
    QStringList m_vst3EditorsToReopen;
    bool m_vst3TableUpdating = false;
    bool m_vst3EditorsRestored = false;
    QString m_pendingVst3EditorSlotId;
};
