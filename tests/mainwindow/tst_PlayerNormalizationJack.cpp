/*
 * Plays a quiet generated tone through the main window's audio chain and compares the loudness
 * that reaches deck A's sink with the configured target plus the deck's volume. The settings file
 * and the library are prepared first, because the window is then built on that folder and finds
 * the track already imported. The test loads the row, waits for its loudness figures and for the
 * matching gain on the chain, and collects the sink's float blocks in memory. Those go through a
 * raw file and sox to become a WAV that is measured again.
 */
#include "../effects/LoudnessReference.h"
#include "FakeMidiBackend.h"
#include "JackServer.h"
#include "LibraryTestRig.h"
#include "TestGuard.h"
#include "WorkerThread.h"
#include "audio/APGainNode.h"
#include "audio/APSignalSinkNode.h"
#include "effects/LoudnessMeasurement.h"
#include "foundation/AppLook.h"
#include "library/ImportWorker.h"
#include "library/LibraryManager.h"
#include "mainwindow/MainWindow.h"
#include "audio/DeviceSetup.h"
#include "player/LibraryTrackLoader.h"
#include "player/PlayerWindow.h"
#include "settings/SettingsManager.h"
#include "player/DeckWidget.h"

#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

namespace {
const QString kJackDevice = QStringLiteral("[JACK Audio Connection Kit] system");
} // namespace

// A library track played on deck A of the real audio chain (private JACK
// server, dummy backend) with normalisation on: the deck's output, recorded to
// a WAV file and measured again with ffmpeg's ebur128, sits at the target.
class TestPlayerNormalizationJack : public QObject
{
    Q_OBJECT

    JackServer m_jack;
    // DeviceSetup is given this object's address. Members are destroyed in reverse order, so it
    // has to stay declared above the window.
    FakeMidiBackend m_midi;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<MainWindow> m_window;
    QString m_track;
    SettingsManager *store() { return SettingsManager::instance(); }
    PlayerWindow *player() { return m_window->playerWindow(); }

private slots:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable("jackd").isEmpty())
            QSKIP("jackd is not installed");
        QVERIFY(LoudnessReference::toolsPresent());
        QVERIFY2(m_jack.start(), qPrintable(m_jack.output()));
        DeviceSetup::setMidiBackend(&m_midi);
        AppLook::loadFonts();
        m_dir = std::make_unique<QTemporaryDir>();
        {
            // The inner scope matters: QSettings writes its values out when it is destroyed, so
            // the file is complete before the window is built.
            QSettings ini(m_dir->filePath("ORVIX.ini"), QSettings::IniFormat);
            ini.setValue("settingsVersion", 9);
            ini.setValue("MiscSettings/confirmOnCloseMode", 0);
            ini.setValue("MiscSettings/checkForUpdates", false);
            ini.setValue("AudioSettings/input1Name", kJackDevice);
            ini.setValue("AudioSettings/input2Name", "");
            ini.setValue("Player/normalizationEnabled", true);
            ini.setValue("Player/normalizationTargetLufs", -16.0);
        }
        // A quiet steady tone, about -24 LUFS, referenced from the library.
        m_track = m_dir->filePath("quiet.wav");
        QVERIFY(LoudnessReference::run(QStringLiteral("sox"),
            { "-n", "-r", "48000", "-c", "2", "-b", "16", m_track, "synth", "30", "sine", "1000",
                "gain", "-24" }));
        LibraryManager *library = LibraryManager::instance();
        library->setDbFolder(m_dir->path());
        library->setTrackStorePath(m_dir->path());
        QVERIFY(library->open());
        library->close();
        ImportWorker worker(m_dir->path(), m_dir->path(), { m_track },
            ImportWorker::ReferenceInPlace, {});
        WorkerThread thread(&worker);
        thread.run();
        // The 30 seconds match the length of the generated tone. An UPDATE that matches no row is
        // not an error in SQL, so a failed import only shows at the track count of 1 further down.
        QVERIFY(SqliteShell::exec(m_dir->filePath("orvix_library.db"),
            QStringLiteral("UPDATE tracks SET duration = 30;")));

        CommandLineArgs args;
        args.instanceDirectory = args.instanceDirectoryRaw = m_dir->path();
        m_window = std::make_unique<MainWindow>(args);
        QVERIFY(m_window->audioChainNodes().deckANormalizationGain);
        QVERIFY(store()->playerSettings.normalizationEnabled);
        if (player()->libraryTrackCount() == 0)
            player()->applyPlayerSettings();
        QCOMPARE(player()->libraryTrackCount(), 1);
    }

    void cleanupTestCase()
    {
        if (m_window) {
            player()->deckA()->stop();
            m_window->close();
        }
        // The window goes before the server stops, so its audio chain is taken down while JACK is
        // still running.
        m_window.reset();
        m_jack.stop();
    }

    void normalisedDeckIsRecordedAtTheTarget()
    {
        PlayerWindow *w = player();
        DeckWidget *a = w->deckA();
        const auto &chain = m_window->audioChainNodes();
        // With no loudness stored beforehand, the figures awaited below can only come from this
        // load.
        QVERIFY(!w->libraryRows().at(0).hasLoudness);
        w->trackLoader()->loadLibraryRowOntoDeck(a, 0);
        // Measured on loading; the gain follows the result.
        QTRY_VERIFY_WITH_TIMEOUT(w->libraryRows().at(0).hasLoudness, 30000);
        const LibraryRow &row = w->libraryRows().at(0);
        const double factor = loudnessGainFactor(
            true, -16.0, true, row.lufsIntegrated, row.truePeakDbtp, -1.0, 24.0);
        // Lifting about -24 LUFS to -16 takes 8 dB, a factor of 10^(8/20) or roughly 2.5. The
        // floor of 1.5 rules out a run in which normalisation had next to nothing to do.
        QVERIFY2(factor > 1.5, qPrintable(QString::number(row.lufsIntegrated)));
        QTRY_VERIFY(std::abs(chain.deckANormalizationGain->linearGain() - factor) < 1e-6);

        QByteArray pcm;
        int channels = 2;
        bool recording = false;
        // With this object as context, blocks emitted on another thread are queued to the test's
        // own thread. They arrive while qWait runs the event loop, so the buffer and the flag need
        // no lock.
        connect(chain.deckASignalSink, &APSignalSinkNode::newAudioDataAvailableSignal, this,
            [&](const QByteArray &block, int blockChannels, int) {
                if (recording) {
                    pcm += block;
                    channels = blockChannels;
                }
            });
        a->play();
        QTRY_VERIFY(a->isPlaying());
        QTest::qWait(300); // past the gain ramp and the first queued blocks
        recording = true;
        QTest::qWait(3000);
        recording = false;
        a->stop();
        // 192000 bytes are half a second of 48 kHz stereo float (8 bytes a frame), well below the
        // 3 seconds recorded.
        QVERIFY2(pcm.size() > 48000 * 4, "deck A is not heard");

        const QString raw = m_dir->filePath("deckA.f32");
        const QString wav = m_dir->filePath("deckA.wav");
        QFile file(raw);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(pcm), pcm.size());
        file.close();
        // Raw samples carry no header, so sox must be told rate, format and channel count. A wrong
        // rate would shift the tone's frequency and with it the weighted loudness.
        QVERIFY(LoudnessReference::run(QStringLiteral("sox"),
            { "-t", "raw", "-r", QString::number(store()->audioSettings.sampleRate), "-e",
                "floating-point", "-b", "32", "-c", QString::number(channels), raw, wav }));
        const auto measured = LoudnessReference::ebur128(wav, m_dir->filePath("deckA.meta"));
        QVERIFY(measured.ok);
        // The deck's volume stage sits between the normalisation gain and the sink.
        const double volumeDb = 20.0 * std::log10(chain.deckAGain->linearGain());
        const QString report = QStringLiteral("recorded %1 LUFS, volume %2 dB, track %3 LUFS")
                                   .arg(measured.integrated)
                                   .arg(volumeDb)
                                   .arg(row.lufsIntegrated);
        qInfo().noquote() << report;
        QVERIFY2(std::abs(measured.integrated - (-16.0 + volumeDb)) <= 0.5, qPrintable(report));
    }
};

ORVIX_TEST_MAIN_APP(TestPlayerNormalizationJack, QApplication)
#include "tst_PlayerNormalizationJack.moc"
