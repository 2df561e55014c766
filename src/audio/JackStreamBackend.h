#pragma once

#include "audio/JackLinkMemory.h"

#include <portaudio.h>

#include <QByteArray>
#include <QList>
#include <QString>

#include <array>
#include <atomic>
#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

struct _jack_client;
struct _jack_port;

// The JACK host API through JACK's own client library, for the audio library
// front: one client per start, the server's clients with audio ports as its
// devices, and streams made of ports of that client, joined to the device's
// ports and cut into the blocks the caller asked for. When the server goes
// away the client is closed at the next call after its shutdown notice, so
// nothing of the dead server stays mapped and a server that comes back meets
// a fresh client. Devices are numbered from 0 here; the owner maps them.
// A device's channels are its ports by name (portNameBefore), joined by name
// at every start; the links on the client's ports are followed as they are
// made, removed and renamed (JackLinkMemory) and made again by name, the
// device's own ones too: a device client whose ports go and come back, or
// that leaves and returns, is joined again without its stream, or any
// other, being restarted. The client asks for the name it got first at
// every later open.
// Calls come from the GUI thread and the stream guard's workers (one mutex);
// the process callback runs on JACK's thread and takes no lock. Every call
// that waits for the server runs on a worker of its own with a deadline, so
// the mutex is never held longer than that: a server that misses it (stopped,
// wedged) counts as lost, its client is left to the stuck worker, and the
// server is asked nothing more until that call came back.
// Owned by PortAudioBackend.
class JackStreamBackend
{
public:
    static constexpr const char *kHostApiName = "JACK Audio Connection Kit";
    // The longest period a server can switch to while streams run.
    static constexpr unsigned int kLargestPeriodFrames = 8192;
    // Streams open at once; the program opens at most three.
    static constexpr int kMaxStreams = 8;
    // A client's start answers in milliseconds; a loaded machine may take a
    // second or two.
    static constexpr int kOpenDeadlineMs = 5000;
    // Shorter than the stream guard's, so that a close it runs comes back.
    static constexpr int kCallDeadlineMs = 2000;
    // Xruns are logged at most this often.
    static constexpr int kXrunLogIntervalMs = 60000;
    // A server that runs no cycle for this long outside freewheel is stalled:
    // a few periods late on a loaded machine is not.
    static constexpr int kStallMs = 3000;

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
    // The server went away or stopped answering since open (its client is
    // closed or left behind by now).
    bool serverLost();
    // Whether the server answers and lists audio ports of that client (any
    // client when empty): asked of the open client, else of a probe, in time.
    bool deviceAnswers(const QByteArray &clientName);
    // A call into the server missed its deadline and has not come back.
    static bool callStuck();
    // Waits, up to the deadline, until the client of a server that went
    // away is closed: libjack takes no other call of the process meanwhile
    // (its state of the server is torn down), PortAudio's start included.
    bool awaitClosed(int deadlineMs);
    // Xruns of the server of this name since the process started (over its
    // restarts too); the rate the server runs at, 0 without a server.
    int xruns() const { return m_xrunsBefore.load() + m_xruns.load(); }
    double sampleRate() const;
    // The line to log about xruns since the last one, when one is due.
    QString xrunReport();
    // The server runs its graph as fast as it can (freewheel): the streams
    // are not served meanwhile, since nothing of it keeps to the wall clock.
    // Any thread.
    bool isFreewheeling() const { return m_freewheeling.load(); }
    // The server's process cycles stopped for kStallMs or more though it is
    // neither gone nor freewheeling (stopped, a driver that hangs). Tells
    // from the time of the last cycle, asking the server nothing; the GUI
    // thread's poll looks every second or so.
    bool stalled();
    // The capture ports (the device's input channels) the server lists for
    // that client now; none without an open client.
    std::optional<int> capturePortCount(const QByteArray &clientName);
    // The channels (from 0) of the started stream on that device whose
    // device port is not there now, under the name it was joined to nor one
    // it was renamed to since, and how many channels the stream has; none
    // without such a stream. Asks libjack's copy of the graph only.
    struct Absence
    {
        int channels = 0;
        QList<int> absent;
    };
    std::optional<Absence> absentChannels(const QByteArray &clientName, bool input);

    // Adds the clients with audio ports that came since the devices were
    // listed, after them; how many. Asks libjack's copy of the graph only.
    int listArrivedDevices();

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

    // A device's channels are its ports in this order of their names, not
    // in the order the server lists them: numbers within the names count as
    // numbers ("out_2" before "out_10"), so a client that registers its ports
    // in another order keeps its channel numbers.
    static bool portNameBefore(const QByteArray &a, const QByteArray &b);

private:
    // One open stream: its ports, the blocks it gathers and hands out.
    struct Stream;

    struct Device
    {
        QByteArray name;
        PaDeviceInfo info {};
        // Their ports in the order of their names: capture (the device's
        // input) and playback.
        QList<QByteArray> capturePorts;
        QList<QByteArray> playbackPorts;
    };

    // What libjack's callbacks of one client are handed: the backend and
    // that client (a client left behind with a stuck server keeps its own).
    struct ClientContext
    {
        JackStreamBackend *self = nullptr;
        std::atomic<_jack_client *> client { nullptr };
    };

    static int process(unsigned int frames, void *arg);
    static int noteXrun(void *arg);
    static int noteBufferSize(unsigned int frames, void *arg);
    static void noteLink(unsigned int a, unsigned int b, int linked, void *arg);
    static void noteRename(unsigned int port, const char *oldName, const char *newName, void *arg);
    static void noteLatency(int mode, void *arg);
    static void notePortRegistration(unsigned int port, int registered, void *arg);
    static void noteClientRegistration(const char *name, int registered, void *arg);
    static void noteFreewheel(int starting, void *arg);
    // Runs a call that waits for the server; false when it missed the
    // deadline (it is abandoned and the server counts as lost) or another is
    // still stuck.
    bool callServer(std::function<void()> call, int deadlineMs = kCallDeadlineMs);
    // Every client's audio ports, or only those of clients not listed yet
    // (added after the others, so that the numbers given out stay).
    void listDevices(bool arrivedOnly);
    void reapLostClientLocked();
    void closeAbandonedLocked();
    // Waits, up to the deadline, for the clients of a dead server being
    // closed in the background; false when one is still not closed.
    bool awaitClosingLocked(int deadlineMs);
    // The link notices taken in; with all, also the removals too young to
    // be judged yet, and the stream's ports compared with what is kept
    // (before they are unregistered or the client closes).
    void takeInLinksLocked(bool all);
    void rememberLinksLocked(const Stream &stream);
    JackLinkMemory::Graph graphLocked() const;
    // Kept links to ports that are there again are made again, and the
    // device's own links of the started streams.
    void relinkLocked();
    // Ports of streams closed in freewheel, unregistered once it ends.
    void unregisterParkedLocked();
    // The server's period changed: device and stream records follow.
    void followPeriodLocked();
    // Once its client is closed (or was never opened).
    void forgetContext(const ClientContext *context);
    // The open client's xruns join those of its server.
    void keepXrunsLocked();
    void closeClientLocked(_jack_client *client);
    Stream *findLocked(PaStream *stream) const;
    void unplugLocked(Stream *stream);
    PaError checkParameters(const PaStreamParameters *parameters, bool input) const;

    mutable std::mutex m_mutex;
    _jack_client *m_client = nullptr;
    std::atomic<bool> m_lost { false };
    // Clients of a server that missed a deadline, closed once it answers.
    std::vector<_jack_client *> m_abandoned;
    // Clients of a server known gone, closed on a thread of their own (the
    // close waits for a server that will not answer); set once closed.
    struct Closing
    {
        _jack_client *client = nullptr;
        std::shared_ptr<std::atomic<bool>> closed;
    };
    std::vector<Closing> m_closing;
    // Ports of streams closed while the server freewheels: a server that
    // does not cycle is asked nothing one by one.
    std::vector<_jack_port *> m_parkedPorts;
    // A port or client came or went: the streams' devices are checked.
    std::atomic<bool> m_graphChanged { false };
    // Ports came since kept links were last made again.
    bool m_relinkDue = false;
    // Of the open client; of the earlier clients on the same server.
    std::atomic<int> m_xruns { 0 };
    std::atomic<int> m_xrunsBefore { 0 };
    // Server name -> its xruns when its last client closed.
    std::map<QByteArray, int> m_xrunsOfServer;
    QByteArray m_serverName;
    int m_xrunsLogged = 0;
    std::optional<std::chrono::steady_clock::time_point> m_xrunLoggedAt;
    JackLinkMemory m_linkMemory;
    // Own port short name -> the device port its stream joined it to.
    std::map<QByteArray, QByteArray> m_ownLinks;
    QByteArray m_clientName;
    // The name the first client got: asked for exactly at every later open,
    // so patchbays and scripts keep reaching this process.
    QByteArray m_firstClientName;
    std::vector<std::unique_ptr<ClientContext>> m_contexts;
    double m_sampleRate = 0.0;
    unsigned int m_bufferSize = 0;
    // The server's period as its callback told; set apart until the next look.
    std::atomic<unsigned int> m_period { 0 };
    std::atomic<bool> m_periodChanged { false };
    // The longest block of the open streams: ORVIX's latency beside the period.
    std::atomic<unsigned int> m_blockFrames { 0 };
    PaHostApiIndex m_hostApiIndex = 0;
    // A deque: records handed out stay where they are as devices are added.
    std::deque<Device> m_devices;
    std::vector<std::unique_ptr<Stream>> m_streams;
    // The running streams the process callback serves.
    std::array<std::atomic<Stream *>, kMaxStreams> m_running {};
    std::atomic<bool> m_inProcess { false };
    std::atomic<bool> m_freewheeling { false };
    // When the last process cycle began, or the client opened (the steady
    // clock's count).
    std::atomic<std::chrono::steady_clock::rep> m_lastCycle { 0 };
};
