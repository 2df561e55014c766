#pragma once

#include "audio/APBaseNode.h"

// Shared frame of the in-place effect nodes (compressor, limiter, equaliser):
// one planar input and one output that shares the source's sample memory,
// the connection and pointer-refresh rules, the block guard and the
// click-free enable protocol (dry fade-out then processed fade-in, and the
// reverse). Samples that are not numbers or far beyond any level (see
// FiniteSamples) are silenced on the way in and out, so that none sticks in
// a filter's memory or reaches the next node. Lives on the audio processor
// thread like every node; owned by the AudioProcessor's node list. Setters
// and enable() run between blocks.
class APEffectNode : public APBaseNode
{
    Q_OBJECT
public:
    APEffectNode();
    ~APEffectNode() override;

    void updateAudioChannelPointers() override;
    ErrorCode connectSrcNode(APBaseNode *srcNode, int srcPortNum, int inPortNum) override;

    bool isActive() const { return m_active; }
    bool isFadeInPending() const { return m_fadeInPending; }
    bool isFadeOutPending() const { return m_fadeOutPending; }

public slots:
    void inSlot(APBaseNode *srcNode, int srcPortNum) override;
    virtual void enable(bool enabled);

protected:
    // A parameter that glides from its previous to its current value over
    // the next active block.
    struct Ramped
    {
        float previous = 0.0f;
        float current = 0.0f;

        // Per-sample increment for a block of n samples; 0 when unchanged.
        float step(int n) const
        {
            return (previous != current && n > 0) ? (current - previous) / float(n) : 0.0f;
        }
        float at(int i, float step) const
        {
            return previous != current ? previous + float(i) * step : current;
        }
        void commit() { previous = current; }
    };

    // The frame's ramp factor of sample i is start + i * step.
    struct Fade
    {
        float start = 1.0f;
        float step = 0.0f;
        float at(int i) const { return start + float(i) * step; }
    };

    // After the frame adopted the source's format: rate-dependent set-up.
    virtual void sourceConnected() = 0;
    // The node's own processing of one active block, in place. channels holds
    // the channel references (2 entries; a mono source appears twice for the
    // compressor and limiter). Each output sample is multiplied by fade.at(i).
    virtual void processActiveBlock(float *const *channels, int frames, const Fade &fade) = 0;
    // After an active block: ramps commit, the meter gets its level.
    virtual void activeBlockDone() { }
    // After an active block: a filter or envelope memory that no longer holds
    // a sane number is cleared, so that the node works again from the next
    // sample on (the frame silences what the block made of it).
    virtual void clearBadState() { }
    // A fade has completed: meters start afresh.
    virtual void meterReset() { }

    // Which source channels the node processes: the compressor and limiter
    // see a mono source as two references to channel 0; the equaliser
    // processes channel 1 only for exactly two channels.
    virtual bool monoAsTwoReferences() const { return true; }

    // Qualified name prefix of a method of the concrete class, as the
    // messages of every node spell it.
    QString methodPrefix(const char *returnType, const char *method) const;

    bool m_active = false;
    bool m_fadeInPending = false;
    bool m_fadeOutPending = false;
};
