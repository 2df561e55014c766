#include "FakeAudioBackend.h"
#include "FakeMidiBackend.h"
#include "MainWindowTestSettings.h"
#include "ModalAnswerer.h"
#include "TestGuard.h"
#include "WindowManager.h"
#include "XvfbServer.h"
#include "WindowTexts.h"

#include "foundation/AppLook.h"
#include "foundation/StartupOptions.h"
#include "foundation/Translations.h"
#include "foundation/Util.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/ToolWindows.h"
#include "managers/EncoderWindow.h"
#include "managers/ServerWindow.h"
#include "player/PlayerWindow.h"
#include "settingswindow/SettingsWindow.h"

#include <QApplication>
#include <QFile>
#include <QListWidget>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <memory>

using namespace WindowTexts;

namespace {

// The whole screen with one window on it, as the window manager framed it.
void takeScreenshot(const QString &folder, const QString &language, QWidget *window, int number,
    const QString &page)
{
    QString name = language + QLatin1Char('-') + window->metaObject()->className();
    if (!page.isEmpty())
        name += QStringLiteral("-%1-").arg(number, 2, 10, QLatin1Char('0'))
            + QString(page).replace(QRegularExpression(QStringLiteral("\\W+"),
                                        QRegularExpression::UseUnicodePropertiesOption),
                QStringLiteral("_"));
    QCoreApplication::processEvents();
    QProcess import;
    import.start(QStringLiteral("import"),
        { QStringLiteral("-window"), QStringLiteral("root"), folder + QLatin1Char('/') + name + QStringLiteral(".png") });
    if (!import.waitForFinished(20000) || import.exitCode() != 0)
        qWarning().noquote() << "no screenshot of" << name << import.readAllStandardError();
}

} // namespace

// The program's windows in the languages that run longest (German, Greek):
// the language chosen in the settings reaches every text of every window that
// has a translation, accessible names and tool tips included, and no text is
// cut at the windows' default sizes.
class TestTranslatedWindows : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void chosenLanguageReachesEveryTranslatedText_data();
    void chosenLanguageReachesEveryTranslatedText();
    void textsFitTheirWidgets_data();
    void textsFitTheirWidgets();

private:
    MainWindow *startIn(const QString &language);
    QList<QWidget *> checkedWindows() const;

    FakeMidiBackend m_midi;
    FakeAudioBackend m_audio;
    // A second main window in one process cannot open the log file again and
    // says so in a box, which must not hold the test up.
    ModalAnswerer m_boxes;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<MainWindow> m_window;
};

void TestTranslatedWindows::initTestCase()
{
    MainWindow::setMidiBackend(&m_midi);
    m_audio.addDevice("ALSA", "Mic", 2, 2, { 44100, 48000 }, {});
    MainWindow::setAudioBackend(&m_audio);
    AppLook::loadFonts();
    AppLook::applyColorScheme("dark");
}

void TestTranslatedWindows::cleanup()
{
    if (m_window && !m_window->isClosed()) {
        m_window->playerWindow()->setShowModified(false);
        m_window->close();
    }
    m_window.reset();
    m_dir.reset();
    QCoreApplication::processEvents();
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
    removeTranslators();
}

// Starts as the program does: the language is read from the instance's
// settings file before any window exists and its translators are installed.
MainWindow *TestTranslatedWindows::startIn(const QString &language)
{
    m_dir = std::make_unique<QTemporaryDir>();
    {
        QSettings ini(m_dir->filePath("ORVIX.ini"), QSettings::IniFormat);
        MainWindowTestSettings::writeQuietLaunch(ini);
        MainWindowTestSettings::writeSettingsWindowLaunch(ini, m_dir->path());
        ini.setValue("MiscSettings/languageCode", language);
    }
    const QString code = Util::resolveLanguageCode(StartupOptions::readLanguageCode(
        StartupOptions::scanArguments(QStringList { "orvix", "-d", m_dir->path() })));
    if (code != language || Translations::install(*qApp, code) != Translations::Installed)
        return nullptr;
    CommandLineArgs args;
    args.instanceDirectory = args.instanceDirectoryRaw = m_dir->path();
    m_window = std::make_unique<MainWindow>(args);
    return m_window.get();
}

QList<QWidget *> TestTranslatedWindows::checkedWindows() const
{
    return { m_window.get(), m_window->playerWindow(), m_window->toolWindows()->settingsWindow(),
        m_window->toolWindows()->serverWindow(), m_window->toolWindows()->encoderWindow() };
}

void TestTranslatedWindows::chosenLanguageReachesEveryTranslatedText_data()
{
    // One language per process, as the program starts (CTest runs each
    // language on its own): what a window caches at its first use is made in
    // that language.
    QTest::addColumn<QString>("language");
    const QString only = qEnvironmentVariable("ORVIX_I18N_LANGUAGE");
    if (only.isEmpty() || only == QLatin1String("de_DE"))
        QTest::newRow("German") << QStringLiteral("de_DE");
    if (only.isEmpty() || only == QLatin1String("el_GR"))
        QTest::newRow("Greek") << QStringLiteral("el_GR");
}

void TestTranslatedWindows::chosenLanguageReachesEveryTranslatedText()
{
    QFETCH(QString, language);
    const Catalogue catalogue
        = readCatalogue(TestGuard::sourceDir() + QStringLiteral("/i18n/orvix_%1.ts").arg(language));
    QVERIFY2(!catalogue.finished.isEmpty(), "the translation file has no finished entry");
    MainWindow *main = startIn(language);
    QVERIFY2(main, "the chosen language was not installed");

    // Every window the program makes at start, menus and tool windows
    // included, whether shown or not.
    QList<SeenText> seen;
    for (QWidget *top : QApplication::topLevelWidgets())
        collectTexts(top, seen);
    QVERIFY(seen.size() > 500);

    QStringList english;
    int translated = 0;
    for (const SeenText &s : std::as_const(seen)) {
        if (catalogue.isUntranslatedSource(s.text))
            english.append(s.where + QStringLiteral(": \"") + s.text + QLatin1Char('"'));
        else if (catalogue.translations.contains(s.text))
            ++translated;
    }
    english.removeDuplicates();
    if (!english.isEmpty())
        qWarning().noquote() << english.size() << "texts are still English:\n " << english.join("\n  ");
    QVERIFY2(english.isEmpty(), qPrintable(QStringLiteral("%1 English texts, first: %2").arg(english.size()).arg(english.value(0))));
    // The check above means something only if translations reached the windows.
    QVERIFY2(translated > seen.size() / 4,
        qPrintable(QStringLiteral("%1 of %2 texts translated").arg(translated).arg(seen.size())));
}

void TestTranslatedWindows::textsFitTheirWidgets_data()
{
    chosenLanguageReachesEveryTranslatedText_data();
}

void TestTranslatedWindows::textsFitTheirWidgets()
{
    QFETCH(QString, language);
    const Catalogue catalogue
        = readCatalogue(TestGuard::sourceDir() + QStringLiteral("/i18n/orvix_%1.ts").arg(language));
    QVERIFY(startIn(language));
    // On a real X server with a window manager the windows also go to
    // ORVIX_I18N_SCREENSHOTS when it names a folder.
    const bool onX11 = QGuiApplication::platformName() == QLatin1String("xcb");
    const QString shots = onX11 ? qEnvironmentVariable("ORVIX_I18N_SCREENSHOTS") : QString();
    QStringList cuts;
    for (QWidget *window : checkedWindows()) {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        if (onX11)
            QVERIFY(QTest::qWaitForWindowActive(window));
        int number = 0;
        forEachPage(window, [&](const QString &page) {
            collectCuts(window, page.isEmpty() ? page : page + QStringLiteral(": "), catalogue.texts, cuts);
            if (!shots.isEmpty())
                takeScreenshot(shots, language, window, ++number, page);
        });
        window->hide();
    }
    cuts.removeDuplicates();
    if (!cuts.isEmpty())
        qWarning().noquote() << cuts.size() << "texts are cut:\n " << cuts.join("\n  ");
    QVERIFY2(cuts.isEmpty(), qPrintable(QStringLiteral("%1 cut texts, first: %2").arg(cuts.size()).arg(cuts.value(0))));
}

#ifdef ORVIX_I18N_ON_X11
// The same checks on a private X server with a window manager, where the
// windows get their frames and default placement as on a desktop.
int main(int argc, char **argv)
{
    TestGuard::isolateHome();
    XvfbServer xvfb;
    WindowManager manager;
    if (!xvfb.start(1600, 1000) || !manager.start(xvfb.display())) {
        std::fputs("SKIP: no Xvfb or no window manager\n", stdout);
        return 0;
    }
    qputenv("DISPLAY", xvfb.display());
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    TestGuard::installConnectionGuard();
    TestTranslatedWindows tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}
#else
// Offscreen with a screen of the X11 variant's size: a window may not grow
// past its screen, and the offscreen default (800 x 600) is smaller than any
// desktop the program is made for.
int main(int argc, char **argv)
{
    TestGuard::isolateHome();
    const QString config = TestGuard::homeDir() + QStringLiteral("/offscreen-screen.json");
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly)
        || file.write(R"({"screens": [{"name": "screen", "x": 0, "y": 0, "width": 1600, "height": 1000,
                          "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
            < 0)
        return 1;
    file.close();
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toLocal8Bit());
    QApplication app(argc, argv);
    TestGuard::installConnectionGuard();
    TestTranslatedWindows tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}
#endif
#include "tst_TranslatedWindows.moc"
