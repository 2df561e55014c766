/*
 * Opens the audio and MIDI devices named in the settings and queues a warning for a configured one
 * that is not found. Apart from JACK devices, a missing one has its setting cleared in memory and
 * noted in m_devicesMissingAtStart. restoreDevicesMissingAtStart puts those names back, so it has
 * to run before the settings are written at the close. The backends and the permission probe are
 * shared by the whole process and read when a wrapper is made or the permission is checked, so
 * they have to be set earlier.
 */
#include "audio/DeviceSetup.h"

#include "audio/JackStreamBackend.h"
#include "audio/PortAudioWrapper.h"
#include "audio/PortMIDIWrapper.h"
#include "foundation/MicrophonePermission.h"
#include "foundation/WindowPrompts.h"
#include "settings/SettingsManager.h"

#include <QDebug>

namespace {

MidiInputBackend *s_midiBackend = nullptr;
// Never deleted here: the wrapper keeps the plain pointer, so the backend has to outlive it.
AudioStreamBackend *s_audioBackend = nullptr;
std::function<int()> s_microphoneStatusProbe;

} // namespace

DeviceSetup::DeviceSetup(WindowPrompts *prompts, SettingsManager *settings)
    : m_prompts(prompts)
    , m_settings(settings)
{ }

DeviceSetup::~DeviceSetup()
{
    freeWrappers();
}

void DeviceSetup::setMidiBackend(MidiInputBackend *backend)
{
    s_midiBackend = backend;
}

void DeviceSetup::setAudioBackend(AudioStreamBackend *backend)
{
    s_audioBackend = backend;
}

void DeviceSetup::setMicrophoneStatusProbe(std::function<int()> probe)
{
    s_microphoneStatusProbe = std::move(probe);
}

void DeviceSetup::checkMicrophonePermission()
{
    const int status
        = s_microphoneStatusProbe ? s_microphoneStatusProbe() : microphonePermissionStatus();
    static const char *const names[] = { "Undetermined", "Granted", "Denied" };
    // The range check keeps a probe's number such as 3 or -1 from indexing outside the three
    // names.
    const QString text = s_microphoneStatusProbe
        ? QLatin1String(status >= 0 && status <= 2 ? names[status] : "Unknown")
        : microphonePermissionStatusText();
    qInfo().noquote() << "Microphone Permission Status:" << text;
    if (status == 0) {
        requestMicrophonePermission();
    } else if (status == 2) {
        m_prompts->deferredWarning(tr("Microphone Permission Required"),
            tr("ORVIX needs microphone permission to use audio devices.\n\nPlease grant "
               "microphone permission in the system settings to use the application."));
    }
}

void DeviceSetup::openAudioDevices()
{
    auto &audio = m_settings->audioSettings;
    m_audioWrapper
        = new PortAudioWrapper(float(audio.globalAudioBufferDuration), nullptr, s_audioBackend);
    // AudioStreamBackend::initialize takes the ASIO choice as an argument, so it has to be known
    // before the library starts.
    m_audioWrapper->setEnableASIO(audio.enableASIO);
    m_audioWrapper->setIncludeDirectSound(audio.includeDirectSound);
    m_audioWrapper->setProbeCacheFile(m_settings->getAudioDeviceCachePath());
    m_audioWrapper->init();
    m_audioWrapper->evalAvailableDevices(false, false);
    m_audioWrapper->printProbeCache();
    const struct
    {
        // Points into audioSettings, so clearing the name below and restoring it later both change
        // the setting itself.
        QString *name;
        int kind;
        const char *text;
    } checks[] = {
        { &audio.input1.name, 0,
            QT_TR_NOOP("Audio device %1 for audio input 1 could not be found.") },
        { &audio.input2.name, 0,
            QT_TR_NOOP("Audio device %1 for audio input 2 could not be found.") },
        { &audio.monitor.name, 1,
            QT_TR_NOOP("Audio device %1 for monitor output could not be found.") },
    };
    // A JACK client (or its server) started after ORVIX is waited for: the
    // chain's recovery joins it when it appears.
    const QString jackDevices = PortAudioWrapper::makeDisplayName(
        QString::fromLatin1(JackStreamBackend::kHostApiName), QString());
    for (const auto &check : checks) {
        if (check.name->isEmpty() || m_audioWrapper->getDevice(*check.name, check.kind))
            continue;
        m_prompts->deferredWarning(tr("Warning"), tr(check.text).arg(*check.name));
        if (check.name->startsWith(jackDevices))
            continue;
        // In memory only, like the MIDI device.
        m_devicesMissingAtStart.append({ check.name, *check.name, QString() });
        // The entry above copies the name first; cleared any earlier, there would be only an empty
        // name to restore.
        check.name->clear();
    }
}

void DeviceSetup::openMidiDevice()
{
    m_midiWrapper = new PortMIDIWrapper(nullptr, s_midiBackend);
    // The wrapper logs the loss and the return; the user hears of the loss.
    QObject::connect(m_midiWrapper, &PortMIDIWrapper::deviceLostSignal, m_midiWrapper,
        [this](const QString &lost) {
            // The lambda uses this object though the wrapper is the connection's context, so the
            // wrapper has to be deleted first, which the destructor does through freeWrappers.
            m_prompts->deferredWarning(tr("Warning"),
                tr("MIDI device %1 stopped answering. It is opened again as soon as it is back.")
                    .arg(lost));
        });
    m_midiWrapper->evalAvailableDevices();
    QString &name = m_settings->midiControlSettings.deviceName;
    if (name == QLatin1String("None"))
        return;
    if (m_midiWrapper->getDeviceId(name) == -1) {
        m_prompts->deferredWarning(
            tr("Warning"), tr("MIDI device %1 could not be found.").arg(name));
        // In memory only: the file keeps the name for when the device is back.
        m_devicesMissingAtStart.append({ &name, name, QStringLiteral("None") });
        // Also the value the restore compares with, so it has to match the clearedTo text in the
        // entry above.
        name = QStringLiteral("None");
        return;
    }
    m_midiWrapper->openDevice(name);
}

void DeviceSetup::restoreDevicesMissingAtStart()
{
    // A device that was unplugged at start is named again in the file the
    // close writes, unless the user chose another one meanwhile: one start
    // without the device must not lose its setting.
    for (const MissingDevice &device : std::as_const(m_devicesMissingAtStart)) {
        // With "Mic A" missing, input 1 was cleared to an empty name: still empty, it becomes "Mic
        // A" again; set to "Mic B" meanwhile, it stays "Mic B".
        if (*device.setting == device.clearedTo)
            *device.setting = device.configured;
    }
    m_devicesMissingAtStart.clear();
}

void DeviceSetup::freeWrappers()
{
    delete m_audioWrapper;
    // Set to null so that a second call, such as the destructor's after an explicit one, deletes
    // nothing twice.
    m_audioWrapper = nullptr;
    delete m_midiWrapper;
    m_midiWrapper = nullptr;
}
