/*
 * Turns pointer positions into xdotool arguments and runs them as one command line, so that the
 * sleeps between the steps of a drag are kept by xdotool itself.
 */
#include "XdoTool.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTest>

namespace XdoTool {

bool xdotool(const QStringList &steps, int settleMs)
{
    QProcess p;
    p.start(QStringLiteral("xdotool"), steps);
    if (!p.waitForStarted(5000))
        return false;
    QElapsedTimer t;
    t.start();
    // Polls with qWait, since waitForFinished would block the event loop.
    while (p.state() != QProcess::NotRunning && t.elapsed() < 20000)
        QTest::qWait(20);
    if (settleMs > 0)
        QTest::qWait(settleMs);
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

QStringList at(const QPoint &global)
{
    return { QStringLiteral("mousemove"), QString::number(global.x()),
        QString::number(global.y()) };
}

QStringList dragSteps(const QPoint &start, const QPoint &end)
{
    QStringList steps = at(start)
        + QStringList { QStringLiteral("mousedown"), QStringLiteral("1"), QStringLiteral("sleep"),
              QStringLiteral("0.2") };
    // From (0, 0) to (60, 30) the stops are (10, 5), (20, 10) and so on up to (60, 30).
    for (int i = 1; i <= 6; ++i)
        steps += at(start + (end - start) * i / 6)
            + QStringList { QStringLiteral("sleep"), QStringLiteral("0.12") };
    // The sixth stop is already at end, so one more pixel gives a last motion before the release.
    steps += at(end + QPoint(1, 0))
        + QStringList { QStringLiteral("sleep"), QStringLiteral("0.3"), QStringLiteral("mouseup"),
              QStringLiteral("1") };
    return steps;
}

} // namespace XdoTool
