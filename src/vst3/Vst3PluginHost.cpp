/*
 * Hosts one VST3 plug-in: checks its binary, loads the module, creates and initialises component
 * and controller, runs audio through them and shows the editor. A caller goes from loadPlugin to
 * setupProcessing, setActive and setProcessing, after which process hands blocks to the plug-in;
 * teardown undoes these steps in reverse. Edits from the controller wait in parameterTransfer
 * until the next block, while output values travel the other way through outputTransfer and a
 * process-wide timer that hands them to the controller. That timer and teardown share one mutex.
 * Editor and state calls use the same component and controller, kept in Private.
 */
#include "vst3/Vst3PluginHost.h"

#include "vst3/Vst3CrashGuard.h"
#include "vst3/Vst3CallMarker.h"
#include "vst3/Vst3PlugFrame.h"
#include "platform/RegularFile.h"
#include "platform/vst3/Vst3ClassId.h"
#include "platform/vst3/Vst3ConnectionProxy.h"
#include "platform/vst3/Vst3Controller.h"
#include "platform/vst3/Vst3EventList.h"
#include "platform/vst3/Vst3HostApplication.h"
#include "platform/vst3/Vst3MemoryStream.h"
#include "platform/vst3/Vst3Module.h"
#include "platform/vst3/Vst3ParameterChanges.h"
#include "platform/vst3/Vst3ParameterTransfer.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QSet>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstring>

#include <exception>
#include <functional>
#include <mutex>
#include <vector>

using namespace vst3;

namespace {

// Counts kNotImplemented as success, because a plug-in may leave out a step it has no work for,
// such as setProcessing. Use it for steps that may be skipped; where an answer is needed, as with
// getState or getBusArrangement, the code compares with kResultOk instead.
bool accepted(tresult r)
{
    return r == kResultOk || r == kNotImplemented;
}

// The one host context of the process.
class Vst3HostContext : public HostApplication
{
};

// Created by the first Private and not deleted afterwards, so the context pointer that modules and
// plug-ins keep stays valid however many hosts come and go.
Vst3HostContext *g_hostContext = nullptr;

// What plug-ins get as their context: the host application face of it.
FUnknown *hostContext()
{
    return static_cast<IHostApplication *>(g_hostContext);
}

// The controller's way back into the host: edits to the audio side, state
// changes to the owner. One per host; lives as long as the host (GUI thread).
class ComponentHandler final : public IComponentHandler,
                               public IComponentHandler2,
                               public IComponentHandler3
{
public:
    tresult queryInterface(const TUID iid, void **obj) override
    {
        // Each of the three bases has its own FUnknown part. A request for plain FUnknown is
        // answered with the IComponentHandler pointer, so that a plug-in comparing identities sees
        // one object whichever interface it asked through.
        if (uidEquals(iid, FUnknown::iid.data()) || uidEquals(iid, IComponentHandler::iid.data())) {
            *obj = static_cast<IComponentHandler *>(this);
            return kResultOk;
        }
        if (uidEquals(iid, IComponentHandler2::iid.data())) {
            *obj = static_cast<IComponentHandler2 *>(this);
            return kResultOk;
        }
        if (uidEquals(iid, IComponentHandler3::iid.data())) {
            *obj = static_cast<IComponentHandler3 *>(this);
            return kResultOk;
        }
        *obj = nullptr;
        return kNoInterface;
    }
    // The handler is a member of Private and its lifetime does not follow a reference count. Both
    // calls return a constant, so a plug-in releasing its last reference cannot delete it.
    uint32 addRef() override { return 1; }
    uint32 release() override { return 1; }

    tresult beginEdit(ParamID) override { return kResultOk; }
    // Queues the edit at sample offset 0 for the audio side; process moves it into
    // inputParameterChanges at the start of its next block. While transfer is null, before a
    // controller is set up and from teardown on, edits are dropped.
    tresult performEdit(ParamID id, ParamValue value) override
    {
        if (transfer)
            transfer->addChange(id, value, 0);
        return kResultOk;
    }
    // The state change is announced at the end of a gesture rather than with each performEdit: a
    // knob drag that sends 200 values raises one signal.
    tresult endEdit(ParamID) override
    {
        if (stateChanged)
            stateChanged();
        return kResultOk;
    }
    tresult restartComponent(int32 flags) override
    {
        // The flags are a bit set and one call may carry several requests, so each bit is tested
        // by itself instead of in an else chain.
        if (flags & kLatencyChanged)
            qDebug() << "Plugin requested latency change";
        if (flags & kParamValuesChanged)
            qDebug() << "Plugin parameter values changed";
        if (flags & kIoChanged)
            qDebug() << "Plugin I/O configuration changed";
        if (flags & kReloadComponent)
            qDebug() << "Plugin requested reload";
        return kResultOk;
    }
    tresult setDirty(TBool state) override
    {
        // Only a plug-in turning dirty is passed on; a plug-in that reports itself unchanged again
        // causes no signal.
        if (state && stateChanged)
            stateChanged();
        return kResultOk;
    }
    tresult requestOpenEditor(FIDString) override { return kResultOk; }
    tresult startGroupEdit() override { return kResultOk; }
    tresult finishGroupEdit() override { return kResultOk; }
    IContextMenu *createContextMenu(IPlugView *, const ParamID *) override { return nullptr; }

    // Points at Private::parameterTransfer from initializePlugin until teardown. It is not owned
    // here, and null means that edits have nowhere to go.
    ParameterTransfer *transfer = nullptr;
    std::function<void()> stateChanged;
};

QString utf16Text(const char16 *text, int max)
{
    // Stops at the first zero or after max units, whichever comes first, so a title that fills its
    // whole array without a terminator is not read past its end.
    int n = 0;
    while (n < max && text[n])
        ++n;
    return QString::fromUtf16(text, n);
}

// Hands the plug-ins' output parameter values to their controllers on the
// GUI thread, for every host, at a short interval. One for the process,
// living on the application's thread; hosts register while they exist. The
// lock also keeps a delivery apart from a teardown on another thread.
class OutputParameterPump : public QObject
{
public:
    static OutputParameterPump *instance()
    {
        // The static local is initialised once even when two threads create their first host at
        // the same time. The object then moves to the application's thread, where its timer events
        // will run.
        static OutputParameterPump *pump = [] {
            auto *p = new OutputParameterPump; // kept for the rest of the run
            if (QCoreApplication *app = QCoreApplication::instance())
                p->moveToThread(app->thread());
            // A QObject timer has to be started on the object's own thread, while the first host
            // may be created on another one. The queued call therefore starts the 30 ms timer once
            // the event loop of the pump's thread runs.
            QMetaObject::invokeMethod(
                p, [p] { p->m_timerId = p->startTimer(30); }, Qt::QueuedConnection);
            return p;
        }();
        return pump;
    }

    // A standard mutex, so that thread checkers see the ordering it gives.
    std::recursive_mutex mutex;
    // Read and changed under mutex. A host enters in its constructor and leaves first thing in its
    // destructor, so an entry points at a host whose Private still exists.
    QSet<Vst3PluginHost *> hosts;
    std::function<void(Vst3PluginHost *)> deliver;

protected:
    void timerEvent(QTimerEvent *) override
    {
        // Held for the whole round and not per host: a destructor on another thread waits here
        // before it removes its entry, so the set does not change under the loop and the host
        // being served stays alive.
        std::lock_guard<std::recursive_mutex> lock(mutex);
        for (Vst3PluginHost *host : std::as_const(hosts))
            deliver(host);
    }

private:
    int m_timerId = 0;
};
} // namespace

struct Vst3PluginHost::Private
{
    Private()
    {
        // Must exist before the first module is created, since hostContext() hands this pointer to
        // the module and later to the component and controller.
        if (!g_hostContext)
            g_hostContext = new Vst3HostContext; // kept for the rest of the run
        inputParameterChanges = std::make_unique<ParameterChanges>(64, 16);
        outputParameterChanges = std::make_unique<ParameterChanges>(64, 16);
        outputTransfer.setMaxParameters(1000);
    }

    // Declared ahead of the interface pointers, so it is destroyed after them. Their last release
    // runs code inside the plug-in's library, which must still be mapped then; teardown keeps the
    // same order by hand.
    std::shared_ptr<Module> module;
    IPtr<IComponent> component;
    IPtr<IEditController> controller;
    IPtr<IAudioProcessor> processor;
    IPtr<IPlugView> view;
    // The host's stand-ins between component and controller, one per direction.
    IPtr<ConnectionProxy> componentProxy;
    IPtr<ConnectionProxy> controllerProxy;
    // A QPointer, because the widget has a Qt parent that may delete it at any time; closeEditor
    // and nudgeEditorSize then find null instead of a stale pointer.
    QPointer<QWidget> viewContainer;
    // Set once attached() has succeeded and cleared in closeEditor, which reads it to decide
    // whether the view is owed a removed() call.
    const char *viewPlatformType = nullptr;
    ProcessData processData;
    ProcessContext processContext;
    EventList inputEvents { 50 };
    EventList outputEvents { 50 };
    std::unique_ptr<ParameterChanges> inputParameterChanges;
    std::unique_ptr<ParameterChanges> outputParameterChanges;
    // Parameter edits on their way to the audio side: performEdit and setParameterValue add to it,
    // and process empties it at the start of a block.
    ParameterTransfer parameterTransfer;
    // Output values of the plug-in, audio thread to GUI thread.
    ParameterTransfer outputTransfer;
    ComponentHandler componentHandler;
    Vst3PlugFrame plugFrame;
    const Vst3CrashGuard::Mark *crashMark = nullptr;
    PluginInfo info;
    int sampleRate = 48000;
    int maxBlockSize = 1024;
    int channelCount = 2;
    bool isActive = false;
    bool isProcessing = false;
    // Makes teardown run once per load: teardown sets it and loadPlugin clears it again, so the
    // destructor does nothing more after an explicit unload.
    bool isUnloaded = false;
    bool isProcessingSetUp = false;
    bool isViewAttached = false;
    // True when one object serves as component and controller. It is then terminated once, through
    // the component, and needs no copy of the component's state.
    bool controllerIsComponent = false;
    // Frames handed to the plug-in since the last setupProcessing. With a rate of 48000, a value
    // of 96000 tells the plug-in that it is two seconds in.
    qint64 projectTimeSamples = 0;
    qint64 continuousTimeSamples = 0;
    int latencySamples = 0;
    // Stands in for the channels the rack has no buffer for: silence on side-chain inputs and a
    // bin for extra outputs. All those channels share it, so what lands in it means nothing.
    std::vector<float> scratchBuffer;
    // The rack's channels fed to a plug-in whose main input has another
    // count, and the second channel of a stereo output on a mono rack; sized
    // at set-up.
    std::vector<float> monoInput;
    std::vector<float> spareOutput;
    // Channels the plug-in really runs on its main input, 0 when it has no input bus. process
    // compares this with the caller's count to decide whether it must mix or double.
    int pluginInputChannels = 0;
    int pluginOutputChannels = 0;
    QString subCategories;
    QString setupProblem;
    // processData.inputs points into this vector, and each bus's channelBuffers32 points into the
    // matching entry of the pointer vectors below. None of them may be resized between
    // setupProcessing and a call to process; freeBusBuffers clears them together with the pointers
    // in processData.
    std::vector<AudioBusBuffers> inputBuses;
    std::vector<AudioBusBuffers> outputBuses;
    std::vector<std::vector<float *>> inputBusPointers;
    std::vector<std::vector<float *>> outputBusPointers;
    // The module that the last successful getSubPlugins opened. The next loadPlugin takes it over
    // when the path is the same and drops it otherwise, so picking a class from a scanned shell
    // plug-in does not load the library twice.
    std::shared_ptr<Module> cachedModule;
    QString cachedModulePath;
    // Raised by the audio thread after it has queued an output value and taken down by the pump's
    // round, which can then pass over an idle plug-in with one atomic exchange.
    std::atomic<bool> outputPending { false };
};

namespace {
// Logs the pre-check of a plug-in path; nothing it finds stops a load.
void preCheckVst3Module(const QString &path)
{
    const char *p = "preCheckVst3Module:";
    qDebug() << p << "=== START pre-check for:" << path;
    const QFileInfo fi(path);
    qDebug() << p << "exists:" << fi.exists() << "isDir:" << fi.isDir() << "isFile:" << fi.isFile()
             << "isSymLink:" << fi.isSymLink() << "size:" << fi.size();
    if (!fi.exists()) {
        qCritical() << p << "ERROR - Plugin path does not exist:" << path;
        return;
    }
    QString binary = path;
    // A bundle keeps its library under Contents, named after the folder without its last suffix:
    // "My.Synth.vst3" leads to Contents/x86_64-linux/My.Synth.so. When that is missing, what the
    // bundle does contain is logged, which shows whether it was built for another platform.
    if (fi.isDir()) {
        const QString candidate
            = path + QStringLiteral("/Contents/x86_64-linux/") + fi.completeBaseName() + ".so";
        qDebug() << p << "Bundle format detected, looking for shared object at:" << candidate;
        if (QFileInfo::exists(candidate)) {
            qDebug() << p << "Found bundle shared object at:" << candidate;
            binary = candidate;
        } else {
            qCritical() << p << "ERROR - Bundle shared object not found at:" << candidate;
            const QDir contents(path + QStringLiteral("/Contents"));
            if (!contents.exists()) {
                qCritical() << p << "ERROR - No Contents directory in bundle";
            } else {
                const QStringList entries
                    = contents.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
                qDebug() << p << "Contents directory entries:" << entries;
                for (const QString &e : entries) {
                    const QDir sub(contents.filePath(e));
                    if (QFileInfo(contents.filePath(e)).isDir())
                        qDebug().noquote() << "preCheckVst3Module:   " << e << ":"
                                           << sub.entryList(QDir::AllEntries | QDir::Hidden
                                                  | QDir::NoDotAndDotDot);
                }
            }
            return;
        }
    } else {
        qDebug() << p << "Single-file (legacy) format detected";
    }
    qDebug() << p << "Shared object file size:" << QFileInfo(binary).size() << "bytes";
    // The header check reads bytes only; no plug-in code runs before the real load.
    qDebug() << p << "Attempting header check without loading...";
    // Given the path itself and not the binary found above, since validatePluginBinary resolves a
    // bundle on its own and the log then shows the same verdict that loadPlugin will act on.
    const Vst3PluginHost::ValidationResult check = Vst3PluginHost::validatePluginBinary(path);
    if (check.valid)
        qDebug() << p << "Header check succeeded - image is valid";
    else
        qCritical() << p << "ERROR - Header check failed!"
                    << "Message:" << check.message;
    qDebug() << p << "Attempting to open the file as data...";
    QFile file;
    const RegularFile::OpenResult opened = RegularFile::openForReading(file, binary);
    if (opened == RegularFile::OpenResult::Opened)
        qDebug() << p << "Opening as data succeeded - file is accessible";
    else if (opened == RegularFile::OpenResult::NotRegular)
        qCritical() << p << "ERROR - Not a regular file, not opened:" << binary;
    else
        qCritical() << p << "ERROR - Opening as data failed! Error:" << file.errorString();
    qDebug() << p << "=== END pre-check for:" << path;
}
} // namespace

Vst3PluginHost::Vst3PluginHost(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<Private>())
{
    // Lets PluginInfo travel as an argument of a queued signal, which Qt can deliver only for
    // registered types.
    qRegisterMetaType<Vst3PluginHost::PluginInfo>("Vst3PluginHost::PluginInfo");
    OutputParameterPump *pump = OutputParameterPump::instance();
    std::lock_guard<std::recursive_mutex> lock(pump->mutex);
    // The callback is set before the first host is inserted, under the lock that the timer takes
    // too, so a round that finds a host also finds a callable function.
    if (!pump->deliver)
        pump->deliver = [](Vst3PluginHost *host) { host->deliverOutputParameters(); };
    pump->hosts.insert(this);
    qDebug() << "Vst3PluginHost created";
}

Vst3PluginHost::~Vst3PluginHost()
{
    qDebug() << "Vst3PluginHost destroyed";
    {
        // The host leaves the pump before anything is taken apart, so no new delivery can reach
        // it. The lock ends with this block, because teardown closes the editor and processes
        // events before it takes the lock itself.
        OutputParameterPump *pump = OutputParameterPump::instance();
        std::lock_guard<std::recursive_mutex> lock(pump->mutex);
        pump->hosts.remove(this);
    }
    teardown();
    // teardown leaves the cached module alone, as loadPlugin unloads the old plug-in first and
    // looks at the cache afterwards. The destructor therefore lets go of it here.
    d->cachedModule.reset();
}

bool Vst3PluginHost::isLoaded() const
{
    return d->info.isLoaded;
}

Vst3PluginHost::PluginInfo Vst3PluginHost::getPluginInfo() const
{
    return d->info;
}

void Vst3PluginHost::unloadPlugin()
{
    // Listeners hear of the unload while the plug-in still exists, and processing the events lets
    // queued slots on this thread run too, so that they can drop what they hold before teardown.
    if (d->info.isLoaded) {
        emit pluginUnloadedSignal();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    teardown();
}

Vst3PluginHost::ErrorCode Vst3PluginHost::loadPlugin(const QString &path, const QString &classUid)
{
    qDebug() << "START - path:" << path << "classUid:" << classUid;
    // The previous plug-in goes first, whatever becomes of the new one: a load that fails leaves
    // the host empty. An empty classUid below stands for the first audio effect in the module.
    unloadPlugin();
    d->isUnloaded = false;

    const std::string pathBytes = path.toUtf8().toStdString();
    std::string error;

    std::shared_ptr<Module> module;
    // The two path strings must be equal as written; another spelling of the same place counts as
    // a different module and is loaded anew.
    const bool fromCache = d->cachedModule && d->cachedModulePath == path;
    if (fromCache) {
        qDebug() << "Reusing cached module from getSubPlugins() scan";
        module = d->cachedModule;
    }
    // Dropped in either case. A reused module lives on through the local pointer, and one for
    // another path is released before the new library is opened.
    d->cachedModule.reset();
    d->cachedModulePath.clear();

    // A cached module already passed these checks when it was scanned, so the pre-check, the
    // validation and the module's creation are left out for it.
    if (!fromCache) {
        preCheckVst3Module(path);
        // The loader itself can fault on a damaged file: nothing it cannot map is handed to it.
        const ValidationResult check = validatePluginBinary(path);
        if (!check.valid) {
            setLastError(ORVIX_METHOD
                    + QStringLiteral("Failed to load VST3 module: %1").arg(check.message),
                ModuleLoadFailed, LOG_CRITICAL);
            return ModuleLoadFailed;
        }
        qDebug() << "About to call Module::create() for path:" << path;
        try {
            // The guard and the catch blocks cover different failures: a fatal signal is not a C++
            // exception, so the guard leaves a record of it, while a thrown exception becomes a
            // normal load error. The guard ends with the try block, also when an exception unwinds
            // it, which keeps it from nesting with the next one.
            Vst3CrashGuard guard(QStringLiteral("Module::create() for path: %1").arg(path));
            module = Module::create(pathBytes, error);
            if (module)
                module->setHostContext(hostContext());
        } catch (const std::exception &e) {
            qCritical() << "EXCEPTION during Module::create():" << e.what();
            module.reset();
            error = std::string("C++ exception: ") + e.what();
        } catch (...) {
            qCritical()
                << "UNKNOWN EXCEPTION during Module::create() - plugin crashed during loading!";
            module.reset();
            error = "Unknown crash/exception during module loading";
        }
        qDebug() << "Module::create() returned, module is" << (module ? "valid" : "null");
        if (!module) {
            setLastError(ORVIX_METHOD
                    + QStringLiteral("Failed to load VST3 module: %1")
                          .arg(QString::fromUtf8(error.c_str())),
                ModuleLoadFailed, LOG_CRITICAL);
            return ModuleLoadFailed;
        }
    }

    qDebug() << "Getting factory from module...";
    const std::vector<ClassInfo> classes = module->classInfos();
    qDebug() << "Factory obtained, scanning" << int(classes.size())
             << "class(es) for audio effects...";
    // Points into classes, so that vector has to stay unchanged until the name, vendor and other
    // texts have been copied into info.
    const ClassInfo *chosen = nullptr;
    for (const ClassInfo &ci : classes) {
        const QString uid = classIdText(ci.cid);
        qDebug() << "Found class -"
                 << "name:" << QString::fromUtf8(ci.name)
                 << "category:" << QString::fromUtf8(ci.category) << "uid:" << uid;
        // A factory also lists classes that are not effects, such as a separate edit controller;
        // taking one of those for the component would make its creation fail.
        if (std::strcmp(ci.category, kAudioEffectClass) != 0)
            continue;
        // Without a UID the first audio effect wins. With one, letter case is ignored, so an
        // identifier stored in lower case still finds its class in a shell plug-in.
        if (classUid.isEmpty() || uid.compare(classUid, Qt::CaseInsensitive) == 0) {
            chosen = &ci;
            break;
        }
    }
    if (!chosen) {
        if (classUid.isEmpty())
            setLastError(ORVIX_METHOD + QStringLiteral("No audio effect found in plugin"),
                NoAudioEffect, LOG_CRITICAL);
        else
            setLastError(ORVIX_METHOD
                    + QStringLiteral("Sub-plugin with UID %1 not found in shell plugin")
                          .arg(classUid),
                NoAudioEffect, LOG_CRITICAL);
        return NoAudioEffect;
    }

    const QString uidText = classIdText(chosen->cid);
    const QString className = QString::fromUtf8(chosen->name);
    qDebug() << "About to create component instance for UID:" << uidText;
    IPtr<IComponent> component;
    try {
        Vst3CrashGuard guard(
            QStringLiteral("createInstance<IComponent> for plugin '%1' (UID: %2) from path: %3")
                .arg(className, uidText, path));
        void *obj = nullptr;
        // createInstance returns an object that already carries a reference for the caller. adopt
        // takes that one over; adding another would keep the component alive after its reset. A
        // kResultOk with a null object counts as a failure.
        if (module->factory()->createInstance(chosen->cid, IComponent::iid.data(), &obj)
                == kResultOk
            && obj)
            component = IPtr<IComponent>::adopt(static_cast<IComponent *>(obj));
    } catch (const std::exception &e) {
        qCritical() << "EXCEPTION during createInstance:" << e.what();
        component.reset();
    } catch (...) {
        qCritical()
            << "UNKNOWN EXCEPTION during createInstance - the plugin crashed in its constructor!";
        component.reset();
    }
    if (!component) {
        setLastError(ORVIX_METHOD + QStringLiteral("Failed to create component"),
            ComponentCreationFailed, LOG_CRITICAL);
        return ComponentCreationFailed;
    }

    qDebug() << "Component instance created successfully";
    // From here on the plug-in's parts sit in d, so a later failure has to go through
    // unloadPlugin; before this point the local pointers clean up by themselves.
    d->module = module;
    d->component = component;
    d->info.name = className;
    d->info.vendor = QString::fromUtf8(chosen->vendor);
    d->info.version = QString::fromUtf8(chosen->version);
    d->info.category = QString::fromUtf8(chosen->category);
    d->subCategories = QString::fromUtf8(chosen->subCategories);
    d->info.classUid = uidText;
    d->info.path = path;
    // Stays false until initialisation has succeeded, so that the unloadPlugin call after a
    // failure emits no unloaded signal for a plug-in nobody was told about.
    d->info.isLoaded = false;

    qDebug() << "About to initialize plugin...";
    ErrorCode result = NoError;
    try {
        Vst3CrashGuard guard(
            QStringLiteral("initializePlugin() for '%1' from path: %2").arg(d->info.name, path));
        result = initializePlugin();
    } catch (const std::exception &e) {
        qCritical() << "EXCEPTION during initializePlugin():" << e.what();
        result = InitializationFailed;
    } catch (...) {
        qCritical() << "UNKNOWN EXCEPTION during initializePlugin() - the plugin crashed during "
                       "initialization!";
        result = InitializationFailed;
    }
    if (result != NoError) {
        qCritical() << "initializePlugin() failed with error:" << int(result);
        unloadPlugin();
        return result;
    }

    // Set before the signal, so that a slot asking isLoaded() or getPluginInfo() already sees the
    // finished state.
    d->info.isLoaded = true;
    qDebug().noquote() << QStringLiteral("VST3 Plugin loaded: %1 by %2 (UID: %3)")
                              .arg(d->info.name, d->info.vendor, d->info.classUid);
    emit pluginLoadedSignal(d->info);
    return NoError;
}

QList<Vst3PluginHost::SubPluginInfo> Vst3PluginHost::getSubPlugins(const QString &path)
{
    qDebug() << "START - path:" << path;
    QList<SubPluginInfo> list;
    // The scan creates no component and leaves a loaded plug-in untouched. Any failure returns an
    // empty list and keeps the module cached by an earlier scan.
    preCheckVst3Module(path);
    if (const ValidationResult check = validatePluginBinary(path); !check.valid) {
        qWarning() << "Failed to load module for sub-plugin scan:" << check.message;
        return list;
    }
    qDebug() << "About to call Module::create() for path:" << path;
    std::string error;
    std::shared_ptr<Module> module;
    try {
        Vst3CrashGuard guard(
            QStringLiteral("Module::create() for sub-plugin scan of: %1").arg(path));
        module = Module::create(path.toUtf8().toStdString(), error);
        if (module)
            module->setHostContext(hostContext());
    } catch (const std::exception &e) {
        qCritical() << "EXCEPTION during Module::create():" << e.what();
        module.reset();
    } catch (...) {
        qCritical() << "UNKNOWN EXCEPTION during Module::create() - plugin crashed during loading!";
        module.reset();
    }
    qDebug() << "Module::create() returned, module is" << (module ? "valid" : "null");
    if (!module) {
        qWarning() << "Failed to load module for sub-plugin scan:"
                   << QString::fromUtf8(error.c_str());
        return list;
    }
    for (const ClassInfo &ci : module->classInfos()) {
        if (std::strcmp(ci.category, kAudioEffectClass) != 0)
            continue;
        list.append({ QString::fromUtf8(ci.name), QString::fromUtf8(ci.vendor),
            QString::fromUtf8(ci.version), classIdText(ci.cid),
            QString::fromUtf8(ci.subCategories) });
    }
    // Keeps the library open after the scan. The list itself holds copied texts and does not
    // depend on it.
    d->cachedModule = module;
    d->cachedModulePath = path;
    return list;
}

Vst3PluginHost::ErrorCode Vst3PluginHost::initializePlugin()
{
    if (!d->component)
        return NotLoaded;
    // VST3 places setIoMode ahead of initialize, so that a component can take the mode into
    // account while it sets itself up.
    d->component->setIoMode(kSimple);
    if (!accepted(d->component->initialize(hostContext()))) {
        setLastError(ORVIX_METHOD + QStringLiteral("Failed to initialize component"),
            InitializationFailed, LOG_CRITICAL);
        return InitializationFailed;
    }
    d->processor = queryInterface<IAudioProcessor>(d->component.get());
    if (!d->processor) {
        setLastError(ORVIX_METHOD + QStringLiteral("Component does not implement IAudioProcessor"),
            NotLoaded, LOG_CRITICAL);
        return NotLoaded;
    }
    // Some plug-ins are component and controller in one object. That is asked first; only when the
    // component does not answer is a separate controller created from the class id it names.
    d->controller = queryInterface<IEditController>(d->component.get());
    d->controllerIsComponent = bool(d->controller);
    if (!d->controller) {
        char cid[16] = {};
        if (d->component->getControllerClassId(cid) == kResultOk) {
            void *obj = nullptr;
            if (d->module->factory()->createInstance(cid, IEditController::iid.data(), &obj)
                    == kResultOk
                && obj) {
                auto created = IPtr<IEditController>::adopt(static_cast<IEditController *>(obj));
                // A controller that refuses to initialise is not stored, and its adopted reference
                // ends with this block. The plug-in then goes on as one without a controller.
                if (accepted(created->initialize(hostContext())))
                    d->controller = created;
            }
        }
        // Having no controller is no error: audio can still run, without parameters or an editor.
        // The rest of this method connects and feeds a controller, so it is skipped.
        if (!d->controller)
            return NoError;
    }

    d->parameterTransfer.setMaxParameters(1000);
    d->componentHandler.transfer = &d->parameterTransfer;
    QPointer<Vst3PluginHost> self(this);
    d->componentHandler.stateChanged = [self] {
        if (self)
            emit self->pluginStateChangedSignal();
    };
    // The transfer and the callback are filled in before the handler is handed over, since a
    // controller may call back from inside this very call.
    d->controller->setComponentHandler(&d->componentHandler);

    IPtr<IConnectionPoint> componentPoint = queryInterface<IConnectionPoint>(d->component.get());
    IPtr<IConnectionPoint> controllerPoint = queryInterface<IConnectionPoint>(d->controller.get());
    if (componentPoint && controllerPoint) {
        // Through host proxies, as plug-ins expect: each half sees the host's
        // object, and nothing reaches a half once it is disconnected.
        d->componentProxy = IPtr<ConnectionProxy>::adopt(new ConnectionProxy(componentPoint.get()));
        d->controllerProxy
            = IPtr<ConnectionProxy>::adopt(new ConnectionProxy(controllerPoint.get()));
        // Each proxy is built on one half and connected to the other, so the pair covers both
        // directions. teardown disconnects both while the two halves still exist.
        d->componentProxy->connect(controllerPoint.get());
        d->controllerProxy->connect(componentPoint.get());
        qDebug() << "VST3: Connected processor and controller via IConnectionPoint";
    } else {
        qDebug() << "VST3: IConnectionPoint not available - component:" << bool(componentPoint)
                 << "controller:" << bool(controllerPoint);
    }

    // A separate controller starts from its own defaults, so it is given the component's state to
    // show the values that are really in use. The stream stands at its end after writing and has
    // to be rewound, or the controller would read nothing.
    if (!d->controllerIsComponent) {
        MemoryStream stream;
        if (d->component->getState(&stream) == kResultOk) {
            stream.seek(0, IBStream::kSeekSet, nullptr);
            d->controller->setComponentState(&stream);
        }
    }
    return NoError;
}

void Vst3PluginHost::teardown()
{
    // Reached from unloadPlugin and again from the destructor; the flag lets the steps below run
    // once per load. They go from the outside in: audio stops, the editor closes, the connections
    // end, and controller, component and module follow.
    if (d->isUnloaded)
        return;
    d->isUnloaded = true;

    // VST3 wants processing stopped before the component is deactivated, and the component
    // deactivated before it is terminated. Each flag falls only when the plug-in accepts the call.
    if (d->isProcessing && d->processor) {
        if (accepted(d->processor->setProcessing(false)))
            d->isProcessing = false;
    }
    if (d->isActive && d->component) {
        if (accepted(d->component->setActive(false)))
            d->isActive = false;
    }
    // The view comes from the controller, so it has to go first. It is also closed before the
    // pump's lock is taken, because closing processes events and calls into the plug-in, which
    // should not hold up other hosts' deliveries.
    closeEditor();

    // No output values are handed to the controller while it goes.
    std::lock_guard<std::recursive_mutex> lock(OutputParameterPump::instance()->mutex);
    // Takes the host's callback away before the controller is terminated, so that an edit made
    // while it shuts down does not come back into a half-dismantled host.
    if (d->controller)
        d->controller->setComponentHandler(nullptr);
    d->componentHandler.transfer = nullptr;
    // Queued changes carry the parameter ids of this plug-in. Left in place, they would be applied
    // to whichever plug-in is loaded next.
    d->parameterTransfer.removeChanges();
    d->outputTransfer.removeChanges();
    if (d->componentProxy)
        d->componentProxy->disconnect(nullptr);
    if (d->controllerProxy)
        d->controllerProxy->disconnect(nullptr);
    d->componentProxy.reset();
    d->controllerProxy.reset();

    freeBusBuffers();
    d->isProcessingSetUp = false;
    d->pluginInputChannels = 0;
    d->pluginOutputChannels = 0;

    if (d->controller) {
        // When both roles are one object, the component's terminate below is the one call it gets;
        // calling it here as well would terminate the object twice.
        if (!d->controllerIsComponent)
            d->controller->terminate();
        d->controller.reset();
    }
    d->controllerIsComponent = false;
    if (d->component) {
        d->component->terminate();
        d->component.reset();
    }
    // The processor is another reference to the component's object. It and all other interface
    // pointers must be gone before the module is released, since their release runs code from its
    // library.
    d->processor.reset();
    d->module.reset();
    d->info = PluginInfo();
    d->subCategories.clear();
    d->setupProblem.clear();
    d->isViewAttached = false;
}

// ---- validation and folders -------------------------------------------------------------

namespace {
// Reads two bytes, low byte first: 0x3E 0x00 gives 62. The casts to quint8 keep a byte of 0x80 or
// more from being sign-extended. The caller sees to it that at + 1 lies inside the array; the
// wider readers below build on this one.
quint16 le16(const QByteArray &b, int at)
{
    return quint16(quint8(b[at])) | quint16(quint8(b[at + 1])) << 8;
}
quint32 le32(const QByteArray &b, int at)
{
    return quint32(le16(b, at)) | quint32(le16(b, at + 2)) << 16;
}

quint64 le64(const QByteArray &b, int at)
{
    return quint64(le32(b, at)) | quint64(le32(b, at + 4)) << 32;
}

// Whether [offset, offset + count * size) lies inside a file of fileSize
// bytes, without overflowing.
bool rangeInFile(quint64 offset, quint64 count, quint64 size, quint64 fileSize)
{
    // Testing the offset first keeps the subtraction below from wrapping around.
    if (offset > fileSize)
        return false;
    // Divides instead of multiplying, because count * size could overflow with numbers taken from
    // a damaged file. With offset 64, 10 entries of 56 bytes and a file of 600 bytes, 536 / 56
    // gives 9, so 10 entries do not fit. A size of 0 takes no room and passes.
    if (size != 0 && count > (fileSize - offset) / size)
        return false;
    return true;
}

// A 64-bit little-endian ELF file whose header tables and loadable segments
// all lie inside the file. The loader maps segments straight from the file
// and faults (SIGBUS) on pages past its end, as in an interrupted copy.
bool elf64LiesInsideFile(QFile &file, const QByteArray &head)
{
    constexpr int kHeaderSize = 64;
    constexpr quint64 kProgramHeaderSize = 56;
    constexpr quint64 kSectionHeaderSize = 64;
    constexpr quint32 kLoadSegment = 1;
    // Limits what a damaged header can make this function read. 4096 entries of at most 65535
    // bytes stay below 2^31, so the table size and the index used in the loop fit an int.
    constexpr int kMaxProgramHeaders = 4096;
    if (head.size() < kHeaderSize || quint8(head[5]) != 1) // little-endian data
        return false;
    const quint64 fileSize = quint64(qMax<qint64>(0, file.size()));
    const quint64 phoff = le64(head, 32);
    const quint64 shoff = le64(head, 40);
    const quint64 phentsize = le16(head, 54);
    const quint64 phnum = le16(head, 56);
    const quint64 shentsize = le16(head, 58);
    quint64 shnum = le16(head, 60);

    // A shared object needs program headers to be loaded at all.
    if (phnum == 0 || phnum > kMaxProgramHeaders || phentsize < kProgramHeaderSize
        || !rangeInFile(phoff, phnum, phentsize, fileSize))
        return false;
    // An offset of 0 means the file has no section table, which does not stop it from being
    // loaded. When a table is named, it has to lie inside the file, as it often sits near the end
    // and so reveals a copy that was cut off.
    if (shoff != 0) {
        if (shentsize < kSectionHeaderSize || !rangeInFile(shoff, 1, shentsize, fileSize))
            return false;
        if (shnum == 0) {
            // More sections than the header field holds: the count is in section 0.
            if (!file.seek(qint64(shoff)))
                return false;
            const QByteArray first = file.read(qint64(kSectionHeaderSize));
            if (first.size() < int(kSectionHeaderSize))
                return false;
            shnum = le64(first, 32);
        }
        if (!rangeInFile(shoff, shnum, shentsize, fileSize))
            return false;
    }

    if (!file.seek(qint64(phoff)))
        return false;
    const QByteArray table = file.read(qint64(phnum * phentsize));
    // A short read means that part of the table could not be fetched; without this test the loop
    // would index past the bytes it has.
    if (quint64(table.size()) != phnum * phentsize)
        return false;
    for (quint64 i = 0; i < phnum; ++i) {
        // Steps by the entry size the file names, which may be larger than the 56 bytes this code
        // knows.
        const int at = int(i * phentsize);
        if (le32(table, at) != kLoadSegment)
            continue;
        const quint64 offset = le64(table, at + 8);
        // The size in the file counts here, not the size in memory: what a segment needs beyond it
        // is zero-filled by the loader and takes no bytes from the file.
        const quint64 filesz = le64(table, at + 32);
        // Treats the segment as one item of filesz bytes. A segment at 4096 with 2000 bytes in a
        // file cut to 5000 gives 904 / 2000 = 0, less than the one item needed, so the file is
        // refused.
        if (!rangeInFile(offset, 1, filesz, fileSize))
            return false;
    }
    return true;
}

QString architectureMessage(quint16 machine, bool is32, bool isArm64)
{
    // The 32-bit case is tested first and wins over the ARM one. Anything else is named by its
    // machine number, padded to four hex digits: 243 is shown as 0x00f3.
    if (is32)
        return QObject::tr("This VST3 plugin is 32-bit. Please use a 64-bit version.");
    if (isArm64)
        return QObject::tr("This VST3 plugin is ARM64-bit. Please use a x86_64-bit version.");
    return QObject::tr("Unknown plugin architecture (machine type: 0x%1).")
        .arg(machine, 4, 16, QLatin1Char('0'));
}
} // namespace

Vst3PluginHost::ValidationResult Vst3PluginHost::validatePluginBinary(const QString &path)
{
    // The result starts out as not valid, and each refusal fills in a message for the user. Only
    // bytes are read, so no code of the plug-in runs, and this can be called before any load.
    ValidationResult result;
    const QFileInfo fi(path);
    QString binary = path;
    if (fi.isDir()) {
        // The binary carries the bundle's name without the suffix, whatever its letter case:
        // "Foo.VST3" is searched as Foo.so. The Linux library is preferred when a bundle also
        // holds a Windows one.
        QString name = fi.fileName();
        if (name.endsWith(QLatin1String(".vst3"), Qt::CaseInsensitive))
            name.chop(5);
        const QString linux64 = path + QStringLiteral("/Contents/x86_64-linux/") + name + ".so";
        const QString win64 = path + QStringLiteral("/Contents/x86_64-win/") + name + ".vst3";
        if (QFileInfo::exists(linux64)) {
            binary = linux64;
        } else if (QFileInfo::exists(win64)) {
            binary = win64;
        } else {
            // The bundle is refused either way; looking for 32-bit binaries only decides whether
            // the user is told to get a 64-bit version or that nothing usable was found.
            const bool only32
                = QFileInfo::exists(path + QStringLiteral("/Contents/x86-win/") + name + ".vst3")
                || QFileInfo::exists(path + QStringLiteral("/Contents/i386-linux/") + name + ".so");
            result.message = only32
                ? QObject::tr("This VST3 plugin is 32-bit only. Please use a 64-bit version.")
                : QObject::tr("No valid plugin binary found in the VST3 bundle.");
            return result;
        }
    }

    QFile file;
    switch (RegularFile::openForReading(file, binary)) {
    case RegularFile::OpenResult::Opened:
        break;
    case RegularFile::OpenResult::NotRegular:
        result.message = QObject::tr("The plugin binary \"%1\" is not a regular file (a pipe or a "
                                     "device, for example) and is not opened.")
                             .arg(QFileInfo(binary).fileName());
        return result;
    case RegularFile::OpenResult::Failed:
        result.message = QObject::tr("Cannot open plugin file for validation.");
        return result;
    }
    // 64 bytes are the whole ELF64 header and also reach the end of the DOS header, whose last
    // four bytes give the position of the PE header. Every fixed offset read from head below lies
    // within them.
    const QByteArray head = file.read(64);
    if (head.size() < 64) {
        result.message = QObject::tr("Invalid plugin file format (too small).");
        return result;
    }
    // Linux shared objects: the ELF header gives class and machine.
    if (head.startsWith("\x7f"
                        "ELF")) {
        const bool is64 = quint8(head[4]) == 2;
        const quint16 machine = le16(head, 18);
        // Both the machine and the class must fit. An x86-64 file of the 32-bit class falls
        // through and is reported as 32-bit.
        if (machine == 62 && is64) { // x86-64
            if (!elf64LiesInsideFile(file, head)) {
                // Shorter than its own headers say: the copy was cut off.
                result.message = QObject::tr("Invalid plugin file format (too small).");
                return result;
            }
            result.valid = true;
            return result;
        }
        result.message = architectureMessage(machine, machine == 3 || !is64, machine == 183);
        return result;
    }
    if (quint8(head[0]) != 'M' || quint8(head[1]) != 'Z') {
        result.message
            = QObject::tr("Invalid plugin file format (not a valid Windows executable).");
        return result;
    }
    // Taken from the file and so possibly beyond its end. Seeking there can still succeed; the
    // check that 24 bytes were really read is what catches it.
    const quint32 peOffset = le32(head, 60);
    if (!file.seek(qint64(peOffset))) {
        result.message = QObject::tr("Invalid plugin file format (cannot read PE header).");
        return result;
    }
    const QByteArray pe = file.read(24);
    if (pe.size() < 24) {
        result.message = QObject::tr("Invalid plugin file format (PE header too small).");
        return result;
    }
    if (!pe.startsWith(QByteArray("PE\0\0", 4))) {
        result.message = QObject::tr("Invalid plugin file format (invalid PE signature).");
        return result;
    }
    // The machine number follows directly on the four signature bytes. An x86-64 Windows image
    // passes this check as well; whether it can be opened is left to the module loader.
    const quint16 machine = le16(pe, 4);
    if (machine == 0x8664) {
        result.valid = true;
        return result;
    }
    result.message = architectureMessage(machine, machine == 0x014C, machine == 0xAA64);
    return result;
}

QStringList Vst3PluginHost::defaultSearchPaths()
{
    return { QDir::homePath() + QStringLiteral("/.vst3"), QStringLiteral("/usr/lib/vst3"),
        QStringLiteral("/usr/local/lib/vst3") };
}

QString Vst3PluginHost::fileDialogFilter()
{
    return QStringLiteral("VST3 Plugins (*.vst3)");
}

// ---- processing ------------------------------------------------------------------------

int Vst3PluginHost::channelCount() const
{
    return d->channelCount;
}

int Vst3PluginHost::pluginInputChannels() const
{
    return d->pluginInputChannels;
}

int Vst3PluginHost::pluginOutputChannels() const
{
    return d->pluginOutputChannels;
}

bool Vst3PluginHost::isInstrumentClass(const QString &subCategories)
{
    // Compares whole parts of the '|' list, not substrings: "Instrument|Sampler" and "Fx|synth"
    // match, while "Fx|Synthetic" does not. Spaces around a part and letter case do not matter.
    const QStringList parts = subCategories.split(QLatin1Char('|'), Qt::SkipEmptyParts);
    return std::any_of(parts.begin(), parts.end(), [](const QString &part) {
        const QString p = part.trimmed();
        return p.compare(QLatin1String("Instrument"), Qt::CaseInsensitive) == 0
            || p.compare(QLatin1String("Synth"), Qt::CaseInsensitive) == 0;
    });
}

QString Vst3PluginHost::effectLayoutProblem() const
{
    // An empty text means that no obstacle was found, which also holds while nothing is loaded.
    // Otherwise the text is the reason to show the user, with the most telling one tested first.
    if (!d->component)
        return {};
    const QString instrument = tr("it is an instrument, not an effect");
    const QString noMainBus = tr("it has no main audio input and output");
    // Asked before the buses are counted, since an instrument may have an audio input, for a side
    // chain say, and would otherwise pass for an effect.
    if (isInstrumentClass(d->subCategories))
        return instrument;
    const int inBuses = d->component->getBusCount(kAudio, kInput);
    const int outBuses = d->component->getBusCount(kAudio, kOutput);
    if (inBuses <= 0)
        return instrument;
    if (outBuses <= 0)
        return noMainBus;
    auto busInfo = [this](int dir, int index) {
        BusInfo info;
        if (d->component->getBusInfo(kAudio, dir, index, info) != kResultOk)
            info = BusInfo(); // a plug-in that does not say is taken as plain main audio
        return info;
    };
    // Starts true and a single ordinary audio bus in either direction turns it false. Both
    // directions have at least one bus at this point, so it cannot stay true just because there
    // was nothing to look at.
    bool allVoltages = true;
    for (int dir : { int(kInput), int(kOutput) }) {
        const int count = dir == kInput ? inBuses : outBuses;
        for (int i = 0; i < count; ++i)
            allVoltages = allVoltages && (busInfo(dir, i).flags & kIsControlVoltage);
    }
    if (allVoltages)
        return tr("its audio ports carry control voltages only");
    // Only the first bus of each direction carries the rack's signal, so it alone has to be a main
    // bus with channels; later ones may be side chains or control voltages.
    const BusInfo in = busInfo(kInput, 0);
    const BusInfo out = busInfo(kOutput, 0);
    if (in.busType != kMain || out.busType != kMain || (in.flags & kIsControlVoltage)
        || (out.flags & kIsControlVoltage) || in.channelCount <= 0 || out.channelCount <= 0)
        return noMainBus;
    return {};
}

QString Vst3PluginHost::setupProblem() const
{
    return d->setupProblem;
}

bool Vst3PluginHost::isActive() const
{
    return d->isActive;
}

bool Vst3PluginHost::isProcessingStarted() const
{
    return d->isProcessing;
}

void Vst3PluginHost::freeBusBuffers()
{
    // Clears the vectors together with the processData pointers that lead into them; emptying one
    // without the other would leave the plug-in a pointer to freed memory or a wrong bus count.
    d->inputBuses.clear();
    d->outputBuses.clear();
    d->inputBusPointers.clear();
    d->outputBusPointers.clear();
    d->processData.inputs = nullptr;
    d->processData.outputs = nullptr;
    d->processData.numInputs = 0;
    d->processData.numOutputs = 0;
}

Vst3PluginHost::ErrorCode Vst3PluginHost::setupBusArrangements()
{
    if (!d->processor)
        return NotLoaded;
    // Offers the plug-in the rack's channel count, then asks what it really runs and accepts one
    // or two channels per direction. A refused offer is not yet a failure; a direction that
    // process cannot feed is, and then setupProblem says why.
    d->setupProblem.clear();
    SpeakerArrangement arr = Speaker::kStereo;
    // The rack side is mono or stereo. Any other count is turned into 2 in the stored channelCount
    // as well, so the comparisons below work with the number actually offered.
    if (d->channelCount == 1) {
        arr = Speaker::kMono;
    } else if (d->channelCount != 2) {
        qDebug() << "Forcing stereo bus arrangement";
        d->channelCount = 2;
    }
    // Every bus is named: a plug-in refuses a list that does not match its
    // buses (a side-chain input, an instrument without input). Buses after
    // the first keep their own arrangement.
    const int inBuses = d->component ? qMax(0, d->component->getBusCount(kAudio, kInput)) : 0;
    const int outBuses = d->component ? qMax(0, d->component->getBusCount(kAudio, kOutput)) : 0;
    // Builds one entry per bus: the first gets the arrangement passed in, the others what the
    // plug-in reports for them, or stereo when it reports nothing. An empty direction gives an
    // empty list.
    auto arrangements = [this](int dir, int count, SpeakerArrangement first) {
        std::vector<SpeakerArrangement> list(size_t(count), first);
        for (int i = 1; i < count; ++i)
            if (d->processor->getBusArrangement(dir, i, list[size_t(i)]) != kResultOk)
                list[size_t(i)] = Speaker::kStereo;
        return list;
    };
    std::vector<SpeakerArrangement> ins = arrangements(kInput, inBuses, arr);
    std::vector<SpeakerArrangement> outs = arrangements(kOutput, outBuses, arr);
    const tresult arranged
        = d->processor->setBusArrangements(ins.data(), inBuses, outs.data(), outBuses);
    // What the plug-in runs now: ours when it took them, else its own.
    auto mainChannels = [this](int dir, int buses) {
        if (buses <= 0)
            return d->channelCount; // a direction without buses has nothing to match
        SpeakerArrangement a = 0;
        // A main bus that gives no answer yields -1. After an accepted offer this is replaced by
        // the rack's count; after a refused one it makes the plug-in unfeedable.
        if (d->processor->getBusArrangement(dir, 0, a) != kResultOk)
            return -1;
        return speakerCount(a);
    };
    int inCount = mainChannels(kInput, inBuses);
    int outCount = mainChannels(kOutput, outBuses);
    if (arranged == kResultOk) {
        // A plug-in that took ours but cannot say what it runs runs ours.
        if (inCount <= 0)
            inCount = d->channelCount;
        if (outCount <= 0)
            outCount = d->channelCount;
    }
    // Input and output are judged apart, so a mono input with a stereo output is fine; process
    // adapts each side by itself.
    const bool feedable = inCount >= 1 && inCount <= 2 && outCount >= 1 && outCount <= 2;
    if (!feedable) {
        qDebug() << "Plugin uses different number of channels than requested. Input channels:"
                 << inCount << "Output channels:" << outCount;
        d->setupProblem = (inCount > 2 || outCount > 2)
            ? tr("it takes more than two channels")
            : tr("it has no main audio input and output");
        return ChannelCountMismatch;
    }
    // Example: a stereo rack offers 2 and 2, and a mono plug-in refuses and reports 1 and 1. It
    // then gets its own mono layout set, keeps 1 and 1 as its channel counts, and process mixes
    // down and copies back. A plug-in that refused but already runs the rack's counts needs no
    // second call.
    if (arranged != kResultOk && (inCount != d->channelCount || outCount != d->channelCount)) {
        // Its own arrangement, named back to it; the rack adapts the channels
        // (a mono input gets the mean of both, a mono output goes to both).
        SpeakerArrangement inArr = 0;
        SpeakerArrangement outArr = 0;
        d->processor->getBusArrangement(kInput, 0, inArr);
        d->processor->getBusArrangement(kOutput, 0, outArr);
        std::vector<SpeakerArrangement> ownIns = arrangements(kInput, inBuses, inArr);
        std::vector<SpeakerArrangement> ownOuts = arrangements(kOutput, outBuses, outArr);
        d->processor->setBusArrangements(ownIns.data(), inBuses, ownOuts.data(), outBuses);
        qDebug() << "VST3: Plugin keeps its own bus arrangement. Input channels:" << inCount
                 << "Output channels:" << outCount << "- rack channels:" << d->channelCount;
    }
    // mainChannels returned the rack's count for a direction without buses, just to let it pass.
    // The stored value is 0 there, so that process does not try to mix into a bus that does not
    // exist.
    d->pluginInputChannels = inBuses > 0 ? inCount : 0;
    d->pluginOutputChannels = outBuses > 0 ? outCount : 0;
    for (int i = 0; i < inBuses; ++i) {
        SpeakerArrangement a = 0;
        d->processor->getBusArrangement(kInput, i, a);
        qDebug().nospace() << "Input channel count for bus " << i << " is " << speakerCount(a);
    }
    for (int i = 0; i < outBuses; ++i) {
        SpeakerArrangement a = 0;
        d->processor->getBusArrangement(kOutput, i, a);
        qDebug().nospace() << "Output channel count for bus " << i << " is " << speakerCount(a);
    }
    // Only the main buses are switched on. The others still appear in processData, since the
    // plug-in expects every bus in the list, and process gives them silence.
    if (inBuses > 0)
        d->component->activateBus(kAudio, kInput, 0, true);
    if (outBuses > 0)
        d->component->activateBus(kAudio, kOutput, 0, true);
    return NoError;
}

Vst3PluginHost::ErrorCode Vst3PluginHost::setupProcessing(
    int channelCount, int sampleRate, int maxBlockSize)
{
    if (!d->processor)
        return NotLoaded;
    d->sampleRate = sampleRate;
    d->maxBlockSize = maxBlockSize;
    d->channelCount = channelCount;

    // Runs before setupProcessing on the plug-in, following the VST3 order, and both belong to the
    // time when the component is inactive. It may also correct d->channelCount and it settles the
    // main channel counts used for the buffers below.
    const ErrorCode busResult = setupBusArrangements();
    if (busResult != NoError) {
        qCritical() << "VST3: Failed to setup bus arrangement. Channel count:" << d->channelCount;
        return busResult;
    }
    ProcessSetup setup;
    setup.processMode = kRealtime;
    setup.symbolicSampleSize = kSample32;
    setup.maxSamplesPerBlock = d->maxBlockSize;
    setup.sampleRate = double(d->sampleRate);
    if (!accepted(d->processor->setupProcessing(setup))) {
        setLastError(ORVIX_METHOD + QStringLiteral("Failed to setup processing"),
            ProcessingSetupFailed, LOG_CRITICAL);
        return ProcessingSetupFailed;
    }

    freeBusBuffers();
    const int inBuses = qMax(0, d->component->getBusCount(kAudio, kInput));
    const int outBuses = qMax(0, d->component->getBusCount(kAudio, kOutput));
    auto build = [this](int dir, int count, std::vector<AudioBusBuffers> &buses,
                     std::vector<std::vector<float *>> &pointers, int mainChannels) {
        buses.resize(size_t(count));
        pointers.resize(size_t(count));
        for (int i = 0; i < count; ++i) {
            BusInfo info;
            d->component->getBusInfo(kAudio, dir, i, info);
            // The first bus takes the count settled with the plug-in, the others what they report
            // about themselves. The limit of 64 matches the silence flags, which hold one bit per
            // channel in 64 bits.
            const int channels = qBound(0, i == 0 ? mainChannels : int(info.channelCount), 64);
            pointers[size_t(i)].assign(size_t(channels), nullptr);
            buses[size_t(i)].numChannels = channels;
            buses[size_t(i)].silenceFlags = 0;
            // Stays valid because process overwrites the elements of this vector without changing
            // its size.
            buses[size_t(i)].channelBuffers32 = pointers[size_t(i)].data();
        }
    };
    build(kInput, inBuses, d->inputBuses, d->inputBusPointers, d->pluginInputChannels);
    build(kOutput, outBuses, d->outputBuses, d->outputBusPointers, d->pluginOutputChannels);
    d->processData.numInputs = inBuses;
    d->processData.numOutputs = outBuses;
    d->processData.inputs = inBuses ? d->inputBuses.data() : nullptr;
    d->processData.outputs = outBuses ? d->outputBuses.data() : nullptr;
    d->processData.processMode = kRealtime;
    d->processData.symbolicSampleSize = kSample32;
    d->isProcessingSetUp = true;
    // The working buffers are sized here, while no audio runs, so that process does not have to
    // allocate. This is also why process turns away blocks longer than maxBlockSize.
    d->scratchBuffer.assign(size_t(qMax(0, d->maxBlockSize)), 0.0f);
    d->monoInput.assign(size_t(qMax(0, d->maxBlockSize)), 0.0f);
    d->spareOutput.assign(size_t(qMax(0, d->maxBlockSize)), 0.0f);
    qDebug() << "VST3 setup - Input buses:" << inBuses << "Output buses:" << outBuses;

    d->latencySamples = int(d->processor->getLatencySamples());
    if (d->latencySamples > 0)
        qDebug() << "VST3: Plugin reports latency of" << d->latencySamples << "samples";

    // The plug-in is shown a steady transport: playing, 120 beats per minute, 4/4, with both
    // sample counters starting again at 0. The flags name the fields that are filled in, and
    // process updates the two positions for each block.
    d->processContext = ProcessContext();
    d->processContext.state = ProcessContext::kPlaying | ProcessContext::kTempoValid
        | ProcessContext::kTimeSigValid | ProcessContext::kContTimeValid;
    d->processContext.sampleRate = double(d->sampleRate);
    d->processContext.tempo = 120.0;
    d->processContext.timeSigNumerator = 4;
    d->processContext.timeSigDenominator = 4;
    d->projectTimeSamples = 0;
    d->continuousTimeSamples = 0;
    d->processData.processContext = &d->processContext;
    d->processData.inputEvents = &d->inputEvents;
    d->processData.outputEvents = &d->outputEvents;
    d->processData.inputParameterChanges = d->inputParameterChanges.get();
    d->processData.outputParameterChanges = d->outputParameterChanges.get();
    return NoError;
}

Vst3PluginHost::ErrorCode Vst3PluginHost::setActive(bool active)
{
    if (!d->component)
        return NotLoaded;
    if (!accepted(d->component->setActive(active)))
        return ActivationFailed;
    // Follows the plug-in only after it accepted the change, so that a refused activation is not
    // undone by teardown.
    d->isActive = active;
    // A plug-in may settle its latency only once it is active.
    if (active && d->processor)
        d->latencySamples = int(d->processor->getLatencySamples());
    return NoError;
}

Vst3PluginHost::ErrorCode Vst3PluginHost::setProcessing(bool processing)
{
    if (!d->processor)
        return NotLoaded;
    if (!accepted(d->processor->setProcessing(processing)))
        return ProcessingFailed;
    // This flag opens process to the plug-in; until it is set, audio passes through unchanged.
    // VST3 expects the component to be active before processing is started.
    d->isProcessing = processing;
    return NoError;
}

Vst3PluginHost::ErrorCode Vst3PluginHost::process(
    float *const *inputs, float *const *outputs, int channelCount, int frameCount)
{
    // Copies input to output when the plug-in cannot be used. Channels where both are the same
    // buffer are skipped, as memcpy must not be given overlapping memory, and a negative frame
    // count copies nothing.
    auto passThrough = [&] {
        for (int c = 0; c < channelCount; ++c)
            if (inputs[c] != outputs[c])
                std::memcpy(outputs[c], inputs[c], sizeof(float) * size_t(qMax(0, frameCount)));
    };
    // A plug-in that is not running counts as a bypass and not as an error, so the rack keeps
    // sounding before the start and after an unload.
    if (!d->processor || !d->isProcessing) {
        passThrough();
        return NoError;
    }
    // More frames than the plug-in was set up for would run past its buffers
    // and ours.
    if (frameCount > d->maxBlockSize || frameCount < 0) {
        passThrough();
        return ProcessingFailed;
    }

    // Collects the edits made since the last block before the plug-in is called; those that arrive
    // later wait for the next block.
    d->parameterTransfer.transferChangesTo(*d->inputParameterChanges);
    d->processData.numSamples = frameCount;
    // Cleared for every block, because extra output channels write into it. Without this, the
    // previous block's output would be heard on a side-chain input.
    std::fill(d->scratchBuffer.begin(), d->scratchBuffer.end(), 0.0f);
    float *scratch = d->scratchBuffer.data();

    auto point = [&](std::vector<AudioBusBuffers> &buses,
                     std::vector<std::vector<float *>> &pointers, float *const *caller) {
        for (size_t b = 0; b < buses.size(); ++b) {
            std::vector<float *> &ptrs = pointers[b];
            // The main bus takes the caller's buffers as far as they go. Every other channel,
            // including a second one on a mono rack, gets scratch first and may be pointed
            // elsewhere below.
            for (size_t k = 0; k < ptrs.size(); ++k)
                ptrs[k] = (b == 0 && int(k) < channelCount) ? caller[k] : scratch;
            // One bit per silent channel: a side chain with 2 channels gets (1 << 2) - 1 = 3.
            // Shifting a 64-bit value by 64 is undefined, so 64 channels take the all-ones value
            // directly. The main bus is not marked silent.
            const int n = buses[b].numChannels;
            buses[b].silenceFlags = b == 0 ? 0 : (n >= 64 ? ~0ull : ((1ull << n) - 1));
        }
    };
    point(d->inputBuses, d->inputBusPointers, inputs);
    point(d->outputBuses, d->outputBusPointers, outputs);

    // A main bus with another channel count than the rack's: one mono input
    // takes the mean of left and right, a stereo input on a mono rack takes
    // the one channel twice (copied, as the outputs may be the inputs).
    const int pluginIn = d->pluginInputChannels;
    const int pluginOut = d->pluginOutputChannels;
    const size_t frames = size_t(frameCount);
    const bool meanIn = pluginIn == 1 && channelCount >= 2;
    const bool doubleIn = pluginIn == 2 && channelCount == 1;
    if ((meanIn || doubleIn) && !d->inputBusPointers.empty()) {
        float *mono = d->monoInput.data();
        // The mean and not the sum keeps the level within range: 0.8 and 0.2 give 0.5. The mix
        // goes into a buffer of its own, so the caller's input is not overwritten.
        if (meanIn)
            for (size_t i = 0; i < frames; ++i)
                mono[i] = 0.5f * (inputs[0][i] + inputs[1][i]);
        else
            std::memcpy(mono, inputs[0], sizeof(float) * frames);
        // Bound by reference, since the pointers in the bus list themselves have to change; with
        // two plug-in channels both then read the same copy.
        for (float *&p : d->inputBusPointers[0])
            p = mono;
    }
    const bool monoOut = pluginOut == 1 && channelCount >= 2;
    const bool stereoOut = pluginOut == 2 && channelCount == 1;
    // The second output of a stereo plug-in needs a real buffer here, because it is mixed into the
    // mono result below; scratch is shared with other outputs and would mix them in.
    if (stereoOut && !d->outputBusPointers.empty())
        d->outputBusPointers[0][1] = d->spareOutput.data();

    d->processContext.projectTimeSamples = d->projectTimeSamples;
    d->processContext.continousTimeSamples = d->continuousTimeSamples;
    const tresult r = d->processor->process(d->processData);
    // The clock moves on even when the plug-in reports a failure, so that its positions keep step
    // with the rack's audio.
    d->projectTimeSamples += frameCount;
    d->continuousTimeSamples += frameCount;
    // The mono result went to the first channel and is copied to the second, unless the caller
    // passed one buffer for both.
    if (monoOut && outputs[1] != outputs[0])
        std::memcpy(outputs[1], outputs[0], sizeof(float) * frames);
    // Folds the two outputs into the rack's single channel by their mean. The left value is read
    // before it is overwritten, frame by frame, so this works in place.
    if (stereoOut) {
        const float *right = d->spareOutput.data();
        for (size_t i = 0; i < frames; ++i)
            outputs[0][i] = 0.5f * (outputs[0][i] + right[i]);
    }

    if (d->controller) {
        const int32 n = d->outputParameterChanges->getParameterCount();
        for (int32 i = 0; i < n; ++i) {
            IParamValueQueue *q = d->outputParameterChanges->getParameterData(i);
            if (!q || q->getPointCount() <= 0)
                continue;
            int32 offset = 0;
            ParamValue value = 0.0;
            // Only the last point of each queue is passed on: with points at frames 0, 128 and 400
            // the controller is told the value at 400, which is the one that still holds when the
            // block ends.
            if (q->getPoint(q->getPointCount() - 1, offset, value) != kResultOk)
                continue;
            // The flag goes up after the value is queued, and its release order pairs with the
            // acquire in deliverOutputParameters, so a round that sees the flag also sees the
            // value.
            if (d->outputTransfer.addChange(q->getParameterId(), value, 0))
                d->outputPending.store(true, std::memory_order_release);
        }
    }
    // Everything belonging to this block is cleared after the call; edits left in the input queues
    // would be applied again with the next block.
    d->inputEvents.clear();
    d->outputEvents.clear();
    d->inputParameterChanges->clearQueue();
    d->outputParameterChanges->clearQueue();
    return r == kResultOk ? NoError : ProcessingFailed;
}

void Vst3PluginHost::setCrashMark(const Vst3CrashGuard::Mark *mark)
{
    // Kept here for the parameter deliveries and passed to the frame for the editor's calls. The
    // mark is not copied, so it has to outlive its use in both, or be replaced by null first.
    d->crashMark = mark;
    d->plugFrame.setCrashMark(mark);
}

void Vst3PluginHost::deliverOutputParameters()
{
    // The flag is lowered before the queue is emptied. A value that arrives during the loop raises
    // it again and is delivered in the next round at the latest; lowering it afterwards could
    // leave such a value waiting unnoticed.
    if (!d->outputPending.exchange(false, std::memory_order_acquire))
        return;
    // The controller itself, not its view: one that never returns here is
    // left out as a whole.
    const Vst3CallMarker marker(d->crashMark, Vst3CrashGuard::Call::State);
    ParameterTransfer::Change c;
    while (d->outputTransfer.getNextChange(c)) {
        if (d->controller)
            d->controller->setParamNormalized(c.id, c.value);
    }
}

int Vst3PluginHost::getLatencySamples() const
{
    // The value stored at set-up and read again on activation; the plug-in itself is not asked
    // here.
    return d->latencySamples;
}

int Vst3PluginHost::getTailSamples() const
{
    return d->processor ? int(d->processor->getTailSamples()) : 0;
}

// ---- editor ----------------------------------------------------------------------------

QSize Vst3PluginHost::logicalEditorSize(const QSize &pixelSize, qreal devicePixelRatio)
{
    // A ratio of 0 or less is taken as 1, which avoids a division by zero. Fractions are cut off:
    // 900 x 601 pixels at a ratio of 1.5 become 600 x 400.
    const qreal r = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    return QSize(int(pixelSize.width() / r), int(pixelSize.height() / r));
}

QWidget *Vst3PluginHost::createPluginView(QWidget *parent)
{
    if (!d->controller)
        return nullptr;
    // A view left from an earlier call is used again; otherwise the controller makes one, and
    // adopt takes over the reference it comes with.
    if (!d->view)
        d->view = IPtr<IPlugView>::adopt(d->controller->createView(kEditorViewName));
    if (!d->view) {
        qDebug() << "Plugin does not have a custom editor view";
        d->isViewAttached = false;
        return nullptr;
    }
    // A Linux editor embeds its own X11 window into ours.
    const char *type = kPlatformTypeX11EmbedWindowID;
    if (d->view->isPlatformTypeSupported(type) != kResultOk) {
        qDebug() << "Plugin does not support X11EmbedWindowID";
        d->view.reset();
        d->isViewAttached = false;
        return nullptr;
    }
    ViewRect rect;
    // A view that does not know its size yet gets 800 x 600, so that the container is not created
    // empty.
    if (d->view->getSize(&rect) != kResultOk || rect.getWidth() <= 0 || rect.getHeight() <= 0)
        rect = { 0, 0, 800, 600 };
    qDebug() << "VST3PluginHost: Plugin view size:" << rect.getWidth() << "x" << rect.getHeight();
    auto *container = new QWidget(parent);
    container->setObjectName(QStringLiteral("vst3EditorContainer"));
    // The plug-in paints its own window; Qt draws nothing under it.
    container->setAttribute(Qt::WA_NativeWindow);
    // Limits the native window to the container; without it Qt would turn all parent widgets into
    // native windows too.
    container->setAttribute(Qt::WA_DontCreateNativeAncestors);
    container->setAttribute(Qt::WA_NoSystemBackground);
    container->setAttribute(Qt::WA_OpaquePaintEvent);
    const qreal ratio = container->devicePixelRatioF();
    qDebug() << "VST3PluginHost: Container devicePixelRatio:" << ratio;
    const QSize logical = logicalEditorSize(QSize(rect.getWidth(), rect.getHeight()), ratio);
    qDebug() << "VST3PluginHost: Logical size:" << logical.width() << "x" << logical.height();
    container->setMinimumSize(logical);
    container->resize(logical);

    // The frame learns of the container and the view gets its frame before attached(), because an
    // editor may ask for a resize or register its timers and descriptors during that call. The
    // frame's attach, which passes the user's resizing on to the view, waits until attaching has
    // worked.
    d->plugFrame.plugFrameWidget = container;
    d->view->setFrame(&d->plugFrame);
    // Asking for the id makes Qt create the native window, which has to exist before the plug-in
    // can embed its own in it.
    const WId handle = container->winId();
    if (d->view->attached(reinterpret_cast<void *>(handle), type) != kResultOk) {
        qDebug() << "Failed to attach plugin view";
        // Undoes the steps above in reverse. The frame's detach also drops handlers the editor
        // registered before it failed, and the container is deleted at once since nothing was
        // embedded.
        d->view->setFrame(nullptr);
        d->view.reset();
        d->plugFrame.detach();
        delete container;
        d->isViewAttached = false;
        return nullptr;
    }
    d->plugFrame.attach(d->view.get(), container);
    // The minimum was set to the full size for the start; a resizable view now lowers it to the
    // smallest size it accepts, so that the user can shrink the window.
    container->setMinimumSize(d->plugFrame.minimumSize(logical));
    d->viewPlatformType = type;
    d->viewContainer = container;
    d->isViewAttached = true;
    return container;
}

void Vst3PluginHost::closeEditor()
{
    if (d->view) {
        // removed() is the counterpart of a successful attached(). Events are processed right
        // after it, so that work the editor left in the queue runs while the view still exists.
        if (d->viewPlatformType) {
            d->view->removed();
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        }
        // The frame is taken from the view before the last reference goes, so the view cannot ask
        // the host for anything while it is destroyed.
        d->view->setFrame(nullptr);
        d->view.reset();
        d->viewPlatformType = nullptr;
    }
    // Handlers the editor did not unregister must not run once it is gone.
    d->plugFrame.detach();
    d->isViewAttached = false;
    if (QWidget *container = d->viewContainer.data()) {
        // The teardown may run on the thread that deletes the rack node.
        if (container->thread() == QThread::currentThread())
            container->hide();
        else
            QMetaObject::invokeMethod(container, &QWidget::hide, Qt::QueuedConnection);
        // The container stays hidden for 200 ms before it is deleted. As the timer's context it
        // also decides the thread, and if its parent deletes it earlier the call is dropped.
        // Clearing the pointer lets a new editor open in the meantime.
        QTimer::singleShot(200, container, &QObject::deleteLater);
        d->viewContainer.clear();
    }
}

bool Vst3PluginHost::isEditorOpen() const
{
    return d->isViewAttached;
}

bool Vst3PluginHost::isEditorResizable() const
{
    if (!d->view || d->view->canResize() != kResultOk)
        return false;
    // Some views say they can resize but bend every size back to their own:
    // their smallest and their largest size are the same.
    ViewRect smallest { 0, 0, 1, 1 };
    // Asks for a size of 65536 x 65536, beyond what an editor is likely to want. A view fixed at
    // 640 x 480 turns both requests into 640 x 480 and is reported as not resizable, whatever
    // canResize says. When either question gets no answer, canResize is believed.
    ViewRect largest { 0, 0, 1 << 16, 1 << 16 };
    if (d->view->checkSizeConstraint(&smallest) != kResultOk
        || d->view->checkSizeConstraint(&largest) != kResultOk)
        return true;
    return smallest.getWidth() != largest.getWidth() || smallest.getHeight() != largest.getHeight();
}

bool Vst3PluginHost::supportsContentScaling()
{
    if (!d->view) {
        qDebug() << "Plugin view is not available";
        return false;
    }
    // Content scaling is an optional interface of the view, so its presence is the answer. This
    // needs an open view, as the controller is not asked.
    return bool(queryInterface<IPlugViewContentScaleSupport>(d->view.get()));
}

bool Vst3PluginHost::setEditorScaleFactor(float factor)
{
    if (!d->view) {
        qDebug() << "Plugin view is not available";
        return false;
    }
    IPtr<IPlugViewContentScaleSupport> scale
        = queryInterface<IPlugViewContentScaleSupport>(d->view.get());
    // A view without the interface and a view that refuses the factor both give false, so the
    // caller has to fall back on its own scaling.
    return scale && scale->setContentScaleFactor(factor) == kResultOk;
}

void Vst3PluginHost::nudgeEditorSize()
{
    QWidget *container = d->viewContainer.data();
    if (!d->view || !container)
        return;
    ViewRect rect;
    if (d->view->getSize(&rect) != kResultOk)
        return;
    // Tells the view it has grown by one pixel each way and takes that back 50 ms later. A real
    // change of size makes an editor lay out and paint again, where repeating the same size may be
    // ignored.
    ViewRect bigger = rect;
    bigger.right += 1;
    bigger.bottom += 1;
    d->view->onSize(&bigger);
    // Held as a raw pointer for comparison only. The lambda calls through d->view after it has
    // made sure that view and container are still the same ones, so an editor closed or reopened
    // within the wait is left alone.
    IPlugView *expected = d->view.get();
    const QPointer<QWidget> shown(container);
    // On the host: a host let go within the wait takes the call with it, while
    // the container it leaves may outlive it for a while.
    QTimer::singleShot(50, this, [this, expected, rect, shown]() mutable {
        QWidget *container = shown.data();
        if (!container || d->view.get() != expected || d->viewContainer.data() != container)
            return;
        d->view->onSize(&rect);
        // Redraw the plug-in's widgets in full once it settled back.
        container->repaint();
        for (QWidget *w : container->findChildren<QWidget *>())
            w->repaint();
    });
}

// ---- state -----------------------------------------------------------------------------

QByteArray Vst3PluginHost::getState() const
{
    // The blob is a 32-bit length and the component's bytes, then a 32-bit length and the
    // controller's bytes. 100 bytes of component state and no controller state make 4 + 100 + 4 =
    // 108 bytes. Without a component the blob is empty.
    QByteArray blob;
    if (!d->component)
        return blob;
    MemoryStream componentStream;
    const bool componentOk = d->component->getState(&componentStream) == kResultOk;
    MemoryStream controllerStream;
    const bool controllerOk
        = d->controller && d->controller->getState(&controllerStream) == kResultOk;

    QDataStream out(&blob, QIODevice::WriteOnly);
    // QDataStream writes big-endian by default, while setState reads the lengths with le32, so the
    // order must be set before the first one is written.
    out.setByteOrder(QDataStream::LittleEndian);
    auto writePart = [&out](bool ok, const MemoryStream &stream) {
        // A part that could not be saved still gets its length of 0, which keeps the second length
        // where setState looks for it.
        if (!ok) {
            out << qint32(0);
            return;
        }
        const qint32 n = qint32(stream.data().size());
        out << n;
        if (n > 0)
            out.writeRawData(stream.data().constData(), n);
    };
    writePart(componentOk, componentStream);
    writePart(controllerOk, controllerStream);
    qDebug() << "Saved plugin state, total size:" << blob.size() << "bytes";
    return blob;
}

Vst3PluginHost::ErrorCode Vst3PluginHost::setState(const QByteArray &blob)
{
    if (!d->component)
        return NotLoaded;
    // An empty blob stands for nothing stored, so the plug-in keeps the state it has and the call
    // succeeds.
    if (blob.isEmpty())
        return NoError;

    // Check the whole layout first: a length beyond the bytes that follow it
    // is a damaged blob, and no part of it reaches the plug-in.
    auto readLength = [&blob](qsizetype at, qint32 *n) {
        // Leaves *n untouched and returns false when fewer than four bytes remain at this
        // position.
        if (at + 4 > blob.size())
            return false;
        *n = qint32(le32(blob, int(at)));
        return true;
    };
    qint32 n = 0;
    qint32 m = 0;
    // The tests run from left to right: the length must be readable before its value counts, and a
    // blob shorter than four bytes is refused here. Negative lengths are caught before they are
    // used as sizes.
    bool bad = !readLength(0, &n) || n < 0 || qsizetype(n) > blob.size() - 4;
    bool hasControllerLength = false;
    if (!bad) {
        // A blob that ends after the component's part is accepted and simply has no controller
        // state. If the second length is there, it must fit: with 108 bytes and n = 100, 108 - 8 -
        // 100 leaves 0, so m may be nothing but 0.
        hasControllerLength = readLength(4 + qsizetype(n), &m);
        if (hasControllerLength && (m < 0 || qsizetype(m) > blob.size() - 8 - n))
            bad = true;
    }
    if (bad) {
        qWarning() << "Refusing plugin state: its lengths do not fit its size of" << blob.size()
                   << "bytes";
        return InvalidState;
    }

    // The component is restored first and the controller is then shown the same bytes, which needs
    // the stream rewound after the component has read it. The controller's own state follows last.
    // A part the plug-in refuses is logged and the others are still tried.
    if (n > 0) {
        MemoryStream stream(blob.mid(4, n));
        if (!accepted(d->component->setState(&stream)))
            qWarning() << "Failed to restore component state";
        if (d->controller) {
            stream.seek(0, IBStream::kSeekSet, nullptr);
            d->controller->setComponentState(&stream);
        }
    }
    if (d->controller && hasControllerLength && m > 0) {
        MemoryStream stream(blob.mid(8 + n, m));
        if (!accepted(d->controller->setState(&stream)))
            qWarning() << "Failed to restore controller state";
    }
    qDebug() << "Restored plugin state from" << blob.size() << "bytes";
    return NoError;
}

// ---- parameters ------------------------------------------------------------------------

int Vst3PluginHost::getParameterCount() const
{
    return d->controller ? int(d->controller->getParameterCount()) : 0;
}

QString Vst3PluginHost::getParameterName(int index) const
{
    ParameterInfo info;
    // Parameters are counted by index here, while the plug-in's values are addressed by id, so
    // each access first looks up the description. No controller or an index it does not know gives
    // an empty name.
    if (!d->controller || d->controller->getParameterInfo(index, info) != kResultOk)
        return QString();
    return utf16Text(info.title, 128);
}

double Vst3PluginHost::getParameterValue(int index) const
{
    ParameterInfo info;
    if (!d->controller || d->controller->getParameterInfo(index, info) != kResultOk)
        return 0.0;
    return d->controller->getParamNormalized(info.id);
}

Vst3PluginHost::ErrorCode Vst3PluginHost::setParameterValue(int index, double value)
{
    ParameterInfo info;
    if (!d->controller || d->controller->getParameterInfo(index, info) != kResultOk)
        return NotLoaded;
    // The value goes both ways: the controller takes it for its display, and the transfer carries
    // it to the audio side with the next block. Telling the controller alone would move the knob
    // without changing the sound, as a value set by the host does not come back through
    // performEdit.
    d->controller->setParamNormalized(info.id, value);
    d->parameterTransfer.addChange(info.id, value, 0);
    return NoError;
}
