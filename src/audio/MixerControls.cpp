/*
 * Builds the gain, mute and monitor controls of the mixer strips and fills them from the settings
 * record. One strip order ties everything together: the channel words, the control arrays and the
 * field tables share the same index, so a change of order has to be made in all of them.
 * Construction sets the ranges, brings the record into range and then loads it into the controls.
 */
#include "audio/MixerControls.h"

#include "audio/ControlValue.h"
#include "audio/SwitchValue.h"
#include "settings/SettingsManager.h"


#include <algorithm>
#include <cmath>

namespace {

constexpr int kMonitorIndex = 6;
constexpr int kMasterIndex = 7;

// A stored value the strips cannot show is brought into their range before the
// chain first reads the record; one that is no number takes the default.
template<typename T>
void clampInto(T &value, double low, double high)
{
    // NaN would pass through std::clamp, because comparisons with it are false, so it is caught
    // first. For a gain, 25 becomes 18, while infinity becomes 0 and not 18.
    if (!std::isfinite(double(value)))
        value = T(0);
    else
        value = T(std::clamp(double(value), low, high));
}

// The record's fields in the order of the strips.
std::array<double *, MixerControls::kChannelCount> gainFields(SettingsManager::MixerSettings &m)
{
    return {&m.input1Gain, &m.input2Gain, &m.playerGain, &m.remoteGain, &m.streamingGain,
        &m.recordingGain, &m.monitorGain, &m.masterGain};
}

// The pointers lead into the record itself, so a write through them changes the settings. A null
// entry marks a strip without such a field, here MASTER.
std::array<bool *, MixerControls::kChannelCount> muteFields(SettingsManager::MixerSettings &m)
{
    return {&m.input1Muted, &m.input2Muted, &m.playerMuted, &m.remoteMuted, &m.streamingMuted,
        &m.recordingMuted, &m.monitorMuted, nullptr};
}

std::array<bool *, MixerControls::kChannelCount> monitorFields(SettingsManager::MixerSettings &m)
{
    return {&m.input1MonitorEnabled, &m.input2MonitorEnabled, &m.playerMonitorEnabled,
        &m.remoteMonitorEnabled, &m.streamingMonitorEnabled, &m.recordingMonitorEnabled, nullptr,
        nullptr};
}

} // namespace

MixerControls::MixerControls(SettingsManager *settings, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
    , m_crossFader(new ControlValue(this))
{
    for (int i = 0; i < kChannelCount; ++i) {
        auto *gain = new ControlValue(this);
        gain->setRange(kGainMinimum, kGainMaximum);
        m_gains[size_t(i)] = gain;
        if (i != kMasterIndex)
            m_mutes[size_t(i)] = new SwitchValue(this);
        if (i != kMonitorIndex && i != kMasterIndex) {
            auto *monitor = new SwitchValue(this);
            // Switching the others off reports false, which the test ignores, so one choice does
            // not set off another round. Switching the chosen one off leaves no source chosen.
            connect(monitor, &SwitchValue::checkedChanged, this, [this, monitor](bool checked) {
                if (checked)
                    keepOneMonitor(monitor);
            });
            m_monitors[size_t(i)] = monitor;
        }
    }
    m_crossFader->setRange(-kCrossFaderLimit, kCrossFaderLimit);
    clampStoredValues();
    load();
}

MixerControls::~MixerControls() = default;

const QStringList &MixerControls::channelWords()
{
    static const QStringList words = {QStringLiteral("INPUT1"), QStringLiteral("INPUT2"),
        QStringLiteral("PLAYER"), QStringLiteral("ORVIX-LINK"), QStringLiteral("STREAM"),
        QStringLiteral("RECORDING"), QStringLiteral("MONITOR"), QStringLiteral("MASTER")};
    return words;
}

int MixerControls::channelIndex(const QString &channel)
{
    return int(channelWords().indexOf(channel));
}

ControlValue *MixerControls::gain(const QString &channel) const
{
    const int index = channelIndex(channel);
    return index >= 0 ? m_gains[size_t(index)] : nullptr;
}

SwitchValue *MixerControls::mute(const QString &channel) const
{
    const int index = channelIndex(channel);
    // MASTER has a valid index but an empty slot, so it gives null just like an unknown word.
    return index >= 0 ? m_mutes[size_t(index)] : nullptr;
}

SwitchValue *MixerControls::monitor(const QString &channel) const
{
    const int index = channelIndex(channel);
    return index >= 0 ? m_monitors[size_t(index)] : nullptr;
}

void MixerControls::clampStoredValues()
{
    auto &mixer = m_settings->mixerSettings;
    for (double *gain : gainFields(mixer))
        clampInto(*gain, kGainMinimum, kGainMaximum);
    clampInto(mixer.crossFader, -kCrossFaderLimit, kCrossFaderLimit);
    // Of several stored monitor sources only the one the chain plays stays.
    bool found = false;
    // The first set flag in strip order wins: with INPUT2 and PLAYER both stored, PLAYER is
    // cleared in the record.
    for (bool *flag : monitorFields(mixer)) {
        if (!flag)
            continue;
        if (*flag && found)
            *flag = false;
        found = found || *flag;
    }
}

void MixerControls::load()
{
    auto &mixer = m_settings->mixerSettings;
    const auto gains = gainFields(mixer);
    const auto mutes = muteFields(mixer);
    const auto monitors = monitorFields(mixer);
    for (size_t i = 0; i < size_t(kChannelCount); ++i) {
        m_gains[i]->setValue(*gains[i]);
        // The switches are missing exactly where the field tables hold null (index 7 for mutes, 6
        // and 7 for monitors), so this test also guards the dereference.
        if (m_mutes[i])
            m_mutes[i]->setChecked(*mutes[i]);
        if (m_monitors[i])
            m_monitors[i]->setChecked(*monitors[i]);
    }
    m_crossFader->setValue(double(mixer.crossFader));
}

void MixerControls::keepOneMonitor(SwitchValue *chosen)
{
    for (SwitchValue *monitor : m_monitors) {
        if (monitor && monitor != chosen)
            monitor->setChecked(false);
    }
}
