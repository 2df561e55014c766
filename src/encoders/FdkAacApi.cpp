/*
 * Resolves the AAC encoder's C functions at run time and keeps them in one table that the whole
 * process uses. A name stored under a mutex selects the library; the loader opens it, looks up the
 * symbols into a local table, and copies that over the shared one only once they are all found.
 * The table itself has no lock, so loading has to finish before another thread reads it.
 */
#include "encoders/FdkAacApi.h"

#include <QDebug>
#include <QMutex>

#include <dlfcn.h>

namespace FdkAac {

namespace {

    QMutex &nameLock()
    {
        // Built on first use, so it is ready even for a caller that runs during static
        // initialisation.
        static QMutex lock;
        return lock;
    }

    QString &nameStore()
    {
        static QString name = QStringLiteral("libfdk-aac.so.2");
        return name;
    }

} // namespace

Api &api()
{
    static Api binding;
    return binding;
}

void setLibraryName(const QString &name)
{
    QMutexLocker locker(&nameLock());
    nameStore() = name;
}

QString libraryName()
{
    QMutexLocker locker(&nameLock());
    return nameStore();
}

} // namespace FdkAac

void loadFdkAacLibrary()
{
    FdkAac::Api &binding = FdkAac::api();
    // After a successful load, a name set later has no effect; after a failed one, the next call
    // tries again.
    if (binding.loaded)
        return;
    const QByteArray name = FdkAac::libraryName().toLocal8Bit();
    // Never unloaded: encoders of the whole process share the binding.
    void *library = dlopen(name.constData(), RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        qDebug().noquote() << "AAC library not available:" << QString::fromLocal8Bit(dlerror());
        return;
    }
    FdkAac::Api found;
    found.open = reinterpret_cast<FdkAac::OpenFn>(dlsym(library, "aacEncOpen"));
    found.setParam = reinterpret_cast<FdkAac::SetParamFn>(dlsym(library, "aacEncoder_SetParam"));
    found.getParam = reinterpret_cast<FdkAac::GetParamFn>(dlsym(library, "aacEncoder_GetParam"));
    found.encode = reinterpret_cast<FdkAac::EncodeFn>(dlsym(library, "aacEncEncode"));
    found.info = reinterpret_cast<FdkAac::InfoFn>(dlsym(library, "aacEncInfo"));
    found.close = reinterpret_cast<FdkAac::CloseFn>(dlsym(library, "aacEncClose"));
    if (!found.open || !found.setParam || !found.getParam || !found.encode || !found.info
        || !found.close) {
        qWarning().noquote() << "AAC library" << QString::fromLocal8Bit(name)
                             << "lacks an encoder entry point";
        // None of these pointers reached the shared table, so nothing refers to the library any
        // more.
        dlclose(library);
        return;
    }
    found.loaded = true;
    binding = found;
}
