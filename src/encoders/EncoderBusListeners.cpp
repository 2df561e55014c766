/*
 * Connects encoders to the streaming and recording signal sinks and keeps weak pointers to them,
 * so that each new graph can be joined to the same encoders. Registering connects at once if the
 * sink exists; otherwise the encoder waits in the list until attach runs. Sink pointers are read
 * from the shared node list at each call, so the current graph's sinks are used.
 */
#include "encoders/EncoderBusListeners.h"

#include "audio/APSignalSinkNode.h"
#include "audio/AudioChainNodes.h"
#include "encoders/Encoder.h"

#include <algorithm>

EncoderBusListeners::EncoderBusListeners(const AudioChainNodes &nodes) : m_chain(nodes) {}

void EncoderBusListeners::registerStreamingBusEncoder(Encoder *encoder)
{
    // A second connection would deliver every block twice to the same encoder.
    if (!encoder || m_streamingBusEncoders.contains(encoder))
        return;
    m_streamingBusEncoders.append(encoder);
    if (m_chain.streamingSignalSink)
        QObject::connect(m_chain.streamingSignalSink, &APSignalSinkNode::newAudioDataAvailableSignal,
            encoder, &Encoder::encodeSlot);
    changed();
}

void EncoderBusListeners::unregisterStreamingBusEncoder(Encoder *encoder)
{
    m_streamingBusEncoders.removeAll(encoder);
    if (encoder && m_chain.streamingSignalSink)
        QObject::disconnect(m_chain.streamingSignalSink,
            &APSignalSinkNode::newAudioDataAvailableSignal, encoder, &Encoder::encodeSlot);
    changed();
}

void EncoderBusListeners::setRecordingBusEncoder(Encoder *encoder)
{
    // The old encoder must be disconnected before the pointer is replaced, or it would go on
    // receiving blocks. Passing null just clears the bus.
    if (m_recordingBusEncoder && m_chain.recordingSignalSink)
        QObject::disconnect(m_chain.recordingSignalSink,
            &APSignalSinkNode::newAudioDataAvailableSignal, m_recordingBusEncoder.data(),
            &Encoder::encodeSlot);
    m_recordingBusEncoder = encoder;
    if (encoder && m_chain.recordingSignalSink)
        QObject::connect(m_chain.recordingSignalSink, &APSignalSinkNode::newAudioDataAvailableSignal,
            encoder, &Encoder::encodeSlot);
    changed();
}

void EncoderBusListeners::attach()
{
    // Encoders destroyed without unregistering leave null entries, which cannot be connected.
    m_streamingBusEncoders.removeAll(nullptr);
    for (const QPointer<Encoder> &encoder : std::as_const(m_streamingBusEncoders))
        QObject::connect(m_chain.streamingSignalSink, &APSignalSinkNode::newAudioDataAvailableSignal,
            encoder.data(), &Encoder::encodeSlot);
    if (m_recordingBusEncoder)
        QObject::connect(m_chain.recordingSignalSink, &APSignalSinkNode::newAudioDataAvailableSignal,
            m_recordingBusEncoder.data(), &Encoder::encodeSlot);
}

bool EncoderBusListeners::isStreamingBusBusy() const
{
    // Null entries can linger until the next attach, so a non-empty list alone does not mean busy.
    return std::any_of(m_streamingBusEncoders.cbegin(), m_streamingBusEncoders.cend(),
        [](const QPointer<Encoder> &e) { return !e.isNull(); });
}

bool EncoderBusListeners::isRecordingBusBusy() const
{
    return !m_recordingBusEncoder.isNull();
}
