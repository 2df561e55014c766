#pragma once

#include <QObject>

#include <array>

class MeterAnalysis;
class QString;
class TickClock;

// The analyses of the meter points that status, the web remote and the
// signal detection read: one per mixer channel with a meter (all but MASTER)
// and the stream meter of the main window, which measures the STREAM bus with
// settings of its own. The chain's signal sinks feed them; the mixer's and
// the main window's meters show them (VUMeterWidget::setAnalysis), window or
// not. GUI thread; owned by the main window, made before the mixer window and
// the main meter that show it.
class MeterPoints : public QObject
{
    Q_OBJECT

public:
    // clock: the time of every analysis's ticks, timers and detection; null
    // for the system clock. It must outlive the meter points.
    explicit MeterPoints(QObject *parent = nullptr, TickClock *clock = nullptr);
    ~MeterPoints() override;

    // One of MixerControls' channel words; null for MASTER and other words.
    MeterAnalysis *channel(const QString &word) const;
    MeterAnalysis *stream() const { return m_stream; }

private:
    static constexpr int kChannelCount = 8;
    std::array<MeterAnalysis *, kChannelCount> m_channels {};
    MeterAnalysis *m_stream;
};
