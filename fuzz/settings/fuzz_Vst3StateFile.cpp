// Feeds arbitrary bytes as a plug-in state file to the reader and the listing.
#include "settings/SettingsManager.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

namespace {
void quiet(QtMsgType, const QMessageLogContext &, const QString &)
{ }
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTemporaryDir dir;
    // Built on the first input and kept for the whole process, so later inputs share one store and
    // skip init.
    static SettingsManager *store = [] {
        qInstallMessageHandler(quiet);
        auto *s = new SettingsManager;
        s->init(dir.filePath(QStringLiteral("ORVIX.ini")));
        // QFile does not create missing directories; without this, the open below would fail and
        // the input would return unread.
        QDir().mkpath(s->getVst3StatesDirectory());
        return s;
    }();
    const QString slot = QStringLiteral("0f8fad5b-d9cb-469f-a165-70867728950e");
    const QString path = store->getVst3StatesDirectory() + QStringLiteral("x_AB_") + slot
        + QStringLiteral(".vststate");
    {
        // Truncate drops a longer earlier input's tail, and the scope's end flushes and closes the
        // file before the readers open it.
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        f.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    store->readVst3StateFile(path);
    store->loadVst3PluginStateBySlotId(slot);
    store->listVst3PluginStates();
    return 0;
}
