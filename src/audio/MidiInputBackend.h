#pragma once

#include <portmidi.h>

// The PortMidi calls that MIDI input makes, behind one interface so that a fake
// layer can stand in where the machine has no MIDI devices. GUI thread only.
// PortMidiBackend::instance() is the real one; PortMIDIWrapper keeps a pointer
// and does not own it.
class MidiInputBackend
{
public:
    virtual ~MidiInputBackend() = default;

    virtual PmError initialize() = 0;
    virtual PmError terminate() = 0;
    virtual int countDevices() = 0;
    virtual const PmDeviceInfo *deviceInfo(PmDeviceID id) = 0;
    virtual PmError openInput(PortMidiStream **stream, PmDeviceID id, int bufferSize) = 0;
    virtual PmError close(PortMidiStream *stream) = 0;
    // Number of events read, or a negative PortMidi error.
    virtual int read(PortMidiStream *stream, PmEvent *buffer, int length) = 0;
};
