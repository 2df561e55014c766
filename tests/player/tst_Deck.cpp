#include "TestGuard.h"

#include "audio/APGainNode.h"
#include "player/Deck.h"
#include "player/Soundboard.h"
#include "sources/APFileSourceNode.h"

#include <QSignalSpy>

// A deck and the sound board as commands and status documents see them, with
// no panel: switches and volume, what the transport allows in each state, the
// waveform's revision and the requests a panel carries out.
class TestDeck : public QObject
{
    Q_OBJECT
private slots:
    void switchesSignalOnceAndTheVolumeReachesTheGainNode();
    void transportFollowsTheTrackOnTheDeck_data();
    void transportFollowsTheTrackOnTheDeck();
    void seeksAndCuesNeedAnOpenTrack();
    void waveformRevisionChangesOnlyWithThePeaks();
    void transportRequestsReachWhoeverCarriesThemOut();
    void soundboardHoldsItsVolumeInRangeAndPlaysNothingWithoutPlayback();
};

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

void TestDeck::transportRequestsReachWhoeverCarriesThemOut()
{
    Deck deck;
    QStringList asked;
    connect(&deck, &Deck::playRequested, this, [&] { asked << QStringLiteral("play"); });
    connect(&deck, &Deck::pauseRequested, this, [&] { asked << QStringLiteral("pause"); });
    connect(&deck, &Deck::stopRequested, this, [&] { asked << QStringLiteral("stop"); });
    connect(&deck, &Deck::ejectRequested, this, [&] { asked << QStringLiteral("eject"); });
    deck.play();
    deck.pause();
    deck.stop();
    deck.eject();
    QCOMPARE(asked, QStringList({ "play", "pause", "stop", "eject" }));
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

ORVIX_TEST_MAIN(TestDeck)
#include "tst_Deck.moc"
