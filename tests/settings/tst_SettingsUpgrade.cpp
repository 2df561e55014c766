/*
 * Writes INI files that claim older settings versions, loads them through SettingsManager and
 * checks that the upgrade steps bring them to version 9. Fixtures share one temporary folder under
 * distinct names; init and loadFromFile then read and upgrade them in memory, and saveToFile must
 * run before stored keys can be compared. One data-driven check compares the resulting keys and
 * values, another counts the steps by catching the log lines they print through a message handler
 * and a file-level list. The remaining checks cover the loaded records and direct calls to
 * upgradeSettings.
 */
#include "TestGuard.h"
#include "settings/SettingsManager.h"

#include <QtTest>

#include <cstdio>
#include <cstdlib>

using SM = SettingsManager;
using KeyValues = QList<QPair<QString, QVariant>>;
// The alias is needed because the macro takes one argument and the comma inside the template would
// split it in two. Without the declaration, addColumn and QFETCH could not carry the type.
Q_DECLARE_METATYPE(KeyValues)

namespace {
// At file scope because Qt takes the message handler as a plain function pointer, which can carry
// no object. It outlives a data row, so it has to be cleared before the next capture.
QStringList g_upgradeLines;
// Keeps the start and success lines of the steps in the order they arrive. Other messages are
// dropped while this handler is installed. A step prints two lines, so a file at version 0 gives
// nine steps and 18 lines, far below the limit.
void captureUpgradeLines(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtInfoMsg
        && (message.contains(QLatin1String("upgraded from version"))
            || message.startsWith(QLatin1String("Upgrading settings"))))
        g_upgradeLines << message;
    // A forged version must not run billions of steps: fail at once, not after a day.
    if (g_upgradeLines.size() > 1000) {
        // Plain stdio, because a Qt message would be routed back to this handler. Returning
        // instead of aborting would let the step loop inside loadFromFile carry on.
        std::fputs("more than 1000 upgrade lines\n", stderr);
        std::abort();
    }
}

// An expected value that means "the key is not there".
const QVariant Absent;
} // namespace

class TestSettingsUpgrade : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    // Keeps file names apart when several rows use the same version: the first two rows become
    // v1_1.ini and v1_2.ini. With a shared name, keys from one row would leak into the next.
    int m_counter = 0;

    // Returns the path of a new INI file holding the given keys. INT_MIN as the version means that
    // no settingsVersion key is written, which is not the same as storing a low number.
    QString writeFixture(int version, const KeyValues &values)
    {
        const QString path
            = m_dir.filePath(QStringLiteral("v%1_%2.ini").arg(version).arg(++m_counter));
        QSettings s(path, QSettings::IniFormat);
        if (version != INT_MIN)
            s.setValue("settingsVersion", version);
        for (const auto &kv : values)
            s.setValue(kv.first, kv.second);
        // The file has to be on disk before the path is handed to a SettingsManager.
        s.sync();
        return path;
    }

private slots:
    // A row title names the step under test, but loading runs on to version 9, so the expected
    // values are those after all later steps too. Row "1-2" passes through eight steps, row "8-9"
    // through one. Only the keys that matter to a row are listed.
    void eachStep_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<KeyValues>("input");
        QTest::addColumn<KeyValues>("expected");

        // The two old flags become one switch and a routing text: streaming gives "s", recording
        // gives "r". With both flags off the effect is disabled, yet its routing names both
        // outputs, so switching it on later reaches both.
        QTest::newRow("1-2 effect flags")
            << 1
            << KeyValues { { "Equalizer/isEnabledForStreaming", true },
                   { "Equalizer/isEnabledForRecording", true },
                   { "Compressor/isEnabledForStreaming", true },
                   { "Limiter/isEnabledForStreaming", false },
                   { "Limiter/isEnabledForRecording", false } }
            << KeyValues { { "Equalizer/isEnabled", "true" },
                   { "Equalizer/routing", "in 1+2,out s+r" },
                   { "Equalizer/isEnabledForStreaming", Absent },
                   { "Compressor/isEnabled", "true" }, { "Compressor/routing", "in 1+2,out s" },
                   { "Compressor/isEnabledForStreaming", Absent }, { "Limiter/isEnabled", "false" },
                   { "Limiter/routing", "in 1+2,out s+r" },
                   { "Limiter/isEnabledForRecording", Absent } };
        QTest::newRow("1-2 recording only")
            << 1 << KeyValues { { "Limiter/isEnabledForRecording", true } }
            << KeyValues { { "Limiter/isEnabled", "true" }, { "Limiter/routing", "in 1+2,out r" } };
        // Seconds and milliseconds are cut, not rounded: 07:00:59.500 becomes 07:00, not 07:01.
        QTest::newRow("2-3 schedule seconds")
            << 2
            << KeyValues { { "Scheduler/size", 2 }, { "Scheduler/1/time", QTime(14, 35, 20) },
                   { "Scheduler/1/name", "x" }, { "Scheduler/2/time", QTime(7, 0, 59, 500) } }
            << KeyValues { { "Scheduler/1/time", QTime(14, 35) }, { "Scheduler/1/name", "x" },
                   { "Scheduler/2/time", QTime(7, 0) } };
        QTest::newRow("3-4 buffer duration")
            << 3 << KeyValues { { "AudioSettings/globalAudioBufferDuration", 0.2 } }
            << KeyValues { { "AudioSettings/globalAudioBufferDuration", "0.05" } };
        // Mode 0 on an input turns into summing left and right, and both output modes are filled
        // in with 0.
        QTest::newRow("4-5 mono input")
            << 4 << KeyValues { { "AudioSettings/input1ChannelModeIndex", 0 } }
            << KeyValues { { "AudioSettings/input1ChannelModeIndex", Absent },
                   { "AudioSettings/input1SumLRToMono", "true" },
                   { "AudioSettings/streamingChannelMode", "0" },
                   { "AudioSettings/recordingChannelMode", "0" } };
        // Left and right both point at channel 2, so there are no two channels to sum and the flag
        // stays false, although the old mode was 0 as in the row before.
        QTest::newRow("4-5 mono on one channel")
            << 4
            << KeyValues { { "AudioSettings/input1ChannelModeIndex", 0 },
                   { "AudioSettings/input1LeftChannelIndex", 2 },
                   { "AudioSettings/input1RightChannelIndex", 2 } }
            << KeyValues { { "AudioSettings/input1SumLRToMono", "false" },
                   { "AudioSettings/streamingChannelMode", "0" },
                   { "AudioSettings/recordingChannelMode", "0" } };
        QTest::newRow("4-5 stereo input")
            << 4 << KeyValues { { "AudioSettings/input1ChannelModeIndex", 1 } }
            << KeyValues { { "AudioSettings/input1ChannelModeIndex", Absent },
                   { "AudioSettings/input1SumLRToMono", "false" },
                   { "AudioSettings/streamingChannelMode", "1" } };
        // A streaming mode that is already stored wins over the one derived from the input, while
        // the missing recording mode is still filled in.
        QTest::newRow("4-5 present mode kept")
            << 4
            << KeyValues { { "AudioSettings/input2ChannelModeIndex", 0 },
                   { "AudioSettings/streamingChannelMode", 1 } }
            << KeyValues { { "AudioSettings/input2SumLRToMono", "true" },
                   { "AudioSettings/streamingChannelMode", "1" },
                   { "AudioSettings/recordingChannelMode", "0" } };
        // The meaning is inverted: a disabled rack becomes one with bypassAll set, and the old key
        // goes away.
        QTest::newRow("5-6 rack disabled")
            << 5 << KeyValues { { "Vst3Fx/isEnabled", false } }
            << KeyValues { { "Vst3Fx/bypassAll", "true" }, { "Vst3Fx/isEnabled", Absent } };
        QTest::newRow("5-6 rack enabled")
            << 5 << KeyValues { { "Vst3Fx/isEnabled", true } }
            << KeyValues { { "Vst3Fx/bypassAll", "false" }, { "Vst3Fx/isEnabled", Absent } };
        // The crossfade flag becomes a mode number, and the loudness flag moves to another group
        // with its value kept.
        QTest::newRow("6-7 crossfade and loudness")
            << 6
            << KeyValues { { "Player/crossfadeEnabled", true },
                   { "AudioSettings/showShortTermLUFS", true } }
            << KeyValues { { "Player/crossfadeMode", "1" }, { "Player/crossfadeEnabled", Absent },
                   { "AudioSettings/showShortTermLUFS", Absent },
                   { "MiscSettings/showShortTermLUFS", "true" } };
        QTest::newRow("6-7 nothing to carry")
            << 6 << KeyValues { { "Player/crossfadeEnabled", false } }
            << KeyValues { { "Player/crossfadeMode", "0" }, { "Player/crossfadeEnabled", Absent },
                   { "MiscSettings/showShortTermLUFS", "false" } };
        // The old flag maps to 2 for true and to 1 for false; neither maps to 0.
        QTest::newRow("7-8 confirm always")
            << 7 << KeyValues { { "MiscSettings/confirmOnClose", true } }
            << KeyValues { { "MiscSettings/confirmOnCloseMode", "2" },
                   { "MiscSettings/confirmOnClose", Absent } };
        QTest::newRow("7-8 confirm off")
            << 7 << KeyValues { { "MiscSettings/confirmOnClose", false } }
            << KeyValues { { "MiscSettings/confirmOnCloseMode", "1" },
                   { "MiscSettings/confirmOnClose", Absent } };
        QTest::newRow("8-9 import mode added")
            << 8 << KeyValues {} << KeyValues { { "Player/libraryImportMode", "0" } };
        QTest::newRow("8-9 import mode kept")
            << 8 << KeyValues { { "Player/libraryImportMode", 1 } }
            << KeyValues { { "Player/libraryImportMode", "1" } };
    }

    // Loads the fixture, saves it and compares the store's own QSettings object. Values are
    // compared as text, so a number or flag matches whichever way QSettings holds it.
    void eachStep()
    {
        QFETCH(int, from);
        QFETCH(KeyValues, input);
        QFETCH(KeyValues, expected);
        const QString path = writeFixture(from, input);

        SM store;
        QCOMPARE(store.init(path), SM::SettingsOk);
        QCOMPARE(store.loadFromFile(), SM::SettingsOk);
        QCOMPARE(store.settingsVersion, 9);
        // The steps reach the file with the next save, with the records' keys
        // (a key a step did not write is there with its default).
        QCOMPARE(store.saveToFile(), SM::SettingsOk);
        QSettings *s = store.settings();
        QCOMPARE(s->value("settingsVersion").toInt(), 9);
        // An invalid QVariant in the row asks for the key to be missing; a key that exists with an
        // empty value would still fail here.
        for (const auto &kv : expected) {
            if (!kv.second.isValid())
                QVERIFY2(!s->contains(kv.first), qPrintable(kv.first + " should be gone"));
            else
                QCOMPARE(s->value(kv.first).toString(), kv.second.toString());
        }
    }

    // Starts at version 4 with keys from three different steps, so one load has to carry all of
    // them. The records are checked before the save, which proves that the upgrade runs ahead of
    // reading them.
    void upgradedValuesReachTheRecords()
    {
        const QString path = writeFixture(4,
            { { "AudioSettings/input1ChannelModeIndex", 0 },
                { "MiscSettings/confirmOnClose", true }, { "Player/crossfadeEnabled", true } });
        SM store;
        QCOMPARE(store.init(path), SM::SettingsOk);
        QCOMPARE(store.loadFromFile(), SM::SettingsOk);
        QVERIFY(store.audioSettings.input1.sumLRToMono);
        QCOMPARE(store.audioSettings.streamingChannelMode, 0);
        QCOMPARE(store.miscSettings.confirmOnCloseMode, 2);
        QCOMPARE(store.playerSettings.crossfadeMode, 1);
        QCOMPARE(store.playerSettings.libraryImportMode, 0);
        QCOMPARE(store.saveToFile(), SM::SettingsOk);
        QSettings raw(path, QSettings::IniFormat);
        QCOMPARE(raw.value("settingsVersion").toInt(), 9);
        QVERIFY(!raw.contains("MiscSettings/confirmOnClose"));
    }

    // firstStep is where the loop is expected to begin. A file without a version key counts as
    // version 1, while a stored 0 really starts at 0.
    void versionsDriveTheLoop_data()
    {
        QTest::addColumn<int>("stored"); // INT_MIN: no key at all
        QTest::addColumn<int>("firstStep");
        QTest::addColumn<int>("finalVersion");
        QTest::newRow("no key") << INT_MIN << 1 << 9;
        QTest::newRow("1") << 1 << 1 << 9;
        QTest::newRow("0") << 0 << 0 << 9;
        // Below 0 there is nothing to step through: the steps start at 0.
        QTest::newRow("negative") << -1 << 0 << 9;
        // One above INT_MIN, because INT_MIN itself tells writeFixture to leave the key out.
        QTest::newRow("forged, near the int minimum") << -2147483647 << 0 << 9;
        QTest::newRow("8") << 8 << 8 << 9;
        QTest::newRow("9") << 9 << 9 << 9;
        // A file from a newer version runs no step and keeps its number; it is not lowered to 9.
        QTest::newRow("10") << 10 << 10 << 10;
    }

    void versionsDriveTheLoop()
    {
        QFETCH(int, stored);
        QFETCH(int, firstStep);
        QFETCH(int, finalVersion);
        const QString path = writeFixture(stored, { { "Equalizer/isEnabledForStreaming", true } });

        QStringList expected;
        // Builds the exact log of the run. For a stored 8 this is one pass with two lines, and for
        // 9 or 10 the list stays empty.
        for (int v = firstStep; v < 9; ++v) {
            expected << QStringLiteral("Upgrading settings from version %1 to %2").arg(v).arg(v + 1)
                     << QStringLiteral("Settings successfully upgraded from version %1 to %2")
                            .arg(v)
                            .arg(v + 1);
        }
        g_upgradeLines.clear();
        const QtMessageHandler previous = qInstallMessageHandler(captureUpgradeLines);
        SM store;
        QCOMPARE(store.init(path), SM::SettingsOk);
        QCOMPARE(store.loadFromFile(), SM::SettingsOk);
        // Put back before the comparison, so that output from a failing check is printed and not
        // swallowed.
        qInstallMessageHandler(previous);
        QCOMPARE(g_upgradeLines, expected);
        QCOMPARE(store.settingsVersion, finalVersion);
        // The first step only runs for files older than version 2.
        QCOMPARE(store.equalizerSettings.isEnabled, firstStep < 2);
        QCOMPARE(store.saveToFile(), SM::SettingsOk);
        QSettings raw(path, QSettings::IniFormat);
        QCOMPARE(raw.value("settingsVersion").toInt(), finalVersion);
    }

    // Before init there is no settings object, so a step has to report an error through its
    // result, message and code. After init a pair that spans several versions is accepted as well.
    void stepWithoutSettingsObject()
    {
        SM store;
        QCOMPARE(store.upgradeSettings(1, 2), SM::SettingsNotInitialized);
        QVERIFY(store.getLastErrorMessage().endsWith("Settings are not initialized"));
        QVERIFY(store.getLastErrorCode() != 0);
        QCOMPARE(store.init(m_dir.filePath("pairs.ini")), SM::SettingsOk);
        QCOMPARE(store.upgradeSettings(3, 7), SM::SettingsOk);
        // Neither init nor a direct step stores the version number in the settings object.
        QVERIFY(!store.settings()->contains("settingsVersion"));
    }
};

ORVIX_TEST_MAIN_APP(TestSettingsUpgrade, QCoreApplication)
#include "tst_SettingsUpgrade.moc"
