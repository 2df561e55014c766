// Outside input of the main window's services: a velnrc file of the earlier
// VELN program and the update check's version document from the web site.
// Must never crash, hang or read out of bounds, whatever the bytes.

#include "streaming/UpdateManager.h"
#include "streaming/VelnImporter.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_service_documents";
    static char *argv[] = { name, nullptr };
    static QCoreApplication app(argc, argv);
    static QTemporaryDir dir;
    // Every rejected file is logged; millions of those lines help nobody.
    static const QtMessageHandler quiet
        = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    Q_UNUSED(quiet);

    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    UpdateManager::Releases releases;
    QString error;
    UpdateManager::readVersionDocument(bytes, &releases, &error);

    const QString path = dir.filePath(QStringLiteral("velnrc"));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        file.write(bytes);
        file.close();
        VelnImporter importer;
        importer.configFilePath = path;
        importer.readVelnServerList();
    }
    return 0;
}
