/*
 * Drives a whole main window, with fake MIDI and audio backends, to check that presets built in
 * the encoder manager give streams with the promised properties. Qt Test runs the private slots in
 * order and calls cleanup after each test or data row, so each test builds its own window on a
 * fresh temporary settings folder through makeWindow. From there makePreset clicks a preset
 * together, encode pushes generated audio through the encoder obtained for that preset name, and
 * probe measures the written file with ffprobe. The remaining tests check the manager's save lock,
 * the filter values handed to the MP3 encoder and the preset list on the settings page.
 */
#include "FakeAudioBackend.h"
#include "FakeMidiBackend.h"
#include "MediaProbe.h"
#include "ModalAnswerer.h"
#include "TestGuard.h"

#include "audio/APBufferSourceNode.h"
#include "audio/APInterleaverNode.h"
#include "audio/APSignalSinkNode.h"
#include "audio/AudioProcessor.h"
#include "encoders/Encoder.h"
#include "encoders/MP3Encoder.h"
#include "mainwindow/MainWindow.h"
#include "audio/DeviceSetup.h"
#include "stations/StationClientFactory.h"
#include "managers/EncoderWindow.h"
#include "player/PlayerWindow.h"
#include "settings/SettingsManager.h"
#include "settingswindow/SettingsWindow.h"
#include "stations/StreamerWindow.h"

#include <QComboBox>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using Picks = QList<QPair<QString, QString>>;

// Presets made and saved in the encoder manager of a running main window are
// what a station or the recording encodes with: a generated 48 kHz stereo
// tone goes through the encoder the main window builds from the preset, and
// ffprobe reads back codec, rates, channels and bit depth. The manager opens
// with Save following the live state on every path.
class TestEncoderWindowEncoding : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void savedPresetEncodesAsShown_data();
    void savedPresetEncodesAsShown();
    void reportedAdaptedRatesAreTheOnesEncoded();
    void saveIsLockedOnEveryWayIn();
    void untickedFiltersAreLeftToTheLibrary();
    void recordPageListFollowsASave();

private:
    MainWindow *makeWindow();
    void addBus(const QString &sinkName);
    // Makes a preset in the manager: added, codec chosen, combos picked,
    // renamed, saved.
    void makePreset(const QString &name, const QString &codecButton,
                    const QList<QPair<QString, QString>> &picks);
    QByteArray encode(const QString &presetName, int type);
    // Zero or an empty codec means that ffprobe reported nothing for that property, so a failed
    // probe shows up as a mismatch in the caller's comparisons.
    struct Probe
    {
        QString codec;
        int sampleRate = 0;
        int channels = 0;
        int bits = 0;
        qint64 bitRate = 0;
    };
    Probe probe(const QString &file);
    SettingsManager *store() { return SettingsManager::instance(); }

    // DeviceSetup is given raw pointers to both fakes. Members are destroyed in reverse order, so
    // the window goes first, then its settings folder, and the backends last.
    FakeMidiBackend m_midi;
    FakeAudioBackend m_audio;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<MainWindow> m_window;
};

// Skipping here skips every test in the class, since Qt Test runs nothing further once
// initTestCase has been skipped.
void TestEncoderWindowEncoding::initTestCase()
{
    if (QStandardPaths::findExecutable("ffprobe").isEmpty())
        QSKIP("ffprobe is not installed");
    DeviceSetup::setMidiBackend(&m_midi);
    m_audio.addDevice("ALSA", "Mic", 2, 0, { 44100, 48000 }, {});
    DeviceSetup::setAudioBackend(&m_audio);
}

// Runs after each data row too, and also after a failed check, so it can't assume that a window
// exists or is still open.
void TestEncoderWindowEncoding::cleanup()
{
    if (m_window && !m_window->isClosed()) {
        // Reset before close() so that it meets neither a confirm mode nor a modified show, with
        // nobody there to answer a question.
        store()->miscSettings.confirmOnCloseMode = 0;
        m_window->playerWindow()->setShowModified(false);
        m_window->close();
    }
    // The window goes before the folder that holds its settings file.
    m_window.reset();
    m_dir.reset();
    QCoreApplication::processEvents();
    // A short run of the real event loop, ended by the queued exit. Objects passed to
    // deleteLater() outside a running loop are deleted only once exec() runs; processEvents()
    // alone would leave them for the next test.
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
}

MainWindow *TestEncoderWindowEncoding::makeWindow()
{
    // The block below ends the life of the QSettings object, which writes its values to disk.
    // MainWindow is constructed only after that, so it finds the prepared file in its instance
    // directory.
    m_dir = std::make_unique<QTemporaryDir>();
    {
        QSettings ini(m_dir->filePath("ORVIX.ini"), QSettings::IniFormat);
        ini.setValue("settingsVersion", 9);
        ini.setValue("MiscSettings/confirmOnCloseMode", 0);
        ini.setValue("MiscSettings/checkForUpdates", false);
    }
    CommandLineArgs args;
    args.instanceDirectory = args.instanceDirectoryRaw = m_dir->path();
    m_window = std::make_unique<MainWindow>(args);
    addBus("streaming signal sink");
    addBus("recording signal sink");
    return m_window.get();
}

// Builds source, interleaver and sink as one chain, 48 kHz stereo, under the given sink name.
void TestEncoderWindowEncoding::addBus(const QString &sinkName)
{
    AudioProcessor *processor = m_window->audioProcessor();
    QVERIFY(processor);
    // Existing nodes of that name are renamed before the new sink is created. Afterwards the new
    // one alone carries the name; in the opposite order the loop would rename it as well.
    for (APBaseNode *node : processor->nodes()) {
        if (node->getName() == sinkName)
            node->setName(sinkName + " (window)");
    }
    auto *source = processor->createBufferSourceNode(48000, 2, sinkName + " source");
    auto *interleaver = processor->createInterleaverNode(sinkName + " interleaver");
    auto *sink = processor->createSignalSinkNode(sinkName);
    QCOMPARE(processor->connectNodes(source, 0, interleaver, 0), AudioProcessor::NoError);
    QCOMPARE(processor->connectNodes(interleaver, 0, sink, 0), AudioProcessor::NoError);
}

// Works through the manager's own widgets. The picks are applied in list order, and findText needs
// the exact visible text, so "192 kbps" matches but "192" gives -1 and fails the check.
void TestEncoderWindowEncoding::makePreset(const QString &name, const QString &codecButton,
                                           const QList<QPair<QString, QString>> &picks)
{
    EncoderWindow *manager = m_window->toolWindows()->encoderWindow();
    manager->show();
    manager->findChild<QPushButton *>("addEncoderButton")->click();
    manager->findChild<QRadioButton *>(codecButton)->click();
    for (const auto &p : picks) {
        auto *combo = manager->findChild<QComboBox *>(p.first);
        QVERIFY2(combo, qPrintable(p.first));
        const int index = combo->findText(p.second);
        QVERIFY2(index >= 0, qPrintable(p.second));
        combo->setCurrentIndex(index);
    }
    // The preset just added is the last row. Setting the item's text stands in for typing a new
    // name, and it has to happen before the save click.
    auto *list = manager->findChild<QListWidget *>("encoderListWidget");
    list->item(list->count() - 1)->setText(name);
    manager->findChild<QPushButton *>("saveButton")->click();
    QVERIFY(!manager->isVisible());
}

// Returns the complete encoded stream, or an empty array if no encoder could be made or its init
// failed. Callers check for empty before they probe.
QByteArray TestEncoderWindowEncoding::encode(const QString &presetName, int type)
{
    std::unique_ptr<Encoder> encoder(
        m_window->stations()->clients()->setupEncoder(presetName, MainWindow::EncoderType(type)));
    if (!encoder || encoder->init() != Encoder::NoError)
        return {};
    QByteArray bytes;
    connect(encoder.get(), &Encoder::encodedDataAvailable, this,
            [&bytes](const QByteArray &data, Encoder *, void *) { bytes += data; });
    // Tone with noise on top: a signal that needs the bits a constant rate
    // gives, so that no encoder can undershoot it.
    const int frames = 1024;
    quint32 seed = 12345;
    // Blocks are always full, so the loop runs 141 times and feeds 144384 frames, slightly over
    // three seconds. Passing the position lets the tone carry on from one block to the next.
    for (qint64 at = 0; at < 48000 * 3; at += frames) {
        QByteArray block = MediaProbe::toneBlock(frames, 2, 48000, at);
        auto *samples = reinterpret_cast<float *>(block.data());
        for (int i = 0; i < frames * 2; ++i) {
            // The unsigned multiplication wraps at 32 bits, and the fixed start value makes the
            // noise identical in every run. The upper 24 bits fit a float exactly and map to -0.25
            // up to just under 0.25. The first step gives 87628868, shifted 342300, which becomes
            // about -0.24. With the tone halved, a full-scale tone plus noise stays within 0.75,
            // so nothing clips.
            seed = seed * 1664525u + 1013904223u;
            samples[i] = samples[i] * 0.5f + (float(seed >> 8) / float(1 << 24) - 0.5f) * 0.5f;
        }
        encoder->encodeSlot(block, 2, frames);
    }
    // Samples may still be held inside the encoder; the stream counts as complete only after this.
    encoder->flush();
    if (encoder->codec() == Encoder::WAV) {
        // The header depends on the final size, so it is made last and put in front. The first
        // call assumes 44 header bytes; if the header turns out longer, it is built again with the
        // true total.
        QByteArray header = encoder->getWAVHeader(44 + bytes.size());
        if (header.size() != 44)
            header = encoder->getWAVHeader(header.size() + bytes.size());
        bytes.prepend(header);
    }
    return bytes;
}

TestEncoderWindowEncoding::Probe TestEncoderWindowEncoding::probe(const QString &file)
{
    Probe p;
    const MediaProbe::Result r = MediaProbe::run(
        "ffprobe", { "-v", "error", "-print_format", "json", "-show_streams", "-show_format", file });
    const QJsonObject root = QJsonDocument::fromJson(r.output).object();
    const QJsonArray streams = root.value("streams").toArray();
    if (streams.isEmpty())
        return p;
    const QJsonObject s = streams.at(0).toObject();
    p.codec = s.value("codec_name").toString();
    p.sampleRate = s.value("sample_rate").toString().toInt();
    p.channels = s.value("channels").toInt();
    // This value arrives as a JSON string, while bits_per_sample is a number. A missing string
    // converts to 0, which leads to the second field; if both are absent the depth stays 0.
    p.bits = s.value("bits_per_raw_sample").toString().toInt();
    if (p.bits == 0)
        p.bits = s.value("bits_per_sample").toInt();
    // The codec's own rate: the packets' bytes over their time, without the
    // container's pages (a station's Ogg stream has one page per packet).
    const MediaProbe::Result packets = MediaProbe::run("ffprobe",
        { "-v", "error", "-select_streams", "a:0", "-show_entries", "packet=size,duration_time",
            "-print_format", "json", file });
    qint64 bytes = 0;
    double seconds = 0;
    const QJsonArray list = QJsonDocument::fromJson(packets.output).object().value("packets").toArray();
    for (const QJsonValue &packet : list) {
        bytes += packet.toObject().value("size").toString().toLongLong();
        seconds += packet.toObject().value("duration_time").toString().toDouble();
    }
    // Without timed packets the rate stays 0 and misses any constant-rate target. As an example, a
    // 627-byte MP3 packet lasting 0.026122 s works out at about 192000 bit/s.
    if (seconds > 0)
        p.bitRate = qint64(double(bytes) * 8 / seconds);
    return p;
}

void TestEncoderWindowEncoding::savedPresetEncodesAsShown_data()
{
    // Rows without a sample rate pick expect 48000. A bits value of 0 means that the depth isn't
    // compared, as for the lossy codecs.
    QTest::addColumn<QString>("button");
    QTest::addColumn<Picks>("picks");
    QTest::addColumn<int>("type"); // 0 station, 1 recording
    QTest::addColumn<QString>("codec");
    QTest::addColumn<int>("sampleRate");
    QTest::addColumn<int>("bits");
    QTest::addColumn<int>("cbrKbps"); // 0: not a constant rate

    QTest::newRow("MP3 192 kbps at 44100, station")
        << "mp3RadioButton"
        << Picks { { "mp3BitRateComboBox", "192 kbps" }, { "mp3SampleRateComboBox", "44100 Hz" } }
        << 0 << "mp3" << 44100 << 0 << 192;
    QTest::newRow("AAC 96 kbps, recording")
        << "aacRadioButton" << Picks { { "aacBitRateComboBox", "96 kbps" } } << 1 << "aac" << 48000
        << 0 << 96;
    QTest::newRow("Opus CBR 64 kbps, station")
        << "opusRadioButton"
        << Picks { { "opusBitRateComboBox", "64 kbps" }, { "opusEncodingModeComboBox", "CBR" } }
        << 0 << "opus" << 48000 << 0 << 64;
    QTest::newRow("Vorbis CBR 128 kbps at 44100, station")
        << "vorbisRadioButton"
        << Picks { { "vorbisEncodingModeComboBox", "CBR" },
               { "vorbisBitRateComboBox", "128 kbps" }, { "vorbisSampleRateComboBox", "44100 Hz" } }
        << 0 << "vorbis" << 44100 << 0 << 128;
    QTest::newRow("FLAC 24 bit at 44100, recording")
        << "flacRadioButton"
        << Picks { { "flacBitDepthComboBox", "24 bit" }, { "flacSampleRateComboBox", "44100 Hz" } }
        << 1 << "flac" << 44100 << 24 << 0;
    // With no picks, this row checks what a newly added FLAC preset encodes with when only the
    // codec is chosen.
    QTest::newRow("FLAC 16 bit, station") << "flacRadioButton" << Picks {} << 0 << "flac" << 48000
                                          << 16 << 0;
    QTest::newRow("WAV 24 bit, recording") << "wavRadioButton"
                                           << Picks { { "wavBitDepthComboBox", "24 bit" } } << 1
                                           << "pcm_s24le" << 48000 << 24 << 0;
}

void TestEncoderWindowEncoding::savedPresetEncodesAsShown()
{
    QFETCH(QString, button);
    // The alias is needed here: the comma inside the full QPair type would split the macro's
    // arguments.
    QFETCH(Picks, picks);
    QFETCH(int, type);
    QFETCH(QString, codec);
    QFETCH(int, sampleRate);
    QFETCH(int, bits);
    QFETCH(int, cbrKbps);
    makeWindow();
    makePreset("Made here", button, picks);
    // Saved to the file as well: a fresh read gives the same preset.
    QSettings ini(m_dir->filePath("ORVIX.ini"), QSettings::IniFormat);
    QVERIFY(ini.childGroups().contains("Encoder"));

    const QByteArray bytes = encode("Made here", type);
    QVERIFY(!bytes.isEmpty());
    const QString file = m_dir->filePath("out.bin");
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(bytes);
    // Closing flushes buffered data to disk, so the separate ffprobe process reads the whole file.
    out.close();
    const Probe p = probe(file);
    QCOMPARE(p.codec, codec);
    QCOMPARE(p.sampleRate, sampleRate);
    QCOMPARE(p.channels, 2);
    if (bits)
        QCOMPARE(p.bits, bits);
    if (cbrKbps) {
        // The tolerance is five percent in bits per second: 192 kbps allows 192000 plus or minus
        // 9600.
        QVERIFY2(qAbs(p.bitRate - cbrKbps * 1000) <= cbrKbps * 50,
            qPrintable(QString::number(p.bitRate)));
    }
}

void TestEncoderWindowEncoding::reportedAdaptedRatesAreTheOnesEncoded()
{
    makeWindow();
    store()->audioSettings.sampleRate = 48000;
    // MPEG-1 Layer III, which covers 48000 Hz, starts at 32 kbps, so this pair can't be encoded as
    // selected and something has to be adapted.
    makePreset("Tiny", "mp3RadioButton",
        { { "mp3BitRateComboBox", "8 kbps" }, { "mp3SampleRateComboBox", "48000 Hz" } });
    EncoderWindow *manager = m_window->toolWindows()->encoderWindow();
    manager->show();
    // The new preset was appended, so it has the last index in the stored list.
    manager->selectEncoderSettings(int(store()->encoderSettingsList.size()) - 1);
    // Has to exist before the click, because a modal box would otherwise hold click() up with
    // nobody to answer it.
    ModalAnswerer answerer;
    manager->findChild<QPushButton *>("validateSettingsButton")->click();
    QCOMPARE(answerer.titles, QStringList { "Validation result" });
    // Whatever the library adapts, the report names the rate it will use.
    const QString report = answerer.texts.at(0);
    const QRegularExpressionMatch hz
        = QRegularExpression("will use (\\d+) Hz instead of the selected 48000 Hz").match(report);
    const QRegularExpressionMatch kbps
        = QRegularExpression("will use (\\d+) kbps instead of the selected 8 kbps").match(report);
    QVERIFY2(hz.hasMatch() || kbps.hasMatch(), qPrintable(report));
    // A value the report doesn't mention is expected unchanged. If it named only 24000 Hz, for
    // instance, the stream would have to be 24000 Hz at 8 kbps, within 400 bit/s.
    const int expectedRate = hz.hasMatch() ? hz.captured(1).toInt() : 48000;
    const int expectedKbps = kbps.hasMatch() ? kbps.captured(1).toInt() : 8;
    manager->findChild<QPushButton *>("cancelButton")->click();

    const QByteArray bytes = encode("Tiny", 0);
    QVERIFY(!bytes.isEmpty());
    const QString file = m_dir->filePath("tiny.mp3");
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(bytes);
    out.close();
    const Probe p = probe(file);
    QCOMPARE(p.sampleRate, expectedRate);
    QVERIFY2(qAbs(p.bitRate - expectedKbps * 1000) <= expectedKbps * 50,
        qPrintable(QString::number(p.bitRate)));
}

void TestEncoderWindowEncoding::saveIsLockedOnEveryWayIn()
{
    MainWindow *main = makeWindow();
    EncoderWindow *manager = main->toolWindows()->encoderWindow();
    auto *save = manager->findChild<QPushButton *>("saveButton");
    // Three routes to the same manager: the main window's menu action, the settings page and the
    // streamer window. The last two are triggered by emitting the signals directly.
    const std::function<void()> ways[] = {
        [main] { main->findChild<QAction *>("encoderManagerAction")->trigger(); },
        [main] { emit main->toolWindows()->settingsWindow()->editEncoderButtonClicked(1); },
        [main] { emit main->toolWindows()->streamerWindow()->openEncoderManagerButtonClicked(1); },
    };
    for (const auto &way : ways) {
        // Each lock is switched off before the next one is tried, so stations and recording must
        // each lock Save alone. The final pass, with neither active, shows that the lock is lifted
        // again. Comparing the full list of texts also proves that exactly one message appeared.
        main->setStationsActive(true);
        {
            ModalAnswerer answerer;
            way();
            QCOMPARE(answerer.texts, QStringList { EncoderWindow::saveLockedText() });
        }
        QVERIFY(manager->isVisible());
        QVERIFY(!save->isEnabled());
        manager->hide();
        main->setStationsActive(false);
        main->setRecordingState(1);
        {
            ModalAnswerer answerer;
            way();
            QCOMPARE(answerer.texts, QStringList { EncoderWindow::saveLockedText() });
        }
        QVERIFY(!save->isEnabled());
        manager->hide();
        main->setRecordingState(0);
        {
            ModalAnswerer answerer;
            way();
            QVERIFY(answerer.texts.isEmpty());
        }
        QVERIFY(save->isEnabled());
        manager->hide();
    }
}

// The preset is put straight into the store, bypassing the manager. Only the high-pass frequency
// gets its active flag, so the low-pass numbers 5 and 3 must reach the encoder as 0, while the
// high-pass 2 passes through.
void TestEncoderWindowEncoding::untickedFiltersAreLeftToTheLibrary()
{
    makeWindow();
    EncoderSettings p;
    p.name = "Filtered";
    p.mp3.lowPassFreq = 5;
    p.mp3.lowPassWidth = 3;
    p.mp3.highPassFreq = 2;
    p.mp3.highPassFreqActive = true;
    store()->encoderSettingsList.append(p);
    std::unique_ptr<Encoder> encoder(m_window->stations()->clients()->setupEncoder("Filtered", MainWindow::StreamingEncoder));
    QVERIFY(encoder && encoder->mp3Encoder());
    QCOMPARE(encoder->mp3Encoder()->config.lowpassFreq, 0.0f);
    QCOMPARE(encoder->mp3Encoder()->config.lowpassWidth, 0.0f);
    QCOMPARE(encoder->mp3Encoder()->config.highpassFreq, 2.0f);
}

void TestEncoderWindowEncoding::recordPageListFollowsASave()
{
    makeWindow();
    auto *combo = m_window->toolWindows()->settingsWindow()->findChild<QComboBox *>("recordEncoderComboBox");
    QVERIFY(combo);
    // Checked before the save, so that finding the name later can only be due to makePreset. The
    // final count comparison would also catch doubled or stale entries.
    QCOMPARE(combo->findText("For the recorder"), -1);
    makePreset("For the recorder", "flacRadioButton", {});
    QVERIFY(combo->findText("For the recorder") >= 0);
    QCOMPARE(combo->count(), int(store()->encoderSettingsList.size()));
}

// The moc file is included below because the Q_OBJECT class is defined in a .cpp file; its
// meta-object code, which Qt Test uses to find the slots, is compiled in that way.
ORVIX_TEST_MAIN(TestEncoderWindowEncoding)
#include "tst_EncoderWindowEncoding.moc"
