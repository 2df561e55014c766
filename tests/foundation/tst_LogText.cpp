#include "TestGuard.h"

#include "foundation/LogText.h"

#include <QTest>

// What a sender's text becomes in the log: one line, whatever it holds (no
// line break, no terminal escape, no character that hides or turns text
// around), at most a few hundred characters however long it was, with its
// whole length said; letters of every script as they are.
class TestLogText : public QObject
{
    Q_OBJECT

private slots:
    void hostileTextBecomesOneBoundedVisibleLine_data();
    void hostileTextBecomesOneBoundedVisibleLine();
};

void TestLogText::hostileTextBecomesOneBoundedVisibleLine_data()
{
    const qsizetype max = LogText::kMaxChars;
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("logged");
    QTest::newRow("plain") << QStringLiteral("GET STATSU") << QStringLiteral("GET STATSU");
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("CR LF") << QStringLiteral("A\r\nB") << QStringLiteral("A\\r\\nB");
    // A line feed followed by what a log line looks like stays on its line.
    QTest::newRow("forged log line")
        << QStringLiteral("X\n01-01-2026 00:00:00,000 | Critical | Fake | hi")
        << QStringLiteral("X\\n01-01-2026 00:00:00,000 | Critical | Fake | hi");
    QTest::newRow("NUL") << QString::fromUtf16(u"a\0b", 3) << QStringLiteral("a\\x00b");
    QTest::newRow("ESC clears the terminal") << QStringLiteral("\x1b[2J\x1b]0;owned\x07")
                                             << QStringLiteral("\\x1b[2J\\x1b]0;owned\\x07");
    QTest::newRow("tab and DEL") << QStringLiteral("a\tb\x7f") << QStringLiteral("a\\tb\\x7f");
    QTest::newRow("C1 controls") << QStringLiteral("a\u0085b\u009b")
                                 << QStringLiteral("a\\x85b\\x9b");
    QTest::newRow("direction override")
        << QStringLiteral("abc\u202Etxt.exe") << QStringLiteral("abc\\u202etxt.exe");
    QTest::newRow("invisible") << QStringLiteral("a\u200Bb\u2060c\uFEFFd\u00ADe\u061Cf")
                               << QStringLiteral("a\\u200bb\\u2060c\\ufeffd\\xade\\u061cf");
    QTest::newRow("line and paragraph separators")
        << QStringLiteral("a\u2028b\u2029c") << QStringLiteral("a\\u2028b\\u2029c");
    QTest::newRow("tag characters")
        << QString::fromUcs4(U"x\U000E0041\U000E007F") << QStringLiteral("x\\U000e0041\\U000e007f");
    QTest::newRow("unpaired surrogates") << QString(QChar(0xD800)) + QStringLiteral("a")
            + QString(QChar(0xDC00)) << QStringLiteral("\\ud800a\\udc00");
    const QString scripts
        = QString::fromUcs4(U"Caf\u00e9 \u2013 \u0395\u03bb\u03bb\u03ac\u03b4\u03b1 \u65e5\u672c "
                            U"\u0639\u0631\u0628\u064a \U0001F3B5");
    QTest::newRow("letters of every script") << scripts << scripts;

    QTest::newRow("at the bound") << QString(max, QLatin1Char('a'))
                                  << QString(max, QLatin1Char('a'));
    QTest::newRow("60,000 characters")
        << QString(60000, QLatin1Char('A'))
        << QString(max, QLatin1Char('A')) + QStringLiteral("\u2026 (60000 characters)");
    // An escape is never split at the cut.
    QTest::newRow("escape at the edge")
        << QString(max - 1, QLatin1Char('a')) + QLatin1Char('\n')
        << QString(max - 1, QLatin1Char('a')) + QStringLiteral("\u2026 (%1 characters)").arg(max);
    // Neither is a character of two UTF-16 units.
    QTest::newRow("surrogate pair at the edge")
        << QString(max - 1, QLatin1Char('a')) + QString::fromUcs4(U"\U0001F3B5")
        << QString(max - 1, QLatin1Char('a'))
            + QStringLiteral("\u2026 (%1 characters)").arg(max + 1);
    QString escapes;
    for (int i = 0; i < 20000; ++i)
        escapes += QStringLiteral("\r\n\x1b");
    QTest::newRow("nothing but escapes, long")
        << escapes
        << QStringLiteral("\\r\\n\\x1b").repeated(25) + QStringLiteral("\u2026 (60000 characters)");
}

void TestLogText::hostileTextBecomesOneBoundedVisibleLine()
{
    QFETCH(QString, text);
    QFETCH(QString, logged);
    const QString got = LogText::cleaned(text);
    QCOMPARE(got, logged);
    for (qsizetype i = 0; i < got.size(); ++i) {
        const QChar c = got.at(i);
        QVERIFY2(c.unicode() >= 0x20 && c.category() != QChar::Other_Format
                && c.category() != QChar::Separator_Line,
            qPrintable(QStringLiteral("U+%1 at %2").arg(c.unicode(), 4, 16).arg(i)));
    }
    QVERIFY(got.size() <= LogText::kMaxChars + 30);
}

ORVIX_TEST_MAIN_APP(TestLogText, QCoreApplication)
#include "tst_LogText.moc"
