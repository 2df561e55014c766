/*
 * Checks what the window's client factory builds: an encoder from a named preset and an audio bus,
 * then a server client from a named record and that encoder. A test makes its window first,
 * because the audio graph belongs to it, then shapes a bus, fills the settings store, and calls
 * setupEncoder(), init() and setupStreamerServer() in that order. Settings are read when the
 * factory is called, so changing the store between two calls gives two different results. The
 * tests own the encoders and clients; the window and its directory are members that cleanup()
 * drops after each data row. Only the link and Icecast tests open a connection, to a server on
 * this machine.
 */
#include "FakeAudioBackend.h"
#include "FakeMidiBackend.h"
#include "IcecastServer.h"
#include "MessageCapture.h"
#include "SrtTools.h"
#include "TestGuard.h"

#include "audio/APBufferSourceNode.h"
#include "audio/APInterleaverNode.h"
#include "audio/APSignalSinkNode.h"
#include "audio/AudioProcessor.h"
#include "encoders/Encoder.h"
#include "encoders/FLACEncoder.h"
#include "encoders/MP3Encoder.h"
#include "encoders/OPUSEncoder.h"
#include "encoders/VorbisEncoder.h"
#include "mainwindow/MainWindow.h"
#include "audio/DeviceSetup.h"
#include "stations/StationClientFactory.h"
#include "player/PlayerWindow.h"
#include "settings/SettingsManager.h"
#include "streaming/Icecast.h"
#include "streaming/OrvixSourceServer.h"
#include "streaming/OrvixSrtStreamer.h"
#include "streaming/RtmpStreamer.h"
#include "streaming/Shoutcast.h"

#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// How the main window makes a station's encoder from a preset and its server
// client from a server record.
class TestMainWindowStationSetup : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs initTestCase() once before the first test and cleanup() after every test
    // function and data row, also after one that failed. The slots ending in _data supply the rows
    // of the test with the same name.
    void initTestCase();
    void cleanup();
    void encoderFollowsThePresetAndTheBus_data();
    void encoderFollowsThePresetAndTheBus();
    void presetValuesReachTheCodec();
    void wavBitDepthOutsideTheTableWritesSixteenBits_data();
    void wavBitDepthOutsideTheTableWritesSixteenBits();
    void firstPresetOfANameWinsAndMissingOnesAreNull();
    void busWithoutItsSinkIsAudioNotReady();
    void clientClassFollowsTheServerType_data();
    void clientClassFollowsTheServerType();
    void unusableRecordOfTheSameNameIsSkipped();
    void shoutcastStreamIdIsZeroUnlessItFits_data();
    void shoutcastStreamIdIsZeroUnlessItFits();
    void listenerPollAndFlacBitRate();
    void linkHelloCarriesTheCodecAndIsAccepted_data();
    void linkHelloCarriesTheCodecAndIsAccepted();
    void rtmpClientGetsTheCoverAtEachEstablishment();
    void icecastStationConnectsWithItsIcyValues();

private:
    // Call once per test: it replaces m_dir before m_window, so a second call would remove the
    // directory under a window that still exists.
    MainWindow *makeWindow();
    // A bus of the audio graph: a source feeding the bus's signal sink.
    void addBus(const QString &sinkName, int sampleRate, int channels);
    // Renames instead of deleting, so the window's own nodes and connections stay in place and
    // merely can't be found under the bus name any more.
    void hideBus(const QString &sinkName);
    static EncoderSettings preset(const QString &name, Encoder::Codec codec);
    static SettingsManager::ServerSettings server(const QString &name, int type);
    SettingsManager *store() { return SettingsManager::instance(); }

    // Members are destroyed in reverse order, so the window goes first, then its directory, and
    // the two backends, handed out as raw pointers, go last.
    FakeMidiBackend m_midi;
    FakeAudioBackend m_audio;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<MainWindow> m_window;
};

void TestMainWindowStationSetup::initTestCase()
{
    // DeviceSetup gets a pointer to a member of this object, and both backends are set before any
    // test makes a window, so no window starts without them.
    DeviceSetup::setMidiBackend(&m_midi);
    m_audio.addDevice("ALSA", "Mic", 2, 0, { 44100, 48000 }, {});
    DeviceSetup::setAudioBackend(&m_audio);
}

// The closing is done here and not at the end of each test because a failed QVERIFY or QCOMPARE
// returns from the test at once.
void TestMainWindowStationSetup::cleanup()
{
    if (m_window && !m_window->isClosed()) {
        // Set again although makeWindow() writes the same value to the ini file: tests that call
        // setDefaultSettings() change the store after the window has read that file.
        store()->miscSettings.confirmOnCloseMode = 0;
        m_window->playerWindow()->setShowModified(false);
        m_window->close();
    }
    // The window goes before the directory, so its instance directory still exists while the
    // destructor runs.
    m_window.reset();
    m_dir.reset();
    QCoreApplication::processEvents();
    // exec() starts a real event loop, which also carries out deleteLater() requests that
    // processEvents() can leave waiting. The zero timer has to be posted first, since it is what
    // makes exec() return.
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
}

MainWindow *TestMainWindowStationSetup::makeWindow()
{
    m_dir = std::make_unique<QTemporaryDir>();
    {
        // The inner block ends the life of the QSettings object, whose destructor writes the file,
        // before the window is made from this directory.
        QSettings ini(m_dir->filePath("ORVIX.ini"), QSettings::IniFormat);
        ini.setValue("settingsVersion", 9);
        ini.setValue("MiscSettings/confirmOnCloseMode", 0);
        ini.setValue("MiscSettings/checkForUpdates", false);
    }
    CommandLineArgs args;
    args.instanceDirectory = args.instanceDirectoryRaw = m_dir->path();
    m_window = std::make_unique<MainWindow>(args);
    return m_window.get();
}

// Needs makeWindow() first. The rate and channel count are given to the source alone, and the
// tests expect them back from the encoder, so they have to travel source, interleaver, sink.
void TestMainWindowStationSetup::addBus(const QString &sinkName, int sampleRate, int channels)
{
    AudioProcessor *processor = m_window->audioProcessor();
    QVERIFY(processor);
    // The bus the test shapes stands in for the one the window built.
    hideBus(sinkName);
    auto *source = processor->createBufferSourceNode(sampleRate, channels, sinkName + " source");
    auto *interleaver = processor->createInterleaverNode(sinkName + " interleaver");
    // Must come after hideBus(), which renames every node of this name and would catch the new
    // sink too.
    auto *sink = processor->createSignalSinkNode(sinkName);
    QCOMPARE(processor->connectNodes(source, 0, interleaver, 0), AudioProcessor::NoError);
    QCOMPARE(processor->connectNodes(interleaver, 0, sink, 0), AudioProcessor::NoError);
}

void TestMainWindowStationSetup::hideBus(const QString &sinkName)
{
    // There is no break, so several nodes of one name are all renamed: "streaming signal sink"
    // becomes "streaming signal sink (window)". With no match nothing happens.
    for (APBaseNode *node : m_window->audioProcessor()->nodes()) {
        if (node->getName() == sinkName)
            node->setName(sinkName + " (window)");
    }
}

// Sets the name and codec only; the remaining fields keep the defaults of EncoderSettings, so a
// test states just the values it is about.
EncoderSettings TestMainWindowStationSetup::preset(const QString &name, Encoder::Codec codec)
{
    EncoderSettings e;
    e.name = name;
    e.codec = codec;
    return e;
}

// Nothing needs to listen on this port: tests that connect overwrite the port and password with
// those of their own server.
SettingsManager::ServerSettings TestMainWindowStationSetup::server(const QString &name, int type)
{
    SettingsManager::ServerSettings s;
    s.name = name;
    s.serverType = type;
    s.address = "127.0.0.1";
    s.port = 8000;
    s.mountpoint = "/live";
    s.password = "secret";
    return s;
}

void TestMainWindowStationSetup::encoderFollowsThePresetAndTheBus_data()
{
    QTest::addColumn<QString>("presetName");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("busChannels");
    const char *presets[] = { "MP3 Encoder (default)", "AAC Encoder (default)",
        "Opus Encoder (default)", "Vorbis Encoder (default)", "FLAC Encoder (default)",
        "WAV Encoder (default)" };
    // Six presets with two uses each give twelve rows. Type 0 is the streaming encoder and type 1
    // the recording one; the two mono rows below bring the total to fourteen.
    for (const char *name : presets) {
        QTest::addRow("%s, streaming", name) << QString(name) << 0 << 2;
        QTest::addRow("%s, recording", name) << QString(name) << 1 << 2;
    }
    QTest::newRow("mono streaming bus, MP3") << "MP3 Encoder (default)" << 0 << 1;
    QTest::newRow("mono recording bus, FLAC") << "FLAC Encoder (default)" << 1 << 1;
}

void TestMainWindowStationSetup::encoderFollowsThePresetAndTheBus()
{
    QFETCH(QString, presetName);
    QFETCH(int, type);
    QFETCH(int, busChannels);
    makeWindow();
    // Only the bus under test gets the row's channel count. In the mono recording row the
    // streaming bus has 2 channels and the recording bus 1, so an encoder that read the wrong bus
    // would report 2 and fail.
    addBus("streaming signal sink", 48000, type == 0 ? busChannels : 2);
    addBus("recording signal sink", 48000, type == 1 ? busChannels : 2);
    // Puts the "(default)" presets named in the rows into the store; it runs after the window
    // exists, so the window's own loading can't replace them.
    store()->setDefaultSettings();

    std::unique_ptr<Encoder> encoder(m_window->stations()->clients()->setupEncoder(presetName, MainWindow::EncoderType(type)));
    QVERIFY(encoder);
    const EncoderSettings *settings = nullptr;
    // The pointer kept from this loop refers into the list, so the list must not be changed until
    // the checks are done. std::as_const keeps the loop from detaching it.
    for (const auto &e : std::as_const(store()->encoderSettingsList)) {
        if (e.name == presetName)
            settings = &e;
    }
    QVERIFY(settings);
    QCOMPARE(encoder->codec(), settings->codec);
    QCOMPARE(encoder->init(), Encoder::NoError);

    int channels = 0;
    QCOMPARE(encoder->getChannelCount(channels), Encoder::NoError);
    QCOMPARE(channels, busChannels);
    int rate = 0;
    // WAV and Opus are not asked for an output rate; the other four are expected to pass on the
    // 48000 of the bus.
    if (settings->codec != Encoder::WAV && settings->codec != Encoder::OPUS) {
        QCOMPARE(encoder->getOutputSampleRate(rate), Encoder::NoError);
        QCOMPARE(rate, 48000);
    }
    int bitRate = 0;
    switch (settings->codec) {
    case Encoder::MP3:
        QCOMPARE(encoder->getBitRate(bitRate), Encoder::NoError);
        QCOMPARE(bitRate, settings->mp3.bitRate);
        break;
    case Encoder::AAC:
        QCOMPARE(encoder->getBitRate(bitRate), Encoder::NoError);
        QCOMPARE(bitRate, settings->aac.bitRate);
        break;
    case Encoder::VORBIS:
        // In quality mode the encoder tells the nominal rate it chose.
        QCOMPARE(encoder->getBitRate(bitRate), Encoder::NoError);
        if (settings->vorbis.encodingMode == 0)
            QCOMPARE(bitRate, settings->vorbis.bitRate);
        else
            QVERIFY(bitRate > 0);
        break;
    case Encoder::OPUS:
        QCOMPARE(encoder->getBitRate(bitRate), Encoder::NoError);
        QCOMPARE(bitRate, settings->opus.bitRate);
        break;
    case Encoder::FLAC:
        // A stream for a station, a file for the recording.
        QCOMPARE(encoder->flacEncoder()->config.encoderType,
            type == 0 ? int(FLACEncoder::Stream) : int(FLACEncoder::File));
        QCOMPARE(encoder->flacEncoder()->config.bitDepth, 16);
        break;
    case Encoder::WAV: {
        int depth = 0;
        QCOMPARE(encoder->getWAVBitDepth(depth), Encoder::NoError);
        QCOMPARE(depth, 16);
        break;
    }
    }
    // A successful setup must also be silent: no code may have been left with the reporter along
    // the way.
    QCOMPARE(m_window->actionErrorReporter()->errors(), QStringList());
}

void TestMainWindowStationSetup::presetValuesReachTheCodec()
{
    makeWindow();
    // The bus runs at 44100 while the MP3 preset asks for 32000, so the input and output rates
    // can't be mistaken for each other below.
    addBus("streaming signal sink", 44100, 2);
    store()->encoderSettingsList.clear();
    EncoderSettings mp3 = preset("Talk", Encoder::MP3);
    mp3.mp3.bitRate = 96;
    mp3.mp3.sampleRate = 32000;
    mp3.mp3.quality = 7;
    mp3.mp3.lowPassFreqActive = true;
    mp3.mp3.lowPassFreq = 15.9; // passed truncated
    EncoderSettings vorbis = preset("Ogg", Encoder::VORBIS);
    vorbis.vorbis.vbrQuality = 0.4f;
    EncoderSettings opus = preset("Speech", Encoder::OPUS);
    opus.opus.quality = 5;
    opus.opus.optimization = 1;
    EncoderSettings flac = preset("Lossless", Encoder::FLAC);
    // This is an index and not a depth: 1 has to arrive at the encoder as 24 bits.
    flac.flac.bitDepth = 1;
    // The list holds copies in this order, so the FLAC preset sits at index 3, where it is altered
    // further down. Changing the local variable by then would no longer reach the store.
    store()->encoderSettingsList << mp3 << vorbis << opus << flac;

    std::unique_ptr<Encoder> a(m_window->stations()->clients()->setupEncoder("Talk", MainWindow::StreamingEncoder));
    QVERIFY(a);
    QCOMPARE(a->mp3Encoder()->config.bitRate, 96);
    QCOMPARE(a->mp3Encoder()->config.inputSampleRate, 44100);
    QCOMPARE(a->mp3Encoder()->config.outputSampleRate, 32000);
    QCOMPARE(a->mp3Encoder()->config.quality, 7);
    QCOMPARE(a->mp3Encoder()->config.lowpassFreq, 15.0f);
    QCOMPARE(a->init(), Encoder::NoError);

    std::unique_ptr<Encoder> b(m_window->stations()->clients()->setupEncoder("Ogg", MainWindow::StreamingEncoder));
    QVERIFY(b);
    QCOMPARE(b->vorbisEncoder()->config.vbrQuality, 0.4f);
    // The same text is expected as the user agent in clientClassFollowsTheServerType(), so a
    // change of the version string touches both tests.
    QCOMPARE(b->vorbisEncoder()->config.softwareName, QByteArray("ORVIX 1.5.0"));

    std::unique_ptr<Encoder> c(m_window->stations()->clients()->setupEncoder("Speech", MainWindow::StreamingEncoder));
    QVERIFY(c);
    QCOMPARE(c->opusEncoder()->config.quality, 5);
    QCOMPARE(c->opusEncoder()->config.audioType, 1);
    QCOMPARE(c->opusEncoder()->config.inputSampleRate, 44100);

    std::unique_ptr<Encoder> d(m_window->stations()->clients()->setupEncoder("Lossless", MainWindow::StreamingEncoder));
    QVERIFY(d);
    QCOMPARE(d->flacEncoder()->config.bitDepth, 24);

    // A depth index outside the table leaves the encoder's own.
    store()->encoderSettingsList[3].flac.bitDepth = 2;
    // A new encoder is needed because the one above was configured from the old index; changing
    // the store does not alter an existing encoder.
    std::unique_ptr<Encoder> e(m_window->stations()->clients()->setupEncoder("Lossless", MainWindow::StreamingEncoder));
    QVERIFY(e);
    // Compared with a default-constructed Config and not a number, so the check still holds if
    // that default changes.
    QCOMPARE(e->flacEncoder()->config.bitDepth, FLACEncoder::Config().bitDepth);
}

void TestMainWindowStationSetup::wavBitDepthOutsideTheTableWritesSixteenBits_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("depth");
    QTest::addColumn<bool>("warned");
    // Indexes 0, 1 and 2 stand for 16, 24 and 32 bits. The last two rows step just past either end
    // and must fall back to 16 with a warning.
    QTest::newRow("index 0") << 0 << 16 << false;
    QTest::newRow("index 1") << 1 << 24 << false;
    QTest::newRow("index 2") << 2 << 32 << false;
    QTest::newRow("index 3") << 3 << 16 << true;
    QTest::newRow("index -1") << -1 << 16 << true;
}

void TestMainWindowStationSetup::wavBitDepthOutsideTheTableWritesSixteenBits()
{
    QFETCH(int, stored);
    QFETCH(int, depth);
    QFETCH(bool, warned);
    makeWindow();
    addBus("recording signal sink", 48000, 2);
    EncoderSettings wav = preset("Archive", Encoder::WAV);
    wav.wav.bitDepth = stored;
    store()->encoderSettingsList = { wav };
    // Starts capturing after the window is up and before the encoder is made, so the count below
    // covers the setup and init() but not the start of the window.
    MessageCapture log;
    std::unique_ptr<Encoder> encoder(m_window->stations()->clients()->setupEncoder("Archive", MainWindow::RecordingEncoder));
    QVERIFY(encoder);
    int written = 0;
    QCOMPARE(encoder->getWAVBitDepth(written), Encoder::NoError);
    QCOMPARE(written, depth);
    QCOMPARE(encoder->init(), Encoder::NoError);
    const QString warning = QStringLiteral("Invalid WAV bit depth: %1, using 16-bit instead").arg(stored);
    // An exact count: a bad index must warn once, not once in setup and again in init(), and a
    // good one must not warn.
    QCOMPARE(log.countContaining(warning), warned ? 1 : 0);
    if (warned) {
        QCOMPARE(m_window->getLastErrorCode(), 13);
        // Only the end is compared, which leaves room for a prefix before the warning in the
        // stored message.
        QVERIFY(m_window->getLastErrorMessage().endsWith(warning));
    }
}

void TestMainWindowStationSetup::firstPresetOfANameWinsAndMissingOnesAreNull()
{
    makeWindow();
    addBus("streaming signal sink", 48000, 2);
    // Different codecs under one name show which entry was taken: Opus means the first, MP3 would
    // mean the second.
    store()->encoderSettingsList = { preset("Twin", Encoder::OPUS), preset("Twin", Encoder::MP3) };
    std::unique_ptr<Encoder> encoder(m_window->stations()->clients()->setupEncoder("Twin", MainWindow::StreamingEncoder));
    QVERIFY(encoder);
    QCOMPARE(encoder->codec(), Encoder::OPUS);
    // Names compare exactly; a missing preset is the caller's to report.
    m_window->actionErrorReporter()->enterUnattendedScope();
    QVERIFY(!m_window->stations()->clients()->setupEncoder("twin", MainWindow::StreamingEncoder));
    // The setup returned null, yet the result is still "OK": the factory itself reported nothing.
    // The invalid codec below is the opposite case, where the factory does report.
    QCOMPARE(m_window->actionErrorReporter()->result(), QString("OK"));

    // A codec value the file should not hold.
    EncoderSettings odd = preset("Odd", Encoder::Codec(9));
    store()->encoderSettingsList << odd;
    QVERIFY(!m_window->stations()->clients()->setupEncoder("Odd", MainWindow::StreamingEncoder));
    QCOMPARE(m_window->actionErrorReporter()->result(), QString("ERROR: ENCODER Odd HAS AN INVALID CODEC"));
    // Entered by hand above, so it has to be left by hand; the next test uses a Scope object that
    // does this on its own.
    m_window->actionErrorReporter()->leaveUnattendedScope();
}

void TestMainWindowStationSetup::busWithoutItsSinkIsAudioNotReady()
{
    makeWindow();
    store()->setDefaultSettings();
    // No addBus() follows, so the graph has no node of that name. The preset does exist, which
    // leaves the missing sink as the only reason for the null result.
    hideBus("streaming signal sink");
    ActionErrorReporter::Scope unattended(m_window->actionErrorReporter());
    QVERIFY(!m_window->stations()->clients()->setupEncoder("MP3 Encoder (default)", MainWindow::StreamingEncoder));
    QCOMPARE(m_window->actionErrorReporter()->result(), QString("ERROR: AUDIO NOT READY"));
}

void TestMainWindowStationSetup::clientClassFollowsTheServerType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("className");
    // An empty class name means that no client may be made. Types 1, 2, 4 and 5 have a class; 3
    // lies between them, and 0 and 6 lie just outside.
    QTest::newRow("Icecast") << 1 << "Icecast";
    QTest::newRow("SHOUTcast") << 2 << "Shoutcast";
    QTest::newRow("type 3") << 3 << "";
    QTest::newRow("link") << 4 << "OrvixSrtStreamer";
    QTest::newRow("RTMP") << 5 << "RtmpStreamer";
    QTest::newRow("type 0") << 0 << "";
    QTest::newRow("type 6") << 6 << "";
}

void TestMainWindowStationSetup::clientClassFollowsTheServerType()
{
    QFETCH(int, type);
    QFETCH(QString, className);
    makeWindow();
    addBus("streaming signal sink", 48000, 2);
    store()->setDefaultSettings();
    store()->serverSettingsList = { server("Main", type) };
    std::unique_ptr<Encoder> encoder(
        m_window->stations()->clients()->setupEncoder("MP3 Encoder (default)", MainWindow::StreamingEncoder));
    QVERIFY(encoder);
    // The encoder is initialised before the client is made, because the client's codec, bit rate,
    // sample rate and channels are expected to match it.
    QCOMPARE(encoder->init(), Encoder::NoError);
    // Declared after the encoder, whose raw pointer the factory received, so the client is
    // destroyed first.
    std::unique_ptr<Streamer> client(m_window->stations()->clients()->setupStreamerServer("Main", encoder.get()));
    if (className.isEmpty()) {
        QVERIFY(!client);
        return;
    }
    QVERIFY(client);
    // The meta object gives the class of the object itself, although the pointer is only a
    // Streamer.
    QCOMPARE(QString(client->metaObject()->className()), className);
    QCOMPARE(client->getAddress(), QString("127.0.0.1"));
    QCOMPARE(client->getPort(), uint16_t(8000));
    QCOMPARE(client->getCodec(), Encoder::MP3);
    QCOMPARE(client->getBitRate(), 128);
    QCOMPARE(client->getSampleRate(), 48000);
    QCOMPARE(client->getChannelCount(), 2);
    if (type == 1 || type == 2)
        QCOMPARE(client->getUserAgent(), QString("ORVIX 1.5.0"));
    // Server names compare exactly, as preset names do: "main" does not find "Main".
    QVERIFY(!m_window->stations()->clients()->setupStreamerServer("main", encoder.get()));
}

void TestMainWindowStationSetup::unusableRecordOfTheSameNameIsSkipped()
{
    makeWindow();
    addBus("streaming signal sink", 48000, 2);
    store()->setDefaultSettings();
    auto icecast = server("Twin", 1);
    icecast.mountpoint = "/second";
    // Type 3 makes no client, so the search must go on to the second record. The third would also
    // work, as SHOUTcast, but the first usable one wins; the mount "/second" proves it.
    store()->serverSettingsList = { server("Twin", 3), icecast, server("Twin", 2) };
    std::unique_ptr<Encoder> encoder(
        m_window->stations()->clients()->setupEncoder("MP3 Encoder (default)", MainWindow::StreamingEncoder));
    QVERIFY(encoder);
    QCOMPARE(encoder->init(), Encoder::NoError);
    std::unique_ptr<Streamer> client(m_window->stations()->clients()->setupStreamerServer("Twin", encoder.get()));
    QVERIFY(qobject_cast<Icecast *>(client.get()));
    QCOMPARE(client->getMountpoint(), QString("/second"));
}

void TestMainWindowStationSetup::shoutcastStreamIdIsZeroUnlessItFits_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("streamId");
    QTest::newRow("letters") << "abc" << 0;
    QTest::newRow("empty") << "" << 0;
    // The value is above 2147483647, the largest 32-bit int, so the conversion fails and gives 0
    // instead of a cut-off number.
    QTest::newRow("too large") << "99999999999" << 0;
    QTest::newRow("number") << "7" << 7;
}

void TestMainWindowStationSetup::shoutcastStreamIdIsZeroUnlessItFits()
{
    QFETCH(QString, stored);
    QFETCH(int, streamId);
    makeWindow();
    addBus("streaming signal sink", 48000, 2);
    store()->setDefaultSettings();
    auto record = server("SC", 2);
    record.streamID = stored;
    store()->serverSettingsList = { record };
    std::unique_ptr<Encoder> encoder(
        m_window->stations()->clients()->setupEncoder("MP3 Encoder (default)", MainWindow::StreamingEncoder));
    QCOMPARE(encoder->init(), Encoder::NoError);
    std::unique_ptr<Streamer> client(m_window->stations()->clients()->setupStreamerServer("SC", encoder.get()));
    auto *shoutcast = qobject_cast<Shoutcast *>(client.get());
    QVERIFY(shoutcast);
    QCOMPARE(shoutcast->getStreamID(), streamId);
}

void TestMainWindowStationSetup::listenerPollAndFlacBitRate()
{
    makeWindow();
    addBus("streaming signal sink", 48000, 2);
    store()->setDefaultSettings();
    auto record = server("Ice", 1);
    store()->serverSettingsList = { record };
    store()->streamSettings.updateListenerCountInterval = 20;
    store()->streamSettings.showListenerCount = true;
    std::unique_ptr<Encoder> mp3(
        m_window->stations()->clients()->setupEncoder("MP3 Encoder (default)", MainWindow::StreamingEncoder));
    QCOMPARE(mp3->init(), Encoder::NoError);
    std::unique_ptr<Streamer> polled(m_window->stations()->clients()->setupStreamerServer("Ice", mp3.get()));
    // The setting is in seconds and the client counts in milliseconds: 20 becomes 20000.
    QCOMPARE(polled->getUpdateListenerCountInterval(), 20000);
    // Empty custom listener settings leave the client's own.
    Icecast fresh(false);
    QCOMPARE(polled->getCustomListenersURL(), fresh.getCustomListenersURL());
    QCOMPARE(polled->getCustomListenersMountpoint(), fresh.getCustomListenersMountpoint());

    // The interval in the store is still 20; switching the count off alone must bring the client's
    // interval to 0, which stands for no polling.
    store()->streamSettings.showListenerCount = false;
    std::unique_ptr<Streamer> quiet(m_window->stations()->clients()->setupStreamerServer("Ice", mp3.get()));
    QCOMPARE(quiet->getUpdateListenerCountInterval(), 0);

    // FLAC has no bit rate: none is read, none set.
    std::unique_ptr<Encoder> flac(
        m_window->stations()->clients()->setupEncoder("FLAC Encoder (default)", MainWindow::StreamingEncoder));
    QCOMPARE(flac->init(), Encoder::NoError);
    int ignored = 0;
    QVERIFY(flac->getBitRate(ignored) != Encoder::NoError);
    for (int type : { 1, 2 }) {
        store()->serverSettingsList = { server("Ice", type) };
        std::unique_ptr<Streamer> client(m_window->stations()->clients()->setupStreamerServer("Ice", flac.get()));
        QVERIFY(client);
        QCOMPARE(client->getCodec(), Encoder::FLAC);
        // Both server types are measured against an untouched Icecast object, so this also relies
        // on the two classes starting with the same bit rate.
        QCOMPARE(client->getBitRate(), Icecast(false).getBitRate());
    }
}

void TestMainWindowStationSetup::linkHelloCarriesTheCodecAndIsAccepted_data()
{
    QTest::addColumn<QString>("presetName");
    QTest::addColumn<QString>("codec");
    QTest::addColumn<int>("bitRate");
    // A bit rate of 0 in the hello stands for a codec that has none.
    QTest::newRow("FLAC") << "FLAC Encoder (default)" << "flac" << 0;
    QTest::newRow("MP3") << "MP3 Encoder (default)" << "mp3" << 128;
    QTest::newRow("Opus") << "Opus Encoder (default)" << "opus" << 128;
}

void TestMainWindowStationSetup::linkHelloCarriesTheCodecAndIsAccepted()
{
    QFETCH(QString, presetName);
    QFETCH(QString, codec);
    QFETCH(int, bitRate);
    makeWindow();
    addBus("streaming signal sink", 48000, 2);
    store()->setDefaultSettings();
    OrvixSourceServer receiver;
    receiver.setPollInterval(10);
    // SRT runs over UDP, so a free UDP port is asked for; the receiver listens on it before the
    // link starts.
    const quint16 port = SrtTools::freeUdpPort();
    QVERIFY(receiver.start(port, "link-pass"));
    auto record = server("Studio B", 4);
    record.port = port;
    record.password = "link-pass";
    store()->serverSettingsList = { record };

    std::unique_ptr<Encoder> encoder(m_window->stations()->clients()->setupEncoder(presetName, MainWindow::StreamingEncoder));
    QCOMPARE(encoder->init(), Encoder::NoError);
    std::unique_ptr<Streamer> client(m_window->stations()->clients()->setupStreamerServer("Studio B", encoder.get()));
    auto *link = qobject_cast<OrvixSrtStreamer *>(client.get());
    QVERIFY(link);
    QCOMPARE(link->getName(), QString("Studio B"));
    link->setPollInterval(10);
    link->setConnectionTimeout(3000);
    // Both spies are attached before startStream(), or a quick acceptance could pass unseen.
    QSignalSpy accepted(link, &OrvixSrtStreamer::helloAcceptedSignal);
    QSignalSpy connected(&receiver, &OrvixSourceServer::clientConnectedSignal);
    QCOMPARE(link->startStream(), Streamer::NoError);
    QTRY_COMPARE_WITH_TIMEOUT(accepted.size(), 1, 10000);
    // Checked without waiting: by the time the link hears of its acceptance, the receiver must
    // already have announced the client, and only once. The arguments are codec, bit rate, sample
    // rate and channels.
    QCOMPARE(connected.size(), 1);
    QCOMPARE(connected.first().at(0).toString(), codec);
    QCOMPARE(connected.first().at(1).toInt(), bitRate);
    QCOMPARE(connected.first().at(2).toInt(), 48000);
    QCOMPARE(connected.first().at(3).toInt(), 2);
    link->stopStream();
}

void TestMainWindowStationSetup::rtmpClientGetsTheCoverAtEachEstablishment()
{
    makeWindow();
    addBus("streaming signal sink", 48000, 2);
    store()->setDefaultSettings();
    auto record = server("Video", 5);
    record.rtmpUrl = "rtmp://127.0.0.1/live";
    record.rtmpImageSource = 1;
    record.rtmpVideoWidth = 640;
    record.rtmpVideoHeight = 360;
    store()->serverSettingsList = { record };
    std::unique_ptr<Encoder> encoder(
        m_window->stations()->clients()->setupEncoder("AAC Encoder (default)", MainWindow::StreamingEncoder));
    QCOMPARE(encoder->init(), Encoder::NoError);
    std::unique_ptr<Streamer> client(m_window->stations()->clients()->setupStreamerServer("Video", encoder.get()));
    auto *rtmp = qobject_cast<RtmpStreamer *>(client.get());
    QVERIFY(rtmp);
    QCOMPARE(rtmp->getRtmpUrl(), QString("rtmp://127.0.0.1/live"));
    QCOMPARE(rtmp->getImageSource(), 1);
    QCOMPARE(rtmp->getVideoWidth(), 640);
    QCOMPARE(rtmp->getVideoHeight(), 360);

    QSignalSpy covers(m_window.get(), &MainWindow::rtmpCoverArtChanged);
    // No RTMP server is involved. Emitting the signal by hand twice plays a first connection and a
    // reconnection, and the window must answer each with a cover.
    emit rtmp->streamEstablishedSignal();
    emit rtmp->streamEstablishedSignal();
    QCOMPARE(covers.size(), 2);
    // Lets work queued by the two signals run while the client, the encoder and the window still
    // exist.
    QCoreApplication::processEvents();
}

void TestMainWindowStationSetup::icecastStationConnectsWithItsIcyValues()
{
    IcecastServer icecast;
    QVERIFY(icecast.start());
    makeWindow();
    addBus("streaming signal sink", 48000, 2);
    store()->setDefaultSettings();
    auto record = server("Ice", 1);
    record.port = icecast.port();
    record.user = "source";
    record.password = icecast.sourcePassword();
    record.mountpoint = "/orvix";
    record.icyName = "Morning Show";
    record.icyDescription = "Talk and tunes";
    record.icyGenre = "Talk";
    record.icyURL = "http://example.org/show";
    store()->serverSettingsList = { record };
    std::unique_ptr<Encoder> encoder(
        m_window->stations()->clients()->setupEncoder("MP3 Encoder (default)", MainWindow::StreamingEncoder));
    QCOMPARE(encoder->init(), Encoder::NoError);
    std::unique_ptr<Streamer> client(m_window->stations()->clients()->setupStreamerServer("Ice", encoder.get()));
    QVERIFY(client);
    QSignalSpy established(client.get(), &Streamer::streamEstablishedSignal);
    QCOMPARE(client->startStream(), Streamer::NoError);
    QTRY_COMPARE_WITH_TIMEOUT(established.size(), 1, 10000);
    // Audio keeps the mount listed.
    const QByteArray silence(4 * 2 * 1152, '\0');
    // One silent block is 4 bytes by 2 channels by 1152 frames, 9216 bytes. The direct connection
    // hands the encoded bytes to the client inside encodeSlot(), and naming the client as context
    // ends the connection with it.
    QObject::connect(encoder.get(), &Encoder::encodedDataAvailable, client.get(),
        [&client](const QByteArray &bytes) { client->sendData(bytes); }, Qt::DirectConnection);
    QJsonObject status;
    // The comma expression runs at every try: encode one more block (24 ms at 48 kHz), fetch the
    // status, test it. Audio thus keeps flowing until the server lists the mount.
    QTRY_VERIFY_WITH_TIMEOUT(
        (encoder->encodeSlot(silence, 2, 1152), status = icecast.sourceStatus("/orvix"), !status.isEmpty()),
        10000);
    QCOMPARE(status.value("server_name").toString(), QString("Morning Show"));
    QCOMPARE(status.value("server_description").toString(), QString("Talk and tunes"));
    QCOMPARE(status.value("genre").toString(), QString("Talk"));
    QCOMPARE(status.value("server_url").toString(), QString("http://example.org/show"));
    client->stopStream();
}

// The class has Q_OBJECT and lives in a .cpp file, so the code moc makes for it is included below.
ORVIX_TEST_MAIN(TestMainWindowStationSetup)
#include "tst_MainWindowStationSetup.moc"
