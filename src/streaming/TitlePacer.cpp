/*
 * Thins out a stream of titles. offer() delivers at once after a quiet interval, and otherwise
 * holds the title and lets a single-shot timer hand it over when the interval ends. Both ways end
 * in deliver(), which restarts the clock that offer() measures against.
 */
#include "TitlePacer.h"

#include <utility>

TitlePacer::TitlePacer(int intervalMs, Deliver deliver, QObject *parent)
    : QObject(parent)
    , m_deliver(std::move(deliver))
    , m_intervalMs(qMax(1, intervalMs))
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &TitlePacer::deliverHeld);
}

void TitlePacer::setInterval(int ms)
{
    if (ms > 0)
        m_intervalMs = ms;
}

void TitlePacer::offer(const QString &title)
{
    // The timer may keep running here; deliverHeld then finds nothing to pass on.
    if (m_changesOnly && m_delivered && title == m_last) {
        // Back to what was delivered: nothing changed after all.
        m_holding = false;
        m_held.clear();
        return;
    }
    // With an interval of 1000: A at 0 goes at once, B at 300 is held and starts the timer for
    // 700, C at 600 replaces B, and C goes out at 1000.
    if (!m_timer.isActive() && (!m_delivered || m_sinceDelivery.elapsed() >= m_intervalMs)) {
        deliver(title);
        return;
    }
    m_held = title;
    m_holding = true;
    if (!m_timer.isActive())
        m_timer.start(int(qMax<qint64>(1, m_intervalMs - m_sinceDelivery.elapsed())));
}

void TitlePacer::flush()
{
    m_timer.stop();
    deliverHeld();
}

void TitlePacer::reset()
{
    m_timer.stop();
    m_holding = false;
    m_held.clear();
    m_delivered = false;
    m_last.clear();
}

void TitlePacer::deliverHeld()
{
    if (!m_holding)
        return;
    // Cleared before delivering, so that a title offered from inside the receiver is not wiped
    // afterwards.
    m_holding = false;
    deliver(std::exchange(m_held, QString()));
}

void TitlePacer::deliver(const QString &title)
{
    m_delivered = true;
    m_last = title;
    m_sinceDelivery.start();
    // Last: the receiver may offer the next title from inside.
    m_deliver(title);
}
