/*
 * Defines the words that tie a stored MIDI command to what it drives, as inline constants that
 * several source files can include without a second definition. MidiCommandSetup looks up a stored
 * command by such a word, so changing a text here leaves settings saved under the old one
 * unmatched.
 */
#pragma once

// The fixed names of the 32 MIDI commands, as stored in the settings file and
// used to bind each command to its control. Compared exactly.
namespace MIDICommandNames {
inline constexpr const char *ConnectAll = "Connect all Stations";
inline constexpr const char *DisconnectAll = "Disconnect all Stations";
// A word of its own beside the two one-way commands, so each of the three can be learned on a
// separate button.
inline constexpr const char *ToggleConnectAll = "Connect/Disconnect all Stations";
inline constexpr const char *StartRecording = "Start recording";
inline constexpr const char *StopRecording = "Stop recording";
inline constexpr const char *ToggleRecording = "Start/Stop recording";
inline constexpr const char *Input1Gain = "Input 1 gain";
inline constexpr const char *Input2Gain = "Input 2 gain";
inline constexpr const char *PlayerGain = "Audio Player gain";
// Not the channel word of the remote commands, which is ORVIX-LINK.
inline constexpr const char *LinkGain = "ORVIX Link gain";
inline constexpr const char *StreamingGain = "Streaming gain";
inline constexpr const char *RecordingGain = "Recording gain";
inline constexpr const char *MonitorGain = "Monitor gain";
inline constexpr const char *MasterGain = "Master gain";
inline constexpr const char *Crossfader = "Crossfader";
inline constexpr const char *MuteInput1 = "Mute/Unmute input 1";
inline constexpr const char *MuteInput2 = "Mute/Unmute input 2";
inline constexpr const char *MutePlayer = "Mute/Unmute Audio Player";
inline constexpr const char *MuteLink = "Mute/Unmute ORVIX Link";
inline constexpr const char *MuteStreaming = "Mute/Unmute Streaming";
inline constexpr const char *MuteRecording = "Mute/Unmute Recording";
inline constexpr const char *MuteMonitor = "Mute/Unmute Monitor";
// The words of the two decks differ only in the letter; a repeated text would be refused at
// registration.
inline constexpr const char *DeckAPlayPause = "Deck A Play/Pause";
inline constexpr const char *DeckAStop = "Deck A Stop";
inline constexpr const char *DeckAVolume = "Deck A Volume";
inline constexpr const char *DeckALive = "Deck A Live";
inline constexpr const char *DeckBPlayPause = "Deck B Play/Pause";
inline constexpr const char *DeckBStop = "Deck B Stop";
inline constexpr const char *DeckBVolume = "Deck B Volume";
inline constexpr const char *DeckBLive = "Deck B Live";
inline constexpr const char *ToggleShow = "Start/Stop Show";
inline constexpr const char *PlayerCrossfader = "Audio Player Crossfader";
} // namespace MIDICommandNames
