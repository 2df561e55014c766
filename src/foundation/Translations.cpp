#include "Translations.h"

#include <QCoreApplication>
#include <QDebug>
#include <QLibraryInfo>
#include <QLocale>
#include <QStringList>
#include <QTranslator>

Translations::Result Translations::install(QCoreApplication &app, const QString &code)
{
    if (code.isEmpty() || code == QLatin1String("en"))
        return English;
    auto *program = new QTranslator(&app);
    if (!program->load(QStringLiteral("orvix_") + code, QStringLiteral(":/i18n")) || program->isEmpty()) {
        qWarning().noquote() << "ORVIX: could not load the translation for" << code
                             << "- falling back to English";
        delete program;
        return Missing;
    }
    app.installTranslator(program);

    auto *toolkit = new QTranslator(&app);
    for (const QString &folder : toolkitFolders()) {
        if (toolkit->load(QLocale(code), QStringLiteral("qtbase"), QStringLiteral("_"), folder)) {
            app.installTranslator(toolkit);
            return Installed;
        }
    }
    delete toolkit;
    qDebug().noquote() << "ORVIX: no Qt base translation for" << code << "- Qt's own dialogs stay English";
    return Installed;
}

QStringList Translations::toolkitFolders()
{
    const QString appDir = QCoreApplication::applicationDirPath();
    return {appDir + QStringLiteral("/translations"), appDir + QStringLiteral("/../Resources/translations"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
}
