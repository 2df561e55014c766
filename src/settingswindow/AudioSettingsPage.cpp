/*
 * Shows the audio settings and turns edits of the widgets into changes of the store and signals to
 * the audio side. Device, rate, buffer and sum-to-mono edits build a candidate copy, send it
 * through requestAudioApply() and store it only when it was applied; otherwise the widget goes
 * back to the stored value. The other edits write the store first and then signal. The page's own
 * updates of widgets use the quiet helpers, because the change slots would take them for user
 * input. Lost devices are released either by a queued check after a request or by a device search,
 * and both run through handleAudioDeviceChanged().
 */
#include "AudioSettingsPage.h"

#include "SettingsPageTools.h"
#include "audio/AudioDebugRecorder.h"
#include "audio/AudioDevice.h"
#include "audio/PortAudioWrapper.h"
#include "foundation/WindowFit.h"
#include "foundation/Util.h"
#include "ui_AudioSettingsPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDebug>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QUrl>

#include <algorithm>

namespace {

// The three device roles of the Audio page: combo and stored entry.
struct DeviceRole
{
    bool isInput;
    // Pointers to members let one constant table serve any page and any settings copy; they are
    // resolved with m_ui.get()->*combo and audioSettings.*entry.
    QComboBox *Ui::AudioSettingsPage::*combo;
    SettingsManager::AudioDeviceEntry SettingsManager::AudioSettings::*entry;
};
// The release of lost devices and the search loop over this table, but populateAudioDeviceList()
// and handleAudioDeviceChanged() name the combos themselves. A further role has to be added in all
// of these places.
constexpr DeviceRole kDeviceRoles[] = {
    { true, &Ui::AudioSettingsPage::input1ComboBox, &SettingsManager::AudioSettings::input1 },
    { true, &Ui::AudioSettingsPage::input2ComboBox, &SettingsManager::AudioSettings::input2 },
    { false, &Ui::AudioSettingsPage::monitorComboBox, &SettingsManager::AudioSettings::monitor },
};

// The number in an item such as "48000 Hz" or "25 ms"; 0 when there is none.
int numberBefore(const QString &text, const QString &unit)
{
    // The unit is cut out with its leading space, so "48000 Hz" without " Hz" parses as 48000. An
    // empty combo text gives 0.
    bool ok = false;
    QString number = text;
    number.remove(unit);
    const int value = number.toInt(&ok, 10);
    return ok ? value : 0;
}

// Has to spell the rate exactly as the combo items do, since the item is looked up by this text.
QString rateText(int rate)
{
    return QString::number(rate) + QStringLiteral(" Hz");
}

QString bufferText(double seconds)
{
    // Rounding instead of truncating absorbs the binary error of a stored fraction: 0.025 s gives
    // "25 ms".
    return QString::number(qRound(seconds * 1000.0)) + QStringLiteral(" ms");
}

int findExactText(QComboBox *combo, const QString &text)
{
    // Gives -1 when there is no such item; passed on as an index, that leaves the combo without a
    // selection.
    return combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
}

} // namespace

AudioSettingsPage::AudioSettingsPage(
    SettingsManager *settings, LastError *errors, SettingsPageTools *tools, QWidget *parent)
    : SettingsPage(settings, errors, tools, parent)
    , m_ui(std::make_unique<Ui::AudioSettingsPage>())
    , m_debugRecorder(AudioDebugRecorder::instance())
{
    // setupUi() connects slots by their on_<widget>_<signal> names. The signal stateChanged does
    // not match slot names ending in checkStateChanged, so the check boxes are connected by hand
    // below, with the int turned into a Qt::CheckState.
    m_ui->setupUi(this);
    connect(m_ui->input1SumToMonoCheckBox, &QCheckBox::stateChanged, this,
        [this](int state) { on_input1SumToMonoCheckBox_checkStateChanged(Qt::CheckState(state)); });
    connect(m_ui->input2SumToMonoCheckBox, &QCheckBox::stateChanged, this,
        [this](int state) { on_input2SumToMonoCheckBox_checkStateChanged(Qt::CheckState(state)); });
    connect(m_ui->enableASIOCheckBox, &QCheckBox::stateChanged, this,
        [this](int state) { on_enableASIOCheckBox_checkStateChanged(Qt::CheckState(state)); });
    connect(m_ui->ditheringCheckBox, &QCheckBox::stateChanged, this,
        [this](int state) { on_ditheringCheckBox_checkStateChanged(Qt::CheckState(state)); });
    connect(m_ui->enableAudioDebugCheckBox, &QCheckBox::stateChanged, this, [this](int state) {
        on_enableAudioDebugCheckBox_checkStateChanged(Qt::CheckState(state));
    });
    m_ui->portAudioGroupBox->hide();
    // Stays out of sight until showDeveloperSection() is called.
    m_ui->developerSection->hide();
}

// Defined here, where the generated header makes Ui::AudioSettingsPage a complete type; deleting
// it through the unique_ptr needs that.
AudioSettingsPage::~AudioSettingsPage() = default;

void AudioSettingsPage::showDeveloperSection()
{
    m_ui->developerSection->show();
}

// Copies the store into the widgets without setting off their slots. A plain setter would run the
// change handlers, which write the store again or ask for the audio devices to be reconfigured
// while the page is still half filled.
void AudioSettingsPage::load()
{
    const SettingsManager::AudioSettings &audio = m_settings->audioSettings;
    // Comes first because it may enter the system's default input in the store, and the
    // sum-to-mono boxes below depend on that entry.
    populateAudioDeviceList();
    Util::setCheckedQuietly(m_ui->input1SumToMonoCheckBox, audio.input1.sumLRToMono);
    Util::setCheckedQuietly(m_ui->input2SumToMonoCheckBox, audio.input2.sumLRToMono);
    refreshSumToMonoEnabled();
    Util::setCurrentIndexQuietly(m_ui->streamChannelModeComboBox, audio.streamingChannelMode);
    Util::setCurrentIndexQuietly(m_ui->recordChannelModeComboBox, audio.recordingChannelMode);
    selectRateItem();
    selectBufferItem();
    Util::setCheckedQuietly(m_ui->enableASIOCheckBox, audio.enableASIO);

    Util::setCheckedQuietly(m_ui->duckingGroupBox, audio.duckingIsEnabled);
    Util::setCurrentIndexQuietly(m_ui->duckingDestinationComboBox, audio.duckingDestination);
    Util::setValueQuietly(m_ui->duckingThresholdSpinBox, audio.duckingThreshold);
    Util::setValueQuietly(m_ui->duckingAmountSpinBox, audio.duckingAmount);
    // Whole milliseconds on screen, seconds in the store: rounding brings
    // every entered value back unchanged.
    Util::setValueQuietly(
        m_ui->duckingEnvelopeAttackSpinBox, int(qRound(audio.duckingEnvelopeAttack * 1000.0)));
    Util::setValueQuietly(
        m_ui->duckingEnvelopeReleaseSpinBox, int(qRound(audio.duckingEnvelopeRelease * 1000.0)));
    Util::setValueQuietly(m_ui->signalThresholdSpinBox, audio.signalThreshold);
    Util::setValueQuietly(m_ui->silenceThresholdSpinBox, audio.silenceThreshold);
    Util::setValueQuietly(m_ui->signalDetectionDurationSpinBox, audio.signalDuration);
    Util::setValueQuietly(m_ui->silenceDetectionDurationSpinBox, audio.silenceDuration);
    // The box follows disableDithering directly: checked means no dithering.
    Util::setCheckedQuietly(m_ui->ditheringCheckBox, audio.disableDithering);
}

// Serves load() and the way back after a refused rate alike, because the store still holds the
// last applied rate in both cases. A rate that is not in the list leaves nothing selected.
void AudioSettingsPage::selectRateItem()
{
    Util::setCurrentIndexQuietly(m_ui->sampleRateComboBox,
        findExactText(m_ui->sampleRateComboBox, rateText(m_settings->audioSettings.sampleRate)));
}

// Finds the item by its text: 0.05 s in the store selects "50 ms".
void AudioSettingsPage::selectBufferItem()
{
    Util::setCurrentIndexQuietly(m_ui->bufferSizeComboBox,
        findExactText(m_ui->bufferSizeComboBox,
            bufferText(m_settings->audioSettings.globalAudioBufferDuration)));
}

// Items count from 1 and indexes from 0, so leftIndex 0 shows "1". With channels at 0, as for
// "None", both lists end up empty. The combos must be cleared quietly: clearing changes the
// current index to -1, which the channel slots would write to the store.
void AudioSettingsPage::fillChannelCombos(
    QComboBox *left, QComboBox *right, int channels, int leftIndex, int rightIndex)
{
    Util::clearQuietly(left);
    Util::clearQuietly(right);
    for (int channel = 1; channel <= channels; ++channel) {
        Util::addItemQuietly(left, QString::number(channel));
        Util::addItemQuietly(right, QString::number(channel));
    }
    Util::setCurrentIndexQuietly(left, leftIndex);
    Util::setCurrentIndexQuietly(right, rightIndex);
}

// Rebuilds the three device lists and their channel lists from the wrapper's current devices. A
// stored device that is not present keeps its name in the store while its combo shows "None", so
// the callers that want it released have to do that themselves.
void AudioSettingsPage::populateAudioDeviceList()
{
    if (!m_portAudioWrapper) {
        setLastError(
            QStringLiteral(
                "SettingsWindow::populateAudioDeviceList: PortAudioWrapper is not initialized"),
            1, LOG_CRITICAL);
        return;
    }
    QComboBox *const deviceCombos[]
        = { m_ui->input1ComboBox, m_ui->input2ComboBox, m_ui->monitorComboBox };
    for (QComboBox *combo : deviceCombos) {
        Util::clearQuietly(combo);
        // "None" must stay at index 0, since handleAudioDeviceChanged() reads that index as no
        // device.
        Util::addItemQuietly(combo, tr("None"));
        Util::setCurrentIndexQuietly(combo, 0);
    }
    // Emptied for every role; only a role whose device is found below gets its channels back.
    for (QComboBox *combo : { m_ui->input1LeftChannelComboBox, m_ui->input1RightChannelComboBox,
             m_ui->input2LeftChannelComboBox, m_ui->input2RightChannelComboBox,
             m_ui->monitorLeftChannelComboBox, m_ui->monitorRightChannelComboBox })
        Util::clearQuietly(combo);

    SettingsManager::AudioSettings &audio = m_settings->audioSettings;
    // Once per settings file: a first start records from the system's input.
    if (!audio.defaultInputDeviceInitialized && audio.input1.name.isEmpty()
        && audio.input2.name.isEmpty()) {
        if (AudioDevice *device = m_portAudioWrapper->getDefaultInputDevice()) {
            audio.input1.name = device->displayName();
            audio.input1.leftChannelIndex = 0;
            // A mono input uses its one channel for both sides (0 and 0), any other the first two
            // (0 and 1).
            audio.input1.rightChannelIndex = device->maxInputChannels() == 1 ? 0 : 1;
            audio.input1.sumLRToMono = false;
        }
    }
    // Set even when no default device was found or an input was already chosen. Otherwise a user
    // who later picks "None" for both inputs would get the default device back at the next refill.
    audio.defaultInputDeviceInitialized = true;

    for (AudioDevice *device : m_portAudioWrapper->devices()) {
        // Also one whose server went away, before a search lists anew.
        if (m_portAudioWrapper->isLost(device->displayName()))
            continue;
        const QString name = device->displayName();
        // A device with inputs and outputs is listed in both input combos and in the monitor
        // combo, as the two tests are independent.
        if (device->maxInputChannels() > 0) {
            const int inputs = device->maxInputChannels();
            Util::addItemQuietly(m_ui->input1ComboBox, name);
            Util::addItemQuietly(m_ui->input2ComboBox, name);
            // The item was appended just now, so it is the last one: with "None" and two devices
            // in the list, count() - 1 is 2.
            if (name == audio.input1.name) {
                Util::setCurrentIndexQuietly(
                    m_ui->input1ComboBox, m_ui->input1ComboBox->count() - 1);
                m_ui->input1ComboBox->setToolTip(name);
                fillChannelCombos(m_ui->input1LeftChannelComboBox, m_ui->input1RightChannelComboBox,
                    inputs, audio.input1.leftChannelIndex, audio.input1.rightChannelIndex);
            }
            if (name == audio.input2.name) {
                Util::setCurrentIndexQuietly(
                    m_ui->input2ComboBox, m_ui->input2ComboBox->count() - 1);
                m_ui->input2ComboBox->setToolTip(name);
                fillChannelCombos(m_ui->input2LeftChannelComboBox, m_ui->input2RightChannelComboBox,
                    inputs, audio.input2.leftChannelIndex, audio.input2.rightChannelIndex);
            }
        }
        if (device->maxOutputChannels() > 0) {
            Util::addItemQuietly(m_ui->monitorComboBox, name);
            if (name == audio.monitor.name) {
                Util::setCurrentIndexQuietly(
                    m_ui->monitorComboBox, m_ui->monitorComboBox->count() - 1);
                m_ui->monitorComboBox->setToolTip(name);
                fillChannelCombos(m_ui->monitorLeftChannelComboBox,
                    m_ui->monitorRightChannelComboBox, device->maxOutputChannels(),
                    audio.monitor.leftChannelIndex, audio.monitor.rightChannelIndex);
            }
        }
    }
    // Has to follow the filling, because the width is measured from the items.
    fitDeviceCombos();
}

void AudioSettingsPage::fitDeviceCombos()
{
    // A device is told by its whole name ("[JACK Audio Connection Kit] system"):
    // each list is as wide as its longest name, up to a sane bound, and the
    // window widens to keep the page from scrolling sideways.
    constexpr int kWidestName = 460;
    for (QComboBox *box : { m_ui->input1ComboBox, m_ui->input2ComboBox, m_ui->monitorComboBox }) {
        // The adjust policy is switched only for the measurement, so that the size hint covers the
        // longest item, and is then put back. The result becomes a minimum width: 300 stays 300,
        // while 520 is held at 460.
        const QComboBox::SizeAdjustPolicy kept = box->sizeAdjustPolicy();
        box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        const int needed = box->sizeHint().width();
        box->setSizeAdjustPolicy(kept);
        box->setMinimumWidth(std::min(needed, kWidestName));
    }
    WindowFit::widenToFitScrollAreas(window());
}

// Asks for the candidate to be applied and reports the outcome; storing it is left to the caller.
// Unanswered means that the callback was never called, which most callers treat more mildly than
// Failed: they reset the widget but show no message and ask for no rebuild.
AudioSettingsPage::ApplyResult AudioSettingsPage::requestAudioApply(
    const SettingsManager::AudioSettings &candidate)
{
    ApplyResult result = ApplyResult::Unanswered;
    // The receiver answers before the emission returns, so the callback may
    // refer to this frame.
    emit audioDeviceSettingsChangedSignal(candidate,
        [&result](bool success) { result = success ? ApplyResult::Applied : ApplyResult::Failed; });
    if (result == ApplyResult::Unanswered)
        setLastError(QStringLiteral(
                         "SettingsWindow::requestAudioApply: No answer to the audio device change"),
            2, LOG_WARNING);
    // Queued: the caller stores its candidate first, which still names the device.
    if (m_portAudioWrapper && !m_lostRolesReleasePending) {
        m_lostRolesReleasePending = true;
        QMetaObject::invokeMethod(
            this, &AudioSettingsPage::releaseRolesOfLostDevices, Qt::QueuedConnection);
    }
    return result;
}

void AudioSettingsPage::releaseRolesOfLostDevices()
{
    // Cleared before the work below, whose own apply requests may need to queue another check.
    m_lostRolesReleasePending = false;
    if (!m_portAudioWrapper)
        return;
    QStringList lost;
    // Collects the names before anything is changed. A device that serves two roles is named once
    // in the notice, yet both roles are released below.
    for (const DeviceRole &role : kDeviceRoles) {
        const QString name = (m_settings->audioSettings.*role.entry).name;
        if (!name.isEmpty() && m_portAudioWrapper->isLost(name) && !lost.contains(name))
            lost << name;
    }
    if (lost.isEmpty())
        return;
    // Refills the lists without the lost devices before the roles are changed.
    populateAudioDeviceList();
    for (const DeviceRole &role : kDeviceRoles) {
        QComboBox *combo = m_ui.get()->*role.combo;
        if (!lost.contains((m_settings->audioSettings.*role.entry).name))
            continue;
        // handleAudioDeviceChanged() takes the new device from the combo, so the combo has to
        // stand on "None" before the call.
        Util::setCurrentIndexQuietly(combo, 0);
        handleAudioDeviceChanged(role.isInput, combo);
    }
    // Shown once at the end, when each affected role has been handled, because the message box
    // holds up this function until it is closed.
    showLostDevicesNotice(lost);
}

void AudioSettingsPage::showLostDevicesNotice(const QStringList &names)
{
    // An empty text means the audio library can be started again, so the user is told to update
    // the lists; otherwise the reason is shown with the advice to restart the program.
    const QString refused = m_portAudioWrapper ? m_portAudioWrapper->freshStartError() : QString();
    const QString next = refused.isEmpty()
        ? tr("When its audio server runs again, press \"%1\" and choose it again.")
              .arg(tr("Update device lists"))
        : tr("The audio library cannot be started afresh (%1): restart ORVIX to use it again.")
              .arg(refused);
    QMessageBox::warning(this, tr("Audio Device Lost"),
        tr("%1 stopped answering (its audio server may have gone away) and is set to None.\n\n")
                .arg(names.join(QStringLiteral(", ")))
            + next);
}

// Sends the stored settings with an empty callback, so no result comes back. After a failed
// candidate this asks the audio side to return to the last good settings; other slots use it when
// a stored change needs a full rebuild.
void AudioSettingsPage::rebuildFromStore()
{
    emit audioDeviceSettingsChangedSignal(m_settings->audioSettings, {});
}

// Changes only the settings passed in and returns true only if it raised the buffer, so the caller
// knows whether to tell the user. One DirectSound device in any role is enough.
bool AudioSettingsPage::enforceDirectSoundBufferMinimum(
    SettingsManager::AudioSettings &audioSettings)
{
    const QString prefix = QStringLiteral("[DirectSound]");
    const bool directSound = audioSettings.input1.name.startsWith(prefix)
        || audioSettings.input2.name.startsWith(prefix)
        || audioSettings.monitor.name.startsWith(prefix);
    // Compared in whole milliseconds, so that a stored 0.05 counts as 50 despite its binary error:
    // 0.05 passes, 0.049 is raised.
    if (!directSound || qRound(audioSettings.globalAudioBufferDuration * 1000.0) >= 50)
        return false;
    audioSettings.globalAudioBufferDuration = 0.05;
    return true;
}

// Corrects the combo and tells the user. It does not write the store; that is the caller's part.
void AudioSettingsPage::showDirectSoundBufferRestriction()
{
    Util::setCurrentIndexQuietly(
        m_ui->bufferSizeComboBox, findExactText(m_ui->bufferSizeComboBox, QStringLiteral("50 ms")));
    QMessageBox::warning(this, tr("Buffer Size Restricted"),
        tr("A buffer size lower than 50 ms is not supported with DirectSound devices.\nORVIX has "
           "changed the buffer size to 50 ms."));
}

// Summing needs two channels, so the box is usable only for an input device that is present and
// has more than one. An empty name, a missing wrapper or an unknown device turns it off, and so
// does the lock from setAudioDeviceWidgetsEnabled().
void AudioSettingsPage::updateSumToMonoEnabled(const QString &deviceName, QCheckBox *box)
{
    AudioDevice *device = deviceName.isEmpty() || !m_portAudioWrapper
        ? nullptr
        : m_portAudioWrapper->getDevice(deviceName, 0);
    box->setEnabled(!m_audioDevicesLocked && device && device->maxInputChannels() > 1);
}

// Must run after each change of an input device or of the lock, because the state of both boxes is
// derived from these.
void AudioSettingsPage::refreshSumToMonoEnabled()
{
    updateSumToMonoEnabled(m_settings->audioSettings.input1.name, m_ui->input1SumToMonoCheckBox);
    updateSumToMonoEnabled(m_settings->audioSettings.input2.name, m_ui->input2SumToMonoCheckBox);
}

// Moves one role to the device its combo shows now. It is also called directly after a device has
// gone, when the combo already stands on "None" and no index change would be emitted. The sender
// is identified by comparing the combo pointer; any other combo is ignored.
void AudioSettingsPage::handleAudioDeviceChanged(bool isInput, QComboBox *combo)
{
    // All edits go through entry into this copy, so every early return leaves the store untouched.
    SettingsManager::AudioSettings candidate = m_settings->audioSettings;
    SettingsManager::AudioDeviceEntry *entry = nullptr;
    QComboBox *left = nullptr;
    QComboBox *right = nullptr;
    if (combo == m_ui->input1ComboBox) {
        entry = &candidate.input1;
        left = m_ui->input1LeftChannelComboBox;
        right = m_ui->input1RightChannelComboBox;
    } else if (combo == m_ui->input2ComboBox) {
        entry = &candidate.input2;
        left = m_ui->input2LeftChannelComboBox;
        right = m_ui->input2RightChannelComboBox;
    } else if (combo == m_ui->monitorComboBox) {
        entry = &candidate.monitor;
        left = m_ui->monitorLeftChannelComboBox;
        right = m_ui->monitorRightChannelComboBox;
    } else {
        qDebug() << "Invalid audio device combo box";
        return;
    }
    // Looked up before entry->name is overwritten. An empty name or one no longer in the list
    // gives -1, which is raised to 0, the "None" item.
    const int previousIndex = std::max(0, findExactText(combo, entry->name));
    const QString newName = combo->currentIndex() == 0 ? QString() : combo->currentText();

    int channels = 0;
    if (newName.isEmpty()) {
        // The channel indexes are kept, but channels stays 0, so the channel combos are emptied
        // further down.
        entry->name.clear();
        entry->sumLRToMono = false;
    } else {
        AudioDevice *device = m_portAudioWrapper
            ? m_portAudioWrapper->getDevice(newName, isInput ? 0 : 1)
            : nullptr;
        if (!device) {
            QMessageBox::warning(
                this, tr("Invalid Device"), tr("The selected device could not be found."));
            // The choice was not applied, so the combo must not show it.
            Util::setCurrentIndexQuietly(combo, previousIndex);
            return;
        }
        channels = isInput ? device->maxInputChannels() : device->maxOutputChannels();
        entry->name = newName;
        // Channel choices of the previous device may not exist on the new one, so they start over:
        // an 8-channel device gets 0 and 1, a mono device 0 and 0.
        entry->leftChannelIndex = 0;
        entry->rightChannelIndex = channels > 1 ? 1 : 0;
        entry->sumLRToMono = false;
    }
    // Runs before the request so that the devices start with the raised buffer. The notice waits
    // until the request has succeeded.
    const bool bufferRaised = enforceDirectSoundBufferMinimum(candidate);

    const ApplyResult result = requestAudioApply(candidate);
    // The combo returns to the previous device in both cases. Only a real failure shows the
    // message and asks for the stored settings to be applied again.
    if (result != ApplyResult::Applied) {
        if (result == ApplyResult::Failed)
            QMessageBox::warning(this, tr("Failed to start audio device"),
                tr("The selected device could not be initialized.\nSwitching back to previous "
                   "device."));
        Util::setCurrentIndexQuietly(combo, previousIndex);
        if (result == ApplyResult::Failed)
            rebuildFromStore();
        return;
    }
    fillChannelCombos(left, right, channels, entry->leftChannelIndex, entry->rightChannelIndex);
    // Stored before any message box opens. A box runs its own event loop, in which the queued
    // check for lost devices could otherwise still see the old settings.
    m_settings->audioSettings = candidate;
    if (bufferRaised)
        showDirectSoundBufferRestriction();
    // The new device has lost its sum flag, so the boxes are read again from the store, quietly,
    // to avoid a second apply request.
    Util::setCheckedQuietly(
        m_ui->input1SumToMonoCheckBox, m_settings->audioSettings.input1.sumLRToMono);
    Util::setCheckedQuietly(
        m_ui->input2SumToMonoCheckBox, m_settings->audioSettings.input2.sumLRToMono);
    refreshSumToMonoEnabled();
    // The combo's width is bounded, so the tooltip keeps a long device name readable in full.
    combo->setToolTip(combo->currentText());
}

void AudioSettingsPage::on_input1ComboBox_currentIndexChanged(int)
{
    handleAudioDeviceChanged(true, m_ui->input1ComboBox);
}

void AudioSettingsPage::on_input2ComboBox_currentIndexChanged(int)
{
    handleAudioDeviceChanged(true, m_ui->input2ComboBox);
}

void AudioSettingsPage::on_monitorComboBox_currentIndexChanged(int)
{
    handleAudioDeviceChanged(false, m_ui->monitorComboBox);
}

void AudioSettingsPage::on_sampleRateComboBox_currentIndexChanged(int)
{
    // The store is replaced only after success, so selectRateItem() can find the previous rate
    // there when the request fails.
    SettingsManager::AudioSettings candidate = m_settings->audioSettings;
    candidate.sampleRate
        = numberBefore(m_ui->sampleRateComboBox->currentText(), QStringLiteral(" Hz"));
    const ApplyResult result = requestAudioApply(candidate);
    if (result == ApplyResult::Applied) {
        m_settings->audioSettings = candidate;
        return;
    }
    if (result == ApplyResult::Failed)
        QMessageBox::warning(this, tr("Failed to start audio device"),
            tr("The selected sample rate could not be initialized.\nSwitching back to previous "
               "sample rate."));
    selectRateItem();
    if (result == ApplyResult::Failed)
        rebuildFromStore();
}

void AudioSettingsPage::on_bufferSizeComboBox_currentIndexChanged(int)
{
    const int ms = numberBefore(m_ui->bufferSizeComboBox->currentText(), QStringLiteral(" ms"));
    SettingsManager::AudioSettings candidate = m_settings->audioSettings;
    candidate.globalAudioBufferDuration = ms * 0.001;
    if (enforceDirectSoundBufferMinimum(candidate)) {
        showDirectSoundBufferRestriction();
        return;
    }
    // Asked once per settings file: the flag goes straight into the store and stays set even if
    // the buffer size is refused afterwards.
    if (ms < 50 && !m_settings->audioSettings.bufferSizeWarningShown) {
        QMessageBox::warning(this, tr("Buffer Size Warning"),
            tr("Using a buffer size of less than 50 ms may cause audio distortion on the monitor "
               "output."));
        m_settings->audioSettings.bufferSizeWarningShown = true;
    }
    // Copied afresh because the warning flag may have changed since the first copy. Committing the
    // older candidate would reset the flag, and the warning would come back.
    candidate = m_settings->audioSettings;
    // Items are in milliseconds, the store in seconds: "25 ms" becomes 0.025.
    candidate.globalAudioBufferDuration = ms * 0.001;
    const ApplyResult result = requestAudioApply(candidate);
    if (result == ApplyResult::Applied) {
        m_settings->audioSettings = candidate;
        return;
    }
    if (result == ApplyResult::Failed)
        QMessageBox::warning(this, tr("Failed to apply buffer size"),
            tr("The selected buffer size could not be applied.\nSwitching back to previous buffer "
               "size."));
    // Goes back to the stored size, which a refused request has not changed.
    selectBufferItem();
    if (result == ApplyResult::Failed)
        rebuildFromStore();
}

void AudioSettingsPage::on_input1SumToMonoCheckBox_checkStateChanged(Qt::CheckState state)
{
    SettingsManager::AudioSettings candidate = m_settings->audioSettings;
    candidate.input1.sumLRToMono = state == Qt::Checked;
    const ApplyResult result = requestAudioApply(candidate);
    if (result == ApplyResult::Applied) {
        m_settings->audioSettings = candidate;
        // The request may have shown a change in the device, so the boxes are evaluated again.
        refreshSumToMonoEnabled();
        return;
    }
    if (result == ApplyResult::Failed)
        QMessageBox::warning(this, tr("Failed to update sum-to-mono"),
            tr("The sum-to-mono mode could not be initialized.\nSwitching back to previous "
               "setting."));
    // Quietly, or putting the box back would run this slot again and send another request.
    Util::setCheckedQuietly(
        m_ui->input1SumToMonoCheckBox, m_settings->audioSettings.input1.sumLRToMono);
    if (result == ApplyResult::Failed)
        rebuildFromStore();
}

void AudioSettingsPage::on_input2SumToMonoCheckBox_checkStateChanged(Qt::CheckState state)
{
    // Same sequence as for input 1, on the other entry; changes to one of the two slots belong in
    // both.
    SettingsManager::AudioSettings candidate = m_settings->audioSettings;
    candidate.input2.sumLRToMono = state == Qt::Checked;
    const ApplyResult result = requestAudioApply(candidate);
    if (result == ApplyResult::Applied) {
        m_settings->audioSettings = candidate;
        refreshSumToMonoEnabled();
        return;
    }
    if (result == ApplyResult::Failed)
        QMessageBox::warning(this, tr("Failed to update sum-to-mono"),
            tr("The sum-to-mono mode could not be initialized.\nSwitching back to previous "
               "setting."));
    Util::setCheckedQuietly(
        m_ui->input2SumToMonoCheckBox, m_settings->audioSettings.input2.sumLRToMono);
    if (result == ApplyResult::Failed)
        rebuildFromStore();
}

void AudioSettingsPage::on_streamChannelModeComboBox_currentIndexChanged(int index)
{
    // The mode is passed as a reference into the store itself, so applyChannelMode() can change
    // and restore it in place.
    applyChannelMode(m_settings->audioSettings.streamingChannelMode, index,
        m_ui->streamChannelModeComboBox, tr("Failed to update streaming channel mode"),
        tr("The selected streaming channel mode could not be applied.\nReverting to previous "
           "setting."));
}

void AudioSettingsPage::on_recordChannelModeComboBox_currentIndexChanged(int index)
{
    applyChannelMode(m_settings->audioSettings.recordingChannelMode, index,
        m_ui->recordChannelModeComboBox, tr("Failed to update recording channel mode"),
        tr("The selected recording channel mode could not be applied.\nReverting to previous "
           "setting."));
}

void AudioSettingsPage::applyChannelMode(
    int &mode, int index, QComboBox *box, const QString &title, const QString &text)
{
    // Choosing the value already stored must not disturb the running audio.
    if (index == mode)
        return;
    // The main window reads the channel modes from the store, so the new one
    // goes there before the request.
    const int previous = mode;
    mode = index;
    if (requestAudioApply(m_settings->audioSettings) == ApplyResult::Applied)
        return;
    // Any result but Applied ends here, so a request without an answer also shows the message,
    // unlike in the device, rate and buffer slots.
    QMessageBox::warning(this, title, text);
    // The new value is already in the store and has to be taken back before rebuildFromStore()
    // sends the settings out again.
    mode = previous;
    Util::setCurrentIndexQuietly(box, previous);
    rebuildFromStore();
}

void AudioSettingsPage::on_input1LeftChannelComboBox_currentIndexChanged(int index)
{
    // A channel choice does not go through requestAudioApply(). The signal carries no value, so
    // the index has to be in the store before it is emitted.
    m_settings->audioSettings.input1.leftChannelIndex = index;
    emit audioInput1ChannelChangedSignal();
    refreshSumToMonoEnabled();
}

void AudioSettingsPage::on_input1RightChannelComboBox_currentIndexChanged(int index)
{
    m_settings->audioSettings.input1.rightChannelIndex = index;
    emit audioInput1ChannelChangedSignal();
    refreshSumToMonoEnabled();
}

void AudioSettingsPage::on_input2LeftChannelComboBox_currentIndexChanged(int index)
{
    m_settings->audioSettings.input2.leftChannelIndex = index;
    emit audioInput2ChannelChangedSignal();
    refreshSumToMonoEnabled();
}

void AudioSettingsPage::on_input2RightChannelComboBox_currentIndexChanged(int index)
{
    m_settings->audioSettings.input2.rightChannelIndex = index;
    emit audioInput2ChannelChangedSignal();
    refreshSumToMonoEnabled();
}

void AudioSettingsPage::on_monitorLeftChannelComboBox_currentIndexChanged(int index)
{
    // The monitor has no sum-to-mono box, so nothing needs to be evaluated again here.
    m_settings->audioSettings.monitor.leftChannelIndex = index;
    emit audioMonitorChannelChangedSignal();
}

void AudioSettingsPage::on_monitorRightChannelComboBox_currentIndexChanged(int index)
{
    m_settings->audioSettings.monitor.rightChannelIndex = index;
    emit audioMonitorChannelChangedSignal();
}

void AudioSettingsPage::on_audioSearchDevicesButton_clicked()
{
    runDeviceSearch();
}

// Runs for the search button and after the ASIO switch. It compares the device names before and
// after the new listing, offers a device that was added, releases the roles of devices that
// vanished, and finally applies the stored settings again.
void AudioSettingsPage::runDeviceSearch()
{
    if (!m_portAudioWrapper) {
        setLastError(
            QStringLiteral("SettingsWindow::runDeviceSearch: PortAudioWrapper is not initialized"),
            1, LOG_CRITICAL);
        return;
    }
    QPushButton *button = m_ui->audioSearchDevicesButton;
    const QString buttonText = button->text();
    // Disabled so that no second search can be started by a click handled in processEvents().
    button->setEnabled(false);
    button->setText(tr("Searching..."));
    button->repaint();
    // The search blocks this thread while the audio library starts again.
    QCoreApplication::processEvents();

    // Must be taken before the new listing; both the offer and the release below depend on the
    // difference.
    const QStringList before = m_portAudioWrapper->getDeviceNames();
    const bool forceProbe = QGuiApplication::keyboardModifiers().testFlag(Qt::ShiftModifier);
    if (forceProbe)
        qInfo() << "Shift held: forcing a full re-probe of all audio devices.";
    m_portAudioWrapper->evalAvailableDevices(true, forceProbe);
    const QStringList after = m_portAudioWrapper->getDeviceNames();
    // Only after the new listing do the combos contain an added device, which the offer below
    // selects by its name.
    populateAudioDeviceList();

    // The offer appears only when the list has grown, and names only the first new device. From 3
    // to 5 devices, one of the two is offered; when one device replaces another, none is.
    if (after.size() > before.size()) {
        QString added;
        for (const QString &name : after) {
            if (!before.contains(name)) {
                added = name;
                break;
            }
        }
        if (!added.isEmpty()) {
            QStringList buttons;
            // The buttons follow the directions the device has: one with inputs only gets the two
            // input buttons and "Dismiss".
            if (m_portAudioWrapper->getDevice(added, 0))
                buttons << tr("Use as input 1") << tr("Use as input 2");
            if (m_portAudioWrapper->getDevice(added, 1))
                buttons << tr("Use as monitor");
            buttons << tr("Dismiss");
            Util::multiButtonMessageBox(
                tr("New Audio Device Found"),
                tr("A new audio device has been found?\n\n%1\n\n").arg(added), buttons,
                [this, added](const QString &clicked) {
                    // The buttons are told apart by their translated text, so the strings here
                    // must equal those added above. "Dismiss" matches none of them and leaves the
                    // target null.
                    QComboBox *target = nullptr;
                    if (clicked == tr("Use as input 1"))
                        target = m_ui->input1ComboBox;
                    else if (clicked == tr("Use as input 2"))
                        target = m_ui->input2ComboBox;
                    else if (clicked == tr("Use as monitor"))
                        target = m_ui->monitorComboBox;
                    // Deliberately not quiet: the index change runs the same slot as a choice by
                    // the user, which applies and stores the device.
                    if (target)
                        target->setCurrentIndex(findExactText(target, added));
                },
                nullptr);
        }
    }

    // Every role on a device that went away falls back to "None", whether or
    // not another device took its place in the list. The refilled combos
    // already show "None", so the change runs directly: selecting index 0
    // again would emit nothing and leave the old name stored.
    QStringList vanished;
    for (const QString &name : before) {
        if (!after.contains(name))
            vanished << name;
    }
    QStringList lost;
    for (const DeviceRole &role : kDeviceRoles) {
        const QString name = (m_settings->audioSettings.*role.entry).name;
        if (name.isEmpty() || !vanished.contains(name))
            continue;
        // Not every vanished device is reported. Only one the wrapper counts as lost enters the
        // notice; another, such as one that was simply unplugged, may go to "None" without it.
        if (m_portAudioWrapper->isLost(name) && !lost.contains(name))
            lost << name;
        Util::setCurrentIndexQuietly(m_ui.get()->*role.combo, 0);
        handleAudioDeviceChanged(role.isInput, m_ui.get()->*role.combo);
    }
    if (!lost.isEmpty())
        showLostDevicesNotice(lost);

    // Sent even if nothing was added or removed, because the listing has restarted the audio
    // library. The result is not used.
    requestAudioApply(m_settings->audioSettings);
    button->setText(buttonText);
    // Follows the lock rather than simply enabling, as the button belongs to the widgets
    // setAudioDeviceWidgetsEnabled() locks.
    button->setEnabled(!m_audioDevicesLocked);
}

void AudioSettingsPage::on_enableASIOCheckBox_checkStateChanged(Qt::CheckState state)
{
    const bool enable = state == Qt::Checked;
    if (enable) {
        // Starts as true so that closing the box without a click counts as a refusal. The callback
        // writes to this local variable, so it has to run before multiButtonMessageBox() returns.
        bool cancelled = true;
        Util::multiButtonMessageBox(
            tr("Enable ASIO support"),
            tr("Enabling ASIO support may cause ORVIX to interact with other audio applications "
               "during startup or when audio settings are changed.\n\nFor example, Spotify may "
               "stop playback of the current track."),
            { tr("Enable ASIO"), tr("Cancel") },
            [&cancelled](
                const QString &clicked) { cancelled = clicked != tr("Enable ASIO"); },
            nullptr);
        if (cancelled) {
            // Quietly, or unchecking would enter this slot again and run a search for a change
            // that never took place.
            Util::setCheckedQuietly(m_ui->enableASIOCheckBox, false);
            return;
        }
    }
    if (!m_portAudioWrapper) {
        setLastError(QStringLiteral("SettingsWindow::on_enableASIOCheckBox_checkStateChanged: "
                                    "PortAudioWrapper is not initialized"),
            1, LOG_CRITICAL);
        return;
    }
    // Must precede the search, which lists the devices under this setting.
    m_portAudioWrapper->setEnableASIO(enable);
    runDeviceSearch();
    m_settings->audioSettings.enableASIO = enable;
}

void AudioSettingsPage::on_duckingGroupBox_clicked(bool checked)
{
    // The ducking signal carries no value, so the store is written first. The threshold, amount
    // and envelope slots follow the same order.
    m_settings->audioSettings.duckingIsEnabled = checked;
    emit audioDuckingSettingsChangedSignal();
}

void AudioSettingsPage::on_duckingDestinationComboBox_currentIndexChanged(int index)
{
    m_settings->audioSettings.duckingDestination = index;
    // A new destination asks for a full rebuild, where the other ducking values need only their
    // own signal.
    rebuildFromStore();
}

void AudioSettingsPage::on_duckingThresholdSpinBox_valueChanged(int value)
{
    m_settings->audioSettings.duckingThreshold = value;
    emit audioDuckingSettingsChangedSignal();
}

void AudioSettingsPage::on_duckingAmountSpinBox_valueChanged(int value)
{
    m_settings->audioSettings.duckingAmount = value;
    emit audioDuckingSettingsChangedSignal();
}

void AudioSettingsPage::on_duckingEnvelopeAttackSpinBox_valueChanged(int value)
{
    // Milliseconds on screen, seconds in the store: 250 becomes 0.25, and load() rounds it back to
    // 250.
    m_settings->audioSettings.duckingEnvelopeAttack = value * 0.001;
    emit audioDuckingSettingsChangedSignal();
}

void AudioSettingsPage::on_duckingEnvelopeReleaseSpinBox_valueChanged(int value)
{
    m_settings->audioSettings.duckingEnvelopeRelease = value * 0.001;
    emit audioDuckingSettingsChangedSignal();
}

void AudioSettingsPage::on_signalThresholdSpinBox_valueChanged(int value)
{
    // The four detection values share one signal. They are stored in the unit shown, so load()
    // copies them back without conversion.
    m_settings->audioSettings.signalThreshold = value;
    emit audioSignalDetectionSettingsChangedSignal();
}

void AudioSettingsPage::on_silenceThresholdSpinBox_valueChanged(int value)
{
    m_settings->audioSettings.silenceThreshold = value;
    emit audioSignalDetectionSettingsChangedSignal();
}

void AudioSettingsPage::on_signalDetectionDurationSpinBox_valueChanged(double value)
{
    m_settings->audioSettings.signalDuration = value;
    emit audioSignalDetectionSettingsChangedSignal();
}

void AudioSettingsPage::on_silenceDetectionDurationSpinBox_valueChanged(double value)
{
    m_settings->audioSettings.silenceDuration = value;
    emit audioSignalDetectionSettingsChangedSignal();
}

void AudioSettingsPage::on_ditheringCheckBox_checkStateChanged(Qt::CheckState state)
{
    m_settings->audioSettings.disableDithering = state == Qt::Checked;
    // Dithering has no signal of its own on this page, so the whole set of stored settings is sent
    // again.
    rebuildFromStore();
}

void AudioSettingsPage::on_enableAudioDebugCheckBox_checkStateChanged(Qt::CheckState state)
{
    if (state != Qt::Checked) {
        m_debugRecorder->stop();
        qDebug() << "Audio debug disabled";
        return;
    }
    // Any result other than 0 is a failure. The box is then cleared quietly, since a normal change
    // would enter this slot again and call stop().
    if (m_debugRecorder->start() != 0) {
        // A box that stays checked would claim taps that are not written.
        Util::setCheckedQuietly(m_ui->enableAudioDebugCheckBox, false);
        const QString reason = m_debugRecorder->getLastErrorMessage();
        QMessageBox::warning(this, tr("Audio Debug"),
            reason.isEmpty() ? tr("The audio debug files could not be opened.")
                             : tr("The audio debug files could not be opened.\n\n%1").arg(reason));
        return;
    }
    qDebug() << "Audio debug enabled";
}

void AudioSettingsPage::on_openDebugFilesLocationButton_clicked()
{
    const QString path = AudioDebugRecorder::debugDirectoryPath();
    qDebug().noquote() << "Opening debug files location:" << path;
    // The opener is optional: without one the click only writes the path to the log.
    if (m_tools->urlOpener)
        m_tools->urlOpener(QUrl::fromLocalFile(path));
}

void AudioSettingsPage::setAudioDeviceWidgetsEnabled(bool enabled)
{
    // Set before the widgets are changed, because refreshSumToMonoEnabled() and the end of a
    // device search both read it.
    m_audioDevicesLocked = !enabled;
    // The channel combos stay usable: they re-map the running chain.
    for (QWidget *widget :
        std::initializer_list<QWidget *> { m_ui->sampleRateComboBox, m_ui->sampleRateLabel,
            m_ui->bufferSizeComboBox, m_ui->bufferSizeLabel, m_ui->input1ComboBox,
            m_ui->input1Label, m_ui->input2ComboBox, m_ui->input2Label, m_ui->monitorComboBox,
            m_ui->monitorLabel, m_ui->audioSearchDevicesButton, m_ui->input1SumToMonoCheckBox,
            m_ui->input2SumToMonoCheckBox, m_ui->streamChannelModeComboBox,
            m_ui->streamChannelModeLabel, m_ui->recordChannelModeComboBox,
            m_ui->recordChannelModeLabel, m_ui->ditheringCheckBox, m_ui->enableASIOCheckBox,
            m_ui->duckingDestinationComboBox, m_ui->duckingDestinationLabel })
        widget->setEnabled(enabled);
    // The loop has enabled both sum-to-mono boxes regardless of their devices, so those without a
    // second channel are turned off again here. After locking this is not needed, as all of them
    // are already off.
    if (enabled)
        refreshSumToMonoEnabled();
}
