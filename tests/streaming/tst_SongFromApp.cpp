/*
 * Drives one SongFromApp object through names, a start, a stop and a manual look, and checks the
 * codes and messages its refusals leave behind. The order of the steps matters, because the last
 * error is overwritten by the next refusal.
 */
#include "MessageCapture.h"
#include "TestGuard.h"

#include "streaming/SongFromApp.h"

#include <QSignalSpy>

// The media-application song source, which this platform cannot serve: it
// refuses every name and start with its own errors and never announces.
class TestSongFromApp : public QObject
{
    Q_OBJECT

private slots:
    void refusesAndNeverAnnounces();
};

void TestSongFromApp::refusesAndNeverAnnounces()
{
    SongFromApp source;
    QSignalSpy songs(&source, &SongFromApp::songChangedSignal);
    MessageCapture capture;

    QCOMPARE(source.setAppName(QStringLiteral("Spotify")), SongFromApp::NotSupported);
    QCOMPARE(source.getLastErrorCode(), 1);
    QCOMPARE(source.getLastErrorMessage(),
        QStringLiteral("Song from application is only supported on macOS"));
    QCOMPARE(capture.count(QtWarningMsg, source.getLastErrorMessage()), 1);

    // The refused name was not kept, so start reports a missing application and not an unsupported
    // one.
    QCOMPARE(source.start(), SongFromApp::NoApplication);
    QCOMPARE(source.getLastErrorMessage(),
        QStringLiteral("SongFromApp::start: No application specified"));
    QCOMPARE(source.setAppName(QString()), SongFromApp::NoApplication);
    QCOMPARE(source.getLastErrorMessage(),
        QStringLiteral("SongFromApp::setAppName: No application specified"));
    QCOMPARE(capture.count(QtWarningMsg, source.getLastErrorMessage()), 1);

    QCOMPARE(source.setOutputFormat(QStringLiteral("%ARTIST% - %TITLE%")), SongFromApp::NoError);
    QCOMPARE(source.outputFormat(), QStringLiteral("%ARTIST% - %TITLE%"));
    QCOMPARE(source.stop(), SongFromApp::NoError);
    // Asked directly and then given 50 ms of event loop, in case a signal would come late.
    source.checkCurrentSong();
    QTest::qWait(50);
    QCOMPARE(songs.size(), 0);
}

ORVIX_TEST_MAIN_APP(TestSongFromApp, QCoreApplication)
#include "tst_SongFromApp.moc"
