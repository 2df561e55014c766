/*
 * Keeps two growing lists, devices and input streams, and answers the PortMidi calls from them and
 * from the errors a test has set. Two kinds of number meet here: the test's id is a device's fixed
 * place in m_devices, while a PmDeviceID counts only plugged-in devices, and listed() turns the
 * second into the first. openInput() stores the fixed place in the stream, so read() finds the
 * same queue whatever is unplugged later.
 */
#include "FakeMidiBackend.h"

FakeMidiBackend::FakeMidiBackend() = default;
FakeMidiBackend::~FakeMidiBackend() = default;

int FakeMidiBackend::addDevice(
    const QString &name, const QString &interfaceName, bool input, bool output)
{
    // Each device has its own heap block, so the info pointer handed out by deviceInfo() stays
    // good when m_devices grows.
    auto device = std::make_unique<Device>();
    device->name = name.toUtf8();
    device->interfaceName = interfaceName.toUtf8();
    device->info.structVersion = 1;
    // info only borrows the text of the two byte arrays, so they must not change after this.
    device->info.name = device->name.constData();
    device->info.interf = device->interfaceName.constData();
    device->info.input = input ? 1 : 0;
    device->info.output = output ? 1 : 0;
    m_devices.push_back(std::move(device));
    return int(m_devices.size() - 1);
}

int FakeMidiBackend::addDeviceWithoutInfo()
{
    const int id = addDevice(QString(), QString(), true, false);
    m_devices.back()->hasInfo = false;
    return id;
}

void FakeMidiBackend::queueMessage(int id, PmMessage message)
{
    m_devices[std::size_t(id)]->queue.append(message);
}

void FakeMidiBackend::queueBytes(int id, int status, int data1, int data2)
{
    // Pm_Message puts the status in the lowest byte: 0x90, 60, 100 becomes 0x643C90.
    queueMessage(id, Pm_Message(status, data1, data2));
}

int FakeMidiBackend::queuedEvents(int id) const
{
    return int(m_devices[std::size_t(id)]->queue.size());
}

void FakeMidiBackend::setUnplugged(int id, bool unplugged)
{
    m_devices[std::size_t(id)]->unplugged = unplugged;
    // Plugging in again leaves stale set, so only a stream opened afterwards can read.
    if (!unplugged)
        return;
    for (auto &input : m_inputs) {
        if (input->id == id)
            input->stale = true;
    }
}

FakeMidiBackend::Device *FakeMidiBackend::listed(PmDeviceID id, int *index) const
{
    int seen = 0;
    for (std::size_t i = 0; i < m_devices.size(); ++i) {
        if (m_devices[i]->unplugged)
            continue;
        // With the middle one of three devices unplugged, id 1 gives the device at place 2. A
        // negative or too large id matches nothing and ends in nullptr.
        if (seen++ == id) {
            if (index)
                *index = int(i);
            return m_devices[i].get();
        }
    }
    return nullptr;
}

int FakeMidiBackend::openInputs() const
{
    int count = 0;
    for (const auto &input : m_inputs)
        count += input->open ? 1 : 0;
    return count;
}

PmError FakeMidiBackend::initialize()
{
    if (m_initializeError != pmNoError)
        return m_initializeError;
    m_initialized = true;
    ++m_initializations;
    return pmNoError;
}

PmError FakeMidiBackend::terminate()
{
    // The hook runs before anything changes, so it still sees the open inputs and isInitialized()
    // as true.
    if (m_terminateHook)
        m_terminateHook();
    // Like PortMidi, ending the library closes what is still open.
    for (auto &input : m_inputs)
        input->open = false;
    m_initialized = false;
    return pmNoError;
}

int FakeMidiBackend::countDevices()
{
    // A set count error wins even before initialize().
    if (m_countError != 0)
        return m_countError;
    if (!m_initialized)
        return 0;
    int count = 0;
    for (const auto &device : m_devices)
        count += device->unplugged ? 0 : 1;
    return count;
}

const PmDeviceInfo *FakeMidiBackend::deviceInfo(PmDeviceID id)
{
    Device *device = m_initialized ? listed(id) : nullptr;
    if (!device || !device->hasInfo)
        return nullptr;
    return &device->info;
}

PmError FakeMidiBackend::openInput(PortMidiStream **stream, PmDeviceID id, int bufferSize)
{
    *stream = nullptr;
    // Noted ahead of the checks, so a refused open updates it too.
    m_lastOpenBufferSize = bufferSize;
    if (!m_initialized)
        return pmHostError;
    if (m_openError != pmNoError)
        return m_openError;
    int index = -1;
    Device *device = listed(id, &index);
    if (!device || !device->info.input)
        return pmInvalidDeviceId;
    if (device->openFails)
        return pmHostError;
    auto input = std::make_unique<Input>();
    input->id = index;
    *stream = input.get();
    m_inputs.push_back(std::move(input));
    return pmNoError;
}

PmError FakeMidiBackend::close(PortMidiStream *stream)
{
    for (auto &input : m_inputs) {
        // Closed streams stay in m_inputs, so a second close, or one after terminate(), gets
        // pmBadPtr.
        if (input.get() == stream && input->open) {
            input->open = false;
            return pmNoError;
        }
    }
    return pmBadPtr;
}

int FakeMidiBackend::read(PortMidiStream *stream, PmEvent *buffer, int length)
{
    ++m_reads;
    m_lastReadLength = length;
    if (m_readError != 0)
        return m_readError;
    for (auto &input : m_inputs) {
        if (input.get() != stream || !input->open)
            continue;
        if (input->stale)
            return pmHostError;
        QList<PmMessage> &queue = m_devices[std::size_t(input->id)]->queue;
        int count = 0;
        // With five events queued and a length of 2, successive reads return 2, 2, 1 and then 0.
        while (count < length && !queue.isEmpty()) {
            buffer[count].message = queue.takeFirst();
            buffer[count].timestamp = 0;
            ++count;
        }
        return count;
    }
    return pmBadPtr;
}
