#include "broadcast/RecordingService.h"
#include "foundation/AppLook.h"
#include "foundation/CommandLineArgs.h"
#include "foundation/DisplayGate.h"
#include "foundation/InstanceLock.h"
#include "foundation/StartupOptions.h"
#include "foundation/Translations.h"
#include "foundation/UserMessage.h"
#include "foundation/Util.h"
#include "mainwindow/MainWindow.h"
#include "platform/PlatformProcess.h"
#include "platform/TerminationSignalWatch.h"
#include "settings/SettingsManager.h"
#include "vst3/Vst3CallMarker.h"
#include "widgets/AccessibleFactory.h"
#include "widgets/AppProxyStyle.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QLocale>
#include <QMetaType>
#include <QScreen>
#include <QStyleFactory>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <thread>

namespace {

// Creates a folder with its missing parents; a folder made here holds
// per-user state and is owner-only.
bool makeStateFolder(const QString &path)
{
    if (QFileInfo(path).isDir())
        return true;
    if (!QDir().mkpath(path))
        return false;
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return true;
}

// The program's command line; built twice: once to answer or refuse it
// before any display is opened, once on the application object.
struct CommandLineOptions
{
    QCommandLineOption help {{QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Displays this help.")};
    QCommandLineOption config {{QStringLiteral("c"), QStringLiteral("config")},
                               QStringLiteral("Specify config file path (Legacy. Use -d for multiple instances)."),
                               QStringLiteral("configFile")};
    QCommandLineOption directory {
        {QStringLiteral("d"), QStringLiteral("directory")},
        QStringLiteral("Run as an isolated instance with all per-instance state (config, log, "
                       "library DB, side files, debug, default recordings folder) under the given "
                       "directory. A lock file inside the directory prevents two ORVIX processes "
                       "from sharing it. Mutually exclusive with -c."),
        QStringLiteral("instanceDirectory")};
    QCommandLineOption newConfig {{QStringLiteral("n"), QStringLiteral("new-config")},
                                  QStringLiteral("Start with a new configuration file; the current "
                                                 "one is kept beside it as a backup "
                                                 "(ORVIX.ini.bak-<date>).")};
    QCommandLineOption relaunch {
        QStringLiteral("relaunch"),
        QStringLiteral("Internal: set when ORVIX relaunches itself (e.g. after a UI-scale change). "
                       "Makes startup wait for the previous instance to release its single-instance "
                       "lock.")};

    CommandLineOptions()
    {
        // The program passes it to itself; a user has no use for it.
        relaunch.setFlags(QCommandLineOption::HiddenFromHelp);
    }

    void addTo(QCommandLineParser &parser) const
    {
        parser.setApplicationDescription(QStringLiteral("ORVIX"));
        parser.addVersionOption();
        parser.addOption(help);
        parser.addOption(config);
        parser.addOption(directory);
        parser.addOption(newConfig);
        parser.addOption(relaunch);
    }
};

void setApplicationIdentity()
{
    QCoreApplication::setApplicationName(QStringLiteral("ORVIX"));
    QCoreApplication::setApplicationVersion(QStringLiteral("1.5.0"));
    QCoreApplication::setOrganizationName(QStringLiteral("ORVIX"));
}

QStringList rawArguments(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

// Answers --help and --version, and refuses a command line in error, before
// anything else is read or opened (no display is needed, nothing else is
// printed). -1: go on with the start; otherwise the exit code.
int answerCommandLineFirst(int argc, char **argv)
{
    QCommandLineParser parser;
    const CommandLineOptions options;
    options.addTo(parser);
    if (!parser.parse(StartupOptions::withoutToolkitOptions(rawArguments(argc, argv)))) {
        std::fputs(qPrintable(QStringLiteral("ORVIX: ") + parser.errorText() + QLatin1Char('\n')),
                   stderr);
        return 1;
    }
    if (parser.isSet(options.help) || parser.isSet(QStringLiteral("version"))) {
        int coreArgc = argc;
        QCoreApplication core(coreArgc, argv);
        setApplicationIdentity();
        if (parser.isSet(options.help))
            parser.showHelp(0);
        parser.showVersion();
    }
    if (!Util::removeInvisibleCharacters(parser.value(options.config)).isEmpty()
        && !Util::removeInvisibleCharacters(parser.value(options.directory)).isEmpty()) {
        std::fputs("ORVIX: -c and -d are mutually exclusive. Pick one.\n", stderr);
        return 1;
    }
    return -1;
}

} // namespace

int qMain(int argc, char **argv)
{
    PlatformProcess::attachParentConsole();
    if (const int code = answerCommandLineFirst(argc, argv); code >= 0)
        return code;
    if (const QString missing = DisplayGate::missingDisplay(rawArguments(argc, argv));
        !missing.isEmpty()) {
        std::fputs(qPrintable(missing + QLatin1Char('\n')), stderr);
        return 1;
    }

    // Settings that must act before the application object exists (UI scale)
    // or before anything is drawn (theme, language).
    StartupOptions::applyUiScale(
        StartupOptions::readUiScalePercent(StartupOptions::scanArguments(argc, argv)));
    const QString theme = StartupOptions::readTheme(StartupOptions::scanArguments(argc, argv));
    StartupOptions::avoidSharedMemoryImages();

    DisplayGate gate;
    QApplication app(argc, argv);
    gate.open();
    installAccessibleFactory();
    const QString configuredLanguage =
        StartupOptions::readLanguageCode(StartupOptions::scanArguments(argc, argv));
    const QString language = Util::resolveLanguageCode(configuredLanguage);
    qDebug().noquote() << "ORVIX: system locale:" << QLocale::system().name()
                       << "- configured language:" << configuredLanguage << "- using:" << language;
    Translations::install(app, language);

    setApplicationIdentity();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/images/images/orvix_icon.png")));

    AppLook::loadFonts();
    const QScreen *screen = QGuiApplication::primaryScreen();
    qDebug() << "ORVIX: logical screen DPI =" << (screen ? screen->logicalDotsPerInch() : 0.0)
             << "device pixel ratio =" << (screen ? screen->devicePixelRatio() : 0.0);
    AppLook::applyColorScheme(theme);

    QCommandLineParser parser;
    const CommandLineOptions options;
    const QCommandLineOption &configOption = options.config;
    const QCommandLineOption &directoryOption = options.directory;
    const QCommandLineOption &newConfigOption = options.newConfig;
    const QCommandLineOption &relaunchOption = options.relaunch;
    options.addTo(parser);
    // Answered or refused before the application object existed: nothing
    // here prints or ends the process.
    parser.process(app);

    CommandLineArgs args;
    args.configFilePathRaw = parser.value(configOption);
    args.configFilePath = Util::removeInvisibleCharacters(args.configFilePathRaw);
    args.instanceDirectoryRaw = parser.value(directoryOption);
    args.instanceDirectory = Util::removeInvisibleCharacters(args.instanceDirectoryRaw);

    if (!args.instanceDirectory.isEmpty()) {
        if (!makeStateFolder(args.instanceDirectory)) {
            UserMessage::critical(nullptr, QStringLiteral("ORVIX"),
                                  QCoreApplication::translate("main", "Could not create instance directory:\n%1")
                                      .arg(args.instanceDirectory));
            return 1;
        }
        args.instanceDirectory = QFileInfo(args.instanceDirectory).absoluteFilePath();
    }

    QApplication::setStyle(new AppProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))));
    args.newConfig = parser.isSet(newConfigOption);
    AppLook::applyPalette();
    AppLook::applyStyleSheet();

    qRegisterMetaType<std::function<void(bool)>>("std::function<void(bool success)>");

    // Held until the process ends; never unlocked (see the end below).
    const QString lockFolder = !args.instanceDirectory.isEmpty()
        ? args.instanceDirectory
        : QFileInfo(StartupOptions::defaultSettingsFile()).absolutePath();
    makeStateFolder(lockFolder);
    auto lock = std::make_unique<InstanceLock>(lockFolder);
    const InstanceLock::Result locked = lock->acquire(parser.isSet(relaunchOption));
    if (locked != InstanceLock::Acquired) {
        QString text = InstanceLock::failureText(locked, args.instanceDirectory, lock->filePath());
        // A first start held inside a plug-in shows no window of its own:
        // this one says what holds it.
        const Vst3CallMarker::Left held = locked == InstanceLock::HeldByOther
            ? Vst3CallMarker::peek(
                  lockFolder + QLatin1Char('/') + QLatin1String(Vst3CallMarker::kFileName))
            : Vst3CallMarker::Left();
        if (!held.isEmpty() && !held.path.isEmpty()) {
            qWarning().noquote() << "The running ORVIX waits for the VST3 plugin" << held.path
                                 << "(" + held.call + "), which has not returned";
            text += QStringLiteral("\n\n")
                + QCoreApplication::translate("main",
                    "The ORVIX that runs there waits for the VST3 plugin \"%1\", which has not "
                    "returned from its call (%2). If it does not answer, end that ORVIX process: "
                    "its next start leaves the plugin out.")
                      .arg(QFileInfo(held.path).fileName(), held.call);
        }
        UserMessage::critical(nullptr, QStringLiteral("ORVIX"), text);
        return 1;
    }

    // Before the window: a signal during its start-up waits for the loop.
    TerminationSignalWatch signalWatch;
    auto window = std::make_unique<MainWindow>(args, nullptr);
    QObject::connect(&signalWatch, &TerminationSignalWatch::terminationRequested, window.get(),
                     &MainWindow::closeWithoutAsking);
    // A further signal while the window does not answer still leaves the
    // recording whole up to that moment.
    TerminationSignalWatch::setLastStep([recording = window->recording()] {
        const QString file = recording->finishFileForExit();
        // The settings belong to the GUI thread: saved there when it answers
        // within the step's bound, never from this thread.
        auto saved = std::make_shared<std::atomic<int>>(0);
        QMetaObject::invokeMethod(
            qApp,
            [saved] {
                saved->store(SettingsManager::instance()->saveToFile() == SettingsManager::SettingsOk
                        ? 1
                        : 2);
            },
            Qt::QueuedConnection);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (saved->load() == 0 && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        const int outcome = saved->load();
        return file
            + (outcome == 1       ? QStringLiteral("; the settings were saved")
                   : outcome == 2 ? QStringLiteral("; saving the settings failed")
                                  : QStringLiteral("; the settings were not saved (the window did "
                                                   "not answer in time)"));
    });
    window->show();
    const int code = app.exec();
    // Everything that must survive was saved before the loop ended; no
    // destructor runs from here on.
    PlatformProcess::terminateNow(code);
}

int main(int argc, char **argv)
{
    return qMain(argc, argv);
}
