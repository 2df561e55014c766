<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>APVst3FxNode</name>
    <message>
        <source>a plugin</source>
        <translation>ein Plug-in</translation>
    </message>
    <message>
        <source>the effects rack is held up by %1, which does not return</source>
        <translation>das Effekt-Rack wird von %1 aufgehalten, das nicht zurückkehrt</translation>
    </message>
    <message>
        <source>it refused the processing set-up</source>
        <translation>es hat die Einrichtung der Verarbeitung abgelehnt</translation>
    </message>
    <message>
        <source>it refused to be activated</source>
        <translation>es hat die Aktivierung abgelehnt</translation>
    </message>
    <message>
        <source>it refused to start processing</source>
        <translation>es hat den Start der Verarbeitung abgelehnt</translation>
    </message>
    <message>
        <source>too slow for real time</source>
        <translation>zu langsam für Echtzeit</translation>
    </message>
    <message>
        <source>holds the audio thread and does not return</source>
        <translation>hält den Audio-Thread fest und kehrt nicht zurück</translation>
    </message>
</context>
<context>
    <name>AudioChainService</name>
    <message>
        <source>Device %1 could not be initialized.</source>
        <translation>Gerät %1 konnte nicht initialisiert werden.</translation>
    </message>
    <message>
        <source>Failed to start audio device</source>
        <translation>Audiogerät konnte nicht gestartet werden</translation>
    </message>
    <message>
        <source>Failed to start audio input</source>
        <translation>Audioeingang konnte nicht gestartet werden</translation>
    </message>
    <message>
        <source>Failed to start audio output</source>
        <translation>Audioausgang konnte nicht gestartet werden</translation>
    </message>
    <message>
        <source>an effect</source>
        <translation>ein Effekt</translation>
    </message>
    <message>
        <source>Audio settings not applied</source>
        <translation>Audioeinstellungen nicht übernommen</translation>
    </message>
    <message>
        <source>The audio processing cannot be set up again: the VST3 plugin %1 does not return from processing and holds the audio thread. No audio reaches the stations and the recording. Save your work and restart ORVIX.</source>
        <translation>Die Audioverarbeitung kann nicht neu eingerichtet werden: Das VST3-Plug-in %1 kehrt nicht aus der Verarbeitung zurück und hält den Audio-Thread fest. Kein Audio erreicht die Stationen und die Aufnahme. Sichern Sie Ihre Arbeit und starten Sie ORVIX neu.</translation>
    </message>
</context>
<context>
    <name>AudioDeviceRecovery</name>
    <message>
        <source>Audio Device Lost</source>
        <translation>Audiogerät verloren</translation>
    </message>
    <message>
        <source>%1 stopped answering (its audio server may have gone away). The stations and the recording go on with silence; ORVIX opens the device again as soon as it is back.</source>
        <translation>%1 antwortet nicht mehr (sein Audioserver ist möglicherweise weg). Die Stationen und die Aufnahme laufen mit Stille weiter; ORVIX öffnet das Gerät wieder, sobald es zurück ist.</translation>
    </message>
    <message>
        <source>%1 cannot be opened again without a restart of ORVIX (%2).</source>
        <translation>%1 kann ohne einen Neustart von ORVIX nicht wieder geöffnet werden (%2).</translation>
    </message>
    <message>
        <source>%1 lacks the channels picked for %2 (%3). %2 stays silent; ORVIX joins it as soon as they appear.</source>
        <translation>%1 fehlen die für %2 gewählten Kanäle (%3). %2 bleibt stumm; ORVIX verbindet es, sobald sie erscheinen.</translation>
    </message>
    <message>
        <source>Audio Channels Missing</source>
        <translation>Audiokanäle fehlen</translation>
    </message>
    <message>
        <source>Audio Server Stalled</source>
        <translation>Audioserver angehalten</translation>
    </message>
    <message>
        <source>The %1 audio server has stopped running (stopped or hung): no audio comes from %2. The stations and the recording go on with silence until it runs again.</source>
        <translation>Der Audioserver %1 läuft nicht mehr (angehalten oder hängt): Von %2 kommt kein Audio. Die Stationen und die Aufnahme laufen mit Stille weiter, bis er wieder läuft.</translation>
    </message>
</context>
<context>
    <name>AudioLibraryWidget</name>
    <message>
        <source>Filter library</source>
        <translation>Bibliothek filtern</translation>
    </message>
    <message>
        <source>Search audio library...</source>
        <translation>Audiobibliothek durchsuchen...</translation>
    </message>
    <message>
        <source>Audio library</source>
        <translation>Audiobibliothek</translation>
    </message>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>Deck</source>
        <translation>Deck</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Interpret</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>Album</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Pfad</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Tags</translation>
    </message>
    <message>
        <source>LUFS</source>
        <translation>LUFS</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Audio library actions</source>
        <translation>Aktionen der Audiobibliothek</translation>
    </message>
    <message>
        <source>Audio library menu</source>
        <translation>Menü der Audiobibliothek</translation>
    </message>
    <message>
        <source>Audio Library</source>
        <translation>Audiobibliothek</translation>
    </message>
    <message>
        <source>Select all visible tracks</source>
        <translation>Alle sichtbaren Tracks auswählen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Deselect all tracks</source>
        <translation>Auswahl aller Tracks aufheben</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Auswahl aufheben</translation>
    </message>
    <message>
        <source>Add selected tracks to the show list</source>
        <translation>Ausgewählte Tracks zur Showliste hinzufügen</translation>
    </message>
    <message>
        <source>Add Selected to Show</source>
        <translation>Auswahl zur Show hinzufügen</translation>
    </message>
    <message>
        <source>0 tracks | Total: 00:00</source>
        <translation>0 Tracks | Gesamt: 00:00</translation>
    </message>
    <message>
        <source>Metadata scan progress</source>
        <translation>Fortschritt des Metadaten-Scans</translation>
    </message>
    <message>
        <source>Remove selected tracks from audio library</source>
        <translation>Ausgewählte Tracks aus der Audiobibliothek entfernen</translation>
    </message>
    <message>
        <source>Locate...</source>
        <translation>Suchen...</translation>
    </message>
    <message>
        <source>Remove from Library...</source>
        <translation>Aus Bibliothek entfernen...</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Schließen</translation>
    </message>
    <message numerus="yes">
        <source>%n track(s) can&apos;t be found.</source>
        <translation>
            <numerusform>%n Track wird nicht gefunden.</numerusform>
            <numerusform>%n Tracks werden nicht gefunden.</numerusform>
        </translation>
    </message>
    <message>
        <source>Your library is empty.</source>
        <translation>Ihre Bibliothek ist leer.</translation>
    </message>
    <message>
        <source>Drag music files or folders here, or use Audio Library ▸ Add Files... / Add Folder...</source>
        <translation>Musikdateien oder Ordner hierher ziehen oder Audiobibliothek ▸ Dateien hinzufügen... / Ordner hinzufügen... verwenden</translation>
    </message>
    <message>
        <source>Loaded on Deck A and Deck B</source>
        <translation>In Deck A und Deck B geladen</translation>
    </message>
    <message>
        <source>Loaded on Deck A</source>
        <translation>In Deck A geladen</translation>
    </message>
    <message>
        <source>Loaded on Deck B</source>
        <translation>In Deck B geladen</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Ohne Titel</translation>
    </message>
    <message>
        <source>%1 by %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>loaded on Deck A and Deck B</source>
        <translation>in Deck A und Deck B geladen</translation>
    </message>
    <message>
        <source>loaded on Deck A</source>
        <translation>in Deck A geladen</translation>
    </message>
    <message>
        <source>loaded on Deck B</source>
        <translation>in Deck B geladen</translation>
    </message>
    <message>
        <source>file missing</source>
        <translation>Datei fehlt</translation>
    </message>
</context>
<context>
    <name>AudioSettingsPage</name>
    <message>
        <source>Audio Settings</source>
        <translation>Audioeinstellungen</translation>
    </message>
    <message>
        <source>Audio Devices</source>
        <translation>Audiogeräte</translation>
    </message>
    <message>
        <source>Sample Rate</source>
        <translation>Abtastrate</translation>
    </message>
    <message>
        <source>Buffer Size</source>
        <translation>Puffergröße</translation>
    </message>
    <message>
        <source>Update device lists</source>
        <translation>Gerätelisten aktualisieren</translation>
    </message>
    <message>
        <source>Search the audio devices again (hold Shift to probe every device anew)</source>
        <translation>Audiogeräte erneut suchen (Umschalt gedrückt halten, um jedes Gerät neu zu prüfen)</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Gerätename</translation>
    </message>
    <message>
        <source>Left Ch.</source>
        <translation>Kanal L</translation>
    </message>
    <message>
        <source>Right Ch.</source>
        <translation>Kanal R</translation>
    </message>
    <message>
        <source>Input 1:</source>
        <translation>Eingang 1:</translation>
    </message>
    <message>
        <source>Select input device 1</source>
        <translation>Eingabegerät 1 auswählen</translation>
    </message>
    <message>
        <source>Input 1 device</source>
        <translation>Gerät für Eingang 1</translation>
    </message>
    <message>
        <source>Select left channel number for input device 1</source>
        <translation>Nummer des linken Kanals für Eingabegerät 1 auswählen</translation>
    </message>
    <message>
        <source>Input 1 left channel</source>
        <translation>Linker Kanal von Eingang 1</translation>
    </message>
    <message>
        <source>Select right channel number for input device 1</source>
        <translation>Nummer des rechten Kanals für Eingabegerät 1 auswählen</translation>
    </message>
    <message>
        <source>Input 1 right channel</source>
        <translation>Rechter Kanal von Eingang 1</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>Mono</translation>
    </message>
    <message>
        <source>Sum left and right channels of input device 1 to mono</source>
        <translation>Linken und rechten Kanal von Eingabegerät 1 zu Mono zusammenfassen</translation>
    </message>
    <message>
        <source>Input 1 mono</source>
        <translation>Eingang 1 mono</translation>
    </message>
    <message>
        <source>Input 2:</source>
        <translation>Eingang 2:</translation>
    </message>
    <message>
        <source>Select input device 2</source>
        <translation>Eingabegerät 2 auswählen</translation>
    </message>
    <message>
        <source>Input 2 device</source>
        <translation>Gerät für Eingang 2</translation>
    </message>
    <message>
        <source>Select left channel number for input device 2</source>
        <translation>Nummer des linken Kanals für Eingabegerät 2 auswählen</translation>
    </message>
    <message>
        <source>Input 2 left channel</source>
        <translation>Linker Kanal von Eingang 2</translation>
    </message>
    <message>
        <source>Select right channel number for input device 2</source>
        <translation>Nummer des rechten Kanals für Eingabegerät 2 auswählen</translation>
    </message>
    <message>
        <source>Input 2 right channel</source>
        <translation>Rechter Kanal von Eingang 2</translation>
    </message>
    <message>
        <source>Sum left and right channels of input device 2 to mono</source>
        <translation>Linken und rechten Kanal von Eingabegerät 2 zu Mono zusammenfassen</translation>
    </message>
    <message>
        <source>Input 2 mono</source>
        <translation>Eingang 2 mono</translation>
    </message>
    <message>
        <source>Monitor:</source>
        <translation>Monitor:</translation>
    </message>
    <message>
        <source>Select monitor device</source>
        <translation>Monitorgerät auswählen</translation>
    </message>
    <message>
        <source>Monitor device</source>
        <translation>Monitorgerät</translation>
    </message>
    <message>
        <source>Select left channel number for monitor device</source>
        <translation>Nummer des linken Kanals für das Monitorgerät auswählen</translation>
    </message>
    <message>
        <source>Monitor left channel</source>
        <translation>Linker Monitorkanal</translation>
    </message>
    <message>
        <source>Select right channel number for monitor device</source>
        <translation>Nummer des rechten Kanals für das Monitorgerät auswählen</translation>
    </message>
    <message>
        <source>Monitor right channel</source>
        <translation>Rechter Monitorkanal</translation>
    </message>
    <message>
        <source>Enable ASIO support</source>
        <translation>ASIO-Unterstützung aktivieren</translation>
    </message>
    <message>
        <source>Use the ASIO host API for audio devices</source>
        <translation>ASIO-Host-API für Audiogeräte verwenden</translation>
    </message>
    <message>
        <source>Channel mode (Mono/Stereo) for the streaming and recording encoders</source>
        <translation>Kanalmodus (Mono/Stereo) für die Streaming- und Aufnahme-Encoder</translation>
    </message>
    <message>
        <source>Channel Mode</source>
        <translation>Kanalmodus</translation>
    </message>
    <message>
        <source>Streaming output</source>
        <translation>Streaming-Ausgabe</translation>
    </message>
    <message>
        <source>Recording output</source>
        <translation>Aufnahme-Ausgabe</translation>
    </message>
    <message>
        <source>Select whether the streaming encoders should produce a Mono or Stereo signal</source>
        <translation>Auswählen, ob die Streaming-Encoder ein Mono- oder Stereosignal erzeugen</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Stereo</translation>
    </message>
    <message>
        <source>Select whether the recording encoder should produce a Mono or Stereo signal</source>
        <translation>Auswählen, ob der Aufnahme-Encoder ein Mono- oder Stereosignal erzeugt</translation>
    </message>
    <message>
        <source>Enable/Disable auto ducking</source>
        <translation>Auto-Ducking ein-/ausschalten</translation>
    </message>
    <message>
        <source>Enable Auto Ducking</source>
        <translation>Auto-Ducking aktivieren</translation>
    </message>
    <message>
        <source>Select which signal Input device 2 should duck</source>
        <translation>Auswählen, welches Signal Eingabegerät 2 absenkt</translation>
    </message>
    <message>
        <source>Input Device 2 ducks</source>
        <translation>Eingabegerät 2 senkt ab</translation>
    </message>
    <message>
        <source>Input Device 1</source>
        <translation>Eingabegerät 1</translation>
    </message>
    <message>
        <source>Audio Player</source>
        <translation>Audioplayer</translation>
    </message>
    <message>
        <source>Ducking Threshold</source>
        <translation>Ducking-Schwellwert</translation>
    </message>
    <message>
        <source>Ducking Amount</source>
        <translation>Ducking-Stärke</translation>
    </message>
    <message>
        <source>Set the dB level that the audio signal of input 2 must exceed to start ducking the selected destination</source>
        <translation>Pegel in dB, den das Signal von Eingang 2 überschreiten muss, damit das Ducking des gewählten Ziels beginnt</translation>
    </message>
    <message>
        <source> dB</source>
        <translation> dB</translation>
    </message>
    <message>
        <source>Define how many dBs the selected destination should be attenuated when input 2 exceeds the Ducking Threshold</source>
        <translation>Um wie viele dB das gewählte Ziel abgesenkt wird, wenn Eingang 2 den Ducking-Schwellwert überschreitet</translation>
    </message>
    <message>
        <source>Attack</source>
        <translation>Attack</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>Release</translation>
    </message>
    <message>
        <source>Define how fast the ducking should start when the Ducking Threshold is exceeded</source>
        <translation>Wie schnell das Ducking einsetzt, wenn der Ducking-Schwellwert überschritten wird</translation>
    </message>
    <message>
        <source>Ducking attack</source>
        <translation>Ducking-Attack</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>Define how fast the ducking should fade out when the signal falls below the Ducking Threshold</source>
        <translation>Wie schnell das Ducking ausblendet, wenn das Signal unter den Ducking-Schwellwert fällt</translation>
    </message>
    <message>
        <source>Ducking release</source>
        <translation>Ducking-Release</translation>
    </message>
    <message>
        <source>Signal/Silence detection</source>
        <translation>Signal-/Stilleerkennung</translation>
    </message>
    <message>
        <source>Signal threshold</source>
        <translation>Signal-Schwellwert</translation>
    </message>
    <message>
        <source>Silence threshold</source>
        <translation>Stille-Schwellwert</translation>
    </message>
    <message>
        <source>Set the dB level at which the application detects that an audio signal is present</source>
        <translation>Pegel in dB, ab dem die Anwendung ein vorhandenes Audiosignal erkennt</translation>
    </message>
    <message>
        <source>Set the dB level below which the application detects that the audio signal has stopped</source>
        <translation>Pegel in dB, unter dem die Anwendung erkennt, dass das Audiosignal aufgehört hat</translation>
    </message>
    <message>
        <source>Signal duration</source>
        <translation>Signaldauer</translation>
    </message>
    <message>
        <source>Silence duration</source>
        <translation>Stilledauer</translation>
    </message>
    <message>
        <source>Define how long the signal must be above the threshold until a signal is detected</source>
        <translation>Wie lange das Signal über dem Schwellwert liegen muss, bis ein Signal erkannt wird</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Define how long the signal must be below the threshold until silence is detected</source>
        <translation>Wie lange das Signal unter dem Schwellwert liegen muss, bis Stille erkannt wird</translation>
    </message>
    <message>
        <source>PortAudio</source>
        <translation>PortAudio</translation>
    </message>
    <message>
        <source>Disable Dithering</source>
        <translation>Dithering deaktivieren</translation>
    </message>
    <message>
        <source>Enable/Disable dithering of the PortAudio library</source>
        <translation>Dithering der PortAudio-Bibliothek ein-/ausschalten</translation>
    </message>
    <message>
        <source>Developer</source>
        <translation>Entwickler</translation>
    </message>
    <message>
        <source>Enable Audio Debug</source>
        <translation>Audio-Debug aktivieren</translation>
    </message>
    <message>
        <source>Records raw audio of the input path into debug files. Enable it only when support asks for it: the files grow quickly.</source>
        <translation>Zeichnet das Roh-Audio des Eingangspfads in Debug-Dateien auf. Nur aktivieren, wenn der Support darum bittet: Die Dateien wachsen schnell.</translation>
    </message>
    <message>
        <source>Open Debug Files Location</source>
        <translation>Speicherort der Debug-Dateien öffnen</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keines</translation>
    </message>
    <message>
        <source>When its audio server runs again, press &quot;%1&quot; and choose it again.</source>
        <translation>Wenn sein Audioserver wieder läuft, „%1“ drücken und es erneut auswählen.</translation>
    </message>
    <message>
        <source>The audio library cannot be started afresh (%1): restart ORVIX to use it again.</source>
        <translation>Die Audio-Programmbibliothek (PortAudio) kann nicht neu gestartet werden (%1): Starten Sie ORVIX neu, um sie wieder zu verwenden.</translation>
    </message>
    <message>
        <source>Audio Device Lost</source>
        <translation>Audiogerät verloren</translation>
    </message>
    <message>
        <source>%1 stopped answering (its audio server may have gone away) and is set to None.

</source>
        <translation>%1 antwortet nicht mehr (sein Audioserver ist möglicherweise weg) und wurde auf „Keines“ gesetzt.

</translation>
    </message>
    <message>
        <source>Buffer Size Restricted</source>
        <translation>Puffergröße eingeschränkt</translation>
    </message>
    <message>
        <source>A buffer size lower than 50 ms is not supported with DirectSound devices.
ORVIX has changed the buffer size to 50 ms.</source>
        <translation>Eine Puffergröße unter 50 ms wird mit DirectSound-Geräten nicht unterstützt.
ORVIX hat die Puffergröße auf 50 ms geändert.</translation>
    </message>
    <message>
        <source>Invalid Device</source>
        <translation>Ungültiges Gerät</translation>
    </message>
    <message>
        <source>The selected device could not be found.</source>
        <translation>Das ausgewählte Gerät wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Failed to start audio device</source>
        <translation>Audiogerät konnte nicht gestartet werden</translation>
    </message>
    <message>
        <source>The selected device could not be initialized.
Switching back to previous device.</source>
        <translation>Das ausgewählte Gerät konnte nicht initialisiert werden.
Es wird zum vorherigen Gerät zurückgewechselt.</translation>
    </message>
    <message>
        <source>The selected sample rate could not be initialized.
Switching back to previous sample rate.</source>
        <translation>Die ausgewählte Abtastrate konnte nicht initialisiert werden.
Es wird zur vorherigen Abtastrate zurückgewechselt.</translation>
    </message>
    <message>
        <source>Buffer Size Warning</source>
        <translation>Warnung zur Puffergröße</translation>
    </message>
    <message>
        <source>Using a buffer size of less than 50 ms may cause audio distortion on the monitor output.</source>
        <translation>Eine Puffergröße unter 50 ms kann zu Verzerrungen am Monitorausgang führen.</translation>
    </message>
    <message>
        <source>Failed to apply buffer size</source>
        <translation>Puffergröße konnte nicht übernommen werden</translation>
    </message>
    <message>
        <source>The selected buffer size could not be applied.
Switching back to previous buffer size.</source>
        <translation>Die ausgewählte Puffergröße konnte nicht übernommen werden.
Es wird zur vorherigen Puffergröße zurückgewechselt.</translation>
    </message>
    <message>
        <source>Failed to update sum-to-mono</source>
        <translation>Mono-Summierung konnte nicht geändert werden</translation>
    </message>
    <message>
        <source>The sum-to-mono mode could not be initialized.
Switching back to previous setting.</source>
        <translation>Der Mono-Summierungsmodus konnte nicht initialisiert werden.
Es wird zur vorherigen Einstellung zurückgewechselt.</translation>
    </message>
    <message>
        <source>Failed to update streaming channel mode</source>
        <translation>Streaming-Kanalmodus konnte nicht geändert werden</translation>
    </message>
    <message>
        <source>The selected streaming channel mode could not be applied.
Reverting to previous setting.</source>
        <translation>Der gewählte Streaming-Kanalmodus konnte nicht übernommen werden.
Die vorherige Einstellung wird wiederhergestellt.</translation>
    </message>
    <message>
        <source>Failed to update recording channel mode</source>
        <translation>Aufnahme-Kanalmodus konnte nicht geändert werden</translation>
    </message>
    <message>
        <source>The selected recording channel mode could not be applied.
Reverting to previous setting.</source>
        <translation>Der gewählte Aufnahme-Kanalmodus konnte nicht übernommen werden.
Die vorherige Einstellung wird wiederhergestellt.</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Suche läuft...</translation>
    </message>
    <message>
        <source>Use as input 1</source>
        <translation>Als Eingang 1 verwenden</translation>
    </message>
    <message>
        <source>Use as input 2</source>
        <translation>Als Eingang 2 verwenden</translation>
    </message>
    <message>
        <source>Use as monitor</source>
        <translation>Als Monitor verwenden</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>New Audio Device Found</source>
        <translation>Neues Audiogerät gefunden</translation>
    </message>
    <message>
        <source>A new audio device has been found?

%1

</source>
        <translation>Ein neues Audiogerät wurde gefunden:

%1

</translation>
    </message>
    <message>
        <source>Enabling ASIO support may cause ORVIX to interact with other audio applications during startup or when audio settings are changed.

For example, Spotify may stop playback of the current track.</source>
        <translation>Die Aktivierung der ASIO-Unterstützung kann dazu führen, dass ORVIX beim Start oder bei Änderungen der Audioeinstellungen andere Audioanwendungen beeinflusst.

So kann Spotify zum Beispiel die Wiedergabe des aktuellen Titels anhalten.</translation>
    </message>
    <message>
        <source>Enable ASIO</source>
        <translation>ASIO aktivieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Audio Debug</source>
        <translation>Audio-Debug</translation>
    </message>
    <message>
        <source>The audio debug files could not be opened.</source>
        <translation>Die Audio-Debug-Dateien konnten nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>The audio debug files could not be opened.

%1</source>
        <translation>Die Audio-Debug-Dateien konnten nicht geöffnet werden.

%1</translation>
    </message>
</context>
<context>
    <name>CrossfaderWidget</name>
    <message>
        <source>DECK A</source>
        <translation>DECK A</translation>
    </message>
    <message>
        <source>Crossfader</source>
        <translation>Crossfader</translation>
    </message>
    <message>
        <source>DECK B</source>
        <translation>DECK B</translation>
    </message>
    <message>
        <source>Auto Crossfade</source>
        <translation>Auto-Überblendung</translation>
    </message>
    <message>
        <source>Off: never crossfade automatically.
Show: crossfade when a playing show advances to its next track.
Manual: crossfade when you manually start one deck while the other one is playing.
Show + Manual: crossfade in both of the above situations.</source>
        <translation>Aus: nie automatisch überblenden.
Show: überblenden, wenn eine laufende Show zum nächsten Track wechselt.
Manuell: überblenden, wenn Sie ein Deck manuell starten, während das andere spielt.
Show + Manuell: in beiden Fällen überblenden.</translation>
    </message>
    <message>
        <source>Auto crossfade</source>
        <translation>Auto-Überblendung</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Show only</source>
        <translation>Nur Show</translation>
    </message>
    <message>
        <source>Manual only</source>
        <translation>Nur manuell</translation>
    </message>
    <message>
        <source>Show + Manual</source>
        <translation>Show + Manuell</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Duration of the automatic crossfade, both when a show advances to its next track and when you start one deck while the other one is playing.</source>
        <translation>Dauer der automatischen Überblendung, sowohl wenn eine Show zum nächsten Track wechselt als auch wenn Sie ein Deck starten, während das andere spielt.</translation>
    </message>
    <message>
        <source>Auto crossfade duration</source>
        <translation>Dauer der Auto-Überblendung</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
</context>
<context>
    <name>CueDetectionRun</name>
    <message>
        <source>Could not detect the Start and End cue points of &quot;%1&quot;.</source>
        <translation>Start- und End-Cue-Punkt von „%1“ konnten nicht erkannt werden.</translation>
    </message>
    <message numerus="yes">
        <source>Detecting the Start and End cue points of %n loaded track(s) ...</source>
        <translation>
            <numerusform>Start- und End-Cue-Punkt von %n geladenem Track werden erkannt ...</numerusform>
            <numerusform>Start- und End-Cue-Punkte von %n geladenen Tracks werden erkannt ...</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not reset the Start and End cue points.</source>
        <translation>Start- und End-Cue-Punkte konnten nicht zurückgesetzt werden.</translation>
    </message>
    <message>
        <source>The Start and End cue points of every track are detected again the next time the track is loaded.</source>
        <translation>Start- und End-Cue-Punkte jedes Tracks werden beim nächsten Laden des Tracks neu erkannt.</translation>
    </message>
</context>
<context>
    <name>CuePoint</name>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Intro Start</source>
        <translation>Intro-Start</translation>
    </message>
    <message>
        <source>Intro End</source>
        <translation>Intro-Ende</translation>
    </message>
    <message>
        <source>Outro Start</source>
        <translation>Outro-Start</translation>
    </message>
    <message>
        <source>Outro End</source>
        <translation>Outro-Ende</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
</context>
<context>
    <name>Deck</name>
    <message>
        <source>Opening URL...</source>
        <translation>URL wird geöffnet...</translation>
    </message>
    <message>
        <source>Could not open URL.</source>
        <translation>URL konnte nicht geöffnet werden.</translation>
    </message>
</context>
<context>
    <name>DeckWidget</name>
    <message>
        <source>DECK A</source>
        <translation>DECK A</translation>
    </message>
    <message>
        <source>Eject track</source>
        <translation>Track auswerfen</translation>
    </message>
    <message>
        <source>Loudness normalization gain currently applied to this deck</source>
        <translation>Gain der Lautheitsnormalisierung, der derzeit auf dieses Deck angewendet wird</translation>
    </message>
    <message>
        <source>Drop track here</source>
        <translation>Track hier ablegen</translation>
    </message>
    <message>
        <source>No track loaded</source>
        <translation>Kein Track geladen</translation>
    </message>
    <message>
        <source>Track overview waveform</source>
        <translation>Wellenform-Übersicht des Tracks</translation>
    </message>
    <message>
        <source>Zoomed waveform</source>
        <translation>Vergrößerte Wellenform</translation>
    </message>
    <message>
        <source>Jump to previous cue point</source>
        <translation>Zum vorherigen Cue-Punkt springen</translation>
    </message>
    <message>
        <source>Previous cue point</source>
        <translation>Vorheriger Cue-Punkt</translation>
    </message>
    <message>
        <source>Cue points info bar</source>
        <translation>Infoleiste der Cue-Punkte</translation>
    </message>
    <message>
        <source>Jump to next cue point</source>
        <translation>Zum nächsten Cue-Punkt springen</translation>
    </message>
    <message>
        <source>Next cue point</source>
        <translation>Nächster Cue-Punkt</translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation>Wiedergabe / Pause</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Repeat track</source>
        <translation>Track wiederholen</translation>
    </message>
    <message>
        <source>Enable to include this Deck in the mix</source>
        <translation>Aktivieren, um dieses Deck in den Mix aufzunehmen</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>LIVE</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>Monitor</translation>
    </message>
    <message>
        <source>Deck Volume</source>
        <translation>Deck-Lautstärke</translation>
    </message>
    <message>
        <source>Drop track or URL</source>
        <translation>Track oder URL ablegen</translation>
    </message>
    <message>
        <source>Track is playing</source>
        <translation>Track wird abgespielt</translation>
    </message>
    <message>
        <source>The track is currently playing. Do you want to unload it?</source>
        <translation>Der Track wird gerade abgespielt. Möchten Sie ihn entladen?</translation>
    </message>
    <message>
        <source>Finding the Start cue…</source>
        <translation>Start-Cue wird gesucht…</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Wird verbunden…</translation>
    </message>
    <message>
        <source>Reconnecting…</source>
        <translation>Wird neu verbunden…</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Wiedergabe</translation>
    </message>
    <message>
        <source>Play (crossfade from %1)</source>
        <translation>Wiedergabe (Überblendung von %1)</translation>
    </message>
    <message>
        <source>No monitor device selected</source>
        <translation>Kein Monitorgerät ausgewählt</translation>
    </message>
    <message>
        <source>Open Track Properties</source>
        <translation>Track-Eigenschaften öffnen</translation>
    </message>
    <message>
        <source>Cue: %1 in %2</source>
        <translation>Cue: %1 in %2</translation>
    </message>
    <message>
        <source>DECK B</source>
        <translation>DECK B</translation>
    </message>
    <message>
        <source>Deck B</source>
        <translation>Deck B</translation>
    </message>
    <message>
        <source>Deck A</source>
        <translation>Deck A</translation>
    </message>
    <message>
        <source>Cannot Load Multiple Tracks</source>
        <translation>Mehrere Tracks nicht ladbar</translation>
    </message>
    <message>
        <source>A deck can only hold one track at a time. Please drag a single track.</source>
        <translation>Ein Deck kann nur einen Track gleichzeitig aufnehmen. Bitte ziehen Sie einen einzelnen Track.</translation>
    </message>
</context>
<context>
    <name>DeviceSetup</name>
    <message>
        <source>Microphone Permission Required</source>
        <translation>Mikrofonberechtigung erforderlich</translation>
    </message>
    <message>
        <source>ORVIX needs microphone permission to use audio devices.

Please grant microphone permission in the system settings to use the application.</source>
        <translation>ORVIX benötigt die Mikrofonberechtigung, um Audiogeräte zu verwenden.

Bitte erteilen Sie in den Systemeinstellungen die Mikrofonberechtigung, um die Anwendung zu verwenden.</translation>
    </message>
    <message>
        <source>Audio device %1 for audio input 1 could not be found.</source>
        <translation>Audiogerät %1 für Audioeingang 1 wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Audio device %1 for audio input 2 could not be found.</source>
        <translation>Audiogerät %1 für Audioeingang 2 wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Audio device %1 for monitor output could not be found.</source>
        <translation>Audiogerät %1 für den Monitorausgang wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>MIDI device %1 could not be found.</source>
        <translation>MIDI-Gerät %1 wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>MIDI device %1 stopped answering. It is opened again as soon as it is back.</source>
        <translation>MIDI-Gerät %1 antwortet nicht mehr. Es wird wieder geöffnet, sobald es zurück ist.</translation>
    </message>
</context>
<context>
    <name>EffectsWindow</name>
    <message>
        <source>ORVIX Audio Effects</source>
        <translation>ORVIX Audioeffekte</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Effekte</translation>
    </message>
    <message>
        <source>Built-in</source>
        <translation>Integriert</translation>
    </message>
    <message>
        <source>Effects order</source>
        <translation>Reihenfolge der Effekte</translation>
    </message>
    <message>
        <source>Equalizer</source>
        <translation>Equalizer</translation>
    </message>
    <message>
        <source>Routing</source>
        <translation>Routing</translation>
    </message>
    <message>
        <source>Select for which input and output the effect should be effective</source>
        <translation>Auswählen, für welchen Eingang und Ausgang der Effekt wirken soll</translation>
    </message>
    <message>
        <source>Equalizer routing</source>
        <translation>Equalizer-Routing</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Preset</translation>
    </message>
    <message>
        <source>Select an EQ preset</source>
        <translation>EQ-Preset auswählen</translation>
    </message>
    <message>
        <source>EQ preset</source>
        <translation>EQ-Preset</translation>
    </message>
    <message>
        <source>Load default EQ settings</source>
        <translation>Standard-EQ-Einstellungen laden</translation>
    </message>
    <message>
        <source> dB</source>
        <translation> dB</translation>
    </message>
    <message>
        <source>32 Hz</source>
        <translation>32 Hz</translation>
    </message>
    <message>
        <source>64 Hz</source>
        <translation>64 Hz</translation>
    </message>
    <message>
        <source>125 Hz</source>
        <translation>125 Hz</translation>
    </message>
    <message>
        <source>250 Hz</source>
        <translation>250 Hz</translation>
    </message>
    <message>
        <source>500 Hz</source>
        <translation>500 Hz</translation>
    </message>
    <message>
        <source>1 kHz</source>
        <translation>1 kHz</translation>
    </message>
    <message>
        <source>2 kHz</source>
        <translation>2 kHz</translation>
    </message>
    <message>
        <source>4 kHz</source>
        <translation>4 kHz</translation>
    </message>
    <message>
        <source>8 kHz</source>
        <translation>8 kHz</translation>
    </message>
    <message>
        <source>16 kHz</source>
        <translation>16 kHz</translation>
    </message>
    <message>
        <source>Compressor</source>
        <translation>Kompressor</translation>
    </message>
    <message>
        <source>Compressor routing</source>
        <translation>Kompressor-Routing</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Compressor mode</source>
        <translation>Kompressor-Modus</translation>
    </message>
    <message>
        <source>RMS</source>
        <translation>RMS</translation>
    </message>
    <message>
        <source>Peak</source>
        <translation>Peak</translation>
    </message>
    <message>
        <source>Load default compressor settings</source>
        <translation>Standard-Kompressoreinstellungen laden</translation>
    </message>
    <message>
        <source>Compressor threshold</source>
        <translation>Kompressor-Schwellwert</translation>
    </message>
    <message>
        <source>:1</source>
        <translation>:1</translation>
    </message>
    <message>
        <source>Compressor ratio</source>
        <translation>Kompressor-Ratio</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>Compressor attack</source>
        <translation>Kompressor-Attack</translation>
    </message>
    <message>
        <source>Compressor release</source>
        <translation>Kompressor-Release</translation>
    </message>
    <message>
        <source>Compressor make-up gain</source>
        <translation>Kompressor-Make-up-Gain</translation>
    </message>
    <message>
        <source>GR</source>
        <translation>GR</translation>
    </message>
    <message>
        <source>Gain Reduction</source>
        <translation>Gain-Reduktion</translation>
    </message>
    <message>
        <source>Compressor gain reduction</source>
        <translation>Gain-Reduktion des Kompressors</translation>
    </message>
    <message>
        <source>Limiter</source>
        <translation>Limiter</translation>
    </message>
    <message>
        <source>Limiter routing</source>
        <translation>Limiter-Routing</translation>
    </message>
    <message>
        <source>Load default limiter settings</source>
        <translation>Standard-Limitereinstellungen laden</translation>
    </message>
    <message>
        <source>Limiter pre-gain</source>
        <translation>Limiter-Vorverstärkung</translation>
    </message>
    <message>
        <source>Limiter ceiling</source>
        <translation>Limiter-Ceiling</translation>
    </message>
    <message>
        <source>Limiter attack</source>
        <translation>Limiter-Attack</translation>
    </message>
    <message>
        <source>Limiter release</source>
        <translation>Limiter-Release</translation>
    </message>
    <message>
        <source>Limiter gain reduction</source>
        <translation>Gain-Reduktion des Limiters</translation>
    </message>
    <message>
        <source>VST3</source>
        <translation>VST3</translation>
    </message>
    <message>
        <source>VST3 Plugins</source>
        <translation>VST3-Plug-ins</translation>
    </message>
    <message>
        <source>Select for which input and output the vst effects should be effective</source>
        <translation>Auswählen, für welchen Eingang und Ausgang die VST-Effekte wirken sollen</translation>
    </message>
    <message>
        <source>VST3 plugin routing</source>
        <translation>VST3-Plug-in-Routing</translation>
    </message>
    <message>
        <source>Bypass all plugins</source>
        <translation>Alle Plug-ins umgehen</translation>
    </message>
    <message>
        <source>(Bypass active - all plugins are passing audio through unprocessed)</source>
        <translation>(Bypass aktiv – alle Plug-ins geben das Audio unbearbeitet weiter)</translation>
    </message>
    <message>
        <source>Loaded Plugins</source>
        <translation>Geladene Plug-ins</translation>
    </message>
    <message>
        <source>Hover a row to see the plugin path</source>
        <translation>Zeiger über eine Zeile bewegen, um den Plug-in-Pfad zu sehen</translation>
    </message>
    <message>
        <source>VST3 plugin chain</source>
        <translation>VST3-Plug-in-Kette</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Add a plugin to the chain</source>
        <translation>Plug-in zur Kette hinzufügen</translation>
    </message>
    <message>
        <source>Add plugin</source>
        <translation>Plug-in hinzufügen</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Remove the selected plugin from the chain</source>
        <translation>Ausgewähltes Plug-in aus der Kette entfernen</translation>
    </message>
    <message>
        <source>Remove plugin</source>
        <translation>Plug-in entfernen</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Move the selected plugin earlier in the chain</source>
        <translation>Ausgewähltes Plug-in in der Kette nach vorne verschieben</translation>
    </message>
    <message>
        <source>Move plugin up</source>
        <translation>Plug-in nach oben</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Move the selected plugin later in the chain</source>
        <translation>Ausgewähltes Plug-in in der Kette nach hinten verschieben</translation>
    </message>
    <message>
        <source>Move plugin down</source>
        <translation>Plug-in nach unten</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Editor</translation>
    </message>
    <message>
        <source>Show or hide the editor of the selected plugin</source>
        <translation>Editor des ausgewählten Plug-ins ein-/ausblenden</translation>
    </message>
    <message>
        <source>Plugin editor</source>
        <translation>Plug-in-Editor</translation>
    </message>
    <message>
        <source>Remember Plugin Settings</source>
        <translation>Plug-in-Einstellungen merken</translation>
    </message>
    <message>
        <source>Manage...</source>
        <translation>Verwalten...</translation>
    </message>
    <message>
        <source>Manage plugin settings</source>
        <translation>Plug-in-Einstellungen verwalten</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Plugin</source>
        <translation>Plug-in</translation>
    </message>
    <message>
        <source>Toggle a plugin to switch it on or off. Use the buttons next to the list to move or remove the selected plugin.</source>
        <translation>Plug-in umschalten, um es ein- oder auszuschalten. Mit den Schaltflächen neben der Liste verschieben oder entfernen Sie das ausgewählte Plug-in.</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Changing the effects order is not allowed while streaming or recording.</source>
        <translation>Die Reihenfolge der Effekte kann beim Streamen oder Aufnehmen nicht geändert werden.</translation>
    </message>
    <message>
        <source>Failed to update effects order</source>
        <translation>Reihenfolge der Effekte konnte nicht geändert werden</translation>
    </message>
    <message>
        <source>The selected effects order could not be updated.</source>
        <translation>Die gewählte Reihenfolge der Effekte konnte nicht übernommen werden.</translation>
    </message>
    <message>
        <source>Changing the routing is not allowed while streaming or recording.</source>
        <translation>Das Routing kann beim Streamen oder Aufnehmen nicht geändert werden.</translation>
    </message>
    <message>
        <source>The selected routing is not valid because no device is selected for input 1.</source>
        <translation>Das gewählte Routing ist ungültig, da für Eingang 1 kein Gerät ausgewählt ist.</translation>
    </message>
    <message>
        <source>The selected routing is not valid because no device is selected for input 2.</source>
        <translation>Das gewählte Routing ist ungültig, da für Eingang 2 kein Gerät ausgewählt ist.</translation>
    </message>
    <message>
        <source>Invalid Routing</source>
        <translation>Ungültiges Routing</translation>
    </message>
    <message>
        <source>Failed to update equalizer routing</source>
        <translation>Equalizer-Routing konnte nicht geändert werden</translation>
    </message>
    <message>
        <source>The selected equalizer routing could not be updated.</source>
        <translation>Das gewählte Equalizer-Routing konnte nicht übernommen werden.</translation>
    </message>
    <message>
        <source>Failed to update compressor routing</source>
        <translation>Kompressor-Routing konnte nicht geändert werden</translation>
    </message>
    <message>
        <source>The selected compressor routing could not be updated.</source>
        <translation>Das gewählte Kompressor-Routing konnte nicht übernommen werden.</translation>
    </message>
    <message>
        <source>Failed to update limiter routing</source>
        <translation>Limiter-Routing konnte nicht geändert werden</translation>
    </message>
    <message>
        <source>The selected limiter routing could not be updated.</source>
        <translation>Das gewählte Limiter-Routing konnte nicht übernommen werden.</translation>
    </message>
    <message>
        <source>Failed to update VST3 routing</source>
        <translation>VST3-Routing konnte nicht geändert werden</translation>
    </message>
    <message>
        <source>The selected VST3 routing could not be updated.</source>
        <translation>Das gewählte VST3-Routing konnte nicht übernommen werden.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>EQ preset %1 not found</source>
        <translation>EQ-Preset %1 nicht gefunden</translation>
    </message>
    <message>
        <source>The effect settings could not be written to the settings file. They stay in force until ORVIX is closed.</source>
        <translation>Die Effekteinstellungen konnten nicht in die Einstellungsdatei geschrieben werden. Sie gelten, bis ORVIX geschlossen wird.</translation>
    </message>
    <message>
        <source>Select VST3 Plugin</source>
        <translation>VST3-Plug-in auswählen</translation>
    </message>
    <message>
        <source>File Not Found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; does not exist.</source>
        <translation>Die Datei „%1“ existiert nicht.</translation>
    </message>
    <message>
        <source>Invalid VST3 Plugin</source>
        <translation>Ungültiges VST3-Plug-in</translation>
    </message>
    <message>
        <source>Select Sub-Plugin</source>
        <translation>Unter-Plug-in auswählen</translation>
    </message>
    <message>
        <source>This plugin contains multiple effects.</source>
        <translation>Dieses Plug-in enthält mehrere Effekte.</translation>
    </message>
    <message>
        <source>Please select the one you want to load:</source>
        <translation>Bitte wählen Sie das zu ladende aus:</translation>
    </message>
    <message>
        <source>Plugin Failed to Load</source>
        <translation>Plug-in konnte nicht geladen werden</translation>
    </message>
    <message>
        <source>The plugin &quot;%1&quot; could not be loaded and was added in a disabled state. You can remove it from the list.</source>
        <translation>Das Plug-in „%1“ konnte nicht geladen werden und wurde deaktiviert hinzugefügt. Sie können es aus der Liste entfernen.</translation>
    </message>
    <message>
        <source>%1 (not loaded: it crashed ORVIX)</source>
        <translation>%1 (nicht geladen: hat ORVIX zum Absturz gebracht)</translation>
    </message>
    <message>
        <source>%1 (not loaded)</source>
        <translation>%1 (nicht geladen)</translation>
    </message>
    <message>
        <source>%1 (file not found)</source>
        <translation>%1 (Datei nicht gefunden)</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>No Editor</source>
        <translation>Kein Editor</translation>
    </message>
    <message>
        <source>This plugin does not provide a graphical editor.</source>
        <translation>Dieses Plug-in bietet keinen grafischen Editor.</translation>
    </message>
    <message>
        <source>Manage Saved Plugin Settings</source>
        <translation>Gespeicherte Plug-in-Einstellungen verwalten</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>Hersteller</translation>
    </message>
    <message>
        <source>Delete Selected</source>
        <translation>Auswahl löschen</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Alle löschen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>These saved plugin settings could not be deleted:
%1</source>
        <translation>Diese gespeicherten Plug-in-Einstellungen konnten nicht gelöscht werden:
%1</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all saved plugin settings?</source>
        <translation>Möchten Sie wirklich alle gespeicherten Plug-in-Einstellungen löschen?</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Schwellwert</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>Ratio</translation>
    </message>
    <message>
        <source>Attack</source>
        <translation>Attack</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>Release</translation>
    </message>
    <message>
        <source>Makeup</source>
        <translation>Make-up</translation>
    </message>
    <message>
        <source>Pre Gain</source>
        <translation>Vorverstärkung</translation>
    </message>
    <message>
        <source>Ceiling</source>
        <translation>Ceiling</translation>
    </message>
    <message>
        <source>In 1+2+Player → %1 → Stream + Recording (default)</source>
        <translation>Eing. 1+2+Player → %1 → Stream + Aufnahme (Standard)</translation>
    </message>
    <message>
        <source>In 1+2+Player → %1 → Stream</source>
        <translation>Eing. 1+2+Player → %1 → Stream</translation>
    </message>
    <message>
        <source>In 1+2+Player → %1 → Recording</source>
        <translation>Eing. 1+2+Player → %1 → Aufnahme</translation>
    </message>
    <message>
        <source>In 1 → %1 → Stream + Recording</source>
        <translation>Eing. 1 → %1 → Stream + Aufnahme</translation>
    </message>
    <message>
        <source>In 2 → %1 → Stream + Recording</source>
        <translation>Eing. 2 → %1 → Stream + Aufnahme</translation>
    </message>
    <message>
        <source>Player → %1 → Stream + Recording</source>
        <translation>Player → %1 → Stream + Aufnahme</translation>
    </message>
    <message>
        <source>Equalizer → Compressor → Limiter (default)</source>
        <translation>Equalizer → Kompressor → Limiter (Standard)</translation>
    </message>
    <message>
        <source>Equalizer → Limiter → Compressor</source>
        <translation>Equalizer → Limiter → Kompressor</translation>
    </message>
    <message>
        <source>Compressor → Equalizer → Limiter</source>
        <translation>Kompressor → Equalizer → Limiter</translation>
    </message>
    <message>
        <source>Compressor → Limiter → Equalizer</source>
        <translation>Kompressor → Limiter → Equalizer</translation>
    </message>
    <message>
        <source>Limiter → Equalizer → Compressor</source>
        <translation>Limiter → Equalizer → Kompressor</translation>
    </message>
    <message>
        <source>Limiter → Compressor → Equalizer</source>
        <translation>Limiter → Kompressor → Equalizer</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>Acoustic</source>
        <translation>Akustik</translation>
    </message>
    <message>
        <source>Bass Booster</source>
        <translation>Bass-Verstärkung</translation>
    </message>
    <message>
        <source>Bass Reducer</source>
        <translation>Bass-Absenkung</translation>
    </message>
    <message>
        <source>Classical</source>
        <translation>Klassik</translation>
    </message>
    <message>
        <source>Dance</source>
        <translation>Dance</translation>
    </message>
    <message>
        <source>Deep</source>
        <translation>Deep</translation>
    </message>
    <message>
        <source>Electronic</source>
        <translation>Elektronisch</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>Linear</translation>
    </message>
    <message>
        <source>HipHop</source>
        <translation>HipHop</translation>
    </message>
    <message>
        <source>Jazz</source>
        <translation>Jazz</translation>
    </message>
    <message>
        <source>Latin</source>
        <translation>Latin</translation>
    </message>
    <message>
        <source>Loudness</source>
        <translation>Lautheit</translation>
    </message>
    <message>
        <source>Lounge</source>
        <translation>Lounge</translation>
    </message>
    <message>
        <source>Piano</source>
        <translation>Klavier</translation>
    </message>
    <message>
        <source>Pop</source>
        <translation>Pop</translation>
    </message>
    <message>
        <source>RnB</source>
        <translation>RnB</translation>
    </message>
    <message>
        <source>Rock</source>
        <translation>Rock</translation>
    </message>
    <message>
        <source>Small Speakers</source>
        <translation>Kleine Lautsprecher</translation>
    </message>
    <message>
        <source>Speech</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Treble Booster</source>
        <translation>Höhen-Verstärkung</translation>
    </message>
    <message>
        <source>Treble Reducer</source>
        <translation>Höhen-Absenkung</translation>
    </message>
    <message>
        <source>Vocal Booster</source>
        <translation>Stimmen-Verstärkung</translation>
    </message>
    <message>
        <source>Not an Audio Effect</source>
        <translation>Kein Audioeffekt</translation>
    </message>
    <message>
        <source>The plugin &quot;%1&quot; holds instruments only. The VST3 rack takes audio effects.</source>
        <translation>Das Plug-in „%1“ enthält nur Instrumente. Das VST3-Rack nimmt Audioeffekte auf.</translation>
    </message>
    <message>
        <source>Plugin Not Added</source>
        <translation>Plug-in nicht hinzugefügt</translation>
    </message>
    <message>
        <source>The plugin &quot;%1&quot; is not added to the rack: %2.</source>
        <translation>Das Plug-in „%1“ wird nicht zum Rack hinzugefügt: %2.</translation>
    </message>
    <message>
        <source>%1 (not active: %2)</source>
        <translation>%1 (nicht aktiv: %2)</translation>
    </message>
    <message>
        <source>%1 (not loaded: it froze ORVIX)</source>
        <translation>%1 (nicht geladen: hat ORVIX einfrieren lassen)</translation>
    </message>
    <message>
        <source>%1 (sent broken audio: replaced by silence)</source>
        <translation>%1 (sendete fehlerhaftes Audio: durch Stille ersetzt)</translation>
    </message>
    <message>
        <source>On: %1</source>
        <translation>Ein: %1</translation>
    </message>
</context>
<context>
    <name>EncoderWindow</name>
    <message>
        <source>ORVIX Encoder Manager</source>
        <translation>ORVIX Encoder-Manager</translation>
    </message>
    <message>
        <source>Encoder List</source>
        <translation>Encoder-Liste</translation>
    </message>
    <message>
        <source>Sort by name (A-Z)</source>
        <translation>Nach Name sortieren (A–Z)</translation>
    </message>
    <message>
        <source>Sort encoders by name (A-Z)</source>
        <translation>Encoder nach Name sortieren (A–Z)</translation>
    </message>
    <message>
        <source>Sort by name (Z-A)</source>
        <translation>Nach Name sortieren (Z–A)</translation>
    </message>
    <message>
        <source>Sort encoders by name (Z-A)</source>
        <translation>Encoder nach Name sortieren (Z–A)</translation>
    </message>
    <message>
        <source>Encoders</source>
        <translation>Encoder</translation>
    </message>
    <message>
        <source>Add new encoder</source>
        <translation>Neuen Encoder hinzufügen</translation>
    </message>
    <message>
        <source>Add encoder</source>
        <translation>Encoder hinzufügen</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Duplicate the selected encoder</source>
        <translation>Ausgewählten Encoder duplizieren</translation>
    </message>
    <message>
        <source>Duplicate encoder</source>
        <translation>Encoder duplizieren</translation>
    </message>
    <message>
        <source>Delete selected encoder</source>
        <translation>Ausgewählten Encoder löschen</translation>
    </message>
    <message>
        <source>Delete encoder</source>
        <translation>Encoder löschen</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Standard wiederherstellen</translation>
    </message>
    <message>
        <source>Encoder Settings</source>
        <translation>Encoder-Einstellungen</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>Codec</translation>
    </message>
    <message>
        <source>MP3</source>
        <translation>MP3</translation>
    </message>
    <message>
        <source>AAC</source>
        <translation>AAC</translation>
    </message>
    <message>
        <source>Opus</source>
        <translation>Opus</translation>
    </message>
    <message>
        <source>Vorbis</source>
        <translation>Vorbis</translation>
    </message>
    <message>
        <source>FLAC</source>
        <translation>FLAC</translation>
    </message>
    <message>
        <source>WAV</source>
        <translation>WAV</translation>
    </message>
    <message>
        <source>Codec settings</source>
        <translation>Codec-Einstellungen</translation>
    </message>
    <message>
        <source>Bit Rate</source>
        <translation>Bitrate</translation>
    </message>
    <message>
        <source>Encoding Sample Rate</source>
        <translation>Encoding-Abtastrate</translation>
    </message>
    <message>
        <source>Encoding Mode</source>
        <translation>Encoding-Modus</translation>
    </message>
    <message>
        <source>CBR (default)</source>
        <translation>CBR (Standard)</translation>
    </message>
    <message>
        <source>VBR</source>
        <translation>VBR</translation>
    </message>
    <message>
        <source>ABR</source>
        <translation>ABR</translation>
    </message>
    <message>
        <source>Encoding Quality</source>
        <translation>Encoding-Qualität</translation>
    </message>
    <message>
        <source>0 (best)</source>
        <translation>0 (beste)</translation>
    </message>
    <message>
        <source>3 (default)</source>
        <translation>3 (Standard)</translation>
    </message>
    <message>
        <source>9 (worst)</source>
        <translation>9 (schlechteste)</translation>
    </message>
    <message>
        <source>Stereo Mode</source>
        <translation>Stereomodus</translation>
    </message>
    <message>
        <source>Auto (default)</source>
        <translation>Auto (Standard)</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Stereo</translation>
    </message>
    <message>
        <source>Joint Stereo</source>
        <translation>Joint Stereo</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>VBR quality</source>
        <translation>VBR-Qualität</translation>
    </message>
    <message>
        <source>4 (default)</source>
        <translation>4 (Standard)</translation>
    </message>
    <message>
        <source>32 kbps (default)</source>
        <translation>32 kbps (Standard)</translation>
    </message>
    <message>
        <source>Strictly enforce minimum bit rate (-F option of the lame encoder)</source>
        <translation>Mindestbitrate strikt einhalten (Option -F des LAME-Encoders)</translation>
    </message>
    <message>
        <source>Force minimum VBR bit rate</source>
        <translation>Minimale VBR-Bitrate erzwingen</translation>
    </message>
    <message>
        <source>Force</source>
        <translation>Erzwingen</translation>
    </message>
    <message>
        <source>320 kbps (default)</source>
        <translation>320 kbps (Standard)</translation>
    </message>
    <message>
        <source>Lowpass (kHz)</source>
        <translation>Tiefpass (kHz)</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequenz</translation>
    </message>
    <message>
        <source>Enable lowpass frequency</source>
        <translation>Tiefpassfrequenz aktivieren</translation>
    </message>
    <message>
        <source>Lowpass frequency in kHz</source>
        <translation>Tiefpassfrequenz in kHz</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Enable lowpass width</source>
        <translation>Tiefpassbreite aktivieren</translation>
    </message>
    <message>
        <source>Lowpass width in kHz</source>
        <translation>Tiefpassbreite in kHz</translation>
    </message>
    <message>
        <source>Highpass (kHz)</source>
        <translation>Hochpass (kHz)</translation>
    </message>
    <message>
        <source>Enable highpass frequency</source>
        <translation>Hochpassfrequenz aktivieren</translation>
    </message>
    <message>
        <source>Highpass frequency in kHz</source>
        <translation>Hochpassfrequenz in kHz</translation>
    </message>
    <message>
        <source>Enable highpass width</source>
        <translation>Hochpassbreite aktivieren</translation>
    </message>
    <message>
        <source>Highpass width in kHz</source>
        <translation>Hochpassbreite in kHz</translation>
    </message>
    <message>
        <source>Encoding mode</source>
        <translation>Encoding-Modus</translation>
    </message>
    <message>
        <source>Afterburner</source>
        <translation>Afterburner</translation>
    </message>
    <message>
        <source>On (default)</source>
        <translation>Ein (Standard)</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>AAC-LC</source>
        <translation>AAC-LC</translation>
    </message>
    <message>
        <source>HE-AACv1 (AAC+)</source>
        <translation>HE-AACv1 (AAC+)</translation>
    </message>
    <message>
        <source>HE-AACv2 (eAAC+)</source>
        <translation>HE-AACv2 (eAAC+)</translation>
    </message>
    <message>
        <source>Manual Bandwidth</source>
        <translation>Manuelle Bandbreite</translation>
    </message>
    <message>
        <source>Manual bandwidth</source>
        <translation>Manuelle Bandbreite</translation>
    </message>
    <message>
        <source> Hz</source>
        <translation> Hz</translation>
    </message>
    <message>
        <source>CBR</source>
        <translation>CBR</translation>
    </message>
    <message>
        <source>VBR (default)</source>
        <translation>VBR (Standard)</translation>
    </message>
    <message>
        <source>0 (worst)</source>
        <translation>0 (schlechteste)</translation>
    </message>
    <message>
        <source>10 (best, default)</source>
        <translation>10 (beste, Standard)</translation>
    </message>
    <message>
        <source>Optimized for</source>
        <translation>Optimiert für</translation>
    </message>
    <message>
        <source>Music (default)</source>
        <translation>Musik (Standard)</translation>
    </message>
    <message>
        <source>Speech</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Max. Bandwidth</source>
        <translation>Max. Bandbreite</translation>
    </message>
    <message>
        <source>4 kHz (worst)</source>
        <translation>4 kHz (schlechteste)</translation>
    </message>
    <message>
        <source>20 kHz (best, default)</source>
        <translation>20 kHz (beste, Standard)</translation>
    </message>
    <message>
        <source>VBR Quality</source>
        <translation>VBR-Qualität</translation>
    </message>
    <message>
        <source>1.0 (best, default)</source>
        <translation>1.0 (beste, Standard)</translation>
    </message>
    <message>
        <source>0.0 (worst)</source>
        <translation>0.0 (schlechteste)</translation>
    </message>
    <message>
        <source>ABR Min. Bit Rate</source>
        <translation>ABR Min. Bitrate</translation>
    </message>
    <message>
        <source>ABR Max. Bit Rate</source>
        <translation>ABR Max. Bitrate</translation>
    </message>
    <message>
        <source>Bit Depth</source>
        <translation>Bittiefe</translation>
    </message>
    <message>
        <source>16 bit (default)</source>
        <translation>16 Bit (Standard)</translation>
    </message>
    <message>
        <source>24 bit</source>
        <translation>24 Bit</translation>
    </message>
    <message>
        <source>32 bit</source>
        <translation>32 Bit</translation>
    </message>
    <message>
        <source>Note: WAV encoders are only available for recording.</source>
        <translation>Hinweis: WAV-Encoder sind nur für Aufnahmen verfügbar.</translation>
    </message>
    <message>
        <source>Validate settings</source>
        <translation>Einstellungen prüfen</translation>
    </message>
    <message>
        <source>Validate Settings</source>
        <translation>Einstellungen prüfen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save &amp;&amp; Close</source>
        <translation>Speichern &amp;&amp; Schließen</translation>
    </message>
    <message>
        <source>Making changes to Encoder settings is not allowed while streaming or recording.</source>
        <translation>Encoder-Einstellungen können beim Streamen oder Aufnehmen nicht geändert werden.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Encoder cannot be renamed or deleted because it is used for Station %1.</source>
        <translation>Der Encoder kann nicht umbenannt oder gelöscht werden, da er für Station %1 verwendet wird.</translation>
    </message>
    <message>
        <source>Encoder cannot be renamed or deleted because it is used for recording.</source>
        <translation>Der Encoder kann nicht umbenannt oder gelöscht werden, da er für die Aufnahme verwendet wird.</translation>
    </message>
    <message>
        <source>Encoder name cannot be empty.</source>
        <translation>Der Encoder-Name darf nicht leer sein.</translation>
    </message>
    <message>
        <source>Encoder name %1 already exists.</source>
        <translation>Der Encoder-Name %1 existiert bereits.</translation>
    </message>
    <message>
        <source>At least one Encoder is required.</source>
        <translation>Mindestens ein Encoder ist erforderlich.</translation>
    </message>
    <message>
        <source>%1 deleted. Selected: %2</source>
        <translation>%1 gelöscht. Ausgewählt: %2</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>This will restore the default encoders. Are you sure you want to continue?</source>
        <translation>Dadurch werden die Standard-Encoder wiederhergestellt. Möchten Sie wirklich fortfahren?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>The encoder settings could not be saved:

%1</source>
        <translation>Die Encoder-Einstellungen konnten nicht gespeichert werden:

%1</translation>
    </message>
    <message>
        <source>Please enter a valid value between 0.001 kHz and 50 kHz for the MP3 low pass frequency or disable the setting.</source>
        <translation>Bitte geben Sie für die MP3-Tiefpassfrequenz einen gültigen Wert zwischen 0,001 kHz und 50 kHz ein oder deaktivieren Sie die Einstellung.</translation>
    </message>
    <message>
        <source>Please enter a valid value between 0.001 kHz and 16 kHz for the MP3 low pass width or disable the setting.</source>
        <translation>Bitte geben Sie für die MP3-Tiefpassbreite einen gültigen Wert zwischen 0,001 kHz und 16 kHz ein oder deaktivieren Sie die Einstellung.</translation>
    </message>
    <message>
        <source>Please enter a valid value between 0.001 kHz and 50 kHz for the MP3 high pass frequency or disable the setting.</source>
        <translation>Bitte geben Sie für die MP3-Hochpassfrequenz einen gültigen Wert zwischen 0,001 kHz und 50 kHz ein oder deaktivieren Sie die Einstellung.</translation>
    </message>
    <message>
        <source>Please enter a valid value between 0.001 kHz and 16 kHz for the MP3 high pass width or disable the setting.</source>
        <translation>Bitte geben Sie für die MP3-Hochpassbreite einen gültigen Wert zwischen 0,001 kHz und 16 kHz ein oder deaktivieren Sie die Einstellung.</translation>
    </message>
    <message>
        <source>The bandwidth must be less than half of the sample rate.</source>
        <translation>Die Bandbreite muss kleiner als die halbe Abtastrate sein.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>The AAC library detects the optimal bandwidth automatically.

Only experts should set the bandwidth manually.</source>
        <translation>Die AAC-Bibliothek ermittelt die optimale Bandbreite automatisch.

Nur Experten sollten die Bandbreite manuell einstellen.</translation>
    </message>
    <message>
        <source>Error while setting up %1 encoder</source>
        <translation>Fehler beim Einrichten des %1-Encoders</translation>
    </message>
    <message>
        <source>Failed to initialize %1 encoder</source>
        <translation>%1-Encoder konnte nicht initialisiert werden</translation>
    </message>
    <message>
        <source>Validation result

</source>
        <translation>Prüfergebnis

</translation>
    </message>
    <message>
        <source>Issue %1:
</source>
        <translation>Problem %1:
</translation>
    </message>
    <message>
        <source>The encoder library did not report the sample rate it will use.
%1

</source>
        <translation>Die Encoder-Bibliothek hat nicht gemeldet, welche Abtastrate sie verwendet.
%1

</translation>
    </message>
    <message>
        <source>The selected sample rate is not compatible with the current codec settings. </source>
        <translation>Die gewählte Abtastrate ist mit den aktuellen Codec-Einstellungen nicht kompatibel. </translation>
    </message>
    <message>
        <source>As a result, the encoder library will use %1 Hz instead of the selected %2 Hz.
</source>
        <translation>Daher verwendet die Encoder-Bibliothek %1 Hz statt der gewählten %2 Hz.
</translation>
    </message>
    <message>
        <source>Choosing a higher bit rate may resolve this.

</source>
        <translation>Eine höhere Bitrate kann das Problem beheben.

</translation>
    </message>
    <message>
        <source>Choosing a lower bit rate may resolve this.

</source>
        <translation>Eine niedrigere Bitrate kann das Problem beheben.

</translation>
    </message>
    <message>
        <source>The encoder library did not report the bit rate it will use.
%1

</source>
        <translation>Die Encoder-Bibliothek hat nicht gemeldet, welche Bitrate sie verwendet.
%1

</translation>
    </message>
    <message>
        <source>The selected bit rate is not compatible with the current codec settings. </source>
        <translation>Die gewählte Bitrate ist mit den aktuellen Codec-Einstellungen nicht kompatibel. </translation>
    </message>
    <message>
        <source>As a result, the encoder library will use %1 kbps instead of the selected %2 kbps.
</source>
        <translation>Daher verwendet die Encoder-Bibliothek %1 kbps statt der gewählten %2 kbps.
</translation>
    </message>
    <message>
        <source>Choosing a higher encoding sample rate may resolve this.

</source>
        <translation>Eine höhere Encoding-Abtastrate kann das Problem beheben.

</translation>
    </message>
    <message>
        <source>Choosing a lower encoding sample rate may resolve this.

</source>
        <translation>Eine niedrigere Encoding-Abtastrate kann das Problem beheben.

</translation>
    </message>
    <message>
        <source>Please note:
</source>
        <translation>Hinweis:
</translation>
    </message>
    <message>
        <source>The selected encoding sample rate (%1 Hz) differs from the audio device sample rate (%2 Hz) (Settings-&gt;Audio-&gt;Sample Rate).
</source>
        <translation>Die gewählte Encoding-Abtastrate (%1 Hz) weicht von der Abtastrate des Audiogeräts (%2 Hz) ab (Einstellungen-&gt;Audio-&gt;Abtastrate).
</translation>
    </message>
    <message>
        <source>This is not a problem, but you&apos;ll get the best performance and audio quality when the encoding sample rate matches the audio device sample rate.

</source>
        <translation>Das ist kein Problem, aber die beste Leistung und Audioqualität erhalten Sie, wenn die Encoding-Abtastrate der Abtastrate des Audiogeräts entspricht.

</translation>
    </message>
    <message>
        <source>The selected ABR min bit rate is greater than the selected ABR max bit rate.
</source>
        <translation>Die gewählte ABR-Mindestbitrate ist größer als die gewählte ABR-Höchstbitrate.
</translation>
    </message>
    <message>
        <source>The selected bit rate should range between the selected ABR min and max bit rates.
</source>
        <translation>Die gewählte Bitrate sollte zwischen der gewählten ABR-Mindest- und -Höchstbitrate liegen.
</translation>
    </message>
    <message>
        <source>All settings are valid.
</source>
        <translation>Alle Einstellungen sind gültig.
</translation>
    </message>
    <message>
        <source>Validation result</source>
        <translation>Prüfergebnis</translation>
    </message>
    <message>
        <source>New Encoder</source>
        <translation>Neuer Encoder</translation>
    </message>
    <message>
        <source>Minimum Bit Rate</source>
        <translation>Minimale Bitrate</translation>
    </message>
    <message>
        <source>Maximum Bit Rate</source>
        <translation>Maximale Bitrate</translation>
    </message>
</context>
<context>
    <name>FileAdder</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Could not open M3U file:
%1</source>
        <translation>M3U-Datei konnte nicht geöffnet werden:
%1</translation>
    </message>
    <message>
        <source>M3U Files (*.m3u *.m3u8);;All Files (*)</source>
        <translation>M3U-Dateien (*.m3u *.m3u8);;Alle Dateien (*)</translation>
    </message>
    <message numerus="yes">
        <source>%n remote URL(s)</source>
        <translation>
            <numerusform>%n Remote-URL</numerusform>
            <numerusform>%n Remote-URLs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n missing file(s)</source>
        <translation>
            <numerusform>%n fehlende Datei</numerusform>
            <numerusform>%n fehlende Dateien</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n non-audio item(s)</source>
        <translation>
            <numerusform>%n Nicht-Audio-Element</numerusform>
            <numerusform>%n Nicht-Audio-Elemente</numerusform>
        </translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Skipping %1.</source>
        <translation>Übersprungen werden: %1.</translation>
    </message>
    <message>
        <source>The M3U file contains no local audio files.</source>
        <translation>Die M3U-Datei enthält keine lokalen Audiodateien.</translation>
    </message>
    <message>
        <source>Skipped: %1.</source>
        <translation>Übersprungen: %1.</translation>
    </message>
    <message>
        <source>Add Playlist (M3U)</source>
        <translation>Playlist (M3U) hinzufügen</translation>
    </message>
    <message>
        <source>New Show from Playlist (M3U)</source>
        <translation>Neue Show aus Playlist (M3U)</translation>
    </message>
    <message>
        <source>Add Playlist (M3U) to Show</source>
        <translation>Playlist (M3U) zur Show hinzufügen</translation>
    </message>
    <message>
        <source>Adding the playlist was cancelled.</source>
        <translation>Das Hinzufügen der Playlist wurde abgebrochen.</translation>
    </message>
    <message>
        <source>None of the files in the playlist could be added.</source>
        <translation>Keine der Dateien in der Playlist konnte hinzugefügt werden.</translation>
    </message>
    <message numerus="yes">
        <source>New show from playlist: %n track(s).</source>
        <translation>
            <numerusform>Neue Show aus Playlist: %n Track.</numerusform>
            <numerusform>Neue Show aus Playlist: %n Tracks.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Added %n track(s) to Show List.</source>
        <translation>
            <numerusform>%n Track zur Showliste hinzugefügt.</numerusform>
            <numerusform>%n Tracks zur Showliste hinzugefügt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Adding Files</source>
        <translation>Dateien hinzufügen</translation>
    </message>
    <message>
        <source>Tracks are being copied into the library. Please wait for that to finish (or cancel it) before adding more.</source>
        <translation>Tracks werden gerade in die Bibliothek kopiert. Bitte warten Sie, bis dies abgeschlossen ist (oder brechen Sie es ab), bevor Sie weitere hinzufügen.</translation>
    </message>
    <message>
        <source>Files are already being added. Please wait for that to finish (or cancel it) before adding more.</source>
        <translation>Es werden bereits Dateien hinzugefügt. Bitte warten Sie, bis dies abgeschlossen ist (oder brechen Sie es ab), bevor Sie weitere hinzufügen.</translation>
    </message>
    <message>
        <source>The audio library is not available at the moment:
%1

If it is on an external drive, connect the drive and try again.</source>
        <translation>Die Audiobibliothek ist derzeit nicht verfügbar:
%1

Wenn sie auf einem externen Laufwerk liegt, schließen Sie das Laufwerk an und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Failed to open the audio library.</source>
        <translation>Die Audiobibliothek konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>This will copy about %1 into the library folder.</source>
        <translation>Dadurch werden etwa %1 in den Bibliotheksordner kopiert.</translation>
    </message>
    <message>
        <source>Only %1 of free space is available there.</source>
        <translation>Dort sind nur %1 frei.</translation>
    </message>
    <message>
        <source>If you do not want to copy your files, choose Cancel and select &quot;Play files from their original location&quot; in the Settings under Audio Player, Adding Files.</source>
        <translation>Wenn Sie Ihre Dateien nicht kopieren möchten, wählen Sie „Abbrechen“ und aktivieren Sie in den Einstellungen unter „Audioplayer“, „Dateien hinzufügen“ die Option „Dateien vom ursprünglichen Speicherort abspielen“.</translation>
    </message>
    <message>
        <source>This message is only shown once.</source>
        <translation>Diese Meldung wird nur einmal angezeigt.</translation>
    </message>
    <message>
        <source>Copy Files into Library</source>
        <translation>Dateien in die Bibliothek kopieren</translation>
    </message>
    <message>
        <source>Copy Files</source>
        <translation>Dateien kopieren</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>Vorbereitung...</translation>
    </message>
    <message>
        <source>Copying into the library: %1 (%2 of %3)</source>
        <translation>Wird in die Bibliothek kopiert: %1 (%2 von %3)</translation>
    </message>
    <message>
        <source>Adding from original location: %1 (%2 of %3)</source>
        <translation>Wird vom ursprünglichen Speicherort hinzugefügt: %1 (%2 von %3)</translation>
    </message>
    <message numerus="yes">
        <source>%n track(s) added, copied into the library.</source>
        <translation>
            <numerusform>%n Track hinzugefügt, in die Bibliothek kopiert.</numerusform>
            <numerusform>%n Tracks hinzugefügt, in die Bibliothek kopiert.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n track(s) added, playing from original location.</source>
        <translation>
            <numerusform>%n Track hinzugefügt, wird vom ursprünglichen Speicherort abgespielt.</numerusform>
            <numerusform>%n Tracks hinzugefügt, werden vom ursprünglichen Speicherort abgespielt.</numerusform>
        </translation>
    </message>
    <message>
        <source>No new tracks added.</source>
        <translation>Keine neuen Tracks hinzugefügt.</translation>
    </message>
    <message>
        <source> %1 failed.</source>
        <translation> %1 fehlgeschlagen.</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more.</source>
        <translation>
            <numerusform>... und %n weiterer.</numerusform>
            <numerusform>... und %n weitere.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be added to the library.</source>
        <translation>
            <numerusform>%n Datei konnte nicht zur Bibliothek hinzugefügt werden.</numerusform>
            <numerusform>%n Dateien konnten nicht zur Bibliothek hinzugefügt werden.</numerusform>
        </translation>
    </message>
    <message>
        <source>Files could not be copied into the library folder. Check that the folder is available and has enough free space:
%1</source>
        <translation>Dateien konnten nicht in den Bibliotheksordner kopiert werden. Prüfen Sie, ob der Ordner verfügbar ist und genug freien Speicherplatz hat:
%1</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Dateien hinzufügen</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Ordner hinzufügen</translation>
    </message>
    <message>
        <source>Could not add %1 to the library: %2</source>
        <translation>%1 konnte nicht zur Bibliothek hinzugefügt werden: %2</translation>
    </message>
    <message>
        <source>The audio library is not available.</source>
        <translation>Die Audiobibliothek ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>Audio Files (*.mp3 *.flac *.wav *.aac *.ogg *.m4a *.opus *.wma *.aiff *.aif *.alac *.ape *.wv);;All Files (*)</source>
        <translation>Audiodateien (*.mp3 *.flac *.wav *.aac *.ogg *.m4a *.opus *.wma *.aiff *.aif *.alac *.ape *.wv);;Alle Dateien (*)</translation>
    </message>
    <message numerus="yes">
        <source> %n duplicate(s) skipped.</source>
        <translation>
            <numerusform> %n Duplikat übersprungen.</numerusform>
            <numerusform> %n Duplikate übersprungen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) past the first %1</source>
        <translation>
            <numerusform>%n Element nach den ersten %1</numerusform>
            <numerusform>%n Elemente nach den ersten %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>InstanceDirectoryCreator</name>
    <message>
        <source>Audio Player library</source>
        <translation>Audioplayer-Bibliothek</translation>
    </message>
    <message>
        <source>How should the new instance start its Audio Player library?</source>
        <translation>Wie soll die neue Instanz ihre Audioplayer-Bibliothek beginnen?</translation>
    </message>
    <message>
        <source>You can give the new instance a copy of your current library, or let it start with an empty one.

If you copy it, the new instance begins with all the tracks you have now, but from then on the two libraries are independent - adding, editing or removing tracks in one no longer affects the other.

A copy uses the audio files where your current library keeps them, so making a copy does not duplicate your audio and does not use extra disk space. An empty library keeps the files it copies in the new instance&apos;s folder.</source>
        <translation>Sie können der neuen Instanz eine Kopie Ihrer aktuellen Bibliothek geben oder sie mit einer leeren Bibliothek starten lassen.

Bei einer Kopie beginnt die neue Instanz mit allen Tracks, die Sie jetzt haben, aber danach sind die beiden Bibliotheken unabhängig – Hinzufügen, Bearbeiten oder Entfernen von Tracks in der einen wirkt sich nicht mehr auf die andere aus.

Eine Kopie verwendet die Audiodateien dort, wo Ihre aktuelle Bibliothek sie aufbewahrt. Die Kopie dupliziert also Ihr Audio nicht und belegt keinen zusätzlichen Speicherplatz. Eine leere Bibliothek legt die Dateien, die sie kopiert, im Ordner der neuen Instanz ab.</translation>
    </message>
    <message>
        <source>Copy current library</source>
        <translation>Aktuelle Bibliothek kopieren</translation>
    </message>
    <message>
        <source>Start with empty library</source>
        <translation>Mit leerer Bibliothek beginnen</translation>
    </message>
    <message>
        <source>Create instance directory</source>
        <translation>Instanzverzeichnis erstellen</translation>
    </message>
    <message>
        <source>The chosen folder is ORVIX&apos;s own configuration folder. Pick a different (preferably empty) folder so the new instance has its own isolated files.</source>
        <translation>Der gewählte Ordner ist der eigene Konfigurationsordner von ORVIX. Wählen Sie einen anderen (möglichst leeren) Ordner, damit die neue Instanz eigene, getrennte Dateien hat.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already contains a ORVIX.ini file.

Continue and overwrite it with a copy of the current configuration?</source>
        <translation>„%1“ enthält bereits eine Datei ORVIX.ini.

Fortfahren und sie mit einer Kopie der aktuellen Konfiguration überschreiben?</translation>
    </message>
    <message>
        <source>Failed to copy %1 to %2.</source>
        <translation>%1 konnte nicht nach %2 kopiert werden.</translation>
    </message>
    <message>
        <source>Some passwords could not be copied to the new instance. Enter them again there.</source>
        <translation>Einige Passwörter konnten nicht in die neue Instanz kopiert werden. Geben Sie sie dort erneut ein.</translation>
    </message>
    <message>
        <source>Some VST3 plugin state files could not be copied.</source>
        <translation>Einige Statusdateien von VST3-Plug-ins konnten nicht kopiert werden.</translation>
    </message>
    <message>
        <source>The settings password file %1 could not be copied. The new instance starts without password protection.</source>
        <translation>Die Passwortdatei der Einstellungen %1 konnte nicht kopiert werden. Die neue Instanz startet ohne Passwortschutz.</translation>
    </message>
    <message>
        <source>The Audio Player library database could not be copied. The new instance will start with an empty library.</source>
        <translation>Die Datenbank der Audioplayer-Bibliothek konnte nicht kopiert werden. Die neue Instanz startet mit einer leeren Bibliothek.</translation>
    </message>
    <message>
        <source>The instance files were copied to:

%1

but the launcher could not be written there. Start ORVIX with -d and this folder instead.</source>
        <translation>Die Instanzdateien wurden kopiert nach:

%1

der Starter konnte dort aber nicht geschrieben werden. Starten Sie ORVIX stattdessen mit -d und diesem Ordner.</translation>
    </message>
    <message>
        <source>Instance directory created</source>
        <translation>Instanzverzeichnis erstellt</translation>
    </message>
    <message>
        <source>A new ORVIX instance was prepared in:

%1

Double-click &quot;%2&quot; inside that folder to start ORVIX using the new instance.

Tip: you can keep the original ORVIX running at the same time - the new instance keeps its own configuration, logs and database in this folder.</source>
        <translation>Eine neue ORVIX-Instanz wurde vorbereitet in:

%1

Doppelklicken Sie in diesem Ordner auf „%2“, um ORVIX mit der neuen Instanz zu starten.

Tipp: Das ursprüngliche ORVIX kann gleichzeitig weiterlaufen – die neue Instanz hat ihre eigene Konfiguration, Protokolle und Datenbank in diesem Ordner.</translation>
    </message>
</context>
<context>
    <name>InstanceLock</name>
    <message>
        <source>ORVIX is already running.

You can&apos;t start a second copy from the same folder - running two copies on the same configuration and library leads to inconsistent behaviour.

To run more than one ORVIX at the same time, open the running ORVIX and choose File -&gt; Create instance directory... to set up a separate instance, then launch that.</source>
        <translation>ORVIX läuft bereits.

Sie können keine zweite Kopie aus demselben Ordner starten – zwei Kopien mit derselben Konfiguration und Bibliothek führen zu inkonsistentem Verhalten.

Um mehrere ORVIX gleichzeitig zu betreiben, öffnen Sie das laufende ORVIX und wählen Sie Datei -&gt; Instanzverzeichnis erstellen..., um eine separate Instanz einzurichten, und starten Sie dann diese.</translation>
    </message>
    <message>
        <source>Another ORVIX instance is already using:
%1</source>
        <translation>Eine andere ORVIX-Instanz verwendet bereits:
%1</translation>
    </message>
    <message>
        <source>Could not acquire instance lock at:
%1</source>
        <translation>Instanzsperre konnte nicht gesetzt werden in:
%1</translation>
    </message>
</context>
<context>
    <name>KeyringNotice</name>
    <message>
        <source>The password of server &quot;%1&quot;</source>
        <translation>Das Passwort von Server „%1“</translation>
    </message>
    <message>
        <source>The bearer token of server &quot;%1&quot;</source>
        <translation>Das Bearer-Token von Server „%1“</translation>
    </message>
    <message>
        <source>The stream key of server &quot;%1&quot;</source>
        <translation>Der Stream-Schlüssel von Server „%1“</translation>
    </message>
    <message>
        <source>The password in the RTMP URL of server &quot;%1&quot;</source>
        <translation>Das Passwort in der RTMP-URL von Server „%1“</translation>
    </message>
    <message>
        <source>The password in the listeners URL of server &quot;%1&quot;</source>
        <translation>Das Passwort in der Hörer-URL von Server „%1“</translation>
    </message>
    <message>
        <source>The link password</source>
        <translation>Das Link-Passwort</translation>
    </message>
    <message>
        <source>The e-mail password of the notifications</source>
        <translation>Das E-Mail-Passwort der Benachrichtigungen</translation>
    </message>
    <message>
        <source>The password in the song-update URL</source>
        <translation>Das Passwort in der URL der Titelaktualisierung</translation>
    </message>
    <message>
        <source>The web remote password</source>
        <translation>Das Passwort der Web-Fernbedienung</translation>
    </message>
    <message>
        <source>The password of the web remote account</source>
        <translation>Das Passwort des Web-Fernbedienungskontos</translation>
    </message>
    <message>
        <source>The password in a notification URL</source>
        <translation>Das Passwort in einer Benachrichtigungs-URL</translation>
    </message>
    <message>
        <source>The desktop&apos;s keyring is locked. These saved passwords wait for it to be unlocked:
%1

ORVIX asks for it again when you go live or open the Server Manager.</source>
        <translation>Der Schlüsselbund des Desktops ist gesperrt. Diese gespeicherten Passwörter warten darauf, dass er entsperrt wird:
%1

ORVIX fragt erneut, wenn Sie auf Sendung gehen oder den Server-Manager öffnen.</translation>
    </message>
    <message>
        <source>These saved passwords are in the desktop&apos;s keyring, which this session cannot reach:
%1

They are kept as they are, for a start in a session with the keyring.</source>
        <translation>Diese gespeicherten Passwörter liegen im Schlüsselbund des Desktops, den diese Sitzung nicht erreicht:
%1

Sie bleiben unverändert erhalten, für einen Start in einer Sitzung mit dem Schlüsselbund.</translation>
    </message>
    <message>
        <source>These saved passwords cannot be opened: the key file beside the settings file is missing or is not theirs:
%1

They are kept as they are, for when the key file is back.</source>
        <translation>Diese gespeicherten Passwörter lassen sich nicht öffnen: Die Schlüsseldatei neben der Einstellungsdatei fehlt oder gehört nicht zu ihnen:
%1

Sie bleiben unverändert erhalten, bis die Schlüsseldatei wieder da ist.</translation>
    </message>
    <message>
        <source>The desktop&apos;s secret store no longer holds these saved passwords:
%1

They stay empty until they are entered again in the settings.</source>
        <translation>Der Schlüsselbund des Desktops enthält diese gespeicherten Passwörter nicht mehr:
%1

Sie bleiben leer, bis sie in den Einstellungen erneut eingegeben werden.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
</context>
<context>
    <name>LibraryConsolidation</name>
    <message>
        <source>Copy into Library</source>
        <translation>In die Bibliothek kopieren</translation>
    </message>
    <message>
        <source>Files are already being added or copied. Please wait for that to finish (or cancel it) first.</source>
        <translation>Es werden bereits Dateien hinzugefügt oder kopiert. Bitte warten Sie zuerst, bis dies abgeschlossen ist (oder brechen Sie es ab).</translation>
    </message>
    <message>
        <source>Failed to open the audio library.</source>
        <translation>Die Audiobibliothek konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>There is not enough free space for the library folder.

Needed: %1
Available: %2</source>
        <translation>Für den Bibliotheksordner ist nicht genug freier Speicherplatz vorhanden.

Benötigt: %1
Verfügbar: %2</translation>
    </message>
    <message numerus="yes">
        <source>Copy %n track(s) (%1) into the library folder?

Afterwards they no longer depend on the original files, which are left untouched.</source>
        <translation>
            <numerusform>%n Track (%1) in den Bibliotheksordner kopieren?

Danach hängt er nicht mehr von der Originaldatei ab, die unverändert bleibt.</numerusform>
            <numerusform>%n Tracks (%1) in den Bibliotheksordner kopieren?

Danach hängen sie nicht mehr von den Originaldateien ab, die unverändert bleiben.</numerusform>
        </translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>Vorbereitung...</translation>
    </message>
    <message>
        <source>Copying %1 of %2
%3</source>
        <translation>%1 von %2 wird kopiert
%3</translation>
    </message>
    <message numerus="yes">
        <source>%n track(s) copied into the library.</source>
        <translation>
            <numerusform>%n Track in die Bibliothek kopiert.</numerusform>
            <numerusform>%n Tracks in die Bibliothek kopiert.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n track(s) skipped because the file was not found.</source>
        <translation>
            <numerusform>%n Track übersprungen, da die Datei nicht gefunden wurde.</numerusform>
            <numerusform>%n Tracks übersprungen, da die Datei nicht gefunden wurde.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n track(s) could not be copied.</source>
        <translation>
            <numerusform>%n Track konnte nicht kopiert werden.</numerusform>
            <numerusform>%n Tracks konnten nicht kopiert werden.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LibraryDragDrop</name>
    <message>
        <source>These tracks belong to another library and cannot be added here.</source>
        <translation>Diese Tracks gehören zu einer anderen Bibliothek und können hier nicht hinzugefügt werden.</translation>
    </message>
    <message>
        <source>Added &quot;%1&quot; to Show List.</source>
        <translation>„%1“ zur Showliste hinzugefügt.</translation>
    </message>
    <message numerus="yes">
        <source>Added %n track(s) to Show List.</source>
        <translation>
            <numerusform>%n Track zur Showliste hinzugefügt.</numerusform>
            <numerusform>%n Tracks zur Showliste hinzugefügt.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LibraryItemDelegate</name>
    <message>
        <source>Loaded on Deck A and Deck B</source>
        <translation>In Deck A und Deck B geladen</translation>
    </message>
    <message>
        <source>Loaded on Deck A</source>
        <translation>In Deck A geladen</translation>
    </message>
    <message>
        <source>Loaded on Deck B</source>
        <translation>In Deck B geladen</translation>
    </message>
</context>
<context>
    <name>LibraryMaintenance</name>
    <message numerus="yes">
        <source>Scanning metadata for %n track(s)...</source>
        <translation>
            <numerusform>Metadaten von %n Track werden gescannt...</numerusform>
            <numerusform>Metadaten von %n Tracks werden gescannt...</numerusform>
        </translation>
    </message>
    <message>
        <source>Metadata scan complete.</source>
        <translation>Metadaten-Scan abgeschlossen.</translation>
    </message>
    <message>
        <source>Locate Missing Tracks</source>
        <translation>Fehlende Tracks suchen</translation>
    </message>
    <message numerus="yes">
        <source>%n track(s) can&apos;t be found in:
%1

Where is this folder now?</source>
        <translation>
            <numerusform>%n Track wird nicht gefunden in:
%1

Wo befindet sich dieser Ordner jetzt?</numerusform>
            <numerusform>%n Tracks werden nicht gefunden in:
%1

Wo befindet sich dieser Ordner jetzt?</numerusform>
        </translation>
    </message>
    <message>
        <source>Choose Folder...</source>
        <translation>Ordner wählen...</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>Locate folder %1</source>
        <translation>Ordner %1 suchen</translation>
    </message>
    <message>
        <source>None of the checked tracks were found in
%1

This does not look like the folder you are looking for. Use it anyway?</source>
        <translation>Keiner der geprüften Tracks wurde gefunden in
%1

Dies scheint nicht der gesuchte Ordner zu sein. Trotzdem verwenden?</translation>
    </message>
    <message>
        <source>Music folder relocated to %1.</source>
        <translation>Musikordner nach %1 verschoben.</translation>
    </message>
    <message>
        <source>None of the missing tracks were found in
%1</source>
        <translation>Keiner der fehlenden Tracks wurde gefunden in
%1</translation>
    </message>
    <message numerus="yes">
        <source>%n track(s) located.</source>
        <translation>
            <numerusform>%n Track gefunden.</numerusform>
            <numerusform>%n Tracks gefunden.</numerusform>
        </translation>
    </message>
    <message>
        <source>The audio library is available again.</source>
        <translation>Die Audiobibliothek ist wieder verfügbar.</translation>
    </message>
</context>
<context>
    <name>LibraryManager</name>
    <message>
        <source>The music folder is not part of the library.</source>
        <translation>Der Musikordner gehört nicht zur Bibliothek.</translation>
    </message>
    <message>
        <source>No folder selected.</source>
        <translation>Kein Ordner ausgewählt.</translation>
    </message>
    <message>
        <source>The selected folder overlaps with the music folder %1.</source>
        <translation>Der gewählte Ordner überschneidet sich mit dem Musikordner %1.</translation>
    </message>
    <message>
        <source>Tracks are being added or copied; try again when that has finished.</source>
        <translation>Es werden gerade Tracks hinzugefügt oder kopiert; versuchen Sie es erneut, wenn dies abgeschlossen ist.</translation>
    </message>
    <message>
        <source>The library folder %1 is also used by the library in %2. Nothing was deleted: that library&apos;s tracks may rely on the files.</source>
        <translation>Der Bibliotheksordner %1 wird auch von der Bibliothek in %2 verwendet. Es wurde nichts gelöscht: Die Tracks dieser Bibliothek könnten auf die Dateien angewiesen sein.</translation>
    </message>
    <message>
        <source>Failed to open library</source>
        <translation>Bibliothek konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>URL is empty</source>
        <translation>Die URL ist leer</translation>
    </message>
    <message>
        <source>URL already exists in library</source>
        <translation>Die URL ist bereits in der Bibliothek</translation>
    </message>
    <message>
        <source>Failed to insert URL track: </source>
        <translation>URL-Track konnte nicht eingefügt werden: </translation>
    </message>
    <message>
        <source>The user name and password of the URL could not be stored protected</source>
        <translation>Benutzername und Passwort der URL konnten nicht geschützt gespeichert werden</translation>
    </message>
</context>
<context>
    <name>LibraryTableController</name>
    <message numerus="yes">
        <source>%n result(s) found.</source>
        <translation>
            <numerusform>%n Ergebnis gefunden.</numerusform>
            <numerusform>%n Ergebnisse gefunden.</numerusform>
        </translation>
    </message>
    <message>
        <source>Scanning metadata: %1 of %2</source>
        <translation>Metadaten-Scan: %1 von %2</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>Datei nicht gefunden: %1</translation>
    </message>
    <message>
        <source>File Not Found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>The file could not be found:
%1</source>
        <translation>Die Datei wurde nicht gefunden:
%1</translation>
    </message>
    <message numerus="yes">
        <source>%n track(s) | Total: %1</source>
        <translation>
            <numerusform>%n Track | Gesamt: %1</numerusform>
            <numerusform>%n Tracks | Gesamt: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LibraryTrackActions</name>
    <message>
        <source>Load to Deck A</source>
        <translation>In Deck A laden</translation>
    </message>
    <message>
        <source>Load to Deck B</source>
        <translation>In Deck B laden</translation>
    </message>
    <message>
        <source>Load to Sound Board</source>
        <translation>Ins Soundboard laden</translation>
    </message>
    <message>
        <source>Bank %1</source>
        <translation>Bank %1</translation>
    </message>
    <message>
        <source>Pad %1 (empty)</source>
        <translation>Pad %1 (leer)</translation>
    </message>
    <message>
        <source>Pad %1: %2</source>
        <translation>Pad %1: %2</translation>
    </message>
    <message>
        <source>Add to Show List</source>
        <translation>Zur Showliste hinzufügen</translation>
    </message>
    <message>
        <source>Track Properties...</source>
        <translation>Track-Eigenschaften...</translation>
    </message>
    <message>
        <source>Copy into Library...</source>
        <translation>In die Bibliothek kopieren...</translation>
    </message>
    <message>
        <source>Copy the files of tracks played from their original location into the library folder</source>
        <translation>Die Dateien der vom ursprünglichen Speicherort abgespielten Tracks in den Bibliotheksordner kopieren</translation>
    </message>
    <message>
        <source>Show in Explorer</source>
        <translation>Im Dateimanager anzeigen</translation>
    </message>
    <message>
        <source>Locate File...</source>
        <translation>Datei suchen...</translation>
    </message>
    <message>
        <source>Remove from Library</source>
        <translation>Aus Bibliothek entfernen</translation>
    </message>
    <message>
        <source>Remove Tracks</source>
        <translation>Tracks entfernen</translation>
    </message>
    <message numerus="yes">
        <source>Do you really want to remove %n track(s) from the library?</source>
        <translation>
            <numerusform>Möchten Sie %n Track wirklich aus der Bibliothek entfernen?</numerusform>
            <numerusform>Möchten Sie %n Tracks wirklich aus der Bibliothek entfernen?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Could not remove %n track(s) from the library.</source>
        <translation>
            <numerusform>%n Track konnte nicht aus der Bibliothek entfernt werden.</numerusform>
            <numerusform>%n Tracks konnten nicht aus der Bibliothek entfernt werden.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Removed %n track(s) from library.</source>
        <translation>
            <numerusform>%n Track aus der Bibliothek entfernt.</numerusform>
            <numerusform>%n Tracks aus der Bibliothek entfernt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Remove the %n track(s) that can&apos;t be found from the library?

If they are on a drive that is not connected, connect it instead: removed tracks lose their cue points and tags. Soundboard pads using these tracks are cleared, and their Show List entries become unavailable.</source>
        <translation>
            <numerusform>%n nicht auffindbaren Track aus der Bibliothek entfernen?

Wenn er auf einem nicht angeschlossenen Laufwerk liegt, schließen Sie es stattdessen an: Entfernte Tracks verlieren ihre Cue-Punkte und Tags. Soundboard-Pads mit diesen Tracks werden geleert, und ihre Einträge in der Showliste sind nicht mehr verfügbar.</numerusform>
            <numerusform>%n nicht auffindbare Tracks aus der Bibliothek entfernen?

Wenn sie auf einem nicht angeschlossenen Laufwerk liegen, schließen Sie es stattdessen an: Entfernte Tracks verlieren ihre Cue-Punkte und Tags. Soundboard-Pads mit diesen Tracks werden geleert, und ihre Einträge in der Showliste sind nicht mehr verfügbar.</numerusform>
        </translation>
    </message>
    <message>
        <source>Clear Library</source>
        <translation>Bibliothek leeren</translation>
    </message>
    <message>
        <source>Are you sure you want to clear the entire library?

The show list and all soundboard pads will also be cleared.</source>
        <translation>Möchten Sie wirklich die gesamte Bibliothek leeren?

Die Showliste und alle Soundboard-Pads werden ebenfalls geleert.</translation>
    </message>
    <message>
        <source>The library cannot be reached. Nothing was cleared.</source>
        <translation>Die Bibliothek ist nicht erreichbar. Es wurde nichts geleert.</translation>
    </message>
    <message>
        <source>The library could not be cleared. Nothing was removed.</source>
        <translation>Die Bibliothek konnte nicht geleert werden. Es wurde nichts entfernt.</translation>
    </message>
    <message numerus="yes">
        <source>Library cleared (%n track(s) removed). Show list and soundboards cleared.</source>
        <translation>
            <numerusform>Bibliothek geleert (%n Track entfernt). Showliste und Soundboards geleert.</numerusform>
            <numerusform>Bibliothek geleert (%n Tracks entfernt). Showliste und Soundboards geleert.</numerusform>
        </translation>
    </message>
    <message>
        <source>Locate %1</source>
        <translation>%1 suchen</translation>
    </message>
    <message>
        <source>Audio Files (*.mp3 *.flac *.wav *.aac *.ogg *.m4a *.opus *.wma *.aiff *.aif *.alac *.ape *.wv);;All Files (*)</source>
        <translation>Audiodateien (*.mp3 *.flac *.wav *.aac *.ogg *.m4a *.opus *.wma *.aiff *.aif *.alac *.ape *.wv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Locate File</source>
        <translation>Datei suchen</translation>
    </message>
    <message>
        <source>%1 is not an audio file.</source>
        <translation>%1 ist keine Audiodatei.</translation>
    </message>
    <message>
        <source>%1 cannot be used: it is already in the library or inside the library folder.</source>
        <translation>%1 kann nicht verwendet werden: Die Datei ist bereits in der Bibliothek oder liegt im Bibliotheksordner.</translation>
    </message>
    <message numerus="yes">
        <source>Also found %n other missing file(s).</source>
        <translation>
            <numerusform>Außerdem wurde %n weitere fehlende Datei gefunden.</numerusform>
            <numerusform>Außerdem wurden %n weitere fehlende Dateien gefunden.</numerusform>
        </translation>
    </message>
    <message>
        <source>Located %1.</source>
        <translation>%1 gefunden.</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Im Dateimanager anzeigen</translation>
    </message>
</context>
<context>
    <name>LibraryTrackLoader</name>
    <message>
        <source>Deck A</source>
        <translation>Deck A</translation>
    </message>
    <message>
        <source>Deck B</source>
        <translation>Deck B</translation>
    </message>
    <message>
        <source>Loaded &quot;%1&quot; into %2.</source>
        <translation>„%1“ in %2 geladen.</translation>
    </message>
    <message>
        <source>Could not load &quot;%1&quot; into %2.</source>
        <translation>„%1“ konnte nicht in %2 geladen werden.</translation>
    </message>
    <message>
        <source>Loaded &quot;%1&quot; into Sound Board (Bank %2, Pad %3).</source>
        <translation>„%1“ ins Soundboard geladen (Bank %2, Pad %3).</translation>
    </message>
</context>
<context>
    <name>LicensesWindow</name>
    <message>
        <source>Licenses</source>
        <translation>Lizenzen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
a { color:#3a8fd9; text-decoration:none; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot;font-family:&apos;PT Sans&apos;; font-size:10.5pt;&quot;&gt;
&lt;h1 style=&quot;margin-top:0px; margin-bottom:10px; font-size:16pt; font-weight:700;&quot;&gt;Open-Source Licenses&lt;/h1&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;This application uses open-source components. The items below are grouped by license. Components under the LGPL may be replaced by the user with a compatible version of the library. Source locations are given where applicable.&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;You find every license text in the folder share/licenses/ORVIX beside the program&apos;s bin folder.&lt;/p&gt;
&lt;h2 style=&quot;margin-top:14px; margin-bottom:6px; font-size:x-large; font-weight:700;&quot;&gt;LGPL v3&lt;/h2&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;Qt 6&lt;br /&gt;Source: &lt;a href=&quot;https://download.qt.io/archive/qt/&quot;&gt;https://download.qt.io/archive/qt/&lt;/a&gt;&lt;/p&gt;
&lt;h2 style=&quot;margin-top:14px; margin-bottom:6px; font-size:x-large; font-weight:700;&quot;&gt;LGPL v2.1 (or later)&lt;/h2&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;GLib&lt;br /&gt;Source: &lt;a href=&quot;https://gitlab.gnome.org/GNOME/glib&quot;&gt;https://gitlab.gnome.org/GNOME/glib&lt;/a&gt;&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;LAME (libmp3lame)&lt;br /&gt;Source: &lt;a href=&quot;https://sourceforge.net/projects/lame/files/lame/&quot;&gt;https://sourceforge.net/projects/lame/files/lame/&lt;/a&gt;&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;FFmpeg (libavformat, libavcodec, libavutil, libswresample, libswscale)&lt;br /&gt;License: GPL v2 (or later), as Debian builds it&lt;br /&gt;Source: &lt;a href=&quot;https://ffmpeg.org/download.html&quot;&gt;https://ffmpeg.org/download.html&lt;/a&gt;&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;JACK&lt;br /&gt;Source: &lt;a href=&quot;https://github.com/jackaudio/jack2&quot;&gt;https://github.com/jackaudio/jack2&lt;/a&gt;&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;libsecret&lt;br /&gt;Source: &lt;a href=&quot;https://gitlab.gnome.org/GNOME/libsecret&quot;&gt;https://gitlab.gnome.org/GNOME/libsecret&lt;/a&gt;&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;GnuTLS&lt;br /&gt;Source: &lt;a href=&quot;https://gitlab.com/gnutls/gnutls&quot;&gt;https://gitlab.com/gnutls/gnutls&lt;/a&gt;&lt;/p&gt;
&lt;h2 style=&quot;margin-top:14px; margin-bottom:6px; font-size:x-large; font-weight:700;&quot;&gt;MIT (or similar permissive)&lt;/h2&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;libcurl&lt;br /&gt;License: curl license (MIT-like)&lt;br /&gt;Source: &lt;a href=&quot;https://curl.se/download.html&quot;&gt;https://curl.se/download.html&lt;/a&gt;&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;PortAudio&lt;br /&gt;Source: &lt;a href=&quot;https://github.com/PortAudio/portaudio&quot;&gt;https://github.com/PortAudio/portaudio&lt;/a&gt;&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;PortMidi&lt;br /&gt;Source: &lt;a href=&quot;https://github.com/PortMidi/portmidi&quot;&gt;https://github.com/PortMidi/portmidi&lt;/a&gt;&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;libX11&lt;br /&gt;Source: &lt;a href=&quot;https://gitlab.freedesktop.org/xorg/lib/libx11&quot;&gt;https://gitlab.freedesktop.org/xorg/lib/libx11&lt;/a&gt;&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;zlib&lt;br /&gt;License: zlib license&lt;br /&gt;Source: &lt;a href=&quot;https://zlib.net/&quot;&gt;https://zlib.net/&lt;/a&gt;&lt;/p&gt;
&lt;h2 style=&quot;margin-top:14px; margin-bottom:6px; font-size:x-large; font-weight:700;&quot;&gt;BSD (2- or 3-clause)&lt;/h2&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;FLAC / FLAC++&lt;br /&gt;Source: &lt;a href=&quot;https://github.com/xiph/flac&quot;&gt;https://github.com/xiph/flac&lt;/a&gt;&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;libogg&lt;br /&gt;Source: &lt;a href=&quot;https://github.com/xiph/ogg&quot;&gt;https://github.com/xiph/ogg&lt;/a&gt;&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;libvorbis&lt;br /&gt;Source: &lt;a href=&quot;https://github.com/xiph/vorbis&quot;&gt;https://github.com/xiph/vorbis&lt;/a&gt;&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;libopus&lt;br /&gt;Source: &lt;a href=&quot;https://github.com/xiph/opus&quot;&gt;https://github.com/xiph/opus&lt;/a&gt;&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;libsamplerate&lt;br /&gt;Source: &lt;a href=&quot;https://github.com/libsndfile/libsamplerate&quot;&gt;https://github.com/libsndfile/libsamplerate&lt;/a&gt;&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;QtKeychain&lt;br /&gt;Source: &lt;a href=&quot;https://github.com/frankosterfeld/qtkeychain&quot;&gt;https://github.com/frankosterfeld/qtkeychain&lt;/a&gt;&lt;/p&gt;
&lt;h2 style=&quot;margin-top:14px; margin-bottom:6px; font-size:x-large; font-weight:700;&quot;&gt;MPL-2.0&lt;/h2&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;libsrt&lt;br /&gt;Source: &lt;a href=&quot;https://github.com/Haivision/srt&quot;&gt;https://github.com/Haivision/srt&lt;/a&gt;&lt;/p&gt;
&lt;h2 style=&quot;margin-top:14px; margin-bottom:6px; font-size:x-large; font-weight:700;&quot;&gt;Apache-2.0&lt;/h2&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;OpenSSL 3&lt;br /&gt;Source: &lt;a href=&quot;https://github.com/openssl/openssl&quot;&gt;https://github.com/openssl/openssl&lt;/a&gt;&lt;/p&gt;
&lt;h2 style=&quot;margin-top:14px; margin-bottom:6px; font-size:x-large; font-weight:700;&quot;&gt;Public domain&lt;/h2&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;SQLite&lt;br /&gt;Source: &lt;a href=&quot;https://www.sqlite.org/download.html&quot;&gt;https://www.sqlite.org/download.html&lt;/a&gt;&lt;/p&gt;
&lt;h2 style=&quot;margin-top:14px; margin-bottom:6px; font-size:x-large; font-weight:700;&quot;&gt;Custom permissive&lt;/h2&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;Fraunhofer FDK-AAC&lt;br /&gt;License: Fraunhofer FDK-AAC license&lt;br /&gt;Loaded at run time when it is installed.&lt;br /&gt;Source: &lt;a href=&quot;https://github.com/mstorsjo/fdk-aac&quot;&gt;https://github.com/mstorsjo/fdk-aac&lt;/a&gt;&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
a { color:#3a8fd9; text-decoration:none; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot;font-family:&apos;PT Sans&apos;; font-size:10.5pt;&quot;&gt;
&lt;h1 style=&quot;margin-top:0px; margin-bottom:10px; font-size:16pt; font-weight:700;&quot;&gt;Open-Source-Lizenzen&lt;/h1&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;Diese Anwendung verwendet Open-Source-Komponenten. Die folgenden Einträge sind nach Lizenz gruppiert. Komponenten unter der LGPL können vom Benutzer durch eine kompatible Version der Bibliothek ersetzt werden. Quellen sind angegeben, wo zutreffend.&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;Alle Lizenztexte finden Sie im Ordner share/licenses/ORVIX neben dem bin-Ordner des Programms.&lt;/p&gt;
&lt;h2 style=&quot;margin-top:14px; margin-bottom:6px; font-size:x-large; font-weight:700;&quot;&gt;LGPL v3&lt;/h2&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;Qt 6&lt;br /&gt;Quelle: &lt;a href=&quot;https://download.qt.io/archive/qt/&quot;&gt;https://download.qt.io/archive/qt/&lt;/a&gt;&lt;/p&gt;
&lt;h2 style=&quot;margin-top:14px; margin-bottom:6px; font-size:x-large; font-weight:700;&quot;&gt;LGPL v2.1 (oder später)&lt;/h2&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;GLib&lt;br /&gt;Quelle: &lt;a href=&quot;https://gitlab.gnome.org/GNOME/glib&quot;&gt;https://gitlab.gnome.org/GNOME/glib&lt;/a&gt;&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;LAME (libmp3lame)&lt;br /&gt;Quelle: &lt;a href=&quot;https://sourceforge.net/projects/lame/files/lame/&quot;&gt;https://sourceforge.net/projects/lame/files/lame/&lt;/a&gt;&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;FFmpeg (libavformat, libavcodec, libavutil, libswresample, libswscale)&lt;br /&gt;Lizenz: GPL v2 (oder später), so wie Debian es baut&lt;br /&gt;Quelle: &lt;a href=&quot;https://ffmpeg.org/download.html&quot;&gt;https://ffmpeg.org/download.html&lt;/a&gt;&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;JACK&lt;br /&gt;Quelle: &lt;a href=&quot;https://github.com/jackaudio/jack2&quot;&gt;https://github.com/jackaudio/jack2&lt;/a&gt;&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;libsecret&lt;br /&gt;Quelle: &lt;a href=&quot;https://gitlab.gnome.org/GNOME/libsecret&quot;&gt;https://gitlab.gnome.org/GNOME/libsecret&lt;/a&gt;&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;GnuTLS&lt;br /&gt;Quelle: &lt;a href=&quot;https://gitlab.com/gnutls/gnutls&quot;&gt;https://gitlab.com/gnutls/gnutls&lt;/a&gt;&lt;/p&gt;
&lt;h2 style=&quot;margin-top:14px; margin-bottom:6px; font-size:x-large; font-weight:700;&quot;&gt;MIT (oder ähnlich freizügig)&lt;/h2&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;libcurl&lt;br /&gt;Lizenz: curl-Lizenz (MIT-ähnlich)&lt;br /&gt;Quelle: &lt;a href=&quot;https://curl.se/download.html&quot;&gt;https://curl.se/download.html&lt;/a&gt;&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;PortAudio&lt;br /&gt;Quelle: &lt;a href=&quot;https://github.com/PortAudio/portaudio&quot;&gt;https://github.com/PortAudio/portaudio&lt;/a&gt;&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;PortMidi&lt;br /&gt;Quelle: &lt;a href=&quot;https://github.com/PortMidi/portmidi&quot;&gt;https://github.com/PortMidi/portmidi&lt;/a&gt;&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;libX11&lt;br /&gt;Quelle: &lt;a href=&quot;https://gitlab.freedesktop.org/xorg/lib/libx11&quot;&gt;https://gitlab.freedesktop.org/xorg/lib/libx11&lt;/a&gt;&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;zlib&lt;br /&gt;Lizenz: zlib-Lizenz&lt;br /&gt;Quelle: &lt;a href=&quot;https://zlib.net/&quot;&gt;https://zlib.net/&lt;/a&gt;&lt;/p&gt;
&lt;h2 style=&quot;margin-top:14px; margin-bottom:6px; font-size:x-large; font-weight:700;&quot;&gt;BSD (2- oder 3-Klausel)&lt;/h2&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;FLAC / FLAC++&lt;br /&gt;Quelle: &lt;a href=&quot;https://github.com/xiph/flac&quot;&gt;https://github.com/xiph/flac&lt;/a&gt;&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;libogg&lt;br /&gt;Quelle: &lt;a href=&quot;https://github.com/xiph/ogg&quot;&gt;https://github.com/xiph/ogg&lt;/a&gt;&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;libvorbis&lt;br /&gt;Quelle: &lt;a href=&quot;https://github.com/xiph/vorbis&quot;&gt;https://github.com/xiph/vorbis&lt;/a&gt;&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;libopus&lt;br /&gt;Quelle: &lt;a href=&quot;https://github.com/xiph/opus&quot;&gt;https://github.com/xiph/opus&lt;/a&gt;&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;libsamplerate&lt;br /&gt;Quelle: &lt;a href=&quot;https://github.com/libsndfile/libsamplerate&quot;&gt;https://github.com/libsndfile/libsamplerate&lt;/a&gt;&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;QtKeychain&lt;br /&gt;Quelle: &lt;a href=&quot;https://github.com/frankosterfeld/qtkeychain&quot;&gt;https://github.com/frankosterfeld/qtkeychain&lt;/a&gt;&lt;/p&gt;
&lt;h2 style=&quot;margin-top:14px; margin-bottom:6px; font-size:x-large; font-weight:700;&quot;&gt;MPL-2.0&lt;/h2&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;libsrt&lt;br /&gt;Quelle: &lt;a href=&quot;https://github.com/Haivision/srt&quot;&gt;https://github.com/Haivision/srt&lt;/a&gt;&lt;/p&gt;
&lt;h2 style=&quot;margin-top:14px; margin-bottom:6px; font-size:x-large; font-weight:700;&quot;&gt;Apache-2.0&lt;/h2&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;OpenSSL 3&lt;br /&gt;Quelle: &lt;a href=&quot;https://github.com/openssl/openssl&quot;&gt;https://github.com/openssl/openssl&lt;/a&gt;&lt;/p&gt;
&lt;h2 style=&quot;margin-top:14px; margin-bottom:6px; font-size:x-large; font-weight:700;&quot;&gt;Gemeinfrei&lt;/h2&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;SQLite&lt;br /&gt;Quelle: &lt;a href=&quot;https://www.sqlite.org/download.html&quot;&gt;https://www.sqlite.org/download.html&lt;/a&gt;&lt;/p&gt;
&lt;h2 style=&quot;margin-top:14px; margin-bottom:6px; font-size:x-large; font-weight:700;&quot;&gt;Eigene freizügige Lizenz&lt;/h2&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;Fraunhofer FDK-AAC&lt;br /&gt;Lizenz: Fraunhofer-FDK-AAC-Lizenz&lt;br /&gt;Wird zur Laufzeit geladen, wenn es installiert ist.&lt;br /&gt;Quelle: &lt;a href=&quot;https://github.com/mstorsjo/fdk-aac&quot;&gt;https://github.com/mstorsjo/fdk-aac&lt;/a&gt;&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&amp;Open License Folder</source>
        <translation>Lizenzordner &amp;öffnen</translation>
    </message>
    <message>
        <source>License texts: %1</source>
        <translation>Lizenztexte: %1</translation>
    </message>
    <message>
        <source>The license texts are missing: %1 does not exist.</source>
        <translation>Die Lizenztexte fehlen: %1 existiert nicht.</translation>
    </message>
</context>
<context>
    <name>LinkServerService</name>
    <message>
        <source>ORVIX Link</source>
        <translation>ORVIX Link</translation>
    </message>
    <message>
        <source>ORVIX Link server bound to port %1 because the port %2 was busy.</source>
        <translation>Der ORVIX Link-Server verwendet Port %1, da Port %2 belegt war.</translation>
    </message>
    <message>
        <source>The ORVIX Link password is kept in the desktop&apos;s secret store, and ORVIX cannot read it there in this session. The link receiver waits for its password and refuses every sender until then.

Make the secret store available and choose &quot;Try again&quot;, or enter the link password again in the settings.</source>
        <translation>Das ORVIX Link-Passwort liegt im Schlüsselbund des Desktops, und ORVIX kann es dort in dieser Sitzung nicht lesen. Der Link-Empfänger wartet auf sein Passwort und weist bis dahin jeden Sender ab.

Machen Sie den Schlüsselbund verfügbar und wählen Sie „Erneut versuchen“, oder geben Sie das Link-Passwort in den Einstellungen erneut ein.</translation>
    </message>
    <message>
        <source>The ORVIX Link password cannot be read: the key file %1 that protects it is missing or was replaced. The link receiver waits for its password and refuses every sender until then.

Put the key file back and choose &quot;Try again&quot;, or enter the link password again in the settings.</source>
        <translation>Das ORVIX Link-Passwort kann nicht gelesen werden: Die Schlüsseldatei %1, die es schützt, fehlt oder wurde ersetzt. Der Link-Empfänger wartet auf sein Passwort und weist bis dahin jeden Sender ab.

Legen Sie die Schlüsseldatei zurück und wählen Sie „Erneut versuchen“, oder geben Sie das Link-Passwort in den Einstellungen erneut ein.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Erneut versuchen</translation>
    </message>
</context>
<context>
    <name>LinkSettingsPage</name>
    <message>
        <source>ORVIX Link Server</source>
        <translation>ORVIX Link-Server</translation>
    </message>
    <message>
        <source>Enable server</source>
        <translation>Server aktivieren</translation>
    </message>
    <message>
        <source>Enable ORVIX Link server</source>
        <translation>ORVIX Link-Server aktivieren</translation>
    </message>
    <message>
        <source>Listen port</source>
        <translation>Empfangsport</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Show/Hide password</source>
        <translation>Passwort ein-/ausblenden</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Passwort anzeigen</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>A password is required to enable the ORVIX Link server.</source>
        <translation>Zum Aktivieren des ORVIX Link-Servers ist ein Passwort erforderlich.</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>Passwort ausblenden</translation>
    </message>
</context>
<context>
    <name>LoudnessAnalysisRun</name>
    <message>
        <source>Analyzing loudness of &quot;%1&quot;...</source>
        <translation>Lautheit von „%1“ wird analysiert...</translation>
    </message>
    <message>
        <source>Loudness analysis of &quot;%1&quot; complete.</source>
        <translation>Lautheitsanalyse von „%1“ abgeschlossen.</translation>
    </message>
    <message>
        <source>Loudness analysis of &quot;%1&quot; failed.</source>
        <translation>Lautheitsanalyse von „%1“ fehlgeschlagen.</translation>
    </message>
    <message numerus="yes">
        <source>Analyzing loudness of %n track(s)...</source>
        <translation>
            <numerusform>Lautheit von %n Track wird analysiert...</numerusform>
            <numerusform>Lautheit von %n Tracks wird analysiert...</numerusform>
        </translation>
    </message>
    <message>
        <source>Loudness analysis complete.</source>
        <translation>Lautheitsanalyse abgeschlossen.</translation>
    </message>
    <message>
        <source>Loudness analysis cancelled.</source>
        <translation>Lautheitsanalyse abgebrochen.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>ORVIX</source>
        <translation>ORVIX</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>Streaming</translation>
    </message>
    <message>
        <source>Connect all Stations</source>
        <translation>Alle Stationen verbinden</translation>
    </message>
    <message>
        <source>Connect all stations</source>
        <translation>Alle Stationen verbinden</translation>
    </message>
    <message>
        <source>  Connect all</source>
        <translation>  Alle verbinden</translation>
    </message>
    <message>
        <source>Disconnect all Stations</source>
        <translation>Alle Stationen trennen</translation>
    </message>
    <message>
        <source>Disconnect all stations</source>
        <translation>Alle Stationen trennen</translation>
    </message>
    <message>
        <source>  Disconnect all</source>
        <translation>  Alle trennen</translation>
    </message>
    <message>
        <source>Stations</source>
        <translation>Stationen</translation>
    </message>
    <message>
        <source>Current Song</source>
        <translation>Aktueller Song</translation>
    </message>
    <message>
        <source>Listeners</source>
        <translation>Hörer</translation>
    </message>
    <message>
        <source>Current song</source>
        <translation>Aktueller Song</translation>
    </message>
    <message>
        <source>Manually update the song name</source>
        <translation>Songnamen manuell aktualisieren</translation>
    </message>
    <message>
        <source>Update song name</source>
        <translation>Songnamen aktualisieren</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>Aufnahme starten</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Aufnahme stoppen</translation>
    </message>
    <message>
        <source>Open recording folder</source>
        <translation>Aufnahmeordner öffnen</translation>
    </message>
    <message>
        <source>Open recordings folder</source>
        <translation>Aufnahmeordner öffnen</translation>
    </message>
    <message>
        <source>Open recording settings</source>
        <translation>Aufnahmeeinstellungen öffnen</translation>
    </message>
    <message>
        <source>Recording Status</source>
        <translation>Aufnahmestatus</translation>
    </message>
    <message>
        <source>Not recording</source>
        <translation>Keine Aufnahme</translation>
    </message>
    <message>
        <source>Recording to:</source>
        <translation>Aufnahme nach:</translation>
    </message>
    <message>
        <source>Stream Volume</source>
        <translation>Stream-Lautstärke</translation>
    </message>
    <message>
        <source>Short Term LUFS</source>
        <translation>Short-Term-LUFS</translation>
    </message>
    <message>
        <source>-20 LUFS</source>
        <translation>-20 LUFS</translation>
    </message>
    <message>
        <source>Stream level meter</source>
        <translation>Pegelanzeige des Streams</translation>
    </message>
    <message>
        <source>Main
Settings</source>
        <translation>Haupt-
Einstellungen</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Einstellungen öffnen</translation>
    </message>
    <message>
        <source>Ctrl+,</source>
        <translation>Ctrl+,</translation>
    </message>
    <message>
        <source>Server
Manager</source>
        <translation>Server-
Manager</translation>
    </message>
    <message>
        <source>Open Server Manager</source>
        <translation>Server-Manager öffnen</translation>
    </message>
    <message>
        <source>Encoder
Manager</source>
        <translation>Encoder-
Manager</translation>
    </message>
    <message>
        <source>Open Encoder Manager</source>
        <translation>Encoder-Manager öffnen</translation>
    </message>
    <message>
        <source>Station
Manager</source>
        <translation>Stations-
Manager</translation>
    </message>
    <message>
        <source>Open Station Manager</source>
        <translation>Stations-Manager öffnen</translation>
    </message>
    <message>
        <source>Audio
Effects</source>
        <translation>Audio-
Effekte</translation>
    </message>
    <message>
        <source>Open Audio Effects</source>
        <translation>Audioeffekte öffnen</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>Audio
Mixer</source>
        <translation>Audio-
Mixer</translation>
    </message>
    <message>
        <source>Open Audio Mixer</source>
        <translation>Audiomixer öffnen</translation>
    </message>
    <message>
        <source>Ctrl+M</source>
        <translation>Ctrl+M</translation>
    </message>
    <message>
        <source>Audio
Player</source>
        <translation>Audio-
Player</translation>
    </message>
    <message>
        <source>Open File Player</source>
        <translation>Dateiplayer öffnen</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Scheduler
Manager</source>
        <translation>Zeitplaner-
Manager</translation>
    </message>
    <message>
        <source>Open Scheduler</source>
        <translation>Zeitplaner öffnen</translation>
    </message>
    <message>
        <source>Export without passwords</source>
        <translation>Ohne Passwörter exportieren</translation>
    </message>
    <message>
        <source>Export with passwords</source>
        <translation>Mit Passwörtern exportieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Please select if you want to export the config file with or without passwords.</source>
        <translation>Bitte wählen Sie, ob die Konfigurationsdatei mit oder ohne Passwörter exportiert werden soll.</translation>
    </message>
    <message>
        <source>Export Config</source>
        <translation>Konfiguration exportieren</translation>
    </message>
    <message>
        <source>Config files</source>
        <translation>Konfigurationsdateien</translation>
    </message>
    <message>
        <source>The selected file is the config file ORVIX is currently using.</source>
        <translation>Die gewählte Datei ist die Konfigurationsdatei, die ORVIX gerade verwendet.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Failed to remove passwords from the exported config file. Please check permissions.</source>
        <translation>Passwörter konnten nicht aus der exportierten Konfigurationsdatei entfernt werden. Bitte prüfen Sie die Berechtigungen.</translation>
    </message>
    <message>
        <source>Failed to export config file. Please check permissions.</source>
        <translation>Konfigurationsdatei konnte nicht exportiert werden. Bitte prüfen Sie die Berechtigungen.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Erfolg</translation>
    </message>
    <message>
        <source>Config file exported successfully to %1.</source>
        <translation>Konfigurationsdatei erfolgreich nach %1 exportiert.</translation>
    </message>
    <message>
        <source>Import Config</source>
        <translation>Konfiguration importieren</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>%1 is not a valid ORVIX config file.</source>
        <translation>%1 ist keine gültige ORVIX-Konfigurationsdatei.</translation>
    </message>
    <message>
        <source>The current configuration will be replaced with:
%1

A backup of the current configuration will be saved to:
%2

ORVIX will relaunch to apply the imported configuration.</source>
        <translation>Die aktuelle Konfiguration wird ersetzt durch:
%1

Eine Sicherung der aktuellen Konfiguration wird gespeichert unter:
%2

ORVIX startet neu, um die importierte Konfiguration zu übernehmen.</translation>
    </message>
    <message>
        <source>The file was created by a newer ORVIX version. Settings this version does not know about will be ignored.</source>
        <translation>Die Datei wurde mit einer neueren ORVIX-Version erstellt. Einstellungen, die diese Version nicht kennt, werden ignoriert.</translation>
    </message>
    <message>
        <source>The file was exported without passwords. Passwords are imported as &quot;%1&quot; and need to be updated after the import.</source>
        <translation>Die Datei wurde ohne Passwörter exportiert. Passwörter werden als „%1“ importiert und müssen nach dem Import aktualisiert werden.</translation>
    </message>
    <message>
        <source>Streaming and recording will be stopped.</source>
        <translation>Streaming und Aufnahme werden gestoppt.</translation>
    </message>
    <message>
        <source>Import and relaunch</source>
        <translation>Importieren und neu starten</translation>
    </message>
    <message>
        <source>Failed to create a backup of the current config file at %1. Please check permissions.</source>
        <translation>Sicherung der aktuellen Konfigurationsdatei unter %1 konnte nicht erstellt werden. Bitte prüfen Sie die Berechtigungen.</translation>
    </message>
    <message>
        <source>Failed to replace the config file at %1. Please check permissions.</source>
        <translation>Konfigurationsdatei unter %1 konnte nicht ersetzt werden. Bitte prüfen Sie die Berechtigungen.</translation>
    </message>
    <message>
        <source>No server selected for station %1.
Please select a server before going live.</source>
        <translation>Für Station %1 ist kein Server ausgewählt.
Bitte wählen Sie einen Server, bevor Sie auf Sendung gehen.</translation>
    </message>
    <message>
        <source>Close ORVIX</source>
        <translation>ORVIX schließen</translation>
    </message>
    <message>
        <source>No servers configured</source>
        <translation>Keine Server eingerichtet</translation>
    </message>
    <message>
        <source>In order to go live you need to add a server in the Server Manager first.</source>
        <translation>Um auf Sendung zu gehen, müssen Sie zuerst im Server-Manager einen Server hinzufügen.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Streaming is still active. Do you really want to close ORVIX?</source>
        <translation>Das Streaming ist noch aktiv. Möchten Sie ORVIX wirklich schließen?</translation>
    </message>
    <message>
        <source>Recording is still active. Do you really want to close ORVIX?</source>
        <translation>Die Aufnahme ist noch aktiv. Möchten Sie ORVIX wirklich schließen?</translation>
    </message>
    <message>
        <source>Do you really want to close ORVIX?</source>
        <translation>Möchten Sie ORVIX wirklich schließen?</translation>
    </message>
    <message>
        <source>No, keep ORVIX running</source>
        <translation>Nein, ORVIX weiterlaufen lassen</translation>
    </message>
    <message>
        <source>Yes, close ORVIX</source>
        <translation>Ja, ORVIX schließen</translation>
    </message>
    <message>
        <source>Restart required</source>
        <translation>Neustart erforderlich</translation>
    </message>
    <message>
        <source>ORVIX could not restart automatically.

Please quit and start it again to apply the changes.</source>
        <translation>ORVIX konnte nicht automatisch neu starten.

Bitte beenden und starten Sie es erneut, um die Änderungen zu übernehmen.</translation>
    </message>
    <message>
        <source>Export Logfile</source>
        <translation>Protokolldatei exportieren</translation>
    </message>
    <message>
        <source>Logfiles</source>
        <translation>Protokolldateien</translation>
    </message>
    <message>
        <source>Failed to export log file. Please check folder permissions.</source>
        <translation>Protokolldatei konnte nicht exportiert werden. Bitte prüfen Sie die Ordnerberechtigungen.</translation>
    </message>
    <message>
        <source>Recording folder is not set</source>
        <translation>Aufnahmeordner ist nicht festgelegt</translation>
    </message>
    <message>
        <source>Recording folder %1 does not exist.</source>
        <translation>Aufnahmeordner %1 existiert nicht.</translation>
    </message>
    <message>
        <source>Already recording</source>
        <translation>Aufnahme läuft bereits</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Aufnahme stoppen</translation>
    </message>
    <message>
        <source>Do you really want to stop the recording?</source>
        <translation>Möchten Sie die Aufnahme wirklich stoppen?</translation>
    </message>
    <message>
        <source>Recording Shortcut Changed</source>
        <translation>Aufnahme-Tastenkürzel geändert</translation>
    </message>
    <message>
        <source>%1 no longer starts the recording.

Start the recording with %2 and stop it with %3.</source>
        <translation>%1 startet die Aufnahme nicht mehr.

Starten Sie die Aufnahme mit %2 und stoppen Sie sie mit %3.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Do not ask again</source>
        <translation>Nicht mehr fragen</translation>
    </message>
    <message>
        <source>Relaunch now</source>
        <translation>Jetzt neu starten</translation>
    </message>
    <message>
        <source>Relaunch required</source>
        <translation>Neustart erforderlich</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Später</translation>
    </message>
    <message>
        <source>Changing the UI scale to %1% takes effect after relaunching ORVIX.

Relaunch now?</source>
        <translation>Die Änderung der UI-Skalierung auf %1% wird nach einem Neustart von ORVIX wirksam.

Jetzt neu starten?</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Changing the theme to &quot;%1&quot; takes effect after relaunching ORVIX.

Relaunch now?</source>
        <translation>Die Änderung des Designs zu „%1“ wird nach einem Neustart von ORVIX wirksam.

Jetzt neu starten?</translation>
    </message>
    <message>
        <source>Changing the language to &quot;%1&quot; takes effect after relaunching ORVIX.

Relaunch now?</source>
        <translation>Die Änderung der Sprache zu „%1“ wird nach einem Neustart von ORVIX wirksam.

Jetzt neu starten?</translation>
    </message>
    <message>
        <source>Making changes to Station settings is not allowed while streaming.</source>
        <translation>Stationseinstellungen können beim Streamen nicht geändert werden.</translation>
    </message>
    <message>
        <source>Making changes to Server settings is not allowed while streaming.</source>
        <translation>Servereinstellungen können beim Streamen nicht geändert werden.</translation>
    </message>
    <message>
        <source>Making changes to Encoder settings is not allowed while streaming or recording.</source>
        <translation>Encoder-Einstellungen können beim Streamen oder Aufnehmen nicht geändert werden.</translation>
    </message>
    <message>
        <source>Settings not saved</source>
        <translation>Einstellungen nicht gespeichert</translation>
    </message>
    <message>
        <source>The schedule &quot;%1&quot; was switched %2, but the settings file could not be saved. The change holds until ORVIX is closed.</source>
        <translation>Der Zeitplan „%1“ wurde %2, aber die Einstellungsdatei konnte nicht gespeichert werden. Die Änderung gilt, bis ORVIX geschlossen wird.</translation>
    </message>
    <message>
        <source>on</source>
        <translation>eingeschaltet</translation>
    </message>
    <message>
        <source>off</source>
        <translation>ausgeschaltet</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Werkzeuge</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Import config file...</source>
        <translation>Konfigurationsdatei &amp;importieren...</translation>
    </message>
    <message>
        <source>&amp;Export config file...</source>
        <translation>&amp;Konfigurationsdatei exportieren...</translation>
    </message>
    <message>
        <source>Create instance &amp;directory...</source>
        <translation>Instanzverzeichnis &amp;erstellen...</translation>
    </message>
    <message>
        <source>&amp;Main Settings</source>
        <translation>&amp;Haupteinstellungen</translation>
    </message>
    <message>
        <source>Se&amp;rver Manager</source>
        <translation>Server-&amp;Manager</translation>
    </message>
    <message>
        <source>&amp;Encoder Manager</source>
        <translation>&amp;Encoder-Manager</translation>
    </message>
    <message>
        <source>S&amp;tation Manager</source>
        <translation>&amp;Stations-Manager</translation>
    </message>
    <message>
        <source>Audio &amp;Effects</source>
        <translation>&amp;Audioeffekte</translation>
    </message>
    <message>
        <source>Audio &amp;Mixer</source>
        <translation>A&amp;udiomixer</translation>
    </message>
    <message>
        <source>Audio &amp;Player</source>
        <translation>Au&amp;dioplayer</translation>
    </message>
    <message>
        <source>Open &amp;Manual</source>
        <translation>&amp;Handbuch öffnen</translation>
    </message>
    <message>
        <source>&amp;Video Tutorials</source>
        <translation>&amp;Video-Tutorials</translation>
    </message>
    <message>
        <source>Check for &amp;updates...</source>
        <translation>&amp;Nach Updates suchen...</translation>
    </message>
    <message>
        <source>S&amp;cheduler Manager</source>
        <translation>&amp;Zeitplaner-Manager</translation>
    </message>
    <message>
        <source>Export &amp;log file...</source>
        <translation>&amp;Protokolldatei exportieren...</translation>
    </message>
    <message>
        <source>Open Source &amp;Licenses</source>
        <translation>&amp;Open-Source-Lizenzen</translation>
    </message>
</context>
<context>
    <name>MainWindowTray</name>
    <message>
        <source>Show</source>
        <comment>Tray menu: bring the main window to the front</comment>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>MidiSettingsPage</name>
    <message>
        <source>MIDI Control Settings</source>
        <translation>Einstellungen der MIDI-Steuerung</translation>
    </message>
    <message>
        <source>MIDI device</source>
        <translation>MIDI-Gerät</translation>
    </message>
    <message>
        <source>Update device list</source>
        <translation>Geräteliste aktualisieren</translation>
    </message>
    <message>
        <source>MIDI command</source>
        <translation>MIDI-Befehl</translation>
    </message>
    <message>
        <source>Enable command</source>
        <translation>Befehl aktivieren</translation>
    </message>
    <message>
        <source>Enable/Disable the selected command</source>
        <translation>Ausgewählten Befehl aktivieren/deaktivieren</translation>
    </message>
    <message>
        <source>Learn</source>
        <translation>Lernen</translation>
    </message>
    <message>
        <source>Learn the command parameters from your MIDI device</source>
        <translation>Befehlsparameter von Ihrem MIDI-Gerät lernen</translation>
    </message>
    <message>
        <source>Learn command parameters from your MIDI device</source>
        <translation>Befehlsparameter von Ihrem MIDI-Gerät lernen</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>CC mode</source>
        <translation>CC-Modus</translation>
    </message>
    <message>
        <source>Absolute</source>
        <translation>Absolut</translation>
    </message>
    <message>
        <source>Relative (Twos Complement)</source>
        <translation>Relativ (Zweierkomplement)</translation>
    </message>
    <message>
        <source>Relative (Binary Offset)</source>
        <translation>Relativ (Binär-Offset)</translation>
    </message>
    <message>
        <source>Relative (Sign Magnitude)</source>
        <translation>Relativ (Vorzeichen und Betrag)</translation>
    </message>
    <message>
        <source>Soft takeover</source>
        <translation>Soft-Takeover</translation>
    </message>
    <message>
        <source>Prevents jumping values when controlling a slider in absolute mode</source>
        <translation>Verhindert springende Werte, wenn ein Schieberegler im absoluten Modus gesteuert wird</translation>
    </message>
    <message>
        <source>CC/Note</source>
        <translation>CC/Note</translation>
    </message>
    <message>
        <source>Reset MIDI settings</source>
        <translation>MIDI-Einstellungen zurücksetzen</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keines</translation>
    </message>
    <message>
        <source>Failed to open MIDI device</source>
        <translation>MIDI-Gerät konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>The selected MIDI device could not be opened.</source>
        <translation>Das ausgewählte MIDI-Gerät konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Suche läuft...</translation>
    </message>
    <message>
        <source>MIDI Control</source>
        <translation>MIDI-Steuerung</translation>
    </message>
    <message>
        <source>Please select a MIDI device before enabling commands.</source>
        <translation>Bitte wählen Sie ein MIDI-Gerät, bevor Sie Befehle aktivieren.</translation>
    </message>
    <message>
        <source>Invalid CC/Note Number</source>
        <translation>Ungültige CC-/Notennummer</translation>
    </message>
    <message>
        <source>CC/Note number must be between 0 and 127.</source>
        <translation>Die CC-/Notennummer muss zwischen 0 und 127 liegen.</translation>
    </message>
    <message>
        <source>Please select a MIDI device before learning a command.</source>
        <translation>Bitte wählen Sie ein MIDI-Gerät, bevor Sie einen Befehl lernen.</translation>
    </message>
    <message>
        <source>Waiting for MIDI signal... (Abort)</source>
        <translation>Warten auf MIDI-Signal... (Abbrechen)</translation>
    </message>
    <message>
        <source>The used input control is already assigned to command %1. Please try another input control.</source>
        <translation>Das verwendete Bedienelement ist bereits Befehl %1 zugewiesen. Bitte versuchen Sie ein anderes Bedienelement.</translation>
    </message>
    <message>
        <source>Command %1 does not support NOTE ON messages, please use CC messages instead</source>
        <translation>Befehl %1 unterstützt keine NOTE-ON-Nachrichten, bitte verwenden Sie stattdessen CC-Nachrichten</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Are you sure you want to reset all MIDI settings?</source>
        <translation>Möchten Sie wirklich alle MIDI-Einstellungen zurücksetzen?</translation>
    </message>
</context>
<context>
    <name>MiscSettingsPage</name>
    <message>
        <source>Update</source>
        <translation>Updates</translation>
    </message>
    <message>
        <source>Automatically check for updates</source>
        <translation>Automatisch nach Updates suchen</translation>
    </message>
    <message>
        <source>Enable to check for updates at startup</source>
        <translation>Aktivieren, um beim Start nach Updates zu suchen</translation>
    </message>
    <message>
        <source>Check now</source>
        <translation>Jetzt prüfen</translation>
    </message>
    <message>
        <source>GUI</source>
        <translation>Oberfläche</translation>
    </message>
    <message>
        <source>Stay always on top</source>
        <translation>Immer im Vordergrund</translation>
    </message>
    <message>
        <source>Force ORVIX main window to stay always on top</source>
        <translation>Das ORVIX-Hauptfenster immer im Vordergrund halten</translation>
    </message>
    <message>
        <source>Minimize to system tray</source>
        <translation>In den Infobereich minimieren</translation>
    </message>
    <message>
        <source>Minimize ORVIX to the system tray when the window is minimized</source>
        <translation>ORVIX beim Minimieren des Fensters in den Infobereich minimieren</translation>
    </message>
    <message>
        <source>Remember window geometry</source>
        <translation>Fenstergröße und -position merken</translation>
    </message>
    <message>
        <source>Confirm before closing</source>
        <translation>Vor dem Schließen bestätigen</translation>
    </message>
    <message>
        <source>When ORVIX should ask for confirmation before it closes</source>
        <translation>Wann ORVIX vor dem Schließen um Bestätigung bitten soll</translation>
    </message>
    <message>
        <source>UI scale</source>
        <translation>UI-Skalierung</translation>
    </message>
    <message>
        <source>Scale the whole user interface (fonts, controls, icons and spacing)</source>
        <translation>Die gesamte Benutzeroberfläche skalieren (Schriften, Bedienelemente, Symbole und Abstände)</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source>Scale the whole user interface (fonts, controls, icons and spacing). 100% is the native size. Takes effect after relaunching ORVIX.</source>
        <translation>Die gesamte Benutzeroberfläche skalieren (Schriften, Bedienelemente, Symbole und Abstände). 100% ist die native Größe. Wird nach einem Neustart von ORVIX wirksam.</translation>
    </message>
    <message>
        <source>(Requires relaunch)</source>
        <translation>(Neustart erforderlich)</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>Color theme for the whole application</source>
        <translation>Farbschema der gesamten Anwendung</translation>
    </message>
    <message>
        <source>Color theme for the whole application. &quot;System&quot; follows the OS light/dark setting. Takes effect after relaunching ORVIX.</source>
        <translation>Farbschema der gesamten Anwendung. „System“ folgt der Hell-/Dunkel-Einstellung des Betriebssystems. Wird nach einem Neustart von ORVIX wirksam.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Language of the user interface</source>
        <translation>Sprache der Benutzeroberfläche</translation>
    </message>
    <message>
        <source>Language of the user interface. &quot;System&quot; follows the language of the operating system and falls back to English. Takes effect after relaunching ORVIX.</source>
        <translation>Sprache der Benutzeroberfläche. „System“ folgt der Sprache des Betriebssystems und verwendet ersatzweise Englisch. Wird nach einem Neustart von ORVIX wirksam.</translation>
    </message>
    <message>
        <source>Custom Window Title</source>
        <translation>Eigener Fenstertitel</translation>
    </message>
    <message>
        <source>Set a custom window title for the main window</source>
        <translation>Eigenen Fenstertitel für das Hauptfenster festlegen</translation>
    </message>
    <message>
        <source>VU-Meter</source>
        <translation>VU-Meter</translation>
    </message>
    <message>
        <source>Show short-term LUFS</source>
        <translation>Short-Term-LUFS anzeigen</translation>
    </message>
    <message>
        <source>Show the short-term LUFS value on the VU meters</source>
        <translation>Den Short-Term-LUFS-Wert auf den VU-Metern anzeigen</translation>
    </message>
    <message>
        <source>Meter fill style</source>
        <translation>Füllstil der Anzeige</translation>
    </message>
    <message>
        <source>How the RMS/peak level bars of every VU meter are filled</source>
        <translation>Wie die RMS-/Spitzenpegelbalken aller VU-Meter gefüllt werden</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Durchgehend</translation>
    </message>
    <message>
        <source>Segmented</source>
        <translation>Segmentiert</translation>
    </message>
    <message>
        <source>Logging</source>
        <translation>Protokollierung</translation>
    </message>
    <message>
        <source>Select log level</source>
        <translation>Protokollstufe auswählen</translation>
    </message>
    <message>
        <source>Log level</source>
        <translation>Protokollstufe</translation>
    </message>
    <message>
        <source>Fatal</source>
        <translation>Fatal</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>Kritisch</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Debug</translation>
    </message>
    <message>
        <source>No system tray is available on this desktop.</source>
        <translation>Auf diesem Desktop ist kein Infobereich verfügbar.</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Only while streaming or recording</source>
        <translation>Nur beim Streamen oder Aufnehmen</translation>
    </message>
    <message>
        <source>Always when closed manually</source>
        <translation>Immer bei manuellem Schließen</translation>
    </message>
</context>
<context>
    <name>MixerDocking</name>
    <message>
        <source>Mixer</source>
        <translation>Mixer</translation>
    </message>
    <message>
        <source>The Mixer is currently docked inside the Audio Player window.

To use it as a separate window instead, uncheck &quot;Show Mixer&quot; in the Audio Player&apos;s View menu.</source>
        <translation>Der Mixer ist derzeit im Fenster des Audioplayers angedockt.

Um ihn stattdessen als separates Fenster zu verwenden, deaktivieren Sie „Mixer anzeigen“ im Menü „Ansicht“ des Audioplayers.</translation>
    </message>
</context>
<context>
    <name>MixerWindow</name>
    <message>
        <source>ORVIX Mixer</source>
        <translation>ORVIX Mixer</translation>
    </message>
    <message>
        <source>Audio Mixer</source>
        <translation>Audiomixer</translation>
    </message>
    <message>
        <source>Input 1</source>
        <translation>Eingang 1</translation>
    </message>
    <message>
        <source>Short Term LUFS</source>
        <translation>Short-Term-LUFS</translation>
    </message>
    <message>
        <source>Input 1 volume</source>
        <translation>Lautstärke Eingang 1</translation>
    </message>
    <message>
        <source> dB</source>
        <translation> dB</translation>
    </message>
    <message>
        <source>Input 1 level meter</source>
        <translation>Pegelanzeige Eingang 1</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>Mute/Unmute Input 1</source>
        <translation>Eingang 1 stummschalten/einschalten</translation>
    </message>
    <message>
        <source>Mute Input 1</source>
        <translation>Eingang 1 stummschalten</translation>
    </message>
    <message>
        <source>Monitor Input 1</source>
        <translation>Eingang 1 abhören</translation>
    </message>
    <message>
        <source>Input 2</source>
        <translation>Eingang 2</translation>
    </message>
    <message>
        <source>Input 2 volume</source>
        <translation>Lautstärke Eingang 2</translation>
    </message>
    <message>
        <source>Input 2 level meter</source>
        <translation>Pegelanzeige Eingang 2</translation>
    </message>
    <message>
        <source>Mute/Unmute Input 2</source>
        <translation>Eingang 2 stummschalten/einschalten</translation>
    </message>
    <message>
        <source>Mute Input 2</source>
        <translation>Eingang 2 stummschalten</translation>
    </message>
    <message>
        <source>Monitor Input 2</source>
        <translation>Eingang 2 abhören</translation>
    </message>
    <message>
        <source>Audio Player</source>
        <translation>Audioplayer</translation>
    </message>
    <message>
        <source>Audio Player volume</source>
        <translation>Lautstärke Audioplayer</translation>
    </message>
    <message>
        <source>Audio Player level meter</source>
        <translation>Pegelanzeige Audioplayer</translation>
    </message>
    <message>
        <source>Mute/Unmute Audio Player</source>
        <translation>Audioplayer stummschalten/einschalten</translation>
    </message>
    <message>
        <source>Mute Audio Player</source>
        <translation>Audioplayer stummschalten</translation>
    </message>
    <message>
        <source>Monitor Audio Player</source>
        <translation>Audioplayer abhören</translation>
    </message>
    <message>
        <source>ORVIX Link</source>
        <translation>ORVIX Link</translation>
    </message>
    <message>
        <source>ORVIX Link volume</source>
        <translation>Lautstärke ORVIX Link</translation>
    </message>
    <message>
        <source>ORVIX Link level meter</source>
        <translation>Pegelanzeige ORVIX Link</translation>
    </message>
    <message>
        <source>Mute/Unmute ORVIX Link source</source>
        <translation>ORVIX Link-Quelle stummschalten/einschalten</translation>
    </message>
    <message>
        <source>Mute ORVIX Link</source>
        <translation>ORVIX Link stummschalten</translation>
    </message>
    <message>
        <source>Monitor ORVIX Link source</source>
        <translation>ORVIX Link-Quelle abhören</translation>
    </message>
    <message>
        <source>Monitor ORVIX Link</source>
        <translation>ORVIX Link abhören</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>Streaming</translation>
    </message>
    <message>
        <source>Streaming volume</source>
        <translation>Streaming-Lautstärke</translation>
    </message>
    <message>
        <source>Streaming level meter</source>
        <translation>Streaming-Pegelanzeige</translation>
    </message>
    <message>
        <source>Mute/Unmute Stream</source>
        <translation>Stream stummschalten/einschalten</translation>
    </message>
    <message>
        <source>Mute Streaming</source>
        <translation>Streaming stummschalten</translation>
    </message>
    <message>
        <source>Monitor Stream</source>
        <translation>Stream abhören</translation>
    </message>
    <message>
        <source>Monitor Streaming</source>
        <translation>Streaming abhören</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <source>Recording volume</source>
        <translation>Aufnahme-Lautstärke</translation>
    </message>
    <message>
        <source>Recording level meter</source>
        <translation>Aufnahme-Pegelanzeige</translation>
    </message>
    <message>
        <source>Mute/Unmute Recording</source>
        <translation>Aufnahme stummschalten/einschalten</translation>
    </message>
    <message>
        <source>Mute Recording</source>
        <translation>Aufnahme stummschalten</translation>
    </message>
    <message>
        <source>Monitor Recording</source>
        <translation>Aufnahme abhören</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>Monitor</translation>
    </message>
    <message>
        <source>Monitor volume</source>
        <translation>Monitor-Lautstärke</translation>
    </message>
    <message>
        <source>Monitor level meter</source>
        <translation>Monitor-Pegelanzeige</translation>
    </message>
    <message>
        <source>Mute/Unmute Monitor</source>
        <translation>Monitor stummschalten/einschalten</translation>
    </message>
    <message>
        <source>Mute Monitor</source>
        <translation>Monitor stummschalten</translation>
    </message>
    <message>
        <source>Master Gain</source>
        <translation>Master-Gain</translation>
    </message>
    <message>
        <source>Master volume</source>
        <translation>Master-Lautstärke</translation>
    </message>
    <message>
        <source>Master level meter</source>
        <translation>Master-Pegelanzeige</translation>
    </message>
    <message>
        <source>Crossfader</source>
        <translation>Crossfader</translation>
    </message>
    <message>
        <source>Crossfader between input 1 and 2</source>
        <translation>Crossfader zwischen Eingang 1 und 2</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>ORVIX Link: waiting for a connection</source>
        <translation>ORVIX Link: Warten auf Verbindung</translation>
    </message>
    <message>
        <source>ORVIX Link connected</source>
        <translation>ORVIX Link verbunden</translation>
    </message>
    <message>
        <source> · %1 kbps</source>
        <translation> · %1 kbps</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>%1 ch</source>
        <translation>%1 K.</translation>
    </message>
</context>
<context>
    <name>MonitorRouting</name>
    <message>
        <source>Monitor muted</source>
        <translation>Monitor stummgeschaltet</translation>
    </message>
    <message>
        <source>The monitor channel is muted.

Unmute the monitor channel now?</source>
        <translation>Der Monitorkanal ist stummgeschaltet.

Stummschaltung des Monitorkanals jetzt aufheben?</translation>
    </message>
</context>
<context>
    <name>NetworkControl</name>
    <message>
        <source>Network Command Server</source>
        <translation>Netzwerk-Befehlsserver</translation>
    </message>
    <message>
        <source>Network command server bound to port %1 because the port %2 was busy.</source>
        <translation>Der Netzwerk-Befehlsserver verwendet Port %1, da Port %2 belegt war.</translation>
    </message>
    <message>
        <source>The port %1 is not a valid port number.</source>
        <translation>Der Port %1 ist keine gültige Portnummer.</translation>
    </message>
    <message>
        <source>The network command server could not be started.

%1</source>
        <translation>Der Netzwerk-Befehlsserver konnte nicht gestartet werden.

%1</translation>
    </message>
</context>
<context>
    <name>NetworkControlSettingsPage</name>
    <message>
        <source>Network Control Settings</source>
        <translation>Einstellungen der Netzwerksteuerung</translation>
    </message>
    <message>
        <source>Allow control from</source>
        <translation>Steuerung erlauben von</translation>
    </message>
    <message>
        <source>Control port (UDP)</source>
        <translation>Steuerport (UDP)</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Deaktiviert</translation>
    </message>
    <message>
        <source>Local only</source>
        <translation>Nur lokal</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Netzwerk</translation>
    </message>
    <message>
        <source>Invalid Port</source>
        <translation>Ungültiger Port</translation>
    </message>
    <message>
        <source>Port must be between 1 and 65535.</source>
        <translation>Der Port muss zwischen 1 und 65535 liegen.</translation>
    </message>
</context>
<context>
    <name>NotificationService</name>
    <message>
        <source>Station %1 connected</source>
        <translation>Station %1 verbunden</translation>
    </message>
    <message>
        <source>Station connected</source>
        <translation>Station verbunden</translation>
    </message>
    <message>
        <source>Station %1 disconnected</source>
        <translation>Station %1 getrennt</translation>
    </message>
    <message>
        <source>Station disconnected</source>
        <translation>Station getrennt</translation>
    </message>
    <message>
        <source>Recording started</source>
        <translation>Aufnahme gestartet</translation>
    </message>
    <message>
        <source>Recording stopped</source>
        <translation>Aufnahme gestoppt</translation>
    </message>
    <message>
        <source>Recording file split</source>
        <translation>Aufnahmedatei geteilt</translation>
    </message>
    <message>
        <source>Silence detected</source>
        <translation>Stille erkannt</translation>
    </message>
    <message>
        <source>Signal detected</source>
        <translation>Signal erkannt</translation>
    </message>
    <message>
        <source>Song updated to %1</source>
        <translation>Song aktualisiert auf %1</translation>
    </message>
</context>
<context>
    <name>NotificationSettingsPage</name>
    <message>
        <source>Notification Settings</source>
        <translation>Einstellungen für Benachrichtigungen</translation>
    </message>
    <message>
        <source>The following variables are supported for subject, message and URL:</source>
        <translation>Folgende Variablen werden für Betreff, Nachricht und URL unterstützt:</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Benachrichtigungen</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Email Settings</source>
        <translation>E-Mail-Einstellungen</translation>
    </message>
    <message>
        <source>Mail server</source>
        <translation>Mailserver</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Use SSL/TLS</source>
        <translation>SSL/TLS verwenden</translation>
    </message>
    <message>
        <source>User (optional)</source>
        <translation>Benutzer (optional)</translation>
    </message>
    <message>
        <source>Password (optional)</source>
        <translation>Passwort (optional)</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>To</source>
        <translation>An</translation>
    </message>
    <message>
        <source> Send Test Mail</source>
        <translation> Testmail senden</translation>
    </message>
    <message>
        <source>Send test mail</source>
        <translation>Testmail senden</translation>
    </message>
    <message>
        <source>Email text</source>
        <translation>E-Mail-Text</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Betreff</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Nachricht</translation>
    </message>
    <message>
        <source>Send Email when...</source>
        <translation>E-Mail senden, wenn...</translation>
    </message>
    <message>
        <source>station connected</source>
        <translation>Station verbunden</translation>
    </message>
    <message>
        <source>Send email when station connected</source>
        <translation>E-Mail senden, wenn die Station verbunden ist</translation>
    </message>
    <message>
        <source>station disconnected</source>
        <translation>Station getrennt</translation>
    </message>
    <message>
        <source>Send email when station disconnected</source>
        <translation>E-Mail senden, wenn die Station getrennt ist</translation>
    </message>
    <message>
        <source>recording started</source>
        <translation>Aufnahme gestartet</translation>
    </message>
    <message>
        <source>Send email when recording started</source>
        <translation>E-Mail senden, wenn die Aufnahme gestartet ist</translation>
    </message>
    <message>
        <source>recording stopped</source>
        <translation>Aufnahme gestoppt</translation>
    </message>
    <message>
        <source>Send email when recording stopped</source>
        <translation>E-Mail senden, wenn die Aufnahme gestoppt ist</translation>
    </message>
    <message>
        <source>recording file split</source>
        <translation>Aufnahmedatei geteilt</translation>
    </message>
    <message>
        <source>Send email when recording file split</source>
        <translation>E-Mail senden, wenn die Aufnahmedatei geteilt wurde</translation>
    </message>
    <message>
        <source>song updated</source>
        <translation>Song aktualisiert</translation>
    </message>
    <message>
        <source>Send email when song updated</source>
        <translation>E-Mail senden, wenn der Song aktualisiert wurde</translation>
    </message>
    <message>
        <source>signal detected</source>
        <translation>Signal erkannt</translation>
    </message>
    <message>
        <source>Send email when signal detected</source>
        <translation>E-Mail senden, wenn ein Signal erkannt wurde</translation>
    </message>
    <message>
        <source>silence detected</source>
        <translation>Stille erkannt</translation>
    </message>
    <message>
        <source>Send email when silence detected</source>
        <translation>E-Mail senden, wenn Stille erkannt wurde</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>URL settings</source>
        <translation>URL-Einstellungen</translation>
    </message>
    <message>
        <source>HTTP method</source>
        <translation>HTTP-Methode</translation>
    </message>
    <message>
        <source>Open a URL when...</source>
        <translation>URL aufrufen, wenn...</translation>
    </message>
    <message>
        <source>Open URL when station connected</source>
        <translation>URL aufrufen, wenn die Station verbunden ist</translation>
    </message>
    <message>
        <source>URL for station connected</source>
        <translation>URL für „Station verbunden“</translation>
    </message>
    <message>
        <source> Test URL</source>
        <translation> URL testen</translation>
    </message>
    <message>
        <source>Test URL for station connected</source>
        <translation>URL für „Station verbunden“ testen</translation>
    </message>
    <message>
        <source>Open URL when station disconnected</source>
        <translation>URL aufrufen, wenn die Station getrennt ist</translation>
    </message>
    <message>
        <source>URL for station disconnected</source>
        <translation>URL für „Station getrennt“</translation>
    </message>
    <message>
        <source>Test URL for station disconnected</source>
        <translation>URL für „Station getrennt“ testen</translation>
    </message>
    <message>
        <source>Open URL when recording started</source>
        <translation>URL aufrufen, wenn die Aufnahme gestartet ist</translation>
    </message>
    <message>
        <source>URL for recording started</source>
        <translation>URL für „Aufnahme gestartet“</translation>
    </message>
    <message>
        <source>Test URL for recording started</source>
        <translation>URL für „Aufnahme gestartet“ testen</translation>
    </message>
    <message>
        <source>Open URL when recording stopped</source>
        <translation>URL aufrufen, wenn die Aufnahme gestoppt ist</translation>
    </message>
    <message>
        <source>URL for recording stopped</source>
        <translation>URL für „Aufnahme gestoppt“</translation>
    </message>
    <message>
        <source>Test URL for recording stopped</source>
        <translation>URL für „Aufnahme gestoppt“ testen</translation>
    </message>
    <message>
        <source>Open URL when recording file split</source>
        <translation>URL aufrufen, wenn die Aufnahmedatei geteilt wurde</translation>
    </message>
    <message>
        <source>URL for recording file split</source>
        <translation>URL für „Aufnahmedatei geteilt“</translation>
    </message>
    <message>
        <source>Test URL for recording file split</source>
        <translation>URL für „Aufnahmedatei geteilt“ testen</translation>
    </message>
    <message>
        <source>Open URL when song updated</source>
        <translation>URL aufrufen, wenn der Song aktualisiert wurde</translation>
    </message>
    <message>
        <source>URL for song updated</source>
        <translation>URL für „Song aktualisiert“</translation>
    </message>
    <message>
        <source>Test URL for song updated</source>
        <translation>URL für „Song aktualisiert“ testen</translation>
    </message>
    <message>
        <source>Open URL when silence detected</source>
        <translation>URL aufrufen, wenn Stille erkannt wurde</translation>
    </message>
    <message>
        <source>URL for silence detected</source>
        <translation>URL für „Stille erkannt“</translation>
    </message>
    <message>
        <source>Test URL for silence detected</source>
        <translation>URL für „Stille erkannt“ testen</translation>
    </message>
    <message>
        <source>Open URL when signal detected</source>
        <translation>URL aufrufen, wenn ein Signal erkannt wurde</translation>
    </message>
    <message>
        <source>URL for signal detected</source>
        <translation>URL für „Signal erkannt“</translation>
    </message>
    <message>
        <source>Test URL for signal detected</source>
        <translation>URL für „Signal erkannt“ testen</translation>
    </message>
    <message>
        <source>Open URL when %1 is enabled but no URL is set.
Please enter a valid URL or disable the feature.</source>
        <translation>„URL aufrufen, wenn %1“ ist aktiviert, aber keine URL ist festgelegt.
Bitte geben Sie eine gültige URL ein oder deaktivieren Sie die Funktion.</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>verbunden</translation>
    </message>
    <message>
        <source>disconnected</source>
        <translation>getrennt</translation>
    </message>
    <message>
        <source>Missing URL</source>
        <translation>URL fehlt</translation>
    </message>
    <message>
        <source>Test URL</source>
        <translation>URL testen</translation>
    </message>
    <message>
        <source>A test URL request is already in progress.
Please wait for it to complete before sending another request.</source>
        <translation>Eine Test-URL-Anfrage läuft bereits.
Bitte warten Sie, bis sie abgeschlossen ist, bevor Sie eine weitere Anfrage senden.</translation>
    </message>
    <message>
        <source>Testing...</source>
        <translation>Test läuft...</translation>
    </message>
    <message>
        <source>Test URL request sent successfully.
</source>
        <translation>Test-URL-Anfrage erfolgreich gesendet.
</translation>
    </message>
    <message>
        <source>Test URL request failed.

%1</source>
        <translation>Test-URL-Anfrage fehlgeschlagen.

%1</translation>
    </message>
    <message>
        <source>Missing Mail Server</source>
        <translation>Mailserver fehlt</translation>
    </message>
    <message>
        <source>Please enter a Mail server address.</source>
        <translation>Bitte geben Sie die Adresse eines Mailservers ein.</translation>
    </message>
    <message>
        <source>Missing From Address</source>
        <translation>Absenderadresse fehlt</translation>
    </message>
    <message>
        <source>Please enter a sender (From) email address.</source>
        <translation>Bitte geben Sie eine Absender-E-Mail-Adresse (Von) ein.</translation>
    </message>
    <message>
        <source>Missing To Address</source>
        <translation>Empfängeradresse fehlt</translation>
    </message>
    <message>
        <source>Please enter a recipient (To) email address.</source>
        <translation>Bitte geben Sie eine Empfänger-E-Mail-Adresse (An) ein.</translation>
    </message>
    <message>
        <source>Invalid Port</source>
        <translation>Ungültiger Port</translation>
    </message>
    <message>
        <source>Port must be between 1 and 65535.</source>
        <translation>Der Port muss zwischen 1 und 65535 liegen.</translation>
    </message>
    <message>
        <source>Invalid email address</source>
        <translation>Ungültige E-Mail-Adresse</translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation>Bitte geben Sie eine gültige E-Mail-Adresse ein.</translation>
    </message>
    <message>
        <source>Send Test Mail</source>
        <translation>Testmail senden</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>Wird gesendet...</translation>
    </message>
    <message>
        <source>Email sent</source>
        <translation>E-Mail gesendet</translation>
    </message>
    <message>
        <source>Success!

Email sent successfully.</source>
        <translation>Erfolg!

E-Mail erfolgreich gesendet.</translation>
    </message>
    <message>
        <source>Email sending failed</source>
        <translation>E-Mail-Versand fehlgeschlagen</translation>
    </message>
    <message>
        <source>Failed!

Email sending failed:

%1</source>
        <translation>Fehlgeschlagen!

E-Mail-Versand fehlgeschlagen:

%1</translation>
    </message>
</context>
<context>
    <name>OrvixSrtStreamer</name>
    <message>
        <source>the receiver holds this address back after wrong passwords from it</source>
        <translation>der Empfänger sperrt diese Adresse vorerst, weil von ihr falsche Passwörter kamen</translation>
    </message>
    <message>
        <source>the receiver is busy with other callers</source>
        <translation>der Empfänger ist mit anderen Verbindungen ausgelastet</translation>
    </message>
</context>
<context>
    <name>PasswordDialog</name>
    <message>
        <source>The password file cannot be read, so no password can be accepted. Please check the permissions for:
%1</source>
        <translation>Die Passwortdatei kann nicht gelesen werden, daher kann kein Passwort akzeptiert werden. Bitte prüfen Sie die Berechtigungen für:
%1</translation>
    </message>
    <message>
        <source>Password Required</source>
        <translation>Passwort erforderlich</translation>
    </message>
    <message>
        <source>Enter password:</source>
        <translation>Passwort eingeben:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Unlock settings:</source>
        <translation>Einstellungen entsperren:</translation>
    </message>
    <message>
        <source>This Time Only</source>
        <translation>Nur dieses Mal</translation>
    </message>
    <message>
        <source>For 5 Minutes</source>
        <translation>Für 5 Minuten</translation>
    </message>
    <message>
        <source>Until App Restart</source>
        <translation>Bis zum Neustart der App</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Incorrect password. Please try again.</source>
        <translation>Falsches Passwort. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Incorrect password.</source>
        <translation>Falsches Passwort.</translation>
    </message>
</context>
<context>
    <name>PlayerSettingsPage</name>
    <message>
        <source>Audio Player Settings</source>
        <translation>Einstellungen des Audioplayers</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Bibliothek</translation>
    </message>
    <message>
        <source>Library folder:</source>
        <translation>Bibliotheksordner:</translation>
    </message>
    <message>
        <source>Library folder path</source>
        <translation>Pfad des Bibliotheksordners</translation>
    </message>
    <message>
        <source>Default library folder</source>
        <translation>Standard-Bibliotheksordner</translation>
    </message>
    <message>
        <source>Change...</source>
        <translation>Ändern...</translation>
    </message>
    <message>
        <source>Choose another library folder</source>
        <translation>Anderen Bibliotheksordner wählen</translation>
    </message>
    <message>
        <source>Change library folder</source>
        <translation>Bibliotheksordner ändern</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Open library folder</source>
        <translation>Bibliotheksordner öffnen</translation>
    </message>
    <message>
        <source>Reset to Default</source>
        <translation>Auf Standard zurücksetzen</translation>
    </message>
    <message>
        <source>Reset the library folder to the default location</source>
        <translation>Bibliotheksordner auf den Standardort zurücksetzen</translation>
    </message>
    <message>
        <source>Clean Up...</source>
        <translation>Aufräumen...</translation>
    </message>
    <message>
        <source>Delete the files ORVIX copied into the library folder that the library no longer uses. Other files in the folder are not touched.</source>
        <translation>Dateien löschen, die ORVIX in den Bibliotheksordner kopiert hat und die die Bibliothek nicht mehr verwendet. Andere Dateien im Ordner bleiben unberührt.</translation>
    </message>
    <message>
        <source>No library loaded</source>
        <translation>Keine Bibliothek geladen</translation>
    </message>
    <message>
        <source>Adding Files</source>
        <translation>Dateien hinzufügen</translation>
    </message>
    <message>
        <source>Copy added files into the library folder</source>
        <translation>Hinzugefügte Dateien in den Bibliotheksordner kopieren</translation>
    </message>
    <message>
        <source>Play files from their original location</source>
        <translation>Dateien vom ursprünglichen Speicherort abspielen</translation>
    </message>
    <message>
        <source>Shows</source>
        <translation>Shows</translation>
    </message>
    <message>
        <source>Shows folder:</source>
        <translation>Show-Ordner:</translation>
    </message>
    <message>
        <source>Shows folder path</source>
        <translation>Pfad des Show-Ordners</translation>
    </message>
    <message>
        <source>Choose another shows folder</source>
        <translation>Anderen Show-Ordner wählen</translation>
    </message>
    <message>
        <source>Change shows folder</source>
        <translation>Show-Ordner ändern</translation>
    </message>
    <message>
        <source>Open shows folder</source>
        <translation>Show-Ordner öffnen</translation>
    </message>
    <message>
        <source>Reset the shows folder to the default location</source>
        <translation>Show-Ordner auf den Standardort zurücksetzen</translation>
    </message>
    <message>
        <source>Reset shows folder to default</source>
        <translation>Show-Ordner auf Standard zurücksetzen</translation>
    </message>
    <message>
        <source>&quot;Load Show&quot; and &quot;Save Show As&quot; open in this folder. ORVIX Remote offers the shows that are saved in it.</source>
        <translation>„Show laden“ und „Show speichern unter“ öffnen diesen Ordner. ORVIX Remote bietet die darin gespeicherten Shows an.</translation>
    </message>
    <message>
        <source>Loudness Normalization</source>
        <translation>Lautheitsnormalisierung</translation>
    </message>
    <message>
        <source>Normalize playback loudness</source>
        <translation>Wiedergabelautheit normalisieren</translation>
    </message>
    <message>
        <source>Play every track at a consistent perceived loudness</source>
        <translation>Jeden Track mit gleichbleibender wahrgenommener Lautheit abspielen</translation>
    </message>
    <message>
        <source>Target loudness</source>
        <translation>Ziellautheit</translation>
    </message>
    <message>
        <source> LUFS</source>
        <translation> LUFS</translation>
    </message>
    <message>
        <source>Target integrated loudness in LUFS</source>
        <translation>Integrierte Ziellautheit in LUFS</translation>
    </message>
    <message>
        <source>True-peak ceiling</source>
        <translation>True-Peak-Obergrenze</translation>
    </message>
    <message>
        <source> dBTP</source>
        <translation> dBTP</translation>
    </message>
    <message>
        <source>The boosted signal&apos;s true-peak level is never allowed to exceed this ceiling, so normalization never introduces clipping</source>
        <translation>Der True-Peak-Pegel des angehobenen Signals darf diese Obergrenze nie überschreiten, sodass die Normalisierung nie Clipping verursacht</translation>
    </message>
    <message>
        <source>Maximum boost</source>
        <translation>Maximale Anhebung</translation>
    </message>
    <message>
        <source> dB</source>
        <translation> dB</translation>
    </message>
    <message>
        <source>Sanity cap on how much gain normalization may add to a very quiet track</source>
        <translation>Obergrenze, wie viel Gain die Normalisierung einem sehr leisen Track hinzufügen darf</translation>
    </message>
    <message>
        <source>Progress of the ongoing bulk loudness analysis</source>
        <translation>Fortschritt der laufenden Lautheitsanalyse aller Tracks</translation>
    </message>
    <message>
        <source>Loudness analysis progress</source>
        <translation>Fortschritt der Lautheitsanalyse</translation>
    </message>
    <message>
        <source>Analyze tracks now</source>
        <translation>Tracks jetzt analysieren</translation>
    </message>
    <message>
        <source>Measure every unmeasured track&apos;s loudness now</source>
        <translation>Lautheit aller noch nicht gemessenen Tracks jetzt messen</translation>
    </message>
    <message>
        <source>0 of 0 tracks analyzed</source>
        <translation>0 von 0 Tracks analysiert</translation>
    </message>
    <message>
        <source>Silence Skipping</source>
        <translation>Stille überspringen</translation>
    </message>
    <message>
        <source>Start deck playback at Start cue point</source>
        <translation>Deck-Wiedergabe am Start-Cue-Punkt beginnen</translation>
    </message>
    <message>
        <source>Enable to start deck playback at the automatically detected Start Cue Point</source>
        <translation>Aktivieren, um die Deck-Wiedergabe am automatisch erkannten Start-Cue-Punkt zu beginnen</translation>
    </message>
    <message>
        <source>Stop deck playback at End cue point</source>
        <translation>Deck-Wiedergabe am End-Cue-Punkt stoppen</translation>
    </message>
    <message>
        <source>Enable to stop deck playback at the automatically detected End Cue Point</source>
        <translation>Aktivieren, um die Deck-Wiedergabe am automatisch erkannten End-Cue-Punkt zu stoppen</translation>
    </message>
    <message>
        <source>Start sound board pads at Start cue point</source>
        <translation>Soundboard-Pads am Start-Cue-Punkt starten</translation>
    </message>
    <message>
        <source>Enable to start the sound board pads at the automatically detected Start Cue Point. A pad cannot be played while its cue points are being detected.</source>
        <translation>Aktivieren, um die Soundboard-Pads am automatisch erkannten Start-Cue-Punkt zu starten. Ein Pad kann nicht abgespielt werden, während seine Cue-Punkte erkannt werden.</translation>
    </message>
    <message>
        <source>Stop sound board pads at End cue point</source>
        <translation>Soundboard-Pads am End-Cue-Punkt stoppen</translation>
    </message>
    <message>
        <source>Enable to stop the sound board pads at the automatically detected End Cue Point. A pad cannot be played while its cue points are being detected.</source>
        <translation>Aktivieren, um die Soundboard-Pads am automatisch erkannten End-Cue-Punkt zu stoppen. Ein Pad kann nicht abgespielt werden, während seine Cue-Punkte erkannt werden.</translation>
    </message>
    <message>
        <source>Detection threshold</source>
        <translation>Erkennungsschwelle</translation>
    </message>
    <message>
        <source> dBFS</source>
        <translation> dBFS</translation>
    </message>
    <message>
        <source>Used for every track loaded from now on</source>
        <translation>Gilt für jeden ab jetzt geladenen Track</translation>
    </message>
    <message>
        <source>Update Loaded Tracks</source>
        <translation>Geladene Tracks aktualisieren</translation>
    </message>
    <message>
        <source>Detect the Start and End cue points of the tracks on the decks and sound board pads again with this threshold</source>
        <translation>Start- und End-Cue-Punkte der Tracks auf den Decks und Soundboard-Pads mit diesem Schwellwert erneut erkennen</translation>
    </message>
    <message>
        <source>Reset All Start / End Cue Points to Automatic</source>
        <translation>Alle Start-/End-Cue-Punkte auf automatisch zurücksetzen</translation>
    </message>
    <message>
        <source>Let ORVIX detect the Start and End cue points of every track in the library again, including the ones you moved by hand</source>
        <translation>ORVIX die Start- und End-Cue-Punkte aller Tracks der Bibliothek erneut erkennen lassen, einschließlich der von Hand verschobenen</translation>
    </message>
    <message>
        <source>Network Stream Metadata</source>
        <translation>Metadaten von Netzwerkstreams</translation>
    </message>
    <message>
        <source>Legacy metadata encoding</source>
        <translation>Kodierung für ältere Metadaten</translation>
    </message>
    <message>
        <source>Encoding used to decode a network stream&apos;s metadata (e.g. the current song title) when it is not valid UTF-8</source>
        <translation>Kodierung zum Dekodieren der Metadaten eines Netzwerkstreams (z. B. des aktuellen Songtitels), wenn sie kein gültiges UTF-8 sind</translation>
    </message>
    <message>
        <source>Most stations send stream titles as UTF-8 and are unaffected by this setting. It is only used as a fallback when a station&apos;s metadata is not valid UTF-8 - pick the encoding matching the station&apos;s language if you see garbled text (e.g. question marks) in the title.</source>
        <translation>Die meisten Stationen senden Streamtitel als UTF-8 und sind von dieser Einstellung nicht betroffen. Sie dient nur als Ausweichlösung, wenn die Metadaten einer Station kein gültiges UTF-8 sind – wählen Sie die zur Sprache der Station passende Kodierung, wenn Sie im Titel verstümmelten Text (z. B. Fragezeichen) sehen.</translation>
    </message>
    <message>
        <source>Western European (Windows-1252)</source>
        <translation>Westeuropäisch (Windows-1252)</translation>
    </message>
    <message>
        <source>Cyrillic (Windows-1251)</source>
        <translation>Kyrillisch (Windows-1251)</translation>
    </message>
    <message>
        <source>Greek (Windows-1253)</source>
        <translation>Griechisch (Windows-1253)</translation>
    </message>
    <message>
        <source>Central European (Windows-1250)</source>
        <translation>Mitteleuropäisch (Windows-1250)</translation>
    </message>
    <message>
        <source>Turkish (Windows-1254)</source>
        <translation>Türkisch (Windows-1254)</translation>
    </message>
    <message>
        <source>Baltic (Windows-1257)</source>
        <translation>Baltisch (Windows-1257)</translation>
    </message>
    <message>
        <source>Arabic (Windows-1256)</source>
        <translation>Arabisch (Windows-1256)</translation>
    </message>
    <message>
        <source>Hebrew (Windows-1255)</source>
        <translation>Hebräisch (Windows-1255)</translation>
    </message>
    <message>
        <source>Thai (Windows-874)</source>
        <translation>Thai (Windows-874)</translation>
    </message>
    <message>
        <source>Analyze Loudness</source>
        <translation>Lautheit analysieren</translation>
    </message>
    <message>
        <source>All tracks are already analyzed.</source>
        <translation>Alle Tracks sind bereits analysiert.</translation>
    </message>
    <message>
        <source>Reset All Start / End Cue Points</source>
        <translation>Alle Start-/End-Cue-Punkte zurücksetzen</translation>
    </message>
    <message>
        <source>Your library is empty.</source>
        <translation>Ihre Bibliothek ist leer.</translation>
    </message>
    <message>
        <source>The Start and End cue points of every track in your library will be detected again the next time the track is loaded, with the current detection threshold. This includes the Start and End cue points you moved by hand, so those changes will be lost.

This cannot be undone. Continue?</source>
        <translation>Die Start- und End-Cue-Punkte jedes Tracks Ihrer Bibliothek werden beim nächsten Laden des Tracks mit dem aktuellen Erkennungsschwellwert neu erkannt. Das betrifft auch die von Hand verschobenen Start- und End-Cue-Punkte, diese Änderungen gehen also verloren.

Dies kann nicht rückgängig gemacht werden. Fortfahren?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Added files stay where they are and are played from there, using no extra disk space. They must stay available, e.g. their drive must be connected. If files move, the audio library shows a notice where you can locate them. Tracks already in the library are not changed.</source>
        <translation>Hinzugefügte Dateien bleiben, wo sie sind, und werden von dort abgespielt; das belegt keinen zusätzlichen Speicherplatz. Sie müssen verfügbar bleiben, z. B. muss ihr Laufwerk angeschlossen sein. Wenn Dateien verschoben werden, zeigt die Audiobibliothek einen Hinweis, über den Sie sie suchen können. Tracks, die bereits in der Bibliothek sind, werden nicht geändert.</translation>
    </message>
    <message>
        <source>Added files are copied into the library folder. Moving, renaming or deleting the original files does not affect the library, but the copies use additional disk space. Tracks already in the library are not changed.</source>
        <translation>Hinzugefügte Dateien werden in den Bibliotheksordner kopiert. Verschieben, Umbenennen oder Löschen der Originaldateien wirkt sich nicht auf die Bibliothek aus, aber die Kopien belegen zusätzlichen Speicherplatz. Tracks, die bereits in der Bibliothek sind, werden nicht geändert.</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>KB</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>GB</translation>
    </message>
    <message>
        <source>No library created yet</source>
        <translation>Noch keine Bibliothek erstellt</translation>
    </message>
    <message>
        <source>ORVIX will switch to the library in:
%1</source>
        <translation>ORVIX wechselt zur Bibliothek in:
%1</translation>
    </message>
    <message>
        <source>ORVIX will start a new, empty library in:
%1</source>
        <translation>ORVIX beginnt eine neue, leere Bibliothek in:
%1</translation>
    </message>
    <message>
        <source>Your current library is not changed. To return to it, select its folder again:
%1</source>
        <translation>Ihre aktuelle Bibliothek wird nicht geändert. Um zu ihr zurückzukehren, wählen Sie ihren Ordner erneut:
%1</translation>
    </message>
    <message>
        <source>ORVIX will copy added files into:
%1</source>
        <translation>ORVIX kopiert hinzugefügte Dateien nach:
%1</translation>
    </message>
    <message>
        <source>This instance keeps its library database in its instance folder:
%1
Only the folder of the copied files changes; files already copied stay in:
%2</source>
        <translation>Diese Instanz hält ihre Bibliotheksdatenbank in ihrem Instanzordner:
%1
Nur der Ordner der kopierten Dateien ändert sich; bereits kopierte Dateien bleiben in:
%2</translation>
    </message>
    <message>
        <source>The Show List and the Sound Board pads belong to the current library and will be emptied. Save your show first if you want to keep it.</source>
        <translation>Die Showliste und die Soundboard-Pads gehören zur aktuellen Bibliothek und werden geleert. Speichern Sie zuerst Ihre Show, wenn Sie sie behalten möchten.</translation>
    </message>
    <message>
        <source>Change Library Folder</source>
        <translation>Bibliotheksordner ändern</translation>
    </message>
    <message>
        <source>Select Library Folder</source>
        <translation>Bibliotheksordner wählen</translation>
    </message>
    <message>
        <source>%1 already contains other files.

The library folder is ORVIX&apos;s own folder, it should not be your music collection. To play your music from where it is, select &quot;Play files from their original location&quot; and add it with Audio Library &gt; Add Folder... instead.

Use this folder as library folder anyway?</source>
        <translation>%1 enthält bereits andere Dateien.

Der Bibliotheksordner ist ORVIX&apos; eigener Ordner und sollte nicht Ihre Musiksammlung sein. Um Ihre Musik von ihrem Speicherort abzuspielen, wählen Sie „Dateien vom ursprünglichen Speicherort abspielen“ und fügen Sie sie stattdessen über Audiobibliothek &gt; Ordner hinzufügen... hinzu.

Diesen Ordner trotzdem als Bibliotheksordner verwenden?</translation>
    </message>
    <message>
        <source>Clean Up Library Folder</source>
        <translation>Bibliotheksordner aufräumen</translation>
    </message>
    <message>
        <source>This will delete the files ORVIX copied into the library folder that the current library no longer uses. Other files in the folder are not touched.

If another ORVIX library uses the same library folder, nothing is deleted: its tracks may rely on these files.

Delete files?</source>
        <translation>Dadurch werden die Dateien gelöscht, die ORVIX in den Bibliotheksordner kopiert hat und die die aktuelle Bibliothek nicht mehr verwendet. Andere Dateien im Ordner bleiben unberührt.

Wenn eine andere ORVIX-Bibliothek denselben Bibliotheksordner verwendet, wird nichts gelöscht: Ihre Tracks könnten auf diese Dateien angewiesen sein.

Dateien löschen?</translation>
    </message>
    <message>
        <source>Could not open the library database.</source>
        <translation>Die Bibliotheksdatenbank konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Cleanup failed.</source>
        <translation>Aufräumen fehlgeschlagen.</translation>
    </message>
    <message>
        <source> KB</source>
        <translation> KB</translation>
    </message>
    <message>
        <source> MB</source>
        <translation> MB</translation>
    </message>
    <message>
        <source> GB</source>
        <translation> GB</translation>
    </message>
    <message numerus="yes">
        <source>Removed %n orphaned file(s), freed %1.</source>
        <translation>
            <numerusform>%n verwaiste Datei entfernt, %1 freigegeben.</numerusform>
            <numerusform>%n verwaiste Dateien entfernt, %1 freigegeben.</numerusform>
        </translation>
    </message>
    <message>
        <source>Select Shows Folder</source>
        <translation>Show-Ordner wählen</translation>
    </message>
    <message>
        <source>Analyze Loudness Now?</source>
        <translation>Lautheit jetzt analysieren?</translation>
    </message>
    <message>
        <source>Normalization needs each track&apos;s loudness measured first.
Analyze all tracks now, or measure them as they are loaded?</source>
        <translation>Für die Normalisierung muss zuerst die Lautheit jedes Tracks gemessen werden.
Alle Tracks jetzt analysieren oder beim Laden messen?</translation>
    </message>
    <message>
        <source>Analyze Now</source>
        <translation>Jetzt analysieren</translation>
    </message>
    <message>
        <source>Measure When Loaded</source>
        <translation>Beim Laden messen</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n track(s) analyzed</source>
        <translation>
            <numerusform>%1 von %n Track analysiert</numerusform>
            <numerusform>%1 von %n Tracks analysiert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n track(s).</source>
        <translation>
            <numerusform>%n Track.</numerusform>
            <numerusform>%n Tracks.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of them played from their original location.</source>
        <translation>
            <numerusform>Davon wird %n vom ursprünglichen Speicherort abgespielt.</numerusform>
            <numerusform>Davon werden %n vom ursprünglichen Speicherort abgespielt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Copied files: %1</source>
        <translation>Kopierte Dateien: %1</translation>
    </message>
</context>
<context>
    <name>PlayerWindow</name>
    <message>
        <source>ORVIX Audio Player</source>
        <translation>ORVIX Audioplayer</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Open Player Settings</source>
        <translation>Player-Einstellungen öffnen</translation>
    </message>
    <message>
        <source>Ctrl+,</source>
        <translation>Ctrl+,</translation>
    </message>
    <message>
        <source>Show/hide the Main Control bar</source>
        <translation>Leiste der Hauptsteuerung ein-/ausblenden</translation>
    </message>
    <message>
        <source>Show the Audio Mixer as a dock inside the Audio Player. Uncheck to use the mixer as a separate window.</source>
        <translation>Den Audiomixer als angedocktes Fenster im Audioplayer anzeigen. Deaktivieren, um den Mixer als separates Fenster zu verwenden.</translation>
    </message>
    <message>
        <source>[Unresolved]</source>
        <translation>[Nicht aufgelöst]</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>Datei nicht gefunden: %1</translation>
    </message>
    <message>
        <source>Added &quot;%1&quot; to Show List.</source>
        <translation>„%1“ zur Showliste hinzugefügt.</translation>
    </message>
    <message numerus="yes">
        <source>Added %n track(s) to Show List.</source>
        <translation>
            <numerusform>%n Track zur Showliste hinzugefügt.</numerusform>
            <numerusform>%n Tracks zur Showliste hinzugefügt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Removed %n track(s) from Show List.</source>
        <translation>
            <numerusform>%n Track aus der Showliste entfernt.</numerusform>
            <numerusform>%n Tracks aus der Showliste entfernt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Deck A</source>
        <translation>Deck A</translation>
    </message>
    <message>
        <source>Deck B</source>
        <translation>Deck B</translation>
    </message>
    <message>
        <source>Crossfader</source>
        <translation>Crossfader</translation>
    </message>
    <message>
        <source>Audio Library</source>
        <translation>Audiobibliothek</translation>
    </message>
    <message>
        <source>Show List</source>
        <translation>Showliste</translation>
    </message>
    <message>
        <source>Sound Board</source>
        <translation>Soundboard</translation>
    </message>
    <message>
        <source>Main Control</source>
        <translation>Hauptsteuerung</translation>
    </message>
    <message>
        <source>Mixer</source>
        <translation>Mixer</translation>
    </message>
    <message>
        <source>Analyzing waveform for &quot;%1&quot; (%2) ...</source>
        <translation>Wellenform von „%1“ (%2) wird analysiert ...</translation>
    </message>
    <message>
        <source>Waveform analysis for &quot;%1&quot; (%2) ... completed.</source>
        <translation>Wellenformanalyse von „%1“ (%2) ... abgeschlossen.</translation>
    </message>
    <message>
        <source>Waveform analysis for &quot;%1&quot; (%2) ... failed.</source>
        <translation>Wellenformanalyse von „%1“ (%2) ... fehlgeschlagen.</translation>
    </message>
    <message>
        <source>The settings could not be saved.</source>
        <translation>Die Einstellungen konnten nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Show List — %1</source>
        <translation>Showliste – %1</translation>
    </message>
    <message>
        <source>Add Files...</source>
        <translation>Dateien hinzufügen...</translation>
    </message>
    <message>
        <source>Add Folder...</source>
        <translation>Ordner hinzufügen...</translation>
    </message>
    <message>
        <source>Add Playlist (M3U)...</source>
        <translation>Playlist (M3U) hinzufügen...</translation>
    </message>
    <message>
        <source>Add URL...</source>
        <translation>URL hinzufügen...</translation>
    </message>
    <message>
        <source>Copy All Files into Library...</source>
        <translation>Alle Dateien in die Bibliothek kopieren...</translation>
    </message>
    <message>
        <source>Clear Library</source>
        <translation>Bibliothek leeren</translation>
    </message>
    <message>
        <source>Unsaved Show Changes</source>
        <translation>Ungespeicherte Änderungen der Show</translation>
    </message>
    <message>
        <source>The library folder has changed. The show &quot;%1&quot; has unsaved changes that will be cleared from the Show List. Do you want to save them?</source>
        <translation>Der Bibliotheksordner hat sich geändert. Die Show „%1“ hat ungespeicherte Änderungen, die aus der Showliste entfernt werden. Möchten Sie sie speichern?</translation>
    </message>
    <message>
        <source>The unsaved Show List could not be kept: %1</source>
        <translation>Die ungespeicherte Showliste konnte nicht behalten werden: %1</translation>
    </message>
    <message>
        <source>The unsaved Show List was kept as %1.</source>
        <translation>Die ungespeicherte Showliste wurde als %1 behalten.</translation>
    </message>
    <message>
        <source>The file is too large to be a show.</source>
        <translation>Die Datei ist zu groß für eine Show.</translation>
    </message>
    <message>
        <source>The show could not be autosaved: %1</source>
        <translation>Die Show konnte nicht automatisch gespeichert werden: %1</translation>
    </message>
    <message>
        <source>the autosave file could not be read and is kept as it is.</source>
        <translation>die Datei der automatischen Speicherung konnte nicht gelesen werden und bleibt unverändert.</translation>
    </message>
    <message>
        <source>The autosaved show could not be read. It was kept as %1.</source>
        <translation>Die automatisch gespeicherte Show konnte nicht gelesen werden. Sie wurde als %1 behalten.</translation>
    </message>
    <message>
        <source>The autosaved show could not be read. It is left untouched.</source>
        <translation>Die automatisch gespeicherte Show konnte nicht gelesen werden. Sie bleibt unverändert.</translation>
    </message>
    <message>
        <source>The show could not be loaded: %1</source>
        <translation>Die Show konnte nicht geladen werden: %1</translation>
    </message>
    <message numerus="yes">
        <source>Show list loaded: %n track(s).</source>
        <translation>
            <numerusform>Showliste geladen: %n Track.</numerusform>
            <numerusform>Showliste geladen: %n Tracks.</numerusform>
        </translation>
    </message>
    <message>
        <source>The show &quot;%1&quot; has unsaved changes. Do you want to save them?</source>
        <translation>Die Show „%1“ hat ungespeicherte Änderungen. Möchten Sie sie speichern?</translation>
    </message>
    <message>
        <source>The show could not be saved to %1: %2</source>
        <translation>Die Show konnte nicht unter %1 gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Show list saved to: %1</source>
        <translation>Showliste gespeichert unter: %1</translation>
    </message>
    <message>
        <source>Save Show List</source>
        <translation>Showliste speichern</translation>
    </message>
    <message>
        <source>ORVIX Show Files (*.ovs)</source>
        <translation>ORVIX-Show-Dateien (*.ovs)</translation>
    </message>
    <message>
        <source>New show created.</source>
        <translation>Neue Show erstellt.</translation>
    </message>
    <message>
        <source>Load Show List</source>
        <translation>Showliste laden</translation>
    </message>
    <message>
        <source>ORVIX Show Files (*.ovs *.orvixshow)</source>
        <translation>ORVIX-Show-Dateien (*.ovs *.orvixshow)</translation>
    </message>
    <message>
        <source>The show could not be loaded:
%1</source>
        <translation>Die Show konnte nicht geladen werden:
%1</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Ohne Titel</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Lock Layout</source>
        <translation>&amp;Layout sperren</translation>
    </message>
    <message>
        <source>&amp;Reset Layout</source>
        <translation>Layout &amp;zurücksetzen</translation>
    </message>
    <message>
        <source>&amp;Player settings</source>
        <translation>&amp;Player-Einstellungen</translation>
    </message>
    <message>
        <source>Show Main &amp;Control</source>
        <translation>&amp;Hauptsteuerung anzeigen</translation>
    </message>
    <message>
        <source>Show &amp;Mixer</source>
        <translation>&amp;Mixer anzeigen</translation>
    </message>
</context>
<context>
    <name>PortFallback</name>
    <message>
        <source>The settings could not be saved.</source>
        <translation>Die Einstellungen konnten nicht gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>QAbstractSpinBox</name>
    <message>
        <source>&amp;Select All</source>
        <translation>&amp;Alles auswählen</translation>
    </message>
    <message>
        <source>&amp;Step up</source>
        <translation>&amp;Inkrementieren</translation>
    </message>
    <message>
        <source>Step &amp;down</source>
        <translation>&amp;Dekrementieren</translation>
    </message>
</context>
<context>
    <name>QDialogButtonBox</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>QDockWidget</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Float</source>
        <translation>Lösen</translation>
    </message>
    <message>
        <source>Closes the dock widget</source>
        <translation>Schließt das Dock-Widget</translation>
    </message>
    <message>
        <source>Undocks and re-attaches the dock widget</source>
        <translation>Löst das Dock-Widget und verankert es wieder</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Wieder&amp;herstellen</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Einf&amp;ügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>Show Details...</source>
        <translation>Details einblenden...</translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation>Details ausblenden...</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Discard Changes</source>
        <translation>Änderungen verwerfen</translation>
    </message>
    <message>
        <source>Save &amp;&amp; Close</source>
        <translation>Speichern &amp;&amp; Schließen</translation>
    </message>
    <message>
        <source>Do you want to save your changes before closing?</source>
        <translation>Möchten Sie Ihre Änderungen vor dem Schließen speichern?</translation>
    </message>
    <message>
        <source>Could not resolve directory for storing debug files.</source>
        <translation>Verzeichnis für Debug-Dateien konnte nicht ermittelt werden.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Set Password</source>
        <translation>Passwort festlegen</translation>
    </message>
    <message>
        <source>Current password:</source>
        <translation>Aktuelles Passwort:</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Aktuelles Passwort</translation>
    </message>
    <message>
        <source>New password:</source>
        <translation>Neues Passwort:</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Neues Passwort</translation>
    </message>
    <message>
        <source>Confirm password:</source>
        <translation>Passwort bestätigen:</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>Passwort bestätigen</translation>
    </message>
    <message>
        <source>Current password is incorrect.</source>
        <translation>Das aktuelle Passwort ist falsch.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Das Passwort darf nicht leer sein.</translation>
    </message>
    <message>
        <source>Passwords do not match.</source>
        <translation>Die Passwörter stimmen nicht überein.</translation>
    </message>
    <message>
        <source>This VST3 plugin is 32-bit. Please use a 64-bit version.</source>
        <translation>Dieses VST3-Plug-in ist 32-Bit. Bitte verwenden Sie eine 64-Bit-Version.</translation>
    </message>
    <message>
        <source>This VST3 plugin is ARM64-bit. Please use a x86_64-bit version.</source>
        <translation>Dieses VST3-Plug-in ist für ARM64. Bitte verwenden Sie eine x86_64-Version.</translation>
    </message>
    <message>
        <source>Unknown plugin architecture (machine type: 0x%1).</source>
        <translation>Unbekannte Plug-in-Architektur (Maschinentyp: 0x%1).</translation>
    </message>
    <message>
        <source>This VST3 plugin is 32-bit only. Please use a 64-bit version.</source>
        <translation>Dieses VST3-Plug-in gibt es nur als 32-Bit. Bitte verwenden Sie eine 64-Bit-Version.</translation>
    </message>
    <message>
        <source>No valid plugin binary found in the VST3 bundle.</source>
        <translation>Im VST3-Bundle wurde keine gültige Plug-in-Binärdatei gefunden.</translation>
    </message>
    <message>
        <source>Cannot open plugin file for validation.</source>
        <translation>Plug-in-Datei kann nicht zur Prüfung geöffnet werden.</translation>
    </message>
    <message>
        <source>Invalid plugin file format (too small).</source>
        <translation>Ungültiges Plug-in-Dateiformat (zu klein).</translation>
    </message>
    <message>
        <source>Invalid plugin file format (not a valid Windows executable).</source>
        <translation>Ungültiges Plug-in-Dateiformat (keine gültige Windows-Programmdatei).</translation>
    </message>
    <message>
        <source>Invalid plugin file format (cannot read PE header).</source>
        <translation>Ungültiges Plug-in-Dateiformat (PE-Header nicht lesbar).</translation>
    </message>
    <message>
        <source>Invalid plugin file format (PE header too small).</source>
        <translation>Ungültiges Plug-in-Dateiformat (PE-Header zu klein).</translation>
    </message>
    <message>
        <source>Invalid plugin file format (invalid PE signature).</source>
        <translation>Ungültiges Plug-in-Dateiformat (ungültige PE-Signatur).</translation>
    </message>
    <message>
        <source>The plugin binary &quot;%1&quot; is not a regular file (a pipe or a device, for example) and is not opened.</source>
        <translation>Die Plug-in-Binärdatei „%1“ ist keine reguläre Datei (zum Beispiel eine Pipe oder ein Gerät) und wird nicht geöffnet.</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Alles speichern</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Ja, &amp;alle</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>N&amp;ein, keine</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Voreinstellungen</translation>
    </message>
</context>
<context>
    <name>QTabBar</name>
    <message>
        <source>Scroll Left</source>
        <translation>Nach links scrollen</translation>
    </message>
    <message>
        <source>Scroll Right</source>
        <translation>Nach rechts scrollen</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Wieder&amp;herstellen</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Einf&amp;ügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>Copy &amp;Link Location</source>
        <translation>&amp;Link-Adresse kopieren</translation>
    </message>
</context>
<context>
    <name>QrCodeWidget</name>
    <message>
        <source>QR code</source>
        <translation>QR-Code</translation>
    </message>
    <message>
        <source>Scan it with the camera of your mobile device.</source>
        <translation>Scannen Sie ihn mit der Kamera Ihres Mobilgeräts.</translation>
    </message>
</context>
<context>
    <name>RecordSettingsPage</name>
    <message>
        <source>Record Settings</source>
        <translation>Aufnahmeeinstellungen</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation>Encoder</translation>
    </message>
    <message>
        <source>Select encoder</source>
        <translation>Encoder auswählen</translation>
    </message>
    <message>
        <source>Recording encoder</source>
        <translation>Aufnahme-Encoder</translation>
    </message>
    <message>
        <source>Select Encoder</source>
        <translation>Encoder auswählen</translation>
    </message>
    <message>
        <source>Edit selected encoder</source>
        <translation>Ausgewählten Encoder bearbeiten</translation>
    </message>
    <message>
        <source>Edit the selected encoder</source>
        <translation>Den ausgewählten Encoder bearbeiten</translation>
    </message>
    <message>
        <source>Recordings folder</source>
        <translation>Aufnahmeordner</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Choose recordings folder</source>
        <translation>Aufnahmeordner wählen</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Save as m4a</source>
        <translation>Als m4a speichern</translation>
    </message>
    <message>
        <source>When enabled, AAC recordings are muxed into an M4A (MP4) container instead of a raw .aac file.</source>
        <translation>Wenn aktiviert, werden AAC-Aufnahmen in einen M4A-Container (MP4) statt in eine rohe .aac-Datei geschrieben.</translation>
    </message>
    <message>
        <source>Preview: </source>
        <translation>Vorschau: </translation>
    </message>
    <message>
        <source>File split interval</source>
        <translation>Intervall der Dateiteilung</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>Split now</source>
        <translation>Jetzt teilen</translation>
    </message>
    <message>
        <source>Sync file split to full hour</source>
        <translation>Dateiteilung zur vollen Stunde</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <source>Overwrite existing files</source>
        <translation>Vorhandene Dateien überschreiben</translation>
    </message>
    <message>
        <source>Automatically start recording on app launch</source>
        <translation>Aufnahme beim Programmstart automatisch starten</translation>
    </message>
    <message>
        <source>Automatically start recording when connecting</source>
        <translation>Aufnahme beim Verbinden automatisch starten</translation>
    </message>
    <message>
        <source>Automatically start recording when connected</source>
        <translation>Aufnahme automatisch starten, wenn verbunden</translation>
    </message>
    <message>
        <source>Automatically stop recording when disconnected</source>
        <translation>Aufnahme automatisch stoppen, wenn getrennt</translation>
    </message>
    <message>
        <source>Start recording when a signal is detected</source>
        <translation>Aufnahme starten, wenn ein Signal erkannt wird</translation>
    </message>
    <message>
        <source>Stop recording when silence is detected</source>
        <translation>Aufnahme stoppen, wenn Stille erkannt wird</translation>
    </message>
    <message>
        <source>Ask before stopping recording with the keyboard shortcut</source>
        <translation>Vor dem Stoppen der Aufnahme per Tastenkürzel nachfragen</translation>
    </message>
    <message>
        <source>When enabled, the stop recording keyboard shortcut asks for confirmation before stopping.</source>
        <translation>Wenn aktiviert, fragt das Tastenkürzel zum Stoppen der Aufnahme vor dem Stoppen nach einer Bestätigung.</translation>
    </message>
    <message>
        <source>File Management</source>
        <translation>Dateiverwaltung</translation>
    </message>
    <message>
        <source>Automatically delete recordings older than</source>
        <translation>Aufnahmen automatisch löschen, wenn älter als</translation>
    </message>
    <message>
        <source>Maximum recording age in days</source>
        <translation>Maximales Alter der Aufnahmen in Tagen</translation>
    </message>
    <message>
        <source> days</source>
        <translation> Tage</translation>
    </message>
    <message>
        <source>Clean up now</source>
        <translation>Jetzt aufräumen</translation>
    </message>
    <message>
        <source>Missing Record Folder</source>
        <translation>Aufnahmeordner fehlt</translation>
    </message>
    <message>
        <source>No record folder is set.</source>
        <translation>Es ist kein Aufnahmeordner festgelegt.</translation>
    </message>
    <message>
        <source>Missing Record File Name</source>
        <translation>Dateiname der Aufnahme fehlt</translation>
    </message>
    <message>
        <source>No record file name is set.</source>
        <translation>Es ist kein Dateiname für die Aufnahme festgelegt.</translation>
    </message>
    <message>
        <source>Ask before stopping recording with %1</source>
        <translation>Vor dem Stoppen der Aufnahme mit %1 nachfragen</translation>
    </message>
    <message>
        <source>The recording encoder &quot;%1&quot; does not exist any more. Please choose an encoder.</source>
        <translation>Der Aufnahme-Encoder „%1“ existiert nicht mehr. Bitte wählen Sie einen Encoder.</translation>
    </message>
    <message>
        <source>Select Record Folder</source>
        <translation>Aufnahmeordner wählen</translation>
    </message>
</context>
<context>
    <name>RecordingService</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Failed to setup encoder %1 for recording.</source>
        <translation>Encoder %1 konnte nicht für die Aufnahme eingerichtet werden.</translation>
    </message>
    <message>
        <source>Failed to initialize encoder %1 for recording.</source>
        <translation>Encoder %1 konnte nicht für die Aufnahme initialisiert werden.</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <source>The recording could not be written to the folder %1.

ORVIX records to %2 instead.</source>
        <translation>Die Aufnahme konnte nicht in den Ordner %1 geschrieben werden.

ORVIX nimmt stattdessen in %2 auf.</translation>
    </message>
    <message>
        <source>Recording could not be started
Reason:
%1</source>
        <translation>Die Aufnahme konnte nicht gestartet werden
Grund:
%1</translation>
    </message>
    <message>
        <source>Not recording</source>
        <translation>Keine Aufnahme</translation>
    </message>
    <message>
        <source>Writing the recording failed: %1</source>
        <translation>Schreiben der Aufnahme fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Writing the recording to %1 failed.

%2</source>
        <translation>Schreiben der Aufnahme nach %1 fehlgeschlagen.

%2</translation>
    </message>
    <message>
        <source>Recording scheduled</source>
        <translation>Aufnahme geplant</translation>
    </message>
    <message>
        <source>Recording started</source>
        <translation>Aufnahme gestartet</translation>
    </message>
    <message>
        <source>Recording stopped</source>
        <translation>Aufnahme gestoppt</translation>
    </message>
    <message>
        <source>Recording Status</source>
        <translation>Aufnahmestatus</translation>
    </message>
    <message>
        <source>Scheduled</source>
        <translation>Geplant</translation>
    </message>
    <message>
        <source>Recording to:</source>
        <translation>Aufnahme nach:</translation>
    </message>
    <message>
        <source>Recording Data</source>
        <translation>Aufnahmedaten</translation>
    </message>
    <message>
        <source>Recording Time</source>
        <translation>Aufnahmezeit</translation>
    </message>
    <message>
        <source>Recordings Clean Up</source>
        <translation>Aufräumen der Aufnahmen</translation>
    </message>
    <message>
        <source>Recording folder is not set. Nothing to clean up.</source>
        <translation>Aufnahmeordner ist nicht festgelegt. Nichts aufzuräumen.</translation>
    </message>
    <message>
        <source>Recording folder %1 does not exist. Nothing to clean up.</source>
        <translation>Aufnahmeordner %1 existiert nicht. Nichts aufzuräumen.</translation>
    </message>
    <message numerus="yes">
        <source>No recordings older than %n day(s) found.</source>
        <translation>
            <numerusform>Keine Aufnahmen älter als %n Tag gefunden.</numerusform>
            <numerusform>Keine Aufnahmen älter als %n Tage gefunden.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Moved %n recording(s) to the trash.</source>
        <translation>
            <numerusform>%n Aufnahme in den Papierkorb verschoben.</numerusform>
            <numerusform>%n Aufnahmen in den Papierkorb verschoben.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Failed to move %n recording(s) to the trash.</source>
        <translation>
            <numerusform>%n Aufnahme konnte nicht in den Papierkorb verschoben werden.</numerusform>
            <numerusform>%n Aufnahmen konnten nicht in den Papierkorb verschoben werden.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Failed to move %n recording(s).</source>
        <translation>
            <numerusform>%n Aufnahme konnte nicht verschoben werden.</numerusform>
            <numerusform>%n Aufnahmen konnten nicht verschoben werden.</numerusform>
        </translation>
    </message>
    <message>
        <source>The recording is losing audio: writing it to %1 failed.

%2

It goes on by itself as soon as there is room again.</source>
        <translation>Die Aufnahme verliert Audio: Das Schreiben nach %1 ist fehlgeschlagen.

%2

Sie läuft von selbst weiter, sobald wieder Platz ist.</translation>
    </message>
    <message>
        <source>The recording is losing audio: its file %1 could not be opened.

%2

ORVIX tries again every few seconds and goes on by itself.</source>
        <translation>Die Aufnahme verliert Audio: Die Aufnahmedatei %1 konnte nicht geöffnet werden.

%2

ORVIX versucht es alle paar Sekunden erneut und macht von selbst weiter.</translation>
    </message>
    <message>
        <source>The recording file %1 was removed from its folder.

The recording goes on in a new file there.</source>
        <translation>Die Aufnahmedatei %1 wurde aus ihrem Ordner entfernt.

Die Aufnahme läuft dort in einer neuen Datei weiter.</translation>
    </message>
</context>
<context>
    <name>RtmpStreamer</name>
    <message>
        <source>The video size %1 x %2 is not supported: width and height must be even and from %3 to %4.</source>
        <translation>Die Videogröße %1 x %2 wird nicht unterstützt: Breite und Höhe müssen gerade sein und zwischen %3 und %4 liegen.</translation>
    </message>
    <message>
        <source>Could not allocate the FLV output context.</source>
        <translation>Der FLV-Ausgabekontext konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>No H.264 video encoder (%1) is available in this build.</source>
        <translation>In diesem Build ist kein H.264-Videoencoder (%1) verfügbar.</translation>
    </message>
    <message>
        <source>Could not create the video stream.</source>
        <translation>Der Videostream konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Could not open the %1 video encoder (%2).</source>
        <translation>Der Videoencoder %1 konnte nicht geöffnet werden (%2).</translation>
    </message>
    <message>
        <source>Could not create the audio stream.</source>
        <translation>Der Audiostream konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>The aac_adtstoasc bitstream filter is not available in this build.</source>
        <translation>Der Bitstream-Filter aac_adtstoasc ist in diesem Build nicht verfügbar.</translation>
    </message>
    <message>
        <source>Could not start the aac_adtstoasc bitstream filter (%1).</source>
        <translation>Der Bitstream-Filter aac_adtstoasc konnte nicht gestartet werden (%1).</translation>
    </message>
    <message>
        <source>Could not reach the server (connection refused, timed out, or host/port unreachable).</source>
        <translation>Der Server ist nicht erreichbar (Verbindung abgelehnt, Zeitüberschreitung oder Host/Port nicht erreichbar).</translation>
    </message>
    <message>
        <source>The server rejected the connection: the stream key (or password) appears to be wrong.</source>
        <translation>Der Server hat die Verbindung abgelehnt: Der Stream-Key (oder das Passwort) scheint falsch zu sein.</translation>
    </message>
    <message>
        <source>The server rejected the connection: this stream key is already being used by another active stream.</source>
        <translation>Der Server hat die Verbindung abgelehnt: Dieser Stream-Key wird bereits von einem anderen aktiven Stream verwendet.</translation>
    </message>
    <message>
        <source>The server rejected the connection. If this server does not support RTMPS (TLS), try the plain rtmp:// address/port instead.</source>
        <translation>Der Server hat die Verbindung abgelehnt. Wenn dieser Server kein RTMPS (TLS) unterstützt, versuchen Sie stattdessen die einfache rtmp://-Adresse bzw. den Port.</translation>
    </message>
    <message>
        <source>The server rejected the connection for an unspecified reason. Double-check the server URL and stream key.</source>
        <translation>Der Server hat die Verbindung ohne Angabe von Gründen abgelehnt. Prüfen Sie Server-URL und Stream-Key.</translation>
    </message>
    <message>
        <source>The server&apos;s certificate was rejected (%1). Check Settings &gt; Security.</source>
        <translation>Das Zertifikat des Servers wurde abgelehnt (%1). Prüfen Sie Einstellungen &gt; Sicherheit.</translation>
    </message>
    <message>
        <source>Server message: %1</source>
        <translation>Servermeldung: %1</translation>
    </message>
    <message>
        <source>the list of trusted certificates could not be written (%1)</source>
        <translation>die Liste vertrauenswürdiger Zertifikate konnte nicht geschrieben werden (%1)</translation>
    </message>
    <message>
        <source>no AAC configuration arrived; the station must use the AAC encoder</source>
        <translation>keine AAC-Konfiguration erhalten; die Station muss den AAC-Encoder verwenden</translation>
    </message>
    <message>
        <source>the %1 encoder gave no parameter sets</source>
        <translation>der %1-Encoder lieferte keine Parametersätze</translation>
    </message>
    <message>
        <source>No FLV header after %1 s of media: %2.</source>
        <translation>Kein FLV-Header nach %1 s Medien: %2.</translation>
    </message>
    <message numerus="yes">
        <source>The station&apos;s audio (%1 Hz, %n channel(s)) cannot be sent over RTMP.</source>
        <translation>
            <numerusform>Das Audio der Station (%1 Hz, %n Kanal) kann nicht über RTMP gesendet werden.</numerusform>
            <numerusform>Das Audio der Station (%1 Hz, %n Kanäle) kann nicht über RTMP gesendet werden.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SchedulerService</name>
    <message>
        <source>Scheduled for: </source>
        <translation>Geplant für: </translation>
    </message>
</context>
<context>
    <name>SchedulerWindow</name>
    <message>
        <source>ORVIX Scheduler Manager</source>
        <translation>ORVIX Zeitplaner-Manager</translation>
    </message>
    <message>
        <source>Scheduler List</source>
        <translation>Zeitplaner-Liste</translation>
    </message>
    <message>
        <source>Sort by name (A-Z)</source>
        <translation>Nach Name sortieren (A–Z)</translation>
    </message>
    <message>
        <source>Sort schedulers by name (A-Z)</source>
        <translation>Zeitplaner nach Name sortieren (A–Z)</translation>
    </message>
    <message>
        <source>Sort by name (Z-A)</source>
        <translation>Nach Name sortieren (Z–A)</translation>
    </message>
    <message>
        <source>Sort schedulers by name (Z-A)</source>
        <translation>Zeitplaner nach Name sortieren (Z–A)</translation>
    </message>
    <message>
        <source>Schedulers</source>
        <translation>Zeitplaner</translation>
    </message>
    <message>
        <source>Add new Scheduler</source>
        <translation>Neuen Zeitplaner hinzufügen</translation>
    </message>
    <message>
        <source>Add scheduler</source>
        <translation>Zeitplaner hinzufügen</translation>
    </message>
    <message>
        <source>Duplicate Scheduler</source>
        <translation>Zeitplaner duplizieren</translation>
    </message>
    <message>
        <source>Duplicate scheduler</source>
        <translation>Zeitplaner duplizieren</translation>
    </message>
    <message>
        <source>Delete selected Scheduler</source>
        <translation>Ausgewählten Zeitplaner löschen</translation>
    </message>
    <message>
        <source>Delete scheduler</source>
        <translation>Zeitplaner löschen</translation>
    </message>
    <message>
        <source>Scheduler Name</source>
        <translation>Name des Zeitplaners</translation>
    </message>
    <message>
        <source>Enable scheduler</source>
        <translation>Zeitplaner aktivieren</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Aktion</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervall</translation>
    </message>
    <message>
        <source>Start streaming</source>
        <translation>Streaming starten</translation>
    </message>
    <message>
        <source>Stop streaming</source>
        <translation>Streaming stoppen</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>Aufnahme starten</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Aufnahme stoppen</translation>
    </message>
    <message>
        <source>Start show</source>
        <translation>Show starten</translation>
    </message>
    <message>
        <source>Stop show</source>
        <translation>Show stoppen</translation>
    </message>
    <message>
        <source>Start/Stop streaming</source>
        <translation>Streaming starten/stoppen</translation>
    </message>
    <message>
        <source>Start/Stop recording</source>
        <translation>Aufnahme starten/stoppen</translation>
    </message>
    <message>
        <source>Start/Stop show</source>
        <translation>Show starten/stoppen</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Täglich</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Wöchentlich</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Monatlich</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Einmalig</translation>
    </message>
    <message>
        <source>Day of Week</source>
        <translation>Wochentag</translation>
    </message>
    <message>
        <source>Day of Month</source>
        <translation>Tag des Monats</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Montag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Dienstag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Freitag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samstag</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Sonntag</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>h:mm:ss AP</source>
        <translation>HH:mm:ss</translation>
    </message>
    <message>
        <source>M/d/yy</source>
        <translation>dd.MM.yy</translation>
    </message>
    <message>
        <source>Stop time</source>
        <translation>Stoppzeit</translation>
    </message>
    <message>
        <source>Stop will happen on the next day</source>
        <translation>Der Stopp erfolgt am nächsten Tag</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>Play currently loaded show</source>
        <translation>Aktuell geladene Show abspielen</translation>
    </message>
    <message>
        <source>Play specific show file</source>
        <translation>Bestimmte Show-Datei abspielen</translation>
    </message>
    <message>
        <source>Show file path</source>
        <translation>Pfad der Show-Datei</translation>
    </message>
    <message>
        <source>Browse for a show file</source>
        <translation>Show-Datei suchen</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source>Stream Control</source>
        <translation>Stream-Steuerung</translation>
    </message>
    <message>
        <source>Start streaming on the selected stations</source>
        <translation>Streaming auf den ausgewählten Stationen starten</translation>
    </message>
    <message>
        <source>Stop streaming on the selected stations</source>
        <translation>Streaming auf den ausgewählten Stationen stoppen</translation>
    </message>
    <message>
        <source>Activate for all stations</source>
        <translation>Für alle Stationen aktivieren</translation>
    </message>
    <message>
        <source>Activate for selected stations</source>
        <translation>Für ausgewählte Stationen aktivieren</translation>
    </message>
    <message>
        <source>Stations controlled by this scheduler</source>
        <translation>Von diesem Zeitplaner gesteuerte Stationen</translation>
    </message>
    <message>
        <source>Select all stations</source>
        <translation>Alle Stationen auswählen</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Deselect all stations</source>
        <translation>Auswahl aller Stationen aufheben</translation>
    </message>
    <message>
        <source>Deselect all</source>
        <translation>Auswahl aufheben</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save &amp;&amp; Close</source>
        <translation>Speichern &amp;&amp; Schließen</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>At least one Scheduler is required.</source>
        <translation>Mindestens ein Zeitplaner ist erforderlich.</translation>
    </message>
    <message>
        <source>%1 deleted. Selected: %2</source>
        <translation>%1 gelöscht. Ausgewählt: %2</translation>
    </message>
    <message>
        <source>Scheduler name cannot be empty.</source>
        <translation>Der Name des Zeitplaners darf nicht leer sein.</translation>
    </message>
    <message>
        <source>Scheduler name %1 already exists.</source>
        <translation>Der Zeitplaner-Name %1 existiert bereits.</translation>
    </message>
    <message>
        <source>The schedules could not be written to the settings file.
%1</source>
        <translation>Die Zeitpläne konnten nicht in die Einstellungsdatei geschrieben werden.
%1</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>Startzeit</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Start time and stop time cannot be the same for scheduler %1.</source>
        <translation>Start- und Stoppzeit dürfen für Zeitplaner %1 nicht gleich sein.</translation>
    </message>
    <message>
        <source>No stations selected for scheduler %1. The scheduler will not be executed.</source>
        <translation>Für Zeitplaner %1 sind keine Stationen ausgewählt. Der Zeitplaner wird nicht ausgeführt.</translation>
    </message>
    <message>
        <source>No show file selected for scheduler %1. The currently loaded show will be played instead.</source>
        <translation>Für Zeitplaner %1 ist keine Show-Datei ausgewählt. Stattdessen wird die aktuell geladene Show abgespielt.</translation>
    </message>
    <message>
        <source>Show file for scheduler %1 does not exist:
%2</source>
        <translation>Die Show-Datei für Zeitplaner %1 existiert nicht:
%2</translation>
    </message>
    <message>
        <source>Select Show File</source>
        <translation>Show-Datei auswählen</translation>
    </message>
    <message>
        <source>ORVIX Show Files (*.ovs *.orvixshow)</source>
        <translation>ORVIX-Show-Dateien (*.ovs *.orvixshow)</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Station %1 is disabled. Therefore it cannot be added to the scheduler.</source>
        <translation>Station %1 ist deaktiviert und kann daher nicht zum Zeitplaner hinzugefügt werden.</translation>
    </message>
    <message>
        <source>New Scheduler</source>
        <translation>Neuer Zeitplaner</translation>
    </message>
</context>
<context>
    <name>SecretStore</name>
    <message>
        <source>Reason:
The saved password of this server cannot be read now: it is in the desktop&apos;s keyring, which is locked or which this session cannot reach. Unlock the keyring (or start ORVIX in a session that has it) and try again.</source>
        <translation>Grund:
Das gespeicherte Passwort dieses Servers kann gerade nicht gelesen werden: Es liegt im Schlüsselbund des Desktops, der gesperrt ist oder den diese Sitzung nicht erreicht. Entsperren Sie den Schlüsselbund (oder starten Sie ORVIX in einer Sitzung, die ihn hat) und versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>SecuritySettingsPage</name>
    <message>
        <source>Security Settings</source>
        <translation>Sicherheitseinstellungen</translation>
    </message>
    <message>
        <source>Certificates</source>
        <translation>Zertifikate</translation>
    </message>
    <message>
        <source>CA certificate file</source>
        <translation>CA-Zertifikatsdatei</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Choose CA certificate file</source>
        <translation>CA-Zertifikatsdatei wählen</translation>
    </message>
    <message>
        <source>CA certificate folder</source>
        <translation>CA-Zertifikatsordner</translation>
    </message>
    <message>
        <source>Choose CA certificate folder</source>
        <translation>CA-Zertifikatsordner wählen</translation>
    </message>
    <message>
        <source>SSL/TLS</source>
        <translation>SSL/TLS</translation>
    </message>
    <message>
        <source>Allow self signed certificates</source>
        <translation>Selbstsignierte Zertifikate erlauben</translation>
    </message>
    <message>
        <source>Allow expired certificates</source>
        <translation>Abgelaufene Zertifikate erlauben</translation>
    </message>
    <message>
        <source>Allow host name mismatch</source>
        <translation>Abweichenden Hostnamen erlauben</translation>
    </message>
    <message>
        <source>Ignore all SSL/TLS errors</source>
        <translation>Alle SSL/TLS-Fehler ignorieren</translation>
    </message>
    <message>
        <source>Password Protection</source>
        <translation>Passwortschutz</translation>
    </message>
    <message>
        <source>Set Password</source>
        <translation>Passwort festlegen</translation>
    </message>
    <message>
        <source>Remove Password</source>
        <translation>Passwort entfernen</translation>
    </message>
    <message>
        <source>Protected features:</source>
        <translation>Geschützte Funktionen:</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Station Manager</source>
        <translation>Stations-Manager</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Zeitplaner</translation>
    </message>
    <message>
        <source>Server Manager</source>
        <translation>Server-Manager</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Effekte</translation>
    </message>
    <message>
        <source>Encoder Manager</source>
        <translation>Encoder-Manager</translation>
    </message>
    <message>
        <source>Mixer</source>
        <translation>Mixer</translation>
    </message>
    <message>
        <source>Password is set.</source>
        <translation>Passwort ist festgelegt.</translation>
    </message>
    <message>
        <source>No password set.</source>
        <translation>Kein Passwort festgelegt.</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Passwort ändern</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>The password file could not be removed.
It may be read-only or write-protected.
Please ask your system administrator to remove the file:
%1</source>
        <translation>Die Passwortdatei konnte nicht entfernt werden.
Sie ist möglicherweise schreibgeschützt.
Bitte bitten Sie Ihren Systemadministrator, die Datei zu entfernen:
%1</translation>
    </message>
    <message>
        <source>Open Certificate File</source>
        <translation>Zertifikatsdatei öffnen</translation>
    </message>
    <message>
        <source>Open Certificate Folder</source>
        <translation>Zertifikatsordner öffnen</translation>
    </message>
</context>
<context>
    <name>ServerWindow</name>
    <message>
        <source>ORVIX Server Manager</source>
        <translation>ORVIX Server-Manager</translation>
    </message>
    <message>
        <source>Server List</source>
        <translation>Serverliste</translation>
    </message>
    <message>
        <source>Import from VELN</source>
        <translation>Aus VELN importieren</translation>
    </message>
    <message>
        <source>Import servers from a VELN configuration file</source>
        <translation>Server aus einer VELN-Konfigurationsdatei importieren</translation>
    </message>
    <message>
        <source>Import from VELN config</source>
        <translation>Aus VELN-Konfiguration importieren</translation>
    </message>
    <message>
        <source>Sort by name (A-Z)</source>
        <translation>Nach Name sortieren (A–Z)</translation>
    </message>
    <message>
        <source>Sort servers by name (A-Z)</source>
        <translation>Server nach Name sortieren (A–Z)</translation>
    </message>
    <message>
        <source>Sort by name (Z-A)</source>
        <translation>Nach Name sortieren (Z–A)</translation>
    </message>
    <message>
        <source>Sort servers by name (Z-A)</source>
        <translation>Server nach Name sortieren (Z–A)</translation>
    </message>
    <message>
        <source>Servers</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Add new server</source>
        <translation>Neuen Server hinzufügen</translation>
    </message>
    <message>
        <source>Add server</source>
        <translation>Server hinzufügen</translation>
    </message>
    <message>
        <source>Duplicate the selected server</source>
        <translation>Ausgewählten Server duplizieren</translation>
    </message>
    <message>
        <source>Duplicate server</source>
        <translation>Server duplizieren</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Delete selected server</source>
        <translation>Ausgewählten Server löschen</translation>
    </message>
    <message>
        <source>Delete server</source>
        <translation>Server löschen</translation>
    </message>
    <message>
        <source>Server Name</source>
        <translation>Servername</translation>
    </message>
    <message>
        <source>Server Type</source>
        <translation>Servertyp</translation>
    </message>
    <message>
        <source>Icecast</source>
        <translation>Icecast</translation>
    </message>
    <message>
        <source>Shoutcast</source>
        <translation>Shoutcast</translation>
    </message>
    <message>
        <source>WebRTC</source>
        <translation>WebRTC</translation>
    </message>
    <message>
        <source>RTMP</source>
        <translation>RTMP</translation>
    </message>
    <message>
        <source>Stream audio + still image to an RTMP(S) video server</source>
        <translation>Audio + Standbild an einen RTMP(S)-Videoserver streamen</translation>
    </message>
    <message>
        <source>ORVIX Link</source>
        <translation>ORVIX Link</translation>
    </message>
    <message>
        <source>Add New Server</source>
        <translation>Neuen Server hinzufügen</translation>
    </message>
    <message>
        <source> Test Connection</source>
        <translation> Verbindung testen</translation>
    </message>
    <message>
        <source>Test connection</source>
        <translation>Verbindung testen</translation>
    </message>
    <message>
        <source>Server Information</source>
        <translation>Serverinformationen</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Mountpoint</source>
        <translation>Mountpoint</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Show/Hide password</source>
        <translation>Passwort ein-/ausblenden</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Passwort anzeigen</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Activate this if you want to use the older SOURCE protocol instead of the newer PUT protocol</source>
        <translation>Aktivieren, um das ältere SOURCE-Protokoll statt des neueren PUT-Protokolls zu verwenden</translation>
    </message>
    <message>
        <source>Use legacy icecast protocol</source>
        <translation>Altes Icecast-Protokoll verwenden</translation>
    </message>
    <message>
        <source>This feature is not supported by every server</source>
        <translation>Diese Funktion wird nicht von jedem Server unterstützt</translation>
    </message>
    <message>
        <source>Enable encryption (SSL/TLS)</source>
        <translation>Verschlüsselung aktivieren (SSL/TLS)</translation>
    </message>
    <message>
        <source>Send song updates as ICY inline metadata within the audio stream instead of using the HTTP admin API</source>
        <translation>Songaktualisierungen als ICY-Inline-Metadaten im Audiostream senden statt über die HTTP-Admin-API</translation>
    </message>
    <message>
        <source>Use inline ICY metadata</source>
        <translation>ICY-Inline-Metadaten verwenden</translation>
    </message>
    <message>
        <source>Revoke certificate trust</source>
        <translation>Zertifikatsvertrauen widerrufen</translation>
    </message>
    <message>
        <source>Custom Listeners URL (optional)</source>
        <translation>Eigene Hörer-URL (optional)</translation>
    </message>
    <message>
        <source>Custom Listeners Mountpoint (optional)</source>
        <translation>Eigener Hörer-Mountpoint (optional)</translation>
    </message>
    <message>
        <source>ICY Metadata (optional)</source>
        <translation>ICY-Metadaten (optional)</translation>
    </message>
    <message>
        <source>Station name</source>
        <translation>Stationsname</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>Genre</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Make station public</source>
        <translation>Station öffentlich machen</translation>
    </message>
    <message>
        <source>DJ / User ID (optional)</source>
        <translation>DJ-/Benutzer-ID (optional)</translation>
    </message>
    <message>
        <source>Stream ID (optional)</source>
        <translation>Stream-ID (optional)</translation>
    </message>
    <message>
        <source>IRC</source>
        <translation>IRC</translation>
    </message>
    <message>
        <source>ICQ</source>
        <translation>ICQ</translation>
    </message>
    <message>
        <source>AIM</source>
        <translation>AIM</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>WebRTC (WHIP) URL</source>
        <translation>WebRTC-URL (WHIP)</translation>
    </message>
    <message>
        <source>ICE Server (optional)</source>
        <translation>ICE-Server (optional)</translation>
    </message>
    <message>
        <source>Bearer token (optional)</source>
        <translation>Bearer-Token (optional)</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>Serveradresse</translation>
    </message>
    <message>
        <source>Server URL</source>
        <translation>Server-URL</translation>
    </message>
    <message>
        <source>Use rtmps:// instead of rtmp:// for a TLS-encrypted connection.</source>
        <translation>rtmps:// statt rtmp:// für eine TLS-verschlüsselte Verbindung verwenden.</translation>
    </message>
    <message>
        <source>Stream key</source>
        <translation>Stream-Key</translation>
    </message>
    <message>
        <source>Show/Hide stream key</source>
        <translation>Stream-Key ein-/ausblenden</translation>
    </message>
    <message>
        <source>Show stream key</source>
        <translation>Stream-Key anzeigen</translation>
    </message>
    <message>
        <source>Video image (ORVIX is audio-only)</source>
        <translation>Videobild (ORVIX überträgt nur Audio)</translation>
    </message>
    <message>
        <source>Still image</source>
        <translation>Standbild</translation>
    </message>
    <message>
        <source>Still image file path</source>
        <translation>Pfad der Standbilddatei</translation>
    </message>
    <message>
        <source>Path to image file (PNG/JPG)</source>
        <translation>Pfad zur Bilddatei (PNG/JPG)</translation>
    </message>
    <message>
        <source>Browse for still image</source>
        <translation>Standbild suchen</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source>Use current track cover art</source>
        <translation>Cover des aktuellen Tracks verwenden</translation>
    </message>
    <message>
        <source>Black image only</source>
        <translation>Nur schwarzes Bild</translation>
    </message>
    <message>
        <source>Note: RTMP only supports the AAC codec. Pair this server with an AAC encoder preset in the Station Manager.</source>
        <translation>Hinweis: RTMP unterstützt nur den AAC-Codec. Kombinieren Sie diesen Server im Stations-Manager mit einem AAC-Encoder-Preset.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save &amp;&amp; Close</source>
        <translation>Speichern &amp;&amp; Schließen</translation>
    </message>
    <message>
        <source>Making changes to Server settings is not allowed while streaming.</source>
        <translation>Servereinstellungen können beim Streamen nicht geändert werden.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Please note that encryption is not fully supported in Icecast 2.4.x.

After a disconnect, the server may not close the connection properly, which can cause the next connection attempt to fail until the server is restarted or several minutes have passed.

If you are using Icecast 2.4.x, please consider upgrading to Icecast 2.5.x or Icecast-kh.</source>
        <translation>Bitte beachten Sie, dass Verschlüsselung in Icecast 2.4.x nicht vollständig unterstützt wird.

Nach einer Trennung schließt der Server die Verbindung möglicherweise nicht richtig, sodass der nächste Verbindungsversuch fehlschlagen kann, bis der Server neu gestartet wird oder einige Minuten vergangen sind.

Wenn Sie Icecast 2.4.x verwenden, sollten Sie ein Upgrade auf Icecast 2.5.x oder Icecast-kh erwägen.</translation>
    </message>
    <message>
        <source>The legacy icecast protocol cannot be used while ICY metadata for song updates is enabled.

Please disable ICY metadata to use the legacy protocol.</source>
        <translation>Das alte Icecast-Protokoll kann nicht verwendet werden, solange ICY-Metadaten für Songaktualisierungen aktiviert sind.

Bitte deaktivieren Sie die ICY-Metadaten, um das alte Protokoll zu verwenden.</translation>
    </message>
    <message>
        <source>ICY metadata for song updates is not available when using the legacy icecast protocol.

Please disable the legacy protocol to use this feature.</source>
        <translation>ICY-Metadaten für Songaktualisierungen sind mit dem alten Icecast-Protokoll nicht verfügbar.

Bitte deaktivieren Sie das alte Protokoll, um diese Funktion zu verwenden.</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>Hide %1</source>
        <translation>%1 ausblenden</translation>
    </message>
    <message>
        <source>Show %1</source>
        <translation>%1 anzeigen</translation>
    </message>
    <message>
        <source>password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>stream key</source>
        <translation>Stream-Key</translation>
    </message>
    <message>
        <source>No image selected</source>
        <translation>Kein Bild ausgewählt</translation>
    </message>
    <message>
        <source>Could not load image</source>
        <translation>Bild konnte nicht geladen werden</translation>
    </message>
    <message>
        <source>Select still image</source>
        <translation>Standbild auswählen</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.bmp)</source>
        <translation>Bilder (*.png *.jpg *.jpeg *.bmp)</translation>
    </message>
    <message>
        <source>No server URL specified.</source>
        <translation>Keine Server-URL angegeben.</translation>
    </message>
    <message>
        <source>The RTMP server URL must start with rtmp:// (or rtmps:// for an encrypted, TLS connection).</source>
        <translation>Die RTMP-Server-URL muss mit rtmp:// beginnen (oder rtmps:// für eine verschlüsselte TLS-Verbindung).</translation>
    </message>
    <message>
        <source>The RTMP server URL must not contain spaces.</source>
        <translation>Die RTMP-Server-URL darf keine Leerzeichen enthalten.</translation>
    </message>
    <message>
        <source>The RTMP server URL is invalid.
Expected format: rtmp://host[:port]/app (or rtmps://... for TLS).</source>
        <translation>Die RTMP-Server-URL ist ungültig.
Erwartetes Format: rtmp://host[:port]/app (oder rtmps://... für TLS).</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>No servers available.
Please add at least one server.</source>
        <translation>Keine Server verfügbar.
Bitte fügen Sie mindestens einen Server hinzu.</translation>
    </message>
    <message>
        <source>The port of server %1 must be in the range of 1 to 65535.</source>
        <translation>Der Port von Server %1 muss im Bereich von 1 bis 65535 liegen.</translation>
    </message>
    <message>
        <source>No server address for server %1 specified.</source>
        <translation>Keine Serveradresse für Server %1 angegeben.</translation>
    </message>
    <message>
        <source>No password for server %1 specified.</source>
        <translation>Kein Passwort für Server %1 angegeben.</translation>
    </message>
    <message>
        <source>No mountpoint specified for server %1.</source>
        <translation>Kein Mountpoint für Server %1 angegeben.</translation>
    </message>
    <message>
        <source>No username specified for server %1.
Try user name &quot;source&quot; if you don&apos;t know what to use.</source>
        <translation>Kein Benutzername für Server %1 angegeben.
Versuchen Sie den Benutzernamen „source“, wenn Sie nicht wissen, was Sie verwenden sollen.</translation>
    </message>
    <message>
        <source>The custom listeners URL must start with http:// or https://.</source>
        <translation>Die eigene Hörer-URL muss mit http:// oder https:// beginnen.</translation>
    </message>
    <message>
        <source>The custom listeners URL must end with /status-json.xsl or
 /status2.xsl.</source>
        <translation>Die eigene Hörer-URL muss auf /status-json.xsl oder
 /status2.xsl enden.</translation>
    </message>
    <message>
        <source>The stream ID of server %1 must be either empty or a number higher than 0.</source>
        <translation>Die Stream-ID von Server %1 muss entweder leer oder eine Zahl größer als 0 sein.</translation>
    </message>
    <message>
        <source>The custom listeners URL must end with /7.html (Shoutcast V1) or contain /stats?sid (Shoutcast V2).</source>
        <translation>Die eigene Hörer-URL muss auf /7.html enden (Shoutcast V1) oder /stats?sid enthalten (Shoutcast V2).</translation>
    </message>
    <message>
        <source>No WHIP URL for server %1 specified.</source>
        <translation>Keine WHIP-URL für Server %1 angegeben.</translation>
    </message>
    <message>
        <source>No port for server %1 specified.</source>
        <translation>Kein Port für Server %1 angegeben.</translation>
    </message>
    <message>
        <source>A password is required for server %1.</source>
        <translation>Für Server %1 ist ein Passwort erforderlich.</translation>
    </message>
    <message>
        <source>Server %1: %2</source>
        <translation>Server %1: %2</translation>
    </message>
    <message>
        <source>No stream key for server %1 specified.</source>
        <translation>Kein Stream-Key für Server %1 angegeben.</translation>
    </message>
    <message>
        <source>Server %1 is set to use a still image for the video track, but no image file is selected.
Choose an image file, or select &quot;Use current track cover art&quot; or &quot;Black image only&quot;.</source>
        <translation>Server %1 soll ein Standbild für die Videospur verwenden, aber es ist keine Bilddatei ausgewählt.
Wählen Sie eine Bilddatei oder „Cover des aktuellen Tracks verwenden“ bzw. „Nur schwarzes Bild“.</translation>
    </message>
    <message>
        <source>Server cannot be renamed or deleted because it is used for Station %1.</source>
        <translation>Der Server kann nicht umbenannt oder gelöscht werden, da er für Station %1 verwendet wird.</translation>
    </message>
    <message>
        <source>New Server</source>
        <translation>Neuer Server</translation>
    </message>
    <message>
        <source>%1 deleted. The server list is empty.</source>
        <translation>%1 gelöscht. Die Serverliste ist leer.</translation>
    </message>
    <message>
        <source>%1 deleted. Selected: %2</source>
        <translation>%1 gelöscht. Ausgewählt: %2</translation>
    </message>
    <message>
        <source>Server name cannot be empty.</source>
        <translation>Der Servername darf nicht leer sein.</translation>
    </message>
    <message>
        <source>Server name %1 already exists.</source>
        <translation>Der Servername %1 existiert bereits.</translation>
    </message>
    <message>
        <source>Invalid server type selected.</source>
        <translation>Ungültiger Servertyp ausgewählt.</translation>
    </message>
    <message>
        <source>Connection successful</source>
        <translation>Verbindung erfolgreich</translation>
    </message>
    <message>
        <source>Success!

Connection to ORVIX Link server established and authenticated.

</source>
        <translation>Erfolg!

Verbindung zum ORVIX Link-Server hergestellt und authentifiziert.

</translation>
    </message>
    <message>
        <source>Connection failed</source>
        <translation>Verbindung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Failed!

Server rejected the connection:
%1</source>
        <translation>Fehlgeschlagen!

Der Server hat die Verbindung abgelehnt:
%1</translation>
    </message>
    <message>
        <source>Success!

Connection to server established.

</source>
        <translation>Erfolg!

Verbindung zum Server hergestellt.

</translation>
    </message>
    <message>
        <source>Failed!

Connection to server failed.

</source>
        <translation>Fehlgeschlagen!

Verbindung zum Server fehlgeschlagen.

</translation>
    </message>
    <message>
        <source>Reason:
Wrong password or username supplied.</source>
        <translation>Grund:
Falsches Passwort oder falscher Benutzername angegeben.</translation>
    </message>
    <message>
        <source>Mount point is already in use.</source>
        <translation>Der Mountpoint wird bereits verwendet.</translation>
    </message>
    <message>
        <source>The server returned an unexpected answer. See below message for details

</source>
        <translation>Der Server hat eine unerwartete Antwort gesendet. Details siehe Meldung unten

</translation>
    </message>
    <message>
        <source>Failed!

Could not establish a connection to server.

</source>
        <translation>Fehlgeschlagen!

Es konnte keine Verbindung zum Server hergestellt werden.

</translation>
    </message>
    <message>
        <source>Please check the server address and port settings.

</source>
        <translation>Bitte prüfen Sie die Einstellungen für Serveradresse und Port.

</translation>
    </message>
    <message>
        <source>Note: RTMPS often uses a different port than plain RTMP (commonly 443 instead of 1935). Verify the port with your streaming provider.

</source>
        <translation>Hinweis: RTMPS verwendet oft einen anderen Port als einfaches RTMP (meist 443 statt 1935). Prüfen Sie den Port bei Ihrem Streaming-Anbieter.

</translation>
    </message>
    <message>
        <source>Failed!

A connection could be established but the server closed the connection without sending a response.

</source>
        <translation>Fehlgeschlagen!

Es konnte eine Verbindung hergestellt werden, aber der Server hat sie ohne Antwort geschlossen.

</translation>
    </message>
    <message>
        <source>This can happen if you are trying to connect to a SSL/TLS server but encryption is disabled.
</source>
        <translation>Das kann passieren, wenn Sie sich mit einem SSL/TLS-Server verbinden, die Verschlüsselung aber deaktiviert ist.
</translation>
    </message>
    <message>
        <source>Please enable TLS/SSL encryption and try again.

</source>
        <translation>Bitte aktivieren Sie die TLS/SSL-Verschlüsselung und versuchen Sie es erneut.

</translation>
    </message>
    <message>
        <source>This can happen if you are trying to connect to a Shoutcast 1 server which is already in use.

</source>
        <translation>Das kann passieren, wenn Sie sich mit einem Shoutcast-1-Server verbinden, der bereits belegt ist.

</translation>
    </message>
    <message>
        <source>Error details:
%1</source>
        <translation>Fehlerdetails:
%1</translation>
    </message>
    <message>
        <source>Failed!

Connection to server timed out.

</source>
        <translation>Fehlgeschlagen!

Zeitüberschreitung bei der Verbindung zum Server.

</translation>
    </message>
    <message>
        <source>This can happen if you have SSL/TLS encryption enabled but the server does not support it.

</source>
        <translation>Das kann passieren, wenn Sie SSL/TLS-Verschlüsselung aktiviert haben, der Server sie aber nicht unterstützt.

</translation>
    </message>
    <message>
        <source>Please disable TLS/SSL encryption and try again.

</source>
        <translation>Bitte deaktivieren Sie die TLS/SSL-Verschlüsselung und versuchen Sie es erneut.

</translation>
    </message>
    <message>
        <source>Testing...</source>
        <translation>Test läuft...</translation>
    </message>
    <message>
        <source>Failed!

The connection test could not be started.

</source>
        <translation>Fehlgeschlagen!

Der Verbindungstest konnte nicht gestartet werden.

</translation>
    </message>
    <message>
        <source>Failed!

The server did not answer in time.

</source>
        <translation>Fehlgeschlagen!

Der Server hat nicht rechtzeitig geantwortet.

</translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation>Verbindung testen</translation>
    </message>
    <message>
        <source>No new servers found to import. All servers from the VELN configuration already exist.</source>
        <translation>Keine neuen Server zum Importieren gefunden. Alle Server aus der VELN-Konfiguration existieren bereits.</translation>
    </message>
    <message>
        <source>Select VELN Configuration File</source>
        <translation>VELN-Konfigurationsdatei auswählen</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Import Error</source>
        <translation>Importfehler</translation>
    </message>
    <message>
        <source>Could not read servers from the selected file.

Please make sure the file is a valid VELN configuration.</source>
        <translation>Aus der gewählten Datei konnten keine Server gelesen werden.

Bitte stellen Sie sicher, dass die Datei eine gültige VELN-Konfiguration ist.</translation>
    </message>
    <message>
        <source>Import from Default Location</source>
        <translation>Vom Standardort importieren</translation>
    </message>
    <message>
        <source>Select Config File...</source>
        <translation>Konfigurationsdatei wählen...</translation>
    </message>
    <message>
        <source>A VELN configuration was found at the default location.
How would you like to import servers?</source>
        <translation>Am Standardort wurde eine VELN-Konfiguration gefunden.
Wie möchten Sie die Server importieren?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>The server settings could not be written to the settings file:

%1</source>
        <translation>Die Servereinstellungen konnten nicht in die Einstellungsdatei geschrieben werden:

%1</translation>
    </message>
</context>
<context>
    <name>SettingsManager</name>
    <message>
        <source>Connect all Stations</source>
        <translation>Alle Stationen verbinden</translation>
    </message>
    <message>
        <source>Disconnect all Stations</source>
        <translation>Alle Stationen trennen</translation>
    </message>
    <message>
        <source>Connect/Disconnect all Stations</source>
        <translation>Alle Stationen verbinden/trennen</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>Aufnahme starten</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Aufnahme stoppen</translation>
    </message>
    <message>
        <source>Start/Stop recording</source>
        <translation>Aufnahme starten/stoppen</translation>
    </message>
    <message>
        <source>Input 1 gain</source>
        <translation>Gain Eingang 1</translation>
    </message>
    <message>
        <source>Input 2 gain</source>
        <translation>Gain Eingang 2</translation>
    </message>
    <message>
        <source>Audio Player gain</source>
        <translation>Gain Audioplayer</translation>
    </message>
    <message>
        <source>ORVIX Link gain</source>
        <translation>Gain ORVIX Link</translation>
    </message>
    <message>
        <source>Streaming gain</source>
        <translation>Streaming-Gain</translation>
    </message>
    <message>
        <source>Recording gain</source>
        <translation>Aufnahme-Gain</translation>
    </message>
    <message>
        <source>Monitor gain</source>
        <translation>Monitor-Gain</translation>
    </message>
    <message>
        <source>Master gain</source>
        <translation>Master-Gain</translation>
    </message>
    <message>
        <source>Mixer Crossfader</source>
        <translation>Mixer-Crossfader</translation>
    </message>
    <message>
        <source>Mute/Unmute input 1</source>
        <translation>Eingang 1 stummschalten/einschalten</translation>
    </message>
    <message>
        <source>Mute/Unmute input 2</source>
        <translation>Eingang 2 stummschalten/einschalten</translation>
    </message>
    <message>
        <source>Mute/Unmute Audio Player</source>
        <translation>Audioplayer stummschalten/einschalten</translation>
    </message>
    <message>
        <source>Mute/Unmute ORVIX Link</source>
        <translation>ORVIX Link stummschalten/einschalten</translation>
    </message>
    <message>
        <source>Mute/Unmute Streaming</source>
        <translation>Streaming stummschalten/einschalten</translation>
    </message>
    <message>
        <source>Mute/Unmute Recording</source>
        <translation>Aufnahme stummschalten/einschalten</translation>
    </message>
    <message>
        <source>Mute/Unmute Monitor</source>
        <translation>Monitor stummschalten/einschalten</translation>
    </message>
    <message>
        <source>Deck A Play/Pause</source>
        <translation>Deck A Wiedergabe/Pause</translation>
    </message>
    <message>
        <source>Deck A Stop</source>
        <translation>Deck A Stopp</translation>
    </message>
    <message>
        <source>Deck A Volume</source>
        <translation>Deck A Lautstärke</translation>
    </message>
    <message>
        <source>Deck A Live</source>
        <translation>Deck A Live</translation>
    </message>
    <message>
        <source>Deck B Play/Pause</source>
        <translation>Deck B Wiedergabe/Pause</translation>
    </message>
    <message>
        <source>Deck B Stop</source>
        <translation>Deck B Stopp</translation>
    </message>
    <message>
        <source>Deck B Volume</source>
        <translation>Deck B Lautstärke</translation>
    </message>
    <message>
        <source>Deck B Live</source>
        <translation>Deck B Live</translation>
    </message>
    <message>
        <source>Start/Stop Show</source>
        <translation>Show starten/stoppen</translation>
    </message>
    <message>
        <source>Audio Player Crossfader</source>
        <translation>Audioplayer-Crossfader</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>The password settings cannot be changed because the file or its folder is not writable.

Please check the permissions for:
%1</source>
        <translation>Die Passworteinstellungen können nicht geändert werden, da die Datei oder ihr Ordner nicht beschreibbar ist.

Bitte prüfen Sie die Berechtigungen für:
%1</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Invalid URL</source>
        <translation>Ungültige URL</translation>
    </message>
    <message>
        <source>%1 is not a valid URL.
Please enter a valid URL.</source>
        <translation>%1 ist keine gültige URL.
Bitte geben Sie eine gültige URL ein.</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>ORVIX Settings</source>
        <translation>ORVIX Einstellungen</translation>
    </message>
    <message>
        <source>Settings pages</source>
        <translation>Einstellungsseiten</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Stream</source>
        <translation>Stream</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <source>Song update</source>
        <translation>Songaktualisierung</translation>
    </message>
    <message>
        <source>Song protocol</source>
        <translation>Songprotokoll</translation>
    </message>
    <message>
        <source>Audio Player</source>
        <translation>Audioplayer</translation>
    </message>
    <message>
        <source>Network Control</source>
        <translation>Netzwerksteuerung</translation>
    </message>
    <message>
        <source>ORVIX Remote</source>
        <translation>ORVIX Remote</translation>
    </message>
    <message>
        <source>MIDI Control</source>
        <translation>MIDI-Steuerung</translation>
    </message>
    <message>
        <source>ORVIX Link</source>
        <translation>ORVIX Link</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Benachrichtigungen</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Sicherheit</translation>
    </message>
    <message>
        <source>Misc</source>
        <translation>Sonstiges</translation>
    </message>
    <message>
        <source>Settings page</source>
        <translation>Einstellungsseite</translation>
    </message>
    <message>
        <source>Certificate Files (*.pem *.crt *.cer)</source>
        <translation>Zertifikatsdateien (*.pem *.crt *.cer)</translation>
    </message>
    <message>
        <source>Settings Not Saved</source>
        <translation>Einstellungen nicht gespeichert</translation>
    </message>
    <message>
        <source>The settings could not be written to the settings file.

%1</source>
        <translation>Die Einstellungen konnten nicht in die Einstellungsdatei geschrieben werden.

%1</translation>
    </message>
</context>
<context>
    <name>ShowFile</name>
    <message>
        <source>The file is too large to be a show.</source>
        <translation>Die Datei ist zu groß für eine Show.</translation>
    </message>
    <message>
        <source>The file holds no show.</source>
        <translation>Die Datei enthält keine Show.</translation>
    </message>
</context>
<context>
    <name>ShowListController</name>
    <message>
        <source>Auto crossfade is enabled and will take effect once a show is playing.</source>
        <translation>Die Auto-Überblendung ist aktiviert und wirkt, sobald eine Show läuft.</translation>
    </message>
    <message>
        <source>[Unresolved]</source>
        <translation>[Nicht aufgelöst]</translation>
    </message>
    <message>
        <source>Added &quot;%1&quot; to Show List.</source>
        <translation>„%1“ zur Showliste hinzugefügt.</translation>
    </message>
    <message numerus="yes">
        <source>Added %n track(s) to Show List.</source>
        <translation>
            <numerusform>%n Track zur Showliste hinzugefügt.</numerusform>
            <numerusform>%n Tracks zur Showliste hinzugefügt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove Tracks</source>
        <translation>Tracks entfernen</translation>
    </message>
    <message numerus="yes">
        <source>Do you really want to remove %n track(s) from the Show List?</source>
        <translation>
            <numerusform>Möchten Sie %n Track wirklich aus der Showliste entfernen?</numerusform>
            <numerusform>Möchten Sie %n Tracks wirklich aus der Showliste entfernen?</numerusform>
        </translation>
    </message>
    <message>
        <source>Both decks are playing. Use the right-click menu to choose a deck.</source>
        <translation>Beide Decks spielen. Wählen Sie über das Rechtsklickmenü ein Deck.</translation>
    </message>
    <message>
        <source>Load to Deck A</source>
        <translation>In Deck A laden</translation>
    </message>
    <message>
        <source>Load to Deck B</source>
        <translation>In Deck B laden</translation>
    </message>
    <message>
        <source>Play Show from Here</source>
        <translation>Show ab hier abspielen</translation>
    </message>
    <message>
        <source>Track Properties...</source>
        <translation>Track-Eigenschaften...</translation>
    </message>
    <message>
        <source>Remove from Show</source>
        <translation>Aus Show entfernen</translation>
    </message>
    <message>
        <source>New Show</source>
        <translation>Neue Show</translation>
    </message>
    <message>
        <source>New Show from Playlist (M3U)...</source>
        <translation>Neue Show aus Playlist (M3U)...</translation>
    </message>
    <message>
        <source>Add Playlist (M3U) to Show...</source>
        <translation>Playlist (M3U) zur Show hinzufügen...</translation>
    </message>
    <message>
        <source>Load Show...</source>
        <translation>Show laden...</translation>
    </message>
    <message>
        <source>Save Show</source>
        <translation>Show speichern</translation>
    </message>
    <message>
        <source>Save Show As...</source>
        <translation>Show speichern unter...</translation>
    </message>
    <message numerus="yes">
        <source>%n track(s) | Total: %1</source>
        <translation>
            <numerusform>%n Track | Gesamt: %1</numerusform>
            <numerusform>%n Tracks | Gesamt: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ShowListItemDelegate</name>
    <message>
        <source>Loaded on Deck A and Deck B</source>
        <translation>In Deck A und Deck B geladen</translation>
    </message>
    <message>
        <source>Loaded on Deck A</source>
        <translation>In Deck A geladen</translation>
    </message>
    <message>
        <source>Loaded on Deck B</source>
        <translation>In Deck B geladen</translation>
    </message>
</context>
<context>
    <name>ShowListWidget</name>
    <message>
        <source>Show list</source>
        <translation>Showliste</translation>
    </message>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>Deck</source>
        <translation>Deck</translation>
    </message>
    <message>
        <source>Cover</source>
        <translation>Cover</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Interpret</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>Album</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Tags</translation>
    </message>
    <message>
        <source>LUFS</source>
        <translation>LUFS</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Show list actions</source>
        <translation>Aktionen der Showliste</translation>
    </message>
    <message>
        <source>Show list menu</source>
        <translation>Menü der Showliste</translation>
    </message>
    <message>
        <source>Show List</source>
        <translation>Showliste</translation>
    </message>
    <message>
        <source>Play / stop show list playback</source>
        <translation>Wiedergabe der Showliste starten/stoppen</translation>
    </message>
    <message>
        <source>Play Show</source>
        <translation>Show abspielen</translation>
    </message>
    <message>
        <source>Playback order for show list</source>
        <translation>Wiedergabereihenfolge der Showliste</translation>
    </message>
    <message>
        <source>Playback order</source>
        <translation>Wiedergabereihenfolge</translation>
    </message>
    <message>
        <source>Sequential</source>
        <translation>Der Reihe nach</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Zufällig</translation>
    </message>
    <message>
        <source>What happens after the last track of the show</source>
        <translation>Was nach dem letzten Track der Show passiert</translation>
    </message>
    <message>
        <source>End of show action</source>
        <translation>Aktion am Showende</translation>
    </message>
    <message>
        <source>Repeat show</source>
        <translation>Show wiederholen</translation>
    </message>
    <message>
        <source>Stop show</source>
        <translation>Show stoppen</translation>
    </message>
    <message>
        <source>Stop and disconnect</source>
        <translation>Stoppen und trennen</translation>
    </message>
    <message>
        <source>Skip to next track in show list</source>
        <translation>Zum nächsten Track der Showliste springen</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>Nächster Track</translation>
    </message>
    <message>
        <source>Pause show after current track</source>
        <translation>Show nach dem aktuellen Track pausieren</translation>
    </message>
    <message>
        <source>0 tracks | Total: 00:00</source>
        <translation>0 Tracks | Gesamt: 00:00</translation>
    </message>
    <message>
        <source>Remove selected tracks from show list</source>
        <translation>Ausgewählte Tracks aus der Showliste entfernen</translation>
    </message>
    <message>
        <source>Remove selected tracks</source>
        <translation>Ausgewählte Tracks entfernen</translation>
    </message>
    <message>
        <source>Stop Show</source>
        <translation>Show stoppen</translation>
    </message>
    <message>
        <source>Stop show list playback</source>
        <translation>Wiedergabe der Showliste stoppen</translation>
    </message>
    <message>
        <source>Play show list playback</source>
        <translation>Wiedergabe der Showliste starten</translation>
    </message>
    <message>
        <source>Continue show playback</source>
        <translation>Show-Wiedergabe fortsetzen</translation>
    </message>
    <message>
        <source>Show is paused</source>
        <translation>Show ist pausiert</translation>
    </message>
    <message>
        <source>Show pauses after the current track</source>
        <translation>Show pausiert nach dem aktuellen Track</translation>
    </message>
</context>
<context>
    <name>ShowPlayback</name>
    <message>
        <source>Deck A</source>
        <translation>Deck A</translation>
    </message>
    <message>
        <source>Deck B</source>
        <translation>Deck B</translation>
    </message>
    <message>
        <source>The scheduled show could not be started: %1 could not be read.</source>
        <translation>Die geplante Show konnte nicht gestartet werden: %1 konnte nicht gelesen werden.</translation>
    </message>
    <message numerus="yes">
        <source>Show started. Skipped %n track(s) that could not be played.</source>
        <translation>
            <numerusform>Show gestartet. %n nicht abspielbarer Track übersprungen.</numerusform>
            <numerusform>Show gestartet. %n nicht abspielbare Tracks übersprungen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Show started.</source>
        <translation>Show gestartet.</translation>
    </message>
    <message>
        <source>The show could not be started: none of its tracks can be played.</source>
        <translation>Die Show konnte nicht gestartet werden: Keiner ihrer Tracks kann abgespielt werden.</translation>
    </message>
    <message>
        <source>Show paused after track. Click &quot;Continue show playback&quot; to resume.</source>
        <translation>Show nach dem Track pausiert. Klicken Sie auf „Show-Wiedergabe fortsetzen“, um fortzufahren.</translation>
    </message>
    <message>
        <source>Show playback resumed.</source>
        <translation>Show-Wiedergabe fortgesetzt.</translation>
    </message>
    <message>
        <source>Pause after current track cancelled.</source>
        <translation>Pause nach dem aktuellen Track abgebrochen.</translation>
    </message>
    <message>
        <source>Show will pause after the current track.</source>
        <translation>Die Show pausiert nach dem aktuellen Track.</translation>
    </message>
    <message>
        <source>Show stopped.</source>
        <translation>Show gestoppt.</translation>
    </message>
    <message>
        <source>Play Show</source>
        <translation>Show abspielen</translation>
    </message>
    <message>
        <source>The Show List is empty. Add tracks from the library to the Show List first.</source>
        <translation>Die Showliste ist leer. Fügen Sie zuerst Tracks aus der Bibliothek zur Showliste hinzu.</translation>
    </message>
    <message>
        <source>Next Track</source>
        <translation>Nächster Track</translation>
    </message>
    <message>
        <source>This feature only works while a show is playing.</source>
        <translation>Diese Funktion ist nur verfügbar, während eine Show läuft.</translation>
    </message>
    <message>
        <source>Pause After Track</source>
        <translation>Pause nach Track</translation>
    </message>
    <message>
        <source>Crossfading %1 to %2 (%3 s) ...</source>
        <translation>Überblendung von %1 zu %2 (%3 s) ...</translation>
    </message>
    <message>
        <source>The show stopped: it has no other track to play.</source>
        <translation>Die Show wurde gestoppt: Sie hat keinen weiteren Track zum Abspielen.</translation>
    </message>
    <message>
        <source>The show moved on to the next track.</source>
        <translation>Die Show ist zum nächsten Track gewechselt.</translation>
    </message>
</context>
<context>
    <name>SignalDetectionActions</name>
    <message>
        <source>Silence detected</source>
        <translation>Stille erkannt</translation>
    </message>
</context>
<context>
    <name>SongProtocolSettingsPage</name>
    <message>
        <source>Song Protocol Settings</source>
        <translation>Einstellungen des Songprotokolls</translation>
    </message>
    <message>
        <source>Write song protocol file</source>
        <translation>Songprotokolldatei schreiben</translation>
    </message>
    <message>
        <source>ORVIX appends a line to the protocol file every time the song is updated. The folder and file name may contain strftime placeholders (e.g. %Y for the year, %m for the month)</source>
        <translation>ORVIX hängt bei jeder Songaktualisierung eine Zeile an die Protokolldatei an. Ordner und Dateiname dürfen strftime-Platzhalter enthalten (z. B. %Y für das Jahr, %m für den Monat)</translation>
    </message>
    <message>
        <source>Protocol folder</source>
        <translation>Protokollordner</translation>
    </message>
    <message>
        <source>Destination folder for the song protocol file. You may use strftime placeholders (e.g. %Y for the year).</source>
        <translation>Zielordner für die Songprotokolldatei. Sie können strftime-Platzhalter verwenden (z. B. %Y für das Jahr).</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Choose protocol folder</source>
        <translation>Protokollordner wählen</translation>
    </message>
    <message>
        <source>Press to choose the song protocol folder</source>
        <translation>Klicken, um den Ordner des Songprotokolls zu wählen</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Name of the song protocol file. You may use strftime placeholders (e.g. %Y for the year, %m for the month).</source>
        <translation>Name der Songprotokolldatei. Sie können strftime-Platzhalter verwenden (z. B. %Y für das Jahr, %m für den Monat).</translation>
    </message>
    <message>
        <source>Preview: </source>
        <translation>Vorschau: </translation>
    </message>
    <message>
        <source>Song format (used to extract Artist and Title from the stream song string)</source>
        <translation>Songformat (zum Extrahieren von Interpret und Titel aus dem Song-Text des Streams)</translation>
    </message>
    <message>
        <source>Set the format used to extract Artist and Title from the song string</source>
        <translation>Format zum Extrahieren von Interpret und Titel aus dem Song-Text festlegen</translation>
    </message>
    <message>
        <source>CSV delimiter (a single character, or type TAB)</source>
        <translation>CSV-Trennzeichen (ein einzelnes Zeichen oder TAB eingeben)</translation>
    </message>
    <message>
        <source>Set the single character used to separate the columns in the protocol file. Type TAB for a tab delimiter.</source>
        <translation>Das einzelne Zeichen festlegen, das die Spalten in der Protokolldatei trennt. TAB für ein Tabulator-Trennzeichen eingeben.</translation>
    </message>
    <message>
        <source>Select Song Protocol Folder</source>
        <translation>Ordner des Songprotokolls wählen</translation>
    </message>
    <message>
        <source>Invalid Delimiter</source>
        <translation>Ungültiges Trennzeichen</translation>
    </message>
    <message>
        <source>The double quote cannot be the delimiter: the protocol file uses it to quote cells.
Please choose another character.</source>
        <translation>Das doppelte Anführungszeichen kann nicht das Trennzeichen sein: Die Protokolldatei setzt damit Zellen in Anführungszeichen.
Bitte wählen Sie ein anderes Zeichen.</translation>
    </message>
</context>
<context>
    <name>SongTitleService</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Failed to set port for song from network:

%1</source>
        <translation>Port für Song aus dem Netzwerk konnte nicht festgelegt werden:

%1</translation>
    </message>
    <message>
        <source>Failed to set protocol for song from network:

%1</source>
        <translation>Protokoll für Song aus dem Netzwerk konnte nicht festgelegt werden:

%1</translation>
    </message>
    <message>
        <source>Failed to start song update from network:

%1</source>
        <translation>Songaktualisierung aus dem Netzwerk konnte nicht gestartet werden:

%1</translation>
    </message>
</context>
<context>
    <name>SongUpdateSettingsPage</name>
    <message>
        <source>Song Update Settings</source>
        <translation>Einstellungen der Songaktualisierung</translation>
    </message>
    <message>
        <source>Update song from text file</source>
        <translation>Song aus Textdatei aktualisieren</translation>
    </message>
    <message>
        <source>Path to song text file</source>
        <translation>Pfad zur Song-Textdatei</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Choose song text file</source>
        <translation>Song-Textdatei wählen</translation>
    </message>
    <message>
        <source>Read Mode</source>
        <translation>Lesemodus</translation>
    </message>
    <message>
        <source>First line</source>
        <translation>Erste Zeile</translation>
    </message>
    <message>
        <source>First two lines</source>
        <translation>Erste zwei Zeilen</translation>
    </message>
    <message>
        <source>Last line</source>
        <translation>Letzte Zeile</translation>
    </message>
    <message>
        <source>Output format</source>
        <translation>Ausgabeformat</translation>
    </message>
    <message>
        <source>Update song from window title</source>
        <translation>Song aus Fenstertitel aktualisieren</translation>
    </message>
    <message>
        <source>Available Applications</source>
        <translation>Verfügbare Anwendungen</translation>
    </message>
    <message>
        <source>Selected: </source>
        <translation>Ausgewählt: </translation>
    </message>
    <message>
        <source>Update List</source>
        <translation>Liste aktualisieren</translation>
    </message>
    <message>
        <source>Update list of window titles</source>
        <translation>Liste der Fenstertitel aktualisieren</translation>
    </message>
    <message>
        <source>Remove text from title</source>
        <translation>Text aus dem Titel entfernen</translation>
    </message>
    <message>
        <source>Update song from application</source>
        <translation>Song aus Anwendung aktualisieren</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Anwendung</translation>
    </message>
    <message>
        <source>Update song from ORVIX player</source>
        <translation>Song aus ORVIX-Player aktualisieren</translation>
    </message>
    <message>
        <source>Update song from URL</source>
        <translation>Song aus URL aktualisieren</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Update interval:</source>
        <translation>Aktualisierungsintervall:</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Update song from network</source>
        <translation>Song aus Netzwerk aktualisieren</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>Input format</source>
        <translation>Eingabeformat</translation>
    </message>
    <message>
        <source>Describe the format of the input string</source>
        <translation>Format der Eingabezeichenfolge beschreiben</translation>
    </message>
    <message>
        <source>Describe how the song should be formatted</source>
        <translation>Beschreiben, wie der Song formatiert werden soll</translation>
    </message>
    <message>
        <source>Misc</source>
        <translation>Sonstiges</translation>
    </message>
    <message>
        <source>Song prefix</source>
        <translation>Song-Präfix</translation>
    </message>
    <message>
        <source>Song suffix</source>
        <translation>Song-Suffix</translation>
    </message>
    <message>
        <source>Update delay</source>
        <translation>Verzögerung</translation>
    </message>
    <message>
        <source>Enter how many seconds to wait before updatingi the song</source>
        <translation>Wie viele Sekunden vor dem Aktualisieren des Songs gewartet werden soll</translation>
    </message>
    <message>
        <source>Force UTF-8 encoding (Icecast only)</source>
        <translation>UTF-8-Kodierung erzwingen (nur Icecast)</translation>
    </message>
    <message>
        <source>Activate to tell the Icecast server that the song is UTF8 encoded</source>
        <translation>Aktivieren, um dem Icecast-Server mitzuteilen, dass der Song UTF-8-kodiert ist</translation>
    </message>
    <message>
        <source>Missing Text File Path</source>
        <translation>Pfad der Textdatei fehlt</translation>
    </message>
    <message>
        <source>Update song from text file is enabled but no text file path is set.
Please select a valid text file or disable the feature.</source>
        <translation>„Song aus Textdatei aktualisieren“ ist aktiviert, aber kein Pfad zur Textdatei ist festgelegt.
Bitte wählen Sie eine gültige Textdatei oder deaktivieren Sie die Funktion.</translation>
    </message>
    <message>
        <source>Missing URL</source>
        <translation>URL fehlt</translation>
    </message>
    <message>
        <source>Update song from URL is enabled but no URL is set.
Please enter a valid URL or disable the feature.</source>
        <translation>„Song aus URL aktualisieren“ ist aktiviert, aber keine URL ist festgelegt.
Bitte geben Sie eine gültige URL ein oder deaktivieren Sie die Funktion.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keines</translation>
    </message>
    <message>
        <source>Invalid Format</source>
        <translation>Ungültiges Format</translation>
    </message>
    <message>
        <source>Format must contain %ARTIST%, %TITLE% or both.</source>
        <translation>Das Format muss %ARTIST%, %TITLE% oder beides enthalten.</translation>
    </message>
    <message>
        <source>Only %TITLE% and %ARTIST% placeholders are supported.</source>
        <translation>Nur die Platzhalter %TITLE% und %ARTIST% werden unterstützt.</translation>
    </message>
    <message>
        <source>Accessibility Permission Required</source>
        <translation>Bedienungshilfen-Berechtigung erforderlich</translation>
    </message>
    <message>
        <source>Please grant accessibility permission to the application to update the song from window titles.

 After granting the permission, please click on the Update List button.</source>
        <translation>Bitte erteilen Sie der Anwendung die Bedienungshilfen-Berechtigung, um den Song aus Fenstertiteln zu aktualisieren.

Klicken Sie nach dem Erteilen der Berechtigung auf die Schaltfläche „Liste aktualisieren“.</translation>
    </message>
    <message>
        <source>Select Song File</source>
        <translation>Song-Datei wählen</translation>
    </message>
    <message>
        <source>Invalid Port</source>
        <translation>Ungültiger Port</translation>
    </message>
    <message>
        <source>Port must be between 1 and 65535.</source>
        <translation>Der Port muss zwischen 1 und 65535 liegen.</translation>
    </message>
</context>
<context>
    <name>SoundboardButton</name>
    <message>
        <source>Pad %1, empty</source>
        <translation>Pad %1, leer</translation>
    </message>
    <message>
        <source>Pad %1: %2</source>
        <translation>Pad %1: %2</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Wird verbunden...</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>Spielt</translation>
    </message>
    <message>
        <source>Analyzing...</source>
        <translation>Wird analysiert...</translation>
    </message>
    <message>
        <source>Stream</source>
        <translation>Stream</translation>
    </message>
    <message>
        <source>Clear Pad</source>
        <translation>Pad leeren</translation>
    </message>
    <message>
        <source>Cannot Load Multiple Tracks</source>
        <translation>Mehrere Tracks nicht ladbar</translation>
    </message>
    <message>
        <source>A soundboard pad can only hold one track at a time. Please drag a single track.</source>
        <translation>Ein Soundboard-Pad kann nur einen Track gleichzeitig aufnehmen. Bitte ziehen Sie einen einzelnen Track.</translation>
    </message>
</context>
<context>
    <name>SoundboardWidget</name>
    <message>
        <source>Sound Board banks</source>
        <translation>Soundboard-Bänke</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>Loudness normalization gain applied to the last triggered pad</source>
        <translation>Gain der Lautheitsnormalisierung, angewendet auf das zuletzt ausgelöste Pad</translation>
    </message>
    <message>
        <source>Enable to include the Sound Board in the live mix</source>
        <translation>Aktivieren, um das Soundboard in den Live-Mix aufzunehmen</translation>
    </message>
    <message>
        <source>Sound Board live</source>
        <translation>Soundboard live</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>LIVE</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>Monitor</translation>
    </message>
    <message>
        <source>Sound Board monitor</source>
        <translation>Soundboard-Monitor</translation>
    </message>
    <message>
        <source>Sound Board volume</source>
        <translation>Soundboard-Lautstärke</translation>
    </message>
    <message>
        <source>No monitor device selected</source>
        <translation>Kein Monitorgerät ausgewählt</translation>
    </message>
    <message>
        <source>%1, stopped</source>
        <translation>%1, gestoppt</translation>
    </message>
    <message>
        <source>%1, cancelled</source>
        <translation>%1, abgebrochen</translation>
    </message>
    <message>
        <source>%1, still analyzing</source>
        <translation>%1, wird noch analysiert</translation>
    </message>
    <message>
        <source>%1, could not be opened</source>
        <translation>%1, konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>%1, connecting</source>
        <translation>%1, wird verbunden</translation>
    </message>
    <message>
        <source>%1, playing</source>
        <translation>%1, spielt</translation>
    </message>
    <message>
        <source>%1, finished</source>
        <translation>%1, beendet</translation>
    </message>
</context>
<context>
    <name>SslErrorPolicy</name>
    <message>
        <source>certificate is not yet valid</source>
        <translation>Zertifikat ist noch nicht gültig</translation>
    </message>
    <message>
        <source>certificate has expired</source>
        <translation>Zertifikat ist abgelaufen</translation>
    </message>
    <message>
        <source>self-signed certificate</source>
        <translation>selbstsigniertes Zertifikat</translation>
    </message>
    <message>
        <source>certificate is not trusted (unknown or untrusted CA)</source>
        <translation>Zertifikat ist nicht vertrauenswürdig (unbekannte oder nicht vertrauenswürdige Zertifizierungsstelle)</translation>
    </message>
    <message>
        <source>host name does not match the certificate</source>
        <translation>Hostname passt nicht zum Zertifikat</translation>
    </message>
</context>
<context>
    <name>StartupSequence</name>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Cannot resolve directory for storing logs.</source>
        <translation>Verzeichnis für Protokolldateien kann nicht ermittelt werden.</translation>
    </message>
    <message>
        <source>Cannot create directory for storing logs.</source>
        <translation>Verzeichnis für Protokolldateien kann nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Log file path is empty. Log will not be saved.</source>
        <translation>Pfad der Protokolldatei ist leer. Das Protokoll wird nicht gespeichert.</translation>
    </message>
    <message>
        <source>Cannot initialize log file %1. Log will not be saved (%2).</source>
        <translation>Protokolldatei %1 kann nicht initialisiert werden. Das Protokoll wird nicht gespeichert (%2).</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>The Shift key was pressed during startup.

Do you want to create a new config file?

This will overwrite the existing config file!</source>
        <translation>Beim Start wurde die Umschalttaste gedrückt.

Möchten Sie eine neue Konfigurationsdatei erstellen?

Dadurch wird die vorhandene Konfigurationsdatei überschrieben!</translation>
    </message>
    <message>
        <source>Create New Config File</source>
        <translation>Neue Konfigurationsdatei erstellen</translation>
    </message>
    <message>
        <source>The settings could not be loaded or saved:
%1</source>
        <translation>Die Einstellungen konnten nicht geladen oder gespeichert werden:
%1</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Locate library...</source>
        <translation>Bibliothek suchen...</translation>
    </message>
    <message>
        <source>Continue without it</source>
        <translation>Ohne sie fortfahren</translation>
    </message>
    <message>
        <source>Start new library</source>
        <translation>Neue Bibliothek beginnen</translation>
    </message>
    <message>
        <source>Close ORVIX</source>
        <translation>ORVIX schließen</translation>
    </message>
    <message>
        <source>The Audio Player library could not be found.

The configured library folder is not available:

%1

</source>
        <translation>Die Audioplayer-Bibliothek wurde nicht gefunden.

Der eingestellte Bibliotheksordner ist nicht verfügbar:

%1

</translation>
    </message>
    <message>
        <source>If your library is on an external drive, connect it and choose &quot;Try again&quot; or &quot;Locate library&quot;. You can also continue without it: tracks that were copied into the library cannot be played until the folder is available again.</source>
        <translation>Wenn Ihre Bibliothek auf einem externen Laufwerk liegt, schließen Sie es an und wählen Sie „Erneut versuchen“ oder „Bibliothek suchen“. Sie können auch ohne sie fortfahren: In die Bibliothek kopierte Tracks können erst wieder abgespielt werden, wenn der Ordner verfügbar ist.</translation>
    </message>
    <message>
        <source>If your library is on an external drive, connect it and choose &quot;Try again&quot; or &quot;Locate library&quot;. You can also start a new, empty library in the default location.</source>
        <translation>Wenn Ihre Bibliothek auf einem externen Laufwerk liegt, schließen Sie es an und wählen Sie „Erneut versuchen“ oder „Bibliothek suchen“. Sie können auch eine neue, leere Bibliothek am Standardort beginnen.</translation>
    </message>
    <message>
        <source>Audio Player library not found</source>
        <translation>Audioplayer-Bibliothek nicht gefunden</translation>
    </message>
    <message>
        <source>Locate library folder</source>
        <translation>Bibliotheksordner suchen</translation>
    </message>
    <message>
        <source>No new configuration was made: the settings file %1 could not be copied first (%2).</source>
        <translation>Es wurde keine neue Konfiguration erstellt: Die Einstellungsdatei %1 konnte nicht zuerst kopiert werden (%2).</translation>
    </message>
</context>
<context>
    <name>StationClientFactory</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>ORVIX went into an unrecoverable state and will shutdown now.</source>
        <translation>ORVIX ist in einen nicht behebbaren Zustand geraten und wird jetzt beendet.</translation>
    </message>
    <message>
        <source>Encoder %1 contains invalid codec</source>
        <translation>Encoder %1 enthält einen ungültigen Codec</translation>
    </message>
    <message>
        <source>Encoder %1 could not be initialized</source>
        <translation>Encoder %1 konnte nicht initialisiert werden</translation>
    </message>
</context>
<context>
    <name>StationService</name>
    <message>
        <source>Station: %1

</source>
        <translation>Station: %1

</translation>
    </message>
    <message>
        <source>Connection failed</source>
        <translation>Verbindung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>No Station found</source>
        <translation>Keine Station gefunden</translation>
    </message>
    <message>
        <source>Server %1 is used by multiple Stations.
Please assure that each Station has a different server assigned in the Station Manager.</source>
        <translation>Server %1 wird von mehreren Stationen verwendet.
Bitte stellen Sie sicher, dass jeder Station im Stations-Manager ein anderer Server zugewiesen ist.</translation>
    </message>
    <message>
        <source>All stations are already connected</source>
        <translation>Alle Stationen sind bereits verbunden</translation>
    </message>
    <message>
        <source>No station is enabled</source>
        <translation>Keine Station ist aktiviert</translation>
    </message>
    <message>
        <source>The audio processing chain is not ready. Please open the Audio Settings and apply a valid audio configuration.</source>
        <translation>Die Audioverarbeitungskette ist nicht bereit. Bitte öffnen Sie die Audioeinstellungen und übernehmen Sie eine gültige Audiokonfiguration.</translation>
    </message>
    <message>
        <source>No servers configured</source>
        <translation>Keine Server eingerichtet</translation>
    </message>
    <message>
        <source>In order to go live you need to add a server in the Server Manager first.
</source>
        <translation>Um auf Sendung zu gehen, müssen Sie zuerst im Server-Manager einen Server hinzufügen.
</translation>
    </message>
    <message>
        <source>Open Server Manager</source>
        <translation>Server-Manager öffnen</translation>
    </message>
    <message>
        <source>No encoders available.
Please add an encoder first.</source>
        <translation>Keine Encoder verfügbar.
Bitte fügen Sie zuerst einen Encoder hinzu.</translation>
    </message>
    <message>
        <source>Open Encoder Manager</source>
        <translation>Encoder-Manager öffnen</translation>
    </message>
    <message>
        <source>No server selected for station %1.
Please select a server before going live.</source>
        <translation>Für Station %1 ist kein Server ausgewählt.
Bitte wählen Sie einen Server, bevor Sie auf Sendung gehen.</translation>
    </message>
    <message>
        <source>Open Station Manager</source>
        <translation>Stations-Manager öffnen</translation>
    </message>
    <message>
        <source>The encoder &quot;%1&quot; uses the WAV codec which can only be used for recording, not for streaming.
Please select a different encoder for station %2.</source>
        <translation>Der Encoder „%1“ verwendet den WAV-Codec, der nur für Aufnahmen, nicht für Streaming verwendet werden kann.
Bitte wählen Sie einen anderen Encoder für Station %2.</translation>
    </message>
    <message>
        <source>RTMP requires the AAC encoder</source>
        <translation>RTMP erfordert den AAC-Encoder</translation>
    </message>
    <message>
        <source>RTMP streaming only supports the AAC codec, but the encoder &quot;%1&quot; uses a different codec.
MP3, Ogg Vorbis, Opus and FLAC are not supported.

Please pair station %2 with an AAC encoder preset (open the Encoder Manager and create one if needed).</source>
        <translation>RTMP-Streaming unterstützt nur den AAC-Codec, aber der Encoder „%1“ verwendet einen anderen Codec.
MP3, Ogg Vorbis, Opus und FLAC werden nicht unterstützt.

Bitte kombinieren Sie Station %2 mit einem AAC-Encoder-Preset (öffnen Sie den Encoder-Manager und erstellen Sie bei Bedarf eines).</translation>
    </message>
    <message>
        <source>Failed to setup encoder %1 for Station %2.</source>
        <translation>Encoder %1 konnte für Station %2 nicht eingerichtet werden.</translation>
    </message>
    <message>
        <source>Failed to initialize encoder %1 for Station %2.</source>
        <translation>Encoder %1 konnte für Station %2 nicht initialisiert werden.</translation>
    </message>
    <message>
        <source>Failed to setup server %1 for Station %2</source>
        <translation>Server %1 konnte für Station %2 nicht eingerichtet werden</translation>
    </message>
    <message>
        <source>ORVIX Link server rejected the connection:
%1</source>
        <translation>Der ORVIX Link-Server hat die Verbindung abgelehnt:
%1</translation>
    </message>
    <message>
        <source>Connection to server %1 failed.

</source>
        <translation>Verbindung zu Server %1 fehlgeschlagen.

</translation>
    </message>
    <message>
        <source>Reason:
Wrong password or username supplied.</source>
        <translation>Grund:
Falsches Passwort oder falscher Benutzername angegeben.</translation>
    </message>
    <message>
        <source>Mount point is already in use.</source>
        <translation>Der Mountpoint wird bereits verwendet.</translation>
    </message>
    <message>
        <source>The server returned an unexpected answer. See below message for details

</source>
        <translation>Der Server hat eine unerwartete Antwort gesendet. Details siehe Meldung unten

</translation>
    </message>
    <message>
        <source>Connection to server %1 timed out.

</source>
        <translation>Zeitüberschreitung bei der Verbindung zu Server %1.

</translation>
    </message>
    <message>
        <source>Failed!

A connection could be established but the server closed the connection without sending a response.

</source>
        <translation>Fehlgeschlagen!

Es konnte eine Verbindung hergestellt werden, aber der Server hat sie ohne Antwort geschlossen.

</translation>
    </message>
    <message>
        <source>This can happen if you are trying to connect to a SSL/TLS server but encryption is disabled.
</source>
        <translation>Das kann passieren, wenn Sie sich mit einem SSL/TLS-Server verbinden, die Verschlüsselung aber deaktiviert ist.
</translation>
    </message>
    <message>
        <source>Please enable TLS/SSL encryption and try again.

</source>
        <translation>Bitte aktivieren Sie die TLS/SSL-Verschlüsselung und versuchen Sie es erneut.

</translation>
    </message>
    <message>
        <source>This can happen if you are trying to connect to a Shoutcast 1 server which is already in use.

</source>
        <translation>Das kann passieren, wenn Sie sich mit einem Shoutcast-1-Server verbinden, der bereits belegt ist.

</translation>
    </message>
    <message>
        <source>Error details:
%1</source>
        <translation>Fehlerdetails:
%1</translation>
    </message>
    <message>
        <source>Could not establish a connection to server %1.

</source>
        <translation>Es konnte keine Verbindung zu Server %1 hergestellt werden.

</translation>
    </message>
    <message>
        <source>Please check the server address and port settings.

</source>
        <translation>Bitte prüfen Sie die Einstellungen für Serveradresse und Port.

</translation>
    </message>
    <message>
        <source>Note: RTMPS often uses a different port than plain RTMP (commonly 443 instead of 1935). Verify the port with your streaming provider.

</source>
        <translation>Hinweis: RTMPS verwendet oft einen anderen Port als einfaches RTMP (meist 443 statt 1935). Prüfen Sie den Port bei Ihrem Streaming-Anbieter.

</translation>
    </message>
    <message>
        <source>Playing outro, disconnecting afterwards</source>
        <translation>Outro läuft, danach wird getrennt</translation>
    </message>
    <message>
        <source>No station is connected</source>
        <translation>Keine Station ist verbunden</translation>
    </message>
    <message>
        <source>Disconnect All</source>
        <translation>Alle trennen</translation>
    </message>
    <message>
        <source>Do you really want to disconnect all stations?</source>
        <translation>Möchten Sie wirklich alle Stationen trennen?</translation>
    </message>
    <message>
        <source>The password of server &quot;%1&quot; waits for the keyring: the desktop&apos;s keyring is locked. Station %2 connects as soon as it is unlocked.</source>
        <translation>Das Passwort von Server „%1“ wartet auf den Schlüsselbund: Der Schlüsselbund des Desktops ist gesperrt. Sender %2 verbindet sich, sobald er entsperrt ist.</translation>
    </message>
    <message>
        <source>The password of server &quot;%1&quot; waits for the keyring: it is in the desktop&apos;s keyring, which this session cannot reach. Station %2 connects as soon as the password can be read.</source>
        <translation>Das Passwort von Server „%1“ wartet auf den Schlüsselbund: Es liegt im Schlüsselbund des Desktops, den diese Sitzung nicht erreicht. Sender %2 verbindet sich, sobald das Passwort gelesen werden kann.</translation>
    </message>
    <message>
        <source>The desktop&apos;s secret store no longer holds the password of server &quot;%1&quot;. Enter it again in the Server Manager to connect station %2.</source>
        <translation>Der Schlüsselbund des Desktops enthält das Passwort von Server „%1“ nicht mehr. Geben Sie es im Server-Manager erneut ein, um Sender %2 zu verbinden.</translation>
    </message>
    <message>
        <source>The password of server &quot;%1&quot; cannot be opened: the key file beside the settings file is missing or is not its own. Station %2 connects as soon as the key file is back.</source>
        <translation>Das Passwort von Server „%1“ lässt sich nicht öffnen: Die Schlüsseldatei neben der Einstellungsdatei fehlt oder gehört nicht zu ihm. Sender %2 verbindet sich, sobald die Schlüsseldatei wieder da ist.</translation>
    </message>
    <message>
        <source>Not on air yet: %1. Trying again by itself.</source>
        <translation>Noch nicht auf Sendung: %1. Es wird von selbst erneut versucht.</translation>
    </message>
</context>
<context>
    <name>StationStatusWidget</name>
    <message>
        <source>Bring the Main Window to the front</source>
        <translation>Hauptfenster in den Vordergrund holen</translation>
    </message>
    <message>
        <source>Show main window</source>
        <translation>Hauptfenster anzeigen</translation>
    </message>
    <message>
        <source>Connect all enabled stations</source>
        <translation>Alle aktivierten Stationen verbinden</translation>
    </message>
    <message>
        <source>Connect All</source>
        <translation>Alle verbinden</translation>
    </message>
    <message>
        <source>Disconnect all stations</source>
        <translation>Alle Stationen trennen</translation>
    </message>
    <message>
        <source>Disconnect All</source>
        <translation>Alle trennen</translation>
    </message>
    <message>
        <source>Overall station status</source>
        <translation>Gesamtstatus der Stationen</translation>
    </message>
    <message>
        <source>Number of connected stations</source>
        <translation>Anzahl verbundener Stationen</translation>
    </message>
    <message>
        <source>Stations: 0 / 0</source>
        <translation>Stationen: 0 / 0</translation>
    </message>
    <message>
        <source>Total number of listeners</source>
        <translation>Gesamtzahl der Hörer</translation>
    </message>
    <message>
        <source>Listeners: N/A</source>
        <translation>Hörer: k. A.</translation>
    </message>
    <message>
        <source>Bring the Audio Mixer to the front</source>
        <translation>Audiomixer in den Vordergrund holen</translation>
    </message>
    <message>
        <source>Show mixer</source>
        <translation>Mixer anzeigen</translation>
    </message>
    <message>
        <source>Open Audio Player Settings</source>
        <translation>Audioplayer-Einstellungen öffnen</translation>
    </message>
    <message>
        <source>Audio Player settings</source>
        <translation>Audioplayer-Einstellungen</translation>
    </message>
    <message>
        <source>Stations: %1 / %2</source>
        <translation>Stationen: %1 / %2</translation>
    </message>
    <message>
        <source>Stations: none active</source>
        <translation>Stationen: keine aktiv</translation>
    </message>
    <message>
        <source>Listeners: %1</source>
        <translation>Hörer: %1</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Wird verbunden...</translation>
    </message>
    <message>
        <source>Some stations connected</source>
        <translation>Einige Stationen verbunden</translation>
    </message>
    <message>
        <source>All stations connected</source>
        <translation>Alle Stationen verbunden</translation>
    </message>
    <message>
        <source>Station status: %1</source>
        <translation>Stationsstatus: %1</translation>
    </message>
</context>
<context>
    <name>StationTable</name>
    <message>
        <source>Stations</source>
        <translation>Stationen</translation>
    </message>
    <message>
        <source>The station list was saved. It takes effect once all stations are offline.</source>
        <translation>Die Stationsliste wurde gespeichert. Sie wird wirksam, sobald alle Stationen offline sind.</translation>
    </message>
</context>
<context>
    <name>StreamSettingsPage</name>
    <message>
        <source>Stream Settings</source>
        <translation>Stream-Einstellungen</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>Streaming</translation>
    </message>
    <message>
        <source>Automatically start streaming on app launch</source>
        <translation>Streaming beim Programmstart automatisch starten</translation>
    </message>
    <message>
        <source>Start streaming when a signal is detected</source>
        <translation>Streaming starten, wenn ein Signal erkannt wird</translation>
    </message>
    <message>
        <source>Stop streaming when silence is detected</source>
        <translation>Streaming stoppen, wenn Stille erkannt wird</translation>
    </message>
    <message>
        <source>Show listener stats if available</source>
        <translation>Hörerstatistik anzeigen, falls verfügbar</translation>
    </message>
    <message>
        <source>Listener stats update interval</source>
        <translation>Aktualisierungsintervall der Hörerstatistik</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Reconnect delay</source>
        <translation>Wiederverbindungsverzögerung</translation>
    </message>
    <message>
        <source>Reconnect Mode</source>
        <translation>Wiederverbindungsmodus</translation>
    </message>
    <message>
        <source>Reconnect mode</source>
        <translation>Wiederverbindungsmodus</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Immer</translation>
    </message>
    <message>
        <source>Ask before disconnecting all stations with the keyboard shortcut</source>
        <translation>Vor dem Trennen aller Stationen per Tastenkürzel nachfragen</translation>
    </message>
    <message>
        <source>When enabled, the Disconnect All keyboard shortcut asks for confirmation before disconnecting.</source>
        <translation>Wenn aktiviert, fragt das Tastenkürzel „Alle trennen“ vor dem Trennen nach einer Bestätigung.</translation>
    </message>
    <message>
        <source>On-air audio</source>
        <translation>On-Air-Audio</translation>
    </message>
    <message>
        <source>Play intro file after connecting</source>
        <translation>Intro-Datei nach dem Verbinden abspielen</translation>
    </message>
    <message>
        <source>Intro file path</source>
        <translation>Pfad der Intro-Datei</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Choose intro file</source>
        <translation>Intro-Datei wählen</translation>
    </message>
    <message>
        <source>Play outro file before disconnecting</source>
        <translation>Outro-Datei vor dem Trennen abspielen</translation>
    </message>
    <message>
        <source>Outro file path</source>
        <translation>Pfad der Outro-Datei</translation>
    </message>
    <message>
        <source>Choose outro file</source>
        <translation>Outro-Datei wählen</translation>
    </message>
    <message>
        <source>Mute all other audio sources while playing</source>
        <translation>Alle anderen Audioquellen während der Wiedergabe stummschalten</translation>
    </message>
    <message>
        <source>Ask before disconnecting all stations with %1</source>
        <translation>Vor dem Trennen aller Stationen mit %1 nachfragen</translation>
    </message>
    <message>
        <source>Select audio file</source>
        <translation>Audiodatei auswählen</translation>
    </message>
    <message>
        <source>Audio Files (*.mp3 *.flac *.wav *.aac *.ogg *.m4a *.opus *.wma *.aiff *.aif *.alac *.ape *.wv);;All Files (*)</source>
        <translation>Audiodateien (*.mp3 *.flac *.wav *.aac *.ogg *.m4a *.opus *.wma *.aiff *.aif *.alac *.ape *.wv);;Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>StreamUrlEntries</name>
    <message>
        <source>Add URL to Library</source>
        <translation>URL zur Bibliothek hinzufügen</translation>
    </message>
    <message>
        <source>The Title identifies this station.</source>
        <translation>Der Titel kennzeichnet diese Station.</translation>
    </message>
    <message>
        <source>The URL can be an audio stream, a music file, or a station playlist (.m3u / .pls).</source>
        <translation>Die URL kann ein Audiostream, eine Musikdatei oder eine Playlist der Station (.m3u / .pls) sein.</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titel:</translation>
    </message>
    <message>
        <source>Audio URL:</source>
        <translation>Audio-URL:</translation>
    </message>
    <message>
        <source>Please enter a valid http:// or https:// audio URL.</source>
        <translation>Bitte geben Sie eine gültige http://- oder https://-Audio-URL ein.</translation>
    </message>
    <message>
        <source>Checking URL...</source>
        <translation>URL wird geprüft...</translation>
    </message>
    <message>
        <source>Could not open this URL as an audio stream. Please check it and try again.</source>
        <translation>Diese URL konnte nicht als Audiostream geöffnet werden. Bitte prüfen Sie sie und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Add URL Failed</source>
        <translation>URL konnte nicht hinzugefügt werden</translation>
    </message>
    <message>
        <source>That URL is already in the library.</source>
        <translation>Diese URL ist bereits in der Bibliothek.</translation>
    </message>
    <message>
        <source>Added URL &quot;%1&quot; to the library.</source>
        <translation>URL „%1“ zur Bibliothek hinzugefügt.</translation>
    </message>
    <message>
        <source>Failed to open the audio library.</source>
        <translation>Die Audiobibliothek konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Cannot replace the active show deck. Load the URL on the other deck, or stop the show first.</source>
        <translation>Das aktive Show-Deck kann nicht ersetzt werden. Laden Sie die URL in das andere Deck oder stoppen Sie zuerst die Show.</translation>
    </message>
    <message>
        <source>Loaded URL on %1. Press Play to connect.</source>
        <translation>URL in %1 geladen. Zum Verbinden „Wiedergabe“ drücken.</translation>
    </message>
    <message>
        <source>Could not add URL to the library: %1</source>
        <translation>URL konnte nicht zur Bibliothek hinzugefügt werden: %1</translation>
    </message>
    <message>
        <source>Loaded URL &quot;%1&quot; into Sound Board (Bank %2, Pad %3).</source>
        <translation>URL „%1“ ins Soundboard geladen (Bank %2, Pad %3).</translation>
    </message>
    <message>
        <source>Connected to the URL on %1.</source>
        <translation>Mit der URL in %1 verbunden.</translation>
    </message>
    <message>
        <source>Could not open the URL on %1.</source>
        <translation>Die URL in %1 konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Could Not Open URL</source>
        <translation>URL konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>This URL names no server. Please enter it as http://server:port/path.</source>
        <translation>Diese URL nennt keinen Server. Bitte geben Sie sie als http://server:port/pfad ein.</translation>
    </message>
</context>
<context>
    <name>StreamerWidget</name>
    <message>
        <source>Stream Status</source>
        <translation>Stream-Status</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Wird verbunden</translation>
    </message>
    <message>
        <source>Scheduled</source>
        <translation>Geplant</translation>
    </message>
    <message>
        <source>%1: connected</source>
        <translation>%1: verbunden</translation>
    </message>
    <message>
        <source>%1: connection lost, reconnecting</source>
        <translation>%1: Verbindung verloren, wird neu verbunden</translation>
    </message>
    <message>
        <source>%1: disconnected</source>
        <translation>%1: getrennt</translation>
    </message>
    <message>
        <source>Intro</source>
        <translation>Intro</translation>
    </message>
    <message>
        <source>Outro</source>
        <translation>Outro</translation>
    </message>
    <message>
        <source>On Air</source>
        <translation>On Air</translation>
    </message>
    <message>
        <source>Stream Time</source>
        <translation>Sendezeit</translation>
    </message>
    <message>
        <source>Stream Data</source>
        <translation>Stream-Daten</translation>
    </message>
    <message>
        <source>Station is not offline</source>
        <translation>Station ist nicht offline</translation>
    </message>
    <message>
        <source>Please disconnect the Station before disabling it.</source>
        <translation>Bitte trennen Sie die Station, bevor Sie sie deaktivieren.</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>k. A.</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Wartet</translation>
    </message>
</context>
<context>
    <name>StreamerWindow</name>
    <message>
        <source>ORVIX Station Manager</source>
        <translation>ORVIX Stations-Manager</translation>
    </message>
    <message>
        <source>Station List</source>
        <translation>Stationsliste</translation>
    </message>
    <message>
        <source>Sort by name (A-Z)</source>
        <translation>Nach Name sortieren (A–Z)</translation>
    </message>
    <message>
        <source>Sort stations by name (A-Z)</source>
        <translation>Stationen nach Name sortieren (A–Z)</translation>
    </message>
    <message>
        <source>Sort by name (Z-A)</source>
        <translation>Nach Name sortieren (Z–A)</translation>
    </message>
    <message>
        <source>Sort stations by name (Z-A)</source>
        <translation>Stationen nach Name sortieren (Z–A)</translation>
    </message>
    <message>
        <source>Stations</source>
        <translation>Stationen</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Add new Station</source>
        <translation>Neue Station hinzufügen</translation>
    </message>
    <message>
        <source>Add station</source>
        <translation>Station hinzufügen</translation>
    </message>
    <message>
        <source>Duplicate Station</source>
        <translation>Station duplizieren</translation>
    </message>
    <message>
        <source>Duplicate station</source>
        <translation>Station duplizieren</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Delete selected Station</source>
        <translation>Ausgewählte Station löschen</translation>
    </message>
    <message>
        <source>Delete station</source>
        <translation>Station löschen</translation>
    </message>
    <message>
        <source>Station Name</source>
        <translation>Stationsname</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Select server</source>
        <translation>Server auswählen</translation>
    </message>
    <message>
        <source>Open Server Manager</source>
        <translation>Server-Manager öffnen</translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation>Encoder</translation>
    </message>
    <message>
        <source>Select encoder</source>
        <translation>Encoder auswählen</translation>
    </message>
    <message>
        <source>Open Encoder Manager</source>
        <translation>Encoder-Manager öffnen</translation>
    </message>
    <message>
        <source>RTMP requires the AAC encoder. The selected encoder is not AAC — please choose an AAC encoder preset.</source>
        <translation>RTMP erfordert den AAC-Encoder. Der ausgewählte Encoder ist kein AAC-Encoder – bitte wählen Sie ein AAC-Encoder-Preset.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save &amp;&amp; Close</source>
        <translation>Speichern &amp;&amp; Schließen</translation>
    </message>
    <message>
        <source>Station %1: the server &quot;%2&quot; no longer exists; it now uses &quot;%3&quot;.</source>
        <translation>Station %1: Der Server „%2“ existiert nicht mehr; sie verwendet jetzt „%3“.</translation>
    </message>
    <message>
        <source>Station %1: the encoder preset &quot;%2&quot; no longer exists; it now uses &quot;%3&quot;.</source>
        <translation>Station %1: Das Encoder-Preset „%2“ existiert nicht mehr; sie verwendet jetzt „%3“.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Check the station before you save.</source>
        <translation>Prüfen Sie die Station vor dem Speichern.</translation>
    </message>
    <message>
        <source>New Station</source>
        <translation>Neue Station</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>At least one Station is required.</source>
        <translation>Mindestens eine Station ist erforderlich.</translation>
    </message>
    <message>
        <source>%1 deleted. Selected: %2</source>
        <translation>%1 gelöscht. Ausgewählt: %2</translation>
    </message>
    <message>
        <source>Station name cannot be empty.</source>
        <translation>Der Stationsname darf nicht leer sein.</translation>
    </message>
    <message>
        <source>Station name %1 already exists.</source>
        <translation>Der Stationsname %1 existiert bereits.</translation>
    </message>
    <message>
        <source>Making changes to Station settings is not allowed while streaming.</source>
        <translation>Stationseinstellungen können beim Streamen nicht geändert werden.</translation>
    </message>
    <message>
        <source>The station settings could not be written to the settings file:

%1</source>
        <translation>Die Stationseinstellungen konnten nicht in die Einstellungsdatei geschrieben werden:

%1</translation>
    </message>
</context>
<context>
    <name>TrackPropertiesDialog</name>
    <message>
        <source>Track Properties</source>
        <translation>Track-Eigenschaften</translation>
    </message>
    <message>
        <source>Track properties</source>
        <translation>Track-Eigenschaften</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titel:</translation>
    </message>
    <message>
        <source>Artist:</source>
        <translation>Interpret:</translation>
    </message>
    <message>
        <source>Album:</source>
        <translation>Album:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Dauer:</translation>
    </message>
    <message>
        <source>Codec:</source>
        <translation>Codec:</translation>
    </message>
    <message>
        <source>Sample Rate:</source>
        <translation>Abtastrate:</translation>
    </message>
    <message>
        <source>Channels:</source>
        <translation>Kanäle:</translation>
    </message>
    <message>
        <source>Bit Depth:</source>
        <translation>Bittiefe:</translation>
    </message>
    <message>
        <source>File Size:</source>
        <translation>Dateigröße:</translation>
    </message>
    <message>
        <source>Date Added:</source>
        <translation>Hinzugefügt am:</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Pfad:</translation>
    </message>
    <message>
        <source>Storage:</source>
        <translation>Speicherort:</translation>
    </message>
    <message>
        <source>Tags &amp;&amp; Comment</source>
        <translation>Tags &amp;&amp; Kommentar</translation>
    </message>
    <message>
        <source>All library tags</source>
        <translation>Alle Tags der Bibliothek</translation>
    </message>
    <message>
        <source>New Tag...</source>
        <translation>Neues Tag...</translation>
    </message>
    <message>
        <source>Delete from Library...</source>
        <translation>Aus Bibliothek löschen...</translation>
    </message>
    <message>
        <source>→</source>
        <translation>→</translation>
    </message>
    <message>
        <source>Assign selected tags to this track</source>
        <translation>Ausgewählte Tags diesem Track zuweisen</translation>
    </message>
    <message>
        <source>Assign selected tag to this track</source>
        <translation>Ausgewähltes Tag diesem Track zuweisen</translation>
    </message>
    <message>
        <source>←</source>
        <translation>←</translation>
    </message>
    <message>
        <source>Unassign selected tags from this track</source>
        <translation>Zuweisung der ausgewählten Tags zu diesem Track aufheben</translation>
    </message>
    <message>
        <source>Remove selected tag from this track</source>
        <translation>Ausgewähltes Tag von diesem Track entfernen</translation>
    </message>
    <message>
        <source>This track&apos;s tags</source>
        <translation>Tags dieses Tracks</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Kommentar:</translation>
    </message>
    <message>
        <source>Cue Points</source>
        <translation>Cue-Punkte</translation>
    </message>
    <message>
        <source>Cue point waveform</source>
        <translation>Wellenform der Cue-Punkte</translation>
    </message>
    <message>
        <source>Preview always plays on the monitor output only, never on air.</source>
        <translation>Die Vorschau spielt immer nur auf dem Monitorausgang, nie auf Sendung.</translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation>Wiedergabe / Pause</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Zoom: 100%</source>
        <translation>Zoom: 100%</translation>
    </message>
    <message>
        <source>Reset Zoom</source>
        <translation>Zoom zurücksetzen</translation>
    </message>
    <message>
        <source>Reset the waveform zoom to show the whole track</source>
        <translation>Wellenform-Zoom zurücksetzen, um den ganzen Track anzuzeigen</translation>
    </message>
    <message>
        <source>Cue points</source>
        <translation>Cue-Punkte</translation>
    </message>
    <message>
        <source>Cue position:</source>
        <translation>Cue-Position:</translation>
    </message>
    <message>
        <source>Cue position</source>
        <translation>Cue-Position</translation>
    </message>
    <message>
        <source>Cue color:</source>
        <translation>Cue-Farbe:</translation>
    </message>
    <message>
        <source>Change color…</source>
        <translation>Farbe ändern…</translation>
    </message>
    <message>
        <source>Add Cue…</source>
        <translation>Cue hinzufügen…</translation>
    </message>
    <message>
        <source>Remove Cue</source>
        <translation>Cue entfernen</translation>
    </message>
    <message>
        <source>Remove cue point</source>
        <translation>Cue-Punkt entfernen</translation>
    </message>
    <message>
        <source>Reset Start / End to Automatic</source>
        <translation>Start/Ende auf automatisch zurücksetzen</translation>
    </message>
    <message>
        <source>Let ORVIX detect the Start and End cue points again instead of keeping the positions you set by hand</source>
        <translation>ORVIX die Start- und End-Cue-Punkte erneut erkennen lassen, statt die von Hand gesetzten Positionen zu behalten</translation>
    </message>
    <message>
        <source>Loudness</source>
        <translation>Lautheit</translation>
    </message>
    <message>
        <source>Integrated:</source>
        <translation>Integriert:</translation>
    </message>
    <message>
        <source>True-peak:</source>
        <translation>True Peak:</translation>
    </message>
    <message>
        <source>Re-measure</source>
        <translation>Neu messen</translation>
    </message>
    <message>
        <source>Re-measure loudness</source>
        <translation>Lautheit neu messen</translation>
    </message>
    <message>
        <source>Save &amp;&amp; Close</source>
        <translation>Speichern &amp;&amp; Schließen</translation>
    </message>
    <message>
        <source>Web URL</source>
        <translation>Web-URL</translation>
    </message>
    <message>
        <source>Played from original location</source>
        <translation>Vom ursprünglichen Speicherort abgespielt</translation>
    </message>
    <message>
        <source>Copied into the library</source>
        <translation>In die Bibliothek kopiert</translation>
    </message>
    <message>
        <source>Not measured</source>
        <translation>Nicht gemessen</translation>
    </message>
    <message>
        <source>Silent (-70 LUFS)</source>
        <translation>Still (-70 LUFS)</translation>
    </message>
    <message>
        <source>Silent</source>
        <translation>Still</translation>
    </message>
    <message>
        <source>New Tag</source>
        <translation>Neues Tag</translation>
    </message>
    <message>
        <source>Tag name:</source>
        <translation>Tag-Name:</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Failed to create tag.</source>
        <translation>Tag konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Permanently delete the tag &quot;%1&quot; from the library?
This will remove it from all tracks.</source>
        <translation>Das Tag „%1“ endgültig aus der Bibliothek löschen?
Es wird von allen Tracks entfernt.</translation>
    </message>
    <message numerus="yes">
        <source>Permanently delete %n selected tag(s) from the library?
This will remove them from all tracks.</source>
        <translation>
            <numerusform>%n ausgewähltes Tag endgültig aus der Bibliothek löschen?
Es wird von allen Tracks entfernt.</numerusform>
            <numerusform>%n ausgewählte Tags endgültig aus der Bibliothek löschen?
Sie werden von allen Tracks entfernt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete Tags from Library</source>
        <translation>Tags aus der Bibliothek löschen</translation>
    </message>
    <message numerus="yes">
        <source>Failed to delete %n tag(s) from the library: %1</source>
        <translation>
            <numerusform>%n Tag konnte nicht aus der Bibliothek gelöscht werden: %1</numerusform>
            <numerusform>%n Tags konnten nicht aus der Bibliothek gelöscht werden: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Cue Color</source>
        <translation>Cue-Farbe</translation>
    </message>
    <message>
        <source>Custom Cue...</source>
        <translation>Eigener Cue...</translation>
    </message>
    <message>
        <source>New Custom Cue</source>
        <translation>Neuer eigener Cue</translation>
    </message>
    <message>
        <source>Cue name:</source>
        <translation>Cue-Name:</translation>
    </message>
    <message>
        <source>Custom Cue</source>
        <translation>Eigener Cue</translation>
    </message>
    <message>
        <source>Cannot Delete</source>
        <translation>Löschen nicht möglich</translation>
    </message>
    <message>
        <source>The Start and End cue points cannot be deleted. Drag the marker or use the position field above to move them instead.</source>
        <translation>Start- und End-Cue-Punkt können nicht gelöscht werden. Ziehen Sie stattdessen die Markierung oder verwenden Sie das Positionsfeld oben, um sie zu verschieben.</translation>
    </message>
    <message>
        <source>Zoom: %1%</source>
        <translation>Zoom: %1%</translation>
    </message>
    <message>
        <source>Warning:
The Start and End cue points are ignored during deck playback because &quot;Start deck playback at Start cue point&quot; and &quot;Stop deck playback at End cue point&quot; are disabled in Settings.</source>
        <translation>Warnung:
Start- und End-Cue-Punkt werden bei der Deck-Wiedergabe ignoriert, da „Deck-Wiedergabe am Start-Cue-Punkt beginnen“ und „Deck-Wiedergabe am End-Cue-Punkt stoppen“ in den Einstellungen deaktiviert sind.</translation>
    </message>
    <message>
        <source>Warning:
The End cue point is ignored during deck playback because &quot;Stop deck playback at End cue point&quot; is disabled in Settings.</source>
        <translation>Warnung:
Der End-Cue-Punkt wird bei der Deck-Wiedergabe ignoriert, da „Deck-Wiedergabe am End-Cue-Punkt stoppen“ in den Einstellungen deaktiviert ist.</translation>
    </message>
    <message>
        <source>Warning:
The Start cue point is ignored during deck playback because &quot;Start deck playback at Start cue point&quot; is disabled in Settings.</source>
        <translation>Warnung:
Der Start-Cue-Punkt wird bei der Deck-Wiedergabe ignoriert, da „Deck-Wiedergabe am Start-Cue-Punkt beginnen“ in den Einstellungen deaktiviert ist.</translation>
    </message>
    <message>
        <source>Preview Unavailable</source>
        <translation>Vorschau nicht verfügbar</translation>
    </message>
    <message>
        <source>Preview playback requires a monitor device to be selected in the audio settings.</source>
        <translation>Für die Vorschau muss in den Audioeinstellungen ein Monitorgerät ausgewählt sein.</translation>
    </message>
    <message>
        <source>Measuring...</source>
        <translation>Wird gemessen...</translation>
    </message>
    <message>
        <source>Measurement failed</source>
        <translation>Messung fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>TrackPropertiesEditor</name>
    <message>
        <source>Analyzing Track &quot;%1&quot; ...</source>
        <translation>Track „%1“ wird analysiert ...</translation>
    </message>
    <message>
        <source>Analyzing Track &quot;%1&quot; ... completed.</source>
        <translation>Track „%1“ wird analysiert ... abgeschlossen.</translation>
    </message>
    <message>
        <source>tags</source>
        <translation>Tags</translation>
    </message>
    <message>
        <source>comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>cue points</source>
        <translation>Cue-Punkte</translation>
    </message>
    <message>
        <source>Could not store the %1 of &quot;%2&quot; in the library.</source>
        <translation>Speichern von %1 für „%2“ in der Bibliothek fehlgeschlagen.</translation>
    </message>
</context>
<context>
    <name>UpdateManager</name>
    <message>
        <source>No Update Available</source>
        <translation>Kein Update verfügbar</translation>
    </message>
    <message>
        <source>You are using the latest version of %1.</source>
        <translation>Sie verwenden die neueste Version von %1.</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Update verfügbar</translation>
    </message>
    <message>
        <source>A new version of %1 is available!

</source>
        <translation>Eine neue Version von %1 ist verfügbar!

</translation>
    </message>
    <message>
        <source>Your version: %1
</source>
        <translation>Ihre Version: %1
</translation>
    </message>
    <message>
        <source>New version: %1
</source>
        <translation>Neue Version: %1
</translation>
    </message>
    <message>
        <source>Changes:</source>
        <translation>Änderungen:</translation>
    </message>
    <message>
        <source>Would you like to download the update?</source>
        <translation>Möchten Sie das Update herunterladen?</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Version %1:</source>
        <translation>Version %1:</translation>
    </message>
</context>
<context>
    <name>Vst3EditorWindow</name>
    <message>
        <source> - ORVIX VST3 Editor</source>
        <translation> - ORVIX VST3-Editor</translation>
    </message>
</context>
<context>
    <name>Vst3PluginHost</name>
    <message>
        <source>it is an instrument, not an effect</source>
        <translation>es ist ein Instrument, kein Effekt</translation>
    </message>
    <message>
        <source>it has no main audio input and output</source>
        <translation>es hat keinen Haupt-Audioeingang und -ausgang</translation>
    </message>
    <message>
        <source>its audio ports carry control voltages only</source>
        <translation>seine Audioanschlüsse führen nur Steuerspannungen</translation>
    </message>
    <message>
        <source>it takes more than two channels</source>
        <translation>es braucht mehr als zwei Kanäle</translation>
    </message>
</context>
<context>
    <name>Vst3RackService</name>
    <message>
        <source>VST3 plugin not loaded</source>
        <translation>VST3-Plug-in nicht geladen</translation>
    </message>
    <message>
        <source>ORVIX crashed while it loaded the VST3 plugin &quot;%1&quot; the last time.

The plugin stays in the plugin list of the Audio Effects window but is not loaded any more. To try it again, remove it from the list and add it again.</source>
        <translation>ORVIX ist beim letzten Laden des VST3-Plug-ins „%1“ abgestürzt.

Das Plug-in bleibt in der Plug-in-Liste des Fensters „Audioeffekte“, wird aber nicht mehr geladen. Um es erneut zu versuchen, entfernen Sie es aus der Liste und fügen Sie es wieder hinzu.</translation>
    </message>
    <message>
        <source>ORVIX crashed inside the VST3 plugin &quot;%1&quot; while it was running the last time.

The plugin stays in the plugin list of the Audio Effects window but is not loaded any more. To try it again, remove it from the list and add it again.</source>
        <translation>ORVIX ist beim letzten Mal im laufenden VST3-Plug-in „%1“ abgestürzt.

Das Plug-in bleibt in der Plug-in-Liste des Fensters „Audioeffekte“, wird aber nicht mehr geladen. Um es erneut zu versuchen, entfernen Sie es aus der Liste und fügen Sie es wieder hinzu.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2</source>
        <translation>„%1“: %2</translation>
    </message>
    <message>
        <source>These VST3 plugins of the audio effects rack are not active, and the sound passes them by:

%1</source>
        <translation>Diese VST3-Plug-ins des Audioeffekt-Racks sind nicht aktiv, der Klang geht an ihnen vorbei:

%1</translation>
    </message>
    <message>
        <source>VST3 plugin not active</source>
        <translation>VST3-Plug-in nicht aktiv</translation>
    </message>
    <message>
        <source>VST3 plugin too slow</source>
        <translation>VST3-Plug-in zu langsam</translation>
    </message>
    <message>
        <source>These VST3 plugins took longer than real time, and the broadcast lost audio while they ran:

%1

They are switched off, and the sound passes them by. Tick one in the Audio Effects window to try it again.</source>
        <translation>Diese VST3-Plug-ins brauchten länger als Echtzeit, und der Sendung ging Audio verloren, solange sie liefen:

%1

Sie sind ausgeschaltet, und der Klang läuft an ihnen vorbei. Haken Sie eines im Fenster „Audioeffekte“ an, um es erneut zu versuchen.</translation>
    </message>
    <message>
        <source>VST3 plugin sent broken audio</source>
        <translation>VST3-Plug-in sendete fehlerhaftes Audio</translation>
    </message>
    <message>
        <source>These VST3 plugins sent samples that are not numbers or far beyond full scale:

%1

The sound after them goes on: those samples are replaced by silence. A plugin that keeps sending them stays silent: switch it off in the Audio Effects window.</source>
        <translation>Diese VST3-Plug-ins sendeten Abtastwerte, die keine Zahlen sind oder weit über der Vollaussteuerung liegen:

%1

Der Klang danach läuft weiter: Diese Abtastwerte werden durch Stille ersetzt. Ein Plug-in, das sie weiter sendet, bleibt stumm: Schalten Sie es im Fenster „Audioeffekte“ aus.</translation>
    </message>
    <message>
        <source>VST3 plugin does not return</source>
        <translation>VST3-Plug-in kehrt nicht zurück</translation>
    </message>
    <message>
        <source>The VST3 plugin %1 does not return from processing and holds the audio thread. No audio reaches the stations and the recording, which keeps what it has so far. Save your work and restart ORVIX.</source>
        <translation>Das VST3-Plug-in %1 kehrt nicht aus der Verarbeitung zurück und hält den Audio-Thread fest. Kein Audio erreicht die Stationen und die Aufnahme, die behält, was sie bisher hat. Sichern Sie Ihre Arbeit und starten Sie ORVIX neu.</translation>
    </message>
    <message>
        <source>VST3 plugin editor left closed</source>
        <translation>Editor des VST3-Plug-ins bleibt geschlossen</translation>
    </message>
    <message>
        <source>The editor of the VST3 plugin &quot;%1&quot; did not open the last time: ORVIX was ended while it waited for it.

The plugin runs, but its editor is left closed. To try it again, select the plugin in the Audio Effects window and click Show.</source>
        <translation>Der Editor des VST3-Plug-ins „%1“ hat sich beim letzten Mal nicht geöffnet: ORVIX wurde beendet, während es darauf wartete.

Das Plug-in läuft, aber sein Editor bleibt geschlossen. Um es erneut zu versuchen, wählen Sie das Plug-in im Fenster „Audioeffekte“ aus und klicken Sie auf „Anzeigen“.</translation>
    </message>
    <message>
        <source>The VST3 plugin &quot;%1&quot; did not return from a call the last time (%2), and ORVIX was ended while it waited for it.

The plugin stays in the plugin list of the Audio Effects window but is not loaded any more. To try it again, remove it from the list and add it again.</source>
        <translation>Das VST3-Plug-in „%1“ ist beim letzten Mal von einem Aufruf nicht zurückgekehrt (%2), und ORVIX wurde beendet, während es darauf wartete.

Das Plug-in bleibt in der Plug-in-Liste des Fensters „Audioeffekte“, wird aber nicht mehr geladen. Um es erneut zu versuchen, entfernen Sie es aus der Liste und fügen Sie es wieder hinzu.</translation>
    </message>
    <message>
        <source>ORVIX froze while it loaded the VST3 plugin &quot;%1&quot; the last time (%2), and was ended while it waited for it.

The plugin stays in the plugin list of the Audio Effects window but is not loaded any more. To try it again, remove it from the list and add it again.</source>
        <translation>ORVIX ist beim letzten Laden des VST3-Plug-ins „%1“ eingefroren (%2) und wurde beendet, während es darauf wartete.

Das Plug-in bleibt in der Plug-in-Liste des Fensters „Audioeffekte“, wird aber nicht mehr geladen. Um es erneut zu versuchen, entfernen Sie es aus der Liste und fügen Sie es wieder hinzu.</translation>
    </message>
    <message>
        <source>The editor of the VST3 plugin &quot;%1&quot; stopped answering the last time: it did not return from a call of its own, and ORVIX was ended while it waited for it.

The plugin runs, but its editor is left closed. To try it again, select the plugin in the Audio Effects window and click Show.</source>
        <translation>Der Editor des VST3-Plug-ins „%1“ hat beim letzten Mal nicht mehr geantwortet: Er ist von einem eigenen Aufruf nicht zurückgekehrt, und ORVIX wurde beendet, während es darauf wartete.

Das Plug-in läuft, aber sein Editor bleibt geschlossen. Um es erneut zu versuchen, wählen Sie das Plug-in im Fenster „Audioeffekte“ aus und klicken Sie auf „Anzeigen“.</translation>
    </message>
</context>
<context>
    <name>WebRemotePairing</name>
    <message>
        <source>Not connected.</source>
        <translation>Nicht verbunden.</translation>
    </message>
    <message>
        <source>Waiting for you to create your account in the browser. ORVIX is then paired by itself.</source>
        <translation>Es wird darauf gewartet, dass Sie Ihr Konto im Browser erstellen. ORVIX wird dann selbst gekoppelt.</translation>
    </message>
    <message>
        <source>ORVIX could not reach the server (%1). Create your account in the browser and enter the pairing code shown there.</source>
        <translation>ORVIX konnte den Server nicht erreichen (%1). Erstellen Sie Ihr Konto im Browser und geben Sie den dort angezeigten Kopplungscode ein.</translation>
    </message>
    <message>
        <source>ORVIX was not paired because no account was created in time. Press the button again or enter a pairing code.</source>
        <translation>ORVIX wurde nicht gekoppelt, weil nicht rechtzeitig ein Konto erstellt wurde. Drücken Sie die Schaltfläche erneut oder geben Sie einen Kopplungscode ein.</translation>
    </message>
    <message>
        <source>ORVIX Remote</source>
        <translation>ORVIX Remote</translation>
    </message>
    <message>
        <source>ORVIX could not be paired.

%1</source>
        <translation>ORVIX konnte nicht gekoppelt werden.

%1</translation>
    </message>
    <message>
        <source>The web remote settings could not be saved. The pairing may be lost at the next start.

%1</source>
        <translation>Die Einstellungen von ORVIX Remote konnten nicht gespeichert werden. Die Kopplung geht beim nächsten Start möglicherweise verloren.

%1</translation>
    </message>
</context>
<context>
    <name>WebRemoteRelayClient</name>
    <message>
        <source>Not paired</source>
        <translation>Nicht gekoppelt</translation>
    </message>
    <message>
        <source>Connecting to the ORVIX Remote server...</source>
        <translation>Verbindung mit dem ORVIX Remote-Server wird hergestellt...</translation>
    </message>
    <message>
        <source>Ready. ORVIX can be controlled with ORVIX Remote.</source>
        <translation>Bereit. ORVIX kann mit ORVIX Remote gesteuert werden.</translation>
    </message>
    <message>
        <source>Waiting for your account</source>
        <translation>Warten auf Ihr Konto</translation>
    </message>
    <message>
        <source>The server did not answer</source>
        <translation>Der Server hat nicht geantwortet</translation>
    </message>
    <message>
        <source>The server sent an incomplete answer</source>
        <translation>Der Server hat eine unvollständige Antwort gesendet</translation>
    </message>
    <message>
        <source>Too many attempts. Please try again later.</source>
        <translation>Zu viele Versuche. Bitte versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>The address of the server is empty.</source>
        <translation>Die Adresse des Servers ist leer.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid server address.</source>
        <translation>„%1“ ist keine gültige Serveradresse.</translation>
    </message>
    <message>
        <source>The server address has to start with https://</source>
        <translation>Die Serveradresse muss mit https:// beginnen</translation>
    </message>
    <message>
        <source>The server %1 was not found</source>
        <translation>Der Server %1 wurde nicht gefunden</translation>
    </message>
    <message>
        <source>The certificate of the server is not valid</source>
        <translation>Das Zertifikat des Servers ist ungültig</translation>
    </message>
    <message>
        <source>The connection was lost</source>
        <translation>Die Verbindung wurde unterbrochen</translation>
    </message>
    <message>
        <source>The server closed the connection (%1)</source>
        <translation>Der Server hat die Verbindung geschlossen (%1)</translation>
    </message>
    <message>
        <source>Not connected. %1. ORVIX keeps trying.</source>
        <translation>Nicht verbunden. %1. ORVIX versucht es weiter.</translation>
    </message>
    <message>
        <source>The connection to the server was lost.</source>
        <translation>Die Verbindung zum Server wurde unterbrochen.</translation>
    </message>
    <message>
        <source>The pairing code is not valid or has expired.</source>
        <translation>Der Kopplungscode ist ungültig oder abgelaufen.</translation>
    </message>
    <message>
        <source>This account has reached its number of ORVIX instances. Remove one first.</source>
        <translation>Dieses Konto hat seine Anzahl an ORVIX-Instanzen erreicht. Entfernen Sie zuerst eine.</translation>
    </message>
    <message>
        <source>Your account is blocked. Please contact %1.</source>
        <translation>Ihr Konto ist gesperrt. Bitte wenden Sie sich an %1.</translation>
    </message>
    <message>
        <source>ORVIX Remote does not know this ORVIX any more. If you removed it on the website, press Unpair and pair it again. Otherwise ORVIX keeps trying.</source>
        <translation>ORVIX Remote kennt dieses ORVIX nicht mehr. Wenn Sie es auf der Website entfernt haben, drücken Sie „Entkoppeln“ und koppeln Sie es erneut. Andernfalls versucht ORVIX es weiter.</translation>
    </message>
    <message>
        <source>The server is busy at the moment. Please try again in a few minutes.</source>
        <translation>Der Server ist gerade ausgelastet. Bitte versuchen Sie es in einigen Minuten erneut.</translation>
    </message>
    <message>
        <source>Too many QR codes. Please try again later.</source>
        <translation>Zu viele QR-Codes. Bitte versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>No QR code could be made (%1).</source>
        <translation>Es konnte kein QR-Code erstellt werden (%1).</translation>
    </message>
    <message>
        <source>Your mobile device is logged in.</source>
        <translation>Ihr Mobilgerät ist angemeldet.</translation>
    </message>
    <message>
        <source>Your mobile device is logged in already.</source>
        <translation>Ihr Mobilgerät ist bereits angemeldet.</translation>
    </message>
    <message>
        <source>The login was cancelled on the device.</source>
        <translation>Die Anmeldung wurde auf dem Gerät abgebrochen.</translation>
    </message>
    <message>
        <source>The time to allow the login is over.</source>
        <translation>Die Zeit zum Erlauben der Anmeldung ist abgelaufen.</translation>
    </message>
    <message>
        <source>The QR code has expired.</source>
        <translation>Der QR-Code ist abgelaufen.</translation>
    </message>
    <message>
        <source>The server did not answer.</source>
        <translation>Der Server hat nicht geantwortet.</translation>
    </message>
</context>
<context>
    <name>WebRemoteSettingsPage</name>
    <message>
        <source>ORVIX Remote</source>
        <translation>ORVIX Remote</translation>
    </message>
    <message>
        <source>Control ORVIX from anywhere with your phone, tablet or computer.</source>
        <translation>Steuern Sie ORVIX von überall mit Ihrem Telefon, Tablet oder Computer.</translation>
    </message>
    <message>
        <source>Or enter a pairing code from your account:</source>
        <translation>Oder geben Sie einen Kopplungscode aus Ihrem Konto ein:</translation>
    </message>
    <message>
        <source>Pairing code of ORVIX Remote</source>
        <translation>Kopplungscode von ORVIX Remote</translation>
    </message>
    <message>
        <source>Pair</source>
        <translation>Koppeln</translation>
    </message>
    <message>
        <source>Paired with your account</source>
        <translation>Mit Ihrem Konto gekoppelt</translation>
    </message>
    <message>
        <source>●</source>
        <translation>●</translation>
    </message>
    <message>
        <source>Open ORVIX Remote</source>
        <translation>ORVIX Remote öffnen</translation>
    </message>
    <message>
        <source>Opens ORVIX Remote in your browser.</source>
        <translation>Öffnet ORVIX Remote in Ihrem Browser.</translation>
    </message>
    <message>
        <source>Unpair</source>
        <translation>Entkoppeln</translation>
    </message>
    <message>
        <source>Log in on a mobile device</source>
        <translation>Auf einem Mobilgerät anmelden</translation>
    </message>
    <message>
        <source>Scan a QR code with your mobile device to log in to ORVIX Remote there, without typing your password.</source>
        <translation>Scannen Sie einen QR-Code mit Ihrem Mobilgerät, um sich dort bei ORVIX Remote anzumelden, ohne Ihr Passwort einzugeben.</translation>
    </message>
    <message>
        <source>Show QR code</source>
        <translation>QR-Code anzeigen</translation>
    </message>
    <message>
        <source>Shows a QR code. Scan it with your mobile device to log in to ORVIX Remote there.</source>
        <translation>Zeigt einen QR-Code an. Scannen Sie ihn mit Ihrem Mobilgerät, um sich dort bei ORVIX Remote anzumelden.</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Erlauben</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>

Test build: the server is %1</source>
        <translation>

Test-Build: Der Server ist %1</translation>
    </message>
    <message>
        <source>Paired with the account %1</source>
        <translation>Gekoppelt mit dem Konto %1</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Nicht verbunden</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Wird verbunden</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>One moment...</source>
        <translation>Einen Moment...</translation>
    </message>
    <message>
        <source>Scan the QR code with the camera of your mobile device. ORVIX then asks you to allow the login.

The code is valid for 2 minutes. Do not show it on a shared screen or in a video.</source>
        <translation>Scannen Sie den QR-Code mit der Kamera Ihres Mobilgeräts. ORVIX bittet Sie dann, die Anmeldung zu erlauben.

Der Code ist 2 Minuten gültig. Zeigen Sie ihn nicht auf einem geteilten Bildschirm oder in einem Video.</translation>
    </message>
    <message>
        <source>A device scanned the QR code and wants to log in to your account.

Allow the login only if your mobile device shows the number %1.</source>
        <translation>Ein Gerät hat den QR-Code gescannt und möchte sich bei Ihrem Konto anmelden.

Erlauben Sie die Anmeldung nur, wenn Ihr Mobilgerät die Zahl %1 anzeigt.</translation>
    </message>
    <message>
        <source>A device scanned the QR code and wants to log in to the account %1.

Allow the login only if your mobile device shows the number %2.</source>
        <translation>Ein Gerät hat den QR-Code gescannt und möchte sich beim Konto %1 anmelden.

Erlauben Sie die Anmeldung nur, wenn Ihr Mobilgerät die Zahl %2 anzeigt.</translation>
    </message>
    <message>
        <source>Allowed. Continue on your mobile device.</source>
        <translation>Erlaubt. Fahren Sie auf Ihrem Mobilgerät fort.</translation>
    </message>
    <message>
        <source>Log in another device</source>
        <translation>Weiteres Gerät anmelden</translation>
    </message>
    <message>
        <source>Please enter a pairing code from your account.</source>
        <translation>Bitte geben Sie einen Kopplungscode aus Ihrem Konto ein.</translation>
    </message>
    <message>
        <source>Unpair ORVIX?

It can no longer be controlled remotely until it is paired again.</source>
        <translation>ORVIX entkoppeln?

Es kann dann nicht mehr aus der Ferne gesteuert werden, bis es erneut gekoppelt wird.</translation>
    </message>
    <message>
        <source>The QR code is shown. %1</source>
        <translation>Der QR-Code wird angezeigt. %1</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Could not create instance directory:
%1</source>
        <translation>Instanzverzeichnis konnte nicht erstellt werden:
%1</translation>
    </message>
    <message>
        <source>The ORVIX that runs there waits for the VST3 plugin &quot;%1&quot;, which has not returned from its call (%2). If it does not answer, end that ORVIX process: its next start leaves the plugin out.</source>
        <translation>Das dort laufende ORVIX wartet auf das VST3-Plug-in „%1“, das von seinem Aufruf nicht zurückgekehrt ist (%2). Wenn es nicht antwortet, beenden Sie diesen ORVIX-Prozess: Beim nächsten Start wird das Plug-in ausgelassen.</translation>
    </message>
</context>
<context>
    <name>streamerWidget</name>
    <message>
        <source>Streamer Name</source>
        <translation>Streamer-Name</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Connect this Station</source>
        <translation>Diese Station verbinden</translation>
    </message>
    <message>
        <source>Connect this station</source>
        <translation>Diese Station verbinden</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <source>Disconnect this Station</source>
        <translation>Diese Station trennen</translation>
    </message>
    <message>
        <source>Disconnect this station</source>
        <translation>Diese Station trennen</translation>
    </message>
    <message>
        <source>Stream Time</source>
        <translation>Sendezeit</translation>
    </message>
    <message>
        <source>Listeners</source>
        <translation>Hörer</translation>
    </message>
    <message>
        <source>2102400 MB</source>
        <translation>2102400 MB</translation>
    </message>
    <message>
        <source>256</source>
        <translation>256</translation>
    </message>
</context>
</TS>
