/*
 * Calls the player's remote operations on a real PlayerWindow and compares each reply with the
 * state left in the decks, pads, crossfader and show list. The library tests fill a LibraryTestRig
 * with stream entries or imported tones first, then create the window and apply its settings, and
 * then call the operations. Uids count up from 1 in the order of adding, which is why the expected
 * lists are plain numbers. Where a running show is needed, the tests set the fields of m_show
 * directly and play nothing. Settings live in a singleton shared by all tests, so init resets them
 * before each one.
 */
#include "LibraryMediaFixtures.h"
#include "LibraryTestRig.h"
#include "TestGuard.h"
#include "WorkerThread.h"
#include "audio/APGainNode.h"
#include "library/ImportWorker.h"
#include "player/LibraryTableController.h"
#include "player/PlayerRemoteBackend.h"
#include "player/PlayerWindow.h"
#include "player/ShowFiles.h"
#include "settings/SettingsManager.h"
#include "sources/APFileSourceNode.h"
#include "widgets/CrossfaderWidget.h"
#include "player/DeckWidget.h"
#include "widgets/FloatSlider.h"
#include "widgets/ShowListWidget.h"
#include "player/SoundboardWidget.h"

#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMessageBox>
#include <QProcess>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

using RowPairs = QList<QPair<int, int>>;

namespace {

// Imports the files and returns their uids in the order the worker reported them. A file that is
// not reported leaves no placeholder, so callers compare the whole list or its size.
QList<int> importFiles(LibraryTestRig &rig, const QStringList &files, int mode)
{
    // Opening and closing the library once, when its file does not exist yet, gives the worker one
    // to import into.
    if (!QFileInfo::exists(rig.file())) {
        rig.lib->open();
        rig.lib->close();
    }
    ImportWorker worker(rig.dir.path(), rig.dir.path(), files, mode, {});
    QList<int> uids;
    // The spy has to be connected before the run; the uids are read from it straight after run()
    // returns.
    QSignalSpy entries(&worker, &ImportWorker::fileImported);
    WorkerThread thread(&worker);
    thread.run();
    for (const auto &args : std::as_const(entries))
        uids << args.at(0).value<ImportWorker::ImportedEntry>().uid;
    return uids;
}

// Works on library pages and show list pages alike, since both keep their entries under "tracks".
// An entry without a uid would read as 0, the same number an unresolved show entry has.
QList<int> pageUids(const QJsonObject &page)
{
    QList<int> out;
    for (const QJsonValue &track : page.value(QStringLiteral("tracks")).toArray())
        out << track.toObject().value(QStringLiteral("uid")).toInt();
    return out;
}

// Stream entries need no file: uid i gets the given title.
void addStreams(LibraryTestRig &rig, const QStringList &titles)
{
    QVERIFY(rig.lib->open());
    // In a fresh library the title at index i ends up with uid i + 1: of "Beta", "alpha", "Gamma",
    // "delta", Beta is 1 and delta is 4. The index in the address keeps entries apart even when
    // titles are equal.
    for (int i = 0; i < titles.size(); ++i)
        QVERIFY(rig.lib
                    ->addUrlTrack(QStringLiteral("http://127.0.0.1:9/s%1").arg(i), titles.at(i), {})
                    .added);
}

// Runs a python3 check on the compact document as d; argument goes in a file.
bool pythonAccepts(const QJsonObject &document, const char *check, const QString &argument = {})
{
    QTemporaryDir dir;
    const QString argFile = dir.filePath(QStringLiteral("arg.txt"));
    QFile f(argFile);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write(argument.toUtf8());
    // Closed before python starts, so the text is on disk when the script opens sys.argv[1].
    f.close();
    const QString script = QStringLiteral("import json, sys\nd = json.loads(sys.stdin.read())\n")
        + QString::fromUtf8(check);
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), { QStringLiteral("-c"), script, argFile });
    if (!python.waitForStarted())
        return false;
    python.write(QJsonDocument(document).toJson(QJsonDocument::Compact));
    // The script reads standard input to its end, so without closing the channel it would wait for
    // more and run into the timeout.
    python.closeWriteChannel();
    if (!python.waitForFinished(30000))
        return false;
    // A failed assert ends python with a non-zero code and its traceback on stderr; logging that
    // shows which expectation broke, where the caller sees just false.
    if (python.exitCode() != 0)
        qWarning().noquote() << python.readAllStandardError();
    return python.exitStatus() == QProcess::NormalExit && python.exitCode() == 0;
}

} // namespace

// The player's operations behind the remote commands: library pages with
// their cache and budget, the sound-board document and revision, loading
// decks and pads with the refusal words in their order, and the crossfader
// and show setters.
class TestPlayerRemote : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Twenty seconds long, so a pad playing it is still sounding while the checks on a playing pad
    // run.
    QString m_wav;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        SettingsManager::instance()->init(m_dir.filePath(QStringLiteral("ORVIX.ini")));
        SettingsManager::instance()->loadFromFile();
        m_wav = m_dir.filePath(QStringLiteral("tone.wav"));
        QVERIFY(LibraryMediaFixtures::makeTone(m_wav, 20.0));
    }

    // Qt Test runs this before every test function, so a showsFolder or crossfade duration set by
    // one test does not reach the next.
    void init() { SettingsManager::instance()->playerSettings = SettingsManager::PlayerSettings {}; }

    void libraryPageSearchesTagsTrimmedAndSortsStably()
    {
        LibraryTestRig rig;
        addStreams(rig, { "Beta", "alpha", "Gamma", "delta" });
        // Two pairs of equal durations, 10 for uids 1 and 3 and 5 for uids 2 and 4, give the sort
        // below its ties.
        QVERIFY(rig.sql(QStringLiteral("UPDATE tracks SET duration = 10 WHERE uid IN (1, 3);"
                                       "UPDATE tracks SET duration = 5 WHERE uid IN (2, 4);")));
        QVERIFY(rig.lib->setTrackTags(3, { rig.lib->addTag(QStringLiteral("Rock")) }));
        PlayerWindow w;
        w.applyPlayerSettings();
        // "Rock" occurs in no title, just as the tag of uid 3, so this match needs the tags
        // searched, case ignored and the blanks around the text dropped.
        QCOMPARE(pageUids(w.libraryPageJson(0, 100, QStringLiteral("  rock \t"), 0, false)),
            QList<int> { 3 });
        // The arguments are offset, count, search text, sort key and descending. Key 1 sorts by
        // title without regard to case: alpha, Beta, delta, Gamma. Plain character order would put
        // the capitals first and give 1, 3, 2, 4.
        QCOMPARE(pageUids(w.libraryPageJson(0, 100, QString(), 1, false)),
            QList<int>({ 2, 1, 4, 3 }));
        QCOMPARE(pageUids(w.libraryPageJson(0, 100, QString(), 1, true)),
            QList<int>({ 3, 4, 1, 2 }));
        // Equal durations keep the library order in both directions.
        QCOMPARE(pageUids(w.libraryPageJson(0, 100, QString(), 4, false)),
            QList<int>({ 2, 4, 1, 3 }));
        // Descending is not the ascending list reversed, which would be 3, 1, 4, 2. The durations
        // change places, but within 10 uid 1 stays ahead of 3, and within 5 uid 2 stays ahead of
        // 4.
        QCOMPARE(pageUids(w.libraryPageJson(0, 100, QString(), 4, true)),
            QList<int>({ 1, 3, 2, 4 }));
        // Key 0 keeps the library order 1, 2, 3, 4, so offset 1 with count 2 gives uids 2 and 3.
        // "matches" still counts the whole result, not the page.
        const QJsonObject page = w.libraryPageJson(1, 2, QString(), 0, false);
        QCOMPARE(page.value(QStringLiteral("matches")).toInt(), 4);
        QCOMPARE(page.value(QStringLiteral("total")).toInt(), 4);
        QCOMPARE(page.value(QStringLiteral("offset")).toInt(), 1);
        QCOMPARE(pageUids(page), QList<int>({ 2, 3 }));
        const QJsonObject entry = page.value(QStringLiteral("tracks")).toArray().at(1).toObject();
        QCOMPARE(entry.value(QStringLiteral("tags")).toString(), QStringLiteral("Rock"));
        QCOMPARE(entry.value(QStringLiteral("url")).toBool(), true);
        QCOMPARE(entry.value(QStringLiteral("missing")).toBool(), false);
        QCOMPARE(entry.value(QStringLiteral("duration")).toDouble(), 10.0);
        // Past the end and oversized counts.
        const QJsonObject past = w.libraryPageJson(50, 10, QString(), 0, false);
        // The reply carries the offset really used: 50 is clamped to the four matches, and the
        // page is empty. A negative offset is clamped to 0 in the same way.
        QCOMPARE(past.value(QStringLiteral("offset")).toInt(), 4);
        QVERIFY(past.value(QStringLiteral("tracks")).toArray().isEmpty());
        QCOMPARE(pageUids(w.libraryPageJson(-3, 1, QString(), 0, false)), QList<int> { 1 });
    }

    void longPagesStopBeforeTheBudgetAndCutOnCharacters()
    {
        LibraryTestRig rig;
        QVERIFY(rig.lib->open());
        // 299 letters, then an emoji across the 300th character.
        const QString emoji = QString::fromUtf8("\xF0\x9F\x8E\xB5");
        // The emoji takes two UTF-16 units, the 300th and the 301st. A plain cut at 300 would keep
        // half of it, so the title is expected to end after the 299 letters.
        const QString longText = QString(299, QLatin1Char('x')) + emoji + QStringLiteral("tail");
        // One UTF-16 unit each but three bytes in UTF-8: 300 of them are 900 bytes. A budget
        // counted in characters would be well exceeded in bytes.
        const QString cjk = QString(400, QChar(0x6F22));
        for (int i = 0; i < 120; ++i)
            QVERIFY(rig.lib->addUrlTrack(QStringLiteral("http://127.0.0.1:9/l%1").arg(i),
                                  longText, {})
                        .added);
        // One arg() call fills all three places, since it replaces every occurrence of the lowest
        // numbered marker.
        QVERIFY(rig.sql(QStringLiteral("UPDATE tracks SET artist = '%1', album = '%1', comment = "
                                       "'%1';")
                            .arg(cjk)));
        PlayerWindow w;
        w.applyPlayerSettings();
        int received = 0;
        int pages = 0;
        // Reads on as a client would, using the number of entries received as the next offset; a
        // page shorter than asked for does not mean the end. The page limit stops the loop if the
        // pages come out too small.
        while (received < 120 && pages < 20) {
            const QJsonObject page = w.libraryPageJson(received, 500, QString(), 0, false);
            const QJsonArray tracks = page.value(QStringLiteral("tracks")).toArray();
            // An empty page before the end would leave the offset where it is, and a client would
            // ask for the same page again and again.
            QVERIFY(!tracks.isEmpty());
            // 500 entries were asked for, but a page holds at most 100 however small they are.
            QVERIFY(tracks.size() <= 100);
            // Adds up the entries as they appear in the compact page, with one byte more for the
            // comma after each. The fields around the list are not counted.
            qsizetype bytes = 0;
            for (const QJsonValue &track : tracks)
                bytes += QJsonDocument(track.toObject()).toJson(QJsonDocument::Compact).size() + 1;
            QVERIFY2(bytes <= 40000, qPrintable(QString::number(bytes)));
            const QJsonObject first = tracks.at(0).toObject();
            QCOMPARE(first.value(QStringLiteral("title")).toString(), QString(299, QLatin1Char('x')));
            QCOMPARE(first.value(QStringLiteral("artist")).toString().size(), 300);
            // The compact page is valid UTF-8 that round-trips.
            const QByteArray json = QJsonDocument(page).toJson(QJsonDocument::Compact);
            // Decoding replaces invalid bytes with U+FFFD, so text with a broken character would
            // not encode back to the same bytes.
            QCOMPARE(QString::fromUtf8(json).toUtf8(), json);
            received += int(tracks.size());
            ++pages;
        }
        QCOMPARE(received, 120);
        QVERIFY(pages >= 4); // about 4.7 kB an entry: eight a page
    }

    void equalRequestsReuseTheCachedListUntilARebuild()
    {
        LibraryTestRig rig;
        addStreams(rig, { "one", "two", "three" });
        PlayerWindow w;
        w.applyPlayerSettings();
        // The counter is compared with this starting value, so requests made while the window was
        // set up do not matter.
        const int hits = w.remoteBackend()->libraryIndexCacheHits();
        const QJsonObject first = w.libraryPageJson(0, 10, QStringLiteral("o"), 1, false);
        // The blanks are trimmed before the lookup, so " o " finds the list kept for "o".
        const QJsonObject again = w.libraryPageJson(0, 10, QStringLiteral(" o "), 1, false);
        QCOMPARE(w.remoteBackend()->libraryIndexCacheHits(), hits + 1);
        QCOMPARE(again, first);
        // Four kept, the most recent first.
        for (int key = 2; key <= 6; ++key)
            w.libraryPageJson(0, 10, QString(), key, false);
        // Six different lists have been asked for: "o" by key 1, then no text by keys 2 to 6. With
        // room for four the two oldest are dropped, leaving 6, 5, 4, 3 from front to back.
        QCOMPARE(w.remoteBackend()->m_libraryIndexCache.size(), 4);
        QCOMPARE(w.remoteBackend()->m_libraryIndexCache.first().sortKey, 6);
        QCOMPARE(w.remoteBackend()->m_libraryIndexCache.last().sortKey, 3);
        // Key 4 is still kept, so this is the second hit, and using it moves it to the front: 4,
        // 6, 5, 3.
        w.libraryPageJson(0, 10, QString(), 4, false);
        QCOMPARE(w.remoteBackend()->m_libraryIndexCache.first().sortKey, 4);
        QCOMPARE(w.remoteBackend()->libraryIndexCacheHits(), hits + 2);
        // A rebuild raises the revision and bypasses the cache.
        const int revision = first.value(QStringLiteral("revision")).toInt();
        w.libraryTable()->refreshLibraryTable();
        const QJsonObject after = w.libraryPageJson(0, 10, QStringLiteral("o"), 1, false);
        QCOMPARE(after.value(QStringLiteral("revision")).toInt(), revision + 1);
        QCOMPARE(w.remoteBackend()->libraryIndexCacheHits(), hits + 2);
    }

    void soundboardDocumentAndRevision()
    {
        LibraryTestRig rig;
        PlayerWindow w;
        const QJsonObject empty = w.remoteBackend()->soundboardJson();
        const QJsonArray banks = empty.value(QStringLiteral("banks")).toArray();
        QCOMPARE(banks.size(), 4);
        int nulls = 0;
        for (const QJsonValue &bank : banks) {
            QCOMPARE(bank.toArray().size(), 16);
            for (const QJsonValue &pad : bank.toArray())
                nulls += pad.isNull() ? 1 : 0;
        }
        // Four banks of 16 pads. An empty pad is sent as null, not left out, so the position in
        // the two arrays is the bank and pad number.
        QCOMPARE(nulls, 64);
        QCOMPARE(empty.value(QStringLiteral("columns")).toInt(), 4);
        QCOMPARE(empty.value(QStringLiteral("rows")).toInt(), 4);
        const int before = empty.value(QStringLiteral("revision")).toInt();
        QCOMPARE(before, w.soundboardRevision());
        QVERIFY(before >= 0);
        // Bank 2, pad 7, uid 5. Nothing was added to the library, so no track stands behind this
        // uid, and the document has to give back the values handed to assignPad.
        w.soundboard()->assignPad(2, 7, 5, m_wav, QStringLiteral("Jingle"), 20.0);
        const QJsonObject one = w.remoteBackend()->soundboardJson();
        // Only a difference is required: how far the revision moves with one assignment is left
        // open.
        QVERIFY(one.value(QStringLiteral("revision")).toInt() != before);
        const QJsonObject pad = one.value(QStringLiteral("banks"))
                                    .toArray()
                                    .at(2)
                                    .toArray()
                                    .at(7)
                                    .toObject();
        QCOMPARE(pad.value(QStringLiteral("uid")).toInt(), 5);
        QCOMPARE(pad.value(QStringLiteral("title")).toString(), QStringLiteral("Jingle"));
        QCOMPARE(pad.value(QStringLiteral("duration")).toDouble(), 20.0);
        const int assigned = w.soundboardRevision();
        // Same pad, uid and file with a new title: that alone must change the revision too.
        w.soundboard()->assignPad(2, 7, 5, m_wav, QStringLiteral("Jingle 2"), 20.0);
        QVERIFY(w.soundboardRevision() != assigned);
    }

    void loadDeckRefusesInTheOrderOfItsChecks()
    {
        LibraryTestRig rig;
        const QString gone = m_dir.filePath(QStringLiteral("gone.wav"));
        const QString spoilt = m_dir.filePath(QStringLiteral("spoilt.wav"));
        QFile::remove(gone);
        QFile::remove(spoilt);
        QVERIFY(LibraryMediaFixtures::makeTone(gone, 1.0, 44100, 2, 660));
        QVERIFY(LibraryMediaFixtures::makeTone(spoilt, 1.0, 44100, 2, 550));
        // All three files are still good here, so each gets a library entry; they are spoilt
        // further down.
        const QList<int> uids
            = importFiles(rig, { m_wav, gone, spoilt }, ImportWorker::ReferenceInPlace);
        QCOMPARE(uids, QList<int>({ 1, 2, 3 }));
        QVERIFY(rig.lib->open());
        QVERIFY(rig.lib->addUrlTrack(QStringLiteral("http://127.0.0.1:9/mount"),
                           QStringLiteral("Stream"), {})
                    .added); // uid 4, never opened here
        // Declared before the window, so the nodes outlive it.
        APFileSourceNode nodeA(48000, 2, 0.05f), nodeB(48000, 2, 0.05f);
        PlayerWindow w;
        w.attachDeckNodes(&nodeA, nullptr, &nodeB, nullptr, nullptr, nullptr, nullptr, nullptr,
            nullptr, nullptr);
        w.applyPlayerSettings();
        // Done after the window has taken over the library: one file disappears, the other becomes
        // 2048 bytes that are not audio. The library still lists both, so the load itself has to
        // notice.
        QVERIFY(QFile::remove(gone));
        {
            QFile f(spoilt);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(QByteArray(2048, 'z'));
        }
        // Uid 1 could be loaded, so this refusal comes from the missing deck alone.
        QCOMPARE(w.remoteBackend()->remoteLoadDeck(nullptr, 1), QStringLiteral("INVALID DECK"));
        QCOMPARE(w.remoteBackend()->remoteLoadDeck(w.deckA(), 0), QStringLiteral("TRACK NOT FOUND"));
        QCOMPARE(w.remoteBackend()->remoteLoadDeck(w.deckA(), 999), QStringLiteral("TRACK NOT FOUND"));
        QCOMPARE(w.remoteBackend()->remoteLoadDeck(w.deckA(), 2), QStringLiteral("FILE NOT FOUND"));
        // Besides the word sent back, the operator at the player sees the path in red in the
        // status bar, and the deck stays empty.
        QCOMPARE(w.statusBar()->currentMessage(),
            QStringLiteral("File not found: %1").arg(QDir::toNativeSeparators(gone)));
        QVERIFY(w.statusBar()->styleSheet().contains(QStringLiteral("#ff0000")));
        QVERIFY(!w.deckA()->hasTrack());
        // The file is there, so the existence check passes and decoding is what fails. The deck
        // must not be left claiming uid 3.
        QCOMPARE(w.remoteBackend()->remoteLoadDeck(w.deckA(), 3), QStringLiteral("COULD NOT LOAD TRACK"));
        QCOMPARE(w.loadedUidForDeck(w.deckA()), 0);
        // An empty string means success, here and in the other remote calls that answer with a
        // word.
        QCOMPARE(w.remoteBackend()->remoteLoadDeck(w.deckA(), 1), QString());
        QCOMPARE(w.loadedUidForDeck(w.deckA()), 1);
        // A remote load also counts as choosing the deck, just as the show list remembers it.
        QCOMPARE(w.showList()->lastChosenDeck(), w.deckA());
        // The stream entry needs no file check.
        QCOMPARE(w.remoteBackend()->remoteLoadDeck(w.deckB(), 4), QString());
        QCOMPARE(w.loadedUidForDeck(w.deckB()), 4);
        // While a show runs its current deck with a track is refused, its next deck is not.
        w.m_show->m_showRunning = true;
        // Both decks hold a track at this point, uid 1 on A and uid 4 on B, so their different
        // answers come from their part in the show and not from being loaded or empty.
        w.m_show->m_showCurrentDeck = w.deckA();
        w.m_show->m_showNextDeck = w.deckB();
        QVERIFY(!w.canRemoteLoadDeck(w.deckA()));
        QVERIFY(w.canRemoteLoadDeck(w.deckB()));
        // Uid 4 loaded without trouble on the other deck, so the refusal is about the deck, and
        // the track already on it stays.
        QCOMPARE(w.remoteBackend()->remoteLoadDeck(w.deckA(), 4), QStringLiteral("DECK IS PLAYING THE SHOW"));
        QCOMPARE(w.loadedUidForDeck(w.deckA()), 1);
        QCOMPARE(w.remoteBackend()->remoteLoadDeck(w.deckB(), 1), QString());
        QVERIFY(w.m_show->m_manualNextOverride); // not in the (empty) Show List
        // Cleared before events are processed, since no show was really started and the window
        // should not act as if one were running.
        w.m_show->m_showRunning = false;
        // No notice box for the remote refusal.
        QApplication::processEvents();
        for (QWidget *top : QApplication::topLevelWidgets())
            QVERIFY(!qobject_cast<QMessageBox *>(top) || !top->isVisible());
        w.attachDeckNodes(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
            nullptr, nullptr);
    }

    void loadPadRefusesThePlayingPad()
    {
        LibraryTestRig rig;
        const QString gone = m_dir.filePath(QStringLiteral("gone2.wav"));
        QFile::remove(gone);
        QVERIFY(LibraryMediaFixtures::makeTone(gone, 1.0, 44100, 2, 770));
        QCOMPARE(importFiles(rig, { m_wav, gone }, ImportWorker::ReferenceInPlace).size(), 2);
        APFileSourceNode board(48000, 2, 0.05f);
        PlayerWindow w;
        w.attachSoundboardNodes(&board, nullptr, nullptr, nullptr, nullptr);
        w.applyPlayerSettings();
        QVERIFY(QFile::remove(gone));
        // Banks run from 0 to 3 and pads from 0 to 15. These calls use the first value past either
        // upper limit and one below zero, with a uid that exists.
        QCOMPARE(w.remoteBackend()->remoteLoadPad(4, 0, 1), QStringLiteral("VALUE OUT OF RANGE"));
        QCOMPARE(w.remoteBackend()->remoteLoadPad(0, 16, 1), QStringLiteral("VALUE OUT OF RANGE"));
        QCOMPARE(w.remoteBackend()->remoteLoadPad(-1, 0, 1), QStringLiteral("VALUE OUT OF RANGE"));
        QCOMPARE(w.remoteBackend()->remoteLoadPad(0, 0, 77), QStringLiteral("TRACK NOT FOUND"));
        QCOMPARE(w.remoteBackend()->remoteLoadPad(0, 0, 1), QString());
        // triggerPad answers with a number: 0 when the pad starts, 1 when it is empty, as the call
        // for the last pad shows.
        QCOMPARE(w.remoteBackend()->triggerPad(0, 0), 0);
        // Polled, because the playing pad need not be known as soon as triggerPad returns.
        QTRY_COMPARE(w.remoteBackend()->playingPadUid(), 1);
        // Refused although the pad already holds this very track: what counts is that it is
        // playing, not whether the content would change.
        QCOMPARE(w.remoteBackend()->remoteLoadPad(0, 0, 1), QStringLiteral("PAD IS PLAYING"));
        // Pad 1 is not the playing one, so the check reaches the file, which was removed above.
        // The pad must stay empty after the refusal.
        QCOMPARE(w.remoteBackend()->remoteLoadPad(0, 1, 2), QStringLiteral("FILE NOT FOUND"));
        QVERIFY(w.soundboard()->isPadEmpty(0, 1));
        QCOMPARE(w.remoteBackend()->remoteLoadPad(0, 1, 1), QString()); // another pad while one plays
        QCOMPARE(w.soundboard()->padUid(0, 1), 1);
        QCOMPARE(w.remoteBackend()->triggerPad(3, 15), 1); // empty
        w.remoteBackend()->stopSoundboard();
        // Compared directly and not polled: stopping has to take effect before the call returns.
        QCOMPARE(w.remoteBackend()->playingPadUid(), 0);
        w.remoteBackend()->setSoundboardOnAir(false);
        QVERIFY(!w.remoteBackend()->isSoundboardOnAir());
        w.remoteBackend()->setSoundboardOnAir(true);
        QVERIFY(w.remoteBackend()->isSoundboardOnAir());
        w.attachSoundboardNodes(nullptr, nullptr, nullptr, nullptr, nullptr);
    }

    void crossfaderPercentTruncatesAndTheGainsFollow()
    {
        APGainNode a, b;
        PlayerWindow w;
        w.deckA()->setOnAir(true);
        w.deckB()->setOnAir(true);
        w.attachDeckNodes(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &a, &b, nullptr,
            nullptr);
        FloatSlider *slider = w.crossfaderSlider();
        w.remoteBackend()->setCrossfaderPercent(33);
        // Whole-number division, so on a slider reaching to 1000, 33 percent would be position
        // 330.
        QCOMPARE(slider->value(), slider->maximum() * 33 / 100);
        QCOMPARE(w.remoteBackend()->crossfaderPercent(), 33);
        const double x = double(slider->value()) / slider->maximum();
        // The gains follow a quarter circle, so the squares of both add up to 1 and the power
        // stays even across the fade. At x = 0.33 deck A gets about 0.869 and deck B about 0.495.
        QCOMPARE(a.linearGain(), std::cos(x * M_PI / 2));
        QCOMPARE(b.linearGain(), std::sin(x * M_PI / 2));
        // One step below 34 percent: on a slider reaching to 1000 that is 339, or 33.9 percent.
        // Rounding would report 34.
        slider->setValue(slider->maximum() * 34 / 100 - 1);
        QCOMPARE(w.remoteBackend()->crossfaderPercent(), 33); // truncated, not rounded
        // Values outside 0 to 100 are clamped and not refused: 150 goes to the far end, where deck
        // B has full gain, and -5 to the near end.
        w.remoteBackend()->setCrossfaderPercent(150);
        QCOMPARE(slider->value(), slider->maximum());
        QCOMPARE(b.linearGain(), 1.0);
        w.remoteBackend()->setCrossfaderPercent(-5);
        QCOMPARE(slider->value(), slider->minimum());
        QCOMPARE(w.remoteBackend()->crossfaderPercent(), 0);
        w.attachDeckNodes(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
            nullptr, nullptr);
    }

    void settersGoThroughTheControls()
    {
        PlayerWindow w;
        // Checked in two places: the combo box the user sees must show the index, and the show's
        // own mode must have followed it.
        w.remoteBackend()->setAutoCrossfadeMode(2);
        QCOMPARE(w.crossfader()->autoCrossfadeComboBox()->currentIndex(), 2);
        QCOMPARE(w.m_show->m_crossfadeMode, int(PlayerWindow::ManualOnly));
        w.remoteBackend()->setCrossfadeDuration(12.5);
        QCOMPARE(w.crossfadeDuration(), 12.5);
        // The duration also reaches the settings, so both places must agree after a remote change.
        // The allowed range is 1 to 30 seconds.
        QCOMPARE(SettingsManager::instance()->playerSettings.crossfadeDuration, 12.5);
        QCOMPARE(w.crossfadeDurationMinimum(), 1.0);
        QCOMPARE(w.crossfadeDurationMaximum(), 30.0);
        w.remoteBackend()->setShowOrder(1);
        QCOMPARE(w.m_show->m_showOrder, int(PlayerWindow::Shuffle));
        w.remoteBackend()->setShowEndAction(2);
        QCOMPARE(w.m_show->m_showEndAction, int(PlayerWindow::StopAndDisconnect));
        // Both calls accept a null deck and answer as for one that holds nothing and may not be
        // loaded.
        QCOMPARE(w.loadedUidForDeck(nullptr), 0);
        QVERIFY(!w.canRemoteLoadDeck(nullptr));
    }

    // The Show List side: pages, adding and removing by uid and row, the saved
    // shows and loading one, each refusal leaving the list as it was.
    // The autosaved show of an earlier window comes back: start from none.
    static void emptyShow(PlayerWindow &w)
    {
        w.showList()->replaceShowEntries({});
        // Comes second, because replacing the entries is itself a change that can mark the show as
        // modified.
        w.showFiles()->setShowDirty(false);
    }

    void showListPageMarksUnresolvedEntries()
    {
        LibraryTestRig rig;
        addStreams(rig, { "One", "Two", "Three" });
        const QString folder = m_dir.filePath(QStringLiteral("pageshows"));
        QVERIFY(QDir().mkpath(folder));
        // Set before the window is created and applies its settings.
        SettingsManager::instance()->playerSettings.showsFolder = folder;
        const QString path = folder + QStringLiteral("/Evening.ovs");
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            // Written by hand to look like a show from another library. Uid 2 does exist here, as
            // "Two", and must still not be taken for a match.
            f.write(R"({"libraryId":"elsewhere","tracks":[{"sourceHash":"","uid":2},)"
                    R"({"sourceHash":"00ff00ff","uid":77}],"version":1})");
        }
        PlayerWindow w;
        w.applyPlayerSettings();
        emptyShow(w);
        // Starts with a word in it, so the check below proves that a successful call clears it.
        QString refusal = QStringLiteral("x");
        // Position -1 appends. Uid 3 is given twice and added twice, since a show may repeat a
        // track; 999 is counted under notFound and does not hold up the others.
        const QJsonObject added = w.remoteBackend()->remoteAddTracksToShow({ 3, 3, 999 }, -1, &refusal);
        QCOMPARE(refusal, QString());
        QCOMPARE(added.value(QStringLiteral("added")).toInt(), 2);
        QCOMPARE(added.value(QStringLiteral("notFound")).toInt(), 1);
        QCOMPARE(added.value(QStringLiteral("count")).toInt(), 2);
        QCOMPARE(w.remoteBackend()->showListPageJson(0, 10).value(QStringLiteral("name")).toString(),
            QStringLiteral("Untitled"));
        // The list was just changed, so the load needs true, which allows the changes to be
        // dropped. Shows are named by an id made from the path, not by the path itself.
        QCOMPARE(w.remoteBackend()->remoteLoadShow(ShowFiles::showFileId(path), true), QString());
        const QJsonObject page = w.remoteBackend()->showListPageJson(0, 10);
        QCOMPARE(page.value(QStringLiteral("name")).toString(), QStringLiteral("Evening"));
        QCOMPARE(page.value(QStringLiteral("total")).toInt(), 2);
        QCOMPARE(page.value(QStringLiteral("revision")).toInt(), w.showListRevision());
        // Entries from another library resolve by source hash only: both unresolved.
        const QJsonArray tracks = page.value(QStringLiteral("tracks")).toArray();
        QCOMPARE(tracks.size(), 2);
        for (const QJsonValue &track : tracks) {
            const QJsonObject t = track.toObject();
            QCOMPARE(t.value(QStringLiteral("title")).toString(), QStringLiteral("[Unresolved]"));
            // An unresolved entry is sent with uid 0, not with the 2 or 77 from the file, which
            // mean nothing in this library.
            QCOMPARE(t.value(QStringLiteral("uid")).toInt(), 0);
            QCOMPARE(t.value(QStringLiteral("missing")).toBool(), true);
            QCOMPARE(t.value(QStringLiteral("url")).toBool(), false);
        }
        // A resolved entry carries the library row's fields; offsets clamp.
        QVERIFY(w.remoteBackend()->remoteAddToShow(1, 0).isEmpty());
        const QJsonObject first = w.remoteBackend()->showListPageJson(-4, 1);
        QCOMPARE(first.value(QStringLiteral("offset")).toInt(), 0);
        QCOMPARE(pageUids(first), QList<int> { 1 });
        const QJsonObject resolved
            = first.value(QStringLiteral("tracks")).toArray().at(0).toObject();
        QCOMPARE(resolved.value(QStringLiteral("title")).toString(), QStringLiteral("One"));
        QCOMPARE(resolved.value(QStringLiteral("url")).toBool(), true);
        const QJsonObject past = w.remoteBackend()->showListPageJson(9, 10);
        // There are three entries now, the two from the file and the one put in at row 0, so
        // offset 9 is clamped to 3.
        QCOMPARE(past.value(QStringLiteral("offset")).toInt(), 3);
        QVERIFY(past.value(QStringLiteral("tracks")).toArray().isEmpty());
        // The compact document as a client reads it.
        QVERIFY2(pythonAccepts(w.remoteBackend()->showListPageJson(0, 10),
                     "assert sorted(d) == ['name', 'offset', 'revision', 'total', 'tracks']\n"
                     "keys = ['album', 'artist', 'comment', 'duration', 'missing', 'tags', "
                     "'title', 'uid', 'url']\n"
                     "assert all(sorted(t) == keys for t in d['tracks'])\n"
                     "assert [t['uid'] for t in d['tracks']] == [1, 0, 0]\n"
                     "assert d['tracks'][1]['duration'] == 0\n"),
            "show list page shape");
    }

    void addingToTheShowKeepsThePlaybackReferences()
    {
        LibraryTestRig rig;
        addStreams(rig, { "A", "B", "C", "Delta" });
        PlayerWindow w;
        w.applyPlayerSettings();
        emptyShow(w);
        // These are library rows, not uids: rows 0, 1, 2 are uids 1, 2, 3.
        w.showList()->addLibraryRowsToShow({ 0, 1, 2 });
        // Playback remembers its place by row number, so an insertion ahead of these rows would
        // make them point at other entries unless they are shifted along.
        w.m_show->m_currentShowRow = 1;
        w.m_show->m_nextShowRow = 2;
        w.m_show->m_shuffleHistory = { 0, 1 };
        // Cleared once the list is set up, so that the modified flag below can only come from the
        // calls being tested.
        w.showFiles()->setShowDirty(false);
        const int revision = w.showListRevision();
        // Refusals in their order, changing nothing.
        QCOMPARE(w.remoteBackend()->remoteAddToShow(0, 9), QStringLiteral("TRACK NOT FOUND"));
        QCOMPARE(w.remoteBackend()->remoteAddToShow(999, 0), QStringLiteral("TRACK NOT FOUND"));
        // With three entries the positions 0 to 3 are valid, 3 being the end, and -1 also appends;
        // -2 and 4 are the nearest values outside. The earlier call with both uid and position
        // wrong shows that the track is checked first.
        QCOMPARE(w.remoteBackend()->remoteAddToShow(1, -2), QStringLiteral("VALUE OUT OF RANGE"));
        QCOMPARE(w.remoteBackend()->remoteAddToShow(1, 4), QStringLiteral("VALUE OUT OF RANGE"));
        QString refusal;
        // The batch call returns an object, so a refusal comes as an empty one with the word in
        // the last argument.
        QCOMPARE(w.remoteBackend()->remoteAddTracksToShow({ 1 }, 4, &refusal), QJsonObject());
        QCOMPARE(refusal, QStringLiteral("VALUE OUT OF RANGE"));
        QCOMPARE(w.showEntries().size(), 3);
        QCOMPARE(w.showListRevision(), revision);
        QVERIFY(!w.isShowModified());
        // Inserting ahead of the current entry moves the references with it.
        QCOMPARE(w.remoteBackend()->remoteAddToShow(4, 0), QString());
        QCOMPARE(w.statusBar()->currentMessage(),
            QStringLiteral("Added \"Delta\" to Show List."));
        QCOMPARE(w.showEntries().at(0).uid, 4);
        // One entry went in at row 0, so all references grow by one: current 1 to 2, next 2 to 3,
        // history 0, 1 to 1, 2.
        QCOMPARE(w.showPlayback()->currentShowRow(), 2);
        QCOMPARE(w.showPlayback()->nextShowRow(), 3);
        QCOMPARE(w.m_show->m_shuffleHistory, QList<int>({ 1, 2 }));
        QVERIFY(w.isShowModified());
        QVERIFY(w.showListRevision() > revision);
        // Uid 0 is not found, so two entries go in at row 1 of 4, 1, 2, 3 and make 4, 3, 3, 1, 2,
        // 3. Current and next lie behind that row and grow by two, from 2 and 3 to 4 and 5.
        QCOMPARE(w.remoteBackend()->remoteAddTracksToShow({ 3, 0, 3 }, 1, &refusal)
                     .value(QStringLiteral("added"))
                     .toInt(),
            2);
        QCOMPARE(refusal, QString());
        QCOMPARE(w.statusBar()->currentMessage(), QStringLiteral("Added 2 track(s) to Show List."));
        QList<int> uids;
        for (const ShowEntry &entry : w.showEntries())
            uids << entry.uid;
        QCOMPARE(uids, QList<int>({ 4, 3, 3, 1, 2, 3 }));
        QCOMPARE(w.showPlayback()->currentShowRow(), 4);
        QCOMPARE(w.showPlayback()->nextShowRow(), 5);
        // Appending at the end position.
        QCOMPARE(w.remoteBackend()->remoteAddToShow(2, 6), QString());
        QCOMPARE(w.showEntries().last().uid, 2);
    }

    void aFullShowListRefusesEvenAtTheEnd()
    {
        LibraryTestRig rig;
        addStreams(rig, { "A" });
        PlayerWindow w;
        w.applyPlayerSettings();
        emptyShow(w);
        // Fills the list directly to one below the limit of 5000, without going through the remote
        // calls. Each entry still takes an id of its own.
        for (int i = 0; i < 4999; ++i)
            w.showList()->entries().append({ 1, QString(), w.showList()->takeEntryId() });
        QString refusal;
        // A batch is added whole or not at all: 4999 + 2 is over the limit, so not even the one
        // entry that would fit is taken.
        QCOMPARE(w.remoteBackend()->remoteAddTracksToShow({ 1, 1 }, -1, &refusal), QJsonObject());
        QCOMPARE(refusal, QStringLiteral("SHOW LIST FULL"));
        QCOMPARE(w.showEntries().size(), 4999);
        QCOMPARE(w.remoteBackend()->remoteAddToShow(1, -1), QString());
        QCOMPARE(w.showEntries().size(), 5000);
        QCOMPARE(w.remoteBackend()->remoteAddToShow(1, -1), QStringLiteral("SHOW LIST FULL"));
        // 5000 is a valid position in a list of that size, being its end, so the answer has to be
        // about the full list and not about the range.
        QCOMPARE(w.remoteBackend()->remoteAddToShow(1, 5000), QStringLiteral("SHOW LIST FULL"));
        QCOMPARE(w.remoteBackend()->remoteAddToShow(1, 0), QStringLiteral("SHOW LIST FULL"));
        QCOMPARE(w.showEntries().size(), 5000);
    }

    void removeFromShowChecksEveryPairFirst_data()
    {
        QTest::addColumn<RowPairs>("pairs");
        QTest::addColumn<QString>("word");
        // Each pair is row, then the uid expected there. Row 2 does hold uid 3, so nothing but the
        // repetition can be the reason for this refusal.
        QTest::newRow("repeated row") << RowPairs { { 2, 3 }, { 2, 3 } }
                                      << QStringLiteral("INVALID PARAMETER");
        QTest::newRow("none") << RowPairs {} << QStringLiteral("INVALID PARAMETER");
        // The first pair is right, but row 1 holds uid 2, not 3. The call must notice this before
        // it removes row 0.
        QTest::newRow("stale uid") << RowPairs { { 0, 1 }, { 1, 3 } }
                                   << QStringLiteral("SHOW LIST CHANGED");
        // Four entries end at row 3. A row that does not exist gets the same word as a uid that
        // does not match: the caller's picture of the list is out of date.
        QTest::newRow("past the end") << RowPairs { { 0, 1 }, { 4, 1 } }
                                      << QStringLiteral("SHOW LIST CHANGED");
        QTest::newRow("negative row") << RowPairs { { -1, 1 } }
                                      << QStringLiteral("SHOW LIST CHANGED");
        // An empty word stands for success and selects the second half of the test.
        QTest::newRow("two rows") << RowPairs { { 0, 1 }, { 2, 3 } } << QString();
    }

    void removeFromShowChecksEveryPairFirst()
    {
        QFETCH(RowPairs, pairs);
        QFETCH(QString, word);
        LibraryTestRig rig;
        addStreams(rig, { "A", "B", "C", "D" });
        PlayerWindow w;
        w.applyPlayerSettings();
        emptyShow(w);
        w.showList()->addLibraryRowsToShow({ 0, 1, 2, 3 });
        w.m_show->m_currentShowRow = 1;
        // Chosen so that the successful case removes a row ahead of the current one, a row between
        // current and next, and a row named in the history.
        w.m_show->m_nextShowRow = 3;
        w.m_show->m_shuffleHistory = { 2, 1 };
        w.showFiles()->setShowDirty(false);
        const int revision = w.showListRevision();
        QCOMPARE(w.remoteBackend()->remoteRemoveFromShow(pairs), word);
        QList<int> uids;
        for (const ShowEntry &entry : w.showEntries())
            uids << entry.uid;
        // A refused call must leave no trace: same entries, same revision, not modified.
        if (!word.isEmpty()) {
            QCOMPARE(uids, QList<int>({ 1, 2, 3, 4 }));
            QCOMPARE(w.showListRevision(), revision);
            QVERIFY(!w.isShowModified());
            return;
        }
        // Rows 0 and 2 are gone. Current row 1 had one removed ahead of it and becomes 0; next row
        // 3 had two and becomes 1. In the history 2, 1 the removed row 2 drops out and row 1
        // becomes 0.
        QCOMPARE(uids, QList<int>({ 2, 4 }));
        QCOMPARE(w.showPlayback()->currentShowRow(), 0);
        QCOMPARE(w.showPlayback()->nextShowRow(), 1);
        QCOMPARE(w.m_show->m_shuffleHistory, QList<int> { 0 });
        QVERIFY(w.isShowModified());
        QCOMPARE(w.statusBar()->currentMessage(),
            QStringLiteral("Removed 2 track(s) from Show List."));
    }

    void savedShowsAndLoadingOne()
    {
        LibraryTestRig rig;
        addStreams(rig, { "A", "B" });
        // A folder of its own, so the listing holds the files made here and no others.
        QTemporaryDir shows;
        QVERIFY(shows.isValid());
        const QString folder = shows.filePath(QStringLiteral("My Shows"));
        QVERIFY(QDir().mkpath(folder));
        SettingsManager::instance()->playerSettings.showsFolder = folder;
        PlayerWindow w;
        w.applyPlayerSettings();
        emptyShow(w);
        w.showList()->addLibraryRowsToShow({ 0, 1 });
        const QString good = folder + QStringLiteral("/b-good.ovs");
        // Writes the file and no more: the list is still modified and without a path afterwards,
        // which the refusals below depend on.
        QVERIFY(w.showFiles()->writeShowFile(good));
        // The second extension that counts as a show. The first letters a, b and n fix the order
        // expected in the listing.
        const QString broken = folder + QStringLiteral("/a-broken.orvixshow");
        {
            QFile f(broken);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("{ not json");
        }
        // 240 letters plus the extension stay below the 255 bytes common file systems allow for a
        // name. The listing must return them uncut.
        const QString longName = folder + QLatin1Char('/') + QString(240, QLatin1Char('n'))
            + QStringLiteral(".ovs");
        QVERIFY(QFile::copy(good, longName));
        QFile::copy(good, folder + QStringLiteral("/ignored.txt"));
        const QString goodId = ShowFiles::showFileId(good);
        // Refusals in their order.
        QCOMPARE(w.remoteBackend()->remoteLoadShow(QStringLiteral("0123456789abcdef"), true),
            QStringLiteral("SHOW NOT FOUND"));
        // A running show is refused even with the flag that drops unsaved changes, so the flag
        // cannot interrupt playback.
        w.m_show->m_showRunning = true;
        QCOMPARE(w.remoteBackend()->remoteLoadShow(goodId, true), QStringLiteral("SHOW IS PLAYING"));
        w.m_show->m_showRunning = false;
        QVERIFY(w.isShowModified());
        QCOMPARE(w.remoteBackend()->remoteLoadShow(goodId, false), QStringLiteral("UNSAVED CHANGES"));
        QCOMPARE(w.showEntries().size(), 2);
        // The file is listed but cannot be read as a show. The two entries must survive, although
        // the call was allowed to discard them.
        QCOMPARE(w.remoteBackend()->remoteLoadShow(ShowFiles::showFileId(broken), true),
            QStringLiteral("COULD NOT LOAD SHOW"));
        QCOMPARE(w.showEntries().size(), 2);
        // An untitled, dirty but empty list is replaced without DISCARD.
        QCOMPARE(w.remoteBackend()->remoteRemoveFromShow({ { 0, 1 }, { 1, 2 } }), QString());
        QVERIFY(w.isShowModified());
        QVERIFY(w.showFiles()->currentShowPath().isEmpty());
        QCOMPARE(w.remoteBackend()->remoteLoadShow(goodId, false), QString());
        QCOMPARE(w.showEntries().size(), 2);
        QVERIFY(!w.isShowModified());
        // Emptied with a show file behind it: that one still asks.
        QCOMPARE(w.remoteBackend()->remoteRemoveFromShow({ { 0, 1 }, { 1, 2 } }), QString());
        QCOMPARE(w.remoteBackend()->remoteLoadShow(goodId, false), QStringLiteral("UNSAVED CHANGES"));
        QCOMPARE(w.remoteBackend()->remoteLoadShow(goodId, true), QString());
        const QJsonObject list = w.remoteBackend()->showsJson();
        QCOMPARE(list.value(QStringLiteral("folder")).toString(), QStringLiteral("My Shows"));
        const QJsonArray entries = list.value(QStringLiteral("shows")).toArray();
        QCOMPARE(entries.size(), 3);
        // One path per line in the order of the listing. The script works out each id anew, as the
        // first 16 hex digits of the SHA-256 of the absolute path, and expects b-good, the show
        // loaded last, to be the current one.
        QString paths;
        for (const QString &p : { broken, good, longName })
            paths += QFileInfo(p).absoluteFilePath() + QLatin1Char('\n');
        QVERIFY2(pythonAccepts(list,
                     "import hashlib, sys\n"
                     "paths = open(sys.argv[1], encoding='utf-8').read().splitlines()\n"
                     "ids = [hashlib.sha256(p.encode()).hexdigest()[:16] for p in paths]\n"
                     "assert [s['id'] for s in d['shows']] == ids, ids\n"
                     "assert [s['current'] for s in d['shows']] == [False, True, False]\n"
                     "assert [s['name'] for s in d['shows']] == ['a-broken', 'b-good', 'n' * 240]\n"
                     "assert all(sorted(s) == ['current', 'id', 'name'] for s in d['shows'])\n",
                     paths),
            "shows listing");
        // At most 200 listed.
        for (int i = 0; i < 200; ++i)
            QVERIFY(QFile::copy(good, folder + QStringLiteral("/c%1.ovs").arg(i, 3, 10, QChar('0'))));
        // By now 203 shows are in the folder: the three from above and c000 to c199.
        QCOMPARE(w.remoteBackend()->showsJson().value(QStringLiteral("shows")).toArray().size(), 200);
    }

    void deckShowRowsFollowTheMarkers()
    {
        LibraryTestRig rig;
        addStreams(rig, { "A", "B" });
        APFileSourceNode nodeA(48000, 2, 0.05f), nodeB(48000, 2, 0.05f);
        PlayerWindow w;
        w.attachDeckNodes(&nodeA, nullptr, &nodeB, nullptr, nullptr, nullptr, nullptr, nullptr,
            nullptr, nullptr);
        w.applyPlayerSettings();
        emptyShow(w);
        // -1 means that the deck's track has no row in the show list.
        QCOMPARE(w.deckAShowRow(), -1);
        QCOMPARE(w.deckBShowRow(), -1);
        w.showList()->addLibraryRowsToShow({ 0, 1 });
        // Uid 2 is the second entry of the list, so deck B should be found at row 1 while deck A,
        // with no track, stays at -1.
        QCOMPARE(w.remoteBackend()->remoteLoadDeck(w.deckB(), 2), QString());
        w.showPlayback()->updateDeckRowMarkers();
        QCOMPARE(w.deckAShowRow(), -1);
        QCOMPARE(w.deckBShowRow(), 1);
        w.attachDeckNodes(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
            nullptr, nullptr);
    }
};

int main(int argc, char **argv)
{
    TestGuard::isolateHome();
    QApplication app(argc, argv);
    // Paths written as icons:name are looked up in the dark images of the source tree, so the
    // controls find their icons without an installation.
    QDir::setSearchPaths(
        QStringLiteral("icons"), { TestGuard::sourceDir() + QStringLiteral("/images/dark") });
    TestGuard::installConnectionGuard();
    TestPlayerRemote tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}
#include "tst_PlayerRemote.moc"
