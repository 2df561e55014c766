// The parameters of remote commands as senders write them: what reads as a
// channel and a number, a scheduler entry with its title, a page, and what
// is refused before any command acts on it.

#include "remote/RemoteCommandParameters.h"

#include "TestGuard.h"

#include <QtTest>

#include <cmath>

using P = RemoteCommandParameters;

// Qt Test runs each slot once per row of the slot with the same name plus "_data". QFETCH finds a
// column by its name and type, so both have to match the addColumn() line. Values in refused rows
// are fillers that are not compared.
class TestRemoteCommandParameters : public QObject
{
    Q_OBJECT

private slots:
    void channelAndNumber_data()
    {
        QTest::addColumn<QString>("parameter");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("channel");
        QTest::addColumn<double>("value");
        QTest::newRow("plain") << "INPUT1 -3.5" << true << "INPUT1" << -3.5;
        // Blanks between word and number and after the number are skipped, while the "leading
        // blank" row shows that one before the word refuses the whole parameter.
        QTest::newRow("blanks around the number") << "PLAYER   12 " << true << "PLAYER" << 12.0;
        QTest::newRow("tab inside the word") << "INPUT2\t 1e1" << true << "INPUT2" << 10.0;
        QTest::newRow("leading blank") << " INPUT1 3" << false << QString() << 0.0;
        QTest::newRow("no number") << "INPUT1" << false << QString() << 0.0;
        // QString's own number conversion takes both "nan" and "inf", so the reader has to turn
        // down only the first of them.
        QTest::newRow("not a number") << "INPUT1 nan" << false << QString() << 0.0;
        QTest::newRow("decimal comma") << "INPUT1 3,5" << false << QString() << 0.0;
        // Infinite reads; the slider's range refuses it.
        QTest::newRow("infinite") << "INPUT1 inf" << true << "INPUT1" << qInf();
    }
    void channelAndNumber()
    {
        QFETCH(QString, parameter);
        QFETCH(bool, accepted);
        QFETCH(QString, channel);
        QFETCH(double, value);
        QString readChannel;
        double readValue = 0.0;
        // After a refusal the two outputs are not looked at, so nothing here fixes what they then
        // hold.
        QCOMPARE(P::readChannelAndDecimal(parameter, &readChannel, &readValue), accepted);
        if (accepted) {
            QCOMPARE(readChannel, channel);
            QCOMPARE(readValue, value);
        }
    }

    void schedulerEntry_data()
    {
        QTest::addColumn<QString>("parameter");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("title");
        // The title starts after the blank behind the number and is kept as it stands: the double
        // blank and the trailing one both survive.
        QTest::newRow("title with colons and blanks")
            << "3 Morning: news  & weather " << 3 << "Morning: news  & weather ";
        QTest::newRow("title over lines") << "0 a\nb" << 0 << "a\nb";
        QTest::newRow("six digits") << "999999 x" << 999999 << "x";
        // 1000000 would fit an int easily; the limit is the count of digits, and 999999 is the
        // largest index that reads.
        QTest::newRow("seven digits") << "1000000 x" << -1 << QString();
        // QChar::isDigit() is true for this character, so a check built on it would let the row
        // through.
        QTest::newRow("other script's digits") << QString::fromUtf8("\u0663 x") << -1 << QString();
        QTest::newRow("no title") << "3 " << -1 << QString();
        QTest::newRow("sign") << "+3 x" << -1 << QString();
    }
    void schedulerEntry()
    {
        QFETCH(QString, parameter);
        QFETCH(int, index);
        QFETCH(QString, title);
        int readIndex = -1;
        QString readTitle;
        // An index of -1 marks a refused row, so the expected return value comes from the index
        // and 0 counts as accepted.
        QCOMPARE(P::readSchedulerEntry(parameter, &readIndex, &readTitle), index >= 0);
        if (index >= 0) {
            QCOMPARE(readIndex, index);
            QCOMPARE(readTitle, title);
        }
    }

    void page_data()
    {
        QTest::addColumn<QString>("parameter");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("count");
        QTest::newRow("none") << "" << true << 0 << 100;
        QTest::newRow("offset") << " 20 " << true << 20 << 100;
        // The 100 that page() passes in is the count used when none is given, not a ceiling: 500
        // comes back as 500.
        QTest::newRow("offset and count, not capped") << "20  500" << true << 20 << 500;
        QTest::newRow("negative offset") << "-1" << false << 0 << 0;
        QTest::newRow("zero count") << "0 0" << false << 0 << 0;
        // 2147483648 is one more than the largest 32-bit int, so it has to be refused rather than
        // wrap to a negative offset.
        QTest::newRow("past 32 bits") << "2147483648" << false << 0 << 0;
        QTest::newRow("three numbers") << "1 2 3" << false << 0 << 0;
    }
    void page()
    {
        QFETCH(QString, parameter);
        QFETCH(bool, accepted);
        QFETCH(int, offset);
        QFETCH(int, count);
        // Starting at -1 shows that the reader writes both outputs: for an empty parameter they
        // must become 0 and 100.
        int readOffset = -1;
        int readCount = -1;
        QCOMPARE(P::readPage(parameter, 100, &readOffset, &readCount), accepted);
        if (accepted) {
            QCOMPARE(readOffset, offset);
            QCOMPARE(readCount, count);
        }
    }

    void bankPadAndWords()
    {
        int bank = 0;
        int pad = 0;
        QVERIFY(P::readBankAndPad(QStringLiteral("2 16"), &bank, &pad));
        QCOMPARE(bank, 2);
        QCOMPARE(pad, 16);
        QVERIFY(!P::readBankAndPad(QStringLiteral(" 2 16"), &bank, &pad));
        QVERIFY(!P::readBankAndPad(QStringLiteral("2"), &bank, &pad));
        const QStringList words { QStringLiteral("OFF"), QStringLiteral("SHOW") };
        // Case and surrounding white space do not count, but the whole word must match: "SHOWS"
        // finds nothing although it begins with "SHOW".
        QCOMPARE(P::wordIndex(QStringLiteral(" show\n"), words), 1);
        QCOMPARE(P::wordIndex(QStringLiteral("SHOWS"), words), -1);
    }
};

// The class stands in a .cpp file, so its moc output has to be included below, after the class is
// complete.
ORVIX_TEST_MAIN_APP(TestRemoteCommandParameters, QCoreApplication)
#include "tst_RemoteCommandParameters.moc"
