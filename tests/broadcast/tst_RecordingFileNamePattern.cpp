/*
 * Checks RecordingFileNamePattern from two sides. One test runs a table of patterns and file
 * names, each with the expected verdict, near misses included. The other lets a Recorder with a
 * set clock make names from a setting and requires the pattern built from that same setting to
 * accept them. Rows with day or month names take their text from a helper that formats a fixed
 * time, so they don't depend on the language of the machine.
 */
#include "TestGuard.h"

#include "broadcast/Recorder.h"
#include "broadcast/RecordingFileNamePattern.h"
#include "foundation/Util.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <ctime>

// Which file names the recordings clean-up takes for recordings: each
// placeholder of the file-name setting matches only what it produces, so the
// user's own files beside the recordings are never taken for old ones.
class TestRecordingFileNamePattern : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test finds a test's table by the _data suffix and runs the test once for each row, so the
    // two names must change together.
    void namesAreMatchedByWhatThePlaceholdersProduce_data();
    void namesAreMatchedByWhatThePlaceholdersProduce();
    void everyNameTheRecorderMakesMatches_data();
    void everyNameTheRecorderMakesMatches();
};

namespace {

// The locale's text of a pattern at a fixed time, as the recorder writes it.
QString at(const QString &pattern)
{
    // A one-digit day, so %d has to give "07" with its leading zero.
    const QDateTime when(QDate(2026, 9, 7), QTime(21, 5, 9));
    return Util::qStrftime(pattern, std::time_t(when.toSecsSinceEpoch()));
}

} // namespace

void TestRecordingFileNamePattern::namesAreMatchedByWhatThePlaceholdersProduce_data()
{
    // Names and types here must agree with the QFETCH lines of the test, or the fetch fails at run
    // time.
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("matches");

    const QString dated = QStringLiteral("%Y%m%d.mp3");
    QTest::newRow("date only: a recording") << dated << "20260907.mp3" << true;
    // The pattern has no counter, yet "_2" before the extension is accepted: it marks a second
    // recording under the same name.
    QTest::newRow("date only: a taken name") << dated << "20260907_2.mp3" << true;
    QTest::newRow("date only: the user's song") << dated << "mysong.mp3" << false;
    // Seven digits, where %Y%m%d needs 4 + 2 + 2 = 8.
    QTest::newRow("date only: a digit short") << dated << "2026097.mp3" << false;
    QTest::newRow("date only: another extension") << dated << "20260907.ogg" << false;
    QTest::newRow("date only: text after the counter") << dated << "20260907_2x.mp3" << false;

    const QString stamped = QStringLiteral("rec_%Y%m%d_%H_%M_%S.mp3");
    QTest::newRow("stamped: a recording") << stamped << "rec_20260907_21_05_09.mp3" << true;
    QTest::newRow("stamped: the user's notes") << stamped << "rec_my_old_notes_x.mp3" << false;
    // The month's zero is a capital letter O here.
    QTest::newRow("stamped: letters for digits") << stamped << "rec_2026O907_21_05_09.mp3" << false;

    const QString counted = QStringLiteral("show_%i.flac");
    QTest::newRow("counter: a recording") << counted << "show_12.flac" << true;
    QTest::newRow("counter: no digits") << counted << "show_x.flac" << false;
    // With %i the name already counts, so no further "_N" is allowed after it.
    QTest::newRow("counter: no second counter") << counted << "show_12_1.flac" << false;

    const QString named = QStringLiteral("%A %d %B.mp3");
    QTest::newRow("names: a recording") << named << at("%A %d %B") + ".mp3" << true;
    // Weekday and day number are right, so only the month word can cause the refusal.
    QTest::newRow("names: not a month") << named << at("%A %d") + " Smarch.mp3" << false;
    QTest::newRow("names: not a day") << named << "Caturday " + at("%d %B") + ".mp3" << false;

    // %% stands for one percent sign and %y for two digits, which gives "100%_26.mp3".
    QTest::newRow("percent sign") << "100%%_%y.mp3"
                                  << "100%_26.mp3" << true;
    QTest::newRow("percent sign: not a year") << "100%%_%y.mp3"
                                              << "100%_ab.mp3" << false;
    // Conversions the recorder keeps as they stand are text, not wildcards.
    QTest::newRow("kept conversion") << "live %c.mp3"
                                     << "live %c.mp3" << true;
    QTest::newRow("kept conversion: not a date") << "live %c.mp3"
                                                 << "live Mon 7 Sep.mp3" << false;
    QTest::newRow("dots in the name") << "a.b.%H.wav"
                                      << "a.b.21.wav" << true;
    // A dot in the setting matches only a dot, not any character as in a regular expression.
    QTest::newRow("dots in the name: any character") << "a.b.%H.wav"
                                                     << "axb.21.wav" << false;
}

void TestRecordingFileNamePattern::namesAreMatchedByWhatThePlaceholdersProduce()
{
    QFETCH(QString, pattern);
    QFETCH(QString, fileName);
    QFETCH(bool, matches);
    const RecordingFileNamePattern namePattern(pattern);
    // Comparing with the expected verdict lets one check serve accepted and refused names; the
    // message shows the expression built from the pattern.
    QVERIFY2(namePattern.matches(fileName) == matches,
        qPrintable(QStringLiteral("%1 against %2").arg(fileName, namePattern.expression())));
}

void TestRecordingFileNamePattern::everyNameTheRecorderMakesMatches_data()
{
    QTest::addColumn<QString>("pattern");
    const QStringList patterns { QStringLiteral("%Y-%m-%d_%H-%M-%S.mp3"),
        QStringLiteral("%a %b %d %I%p %Z.ogg"), QStringLiteral("%A, %B %j %w %U %W.flac"),
        QStringLiteral("%s %h %k %l %P %y.mp3"), QStringLiteral("take %i %Y.wav"),
        QStringLiteral("%-d %_H %^a %10B.mp3"), QStringLiteral("%c %x %q.mp3") };
    for (const QString &pattern : patterns)
        QTest::newRow(qPrintable(pattern)) << pattern;
}

// Besides the recorder's own name, this tries the one with a counter before the last dot:
// "2026-01-02_09-07-03.mp3" also as "2026-01-02_09-07-03_7.mp3".
void TestRecordingFileNamePattern::everyNameTheRecorderMakesMatches()
{
    QFETCH(QString, pattern);
    QTemporaryDir dir;
    const QString path = dir.filePath(pattern);
    const RecordingFileNamePattern namePattern(pattern);
    // Each month and weekday once, morning and evening.
    for (int month = 1; month <= 12; ++month) {
        const QDateTime when(QDate(2026, month, 1 + month), QTime(month % 2 ? 9 : 21, 7, 3));
        Recorder recorder(path, true);
        // Set before the path is asked for, so that the name comes from this time; the lambda
        // holds its own copy of it.
        recorder.setClock([when] { return when; });
        // The recorder was given a full path, but the pattern covers only the file name, so the
        // folder is cut off.
        const QString name = QFileInfo(recorder.getFilePath()).fileName();
        QVERIFY2(namePattern.matches(name),
            qPrintable(QStringLiteral("%1 against %2").arg(name, namePattern.expression())));
        // A name that was taken gets "_N" unless it counts.
        if (!pattern.contains(QLatin1String("%i")))
            QVERIFY(namePattern.matches(
                QFileInfo(name).completeBaseName() + "_7." + QFileInfo(name).suffix()));
    }
}

// The class with Q_OBJECT is declared in this .cpp, so its moc output has to be included below.
ORVIX_TEST_MAIN_APP(TestRecordingFileNamePattern, QCoreApplication)
#include "tst_RecordingFileNamePattern.moc"
