/*
 * Feeds PortAudioWrapper from a fake backend that counts its format queries, so a test can tell
 * rates asked of the library from rates read from the cache file. Many tests enumerate once to
 * fill the cache, change the devices or the file, then enumerate again and compare the query
 * count, names and file contents. Cache files are built and parsed by separate helpers, which lets
 * tests write damaged or invented records. In each test the backend is declared before the wrapper
 * that uses it, so it is destroyed after it.
 */
#include "AudioDeviceCacheFile.h"
#include "MessageCapture.h"
#include "TestGuard.h"

#include "audio/AudioDevice.h"
#include "FakeAudioBackend.h"
#include "audio/PortAudioWrapper.h"

#include <QFile>
#include <QTemporaryDir>

namespace Cache = AudioDeviceCacheFile;

// Device enumeration and the sample-rate probe cache, on a scripted audio
// library whose devices the test adds, changes and takes away.
class TestPortAudioWrapper : public QObject
{
    Q_OBJECT

private:
    // The count is the same for a duplex and an output-only device: probing both standard devices
    // costs 44 queries, probing the card alone 22.
    static constexpr int kQueriesPerDevice = 22;
    // Held by pointer so that init() can replace it; the replaced folder is deleted together with
    // its files.
    std::unique_ptr<QTemporaryDir> m_dir;

    QString cachePath() const { return m_dir->filePath(QStringLiteral("audio_devices.cache")); }

    static QByteArray readFile(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Replaces the whole file. A failed check ends only this helper and marks the test as failed,
    // while the calling test runs on.
    static void writeFile(const QString &path, const QByteArray &data)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(data), data.size());
    }

    // Two ordinary devices: a duplex card and an output-only one.
    static void addStandardDevices(FakeAudioBackend &fake)
    {
        // The default rate has a fraction on purpose: 44100.7 must be reported as 44100, so it is
        // cut off and not rounded up to 44101.
        fake.addDevice(QStringLiteral("ALSA"), QStringLiteral("Card ü"), 2, 2, { 44100, 48000 },
            { 44100, 48000, 96000 }, 44100.7);
        fake.addDevice(
            QStringLiteral("ALSA"), QStringLiteral("Speakers"), 0, 2, {}, { 44100, 48000 });
        // Index 0, the card, becomes the default input and index 1, the speakers, the default
        // output.
        fake.setDefaultDevices(0, 1);
    }

    // Lists the devices once with a fresh wrapper on the cache path.
    static int enumerate(FakeAudioBackend &fake, const QString &cacheFile, bool forceProbe = false,
        QStringList *names = nullptr)
    {
        // Without the reset, the count would include queries from earlier runs on the same
        // backend.
        fake.resetFormatQueries();
        PortAudioWrapper wrapper(0.05f, nullptr, &fake);
        wrapper.setProbeCacheFile(cacheFile);
        if (wrapper.init() != 0 || wrapper.evalAvailableDevices(false, forceProbe) != 0)
            return -1;
        if (names)
            *names = wrapper.getDeviceNames();
        return fake.formatQueries();
    }

private slots:
    // Qt Test calls this before each test function and each data row, so each starts with an empty
    // folder and no cache file.
    void init() { m_dir = std::make_unique<QTemporaryDir>(); }

    void listsUsableDevicesWithDisplayNamesAndRates()
    {
        FakeAudioBackend fake;
        addStandardDevices(fake);
        // The device name has brackets of its own, which must stay intact behind the host API
        // prefix. That prefix is shortened from "Windows WASAPI" to "[WASAPI]".
        fake.addDevice(QStringLiteral("Windows WASAPI"), QStringLiteral("Mic [Loopback]"), 2, 0,
            { 48000 }, {});
        // With no channels in either direction the device is neither listed nor kept in the probe
        // cache, although it has rates.
        fake.addDevice(
            QStringLiteral("ALSA"), QStringLiteral("Silent"), 0, 0, { 48000 }, { 48000 });
        // This one has channels but accepts no rate: it is probed and cached, yet not listed.
        fake.addDevice(QStringLiteral("ALSA"), QStringLiteral("No rates"), 2, 2, {}, {});

        PortAudioWrapper wrapper(0.05f, nullptr, &fake);
        QCOMPARE(wrapper.init(), 0);
        QCOMPARE(wrapper.evalAvailableDevices(false, false), 0);
        QCOMPARE(wrapper.getDeviceNames(),
            (QStringList { "[ALSA] Card ü", "[ALSA] Speakers", "[WASAPI] Mic [Loopback]" }));

        AudioDevice *card = wrapper.getDevice(QStringLiteral("[ALSA] Card ü"), 0);
        QVERIFY(card);
        QCOMPARE(card->deviceIndex(), 0);
        QCOMPARE(card->hostApiName(), QStringLiteral("ALSA"));
        QCOMPARE(card->inputSampleRates(), (QList<int> { 44100, 48000 }));
        QCOMPARE(card->outputSampleRates(), (QList<int> { 44100, 48000, 96000 }));
        QCOMPARE(card->maxInputChannels(), 2);
        QCOMPARE(card->maxOutputChannels(), 2);
        QCOMPARE(card->defaultSampleRate(), 44100);
        // The current rate stays 0 until a stream has been started.
        QCOMPARE(card->currentSampleRate(), 0);
        QVERIFY(card->isDefaultInput());
        QVERIFY(!card->isDefaultOutput());
        QCOMPARE(card->getBufferDuration(), 0.05f);
        QCOMPARE(wrapper.getDefaultInputDevice(), card);

        AudioDevice *loopback = wrapper.getDevice(QStringLiteral("[WASAPI] Mic [Loopback]"), 0);
        QVERIFY(loopback);
        QCOMPARE(loopback->hostApiName(), QStringLiteral("WASAPI"));
        // A device that takes no standard rate is not listed, but its probe is
        // kept so that it is not asked again.
        QVERIFY(wrapper.probeCache().contains(QStringLiteral("[ALSA] No rates")));
        QVERIFY(!wrapper.probeCache().contains(QStringLiteral("[ALSA] Silent")));

        QVERIFY(wrapper.evalAvailableHostAPIs() == 0);
        // The host API list keeps the library's full names, unlike the device's own hostApiName(),
        // and holds ALSA once however many devices it has.
        QCOMPARE(wrapper.hostApiNames(), (QStringList { "ALSA", "Windows WASAPI" }));
    }

    void logListingsReadAsDescribed()
    {
        FakeAudioBackend fake;
        addStandardDevices(fake);
        PortAudioWrapper wrapper(0.05f, nullptr, &fake);
        MessageCapture log;
        // Printing must also work before the library is started, when nothing has been probed.
        wrapper.printProbeCache();
        QCOMPARE(log.count(QtDebugMsg, QStringLiteral("PAW Probe cache: empty")), 1);

        QCOMPARE(wrapper.init(), 0);
        QCOMPARE(wrapper.evalAvailableDevices(false, false), 0);
        wrapper.printProbeCache();
        const QList<std::pair<QtMsgType, QString>> expected {
            { QtDebugMsg, "[[ALSA] Card ü]" },
            { QtDebugMsg, "Device ID: 0" },
            { QtDebugMsg, "Host API: ALSA" },
            { QtDebugMsg, "Input sample rates: QList(44100, 48000)" },
            { QtDebugMsg, "Output sample rates: QList(44100, 48000, 96000)" },
            { QtDebugMsg, "Default sample rate: 44100" },
            { QtDebugMsg, "Is default input device: true" },
            { QtDebugMsg, "Is default output device: false" },
            { QtDebugMsg, "PAW Probe cache: 2 device(s)" },
            { QtDebugMsg, "  [[ALSA] Speakers]" },
            { QtDebugMsg, "    Input channels: 0" },
            { QtDebugMsg, "    Output channels: 2" },
            { QtDebugMsg, "    Input sample rates: QList()" },
            { QtDebugMsg, "    Output sample rates: QList(44100, 48000)" },
        };
        // At least one match is enough, as both devices can produce the same line, such as the one
        // for the host API.
        for (const auto &[type, text] : expected)
            QVERIFY2(log.count(type, text) >= 1, qPrintable(text));
    }

    void lookupByNameAndKind_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("expectedIndex");
        QTest::newRow("output-only as input") << "[ALSA] Speakers" << 0 << -1;
        QTest::newRow("output-only as output") << "[ALSA] Speakers" << 1 << 1;
        QTest::newRow("duplex as input") << "[ALSA] Card ü" << 0 << 0;
        // Kinds are 0 for input and 1 for output; any other number, such as 2 here, finds nothing
        // even for a duplex device.
        QTest::newRow("other kind") << "[ALSA] Card ü" << 2 << -1;
        QTest::newRow("case differs") << "[alsa] Card ü" << 0 << -1;
        // The twins have indexes 2 and 3 behind the two standard devices, and the lookup returns
        // 2.
        QTest::newRow("duplicate name: the earlier") << "[ALSA] Twin" << 1 << 2;
    }

    void lookupByNameAndKind()
    {
        QFETCH(QString, name);
        QFETCH(int, kind);
        QFETCH(int, expectedIndex);
        FakeAudioBackend fake;
        addStandardDevices(fake);
        fake.addDevice(QStringLiteral("ALSA"), QStringLiteral("Twin"), 0, 2, {}, { 48000 });
        fake.addDevice(QStringLiteral("ALSA"), QStringLiteral("Twin"), 0, 2, {}, { 48000 });
        PortAudioWrapper wrapper(0.05f, nullptr, &fake);
        wrapper.setProbeCacheFile(cachePath());
        QCOMPARE(wrapper.init(), 0);
        QCOMPARE(wrapper.evalAvailableDevices(false, false), 0);

        // The lookup by index and the lookup by object must agree; a null device is turned into -1
        // so that one column serves both.
        QCOMPARE(wrapper.getDeviceId(name, kind), expectedIndex);
        AudioDevice *device = wrapper.getDevice(name, kind);
        QCOMPARE(device ? device->deviceIndex() : -1, expectedIndex);
        // Both twins are listed; the cache keeps one record for the name.
        QCOMPARE(wrapper.getDeviceNames().count(QStringLiteral("[ALSA] Twin")), 2);
        // Four devices give three records: the card, the speakers and one for both twins.
        QCOMPARE(Cache::parse(readFile(cachePath())).entries.size(), 3);
    }

    void directSoundOnlyWhenIncluded()
    {
        FakeAudioBackend fake;
        addStandardDevices(fake);
        fake.addDevice(QStringLiteral("Windows DirectSound"), QStringLiteral("Primary"), 2, 2,
            { 48000 }, { 48000 });

        QStringList names;
        {
            PortAudioWrapper wrapper(0.05f, nullptr, &fake);
            // The choice is made before the enumeration that it affects.
            wrapper.setIncludeDirectSound(true);
            wrapper.setProbeCacheFile(cachePath());
            QCOMPARE(wrapper.init(), 0);
            QCOMPARE(wrapper.evalAvailableDevices(false, false), 0);
            QVERIFY(wrapper.getDeviceNames().contains(QStringLiteral("[DirectSound] Primary")));
        }
        QCOMPARE(Cache::parse(readFile(cachePath())).entries.size(), 3);

        // Left out again: the record is pruned and the file rewritten.
        QCOMPARE(enumerate(fake, cachePath(), false, &names), 0);
        QVERIFY(!names.contains(QStringLiteral("[DirectSound] Primary")));
        const Cache::Contents contents = Cache::parse(readFile(cachePath()));
        QVERIFY(contents.ok && contents.digestMatches);
        QCOMPARE(contents.entries.size(), 2);
    }

    void validCacheAsksTheLibraryNothing()
    {
        FakeAudioBackend fake;
        addStandardDevices(fake);
        QCOMPARE(enumerate(fake, cachePath()), 2 * kQueriesPerDevice);
        const QByteArray written = readFile(cachePath());
        QVERIFY(!written.isEmpty());
        QVERIFY(!QFile::exists(cachePath() + QStringLiteral(".tmp")));

        QCOMPARE(enumerate(fake, cachePath()), 0);
        // Nothing changed, so the file is not written again.
        QCOMPARE(readFile(cachePath()), written);

        // A forced probe asks again for every device and rewrites the file.
        QFile::remove(cachePath());
        QCOMPARE(enumerate(fake, cachePath(), true), 2 * kQueriesPerDevice);
        // The file was removed above, so finding it here means that this run wrote it.
        QVERIFY(QFile::exists(cachePath()));
    }

    void changedOrVanishedDevicesUpdateTheCache()
    {
        FakeAudioBackend fake;
        addStandardDevices(fake);
        QCOMPARE(enumerate(fake, cachePath()), 2 * kQueriesPerDevice);

        // The card now reports 8 inputs: probed again and replaced.
        fake.setDeviceChannels(0, 8, 2);
        // Only the device whose channel count differs from its record is probed: 22 queries, not
        // 44.
        QCOMPARE(enumerate(fake, cachePath()), kQueriesPerDevice);
        Cache::Contents contents = Cache::parse(readFile(cachePath()));
        QCOMPARE(contents.entries.size(), 2);
        for (const Cache::Entry &entry : contents.entries) {
            if (entry.displayName == QLatin1String("[ALSA] Card ü"))
                QCOMPARE(entry.maxInputChannels, 8);
        }

        // The speakers vanish: their record goes, the file is rewritten.
        fake.removeDevice(1);
        QStringList names;
        // The card still matches the record with 8 inputs saved by the previous run, so losing the
        // speakers causes no query.
        QCOMPARE(enumerate(fake, cachePath(), false, &names), 0);
        QCOMPARE(names, QStringList { QStringLiteral("[ALSA] Card ü") });
        contents = Cache::parse(readFile(cachePath()));
        QCOMPARE(contents.entries.size(), 1);
        QCOMPARE(contents.entries.at(0).displayName, QStringLiteral("[ALSA] Card ü"));
    }

    void writesTheDescribedLayout()
    {
        FakeAudioBackend fake;
        addStandardDevices(fake);
        QCOMPARE(enumerate(fake, cachePath()), 2 * kQueriesPerDevice);
        const QByteArray file = readFile(cachePath());
        const Cache::Contents contents = Cache::parse(file);
        QVERIFY(contents.ok);
        QVERIFY(contents.digestMatches);
        QCOMPARE(contents.magic, 0x4F584143);
        QCOMPARE(contents.version, 1);
        QCOMPARE(contents.fingerprint, Cache::standardRates());
        QCOMPARE(contents.firstEntryOffset, qsizetype(60));
        QCOMPARE(contents.entryCount, 2);
        QList<Cache::Entry> expected {
            { "[ALSA] Card ü", "ALSA", 2, 2, { 44100, 48000 }, { 44100, 48000, 96000 } },
            { "[ALSA] Speakers", "ALSA", 0, 2, {}, { 44100, 48000 } },
        };
        QList<Cache::Entry> entries = contents.entries;
        // Sorting both sides alike makes the comparison independent of the order in which the
        // records were written.
        std::sort(entries.begin(), entries.end(),
            [](const auto &a, const auto &b) { return a.displayName < b.displayName; });
        QCOMPARE(entries, expected);
        // Magic, version, the rate count and the entry count, little-endian.
        QCOMPARE(file.left(12), QByteArray::fromHex("4341584f010000000b000000"));
        // The rates follow at offset 12, lowest first: 40 1f 00 00 read little-endian is 0x1f40,
        // or 8000.
        QCOMPARE(file.mid(12, 4), QByteArray::fromHex("401f0000"));
        // Eleven rates of 4 bytes end at 12 + 44 = 56, where the entry count stands.
        QCOMPARE(file.mid(56, 4), QByteArray::fromHex("02000000"));
    }

    void rejectsDamagedCacheFiles_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("message");
        const QList<Cache::Entry> entries {
            { "[ALSA] Card ü", "ALSA", 2, 2, { 8000 }, { 8000 } },
            { "[ALSA] Speakers", "ALSA", 0, 2, {}, { 8000 } },
        };
        const QByteArray good
            = Cache::withDigest(Cache::payload(0x4F584143, 1, Cache::standardRates(), entries));
        QByteArray flipped = good;
        // A single changed bit must be enough to have the file refused.
        flipped[flipped.size() - 1] = char(flipped.at(flipped.size() - 1) ^ 0x01);
        // The payload is also kept without its digest, so that it can be altered first and then
        // given a digest that matches. Such a file passes the checksum and reaches the later
        // checks.
        const QByteArray payload = Cache::payload(0x4F584143, 1, Cache::standardRates(), entries);

        QTest::newRow("too small")
            << good.left(15) << "Audio device cache file is too small, ignoring";
        QTest::newRow("last byte changed")
            << flipped << "Audio device cache checksum mismatch, ignoring";
        // The digest of an empty payload is correct, so it is the missing magic number that gets
        // the file refused.
        QTest::newRow("empty payload") << Cache::withDigest(QByteArray())
                                       << "Audio device cache magic/version mismatch, ignoring";
        QTest::newRow("foreign magic")
            << Cache::withDigest(Cache::payload(0x12345678, 1, Cache::standardRates(), entries))
            << "Audio device cache magic/version mismatch, ignoring";
        // The version must be equal, not just high enough: 2 is refused as well.
        QTest::newRow("newer version")
            << Cache::withDigest(Cache::payload(0x4F584143, 2, Cache::standardRates(), entries))
            << "Audio device cache magic/version mismatch, ignoring";
        // Records made for another set of standard rates would lack answers for some rates, so the
        // whole file is dropped.
        QTest::newRow("other standard rates")
            << Cache::withDigest(Cache::payload(0x4F584143, 1, { 44100, 48000 }, entries))
            << "Audio device cache fingerprint changed, ignoring";
        // The first entry is still complete here, but a cut in the second one discards both.
        QTest::newRow("cut inside the last entry")
            << Cache::withDigest(payload.left(payload.size() - 3))
            << "Audio device cache read error, ignoring partial contents";
        // A payload without entries ends in its 4-byte entry count. That count is cut off and
        // replaced by 1, followed by a string length of 0x7fffffff, far more than the bytes that
        // remain; the reader must stop with an error.
        QByteArray huge = Cache::payload(0x4F584143, 1, Cache::standardRates(), {});
        huge.chop(4);
        huge.append(QByteArray::fromHex("01000000ffffff7f"));
        QTest::newRow("string longer than the file") << Cache::withDigest(
            huge) << "Audio device cache read error, ignoring partial contents";
    }

    void rejectsDamagedCacheFiles()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, message);
        writeFile(cachePath(), file);
        FakeAudioBackend fake;
        addStandardDevices(fake);

        MessageCapture log;
        PortAudioWrapper wrapper(0.05f, nullptr, &fake);
        wrapper.setProbeCacheFile(cachePath());
        // Loading works without starting the library, since only the file is read.
        wrapper.loadProbeCache();
        QCOMPARE(log.countContaining(message), 1);
        // Nothing read before the error may stay, or the next enumeration would trust part of a
        // damaged file.
        QVERIFY(wrapper.probeCache().isEmpty());

        // The enumeration that read it probes everything and writes a good file.
        wrapper.setProbeCacheFile(cachePath());
        QCOMPARE(wrapper.init(), 0);
        // Reset after init(), so that the count covers the enumeration alone.
        fake.resetFormatQueries();
        QCOMPARE(wrapper.evalAvailableDevices(false, false), 0);
        // Both devices are probed in full, as after a first start without a file.
        QCOMPARE(fake.formatQueries(), 2 * kQueriesPerDevice);
        const Cache::Contents contents = Cache::parse(readFile(cachePath()));
        QVERIFY(contents.ok && contents.digestMatches);
        QCOMPARE(contents.entries.size(), 2);
    }

    void reusesACacheWrittenByHand()
    {
        FakeAudioBackend fake;
        addStandardDevices(fake);
        // Rates the library would not give prove that the record was used.
        writeFile(cachePath(),
            Cache::withDigest(Cache::payload(0x4F584143, 1, Cache::standardRates(),
                { { "[ALSA] Card ü", "ALSA", 2, 2, { 8000 }, { 8000, 11025 } },
                    { "[ALSA] Speakers", "ALSA", 0, 2, {}, { 12000 } } })));
        MessageCapture log;
        PortAudioWrapper wrapper(0.05f, nullptr, &fake);
        wrapper.setProbeCacheFile(cachePath());
        QCOMPARE(wrapper.init(), 0);
        fake.resetFormatQueries();
        QCOMPARE(wrapper.evalAvailableDevices(false, false), 0);
        // The channel counts in the file equal those of the scripted devices, so both records are
        // accepted and no format is asked for.
        QCOMPARE(fake.formatQueries(), 0);
        QCOMPARE(
            log.count(QtInfoMsg, QStringLiteral("Loaded 2 device(s) from sample-rate cache")), 1);
        // The backend would give 44100, 48000 and 96000; 8000 and 11025 can only come from the
        // file.
        QCOMPARE(wrapper.getDevice(QStringLiteral("[ALSA] Card ü"), 1)->outputSampleRates(),
            (QList<int> { 8000, 11025 }));
    }

    void failedCacheWriteKeepsTheOldFile()
    {
        FakeAudioBackend fake;
        addStandardDevices(fake);
        QCOMPARE(enumerate(fake, cachePath()), 2 * kQueriesPerDevice);
        const QByteArray good = readFile(cachePath());

        // A folder in the way of the temporary file makes the write fail.
        QVERIFY(QDir().mkpath(cachePath() + QStringLiteral(".tmp")));
        // The changed channel count makes the record out of date, so the enumeration has something
        // to save and tries to write.
        fake.setDeviceChannels(0, 4, 2);
        MessageCapture log;
        PortAudioWrapper wrapper(0.05f, nullptr, &fake);
        wrapper.setProbeCacheFile(cachePath());
        QCOMPARE(wrapper.init(), 0);
        // A failed save does not fail the search: the devices are listed all the same.
        QCOMPARE(wrapper.evalAvailableDevices(false, false), 0);
        QCOMPARE(
            log.countContaining(QStringLiteral("Failed to open audio device cache for writing:")),
            1);
        // The new contents go to the temporary file first, which is why a failure there leaves the
        // old cache byte for byte as it was.
        QCOMPARE(readFile(cachePath()), good);
        QVERIFY(!wrapper.saveProbeCache());

        // Without a cache path there is nothing to write to, and saving reports failure.
        PortAudioWrapper noFile(0.05f, nullptr, &fake);
        QVERIFY(!noFile.saveProbeCache());
    }

    void libraryFailuresAreReported()
    {
        FakeAudioBackend fake;
        addStandardDevices(fake);
        PortAudioWrapper wrapper(0.05f, nullptr, &fake);
        fake.setInitializeError(paInternalError);
        // The expected message has to be announced before the call; Qt Test also fails the test if
        // it never comes.
        QTest::ignoreMessage(
            QtCriticalMsg, "PortAudioWrapper::init: Init failed:\nFake error -9986\n");
        QCOMPARE(wrapper.init(), -1);
        // The wrapper reports its own code 1; the library's number -9986 appears only in the
        // message text.
        QCOMPARE(wrapper.getLastErrorCode(), 1);
        QCOMPARE(wrapper.getLastErrorMessage(),
            QStringLiteral("PortAudioWrapper::init: Init failed:\nFake error -9986\n"));
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("Init failed")));
        // With true as its first argument the search starts the library again, so it fails on the
        // same error and lists no devices.
        QCOMPARE(wrapper.evalAvailableDevices(true, false), -1);
        QVERIFY(wrapper.getDeviceNames().isEmpty());

        fake.setInitializeError(paNoError);
        // A failed start is not final: the same wrapper starts once the library allows it.
        QCOMPARE(wrapper.init(), 0);
        fake.setDeviceCountError(paInternalError);
        QTest::ignoreMessage(QtCriticalMsg,
            "PortAudioWrapper::evalAvailableDevices: Could not get device count:\nFake error "
            "-9986\n");
        QCOMPARE(wrapper.evalAvailableDevices(false, false), -1);
    }

    void asioChoiceReachesTheLibrary()
    {
        FakeAudioBackend fake;
        PortAudioWrapper wrapper(0.05f, nullptr, &fake);
        wrapper.setEnableASIO(true);
        QCOMPARE(wrapper.init(), 0);
        QVERIFY(fake.lastInitializeAskedForASIO());
        // The choice takes effect at the next start of the library, hence the reinit() before it
        // is checked.
        wrapper.setEnableASIO(false);
        QCOMPARE(wrapper.reinit(), 0);
        QVERIFY(!fake.lastInitializeAskedForASIO());
    }

    void reinitKeepsDevicesAndCallbacks()
    {
        FakeAudioBackend fake;
        addStandardDevices(fake);
        PortAudioWrapper wrapper(0.05f, nullptr, &fake);
        QCOMPARE(wrapper.init(), 0);
        QCOMPARE(wrapper.evalAvailableDevices(false, false), 0);
        AudioDevice *card = wrapper.getDevice(QStringLiteral("[ALSA] Card ü"), 0);
        // A lambda without captures converts to the plain function pointer that a stream callback
        // must be.
        auto callback = [](const void *, void *, unsigned long, const PaStreamCallbackTimeInfo *,
                            PaStreamCallbackFlags, void *) -> int { return paContinue; };
        QCOMPARE(card->addInputCallback(callback, nullptr), 0);
        card->watchdogEnabled = true;
        QCOMPARE(card->startInputStream(48000, false), 0);

        wrapper.setBufferDuration(0.01f);
        // A new buffer duration also reaches devices that are already listed.
        QCOMPARE(card->getBufferDuration(), 0.01f);
        QCOMPARE(wrapper.reinit(), 0);
        // A restart closes the open streams and does not reopen them, while the device's settings
        // stay.
        QCOMPARE(fake.openStreamCount(), 0);
        QVERIFY(!card->isWatchdogRunning());
        // The same object is returned, so pointers held elsewhere stay valid across reinit(),
        // unlike across a search with reinit.
        QCOMPARE(wrapper.getDevice(QStringLiteral("[ALSA] Card ü"), 0), card);
        QCOMPARE(card->inputCallbacks().size(), std::size_t(1));
        QVERIFY(card->watchdogEnabled);
        // The rate of the closed stream is kept, although nothing is running now.
        QCOMPARE(card->currentSampleRate(), 48000);

        // An enumeration with reinit makes new device objects.
        QCOMPARE(card->startOutputStream(48000), 0);
        // The search runs with an output stream open and must close it. The pointer card is not
        // used after this, since its object is replaced.
        QCOMPARE(wrapper.evalAvailableDevices(true, false), 0);
        QCOMPARE(fake.openStreamCount(), 0);
        QCOMPARE(wrapper.getDeviceNames().size(), 2);
        QVERIFY(wrapper.getDevice(QStringLiteral("[ALSA] Card ü"), 0)->inputCallbacks().empty());
    }

    void reinitFindsEachDeviceAgainByName_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("message");
        QTest::newRow("renumbered") << "renumbered" << QString();
        QTest::newRow("gone") << "gone"
                              << "AudioDevice::startInputStream: Device [ALSA] Card is no longer "
                                 "available; search for audio devices again";
        QTest::newRow("channel counts changed")
            << "channels"
            << "AudioDevice::startInputStream: Device [ALSA] Card now has 8 input and 2 output "
               "channels instead of 2 and 2; search for audio devices again";
    }

    void reinitFindsEachDeviceAgainByName()
    {
        // The library numbers its devices afresh when it starts again: a stored
        // index may then name another device, with another channel count.
        QFETCH(QString, change);
        QFETCH(QString, message);
        FakeAudioBackend fake;
        fake.addDevice(QStringLiteral("ALSA"), QStringLiteral("Mic"), 1, 0, { 48000 }, {});
        fake.addDevice(QStringLiteral("ALSA"), QStringLiteral("Card"), 2, 2, { 48000 }, { 48000 });
        // Two of a kind, told apart by their order.
        fake.addDevice(QStringLiteral("ALSA"), QStringLiteral("Twin"), 2, 0, { 48000 }, {});
        // The twins share a name but have 2 and 6 inputs, so the channel count of an opened stream
        // tells which one was reached.
        fake.addDevice(QStringLiteral("ALSA"), QStringLiteral("Twin"), 6, 0, { 48000 }, {});
        PortAudioWrapper wrapper(0.01f, nullptr, &fake);
        QCOMPARE(wrapper.init(), 0);
        QCOMPARE(wrapper.evalAvailableDevices(false, false), 0);
        // Kept for comparison: after the restart the wrapper must hold the same objects in the
        // same order.
        const QList<AudioDevice *> devices = wrapper.devices();
        QCOMPARE(devices.size(), 4);
        AudioDevice *card = devices[1];
        AudioDevice *secondTwin = devices[3];

        if (change == QLatin1String("renumbered")) {
            // Removing the microphone moves the card from index 1 to 0 and the twins from 2 and 3
            // to 1 and 2.
            fake.removeDevice(0);
        } else if (change == QLatin1String("gone")) {
            // The card itself goes, so the first twin takes over its old index 1; opening by the
            // stored index would reach the wrong device.
            fake.removeDevice(1);
        } else {
            // The card keeps its name and index but now reports 8 inputs instead of the 2 it was
            // listed with.
            fake.setDeviceChannels(1, 8, 2);
        }
        QCOMPARE(wrapper.reinit(), 0);
        // A device that is gone stays in the list as an object; only its availability changes.
        QCOMPARE(wrapper.devices(), devices);

        if (message.isEmpty()) {
            QCOMPARE(card->deviceIndex(), 0);
            QCOMPARE(card->startInputStream(48000, false), 0);
            // The stream is opened on the new index. The old index 1 now belongs to the first
            // twin, which also has 2 inputs, so the index is checked along with the channel count.
            QCOMPARE(fake.lastStream()->deviceIndex, 0);
            QCOMPARE(fake.lastStream()->inputChannels, 2);
            QCOMPARE(devices[0]->isAvailable(), false);
        } else {
            QTest::ignoreMessage(QtCriticalMsg, message.toUtf8());
            QCOMPARE(card->startInputStream(48000, false), -1);
            QCOMPARE(card->getLastErrorMessage(), message);
            QCOMPARE(card->getLastErrorCode(), 1);
            // A device with changed channel counts counts as unavailable too, until a new search
            // lists it afresh.
            QVERIFY(!card->isAvailable());
            QVERIFY(!card->hasOpenStream());
        }
        // Stopping succeeds even where the start was refused and no stream is open.
        QCOMPARE(card->stopInputStream(), 0);

        QCOMPARE(secondTwin->startInputStream(48000, false), 0);
        QCOMPARE(fake.lastStream()->deviceIndex, secondTwin->deviceIndex());
        // Six inputs prove that the second twin was matched to itself and not to the first one of
        // the same name.
        QCOMPARE(fake.lastStream()->inputChannels, 6);
        QCOMPARE(secondTwin->stopInputStream(), 0);
        QCOMPARE(fake.openStreamCount(), 0);
    }
};

ORVIX_TEST_MAIN_APP(TestPortAudioWrapper, QCoreApplication)
#include "tst_PortAudioWrapper.moc"
