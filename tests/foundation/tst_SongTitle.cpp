/*
 * Checks how a song title is made fit for use, in two stages that are tested apart and then
 * together. SongTitle::cleaned drops or replaces characters, SongTitle::bounded cuts to kMaxBytes
 * of UTF-8, and SongTitle::fromOutside does the first and then the second. The tests are
 * table-driven: a slot ending in _data fills rows, and the slot of the same name without that
 * ending runs once for each row. No state is kept between rows.
 */
#include "TestGuard.h"

#include "foundation/SongTitle.h"

#include <QTest>

// The title bound: a title is cut at whole characters, never inside the
// UTF-8 bytes of one, and short titles pass unchanged. The clean-up: no
// control, direction-changing or invisible character is left, letters of
// every script and the joiners they need stay, and words stay apart.
class TestSongTitle : public QObject
{
    Q_OBJECT

private slots:
    void boundedCutsAtWholeCharacters_data();
    void boundedCutsAtWholeCharacters();
    void cleanedDropsControlAndDirectionCharacters_data();
    void cleanedDropsControlAndDirectionCharacters();
    void invisibleCharactersAreDropped_data();
    void invisibleCharactersAreDropped();
    void scriptsKeepTheJoinersAndSelectorsTheyNeed_data();
    void scriptsKeepTheJoinersAndSelectorsTheyNeed();
    void fromOutsideCleansBeforeItCuts();
};

void TestSongTitle::boundedCutsAtWholeCharacters_data()
{
    // The long rows are built from the bound itself, so they keep testing its edge if the constant
    // changes.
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
    // Two bytes are free and the emoji needs four. It is also two UTF-16 units, so a cut that
    // counted QString units would wrongly let one through.
    QTest::newRow("surrogate pair at the edge")
        << QString(max - 2, QLatin1Char('a')) + emoji + emoji << QString(max - 2, QLatin1Char('a'));
    // Four bytes are free: the first emoji fills them exactly, and the second goes.
    QTest::newRow("surrogate pair that fits") << QString(max - 4, QLatin1Char('a')) + emoji + emoji
                                              << QString(max - 4, QLatin1Char('a')) + emoji;
    // U+20AC takes three bytes, and the division rounds down. With a bound of 10, three characters
    // (9 bytes) would stay and one byte would go unused.
    QTest::newRow("three-byte characters")
        << QString(max, QChar(0x20AC)) << QString(max / 3, QChar(0x20AC));
}

void TestSongTitle::boundedCutsAtWholeCharacters()
{
    QFETCH(QString, title);
    QFETCH(QString, expected);
    const QString bounded = SongTitle::bounded(title);
    QCOMPARE(bounded, expected);
    // Measured on the UTF-8 form, because QString::size() counts UTF-16 units and would pass a
    // title of wide characters that is too long.
    QVERIFY(bounded.toUtf8().size() <= SongTitle::kMaxBytes);
}

void TestSongTitle::cleanedDropsControlAndDirectionCharacters_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("expected");
    const QString emoji = QString::fromUcs4(U"\U0001F3B5");
    QTest::newRow("clean") << QStringLiteral("Band - Song") << QStringLiteral("Band - Song");
    QTest::newRow("letters of other scripts stay, the direction mark goes")
        << QStringLiteral("\u05E9\u05DC\u05D5\u05DD\u200F - Caf\u00E9 ") + emoji
        << QStringLiteral("\u05E9\u05DC\u05D5\u05DD - Caf\u00E9 ") + emoji;
    QTest::newRow("tab becomes a space") << QStringLiteral("Band\t-\tSong")
                                         << QStringLiteral("Band - Song");
    // A carriage return with its line feed counts as one break and gives one space, while a lone
    // one of either gives its own. U+0085 is a break as well, unlike the other C1 characters
    // tested below, which vanish.
    QTest::newRow("line breaks become a space")
        << QStringLiteral("Band\nSong\r\nTwo\rThree\u0085Four")
        << QStringLiteral("Band Song Two Three Four");
    // The byte array literal carries its length, so the text after the NUL reaches the test. Of
    // the escape sequence just the ESC byte goes; "[2J" is printable and stays.
    QTest::newRow("NUL and ESC dropped")
        << QString::fromUtf8(QByteArrayLiteral("Ba\0nd\x1b[2J - Song")) << QStringLiteral("Band[2J - Song");
    QTest::newRow("other C0, DEL and C1 dropped")
        << QStringLiteral("\u0001B\u0007a\u007Fn\u0080d\u009F") << QStringLiteral("Band");
    QTest::newRow("embeddings and overrides dropped")
        << QStringLiteral("\u202ABa\u202Bn\u202Cd\u202D - \u202ESong")
        << QStringLiteral("Band - Song");
    QTest::newRow("isolates dropped")
        << QStringLiteral("\u2066Band\u2067 - \u2068Song\u2069") << QStringLiteral("Band - Song");
    // QString compares null and empty as equal, so this row asks for no characters left, not for a
    // null string.
    QTest::newRow("nothing left") << QStringLiteral("\u0000\u202E\u001B") << QString();
}

void TestSongTitle::cleanedDropsControlAndDirectionCharacters()
{
    QFETCH(QString, title);
    QFETCH(QString, expected);
    QCOMPARE(SongTitle::cleaned(title), expected);
    // These titles are short, so the cut has nothing to do and both calls must agree.
    QCOMPARE(SongTitle::fromOutside(title), expected);
}

void TestSongTitle::invisibleCharactersAreDropped_data()
{
    QTest::addColumn<QString>("character");
    QTest::addColumn<QString>("between");
    // Adds a row for one code point and for what must stand in its place: nothing by default, or
    // the text given as the third argument.
    const auto add = [](const char *name, char32_t code, const char *between = "") {
        QTest::newRow(name) << QString::fromUcs4(&code, 1) << QString::fromLatin1(between);
    };
    add("left-to-right mark U+200E", 0x200E);
    add("right-to-left mark U+200F", 0x200F);
    add("Arabic letter mark U+061C", 0x061C);
    add("zero-width space U+200B", 0x200B);
    add("word joiner U+2060", 0x2060);
    add("invisible times U+2062", 0x2062);
    add("nominal digit shapes U+206F", 0x206F);
    add("byte-order mark U+FEFF", 0xFEFF);
    add("Mongolian vowel separator U+180E", 0x180E);
    add("soft hyphen U+00AD", 0x00AD);
    // From here the codes lie above U+FFFF and take two QString units, so both halves of the pair
    // have to go.
    add("language tag U+E0001", 0xE0001);
    add("tag space U+E0020", 0xE0020);
    add("tag letter U+E0067", 0xE0067);
    add("cancel tag U+E007F", 0xE007F);
    // These two separate lines, so a space replaces them; dropping them would run the words
    // together.
    add("line separator U+2028", 0x2028, " ");
    add("paragraph separator U+2029", 0x2029, " ");
}

void TestSongTitle::invisibleCharactersAreDropped()
{
    QFETCH(QString, character);
    QFETCH(QString, between);
    // At both ends, inside a word, and a run of them.
    const QString title = character + QStringLiteral("Band") + character + QStringLiteral("Song")
        + character.repeated(3);
    // Replacement is one for one. For U+2028 the result is a space, "Band", a space, "Song" and
    // three spaces: runs are not merged, and the ends are not trimmed.
    const QString expected = between + QStringLiteral("Band") + between + QStringLiteral("Song")
        + between.repeated(3);
    QCOMPARE(SongTitle::cleaned(title), expected);
    QCOMPARE(SongTitle::fromOutside(title), expected);
}

void TestSongTitle::scriptsKeepTheJoinersAndSelectorsTheyNeed_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("expected");
    // Both joiners are invisible too, but they change how their neighbours are drawn. The rows
    // below keep one between two visible characters and drop it where it has nothing to join.
    const QString zwnj = QStringLiteral("\u200C");
    const QString zwj = QStringLiteral("\u200D");
    // Persian "I want", whose prefix is kept apart by a non-joiner.
    const QString persian = QStringLiteral("\u0645\u06CC") + zwnj
        + QStringLiteral("\u062E\u0648\u0627\u0647\u0645");
    QTest::newRow("Persian non-joiner") << persian << persian;
    // Malayalam chillu written with a joiner.
    const QString malayalam = QStringLiteral("\u0D28\u0D4D") + zwj;
    QTest::newRow("Malayalam joiner")
        << malayalam + QStringLiteral("\u0D15") << malayalam + QStringLiteral("\u0D15");
    const QString family = QString::fromUcs4(U"\U0001F469") + zwj
        + QString::fromUcs4(U"\U0001F467");
    // Without the joiner the two emoji would no longer form one sequence.
    QTest::newRow("emoji sequence") << family << family;
    // The tags of a flag go, the black flag stays.
    QTest::newRow("tags of a flag")
        << QString::fromUcs4(U"\U0001F3F4\U000E0067\U000E0062\U000E0073\U000E0063\U000E0074\U000E007F")
        << QString::fromUcs4(U"\U0001F3F4");
    // The supplement's variation selectors share the tags' high half and stay.
    const QString ideograph = QString::fromUcs4(U"\u845B\U000E0100");
    // In UTF-16 the selector U+E0100 is DB40 DD00 and the tag letter U+E0067 is DB40 DC67, so the
    // low half has to decide which one goes.
    QTest::newRow("ideographic variation selector") << ideograph << ideograph;
    QTest::newRow("only joiners") << zwj + zwnj + zwj << QString();
    QTest::newRow("at both ends") << zwj + QStringLiteral("Band") + zwnj << QStringLiteral("Band");
    // The joiner goes because it has spaces on both sides; the two spaces stay as they are.
    QTest::newRow("beside spaces") << QStringLiteral("Band ") + zwj + QStringLiteral(" Song")
                                   << QStringLiteral("Band  Song");
    QTest::newRow("a run keeps one") << QStringLiteral("a") + zwnj + zwnj + zwnj + QStringLiteral("b")
                                     << QStringLiteral("a") + zwnj + QStringLiteral("b");
    // A mark dropped between two letters leaves the joiner between them.
    QTest::newRow("beside a dropped mark")
        << QStringLiteral("a\u200F") + zwj + QStringLiteral("\u200Bb")
        << QStringLiteral("a") + zwj + QStringLiteral("b");
}

void TestSongTitle::scriptsKeepTheJoinersAndSelectorsTheyNeed()
{
    QFETCH(QString, title);
    QFETCH(QString, expected);
    QCOMPARE(SongTitle::cleaned(title), expected);
}

void TestSongTitle::fromOutsideCleansBeforeItCuts()
{
    // Characters that are dropped take no room from the title.
    const QString title = QString(4000, QChar(0x202E)) + QStringLiteral("Band - Song");
    // Each U+202E takes three bytes in UTF-8, 12000 in all. A cut made before the cleaning would
    // use up the bound on them and lose the title.
    QCOMPARE(SongTitle::fromOutside(title), QStringLiteral("Band - Song"));
    const QString bounded = SongTitle::fromOutside(QString(4000, QLatin1Char('\t')));
    // The tabs become 4000 spaces, which are neither merged nor trimmed, so this time the cut
    // decides the length.
    QCOMPARE(bounded, QString(SongTitle::kMaxBytes, QLatin1Char(' ')));
}

ORVIX_TEST_MAIN_APP(TestSongTitle, QCoreApplication)
#include "tst_SongTitle.moc"
