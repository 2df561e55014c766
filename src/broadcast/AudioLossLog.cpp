/*
 * A repeating timer calls check(), which asks the hooks for the loss state and the plug-ins'
 * running cost totals, and turns changes between looks into log lines. A spell opens at the first
 * losing look and closes at the first look without loss. Earlier looks are kept in m_samples,
 * oldest first, so that costliestPlugin() can compare totals over a span. Each look is stored only
 * after it has been judged, so back() is still the previous look while a spell is being opened.
 */
#include "broadcast/AudioLossLog.h"

#include <QDebug>

#include <chrono>

AudioLossLog::AudioLossLog(Hooks hooks, QObject *parent)
    : QObject(parent)
    , m_hooks(std::move(hooks))
{
    m_timer.setInterval(kIntervalMs);
    // The steady clock keeps the spans right when the wall clock is set.
    connect(&m_timer, &QTimer::timeout, this, [this] {
        check(std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now().time_since_epoch())
                  .count());
    });
}

void AudioLossLog::start()
{
    m_timer.start();
}

QString AudioLossLog::costliestPlugin(const PluginCosts &now, qint64 nowMs, const Sample &then)
{
    // Milliseconds to nanoseconds, the unit of the costs. A look compared with itself has no span
    // and names nobody.
    const qint64 spanNs = (nowMs - then.atMs) * 1000000;
    if (spanNs <= 0)
        return {};
    QString name;
    qint64 most = 0;
    for (const auto &[plugin, cost] : now) {
        // The totals only grow in meaning by their difference; a plug-in absent from the earlier
        // look counts with its whole total.
        qint64 before = 0;
        for (const auto &[earlier, earlierCost] : then.costs)
            if (earlier == plugin)
                before = earlierCost;
        if (cost - before > most) {
            most = cost - before;
            name = plugin;
        }
    }
    // Over 3000 ms the winner needs at least 900 ms of processing, over a single 250 ms look 75
    // ms.
    return double(most) >= kNamedShare * double(spanNs) ? name : QString();
}

void AudioLossLog::tellSpell(const QString &held, const QString &costly)
{
    m_spellUntold = false;
    // Names and counts only: a plug-in's name is cut as the rack shows it.
    if (!held.isEmpty())
        qWarning().noquote() << "The audio graph drops audio: VST3 plugin" << held.left(200)
                             << "holds the audio thread and does not return from processing";
    else if (!costly.isEmpty())
        qWarning().noquote() << "The audio graph drops audio: it falls behind while VST3 plugin"
                             << costly.left(200) << "takes longer than real time";
    else
        qWarning().noquote()
            << "The audio graph drops audio: it falls behind, with no VST3 plugin taking the time";
}

void AudioLossLog::check(qint64 nowMs)
{
    const PluginCosts costs = m_hooks.pluginCosts ? m_hooks.pluginCosts() : PluginCosts();
    const bool losing = m_hooks.losing && m_hooks.losing();
    const double lost = m_hooks.lostSeconds ? m_hooks.lostSeconds() : 0.0;
    const auto heldBy = [this] { return m_hooks.heldBy ? m_hooks.heldBy() : QString(); };
    if (losing && !m_inSpell) {
        m_inSpell = true;
        // What the first drop took is this spell's too.
        m_lostAtSpellStart = m_lastLost;
        m_spellStartMs = nowMs;
        // The look before the drops is the base for later looks; on the very first look the
        // present one has to serve.
        m_beforeSpell = m_samples.empty() ? Sample { nowMs, costs } : m_samples.back();
        const QString held = heldBy();
        // A plug-in turned slow just now has cost little of the seconds
        // before: the last look's span counts as well as the look-back.
        QString costly;
        if (held.isEmpty() && !m_samples.empty()) {
            costly = costliestPlugin(costs, nowMs, m_samples.back());
            if (costly.isEmpty())
                costly = costliestPlugin(costs, nowMs, m_samples.front());
        }
        m_spellUntold = true;
        if (!held.isEmpty() || !costly.isEmpty())
            tellSpell(held, costly);
    } else if (m_inSpell && m_spellUntold) {
        // The late blocks since the spell began tell who took their time.
        const QString held = heldBy();
        const QString costly
            = held.isEmpty() ? costliestPlugin(costs, nowMs, m_beforeSpell) : QString();
        if (!held.isEmpty() || !costly.isEmpty() || !losing
            || nowMs - m_spellStartMs >= kSpellLookMs)
            tellSpell(held, costly);
    }
    if (!losing && m_inSpell) {
        m_inSpell = false;
        qInfo().noquote() << QStringLiteral("The audio graph keeps up again; %1 s of audio were dropped")
                                 .arg(qMax(0.0, lost - m_lostAtSpellStart), 0, 'f', 1);
    }
    // Updated last: the next spell takes this value as its starting point.
    m_lastLost = lost;
    m_samples.push_back({ nowMs, costs });
    while (m_samples.size() > 1 && nowMs - m_samples.front().atMs > kLookBackMs)
        m_samples.pop_front();
}
