#pragma once

#include "audio/AudioStreamBackend.h"
#include "platform/JackServerWatch.h"

#include <QByteArray>

#include <atomic>

// The real audio library: forwards every call to PortAudio, starting it through
// Pa_InitializeEx, and watches the JACK server its JACK host attached to. Once
// that server went away the library can be neither shut down nor started anew
// (its JACK host asserts in its shutdown), so a fresh start loads a private
// copy of PortAudio, with a libjack of its own, beside the stuck one, which is
// left as it is. One process-wide instance that nobody deletes; GUI thread.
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
    std::optional<bool> lostServerAnswers(const QString &hostApiName) override;
    PaError initializeAfresh(bool enableASIO, QString *why) override;

    // Private copies the process can hold: each takes static TLS room, which
    // glibc has little of and plugins loaded later need too.
    static constexpr int kMaxFreshCopies = 4;

private:
    // The calls into one copy of the library.
    struct Library
    {
        PaError (*initialize)();
        PaError (*terminate)();
        const char *(*errorText)(PaError);
        PaHostApiIndex (*hostApiCount)();
        const PaHostApiInfo *(*hostApiInfo)(PaHostApiIndex);
        PaHostApiIndex (*hostApiTypeIdToHostApiIndex)(PaHostApiTypeId);
        PaDeviceIndex (*deviceCount)();
        const PaDeviceInfo *(*deviceInfo)(PaDeviceIndex);
        PaDeviceIndex (*defaultInputDevice)();
        PaDeviceIndex (*defaultOutputDevice)();
        PaError (*isFormatSupported)(
            const PaStreamParameters *, const PaStreamParameters *, double);
        PaError (*openStream)(PaStream **, const PaStreamParameters *, const PaStreamParameters *,
            double, unsigned long, PaStreamFlags, PaStreamCallback *, void *);
        PaError (*startStream)(PaStream *);
        PaError (*abortStream)(PaStream *);
        PaError (*closeStream)(PaStream *);
        PaError (*isStreamActive)(PaStream *);
        const PaStreamInfo *(*streamInfo)(PaStream *);
        PaError (*setJackClientName)(const char *);
        // The library keeps the pointer it is given.
        QByteArray jackClientName;
    };

    PortAudioBackend();
    const Library &library() const { return *m_library.load(); }
    PaError startLibrary(bool enableASIO);

    // Read by the guard's workers as well.
    std::atomic<const Library *> m_library;
    // A copy whose JACK server went away and was not replaced yet.
    bool m_libraryStuck = false;
    int m_freshCopies = 0;
    JackServerWatch m_jackWatch;
};
