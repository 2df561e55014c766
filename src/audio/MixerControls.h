#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <array>

class ControlValue;
class SettingsManager;
class SwitchValue;

// The mixer's controls as the program holds them: each channel's gain, the
// input crossfader, each channel's mute and the monitor choice, read from the
// Mixer settings record (clamped into what the mixer can show) when made. The
// mixer window's sliders and buttons show them; the remote commands, MIDI and
// the web remote reach them here, window or not. Without a button a switch
// flips itself, and one monitor source is chosen at most. The mixer window
// stores the changes in the record and applies them to the chain. GUI thread;
// owned by the main window, made before the mixer window.
class MixerControls : public QObject
{
    Q_OBJECT

public:
    static constexpr double kGainMinimum = -18.0;
    static constexpr double kGainMaximum = 18.0;
    static constexpr double kCrossFaderLimit = 100.0;
    // INPUT1, INPUT2, PLAYER, ORVIX-LINK, STREAM, RECORDING, MONITOR, MASTER.
    static constexpr int kChannelCount = 8;

    explicit MixerControls(SettingsManager *settings, QObject *parent = nullptr);
    ~MixerControls() override;

    // The channel words in the order of the mixer's strips, and a word's
    // place among them (-1 for other words).
    static const QStringList &channelWords();
    static int channelIndex(const QString &channel);

    // Null for words that have none: every channel has a gain, all but
    // MASTER a mute, all but MONITOR and MASTER a monitor choice.
    ControlValue *gain(const QString &channel) const;
    SwitchValue *mute(const QString &channel) const;
    SwitchValue *monitor(const QString &channel) const;
    ControlValue *crossFader() const { return m_crossFader; }

private:
    void clampStoredValues();
    void load();
    // A monitor source switched on switches the others off.
    void keepOneMonitor(SwitchValue *chosen);

    SettingsManager *m_settings;
    std::array<ControlValue *, kChannelCount> m_gains{};
    std::array<SwitchValue *, kChannelCount> m_mutes{};
    std::array<SwitchValue *, kChannelCount> m_monitors{};
    ControlValue *m_crossFader;
};
