/*
 * Drives a sound board through its public calls and through signals emitted on its pads, then
 * checks the board, the pad, the source node and the spoken texts against each other. Two things
 * move time, and they are independent: pumping the node advances the audio position, and the fake
 * clock advances display updates, the meter and held announcements. Stream opens run on the global
 * thread pool and report back later, so those tests wait in the event loop until no open is in
 * flight. Clock and announcer are set up before each test and taken apart after it.
 */
#include "FakeWidgetClock.h"
#include "IcecastServer.h"
#include "SilentTcpPeer.h"
#include "SoundFixtures.h"
#include "TestGuard.h"
#include "audio/APGainNode.h"
#include "audio/APSignalSinkNode.h"
#include "sources/APFileSourceNode.h"
#include "widgets/AccessibleFactory.h"
#include "widgets/Announcer.h"
#include "widgets/SoundboardButton.h"
#include "player/SoundboardWidget.h"
#include "widgets/VUMeterWidget.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QSemaphore>
#include <QSignalSpy>
#include <QSlider>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QtTest>

#include <memory>

// The sound board on a real file source node and an injected clock: which pad
// plays, connects or refuses, the play range, stream pads against icecast2 and
// a silent peer, the pad lists, and what a screen reader hears.
namespace {

// 48 kHz stereo in blocks of 0.05 s, so 20 blocks make one second of playback; the block counts in
// the tests rest on this.
std::unique_ptr<APFileSourceNode> makeNode()
{
    return std::make_unique<APFileSourceNode>(48000, 2, 0.05f);
}

// Blocks the node delivers, as the audio thread's ticks would.
void pump(APFileSourceNode &node, int blocks)
{
    // The direct connection runs the slot on this thread before the call returns, so position and
    // end of file can be checked right after. The slot is looked up by name at run time, so
    // renaming it would compile and yet move nothing.
    for (int i = 0; i < blocks; ++i)
        QMetaObject::invokeMethod(&node, "timerSlot", Qt::DirectConnection);
}

} // namespace

class TestSoundboardWidget : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_jingle; // 8 s
    QString m_short; // 0.5 s
    QString m_broken;
    // Shared by the announcer and the boards that take a clock, and made anew for each test.
    // Boards are locals of the tests, so they are gone before cleanup destroys it.
    std::unique_ptr<FakeWidgetClock> m_clock;

    // Everything said since the last call, polite texts included (the clock
    // is moved on past any hold).
    QStringList said()
    {
        // This also moves the board's clock, but not the node's position, which advances by
        // pumping. Polite texts held together come out as one string joined by ". ", and assertive
        // ones carry a leading "!".
        m_clock->advanceMs(7000);
        QStringList texts;
        for (const Announcer::Spoken &s : Announcer::instance()->spokenTexts())
            texts.append(
                (s.politeness == Announcer::Assertive ? QStringLiteral("!") : QString()) + s.text);
        // Clearing makes each call return just what was added since the previous one, so tests
        // also call it to discard texts they do not check.
        Announcer::instance()->clearSpoken();
        return texts;
    }

    // A board on the shared clock, with pads: bank 0 pad 0 jingle (uid 7),
    // bank 0 pad 1 short (uid 8), bank 2 pad 4 jingle again (uid 7).
    std::unique_ptr<SoundboardWidget> makeBoard(APFileSourceNode *node)
    {
        // The board gets a bare pointer and the test keeps the node. Index of a pad across banks
        // is bank * 16 + pad, so the three pads here are 0, 1 and 36; uid 7 sits on two of them on
        // purpose, to show what applies to a track rather than a pad.
        auto board = std::make_unique<SoundboardWidget>(nullptr, m_clock.get());
        board->setFileSourceNode(node);
        board->assignPad(0, 0, 7, m_jingle, QStringLiteral("Jingle"), 8.0);
        board->assignPad(0, 1, 8, m_short, QStringLiteral("Horn"), 0.5);
        board->assignPad(2, 4, 7, m_jingle, QStringLiteral("Jingle"), 8.0);
        return board;
    }

private slots:
    void initTestCase()
    {
        installAccessibleFactory();
        QDir::setSearchPaths(
            QStringLiteral("icons"), { TestGuard::sourceDir() + QStringLiteral("/images/dark") });
        QVERIFY(m_dir.isValid());
        m_jingle = m_dir.filePath(QStringLiteral("jingle.wav"));
        m_short = m_dir.filePath(QStringLiteral("short.wav"));
        m_broken = m_dir.filePath(QStringLiteral("broken.wav"));
        // Generates 8 s of a 440 Hz sine, long enough for a play range that ends well before the
        // file does.
        QVERIFY(SoundFixtures::sox(
            { QStringLiteral("-n"), QStringLiteral("-r"), QStringLiteral("48000"),
                QStringLiteral("-c"), QStringLiteral("2"), m_jingle, QStringLiteral("synth"),
                QStringLiteral("8"), QStringLiteral("sine"), QStringLiteral("440") }));
        QVERIFY(SoundFixtures::sox(
            { QStringLiteral("-n"), QStringLiteral("-r"), QStringLiteral("48000"),
                QStringLiteral("-c"), QStringLiteral("2"), m_short, QStringLiteral("synth"),
                QStringLiteral("0.5"), QStringLiteral("sine"), QStringLiteral("660") }));
        // The file exists and starts like a WAV file, so it fails when opened as sound and not
        // because it is missing. It is closed, and thereby written out, at the end of the
        // function.
        QFile broken(m_broken);
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("RIFF this is no sound");
    }

    void init()
    {
        // Makes the announcer act as if a screen reader were listening, so texts are recorded on
        // machines without one.
        Announcer::instance()->setAssistiveTechnologyProbe([] { return true; });
        m_clock = std::make_unique<FakeWidgetClock>();
        Announcer::instance()->setClock(m_clock.get());
        Announcer::instance()->clearSpoken();
    }

    void cleanup()
    {
        // The announcer is a singleton and outlives the clock, so it must let go of the pointer
        // before the clock is destroyed.
        Announcer::instance()->setClock(nullptr);
        m_clock.reset();
        Announcer::instance()->setAssistiveTechnologyProbe({});
    }

    void formAndPads()
    {
        SoundboardWidget board;
        QCOMPARE(board.objectName(), QStringLiteral("SoundboardWidget"));
        QCOMPARE(board.minimumSize(), QSize(250, 240));
        QCOMPARE(board.bankTabWidget()->count(), 4);
        QCOMPARE(board.bankTabWidget()->tabText(3), QStringLiteral("4"));
        QCOMPARE(board.bankTabWidget()->accessibleName(), QStringLiteral("Sound Board banks"));
        QCOMPARE(board.onAirButton()->text(), QStringLiteral("LIVE"));
        QVERIFY(board.isOnAir());
        QCOMPARE(board.volume(), 100);
        QCOMPARE(board.volumeSlider()->maximum(), 200);
        QCOMPARE(board.volumeSlider()->accessibleName(), QStringLiteral("Sound Board volume"));
        QCOMPARE(board.cueButton()->accessibleName(), QStringLiteral("Sound Board monitor"));
        QVERIFY(board.vuMeter());
        QCOMPARE(board.vuMeter()->parentWidget(), &board);
        // Four banks of 16 pads. Indexes count from 0 while the spoken pad number counts from 1,
        // so index 5 is Pad 6.
        QCOMPARE(board.findChildren<SoundboardButton *>().size(), 64);
        QCOMPARE(board.pad(1, 5)->padNumber(), 6);
        QCOMPARE(board.pad(1, 5)->accessibleName(), QStringLiteral("Pad 6, empty"));
        // Bank 4 and pad 16 are the first indexes out of range; both give null, not a neighbouring
        // pad.
        QVERIFY(!board.pad(4, 0));
        QVERIFY(!board.pad(0, 16));
        QCOMPARE(board.pad(3, 15)->parentWidget()->objectName(), QStringLiteral("bank4Tab"));

        QSignalSpy onAir(&board, &SoundboardWidget::onAirChanged);
        QSignalSpy cue(&board, &SoundboardWidget::cueChanged);
        board.setOnAir(false);
        board.setCueEnabled(true);
        QCOMPARE(onAir.count(), 1);
        QCOMPARE(cue.count(), 1);
        // Monitoring was switched on just above, so losing the device must turn it off as well as
        // disable the button.
        board.setCueAvailable(false);
        QVERIFY(!board.isCueEnabled());
        QVERIFY(!board.cueButton()->isEnabled());
        QCOMPARE(board.cueButton()->toolTip(), QStringLiteral("No monitor device selected"));
        board.setCueAvailable(true);
        QCOMPARE(board.cueButton()->toolTip(), QStringLiteral("Monitor"));
        board.setVolume(150);
        QCOMPARE(board.volume(), 150);
        APGainNode gain;
        board.setGainNode(&gain);
        board.setNormalizationGainNode(&gain);
        board.setNormalizationGain(0.5);
        QCOMPARE(board.normalizationGain(), 0.5);
        QVERIFY(board.normGainLabel()->isHidden());
    }

    // The kept connection feeds the meter; a replaced or removed sink no
    // longer does.
    void signalSinkFeedsTheMeter()
    {
        SoundboardWidget board(nullptr, m_clock.get());
        APSignalSinkNode first;
        APSignalSinkNode second;
        // Room for 1024 stereo frames: 2 * 1024 floats, or 8192 bytes. Both channels hold 0.5
        // throughout.
        QByteArray block(int(sizeof(float)) * 2 * 1024, 0);
        auto *samples = reinterpret_cast<float *>(block.data());
        for (int i = 0; i < 2 * 1024; ++i)
            samples[i] = 0.5f;
        board.setSignalSinkNode(&first);
        // The clock advances by the length of each block, about 21 ms, as it would in real
        // playback, so the meter sees some 0.2 s of sound.
        for (int i = 0; i < 10; ++i) {
            emit first.meterBlockSignal(block, 2, 1024, 0);
            m_clock->advanceFrames(1024, 48000);
        }
        // A level of 0.5 is 20 * log10(0.5), about -6.02 dB, just above the limit of -7.
        QVERIFY(board.vuMeter()->peakLeftDb() > -7.0);
        // The first sink is dropped by replacement and the second by removal, so one later loop
        // covers both ways of disconnecting.
        board.setSignalSinkNode(&second);
        board.setSignalSinkNode(nullptr);
        // Three seconds without blocks let the peak fall below -30 dB. Blocks sent afterwards at
        // -6 dB would lift it clearly if either sink were still connected.
        m_clock->advanceMs(3000);
        const double fallen = board.vuMeter()->peakLeftDb();
        QVERIFY(fallen < -30.0);
        for (int i = 0; i < 10; ++i) {
            emit first.meterBlockSignal(block, 2, 1024, 0);
            emit second.meterBlockSignal(block, 2, 1024, 0);
            m_clock->advanceFrames(1024, 48000);
        }
        QVERIFY(board.vuMeter()->peakLeftDb() <= fallen);
    }

    void padLists()
    {
        auto node = makeNode();
        auto board = makeBoard(node.get());
        // Created after the board has its pads, so the three assignments made there are not
        // counted.
        QSignalSpy assigned(board.get(), &SoundboardWidget::padFileAssigned);
        board->assignPad(1, 1, 7, m_jingle, QString(), 8.0); // pad 17, same track
        // A uid of 0 means no library track, so the pad stays empty. Together with the two
        // out-of-range calls below, this leaves one assignment to be signalled.
        board->assignPad(1, 2, 0, m_short, QStringLiteral("Loose"), 0.5);
        board->assignPad(4, 0, 9, m_short, QStringLiteral("Nowhere"), 1.0);
        board->assignPad(0, -1, 9, m_short, QStringLiteral("Nowhere"), 1.0);
        QCOMPARE(assigned.count(), 1);
        QCOMPARE(assigned.first().at(0).toInt(), 7);
        QCOMPARE(assigned.first().at(1).toString(), m_jingle);

        // The list has one entry for each pad, 0 for an empty one, in flat order: bank 1 pad 1 is
        // 17 and bank 2 pad 4 is 36.
        const QList<int> uids = board->padUids();
        QCOMPARE(uids.size(), 64);
        QCOMPARE(uids.at(0), 7);
        QCOMPARE(uids.at(1), 8);
        QCOMPARE(uids.at(17), 7);
        QCOMPARE(uids.at(18), 0);
        QCOMPARE(uids.at(36), 7);
        // Uid 7 sits on three pads by now but is listed once.
        QCOMPARE(board->assignedUids(), (QList<int> { 7, 8 }));
        // The title passed was empty, so the pad shows the file name without its extension.
        QCOMPARE(board->padTitle(1, 1), QStringLiteral("jingle"));
        QCOMPARE(board->padTitle(0, 1), QStringLiteral("Horn"));
        QCOMPARE(board->padTitle(1, 2), QString());
        QCOMPARE(board->padTitle(9, 9), QString());
        QCOMPARE(board->padUid(0, 1), 8);
        QCOMPARE(board->padDuration(0, 1), 0.5);
        QCOMPARE(board->padDuration(-1, 0), 0.0);
        QVERIFY(board->isPadEmpty(1, 2));
        QVERIFY(board->isPadEmpty(4, 0));
        QVERIFY(!board->isPadAnalysing(4, 0));

        // Changes are addressed by track, so each pad holding uid 7 gets the new title.
        QVERIFY(board->updatePadMetadata(7, QStringLiteral("Station ID"), 8.0));
        QCOMPARE(board->padTitle(1, 1), QStringLiteral("Station ID"));
        QCOMPARE(board->padTitle(2, 4), QStringLiteral("Station ID"));
        QVERIFY(!board->updatePadMetadata(99, QStringLiteral("x"), 1.0));
        // Empty pads report uid 0, so a search for 0 must be refused; otherwise it would match
        // them and write a title on empty pads.
        QVERIFY(!board->updatePadMetadata(0, QStringLiteral("x"), 1.0));

        board->clearPadsWithUid(7);
        QCOMPARE(board->assignedUids(), QList<int> { 8 });
        // Clearing empties pads but does not shorten the list, so positions in it keep their
        // meaning.
        QCOMPARE(board->padUids().size(), 64);
        board->clearAllPads();
        QVERIFY(board->assignedUids().isEmpty());
        QCOMPARE(board->padUids(), QList<int>(64, 0));
    }

    void analysisProgress()
    {
        auto node = makeNode();
        auto board = makeBoard(node.get());
        // Uid 0 is what empty pads report, so progress for it must not mark all of them as
        // analysing.
        board->setAnalysisProgress(0, 0.5);
        for (SoundboardButton *pad : board->findChildren<SoundboardButton *>())
            QVERIFY(!pad->isAnalysing());
        // Progress belongs to the track: both pads with uid 7 show it, and the pad with uid 8 does
        // not.
        board->setAnalysisProgress(7, 0.5);
        QVERIFY(board->isPadAnalysing(0, 0));
        QVERIFY(board->isPadAnalysing(2, 4));
        QVERIFY(!board->isPadAnalysing(0, 1));
        // A pad that takes the track later shows the same progress.
        board->assignPad(3, 3, 7, m_jingle, QStringLiteral("Jingle"), 8.0);
        QVERIFY(board->isPadAnalysing(3, 3));
        QCOMPARE(board->pad(3, 3)->analysisProgress(), 0.5);
        board->clearAnalysisProgress(7);
        QVERIFY(!board->isPadAnalysing(0, 0));
        QVERIFY(!board->isPadAnalysing(3, 3));
        board->setAnalysisProgress(8, 0.1);
        board->clearAllAnalysisProgress();
        QVERIFY(!board->isPadAnalysing(0, 1));
    }

    void triggerCodes_data()
    {
        QTest::addColumn<int>("bank");
        QTest::addColumn<int>("pad");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("tab");
        QTest::addColumn<bool>("plays");
        QTest::addColumn<QStringList>("heard");
        // Code 1 means there is nothing to play, 2 that the track is still being analysed, 0 that
        // the trigger was accepted. The test starts on tab 3, so an expected tab of 3 means the
        // bank was not switched, which holds for the two out-of-range rows.
        QTest::newRow("bank out of range") << 4 << 0 << 1 << 3 << false << QStringList();
        QTest::newRow("pad out of range") << 0 << 16 << 1 << 3 << false << QStringList();
        QTest::newRow("empty pad switches the bank") << 0 << 3 << 1 << 0 << false << QStringList();
        QTest::newRow("path without a library track") << 1 << 2 << 1 << 1 << false << QStringList();
        QTest::newRow("file pad") << 2 << 4 << 0 << 2 << true
                                  << QStringList { "Pad 5: Jingle, playing" };
        QTest::newRow("still analysing")
            << 0 << 1 << 2 << 0 << false << QStringList { "Pad 2: Horn, still analyzing" };
        // The trigger is accepted with code 0 although nothing plays; the failure reaches the user
        // as an assertive announcement instead.
        QTest::newRow("unreadable file")
            << 1 << 0 << 0 << 1 << false << QStringList { "!Pad 1: Broken, could not be opened" };
    }
    void triggerCodes()
    {
        QFETCH(int, bank);
        QFETCH(int, pad);
        QFETCH(int, code);
        QFETCH(int, tab);
        QFETCH(bool, plays);
        QFETCH(QStringList, heard);
        auto node = makeNode();
        auto board = makeBoard(node.get());
        board->assignPad(1, 2, 0, m_short, QStringLiteral("Loose"), 0.5);
        board->assignPad(1, 0, 11, m_broken, QStringLiteral("Broken"), 3.0);
        board->setAnalysisProgress(8, 0.3);
        // Start on a bank that no valid row of the table uses, so that switching is visible.
        board->bankTabWidget()->setCurrentIndex(3);
        QSignalSpy triggered(board.get(), &SoundboardWidget::padTriggered);
        QCOMPARE(board->triggerPad(bank, pad), code);
        QCOMPARE(board->bankTabWidget()->currentIndex(), tab);
        // Board, node and signal must agree: a trigger that does not lead to playback leaves the
        // node inactive and emits nothing.
        QCOMPARE(board->playingPadIndex() >= 0, plays);
        QCOMPARE(node->isActive(), plays);
        QCOMPARE(triggered.count(), plays ? 1 : 0);
        if (plays) {
            QCOMPARE(board->currentPadUid(), 7);
            QVERIFY(board->pad(bank, pad)->isPlaying());
        }
        QCOMPARE(said(), heard);
    }

    void triggeringThePlayingPadStopsAndRestarts()
    {
        auto node = makeNode();
        auto board = makeBoard(node.get());
        QCOMPARE(board->triggerPad(0, 0), 0);
        // 20 blocks of 0.05 s bring the position to about 1 s; the limit of 0.9 leaves a margin.
        pump(*node, 20);
        QVERIFY(node->getPosition() > 0.9);
        // The second trigger of a playing pad stops it, closes the file and also returns 0, so the
        // code alone does not tell starting from stopping.
        QCOMPARE(board->triggerPad(0, 0), 0);
        QVERIFY(!board->pad(0, 0)->isPlaying());
        QCOMPARE(board->playingPadIndex(), -1);
        QVERIFY(!node->isFileOpen());
        double fraction = 0.0;
        double remaining = 0.0;
        QVERIFY(!board->playbackProgress(fraction, remaining));
        QCOMPARE(board->triggerPad(0, 0), 0);
        QVERIFY(board->pad(0, 0)->isPlaying());
        // Stopping does not pause: the third trigger begins at 0 again and not at the position
        // reached before.
        QCOMPARE(node->getPosition(), 0.0);
        // The clock stood still during the three triggers, so their polite texts were held and
        // come out joined as one string.
        QCOMPARE(said(),
            (QStringList {
                "Pad 1: Jingle, playing. Pad 1: Jingle, stopped. Pad 1: Jingle, playing" }));

        // Analysing, but the playing pad: stops.
        board->setAnalysisProgress(7, 0.5);
        // Analysis blocks starting, not stopping. An idle pad in this state would return 2, but
        // the playing one stops and returns 0.
        QCOMPARE(board->triggerPad(0, 0), 0);
        QCOMPARE(board->playingPadIndex(), -1);
        QCOMPARE(said(), QStringList { "Pad 1: Jingle, stopped" });
    }

    void anotherPadStopsTheFirstSilently()
    {
        auto node = makeNode();
        auto board = makeBoard(node.get());
        board->triggerPad(0, 0);
        pump(*node, 10);
        // Discards the start of the first pad, so the next check proves that its stop is not
        // announced.
        said();
        QCOMPARE(board->triggerPad(0, 1), 0);
        QVERIFY(!board->pad(0, 0)->isPlaying());
        QVERIFY(board->pad(0, 1)->isPlaying());
        QCOMPARE(board->playingPadIndex(), 1);
        QCOMPARE(node->getFilePath(), m_short);
        QCOMPARE(said(), QStringList { "Pad 2: Horn, playing" });

        // The short one runs out.
        QSignalSpy finished(node.get(), &APFileSourceNode::playbackFinished);
        // The 0.5 s file needs about 10 blocks. The limit of 40, or 2 s, makes a lost end signal
        // fail the test instead of hanging it.
        for (int i = 0; i < 40 && finished.isEmpty(); ++i)
            pump(*node, 1);
        QCOMPARE(finished.count(), 1);
        QCOMPARE(board->playingPadIndex(), -1);
        QVERIFY(!board->pad(0, 1)->isPlaying());
        QVERIFY(!node->isFileOpen());
        QCOMPARE(said(), QStringList { "Pad 2: Horn, finished" });
    }

    void playRangeShowsItsFractionAndEndsAtItsEnd()
    {
        auto node = makeNode();
        auto board = makeBoard(node.get());
        QSignalSpy triggered(board.get(), &SoundboardWidget::padTriggered);
        // Stands in for the owner of the board. The signal arrives inside triggerPad, after the
        // range has been reset, so this is the point at which gain and range for the new track
        // must be set; a range set before the trigger is lost.
        connect(board.get(), &SoundboardWidget::padTriggered, board.get(), [&board](int uid) {
            QCOMPARE(uid, 7);
            board->setNormalizationGain(0.8);
            board->setPlaybackRange(2.0, 5.0);
        });
        board->setPlaybackRange(1.0, 1.5); // reset by the trigger
        QCOMPARE(board->triggerPad(0, 0), 0);
        QCOMPARE(triggered.count(), 1);
        QCOMPARE(board->playbackRangeStart(), 2.0);
        QCOMPARE(node->getPosition(), 2.0);

        pump(*node, 30); // 1.5 s
        const double position = node->getPosition();
        // The position should be 2.0 + 30 * 0.05 = 3.5 s; the tolerance is slightly more than one
        // block.
        QVERIFY(std::abs(position - 3.5) < 0.06);
        // The pad takes its display values from the board's clock tick, so the clock must move
        // before they are read.
        m_clock->advanceMs(50);
        SoundboardButton *pad = board->pad(0, 0);
        // Progress counts within the range, not the file: at 3.5 s it is (3.5 - 2.0) / 3.0 = 0.5
        // with 1.5 s remaining, although the file runs to 8 s.
        QVERIFY(std::abs(pad->playbackFraction() - (position - 2.0) / 3.0) < 1e-9);
        QVERIFY(std::abs(pad->remainingSeconds() - (5.0 - position)) < 1e-9);
        double fraction = 0.0;
        double remaining = 0.0;
        QVERIFY(board->playbackProgress(fraction, remaining));
        QVERIFY(std::abs(fraction - (position - 2.0) / 3.0) < 1e-9);
        QVERIFY(std::abs(remaining - (5.0 - position)) < 1e-9);
        said();

        while (node->getPosition() < 5.0)
            pump(*node, 1);
        // The node knows nothing of the range end and would play on. The board notices it on its
        // next tick, so the pad still counts as playing until the clock moves.
        QVERIFY(pad->isPlaying());
        m_clock->advanceMs(50);
        QVERIFY(!pad->isPlaying());
        QCOMPARE(board->playingPadIndex(), -1);
        QVERIFY(!node->isActive());
        QVERIFY(!node->isFileOpen());
        QCOMPARE(said(), QStringList { "Pad 1: Jingle, finished" });

        // A negative start is raised to 0 while the end is kept.
        board->setPlaybackRange(-1.0, 3.0);
        QCOMPARE(board->playbackRangeStart(), 0.0);
        QCOMPARE(board->playbackRangeEnd(), 3.0);
    }

    void withoutASourceTriggeringDoesNothing()
    {
        SoundboardWidget board(nullptr, m_clock.get());
        board.assignPad(0, 0, 7, m_jingle, QStringLiteral("Jingle"), 8.0);
        // Without a node the trigger still returns 0, but no pad starts and nothing is announced.
        QCOMPARE(board.triggerPad(0, 0), 0);
        QCOMPARE(board.playingPadIndex(), -1);
        QVERIFY(said().isEmpty());
    }

    // A track dropped on or dragged out of a pad never keeps playing there.
    void dropsAndClearsStopThePad()
    {
        auto node = makeNode();
        auto board = makeBoard(node.get());
        board->triggerPad(0, 0);
        // Emitting the pad's own signals replaces a real drag and drop, so this covers what the
        // board does with a drop, not how the pad recognises one.
        emit board->pad(0, 0)->padDataDropped(8, m_short, QStringLiteral("Horn"), 0.5);
        QCOMPARE(board->playingPadIndex(), -1);
        // The open file belongs to the old track, so it must be closed when the pad takes uid 8.
        QVERIFY(!node->isFileOpen());
        QCOMPARE(board->padUid(0, 0), 8);
        board->triggerPad(0, 1);
        emit board->pad(0, 1)->draggedOut();
        QCOMPARE(board->playingPadIndex(), -1);
        QVERIFY(board->isPadEmpty(0, 1));
        board->triggerPad(2, 4);
        board->clearPadsWithUid(7);
        QCOMPARE(board->playingPadIndex(), -1);
        QVERIFY(board->isPadEmpty(2, 4));

        QSignalSpy rows(board.get(), &SoundboardWidget::padLibraryRowDropped);
        QSignalSpy files(board.get(), &SoundboardWidget::padAudioFileDropped);
        QSignalSpy urls(board.get(), &SoundboardWidget::padAudioUrlDropped);
        // The board passes these drops on with bank and pad put in front, so (5, 42) on bank 3 pad
        // 15 arrives as 3, 15, 5, 42. The pads themselves do not know their bank from such a
        // signal.
        emit board->pad(3, 15)->libraryRowDropped(5, 42);
        emit board->pad(1, 2)->fileUrlDropped(m_short);
        emit board->pad(0, 7)->audioUrlDropped(QStringLiteral("https://radio.example.org/a"));
        QCOMPARE(rows.count(), 1);
        QCOMPARE(rows.first(), (QList<QVariant> { 3, 15, 5, 42 }));
        QCOMPARE(files.first(), (QList<QVariant> { 1, 2, m_short }));
        QCOMPARE(urls.first(),
            (QList<QVariant> { 0, 7, QStringLiteral("https://radio.example.org/a") }));

        board->setLibraryId(QStringLiteral("lib-1"));
        QCOMPARE(board->pad(2, 9)->libraryId(), QStringLiteral("lib-1"));
    }

    // ------------------------------------------------------------ streams

    void streamPadPlaysFromIcecast()
    {
        IcecastServer server;
        QVERIFY(server.start(8192));
        const QStringList mp3 { QStringLiteral("-c:a"), QStringLiteral("libmp3lame"),
            QStringLiteral("-b:a"), QStringLiteral("64k"), QStringLiteral("-f"),
            QStringLiteral("mp3") };
        QVERIFY(
            server.startSineSource(QStringLiteral("/live.mp3"), mp3, QStringLiteral("audio/mpeg"))
            >= 0);
        auto node = makeNode();
        auto board = makeBoard(node.get());
        // A live stream has no known length, hence the duration of 0.
        board->assignPad(
            0, 2, 12, server.listenUrl(QStringLiteral("/live.mp3")), QStringLiteral("Live"), 0.0);
        // The trigger returns before the connection exists. The pad is first the connecting one
        // and becomes the playing one later; the two indexes are not set at the same time.
        QCOMPARE(board->triggerPad(0, 2), 0);
        QCOMPARE(board->connectingPadIndex(), 2);
        QVERIFY(board->pad(0, 2)->isConnecting());
        QCOMPARE(board->pad(0, 2)->accessibleDescription(), QStringLiteral("Connecting..."));
        // The wait runs the event loop, which the result of the open needs to get back to the
        // board.
        QTRY_COMPARE_WITH_TIMEOUT(board->playingPadIndex(), 2, 20000);
        QCOMPARE(board->connectingPadIndex(), -1);
        QVERIFY(node->isActive());
        QVERIFY(node->isNetworkStream());
        QCOMPARE(board->pad(0, 2)->accessibleDescription(), QStringLiteral("Playing"));
        QCOMPARE(board->currentPadUid(), 12);
        QCOMPARE(said(), QStringList { "Pad 3: Live, connecting. Pad 3: Live, playing" });
        pump(*node, 4);
        m_clock->advanceMs(50);
        // Preset to 1 so that the zeros below prove the call wrote them. It returns true because a
        // pad is playing, even though a stream has no progress to show.
        double fraction = 1.0;
        double remaining = 1.0;
        QVERIFY(board->playbackProgress(fraction, remaining));
        QCOMPARE(fraction, 0.0);
        QCOMPARE(remaining, 0.0);

        // A file pad takes over at once.
        QCOMPARE(board->triggerPad(0, 0), 0);
        QCOMPARE(board->playingPadIndex(), 0);
        QCOMPARE(node->getFilePath(), m_jingle);
        // The node is a local of the test, so wait until no open uses it before it goes out of
        // scope.
        QTRY_VERIFY_WITH_TIMEOUT(!SoundboardWidget::isOpenInFlight(node.get()), 5000);
    }

    // A second trigger while the first still connects cancels it; the late
    // result of the cancelled open changes nothing.
    void secondTriggerCancelsAConnectingPad()
    {
        SilentTcpPeer peer;
        // The peer accepts the connection and then says nothing, so the open stays blocked until
        // it is cancelled.
        QVERIFY(peer.start(SilentTcpPeer::AcceptAndHold));
        auto node = makeNode();
        auto board = makeBoard(node.get());
        board->assignPad(0, 2, 12, QStringLiteral("http://127.0.0.1:%1/live.mp3").arg(peer.port()),
            QStringLiteral("Live"), 0.0);
        QCOMPARE(board->triggerPad(0, 2), 0);
        // Gives the pool task time to get into the blocking open; cancelling earlier would test a
        // different path.
        QTest::qWait(150);
        QVERIFY(SoundboardWidget::isOpenInFlight(node.get()));
        QElapsedTimer timer;
        timer.start();
        QCOMPARE(board->triggerPad(0, 2), 0);
        // Cancelling must return at once and not wait for the blocked open, since it runs on the
        // thread of the user interface.
        QVERIFY(timer.elapsed() < 100);
        QCOMPARE(board->connectingPadIndex(), -1);
        QVERIFY(!board->pad(0, 2)->isConnecting());
        // Once the open has ended, a further 50 ms lets its queued result reach the board, which
        // must ignore it. Checking sooner could pass before the result had arrived.
        QTRY_VERIFY_WITH_TIMEOUT(!SoundboardWidget::isOpenInFlight(node.get()), 5000);
        QTest::qWait(50);
        QCOMPARE(board->playingPadIndex(), -1);
        QVERIFY(!node->isFileOpen());
        QCOMPARE(said(), QStringList { "Pad 3: Live, connecting. Pad 3: Live, cancelled" });

        // Connecting again, then another pad: that one plays, the stream never.
        board->triggerPad(0, 2);
        QTest::qWait(100);
        // Takes over while the stream is still connecting, so the file must open and stay open
        // when the aborted stream attempt finishes.
        QCOMPARE(board->triggerPad(0, 0), 0);
        QCOMPARE(board->playingPadIndex(), 0);
        QVERIFY(!board->pad(0, 2)->isConnecting());
        QTRY_VERIFY_WITH_TIMEOUT(!SoundboardWidget::isOpenInFlight(node.get()), 5000);
        QTest::qWait(50);
        QCOMPARE(board->playingPadIndex(), 0);
        QCOMPARE(node->getFilePath(), m_jingle);
        QVERIFY(node->isActive());
    }

    void openCancelledBeforeItsTaskRanNeverOpensTheNode()
    {
        QThreadPool *pool = QThreadPool::globalInstance();
        QSemaphore gate;
        // Each worker of the global pool is occupied by a task waiting on the semaphore, so the
        // board's open stays in the queue until the gate is released.
        const int workers = pool->maxThreadCount();
        for (int i = 0; i < workers; ++i)
            pool->start([&gate] { gate.acquire(); });
        auto node = makeNode();
        auto board = makeBoard(node.get());
        board->assignPad(
            0, 2, 12, QStringLiteral("http://127.0.0.1:9/none.mp3"), QStringLiteral("Live"), 0.0);
        board->triggerPad(0, 2);
        QCOMPARE(board->connectingPadIndex(), 2);
        // The file pad plays although the pool is full, which shows that opening a local file does
        // not wait for a pool task.
        QCOMPARE(board->triggerPad(0, 0), 0);
        QCOMPARE(board->playingPadIndex(), 0);
        // Frees all the blocked tasks; they refer to the local semaphore and must get past it
        // before the test ends. The cancelled open now runs with another file already on the node
        // and must not replace it.
        gate.release(workers);
        QTRY_VERIFY_WITH_TIMEOUT(!SoundboardWidget::isOpenInFlight(node.get()), 5000);
        QTest::qWait(50);
        QCOMPARE(node->getFilePath(), m_jingle);
        QVERIFY(node->isActive());
        QCOMPARE(board->playingPadIndex(), 0);
        // A cancelled open is not a failure, so it must not be announced as one.
        QVERIFY(!said().join(QLatin1Char('|')).contains(QLatin1String("could not be opened")));
    }

    void failedStreamIsAnnouncedAssertively()
    {
        auto node = makeNode();
        auto board = makeBoard(node.get());
        board->assignPad(
            0, 2, 12, QStringLiteral("http://127.0.0.1:9/none.mp3"), QStringLiteral("Live"), 0.0);
        board->triggerPad(0, 2);
        // Failing to connect can take a while, hence the long limit. The connecting index
        // returning to -1 marks the end of the attempt.
        QTRY_COMPARE_WITH_TIMEOUT(board->connectingPadIndex(), -1, 25000);
        QCOMPARE(board->playingPadIndex(), -1);
        QVERIFY(!board->pad(0, 2)->isConnecting());
        // The failure comes first although it happened last: assertive text is spoken at once,
        // while the polite one is held until the clock moves in said().
        QCOMPARE(said(),
            (QStringList { "!Pad 3: Live, could not be opened", "Pad 3: Live, connecting" }));
    }

    // The check the pool task hands the node runs under its open lock, after
    // the abort flag was reset: an open no longer wanted leaves what is open.
    void openNoLongerWantedLeavesTheNodeAlone()
    {
        auto node = makeNode();
        QCOMPARE(node->openFile(m_jingle, false), APFileSourceNode::NoError);
        int asked = 0;
        // The callback is asked once and answers no, so the open reports Aborted and the first
        // file stays open and unchanged.
        QCOMPARE(node->openFile(m_short, false,
                     [&asked] {
                         ++asked;
                         return false;
                     }),
            APFileSourceNode::Aborted);
        QCOMPARE(asked, 1);
        QVERIFY(node->isFileOpen());
        QCOMPARE(node->getFilePath(), m_jingle);
        QCOMPARE(node->openFile(m_short, false, [] { return true; }), APFileSourceNode::NoError);
        QCOMPARE(node->getFilePath(), m_short);
    }

    // The node outlives an open running on it even when board and owner let
    // go at once.
    void deletingBoardAndNodeDuringAnOpenIsClean()
    {
        SilentTcpPeer peer;
        QVERIFY(peer.start(SilentTcpPeer::AcceptAndHold));
        // Ownership leaves the smart pointer because the node is to be deleted by the callback
        // below, at a moment the test does not choose.
        APFileSourceNode *node = makeNode().release();
        auto board = makeBoard(node);
        board->assignPad(0, 2, 12, QStringLiteral("http://127.0.0.1:%1/live.mp3").arg(peer.port()),
            QStringLiteral("Live"), 0.0);
        board->triggerPad(0, 2);
        QTest::qWait(100);
        // The board goes first, while the open is still blocked on the silent peer, so what
        // follows cannot depend on the board.
        board.reset();
        bool deleted = false;
        // The callback runs once no open uses the node; deleting it directly would pull it from
        // under the pool thread. The flag is captured by reference, so the wait below must stay in
        // the same scope.
        SoundboardWidget::deleteNodeWhenIdle(node, [node, &deleted] {
            delete node;
            deleted = true;
        });
        QTRY_VERIFY_WITH_TIMEOUT(deleted, 5000);
    }

    void replacingTheSourceEndsWhatRanOnTheOldOne()
    {
        auto node = makeNode();
        auto board = makeBoard(node.get());
        board->triggerPad(0, 0);
        auto second = makeNode();
        // Changing the node ends playback on the board's side: pad and index are reset, but the
        // old node is not stopped.
        board->setFileSourceNode(second.get());
        QCOMPARE(board->playingPadIndex(), -1);
        QVERIFY(!board->pad(0, 0)->isPlaying());
        QVERIFY(node->isActive()); // the owner's node, left to the owner
        // The old node's end no longer reaches the board.
        QCOMPARE(board->triggerPad(0, 1), 0);
        // Pad 1 now plays on the second node. If the old node were still connected, its end signal
        // would stop that pad and set the index to -1.
        emit node->playbackFinished();
        QCOMPARE(board->playingPadIndex(), 1);
    }
};

ORVIX_TEST_MAIN(TestSoundboardWidget)
#include "tst_SoundboardWidget.moc"
