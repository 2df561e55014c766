#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <functional>

class QWidget;
class WidgetClock;
class WidgetTimer;

// Speaks status changes to screen readers. Assertive texts go out at once;
// polite ones are queued, joined and held back while an assertive text or the
// reading of a newly focused control would still be talking. This toolkit has
// no announcement event yet, so what would be spoken is kept for read-back
// (the last texts, with their politeness and target); a toolkit that has one
// also gets the event. One process-wide object, created on first use as a
// child of the application object; GUI thread only.
class Announcer : public QObject
{
    Q_OBJECT

public:
    enum Politeness : int { Polite = 0, Assertive = 1 };

    struct Spoken
    {
        QString text;
        int politeness = Polite;
        QPointer<QObject> target;
        qint64 atNs = 0;
    };

    // Null before the application object exists.
    static Announcer *instance();

    // Does nothing without a source, without text or without an active
    // assistive technology.
    void announce(QObject *source, const QString &text, int politeness);

    // Whether an assistive technology listens; QAccessible::isActive when
    // empty. Tests stand in for a screen reader with it.
    void setAssistiveTechnologyProbe(std::function<bool()> probe);
    bool isAssistiveTechnologyActive() const;

    // The time source of the pacing; null for the system clock. Any queued
    // text and the pacing state are dropped.
    void setClock(WidgetClock *clock);
    WidgetClock *clock() const { return m_clock; }

    // Read-back: the texts handed to the screen reader, oldest first.
    QList<Spoken> spokenTexts() const { return m_spoken; }
    void clearSpoken() { m_spoken.clear(); }
    QStringList pendingTexts() const { return m_pending; }
    qint64 busyUntilNs() const { return m_busyUntilNs; }
    bool isTimerRunning() const;

signals:
    void spoken(const QString &text, int politeness);

private:
    explicit Announcer(QObject *parent);

    void speak(const QString &text, int politeness);
    void timerFired();
    void focusChanged(QWidget *old, QWidget *now);
    WidgetTimer *timer();
    // Starts or restarts the timer for the time left to busy-until, at least
    // minimumMs.
    void startTimerForBusy(int minimumMs);
    static qint64 holdMs(qsizetype length, qint64 baseMs, qint64 capMs);

    WidgetClock *m_clock;
    std::function<bool()> m_probe;
    QPointer<QObject> m_lastSource;
    QStringList m_pending;
    QPointer<WidgetTimer> m_timer;
    qint64 m_busyUntilNs;
    bool m_focusConnected = false;
    QList<Spoken> m_spoken;
};

// The one way every window speaks a status change: politeness 0 (polite,
// queued and paced) for ordinary news, 1 (assertive, at once) for errors and
// urgent changes. GUI thread.
void announceForAccessibility(QObject *source, const QString &text, int politeness);
