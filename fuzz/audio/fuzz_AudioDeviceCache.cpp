// The audio device probe cache file, as a damaged or foreign file may hold it.
// With the first byte odd the target appends the right digest itself, so the
// reader behind the digest check is reached. Must never crash, hang or
// allocate past what the file holds; what loads saves and loads again the same.

#include "audio/PortAudioWrapper.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {
void quiet(QtMsgType, const QMessageLogContext &, const QString &)
{ }
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static bool once = [] {
        qInstallMessageHandler(quiet);
        return true;
    }();
    (void)once;
    static QTemporaryDir dir;
    if (size == 0)
        return 0;
    QByteArray file(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    if (data[0] & 1)
        file += QCryptographicHash::hash(file, QCryptographicHash::Md5);
    const QString path = dir.filePath(QStringLiteral("audio_devices.cache"));
    {
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        out.write(file);
    }
    PortAudioWrapper first(0.02f);
    first.setProbeCacheFile(path);
    first.loadProbeCache();
    const QMap<QString, PortAudioWrapper::ProbeRecord> loaded = first.probeCache();
    for (auto it = loaded.cbegin(); it != loaded.cend(); ++it)
        if (it.key() != it.value().displayName)
            std::abort();
    if (loaded.isEmpty() || !first.saveProbeCache())
        return 0;
    PortAudioWrapper second(0.02f);
    second.setProbeCacheFile(path);
    second.loadProbeCache();
    if (second.probeCache() != loaded)
        std::abort();
    return 0;
}
