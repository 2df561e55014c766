/*
 * Drives a PlayerWindow through its decks, sliders and buttons and checks the effect on audio
 * nodes that belong to no running chain. The tests hand gain and file source nodes to the window
 * through its attach calls, then read back gains, open files, cue counts or cover pictures. The
 * window is given plain pointers to nodes on the test's stack, so tests that attach nodes pass
 * nulls before they return. All tests share the settings and the long tone that initTestCase()
 * prepares.
 */
#include "LibraryMediaFixtures.h"
#include "LibraryTestRig.h"
#include "TestGuard.h"
#include "WorkerThread.h"
#include "audio/APGainNode.h"
#include "library/ImportWorker.h"
#include "player/DeckCrossfade.h"
#include "player/PlayerWindow.h"
#include "settings/SettingsManager.h"
#include "sources/APFileSourceNode.h"
#include "player/DeckWidget.h"
#include "widgets/FloatSlider.h"
#include "player/SoundboardWidget.h"

#include <QApplication>
#include <QBuffer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

// The player window's side of the audio chain on standalone nodes: the
// equal-power crossfade law read back from the gain nodes, on-air rules,
// pre-listen toggles and the monitor, the deck snapshot across a detach and
// re-attach, the sound board's on-air gain, and the on-air cover.
class TestPlayerAudioHookup : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Path of a 30 second tone without a cover picture, made once in initTestCase() and only read
    // afterwards.
    QString m_long;

    // Takes back every node the window may hold: deck, sound board and preview. It also stops a
    // playing deck and closes its source, so anything to be kept must be captured before the call.
    static void detachAll(PlayerWindow &w)
    {
        w.attachDeckNodes(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
            nullptr, nullptr);
        w.attachSoundboardNodes(nullptr, nullptr, nullptr, nullptr, nullptr);
        w.setPreviewNodes(nullptr, nullptr);
    }
    static QPixmap solid(const QColor &color)
    {
        QPixmap pixmap(8, 8);
        pixmap.fill(color);
        return pixmap;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // The settings object is a single shared instance, so it is pointed at a file in the
        // temporary folder before any test builds a window.
        SettingsManager::instance()->init(m_dir.filePath(QStringLiteral("ORVIX.ini")));
        SettingsManager::instance()->loadFromFile();
        m_long = m_dir.filePath(QStringLiteral("long.wav"));
        // Long enough for the seek to 12.3 seconds in the rebuild test, with plenty left to play.
        QVERIFY(LibraryMediaFixtures::makeTone(m_long, 30.0));
    }

    // Equal power means gain A is cos(x * pi/2) and gain B is sin(x * pi/2), so their squares add
    // up to 1: in the middle both are about 0.7071, and 0.5 + 0.5 = 1. A deck that is off air gets
    // 0 and leaves the other's gain as it was.
    void crossfadeLawFromTheGainNodes_data()
    {
        QTest::addColumn<double>("position");
        QTest::addColumn<bool>("aOnAir");
        QTest::addColumn<bool>("bOnAir");
        QTest::addColumn<double>("gainA");
        QTest::addColumn<double>("gainB");
        QTest::newRow("all A") << 0.0 << true << true << 1.0 << 0.0;
        // In floating point cos(pi/2) is about 6.12e-17 and not 0, so the row computes it.
        // QCOMPARE allows only a relative error here, and a plain 0 would not match.
        QTest::newRow("all B") << 1.0 << true << true << std::cos(M_PI / 2) << 1.0;
        QTest::newRow("middle") << 0.5 << true << true << 0.70710678118654757
                                << 0.70710678118654746;
        QTest::newRow("A off air at 0") << 0.0 << false << true << 0.0 << 0.0;
        QTest::newRow("B off air at the middle") << 0.5 << true << false << 0.70710678118654757
                                                 << 0.0;
        QTest::newRow("both off air") << 0.5 << false << false << 0.0 << 0.0;
    }
    void crossfadeLawFromTheGainNodes()
    {
        QFETCH(double, position);
        QFETCH(bool, aOnAir);
        QFETCH(bool, bOnAir);
        QFETCH(double, gainA);
        QFETCH(double, gainB);
        APGainNode a, b;
        PlayerWindow w;
        w.deckA()->setOnAir(aOnAir);
        w.deckB()->setOnAir(bOnAir);
        // The seventh and eighth places are the crossfade gains of decks A and B; the other nodes
        // can stay null for this test.
        w.attachDeckNodes(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &a, &b, nullptr,
            nullptr);
        w.crossfade()->applyCrossfadeGains(position);
        QCOMPARE(a.linearGain(), gainA);
        QCOMPARE(b.linearGain(), gainB);
        // True only for the row "all B". It pins down that the law's own tiny value reaches the
        // node and is not rounded to silence.
        if (position == 1.0 && aOnAir)
            QVERIFY(a.linearGain() > 6.1e-17 && a.linearGain() < 6.2e-17); // not exactly 0
        detachAll(w);
    }

    // Follows the law through the three ways it gets applied without a direct call: attaching
    // nodes, moving the slider and switching a deck on or off air.
    void sliderAttachAndOnAirApplyTheLaw()
    {
        APGainNode a, b;
        PlayerWindow w;
        w.deckA()->setOnAir(true);
        w.deckB()->setOnAir(true);
        FloatSlider *slider = w.crossfaderSlider();
        // Moved before any node is attached, so the gains checked next can only come from the
        // attach itself.
        slider->setValue(slider->maximum());
        // Attaching applies the law at the slider's place.
        w.attachDeckNodes(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &a, &b, nullptr,
            nullptr);
        QCOMPARE(b.linearGain(), 1.0);
        // A bound is used in place of 0, because the cosine at the far end leaves about 6.1e-17.
        QVERIFY(std::abs(a.linearGain()) < 1e-16);
        slider->setValue(0);
        QCOMPARE(a.linearGain(), 1.0);
        QCOMPARE(b.linearGain(), 0.0);
        // Off air silences deck A at once, whatever the slider says; back on restores it.
        w.deckA()->onAirButton()->click();
        QVERIFY(!w.deckA()->isOnAir());
        QCOMPARE(a.linearGain(), 0.0);
        // Moving the slider applies the law again, and that must not bring back a deck that is off
        // air.
        slider->setValue(slider->maximum() / 4);
        QCOMPARE(a.linearGain(), 0.0);
        w.deckA()->onAirButton()->click();
        // The position is worked out from the value the slider really holds, so the check stands
        // even if a quarter of the range does not come out exactly.
        const double x = double(slider->value()) / slider->maximum();
        QCOMPARE(a.linearGain(), std::cos(x * M_PI / 2));
        QCOMPARE(b.linearGain(), std::sin(x * M_PI / 2));
        detachAll(w);
    }

    void cueButtonsNeedAMonitorDevice()
    {
        PlayerWindow w;
        w.setMonitorDeviceAvailable(true);
        w.deckA()->setCueEnabled(true);
        w.setSoundboardCue(true);
        QCOMPARE(w.activeCueCount(), 2);
        // Losing the device has to switch off the cues that are on as well as disable the buttons;
        // otherwise the count would stay at 2 with no way to clear it from the buttons.
        w.setMonitorDeviceAvailable(false);
        QVERIFY(!w.chainHandover()->isMonitorDeviceAvailable());
        for (QPushButton *cue :
            { w.deckA()->findChild<QPushButton *>(QStringLiteral("cueButton")),
                w.deckB()->findChild<QPushButton *>(QStringLiteral("cueButton")),
                w.soundboard()->cueButton() }) {
            // findChild() returns null if the object name does not match, so this has to come
            // before the button is used.
            QVERIFY(cue);
            QVERIFY(!cue->isEnabled());
            QVERIFY(!cue->isChecked());
            QCOMPARE(cue->toolTip(), QStringLiteral("No monitor device selected"));
        }
        QCOMPARE(w.activeCueCount(), 0);
        QVERIFY(!w.isAnyCueActive());
        w.setMonitorDeviceAvailable(true);
        QVERIFY(w.soundboard()->cueButton()->isEnabled());
    }

    // The count covers four sources: the two decks, the sound board and the preview. The first
    // three are cleared together, while the preview flag has its own way of ending.
    void cueSourcesAreCountedAndForwarded()
    {
        PlayerWindow w;
        w.setMonitorDeviceAvailable(true);
        QSignalSpy deckCues(&w, &PlayerWindow::deckCueChanged);
        QSignalSpy boardCues(&w, &PlayerWindow::soundboardCueChanged);
        QSignalSpy previewCues(&w, &PlayerWindow::previewCueChanged);
        QCOMPARE(w.activeCueCount(), 0);
        w.setDeckCue(1, true);
        QVERIFY(w.isDeckCueActive(1));
        QVERIFY(!w.isDeckCueActive(0));
        QCOMPARE(deckCues.count(), 1);
        QCOMPARE(deckCues.at(0), QVariantList({ 1, true }));
        // Decks are numbered 0 and 1. Other numbers are ignored, and the count below stays at 1.
        w.setDeckCue(2, true); // no such deck
        w.setDeckCue(-1, true);
        QVERIFY(!w.isDeckCueActive(2));
        QCOMPARE(w.activeCueCount(), 1);
        w.setDeckCue(0, true);
        w.setSoundboardCue(true);
        QVERIFY(w.isSoundboardCueActive());
        QCOMPARE(boardCues.count(), 1);
        w.setPreviewCueActive(true);
        // Setting the same state again must not send a second signal, hence the count of 1.
        w.setPreviewCueActive(true);
        QCOMPARE(previewCues.count(), 1);
        QCOMPARE(w.activeCueCount(), 4);
        w.clearAllCues();
        QCOMPARE(w.activeCueCount(), 1); // the preview flag is the dialog's
        QVERIFY(w.isAnyCueActive());
        // The preview nodes going away clear the flag without a signal.
        APFileSourceNode preview(48000, 2, 0.05f);
        APGainNode previewGain;
        // Handing over real nodes leaves the flag as it is; only the nulls below take it down.
        // They are also needed because these two nodes are declared after the window and so are
        // destroyed before it.
        w.setPreviewNodes(&preview, &previewGain);
        QVERIFY(w.crossfade()->isPreviewCueActive());
        w.setPreviewNodes(nullptr, nullptr);
        QVERIFY(!w.crossfade()->isPreviewCueActive());
        QCOMPARE(previewCues.count(), 1);
        QVERIFY(!w.isAnyCueActive());
    }

    // Plays out a rebuild of the audio chain in its required order: capture the deck states,
    // detach the old nodes, attach the new ones, then restore. Capturing after the detach would
    // find a stopped deck.
    void rebuildResumesTheDeckWhereItPlayed()
    {
        APFileSourceNode oldA(48000, 2, 0.05f), newA(48000, 2, 0.05f);
        APGainNode oldFadeA, oldFadeB, fadeA, fadeB;
        PlayerWindow w;
        w.deckA()->setOnAir(true);
        w.deckB()->setOnAir(true);
        // Near the middle both gains are about 0.707, well away from 0 and from the 0.25 set
        // later, so a step that was left out shows up.
        w.crossfaderSlider()->setValue(w.crossfaderSlider()->maximum() / 2);
        w.attachDeckNodes(&oldA, nullptr, nullptr, nullptr, nullptr, nullptr, &oldFadeA,
            &oldFadeB, nullptr, nullptr);
        QVERIFY(w.deckA()->loadTrack(m_long, QStringLiteral("Long"), {}, {}, {}, false, false, {}));
        // A position away from the start tells a real resume from a file that was merely opened
        // again.
        QVERIFY(w.deckA()->seekTo(12.3));
        w.deckA()->play();
        QTRY_VERIFY(w.deckA()->isPlaying());
        w.m_lastLoadedLibraryRow = -1;

        const PlayerDeckStates states = w.captureDeckStates();
        QVERIFY(states.deckA.playing);
        QVERIFY(states.deckA.open);
        QCOMPARE(states.deckA.location, m_long);
        QVERIFY(std::abs(states.deckA.positionSeconds - 12.3) < 0.1);
        // Deck B never had a source node or a track, so its state must say that there is nothing
        // to reopen.
        QVERIFY(!states.deckB.open);
        QCOMPARE(states.lastLoadedLibraryRow, -1);

        detachAll(w);
        QVERIFY(!w.deckA()->isPlaying());
        QVERIFY(!oldA.isFileOpen()); // the old source closed before it goes
        QCOMPARE(w.deckA()->fileSourceNode(), nullptr);
        // The handover object must forget its pointers too, not only the deck widget.
        QCOMPARE(w.chainHandover()->deckNodes().deckACrossfadeGain, nullptr);

        w.attachDeckNodes(&newA, nullptr, nullptr, nullptr, nullptr, nullptr, &fadeA, &fadeB,
            nullptr, nullptr);
        fadeA.setLinearGain(0.25); // as a fresh chain might leave it
        fadeB.setLinearGain(0.25);
        // Has to come after the attach, as the file is opened again in the new source node. It
        // also applies the crossfade law once more, which replaces the 0.25 on both gains.
        w.restoreDeckStates(states);
        // Checked without waiting: the deck must already be playing when restoreDeckStates()
        // returns.
        QVERIFY(w.deckA()->isPlaying());
        QVERIFY(newA.isFileOpen());
        QVERIFY(std::abs(w.deckA()->positionSeconds() - 12.3) < 0.1);
        const double x = double(w.crossfaderSlider()->value()) / w.crossfaderSlider()->maximum();
        QCOMPARE(fadeA.linearGain(), std::cos(x * M_PI / 2));
        QCOMPARE(fadeB.linearGain(), std::sin(x * M_PI / 2));
        w.deckA()->stop();
        detachAll(w);
    }

    // The on-air state lives in the sound board, not in the node. Each attach copies it to the new
    // gain node, and each click after that changes only the node attached at the time.
    void soundboardOnAirGainFollowsLiveFromTheAttach()
    {
        APGainNode first, second;
        PlayerWindow w;
        // Set before the attach, so that the 0.0 below can only have been applied by the attach.
        w.soundboard()->setOnAir(false);
        w.attachSoundboardNodes(nullptr, nullptr, nullptr, &first, nullptr);
        QCOMPARE(first.linearGain(), 0.0); // a fresh node would be at 1.0
        w.soundboard()->onAirButton()->click();
        QCOMPARE(first.linearGain(), 1.0);
        detachAll(w);
        w.attachSoundboardNodes(nullptr, nullptr, nullptr, &second, nullptr);
        QCOMPARE(second.linearGain(), 1.0);
        w.soundboard()->onAirButton()->click();
        QCOMPARE(second.linearGain(), 0.0);
        QCOMPARE(first.linearGain(), 1.0); // the detached node is left alone
        detachAll(w);
    }

    // Gives each possible source its own colour, red for deck A's file, green for deck B's and
    // blue for the library, so the colour that comes back tells which one was picked. On-air decks
    // that play come first, A before B, then the deck of a running show.
    void onAirCoverPicksDeckADeckBShowDeckThenLibrary()
    {
        LibraryTestRig rig;
        if (!QFileInfo::exists(rig.file())) {
            // Opened and closed once if the library file is not there yet, so that this is done
            // before the import starts. The library is opened again only after the worker is gone.
            rig.lib->open();
            rig.lib->close();
        }
        const QString wav = m_dir.filePath(QStringLiteral("cover.wav"));
        QVERIFY(LibraryMediaFixtures::makeTone(wav, 2.0));
        {
            ImportWorker worker(rig.dir.path(), rig.dir.path(), { wav },
                ImportWorker::CopyIntoStore, {});
            WorkerThread thread(&worker);
            thread.run();
        }
        QVERIFY(rig.lib->open());
        QImage blue(16, 16, QImage::Format_RGB32);
        blue.fill(Qt::blue);
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        QVERIFY(buffer.open(QIODevice::WriteOnly));
        QVERIFY(blue.save(&buffer, "JPG"));
        // The imported tone is the only track, and uid 1 is used for it here and again further
        // down.
        QVERIFY(rig.lib->storeTrackCover(1, jpeg));

        // Two files with pictures of their own: red and green.
        QStringList covered;
        for (const QColor &color : { QColor(Qt::red), QColor(Qt::green) }) {
            // name() gives text such as #ff0000; dropping the first character makes the files
            // ff0000.png and ff0000.mp3.
            const QString png = m_dir.filePath(color.name().mid(1) + QStringLiteral(".png"));
            QImage picture(16, 16, QImage::Format_RGB32);
            picture.fill(color);
            QVERIFY(picture.save(png));
            covered << m_dir.filePath(color.name().mid(1) + QStringLiteral(".mp3"));
            QVERIFY(LibraryMediaFixtures::makeTagged(
                covered.last(), QStringLiteral("mp3"), color.name(), png, 20.0));
        }
        // Looks at the middle pixel and allows 39 steps per channel, since a JPEG seldom gives
        // back the exact colour. Red, green and blue differ by 255 in two channels, so they cannot
        // be mistaken for one another.
        auto isColour = [](const QImage &image, int r, int g, int b) {
            if (image.isNull())
                return false;
            const QColor c = image.pixelColor(image.width() / 2, image.height() / 2);
            return std::abs(c.red() - r) < 40 && std::abs(c.green() - g) < 40
                && std::abs(c.blue() - b) < 40;
        };

        APFileSourceNode nodeA(48000, 2, 0.05f), nodeB(48000, 2, 0.05f);
        PlayerWindow w;
        // The first and third places are the file sources of decks A and B. No gain nodes are
        // needed, because the cover depends on deck state alone.
        w.attachDeckNodes(&nodeA, nullptr, &nodeB, nullptr, nullptr, nullptr, nullptr, nullptr,
            nullptr, nullptr);
        w.applyPlayerSettings();
        QCOMPARE(w.libraryTrackCount(), 1);
        QVERIFY(w.currentOnAirCover().isNull()); // nothing plays, no show

        QVERIFY(w.deckA()->loadTrack(covered.at(0), {}, {}, {}, {}, false, false, {}));
        QVERIFY(w.deckB()->loadTrack(covered.at(1), {}, {}, {}, {}, false, false, {}));
        w.deckA()->setOnAir(true);
        w.deckB()->setOnAir(true);
        w.deckA()->play();
        w.deckB()->play();
        QTRY_VERIFY(w.deckA()->isPlaying() && w.deckB()->isPlaying());
        QVERIFY(isColour(w.currentOnAirCover(), 255, 0, 0));
        // Deck A goes on playing but is off air, so the choice moves on to deck B.
        w.deckA()->setOnAir(false);
        QVERIFY(isColour(w.currentOnAirCover(), 0, 255, 0));
        w.deckB()->stop();
        QTRY_VERIFY(!w.deckB()->isPlaying());
        QVERIFY(w.currentOnAirCover().isNull()); // A plays off air, B is stopped, no show

        // The show's deck: the file's own picture, else the library's cover of its track.
        w.m_show->m_showRunning = true;
        w.m_show->m_showCurrentDeck = w.deckB();
        QVERIFY(isColour(w.currentOnAirCover(), 0, 255, 0));
        // The tone has no picture of its own, so from here on only the library can supply a cover,
        // looked up by the uid kept for the deck.
        QVERIFY(w.deckB()->loadTrack(m_long, {}, {}, {}, {}, false, false, {}));
        QVERIFY(w.currentOnAirCover().isNull()); // no uid on the deck
        w.m_deckBLoadedUid = 1;
        QVERIFY(isColour(w.currentOnAirCover(), 0, 0, 255));
        w.m_deckBLoadedUid = 77; // no such row
        QVERIFY(w.currentOnAirCover().isNull());
        // Cleared before the window goes, so that it is not torn down as if a show were running.
        // Deck A has been playing off air all along and is stopped next.
        w.m_show->m_showRunning = false;
        w.deckA()->stop();
        detachAll(w);
    }
};

// Written out by hand because the order matters: the home folder is isolated before the
// application object exists, and the search path and connection guard are in place before any test
// builds a window. A full QApplication is needed for the widgets.
int main(int argc, char **argv)
{
    TestGuard::isolateHome();
    QApplication app(argc, argv);
    // Lets paths starting with icons: resolve to the dark image folder of the source tree.
    QDir::setSearchPaths(
        QStringLiteral("icons"), { TestGuard::sourceDir() + QStringLiteral("/images/dark") });
    TestGuard::installConnectionGuard();
    TestPlayerAudioHookup tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}
#include "tst_PlayerAudioHookup.moc"
