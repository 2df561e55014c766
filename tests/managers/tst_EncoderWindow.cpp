/*
 * Drives a real EncoderWindow through its widgets and checks what it shows, what it holds in its
 * working copy and what reaches the shared settings store. Before a test function or data row
 * runs, the store is reset to three known presets; a test that needs others puts them there before
 * it builds its window, which starts from the store's list. Widgets are looked up by object name,
 * so renaming one in the form breaks the tests that use it. A ModalAnswerer answers the message
 * boxes and records their titles and texts; given no answers, it leaves a question rejected. Many
 * tests compare the list rows and the working copy separately, because the two have to be kept in
 * step.
 */
#include "ModalAnswerer.h"
#include "TestGuard.h"

#include "managers/EncoderWindow.h"
#include "settings/SettingsManager.h"
#include "widgets/AccessibleFactory.h"
#include "widgets/Announcer.h"

#include <QAbstractItemModel>
#include <QAccessible>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

// Lets a whole preset travel through QVariant, which the data tables need for their
// EncoderSettings columns.
Q_DECLARE_METATYPE(EncoderSettings)

// The encoder manager offscreen: the codec panel with its rate lists,
// fallbacks and checks, the preset list with names, in-use protection,
// delete, sort, drag and restore, the close question and Save, and the
// validation report.
class TestEncoderWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void fieldsAreNamedByTheirLabels_data();
    void fieldsAreNamedByTheirLabels();
    void init();

    // Panel.
    void rateListsHoldWhatTheCodecsOffer_data();
    void rateListsHoldWhatTheCodecsOffer();
    void storedValuesWithoutAnItemShowTheDefault_data();
    void storedValuesWithoutAnItemShowTheDefault();
    void resetClearsEveryControlOfTheMp3Page();
    void mp3FilterValuesAreCheckedOnlyWhileTicked_data();
    void mp3FilterValuesAreCheckedOnlyWhileTicked();
    void filtersAreShownAsStoredAndUntypedValuesAreKept();
    void aacBandwidthMustStayBelowHalfTheSampleRate();
    void vorbisModeEnablesItsControls();
    void switchingCodecStoresThePageShown();

    // List.
    void newAndDuplicatedNamesCountFromTwo_data();
    void newAndDuplicatedNamesCountFromTwo();
    void renameFollowsTheEditedRow();
    void presetsInUseAreProtected();
    void deleteKeepsOneAndAnnounces();
    void sortKeepsTheCurrentPreset();
    void dragMovesThePresetInTheWorkingCopy();
    void failedPanelCheckCancelsListActions();
    void restoreDefaultsResetsByName();

    // Close and Save.
    void closeAsksOnlyAboutRealChanges();
    void cancelAndDiscardLeaveTheStore();
    void saveWritesTheOrderAndOnlyTheOwnCodecKeys();
    void failedSaveKeepsTheDialogAndTheStore();
    void lockedSaveIsLockedInTheCloseQuestionToo();

    // Validation.
    void validationReport_data();
    void validationReport();
    void validationDoesNotMarkChanges();

private:
    EncoderSettings preset(const QString &name, Encoder::Codec codec) const;
    void setPresets(const QList<EncoderSettings> &presets);
    static QStringList rows(EncoderWindow &window);
    // Finds a widget by object name and type. A missing one ends the whole run with its name in
    // the message, since QVERIFY cannot be used in a function that returns a value and a null
    // pointer would crash without saying which widget was meant.
    template <class T> static T *get(EncoderWindow &window, const char *name)
    {
        T *widget = window.findChild<T *>(QLatin1String(name));
        if (!widget)
            qFatal("no widget %s", name);
        return widget;
    }
    // Selects an item by its visible text, matched exactly and with case, so "CBR" does not find
    // "CBR (default)". A text that is not in the list fails the test instead of setting index -1,
    // which would clear the selection.
    static void pick(EncoderWindow &window, const char *combo, const QString &text)
    {
        QComboBox *box = get<QComboBox>(window, combo);
        const int index = box->findText(text);
        QVERIFY2(index >= 0, qPrintable(text));
        box->setCurrentIndex(index);
    }

    // One folder and one settings file for the whole class. init() resets the store in memory
    // only, so a file saved by one test is still on disk in the next.
    QTemporaryDir m_dir;
    // The same instance the window works with, so a preset set here is what a new window shows,
    // and a save from the window can be read back here.
    SettingsManager *m_store = SettingsManager::instance();
};

// The accessible factory goes in before the first window, so that the fields built later get their
// interfaces from it. The store is pointed at the temporary folder before a test can save, which
// keeps the user's own settings out of play.
void TestEncoderWindow::initTestCase()
{
    installAccessibleFactory();
    QVERIFY(m_dir.isValid());
    QCOMPARE(
        m_store->init(m_dir.filePath(QStringLiteral("ORVIX.ini"))), SettingsManager::SettingsOk);
}

// A screen reader names each field after its label (or the name given where
// the label alone is ambiguous), never after its group's title or its current value.
void TestEncoderWindow::fieldsAreNamedByTheirLabels_data()
{
    // The row's tag is the object name of the field and the column the name a screen reader should
    // get. Names such as "Bit Rate" come back on several codec pages, so the tag is what tells the
    // fields apart.
    QTest::addColumn<QString>("name");
    QTest::newRow("mp3BitRateComboBox") << QStringLiteral("Bit Rate");
    QTest::newRow("mp3SampleRateComboBox") << QStringLiteral("Encoding Sample Rate");
    QTest::newRow("mp3EncodingModeComboBox") << QStringLiteral("Encoding Mode");
    QTest::newRow("mp3QualityComboBox") << QStringLiteral("Encoding Quality");
    QTest::newRow("mp3StereoModeComboBox") << QStringLiteral("Stereo Mode");
    QTest::newRow("mp3VBRQualityComboBox") << QStringLiteral("VBR quality");
    QTest::newRow("mp3VBRMinBitRateComboBox") << QStringLiteral("Minimum Bit Rate");
    QTest::newRow("mp3VBRMaxBitRateComboBox") << QStringLiteral("Maximum Bit Rate");
    QTest::newRow("mp3LowPassFrequencyLineEdit") << QStringLiteral("Lowpass frequency in kHz");
    QTest::newRow("mp3LowPassWidthLineEdit") << QStringLiteral("Lowpass width in kHz");
    QTest::newRow("mp3HighPassFrequencyLineEdit") << QStringLiteral("Highpass frequency in kHz");
    QTest::newRow("mp3HighPassWidthLineEdit") << QStringLiteral("Highpass width in kHz");
    QTest::newRow("aacBitRateComboBox") << QStringLiteral("Bit Rate");
    QTest::newRow("aacSampleRateComboBox") << QStringLiteral("Encoding Sample Rate");
    QTest::newRow("aacEncodingModeComboBox") << QStringLiteral("Encoding mode");
    QTest::newRow("aacAfterburnerComboBox") << QStringLiteral("Afterburner");
    QTest::newRow("aacProfileComboBox") << QStringLiteral("Profile");
    QTest::newRow("aacManualBandwidthSpinBox") << QStringLiteral("Manual bandwidth");
    QTest::newRow("opusBitRateComboBox") << QStringLiteral("Bit Rate");
    QTest::newRow("opusSampleRateComboBox") << QStringLiteral("Encoding Sample Rate");
    QTest::newRow("opusEncodingModeComboBox") << QStringLiteral("Encoding Mode");
    QTest::newRow("opusQualityComboBox") << QStringLiteral("Quality");
    QTest::newRow("opusOptimizedComboBox") << QStringLiteral("Optimized for");
    QTest::newRow("opusMaxBandwidthComboBox") << QStringLiteral("Max. Bandwidth");
    QTest::newRow("vorbisBitRateComboBox") << QStringLiteral("Bit Rate");
    QTest::newRow("vorbisSampleRateComboBox") << QStringLiteral("Encoding Sample Rate");
    QTest::newRow("vorbisEncodingModeComboBox") << QStringLiteral("Encoding Mode");
    QTest::newRow("vorbisVBRQualityComboBox") << QStringLiteral("VBR Quality");
    QTest::newRow("vorbisABRMinBitRateComboBox") << QStringLiteral("ABR Min. Bit Rate");
    QTest::newRow("vorbisABRMaxBitRateComboBox") << QStringLiteral("ABR Max. Bit Rate");
    QTest::newRow("flacBitDepthComboBox") << QStringLiteral("Bit Depth");
    QTest::newRow("flacSampleRateComboBox") << QStringLiteral("Encoding Sample Rate");
    QTest::newRow("wavBitDepthComboBox") << QStringLiteral("Bit Depth");
}

// Asks the accessible interface itself instead of the label, so it covers both the label's link to
// the field and the factory that was installed.
void TestEncoderWindow::fieldsAreNamedByTheirLabels()
{
    QFETCH(QString, name);
    QWidget parent;
    EncoderWindow window(&parent);
    window.show();
    auto *field = window.findChild<QWidget *>(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(field);
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(field);
    QVERIFY(iface);
    QCOMPARE(iface->text(QAccessible::Name), name);
    // For a combo box the chosen item belongs in the value. Together with the check above this
    // shows that name and value are not mixed up.
    if (auto *box = qobject_cast<QComboBox *>(field))
        QCOMPARE(iface->text(QAccessible::Value), box->currentText());

    // Every field of the form is in the table.
    if (qstrcmp(QTest::currentDataTag(), "mp3BitRateComboBox") == 0) {
        // Counted in the first row only, as the count is the same in all of them.
        int fields = 0;
        for (QWidget *w : window.findChildren<QWidget *>()) {
            // Spin boxes and editable combo boxes contain a line edit of their own, which the
            // search finds too. The test on the parent leaves these inner ones out, so a spin box
            // counts once and not twice.
            if (qobject_cast<QLineEdit *>(w) || qobject_cast<QComboBox *>(w)
                || qobject_cast<QAbstractSpinBox *>(w))
                fields += w->parent() && !qobject_cast<QComboBox *>(w->parent())
                        && !qobject_cast<QAbstractSpinBox *>(w->parent()) ? 1 : 0;
        }
        // 12 MP3, 6 AAC, 6 Opus, 6 Vorbis, 2 FLAC fields and 1 WAV field, the same as the rows of
        // the table. A new field needs a row there and a higher number here.
        QCOMPARE(fields, 33);
    }
}

// Runs before each data row as well as each plain test. The defaults come first, since they would
// overwrite what follows; then stations and recording let go of their encoders, so that no preset
// counts as in use. Row 0 is an MP3 preset, which is why a new window opens on the MP3 page.
void TestEncoderWindow::init()
{
    m_store->setDefaultSettings();
    m_store->stationSettingsList.clear();
    m_store->recordSettings.encoderName.clear();
    setPresets({ preset(QStringLiteral("MP3 128"), Encoder::MP3),
        preset(QStringLiteral("AAC 96"), Encoder::AAC),
        preset(QStringLiteral("Archive"), Encoder::WAV) });
}

// Sets only name and codec; the settings of all codecs keep the defaults of the struct. Tests then
// change single fields, so a difference found later comes from those.
EncoderSettings TestEncoderWindow::preset(const QString &name, Encoder::Codec codec) const
{
    EncoderSettings p;
    p.name = name;
    p.codec = codec;
    return p;
}

// Replaces the list in the store's memory without writing the file. Call it before building the
// window.
void TestEncoderWindow::setPresets(const QList<EncoderSettings> &presets)
{
    m_store->encoderSettingsList = presets;
}

// Reads the names as the list widget shows them. The working copy is a separate list, so a test
// compares both where the order or a name changes.
QStringList TestEncoderWindow::rows(EncoderWindow &window)
{
    auto *list = get<QListWidget>(window, "encoderListWidget");
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts.append(list->item(i)->text());
    return texts;
}

// ---- panel ------------------------------------------------------------------

void TestEncoderWindow::rateListsHoldWhatTheCodecsOffer_data()
{
    // The columns are the combo box, its number of items, the first and last item and the one
    // selected. Only the MP3 preset is loaded at this point, so the selections on the other pages
    // are the defaults those pages start with.
    QTest::addColumn<QString>("combo");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("selected");
    QTest::newRow("MP3 bit rates") << "mp3BitRateComboBox" << 17 << "8 kbps" << "320 kbps"
                                   << "128 kbps";
    QTest::newRow("MP3 sample rates")
        << "mp3SampleRateComboBox" << 9 << "8000 Hz" << "48000 Hz" << "48000 Hz";
    QTest::newRow("AAC bit rates") << "aacBitRateComboBox" << 20 << "8 kbps" << "512 kbps"
                                   << "128 kbps";
    QTest::newRow("AAC sample rates")
        << "aacSampleRateComboBox" << 12 << "8000 Hz" << "96000 Hz" << "48000 Hz";
    QTest::newRow("Opus bit rates") << "opusBitRateComboBox" << 20 << "8 kbps" << "510 kbps"
                                    << "128 kbps";
    // Only one rate is offered, so the first, the last and the selected item are the same.
    QTest::newRow("Opus sample rate")
        << "opusSampleRateComboBox" << 1 << "48000 Hz" << "48000 Hz" << "48000 Hz";
    QTest::newRow("Vorbis bit rates")
        << "vorbisBitRateComboBox" << 20 << "8 kbps" << "500 kbps" << "128 kbps";
    QTest::newRow("Vorbis sample rates")
        << "vorbisSampleRateComboBox" << 12 << "8000 Hz" << "96000 Hz" << "48000 Hz";
    QTest::newRow("FLAC sample rates")
        << "flacSampleRateComboBox" << 8 << "8000 Hz" << "96000 Hz" << "48000 Hz";
}

// The window is never shown; the lists have to be filled by its constructor alone.
void TestEncoderWindow::rateListsHoldWhatTheCodecsOffer()
{
    QFETCH(QString, combo);
    QFETCH(int, count);
    QFETCH(QString, first);
    QFETCH(QString, last);
    QFETCH(QString, selected);
    QWidget parent;
    EncoderWindow window(&parent);
    auto *box = window.findChild<QComboBox *>(combo);
    QVERIFY(box);
    // Checked before the last item is read, because count - 1 is that item's row only when the
    // count is right.
    QCOMPARE(box->count(), count);
    QCOMPARE(box->itemText(0), first);
    QCOMPARE(box->itemText(count - 1), last);
    QCOMPARE(box->currentText(), selected);
}

// Each row stores one unusual value and gives the text the combo box should show and the value
// that should be read back from it. Rows whose value does have an item are mixed in, such as the
// MP3 VBR minimum of 40, and have to come back unchanged.
void TestEncoderWindow::storedValuesWithoutAnItemShowTheDefault_data()
{
    QTest::addColumn<EncoderSettings>("stored");
    QTest::addColumn<QString>("combo");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("readBack"); // field=value after reading the page

    // Takes a preset with default values and changes one field through the given function, so that
    // only this field can set off the question on closing.
    auto make = [this](Encoder::Codec codec, const std::function<void(EncoderSettings &)> &edit) {
        EncoderSettings p = preset(QStringLiteral("Odd"), codec);
        edit(p);
        return p;
    };
    QTest::newRow("MP3 bit rate 100") << make(Encoder::MP3, [](auto &p) { p.mp3.bitRate = 100; })
                                      << "mp3BitRateComboBox" << "128 kbps" << "128";
    // The default for this field is the top rate: 500 has no item here, so 320 is shown and read
    // back. The Vorbis ABR maximum further down does offer 500 and keeps it.
    QTest::newRow("MP3 VBR max 500")
        << make(Encoder::MP3, [](auto &p) { p.mp3.vbrMaxBitRate = 500; })
        << "mp3VBRMaxBitRateComboBox" << "320 kbps (default)" << "320";
    QTest::newRow("MP3 VBR min 40") << make(Encoder::MP3, [](auto &p) { p.mp3.vbrMinBitRate = 40; })
                                    << "mp3VBRMinBitRateComboBox" << "40 kbps" << "40";
    QTest::newRow("MP3 quality 12") << make(Encoder::MP3, [](auto &p) { p.mp3.quality = 12; })
                                    << "mp3QualityComboBox" << "3 (default)" << "3";
    QTest::newRow("Vorbis bit rate 100")
        << make(Encoder::VORBIS, [](auto &p) { p.vorbis.bitRate = 100; })
        << "vorbisBitRateComboBox" << "128 kbps" << "128";
    // Vorbis quality does not fall back to its default of 1.0 as the other fields do. It goes to a
    // step of the list: 0.95 becomes 0.9, while values outside the range go to the nearer end, 1.5
    // to 1.0 and -0.5 to 0.0.
    QTest::newRow("Vorbis quality 0.95")
        << make(Encoder::VORBIS, [](auto &p) { p.vorbis.vbrQuality = 0.95f; })
        << "vorbisVBRQualityComboBox" << "0.9" << "0.9";
    QTest::newRow("Vorbis quality 1.5")
        << make(Encoder::VORBIS, [](auto &p) { p.vorbis.vbrQuality = 1.5f; })
        << "vorbisVBRQualityComboBox" << "1.0 (best, default)" << "1";
    QTest::newRow("Vorbis quality -0.5")
        << make(Encoder::VORBIS, [](auto &p) { p.vorbis.vbrQuality = -0.5f; })
        << "vorbisVBRQualityComboBox" << "0.0 (worst)" << "0";
    // The same 40 that the MP3 minimum accepts has no item here. The field falls back to "Auto",
    // which is stored as 0.
    QTest::newRow("Vorbis ABR min 40")
        << make(Encoder::VORBIS, [](auto &p) { p.vorbis.abrMinBitrate = 40; })
        << "vorbisABRMinBitRateComboBox" << "Auto (default)" << "0";
    QTest::newRow("Vorbis ABR max 500")
        << make(Encoder::VORBIS, [](auto &p) { p.vorbis.abrMaxBitrate = 500; })
        << "vorbisABRMaxBitRateComboBox" << "500 kbps" << "500";
    QTest::newRow("Vorbis mode 7") << make(Encoder::VORBIS, [](auto &p) { p.vorbis.encodingMode = 7; })
                                   << "vorbisEncodingModeComboBox" << "VBR (default)" << "1";
    QTest::newRow("Opus sample rate 44100")
        << make(Encoder::OPUS, [](auto &p) { p.opus.sampleRate = 44100; })
        << "opusSampleRateComboBox" << "48000 Hz" << "48000";
    QTest::newRow("Opus bandwidth 9") << make(Encoder::OPUS, [](auto &p) { p.opus.maxBandwidth = 9; })
                                      << "opusMaxBandwidthComboBox" << "20 kHz (best, default)"
                                      << "4";
    QTest::newRow("FLAC sample rate 11025")
        << make(Encoder::FLAC, [](auto &p) { p.flac.sampleRate = 11025; })
        << "flacSampleRateComboBox" << "48000 Hz" << "48000";
    QTest::newRow("WAV bit depth 3") << make(Encoder::WAV, [](auto &p) { p.wav.bitDepth = 3; })
                                     << "wavBitDepthComboBox" << "16 bit (default)" << "0";
    // A negative value must be caught as well as one that is too large; it ends at the default
    // item, not at an empty selection.
    QTest::newRow("AAC profile -1") << make(Encoder::AAC, [](auto &p) { p.aac.profile = -1; })
                                    << "aacProfileComboBox" << "Auto (default)" << "0";
}

// Loads the odd preset, looks at the combo box, then closes the window so that the page is read
// back into the working copy. If that changed the value, the close asks a question, which is
// rejected and leaves the working copy in place to be examined.
void TestEncoderWindow::storedValuesWithoutAnItemShowTheDefault()
{
    QFETCH(EncoderSettings, stored);
    QFETCH(QString, combo);
    QFETCH(QString, shown);
    QFETCH(QString, readBack);
    setPresets({ stored });
    QWidget parent;
    EncoderWindow window(&parent);
    QCOMPARE(window.findChild<QComboBox *>(combo)->currentText(), shown);
    // Reading happens on leaving the preset; a close compares after reading.
    ModalAnswerer answerer;
    window.show();
    window.close();
    // A reference into the window's own list, valid because nothing is added or removed
    // afterwards.
    const EncoderSettings &read = window.workingEncoderList().at(0);
    QString value;
    // Picks the field that belongs to the combo box under test. A combo box without a branch
    // leaves the text empty, so a new table row without its branch here fails. Quality is printed
    // with three digits: 0.9 held as a float is about 0.89999998 as a double, and three digits
    // make it "0.9" again.
    if (combo == "mp3BitRateComboBox")
        value = QString::number(read.mp3.bitRate);
    else if (combo == "mp3VBRMaxBitRateComboBox")
        value = QString::number(read.mp3.vbrMaxBitRate);
    else if (combo == "mp3VBRMinBitRateComboBox")
        value = QString::number(read.mp3.vbrMinBitRate);
    else if (combo == "mp3QualityComboBox")
        value = QString::number(read.mp3.quality);
    else if (combo == "vorbisBitRateComboBox")
        value = QString::number(read.vorbis.bitRate);
    else if (combo == "vorbisVBRQualityComboBox")
        value = QString::number(double(read.vorbis.vbrQuality), 'g', 3);
    else if (combo == "vorbisABRMinBitRateComboBox")
        value = QString::number(read.vorbis.abrMinBitrate);
    else if (combo == "vorbisABRMaxBitRateComboBox")
        value = QString::number(read.vorbis.abrMaxBitrate);
    else if (combo == "vorbisEncodingModeComboBox")
        value = QString::number(read.vorbis.encodingMode);
    else if (combo == "opusSampleRateComboBox")
        value = QString::number(read.opus.sampleRate);
    else if (combo == "opusMaxBandwidthComboBox")
        value = QString::number(read.opus.maxBandwidth);
    else if (combo == "flacSampleRateComboBox")
        value = QString::number(read.flac.sampleRate);
    else if (combo == "wavBitDepthComboBox")
        value = QString::number(read.wav.bitDepth);
    else if (combo == "aacProfileComboBox")
        value = QString::number(read.aac.profile);
    QCOMPARE(value, readBack);
    // A value read back other than stored is a change to ask about.
    QCOMPARE(answerer.texts.isEmpty(), read == stored);
}

// Fills the MP3 page from one preset, moves to an AAC preset and switches that one to MP3.
// Whatever the first preset left in the controls would otherwise be stored in the second when its
// page is read.
void TestEncoderWindow::resetClearsEveryControlOfTheMp3Page()
{
    // These values all differ from the defaults, so a control that is not cleared shows up below.
    EncoderSettings vbr = preset(QStringLiteral("VBR"), Encoder::MP3);
    vbr.mp3.encodingMode = 1;
    vbr.mp3.vbrForceMinBitRate = true;
    vbr.mp3.lowPassFreqActive = true;
    vbr.mp3.lowPassFreq = 16.5;
    setPresets({ vbr, preset(QStringLiteral("AAC"), Encoder::AAC) });
    QWidget parent;
    EncoderWindow window(&parent);
    // Proves that the page really held the other preset's values before the reset is tested.
    QCOMPARE(get<QComboBox>(window, "mp3EncodingModeComboBox")->currentIndex(), 1);
    QVERIFY(get<QCheckBox>(window, "mp3ForceMinBitRateCheckBox")->isChecked());
    // Page 1 of the stack is AAC and page 0 is MP3.
    get<QListWidget>(window, "encoderListWidget")->setCurrentRow(1);
    QCOMPARE(get<QStackedWidget>(window, "encoderTypeStackedWidget")->currentIndex(), 1);
    // Switching the AAC preset to MP3 starts from the defaults, not from the
    // preset shown before.
    get<QRadioButton>(window, "mp3RadioButton")->click();
    QCOMPARE(get<QStackedWidget>(window, "encoderTypeStackedWidget")->currentIndex(), 0);
    QCOMPARE(get<QComboBox>(window, "mp3EncodingModeComboBox")->currentIndex(), 0);
    QVERIFY(!get<QCheckBox>(window, "mp3ForceMinBitRateCheckBox")->isChecked());
    QVERIFY(!get<QCheckBox>(window, "mp3LowPassFrequencyCheckBox")->isChecked());
    QVERIFY(get<QLineEdit>(window, "mp3LowPassFrequencyLineEdit")->text().isEmpty());
    QVERIFY(!get<QLineEdit>(window, "mp3LowPassFrequencyLineEdit")->isEnabled());
}

void TestEncoderWindow::mp3FilterValuesAreCheckedOnlyWhileTicked_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("passes");
    // Base names of the widgets. "CheckBox" or "LineEdit" is added below to get the object names
    // of a filter's tick box and its text field.
    const QString lf = "mp3LowPassFrequency", lw = "mp3LowPassWidth", hf = "mp3HighPassFrequency",
                  hw = "mp3HighPassWidth";
    const struct
    {
        const char *row;
        QString filter;
        const char *text;
        bool passes;
    } rows[] = {
        { "low-pass frequency 50", lf, "50", true },
        { "low-pass frequency 50.0001", lf, "50.0001", false },
        { "high-pass frequency 45", hf, "45", true },
        { "high-pass width 16", hw, "16", true },
        { "high-pass width 16.5", hw, "16.5", false },
        { "low-pass width 0.001", lw, "0.001", true },
        { "low-pass width 0.0009", lw, "0.0009", false },
        { "decimal comma", lf, "16,5", false },
        { "empty", hf, "", false },
        { "nan", lf, "nan", false },
    };
    for (const auto &r : rows)
        QTest::newRow(r.row) << r.filter + "CheckBox" << r.filter + "LineEdit" << r.text
                             << r.passes;
}

// Types a value into a ticked filter and saves. A valid value saves, emits the signal once and
// hides the window; an invalid one shows a box, saves nothing and leaves the window open.
void TestEncoderWindow::mp3FilterValuesAreCheckedOnlyWhileTicked()
{
    QFETCH(QString, box);
    QFETCH(QString, edit);
    QFETCH(QString, text);
    QFETCH(bool, passes);
    QWidget parent;
    EncoderWindow window(&parent);
    // Ticking is also what enables the text field, which is checked before the text goes in.
    window.findChild<QCheckBox *>(box)->setChecked(true);
    QVERIFY(window.findChild<QLineEdit *>(edit)->isEnabled());
    window.findChild<QLineEdit *>(edit)->setText(text);
    QSignalSpy changed(&window, &EncoderWindow::encoderSettingsChangedSignal);
    ModalAnswerer answerer;
    window.show();
    get<QPushButton>(window, "saveButton")->click();
    QCOMPARE(changed.count(), passes ? 1 : 0);
    QCOMPARE(window.isVisible(), !passes);
    if (!passes) {
        QCOMPARE(answerer.titles, QStringList { "Error" });
        QVERIFY(answerer.texts.at(0).startsWith("Please enter a valid value between 0.001 kHz"));
        // The message has to name the filter at fault. Which words to expect is taken from the
        // field's name, so "mp3HighPassWidthLineEdit" calls for "width" and "high pass".
        QVERIFY(answerer.texts.at(0).contains(
            edit.contains("Width") ? "width or disable" : "frequency or disable"));
        QVERIFY(answerer.texts.at(0).contains(edit.contains("Low") ? "low pass" : "high pass"));
        // Unticked, the same text passes.
        window.findChild<QCheckBox *>(box)->setChecked(false);
        // The refused save emitted nothing, so a count of 1 is this second save alone.
        get<QPushButton>(window, "saveButton")->click();
        QCOMPARE(changed.count(), 1);
    }
}

// Follows the filter values from the store to the panel and back: first how they are shown, then
// which of two faults is reported, and last what becomes of text in filters that are not ticked.
void TestEncoderWindow::filtersAreShownAsStoredAndUntypedValuesAreKept()
{
    EncoderSettings p = preset(QStringLiteral("Filters"), Encoder::MP3);
    p.mp3.lowPassFreqActive = true;
    p.mp3.lowPassFreq = 16.5;
    // This frequency and the width below are stored without being ticked. Their fields still show
    // the value, but are disabled.
    p.mp3.highPassFreq = 0.25;
    p.mp3.highPassWidth = 1234567;
    setPresets({ p, preset(QStringLiteral("Other"), Encoder::MP3) });
    QWidget parent;
    EncoderWindow window(&parent);
    QCOMPARE(get<QLineEdit>(window, "mp3LowPassFrequencyLineEdit")->text(), "16.5");
    QVERIFY(get<QLineEdit>(window, "mp3LowPassFrequencyLineEdit")->isEnabled());
    QCOMPARE(get<QLineEdit>(window, "mp3HighPassFrequencyLineEdit")->text(), "0.25");
    QVERIFY(!get<QLineEdit>(window, "mp3HighPassFrequencyLineEdit")->isEnabled());
    // Numbers are shown with six significant digits, so 1234567 appears in exponent form, rounded
    // to 1.23457e+06.
    QCOMPARE(get<QLineEdit>(window, "mp3HighPassWidthLineEdit")->text(), "1.23457e+06");

    // Two faults: only the first in the order is reported.
    get<QLineEdit>(window, "mp3LowPassFrequencyLineEdit")->setText("99");
    // Now both the low-pass frequency and its width hold 99, beyond their limits of 50 and 16.
    get<QCheckBox>(window, "mp3LowPassWidthCheckBox")->setChecked(true);
    get<QLineEdit>(window, "mp3LowPassWidthLineEdit")->setText("99");
    {
        ModalAnswerer answerer;
        // Moving to another row reads the panel first. The check fails, so the move has to be
        // taken back.
        get<QListWidget>(window, "encoderListWidget")->setCurrentRow(1);
        QCOMPARE(answerer.texts.size(), 1);
        QVERIFY(answerer.texts.at(0).contains("low pass frequency"));
        // The list may return to the old row only after another turn of the event loop, so this
        // waits for it.
        QTRY_COMPARE(get<QListWidget>(window, "encoderListWidget")->currentRow(), 0);
    }
    // The window's own index did not move, so the panel still belongs to preset 0.
    QCOMPARE(window.currentEncoderIndex(), 0);

    // A sibling that is not ticked is not checked; its text is stored when a
    // number and kept when not.
    get<QLineEdit>(window, "mp3LowPassFrequencyLineEdit")->setText("18");
    get<QCheckBox>(window, "mp3LowPassWidthCheckBox")->setChecked(false);
    // A number in a filter that is not ticked is stored all the same, so it is there again when
    // the filter is ticked later.
    get<QLineEdit>(window, "mp3LowPassWidthLineEdit")->setText("2.5");
    // This is not a number, so the stored 0.25 has to survive.
    get<QLineEdit>(window, "mp3HighPassFrequencyLineEdit")->setText("abc");
    get<QListWidget>(window, "encoderListWidget")->setCurrentRow(1);
    QCOMPARE(window.currentEncoderIndex(), 1);
    const EncoderSettings &read = window.workingEncoderList().at(0);
    QCOMPARE(read.mp3.lowPassFreq, 18.0);
    QVERIFY(!read.mp3.lowPassWidthActive);
    QCOMPARE(read.mp3.lowPassWidth, 2.5);
    QCOMPARE(read.mp3.highPassFreq, 0.25);
}

// The limit follows from the preset's sample rate. At the default of 48000 Hz, half is 24000, so
// 24001 is refused while the manual bandwidth is on.
void TestEncoderWindow::aacBandwidthMustStayBelowHalfTheSampleRate()
{
    EncoderSettings p = preset(QStringLiteral("AAC"), Encoder::AAC);
    p.aac.enableManualBandwidth = true;
    p.aac.manualBandwidth = 24000;
    setPresets({ p, preset(QStringLiteral("Other"), Encoder::MP3) });
    QWidget parent;
    EncoderWindow window(&parent);
    ModalAnswerer answerer;
    // Loading shows no hint; checking by hand shows it each time.
    QVERIFY(get<QCheckBox>(window, "aacEnableManualBandwidthCheckbox")->isChecked());
    QVERIFY(get<QSpinBox>(window, "aacManualBandwidthSpinBox")->isEnabled());
    QVERIFY(answerer.titles.isEmpty());
    // Clearing the box shows no hint; the single "Information" below comes from ticking it again.
    get<QCheckBox>(window, "aacEnableManualBandwidthCheckbox")->setChecked(false);
    QVERIFY(!get<QSpinBox>(window, "aacManualBandwidthSpinBox")->isEnabled());
    get<QCheckBox>(window, "aacEnableManualBandwidthCheckbox")->setChecked(true);
    QCOMPARE(answerer.titles, QStringList { "Information" });
    QVERIFY(get<QSpinBox>(window, "aacManualBandwidthSpinBox")->isEnabled());

    get<QSpinBox>(window, "aacManualBandwidthSpinBox")->setValue(24001);
    // Leaving the row is what triggers the check. As with the MP3 filters, the row goes back and
    // the index stays.
    get<QListWidget>(window, "encoderListWidget")->setCurrentRow(1);
    QCOMPARE(answerer.texts.last(), "The bandwidth must be less than half of the sample rate.");
    QCOMPARE(window.currentEncoderIndex(), 0);
    QTRY_COMPARE(get<QListWidget>(window, "encoderListWidget")->currentRow(), 0);
    // Off, any value passes.
    get<QCheckBox>(window, "aacEnableManualBandwidthCheckbox")->setChecked(false);
    get<QListWidget>(window, "encoderListWidget")->setCurrentRow(1);
    QCOMPARE(window.currentEncoderIndex(), 1);
    // The value that was refused before is now stored, so switching the option off does not lose
    // what was entered.
    QCOMPARE(window.workingEncoderList().at(0).aac.manualBandwidth, 24001);
}

// CBR (index 0) uses only the bit rate, VBR (index 1) only the quality, and ABR (index 2) the bit
// rate with its two limits. What a mode does not use is disabled.
void TestEncoderWindow::vorbisModeEnablesItsControls()
{
    setPresets({ preset(QStringLiteral("Ogg"), Encoder::VORBIS) });
    QWidget parent;
    EncoderWindow window(&parent);
    auto *mode = get<QComboBox>(window, "vorbisEncodingModeComboBox");
    QCOMPARE(mode->currentText(), "VBR (default)");
    // The order is bit rate, VBR quality, ABR minimum, ABR maximum; the expected lists below
    // follow it. The states are read anew on each call, so it can be used after each change of
    // mode.
    const auto enabled = [&] {
        return QList<bool> { get<QComboBox>(window, "vorbisBitRateComboBox")->isEnabled(),
            get<QComboBox>(window, "vorbisVBRQualityComboBox")->isEnabled(),
            get<QComboBox>(window, "vorbisABRMinBitRateComboBox")->isEnabled(),
            get<QComboBox>(window, "vorbisABRMaxBitRateComboBox")->isEnabled() };
    };
    QCOMPARE(enabled(), QList<bool>({ false, true, false, false }));
    mode->setCurrentIndex(0);
    QCOMPARE(enabled(), QList<bool>({ true, false, false, false }));
    mode->setCurrentIndex(2);
    QCOMPARE(enabled(), QList<bool>({ true, false, true, true }));
    // The labels follow their fields, seen here in ABR mode, where the bit rate is in use and the
    // quality is not.
    QVERIFY(get<QLabel>(window, "vorbisBitRateLabel")->isEnabled());
    QVERIFY(!get<QLabel>(window, "vorbisVBRQualityLabel")->isEnabled());
}

// Changes the codec of the first preset, edits the new page and leaves the row. The codec on show
// has to be stored with its values, and coming back has to bring up that page again.
void TestEncoderWindow::switchingCodecStoresThePageShown()
{
    QWidget parent;
    EncoderWindow window(&parent);
    // The codec button of the page shown changes nothing.
    get<QRadioButton>(window, "mp3RadioButton")->click();
    QCOMPARE(get<QStackedWidget>(window, "encoderTypeStackedWidget")->currentIndex(), 0);
    get<QRadioButton>(window, "vorbisRadioButton")->click();
    QCOMPARE(get<QStackedWidget>(window, "encoderTypeStackedWidget")->currentIndex(), 3);
    pick(window, "vorbisBitRateComboBox", "192 kbps");
    pick(window, "vorbisEncodingModeComboBox", "CBR");
    // Leaving the row reads the page into the working copy.
    get<QListWidget>(window, "encoderListWidget")->setCurrentRow(2);
    const EncoderSettings &read = window.workingEncoderList().at(0);
    QCOMPARE(read.codec, Encoder::VORBIS);
    QCOMPARE(read.vorbis.bitRate, 192);
    QCOMPARE(read.vorbis.encodingMode, 0);
    // Only the page on show was changed, so the MP3 group keeps its defaults.
    QCOMPARE(read.mp3, EncoderSettings::Mp3Settings());
    // Back on it: the Vorbis page, loaded.
    get<QListWidget>(window, "encoderListWidget")->setCurrentRow(0);
    QVERIFY(get<QRadioButton>(window, "vorbisRadioButton")->isChecked());
    QCOMPARE(get<QComboBox>(window, "vorbisBitRateComboBox")->currentText(), "192 kbps");
    // The title is the preset's name and not its codec: the preset is still called "MP3 128"
    // although it now encodes Vorbis.
    QCOMPARE(get<QGroupBox>(window, "encoderSettingsGroupBox")->title(), "MP3 128");
}

// ---- list -------------------------------------------------------------------

void TestEncoderWindow::newAndDuplicatedNamesCountFromTwo_data()
{
    // A name that is free is used as it is; otherwise the lowest free number from 2 upwards is
    // added. Numbers are not continued from the highest one, so a gap left by a deleted preset is
    // filled first.
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<int>("current"); // -1: add, else duplicate that row
    QTest::addColumn<QString>("made");
    QTest::newRow("add after 1, 2, 3")
        << QStringList { "New Encoder", "New Encoder 2", "New Encoder 3" } << -1
        << "New Encoder 4";
    QTest::newRow("add into the gap")
        << QStringList { "New Encoder", "New Encoder 3" } << -1 << "New Encoder 2";
    QTest::newRow("add into an empty name") << QStringList { "Talk" } << -1 << "New Encoder";
    // The number at the end is taken off before counting: "Talk 10" gives "Talk", "Talk 2" is
    // taken, so the copy is "Talk 3".
    QTest::newRow("duplicate Talk 10") << QStringList { "Talk", "Talk 2", "Talk 10" } << 2
                                       << "Talk 3";
    // Both blanks go with the number, or the copy would be called "Talk  2".
    QTest::newRow("duplicate with two blanks") << QStringList { "Talk  5" } << 0 << "Talk 2";
    // Only the number at the end is dropped; the 3 in "MP3" stays. Since "MP3 Encoder 2" is free,
    // the copy gets a lower number than its original.
    QTest::newRow("duplicate MP3 Encoder 7")
        << QStringList { "MP3 Encoder 7" } << 0 << "MP3 Encoder 2";
    // The name ends in a bracket and not in a number, so it is kept whole and the 2 is put behind
    // it.
    QTest::newRow("duplicate a default")
        << QStringList { "MP3 Encoder (default)" } << 0 << "MP3 Encoder (default) 2";
}

// One test for both buttons: a current row of -1 presses Add, any other row is selected and
// duplicated. The new preset has to come last and be the current one in both cases.
void TestEncoderWindow::newAndDuplicatedNamesCountFromTwo()
{
    QFETCH(QStringList, names);
    QFETCH(int, current);
    QFETCH(QString, made);
    QList<EncoderSettings> presets;
    for (const QString &name : names) {
        presets.append(preset(name, Encoder::OPUS));
        // Differs from the default of 128, so a copy can be told from a preset made afresh.
        presets.last().opus.bitRate = 64;
    }
    setPresets(presets);
    QWidget parent;
    EncoderWindow window(&parent);
    if (current >= 0) {
        get<QListWidget>(window, "encoderListWidget")->setCurrentRow(current);
        // An edit that is still only in the panel. Duplicating has to read the panel first, or
        // neither the original nor the copy would have the 5.
        pick(window, "opusQualityComboBox", "5");
        get<QPushButton>(window, "duplicateEncoderButton")->click();
    } else {
        get<QPushButton>(window, "addEncoderButton")->click();
    }
    QCOMPARE(rows(window).last(), made);
    QCOMPARE(window.workingEncoderList().size(), names.size() + 1);
    QCOMPARE(window.currentEncoderIndex(), names.size());
    const EncoderSettings &added = window.workingEncoderList().last();
    QCOMPARE(added.name, made);
    if (current >= 0) {
        // The copy carries what the panel showed, and so does the original.
        QCOMPARE(added.codec, Encoder::OPUS);
        QCOMPARE(added.opus.bitRate, 64);
        QCOMPARE(added.opus.quality, 5);
        QCOMPARE(window.workingEncoderList().at(current).opus.quality, 5);
    } else {
        // Apart from its name, an added preset has to equal a default-constructed one; nothing of
        // the preset shown before may slip in.
        EncoderSettings fresh;
        fresh.name = made;
        QCOMPARE(added, fresh);
    }
    QCOMPARE(get<QGroupBox>(window, "encoderSettingsGroupBox")->title(), made);
    // Without this flag the new row could not be renamed in the list.
    QVERIFY(get<QListWidget>(window, "encoderListWidget")->item(names.size())->flags()
        & Qt::ItemIsEditable);
}

// Setting an item's text makes the list report a change just as a finished edit does, so the
// window handles it as a rename.
void TestEncoderWindow::renameFollowsTheEditedRow()
{
    QWidget parent;
    EncoderWindow window(&parent);
    auto *list = get<QListWidget>(window, "encoderListWidget");
    ModalAnswerer answerer;
    // Case matters; a name of blanks is a name.
    list->item(0)->setText("mp3 128");
    QCOMPARE(window.workingEncoderList().at(0).name, "mp3 128");
    QCOMPARE(get<QGroupBox>(window, "encoderSettingsGroupBox")->title(), "mp3 128");
    list->item(0)->setText("   ");
    QCOMPARE(window.workingEncoderList().at(0).name, "   ");
    QVERIFY(answerer.titles.isEmpty());

    // An edit committed after another row became current renames the edited row.
    list->setCurrentRow(2);
    // Row 2 is current while row 1 changes. Going by the current row would rename "Archive"
    // instead, and the title of the panel would change with it.
    list->item(1)->setText("AAC 128");
    QCOMPARE(window.workingEncoderList().at(1).name, "AAC 128");
    QCOMPARE(window.workingEncoderList().at(2).name, "Archive");
    QCOMPARE(get<QGroupBox>(window, "encoderSettingsGroupBox")->title(), "Archive");

    // Both names are refused. The row must show its old name again after the first refusal and
    // after the second, so it still reads "AAC 128" below.
    list->item(1)->setText("");
    list->item(1)->setText("Archive");
    QCOMPARE(answerer.texts,
        QStringList({ "Encoder name cannot be empty.", "Encoder name Archive already exists." }));
    QCOMPARE(rows(window), QStringList({ "   ", "AAC 128", "Archive" }));
}

// "AAC 96" is used by two stations and for recording at once. Only one reason is reported:
// stations come before recording, and of the stations the first one.
void TestEncoderWindow::presetsInUseAreProtected()
{
    SettingsManager::StationSettings first;
    first.name = "Morning";
    first.encoderName = "AAC 96";
    SettingsManager::StationSettings second = first;
    second.name = "Evening";
    m_store->stationSettingsList = { first, second };
    m_store->recordSettings.encoderName = "AAC 96";
    QWidget parent;
    EncoderWindow window(&parent);
    auto *list = get<QListWidget>(window, "encoderListWidget");
    ModalAnswerer answerer;
    list->setCurrentRow(1);
    // The rename and the deletion below are refused with the same text, which is why it is
    // expected twice.
    list->item(1)->setText("AAC 64");
    get<QPushButton>(window, "deleteEncoderButton")->click();
    const QString station
        = "Encoder cannot be renamed or deleted because it is used for Station Morning.";
    QCOMPARE(answerer.texts, QStringList({ station, station }));
    QCOMPARE(rows(window), QStringList({ "MP3 128", "AAC 96", "Archive" }));

    // Changed while the window is open: the use of a preset is looked up in the store at the
    // moment of the action, not when the window was built. With the stations gone, recording is
    // the reason that remains.
    m_store->stationSettingsList.clear();
    list->item(1)->setText("AAC 64");
    QCOMPARE(answerer.texts.last(),
        "Encoder cannot be renamed or deleted because it is used for recording.");
    QCOMPARE(window.workingEncoderList().at(1).name, "AAC 96");
}

// Deletes presets down to the last one, which has to stay, and checks which row is selected next
// and what a screen reader is told.
void TestEncoderWindow::deleteKeepsOneAndAnnounces()
{
    // Pretends that a screen reader is running. The announcer is shared by the whole program, so
    // texts from earlier tests are cleared too.
    Announcer::instance()->setAssistiveTechnologyProbe([] { return true; });
    Announcer::instance()->clearSpoken();
    QWidget parent;
    EncoderWindow window(&parent);
    auto *list = get<QListWidget>(window, "encoderListWidget");
    ModalAnswerer answerer;
    // Deletes the bottom row. No row follows it, so the selection moves up to the new last row,
    // and the panel with it.
    list->setCurrentRow(2);
    get<QPushButton>(window, "deleteEncoderButton")->click();
    QCOMPARE(rows(window), QStringList({ "MP3 128", "AAC 96" }));
    QCOMPARE(list->currentRow(), 1);
    QCOMPARE(window.currentEncoderIndex(), 1);
    QCOMPARE(get<QGroupBox>(window, "encoderSettingsGroupBox")->title(), "AAC 96");
    list->setCurrentRow(0);
    get<QPushButton>(window, "deleteEncoderButton")->click();
    QCOMPARE(rows(window), QStringList({ "AAC 96" }));
    QCOMPARE(window.workingEncoderList().size(), 1);
    // Only one preset is left. The click shows a message and removes nothing.
    get<QPushButton>(window, "deleteEncoderButton")->click();
    QCOMPARE(answerer.texts, QStringList({ "At least one Encoder is required." }));
    QCOMPARE(window.workingEncoderList().size(), 1);
    // Announcements may come after the click has returned, so the test waits until there is at
    // least one.
    QTRY_VERIFY(Announcer::instance()->spokenTexts().size() >= 1);
    QStringList spoken;
    for (const auto &s : Announcer::instance()->spokenTexts())
        spoken.append(s.text);
    // The texts are searched as one string, so it does not matter what else was announced or in
    // which order. The one expected names both the deleted preset and the one now selected.
    QVERIFY2(spoken.join('|').contains("Archive deleted. Selected: AAC 96"),
        qPrintable(spoken.join('|')));
    // Takes the pretended screen reader away again, as the announcer lives on after this test.
    Announcer::instance()->setAssistiveTechnologyProbe({});
}

// The three presets have different codecs, which shows that whole presets are moved and not just
// their names.
void TestEncoderWindow::sortKeepsTheCurrentPreset()
{
    setPresets({ preset("b", Encoder::MP3), preset("A", Encoder::OPUS), preset("c", Encoder::FLAC) });
    QWidget parent;
    EncoderWindow window(&parent);
    get<QListWidget>(window, "encoderListWidget")->setCurrentRow(0);
    get<QPushButton>(window, "sortAZButton")->click();
    QCOMPARE(rows(window), QStringList({ "A", "b", "c" }));
    // The current preset "b" went from row 0 to row 1. The index has to follow it, or the panel
    // would later be stored in "A", which now stands in row 0.
    QCOMPARE(window.currentEncoderIndex(), 1);
    QCOMPARE(get<QListWidget>(window, "encoderListWidget")->currentRow(), 1);
    QCOMPARE(window.workingEncoderList().at(1).codec, Encoder::MP3);
    get<QPushButton>(window, "sortZAButton")->click();
    QCOMPARE(rows(window), QStringList({ "c", "b", "A" }));
    QCOMPARE(window.workingEncoderList().at(2).codec, Encoder::OPUS);
    // Turning the order around leaves "b" in the middle, so its index stays 1.
    QCOMPARE(window.currentEncoderIndex(), 1);
}

// Moves rows through the list's model, as a drop does, and checks that the working copy is put
// into the same order.
void TestEncoderWindow::dragMovesThePresetInTheWorkingCopy()
{
    QWidget parent;
    EncoderWindow window(&parent);
    auto *list = get<QListWidget>(window, "encoderListWidget");
    // Row 0 dropped below row 2: the model reports row 3.
    QVERIFY(list->model()->moveRows(QModelIndex(), 0, 1, QModelIndex(), 3));
    QCOMPARE(rows(window), QStringList({ "AAC 96", "Archive", "MP3 128" }));
    // The names are read from the working copy, which would still have "MP3 128" first if only the
    // list widget had been reordered.
    QCOMPARE(window.workingEncoderList().at(2).name, "MP3 128");
    QCOMPARE(window.workingEncoderList().at(0).name, "AAC 96");
    // Whichever row is current after the drop, list, index and panel title have to agree on it.
    QCOMPARE(list->currentRow(), window.currentEncoderIndex());
    QCOMPARE(get<QGroupBox>(window, "encoderSettingsGroupBox")->title(),
        window.workingEncoderList().at(window.currentEncoderIndex()).name);
    // Upwards.
    QVERIFY(list->model()->moveRows(QModelIndex(), 2, 1, QModelIndex(), 0));
    // Upwards, the target is the final row itself. Downwards it is counted with the moved row
    // still in its old place, which is why row 3 above meant the last of three.
    QCOMPARE(window.workingEncoderList().at(0).name, "MP3 128");
}

// Actions on the list first read the panel into the working copy. When the panel holds an invalid
// value, the action has to be dropped altogether instead of leaving the list half changed.
void TestEncoderWindow::failedPanelCheckCancelsListActions()
{
    QWidget parent;
    EncoderWindow window(&parent);
    auto *list = get<QListWidget>(window, "encoderListWidget");
    get<QCheckBox>(window, "mp3HighPassWidthCheckBox")->setChecked(true);
    // The width is ticked and 40 is above its limit of 16, so reading the panel fails from here
    // on.
    get<QLineEdit>(window, "mp3HighPassWidthLineEdit")->setText("40");
    ModalAnswerer answerer({ "Yes" });
    // Duplicate, add, sort and drag follow, and each brings up one box, four in all.
    get<QPushButton>(window, "duplicateEncoderButton")->click();
    get<QPushButton>(window, "addEncoderButton")->click();
    get<QPushButton>(window, "sortZAButton")->click();
    // The model does carry out the move and returns true. The window takes it back only
    // afterwards.
    QVERIFY(list->model()->moveRows(QModelIndex(), 0, 1, QModelIndex(), 3));
    QCOMPARE(answerer.texts.size(), 4);
    for (const QString &text : answerer.texts)
        QVERIFY(text.contains("MP3 high pass width"));
    // The drag is undone, nothing was added or reordered.
    QCOMPARE(rows(window), QStringList({ "MP3 128", "AAC 96", "Archive" }));
    // Equal to the store down to the values, so the panel's ticked box has not been taken over
    // either.
    QCOMPARE(window.workingEncoderList(), m_store->encoderSettingsList);
    QCOMPARE(list->currentRow(), 0);
    // The refused text stays in the field, so the user can correct it.
    QCOMPARE(get<QLineEdit>(window, "mp3HighPassWidthLineEdit")->text(), "40");
    // Restore Defaults asks, then checks the panel.
    answerer.setAnswers({ "Yes" });
    get<QPushButton>(window, "restoreDefaultEncodersButton")->click();
    // The first four titles belong to the actions above. Then come the question, answered with
    // Yes, and the error that stops the restoring.
    QCOMPARE(answerer.titles.mid(4), QStringList({ "Warning", "Error" }));
    QCOMPARE(window.workingEncoderList().size(), 3);
}

// Restoring goes by name. Presets with the name of a default are reset where they stand, a missing
// default is added at the end and the user's own presets are left as they are.
void TestEncoderWindow::restoreDefaultsResetsByName()
{
    // Has the name of the AAC default but encodes MP3, so restoring has to bring back the codec as
    // well as the values.
    EncoderSettings changed = preset("AAC Encoder (default)", Encoder::MP3);
    changed.mp3.bitRate = 64;
    EncoderSettings opus = preset("Opus Encoder (default)", Encoder::OPUS);
    opus.opus.bitRate = 32;
    EncoderSettings mine = preset("Mine", Encoder::VORBIS);
    mine.vorbis.bitRate = 256;
    setPresets({ mine, changed, opus, preset("Vorbis Encoder (default)", Encoder::VORBIS),
        preset("MP3 Encoder (default)", Encoder::MP3) });
    QWidget parent;
    EncoderWindow window(&parent);
    {
        ModalAnswerer no; // rejected: nothing happens
        get<QPushButton>(window, "restoreDefaultEncodersButton")->click();
        QCOMPARE(no.texts,
            QStringList { "This will restore the default encoders. Are you sure you want to continue?" });
    }
    QCOMPARE(window.workingEncoderList(), m_store->encoderSettingsList);
    // The current preset is itself one of those reset. Its panel must not be written back over the
    // restored values.
    get<QListWidget>(window, "encoderListWidget")->setCurrentRow(2);
    ModalAnswerer yes({ "Yes" });
    get<QPushButton>(window, "restoreDefaultEncodersButton")->click();
    const QList<EncoderSettings> &list = window.workingEncoderList();
    // The order of the five presets is kept, and only FLAC, which was missing, is new at the end.
    QCOMPARE(rows(window),
        QStringList({ "Mine", "AAC Encoder (default)", "Opus Encoder (default)",
            "Vorbis Encoder (default)", "MP3 Encoder (default)", "FLAC Encoder (default)" }));
    QCOMPARE(list.at(0), mine);
    EncoderSettings aac = preset("AAC Encoder (default)", Encoder::AAC);
    QCOMPARE(list.at(1), aac);
    QCOMPARE(list.at(2), preset("Opus Encoder (default)", Encoder::OPUS));
    QCOMPARE(list.at(5), preset("FLAC Encoder (default)", Encoder::FLAC));
    // Restoring makes the first preset current, whichever was selected before.
    QCOMPARE(window.currentEncoderIndex(), 0);
}

// ---- close and save -----------------------------------------------------------

void TestEncoderWindow::closeAsksOnlyAboutRealChanges()
{
    QWidget parent;
    EncoderWindow window(&parent);
    ModalAnswerer answerer;
    // Two rounds, because the same window is opened again after closing. Reading the panel in the
    // first round must not leave anything behind that looks like a change in the second.
    for (int round = 0; round < 2; ++round) {
        window.show();
        window.close();
        QVERIFY(!window.isVisible());
    }
    QVERIFY(answerer.titles.isEmpty());

    // After a close that asked nothing, the next one asks about a reorder.
    window.show();
    auto *list = get<QListWidget>(window, "encoderListWidget");
    // Target 2 puts row 0 between the other two, so the values are all unchanged and only the
    // order differs.
    QVERIFY(list->model()->moveRows(QModelIndex(), 0, 1, QModelIndex(), 2));
    window.close();
    // The question was rejected, which counts as Cancel and keeps the window open.
    QVERIFY(window.isVisible());
    QCOMPARE(answerer.texts, QStringList { "Do you want to save your changes before closing?" });
    QCOMPARE(answerer.titles, QStringList { "ORVIX Encoder Manager" });
    // Cancel keeps the edits and the window.
    QCOMPARE(window.workingEncoderList().at(1).name, "MP3 128");
    window.close();
    // The question comes again on a second try; a cancelled close does not settle it.
    QCOMPARE(answerer.texts.size(), 2);
    QVERIFY(window.isVisible());

    // A change to another codec's group is a change as well.
    window.hide();
}

// Two ways to give up changes: the Cancel button, which does not ask, and Discard Changes in the
// question on closing. Both have to put the working copy back to the stored list without emitting
// the signal.
void TestEncoderWindow::cancelAndDiscardLeaveTheStore()
{
    const QList<EncoderSettings> stored = m_store->encoderSettingsList;
    QWidget parent;
    EncoderWindow window(&parent);
    QSignalSpy changed(&window, &EncoderWindow::encoderSettingsChangedSignal);
    window.show();
    get<QPushButton>(window, "addEncoderButton")->click();
    // No ModalAnswerer is in place here, as Cancel has to close without a question even though a
    // preset was added.
    get<QPushButton>(window, "cancelButton")->click();
    QVERIFY(!window.isVisible());
    // The window is used again later, so its working copy has to be reloaded on cancelling and not
    // just hidden with the added preset in it.
    QCOMPARE(window.workingEncoderList(), stored);
    QCOMPARE(rows(window).size(), 3);

    window.show();
    get<QListWidget>(window, "encoderListWidget")->setCurrentRow(2);
    get<QRadioButton>(window, "flacRadioButton")->click();
    {
        ModalAnswerer answerer({ "Discard Changes" });
        window.close();
        // The window may disappear only after close() has returned, so this waits for it.
        QTRY_VERIFY(!window.isVisible());
        QCOMPARE(answerer.texts.size(), 1);
    }
    QCOMPARE(m_store->encoderSettingsList, stored);
    QCOMPARE(window.workingEncoderList(), stored);
    // Row 2 was current before. Discarding goes back to the first preset.
    QCOMPARE(window.currentEncoderIndex(), 0);
    QCOMPARE(changed.count(), 0);

    // The close after a discard asks again when there is something to ask about.
    window.show();
    // Changes the first preset from MP3 to WAV, so there is a difference to ask about again.
    get<QRadioButton>(window, "wavRadioButton")->click();
    {
        ModalAnswerer answerer;
        window.close();
        QCOMPARE(answerer.texts.size(), 1);
        QVERIFY(window.isVisible());
    }
    get<QPushButton>(window, "cancelButton")->click();
}

// Saves through the question on closing and reads the file with Python's configparser. A second
// reader sees the keys that are really in the file, while loading through SettingsManager could
// hide leftovers.
void TestEncoderWindow::saveWritesTheOrderAndOnlyTheOwnCodecKeys()
{
    const QString python = QStringLiteral("/usr/bin/python3");
    if (!QFile::exists(python))
        QSKIP("python3 is not installed");
    QWidget parent;
    EncoderWindow window(&parent);
    QSignalSpy changed(&window, &EncoderWindow::encoderSettingsChangedSignal);
    bool hiddenWhenAnnounced = false;
    // Records whether the window was still visible at the moment of the signal. Those who listen
    // may act on the new settings at once, and the dialog has to be out of the way by then.
    connect(&window, &EncoderWindow::encoderSettingsChangedSignal, this,
        [&] { hiddenWhenAnnounced = !window.isVisible(); });
    window.show();
    // MP3 -> AAC with a rate of its own, then moved last.
    get<QRadioButton>(window, "aacRadioButton")->click();
    pick(window, "aacBitRateComboBox", "96 kbps");
    QVERIFY(get<QListWidget>(window, "encoderListWidget")->model()->moveRows(
        QModelIndex(), 0, 1, QModelIndex(), 3));
    // The button's text as it is in the code: the doubled ampersand is how Qt writes a single one
    // in a button.
    ModalAnswerer answerer({ "Save && Close" });
    window.close();
    QTRY_COMPARE(changed.count(), 1);
    QVERIFY(hiddenWhenAnnounced);
    // Saving makes the store equal to the working copy, order included.
    QCOMPARE(m_store->encoderSettingsList, window.workingEncoderList());

    // Prints the number of presets, then for each one its name, codec number and sorted keys.
    // configparser would turn keys into lower case and treat percent signs as references; both are
    // switched off so that the file is seen as it is.
    const char *script = R"PY(
import configparser, sys
c = configparser.ConfigParser(interpolation=None)
c.optionxform = str
c.read(sys.argv[1])
s = c['Encoder']
n = int(s['size'])
print(n)
for i in range(1, n + 1):
    keys = sorted(k.split('\\', 1)[1] for k in s if k.startswith('%d\\' % i))
    print(s['%d\\name' % i], s['%d\\codec' % i], ','.join(keys))
)PY";
    // The interpreter runs as a separate process, so it can only see what has reached the disk.
    QProcess p;
    p.start(python, { "-c", QString::fromUtf8(script), m_dir.filePath("ORVIX.ini") });
    QVERIFY(p.waitForFinished(20000));
    const QStringList lines
        = QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    // Checked before the lines are, so that an error in the script is reported with Python's own
    // message.
    QVERIFY2(p.exitCode() == 0, p.readAllStandardError().constData());
    // One line for the size and one for each of the three presets.
    QCOMPARE(lines.size(), 4);
    QCOMPARE(lines.at(0), "3");
    QVERIFY2(lines.at(1).startsWith("AAC 96 1 "), qPrintable(lines.at(1)));
    QVERIFY2(lines.at(2).startsWith("Archive 5 "), qPrintable(lines.at(2)));
    // "MP3 128" is the name and the 1 after it the codec, the same number as for "AAC 96": the
    // preset kept its name but is saved as AAC, and in last place.
    QVERIFY2(lines.at(3).startsWith("MP3 128 1 "), qPrintable(lines.at(3)));
    // Only the own codec's group: no MP3 keys for the former MP3 preset.
    for (const QString &line : lines.mid(1)) {
        // These keys belong to MP3 and would stay behind if a preset were written with the groups
        // of all codecs.
        QVERIFY2(!line.contains("vbrQuality") && !line.contains("lowPass"), qPrintable(line));
    }
    QVERIFY(lines.at(3).contains("afterburner"));
    QVERIFY(lines.at(2).contains("bitDepth"));
    QVERIFY(!lines.at(2).contains("bitRate"));
    QSettings ini(m_dir.filePath("ORVIX.ini"), QSettings::IniFormat);
    // Array entries count from 1, so this is the moved preset in third place, with the rate chosen
    // above.
    QCOMPARE(ini.value("Encoder/3/bitRate").toInt(), 96);
}

// A save that fails may not lose anything: the dialog stays open with the edits, the store keeps
// its old list and no signal is sent.
void TestEncoderWindow::failedSaveKeepsTheDialogAndTheStore()
{
    // A settings file that cannot be written: its folder made read-only is
    // no obstacle for root, so the file is a folder.
    QTemporaryDir dir;
    const QString path = dir.filePath("ORVIX.ini");
    // The shared store is pointed at another file for this test, and at the end back to the file
    // of the class.
    QCOMPARE(m_store->init(path), SettingsManager::SettingsOk);
    QFile::remove(path);
    QVERIFY(QDir().mkpath(path));
    // A copy and not a reference, so it still holds the old list should the store change.
    const QList<EncoderSettings> stored = m_store->encoderSettingsList;
    QWidget parent;
    EncoderWindow window(&parent);
    QSignalSpy changed(&window, &EncoderWindow::encoderSettingsChangedSignal);
    window.show();
    get<QPushButton>(window, "addEncoderButton")->click();
    ModalAnswerer answerer;
    get<QPushButton>(window, "saveButton")->click();
    QCOMPARE(answerer.titles, QStringList { "Error" });
    QVERIFY(answerer.texts.at(0).startsWith("The encoder settings could not be saved"));
    QVERIFY(window.isVisible());
    QCOMPARE(changed.count(), 0);
    // The store in memory must not run ahead of the file: had it taken the new list, the rest of
    // the program would use presets that are gone at the next start.
    QCOMPARE(m_store->encoderSettingsList, stored);
    // The added preset is still in the working copy, so the user can try to save again.
    QCOMPARE(window.workingEncoderList().size(), stored.size() + 1);
    get<QPushButton>(window, "cancelButton")->click();
    // Later tests save and read through the file in m_dir, so the store has to return to it before
    // this folder is deleted.
    QCOMPARE(m_store->init(m_dir.filePath("ORVIX.ini")), SettingsManager::SettingsOk);
}

// Disabling the Save button must also hold for the other way to save, "Save && Close" in the
// question on closing.
void TestEncoderWindow::lockedSaveIsLockedInTheCloseQuestionToo()
{
    QWidget parent;
    EncoderWindow window(&parent);
    QSignalSpy changed(&window, &EncoderWindow::encoderSettingsChangedSignal);
    window.setSaveButtonEnabled(false);
    window.show();
    get<QPushButton>(window, "addEncoderButton")->click();
    QCOMPARE(window.workingEncoderList().size(), 4);
    ModalAnswerer answerer({ "Save && Close" });
    window.close();
    // Two boxes: the question itself, then the explanation why saving is locked.
    QTRY_COMPARE(answerer.titles.size(), 2);
    QCOMPARE(answerer.texts.at(1), EncoderWindow::saveLockedText());
    QCOMPARE(changed.count(), 0);
    // The store has three presets while the working copy has four, so nothing was saved.
    QCOMPARE(m_store->encoderSettingsList.size(), 3);
    QVERIFY(window.isVisible());
    // Cancel still works while saving is locked and drops the added preset.
    get<QPushButton>(window, "cancelButton")->click();
    QVERIFY(!window.isVisible());
    QCOMPARE(window.workingEncoderList().size(), 3);
}

// ---- validation -----------------------------------------------------------------

void TestEncoderWindow::validationReport_data()
{
    // The reports are compared in full, line breaks included, so a change of wording in the window
    // has to be made here too.
    QTest::addColumn<EncoderSettings>("settings");
    QTest::addColumn<int>("deviceRate");
    QTest::addColumn<QString>("report");

    const QString head = "Validation result\n\n";
    const QString valid = "All settings are valid.\n";
    // The note has both rates written out, so it fits only rows with 44100 Hz in the preset and
    // 48000 Hz for the device.
    const QString note441 = "Please note:\nThe selected encoding sample rate (44100 Hz) differs "
                            "from the audio device sample rate (48000 Hz) "
                            "(Settings->Audio->Sample Rate).\nThis is not a problem, but you'll "
                            "get the best performance and audio quality when the encoding sample "
                            "rate matches the audio device sample rate.\n\n";
    EncoderSettings mp3 = preset("MP3", Encoder::MP3);
    QTest::newRow("MP3 defaults") << mp3 << 48000 << head + valid;
    EncoderSettings mp3at441 = mp3;
    mp3at441.mp3.sampleRate = 44100;
    // The note takes the place of the line saying that all is valid; it stands there without an
    // issue number.
    QTest::newRow("MP3 at 44100") << mp3at441 << 48000 << head + note441;
    EncoderSettings low = mp3;
    low.mp3.bitRate = 8;
    // At 48000 Hz the library's lowest rate is 32 kbps.
    QTest::newRow("MP3 8 kbps at 48000")
        << low << 48000
        << head
            + "Issue 1:\nThe selected bit rate is not compatible with the current codec "
              "settings. As a result, the encoder library will use 32 kbps instead of the "
              "selected 8 kbps.\nChoosing a lower encoding sample rate may resolve this.\n\n";
    // At 44100 Hz the lowest rate is 32 kbps as well, so the issue is the same. The issue comes
    // first and the note after it.
    EncoderSettings low441 = mp3at441;
    low441.mp3.bitRate = 8;
    QTest::newRow("MP3 8 kbps at 44100, with the note")
        << low441 << 48000
        << head
            + "Issue 1:\nThe selected bit rate is not compatible with the current codec "
              "settings. As a result, the encoder library will use 32 kbps instead of the "
              "selected 8 kbps.\nChoosing a lower encoding sample rate may resolve this.\n\n"
            + note441;
    // The default mode is VBR, which does not use the bit rate, so even 8 kbps is no issue.
    EncoderSettings vbr = preset("Ogg", Encoder::VORBIS);
    vbr.vorbis.bitRate = 8;
    QTest::newRow("Vorbis VBR reports no bit rate") << vbr << 48000 << head + valid;
    // Two faults at once: the minimum of 160 is above the maximum of 64, and 128 does not lie
    // between them. Both are reported, numbered in this order.
    EncoderSettings abr = preset("Ogg", Encoder::VORBIS);
    abr.vorbis.encodingMode = 2;
    abr.vorbis.bitRate = 128;
    abr.vorbis.abrMinBitrate = 160;
    abr.vorbis.abrMaxBitrate = 64;
    QTest::newRow("Vorbis ABR limits crossed")
        << abr << 48000
        << head
            + "Issue 1:\nThe selected ABR min bit rate is greater than the selected ABR max bit "
              "rate.\nIssue 2:\nThe selected bit rate should range between the selected ABR min "
              "and max bit rates.\n";
    // Starts from the ABR preset above. A maximum of 0 is not taken as a limit, as a minimum of 64
    // above it raises no issue; the bit rate of 48 is below that minimum, and this is the only
    // issue left.
    EncoderSettings floor = abr;
    floor.vorbis.abrMinBitrate = 64;
    floor.vorbis.abrMaxBitrate = 0;
    floor.vorbis.bitRate = 48;
    QTest::newRow("Vorbis ABR below its minimum")
        << floor << 48000
        << head
            + "Issue 1:\nThe selected bit rate should range between the selected ABR min and max "
              "bit rates.\n";
    EncoderSettings flac = preset("FLAC", Encoder::FLAC);
    QTest::newRow("FLAC") << flac << 48000 << head + valid;
    EncoderSettings flac441 = flac;
    flac441.flac.sampleRate = 44100;
    QTest::newRow("FLAC at 44100") << flac441 << 48000 << head + note441;
    EncoderSettings wav = preset("WAV", Encoder::WAV);
    wav.wav.bitDepth = 2;
    // The device runs at 44100 Hz here, unlike in the other rows, and there is still no note.
    QTest::newRow("WAV never notes a rate") << wav << 44100 << head + valid;
    EncoderSettings opus = preset("Opus", Encoder::OPUS);
    QTest::newRow("Opus") << opus << 48000 << head + valid;
    EncoderSettings aac = preset("AAC", Encoder::AAC);
    QTest::newRow("AAC") << aac << 48000 << head + valid;
}

// Sets the device rate in the store, where the window takes it from, and presses Validate. The
// next row starts from the defaults again, as init() runs in between.
void TestEncoderWindow::validationReport()
{
    QFETCH(EncoderSettings, settings);
    QFETCH(int, deviceRate);
    QFETCH(QString, report);
    m_store->audioSettings.sampleRate = deviceRate;
    setPresets({ settings });
    QWidget parent;
    EncoderWindow window(&parent);
    ModalAnswerer answerer;
    get<QPushButton>(window, "validateSettingsButton")->click();
    QCOMPARE(answerer.titles, QStringList { "Validation result" });
    QCOMPARE(answerer.texts.at(0), report);
    // Validation reports and does not repair: the preset must come out with the values it had,
    // even where the report found issues.
    QCOMPARE(window.workingEncoderList().at(0), settings);
}

// Validating reads the panel, and that alone must not make the next close ask to save.
void TestEncoderWindow::validationDoesNotMarkChanges()
{
    QWidget parent;
    EncoderWindow window(&parent);
    window.show();
    ModalAnswerer answerer;
    get<QPushButton>(window, "validateSettingsButton")->click();
    window.close();
    QVERIFY(!window.isVisible());
    // The title of the validation is the only one recorded, so the close asked nothing.
    QCOMPARE(answerer.titles, QStringList { "Validation result" });
    // An invalid panel value stops the validation with the panel's box.
    window.show();
    // Ticking the filter without entering a width is enough to make the panel invalid. The box
    // that follows is the panel's "Error" and not a validation report.
    get<QCheckBox>(window, "mp3LowPassWidthCheckBox")->setChecked(true);
    get<QPushButton>(window, "validateSettingsButton")->click();
    QCOMPARE(answerer.titles.last(), "Error");
    get<QPushButton>(window, "cancelButton")->click();
}

ORVIX_TEST_MAIN(TestEncoderWindow)
#include "tst_EncoderWindow.moc"
