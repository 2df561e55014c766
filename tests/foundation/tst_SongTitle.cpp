#include "TestGuard.h"

#include "foundation/SongTitle.h"

#include <QTest>

// The title bound: a title is cut at whole characters, never inside the
// UTF-8 bytes of one, and short titles pass unchanged. The clean-up: no
// control or direction-changing character is left, and words stay apart.
class TestSongTitle : public QObject
{
    Q_OBJECT

private slots:
    void boundedCutsAtWholeCharacters_data();
    void boundedCutsAtWholeCharacters();
    void cleanedDropsControlAndDirectionCharacters_data();
    void cleanedDropsControlAndDirectionCharacters();
    void fromOutsideCleansBeforeItCuts();
};

void TestSongTitle::boundedCutsAtWholeCharacters_data()
{
    const qsizetype max = SongTitle::kMaxBytes;
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("expected");
    QTest::newRow("short") << QStringLiteral("Band - Song") << QStringLiteral("Band - Song");
    QTest::newRow("ASCII at the bound")
        << QString(max, QLatin1Char('a')) << QString(max, QLatin1Char('a'));
    QTest::newRow("ASCII over the bound")
        << QString(max + 5000, QLatin1Char('a')) << QString(max, QLatin1Char('a'));
    // One byte of room left for a two-byte character: it goes.
    QTest::newRow("two-byte character at the edge") << QString(max - 1, QLatin1Char('a'))
            + QStringLiteral("\u00e9b") << QString(max - 1, QLatin1Char('a'));
    // A four-byte character (a surrogate pair) is never split.
    const QString emoji = QString::fromUcs4(U"\U0001F3B5");
    QTest::newRow("surrogate pair at the edge")
        << QString(max - 2, QLatin1Char('a')) + emoji + emoji << QString(max - 2, QLatin1Char('a'));
    QTest::newRow("surrogate pair that fits") << QString(max - 4, QLatin1Char('a')) + emoji + emoji
                                              << QString(max - 4, QLatin1Char('a')) + emoji;
    QTest::newRow("three-byte characters")
        << QString(max, QChar(0x20AC)) << QString(max / 3, QChar(0x20AC));
}

void TestSongTitle::boundedCutsAtWholeCharacters()
{
    QFETCH(QString, title);
    QFETCH(QString, expected);
    const QString bounded = SongTitle::bounded(title);
    QCOMPARE(bounded, expected);
    QVERIFY(bounded.toUtf8().size() <= SongTitle::kMaxBytes);
}

void TestSongTitle::cleanedDropsControlAndDirectionCharacters_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("expected");
    const QString emoji = QString::fromUcs4(U"\U0001F3B5");
    QTest::newRow("clean") << QStringLiteral("Band - Song") << QStringLiteral("Band - Song");
    QTest::newRow("letters of other scripts and marks stay")
        << QStringLiteral("\u05E9\u05DC\u05D5\u05DD\u200F - Caf\u00E9 ") + emoji
        << QStringLiteral("\u05E9\u05DC\u05D5\u05DD\u200F - Caf\u00E9 ") + emoji;
    QTest::newRow("tab becomes a space") << QStringLiteral("Band\t-\tSong")
                                         << QStringLiteral("Band - Song");
    QTest::newRow("line breaks become a space")
        << QStringLiteral("Band\nSong\r\nTwo\rThree\u0085Four")
        << QStringLiteral("Band Song Two Three Four");
    QTest::newRow("NUL and ESC dropped")
        << QString::fromUtf8(QByteArrayLiteral("Ba\0nd\x1b[2J - Song")) << QStringLiteral("Band[2J - Song");
    QTest::newRow("other C0, DEL and C1 dropped")
        << QStringLiteral("\u0001B\u0007a\u007Fn\u0080d\u009F") << QStringLiteral("Band");
    QTest::newRow("embeddings and overrides dropped")
        << QStringLiteral("\u202ABa\u202Bn\u202Cd\u202D - \u202ESong")
        << QStringLiteral("Band - Song");
    QTest::newRow("isolates dropped")
        << QStringLiteral("\u2066Band\u2067 - \u2068Song\u2069") << QStringLiteral("Band - Song");
    QTest::newRow("nothing left") << QStringLiteral("\u0000\u202E\u001B") << QString();
}

void TestSongTitle::cleanedDropsControlAndDirectionCharacters()
{
    QFETCH(QString, title);
    QFETCH(QString, expected);
    QCOMPARE(SongTitle::cleaned(title), expected);
    QCOMPARE(SongTitle::fromOutside(title), expected);
}

void TestSongTitle::fromOutsideCleansBeforeItCuts()
{
    // Characters that are dropped take no room from the title.
    const QString title = QString(4000, QChar(0x202E)) + QStringLiteral("Band - Song");
    QCOMPARE(SongTitle::fromOutside(title), QStringLiteral("Band - Song"));
    const QString bounded = SongTitle::fromOutside(QString(4000, QLatin1Char('\t')));
    QCOMPARE(bounded, QString(SongTitle::kMaxBytes, QLatin1Char(' ')));
}

ORVIX_TEST_MAIN_APP(TestSongTitle, QCoreApplication)
#include "tst_SongTitle.moc"
