#include "DeckRig.h"
#include "HttpFileServer.h"
#include "IcecastServer.h"
#include "LibraryMediaFixtures.h"
#include "MessageCapture.h"
#include "SilentTcpPeer.h"
#include "SoundFixtures.h"
#include "TestGuard.h"
#include "audio/APGainNode.h"
#include "foundation/AppLook.h"
#include "foundation/ColorScheme.h"
#include "foundation/Util.h"
#include "library/CuePoint.h"
#include "sources/APFileSourceNode.h"
#include "player/DeckWidget.h"
#include "widgets/DragDropFormats.h"
#include "widgets/FloatSlider.h"
#include "widgets/SourceOpenRegistry.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTimer>
#include <QUrl>
#include <QTextDocument>
#include <QtTest>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

Q_DECLARE_METATYPE(DeckState)

namespace {

using DeckRig::cue;
using DeckRig::makeNode;

// Holds the open made on one thread inside the node's clock, which the open
// asks first under the node's open lock: there no abort reaches it, until the
// test lets it go. Other threads read the wall clock as ever.
class OpenHold
{
public:
    APFileSourceNode::Clock clock()
    {
        return [this] {
            std::unique_lock lock(m_mutex);
            if (std::this_thread::get_id() == m_holder && !m_released) {
                m_held = true;
                m_changed.notify_all();
                m_changed.wait(lock, [this] { return m_released; });
            }
            return QDateTime::currentMSecsSinceEpoch();
        };
    }
    void holdThisThread()
    {
        const std::lock_guard lock(m_mutex);
        m_holder = std::this_thread::get_id();
    }
    bool waitUntilHeld(int ms)
    {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::milliseconds(ms), [this] { return m_held; });
    }
    void release()
    {
        const std::lock_guard lock(m_mutex);
        m_released = true;
        m_changed.notify_all();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::thread::id m_holder;
    bool m_held = false;
    bool m_released = false;
};

QLabel *label(DeckWidget &deck, const char *name)
{
    return deck.findChild<QLabel *>(QLatin1String(name));
}

// Closes every message box that shows up, counting them.
struct BoxCloser
{
    int shown = 0;
    QTimer timer;
    BoxCloser()
    {
        timer.setInterval(10);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                ++shown;
                box->done(QMessageBox::Ok);
            }
        });
        timer.start();
    }
};

} // namespace

class TestDeckWidget : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_file200;
    QString m_file250;
    QString m_leadingSilence;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QDir::setSearchPaths(QStringLiteral("icons"), { AppLook::iconFolder(ColorScheme::Dark) });
        m_file200 = m_dir.filePath(QStringLiteral("Song.final.wav"));
        m_file250 = m_dir.filePath(QStringLiteral("long.wav"));
        QVERIFY(
            SoundFixtures::sox({ QStringLiteral("-n"), QStringLiteral("-r"), QStringLiteral("8000"),
                QStringLiteral("-c"), QStringLiteral("1"), m_file200, QStringLiteral("synth"),
                QStringLiteral("200"), QStringLiteral("sine"), QStringLiteral("440") }));
        m_leadingSilence = m_dir.filePath(QStringLiteral("lead.wav"));
        QVERIFY(SoundFixtures::sox({ QStringLiteral("-n"), QStringLiteral("-r"),
            QStringLiteral("8000"), QStringLiteral("-c"), QStringLiteral("1"), m_leadingSilence,
            QStringLiteral("synth"), QStringLiteral("6"), QStringLiteral("sine"),
            QStringLiteral("440"), QStringLiteral("pad"), QStringLiteral("2"),
            QStringLiteral("0") }));
        QVERIFY(
            SoundFixtures::sox({ QStringLiteral("-n"), QStringLiteral("-r"), QStringLiteral("8000"),
                QStringLiteral("-c"), QStringLiteral("1"), m_file250, QStringLiteral("synth"),
                QStringLiteral("250"), QStringLiteral("sine"), QStringLiteral("440") }));
    }

    void formatTime_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0 << "00:00";
        QTest::newRow("minute") << 65 << "01:05";
        QTest::newRow("last below an hour") << 3599 << "59:59";
        QTest::newRow("an hour") << 3600 << "1:00:00";
        QTest::newRow("negative") << -3 << "00:00";
    }
    void formatTime()
    {
        QFETCH(int, seconds);
        QFETCH(QString, text);
        QCOMPARE(DeckWidget::formatTime(seconds), text);
    }

    // Every icon the form and the transport name is among the resources of
    // both colour schemes.
    void iconsNamedByTheDeckExist_data()
    {
        QTest::addColumn<int>("scheme");
        QTest::newRow("dark") << int(ColorScheme::Dark);
        QTest::newRow("light") << int(ColorScheme::Light);
    }
    void iconsNamedByTheDeckExist()
    {
        QFETCH(int, scheme);
        const QString folder = AppLook::iconFolder(ColorScheme::Scheme(scheme));
        QDir::setSearchPaths(QStringLiteral("icons"), { folder });
        const auto restore = qScopeGuard([] {
            QDir::setSearchPaths(
                QStringLiteral("icons"), { AppLook::iconFolder(ColorScheme::Dark) });
        });
        for (const char *name : { "eject.png", "play.png", "pause.png", "stop.png", "repeat.png",
                 "cue-prev.svg", "cue-next.svg" }) {
            const QString path = QStringLiteral("icons:") + QLatin1String(name);
            QVERIFY2(QFile::exists(path), qPrintable(path));
        }
        DeckWidget deck;
        for (const char *button : { "ejectButton", "prevCueButton", "nextCueButton",
                 "playPauseButton", "stopButton", "repeatButton" }) {
            auto *b = deck.findChild<QPushButton *>(QLatin1String(button));
            QVERIFY2(b && !b->icon().pixmap(12, 12).isNull(), button);
        }
    }

    void deckWithoutSourceDoesNothing()
    {
        DeckWidget deck;
        deck.play();
        deck.pause();
        deck.stop();
        QVERIFY(!deck.seekTo(3.0));
        QVERIFY(!deck.isPlaying());
        QVERIFY(!deck.isLoaded());
        QVERIFY(!deck.hasTrack());
        QCOMPARE(deck.positionSeconds(), 0.0);
        QVERIFY(!deck.loadTrack(m_file200, {}, {}, {}, {}, false, false, std::nullopt));
        QCOMPARE(deck.deckState(), DeckState::Empty);
        QVERIFY(!deck.isPlayPauseEnabled());
    }

    // One row per transport step on a 200 s file.
    void fileTransportSteps_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<DeckState>("state");
        QTest::addColumn<bool>("playEnabled");
        QTest::addColumn<bool>("stopEnabled");
        QTest::addColumn<bool>("ejectEnabled");
        QTest::addColumn<QString>("toolTip");
        QTest::addColumn<int>("playStateChanges");
        QTest::newRow("empty") << "" << DeckState::Empty << false << false << false << "Play" << 0;
        QTest::newRow("loaded") << "load" << DeckState::Paused << true << true << true << "Play"
                                << 0;
        QTest::newRow("playing") << "load play" << DeckState::Playing << true << true << true
                                 << "Pause" << 1;
        QTest::newRow("playing twice")
            << "load play play" << DeckState::Playing << true << true << true << "Pause" << 1;
        QTest::newRow("paused") << "load play pause" << DeckState::Paused << true << true << true
                                << "Play" << 2;
        QTest::newRow("stopped") << "load play stop" << DeckState::Paused << true << true << true
                                 << "Play" << 2;
        QTest::newRow("crossfade hint") << "load xfade" << DeckState::Paused << true << true << true
                                        << "Play (crossfade from Deck B)" << 0;
        QTest::newRow("unloaded") << "load play unload" << DeckState::Empty << false << false
                                  << false << "Play" << 2;
    }
    void fileTransportSteps()
    {
        QFETCH(QString, steps);
        QFETCH(DeckState, state);
        QFETCH(bool, playEnabled);
        QFETCH(bool, stopEnabled);
        QFETCH(bool, ejectEnabled);
        QFETCH(QString, toolTip);
        QFETCH(int, playStateChanges);
        auto node = makeNode();
        DeckWidget deck;
        deck.setFileSourceNode(node.get());
        QSignalSpy playState(&deck, &DeckWidget::playStateChanged);
        for (const QString &step : steps.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (step == QLatin1String("load"))
                QVERIFY(deck.loadTrack(m_file200, {}, {}, {}, {}, false, false, std::nullopt));
            else if (step == QLatin1String("play"))
                deck.play();
            else if (step == QLatin1String("pause"))
                deck.pause();
            else if (step == QLatin1String("stop"))
                deck.stop();
            else if (step == QLatin1String("unload"))
                deck.unload();
            else if (step == QLatin1String("xfade"))
                deck.setCrossfadeSource(true, QStringLiteral("Deck B"));
        }
        QCOMPARE(deck.deckState(), state);
        QCOMPARE(deck.isPlayPauseEnabled(), playEnabled);
        QCOMPARE(deck.isStopEnabled(), stopEnabled);
        QCOMPARE(deck.isEjectEnabled(), ejectEnabled);
        QCOMPARE(deck.playPauseButton()->toolTip(), toolTip);
        QCOMPARE(deck.playPauseButton()->isChecked(), state == DeckState::Playing);
        // One signal per change of the active state, never two for one value.
        QCOMPARE(playState.count(), playStateChanges);
    }

    void loadedFileShowsBaseNameAndStartsAnalysis()
    {
        auto node = makeNode();
        DeckWidget deck;
        deck.setFileSourceNode(node.get());
        QSignalSpy started(&deck, &DeckWidget::waveformAnalysisStarted);
        QSignalSpy finished(&deck, &DeckWidget::waveformAnalysisFinished);
        QVERIFY(deck.loadTrack(m_file200, {}, {}, {}, {}, false, false, std::nullopt));
        QCOMPARE(deck.title(), QStringLiteral("Song"));
        QCOMPARE(started.count(), 1);
        QCOMPARE(started.first().first().toString(), QStringLiteral("Song"));
        QCOMPARE(label(deck, "remainingTimeLabel")->text(), QStringLiteral("-03:20"));
        QVERIFY(finished.wait(20000));
        QVERIFY(!deck.waveformMinPeaks().isEmpty());
        QCOMPARE(deck.analysisProgress(), -1.0f);
    }

    // The embedded cover wins over nothing; the titles handed in win over the
    // file's tags. A left click on the cover asks for the track's properties.
    void taggedFileShowsItsCover()
    {
        const QString picture = m_dir.filePath(QStringLiteral("cover.png"));
        const QString tagged = m_dir.filePath(QStringLiteral("tagged.mp3"));
        QVERIFY(LibraryMediaFixtures::makePicture(picture, 120, 60));
        QVERIFY(LibraryMediaFixtures::makeTagged(
            tagged, QStringLiteral("mp3"), QStringLiteral("Tag Title"), picture));
        auto node = makeNode();
        DeckWidget deck;
        deck.setFileSourceNode(node.get());
        QVERIFY(deck.loadTrack(tagged, QStringLiteral("Library Title"),
            QStringLiteral("Library Artist"), {}, {}, false, false, std::nullopt));
        QCOMPARE(deck.title(), QStringLiteral("Library Title"));
        QCOMPARE(deck.artist(), QStringLiteral("Library Artist"));
        QCOMPARE(deck.coverImage().size(), QSize(120, 60));
        QLabel *cover = label(deck, "coverArtLabel");
        QCOMPARE(cover->pixmap().size(), QSize(80, 40));
        QCOMPARE(cover->toolTip(), QStringLiteral("Open Track Properties"));
        QCOMPARE(cover->cursor().shape(), Qt::PointingHandCursor);
        QVERIFY(label(deck, "trackInfoLabel")->text().contains(QLatin1String("Library Artist")));
        // A cover handed in by the library is shown in place of the file's own.
        QPixmap given(50, 100);
        given.fill(Qt::red);
        QVERIFY(deck.loadTrack(tagged, {}, {}, given, {}, false, false, std::nullopt));
        QCOMPARE(cover->pixmap().size(), QSize(40, 80));
        QCOMPARE(deck.coverImage().size(), QSize(120, 60));
        QVERIFY(deck.loadTrack(tagged, {}, {}, {}, {}, false, false, std::nullopt));
        QCOMPARE(cover->pixmap().size(), QSize(80, 40));

        QSignalSpy clicked(&deck, &DeckWidget::coverArtClicked);
        const QPointF at(10, 10);
        QMouseEvent right(QEvent::MouseButtonPress, at, cover->mapToGlobal(at), Qt::RightButton,
            Qt::RightButton, Qt::NoModifier);
        QApplication::sendEvent(cover, &right);
        QCOMPARE(clicked.count(), 0);
        QMouseEvent left(QEvent::MouseButtonPress, at, cover->mapToGlobal(at), Qt::LeftButton,
            Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(cover, &left);
        QCOMPARE(clicked.count(), 1);

        // A stream on the deck has no properties to open.
        deck.loadUrl(QStringLiteral("https://radio.example.org/live.mp3"));
        QMouseEvent again(QEvent::MouseButtonPress, at, cover->mapToGlobal(at), Qt::LeftButton,
            Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(cover, &again);
        QCOMPARE(clicked.count(), 1);
        QVERIFY(deck.coverImage().isNull());

        deck.unload();
        QCOMPARE(cover->text(), QStringLiteral("♫"));
        QVERIFY(cover->toolTip().isEmpty());
        QCOMPARE(label(deck, "trackInfoLabel")->text(), QStringLiteral("No track loaded"));
    }

    void automaticStartCueIsAwaitedBeforePlay_data()
    {
        QTest::addColumn<int>("origin");
        QTest::addColumn<bool>("waits");
        QTest::newRow("no Start cue") << -1 << true;
        QTest::newRow("automatic at another threshold") << int(CueOrigin::Automatic) << true;
        QTest::newRow("set by hand") << int(CueOrigin::ByHand) << false;
    }
    void automaticStartCueIsAwaitedBeforePlay()
    {
        QFETCH(int, origin);
        QFETCH(bool, waits);
        auto node = makeNode();
        DeckWidget deck;
        deck.setFileSourceNode(node.get());
        QList<CuePoint> cues;
        if (origin >= 0) {
            CuePoint start = cue(CueRole::Start, 0.5, CueOrigin(origin));
            start.detectedThresholdDb = -20.0;
            cues.append(start);
        }
        QSignalSpy detected(&deck, &DeckWidget::startCueDetected);
        QSignalSpy silences(&deck, &DeckWidget::silenceCuesDetected);
        QVERIFY(deck.loadTrack(m_leadingSilence, {}, {}, {}, cues, true, false, -40.0));
        QCOMPARE(deck.deckState() == DeckState::FindingStartCue, waits);
        QCOMPARE(deck.isPlayPauseEnabled(), !waits);
        if (waits) {
            QCOMPARE(deck.playPauseButton()->toolTip(), QStringLiteral("Finding the Start cue…"));
            QVERIFY(detected.wait(20000));
            QVERIFY(qAbs(detected.first().first().toDouble() - 2.0) < 0.1);
            QVERIFY(qAbs(deck.positionSeconds() - 2.0) < 0.1);
        }
        QTRY_COMPARE_WITH_TIMEOUT(silences.count(), 1, 20000);
        QCOMPARE(deck.deckState(), DeckState::Paused);
        QVERIFY(deck.isPlayPauseEnabled());
        if (!waits)
            QVERIFY(qAbs(deck.positionSeconds() - 0.5) < 0.05);
    }

    void cueNavigation()
    {
        auto node = makeNode();
        DeckWidget deck;
        deck.setFileSourceNode(node.get());
        const QList<CuePoint> cues { cue(CueRole::Start, 5.0), cue(CueRole::IntroEnd, 20.0),
            cue(CueRole::Custom, 30.0), cue(CueRole::OutroStart, 65.4), cue(CueRole::End, 190.0) };
        QVERIFY(deck.loadTrack(m_file200, {}, {}, {}, cues, false, true, std::nullopt));
        QCOMPARE(deck.activeCuePoints().size(), 4); // all but the Start cue
        QVERIFY(deck.seekTo(2.0));
        QCOMPARE(label(deck, "nextCueInfoLabel")->text(),
            QStringLiteral("Cue: %1 in 00:18").arg(cuePointDisplayName(cues.at(1))));
        QVERIFY(deck.seekTo(10.0));
        QVERIFY(!deck.previousCue()); // nothing before 10 s
        QVERIFY(deck.seekTo(66.0));
        QVERIFY(deck.previousCue());
        QVERIFY(qAbs(deck.positionSeconds() - 65.4) < 0.05);
        QVERIFY(deck.previousCue()); // within 500 ms: one cue further back
        QVERIFY(qAbs(deck.positionSeconds() - 30.0) < 0.05);
        // A new load ends the repeat window.
        QVERIFY(deck.loadTrack(m_file200, {}, {}, {}, cues, false, true, std::nullopt));
        QVERIFY(deck.seekTo(30.02));
        QVERIFY(deck.previousCue()); // the cue at 30.0 lies within the tolerance
        QVERIFY(qAbs(deck.positionSeconds() - 20.0) < 0.05);
        QVERIFY(deck.nextCue());
        QVERIFY(qAbs(deck.positionSeconds() - 30.0) < 0.05);
        QVERIFY(deck.seekTo(-5.0));
        QCOMPARE(deck.positionSeconds(), 0.0);
        QVERIFY(deck.seekTo(500.0));
        QVERIFY(qAbs(deck.positionSeconds() - 200.0) < 0.05);
    }

    void remainingTimeWarnsInTheLastTenSeconds()
    {
        auto node = makeNode();
        DeckWidget deck;
        deck.setFileSourceNode(node.get());
        QVERIFY(deck.loadTrack(m_file200, {}, {}, {}, {}, false, false, std::nullopt));
        QCOMPARE(node->seek(190.5), APFileSourceNode::NoError);
        deck.play();
        emit node->positionChanged(190.5);
        QLabel *remaining = label(deck, "remainingTimeLabel");
        QCOMPARE(remaining->text(), QStringLiteral("-00:10"));
        QVERIFY(remaining->styleSheet().contains(QLatin1String("#ff3333")));
        deck.pause();
        QVERIFY(!remaining->styleSheet().contains(QLatin1String("#ff3333")));
    }

    void volumeAndMonitorSwitch()
    {
        DeckWidget deck;
        APGainNode gain;
        deck.setGainNode(&gain);
        deck.setVolumePercent(150);
        QCOMPARE(deck.volumePercent(), 150);
        deck.setVolumePercent(250);
        QCOMPARE(deck.volumePercent(), 200);

        QSignalSpy cueChanged(&deck, &DeckWidget::cueChanged);
        deck.setCueEnabled(true);
        const QString before
            = deck.findChild<QPushButton *>(QStringLiteral("cueButton"))->toolTip();
        deck.setCueAvailable(false);
        QCOMPARE(cueChanged.count(), 2);
        QCOMPARE(cueChanged.last().first().toBool(), false);
        auto *cueButton = deck.findChild<QPushButton *>(QStringLiteral("cueButton"));
        QVERIFY(!cueButton->isEnabled());
        QCOMPARE(cueButton->toolTip(), QStringLiteral("No monitor device selected"));
        deck.setCueAvailable(true);
        QCOMPARE(cueButton->toolTip(), before);
    }

    void deckIndexPrefixesAccessibleNamesOnce()
    {
        DeckWidget deck;
        deck.setDeckIndex(0);
        QCOMPARE(deck.playPauseButton()->accessibleName(), QStringLiteral("Deck A: Play / Pause"));
        deck.setDeckIndex(1);
        QCOMPARE(deck.playPauseButton()->accessibleName(), QStringLiteral("Deck B: Play / Pause"));
        QCOMPARE(label(deck, "deckLabel")->text(), QStringLiteral("DECK B"));
        deck.setDeckIndex(5);
        QCOMPARE(deck.playPauseButton()->accessibleName(), QStringLiteral("Deck B: Play / Pause"));
        QVERIFY(deck.styleSheet().contains(QLatin1String("#2090c0")));
    }

    // ------------------------------------------------------------ drops

    void drops_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("acceptedOnEnter");
        QTest::addColumn<bool>("dropped");
        QTest::addColumn<QString>("signal");
        QTest::addColumn<int>("warnings");
        QTest::newRow("one library row") << "row:5" << true << true << "row:5:-1" << 0;
        QTest::newRow("library row with uid") << "row:5:uid" << true << true << "row:5:42" << 0;
        QTest::newRow("two library rows") << "row:5,9" << true << false << "" << 1;
        QTest::newRow("row that is no number") << "row:x" << true << false << "" << 0;
        QTest::newRow("rows of another library") << "row:5:foreign" << false << false << "" << 0;
        QTest::newRow("pad record") << "pad" << false << false << "" << 0;
        QTest::newRow("one audio file") << "files:1" << true << true << "file" << 0;
        QTest::newRow("two audio files") << "files:2" << true << false << "" << 1;
        QTest::newRow("stream url") << "url" << true << true << "url" << 0;
        QTest::newRow("stream address as text") << "text" << true << true << "url" << 0;
        QTest::newRow("text that is no address") << "badtext" << false << false << "" << 0;
        QTest::newRow("drops disabled") << "disabled" << false << false << "" << 0;
    }
    void drops()
    {
        QFETCH(QString, kind);
        QFETCH(bool, acceptedOnEnter);
        QFETCH(bool, dropped);
        QFETCH(QString, signal);
        QFETCH(int, warnings);
        DeckWidget deck;
        deck.setLibraryId(QStringLiteral("lib-1"));
        auto *data = new QMimeData;
        std::unique_ptr<QMimeData> owner(data);
        if (kind.startsWith(QLatin1String("row:"))) {
            const QStringList parts = kind.split(QLatin1Char(':'));
            data->setData(DragDropFormats::LibraryRowMimeType, parts.at(1).toLatin1());
            if (parts.size() > 2)
                DragDropFormats::setOrigin(data,
                    parts.at(2) == QLatin1String("foreign") ? QStringLiteral("lib-2")
                                                            : QStringLiteral("lib-1"),
                    { 42 });
        } else if (kind == QLatin1String("pad")) {
            data->setData(DragDropFormats::SoundboardPadMimeType, QByteArray("\0\0\0\1", 4));
        } else if (kind.startsWith(QLatin1String("files:"))) {
            QList<QUrl> urls { QUrl::fromLocalFile(m_file200) };
            if (kind.endsWith(QLatin1Char('2')))
                urls.append(QUrl::fromLocalFile(m_file250));
            data->setUrls(urls);
        } else if (kind == QLatin1String("url")) {
            data->setUrls({ QUrl(QStringLiteral("https://radio.example.org/live.mp3")) });
        } else if (kind == QLatin1String("text")) {
            data->setText(QStringLiteral("https://radio.example.org/live.mp3\r\nmore"));
        } else if (kind == QLatin1String("badtext")) {
            data->setText(QStringLiteral("just words"));
        } else if (kind == QLatin1String("disabled")) {
            deck.setDropEnabled(false);
            data->setUrls({ QUrl::fromLocalFile(m_file200) });
        }

        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&deck, &enter);
        QCOMPARE(enter.isAccepted(), acceptedOnEnter);
        if (!acceptedOnEnter && kind == QLatin1String("disabled"))
            QVERIFY(!deck.styleSheet().contains(QLatin1String("border: 2px")));

        QSignalSpy rows(&deck, &DeckWidget::libraryRowDropped);
        QSignalSpy files(&deck, &DeckWidget::audioFileDropped);
        QSignalSpy urls(&deck, &DeckWidget::urlDropped);
        BoxCloser closer;
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        drop.setAccepted(false);
        QApplication::sendEvent(&deck, &drop);
        QCOMPARE(drop.isAccepted(), dropped);
        if (kind == QLatin1String("files:2"))
            QCOMPARE(closer.shown, 0); // shown only after the drop returned
        QTRY_COMPARE_WITH_TIMEOUT(closer.shown, warnings, 2000);
        QTest::qWait(30);
        QCOMPARE(closer.shown, warnings);

        QString got;
        if (!rows.isEmpty())
            got = QStringLiteral("row:%1:%2")
                      .arg(rows.first().at(0).toInt())
                      .arg(rows.first().at(1).toInt());
        else if (!files.isEmpty())
            got = files.first().first().toString() == m_file200 ? QStringLiteral("file")
                                                                : QStringLiteral("wrong file");
        else if (!urls.isEmpty())
            got = urls.first().first().toString()
                    == QLatin1String("https://radio.example.org/live.mp3")
                ? QStringLiteral("url")
                : urls.first().first().toString();
        QCOMPARE(got, signal);
        QCOMPARE(rows.count() + files.count() + urls.count(), signal.isEmpty() ? 0 : 1);
    }

    // ------------------------------------------------------------ streams

    void stopDuringABlockedOpenReturnsAtOnce()
    {
        SilentTcpPeer peer;
        QVERIFY(peer.start(SilentTcpPeer::AcceptAndHold));
        auto node = makeNode();
        auto deck = std::make_unique<DeckWidget>();
        deck->setFileSourceNode(node.get());
        const QString url = QStringLiteral("http://127.0.0.1:%1/live.mp3").arg(peer.port());
        deck->loadUrl(url);
        QCOMPARE(deck->deckState(), DeckState::StreamIdle);
        QCOMPARE(deck->title(), QStringLiteral("127.0.0.1"));
        QCOMPARE(label(*deck, "remainingTimeLabel")->text(), QStringLiteral("--:--"));
        QSignalSpy finished(deck.get(), &DeckWidget::urlLoadFinished);
        QSignalSpy failed(deck.get(), &DeckWidget::urlLoadFailed);
        deck->play();
        QCOMPARE(deck->deckState(), DeckState::Reconnecting);
        QCOMPARE(deck->playPauseButton()->toolTip(), QStringLiteral("Reconnecting…"));
        QTest::qWait(200);
        QVERIFY(SourceOpenRegistry::isOpenInFlight(node.get()));
        QElapsedTimer timer;
        timer.start();
        deck->stop();
        QVERIFY(timer.elapsed() < 100);
        QCOMPARE(deck->deckState(), DeckState::StreamIdle);
        QTRY_VERIFY_WITH_TIMEOUT(!SourceOpenRegistry::isOpenInFlight(node.get()), 5000);
        QTest::qWait(50);
        QCOMPARE(finished.count(), 0);
        QCOMPARE(failed.count(), 0);
        QCOMPARE(deck->deckState(), DeckState::StreamIdle);
    }

    void deletingDeckAndNodeDuringAnOpenIsClean()
    {
        SilentTcpPeer peer;
        QVERIFY(peer.start(SilentTcpPeer::AcceptAndHold));
        APFileSourceNode *node = makeNode().release();
        auto deck = std::make_unique<DeckWidget>();
        deck->setFileSourceNode(node);
        deck->loadUrl(QStringLiteral("http://127.0.0.1:%1/live.mp3").arg(peer.port()));
        deck->preloadStream();
        QCOMPARE(deck->deckState(), DeckState::Connecting);
        QTest::qWait(100);
        deck.reset();
        bool deleted = false;
        SourceOpenRegistry::deleteNodeWhenIdle(node, [node, &deleted] {
            delete node;
            deleted = true;
        });
        QTRY_VERIFY_WITH_TIMEOUT(deleted, 5000);
    }

    void cancelledOpenNeverTouchesTheFileLoadedMeanwhile()
    {
        // Keep the pool busy so that the stream task starts only after the
        // file was loaded.
        QThreadPool *pool = QThreadPool::globalInstance();
        QSemaphore gate;
        const int workers = pool->maxThreadCount();
        for (int i = 0; i < workers; ++i)
            pool->start([&gate] { gate.acquire(); });
        auto node = makeNode();
        DeckWidget deck;
        deck.setFileSourceNode(node.get());
        deck.loadUrl(QStringLiteral("http://127.0.0.1:9/none.mp3"));
        deck.preloadStream();
        QVERIFY(deck.loadTrack(m_file200, {}, {}, {}, {}, false, false, std::nullopt));
        gate.release(workers);
        QTRY_VERIFY_WITH_TIMEOUT(!SourceOpenRegistry::isOpenInFlight(node.get()), 5000);
        QTest::qWait(50);
        QVERIFY(deck.isLoaded());
        QCOMPARE(node->getFilePath(), m_file200);
        QCOMPARE(deck.title(), QStringLiteral("Song"));
    }

    // The window between the task's generation check and the node's open:
    // another open holds the node's open lock (held in the node's clock, where
    // no abort reaches it), so the deck's task waits for the lock while the
    // deck cancels. Once it gets the lock it must still leave the node alone.
    void openCancelledWhileWaitingForTheNodeNeverOpensIt_data()
    {
        QTest::addColumn<bool>("loadFile");
        QTest::newRow("stop") << false;
        QTest::newRow("a file loaded meanwhile") << true;
    }
    void openCancelledWhileWaitingForTheNodeNeverOpensIt()
    {
        QFETCH(bool, loadFile);
        OpenHold hold;
        HttpFileServer files;
        QVERIFY(files.start(m_dir.path()));
        auto node = makeNode();
        APFileSourceNode *raw = node.get();
        raw->setClock(hold.clock());
        // A file that is not there: once let go, the held open fails.
        const QString missing = m_dir.filePath(QStringLiteral("not-there.wav"));
        std::thread holder([raw, &hold, missing] {
            hold.holdThisThread();
            raw->openFile(missing, false);
        });
        auto releaseAtEnd = qScopeGuard([&hold, &holder] {
            hold.release();
            if (holder.joinable())
                holder.join();
        });
        QVERIFY(hold.waitUntilHeld(5000));

        DeckWidget deck;
        deck.setFileSourceNode(raw);
        // A stream that opens at once when the task is let through.
        deck.loadUrl(files.url(QStringLiteral("long.wav")));
        QSignalSpy finished(&deck, &DeckWidget::urlLoadFinished);
        QSignalSpy failed(&deck, &DeckWidget::urlLoadFailed);
        deck.preloadStream();
        QCOMPARE(deck.deckState(), DeckState::Connecting);
        QTest::qWait(150); // the task is waiting for the open lock by now
        if (loadFile) {
            // The deck's own open waits for the lock too: the hold ends from
            // another thread.
            std::thread releaser([&hold] {
                std::this_thread::sleep_for(std::chrono::milliseconds(300));
                hold.release();
            });
            QVERIFY(deck.loadTrack(m_file200, {}, {}, {}, {}, false, false, std::nullopt));
            releaser.join();
        } else {
            deck.stop();
            QCOMPARE(deck.deckState(), DeckState::StreamIdle);
            hold.release();
        }
        holder.join();
        QTRY_VERIFY_WITH_TIMEOUT(!SourceOpenRegistry::isOpenInFlight(raw), 5000);
        QTest::qWait(50);
        QCOMPARE(finished.count(), 0);
        QCOMPARE(failed.count(), 0);
        if (loadFile) {
            QVERIFY(deck.isLoaded());
            QCOMPARE(raw->getFilePath(), m_file200);
            QCOMPARE(deck.deckState(), DeckState::Paused);
        } else {
            QVERIFY(!raw->isFileOpen());
            QCOMPARE(deck.deckState(), DeckState::StreamIdle);
        }
    }

    void replacingTheNodeDuringAnOpenIsClean()
    {
        SilentTcpPeer peer;
        QVERIFY(peer.start(SilentTcpPeer::AcceptAndHold));
        APFileSourceNode *old = makeNode().release();
        auto fresh = makeNode();
        DeckWidget deck;
        deck.setFileSourceNode(old);
        const QString url = QStringLiteral("http://127.0.0.1:%1/live.mp3").arg(peer.port());
        deck.loadUrl(url);
        QSignalSpy finished(&deck, &DeckWidget::urlLoadFinished);
        QSignalSpy failed(&deck, &DeckWidget::urlLoadFailed);
        deck.preloadStream();
        QTest::qWait(100);
        QVERIFY(SourceOpenRegistry::isOpenInFlight(old));
        QElapsedTimer timer;
        timer.start();
        deck.setFileSourceNode(fresh.get());
        bool deleted = false;
        SourceOpenRegistry::deleteNodeWhenIdle(old, [old, &deleted] {
            delete old;
            deleted = true;
        });
        QVERIFY(timer.elapsed() < 100);
        QTRY_VERIFY_WITH_TIMEOUT(deleted, 5000);
        QTest::qWait(50);
        QCOMPARE(finished.count(), 0);
        QCOMPARE(failed.count(), 0);
        // The URL stays on the deck, now on the new node.
        QCOMPARE(deck.deckState(), DeckState::StreamIdle);
        QCOMPARE(deck.trackLocation(), url);
        QVERIFY(deck.loadTrack(m_file200, {}, {}, {}, {}, false, false, std::nullopt));
        QVERIFY(fresh->isFileOpen());
    }

    void failedPreloadUnloadsWithAMessage_data()
    {
        QTest::addColumn<bool>("notFound");
        QTest::newRow("connection refused") << false;
        QTest::newRow("404 from the server") << true;
    }
    void failedPreloadUnloadsWithAMessage()
    {
        QFETCH(bool, notFound);
        HttpFileServer server;
        QString url = QStringLiteral("http://127.0.0.1:9/none.mp3");
        if (notFound) {
            QVERIFY(server.start(m_dir.path()));
            url = server.url(QStringLiteral("none.mp3"));
        }
        auto node = makeNode();
        DeckWidget deck;
        deck.setFileSourceNode(node.get());
        deck.loadUrl(url);
        QSignalSpy failed(&deck, &DeckWidget::urlLoadFailed);
        deck.preloadStream();
        QVERIFY(failed.wait(25000));
        QVERIFY(!failed.first().first().toString().isEmpty());
        QCOMPARE(deck.deckState(), DeckState::Empty);
    }

    // An Ogg stream names itself in its own comments at the open; without an
    // artist of its own the deck keeps showing the one handed in.
    // An older library names a stream by its full address: the deck's track
    // line and cover tip leave out the password, and the tip is plain text.
    void streamAddressTitleShowsNoPasswordAndNoMarkup_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("shownTitle");
        QTest::addColumn<QString>("tip");
        const QString secret = QStringLiteral("http://dj:S3cretPW@127.0.0.1:9/live.mp3");
        const QString bare = QStringLiteral("http://127.0.0.1:9/live.mp3");
        QTest::newRow("address as title") << secret << bare << bare + " (" + bare + ")";
        QTest::newRow("markup title") << "<h1>Jingle <font color=red>LIVE"
                                      << "<h1>Jingle <font color=red>LIVE"
                                      << "<h1>Jingle <font color=red>LIVE (" + bare + ")";
    }
    void streamAddressTitleShowsNoPasswordAndNoMarkup()
    {
        QFETCH(QString, title);
        QFETCH(QString, shownTitle);
        QFETCH(QString, tip);
        auto node = makeNode();
        DeckWidget deck;
        deck.setFileSourceNode(node.get());
        deck.loadTrack(QStringLiteral("http://dj:S3cretPW@127.0.0.1:9/live.mp3"), title, {}, {}, {},
            false, false, std::nullopt);
        QCOMPARE(deck.deckState(), DeckState::StreamIdle);
        QCOMPARE(deck.title(), shownTitle);
        QVERIFY(!label(deck, "trackInfoLabel")->text().contains(QLatin1String("S3cretPW")));
        const QString shownTip = label(deck, "coverArtLabel")->toolTip();
        QTextDocument doc;
        if (Qt::mightBeRichText(shownTip))
            doc.setHtml(shownTip);
        else
            doc.setPlainText(shownTip);
        QCOMPARE(doc.toPlainText(), tip);
        deck.updateTrackMetadata(title, QString(), QPixmap(), {}, false, false);
        QCOMPARE(deck.title(), shownTitle);
    }

    void oggStreamPlaysWithItsOwnTitle()
    {
        IcecastServer server;
        QVERIFY(server.start(8192));
        QVERIFY(
            server.startSineSource(QStringLiteral("/tone.ogg"),
                { QStringLiteral("-c:a"), QStringLiteral("libvorbis"), QStringLiteral("-metadata"),
                    QStringLiteral("title=Ogg Tone"), QStringLiteral("-f"), QStringLiteral("ogg") },
                QStringLiteral("application/ogg"))
            >= 0);
        auto node = makeNode();
        node->setDecodeTimerRunning(true);
        DeckWidget deck;
        deck.setFileSourceNode(node.get());
        deck.loadTrack(server.listenUrl(QStringLiteral("/tone.ogg")), QStringLiteral("Kept"),
            QStringLiteral("Kept Artist"), {}, {}, false, false, std::nullopt);
        QCOMPARE(deck.title(), QStringLiteral("Kept"));
        QSignalSpy opened(&deck, &DeckWidget::urlLoadFinished);
        deck.play();
        QTRY_COMPARE_WITH_TIMEOUT(deck.deckState(), DeckState::Playing, 20000);
        QCOMPARE(opened.count(), 1);
        QCOMPARE(opened.first().at(1).toString(), QStringLiteral("Ogg Tone"));
        QCOMPARE(opened.first().at(2).toString(), QString());
        QCOMPARE(deck.title(), QStringLiteral("Ogg Tone"));
        QCOMPARE(deck.artist(), QStringLiteral("Kept Artist"));
        QVERIFY(deck.isLive());
        QCOMPARE(label(deck, "remainingTimeLabel")->text(), QStringLiteral("--:--"));
        deck.stop();
        QCOMPARE(deck.deckState(), DeckState::StreamIdle);
        QCOMPARE(deck.title(), QStringLiteral("Kept"));
        QCOMPARE(deck.artist(), QStringLiteral("Kept Artist"));
    }

    void streamDeckAgainstIcecast()
    {
        IcecastServer server;
        QVERIFY(server.start(8192));
        const QStringList mp3 { QStringLiteral("-c:a"), QStringLiteral("libmp3lame"),
            QStringLiteral("-b:a"), QStringLiteral("64k"), QStringLiteral("-f"),
            QStringLiteral("mp3") };
        QVERIFY(
            server.startSineSource(QStringLiteral("/live.mp3"), mp3, QStringLiteral("audio/mpeg"))
            >= 0);
        MessageCapture messages;
        auto node = makeNode();
        node->setDecodeTimerRunning(true);
        DeckWidget deck;
        deck.setFileSourceNode(node.get());
        QString url = server.listenUrl(QStringLiteral("/live.mp3"));
        url.replace(QLatin1String("http://"), QLatin1String("http://user:secret@"));
        deck.loadUrl(url);
        QCOMPARE(deck.deckState(), DeckState::StreamIdle);
        QCOMPARE(deck.title(), QStringLiteral("127.0.0.1"));
        QLabel *cover = label(deck, "coverArtLabel");
        QVERIFY(cover->text().isEmpty());
        const QColor globe
            = Util::isLightMode() ? QColor(0xc8, 0xc8, 0xc8) : QColor(0x44, 0x44, 0x44);
        QCOMPARE(cover->pixmap().toImage(), Util::globeIcon(40, globe).toImage());
        QCOMPARE(label(deck, "remainingTimeLabel")->text(), QStringLiteral("--:--"));
        QSignalSpy opened(&deck, &DeckWidget::urlLoadFinished);
        QSignalSpy metadata(&deck, &DeckWidget::trackMetadataChanged);
        deck.play();
        QCOMPARE(deck.playPauseButton()->toolTip(), QStringLiteral("Reconnecting…"));
        QTRY_COMPARE_WITH_TIMEOUT(deck.deckState(), DeckState::Playing, 20000);
        QCOMPARE(opened.count(), 1);

        QVERIFY(server.updateMetadata(QStringLiteral("/live.mp3"), "Artist X - Song Y"));
        QTRY_VERIFY_WITH_TIMEOUT(!metadata.isEmpty(), 20000);
        QCOMPARE(metadata.last().at(0).toString(), QStringLiteral("Song Y"));

        // stop() on the open stream leaves the URL on the deck.
        deck.stop();
        QCOMPARE(deck.deckState(), DeckState::StreamIdle);
        QCOMPARE(deck.title(), QStringLiteral("127.0.0.1"));
        QCOMPARE(metadata.last().at(0).toString(), QString());
        QCOMPARE(metadata.last().at(1).toString(), QString());
        deck.play();
        QTRY_COMPARE_WITH_TIMEOUT(deck.deckState(), DeckState::Playing, 20000);

        // A playback snapshot of the playing stream comes back without blocking.
        const DeckPlaybackSnapshot snapshot = deck.playbackSnapshot();
        QVERIFY(snapshot.playing && snapshot.open);
        auto second = makeNode();
        second->setDecodeTimerRunning(true);
        deck.setFileSourceNode(second.get());
        QElapsedTimer timer;
        timer.start();
        deck.restorePlayback(snapshot);
        QVERIFY(timer.elapsed() < 200);
        QTRY_COMPARE_WITH_TIMEOUT(deck.deckState(), DeckState::Playing, 20000);
        node->closeFile();

        // The server dies: the deck retries every 2 s and plays again when it
        // is back, without a call from here.
        server.killServer();
        const QString retry = QStringLiteral("Deck A: reconnect to ");
        QTRY_VERIFY_WITH_TIMEOUT(messages.countContaining(retry) >= 3, 30000);
        QCOMPARE(messages.countContaining(QStringLiteral("secret")), 0);
        QList<qint64> retryTimes;
        for (const MessageCapture::Message &m : messages.messages()) {
            if (m.type == QtWarningMsg && m.text.contains(retry))
                retryTimes.append(m.atMs);
        }
        for (qsizetype i = 1; i < retryTimes.size(); ++i) {
            const qint64 gap = retryTimes.at(i) - retryTimes.at(i - 1);
            // The retry timer may fire up to 5 % early.
            QVERIFY2(gap >= 1800 && gap < 4000, qPrintable(QString::number(gap)));
        }
        QVERIFY(server.restart());
        QVERIFY(
            server.startSineSource(QStringLiteral("/live.mp3"), mp3, QStringLiteral("audio/mpeg"))
            >= 0);
        const qint64 returned = std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now().time_since_epoch())
                                    .count();
        // Within a few seconds: the next retry plus the probe of the stream.
        QTRY_COMPARE_WITH_TIMEOUT(deck.deckState(), DeckState::Playing, 6000);
        // The first retry after the mount's return opened it.
        for (const MessageCapture::Message &m : messages.messages()) {
            if (m.type == QtWarningMsg && m.text.contains(retry))
                QVERIFY2(m.atMs <= returned + 2500, qPrintable(m.text));
        }

        // stop() ends the retries.
        server.killServer();
        QTRY_COMPARE_WITH_TIMEOUT(deck.deckState(), DeckState::Reconnecting, 30000);
        deck.stop();
        QCOMPARE(deck.deckState(), DeckState::StreamIdle);
        messages.clear();
        QTest::qWait(2500);
        QCOMPARE(messages.countContaining(retry), 0);
        QTRY_VERIFY_WITH_TIMEOUT(!SourceOpenRegistry::isOpenInFlight(second.get()), 5000);
    }
};

ORVIX_TEST_MAIN(TestDeckWidget)
#include "tst_DeckWidget.moc"
