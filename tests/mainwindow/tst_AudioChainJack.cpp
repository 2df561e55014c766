#include "FakeMidiBackend.h"
#include "JackServer.h"
#include "MediaProbe.h"
#include "TestGuard.h"
#include "audio/APBufferSourceNode.h"
#include "audio/APSignalSinkNode.h"
#include "effectswindow/EffectsWindow.h"
#include "effectswindow/MixerWindow.h"
#include "foundation/AppLook.h"
#include "mainwindow/MainWindow.h"
#include "audio/DeviceSetup.h"
#include "broadcast/AudioChainService.h"
#include "settings/SettingsManager.h"
#include "sources/APFileSourceNode.h"
#include "widgets/SliderSpinBoxWidget.h"

#include <QDir>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

namespace {
const QString kJackDevice = QStringLiteral("[JACK Audio Connection Kit] system");

// The loudest sample of the first channel a signal sink hands out while the
// event loop runs for the given time.
class PeakMeter : public QObject
{
public:
    explicit PeakMeter(APSignalSinkNode *sink)
    {
        connect(sink, &APSignalSinkNode::newAudioDataAvailableSignal, this,
            [this](const QByteArray &pcm, int channels, int frames) {
                const auto *samples = reinterpret_cast<const float *>(pcm.constData());
                for (int f = 0; f < frames; ++f)
                    m_peak = std::max(m_peak, std::fabs(samples[f * channels]));
                ++m_blocks;
            });
    }
    float measure(int ms)
    {
        QTest::qWait(ms / 4); // let a change settle
        m_peak = 0.0f;
        m_blocks = 0;
        QTest::qWait(ms);
        return m_blocks > 0 ? m_peak : -1.0f;
    }

private:
    float m_peak = 0.0f;
    int m_blocks = 0;
};

double db(float ratio)
{
    return 20.0 * std::log10(double(ratio));
}
} // namespace

// The audio chain on a real audio library and a private JACK server: a tone
// on the first capture port through gain, mute and the buses, a file on deck
// A, rebuilds while streams, deck and controls run, and deck A recorded.
class TestAudioChainJack : public QObject
{
    Q_OBJECT

private:
    JackServer m_jack;
    FakeMidiBackend m_midi;
    std::unique_ptr<QProcess> m_metro;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<MainWindow> m_window;
    SettingsManager *store() { return SettingsManager::instance(); }

private slots:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable("jackd").isEmpty())
            QSKIP("jackd is not installed");
        QVERIFY2(m_jack.start(), qPrintable(m_jack.output()));
        DeviceSetup::setMidiBackend(&m_midi);
        AppLook::loadFonts();
        m_dir = std::make_unique<QTemporaryDir>();
        {
            QSettings ini(m_dir->filePath("ORVIX.ini"), QSettings::IniFormat);
            ini.setValue("settingsVersion", 9);
            ini.setValue("MiscSettings/confirmOnCloseMode", 0);
            ini.setValue("MiscSettings/checkForUpdates", false);
            ini.setValue("AudioSettings/input1Name", kJackDevice);
            ini.setValue("AudioSettings/input2Name", "");
            ini.setValue("AudioSettings/monitorName", "");
        }
        CommandLineArgs args;
        args.instanceDirectory = args.instanceDirectoryRaw = m_dir->path();
        m_window = std::make_unique<MainWindow>(args);
        QVERIFY(m_window->audioChainNodes().input1);
        QVERIFY(m_window->audioChainNodes().input1->isEnabled());

        // A near-steady tone: a 90 ms beep every 100 ms.
        m_metro = std::make_unique<QProcess>();
        m_metro->start(
            "jack_metro", { "-n", "metro", "-b", "600", "-f", "1000", "-A", "0.5", "-D", "90" });
        QVERIFY(m_metro->waitForStarted());
        QVERIFY(m_jack.connectMetroToInput());
    }

    void cleanupTestCase()
    {
        if (m_window)
            m_window->close();
        m_window.reset();
        // Every client leaves the server in order, so it exits cleanly and
        // leaves no registration behind for the next test's server.
        if (m_metro) {
            m_metro->terminate();
            if (!m_metro->waitForFinished(3000)) {
                m_metro->kill();
                m_metro->waitForFinished();
            }
        }
        m_jack.stop();
    }

    void toneReachesTheSinksWithTheStoredGain()
    {
        const auto &chain = m_window->audioChainNodes();
        PeakMeter input(chain.input1SignalSink);
        PeakMeter streaming(chain.streamingSignalSink);
        PeakMeter recording(chain.recordingSignalSink);
        const float full = input.measure(1000);
        QVERIFY2(full > 0.2f, qPrintable(QString::number(full)));
        QVERIFY(streaming.measure(500) > 0.2f);
        QVERIFY(recording.measure(500) > 0.2f);

        MixerWindow *mixer = m_window->mixerWindow();
        mixer->getInput1GainSlider()->setValue(-6.0);
        const float lower = input.measure(1000);
        QVERIFY2(
            std::fabs(db(lower / full) + 6.0) < 0.1, qPrintable(QString::number(db(lower / full))));
        QVERIFY(std::fabs(db(streaming.measure(1000) / full) + 6.0) < 0.1);

        mixer->getInput1MuteButton()->click();
        QCOMPARE(input.measure(1000), 0.0f);
        // The bus may carry the watchdog's and effects' noise floor, far below -80 dB.
        QVERIFY(streaming.measure(500) < 1e-4f);
        mixer->getInput1MuteButton()->click();
        mixer->getInput1GainSlider()->setValue(0.0);
        QVERIFY(input.measure(500) > 0.2f);
    }

    void deckAFileReachesThePlayerStrip()
    {
        const QString wav = m_dir->filePath("tone.wav");
        QCOMPARE(
            QProcess::execute("sox",
                { "-n", "-r", "48000", "-c", "2", wav, "synth", "3", "sine", "440", "vol", "0.5" }),
            0);
        APFileSourceNode *deck = m_window->audioChainNodes().deckASource;
        QCOMPARE(int(deck->openFile(wav)), 0);
        PeakMeter player(m_window->audioChainNodes().playerSignalSink);
        deck->play();
        QVERIFY2(player.measure(500) > 0.3f, "deck A is not heard on the player strip");
        deck->stop();
    }

    void rebuildsWhileStreamsDeckAndControlsRun()
    {
        const QString wav = m_dir->filePath("long.wav");
        QCOMPARE(QProcess::execute("sox",
                     { "-n", "-r", "48000", "-c", "2", wav, "synth", "20", "sine", "440", "vol",
                         "0.3" }),
            0);
        MixerWindow *mixer = m_window->mixerWindow();
        EffectsWindow *fx = m_window->effectsWindow();
        for (int round = 0; round < 20; ++round) {
            APFileSourceNode *deck = m_window->audioChainNodes().deckASource;
            if (!deck->isFileOpen())
                QCOMPARE(int(deck->openFile(wav)), 0);
            deck->play();
            mixer->getPlayerGainSlider()->setValue(-double(round % 6));
            mixer->getMasterGainSlider()->setValue(-double(round % 3));
            emit fx->compThresholdChanged(-10.0 - round);
            emit fx->EQValueChanged(round % 10, double(round % 5));
            QTest::qWait(60);
            int answers = 0;
            bool ok = false;
            m_window->setupAudioProcessingChainSlot(store()->audioSettings, [&](bool result) {
                ++answers;
                ok = result;
            });
            QCOMPARE(answers, 1);
            QVERIFY(ok);
            QVERIFY(!AudioChainService::audioChainRebuilding().load());
        }
        QVERIFY(m_jack.connectMetroToInput());
        PeakMeter input(m_window->audioChainNodes().input1SignalSink);
        QVERIFY(input.measure(500) > 0.2f);
        mixer->getPlayerGainSlider()->setValue(0.0);
        mixer->getMasterGainSlider()->setValue(0.0);
    }

    void restartReopensTheStreamAtItsRate()
    {
        m_window->audioChain()->restartAudioStreams();
        QVERIFY(m_jack.connectMetroToInput());
        PeakMeter input(m_window->audioChainNodes().input1SignalSink);
        QVERIFY(input.measure(1000) > 0.2f);
    }

    void deckARecordedInFlacPiecesWhileAudioRuns()
    {
        const QString noise = m_dir->filePath("noise.wav");
        QCOMPARE(QProcess::execute("sox",
                     { "-R", "-n", "-r", "48000", "-c", "2", noise, "synth", "10", "whitenoise",
                         "vol", "0.3" }),
            0);
        MixerWindow *mixer = m_window->mixerWindow();
        // Only the deck: the tone on the input is muted.
        mixer->getInput1MuteButton()->click();
        APFileSourceNode *deck = m_window->audioChainNodes().deckASource;
        QCOMPARE(int(deck->openFile(noise)), 0);
        deck->play();

        EncoderSettings flac;
        flac.name = QStringLiteral("JACK FLAC");
        flac.codec = Encoder::FLAC;
        store()->encoderSettingsList.append(flac);
        auto &record = store()->recordSettings;
        record.encoderName = flac.name;
        record.folder = m_dir->filePath("rec") + QLatin1Char('/');
        record.fileName = QStringLiteral("jack.flac");
        record.fileSplitIsActive = false;
        m_window->on_startRecordingButton_clicked();
        QVERIFY(m_window->isRecording());
        QTest::qWait(700);
        m_window->recording()->requestFileSplit();
        QTRY_VERIFY(!m_window->recording()->isFileSplitRequested());
        QTest::qWait(700);
        m_window->on_stopRecordingButton_clicked();
        QTRY_VERIFY(!m_window->isRecording());
        deck->stop();
        mixer->getInput1MuteButton()->click();

        const QFileInfoList files = QDir(record.folder).entryInfoList(QDir::Files, QDir::Name);
        QCOMPARE(files.size(), 2);
        for (const QFileInfo &file : files) {
            const QString path = file.absoluteFilePath();
            QCOMPARE(MediaProbe::run(QStringLiteral("flac"), { "-t", "-s", path }).exitCode, 0);
            const qint64 frames = MediaProbe::decodedFrames(path, 2);
            QVERIFY2(frames > 48000 / 2, qPrintable(QString::number(frames)));
            const auto total = MediaProbe::run(QStringLiteral("metaflac"), { "--show-total-samples", path });
            QCOMPARE(total.output.trimmed().toLongLong(), frames);
            // The deck's noise, not silence.
            const auto pcm = MediaProbe::run(QStringLiteral("ffmpeg"),
                { "-v", "error", "-i", path, "-f", "s16le", "-" });
            const auto *samples = reinterpret_cast<const qint16 *>(pcm.output.constData());
            int peak = 0;
            for (qsizetype i = 0; i < pcm.output.size() / 2; ++i)
                peak = std::max(peak, std::abs(int(samples[i])));
            QVERIFY2(peak > 3000, qPrintable(QString::number(peak)));
        }
    }
};

ORVIX_TEST_MAIN_APP(TestAudioChainJack, QApplication)
#include "tst_AudioChainJack.moc"
