#include "DeckRig.h"
#include "HttpFileServer.h"
#include "SoundFixtures.h"
#include "TestGuard.h"

#include "audio/APGainNode.h"
#include "player/Deck.h"
#include "player/Soundboard.h"
#include "sources/APFileSourceNode.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

#include <memory>
#include <utility>

using DeckRig::cue;
using DeckRig::makeNode;

// A deck and the sound board as commands and status documents see them, with
// no panel and no GUI: switches and volume, what the transport allows in each
// state, the waveform's revision, and a real file and stream loaded, played,
// sought, cued and stopped by the deck alone, its source node ticking on its
// own decode timer.
class TestDeck : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_tone;
    QString m_file200;
    QString m_file250;

private slots:
    void initTestCase();
    void switchesSignalOnceAndTheVolumeReachesTheGainNode();
    void transportFollowsTheTrackOnTheDeck_data();
    void transportFollowsTheTrackOnTheDeck();
    void seeksAndCuesNeedAnOpenTrack();
    void waveformRevisionChangesOnlyWithThePeaks();
    void fileLoadsPlaysSeeksFinishesAndStopsWithoutAPanel();
    void endCueStopsOrRepeats_data();
    void endCueStopsOrRepeats();
    void detectedEndBehindThePositionKeepsTheOldEnd();
    void detectedStartMovesAWaitingTrack_data();
    void detectedStartMovesAWaitingTrack();
    void unreadableFileUnloadsTheDeck();
    void pipeOrDeviceIsRefusedAtOnce();
    void titlesFromTagsReachTheDeckCleaned();
    void streamOpensWhenPlayedAndStopGoesBackToItsAddress();
    void soundboardHoldsItsVolumeInRangeAndPlaysNothingWithoutPlayback();
};

void TestDeck::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_tone = m_dir.filePath(QStringLiteral("tone.wav"));
    QVERIFY(
        SoundFixtures::sox({ QStringLiteral("-n"), QStringLiteral("-r"), QStringLiteral("48000"),
            QStringLiteral("-c"), QStringLiteral("2"), m_tone, QStringLiteral("synth"),
            QStringLiteral("2"), QStringLiteral("sine"), QStringLiteral("440") }));
    // Long files at a low rate: quick to make, room for cues far apart.
    m_file200 = m_dir.filePath(QStringLiteral("Song.final.wav"));
    m_file250 = m_dir.filePath(QStringLiteral("long.wav"));
    const QList<std::pair<QString, QString>> longFiles { { m_file200, QStringLiteral("200") },
        { m_file250, QStringLiteral("250") } };
    for (const auto &[path, seconds] : longFiles)
        QVERIFY(SoundFixtures::sox({ QStringLiteral("-n"), QStringLiteral("-r"),
            QStringLiteral("8000"), QStringLiteral("-c"), QStringLiteral("1"), path,
            QStringLiteral("synth"), seconds, QStringLiteral("sine"), QStringLiteral("440") }));
}

void TestDeck::switchesSignalOnceAndTheVolumeReachesTheGainNode()
{
    Deck deck;
    QVERIFY(deck.isOnAir());
    QSignalSpy onAir(&deck, &Deck::onAirChanged);
    QSignalSpy repeat(&deck, &Deck::repeatChanged);
    QSignalSpy volume(&deck, &Deck::volumeChanged);
    deck.setOnAir(false);
    deck.setOnAir(false);
    deck.setRepeat(true);
    QCOMPARE(onAir.size(), 1);
    QCOMPARE(repeat.size(), 1);

    APGainNode gain;
    deck.setVolumePercent(50);
    deck.setGainNode(&gain);
    QCOMPARE(gain.linearGain(), 0.5);
    deck.setVolumePercent(150);
    QCOMPARE(gain.linearGain(), 1.5);
    QCOMPARE(deck.volumePercent(), 150);
    deck.setVolumePercent(150);
    QCOMPARE(volume.size(), 2);
}

void TestDeck::transportFollowsTheTrackOnTheDeck_data()
{
    QTest::addColumn<bool>("withSource");
    QTest::addColumn<QString>("location");
    QTest::addColumn<bool>("connecting");
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("canPlay");
    QTest::addColumn<bool>("canStop");
    QTest::addColumn<bool>("canCue");
    QTest::addColumn<bool>("canEject");
    QTest::addColumn<bool>("hasTrack");

    QTest::newRow("no source") << false << QString() << false << int(DeckState::Empty) << false
                               << false << false << false << false;
    QTest::newRow("empty") << true << QString() << false << int(DeckState::Empty) << false << false
                           << false << false << false;
    QTest::newRow("stream address kept")
        << true << QStringLiteral("http://radio.example/live") << false
        << int(DeckState::StreamIdle) << true << false << false << true << true;
    // Opening, the deck can be ejected; stop waits for the stream to be open.
    QTest::newRow("stream opening")
        << true << QStringLiteral("http://radio.example/live") << true << int(DeckState::Connecting)
        << false << false << false << true << true;
    // A file that is not open is no track: only a stream address waits on the deck.
    QTest::newRow("file not open")
        << true << QStringLiteral("/music/a.mp3") << false << int(DeckState::Empty) << false
        << false << false << false << false;
}

void TestDeck::transportFollowsTheTrackOnTheDeck()
{
    QFETCH(bool, withSource);
    QFETCH(QString, location);
    QFETCH(bool, connecting);
    APFileSourceNode source(48000, 2, 0.01f);
    Deck deck;
    if (withSource)
        deck.setFileSourceNode(&source);
    deck.setTrackLocation(location);
    deck.setConnecting(connecting);

    QTEST(int(deck.deckState()), "state");
    QTEST(deck.canPlayPause(), "canPlay");
    QTEST(deck.canStop(), "canStop");
    QTEST(deck.canUseCues(), "canCue");
    QTEST(deck.canEject(), "canEject");
    QTEST(deck.hasTrack(), "hasTrack");
    QVERIFY(!deck.isPlaying());
    QCOMPARE(deck.positionSeconds(), 0.0);
}

void TestDeck::seeksAndCuesNeedAnOpenTrack()
{
    APFileSourceNode source(48000, 2, 0.01f);
    Deck deck;
    QVERIFY(!deck.seekTo(1.0));
    deck.setFileSourceNode(&source);
    deck.setDurationSeconds(60.0);
    CuePoint cue;
    cue.role = CueRole::Custom;
    cue.positionSeconds = 10.0;
    deck.cuePoints().set({ cue }, false, false);
    QSignalSpy moved(&deck, &Deck::positionMoved);
    QVERIFY(!deck.seekTo(1.0));
    QVERIFY(!deck.nextCue());
    QVERIFY(!deck.previousCue());
    QCOMPARE(moved.size(), 0);
    QCOMPARE(deck.activeCuePoints().size(), 1);
    // Without an open track the end is the length itself.
    QCOMPARE(deck.endPositionSeconds(), 60.0);
}

void TestDeck::waveformRevisionChangesOnlyWithThePeaks()
{
    Deck deck;
    QCOMPARE(deck.waveformRevision(), 0);
    deck.dropWaveform();
    QCOMPARE(deck.waveformRevision(), 0);
    deck.setWaveform({ -0.5f, -0.25f }, { 0.5f, 0.25f });
    QCOMPARE(deck.waveformRevision(), 1);
    QCOMPARE(deck.waveformMaxPeaks().size(), 2);
    deck.dropWaveform();
    deck.dropWaveform();
    QCOMPARE(deck.waveformRevision(), 2);
    QVERIFY(deck.waveformMinPeaks().isEmpty());
}

void TestDeck::fileLoadsPlaysSeeksFinishesAndStopsWithoutAPanel()
{
    APFileSourceNode source(48000, 2, 0.05f);
    source.setDecodeTimerRunning(true);
    Deck deck;
    deck.setFileSourceNode(&source);
    QSignalSpy playState(&deck, &Deck::playStateChanged);
    QSignalSpy updates(&deck, &Deck::positionUpdate);
    QSignalSpy moved(&deck, &Deck::positionMoved);
    QSignalSpy finished(&deck, &Deck::trackFinished);
    QSignalSpy analysed(&deck, &Deck::waveformAnalysisFinished);

    QVERIFY(deck.loadTrack(m_tone, {}, {}, QImage(), {}, false, false, std::nullopt));
    QCOMPARE(deck.title(), QStringLiteral("tone"));
    QCOMPARE(deck.trackLocation(), m_tone);
    QVERIFY(qAbs(deck.durationSeconds() - 2.0) < 0.01);
    QCOMPARE(deck.deckState(), DeckState::Paused);
    QVERIFY(deck.canPlayPause());
    QVERIFY(analysed.wait(20000));
    QVERIFY(!deck.waveformMinPeaks().isEmpty());
    QCOMPARE(deck.analysisProgress(), -1.0f);

    deck.play();
    QVERIFY(deck.isPlaying());
    QCOMPARE(deck.deckState(), DeckState::Playing);
    QCOMPARE(playState.size(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(deck.positionSeconds() > 0.2, 3000);
    QVERIFY(!updates.isEmpty());

    moved.clear();
    QVERIFY(deck.seekTo(1.5));
    QCOMPARE(moved.size(), 1);
    QCOMPARE(moved.first().first().toDouble(), 1.5);
    QVERIFY(qAbs(deck.positionSeconds() - 1.5) < 0.1);
    // From there it plays out to the end of the file.
    QVERIFY(finished.wait(3000));
    QCOMPARE(finished.size(), 1);
    QVERIFY(!deck.isPlaying());
    QCOMPARE(deck.deckState(), DeckState::Paused);
    QCOMPARE(playState.size(), 2);

    // Played again, a finished file starts over.
    deck.play();
    QVERIFY(deck.isPlaying());
    QVERIFY(deck.positionSeconds() < 0.5);
    QTRY_VERIFY_WITH_TIMEOUT(deck.positionSeconds() > 0.1, 3000);
    deck.pause();
    QVERIFY(!deck.isPlaying());
    const double pausedAt = deck.positionSeconds();
    QTest::qWait(150);
    QCOMPARE(deck.positionSeconds(), pausedAt);
    deck.play();
    QVERIFY(deck.isPlaying());
    deck.stop();
    QVERIFY(!deck.isPlaying());
    QCOMPARE(deck.positionSeconds(), 0.0);
    QCOMPARE(deck.deckState(), DeckState::Paused);

    QSignalSpy ejected(&deck, &Deck::ejected);
    deck.eject();
    QCOMPARE(ejected.size(), 1);
    QCOMPARE(deck.deckState(), DeckState::Empty);
    QVERIFY(!source.isFileOpen());
    QVERIFY(deck.trackLocation().isEmpty());
    QVERIFY(deck.waveformMinPeaks().isEmpty());
    source.setDecodeTimerRunning(false);
}

void TestDeck::endCueStopsOrRepeats_data()
{
    QTest::addColumn<bool>("repeat");
    QTest::newRow("repeat off: stops") << false;
    QTest::newRow("repeat on: jumps back") << true;
}

void TestDeck::endCueStopsOrRepeats()
{
    QFETCH(bool, repeat);
    auto node = makeNode();
    Deck deck;
    deck.setFileSourceNode(node.get());
    const QList<CuePoint> cues { cue(CueRole::Start, 12.5), cue(CueRole::End, 180.0) };
    QVERIFY(deck.loadTrack(m_file200, {}, {}, {}, cues, true, true, std::nullopt));
    deck.setRepeat(repeat);
    QVERIFY(qAbs(deck.positionSeconds() - 12.5) < 0.05);
    deck.play();
    QSignalSpy finished(&deck, &Deck::trackFinished);
    QSignalSpy updates(&deck, &Deck::positionUpdate);
    node->seek(179.9);
    emit node->positionChanged(179.9);
    QCOMPARE(updates.count(), 1);
    node->seek(180.0);
    emit node->positionChanged(180.0);
    QCOMPARE(updates.count(), 1);
    QCOMPARE(finished.count(), repeat ? 0 : 1);
    QCOMPARE(deck.isPlaying(), repeat);
    QVERIFY(qAbs(deck.positionSeconds() - 12.5) < 0.05);
}

void TestDeck::detectedEndBehindThePositionKeepsTheOldEnd()
{
    auto node = makeNode();
    Deck deck;
    deck.setFileSourceNode(node.get());
    QVERIFY(deck.loadTrack(
        m_file250, {}, {}, {}, { cue(CueRole::End, 240.0) }, false, true, std::nullopt));
    node->seek(200.0);
    deck.play();
    QSignalSpy finished(&deck, &Deck::trackFinished);
    deck.applyDetectedCuePoints({ cue(CueRole::End, 190.0, CueOrigin::Automatic) }, false, true);
    QCOMPARE(deck.endPositionSeconds(), 240.0);
    emit node->positionChanged(200.1);
    QCOMPARE(finished.count(), 0);
    QVERIFY(deck.isPlaying());
    // Back before the new End cue: it counts again.
    QVERIFY(deck.seekTo(100.0));
    emit node->positionChanged(100.0);
    QCOMPARE(deck.endPositionSeconds(), 190.0);
    node->seek(190.0);
    emit node->positionChanged(190.0);
    QCOMPARE(finished.count(), 1);
}

// A new Start cue moves a track that waits at its old one; a track that
// plays, or was moved on by hand, stays where it is.
void TestDeck::detectedStartMovesAWaitingTrack_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<double>("expected");
    QTest::newRow("waiting at the old Start cue") << "at start" << 8.0;
    QTest::newRow("moved on by hand") << "seek" << 40.0;
    QTest::newRow("playing") << "play" << 5.0;
}

void TestDeck::detectedStartMovesAWaitingTrack()
{
    QFETCH(QString, before);
    QFETCH(double, expected);
    auto node = makeNode();
    Deck deck;
    deck.setFileSourceNode(node.get());
    QVERIFY(deck.loadTrack(m_file200, {}, {}, {},
        { cue(CueRole::Start, 5.0, CueOrigin::Automatic) }, true, false, std::nullopt));
    QVERIFY(qAbs(deck.positionSeconds() - 5.0) < 0.05);
    if (before == QLatin1String("seek"))
        QVERIFY(deck.seekTo(40.0));
    else if (before == QLatin1String("play"))
        deck.play();
    deck.applyDetectedCuePoints({ cue(CueRole::Start, 8.0, CueOrigin::Automatic) }, true, false);
    QVERIFY2(qAbs(deck.positionSeconds() - expected) < 0.1,
        qPrintable(QString::number(deck.positionSeconds())));
    QCOMPARE(deck.activeCuePoints().size(), 1);
}

void TestDeck::unreadableFileUnloadsTheDeck()
{
    Deck deck;
    QVERIFY(!deck.loadTrack(m_tone, {}, {}, QImage(), {}, false, false, std::nullopt));

    auto node = makeNode();
    deck.setFileSourceNode(node.get());
    QVERIFY(!deck.loadTrack(
        m_dir.filePath(QStringLiteral("missing.wav")), {}, {}, {}, {}, false, false, std::nullopt));
    QCOMPARE(deck.deckState(), DeckState::Empty);
    QVERIFY(deck.trackLocation().isEmpty());

    // A file that is no audio takes the track before it off the deck.
    const QString broken = m_dir.filePath(QStringLiteral("broken.wav"));
    QFile file(broken);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("RIFF but no audio at all");
    file.close();
    QVERIFY(deck.loadTrack(m_tone, {}, {}, QImage(), {}, false, false, std::nullopt));
    QSignalSpy unloaded(&deck, &Deck::unloaded);
    QVERIFY(!deck.loadTrack(broken, {}, {}, QImage(), {}, false, false, std::nullopt));
    QCOMPARE(unloaded.size(), 1);
    QCOMPARE(deck.deckState(), DeckState::Empty);
    QVERIFY(deck.trackLocation().isEmpty());
    QVERIFY(!deck.canPlayPause());
    QVERIFY(!node->isFileOpen());
}

// A named pipe without a writer would block the window's thread in the open
// for good, a link to /dev/zero in reads that never end.
void TestDeck::pipeOrDeviceIsRefusedAtOnce()
{
    const QString pipe = m_dir.filePath(QStringLiteral("fifo.mp3"));
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString zero = m_dir.filePath(QStringLiteral("zero.mp3"));
    QVERIFY(QFile::link(QStringLiteral("/dev/zero"), zero));
    auto node = makeNode();
    Deck deck;
    deck.setFileSourceNode(node.get());
    for (const QString &path : { pipe, zero }) {
        QVERIFY(deck.loadTrack(m_tone, {}, {}, QImage(), {}, false, false, std::nullopt));
        QElapsedTimer clock;
        clock.start();
        QVERIFY(!deck.loadTrack(path, {}, {}, QImage(), {}, false, false, std::nullopt));
        QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(deck.deckState(), DeckState::Empty);
        QVERIFY(!node->isFileOpen());
        QVERIFY(node->getLastErrorMessage().contains(QStringLiteral("Not a regular file")));
    }
}

// The library's title and artist come from tags: what the status documents
// and the web remote read from the deck holds no character that steers a
// terminal or turns the text round, also for rows stored before they were
// cleaned.
void TestDeck::titlesFromTagsReachTheDeckCleaned()
{
    const QString hostile = QStringLiteral(
        "Evil\u0001\u0007\u001b[31mRED\u202eevil\u202c\u200bX\u2028Y");
    const QString clean = QStringLiteral("Evil[31mREDevilX Y");
    auto node = makeNode();
    Deck deck;
    deck.setFileSourceNode(node.get());
    QVERIFY(deck.loadTrack(m_tone, hostile, hostile, QImage(), {}, false, false, std::nullopt));
    QCOMPARE(deck.title(), clean);
    QCOMPARE(deck.artist(), clean);
    deck.updateTrackMetadata(hostile + QStringLiteral("2"), hostile, QImage(), {}, false, false);
    QCOMPARE(deck.title(), clean + QStringLiteral("2"));
    QCOMPARE(deck.artist(), clean);
    deck.setTitle(hostile);
    QCOMPARE(deck.title(), clean);
}

void TestDeck::streamOpensWhenPlayedAndStopGoesBackToItsAddress()
{
    HttpFileServer files;
    QVERIFY(files.start(m_dir.path()));
    APFileSourceNode source(48000, 2, 0.05f);
    source.setDecodeTimerRunning(true);
    Deck deck;
    deck.setFileSourceNode(&source);
    const QString url = files.url(QStringLiteral("tone.wav"));
    deck.loadUrl(url);
    QCOMPARE(deck.deckState(), DeckState::StreamIdle);
    QCOMPARE(deck.title(), QStringLiteral("127.0.0.1"));
    QVERIFY(!source.isFileOpen());

    QSignalSpy opened(&deck, &Deck::urlLoadFinished);
    QSignalSpy failed(&deck, &Deck::urlLoadFailed);
    deck.play();
    QVERIFY(deck.isConnecting());
    QVERIFY(opened.wait(10000));
    QCOMPARE(failed.size(), 0);
    QVERIFY(deck.isPlaying());
    QVERIFY(deck.isNetworkStream());
    QTRY_VERIFY_WITH_TIMEOUT(deck.positionSeconds() > 0.1, 3000);

    deck.stop();
    QCOMPARE(deck.deckState(), DeckState::StreamIdle);
    QCOMPARE(deck.trackLocation(), url);
    QVERIFY(!source.isFileOpen());
    source.setDecodeTimerRunning(false);
}

void TestDeck::soundboardHoldsItsVolumeInRangeAndPlaysNothingWithoutPlayback()
{
    Soundboard board;
    QCOMPARE(board.volume(), 100);
    QSignalSpy volume(&board, &Soundboard::volumeChanged);
    board.setVolume(500);
    QCOMPARE(board.volume(), Soundboard::kMaximumVolume);
    board.setVolume(-3);
    QCOMPARE(board.volume(), 0);
    board.setVolume(0);
    QCOMPARE(volume.size(), 2);

    QSignalSpy cue(&board, &Soundboard::cueChanged);
    board.setCueEnabled(true);
    board.setCueEnabled(true);
    QCOMPARE(cue.size(), 1);

    QCOMPARE(board.playingPadIndex(), -1);
    QCOMPARE(board.connectingPadIndex(), -1);
    double fraction = -1.0;
    double remaining = -1.0;
    QVERIFY(!board.playbackProgress(fraction, remaining));
}

ORVIX_TEST_MAIN_APP(TestDeck, QCoreApplication)
#include "tst_Deck.moc"
