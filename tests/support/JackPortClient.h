#pragma once

#include <QByteArray>
#include <QList>

#include <atomic>
#include <mutex>
#include <vector>

typedef struct _jack_client jack_client_t;
typedef struct _jack_port jack_port_t;

// A JACK client of the test's own on the server JACK_DEFAULT_SERVER names,
// as a mixer, a tone generator or a recorder is: audio ports of the names
// given, registered in the order given, each output carrying a constant of
// its own (its number in the name over 100, "out_7" 0.07), so that a
// reader can tell which port a channel carries. It can leave and come back
// (stop, start). Test main thread; the process callback is JACK's. Stop it
// before the server stops.
class JackPortClient
{
public:
    ~JackPortClient();

    // Outputs and inputs by their short names, registered in this order.
    bool start(const QByteArray &name, const QList<QByteArray> &outputs,
        const QList<QByteArray> &inputs = {});
    void stop();
    bool isRunning() const { return m_client != nullptr; }
    QByteArray name() const { return m_name; }

    // The longest run of silent frames on the first input since the start
    // or the last forgetSilence(); the frames it got at all.
    long longestSilence() const { return m_longestSilence.load(); }
    long framesHeard() const { return m_heard.load(); }
    void forgetSilence();

    // Outputs taken away or registered again while the client stays, as a
    // mixer does when its output layout changes; a port renamed in place
    // (its links stay).
    bool unregisterOutputs(const QList<QByteArray> &names);
    bool registerOutputs(const QList<QByteArray> &names);
    bool renamePort(const QByteArray &from, const QByteArray &to);

    // Its next cycle takes that long, as an overloaded client's does: the
    // server counts an xrun.
    void stallOnce(int ms) { m_stallMs.store(ms); }

    // "out_1" .. "out_<count>", or the other way round.
    static QList<QByteArray> numbered(const char *prefix, int count, bool reversed = false);
    // What an output of that short name carries.
    static float valueOf(const QByteArray &portName);

private:
    static int process(unsigned int frames, void *self);

    jack_client_t *m_client = nullptr;
    QByteArray m_name;
    // Held while the outputs change; a cycle that meets it plays nothing.
    std::mutex m_portsMutex;
    std::vector<jack_port_t *> m_outputs;
    std::vector<float> m_values;
    jack_port_t *m_firstInput = nullptr;
    std::atomic<bool> m_forget { false };
    std::atomic<int> m_stallMs { 0 };
    std::atomic<long> m_longestSilence { 0 };
    std::atomic<long> m_heard { 0 };
    // The process thread's own.
    long m_silentRun = 0;
};
