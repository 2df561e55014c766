#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

// Passes on the latest of a stream of song titles at most once per interval:
// a title after a quiet interval at once, the titles that come within an
// interval only as the last of them, at its end. A sender that floods titles
// costs a few deliveries a second, and its last title still arrives.
// GUI thread; owned by the object that delivers through it.
class TitlePacer : public QObject
{
    Q_OBJECT

public:
    using Deliver = std::function<void(const QString &title)>;

    TitlePacer(int intervalMs, Deliver deliver, QObject *parent = nullptr);

    // 0 or less keeps the present interval.
    void setInterval(int ms);
    int interval() const { return m_intervalMs; }
    // Only titles other than the last one delivered are passed on (a log
    // names each change once).
    void setChangesOnly(bool changesOnly) { m_changesOnly = changesOnly; }

    void offer(const QString &title);
    // A held title is delivered now (its sender went away).
    void flush();
    // Nothing held and nothing delivered: the next title goes at once, even
    // one equal to the last (its source starts again).
    void reset();
    bool isHolding() const { return m_holding; }

private:
    void deliver(const QString &title);
    void deliverHeld();

    Deliver m_deliver;
    int m_intervalMs;
    bool m_changesOnly = false;
    QTimer m_timer;
    QElapsedTimer m_sinceDelivery;
    bool m_holding = false;
    QString m_held;
    bool m_delivered = false;
    QString m_last;
};
