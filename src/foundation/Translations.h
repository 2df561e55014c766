#pragma once

#include <QString>

class QCoreApplication;

// Installs the interface language chosen in the settings: the program's own
// embedded translation (":/i18n/orvix_<code>.qm") and, where Debian ships one,
// Qt's "qtbase" translation for the toolkit's standard buttons and dialogs.
// Main thread, called once right after the application object exists and
// before any window or translated text is made; the translators are children
// of the application object and live as long as it does.
class Translations
{
public:
    enum Result : int { English = 0, Installed = 1, Missing = 2 };

    // code: one of Util::availableLanguages() or "en". A code whose embedded
    // file is missing leaves the program in English (logged, not an error).
    static Result install(QCoreApplication &app, const QString &code);

    // The folders searched for Qt's own translations, in order.
    static QStringList toolkitFolders();
};
