#include "foundation/AppLook.h"
#include "foundation/CommandLineArgs.h"
#include "foundation/InstanceLock.h"
#include "foundation/StartupOptions.h"
#include "foundation/Translations.h"
#include "foundation/UserMessage.h"
#include "foundation/Util.h"
#include "mainwindow/MainWindow.h"
#include "platform/PlatformProcess.h"
#include "platform/TerminationSignalWatch.h"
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

#include <cstdio>
#include <functional>
#include <memory>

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

// The program's command line; built twice when --help or --version must be
// answered before any display is opened.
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
                                  QStringLiteral("Start with a new configuration file")};
    QCommandLineOption relaunch {
        QStringLiteral("relaunch"),
        QStringLiteral("Internal: set when ORVIX relaunches itself (e.g. after a UI-scale change). "
                       "Makes startup wait for the previous instance to release its single-instance "
                       "lock.")};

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

// --help and --version print and end the process without a display; any
// other command line (including one with an error) goes on to the GUI start.
void answerHelpOrVersionWithoutDisplay(int argc, char **argv)
{
    bool asked = false;
    for (int i = 1; i < argc && !asked; ++i) {
        const QByteArray arg(argv[i]);
        asked = arg == "-h" || arg == "--help" || arg == "-v" || arg == "--version";
    }
    if (!asked)
        return;
    int coreArgc = argc;
    QCoreApplication core(coreArgc, argv);
    setApplicationIdentity();
    QCommandLineParser parser;
    const CommandLineOptions options;
    options.addTo(parser);
    if (!parser.parse(core.arguments()))
        return;
    if (parser.isSet(options.help))
        parser.showHelp(0);
    if (parser.isSet(QStringLiteral("version")))
        parser.showVersion();
}

} // namespace

int qMain(int argc, char **argv)
{
    PlatformProcess::attachParentConsole();
    answerHelpOrVersionWithoutDisplay(argc, argv);

    // Settings that must act before the application object exists (UI scale)
    // or before anything is drawn (theme, language).
    StartupOptions::applyUiScale(
        StartupOptions::readUiScalePercent(StartupOptions::scanArguments(argc, argv)));
    const QString theme = StartupOptions::readTheme(StartupOptions::scanArguments(argc, argv));
    StartupOptions::avoidSharedMemoryImages();

    QApplication app(argc, argv);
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
    const QCommandLineOption &helpOption = options.help;
    const QCommandLineOption &configOption = options.config;
    const QCommandLineOption &directoryOption = options.directory;
    const QCommandLineOption &newConfigOption = options.newConfig;
    const QCommandLineOption &relaunchOption = options.relaunch;
    options.addTo(parser);
    parser.process(app);

    if (parser.isSet(helpOption))
        parser.showHelp(0);

    CommandLineArgs args;
    args.configFilePathRaw = parser.value(configOption);
    args.configFilePath = Util::removeInvisibleCharacters(args.configFilePathRaw);
    args.instanceDirectoryRaw = parser.value(directoryOption);
    args.instanceDirectory = Util::removeInvisibleCharacters(args.instanceDirectoryRaw);
    if (!args.configFilePath.isEmpty() && !args.instanceDirectory.isEmpty()) {
        std::fputs("ORVIX: -c and -d are mutually exclusive. Pick one.\n", stderr);
        return 1;
    }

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
        UserMessage::critical(nullptr, QStringLiteral("ORVIX"),
                              InstanceLock::failureText(locked, args.instanceDirectory, lock->filePath()));
        return 1;
    }

    // Before the window: a signal during its start-up waits for the loop.
    TerminationSignalWatch signalWatch;
    auto window = std::make_unique<MainWindow>(args, nullptr);
    QObject::connect(&signalWatch, &TerminationSignalWatch::terminationRequested, window.get(),
                     &MainWindow::closeWithoutAsking);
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
