/*
 * Checks how LastError keeps and logs a failure, and how methodNameFromSignature cuts a function
 * signature down to Class::method. A message handler installed around the tests collects what Qt
 * logs into g_lines, so a test can compare both the stored error and the line written for it.
 */
#include "TestGuard.h"
#include "foundation/LastError.h"

#include <QtTest>

namespace {
QStringList g_lines;
QtMessageHandler g_prev = nullptr;
// Joins function and text as "function|text", so a test sees where a line was logged from. The
// function pointer is null when a message carries no context, and an empty name then stands in.
void capture(QtMsgType, const QMessageLogContext &ctx, const QString &msg)
{
    g_lines << QString::fromLatin1(ctx.function ? ctx.function : "") + QLatin1Char('|') + msg;
}
} // namespace

class TestLastError : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each data row, so the line count of one row never includes lines of the row
    // before.
    void init()
    {
        g_lines.clear();
        g_prev = qInstallMessageHandler(capture);
    }
    void cleanup() { qInstallMessageHandler(g_prev); }

    void methodName_data()
    {
        QTest::addColumn<QString>("signature");
        QTest::addColumn<QString>("expected");
        QTest::newRow("method") << "void LastError::setLastError(QString, int, LogLevel)"
                                << "LastError::setLastError";
        QTest::newRow("ctor with params") << "MainWindow::MainWindow(const CommandLineArgs &, QWidget *)"
                                          << "MainWindow::MainWindow";
        QTest::newRow("ctor no params") << "APGainNode::APGainNode()" << "APGainNode::APGainNode";
        QTest::newRow("static") << "static QString Util::qStrftime(QString)" << "Util::qStrftime";
        QTest::newRow("pointer return") << "Encoder *MainWindow::setupEncoder(QString, EncoderType)"
                                        << "MainWindow::setupEncoder";
        QTest::newRow("virtual") << "virtual void Icecast::streamParseServerResponse()"
                                 << "Icecast::streamParseServerResponse";
        // The template argument holds a space and a comma ahead of the name, so cutting at the
        // first space would give the wrong piece.
        QTest::newRow("reference return, template argument")
            << "const QMap<QString, int> &Foo::bar(int) const" << "Foo::bar";
        QTest::newRow("lambda") << "MainWindow::MainWindow(const CommandLineArgs &, QWidget *)::<lambda()>"
                                << "MainWindow::MainWindow";
        QTest::newRow("no args") << "void MainWindow::updateSongUpdateSettings()"
                                 << "MainWindow::updateSongUpdateSettings";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("no paren") << "just text" << "just text";
    }
    void methodName()
    {
        QFETCH(QString, signature);
        QFETCH(QString, expected);
        QCOMPARE(methodNameFromSignature(signature.toStdString()), expected);
    }

    void storesAndLogsAtLevel_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("logged");
        QTest::newRow("critical") << 1 << true;
        QTest::newRow("debug") << 4 << true;
        QTest::newRow("fatal is logged, process lives") << 0 << true;
        // A level outside the range still stores the error; only the log line is left out.
        QTest::newRow("above range") << 5 << false;
        QTest::newRow("below range") << -1 << false;
    }
    void storesAndLogsAtLevel()
    {
        QFETCH(int, level);
        QFETCH(bool, logged);
        LastError e;
        e.setLastError(QStringLiteral("X::y: failed \u00e4"), 3, LogLevel(level));
        QCOMPARE(e.getLastErrorCode(), 3);
        QCOMPARE(e.getLastErrorMessage(), QStringLiteral("X::y: failed \u00e4"));
        // The single character u00e4 comes out as the two bytes c3 a4, so the std::string is
        // UTF-8.
        QCOMPARE(e.getLastErrorMessageStdString(), std::string("X::y: failed \xc3\xa4"));
        // A mismatch leaves the test here, so first() below is not reached with an empty list.
        QCOMPARE(g_lines.size(), logged ? 1 : 0);
        if (logged)
            QCOMPARE(g_lines.first(),
                     QStringLiteral("void LastError::setLastError(QString, int, LogLevel)|X::y: failed \u00e4"));
    }

    void failureNeverStoredAsSuccess()
    {
        LastError e;
        // Code 0 reads as no error, so a failure reported with 0 is stored as kUnspecifiedFailure
        // and keeps its message.
        e.setLastError(QStringLiteral("X::y: failed"), 0, LOG_WARNING);
        QVERIFY(e.getLastErrorCode() != 0);
        QCOMPARE(e.getLastErrorCode(), LastError::kUnspecifiedFailure);
        QCOMPARE(e.getLastErrorMessage(), QStringLiteral("X::y: failed"));
    }

    void clearedAndFreshReadEmpty()
    {
        LastError e;
        QVERIFY(e.getLastErrorMessage().isNull());
        QCOMPARE(e.getLastErrorCode(), 0);
        e.setLastError(QStringLiteral("m"), 2, LOG_WARNING);
        e.clearLastError();
        QCOMPARE(e.getLastErrorCode(), 0);
        // Clearing leaves an empty string that is not null, unlike the null one of a fresh object.
        QVERIFY(!e.getLastErrorMessage().isNull());
        QVERIFY(e.getLastErrorMessage().isEmpty());
    }
};

ORVIX_TEST_MAIN_APP(TestLastError, QCoreApplication)
#include "tst_LastError.moc"
