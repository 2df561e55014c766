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
#include "effectswindow/EffectsWindow.h"
#include "player/PlayerWindow.h"
#include "settingswindow/SettingsWindow.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeySequence>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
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

// The program's windows in the languages that run longest (German, Greek)
// and in English: the language chosen in the settings reaches every text of
// every window that has a translation, accessible names and tool tips
// included, no text is cut at the windows' default sizes and the menus carry
// their mnemonics.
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
    void menusHaveOneMnemonicPerEntry_data();
    void menusHaveOneMnemonicPerEntry();

private:
    MainWindow *startIn(const QString &language);
    QList<QWidget *> checkedWindows() const;
    // The interface texts of the language: for English the sources of any
    // translation file.
    static Catalogue catalogueOf(const QString &language);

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
    // A device name as long as the ones a desktop lists.
    m_audio.addDevice("JACK Audio Connection Kit", "system", 2, 2, { 44100, 48000 }, { 44100, 48000 });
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
        ini.setValue("AudioSettings/input1Name", "[JACK Audio Connection Kit] system");
        ini.setValue("AudioSettings/defaultInputDeviceInitialized", true);
    }
    const QString code = Util::resolveLanguageCode(StartupOptions::readLanguageCode(
        StartupOptions::scanArguments(QStringList { "orvix", "-d", m_dir->path() })));
    const Translations::Result installed = Translations::install(*qApp, code);
    const Translations::Result expected
        = code == QLatin1String("en") ? Translations::English : Translations::Installed;
    if (code != language || installed != expected)
        return nullptr;
    CommandLineArgs args;
    args.instanceDirectory = args.instanceDirectoryRaw = m_dir->path();
    m_window = std::make_unique<MainWindow>(args);
    return m_window.get();
}

QList<QWidget *> TestTranslatedWindows::checkedWindows() const
{
    return { m_window.get(), m_window->playerWindow(), m_window->toolWindows()->settingsWindow(),
        m_window->toolWindows()->serverWindow(), m_window->toolWindows()->encoderWindow(),
        m_window->effectsWindow() };
}

Catalogue TestTranslatedWindows::catalogueOf(const QString &language)
{
    const QString file = language == QLatin1String("en") ? QStringLiteral("de_DE") : language;
    Catalogue catalogue
        = readCatalogue(TestGuard::sourceDir() + QStringLiteral("/i18n/orvix_%1.ts").arg(file));
    if (language == QLatin1String("en")) {
        catalogue.texts.clear();
        for (auto it = catalogue.finished.cbegin(); it != catalogue.finished.cend(); ++it)
            catalogue.texts.insert(it.key());
    }
    return catalogue;
}

// One language per process, as the program starts (CTest runs each language
// on its own): what a window caches at its first use is made in that language.
static void addLanguageRows(bool english)
{
    QTest::addColumn<QString>("language");
    const QString only = qEnvironmentVariable("ORVIX_I18N_LANGUAGE");
    if (only.isEmpty() || only == QLatin1String("de_DE"))
        QTest::newRow("German") << QStringLiteral("de_DE");
    if (only.isEmpty() || only == QLatin1String("el_GR"))
        QTest::newRow("Greek") << QStringLiteral("el_GR");
    if (english && (only.isEmpty() || only == QLatin1String("en")))
        QTest::newRow("English") << QStringLiteral("en");
}

void TestTranslatedWindows::chosenLanguageReachesEveryTranslatedText_data()
{
    // English is the source language: nothing to reach.
    if (qEnvironmentVariable("ORVIX_I18N_LANGUAGE") == QLatin1String("en"))
        QSKIP("English is the source language");
    addLanguageRows(false);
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
    addLanguageRows(true);
}

void TestTranslatedWindows::textsFitTheirWidgets()
{
    QFETCH(QString, language);
    const Catalogue catalogue = catalogueOf(language);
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
            const QString where = page.isEmpty() ? page : page + QStringLiteral(": ");
            collectCuts(window, where, catalogue.texts, cuts);
            // A page is read without scrolling sideways.
            for (QScrollArea *area : window->findChildren<QScrollArea *>()) {
                if (area->window() == window && area->isVisible()
                    && area->horizontalScrollBar()->maximum() > 0)
                    cuts.append(QStringLiteral("%1%2 scrolls sideways by %3 px")
                                    .arg(where, describe(area))
                                    .arg(area->horizontalScrollBar()->maximum()));
            }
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

void TestTranslatedWindows::menusHaveOneMnemonicPerEntry_data()
{
    addLanguageRows(true);
}

// Alt and a letter open each menu and pick each entry: one marked letter per
// text, none taken twice in one menu bar or menu.
void TestTranslatedWindows::menusHaveOneMnemonicPerEntry()
{
    QFETCH(QString, language);
    QVERIFY(startIn(language));
    QStringList faults;
    const auto check = [&faults](const QString &where, const QList<QAction *> &actions) {
        QHash<int, QString> taken;
        for (QAction *action : actions) {
            if (action->isSeparator() || !action->isVisible())
                continue;
            const QString text = action->text();
            const int marks = int(text.count(QLatin1Char('&')) - 2 * text.count(QStringLiteral("&&")));
            const QKeySequence key = QKeySequence::mnemonic(text);
            if (marks != 1 || key.isEmpty()) {
                faults << QStringLiteral("%1: \"%2\" has no single mnemonic").arg(where, text);
                continue;
            }
            if (taken.contains(key[0].toCombined()))
                faults << QStringLiteral("%1: \"%2\" and \"%3\" share %4")
                              .arg(where, taken.value(key[0].toCombined()), text, key.toString());
            taken.insert(key[0].toCombined(), text);
        }
    };
    QList<QPair<QString, QList<QAction *>>> menus;
    for (QMainWindow *window : { static_cast<QMainWindow *>(m_window.get()),
             static_cast<QMainWindow *>(m_window->playerWindow()) }) {
        const QString name = QString::fromLatin1(window->metaObject()->className());
        menus.append({ name, window->menuBar()->actions() });
        for (QAction *top : window->menuBar()->actions()) {
            if (top->menu())
                menus.append({ name + QLatin1Char('/') + top->text(), top->menu()->actions() });
        }
    }
    for (const auto &[where, actions] : std::as_const(menus))
        check(where, actions);
    // From English, the languages that run in no process of their own: each
    // menu's entries with their translated texts.
    if (language == QLatin1String("en")) {
        const QDir folder(TestGuard::sourceDir() + QStringLiteral("/i18n"));
        for (const QString &file : folder.entryList({ QStringLiteral("orvix_*.ts") })) {
            if (file == QLatin1String("orvix_en.ts"))
                continue;
            const Catalogue catalogue = readCatalogue(folder.filePath(file));
            for (const auto &[where, actions] : std::as_const(menus)) {
                QList<QAction *> translated;
                for (QAction *action : actions) {
                    auto *copy = new QAction(action->isSeparator() ? QString()
                            : catalogue.finished.value(action->text()).values().value(0),
                        this);
                    copy->setSeparator(action->isSeparator());
                    copy->setVisible(action->isVisible());
                    translated << copy;
                }
                check(file + QLatin1Char(' ') + where, translated);
                qDeleteAll(translated);
            }
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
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
