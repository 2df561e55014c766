#include "effectswindow/EffectsWindow.h"

#include "effects/EqualizerPresetTable.h"
#include "foundation/Util.h"
#include "ui_EffectsWindow.h"
#include "vst3/APVst3FxNode.h"
#include "widgets/CompMeterWidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>

namespace {
QDoubleSpinBox *bandSpinBox(Ui::EffectsWindow *ui, int band)
{
    QDoubleSpinBox *boxes[] = { ui->eqBand0SpinBox, ui->eqBand1SpinBox, ui->eqBand2SpinBox,
        ui->eqBand3SpinBox, ui->eqBand4SpinBox, ui->eqBand5SpinBox, ui->eqBand6SpinBox,
        ui->eqBand7SpinBox, ui->eqBand8SpinBox, ui->eqBand9SpinBox };
    return boxes[band];
}

void setRoutingQuietly(QComboBox *box, const QString &routing)
{
    const QSignalBlocker blocker(box);
    box->setCurrentIndex(box->findData(routing));
}
} // namespace

const QStringList &EffectsWindow::routingKeys()
{
    static const QStringList keys = { "in 1,out s+r", "in 2,out s+r", "player,out s+r",
        "in 1+2,out s+r", "in 1+2,out s", "in 1+2,out r" };
    return keys;
}

const QStringList &EffectsWindow::effectsOrders()
{
    static const QStringList orders = { "eq,comp,lim", "eq,lim,comp", "comp,eq,lim", "comp,lim,eq",
        "lim,eq,comp", "lim,comp,eq" };
    return orders;
}

EffectsWindow::EffectsWindow(QWidget *parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::EffectsWindow>())
{
    m_ui->setupUi(this);
    const QStringList routingTexts
        = { tr("Input 1 (stream and recording)"), tr("Input 2 (stream and recording)"),
              tr("Player (stream and recording)"), tr("All inputs (stream and recording)"),
              tr("All inputs (stream only)"), tr("All inputs (recording only)") };
    for (QComboBox *box : { m_ui->eqRoutingComboBox, m_ui->compRoutingComboBox,
             m_ui->limiterRoutingComboBox, m_ui->vst3RoutingComboBox }) {
        for (int i = 0; i < routingKeys().size(); ++i)
            box->addItem(routingTexts[i], routingKeys()[i]);
    }
    const QStringList names = { tr("Equalizer"), tr("Compressor"), tr("Limiter") };
    for (const QString &order : effectsOrders()) {
        QStringList words;
        for (const QString &word : order.split(QLatin1Char(',')))
            words << names[word == QLatin1String("eq") ? 0 : word == QLatin1String("comp") ? 1 : 2];
        m_ui->effectsOrderComboBox->addItem(words.join(QStringLiteral(" → ")), order);
    }
    m_ui->eqPresetComboBox->addItems(EqualizerPresetTable::keys());
    m_ui->compModeComboBox->addItems({ tr("RMS"), tr("Peak") });
    m_ui->vst3PluginTable->setColumnCount(3);
    m_ui->vst3PluginTable->setHorizontalHeaderLabels({ tr("On"), tr("Plugin"), tr("State") });
    m_ui->vst3PluginTable->horizontalHeader()->setStretchLastSection(true);
    loadFromSettings();
    connectControls();
    refreshVst3Rack();
}

EffectsWindow::~EffectsWindow() = default;

CompMeterWidget *EffectsWindow::getCompMeter() const
{
    return m_ui->compMeter;
}

CompMeterWidget *EffectsWindow::getLimiterMeter() const
{
    return m_ui->limiterMeter;
}

// ---- locking, routing and order ----------------------------------------------------------

void EffectsWindow::lockAudioChanges()
{
    m_audioChangesLocked = true;
    applyLockState();
}

void EffectsWindow::unlockAudioChanges()
{
    m_audioChangesLocked = false;
    applyLockState();
}

void EffectsWindow::applyLockState()
{
    for (QWidget *widget : { static_cast<QWidget *>(m_ui->effectsOrderComboBox),
             static_cast<QWidget *>(m_ui->eqRoutingComboBox),
             static_cast<QWidget *>(m_ui->compRoutingComboBox),
             static_cast<QWidget *>(m_ui->limiterRoutingComboBox),
             static_cast<QWidget *>(m_ui->vst3RoutingComboBox) })
        widget->setEnabled(!m_audioChangesLocked);
}

QString *EffectsWindow::routingSetting(const QString &effect) const
{
    SettingsManager *store = SettingsManager::instance();
    if (effect == QLatin1String("eq"))
        return &store->equalizerSettings.routing;
    if (effect == QLatin1String("comp"))
        return &store->compressorSettings.routing;
    if (effect == QLatin1String("lim"))
        return &store->limiterSettings.routing;
    if (effect == QLatin1String("vst3"))
        return &store->vst3FxSettings.routing;
    return nullptr;
}

QComboBox *EffectsWindow::routingComboBox(const QString &effect) const
{
    if (effect == QLatin1String("eq"))
        return m_ui->eqRoutingComboBox;
    if (effect == QLatin1String("comp"))
        return m_ui->compRoutingComboBox;
    if (effect == QLatin1String("lim"))
        return m_ui->limiterRoutingComboBox;
    if (effect == QLatin1String("vst3"))
        return m_ui->vst3RoutingComboBox;
    return nullptr;
}

void EffectsWindow::requestRebuild(const std::function<void()> &revert)
{
    SettingsManager *store = SettingsManager::instance();
    store->saveToFile();
    QPointer<EffectsWindow> self(this);
    emit audioDeviceSettingsChangedSignal(store->audioSettings, [self, revert](bool success) {
        if (success || !self)
            return;
        revert();
        SettingsManager::instance()->saveToFile();
    });
}

bool EffectsWindow::setEffectRouting(const QString &effect, const QString &routing)
{
    QString *setting = routingSetting(effect);
    QComboBox *box = routingComboBox(effect);
    if (!setting || !routingKeys().contains(routing))
        return false;
    if (m_audioChangesLocked) {
        qWarning().noquote() << "Effect routing change refused while streaming or recording";
        setRoutingQuietly(box, *setting);
        return false;
    }
    if (*setting == routing)
        return true;
    const QString previous = *setting;
    *setting = routing;
    setRoutingQuietly(box, routing);
    requestRebuild([setting, box, previous] {
        *setting = previous;
        setRoutingQuietly(box, previous);
    });
    return true;
}

bool EffectsWindow::setEffectsOrder(const QString &order)
{
    QString &setting = SettingsManager::instance()->audioSettings.effectsOrder;
    QComboBox *box = m_ui->effectsOrderComboBox;
    if (m_audioChangesLocked) {
        qWarning().noquote() << "Effects order change refused while streaming or recording";
        setRoutingQuietly(box, setting);
        return false;
    }
    if (setting == order)
        return true;
    const QString previous = setting;
    setting = order;
    setRoutingQuietly(box, order);
    requestRebuild([&setting, box, previous] {
        setting = previous;
        setRoutingQuietly(box, previous);
    });
    return true;
}

// ---- values ------------------------------------------------------------------------------

void EffectsWindow::loadFromSettings()
{
    SettingsManager *store = SettingsManager::instance();
    const auto &eq = store->equalizerSettings;
    const auto &comp = store->compressorSettings;
    const auto &lim = store->limiterSettings;
    const auto &vst3 = store->vst3FxSettings;
    Util::setCheckedQuietly(static_cast<QAbstractButton *>(m_ui->eqEnableCheckBox), eq.isEnabled);
    setRoutingQuietly(m_ui->eqRoutingComboBox, eq.routing);
    Util::setCurrentIndexQuietly(
        m_ui->eqPresetComboBox, m_ui->eqPresetComboBox->findText(eq.presetName));
    for (int band = 0; band < 10; ++band)
        Util::setValueQuietly(
            bandSpinBox(m_ui.get(), band), band < eq.bands.size() ? eq.bands[band] : 0.0);
    Util::setCheckedQuietly(
        static_cast<QAbstractButton *>(m_ui->compEnableCheckBox), comp.isEnabled);
    setRoutingQuietly(m_ui->compRoutingComboBox, comp.routing);
    Util::setCurrentIndexQuietly(m_ui->compModeComboBox, comp.modeIdx);
    Util::setValueQuietly(m_ui->compThresholdSpinBox, comp.threshold);
    Util::setValueQuietly(m_ui->compRatioSpinBox, comp.ratio);
    Util::setValueQuietly(m_ui->compAttackSpinBox, comp.attack);
    Util::setValueQuietly(m_ui->compReleaseSpinBox, comp.release);
    Util::setValueQuietly(m_ui->compMakeupGainSpinBox, comp.makeupGainLog);
    Util::setCheckedQuietly(
        static_cast<QAbstractButton *>(m_ui->limiterEnableCheckBox), lim.isEnabled);
    setRoutingQuietly(m_ui->limiterRoutingComboBox, lim.routing);
    Util::setValueQuietly(m_ui->limiterPreGainSpinBox, lim.preGainLog);
    Util::setValueQuietly(m_ui->limiterCeilingSpinBox, lim.ceiling);
    Util::setValueQuietly(m_ui->limiterAttackSpinBox, lim.attack);
    Util::setValueQuietly(m_ui->limiterReleaseSpinBox, lim.release);
    setRoutingQuietly(m_ui->vst3RoutingComboBox, vst3.routing);
    Util::setCheckedQuietly(
        static_cast<QAbstractButton *>(m_ui->vst3BypassAllCheckBox), vst3.bypassAll);
    Util::setCheckedQuietly(
        static_cast<QAbstractButton *>(m_ui->vst3RememberCheckBox), vst3.rememberPluginSettings);
    setRoutingQuietly(m_ui->effectsOrderComboBox, store->audioSettings.effectsOrder);
}

void EffectsWindow::connectControls()
{
    SettingsManager *store = SettingsManager::instance();
    auto &eq = store->equalizerSettings;
    auto &comp = store->compressorSettings;
    auto &lim = store->limiterSettings;
    auto &vst3 = store->vst3FxSettings;
    const auto save = [store] { store->saveToFile(); };

    connect(m_ui->eqEnableCheckBox, &QCheckBox::toggled, this, [this, &eq, save](bool on) {
        eq.isEnabled = on;
        save();
        emit EQEnableChanged(on);
    });
    connect(m_ui->eqPresetComboBox, &QComboBox::currentIndexChanged, this,
        [this, &eq, save](int index) {
            eq.presetName = m_ui->eqPresetComboBox->itemText(index);
            save();
            emit EQPresetChanged(index, eq.presetName);
        });
    for (int band = 0; band < 10; ++band) {
        connect(bandSpinBox(m_ui.get(), band), &QDoubleSpinBox::valueChanged, this,
            [this, &eq, save, band](double value) {
                while (eq.bands.size() < 10)
                    eq.bands.append(0.0);
                eq.bands[band] = value;
                save();
                emit EQValueChanged(band, value);
            });
    }
    connect(m_ui->compEnableCheckBox, &QCheckBox::toggled, this, [this, &comp, save](bool on) {
        comp.isEnabled = on;
        save();
        emit compEnableChanged(on);
    });
    connect(m_ui->compModeComboBox, &QComboBox::currentIndexChanged, this,
        [this, &comp, save](int index) {
            comp.modeIdx = index;
            save();
            emit compModeChanged(index);
        });
    const auto value = [this, save](QDoubleSpinBox *box, float *stored,
                           void (EffectsWindow::*signal)(double)) {
        connect(box, &QDoubleSpinBox::valueChanged, this, [this, save, stored, signal](double v) {
            *stored = float(v);
            save();
            emit(this->*signal)(v);
        });
    };
    value(m_ui->compThresholdSpinBox, &comp.threshold, &EffectsWindow::compThresholdChanged);
    value(m_ui->compRatioSpinBox, &comp.ratio, &EffectsWindow::compRatioChanged);
    value(m_ui->compAttackSpinBox, &comp.attack, &EffectsWindow::compAttackChanged);
    value(m_ui->compReleaseSpinBox, &comp.release, &EffectsWindow::compReleaseChanged);
    value(m_ui->compMakeupGainSpinBox, &comp.makeupGainLog, &EffectsWindow::compMakeupGainChanged);
    connect(m_ui->limiterEnableCheckBox, &QCheckBox::toggled, this, [this, &lim, save](bool on) {
        lim.isEnabled = on;
        save();
        emit limiterEnableChanged(on);
    });
    value(m_ui->limiterPreGainSpinBox, &lim.preGainLog, &EffectsWindow::limiterPreGainChanged);
    value(m_ui->limiterCeilingSpinBox, &lim.ceiling, &EffectsWindow::limiterCeilingChanged);
    value(m_ui->limiterAttackSpinBox, &lim.attack, &EffectsWindow::limiterAttackChanged);
    value(m_ui->limiterReleaseSpinBox, &lim.release, &EffectsWindow::limiterReleaseChanged);

    for (const QString effect : { "eq", "comp", "lim", "vst3" }) {
        QComboBox *box = routingComboBox(effect);
        connect(box, &QComboBox::currentIndexChanged, this, [this, box, effect](int index) {
            setEffectRouting(effect, box->itemData(index).toString());
        });
    }
    connect(m_ui->effectsOrderComboBox, &QComboBox::currentIndexChanged, this, [this](int index) {
        setEffectsOrder(m_ui->effectsOrderComboBox->itemData(index).toString());
    });

    connect(m_ui->vst3BypassAllCheckBox, &QCheckBox::toggled, this, [this, &vst3, save](bool on) {
        vst3.bypassAll = on;
        save();
        emit vst3BypassAllChanged(on);
    });
    connect(m_ui->vst3RememberCheckBox, &QCheckBox::toggled, this, [&vst3, save](bool on) {
        vst3.rememberPluginSettings = on;
        save();
    });
    connect(
        m_ui->vst3AddButton, &QPushButton::clicked, this, &EffectsWindow::addVst3PluginFromDialog);
    connect(m_ui->vst3RemoveButton, &QPushButton::clicked, this,
        [this] { removeVst3Plugin(m_ui->vst3PluginTable->currentRow()); });
    connect(m_ui->vst3MoveUpButton, &QPushButton::clicked, this, [this] {
        const int row = m_ui->vst3PluginTable->currentRow();
        moveVst3Plugin(row, row - 1);
    });
    connect(m_ui->vst3MoveDownButton, &QPushButton::clicked, this, [this] {
        const int row = m_ui->vst3PluginTable->currentRow();
        moveVst3Plugin(row, row + 1);
    });
    connect(
        m_ui->vst3PluginTable, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *item) {
            if (item->column() == 0)
                setVst3SlotEnabled(item->row(), item->checkState() == Qt::Checked);
        });
}

// ---- VST3 rack ---------------------------------------------------------------------------

void EffectsWindow::addVst3PluginFromDialog()
{
    QString folder = SettingsManager::instance()->vst3FxSettings.pluginsSearchFolder;
    const QString path
        = QFileDialog::getExistingDirectory(this, tr("Choose a VST3 plugin"), folder);
    if (path.isEmpty())
        return;
    addVst3Plugin(path, QString());
}

QString EffectsWindow::addVst3Plugin(const QString &pluginPath, const QString &classUid)
{
    SettingsManager::Vst3PluginSlot slot;
    slot.slotId = SettingsManager::createVst3SlotId();
    slot.pluginPath = pluginPath;
    slot.pluginClassUid = classUid;
    SettingsManager *store = SettingsManager::instance();
    store->vst3FxSettings.plugins.append(slot);
    store->saveToFile();
    emit vst3PluginAdded(slot.slotId, pluginPath, classUid);
    refreshVst3Rack();
    return slot.slotId;
}

void EffectsWindow::removeVst3Plugin(int index)
{
    SettingsManager *store = SettingsManager::instance();
    auto &plugins = store->vst3FxSettings.plugins;
    if (index < 0 || index >= plugins.size())
        return;
    const QString slotId = plugins.takeAt(index).slotId;
    store->saveToFile();
    emit vst3PluginRemoved(index, slotId);
    refreshVst3Rack();
}

void EffectsWindow::moveVst3Plugin(int from, int to)
{
    SettingsManager *store = SettingsManager::instance();
    auto &plugins = store->vst3FxSettings.plugins;
    if (from < 0 || to < 0 || from >= plugins.size() || to >= plugins.size() || from == to)
        return;
    plugins.move(from, to);
    store->saveToFile();
    emit vst3PluginMoved(from, to);
    refreshVst3Rack();
    m_ui->vst3PluginTable->selectRow(to);
}

void EffectsWindow::setVst3SlotEnabled(int index, bool enabled)
{
    SettingsManager *store = SettingsManager::instance();
    auto &plugins = store->vst3FxSettings.plugins;
    if (index < 0 || index >= plugins.size() || plugins[index].isEnabled == enabled)
        return;
    plugins[index].isEnabled = enabled;
    store->saveToFile();
    emit vst3SlotEnableChanged(index, enabled);
}

void EffectsWindow::detachVst3RackNode()
{
    m_rackNode = nullptr;
}

void EffectsWindow::setVst3RackNode(APVst3FxNode *node)
{
    m_rackNode = node;
    refreshVst3Rack();
}

void EffectsWindow::refreshVst3Rack()
{
    const auto &plugins = SettingsManager::instance()->vst3FxSettings.plugins;
    QTableWidget *table = m_ui->vst3PluginTable;
    const QSignalBlocker blocker(table);
    table->setRowCount(int(plugins.size()));
    for (int row = 0; row < plugins.size(); ++row) {
        const auto &slot = plugins[row];
        QString name = QFileInfo(slot.pluginPath).completeBaseName();
        QString state;
        const bool inRack = m_rackNode && row < m_rackNode->pluginCount();
        if (slot.crashedWhileLoading) {
            state = tr("Not loaded: crashed ORVIX while loading");
        } else if (inRack && m_rackNode->isPluginLoaded(row)) {
            const auto info = m_rackNode->getPluginInfo(row);
            if (!info.name.isEmpty())
                name = info.name;
            state = tr("Loaded");
        } else {
            state = tr("Not loaded");
        }
        auto *on = new QTableWidgetItem;
        on->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        on->setCheckState(slot.isEnabled ? Qt::Checked : Qt::Unchecked);
        on->setData(Qt::AccessibleTextRole, tr("Enabled"));
        table->setItem(row, 0, on);
        table->setItem(row, 1, new QTableWidgetItem(name));
        table->setItem(row, 2, new QTableWidgetItem(state));
    }
}

QStringList EffectsWindow::vst3RackRows() const
{
    QStringList rows;
    const QTableWidget *table = m_ui->vst3PluginTable;
    for (int row = 0; row < table->rowCount(); ++row)
        rows << table->item(row, 1)->text() + QStringLiteral(": ") + table->item(row, 2)->text();
    return rows;
}

void EffectsWindow::persistVst3EditorVisibility()
{
    auto &plugins = SettingsManager::instance()->vst3FxSettings.plugins;
    for (int i = 0; i < plugins.size(); ++i) {
        Vst3PluginHost *host
            = m_rackNode && i < m_rackNode->pluginCount() ? m_rackNode->getPluginHost(i) : nullptr;
        plugins[i].editorVisible = host && host->isEditorOpen();
    }
}
