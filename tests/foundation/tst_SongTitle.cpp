#include "TestGuard.h"

#include "foundation/SongTitle.h"

#include <QTest>

// The title bound: a title is cut at whole characters, never inside the
// UTF-8 bytes of one, and short titles pass unchanged.
class TestSongTitle : public QObject
{
    Q_OBJECT

private slots:
    void boundedCutsAtWholeCharacters_data();
    void boundedCutsAtWholeCharacters();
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

ORVIX_TEST_MAIN_APP(TestSongTitle, QCoreApplication)
#include "tst_SongTitle.moc"
