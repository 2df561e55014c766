/*
 * Checks a clock-time spin box: seconds to text, text to seconds and the validator's verdict on
 * typed text, and at the end one pass through the box's own line edit. The first three tests take
 * their input from tables and build a fresh box for each row, so no row depends on the one before
 * it. They call the conversion functions directly, while the last test goes through setValue(),
 * text() and interpretText().
 */
#include "TestGuard.h"
#include "widgets/TimeSpinBox.h"

#include <QLineEdit>
#include <QtTest>

class TestTimeSpinBox : public QObject
{
    Q_OBJECT

private slots:
    void textFromValue_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("hours, minutes, seconds, ms") << 3723.5 << "01:02:03.500";
        // Rounded to milliseconds this is 60.000, and the text must neither show 60 seconds nor
        // jump to the next minute.
        QTest::newRow("no carry into the seconds") << 59.9996 << "00:00:59.999";
        QTest::newRow("zero") << 0.0 << "00:00:00.000";
        QTest::newRow("nearest millisecond") << 1.0004 << "00:00:01.000";
        QTest::newRow("rounded up") << 1.0006 << "00:00:01.001";
        QTest::newRow("100 hours") << 360000.0 << "100:00:00.000";
    }
    void textFromValue()
    {
        QFETCH(double, seconds);
        QFETCH(QString, text);
        TimeSpinBox box;
        QCOMPARE(box.textFromValue(seconds), text);
    }

    void valueFromText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("seconds");
        QTest::newRow("full") << "01:02:03.500" << 3723.5;
        QTest::newRow("single digits") << "1:2:3" << 3723.0;
        // Parsing keeps digits that the text form would drop, although validate() calls the same
        // text only Intermediate.
        QTest::newRow("four fraction digits") << "00:00:01.1234" << 1.1234;
        QTest::newRow("one fraction digit") << "0:0:0.5" << 0.5;
        QTest::newRow("three fraction digits") << "0:0:0.250" << 0.25;
        QTest::newRow("empty fraction") << "0:0:7." << 7.0;
        QTest::newRow("colons only") << "::" << 0.0;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("letters") << "abc" << 0.0;
        // The fields are weighted, not limited to 59: 75 * 60 + 80 = 4580.
        QTest::newRow("minutes above 59") << "0:75:80" << 4580.0;
        QTest::newRow("white space and words") << "  at 0:01:02 " << 62.0;
        // An hours field too large for an int counts as 0, which leaves the one second.
        QTest::newRow("hours beyond int") << "99999999999:00:01" << 1.0;
        QTest::newRow("very long fraction")
            << "0:0:1." + QString(400, QLatin1Char('5')) << 1.5555555555555556;
    }
    void valueFromText()
    {
        QFETCH(QString, text);
        QFETCH(double, seconds);
        TimeSpinBox box;
        const double v = box.valueFromText(text);
        QVERIFY(std::isfinite(v));
        QCOMPARE(v, seconds);
    }

    void validate_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("state");
        QTest::newRow("clock time") << "01:02:03.500" << int(QValidator::Acceptable);
        QTest::newRow("single digits") << "1:2:3" << int(QValidator::Acceptable);
        QTest::newRow("colons only") << "::" << int(QValidator::Acceptable);
        QTest::newRow("surrounding blanks") << " 00:00:01 " << int(QValidator::Acceptable);
        QTest::newRow("four fraction digits") << "00:00:01.1234" << int(QValidator::Intermediate);
        QTest::newRow("100 hours") << "100:00:00.000" << int(QValidator::Intermediate);
        QTest::newRow("empty") << "" << int(QValidator::Intermediate);
        QTest::newRow("half typed") << "01:0" << int(QValidator::Intermediate);
        QTest::newRow("letters") << "01:0a:00" << int(QValidator::Invalid);
        QTest::newRow("minus") << "-1:00:00" << int(QValidator::Invalid);
    }
    void validate()
    {
        QFETCH(QString, text);
        QFETCH(int, state);
        TimeSpinBox box;
        // validate() takes text and cursor position by reference, so both are compared afterwards
        // to show that it changes neither.
        QString copy = text;
        int position = 3;
        QCOMPARE(int(box.validate(copy, position)), state);
        QCOMPARE(copy, text);
        QCOMPARE(position, 3);
    }

    void roundTripThroughTheBox()
    {
        TimeSpinBox box;
        box.setDecimals(3);
        // The range comes before the value because a spin box clamps setValue() to its current
        // limits.
        box.setRange(0.0, 86400.0);
        box.setValue(3723.5);
        QCOMPARE(box.text(), QStringLiteral("01:02:03.500"));
        box.findChild<QLineEdit *>()->setText(QStringLiteral("00:10:00.250"));
        // Makes the box parse the line edit's text now: 10 * 60 + 0.25 = 600.25.
        box.interpretText();
        QCOMPARE(box.value(), 600.25);
    }
};

ORVIX_TEST_MAIN(TestTimeSpinBox)
#include "tst_TimeSpinBox.moc"
