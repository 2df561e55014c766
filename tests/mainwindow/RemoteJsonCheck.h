#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

// Outside judges of a JSON reply as a remote client sees it: jq's compact,
// key-sorted text of it (equal to the reply when the reply is compact and
// sorted) and Python's json module (loads it; reports null anywhere and paths
// that do not hold a Python int). Test thread; each call runs one process.
namespace RemoteJsonCheck {

inline QByteArray jqCompactSorted(const QByteArray &text)
{
    QProcess jq;
    jq.start(QStringLiteral("jq"), { QStringLiteral("-cS"), QStringLiteral(".") });
    if (!jq.waitForStarted())
        return QByteArray("<jq did not start>");
    jq.write(text);
    jq.closeWriteChannel();
    if (!jq.waitForFinished(30000) || jq.exitCode() != 0)
        return QByteArray("<jq failed> ") + jq.readAllStandardError();
    QByteArray out = jq.readAllStandardOutput();
    if (out.endsWith('\n'))
        out.chop(1);
    return out;
}

// Empty when Python is content; else what it found. A path is dotted keys,
// "*" standing for every element of an array ("stations.*.listeners").
inline QString pythonProblems(const QByteArray &text, const QStringList &intPaths, bool noNull)
{
    static const char *script = R"(
import json, sys
doc = json.loads(sys.stdin.buffer.read().decode("utf-8"))
problems = []
def nulls(v, where):
    if v is None:
        problems.append("null at " + where)
    elif isinstance(v, dict):
        for k, x in v.items():
            nulls(x, where + "." + k)
    elif isinstance(v, list):
        for i, x in enumerate(v):
            nulls(x, where + "." + str(i))
def ints(v, parts, where):
    if not parts:
        if type(v) is not int:
            problems.append("not an int at " + where + ": " + repr(v))
        return
    head, rest = parts[0], parts[1:]
    if head == "*":
        for i, x in enumerate(v):
            ints(x, rest, where + "." + str(i))
    elif not isinstance(v, dict) or head not in v:
        problems.append("missing " + where + "." + head)
    else:
        ints(v[head], rest, where + "." + head)
if sys.argv[1] == "1":
    nulls(doc, "$")
for path in sys.argv[2:]:
    ints(doc, path.split("."), "$")
print("\n".join(problems))
)";
    QProcess python;
    QStringList arguments
        = { QStringLiteral("-c"), QString::fromLatin1(script), noNull ? "1" : "0" };
    arguments += intPaths;
    python.start(QStringLiteral("/usr/bin/python3"), arguments);
    if (!python.waitForStarted())
        return QStringLiteral("python did not start");
    python.write(text);
    python.closeWriteChannel();
    if (!python.waitForFinished(30000) || python.exitCode() != 0)
        return QStringLiteral("python failed: ") + QString::fromUtf8(python.readAllStandardError());
    return QString::fromUtf8(python.readAllStandardOutput()).trimmed();
}

} // namespace RemoteJsonCheck
