#include "TestGuard.h"
#include "foundation/FileLogger.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <thread>
#include <vector>

namespace {

const QString kTime = QStringLiteral("\\d\\d-\\d\\d-\\d{4} \\d\\d:\\d\\d:\\d\\d,\\d{3}");

} // namespace

class TestFileLogger : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_path;
    qint64 m_offset = 0;

    // Lines written since the last call.
    QStringList newLines()
    {
        QFile f(m_path);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        f.seek(m_offset);
        const QByteArray data = f.readAll();
        m_offset = f.pos();
        QStringList lines = QString::fromUtf8(data).split(QLatin1Char('\n'));
        if (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        return lines;
    }

private slots:
    void initTestCase()
    {
        m_path = m_dir.filePath("ORVIX.log");
        QFile old(m_path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("left from last run\n");
        old.close();
        QCOMPARE(FileLogger::init(m_dir.filePath("missing/dir/ORVIX.log"), true, LOG_DEBUG, false),
                 int(FileLogger::InitCannotOpen));
        QVERIFY(!FileLogger::isInitialised());
        QVERIFY(QFile::setPermissions(m_path,
            QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther));
        QCOMPARE(FileLogger::init(m_path, false, LOG_DEBUG, false), int(FileLogger::InitOk));
        QVERIFY(newLines().isEmpty()); // opened without append: emptied
        // An older log readable by others is the user's only before the first line.
        QCOMPARE(QFile::permissions(m_path) & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
    }

    void initTwiceKeepsFirstFile()
    {
        const QString other = m_dir.filePath("other.log");
        QCOMPARE(FileLogger::init(other, true, LOG_WARNING, false), int(FileLogger::InitAlreadyDone));
        qDebug("still here");
        QCOMPARE(newLines().size(), 1);
        QVERIFY(!QFile::exists(other));
    }

    void lineFormat()
    {
        qDebug("hello \u00e4");
        qWarning("careful");
        const QStringList lines = newLines();
        QCOMPARE(lines.size(), 2);
        QVERIFY2(QRegularExpression("^" + kTime + " \\|  Debug   \\| TestFileLogger::lineFormat \\| hello \u00e4$")
                     .match(lines.at(0)).hasMatch(), qPrintable(lines.at(0)));
        QVERIFY2(QRegularExpression("^" + kTime + " \\| Warning  \\| TestFileLogger::lineFormat \\| careful$")
                     .match(lines.at(1)).hasMatch(), qPrintable(lines.at(1)));
    }

    void functionColumn_data()
    {
        QTest::addColumn<QString>("signature");
        QTest::addColumn<QString>("column");
        QTest::newRow("method") << "void LastError::setLastError(QString, int, LogLevel)" << "LastError::setLastError";
        QTest::newRow("static") << "static void FileLogger::setLogLevel(LogLevel)" << "FileLogger::setLogLevel";
        QTest::newRow("pointer return") << "Encoder *MainWindow::setupEncoder(QString, EncoderType)"
                                        << "*MainWindow::setupEncoder";
        QTest::newRow("constructor") << "MainWindow::MainWindow(const CommandLineArgs &, QWidget *)"
                                     << "MainWindow::MainWindow";
        QTest::newRow("no paren") << "some text" << "text";
        QTest::newRow("empty") << "" << "";
    }
    void functionColumn()
    {
        QFETCH(QString, signature);
        QFETCH(QString, column);
        QCOMPARE(FileLogger::functionColumn(signature.toUtf8().constData()), column);
        QCOMPARE(FileLogger::functionColumn(nullptr), QString());
    }

    // A message that leads with its own method (as the streaming classes
    // write them) names it once: in the function column.
    void methodNamedOncePerLine_data()
    {
        QTest::addColumn<QString>("signature");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("ending");
        QTest::newRow("station tag") << "virtual void Icecast::streamParseServerResponse()"
                                     << "[Test Server] Icecast::streamParseServerResponse: HTTP Code: 200"
                                     << "| Icecast::streamParseServerResponse | [Test Server] HTTP Code: 200";
        QTest::newRow("no tag") << "void Encoder::open()" << "Encoder::open: ready"
                                << "| Encoder::open | ready";
        QTest::newRow("another method stays") << "void LastError::setLastError(QString, int, LogLevel)"
                                              << "X::y: failed" << "| LastError::setLastError | X::y: failed";
        QTest::newRow("name inside the text stays") << "void A::b()" << "see A::b: later"
                                                    << "| A::b | see A::b: later";
    }
    void methodNamedOncePerLine()
    {
        QFETCH(QString, signature);
        QFETCH(QString, message);
        QFETCH(QString, ending);
        newLines();
        const QByteArray function = signature.toUtf8();
        const QMessageLogContext context("file.cpp", 1, function.constData(), "default");
        FileLogger::messageHandler(QtInfoMsg, context, message);
        const QStringList lines = newLines();
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines.at(0).endsWith(ending), qPrintable(lines.at(0)));
    }

    void contextWithoutFunction()
    {
        FileLogger::messageHandler(QtInfoMsg, QMessageLogContext(), QStringLiteral("bare"));
        const QStringList lines = newLines();
        QCOMPARE(lines.size(), 1);
        QVERIFY2(QRegularExpression("^" + kTime + " \\|   Info   \\|  \\| bare$").match(lines.at(0)).hasMatch(),
                 qPrintable(lines.at(0)));
    }

    void levelFilter_data()
    {
        QTest::addColumn<int>("configured");
        QTest::addColumn<QString>("written"); // of D I W C F
        QTest::newRow("debug") << 4 << "DIWCF";
        QTest::newRow("info") << 3 << "IWCF";
        QTest::newRow("warning") << 2 << "WCF";
        QTest::newRow("critical") << 1 << "CF";
        QTest::newRow("fatal") << 0 << "F";
        QTest::newRow("above range writes all") << 9 << "DIWCF";
        QTest::newRow("below range writes none") << -1 << "";
    }
    void levelFilter()
    {
        QFETCH(int, configured);
        QFETCH(QString, written);
        FileLogger::setLogLevel(LogLevel(configured));
        newLines();
        const QMessageLogContext context;
        const std::pair<QtMsgType, QChar> types[] = {{QtDebugMsg, 'D'}, {QtInfoMsg, 'I'}, {QtWarningMsg, 'W'},
                                                     {QtCriticalMsg, 'C'}, {QtFatalMsg, 'F'}};
        for (const auto &[type, letter] : types)
            FileLogger::messageHandler(type, context, QString(letter));
        QString got;
        for (const QString &line : newLines())
            got += line.right(1);
        FileLogger::setLogLevel(LOG_DEBUG);
        QCOMPARE(got, written);
    }

    void levelAnnouncementUsesOldLevel()
    {
        FileLogger::setLogLevel(LOG_FATAL);
        newLines();
        FileLogger::setLogLevel(LOG_WARNING); // critical announcement above fatal: dropped
        QVERIFY(newLines().isEmpty());
        QCOMPARE(FileLogger::logLevel(), LOG_WARNING);
        FileLogger::setLogLevel(LOG_DEBUG);
        const QStringList lines = newLines();
        QCOMPARE(lines.size(), 1);
        QVERIFY(lines.at(0).endsWith("| Critical | FileLogger::setLogLevel | Setting log level to 4"));
    }

    void fatalErrorIsWrittenAndProcessLives()
    {
        LastError holder;
        holder.setLastError(QStringLiteral("SchedulerWindow::x: Scheduler row 3 does not exist"), 7, LOG_FATAL);
        const QStringList lines = newLines();
        QCOMPARE(lines.size(), 1);
        QVERIFY(lines.at(0).endsWith(" |  Fatal   | LastError::setLastError | "
                                     "SchedulerWindow::x: Scheduler row 3 does not exist"));
    }

    void masking_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("masked");
        QTest::newRow("basic with CR LF") << "SOURCE /live HTTP/1.0\r\nAuthorization: Basic c291cmNlOmhhY2ttZQ==\r\nHost: x\r\n"
                                          << "SOURCE /live HTTP/1.0\r\nAuthorization: Basic ********\r\nHost: x\r\n";
        QTest::newRow("basic at end, no line end") << "Authorization: Basic abc" << "Authorization: Basic ********";
        QTest::newRow("bearer, lower case") << "authorization: bearer tok.en-1\n" << "authorization: bearer ********\n";
        QTest::newRow("value with blanks") << "AUTHORIZATION: Digest user=\"a\", response=\"b\"\r\n"
                                           << "AUTHORIZATION: Digest ********\r\n";
        QTest::newRow("bare value") << "Authorization: secret" << "Authorization: ********";
        QTest::newRow("proxy") << "Proxy-Authorization: Basic eHk6eno=\r\n" << "Proxy-Authorization: Basic ********\r\n";
        QTest::newRow("two headers") << "Authorization: Basic a\r\nProxy-Authorization: Basic b\r\n"
                                     << "Authorization: Basic ********\r\nProxy-Authorization: Basic ********\r\n";
        QTest::newRow("url user info") << "connecting to http://source:hackme@127.0.0.1:8000/live"
                                       << "connecting to http://127.0.0.1:8000/live";
        QTest::newRow("srt user info") << "srt://u@h:9000 and rtmp://a:b@c/app" << "srt://h:9000 and rtmp://c/app";
        QTest::newRow("at sign in path kept") << "https://host/path?mail=a@b" << "https://host/path?mail=a@b";
        QTest::newRow("mail address kept") << "sent to dj@radio.example" << "sent to dj@radio.example";
        QTest::newRow("plain text") << "Authorization failed for station 2" << "Authorization failed for station 2";
        QTest::newRow("quoted name, plain word") << "\"Authorization\" header missing"
                                                 << "\"Authorization\" header missing";
        // Header names the way JSON, QDebug and hand-written messages quote them.
        QTest::newRow("json object") << "{\"Authorization\": \"Basic dXNlcjpwYXNz\", \"Host\": \"x\"}"
                                     << "{\"Authorization\": \"Basic ********\", \"Host\": \"x\"}";
        QTest::newRow("qdebug header pair") << "QList(std::pair(\"Host\",\"x\"), std::pair(\"Authorization\",\"Bearer ab.c\"))"
                                            << "QList(std::pair(\"Host\",\"x\"), std::pair(\"Authorization\",\"Bearer ********\"))";
        QTest::newRow("quoted name and value, blank between") << "\"Authorization\" \"Bearer tok\""
                                                              << "\"Authorization\" \"Bearer ********\"";
        QTest::newRow("single quotes, proxy") << "{'proxy-authorization': 'Basic eHk6eno='}"
                                              << "{'proxy-authorization': 'Basic ********'}";
        QTest::newRow("escaped quote inside the value") << "{\"authorization\": \"Digest u=\\\"a\\\", r=\\\"b\\\"\"}"
                                                        << "{\"authorization\": \"Digest ********\"}";
        // User-info ends at the last '@' of the authority, whatever the password holds.
        QTest::newRow("at sign in the password") << "GET http://user:p@ss@host/live" << "GET http://host/live";
        QTest::newRow("hash in the password") << "http://source:pa#ss@127.0.0.1:8000/live" << "http://127.0.0.1:8000/live";
        QTest::newRow("question mark in the password") << "icecast://source:a?b@h:8000/ and more"
                                                       << "icecast://h:8000/ and more";
        QTest::newRow("qdebug url") << "QUrl(\"http://u:p@s#s@h/x\")" << "QUrl(\"http://h/x\")";
        QTest::newRow("stored form with blanks") << "GET http://[ORVIX keychain] 3f0c-1a52@h/x"
                                                 << "GET http://h/x";
        QTest::newRow("quote in the password") << "open http://u:a\"b'c@h/x" << "open http://h/x";
        QTest::newRow("two urls, one line") << "http://a:b@c@h1/ http://h2/?to=x@y" << "http://h1/ http://h2/?to=x@y";
    }
    void masking()
    {
        QFETCH(QString, text);
        QFETCH(QString, masked);
        QCOMPARE(FileLogger::maskCredentials(text), masked);
    }

    void maskedInTheFile()
    {
        qInfo("request: Authorization: Basic dXNlcjpwYXNz\r\n");
        const QString all = newLines().join('\n');
        QVERIFY(all.contains("Authorization: Basic ********"));
        QVERIFY(!all.contains("dXNlcjpwYXNz"));

        // A header list as QDebug prints it.
        const QList<std::pair<QByteArray, QByteArray>> headers { { "Host", "radio.example" },
            { "Authorization", "Bearer eyJhbGciOi.x-y" } };
        qInfo() << "raw headers" << headers;
        const QString pairs = newLines().join('\n');
        QVERIFY2(pairs.contains("\"Authorization\",\"Bearer ********\""), qPrintable(pairs));
        QVERIFY(!pairs.contains("eyJhbGciOi"));
    }

    void wholeLinesFromEightThreads()
    {
        constexpr int kThreads = 8;
        constexpr int kLines = 400;
        // Plain threads: the toolkit's own thread class is not built for the race checker.
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t) {
            threads.emplace_back([t] {
                const QString payload(200, QChar('a' + t));
                for (int i = 0; i < kLines; ++i)
                    qWarning("t%d #%d %s", t, i, qPrintable(payload));
            });
        }
        for (auto &thread : threads)
            thread.join();
        const QStringList lines = newLines();
        QCOMPARE(lines.size(), kThreads * kLines);
        const QRegularExpression whole("^" + kTime + " \\| Warning  \\| [^|]+ \\| t(\\d) #\\d+ ([a-h])\\2{199}$");
        int perThread[kThreads] = {};
        for (const QString &line : lines) {
            const auto match = whole.match(line);
            QVERIFY2(match.hasMatch(), qPrintable(line.left(120)));
            ++perThread[match.captured(1).toInt()];
        }
        for (int count : perThread)
            QCOMPARE(count, kLines);
    }

    void copyLog()
    {
        qDebug("before copy");
        const QString copy = m_dir.filePath("export.log");
        QVERIFY(FileLogger::copyLogFile(copy));
        QFile exported(copy);
        QVERIFY(exported.open(QIODevice::ReadOnly));
        QVERIFY(exported.readAll().contains("before copy"));
        exported.close();

        // Onto an existing file: replaced.
        QFile stale(copy);
        QVERIFY(stale.open(QIODevice::WriteOnly));
        stale.write("stale");
        stale.close();
        QVERIFY(FileLogger::copyLogFile(copy));
        QVERIFY(exported.open(QIODevice::ReadOnly));
        QVERIFY(!exported.readAll().startsWith("stale"));
        exported.close();

        // Onto a place that cannot be written: false, and the log keeps growing.
        QVERIFY(!FileLogger::copyLogFile(m_dir.filePath("no/such/dir/x.log")));
        newLines();
        qDebug("after failed copy");
        QVERIFY(newLines().join('\n').contains("after failed copy"));
    }

    // Lines of eight threads, as the logger files them while it rotates.
    static void logFromEightThreads(int linesEach)
    {
        std::vector<std::thread> threads;
        for (int t = 0; t < 8; ++t) {
            threads.emplace_back([t, linesEach] {
                const QString payload(200, QChar('a' + t));
                for (int i = 0; i < linesEach; ++i)
                    qWarning("t%d #%d %s", t, i, qPrintable(payload));
            });
        }
        for (auto &thread : threads)
            thread.join();
    }

    static QStringList linesOf(const QString &path)
    {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
        if (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        return lines;
    }

    // Past its bound the running log moves to ORVIX.old.log and starts again
    // with a line saying so: nothing written is lost or mixed up across the
    // move, and however much is logged only the log and one older file stay,
    // each within the bound.
    void runningLogIsRotatedWithOneOlderFileKept()
    {
        constexpr qint64 kBound = 64 * 1024;
        constexpr int kLinesEach = 40; // about 85 KB: one move
        const QString older = FileLogger::olderLogPath(m_path);
        QCOMPARE(QFileInfo(older).fileName(), QStringLiteral("ORVIX.old.log"));
        QFile::remove(older);
        newLines();
        FileLogger::setRotationSize(kBound);
        logFromEightThreads(kLinesEach);

        QVERIFY(QFileInfo::exists(older));
        QVERIFY(QFileInfo(older).size() <= kBound);
        QVERIFY(QFileInfo(m_path).size() <= kBound);
        QStringList current = linesOf(m_path);
        QVERIFY(!current.isEmpty());
        QVERIFY2(current.first().contains(" | FileLogger::rotate | The log reached ")
                && current.first().endsWith("the lines before this one are in ORVIX.old.log"),
            qPrintable(current.first()));
        current.removeFirst();
        const QStringList all = linesOf(older) + current;
        const QRegularExpression whole(
            "^" + kTime + " \\| Warning  \\| [^|]+ \\| t(\\d) #(\\d+) ([a-h])\\3{199}$");
        int next[8] = {};
        int seen = 0;
        for (const QString &line : all) {
            const auto match = whole.match(line);
            if (!match.hasMatch()) {
                // What the earlier tests left in the log before the move.
                QVERIFY2(seen == 0, qPrintable(line.left(120)));
                continue;
            }
            const int thread = match.captured(1).toInt();
            QCOMPARE(match.captured(2).toInt(), next[thread]);
            ++next[thread];
            ++seen;
        }
        for (int count : next)
            QCOMPARE(count, kLinesEach);

        // A megabyte more: still the log and one older file.
        logFromEightThreads(500);
        QVERIFY(QFileInfo(m_path).size() <= kBound);
        QVERIFY(QFileInfo(older).size() <= kBound);
        const QStringList logs = QDir(m_dir.path()).entryList({ "ORVIX*" }, QDir::Files | QDir::Dirs
                | QDir::NoDotAndDotDot);
        QCOMPARE(logs, (QStringList { "ORVIX.log", "ORVIX.old.log" }));
        const QFile::Permissions others
            = QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther;
        QCOMPARE(QFile::permissions(m_path) & others, QFile::Permissions());
        QVERIFY(linesOf(m_path).first().contains("FileLogger::rotate"));
        FileLogger::setRotationSize(0);
        m_offset = QFileInfo(m_path).size();
    }

    // Where the older file cannot be replaced (here a folder stands in its
    // place), the log is emptied instead: the bound holds and the log says why.
    void rotationThatCannotMoveEmptiesTheLogInPlace()
    {
        constexpr qint64 kBound = 16 * 1024;
        const QString older = FileLogger::olderLogPath(m_path);
        QFile::remove(older);
        QVERIFY(QDir().mkpath(older + "/kept"));
        FileLogger::setRotationSize(kBound);
        logFromEightThreads(20); // about 42 KB: two moves at least
        FileLogger::setRotationSize(0);
        QVERIFY(QFileInfo(m_path).size() <= kBound);
        QVERIFY(QFileInfo(older).isDir());
        const QStringList lines = linesOf(m_path);
        QVERIFY2(lines.first().endsWith("and was emptied; it could not be moved to ORVIX.old.log"),
            qPrintable(lines.first()));
        qWarning("after the failed move");
        QVERIFY(linesOf(m_path).last().endsWith("after the failed move"));
        QVERIFY(QDir(older).removeRecursively());
        m_offset = QFileInfo(m_path).size();
    }

    // Last: the log is closed for the rest of the run.
    void nothingWrittenAfterClose()
    {
        newLines();
        FileLogger::close();
        qDebug("after close");
        QVERIFY(newLines().isEmpty());
        QVERIFY(!FileLogger::copyLogFile(m_dir.filePath("late.log")));
    }
};

ORVIX_TEST_MAIN_APP(TestFileLogger, QCoreApplication)
#include "tst_FileLogger.moc"
