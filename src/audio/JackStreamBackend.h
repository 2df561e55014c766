#pragma once

#include <portaudio.h>

#include <QByteArray>
#include <QList>
#include <QString>

#include <array>
#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

struct _jack_client;

// The JACK host API through JACK's own client library, for the audio library
// front: one client per start, the server's clients with audio ports as its
// devices, and streams made of ports of that client, joined to the device's
// ports and cut into the blocks the caller asked for. When the server goes
// away the client is closed at the next call after its shutdown notice, so
// nothing of the dead server stays mapped and a server that comes back meets
// a fresh client. Devices are numbered from 0 here; the owner maps them.
// Calls come from the GUI thread and the stream guard's workers (one mutex);
// the process callback runs on JACK's thread and takes no lock.
// Owned by PortAudioBackend.
class JackStreamBackend
{
public:
    static constexpr const char *kHostApiName = "JACK Audio Connection Kit";
    // Streams open at once; the program opens at most three.
    static constexpr int kMaxStreams = 8;

    JackStreamBackend();
    ~JackStreamBackend();
    JackStreamBackend(const JackStreamBackend &) = delete;
    JackStreamBackend &operator=(const JackStreamBackend &) = delete;

    // Joins the server and lists its devices; false when none answers, with
    // the reason in why (empty when simply no server runs).
    bool open(QString *why = nullptr);
    // Closes every stream and the client, also of a server that is gone.
    void close();
    bool isOpen() const;
    // The server went away since open (its client is closed by now).
    bool serverLost();
    // The server runs its graph as fast as it can (freewheel): the streams
    // are not served meanwhile, since nothing of it keeps to the wall clock.
    // Any thread.
    bool isFreewheeling() const { return m_freewheeling.load(); }

    // The merged host API index the device records carry.
    void setHostApiIndex(PaHostApiIndex index) { m_hostApiIndex = index; }
    int deviceCount() const;
    const PaDeviceInfo *deviceInfo(int index) const;
    // The system's ports where there are any, else the first device; -1 without devices.
    int defaultDevice() const;

    // Stream parameters name devices by this backend's own numbers.
    PaError isFormatSupported(
        const PaStreamParameters *input, const PaStreamParameters *output, double sampleRate);
    PaError openStream(PaStream **stream, const PaStreamParameters *input,
        const PaStreamParameters *output, double sampleRate, unsigned long framesPerBuffer,
        PaStreamCallback *callback, void *userData);
    bool ownsStream(PaStream *stream) const;
    PaError startStream(PaStream *stream);
    PaError abortStream(PaStream *stream);
    PaError closeStream(PaStream *stream);
    PaError isStreamActive(PaStream *stream);
    const PaStreamInfo *streamInfo(PaStream *stream);

private:
    // One open stream: its ports, the blocks it gathers and hands out.
    struct Stream;

    struct Device
    {
        QByteArray name;
        PaDeviceInfo info {};
        // Their ports, in the server's order: capture (the device's input)
        // and playback.
        QList<QByteArray> capturePorts;
        QList<QByteArray> playbackPorts;
    };

    static int process(unsigned int frames, void *arg);
    static void noteFreewheel(int starting, void *arg);
    void listDevices();
    void reapLostClientLocked();
    Stream *findLocked(PaStream *stream) const;
    void unplugLocked(Stream *stream);
    PaError checkParameters(const PaStreamParameters *parameters, bool input) const;

    mutable std::mutex m_mutex;
    _jack_client *m_client = nullptr;
    std::atomic<bool> m_lost { false };
    QByteArray m_clientName;
    double m_sampleRate = 0.0;
    unsigned int m_bufferSize = 0;
    PaHostApiIndex m_hostApiIndex = 0;
    std::vector<Device> m_devices;
    std::vector<std::unique_ptr<Stream>> m_streams;
    // The running streams the process callback serves.
    std::array<std::atomic<Stream *>, kMaxStreams> m_running {};
    std::atomic<bool> m_inProcess { false };
    std::atomic<bool> m_freewheeling { false };
};
