#pragma once

#include <QList>
#include <QString>

#include <array>
#include <atomic>

typedef struct _jack_client jack_client_t;
typedef struct _jack_port jack_port_t;

// A device client of the test's own on the JACK server JACK_DEFAULT_SERVER
// names, as a hardware mixer's software is: output ports "out_1", "out_2",
// ... of which the loud ones carry a 1000 Hz tone at half scale and the rest
// silence. It registers more ports or takes the last ones away while it runs,
// as a mixer that loads its session port by port, or is set up anew with
// fewer, does. Test main thread; the tone is written on JACK's process
// thread. Close it before its server stops.
class JackMixerClient
{
public:
    static constexpr int kMaxPorts = 16;

    ~JackMixerClient();

    // A client of that name with ports output ports (0: none yet).
    bool open(const QString &name, int ports);
    void close();
    bool isOpen() const { return m_client != nullptr; }
    // Registers ports, or unregisters the last ones, until it has ports.
    bool setPortCount(int ports);
    int portCount() const { return m_count; }
    // The ports (counted from 1) that carry the tone.
    void setLoudPorts(const QList<int> &ports);

private:
    static int process(quint32 frames, void *self);

    jack_client_t *m_client = nullptr;
    std::array<std::atomic<jack_port_t *>, kMaxPorts> m_ports {};
    int m_count = 0;
    std::atomic<quint32> m_loud { 0 };
    // Odd while a cycle runs: a port leaves only between cycles.
    std::atomic<quint64> m_cycleEdges { 0 };
    double m_phase = 0.0;
    int m_sampleRate = 48000;
};
