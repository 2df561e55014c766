#pragma once

#include <QList>
#include <QPointer>

#include <functional>

struct AudioChainNodes;
class Encoder;

// The encoders that listen to the audio chain's streaming and recording buses:
// the stations' encoders and the recording's. Each new graph gets them attached
// to its bus signal sinks; the chain asks whether a bus is in use before it
// changes the bus format. GUI thread; owned by the main window beside the audio
// chain service, whose node list it reads. The encoders are held weakly.
class EncoderBusListeners
{
public:
    explicit EncoderBusListeners(const AudioChainNodes &nodes);

    void registerStreamingBusEncoder(Encoder *encoder);
    void unregisterStreamingBusEncoder(Encoder *encoder);
    void setRecordingBusEncoder(Encoder *encoder);
    // Joins the listeners to the signal sinks of the graph just built.
    void attach();
    bool isStreamingBusBusy() const;
    bool isRecordingBusBusy() const;
    // Called after a listener came or went.
    void setChangedCallback(std::function<void()> changed) { m_changed = std::move(changed); }

private:
    const AudioChainNodes &m_chain;
    QList<QPointer<Encoder>> m_streamingBusEncoders;
    QPointer<Encoder> m_recordingBusEncoder;
    std::function<void()> m_changed;

    void changed() const
    {
        if (m_changed)
            m_changed();
    }
};
