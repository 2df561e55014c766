/*
 * Connects the effects dialog to the shared settings object and to the running VST3 rack. The
 * constructor brings stored values into range, shows them without firing handlers, then connects
 * the controls. After that a slider or switch writes its value to the settings first and emits a
 * signal second, while effects order and routing wait for a success callback and go back if it
 * reports failure. VST3 slots exist twice, as rows in the settings and as entries in the rack
 * node, joined by slot id. Editor windows are kept per slot id and lose their plug-in view before
 * the rack is swapped.
 */
#include "effectswindow/EffectsWindow.h"

#include "effects/APEqualizerNode.h"
#include "effectswindow/Vst3EditorWindow.h"
#include "effectswindow/Vst3PluginFileDialog.h"
#include "effectswindow/Vst3PluginTableWidget.h"
#include "foundation/Util.h"
#include "ui_EffectsWindow.h"
#include "vst3/Vst3CallMarker.h"
#include "vst3/Vst3PluginHost.h"
#include "widgets/CompMeterWidget.h"
#include "widgets/SliderSpinBoxWidget.h"
#include "widgets/WindowPlacement.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {
// Matched by position with routingKeys(): entry i here is the label of key i there, so both lists
// have to change together. %1 takes the tag of the effect, so index 3 reads "In 1 → [EQ] → Stream
// + Recording" in the equalizer box.
const char *const kRoutingTexts[] = {
    QT_TRANSLATE_NOOP("EffectsWindow", "In 1+2+Player → %1 → Stream + Recording (default)"),
    QT_TRANSLATE_NOOP("EffectsWindow", "In 1+2+Player → %1 → Stream"),
    QT_TRANSLATE_NOOP("EffectsWindow", "In 1+2+Player → %1 → Recording"),
    QT_TRANSLATE_NOOP("EffectsWindow", "In 1 → %1 → Stream + Recording"),
    QT_TRANSLATE_NOOP("EffectsWindow", "In 2 → %1 → Stream + Recording"),
    QT_TRANSLATE_NOOP("EffectsWindow", "Player → %1 → Stream + Recording") };

// Matched by position with effectsOrders(): entry 1 labels "eq,lim,comp". An entry added to one
// list alone would shift the labels or make the fill loop read past this array.
const char *const kOrderTexts[] = {
    QT_TRANSLATE_NOOP("EffectsWindow", "Equalizer → Compressor → Limiter (default)"),
    QT_TRANSLATE_NOOP("EffectsWindow", "Equalizer → Limiter → Compressor"),
    QT_TRANSLATE_NOOP("EffectsWindow", "Compressor → Equalizer → Limiter"),
    QT_TRANSLATE_NOOP("EffectsWindow", "Compressor → Limiter → Equalizer"),
    QT_TRANSLATE_NOOP("EffectsWindow", "Limiter → Equalizer → Compressor"),
    QT_TRANSLATE_NOOP("EffectsWindow", "Limiter → Compressor → Equalizer") };

// A stored value the sliders cannot show is brought into their range, so the
// chain runs what the window shows; a value that is no number takes the default.
template<typename T>
void clampInto(T &value, double low, double high, T fallback)
{
    // The finite test has to come first, because std::clamp hands NaN back unchanged. Infinity
    // takes the fallback too, not the nearer limit. With limits 1 and 20, a ratio of 35 becomes 20
    // and NaN becomes the default.
    if (!std::isfinite(double(value)))
        value = fallback;
    else
        value = T(std::clamp(double(value), low, high));
}

QString fileNamePart(const QString &path)
{
    // Both separators are searched, since a path may mix them. In "C:\Plugins/Foo.vst3" the
    // backslash is at 2 and the slash at 10, so the cut is 10 and the text from 11 on, "Foo.vst3",
    // remains.
    const qsizetype cut = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    // With no separator both searches give -1, so the copy starts at 0 and the whole text is
    // returned. A path that ends in a separator gives an empty name.
    return path.mid(cut + 1);
}
} // namespace

const QStringList &EffectsWindow::routingKeys()
{
    // These strings are what the settings hold and what the boxes carry as item data.
    // changeRouting() also compares two of them literally, so a reworded key has to be changed
    // there as well. The first entry is the fallback for an unknown key.
    static const QStringList keys = { "in 1+2,out s+r", "in 1+2,out s", "in 1+2,out r",
        "in 1,out s+r", "in 2,out s+r", "player,out s+r" };
    return keys;
}

const QStringList &EffectsWindow::effectsOrders()
{
    // The keys are stored and looked up by exact text, so "eq, comp, lim" with spaces would not be
    // found. The first entry is the one shown when the stored order is unknown.
    static const QStringList orders = { "eq,comp,lim", "eq,lim,comp", "comp,eq,lim",
        "comp,lim,eq", "lim,eq,comp", "lim,comp,eq" };
    return orders;
}

EffectsWindow::EffectsWindow(QWidget *parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::EffectsWindow>())
    , m_settings(SettingsManager::instance())
{
    // setupUi() also connects the slots named on_<object>_<signal>, so they are live from here on.
    // That is why the boxes and values below are filled with the quiet helpers: a plain setter
    // would run the handlers and announce changes the user did not make.
    m_ui->setupUi(this);
    // The form leaves the routing boxes without a selection until they are filled.
    for (QComboBox *box : { m_ui->EQRoutingComboBox, m_ui->compRoutingComboBox,
             m_ui->limiterRoutingComboBox, m_ui->vstRoutingComboBox })
        Util::setCurrentIndexQuietly(box, -1);

    auto *close = new QShortcut(QKeySequence::Close, this);
    connect(close, &QShortcut::activated, this, &QWidget::close);

    m_ui->limiterAttackSlider->setTracking(false);
    // Has to run before any slider is filled from the settings. Otherwise a slider could show its
    // limit while the stored number, and with it the effect, stayed outside the range.
    clampStoredValues();

    // The translated text is what the user sees and the key goes in as item data, so lookups and
    // stored settings do not depend on the language.
    for (int i = 0; i < effectsOrders().size(); ++i)
        Util::addItemQuietly(
            m_ui->effectsOrderComboBox, tr(kOrderTexts[i]), effectsOrders()[i]);
    const QList<QPair<QComboBox *, const char *>> routingBoxes = { { m_ui->EQRoutingComboBox, "[EQ]" },
        { m_ui->compRoutingComboBox, "[COMP]" }, { m_ui->limiterRoutingComboBox, "[LIM]" },
        { m_ui->vstRoutingComboBox, "[VST3]" } };
    for (const auto &[box, tag] : routingBoxes) {
        for (int i = 0; i < routingKeys().size(); ++i)
            Util::addItemQuietly(box, tr(kRoutingTexts[i]).arg(QLatin1String(tag)),
                routingKeys()[i]);
        // A routing reads whole, in every language: the layout may not squeeze it.
        box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        // Taken after the items are in, because the size hint is worked out from the texts the box
        // holds at that moment.
        box->setMinimumWidth(box->sizeHint().width());
    }
    // findData() gives -1 for a key the box does not know; max() turns that into 0, the default
    // entry, so a box is not left blank.
    const auto selectKey = [](QComboBox *box, const QString &key) {
        Util::setCurrentIndexQuietly(box, std::max(0, box->findData(key)));
    };
    selectKey(m_ui->effectsOrderComboBox, m_settings->audioSettings.effectsOrder);

    const auto &eq = m_settings->equalizerSettings;
    // The preset name is translated for display but stored untranslated as item data. The lookup
    // of eq.presetName below and the handler of this box both rely on that untranslated name.
    for (const QString &name : APEqualizerNode::getPresetNames())
        Util::addItemQuietly(m_ui->EQPresetsComboBox, tr(name.toUtf8().constData()), name);
    Util::setCurrentIndexQuietly(
        m_ui->EQPresetsComboBox, std::max(0, m_ui->EQPresetsComboBox->findData(eq.presetName)));
    selectKey(m_ui->EQRoutingComboBox, eq.routing);
    Util::setCheckedQuietly(m_ui->EQGroupBox, eq.isEnabled);
    const QList<SliderSpinBoxWidget *> bandSliders = this->bandSliders();
    // value(i) gives 0.0 for an index past the end of the list, where operator[] would not be
    // allowed.
    for (int i = 0; i < bandSliders.size(); ++i)
        Util::setValueQuietly(bandSliders[i], eq.bands.value(i));

    const auto &comp = m_settings->compressorSettings;
    selectKey(m_ui->compRoutingComboBox, comp.routing);
    Util::setCheckedQuietly(m_ui->compGroupBox, comp.isEnabled);
    Util::setCurrentIndexQuietly(m_ui->compModeComboBox, comp.modeIdx);
    Util::setValueQuietly(m_ui->compThresholdSlider, comp.threshold);
    Util::setValueQuietly(m_ui->compRatioSlider, comp.ratio);
    Util::setValueQuietly(m_ui->compMakeupSlider, comp.makeupGainLog);
    // Times are stored in seconds and shown in milliseconds: a stored 0.05 is shown as 50.
    // connectSliders() does the reverse division.
    Util::setValueQuietly(m_ui->compAttackSlider, double(comp.attack) * 1000.0);
    Util::setValueQuietly(m_ui->compReleaseSlider, double(comp.release) * 1000.0);

    const auto &lim = m_settings->limiterSettings;
    selectKey(m_ui->limiterRoutingComboBox, lim.routing);
    Util::setCheckedQuietly(m_ui->limiterGroupBox, lim.isEnabled);
    Util::setValueQuietly(m_ui->limiterPreGainSlider, lim.preGainLog);
    Util::setValueQuietly(m_ui->limiterCeilingSlider, lim.ceiling);
    Util::setValueQuietly(m_ui->limiterAttackSlider, double(lim.attack) * 1000.0);
    Util::setValueQuietly(m_ui->limiterReleaseSlider, double(lim.release) * 1000.0);

    // Connected after the sliders have their values, so filling them cannot write back into the
    // settings or send values to the audio side.
    connectSliders();

    // The VST3 tab.
    const auto &vst = m_settings->vst3FxSettings;
    Util::setCheckedQuietly(m_ui->vstBypassAllCheckBox, vst.bypassAll);
    // The quiet setter above does not run vstBypassAllStateChanged(), which normally shows or
    // hides this label, so the label is set by hand here.
    m_ui->vstBypassWarningLabel->setVisible(vst.bypassAll);
    Util::setCheckedQuietly(m_ui->vstRememberPluginSettingsCheckBox, vst.rememberPluginSettings);
    selectKey(m_ui->vstRoutingComboBox, vst.routing);
    connect(m_ui->vstBypassAllCheckBox, &QCheckBox::stateChanged, this,
        [this](int state) { vstBypassAllStateChanged(Qt::CheckState(state)); });
    connect(m_ui->vstRememberPluginSettingsCheckBox, &QCheckBox::stateChanged, this,
        [this](int state) { vstRememberPluginSettingsStateChanged(Qt::CheckState(state)); });

    Vst3PluginTableWidget *table = m_ui->vstPluginTable;
    table->setColumnCount(2);
    table->setHorizontalHeaderLabels({ tr("On"), tr("Plugin") });
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    table->setAccessibleDescription(tr("Toggle a plugin to switch it on or off. Use the buttons "
                                       "next to the list to move or remove the selected plugin."));
    connect(table, &Vst3PluginTableWidget::pluginsReordered, this, &EffectsWindow::moveVst3Slot);
    // An editor opens by itself only when a single file is dropped. Three files dropped together
    // add up to three plug-ins and open no editor.
    connect(table, &Vst3PluginTableWidget::pluginFilesDropped, this, [this](const QStringList &paths) {
        for (const QString &path : paths)
            addVst3PluginFromFile(path, paths.size() == 1);
    });
    connect(table, &QTableWidget::itemSelectionChanged, this, &EffectsWindow::updateVst3Buttons);
    // The row is checked against the settings, not the table, because the slot id that
    // openVst3Editor() needs is read from there.
    connect(table, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
        const auto &plugins = m_settings->vst3FxSettings.plugins;
        if (row < 0 || row >= plugins.size())
            return;
        openVst3Editor(plugins[row].slotId);
        updateVst3Buttons();
    });
    // Fires for changes made by code as well as by the user. vst3SwitchChanged() sorts them out
    // with its column test and the m_vst3TableUpdating flag.
    connect(table, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *item) {
        if (item)
            vst3SwitchChanged(item->row(), item->column());
    });
    populateVst3Table();
    updateVst3Buttons();
}

// Editor windows are deleted here, while the members they may report back to still exist; the
// cleanup of child objects by the base class would come after those members are gone. A window
// that was already destroyed has left a null QPointer, and deleting null does nothing.
EffectsWindow::~EffectsWindow()
{
    for (const QPointer<Vst3EditorWindow> &window : std::as_const(m_vst3EditorWindows))
        delete window.data();
}

// The meter belongs to the form, so the pointer is good for as long as this dialog lives and is
// not for the caller to delete.
CompMeterWidget *EffectsWindow::getCompMeter() const
{
    return m_ui->compMeter;
}

CompMeterWidget *EffectsWindow::getLimiterMeter() const
{
    return m_ui->limiterMeter;
}

// The flag is tested by the effects order handler and by changeRouting(). Sliders, presets, effect
// switches and the VST3 list do not look at it and keep working while it is off.
void EffectsWindow::lockAudioChanges()
{
    m_audioChangesAllowed = false;
}

void EffectsWindow::unlockAudioChanges()
{
    m_audioChangesAllowed = true;
}

// The position in this list is the band number: index 0 is the 32 Hz slider and index 9 the 16000
// Hz one. The same index addresses equalizerSettings.bands and goes out with EQValueChanged, so
// the order must stay from low to high.
QList<SliderSpinBoxWidget *> EffectsWindow::bandSliders() const
{
    return { m_ui->EQ32HzSlider, m_ui->EQ64HzSlider, m_ui->EQ125HzSlider, m_ui->EQ250HzSlider,
        m_ui->EQ500HzSlider, m_ui->EQ1000HzSlider, m_ui->EQ2000HzSlider, m_ui->EQ4000HzSlider,
        m_ui->EQ8000HzSlider, m_ui->EQ16000HzSlider };
}

// Limits are in the units of the settings, so times are in seconds: the compressor attack range
// 0.001 to 0.1 is 1 to 100 ms on the slider. Values are corrected in the shared settings
// themselves, not in a copy, and no signal is sent for it.
void EffectsWindow::clampStoredValues()
{
    auto &eq = m_settings->equalizerSettings;
    // A short list is filled up with 0.0 and a long one is cut, so later code can index bands
    // without a stored list of odd length getting in the way.
    eq.bands.resize(SettingsManager::EqualizerBandCount, 0.0);
    for (double &band : eq.bands)
        clampInto(band, -12.0, 12.0, 0.0);
    auto &comp = m_settings->compressorSettings;
    // A freshly constructed settings struct supplies the fallbacks, so the defaults are written
    // down in one place.
    const SettingsManager::CompressorSettings compDefaults;
    // The mode is an index into the box, not a quantity, so anything other than 0 or 1 takes the
    // default and is not moved to the nearest value.
    if (comp.modeIdx != 0 && comp.modeIdx != 1)
        comp.modeIdx = compDefaults.modeIdx;
    clampInto(comp.threshold, -24.0, 0.0, compDefaults.threshold);
    clampInto(comp.ratio, 1.0, 20.0, compDefaults.ratio);
    clampInto(comp.attack, 0.001, 0.1, compDefaults.attack);
    clampInto(comp.release, 0.01, 1.0, compDefaults.release);
    clampInto(comp.makeupGainLog, 0.0, 12.0, compDefaults.makeupGainLog);
    auto &lim = m_settings->limiterSettings;
    const SettingsManager::LimiterSettings limDefaults;
    clampInto(lim.preGainLog, 0.0, 12.0, limDefaults.preGainLog);
    clampInto(lim.ceiling, -24.0, 0.0, limDefaults.ceiling);
    clampInto(lim.attack, 0.0001, 0.1, limDefaults.attack);
    clampInto(lim.release, 0.001, 0.1, limDefaults.release);
}

// Each connection captures a pointer to a float inside the settings object, which works because
// m_settings keeps its structs in place for the whole life of the dialog. Assigning new contents
// to a struct is fine; moving it elsewhere would leave the pointers dangling.
void EffectsWindow::connectSliders()
{
    const QList<SliderSpinBoxWidget *> bandSliders = this->bandSliders();
    for (int i = 0; i < bandSliders.size(); ++i) {
        connect(bandSliders[i], &SliderSpinBoxWidget::valueChanged, this,
            [this, i](double value) { setBandValue(i, value); });
    }
    // Values in dB or as a ratio are stored and sent unchanged.
    const auto plain = [this](SliderSpinBoxWidget *slider, float *stored,
                           void (EffectsWindow::*signal)(double)) {
        // Stored before the signal goes out, so a receiver that reads the settings sees the same
        // value as the one it is handed.
        connect(slider, &SliderSpinBoxWidget::valueChanged, this, [this, stored, signal](double v) {
            *stored = float(v);
            emit(this->*signal)(v);
        });
    };
    // Times are shown in milliseconds and stored and sent in seconds.
    const auto time = [this](SliderSpinBoxWidget *slider, float *stored,
                          void (EffectsWindow::*signal)(double)) {
        // 50 on the slider is stored as 0.05. The signal carries the stored float widened to
        // double, not v / 1000, so the audio side gets exactly what will be saved and loaded
        // again.
        connect(slider, &SliderSpinBoxWidget::valueChanged, this, [this, stored, signal](double v) {
            *stored = float(v / 1000.0);
            emit(this->*signal)(double(*stored));
        });
    };
    auto &comp = m_settings->compressorSettings;
    auto &lim = m_settings->limiterSettings;
    plain(m_ui->compThresholdSlider, &comp.threshold, &EffectsWindow::compThresholdChanged);
    plain(m_ui->compRatioSlider, &comp.ratio, &EffectsWindow::compRatioChanged);
    time(m_ui->compAttackSlider, &comp.attack, &EffectsWindow::compAttackChanged);
    time(m_ui->compReleaseSlider, &comp.release, &EffectsWindow::compReleaseChanged);
    plain(m_ui->compMakeupSlider, &comp.makeupGainLog, &EffectsWindow::compMakeupGainChanged);
    plain(m_ui->limiterPreGainSlider, &lim.preGainLog, &EffectsWindow::limiterPreGainChanged);
    time(m_ui->limiterAttackSlider, &lim.attack, &EffectsWindow::limiterAttackChanged);
    time(m_ui->limiterReleaseSlider, &lim.release, &EffectsWindow::limiterReleaseChanged);
    plain(m_ui->limiterCeilingSlider, &lim.ceiling, &EffectsWindow::limiterCeilingChanged);
}

// ---- order and routing ------------------------------------------------------------------

void EffectsWindow::on_effectsOrderComboBox_currentIndexChanged(int index)
{
    QComboBox *box = m_ui->effectsOrderComboBox;
    // Quiet, because an ordinary index change would call this same handler again and ask for the
    // old order as if it were a new choice.
    const auto backToStored = [this, box] {
        Util::setCurrentIndexQuietly(
            box, std::max(0, box->findData(m_settings->audioSettings.effectsOrder)));
    };
    if (!m_audioChangesAllowed) {
        QMessageBox::warning(this, tr("Info"),
            tr("Changing the effects order is not allowed while streaming or recording."));
        backToStored();
        return;
    }
    const QString key = box->itemData(index).toString();
    // The new order travels in a copy. The shared settings keep the old key until the callback
    // reports success, which is also why backToStored() can read the old key from them at any
    // point before that.
    SettingsManager::AudioSettings copy = m_settings->audioSettings;
    copy.effectsOrder = key;
    // The callback may run after the dialog is gone. backToStored holds plain pointers to the
    // dialog and its box, so self has to be tested before it is used.
    QPointer<EffectsWindow> self(this);
    emit audioDeviceSettingsChangedSignal(copy, [self, key, backToStored](bool success) {
        if (!self)
            return;
        if (success) {
            self->m_settings->audioSettings.effectsOrder = key;
            return;
        }
        QMessageBox::warning(self, tr("Failed to update effects order"),
            tr("The selected effects order could not be updated."));
        backToStored();
    });
}

// Shared by the four routing boxes. The box already shows the new choice when this runs, while
// routing still holds the old key; each refusal therefore has to put the box back. routing must
// refer to a member of the settings, because its address is kept for the callback.
void EffectsWindow::changeRouting(QComboBox *box, QString &routing, int index,
    const QString &failTitle, const QString &failText)
{
    // A copy, not a reference: routing is overwritten further down and the failure path needs the
    // previous text.
    const QString oldKey = routing;
    const int oldIndex = box->findData(oldKey);
    if (!m_audioChangesAllowed) {
        QMessageBox::warning(
            this, tr("Info"), tr("Changing the routing is not allowed while streaming or recording."));
        Util::setCurrentIndexQuietly(box, oldIndex);
        return;
    }
    const QString key = box->itemData(index).toString();
    const auto &audio = m_settings->audioSettings;
    QString invalid;
    // The two routings that take a single input need a device selected for that input. The other
    // keys, those with both inputs or the player, pass without a test.
    if (key == QLatin1String("in 1,out s+r") && audio.input1.name.isEmpty())
        invalid = tr("The selected routing is not valid because no device is selected for input 1.");
    else if (key == QLatin1String("in 2,out s+r") && audio.input2.name.isEmpty())
        invalid = tr("The selected routing is not valid because no device is selected for input 2.");
    if (!invalid.isEmpty()) {
        QMessageBox::warning(this, tr("Invalid Routing"), invalid);
        Util::setCurrentIndexQuietly(box, oldIndex);
        return;
    }
    // Stored before the signal, unlike the effects order. The signal carries only the audio
    // settings, and the routing is not part of them, so a receiver can find the new key only in
    // the shared settings. On failure the callback writes oldKey back.
    routing = key;
    QPointer<EffectsWindow> self(this);
    QString *stored = &routing;
    emit audioDeviceSettingsChangedSignal(m_settings->audioSettings,
        [self, box, stored, oldKey, oldIndex, failTitle, failText](bool success) {
            // On success there is no work left, since key and box already agree. The self test
            // guards the box, which is destroyed with the dialog.
            if (success || !self)
                return;
            QMessageBox::warning(self, failTitle, failText);
            Util::setCurrentIndexQuietly(box, oldIndex);
            *stored = oldKey;
        });
}

// This and the three routing slots after it differ only in the box, the stored key and the failure
// texts they hand to changeRouting(). The key goes by reference so that changeRouting() can
// replace it and restore it.
void EffectsWindow::on_EQRoutingComboBox_currentIndexChanged(int index)
{
    changeRouting(m_ui->EQRoutingComboBox, m_settings->equalizerSettings.routing, index,
        tr("Failed to update equalizer routing"),
        tr("The selected equalizer routing could not be updated."));
}

void EffectsWindow::on_compRoutingComboBox_currentIndexChanged(int index)
{
    changeRouting(m_ui->compRoutingComboBox, m_settings->compressorSettings.routing, index,
        tr("Failed to update compressor routing"),
        tr("The selected compressor routing could not be updated."));
}

void EffectsWindow::on_limiterRoutingComboBox_currentIndexChanged(int index)
{
    changeRouting(m_ui->limiterRoutingComboBox, m_settings->limiterSettings.routing, index,
        tr("Failed to update limiter routing"),
        tr("The selected limiter routing could not be updated."));
}

void EffectsWindow::on_vstRoutingComboBox_currentIndexChanged(int index)
{
    changeRouting(m_ui->vstRoutingComboBox, m_settings->vst3FxSettings.routing, index,
        tr("Failed to update VST3 routing"), tr("The selected VST3 routing could not be updated."));
}

// Changes a routing from code by the same path as a click. effect is "eq", "comp", "lim" or
// "vst3". An unknown effect or routing returns false with no change made. A refused change opens a
// message box, and this call waits until that is closed.
bool EffectsWindow::setEffectRouting(const QString &effect, const QString &routing)
{
    QComboBox *box = nullptr;
    const QString *stored = nullptr;
    if (effect == QLatin1String("eq")) {
        box = m_ui->EQRoutingComboBox;
        stored = &m_settings->equalizerSettings.routing;
    } else if (effect == QLatin1String("comp")) {
        box = m_ui->compRoutingComboBox;
        stored = &m_settings->compressorSettings.routing;
    } else if (effect == QLatin1String("lim")) {
        box = m_ui->limiterRoutingComboBox;
        stored = &m_settings->limiterSettings.routing;
    } else if (effect == QLatin1String("vst3")) {
        box = m_ui->vstRoutingComboBox;
        stored = &m_settings->vst3FxSettings.routing;
    }
    // An unknown effect leaves box null, and the conditional turns that into -1, so one test below
    // covers both the unknown effect and the unknown routing.
    const int index = box ? box->findData(routing) : -1;
    if (index < 0)
        return false;
    // The ordinary setter is wanted here: its signal runs the box's slot and with it the checks in
    // changeRouting(). Setting the index it already has would send no signal.
    if (box->currentIndex() != index)
        box->setCurrentIndex(index);
    // The stored key is compared, not the box, because a refusal leaves or puts back the old key.
    // The result tells what is in force at this moment.
    return *stored == routing;
}

// Works like setEffectRouting(), through the slot of the box. The order is stored from the success
// callback, so true means that the change is already confirmed or that the order was in force
// before the call.
bool EffectsWindow::setEffectsOrder(const QString &order)
{
    QComboBox *box = m_ui->effectsOrderComboBox;
    const int index = box->findData(order);
    if (index < 0)
        return false;
    if (box->currentIndex() != index)
        box->setCurrentIndex(index);
    return m_settings->audioSettings.effectsOrder == order;
}

// ---- built-in effect values -------------------------------------------------------------

void EffectsWindow::setBandValue(int band, double value)
{
    auto &bands = m_settings->equalizerSettings.bands;
    // The stored list can be replaced as a whole by a preset, so the index is tested against its
    // present length.
    if (band < 0 || band >= bands.size())
        return;
    bands[band] = value;
    emit EQValueChanged(band, value);
}

void EffectsWindow::on_EQPresetsComboBox_currentIndexChanged(int index)
{
    // The name comes from the item data, since the visible text is translated. index is used only
    // for the signal at the end.
    const QString name = m_ui->EQPresetsComboBox->currentData().toString();
    const QList<double> bands = APEqualizerNode::getEQBandsFromPreset(name);
    // No bands means the preset is unknown. Leaving here keeps the stored preset name and the
    // sliders as they were.
    if (bands.isEmpty()) {
        QMessageBox::warning(this, tr("Error"), tr("EQ preset %1 not found").arg(name));
        return;
    }
    auto &eq = m_settings->equalizerSettings;
    eq.presetName = name;
    eq.bands = bands;
    // Brings the preset to the fixed band count before the loop below indexes it; missing bands
    // become 0.0.
    eq.bands.resize(SettingsManager::EqualizerBandCount, 0.0);
    const QList<SliderSpinBoxWidget *> bandSliders = this->bandSliders();
    // Quiet, so the audio side gets one EQPresetChanged for the whole set and not an
    // EQValueChanged for each band.
    for (int i = 0; i < bandSliders.size(); ++i)
        Util::setValueQuietly(bandSliders[i], eq.bands[i]);
    emit EQPresetChanged(index, name);
}

// Resets to the preset shown in the box, not to a flat curve. The slot is called directly because
// selecting the index that is already current would send no signal.
void EffectsWindow::on_EQResetButton_clicked()
{
    on_EQPresetsComboBox_currentIndexChanged(m_ui->EQPresetsComboBox->currentIndex());
}

// The ordinary setters are used on purpose: their signals store each value and pass it on, so
// reset needs no storing of its own.
void EffectsWindow::on_compResetButton_clicked()
{
    const SettingsManager::CompressorSettings defaults;
    m_ui->compModeComboBox->setCurrentIndex(defaults.modeIdx);
    m_ui->compThresholdSlider->setValue(defaults.threshold);
    m_ui->compRatioSlider->setValue(defaults.ratio);
    // The sliders take milliseconds while the defaults hold seconds. 1.0 here is stored as 0.001
    // and 50.0 below as 0.05.
    m_ui->compAttackSlider->setValue(1.0);
    m_ui->compReleaseSlider->setValue(50.0);
    m_ui->compMakeupSlider->setValue(defaults.makeupGainLog);
}

void EffectsWindow::on_limiterResetButton_clicked()
{
    const SettingsManager::LimiterSettings defaults;
    m_ui->limiterPreGainSlider->setValue(defaults.preGainLog);
    m_ui->limiterCeilingSlider->setValue(-0.1);
    // In milliseconds again: 0.1 is stored as 0.0001 s, the lowest attack clampStoredValues()
    // admits, and 10.0 as 0.01 s.
    m_ui->limiterAttackSlider->setValue(0.1);
    m_ui->limiterReleaseSlider->setValue(10.0);
}

void EffectsWindow::on_compModeComboBox_currentIndexChanged(int index)
{
    m_settings->compressorSettings.modeIdx = index;
    emit compModeChanged(index);
}

// clicked comes from the user's action on the box, not from setChecked(), so code that only sets
// the check mark does not pass through here or through the two switches below.
void EffectsWindow::on_EQGroupBox_clicked(bool enabled)
{
    m_settings->equalizerSettings.isEnabled = enabled;
    emit EQEnableChanged(enabled);
}

void EffectsWindow::on_compGroupBox_clicked(bool enabled)
{
    m_settings->compressorSettings.isEnabled = enabled;
    emit compEnableChanged(enabled);
}

void EffectsWindow::on_limiterGroupBox_clicked(bool enabled)
{
    m_settings->limiterSettings.isEnabled = enabled;
    emit limiterEnableChanged(enabled);
}

void EffectsWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    WindowPlacement::keepOnScreenWhenShown(this);
}

void EffectsWindow::closeEvent(QCloseEvent *event)
{
    QDialog::closeEvent(event);
    // Up to this point the handlers have changed the settings in memory only. A failed write does
    // not keep the window open and does not undo the values.
    if (m_settings->saveToFile() != SettingsManager::SettingsOk) {
        QMessageBox::warning(this, tr("Error"),
            tr("The effect settings could not be written to the settings file. They stay in "
               "force until ORVIX is closed."));
    }
    qDebug() << "Effects window closed()";
}

// ---- VST3 rack --------------------------------------------------------------------------

void EffectsWindow::vstBypassAllStateChanged(Qt::CheckState state)
{
    auto &vst = m_settings->vst3FxSettings;
    // Only Qt::Checked counts as bypassed; a partly checked box would count as off.
    vst.bypassAll = state == Qt::Checked;
    m_ui->vstBypassWarningLabel->setVisible(vst.bypassAll);
    emit vst3BypassAllChanged(vst.bypassAll);
}

void EffectsWindow::vstRememberPluginSettingsStateChanged(Qt::CheckState state)
{
    m_settings->vst3FxSettings.rememberPluginSettings = state == Qt::Checked;
}

// The dialog starts in the folder of the last plug-in picked, else in the first default folder
// that has something in it, else in the home folder.
void EffectsWindow::on_vstAddButton_clicked()
{
    QString folder = m_settings->vst3FxSettings.pluginsSearchFolder;
    if (folder.isEmpty()) {
        for (const QString &candidate : Vst3PluginHost::defaultSearchPaths()) {
            // The listing of a folder that does not exist is empty as well, so missing and empty
            // folders are both passed over.
            if (!QDir(candidate).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty()) {
                folder = candidate;
                break;
            }
        }
    }
    if (folder.isEmpty())
        folder = QDir::homePath();
    const QString path
        = Vst3PluginFileDialog::choosePlugin(this, tr("Select VST3 Plugin"), folder);
    if (!path.isEmpty())
        addVst3PluginFromFile(path, true);
}

// Adds a plug-in for the user, with checks and messages: file exists, binary is valid, module is
// scanned for classes, then the slot is stored and announced. What the rack says about the new
// entry afterwards decides whether it stays. addVst3Plugin() is the way without these questions.
void EffectsWindow::addVst3PluginFromFile(const QString &path, bool openEditor)
{
    auto &vst = m_settings->vst3FxSettings;
    // Remembered before the checks, so the next file dialog starts in this folder even if the
    // plug-in is turned down.
    vst.pluginsSearchFolder = QFileInfo(path).absolutePath();
    const QString fileName = fileNamePart(path);
    if (!QFileInfo::exists(path)) {
        QMessageBox::warning(
            this, tr("File Not Found"), tr("The file \"%1\" does not exist.").arg(fileName));
        return;
    }
    const Vst3PluginHost::ValidationResult check = Vst3PluginHost::validatePluginBinary(path);
    if (!check.valid) {
        QMessageBox::warning(this, tr("Invalid VST3 Plugin"), check.message);
        return;
    }
    // Stays empty when the scan finds no classes at all. The slot is then still added, and the
    // rack's answer further down shows whether it could be loaded.
    QString classUid;
    // Made before the scan, so the loading marker and the slot that is stored later carry the same
    // id.
    const QString slotId = SettingsManager::createVst3SlotId();
    {
        // The scan runs the module's factory: a crash in there is named at the
        // next start, as one while the rack loads it would be.
        m_settings->writeVst3LoadingMarker(slotId + QStringLiteral("\n\n") + path);
        // A scope guard, because the block has returns in the middle. Locals go in reverse order,
        // so the scanner is destroyed while the marker is still in place, and a crash while it is
        // torn down is covered too.
        const auto removeMarker = qScopeGuard([this] { m_settings->removeVst3LoadingMarker(); });
        // And a factory that never returns is named as a freeze.
        const Vst3CrashGuard::Mark scanning(slotId, fileName, path);
        const Vst3CallMarker marker(&scanning, Vst3CrashGuard::Call::Load, false);
        Vst3PluginHost scanner;
        const QList<Vst3PluginHost::SubPluginInfo> found = scanner.getSubPlugins(path);
        // The rack holds effects: an instrument would put silence on air.
        QList<Vst3PluginHost::SubPluginInfo> classes;
        for (const auto &entry : found)
            if (!Vst3PluginHost::isInstrumentClass(entry.subCategories))
                classes << entry;
        // The test on found separates a module that holds instruments only from one in which the
        // scan found nothing; the latter goes on with an empty class id.
        if (!found.isEmpty() && classes.isEmpty()) {
            QMessageBox::warning(this, tr("Not an Audio Effect"),
                tr("The plugin \"%1\" holds instruments only. The VST3 rack takes audio effects.")
                    .arg(fileName));
            return;
        }
        if (classes.size() > 1) {
            QStringList items;
            for (const auto &entry : classes)
                items << (entry.vendor.isEmpty() ? entry.name
                                                 : entry.name + QStringLiteral(" (%1)").arg(entry.vendor));
            bool ok = false;
            const QString choice = QInputDialog::getItem(this, tr("Select Sub-Plugin"),
                tr("This plugin contains multiple effects.") + QLatin1Char('\n')
                    + tr("Please select the one you want to load:"),
                items, 0, false, &ok);
            if (!ok || choice.isEmpty())
                return;
            // items was built from classes in the same order, so the position of the chosen text
            // is the position of its class.
            classUid = classes[int(items.indexOf(choice))].classUid;
        } else if (classes.size() == 1) {
            classUid = classes.first().classUid;
        }
    }
    SettingsManager::Vst3PluginSlot slot;
    slot.slotId = slotId;
    slot.pluginPath = path;
    slot.pluginClassUid = classUid;
    // Stored before the signal, so a receiver that looks at the settings already finds the slot as
    // the last row.
    vst.plugins.append(slot);
    // Set before the signal, because setVst3RackNode() or refreshVst3Rack() takes this id and
    // opens the editor, and either may run while the signal is being handled.
    if (openEditor)
        m_pendingVst3EditorSlotId = slot.slotId;
    emit vst3PluginAdded(slot.slotId, path, classUid);
    // -1 when there is no rack or the rack does not hold the slot yet. Then no problem is read and
    // neither message below appears.
    const int entry = findVst3RackNodeIndex(slot.slotId);
    const QString problem = m_vst3RackNode && entry >= 0 ? m_vst3RackNode->getPluginProblem(entry)
                                                         : QString();
    if (!problem.isEmpty()) {
        // Refused when added: it would not run, so it does not stay in the rack.
        QString name = m_vst3RackNode->getRefusedPluginName(entry);
        if (name.isEmpty())
            name = m_vst3RackNode->getPluginInfo(entry).name;
        // Cleared so that a later refresh does not try to open an editor for a slot that is gone.
        if (m_pendingVst3EditorSlotId == slot.slotId)
            m_pendingVst3EditorSlotId.clear();
        // The row is looked up again by id and not assumed to be the last one, as the receivers of
        // the signal above have run in between.
        for (int row = 0; row < vst.plugins.size(); ++row) {
            if (vst.plugins[row].slotId == slot.slotId) {
                removeVst3Slot(row);
                break;
            }
        }
        QMessageBox::warning(this, tr("Plugin Not Added"),
            tr("The plugin \"%1\" is not added to the rack: %2.")
                .arg(name.isEmpty() ? fileName : name, problem));
        return;
    }
    // Not loaded but with no problem reported: such a slot stays in the list, and the user may
    // remove it.
    if (m_vst3RackNode && entry >= 0 && !m_vst3RackNode->isPluginLoaded(entry)) {
        QMessageBox::warning(this, tr("Plugin Failed to Load"),
            tr("The plugin \"%1\" could not be loaded and was added in a disabled state. You can "
               "remove it from the list.")
                .arg(fileName));
    }
}

// Adds a slot without checking the file, scanning it, asking the user or opening an editor. The id
// is returned whether or not the plug-in could be loaded, so a caller who needs to know has to
// look at the row or the rack.
QString EffectsWindow::addVst3Plugin(const QString &pluginPath, const QString &classUid)
{
    SettingsManager::Vst3PluginSlot slot;
    slot.slotId = SettingsManager::createVst3SlotId();
    slot.pluginPath = pluginPath;
    slot.pluginClassUid = classUid;
    m_settings->vst3FxSettings.plugins.append(slot);
    emit vst3PluginAdded(slot.slotId, pluginPath, classUid);
    return slot.slotId;
}

// With no row selected the index is -1, which removeVst3Slot() ignores.
void EffectsWindow::on_vstRemoveButton_clicked()
{
    removeVst3Slot(selectedVst3Row());
}

void EffectsWindow::removeVst3Plugin(int index)
{
    removeVst3Slot(index);
}

// Removes the slot from the settings, drops its editor and only then tells the rack. The signal
// carries the row the slot had before removal: taking row 1 out of three sends 1, although row 1
// now holds the former third slot.
void EffectsWindow::removeVst3Slot(int row)
{
    auto &plugins = m_settings->vst3FxSettings.plugins;
    if (row < 0 || row >= plugins.size())
        return;
    // A copy, because removeAt() below would invalidate a reference and the id is still needed for
    // the editor and the signal.
    const SettingsManager::Vst3PluginSlot slot = plugins[row];
    // A failure here is only logged; the plug-in leaves the rack even if its saved settings stay
    // on disk.
    if (!m_settings->deleteVst3PluginStateBySlotId(slot.slotId))
        qWarning().noquote() << "Saved settings of the removed plugin" << fileNamePart(slot.pluginPath)
                             << "could not all be deleted";
    plugins.removeAt(row);
    if (m_vst3EditorWindows.contains(slot.slotId)) {
        // The window lets go of its view and host before the signal, so it does not hold on to a
        // plug-in that the receiver may destroy.
        const QPointer<Vst3EditorWindow> window = m_vst3EditorWindows.take(slot.slotId);
        if (window)
            detachEditorWindow(window);
    }
    emit vst3PluginRemoved(row, slot.slotId);
}

void EffectsWindow::on_vstMoveUpButton_clicked()
{
    const int row = selectedVst3Row();
    // Covers three cases at once: no selection (-1), the top row, which has no place above it, and
    // a row past the end.
    if (row <= 0 || row >= m_settings->vst3FxSettings.plugins.size())
        return;
    moveVst3Slot(row, row - 1);
}

void EffectsWindow::on_vstMoveDownButton_clicked()
{
    const int row = selectedVst3Row();
    if (row < 0 || row >= m_settings->vst3FxSettings.plugins.size() - 1)
        return;
    moveVst3Slot(row, row + 1);
}

void EffectsWindow::moveVst3Plugin(int from, int to)
{
    moveVst3Slot(from, to);
}

// The move buttons, dragging in the table and moveVst3Plugin() all end here. to is the final
// position: moving 0 to 2 in A, B, C gives B, C, A. Settings and rack are moved by the same pair
// of numbers, which keeps rows and rack entries in step.
void EffectsWindow::moveVst3Slot(int from, int to)
{
    auto &plugins = m_settings->vst3FxSettings.plugins;
    if (from < 0 || to < 0 || from >= plugins.size() || to >= plugins.size() || from == to)
        return;
    plugins.move(from, to);
    emit vst3PluginMoved(from, to);
    // Comes after the signal, because a refill of the table during it restores the old selected
    // row number, which now belongs to another plug-in.
    m_ui->vstPluginTable->selectRow(to);
}

void EffectsWindow::vst3SwitchChanged(int row, int column)
{
    auto &plugins = m_settings->vst3FxSettings.plugins;
    // While the table is being filled, its own changes arrive here too. Without the flag, a
    // plug-in shown as off because it does not run would have its stored switch overwritten with
    // off.
    if (m_vst3TableUpdating || column != 0 || row < 0 || row >= plugins.size())
        return;
    const QTableWidgetItem *item = m_ui->vstPluginTable->item(row, 0);
    if (!item)
        return;
    plugins[row].isEnabled = item->checkState() == Qt::Checked;
    emit vst3SlotEnableChanged(row, plugins[row].isEnabled);
}

// Only the check mark is set; the table's itemChanged signal then leads to vst3SwitchChanged(),
// which stores and announces the switch. An index outside the table has no item and is ignored.
void EffectsWindow::setVst3SlotEnabled(int index, bool enabled)
{
    QTableWidgetItem *item = m_ui->vstPluginTable->item(index, 0);
    if (item)
        item->setCheckState(enabled ? Qt::Checked : Qt::Unchecked);
}

// Gives -1 when no row is selected, a value the callers must expect.
int EffectsWindow::selectedVst3Row() const
{
    const QList<QTableWidgetSelectionRange> ranges = m_ui->vstPluginTable->selectedRanges();
    return ranges.isEmpty() ? -1 : ranges.first().topRow();
}

// Finds a rack entry by id, for use where the rack may not match the settings row by row, as
// during a rebuild. Returns -1 without a rack, so a result of 0 or more also tells the caller that
// m_vst3RackNode is not null.
int EffectsWindow::findVst3RackNodeIndex(const QString &slotId) const
{
    if (!m_vst3RackNode)
        return -1;
    for (int i = 0; i < m_vst3RackNode->pluginCount(); ++i) {
        if (m_vst3RackNode->getPluginSlotId(i) == slotId)
            return i;
    }
    return -1;
}

// The first matching state wins: a problem reported by the rack, then loaded, crashed, frozen,
// file present, file missing. The row serves as index into the settings and into the rack, so both
// must be in the same order.
QString EffectsWindow::vst3RowText(int row) const
{
    const auto &plugins = m_settings->vst3FxSettings.plugins;
    if (row < 0 || row >= plugins.size())
        return {};
    const SettingsManager::Vst3PluginSlot &slot = plugins[row];
    const QString file = fileNamePart(slot.pluginPath);
    const QString problem = vst3RowProblem(row);
    if (!problem.isEmpty()) {
        // A problem text can only have come from the rack, so m_vst3RackNode is not null in this
        // branch and row lies within its entries.
        QString name = m_vst3RackNode->getRefusedPluginName(row);
        if (name.isEmpty())
            name = m_vst3RackNode->getPluginInfo(row).name;
        return tr("%1 (not active: %2)").arg(name.isEmpty() ? file : name, problem);
    }
    if (m_vst3RackNode && row < m_vst3RackNode->pluginCount() && m_vst3RackNode->isPluginLoaded(row)) {
        const Vst3PluginHost::PluginInfo info = m_vst3RackNode->getPluginInfo(row);
        const QString name = info.vendor.isEmpty()
            ? info.name
            : info.name + QStringLiteral(" (%1)").arg(info.vendor);
        // Still said once its notice is closed.
        if (m_vst3RackNode->hasSentBadSamples(row))
            return tr("%1 (sent broken audio: replaced by silence)").arg(name);
        return name;
    }
    if (slot.crashedWhileLoading)
        return tr("%1 (not loaded: it crashed ORVIX)").arg(file);
    if (slot.didNotReturn)
        return tr("%1 (not loaded: it froze ORVIX)").arg(file);
    if (QFileInfo::exists(slot.pluginPath))
        return tr("%1 (not loaded)").arg(file);
    return tr("%1 (file not found)").arg(file);
}

// An empty text means that no problem is known. That includes the case without a rack and a row
// the rack does not have yet, so it does not prove that the plug-in is loaded.
QString EffectsWindow::vst3RowProblem(int row) const
{
    if (!m_vst3RackNode || row < 0 || row >= m_vst3RackNode->pluginCount())
        return {};
    return m_vst3RackNode->getPluginProblem(row);
}

QStringList EffectsWindow::vst3RackRows() const
{
    QStringList rows;
    const QTableWidget *table = m_ui->vstPluginTable;
    // A row without a name item gives an empty string and is not skipped, so list positions stay
    // equal to table rows.
    for (int row = 0; row < table->rowCount(); ++row)
        rows << (table->item(row, 1) ? table->item(row, 1)->text() : QString());
    return rows;
}

void EffectsWindow::populateVst3Table()
{
    // Held until the end of the fill, because inserting items sends itemChanged, which would
    // otherwise be taken for the user flipping switches.
    m_vst3TableUpdating = true;
    Vst3PluginTableWidget *table = m_ui->vstPluginTable;
    // Read before the table is cleared and resized. It is a row number, not a slot id, so after a
    // move the caller selects the right row itself.
    const int selected = selectedVst3Row();
    const auto &plugins = m_settings->vst3FxSettings.plugins;
    table->clearContents();
    table->setRowCount(int(plugins.size()));
    for (int row = 0; row < plugins.size(); ++row) {
        const QString tip = Util::toDisplayPath(plugins[row].pluginPath);
        auto *on = new QTableWidgetItem;
        // A plug-in that does not run is not shown as on; its stored switch
        // stays. One taken out for its cost can be switched on again.
        const bool runs = vst3RowProblem(row).isEmpty();
        // A slot taken out for its cost shows unchecked but can still be clicked; one with any
        // other problem gets no check flag, so the user cannot flip it.
        const bool switchable = runs || (m_vst3RackNode && m_vst3RackNode->isPluginTooSlow(row));
        on->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled
            | (switchable ? Qt::ItemIsUserCheckable : Qt::NoItemFlags));
        // Shown on only if it runs and is switched on. The stored isEnabled is left alone, so the
        // mark comes back once the problem is gone.
        on->setCheckState(runs && plugins[row].isEnabled ? Qt::Checked : Qt::Unchecked);
        on->setToolTip(tip);
        const QString rowText = vst3RowText(row);
        // The first column has no text of its own, so a screen reader gets the row text through
        // this role.
        on->setData(Qt::AccessibleTextRole, tr("On: %1").arg(rowText));
        table->setItem(row, 0, on);
        auto *name = new QTableWidgetItem(rowText);
        name->setFlags(name->flags() & ~Qt::ItemIsEditable);
        name->setToolTip(tip);
        table->setItem(row, 1, name);
    }
    // After a removal the old number may lie past the last row; then nothing is selected again.
    if (selected >= 0 && selected < table->rowCount())
        table->selectRow(selected);
    m_vst3TableUpdating = false;
}

// Works out the buttons afresh from selection, settings and rack, so it has to be called after a
// change to any of them or to an editor's visibility. In a list of three, row 0 can move down only
// and row 2 up only.
void EffectsWindow::updateVst3Buttons()
{
    const int row = selectedVst3Row();
    const int count = int(m_settings->vst3FxSettings.plugins.size());
    const bool valid = row >= 0 && row < count;
    m_ui->vstRemoveButton->setEnabled(valid);
    m_ui->vstMoveUpButton->setEnabled(valid && row > 0);
    m_ui->vstMoveDownButton->setEnabled(valid && row < count - 1);
    // The rack is asked about its own count first, since the settings may hold a row that the rack
    // does not have yet.
    m_ui->vstShowEditorButton->setEnabled(valid && m_vst3RackNode
        && row < m_vst3RackNode->pluginCount() && m_vst3RackNode->isPluginLoaded(row)
        && vst3RowProblem(row).isEmpty());
    const QPointer<Vst3EditorWindow> window
        = valid ? m_vst3EditorWindows.value(m_settings->vst3FxSettings.plugins[row].slotId) : nullptr;
    m_ui->vstShowEditorButton->setText(window && window->isVisible() ? tr("Hide") : tr("Show"));
}

Vst3EditorWindow *EffectsWindow::vst3EditorWindow(const QString &slotId) const
{
    return m_vst3EditorWindows.value(slotId);
}

// Returns the window of the slot or makes one. An entry whose window was destroyed yields null
// here and is replaced by the insert below.
Vst3EditorWindow *EffectsWindow::vst3EditorWindowFor(const QString &slotId)
{
    if (Vst3EditorWindow *window = m_vst3EditorWindows.value(slotId))
        return window;
    auto *window = new Vst3EditorWindow(this);
    // The id is captured by value, as the row of the slot may change while the window exists.
    connect(window, &Vst3EditorWindow::editorWindowClosed, this, [this, slotId] {
        releaseVst3Editor(slotId);
        updateVst3Buttons();
    });
    // A place saved in the settings is handed over before the first show; openVst3Editor() then
    // finds a last position and does not cascade the window.
    for (const auto &slot : std::as_const(m_settings->vst3FxSettings.plugins)) {
        if (slot.slotId == slotId && slot.editorPosition)
            window->setLastPosition(*slot.editorPosition);
    }
    m_vst3EditorWindows.insert(slotId, window);
    return window;
}

void EffectsWindow::cascadeVst3EditorWindow(Vst3EditorWindow *window)
{
    // Editors opened together would all be centred on this window, one on top
    // of the other: one without a place of its own steps down and right from
    // the last of the others.
    QList<QPoint> taken;
    for (const QPointer<Vst3EditorWindow> &other : std::as_const(m_vst3EditorWindows)) {
        if (other && other != window && other->isVisible())
            taken << other->geometry().topLeft();
    }
    if (taken.isEmpty())
        return;
    // Compares x + y, the distance along the diagonal on which the windows step down. With windows
    // at (100,100) and (132,132) the sums are 200 and 264, so the new one goes to (164,164).
    const auto further = [](const QPoint &a, const QPoint &b) {
        return a.x() + a.y() < b.x() + b.y();
    };
    const QPoint step(32, 32);
    QPoint at = *std::max_element(taken.cbegin(), taken.cend(), further) + step;
    const QScreen *where = screen();
    const QRect area = where ? where->availableGeometry() : QRect();
    const QSize size = window->frameGeometry().size();
    // If the window would not fit whole on the screen, the cascade starts again near the top left:
    // at (32,32) for an area that begins at (0,0).
    if (area.isValid() && !area.contains(QRect(at, size)))
        at = area.topLeft() + step;
    // After such a restart the place may be in use already; each further step moves on until it is
    // free, from (32,32) to (64,64) and so on.
    while (taken.contains(at))
        at += step;
    window->setLastPosition(at);
}

// Clears the window without calling the plug-in, unlike releaseVst3Editor(), which also closes the
// editor in the host. The window object itself stays and can take a new view.
void EffectsWindow::detachEditorWindow(Vst3EditorWindow *window)
{
    window->setPluginView(nullptr);
    window->setPluginHost(nullptr);
    window->hide();
}

// Called when an editor is closed or hidden by the user. The window gives up its view first, and
// the plug-in is told afterwards, if it can still be reached.
void EffectsWindow::releaseVst3Editor(const QString &slotId)
{
    const QPointer<Vst3EditorWindow> window = m_vst3EditorWindows.value(slotId);
    if (!window || !window->pluginView())
        return;
    // Read before setPluginHost(nullptr) below wipes it; closeEditor() needs it at the end.
    Vst3PluginHost *host = window->pluginHost();
    window->setPluginView(nullptr);
    window->setPluginHost(nullptr);
    const int entry = findVst3RackNodeIndex(slotId);
    // A plug-in stuck in processing is not called; its view goes with it.
    if (!host || entry < 0 || m_vst3RackNode->getPluginHost(entry) != host
        || m_vst3RackNode->isPluginStuckInProcessing(entry))
        return;
    // Lives until the end of the function, so the call into the plug-in below runs under its mark.
    const Vst3CallMarker marker(
        m_vst3RackNode->getPluginCrashMark(entry), Vst3CrashGuard::Call::Editor);
    host->closeEditor();
}

// Shows the editor of a slot, creating window and view as needed. It returns without a message if
// the slot is not in the rack, not loaded, has a problem or is stuck in processing. An editor that
// is already open is brought to the front.
void EffectsWindow::openVst3Editor(const QString &slotId)
{
    const int entry = findVst3RackNodeIndex(slotId);
    if (entry < 0 || !m_vst3RackNode->isPluginLoaded(entry)
        || !m_vst3RackNode->getPluginProblem(entry).isEmpty()
        || m_vst3RackNode->isPluginStuckInProcessing(entry))
        return;
    Vst3PluginHost *host = m_vst3RackNode->getPluginHost(entry);
    if (!host)
        return;
    Vst3EditorWindow *window = vst3EditorWindowFor(slotId);
    // An existing view is reused only with the host it was made for. After a reload the slot has
    // another host, and the old view must not be shown for it.
    if (!window->pluginView() || window->pluginHost() != host) {
        window->setPluginView(nullptr);
        // The inner block ends the mark as soon as the view is made. Otherwise the message box
        // below, which waits for the user, would count as time spent in the plug-in.
        QWidget *view = nullptr;
        {
            const Vst3CallMarker marker(
                m_vst3RackNode->getPluginCrashMark(entry), Vst3CrashGuard::Call::Editor);
            view = host->createPluginView(window);
        }
        if (!view) {
            QMessageBox::information(
                this, tr("No Editor"), tr("This plugin does not provide a graphical editor."));
            return;
        }
        window->setPluginHost(host);
        window->setPluginView(view);
        window->setPluginName(m_vst3RackNode->getPluginInfo(entry).name);
    }
    // Windows with a remembered place keep it, and a visible one is not moved under the user's
    // hands.
    if (!window->isVisible() && !window->lastPosition())
        cascadeVst3EditorWindow(window);
    window->show();
    window->raise();
    window->activateWindow();
}

void EffectsWindow::on_vstShowEditorButton_clicked()
{
    const int row = selectedVst3Row();
    const auto &plugins = m_settings->vst3FxSettings.plugins;
    if (row >= 0 && row < plugins.size()) {
        const QPointer<Vst3EditorWindow> window = m_vst3EditorWindows.value(plugins[row].slotId);
        if (window && window->isVisible()) {
            // hide() comes before the release, so the window does not stand empty on the screen
            // while the plug-in closes its editor.
            window->hide();
            releaseVst3Editor(plugins[row].slotId);
        } else {
            // A slot that cannot open an editor is simply left as it is; the button text below is
            // taken from the real visibility, not from the click.
            openVst3Editor(plugins[row].slotId);
        }
    }
    updateVst3Buttons();
}

// Drops the windows whose slots are no longer in the rack. Without a rack the lookup finds no
// slot, so every window would be dropped; call it once the new rack is in place.
void EffectsWindow::pruneVst3EditorWindows()
{
    for (auto it = m_vst3EditorWindows.begin(); it != m_vst3EditorWindows.end();) {
        if (findVst3RackNodeIndex(it.key()) >= 0) {
            ++it;
            continue;
        }
        if (it.value())
            detachEditorWindow(it.value());
        // erase() returns the next entry, so the loop steps forward only where it keeps one.
        it = m_vst3EditorWindows.erase(it);
    }
}

// Call before the rack node is destroyed: it lets go of the node and of all views and hosts.
// setVst3RackNode() later opens the editors again that were visible here.
void EffectsWindow::detachVst3RackNode()
{
    m_vst3EditorsToReopen.clear();
    // Collected before the loop below, which hides the windows and so would lose the record of
    // which ones were open.
    for (auto it = m_vst3EditorWindows.cbegin(); it != m_vst3EditorWindows.cend(); ++it) {
        if (it.value() && it.value()->isVisible())
            m_vst3EditorsToReopen << it.key();
    }
    m_vst3RackNode = nullptr;
    for (const QPointer<Vst3EditorWindow> &window : std::as_const(m_vst3EditorWindows)) {
        if (window)
            detachEditorWindow(window);
    }
}

// Takes over a new rack. Editors to open again come from three places: those noted by
// detachVst3RackNode(), those still visible now, and, the first time only, those the settings mark
// as open at the last save. The node is not owned here.
void EffectsWindow::setVst3RackNode(APVst3FxNode *node)
{
    QStringList toReopen;
    toReopen.swap(m_vst3EditorsToReopen);
    for (auto it = m_vst3EditorWindows.cbegin(); it != m_vst3EditorWindows.cend(); ++it) {
        if (it.value() && it.value()->isVisible() && !toReopen.contains(it.key()))
            toReopen << it.key();
    }
    // Restoring from the settings happens once. On later swaps a window the user has closed
    // meanwhile would otherwise come back.
    if (!m_vst3EditorsRestored) {
        m_vst3EditorsRestored = true;
        for (const auto &slot : std::as_const(m_settings->vst3FxSettings.plugins)) {
            if (slot.editorVisible && !toReopen.contains(slot.slotId))
                toReopen << slot.slotId;
        }
    }
    // Old views go before the node changes, since they belong to hosts of the previous rack.
    for (const QPointer<Vst3EditorWindow> &window : std::as_const(m_vst3EditorWindows)) {
        if (window)
            detachEditorWindow(window);
    }
    m_vst3RackNode = node;
    QString pending;
    // Swapped out before use, so the request is spent even if the editor cannot be opened and does
    // not return on the next refresh.
    pending.swap(m_pendingVst3EditorSlotId);
    populateVst3Table();
    // Runs with the new node already set, so windows of slots that are still present survive and
    // keep their last position for the reopening below.
    pruneVst3EditorWindows();
    for (const QString &slotId : std::as_const(toReopen))
        openVst3Editor(slotId);
    if (!pending.isEmpty())
        openVst3Editor(pending);
    updateVst3Buttons();
}

// For changes within the same rack, such as a plug-in added or removed. Unlike setVst3RackNode()
// it leaves open editors alone and closes only those of vanished slots.
void EffectsWindow::refreshVst3Rack()
{
    populateVst3Table();
    pruneVst3EditorWindows();
    QString pending;
    pending.swap(m_pendingVst3EditorSlotId);
    if (!pending.isEmpty())
        openVst3Editor(pending);
    updateVst3Buttons();
}

// Copies the state of the windows into the slots in memory; writing the file is left to the
// caller. It has to run while the windows are still shown, as hidden ones are noted as closed.
void EffectsWindow::persistVst3EditorVisibility()
{
    for (auto &slot : m_settings->vst3FxSettings.plugins) {
        const QPointer<Vst3EditorWindow> window = m_vst3EditorWindows.value(slot.slotId);
        // A slot that never had a window counts as closed, but its stored position stays, since
        // the test below skips it.
        slot.editorVisible = window && window->isVisible();
        // Its place too, for the next start.
        if (window && window->lastPosition())
            slot.editorPosition = window->lastPosition();
    }
}

void EffectsWindow::on_vstManageSettingsButton_clicked()
{
    // Row n of the table stands for states[n] throughout the dialog. The handlers below hold a
    // reference to this local list, which is fine because exec() returns before the list goes out
    // of scope.
    QList<SettingsManager::Vst3StateInfo> states = m_settings->listVst3PluginStates();
    QDialog dialog(this);
    dialog.setWindowTitle(tr("Manage Saved Plugin Settings"));
    dialog.setMinimumSize(550, 300);
    auto *layout = new QVBoxLayout(&dialog);
    auto *table = new QTableWidget(int(states.size()), 2, &dialog);
    table->setObjectName(QStringLiteral("savedPluginSettingsTable"));
    table->setHorizontalHeaderLabels({ tr("Plugin"), tr("Vendor") });
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    for (int row = 0; row < states.size(); ++row) {
        table->setItem(row, 0, new QTableWidgetItem(states[row].pluginName));
        table->setItem(row, 1, new QTableWidgetItem(states[row].pluginVendor));
    }
    table->resizeColumnsToContents();
    layout->addWidget(table);
    auto *buttons = new QHBoxLayout;
    auto *deleteSelected = new QPushButton(tr("Delete Selected"), &dialog);
    auto *deleteAll = new QPushButton(tr("Delete All"), &dialog);
    auto *closeButton = new QPushButton(tr("Close"), &dialog);
    // In a dialog, push buttons become automatic defaults, and Enter could then press a delete
    // button.
    for (QPushButton *button : { deleteSelected, deleteAll, closeButton })
        button->setAutoDefault(false);
    buttons->addWidget(deleteSelected);
    buttons->addWidget(deleteAll);
    buttons->addStretch();
    buttons->addWidget(closeButton);
    layout->addLayout(buttons);

    // A row goes only with its file; files that stay are named in one warning.
    const auto deleteRows = [this, &states, table](QList<int> rows) {
        // From the last row up, so that removing one does not shift those still to come. For rows
        // 1 and 3, taking 1 first would turn 3 into 2, and the wrong file would be deleted next.
        std::sort(rows.begin(), rows.end(), std::greater<int>());
        QStringList failed;
        for (int row : std::as_const(rows)) {
            if (row < 0 || row >= states.size())
                continue;
            // A failed file is noted and its row stays in both lists, so the user can try again
            // without reopening the dialog.
            if (!m_settings->deleteVst3PluginStateByFilePath(states[row].filePath)) {
                failed << Util::toDisplayPath(states[row].filePath);
                continue;
            }
            // List and table are shortened together, or the rows below would point at the wrong
            // files.
            states.removeAt(row);
            table->removeRow(row);
        }
        if (!failed.isEmpty()) {
            QMessageBox::warning(this, tr("Error"),
                tr("These saved plugin settings could not be deleted:\n%1").arg(failed.join(QLatin1Char('\n'))));
        }
    };
    connect(deleteSelected, &QPushButton::clicked, &dialog, [table, deleteRows] {
        QList<int> rows;
        for (const QModelIndex &index : table->selectionModel()->selectedRows())
            rows << index.row();
        deleteRows(rows);
    });
    connect(deleteAll, &QPushButton::clicked, &dialog, [this, &states, deleteRows] {
        // Anything but Yes, including closing the box, leaves the files alone.
        if (QMessageBox::question(this, tr("Delete All"),
                tr("Are you sure you want to delete all saved plugin settings?"),
                QMessageBox::Yes | QMessageBox::No)
            != QMessageBox::Yes)
            return;
        // Covers the rows still listed in this dialog, not a fresh look at the disk, so settings
        // saved in the meantime are not touched.
        QList<int> rows;
        for (int row = 0; row < states.size(); ++row)
            rows << row;
        deleteRows(rows);
    });
    connect(closeButton, &QPushButton::clicked, &dialog, &QDialog::accept);
    dialog.exec();
}
