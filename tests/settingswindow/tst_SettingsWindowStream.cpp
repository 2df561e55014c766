/*
 * Loads the Stream page from the shared settings store, operates its controls from code and checks
 * that each step lands in the right field and goes out by the right signal. The tests hold a
 * reference to the same record the window edits, so a change can be compared directly after a
 * click. init() restores the defaults before a test or data row; a test then changes the record
 * first and calls setSettingsWidgets() afterwards, because that call is what carries the record
 * into the widgets. The last test closes the window and checks the written INI file with Python.
 */
#include "TestGuard.h"

#include "settings/SettingsManager.h"
#include "settingswindow/SettingsWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

// The Stream page offscreen: each control writes its field and tells the
// main window by the signal its receiver needs, the dependent controls follow
// their check boxes, and the file is read back by another INI reader.
class TestSettingsWindowStream : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void loadingShowsTheStoredValuesQuietly();
    void checkBoxesWriteTheirFieldAndSignal_data();
    void checkBoxesWriteTheirFieldAndSignal();
    void listenerIntervalAndJingleRowsFollowTheirBoxes();
    void chosenJingleIsStoredWithSlashesAndShownNatively();
    void closeWritesTheGroupAnotherReaderUnderstands();

private:
    // Ends the run when the name or the type does not match, so callers can use the pointer
    // without a check. With T as QWidget it finds a control of any widget type.
    template <typename T> T *child(SettingsWindow &window, const char *name)
    {
        T *found = window.findChild<T *>(QLatin1String(name));
        if (!found)
            qFatal("no child %s", name);
        return found;
    }
    // Home of the INI file, removed with the test object.
    QTemporaryDir m_dir;
    SettingsManager *m_store = SettingsManager::instance();
};

void TestSettingsWindowStream::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Must come before the first window, which writes to this file when it is closed.
    QCOMPARE(m_store->init(m_dir.filePath(QStringLiteral("ORVIX.ini"))), SettingsManager::SettingsOk);
}

// Runs before each test function and data row, so the clicks of one row do not carry over.
void TestSettingsWindowStream::init()
{
    m_store->setDefaultSettings();
    m_store->streamSettings = {};
}

// The first half checks that loading fills the widgets without telling anyone, the second that the
// same widgets do write and signal once loading is over.
void TestSettingsWindowStream::loadingShowsTheStoredValuesQuietly()
{
    SettingsManager::StreamSettings &stream = m_store->streamSettings;
    stream.reconnectMode = 2;
    // The lowest delay the spin box allows. It must come through as 0.1 and not be rounded away.
    stream.reconnectDelay = 0.1;
    // Turns the interval's spin box off; the interval of 42 must be shown nevertheless.
    stream.showListenerCount = false;
    stream.updateListenerCountInterval = 42;
    stream.connectAudioPath = QStringLiteral("/music/intro.mp3");
    QWidget parent;
    SettingsWindow window(&parent);
    // These two spies are in place before loading, so that a signal sent by filling the widgets
    // would be counted.
    QSignalSpy widgets(&window, &SettingsWindow::streamerWidgetRelatedSettingsChangedSignal);
    QSignalSpy detection(&window, &SettingsWindow::audioSignalDetectionSettingsChangedSignal);
    window.setSettingsWidgets();
    // (The Record page's encoder choice announces itself while loading.)
    QSignalSpy changed(&window, &SettingsWindow::settingsChanged);
    QCOMPARE(child<QComboBox>(window, "reconnectModeComboBox")->currentText(),
        QStringLiteral("Always"));
    QCOMPARE(child<QDoubleSpinBox>(window, "reconnectDelaySpinBox")->value(), 0.1);
    QCOMPARE(child<QDoubleSpinBox>(window, "reconnectDelaySpinBox")->minimum(), 0.1);
    QCOMPARE(child<QSpinBox>(window, "listenerUpdateIntervalSpinBox")->value(), 42);
    QVERIFY(!child<QSpinBox>(window, "listenerUpdateIntervalSpinBox")->isEnabled());
    QCOMPARE(child<QLineEdit>(window, "connectAudioPathLineEdit")->text(),
        QDir::toNativeSeparators(QStringLiteral("/music/intro.mp3")));
    // The shortcut inside the label is written the way the platform writes it, so the expected
    // text is built with the same conversion.
    QCOMPARE(child<QCheckBox>(window, "confirmDisconnectAllCheckBox")->text(),
        QStringLiteral("Ask before disconnecting all stations with %1")
            .arg(QKeySequence(QStringLiteral("Ctrl+Shift+D")).toString(QKeySequence::NativeText)));
    QCOMPARE(widgets.count(), 0);
    QCOMPARE(detection.count(), 0);

    child<QComboBox>(window, "reconnectModeComboBox")->setCurrentIndex(0);
    QCOMPARE(stream.reconnectMode, 0);
    child<QDoubleSpinBox>(window, "reconnectDelaySpinBox")->setValue(2.5);
    QCOMPARE(stream.reconnectDelay, 2.5);
    // One for the reconnect mode and one for the delay.
    QCOMPARE(changed.count(), 2);
    // The spin box is disabled at this point, but that only blocks the user: setValue() still
    // changes it, and the change is stored and goes out by the widgets signal.
    child<QSpinBox>(window, "listenerUpdateIntervalSpinBox")->setValue(30);
    QCOMPARE(stream.updateListenerCountInterval, 30);
    QCOMPARE(widgets.count(), 1);
}

// Box, field in the record, and the one signal that has to go out. The names in the last two
// columns are looked up in the test function, so a new row needs its field added there.
void TestSettingsWindowStream::checkBoxesWriteTheirFieldAndSignal_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("signal");
    QTest::newRow("start on launch") << "autoStartStreamCheckBox" << "startOnAppLaunch" << "changed";
    QTest::newRow("start on signal")
        << "startStreamingOnSignalCheckBox" << "startStreamingOnSignalDetection" << "detection";
    QTest::newRow("stop on silence")
        << "stopStreamingOnSilenceCheckBox" << "stopStreamingOnSilenceDetection" << "detection";
    QTest::newRow("listener count") << "showListenerCountCheckBox" << "showListenerCount" << "widgets";
    QTest::newRow("intro") << "playAudioAfterConnectCheckBox" << "playAudioAfterConnect" << "changed";
    QTest::newRow("outro")
        << "playAudioBeforeDisconnectCheckBox" << "playAudioBeforeDisconnect" << "changed";
    QTest::newRow("mute") << "muteOtherAudioDuringOnAirJingleCheckBox"
                          << "muteOtherAudioDuringOnAirJingle" << "changed";
    QTest::newRow("confirm") << "confirmDisconnectAllCheckBox" << "confirmDisconnectAll" << "changed";
}

void TestSettingsWindowStream::checkBoxesWriteTheirFieldAndSignal()
{
    QFETCH(QString, box);
    QFETCH(QString, field);
    QFETCH(QString, signal);
    SettingsManager::StreamSettings &stream = m_store->streamSettings;
    // Maps the field names of the rows to the live members, since a data row cannot hold a pointer
    // into the record.
    const QHash<QString, bool *> fields = {
        { "startOnAppLaunch", &stream.startOnAppLaunch },
        { "startStreamingOnSignalDetection", &stream.startStreamingOnSignalDetection },
        { "stopStreamingOnSilenceDetection", &stream.stopStreamingOnSilenceDetection },
        { "showListenerCount", &stream.showListenerCount },
        { "playAudioAfterConnect", &stream.playAudioAfterConnect },
        { "playAudioBeforeDisconnect", &stream.playAudioBeforeDisconnect },
        { "muteOtherAudioDuringOnAirJingle", &stream.muteOtherAudioDuringOnAirJingle },
        { "confirmDisconnectAll", &stream.confirmDisconnectAll },
    };
    // value() gives a null pointer for a name that is not in the map, and the next line then stops
    // the row before it is used.
    bool *value = fields.value(field);
    QVERIFY(value);
    // The mute box is usable only with a jingle on.
    stream.playAudioAfterConnect = field != QLatin1String("playAudioAfterConnect");
    QWidget parent;
    SettingsWindow window(&parent);
    window.setSettingsWidgets();
    QSignalSpy changed(&window, &SettingsWindow::settingsChanged);
    QSignalSpy detection(&window, &SettingsWindow::audioSignalDetectionSettingsChangedSignal);
    QSignalSpy widgets(&window, &SettingsWindow::streamerWidgetRelatedSettingsChangedSignal);
    auto *check = child<QCheckBox>(window, qPrintable(box));
    // The starting state differs between the fields, so the test compares with it and not with a
    // fixed true or false.
    const bool before = *value;
    QCOMPARE(check->isChecked(), before);
    check->click();
    QCOMPARE(*value, !before);
    // Clicking back checks that unchecking is stored and signalled as well, hence 2 signals below.
    check->click();
    QCOMPARE(*value, before);
    // The expected signal comes twice and the other two not at all, so a box that told the wrong
    // receiver, or two of them, would fail.
    QCOMPARE(changed.count(), signal == QLatin1String("changed") ? 2 : 0);
    QCOMPARE(detection.count(), signal == QLatin1String("detection") ? 2 : 0);
    QCOMPARE(widgets.count(), signal == QLatin1String("widgets") ? 2 : 0);
}

// Walks through the combinations of the two jingle boxes. A path row follows its own box, while
// the mute box is usable as soon as either of them is checked.
void TestSettingsWindowStream::listenerIntervalAndJingleRowsFollowTheirBoxes()
{
    QWidget parent;
    SettingsWindow window(&parent);
    window.setSettingsWidgets();
    auto *interval = child<QSpinBox>(window, "listenerUpdateIntervalSpinBox");
    QVERIFY(interval->isEnabled());
    child<QCheckBox>(window, "showListenerCountCheckBox")->click();
    QVERIFY(!interval->isEnabled());
    // Disabling the spin box leaves the stored interval alone, so it is back when the count is
    // shown again.
    QCOMPARE(m_store->streamSettings.updateListenerCountInterval, 10);

    const QStringList intro = { "connectAudioPathLineEdit", "connectAudioBrowseButton" };
    const QStringList outro = { "disconnectAudioPathLineEdit", "disconnectAudioBrowseButton" };
    auto *mute = child<QCheckBox>(window, "muteOtherAudioDuringOnAirJingleCheckBox");
    const auto enabled = [&](const QStringList &names) {
        for (const QString &name : names) {
            if (!child<QWidget>(window, qPrintable(name))->isEnabled())
                return false;
        }
        return true;
    };
    // Not the same as the opposite of enabled(): that would already be true with one of the two
    // controls disabled, while this asks for both.
    const auto disabled = [&](const QStringList &names) {
        for (const QString &name : names) {
            if (child<QWidget>(window, qPrintable(name))->isEnabled())
                return false;
        }
        return true;
    };
    QVERIFY(disabled(intro) && disabled(outro) && !mute->isEnabled());
    // The mute box is disabled but its field stays true; the setting is kept, not cleared.
    QVERIFY(m_store->streamSettings.muteOtherAudioDuringOnAirJingle);
    child<QCheckBox>(window, "playAudioBeforeDisconnectCheckBox")->click();
    QVERIFY(disabled(intro) && enabled(outro) && mute->isEnabled());
    child<QCheckBox>(window, "playAudioAfterConnectCheckBox")->click();
    QVERIFY(enabled(intro) && enabled(outro) && mute->isEnabled());
    child<QCheckBox>(window, "playAudioBeforeDisconnectCheckBox")->click();
    child<QCheckBox>(window, "playAudioAfterConnectCheckBox")->click();
    // Only after the second box is unchecked does the mute box go off again.
    QVERIFY(disabled(intro) && disabled(outro) && !mute->isEnabled());
}

void TestSettingsWindowStream::chosenJingleIsStoredWithSlashesAndShownNatively()
{
    // Without it the browse button is disabled and click() would do nothing.
    m_store->streamSettings.playAudioAfterConnect = true;
    m_store->streamSettings.connectAudioPath = QStringLiteral("/old/intro.wav");
    QWidget parent;
    SettingsWindow window(&parent);
    window.setSettingsWidgets();
    QString start;
    QString answer = QStringLiteral("/shows/jingles/intro one.mp3");
    // Captures by reference, so clearing the answer later turns the same chooser into one that is
    // cancelled.
    window.setFileChooser([&](const QString &caption, const QString &from, const QString &filter) {
        start = from;
        // The comparison macros leave their function with a plain return, which the chooser cannot
        // have because it returns a string. The inner lambda returns nothing, so they fit there; a
        // failure is still recorded, and the chooser then goes on to answer.
        [&] {
            QCOMPARE(caption, QStringLiteral("Select audio file"));
            QVERIFY(filter.startsWith(QStringLiteral("Audio Files (*.mp3 *.flac")));
            QVERIFY(filter.endsWith(QStringLiteral(";;All Files (*)")));
        }();
        return answer;
    });
    QSignalSpy changed(&window, &SettingsWindow::settingsChanged);
    child<QPushButton>(window, "connectAudioBrowseButton")->click();
    // The dialog opens at the path stored so far.
    QCOMPARE(start, QStringLiteral("/old/intro.wav"));
    QCOMPARE(m_store->streamSettings.connectAudioPath, answer);
    QCOMPARE(child<QLineEdit>(window, "connectAudioPathLineEdit")->text(),
        QDir::toNativeSeparators(answer));
    QCOMPARE(changed.count(), 1);
    // Cancelled: nothing changes.
    answer.clear();
    child<QPushButton>(window, "connectAudioBrowseButton")->click();
    QCOMPARE(m_store->streamSettings.connectAudioPath, QStringLiteral("/shows/jingles/intro one.mp3"));
    QCOMPARE(changed.count(), 1);
}

void TestSettingsWindowStream::closeWritesTheGroupAnotherReaderUnderstands()
{
    QWidget parent;
    SettingsWindow window(&parent);
    window.setSettingsWidgets();
    child<QCheckBox>(window, "autoStartStreamCheckBox")->click();
    // Must appear in the file as 0.1, not as a longer run of digits from the binary value.
    child<QDoubleSpinBox>(window, "reconnectDelaySpinBox")->setValue(0.1);
    child<QComboBox>(window, "reconnectModeComboBox")->setCurrentIndex(2);
    child<QSpinBox>(window, "listenerUpdateIntervalSpinBox")->setValue(5);
    // On by default, so this click turns it off and the file must say false.
    child<QCheckBox>(window, "confirmDisconnectAllCheckBox")->click();
    window.show();
    QVERIFY(window.close());

    // optionxform keeps the case of the keys, so a key in another case is printed as missing. The
    // lines come out in the order of the loop, which the expected list repeats.
    const QString script = QStringLiteral(
        "import configparser, sys\n"
        "c = configparser.RawConfigParser(interpolation=None)\n"
        "c.optionxform = str\n"
        "c.read(sys.argv[1], encoding='utf-8')\n"
        "s = c['StreamSettings']\n"
        "for k in ['startOnAppLaunch', 'reconnectDelay', 'reconnectMode', "
        "'updateListenerCountInterval', 'confirmDisconnectAll', 'showListenerCount']:\n"
        "    print(k + '=' + s.get(k, '<missing>'))\n");
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
        { QStringLiteral("-c"), script, m_dir.filePath(QStringLiteral("ORVIX.ini")) });
    // Fails as well if the interpreter does not start or takes longer than ten seconds.
    QVERIFY(python.waitForFinished(10000));
    // The listener count was not touched here; its line shows that unchanged fields are written
    // too.
    QCOMPARE(QString::fromUtf8(python.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts),
        (QStringList { "startOnAppLaunch=true", "reconnectDelay=0.1", "reconnectMode=2",
            "updateListenerCountInterval=5", "confirmDisconnectAll=false",
            "showListenerCount=true" }));
}

// The .moc include below belongs to the Q_OBJECT class defined in this source file and has to stay
// after it.
ORVIX_TEST_MAIN(TestSettingsWindowStream)
#include "tst_SettingsWindowStream.moc"
