/*
 * Rewrites the keys of a settings map for one version step at a time. step() holds one case for
 * each starting version from 1 to 8; a case edits its keys in place, and then control falls out of
 * the switch to the common line that stamps the new version. The step from version 4 hands each
 * input to migrateChannelModeKey(), and both calls share one flag that decides about the output
 * modes afterwards. A map several versions behind needs one call per version in rising order,
 * because a wider jump is rejected.
 */
#include "SettingsUpgrade.h"

#include "SettingsKeyMap.h"

#include <QList>
#include <QTime>

void SettingsUpgrade::step(SettingsKeyMap &s, int from, int to)
{
    // A rejected pair returns before the stamp, so settingsVersion keeps its old value too. For
    // example 3 to 5 is refused, while 8 to 9 is the last pair accepted.
    if (to != from + 1 || from < 1 || from > 8)
        return; // a pair without a step changes nothing

    switch (from) {
    case 1:
        // Two flags become one switch and a routing text. Streaming and recording together give
        // "in 1+2,out s+r", streaming alone ends in "out s" and recording alone in "out r". With
        // neither set, isEnabled and routing are not written.
        for (const char *group : { "Equalizer", "Compressor", "Limiter" }) {
            s.beginGroup(QLatin1String(group));
            const bool streaming = s.value(QStringLiteral("isEnabledForStreaming"), false).toBool();
            const bool recording = s.value(QStringLiteral("isEnabledForRecording"), false).toBool();
            if (streaming || recording) {
                s.setValue(QStringLiteral("isEnabled"), true);
                s.setValue(QStringLiteral("routing"),
                    streaming && recording ? QStringLiteral("in 1+2,out s+r")
                        : streaming        ? QStringLiteral("in 1+2,out s")
                                           : QStringLiteral("in 1+2,out r"));
            }
            s.remove(QStringLiteral("isEnabledForStreaming"));
            s.remove(QStringLiteral("isEnabledForRecording"));
            s.endGroup();
        }
        break;
    case 2: {
        // The times are all read before the array is opened for writing, since both passes use the
        // same array name.
        const int n = s.beginBoundedReadArray(QStringLiteral("Scheduler"));
        QList<QTime> times;
        for (int i = 0; i < n; ++i) {
            s.setArrayIndex(i);
            times.append(s.value(QStringLiteral("time")).toTime());
        }
        s.endArray();
        if (n > 0) {
            s.beginWriteArray(QStringLiteral("Scheduler"), n);
            for (int i = 0; i < n; ++i) {
                s.setArrayIndex(i);
                const QTime &t = times.at(i);
                // Rebuilding the time from hour and minute drops seconds and milliseconds:
                // 14:30:45 becomes 14:30:00.
                s.setValue(QStringLiteral("time"), QTime(t.hour(), t.minute()));
            }
            s.endArray();
        }
        break;
    }
    case 3:
        // Written without looking at the old value, so a buffer length the user had chosen is
        // replaced by 50 ms as well.
        s.setValue(QStringLiteral("AudioSettings/globalAudioBufferDuration"), 0.05);
        break;
    case 4: {
        s.beginGroup(QStringLiteral("AudioSettings"));
        // Shared by both calls below: one mono input is enough to raise it.
        bool mono = false;
        migrateChannelModeKey(s, mono, QStringLiteral("input1ChannelModeIndex"),
            QStringLiteral("input1LeftChannelIndex"), QStringLiteral("input1RightChannelIndex"),
            QStringLiteral("input1SumLRToMono"));
        migrateChannelModeKey(s, mono, QStringLiteral("input2ChannelModeIndex"),
            QStringLiteral("input2LeftChannelIndex"), QStringLiteral("input2RightChannelIndex"),
            QStringLiteral("input2SumLRToMono"));
        if (mono) {
            // An output mode that is already stored wins; only an absent one is set to 0.
            if (!s.contains(QStringLiteral("streamingChannelMode")))
                s.setValue(QStringLiteral("streamingChannelMode"), 0);
            if (!s.contains(QStringLiteral("recordingChannelMode")))
                s.setValue(QStringLiteral("recordingChannelMode"), 0);
        }
        s.endGroup();
        break;
    }
    case 5:
        s.beginGroup(QStringLiteral("Vst3Fx"));
        if (s.contains(QStringLiteral("isEnabled"))) {
            // Only the off state has to be carried over: false becomes bypassAll, while true
            // leaves bypassAll as it was.
            if (!s.value(QStringLiteral("isEnabled")).toBool())
                s.setValue(QStringLiteral("bypassAll"), true);
            s.remove(QStringLiteral("isEnabled"));
        }
        s.endGroup();
        break;
    case 6: {
        s.beginGroup(QStringLiteral("Player"));
        if (s.contains(QStringLiteral("crossfadeEnabled"))) {
            if (s.value(QStringLiteral("crossfadeEnabled")).toBool())
                s.setValue(QStringLiteral("crossfadeMode"), 1);
            s.remove(QStringLiteral("crossfadeEnabled"));
        }
        s.endGroup();
        s.beginGroup(QStringLiteral("AudioSettings"));
        // The flag moves to another group, so it is read inside AudioSettings and written by its
        // full path once that group is closed. An absent flag is stored as false.
        const bool lufs = s.value(QStringLiteral("showShortTermLUFS"), false).toBool();
        s.remove(QStringLiteral("showShortTermLUFS"));
        s.endGroup();
        s.setValue(QStringLiteral("MiscSettings/showShortTermLUFS"), lufs);
        break;
    }
    case 7:
        s.beginGroup(QStringLiteral("MiscSettings"));
        if (s.contains(QStringLiteral("confirmOnClose"))) {
            if (s.value(QStringLiteral("confirmOnClose")).toBool())
                s.setValue(QStringLiteral("confirmOnCloseMode"), 2);
            s.remove(QStringLiteral("confirmOnClose"));
        }
        s.endGroup();
        break;
    case 8:
        if (!s.contains(QStringLiteral("Player/libraryImportMode")))
            s.setValue(QStringLiteral("Player/libraryImportMode"), 0);
        break;
    default:
        break;
    }
    // Reached from every case. Each one must have closed its group and array by now, or the stamp
    // would not land at the top level.
    s.setValue(QStringLiteral("settingsVersion"), to);
}

// Without the old key nothing happens; with a value other than 0 the key is just dropped. Only the
// value 0 raises monoFlag, and no path lowers it, so the caller can pass the same flag for both
// inputs.
void SettingsUpgrade::migrateChannelModeKey(SettingsKeyMap &s, bool &monoFlag,
    const QString &oldKey, const QString &leftKey, const QString &rightKey, const QString &sumKey)
{
    if (!s.contains(oldKey))
        return;
    if (s.value(oldKey).toInt() != 0) {
        s.remove(oldKey);
        return;
    }
    monoFlag = true;
    const int left = s.value(leftKey, 0).toInt();
    const int right = s.value(rightKey, 1).toInt();
    // Summing makes sense only for two different channels. The defaults 0 and 1 set the flag; 0
    // and 0 already read a single channel, and the flag is not written.
    if (left != right)
        s.setValue(sumKey, true);
    s.remove(oldKey);
}
