#pragma once

#include "widgets/SoundboardPlayback.h"

#include <QObject>
#include <QPointer>

// The player's sound board as the program runs it: its volume, its LIVE and
// monitor switches and the pad it plays or connects with that pad's progress.
// Commands, status documents and the web remote read and drive it; a
// SoundboardWidget shows it and plays the pads. GUI thread; owned by the
// player window.
class Soundboard : public QObject
{
    Q_OBJECT

public:
    static constexpr int kBankCount = 4;
    static constexpr int kPadsPerBank = 16;
    static constexpr int kPadCount = kBankCount * kPadsPerBank;
    static constexpr int kMaximumVolume = 200;

    explicit Soundboard(QObject *parent = nullptr);
    ~Soundboard() override;

    // The volume slider's value: 100 is unity, held to 0..200.
    int volume() const { return m_volume; }
    void setVolume(int volume);
    bool isOnAir() const { return m_onAir; }
    void setOnAir(bool on);
    bool isCueEnabled() const { return m_cueEnabled; }
    void setCueEnabled(bool on);

    // What plays the pads; set by the board's panel, which owns it.
    void setPlayback(const SoundboardPlayback *playback) { m_playback = playback; }
    // The linear index (bank x 16 + pad) of the playing or connecting pad, -1 for none.
    int playingPadIndex() const;
    int connectingPadIndex() const;
    bool playbackProgress(double &fraction, double &remainingSeconds) const;

signals:
    void volumeChanged(int volume);
    void onAirChanged(bool on);
    void cueChanged(bool on);

private:
    // Gone with the panel that owns it.
    QPointer<const SoundboardPlayback> m_playback;
    int m_volume = 100;
    bool m_onAir = true;
    bool m_cueEnabled = false;
};
