#pragma once

#include "TestGuard.h"

#include <QDir>
#include <QString>

// The plug-ins built by others that the real-interface tests load: the VST3
// SDK's sample plug-ins in ../shared/vst3/plugins beside the source tree
// (ORVIX_VST3_REAL_PLUGINS names another folder). Test main thread.
namespace RealVst3Plugins {

inline QString folder()
{
    const QString given = qEnvironmentVariable("ORVIX_VST3_REAL_PLUGINS");
    if (!given.isEmpty())
        return given;
    return QDir::cleanPath(TestGuard::sourceDir() + QStringLiteral("/../shared/vst3/plugins"));
}

inline bool present()
{
    return QDir(folder()).exists(QStringLiteral("again.vst3"));
}

inline QString bundle(const QString &name)
{
    return folder() + QLatin1Char('/') + name + QStringLiteral(".vst3");
}

const QString kAGainUid = QStringLiteral("84E8DE5F92554F5396FAE4133C935A18");
const QString kADelayUid = QStringLiteral("0CDBB66985D548A9BFD8371909D24BB3");
const QString kHostCheckerUid = QStringLiteral("23FC190E02DD4499A8D2230E50617DA3");

} // namespace RealVst3Plugins

#define REQUIRE_REAL_VST3_PLUGINS()                                                                \
    do {                                                                                           \
        if (!RealVst3Plugins::present())                                                           \
            QSKIP("The VST3 SDK sample plug-ins (../shared/vst3/plugins beside the source tree) "  \
                  "are not here");                                                                 \
    } while (false)
