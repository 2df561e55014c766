/*
 * Writes a line at once while the interval timer is idle and then starts the timer; while it runs,
 * lines are only held and counted. When the interval ends, the held line goes out and the timer
 * starts again, but an interval with nothing held leaves it idle. Lines are therefore held only
 * while the timer runs.
 */
#include "RepeatedLogLine.h"

#include <QDebug>
#include <QMessageLogger>

RepeatedLogLine::RepeatedLogLine(QtMsgType type, int intervalMs, QObject *parent)
    : QObject(parent)
    , m_type(type)
{
    m_interval.setSingleShot(true);
    m_interval.setInterval(qMax(1, intervalMs));
    connect(&m_interval, &QTimer::timeout, this, &RepeatedLogLine::intervalEnded);
}

void RepeatedLogLine::setInterval(int ms)
{
    if (ms > 0)
        m_interval.setInterval(ms);
}

void RepeatedLogLine::log(const QString &line)
{
    if (m_interval.isActive()) {
        m_held = line;
        ++m_heldCount;
        return;
    }
    write(line, 1);
    m_interval.start();
}

void RepeatedLogLine::flush()
{
    m_interval.stop();
    if (m_heldCount > 0)
        write(m_held, m_heldCount);
    m_held.clear();
    m_heldCount = 0;
}

void RepeatedLogLine::intervalEnded()
{
    if (m_heldCount == 0)
        return;
    write(m_held, m_heldCount);
    m_held.clear();
    m_heldCount = 0;
    // Still coming: the next interval counts them again.
    m_interval.start();
}

void RepeatedLogLine::write(const QString &line, qint64 count) const
{
    // arg() works on the suffix alone, so a "%1" inside the line stays as it is. Five quick lines
    // give the first as it is, then the fifth with a count of 4.
    const QString text = count > 1
        ? line + QStringLiteral(" (%1 such lines since the last one written)").arg(count)
        : line;
    QMessageLogger logger(__FILE__, __LINE__, Q_FUNC_INFO);
    switch (m_type) {
    case QtDebugMsg:
        logger.debug().noquote() << text;
        break;
    case QtInfoMsg:
        logger.info().noquote() << text;
        break;
    case QtWarningMsg:
        logger.warning().noquote() << text;
        break;
    // QtFatalMsg lands here too and is logged as critical.
    default:
        logger.critical().noquote() << text;
        break;
    }
}
