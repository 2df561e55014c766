#include "TestGuard.h"
#include "foundation/AppLook.h"
#include "foundation/Util.h"
#include "widgets/AppProxyStyle.h"

#include <QApplication>
#include <QCheckBox>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <QStyleFactory>
#include <QTranslator>
#include <QtTest>

namespace {

const QStringList kThemeIcons = {
    "audio-effects.png", "audio-mixer.png", "cue-next.svg", "cue-prev.svg", "delete.png", "eject.png",
    "encoder-manager.png", "folder-open.png", "headphone-white.png", "nextTrack.png",
    "pause-after-track.png", "pause.png", "play.png", "playlist.png", "repeat.png", "reset.png",
    "schedule.png", "server-manager.png", "settings.png", "shuffle.png", "sort-down.png", "sort-up.png",
    "stop.png", "streamer-manager.png"};

QString readAll(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

bool hasColour(const QImage &image, QRgb colour)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF))
                return true;
    return false;
}

} // namespace

class TestAppLook : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QTest::failOnWarning(QRegularExpression("ORVIX: failed|Could not parse"));
    }

    void fontsAreEmbedded()
    {
        AppLook::loadFonts();
        const QStringList families = QFontDatabase::families();
        QVERIFY(families.contains("PT Sans"));
        QVERIFY(families.contains("PT Mono"));
        QCOMPARE(QApplication::font().family(), QString("PT Sans"));
        QCOMPARE(QApplication::font().pixelSize(), 13);
        QVERIFY(QFontDatabase::styles("PT Sans").size() >= 4);
    }

    void schemeAndIcons_data()
    {
        QTest::addColumn<QString>("theme");
        QTest::addColumn<int>("scheme");
        QTest::addColumn<QString>("folder");
        QTest::newRow("light") << "light" << int(ColorScheme::Light) << ":/images/light";
        QTest::newRow("dark") << "dark" << int(ColorScheme::Dark) << ":/images/dark";
        // The offscreen platform's window colour is light.
        QTest::newRow("system") << "system" << int(ColorScheme::Light) << ":/images/light";
    }
    void schemeAndIcons()
    {
        QFETCH(QString, theme);
        QFETCH(int, scheme);
        QFETCH(QString, folder);
        QCOMPARE(int(AppLook::applyColorScheme(theme)), scheme);
        QCOMPARE(int(ColorScheme::current()), scheme);
        QCOMPARE(Util::isLightMode(), scheme == ColorScheme::Light);
        QCOMPARE(QDir::searchPaths("icons"), QStringList {folder});
        for (const QString &icon : kThemeIcons) {
            QVERIFY2(QFile::exists("icons:" + icon), qPrintable(icon));
            QVERIFY2(!QImage("icons:" + icon).isNull(), qPrintable(icon));
        }
    }

    // Every themed icon and built-in image a form, style sheet or source file
    // names is in the resources under both schemes: a missing one shows as a
    // blank button only at run time.
    void everyImageTheSourcesNameExists()
    {
        const QString root = qEnvironmentVariable("ORVIX_SOURCE_DIR");
        QVERIFY2(!root.isEmpty(), "ORVIX_SOURCE_DIR is not set");
        const QRegularExpression name(
            QStringLiteral(R"((icons:[A-Za-z0-9_.-]+|:/images/images/[A-Za-z0-9_.-]+))"));
        // A desktop theme's icon is missing on a minimal desktop: none may be named.
        const QRegularExpression themeName(
            QStringLiteral("(iconset\\s+theme\\s*=\\s*\"[^\"]*\"|QIcon::fromTheme\\s*\\([^)]*\\))"));
        QStringList themed;
        QSet<QString> named;
        for (const QString &folder : {QStringLiteral("src"), QStringLiteral("styles")}) {
            QDirIterator it(root + QLatin1Char('/') + folder,
                {QStringLiteral("*.cpp"), QStringLiteral("*.h"), QStringLiteral("*.ui"),
                    QStringLiteral("*.qss")},
                QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString text = readAll(it.next());
                for (auto match = name.globalMatch(text); match.hasNext();)
                    named.insert(match.next().captured(1));
                for (auto match = themeName.globalMatch(text); match.hasNext();)
                    themed << QFileInfo(it.filePath()).fileName() + QLatin1String(": ")
                            + match.next().captured(1);
            }
        }
        QVERIFY2(themed.isEmpty(), qPrintable(themed.join(QLatin1String("; "))));
        QVERIFY(named.contains(QStringLiteral("icons:copy.png")));
        QVERIFY(named.contains(QStringLiteral("icons:headphone-white.png")));
        QVERIFY(named.contains(QStringLiteral(":/images/images/online.png")));
        for (const QString &theme : {QStringLiteral("light"), QStringLiteral("dark")}) {
            AppLook::applyColorScheme(theme);
            for (const QString &image : std::as_const(named))
                QVERIFY2(!QImage(image).isNull(), qPrintable(theme + QLatin1Char(' ') + image));
        }
    }

    void systemFollowsADarkPlatformWindow()
    {
        QCOMPARE(ColorScheme::forTheme("system", false), ColorScheme::Dark);
        QCOMPARE(ColorScheme::forTheme("Light", true), ColorScheme::Dark);
    }

    void resourcesExist()
    {
        const QImage icon(":/images/images/orvix_icon.png");
        QCOMPARE(icon.size(), QSize(256, 256));
        QVERIFY(!QImage(":/images/images/checkbox-fill.svg").isNull());
        QVERIFY(!QImage(":/images/images/checkbox-fill-disabled.svg").isNull());
        QVERIFY(!QImage(":/images/images/headphone-gray.png").isNull());
    }

    void translations_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("cancel");
        QTest::newRow("de_DE") << "de_DE" << "Abbrechen";
        QTest::newRow("el_GR") << "el_GR" << QStringLiteral("\u0386\u03ba\u03c5\u03c1\u03bf");
        QTest::newRow("es_ES") << "es_ES" << "Cancelar";
        QTest::newRow("fr_FR") << "fr_FR" << "Annuler";
        QTest::newRow("it_IT") << "it_IT" << "Annulla";
        QTest::newRow("nl_NL") << "nl_NL" << "Annuleren";
        QTest::newRow("pt_BR") << "pt_BR" << "Cancelar";
    }
    void translations()
    {
        QFETCH(QString, code);
        QFETCH(QString, cancel);
        QTranslator translator;
        QVERIFY(translator.load("orvix_" + code, ":/i18n"));
        QCOMPARE(translator.translate("QObject", "Cancel"), cancel);
        QVERIFY(QFile::exists(":/i18n/orvix_" + code + ".qm"));
    }

    void englishHasAFileAndNoTexts()
    {
        QVERIFY(QFile::exists(":/i18n/orvix_en.qm"));
        QTranslator translator;
        // English is the source: its file holds only the plural forms.
        if (translator.load("orvix_en", ":/i18n"))
            QVERIFY(translator.translate("QObject", "Cancel").isEmpty());
    }

    void paletteKeepsFocusColoursAndGreen_data()
    {
        QTest::addColumn<int>("scheme");
        QTest::newRow("light") << int(ColorScheme::Light);
        QTest::newRow("dark") << int(ColorScheme::Dark);
    }
    void paletteKeepsFocusColoursAndGreen()
    {
        QFETCH(int, scheme);
        const QPalette p = AppLook::paletteFor(ColorScheme::Scheme(scheme), QApplication::palette());
        for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            QCOMPARE(p.color(group, QPalette::Highlight), QColor(0, 160, 75));
        for (const auto role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText, QPalette::Base,
                                QPalette::HighlightedText, QPalette::PlaceholderText, QPalette::BrightText})
            QCOMPARE(p.color(QPalette::Inactive, role), p.color(QPalette::Active, role));
        QCOMPARE(p.color(QPalette::Inactive, QPalette::ToolTipText), p.color(QPalette::Active, QPalette::WindowText));
        QCOMPARE(p.color(QPalette::Active, QPalette::ToolTipBase), p.color(QPalette::Active, QPalette::Window));
        QCOMPARE(p.color(QPalette::Window).lightness() >= 128, scheme == ColorScheme::Light);
    }

    void styleSheetsMatchRuleForRule()
    {
        const QString dark = readAll(AppLook::styleSheetPath(ColorScheme::Dark));
        const QString light = readAll(AppLook::styleSheetPath(ColorScheme::Light));
        QCOMPARE(dark.count('}'), 44);
        QCOMPARE(light.count('}'), 44);
        // Same rules in the same order, only colours differ.
        const QRegularExpression colours("#[0-9a-fA-F]{3,6}|rgb\\([^)]*\\)|white|dark|light");
        QCOMPARE(QString(dark).remove(colours), QString(light).remove(colours));
        QVERIFY(dark.contains("#c8c8c8") && dark.contains("#484848"));
        QVERIFY(light.contains("#8a8a8a") && light.contains("#ffffff"));
    }

    void darkCheckBoxIndicatorColours()
    {
        QApplication::setStyle(new AppProxyStyle(QStyleFactory::create("Fusion")));
        AppLook::applyColorScheme("dark");
        AppLook::applyPalette();
        QVERIFY(AppLook::applyStyleSheet());
        QCheckBox box("Enable");
        box.resize(box.sizeHint());
        const QImage image = box.grab().toImage();
        QVERIFY(hasColour(image, qRgb(0xc8, 0xc8, 0xc8)));
        QVERIFY(hasColour(image, qRgb(0x48, 0x48, 0x48)));
        qApp->setStyleSheet(QString());
    }
};

ORVIX_TEST_MAIN(TestAppLook)
#include "tst_AppLook.moc"
