/*
 * Describes how each settings record maps to stored keys, as tables of SettingsField entries that
 * pair a key with code to read and write one member. The accessors hand these tables out as spans,
 * so the settings store can load and save a record by walking its table instead of naming members.
 * An entry may also carry a fix-up for out-of-range values and flags that mark secrets. The secret
 * lookups at the end build their key sets from those same flags, so a field's storage and its
 * secrecy are declared in one place. Encoder records are split: a shared table plus one chosen by
 * codec.
 */
#include "SettingsRecordFields.h"

#include "encoders/Encoder.h"

#include <QSet>

namespace {

using Server = SettingsManager::ServerSettings;
// ORVIX_FIELD takes its key from the member name, so renaming a member also changes the key and
// values already stored under the old name are no longer found. The third argument is a fix-up,
// nullptr for none, and the fourth holds flags. SettingsSecret marks a value that is secret as a
// whole, such as password or rtmpStreamKey. SettingsSecretUserInfo marks a URL, which may carry a
// login in front of its host. A new credential field needs one of these flags, or the lookups
// below answer false for it.
const SettingsField<Server> kServerFields[] = {
    ORVIX_FIELD(Server, name),
    ORVIX_FIELD(Server, address),
    ORVIX_FIELD(Server, mountpoint),
    ORVIX_FIELD(Server, user),
    ORVIX_FIELD(Server, password, nullptr, SettingsSecret),
    ORVIX_FIELD(Server, streamID),
    ORVIX_FIELD(Server, whip),
    ORVIX_FIELD(Server, bearerToken, nullptr, SettingsSecret),
    ORVIX_FIELD(Server, icyName),
    ORVIX_FIELD(Server, icyDescription),
    ORVIX_FIELD(Server, icyGenre),
    ORVIX_FIELD(Server, icyURL),
    ORVIX_FIELD(Server, icyIRC),
    ORVIX_FIELD(Server, icyICQ),
    ORVIX_FIELD(Server, icyAIM),
    ORVIX_FIELD(Server, port),
    ORVIX_FIELD(Server, icecastProtocol),
    ORVIX_FIELD(Server, serverType),
    ORVIX_FIELD(Server, useEncryption),
    ORVIX_FIELD(Server, icyIsPublic),
    ORVIX_FIELD(Server, useICYMetadata),
    ORVIX_FIELD(Server, customListenersURL, nullptr, SettingsSecretUserInfo),
    ORVIX_FIELD(Server, customListenersMountpoint),
    ORVIX_FIELD(Server, rtmpUrl, nullptr, SettingsSecretUserInfo),
    ORVIX_FIELD(Server, rtmpStreamKey, nullptr, SettingsSecret),
    ORVIX_FIELD(Server, rtmpImageSource),
    ORVIX_FIELD(Server, rtmpStillImagePath),
    ORVIX_FIELD(Server, rtmpVideoWidth),
    ORVIX_FIELD(Server, rtmpVideoHeight),
    ORVIX_FIELD(Server, rtmpVideoFps),
    ORVIX_FIELD(Server, rtmpVideoBitRate),
};

using EncoderRecord = EncoderSettings;
// The codec is read and written by the store: it chooses the codec's table.
const SettingsField<EncoderRecord> kEncoderFields[] = {
    ORVIX_FIELD_OR(EncoderRecord, name, QString()),
};

using Vst3Slot = SettingsManager::Vst3PluginSlot;
// ORVIX_FIELD_OR names the fallback in the table itself, so a slot stored without isEnabled counts
// as enabled. The last two entries are written out by hand because they must be able to remove
// their key, not just store a value.
const SettingsField<Vst3Slot> kVst3SlotFields[] = {
    ORVIX_FIELD_OR(Vst3Slot, slotId, QString()),
    ORVIX_FIELD_OR(Vst3Slot, pluginPath, QString()),
    ORVIX_FIELD_OR(Vst3Slot, pluginClassUid, QString()),
    ORVIX_FIELD_OR(Vst3Slot, isEnabled, true),
    ORVIX_FIELD_OR(Vst3Slot, editorVisible, false),
    ORVIX_FIELD_OR(Vst3Slot, crashedWhileLoading, false),
    // Written only once known, so a file from before has nothing new; a value
    // that is no point counts as none.
    SettingsField<Vst3Slot> {
        "editorPosition",
        [](const SettingsKeyMap &s, const QString &key, Vst3Slot &r) {
            const QVariant v = s.value(key);
            // The type is checked first because toPoint() gives (0, 0) for a value it cannot
            // convert, and that would pass for a real position in the screen corner. With the
            // check, a stored text such as "abc" leaves the position empty.
            r.editorPosition = v.typeId() == QMetaType::QPoint
                ? std::optional<QPoint>(v.toPoint())
                : std::nullopt;
        },
        [](SettingsKeyMap &s, const QString &key, const Vst3Slot &r) {
            // The array is not cleared first: an element's old key must not
            // pass to the slot now at its index.
            if (r.editorPosition)
                s.setValue(key, *r.editorPosition);
            else
                s.remove(key);
        },
    },
    // Written only while set, so a file from before reads and writes as it did.
    SettingsField<Vst3Slot> {
        "didNotReturn",
        [](const SettingsKeyMap &s, const QString &key, Vst3Slot &r) {
            // An invalid QVariant converts to false, so a slot without the key reads as not set.
            // The member is assigned either way, which also clears a value the record held before.
            r.didNotReturn = s.value(key).toBool();
        },
        [](SettingsKeyMap &s, const QString &key, const Vst3Slot &r) {
            // Removing the key matters as much as writing it. Say the first slot has the flag and
            // is deleted, and the second, without it, moves up: if the key stayed, the moved slot
            // would read the flag of the deleted one.
            if (r.didNotReturn)
                s.setValue(key, true);
            else
                s.remove(key);
        },
    },
};

// Each codec has its own part inside the encoder record, here mp3, so its bit rate and sample rate
// do not overwrite those of another codec. An entry must name the part that belongs to its table,
// since encoderCodec() picks the table by codec number alone.
const SettingsField<EncoderRecord> kMp3Fields[] = {
    ORVIX_FIELD_IN(EncoderRecord, mp3, bitRate),
    ORVIX_FIELD_IN(EncoderRecord, mp3, sampleRate),
    ORVIX_FIELD_IN(EncoderRecord, mp3, encodingMode),
    ORVIX_FIELD_IN(EncoderRecord, mp3, stereoMode),
    ORVIX_FIELD_IN(EncoderRecord, mp3, quality),
    ORVIX_FIELD_IN(EncoderRecord, mp3, vbrQuality),
    ORVIX_FIELD_IN(EncoderRecord, mp3, vbrMinBitRate),
    ORVIX_FIELD_IN(EncoderRecord, mp3, vbrForceMinBitRate),
    ORVIX_FIELD_IN(EncoderRecord, mp3, vbrMaxBitRate),
    ORVIX_FIELD_IN(EncoderRecord, mp3, lowPassFreqActive),
    ORVIX_FIELD_IN(EncoderRecord, mp3, lowPassWidthActive),
    ORVIX_FIELD_IN(EncoderRecord, mp3, highPassFreqActive),
    ORVIX_FIELD_IN(EncoderRecord, mp3, highPassWidthActive),
    ORVIX_FIELD_IN(EncoderRecord, mp3, lowPassFreq),
    ORVIX_FIELD_IN(EncoderRecord, mp3, lowPassWidth),
    ORVIX_FIELD_IN(EncoderRecord, mp3, highPassFreq),
    ORVIX_FIELD_IN(EncoderRecord, mp3, highPassWidth),
};

// manualBandwidth and enableManualBandwidth are stored separately, so the chosen width is kept
// while the switch is off.
const SettingsField<EncoderRecord> kAacFields[] = {
    ORVIX_FIELD_IN(EncoderRecord, aac, bitRate),
    ORVIX_FIELD_IN(EncoderRecord, aac, sampleRate),
    ORVIX_FIELD_IN(EncoderRecord, aac, encodingMode),
    ORVIX_FIELD_IN(EncoderRecord, aac, profile),
    ORVIX_FIELD_IN(EncoderRecord, aac, manualBandwidth),
    ORVIX_FIELD_IN(EncoderRecord, aac, enableManualBandwidth),
    ORVIX_FIELD_IN(EncoderRecord, aac, afterburner),
};

// Shares names such as bitRate and quality with other codec tables, but reads and writes them in
// the opus part only.
const SettingsField<EncoderRecord> kOpusFields[] = {
    ORVIX_FIELD_IN(EncoderRecord, opus, bitRate),
    ORVIX_FIELD_IN(EncoderRecord, opus, sampleRate),
    ORVIX_FIELD_IN(EncoderRecord, opus, encodingMode),
    ORVIX_FIELD_IN(EncoderRecord, opus, optimization),
    ORVIX_FIELD_IN(EncoderRecord, opus, quality),
    ORVIX_FIELD_IN(EncoderRecord, opus, maxBandwidth),
};

// The abr limits and vbrQuality are all stored whatever encodingMode holds, so a change of mode
// does not drop the values of the other modes.
const SettingsField<EncoderRecord> kVorbisFields[] = {
    ORVIX_FIELD_IN(EncoderRecord, vorbis, bitRate),
    ORVIX_FIELD_IN(EncoderRecord, vorbis, sampleRate),
    ORVIX_FIELD_IN(EncoderRecord, vorbis, encodingMode),
    ORVIX_FIELD_IN(EncoderRecord, vorbis, vbrQuality),
    ORVIX_FIELD_IN(EncoderRecord, vorbis, abrMinBitrate),
    ORVIX_FIELD_IN(EncoderRecord, vorbis, abrMaxBitrate),
};

// FLAC is lossless, so there is no bit rate or quality to store, only the sample format.
const SettingsField<EncoderRecord> kFlacFields[] = {
    ORVIX_FIELD_IN(EncoderRecord, flac, bitDepth),
    ORVIX_FIELD_IN(EncoderRecord, flac, sampleRate),
};

// Only the bit depth is kept for WAV. Unlike the other codec tables this one has no sampleRate
// entry, so code that walks the tables must not expect one for every codec.
const SettingsField<EncoderRecord> kWavFields[] = {
    ORVIX_FIELD_IN(EncoderRecord, wav, bitDepth),
};

using Station = SettingsManager::StationSettings;
// A station holds its server and encoder by name, not as copies of their fields. The names are
// plain values here: nothing in the table checks that a server or encoder of that name exists.
const SettingsField<Station> kStationFields[] = {
    ORVIX_FIELD(Station, name),
    ORVIX_FIELD(Station, serverName),
    ORVIX_FIELD(Station, encoderName),
    ORVIX_FIELD(Station, isEnabled),
    ORVIX_FIELD(Station, infoLabelType),
};

using Scheduler = SettingsManager::SchedulerSettings;
// All timing fields are stored whatever schedulerInterval holds, so an entry can have a date, a
// dayOfWeek and a dayOfMonth at once. Without a stored key streamerList is an empty list, which is
// separate from the allStreamers switch.
const SettingsField<Scheduler> kSchedulerFields[] = {
    ORVIX_FIELD(Scheduler, name),
    ORVIX_FIELD(Scheduler, schedulerAction),
    ORVIX_FIELD(Scheduler, schedulerInterval),
    ORVIX_FIELD(Scheduler, time),
    ORVIX_FIELD(Scheduler, stopTime),
    ORVIX_FIELD(Scheduler, date),
    ORVIX_FIELD(Scheduler, dayOfWeek),
    ORVIX_FIELD_OR(Scheduler, streamerList, QStringList()),
    ORVIX_FIELD(Scheduler, dayOfMonth),
    ORVIX_FIELD(Scheduler, isEnabled),
    ORVIX_FIELD(Scheduler, allStreamers),
    ORVIX_FIELD(Scheduler, withStreaming),
    ORVIX_FIELD(Scheduler, withStreamingStart),
    ORVIX_FIELD(Scheduler, withStreamingStop),
    ORVIX_FIELD(Scheduler, useSpecificShowFile),
    ORVIX_FIELD(Scheduler, showFilePath),
};

using Equalizer = SettingsManager::EqualizerSettings;
// Only the name of the preset is in this table. Band values are not, so anything that must survive
// beyond the preset name needs an entry of its own.
const SettingsField<Equalizer> kEqualizerFields[] = {
    ORVIX_FIELD(Equalizer, isEnabled),
    ORVIX_FIELD(Equalizer, routing),
    ORVIX_FIELD(Equalizer, presetName),
};

using Compressor = SettingsManager::CompressorSettings;
// No entry has a fix-up, so a number from an edited file is not brought into range by this table.
const SettingsField<Compressor> kCompressorFields[] = {
    ORVIX_FIELD(Compressor, isEnabled),
    ORVIX_FIELD(Compressor, routing),
    ORVIX_FIELD(Compressor, modeIdx),
    ORVIX_FIELD(Compressor, threshold),
    ORVIX_FIELD(Compressor, ratio),
    ORVIX_FIELD(Compressor, attack),
    ORVIX_FIELD(Compressor, release),
    ORVIX_FIELD(Compressor, makeupGainLog),
};

using Limiter = SettingsManager::LimiterSettings;
// attack and release have the same names as in the compressor table. They stay apart because they
// belong to a different record type with a table of its own.
const SettingsField<Limiter> kLimiterFields[] = {
    ORVIX_FIELD(Limiter, isEnabled),
    ORVIX_FIELD(Limiter, routing),
    ORVIX_FIELD(Limiter, preGainLog),
    ORVIX_FIELD(Limiter, ceiling),
    ORVIX_FIELD(Limiter, attack),
    ORVIX_FIELD(Limiter, release),
};

using Vst3Fx = SettingsManager::Vst3FxSettings;
// Holds what applies to the plugin chain as a whole. The plugins themselves are separate records,
// described by the slot table above.
const SettingsField<Vst3Fx> kVst3FxFields[] = {
    ORVIX_FIELD(Vst3Fx, bypassAll),
    ORVIX_FIELD(Vst3Fx, rememberPluginSettings),
    ORVIX_FIELD(Vst3Fx, routing),
    ORVIX_FIELD(Vst3Fx, pluginsSearchFolder),
};

using Mixer = SettingsManager::MixerSettings;
// Each channel has its own flat set of entries, so a new channel needs its mute, monitor and gain
// lines added by hand. The sets are not equal: the monitor has a mute and a gain but no monitor
// switch.
const SettingsField<Mixer> kMixerFields[] = {
    ORVIX_FIELD(Mixer, input1Muted),
    ORVIX_FIELD(Mixer, input2Muted),
    ORVIX_FIELD(Mixer, playerMuted),
    ORVIX_FIELD(Mixer, monitorMuted),
    ORVIX_FIELD(Mixer, streamingMuted),
    ORVIX_FIELD(Mixer, recordingMuted),
    ORVIX_FIELD(Mixer, remoteMuted),
    ORVIX_FIELD(Mixer, input1MonitorEnabled),
    ORVIX_FIELD(Mixer, input2MonitorEnabled),
    ORVIX_FIELD(Mixer, playerMonitorEnabled),
    ORVIX_FIELD(Mixer, remoteMonitorEnabled),
    ORVIX_FIELD(Mixer, streamingMonitorEnabled),
    ORVIX_FIELD(Mixer, recordingMonitorEnabled),
    ORVIX_FIELD(Mixer, input1Gain),
    ORVIX_FIELD(Mixer, input2Gain),
    ORVIX_FIELD(Mixer, playerGain),
    ORVIX_FIELD(Mixer, streamingGain),
    ORVIX_FIELD(Mixer, recordingGain),
    ORVIX_FIELD(Mixer, remoteGain),
    ORVIX_FIELD(Mixer, monitorGain),
    ORVIX_FIELD(Mixer, masterGain),
    ORVIX_FIELD(Mixer, crossFader),
    ORVIX_FIELD(Mixer, windowGeometry),
};

using Player = SettingsManager::PlayerSettings;
// The fix-ups in this table bring a number back to one the record allows. For libraryImportMode
// the fallback and the fix-up differ on purpose of the code: without a key the value is 1, but a
// stored 7 becomes 0, since only an exact 1 is kept. For playbackMode both lead to 0.
const SettingsField<Player> kPlayerFields[] = {
    ORVIX_FIELD(Player, trackStorePath),
    ORVIX_FIELD_OR(Player, libraryImportMode, 1,
        [](Player &p) { p.libraryImportMode = p.libraryImportMode == 1 ? 1 : 0; }),
    ORVIX_FIELD_OR(Player, largeCopyNoticeShown, false),
    ORVIX_FIELD_OR(Player, skipLeadingSilence, false),
    ORVIX_FIELD_OR(Player, skipTrailingSilence, false),
    ORVIX_FIELD_OR(Player, padSkipLeadingSilence, false),
    ORVIX_FIELD_OR(Player, padSkipTrailingSilence, false),
    ORVIX_FIELD_OR(Player, silenceThresholdDb, -50.0),
    ORVIX_FIELD_OR(Player, normalizationEnabled, false),
    ORVIX_FIELD_OR(
        Player, playbackMode, 0, [](Player &p) { p.playbackMode = p.playbackMode == 1 ? 1 : 0; }),
    ORVIX_FIELD_OR(Player, dockState, QByteArray()),
    ORVIX_FIELD_OR(Player, windowGeometry, QByteArray()),
    ORVIX_FIELD_OR(Player, showListHeaderState, QByteArray()),
    ORVIX_FIELD_OR(Player, currentShowPath, QString()),
    ORVIX_FIELD_OR(Player, showDirty, false),
    ORVIX_FIELD_OR(Player, lastShowListDir, QString()),
    // Read by the store: an older file names it by the last show list folder.
    ORVIX_FIELD(Player, showsFolder),
    ORVIX_FIELD(Player, crossfadeDuration),
    ORVIX_FIELD(Player, normalizationTargetLufs),
    ORVIX_FIELD(Player, normalizationTruePeakCeilingDbtp),
    ORVIX_FIELD(Player, normalizationMaxBoostDb),
    ORVIX_FIELD(Player, showEndAction,
        [](Player &p) {
            // Keeps 1 and 2 and turns everything else into 0, so a stored 3 or -1 ends up as 0. A
            // new action needs its number added here, or it is lost on the next load.
            if (p.showEndAction != 1 && p.showEndAction != 2)
                p.showEndAction = 0;
        }),
    ORVIX_FIELD(Player, crossfadeMode,
        [](Player &p) {
            // Keeps 1 to 3. A stored 4 or -2 becomes 0, and 0 itself also passes through this
            // branch unchanged. The upper bound must grow with any mode added after 3.
            if (p.crossfadeMode < 1 || p.crossfadeMode > 3)
                p.crossfadeMode = 0;
        }),
    ORVIX_FIELD(Player, sortColumn),
    ORVIX_FIELD(Player, sortOrder),
    ORVIX_FIELD(Player, showSoundboardCoverArt),
    ORVIX_FIELD(Player, layoutLocked),
    ORVIX_FIELD(Player, mixerDocked),
    ORVIX_FIELD(Player, icyMetadataLegacyEncoding),
};

using Stream = SettingsManager::StreamSettings;
// The jingle switches and their paths are separate entries, so turning playAudioAfterConnect off
// leaves connectAudioPath in place for later.
const SettingsField<Stream> kStreamFields[] = {
    ORVIX_FIELD(Stream, startOnAppLaunch),
    ORVIX_FIELD(Stream, startStreamingOnSignalDetection),
    ORVIX_FIELD(Stream, stopStreamingOnSilenceDetection),
    ORVIX_FIELD(Stream, showListenerCount),
    ORVIX_FIELD(Stream, updateListenerCountInterval),
    ORVIX_FIELD(Stream, reconnectDelay),
    ORVIX_FIELD(Stream, reconnectMode),
    ORVIX_FIELD(Stream, playAudioAfterConnect),
    ORVIX_FIELD(Stream, connectAudioPath),
    ORVIX_FIELD(Stream, playAudioBeforeDisconnect),
    ORVIX_FIELD(Stream, disconnectAudioPath),
    ORVIX_FIELD(Stream, muteOtherAudioDuringOnAirJingle),
    ORVIX_FIELD(Stream, confirmDisconnectAll),
};

using Record = SettingsManager::RecordSettings;
// As with stations, the encoder is held by name. The deletion limit is a pair: the number of days
// stays stored while deleteRecordingsOlderThanDaysEnabled is off.
const SettingsField<Record> kRecordFields[] = {
    ORVIX_FIELD(Record, folder),
    ORVIX_FIELD(Record, fileName),
    ORVIX_FIELD(Record, encoderName),
    ORVIX_FIELD(Record, fileSplitInterval),
    ORVIX_FIELD(Record, fileSplitIsActive),
    ORVIX_FIELD(Record, syncFileSplitToFullHour),
    ORVIX_FIELD(Record, overwriteExistingFiles),
    ORVIX_FIELD(Record, startRecordingOnConnect),
    ORVIX_FIELD(Record, startRecordingWhenConnected),
    ORVIX_FIELD(Record, stopRecordingOnDisconnect),
    ORVIX_FIELD(Record, startRecordingOnAppLaunch),
    ORVIX_FIELD(Record, startRecordingOnSignalDetection),
    ORVIX_FIELD(Record, stopRecordingOnSilenceDetection),
    ORVIX_FIELD(Record, deleteRecordingsOlderThanDaysEnabled),
    ORVIX_FIELD(Record, deleteRecordingsOlderThanDaysValue),
    ORVIX_FIELD(Record, confirmStopRecording),
    ORVIX_FIELD(Record, recordAsM4A),
    ORVIX_FIELD(Record, infoLabelType),
};

using Audio = SettingsManager::AudioSettings;
// The device entries sit in nested members, and input1, input2 and monitor each have a name and
// channel indexes. ORVIX_FIELD_AS therefore gives the key by hand: input1.name is stored as
// "input1Name" and monitor.name as "monitorName". A key taken from the last part alone would be
// "name" for all three, and they would overwrite one another. The keys must be unique within the
// table.
const SettingsField<Audio> kAudioFields[] = {
    ORVIX_FIELD(Audio, sampleRate),
    ORVIX_FIELD(Audio, globalAudioBufferDuration),
    ORVIX_FIELD_AS(Audio, "input1Name", input1.name),
    ORVIX_FIELD_AS(Audio, "input2Name", input2.name),
    ORVIX_FIELD_AS(Audio, "monitorName", monitor.name),
    ORVIX_FIELD_AS(Audio, "input1LeftChannelIndex", input1.leftChannelIndex),
    ORVIX_FIELD_AS(Audio, "input1RightChannelIndex", input1.rightChannelIndex),
    ORVIX_FIELD_AS(Audio, "input1SumLRToMono", input1.sumLRToMono),
    ORVIX_FIELD_AS(Audio, "input2LeftChannelIndex", input2.leftChannelIndex),
    ORVIX_FIELD_AS(Audio, "input2RightChannelIndex", input2.rightChannelIndex),
    ORVIX_FIELD_AS(Audio, "input2SumLRToMono", input2.sumLRToMono),
    ORVIX_FIELD_AS(Audio, "monitorLeftChannelIndex", monitor.leftChannelIndex),
    ORVIX_FIELD_AS(Audio, "monitorRightChannelIndex", monitor.rightChannelIndex),
    ORVIX_FIELD(Audio, effectsOrder),
    ORVIX_FIELD(Audio, streamingChannelMode),
    ORVIX_FIELD(Audio, recordingChannelMode),
    ORVIX_FIELD(Audio, duckingIsEnabled),
    ORVIX_FIELD(Audio, duckingThreshold),
    ORVIX_FIELD(Audio, duckingAmount),
    ORVIX_FIELD(Audio, duckingEnvelopeAttack),
    ORVIX_FIELD(Audio, duckingEnvelopeRelease),
    ORVIX_FIELD(Audio, duckingDestination),
    ORVIX_FIELD(Audio, signalThreshold),
    ORVIX_FIELD(Audio, silenceThreshold),
    ORVIX_FIELD(Audio, signalDuration),
    ORVIX_FIELD(Audio, silenceDuration),
    ORVIX_FIELD(Audio, disableDithering),
    ORVIX_FIELD(Audio, bufferSizeWarningShown),
    ORVIX_FIELD(Audio, defaultInputDeviceInitialized),
    ORVIX_FIELD(Audio, enableASIO),
};

using SongUpdate = SettingsManager::SongUpdateSettings;
// Each source of song titles has its own switch, and nothing here makes them exclude one another.
// The key of URL is in capitals, and the secret lookup compares keys with case, so
// "SongUpdateSettings/URL" matches but "SongUpdateSettings/url" does not.
const SettingsField<SongUpdate> kSongUpdateFields[] = {
    ORVIX_FIELD(SongUpdate, updateFromTextFile),
    ORVIX_FIELD(SongUpdate, songFileOutputFormat),
    ORVIX_FIELD(SongUpdate, songFileReadMode),
    ORVIX_FIELD(SongUpdate, textFilePath),
    ORVIX_FIELD(SongUpdate, updateFromWindowTitle),
    ORVIX_FIELD(SongUpdate, windowTitleAppName),
    ORVIX_FIELD(SongUpdate, windowTitleRemoveText),
    ORVIX_FIELD(SongUpdate, updateFromApplication),
    ORVIX_FIELD(SongUpdate, applicationName),
    ORVIX_FIELD(SongUpdate, applicationOutputFormat),
    ORVIX_FIELD(SongUpdate, updateFromURL),
    ORVIX_FIELD(SongUpdate, updateInterval),
    ORVIX_FIELD(SongUpdate, URL, nullptr, SettingsSecretUserInfo),
    ORVIX_FIELD(SongUpdate, updateFromOrvixPlayer),
    ORVIX_FIELD(SongUpdate, orvixPlayerOutputFormat),
    ORVIX_FIELD(SongUpdate, updateFromNetwork),
    ORVIX_FIELD(SongUpdate, port),
    ORVIX_FIELD(SongUpdate, protocol),
    ORVIX_FIELD(SongUpdate, networkInputFormat),
    ORVIX_FIELD(SongUpdate, networkOutputFormat),
    ORVIX_FIELD(SongUpdate, songPrefix),
    ORVIX_FIELD(SongUpdate, songSuffix),
    ORVIX_FIELD(SongUpdate, updateDelay),
    ORVIX_FIELD(SongUpdate, forceUTF8),
};

using SongProtocol = SettingsManager::SongProtocolSettings;
// Holds folder and fileName as separate entries, so joining them into a path is left to the code
// that uses the record.
const SettingsField<SongProtocol> kSongProtocolFields[] = {
    // Without a key: the documents folder, which the store resolves.
    ORVIX_FIELD(SongProtocol, folder),
    ORVIX_FIELD(SongProtocol, writeProtocolFile),
    ORVIX_FIELD(SongProtocol, fileName),
    ORVIX_FIELD(SongProtocol, songFormat),
    ORVIX_FIELD(SongProtocol, delimiter),
};

using NetworkControl = SettingsManager::NetworkControlSettings;
// Unlike the web remote table below, allowFrom has no fix-up here, so the stored value is kept as
// it is.
const SettingsField<NetworkControl> kNetworkControlFields[] = {
    ORVIX_FIELD(NetworkControl, port),
    ORVIX_FIELD(NetworkControl, allowFrom),
};

using WebRemote = SettingsManager::WebRemoteSettings;
// The fix-up of allowFrom ignores what was read and sets "Disabled" each time, so changing the
// stored text has no effect on the loaded record. The three password entries are flagged as secret
// and so are found by isSecretKey() under "WebRemoteSettings".
const SettingsField<WebRemote> kWebRemoteFields[] = {
    // Local-network access stays off whatever the file says.
    ORVIX_FIELD(
        WebRemote, allowFrom, [](WebRemote &w) { w.allowFrom = QStringLiteral("Disabled"); }),
    ORVIX_FIELD(WebRemote, port),
    ORVIX_FIELD(WebRemote, password, nullptr, SettingsSecret),
    ORVIX_FIELD(WebRemote, cloudDeviceId),
    ORVIX_FIELD(WebRemote, cloudPassword, nullptr, SettingsSecret),
    ORVIX_FIELD(WebRemote, cloudAccount),
    ORVIX_FIELD(WebRemote, cloudPairingCode),
    ORVIX_FIELD(WebRemote, cloudSignupPassword, nullptr, SettingsSecret),
};

using MidiControl = SettingsManager::MIDIControlSettings;
// A table with a single entry still has the common form, so the record can be loaded and saved by
// the same loop as the larger ones.
const SettingsField<MidiControl> kMidiControlFields[] = {
    ORVIX_FIELD(MidiControl, deviceName),
};

using OrvixLink = SettingsManager::OrvixLinkSettings;
// serverPassword is flagged, which makes "OrvixLinkSettings/serverPassword" a secret key.
const SettingsField<OrvixLink> kOrvixLinkFields[] = {
    ORVIX_FIELD(OrvixLink, serverEnabled),
    ORVIX_FIELD(OrvixLink, listenPort),
    ORVIX_FIELD(OrvixLink, serverPassword, nullptr, SettingsSecret),
};

using Notification = SettingsManager::NotificationSettings;
// Each of the eight events has three entries: a mail switch, an openURL switch and a URL. A new
// event needs all three, and its URL needs the SettingsSecretUserInfo flag like the others,
// because a notification address may contain a login.
const SettingsField<Notification> kNotificationFields[] = {
    ORVIX_FIELD(Notification, mailServer),
    ORVIX_FIELD(Notification, mailPort),
    ORVIX_FIELD(Notification, useTLS),
    ORVIX_FIELD(Notification, mailUser),
    ORVIX_FIELD(Notification, mailPassword, nullptr, SettingsSecret),
    ORVIX_FIELD(Notification, mailSender),
    ORVIX_FIELD(Notification, mailRecipient),
    ORVIX_FIELD(Notification, sendMailWhenConnected),
    ORVIX_FIELD(Notification, sendMailWhenDisconnected),
    ORVIX_FIELD(Notification, sendMailWhenRecordingStarted),
    ORVIX_FIELD(Notification, sendMailWhenRecordingStopped),
    ORVIX_FIELD(Notification, sendMailWhenRecordingFileSplit),
    ORVIX_FIELD(Notification, sendMailWhenSongUpdated),
    ORVIX_FIELD(Notification, sendMailWhenSilenceDetected),
    ORVIX_FIELD(Notification, sendMailWhenSignalDetected),
    ORVIX_FIELD(Notification, mailSubject),
    ORVIX_FIELD(Notification, mailBody),
    ORVIX_FIELD(Notification, httpMethod),
    ORVIX_FIELD(Notification, openURLWhenConnected),
    ORVIX_FIELD(Notification, openURLWhenDisconnected),
    ORVIX_FIELD(Notification, openURLWhenRecordingStarted),
    ORVIX_FIELD(Notification, openURLWhenRecordingStopped),
    ORVIX_FIELD(Notification, openURLWhenRecordingFileSplit),
    ORVIX_FIELD(Notification, openURLWhenSongUpdated),
    ORVIX_FIELD(Notification, openURLWhenSilenceDetected),
    ORVIX_FIELD(Notification, openURLWhenSignalDetected),
    ORVIX_FIELD(Notification, connectedURL, nullptr, SettingsSecretUserInfo),
    ORVIX_FIELD(Notification, disconnectedURL, nullptr, SettingsSecretUserInfo),
    ORVIX_FIELD(Notification, recordingStartedURL, nullptr, SettingsSecretUserInfo),
    ORVIX_FIELD(Notification, recordingStoppedURL, nullptr, SettingsSecretUserInfo),
    ORVIX_FIELD(Notification, recordingFileSplitURL, nullptr, SettingsSecretUserInfo),
    ORVIX_FIELD(Notification, songUpdatedURL, nullptr, SettingsSecretUserInfo),
    ORVIX_FIELD(Notification, silenceDetectedURL, nullptr, SettingsSecretUserInfo),
    ORVIX_FIELD(Notification, signalDetectedURL, nullptr, SettingsSecretUserInfo),
};

using Security = SettingsManager::SecuritySettings;
// The certificate entries are file system paths, not certificate contents, so none of them carries
// a secret flag.
const SettingsField<Security> kSecurityFields[] = {
    ORVIX_FIELD(Security, caCertFile),
    ORVIX_FIELD(Security, caCertFolder),
    ORVIX_FIELD(Security, ignoreAllSSLErrors),
    ORVIX_FIELD(Security, allowHostnameMismatch),
    ORVIX_FIELD(Security, allowSelfSignedCertificates),
    ORVIX_FIELD(Security, allowExpiredCertificates),
};

using Misc = SettingsManager::MiscSettings;
// No entry has a fix-up, so numbers such as uiScalePercent and logLevel reach the record without a
// range check from this table.
const SettingsField<Misc> kMiscFields[] = {
    ORVIX_FIELD(Misc, checkForUpdates),
    ORVIX_FIELD(Misc, stayOnTop),
    ORVIX_FIELD(Misc, rememberWindowGeometry),
    ORVIX_FIELD(Misc, minimizeToTray),
    ORVIX_FIELD(Misc, confirmOnCloseMode),
    ORVIX_FIELD(Misc, customWindowTitle),
    ORVIX_FIELD(Misc, windowGeometry),
    ORVIX_FIELD(Misc, logLevel),
    ORVIX_FIELD(Misc, uiScalePercent),
    ORVIX_FIELD(Misc, themeName),
    ORVIX_FIELD(Misc, languageCode),
    ORVIX_FIELD(Misc, meterFillStyle),
    ORVIX_FIELD(Misc, showShortTermLUFS),
};

} // namespace

// The span takes its length from the array, so a new table entry needs no count changed. The
// tables live as long as the program, so a caller may keep the span, but it cannot change the
// entries through it.
std::span<const SettingsField<SettingsManager::ServerSettings>> SettingsRecordFields::server()
{
    return kServerFields;
}

// Covers only what all codecs share. A whole encoder record also needs its codec number, which the
// store handles itself, and then the table from encoderCodec() for that number.
std::span<const SettingsField<EncoderSettings>> SettingsRecordFields::encoder()
{
    return kEncoderFields;
}

// The codec must be known before this is called, so on loading it has to be read first. It is a
// plain int, so the compiler does not warn when a new codec has no case here.
std::span<const SettingsField<EncoderSettings>> SettingsRecordFields::encoderCodec(int codec)
{
    switch (codec) {
    case Encoder::MP3:
        return kMp3Fields;
    case Encoder::AAC:
        return kAacFields;
    case Encoder::OPUS:
        return kOpusFields;
    case Encoder::VORBIS:
        return kVorbisFields;
    case Encoder::FLAC:
        return kFlacFields;
    case Encoder::WAV:
        return kWavFields;
    }
    // An unknown codec number gives an empty span. A loop over it does nothing, so no codec fields
    // are read or written and no error is reported.
    return {};
}

std::span<const SettingsField<SettingsManager::Vst3PluginSlot>> SettingsRecordFields::vst3Slot()
{
    return kVst3SlotFields;
}

std::span<const SettingsField<SettingsManager::StationSettings>> SettingsRecordFields::station()
{
    return kStationFields;
}

std::span<const SettingsField<SettingsManager::SchedulerSettings>> SettingsRecordFields::scheduler()
{
    return kSchedulerFields;
}

std::span<const SettingsField<SettingsManager::EqualizerSettings>> SettingsRecordFields::equalizer()
{
    return kEqualizerFields;
}

std::span<const SettingsField<SettingsManager::CompressorSettings>>
SettingsRecordFields::compressor()
{
    return kCompressorFields;
}

std::span<const SettingsField<SettingsManager::LimiterSettings>> SettingsRecordFields::limiter()
{
    return kLimiterFields;
}

std::span<const SettingsField<SettingsManager::Vst3FxSettings>> SettingsRecordFields::vst3Fx()
{
    return kVst3FxFields;
}

std::span<const SettingsField<SettingsManager::MixerSettings>> SettingsRecordFields::mixer()
{
    return kMixerFields;
}

std::span<const SettingsField<SettingsManager::PlayerSettings>> SettingsRecordFields::player()
{
    return kPlayerFields;
}

std::span<const SettingsField<SettingsManager::StreamSettings>> SettingsRecordFields::stream()
{
    return kStreamFields;
}

std::span<const SettingsField<SettingsManager::RecordSettings>> SettingsRecordFields::record()
{
    return kRecordFields;
}

std::span<const SettingsField<SettingsManager::AudioSettings>> SettingsRecordFields::audio()
{
    return kAudioFields;
}

std::span<const SettingsField<SettingsManager::SongUpdateSettings>>
SettingsRecordFields::songUpdate()
{
    return kSongUpdateFields;
}

std::span<const SettingsField<SettingsManager::SongProtocolSettings>>
SettingsRecordFields::songProtocol()
{
    return kSongProtocolFields;
}

std::span<const SettingsField<SettingsManager::NetworkControlSettings>>
SettingsRecordFields::networkControl()
{
    return kNetworkControlFields;
}

std::span<const SettingsField<SettingsManager::WebRemoteSettings>> SettingsRecordFields::webRemote()
{
    return kWebRemoteFields;
}

std::span<const SettingsField<SettingsManager::MIDIControlSettings>>
SettingsRecordFields::midiControl()
{
    return kMidiControlFields;
}

std::span<const SettingsField<SettingsManager::OrvixLinkSettings>> SettingsRecordFields::orvixLink()
{
    return kOrvixLinkFields;
}

std::span<const SettingsField<SettingsManager::NotificationSettings>>
SettingsRecordFields::notification()
{
    return kNotificationFields;
}

std::span<const SettingsField<SettingsManager::SecuritySettings>> SettingsRecordFields::security()
{
    return kSecurityFields;
}

std::span<const SettingsField<SettingsManager::MiscSettings>> SettingsRecordFields::misc()
{
    return kMiscFields;
}

namespace {

// Adds "group/key" for each field that has the given flag, for example "StreamerServer/password".
// The group text must be the one used in the stored keys, as nothing checks it and a wrong one
// only makes the lookup answer false. R is deduced from a std::span, so pass the result of an
// accessor and not a table array, which would not compile.
template <typename R>
void addSecretKeys(QSet<QString> &keys, const char *group, std::span<const SettingsField<R>> fields,
    unsigned flag)
{
    for (const SettingsField<R> &f : fields) {
        // The test is on bits, so a field with both flags would land in both sets.
        if (f.flags & flag)
            keys.insert(QString::fromLatin1(group) + QLatin1Char('/') + QString::fromLatin1(f.key));
    }
}

// Lists the five tables that have flagged fields. A flag set in any other table has no effect on
// the lookups until that table is added here with its group name.
QSet<QString> secretKeysFlagged(unsigned flag)
{
    QSet<QString> keys;
    addSecretKeys(keys, "StreamerServer", SettingsRecordFields::server(), flag);
    addSecretKeys(keys, "WebRemoteSettings", SettingsRecordFields::webRemote(), flag);
    addSecretKeys(keys, "OrvixLinkSettings", SettingsRecordFields::orvixLink(), flag);
    addSecretKeys(keys, "NotificationSettings", SettingsRecordFields::notification(), flag);
    addSecretKeys(keys, "SongUpdateSettings", SettingsRecordFields::songUpdate(), flag);
    return keys;
}

// The group and the field name; array indexes between them do not count.
QString groupAndField(const QString &key)
{
    // Empty parts are dropped, so a leading or doubled slash does not matter:
    // "/StreamerServer//password" gives the same two parts as "StreamerServer/password".
    const QStringList parts = key.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    // A key without a group cannot be matched. The empty result is in neither set, because every
    // entry there contains a slash.
    if (parts.size() < 2)
        return QString();
    // "StreamerServer/3/password" becomes "StreamerServer/password", so one set entry covers all
    // servers in the array. Since only the last part is kept, a field key that itself contains a
    // slash would never match.
    return parts.first() + QLatin1Char('/') + parts.last();
}

} // namespace

// True for values that are secret as a whole: "StreamerServer/3/password" is, while
// "StreamerServer/3/rtmpUrl" is not, as only its user info counts and isUserInfoSecretKey()
// reports that. Callers that protect settings need to ask both.
bool SettingsRecordFields::isSecretKey(const QString &key)
{
    // Built on the first call and kept for the whole run. C++ makes this initialization run once
    // even with several threads, and afterwards the set is only read.
    static const QSet<QString> secretKeys = secretKeysFlagged(SettingsSecret);
    return secretKeys.contains(groupAndField(key));
}

// True for URL settings that may hold a login, such as "NotificationSettings/connectedURL". The
// rest of such a URL is not secret in itself, which is why these keys are kept apart from those of
// isSecretKey().
bool SettingsRecordFields::isUserInfoSecretKey(const QString &key)
{
    // A static of its own, separate from the one in isSecretKey() despite the same name, and
    // filled with the other flag.
    static const QSet<QString> secretKeys = secretKeysFlagged(SettingsSecretUserInfo);
    return secretKeys.contains(groupAndField(key));
}
