#include "broadcast/AudioLossLog.h"

#include <QDebug>

#include <chrono>

AudioLossLog::AudioLossLog(Hooks hooks, QObject *parent)
    : QObject(parent)
    , m_hooks(std::move(hooks))
{
    m_timer.setInterval(kIntervalMs);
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

QString AudioLossLog::costliestPlugin(const PluginCosts &now, qint64 nowMs) const
{
    if (m_samples.empty())
        return {};
    const Sample &then = m_samples.front();
    const qint64 spanNs = (nowMs - then.atMs) * 1000000;
    if (spanNs <= 0)
        return {};
    QString name;
    qint64 most = 0;
    for (const auto &[plugin, cost] : now) {
        qint64 before = 0;
        for (const auto &[earlier, earlierCost] : then.costs)
            if (earlier == plugin)
                before = earlierCost;
        if (cost - before > most) {
            most = cost - before;
            name = plugin;
        }
    }
    return double(most) >= kNamedShare * double(spanNs) ? name : QString();
}

void AudioLossLog::check(qint64 nowMs)
{
    const PluginCosts costs = m_hooks.pluginCosts ? m_hooks.pluginCosts() : PluginCosts();
    const bool losing = m_hooks.losing && m_hooks.losing();
    const double lost = m_hooks.lostSeconds ? m_hooks.lostSeconds() : 0.0;
    if (losing && !m_inSpell) {
        m_inSpell = true;
        // What the first drop took is this spell's too.
        m_lostAtSpellStart = m_lastLost;
        const QString held = m_hooks.heldBy ? m_hooks.heldBy() : QString();
        const QString costly = held.isEmpty() ? costliestPlugin(costs, nowMs) : QString();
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
    } else if (!losing && m_inSpell) {
        m_inSpell = false;
        qInfo().noquote() << QStringLiteral("The audio graph keeps up again; %1 s of audio were dropped")
                                 .arg(qMax(0.0, lost - m_lostAtSpellStart), 0, 'f', 1);
    }
    m_lastLost = lost;
    m_samples.push_back({ nowMs, costs });
    while (m_samples.size() > 1 && nowMs - m_samples.front().atMs > kLookBackMs)
        m_samples.pop_front();
}
