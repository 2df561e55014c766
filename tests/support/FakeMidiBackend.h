#pragma once

#include "audio/MidiInputBackend.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

// A scripted stand-in for PortMidi: devices are added by hand and each open
// input hands out the events queued for its device, as many per read as asked.
// Test main thread only; owned by the test, which keeps it alive longer than
// the PortMIDIWrapper that uses it.
class FakeMidiBackend final : public MidiInputBackend
{
public:
    FakeMidiBackend();
    ~FakeMidiBackend() override;

    // Appends a device and returns its id.
    int addDevice(const QString &name, const QString &interfaceName, bool input, bool output);
    // An id below the count for which no information is given.
    int addDeviceWithoutInfo();
    void queueMessage(int id, PmMessage message);
    void queueBytes(int id, int status, int data1, int data2);
    int queuedEvents(int id) const;
    void setInitializeError(PmError error) { m_initializeError = error; }
    void setCountError(int error) { m_countError = error; }
    void setOpenError(PmError error) { m_openError = error; }
    // Only this device refuses to open (a device another program holds).
    void setOpenFails(int id, bool fails) { m_devices[std::size_t(id)]->openFails = fails; }
    void setReadError(int error) { m_readError = error; }
    // An unplugged device leaves the list and its open streams fail every
    // read, also once it is plugged in again (PortMidi needs a new stream).
    void setUnplugged(int id, bool unplugged);
    int initializations() const { return m_initializations; }

    bool isInitialized() const { return m_initialized; }
    int openInputs() const;
    int lastReadLength() const { return m_lastReadLength; }
    int reads() const { return m_reads; }
    int lastOpenBufferSize() const { return m_lastOpenBufferSize; }

    PmError initialize() override;
    PmError terminate() override;
    // Runs at the start of every terminate(), so a test can see when the
    // library was shut down among other events.
    void setTerminateHook(std::function<void()> hook) { m_terminateHook = std::move(hook); }
    int countDevices() override;
    const PmDeviceInfo *deviceInfo(PmDeviceID id) override;
    PmError openInput(PortMidiStream **stream, PmDeviceID id, int bufferSize) override;
    PmError close(PortMidiStream *stream) override;
    int read(PortMidiStream *stream, PmEvent *buffer, int length) override;

private:
    struct Device
    {
        QByteArray name;
        QByteArray interfaceName;
        PmDeviceInfo info {};
        bool hasInfo = true;
        bool openFails = false;
        bool unplugged = false;
        QList<PmMessage> queue;
    };
    struct Input
    {
        int id = -1;
        bool open = true;
        bool stale = false;
    };
    // The device behind a PortMidi id: the plugged-in ones, in order.
    Device *listed(PmDeviceID id, int *index = nullptr) const;

    std::vector<std::unique_ptr<Device>> m_devices;
    std::vector<std::unique_ptr<Input>> m_inputs;
    PmError m_initializeError = pmNoError;
    int m_countError = 0;
    PmError m_openError = pmNoError;
    int m_readError = 0;
    bool m_initialized = false;
    int m_lastReadLength = 0;
    int m_reads = 0;
    int m_lastOpenBufferSize = 0;
    int m_initializations = 0;
    std::function<void()> m_terminateHook;
};
