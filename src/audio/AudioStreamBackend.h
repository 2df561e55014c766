#pragma once

#include <portaudio.h>

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The audio library calls that the device layer makes, behind one interface so
// that a fake layer can stand in for PortAudio (devices that stall or vanish).
// Called on the GUI thread, except stream callbacks, which the implementation
// runs on its own callback thread. PortAudioBackend::instance() is the real one;
// PortAudioWrapper and its devices keep a pointer and do not own it.
class AudioStreamBackend
{
public:
    virtual ~AudioStreamBackend() = default;

    virtual PaError initialize(bool enableASIO) = 0;
    virtual PaError terminate() = 0;
    virtual QString errorText(PaError error) = 0;

    virtual PaHostApiIndex hostApiCount() = 0;
    virtual const PaHostApiInfo *hostApiInfo(PaHostApiIndex index) = 0;
    virtual PaDeviceIndex deviceCount() = 0;
    virtual const PaDeviceInfo *deviceInfo(PaDeviceIndex index) = 0;
    virtual PaDeviceIndex defaultInputDevice() = 0;
    virtual PaDeviceIndex defaultOutputDevice() = 0;

    virtual PaError isFormatSupported(
        const PaStreamParameters *input, const PaStreamParameters *output, double sampleRate)
        = 0;
    virtual PaError openStream(PaStream **stream, const PaStreamParameters *input,
        const PaStreamParameters *output, double sampleRate, unsigned long framesPerBuffer,
        PaStreamFlags flags, PaStreamCallback *callback, void *userData)
        = 0;
    virtual PaError startStream(PaStream *stream) = 0;
    virtual PaError abortStream(PaStream *stream) = 0;
    virtual PaError closeStream(PaStream *stream) = 0;
    // 1 while the stream runs, 0 when stopped, negative on error.
    virtual PaError isStreamActive(PaStream *stream) = 0;
    virtual const PaStreamInfo *streamInfo(PaStream *stream) = 0;

    // Host APIs (by the library's name) whose server went away since the
    // library started.
    virtual QStringList lostHostApis() { return {}; }
    // Whether the streams of a lost host API hang, so that they cannot be
    // closed, nor the library shut down, any more; false where they still
    // close at once and a shutdown and start serve the server's return.
    virtual bool lostHostApisHang() const { return true; }
    // Whether the server of a lost host API answers again and, with a
    // device name (the library's, not the display name), lists that device;
    // none where the library watches no server of that host (a device search
    // then tells).
    virtual std::optional<bool> lostServerAnswers(
        const QString &hostApiName, const QString &deviceName = QString())
    {
        Q_UNUSED(hostApiName);
        Q_UNUSED(deviceName);
        return std::nullopt;
    }
    // The server's xruns since the process started; none where the host
    // API counts none.
    virtual std::optional<int> xruns(const QString &hostApiName)
    {
        Q_UNUSED(hostApiName);
        return std::nullopt;
    }
    // Whether the server of the host API runs its graph faster than real
    // time (JACK's freewheel); its streams then hand over no audio.
    virtual bool isFreewheeling(const QString &hostApiName)
    {
        Q_UNUSED(hostApiName);
        return false;
    }
    // Whether the server of the host API runs no cycles for some seconds
    // though it is neither gone nor freewheeling (stopped, or its driver
    // hangs); false where the library cannot tell. Asks the server nothing.
    virtual bool isStalled(const QString &hostApiName)
    {
        Q_UNUSED(hostApiName);
        return false;
    }
    // The input channels the server of the host API lists for a device now
    // (the library's device name); none where the library watches no
    // server of that host or cannot ask it now.
    virtual std::optional<int> listedInputChannels(
        const QString &hostApiName, const QString &deviceName)
    {
        Q_UNUSED(hostApiName);
        Q_UNUSED(deviceName);
        return std::nullopt;
    }
    // The channels (from 0) of the running stream on a device (the
    // library's device name) whose ports are not there now, of how many;
    // none where the library does not follow a device's ports (its stream
    // then stops when they go).
    struct ChannelAbsence
    {
        int channels = 0;
        QList<int> absent;
    };
    virtual std::optional<ChannelAbsence> absentChannels(
        const QString &hostApiName, const QString &deviceName, bool input)
    {
        Q_UNUSED(hostApiName);
        Q_UNUSED(deviceName);
        Q_UNUSED(input);
        return std::nullopt;
    }
    // Lists the devices that came since the library started, after the ones
    // it lists already (whose numbers stay), without stopping any stream;
    // how many. 0 where the library lists its devices only as it starts.
    virtual int listArrivedDevices() { return 0; }
    // Leaves the running library as it is (it cannot be shut down any more)
    // and starts a fresh one in its place, which then serves every call. On
    // failure the old one still serves and why says what failed.
    virtual PaError initializeAfresh(bool enableASIO, QString *why)
    {
        Q_UNUSED(enableASIO);
        if (why)
            *why = QStringLiteral("this audio library cannot be started afresh");
        return paInternalError;
    }
};
