/*
 * Prepares a test process through its environment and Qt's message handler. isolateHome() has to
 * run first, because Qt reads the platform and the standard folders from variables it sets; the
 * handler then watches the messages for the rest of the run.
 */
#include "TestGuard.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <cstdlib>
#include <memory>

namespace {

// Destroyed with the other statics at exit, which removes the folder.
std::unique_ptr<QTemporaryDir> g_home;
QtMessageHandler g_previous = nullptr;

void guardHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.contains(QLatin1String("QMetaObject::connectSlotsByName: No matching signal"))
        || message.contains(QLatin1String("QObject::connect: No such signal"))
        || message.contains(QLatin1String("QObject::connect: No such slot"))) {
        // qFail() records the failure but does not end the test function; the message still goes
        // on below.
        QTest::qFail(qPrintable(QStringLiteral("Broken connection: ") + message), context.file
                     ? context.file : __FILE__, context.line);
    }
    if (g_previous)
        g_previous(type, context, message);
}

} // namespace

namespace TestGuard {

void isolateHome()
{
    g_home = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/orvix-test-XXXXXX"));
    const QByteArray home = g_home->path().toUtf8();
    qputenv("HOME", home);
    qputenv("XDG_CONFIG_HOME", home + "/.config");
    qputenv("XDG_DATA_HOME", home + "/.local/share");
    qputenv("XDG_CACHE_HOME", home + "/.cache");
    qputenv("XDG_STATE_HOME", home + "/.local/state");
    qputenv("XDG_MUSIC_DIR", home + "/Music");
    const QByteArray runtime = home + "/.runtime";
    QDir().mkpath(QString::fromUtf8(runtime));
    // Owner-only access, as the XDG rules demand of the runtime folder; Qt warns about other
    // permissions.
    QFile::setPermissions(QString::fromUtf8(runtime), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", runtime);
    // A platform chosen by the caller stays; otherwise no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

QString homeDir()
{
    return g_home ? g_home->path() : QDir::homePath();
}

void installConnectionGuard()
{
    // Once per process: a second call would store guardHandler as its own predecessor, and it
    // would call itself without end.
    g_previous = qInstallMessageHandler(guardHandler);
}

QString sourceDir()
{
    // The environment wins over the path compiled in.
    const QString dir = qEnvironmentVariable("ORVIX_SOURCE_DIR");
    return dir.isEmpty() ? QStringLiteral(ORVIX_TEST_SOURCE_DIR) : dir;
}

QString binDir()
{
    const QString dir = qEnvironmentVariable("ORVIX_BIN_DIR");
    return dir.isEmpty() ? QStringLiteral(ORVIX_TEST_BIN_DIR) : dir;
}

} // namespace TestGuard
