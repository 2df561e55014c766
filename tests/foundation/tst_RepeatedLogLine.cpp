#include "MessageCapture.h"
#include "TestGuard.h"

#include "foundation/RepeatedLogLine.h"

#include <QElapsedTimer>
#include <QtTest>

// A line a sender can repeat without end: written at once, then once an
// interval with the last of those it stands for and their count, and nothing
// once they stop.
class TestRepeatedLogLine : public QObject
{
    Q_OBJECT

private slots:
    void aFloodCostsOneLineAnInterval();
    void heldLinesAreWrittenWithTheirCount_data();
    void heldLinesAreWrittenWithTheirCount();
};

namespace {

QStringList linesOf(const MessageCapture &capture, QtMsgType type, const QString &part)
{
    QStringList out;
    for (const MessageCapture::Message &message : capture.messages()) {
        if (message.type == type && message.text.contains(part))
            out.append(message.text);
    }
    return out;
}

} // namespace

void TestRepeatedLogLine::aFloodCostsOneLineAnInterval()
{
    MessageCapture capture;
    RepeatedLogLine log(QtWarningMsg, 200);
    QElapsedTimer clock;
    clock.start();
    qint64 given = 0;
    while (clock.elapsed() < 1000) {
        log.log(QStringLiteral("Refused a thing %1").arg(given++));
        QCoreApplication::processEvents();
    }
    const qint64 floodMs = clock.elapsed();
    // The last interval's count comes at its end; then nothing more.
    QTest::qWait(600);
    const QStringList lines = linesOf(capture, QtWarningMsg, QStringLiteral("Refused a thing"));
    QVERIFY2(lines.size() >= 2 && lines.size() <= floodMs / 200 + 2,
        qPrintable(lines.join(QLatin1Char('\n'))));
    QCOMPARE(lines.first(), QStringLiteral("Refused a thing 0"));
    // Each written line stands for those since the one before; all are counted.
    qint64 counted = 1;
    const QRegularExpression count(QStringLiteral(
        "^Refused a thing (\\d+) \\((\\d+) such lines since the last one written\\)$"));
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QRegularExpressionMatch match = count.match(lines.at(i));
        QVERIFY2(match.hasMatch(), qPrintable(lines.at(i)));
        counted += match.captured(2).toLongLong();
    }
    QCOMPARE(counted, given);
    // The last one written is the last one given.
    QVERIFY2(lines.last().startsWith(QStringLiteral("Refused a thing %1 (").arg(given - 1)),
        qPrintable(lines.last()));
}

void TestRepeatedLogLine::heldLinesAreWrittenWithTheirCount_data()
{
    QTest::addColumn<int>("repeats");
    QTest::addColumn<QStringList>("written");
    QTest::newRow("one line") << 1 << QStringList { "Line 0" };
    QTest::newRow("one repeat") << 2 << QStringList { "Line 0", "Line 1" };
    QTest::newRow("many") << 50
                          << QStringList { "Line 0",
                                 "Line 49 (49 such lines since the last one written)" };
}

void TestRepeatedLogLine::heldLinesAreWrittenWithTheirCount()
{
    QFETCH(int, repeats);
    QFETCH(QStringList, written);
    MessageCapture capture;
    // An interval no test run reaches: only flush writes what is held.
    RepeatedLogLine log(QtInfoMsg, 3600 * 1000);
    for (int i = 0; i < repeats; ++i)
        log.log(QStringLiteral("Line %1").arg(i));
    log.flush();
    log.flush();
    QCOMPARE(linesOf(capture, QtInfoMsg, QStringLiteral("Line ")), written);
    // After a flush the next line goes at once.
    log.log(QStringLiteral("Line again"));
    QCOMPARE(linesOf(capture, QtInfoMsg, QStringLiteral("Line again")).size(), 1);
}

ORVIX_TEST_MAIN_APP(TestRepeatedLogLine, QCoreApplication)
#include "tst_RepeatedLogLine.moc"
