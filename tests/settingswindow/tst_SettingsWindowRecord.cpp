/*
 * Drives a SettingsWindow through its child widgets and compares the result with the shared
 * SettingsManager store, the emitted signals and, in the last test, the INI file. The store is
 * opened once in a temporary directory and put back to its defaults before each test. A test that
 * needs special settings writes them into the store first, then builds the window and calls
 * setSettingsWidgets, which loads them into the widgets. Spies are created after that call, so
 * loading does not add to their counts. A preset's row in the store's list is also used as its row
 * in the encoder box.
 */
#include "TestGuard.h"

#include "encoders/Encoder.h"
#include "foundation/Util.h"
#include "settings/SettingsManager.h"
#include "settingswindow/SettingsWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

// The Record page offscreen: the encoder choice and the file extension, the
// folder and the preview, the lock while recording, a preset that went away,
// and the group read back by another INI reader.
class TestSettingsWindowRecord : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void encoderChoiceRewritesTheExtension_data();
    void encoderChoiceRewritesTheExtension();
    void saveAsM4aShowsOnlyForAacAndTogglesTheExtension();
    void aNameWithoutADotIsKeptAndTheFailureHasACode();
    void folderIsStoredWithSlashesAndPreviewExpandsTheName();
    void lockWhileRecordingOffersSplitNow();
    void refilledPresetsAreFoundByTheirExactName();
    void editAndCleanUpButtons();
    void checkBoxesWriteTheirFieldAndSignal_data();
    void checkBoxesWriteTheirFieldAndSignal();
    void closeWritesTheGroupAnotherReaderUnderstands();

private:
    // Looks a widget up by object name and type. A renamed widget or a wrong type aborts the whole
    // run through qFatal, so callers can use the pointer without a null check.
    template <typename T> T *child(SettingsWindow &window, const char *name)
    {
        T *found = window.findChild<T *>(QLatin1String(name));
        if (!found)
            qFatal("no child %s", name);
        return found;
    }
    // Returns the first preset with this codec, or -1 if there is none. A combo box takes -1 as
    // "nothing selected", not as an error, so a missing preset shows up only in the checks that
    // follow.
    int rowOf(Encoder::Codec codec) const
    {
        for (int i = 0; i < m_store->encoderSettingsList.size(); ++i) {
            if (m_store->encoderSettingsList.at(i).codec == codec)
                return i;
        }
        return -1;
    }
    // setText alone does not emit editingFinished, so the signal is sent by hand to stand for
    // Enter or leaving the field.
    static void type(QLineEdit *edit, const QString &text)
    {
        edit->setText(text);
        emit edit->editingFinished();
    }
    // Holds the INI file and the record folders named in the tests. The directory is deleted along
    // with the test object, so nothing is left behind.
    QTemporaryDir m_dir;
    // The same instance the window writes to, so a change made through a widget can be read here
    // at once without reloading the file.
    SettingsManager *m_store = SettingsManager::instance();
};

void TestSettingsWindowRecord::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // A failed check here makes Qt Test skip all test functions, so none of them runs against a
    // store that did not open.
    QCOMPARE(m_store->init(m_dir.filePath(QStringLiteral("ORVIX.ini"))), SettingsManager::SettingsOk);
}

void TestSettingsWindowRecord::init()
{
    // Runs before every test and every data row. The store outlives each window, so names and
    // flags set by one test would otherwise reach the next. The last test depends on this: it
    // expects the default name rec_%Y%m%d_%H_%M_%S without ever setting it.
    m_store->setDefaultSettings();
}

void TestSettingsWindowRecord::encoderChoiceRewritesTheExtension_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<int>("codec");
    QTest::addColumn<QString>("expected");
    QTest::newRow("mp3 to opus") << "show_%Y.mp3" << int(Encoder::OPUS) << "show_%Y.opus";
    // Only the part after the last dot is replaced: "a.b.c" keeps "a.b" and gets "mp3".
    QTest::newRow("last dot only") << "a.b.c" << int(Encoder::MP3) << "a.b.mp3";
    // The extension is not always the codec's name: Vorbis gives "ogg".
    QTest::newRow("vorbis") << "x.wav" << int(Encoder::VORBIS) << "x.ogg";
    QTest::newRow("flac") << "x.mp3" << int(Encoder::FLAC) << "x.flac";
    QTest::newRow("wav") << "x.mp3" << int(Encoder::WAV) << "x.wav";
    QTest::newRow("aac raw") << "x.mp3" << int(Encoder::AAC) << "x.aac";
}

void TestSettingsWindowRecord::encoderChoiceRewritesTheExtension()
{
    QFETCH(QString, fileName);
    QFETCH(int, codec);
    QFETCH(QString, expected);
    // Has to be set before setSettingsWidgets, which fills the line edit from the store.
    m_store->recordSettings.fileName = fileName;
    QWidget parent;
    SettingsWindow window(&parent);
    window.setSettingsWidgets();
    QSignalSpy changed(&window, &SettingsWindow::settingsChanged);
    auto *encoders = child<QComboBox>(window, "recordEncoderComboBox");
    const int row = rowOf(Encoder::Codec(codec));
    QVERIFY(row >= 0);
    // A combo box reports a change only if the index really moves. The box is therefore parked on
    // another row first: for row 0 on row 1, for any other row on row 0. This first move must stay
    // silent, or the signal count below would be 2.
    Util::setCurrentIndexQuietly(encoders, row == 0 ? 1 : 0);
    encoders->setCurrentIndex(row);
    QCOMPARE(m_store->recordSettings.encoderName, m_store->encoderSettingsList.at(row).name);
    QCOMPARE(m_store->recordSettings.fileName, expected);
    QCOMPARE(child<QLineEdit>(window, "recordFileNameLineEdit")->text(), expected);
    // One choice rewrites two fields, the encoder name and the file name, but is reported once.
    QCOMPARE(changed.count(), 1);
}

void TestSettingsWindowRecord::saveAsM4aShowsOnlyForAacAndTogglesTheExtension()
{
    m_store->recordSettings.fileName = QStringLiteral("rec_%Y%m%d_%H_%M_%S.mp3");
    QWidget parent;
    SettingsWindow window(&parent);
    window.setSettingsWidgets();
    auto *encoders = child<QComboBox>(window, "recordEncoderComboBox");
    auto *m4a = child<QCheckBox>(window, "recordAsM4ACheckBox");
    // The window is never shown in this test, so isVisible would be false for every widget.
    // isHidden tells whether the box itself was hidden.
    QVERIFY(m4a->isHidden());
    encoders->setCurrentIndex(rowOf(Encoder::AAC));
    QVERIFY(!m4a->isHidden());
    QCOMPARE(m_store->recordSettings.fileName, QStringLiteral("rec_%Y%m%d_%H_%M_%S.aac"));
    m4a->click();
    QCOMPARE(m_store->recordSettings.fileName, QStringLiteral("rec_%Y%m%d_%H_%M_%S.m4a"));
    QVERIFY(m_store->recordSettings.recordAsM4A);
    QVERIFY(child<QLabel>(window, "recordFilePreviewLabel")->text().endsWith(QStringLiteral(".m4a")));
    encoders->setCurrentIndex(rowOf(Encoder::MP3));
    QVERIFY(m4a->isHidden());
    QCOMPARE(m_store->recordSettings.fileName, QStringLiteral("rec_%Y%m%d_%H_%M_%S.mp3"));
    // Leaving AAC hides the box but keeps the flag. That is why going back to AAC below gives .m4a
    // at once: the extension runs aac, m4a, mp3, m4a with a single click on the box.
    QVERIFY(m_store->recordSettings.recordAsM4A);
    encoders->setCurrentIndex(rowOf(Encoder::AAC));
    QCOMPARE(m_store->recordSettings.fileName, QStringLiteral("rec_%Y%m%d_%H_%M_%S.m4a"));
    QVERIFY(m4a->isChecked());
}

void TestSettingsWindowRecord::aNameWithoutADotIsKeptAndTheFailureHasACode()
{
    QWidget parent;
    SettingsWindow window(&parent);
    window.setSettingsWidgets();
    type(child<QLineEdit>(window, "recordFileNameLineEdit"), QStringLiteral("recording"));
    QCOMPARE(m_store->recordSettings.fileName, QStringLiteral("recording"));
    // The encoder changes, but "recording" has no dot and so no extension to swap. The name stays
    // as typed and the window records an error.
    child<QComboBox>(window, "recordEncoderComboBox")->setCurrentIndex(rowOf(Encoder::OPUS));
    QCOMPARE(m_store->recordSettings.fileName, QStringLiteral("recording"));
    // Compares only the end of the message, so text in front of it does not matter.
    QVERIFY(window.getLastErrorMessage().endsWith(QStringLiteral("Invalid file name: recording")));
    QVERIFY(window.getLastErrorCode() != 0);
    // "Save as m4a" then only stores the flag.
    child<QComboBox>(window, "recordEncoderComboBox")->setCurrentIndex(rowOf(Encoder::AAC));
    auto *m4a = child<QCheckBox>(window, "recordAsM4ACheckBox");
    // Sending the signal by hand runs the slot without ticking the box, so the flag must come from
    // the signal's argument.
    emit m4a->stateChanged(Qt::Checked);
    QVERIFY(m_store->recordSettings.recordAsM4A);
    QCOMPARE(m_store->recordSettings.fileName, QStringLiteral("recording"));
}

void TestSettingsWindowRecord::folderIsStoredWithSlashesAndPreviewExpandsTheName()
{
    QWidget parent;
    SettingsWindow window(&parent);
    window.setSettingsWidgets();
    auto *folder = child<QLineEdit>(window, "recordFolderLineEdit");
    auto *preview = child<QLabel>(window, "recordFilePreviewLabel");
    QSignalSpy changed(&window, &SettingsWindow::settingsChanged);
    type(folder, QStringLiteral("D:\\rec"));
    // The stored form has forward slashes and a closing slash, whatever was typed. Only the text
    // shown in the line edit uses the platform's own separators.
    QCOMPARE(m_store->recordSettings.folder, QStringLiteral("D:/rec/"));
    QCOMPARE(folder->text(), QDir::toNativeSeparators(QStringLiteral("D:/rec/")));
    // An empty folder stays empty. Adding the closing slash here too would turn it into "/", the
    // root directory.
    type(folder, QString());
    QCOMPARE(m_store->recordSettings.folder, QString());

    type(folder, QStringLiteral("E:/r/%Y/"));
    type(child<QLineEdit>(window, "recordFileNameLineEdit"), QStringLiteral("x_%i.mp3"));
    const QString year = QString::number(QDate::currentDate().year());
    // The preview expands placeholders in the folder as well as in the name: %Y becomes the
    // current year and %i becomes 1. The %1 in this literal belongs to QString::arg and only
    // inserts the year.
    QCOMPARE(preview->text(), QDir::toNativeSeparators(QStringLiteral("E:/r/%1/x_1.mp3").arg(year)));
    QCOMPARE(preview->toolTip(), preview->text());
    // Four edits so far, three of the folder and one of the file name, with one signal each.
    QCOMPARE(changed.count(), 4);

    QString start;
    QString answer = m_dir.filePath(QStringLiteral("chosen"));
    // Replaces the folder dialog, which would otherwise wait for a user. Both variables are
    // captured by reference, so the test can read where the chooser started and change its next
    // answer without installing it again.
    window.setFolderChooser([&](const QString &caption, const QString &from) {
        start = from;
        // QCOMPARE leaves with a plain return when it fails, which a lambda returning a QString
        // cannot contain. The inner lambda returns nothing, so the macro compiles there.
        [&] { QCOMPARE(caption, QStringLiteral("Select Record Folder")); }();
        return answer;
    });
    child<QPushButton>(window, "recordFolderButton")->click();
    // The chooser starts from the folder as stored, with %Y not expanded.
    QCOMPARE(start, QStringLiteral("E:/r/%Y/"));
    QCOMPARE(m_store->recordSettings.folder, answer + QLatin1Char('/'));
    // An empty answer is what a cancelled folder dialog gives. It leaves the folder alone, unlike
    // empty text typed into the line edit, which clears it.
    answer.clear();
    child<QPushButton>(window, "recordFolderButton")->click();
    QCOMPARE(m_store->recordSettings.folder, m_dir.filePath(QStringLiteral("chosen/")));
}

void TestSettingsWindowRecord::lockWhileRecordingOffersSplitNow()
{
    QWidget parent;
    SettingsWindow window(&parent);
    window.setSettingsWidgets();
    // Widgets that must not change while a recording runs. A new one on the page that belongs to
    // the lock has to be added here to be covered.
    const QStringList locked = { "recordEncoderLabel", "recordEncoderComboBox", "editEncoderButton",
        "recordFolderLabel", "recordFolderLineEdit", "recordFolderButton", "recordFileNameLabel",
        "recordFileNameLineEdit", "recordAsM4ACheckBox", "fileSplitIntervalCheckBox",
        "fileSplitIntervalSpinBox", "syncFileSplitCheckBox", "recordFilePreviewLabel",
        "recordFilePreviewTextLabel" };
    // isEnabled is also false when a parent is disabled, so these checks fail if the lock is put
    // on the whole page instead of on single widgets.
    const QStringList free = { "overwriteExistingFilesCheckBox", "startRecordingOnAppLaunchCheckBox",
        "confirmStopRecordingCheckBox", "deleteRecordingsOlderThanDaysCheckBox" };
    auto *split = child<QPushButton>(window, "fileSplitNowButton");
    QSignalSpy splitNow(&window, &SettingsWindow::recordingFileSplitNowSignal);
    // The split button works the other way round from the list: it is enabled between lock and
    // unlock and disabled before and after.
    QVERIFY(!split->isEnabled());
    window.lockRecordSettings();
    for (const QString &name : locked)
        QVERIFY2(!child<QWidget>(window, qPrintable(name))->isEnabled(), qPrintable(name));
    for (const QString &name : free)
        QVERIFY2(child<QWidget>(window, qPrintable(name))->isEnabled(), qPrintable(name));
    QVERIFY(split->isEnabled());
    split->click();
    QCOMPARE(splitNow.count(), 1);
    window.unlockRecordSettings();
    for (const QString &name : locked)
        QVERIFY2(child<QWidget>(window, qPrintable(name))->isEnabled(), qPrintable(name));
    QVERIFY(!split->isEnabled());
}

void TestSettingsWindowRecord::refilledPresetsAreFoundByTheirExactName()
{
    m_store->recordSettings.encoderName = QStringLiteral("Opus Encoder (default)");
    m_store->recordSettings.fileName = QStringLiteral("show.mp3");
    QWidget parent;
    SettingsWindow window(&parent);
    window.setSettingsWidgets();
    auto *encoders = child<QComboBox>(window, "recordEncoderComboBox");
    QCOMPARE(encoders->currentText(), QStringLiteral("Opus Encoder (default)"));
    // Loading alone already fits the extension to the stored encoder: "show.mp3" becomes
    // "show.opus" before anything is chosen.
    QCOMPARE(m_store->recordSettings.fileName, QStringLiteral("show.opus"));

    // The encoder manager saved: the preset moved and a new one came first.
    EncoderSettings flac;
    flac.name = QStringLiteral("Archive");
    flac.codec = Encoder::FLAC;
    // Moves every existing preset down one row. A refill that kept the old row number would now
    // select the preset before Opus, so this shows that the selection follows the stored name.
    m_store->encoderSettingsList.prepend(flac);
    window.updateRecordEncoderList();
    QCOMPARE(encoders->count(), m_store->encoderSettingsList.size());
    QCOMPARE(encoders->currentText(), QStringLiteral("Opus Encoder (default)"));
    QCOMPARE(m_store->recordSettings.fileName, QStringLiteral("show.opus"));

    // Letter case counts: no preset is chosen in its place and the name stays.
    m_store->recordSettings.encoderName = QStringLiteral("archive");
    window.updateRecordEncoderList();
    QCOMPARE(encoders->currentIndex(), -1);
    // The unknown name stays in the store, so the refill does not replace the user's choice. The
    // warning label quotes it, and the error code is set as well.
    QCOMPARE(m_store->recordSettings.encoderName, QStringLiteral("archive"));
    QCOMPARE(m_store->recordSettings.fileName, QStringLiteral("show.opus"));
    QVERIFY(child<QLabel>(window, "recordEncoderWarningLabel")->text().contains(
        QStringLiteral("\"archive\"")));
    QVERIFY(window.getLastErrorCode() != 0);
    // Row 0 is the prepended FLAC preset. Moving there from -1 is a real change, so the name and
    // extension are written and the warning goes away.
    encoders->setCurrentIndex(0);
    QCOMPARE(m_store->recordSettings.encoderName, QStringLiteral("Archive"));
    QCOMPARE(m_store->recordSettings.fileName, QStringLiteral("show.flac"));
    QVERIFY(child<QLabel>(window, "recordEncoderWarningLabel")->isHidden());
}

void TestSettingsWindowRecord::editAndCleanUpButtons()
{
    QWidget parent;
    SettingsWindow window(&parent);
    window.setSettingsWidgets();
    QSignalSpy edit(&window, &SettingsWindow::editEncoderButtonClicked);
    QSignalSpy cleanUp(&window, &SettingsWindow::runRecordingsCleanUpSignal);
    child<QComboBox>(window, "recordEncoderComboBox")->setCurrentIndex(2);
    child<QPushButton>(window, "editEncoderButton")->click();
    QCOMPARE(edit.count(), 1);
    // The signal carries the selected row as its argument: the first first() picks the emission,
    // the second its first argument.
    QCOMPARE(edit.first().first().toInt(), 2);

    auto *days = child<QSpinBox>(window, "deleteRecordingsOlderThanDaysSpinBox");
    auto *now = child<QPushButton>(window, "runRecordingsCleanUpButton");
    // The number of days and the clean-up button depend on the check box, which is off by default.
    QVERIFY(!days->isEnabled());
    QVERIFY(!now->isEnabled());
    child<QCheckBox>(window, "deleteRecordingsOlderThanDaysCheckBox")->click();
    QVERIFY(m_store->recordSettings.deleteRecordingsOlderThanDaysEnabled);
    QVERIFY(days->isEnabled());
    days->setValue(7);
    QCOMPARE(m_store->recordSettings.deleteRecordingsOlderThanDaysValue, 7);
    now->click();
    QCOMPARE(cleanUp.count(), 1);
    child<QSpinBox>(window, "fileSplitIntervalSpinBox")->setValue(15);
    QCOMPARE(m_store->recordSettings.fileSplitInterval, 15);
}

void TestSettingsWindowRecord::checkBoxesWriteTheirFieldAndSignal_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("field");
    // Names an entry in the pointer table of the test function. A new row needs an entry there
    // too.
    QTest::addColumn<bool>("detection");
    QTest::newRow("split") << "fileSplitIntervalCheckBox" << "fileSplitIsActive" << false;
    QTest::newRow("sync") << "syncFileSplitCheckBox" << "syncFileSplitToFullHour" << false;
    QTest::newRow("overwrite") << "overwriteExistingFilesCheckBox" << "overwriteExistingFiles" << false;
    // This row and the next are easy to mix up: the "connecting" box writes
    // startRecordingOnConnect, the "connected" box writes startRecordingWhenConnected.
    QTest::newRow("connecting")
        << "startRecordingWhenConnectingCheckBox" << "startRecordingOnConnect" << false;
    QTest::newRow("connected")
        << "startRecordingWhenConnectedCheckBox" << "startRecordingWhenConnected" << false;
    QTest::newRow("disconnected")
        << "stopRecordingWhenDisconnectedCheckBox" << "stopRecordingOnDisconnect" << false;
    QTest::newRow("launch") << "startRecordingOnAppLaunchCheckBox" << "startRecordingOnAppLaunch" << false;
    // The rows marked true send the audio detection signal in place of settingsChanged.
    QTest::newRow("signal")
        << "startRecordingOnSignalCheckBox" << "startRecordingOnSignalDetection" << true;
    QTest::newRow("silence")
        << "stopRecordingOnSilenceCheckBox" << "stopRecordingOnSilenceDetection" << true;
    QTest::newRow("confirm") << "confirmStopRecordingCheckBox" << "confirmStopRecording" << false;
}

void TestSettingsWindowRecord::checkBoxesWriteTheirFieldAndSignal()
{
    QFETCH(QString, box);
    QFETCH(QString, field);
    QFETCH(bool, detection);
    SettingsManager::RecordSettings &record = m_store->recordSettings;
    // Maps the field names of the data rows to the members. The pointers lead into the shared
    // store, so they show what the window writes.
    const QHash<QString, bool *> fields = {
        { "fileSplitIsActive", &record.fileSplitIsActive },
        { "syncFileSplitToFullHour", &record.syncFileSplitToFullHour },
        { "overwriteExistingFiles", &record.overwriteExistingFiles },
        { "startRecordingOnConnect", &record.startRecordingOnConnect },
        { "startRecordingWhenConnected", &record.startRecordingWhenConnected },
        { "stopRecordingOnDisconnect", &record.stopRecordingOnDisconnect },
        { "startRecordingOnAppLaunch", &record.startRecordingOnAppLaunch },
        { "startRecordingOnSignalDetection", &record.startRecordingOnSignalDetection },
        { "stopRecordingOnSilenceDetection", &record.stopRecordingOnSilenceDetection },
        { "confirmStopRecording", &record.confirmStopRecording },
    };
    // A name missing from the table gives a null pointer, and the check below stops the row before
    // it is used.
    bool *value = fields.value(field);
    QVERIFY(value);
    QWidget parent;
    SettingsWindow window(&parent);
    window.setSettingsWidgets();
    QSignalSpy changed(&window, &SettingsWindow::settingsChanged);
    QSignalSpy detected(&window, &SettingsWindow::audioSignalDetectionSettingsChangedSignal);
    auto *check = child<QCheckBox>(window, qPrintable(box));
    // Taking the start value from the store lets the row work with either default: the box must
    // first show it, then one click must reverse it.
    const bool before = *value;
    QCOMPARE(check->isChecked(), before);
    check->click();
    QCOMPARE(*value, !before);
    QCOMPARE(changed.count(), detection ? 0 : 1);
    QCOMPARE(detected.count(), detection ? 1 : 0);
}

void TestSettingsWindowRecord::closeWritesTheGroupAnotherReaderUnderstands()
{
    // Fixes the start value, so that the single click below ends in true whatever the default is.
    m_store->recordSettings.fileSplitIsActive = false;
    QWidget parent;
    SettingsWindow window(&parent);
    window.setSettingsWidgets();
    child<QComboBox>(window, "recordEncoderComboBox")->setCurrentIndex(rowOf(Encoder::OPUS));
    type(child<QLineEdit>(window, "recordFolderLineEdit"), m_dir.filePath(QStringLiteral("rec")));
    child<QCheckBox>(window, "fileSplitIntervalCheckBox")->click();
    child<QSpinBox>(window, "fileSplitIntervalSpinBox")->setValue(30);
    window.show();
    // close returns true only if the window accepts the close event. The file is read right
    // afterwards, so the settings must be on disk by then.
    QVERIFY(window.close());
    // Reading with Python's configparser keeps the check independent of the code that wrote the
    // file. optionxform is replaced because the parser would otherwise lower-case keys such as
    // fileName, and interpolation stays off because the file name contains percent signs. A
    // missing key prints a marker, so it shows up in the comparison.
    const QString script = QStringLiteral(
        "import configparser, sys\n"
        "c = configparser.RawConfigParser(interpolation=None)\n"
        "c.optionxform = str\n"
        "c.read(sys.argv[1], encoding='utf-8')\n"
        "s = c['RecordSettings']\n"
        "for k in ['folder', 'fileName', 'encoderName', 'fileSplitInterval', 'fileSplitIsActive']:\n"
        "    print(k + '=' + s.get(k, '<missing>'))\n");
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
        { QStringLiteral("-c"), script, m_dir.filePath(QStringLiteral("ORVIX.ini")) });
    // Also false if the interpreter could not be started, so the test needs Python at this path.
    QVERIFY(python.waitForFinished(10000));
    // The lines come in the order of the script's key list. Skipping empty parts drops the piece
    // after the last newline. The brackets around the expected list keep the preprocessor from
    // splitting it at its commas.
    QCOMPARE(QString::fromUtf8(python.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts),
        (QStringList { "folder=" + m_dir.filePath(QStringLiteral("rec/")),
            "fileName=rec_%Y%m%d_%H_%M_%S.opus", "encoderName=Opus Encoder (default)",
            "fileSplitInterval=30", "fileSplitIsActive=true" }));
}

ORVIX_TEST_MAIN(TestSettingsWindowRecord)
#include "tst_SettingsWindowRecord.moc"
