/*
 * Drives the track properties dialog through its child widgets, found by object name, and checks
 * what it shows, what it returns through getters and signals and what it writes to the library.
 * Most tests fill a TrackPropertiesData record, build a dialog from it, act on buttons, lists or
 * waveform signals and compare the outcome. Blocking menus and message boxes are answered by a
 * timer or a ModalAnswerer that must be in place before the click that opens them. The remembered
 * tab and the player settings outlive a dialog, so init() resets them; the shared sound files are
 * made once in initTestCase().
 */
#include "../effects/LoudnessReference.h"
#include "LibraryTestRig.h"
#include "ModalAnswerer.h"
#include "SoundFixtures.h"
#include "TestGuard.h"
#include "foundation/AppLook.h"
#include "foundation/ColorScheme.h"
#include "library/CuePoint.h"
#include "settings/SettingsManager.h"
#include "sources/APFileSourceNode.h"
#include "widgets/TimeSpinBox.h"
#include "widgets/TrackPropertiesDialog.h"
#include "widgets/WaveformWidget.h"

#include <QApplication>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

// The track properties dialog offscreen: the Info texts, the tag lists against
// a real library file (read back with the sqlite3 shell), the cue editor, the
// preview on an unconnected file source, the loudness page against
// `ffmpeg -af ebur128` and the silence detection against sox-made files.
namespace {

// The default origin is Automatic, so a cue built without one may be moved by the silence
// detection. Tests about positions set by the user have to pass ByHand.
CuePoint cue(CueRole role, double seconds, CueOrigin origin = CueOrigin::Automatic,
    const QString &label = QString())
{
    CuePoint c;
    c.role = role;
    c.positionSeconds = seconds;
    c.origin = origin;
    c.label = label;
    return c;
}

// Searches all descendants and returns null when no widget has both this name and this type.
// pagesAndTheRememberedTab() uses the null to prove that a stream lacks a widget; the callers that
// use the pointer at once depend on the object names given in the dialog.
template <typename T> T *child(const QWidget &dialog, const char *name)
{
    return dialog.findChild<T *>(QLatin1String(name));
}

// A label that does not exist gives a marker text instead of an empty string. Several tests expect
// an empty label, and without the marker they would also pass if the label were gone.
QString labelText(const QWidget &dialog, const char *name)
{
    const QLabel *l = child<QLabel>(dialog, name);
    return l ? l->text() : QStringLiteral("<missing>");
}

QStringList itemTexts(const QListWidget *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts.append(list->item(i)->text());
    return texts;
}

// Reduces the cues to their roles, so that a test can compare the order of a whole list in one
// step and check single positions separately.
QList<CueRole> roles(const QList<CuePoint> &cues)
{
    QList<CueRole> r;
    for (const CuePoint &c : cues)
        r.append(c.role);
    return r;
}

// Runs fn the next time a widget of type T is the active popup or modal.
template <typename T> void whenShown(std::function<void(T *)> fn)
{
    // A menu or modal dialog blocks the click that opened it but runs an event loop of its own,
    // and this timer fires inside that loop. The call therefore has to come before the click. The
    // timer has no parent and keeps polling until a visible T turns up, so each call needs a
    // matching widget to follow; otherwise a widget opened by a later test would get the answer.
    auto *timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, fn] {
        // Menus are popups and do not count as the active modal widget, so both places are asked,
        // the popup first.
        QWidget *w = QApplication::activePopupWidget();
        if (!w)
            w = QApplication::activeModalWidget();
        if (auto *t = qobject_cast<T *>(w); t && t->isVisible()) {
            // The timer stops before fn runs, because fn may run events itself and a second
            // timeout would call it again. It is released with deleteLater() since this code runs
            // inside the timer's own signal.
            timer->stop();
            timer->deleteLater();
            fn(t);
        }
    });
    timer->start();
}

// Picks the entry with the Return key, so the menu ends as it does for a user and reports the
// chosen action. The text must match exactly.
void chooseMenuEntry(const QString &text)
{
    whenShown<QMenu>([text](QMenu *menu) {
        for (QAction *a : menu->actions()) {
            if (a->text() == text) {
                menu->setActiveAction(a);
                QTest::keyClick(menu, Qt::Key_Return);
                return;
            }
        }
        // Without a matching entry the menu is closed, so that the blocked click returns and the
        // test fails at its next comparison instead of hanging.
        menu->close();
    });
}

// Answers one input dialog, so a test calls it again for each prompt. It can wait together with
// chooseMenuEntry(): the two look for different widget types and cannot take each other's widget.
void answerInput(const QString &text)
{
    whenShown<QInputDialog>([text](QInputDialog *d) {
        d->setTextValue(text);
        d->accept();
    });
}

} // namespace

// QTest runs the private slots as tests, and a slot ending in _data supplies the rows for the slot
// of the same name without that ending. fileRecord() and sox() stand outside the slots section so
// that they are not run as tests. The sound file paths are filled once, and the tests only read
// those files.
class TestTrackPropertiesDialog : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_tone; // 10 s sine
    QString m_quietEnds; // 1.5 s silence, 6 s tone, 2 s silence
    QString m_short; // 0.3 s tone for the end of the preview
    // Stereo signal at 48 kHz, 6 s long, for the loudness measurements.
    QString m_loud;

    // The smallest record that counts as a local file. Tests of lists, labels and cues pass an
    // empty path, so there is no sound to analyse and nothing changes their cues in the
    // background. The uid is 1 unless a test sets it; tests that store a result for a track set it
    // to the uid of the row they inserted.
    TrackPropertiesData fileRecord(const QString &path, double duration) const
    {
        TrackPropertiesData d;
        d.uid = 1;
        d.title = QStringLiteral("Song");
        d.filePath = path;
        d.duration = duration;
        return d;
    }

    // Makes a 44.1 kHz stereo file from nothing but effects: -n stands for no input file, the
    // format options before the file name describe the output, and the effects follow it. A failed
    // run returns an empty string, which initTestCase() checks for all files together.
    QString sox(const QString &name, const QStringList &effects)
    {
        const QString file = m_dir.filePath(name);
        QStringList args { QStringLiteral("-n"), QStringLiteral("-r"), QStringLiteral("44100"),
            QStringLiteral("-c"), QStringLiteral("2"), file };
        args += effects;
        return SoundFixtures::sox(args) ? file : QString();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Sets where names with the icons: prefix are looked up. It has to happen before the first
        // dialog loads its icons.
        QDir::setSearchPaths(QStringLiteral("icons"), { AppLook::iconFolder(ColorScheme::Dark) });
        m_tone = sox(QStringLiteral("tone.wav"),
            { QStringLiteral("synth"), QStringLiteral("10"), QStringLiteral("sine"),
                QStringLiteral("440") });
        // The pad effect puts 1.5 s of silence before the tone and 2 s after it. The sound then
        // lies between 1.5 s and 7.5 s in a file of 9.5 s, which is the duration the detection
        // test passes to the dialog.
        m_quietEnds = sox(QStringLiteral("quiet-ends.wav"),
            { QStringLiteral("synth"), QStringLiteral("6"), QStringLiteral("sine"),
                QStringLiteral("440"), QStringLiteral("gain"), QStringLiteral("-6"),
                QStringLiteral("pad"), QStringLiteral("1.5"), QStringLiteral("2") });
        m_short = sox(QStringLiteral("short.wav"),
            { QStringLiteral("synth"), QStringLiteral("0.3"), QStringLiteral("sine"),
                QStringLiteral("440") });
        m_loud = m_dir.filePath(QStringLiteral("noise.wav"));
        QVERIFY(!m_tone.isEmpty() && !m_quietEnds.isEmpty() && !m_short.isEmpty());
        QVERIFY(LoudnessReference::makeSignal(m_loud, 48000, 2, 6.0, -14.0));
    }

    // Runs before each data row as well as before each plain test. skipHint() and the detection
    // test change the settings, pagesAndTheRememberedTab() leaves the tab at 3, and none of them
    // puts the old state back, so without this reset the outcome would depend on the order of the
    // tests.
    void init()
    {
        TrackPropertiesDialog::setLastTabIndex(0);
        SettingsManager::instance()->playerSettings = SettingsManager::PlayerSettings();
    }

    // ---------------------------------------------------------------- Info

    void durationText_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QString>("text");
        // A duration of zero or less stands for an unknown one and gives no text at all.
        QTest::newRow("zero") << 0.0 << "";
        QTest::newRow("negative") << -4.0 << "";
        QTest::newRow("truncated, not rounded") << 59.9 << "0:59";
        // The fraction is cut first: 3599 = 59 * 60 + 59, so there is no hours part yet. Rounding
        // would already give 1:00:00.
        QTest::newRow("just under an hour") << 3599.99 << "59:59";
        QTest::newRow("an hour") << 3600.0 << "1:00:00";
        QTest::newRow("hours, minutes, seconds") << 3725.0 << "1:02:05";
    }
    void durationText()
    {
        QFETCH(double, seconds);
        QFETCH(QString, text);
        QCOMPARE(TrackPropertiesDialog::durationText(seconds), text);
    }

    void fileSizeText_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("none") << qint64(0) << "";
        QTest::newRow("negative") << qint64(-1) << "";
        QTest::newRow("one byte") << qint64(1) << "1 B";
        QTest::newRow("largest in bytes") << qint64(1023) << "1023 B";
        QTest::newRow("one kilobyte") << qint64(1024) << "1.0 KB";
        // The unit follows from the byte count before any rounding. 1048575 / 1024 is 1023.999,
        // which one decimal shows as 1024.0, and the text changes to MB only at the next byte.
        QTest::newRow("largest in kilobytes") << qint64(1048575) << "1024.0 KB";
        QTest::newRow("one megabyte") << qint64(1048576) << "1.0 MB";
        // The first factor is a qint64 because the product, 5368709120, does not fit a 32-bit int.
        // As megabytes it is 5 * 1024 = 5120.
        QTest::newRow("no larger unit") << qint64(5) * 1024 * 1048576 << "5120.0 MB";
    }
    void fileSizeText()
    {
        QFETCH(qint64, bytes);
        QFETCH(QString, text);
        QCOMPARE(TrackPropertiesDialog::fileSizeText(bytes), text);
    }

    void cuePositionText_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QString>("text");
        // Unlike a duration, a cue position of zero is a real place in the track and gets a text.
        QTest::newRow("zero") << 0.0 << "0:00.000";
        QTest::newRow("negative as zero") << -3.0 << "0:00.000";
        QTest::newRow("minutes") << 75.5 << "1:15.500";
        // To the nearest millisecond this would be 60.000; the text must show neither 60 seconds
        // nor 1:00.000.
        QTest::newRow("milliseconds never carry") << 59.9996 << "0:59.999";
        // 3661.25 = 3600 + 60 + 1.25. Once there is an hours part, the minutes are padded to two
        // digits.
        QTest::newRow("an hour") << 3661.25 << "1:01:01.250";
    }
    void cuePositionText()
    {
        QFETCH(double, seconds);
        QFETCH(QString, text);
        QCOMPARE(TrackPropertiesDialog::cuePositionText(seconds), text);
    }

    void infoPageShowsTheRecord_data()
    {
        QTest::addColumn<bool>("isUrl");
        QTest::addColumn<bool>("isReferenced");
        QTest::addColumn<QString>("storage");
        QTest::newRow("copied") << false << false << "Copied into the library";
        QTest::newRow("referenced") << false << true << "Played from original location";
        // The stream row sets isReferenced as well, which shows that the URL text wins over the
        // text for referenced files.
        QTest::newRow("stream") << true << true << "Web URL";
    }
    void infoPageShowsTheRecord()
    {
        QFETCH(bool, isUrl);
        QFETCH(bool, isReferenced);
        QFETCH(QString, storage);
        TrackPropertiesData d;
        d.title = QStringLiteral("Night Drive");
        d.artist = QStringLiteral("The Band");
        d.album = QStringLiteral("Roads");
        // 1 h 2 min 5.4 s; the label below shows 1:02:05 because the duration text cuts the
        // fraction.
        d.duration = 3725.4;
        d.codec = QStringLiteral("FLAC");
        d.sampleRate = 44100;
        d.channels = 2;
        d.bitDepth = 24;
        d.fileSize = 1048576;
        d.dateAdded = QStringLiteral("2026-03-04 05:06:07");
        d.filePath = isUrl ? QStringLiteral("http://radio.example/live")
                           : QStringLiteral("/music/a b/night.drive.flac");
        d.isUrl = isUrl;
        d.isReferenced = isReferenced;
        TrackPropertiesDialog dialog(d);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Track Properties - Night Drive"));
        QCOMPARE(dialog.displayName(), QStringLiteral("Night Drive"));
        QCOMPARE(dialog.size(), QSize(790, 554));
        // In a button text a single ampersand marks the shortcut letter, so the doubled one is
        // what draws a plain ampersand on the button.
        QCOMPARE(child<QDialogButtonBox>(dialog, "buttonBox")->button(QDialogButtonBox::Ok)->text(),
            QStringLiteral("Save && Close"));
        QCOMPARE(labelText(dialog, "titleValueLabel"), d.title);
        QCOMPARE(labelText(dialog, "artistValueLabel"), d.artist);
        QCOMPARE(labelText(dialog, "albumValueLabel"), d.album);
        QCOMPARE(labelText(dialog, "durationValueLabel"), QStringLiteral("1:02:05"));
        QCOMPARE(labelText(dialog, "codecValueLabel"), d.codec);
        QCOMPARE(labelText(dialog, "sampleRateValueLabel"), QStringLiteral("44100 Hz"));
        QCOMPARE(labelText(dialog, "channelsValueLabel"), QStringLiteral("2"));
        QCOMPARE(labelText(dialog, "bitDepthValueLabel"), QStringLiteral("24 bit"));
        QCOMPARE(labelText(dialog, "fileSizeValueLabel"), QStringLiteral("1.0 MB"));
        // The expected text depends on the time zone and locale of the machine, so it comes from
        // dateAddedText() itself. This line only proves that the label uses that function;
        // dateAddedIsShownInTheUsersLocale() checks its output.
        QCOMPARE(labelText(dialog, "dateAddedValueLabel"), TrackPropertiesDialog::dateAddedText(d.dateAdded));
        QCOMPARE(labelText(dialog, "pathValueLabel"), d.filePath);
        QCOMPARE(labelText(dialog, "storageValueLabel"), storage);
        QVERIFY(child<QLabel>(dialog, "pathValueLabel")->wordWrap());
        QVERIFY(!child<QLabel>(dialog, "titleValueLabel")->wordWrap());
        QVERIFY(child<QLabel>(dialog, "titleValueLabel")->textInteractionFlags()
            & Qt::TextSelectableByMouse);
    }

    // The library stores UTC in ISO form; the dialog shows the user's local
    // time as the user's locale writes it.
    void dateAddedIsShownInTheUsersLocale_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QDateTime>("utc");
        // The readable rows all name this one instant: 23:05:23 at +02:00 is 21:05:23 UTC, and
        // text without a zone is taken as UTC rather than local time.
        const QDateTime evening(QDate(2026, 12, 29), QTime(21, 5, 23), Qt::UTC);
        QTest::newRow("ISO with Z") << "2026-12-29T21:05:23Z" << evening;
        QTest::newRow("ISO with an offset") << "2026-12-29T23:05:23+02:00" << evening;
        QTest::newRow("older form, blank between") << "2026-12-29 21:05:23" << evening;
        QTest::newRow("ISO without zone is UTC") << "2026-12-29T21:05:23" << evening;
        // An invalid QDateTime marks the rows whose stored text must come back unchanged. A date
        // without a time is one of them.
        QTest::newRow("not a date") << "yesterday" << QDateTime();
        QTest::newRow("a date alone") << "2026-12-29" << QDateTime();
        QTest::newRow("empty") << "" << QDateTime();
    }
    void dateAddedIsShownInTheUsersLocale()
    {
        QFETCH(QString, stored);
        QFETCH(QDateTime, utc);
        const QLocale before;
        // A failed QCOMPARE returns from the function at once. The guard still restores the
        // default locale then, so the German one cannot reach later tests.
        const auto restore = qScopeGuard([&] { QLocale::setDefault(before); });
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const QString shown = TrackPropertiesDialog::dateAddedText(stored);
        if (!utc.isValid()) {
            QCOMPARE(shown, stored);
            return;
        }
        // The expectation converts to local time too, so it holds in any time zone. The instant is
        // 29 December, 21:05 UTC, which no zone offset moves out of December 2026, so the search
        // for the month and year below is also independent of the machine.
        QCOMPARE(shown, QLocale(QLocale::German, QLocale::Germany).toString(utc.toLocalTime(), QLocale::ShortFormat));
        // The German form: day first, no ISO letters.
        QVERIFY2(shown.contains(QStringLiteral("12.26")) || shown.contains(QStringLiteral("12.2026")),
            qPrintable(shown));
        QVERIFY2(!shown.contains(QLatin1Char('T')) && !shown.contains(QLatin1Char('Z')), qPrintable(shown));

        // The same text has to reach the label, both for readable dates and for the ones passed
        // through unchanged.
        TrackPropertiesData d = fileRecord(QString(), 0.0);
        d.dateAdded = stored;
        TrackPropertiesDialog dialog(d);
        QCOMPARE(labelText(dialog, "dateAddedValueLabel"), shown);
    }

    // Tab and Shift+Tab leave the comment; the comment gets no tab character.
    void tabLeavesTheComment()
    {
        TrackPropertiesData d = fileRecord(QString(), 0.0);
        d.comment = QStringLiteral("Live");
        TrackPropertiesDialog dialog(d);
        auto *tabs = child<QTabWidget>(dialog, "tabWidget");
        // The comment's page must be the current one, because a widget on a hidden page cannot
        // take the focus.
        tabs->setCurrentWidget(child<QWidget>(dialog, "tagsCommentTab"));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        dialog.activateWindow();
        // hasFocus() is true only in the active window, so the focus checks have to wait for the
        // activation.
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        auto *comment = child<QPlainTextEdit>(dialog, "commentEdit");
        QVERIFY(comment->tabChangesFocus());
        comment->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(comment->hasFocus());
        comment->moveCursor(QTextCursor::End);
        QTest::keyClick(comment, Qt::Key_Tab);
        QVERIFY(!comment->hasFocus());
        QVERIFY(dialog.isAncestorOf(QApplication::focusWidget()));
        // The Tab above moved the focus to some other widget of the dialog. The key goes to
        // whichever widget that is and must lead straight back to the comment. Qt reports
        // Shift+Tab as Key_Backtab.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QVERIFY(comment->hasFocus());
        QTest::keyClick(comment, Qt::Key_Backtab, Qt::ShiftModifier);
        QVERIFY(!comment->hasFocus());
        // A tab character typed by one of the three key presses would show up here.
        QCOMPARE(comment->toPlainText(), QStringLiteral("Live"));
        QCOMPARE(dialog.comment(), QStringLiteral("Live"));
    }

    void emptyValuesLeaveInfoFieldsEmpty()
    {
        TrackPropertiesData d;
        d.filePath = QStringLiteral("/music/my.song.mp3");
        TrackPropertiesDialog dialog(d);
        for (const char *name : { "durationValueLabel", "sampleRateValueLabel",
                 "channelsValueLabel", "bitDepthValueLabel", "fileSizeValueLabel" })
            QVERIFY2(labelText(dialog, name).isEmpty(), name);
        // The record has no title. The window title leaves the place empty, while displayName()
        // falls back to the file name up to its first dot, so my.song.mp3 becomes my and not
        // my.song.
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Track Properties - "));
        QCOMPARE(dialog.displayName(), QStringLiteral("my"));
    }

    // A stream has only two pages; a dialog after one closed on a page that a
    // stream lacks opens on "Info", and one after a file dialog closed on
    // "Loudness" opens there.
    void pagesAndTheRememberedTab()
    {
        {
            // The dialog is destroyed at the end of this block, before lastTabIndex() is read, so
            // the check does not depend on the moment at which the dialog stores its tab.
            TrackPropertiesDialog file(fileRecord(QString(), 0.0));
            auto *tabs = child<QTabWidget>(file, "tabWidget");
            QCOMPARE(tabs->count(), 4);
            QStringList texts;
            for (int i = 0; i < tabs->count(); ++i)
                texts.append(tabs->tabText(i));
            QCOMPARE(texts,
                QStringList({ QStringLiteral("Info"), QStringLiteral("Tags && Comment"),
                    QStringLiteral("Cue Points"), QStringLiteral("Loudness") }));
            QCOMPARE(tabs->accessibleName(), QStringLiteral("Track properties"));
            QVERIFY(tabs->documentMode());
            tabs->setCurrentIndex(3);
        }
        QCOMPARE(TrackPropertiesDialog::lastTabIndex(), 3);
        {
            TrackPropertiesData d;
            d.isUrl = true;
            d.filePath = QStringLiteral("https://radio.example/stream");
            // The record carries a cue although it is a stream. cuePoints() must still be empty,
            // without even the Start and End that a local file would get.
            d.cuePoints = { cue(CueRole::Start, 1.0) };
            TrackPropertiesDialog stream(d);
            auto *tabs = child<QTabWidget>(stream, "tabWidget");
            QCOMPARE(tabs->count(), 2);
            // The remembered index is 3, but a stream has only the pages 0 and 1, so the dialog
            // falls back to the first page.
            QCOMPARE(tabs->currentIndex(), 0);
            QVERIFY(stream.cuePoints().isEmpty());
            QVERIFY(!child<WaveformWidget>(stream, "cueWaveform"));
            QVERIFY(!child<QPushButton>(stream, "remeasureLoudnessButton"));
            // The call must also work on a dialog that has no preview buttons.
            stream.setPreviewSource(nullptr);
        }
        QCOMPARE(TrackPropertiesDialog::lastTabIndex(), 0);
        TrackPropertiesDialog::setLastTabIndex(3);
        TrackPropertiesDialog again(fileRecord(QString(), 0.0));
        QCOMPARE(child<QTabWidget>(again, "tabWidget")->currentIndex(), 3);
    }

    // ---------------------------------------------------------------- tags

    void tagListsFollowTheLibrary()
    {
        LibraryTestRig rig;
        // The dialog is not handed a library, so the library has to be open before the dialog is
        // built and fills its tag list from it.
        QVERIFY(rig.lib->open());
        const int rock = rig.lib->addTag(QStringLiteral("rock"));
        const int ads = rig.lib->addTag(QStringLiteral("Ads"));
        const int jingle = rig.lib->addTag(QStringLiteral("jingle"));
        QVERIFY(rock > 0 && ads > 0 && jingle > 0);
        TrackPropertiesData d = fileRecord(QString(), 0.0);
        // The order differs from the library's, one name is unknown there and one differs from a
        // stored tag only in case. Ads and rock are the only two expected to remain.
        d.tags = { QStringLiteral("rock"), QStringLiteral("Ads"), QStringLiteral("gone"),
            QStringLiteral("JINGLE") };
        TrackPropertiesDialog dialog(d);
        auto *library = child<QListWidget>(dialog, "tagListWidget");
        auto *track = child<QListWidget>(dialog, "trackTagListWidget");
        QCOMPARE(itemTexts(library),
            QStringList(
                { QStringLiteral("Ads"), QStringLiteral("jingle"), QStringLiteral("rock") }));
        // The library's order, exact names only, unknown names not shown.
        QCOMPARE(itemTexts(track), QStringList({ QStringLiteral("Ads"), QStringLiteral("rock") }));
        // The uids come in the order of the list on the track's side, not in the order of the
        // record.
        QCOMPARE(dialog.trackTagUids(), QList<int>({ ads, rock }));
        QCOMPARE(library->accessibleName(), QStringLiteral("All library tags"));
        QCOMPARE(track->accessibleName(), QStringLiteral("This track's tags"));
        QCOMPARE(child<QPushButton>(dialog, "assignTagButton")->width(), 40);
        QCOMPARE(child<QPushButton>(dialog, "unassignTagButton")->accessibleName(),
            QStringLiteral("Remove selected tag from this track"));
    }

    // Assigning by button and by double-click adds what is missing at the end
    // and never a second item; unassigning takes the selection out. The
    // buttons follow the selections.
    void assignAndUnassign()
    {
        LibraryTestRig rig;
        QVERIFY(rig.lib->open());
        for (const char *name : { "a", "b", "c" })
            QVERIFY(rig.lib->addTag(QLatin1String(name)) > 0);
        TrackPropertiesData d = fileRecord(QString(), 0.0);
        d.tags = { QStringLiteral("b") };
        TrackPropertiesDialog dialog(d);
        auto *library = child<QListWidget>(dialog, "tagListWidget");
        auto *track = child<QListWidget>(dialog, "trackTagListWidget");
        auto *assign = child<QPushButton>(dialog, "assignTagButton");
        auto *unassign = child<QPushButton>(dialog, "unassignTagButton");
        auto *remove = child<QPushButton>(dialog, "deleteTagButton");
        QVERIFY(!assign->isEnabled() && !unassign->isEnabled() && !remove->isEnabled());

        // setSelected() changes the selection without making the item current. The buttons must
        // therefore follow the selection, not the current row, which stays unset as the check for
        // currentItem() further down shows.
        library->item(2)->setSelected(true); // c
        library->item(1)->setSelected(true); // b, already assigned
        QVERIFY(assign->isEnabled() && remove->isEnabled());
        assign->click();
        QCOMPARE(itemTexts(track), QStringList({ QStringLiteral("b"), QStringLiteral("c") }));
        // Both selected tags are on the track by now, so a second click must add nothing.
        assign->click();
        QCOMPARE(track->count(), 2);

        library->clearSelection();
        QVERIFY(!assign->isEnabled());
        QVERIFY(!library->currentItem());
        library->item(0)->setSelected(true);
        // The signal is sent by hand in place of a mouse double-click. A real one selects the item
        // first, which is why the line above does so too. The new tag a goes behind b and c,
        // although it comes first in the library's list.
        emit library->itemDoubleClicked(library->item(0));
        QCOMPARE(itemTexts(track),
            QStringList({ QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("a") }));

        track->item(1)->setSelected(true);
        QVERIFY(unassign->isEnabled());
        unassign->click();
        QCOMPARE(itemTexts(track), QStringList({ QStringLiteral("b"), QStringLiteral("a") }));
        // The selected item is gone and no other one takes over the selection, so there is nothing
        // left to remove and the button is off.
        QVERIFY(!unassign->isEnabled());
        track->item(0)->setSelected(true);
        emit track->itemDoubleClicked(track->item(0));
        QCOMPARE(itemTexts(track), QStringList({ QStringLiteral("a") }));
        // Assigning and unassigning change only the track's side; the library's list keeps its
        // three tags.
        QCOMPARE(library->count(), 3);
        QCOMPARE(dialog.trackTagNames(), QStringList({ QStringLiteral("a") }));
    }

    // Delete and Backspace on the track's list unassign without a question; on
    // the library's list they ask first and No keeps everything.
    void deleteKeysOnTheLists_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Delete") << int(Qt::Key_Delete);
        QTest::newRow("Backspace") << int(Qt::Key_Backspace);
    }
    void deleteKeysOnTheLists()
    {
        QFETCH(int, key);
        LibraryTestRig rig;
        QVERIFY(rig.lib->open());
        QVERIFY(rig.lib->addTag(QStringLiteral("a")) > 0);
        QVERIFY(rig.lib->addTag(QStringLiteral("b")) > 0);
        TrackPropertiesData d = fileRecord(QString(), 0.0);
        d.tags = { QStringLiteral("a"), QStringLiteral("b") };
        TrackPropertiesDialog dialog(d);
        auto *library = child<QListWidget>(dialog, "tagListWidget");
        auto *track = child<QListWidget>(dialog, "trackTagListWidget");
        // The answerer is ready before the first key press, so its empty list of titles after that
        // press proves that the track's list asked nothing. Answers are given as button texts,
        // including the ampersand.
        ModalAnswerer answerer({ QStringLiteral("&No") });
        track->item(0)->setSelected(true);
        QTest::keyClick(track, Qt::Key(key));
        QCOMPARE(itemTexts(track), QStringList({ QStringLiteral("b") }));
        QVERIFY(answerer.titles.isEmpty());

        library->item(1)->setSelected(true);
        QTest::keyClick(library, Qt::Key(key));
        QCOMPARE(answerer.titles, QStringList({ QStringLiteral("Delete Tags from Library") }));
        QCOMPARE(answerer.texts.first(),
            QStringLiteral("Permanently delete the tag \"b\" from the library?\nThis will "
                           "remove it from all tracks."));
        QCOMPARE(library->count(), 2);
        // The count is read from the library file itself, so the test would also notice a tag
        // deleted there while the list still shows it.
        QCOMPARE(rig.value(QStringLiteral("SELECT count(*) FROM tags")), QStringLiteral("2"));
    }

    // Tags deleted in the dialog are gone from the library at once and stay
    // gone after Cancel; they leave both lists and the opener hears which.
    void deletedTagsStayDeletedAfterCancel()
    {
        LibraryTestRig rig;
        QVERIFY(rig.lib->open());
        QVERIFY(rig.sql(QStringLiteral(
            "INSERT INTO tracks(uid, file_name, extension) VALUES (1, 'a', 'wav');")));
        const int keep = rig.lib->addTag(QStringLiteral("keep"));
        const int x = rig.lib->addTag(QStringLiteral("x"));
        const int y = rig.lib->addTag(QStringLiteral("y"));
        // Gives the track real assignments in the library, so that the last query can show that
        // deleting a tag also removes its assignments.
        QVERIFY(rig.lib->setTrackTags(1, { keep, x, y }));
        TrackPropertiesData d = fileRecord(QString(), 0.0);
        d.tags = { QStringLiteral("keep"), QStringLiteral("x"), QStringLiteral("y") };
        TrackPropertiesDialog dialog(d);
        QSignalSpy deletedSpy(&dialog, &TrackPropertiesDialog::tagsDeletedFromLibrary);
        auto *library = child<QListWidget>(dialog, "tagListWidget");
        // y is selected before x on purpose, since the order matters for the signal checked below.
        library->item(2)->setSelected(true); // y
        library->item(1)->setSelected(true); // x
        ModalAnswerer answerer({ QStringLiteral("&Yes") });
        child<QPushButton>(dialog, "deleteTagButton")->click();
        QCOMPARE(answerer.texts,
            QStringList({ QStringLiteral("Permanently delete 2 selected tag(s) from the "
                                         "library?\nThis will remove them from all tracks.") }));
        QCOMPARE(itemTexts(library), QStringList({ QStringLiteral("keep") }));
        QCOMPARE(dialog.trackTagNames(), QStringList({ QStringLiteral("keep") }));
        QCOMPARE(deletedSpy.count(), 1);
        // The signal carries uids and names as two lists that match by position, here in the order
        // of the selection, y before x. One signal covers the whole deletion.
        QCOMPARE(deletedSpy.first().at(0).value<QList<int>>(), QList<int>({ y, x }));
        QCOMPARE(deletedSpy.first().at(1).toStringList(),
            QStringList({ QStringLiteral("y"), QStringLiteral("x") }));
        dialog.reject();
        // Cancel must not bring the tags back. Only keep is left, both as a tag and as an
        // assignment of the track.
        QCOMPARE(rig.lines(QStringLiteral("SELECT name FROM tags ORDER BY name")),
            QStringList({ QStringLiteral("keep") }));
        QCOMPARE(rig.lines(QStringLiteral("SELECT tag_uid FROM track_tags WHERE track_uid = 1")),
            QStringList({ QString::number(keep) }));
    }

    // A deletion the library refuses keeps the tag in both lists and is
    // reported.
    void failedTagDeletionIsReported()
    {
        LibraryTestRig rig;
        QVERIFY(rig.lib->open());
        QVERIFY(rig.lib->addTag(QStringLiteral("x")) > 0);
        TrackPropertiesData d = fileRecord(QString(), 0.0);
        d.tags = { QStringLiteral("x") };
        TrackPropertiesDialog dialog(d);
        QSignalSpy deletedSpy(&dialog, &TrackPropertiesDialog::tagsDeletedFromLibrary);
        // Closed only after the dialog has filled its lists, so the tag can still be selected but
        // its deletion fails.
        rig.lib->close();
        child<QListWidget>(dialog, "tagListWidget")->item(0)->setSelected(true);
        // Two boxes follow each other, the question and then the error, and the answers are given
        // in that order.
        ModalAnswerer answerer({ QStringLiteral("&Yes"), QStringLiteral("OK") });
        child<QPushButton>(dialog, "deleteTagButton")->click();
        QCOMPARE(answerer.titles.size(), 2);
        QCOMPARE(answerer.titles.at(1), QStringLiteral("Error"));
        QVERIFY(answerer.texts.at(1).contains(QLatin1String("x")));
        QCOMPARE(child<QListWidget>(dialog, "tagListWidget")->count(), 1);
        QCOMPARE(dialog.trackTagNames(), QStringList({ QStringLiteral("x") }));
        // The signal must stay away, because the opener would otherwise drop a tag that still
        // exists.
        QCOMPARE(deletedSpy.count(), 0);
    }

    // "New Tag..." stores the tag at once, appends it at the end (not sorted)
    // and never twice; a closed library ends in "Failed to create tag.".
    void newTagCreatesOnce()
    {
        LibraryTestRig rig;
        QVERIFY(rig.lib->open());
        QVERIFY(rig.lib->addTag(QStringLiteral("m")) > 0);
        TrackPropertiesDialog dialog(fileRecord(QString(), 0.0));
        auto *library = child<QListWidget>(dialog, "tagListWidget");
        auto *newTag = child<QPushButton>(dialog, "newTagButton");
        // The blanks around the name are cut before the tag is stored, so the query below finds it
        // as a. It stands behind m in the list, which a sorted list would not do.
        answerInput(QStringLiteral("  a  "));
        newTag->click();
        QCOMPARE(itemTexts(library), QStringList({ QStringLiteral("m"), QStringLiteral("a") }));
        QCOMPARE(rig.value(QStringLiteral("SELECT count(*) FROM tags WHERE name = 'a'")),
            QStringLiteral("1"));
        // Neither an existing name nor one made only of blanks adds an item. Both prompts end
        // without a message box.
        answerInput(QStringLiteral("m"));
        newTag->click();
        answerInput(QStringLiteral("   "));
        newTag->click();
        QCOMPARE(library->count(), 2);
        // A new tag goes to the library only and is not assigned to the track.
        QCOMPARE(dialog.trackTagNames(), QStringList());

        rig.lib->close();
        ModalAnswerer answerer({ QStringLiteral("OK") });
        // The input dialog is answered by this call and the error box that follows by the
        // answerer, so the answerer's titles hold just the error.
        answerInput(QStringLiteral("b"));
        newTag->click();
        QCOMPARE(answerer.titles, QStringList({ QStringLiteral("Error") }));
        QCOMPARE(answerer.texts, QStringList({ QStringLiteral("Failed to create tag.") }));
        QCOMPARE(library->count(), 2);
    }

    void commentAndDropsFromOutside()
    {
        TrackPropertiesData d = fileRecord(QString(), 0.0);
        d.comment = QStringLiteral("line one\nline two");
        TrackPropertiesDialog dialog(d);
        auto *edit = child<QPlainTextEdit>(dialog, "commentEdit");
        QCOMPARE(dialog.comment(), d.comment);
        edit->setPlainText(QStringLiteral("new"));
        QCOMPARE(dialog.comment(), QStringLiteral("new"));

        // A drop without a source inside the dialog (another program) is
        // refused by both lists.
        auto *track = child<QListWidget>(dialog, "trackTagListWidget");
        QMimeData mime;
        mime.setText(QStringLiteral("rock"));
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        // The event goes to the viewport because item views receive their drag and drop events
        // there and not on the list widget itself.
        QCoreApplication::sendEvent(track->viewport(), &drop);
        QVERIFY(!drop.isAccepted());
        QCOMPARE(track->count(), 0);
    }

    // ---------------------------------------------------------------- cues

    // Without Start and End the editor adds them: Start at 0 first, End at the
    // duration last, both automatic, so the reset button is off.
    void startAndEndAreAlwaysPresent()
    {
        TrackPropertiesData d = fileRecord(QString(), 200.0);
        d.cuePoints = { cue(CueRole::IntroEnd, 12.0) };
        TrackPropertiesDialog dialog(d);
        const QList<CuePoint> cues = dialog.cuePoints();
        QCOMPARE(roles(cues), QList<CueRole>({ CueRole::Start, CueRole::IntroEnd, CueRole::End }));
        QCOMPARE(cues.first().positionSeconds, 0.0);
        QCOMPARE(cues.last().positionSeconds, 200.0);
        QCOMPARE(cues.first().origin, CueOrigin::Automatic);
        QCOMPARE(cues.last().origin, CueOrigin::Automatic);
        QVERIFY(!child<QPushButton>(dialog, "resetStartEndButton")->isEnabled());
        auto *list = child<QListWidget>(dialog, "cueListWidget");
        QCOMPARE(list->item(0)->text(), QStringLiteral("Start  \u2014  0:00.000"));
        QCOMPARE(list->item(2)->text(), QStringLiteral("End  \u2014  3:20.000"));
        // The cue has no colour of its own, so the icon must be painted in the colour of its role.
        // The pixel is taken near the middle of the 12 by 12 icon, away from its edge.
        QCOMPARE(list->item(0)->icon().pixmap(12, 12).toImage().pixelColor(5, 5),
            cuePointKindColor(CueRole::Start));
        auto *wave = child<WaveformWidget>(dialog, "cueWaveform");
        // The waveform needs the same cues in the same order as the dialog, because the two refer
        // to a cue by its index in their signals and selections.
        QCOMPARE(wave->cuePoints(), cues);
        QVERIFY(wave->isOverviewZoomEnabled() && wave->isTimeRulerVisible());
        QCOMPARE(wave->height(), 100);
        QCOMPARE(wave->accessibleName(), QStringLiteral("Cue point waveform"));
        QVERIFY(!child<TimeSpinBox>(dialog, "cuePositionSpinBox")->isEnabled());
        // The upper limit is the track's duration, so a position typed here cannot lie behind the
        // end.
        QCOMPARE(child<TimeSpinBox>(dialog, "cuePositionSpinBox")->maximum(), 200.0);
        QCOMPARE(labelText(dialog, "zoomLevelLabel"), QStringLiteral("Zoom: 100%"));
    }

    // Equal positions keep the order they came in.
    void sortIsStable()
    {
        TrackPropertiesData d = fileRecord(QString(), 100.0);
        // The two custom cues share one position and arrive as b, then a. A sort that compared
        // labels as well, or that did not keep equal items in order, could swap them.
        d.cuePoints = { cue(CueRole::End, 100.0),
            cue(CueRole::Custom, 50.0, CueOrigin::Automatic, QStringLiteral("b")),
            cue(CueRole::Custom, 50.0, CueOrigin::Automatic, QStringLiteral("a")),
            cue(CueRole::Start, 0.0) };
        TrackPropertiesDialog dialog(d);
        QStringList names;
        for (const CuePoint &c : dialog.cuePoints())
            names.append(cuePointDisplayName(c));
        QCOMPARE(names,
            QStringList({ QStringLiteral("Start"), QStringLiteral("b"), QStringLiteral("a"),
                QStringLiteral("End") }));
    }

    // Dragging Start past End: no re-sort during the drag, on release End
    // comes first, Start stays selected and is set by hand.
    void startDraggedPastEndResorts()
    {
        TrackPropertiesData d = fileRecord(QString(), 100.0);
        d.cuePoints = { cue(CueRole::Start, 2.0, CueOrigin::Automatic),
            cue(CueRole::End, 90.0, CueOrigin::Automatic) };
        // The threshold marks the position as a detected one. The drag has to clear it, which is
        // checked after the release.
        d.cuePoints[0].detectedThresholdDb = -50.0;
        TrackPropertiesDialog dialog(d);
        auto *wave = child<WaveformWidget>(dialog, "cueWaveform");
        auto *spin = child<TimeSpinBox>(dialog, "cuePositionSpinBox");
        auto *list = child<QListWidget>(dialog, "cueListWidget");
        // The test sends the waveform's signals itself in place of mouse events: one for the
        // selection, one for the movement and one for the release.
        emit wave->cueMarkerSelected(0);
        QCOMPARE(list->currentRow(), 0);
        QVERIFY(spin->isEnabled());
        // At 95 s Start is already behind End at 90 s, but the drag still refers to it as cue 0.
        // Sorting now would make that index point to End in the middle of the drag. The row's text
        // and the spin box follow at once.
        emit wave->cueMarkerMoved(0, 95.0);
        QCOMPARE(roles(dialog.cuePoints()), QList<CueRole>({ CueRole::Start, CueRole::End }));
        QCOMPARE(spin->value(), 95.0);
        QCOMPARE(list->item(0)->text(), QStringLiteral("Start  \u2014  1:35.000"));
        // The release sorts the list: End at 90 s comes first and Start at 96 s second, so the
        // selection has to move from index 0 to index 1 in the list and in the waveform.
        emit wave->cueMarkerMoveFinished(0, 96.0);
        const QList<CuePoint> cues = dialog.cuePoints();
        QCOMPARE(roles(cues), QList<CueRole>({ CueRole::End, CueRole::Start }));
        QCOMPARE(cues.at(1).positionSeconds, 96.0);
        QCOMPARE(cues.at(1).origin, CueOrigin::ByHand);
        // A position set by hand no longer belongs to any detection, so the threshold is dropped.
        QVERIFY(!cues.at(1).detectedThresholdDb.has_value());
        QCOMPARE(list->currentRow(), 1);
        QCOMPARE(wave->selectedCueIndex(), 1);
        QCOMPARE(spin->value(), 96.0);
        QVERIFY(child<QPushButton>(dialog, "resetStartEndButton")->isEnabled());
    }

    // A typed position that passes another cue moves the row and keeps it
    // selected; one that keeps the order leaves the rows. Moving a custom cue
    // leaves its origin.
    void typedPositions()
    {
        TrackPropertiesData d = fileRecord(QString(), 100.0);
        d.cuePoints = { cue(CueRole::Start, 0.0), cue(CueRole::OutroStart, 80.0, CueOrigin::Unset),
            cue(CueRole::End, 100.0) };
        TrackPropertiesDialog dialog(d);
        auto *spin = child<TimeSpinBox>(dialog, "cuePositionSpinBox");
        auto *list = child<QListWidget>(dialog, "cueListWidget");
        list->setCurrentRow(1);
        // 80 to 70 s stays between Start at 0 and End at 100, so the row does not change. The
        // origin stays Unset, because a cue other than Start and End keeps its origin when it is
        // moved.
        spin->setValue(70.0);
        QCOMPARE(list->currentRow(), 1);
        QCOMPARE(dialog.cuePoints().at(1).positionSeconds, 70.0);
        QCOMPARE(dialog.cuePoints().at(1).origin, CueOrigin::Unset);
        list->setCurrentRow(0);
        // Start jumps from 0 to 75 s and so passes the outro cue at 70 s. It becomes row 1 and has
        // to stay selected there, with the spin box still on 75. Its origin turns to ByHand.
        spin->setValue(75.0);
        QCOMPARE(roles(dialog.cuePoints()),
            QList<CueRole>({ CueRole::OutroStart, CueRole::Start, CueRole::End }));
        QCOMPARE(list->currentRow(), 1);
        QCOMPARE(dialog.cuePoints().at(1).origin, CueOrigin::ByHand);
        QCOMPARE(spin->value(), 75.0);
    }

    // With a duration of 0 the spin box reaches 99999 s and the zoom stays
    // at 100%.
    void zeroDuration()
    {
        TrackPropertiesDialog dialog(fileRecord(QString(), 0.0));
        QCOMPARE(child<TimeSpinBox>(dialog, "cuePositionSpinBox")->maximum(), 99999.0);
        QCOMPARE(labelText(dialog, "zoomLevelLabel"), QStringLiteral("Zoom: 100%"));
    }

    // "Add Cue..." offers the missing roles and a custom cue, placed at half
    // the duration without a preview; "Remove Cue" takes custom cues out and
    // refuses Start and End.
    void addAndRemoveCues()
    {
        TrackPropertiesData d = fileRecord(QString(), 100.0);
        // The dialog adds Start and End to this one cue, which makes three. The menu must then
        // leave out those three roles.
        d.cuePoints = { cue(CueRole::IntroStart, 5.0) };
        TrackPropertiesDialog dialog(d);
        auto *add = child<QPushButton>(dialog, "addCueButton");
        auto *remove = child<QPushButton>(dialog, "removeCueButton");
        auto *list = child<QListWidget>(dialog, "cueListWidget");
        QStringList offered;
        // The click below returns only after the menu has closed, so the list captured by
        // reference is filled when it is compared. Closing the menu without a choice adds no cue.
        whenShown<QMenu>([&offered](QMenu *menu) {
            for (QAction *a : menu->actions())
                offered.append(a->isSeparator() ? QStringLiteral("|") : a->text());
            menu->close();
        });
        add->click();
        QCOMPARE(offered,
            QStringList({ cuePointKindDisplayName(CueRole::IntroEnd),
                cuePointKindDisplayName(CueRole::OutroStart),
                cuePointKindDisplayName(CueRole::OutroEnd), QStringLiteral("|"),
                QStringLiteral("Custom Cue...") }));
        QCOMPARE(dialog.cuePoints().size(), 3);

        chooseMenuEntry(cuePointKindDisplayName(CueRole::OutroStart));
        add->click();
        QList<CuePoint> cues = dialog.cuePoints();
        QCOMPARE(roles(cues),
            QList<CueRole>(
                { CueRole::Start, CueRole::IntroStart, CueRole::OutroStart, CueRole::End }));
        // Half of 100 s. The cue is sorted in between 5 and 100 s and selected, which makes it row
        // 2.
        QCOMPARE(cues.at(2).positionSeconds, 50.0);
        QCOMPARE(list->currentRow(), 2);

        // Both answers are set up before the click, since the menu and the prompt for the label
        // open one after the other within it.
        chooseMenuEntry(QStringLiteral("Custom Cue..."));
        answerInput(QStringLiteral("  Talk up  "));
        add->click();
        cues = dialog.cuePoints();
        QCOMPARE(cues.size(), 5);
        QCOMPARE(cues.at(3).role, CueRole::Custom);
        QCOMPARE(cues.at(3).label, QStringLiteral("Talk up"));
        // The custom cue lands at 50 s too. The stable sort puts it behind the outro cue that was
        // there before, hence row 3.
        QCOMPARE(list->currentRow(), 3);

        chooseMenuEntry(QStringLiteral("Custom Cue..."));
        // A label made only of blanks counts as no label, and no cue is added.
        answerInput(QStringLiteral("   "));
        add->click();
        QCOMPARE(dialog.cuePoints().size(), 5);

        remove->click();
        QCOMPARE(dialog.cuePoints().size(), 4);
        // After a removal nothing is selected: the neighbouring cue does not take over. The
        // controls that need a cue are off, and the waveform has dropped its marker selection as
        // well.
        QCOMPARE(list->currentRow(), -1);
        QVERIFY(!remove->isEnabled());
        QVERIFY(!child<QPushButton>(dialog, "cueColorButton")->isEnabled());
        QVERIFY(!child<TimeSpinBox>(dialog, "cuePositionSpinBox")->isEnabled());
        QCOMPARE(child<WaveformWidget>(dialog, "cueWaveform")->selectedCueIndex(), -1);

        ModalAnswerer answerer;
        list->setCurrentRow(0);
        remove->click();
        // Four cues are left, so row 3 is End. The button stays usable for Start and End and
        // explains the refusal in a message instead.
        list->setCurrentRow(3);
        remove->click();
        QCOMPARE(answerer.titles,
            QStringList({ QStringLiteral("Cannot Delete"), QStringLiteral("Cannot Delete") }));
        QCOMPARE(answerer.texts.first(),
            QStringLiteral("The Start and End cue points cannot be deleted. Drag the marker or "
                           "use the position field above to move them instead."));
        QCOMPARE(dialog.cuePoints().size(), 4);
    }

    void colourChange()
    {
        TrackPropertiesData d = fileRecord(QString(), 100.0);
        // The origin is ByHand so that the test can show that a new colour leaves it alone.
        d.cuePoints = { cue(CueRole::Start, 1.0, CueOrigin::ByHand) };
        TrackPropertiesDialog dialog(d);
        auto *list = child<QListWidget>(dialog, "cueListWidget");
        list->setCurrentRow(0);
        QString title;
        // The title is copied while the dialog is open and compared after the click has returned.
        whenShown<QColorDialog>([&title](QColorDialog *c) {
            title = c->windowTitle();
            c->setCurrentColor(QColor(10, 200, 30));
            c->accept();
        });
        child<QPushButton>(dialog, "cueColorButton")->click();
        QCOMPARE(title, QStringLiteral("Cue Color"));
        QCOMPARE(dialog.cuePoints().first().color, QColor(10, 200, 30));
        QCOMPARE(dialog.cuePoints().first().origin, CueOrigin::ByHand);
        QCOMPARE(list->currentRow(), 0);
        QCOMPARE(
            list->item(0)->icon().pixmap(12, 12).toImage().pixelColor(5, 5), QColor(10, 200, 30));

        // Cancelling the colour dialog must keep the colour chosen before, not fall back to the
        // colour of the role.
        whenShown<QColorDialog>([](QColorDialog *c) { c->reject(); });
        child<QPushButton>(dialog, "cueColorButton")->click();
        QCOMPARE(dialog.cuePoints().first().color, QColor(10, 200, 30));
    }

    void skipHint_data()
    {
        QTest::addColumn<bool>("leading");
        QTest::addColumn<bool>("trailing");
        QTest::addColumn<QString>("text");
        QTest::newRow("both on") << true << true << "";
        QTest::newRow("both off")
            << false << false
            << "Warning:\nThe Start and End cue points are ignored during deck playback because "
               "\"Start deck playback at Start cue point\" and \"Stop deck playback at End cue "
               "point\" are disabled in Settings.";
        QTest::newRow("leading only")
            << true << false
            << "Warning:\nThe End cue point is ignored during deck playback because \"Stop deck "
               "playback at End cue point\" is disabled in Settings.";
        QTest::newRow("trailing only")
            << false << true
            << "Warning:\nThe Start cue point is ignored during deck playback because \"Start "
               "deck playback at Start cue point\" is disabled in Settings.";
    }
    void skipHint()
    {
        QFETCH(bool, leading);
        QFETCH(bool, trailing);
        QFETCH(QString, text);
        // The settings are written before the dialog is built, so that its hint is made from them.
        SettingsManager::instance()->playerSettings.skipLeadingSilence = leading;
        SettingsManager::instance()->playerSettings.skipTrailingSilence = trailing;
        TrackPropertiesDialog dialog(fileRecord(QString(), 10.0));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // A widget counts as visible only if all its parents are shown. The cue page at index 2
        // must therefore be the current one, or the last check could not tell a hidden hint from a
        // hidden page.
        child<QTabWidget>(dialog, "tabWidget")->setCurrentIndex(2);
        auto *hint = child<QLabel>(dialog, "skipCuesHintLabel");
        QCOMPARE(hint->text(), text);
        QCOMPARE(hint->isVisible(), !text.isEmpty());
    }

    // ---------------------------------------------------------------- preview

    // Without a source the play button explains; a source that cannot open
    // the file leaves play disabled.
    void previewUnavailable()
    {
        TrackPropertiesDialog dialog(fileRecord(m_tone, 10.0));
        QSignalSpy active(&dialog, &TrackPropertiesDialog::previewCueActiveChanged);
        dialog.setPreviewSource(nullptr);
        auto *play = child<QPushButton>(dialog, "previewPlayButton");
        // Without a source the button stays enabled on purpose: the click is what tells the user
        // why there is no preview.
        QVERIFY(play->isEnabled());
        QVERIFY(!child<QPushButton>(dialog, "previewStopButton")->isEnabled());
        ModalAnswerer answerer;
        play->click();
        QCOMPARE(answerer.titles, QStringList({ QStringLiteral("Preview Unavailable") }));
        QCOMPARE(answerer.texts,
            QStringList({ QStringLiteral("Preview playback requires a monitor device to be "
                                         "selected in the audio settings.") }));
        // The click itself checks a checkable button, so the dialog has to uncheck it again when
        // it refuses to play.
        QVERIFY(!play->isChecked());
        QCOMPARE(active.count(), 0);

        // Declared before the dialog that uses it, so it is destroyed after that dialog.
        APFileSourceNode node(48000, 2, 0.05f);
        TrackPropertiesDialog missing(fileRecord(m_dir.filePath(QStringLiteral("nope.wav")), 10.0));
        missing.setPreviewSource(&node);
        QVERIFY(!child<QPushButton>(missing, "previewPlayButton")->isEnabled());
    }

    // Start, pause and resume say "active" once; Stop says "inactive" once and
    // rewinds; the end of the file and closing the dialog do the same.
    void previewActiveOncePerStart()
    {
        APFileSourceNode node(48000, 2, 0.05f);
        // Lives outside the block, like the node, so that signals sent while the dialog is being
        // destroyed can still be recorded. The spy inside the block is destroyed before the dialog
        // and would miss them.
        QList<bool> changes;
        {
            TrackPropertiesDialog dialog(fileRecord(m_tone, 10.0));
            connect(&dialog, &TrackPropertiesDialog::previewCueActiveChanged,
                [&changes](bool on) { changes.append(on); });
            QSignalSpy spy(&dialog, &TrackPropertiesDialog::previewCueActiveChanged);
            dialog.setPreviewSource(&node);
            QVERIFY(node.isFileOpen());
            auto *play = child<QPushButton>(dialog, "previewPlayButton");
            auto *stop = child<QPushButton>(dialog, "previewStopButton");
            auto *wave = child<WaveformWidget>(dialog, "cueWaveform");
            QVERIFY(play->isEnabled() && !stop->isEnabled());
            play->click();
            QVERIFY(node.isActive() && play->isChecked() && stop->isEnabled());
            QVERIFY(wave->isPlaying());
            // The node is not connected to an audio chain that would drive it, so the test calls
            // its timer slot by hand to move the playback on. The waveform may follow a little
            // later, hence the waiting check.
            for (int i = 0; i < 10; ++i)
                node.timerSlot();
            QTRY_VERIFY(wave->displayedPosition() > 0.0);
            play->click();
            // A pause stops the node but leaves Stop enabled, and the preview still counts as
            // active. That is why pausing and resuming add no signal and the count below is still
            // 1.
            QVERIFY(!node.isActive() && !play->isChecked() && stop->isEnabled());
            QVERIFY(!wave->isPlaying());
            play->click();
            QVERIFY(node.isActive());
            QCOMPARE(spy.count(), 1);
            QCOMPARE(spy.first().first().toBool(), true);

            // "Add Cue..." takes the preview's position.
            const double at = node.getPosition();
            QVERIFY(at > 0.0);
            chooseMenuEntry(cuePointKindDisplayName(CueRole::IntroStart));
            child<QPushButton>(dialog, "addCueButton")->click();
            const QList<CuePoint> added = dialog.cuePoints();
            QVERIFY(findCuePoint(added, CueRole::IntroStart));
            // The exact comparison works because the position stays put between its reading and
            // the click: no timer slot is called in between. Half the duration would be 5.0, the
            // place used without a preview.
            QCOMPARE(findCuePoint(added, CueRole::IntroStart)->positionSeconds, at);

            stop->click();
            QVERIFY(!node.isActive());
            QCOMPARE(node.getPosition(), 0.0);
            QVERIFY(!stop->isEnabled() && !play->isChecked());
            QCOMPARE(spy.count(), 2);
            QCOMPARE(spy.last().first().toBool(), false);

            // Seeking on the waveform moves the source.
            emit wave->seekRequested(4.0);
            QCOMPARE(node.getPosition(), 4.0);

            play->click();
            QCOMPARE(spy.count(), 3);
            play->click(); // paused, still active
            QCOMPARE(spy.count(), 3);
            dialog.reject();
        }
        // Destroyed while paused: inactive once more and the file closed.
        QCOMPARE(changes, QList<bool>({ true, false, true, false }));
        // The node belongs to the test and outlives the dialog, so the dialog has to hand it back
        // with its file closed and playback stopped.
        QVERIFY(!node.isFileOpen());
        QVERIFY(!node.isActive());
    }

    void previewEndsAtTheEndOfTheFile()
    {
        APFileSourceNode node(48000, 2, 0.05f);
        TrackPropertiesDialog dialog(fileRecord(m_short, 0.3));
        QSignalSpy spy(&dialog, &TrackPropertiesDialog::previewCueActiveChanged);
        dialog.setPreviewSource(&node);
        child<QPushButton>(dialog, "previewPlayButton")->click();
        QSignalSpy finished(&node, &APFileSourceNode::playbackFinished);
        // Plays the short file to its end, again by hand. The limit of 40 rounds ends the loop
        // even if the node never reports the end, and the count below then fails.
        for (int i = 0; i < 40 && finished.isEmpty(); ++i)
            node.timerSlot();
        QCOMPARE(finished.count(), 1);
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.last().first().toBool(), false);
        QVERIFY(!child<QPushButton>(dialog, "previewStopButton")->isEnabled());
        // The end of the file ends the preview but keeps the file open, unlike the end of the
        // dialog.
        QVERIFY(node.isFileOpen());
    }

    // The audio chain drops its node while the dialog is open: the preview
    // ends, becomes unavailable and touches nothing of the deleted node.
    void droppedPreviewSourceMakesPreviewUnavailable()
    {
        // Held by a unique_ptr so that the test can destroy the node while the dialog is still
        // there.
        auto node = std::make_unique<APFileSourceNode>(48000, 2, 0.05f);
        TrackPropertiesDialog dialog(fileRecord(m_tone, 10.0));
        QSignalSpy spy(&dialog, &TrackPropertiesDialog::previewCueActiveChanged);
        dialog.setPreviewSource(node.get());
        auto *play = child<QPushButton>(dialog, "previewPlayButton");
        play->click();
        QCOMPARE(spy.count(), 1);
        node.reset();
        // No events are run between the two lines, so the dialog must learn of the loss during the
        // node's destruction.
        QCOMPARE(spy.count(), 2);
        QVERIFY(!dialog.isPreviewActive());
        ModalAnswerer answerer;
        play->click();
        QCOMPARE(answerer.titles, QStringList({ QStringLiteral("Preview Unavailable") }));
        // Seeking and adding a cue both use the node when there is one; here they must do without
        // it.
        emit child<WaveformWidget>(dialog, "cueWaveform")->seekRequested(2.0);
        chooseMenuEntry(cuePointKindDisplayName(CueRole::IntroStart));
        child<QPushButton>(dialog, "addCueButton")->click();
        const QList<CuePoint> added = dialog.cuePoints();
        QVERIFY(findCuePoint(added, CueRole::IntroStart));
        // Without a source a new cue goes to half the duration, 10 / 2 = 5, and not to the 2.0 of
        // the seek above.
        QCOMPARE(findCuePoint(added, CueRole::IntroStart)->positionSeconds, 5.0);
    }

    // ---------------------------------------------------------------- loudness

    void loudnessTexts_data()
    {
        QTest::addColumn<bool>("measured");
        QTest::addColumn<double>("lufs");
        QTest::addColumn<double>("peak");
        QTest::addColumn<QString>("lufsText");
        QTest::addColumn<QString>("peakText");
        // The row has plausible numbers but hasLoudness is false. The flag decides, not the
        // values.
        QTest::newRow("not measured") << false << -14.0 << -1.0 << "Not measured"
                                      << "Not measured";
        QTest::newRow("silent") << true << -70.0 << -70.0 << "Silent (-70 LUFS)"
                                << "Silent";
        // Values below -70 give the same texts as -70 itself, so the label never shows a number
        // under that limit.
        QTest::newRow("below silent") << true << -80.0 << -75.5 << "Silent (-70 LUFS)"
                                      << "Silent";
        // Both values are rounded to one decimal: -14.04 becomes -14.0 and -0.96 becomes -1.0.
        QTest::newRow("measured") << true << -14.04 << -0.96 << "-14.0 LUFS"
                                  << "-1.0 dBTP";
    }
    void loudnessTexts()
    {
        QFETCH(bool, measured);
        QFETCH(double, lufs);
        QFETCH(double, peak);
        QFETCH(QString, lufsText);
        QFETCH(QString, peakText);
        TrackPropertiesData d = fileRecord(QString(), 0.0);
        d.hasLoudness = measured;
        d.lufsIntegrated = lufs;
        d.truePeakDbtp = peak;
        TrackPropertiesDialog dialog(d);
        QCOMPARE(labelText(dialog, "loudnessValueLabel"), lufsText);
        QCOMPARE(labelText(dialog, "truePeakValueLabel"), peakText);
        QCOMPARE(child<QPushButton>(dialog, "remeasureLoudnessButton")->accessibleName(),
            QStringLiteral("Re-measure loudness"));
    }

    // A re-measurement matches ffmpeg's ebur128 within 0.1 LU, is stored in
    // the library at once and stays there after Cancel.
    void remeasureMatchesFfmpegAndIsStored()
    {
        LibraryTestRig rig;
        QVERIFY(rig.lib->open());
        QVERIFY(rig.sql(QStringLiteral(
            "INSERT INTO tracks(uid, file_name, extension) VALUES (7, 'noise', 'wav');")));
        // The reference is measured first and from the same file, so both results describe the
        // same samples.
        const LoudnessReference::Report reference
            = LoudnessReference::ebur128(m_loud, m_dir.filePath(QStringLiteral("meta.txt")));
        QVERIFY(reference.ok);

        TrackPropertiesData d = fileRecord(m_loud, 6.0);
        // The result is stored by uid, so it has to match the row inserted above.
        d.uid = 7;
        TrackPropertiesDialog dialog(d);
        QSignalSpy started(&dialog, &TrackPropertiesDialog::silenceAnalysisStarted);
        QSignalSpy finished(&dialog, &TrackPropertiesDialog::silenceAnalysisFinished);
        QCOMPARE(labelText(dialog, "loudnessValueLabel"), QStringLiteral("Not measured"));
        auto *button = child<QPushButton>(dialog, "remeasureLoudnessButton");
        button->click();
        // The signals named after the silence analysis also frame a loudness measurement. The
        // first one comes within the click, before the result, with the track's title.
        QCOMPARE(started.count(), 1);
        QCOMPARE(started.first().first().toString(), QStringLiteral("Song"));
        // The button is off while the measurement runs, so a second one cannot be started on top
        // of it.
        QVERIFY(!button->isEnabled());
        QCOMPARE(labelText(dialog, "loudnessValueLabel"), QStringLiteral("Measuring..."));
        QCOMPARE(labelText(dialog, "truePeakValueLabel"), QString());
        // The result arrives through the event loop, which this waiting check keeps running. A
        // plain loop around the counter would never see it.
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 60000);
        QVERIFY(button->isEnabled());

        const double lufs
            = rig.value(QStringLiteral("SELECT lufs_integrated FROM tracks WHERE uid = 7"))
                  .toDouble();
        const double peak
            = rig.value(QStringLiteral("SELECT true_peak_dbtp FROM tracks WHERE uid = 7"))
                  .toDouble();
        QVERIFY2(qAbs(lufs - reference.integrated) <= 0.1,
            qPrintable(QStringLiteral("%1 vs %2").arg(lufs).arg(reference.integrated)));
        QVERIFY2(qAbs(peak - reference.truePeakDb) <= 0.1,
            qPrintable(QStringLiteral("%1 vs %2").arg(peak).arg(reference.truePeakDb)));
        // The labels must show the stored values rounded to one decimal, so the dialog and the
        // library cannot disagree.
        QCOMPARE(labelText(dialog, "loudnessValueLabel"),
            QString::number(lufs, 'f', 1) + QStringLiteral(" LUFS"));
        QCOMPARE(labelText(dialog, "truePeakValueLabel"),
            QString::number(peak, 'f', 1) + QStringLiteral(" dBTP"));
        dialog.reject();
        QVERIFY(!rig.value(QStringLiteral("SELECT lufs_integrated FROM tracks WHERE uid = 7"))
                     .isEmpty());
    }

    // A file that cannot be measured says "Measurement failed", keeps the old
    // values in the library and lets the user try again.
    void failedRemeasurement()
    {
        LibraryTestRig rig;
        QVERIFY(rig.lib->open());
        QVERIFY(rig.sql(QStringLiteral("INSERT INTO tracks(uid, file_name, extension, "
                                       "lufs_integrated, true_peak_dbtp) VALUES (3, 'x', 'wav', "
                                       "-20.5, -3.25);")));
        const QString junk = m_dir.filePath(QStringLiteral("junk.wav"));
        QFile f(junk);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The file exists and can be read but holds plain text, so the failure comes from decoding
        // it and not from a wrong path.
        f.write("this is no audio file at all");
        f.close();
        TrackPropertiesData d = fileRecord(junk, 5.0);
        d.uid = 3;
        d.hasLoudness = true;
        d.lufsIntegrated = -20.5;
        d.truePeakDbtp = -3.25;
        TrackPropertiesDialog dialog(d);
        QSignalSpy finished(&dialog, &TrackPropertiesDialog::silenceAnalysisFinished);
        // Called directly here; remeasureMatchesFfmpegAndIsStored() covers the way through the
        // button.
        dialog.onRemeasureLoudness();
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 30000);
        QCOMPARE(labelText(dialog, "loudnessValueLabel"), QStringLiteral("Measurement failed"));
        QCOMPARE(labelText(dialog, "truePeakValueLabel"), QString());
        QVERIFY(child<QPushButton>(dialog, "remeasureLoudnessButton")->isEnabled());
        // The shell prints the two columns with a bar between them. They are the values inserted
        // above, so the failed run wrote nothing.
        QCOMPARE(rig.lines(QStringLiteral(
                     "SELECT lufs_integrated, true_peak_dbtp FROM tracks WHERE uid = 3")),
            QStringList({ QStringLiteral("-20.5|-3.25") }));
    }

    // Closed before the measurement ended: the library and the opener's
    // handler still take the result.
    void measurementOutlivesTheDialog()
    {
        LibraryTestRig rig;
        QVERIFY(rig.lib->open());
        QVERIFY(rig.sql(QStringLiteral(
            "INSERT INTO tracks(uid, file_name, extension) VALUES (9, 'noise', 'wav');")));
        // Stands in for the opener's window. The handler is tied to this object and not to the
        // dialog, so it can still be called once the dialog is gone. The variables the handler
        // writes to live outside the block for the same reason.
        QObject window;
        QList<double> handled;
        int handledUid = 0;
        {
            TrackPropertiesData d = fileRecord(m_loud, 6.0);
            d.uid = 9;
            TrackPropertiesDialog dialog(d);
            dialog.setLoudnessResultHandler(&window, [&](int uid, double lufs, double peak) {
                handledUid = uid;
                handled = { lufs, peak };
            });
            // The block ends right after the start, so the dialog is destroyed while the
            // measurement still has to deliver its result.
            dialog.onRemeasureLoudness();
        }
        QTRY_COMPARE_WITH_TIMEOUT(handled.size(), 2, 60000);
        QCOMPARE(handledUid, 9);
        const double stored
            = rig.value(QStringLiteral("SELECT lufs_integrated FROM tracks WHERE uid = 9"))
                  .toDouble();
        QVERIFY(qAbs(stored - handled.at(0)) < 1e-6);
        // Only a broad range is checked here; the exact comparison with ffmpeg is made in
        // remeasureMatchesFfmpegAndIsStored().
        QVERIFY(handled.at(0) > -30.0 && handled.at(0) < -5.0);
    }

    // ---------------------------------------------------------------- silence

    // The detection moves the automatic End to where ffmpeg hears the sound
    // end, keeps a Start set by hand, and is announced with the threshold.
    void detectionMovesAutomaticCuesOnly_data()
    {
        QTest::addColumn<bool>("startByHand");
        QTest::newRow("both automatic") << false;
        QTest::newRow("start set by hand") << true;
    }
    void detectionMovesAutomaticCuesOnly()
    {
        QFETCH(bool, startByHand);
        // Set before the dialog is built, because the detection starts by itself and takes its
        // threshold from the settings. The signal returns the value as its third argument.
        SettingsManager::instance()->playerSettings.silenceThresholdDb = -45.0;
        const std::optional<SoundFixtures::Silences> silences
            = SoundFixtures::silenceDetect(m_quietEnds, -45.0);
        QVERIFY(silences);
        TrackPropertiesData d = fileRecord(m_quietEnds, 9.5);
        // The hand-set Start lies at 0.5 s, well away from the sound's beginning at about 1.5 s,
        // so a detection that moved it by mistake would be noticed.
        d.cuePoints = { cue(CueRole::Start, startByHand ? 0.5 : 0.0,
                            startByHand ? CueOrigin::ByHand : CueOrigin::Automatic),
            cue(CueRole::End, 9.5) };
        TrackPropertiesDialog dialog(d);
        // The spy can be attached after the dialog is built, because the result comes in later
        // through the event loop.
        QSignalSpy detected(&dialog, &TrackPropertiesDialog::silenceCuesDetected);
        auto *reset = child<QPushButton>(dialog, "resetStartEndButton");
        QCOMPARE(reset->isEnabled(), startByHand);
        QTRY_COMPARE_WITH_TIMEOUT(detected.count(), 1, 30000);
        const QList<QVariant> args = detected.first();
        // The arguments are the start of the sound, its end and the threshold. For this file the
        // first two are about 1.5 and 7.5 s, and 0.05 s of difference to ffmpeg is allowed.
        QVERIFY2(qAbs(args.at(0).toDouble() - silences->soundStart) < 0.05,
            qPrintable(QString::number(args.at(0).toDouble())));
        QVERIFY2(qAbs(args.at(1).toDouble() - silences->soundEnd) < 0.05,
            qPrintable(QString::number(args.at(1).toDouble())));
        QCOMPARE(args.at(2).toDouble(), -45.0);

        const QList<CuePoint> cues = dialog.cuePoints();
        const CuePoint *start = findCuePoint(cues, CueRole::Start);
        const CuePoint *end = findCuePoint(cues, CueRole::End);
        QCOMPARE(end->positionSeconds, args.at(1).toDouble());
        QCOMPARE(end->detectedThresholdDb, std::optional<double>(-45.0));
        // An automatic Start takes over the detected place exactly, while a hand-set one keeps its
        // 0.5 s.
        QCOMPARE(start->positionSeconds, startByHand ? 0.5 : args.at(0).toDouble());
        QCOMPARE(reset->isEnabled(), startByHand);
        // Waits because the waveform may get its data later than the cues are announced.
        QTRY_VERIFY(!child<WaveformWidget>(dialog, "cueWaveform")->isOverviewZoomed()
            && child<WaveformWidget>(dialog, "cueWaveform")->duration() == 9.5);

        if (startByHand) {
            // The reset brings the hand-set Start to the detected place.
            reset->click();
            // The result of the detection was kept although Start did not use it at the time, so
            // the reset can apply it at once without a new analysis.
            const QList<CuePoint> after = dialog.cuePoints();
            QCOMPARE(findCuePoint(after, CueRole::Start)->positionSeconds, args.at(0).toDouble());
            QCOMPARE(findCuePoint(after, CueRole::Start)->origin, CueOrigin::Automatic);
            QVERIFY(!reset->isEnabled());
        }
    }

    // Without a duration the waveform still gets its peaks, but nothing is
    // detected.
    void noDetectionWithoutDuration()
    {
        TrackPropertiesDialog dialog(fileRecord(m_quietEnds, 0.0));
        QSignalSpy detected(&dialog, &TrackPropertiesDialog::silenceCuesDetected);
        auto *wave = child<WaveformWidget>(dialog, "cueWaveform");
        // Waits until the waveform reports a negative progress, its sign that no analysis is
        // running. Only then does the empty spy say something about the detection.
        QTRY_VERIFY_WITH_TIMEOUT(wave->analysisProgress() < 0.0f, 30000);
        QCOMPARE(detected.count(), 0);
        QVERIFY(findCuePoint(dialog.cuePoints(), CueRole::End));

        // A reset without a detection result only forgets the origins.
        TrackPropertiesData d = fileRecord(QString(), 10.0);
        // With an empty path there is no file to analyse and so no detected place to go back to.
        // Start keeps its 2.0 s and only its origin becomes Automatic, which turns the button off.
        d.cuePoints = { cue(CueRole::Start, 2.0, CueOrigin::ByHand), cue(CueRole::End, 8.0) };
        TrackPropertiesDialog other(d);
        auto *reset = child<QPushButton>(other, "resetStartEndButton");
        QVERIFY(reset->isEnabled());
        reset->click();
        QCOMPARE(findCuePoint(other.cuePoints(), CueRole::Start)->positionSeconds, 2.0);
        QCOMPARE(findCuePoint(other.cuePoints(), CueRole::Start)->origin, CueOrigin::Automatic);
        QVERIFY(!reset->isEnabled());
    }

    // Waits for work the dialogs may have left on the global thread pool. m_dir removes the sound
    // files when the test object is destroyed, and no task should still be reading them then.
    void cleanupTestCase() { QThreadPool::globalInstance()->waitForDone(); }
};

ORVIX_TEST_MAIN(TestTrackPropertiesDialog)

#include "tst_TrackPropertiesDialog.moc"
