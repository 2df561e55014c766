#include "FakeMidiBackend.h"
#include "JackServer.h"
#include "MessageCapture.h"
#include "SqliteShell.h"
#include "TestGuard.h"
#include "audio/APGainNode.h"
#include "audio/APSignalSinkNode.h"
#include "foundation/AppLook.h"
#include "library/LibraryManager.h"
#include "mainwindow/MainWindow.h"
#include "audio/DeviceSetup.h"
#include "player/DeckCrossfade.h"
#include "player/PlayerWindow.h"
#include "settings/SettingsManager.h"
#include "sources/APFileSourceNode.h"
#include "widgets/CrossfaderWidget.h"
#include "player/DeckWidget.h"
#include "widgets/ShowListWidget.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

namespace {
const QString kJackDevice = QStringLiteral("[JACK Audio Connection Kit] system");

// How far either tone may stray from its law in one 50 ms window. The fade
// steps with the GUI thread's timer and its gain follows the elapsed time, so
// a late step shows as a window off the curve; a sanitizer build's slower GUI
// thread is late by more (0.55-0.72 dB measured under ASan on an idle machine,
// at most 0.5 in the plain build). The sum of the two powers stays exact.
#if defined(__SANITIZE_THREAD__) || defined(__SANITIZE_ADDRESS__)
constexpr double kLawToleranceDb = 1.0;
#else
constexpr double kLawToleranceDb = 0.5;
#endif

// Measures the crossfade on the player strip in 50 ms windows: each tone's
// amplitude by projection on its frequency, the fade's start fitted from the
// incoming tone, then the law checked against it. Prints one line of results.
const char *kAnalysis = R"(
import sys, numpy as np
x = np.fromfile(sys.argv[1], dtype=np.float32)
fade = float(sys.argv[2]); due = float(sys.argv[3])
best = None
for rate in (44100, 48000, 96000):
    n = int(rate * 0.05)
    t = np.arange(n) / rate
    seg = x[int(rate * 0.5):int(rate * 0.5) + n]
    if len(seg) < n: continue
    a = abs(np.dot(seg, np.exp(-2j * np.pi * 440 * t))) * 2 / n
    if best is None or a > best[1]: best = (rate, a)
rate = best[0]; n = int(rate * 0.05); t = np.arange(n) / rate
def amp(freq):
    out = []
    for i in range(len(x) // n):
        seg = x[i * n:(i + 1) * n]
        out.append(abs(np.dot(seg, np.exp(-2j * np.pi * freq * t))) * 2 / n)
    return np.array(out)
A = amp(440); B = amp(660); centres = (np.arange(len(A)) + 0.5) * 0.05
onset = np.argmax(np.abs(x) > 0.01) / rate
a0 = np.median(A[(centres > onset + 0.3) & (centres < onset + due - 0.2)])
b1 = np.median(B[-6:-1])
rb = B / b1
sel = (rb > 0.2) & (rb < 0.95) & (centres < onset + due + fade)
t0 = np.median(centres[sel] - np.arcsin(np.clip(rb[sel], 0, 1)) * 2 / np.pi * fade)
p = (centres - t0) / fade
mid = (p > 0.1) & (p < 0.9)
da = np.max(np.abs(20 * np.log10(np.maximum(A[mid] / a0, 1e-9) / np.cos(p[mid] * np.pi / 2))))
db = np.max(np.abs(20 * np.log10(np.maximum(rb[mid], 1e-9) / np.sin(p[mid] * np.pi / 2))))
dp = np.max(np.abs(10 * np.log10((A[mid] / a0) ** 2 + rb[mid] ** 2)))
print("windows=%d outDb=%.3f inDb=%.3f powerDb=%.3f startError=%.3f" % (
    mid.sum(), da, db, dp, abs(t0 - (onset + due))))
)";
} // namespace

// A show crossfade heard on the player strip of the real audio chain on a
// private JACK server: the outgoing tone follows cos, the incoming one sin of
// the elapsed fraction, and the fade starts when the End cue is a fade away.
class TestShowCrossfadeJack : public QObject
{
    Q_OBJECT

    JackServer m_jack;
    FakeMidiBackend m_midi;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<MainWindow> m_window;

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
        QVERIFY(m_window->audioChainNodes().deckASource);
    }

    void cleanupTestCase()
    {
        if (m_window) {
            m_window->playerWindow()->setShowModified(false);
            m_window->close();
        }
        m_window.reset();
        m_jack.stop();
    }

    void showCrossfadeFollowsTheEqualPowerLaw()
    {
        constexpr double kFade = 1.5;
        constexpr double kTrack = 4.0;
        const QStringList tones { m_dir->filePath("a.wav"), m_dir->filePath("b.wav") };
        const int frequencies[] = { 440, 660 };
        for (int i = 0; i < 2; ++i)
            QCOMPARE(QProcess::execute("sox",
                         { "-n", "-r", "48000", "-c", "2", tones.at(i), "synth",
                             QString::number(kTrack), "sine", QString::number(frequencies[i]),
                             "vol", "0.4" }),
                0);
        LibraryManager *library = LibraryManager::instance();
        QVERIFY(library->ensureOpen());
        QString sql;
        for (int i = 0; i < 2; ++i)
            sql += QStringLiteral("INSERT INTO tracks (uid, file_name, source_path, extension, "
                                  "title, duration, source_hash, storage) VALUES (%1, 't', '%2', "
                                  "'wav', 'Tone %1', %3, 'h%1', 'referenced');")
                       .arg(i + 1)
                       .arg(tones.at(i))
                       .arg(kTrack);
        QVERIFY(SqliteShell::exec(library->databaseFilePath(), sql));

        PlayerWindow *player = m_window->playerWindow();
        player->applyPlayerSettings();
        const auto &chain = m_window->audioChainNodes();
        // The deck hook-up of the audio chain, as the player's own wiring gives it.
        player->deckA()->setFileSourceNode(chain.deckASource);
        player->deckB()->setFileSourceNode(chain.deckBSource);
        player->setCrossfaderGainNodes(chain.deckACrossfadeGain, chain.deckBCrossfadeGain);
        player->deckA()->setOnAir(true);
        player->deckB()->setOnAir(true);
        player->crossfader()->autoCrossfadeComboBox()->setCurrentIndex(PlayerWindow::ShowOnly);
        player->crossfader()->crossfadeDurationSpinBox()->setValue(kFade);
        player->showListWidget()->showEndComboBox()->setCurrentIndex(PlayerWindow::StopShow);
        player->showList()->addLibraryRowsToShow({ 0, 1 });

        QByteArray samples;
        QObject tap;
        connect(chain.playerSignalSink, &APSignalSinkNode::newAudioDataAvailableSignal, &tap,
            [&samples](const QByteArray &pcm, int channels, int frames) {
                const auto *in = reinterpret_cast<const float *>(pcm.constData());
                for (int f = 0; f < frames; ++f)
                    samples.append(reinterpret_cast<const char *>(in + f * channels), 4);
            });
        player->startShowPlayback();
        QVERIFY(player->isShowPlaying());
        QTRY_VERIFY_WITH_TIMEOUT(player->crossfade()->isCrossfading(), 8000);
        QTRY_VERIFY_WITH_TIMEOUT(!player->crossfade()->isCrossfading(), 8000);
        QCOMPARE(player->showPlayback()->showCurrentDeck(), player->deckB());
        QTest::qWait(400);
        disconnect(chain.playerSignalSink, nullptr, &tap, nullptr);

        // The last track ends a "Stop and disconnect" show: the main window is asked once.
        MessageCapture log;
        QSignalSpy disconnectAll(player, &PlayerWindow::disconnectAllRequested);
        player->showListWidget()->showEndComboBox()->setCurrentIndex(
            PlayerWindow::StopAndDisconnect);
        QVERIFY(!player->deckA()->hasTrack());
        QTRY_VERIFY_WITH_TIMEOUT(!player->isShowPlaying(), 8000);
        QCOMPARE(disconnectAll.count(), 1);
        QCOMPARE(log.countContaining(QStringLiteral("Disconnect all stations")), 1);
        // The chain deletes its nodes when it goes; the decks let go first.
        player->deckA()->setFileSourceNode(nullptr);
        player->deckB()->setFileSourceNode(nullptr);
        player->setCrossfaderGainNodes(nullptr, nullptr);

        const QString raw = m_dir->filePath("fade.f32");
        QFile out(raw);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(samples);
        out.close();
        QProcess python;
        python.start("/usr/bin/python3",
            { "-c", QString::fromLatin1(kAnalysis), raw, QString::number(kFade),
                QString::number(kTrack - kFade) });
        QVERIFY(python.waitForFinished(60000));
        const QString result = QString::fromUtf8(python.readAllStandardOutput()).trimmed();
        QVERIFY2(python.exitCode() == 0, qPrintable(python.readAllStandardError()));
        qInfo().noquote() << result;
        QMap<QString, double> values;
        for (const QString &pair : result.split(' ')) {
            const QStringList kv = pair.split('=');
            if (kv.size() == 2)
                values.insert(kv.at(0), kv.at(1).toDouble());
        }
        QVERIFY2(values.value("windows") >= 15, qPrintable(result));
        QVERIFY2(values.value("outDb") <= kLawToleranceDb, qPrintable(result));
        QVERIFY2(values.value("inDb") <= kLawToleranceDb, qPrintable(result));
        QVERIFY2(values.value("powerDb") <= 0.5, qPrintable(result));
        QVERIFY2(values.value("startError") <= 0.1, qPrintable(result));
    }
};

ORVIX_TEST_MAIN_APP(TestShowCrossfadeJack, QApplication)
#include "tst_ShowCrossfadeJack.moc"
