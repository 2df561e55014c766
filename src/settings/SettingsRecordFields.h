#pragma once

#include "settings/EncoderSettings.h"
#include "settings/SettingsField.h"
#include "settings/SettingsManager.h"

#include <span>

// The keys of every settings record, described once: the store reads,
// writes and masks through these tables. Each table is in the order its
// group was read by earlier versions. Immutable; any thread.
class SettingsRecordFields
{
public:
    static std::span<const SettingsField<SettingsManager::ServerSettings>> server();
    static std::span<const SettingsField<EncoderSettings>> encoder();
    // The keys of the encoder's own codec (only those are stored); none for
    // an unknown codec.
    static std::span<const SettingsField<EncoderSettings>> encoderCodec(int codec);
    static std::span<const SettingsField<SettingsManager::Vst3PluginSlot>> vst3Slot();
    static std::span<const SettingsField<SettingsManager::StationSettings>> station();
    static std::span<const SettingsField<SettingsManager::SchedulerSettings>> scheduler();
    static std::span<const SettingsField<SettingsManager::EqualizerSettings>> equalizer();
    static std::span<const SettingsField<SettingsManager::CompressorSettings>> compressor();
    static std::span<const SettingsField<SettingsManager::LimiterSettings>> limiter();
    static std::span<const SettingsField<SettingsManager::Vst3FxSettings>> vst3Fx();
    static std::span<const SettingsField<SettingsManager::MixerSettings>> mixer();
    static std::span<const SettingsField<SettingsManager::PlayerSettings>> player();
    static std::span<const SettingsField<SettingsManager::StreamSettings>> stream();
    static std::span<const SettingsField<SettingsManager::RecordSettings>> record();
    static std::span<const SettingsField<SettingsManager::AudioSettings>> audio();
    static std::span<const SettingsField<SettingsManager::SongUpdateSettings>> songUpdate();
    static std::span<const SettingsField<SettingsManager::SongProtocolSettings>> songProtocol();
    static std::span<const SettingsField<SettingsManager::NetworkControlSettings>> networkControl();
    static std::span<const SettingsField<SettingsManager::WebRemoteSettings>> webRemote();
    static std::span<const SettingsField<SettingsManager::MIDIControlSettings>> midiControl();
    static std::span<const SettingsField<SettingsManager::OrvixLinkSettings>> orvixLink();
    static std::span<const SettingsField<SettingsManager::NotificationSettings>> notification();
    static std::span<const SettingsField<SettingsManager::SecuritySettings>> security();
    static std::span<const SettingsField<SettingsManager::MiscSettings>> misc();

    // "Group/field" or "Group/N/field" (also in a nested array) of a field
    // flagged Secret: masked in an export.
    static bool isSecretKey(const QString &key);
    // The same for a URL flagged SecretUserInfo: only its user-info is secret.
    static bool isUserInfoSecretKey(const QString &key);
};
