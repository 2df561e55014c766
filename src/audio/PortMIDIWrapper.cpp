/*
 * Feeds MIDI input into the program: it lists the input devices the backend reports, keeps at most
 * one open, reads it on a timer and emits each event as a signal split into its parts. A device
 * search has to succeed before a device can be opened, and each search restarts the library and
 * rebuilds the list, so list indexes and ids from before it no longer count. When a read fails,
 * the stream is closed and the device's name remembered, and a second timer repeats search and
 * open until that name is back. Opening or closing a device by hand ends that wait.
 */
#include "audio/PortMIDIWrapper.h"

#include "audio/MidiInputBackend.h"
#include "audio/PortMidiBackend.h"

#include <QDebug>

// Starts neither the library nor a timer; the first evalAvailableDevices() brings the library up.
// Without a backend passed in, the one PortMidiBackend instance is used.
PortMIDIWrapper::PortMIDIWrapper(QObject *parent, MidiInputBackend *backend)
    : QObject(parent)
    , m_backend(backend ? backend : PortMidiBackend::instance())
{
    m_pollTimer.setInterval(kPollIntervalMs);
    connect(&m_pollTimer, &QTimer::timeout, this, &PortMIDIWrapper::pollTimerSlot);
    m_reopenTimer.setInterval(kReopenIntervalMs);
    connect(&m_reopenTimer, &QTimer::timeout, this, &PortMIDIWrapper::reopenLostDevice);
}

PortMIDIWrapper::~PortMIDIWrapper()
{
    // Only an open device needs closing; asking otherwise would just log
    // "not initialized" or "nothing opened" at every exit.
    if (m_state == StateDeviceOpen)
        close();
    // Comes after close(), since a stream has to be closed while the library still runs.
    if (m_state != StateNotInitialized)
        m_backend->terminate();
    m_devices.clear();
}

// Compares the exact name and returns the first match, so of two inputs with the same name only
// the earlier one can be reached. The result is a position in m_devices, not a library id.
int PortMIDIWrapper::indexOf(const QString &name) const
{
    for (qsizetype i = 0; i < m_devices.size(); ++i) {
        if (m_devices[i].name == name)
            return int(i);
    }
    return -1;
}

// Closes an open device, restarts the library and lists its inputs anew. While a lost device is
// waited for, none is open, so close() is skipped here and the remembered name survives the search
// that reopenLostDevice() makes.
PortMIDIWrapper::ErrorCode PortMIDIWrapper::evalAvailableDevices()
{
    if (m_state == StateDeviceOpen)
        close();
    if (m_state != StateNotInitialized)
        m_backend->terminate();

    const PmError initialized = m_backend->initialize();
    if (initialized != pmNoError) {
        // The library is down now; a list kept from before would lead to
        // calls on a library that is not running.
        m_state = StateNotInitialized;
        m_current = -1;
        m_devices.clear();
        setLastError(
            ORVIX_METHOD + QStringLiteral("Init failed with error: %1").arg(int(initialized)),
            InitFailed, LOG_CRITICAL);
        return InitFailed;
    }
    // Set before the count is asked for: if that fails, the library is still running, and the next
    // search or the destructor must terminate it.
    m_state = StateInitialized;
    m_current = -1;
    m_devices.clear();

    const int count = m_backend->countDevices();
    if (count < 0) {
        setLastError(ORVIX_METHOD + QStringLiteral("Could not get device count"), NoDeviceCount,
            LOG_CRITICAL);
        return NoDeviceCount;
    }
    for (int id = 0; id < count; ++id) {
        const PmDeviceInfo *info = m_backend->deviceInfo(id);
        if (info == nullptr) {
            setLastError(ORVIX_METHOD
                    + QStringLiteral("Could not get device info for device with ID %1").arg(id),
                NoDeviceInfo, LOG_WARNING);
            // One unreadable device does not end the search; the result is still NoError, with the
            // warning left in LastError.
            continue;
        }
        // Outputs are left out, so position and id differ: with inputs at ids 1 and 3, the list
        // holds them at positions 0 and 1.
        if (!info->input)
            continue;
        MIDIInputDevice device;
        device.name = QString::fromUtf8(info->name);
        device.interfaceName = QString::fromUtf8(info->interf);
        device.id = id;
        m_devices.append(device);
    }
    return NoError;
}

PortMIDIWrapper::ErrorCode PortMIDIWrapper::openDevice(const QString &name)
{
    if (m_state == StateNotInitialized) {
        setLastError(ORVIX_METHOD + QStringLiteral("PortMIDIWrapper not initialized"),
            NotInitialized, LOG_CRITICAL);
        return NotInitialized;
    }
    const int index = indexOf(name);
    if (index < 0) {
        setLastError(ORVIX_METHOD + QStringLiteral("Device %1 not available").arg(name),
            DeviceNotAvailable, LOG_CRITICAL);
        return DeviceNotAvailable;
    }
    // Whoever opens a device now has chosen; a lost one is no longer waited for.
    stopWaitingForLostDevice();
    // One input at a time: an earlier one left open would go unpolled and
    // keep its device busy until the library ends.
    if (m_state == StateDeviceOpen)
        close();

    // Stays set after a failed open or a close, so m_state, not m_current, tells whether a device
    // is open.
    m_current = index;
    MIDIInputDevice &device = m_devices[index];
    const PmError opened = m_backend->openInput(&device.stream, device.id, kBufferSize);
    if (opened != pmNoError) {
        device.stream = nullptr;
        setLastError(ORVIX_METHOD + QStringLiteral("Device %1 could not be opened").arg(name),
            OpenFailed, LOG_CRITICAL);
        return OpenFailed;
    }
    m_pollTimer.start(kPollIntervalMs);
    m_state = StateDeviceOpen;
    qDebug().noquote() << QStringLiteral("MIDI device %1 opened").arg(name);
    return NoError;
}

PortMIDIWrapper::ErrorCode PortMIDIWrapper::closeDevice(const QString &name)
{
    // Closing is the user's choice of no device, also while one is lost.
    stopWaitingForLostDevice();
    if (m_state == StateNotInitialized) {
        setLastError(ORVIX_METHOD + QStringLiteral("PortMIDIWrapper not initialized"),
            NotInitialized, LOG_CRITICAL);
        return NotInitialized;
    }
    if (m_state == StateInitialized) {
        setLastError(
            ORVIX_METHOD + QStringLiteral("No MIDI device was opened"), NothingOpened, LOG_DEBUG);
        return NothingOpened;
    }
    if (indexOf(name) < 0) {
        setLastError(ORVIX_METHOD + QStringLiteral("Device %1 not available").arg(name),
            DeviceNotAvailable, LOG_CRITICAL);
        return DeviceNotAvailable;
    }
    m_pollTimer.stop();
    if (m_current >= 0 && m_current < m_devices.size()) {
        MIDIInputDevice &device = m_devices[m_current];
        if (device.stream)
            m_backend->close(device.stream);
        device.stream = nullptr;
    }
    // The library keeps running and the list stays valid, so a device can be opened again without
    // a new search.
    m_state = StateInitialized;
    qDebug().noquote() << QStringLiteral("MIDI device %1 closed").arg(name);
    return NoError;
}

PortMIDIWrapper::ErrorCode PortMIDIWrapper::close()
{
    stopWaitingForLostDevice();
    if (m_state == StateNotInitialized) {
        setLastError(ORVIX_METHOD + QStringLiteral("PortMIDIWrapper not initialized"),
            NotInitialized, LOG_CRITICAL);
        return NotInitialized;
    }
    if (m_state == StateInitialized) {
        setLastError(
            ORVIX_METHOD + QStringLiteral("No MIDI device was opened"), NothingOpened, LOG_DEBUG);
        return NothingOpened;
    }
    return closeDevice(currentDeviceName());
}

QString PortMIDIWrapper::currentDeviceName() const
{
    if (m_current < 0 || m_current >= m_devices.size())
        return QString();
    return m_devices[m_current].name;
}

// Gives the library's id, or -1 for a name not in the list.
int PortMIDIWrapper::getDeviceId(const QString &name) const
{
    const int index = indexOf(name);
    return index < 0 ? -1 : m_devices[index].id;
}

void PortMIDIWrapper::printAvailableDevices() const
{
    for (const MIDIInputDevice &device : m_devices) {
        qInfo().noquote() << QStringLiteral("[") + device.name + QStringLiteral("]");
        qInfo().noquote() << "Device ID:" << device.id;
        qInfo().noquote() << "Interface:" << device.interfaceName;
        qInfo().noquote() << "";
    }
}

// Takes the bytes from the lowest up: status, number, value. 0x00644293 gives channel 4 (3 + 1),
// type 0x90, number 0x42 (66) and value 0x64 (100). Channels run from 1 to 16; for system messages
// the low four bits are no channel but are still reported as one, so 0xF8 gives type 0xF0 and
// channel 9.
void PortMIDIWrapper::splitMessage(PmMessage message, uint8_t &channel, uint8_t &messageType,
    uint8_t &messageNumber, uint8_t &value)
{
    const auto bits = static_cast<quint32>(message);
    channel = uint8_t((bits & 0x0Fu) + 1u);
    messageType = uint8_t(bits & 0xF0u);
    messageNumber = uint8_t((bits >> 8) & 0xFFu);
    value = uint8_t((bits >> 16) & 0xFFu);
}

void PortMIDIWrapper::pollTimerSlot()
{
    if (m_state != StateDeviceOpen || m_current < 0 || m_current >= m_devices.size())
        return;
    PortMidiStream *stream = m_devices[m_current].stream;
    if (stream == nullptr)
        return;
    // Returns the number of events or a negative error. The overflow code is negative too, so it
    // has to be tested before the general error branch, or an overflow would count as a lost
    // device.
    const int count = m_backend->read(stream, m_events.data(), kBufferSize);
    // An overflow only lost events; the stream is fine and the next tick reads again.
    if (count == pmBufferOverflow)
        return;
    // Any other error is a stream that no longer answers (an unplugged
    // device): reading it on would fail quietly forever.
    if (count < 0) {
        loseCurrentDevice(count);
        return;
    }
    // Works on the events already copied to m_events, not on the stream, so the rest of the batch
    // is still emitted if a receiver closes the device meanwhile.
    for (int i = 0; i < count && i < kBufferSize; ++i) {
        uint8_t channel, messageType, messageNumber, value;
        splitMessage(m_events[std::size_t(i)].message, channel, messageType, messageNumber, value);
        emit newMIDIMessageSignal(channel, messageType, messageNumber, value);
    }
}

// Needs m_current to be a valid position, which pollTimerSlot() has checked.
void PortMIDIWrapper::loseCurrentDevice(int readError)
{
    const QString name = currentDeviceName();
    m_pollTimer.stop();
    MIDIInputDevice &device = m_devices[m_current];
    if (device.stream)
        m_backend->close(device.stream);
    device.stream = nullptr;
    m_state = StateInitialized;
    setLastError(ORVIX_METHOD
            + QStringLiteral("MIDI device %1 stopped answering (error %2); it is opened again "
                             "when it is back")
                  .arg(name)
                  .arg(readError),
        ReadFailed, LOG_WARNING);
    // Name and timer are set before the signal goes out, so a receiver that opens or closes a
    // device in response cancels the wait; set afterwards, they would revive it.
    m_lostDeviceName = name;
    m_reopenTimer.start();
    emit deviceLostSignal(name);
}

void PortMIDIWrapper::reopenLostDevice()
{
    // A copy is needed, because openDevice() clears m_lostDeviceName even when the open then
    // fails.
    const QString name = m_lostDeviceName;
    if (name.isEmpty() || m_state == StateDeviceOpen) {
        stopWaitingForLostDevice();
        return;
    }
    // Only a fresh start of the library sees a device plugged in again.
    if (evalAvailableDevices() != NoError || indexOf(name) < 0)
        return;
    if (openDevice(name) != NoError) {
        // Listed but still refusing: keep waiting.
        m_lostDeviceName = name;
        m_reopenTimer.start();
        return;
    }
    qInfo().noquote() << QStringLiteral("MIDI device %1 is back and open again").arg(name);
    emit deviceReopenedSignal(name);
}

// Harmless when nothing is waited for.
void PortMIDIWrapper::stopWaitingForLostDevice()
{
    m_reopenTimer.stop();
    m_lostDeviceName.clear();
}
