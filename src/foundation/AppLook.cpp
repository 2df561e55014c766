/*
 * Loads the embedded fonts and turns the chosen colour scheme into a palette, an icon folder and a
 * style sheet. applyColorScheme has to run before applyPalette and applyStyleSheet, because both
 * take the scheme from ColorScheme::current(); with none recorded they would use the dark
 * variants. On older Qt it also has to see the platform's palette before applyPalette replaces it.
 * Missing fonts or a missing style sheet are logged, and the program goes on.
 */
#include "AppLook.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QPalette>
#include <QStyleHints>

namespace {

// Leaves Highlight and the tooltip colours alone, since paletteFor sets them for both schemes.
QPalette darkBase()
{
    // The colours of the toolkit's own dark Fusion palette in later versions.
    QPalette p;
    const QColor window(50, 50, 50);
    const QColor base(36, 36, 36);
    const QColor text(240, 240, 240);
    const QColor disabledText(130, 130, 130);
    const QColor button(60, 60, 60);
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::Window, window);
        p.setColor(group, QPalette::WindowText, text);
        p.setColor(group, QPalette::Base, base);
        p.setColor(group, QPalette::AlternateBase, QColor(45, 45, 45));
        p.setColor(group, QPalette::Text, text);
        p.setColor(group, QPalette::Button, button);
        p.setColor(group, QPalette::ButtonText, text);
        p.setColor(group, QPalette::BrightText, Qt::white);
        p.setColor(group, QPalette::PlaceholderText, QColor(160, 160, 160));
        p.setColor(group, QPalette::Light, QColor(75, 75, 75));
        p.setColor(group, QPalette::Midlight, QColor(66, 66, 66));
        p.setColor(group, QPalette::Mid, QColor(40, 40, 40));
        p.setColor(group, QPalette::Dark, QColor(25, 25, 25));
        p.setColor(group, QPalette::Shadow, QColor(10, 10, 10));
        p.setColor(group, QPalette::HighlightedText, Qt::white);
        p.setColor(group, QPalette::Link, QColor(80, 160, 255));
        p.setColor(group, QPalette::LinkVisited, QColor(160, 120, 255));
    }
    p.setColor(QPalette::Disabled, QPalette::Window, window);
    p.setColor(QPalette::Disabled, QPalette::Base, QColor(45, 45, 45));
    p.setColor(QPalette::Disabled, QPalette::Button, button);
    // Disabled widgets keep the dark surfaces and differ mainly by their text, which drops from
    // 240 to 130 grey.
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText,
                            QPalette::PlaceholderText})
        p.setColor(QPalette::Disabled, role, disabledText);
    return p;
}

} // namespace

void AppLook::loadFonts()
{
    const QString monoRegular = QStringLiteral(":/fonts/fonts/pt-mono/PTM55FT.ttf");
    const QString monoBold = QStringLiteral(":/fonts/fonts/pt-mono/PTM75FT.ttf");
    const int regularId = QFontDatabase::addApplicationFont(monoRegular);
    const int boldId = QFontDatabase::addApplicationFont(monoBold);
    // addApplicationFont returns -1 when a file cannot be loaded. Either one missing is reported,
    // with both ids to tell which.
    if (regularId < 0 || boldId < 0) {
        qWarning().noquote() << "ORVIX: failed to load PT Mono from resources" << "(regular:"
                             << regularId << "bold:" << boldId << ")";
    } else {
        qDebug().noquote() << "ORVIX: PT Mono loaded — families:"
                           << QFontDatabase::applicationFontFamilies(regularId)
                           << QFontDatabase::applicationFontFamilies(boldId);
    }

    const QString sans[] = {
        QStringLiteral(":/fonts/fonts/pt-sans/PT_Sans-Web-Regular.ttf"),
        QStringLiteral(":/fonts/fonts/pt-sans/PT_Sans-Web-Bold.ttf"),
        QStringLiteral(":/fonts/fonts/pt-sans/PT_Sans-Web-Italic.ttf"),
        QStringLiteral(":/fonts/fonts/pt-sans/PT_Sans-Web-BoldItalic.ttf"),
    };
    for (const QString &file : sans) {
        if (QFontDatabase::addApplicationFont(file) < 0)
            qWarning().noquote() << "ORVIX: failed to load PT Sans from resources:" << file;
    }

    QFont font(QStringLiteral("PT Sans"));
    // A size in pixels does not follow the screen's logical DPI, as a size in points would.
    font.setPixelSize(13);
    QApplication::setFont(font);
}

QString AppLook::iconFolder(ColorScheme::Scheme scheme)
{
    // Anything but Light, Unknown included, gets the dark folder; styleSheetPath and paletteFor
    // decide the same way, so the three stay matched.
    return scheme == ColorScheme::Light ? QStringLiteral(":/images/light")
                                        : QStringLiteral(":/images/dark");
}

QString AppLook::styleSheetPath(ColorScheme::Scheme scheme)
{
    return scheme == ColorScheme::Light ? QStringLiteral(":/styles/styles/light.qss")
                                        : QStringLiteral(":/styles/styles/dark.qss");
}

ColorScheme::Scheme AppLook::applyColorScheme(const QString &theme)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    // "system": the scheme the platform reports; none counts as dark.
    const bool platformLight = QGuiApplication::styleHints()->colorScheme() == Qt::ColorScheme::Light;
#else
    // "system": this toolkit reports no scheme, so the platform's own window
    // colour decides, read before our palette replaces it.
    const bool platformLight = QGuiApplication::palette().color(QPalette::Active, QPalette::Window)
                                   .lightness() >= 128;
#endif
    // platformLight counts only for the theme "system"; the other values ignore it.
    const ColorScheme::Scheme scheme = ColorScheme::forTheme(theme, platformLight);
    ColorScheme::set(scheme);
    // Replaces the whole list for the prefix, so "icons:a.png" resolves to ":/images/dark/a.png"
    // in the dark scheme. Names resolved earlier do not change.
    QDir::setSearchPaths(QStringLiteral("icons"), {iconFolder(scheme)});
    return scheme;
}

// Works on a copy and touches no application state. The dark scheme ignores base altogether.
QPalette AppLook::paletteFor(ColorScheme::Scheme scheme, const QPalette &base)
{
    QPalette palette = scheme == ColorScheme::Light ? base : darkBase();
    // Windows without focus keep their text and selection colours.
    for (const auto role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText,
                            QPalette::BrightText, QPalette::HighlightedText,
                            QPalette::PlaceholderText, QPalette::Base, QPalette::Highlight}) {
        palette.setBrush(QPalette::Inactive, role, QBrush(palette.color(QPalette::Active, role)));
    }
    // Given without a group, a colour applies to Active, Inactive and Disabled alike, so the
    // selection stays green in all three.
    palette.setColor(QPalette::Highlight, QColor(0, 160, 75));
    // Tooltips take the window's colours, so text and background come from one pair: 240 on 50
    // grey in the dark scheme.
    const QColor tipText = palette.color(QPalette::Active, QPalette::WindowText);
    const QColor tipBase = palette.color(QPalette::Active, QPalette::Window);
    palette.setColor(QPalette::ToolTipText, tipText);
    palette.setColor(QPalette::ToolTipBase, tipBase);
    return palette;
}

void AppLook::applyPalette()
{
    // In the light scheme the application's current palette is the base, so it must still be the
    // style's own light one here. Repeating the call in that scheme gives the same result.
    QApplication::setPalette(paletteFor(ColorScheme::current(), QApplication::palette()));
}

bool AppLook::applyStyleSheet()
{
    const QString path = styleSheetPath(ColorScheme::current());
    QFile file(path);
    // On failure the style sheet already in force stays, as nothing has been set yet.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qWarning().noquote() << "ORVIX: failed to load theme style sheet:" << path;
        return false;
    }
    // Replaces the application's entire style sheet rather than adding to it.
    qApp->setStyleSheet(QString::fromUtf8(file.readAll()));
    return true;
}
