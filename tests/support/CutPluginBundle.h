#pragma once

#include <QDir>
#include <QFile>
#include <QString>

// An interrupted copy of a plug-in: a bundle "Cut.vst3" in folder whose
// module holds only the first bytes of binary. Returns the bundle's path,
// or empty when binary cannot be read or is not longer than that. Test
// main thread.
inline QString makeCutPluginBundle(const QString &folder, const QString &binary, int bytes = 4096)
{
    QFile whole(binary);
    if (!whole.open(QIODevice::ReadOnly) || whole.size() <= bytes)
        return QString();
    const QString bundle = folder + QStringLiteral("/Cut.vst3");
    if (!QDir().mkpath(bundle + QStringLiteral("/Contents/x86_64-linux")))
        return QString();
    QFile part(bundle + QStringLiteral("/Contents/x86_64-linux/Cut.so"));
    if (!part.open(QIODevice::WriteOnly) || part.write(whole.read(bytes)) != bytes)
        return QString();
    return bundle;
}
