#include "Announcer.h"

#include "WidgetClock.h"
#include "WidgetTimer.h"

#include <QAccessible>
#include <QApplication>
#include <QWidget>

#include <algorithm>
#include <limits>

namespace {

constexpr qint64 kNsPerMs = 1000000;
constexpr int kMinimumWaitMs = 250;
// Speech time per character, and the pause before and the cap of a hold.
constexpr qint64 kMsPerCharacter = 65;
constexpr qint64 kSpokenBaseMs = 400;
constexpr qint64 kSpokenCapMs = 6000;
constexpr qint64 kFocusBaseMs = 900;
constexpr qint64 kFocusCapMs = 6500;
// Read-back only; a running program never needs more.
constexpr qsizetype kKeptSpoken = 64;

QPointer<Announcer> g_announcer;

} // namespace

Announcer::Announcer(QObject *parent)
    : QObject(parent)
    , m_clock(WidgetClock::system())
    , m_busyUntilNs(std::numeric_limits<qint64>::min())
{ }

Announcer *Announcer::instance()
{
    if (!g_announcer && QCoreApplication::instance())
        g_announcer = new Announcer(QCoreApplication::instance());
    return g_announcer.data();
}

void Announcer::setClock(WidgetClock *clock)
{
    delete m_timer.data();
    m_clock = clock ? clock : WidgetClock::system();
    m_pending.clear();
    m_busyUntilNs = std::numeric_limits<qint64>::min();
}

void Announcer::setAssistiveTechnologyProbe(std::function<bool()> probe)
{
    m_probe = std::move(probe);
}

bool Announcer::isAssistiveTechnologyActive() const
{
    return m_probe ? m_probe() : QAccessible::isActive();
}

bool Announcer::isTimerRunning() const
{
    return m_timer && m_timer->isActive();
}

qint64 Announcer::holdMs(qsizetype length, qint64 baseMs, qint64 capMs)
{
    return std::min(kMsPerCharacter * qint64(length) + baseMs, capMs);
}

WidgetTimer *Announcer::timer()
{
    if (!m_timer) {
        m_timer = m_clock->createTimer(true, QCoreApplication::instance());
        connect(m_timer, &WidgetTimer::timeout, this, &Announcer::timerFired);
        if (!m_focusConnected) {
            if (auto *app = qobject_cast<QApplication *>(QCoreApplication::instance())) {
                connect(app, &QApplication::focusChanged, this, &Announcer::focusChanged);
                m_focusConnected = true;
            }
        }
    }
    return m_timer;
}

void Announcer::startTimerForBusy(int minimumMs)
{
    const qint64 now = m_clock->nowNs();
    // Compared first: an expired deadline may lie at the very bottom of the range.
    const qint64 leftNs = m_busyUntilNs > now ? m_busyUntilNs - now : 0;
    // Rounded up, so that the timer never fires before the deadline.
    const qint64 leftMs = (leftNs + kNsPerMs - 1) / kNsPerMs;
    timer()->start(int(std::max<qint64>(leftMs, minimumMs)));
}

void Announcer::announce(QObject *source, const QString &text, int politeness)
{
    if (!source || text.isEmpty() || !isAssistiveTechnologyActive())
        return;
    m_lastSource = source;
    if (politeness == Assertive) {
        speak(text, Assertive);
        m_busyUntilNs
            = m_clock->nowNs() + holdMs(text.size(), kSpokenBaseMs, kSpokenCapMs) * kNsPerMs;
        if (isTimerRunning())
            startTimerForBusy(kMinimumWaitMs);
        return;
    }
    m_pending.append(text);
    if (!isTimerRunning())
        startTimerForBusy(kMinimumWaitMs);
}

void Announcer::timerFired()
{
    if (m_clock->nowNs() < m_busyUntilNs) {
        startTimerForBusy(1);
        return;
    }
    const QString joined = m_pending.join(QStringLiteral(". "));
    m_pending.clear();
    if (joined.isEmpty())
        return;
    speak(joined, Polite);
    m_busyUntilNs
        = m_clock->nowNs() + holdMs(joined.size(), kSpokenBaseMs, kSpokenCapMs) * kNsPerMs;
}

void Announcer::focusChanged(QWidget *, QWidget *now)
{
    if (!now)
        return;
    qint64 ms = kFocusBaseMs;
    if (QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(now)) {
        QStringList parts;
        for (QAccessible::Text kind : { QAccessible::Name, QAccessible::Description }) {
            const QString part = iface->text(kind);
            if (!part.isEmpty())
                parts.append(part);
        }
        ms = holdMs(parts.join(QLatin1Char(' ')).size(), kFocusBaseMs, kFocusCapMs);
    }
    const qint64 deadline = m_clock->nowNs() + ms * kNsPerMs;
    if (deadline > m_busyUntilNs)
        m_busyUntilNs = deadline;
    if (isTimerRunning())
        startTimerForBusy(kMinimumWaitMs);
}

void Announcer::speak(const QString &text, int politeness)
{
    if (text.isEmpty())
        return;
    QObject *target = QApplication::focusWidget();
    if (!target)
        target = QApplication::activeWindow();
    if (!target)
        target = m_lastSource.data();
    if (!target)
        return;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent event(target, text);
    event.setPoliteness(politeness == Assertive ? QAccessible::AnnouncementPoliteness::Assertive
                                                : QAccessible::AnnouncementPoliteness::Polite);
    QAccessible::updateAccessibility(&event);
#endif
    Spoken entry;
    entry.text = text;
    entry.politeness = politeness;
    entry.target = target;
    entry.atNs = m_clock->nowNs();
    m_spoken.append(entry);
    if (m_spoken.size() > kKeptSpoken)
        m_spoken.removeFirst();
    emit spoken(text, politeness);
}

void announceForAccessibility(QObject *source, const QString &text, int politeness)
{
    if (!source || text.isEmpty())
        return;
    if (Announcer *announcer = Announcer::instance())
        announcer->announce(source, text, politeness);
}
