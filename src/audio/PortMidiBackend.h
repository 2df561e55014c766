/*
 * Puts the PortMidi library behind the MidiInputBackend interface, one override for each library
 * call, so that code written against the interface can run with another backend in its place.
 */
#pragma once

#include "audio/MidiInputBackend.h"

// The real PortMidi library. Stateless; one process-wide instance that nobody
// deletes.
class PortMidiBackend final : public MidiInputBackend
{
public:
    static PortMidiBackend *instance();

    PmError initialize() override;
    PmError terminate() override;
    int countDevices() override;
    const PmDeviceInfo *deviceInfo(PmDeviceID id) override;
    PmError openInput(PortMidiStream **stream, PmDeviceID id, int bufferSize) override;
    PmError close(PortMidiStream *stream) override;
    int read(PortMidiStream *stream, PmEvent *buffer, int length) override;
};
