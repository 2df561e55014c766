/*
 * Forwards each backend operation to the matching PortMidi function and hands its result back
 * unchanged, so callers handle the library's own error codes and device records.
 */
#include "audio/PortMidiBackend.h"

PortMidiBackend *PortMidiBackend::instance()
{
    static PortMidiBackend backend;
    return &backend;
}

PmError PortMidiBackend::initialize()
{
    return Pm_Initialize();
}

PmError PortMidiBackend::terminate()
{
    return Pm_Terminate();
}

int PortMidiBackend::countDevices()
{
    return Pm_CountDevices();
}

const PmDeviceInfo *PortMidiBackend::deviceInfo(PmDeviceID id)
{
    return Pm_GetDeviceInfo(id);
}

PmError PortMidiBackend::openInput(PortMidiStream **stream, PmDeviceID id, int bufferSize)
{
    // No time procedure of our own: PortMidi's millisecond clock stamps events.
    return Pm_OpenInput(stream, id, nullptr, bufferSize, nullptr, nullptr);
}

PmError PortMidiBackend::close(PortMidiStream *stream)
{
    return Pm_Close(stream);
}

int PortMidiBackend::read(PortMidiStream *stream, PmEvent *buffer, int length)
{
    // Pm_Read returns the number of events stored, or a negative PmError, so callers must test the
    // sign.
    return Pm_Read(stream, buffer, length);
}
