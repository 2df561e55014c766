/*
 * Builds an EncoderWindow over a settings store holding one AAC and one MP3 preset, while the AAC
 * library name points at a file that cannot be loaded. initTestCase() has to run first, because it
 * sets that name and fills the shared store that both tests read. The first test drives the
 * widgets by object name and compares the working list, the store and the reloaded file. The
 * second presses the validate button and reads the message and the recorded error.
 */
#include "ModalAnswerer.h"
#include "TestGuard.h"

#include "encoders/FdkAacApi.h"
#include "managers/EncoderWindow.h"
#include "settings/SettingsManager.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

// The encoder manager on a machine without the AAC library (a process of its
// own: once the library is bound it stays bound). The AAC lists stay empty,
// and an AAC preset keeps its stored rates through showing, checking and
// saving; the validation says why it cannot check.
class TestEncoderWindowNoAac : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void aacPresetKeepsItsRatesWithoutTheLibrary();
    void validationShowsTheEncodersMessage();

private:
    QTemporaryDir m_dir;
    SettingsManager *m_store = SettingsManager::instance();
};

void TestEncoderWindowNoAac::initTestCase()
{
    // Must come before any encoder code binds the library, since a binding lasts for the life of
    // the process.
    FdkAac::setLibraryName(QStringLiteral("liborvix-absent-fdk-aac.so.2"));
    QVERIFY(m_dir.isValid());
    QCOMPARE(
        m_store->init(m_dir.filePath(QStringLiteral("ORVIX.ini"))), SettingsManager::SettingsOk);
    m_store->setDefaultSettings();
    m_store->stationSettingsList.clear();
    EncoderSettings aac;
    aac.name = QStringLiteral("AAC 96");
    aac.codec = Encoder::AAC;
    aac.aac.bitRate = 96;
    aac.aac.sampleRate = 44100;
    // With manual bandwidth on, 22050 is exactly half of 44100, the highest value the window's
    // check accepts here.
    aac.aac.enableManualBandwidth = true;
    aac.aac.manualBandwidth = 22050;
    EncoderSettings mp3;
    mp3.name = QStringLiteral("MP3");
    m_store->encoderSettingsList = { aac, mp3 };
}

void TestEncoderWindowNoAac::aacPresetKeepsItsRatesWithoutTheLibrary()
{
    QWidget parent;
    EncoderWindow window(&parent);
    QCOMPARE(window.findChild<QComboBox *>("aacBitRateComboBox")->count(), 0);
    QCOMPARE(window.findChild<QComboBox *>("aacSampleRateComboBox")->count(), 0);
    // The other codecs are not affected.
    QCOMPARE(window.findChild<QComboBox *>("mp3BitRateComboBox")->count(), 17);

    ModalAnswerer answerer;
    window.show();
    // The bandwidth check falls back on the stored 44100 Hz: 22050 passes.
    window.findChild<QListWidget *>("encoderListWidget")->setCurrentRow(1);
    QVERIFY(answerer.titles.isEmpty());
    // The row change went through without a dialog, so the AAC entry passed its check on being
    // left. Comparing the whole entry with the store shows that the empty combo boxes wrote
    // nothing back into it.
    QCOMPARE(window.currentEncoderIndex(), 1);
    QCOMPARE(window.workingEncoderList().at(0), m_store->encoderSettingsList.at(0));
    window.findChild<QListWidget *>("encoderListWidget")->setCurrentRow(0);
    // One above the limit: 44100 / 2 = 22050, so 22051 is refused and the save stops with this
    // single message. Setting 22050 again lets the next save through.
    window.findChild<QSpinBox *>("aacManualBandwidthSpinBox")->setValue(22051);
    window.findChild<QPushButton *>("saveButton")->click();
    QCOMPARE(answerer.texts, QStringList { "The bandwidth must be less than half of the sample rate." });
    window.findChild<QSpinBox *>("aacManualBandwidthSpinBox")->setValue(22050);

    QSignalSpy changed(&window, &EncoderWindow::encoderSettingsChangedSignal);
    window.findChild<QPushButton *>("saveButton")->click();
    QCOMPARE(changed.count(), 1);
    QCOMPARE(m_store->encoderSettingsList.at(0).aac.bitRate, 96);
    QCOMPARE(m_store->encoderSettingsList.at(0).aac.sampleRate, 44100);
    // Reloading replaces the list in memory, so the two checks below read what the save wrote to
    // the file.
    QCOMPARE(m_store->loadFromFile(), SettingsManager::SettingsOk);
    QCOMPARE(m_store->encoderSettingsList.at(0).aac.bitRate, 96);
    QCOMPARE(m_store->encoderSettingsList.at(0).aac.sampleRate, 44100);
}

void TestEncoderWindowNoAac::validationShowsTheEncodersMessage()
{
    QWidget parent;
    EncoderWindow window(&parent);
    ModalAnswerer answerer;
    // Row 0, the AAC preset, is the one being validated.
    window.findChild<QPushButton *>("validateSettingsButton")->click();
    QCOMPARE(answerer.titles, QStringList { "Error" });
    QVERIFY2(answerer.texts.at(0).startsWith("Error while setting up AAC encoder\n\n"),
        qPrintable(answerer.texts.at(0)));
    QVERIFY2(answerer.texts.at(0).contains("Encoder was not created"),
        qPrintable(answerer.texts.at(0)));
    QVERIFY(window.getLastErrorCode() != 0);
    QVERIFY(window.getLastErrorMessage().startsWith(
        "EncoderWindow::on_validateSettingsButton_clicked: Error while setting up AAC encoder"));
}

ORVIX_TEST_MAIN(TestEncoderWindowNoAac)
#include "tst_EncoderWindowNoAac.moc"
