#pragma once

#include "audio/AudioStreamBackend.h"
#include "audio/JackStreamBackend.h"

#include <QString>

// The real audio library: PortAudio for every host API but JACK, whose
// devices come from JackStreamBackend after PortAudio's, numbered on from its
// last host API and device. PortAudio's own JACK host is kept off the server
// (it can neither close a stream of a server that went away nor let go of
// it), so a server that comes back is served by a fresh client of the same
// process, as often as it returns. One process-wide instance that nobody
// deletes; GUI thread, and the stream guard's workers for stopping and
// closing streams.
class PortAudioBackend final : public AudioStreamBackend
{
public:
    static PortAudioBackend *instance();

    PaError initialize(bool enableASIO) override;
    PaError terminate() override;
    QString errorText(PaError error) override;

    PaHostApiIndex hostApiCount() override;
    const PaHostApiInfo *hostApiInfo(PaHostApiIndex index) override;
    PaDeviceIndex deviceCount() override;
    const PaDeviceInfo *deviceInfo(PaDeviceIndex index) override;
    PaDeviceIndex defaultInputDevice() override;
    PaDeviceIndex defaultOutputDevice() override;

    PaError isFormatSupported(const PaStreamParameters *input, const PaStreamParameters *output,
        double sampleRate) override;
    PaError openStream(PaStream **stream, const PaStreamParameters *input,
        const PaStreamParameters *output, double sampleRate, unsigned long framesPerBuffer,
        PaStreamFlags flags, PaStreamCallback *callback, void *userData) override;
    PaError startStream(PaStream *stream) override;
    PaError abortStream(PaStream *stream) override;
    PaError closeStream(PaStream *stream) override;
    PaError isStreamActive(PaStream *stream) override;
    const PaStreamInfo *streamInfo(PaStream *stream) override;
    QStringList lostHostApis() override;
    bool lostHostApisHang() const override { return false; }
    std::optional<bool> lostServerAnswers(
        const QString &hostApiName, const QString &deviceName = QString()) override;
    std::optional<int> xruns(const QString &hostApiName) override;
    bool isFreewheeling(const QString &hostApiName) override;
    bool isStalled(const QString &hostApiName) override;
    std::optional<int> listedInputChannels(
        const QString &hostApiName, const QString &deviceName) override;
    std::optional<ChannelAbsence> absentChannels(
        const QString &hostApiName, const QString &deviceName, bool input) override;
    int listArrivedDevices() override;
    PaError initializeAfresh(bool enableASIO, QString *why) override;

private:
    PortAudioBackend() = default;
    // PortAudio's own devices and host APIs; JACK's follow them.
    PaDeviceIndex portAudioDevices() const;
    bool servesJack() const { return m_jackHostApi >= 0; }
    // PortAudio's default device, or JACK's where PortAudio has none.
    PaDeviceIndex orJackDefault(PaDeviceIndex device) const;
    // JACK's number of a device of the merged list, or -1.
    int jackDevice(PaDeviceIndex index) const;
    // Where a stream goes: to JACK (its parameters with JACK's device
    // numbers), to PortAudio, or nowhere when it mixes the two.
    struct Route
    {
        bool jack = false;
        bool mixed = false;
        PaStreamParameters jackInput {};
        PaStreamParameters jackOutput {};
        bool hasInput = false;
        bool hasOutput = false;
        const PaStreamParameters *input() const { return hasInput ? &jackInput : nullptr; }
        const PaStreamParameters *output() const { return hasOutput ? &jackOutput : nullptr; }
    };
    Route route(const PaStreamParameters *input, const PaStreamParameters *output) const;

    JackStreamBackend m_jack;
    // The merged index of JACK's host API while it is served here, else -1.
    PaHostApiIndex m_jackHostApi = -1;
    PaHostApiInfo m_jackHostApiInfo {};
    bool m_started = false;
    // JACK's server went away since the library started.
    bool m_jackLost = false;
    // Said once per reason, not at every search.
    QString m_jackRefusal;
};
