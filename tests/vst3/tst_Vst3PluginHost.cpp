/*
 * Drives Vst3PluginHost through whole plug-in lives: check, load, set up, process, save state,
 * open the editor, unload. The plug-ins are bundles made for the tests. The probe bundle logs the
 * calls it receives and changes its behaviour by named settings, and tests compare that log with
 * the host's return codes, signals and messages. Settings that affect loading must be made before
 * loadPlugin, since initialisation already runs inside it. Processing needs setupProcessing,
 * setActive and setProcessing in that order, which startProcessing does. Files for the binary
 * check are built byte by byte in a temporary folder.
 */
#include "CutPluginBundle.h"
#include "MessageCapture.h"
#include "RealVst3Plugins.h"
#include "TestGuard.h"
#include "Vst3TestPlugins.h"

#include "vst3/Vst3PluginHost.h"
#include "settings/SettingsManager.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QSignalSpy>
#include <QSlider>
#include <QTemporaryDir>
#include <QWidget>

#include <memory>
#include <vector>

#include <sys/stat.h>

using namespace Vst3TestPlugins;

namespace {
const QString kGainUid = QStringLiteral("1A2B3C01444455556666777788889999");
// The blank is taken out because the text is compared with class ids of 32 hex digits without
// gaps.
const QString kTwoAUid
    = QStringLiteral("0A0B0C02111122223333444455 55AAAB").remove(QLatin1Char(' '));
const QString kTwoBUid
    = QStringLiteral("0A0B0C031111222233334444 5555AAAC").remove(QLatin1Char(' '));
const QString kTwoControllerUid
    = QStringLiteral("0A0B0C01111122223333444455 55AAAA").remove(QLatin1Char(' '));

// Two planar channels of n frames.
struct Block
{
    // Fills the channels with a repeatable ramp: sample 10 is 0.1 in the first channel and 0.2 in
    // the second. The channels differ, so swapped ones would show, and a second Block of the same
    // size serves as the untouched reference.
    explicit Block(int n, int channels = 2)
        : data(size_t(channels), std::vector<float>(size_t(n)))
    {
        for (int c = 0; c < channels; ++c) {
            for (int i = 0; i < n; ++i)
                data[size_t(c)][size_t(i)] = float(c + 1) * 0.01f * float(i % 50);
            // Points into data, whose vectors already have their final size. Resizing a channel
            // would leave these pointers dangling, and a copied Block would still point into the
            // original.
            ptrs.push_back(data[size_t(c)].data());
        }
    }
    std::vector<std::vector<float>> data;
    std::vector<float *> ptrs;
};

// The three steps a host needs before process() reaches the plug-in. A failed QCOMPARE returns
// from this helper only; the calling test goes on and is marked as failed.
void startProcessing(Vst3PluginHost &host, int channels, int frames)
{
    QCOMPARE(host.setupProcessing(channels, 48000, frames), Vst3PluginHost::NoError);
    QCOMPARE(host.setActive(true), Vst3PluginHost::NoError);
    QCOMPARE(host.setProcessing(true), Vst3PluginHost::NoError);
}

// Four bytes, lowest first, the form of the lengths in a state blob: 8 becomes 08 00 00 00. The
// value is made unsigned before shifting, so -1 gives four ff bytes.
QByteArray le32(qint32 v)
{
    QByteArray b(4, 0);
    for (int i = 0; i < 4; ++i)
        b[i] = char((quint32(v) >> (8 * i)) & 0xff);
    return b;
}
} // namespace

class TestVst3PluginHost : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and each data row, so that probe settings and
    // log lines of one case do not reach the next.
    void init() { probeReset(); }

    // ---- loading ----
    void loadsTheFirstEffectClassAndDescribesIt();
    void failedLoadsLeaveTheHostEmpty_data();
    void failedLoadsLeaveTheHostEmpty();
    void reloadingUnloadsFirstAndDestructionIsSilent();
    void subPluginScanFeedsOneLoad();
    void failedScanKeepsCacheAndError();

    // ---- validation ----
    void validatesBundlesAndBinaries_data();
    void validatesBundlesAndBinaries();
    void nonRegularBinariesAreNeverOpened_data();
    void nonRegularBinariesAreNeverOpened();
    void searchFoldersAndFilter();
    void cutModuleIsRefusedBeforeTheLoader_data();
    void cutModuleIsRefusedBeforeTheLoader();

    // ---- initialisation and teardown ----
    void callsHappenInOrderAndTeardownReverses();
    void initialisationVariants_data();
    void initialisationVariants();
    void unloadingTwiceReleasesOnce();

    // ---- processing ----
    void gainProcessesMonoAndStereoWithParameterChanges();
    void busArrangementNegotiation_data();
    void busArrangementNegotiation();
    void otherMainBusLayoutsAreFed_data();
    void otherMainBusLayoutsAreFed();
    void layoutsTheRackCannotFeedAreNamed_data();
    void layoutsTheRackCannotFeedAreNamed();
    void processingSetupRefusedIsReported();
    void transportAdvancesPerBlockAndRestarts();
    void processBeforeStartCopiesInput();
    void sideChainReadsSilenceAndMonoCallerUsesScratch();
    void parameterChangesFlowInAndOut();

    // ---- state ----
    void stateRoundTripsThroughHostAndStore();
    void stateBlobsAreCheckedBeforeUse_data();
    void stateBlobsAreCheckedBeforeUse();

    // ---- editor and callbacks ----
    void editorOpensEditsResizesAndCloses();
    void hostLetGoRightAfterANudgeLeavesItsContainerAlone();
    void pluginWithoutEditorGivesNoView();
    void restartRequestsAreOnlyLogged();
    void logicalEditorSizeFollowsPixelRatio();
};

void TestVst3PluginHost::loadsTheFirstEffectClassAndDescribesIt()
{
    // Emptied first, so that the initialize line looked for below comes from this load.
    gainClearLog();
    Vst3PluginHost host;
    QSignalSpy loaded(&host, &Vst3PluginHost::pluginLoadedSignal);
    QCOMPARE(host.loadPlugin(bundle("OrvixGain")), Vst3PluginHost::NoError);
    QVERIFY(host.isLoaded());
    const Vst3PluginHost::PluginInfo info = host.getPluginInfo();
    QCOMPARE(info.name, QStringLiteral("ORVIX Test Gain"));
    QCOMPARE(info.vendor, QStringLiteral("ORVIX Test"));
    QCOMPARE(info.version, QStringLiteral("1.0.0"));
    QCOMPARE(info.category, QStringLiteral("Audio Module Class"));
    QCOMPARE(info.classUid, kGainUid);
    QCOMPARE(info.path, bundle("OrvixGain"));
    QCOMPARE(loaded.count(), 1);
    // The signal carries the whole description by value, so a receiver need not ask the host
    // again.
    QCOMPARE(loaded.at(0).at(0).value<Vst3PluginHost::PluginInfo>().classUid, kGainUid);
    // The one host context of the process answers with its name.
    QVERIFY(
        gainLog().contains(QStringLiteral("component.initialize host=My VST3 HostApplication")));
    QCOMPARE(host.getParameterCount(), 1);
    QCOMPARE(host.getParameterName(0), QStringLiteral("Gain"));
    // The plug-in has one parameter. An index past it gives an empty name, and setting it gives
    // NotLoaded, the code also used when there is no plug-in.
    QCOMPARE(host.getParameterName(3), QString());
    QCOMPARE(host.setParameterValue(3, 0.1), Vst3PluginHost::NotLoaded);
}

void TestVst3PluginHost::failedLoadsLeaveTheHostEmpty_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("classUid");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");

    const QString p = QStringLiteral("Vst3PluginHost::loadPlugin: ");
    // The expected text is compared as a beginning, because what follows the colon comes from the
    // loader and names the path or cause.
    QTest::newRow("missing path") << bundle("NoSuchPlugin") << QString() << 1
                                  << p + "Failed to load VST3 module: ";
    QTest::newRow("no effect class")
        << bundle("OrvixNoEffects") << QString() << 2 << p + "No audio effect found in plugin";
    // This uid does exist in the module, but belongs to a controller. The search must look at
    // effect classes only, and so reports it like an unknown one.
    QTest::newRow("uid of another category") << bundle("OrvixTwoEffects") << kTwoControllerUid << 2
                                             << p
            + QStringLiteral("Sub-plugin with UID %1 not found in shell plugin")
                  .arg(kTwoControllerUid);
    QTest::newRow("unknown uid") << bundle("OrvixTwoEffects") << QStringLiteral("00") << 2
                                 << p + "Sub-plugin with UID 00 not found in shell plugin";
    // Fails at a later stage than the rows above: module and class are found and the component
    // refuses to initialise, so what was already built has to be taken down again.
    QTest::newRow("initialisation refused")
        << bundle("OrvixRefuseInit") << QString() << 5
        << QStringLiteral("Vst3PluginHost::initializePlugin: Failed to initialize component");
}

void TestVst3PluginHost::failedLoadsLeaveTheHostEmpty()
{
    QFETCH(QString, path);
    QFETCH(QString, classUid);
    QFETCH(int, code);
    QFETCH(QString, message);

    Vst3PluginHost host;
    QSignalSpy loaded(&host, &Vst3PluginHost::pluginLoadedSignal);
    QCOMPARE(int(host.loadPlugin(path, classUid)), code);
    QCOMPARE(host.getLastErrorCode(), code);
    QVERIFY2(
        host.getLastErrorMessage().startsWith(message), qPrintable(host.getLastErrorMessage()));
    // After a failure nothing of the attempt may remain: no description, no loaded signal, empty
    // state, and setup answering NotLoaded.
    QVERIFY(!host.isLoaded());
    const Vst3PluginHost::PluginInfo info = host.getPluginInfo();
    QVERIFY(
        info.name.isEmpty() && info.classUid.isEmpty() && info.path.isEmpty() && !info.isLoaded);
    QCOMPARE(loaded.count(), 0);
    QVERIFY(host.getState().isEmpty());
    QCOMPARE(host.setupProcessing(2, 48000, 64), Vst3PluginHost::NotLoaded);
}

void TestVst3PluginHost::reloadingUnloadsFirstAndDestructionIsSilent()
{
    auto host = std::make_unique<Vst3PluginHost>();
    QSignalSpy unloaded(host.get(), &Vst3PluginHost::pluginUnloadedSignal);
    QSignalSpy changedParam(host.get(), &Vst3PluginHost::parameterChangedSignal);
    QCOMPARE(host->loadPlugin(bundle("OrvixGain")), Vst3PluginHost::NoError);
    // The old plug-in is unloaded before the new path is tried, so a failed load does not bring it
    // back. That explains the one unload signal and the empty host.
    QCOMPARE(host->loadPlugin(bundle("NoSuchPlugin")), Vst3PluginHost::ModuleLoadFailed);
    QCOMPARE(unloaded.count(), 1);
    QVERIFY(!host->isLoaded());

    QCOMPARE(host->loadPlugin(bundle("OrvixGain")), Vst3PluginHost::NoError);
    // Destroys the host with a plug-in loaded. The count stays at 1, so receivers that are
    // themselves going away get no unload signal from a destructor.
    host.reset();
    QCOMPARE(unloaded.count(), 1);
    QCOMPARE(changedParam.count(), 0);
}

void TestVst3PluginHost::subPluginScanFeedsOneLoad()
{
    Vst3PluginHost host;
    // The controller class in the same module is not listed: two entries for the two effect
    // classes.
    const QList<Vst3PluginHost::SubPluginInfo> subs = host.getSubPlugins(bundle("OrvixTwoEffects"));
    QCOMPARE(subs.size(), 2);
    QCOMPARE(subs.at(0).name, QStringLiteral("Two Effects A"));
    QCOMPARE(subs.at(0).classUid, kTwoAUid);
    QCOMPARE(subs.at(0).subCategories, QStringLiteral("Fx|Dynamics"));
    QCOMPARE(subs.at(1).name, QStringLiteral("Two Effects B"));
    QCOMPARE(subs.at(1).vendor, QStringLiteral("ORVIX Test"));

    {
        // The capture lives for one block, so each count below belongs to the loads of its own
        // block.
        MessageCapture log;
        // The uid is given in lower case on purpose: matching must not depend on case, although
        // the host reports upper case.
        QCOMPARE(host.loadPlugin(bundle("OrvixTwoEffects"), kTwoBUid.toLower()),
            Vst3PluginHost::NoError);
        QCOMPARE(log.countContaining("Reusing cached module from getSubPlugins() scan"), 1);
        QCOMPARE(host.getPluginInfo().name, QStringLiteral("Two Effects B"));
    }
    {
        // The cache served its one load; an empty uid takes the first effect class.
        MessageCapture log;
        QCOMPARE(host.loadPlugin(bundle("OrvixTwoEffects")), Vst3PluginHost::NoError);
        QCOMPARE(log.countContaining("Reusing cached module"), 0);
        QCOMPARE(host.getPluginInfo().name, QStringLiteral("Two Effects A"));
    }
    {
        // Another path drops the cache.
        QCOMPARE(host.getSubPlugins(bundle("OrvixTwoEffects")).size(), 2);
        MessageCapture log;
        // This load takes a different path than the scan, so the scanned module is let go and the
        // load after it starts afresh.
        QCOMPARE(host.loadPlugin(bundle("OrvixGain")), Vst3PluginHost::NoError);
        QCOMPARE(host.loadPlugin(bundle("OrvixTwoEffects")), Vst3PluginHost::NoError);
        QCOMPARE(log.countContaining("Reusing cached module"), 0);
    }
    {
        // A module without effect classes is cached all the same.
        QVERIFY(host.getSubPlugins(bundle("OrvixNoEffects")).isEmpty());
        MessageCapture log;
        // The scan found no effects, yet the module itself loaded and was kept. The load reuses it
        // and fails only at the search for a class.
        QCOMPARE(host.loadPlugin(bundle("OrvixNoEffects")), Vst3PluginHost::NoAudioEffect);
        QCOMPARE(log.countContaining("Reusing cached module"), 1);
    }
}

void TestVst3PluginHost::failedScanKeepsCacheAndError()
{
    Vst3PluginHost host;
    // Leaves an error behind, so that the test can see whether later scans overwrite it.
    QCOMPARE(host.loadPlugin(bundle("NoSuchPlugin")), Vst3PluginHost::ModuleLoadFailed);
    const QString error = host.getLastErrorMessage();
    QCOMPARE(host.getSubPlugins(bundle("OrvixTwoEffects")).size(), 2);
    {
        MessageCapture log;
        // A failed scan returns an empty list and logs the cause, but leaves the last error to
        // loadPlugin.
        QVERIFY(host.getSubPlugins(bundle("AlsoMissing")).isEmpty());
        QCOMPARE(log.countContaining("Failed to load module for sub-plugin scan:"), 1);
    }
    QCOMPARE(host.getLastErrorMessage(), error);
    QCOMPARE(host.getLastErrorCode(), 1);
    MessageCapture log;
    // The successful scan came before the failed one, and its module is still there to be used by
    // this load.
    QCOMPARE(host.loadPlugin(bundle("OrvixTwoEffects")), Vst3PluginHost::NoError);
    QCOMPARE(log.countContaining("Reusing cached module"), 1);
}

// ---- validation ----

namespace {
// A Windows executable header: "MZ", the PE offset at 60, the PE signature
// and the machine type.
QByteArray peFile(quint16 machine, quint32 peOffset = 64, int total = 128,
    const QByteArray &signature = QByteArray("PE\0\0", 4))
{
    // Zero bytes everywhere except for the fields the check reads, so a row spoils just the one
    // thing it is named after.
    QByteArray b(total, 0);
    b[0] = 'M';
    b[1] = 'Z';
    b.replace(60, 4, le32(qint32(peOffset)));
    // Signature and machine type are written if they fit. With offset 118 in 128 bytes they do,
    // ending at 124, but the rest of the header does not, which is the case the "cut short" row
    // needs.
    if (int(peOffset) + 6 <= total) {
        b.replace(int(peOffset), 4, signature);
        // The machine type is stored low byte first: 0x8664 becomes 64 86.
        b[int(peOffset) + 4] = char(machine & 0xff);
        b[int(peOffset) + 5] = char(machine >> 8);
    }
    return b;
}

// Little-endian value of width bytes into b at at.
QByteArray put(QByteArray b, int at, quint64 value, int width)
{
    // The array is taken by value, so the caller's copy stays as it was. Rows can start from one
    // good file and nest calls to change two fields.
    for (int i = 0; i < width; ++i)
        b[at + i] = char((value >> (8 * i)) & 0xff);
    return b;
}

// A 256-byte shared object: the header, one program header at 64 whose
// loadable segment covers the whole file, two section headers at 128.
QByteArray elfFile(quint8 elfClass, quint16 machine)
{
    // Header from 0 to 64, one program header from 64 to 120, two section headers from 128 to 256.
    // The tables end exactly with the file, so one more section already lies past the end.
    QByteArray b(256, 0);
    b.replace(0, 4,
        QByteArray("\x7f"
                   "ELF"));
    // Class 1 means 32-bit and 2 means 64-bit. The other fields keep their 64-bit positions in
    // both cases; the 32-bit row is to be refused for its class.
    b[4] = char(elfClass);
    b[5] = 1;
    b = put(b, 18, machine, 2);
    b = put(b, 32, 64, 8); // program headers
    b = put(b, 40, 128, 8); // section headers
    // Entry size and count of the program headers, then the same pair for the section headers. The
    // check can multiply them to find where each table ends.
    b = put(b, 54, 56, 2);
    b = put(b, 56, 1, 2);
    b = put(b, 58, 64, 2);
    b = put(b, 60, 2, 2);
    // Type 1 is a segment to be mapped. Its file offset is at +8 and its size in the file at +32;
    // here 0 and 256, the whole file.
    b = put(b, 64, 1, 4); // a loadable segment
    b = put(b, 64 + 8, 0, 8);
    b = put(b, 64 + 32, 256, 8);
    return b;
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    // Bundle rows name a file several folders deep, and opening it for writing would fail without
    // those folders.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // The file is closed, and so flushed, when f goes out of scope. A validator called after this
    // function sees the full content.
    f.write(bytes);
}
} // namespace

void TestVst3PluginHost::validatesBundlesAndBinaries_data()
{
    QTest::addColumn<QString>("relative"); // the file to create inside the temp folder
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("checked"); // the path handed to the validator
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("message");

    const QString arch = QStringLiteral("Unknown plugin architecture (machine type: 0x%1).");
    QTest::newRow("x86-64 PE") << "a.vst3" << peFile(0x8664) << "a.vst3" << true << "";
    QTest::newRow("x86 PE") << "a.vst3" << peFile(0x014C) << "a.vst3" << false
                            << "This VST3 plugin is 32-bit. Please use a 64-bit version.";
    QTest::newRow("ARM64 PE") << "a.vst3" << peFile(0xAA64) << "a.vst3" << false
                              << "This VST3 plugin is ARM64-bit. Please use a x86_64-bit version.";
    QTest::newRow("other machine")
        << "a.vst3" << peFile(0x01C4) << "a.vst3" << false << arch.arg("01c4");
    // One byte less than the 64 that hold the old header, whose last four bytes, 60 to 63, give
    // the PE offset.
    QTest::newRow("63 bytes") << "a.vst3" << QByteArray(63, 'M') << "a.vst3" << false
                              << "Invalid plugin file format (too small).";
    QTest::newRow("ZM") << "a.vst3" << QByteArray("ZM") + QByteArray(100, 0) << "a.vst3" << false
                        << "Invalid plugin file format (not a valid Windows executable).";
    // Only 10 bytes remain after offset 118, fewer than the PE header takes.
    QTest::newRow("PE header cut short")
        << "a.vst3" << peFile(0x8664, 118, 128) << "a.vst3" << false
        << "Invalid plugin file format (PE header too small).";
    QTest::newRow("bad PE signature")
        << "a.vst3" << peFile(0x8664, 64, 128, QByteArray("PX\0\0", 4)) << "a.vst3" << false
        << "Invalid plugin file format (invalid PE signature).";
    QTest::newRow("x86-64 ELF") << "a.so" << elfFile(2, 62) << "a.so" << true << "";
    QTest::newRow("i386 ELF") << "a.so" << elfFile(1, 3) << "a.so" << false
                              << "This VST3 plugin is 32-bit. Please use a 64-bit version.";
    QTest::newRow("AArch64 ELF")
        << "a.so" << elfFile(2, 183) << "a.so" << false
        << "This VST3 plugin is ARM64-bit. Please use a x86_64-bit version.";
    // The loader maps what the headers name; a file cut short faults it.
    const QByteArray elf = elfFile(2, 62);
    const QString cut = QStringLiteral("Invalid plugin file format (too small).");
    // The program header takes bytes 64 to 120, so a file of 100 bytes ends inside it.
    QTest::newRow("ELF cut inside its program headers")
        << "a.so" << elf.left(100) << "a.so" << false << cut;
    // Offset 0 plus 4097 bytes lies far past the 256 the file has.
    QTest::newRow("ELF segment past the end")
        << "a.so" << put(elf, 64 + 32, 4097, 8) << "a.so" << false << cut;
    QTest::newRow("ELF segment offset past the end")
        << "a.so" << put(elf, 64 + 8, 300, 8) << "a.so" << false << cut;
    // 0xFFFFFFFFFFFFFF00 + 0x200 wraps round to 0x100, which is 256 and looks like a fitting end.
    // The check has to compare without adding first, or notice the wrap.
    QTest::newRow("ELF segment end wrapping around")
        << "a.so" << put(put(elf, 64 + 8, 0xFFFFFFFFFFFFFF00ull, 8), 64 + 32, 0x200, 8) << "a.so"
        << false << cut;
    // Five entries of 56 bytes from 64 on would end at 344.
    QTest::newRow("ELF program headers past the end")
        << "a.so" << put(elf, 56, 5, 2) << "a.so" << false << cut;
    // Without program headers there is nothing to map, so the file cannot be a module.
    QTest::newRow("ELF without program headers")
        << "a.so" << put(elf, 56, 0, 2) << "a.so" << false << cut;
    // 128 + 3 * 64 = 320, one entry past the end.
    QTest::newRow("ELF section headers past the end")
        << "a.so" << put(elf, 60, 3, 2) << "a.so" << false << cut;
    // ELF allows a count of 0 in the header when the true count is in the size field of section 0,
    // at +32. Two fits here; the next row puts 3 there, which again ends at 320.
    QTest::newRow("ELF section count in section 0")
        << "a.so" << put(put(elf, 60, 0, 2), 128 + 32, 2, 8) << "a.so" << true << "";
    QTest::newRow("ELF section count in section 0 past the end")
        << "a.so" << put(put(elf, 60, 0, 2), 128 + 32, 3, 8) << "a.so" << false << cut;
    // A table offset and count of zero mean that there are no section headers. A module needs none
    // to be loaded, so this one passes.
    QTest::newRow("ELF without section headers")
        << "a.so" << put(put(elf, 40, 0, 8), 60, 0, 2) << "a.so" << true << "";
    // The file written has another name than the one checked, which makes the open fail.
    QTest::newRow("missing file") << "other" << QByteArray("x") << "nothing.vst3" << false
                                  << "Cannot open plugin file for validation.";
    QTest::newRow("linux bundle") << "Foo.vst3/Contents/x86_64-linux/Foo.so" << elfFile(2, 62)
                                  << "Foo.vst3" << true << "";
    // The bundle's ending is matched without regard to case, while the binary inside keeps its own
    // spelling.
    QTest::newRow("upper-case bundle, lower-case binary")
        << "Foo.VST3/Contents/x86_64-win/Foo.vst3" << peFile(0x8664) << "Foo.VST3" << true << "";
    // The binary sits in the 32-bit folder and no 64-bit one exists, so the message speaks of the
    // bundle ("32-bit only") and differs from that for a single 32-bit file.
    QTest::newRow("32-bit-only bundle")
        << "Foo.vst3/Contents/x86-win/Foo.vst3" << peFile(0x014C) << "Foo.vst3" << false
        << "This VST3 plugin is 32-bit only. Please use a 64-bit version.";
    QTest::newRow("bundle without binary")
        << "Foo.vst3/Contents/readme.txt" << QByteArray("x") << "Foo.vst3" << false
        << "No valid plugin binary found in the VST3 bundle.";
}

void TestVst3PluginHost::validatesBundlesAndBinaries()
{
    QFETCH(QString, relative);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, checked);
    QFETCH(bool, valid);
    QFETCH(QString, message);

    // A new folder for each row, removed at the end of it, so files of one row cannot satisfy
    // another.
    QTemporaryDir dir;
    writeFile(dir.filePath(relative), bytes);
    const Vst3PluginHost::ValidationResult r
        = Vst3PluginHost::validatePluginBinary(dir.filePath(checked));
    QCOMPARE(r.valid, valid);
    QCOMPARE(r.message, message);
}

void TestVst3PluginHost::nonRegularBinariesAreNeverOpened_data()
{
    QTest::addColumn<QString>("binary"); // made inside the temp folder
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("checked");
    QTest::newRow("pipe in a bundle")
        << "Pipe.vst3/Contents/x86_64-linux/Pipe.so" << "fifo" << "Pipe.vst3";
    // The same pipe outside a bundle: the check must look at the kind of file on both paths.
    QTest::newRow("pipe as a single file") << "pipe.vst3" << "fifo" << "pipe.vst3";
    QTest::newRow("folder in a bundle")
        << "Dir.vst3/Contents/x86_64-linux/Dir.so" << "dir" << "Dir.vst3";
}

void TestVst3PluginHost::nonRegularBinariesAreNeverOpened()
{
    QFETCH(QString, binary);
    QFETCH(QString, kind);
    QFETCH(QString, checked);

    QTemporaryDir dir;
    const QString where = dir.filePath(binary);
    QVERIFY(QDir().mkpath(QFileInfo(where).absolutePath()));
    // The parent folders already exist at this point; mkfifo does not create them.
    if (kind == "fifo")
        QVERIFY(::mkfifo(QFile::encodeName(where).constData(), 0600) == 0);
    else
        QVERIFY(QDir().mkpath(where));
    // The message names the file alone, without its folder, since the temporary path differs on
    // each run.
    const QString name = QFileInfo(where).fileName();
    const QString message = QStringLiteral("The plugin binary \"%1\" is not a regular file (a pipe "
                                           "or a device, for example) and is not opened.")
                                .arg(name);

    // No writer ever opens the pipe: an open for reading would wait for good.
    const Vst3PluginHost::ValidationResult r
        = Vst3PluginHost::validatePluginBinary(dir.filePath(checked));
    QVERIFY(!r.valid);
    QCOMPARE(r.message, message);
    // The scan and the load are tried as well, because each could open the file by itself. Either
    // one blocking on the pipe would hang the test here.
    Vst3PluginHost host;
    QVERIFY(host.getSubPlugins(dir.filePath(checked)).isEmpty());
    QCOMPARE(host.loadPlugin(dir.filePath(checked)), Vst3PluginHost::ModuleLoadFailed);
    // loadPlugin puts its own words in front of the check's message, so only the end is compared.
    QVERIFY2(host.getLastErrorMessage().endsWith(message), qPrintable(host.getLastErrorMessage()));
    QVERIFY(!host.isLoaded());
}

void TestVst3PluginHost::searchFoldersAndFilter()
{
    const QStringList folders = Vst3PluginHost::defaultSearchPaths();
    QCOMPARE(folders,
        QStringList({ QDir::homePath() + "/.vst3", "/usr/lib/vst3", "/usr/local/lib/vst3" }));
    QCOMPARE(Vst3PluginHost::fileDialogFilter(), QStringLiteral("VST3 Plugins (*.vst3)"));
    // The real test plug-in passes its own check.
    QVERIFY(Vst3PluginHost::validatePluginBinary(bundle("OrvixGain")).valid);
}

void TestVst3PluginHost::cutModuleIsRefusedBeforeTheLoader_data()
{
    QTest::addColumn<QString>("binary");
    QTest::addColumn<bool>("real");
    // The second column tells the bundle built with the tests, which must exist, from an installed
    // plug-in that may be absent and then skips its row.
    QTest::newRow("test bundle") << binary("OrvixGain") << false;
    QTest::newRow("crash-gain") << RealVst3Plugins::bundle("crash-gain")
            + QStringLiteral("/Contents/x86_64-linux/crash-gain.so")
                                << true;
}

void TestVst3PluginHost::cutModuleIsRefusedBeforeTheLoader()
{
    QFETCH(QString, binary);
    QFETCH(bool, real);
    if (real && !QFileInfo::exists(binary))
        QSKIP(qPrintable(binary + QStringLiteral(" does not exist")));

    // An interrupted copy: the first 4096 bytes of a real module.
    QTemporaryDir dir;
    // Builds a bundle around the shortened binary; an empty path means that it could not be made,
    // and the test stops there.
    const QString cutBundle = makeCutPluginBundle(dir.path(), binary);
    QVERIFY(!cutBundle.isEmpty());

    const Vst3PluginHost::ValidationResult check
        = Vst3PluginHost::validatePluginBinary(cutBundle);
    QVERIFY(!check.valid);
    QCOMPARE(check.message, QStringLiteral("Invalid plugin file format (too small)."));

    // The loader would fault on it (SIGBUS): both ways in stop first.
    Vst3PluginHost host;
    QCOMPARE(host.loadPlugin(cutBundle), Vst3PluginHost::ModuleLoadFailed);
    QCOMPARE(host.getLastErrorMessage(),
        QStringLiteral("Vst3PluginHost::loadPlugin: Failed to load VST3 module: Invalid plugin "
                       "file format (too small)."));
    QVERIFY(!host.isLoaded());
    QVERIFY(host.getSubPlugins(cutBundle).isEmpty());
    // The full binary passes, so the refusals above come from the cut and not from the module
    // itself.
    QVERIFY(Vst3PluginHost::validatePluginBinary(binary).valid);
}

// ---- initialisation and teardown ----

void TestVst3PluginHost::callsHappenInOrderAndTeardownReverses()
{
    {
        // The inner scope ends the host before the log is read, so a repeated call from its
        // destructor would appear in the list as well.
        Vst3PluginHost host;
        QCOMPARE(host.loadPlugin(bundle("OrvixProbe")), Vst3PluginHost::NoError);
        startProcessing(host, 2, 64);
        Block b(64);
        QCOMPARE(host.process(b.ptrs.data(), b.ptrs.data(), 2, 64), Vst3PluginHost::NoError);
        host.unloadPlugin();
    }
    const QStringList log = probeLog();
    // The whole list is compared, so an added, missing or moved call fails. The handler is set
    // before the halves are connected, and the component's state goes to the controller before
    // buses are set up. On the way down processing stops before deactivation, the handler is
    // cleared before the disconnects, and the controller is terminated before the component. The
    // two disconnects keep the order of the connects.
    const QStringList expected = {
        "component.created",
        "component.setIoMode 0",
        "component.initialize",
        "controller.initialize",
        "controller.setComponentHandler",
        "component.connect",
        "controller.connect",
        "component.getState",
        "controller.setComponentState comp",
        "processor.setBusArrangements 3 3",
        "component.activateBus 0 0 1",
        "component.activateBus 1 0 1",
        "processor.setupProcessing 64 48000",
        "component.setActive 1",
        "processor.setProcessing 1",
        "processor.process n=64 t=0 in0:ch=2,silent=0",
        "processor.setProcessing 0",
        "component.setActive 0",
        "controller.setComponentHandler null",
        "component.disconnect",
        "controller.disconnect",
        "controller.terminate",
        "component.terminate",
        "component.destroyed",
    };
    QCOMPARE(log, expected);
}

void TestVst3PluginHost::initialisationVariants_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<int>("parameters"); // 0: no controller
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("absent");
    QTest::addColumn<QString>("logLine"); // a host log line that must appear ("" none)

    // Component and controller are one object here. It must not be initialised a second time as a
    // controller, nor be handed its own state, but it still gets the handler and the connection.
    QTest::newRow("single object")
        << "singleObject" << 1 << QStringList { "component.connect", "single.setComponentHandler" }
        << QStringList { "controller.initialize", "component.getState", "single.setComponentState" }
        << "VST3: Connected processor and controller via IConnectionPoint";
    // A plug-in without a usable controller still loads: it has no parameters, and no connection
    // is tried.
    QTest::newRow("controller class not creatable")
        << "controllerUncreatable" << 0 << QStringList { "component.initialize" }
        << QStringList { "controller.initialize", "component.connect" } << "";
    // A controller that refused initialize must not be terminated, as it was never started.
    QTest::newRow("controller refuses initialisation")
        << "refuseControllerInit" << 0 << QStringList { "controller.initialize" }
        << QStringList { "controller.setComponentHandler", "controller.terminate" } << "";
    // A connection needs both ends. With one missing, neither side is connected, while the state
    // still goes to the controller.
    QTest::newRow("only the controller has a connection point")
        << "noComponentPoint" << 1 << QStringList { "controller.setComponentState comp" }
        << QStringList { "component.connect", "controller.connect" }
        << "VST3: IConnectionPoint not available - component: false controller: true";
    // With no state read from the component there is nothing to pass on, so setComponentState is
    // left out.
    QTest::newRow("component state refused")
        << "refuseGetState" << 1 << QStringList { "component.getState" }
        << QStringList { "controller.setComponentState comp" } << "";
    // "Not implemented" from initialize counts as consent, and the load goes on to the controller.
    QTest::newRow("initialise not implemented")
        << "initNotImplemented" << 1 << QStringList { "controller.initialize" } << QStringList {}
        << "";
}

void TestVst3PluginHost::initialisationVariants()
{
    QFETCH(QString, setting);
    QFETCH(int, parameters);
    QFETCH(QStringList, present);
    QFETCH(QStringList, absent);
    QFETCH(QString, logLine);

    // Set before the load, as the calls these settings change are made inside loadPlugin.
    probeSet(setting.toUtf8().constData(), 1);
    MessageCapture messages;
    Vst3PluginHost host;
    QCOMPARE(host.loadPlugin(bundle("OrvixProbe")), Vst3PluginHost::NoError);
    // Parameters are counted through the controller, so 0 shows that the host dropped it.
    QCOMPARE(host.getParameterCount(), parameters);
    const QStringList log = probeLog();
    for (const QString &line : present)
        QVERIFY2(log.contains(line), qPrintable(line + " missing in\n" + log.join('\n')));
    for (const QString &line : absent)
        QVERIFY2(!log.contains(line), qPrintable(line + " unexpected in\n" + log.join('\n')));
    if (setting == QLatin1String("singleObject")) {
        // Connected to itself in both directions.
        QCOMPARE(log.count("component.connect"), 2);
    }
    if (!logLine.isEmpty())
        QVERIFY(messages.countContaining(logLine) == 1);
    // Without a controller not even the missing connection is logged, and there is nobody to make
    // a view.
    if (parameters == 0) {
        QCOMPARE(messages.countContaining("IConnectionPoint"), 0);
        QVERIFY(!host.createPluginView(nullptr));
    }
    // The log goes on through the unload, so the counts below are read anew.
    host.unloadPlugin();
    if (setting == QLatin1String("singleObject")) {
        // The single object is terminated once, as a component.
        QCOMPARE(probeLog().count("component.terminate"), 1);
        QCOMPARE(probeLog().count("component.disconnect"), 2);
    }
}

void TestVst3PluginHost::unloadingTwiceReleasesOnce()
{
    Vst3PluginHost host;
    QSignalSpy unloaded(&host, &Vst3PluginHost::pluginUnloadedSignal);
    QCOMPARE(host.loadPlugin(bundle("OrvixProbe")), Vst3PluginHost::NoError);
    host.unloadPlugin();
    // The second call finds no plug-in: no second signal, and no second terminate on an object
    // already released.
    host.unloadPlugin();
    QCOMPARE(unloaded.count(), 1);
    QCOMPARE(probeLog().count("component.terminate"), 1);
    QCOMPARE(probeLog().count("component.destroyed"), 1);
}

// ---- processing ----

void TestVst3PluginHost::gainProcessesMonoAndStereoWithParameterChanges()
{
    // One and two channels run the same steps, each with a host of its own, so the second run
    // starts from the default value again.
    for (int channels : { 1, 2 }) {
        Vst3PluginHost host;
        QCOMPARE(host.loadPlugin(bundle("OrvixGain")), Vst3PluginHost::NoError);
        startProcessing(host, channels, 128);
        QCOMPARE(host.channelCount(), channels);
        Block in(128, channels);
        Block out(128, channels);
        // Default value 0.5: unity gain.
        QCOMPARE(
            host.process(in.ptrs.data(), out.ptrs.data(), channels, 128), Vst3PluginHost::NoError);
        // Exact equality holds because the factor is 1; the gain is twice the value.
        QCOMPARE(out.data, in.data);
        // 0.25 halves the signal from the next block on.
        QCOMPARE(host.setParameterValue(0, 0.25), Vst3PluginHost::NoError);
        // The host reports the new value at once, while the sound changes with the next block.
        QCOMPARE(host.getParameterValue(0), 0.25);
        QCOMPARE(
            host.process(in.ptrs.data(), out.ptrs.data(), channels, 128), Vst3PluginHost::NoError);
        for (int c = 0; c < channels; ++c)
            for (int i = 0; i < 128; ++i)
                QCOMPARE(out.data[size_t(c)][size_t(i)], in.data[size_t(c)][size_t(i)] * 0.5f);
        // In place.
        Block inPlace(128, channels);
        // In-place processing overwrites its input, so the expected sample comes from a second
        // Block with the same ramp. The value is still 0.25.
        const Block reference(128, channels);
        host.process(inPlace.ptrs.data(), inPlace.ptrs.data(), channels, 128);
        QCOMPARE(inPlace.data[0][10], reference.data[0][10] * 0.5f);
    }
}

void TestVst3PluginHost::busArrangementNegotiation_data()
{
    QTest::addColumn<int>("channels");
    QTest::addColumn<QStringList>("settings");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("channelsAfter");
    QTest::addColumn<QString>("line"); // probe line or host message that must appear

    // 524288 is 0x80000, the mono speaker mask; the 3 in the stereo row is left plus right.
    QTest::newRow("mono") << 1 << QStringList() << 0 << 1
                          << "processor.setBusArrangements 524288 524288";
    QTest::newRow("stereo") << 2 << QStringList() << 0 << 2 << "processor.setBusArrangements 3 3";
    // More than two channels are brought down to two before the plug-in is asked, so
    // channelCount() differs from the number passed in.
    QTest::newRow("six forced to stereo")
        << 6 << QStringList() << 0 << 2 << "Forcing stereo bus arrangement";
    // The plug-in refuses the request but already has the wanted layout, so setup goes on and
    // succeeds.
    QTest::newRow("refused but already stereo") << 2 << QStringList { "refuseBusArrangements" } << 0
                                                << 2 << "processor.setupProcessing 64 48000";
    // Its own arrangement is read back and named to it again; the rack adapts.
    QTest::newRow("refused, mono output")
        << 2 << QStringList { "refuseBusArrangements", "inChannels=2", "outChannels=1" } << 0 << 2
        << "processor.setBusArrangements 3 524288";
    // Refused, and its own six channels cannot be fed from two: setup ends with an error, while
    // the rack's channel count is still the 2 asked for.
    QTest::newRow("refused, six channels")
        << 2 << QStringList { "refuseBusArrangements", "inChannels=6", "outChannels=6" } << 8 << 2
        << "VST3: Failed to setup bus arrangement. Channel count: 2";
    QTest::newRow("not implemented counts as accepted")
        << 2 << QStringList { "notImplemented" } << 0 << 2 << "processor.setProcessing 1";
}

void TestVst3PluginHost::busArrangementNegotiation()
{
    QFETCH(int, channels);
    QFETCH(QStringList, settings);
    QFETCH(int, result);
    QFETCH(int, channelsAfter);
    QFETCH(QString, line);

    // An entry is a bare name, which switches a setting on, or name=value, as in "inChannels=6".
    probeSetAll(settings);
    Vst3PluginHost host;
    QCOMPARE(host.loadPlugin(bundle("OrvixProbe")), Vst3PluginHost::NoError);
    // Starts after the load, so messages from loading cannot match the expected line.
    MessageCapture messages;
    QCOMPARE(int(host.setupProcessing(channels, 48000, 64)), result);
    QCOMPARE(host.channelCount(), channelsAfter);
    if (result == 0) {
        QCOMPARE(host.setActive(true), Vst3PluginHost::NoError);
        QCOMPARE(host.setProcessing(true), Vst3PluginHost::NoError);
        QVERIFY(host.isActive() && host.isProcessingStarted());
    }
    // The expected line may come from the plug-in's log or from the host's messages, and a row
    // does not say from which.
    QVERIFY2(probeLog().contains(line) || messages.countContaining(line) > 0,
        qPrintable(line + "\n" + probeLog().join('\n')));
}

void TestVst3PluginHost::otherMainBusLayoutsAreFed_data()
{
    QTest::addColumn<int>("rackChannels");
    QTest::addColumn<int>("pluginIn");
    QTest::addColumn<int>("pluginOut");
    // What each rack channel holds after the block; the probe writes
    // input + 1 into each output channel that has an input channel.
    QTest::addColumn<QString>("expected"); // per channel: "mean+1", "in+1", "left+1", "in"

    // Both rack channels are averaged into the one input, and the one output is copied to both.
    // Sample 10 holds 0.1 and 0.2, the mean is 0.15, and both channels end at 1.15.
    QTest::newRow("mono/mono on stereo: both channels processed")
        << 2 << 1 << 1 << "mean+1,mean+1";
    // The probe has no input for its second output and leaves it unwritten, so the second rack
    // channel keeps its own signal instead of silence or leftovers.
    QTest::newRow("mono in, stereo out on stereo") << 2 << 1 << 2 << "mean+1,in";
    // The one output goes to both channels.
    QTest::newRow("stereo in, mono out on stereo") << 2 << 2 << 1 << "in+1,left+1";
    // The only rack channel feeds the first input and takes the first output. What the plug-in
    // writes to its second output reaches nobody.
    QTest::newRow("stereo/stereo on mono") << 1 << 2 << 2 << "in+1";
    QTest::newRow("mono/mono on mono") << 1 << 1 << 1 << "in+1";
}

void TestVst3PluginHost::otherMainBusLayoutsAreFed()
{
    QFETCH(int, rackChannels);
    QFETCH(int, pluginIn);
    QFETCH(int, pluginOut);
    QFETCH(QString, expected);

    // The refusal makes the plug-in keep the layout set here; otherwise the host's request would
    // replace it and nothing would have to be adapted.
    probeSet("refuseBusArrangements", 1);
    probeSet("inChannels", pluginIn);
    probeSet("outChannels", pluginOut);
    Vst3PluginHost host;
    QCOMPARE(host.loadPlugin(bundle("OrvixProbe")), Vst3PluginHost::NoError);
    startProcessing(host, rackChannels, 64);
    QCOMPARE(host.pluginInputChannels(), pluginIn);
    QCOMPARE(host.pluginOutputChannels(), pluginOut);
    QVERIFY(host.setupProblem().isEmpty());

    const Block in(64, rackChannels);
    // In place, as the rack runs it; a block before it leaves nothing behind.
    Block earlier(64, rackChannels);
    // Runs before the measured block, so samples left in the host's inner buffers would show up as
    // a wrong result there.
    QCOMPARE(host.process(earlier.ptrs.data(), earlier.ptrs.data(), rackChannels, 64),
        Vst3PluginHost::NoError);
    Block block(64, rackChannels);
    QCOMPARE(host.process(block.ptrs.data(), block.ptrs.data(), rackChannels, 64),
        Vst3PluginHost::NoError);
    // Confirms on the plug-in's side that it was given its own channel count, not the rack's.
    QVERIFY2(probeLog().last().contains(QStringLiteral("in0:ch=%1").arg(pluginIn)),
        qPrintable(probeLog().last()));
    const QStringList want = expected.split(',');
    for (int c = 0; c < rackChannels; ++c) {
        for (int i = 0; i < 64; ++i) {
            const float own = in.data[size_t(c)][size_t(i)];
            // On a mono rack the mean of one channel is that channel, so the same formula serves
            // every row.
            const float mean = rackChannels == 2
                ? 0.5f * (in.data[0][size_t(i)] + in.data[1][size_t(i)])
                : own;
            const float value = want[c] == "mean+1" ? mean + 1.0f
                : want[c] == "in+1"                  ? own + 1.0f
                : want[c] == "left+1"                ? in.data[0][size_t(i)] + 1.0f
                                                     : own;
            // Averaging and adding 1 round in float, hence a small tolerance instead of exact
            // equality.
            QVERIFY2(qAbs(block.data[size_t(c)][size_t(i)] - value) < 1e-6f,
                qPrintable(QStringLiteral("channel %1 sample %2: %3, expected %4")
                               .arg(c)
                               .arg(i)
                               .arg(block.data[size_t(c)][size_t(i)])
                               .arg(value)));
        }
    }
}

void TestVst3PluginHost::layoutsTheRackCannotFeedAreNamed_data()
{
    // Two kinds of problem: one is known from the buses right after loading, the other appears
    // only when the layout is negotiated in setupProcessing.
    QTest::addColumn<QStringList>("settings");
    QTest::addColumn<QString>("loadProblem");
    QTest::addColumn<QString>("setupProblem");

    QTest::newRow("plain effect") << QStringList() << "" << "";
    QTest::newRow("no audio input: an instrument")
        << QStringList { "noInputBus" } << "it is an instrument, not an effect" << "";
    QTest::newRow("auxiliary buses only")
        << QStringList { "auxOnly" } << "it has no main audio input and output" << "";
    QTest::newRow("control voltages only")
        << QStringList { "controlVoltage" } << "its audio ports carry control voltages only" << "";
    // Nothing is reported at load, since the plug-in might still accept stereo. The problem is
    // named once it has refused.
    QTest::newRow("four channels, stereo refused")
        << QStringList { "refuseBusArrangements", "inChannels=4", "outChannels=4" } << ""
        << "it takes more than two channels";
}

void TestVst3PluginHost::layoutsTheRackCannotFeedAreNamed()
{
    QFETCH(QStringList, settings);
    QFETCH(QString, loadProblem);
    QFETCH(QString, setupProblem);

    probeSetAll(settings);
    Vst3PluginHost host;
    // Such a plug-in still loads without an error. The caller has to ask effectLayoutProblem() to
    // learn that it is of no use as an effect.
    QCOMPARE(host.loadPlugin(bundle("OrvixProbe")), Vst3PluginHost::NoError);
    QCOMPARE(host.effectLayoutProblem(), loadProblem);
    if (!loadProblem.isEmpty())
        return;
    const Vst3PluginHost::ErrorCode e = host.setupProcessing(2, 48000, 64);
    // Error code and text must agree: setup fails exactly when a problem is named.
    QCOMPARE(e == Vst3PluginHost::NoError, setupProblem.isEmpty());
    QCOMPARE(host.setupProblem(), setupProblem);
}

void TestVst3PluginHost::processingSetupRefusedIsReported()
{
    // All three steps refuse, and each is still tried after the one before it failed, so every
    // refusal is seen with its own code.
    probeSet("refuseSetupProcessing", 1);
    probeSet("refuseActivate", 1);
    probeSet("refuseProcessing", 1);
    Vst3PluginHost host;
    QCOMPARE(host.loadPlugin(bundle("OrvixProbe")), Vst3PluginHost::NoError);
    QCOMPARE(host.setupProcessing(2, 44100, 64), Vst3PluginHost::ProcessingSetupFailed);
    QCOMPARE(host.getLastErrorCode(), 6);
    QCOMPARE(host.getLastErrorMessage(),
        QStringLiteral("Vst3PluginHost::setupProcessing: Failed to setup processing"));
    QCOMPARE(host.setActive(true), Vst3PluginHost::ActivationFailed);
    // The flag follows the plug-in's answer, not the request; otherwise process() would run on an
    // inactive component.
    QVERIFY(!host.isActive());
    QCOMPARE(host.setProcessing(true), Vst3PluginHost::ProcessingFailed);
    QVERIFY(!host.isProcessingStarted());
}

void TestVst3PluginHost::transportAdvancesPerBlockAndRestarts()
{
    probeSet("latency", 12);
    Vst3PluginHost host;
    QCOMPARE(host.loadPlugin(bundle("OrvixProbe")), Vst3PluginHost::NoError);
    startProcessing(host, 2, 512);
    // 12 is the latency set above; the tail of 33 is the probe's own fixed answer.
    QCOMPARE(host.getLatencySamples(), 12);
    QCOMPARE(host.getTailSamples(), 33);
    Block b(512);
    host.process(b.ptrs.data(), b.ptrs.data(), 2, 512);
    host.process(b.ptrs.data(), b.ptrs.data(), 2, 512);
    probeSet("processError", 1);
    // A block in the middle fails on purpose, to show what an error does to the song position.
    QCOMPARE(host.process(b.ptrs.data(), b.ptrs.data(), 2, 512), Vst3PluginHost::ProcessingFailed);
    probeSet("processError", 0);
    host.process(b.ptrs.data(), b.ptrs.data(), 2, 512);
    QCOMPARE(host.setProcessing(false), Vst3PluginHost::NoError);
    QCOMPARE(host.setActive(false), Vst3PluginHost::NoError);
    // A new start sets the position back to 0; the other blocks each move it on by 512 frames.
    startProcessing(host, 2, 512);
    host.process(b.ptrs.data(), b.ptrs.data(), 2, 512);
    QStringList times;
    // A line reads "processor.process n=512 t=0 ...", so the field with index 2 between blanks is
    // the time.
    for (const QString &l : probeLog())
        if (l.startsWith("processor.process"))
            times << l.section(' ', 2, 2);
    // The failed block advances the transport too.
    QCOMPARE(times, QStringList({ "t=0", "t=512", "t=1024", "t=1536", "t=0" }));
}

void TestVst3PluginHost::processBeforeStartCopiesInput()
{
    Vst3PluginHost host;
    QCOMPARE(host.loadPlugin(bundle("OrvixProbe")), Vst3PluginHost::NoError);
    // Set up, but neither active nor processing: the host must answer by itself and pass the
    // signal through.
    QCOMPARE(host.setupProcessing(2, 48000, 64), Vst3PluginHost::NoError);
    Block in(64);
    Block out(64);
    // Filled with 9, a value the ramp does not contain, so samples the host left unwritten would
    // be noticed.
    for (auto &ch : out.data)
        std::fill(ch.begin(), ch.end(), 9.0f);
    QCOMPARE(host.process(in.ptrs.data(), out.ptrs.data(), 2, 64), Vst3PluginHost::NoError);
    QCOMPARE(out.data, in.data);
    const Block reference(64);
    // With the same buffers for input and output the copy must leave them as they are.
    host.process(in.ptrs.data(), in.ptrs.data(), 2, 64);
    QCOMPARE(in.data, reference.data);
    for (const QString &l : probeLog())
        QVERIFY(!l.startsWith("processor.process"));
    // More frames than set up for never reach the plug-in.
    startProcessing(host, 2, 64);
    Block big(128);
    // The plug-in was promised at most 64 frames and may have sized its buffers for that. A longer
    // block is an error, and the log shows that it was not called.
    QCOMPARE(
        host.process(big.ptrs.data(), big.ptrs.data(), 2, 128), Vst3PluginHost::ProcessingFailed);
    for (const QString &l : probeLog())
        QVERIFY(!l.startsWith("processor.process"));
}

void TestVst3PluginHost::sideChainReadsSilenceAndMonoCallerUsesScratch()
{
    probeSet("sideChain", 1);
    Vst3PluginHost host;
    QCOMPARE(host.loadPlugin(bundle("OrvixProbe")), Vst3PluginHost::NoError);
    startProcessing(host, 2, 64);
    Block stereo(64);
    host.process(stereo.ptrs.data(), stereo.ptrs.data(), 2, 64);
    // The two low bits of the silence mask are set, one for each side-chain channel, and the
    // samples are zero as well, for plug-ins that ignore the mask.
    QVERIFY(probeLog().last().contains("in1:ch=2,silent=3"));
    QVERIFY(probeLog().last().endsWith("side-sum=0"));

    // A mono caller on a stereo bus: only channel 0 is the caller's.
    Block mono(64, 1);
    const Block reference(64, 1);
    // Setup was for two channels, but this call passes one. The host supplies the missing channel
    // from its own buffer.
    QCOMPARE(host.process(mono.ptrs.data(), mono.ptrs.data(), 1, 64), Vst3PluginHost::NoError);
    // Sample 3 is 0.03 going in and 1.03 coming out, the probe's input plus 1.
    QCOMPARE(mono.data[0][3], reference.data[0][3] + 1.0f);
    // The plug-in's write into the stand-in channel was wiped before the next block.
    host.process(stereo.ptrs.data(), stereo.ptrs.data(), 2, 64);
    QVERIFY(probeLog().last().endsWith("side-sum=0"));
}

void TestVst3PluginHost::parameterChangesFlowInAndOut()
{
    probeSet("outputParam", 1);
    Vst3PluginHost host;
    QCOMPARE(host.loadPlugin(bundle("OrvixProbe")), Vst3PluginHost::NoError);
    startProcessing(host, 2, 64);
    // The host counts parameters by index, here 0, while the plug-in is told the parameter's id,
    // 7. The value is queued and arrives with the next block at sample offset 0.
    QCOMPARE(host.setParameterValue(0, 0.7), Vst3PluginHost::NoError);
    Block b(64);
    host.process(b.ptrs.data(), b.ptrs.data(), 2, 64);
    QVERIFY2(probeLog().last().contains(" param 7=0.700000@0 "), qPrintable(probeLog().last()));
    host.process(b.ptrs.data(), b.ptrs.data(), 2, 64);
    // A change is delivered once; the next block carries no parameter at all.
    QVERIFY(!probeLog().last().contains(" param "));
    // The last output value of the block reaches the controller on this thread.
    QTRY_VERIFY(probeLog().contains("controller.setParamNormalized 7=0.900000"));
    // The probe puts out 0.1 and then 0.9 in one block. The earlier value is dropped, so the
    // controller is not led through steps that have passed.
    QCOMPARE(probeLog().count("controller.setParamNormalized 7=0.100000"), 0);
}

// ---- state ----

void TestVst3PluginHost::stateRoundTripsThroughHostAndStore()
{
    gainClearLog();
    QByteArray blob;
    {
        Vst3PluginHost host;
        QCOMPARE(host.loadPlugin(bundle("OrvixGain")), Vst3PluginHost::NoError);
        startProcessing(host, 2, 64);
        host.setParameterValue(0, 0.125);
        Block b(64);
        // The processor learns of the new value only through a block, so without this call the
        // component's part of the state would still hold the old gain.
        host.process(b.ptrs.data(), b.ptrs.data(), 2, 64);
        blob = host.getState();
    }
    // 4 + 8 component bytes, 4 + 8 controller bytes.
    QCOMPARE(blob.size(), 24);
    // Layout of the blob: length at 0, component data from 4 to 12, length at 12, controller data
    // from 16 to 24. Each length counts its data without the four bytes of itself.
    QCOMPARE(blob.left(4), le32(8));
    QCOMPARE(blob.mid(4, 4), QByteArray("OGN1"));
    QCOMPARE(blob.mid(12, 4), le32(8));
    QCOMPARE(blob.mid(16, 4), QByteArray("OGC1"));

    QTemporaryDir dir;
    SettingsManager store;
    QCOMPARE(store.init(dir.filePath("ORVIX.ini")), SettingsManager::SettingsOk);
    // The slot id is the key for the way back, so two copies of one plug-in can keep separate
    // states.
    const QString slot = SettingsManager::createVst3SlotId();
    QVERIFY(store.saveVst3PluginState(
        "ORVIX Test Gain", "ORVIX Test", kGainUid, bundle("OrvixGain"), slot, blob));
    const QByteArray restored = store.loadVst3PluginStateBySlotId(slot);
    QCOMPARE(restored, blob);

    // Clears the calls made while saving, so the order checked below belongs to the restoring
    // host.
    gainClearLog();
    Vst3PluginHost host;
    QCOMPARE(host.loadPlugin(bundle("OrvixGain")), Vst3PluginHost::NoError);
    MessageCapture messages;
    QCOMPARE(host.setState(restored), Vst3PluginHost::NoError);
    QCOMPARE(messages.countContaining("Restored plugin state from 24 bytes"), 1);
    const QStringList log = gainLog();
    QVERIFY(log.contains("component.setState"));
    // The second search starts at the component's line, so it finds a setComponentState that came
    // after it. The one made during loading does not count.
    QVERIFY(log.indexOf("controller.setComponentState", log.indexOf("component.setState")) > 0);
    QVERIFY(log.contains("controller.setState zoom=100"));
    QCOMPARE(host.getParameterValue(0), 0.125);
    startProcessing(host, 2, 64);
    Block in(64);
    Block out(64);
    host.process(in.ptrs.data(), out.ptrs.data(), 2, 64);
    // The restored 0.125 gives a gain of 0.25, so the processor has it too and not just the
    // controller.
    QCOMPARE(out.data[1][7], in.data[1][7] * 0.25f);
    // Saving again gives the same bytes, so repeated saving and loading does not drift.
    QCOMPARE(host.getState(), blob);
}

void TestVst3PluginHost::stateBlobsAreCheckedBeforeUse_data()
{
    QTest::addColumn<QByteArray>("blob");
    QTest::addColumn<int>("result");
    QTest::addColumn<QStringList>("reaching"); // probe lines the blob produces

    // An empty blob counts as "nothing saved": it succeeds and the plug-in is not called. Two zero
    // lengths act the same way.
    QTest::newRow("empty") << QByteArray() << 0 << QStringList();
    QTest::newRow("eight zero bytes") << QByteArray(8, 0) << 0 << QStringList();
    // The component's part goes to the component and then to the controller, followed by the
    // controller's own part.
    QTest::newRow("both parts") << le32(4) + "abcd" + le32(2) + "xy" << 0
                                << QStringList { "component.setState abcd",
                                       "controller.setComponentState abcd",
                                       "controller.setState xy" };
    // The blob may end right after the component's data; the missing second length reads as no
    // controller part.
    QTest::newRow("component part only, no controller length")
        << le32(2) + "ab" << 0
        << QStringList { "component.setState ab", "controller.setComponentState ab" };
    QTest::newRow("first length beyond the blob") << le32(100) + le32(0) << 11 << QStringList();
    // The blob has 8 bytes, so 6 looks small enough, but only 4 follow the length. The check must
    // compare with what remains, not with the total.
    QTest::newRow("first length past the end, within the total")
        << le32(6) + "abcd" << 11 << QStringList();
    // The first part is complete, yet nothing reaches the plug-in: both lengths are checked before
    // either part is used, so a bad blob is not half applied.
    QTest::newRow("controller length past the end")
        << le32(1) + "a" + le32(9) + "xy" << 11 << QStringList();
    // Read as signed this is below zero, read as unsigned it is huge. Both have to be refused.
    QTest::newRow("negative length") << le32(-1) + le32(0) << 11 << QStringList();
    QTest::newRow("too short for a length") << QByteArray("ab") << 11 << QStringList();
}

void TestVst3PluginHost::stateBlobsAreCheckedBeforeUse()
{
    QFETCH(QByteArray, blob);
    QFETCH(int, result);
    QFETCH(QStringList, reaching);

    Vst3PluginHost host;
    // The missing plug-in is reported before the blob is looked at, so even an empty or broken one
    // gives NotLoaded here.
    QCOMPARE(host.setState(blob), Vst3PluginHost::NotLoaded);
    QCOMPARE(host.loadPlugin(bundle("OrvixProbe")), Vst3PluginHost::NoError);
    // Loading has already logged getState and setComponentState; cleared, the lines below come
    // from setState alone.
    probeReset();
    MessageCapture messages;
    QCOMPARE(int(host.setState(blob)), result);
    QStringList stateCalls;
    for (const QString &l : probeLog())
        if (l.contains("State"))
            stateCalls << l;
    QCOMPARE(stateCalls, reaching);
    if (result != 0) {
        // One refusal line and no success line, so the log does not claim both.
        QCOMPARE(messages.countContaining("Refusing plugin state"), 1);
        QCOMPARE(messages.countContaining("Restored plugin state"), 0);
    } else if (!blob.isEmpty()) {
        QCOMPARE(messages.countContaining(
                     QStringLiteral("Restored plugin state from %1 bytes").arg(blob.size())),
            1);
    } else {
        QVERIFY(messages.messages().isEmpty());
    }
}

// ---- editor and callbacks ----

void TestVst3PluginHost::editorOpensEditsResizesAndCloses()
{
    gainClearLog();
    // Declared before the host and so destroyed after it, which lets the host close its editor
    // while the parent window still exists.
    QWidget window;
    Vst3PluginHost host;
    QCOMPARE(host.loadPlugin(bundle("OrvixGain")), Vst3PluginHost::NoError);
    startProcessing(host, 2, 64);
    QSignalSpy stateChanged(&host, &Vst3PluginHost::pluginStateChangedSignal);
    QSignalSpy paramChanged(&host, &Vst3PluginHost::parameterChangedSignal);

    // A QPointer turns null when the widget is deleted, which the test needs because the container
    // goes some time after closeEditor().
    QPointer<QWidget> container = host.createPluginView(&window);
    QVERIFY(container);
    QVERIFY(host.isEditorOpen());
    QCOMPARE(container->parentWidget(), &window);
    QCOMPARE(container->size(), QSize(300, 120));
    // The minimum size follows the view, so a layout cannot squeeze the container below what the
    // plug-in draws.
    QCOMPARE(container->minimumSize(), QSize(300, 120));
    auto *slider = container->findChild<QSlider *>("gainSlider");
    QVERIFY(slider);

    // One state signal per finished edit; the edit reaches the processor in the
    // next block and comes back to the controller as the applied value.
    slider->setValue(80);
    QCOMPARE(stateChanged.count(), 1);
    // Still the old value: the host shows an edit only after the processor has had it in a block.
    QCOMPARE(host.getParameterValue(0), 0.5);
    Block in(64);
    Block out(64);
    host.process(in.ptrs.data(), out.ptrs.data(), 2, 64);
    // The slider's 80 is the value 0.8, and twice that is the gain of 1.6.
    QCOMPARE(out.data[0][5], in.data[0][5] * 1.6f);
    // Waits with the event loop running, since the applied value comes back after process() has
    // returned. The tolerance covers rounding on the way.
    QTRY_VERIFY(qAbs(host.getParameterValue(0) - 0.8) < 1e-6);
    QCOMPARE(paramChanged.count(), 0);

    // The plug-in asks for another size: the container and its window follow.
    auto resize = symbol<int (*)(int, int)>(QStringLiteral("OrvixGain"), "orvixGainRequestResize");
    QCOMPARE(resize(-1, 0), 2); // no rectangle: invalid argument
    QCOMPARE(container->size(), QSize(300, 120));
    QCOMPARE(resize(400, 200), 0);
    QCOMPARE(container->size(), QSize(400, 200));
    QCOMPARE(container->minimumSize(), QSize(400, 200));
    QCOMPARE(window.minimumSize(), QSize(400, 200));
    QVERIFY(gainLog().contains("view.onSize 400x200"));
    // Back to the first size, so that the nudge below goes from 300x120 to 301x121 and back.
    resize(300, 120);

    QVERIFY(host.supportsContentScaling());
    QVERIFY(host.setEditorScaleFactor(1.5f));
    // The factor is logged in percent, 1.5 as 150.
    QVERIFY(gainLog().contains("view.scale 150"));

    // One pixel more at once, and the old size again later from the event loop, so the plug-in
    // sees two real size changes.
    host.nudgeEditorSize();
    QVERIFY(gainLog().contains("view.onSize 301x121"));
    QTRY_VERIFY(gainLog().contains("view.onSize 300x120"));

    host.closeEditor();
    QVERIFY(gainLog().contains("view.removed"));
    // Right after closing the container is hidden but still alive; it is deleted once the event
    // loop runs.
    QVERIFY(container);
    QVERIFY(container->isHidden());
    QTRY_VERIFY(!container);

    // A nudge that outlives its editor does nothing.
    QPointer<QWidget> second = host.createPluginView(&window);
    QVERIFY(second);
    // The first editor already logged a return to 300x120, which would spoil the count at the end.
    gainClearLog();
    host.nudgeEditorSize();
    host.closeEditor();
    // Lets the event loop run so that the pending second half of the nudge has time to fire, if it
    // were going to.
    QTest::qWait(80);
    QCOMPARE(gainLog().count("view.onSize 300x120"), 0);
}

void TestVst3PluginHost::hostLetGoRightAfterANudgeLeavesItsContainerAlone()
{
    gainClearLog();
    QWidget window;
    // Held by pointer so that it can be destroyed in the middle of the test, with the window still
    // there.
    auto host = std::make_unique<Vst3PluginHost>();
    QCOMPARE(host->loadPlugin(bundle("OrvixGain")), Vst3PluginHost::NoError);
    QPointer<QWidget> container = host->createPluginView(&window);
    QVERIFY(container);
    host->nudgeEditorSize();
    QVERIFY(gainLog().contains("view.onSize 301x121"));
    // A rack let go right after its editor opened: the host goes while the
    // nudge still waits, and its container lingers past that wait.
    host.reset();
    // The widget outlives the host for a moment, so a delayed step could still find it. That step
    // must depend on the host or its view, not on the container alone.
    QVERIFY(container);
    QTRY_VERIFY(!container);
    QCOMPARE(gainLog().count("view.onSize 300x120"), 0);
}

void TestVst3PluginHost::pluginWithoutEditorGivesNoView()
{
    Vst3PluginHost host;
    QWidget window;
    QVERIFY(!host.createPluginView(&window));
    // No plug-in and no editor: the call must simply return.
    host.nudgeEditorSize();
    QCOMPARE(host.loadPlugin(bundle("OrvixProbe")), Vst3PluginHost::NoError);
    MessageCapture messages;
    QVERIFY(!host.createPluginView(&window));
    QCOMPARE(messages.countContaining("Plugin does not have a custom editor view"), 1);
    QVERIFY(!host.isEditorOpen());
    // No empty container may be left in the window after the plug-in offered no view.
    QVERIFY(window.findChildren<QWidget *>().isEmpty());
    QVERIFY(!host.supportsContentScaling());
    QVERIFY(!host.setEditorScaleFactor(2.0f));
}

void TestVst3PluginHost::restartRequestsAreOnlyLogged()
{
    // 12 is two flag bits, 8 and 4. Two messages are expected for them, and the two other kinds of
    // request must stay out of the log.
    probeSet("restartFlags", 12);
    // Captures from before the load, because the probe makes its request while it is being loaded.
    MessageCapture messages;
    Vst3PluginHost host;
    QCOMPARE(host.loadPlugin(bundle("OrvixProbe")), Vst3PluginHost::NoError);
    int latency = -1;
    int values = -1;
    const QList<MessageCapture::Message> all = messages.messages();
    for (int i = 0; i < all.size(); ++i) {
        if (all.at(i).text.contains("Plugin requested latency change"))
            latency = i;
        if (all.at(i).text.contains("Plugin parameter values changed"))
            values = i;
    }
    // Both lines must be there, the latency first. Starting at -1 makes a missing line fail.
    QVERIFY(latency >= 0 && values > latency);
    QCOMPARE(messages.countContaining("Plugin I/O configuration changed"), 0);
    QCOMPARE(messages.countContaining("Plugin requested reload"), 0);
    QVERIFY(host.isLoaded());
}

void TestVst3PluginHost::logicalEditorSizeFollowsPixelRatio()
{
    // Physical pixels divided by the ratio and cut, not rounded: 1000 / 1.5 = 666.67 gives 666,
    // and 601 / 1.5 = 400.67 gives 400.
    QCOMPARE(Vst3PluginHost::logicalEditorSize(QSize(1000, 601), 1.5), QSize(666, 400));
    QCOMPARE(Vst3PluginHost::logicalEditorSize(QSize(800, 600), 1.0), QSize(800, 600));
}

ORVIX_TEST_MAIN(TestVst3PluginHost)
#include "tst_Vst3PluginHost.moc"
