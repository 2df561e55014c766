/*
 * Creates one analysis per mixer strip except the master, plus one for the stream meter, all as
 * children of this object, and looks a strip's analysis up by its channel word.
 */
#include "audio/MeterPoints.h"

#include "audio/MeterAnalysis.h"
#include "audio/MixerControls.h"

namespace {

// The master strip's meter is never fed: it keeps the widget's own analysis.
constexpr int kMasterIndex = 7;

} // namespace

MeterPoints::MeterPoints(QObject *parent, TickClock *clock)
    : QObject(parent)
    , m_stream(new MeterAnalysis(this, clock))
{
    // channel() uses an index from MixerControls on this object's array, so the two counts must
    // agree.
    static_assert(kChannelCount == MixerControls::kChannelCount);
    for (int i = 0; i < kChannelCount; ++i) {
        if (i != kMasterIndex)
            m_channels[size_t(i)] = new MeterAnalysis(this, clock);
    }
}

MeterPoints::~MeterPoints() = default;

MeterAnalysis *MeterPoints::channel(const QString &word) const
{
    const int index = MixerControls::channelIndex(word);
    return index >= 0 ? m_channels[size_t(index)] : nullptr;
}
