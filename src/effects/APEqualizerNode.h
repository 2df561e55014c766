#pragma once

#include "effects/APEffectNode.h"
#include "effects/Biquad.h"

#include <QList>
#include <QStringList>

#include <array>

// Ten-band graphic equaliser of the effects chain: peak filters at 32 Hz to
// 16 kHz in series on channel 0 (and channel 1 for a stereo source), plus the
// shared preset table (see EqualizerPresetTable). Lives on the audio
// processor thread; owned by the AudioProcessor's node list. Band and preset
// changes arrive queued between blocks; the static getters run on the GUI
// thread.
class APEqualizerNode : public APEffectNode
{
    Q_OBJECT
public:
    static constexpr int kBandCount = 10;

    APEqualizerNode();
    ~APEqualizerNode() override;

    static QStringList getPresetNames();
    static QList<double> getEQBandsFromPreset(QString name);

    void copyPresetToManual(QString presetName);

    QString currentPresetName() const { return m_currentPreset; }
    // The filter of band on channel 0 or 1 (for inspection).
    const Biquad &filter(int channel, int band) const;
    // False for a band at or above half the sample rate, which is left out.
    bool isBandUsable(int band) const;
    static float bandFrequency(int band);

public slots:
    APBaseNode::ErrorCode loadPreset(QString presetName);
    void setEQValue(int bandNum, double valueLog);
    void enable(bool enabled) override;
    void reset();

protected:
    void sourceConnected() override;
    void processActiveBlock(float *const *channels, int frames, const Fade &fade) override;
    void clearBadState() override;
    bool monoAsTwoReferences() const override { return false; }

private:
    float m_bandCount = 10.0f;
    float m_bandQ = 2.0f;
    QString m_currentPreset;
    std::array<Biquad, kBandCount> m_left;
    std::array<Biquad, kBandCount> m_right;
    std::array<bool, kBandCount> m_usable {};
    bool m_filtersBuilt = false;
};
