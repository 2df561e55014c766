#pragma once

#include "audio/AudioStreamBackend.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <memory>
#include <vector>

// A scripted stand-in for the audio library: host APIs and devices are added by
// hand, streams run their callback only when the test delivers a block, and a
// stream can stop on its own as when its device vanishes. Configured and driven
// on the test's main thread; deliverBlock may also run on a thread of the test.
// Owned by the test; it must outlive every wrapper and device that uses it.
class FakeAudioBackend final : public AudioStreamBackend
{
public:
    struct Stream
    {
        PaStreamCallback *callback = nullptr;
        void *userData = nullptr;
        int deviceIndex = -1;
        int inputChannels = 0;
        int outputChannels = 0;
        double sampleRate = 0;
        unsigned long framesPerBuffer = 0;
        PaStreamFlags flags = 0;
        PaSampleFormat sampleFormat = 0;
        double inputLatency = 0;
        double outputLatency = 0;
        std::atomic<bool> active { false };
        bool started = false;
        bool aborted = false;
        bool closed = false;
        PaStreamInfo info {};
        std::vector<std::vector<float>> inputBuffers;
        std::vector<std::vector<float>> outputBuffers;
        std::vector<const float *> inputPointers;
        std::vector<float *> outputPointers;
    };

    FakeAudioBackend();
    ~FakeAudioBackend() override;

    // Adds a host API by name, or returns the index of the one already there.
    int addHostApi(const QString &name);
    // Appends a device; the rates are those isFormatSupported accepts.
    int addDevice(const QString &hostApiName, const QString &name, int maxInputChannels,
        int maxOutputChannels, const QList<int> &inputRates, const QList<int> &outputRates,
        double defaultSampleRate = 48000.0);
    // Takes the device out of the list; later indices move down by one.
    void removeDevice(int index);
    void setDeviceChannels(int index, int maxInputChannels, int maxOutputChannels);
    void setDefaultDevices(int input, int output);

    void setInitializeError(PaError error) { m_initializeError = error; }
    void setDeviceCountError(PaError error) { m_deviceCountError = error; }
    void setOpenError(PaError error) { m_openError = error; }
    void setStartError(PaError error) { m_startError = error; }
    // While set, closeStream waits until it is cleared, as the close of a
    // stream whose audio server went away does. It may then run on a thread
    // of the library's caller; the destructor lets such calls go and waits
    // for them.
    void setCloseBlocks(bool blocks);
    // Host APIs reported as lost, as when their server went away.
    void setLostHostApis(const QStringList &names) { m_lostHostApis = names; }
    // What lostServerAnswers says for every host API; none (the default):
    // no server is watched.
    void setServerAnswers(std::optional<bool> answers) { m_serverAnswers = answers; }
    int closeCalls() const { return m_closeCalls.load(); }
    // Whether initializeAfresh succeeds: a fresh library that finds every
    // server running again, so no host API stays lost.
    void setFreshStartsWork(bool work) { m_freshStartsWork = work; }
    int freshStarts() const { return m_freshStarts; }

    bool isInitialized() const { return m_initialized; }
    bool lastInitializeAskedForASIO() const { return m_lastASIO; }
    int formatQueries() const { return m_formatQueries.load(); }
    void resetFormatQueries() { m_formatQueries.store(0); }

    // Every stream ever opened, in opening order (closed ones stay listed).
    const std::vector<std::unique_ptr<Stream>> &streams() const { return m_streams; }
    Stream *lastStream() const { return m_streams.empty() ? nullptr : m_streams.back().get(); }
    int openStreamCount() const;

    // Runs one block of the stream's callback on the calling thread with every
    // input sample set to inputValue and the output cleared to NaN first, so a
    // callback that leaves output untouched shows. False when not running.
    bool deliverBlock(Stream *stream, float inputValue = 0.0f);
    // The stream stops by itself, as when its device disappears.
    void stopOnItsOwn(Stream *stream) { stream->active.store(false); }

    PaError initialize(bool enableASIO) override;
    PaError terminate() override;
    // Runs at the start of every terminate(), so a test can see when the
    // library was shut down among other events.
    void setTerminateHook(std::function<void()> hook) { m_terminateHook = std::move(hook); }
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
    QStringList lostHostApis() override { return m_lostHostApis; }
    std::optional<bool> lostServerAnswers(const QString &, const QString &) override
    {
        return m_serverAnswers;
    }
    // Host APIs whose server runs in freewheel, as JACK's can.
    void setFreewheelingHostApis(const QStringList &names) { m_freewheeling = names; }
    bool isFreewheeling(const QString &hostApiName) override
    {
        return m_freewheeling.contains(hostApiName);
    }
    // Host APIs whose server runs no cycles, stopped or hung.
    void setStalledHostApis(const QStringList &names) { m_stalled = names; }
    bool isStalled(const QString &hostApiName) override { return m_stalled.contains(hostApiName); }
    // Host APIs whose server tells the input channels of its devices (the
    // listed device's count, 0 for one not listed); the others tell none.
    void setChannelsToldBy(const QStringList &names) { m_channelsToldBy = names; }
    std::optional<int> listedInputChannels(
        const QString &hostApiName, const QString &deviceName) override;
    PaError initializeAfresh(bool enableASIO, QString *why) override;
    // While set, devices added after a listing are listed beside the others
    // without a restart, as JACK's are.
    void setListsArrivedDevices(bool lists) { m_listsArrived = lists; }
    int listArrivedDevices() override { return m_listsArrived ? int(m_devices.size()) : 0; }

private:
    struct HostApi
    {
        QByteArray name;
        PaHostApiInfo info {};
    };
    struct Device
    {
        QByteArray name;
        PaDeviceInfo info {};
        QList<int> inputRates;
        QList<int> outputRates;
    };

    Stream *findStream(PaStream *stream) const;
    bool supports(const PaStreamParameters *parameters, bool input, double sampleRate) const;

    std::vector<std::unique_ptr<HostApi>> m_hostApis;
    std::vector<std::unique_ptr<Device>> m_devices;
    std::vector<std::unique_ptr<Stream>> m_streams;
    PaDeviceIndex m_defaultInput = paNoDevice;
    PaDeviceIndex m_defaultOutput = paNoDevice;
    PaError m_initializeError = paNoError;
    PaError m_deviceCountError = paNoError;
    PaError m_openError = paNoError;
    PaError m_startError = paNoError;
    bool m_initialized = false;
    bool m_lastASIO = false;
    std::atomic<int> m_formatQueries { 0 };
    std::function<void()> m_terminateHook;
    std::mutex m_closeMutex;
    std::condition_variable m_closeReleased;
    bool m_closeBlocks = false;
    int m_closesInProgress = 0;
    std::atomic<int> m_closeCalls { 0 };
    QStringList m_lostHostApis;
    QStringList m_freewheeling;
    QStringList m_stalled;
    QStringList m_channelsToldBy;
    std::optional<bool> m_serverAnswers;
    bool m_freshStartsWork = false;
    int m_freshStarts = 0;
    bool m_listsArrived = false;
};
