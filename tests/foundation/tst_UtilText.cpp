/*
 * Checks the text helpers of Util: time patterns, free file names, decoding of old 8-bit text,
 * path and URL clean-up, and small validators. Most slots come in pairs, where the _data slot
 * fills a table and its namesake runs once for every row. The file name tests work in a temporary
 * folder that is removed when the slot returns. One decoding test takes its reference values from
 * an installed Python and is skipped where there is none.
 */
#include "TestGuard.h"
#include "foundation/Util.h"

#include <QDateTime>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Builds the moment from local wall-clock time, so formatting it back in local time gives the same
// digits in whatever zone the test runs.
std::time_t localMoment(int y, int mo, int d, int h, int mi, int s)
{
    return std::time_t(QDateTime(QDate(y, mo, d), QTime(h, mi, s)).toSecsSinceEpoch());
}

void touch(const QString &path)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
}

} // namespace

class TestUtilText : public QObject
{
    Q_OBJECT

private slots:
    void strftime_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("expected");
        QTest::newRow("recording name") << "rec_%Y%m%d_%H_%M_%S" << "rec_20240305_14_07_09";
        // In the C library %h is the abbreviated month name and %s, where supported, the seconds
        // since 1970; here they have to give hour 14 and second 09.
        QTest::newRow("%h and %s are hour and seconds") << "%h-%s" << "14-09";
        QTest::newRow("%c stays literal") << "a%cb" << "a%cb";
        // %i has to come through untouched because makeUniqueFilePath uses it as its counter,
        // while %d next to it becomes the day 05.
        QTest::newRow("counter survives") << "show_%i_%d" << "show_%i_05";
        QTest::newRow("escaped set") << "%N%x%X%f%z%F%T%R%D%r%+%C%e%G%g%V%u%n"
                                     << "%N%x%X%f%z%F%T%R%D%r%+%C%e%G%g%V%u%n";
        QTest::newRow("percent sign") << "100%%" << "100%";
        QTest::newRow("utf8 kept") << QStringLiteral("Sendung \u00e4 %Y") << QStringLiteral("Sendung \u00e4 2024");
    }
    void strftime()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, expected);
        QCOMPARE(Util::qStrftime(pattern, localMoment(2024, 3, 5, 14, 7, 9)), expected);
    }

    void strftimeFailuresGiveEmptyAndWarn_data()
    {
        QTest::addColumn<QString>("pattern");
        // C strftime returns 0 both for an empty result and for one that does not fit, so the two
        // rows expect the same warning and the same empty string.
        QTest::newRow("empty") << QString();
        QTest::newRow("longer than the buffer") << QString(1024, QLatin1Char('x'));
    }
    void strftimeFailuresGiveEmptyAndWarn()
    {
        QFETCH(QString, pattern);
        // Besides silencing the warning, this makes the test fail if it does not arrive, so it has
        // to be set up before the call.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^strftime failed with format: \""));
        QCOMPARE(Util::qStrftime(pattern), QString());
    }

    void strftimeLongestThatFits()
    {
        // 1023 characters plus the terminating zero fill 1024 bytes, which is the limit; one more
        // character is the failing row above.
        QCOMPARE(Util::qStrftime(QString(1023, QLatin1Char('x'))).size(), 1023);
    }

    void uniqueFilePath_data()
    {
        QTest::addColumn<QStringList>("existing");
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<bool>("avoidOverwrite");
        QTest::addColumn<QString>("expected");
        const QStringList counted {"show_1.mp3", "show_2.mp3"};
        const QStringList plain {"show.mp3", "show_1.mp3"};
        // The counter takes the lowest number from 1 whose file is missing: show_1 and show_2
        // exist, so the result is show_3. The flag changes nothing when the base holds %i.
        QTest::newRow("counter, flag on") << counted << "show_%i" << "mp3" << true << "show_3.mp3";
        QTest::newRow("counter, flag off") << counted << "show_%i" << "mp3" << false << "show_3.mp3";
        QTest::newRow("counter, none present") << QStringList() << "show_%i" << "mp3" << false << "show_1.mp3";
        // Without a counter the flag decides. When on, the name gets _1, _2 and so on until it is
        // free, here show_2; when off, the path of the existing show.mp3 is returned.
        QTest::newRow("plain, flag on") << plain << "show" << "mp3" << true << "show_2.mp3";
        QTest::newRow("plain, flag off overwrites") << plain << "show" << "mp3" << false << "show.mp3";
        QTest::newRow("plain, free") << QStringList() << "show" << "mp3" << true << "show.mp3";
        QTest::newRow("counter then overwrite guard")
            << QStringList {"a_1.ogg"} << "a_%i" << "ogg" << true << "a_2.ogg";
        QTest::newRow("%i in suffix is not a counter")
            << QStringList() << "show" << "m%i" << true << "show.m%i";
    }
    void uniqueFilePath()
    {
        QFETCH(QStringList, existing);
        QFETCH(QString, base);
        QFETCH(QString, suffix);
        QFETCH(bool, avoidOverwrite);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        for (const QString &name : existing)
            touch(dir.filePath(name));
        QCOMPARE(Util::makeUniqueFilePath(dir.path(), base, suffix, "/", avoidOverwrite),
                 dir.path() + "/" + expected);
    }

    void uniqueFilePathCountsInFolder()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath("day_1"));
        // Folder and file share one number. With 1 the path day_1/take_1.wav exists, so both move
        // to 2; separate counts would give take_1 in day_2. The folder day_2 does not exist at
        // this point and need not.
        touch(dir.filePath("day_1/take_1.wav"));
        QCOMPARE(Util::makeUniqueFilePath(dir.path() + "/day_%i", "take_%i", "wav", "/", false),
                 dir.path() + "/day_2/take_2.wav");
    }

    void legacyDecoding_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("encoding");
        QTest::addColumn<QString>("expected");
        // The bytes C3 A9 are valid UTF-8, so they win over the chosen code page 1251. The rows
        // below use bytes that are not valid UTF-8, or the code page would not be consulted.
        QTest::newRow("valid utf8 wins") << QByteArray("Caf\xc3\xa9") << 1 << QStringLiteral("Caf\u00e9");
        QTest::newRow("1252 e-acute") << QByteArray("\xe9") << 0 << QStringLiteral("\u00e9");
        QTest::newRow("1252 euro") << QByteArray("\x80") << 0 << QStringLiteral("\u20ac");
        // A byte the page leaves undefined becomes the replacement character U+FFFD. It is not
        // dropped, so the text keeps its length.
        QTest::newRow("1252 undefined 0x81") << QByteArray("\x81") << 0 << QStringLiteral("\ufffd");
        QTest::newRow("1252 undefined 0x8D 0x8F 0x90 0x9D") << QByteArray("\x8d\x8f\x90\x9d") << 0
                                                           << QStringLiteral("\ufffd\ufffd\ufffd\ufffd");
        // Numbers outside 0 to 8, whether 42 or -3, fall back to page 0, which is 1252.
        QTest::newRow("unknown value is 1252") << QByteArray("\xe9") << 42 << QStringLiteral("\u00e9");
        QTest::newRow("negative value is 1252") << QByteArray("\x80") << -3 << QStringLiteral("\u20ac");
        QTest::newRow("1251 cyrillic") << QByteArray("\xe9") << 1 << QStringLiteral("\u0439");
        QTest::newRow("1251 undefined 0x98") << QByteArray("\x98") << 1 << QStringLiteral("\ufffd");
        QTest::newRow("1253 greek") << QByteArray("\xe1\xe2") << 2 << QStringLiteral("\u03b1\u03b2");
        QTest::newRow("1253 undefined 0xAA") << QByteArray("\xaa") << 2 << QStringLiteral("\ufffd");
        QTest::newRow("1250 central") << QByteArray("\x8a\xe8") << 3 << QStringLiteral("\u0160\u010d");
        QTest::newRow("1250 undefined 0x83") << QByteArray("\x83") << 3 << QStringLiteral("\ufffd");
        QTest::newRow("1254 turkish") << QByteArray("\xf0\xfd\xfe") << 4 << QStringLiteral("\u011f\u0131\u015f");
        QTest::newRow("1254 undefined 0x8E") << QByteArray("\x8e") << 4 << QStringLiteral("\ufffd");
        QTest::newRow("1257 baltic") << QByteArray("\xe0\xf0") << 5 << QStringLiteral("\u0105\u0161");
        QTest::newRow("1257 undefined 0xA1") << QByteArray("\xa1") << 5 << QStringLiteral("\ufffd");
        QTest::newRow("1256 arabic") << QByteArray("\xc7\xe1") << 6 << QStringLiteral("\u0627\u0644");
        QTest::newRow("1255 hebrew") << QByteArray("\xf9\xec") << 7 << QStringLiteral("\u05e9\u05dc");
        QTest::newRow("1255 undefined 0xD9") << QByteArray("\xd9") << 7 << QStringLiteral("\ufffd");
        QTest::newRow("874 thai") << QByteArray("\xa1\xc1") << 8 << QStringLiteral("\u0e01\u0e21");
        QTest::newRow("874 undefined 0xFC") << QByteArray("\xfc") << 8 << QStringLiteral("\ufffd");
        QTest::newRow("ascii kept around") << QByteArray("A\xe9Z") << 0 << QStringLiteral("A\u00e9Z");
    }
    void legacyDecoding()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, encoding);
        QFETCH(QString, expected);
        QCOMPARE(Util::decodeWithLegacyEncoding(bytes, encoding), expected);
    }

    // Every upper-half byte of every code page against Python's codecs.
    void legacyDecodingMatchesReferenceTables()
    {
        const QString python = QStandardPaths::findExecutable("python3");
        if (python.isEmpty())
            QSKIP("python3 not available");
        // The position in this array is the encoding number passed to Util, so the order has to
        // match: 0 is 1252, 1 is 1251, up to 8 for 874.
        const char *pages[] = {"cp1252", "cp1251", "cp1253", "cp1250", "cp1254",
                               "cp1257", "cp1256", "cp1255", "cp874"};
        QByteArray upper;
        for (int b = 0x80; b <= 0xFF; ++b)
            upper.append(char(b));
        for (int page = 0; page < 9; ++page) {
            QProcess p;
            // Python writes raw UTF-8 bytes, so the console encoding has no influence, and
            // errors='replace' yields U+FFFD for undefined bytes, just as Util must.
            p.start(python, {"-c", QStringLiteral("import sys;sys.stdout.buffer.write(bytes(range(128,256))"
                                                  ".decode('%1',errors='replace').encode('utf-8'))")
                                       .arg(QLatin1String(pages[page]))});
            QVERIFY(p.waitForFinished(10000));
            QCOMPARE(Util::decodeWithLegacyEncoding(upper, page), QString::fromUtf8(p.readAllStandardOutput()));
        }
    }

    void removeInvisibleCharacters_data()
    {
        QTest::addColumn<QString>("raw");
        QTest::addColumn<QString>("expected");
        // The blank after the byte order mark shows why trimming must come after the removal:
        // trimming first would stop at the mark and leave a leading blank.
        QTest::newRow("bom, rlm and blanks") << QStringLiteral("\ufeff /home/a.ini\u200f  ") << "/home/a.ini";
        QTest::newRow("inside") << QStringLiteral("/a\u200b\u200c\u200d\u200e/b\u202a\u202e\u2066\u2069c")
                                << "/a/bc";
        // These characters lie just outside the removed ranges: U+200A and U+2010 around U+200B to
        // U+200F, U+2029 before U+202A, U+206A after U+2069. The escape takes exactly four digits,
        // so the final b is a letter of its own.
        QTest::newRow("neighbours kept") << QStringLiteral("a\u200a\u2010\u2029\u206ab") << QStringLiteral("a\u200a\u2010\u2029\u206ab");
        QTest::newRow("empty") << QString() << QString();
    }
    void removeInvisibleCharacters()
    {
        QFETCH(QString, raw);
        QFETCH(QString, expected);
        QCOMPARE(Util::removeInvisibleCharacters(raw), expected);
    }

    void displayPaths()
    {
        QCOMPARE(Util::toForwardSlashes("C:\\rec\\a.mp3"), QString("C:/rec/a.mp3"));
        QCOMPARE(Util::toDisplayPath("/rec/a.mp3"), QDir::toNativeSeparators("/rec/a.mp3"));
        // Text containing :// is treated as a URL and keeps its slashes, even when the mark sits
        // inside a path. The difference shows on Windows, where native separators are backslashes.
        QCOMPARE(Util::toDisplayPath("http://h/a\\b"), QString("http://h/a\\b"));
        QCOMPARE(Util::toDisplayPath("/odd://name/x"), QString("/odd://name/x"));
        QCOMPARE(Util::fromDisplayPath(QDir::toNativeSeparators("/rec/a")), QString("/rec/a"));
        QCOMPARE(Util::fromDisplayPath("https://x\\y"), QString("https://x\\y"));
    }

    void normalizeHttpUrl_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("host and path") << "example.com/status" << "https://example.com/status";
        QTest::newRow("capital scheme kept") << "HTTP://Example.com" << "HTTP://Example.com";
        QTest::newRow("https kept") << "https://a.b/c?d=1" << "https://a.b/c?d=1";
        QTest::newRow("empty") << "" << "";
        // The blank in the host and the port above 65535 each make the URL invalid, and the result
        // is empty.
        QTest::newRow("invalid") << "http://exa mple.com:99999" << "";
    }
    void normalizeHttpUrl()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(Util::normalizeHttpUrl(text), expected);
    }

    void emailAddress_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::newRow("plain") << "dj@radio.example" << true;
        // The check is loose: exactly one @ with a dot somewhere after it. The part before the @
        // may be empty, and the dot may be the first or last character of the rest.
        QTest::newRow("starts with @") << "@radio.example" << true;
        QTest::newRow("dot right after @") << "a@.b" << true;
        QTest::newRow("dot ends text") << "a@b." << true;
        QTest::newRow("dot only before @") << "first.last@localhost" << false;
        QTest::newRow("two @") << "a@b@c.d" << false;
        QTest::newRow("no @") << "radio.example" << false;
    }
    void emailAddress()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QCOMPARE(Util::isValidEmailAddress(text), valid);
    }

    void placeholders_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("known") << "%TITLE% - %ARTIST%" << true;
        QTest::newRow("unknown") << "%TITLE% %YEAR%" << false;
        // The first two percent signs pair up around a blank, and a blank is not a known name. In
        // the last row the empty %% cannot form a pair, so the match starts at the second sign and
        // finds TITLE.
        QTest::newRow("blank between percent signs") << "100% %TITLE%" << false;
        QTest::newRow("case matters") << "%title%" << false;
        QTest::newRow("no placeholder") << "Now playing" << true;
        QTest::newRow("lone percent") << "50%" << true;
        QTest::newRow("empty pair is no match") << "%%TITLE%" << true;
    }
    void placeholders()
    {
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        QCOMPARE(Util::hasOnlyKnownPlaceholders(text, {"TITLE", "ARTIST"}), accepted);
    }

    void midiNoteName_data()
    {
        QTest::addColumn<int>("note");
        QTest::addColumn<QString>("name");
        // The octave is note / 12 - 1 and the remainder picks the name: 60 gives 5 - 1 = 4 and C,
        // 127 gives 10 - 1 = 9 and remainder 7, G.
        QTest::newRow("middle C") << 60 << "C4";
        QTest::newRow("lowest") << 0 << "C-1";
        QTest::newRow("highest") << 127 << "G9";
        QTest::newRow("sharp") << 61 << "C#4";
        // MIDI notes end at 127 but the quint8 argument reaches 255, so larger values come back as
        // plain numbers.
        QTest::newRow("not a note") << 200 << "200";
        QTest::newRow("first non-note") << 128 << "128";
    }
    void midiNoteName()
    {
        QFETCH(int, note);
        QFETCH(QString, name);
        QCOMPARE(Util::midiNoteName(quint8(note)), name);
    }
};

ORVIX_TEST_MAIN_APP(TestUtilText, QCoreApplication)
#include "tst_UtilText.moc"
