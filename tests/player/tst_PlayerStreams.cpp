/*
 * Drives a PlayerWindow against a real Icecast server, a small HTTP server and a library database
 * on disk, to check how stream addresses become library entries and deck sources and how
 * referenced tracks are copied into the library. One Icecast sine mount and one short WAV are set
 * up once and shared, while each case builds its own LibraryTestRig first and its window second,
 * so the window is destroyed before the rig. Dialogs hold up the code that opens them, so a case
 * queues its script or its ModalAnswerer answers before it triggers the action. Results are then
 * read from the window's rows, its status bar and SQL on the rig's database.
 */
#include "HttpFileServer.h"
#include "IcecastServer.h"
#include "LibraryMediaFixtures.h"
#include "LibraryTestRig.h"
#include "MessageCapture.h"
#include "ModalAnswerer.h"
#include "SilentTcpPeer.h"
#include "TestGuard.h"
#include "WorkerThread.h"
#include "library/ImportWorker.h"
#include "player/DeckSongs.h"
#include "player/LibraryConsolidation.h"
#include "player/LibraryMaintenance.h"
#include "player/LibraryTableController.h"
#include "player/LibraryTrackLoader.h"
#include "player/PlayerWindow.h"
#include "player/StreamUrlEntries.h"
#include "settings/SettingsManager.h"
#include "sources/APFileSourceNode.h"
#include "widgets/AudioLibraryWidget.h"
#include "player/DeckWidget.h"
#include "player/SoundboardWidget.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QUrl>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

// Borrowed pointers to the widgets of one open Add URL dialog, looked up by object name. The
// struct lives only as long as the timer callback in runAddUrlDialog, so a script must not keep
// it.
struct AddUrlDialog
{
    QDialog *dialog = nullptr;
    QLineEdit *title = nullptr;
    QLineEdit *url = nullptr;
    QLabel *status = nullptr;
    QPushButton *ok = nullptr;

    // Clicking goes through QPushButton::click, which does nothing on a disabled button, so the
    // texts set first must have enabled OK. The click handler runs before this returns, and
    // callers can read the status label straight away.
    void press(const QString &titleText, const QString &urlText)
    {
        title->setText(titleText);
        url->setText(urlText);
        ok->click();
    }
    // Waits until the check has ended: accepted, or its answer is shown.
    bool waitForCheck(int timeoutMs = 30000)
    {
        // qWaitFor keeps the event loop turning, which the check needs to report back, and gives
        // false on timeout. Call it only after press: if the label holds anything but the checking
        // text, for example a refused address, the wait ends at once.
        return QTest::qWaitFor(
            [this] {
                return !dialog->isVisible() || status->text() != QLatin1String("Checking URL...");
            },
            timeoutMs);
    }
};

// Runs the window's Add URL dialog; script drives the open dialog. False when
// the dialog never showed up.
bool runAddUrlDialog(PlayerWindow &w, const std::function<void(AddUrlDialog &)> &script)
{
    // Stays false when the dialog is not found, so a case fails on the missing dialog instead of
    // passing with a script that did not run.
    bool ran = false;
    // showAddUrlDialog does not return until the dialog is closed, so the script is queued first
    // and runs from the dialog's own event loop. The capture by reference depends on this, since
    // the locals must still exist when the timer fires.
    QTimer::singleShot(0, &w, [&] {
        AddUrlDialog d;
        d.dialog = w.findChild<QDialog *>(QStringLiteral("addUrlDialog"));
        if (!d.dialog)
            return;
        d.title = d.dialog->findChild<QLineEdit *>(QStringLiteral("titleLineEdit"));
        d.url = d.dialog->findChild<QLineEdit *>(QStringLiteral("urlLineEdit"));
        d.status = d.dialog->findChild<QLabel *>(QStringLiteral("statusLabel"));
        d.ok = d.dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
        // Set before the script runs, because a failing QVERIFY in the script only leaves the
        // lambda. Qt Test has recorded that failure by itself, and the return value here just
        // means that the dialog appeared.
        ran = true;
        script(d);
        // A script may end with the dialog still open, after a refusal or in the middle of a
        // check. It has to be closed here, or showAddUrlDialog would go on blocking.
        if (d.dialog->isVisible())
            d.dialog->reject();
    });
    w.streamUrls()->showAddUrlDialog();
    return ran;
}

QString statusText(PlayerWindow &w)
{
    return w.statusBar()->currentMessage();
}

// Refusals are told from plain messages by the colour in the status bar's own style sheet. The
// match is on the literal text, so the same red written another way would not be found.
bool statusIsRed(PlayerWindow &w)
{
    return w.statusBar()->styleSheet().contains(QLatin1String("#ff0000"));
}

// Reads the file through the hash in blocks, without loading it whole. A file that cannot be
// opened gives an empty string, which cannot equal the 64 hex digits of a real hash.
QString sha256Of(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&file);
    return QString::fromLatin1(hash.result().toHex());
}

} // namespace

// Stream URL entries (the Add URL dialog's check against real servers, pad
// and deck drops, stream titles on air) and copying referenced tracks into
// the library folder, on real libraries.
class TestPlayerStreams : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // The process-wide settings object, not owned here. It outlives each window, which is why
    // init() has to reset it.
    SettingsManager *m_settings = nullptr;
    IcecastServer m_icecast;
    QString m_mount = QStringLiteral("/live.mp3");
    QString m_wav;

    // Hands out the window's own list and not a copy, so each call sees the rows as they are at
    // that moment.
    static QList<LibraryRow> &rows(PlayerWindow &w) { return w.m_libraryRows; }

private slots:
    // Runs once before the cases. If a check fails here, Qt Test does not run them, so they can
    // rely on the mount and the WAV being there.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_settings = SettingsManager::instance();
        // The settings file lies in the temporary directory, so it goes away with the test object.
        m_settings->init(m_dir.filePath(QStringLiteral("ORVIX.ini")));
        m_settings->loadFromFile();
        QVERIFY(m_icecast.start());
        // The server has to be running before a source can connect to it. A negative return value
        // counts as failure.
        QVERIFY(m_icecast.startSineSource(
                    m_mount, { "-c:a", "libmp3lame", "-f", "mp3" }, QStringLiteral("audio/mpeg"))
            >= 0);
        m_wav = m_dir.filePath(QStringLiteral("tone.wav"));
        QVERIFY(LibraryMediaFixtures::makeTone(m_wav, 2.0));
    }

    // Qt Test calls this before each case. Back to default player settings, so that a value
    // changed by one case does not reach the window of the next through the shared settings
    // object.
    void init() { m_settings->playerSettings = SettingsManager::PlayerSettings {}; }

    // ---- Add URL ---------------------------------------------------------------------------

    void addUrlChecksTheAddressBeforeStoringIt()
    {
        // Five dialogs run on one window and the row count builds up: 1 after the first add, still
        // 1 after the duplicate and the missing mount, 2 with the M3U and 3 with the PLS.
        LibraryTestRig rig;
        PlayerWindow w;
        w.applyPlayerSettings();
        const QString live = m_icecast.listenUrl(m_mount);

        QVERIFY(runAddUrlDialog(w, [&](AddUrlDialog &d) {
            QVERIFY(!d.ok->isEnabled());
            d.title->setText(QStringLiteral("   "));
            QVERIFY(!d.ok->isEnabled());
            // A scheme other than http or https is refused within the click itself, so the message
            // is compared without waiting and the dialog is still open for the next attempt.
            d.press(QStringLiteral("Station"), QStringLiteral("ftp://example.org/live.mp3"));
            QVERIFY(d.dialog->isVisible());
            QCOMPARE(d.status->text(),
                QStringLiteral("Please enter a valid http:// or https:// audio URL."));
            QVERIFY(d.status->styleSheet().contains(QLatin1String("#cc3333")));
            // The spaces around the title are there to be trimmed: the row and the status message
            // below both hold just "Station".
            d.press(QStringLiteral("  Station  "), live);
            // Read before the event loop turns again, so this shows that the click starts the
            // check without blocking on it. OK and the address field are locked meanwhile, which
            // keeps the address being checked the same as the one shown.
            QCOMPARE(d.status->text(), QStringLiteral("Checking URL..."));
            QVERIFY(!d.ok->isEnabled());
            QVERIFY(!d.url->isEnabled());
            QVERIFY(d.waitForCheck());
        }));
        QCOMPARE(rows(w).size(), 1);
        QVERIFY(rows(w).at(0).isUrl());
        QCOMPARE(rows(w).at(0).title, QStringLiteral("Station"));
        QCOMPARE(statusText(w), QStringLiteral("Added URL \"Station\" to the library."));
        QCOMPARE(rig.value(QStringLiteral("SELECT source_path FROM tracks;")), live);

        // The same address again: no second row, a red refusal.
        QVERIFY(runAddUrlDialog(w, [&](AddUrlDialog &d) {
            d.press(QStringLiteral("Again"), live);
            QVERIFY(d.waitForCheck());
        }));
        QCOMPARE(rows(w).size(), 1);
        QCOMPARE(statusText(w), QStringLiteral("That URL is already in the library."));
        QVERIFY(statusIsRed(w));

        // A mount that does not exist: the red hint, the fields back, nothing stored.
        QVERIFY(runAddUrlDialog(w, [&](AddUrlDialog &d) {
            d.press(QStringLiteral("Nothing"), m_icecast.listenUrl(QStringLiteral("/none.mp3")));
            QVERIFY(d.waitForCheck());
            QVERIFY(d.dialog->isVisible());
            QCOMPARE(d.status->text(),
                QStringLiteral(
                    "Could not open this URL as an audio stream. Please check it and try again."));
            QVERIFY(d.ok->isEnabled());
            QVERIFY(d.url->isEnabled());
            QVERIFY(d.title->isEnabled());
        }));
        QCOMPARE(rows(w).size(), 1);

        // The server's own play-list of the mount, and a .pls served over http.
        QVERIFY(runAddUrlDialog(w, [&](AddUrlDialog &d) {
            // Both playlists lead to the mount that already has a row, and both are still added.
            // Duplicates are therefore judged by the address as entered, not by the stream it
            // resolves to.
            d.press(QStringLiteral("M3U"), live + QStringLiteral(".m3u"));
            QVERIFY(d.waitForCheck());
        }));
        QCOMPARE(rows(w).size(), 2);
        QTemporaryDir served;
        QFile pls(served.filePath(QStringLiteral("station.pls")));
        QVERIFY(pls.open(QIODevice::WriteOnly));
        pls.write(QStringLiteral("[playlist]\nNumberOfEntries=1\nFile1=%1\nTitle1=Live\n"
                                 "Length1=-1\nVersion=2\n")
                      .arg(live)
                      .toUtf8());
        // Closing flushes the buffered text, so the HTTP server reads the complete playlist.
        pls.close();
        HttpFileServer http;
        QVERIFY(http.start(served.path()));
        QVERIFY(runAddUrlDialog(w, [&](AddUrlDialog &d) {
            d.press(QStringLiteral("PLS"), http.url(QStringLiteral("station.pls")));
            QVERIFY(d.waitForCheck());
        }));
        QCOMPARE(rows(w).size(), 3);
        // Entries made from an address carry the extension "url" in the database. All three have
        // it, including the two whose address ends in .m3u or .pls.
        QCOMPARE(rig.value(QStringLiteral("SELECT COUNT(*) FROM tracks WHERE extension = 'url';")),
            QStringLiteral("3"));
    }

    void aPasswordWithAnAtSignKeepsTheHostAndStaysOutOfTheLog()
    {
        LibraryTestRig rig;
        PlayerWindow w;
        w.applyPlayerSettings();
        // Captures from before the first dialog, so messages about the refused address are
        // searched as well as those about the accepted one.
        MessageCapture log;
        QVERIFY(runAddUrlDialog(w, [&](AddUrlDialog &d) {
            // Credentials and no server: refused by name, not taken as the host.
            d.press(QStringLiteral("Station"), QStringLiteral("http://dj:p@ssw0rd@/live"));
            QVERIFY(d.dialog->isVisible());
            QCOMPARE(d.status->text(),
                QStringLiteral(
                    "This URL names no server. Please enter it as http://server:port/path."));
            const QString live = m_icecast.listenUrl(m_mount);
            // Puts user-info right after the scheme and leaves the rest of the address alone. The
            // password holds an at sign itself, so the host begins after the last at sign; a split
            // at the first one would take the end of the password for part of the server name.
            d.press(QStringLiteral("Station"),
                QString(live).replace(QLatin1String("://"), QLatin1String("://dj:p@ssw0rd@")));
            QVERIFY(d.waitForCheck());
        }));
        QCOMPARE(rows(w).size(), 1);
        // Played with it; the file holds it protected only.
        const QString played = rig.lib->filePathForUid(rows(w).at(0).uid);
        QCOMPARE(QUrl(played).host(), QUrl(m_icecast.listenUrl(m_mount)).host());
        QCOMPARE(QUrl(played).password(), QStringLiteral("p@ssw0rd"));
        // Looks for the part of the password after its inner at sign. That finds the whole
        // password and also the fragment that a wrong split would leave in the host.
        QVERIFY(!rig.value(QStringLiteral("SELECT source_path FROM tracks;")).contains(QLatin1String("ssw0rd")));
        for (const MessageCapture::Message &m : log.messages())
            QVERIFY2(!m.text.contains(QLatin1String("ssw0rd")), qPrintable(m.text));
    }

    void failedAddIsRememberedForTheNextDialog()
    {
        LibraryTestRig rig;
        PlayerWindow w;
        w.applyPlayerSettings();
        // A library folder that is a file: the check passes, storing fails.
        QFile blocker(rig.path(QStringLiteral("not-a-folder")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        // The open library is closed before its folder is changed, so the next access has to open
        // the database at the new place, which fails because a file cannot contain one.
        rig.lib->close();
        rig.lib->setDbFolder(blocker.fileName());
        const QString live = m_icecast.listenUrl(m_mount);
        // Set up before the dialog runs, because the failure box has to be answered while the case
        // itself is held up.
        ModalAnswerer answerer({ QStringLiteral("OK") });
        QVERIFY(runAddUrlDialog(w, [&](AddUrlDialog &d) {
            d.press(QStringLiteral("Station"), live);
            QVERIFY(d.waitForCheck());
        }));
        // Polled, since the failure box may come only after the Add URL dialog has closed.
        QTRY_COMPARE(answerer.titles, QStringList { QStringLiteral("Add URL Failed") });
        QCOMPARE(
            answerer.texts, QStringList { QStringLiteral("Failed to open the audio library.") });
        QCOMPARE(w.streamUrls()->rememberedUrl(), live);
        rig.lib->setDbFolder(rig.dir.path());

        // Only the address comes back after the failed add; the title has to be typed again. Once
        // the entry is stored, the remembered address is cleared.
        QVERIFY(runAddUrlDialog(w, [&](AddUrlDialog &d) {
            QCOMPARE(d.url->text(), live);
            QVERIFY(d.title->text().isEmpty());
            d.press(QStringLiteral("Station"), d.url->text());
            QVERIFY(d.waitForCheck());
        }));
        QCOMPARE(rows(w).size(), 1);
        QVERIFY(w.streamUrls()->rememberedUrl().isEmpty());
    }

    void closingTheDialogDuringTheCheckStoresNothing()
    {
        LibraryTestRig rig;
        PlayerWindow w;
        w.applyPlayerSettings();
        // The peer accepts the connection and then sends nothing, so the check stays pending for
        // as long as the case needs it.
        SilentTcpPeer peer;
        QVERIFY(peer.start(SilentTcpPeer::AcceptAndHold));
        QVERIFY(runAddUrlDialog(w, [&](AddUrlDialog &d) {
            d.press(QStringLiteral("Silent"),
                QStringLiteral("http://127.0.0.1:%1/live.mp3").arg(peer.port()));
            // Long enough to show that the check is still running. The script then ends with the
            // dialog open, and runAddUrlDialog rejects it in the middle of the check.
            QTest::qWait(1500);
            QVERIFY(d.dialog->isVisible());
            QCOMPARE(d.status->text(), QStringLiteral("Checking URL..."));
        }));
        // The abandoned check breaks off its connection instead of waiting for the deadline.
        QVERIFY(QThreadPool::globalInstance()->waitForDone(5000));
        // Gives a result queued by the finished worker time to arrive in this thread. Without this
        // turn of the event loop, the empty row list would be checked before a late add could show
        // up.
        QTest::qWait(50);
        QVERIFY(rows(w).isEmpty());
        // The database file may not exist when nothing was stored, so it is queried only if it is
        // there.
        QVERIFY(!QFileInfo::exists(rig.file())
            || rig.value(QStringLiteral("SELECT COUNT(*) FROM tracks;")) == QLatin1String("0"));
    }

    void userInfoStaysOutOfTableAndLog()
    {
        LibraryTestRig rig;
        PlayerWindow w;
        w.applyPlayerSettings();
        MessageCapture capture;
        QString live = m_icecast.listenUrl(m_mount);
        live.replace(QLatin1String("http://"), QLatin1String("http://listener:s3cret@"));
        QVERIFY(runAddUrlDialog(w, [&](AddUrlDialog &d) {
            d.press(QStringLiteral("Private"), live);
            QVERIFY(d.waitForCheck());
        }));
        QCOMPARE(rows(w).size(), 1);
        // The address cell is read as the user sees it, so it must carry neither the user name nor
        // the password.
        const QString shown = w.libraryWidget()->libraryTable()->item(0, 7)->text();
        QVERIFY2(
            !shown.contains(QLatin1String("s3cret")) && !shown.contains(QLatin1String("listener")),
            qPrintable(shown));
        // Without this, an empty cell would pass the check above.
        QVERIFY(shown.contains(QLatin1String("/live.mp3")));
        QCOMPARE(capture.countContaining(QStringLiteral("s3cret")), 0);
        // The entry plays the address as typed; the file keeps its user-info protected.
        QCOMPARE(rig.lib->filePathForUid(rows(w).at(0).uid), live);
        // Read by plain SQL, past the library's own lookup. filePathForUid gives the full address
        // back, while the raw column must not show the user-info.
        const QString stored = rig.value(QStringLiteral("SELECT source_path FROM tracks;"));
        QVERIFY2(!stored.contains(QLatin1String("s3cret")) && !stored.contains(QLatin1String("listener")),
            qPrintable(stored));
    }

    // ---- drops -----------------------------------------------------------------------------

    void urlDroppedOnAPadBecomesAnEntryTitledWithTheHost()
    {
        LibraryTestRig rig;
        PlayerWindow w;
        w.applyPlayerSettings();
        const QString live = m_icecast.listenUrl(m_mount);
        // The signal stands in for a real drag. The row is there as soon as emit returns, so a
        // dropped address is stored without the server check that the dialog makes.
        emit w.soundboard()->padAudioUrlDropped(1, 2, live);
        QCOMPARE(rows(w).size(), 1);
        QCOMPARE(rows(w).at(0).title, QStringLiteral("127.0.0.1"));
        const int uid = rows(w).at(0).uid;
        // Bank and pad count from 0 in code and from 1 in messages: (1, 2) is reported as Bank 2,
        // Pad 3.
        QCOMPARE(w.soundboard()->padUid(1, 2), uid);
        QCOMPARE(statusText(w),
            QStringLiteral("Loaded URL \"127.0.0.1\" into Sound Board (Bank 2, Pad 3)."));
        // Dropped again elsewhere: the entry that exists goes on the pad.
        emit w.soundboard()->padAudioUrlDropped(0, 0, live);
        QCOMPARE(rows(w).size(), 1);
        QCOMPARE(w.soundboard()->padUid(0, 0), uid);

        // A library that cannot be opened: the red reason, the pad stays empty.
        rig.lib->close();
        QFile blocker(rig.path(QStringLiteral("blocker")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        rig.lib->setDbFolder(blocker.fileName());
        // The added query makes this a different address from the stored one, so it needs a new
        // entry and runs into the library that cannot be opened. A pad uid of 0 means that the pad
        // is empty.
        emit w.soundboard()->padAudioUrlDropped(3, 15, live + QStringLiteral("?b"));
        QCOMPARE(statusText(w),
            QStringLiteral("Could not add URL to the library: Failed to open the audio library."));
        QVERIFY(statusIsRed(w));
        QCOMPARE(w.soundboard()->padUid(3, 15), 0);
        rig.lib->setDbFolder(rig.dir.path());
    }

    void deckUrlDropsConnectAndReportStreamTitles()
    {
        LibraryTestRig rig;
        PlayerWindow w;
        w.applyPlayerSettings();
        // The case owns the nodes and the decks get raw pointers. The nodes are declared after the
        // window and so destroyed before it, which is why the loop at the end has to detach them.
        auto nodeA = std::make_unique<APFileSourceNode>(48000, 2, 0.05f);
        auto nodeB = std::make_unique<APFileSourceNode>(48000, 2, 0.05f);
        // Decoding runs on the nodes' own timers, as on the audio thread.
        nodeA->setDecodeTimerRunning(true);
        nodeB->setDecodeTimerRunning(true);
        w.deckA()->setFileSourceNode(nodeA.get());
        w.deckB()->setFileSourceNode(nodeB.get());
        const QString live = m_icecast.listenUrl(m_mount);

        // The show plays on deck A: deck A keeps its file, deck B takes the URL.
        QVERIFY(w.deckA()->loadTrack(
            m_wav, QStringLiteral("Tone"), {}, {}, {}, false, false, std::nullopt));
        // Sets the show state by hand instead of starting a show: deck A counts as the one playing
        // and deck B as the next.
        w.m_show->m_showRunning = true;
        w.m_show->m_showCurrentDeck = w.deckA();
        w.m_show->m_showNextDeck = w.deckB();
        emit w.deckA()->urlDropped(live);
        QCOMPARE(statusText(w),
            QStringLiteral("Cannot replace the active show deck. Load the URL on the other deck, "
                           "or stop the show first."));
        QVERIFY(statusIsRed(w));
        QCOMPARE(w.deckA()->trackLocation(), m_wav);
        emit w.deckB()->urlDropped(live);
        QCOMPARE(statusText(w), QStringLiteral("Loaded URL on Deck B. Press Play to connect."));
        QCOMPARE(w.deckB()->trackLocation(), live);
        // An address dropped on a deck is not added to the library, so the deck has no uid; 0
        // stands for none.
        QCOMPARE(w.trackLoader()->deckLoadedUid(w.deckB()), 0);
        w.m_show->m_showRunning = false;

        // Connected and on air: the stream's own titles become the song.
        QSignalSpy onAir(&w, &PlayerWindow::deckTrackStartedOnAir);
        w.deckB()->setOnAir(true);
        w.deckB()->play();
        QTRY_COMPARE_WITH_TIMEOUT(
            statusText(w), QStringLiteral("Connected to the URL on Deck B."), 25000);
        QTRY_VERIFY_WITH_TIMEOUT(w.deckB()->isPlaying(), 10000);
        // Drops what was reported when playback started, so the search below sees only reports
        // made after the title update.
        onAir.clear();
        QVERIFY(m_icecast.updateMetadata(m_mount, "Fixture Band - First Song"));
        // The macro evaluates its expression again on each poll, so the lambda is called afresh
        // and looks through the reports so far. "Fixture Band - First Song" is split at the dash:
        // argument 0 is the title and argument 1 the artist.
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                for (const auto &args : std::as_const(onAir)) {
                    if (args.at(0).toString() == QLatin1String("First Song")
                        && args.at(1).toString() == QLatin1String("Fixture Band"))
                        return true;
                }
                return false;
            }(),
            30000);
        // Off air, a new title changes only the deck's stored one; a
        // right-to-left override in it never reaches the deck.
        w.deckB()->setOnAir(false);
        onAir.clear();
        // The three escaped bytes are U+202E in UTF-8, placed in the middle of a word. The last
        // escape ends at the "o" because that is no hex digit; a letter from a to f there would be
        // read as part of it.
        QVERIFY(m_icecast.updateMetadata(m_mount, "Fixture Band - Sec\xE2\x80\xAEond Song"));
        QTRY_COMPARE_WITH_TIMEOUT(w.deckSongs()->title(w.deckB()), QStringLiteral("Second Song"), 30000);
        // Checked only after the new title has reached the deck, so the missing report is not just
        // a late one.
        QCOMPARE(onAir.count(), 0);
        w.deckB()->stop();

        // A URL that cannot be opened: red message, forgotten uid, the notice once.
        w.deckA()->unload();
        emit w.deckA()->urlDropped(m_icecast.listenUrl(QStringLiteral("/gone.mp3")));
        // A made-up uid, set after the drop, so that the return to 0 below can be seen as the work
        // of the failed open.
        w.m_deckALoadedUid = 42;
        // A first open that fails is reported; Play would keep retrying instead.
        w.deckA()->preloadStream();
        QTRY_COMPARE_WITH_TIMEOUT(
            statusText(w), QStringLiteral("Could not open the URL on Deck A."), 25000);
        QVERIFY(statusIsRed(w));
        QCOMPARE(w.trackLoader()->deckLoadedUid(w.deckA()), 0);
        // Counts visible message boxes by window title, since top-level widgets also include
        // hidden ones.
        QTRY_VERIFY([] {
            int notices = 0;
            for (QWidget *top : QApplication::topLevelWidgets()) {
                auto *box = qobject_cast<QMessageBox *>(top);
                if (box && box->isVisible()
                    && box->windowTitle() == QLatin1String("Could Not Open URL"))
                    ++notices;
            }
            return notices == 1;
        }());

        // Unloads before detaching, and does both before the nodes are destroyed at the end of the
        // case.
        for (DeckWidget *deck : { w.deckA(), w.deckB() }) {
            deck->unload();
            deck->setFileSourceNode(nullptr);
        }
        QVERIFY(QThreadPool::globalInstance()->waitForDone(30000));
    }

    // ---- copying into the library ----------------------------------------------------------

    void copyingRefusesWhenBusyOrShortOfSpace()
    {
        LibraryTestRig rig;
        const QString ref = rig.path(QStringLiteral("ref.wav"));
        QVERIFY(QFile::copy(m_wav, ref));
        // Opening and closing once leaves a database in the folder and no open library on this
        // side before the import worker uses the same folder.
        rig.lib->open();
        rig.lib->close();
        // Imported in place, the row is marked as referenced, and that is the kind of row the copy
        // works on. The window is built only afterwards, so it has the row from the start.
        ImportWorker import(
            rig.dir.path(), rig.dir.path(), { ref }, ImportWorker::ReferenceInPlace, {});
        WorkerThread(&import).run();
        PlayerWindow w;
        w.applyPlayerSettings();
        // The scan of the new rows reports through the same status line.
        QTRY_VERIFY_WITH_TIMEOUT(!w.libraryMaintenance()->isMetadataScanRunning(), 30000);
        QCOMPARE(rows(w).size(), 1);
        const QList<int> uids { rows(w).at(0).uid };

        ModalAnswerer answerer;
        // An empty selection returns without asking or reporting anything.
        w.consolidation()->consolidateTracks({});
        QCOMPARE(answerer.titles.size(), 0);

        // This thread is not started: a non-null m_importThread is enough to count as busy. The
        // pointer is cleared again right after the call, so the later steps are not refused and
        // the window does not keep the address of a local.
        QThread idle;
        w.m_importThread = &idle;
        w.consolidation()->consolidateTracks(uids);
        w.m_importThread = nullptr;
        QCOMPARE(answerer.texts,
            QStringList { QStringLiteral("Files are already being added or copied. Please wait for "
                                         "that to finish (or cancel it) first.") });

        answerer.texts.clear();
        answerer.titles.clear();
        // Replaces the real disk query with 1000 bytes, less than the two-second WAV needs.
        w.fileAdder()->setStorageQuery([](const QString &) { return qint64(1000); });
        w.consolidation()->consolidateTracks(uids);
        QCOMPARE(answerer.titles, QStringList { QStringLiteral("Copy into Library") });
        QVERIFY2(answerer.texts.value(0).startsWith(
                     QLatin1String("There is not enough free space for the library folder.\n\n"
                                   "Needed: ")),
            qPrintable(answerer.texts.value(0)));
        // The available amount is known, so it is compared in full, formatted by the same locale
        // as the message. The needed amount depends on the file and is left out of the comparison.
        QVERIFY(answerer.texts.value(0).endsWith(
            QStringLiteral("\nAvailable: %1")
                .arg(QLocale().formattedDataSize(1000, 2, QLocale::DataSizeIecFormat))));

        // Space enough, the answer No: nothing runs, no dialog.
        answerer.texts.clear();
        // A negative amount does not count as too little space: the copy question appears,
        // although -1 is below any file size.
        w.fileAdder()->setStorageQuery([](const QString &) { return qint64(-1); });
        // Answers are given as button labels, including the ampersand of the keyboard shortcut.
        answerer.setAnswers({ QStringLiteral("&No") });
        w.consolidation()->consolidateTracks(uids);
        QVERIFY2(answerer.texts.value(0).startsWith(QLatin1String("Copy 1 track(s) (")),
            qPrintable(answerer.texts.value(0)));
        QVERIFY(!w.isConsolidating());
        QVERIFY(!w.findChild<QProgressDialog *>(QStringLiteral("consolidateProgressDialog")));
        QVERIFY(rows(w).at(0).isReferenced);
    }

    void copiedTracksPointAtTheirStoreCopies()
    {
        LibraryTestRig rig;
        QTemporaryDir music;
        QStringList files;
        for (const QString &name :
            { QStringLiteral("a.wav"), QStringLiteral("b.wav"), QStringLiteral("c.wav") }) {
            files << music.filePath(name);
            // The name is already in the list when the length is worked out, so the tones last 2,
            // 3 and 4 seconds. The different contents give each file its own hash.
            QVERIFY(LibraryMediaFixtures::makeTone(files.last(), 1.0 + files.size()));
        }
        rig.lib->open();
        rig.lib->close();
        ImportWorker import(
            rig.dir.path(), rig.dir.path(), files, ImportWorker::ReferenceInPlace, {});
        WorkerThread(&import).run();
        PlayerWindow w;
        w.applyPlayerSettings();
        // The scan of the new rows reports through the same status line.
        QTRY_VERIFY_WITH_TIMEOUT(!w.libraryMaintenance()->isMetadataScanRunning(), 30000);
        QCOMPARE(rows(w).size(), 3);
        QList<int> uids;
        for (const LibraryRow &row : rows(w))
            uids << row.uid;
        // The pad is assigned while the track is still referenced, to see that it keeps its uid
        // when the row moves to the store copy.
        w.soundboard()->assignPad(
            0, 0, uids.at(0), rows(w).at(0).audioPath(), rows(w).at(0).title, 1.0);

        // Records each status message, because the report may have been replaced by another by the
        // time the wait ends.
        QSignalSpy shown(w.statusBar(), &QStatusBar::messageChanged);
        ModalAnswerer answerer({ QStringLiteral("&Yes") });
        // Copies the first two tracks only; the third stays referenced for the missing-file part
        // below.
        w.consolidation()->consolidateTracks(uids.mid(0, 2));
        // The call returns while the copy is still running, so the progress dialog can be looked
        // up now.
        QVERIFY(w.isConsolidating());
        auto *dialog = w.findChild<QProgressDialog *>(QStringLiteral("consolidateProgressDialog"));
        QVERIFY(dialog);
        QTRY_VERIFY_WITH_TIMEOUT(!w.isConsolidating(), 20000);
        QVERIFY(!dialog->isVisible());
        QVERIFY(shown.contains({ QStringLiteral("2 track(s) copied into the library.") }));
        for (int i = 0; i < 2; ++i) {
            // Found by uid, so the check does not depend on the row order after the copy.
            const LibraryRow &row = rows(w).at(w.libraryTable()->indexOfLibraryUid(uids.at(i)));
            QVERIFY(!row.isReferenced);
            QVERIFY(row.audioPath() != files.at(i));
            QVERIFY(QFileInfo::exists(row.audioPath()));
            // The stored hash is the SHA-256 of the file content as hex. Hashing the copy again
            // shows that its bytes match what the database says.
            QCOMPARE(sha256Of(row.audioPath()),
                rig.value(QStringLiteral("SELECT file_hash FROM tracks WHERE uid = %1;")
                              .arg(uids.at(i))));
        }
        QCOMPARE(w.soundboard()->padUid(0, 0), uids.at(0));
        QCOMPARE(rows(w).at(w.libraryTable()->indexOfLibraryUid(uids.at(0))).audioPath(),
            LibraryManager::instance()->filePathForUid(uids.at(0)));

        // The third file went away: the report is a warning with both lines.
        answerer.titles.clear();
        answerer.texts.clear();
        // One answer for the copy question and one for the report. The successful copy above
        // reported in the status bar and needed only the first.
        answerer.setAnswers({ QStringLiteral("&Yes"), QStringLiteral("OK") });
        QVERIFY(QFile::remove(files.at(2)));
        w.consolidation()->consolidateTracks({ uids.at(2) });
        QTRY_VERIFY_WITH_TIMEOUT(!w.isConsolidating(), 20000);
        QTRY_COMPARE(answerer.titles.size(), 2);
        QCOMPARE(answerer.texts.at(1),
            QStringLiteral("0 track(s) copied into the library.\n1 track(s) skipped because the "
                           "file was not found."));
    }

    void cancelKeepsTheDialogUntilTheWorkerStops()
    {
        LibraryTestRig rig;
        QTemporaryDir music;
        QStringList files;
        for (int i = 0; i < 4; ++i) {
            // Four files of about 24 MiB (25165824 bytes plus 0 to 3) keep the copy busy long
            // enough to be cancelled part way, and the added bytes make their sizes differ.
            files << music.filePath(QStringLiteral("big%1.wav").arg(i));
            QVERIFY(LibraryMediaFixtures::makeLargeWav(files.last(), 24 * 1024 * 1024 + i));
        }
        rig.lib->open();
        rig.lib->close();
        ImportWorker import(
            rig.dir.path(), rig.dir.path(), files, ImportWorker::ReferenceInPlace, {});
        WorkerThread(&import).run();
        PlayerWindow w;
        w.applyPlayerSettings();
        // The scan of the new rows reports through the same status line.
        QTRY_VERIFY_WITH_TIMEOUT(!w.libraryMaintenance()->isMetadataScanRunning(), 30000);
        QList<int> uids;
        for (const LibraryRow &row : rows(w))
            uids << row.uid;
        QCOMPARE(uids.size(), 4);
        QSignalSpy shown(w.statusBar(), &QStatusBar::messageChanged);
        ModalAnswerer answerer({ QStringLiteral("&Yes"), QStringLiteral("OK") });
        w.consolidation()->consolidateTracks(uids);
        auto *dialog = w.findChild<QProgressDialog *>(QStringLiteral("consolidateProgressDialog"));
        QVERIFY(dialog);
        // Waits until a copy is under way, so that the cancel meets a working worker and not one
        // that has yet to start.
        QTRY_VERIFY_WITH_TIMEOUT(dialog->labelText().startsWith(QLatin1String("Copying ")), 20000);
        // By default QProgressDialog closes itself on this signal. Here it has to stay visible
        // until the worker has stopped, and the next line checks that before the event loop can
        // turn.
        emit dialog->canceled();
        QVERIFY(dialog->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!w.isConsolidating(), 30000);
        QVERIFY(!dialog->isVisible());
        // The report follows with the counts so far.
        QTRY_VERIFY(
            std::any_of(shown.cbegin(), shown.cend(),
                [](const QList<QVariant> &args) {
                    return args.at(0).toString().endsWith(
                        QLatin1String("track(s) copied into the library."));
                })
            || answerer.titles.size() == 2);
        // Counts the rows that no longer refer to the user's file. In SQLite, IS NOT also counts
        // rows whose storage is NULL, which a plain inequality would leave out.
        const int copied
            = rig.value(QStringLiteral(
                            "SELECT COUNT(*) FROM tracks WHERE storage IS NOT 'referenced';"))
                  .toInt();
        // How many files got through depends on the speed of the disk, so any number below four
        // passes, including zero.
        QVERIFY2(copied < 4, qPrintable(QString::number(copied)));
    }
};

// The moc output is included after this line because the Q_OBJECT class is defined in a .cpp file
// and has no header for it to belong to.
ORVIX_TEST_MAIN(TestPlayerStreams)
#include "tst_PlayerStreams.moc"
