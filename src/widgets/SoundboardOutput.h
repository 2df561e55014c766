#pragma once

#include <QMetaObject>

class APGainNode;
class APSignalSinkNode;
class QSlider;
class VUMeterWidget;

// The sound board's way out: the volume slider onto the volume gain node, the
// normalisation gain of the last triggered pad onto its node, and the one
// kept connection from the signal sink to the level meter. GUI thread; owned
// by the sound board, the nodes by its owner, the slider and meter by its form.
class SoundboardOutput
{
public:
    SoundboardOutput(QSlider *volume, VUMeterWidget *meter);

    void setGainNode(APGainNode *node);
    // Slider value / 100 onto the volume node.
    void applyVolume();
    void setNormalizationGainNode(APGainNode *node);
    void setNormalizationGain(double linear);
    double normalizationGain() const { return m_normalizationGain; }
    void setSignalSinkNode(APSignalSinkNode *sink);

private:
    QSlider *m_volume;
    VUMeterWidget *m_meter;
    APGainNode *m_gainNode = nullptr;
    APGainNode *m_normalizationGainNode = nullptr;
    double m_normalizationGain = 1.0;
    APSignalSinkNode *m_sink = nullptr;
    QMetaObject::Connection m_meterConnection;
};
