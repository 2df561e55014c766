// Feeds arbitrary bytes as a settings file through init, the upgrade steps and
// the reader of every record, then saves them back.
#include "settings/SettingsManager.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtGlobal>

namespace {
void quiet(QtMsgType, const QMessageLogContext &, const QString &)
{ }
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static bool once = [] {
        qInstallMessageHandler(quiet);
        // Passwords go to the key file: no desktop secret store is reached.
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        qunsetenv("DISPLAY");
        return true;
    }();
    (void)once;
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ORVIX.ini"));
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        f.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    SettingsManager store;
    if (store.init(path) == SettingsManager::SettingsOk
        && store.loadFromFile() == SettingsManager::SettingsOk)
        store.saveToFile();
    QDir(dir.filePath(QStringLiteral("vst3_states"))).removeRecursively();
    return 0;
}
