// The whole program recording while its recording folder is removed (a
// clean-up script, a user in a file manager): it says so in its log within a
// few seconds, GET STATUS names a file that is on disk again, and that file,
// begun mid-stream, plays from its start with its stream's headers.

#include "MediaProbe.h"
#include "OrvixProgramRun.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonObject>
#include <QtTest>

namespace {
constexpr int kOpusCodec = 3;
} // namespace

class TestOrvixRecordingFolder : public QObject
{
    Q_OBJECT

private slots:
    void removedFolderIsSaidAndTheRecordingGoesOnThere()
    {
        OrvixProgramRun run;
        run.setEnvironment("JACK_NO_START_SERVER", "1");
        run.setEnvironment("JACK_DEFAULT_SERVER",
            QStringLiteral("orvix-recfolder-nobody-%1").arg(QCoreApplication::applicationPid()));
        OrvixProgramRun::OnAir onAir;
        onAir.recordingCodec = kOpusCodec;
        onAir.recordingFileName = QStringLiteral("gone_%Y.opus");
        QVERIFY(run.writeSettings(onAir));
        QVERIFY2(run.start(), qPrintable(run.output().right(4000)));
        const auto recording = [&run] { return run.status().value("recording").toObject(); };
        QVERIFY2(QTest::qWaitFor([&] { return recording().value("kBytes").toInt() > 0; }, 15000),
            qPrintable(run.output().right(4000)));
        const QString path = recording().value("path").toString();
        QVERIFY(QFileInfo::exists(path));

        QVERIFY(QDir(QFileInfo(path).absolutePath()).removeRecursively());
        QVERIFY2(QTest::qWaitFor(
                     [&] {
                         return QFileInfo::exists(path) && recording().value("path").toString() == path
                             && run.output().contains(QStringLiteral("is no longer in its folder"));
                     },
                     5000),
            qPrintable(run.output().right(4000)));
        // Some seconds in the new file, then the close finishes it.
        QTest::qWait(3000);
        QCOMPARE(recording().value("losingAudio").toBool(), false);
        QCOMPARE(run.command("QUIT"), QStringLiteral("OK"));
        QVERIFY2(run.waitForExit(15000), qPrintable(run.output().right(4000)));

        const auto check = MediaProbe::run(QStringLiteral("opusinfo"), { path });
        const QString said = QString::fromUtf8(check.output + check.errors);
        QVERIFY2(check.exitCode == 0 && !said.contains(QStringLiteral("WARNING"))
                && !said.contains(QStringLiteral("Invalid")),
            qPrintable(said.left(2000)));
        QByteArray errors;
        const qint64 frames = MediaProbe::decodedFrames(path, 2, &errors);
        QVERIFY2(frames > 2 * 48000, qPrintable(QString::number(frames) + " " + errors));
    }
};

QTEST_GUILESS_MAIN(TestOrvixRecordingFolder)
#include "tst_OrvixRecordingFolder.moc"
