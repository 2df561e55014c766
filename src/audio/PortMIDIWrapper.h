#pragma once

#include "foundation/LastError.h"

#include <portmidi.h>

#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

#include <array>
#include <cstdint>

class MidiInputBackend;

// The program's one MIDI input: lists PortMidi's input devices, opens one by
// name, polls it every 25 ms and emits each short message it reads. A device
// whose reads fail (unplugged) is closed and looked for again every few
// seconds, so it comes back by name on its own. Lives on
// the GUI thread, where the timer fires and every PortMidi call is made. Owned
// by the main window.
class PortMIDIWrapper : public QObject, public LastError
{
    Q_OBJECT

public:
    enum ErrorCode {
        NoError = 0,
        NotInitialized = 1,
        NoDeviceInfo = 2,
        DeviceNotAvailable = 3,
        NoDeviceCount = 4,
        OpenFailed = 5,
        NothingOpened = 6,
        InitFailed = 7,
        // Stored, never returned: the poll found the open device failing.
        ReadFailed = 8,
    };

    enum State { StateNotInitialized = 0, StateInitialized = 1, StateDeviceOpen = 2 };

    struct MIDIInputDevice
    {
        QString name;
        QString interfaceName;
        int id = -1;
        PortMidiStream *stream = nullptr;
    };

    static constexpr int kBufferSize = 100;
    static constexpr int kPollIntervalMs = 25;
    // PortMidi sees devices plugged in only when it starts again, so a lost
    // device is looked for by listing again this often.
    static constexpr int kReopenIntervalMs = 3000;

    // backend null: the real PortMidi library.
    explicit PortMIDIWrapper(QObject *parent = nullptr, MidiInputBackend *backend = nullptr);
    ~PortMIDIWrapper() override;

    ErrorCode evalAvailableDevices();
    ErrorCode openDevice(const QString &name);
    ErrorCode closeDevice(const QString &name);
    ErrorCode close();
    int getDeviceId(const QString &name) const;
    void printAvailableDevices() const;

    const QList<MIDIInputDevice> &devices() const { return m_devices; }
    int state() const { return m_state; }
    QString currentDeviceName() const;
    bool isPolling() const { return m_pollTimer.isActive(); }
    // The device lost to failing reads and waited for; empty when none.
    QString lostDeviceName() const { return m_lostDeviceName; }
    bool isWaitingForLostDevice() const { return m_reopenTimer.isActive(); }
    // Tests shorten the wait; the product keeps kReopenIntervalMs.
    void setReopenInterval(int ms) { m_reopenTimer.setInterval(ms); }

    // Splits one PortMidi short message into channel (1..16), type (high
    // nibble of the status), first and second data byte.
    static void splitMessage(PmMessage message, uint8_t &channel, uint8_t &messageType,
        uint8_t &messageNumber, uint8_t &value);

signals:
    void newMIDIMessageSignal(
        uint8_t channel, uint8_t messageType, uint8_t messageNumber, uint8_t value);
    void deviceLostSignal(const QString &name);
    void deviceReopenedSignal(const QString &name);

public slots:
    void pollTimerSlot();

private:
    int indexOf(const QString &name) const;
    void loseCurrentDevice(int readError);
    void reopenLostDevice();
    void stopWaitingForLostDevice();

    MidiInputBackend *m_backend = nullptr;
    QList<MIDIInputDevice> m_devices;
    int m_state = StateNotInitialized;
    int m_current = -1;
    QTimer m_pollTimer;
    QTimer m_reopenTimer;
    QString m_lostDeviceName;
    std::array<PmEvent, kBufferSize> m_events {};
};
