/*
 * Passes volume and normalisation on to the gain nodes and feeds the meter from the current sink.
 * Nodes may be set, swapped or cleared at any time: the values live outside them, so a new node
 * gets its gain at once.
 */
#include "SoundboardOutput.h"

#include "VUMeterWidget.h"
#include "audio/APGainNode.h"
#include "audio/APSignalSinkNode.h"

#include <QSlider>

SoundboardOutput::SoundboardOutput(QSlider *volume, VUMeterWidget *meter)
    : m_volume(volume)
    , m_meter(meter)
{ }

void SoundboardOutput::setGainNode(APGainNode *node)
{
    m_gainNode = node;
    applyVolume();
}

void SoundboardOutput::applyVolume()
{
    // A slider value of 75 gives a linear gain of 0.75.
    if (m_gainNode)
        m_gainNode->setLinearGain(m_volume->value() / 100.0);
}

void SoundboardOutput::setNormalizationGainNode(APGainNode *node)
{
    m_normalizationGainNode = node;
    if (m_normalizationGainNode)
        m_normalizationGainNode->setLinearGain(m_normalizationGain);
}

void SoundboardOutput::setNormalizationGain(double linear)
{
    m_normalizationGain = linear;
    if (m_normalizationGainNode)
        m_normalizationGainNode->setLinearGain(linear);
}

void SoundboardOutput::setSignalSinkNode(APSignalSinkNode *sink)
{
    // The old sink is cut off first; otherwise two sinks would drive the meter after a swap.
    QObject::disconnect(m_meterConnection);
    m_meterConnection = {};
    m_sink = sink;
    if (m_sink)
        m_meterConnection = QObject::connect(m_sink, &APSignalSinkNode::meterBlockSignal,
            m_meter, &VUMeterWidget::meterBlockSlot);
    else
        m_meter->startFalloff();
}
