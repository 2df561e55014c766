/*
 * Drives a SongProtocolWriter against real files in a temporary folder and compares what lands on
 * disk with what is expected. The tests set up a local writer with folder, file name, format or
 * delimiter, call write() with a song text and a listener count, and then look at the returned
 * code and the file. The file is looked at in two ways: contentOf() gives the raw bytes, which
 * show line ends and quoting, and readCsv() gives the cells as an independent parser sees them.
 * readCsv() starts python3, so that program has to be on the search path. init() supplies a fresh
 * folder, so no test depends on files left by another.
 */
#include "MessageCapture.h"
#include "TestGuard.h"

#include "foundation/Util.h"
#include "streaming/SongProtocolWriter.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

// The song protocol writer, its files read back by Python's csv module with
// the configured delimiter: header and rows, quoting, the split of the song
// text into artist and title, and the failures of folder, file and disk.
class TestSongProtocolWriter : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and, for the table-driven ones, before each
    // data row. Without the fresh folder, the rows that expect no file would find the songs.csv of
    // an earlier row.
    void init();
    void songIsSplitByTheFormat_data();
    void songIsSplitByTheFormat();
    void fileIsPlainCsvWithOneHeader();
    void headerGoesIntoAnEmptyFileOnly();
    void delimitersAndQuoting_data();
    void delimitersAndQuoting();
    void placeholdersMakeFoldersAndFiles();
    void failuresAreReported();
    void clockedWriterStartsANewFileWhenTheNameChanges();
    void doubleQuoteDelimiterIsNeverWritten();

private:
    // Replaced in init(). Destroying the old object removes its folder with everything in it, so
    // paths taken from it must not be kept across tests.
    std::unique_ptr<QTemporaryDir> m_dir;
};

namespace {

// The rows of a CSV file as Python's csv module reads them.
QList<QStringList> readCsv(const QString &path, const QString &delimiter)
{
    // With -c, Python puts "-c" itself into sys.argv[0], so the path arrives as argv[1] and the
    // delimiter as argv[2]. newline='' leaves the line ends to the csv module. json.dumps escapes
    // non-ASCII characters, so the output does not depend on the console encoding.
    QProcess python;
    python.start(QStringLiteral("python3"),
        { QStringLiteral("-c"),
            QStringLiteral("import csv, json, sys\n"
                           "with open(sys.argv[1], newline='', encoding='utf-8') as f:\n"
                           "    print(json.dumps(list(csv.reader(f, delimiter=sys.argv[2]))))\n"),
            path, delimiter });
    QList<QStringList> rows;
    // A Python that does not start, takes longer than ten seconds or exits with an error gives an
    // empty list. Callers therefore compare the number of rows before they use at(), which must
    // not be called out of range.
    if (!python.waitForFinished(10000) || python.exitCode() != 0)
        return rows;
    // The output is one JSON array of rows, each an array of strings, so numbers such as the
    // listener count come back as text too.
    for (const QJsonValue &row : QJsonDocument::fromJson(python.readAllStandardOutput()).array()) {
        QStringList cells;
        for (const QJsonValue &cell : row.toArray())
            cells.append(cell.toString());
        rows.append(cells);
    }
    return rows;
}

// Opened without the Text flag, so "\r\n" reaches the caller unchanged on each platform. A file
// that is missing or cannot be opened gives the same empty array as an empty file.
QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The order of the columns is also the index order used below: 0 date, 1 time, 2 artist, 3 title,
// 4 raw text, 5 listeners. mid(2) therefore drops the two cells that depend on the clock.
const QStringList kHeader { "Date", "Time", "Artist", "Title", "Raw Track Info",
    "Total listeners" };

} // namespace

void TestSongProtocolWriter::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

// Code 0 stands for a written row, 3 for a song that does not fit the format and 4 for a song that
// is blank. For 3 and 4 the cell columns stay empty, because the test returns before it would
// compare them.
void TestSongProtocolWriter::songIsSplitByTheFormat_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("song");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("artist");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("raw");

    const QString standard = QStringLiteral("%ARTIST% - %TITLE%");
    QTest::newRow("default format") << standard << "Artist - Title" << 0 << "Artist"
                                    << "Title"
                                    << "Artist - Title";
    // The artist takes as little as it can and the title takes the rest, so a second " - " stays
    // inside the title.
    QTest::newRow("split at the first separator") << standard << "One - Two - Three" << 0 << "One"
                                                  << "Two - Three"
                                                  << "One - Two - Three";
    // The cells go by placeholder name, not by position: "Song" is matched first but still lands
    // in the title column.
    QTest::newRow("other order") << "%TITLE% by %ARTIST%"
                                 << "Song by Band" << 0 << "Band"
                                 << "Song"
                                 << "Song by Band";
    // The format has to cover the whole song text. Whatever stands before the artist or after the
    // title is taken up by the neighbouring placeholder instead of being dropped.
    QTest::newRow("prefix and suffix go into the cells")
        << standard << "ON AIR: Artist - Title (live)" << 0 << "ON AIR: Artist"
        << "Title (live)"
        << "ON AIR: Artist - Title (live)";
    // "(C)" has to be there for the format to match, but its value gets no column of its own and
    // survives in the raw cell alone.
    QTest::newRow("further placeholder matched and ignored") << "%ARTIST% - %TITLE% (%ALBUM%)"
                                                             << "A - B (C)" << 0 << "A"
                                                             << "B"
                                                             << "A - B (C)";
    // The literal " (" and ")" of the format are missing from the song, so the match fails as a
    // whole and not even artist and title are used.
    QTest::newRow("further placeholder missing: no row") << "%ARTIST% - %TITLE% (%ALBUM%)"
                                                         << "A - B" << 3 << ""
                                                         << ""
                                                         << "";
    // Placeholder names are case-sensitive. The lower-case ones give neither an artist nor a
    // title.
    QTest::newRow("lower-case placeholders never fill: no row") << "%artist% - %title%"
                                                                << "A - B" << 3 << ""
                                                                << ""
                                                                << "";
    // The song equals the format letter by letter, yet there is no artist or title to fill, so it
    // counts as not fitting.
    QTest::newRow("format without placeholders: no row") << "Now playing"
                                                         << "Now playing" << 3 << ""
                                                         << ""
                                                         << "";
    QTest::newRow("announcement without separator: no row") << standard << "Station ID" << 3 << ""
                                                            << ""
                                                            << "";
    // The separator " - " uses up one blank on either side of the dash and the remaining ones are
    // trimmed from the cells. The raw text is trimmed at its ends only, so its inner double blanks
    // stay.
    QTest::newRow("fields trimmed") << standard << "  Artist  -  Title " << 0 << "Artist"
                                    << "Title"
                                    << "Artist  -  Title";
    // The literal is broken after \x01 because the A of "Artist" is a hex digit and would be read
    // as part of the escape. The tabs turn into blanks, which makes the separator match; "\r\n\n"
    // shrinks to a single blank, and those left at both ends by \x01 and \x7f are trimmed.
    QTest::newRow("control characters become one blank") << standard
                                                         << "\x01"
                                                            "Artist\t-\tTi\r\n\ntle\x7f"
                                                         << 0 << "Artist"
                                                         << "Ti tle"
                                                         << "Artist - Ti tle";
    // Unescaped, the brackets would form a character class and the star would repeat the blank
    // before it, so "[A] * B" would not be split this way.
    QTest::newRow("regex characters in the format are literal") << "[%ARTIST%] * %TITLE%"
                                                                << "[A] * B" << 0 << "A"
                                                                << "B"
                                                                << "[A] * B";
    // Blanks and a tab leave nothing after trimming. That is told apart from a format that does
    // not fit: 4, not 3.
    QTest::newRow("empty song") << standard << " \t " << 4 << ""
                                << ""
                                << "";
}

void TestSongProtocolWriter::songIsSplitByTheFormat()
{
    QFETCH(QString, format);
    QFETCH(QString, song);
    QFETCH(int, code);
    QFETCH(QString, artist);
    QFETCH(QString, title);
    QFETCH(QString, raw);

    SongProtocolWriter writer;
    writer.setFolder(m_dir->path());
    writer.setFileName(QStringLiteral("songs.csv"));
    writer.setFormat(format);
    MessageCapture capture;
    // The enum value is cast to int because the table holds plain numbers.
    QCOMPARE(int(writer.write(song, 7)), code);
    const QString path = m_dir->filePath(QStringLiteral("songs.csv"));
    // A skipped song is not a fault: the file is not even created, the last error code stays 0 and
    // no message is logged.
    if (code != 0) {
        QVERIFY(!QFile::exists(path));
        QCOMPARE(writer.getLastErrorCode(), 0);
        QCOMPARE(capture.messages().size(), 0);
        return;
    }
    const QList<QStringList> rows = readCsv(path, QStringLiteral(","));
    // One header and one song row. Checking the size first also guards the at(1) below against an
    // empty result from readCsv().
    QCOMPARE(rows.size(), 2);
    // The extra parentheses keep the commas of the braced list from being taken as further macro
    // arguments.
    QCOMPARE(rows.at(1).mid(2), (QStringList { artist, title, raw, QStringLiteral("7") }));
}

void TestSongProtocolWriter::fileIsPlainCsvWithOneHeader()
{
    SongProtocolWriter writer;
    // The flag starts as false and is just stored and read back here. Other tests expect write()
    // to succeed without setting it, so asking isEnabled() is left to the code that calls write().
    QVERIFY(!writer.isEnabled());
    writer.setEnabled(true);
    QVERIFY(writer.isEnabled());
    writer.setFolder(m_dir->path());
    writer.setFileName(QStringLiteral("songs.csv"));
    QCOMPARE(writer.filePath(), m_dir->filePath(QStringLiteral("songs.csv")));
    // This song covers two things at once: letters outside ASCII, and a listener count of 0, which
    // has to appear as "0" and not as an empty cell.
    QCOMPARE(writer.write(QString::fromUtf8("Björk - Jóga"), 0), SongProtocolWriter::NoError);
    QCOMPARE(writer.write(QStringLiteral("Artist - Title"), 1234567), SongProtocolWriter::NoError);
    // Suppressing repeats is the caller's business.
    QCOMPARE(writer.write(QStringLiteral("Artist - Title"), 1234567), SongProtocolWriter::NoError);

    const QString path = writer.filePath();
    const QByteArray bytes = contentOf(path);
    // The file must start with the header itself, without a UTF-8 byte order mark, or the mark
    // would become part of the first column name.
    QVERIFY(!bytes.startsWith("\xEF\xBB\xBF"));
    QVERIFY(bytes.startsWith("Date,Time,Artist,Title,Raw Track Info,Total listeners\r\n"));
    // One header and three rows make four "\r\n". The equal count of plain '\n' on the next line
    // shows that there is no line feed without a carriage return.
    QCOMPARE(bytes.count("\r\n"), 4);
    QCOMPARE(bytes.count('\n'), 4);
    QVERIFY(bytes.endsWith("\r\n"));
    // Compared as UTF-8 bytes. The leading comma ends the time cell and the trailing "\r\n" pins
    // the listener count as the last cell.
    QVERIFY(bytes.contains(QString::fromUtf8(",Björk,Jóga,Björk - Jóga,0\r\n").toUtf8()));

    const QList<QStringList> rows = readCsv(path, QStringLiteral(","));
    QCOMPARE(rows.size(), 4);
    QCOMPARE(rows.first(), kHeader);
    // The current time cannot be foreseen here, so just the shape is checked: year-month-day, and
    // a 24-hour time with two digits per part. Exact values are checked with a set clock further
    // down.
    static const QRegularExpression date(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
    static const QRegularExpression time(QStringLiteral("^([01]\\d|2[0-3]):[0-5]\\d:[0-5]\\d$"));
    for (const QStringList &row : rows.mid(1)) {
        QCOMPARE(row.size(), 6);
        QVERIFY2(date.match(row.at(0)).hasMatch(), qPrintable(row.at(0)));
        QVERIFY2(time.match(row.at(1)).hasMatch(), qPrintable(row.at(1)));
    }
    QCOMPARE(rows.at(1).at(5), QStringLiteral("0"));
    // 1234567 is written without group separators; a comma between the digits would also force the
    // cell into quotes.
    QCOMPARE(rows.at(2).at(5), QStringLiteral("1234567"));
    // Date and time are left out, since the clock may move on by a second between two writes.
    QCOMPARE(rows.at(3).mid(2), rows.at(2).mid(2));
}

void TestSongProtocolWriter::headerGoesIntoAnEmptyFileOnly()
{
    const QString empty = m_dir->filePath(QStringLiteral("empty.csv"));
    const QString used = m_dir->filePath(QStringLiteral("used.csv"));
    {
        // The inner block closes both files, and so flushes them, before the writer opens them by
        // name.
        QFile file(empty);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QFile other(used);
        QVERIFY(other.open(QIODevice::WriteOnly));
        other.write("not a header at all\r\n");
    }
    SongProtocolWriter writer;
    // No folder is set: both file names are absolute paths.
    writer.setFileName(empty);
    QCOMPARE(writer.write(QStringLiteral("A - B"), 1), SongProtocolWriter::NoError);
    QList<QStringList> rows = readCsv(empty, QStringLiteral(","));
    // The file existed but had no content, so it is treated like a new one: header, then the row.
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows.first(), kHeader);

    writer.setFileName(used);
    QCOMPARE(writer.write(QStringLiteral("A - B"), 1), SongProtocolWriter::NoError);
    QCOMPARE(writer.write(QStringLiteral("C - D"), 2), SongProtocolWriter::NoError);
    rows = readCsv(used, QStringLiteral(","));
    // The old line plus two rows. A header here would make it four; any content counts, whether or
    // not it looks like a header.
    QCOMPARE(rows.size(), 3);
    QCOMPARE(rows.first(), QStringList { QStringLiteral("not a header at all") });
    QCOMPARE(rows.at(2).at(2), QStringLiteral("C"));
}

// "setting" is what goes into setDelimiter() and "delimiter" is the single character expected
// back. The cell columns hold raw bytes, quotes included. The title contains quotes, so it is
// quoted with each delimiter and its inner quotes are doubled; the artist is quoted just where the
// comma is the delimiter.
void TestSongProtocolWriter::delimitersAndQuoting_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("delimiter");
    QTest::addColumn<QByteArray>("artistCell");
    QTest::addColumn<QByteArray>("titleCell");

    // Artist Smith, John; title Say "Hi"; now.
    QTest::newRow("comma") << ","
                           << "," << QByteArray("\"Smith, John\"")
                           << QByteArray("\"Say \"\"Hi\"\"; now\"");
    QTest::newRow("semicolon") << ";"
                               << ";" << QByteArray("Smith, John")
                               << QByteArray("\"Say \"\"Hi\"\"; now\"");
    // The word "tab" stands for the tab character, in lower case here and in upper case in the
    // next row.
    QTest::newRow("tab, lower case")
        << "tab"
        << "\t" << QByteArray("Smith, John") << QByteArray("\"Say \"\"Hi\"\"; now\"");
    QTest::newRow("TAB") << "TAB"
                         << "\t" << QByteArray("Smith, John")
                         << QByteArray("\"Say \"\"Hi\"\"; now\"");
    // Of a longer setting the first character is used, since a CSV delimiter is a single
    // character.
    QTest::newRow("two semicolons give one")
        << ";;"
        << ";" << QByteArray("Smith, John") << QByteArray("\"Say \"\"Hi\"\"; now\"");
    QTest::newRow("empty gives a comma")
        << ""
        << "," << QByteArray("\"Smith, John\"") << QByteArray("\"Say \"\"Hi\"\"; now\"");
    QTest::newRow("pipe") << "|"
                          << "|" << QByteArray("Smith, John")
                          << QByteArray("\"Say \"\"Hi\"\"; now\"");
}

void TestSongProtocolWriter::delimitersAndQuoting()
{
    QFETCH(QString, setting);
    QFETCH(QString, delimiter);
    QFETCH(QByteArray, artistCell);
    QFETCH(QByteArray, titleCell);

    SongProtocolWriter writer;
    writer.setDelimiter(setting);
    // Checked before anything is written: the getter returns the character in use, not the text
    // that was set.
    QCOMPARE(writer.delimiter(), delimiter);
    writer.setFolder(m_dir->path());
    writer.setFileName(QStringLiteral("songs.csv"));
    const QString song = QStringLiteral("Smith, John - Say \"Hi\"; now");
    QCOMPARE(writer.write(song, 3), SongProtocolWriter::NoError);
    // Cells that a spreadsheet may take for a formula are written as they are.
    QCOMPARE(writer.write(QStringLiteral("=1+2 - @SUM(A1)"), 4), SongProtocolWriter::NoError);

    const QByteArray bytes = contentOf(writer.filePath());
    const QByteArray d = delimiter.toUtf8();
    // The delimiters on both sides make sure that a cell is compared in full: an unexpected quote
    // before the artist or after the title breaks the match. On failure the whole file is printed.
    QVERIFY2(bytes.contains(d + artistCell + d + titleCell + d), bytes.constData());
    QVERIFY2(bytes.contains(d + "=1+2" + d + "@SUM(A1)" + d + "=1+2 - @SUM(A1)" + d + "4\r\n"),
        bytes.constData());

    const QList<QStringList> rows = readCsv(writer.filePath(), delimiter);
    QCOMPARE(rows.size(), 3);
    QCOMPARE(rows.first(), kHeader);
    // Reading back undoes the quoting, so the cells equal the plain song parts again, whichever
    // delimiter was used.
    QCOMPARE(rows.at(1).mid(2),
        (QStringList { QStringLiteral("Smith, John"), QStringLiteral("Say \"Hi\"; now"), song,
            QStringLiteral("3") }));
    QCOMPARE(rows.at(2).size(), 6);
}

void TestSongProtocolWriter::placeholdersMakeFoldersAndFiles()
{
    SongProtocolWriter writer;
    writer.setFolder(m_dir->filePath(QStringLiteral("protocol/%Y")));
    writer.setFileName(QStringLiteral("ORVIX song protocol %Y-%m.csv"));
    // The expected path is built with Util::qStrftime from the same patterns, so it follows the
    // current date instead of a fixed one.
    const QString expected = m_dir->filePath(Util::qStrftime(QStringLiteral("protocol/%Y"))
        + QLatin1Char('/') + Util::qStrftime(QStringLiteral("ORVIX song protocol %Y-%m.csv")));
    QCOMPARE(writer.filePath(), expected);
    // Neither "protocol" nor the year folder below it exists yet, so this write has to create both
    // levels.
    QCOMPARE(writer.write(QStringLiteral("A - B"), 1), SongProtocolWriter::NoError);
    QVERIFY(QFile::exists(expected));

    // An absolute file name stands by itself.
    const QString absolute = m_dir->filePath(QStringLiteral("elsewhere.csv"));
    writer.setFileName(absolute);
    QCOMPARE(writer.filePath(), absolute);

    // No folder: the working folder, and the empty pattern's warning at every write.
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_dir->path()));
    // The working folder belongs to the whole process, and a failing QCOMPARE leaves the function
    // at once. The guard puts the old folder back on each way out, before init() replaces the
    // temporary folder.
    auto restore = qScopeGuard([previous] { QDir::setCurrent(previous); });
    writer.setFolder(QString());
    writer.setFileName(QStringLiteral("here.csv"));
    MessageCapture capture;
    QCOMPARE(writer.write(QStringLiteral("A - B"), 1), SongProtocolWriter::NoError);
    QCOMPARE(writer.write(QStringLiteral("A - B"), 1), SongProtocolWriter::NoError);
    QVERIFY(QFile::exists(m_dir->filePath(QStringLiteral("here.csv"))));
    // Two writes, two warnings: the folder pattern is expanded anew for each write, and an empty
    // pattern warns each time.
    QCOMPARE(capture.countContaining(QStringLiteral("strftime failed with format:")), 2);
}

void TestSongProtocolWriter::failuresAreReported()
{
    SongProtocolWriter writer;
    writer.setFolder(m_dir->path());
    // A folder without a file name is not enough to write to.
    QCOMPARE(writer.write(QStringLiteral("A - B"), 1), SongProtocolWriter::NoFile);
    QCOMPARE(writer.getLastErrorMessage(), QStringLiteral("No protocol file specified"));

    // A folder that cannot be made: a file is in the way.
    QFile blocker(m_dir->filePath(QStringLiteral("blocker")));
    // Creating a plain file named "blocker" makes it impossible to create "blocker/sub" on any
    // account, even with administrator rights.
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    writer.setFolder(m_dir->filePath(QStringLiteral("blocker/sub")));
    writer.setFileName(QStringLiteral("songs.csv"));
    MessageCapture capture;
    // OpenFailed stands for a folder that cannot be created, a file that cannot be opened and a
    // row that cannot be written. The message tells which of these it was.
    QCOMPARE(writer.write(QStringLiteral("A - B"), 1), SongProtocolWriter::OpenFailed);
    QCOMPARE(writer.getLastErrorMessage(),
        QStringLiteral("Failed to create protocol folder: ")
            + m_dir->filePath(QStringLiteral("blocker/sub")));
    // The warning carries the same text as getLastErrorMessage() and is logged once per failure.
    QCOMPARE(capture.count(QtWarningMsg, writer.getLastErrorMessage()), 1);

    // A file that cannot be opened: a folder is in its place.
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("taken.csv")));
    writer.setFolder(m_dir->path());
    writer.setFileName(QStringLiteral("taken.csv"));
    QCOMPARE(writer.write(QStringLiteral("A - B"), 1), SongProtocolWriter::OpenFailed);
    QCOMPARE(writer.getLastErrorMessage(),
        QStringLiteral("Failed to open protocol file: ")
            + m_dir->filePath(QStringLiteral("taken.csv")));

    // A full disk is not taken for a written row.
    if (QFile::exists(QStringLiteral("/dev/full"))) {
        // Linux lets /dev/full be opened but fails writes to it for lack of space. A short row can
        // wait in a buffer, so the failure may show only when that is flushed; success must not be
        // returned before then.
        writer.setFolder(QString());
        writer.setFileName(QStringLiteral("/dev/full"));
        QCOMPARE(writer.write(QStringLiteral("A - B"), 1), SongProtocolWriter::OpenFailed);
        QCOMPARE(writer.getLastErrorMessage(),
            QStringLiteral("Failed to write protocol file: /dev/full"));
    }

    // Earlier rows stay, and the next write tries again.
    writer.setFolder(m_dir->path());
    writer.setFileName(QStringLiteral("good.csv"));
    QCOMPARE(writer.write(QStringLiteral("A - B"), 1), SongProtocolWriter::NoError);
    writer.setFolder(m_dir->filePath(QStringLiteral("blocker/sub")));
    // The song that failed is not kept for later: the file ends up with header, "A" and "E", three
    // rows without "C".
    QCOMPARE(writer.write(QStringLiteral("C - D"), 1), SongProtocolWriter::OpenFailed);
    writer.setFolder(m_dir->path());
    QCOMPARE(writer.write(QStringLiteral("E - F"), 1), SongProtocolWriter::NoError);
    const QList<QStringList> rows = readCsv(writer.filePath(), QStringLiteral(","));
    QCOMPARE(rows.size(), 3);
    QCOMPARE(rows.at(1).at(2), QStringLiteral("A"));
    QCOMPARE(rows.at(2).at(2), QStringLiteral("E"));
}

void TestSongProtocolWriter::clockedWriterStartsANewFileWhenTheNameChanges()
{
    SongProtocolWriter writer;
    QDateTime now(QDate(2026, 11, 30), QTime(23, 59, 58));
    // The lambda refers to the local variable, so assigning to now moves the writer's time without
    // another setClock().
    writer.setClock([&now] { return now; });
    writer.setFolder(m_dir->path() + QStringLiteral("/%Y"));
    writer.setFileName(QStringLiteral("ORVIX song protocol %Y-%m.csv"));
    QCOMPARE(writer.write(QStringLiteral("A - One"), 1), SongProtocolWriter::NoError);
    // 23:59:59, still in November, so the second song goes into the same file.
    now = now.addSecs(1);
    QCOMPARE(writer.write(QStringLiteral("A - Two"), 1), SongProtocolWriter::NoError);
    // Past midnight into December, then into a new year.
    now = now.addSecs(2);
    // Two seconds on it is 00:00:01 on 1 December. Folder and file name are not set again; write()
    // expands the patterns with the time of the clock.
    QCOMPARE(writer.write(QStringLiteral("A - Three"), 2), SongProtocolWriter::NoError);
    // The year changes the folder as well as the file name, so "2027" has to be created on the
    // way.
    now = QDateTime(QDate(2027, 1, 1), QTime(0, 0, 5));
    QCOMPARE(writer.write(QStringLiteral("A - Four"), 3), SongProtocolWriter::NoError);

    const QString november = m_dir->filePath(QStringLiteral("2026/ORVIX song protocol 2026-11.csv"));
    const QString december = m_dir->filePath(QStringLiteral("2026/ORVIX song protocol 2026-12.csv"));
    const QString january = m_dir->filePath(QStringLiteral("2027/ORVIX song protocol 2027-01.csv"));
    QList<QStringList> rows = readCsv(november, QStringLiteral(","));
    // Header, "One" and "Two". The cells below show that date and time come from the same clock as
    // the file name.
    QCOMPARE(rows.size(), 3);
    QCOMPARE(rows.at(1).mid(0, 4),
        (QStringList { "2026-11-30", "23:59:58", "A", "One" }));
    QCOMPARE(rows.at(2).mid(0, 4),
        (QStringList { "2026-11-30", "23:59:59", "A", "Two" }));
    rows = readCsv(december, QStringLiteral(","));
    // The new month starts with a header of its own.
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows.first(), kHeader);
    QCOMPARE(rows.at(1).mid(0, 4), (QStringList { "2026-12-01", "00:00:01", "A", "Three" }));
    rows = readCsv(january, QStringLiteral(","));
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows.at(1).at(3), QStringLiteral("Four"));
}

void TestSongProtocolWriter::doubleQuoteDelimiterIsNeverWritten()
{
    SongProtocolWriter writer;
    MessageCapture capture;
    // The quote character already encloses cells, so as a delimiter it would make rows ambiguous.
    // The comma takes its place, with one message about it.
    writer.setDelimiter(QStringLiteral("\""));
    QCOMPARE(writer.delimiter(), QStringLiteral(","));
    QCOMPARE(capture.countContaining(QStringLiteral("delimiter")), 1);
    // The first character decides here too: the quote is refused and the comma used, without
    // moving on to the semicolon behind it.
    writer.setDelimiter(QStringLiteral("\";"));
    QCOMPARE(writer.delimiter(), QStringLiteral(","));
    writer.setFolder(m_dir->path());
    writer.setFileName(QStringLiteral("songs.csv"));
    const QString song = QStringLiteral("Smith, John - Say \"Hi\"; now");
    QCOMPARE(writer.write(song, 1), SongProtocolWriter::NoError);
    const QList<QStringList> rows = readCsv(writer.filePath(), QStringLiteral(","));
    QCOMPARE(rows.size(), 2);
    // The file is read with the comma, which shows that the replacement is used for writing and
    // not just returned by delimiter().
    QCOMPARE(rows.at(1).mid(2, 3),
        (QStringList { QStringLiteral("Smith, John"), QStringLiteral("Say \"Hi\"; now"), song }));
}

// The .moc include below is needed because a class with Q_OBJECT is defined in this source file
// and not in a header. QCoreApplication is enough, as no window is involved.
ORVIX_TEST_MAIN_APP(TestSongProtocolWriter, QCoreApplication)
#include "tst_SongProtocolWriter.moc"
