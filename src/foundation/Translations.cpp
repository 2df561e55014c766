/*
 * Loads the program's translation for a language code, then Qt's own translation for the same
 * language, and installs them on the application. The order matters, because Qt asks the
 * translator installed last first. A missing program translation ends the work with Missing,
 * whereas a missing Qt translation is only logged and still counts as Installed. Translators that
 * get installed belong to the application object; those that fail to load are deleted at once.
 */
#include "Translations.h"

#include <QCoreApplication>
#include <QDebug>
#include <QLibraryInfo>
#include <QLocale>
#include <QStringList>
#include <QTranslator>

namespace {
// Qt's own texts that the windows show (standard buttons, dock widget buttons,
// the edit fields' context menus), in the program's translation files too:
// Debian ships no Qt translation for every interface language (Greek has
// none). Where Qt's own translation exists it is installed last and wins.
[[maybe_unused]] const char *const kToolkitTexts[] = {
    QT_TRANSLATE_NOOP("QPlatformTheme", "OK"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Save"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Save All"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Open"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "&Yes"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Yes to &All"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "&No"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "N&o to All"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Abort"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Retry"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Ignore"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Close"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Cancel"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Discard"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Help"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Apply"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Reset"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Restore Defaults"),
    QT_TRANSLATE_NOOP("QDialogButtonBox", "OK"),
    QT_TRANSLATE_NOOP("QDockWidget", "Close"),
    QT_TRANSLATE_NOOP("QDockWidget", "Float"),
    QT_TRANSLATE_NOOP("QDockWidget", "Closes the dock widget"),
    QT_TRANSLATE_NOOP("QDockWidget", "Undocks and re-attaches the dock widget"),
    QT_TRANSLATE_NOOP("QLineEdit", "&Undo"),
    QT_TRANSLATE_NOOP("QLineEdit", "&Redo"),
    QT_TRANSLATE_NOOP("QLineEdit", "Cu&t"),
    QT_TRANSLATE_NOOP("QLineEdit", "&Copy"),
    QT_TRANSLATE_NOOP("QLineEdit", "&Paste"),
    QT_TRANSLATE_NOOP("QLineEdit", "Delete"),
    QT_TRANSLATE_NOOP("QLineEdit", "Select All"),
    QT_TRANSLATE_NOOP("QWidgetTextControl", "&Undo"),
    QT_TRANSLATE_NOOP("QWidgetTextControl", "&Redo"),
    QT_TRANSLATE_NOOP("QWidgetTextControl", "Cu&t"),
    QT_TRANSLATE_NOOP("QWidgetTextControl", "&Copy"),
    QT_TRANSLATE_NOOP("QWidgetTextControl", "&Paste"),
    QT_TRANSLATE_NOOP("QWidgetTextControl", "Delete"),
    QT_TRANSLATE_NOOP("QWidgetTextControl", "Select All"),
    QT_TRANSLATE_NOOP("QWidgetTextControl", "Copy &Link Location"),
    QT_TRANSLATE_NOOP("QAbstractSpinBox", "&Select All"),
    QT_TRANSLATE_NOOP("QAbstractSpinBox", "&Step up"),
    QT_TRANSLATE_NOOP("QAbstractSpinBox", "Step &down"),
    QT_TRANSLATE_NOOP("QMessageBox", "Show Details..."),
    QT_TRANSLATE_NOOP("QMessageBox", "Hide Details..."),
    QT_TRANSLATE_NOOP("QTabBar", "Scroll Left"),
    QT_TRANSLATE_NOOP("QTabBar", "Scroll Right"),
};
} // namespace

// The code goes into the file name as given, so it must name a language. Nothing here removes
// translators, so a second call would add to those of the first.
Translations::Result Translations::install(QCoreApplication &app, const QString &code)
{
    if (code.isEmpty() || code == QLatin1String("en")) {
        // English is the source language; its file holds the plural forms
        // ("1 track", "2 tracks") that a "%n track(s)" source cannot.
        auto *plurals = new QTranslator(&app);
        // A failure here is silent and the result is English all the same: the source texts still
        // show, only without their plural forms.
        const bool loaded = plurals->load(QStringLiteral("orvix_en"), QStringLiteral(":/i18n"));
        if (loaded && !plurals->isEmpty())
            app.installTranslator(plurals);
        else
            delete plurals;
        return English;
    }
    auto *program = new QTranslator(&app);
    // QTranslator::load() also tries shorter names, cut at "_" or ".": for "de_AT" it can fall
    // back from orvix_de_AT to orvix_de. A file that loads but holds no texts is treated like a
    // missing one.
    if (!program->load(QStringLiteral("orvix_") + code, QStringLiteral(":/i18n")) || program->isEmpty()) {
        qWarning().noquote() << "ORVIX: could not load the translation for" << code
                             << "- falling back to English";
        delete program;
        return Missing;
    }
    // Installed before the Qt translation, so that this one is asked second and fills in only the
    // toolkit texts the other lacks.
    app.installTranslator(program);

    auto *toolkit = new QTranslator(&app);
    // The first folder with a match ends the search, so a translation shipped beside the program
    // is preferred to the one in Qt's own folder.
    for (const QString &folder : toolkitFolders()) {
        if (toolkit->load(QLocale(code), QStringLiteral("qtbase"), QStringLiteral("_"), folder)) {
            app.installTranslator(toolkit);
            return Installed;
        }
    }
    // Reached only when no folder had a match; the object was never installed and would otherwise
    // stay with the application until its end.
    delete toolkit;
    qDebug().noquote() << "ORVIX: no Qt base translation for" << code << "- Qt's own dialogs stay English";
    return Installed;
}

// The order of the list is the order of the search: beside the executable, then the Resources
// folder of a macOS bundle, then the folder Qt itself reports. applicationDirPath() needs an
// existing application object, which install() has by its parameter.
QStringList Translations::toolkitFolders()
{
    const QString appDir = QCoreApplication::applicationDirPath();
    return {appDir + QStringLiteral("/translations"), appDir + QStringLiteral("/../Resources/translations"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
}
