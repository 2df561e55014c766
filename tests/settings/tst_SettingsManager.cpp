/*
 * Runs SettingsManager against real ini files in temporary directories and checks both ends: the
 * records in memory and the keys or bytes on disk. The usual path is a file written by hand or by
 * a first store, then init, loadFromFile, field checks, saveToFile, and a second look through a
 * plain QSettings. The order matters, as a load without a successful init answers
 * SettingsNotInitialized. The cases share one directory and, for the empty path, one default
 * location, so they keep apart by file name and clean up after themselves. Data-driven slots cover
 * damaged, empty and unwritable files, where the main question is what stays untouched on disk.
 */
#include "TestGuard.h"
#include "library/LibraryManager.h"
#include "remote/MIDICommandNames.h"
#include "settings/SettingsManager.h"

#include <QCryptographicHash>
#include <QtTest>
#include <unistd.h>

using SM = SettingsManager;

namespace {

using KeyValues = QList<QPair<QString, QVariant>>;

// Writes a settings file the way an older or hand-edited installation has it.
void writeIni(const QString &path, const KeyValues &values)
{
    // On a file that exists, the values are merged into what is there;
    // vst3EditorPositionStaysWithItsSlot relies on this to alter one key and keep the rest.
    QSettings s(path, QSettings::IniFormat);
    for (const auto &kv : values)
        s.setValue(kv.first, kv.second);
    // The sync forces the write now, so that status() can report a failure. A failing QCOMPARE
    // returns from this helper only: the test is marked as failed, but the caller runs on.
    s.sync();
    QCOMPARE(s.status(), QSettings::NoError);
}

// The mode bits only (the toolkit adds what the current user may do).
QFileDevice::Permissions modeOf(const QString &path)
{
    // With the User bits masked out, the result can be compared directly with the Owner, Group and
    // Other flags that a test passed to setPermissions.
    return QFile::permissions(path)
        & ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
}

// An empty result stands for a file that cannot be opened as well as for an empty one.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

// Mode 0600 passes and 0640 fails on the group's read bit. The owner must be able to read, so mode
// 000 and a missing file, which have no bits at all, fail too.
bool isOwnerOnly(const QString &path)
{
    const auto others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
        | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    const auto perms = QFile::permissions(path);
    return (perms & QFileDevice::ReadOwner) && !(perms & others);
}

// Opens an existing file the way a start does, without an instance directory. A null result means
// that init or the load failed, so callers must check the pointer before they use it.
std::unique_ptr<SM> loadedStore(const QString &path)
{
    auto store = std::make_unique<SM>();
    if (store->init(path) != SM::SettingsOk)
        return nullptr;
    if (store->loadFromFile() != SM::SettingsOk)
        return nullptr;
    return store;
}

// Fills every record with values other than the defaults.
void fillNonDefaults(SM &m)
{
    // Needs a store that already holds the defaults: the code below writes to the last station,
    // the first schedule, equalizer band 3 and MIDI command 14 without checking that they exist.
    SM::ServerSettings server;
    // A comma separates list items in the ini format, so this name comes back whole only if it is
    // quoted on writing.
    server.name = QStringLiteral("Main, backup");
    server.address = QStringLiteral("127.0.0.1");
    server.mountpoint = QStringLiteral("/live");
    server.password = QStringLiteral("@secret");
    server.port = 65535;
    server.serverType = 5;
    server.useEncryption = true;
    server.rtmpVideoFps = 30;
    // The second server is left as constructed, so the round trip also covers an untouched record
    // behind a filled one.
    m.serverSettingsList = { server, SM::ServerSettings() };

    EncoderSettings opus;
    opus.name = QStringLiteral("Talk");
    opus.codec = Encoder::OPUS;
    opus.opus.bitRate = 64;
    opus.opus.optimization = 1;
    EncoderSettings vorbis;
    vorbis.name = QStringLiteral("Ogg");
    vorbis.codec = Encoder::VORBIS;
    // 0.3 has no exact binary form. The value compares equal after a reload only if the stored
    // text leads back to the same float.
    vorbis.vorbis.vbrQuality = 0.3f;
    EncoderSettings mp3;
    mp3.name = QStringLiteral("MP3");
    mp3.mp3.lowPassFreq = 15.5;
    mp3.mp3.lowPassFreqActive = true;
    m.encoderSettingsList.append({ opus, vorbis, mp3 });

    m.stationSettingsList.last().name = QStringLiteral("Morning, drive");
    m.stationSettingsList.last().infoLabelType = 2;
    m.schedulerSettingsList.first().time = QTime(23, 30);
    // The stop time is earlier than the start time, as in a show that runs past midnight. Storing
    // must neither swap nor adjust the two.
    m.schedulerSettingsList.first().stopTime = QTime(0, 30);
    // Must come back as two entries; an unescaped comma in the first would make it three.
    m.schedulerSettingsList.first().streamerList = { QStringLiteral("a,b"), QStringLiteral("c") };

    m.equalizerSettings.bands[3] = -4.5;
    m.equalizerSettings.isEnabled = true;
    m.compressorSettings.attack = 0.002f;
    m.limiterSettings.ceiling = -1.5f;
    m.vst3FxSettings.plugins.append({ SM::createVst3SlotId(), QStringLiteral("/p/x.vst3"),
        QStringLiteral("ABCDEF0123456789ABCDEF0123456789"), false, true, false });
    // A negative coordinate is a valid place, for example on a screen to the left of the main one,
    // and must keep its sign.
    m.vst3FxSettings.plugins.last().editorPosition = QPoint(-40, 1200);
    m.mixerSettings.crossFader = 0.25f;
    // The second hex escape ends at the g, which is no hex digit, so the data is the five bytes 01
    // 02 g e o. The explicit length leaves out the terminating null.
    m.mixerSettings.windowGeometry = QByteArray("\x01\x02geo", 5);
    // The 0 in the middle has to keep its place, or the pad behind it would move up by one.
    m.playerSettings.soundboardPads = { 5, 0, 17 };
    m.playerSettings.crossfadeMode = 3;
    m.playerSettings.showsFolder = QStringLiteral("/shows");
    m.streamSettings.reconnectDelay = 2.5;
    m.recordSettings.infoLabelType = 2;
    m.audioSettings.input1.name = QStringLiteral("[ALSA] USB");
    m.audioSettings.input2.sumLRToMono = true;
    m.audioSettings.monitor.rightChannelIndex = 3;
    m.audioSettings.duckingEnvelopeAttack = 0.02;
    m.songUpdateSettings.protocol = QStringLiteral("TCP");
    m.songProtocolSettings.delimiter = QStringLiteral("TAB");
    m.networkControlSettings.allowFrom = QStringLiteral("Network");
    m.webRemoteSettings.cloudDeviceId = QStringLiteral("dev-1");
    m.midiControlSettings.deviceName = QStringLiteral("nanoKONTROL");
    // 0xB0 is the MIDI status of a control change. Index 14 is the crossfader, as
    // midiCommandsMergeByName checks.
    m.midiControlSettings.MIDICommands[14].messageType = 0xB0;
    m.midiControlSettings.MIDICommands[14].channel = 16;
    m.midiControlSettings.MIDICommands[14].mode = CommandMode::RelativeBinaryOffset;
    m.orvixLinkSettings.listenPort = 9100;
    m.notificationSettings.httpMethod = QStringLiteral("POST");
    m.securitySettings.allowExpiredCertificates = true;
    m.miscSettings.windowGeometry = QRect(10, 20, 800, 600);
    m.miscSettings.confirmOnCloseMode = 7;
    m.miscSettings.uiScalePercent = 400;
}

} // namespace

class TestSettingsManager : public QObject
{
    Q_OBJECT

private:
    // Lives as long as the test object and is removed with it. Files of one case are still there
    // when the next one runs, hence the distinct names.
    QTemporaryDir m_dir;
    QString path(const QString &name) const { return m_dir.filePath(name); }

private slots:
    void newFileGetsTheDefaults()
    {
        const QString file = path(QStringLiteral("new/ORVIX.ini"));
        // init refuses a path whose directory does not exist, so the folder has to be made first.
        // The file itself is left for the load to create.
        QVERIFY(QDir().mkpath(QFileInfo(file).absolutePath()));
        SM store;
        // Must be set before the load, because the first-run folders checked below (recordings and
        // song protocol) are derived from it.
        store.setInstanceDirectory(QFileInfo(file).absolutePath());
        QCOMPARE(store.init(file), SM::SettingsOk);
        QCOMPARE(store.loadFromFile(), SM::SettingsOk);

        // A separate QSettings shows the keys as stored, independent of how the store reads them.
        QSettings raw(file, QSettings::IniFormat);
        QCOMPARE(raw.value("settingsVersion").toInt(), 9);
        const QStringList names
            = { "MP3 Encoder (default)", "AAC Encoder (default)", "Opus Encoder (default)",
                  "Vorbis Encoder (default)", "FLAC Encoder (default)", "WAV Encoder (default)" };
        // The order of the list is not the order of the codec numbers: Opus stands third with
        // number 3, and Vorbis fourth with number 2.
        const QList<int> codecs = { 0, 1, 3, 2, 4, 5 };
        QCOMPARE(raw.value("Encoder/size").toInt(), 6);
        for (int i = 0; i < 6; ++i) {
            // QSettings counts array elements from 1 and the lists here count from 0, so entry i
            // is found under i + 1.
            QCOMPARE(raw.value(QStringLiteral("Encoder/%1/name").arg(i + 1)).toString(), names[i]);
            QCOMPARE(raw.value(QStringLiteral("Encoder/%1/codec").arg(i + 1)).toInt(), codecs[i]);
        }
        QCOMPARE(raw.value("StreamerWidget/1/name").toString(), QStringLiteral("Station #1"));
        QCOMPARE(raw.value("StreamerWidget/1/encoderName").toString(),
            QStringLiteral("MP3 Encoder (default)"));
        QCOMPARE(raw.value("Scheduler/size").toInt(), 2);
        QCOMPARE(raw.value("Scheduler/2/name").toString(), QStringLiteral("Scheduler #2"));
        // Schedules refer to stations by name, so the default schedule has to carry the exact name
        // of the default station.
        QCOMPARE(
            raw.value("Scheduler/1/streamerList").toStringList(), QStringList { "Station #1" });
        QCOMPARE(raw.value("Scheduler/1/isEnabled").toBool(), false);
        QCOMPARE(raw.value("MIDIControlSettings/MIDICommands/size").toInt(), 32);
        QCOMPARE(raw.value("RecordSettings/folder").toString(),
            QFileInfo(file).absolutePath() + "/recordings/");
        QCOMPARE(raw.value("SongProtocolSettings/folder").toString(),
            QFileInfo(file).absolutePath() + "/");
        QVERIFY(isOwnerOnly(file));
        // The start time is cut to the full minute.
        QCOMPARE(store.schedulerSettingsList.at(0).time.second(), 0);
    }

    // A first save cut short by a kill used to leave an empty file, which then
    // counted as a configuration: the first-run defaults were never written.
    void emptyFirstFileGetsTheDefaults_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("empty file") << "plain";
        // Its mode must not pass to the new file through the atomic replace.
        QTest::newRow("empty file, no permissions") << "mode 000";
        // Start-up reads a few keys first; the toolkit then serves its cache.
        QTest::newRow("empty file, read before") << "read before";
        QTest::newRow("empty file at the default location") << "default";
    }
    void emptyFirstFileGetsTheDefaults()
    {
        QFETCH(QString, kind);
        // The row's tag is part of the folder name, which gives each row a file of its own.
        QString file = path(QStringLiteral("empty-%1/ORVIX.ini").arg(QTest::currentDataTag()));
        // A store that is only initialised with an empty path tells where the default file
        // belongs. Nothing may exist there yet: init alone must not create it, and the truncation
        // below would destroy its content.
        if (kind == "default") {
            SM locate;
            QCOMPARE(locate.init(QString()), SM::SettingsOk);
            file = locate.getPath();
            QVERIFY(!QFileInfo::exists(file));
        }
        QVERIFY(QDir().mkpath(QFileInfo(file).absolutePath()));
        {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        }
        // The test macros leave the function on failure, so a guard does the removal. A file left
        // at the default location would be picked up by later stores that are initialised with an
        // empty path.
        const auto removeDefault = qScopeGuard([&] {
            if (kind == "default")
                QFile::remove(file);
        });
        if (kind == "mode 000")
            QVERIFY(QFile::setPermissions(file, {}));
        if (kind == "read before") {
            const QSettings early(file, QSettings::IniFormat);
            early.value("MiscSettings/themeName");
        }
        SM store;
        store.setInstanceDirectory(QFileInfo(file).absolutePath());
        // The default row passes the empty path again, so that the store finds the file by its own
        // search and not by being told.
        QCOMPARE(store.init(kind == "default" ? QString() : file), SM::SettingsOk);
        QCOMPARE(store.loadFromFile(), SM::SettingsOk);
        // Six encoders mean that the empty file was treated as a first run. Read as a
        // configuration, it would have given no such list.
        QCOMPARE(store.encoderSettingsList.size(), 6);

        QVERIFY(isOwnerOnly(file));
        QSettings raw(file, QSettings::IniFormat);
        QCOMPARE(raw.value("settingsVersion").toInt(), 9);
        QCOMPARE(raw.value("Encoder/size").toInt(), 6);
        QCOMPARE(raw.value("StreamerWidget/1/name").toString(), QStringLiteral("Station #1"));

        // Once written, the file is the user's: the next start loads it.
        SM again;
        QCOMPARE(again.init(kind == "default" ? QString() : file), SM::SettingsOk);
        QCOMPARE(again.loadFromFile(), SM::SettingsOk);
        // setDefaultSettings appends a station on each call, so a second station here would mean
        // that the defaults had been applied again on top of the loaded file.
        QCOMPARE(again.stationSettingsList.size(), 1);
    }

    void defaultsAreClearedOrAppended()
    {
        SM store;
        // Without init the call must fail and leave the lists alone, not fill them halfway.
        QCOMPARE(store.setDefaultSettings(), SM::SettingsNotInitialized);
        QVERIFY(store.getLastErrorCode() != 0);
        QVERIFY(store.encoderSettingsList.isEmpty());

        QCOMPARE(store.init(path("twice.ini")), SM::SettingsOk);
        QCOMPARE(store.setDefaultSettings(), SM::SettingsOk);
        QCOMPARE(store.setDefaultSettings(), SM::SettingsOk);
        // The encoder list is replaced and stays at 6, while stations and schedules are appended:
        // 1 + 1 = 2 and 2 + 2 = 4.
        QCOMPARE(store.encoderSettingsList.size(), 6);
        QCOMPARE(store.stationSettingsList.size(), 2);
        QCOMPARE(store.schedulerSettingsList.size(), 4);
        // Index 2 is the first schedule of the second call. By then two stations exist, and a
        // default schedule takes in the names of them all.
        QCOMPARE(store.schedulerSettingsList.at(2).streamerList.size(), 2);
    }

    void noMusicFolderFallsBack()
    {
        // Without an instance the recordings go to the music folder; with none
        // known the documented fallback applies and the call still succeeds.
        SM store;
        QCOMPARE(store.init(path("music.ini")), SM::SettingsOk);
        const QString music = QStandardPaths::writableLocation(QStandardPaths::MusicLocation);
        QCOMPARE(store.setDefaultSettings(), SM::SettingsOk);
        // Which branch runs depends on the machine: QStandardPaths gives an empty string if it
        // cannot determine the location.
        if (music.isEmpty()) {
            QCOMPARE(store.recordSettings.folder, QStringLiteral("/ORVIX recordings/"));
            // The message is set although the call returned SettingsOk, so the return value
            // decides on success, not the presence of a message.
            QVERIFY(store.getLastErrorMessage().endsWith("Failed to get location of music folder"));
        } else {
            QCOMPARE(store.recordSettings.folder, music + "/ORVIX recordings/");
        }
    }

    void loadThenSaveIsByteIdentical()
    {
        const QString file = path("golden.ini");
        SM original;
        QCOMPARE(original.init(file), SM::SettingsOk);
        // Has to come first, as fillNonDefaults edits entries that the defaults create.
        original.setDefaultSettings();
        fillNonDefaults(original);
        QCOMPARE(original.saveToFile(), SM::SettingsOk);
        const QByteArray written = readAll(file);

        auto loaded = loadedStore(file);
        QVERIFY(loaded);
        // The second store overwrites the file it was loaded from, so the bytes written by the
        // first one are kept in memory for the comparison.
        QCOMPARE(loaded->saveToFile(), SM::SettingsOk);
        // Catches keys that are lost, renamed or formatted differently on the second pass.
        // Passwords are stored in a protected form (see upgradeWaitsForTheSave), so that form has
        // to come out the same again too.
        QCOMPARE(readAll(file), written);

        // Equal bytes are not enough: a field that is neither saved nor loaded would leave the
        // file identical. Comparing the records with the original finds such a gap.
        QCOMPARE(loaded->serverSettingsList, original.serverSettingsList);
        QCOMPARE(loaded->encoderSettingsList, original.encoderSettingsList);
        QCOMPARE(loaded->stationSettingsList, original.stationSettingsList);
        QCOMPARE(loaded->schedulerSettingsList, original.schedulerSettingsList);
        QVERIFY(loaded->equalizerSettings == original.equalizerSettings);
        QVERIFY(loaded->compressorSettings == original.compressorSettings);
        QVERIFY(loaded->limiterSettings == original.limiterSettings);
        QVERIFY(loaded->vst3FxSettings == original.vst3FxSettings);
        QVERIFY(loaded->mixerSettings == original.mixerSettings);
        QVERIFY(loaded->playerSettings == original.playerSettings);
        QVERIFY(loaded->streamSettings == original.streamSettings);
        QVERIFY(loaded->recordSettings == original.recordSettings);
        QVERIFY(loaded->audioSettings == original.audioSettings);
        QVERIFY(loaded->songUpdateSettings == original.songUpdateSettings);
        QVERIFY(loaded->songProtocolSettings == original.songProtocolSettings);
        QVERIFY(loaded->networkControlSettings == original.networkControlSettings);
        QVERIFY(loaded->webRemoteSettings == original.webRemoteSettings);
        QVERIFY(loaded->midiControlSettings == original.midiControlSettings);
        QVERIFY(loaded->orvixLinkSettings == original.orvixLinkSettings);
        QVERIFY(loaded->notificationSettings == original.notificationSettings);
        QVERIFY(loaded->securitySettings == original.securitySettings);
        QVERIFY(loaded->miscSettings == original.miscSettings);
    }

    // The files in data/ were written by an earlier version of the store: a
    // file with every key away from its default, and the first-run file. The
    // store must read and write them byte for byte as it did.
    void filesReadAndWriteAsBefore_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::newRow("every key changed, read and written") << "rich.ini";
        QTest::newRow("first run") << "first-run.ini";
    }
    void filesReadAndWriteAsBefore()
    {
        QFETCH(QString, fixture);
        const QString source = QFINDTESTDATA("data/" + fixture);
        QVERIFY(!source.isEmpty());
        // The stored files hold markers where absolute paths stood. They are replaced by this
        // run's directories before the comparison, as the store writes real paths.
        const QByteArray expected = readAll(source)
                                        .replace("@DIR@", m_dir.path().toUtf8())
                                        .replace("@HOME@", QDir::homePath().toUtf8());
        // The rich file is copied first, because the save would otherwise overwrite the test data
        // itself.
        if (fixture == "rich.ini") {
            const QString file = path("rich-source.ini");
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(expected);
            f.close();
            auto loaded = loadedStore(file);
            QVERIFY(loaded);
            QCOMPARE(loaded->saveToFile(), SM::SettingsOk);
            QCOMPARE(readAll(file), expected);
        } else {
            // The first-run file is not read at all: the store has to produce it from nothing, in
            // a folder that serves as the instance directory.
            const QString fresh = path("fresh/ORVIX.ini");
            QVERIFY(QDir().mkpath(QFileInfo(fresh).absolutePath()));
            SM store;
            store.setInstanceDirectory(QFileInfo(fresh).absolutePath());
            QCOMPARE(store.init(fresh), SM::SettingsOk);
            QCOMPARE(store.loadFromFile(), SM::SettingsOk);
            // The first schedules start at the minute of the first run.
            const auto withoutNow = [](QByteArray ini) {
                // Matches array keys at the start of a line. A line such as 1\time=08:15 becomes
                // 1\time=@NOW@, while a longer key that merely ends in time stays as it is,
                // because the backslash must stand right before the word.
                static const QRegularExpression now(QStringLiteral("(\\n\\d+\\\\(?:date|time)=)[^\\n]*"));
                return QString::fromUtf8(ini).replace(now, QStringLiteral("\\1@NOW@")).toUtf8();
            };
            // Both sides pass through the filter, since the expected file carries the time of its
            // own first run.
            QCOMPARE(withoutNow(readAll(fresh)), withoutNow(expected));
        }
    }

    void onlyTheOwnCodecIsStored()
    {
        const QString file = path("codec.ini");
        // The codecs share key names such as bitRate and quality, and the codec number decides
        // which record receives them. Number 3 is Opus, and stereoMode is not among the keys
        // stored for it.
        writeIni(file,
            { { "settingsVersion", 9 }, { "Encoder/size", 1 }, { "Encoder/1/name", "Opus" },
                { "Encoder/1/codec", 3 }, { "Encoder/1/bitRate", 96 }, { "Encoder/1/quality", 5 },
                { "Encoder/1/stereoMode", 2 } });
        auto store = loadedStore(file);
        QVERIFY(store);
        const EncoderSettings &e = store->encoderSettingsList.at(0);
        QCOMPARE(int(e.codec), int(Encoder::OPUS));
        QCOMPARE(e.opus.bitRate, 96);
        QCOMPARE(e.opus.quality, 5);
        // The MP3 record keeps its defaults 128, 3 and 0, although the file has bitRate 96,
        // quality 5 and stereoMode 2 under the same names.
        QCOMPARE(e.mp3.bitRate, 128);
        QCOMPARE(e.mp3.quality, 3);
        QCOMPARE(e.mp3.stereoMode, 0);

        QCOMPARE(store->saveToFile(), SM::SettingsOk);
        QSettings raw(file, QSettings::IniFormat);
        raw.beginGroup("Encoder/1");
        QStringList keys = raw.childKeys();
        keys.sort();
        // The save also removes keys that do not belong to the codec: stereoMode was in the file
        // and is gone, while the missing Opus keys have been added.
        QCOMPARE(keys,
            QStringList({ "bitRate", "codec", "encodingMode", "maxBandwidth", "name",
                "optimization", "quality", "sampleRate" }));
    }

    void specialReadRules()
    {
        // Has to exist on disk, because an old show directory is adopted only if it is there;
        // missingShowsFolderWithoutExistingDirectory covers the other case.
        const QString existing = m_dir.filePath("showsDir");
        QVERIFY(QDir().mkpath(existing));
        const QString file = path("rules.ini");
        writeIni(file,
            { { "settingsVersion", 9 }, { "AudioSettings/input2Name", "[ASIO] Fireface" },
                { "AudioSettings/monitorName", "[DirectSound] Speakers" },
                { "AudioSettings/enableASIO", false }, { "AudioSettings/sampleRate", "fast" },
                { "WebRemoteSettings/allowFrom", "Network" },
                { "WebRemoteSettings/password", "pw" },
                { "NetworkControlSettings/allowFrom", "Network" }, { "Player/crossfadeMode", 7 },
                { "Player/showEndAction", -1 }, { "Player/libraryImportMode", 2 },
                { "Player/playbackMode", 1 }, { "Player/lastShowListDir", existing },
                { "Equalizer/bands", QVariantList { 1.0, 2.0, 3.0, 4.0 } },
                { "Vst3Fx/plugins/size", 3 }, { "Vst3Fx/plugins/1/slotId", "" },
                { "Vst3Fx/plugins/1/pluginPath", "/a.vst3" },
                { "Vst3Fx/plugins/2/slotId", "../../escape" },
                { "Vst3Fx/plugins/2/pluginPath", "/b.vst3" },
                { "Vst3Fx/plugins/3/slotId", QUuid::createUuid().toString(QUuid::WithoutBraces) },
                { "Vst3Fx/plugins/3/pluginPath", "" }, { "StreamerServer/size", 1 },
                { "StreamerServer/1/name", "s" }, { "StreamerWidget/size", 2 },
                { "StreamerWidget/1/name", "One" }, { "StreamerWidget/2/name", "Two" },
                { "Scheduler/size", 0 } });
        auto store = loadedStore(file);
        QVERIFY(store);
        const SM::AudioSettings &a = store->audioSettings;
        // The file says false, but input 2 is an [ASIO] device, and the prefix wins. The monitor's
        // [DirectSound] prefix switches on includeDirectSound in the same way.
        QVERIFY(a.enableASIO);
        QVERIFY(a.includeDirectSound);
        // Text that is no number reads as 0.
        QCOMPARE(a.sampleRate, 0);
        // This value is turned into Disabled for the web remote while its password is kept. The
        // network control record accepts the same word.
        QCOMPARE(store->webRemoteSettings.allowFrom, QStringLiteral("Disabled"));
        QCOMPARE(store->webRemoteSettings.password, QStringLiteral("pw"));
        QCOMPARE(store->networkControlSettings.allowFrom, QStringLiteral("Network"));
        // The values 7, -1 and 2 lie outside what these three fields accept and fall back to 0.
        // The limits differ by field: crossfadeMode 3 survives the round trip in
        // loadThenSaveIsByteIdentical.
        QCOMPARE(store->playerSettings.crossfadeMode, 0);
        QCOMPARE(store->playerSettings.showEndAction, 0);
        QCOMPARE(store->playerSettings.libraryImportMode, 0);
        QCOMPARE(store->playerSettings.playbackMode, 1);
        // The folder was given under the key lastShowListDir and arrives in showsFolder.
        QCOMPARE(store->playerSettings.showsFolder, existing);
        // A short list is filled up with zeros to ten bands, so code that indexes the bands does
        // not depend on the length in the file.
        QCOMPARE(store->equalizerSettings.bands, QList<double>({ 1, 2, 3, 4, 0, 0, 0, 0, 0, 0 }));
        QCOMPARE(store->songProtocolSettings.folder, store->getDefaultDocumentsFolder());
        QCOMPARE(store->songProtocolSettings.folder.right(1), QStringLiteral("/"));

        const auto &plugins = store->vst3FxSettings.plugins;
        // The third slot has a valid id but an empty plug-in path and is dropped. The first two
        // have a path and stay, with new ids in place of the empty and the malformed one.
        QCOMPARE(plugins.size(), 2);
        for (const auto &slot : plugins) {
            QVERIFY2(SM::isValidVst3SlotId(slot.slotId), qPrintable(slot.slotId));
            // Ids are kept in the form without braces, the same form the file uses for its valid
            // id.
            QVERIFY(!slot.slotId.contains('{'));
        }
        QCOMPARE(plugins.at(1).pluginPath, QStringLiteral("/b.vst3"));

        const SM::ServerSettings &server = store->serverSettingsList.at(0);
        // The element has only a name, so these are the values that missing keys of a server lead
        // to.
        QCOMPARE(server.port, 0u);
        QCOMPARE(server.serverType, 1);
        QCOMPARE(server.rtmpImageSource, 2);
        // A stored schedule count of 0 is not taken as an empty list: two schedules are created,
        // each set up with the names of all loaded stations.
        QCOMPARE(store->schedulerSettingsList.size(), 2);
        QCOMPARE(store->schedulerSettingsList.at(1).streamerList, QStringList({ "One", "Two" }));

        // What the read rules corrected has to reach the file with the next save, or each start
        // would have to correct it again.
        QCOMPARE(store->saveToFile(), SM::SettingsOk);
        QSettings raw(file, QSettings::IniFormat);
        QCOMPARE(raw.value("AudioSettings/enableASIO").toBool(), true);
        // includeDirectSound follows from the device names on each load, so it has no key of its
        // own.
        QVERIFY(!raw.contains("AudioSettings/includeDirectSound"));
        QVERIFY(!raw.contains("AudioSettings/monitorSumLRToMono"));
        QCOMPARE(raw.value("WebRemoteSettings/allowFrom").toString(), QStringLiteral("Disabled"));
        // The replacement id is stored, so the slot keeps the same id at the next start and does
        // not get a fresh one each time.
        QCOMPARE(raw.value("Vst3Fx/plugins/1/slotId").toString(), plugins.at(0).slotId);
        QCOMPARE(raw.value("Vst3Fx/plugins/size").toInt(), 2);
    }

    void hostApiPrefixesAreCaseSensitive()
    {
        const QString file = path("case.ini");
        writeIni(file,
            { { "settingsVersion", 9 }, { "AudioSettings/input1Name", "[asio] x" },
                { "AudioSettings/input2Name", "[directsound] y" },
                { "AudioSettings/enableASIO", false } });
        auto store = loadedStore(file);
        QVERIFY(store);
        // Same setup as in specialReadRules but with lower-case prefixes: they do not count, and
        // the stored false stands.
        QVERIFY(!store->audioSettings.enableASIO);
        QVERIFY(!store->audioSettings.includeDirectSound);
    }

    void missingShowsFolderWithoutExistingDirectory()
    {
        const QString file = path("shows.ini");
        writeIni(file, { { "settingsVersion", 9 }, { "Player/lastShowListDir", "/no/such/dir" } });
        auto store = loadedStore(file);
        QVERIFY(store);
        // A directory that is not there is dropped in favour of an empty string, so a dead path is
        // not carried on.
        QCOMPARE(store->playerSettings.showsFolder, QString());
    }

    void midiCommandsMergeByName()
    {
        const QString file = path("midi.ini");
        const QString pre = QStringLiteral("MIDIControlSettings/MIDICommands/");
        // Of the five entries, the first sets the crossfader. The second uses its display name and
        // the third a different case, and neither matches. The last two name the same command, so
        // the later one wins.
        writeIni(file,
            { { "settingsVersion", 9 }, { pre + "size", 5 },
                { pre + "1/commandName", "Crossfader" }, { pre + "1/messageNumber", 300 },
                { pre + "1/isEnabled", true }, { pre + "2/commandName", "Mixer Crossfader" },
                { pre + "2/messageNumber", 99 }, { pre + "3/commandName", "crossfader" },
                { pre + "3/channel", 9 }, { pre + "4/commandName", "Deck B Live" },
                { pre + "4/channel", 3 }, { pre + "5/commandName", "Deck B Live" },
                { pre + "5/channel", 4 }, { pre + "5/mode", 2 } });
        auto store = loadedStore(file);
        QVERIFY(store);
        const auto &commands = store->midiControlSettings.MIDICommands;
        QCOMPARE(commands.size(), 32);
        QCOMPARE(commands.at(14).name, QString::fromLatin1(MIDICommandNames::Crossfader));
        QCOMPARE(commands.at(14).displayName, QStringLiteral("Mixer Crossfader"));
        // The number is cut to eight bits: 300 - 256 = 44. The 99 of the entry with the display
        // name had no effect.
        QCOMPARE(int(commands.at(14).messageNumber), 44);
        // Still 0, so the channel 9 given under the lower-case name was ignored.
        QCOMPARE(commands.at(14).channel, 0);
        QVERIFY(commands.at(14).isEnabled);
        QCOMPARE(commands.at(29).name, QString::fromLatin1(MIDICommandNames::DeckBLive));
        QCOMPARE(int(commands.at(29).channel), 4);
        QCOMPARE(commands.at(29).mode, CommandMode::RelativeBinaryOffset);
        // Commands that the file does not mention keep the numbers of the built-in table.
        QCOMPARE(int(commands.at(0).messageNumber), 1);
        QCOMPARE(int(commands.at(8).messageNumber), 18);
        // The file has no key for these properties; they belong to the command and come from the
        // built-in table.
        QCOMPARE(commands.at(6).widgetType, MIDIWidgetType::SliderSpinBox);
        QVERIFY(commands.at(6).softTakeover && !commands.at(6).noteOnSupported);
        QVERIFY(!commands.at(0).softTakeover && commands.at(0).noteOnSupported);

        QCOMPARE(store->saveToFile(), SM::SettingsOk);
        QSettings raw(file, QSettings::IniFormat);
        // The save writes the full table of 32, not the five entries that were read. Stored
        // element 15 is index 14.
        QCOMPARE(raw.value(pre + "size").toInt(), 32);
        QCOMPARE(
            raw.value(pre + "1/commandName").toString(), QStringLiteral("Connect all Stations"));
        QCOMPARE(raw.value(pre + "15/messageNumber").toInt(), 44);
        QVERIFY(!raw.contains(pre + "33/commandName"));

        store->midiControlSettings.deviceName = QStringLiteral("dev");
        store->setDefaultMidiCommands();
        // Resets the command table, here the crossfader from 44 to its default 13, but leaves the
        // chosen device alone.
        QCOMPARE(int(store->midiControlSettings.MIDICommands.at(14).messageNumber), 13);
        QCOMPARE(store->midiControlSettings.deviceName, QStringLiteral("dev"));
    }

    void arraysFollowTheirRemovalRules()
    {
        const QString file = path("arrays.ini");
        SM store;
        QCOMPARE(store.init(file), SM::SettingsOk);
        store.setDefaultSettings();
        // The first save stores two servers, eight pads and two plug-ins. The second stores fewer
        // of each, which shows what happens to the elements left over.
        store.serverSettingsList = { SM::ServerSettings(), SM::ServerSettings() };
        store.playerSettings.soundboardPads = { 1, 2, 3, 4, 5, 6, 7, 8 };
        store.vst3FxSettings.plugins = { { SM::createVst3SlotId(), "/a", "A", true, false, false },
            { SM::createVst3SlotId(), "/b", "B", true, false, false } };
        QCOMPARE(store.saveToFile(), SM::SettingsOk);

        store.serverSettingsList.clear();
        store.playerSettings.soundboardPads.resize(4);
        store.vst3FxSettings.plugins.removeLast();
        QCOMPARE(store.saveToFile(), SM::SettingsOk);

        QSettings raw(file, QSettings::IniFormat);
        QCOMPARE(raw.value("StreamerServer/size").toInt(), 0);
        raw.beginGroup("StreamerServer");
        // Leftover servers are removed entirely, so no old element with its password stays behind
        // the size of 0.
        QCOMPARE(raw.childGroups(), QStringList());
        raw.endGroup();
        QCOMPARE(raw.value("Player/soundboardPads/size").toInt(), 4);
        QCOMPARE(raw.value("Player/soundboardPads/8/uid").toInt(), 8); // stale, ignored
        QCOMPARE(raw.value("Vst3Fx/plugins/size").toInt(), 1);
        // Pads and plug-ins only get a smaller size. Their old elements stay in the file, and a
        // reader has to stop at the size.
        QCOMPARE(raw.value("Vst3Fx/plugins/2/pluginPath").toString(), QStringLiteral("/b"));

        auto again = loadedStore(file);
        QVERIFY(again);
        // The load honours the size: pads 5 to 8 are still in the file and do not come back.
        QCOMPARE(again->playerSettings.soundboardPads, QList<int>({ 1, 2, 3, 4 }));
        QCOMPARE(again->vst3FxSettings.plugins.size(), 1);
        QVERIFY(again->serverSettingsList.isEmpty());
    }

    // An editor's place is written once known; the old place of an element
    // never passes to the slot that takes its index, and a value that is no
    // point reads as none.
    void vst3EditorPositionStaysWithItsSlot()
    {
        const QString file = path("editor-positions.ini");
        SM store;
        QCOMPARE(store.init(file), SM::SettingsOk);
        store.setDefaultSettings();
        SM::Vst3PluginSlot placed { SM::createVst3SlotId(), "/a", "A", true, true, false };
        placed.editorPosition = QPoint(-40, 1200);
        // Has no editor position, which differs from a position of 0,0: the field is empty and no
        // key is written for it.
        const SM::Vst3PluginSlot unplaced { SM::createVst3SlotId(), "/b", "B", true, false, false };
        store.vst3FxSettings.plugins = { placed, unplaced };
        QCOMPARE(store.saveToFile(), SM::SettingsOk);
        {
            QSettings raw(file, QSettings::IniFormat);
            QCOMPARE(raw.value("Vst3Fx/plugins/1/editorPosition").toPoint(), QPoint(-40, 1200));
            QVERIFY(!raw.contains("Vst3Fx/plugins/2/editorPosition"));
        }

        // The second slot moves to index 1, where the file still has the position of the first.
        // Old plug-in elements are not cleared as a whole, so the save has to remove this key, or
        // the slot would take over -40,1200.
        store.vst3FxSettings.plugins = { unplaced };
        QCOMPARE(store.saveToFile(), SM::SettingsOk);
        auto again = loadedStore(file);
        QVERIFY(again);
        QCOMPARE(again->vst3FxSettings.plugins.size(), 1);
        // The id proves that this is the slot without a position and not the old first one.
        QCOMPARE(again->vst3FxSettings.plugins.at(0).slotId, unplaced.slotId);
        QVERIFY(!again->vst3FxSettings.plugins.at(0).editorPosition);

        // Adds just this one key to the file; slot id, path and array size stay, so the slot
        // itself still loads.
        writeIni(file, { { "Vst3Fx/plugins/1/editorPosition", "top left" } });
        auto edited = loadedStore(file);
        QVERIFY(edited);
        QCOMPARE(edited->vst3FxSettings.plugins.size(), 1);
        QVERIFY(!edited->vst3FxSettings.plugins.at(0).editorPosition);
    }

    void forgedArraySizesAreBounded()
    {
        const QString file = path("forged.ini");
        writeIni(file,
            { { "settingsVersion", 2 }, // the schedule upgrade rewrites its array
                { "StreamerServer/size", 2000000000 }, { "StreamerServer/1/name", "first" },
                { "Scheduler/size", 2000000000 }, { "Scheduler/1500/name", "far" },
                { "Player/soundboardPads/size", 2000000000 },
                { "MIDIControlSettings/MIDICommands/size", 2000000000 } });
        // Each call stands for one message, and the test fails if it does not arrive, so the four
        // warnings are required. Loading the schedules adds none, since the upgrade step has by
        // then rewritten that array with a true size.
        for (int i = 0; i < 4; ++i) // upgrade step, servers, pads, MIDI commands
            QTest::ignoreMessage(
                QtWarningMsg, QRegularExpression("^Settings array .* claims 2000000000"));
        auto store = loadedStore(file);
        QVERIFY(store);
        // The claimed two billion are cut to 1000, and the servers without keys are filled with
        // default values.
        QCOMPARE(store->serverSettingsList.size(), 1000);
        QCOMPARE(store->serverSettingsList.first().name, QStringLiteral("first"));
        // An element beyond the limit is still data: the highest one present is number 1500, so
        // reading goes that far and the last name is not lost.
        QCOMPARE(store->schedulerSettingsList.size(), 1500);
        QCOMPARE(store->schedulerSettingsList.last().name, QStringLiteral("far"));
        QCOMPARE(store->playerSettings.soundboardPads.size(), 1000);
        // Entries are merged into the fixed table by name, so a large count cannot make it grow.
        QCOMPARE(store->midiControlSettings.MIDICommands.size(), 32);
    }

    void initRejectsUnusableLocations_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("expected");
        // The %1 stands for the directory, or for the folder row the given path itself, and is
        // filled in by the test.
        QTest::newRow("missing directory") << "missing"
                                           << "Config directory %1 is not readable";
        QTest::newRow("folder path") << "folder"
                                     << "Supplied config file path %1 is a directory";
        QTest::newRow("read-only directory") << "readonly"
                                             << "Config directory %1 is not writeable";
    }

    void initRejectsUnusableLocations()
    {
        QFETCH(QString, kind);
        QFETCH(QString, expected);
        QString file;
        QString arg;
        if (kind == "missing") {
            file = path("no/such/dir/ORVIX.ini");
            arg = QFileInfo(file).absolutePath();
        } else if (kind == "folder") {
            file = path("aFolder");
            QVERIFY(QDir().mkpath(file));
            arg = file;
        } else {
            QString dir = path("ro");
            QVERIFY(QDir().mkpath(dir));
            // Without write permission, but still readable and enterable, so that the check for a
            // writable directory is the one that fails.
            QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
            if (geteuid() == 0) {
                // Permission bits do not bind root; a read-only mount does.
                dir = QStringLiteral("/proc/sys");
                if (QFileInfo(dir).isWritable())
                    QSKIP("no read-only folder available to root");
            }
            file = dir + "/ORVIX.ini";
            arg = dir;
        }
        // A failed init has to leave the store unusable, not half set up: the path stays empty,
        // and a following load is refused with its own message in place of the one from init.
        SM store;
        QCOMPARE(store.init(file), SM::SettingsFileError);
        QCOMPARE(store.getLastErrorMessage(),
            QStringLiteral("SettingsManager::init: ") + expected.arg(arg));
        QCOMPARE(store.getLastErrorCode(), int(SM::SettingsFileError));
        QCOMPARE(store.loadFromFile(), SM::SettingsNotInitialized);
        QVERIFY(store.getLastErrorMessage().endsWith("Settings are not initialized"));
        QCOMPARE(store.getPath(), QString());
        QVERIFY(store.getLastErrorCode() != 0);
    }

    void defaultFileThatCannotBeWritten()
    {
        const QString dir = path("vanishing");
        QVERIFY(QDir().mkpath(dir));
        const QString file = dir + "/ORVIX.ini";
        SM store;
        // Must succeed here, as the directory still exists. The error is meant to show up later,
        // when the load tries to create the default file.
        QCOMPARE(store.init(file), SM::SettingsOk);
        // The folder turns into a plain file after init: nothing can be created in it.
        QVERIFY(QDir(dir).removeRecursively());
        // No file can be created below a plain file, whatever the user's rights, so this works for
        // root as well.
        QFile blocker(dir);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QCOMPARE(store.loadFromFile(), SM::SettingsFileError);
        QCOMPARE(store.getLastErrorMessage(),
            "SettingsManager::loadFromFile: Could not create default config file at path " + file);
        QCOMPARE(store.getLastErrorCode(), int(SM::SettingsFileError));
    }

    void initTwiceWithEmptyPath()
    {
        SM store;
        QCOMPARE(store.init(QString()), SM::SettingsOk);
        const QString first = store.getPath();
        QCOMPARE(store.init(QString()), SM::SettingsOk);
        QCOMPARE(store.getPath(), first);
        // The default location has to lie in the test's own home, so the run does not touch the
        // settings of the person who starts it.
        QVERIFY(first.startsWith(TestGuard::homeDir()));
        QCOMPARE(store.getDefaultConfigDirectory(), QFileInfo(first).absolutePath() + "/");
    }

    void blockedSavingLeavesTheFile()
    {
        const QString file = path("blocked.ini");
        SM store;
        QCOMPARE(store.init(file), SM::SettingsOk);
        QCOMPARE(store.loadFromFile(), SM::SettingsOk);
        store.setSavingBlocked(true);
        // The load has just created the file with the defaults, so these bytes are a complete
        // configuration.
        const QByteArray before = readAll(file);
        QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        store.miscSettings.customWindowTitle = QStringLiteral("changed");
        QTest::ignoreMessage(QtInfoMsg,
            QRegularExpression("^Saving settings is blocked \\(config file was "
                               "replaced by an import\\), not writing"));
        // A blocked save reports success although it writes nothing, so a caller cannot tell from
        // the result that the change is not on disk. The log message is the visible sign.
        QCOMPARE(store.saveToFile(), SM::SettingsOk);
        QCOMPARE(readAll(file), before);
        store.setSavingBlocked(false);
        QCOMPARE(store.saveToFile(), SM::SettingsOk);
        // The changed title was kept in memory while saving was blocked, and the first save
        // afterwards writes it.
        QVERIFY(readAll(file) != before);
    }

    void unparsableFileIsKept_data()
    {
        QTest::addColumn<bool>("readBefore");
        QTest::newRow("first reader") << false;
        // Start-up reads a few keys first; the toolkit then serves its cache.
        QTest::newRow("read before") << true;
    }

    void unparsableFileIsKept()
    {
        QFETCH(bool, readBefore);
        const QString file = path(readBefore ? "broken2.ini" : "broken1.ini");
        // The closing bracket of the first section header is missing. The rest is well formed, so
        // a lenient reader could still take values from it.
        const QByteArray broken = "[General\nsettingsVersion=9\n[MiscSettings]\nthemeName=light\n";
        {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(broken);
        }
        if (readBefore) {
            const QSettings early(file, QSettings::IniFormat);
            early.value("MiscSettings/themeName");
        }
        SM store;
        const SM::ErrorCode init = store.init(file);
        // Where the error surfaces depends on whether init or an earlier reader parsed the file.
        // Both are accepted, as long as one of the two steps reports it.
        if (init == SM::SettingsOk)
            QCOMPARE(store.loadFromFile(), SM::SettingsStatusError);
        else
            QCOMPARE(init, SM::SettingsInitError);
        QVERIFY(store.getLastErrorCode() != 0);
        QCOMPARE(store.loadFromFile(), SM::SettingsStatusError);
        QVERIFY(store.saveToFile() != SM::SettingsOk);
        // Blocking and releasing again must not lift the refusal that follows from the failed
        // load, or the next save would replace the user's file with whatever is in memory.
        store.setSavingBlocked(true);
        store.setSavingBlocked(false);
        QVERIFY(store.saveToFile() != SM::SettingsOk);
        QCOMPARE(readAll(file), broken);
    }

    // A file that failed to load is the user's only copy: nothing the load did
    // (upgrade steps, the plug-in migration) may reach it, neither through the
    // toolkit's own write-back from the event loop nor when the store goes.
    void failedLoadTouchesNothingOnDisk_data()
    {
        QTest::addColumn<QByteArray>("content");
        // Builds a plug-in state with a matching checksum: the compressed data, then its 16-byte
        // MD5, all in Base64. The row thus carries something the migration could act on.
        const QByteArray payload = qCompress(QByteArray("plug-in state"));
        const QByteArray inlineState
            = (payload + QCryptographicHash::hash(payload, QCryptographicHash::Md5)).toBase64();
        // Each row breaks the first header, so the load fails, and adds content that would
        // otherwise set off an upgrade or a migration.
        QTest::newRow("old version")
            << QByteArray("[General\nsettingsVersion=1\n[Equalizer]\nisEnabledForStreaming=true\n"
                          "[StreamerServer]\n1\\password=secret\nsize=1\n[MiscSettings]\n"
                          "confirmOnClose=true\n");
        QTest::newRow("legacy plug-in")
            << QByteArray("[General\nsettingsVersion=9\n[Vst3Fx]\npluginPath=/legacy.vst3\n"
                          "pluginClassUid=0123456789ABCDEF0123456789ABCDEF\npluginState=")
                + inlineState + "\n";
        QTest::newRow("forged version") << QByteArray("[General\nsettingsVersion=-2147483647\n");
    }
    void failedLoadTouchesNothingOnDisk()
    {
        QFETCH(QByteArray, content);
        // A directory of its own, so that the listing at the end must show exactly one file.
        QTemporaryDir dir;
        const QString file = dir.filePath("ORVIX.ini");
        {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
        }
        // Wider than the owner-only mode the store gives its files. A rewrite would show in the
        // mode even if the bytes were the same.
        const auto mode = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
            | QFileDevice::ReadOther;
        QVERIFY(QFile::setPermissions(file, mode));
        const QDateTime modified = QFileInfo(file).lastModified();
        {
            // The store lives in an inner scope, so the checks below also cover what its
            // destruction might write.
            SM store;
            QCOMPARE(store.init(file), SM::SettingsInitError);
            QCOMPARE(store.loadFromFile(), SM::SettingsStatusError);
            QVERIFY(store.saveToFile() != SM::SettingsOk);
            // QSettings writes pending changes from the event loop, so the loop has to run before
            // the file can be called unchanged.
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents();
        }
        QCOMPARE(readAll(file), content);
        QCOMPARE(modeOf(file), mode);
        QCOMPARE(QFileInfo(file).lastModified(), modified);
        // Hidden entries are listed too, which would reveal a lock file, a temporary file or a
        // migrated state left next to the settings.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList { "ORVIX.ini" });
    }

    // A file that loads is written by the next save only, owner-only then.
    void upgradeWaitsForTheSave()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath("ORVIX.ini");
        writeIni(file,
            { { "settingsVersion", 1 }, { "Equalizer/isEnabledForStreaming", true },
                { "StreamerServer/size", 1 }, { "StreamerServer/1/password", "secret" } });
        const auto mode = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
            | QFileDevice::ReadOther;
        QVERIFY(QFile::setPermissions(file, mode));
        const QByteArray before = readAll(file);
        SM store;
        QCOMPARE(store.init(file), SM::SettingsOk);
        QCOMPARE(store.loadFromFile(), SM::SettingsOk);
        // The old key was isEnabledForStreaming. The upgrade has carried its value over in memory,
        // while the file below still has the old content and mode.
        QVERIFY(store.equalizerSettings.isEnabled);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();
        QCOMPARE(readAll(file), before);
        QCOMPARE(modeOf(file), mode);

        QCOMPARE(store.saveToFile(), SM::SettingsOk);
        QVERIFY(isOwnerOnly(file));
        QSettings raw(file, QSettings::IniFormat);
        QCOMPARE(raw.value("settingsVersion").toInt(), 9);
        QVERIFY(!raw.contains("Equalizer/isEnabledForStreaming"));
        // Compared as text, because the written form counts here and toBool() would accept other
        // spellings too.
        QCOMPARE(raw.value("Equalizer/isEnabled").toString(), QStringLiteral("true"));
        // The clear password of the old file is protected by that save.
        QVERIFY(raw.value("StreamerServer/1/password").toString().startsWith("[ORVIX "));
        QVERIFY(!readAll(file).contains("secret"));
        // A fresh store has to get the clear password back from the protected form. value(0) gives
        // a default server if the list is empty, so that case fails the comparison and does not
        // crash.
        SM reread;
        QCOMPARE(reread.init(file), SM::SettingsOk);
        QCOMPARE(reread.loadFromFile(), SM::SettingsOk);
        QCOMPARE(reread.serverSettingsList.value(0).password, QStringLiteral("secret"));
    }

    void pathQueries()
    {
        SM store;
        // These queries work on a store that was never initialised. Without a configured path the
        // library's default applies, with a slash added.
        QCOMPARE(store.getTrackStoreDirectory(), LibraryManager::defaultTrackStorePath() + "/");
        QVERIFY(LibraryManager::defaultTrackStorePath().endsWith("/ORVIX Library"));
        store.playerSettings.trackStorePath = QStringLiteral("/music/store");
        QCOMPARE(store.getTrackStoreDirectory(), QStringLiteral("/music/store/"));
        QVERIFY(SM::getDefaultShowsFolder().endsWith("/ORVIX Shows"));
        // The library asks the shared instance, not the local store, so the path set above has no
        // influence here.
        QCOMPARE(LibraryManager::databasePath(),
            SM::instance()->getTrackStoreDirectory() + "orvix_library.db");

        // The relative name below is resolved against the current directory. The folder inst is
        // not created, so resolving does not depend on its existence.
        QDir::setCurrent(m_dir.path());
        store.setInstanceDirectory(QStringLiteral("inst"));
        const QString inst = m_dir.filePath("inst");
        QCOMPARE(store.getInstanceDirectory(), inst);
        // The instance directory takes precedence: trackStorePath is still /music/store, but the
        // result is the instance.
        QCOMPARE(store.getTrackStoreDirectory(), inst + "/");
        QCOMPARE(store.getDefaultRecordingsFolder(), inst + "/recordings/");
        QCOMPARE(store.getDefaultDocumentsFolder(), inst + "/");
        // An empty string clears the instance and is not resolved to the current directory.
        store.setInstanceDirectory(QString());
        QCOMPARE(store.getInstanceDirectory(), QString());

        QCOMPARE(store.init(path("q.ini")), SM::SettingsOk);
        // From here on the paths follow the file given to init; the cache and the marker lie next
        // to it.
        QCOMPARE(store.getConfigDirectory(), m_dir.path() + "/");
        QCOMPARE(store.getAudioDeviceCachePath(), m_dir.path() + "/audio_devices.cache");
        QCOMPARE(vst3LoadingMarkerPath(store.settings()), m_dir.path() + "/vst3_loading.marker");
    }

    void audioSettingsTravelsAsMetaType()
    {
        SM::instance();
        const QVariant v = QVariant::fromValue(SM::AudioSettings());
        QVERIFY(v.value<SM::AudioSettings>() == SM::AudioSettings());
        // A lookup by name gives an invalid type for a name that is not registered, which the
        // QVariant round trip alone would not reveal.
        QVERIFY(QMetaType::fromName("SettingsManager::AudioSettings").isValid());
        QCOMPARE(SM::instance(), SM::instance());
    }
};

// The core application supplies the event loop that the write-back tests run. The class is
// declared in a source file, so its generated meta-object code has to be included below.
ORVIX_TEST_MAIN_APP(TestSettingsManager, QCoreApplication)
#include "tst_SettingsManager.moc"
