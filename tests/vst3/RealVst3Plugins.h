#pragma once

#include "TestGuard.h"

#include <QDir>
#include <QFileInfo>
#include <QString>

// The plug-ins that others built (the SDK's samples), kept beside the
// checkout in ../shared/vst3/plugins; ORVIX_VST3_PLUGINS names another
// folder. Tests skip without them.
namespace RealVst3Plugins {

inline QString folder()
{
    const QString dir = qEnvironmentVariable("ORVIX_VST3_PLUGINS");
    return dir.isEmpty() ? QDir::cleanPath(TestGuard::sourceDir() + "/../shared/vst3/plugins")
                         : dir;
}

inline QString bundle(const QString &name)
{
    return folder() + QLatin1Char('/') + name + QStringLiteral(".vst3");
}

inline QString binary(const QString &name)
{
    return bundle(name) + QStringLiteral("/Contents/x86_64-linux/") + name + QStringLiteral(".so");
}

inline bool available()
{
    return QFileInfo(folder()).isDir();
}

} // namespace RealVst3Plugins

// Skips the running test when the real plug-ins are not there.
#define SKIP_WITHOUT_REAL_VST3_PLUGINS()                                                           \
    do {                                                                                           \
        if (!RealVst3Plugins::available())                                                         \
            QSKIP(qPrintable(RealVst3Plugins::folder() + QStringLiteral(" does not exist")));      \
    } while (false)
