#include "foundation/AppLook.h"
#include "foundation/CommandLineArgs.h"
#include "foundation/InstanceLock.h"
#include "foundation/StartupOptions.h"
#include "foundation/UserMessage.h"
#include "foundation/Util.h"
#include "mainwindow/MainWindow.h"
#include "platform/PlatformProcess.h"
#include "widgets/AccessibleFactory.h"
#include "widgets/AppProxyStyle.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QMetaType>
#include <QScreen>
#include <QStyleFactory>
#include <QTranslator>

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

void installTranslations(QApplication &app, QTranslator &programTranslator,
                         QTranslator &toolkitTranslator, const QString &code)
{
    if (code == QLatin1String("en"))
        return;
    if (!programTranslator.load(QStringLiteral("orvix_") + code, QStringLiteral(":/i18n"))) {
        qWarning().noquote() << "ORVIX: could not load the translation for" << code
                             << "- falling back to English";
        return;
    }
    app.installTranslator(&programTranslator);

    const QString appDir = QCoreApplication::applicationDirPath();
    const QStringList folders = {appDir + QStringLiteral("/translations"),
                                 appDir + QStringLiteral("/../Resources/translations"),
                                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
    for (const QString &folder : folders) {
        if (toolkitTranslator.load(QLocale(code), QStringLiteral("qtbase"), QStringLiteral("_"), folder)) {
            app.installTranslator(&toolkitTranslator);
            return;
        }
    }
    qDebug().noquote() << "ORVIX: no Qt base translation for" << code << "- Qt's own dialogs stay English";
}

} // namespace

int qMain(int argc, char **argv)
{
    PlatformProcess::attachParentConsole();

    // Settings that must act before the application object exists (UI scale)
    // or before anything is drawn (theme, language).
    StartupOptions::applyUiScale(
        StartupOptions::readUiScalePercent(StartupOptions::scanArguments(argc, argv)));
    const QString theme = StartupOptions::readTheme(StartupOptions::scanArguments(argc, argv));

    QApplication app(argc, argv);
    installAccessibleFactory();
    QTranslator programTranslator;
    QTranslator toolkitTranslator;

    const QString configuredLanguage =
        StartupOptions::readLanguageCode(StartupOptions::scanArguments(argc, argv));
    const QString language = Util::resolveLanguageCode(configuredLanguage);
    qDebug().noquote() << "ORVIX: system locale:" << QLocale::system().name()
                       << "- configured language:" << configuredLanguage << "- using:" << language;
    installTranslations(app, programTranslator, toolkitTranslator, language);

    QApplication::setApplicationName(QStringLiteral("ORVIX"));
    QApplication::setApplicationVersion(QStringLiteral("1.5.0"));
    QApplication::setOrganizationName(QStringLiteral("ORVIX"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/images/images/orvix_icon.png")));

    AppLook::loadFonts();
    const QScreen *screen = QGuiApplication::primaryScreen();
    qDebug() << "ORVIX: logical screen DPI =" << (screen ? screen->logicalDotsPerInch() : 0.0)
             << "device pixel ratio =" << (screen ? screen->devicePixelRatio() : 0.0);
    AppLook::applyColorScheme(theme);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("ORVIX"));
    parser.addVersionOption();
    const QCommandLineOption helpOption({QStringLiteral("h"), QStringLiteral("help")},
                                        QStringLiteral("Displays this help."));
    const QCommandLineOption configOption(
        {QStringLiteral("c"), QStringLiteral("config")},
        QStringLiteral("Specify config file path (Legacy. Use -d for multiple instances)."),
        QStringLiteral("configFile"));
    const QCommandLineOption directoryOption(
        {QStringLiteral("d"), QStringLiteral("directory")},
        QStringLiteral("Run as an isolated instance with all per-instance state (config, log, "
                       "library DB, side files, debug, default recordings folder) under the given "
                       "directory. A lock file inside the directory prevents two ORVIX processes "
                       "from sharing it. Mutually exclusive with -c."),
        QStringLiteral("instanceDirectory"));
    const QCommandLineOption newConfigOption({QStringLiteral("n"), QStringLiteral("new-config")},
                                             QStringLiteral("Start with a new configuration file"));
    const QCommandLineOption relaunchOption(
        QStringLiteral("relaunch"),
        QStringLiteral("Internal: set when ORVIX relaunches itself (e.g. after a UI-scale change). "
                       "Makes startup wait for the previous instance to release its single-instance "
                       "lock."));
    parser.addOption(helpOption);
    parser.addOption(configOption);
    parser.addOption(directoryOption);
    parser.addOption(newConfigOption);
    parser.addOption(relaunchOption);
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

    auto window = std::make_unique<MainWindow>(args, nullptr);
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
