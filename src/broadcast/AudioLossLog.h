#pragma once

#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QTimer>

#include <deque>
#include <functional>

// Tells the log once per spell of audio the graph dropped (its inputs' rings
// overrun while it fell behind), with the VST3 plug-in that took the time:
// the one whose block has been inside for long, else the one whose
// processing cost most of the time just before the drops began or in the
// blocks that came late since; and, once the graph keeps up again, how much
// the spell cost. A spell that names no plug-in at its first look is looked
// at for up to kSpellLookMs before its line says so. Looks every kIntervalMs. GUI thread; owned
// by the main window, which fills its hooks once.
class AudioLossLog : public QObject
{
    Q_OBJECT

public:
    // A plug-in's name and the nanoseconds its processing took so far.
    using PluginCosts = QList<QPair<QString, qint64>>;
    struct Hooks
    {
        // Seconds of captured audio dropped so far in the run.
        std::function<double()> lostSeconds;
        // Audio is being dropped now.
        std::function<bool()> losing;
        // The plug-in whose block is inside for a while now; empty: none.
        std::function<QString()> heldBy;
        std::function<PluginCosts()> pluginCosts;
    };

    static constexpr int kIntervalMs = 250;
    // The costs looked back on when a spell starts.
    static constexpr int kLookBackMs = 3000;
    // A plug-in is named when it took at least this share of that time.
    static constexpr double kNamedShare = 0.3;
    // How long into a spell its plug-in is still looked for.
    static constexpr int kSpellLookMs = 750;

    explicit AudioLossLog(Hooks hooks, QObject *parent = nullptr);

    void start();
    void stop() { m_timer.stop(); }
    // One look at the time nowMs (a steady clock).
    void check(qint64 nowMs);

private:
    struct Sample
    {
        qint64 atMs = 0;
        PluginCosts costs;
    };
    // The plug-in that took kNamedShare of the time since then; empty: none.
    static QString costliestPlugin(const PluginCosts &now, qint64 nowMs, const Sample &then);
    // The spell's first line, with the plug-in found by now or none.
    void tellSpell(const QString &held, const QString &costly);

    Hooks m_hooks;
    QTimer m_timer;
    std::deque<Sample> m_samples;
    bool m_inSpell = false;
    // The spell's first line is not written yet; the costs just before it.
    bool m_spellUntold = false;
    Sample m_beforeSpell;
    qint64 m_spellStartMs = 0;
    double m_lostAtSpellStart = 0.0;
    double m_lastLost = 0.0;
};
