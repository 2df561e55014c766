/*
 * Filters a channel through ten peak sections in series, one per band, and keeps the band gains in
 * step with a preset table. sourceConnected() designs the sections for the sample rate at 0 dB,
 * setEQValue() changes the gain of one band on both channels, and processActiveBlock() runs the
 * samples through them. loadPreset() works by calling setEQValue() band by band, so it too needs a
 * connected source. While the manual preset is current, band changes are also written to the
 * table.
 */
#include "effects/APEqualizerNode.h"

#include "effects/EqualizerPresetTable.h"

#include <QDebug>

#include <algorithm>

namespace {
constexpr float kFrequencies[APEqualizerNode::kBandCount]
    = { 32, 64, 125, 250, 500, 1000, 2000, 4000, 8000, 16000 };
}

APEqualizerNode::APEqualizerNode()
    : m_currentPreset(EqualizerPresetTable::manualName())
{
    logCreated();
}

APEqualizerNode::~APEqualizerNode()
{
    logDeleted();
    // The wait belongs in this destructor: the filter arrays are destroyed once its body ends, and
    // a running block still uses them.
    waitWhileProcessing();
}

float APEqualizerNode::bandFrequency(int band)
{
    return band >= 0 && band < kBandCount ? kFrequencies[band] : 0.0f;
}

const Biquad &APEqualizerNode::filter(int channel, int band) const
{
    // Any channel other than 0 selects the second set, and at() throws for a band outside 0 to 9.
    return channel == 0 ? m_left.at(std::size_t(band)) : m_right.at(std::size_t(band));
}

bool APEqualizerNode::isBandUsable(int band) const
{
    return band >= 0 && band < kBandCount && m_usable[std::size_t(band)];
}

QStringList APEqualizerNode::getPresetNames()
{
    QStringList names = EqualizerPresetTable::keys();
    // Removing and prepending moves the manual entry to the front without listing it twice.
    names.removeOne(EqualizerPresetTable::manualName());
    names.prepend(EqualizerPresetTable::manualName());
    return names;
}

QList<double> APEqualizerNode::getEQBandsFromPreset(QString name)
{
    QList<double> bands = EqualizerPresetTable::bands(name);
    if (bands.isEmpty())
        qWarning().noquote() << QStringLiteral("EQ preset %1 not found").arg(name);
    return bands;
}

void APEqualizerNode::sourceConnected()
{
    const float rate = float(m_nodeParams.inSampleRate);
    // m_bandCount is a float, hence the conversion. It must not exceed kBandCount, the size of the
    // arrays indexed here.
    for (int i = 0; float(i) < m_bandCount; ++i) {
        // The design takes the frequency as a fraction of the sample rate. At 22050 Hz the 8000 Hz
        // band gives about 0.363 and is used, while 16000 Hz gives about 0.726 and is left out.
        const double f = double(kFrequencies[i] / rate);
        // At or above half the rate the peak design is meaningless (and may
        // be unstable), so such a band is left out.
        const bool usable = rate > 0.0f && f > 0.0 && f < 0.5;
        m_usable[std::size_t(i)] = usable;
        // A rebuilt band starts at 0 dB with empty memory, so only gains set after this call are
        // heard.
        m_left[std::size_t(i)] = usable ? Biquad(Biquad::Peak, f, m_bandQ, 0.0) : Biquad();
        m_right[std::size_t(i)] = usable ? Biquad(Biquad::Peak, f, m_bandQ, 0.0) : Biquad();
    }
    m_filtersBuilt = true;
}

void APEqualizerNode::setEQValue(int bandNum, double valueLog)
{
    if (!m_connected) {
        setLastError(
            ORVIX_METHOD + QStringLiteral("Node is not connected"), NotConnected, LOG_CRITICAL);
        return;
    }
    if (bandNum < 0 || bandNum >= kBandCount) {
        setLastError(ORVIX_METHOD + QStringLiteral("EQ band %1 does not exist").arg(bandNum),
            PortDoesNotExist, LOG_WARNING);
        return;
    }
    // A left-out band has no filter to change, but its value still reaches the manual preset below
    // and so is kept for a later rate.
    if (m_filtersBuilt && m_usable[std::size_t(bandNum)]) {
        m_left[std::size_t(bandNum)].setGainDb(valueLog);
        m_right[std::size_t(bandNum)].setGainDb(valueLog);
    }
    // Only edits made under the manual preset are stored; loading a named preset must leave the
    // manual bands alone.
    if (m_currentPreset == EqualizerPresetTable::manualName())
        EqualizerPresetTable::setManualBand(bandNum, valueLog);
    qDebug().noquote()
        << QStringLiteral("Changed EQ band %1 to %2 dB").arg(bandNum).arg(valueLog, 0, 'g', 6);
}

APBaseNode::ErrorCode APEqualizerNode::loadPreset(QString presetName)
{
    const QList<double> bands = EqualizerPresetTable::bands(presetName);
    if (bands.isEmpty()) {
        setLastError(ORVIX_METHOD + QStringLiteral("EQ preset %1 not found").arg(presetName),
            PresetNotFound, LOG_WARNING);
        return PresetNotFound;
    }
    // The name has to change before the bands are applied. With the manual preset still current,
    // setEQValue() would overwrite the user's manual bands with those of the preset being loaded.
    m_currentPreset = presetName;
    // A list shorter than ten entries leaves the remaining bands at their present gain.
    for (int band = 0; band < kBandCount && band < bands.size(); ++band)
        setEQValue(band, bands[band]);
    return NoError;
}

void APEqualizerNode::copyPresetToManual(QString presetName)
{
    if (!EqualizerPresetTable::copyToManual(presetName)) {
        setLastError(ORVIX_METHOD + QStringLiteral("EQ preset %1 not found").arg(presetName),
            PresetNotFound, LOG_WARNING);
        return;
    }
    // Loading the manual preset applies the copied bands and makes it current, so later edits go
    // into the table.
    loadPreset(EqualizerPresetTable::manualName());
}

void APEqualizerNode::enable(bool enabled)
{
    APEffectNode::enable(enabled);
}

void APEqualizerNode::reset()
{ }

void APEqualizerNode::processActiveBlock(float *const *channels, int frames, const Fade &fade)
{
    if (!m_filtersBuilt)
        return;
    for (int ch = 0; ch < 2; ++ch) {
        float *s = channels[ch];
        // The second entry is null unless the source has exactly two channels.
        if (!s)
            continue;
        auto &filters = ch == 0 ? m_left : m_right;
        for (int m = 0; m < frames; ++m) {
            float x = s[m];
            for (int b = 0; b < kBandCount; ++b) {
                if (m_usable[std::size_t(b)])
                    x = filters[std::size_t(b)].processSample(x);
            }
            // The fade comes after the filters, so their memory follows the full-level signal and
            // holds no trace of the ramp.
            s[m] = x * fade.at(m);
        }
    }
}

void APEqualizerNode::clearBadState()
{
    // A channel's bands run in series: one bad memory feeds all after it.
    for (auto *filters : { &m_left, &m_right }) {
        const bool bad = std::any_of(filters->begin(), filters->end(),
            [](const Biquad &filter) { return !filter.hasSaneState(); });
        // Only this channel's memory is zeroed; coefficients and gains stay, and the other channel
        // plays on undisturbed.
        if (bad) {
            for (Biquad &filter : *filters)
                filter.clearState();
        }
    }
}
