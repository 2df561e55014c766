/*
 * Checks how Util picks a translation and builds the address of the matching manual page. A slot
 * ending in _data fills a table first, and its namesake then runs once per row and reads the
 * columns with QFETCH. The system language list is passed in as an argument, so the results do not
 * depend on the locale of the machine.
 */
#include "TestGuard.h"
#include "foundation/Util.h"

#include <QtTest>

class TestUtilLanguages : public QObject
{
    Q_OBJECT

private slots:
    void listOrderAndNames()
    {
        // Codes and names are compared by position, so adding or moving a language means updating
        // this list and the indexes 2, 6 and 7 below.
        const auto list = Util::availableLanguages();
        QStringList codes;
        for (const auto &entry : list)
            codes << entry.first;
        QCOMPARE(codes, QStringList({"de_DE", "en", "es_ES", "fr_FR", "it_IT", "nl_NL", "pt_BR", "el_GR"}));
        QCOMPARE(list.at(2).second, QStringLiteral("Espa\u00f1ol"));
        QCOMPARE(list.at(6).second, QStringLiteral("Portugu\u00eas (Brasil)"));
        QCOMPARE(list.at(7).second, QStringLiteral("\u0395\u03bb\u03bb\u03b7\u03bd\u03b9\u03ba\u03ac"));
    }

    void resolve_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("system");
        QTest::addColumn<QString>("expected");
        // de-AT is not listed, so its language part de selects de_DE; the second tag en-US is
        // never reached.
        QTest::newRow("language part of first tag") << "system" << QStringList {"de-AT", "en-US"} << "de_DE";
        QTest::newRow("pt-PT") << "system" << QStringList {"pt-PT"} << "pt_BR";
        QTest::newRow("en-GB") << "system" << QStringList {"en-GB"} << "en";
        QTest::newRow("el-GR exact") << "system" << QStringList {"el-GR"} << "el_GR";
        QTest::newRow("unlisted falls to next") << "system" << QStringList {"ja-JP", "fr-CA"} << "fr_FR";
        QTest::newRow("only unlisted") << "system" << QStringList {"ja-JP"} << "en";
        QTest::newRow("no languages") << "system" << QStringList() << "en";
        QTest::newRow("case-insensitive for system") << "system" << QStringList {"NL-nl"} << "nl_NL";
        QTest::newRow("explicit") << "it_IT" << QStringList {"de-DE"} << "it_IT";
        // An explicit code has to match exactly. Neither the wrong case nor an unlisted region
        // such as de_AT falls back to de_DE or to the system list; the result is en.
        QTest::newRow("explicit wrong case") << "de_de" << QStringList {"de-DE"} << "en";
        QTest::newRow("explicit unlisted region") << "de_AT" << QStringList {"de-DE"} << "en";
        QTest::newRow("System is not system") << "System" << QStringList {"de-DE"} << "en";
        QTest::newRow("empty") << "" << QStringList {"de-DE"} << "en";
    }
    void resolve()
    {
        QFETCH(QString, code);
        QFETCH(QStringList, system);
        QFETCH(QString, expected);
        QCOMPARE(Util::resolveLanguageCode(code, system), expected);
    }

    void manualUrl_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("system");
        QTest::addColumn<QString>("tail");
        // The folder is pt-BR for Brazilian Portuguese but just de for de_DE, and English has no
        // folder at all.
        QTest::newRow("pt_BR") << "pt_BR" << QStringList() << "/manual/pt-BR/index.html";
        QTest::newRow("de_DE") << "de_DE" << QStringList() << "/manual/de/index.html";
        QTest::newRow("en") << "en" << QStringList() << "/manual/index.html";
        QTest::newRow("system, unlisted") << "system" << QStringList {"ja-JP"} << "/manual/index.html";
        QTest::newRow("system, greek") << "system" << QStringList {"el-CY"} << "/manual/el/index.html";
    }
    void manualUrl()
    {
        QFETCH(QString, code);
        QFETCH(QStringList, system);
        QFETCH(QString, tail);
        QCOMPARE(Util::manualUrl(code, system), Util::websiteBaseUrl() + tail);
        QVERIFY(Util::websiteBaseUrl().startsWith("https://"));
    }
};

ORVIX_TEST_MAIN_APP(TestUtilLanguages, QCoreApplication)
#include "tst_UtilLanguages.moc"
