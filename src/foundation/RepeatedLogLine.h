#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <QtGlobal>

// A log line that a sender from outside can make us repeat without end (its
// bad lines, the errors it provokes): the first is written at once, those
// that follow within the interval are counted and the last of them is
// written at its end with the count, so a flood costs one line an interval.
// The lines of one kind share one of these. GUI thread (its timer); a member
// of the object that logs through it.
class RepeatedLogLine : public QObject
{
    Q_OBJECT

public:
    static constexpr int kDefaultIntervalMs = 1000;

    explicit RepeatedLogLine(
        QtMsgType type, int intervalMs = kDefaultIntervalMs, QObject *parent = nullptr);

    // 0 or less keeps the present interval.
    void setInterval(int ms);
    // The line is the caller's own, already cut and cleaned.
    void log(const QString &line);
    // What is held is written now; the next line goes out at once.
    void flush();

private:
    void intervalEnded();
    void write(const QString &line, qint64 count) const;

    QtMsgType m_type;
    QTimer m_interval;
    QString m_held;
    qint64 m_heldCount = 0;
};
