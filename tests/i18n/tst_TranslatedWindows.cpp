#include "FakeAudioBackend.h"
#include "FakeMidiBackend.h"
#include "MainWindowTestSettings.h"
#include "TestGuard.h"

#include "foundation/AppLook.h"
#include "foundation/StartupOptions.h"
#include "foundation/Translations.h"
#include "foundation/Util.h"
#include "mainwindow/MainWindow.h"
#include "managers/EncoderWindow.h"
#include "managers/ServerWindow.h"
#include "player/PlayerWindow.h"
#include "settingswindow/SettingsWindow.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QSettings>
#include <QSet>
#include <QStackedWidget>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>
#include <QXmlStreamReader>

#include <memory>

namespace {

// The finished translations of one .ts file: source text -> its translations
// (a text may be translated in several classes).
struct Catalogue
{
    QHash<QString, QSet<QString>> finished;
    QSet<QString> texts; // every source and finished translation
    int unfinished = 0;

    // True when the text is an English source that has a finished translation
    // other than itself: showing it means the translation did not reach it.
    bool isUntranslatedSource(const QString &text) const
    {
        const auto it = finished.constFind(text);
        if (it == finished.constEnd())
            return false;
        return !it->contains(text);
    }
};

Catalogue readCatalogue(const QString &path)
{
    Catalogue catalogue;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return catalogue;
    QXmlStreamReader xml(&file);
    QString source;
    QStringList forms;
    bool numerus = false;
    bool unfinished = false;
    QString translation;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == u"message") {
                numerus = xml.attributes().value(QLatin1String("numerus")) == u"yes";
                source.clear();
                forms.clear();
                translation.clear();
            } else if (xml.name() == u"source") {
                source = xml.readElementText();
            } else if (xml.name() == u"translation") {
                const auto type = xml.attributes().value(QLatin1String("type"));
                unfinished = type == u"unfinished";
                if (type == u"vanished" || type == u"obsolete")
                    unfinished = true;
                if (!numerus)
                    translation = xml.readElementText();
            } else if (xml.name() == u"numerusform") {
                forms.append(xml.readElementText());
            }
        } else if (xml.isEndElement() && xml.name() == u"message") {
            if (unfinished) {
                ++catalogue.unfinished;
            } else if (!numerus && !translation.isEmpty()) {
                catalogue.finished[source].insert(translation);
                catalogue.texts.insert(translation);
            }
            catalogue.texts.insert(source);
        }
    }
    return catalogue;
}

struct SeenText
{
    QString where;
    QString text;
};

QString describe(const QObject *object)
{
    QStringList path;
    for (const QObject *o = object; o; o = o->parent()) {
        path.prepend(o->objectName().isEmpty() ? QString::fromLatin1(o->metaObject()->className())
                                               : o->objectName());
        if (o->isWidgetType() && static_cast<const QWidget *>(o)->isWindow())
            break;
    }
    return path.join(QLatin1Char('/'));
}

// Every text a user can meet on a widget: what it shows, its tool and status
// tips, what a screen reader says, item and header texts, and its actions.
void collectTexts(QWidget *root, QList<SeenText> &out)
{
    const auto add = [&out](const QObject *o, const char *what, const QString &text) {
        if (!text.trimmed().isEmpty())
            out.append({describe(o) + QLatin1Char(' ') + QLatin1String(what), text});
    };
    QList<QWidget *> widgets = root->findChildren<QWidget *>();
    widgets.prepend(root);
    for (QWidget *w : std::as_const(widgets)) {
        if (w->isWindow())
            add(w, "title", w->windowTitle());
        add(w, "tool tip", w->toolTip());
        add(w, "status tip", w->statusTip());
        add(w, "accessible name", w->accessibleName());
        add(w, "accessible description", w->accessibleDescription());
        if (auto *label = qobject_cast<QLabel *>(w))
            add(w, "text", label->text());
        if (auto *button = qobject_cast<QAbstractButton *>(w))
            add(w, "text", button->text());
        if (auto *box = qobject_cast<QGroupBox *>(w))
            add(w, "title", box->title());
        if (auto *edit = qobject_cast<QLineEdit *>(w))
            add(w, "placeholder", edit->placeholderText());
        if (auto *menu = qobject_cast<QMenu *>(w))
            add(w, "title", menu->title());
        if (auto *tabs = qobject_cast<QTabWidget *>(w)) {
            for (int i = 0; i < tabs->count(); ++i) {
                add(w, "tab", tabs->tabText(i));
                add(w, "tab tool tip", tabs->tabToolTip(i));
            }
        }
        if (auto *combo = qobject_cast<QComboBox *>(w)) {
            if (!combo->isEditable()) {
                for (int i = 0; i < combo->count(); ++i)
                    add(w, "item", combo->itemText(i));
            }
        }
        if (auto *list = qobject_cast<QListWidget *>(w)) {
            for (int i = 0; i < list->count(); ++i)
                add(w, "item", list->item(i)->text());
        }
        if (auto *view = qobject_cast<QAbstractItemView *>(w); view && view->model()) {
            const QAbstractItemModel *model = view->model();
            for (int c = 0; c < model->columnCount(); ++c) {
                add(w, "header", model->headerData(c, Qt::Horizontal).toString());
                add(w, "header tool tip", model->headerData(c, Qt::Horizontal, Qt::ToolTipRole).toString());
            }
        }
        for (QAction *action : w->actions()) {
            add(action, "action", action->text());
            if (action->toolTip() != QString(action->text()).remove(QLatin1Char('&')))
                add(action, "action tool tip", action->toolTip());
            add(action, "action status tip", action->statusTip());
        }
    }
}

// A text that does not fit the room its widget has at the window's size.
QString cutText(QWidget *w)
{
    if (!w->isVisible() || w->width() <= 0)
        return {};
    if (auto *label = qobject_cast<QLabel *>(w)) {
        const QString text = label->text();
        if (text.isEmpty() || label->pixmap().cacheKey() != 0 || Qt::mightBeRichText(text))
            return {};
        const QRect room = label->contentsRect();
        if (label->wordWrap()) {
            if (label->heightForWidth(label->width()) > label->height() + 1)
                return text;
            return {};
        }
        int widest = 0;
        for (const QString &line : text.split(QLatin1Char('\n')))
            widest = std::max(widest, label->fontMetrics().horizontalAdvance(line));
        if (widest > room.width() - 2 * label->margin())
            return text;
        return {};
    }
    if (auto *button = qobject_cast<QAbstractButton *>(w)) {
        const QString text = QString(button->text()).remove(QLatin1Char('&'));
        if (text.isEmpty())
            return {};
        auto *tool = qobject_cast<QToolButton *>(w);
        if (tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly)
            return {};
        // The room the style leaves for the text beside its frame, indicator and icon.
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        option.icon = button->icon();
        option.iconSize = button->iconSize();
        QStyle *style = button->style();
        QRect room = button->rect();
        if (qobject_cast<QCheckBox *>(w))
            room = style->subElementRect(QStyle::SE_CheckBoxContents, &option, w);
        else if (qobject_cast<QRadioButton *>(w))
            room = style->subElementRect(QStyle::SE_RadioButtonContents, &option, w);
        else if (qobject_cast<QPushButton *>(w))
            room = style->subElementRect(QStyle::SE_PushButtonContents, &option, w);
        else
            room = button->contentsRect().adjusted(3, 0, -3, 0);
        int frame = 0;
        if (!button->icon().isNull() && !(tool && tool->toolButtonStyle() == Qt::ToolButtonTextUnderIcon))
            frame += button->iconSize().width() + 4;
        int widest = 0;
        for (const QString &line : text.split(QLatin1Char('\n')))
            widest = std::max(widest, button->fontMetrics().horizontalAdvance(line));
        if (widest + frame > room.width())
            return button->text();
        return {};
    }
    if (auto *box = qobject_cast<QGroupBox *>(w)) {
        if (box->minimumSizeHint().width() > box->width() + 1
            && box->fontMetrics().horizontalAdvance(box->title()) + 24 > box->width())
            return box->title();
        return {};
    }
    if (auto *bar = qobject_cast<QTabBar *>(w)) {
        for (int i = 0; i < bar->count(); ++i) {
            // What the tab needs, as the style sizes it; a narrower tab elides.
            const QString text = QString(bar->tabText(i)).remove(QLatin1Char('&'));
            const int needed = bar->fontMetrics().horizontalAdvance(text)
                + bar->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, bar)
                + (bar->tabIcon(i).isNull() ? 0 : bar->iconSize().width() + 4);
            if (bar->isTabVisible(i) && bar->tabRect(i).width() < needed)
                return bar->tabText(i);
        }
    }
    return {};
}

// Only interface texts (sources and their translations) are checked: paths
// and names the user typed may run long and are elided on purpose.
void collectCuts(QWidget *window, const QString &page, const QSet<QString> &interfaceTexts, QStringList &out)
{
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    for (QWidget *w : std::as_const(widgets)) {
        if (w->window() != window)
            continue;
        const QString text = cutText(w);
        if (!text.isEmpty() && interfaceTexts.contains(text))
            out.append(QStringLiteral("%1%2: \"%3\" (%4 px wide)")
                           .arg(page, describe(w), text)
                           .arg(w->width()));
    }
}

void removeTranslators()
{
    for (QTranslator *t : qApp->findChildren<QTranslator *>(Qt::FindDirectChildrenOnly)) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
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
    return { m_window.get(), m_window->playerWindow(), m_window->settingsWindow(),
        m_window->serverWindow(), m_window->encoderWindow() };
}

void TestTranslatedWindows::chosenLanguageReachesEveryTranslatedText_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("German") << QStringLiteral("de_DE");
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
        else if (!catalogue.finished.contains(s.text))
            ++translated;
    }
    english.removeDuplicates();
    if (!english.isEmpty())
        qWarning().noquote() << english.size() << "texts are still English:\n " << english.join("\n  ");
    QVERIFY2(english.isEmpty(), qPrintable(QStringLiteral("%1 English texts, first: %2").arg(english.size()).arg(english.value(0))));
    // The check above holds only if translations reached the windows at all.
    QVERIFY2(translated > seen.size() / 4, qPrintable(QString::number(translated)));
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
    QStringList cuts;
    for (QWidget *window : checkedWindows()) {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        if (auto *stack = window->findChild<QStackedWidget *>(QStringLiteral("settingsStackedWidget"))) {
            auto *list = window->findChild<QListWidget *>(QStringLiteral("settingsListWidget"));
            for (int i = 0; i < stack->count(); ++i) {
                list->setCurrentRow(i);
                QCoreApplication::processEvents();
                QCOMPARE(stack->currentIndex(), i);
                collectCuts(window, list->item(i)->text() + QStringLiteral(": "), catalogue.texts, cuts);
            }
        } else {
            QCoreApplication::processEvents();
            collectCuts(window, QString(), catalogue.texts, cuts);
        }
        window->hide();
    }
    cuts.removeDuplicates();
    if (!cuts.isEmpty())
        qWarning().noquote() << cuts.size() << "texts are cut:\n " << cuts.join("\n  ");
    QVERIFY2(cuts.isEmpty(), qPrintable(QStringLiteral("%1 cut texts, first: %2").arg(cuts.size()).arg(cuts.value(0))));
}

ORVIX_TEST_MAIN(TestTranslatedWindows)
#include "tst_TranslatedWindows.moc"
