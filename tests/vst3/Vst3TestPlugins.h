#pragma once

#include "TestGuard.h"

#include <QString>
#include <QStringList>

#include <dlfcn.h>

// Paths of the test plug-in bundles and the controls that the probe and gain
// modules export. The test holds its own handle on a module, so its settings
// and call log outlive the host's loads and unloads. Test main thread.
namespace Vst3TestPlugins {

inline QString bundle(const QString &name)
{
    return TestGuard::binDir() + QStringLiteral("/vst3/") + name + QStringLiteral(".vst3");
}

inline QString binary(const QString &name)
{
    return bundle(name) + QStringLiteral("/Contents/x86_64-linux/") + name + QStringLiteral(".so");
}

inline void *module(const QString &name)
{
    return ::dlopen(binary(name).toUtf8().constData(), RTLD_NOW | RTLD_LOCAL);
}

template <class Fn> Fn symbol(const QString &moduleName, const char *name)
{
    return reinterpret_cast<Fn>(::dlsym(module(moduleName), name));
}

// The probe: settings and call log.
inline void probeReset()
{
    symbol<void (*)()>(QStringLiteral("OrvixProbe"), "orvixProbeReset")();
}
inline void probeSet(const char *key, int value)
{
    symbol<void (*)(const char *, int)>(QStringLiteral("OrvixProbe"), "orvixProbeSet")(key, value);
}
// "key" (set to 1) or "key=value" each.
inline void probeSetAll(const QStringList &settings)
{
    for (const QString &s : settings) {
        const QStringList kv = s.split(QLatin1Char('='));
        probeSet(kv.at(0).toUtf8().constData(), kv.size() > 1 ? kv.at(1).toInt() : 1);
    }
}
inline QStringList probeLog()
{
    const char *text = symbol<const char *(*)()>(QStringLiteral("OrvixProbe"), "orvixProbeLog")();
    return QString::fromUtf8(text).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

inline QStringList gainLog()
{
    const char *text = symbol<const char *(*)()>(QStringLiteral("OrvixGain"), "orvixGainLog")();
    return QString::fromUtf8(text).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}
inline void gainClearLog()
{
    symbol<void (*)()>(QStringLiteral("OrvixGain"), "orvixGainClearLog")();
}

// The misbehaving effects: their classes, and the controls of their faults.
inline const QString kSlowUid = QStringLiteral("0D0E0F0111112222333344445555DDD1");
inline const QString kStuckUid = QStringLiteral("0D0E0F0211112222333344445555DDD2");
inline const QString kRefuseSetupUid = QStringLiteral("0D0E0F0311112222333344445555DDD3");
inline const QString kRefuseActivateUid = QStringLiteral("0D0E0F0411112222333344445555DDD4");
inline void misbehaveSet(const char *key, int value)
{
    symbol<void (*)(const char *, int)>(QStringLiteral("OrvixMisbehave"), "orvixMisbehaveSet")(
        key, value);
}
inline int misbehaveStuckCalls()
{
    return symbol<int (*)()>(QStringLiteral("OrvixMisbehave"), "orvixMisbehaveStuckCalls")();
}
inline void misbehaveRelease()
{
    symbol<void (*)()>(QStringLiteral("OrvixMisbehave"), "orvixMisbehaveRelease")();
}
inline void misbehaveReset()
{
    symbol<void (*)()>(QStringLiteral("OrvixMisbehave"), "orvixMisbehaveReset")();
}

} // namespace Vst3TestPlugins
