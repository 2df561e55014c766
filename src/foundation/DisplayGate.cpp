#include "DisplayGate.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace {

DisplayGate *s_gate = nullptr;
// The platform plug-in may start threads of its own that log.
std::mutex s_heldMutex;

} // namespace

DisplayGate::DisplayGate()
{
    s_gate = this;
    m_previous = qInstallMessageHandler(&DisplayGate::handle);
}

DisplayGate::~DisplayGate()
{
    open();
}

void DisplayGate::open()
{
    if (m_open)
        return;
    m_open = true;
    qInstallMessageHandler(m_previous);
    {
        const std::lock_guard<std::mutex> lock(s_heldMutex);
        s_gate = nullptr;
    }
    for (const Held &held : std::as_const(m_held)) {
        const QMessageLogContext context(held.file.isEmpty() ? nullptr : held.file.constData(),
            held.line, held.function.isEmpty() ? nullptr : held.function.constData(),
            held.category.isEmpty() ? nullptr : held.category.constData());
        m_previous(held.type, context, held.text);
    }
    m_held.clear();
}

void DisplayGate::handle(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    const std::lock_guard<std::mutex> lock(s_heldMutex);
    DisplayGate *gate = s_gate;
    if (!gate)
        return;
    if (type != QtFatalMsg) {
        gate->m_held.append({ type, QByteArray(context.category), QByteArray(context.file),
            QByteArray(context.function), context.line, text });
        return;
    }
    // The toolkit's own words ("Reinstalling the application may fix this
    // problem") mislead; the platform plug-in's first complaint says what
    // went wrong ("could not connect to display :5").
    QString reason;
    for (const Held &held : std::as_const(gate->m_held)) {
        if (held.category.startsWith("qt.qpa")) {
            reason = held.text;
            break;
        }
    }
    const QByteArray display = qgetenv("DISPLAY");
    const QString line = QStringLiteral("ORVIX: cannot open a window%1%2\n")
                             .arg(display.isEmpty() ? QString()
                                                    : QStringLiteral(" on display %1")
                                                          .arg(QString::fromLocal8Bit(display)),
                                 reason.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(reason));
    std::fputs(line.toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
    std::fflush(stdout);
    std::_Exit(1);
}

QString DisplayGate::platformOf(const QStringList &arguments)
{
    for (qsizetype i = 1; i + 1 < arguments.size(); ++i) {
        const QString &arg = arguments.at(i);
        if (arg == QLatin1String("-platform") || arg == QLatin1String("--platform"))
            return arguments.at(i + 1);
    }
    return qEnvironmentVariable("QT_QPA_PLATFORM");
}

QString DisplayGate::missingDisplay(
    const QString &platform, const QByteArray &display, const QByteArray &waylandDisplay)
{
    // A list ("wayland;xcb") is tried in order; a name may carry options
    // after a colon ("xcb:nomitshm").
    QStringList names;
    for (const QString &entry : platform.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        names << entry.section(QLatin1Char(':'), 0, 0).trimmed();
    names.removeAll(QString());
    const bool viaDefault = names.isEmpty();
    if (viaDefault)
        names << QStringLiteral("xcb");
    for (const QString &name : std::as_const(names)) {
        // Only X11 is known to need a variable; other plug-ins (offscreen,
        // wayland with its default socket, vnc) may start without one.
        if (name != QLatin1String("xcb") || !display.isEmpty())
            return {};
        // Without a choice, a Wayland session is not turned away here.
        if (viaDefault && !waylandDisplay.isEmpty())
            return {};
    }
    return QStringLiteral("ORVIX: no display to show the window on (DISPLAY is not set). "
                          "Start ORVIX in a desktop session, or set DISPLAY or QT_QPA_PLATFORM.");
}

QString DisplayGate::missingDisplay(const QStringList &arguments)
{
    return missingDisplay(platformOf(arguments), qgetenv("DISPLAY"), qgetenv("WAYLAND_DISPLAY"));
}
