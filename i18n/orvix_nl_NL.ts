<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="en">
<context>
    <name>APVst3FxNode</name>
    <message>
        <source>a plugin</source>
        <translation>een plug-in</translation>
    </message>
    <message>
        <source>the effects rack is held up by %1, which does not return</source>
        <translation>het effectenrack wordt opgehouden door %1, dat niet terugkeert</translation>
    </message>
    <message>
        <source>it refused the processing set-up</source>
        <translation>het weigerde de instelling van de verwerking</translation>
    </message>
    <message>
        <source>it refused to be activated</source>
        <translation>het weigerde geactiveerd te worden</translation>
    </message>
    <message>
        <source>it refused to start processing</source>
        <translation>het weigerde de verwerking te starten</translation>
    </message>
    <message>
        <source>too slow for real time</source>
        <translation>te traag voor realtime</translation>
    </message>
    <message>
        <source>holds the audio thread and does not return</source>
        <translation>houdt de audiothread vast en keert niet terug</translation>
    </message>
</context>
<context>
    <name>AudioChainService</name>
    <message>
        <source>Device %1 could not be initialized.</source>
        <translation>Apparaat %1 kan niet worden geïnitialiseerd.</translation>
    </message>
    <message>
        <source>Failed to start audio device</source>
        <translation>Audioapparaat starten mislukt</translation>
    </message>
    <message>
        <source>Failed to start audio input</source>
        <translation>Audio-ingang starten mislukt</translation>
    </message>
    <message>
        <source>Failed to start audio output</source>
        <translation>Audio-uitgang starten mislukt</translation>
    </message>
    <message>
        <source>an effect</source>
        <translation>een effect</translation>
    </message>
    <message>
        <source>Audio settings not applied</source>
        <translation>Audio-instellingen niet toegepast</translation>
    </message>
    <message>
        <source>The audio processing cannot be set up again: the VST3 plugin %1 does not return from processing and holds the audio thread. No audio reaches the stations and the recording. Save your work and restart ORVIX.</source>
        <translation>De audioverwerking kan niet opnieuw worden ingericht: de VST3-plug-in %1 keert niet terug uit de verwerking en houdt de audiothread vast. Er bereikt geen audio de stations en de opname. Sla uw werk op en start ORVIX opnieuw.</translation>
    </message>
</context>
<context>
    <name>AudioDeviceRecovery</name>
    <message>
        <source>Audio Device Lost</source>
        <translation>Audioapparaat verloren</translation>
    </message>
    <message>
        <source>%1 stopped answering (its audio server may have gone away). The stations and the recording go on with silence; ORVIX opens the device again as soon as it is back.</source>
        <translation>%1 reageert niet meer (de audioserver is mogelijk verdwenen). De stations en de opname gaan door met stilte; ORVIX opent het apparaat weer zodra het terug is.</translation>
    </message>
    <message>
        <source>%1 cannot be opened again without a restart of ORVIX (%2).</source>
        <translation>%1 kan niet opnieuw worden geopend zonder ORVIX opnieuw te starten (%2).</translation>
    </message>
    <message>
        <source>%1 lacks the channels picked for %2 (%3). %2 stays silent; ORVIX joins it as soon as they appear.</source>
        <translation>%1 mist de kanalen die voor %2 zijn gekozen (%3). %2 blijft stil; ORVIX verbindt het zodra ze verschijnen.</translation>
    </message>
    <message>
        <source>Audio Channels Missing</source>
        <translation>Audiokanalen ontbreken</translation>
    </message>
    <message>
        <source>Audio Server Stalled</source>
        <translation>Audioserver staat stil</translation>
    </message>
    <message>
        <source>The %1 audio server has stopped running (stopped or hung): no audio comes from %2. The stations and the recording go on with silence until it runs again.</source>
        <translation>De audioserver %1 draait niet meer (gestopt of vastgelopen): van %2 komt geen audio. De stations en de opname gaan door met stilte tot hij weer draait.</translation>
    </message>
</context>
<context>
    <name>AudioLibraryWidget</name>
    <message>
        <source>Filter library</source>
        <translation>Bibliotheek filteren</translation>
    </message>
    <message>
        <source>Search audio library...</source>
        <translation>Audiobibliotheek doorzoeken...</translation>
    </message>
    <message>
        <source>Audio library</source>
        <translation>Audiobibliotheek</translation>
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
        <translation>Artiest</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>Album</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duur</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Bestandspad</translation>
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
        <translation>Opmerking</translation>
    </message>
    <message>
        <source>Audio library actions</source>
        <translation>Acties audiobibliotheek</translation>
    </message>
    <message>
        <source>Audio library menu</source>
        <translation>Menu audiobibliotheek</translation>
    </message>
    <message>
        <source>Audio Library</source>
        <translation>Audiobibliotheek</translation>
    </message>
    <message>
        <source>Select all visible tracks</source>
        <translation>Alle zichtbare tracks selecteren</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles selecteren</translation>
    </message>
    <message>
        <source>Deselect all tracks</source>
        <translation>Selectie van alle tracks opheffen</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Selectie opheffen</translation>
    </message>
    <message>
        <source>Add selected tracks to the show list</source>
        <translation>Geselecteerde tracks aan de showlijst toevoegen</translation>
    </message>
    <message>
        <source>Add Selected to Show</source>
        <translation>Selectie aan show toevoegen</translation>
    </message>
    <message>
        <source>0 tracks | Total: 00:00</source>
        <translation>0 tracks | Totaal: 00:00</translation>
    </message>
    <message>
        <source>Metadata scan progress</source>
        <translation>Voortgang van metadatascan</translation>
    </message>
    <message>
        <source>Remove selected tracks from audio library</source>
        <translation>Geselecteerde tracks uit de audiobibliotheek verwijderen</translation>
    </message>
    <message>
        <source>Locate...</source>
        <translation>Zoeken...</translation>
    </message>
    <message>
        <source>Remove from Library...</source>
        <translation>Uit bibliotheek verwijderen...</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Sluiten</translation>
    </message>
    <message numerus="yes">
        <source>%n track(s) can&apos;t be found.</source>
        <translation>
            <numerusform>%n track kan niet worden gevonden.</numerusform>
            <numerusform>%n tracks kunnen niet worden gevonden.</numerusform>
        </translation>
    </message>
    <message>
        <source>Your library is empty.</source>
        <translation>Je bibliotheek is leeg.</translation>
    </message>
    <message>
        <source>Drag music files or folders here, or use Audio Library ▸ Add Files... / Add Folder...</source>
        <translation>Sleep muziekbestanden of -mappen hierheen, of gebruik Audiobibliotheek ▸ Bestanden toevoegen... / Map toevoegen...</translation>
    </message>
    <message>
        <source>Loaded on Deck A and Deck B</source>
        <translation>Geladen op Deck A en Deck B</translation>
    </message>
    <message>
        <source>Loaded on Deck A</source>
        <translation>Geladen op Deck A</translation>
    </message>
    <message>
        <source>Loaded on Deck B</source>
        <translation>Geladen op Deck B</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Zonder titel</translation>
    </message>
    <message>
        <source>%1 by %2</source>
        <translation>%1 door %2</translation>
    </message>
    <message>
        <source>loaded on Deck A and Deck B</source>
        <translation>geladen op Deck A en Deck B</translation>
    </message>
    <message>
        <source>loaded on Deck A</source>
        <translation>geladen op Deck A</translation>
    </message>
    <message>
        <source>loaded on Deck B</source>
        <translation>geladen op Deck B</translation>
    </message>
    <message>
        <source>file missing</source>
        <translation>bestand ontbreekt</translation>
    </message>
</context>
<context>
    <name>AudioSettingsPage</name>
    <message>
        <source>Audio Settings</source>
        <translation>Audio-instellingen</translation>
    </message>
    <message>
        <source>Audio Devices</source>
        <translation>Audioapparaten</translation>
    </message>
    <message>
        <source>Sample Rate</source>
        <translation>Samplefrequentie</translation>
    </message>
    <message>
        <source>Buffer Size</source>
        <translation>Buffergrootte</translation>
    </message>
    <message>
        <source>Update device lists</source>
        <translation>Apparatenlijsten bijwerken</translation>
    </message>
    <message>
        <source>Search the audio devices again (hold Shift to probe every device anew)</source>
        <translation>Opnieuw naar audioapparaten zoeken (houd Shift ingedrukt om elk apparaat opnieuw te testen)</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Apparaatnaam</translation>
    </message>
    <message>
        <source>Left Ch.</source>
        <translation>Kan. L</translation>
    </message>
    <message>
        <source>Right Ch.</source>
        <translation>Kan. R</translation>
    </message>
    <message>
        <source>Input 1:</source>
        <translation>Ingang 1:</translation>
    </message>
    <message>
        <source>Select input device 1</source>
        <translation>Apparaat voor ingang 1 selecteren</translation>
    </message>
    <message>
        <source>Input 1 device</source>
        <translation>Apparaat ingang 1</translation>
    </message>
    <message>
        <source>Select left channel number for input device 1</source>
        <translation>Nummer van het linkerkanaal van apparaat voor ingang 1 selecteren</translation>
    </message>
    <message>
        <source>Input 1 left channel</source>
        <translation>Linkerkanaal ingang 1</translation>
    </message>
    <message>
        <source>Select right channel number for input device 1</source>
        <translation>Nummer van het rechterkanaal van apparaat voor ingang 1 selecteren</translation>
    </message>
    <message>
        <source>Input 1 right channel</source>
        <translation>Rechterkanaal ingang 1</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>Mono</translation>
    </message>
    <message>
        <source>Sum left and right channels of input device 1 to mono</source>
        <translation>Linker- en rechterkanaal van apparaat voor ingang 1 samenvoegen tot mono</translation>
    </message>
    <message>
        <source>Input 1 mono</source>
        <translation>Ingang 1 mono</translation>
    </message>
    <message>
        <source>Input 2:</source>
        <translation>Ingang 2:</translation>
    </message>
    <message>
        <source>Select input device 2</source>
        <translation>Apparaat voor ingang 2 selecteren</translation>
    </message>
    <message>
        <source>Input 2 device</source>
        <translation>Apparaat ingang 2</translation>
    </message>
    <message>
        <source>Select left channel number for input device 2</source>
        <translation>Nummer van het linkerkanaal van apparaat voor ingang 2 selecteren</translation>
    </message>
    <message>
        <source>Input 2 left channel</source>
        <translation>Linkerkanaal ingang 2</translation>
    </message>
    <message>
        <source>Select right channel number for input device 2</source>
        <translation>Nummer van het rechterkanaal van apparaat voor ingang 2 selecteren</translation>
    </message>
    <message>
        <source>Input 2 right channel</source>
        <translation>Rechterkanaal ingang 2</translation>
    </message>
    <message>
        <source>Sum left and right channels of input device 2 to mono</source>
        <translation>Linker- en rechterkanaal van apparaat voor ingang 2 samenvoegen tot mono</translation>
    </message>
    <message>
        <source>Input 2 mono</source>
        <translation>Ingang 2 mono</translation>
    </message>
    <message>
        <source>Monitor:</source>
        <translation>Monitor:</translation>
    </message>
    <message>
        <source>Select monitor device</source>
        <translation>Monitorapparaat selecteren</translation>
    </message>
    <message>
        <source>Monitor device</source>
        <translation>Monitorapparaat</translation>
    </message>
    <message>
        <source>Select left channel number for monitor device</source>
        <translation>Nummer van het linkerkanaal van het monitorapparaat selecteren</translation>
    </message>
    <message>
        <source>Monitor left channel</source>
        <translation>Linkerkanaal monitor</translation>
    </message>
    <message>
        <source>Select right channel number for monitor device</source>
        <translation>Nummer van het rechterkanaal van het monitorapparaat selecteren</translation>
    </message>
    <message>
        <source>Monitor right channel</source>
        <translation>Rechterkanaal monitor</translation>
    </message>
    <message>
        <source>Enable ASIO support</source>
        <translation>ASIO-ondersteuning inschakelen</translation>
    </message>
    <message>
        <source>Use the ASIO host API for audio devices</source>
        <translation>De ASIO-host-API gebruiken voor audioapparaten</translation>
    </message>
    <message>
        <source>Channel mode (Mono/Stereo) for the streaming and recording encoders</source>
        <translation>Kanaalmodus (mono/stereo) voor de stream- en opname-encoders</translation>
    </message>
    <message>
        <source>Channel Mode</source>
        <translation>Kanaalmodus</translation>
    </message>
    <message>
        <source>Streaming output</source>
        <translation>Streamuitvoer</translation>
    </message>
    <message>
        <source>Recording output</source>
        <translation>Opname-uitvoer</translation>
    </message>
    <message>
        <source>Select whether the streaming encoders should produce a Mono or Stereo signal</source>
        <translation>Kies of de stream-encoders een mono- of stereosignaal moeten leveren</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Stereo</translation>
    </message>
    <message>
        <source>Select whether the recording encoder should produce a Mono or Stereo signal</source>
        <translation>Kies of de opname-encoder een mono- of stereosignaal moet leveren</translation>
    </message>
    <message>
        <source>Enable/Disable auto ducking</source>
        <translation>Automatische ducking in-/uitschakelen</translation>
    </message>
    <message>
        <source>Enable Auto Ducking</source>
        <translation>Automatische ducking inschakelen</translation>
    </message>
    <message>
        <source>Select which signal Input device 2 should duck</source>
        <translation>Kies welk signaal apparaat ingang 2 moet dempen</translation>
    </message>
    <message>
        <source>Input Device 2 ducks</source>
        <translation>Apparaat ingang 2 dempt</translation>
    </message>
    <message>
        <source>Input Device 1</source>
        <translation>Apparaat ingang 1</translation>
    </message>
    <message>
        <source>Audio Player</source>
        <translation>Audiospeler</translation>
    </message>
    <message>
        <source>Ducking Threshold</source>
        <translation>Ducking-drempel</translation>
    </message>
    <message>
        <source>Ducking Amount</source>
        <translation>Ducking-demping</translation>
    </message>
    <message>
        <source>Set the dB level that the audio signal of input 2 must exceed to start ducking the selected destination</source>
        <translation>Stel het niveau in dB in dat het audiosignaal van ingang 2 moet overschrijden om de gekozen bestemming te gaan dempen</translation>
    </message>
    <message>
        <source> dB</source>
        <translation> dB</translation>
    </message>
    <message>
        <source>Define how many dBs the selected destination should be attenuated when input 2 exceeds the Ducking Threshold</source>
        <translation>Bepaal met hoeveel dB de gekozen bestemming wordt gedempt wanneer ingang 2 de ducking-drempel overschrijdt</translation>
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
        <translation>Bepaal hoe snel de ducking begint wanneer de ducking-drempel wordt overschreden</translation>
    </message>
    <message>
        <source>Ducking attack</source>
        <translation>Ducking-attack</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>Define how fast the ducking should fade out when the signal falls below the Ducking Threshold</source>
        <translation>Bepaal hoe snel de ducking wegvalt wanneer het signaal onder de ducking-drempel zakt</translation>
    </message>
    <message>
        <source>Ducking release</source>
        <translation>Ducking-release</translation>
    </message>
    <message>
        <source>Signal/Silence detection</source>
        <translation>Signaal-/stiltedetectie</translation>
    </message>
    <message>
        <source>Signal threshold</source>
        <translation>Signaaldrempel</translation>
    </message>
    <message>
        <source>Silence threshold</source>
        <translation>Stiltedrempel</translation>
    </message>
    <message>
        <source>Set the dB level at which the application detects that an audio signal is present</source>
        <translation>Stel het niveau in dB in waarboven de toepassing detecteert dat er een audiosignaal is</translation>
    </message>
    <message>
        <source>Set the dB level below which the application detects that the audio signal has stopped</source>
        <translation>Stel het niveau in dB in waaronder de toepassing detecteert dat het audiosignaal is gestopt</translation>
    </message>
    <message>
        <source>Signal duration</source>
        <translation>Signaalduur</translation>
    </message>
    <message>
        <source>Silence duration</source>
        <translation>Stilteduur</translation>
    </message>
    <message>
        <source>Define how long the signal must be above the threshold until a signal is detected</source>
        <translation>Bepaal hoe lang het signaal boven de drempel moet blijven voordat een signaal wordt gedetecteerd</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Define how long the signal must be below the threshold until silence is detected</source>
        <translation>Bepaal hoe lang het signaal onder de drempel moet blijven voordat stilte wordt gedetecteerd</translation>
    </message>
    <message>
        <source>PortAudio</source>
        <translation>PortAudio</translation>
    </message>
    <message>
        <source>Disable Dithering</source>
        <translation>Dithering uitschakelen</translation>
    </message>
    <message>
        <source>Enable/Disable dithering of the PortAudio library</source>
        <translation>Dithering van de PortAudio-bibliotheek in-/uitschakelen</translation>
    </message>
    <message>
        <source>Developer</source>
        <translation>Ontwikkelaar</translation>
    </message>
    <message>
        <source>Enable Audio Debug</source>
        <translation>Audiofoutopsporing inschakelen</translation>
    </message>
    <message>
        <source>Records raw audio of the input path into debug files. Enable it only when support asks for it: the files grow quickly.</source>
        <translation>Neemt ruwe audio van het ingangspad op in foutopsporingsbestanden. Schakel dit alleen in als de ondersteuning daarom vraagt: de bestanden groeien snel.</translation>
    </message>
    <message>
        <source>Open Debug Files Location</source>
        <translation>Locatie van foutopsporingsbestanden openen</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>When its audio server runs again, press &quot;%1&quot; and choose it again.</source>
        <translation>Druk op “%1” wanneer de audioserver weer draait en kies het apparaat opnieuw.</translation>
    </message>
    <message>
        <source>The audio library cannot be started afresh (%1): restart ORVIX to use it again.</source>
        <translation>De audiobibliotheek kan niet opnieuw worden gestart (%1): start ORVIX opnieuw om haar weer te gebruiken.</translation>
    </message>
    <message>
        <source>Audio Device Lost</source>
        <translation>Audioapparaat verloren</translation>
    </message>
    <message>
        <source>%1 stopped answering (its audio server may have gone away) and is set to None.

</source>
        <translation>%1 reageert niet meer (de audioserver is mogelijk verdwenen) en is op Geen gezet.

</translation>
    </message>
    <message>
        <source>Buffer Size Restricted</source>
        <translation>Buffergrootte beperkt</translation>
    </message>
    <message>
        <source>A buffer size lower than 50 ms is not supported with DirectSound devices.
ORVIX has changed the buffer size to 50 ms.</source>
        <translation>Een buffergrootte onder 50 ms wordt niet ondersteund met DirectSound-apparaten.
ORVIX heeft de buffergrootte op 50 ms gezet.</translation>
    </message>
    <message>
        <source>Invalid Device</source>
        <translation>Ongeldig apparaat</translation>
    </message>
    <message>
        <source>The selected device could not be found.</source>
        <translation>Het geselecteerde apparaat is niet gevonden.</translation>
    </message>
    <message>
        <source>Failed to start audio device</source>
        <translation>Audioapparaat starten mislukt</translation>
    </message>
    <message>
        <source>The selected device could not be initialized.
Switching back to previous device.</source>
        <translation>Het geselecteerde apparaat kan niet worden geïnitialiseerd.
Terug naar het vorige apparaat.</translation>
    </message>
    <message>
        <source>The selected sample rate could not be initialized.
Switching back to previous sample rate.</source>
        <translation>De geselecteerde samplefrequentie kan niet worden geïnitialiseerd.
Terug naar de vorige samplefrequentie.</translation>
    </message>
    <message>
        <source>Buffer Size Warning</source>
        <translation>Waarschuwing buffergrootte</translation>
    </message>
    <message>
        <source>Using a buffer size of less than 50 ms may cause audio distortion on the monitor output.</source>
        <translation>Een buffergrootte van minder dan 50 ms kan audiovervorming op de monitoruitgang veroorzaken.</translation>
    </message>
    <message>
        <source>Failed to apply buffer size</source>
        <translation>Buffergrootte toepassen mislukt</translation>
    </message>
    <message>
        <source>The selected buffer size could not be applied.
Switching back to previous buffer size.</source>
        <translation>De geselecteerde buffergrootte kan niet worden toegepast.
Terug naar de vorige buffergrootte.</translation>
    </message>
    <message>
        <source>Failed to update sum-to-mono</source>
        <translation>Bijwerken van monosommering mislukt</translation>
    </message>
    <message>
        <source>The sum-to-mono mode could not be initialized.
Switching back to previous setting.</source>
        <translation>De monosommering kan niet worden geïnitialiseerd.
Terug naar de vorige instelling.</translation>
    </message>
    <message>
        <source>Failed to update streaming channel mode</source>
        <translation>Bijwerken van kanaalmodus voor streaming mislukt</translation>
    </message>
    <message>
        <source>The selected streaming channel mode could not be applied.
Reverting to previous setting.</source>
        <translation>De geselecteerde kanaalmodus voor streaming kan niet worden toegepast.
Vorige instelling wordt hersteld.</translation>
    </message>
    <message>
        <source>Failed to update recording channel mode</source>
        <translation>Bijwerken van kanaalmodus voor opname mislukt</translation>
    </message>
    <message>
        <source>The selected recording channel mode could not be applied.
Reverting to previous setting.</source>
        <translation>De geselecteerde kanaalmodus voor opname kan niet worden toegepast.
Vorige instelling wordt hersteld.</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Zoeken...</translation>
    </message>
    <message>
        <source>Use as input 1</source>
        <translation>Als ingang 1 gebruiken</translation>
    </message>
    <message>
        <source>Use as input 2</source>
        <translation>Als ingang 2 gebruiken</translation>
    </message>
    <message>
        <source>Use as monitor</source>
        <translation>Als monitor gebruiken</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>New Audio Device Found</source>
        <translation>Nieuw audioapparaat gevonden</translation>
    </message>
    <message>
        <source>A new audio device has been found?

%1

</source>
        <translation>Er is een nieuw audioapparaat gevonden?

%1

</translation>
    </message>
    <message>
        <source>Enabling ASIO support may cause ORVIX to interact with other audio applications during startup or when audio settings are changed.

For example, Spotify may stop playback of the current track.</source>
        <translation>Als ASIO-ondersteuning is ingeschakeld, kan ORVIX bij het opstarten of bij het wijzigen van audio-instellingen andere audiotoepassingen beïnvloeden.

Spotify kan bijvoorbeeld het afspelen van het huidige nummer stoppen.</translation>
    </message>
    <message>
        <source>Enable ASIO</source>
        <translation>ASIO inschakelen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Audio Debug</source>
        <translation>Audiofoutopsporing</translation>
    </message>
    <message>
        <source>The audio debug files could not be opened.</source>
        <translation>De audiofoutopsporingsbestanden kunnen niet worden geopend.</translation>
    </message>
    <message>
        <source>The audio debug files could not be opened.

%1</source>
        <translation>De audiofoutopsporingsbestanden kunnen niet worden geopend.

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
        <translation>Automatische crossfade</translation>
    </message>
    <message>
        <source>Off: never crossfade automatically.
Show: crossfade when a playing show advances to its next track.
Manual: crossfade when you manually start one deck while the other one is playing.
Show + Manual: crossfade in both of the above situations.</source>
        <translation>Uit: nooit automatisch crossfaden.
Show: crossfaden wanneer een spelende show naar de volgende track gaat.
Handmatig: crossfaden wanneer je handmatig een deck start terwijl het andere speelt.
Show + handmatig: crossfaden in beide bovenstaande situaties.</translation>
    </message>
    <message>
        <source>Auto crossfade</source>
        <translation>Automatische crossfade</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Uit</translation>
    </message>
    <message>
        <source>Show only</source>
        <translation>Alleen show</translation>
    </message>
    <message>
        <source>Manual only</source>
        <translation>Alleen handmatig</translation>
    </message>
    <message>
        <source>Show + Manual</source>
        <translation>Show + handmatig</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duur</translation>
    </message>
    <message>
        <source>Duration of the automatic crossfade, both when a show advances to its next track and when you start one deck while the other one is playing.</source>
        <translation>Duur van de automatische crossfade, zowel wanneer een show naar de volgende track gaat als wanneer je een deck start terwijl het andere speelt.</translation>
    </message>
    <message>
        <source>Auto crossfade duration</source>
        <translation>Duur automatische crossfade</translation>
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
        <translation>De start- en eindcuepunten van “%1” kunnen niet worden gedetecteerd.</translation>
    </message>
    <message numerus="yes">
        <source>Detecting the Start and End cue points of %n loaded track(s) ...</source>
        <translation>
            <numerusform>Start- en eindcuepunten van %n geladen track detecteren ...</numerusform>
            <numerusform>Start- en eindcuepunten van %n geladen tracks detecteren ...</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not reset the Start and End cue points.</source>
        <translation>De start- en eindcuepunten kunnen niet worden teruggezet.</translation>
    </message>
    <message>
        <source>The Start and End cue points of every track are detected again the next time the track is loaded.</source>
        <translation>De start- en eindcuepunten van elke track worden opnieuw gedetecteerd wanneer de track de volgende keer wordt geladen.</translation>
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
        <translation>Start intro</translation>
    </message>
    <message>
        <source>Intro End</source>
        <translation>Einde intro</translation>
    </message>
    <message>
        <source>Outro Start</source>
        <translation>Start outro</translation>
    </message>
    <message>
        <source>Outro End</source>
        <translation>Einde outro</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Einde</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Aangepast</translation>
    </message>
</context>
<context>
    <name>Deck</name>
    <message>
        <source>Opening URL...</source>
        <translation>URL openen...</translation>
    </message>
    <message>
        <source>Could not open URL.</source>
        <translation>Kan URL niet openen.</translation>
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
        <translation>Track uitwerpen</translation>
    </message>
    <message>
        <source>Loudness normalization gain currently applied to this deck</source>
        <translation>Gain voor loudnessnormalisatie die nu op dit deck wordt toegepast</translation>
    </message>
    <message>
        <source>Drop track here</source>
        <translation>Track hier neerzetten</translation>
    </message>
    <message>
        <source>No track loaded</source>
        <translation>Geen track geladen</translation>
    </message>
    <message>
        <source>Track overview waveform</source>
        <translation>Overzichtsgolfvorm van de track</translation>
    </message>
    <message>
        <source>Zoomed waveform</source>
        <translation>Ingezoomde golfvorm</translation>
    </message>
    <message>
        <source>Jump to previous cue point</source>
        <translation>Naar vorig cuepunt springen</translation>
    </message>
    <message>
        <source>Previous cue point</source>
        <translation>Vorig cuepunt</translation>
    </message>
    <message>
        <source>Cue points info bar</source>
        <translation>Infobalk cuepunten</translation>
    </message>
    <message>
        <source>Jump to next cue point</source>
        <translation>Naar volgend cuepunt springen</translation>
    </message>
    <message>
        <source>Next cue point</source>
        <translation>Volgend cuepunt</translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation>Afspelen / Pauzeren</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Repeat track</source>
        <translation>Track herhalen</translation>
    </message>
    <message>
        <source>Enable to include this Deck in the mix</source>
        <translation>Inschakelen om dit deck in de mix op te nemen</translation>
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
        <translation>Deckvolume</translation>
    </message>
    <message>
        <source>Drop track or URL</source>
        <translation>Track of URL neerzetten</translation>
    </message>
    <message>
        <source>Track is playing</source>
        <translation>Track wordt afgespeeld</translation>
    </message>
    <message>
        <source>The track is currently playing. Do you want to unload it?</source>
        <translation>De track wordt nu afgespeeld. Wil je hem uitwerpen?</translation>
    </message>
    <message>
        <source>Finding the Start cue…</source>
        <translation>Startcuepunt zoeken…</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Verbinden…</translation>
    </message>
    <message>
        <source>Reconnecting…</source>
        <translation>Opnieuw verbinden…</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauzeren</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Afspelen</translation>
    </message>
    <message>
        <source>Play (crossfade from %1)</source>
        <translation>Afspelen (crossfade vanaf %1)</translation>
    </message>
    <message>
        <source>No monitor device selected</source>
        <translation>Geen monitorapparaat geselecteerd</translation>
    </message>
    <message>
        <source>Open Track Properties</source>
        <translation>Trackeigenschappen openen</translation>
    </message>
    <message>
        <source>Cue: %1 in %2</source>
        <translation>Cue: %1 over %2</translation>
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
        <translation>Kan niet meerdere tracks laden</translation>
    </message>
    <message>
        <source>A deck can only hold one track at a time. Please drag a single track.</source>
        <translation>Een deck kan maar één track tegelijk bevatten. Sleep één track.</translation>
    </message>
</context>
<context>
    <name>DeviceSetup</name>
    <message>
        <source>Microphone Permission Required</source>
        <translation>Toegang tot microfoon vereist</translation>
    </message>
    <message>
        <source>ORVIX needs microphone permission to use audio devices.

Please grant microphone permission in the system settings to use the application.</source>
        <translation>ORVIX heeft toegang tot de microfoon nodig om audioapparaten te gebruiken.

Geef toegang tot de microfoon in de systeeminstellingen om de toepassing te gebruiken.</translation>
    </message>
    <message>
        <source>Audio device %1 for audio input 1 could not be found.</source>
        <translation>Audioapparaat %1 voor audio-ingang 1 is niet gevonden.</translation>
    </message>
    <message>
        <source>Audio device %1 for audio input 2 could not be found.</source>
        <translation>Audioapparaat %1 voor audio-ingang 2 is niet gevonden.</translation>
    </message>
    <message>
        <source>Audio device %1 for monitor output could not be found.</source>
        <translation>Audioapparaat %1 voor de monitoruitgang is niet gevonden.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>MIDI device %1 could not be found.</source>
        <translation>MIDI-apparaat %1 is niet gevonden.</translation>
    </message>
    <message>
        <source>MIDI device %1 stopped answering. It is opened again as soon as it is back.</source>
        <translation>MIDI-apparaat %1 reageert niet meer. Het wordt opnieuw geopend zodra het terug is.</translation>
    </message>
</context>
<context>
    <name>EffectsWindow</name>
    <message>
        <source>ORVIX Audio Effects</source>
        <translation>ORVIX-audio-effecten</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Effecten</translation>
    </message>
    <message>
        <source>Built-in</source>
        <translation>Ingebouwd</translation>
    </message>
    <message>
        <source>Effects order</source>
        <translation>Volgorde van effecten</translation>
    </message>
    <message>
        <source>Equalizer</source>
        <translation>Equalizer</translation>
    </message>
    <message>
        <source>Routing</source>
        <translation>Routering</translation>
    </message>
    <message>
        <source>Select for which input and output the effect should be effective</source>
        <translation>Kies op welke ingang en uitgang het effect werkt</translation>
    </message>
    <message>
        <source>Equalizer routing</source>
        <translation>Routering equalizer</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Voorinstelling</translation>
    </message>
    <message>
        <source>Select an EQ preset</source>
        <translation>Een EQ-voorinstelling selecteren</translation>
    </message>
    <message>
        <source>EQ preset</source>
        <translation>EQ-voorinstelling</translation>
    </message>
    <message>
        <source>Load default EQ settings</source>
        <translation>Standaard-EQ-instellingen laden</translation>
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
        <translation>Compressor</translation>
    </message>
    <message>
        <source>Compressor routing</source>
        <translation>Routering compressor</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Compressor mode</source>
        <translation>Compressormodus</translation>
    </message>
    <message>
        <source>RMS</source>
        <translation>RMS</translation>
    </message>
    <message>
        <source>Peak</source>
        <translation>Piek</translation>
    </message>
    <message>
        <source>Load default compressor settings</source>
        <translation>Standaardinstellingen compressor laden</translation>
    </message>
    <message>
        <source>Compressor threshold</source>
        <translation>Compressordrempel</translation>
    </message>
    <message>
        <source>:1</source>
        <translation>:1</translation>
    </message>
    <message>
        <source>Compressor ratio</source>
        <translation>Compressorratio</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>Compressor attack</source>
        <translation>Compressor-attack</translation>
    </message>
    <message>
        <source>Compressor release</source>
        <translation>Compressor-release</translation>
    </message>
    <message>
        <source>Compressor make-up gain</source>
        <translation>Make-upgain compressor</translation>
    </message>
    <message>
        <source>GR</source>
        <translation>GR</translation>
    </message>
    <message>
        <source>Gain Reduction</source>
        <translation>Gainreductie</translation>
    </message>
    <message>
        <source>Compressor gain reduction</source>
        <translation>Gainreductie compressor</translation>
    </message>
    <message>
        <source>Limiter</source>
        <translation>Limiter</translation>
    </message>
    <message>
        <source>Limiter routing</source>
        <translation>Routering limiter</translation>
    </message>
    <message>
        <source>Load default limiter settings</source>
        <translation>Standaardinstellingen limiter laden</translation>
    </message>
    <message>
        <source>Limiter pre-gain</source>
        <translation>Pre-gain limiter</translation>
    </message>
    <message>
        <source>Limiter ceiling</source>
        <translation>Plafond limiter</translation>
    </message>
    <message>
        <source>Limiter attack</source>
        <translation>Limiter-attack</translation>
    </message>
    <message>
        <source>Limiter release</source>
        <translation>Limiter-release</translation>
    </message>
    <message>
        <source>Limiter gain reduction</source>
        <translation>Gainreductie limiter</translation>
    </message>
    <message>
        <source>VST3</source>
        <translation>VST3</translation>
    </message>
    <message>
        <source>VST3 Plugins</source>
        <translation>VST3-plug-ins</translation>
    </message>
    <message>
        <source>Select for which input and output the vst effects should be effective</source>
        <translation>Kies op welke ingang en uitgang de VST-effecten werken</translation>
    </message>
    <message>
        <source>VST3 plugin routing</source>
        <translation>Routering VST3-plug-ins</translation>
    </message>
    <message>
        <source>Bypass all plugins</source>
        <translation>Alle plug-ins omzeilen</translation>
    </message>
    <message>
        <source>(Bypass active - all plugins are passing audio through unprocessed)</source>
        <translation>(Bypass actief: alle plug-ins laten de audio onbewerkt door)</translation>
    </message>
    <message>
        <source>Loaded Plugins</source>
        <translation>Geladen plug-ins</translation>
    </message>
    <message>
        <source>Hover a row to see the plugin path</source>
        <translation>Beweeg over een rij om het pad van de plug-in te zien</translation>
    </message>
    <message>
        <source>VST3 plugin chain</source>
        <translation>VST3-plug-inketen</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Add a plugin to the chain</source>
        <translation>Een plug-in aan de keten toevoegen</translation>
    </message>
    <message>
        <source>Add plugin</source>
        <translation>Plug-in toevoegen</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Remove the selected plugin from the chain</source>
        <translation>De geselecteerde plug-in uit de keten verwijderen</translation>
    </message>
    <message>
        <source>Remove plugin</source>
        <translation>Plug-in verwijderen</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Omhoog</translation>
    </message>
    <message>
        <source>Move the selected plugin earlier in the chain</source>
        <translation>De geselecteerde plug-in eerder in de keten plaatsen</translation>
    </message>
    <message>
        <source>Move plugin up</source>
        <translation>Plug-in omhoog</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Omlaag</translation>
    </message>
    <message>
        <source>Move the selected plugin later in the chain</source>
        <translation>De geselecteerde plug-in later in de keten plaatsen</translation>
    </message>
    <message>
        <source>Move plugin down</source>
        <translation>Plug-in omlaag</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Editor</translation>
    </message>
    <message>
        <source>Show or hide the editor of the selected plugin</source>
        <translation>De editor van de geselecteerde plug-in tonen of verbergen</translation>
    </message>
    <message>
        <source>Plugin editor</source>
        <translation>Plug-in-editor</translation>
    </message>
    <message>
        <source>Remember Plugin Settings</source>
        <translation>Plug-ininstellingen onthouden</translation>
    </message>
    <message>
        <source>Manage...</source>
        <translation>Beheren...</translation>
    </message>
    <message>
        <source>Manage plugin settings</source>
        <translation>Plug-ininstellingen beheren</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Aan</translation>
    </message>
    <message>
        <source>Plugin</source>
        <translation>Plug-in</translation>
    </message>
    <message>
        <source>Toggle a plugin to switch it on or off. Use the buttons next to the list to move or remove the selected plugin.</source>
        <translation>Vink een plug-in aan of uit om hem in of uit te schakelen. Gebruik de knoppen naast de lijst om de geselecteerde plug-in te verplaatsen of te verwijderen.</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Changing the effects order is not allowed while streaming or recording.</source>
        <translation>De volgorde van effecten kan niet worden gewijzigd tijdens streamen of opnemen.</translation>
    </message>
    <message>
        <source>Failed to update effects order</source>
        <translation>Bijwerken van volgorde van effecten mislukt</translation>
    </message>
    <message>
        <source>The selected effects order could not be updated.</source>
        <translation>De geselecteerde volgorde van effecten kan niet worden bijgewerkt.</translation>
    </message>
    <message>
        <source>Changing the routing is not allowed while streaming or recording.</source>
        <translation>De routering kan niet worden gewijzigd tijdens streamen of opnemen.</translation>
    </message>
    <message>
        <source>The selected routing is not valid because no device is selected for input 1.</source>
        <translation>De geselecteerde routering is ongeldig omdat er geen apparaat voor ingang 1 is geselecteerd.</translation>
    </message>
    <message>
        <source>The selected routing is not valid because no device is selected for input 2.</source>
        <translation>De geselecteerde routering is ongeldig omdat er geen apparaat voor ingang 2 is geselecteerd.</translation>
    </message>
    <message>
        <source>Invalid Routing</source>
        <translation>Ongeldige routering</translation>
    </message>
    <message>
        <source>Failed to update equalizer routing</source>
        <translation>Bijwerken van routering equalizer mislukt</translation>
    </message>
    <message>
        <source>The selected equalizer routing could not be updated.</source>
        <translation>De geselecteerde routering van de equalizer kan niet worden bijgewerkt.</translation>
    </message>
    <message>
        <source>Failed to update compressor routing</source>
        <translation>Bijwerken van routering compressor mislukt</translation>
    </message>
    <message>
        <source>The selected compressor routing could not be updated.</source>
        <translation>De geselecteerde routering van de compressor kan niet worden bijgewerkt.</translation>
    </message>
    <message>
        <source>Failed to update limiter routing</source>
        <translation>Bijwerken van routering limiter mislukt</translation>
    </message>
    <message>
        <source>The selected limiter routing could not be updated.</source>
        <translation>De geselecteerde routering van de limiter kan niet worden bijgewerkt.</translation>
    </message>
    <message>
        <source>Failed to update VST3 routing</source>
        <translation>Bijwerken van VST3-routering mislukt</translation>
    </message>
    <message>
        <source>The selected VST3 routing could not be updated.</source>
        <translation>De geselecteerde VST3-routering kan niet worden bijgewerkt.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>EQ preset %1 not found</source>
        <translation>EQ-voorinstelling %1 niet gevonden</translation>
    </message>
    <message>
        <source>The effect settings could not be written to the settings file. They stay in force until ORVIX is closed.</source>
        <translation>De effectinstellingen konden niet naar het instellingenbestand worden geschreven. Ze blijven van kracht tot ORVIX wordt gesloten.</translation>
    </message>
    <message>
        <source>Select VST3 Plugin</source>
        <translation>VST3-plug-in selecteren</translation>
    </message>
    <message>
        <source>File Not Found</source>
        <translation>Bestand niet gevonden</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; does not exist.</source>
        <translation>Het bestand “%1” bestaat niet.</translation>
    </message>
    <message>
        <source>Invalid VST3 Plugin</source>
        <translation>Ongeldige VST3-plug-in</translation>
    </message>
    <message>
        <source>Select Sub-Plugin</source>
        <translation>Subplug-in selecteren</translation>
    </message>
    <message>
        <source>This plugin contains multiple effects.</source>
        <translation>Deze plug-in bevat meerdere effecten.</translation>
    </message>
    <message>
        <source>Please select the one you want to load:</source>
        <translation>Selecteer het effect dat je wilt laden:</translation>
    </message>
    <message>
        <source>Plugin Failed to Load</source>
        <translation>Plug-in laden mislukt</translation>
    </message>
    <message>
        <source>The plugin &quot;%1&quot; could not be loaded and was added in a disabled state. You can remove it from the list.</source>
        <translation>De plug-in “%1” kan niet worden geladen en is uitgeschakeld toegevoegd. Je kunt hem uit de lijst verwijderen.</translation>
    </message>
    <message>
        <source>%1 (not loaded: it crashed ORVIX)</source>
        <translation>%1 (niet geladen: ORVIX is erdoor gecrasht)</translation>
    </message>
    <message>
        <source>%1 (not loaded)</source>
        <translation>%1 (niet geladen)</translation>
    </message>
    <message>
        <source>%1 (file not found)</source>
        <translation>%1 (bestand niet gevonden)</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Verbergen</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Tonen</translation>
    </message>
    <message>
        <source>No Editor</source>
        <translation>Geen editor</translation>
    </message>
    <message>
        <source>This plugin does not provide a graphical editor.</source>
        <translation>Deze plug-in heeft geen grafische editor.</translation>
    </message>
    <message>
        <source>Manage Saved Plugin Settings</source>
        <translation>Opgeslagen plug-ininstellingen beheren</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>Fabrikant</translation>
    </message>
    <message>
        <source>Delete Selected</source>
        <translation>Selectie verwijderen</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Alles verwijderen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>These saved plugin settings could not be deleted:
%1</source>
        <translation>Deze opgeslagen plug-ininstellingen konden niet worden verwijderd:
%1</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all saved plugin settings?</source>
        <translation>Weet je zeker dat je alle opgeslagen plug-ininstellingen wilt verwijderen?</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Drempel</translation>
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
        <translation>Voorversterking</translation>
    </message>
    <message>
        <source>Ceiling</source>
        <translation>Plafond</translation>
    </message>
    <message>
        <source>In 1+2+Player → %1 → Stream + Recording (default)</source>
        <translation>Ing. 1+2+Speler → %1 → Stream + Opname (standaard)</translation>
    </message>
    <message>
        <source>In 1+2+Player → %1 → Stream</source>
        <translation>Ing. 1+2+Speler → %1 → Stream</translation>
    </message>
    <message>
        <source>In 1+2+Player → %1 → Recording</source>
        <translation>Ing. 1+2+Speler → %1 → Opname</translation>
    </message>
    <message>
        <source>In 1 → %1 → Stream + Recording</source>
        <translation>Ing. 1 → %1 → Stream + Opname</translation>
    </message>
    <message>
        <source>In 2 → %1 → Stream + Recording</source>
        <translation>Ing. 2 → %1 → Stream + Opname</translation>
    </message>
    <message>
        <source>Player → %1 → Stream + Recording</source>
        <translation>Speler → %1 → Stream + Opname</translation>
    </message>
    <message>
        <source>Equalizer → Compressor → Limiter (default)</source>
        <translation>Equalizer → Compressor → Limiter (standaard)</translation>
    </message>
    <message>
        <source>Equalizer → Limiter → Compressor</source>
        <translation>Equalizer → Limiter → Compressor</translation>
    </message>
    <message>
        <source>Compressor → Equalizer → Limiter</source>
        <translation>Compressor → Equalizer → Limiter</translation>
    </message>
    <message>
        <source>Compressor → Limiter → Equalizer</source>
        <translation>Compressor → Limiter → Equalizer</translation>
    </message>
    <message>
        <source>Limiter → Equalizer → Compressor</source>
        <translation>Limiter → Equalizer → Compressor</translation>
    </message>
    <message>
        <source>Limiter → Compressor → Equalizer</source>
        <translation>Limiter → Compressor → Equalizer</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Handmatig</translation>
    </message>
    <message>
        <source>Acoustic</source>
        <translation>Akoestisch</translation>
    </message>
    <message>
        <source>Bass Booster</source>
        <translation>Basversterking</translation>
    </message>
    <message>
        <source>Bass Reducer</source>
        <translation>Basverzwakking</translation>
    </message>
    <message>
        <source>Classical</source>
        <translation>Klassiek</translation>
    </message>
    <message>
        <source>Dance</source>
        <translation>Dance</translation>
    </message>
    <message>
        <source>Deep</source>
        <translation>Diep</translation>
    </message>
    <message>
        <source>Electronic</source>
        <translation>Elektronisch</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>Vlak</translation>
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
        <translation>Loudness</translation>
    </message>
    <message>
        <source>Lounge</source>
        <translation>Lounge</translation>
    </message>
    <message>
        <source>Piano</source>
        <translation>Piano</translation>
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
        <translation>Kleine luidsprekers</translation>
    </message>
    <message>
        <source>Speech</source>
        <translation>Spraak</translation>
    </message>
    <message>
        <source>Treble Booster</source>
        <translation>Hogeversterking</translation>
    </message>
    <message>
        <source>Treble Reducer</source>
        <translation>Hogeverzwakking</translation>
    </message>
    <message>
        <source>Vocal Booster</source>
        <translation>Stemversterking</translation>
    </message>
    <message>
        <source>Not an Audio Effect</source>
        <translation>Geen audio-effect</translation>
    </message>
    <message>
        <source>The plugin &quot;%1&quot; holds instruments only. The VST3 rack takes audio effects.</source>
        <translation>De plug-in ‘%1’ bevat alleen instrumenten. Het VST3-rack neemt audio-effecten op.</translation>
    </message>
    <message>
        <source>Plugin Not Added</source>
        <translation>Plug-in niet toegevoegd</translation>
    </message>
    <message>
        <source>The plugin &quot;%1&quot; is not added to the rack: %2.</source>
        <translation>De plug-in ‘%1’ wordt niet aan het rack toegevoegd: %2.</translation>
    </message>
    <message>
        <source>%1 (not active: %2)</source>
        <translation>%1 (niet actief: %2)</translation>
    </message>
    <message>
        <source>%1 (not loaded: it froze ORVIX)</source>
        <translation>%1 (niet geladen: ORVIX is erdoor vastgelopen)</translation>
    </message>
    <message>
        <source>%1 (sent broken audio: replaced by silence)</source>
        <translation>%1 (stuurde beschadigde audio: vervangen door stilte)</translation>
    </message>
    <message>
        <source>On: %1</source>
        <translation>Aan: %1</translation>
    </message>
</context>
<context>
    <name>EncoderWindow</name>
    <message>
        <source>ORVIX Encoder Manager</source>
        <translation>ORVIX Encoderbeheer</translation>
    </message>
    <message>
        <source>Encoder List</source>
        <translation>Encoderlijst</translation>
    </message>
    <message>
        <source>Sort by name (A-Z)</source>
        <translation>Sorteren op naam (A-Z)</translation>
    </message>
    <message>
        <source>Sort encoders by name (A-Z)</source>
        <translation>Encoders sorteren op naam (A-Z)</translation>
    </message>
    <message>
        <source>Sort by name (Z-A)</source>
        <translation>Sorteren op naam (Z-A)</translation>
    </message>
    <message>
        <source>Sort encoders by name (Z-A)</source>
        <translation>Encoders sorteren op naam (Z-A)</translation>
    </message>
    <message>
        <source>Encoders</source>
        <translation>Encoders</translation>
    </message>
    <message>
        <source>Add new encoder</source>
        <translation>Nieuwe encoder toevoegen</translation>
    </message>
    <message>
        <source>Add encoder</source>
        <translation>Encoder toevoegen</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Duplicate the selected encoder</source>
        <translation>De geselecteerde encoder dupliceren</translation>
    </message>
    <message>
        <source>Duplicate encoder</source>
        <translation>Encoder dupliceren</translation>
    </message>
    <message>
        <source>Delete selected encoder</source>
        <translation>Geselecteerde encoder verwijderen</translation>
    </message>
    <message>
        <source>Delete encoder</source>
        <translation>Encoder verwijderen</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Standaardwaarden herstellen</translation>
    </message>
    <message>
        <source>Encoder Settings</source>
        <translation>Encoderinstellingen</translation>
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
        <translation>Codecinstellingen</translation>
    </message>
    <message>
        <source>Bit Rate</source>
        <translation>Bitrate</translation>
    </message>
    <message>
        <source>Encoding Sample Rate</source>
        <translation>Samplefrequentie voor codering</translation>
    </message>
    <message>
        <source>Encoding Mode</source>
        <translation>Coderingsmodus</translation>
    </message>
    <message>
        <source>CBR (default)</source>
        <translation>CBR (standaard)</translation>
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
        <translation>Coderingskwaliteit</translation>
    </message>
    <message>
        <source>0 (best)</source>
        <translation>0 (beste)</translation>
    </message>
    <message>
        <source>3 (default)</source>
        <translation>3 (standaard)</translation>
    </message>
    <message>
        <source>9 (worst)</source>
        <translation>9 (slechtste)</translation>
    </message>
    <message>
        <source>Stereo Mode</source>
        <translation>Stereomodus</translation>
    </message>
    <message>
        <source>Auto (default)</source>
        <translation>Auto (standaard)</translation>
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
        <translation>Kwaliteit</translation>
    </message>
    <message>
        <source>VBR quality</source>
        <translation>VBR-kwaliteit</translation>
    </message>
    <message>
        <source>4 (default)</source>
        <translation>4 (standaard)</translation>
    </message>
    <message>
        <source>32 kbps (default)</source>
        <translation>32 kbps (standaard)</translation>
    </message>
    <message>
        <source>Strictly enforce minimum bit rate (-F option of the lame encoder)</source>
        <translation>Minimale bitrate strikt afdwingen (optie -F van de lame-encoder)</translation>
    </message>
    <message>
        <source>Force minimum VBR bit rate</source>
        <translation>Minimale VBR-bitrate afdwingen</translation>
    </message>
    <message>
        <source>Force</source>
        <translation>Afdwingen</translation>
    </message>
    <message>
        <source>320 kbps (default)</source>
        <translation>320 kbps (standaard)</translation>
    </message>
    <message>
        <source>Lowpass (kHz)</source>
        <translation>Laagdoorlaat (kHz)</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequentie</translation>
    </message>
    <message>
        <source>Enable lowpass frequency</source>
        <translation>Laagdoorlaatfrequentie inschakelen</translation>
    </message>
    <message>
        <source>Lowpass frequency in kHz</source>
        <translation>Laagdoorlaatfrequentie in kHz</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breedte</translation>
    </message>
    <message>
        <source>Enable lowpass width</source>
        <translation>Laagdoorlaatbreedte inschakelen</translation>
    </message>
    <message>
        <source>Lowpass width in kHz</source>
        <translation>Laagdoorlaatbreedte in kHz</translation>
    </message>
    <message>
        <source>Highpass (kHz)</source>
        <translation>Hoogdoorlaat (kHz)</translation>
    </message>
    <message>
        <source>Enable highpass frequency</source>
        <translation>Hoogdoorlaatfrequentie inschakelen</translation>
    </message>
    <message>
        <source>Highpass frequency in kHz</source>
        <translation>Hoogdoorlaatfrequentie in kHz</translation>
    </message>
    <message>
        <source>Enable highpass width</source>
        <translation>Hoogdoorlaatbreedte inschakelen</translation>
    </message>
    <message>
        <source>Highpass width in kHz</source>
        <translation>Hoogdoorlaatbreedte in kHz</translation>
    </message>
    <message>
        <source>Encoding mode</source>
        <translation>Coderingsmodus</translation>
    </message>
    <message>
        <source>Afterburner</source>
        <translation>Afterburner</translation>
    </message>
    <message>
        <source>On (default)</source>
        <translation>Aan (standaard)</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Uit</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profiel</translation>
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
        <translation>Handmatige bandbreedte</translation>
    </message>
    <message>
        <source>Manual bandwidth</source>
        <translation>Handmatige bandbreedte</translation>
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
        <translation>VBR (standaard)</translation>
    </message>
    <message>
        <source>0 (worst)</source>
        <translation>0 (slechtste)</translation>
    </message>
    <message>
        <source>10 (best, default)</source>
        <translation>10 (beste, standaard)</translation>
    </message>
    <message>
        <source>Optimized for</source>
        <translation>Geoptimaliseerd voor</translation>
    </message>
    <message>
        <source>Music (default)</source>
        <translation>Muziek (standaard)</translation>
    </message>
    <message>
        <source>Speech</source>
        <translation>Spraak</translation>
    </message>
    <message>
        <source>Max. Bandwidth</source>
        <translation>Max. bandbreedte</translation>
    </message>
    <message>
        <source>4 kHz (worst)</source>
        <translation>4 kHz (slechtste)</translation>
    </message>
    <message>
        <source>20 kHz (best, default)</source>
        <translation>20 kHz (beste, standaard)</translation>
    </message>
    <message>
        <source>VBR Quality</source>
        <translation>VBR-kwaliteit</translation>
    </message>
    <message>
        <source>1.0 (best, default)</source>
        <translation>1,0 (beste, standaard)</translation>
    </message>
    <message>
        <source>0.0 (worst)</source>
        <translation>0,0 (slechtste)</translation>
    </message>
    <message>
        <source>ABR Min. Bit Rate</source>
        <translation>ABR min. bitrate</translation>
    </message>
    <message>
        <source>ABR Max. Bit Rate</source>
        <translation>ABR max. bitrate</translation>
    </message>
    <message>
        <source>Bit Depth</source>
        <translation>Bitdiepte</translation>
    </message>
    <message>
        <source>16 bit (default)</source>
        <translation>16 bit (standaard)</translation>
    </message>
    <message>
        <source>24 bit</source>
        <translation>24 bit</translation>
    </message>
    <message>
        <source>32 bit</source>
        <translation>32 bit</translation>
    </message>
    <message>
        <source>Note: WAV encoders are only available for recording.</source>
        <translation>Let op: WAV-encoders zijn alleen beschikbaar voor opnemen.</translation>
    </message>
    <message>
        <source>Validate settings</source>
        <translation>Instellingen valideren</translation>
    </message>
    <message>
        <source>Validate Settings</source>
        <translation>Instellingen valideren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Save &amp;&amp; Close</source>
        <translation>Opslaan &amp;&amp; sluiten</translation>
    </message>
    <message>
        <source>Making changes to Encoder settings is not allowed while streaming or recording.</source>
        <translation>Encoderinstellingen kunnen niet worden gewijzigd tijdens streamen of opnemen.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Encoder cannot be renamed or deleted because it is used for Station %1.</source>
        <translation>De encoder kan niet worden hernoemd of verwijderd omdat hij wordt gebruikt voor station %1.</translation>
    </message>
    <message>
        <source>Encoder cannot be renamed or deleted because it is used for recording.</source>
        <translation>De encoder kan niet worden hernoemd of verwijderd omdat hij wordt gebruikt voor opnemen.</translation>
    </message>
    <message>
        <source>Encoder name cannot be empty.</source>
        <translation>De naam van de encoder mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Encoder name %1 already exists.</source>
        <translation>Encodernaam %1 bestaat al.</translation>
    </message>
    <message>
        <source>At least one Encoder is required.</source>
        <translation>Er is minstens één encoder nodig.</translation>
    </message>
    <message>
        <source>%1 deleted. Selected: %2</source>
        <translation>%1 verwijderd. Geselecteerd: %2</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>This will restore the default encoders. Are you sure you want to continue?</source>
        <translation>Hiermee worden de standaard-encoders hersteld. Weet je zeker dat je wilt doorgaan?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>The encoder settings could not be saved:

%1</source>
        <translation>De encoderinstellingen konden niet worden opgeslagen:

%1</translation>
    </message>
    <message>
        <source>Please enter a valid value between 0.001 kHz and 50 kHz for the MP3 low pass frequency or disable the setting.</source>
        <translation>Voer een geldige waarde tussen 0,001 kHz en 50 kHz in voor de MP3-laagdoorlaatfrequentie of schakel de instelling uit.</translation>
    </message>
    <message>
        <source>Please enter a valid value between 0.001 kHz and 16 kHz for the MP3 low pass width or disable the setting.</source>
        <translation>Voer een geldige waarde tussen 0,001 kHz en 16 kHz in voor de MP3-laagdoorlaatbreedte of schakel de instelling uit.</translation>
    </message>
    <message>
        <source>Please enter a valid value between 0.001 kHz and 50 kHz for the MP3 high pass frequency or disable the setting.</source>
        <translation>Voer een geldige waarde tussen 0,001 kHz en 50 kHz in voor de MP3-hoogdoorlaatfrequentie of schakel de instelling uit.</translation>
    </message>
    <message>
        <source>Please enter a valid value between 0.001 kHz and 16 kHz for the MP3 high pass width or disable the setting.</source>
        <translation>Voer een geldige waarde tussen 0,001 kHz en 16 kHz in voor de MP3-hoogdoorlaatbreedte of schakel de instelling uit.</translation>
    </message>
    <message>
        <source>The bandwidth must be less than half of the sample rate.</source>
        <translation>De bandbreedte moet kleiner zijn dan de helft van de samplefrequentie.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>The AAC library detects the optimal bandwidth automatically.

Only experts should set the bandwidth manually.</source>
        <translation>De AAC-bibliotheek bepaalt de optimale bandbreedte automatisch.

Alleen experts zouden de bandbreedte handmatig moeten instellen.</translation>
    </message>
    <message>
        <source>Error while setting up %1 encoder</source>
        <translation>Fout bij het instellen van encoder %1</translation>
    </message>
    <message>
        <source>Failed to initialize %1 encoder</source>
        <translation>Initialiseren van encoder %1 mislukt</translation>
    </message>
    <message>
        <source>Validation result

</source>
        <translation>Validatieresultaat

</translation>
    </message>
    <message>
        <source>Issue %1:
</source>
        <translation>Probleem %1:
</translation>
    </message>
    <message>
        <source>The encoder library did not report the sample rate it will use.
%1

</source>
        <translation>De coderingsbibliotheek heeft niet gemeld welke samplefrequentie ze gebruikt.
%1

</translation>
    </message>
    <message>
        <source>The selected sample rate is not compatible with the current codec settings. </source>
        <translation>De geselecteerde samplefrequentie is niet compatibel met de huidige codecinstellingen. </translation>
    </message>
    <message>
        <source>As a result, the encoder library will use %1 Hz instead of the selected %2 Hz.
</source>
        <translation>Daardoor gebruikt de coderingsbibliotheek %1 Hz in plaats van de geselecteerde %2 Hz.
</translation>
    </message>
    <message>
        <source>Choosing a higher bit rate may resolve this.

</source>
        <translation>Een hogere bitrate kiezen kan dit oplossen.

</translation>
    </message>
    <message>
        <source>Choosing a lower bit rate may resolve this.

</source>
        <translation>Een lagere bitrate kiezen kan dit oplossen.

</translation>
    </message>
    <message>
        <source>The encoder library did not report the bit rate it will use.
%1

</source>
        <translation>De coderingsbibliotheek heeft niet gemeld welke bitrate ze gebruikt.
%1

</translation>
    </message>
    <message>
        <source>The selected bit rate is not compatible with the current codec settings. </source>
        <translation>De geselecteerde bitrate is niet compatibel met de huidige codecinstellingen. </translation>
    </message>
    <message>
        <source>As a result, the encoder library will use %1 kbps instead of the selected %2 kbps.
</source>
        <translation>Daardoor gebruikt de coderingsbibliotheek %1 kbps in plaats van de geselecteerde %2 kbps.
</translation>
    </message>
    <message>
        <source>Choosing a higher encoding sample rate may resolve this.

</source>
        <translation>Een hogere samplefrequentie voor codering kiezen kan dit oplossen.

</translation>
    </message>
    <message>
        <source>Choosing a lower encoding sample rate may resolve this.

</source>
        <translation>Een lagere samplefrequentie voor codering kiezen kan dit oplossen.

</translation>
    </message>
    <message>
        <source>Please note:
</source>
        <translation>Let op:
</translation>
    </message>
    <message>
        <source>The selected encoding sample rate (%1 Hz) differs from the audio device sample rate (%2 Hz) (Settings-&gt;Audio-&gt;Sample Rate).
</source>
        <translation>De geselecteerde samplefrequentie voor codering (%1 Hz) wijkt af van de samplefrequentie van het audioapparaat (%2 Hz) (Instellingen-&gt;Audio-&gt;Samplefrequentie).
</translation>
    </message>
    <message>
        <source>This is not a problem, but you&apos;ll get the best performance and audio quality when the encoding sample rate matches the audio device sample rate.

</source>
        <translation>Dit is geen probleem, maar je krijgt de beste prestaties en audiokwaliteit wanneer de samplefrequentie voor codering overeenkomt met die van het audioapparaat.

</translation>
    </message>
    <message>
        <source>The selected ABR min bit rate is greater than the selected ABR max bit rate.
</source>
        <translation>De geselecteerde ABR min. bitrate is groter dan de geselecteerde ABR max. bitrate.
</translation>
    </message>
    <message>
        <source>The selected bit rate should range between the selected ABR min and max bit rates.
</source>
        <translation>De geselecteerde bitrate moet tussen de geselecteerde ABR min. en max. bitrate liggen.
</translation>
    </message>
    <message>
        <source>All settings are valid.
</source>
        <translation>Alle instellingen zijn geldig.
</translation>
    </message>
    <message>
        <source>Validation result</source>
        <translation>Validatieresultaat</translation>
    </message>
    <message>
        <source>New Encoder</source>
        <translation>Nieuwe encoder</translation>
    </message>
    <message>
        <source>Minimum Bit Rate</source>
        <translation>Minimale bitrate</translation>
    </message>
    <message>
        <source>Maximum Bit Rate</source>
        <translation>Maximale bitrate</translation>
    </message>
</context>
<context>
    <name>FileAdder</name>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Could not open M3U file:
%1</source>
        <translation>Kan M3U-bestand niet openen:
%1</translation>
    </message>
    <message>
        <source>M3U Files (*.m3u *.m3u8);;All Files (*)</source>
        <translation>M3U-bestanden (*.m3u *.m3u8);;Alle bestanden (*)</translation>
    </message>
    <message numerus="yes">
        <source>%n remote URL(s)</source>
        <translation>
            <numerusform>%n externe URL</numerusform>
            <numerusform>%n externe URL&apos;s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n missing file(s)</source>
        <translation>
            <numerusform>%n ontbrekend bestand</numerusform>
            <numerusform>%n ontbrekende bestanden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n non-audio item(s)</source>
        <translation>
            <numerusform>%n niet-audio-item</numerusform>
            <numerusform>%n niet-audio-items</numerusform>
        </translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Skipping %1.</source>
        <translation>%1 overgeslagen.</translation>
    </message>
    <message>
        <source>The M3U file contains no local audio files.</source>
        <translation>Het M3U-bestand bevat geen lokale audiobestanden.</translation>
    </message>
    <message>
        <source>Skipped: %1.</source>
        <translation>Overgeslagen: %1.</translation>
    </message>
    <message>
        <source>Add Playlist (M3U)</source>
        <translation>Afspeellijst (M3U) toevoegen</translation>
    </message>
    <message>
        <source>New Show from Playlist (M3U)</source>
        <translation>Nieuwe show van afspeellijst (M3U)</translation>
    </message>
    <message>
        <source>Add Playlist (M3U) to Show</source>
        <translation>Afspeellijst (M3U) aan show toevoegen</translation>
    </message>
    <message>
        <source>Adding the playlist was cancelled.</source>
        <translation>Het toevoegen van de afspeellijst is geannuleerd.</translation>
    </message>
    <message>
        <source>None of the files in the playlist could be added.</source>
        <translation>Geen van de bestanden in de afspeellijst kon worden toegevoegd.</translation>
    </message>
    <message numerus="yes">
        <source>New show from playlist: %n track(s).</source>
        <translation>
            <numerusform>Nieuwe show van afspeellijst: %n track.</numerusform>
            <numerusform>Nieuwe show van afspeellijst: %n tracks.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Added %n track(s) to Show List.</source>
        <translation>
            <numerusform>%n track aan de showlijst toegevoegd.</numerusform>
            <numerusform>%n tracks aan de showlijst toegevoegd.</numerusform>
        </translation>
    </message>
    <message>
        <source>Adding Files</source>
        <translation>Bestanden toevoegen</translation>
    </message>
    <message>
        <source>Tracks are being copied into the library. Please wait for that to finish (or cancel it) before adding more.</source>
        <translation>Er worden tracks naar de bibliotheek gekopieerd. Wacht tot dat klaar is (of annuleer het) voordat je meer toevoegt.</translation>
    </message>
    <message>
        <source>Files are already being added. Please wait for that to finish (or cancel it) before adding more.</source>
        <translation>Er worden al bestanden toegevoegd. Wacht tot dat klaar is (of annuleer het) voordat je meer toevoegt.</translation>
    </message>
    <message>
        <source>The audio library is not available at the moment:
%1

If it is on an external drive, connect the drive and try again.</source>
        <translation>De audiobibliotheek is op dit moment niet beschikbaar:
%1

Als ze op een externe schijf staat, sluit de schijf dan aan en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Failed to open the audio library.</source>
        <translation>Kan de audiobibliotheek niet openen.</translation>
    </message>
    <message>
        <source>This will copy about %1 into the library folder.</source>
        <translation>Hiermee wordt ongeveer %1 naar de bibliotheekmap gekopieerd.</translation>
    </message>
    <message>
        <source>Only %1 of free space is available there.</source>
        <translation>Daar is slechts %1 vrije ruimte beschikbaar.</translation>
    </message>
    <message>
        <source>If you do not want to copy your files, choose Cancel and select &quot;Play files from their original location&quot; in the Settings under Audio Player, Adding Files.</source>
        <translation>Als je je bestanden niet wilt kopiëren, kies dan Annuleren en selecteer “Bestanden vanaf hun oorspronkelijke locatie afspelen” in de Instellingen onder Audiospeler, Bestanden toevoegen.</translation>
    </message>
    <message>
        <source>This message is only shown once.</source>
        <translation>Dit bericht wordt maar één keer getoond.</translation>
    </message>
    <message>
        <source>Copy Files into Library</source>
        <translation>Bestanden naar bibliotheek kopiëren</translation>
    </message>
    <message>
        <source>Copy Files</source>
        <translation>Bestanden kopiëren</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>Voorbereiden...</translation>
    </message>
    <message>
        <source>Copying into the library: %1 (%2 of %3)</source>
        <translation>Kopiëren naar de bibliotheek: %1 (%2 van %3)</translation>
    </message>
    <message>
        <source>Adding from original location: %1 (%2 of %3)</source>
        <translation>Toevoegen vanaf oorspronkelijke locatie: %1 (%2 van %3)</translation>
    </message>
    <message numerus="yes">
        <source>%n track(s) added, copied into the library.</source>
        <translation>
            <numerusform>%n track toegevoegd, gekopieerd naar de bibliotheek.</numerusform>
            <numerusform>%n tracks toegevoegd, gekopieerd naar de bibliotheek.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n track(s) added, playing from original location.</source>
        <translation>
            <numerusform>%n track toegevoegd, speelt vanaf de oorspronkelijke locatie.</numerusform>
            <numerusform>%n tracks toegevoegd, spelen vanaf de oorspronkelijke locatie.</numerusform>
        </translation>
    </message>
    <message>
        <source>No new tracks added.</source>
        <translation>Geen nieuwe tracks toegevoegd.</translation>
    </message>
    <message>
        <source> %1 failed.</source>
        <translation> %1 mislukt.</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more.</source>
        <translation>
            <numerusform>... en nog %n.</numerusform>
            <numerusform>... en nog %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be added to the library.</source>
        <translation>
            <numerusform>%n bestand kon niet aan de bibliotheek worden toegevoegd.</numerusform>
            <numerusform>%n bestanden konden niet aan de bibliotheek worden toegevoegd.</numerusform>
        </translation>
    </message>
    <message>
        <source>Files could not be copied into the library folder. Check that the folder is available and has enough free space:
%1</source>
        <translation>Bestanden konden niet naar de bibliotheekmap worden gekopieerd. Controleer of de map beschikbaar is en genoeg vrije ruimte heeft:
%1</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Bestanden toevoegen</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Map toevoegen</translation>
    </message>
    <message>
        <source>Could not add %1 to the library: %2</source>
        <translation>Kan %1 niet aan de bibliotheek toevoegen: %2</translation>
    </message>
    <message>
        <source>The audio library is not available.</source>
        <translation>De audiobibliotheek is niet beschikbaar.</translation>
    </message>
    <message>
        <source>Audio Files (*.mp3 *.flac *.wav *.aac *.ogg *.m4a *.opus *.wma *.aiff *.aif *.alac *.ape *.wv);;All Files (*)</source>
        <translation>Audiobestanden (*.mp3 *.flac *.wav *.aac *.ogg *.m4a *.opus *.wma *.aiff *.aif *.alac *.ape *.wv);;Alle bestanden (*)</translation>
    </message>
    <message numerus="yes">
        <source> %n duplicate(s) skipped.</source>
        <translation>
            <numerusform> %n duplicaat overgeslagen.</numerusform>
            <numerusform> %n duplicaten overgeslagen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) past the first %1</source>
        <translation>
            <numerusform>%n item na de eerste %1</numerusform>
            <numerusform>%n items na de eerste %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>InstanceDirectoryCreator</name>
    <message>
        <source>Audio Player library</source>
        <translation>Bibliotheek van de audiospeler</translation>
    </message>
    <message>
        <source>How should the new instance start its Audio Player library?</source>
        <translation>Hoe moet de nieuwe instantie haar bibliotheek van de audiospeler beginnen?</translation>
    </message>
    <message>
        <source>You can give the new instance a copy of your current library, or let it start with an empty one.

If you copy it, the new instance begins with all the tracks you have now, but from then on the two libraries are independent - adding, editing or removing tracks in one no longer affects the other.

A copy uses the audio files where your current library keeps them, so making a copy does not duplicate your audio and does not use extra disk space. An empty library keeps the files it copies in the new instance&apos;s folder.</source>
        <translation>Je kunt de nieuwe instantie een kopie van je huidige bibliotheek geven of haar met een lege bibliotheek laten beginnen.

Als je kopieert, begint de nieuwe instantie met alle tracks die je nu hebt, maar daarna zijn de twee bibliotheken onafhankelijk: tracks toevoegen, bewerken of verwijderen in de ene heeft geen invloed meer op de andere.

Een kopie gebruikt de audiobestanden op de plek waar je huidige bibliotheek ze bewaart, dus een kopie dupliceert je audio niet en gebruikt geen extra schijfruimte. Een lege bibliotheek bewaart de bestanden die ze kopieert in de map van de nieuwe instantie.</translation>
    </message>
    <message>
        <source>Copy current library</source>
        <translation>Huidige bibliotheek kopiëren</translation>
    </message>
    <message>
        <source>Start with empty library</source>
        <translation>Met lege bibliotheek beginnen</translation>
    </message>
    <message>
        <source>Create instance directory</source>
        <translation>Instantiemap maken</translation>
    </message>
    <message>
        <source>The chosen folder is ORVIX&apos;s own configuration folder. Pick a different (preferably empty) folder so the new instance has its own isolated files.</source>
        <translation>De gekozen map is de eigen configuratiemap van ORVIX. Kies een andere (liefst lege) map, zodat de nieuwe instantie eigen, afgescheiden bestanden heeft.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already contains a ORVIX.ini file.

Continue and overwrite it with a copy of the current configuration?</source>
        <translation>“%1” bevat al een ORVIX.ini-bestand.

Doorgaan en het overschrijven met een kopie van de huidige configuratie?</translation>
    </message>
    <message>
        <source>Failed to copy %1 to %2.</source>
        <translation>Kopiëren van %1 naar %2 mislukt.</translation>
    </message>
    <message>
        <source>Some passwords could not be copied to the new instance. Enter them again there.</source>
        <translation>Sommige wachtwoorden konden niet naar de nieuwe instantie worden gekopieerd. Voer ze daar opnieuw in.</translation>
    </message>
    <message>
        <source>Some VST3 plugin state files could not be copied.</source>
        <translation>Sommige statusbestanden van VST3-plug-ins konden niet worden gekopieerd.</translation>
    </message>
    <message>
        <source>The settings password file %1 could not be copied. The new instance starts without password protection.</source>
        <translation>Het wachtwoordbestand %1 van de instellingen kon niet worden gekopieerd. De nieuwe instantie start zonder wachtwoordbeveiliging.</translation>
    </message>
    <message>
        <source>The Audio Player library database could not be copied. The new instance will start with an empty library.</source>
        <translation>De database van de audiospelerbibliotheek kon niet worden gekopieerd. De nieuwe instantie start met een lege bibliotheek.</translation>
    </message>
    <message>
        <source>The instance files were copied to:

%1

but the launcher could not be written there. Start ORVIX with -d and this folder instead.</source>
        <translation>De instantiebestanden zijn gekopieerd naar:

%1

maar het startbestand kon daar niet worden geschreven. Start ORVIX in plaats daarvan met -d en deze map.</translation>
    </message>
    <message>
        <source>Instance directory created</source>
        <translation>Instantiemap gemaakt</translation>
    </message>
    <message>
        <source>A new ORVIX instance was prepared in:

%1

Double-click &quot;%2&quot; inside that folder to start ORVIX using the new instance.

Tip: you can keep the original ORVIX running at the same time - the new instance keeps its own configuration, logs and database in this folder.</source>
        <translation>Er is een nieuwe ORVIX-instantie voorbereid in:

%1

Dubbelklik op “%2” in die map om ORVIX met de nieuwe instantie te starten.

Tip: de oorspronkelijke ORVIX kan tegelijk blijven draaien - de nieuwe instantie bewaart haar eigen configuratie, logbestanden en database in deze map.</translation>
    </message>
</context>
<context>
    <name>InstanceLock</name>
    <message>
        <source>ORVIX is already running.

You can&apos;t start a second copy from the same folder - running two copies on the same configuration and library leads to inconsistent behaviour.

To run more than one ORVIX at the same time, open the running ORVIX and choose File -&gt; Create instance directory... to set up a separate instance, then launch that.</source>
        <translation>ORVIX draait al.

Je kunt geen tweede exemplaar vanuit dezelfde map starten - twee exemplaren met dezelfde configuratie en bibliotheek leiden tot inconsistent gedrag.

Om meer dan één ORVIX tegelijk te gebruiken, open je de draaiende ORVIX en kies je Bestand -&gt; Instantiemap maken... om een aparte instantie in te stellen, en start je die.</translation>
    </message>
    <message>
        <source>Another ORVIX instance is already using:
%1</source>
        <translation>Een andere ORVIX-instantie gebruikt al:
%1</translation>
    </message>
    <message>
        <source>Could not acquire instance lock at:
%1</source>
        <translation>Kan instantievergrendeling niet verkrijgen op:
%1</translation>
    </message>
</context>
<context>
    <name>KeyringNotice</name>
    <message>
        <source>The password of server &quot;%1&quot;</source>
        <translation>Het wachtwoord van server ‘%1’</translation>
    </message>
    <message>
        <source>The bearer token of server &quot;%1&quot;</source>
        <translation>Het bearer-token van server ‘%1’</translation>
    </message>
    <message>
        <source>The stream key of server &quot;%1&quot;</source>
        <translation>De streamsleutel van server ‘%1’</translation>
    </message>
    <message>
        <source>The password in the RTMP URL of server &quot;%1&quot;</source>
        <translation>Het wachtwoord in de RTMP-URL van server ‘%1’</translation>
    </message>
    <message>
        <source>The password in the listeners URL of server &quot;%1&quot;</source>
        <translation>Het wachtwoord in de luisteraars-URL van server ‘%1’</translation>
    </message>
    <message>
        <source>The link password</source>
        <translation>Het linkwachtwoord</translation>
    </message>
    <message>
        <source>The e-mail password of the notifications</source>
        <translation>Het e-mailwachtwoord van de meldingen</translation>
    </message>
    <message>
        <source>The password in the song-update URL</source>
        <translation>Het wachtwoord in de URL voor het bijwerken van nummers</translation>
    </message>
    <message>
        <source>The web remote password</source>
        <translation>Het wachtwoord van de webafstandsbediening</translation>
    </message>
    <message>
        <source>The password of the web remote account</source>
        <translation>Het wachtwoord van het account van de webafstandsbediening</translation>
    </message>
    <message>
        <source>The password in a notification URL</source>
        <translation>Het wachtwoord in een meldings-URL</translation>
    </message>
    <message>
        <source>The desktop&apos;s keyring is locked. These saved passwords wait for it to be unlocked:
%1

ORVIX asks for it again when you go live or open the Server Manager.</source>
        <translation>De sleutelbos van het bureaublad is vergrendeld. Deze opgeslagen wachtwoorden wachten tot hij ontgrendeld wordt:
%1

ORVIX vraagt er opnieuw om wanneer u live gaat of de Serverbeheerder opent.</translation>
    </message>
    <message>
        <source>These saved passwords are in the desktop&apos;s keyring, which this session cannot reach:
%1

They are kept as they are, for a start in a session with the keyring.</source>
        <translation>Deze opgeslagen wachtwoorden staan in de sleutelbos van het bureaublad, die deze sessie niet kan bereiken:
%1

Ze blijven bewaard zoals ze zijn, voor een start in een sessie met de sleutelbos.</translation>
    </message>
    <message>
        <source>These saved passwords cannot be opened: the key file beside the settings file is missing or is not theirs:
%1

They are kept as they are, for when the key file is back.</source>
        <translation>Deze opgeslagen wachtwoorden kunnen niet worden geopend: het sleutelbestand naast het instellingenbestand ontbreekt of is niet het hunne:
%1

Ze blijven bewaard zoals ze zijn, voor wanneer het sleutelbestand terug is.</translation>
    </message>
    <message>
        <source>The desktop&apos;s secret store no longer holds these saved passwords:
%1

They stay empty until they are entered again in the settings.</source>
        <translation>De sleutelbos van het bureaublad bevat deze opgeslagen wachtwoorden niet meer:
%1

Ze blijven leeg tot ze opnieuw in de instellingen worden ingevoerd.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
</context>
<context>
    <name>LibraryConsolidation</name>
    <message>
        <source>Copy into Library</source>
        <translation>Naar bibliotheek kopiëren</translation>
    </message>
    <message>
        <source>Files are already being added or copied. Please wait for that to finish (or cancel it) first.</source>
        <translation>Er worden al bestanden toegevoegd of gekopieerd. Wacht eerst tot dat klaar is (of annuleer het).</translation>
    </message>
    <message>
        <source>Failed to open the audio library.</source>
        <translation>Kan de audiobibliotheek niet openen.</translation>
    </message>
    <message>
        <source>There is not enough free space for the library folder.

Needed: %1
Available: %2</source>
        <translation>Er is niet genoeg vrije ruimte voor de bibliotheekmap.

Nodig: %1
Beschikbaar: %2</translation>
    </message>
    <message numerus="yes">
        <source>Copy %n track(s) (%1) into the library folder?

Afterwards they no longer depend on the original files, which are left untouched.</source>
        <translation>
            <numerusform>%n track (%1) naar de bibliotheekmap kopiëren?

Daarna is de track niet meer afhankelijk van het oorspronkelijke bestand, dat ongewijzigd blijft.</numerusform>
            <numerusform>%n tracks (%1) naar de bibliotheekmap kopiëren?

Daarna zijn ze niet meer afhankelijk van de oorspronkelijke bestanden, die ongewijzigd blijven.</numerusform>
        </translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>Voorbereiden...</translation>
    </message>
    <message>
        <source>Copying %1 of %2
%3</source>
        <translation>%1 van %2 kopiëren
%3</translation>
    </message>
    <message numerus="yes">
        <source>%n track(s) copied into the library.</source>
        <translation>
            <numerusform>%n track naar de bibliotheek gekopieerd.</numerusform>
            <numerusform>%n tracks naar de bibliotheek gekopieerd.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n track(s) skipped because the file was not found.</source>
        <translation>
            <numerusform>%n track overgeslagen omdat het bestand niet is gevonden.</numerusform>
            <numerusform>%n tracks overgeslagen omdat het bestand niet is gevonden.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n track(s) could not be copied.</source>
        <translation>
            <numerusform>%n track kon niet worden gekopieerd.</numerusform>
            <numerusform>%n tracks konden niet worden gekopieerd.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LibraryDragDrop</name>
    <message>
        <source>These tracks belong to another library and cannot be added here.</source>
        <translation>Deze tracks horen bij een andere bibliotheek en kunnen hier niet worden toegevoegd.</translation>
    </message>
    <message>
        <source>Added &quot;%1&quot; to Show List.</source>
        <translation>“%1” aan de showlijst toegevoegd.</translation>
    </message>
    <message numerus="yes">
        <source>Added %n track(s) to Show List.</source>
        <translation>
            <numerusform>%n track aan de showlijst toegevoegd.</numerusform>
            <numerusform>%n tracks aan de showlijst toegevoegd.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LibraryItemDelegate</name>
    <message>
        <source>Loaded on Deck A and Deck B</source>
        <translation>Geladen op Deck A en Deck B</translation>
    </message>
    <message>
        <source>Loaded on Deck A</source>
        <translation>Geladen op Deck A</translation>
    </message>
    <message>
        <source>Loaded on Deck B</source>
        <translation>Geladen op Deck B</translation>
    </message>
</context>
<context>
    <name>LibraryMaintenance</name>
    <message numerus="yes">
        <source>Scanning metadata for %n track(s)...</source>
        <translation>
            <numerusform>Metadata scannen voor %n track...</numerusform>
            <numerusform>Metadata scannen voor %n tracks...</numerusform>
        </translation>
    </message>
    <message>
        <source>Metadata scan complete.</source>
        <translation>Metadatascan voltooid.</translation>
    </message>
    <message>
        <source>Locate Missing Tracks</source>
        <translation>Ontbrekende tracks zoeken</translation>
    </message>
    <message numerus="yes">
        <source>%n track(s) can&apos;t be found in:
%1

Where is this folder now?</source>
        <translation>
            <numerusform>%n track kan niet worden gevonden in:
%1

Waar staat deze map nu?</numerusform>
            <numerusform>%n tracks kunnen niet worden gevonden in:
%1

Waar staat deze map nu?</numerusform>
        </translation>
    </message>
    <message>
        <source>Choose Folder...</source>
        <translation>Map kiezen...</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Overslaan</translation>
    </message>
    <message>
        <source>Locate folder %1</source>
        <translation>Map %1 zoeken</translation>
    </message>
    <message>
        <source>None of the checked tracks were found in
%1

This does not look like the folder you are looking for. Use it anyway?</source>
        <translation>Geen van de aangevinkte tracks is gevonden in
%1

Dit lijkt niet de map die je zoekt. Toch gebruiken?</translation>
    </message>
    <message>
        <source>Music folder relocated to %1.</source>
        <translation>Muziekmap verplaatst naar %1.</translation>
    </message>
    <message>
        <source>None of the missing tracks were found in
%1</source>
        <translation>Geen van de ontbrekende tracks is gevonden in
%1</translation>
    </message>
    <message numerus="yes">
        <source>%n track(s) located.</source>
        <translation>
            <numerusform>%n track gevonden.</numerusform>
            <numerusform>%n tracks gevonden.</numerusform>
        </translation>
    </message>
    <message>
        <source>The audio library is available again.</source>
        <translation>De audiobibliotheek is weer beschikbaar.</translation>
    </message>
</context>
<context>
    <name>LibraryManager</name>
    <message>
        <source>The music folder is not part of the library.</source>
        <translation>De muziekmap maakt geen deel uit van de bibliotheek.</translation>
    </message>
    <message>
        <source>No folder selected.</source>
        <translation>Geen map geselecteerd.</translation>
    </message>
    <message>
        <source>The selected folder overlaps with the music folder %1.</source>
        <translation>De geselecteerde map overlapt met de muziekmap %1.</translation>
    </message>
    <message>
        <source>Tracks are being added or copied; try again when that has finished.</source>
        <translation>Er worden tracks toegevoegd of gekopieerd; probeer het opnieuw wanneer dat klaar is.</translation>
    </message>
    <message>
        <source>The library folder %1 is also used by the library in %2. Nothing was deleted: that library&apos;s tracks may rely on the files.</source>
        <translation>De bibliotheekmap %1 wordt ook gebruikt door de bibliotheek in %2. Er is niets verwijderd: de tracks van die bibliotheek kunnen van de bestanden afhankelijk zijn.</translation>
    </message>
    <message>
        <source>Failed to open library</source>
        <translation>Kan de bibliotheek niet openen</translation>
    </message>
    <message>
        <source>URL is empty</source>
        <translation>De URL is leeg</translation>
    </message>
    <message>
        <source>URL already exists in library</source>
        <translation>De URL staat al in de bibliotheek</translation>
    </message>
    <message>
        <source>Failed to insert URL track: </source>
        <translation>Kan de URL-track niet invoegen: </translation>
    </message>
    <message>
        <source>The user name and password of the URL could not be stored protected</source>
        <translation>De gebruikersnaam en het wachtwoord van de URL konden niet beschermd worden opgeslagen</translation>
    </message>
</context>
<context>
    <name>LibraryTableController</name>
    <message numerus="yes">
        <source>%n result(s) found.</source>
        <translation>
            <numerusform>%n resultaat gevonden.</numerusform>
            <numerusform>%n resultaten gevonden.</numerusform>
        </translation>
    </message>
    <message>
        <source>Scanning metadata: %1 of %2</source>
        <translation>Metadata scannen: %1 van %2</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>Bestand niet gevonden: %1</translation>
    </message>
    <message>
        <source>File Not Found</source>
        <translation>Bestand niet gevonden</translation>
    </message>
    <message>
        <source>The file could not be found:
%1</source>
        <translation>Het bestand kan niet worden gevonden:
%1</translation>
    </message>
    <message numerus="yes">
        <source>%n track(s) | Total: %1</source>
        <translation>
            <numerusform>%n track | Totaal: %1</numerusform>
            <numerusform>%n tracks | Totaal: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LibraryTrackActions</name>
    <message>
        <source>Load to Deck A</source>
        <translation>Laden op Deck A</translation>
    </message>
    <message>
        <source>Load to Deck B</source>
        <translation>Laden op Deck B</translation>
    </message>
    <message>
        <source>Load to Sound Board</source>
        <translation>Laden in soundboard</translation>
    </message>
    <message>
        <source>Bank %1</source>
        <translation>Bank %1</translation>
    </message>
    <message>
        <source>Pad %1 (empty)</source>
        <translation>Pad %1 (leeg)</translation>
    </message>
    <message>
        <source>Pad %1: %2</source>
        <translation>Pad %1: %2</translation>
    </message>
    <message>
        <source>Add to Show List</source>
        <translation>Aan showlijst toevoegen</translation>
    </message>
    <message>
        <source>Track Properties...</source>
        <translation>Trackeigenschappen...</translation>
    </message>
    <message>
        <source>Copy into Library...</source>
        <translation>Naar bibliotheek kopiëren...</translation>
    </message>
    <message>
        <source>Copy the files of tracks played from their original location into the library folder</source>
        <translation>De bestanden van tracks die vanaf hun oorspronkelijke locatie spelen naar de bibliotheekmap kopiëren</translation>
    </message>
    <message>
        <source>Show in Explorer</source>
        <translation>Tonen in Verkenner</translation>
    </message>
    <message>
        <source>Locate File...</source>
        <translation>Bestand zoeken...</translation>
    </message>
    <message>
        <source>Remove from Library</source>
        <translation>Uit bibliotheek verwijderen</translation>
    </message>
    <message>
        <source>Remove Tracks</source>
        <translation>Tracks verwijderen</translation>
    </message>
    <message numerus="yes">
        <source>Do you really want to remove %n track(s) from the library?</source>
        <translation>
            <numerusform>Wil je echt %n track uit de bibliotheek verwijderen?</numerusform>
            <numerusform>Wil je echt %n tracks uit de bibliotheek verwijderen?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Could not remove %n track(s) from the library.</source>
        <translation>
            <numerusform>Kan %n track niet uit de bibliotheek verwijderen.</numerusform>
            <numerusform>Kan %n tracks niet uit de bibliotheek verwijderen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Removed %n track(s) from library.</source>
        <translation>
            <numerusform>%n track uit de bibliotheek verwijderd.</numerusform>
            <numerusform>%n tracks uit de bibliotheek verwijderd.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Remove the %n track(s) that can&apos;t be found from the library?

If they are on a drive that is not connected, connect it instead: removed tracks lose their cue points and tags. Soundboard pads using these tracks are cleared, and their Show List entries become unavailable.</source>
        <translation>
            <numerusform>De %n track die niet kan worden gevonden uit de bibliotheek verwijderen?

Als deze op een schijf staat die niet is aangesloten, sluit die dan liever aan: verwijderde tracks verliezen hun cuepunten en tags. Soundboardpads die deze tracks gebruiken worden leeggemaakt en hun items in de showlijst worden onbeschikbaar.</numerusform>
            <numerusform>De %n tracks die niet kunnen worden gevonden uit de bibliotheek verwijderen?

Als deze op een schijf staan die niet is aangesloten, sluit die dan liever aan: verwijderde tracks verliezen hun cuepunten en tags. Soundboardpads die deze tracks gebruiken worden leeggemaakt en hun items in de showlijst worden onbeschikbaar.</numerusform>
        </translation>
    </message>
    <message>
        <source>Clear Library</source>
        <translation>Bibliotheek leegmaken</translation>
    </message>
    <message>
        <source>Are you sure you want to clear the entire library?

The show list and all soundboard pads will also be cleared.</source>
        <translation>Weet je zeker dat je de hele bibliotheek wilt leegmaken?

De showlijst en alle soundboardpads worden ook leeggemaakt.</translation>
    </message>
    <message>
        <source>The library cannot be reached. Nothing was cleared.</source>
        <translation>De bibliotheek is niet bereikbaar. Er is niets leeggemaakt.</translation>
    </message>
    <message>
        <source>The library could not be cleared. Nothing was removed.</source>
        <translation>De bibliotheek kon niet worden leeggemaakt. Er is niets verwijderd.</translation>
    </message>
    <message numerus="yes">
        <source>Library cleared (%n track(s) removed). Show list and soundboards cleared.</source>
        <translation>
            <numerusform>Bibliotheek leeggemaakt (%n track verwijderd). Showlijst en soundboards leeggemaakt.</numerusform>
            <numerusform>Bibliotheek leeggemaakt (%n tracks verwijderd). Showlijst en soundboards leeggemaakt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Locate %1</source>
        <translation>%1 zoeken</translation>
    </message>
    <message>
        <source>Audio Files (*.mp3 *.flac *.wav *.aac *.ogg *.m4a *.opus *.wma *.aiff *.aif *.alac *.ape *.wv);;All Files (*)</source>
        <translation>Audiobestanden (*.mp3 *.flac *.wav *.aac *.ogg *.m4a *.opus *.wma *.aiff *.aif *.alac *.ape *.wv);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Locate File</source>
        <translation>Bestand zoeken</translation>
    </message>
    <message>
        <source>%1 is not an audio file.</source>
        <translation>%1 is geen audiobestand.</translation>
    </message>
    <message>
        <source>%1 cannot be used: it is already in the library or inside the library folder.</source>
        <translation>%1 kan niet worden gebruikt: het staat al in de bibliotheek of in de bibliotheekmap.</translation>
    </message>
    <message numerus="yes">
        <source>Also found %n other missing file(s).</source>
        <translation>
            <numerusform>Ook %n ander ontbrekend bestand gevonden.</numerusform>
            <numerusform>Ook %n andere ontbrekende bestanden gevonden.</numerusform>
        </translation>
    </message>
    <message>
        <source>Located %1.</source>
        <translation>%1 gevonden.</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Tonen in bestandsbeheer</translation>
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
        <translation>“%1” geladen op %2.</translation>
    </message>
    <message>
        <source>Could not load &quot;%1&quot; into %2.</source>
        <translation>Kan “%1” niet laden op %2.</translation>
    </message>
    <message>
        <source>Loaded &quot;%1&quot; into Sound Board (Bank %2, Pad %3).</source>
        <translation>“%1” geladen in soundboard (bank %2, pad %3).</translation>
    </message>
</context>
<context>
    <name>LicensesWindow</name>
    <message>
        <source>Licenses</source>
        <translation>Licenties</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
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
&lt;h1 style=&quot;margin-top:0px; margin-bottom:10px; font-size:16pt; font-weight:700;&quot;&gt;Opensourcelicenties&lt;/h1&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;Deze toepassing gebruikt opensourcecomponenten. De onderdelen hieronder zijn gegroepeerd per licentie. Componenten onder de LGPL mogen door de gebruiker worden vervangen door een compatibele versie van de bibliotheek. Waar van toepassing is de locatie van de broncode vermeld.&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;Alle licentieteksten staan in de map share/licenses/ORVIX naast de bin-map van het programma.&lt;/p&gt;
&lt;h2 style=&quot;margin-top:14px; margin-bottom:6px; font-size:x-large; font-weight:700;&quot;&gt;LGPL v3&lt;/h2&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;Qt 6&lt;br /&gt;Bron: &lt;a href=&quot;https://download.qt.io/archive/qt/&quot;&gt;https://download.qt.io/archive/qt/&lt;/a&gt;&lt;/p&gt;
&lt;h2 style=&quot;margin-top:14px; margin-bottom:6px; font-size:x-large; font-weight:700;&quot;&gt;LGPL v2.1 (of later)&lt;/h2&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;GLib&lt;br /&gt;Bron: &lt;a href=&quot;https://gitlab.gnome.org/GNOME/glib&quot;&gt;https://gitlab.gnome.org/GNOME/glib&lt;/a&gt;&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;LAME (libmp3lame)&lt;br /&gt;Bron: &lt;a href=&quot;https://sourceforge.net/projects/lame/files/lame/&quot;&gt;https://sourceforge.net/projects/lame/files/lame/&lt;/a&gt;&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;FFmpeg (libavformat, libavcodec, libavutil, libswresample, libswscale)&lt;br /&gt;Licentie: GPL v2 (of later), zoals Debian het bouwt&lt;br /&gt;Bron: &lt;a href=&quot;https://ffmpeg.org/download.html&quot;&gt;https://ffmpeg.org/download.html&lt;/a&gt;&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;JACK&lt;br /&gt;Bron: &lt;a href=&quot;https://github.com/jackaudio/jack2&quot;&gt;https://github.com/jackaudio/jack2&lt;/a&gt;&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;libsecret&lt;br /&gt;Bron: &lt;a href=&quot;https://gitlab.gnome.org/GNOME/libsecret&quot;&gt;https://gitlab.gnome.org/GNOME/libsecret&lt;/a&gt;&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;GnuTLS&lt;br /&gt;Bron: &lt;a href=&quot;https://gitlab.com/gnutls/gnutls&quot;&gt;https://gitlab.com/gnutls/gnutls&lt;/a&gt;&lt;/p&gt;
&lt;h2 style=&quot;margin-top:14px; margin-bottom:6px; font-size:x-large; font-weight:700;&quot;&gt;MIT (of vergelijkbaar permissief)&lt;/h2&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;libcurl&lt;br /&gt;Licentie: curl-licentie (MIT-achtig)&lt;br /&gt;Bron: &lt;a href=&quot;https://curl.se/download.html&quot;&gt;https://curl.se/download.html&lt;/a&gt;&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;PortAudio&lt;br /&gt;Bron: &lt;a href=&quot;https://github.com/PortAudio/portaudio&quot;&gt;https://github.com/PortAudio/portaudio&lt;/a&gt;&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;PortMidi&lt;br /&gt;Bron: &lt;a href=&quot;https://github.com/PortMidi/portmidi&quot;&gt;https://github.com/PortMidi/portmidi&lt;/a&gt;&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;libX11&lt;br /&gt;Bron: &lt;a href=&quot;https://gitlab.freedesktop.org/xorg/lib/libx11&quot;&gt;https://gitlab.freedesktop.org/xorg/lib/libx11&lt;/a&gt;&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;zlib&lt;br /&gt;Licentie: zlib-licentie&lt;br /&gt;Bron: &lt;a href=&quot;https://zlib.net/&quot;&gt;https://zlib.net/&lt;/a&gt;&lt;/p&gt;
&lt;h2 style=&quot;margin-top:14px; margin-bottom:6px; font-size:x-large; font-weight:700;&quot;&gt;BSD (2 of 3 clausules)&lt;/h2&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;FLAC / FLAC++&lt;br /&gt;Bron: &lt;a href=&quot;https://github.com/xiph/flac&quot;&gt;https://github.com/xiph/flac&lt;/a&gt;&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;libogg&lt;br /&gt;Bron: &lt;a href=&quot;https://github.com/xiph/ogg&quot;&gt;https://github.com/xiph/ogg&lt;/a&gt;&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;libvorbis&lt;br /&gt;Bron: &lt;a href=&quot;https://github.com/xiph/vorbis&quot;&gt;https://github.com/xiph/vorbis&lt;/a&gt;&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;libopus&lt;br /&gt;Bron: &lt;a href=&quot;https://github.com/xiph/opus&quot;&gt;https://github.com/xiph/opus&lt;/a&gt;&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;libsamplerate&lt;br /&gt;Bron: &lt;a href=&quot;https://github.com/libsndfile/libsamplerate&quot;&gt;https://github.com/libsndfile/libsamplerate&lt;/a&gt;&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;QtKeychain&lt;br /&gt;Bron: &lt;a href=&quot;https://github.com/frankosterfeld/qtkeychain&quot;&gt;https://github.com/frankosterfeld/qtkeychain&lt;/a&gt;&lt;/p&gt;
&lt;h2 style=&quot;margin-top:14px; margin-bottom:6px; font-size:x-large; font-weight:700;&quot;&gt;MPL-2.0&lt;/h2&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;libsrt&lt;br /&gt;Bron: &lt;a href=&quot;https://github.com/Haivision/srt&quot;&gt;https://github.com/Haivision/srt&lt;/a&gt;&lt;/p&gt;
&lt;h2 style=&quot;margin-top:14px; margin-bottom:6px; font-size:x-large; font-weight:700;&quot;&gt;Apache-2.0&lt;/h2&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;OpenSSL 3&lt;br /&gt;Bron: &lt;a href=&quot;https://github.com/openssl/openssl&quot;&gt;https://github.com/openssl/openssl&lt;/a&gt;&lt;/p&gt;
&lt;h2 style=&quot;margin-top:14px; margin-bottom:6px; font-size:x-large; font-weight:700;&quot;&gt;Publiek domein&lt;/h2&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;SQLite&lt;br /&gt;Bron: &lt;a href=&quot;https://www.sqlite.org/download.html&quot;&gt;https://www.sqlite.org/download.html&lt;/a&gt;&lt;/p&gt;
&lt;h2 style=&quot;margin-top:14px; margin-bottom:6px; font-size:x-large; font-weight:700;&quot;&gt;Eigen permissieve licentie&lt;/h2&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;Fraunhofer FDK-AAC&lt;br /&gt;Licentie: Fraunhofer FDK-AAC-licentie&lt;br /&gt;Wordt tijdens het uitvoeren geladen als het geïnstalleerd is.&lt;br /&gt;Bron: &lt;a href=&quot;https://github.com/mstorsjo/fdk-aac&quot;&gt;https://github.com/mstorsjo/fdk-aac&lt;/a&gt;&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&amp;Open License Folder</source>
        <translation>Licentiemap &amp;openen</translation>
    </message>
    <message>
        <source>License texts: %1</source>
        <translation>Licentieteksten: %1</translation>
    </message>
    <message>
        <source>The license texts are missing: %1 does not exist.</source>
        <translation>De licentieteksten ontbreken: %1 bestaat niet.</translation>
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
        <translation>ORVIX Link-server gebruikt poort %1 omdat poort %2 bezet was.</translation>
    </message>
    <message>
        <source>The ORVIX Link password is kept in the desktop&apos;s secret store, and ORVIX cannot read it there in this session. The link receiver waits for its password and refuses every sender until then.

Make the secret store available and choose &quot;Try again&quot;, or enter the link password again in the settings.</source>
        <translation>Het ORVIX Link-wachtwoord staat in de sleutelbos van het bureaublad, en ORVIX kan het daar in deze sessie niet lezen. De Link-ontvanger wacht op zijn wachtwoord en weigert tot dan elke zender.

Maak de sleutelbos beschikbaar en kies “Opnieuw proberen”, of voer het Link-wachtwoord opnieuw in bij de instellingen.</translation>
    </message>
    <message>
        <source>The ORVIX Link password cannot be read: the key file %1 that protects it is missing or was replaced. The link receiver waits for its password and refuses every sender until then.

Put the key file back and choose &quot;Try again&quot;, or enter the link password again in the settings.</source>
        <translation>Het ORVIX Link-wachtwoord kan niet worden gelezen: het sleutelbestand %1 dat het beschermt ontbreekt of is vervangen. De Link-ontvanger wacht op zijn wachtwoord en weigert tot dan elke zender.

Zet het sleutelbestand terug en kies “Opnieuw proberen”, of voer het Link-wachtwoord opnieuw in bij de instellingen.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Opnieuw proberen</translation>
    </message>
</context>
<context>
    <name>LinkSettingsPage</name>
    <message>
        <source>ORVIX Link Server</source>
        <translation>ORVIX Link-server</translation>
    </message>
    <message>
        <source>Enable server</source>
        <translation>Server inschakelen</translation>
    </message>
    <message>
        <source>Enable ORVIX Link server</source>
        <translation>ORVIX Link-server inschakelen</translation>
    </message>
    <message>
        <source>Listen port</source>
        <translation>Luisterpoort</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Tonen</translation>
    </message>
    <message>
        <source>Show/Hide password</source>
        <translation>Wachtwoord tonen/verbergen</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Wachtwoord tonen</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>A password is required to enable the ORVIX Link server.</source>
        <translation>Er is een wachtwoord nodig om de ORVIX Link-server in te schakelen.</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Verbergen</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>Wachtwoord verbergen</translation>
    </message>
</context>
<context>
    <name>LoudnessAnalysisRun</name>
    <message>
        <source>Analyzing loudness of &quot;%1&quot;...</source>
        <translation>Loudness van “%1” analyseren...</translation>
    </message>
    <message>
        <source>Loudness analysis of &quot;%1&quot; complete.</source>
        <translation>Loudnessanalyse van “%1” voltooid.</translation>
    </message>
    <message>
        <source>Loudness analysis of &quot;%1&quot; failed.</source>
        <translation>Loudnessanalyse van “%1” mislukt.</translation>
    </message>
    <message numerus="yes">
        <source>Analyzing loudness of %n track(s)...</source>
        <translation>
            <numerusform>Loudness van %n track analyseren...</numerusform>
            <numerusform>Loudness van %n tracks analyseren...</numerusform>
        </translation>
    </message>
    <message>
        <source>Loudness analysis complete.</source>
        <translation>Loudnessanalyse voltooid.</translation>
    </message>
    <message>
        <source>Loudness analysis cancelled.</source>
        <translation>Loudnessanalyse geannuleerd.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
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
        <translation>Alle stations verbinden</translation>
    </message>
    <message>
        <source>Connect all stations</source>
        <translation>Alle stations verbinden</translation>
    </message>
    <message>
        <source>  Connect all</source>
        <translation>  Alles verbinden</translation>
    </message>
    <message>
        <source>Disconnect all Stations</source>
        <translation>Verbinding van alle stations verbreken</translation>
    </message>
    <message>
        <source>Disconnect all stations</source>
        <translation>Verbinding van alle stations verbreken</translation>
    </message>
    <message>
        <source>  Disconnect all</source>
        <translation>  Alles verbreken</translation>
    </message>
    <message>
        <source>Stations</source>
        <translation>Stations</translation>
    </message>
    <message>
        <source>Current Song</source>
        <translation>Huidig nummer</translation>
    </message>
    <message>
        <source>Listeners</source>
        <translation>Luisteraars</translation>
    </message>
    <message>
        <source>Current song</source>
        <translation>Huidig nummer</translation>
    </message>
    <message>
        <source>Manually update the song name</source>
        <translation>De nummertitel handmatig bijwerken</translation>
    </message>
    <message>
        <source>Update song name</source>
        <translation>Nummertitel bijwerken</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Bijwerken</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Opname</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>Opname starten</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Opname stoppen</translation>
    </message>
    <message>
        <source>Open recording folder</source>
        <translation>Opnamemap openen</translation>
    </message>
    <message>
        <source>Open recordings folder</source>
        <translation>Map met opnamen openen</translation>
    </message>
    <message>
        <source>Open recording settings</source>
        <translation>Opname-instellingen openen</translation>
    </message>
    <message>
        <source>Recording Status</source>
        <translation>Opnamestatus</translation>
    </message>
    <message>
        <source>Not recording</source>
        <translation>Geen opname</translation>
    </message>
    <message>
        <source>Recording to:</source>
        <translation>Opnemen naar:</translation>
    </message>
    <message>
        <source>Stream Volume</source>
        <translation>Streamvolume</translation>
    </message>
    <message>
        <source>Short Term LUFS</source>
        <translation>Short-term LUFS</translation>
    </message>
    <message>
        <source>-20 LUFS</source>
        <translation>-20 LUFS</translation>
    </message>
    <message>
        <source>Stream level meter</source>
        <translation>Niveaumeter stream</translation>
    </message>
    <message>
        <source>Main
Settings</source>
        <translation>Hoofd-
instellingen</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Instellingen openen</translation>
    </message>
    <message>
        <source>Ctrl+,</source>
        <translation>Ctrl+,</translation>
    </message>
    <message>
        <source>Server
Manager</source>
        <translation>Server-
beheer</translation>
    </message>
    <message>
        <source>Open Server Manager</source>
        <translation>Serverbeheer openen</translation>
    </message>
    <message>
        <source>Encoder
Manager</source>
        <translation>Encoder-
beheer</translation>
    </message>
    <message>
        <source>Open Encoder Manager</source>
        <translation>Encoderbeheer openen</translation>
    </message>
    <message>
        <source>Station
Manager</source>
        <translation>Station-
beheer</translation>
    </message>
    <message>
        <source>Open Station Manager</source>
        <translation>Stationbeheer openen</translation>
    </message>
    <message>
        <source>Audio
Effects</source>
        <translation>Audio-
effecten</translation>
    </message>
    <message>
        <source>Open Audio Effects</source>
        <translation>Audio-effecten openen</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>Audio
Mixer</source>
        <translation>Audio-
mixer</translation>
    </message>
    <message>
        <source>Open Audio Mixer</source>
        <translation>Audiomixer openen</translation>
    </message>
    <message>
        <source>Ctrl+M</source>
        <translation>Ctrl+M</translation>
    </message>
    <message>
        <source>Audio
Player</source>
        <translation>Audio-
speler</translation>
    </message>
    <message>
        <source>Open File Player</source>
        <translation>Bestandsspeler openen</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Scheduler
Manager</source>
        <translation>Planning-
beheer</translation>
    </message>
    <message>
        <source>Open Scheduler</source>
        <translation>Planner openen</translation>
    </message>
    <message>
        <source>Export without passwords</source>
        <translation>Exporteren zonder wachtwoorden</translation>
    </message>
    <message>
        <source>Export with passwords</source>
        <translation>Exporteren met wachtwoorden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporteren</translation>
    </message>
    <message>
        <source>Please select if you want to export the config file with or without passwords.</source>
        <translation>Kies of je het configuratiebestand met of zonder wachtwoorden wilt exporteren.</translation>
    </message>
    <message>
        <source>Export Config</source>
        <translation>Configuratie exporteren</translation>
    </message>
    <message>
        <source>Config files</source>
        <translation>Configuratiebestanden</translation>
    </message>
    <message>
        <source>The selected file is the config file ORVIX is currently using.</source>
        <translation>Het geselecteerde bestand is het configuratiebestand dat ORVIX nu gebruikt.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Failed to remove passwords from the exported config file. Please check permissions.</source>
        <translation>Verwijderen van wachtwoorden uit het geëxporteerde configuratiebestand mislukt. Controleer de machtigingen.</translation>
    </message>
    <message>
        <source>Failed to export config file. Please check permissions.</source>
        <translation>Exporteren van configuratiebestand mislukt. Controleer de machtigingen.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Gelukt</translation>
    </message>
    <message>
        <source>Config file exported successfully to %1.</source>
        <translation>Configuratiebestand geëxporteerd naar %1.</translation>
    </message>
    <message>
        <source>Import Config</source>
        <translation>Configuratie importeren</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importeren</translation>
    </message>
    <message>
        <source>%1 is not a valid ORVIX config file.</source>
        <translation>%1 is geen geldig ORVIX-configuratiebestand.</translation>
    </message>
    <message>
        <source>The current configuration will be replaced with:
%1

A backup of the current configuration will be saved to:
%2

ORVIX will relaunch to apply the imported configuration.</source>
        <translation>De huidige configuratie wordt vervangen door:
%1

Een back-up van de huidige configuratie wordt opgeslagen in:
%2

ORVIX start opnieuw om de geïmporteerde configuratie toe te passen.</translation>
    </message>
    <message>
        <source>The file was created by a newer ORVIX version. Settings this version does not know about will be ignored.</source>
        <translation>Het bestand is gemaakt door een nieuwere ORVIX-versie. Instellingen die deze versie niet kent, worden genegeerd.</translation>
    </message>
    <message>
        <source>The file was exported without passwords. Passwords are imported as &quot;%1&quot; and need to be updated after the import.</source>
        <translation>Het bestand is zonder wachtwoorden geëxporteerd. Wachtwoorden worden geïmporteerd als “%1” en moeten na het importeren worden bijgewerkt.</translation>
    </message>
    <message>
        <source>Streaming and recording will be stopped.</source>
        <translation>Streamen en opnemen worden gestopt.</translation>
    </message>
    <message>
        <source>Import and relaunch</source>
        <translation>Importeren en opnieuw starten</translation>
    </message>
    <message>
        <source>Failed to create a backup of the current config file at %1. Please check permissions.</source>
        <translation>Maken van een back-up van het huidige configuratiebestand in %1 mislukt. Controleer de machtigingen.</translation>
    </message>
    <message>
        <source>Failed to replace the config file at %1. Please check permissions.</source>
        <translation>Vervangen van het configuratiebestand in %1 mislukt. Controleer de machtigingen.</translation>
    </message>
    <message>
        <source>No server selected for station %1.
Please select a server before going live.</source>
        <translation>Geen server geselecteerd voor station %1.
Selecteer een server voordat je live gaat.</translation>
    </message>
    <message>
        <source>Close ORVIX</source>
        <translation>ORVIX sluiten</translation>
    </message>
    <message>
        <source>No servers configured</source>
        <translation>Geen servers geconfigureerd</translation>
    </message>
    <message>
        <source>In order to go live you need to add a server in the Server Manager first.</source>
        <translation>Om live te gaan moet je eerst een server toevoegen in Serverbeheer.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Streaming is still active. Do you really want to close ORVIX?</source>
        <translation>Streamen is nog actief. Wil je ORVIX echt sluiten?</translation>
    </message>
    <message>
        <source>Recording is still active. Do you really want to close ORVIX?</source>
        <translation>Opnemen is nog actief. Wil je ORVIX echt sluiten?</translation>
    </message>
    <message>
        <source>Do you really want to close ORVIX?</source>
        <translation>Wil je ORVIX echt sluiten?</translation>
    </message>
    <message>
        <source>No, keep ORVIX running</source>
        <translation>Nee, ORVIX laten draaien</translation>
    </message>
    <message>
        <source>Yes, close ORVIX</source>
        <translation>Ja, ORVIX sluiten</translation>
    </message>
    <message>
        <source>Restart required</source>
        <translation>Herstart vereist</translation>
    </message>
    <message>
        <source>ORVIX could not restart automatically.

Please quit and start it again to apply the changes.</source>
        <translation>ORVIX kon niet automatisch opnieuw starten.

Sluit ORVIX af en start het opnieuw om de wijzigingen toe te passen.</translation>
    </message>
    <message>
        <source>Export Logfile</source>
        <translation>Logbestand exporteren</translation>
    </message>
    <message>
        <source>Logfiles</source>
        <translation>Logbestanden</translation>
    </message>
    <message>
        <source>Failed to export log file. Please check folder permissions.</source>
        <translation>Exporteren van logbestand mislukt. Controleer de machtigingen van de map.</translation>
    </message>
    <message>
        <source>Recording folder is not set</source>
        <translation>Er is geen opnamemap ingesteld</translation>
    </message>
    <message>
        <source>Recording folder %1 does not exist.</source>
        <translation>Opnamemap %1 bestaat niet.</translation>
    </message>
    <message>
        <source>Already recording</source>
        <translation>Er wordt al opgenomen</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Opname stoppen</translation>
    </message>
    <message>
        <source>Do you really want to stop the recording?</source>
        <translation>Wil je de opname echt stoppen?</translation>
    </message>
    <message>
        <source>Recording Shortcut Changed</source>
        <translation>Sneltoets voor opnemen gewijzigd</translation>
    </message>
    <message>
        <source>%1 no longer starts the recording.

Start the recording with %2 and stop it with %3.</source>
        <translation>%1 start de opname niet meer.

Start de opname met %2 en stop haar met %3.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>Do not ask again</source>
        <translation>Niet meer vragen</translation>
    </message>
    <message>
        <source>Relaunch now</source>
        <translation>Nu opnieuw starten</translation>
    </message>
    <message>
        <source>Relaunch required</source>
        <translation>Opnieuw starten vereist</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Later</translation>
    </message>
    <message>
        <source>Changing the UI scale to %1% takes effect after relaunching ORVIX.

Relaunch now?</source>
        <translation>Het wijzigen van de interfaceschaal naar %1% werkt pas nadat ORVIX opnieuw is gestart.

Nu opnieuw starten?</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Donker</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Licht</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Systeem</translation>
    </message>
    <message>
        <source>Changing the theme to &quot;%1&quot; takes effect after relaunching ORVIX.

Relaunch now?</source>
        <translation>Het wijzigen van het thema naar “%1” werkt pas nadat ORVIX opnieuw is gestart.

Nu opnieuw starten?</translation>
    </message>
    <message>
        <source>Changing the language to &quot;%1&quot; takes effect after relaunching ORVIX.

Relaunch now?</source>
        <translation>Het wijzigen van de taal naar “%1” werkt pas nadat ORVIX opnieuw is gestart.

Nu opnieuw starten?</translation>
    </message>
    <message>
        <source>Making changes to Station settings is not allowed while streaming.</source>
        <translation>Stationinstellingen kunnen niet worden gewijzigd tijdens het streamen.</translation>
    </message>
    <message>
        <source>Making changes to Server settings is not allowed while streaming.</source>
        <translation>Serverinstellingen kunnen niet worden gewijzigd tijdens het streamen.</translation>
    </message>
    <message>
        <source>Making changes to Encoder settings is not allowed while streaming or recording.</source>
        <translation>Encoderinstellingen kunnen niet worden gewijzigd tijdens streamen of opnemen.</translation>
    </message>
    <message>
        <source>Settings not saved</source>
        <translation>Instellingen niet opgeslagen</translation>
    </message>
    <message>
        <source>The schedule &quot;%1&quot; was switched %2, but the settings file could not be saved. The change holds until ORVIX is closed.</source>
        <translation>De planning “%1” is %2, maar het instellingenbestand kon niet worden opgeslagen. De wijziging geldt tot ORVIX wordt gesloten.</translation>
    </message>
    <message>
        <source>on</source>
        <translation>ingeschakeld</translation>
    </message>
    <message>
        <source>off</source>
        <translation>uitgeschakeld</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Instellingen</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Extra</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Import config file...</source>
        <translation>Configuratiebestand &amp;importeren...</translation>
    </message>
    <message>
        <source>&amp;Export config file...</source>
        <translation>Configuratiebestand &amp;exporteren...</translation>
    </message>
    <message>
        <source>Create instance &amp;directory...</source>
        <translation>Instantiemap &amp;maken...</translation>
    </message>
    <message>
        <source>&amp;Main Settings</source>
        <translation>&amp;Hoofdinstellingen</translation>
    </message>
    <message>
        <source>Se&amp;rver Manager</source>
        <translation>S&amp;erverbeheer</translation>
    </message>
    <message>
        <source>&amp;Encoder Manager</source>
        <translation>E&amp;ncoderbeheer</translation>
    </message>
    <message>
        <source>S&amp;tation Manager</source>
        <translation>&amp;Stationbeheer</translation>
    </message>
    <message>
        <source>Audio &amp;Effects</source>
        <translation>&amp;Audio-effecten</translation>
    </message>
    <message>
        <source>Audio &amp;Mixer</source>
        <translation>A&amp;udiomixer</translation>
    </message>
    <message>
        <source>Audio &amp;Player</source>
        <translation>Au&amp;diospeler</translation>
    </message>
    <message>
        <source>Open &amp;Manual</source>
        <translation>&amp;Handleiding openen</translation>
    </message>
    <message>
        <source>&amp;Video Tutorials</source>
        <translation>&amp;Videotutorials</translation>
    </message>
    <message>
        <source>Check for &amp;updates...</source>
        <translation>&amp;Controleren op updates...</translation>
    </message>
    <message>
        <source>S&amp;cheduler Manager</source>
        <translation>&amp;Planningbeheer</translation>
    </message>
    <message>
        <source>Export &amp;log file...</source>
        <translation>&amp;Logbestand exporteren...</translation>
    </message>
    <message>
        <source>Open Source &amp;Licenses</source>
        <translation>&amp;Opensourcelicenties</translation>
    </message>
</context>
<context>
    <name>MainWindowTray</name>
    <message>
        <source>Show</source>
        <comment>Tray menu: bring the main window to the front</comment>
        <translation>Tonen</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Afsluiten</translation>
    </message>
</context>
<context>
    <name>MidiSettingsPage</name>
    <message>
        <source>MIDI Control Settings</source>
        <translation>Instellingen MIDI-besturing</translation>
    </message>
    <message>
        <source>MIDI device</source>
        <translation>MIDI-apparaat</translation>
    </message>
    <message>
        <source>Update device list</source>
        <translation>Apparatenlijst bijwerken</translation>
    </message>
    <message>
        <source>MIDI command</source>
        <translation>MIDI-opdracht</translation>
    </message>
    <message>
        <source>Enable command</source>
        <translation>Opdracht inschakelen</translation>
    </message>
    <message>
        <source>Enable/Disable the selected command</source>
        <translation>De geselecteerde opdracht in-/uitschakelen</translation>
    </message>
    <message>
        <source>Learn</source>
        <translation>Leren</translation>
    </message>
    <message>
        <source>Learn the command parameters from your MIDI device</source>
        <translation>De opdrachtparameters leren van je MIDI-apparaat</translation>
    </message>
    <message>
        <source>Learn command parameters from your MIDI device</source>
        <translation>Opdrachtparameters leren van je MIDI-apparaat</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanaal</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>CC mode</source>
        <translation>CC-modus</translation>
    </message>
    <message>
        <source>Absolute</source>
        <translation>Absoluut</translation>
    </message>
    <message>
        <source>Relative (Twos Complement)</source>
        <translation>Relatief (two&apos;s complement)</translation>
    </message>
    <message>
        <source>Relative (Binary Offset)</source>
        <translation>Relatief (binaire offset)</translation>
    </message>
    <message>
        <source>Relative (Sign Magnitude)</source>
        <translation>Relatief (sign-magnitude)</translation>
    </message>
    <message>
        <source>Soft takeover</source>
        <translation>Soft takeover</translation>
    </message>
    <message>
        <source>Prevents jumping values when controlling a slider in absolute mode</source>
        <translation>Voorkomt springende waarden bij het bedienen van een schuifregelaar in absolute modus</translation>
    </message>
    <message>
        <source>CC/Note</source>
        <translation>CC/noot</translation>
    </message>
    <message>
        <source>Reset MIDI settings</source>
        <translation>MIDI-instellingen resetten</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>Failed to open MIDI device</source>
        <translation>Openen van MIDI-apparaat mislukt</translation>
    </message>
    <message>
        <source>The selected MIDI device could not be opened.</source>
        <translation>Het geselecteerde MIDI-apparaat kan niet worden geopend.</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Zoeken...</translation>
    </message>
    <message>
        <source>MIDI Control</source>
        <translation>MIDI-besturing</translation>
    </message>
    <message>
        <source>Please select a MIDI device before enabling commands.</source>
        <translation>Selecteer een MIDI-apparaat voordat je opdrachten inschakelt.</translation>
    </message>
    <message>
        <source>Invalid CC/Note Number</source>
        <translation>Ongeldig CC-/nootnummer</translation>
    </message>
    <message>
        <source>CC/Note number must be between 0 and 127.</source>
        <translation>Het CC-/nootnummer moet tussen 0 en 127 liggen.</translation>
    </message>
    <message>
        <source>Please select a MIDI device before learning a command.</source>
        <translation>Selecteer een MIDI-apparaat voordat je een opdracht laat leren.</translation>
    </message>
    <message>
        <source>Waiting for MIDI signal... (Abort)</source>
        <translation>Wachten op MIDI-signaal... (Afbreken)</translation>
    </message>
    <message>
        <source>The used input control is already assigned to command %1. Please try another input control.</source>
        <translation>Het gebruikte bedieningselement is al toegewezen aan opdracht %1. Probeer een ander bedieningselement.</translation>
    </message>
    <message>
        <source>Command %1 does not support NOTE ON messages, please use CC messages instead</source>
        <translation>Opdracht %1 ondersteunt geen NOTE ON-berichten, gebruik in plaats daarvan CC-berichten</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>Are you sure you want to reset all MIDI settings?</source>
        <translation>Weet je zeker dat je alle MIDI-instellingen wilt resetten?</translation>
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
        <translation>Automatisch controleren op updates</translation>
    </message>
    <message>
        <source>Enable to check for updates at startup</source>
        <translation>Inschakelen om bij het opstarten op updates te controleren</translation>
    </message>
    <message>
        <source>Check now</source>
        <translation>Nu controleren</translation>
    </message>
    <message>
        <source>GUI</source>
        <translation>Interface</translation>
    </message>
    <message>
        <source>Stay always on top</source>
        <translation>Altijd bovenop</translation>
    </message>
    <message>
        <source>Force ORVIX main window to stay always on top</source>
        <translation>Het hoofdvenster van ORVIX altijd bovenop houden</translation>
    </message>
    <message>
        <source>Minimize to system tray</source>
        <translation>Minimaliseren naar systeemvak</translation>
    </message>
    <message>
        <source>Minimize ORVIX to the system tray when the window is minimized</source>
        <translation>ORVIX naar het systeemvak minimaliseren wanneer het venster wordt geminimaliseerd</translation>
    </message>
    <message>
        <source>Remember window geometry</source>
        <translation>Vensterpositie en -grootte onthouden</translation>
    </message>
    <message>
        <source>Confirm before closing</source>
        <translation>Bevestigen voor sluiten</translation>
    </message>
    <message>
        <source>When ORVIX should ask for confirmation before it closes</source>
        <translation>Wanneer ORVIX om bevestiging moet vragen voordat het sluit</translation>
    </message>
    <message>
        <source>UI scale</source>
        <translation>Interfaceschaal</translation>
    </message>
    <message>
        <source>Scale the whole user interface (fonts, controls, icons and spacing)</source>
        <translation>De hele gebruikersinterface schalen (lettertypen, bedieningselementen, pictogrammen en tussenruimte)</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source>Scale the whole user interface (fonts, controls, icons and spacing). 100% is the native size. Takes effect after relaunching ORVIX.</source>
        <translation>De hele gebruikersinterface schalen (lettertypen, bedieningselementen, pictogrammen en tussenruimte). 100% is de oorspronkelijke grootte. Werkt na het opnieuw starten van ORVIX.</translation>
    </message>
    <message>
        <source>(Requires relaunch)</source>
        <translation>(Opnieuw starten vereist)</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Thema</translation>
    </message>
    <message>
        <source>Color theme for the whole application</source>
        <translation>Kleurthema voor de hele toepassing</translation>
    </message>
    <message>
        <source>Color theme for the whole application. &quot;System&quot; follows the OS light/dark setting. Takes effect after relaunching ORVIX.</source>
        <translation>Kleurthema voor de hele toepassing. “Systeem” volgt de lichte/donkere instelling van het besturingssysteem. Werkt na het opnieuw starten van ORVIX.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>Language of the user interface</source>
        <translation>Taal van de gebruikersinterface</translation>
    </message>
    <message>
        <source>Language of the user interface. &quot;System&quot; follows the language of the operating system and falls back to English. Takes effect after relaunching ORVIX.</source>
        <translation>Taal van de gebruikersinterface. “Systeem” volgt de taal van het besturingssysteem en valt terug op Engels. Werkt na het opnieuw starten van ORVIX.</translation>
    </message>
    <message>
        <source>Custom Window Title</source>
        <translation>Aangepaste venstertitel</translation>
    </message>
    <message>
        <source>Set a custom window title for the main window</source>
        <translation>Een aangepaste venstertitel voor het hoofdvenster instellen</translation>
    </message>
    <message>
        <source>VU-Meter</source>
        <translation>VU-meter</translation>
    </message>
    <message>
        <source>Show short-term LUFS</source>
        <translation>Short-term LUFS tonen</translation>
    </message>
    <message>
        <source>Show the short-term LUFS value on the VU meters</source>
        <translation>De short-term LUFS-waarde op de VU-meters tonen</translation>
    </message>
    <message>
        <source>Meter fill style</source>
        <translation>Vulstijl meters</translation>
    </message>
    <message>
        <source>How the RMS/peak level bars of every VU meter are filled</source>
        <translation>Hoe de RMS-/piekniveaubalken van elke VU-meter worden gevuld</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Egaal</translation>
    </message>
    <message>
        <source>Segmented</source>
        <translation>Gesegmenteerd</translation>
    </message>
    <message>
        <source>Logging</source>
        <translation>Logboek</translation>
    </message>
    <message>
        <source>Select log level</source>
        <translation>Logniveau selecteren</translation>
    </message>
    <message>
        <source>Log level</source>
        <translation>Logniveau</translation>
    </message>
    <message>
        <source>Fatal</source>
        <translation>Fataal</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>Kritiek</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Foutopsporing</translation>
    </message>
    <message>
        <source>No system tray is available on this desktop.</source>
        <translation>Op dit bureaublad is geen systeemvak beschikbaar.</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Systeem</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Donker</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Licht</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nooit</translation>
    </message>
    <message>
        <source>Only while streaming or recording</source>
        <translation>Alleen tijdens streamen of opnemen</translation>
    </message>
    <message>
        <source>Always when closed manually</source>
        <translation>Altijd bij handmatig sluiten</translation>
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
        <translation>De mixer is nu gedockt in het venster van de audiospeler.

Om hem als apart venster te gebruiken, vink je “Mixer tonen” uit in het menu Beeld van de audiospeler.</translation>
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
        <translation>Ingang 1</translation>
    </message>
    <message>
        <source>Short Term LUFS</source>
        <translation>Short-term LUFS</translation>
    </message>
    <message>
        <source>Input 1 volume</source>
        <translation>Volume ingang 1</translation>
    </message>
    <message>
        <source> dB</source>
        <translation> dB</translation>
    </message>
    <message>
        <source>Input 1 level meter</source>
        <translation>Niveaumeter ingang 1</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>Mute/Unmute Input 1</source>
        <translation>Ingang 1 dempen/dempen opheffen</translation>
    </message>
    <message>
        <source>Mute Input 1</source>
        <translation>Ingang 1 dempen</translation>
    </message>
    <message>
        <source>Monitor Input 1</source>
        <translation>Ingang 1 monitoren</translation>
    </message>
    <message>
        <source>Input 2</source>
        <translation>Ingang 2</translation>
    </message>
    <message>
        <source>Input 2 volume</source>
        <translation>Volume ingang 2</translation>
    </message>
    <message>
        <source>Input 2 level meter</source>
        <translation>Niveaumeter ingang 2</translation>
    </message>
    <message>
        <source>Mute/Unmute Input 2</source>
        <translation>Ingang 2 dempen/dempen opheffen</translation>
    </message>
    <message>
        <source>Mute Input 2</source>
        <translation>Ingang 2 dempen</translation>
    </message>
    <message>
        <source>Monitor Input 2</source>
        <translation>Ingang 2 monitoren</translation>
    </message>
    <message>
        <source>Audio Player</source>
        <translation>Audiospeler</translation>
    </message>
    <message>
        <source>Audio Player volume</source>
        <translation>Volume audiospeler</translation>
    </message>
    <message>
        <source>Audio Player level meter</source>
        <translation>Niveaumeter audiospeler</translation>
    </message>
    <message>
        <source>Mute/Unmute Audio Player</source>
        <translation>Audiospeler dempen/dempen opheffen</translation>
    </message>
    <message>
        <source>Mute Audio Player</source>
        <translation>Audiospeler dempen</translation>
    </message>
    <message>
        <source>Monitor Audio Player</source>
        <translation>Audiospeler monitoren</translation>
    </message>
    <message>
        <source>ORVIX Link</source>
        <translation>ORVIX Link</translation>
    </message>
    <message>
        <source>ORVIX Link volume</source>
        <translation>Volume ORVIX Link</translation>
    </message>
    <message>
        <source>ORVIX Link level meter</source>
        <translation>Niveaumeter ORVIX Link</translation>
    </message>
    <message>
        <source>Mute/Unmute ORVIX Link source</source>
        <translation>ORVIX Link-bron dempen/dempen opheffen</translation>
    </message>
    <message>
        <source>Mute ORVIX Link</source>
        <translation>ORVIX Link dempen</translation>
    </message>
    <message>
        <source>Monitor ORVIX Link source</source>
        <translation>ORVIX Link-bron monitoren</translation>
    </message>
    <message>
        <source>Monitor ORVIX Link</source>
        <translation>ORVIX Link monitoren</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>Streaming</translation>
    </message>
    <message>
        <source>Streaming volume</source>
        <translation>Streamingvolume</translation>
    </message>
    <message>
        <source>Streaming level meter</source>
        <translation>Niveaumeter streaming</translation>
    </message>
    <message>
        <source>Mute/Unmute Stream</source>
        <translation>Stream dempen/dempen opheffen</translation>
    </message>
    <message>
        <source>Mute Streaming</source>
        <translation>Streaming dempen</translation>
    </message>
    <message>
        <source>Monitor Stream</source>
        <translation>Stream monitoren</translation>
    </message>
    <message>
        <source>Monitor Streaming</source>
        <translation>Streaming monitoren</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Opname</translation>
    </message>
    <message>
        <source>Recording volume</source>
        <translation>Opnamevolume</translation>
    </message>
    <message>
        <source>Recording level meter</source>
        <translation>Niveaumeter opname</translation>
    </message>
    <message>
        <source>Mute/Unmute Recording</source>
        <translation>Opname dempen/dempen opheffen</translation>
    </message>
    <message>
        <source>Mute Recording</source>
        <translation>Opname dempen</translation>
    </message>
    <message>
        <source>Monitor Recording</source>
        <translation>Opname monitoren</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>Monitor</translation>
    </message>
    <message>
        <source>Monitor volume</source>
        <translation>Monitorvolume</translation>
    </message>
    <message>
        <source>Monitor level meter</source>
        <translation>Niveaumeter monitor</translation>
    </message>
    <message>
        <source>Mute/Unmute Monitor</source>
        <translation>Monitor dempen/dempen opheffen</translation>
    </message>
    <message>
        <source>Mute Monitor</source>
        <translation>Monitor dempen</translation>
    </message>
    <message>
        <source>Master Gain</source>
        <translation>Master-gain</translation>
    </message>
    <message>
        <source>Master volume</source>
        <translation>Mastervolume</translation>
    </message>
    <message>
        <source>Master level meter</source>
        <translation>Niveaumeter master</translation>
    </message>
    <message>
        <source>Crossfader</source>
        <translation>Crossfader</translation>
    </message>
    <message>
        <source>Crossfader between input 1 and 2</source>
        <translation>Crossfader tussen ingang 1 en 2</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>ORVIX Link: waiting for a connection</source>
        <translation>ORVIX Link: wachten op verbinding</translation>
    </message>
    <message>
        <source>ORVIX Link connected</source>
        <translation>ORVIX Link verbonden</translation>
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
        <translation>%1 kan.</translation>
    </message>
</context>
<context>
    <name>MonitorRouting</name>
    <message>
        <source>Monitor muted</source>
        <translation>Monitor gedempt</translation>
    </message>
    <message>
        <source>The monitor channel is muted.

Unmute the monitor channel now?</source>
        <translation>Het monitorkanaal is gedempt.

Dempen van het monitorkanaal nu opheffen?</translation>
    </message>
</context>
<context>
    <name>NetworkControl</name>
    <message>
        <source>Network Command Server</source>
        <translation>Netwerkopdrachtserver</translation>
    </message>
    <message>
        <source>Network command server bound to port %1 because the port %2 was busy.</source>
        <translation>De netwerkopdrachtserver gebruikt poort %1 omdat poort %2 bezet was.</translation>
    </message>
    <message>
        <source>The port %1 is not a valid port number.</source>
        <translation>Poort %1 is geen geldig poortnummer.</translation>
    </message>
    <message>
        <source>The network command server could not be started.

%1</source>
        <translation>De netwerkopdrachtserver kon niet worden gestart.

%1</translation>
    </message>
</context>
<context>
    <name>NetworkControlSettingsPage</name>
    <message>
        <source>Network Control Settings</source>
        <translation>Instellingen netwerkbesturing</translation>
    </message>
    <message>
        <source>Allow control from</source>
        <translation>Besturing toestaan vanaf</translation>
    </message>
    <message>
        <source>Control port (UDP)</source>
        <translation>Besturingspoort (UDP)</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Uitgeschakeld</translation>
    </message>
    <message>
        <source>Local only</source>
        <translation>Alleen lokaal</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Netwerk</translation>
    </message>
    <message>
        <source>Invalid Port</source>
        <translation>Ongeldige poort</translation>
    </message>
    <message>
        <source>Port must be between 1 and 65535.</source>
        <translation>De poort moet tussen 1 en 65535 liggen.</translation>
    </message>
</context>
<context>
    <name>NotificationService</name>
    <message>
        <source>Station %1 connected</source>
        <translation>Station %1 verbonden</translation>
    </message>
    <message>
        <source>Station connected</source>
        <translation>Station verbonden</translation>
    </message>
    <message>
        <source>Station %1 disconnected</source>
        <translation>Verbinding van station %1 verbroken</translation>
    </message>
    <message>
        <source>Station disconnected</source>
        <translation>Verbinding van station verbroken</translation>
    </message>
    <message>
        <source>Recording started</source>
        <translation>Opname gestart</translation>
    </message>
    <message>
        <source>Recording stopped</source>
        <translation>Opname gestopt</translation>
    </message>
    <message>
        <source>Recording file split</source>
        <translation>Opnamebestand gesplitst</translation>
    </message>
    <message>
        <source>Silence detected</source>
        <translation>Stilte gedetecteerd</translation>
    </message>
    <message>
        <source>Signal detected</source>
        <translation>Signaal gedetecteerd</translation>
    </message>
    <message>
        <source>Song updated to %1</source>
        <translation>Titel bijgewerkt naar %1</translation>
    </message>
</context>
<context>
    <name>NotificationSettingsPage</name>
    <message>
        <source>Notification Settings</source>
        <translation>Instellingen meldingen</translation>
    </message>
    <message>
        <source>The following variables are supported for subject, message and URL:</source>
        <translation>De volgende variabelen worden ondersteund voor onderwerp, bericht en URL:</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Meldingen</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Email Settings</source>
        <translation>E-mailinstellingen</translation>
    </message>
    <message>
        <source>Mail server</source>
        <translation>Mailserver</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Poort</translation>
    </message>
    <message>
        <source>Use SSL/TLS</source>
        <translation>SSL/TLS gebruiken</translation>
    </message>
    <message>
        <source>User (optional)</source>
        <translation>Gebruiker (optioneel)</translation>
    </message>
    <message>
        <source>Password (optional)</source>
        <translation>Wachtwoord (optioneel)</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Van</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Aan</translation>
    </message>
    <message>
        <source> Send Test Mail</source>
        <translation> Testmail verzenden</translation>
    </message>
    <message>
        <source>Send test mail</source>
        <translation>Testmail verzenden</translation>
    </message>
    <message>
        <source>Email text</source>
        <translation>E-mailtekst</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Onderwerp</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>Send Email when...</source>
        <translation>E-mail verzenden wanneer...</translation>
    </message>
    <message>
        <source>station connected</source>
        <translation>station verbonden</translation>
    </message>
    <message>
        <source>Send email when station connected</source>
        <translation>E-mail verzenden wanneer een station is verbonden</translation>
    </message>
    <message>
        <source>station disconnected</source>
        <translation>verbinding van station verbroken</translation>
    </message>
    <message>
        <source>Send email when station disconnected</source>
        <translation>E-mail verzenden wanneer de verbinding van een station is verbroken</translation>
    </message>
    <message>
        <source>recording started</source>
        <translation>opname gestart</translation>
    </message>
    <message>
        <source>Send email when recording started</source>
        <translation>E-mail verzenden wanneer de opname is gestart</translation>
    </message>
    <message>
        <source>recording stopped</source>
        <translation>opname gestopt</translation>
    </message>
    <message>
        <source>Send email when recording stopped</source>
        <translation>E-mail verzenden wanneer de opname is gestopt</translation>
    </message>
    <message>
        <source>recording file split</source>
        <translation>opnamebestand gesplitst</translation>
    </message>
    <message>
        <source>Send email when recording file split</source>
        <translation>E-mail verzenden wanneer het opnamebestand is gesplitst</translation>
    </message>
    <message>
        <source>song updated</source>
        <translation>titel bijgewerkt</translation>
    </message>
    <message>
        <source>Send email when song updated</source>
        <translation>E-mail verzenden wanneer de titel is bijgewerkt</translation>
    </message>
    <message>
        <source>signal detected</source>
        <translation>signaal gedetecteerd</translation>
    </message>
    <message>
        <source>Send email when signal detected</source>
        <translation>E-mail verzenden wanneer een signaal is gedetecteerd</translation>
    </message>
    <message>
        <source>silence detected</source>
        <translation>stilte gedetecteerd</translation>
    </message>
    <message>
        <source>Send email when silence detected</source>
        <translation>E-mail verzenden wanneer stilte is gedetecteerd</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>URL settings</source>
        <translation>URL-instellingen</translation>
    </message>
    <message>
        <source>HTTP method</source>
        <translation>HTTP-methode</translation>
    </message>
    <message>
        <source>Open a URL when...</source>
        <translation>URL openen wanneer...</translation>
    </message>
    <message>
        <source>Open URL when station connected</source>
        <translation>URL openen wanneer een station is verbonden</translation>
    </message>
    <message>
        <source>URL for station connected</source>
        <translation>URL voor station verbonden</translation>
    </message>
    <message>
        <source> Test URL</source>
        <translation> URL testen</translation>
    </message>
    <message>
        <source>Test URL for station connected</source>
        <translation>URL voor station verbonden testen</translation>
    </message>
    <message>
        <source>Open URL when station disconnected</source>
        <translation>URL openen wanneer de verbinding van een station is verbroken</translation>
    </message>
    <message>
        <source>URL for station disconnected</source>
        <translation>URL voor verbinding van station verbroken</translation>
    </message>
    <message>
        <source>Test URL for station disconnected</source>
        <translation>URL voor verbinding van station verbroken testen</translation>
    </message>
    <message>
        <source>Open URL when recording started</source>
        <translation>URL openen wanneer de opname is gestart</translation>
    </message>
    <message>
        <source>URL for recording started</source>
        <translation>URL voor opname gestart</translation>
    </message>
    <message>
        <source>Test URL for recording started</source>
        <translation>URL voor opname gestart testen</translation>
    </message>
    <message>
        <source>Open URL when recording stopped</source>
        <translation>URL openen wanneer de opname is gestopt</translation>
    </message>
    <message>
        <source>URL for recording stopped</source>
        <translation>URL voor opname gestopt</translation>
    </message>
    <message>
        <source>Test URL for recording stopped</source>
        <translation>URL voor opname gestopt testen</translation>
    </message>
    <message>
        <source>Open URL when recording file split</source>
        <translation>URL openen wanneer het opnamebestand is gesplitst</translation>
    </message>
    <message>
        <source>URL for recording file split</source>
        <translation>URL voor opnamebestand gesplitst</translation>
    </message>
    <message>
        <source>Test URL for recording file split</source>
        <translation>URL voor opnamebestand gesplitst testen</translation>
    </message>
    <message>
        <source>Open URL when song updated</source>
        <translation>URL openen wanneer de titel is bijgewerkt</translation>
    </message>
    <message>
        <source>URL for song updated</source>
        <translation>URL voor titel bijgewerkt</translation>
    </message>
    <message>
        <source>Test URL for song updated</source>
        <translation>URL voor titel bijgewerkt testen</translation>
    </message>
    <message>
        <source>Open URL when silence detected</source>
        <translation>URL openen wanneer stilte is gedetecteerd</translation>
    </message>
    <message>
        <source>URL for silence detected</source>
        <translation>URL voor stilte gedetecteerd</translation>
    </message>
    <message>
        <source>Test URL for silence detected</source>
        <translation>URL voor stilte gedetecteerd testen</translation>
    </message>
    <message>
        <source>Open URL when signal detected</source>
        <translation>URL openen wanneer een signaal is gedetecteerd</translation>
    </message>
    <message>
        <source>URL for signal detected</source>
        <translation>URL voor signaal gedetecteerd</translation>
    </message>
    <message>
        <source>Test URL for signal detected</source>
        <translation>URL voor signaal gedetecteerd testen</translation>
    </message>
    <message>
        <source>Open URL when %1 is enabled but no URL is set.
Please enter a valid URL or disable the feature.</source>
        <translation>“URL openen bij %1” is ingeschakeld, maar er is geen URL ingesteld.
Voer een geldige URL in of schakel de functie uit.</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>station verbonden</translation>
    </message>
    <message>
        <source>disconnected</source>
        <translation>verbinding van station verbroken</translation>
    </message>
    <message>
        <source>Missing URL</source>
        <translation>URL ontbreekt</translation>
    </message>
    <message>
        <source>Test URL</source>
        <translation>URL testen</translation>
    </message>
    <message>
        <source>A test URL request is already in progress.
Please wait for it to complete before sending another request.</source>
        <translation>Er loopt al een test-URL-verzoek.
Wacht tot het klaar is voordat je een nieuw verzoek verzendt.</translation>
    </message>
    <message>
        <source>Testing...</source>
        <translation>Testen...</translation>
    </message>
    <message>
        <source>Test URL request sent successfully.
</source>
        <translation>Test-URL-verzoek verzonden.
</translation>
    </message>
    <message>
        <source>Test URL request failed.

%1</source>
        <translation>Test-URL-verzoek mislukt.

%1</translation>
    </message>
    <message>
        <source>Missing Mail Server</source>
        <translation>Mailserver ontbreekt</translation>
    </message>
    <message>
        <source>Please enter a Mail server address.</source>
        <translation>Voer het adres van een mailserver in.</translation>
    </message>
    <message>
        <source>Missing From Address</source>
        <translation>Afzenderadres ontbreekt</translation>
    </message>
    <message>
        <source>Please enter a sender (From) email address.</source>
        <translation>Voer het e-mailadres van de afzender (Van) in.</translation>
    </message>
    <message>
        <source>Missing To Address</source>
        <translation>Ontvangeradres ontbreekt</translation>
    </message>
    <message>
        <source>Please enter a recipient (To) email address.</source>
        <translation>Voer het e-mailadres van de ontvanger (Aan) in.</translation>
    </message>
    <message>
        <source>Invalid Port</source>
        <translation>Ongeldige poort</translation>
    </message>
    <message>
        <source>Port must be between 1 and 65535.</source>
        <translation>De poort moet tussen 1 en 65535 liggen.</translation>
    </message>
    <message>
        <source>Invalid email address</source>
        <translation>Ongeldig e-mailadres</translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation>Voer een geldig e-mailadres in.</translation>
    </message>
    <message>
        <source>Send Test Mail</source>
        <translation>Testmail verzenden</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>Verzenden...</translation>
    </message>
    <message>
        <source>Email sent</source>
        <translation>E-mail verzonden</translation>
    </message>
    <message>
        <source>Success!

Email sent successfully.</source>
        <translation>Gelukt!

E-mail verzonden.</translation>
    </message>
    <message>
        <source>Email sending failed</source>
        <translation>Verzenden van e-mail mislukt</translation>
    </message>
    <message>
        <source>Failed!

Email sending failed:

%1</source>
        <translation>Mislukt!

Verzenden van e-mail mislukt:

%1</translation>
    </message>
</context>
<context>
    <name>OrvixSrtStreamer</name>
    <message>
        <source>the receiver holds this address back after wrong passwords from it</source>
        <translation>de ontvanger houdt dit adres voorlopig tegen na verkeerde wachtwoorden vanaf dit adres</translation>
    </message>
    <message>
        <source>the receiver is busy with other callers</source>
        <translation>de ontvanger is bezig met andere verbindingen</translation>
    </message>
</context>
<context>
    <name>PasswordDialog</name>
    <message>
        <source>The password file cannot be read, so no password can be accepted. Please check the permissions for:
%1</source>
        <translation>Het wachtwoordbestand kan niet worden gelezen, dus er kan geen wachtwoord worden geaccepteerd. Controleer de machtigingen voor:
%1</translation>
    </message>
    <message>
        <source>Password Required</source>
        <translation>Wachtwoord vereist</translation>
    </message>
    <message>
        <source>Enter password:</source>
        <translation>Voer het wachtwoord in:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>Unlock settings:</source>
        <translation>Instellingen ontgrendelen:</translation>
    </message>
    <message>
        <source>This Time Only</source>
        <translation>Alleen deze keer</translation>
    </message>
    <message>
        <source>For 5 Minutes</source>
        <translation>Gedurende 5 minuten</translation>
    </message>
    <message>
        <source>Until App Restart</source>
        <translation>Tot de app opnieuw start</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Incorrect password. Please try again.</source>
        <translation>Onjuist wachtwoord. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Incorrect password.</source>
        <translation>Onjuist wachtwoord.</translation>
    </message>
</context>
<context>
    <name>PlayerSettingsPage</name>
    <message>
        <source>Audio Player Settings</source>
        <translation>Instellingen audiospeler</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Bibliotheek</translation>
    </message>
    <message>
        <source>Library folder:</source>
        <translation>Bibliotheekmap:</translation>
    </message>
    <message>
        <source>Library folder path</source>
        <translation>Pad van de bibliotheekmap</translation>
    </message>
    <message>
        <source>Default library folder</source>
        <translation>Standaardbibliotheekmap</translation>
    </message>
    <message>
        <source>Change...</source>
        <translation>Wijzigen...</translation>
    </message>
    <message>
        <source>Choose another library folder</source>
        <translation>Een andere bibliotheekmap kiezen</translation>
    </message>
    <message>
        <source>Change library folder</source>
        <translation>Bibliotheekmap wijzigen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Open library folder</source>
        <translation>Bibliotheekmap openen</translation>
    </message>
    <message>
        <source>Reset to Default</source>
        <translation>Standaard herstellen</translation>
    </message>
    <message>
        <source>Reset the library folder to the default location</source>
        <translation>De bibliotheekmap terugzetten naar de standaardlocatie</translation>
    </message>
    <message>
        <source>Clean Up...</source>
        <translation>Opschonen...</translation>
    </message>
    <message>
        <source>Delete the files ORVIX copied into the library folder that the library no longer uses. Other files in the folder are not touched.</source>
        <translation>De bestanden verwijderen die ORVIX naar de bibliotheekmap heeft gekopieerd en die de bibliotheek niet meer gebruikt. Andere bestanden in de map blijven onaangeroerd.</translation>
    </message>
    <message>
        <source>No library loaded</source>
        <translation>Geen bibliotheek geladen</translation>
    </message>
    <message>
        <source>Adding Files</source>
        <translation>Bestanden toevoegen</translation>
    </message>
    <message>
        <source>Copy added files into the library folder</source>
        <translation>Toegevoegde bestanden naar de bibliotheekmap kopiëren</translation>
    </message>
    <message>
        <source>Play files from their original location</source>
        <translation>Bestanden vanaf hun oorspronkelijke locatie afspelen</translation>
    </message>
    <message>
        <source>Shows</source>
        <translation>Shows</translation>
    </message>
    <message>
        <source>Shows folder:</source>
        <translation>Showmap:</translation>
    </message>
    <message>
        <source>Shows folder path</source>
        <translation>Pad van de showmap</translation>
    </message>
    <message>
        <source>Choose another shows folder</source>
        <translation>Een andere showmap kiezen</translation>
    </message>
    <message>
        <source>Change shows folder</source>
        <translation>Showmap wijzigen</translation>
    </message>
    <message>
        <source>Open shows folder</source>
        <translation>Showmap openen</translation>
    </message>
    <message>
        <source>Reset the shows folder to the default location</source>
        <translation>De showmap terugzetten naar de standaardlocatie</translation>
    </message>
    <message>
        <source>Reset shows folder to default</source>
        <translation>Showmap terugzetten naar standaard</translation>
    </message>
    <message>
        <source>&quot;Load Show&quot; and &quot;Save Show As&quot; open in this folder. ORVIX Remote offers the shows that are saved in it.</source>
        <translation>“Show laden” en “Show opslaan als” openen in deze map. ORVIX Remote biedt de shows aan die erin zijn opgeslagen.</translation>
    </message>
    <message>
        <source>Loudness Normalization</source>
        <translation>Loudnessnormalisatie</translation>
    </message>
    <message>
        <source>Normalize playback loudness</source>
        <translation>Afspeelloudness normaliseren</translation>
    </message>
    <message>
        <source>Play every track at a consistent perceived loudness</source>
        <translation>Elke track met een gelijkmatige waargenomen loudness afspelen</translation>
    </message>
    <message>
        <source>Target loudness</source>
        <translation>Doelloudness</translation>
    </message>
    <message>
        <source> LUFS</source>
        <translation> LUFS</translation>
    </message>
    <message>
        <source>Target integrated loudness in LUFS</source>
        <translation>Geïntegreerde doelloudness in LUFS</translation>
    </message>
    <message>
        <source>True-peak ceiling</source>
        <translation>True-peakplafond</translation>
    </message>
    <message>
        <source> dBTP</source>
        <translation> dBTP</translation>
    </message>
    <message>
        <source>The boosted signal&apos;s true-peak level is never allowed to exceed this ceiling, so normalization never introduces clipping</source>
        <translation>Het true-peakniveau van het versterkte signaal mag dit plafond nooit overschrijden, zodat normalisatie nooit clipping veroorzaakt</translation>
    </message>
    <message>
        <source>Maximum boost</source>
        <translation>Maximale versterking</translation>
    </message>
    <message>
        <source> dB</source>
        <translation> dB</translation>
    </message>
    <message>
        <source>Sanity cap on how much gain normalization may add to a very quiet track</source>
        <translation>Veiligheidsgrens voor de gain die normalisatie aan een heel zachte track mag toevoegen</translation>
    </message>
    <message>
        <source>Progress of the ongoing bulk loudness analysis</source>
        <translation>Voortgang van de lopende bulkanalyse van de loudness</translation>
    </message>
    <message>
        <source>Loudness analysis progress</source>
        <translation>Voortgang loudnessanalyse</translation>
    </message>
    <message>
        <source>Analyze tracks now</source>
        <translation>Tracks nu analyseren</translation>
    </message>
    <message>
        <source>Measure every unmeasured track&apos;s loudness now</source>
        <translation>De loudness van elke niet-gemeten track nu meten</translation>
    </message>
    <message>
        <source>0 of 0 tracks analyzed</source>
        <translation>0 van 0 tracks geanalyseerd</translation>
    </message>
    <message>
        <source>Silence Skipping</source>
        <translation>Stilte overslaan</translation>
    </message>
    <message>
        <source>Start deck playback at Start cue point</source>
        <translation>Deckweergave starten bij startcuepunt</translation>
    </message>
    <message>
        <source>Enable to start deck playback at the automatically detected Start Cue Point</source>
        <translation>Inschakelen om de deckweergave te starten bij het automatisch gedetecteerde startcuepunt</translation>
    </message>
    <message>
        <source>Stop deck playback at End cue point</source>
        <translation>Deckweergave stoppen bij eindcuepunt</translation>
    </message>
    <message>
        <source>Enable to stop deck playback at the automatically detected End Cue Point</source>
        <translation>Inschakelen om de deckweergave te stoppen bij het automatisch gedetecteerde eindcuepunt</translation>
    </message>
    <message>
        <source>Start sound board pads at Start cue point</source>
        <translation>Soundboardpads starten bij startcuepunt</translation>
    </message>
    <message>
        <source>Enable to start the sound board pads at the automatically detected Start Cue Point. A pad cannot be played while its cue points are being detected.</source>
        <translation>Inschakelen om de soundboardpads te starten bij het automatisch gedetecteerde startcuepunt. Een pad kan niet worden afgespeeld terwijl zijn cuepunten worden gedetecteerd.</translation>
    </message>
    <message>
        <source>Stop sound board pads at End cue point</source>
        <translation>Soundboardpads stoppen bij eindcuepunt</translation>
    </message>
    <message>
        <source>Enable to stop the sound board pads at the automatically detected End Cue Point. A pad cannot be played while its cue points are being detected.</source>
        <translation>Inschakelen om de soundboardpads te stoppen bij het automatisch gedetecteerde eindcuepunt. Een pad kan niet worden afgespeeld terwijl zijn cuepunten worden gedetecteerd.</translation>
    </message>
    <message>
        <source>Detection threshold</source>
        <translation>Detectiedrempel</translation>
    </message>
    <message>
        <source> dBFS</source>
        <translation> dBFS</translation>
    </message>
    <message>
        <source>Used for every track loaded from now on</source>
        <translation>Gebruikt voor elke track die vanaf nu wordt geladen</translation>
    </message>
    <message>
        <source>Update Loaded Tracks</source>
        <translation>Geladen tracks bijwerken</translation>
    </message>
    <message>
        <source>Detect the Start and End cue points of the tracks on the decks and sound board pads again with this threshold</source>
        <translation>De start- en eindcuepunten van de tracks op de decks en soundboardpads opnieuw detecteren met deze drempel</translation>
    </message>
    <message>
        <source>Reset All Start / End Cue Points to Automatic</source>
        <translation>Alle start-/eindcuepunten terugzetten op automatisch</translation>
    </message>
    <message>
        <source>Let ORVIX detect the Start and End cue points of every track in the library again, including the ones you moved by hand</source>
        <translation>ORVIX de start- en eindcuepunten van elke track in de bibliotheek opnieuw laten detecteren, ook die je handmatig hebt verplaatst</translation>
    </message>
    <message>
        <source>Network Stream Metadata</source>
        <translation>Metadata van netwerkstreams</translation>
    </message>
    <message>
        <source>Legacy metadata encoding</source>
        <translation>Verouderde metadatacodering</translation>
    </message>
    <message>
        <source>Encoding used to decode a network stream&apos;s metadata (e.g. the current song title) when it is not valid UTF-8</source>
        <translation>Codering voor het decoderen van de metadata van een netwerkstream (bijv. de huidige nummertitel) als die geen geldige UTF-8 is</translation>
    </message>
    <message>
        <source>Most stations send stream titles as UTF-8 and are unaffected by this setting. It is only used as a fallback when a station&apos;s metadata is not valid UTF-8 - pick the encoding matching the station&apos;s language if you see garbled text (e.g. question marks) in the title.</source>
        <translation>De meeste stations verzenden streamtitels als UTF-8 en hebben geen last van deze instelling. Ze wordt alleen als terugval gebruikt als de metadata van een station geen geldige UTF-8 is - kies de codering die bij de taal van het station past als je onleesbare tekst (bijv. vraagtekens) in de titel ziet.</translation>
    </message>
    <message>
        <source>Western European (Windows-1252)</source>
        <translation>West-Europees (Windows-1252)</translation>
    </message>
    <message>
        <source>Cyrillic (Windows-1251)</source>
        <translation>Cyrillisch (Windows-1251)</translation>
    </message>
    <message>
        <source>Greek (Windows-1253)</source>
        <translation>Grieks (Windows-1253)</translation>
    </message>
    <message>
        <source>Central European (Windows-1250)</source>
        <translation>Centraal-Europees (Windows-1250)</translation>
    </message>
    <message>
        <source>Turkish (Windows-1254)</source>
        <translation>Turks (Windows-1254)</translation>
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
        <translation>Hebreeuws (Windows-1255)</translation>
    </message>
    <message>
        <source>Thai (Windows-874)</source>
        <translation>Thai (Windows-874)</translation>
    </message>
    <message>
        <source>Analyze Loudness</source>
        <translation>Loudness analyseren</translation>
    </message>
    <message>
        <source>All tracks are already analyzed.</source>
        <translation>Alle tracks zijn al geanalyseerd.</translation>
    </message>
    <message>
        <source>Reset All Start / End Cue Points</source>
        <translation>Alle start-/eindcuepunten resetten</translation>
    </message>
    <message>
        <source>Your library is empty.</source>
        <translation>Je bibliotheek is leeg.</translation>
    </message>
    <message>
        <source>The Start and End cue points of every track in your library will be detected again the next time the track is loaded, with the current detection threshold. This includes the Start and End cue points you moved by hand, so those changes will be lost.

This cannot be undone. Continue?</source>
        <translation>De start- en eindcuepunten van elke track in je bibliotheek worden opnieuw gedetecteerd wanneer de track de volgende keer wordt geladen, met de huidige detectiedrempel. Dit geldt ook voor de start- en eindcuepunten die je handmatig hebt verplaatst, dus die wijzigingen gaan verloren.

Dit kan niet ongedaan worden gemaakt. Doorgaan?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Added files stay where they are and are played from there, using no extra disk space. They must stay available, e.g. their drive must be connected. If files move, the audio library shows a notice where you can locate them. Tracks already in the library are not changed.</source>
        <translation>Toegevoegde bestanden blijven waar ze staan en worden vanaf daar afgespeeld, zonder extra schijfruimte. Ze moeten beschikbaar blijven, bijv. hun schijf moet aangesloten zijn. Als bestanden worden verplaatst, toont de audiobibliotheek een melding waarmee je ze kunt zoeken. Tracks die al in de bibliotheek staan, worden niet gewijzigd.</translation>
    </message>
    <message>
        <source>Added files are copied into the library folder. Moving, renaming or deleting the original files does not affect the library, but the copies use additional disk space. Tracks already in the library are not changed.</source>
        <translation>Toegevoegde bestanden worden naar de bibliotheekmap gekopieerd. Het verplaatsen, hernoemen of verwijderen van de oorspronkelijke bestanden heeft geen invloed op de bibliotheek, maar de kopieën gebruiken extra schijfruimte. Tracks die al in de bibliotheek staan, worden niet gewijzigd.</translation>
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
        <translation>Nog geen bibliotheek gemaakt</translation>
    </message>
    <message>
        <source>ORVIX will switch to the library in:
%1</source>
        <translation>ORVIX schakelt over naar de bibliotheek in:
%1</translation>
    </message>
    <message>
        <source>ORVIX will start a new, empty library in:
%1</source>
        <translation>ORVIX begint een nieuwe, lege bibliotheek in:
%1</translation>
    </message>
    <message>
        <source>Your current library is not changed. To return to it, select its folder again:
%1</source>
        <translation>Je huidige bibliotheek wordt niet gewijzigd. Selecteer de map ervan opnieuw om ernaar terug te keren:
%1</translation>
    </message>
    <message>
        <source>ORVIX will copy added files into:
%1</source>
        <translation>ORVIX kopieert toegevoegde bestanden naar:
%1</translation>
    </message>
    <message>
        <source>This instance keeps its library database in its instance folder:
%1
Only the folder of the copied files changes; files already copied stay in:
%2</source>
        <translation>Deze instantie bewaart haar bibliotheekdatabase in haar instantiemap:
%1
Alleen de map van de gekopieerde bestanden verandert; al gekopieerde bestanden blijven in:
%2</translation>
    </message>
    <message>
        <source>The Show List and the Sound Board pads belong to the current library and will be emptied. Save your show first if you want to keep it.</source>
        <translation>De showlijst en de soundboardpads horen bij de huidige bibliotheek en worden leeggemaakt. Sla je show eerst op als je die wilt bewaren.</translation>
    </message>
    <message>
        <source>Change Library Folder</source>
        <translation>Bibliotheekmap wijzigen</translation>
    </message>
    <message>
        <source>Select Library Folder</source>
        <translation>Bibliotheekmap selecteren</translation>
    </message>
    <message>
        <source>%1 already contains other files.

The library folder is ORVIX&apos;s own folder, it should not be your music collection. To play your music from where it is, select &quot;Play files from their original location&quot; and add it with Audio Library &gt; Add Folder... instead.

Use this folder as library folder anyway?</source>
        <translation>%1 bevat al andere bestanden.

De bibliotheekmap is de eigen map van ORVIX en hoort niet je muziekcollectie te zijn. Om je muziek af te spelen vanaf waar ze staat, selecteer je in plaats daarvan “Bestanden vanaf hun oorspronkelijke locatie afspelen” en voeg je haar toe met Audiobibliotheek &gt; Map toevoegen....

Deze map toch als bibliotheekmap gebruiken?</translation>
    </message>
    <message>
        <source>Clean Up Library Folder</source>
        <translation>Bibliotheekmap opschonen</translation>
    </message>
    <message>
        <source>This will delete the files ORVIX copied into the library folder that the current library no longer uses. Other files in the folder are not touched.

If another ORVIX library uses the same library folder, nothing is deleted: its tracks may rely on these files.

Delete files?</source>
        <translation>Hiermee worden de bestanden verwijderd die ORVIX naar de bibliotheekmap heeft gekopieerd en die de huidige bibliotheek niet meer gebruikt. Andere bestanden in de map blijven onaangeroerd.

Als een andere ORVIX-bibliotheek dezelfde bibliotheekmap gebruikt, wordt niets verwijderd: de tracks daarvan kunnen van deze bestanden afhankelijk zijn.

Bestanden verwijderen?</translation>
    </message>
    <message>
        <source>Could not open the library database.</source>
        <translation>Kan de bibliotheekdatabase niet openen.</translation>
    </message>
    <message>
        <source>Cleanup failed.</source>
        <translation>Opschonen mislukt.</translation>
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
            <numerusform>%n verweesd bestand verwijderd, %1 vrijgemaakt.</numerusform>
            <numerusform>%n verweesde bestanden verwijderd, %1 vrijgemaakt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Select Shows Folder</source>
        <translation>Showmap selecteren</translation>
    </message>
    <message>
        <source>Analyze Loudness Now?</source>
        <translation>Loudness nu analyseren?</translation>
    </message>
    <message>
        <source>Normalization needs each track&apos;s loudness measured first.
Analyze all tracks now, or measure them as they are loaded?</source>
        <translation>Voor normalisatie moet eerst de loudness van elke track worden gemeten.
Alle tracks nu analyseren of meten wanneer ze worden geladen?</translation>
    </message>
    <message>
        <source>Analyze Now</source>
        <translation>Nu analyseren</translation>
    </message>
    <message>
        <source>Measure When Loaded</source>
        <translation>Meten bij laden</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n track(s) analyzed</source>
        <translation>
            <numerusform>%1 van %n track geanalyseerd</numerusform>
            <numerusform>%1 van %n tracks geanalyseerd</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n track(s).</source>
        <translation>
            <numerusform>%n track.</numerusform>
            <numerusform>%n tracks.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of them played from their original location.</source>
        <translation>
            <numerusform>Daarvan speelt er %n vanaf de oorspronkelijke locatie.</numerusform>
            <numerusform>Daarvan spelen er %n vanaf hun oorspronkelijke locatie.</numerusform>
        </translation>
    </message>
    <message>
        <source>Copied files: %1</source>
        <translation>Gekopieerde bestanden: %1</translation>
    </message>
</context>
<context>
    <name>PlayerWindow</name>
    <message>
        <source>ORVIX Audio Player</source>
        <translation>ORVIX Audiospeler</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Beeld</translation>
    </message>
    <message>
        <source>Open Player Settings</source>
        <translation>Spelerinstellingen openen</translation>
    </message>
    <message>
        <source>Ctrl+,</source>
        <translation>Ctrl+,</translation>
    </message>
    <message>
        <source>Show/hide the Main Control bar</source>
        <translation>De hoofdbedieningsbalk tonen/verbergen</translation>
    </message>
    <message>
        <source>Show the Audio Mixer as a dock inside the Audio Player. Uncheck to use the mixer as a separate window.</source>
        <translation>De audiomixer als dock in de audiospeler tonen. Uitvinken om de mixer als apart venster te gebruiken.</translation>
    </message>
    <message>
        <source>[Unresolved]</source>
        <translation>[Onopgelost]</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>Bestand niet gevonden: %1</translation>
    </message>
    <message>
        <source>Added &quot;%1&quot; to Show List.</source>
        <translation>“%1” aan de showlijst toegevoegd.</translation>
    </message>
    <message numerus="yes">
        <source>Added %n track(s) to Show List.</source>
        <translation>
            <numerusform>%n track aan de showlijst toegevoegd.</numerusform>
            <numerusform>%n tracks aan de showlijst toegevoegd.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Removed %n track(s) from Show List.</source>
        <translation>
            <numerusform>%n track uit de showlijst verwijderd.</numerusform>
            <numerusform>%n tracks uit de showlijst verwijderd.</numerusform>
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
        <translation>Audiobibliotheek</translation>
    </message>
    <message>
        <source>Show List</source>
        <translation>Showlijst</translation>
    </message>
    <message>
        <source>Sound Board</source>
        <translation>Soundboard</translation>
    </message>
    <message>
        <source>Main Control</source>
        <translation>Hoofdbediening</translation>
    </message>
    <message>
        <source>Mixer</source>
        <translation>Mixer</translation>
    </message>
    <message>
        <source>Analyzing waveform for &quot;%1&quot; (%2) ...</source>
        <translation>Golfvorm analyseren voor “%1” (%2) ...</translation>
    </message>
    <message>
        <source>Waveform analysis for &quot;%1&quot; (%2) ... completed.</source>
        <translation>Golfvormanalyse voor “%1” (%2) ... voltooid.</translation>
    </message>
    <message>
        <source>Waveform analysis for &quot;%1&quot; (%2) ... failed.</source>
        <translation>Golfvormanalyse voor “%1” (%2) ... mislukt.</translation>
    </message>
    <message>
        <source>The settings could not be saved.</source>
        <translation>De instellingen konden niet worden opgeslagen.</translation>
    </message>
    <message>
        <source>Show List — %1</source>
        <translation>Showlijst — %1</translation>
    </message>
    <message>
        <source>Add Files...</source>
        <translation>Bestanden toevoegen...</translation>
    </message>
    <message>
        <source>Add Folder...</source>
        <translation>Map toevoegen...</translation>
    </message>
    <message>
        <source>Add Playlist (M3U)...</source>
        <translation>Afspeellijst (M3U) toevoegen...</translation>
    </message>
    <message>
        <source>Add URL...</source>
        <translation>URL toevoegen...</translation>
    </message>
    <message>
        <source>Copy All Files into Library...</source>
        <translation>Alle bestanden naar bibliotheek kopiëren...</translation>
    </message>
    <message>
        <source>Clear Library</source>
        <translation>Bibliotheek leegmaken</translation>
    </message>
    <message>
        <source>Unsaved Show Changes</source>
        <translation>Niet-opgeslagen showwijzigingen</translation>
    </message>
    <message>
        <source>The library folder has changed. The show &quot;%1&quot; has unsaved changes that will be cleared from the Show List. Do you want to save them?</source>
        <translation>De bibliotheekmap is gewijzigd. De show “%1” heeft niet-opgeslagen wijzigingen die uit de showlijst worden gewist. Wil je ze opslaan?</translation>
    </message>
    <message>
        <source>The unsaved Show List could not be kept: %1</source>
        <translation>De niet-opgeslagen showlijst kon niet worden bewaard: %1</translation>
    </message>
    <message>
        <source>The unsaved Show List was kept as %1.</source>
        <translation>De niet-opgeslagen showlijst is bewaard als %1.</translation>
    </message>
    <message>
        <source>The file is too large to be a show.</source>
        <translation>Het bestand is te groot om een show te zijn.</translation>
    </message>
    <message>
        <source>The show could not be autosaved: %1</source>
        <translation>De show kon niet automatisch worden opgeslagen: %1</translation>
    </message>
    <message>
        <source>the autosave file could not be read and is kept as it is.</source>
        <translation>het automatisch opgeslagen bestand kan niet worden gelezen en blijft zoals het is.</translation>
    </message>
    <message>
        <source>The autosaved show could not be read. It was kept as %1.</source>
        <translation>De automatisch opgeslagen show kan niet worden gelezen. Ze is bewaard als %1.</translation>
    </message>
    <message>
        <source>The autosaved show could not be read. It is left untouched.</source>
        <translation>De automatisch opgeslagen show kan niet worden gelezen. Ze blijft onaangeroerd.</translation>
    </message>
    <message>
        <source>The show could not be loaded: %1</source>
        <translation>De show kon niet worden geladen: %1</translation>
    </message>
    <message numerus="yes">
        <source>Show list loaded: %n track(s).</source>
        <translation>
            <numerusform>Showlijst geladen: %n track.</numerusform>
            <numerusform>Showlijst geladen: %n tracks.</numerusform>
        </translation>
    </message>
    <message>
        <source>The show &quot;%1&quot; has unsaved changes. Do you want to save them?</source>
        <translation>De show “%1” heeft niet-opgeslagen wijzigingen. Wil je ze opslaan?</translation>
    </message>
    <message>
        <source>The show could not be saved to %1: %2</source>
        <translation>De show kon niet worden opgeslagen in %1: %2</translation>
    </message>
    <message>
        <source>Show list saved to: %1</source>
        <translation>Showlijst opgeslagen in: %1</translation>
    </message>
    <message>
        <source>Save Show List</source>
        <translation>Showlijst opslaan</translation>
    </message>
    <message>
        <source>ORVIX Show Files (*.ovs)</source>
        <translation>ORVIX-showbestanden (*.ovs)</translation>
    </message>
    <message>
        <source>New show created.</source>
        <translation>Nieuwe show gemaakt.</translation>
    </message>
    <message>
        <source>Load Show List</source>
        <translation>Showlijst laden</translation>
    </message>
    <message>
        <source>ORVIX Show Files (*.ovs *.orvixshow)</source>
        <translation>ORVIX-showbestanden (*.ovs *.orvixshow)</translation>
    </message>
    <message>
        <source>The show could not be loaded:
%1</source>
        <translation>De show kon niet worden geladen:
%1</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Zonder titel</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Instellingen</translation>
    </message>
    <message>
        <source>&amp;Lock Layout</source>
        <translation>&amp;Indeling vergrendelen</translation>
    </message>
    <message>
        <source>&amp;Reset Layout</source>
        <translation>I&amp;ndeling herstellen</translation>
    </message>
    <message>
        <source>&amp;Player settings</source>
        <translation>&amp;Spelerinstellingen</translation>
    </message>
    <message>
        <source>Show Main &amp;Control</source>
        <translation>&amp;Hoofdbediening tonen</translation>
    </message>
    <message>
        <source>Show &amp;Mixer</source>
        <translation>&amp;Mixer tonen</translation>
    </message>
</context>
<context>
    <name>PortFallback</name>
    <message>
        <source>The settings could not be saved.</source>
        <translation>De instellingen konden niet worden opgeslagen.</translation>
    </message>
</context>
<context>
    <name>QAbstractSpinBox</name>
    <message>
        <source>&amp;Select All</source>
        <translation>Alles &amp;selecteren</translation>
    </message>
    <message>
        <source>&amp;Step up</source>
        <translation>&amp;Stap omhoog</translation>
    </message>
    <message>
        <source>Step &amp;down</source>
        <translation>Stap o&amp;mlaag</translation>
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
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Float</source>
        <translation>Zwevend</translation>
    </message>
    <message>
        <source>Closes the dock widget</source>
        <translation>Sluit het ankerwidget</translation>
    </message>
    <message>
        <source>Undocks and re-attaches the dock widget</source>
        <translation>Heft verankering op en maakt ankerwidget opnieuw vast</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Ongedaan maken</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Opnie&amp;uw</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Kni&amp;ppen</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiëren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>P&amp;lakken</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles selecteren</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>Show Details...</source>
        <translation>Details tonen...</translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation>Details verbergen...</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Discard Changes</source>
        <translation>Wijzigingen negeren</translation>
    </message>
    <message>
        <source>Save &amp;&amp; Close</source>
        <translation>Opslaan &amp;&amp; sluiten</translation>
    </message>
    <message>
        <source>Do you want to save your changes before closing?</source>
        <translation>Wil je je wijzigingen opslaan voordat je sluit?</translation>
    </message>
    <message>
        <source>Could not resolve directory for storing debug files.</source>
        <translation>Kan de map voor het opslaan van foutopsporingsbestanden niet bepalen.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>Set Password</source>
        <translation>Wachtwoord instellen</translation>
    </message>
    <message>
        <source>Current password:</source>
        <translation>Huidig wachtwoord:</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Huidig wachtwoord</translation>
    </message>
    <message>
        <source>New password:</source>
        <translation>Nieuw wachtwoord:</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nieuw wachtwoord</translation>
    </message>
    <message>
        <source>Confirm password:</source>
        <translation>Wachtwoord bevestigen:</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>Wachtwoord bevestigen</translation>
    </message>
    <message>
        <source>Current password is incorrect.</source>
        <translation>Het huidige wachtwoord is onjuist.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Het wachtwoord mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Passwords do not match.</source>
        <translation>De wachtwoorden komen niet overeen.</translation>
    </message>
    <message>
        <source>This VST3 plugin is 32-bit. Please use a 64-bit version.</source>
        <translation>Deze VST3-plug-in is 32-bits. Gebruik een 64-bitsversie.</translation>
    </message>
    <message>
        <source>This VST3 plugin is ARM64-bit. Please use a x86_64-bit version.</source>
        <translation>Deze VST3-plug-in is voor ARM64. Gebruik een x86_64-versie.</translation>
    </message>
    <message>
        <source>Unknown plugin architecture (machine type: 0x%1).</source>
        <translation>Onbekende plug-inarchitectuur (machinetype: 0x%1).</translation>
    </message>
    <message>
        <source>This VST3 plugin is 32-bit only. Please use a 64-bit version.</source>
        <translation>Deze VST3-plug-in is alleen 32-bits. Gebruik een 64-bitsversie.</translation>
    </message>
    <message>
        <source>No valid plugin binary found in the VST3 bundle.</source>
        <translation>Geen geldig plug-inbinair bestand gevonden in de VST3-bundel.</translation>
    </message>
    <message>
        <source>Cannot open plugin file for validation.</source>
        <translation>Kan plug-inbestand niet openen voor validatie.</translation>
    </message>
    <message>
        <source>Invalid plugin file format (too small).</source>
        <translation>Ongeldige plug-inbestandsindeling (te klein).</translation>
    </message>
    <message>
        <source>Invalid plugin file format (not a valid Windows executable).</source>
        <translation>Ongeldige plug-inbestandsindeling (geen geldig Windows-uitvoerbaar bestand).</translation>
    </message>
    <message>
        <source>Invalid plugin file format (cannot read PE header).</source>
        <translation>Ongeldige plug-inbestandsindeling (kan PE-header niet lezen).</translation>
    </message>
    <message>
        <source>Invalid plugin file format (PE header too small).</source>
        <translation>Ongeldige plug-inbestandsindeling (PE-header te klein).</translation>
    </message>
    <message>
        <source>Invalid plugin file format (invalid PE signature).</source>
        <translation>Ongeldige plug-inbestandsindeling (ongeldige PE-handtekening).</translation>
    </message>
    <message>
        <source>The plugin binary &quot;%1&quot; is not a regular file (a pipe or a device, for example) and is not opened.</source>
        <translation>Het plug-inbinaire bestand ‘%1’ is geen gewoon bestand (bijvoorbeeld een pipe of een apparaat) en wordt niet geopend.</translation>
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
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Alles opslaan</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Ja op &amp;alles</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nee</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>Nee &amp;op alles</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Afbreken</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Opnieuw proberen</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Negeren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerpen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Toepassen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Standaard herstellen</translation>
    </message>
</context>
<context>
    <name>QTabBar</name>
    <message>
        <source>Scroll Left</source>
        <translation>Naar links schuiven</translation>
    </message>
    <message>
        <source>Scroll Right</source>
        <translation>Naar rechts schuiven</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Ongedaan maken</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Opnie&amp;uw</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Kni&amp;ppen</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiëren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>P&amp;lakken</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles selecteren</translation>
    </message>
    <message>
        <source>Copy &amp;Link Location</source>
        <translation>Koppe&amp;ling kopiëren</translation>
    </message>
</context>
<context>
    <name>QrCodeWidget</name>
    <message>
        <source>QR code</source>
        <translation>QR-code</translation>
    </message>
    <message>
        <source>Scan it with the camera of your mobile device.</source>
        <translation>Scan hem met de camera van je mobiele apparaat.</translation>
    </message>
</context>
<context>
    <name>RecordSettingsPage</name>
    <message>
        <source>Record Settings</source>
        <translation>Opname-instellingen</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation>Encoder</translation>
    </message>
    <message>
        <source>Select encoder</source>
        <translation>Encoder selecteren</translation>
    </message>
    <message>
        <source>Recording encoder</source>
        <translation>Opname-encoder</translation>
    </message>
    <message>
        <source>Select Encoder</source>
        <translation>Encoder selecteren</translation>
    </message>
    <message>
        <source>Edit selected encoder</source>
        <translation>Geselecteerde encoder bewerken</translation>
    </message>
    <message>
        <source>Edit the selected encoder</source>
        <translation>De geselecteerde encoder bewerken</translation>
    </message>
    <message>
        <source>Recordings folder</source>
        <translation>Opnamemap</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Kiezen</translation>
    </message>
    <message>
        <source>Choose recordings folder</source>
        <translation>Opnamemap kiezen</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Bestandsnaam</translation>
    </message>
    <message>
        <source>Save as m4a</source>
        <translation>Opslaan als m4a</translation>
    </message>
    <message>
        <source>When enabled, AAC recordings are muxed into an M4A (MP4) container instead of a raw .aac file.</source>
        <translation>Indien ingeschakeld worden AAC-opnamen in een M4A-container (MP4) gemultiplext in plaats van een onbewerkt .aac-bestand.</translation>
    </message>
    <message>
        <source>Preview: </source>
        <translation>Voorbeeld: </translation>
    </message>
    <message>
        <source>File split interval</source>
        <translation>Splitsinterval voor bestanden</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>Split now</source>
        <translation>Nu splitsen</translation>
    </message>
    <message>
        <source>Sync file split to full hour</source>
        <translation>Splitsen synchroniseren met het hele uur</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Opname</translation>
    </message>
    <message>
        <source>Overwrite existing files</source>
        <translation>Bestaande bestanden overschrijven</translation>
    </message>
    <message>
        <source>Automatically start recording on app launch</source>
        <translation>Opname automatisch starten bij het starten van de app</translation>
    </message>
    <message>
        <source>Automatically start recording when connecting</source>
        <translation>Opname automatisch starten bij het verbinden</translation>
    </message>
    <message>
        <source>Automatically start recording when connected</source>
        <translation>Opname automatisch starten zodra verbonden</translation>
    </message>
    <message>
        <source>Automatically stop recording when disconnected</source>
        <translation>Opname automatisch stoppen bij het verbreken van de verbinding</translation>
    </message>
    <message>
        <source>Start recording when a signal is detected</source>
        <translation>Opname starten wanneer een signaal wordt gedetecteerd</translation>
    </message>
    <message>
        <source>Stop recording when silence is detected</source>
        <translation>Opname stoppen wanneer stilte wordt gedetecteerd</translation>
    </message>
    <message>
        <source>Ask before stopping recording with the keyboard shortcut</source>
        <translation>Vragen voordat de opname met de sneltoets wordt gestopt</translation>
    </message>
    <message>
        <source>When enabled, the stop recording keyboard shortcut asks for confirmation before stopping.</source>
        <translation>Indien ingeschakeld vraagt de sneltoets voor het stoppen van de opname om bevestiging voordat wordt gestopt.</translation>
    </message>
    <message>
        <source>File Management</source>
        <translation>Bestandsbeheer</translation>
    </message>
    <message>
        <source>Automatically delete recordings older than</source>
        <translation>Opnamen automatisch verwijderen ouder dan</translation>
    </message>
    <message>
        <source>Maximum recording age in days</source>
        <translation>Maximale leeftijd van opnamen in dagen</translation>
    </message>
    <message>
        <source> days</source>
        <translation> dagen</translation>
    </message>
    <message>
        <source>Clean up now</source>
        <translation>Nu opschonen</translation>
    </message>
    <message>
        <source>Missing Record Folder</source>
        <translation>Opnamemap ontbreekt</translation>
    </message>
    <message>
        <source>No record folder is set.</source>
        <translation>Er is geen opnamemap ingesteld.</translation>
    </message>
    <message>
        <source>Missing Record File Name</source>
        <translation>Bestandsnaam voor opname ontbreekt</translation>
    </message>
    <message>
        <source>No record file name is set.</source>
        <translation>Er is geen bestandsnaam voor opnamen ingesteld.</translation>
    </message>
    <message>
        <source>Ask before stopping recording with %1</source>
        <translation>Vragen voordat de opname met %1 wordt gestopt</translation>
    </message>
    <message>
        <source>The recording encoder &quot;%1&quot; does not exist any more. Please choose an encoder.</source>
        <translation>De opname-encoder “%1” bestaat niet meer. Kies een encoder.</translation>
    </message>
    <message>
        <source>Select Record Folder</source>
        <translation>Opnamemap selecteren</translation>
    </message>
</context>
<context>
    <name>RecordingService</name>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Failed to setup encoder %1 for recording.</source>
        <translation>Instellen van encoder %1 voor opname mislukt.</translation>
    </message>
    <message>
        <source>Failed to initialize encoder %1 for recording.</source>
        <translation>Initialiseren van encoder %1 voor opname mislukt.</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Opname</translation>
    </message>
    <message>
        <source>The recording could not be written to the folder %1.

ORVIX records to %2 instead.</source>
        <translation>De opname kon niet naar de map %1 worden geschreven.

ORVIX neemt in plaats daarvan op naar %2.</translation>
    </message>
    <message>
        <source>Recording could not be started
Reason:
%1</source>
        <translation>De opname kon niet worden gestart
Reden:
%1</translation>
    </message>
    <message>
        <source>Not recording</source>
        <translation>Geen opname</translation>
    </message>
    <message>
        <source>Writing the recording failed: %1</source>
        <translation>Schrijven van de opname mislukt: %1</translation>
    </message>
    <message>
        <source>Writing the recording to %1 failed.

%2</source>
        <translation>Schrijven van de opname naar %1 mislukt.

%2</translation>
    </message>
    <message>
        <source>Recording scheduled</source>
        <translation>Opname gepland</translation>
    </message>
    <message>
        <source>Recording started</source>
        <translation>Opname gestart</translation>
    </message>
    <message>
        <source>Recording stopped</source>
        <translation>Opname gestopt</translation>
    </message>
    <message>
        <source>Recording Status</source>
        <translation>Opnamestatus</translation>
    </message>
    <message>
        <source>Scheduled</source>
        <translation>Gepland</translation>
    </message>
    <message>
        <source>Recording to:</source>
        <translation>Opnemen naar:</translation>
    </message>
    <message>
        <source>Recording Data</source>
        <translation>Opnamedata</translation>
    </message>
    <message>
        <source>Recording Time</source>
        <translation>Opnameduur</translation>
    </message>
    <message>
        <source>Recordings Clean Up</source>
        <translation>Opnamen opschonen</translation>
    </message>
    <message>
        <source>Recording folder is not set. Nothing to clean up.</source>
        <translation>De opnamemap is niet ingesteld. Niets op te ruimen.</translation>
    </message>
    <message>
        <source>Recording folder %1 does not exist. Nothing to clean up.</source>
        <translation>De opnamemap %1 bestaat niet. Niets op te ruimen.</translation>
    </message>
    <message numerus="yes">
        <source>No recordings older than %n day(s) found.</source>
        <translation>
            <numerusform>Geen opnamen ouder dan %n dag gevonden.</numerusform>
            <numerusform>Geen opnamen ouder dan %n dagen gevonden.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Moved %n recording(s) to the trash.</source>
        <translation>
            <numerusform>%n opname naar de prullenbak verplaatst.</numerusform>
            <numerusform>%n opnamen naar de prullenbak verplaatst.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Failed to move %n recording(s) to the trash.</source>
        <translation>
            <numerusform>Kan %n opname niet naar de prullenbak verplaatsen.</numerusform>
            <numerusform>Kan %n opnamen niet naar de prullenbak verplaatsen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Failed to move %n recording(s).</source>
        <translation>
            <numerusform>Kan %n opname niet verplaatsen.</numerusform>
            <numerusform>Kan %n opnamen niet verplaatsen.</numerusform>
        </translation>
    </message>
    <message>
        <source>The recording is losing audio: writing it to %1 failed.

%2

It goes on by itself as soon as there is room again.</source>
        <translation>De opname verliest audio: schrijven naar %1 mislukt.

%2

Ze gaat vanzelf verder zodra er weer ruimte is.</translation>
    </message>
    <message>
        <source>The recording is losing audio: its file %1 could not be opened.

%2

ORVIX tries again every few seconds and goes on by itself.</source>
        <translation>De opname verliest audio: het bestand %1 kon niet worden geopend.

%2

ORVIX probeert het om de paar seconden opnieuw en gaat vanzelf verder.</translation>
    </message>
    <message>
        <source>The recording file %1 was removed from its folder.

The recording goes on in a new file there.</source>
        <translation>Het opnamebestand %1 is uit de map verwijderd.

De opname gaat daar verder in een nieuw bestand.</translation>
    </message>
</context>
<context>
    <name>RtmpStreamer</name>
    <message>
        <source>The video size %1 x %2 is not supported: width and height must be even and from %3 to %4.</source>
        <translation>Het videoformaat %1 x %2 wordt niet ondersteund: breedte en hoogte moeten even zijn en tussen %3 en %4 liggen.</translation>
    </message>
    <message>
        <source>Could not allocate the FLV output context.</source>
        <translation>Kan de FLV-uitvoercontext niet toewijzen.</translation>
    </message>
    <message>
        <source>No H.264 video encoder (%1) is available in this build.</source>
        <translation>In deze build is geen H.264-video-encoder (%1) beschikbaar.</translation>
    </message>
    <message>
        <source>Could not create the video stream.</source>
        <translation>Kan de videostream niet maken.</translation>
    </message>
    <message>
        <source>Could not open the %1 video encoder (%2).</source>
        <translation>Kan de video-encoder %1 niet openen (%2).</translation>
    </message>
    <message>
        <source>Could not create the audio stream.</source>
        <translation>Kan de audiostream niet maken.</translation>
    </message>
    <message>
        <source>The aac_adtstoasc bitstream filter is not available in this build.</source>
        <translation>Het bitstreamfilter aac_adtstoasc is niet beschikbaar in deze build.</translation>
    </message>
    <message>
        <source>Could not start the aac_adtstoasc bitstream filter (%1).</source>
        <translation>Kan het bitstreamfilter aac_adtstoasc niet starten (%1).</translation>
    </message>
    <message>
        <source>Could not reach the server (connection refused, timed out, or host/port unreachable).</source>
        <translation>Kan de server niet bereiken (verbinding geweigerd, time-out of host/poort onbereikbaar).</translation>
    </message>
    <message>
        <source>The server rejected the connection: the stream key (or password) appears to be wrong.</source>
        <translation>De server heeft de verbinding geweigerd: de streamsleutel (of het wachtwoord) lijkt onjuist.</translation>
    </message>
    <message>
        <source>The server rejected the connection: this stream key is already being used by another active stream.</source>
        <translation>De server heeft de verbinding geweigerd: deze streamsleutel wordt al door een andere actieve stream gebruikt.</translation>
    </message>
    <message>
        <source>The server rejected the connection. If this server does not support RTMPS (TLS), try the plain rtmp:// address/port instead.</source>
        <translation>De server heeft de verbinding geweigerd. Als deze server geen RTMPS (TLS) ondersteunt, probeer dan het gewone rtmp://-adres en de bijbehorende poort.</translation>
    </message>
    <message>
        <source>The server rejected the connection for an unspecified reason. Double-check the server URL and stream key.</source>
        <translation>De server heeft de verbinding om een onbekende reden geweigerd. Controleer de server-URL en de streamsleutel.</translation>
    </message>
    <message>
        <source>The server&apos;s certificate was rejected (%1). Check Settings &gt; Security.</source>
        <translation>Het certificaat van de server is geweigerd (%1). Controleer Instellingen &gt; Beveiliging.</translation>
    </message>
    <message>
        <source>Server message: %1</source>
        <translation>Serverbericht: %1</translation>
    </message>
    <message>
        <source>the list of trusted certificates could not be written (%1)</source>
        <translation>de lijst met vertrouwde certificaten kon niet worden geschreven (%1)</translation>
    </message>
    <message>
        <source>no AAC configuration arrived; the station must use the AAC encoder</source>
        <translation>er is geen AAC-configuratie ontvangen; het station moet de AAC-encoder gebruiken</translation>
    </message>
    <message>
        <source>the %1 encoder gave no parameter sets</source>
        <translation>de %1-encoder heeft geen parametersets geleverd</translation>
    </message>
    <message>
        <source>No FLV header after %1 s of media: %2.</source>
        <translation>Geen FLV-header na %1 s media: %2.</translation>
    </message>
    <message numerus="yes">
        <source>The station&apos;s audio (%1 Hz, %n channel(s)) cannot be sent over RTMP.</source>
        <translation>
            <numerusform>De audio van het station (%1 Hz, %n kanaal) kan niet via RTMP worden verzonden.</numerusform>
            <numerusform>De audio van het station (%1 Hz, %n kanalen) kan niet via RTMP worden verzonden.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SchedulerService</name>
    <message>
        <source>Scheduled for: </source>
        <translation>Gepland voor: </translation>
    </message>
</context>
<context>
    <name>SchedulerWindow</name>
    <message>
        <source>ORVIX Scheduler Manager</source>
        <translation>ORVIX Planningbeheer</translation>
    </message>
    <message>
        <source>Scheduler List</source>
        <translation>Planningenlijst</translation>
    </message>
    <message>
        <source>Sort by name (A-Z)</source>
        <translation>Sorteren op naam (A-Z)</translation>
    </message>
    <message>
        <source>Sort schedulers by name (A-Z)</source>
        <translation>Planningen sorteren op naam (A-Z)</translation>
    </message>
    <message>
        <source>Sort by name (Z-A)</source>
        <translation>Sorteren op naam (Z-A)</translation>
    </message>
    <message>
        <source>Sort schedulers by name (Z-A)</source>
        <translation>Planningen sorteren op naam (Z-A)</translation>
    </message>
    <message>
        <source>Schedulers</source>
        <translation>Planningen</translation>
    </message>
    <message>
        <source>Add new Scheduler</source>
        <translation>Nieuwe planning toevoegen</translation>
    </message>
    <message>
        <source>Add scheduler</source>
        <translation>Planning toevoegen</translation>
    </message>
    <message>
        <source>Duplicate Scheduler</source>
        <translation>Planning dupliceren</translation>
    </message>
    <message>
        <source>Duplicate scheduler</source>
        <translation>Planning dupliceren</translation>
    </message>
    <message>
        <source>Delete selected Scheduler</source>
        <translation>Geselecteerde planning verwijderen</translation>
    </message>
    <message>
        <source>Delete scheduler</source>
        <translation>Planning verwijderen</translation>
    </message>
    <message>
        <source>Scheduler Name</source>
        <translation>Naam planning</translation>
    </message>
    <message>
        <source>Enable scheduler</source>
        <translation>Planning inschakelen</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Inschakelen</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Actie</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>Start streaming</source>
        <translation>Streamen starten</translation>
    </message>
    <message>
        <source>Stop streaming</source>
        <translation>Streamen stoppen</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>Opname starten</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Opname stoppen</translation>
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
        <translation>Streamen starten/stoppen</translation>
    </message>
    <message>
        <source>Start/Stop recording</source>
        <translation>Opname starten/stoppen</translation>
    </message>
    <message>
        <source>Start/Stop show</source>
        <translation>Show starten/stoppen</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Dagelijks</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Wekelijks</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Maandelijks</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Eenmalig</translation>
    </message>
    <message>
        <source>Day of Week</source>
        <translation>Dag van de week</translation>
    </message>
    <message>
        <source>Day of Month</source>
        <translation>Dag van de maand</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Maandag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Dinsdag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Woensdag</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Donderdag</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Vrijdag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Zaterdag</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Zondag</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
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
        <translation>dd-MM-yy</translation>
    </message>
    <message>
        <source>Stop time</source>
        <translation>Stoptijd</translation>
    </message>
    <message>
        <source>Stop will happen on the next day</source>
        <translation>Het stoppen gebeurt op de volgende dag</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>Play currently loaded show</source>
        <translation>Huidige geladen show afspelen</translation>
    </message>
    <message>
        <source>Play specific show file</source>
        <translation>Specifiek showbestand afspelen</translation>
    </message>
    <message>
        <source>Show file path</source>
        <translation>Pad van het showbestand</translation>
    </message>
    <message>
        <source>Browse for a show file</source>
        <translation>Bladeren naar een showbestand</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Bladeren...</translation>
    </message>
    <message>
        <source>Stream Control</source>
        <translation>Streambesturing</translation>
    </message>
    <message>
        <source>Start streaming on the selected stations</source>
        <translation>Streamen op de geselecteerde stations starten</translation>
    </message>
    <message>
        <source>Stop streaming on the selected stations</source>
        <translation>Streamen op de geselecteerde stations stoppen</translation>
    </message>
    <message>
        <source>Activate for all stations</source>
        <translation>Activeren voor alle stations</translation>
    </message>
    <message>
        <source>Activate for selected stations</source>
        <translation>Activeren voor geselecteerde stations</translation>
    </message>
    <message>
        <source>Stations controlled by this scheduler</source>
        <translation>Stations die door deze planning worden bestuurd</translation>
    </message>
    <message>
        <source>Select all stations</source>
        <translation>Alle stations selecteren</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Alles selecteren</translation>
    </message>
    <message>
        <source>Deselect all stations</source>
        <translation>Selectie van alle stations opheffen</translation>
    </message>
    <message>
        <source>Deselect all</source>
        <translation>Selectie opheffen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Save &amp;&amp; Close</source>
        <translation>Opslaan &amp;&amp; sluiten</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>At least one Scheduler is required.</source>
        <translation>Er is minstens één planning nodig.</translation>
    </message>
    <message>
        <source>%1 deleted. Selected: %2</source>
        <translation>%1 verwijderd. Geselecteerd: %2</translation>
    </message>
    <message>
        <source>Scheduler name cannot be empty.</source>
        <translation>De naam van de planning mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Scheduler name %1 already exists.</source>
        <translation>Planningnaam %1 bestaat al.</translation>
    </message>
    <message>
        <source>The schedules could not be written to the settings file.
%1</source>
        <translation>De planningen konden niet naar het instellingenbestand worden geschreven.
%1</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>Starttijd</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>Start time and stop time cannot be the same for scheduler %1.</source>
        <translation>Starttijd en stoptijd mogen niet gelijk zijn voor planning %1.</translation>
    </message>
    <message>
        <source>No stations selected for scheduler %1. The scheduler will not be executed.</source>
        <translation>Geen stations geselecteerd voor planning %1. De planning wordt niet uitgevoerd.</translation>
    </message>
    <message>
        <source>No show file selected for scheduler %1. The currently loaded show will be played instead.</source>
        <translation>Geen showbestand geselecteerd voor planning %1. In plaats daarvan wordt de huidige geladen show afgespeeld.</translation>
    </message>
    <message>
        <source>Show file for scheduler %1 does not exist:
%2</source>
        <translation>Showbestand voor planning %1 bestaat niet:
%2</translation>
    </message>
    <message>
        <source>Select Show File</source>
        <translation>Showbestand selecteren</translation>
    </message>
    <message>
        <source>ORVIX Show Files (*.ovs *.orvixshow)</source>
        <translation>ORVIX-showbestanden (*.ovs *.orvixshow)</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Station %1 is disabled. Therefore it cannot be added to the scheduler.</source>
        <translation>Station %1 is uitgeschakeld en kan daarom niet aan de planning worden toegevoegd.</translation>
    </message>
    <message>
        <source>New Scheduler</source>
        <translation>Nieuwe planner</translation>
    </message>
</context>
<context>
    <name>SecretStore</name>
    <message>
        <source>Reason:
The saved password of this server cannot be read now: it is in the desktop&apos;s keyring, which is locked or which this session cannot reach. Unlock the keyring (or start ORVIX in a session that has it) and try again.</source>
        <translation>Reden:
Het opgeslagen wachtwoord van deze server kan nu niet worden gelezen: het staat in de sleutelbos van het bureaublad, die vergrendeld is of die deze sessie niet kan bereiken. Ontgrendel de sleutelbos (of start ORVIX in een sessie die hem heeft) en probeer het opnieuw.</translation>
    </message>
</context>
<context>
    <name>SecuritySettingsPage</name>
    <message>
        <source>Security Settings</source>
        <translation>Beveiligingsinstellingen</translation>
    </message>
    <message>
        <source>Certificates</source>
        <translation>Certificaten</translation>
    </message>
    <message>
        <source>CA certificate file</source>
        <translation>CA-certificaatbestand</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Kiezen</translation>
    </message>
    <message>
        <source>Choose CA certificate file</source>
        <translation>CA-certificaatbestand kiezen</translation>
    </message>
    <message>
        <source>CA certificate folder</source>
        <translation>CA-certificaatmap</translation>
    </message>
    <message>
        <source>Choose CA certificate folder</source>
        <translation>CA-certificaatmap kiezen</translation>
    </message>
    <message>
        <source>SSL/TLS</source>
        <translation>SSL/TLS</translation>
    </message>
    <message>
        <source>Allow self signed certificates</source>
        <translation>Zelfondertekende certificaten toestaan</translation>
    </message>
    <message>
        <source>Allow expired certificates</source>
        <translation>Verlopen certificaten toestaan</translation>
    </message>
    <message>
        <source>Allow host name mismatch</source>
        <translation>Afwijkende hostnaam toestaan</translation>
    </message>
    <message>
        <source>Ignore all SSL/TLS errors</source>
        <translation>Alle SSL/TLS-fouten negeren</translation>
    </message>
    <message>
        <source>Password Protection</source>
        <translation>Wachtwoordbeveiliging</translation>
    </message>
    <message>
        <source>Set Password</source>
        <translation>Wachtwoord instellen</translation>
    </message>
    <message>
        <source>Remove Password</source>
        <translation>Wachtwoord verwijderen</translation>
    </message>
    <message>
        <source>Protected features:</source>
        <translation>Beveiligde functies:</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Station Manager</source>
        <translation>Stationbeheer</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Planner</translation>
    </message>
    <message>
        <source>Server Manager</source>
        <translation>Serverbeheer</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Effecten</translation>
    </message>
    <message>
        <source>Encoder Manager</source>
        <translation>Encoderbeheer</translation>
    </message>
    <message>
        <source>Mixer</source>
        <translation>Mixer</translation>
    </message>
    <message>
        <source>Password is set.</source>
        <translation>Er is een wachtwoord ingesteld.</translation>
    </message>
    <message>
        <source>No password set.</source>
        <translation>Geen wachtwoord ingesteld.</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Wachtwoord wijzigen</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>The password file could not be removed.
It may be read-only or write-protected.
Please ask your system administrator to remove the file:
%1</source>
        <translation>Het wachtwoordbestand kon niet worden verwijderd.
Het is mogelijk alleen-lezen of tegen schrijven beveiligd.
Vraag je systeembeheerder het bestand te verwijderen:
%1</translation>
    </message>
    <message>
        <source>Open Certificate File</source>
        <translation>Certificaatbestand openen</translation>
    </message>
    <message>
        <source>Open Certificate Folder</source>
        <translation>Certificaatmap openen</translation>
    </message>
</context>
<context>
    <name>ServerWindow</name>
    <message>
        <source>ORVIX Server Manager</source>
        <translation>ORVIX Serverbeheer</translation>
    </message>
    <message>
        <source>Server List</source>
        <translation>Serverlijst</translation>
    </message>
    <message>
        <source>Import from VELN</source>
        <translation>Importeren uit VELN</translation>
    </message>
    <message>
        <source>Import servers from a VELN configuration file</source>
        <translation>Servers importeren uit een VELN-configuratiebestand</translation>
    </message>
    <message>
        <source>Import from VELN config</source>
        <translation>Importeren uit VELN-configuratie</translation>
    </message>
    <message>
        <source>Sort by name (A-Z)</source>
        <translation>Sorteren op naam (A-Z)</translation>
    </message>
    <message>
        <source>Sort servers by name (A-Z)</source>
        <translation>Servers sorteren op naam (A-Z)</translation>
    </message>
    <message>
        <source>Sort by name (Z-A)</source>
        <translation>Sorteren op naam (Z-A)</translation>
    </message>
    <message>
        <source>Sort servers by name (Z-A)</source>
        <translation>Servers sorteren op naam (Z-A)</translation>
    </message>
    <message>
        <source>Servers</source>
        <translation>Servers</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Add new server</source>
        <translation>Nieuwe server toevoegen</translation>
    </message>
    <message>
        <source>Add server</source>
        <translation>Server toevoegen</translation>
    </message>
    <message>
        <source>Duplicate the selected server</source>
        <translation>De geselecteerde server dupliceren</translation>
    </message>
    <message>
        <source>Duplicate server</source>
        <translation>Server dupliceren</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Delete selected server</source>
        <translation>Geselecteerde server verwijderen</translation>
    </message>
    <message>
        <source>Delete server</source>
        <translation>Server verwijderen</translation>
    </message>
    <message>
        <source>Server Name</source>
        <translation>Servernaam</translation>
    </message>
    <message>
        <source>Server Type</source>
        <translation>Servertype</translation>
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
        <translation>Audio + stilstaand beeld naar een RTMP(S)-videoserver streamen</translation>
    </message>
    <message>
        <source>ORVIX Link</source>
        <translation>ORVIX Link</translation>
    </message>
    <message>
        <source>Add New Server</source>
        <translation>Nieuwe server toevoegen</translation>
    </message>
    <message>
        <source> Test Connection</source>
        <translation> Verbinding testen</translation>
    </message>
    <message>
        <source>Test connection</source>
        <translation>Verbinding testen</translation>
    </message>
    <message>
        <source>Server Information</source>
        <translation>Servergegevens</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Poort</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Gebruikersnaam</translation>
    </message>
    <message>
        <source>Mountpoint</source>
        <translation>Mountpoint</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>Show/Hide password</source>
        <translation>Wachtwoord tonen/verbergen</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Wachtwoord tonen</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Tonen</translation>
    </message>
    <message>
        <source>Activate this if you want to use the older SOURCE protocol instead of the newer PUT protocol</source>
        <translation>Schakel dit in om het oudere SOURCE-protocol te gebruiken in plaats van het nieuwere PUT-protocol</translation>
    </message>
    <message>
        <source>Use legacy icecast protocol</source>
        <translation>Verouderd Icecast-protocol gebruiken</translation>
    </message>
    <message>
        <source>This feature is not supported by every server</source>
        <translation>Deze functie wordt niet door elke server ondersteund</translation>
    </message>
    <message>
        <source>Enable encryption (SSL/TLS)</source>
        <translation>Versleuteling inschakelen (SSL/TLS)</translation>
    </message>
    <message>
        <source>Send song updates as ICY inline metadata within the audio stream instead of using the HTTP admin API</source>
        <translation>Titelupdates als inline ICY-metadata in de audiostream verzenden in plaats van via de HTTP-beheer-API</translation>
    </message>
    <message>
        <source>Use inline ICY metadata</source>
        <translation>Inline ICY-metadata gebruiken</translation>
    </message>
    <message>
        <source>Revoke certificate trust</source>
        <translation>Certificaatvertrouwen intrekken</translation>
    </message>
    <message>
        <source>Custom Listeners URL (optional)</source>
        <translation>Aangepaste luisteraars-URL (optioneel)</translation>
    </message>
    <message>
        <source>Custom Listeners Mountpoint (optional)</source>
        <translation>Aangepast luisteraars-mountpoint (optioneel)</translation>
    </message>
    <message>
        <source>ICY Metadata (optional)</source>
        <translation>ICY-metadata (optioneel)</translation>
    </message>
    <message>
        <source>Station name</source>
        <translation>Stationsnaam</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschrijving</translation>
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
        <translation>Station openbaar maken</translation>
    </message>
    <message>
        <source>DJ / User ID (optional)</source>
        <translation>DJ / gebruikers-ID (optioneel)</translation>
    </message>
    <message>
        <source>Stream ID (optional)</source>
        <translation>Stream-ID (optioneel)</translation>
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
        <translation>ICE-server (optioneel)</translation>
    </message>
    <message>
        <source>Bearer token (optional)</source>
        <translation>Bearer-token (optioneel)</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>Serveradres</translation>
    </message>
    <message>
        <source>Server URL</source>
        <translation>Server-URL</translation>
    </message>
    <message>
        <source>Use rtmps:// instead of rtmp:// for a TLS-encrypted connection.</source>
        <translation>Gebruik rtmps:// in plaats van rtmp:// voor een met TLS versleutelde verbinding.</translation>
    </message>
    <message>
        <source>Stream key</source>
        <translation>Streamsleutel</translation>
    </message>
    <message>
        <source>Show/Hide stream key</source>
        <translation>Streamsleutel tonen/verbergen</translation>
    </message>
    <message>
        <source>Show stream key</source>
        <translation>Streamsleutel tonen</translation>
    </message>
    <message>
        <source>Video image (ORVIX is audio-only)</source>
        <translation>Videobeeld (ORVIX is alleen audio)</translation>
    </message>
    <message>
        <source>Still image</source>
        <translation>Stilstaand beeld</translation>
    </message>
    <message>
        <source>Still image file path</source>
        <translation>Bestandspad van het stilstaande beeld</translation>
    </message>
    <message>
        <source>Path to image file (PNG/JPG)</source>
        <translation>Pad naar afbeeldingsbestand (PNG/JPG)</translation>
    </message>
    <message>
        <source>Browse for still image</source>
        <translation>Bladeren naar een stilstaand beeld</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Bladeren...</translation>
    </message>
    <message>
        <source>Use current track cover art</source>
        <translation>Albumhoes van huidige track gebruiken</translation>
    </message>
    <message>
        <source>Black image only</source>
        <translation>Alleen zwart beeld</translation>
    </message>
    <message>
        <source>Note: RTMP only supports the AAC codec. Pair this server with an AAC encoder preset in the Station Manager.</source>
        <translation>Let op: RTMP ondersteunt alleen de AAC-codec. Koppel deze server in Stationbeheer aan een AAC-encodervoorinstelling.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Save &amp;&amp; Close</source>
        <translation>Opslaan &amp;&amp; sluiten</translation>
    </message>
    <message>
        <source>Making changes to Server settings is not allowed while streaming.</source>
        <translation>Serverinstellingen kunnen niet worden gewijzigd tijdens het streamen.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>Please note that encryption is not fully supported in Icecast 2.4.x.

After a disconnect, the server may not close the connection properly, which can cause the next connection attempt to fail until the server is restarted or several minutes have passed.

If you are using Icecast 2.4.x, please consider upgrading to Icecast 2.5.x or Icecast-kh.</source>
        <translation>Let op: versleuteling wordt in Icecast 2.4.x niet volledig ondersteund.

Na het verbreken van de verbinding sluit de server de verbinding mogelijk niet goed af, waardoor de volgende verbindingspoging kan mislukken totdat de server opnieuw is gestart of er enkele minuten zijn verstreken.

Als je Icecast 2.4.x gebruikt, overweeg dan een upgrade naar Icecast 2.5.x of Icecast-kh.</translation>
    </message>
    <message>
        <source>The legacy icecast protocol cannot be used while ICY metadata for song updates is enabled.

Please disable ICY metadata to use the legacy protocol.</source>
        <translation>Het verouderde Icecast-protocol kan niet worden gebruikt terwijl ICY-metadata voor titelupdates is ingeschakeld.

Schakel ICY-metadata uit om het verouderde protocol te gebruiken.</translation>
    </message>
    <message>
        <source>ICY metadata for song updates is not available when using the legacy icecast protocol.

Please disable the legacy protocol to use this feature.</source>
        <translation>ICY-metadata voor titelupdates is niet beschikbaar met het verouderde Icecast-protocol.

Schakel het verouderde protocol uit om deze functie te gebruiken.</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Verbergen</translation>
    </message>
    <message>
        <source>Hide %1</source>
        <translation>%1 verbergen</translation>
    </message>
    <message>
        <source>Show %1</source>
        <translation>%1 tonen</translation>
    </message>
    <message>
        <source>password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>stream key</source>
        <translation>Streamsleutel</translation>
    </message>
    <message>
        <source>No image selected</source>
        <translation>Geen afbeelding geselecteerd</translation>
    </message>
    <message>
        <source>Could not load image</source>
        <translation>Kan afbeelding niet laden</translation>
    </message>
    <message>
        <source>Select still image</source>
        <translation>Stilstaand beeld selecteren</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.bmp)</source>
        <translation>Afbeeldingen (*.png *.jpg *.jpeg *.bmp)</translation>
    </message>
    <message>
        <source>No server URL specified.</source>
        <translation>Geen server-URL opgegeven.</translation>
    </message>
    <message>
        <source>The RTMP server URL must start with rtmp:// (or rtmps:// for an encrypted, TLS connection).</source>
        <translation>De RTMP-server-URL moet beginnen met rtmp:// (of rtmps:// voor een versleutelde TLS-verbinding).</translation>
    </message>
    <message>
        <source>The RTMP server URL must not contain spaces.</source>
        <translation>De RTMP-server-URL mag geen spaties bevatten.</translation>
    </message>
    <message>
        <source>The RTMP server URL is invalid.
Expected format: rtmp://host[:port]/app (or rtmps://... for TLS).</source>
        <translation>De RTMP-server-URL is ongeldig.
Verwachte indeling: rtmp://host[:poort]/app (of rtmps://... voor TLS).</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>No servers available.
Please add at least one server.</source>
        <translation>Geen servers beschikbaar.
Voeg minstens één server toe.</translation>
    </message>
    <message>
        <source>The port of server %1 must be in the range of 1 to 65535.</source>
        <translation>De poort van server %1 moet tussen 1 en 65535 liggen.</translation>
    </message>
    <message>
        <source>No server address for server %1 specified.</source>
        <translation>Geen serveradres opgegeven voor server %1.</translation>
    </message>
    <message>
        <source>No password for server %1 specified.</source>
        <translation>Geen wachtwoord opgegeven voor server %1.</translation>
    </message>
    <message>
        <source>No mountpoint specified for server %1.</source>
        <translation>Geen mountpoint opgegeven voor server %1.</translation>
    </message>
    <message>
        <source>No username specified for server %1.
Try user name &quot;source&quot; if you don&apos;t know what to use.</source>
        <translation>Geen gebruikersnaam opgegeven voor server %1.
Probeer de gebruikersnaam “source” als je niet weet wat je moet gebruiken.</translation>
    </message>
    <message>
        <source>The custom listeners URL must start with http:// or https://.</source>
        <translation>De aangepaste luisteraars-URL moet beginnen met http:// of https://.</translation>
    </message>
    <message>
        <source>The custom listeners URL must end with /status-json.xsl or
 /status2.xsl.</source>
        <translation>De aangepaste luisteraars-URL moet eindigen op /status-json.xsl of
 /status2.xsl.</translation>
    </message>
    <message>
        <source>The stream ID of server %1 must be either empty or a number higher than 0.</source>
        <translation>De stream-ID van server %1 moet leeg zijn of een getal groter dan 0.</translation>
    </message>
    <message>
        <source>The custom listeners URL must end with /7.html (Shoutcast V1) or contain /stats?sid (Shoutcast V2).</source>
        <translation>De aangepaste luisteraars-URL moet eindigen op /7.html (Shoutcast V1) of /stats?sid bevatten (Shoutcast V2).</translation>
    </message>
    <message>
        <source>No WHIP URL for server %1 specified.</source>
        <translation>Geen WHIP-URL opgegeven voor server %1.</translation>
    </message>
    <message>
        <source>No port for server %1 specified.</source>
        <translation>Geen poort opgegeven voor server %1.</translation>
    </message>
    <message>
        <source>A password is required for server %1.</source>
        <translation>Voor server %1 is een wachtwoord vereist.</translation>
    </message>
    <message>
        <source>Server %1: %2</source>
        <translation>Server %1: %2</translation>
    </message>
    <message>
        <source>No stream key for server %1 specified.</source>
        <translation>Geen streamsleutel opgegeven voor server %1.</translation>
    </message>
    <message>
        <source>Server %1 is set to use a still image for the video track, but no image file is selected.
Choose an image file, or select &quot;Use current track cover art&quot; or &quot;Black image only&quot;.</source>
        <translation>Server %1 is ingesteld om een stilstaand beeld voor de videotrack te gebruiken, maar er is geen afbeeldingsbestand geselecteerd.
Kies een afbeeldingsbestand of selecteer “Albumhoes van huidige track gebruiken” of “Alleen zwart beeld”.</translation>
    </message>
    <message>
        <source>Server cannot be renamed or deleted because it is used for Station %1.</source>
        <translation>De server kan niet worden hernoemd of verwijderd omdat hij wordt gebruikt voor station %1.</translation>
    </message>
    <message>
        <source>New Server</source>
        <translation>Nieuwe server</translation>
    </message>
    <message>
        <source>%1 deleted. The server list is empty.</source>
        <translation>%1 verwijderd. De serverlijst is leeg.</translation>
    </message>
    <message>
        <source>%1 deleted. Selected: %2</source>
        <translation>%1 verwijderd. Geselecteerd: %2</translation>
    </message>
    <message>
        <source>Server name cannot be empty.</source>
        <translation>De servernaam mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Server name %1 already exists.</source>
        <translation>Servernaam %1 bestaat al.</translation>
    </message>
    <message>
        <source>Invalid server type selected.</source>
        <translation>Ongeldig servertype geselecteerd.</translation>
    </message>
    <message>
        <source>Connection successful</source>
        <translation>Verbinding gelukt</translation>
    </message>
    <message>
        <source>Success!

Connection to ORVIX Link server established and authenticated.

</source>
        <translation>Gelukt!

Verbinding met ORVIX Link-server gemaakt en geverifieerd.

</translation>
    </message>
    <message>
        <source>Connection failed</source>
        <translation>Verbinding mislukt</translation>
    </message>
    <message>
        <source>Failed!

Server rejected the connection:
%1</source>
        <translation>Mislukt!

De server heeft de verbinding geweigerd:
%1</translation>
    </message>
    <message>
        <source>Success!

Connection to server established.

</source>
        <translation>Gelukt!

Verbinding met server gemaakt.

</translation>
    </message>
    <message>
        <source>Failed!

Connection to server failed.

</source>
        <translation>Mislukt!

Verbinding met server mislukt.

</translation>
    </message>
    <message>
        <source>Reason:
Wrong password or username supplied.</source>
        <translation>Reden:
Onjuist wachtwoord of onjuiste gebruikersnaam opgegeven.</translation>
    </message>
    <message>
        <source>Mount point is already in use.</source>
        <translation>Het mountpoint is al in gebruik.</translation>
    </message>
    <message>
        <source>The server returned an unexpected answer. See below message for details

</source>
        <translation>De server gaf een onverwacht antwoord. Zie het bericht hieronder voor details

</translation>
    </message>
    <message>
        <source>Failed!

Could not establish a connection to server.

</source>
        <translation>Mislukt!

Kan geen verbinding met de server maken.

</translation>
    </message>
    <message>
        <source>Please check the server address and port settings.

</source>
        <translation>Controleer de instellingen voor serveradres en poort.

</translation>
    </message>
    <message>
        <source>Note: RTMPS often uses a different port than plain RTMP (commonly 443 instead of 1935). Verify the port with your streaming provider.

</source>
        <translation>Let op: RTMPS gebruikt vaak een andere poort dan gewone RTMP (meestal 443 in plaats van 1935). Controleer de poort bij je streamingprovider.

</translation>
    </message>
    <message>
        <source>Failed!

A connection could be established but the server closed the connection without sending a response.

</source>
        <translation>Mislukt!

Er kon een verbinding worden gemaakt, maar de server heeft de verbinding gesloten zonder antwoord te sturen.

</translation>
    </message>
    <message>
        <source>This can happen if you are trying to connect to a SSL/TLS server but encryption is disabled.
</source>
        <translation>Dit kan gebeuren als je verbinding probeert te maken met een SSL/TLS-server terwijl versleuteling is uitgeschakeld.
</translation>
    </message>
    <message>
        <source>Please enable TLS/SSL encryption and try again.

</source>
        <translation>Schakel TLS/SSL-versleuteling in en probeer het opnieuw.

</translation>
    </message>
    <message>
        <source>This can happen if you are trying to connect to a Shoutcast 1 server which is already in use.

</source>
        <translation>Dit kan gebeuren als je verbinding probeert te maken met een Shoutcast 1-server die al in gebruik is.

</translation>
    </message>
    <message>
        <source>Error details:
%1</source>
        <translation>Foutdetails:
%1</translation>
    </message>
    <message>
        <source>Failed!

Connection to server timed out.

</source>
        <translation>Mislukt!

Time-out bij verbinding met server.

</translation>
    </message>
    <message>
        <source>This can happen if you have SSL/TLS encryption enabled but the server does not support it.

</source>
        <translation>Dit kan gebeuren als SSL/TLS-versleuteling is ingeschakeld maar de server dit niet ondersteunt.

</translation>
    </message>
    <message>
        <source>Please disable TLS/SSL encryption and try again.

</source>
        <translation>Schakel TLS/SSL-versleuteling uit en probeer het opnieuw.

</translation>
    </message>
    <message>
        <source>Testing...</source>
        <translation>Testen...</translation>
    </message>
    <message>
        <source>Failed!

The connection test could not be started.

</source>
        <translation>Mislukt!

De verbindingstest kon niet worden gestart.

</translation>
    </message>
    <message>
        <source>Failed!

The server did not answer in time.

</source>
        <translation>Mislukt!

De server heeft niet op tijd geantwoord.

</translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation>Verbinding testen</translation>
    </message>
    <message>
        <source>No new servers found to import. All servers from the VELN configuration already exist.</source>
        <translation>Geen nieuwe servers gevonden om te importeren. Alle servers uit de VELN-configuratie bestaan al.</translation>
    </message>
    <message>
        <source>Select VELN Configuration File</source>
        <translation>VELN-configuratiebestand selecteren</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Import Error</source>
        <translation>Importfout</translation>
    </message>
    <message>
        <source>Could not read servers from the selected file.

Please make sure the file is a valid VELN configuration.</source>
        <translation>Kan geen servers lezen uit het geselecteerde bestand.

Zorg dat het bestand een geldige VELN-configuratie is.</translation>
    </message>
    <message>
        <source>Import from Default Location</source>
        <translation>Importeren vanaf standaardlocatie</translation>
    </message>
    <message>
        <source>Select Config File...</source>
        <translation>Configuratiebestand selecteren...</translation>
    </message>
    <message>
        <source>A VELN configuration was found at the default location.
How would you like to import servers?</source>
        <translation>Er is een VELN-configuratie gevonden op de standaardlocatie.
Hoe wil je servers importeren?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>The server settings could not be written to the settings file:

%1</source>
        <translation>De serverinstellingen konden niet naar het instellingenbestand worden geschreven:

%1</translation>
    </message>
</context>
<context>
    <name>SettingsManager</name>
    <message>
        <source>Connect all Stations</source>
        <translation>Alle stations verbinden</translation>
    </message>
    <message>
        <source>Disconnect all Stations</source>
        <translation>Verbinding van alle stations verbreken</translation>
    </message>
    <message>
        <source>Connect/Disconnect all Stations</source>
        <translation>Alle stations verbinden/verbreken</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>Opname starten</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Opname stoppen</translation>
    </message>
    <message>
        <source>Start/Stop recording</source>
        <translation>Opname starten/stoppen</translation>
    </message>
    <message>
        <source>Input 1 gain</source>
        <translation>Gain ingang 1</translation>
    </message>
    <message>
        <source>Input 2 gain</source>
        <translation>Gain ingang 2</translation>
    </message>
    <message>
        <source>Audio Player gain</source>
        <translation>Gain audiospeler</translation>
    </message>
    <message>
        <source>ORVIX Link gain</source>
        <translation>Gain ORVIX Link</translation>
    </message>
    <message>
        <source>Streaming gain</source>
        <translation>Gain streaming</translation>
    </message>
    <message>
        <source>Recording gain</source>
        <translation>Gain opname</translation>
    </message>
    <message>
        <source>Monitor gain</source>
        <translation>Gain monitor</translation>
    </message>
    <message>
        <source>Master gain</source>
        <translation>Master-gain</translation>
    </message>
    <message>
        <source>Mixer Crossfader</source>
        <translation>Crossfader mixer</translation>
    </message>
    <message>
        <source>Mute/Unmute input 1</source>
        <translation>Ingang 1 dempen/dempen opheffen</translation>
    </message>
    <message>
        <source>Mute/Unmute input 2</source>
        <translation>Ingang 2 dempen/dempen opheffen</translation>
    </message>
    <message>
        <source>Mute/Unmute Audio Player</source>
        <translation>Audiospeler dempen/dempen opheffen</translation>
    </message>
    <message>
        <source>Mute/Unmute ORVIX Link</source>
        <translation>ORVIX Link dempen/dempen opheffen</translation>
    </message>
    <message>
        <source>Mute/Unmute Streaming</source>
        <translation>Streaming dempen/dempen opheffen</translation>
    </message>
    <message>
        <source>Mute/Unmute Recording</source>
        <translation>Opname dempen/dempen opheffen</translation>
    </message>
    <message>
        <source>Mute/Unmute Monitor</source>
        <translation>Monitor dempen/dempen opheffen</translation>
    </message>
    <message>
        <source>Deck A Play/Pause</source>
        <translation>Deck A afspelen/pauzeren</translation>
    </message>
    <message>
        <source>Deck A Stop</source>
        <translation>Deck A stoppen</translation>
    </message>
    <message>
        <source>Deck A Volume</source>
        <translation>Deck A volume</translation>
    </message>
    <message>
        <source>Deck A Live</source>
        <translation>Deck A live</translation>
    </message>
    <message>
        <source>Deck B Play/Pause</source>
        <translation>Deck B afspelen/pauzeren</translation>
    </message>
    <message>
        <source>Deck B Stop</source>
        <translation>Deck B stoppen</translation>
    </message>
    <message>
        <source>Deck B Volume</source>
        <translation>Deck B volume</translation>
    </message>
    <message>
        <source>Deck B Live</source>
        <translation>Deck B live</translation>
    </message>
    <message>
        <source>Start/Stop Show</source>
        <translation>Show starten/stoppen</translation>
    </message>
    <message>
        <source>Audio Player Crossfader</source>
        <translation>Crossfader audiospeler</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>The password settings cannot be changed because the file or its folder is not writable.

Please check the permissions for:
%1</source>
        <translation>De wachtwoordinstellingen kunnen niet worden gewijzigd omdat het bestand of de map niet beschrijfbaar is.

Controleer de machtigingen voor:
%1</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Invalid URL</source>
        <translation>Ongeldige URL</translation>
    </message>
    <message>
        <source>%1 is not a valid URL.
Please enter a valid URL.</source>
        <translation>%1 is geen geldige URL.
Voer een geldige URL in.</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>ORVIX Settings</source>
        <translation>ORVIX-instellingen</translation>
    </message>
    <message>
        <source>Settings pages</source>
        <translation>Instellingenpagina&apos;s</translation>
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
        <translation>Opname</translation>
    </message>
    <message>
        <source>Song update</source>
        <translation>Titelupdate</translation>
    </message>
    <message>
        <source>Song protocol</source>
        <translation>Titellogboek</translation>
    </message>
    <message>
        <source>Audio Player</source>
        <translation>Audiospeler</translation>
    </message>
    <message>
        <source>Network Control</source>
        <translation>Netwerkbesturing</translation>
    </message>
    <message>
        <source>ORVIX Remote</source>
        <translation>ORVIX Remote</translation>
    </message>
    <message>
        <source>MIDI Control</source>
        <translation>MIDI-besturing</translation>
    </message>
    <message>
        <source>ORVIX Link</source>
        <translation>ORVIX Link</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Meldingen</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Beveiliging</translation>
    </message>
    <message>
        <source>Misc</source>
        <translation>Overig</translation>
    </message>
    <message>
        <source>Settings page</source>
        <translation>Instellingenpagina</translation>
    </message>
    <message>
        <source>Certificate Files (*.pem *.crt *.cer)</source>
        <translation>Certificaatbestanden (*.pem *.crt *.cer)</translation>
    </message>
    <message>
        <source>Settings Not Saved</source>
        <translation>Instellingen niet opgeslagen</translation>
    </message>
    <message>
        <source>The settings could not be written to the settings file.

%1</source>
        <translation>De instellingen konden niet naar het instellingenbestand worden geschreven.

%1</translation>
    </message>
</context>
<context>
    <name>ShowFile</name>
    <message>
        <source>The file is too large to be a show.</source>
        <translation>Het bestand is te groot om een show te zijn.</translation>
    </message>
    <message>
        <source>The file holds no show.</source>
        <translation>Het bestand bevat geen show.</translation>
    </message>
</context>
<context>
    <name>ShowListController</name>
    <message>
        <source>Auto crossfade is enabled and will take effect once a show is playing.</source>
        <translation>Automatische crossfade is ingeschakeld en werkt zodra er een show speelt.</translation>
    </message>
    <message>
        <source>[Unresolved]</source>
        <translation>[Onopgelost]</translation>
    </message>
    <message>
        <source>Added &quot;%1&quot; to Show List.</source>
        <translation>“%1” aan de showlijst toegevoegd.</translation>
    </message>
    <message numerus="yes">
        <source>Added %n track(s) to Show List.</source>
        <translation>
            <numerusform>%n track aan de showlijst toegevoegd.</numerusform>
            <numerusform>%n tracks aan de showlijst toegevoegd.</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove Tracks</source>
        <translation>Tracks verwijderen</translation>
    </message>
    <message numerus="yes">
        <source>Do you really want to remove %n track(s) from the Show List?</source>
        <translation>
            <numerusform>Wil je echt %n track uit de showlijst verwijderen?</numerusform>
            <numerusform>Wil je echt %n tracks uit de showlijst verwijderen?</numerusform>
        </translation>
    </message>
    <message>
        <source>Both decks are playing. Use the right-click menu to choose a deck.</source>
        <translation>Beide decks spelen. Gebruik het rechtermuisknopmenu om een deck te kiezen.</translation>
    </message>
    <message>
        <source>Load to Deck A</source>
        <translation>Laden op Deck A</translation>
    </message>
    <message>
        <source>Load to Deck B</source>
        <translation>Laden op Deck B</translation>
    </message>
    <message>
        <source>Play Show from Here</source>
        <translation>Show vanaf hier afspelen</translation>
    </message>
    <message>
        <source>Track Properties...</source>
        <translation>Trackeigenschappen...</translation>
    </message>
    <message>
        <source>Remove from Show</source>
        <translation>Uit show verwijderen</translation>
    </message>
    <message>
        <source>New Show</source>
        <translation>Nieuwe show</translation>
    </message>
    <message>
        <source>New Show from Playlist (M3U)...</source>
        <translation>Nieuwe show van afspeellijst (M3U)...</translation>
    </message>
    <message>
        <source>Add Playlist (M3U) to Show...</source>
        <translation>Afspeellijst (M3U) aan show toevoegen...</translation>
    </message>
    <message>
        <source>Load Show...</source>
        <translation>Show laden...</translation>
    </message>
    <message>
        <source>Save Show</source>
        <translation>Show opslaan</translation>
    </message>
    <message>
        <source>Save Show As...</source>
        <translation>Show opslaan als...</translation>
    </message>
    <message numerus="yes">
        <source>%n track(s) | Total: %1</source>
        <translation>
            <numerusform>%n track | Totaal: %1</numerusform>
            <numerusform>%n tracks | Totaal: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ShowListItemDelegate</name>
    <message>
        <source>Loaded on Deck A and Deck B</source>
        <translation>Geladen op Deck A en Deck B</translation>
    </message>
    <message>
        <source>Loaded on Deck A</source>
        <translation>Geladen op Deck A</translation>
    </message>
    <message>
        <source>Loaded on Deck B</source>
        <translation>Geladen op Deck B</translation>
    </message>
</context>
<context>
    <name>ShowListWidget</name>
    <message>
        <source>Show list</source>
        <translation>Showlijst</translation>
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
        <translation>Hoes</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Artiest</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>Album</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duur</translation>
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
        <translation>Opmerking</translation>
    </message>
    <message>
        <source>Show list actions</source>
        <translation>Acties showlijst</translation>
    </message>
    <message>
        <source>Show list menu</source>
        <translation>Menu showlijst</translation>
    </message>
    <message>
        <source>Show List</source>
        <translation>Showlijst</translation>
    </message>
    <message>
        <source>Play / stop show list playback</source>
        <translation>Afspelen van showlijst starten / stoppen</translation>
    </message>
    <message>
        <source>Play Show</source>
        <translation>Show afspelen</translation>
    </message>
    <message>
        <source>Playback order for show list</source>
        <translation>Afspeelvolgorde van showlijst</translation>
    </message>
    <message>
        <source>Playback order</source>
        <translation>Afspeelvolgorde</translation>
    </message>
    <message>
        <source>Sequential</source>
        <translation>Op volgorde</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Willekeurig</translation>
    </message>
    <message>
        <source>What happens after the last track of the show</source>
        <translation>Wat er gebeurt na de laatste track van de show</translation>
    </message>
    <message>
        <source>End of show action</source>
        <translation>Actie aan einde van show</translation>
    </message>
    <message>
        <source>Repeat show</source>
        <translation>Show herhalen</translation>
    </message>
    <message>
        <source>Stop show</source>
        <translation>Show stoppen</translation>
    </message>
    <message>
        <source>Stop and disconnect</source>
        <translation>Stoppen en verbinding verbreken</translation>
    </message>
    <message>
        <source>Skip to next track in show list</source>
        <translation>Naar volgende track in showlijst gaan</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>Volgende track</translation>
    </message>
    <message>
        <source>Pause show after current track</source>
        <translation>Show pauzeren na huidige track</translation>
    </message>
    <message>
        <source>0 tracks | Total: 00:00</source>
        <translation>0 tracks | Totaal: 00:00</translation>
    </message>
    <message>
        <source>Remove selected tracks from show list</source>
        <translation>Geselecteerde tracks uit showlijst verwijderen</translation>
    </message>
    <message>
        <source>Remove selected tracks</source>
        <translation>Geselecteerde tracks verwijderen</translation>
    </message>
    <message>
        <source>Stop Show</source>
        <translation>Show stoppen</translation>
    </message>
    <message>
        <source>Stop show list playback</source>
        <translation>Afspelen van showlijst stoppen</translation>
    </message>
    <message>
        <source>Play show list playback</source>
        <translation>Showlijst afspelen</translation>
    </message>
    <message>
        <source>Continue show playback</source>
        <translation>Afspelen van show hervatten</translation>
    </message>
    <message>
        <source>Show is paused</source>
        <translation>Show is gepauzeerd</translation>
    </message>
    <message>
        <source>Show pauses after the current track</source>
        <translation>Show pauzeert na de huidige track</translation>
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
        <translation>De geplande show kon niet worden gestart: %1 kan niet worden gelezen.</translation>
    </message>
    <message numerus="yes">
        <source>Show started. Skipped %n track(s) that could not be played.</source>
        <translation>
            <numerusform>Show gestart. %n track die niet kon worden afgespeeld is overgeslagen.</numerusform>
            <numerusform>Show gestart. %n tracks die niet konden worden afgespeeld zijn overgeslagen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Show started.</source>
        <translation>Show gestart.</translation>
    </message>
    <message>
        <source>The show could not be started: none of its tracks can be played.</source>
        <translation>De show kon niet worden gestart: geen van de tracks kan worden afgespeeld.</translation>
    </message>
    <message>
        <source>Show paused after track. Click &quot;Continue show playback&quot; to resume.</source>
        <translation>Show gepauzeerd na track. Klik op “Afspelen van show hervatten” om verder te gaan.</translation>
    </message>
    <message>
        <source>Show playback resumed.</source>
        <translation>Afspelen van show hervat.</translation>
    </message>
    <message>
        <source>Pause after current track cancelled.</source>
        <translation>Pauze na huidige track geannuleerd.</translation>
    </message>
    <message>
        <source>Show will pause after the current track.</source>
        <translation>Show pauzeert na de huidige track.</translation>
    </message>
    <message>
        <source>Show stopped.</source>
        <translation>Show gestopt.</translation>
    </message>
    <message>
        <source>Play Show</source>
        <translation>Show afspelen</translation>
    </message>
    <message>
        <source>The Show List is empty. Add tracks from the library to the Show List first.</source>
        <translation>De showlijst is leeg. Voeg eerst tracks uit de bibliotheek aan de showlijst toe.</translation>
    </message>
    <message>
        <source>Next Track</source>
        <translation>Volgende track</translation>
    </message>
    <message>
        <source>This feature only works while a show is playing.</source>
        <translation>Deze functie werkt alleen terwijl er een show speelt.</translation>
    </message>
    <message>
        <source>Pause After Track</source>
        <translation>Pauze na track</translation>
    </message>
    <message>
        <source>Crossfading %1 to %2 (%3 s) ...</source>
        <translation>Crossfade van %1 naar %2 (%3 s) ...</translation>
    </message>
    <message>
        <source>The show stopped: it has no other track to play.</source>
        <translation>De show is gestopt: er is geen andere track om af te spelen.</translation>
    </message>
    <message>
        <source>The show moved on to the next track.</source>
        <translation>De show is naar de volgende track gegaan.</translation>
    </message>
</context>
<context>
    <name>SignalDetectionActions</name>
    <message>
        <source>Silence detected</source>
        <translation>Stilte gedetecteerd</translation>
    </message>
</context>
<context>
    <name>SongProtocolSettingsPage</name>
    <message>
        <source>Song Protocol Settings</source>
        <translation>Instellingen titellogboek</translation>
    </message>
    <message>
        <source>Write song protocol file</source>
        <translation>Titellogboekbestand schrijven</translation>
    </message>
    <message>
        <source>ORVIX appends a line to the protocol file every time the song is updated. The folder and file name may contain strftime placeholders (e.g. %Y for the year, %m for the month)</source>
        <translation>ORVIX voegt elke keer dat de titel wordt bijgewerkt een regel toe aan het logboekbestand. De map en bestandsnaam mogen strftime-plaatshouders bevatten (bijv. %Y voor het jaar, %m voor de maand)</translation>
    </message>
    <message>
        <source>Protocol folder</source>
        <translation>Logboekmap</translation>
    </message>
    <message>
        <source>Destination folder for the song protocol file. You may use strftime placeholders (e.g. %Y for the year).</source>
        <translation>Doelmap voor het titellogboekbestand. Je kunt strftime-plaatshouders gebruiken (bijv. %Y voor het jaar).</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Kiezen</translation>
    </message>
    <message>
        <source>Choose protocol folder</source>
        <translation>Logboekmap kiezen</translation>
    </message>
    <message>
        <source>Press to choose the song protocol folder</source>
        <translation>Klik om de map voor het titellogboek te kiezen</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Bestandsnaam</translation>
    </message>
    <message>
        <source>Name of the song protocol file. You may use strftime placeholders (e.g. %Y for the year, %m for the month).</source>
        <translation>Naam van het titellogboekbestand. Je kunt strftime-plaatshouders gebruiken (bijv. %Y voor het jaar, %m voor de maand).</translation>
    </message>
    <message>
        <source>Preview: </source>
        <translation>Voorbeeld: </translation>
    </message>
    <message>
        <source>Song format (used to extract Artist and Title from the stream song string)</source>
        <translation>Titelindeling (om artiest en titel uit de titeltekst van de stream te halen)</translation>
    </message>
    <message>
        <source>Set the format used to extract Artist and Title from the song string</source>
        <translation>De indeling instellen waarmee artiest en titel uit de titeltekst worden gehaald</translation>
    </message>
    <message>
        <source>CSV delimiter (a single character, or type TAB)</source>
        <translation>CSV-scheidingsteken (één teken, of typ TAB)</translation>
    </message>
    <message>
        <source>Set the single character used to separate the columns in the protocol file. Type TAB for a tab delimiter.</source>
        <translation>Het ene teken instellen dat de kolommen in het logboekbestand scheidt. Typ TAB voor een tab als scheidingsteken.</translation>
    </message>
    <message>
        <source>Select Song Protocol Folder</source>
        <translation>Map voor titellogboek selecteren</translation>
    </message>
    <message>
        <source>Invalid Delimiter</source>
        <translation>Ongeldig scheidingsteken</translation>
    </message>
    <message>
        <source>The double quote cannot be the delimiter: the protocol file uses it to quote cells.
Please choose another character.</source>
        <translation>Het dubbele aanhalingsteken kan geen scheidingsteken zijn: het logboekbestand gebruikt het om cellen te omsluiten.
Kies een ander teken.</translation>
    </message>
</context>
<context>
    <name>SongTitleService</name>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Failed to set port for song from network:

%1</source>
        <translation>Instellen van poort voor titel via netwerk mislukt:

%1</translation>
    </message>
    <message>
        <source>Failed to set protocol for song from network:

%1</source>
        <translation>Instellen van protocol voor titel via netwerk mislukt:

%1</translation>
    </message>
    <message>
        <source>Failed to start song update from network:

%1</source>
        <translation>Starten van titelupdate via netwerk mislukt:

%1</translation>
    </message>
</context>
<context>
    <name>SongUpdateSettingsPage</name>
    <message>
        <source>Song Update Settings</source>
        <translation>Instellingen titelupdate</translation>
    </message>
    <message>
        <source>Update song from text file</source>
        <translation>Titel bijwerken vanuit tekstbestand</translation>
    </message>
    <message>
        <source>Path to song text file</source>
        <translation>Pad naar titeltekstbestand</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Kiezen</translation>
    </message>
    <message>
        <source>Choose song text file</source>
        <translation>Titeltekstbestand kiezen</translation>
    </message>
    <message>
        <source>Read Mode</source>
        <translation>Leesmodus</translation>
    </message>
    <message>
        <source>First line</source>
        <translation>Eerste regel</translation>
    </message>
    <message>
        <source>First two lines</source>
        <translation>Eerste twee regels</translation>
    </message>
    <message>
        <source>Last line</source>
        <translation>Laatste regel</translation>
    </message>
    <message>
        <source>Output format</source>
        <translation>Uitvoerindeling</translation>
    </message>
    <message>
        <source>Update song from window title</source>
        <translation>Titel bijwerken vanuit venstertitel</translation>
    </message>
    <message>
        <source>Available Applications</source>
        <translation>Beschikbare toepassingen</translation>
    </message>
    <message>
        <source>Selected: </source>
        <translation>Geselecteerd: </translation>
    </message>
    <message>
        <source>Update List</source>
        <translation>Lijst bijwerken</translation>
    </message>
    <message>
        <source>Update list of window titles</source>
        <translation>Lijst met venstertitels bijwerken</translation>
    </message>
    <message>
        <source>Remove text from title</source>
        <translation>Tekst uit titel verwijderen</translation>
    </message>
    <message>
        <source>Update song from application</source>
        <translation>Titel bijwerken vanuit toepassing</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Toepassing</translation>
    </message>
    <message>
        <source>Update song from ORVIX player</source>
        <translation>Titel bijwerken vanuit ORVIX-speler</translation>
    </message>
    <message>
        <source>Update song from URL</source>
        <translation>Titel bijwerken vanuit URL</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Update interval:</source>
        <translation>Update-interval:</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Update song from network</source>
        <translation>Titel bijwerken via netwerk</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Poort</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protocol</translation>
    </message>
    <message>
        <source>Input format</source>
        <translation>Invoerindeling</translation>
    </message>
    <message>
        <source>Describe the format of the input string</source>
        <translation>Beschrijf de indeling van de invoertekst</translation>
    </message>
    <message>
        <source>Describe how the song should be formatted</source>
        <translation>Beschrijf hoe de titel moet worden opgemaakt</translation>
    </message>
    <message>
        <source>Misc</source>
        <translation>Overig</translation>
    </message>
    <message>
        <source>Song prefix</source>
        <translation>Titelvoorvoegsel</translation>
    </message>
    <message>
        <source>Song suffix</source>
        <translation>Titelachtervoegsel</translation>
    </message>
    <message>
        <source>Update delay</source>
        <translation>Vertraging van update</translation>
    </message>
    <message>
        <source>Enter how many seconds to wait before updatingi the song</source>
        <translation>Voer in hoeveel seconden er moet worden gewacht voordat de titel wordt bijgewerkt</translation>
    </message>
    <message>
        <source>Force UTF-8 encoding (Icecast only)</source>
        <translation>UTF-8-codering afdwingen (alleen Icecast)</translation>
    </message>
    <message>
        <source>Activate to tell the Icecast server that the song is UTF8 encoded</source>
        <translation>Inschakelen om de Icecast-server te laten weten dat de titel UTF-8-gecodeerd is</translation>
    </message>
    <message>
        <source>Missing Text File Path</source>
        <translation>Pad naar tekstbestand ontbreekt</translation>
    </message>
    <message>
        <source>Update song from text file is enabled but no text file path is set.
Please select a valid text file or disable the feature.</source>
        <translation>Titel bijwerken vanuit tekstbestand is ingeschakeld, maar er is geen pad naar een tekstbestand ingesteld.
Selecteer een geldig tekstbestand of schakel de functie uit.</translation>
    </message>
    <message>
        <source>Missing URL</source>
        <translation>URL ontbreekt</translation>
    </message>
    <message>
        <source>Update song from URL is enabled but no URL is set.
Please enter a valid URL or disable the feature.</source>
        <translation>Titel bijwerken vanuit URL is ingeschakeld, maar er is geen URL ingesteld.
Voer een geldige URL in of schakel de functie uit.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>Invalid Format</source>
        <translation>Ongeldige indeling</translation>
    </message>
    <message>
        <source>Format must contain %ARTIST%, %TITLE% or both.</source>
        <translation>De indeling moet %ARTIST%, %TITLE% of beide bevatten.</translation>
    </message>
    <message>
        <source>Only %TITLE% and %ARTIST% placeholders are supported.</source>
        <translation>Alleen de plaatshouders %TITLE% en %ARTIST% worden ondersteund.</translation>
    </message>
    <message>
        <source>Accessibility Permission Required</source>
        <translation>Toegankelijkheidsmachtiging vereist</translation>
    </message>
    <message>
        <source>Please grant accessibility permission to the application to update the song from window titles.

 After granting the permission, please click on the Update List button.</source>
        <translation>Geef de toepassing toegankelijkheidsmachtiging om de titel vanuit venstertitels bij te werken.

 Klik na het verlenen van de machtiging op de knop Lijst bijwerken.</translation>
    </message>
    <message>
        <source>Select Song File</source>
        <translation>Titelbestand selecteren</translation>
    </message>
    <message>
        <source>Invalid Port</source>
        <translation>Ongeldige poort</translation>
    </message>
    <message>
        <source>Port must be between 1 and 65535.</source>
        <translation>De poort moet tussen 1 en 65535 liggen.</translation>
    </message>
</context>
<context>
    <name>SoundboardButton</name>
    <message>
        <source>Pad %1, empty</source>
        <translation>Pad %1, leeg</translation>
    </message>
    <message>
        <source>Pad %1: %2</source>
        <translation>Pad %1: %2</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Verbinden...</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>Speelt</translation>
    </message>
    <message>
        <source>Analyzing...</source>
        <translation>Analyseren...</translation>
    </message>
    <message>
        <source>Stream</source>
        <translation>Stream</translation>
    </message>
    <message>
        <source>Clear Pad</source>
        <translation>Pad leegmaken</translation>
    </message>
    <message>
        <source>Cannot Load Multiple Tracks</source>
        <translation>Kan niet meerdere tracks laden</translation>
    </message>
    <message>
        <source>A soundboard pad can only hold one track at a time. Please drag a single track.</source>
        <translation>Een soundboardpad kan maar één track tegelijk bevatten. Sleep één track.</translation>
    </message>
</context>
<context>
    <name>SoundboardWidget</name>
    <message>
        <source>Sound Board banks</source>
        <translation>Soundboardbanken</translation>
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
        <translation>Gain voor loudnessnormalisatie toegepast op de laatst gestarte pad</translation>
    </message>
    <message>
        <source>Enable to include the Sound Board in the live mix</source>
        <translation>Inschakelen om het soundboard in de livemix op te nemen</translation>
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
        <translation>Soundboard-monitor</translation>
    </message>
    <message>
        <source>Sound Board volume</source>
        <translation>Soundboardvolume</translation>
    </message>
    <message>
        <source>No monitor device selected</source>
        <translation>Geen monitorapparaat geselecteerd</translation>
    </message>
    <message>
        <source>%1, stopped</source>
        <translation>%1, gestopt</translation>
    </message>
    <message>
        <source>%1, cancelled</source>
        <translation>%1, geannuleerd</translation>
    </message>
    <message>
        <source>%1, still analyzing</source>
        <translation>%1, wordt nog geanalyseerd</translation>
    </message>
    <message>
        <source>%1, could not be opened</source>
        <translation>%1, kan niet worden geopend</translation>
    </message>
    <message>
        <source>%1, connecting</source>
        <translation>%1, verbinden</translation>
    </message>
    <message>
        <source>%1, playing</source>
        <translation>%1, speelt</translation>
    </message>
    <message>
        <source>%1, finished</source>
        <translation>%1, afgelopen</translation>
    </message>
</context>
<context>
    <name>SslErrorPolicy</name>
    <message>
        <source>certificate is not yet valid</source>
        <translation>certificaat is nog niet geldig</translation>
    </message>
    <message>
        <source>certificate has expired</source>
        <translation>certificaat is verlopen</translation>
    </message>
    <message>
        <source>self-signed certificate</source>
        <translation>zelfondertekend certificaat</translation>
    </message>
    <message>
        <source>certificate is not trusted (unknown or untrusted CA)</source>
        <translation>certificaat wordt niet vertrouwd (onbekende of niet-vertrouwde CA)</translation>
    </message>
    <message>
        <source>host name does not match the certificate</source>
        <translation>hostnaam komt niet overeen met het certificaat</translation>
    </message>
</context>
<context>
    <name>StartupSequence</name>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>Cannot resolve directory for storing logs.</source>
        <translation>Kan de map voor het opslaan van logbestanden niet bepalen.</translation>
    </message>
    <message>
        <source>Cannot create directory for storing logs.</source>
        <translation>Kan de map voor het opslaan van logbestanden niet maken.</translation>
    </message>
    <message>
        <source>Log file path is empty. Log will not be saved.</source>
        <translation>Het pad van het logbestand is leeg. Het logboek wordt niet opgeslagen.</translation>
    </message>
    <message>
        <source>Cannot initialize log file %1. Log will not be saved (%2).</source>
        <translation>Kan logbestand %1 niet initialiseren. Het logboek wordt niet opgeslagen (%2).</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>The Shift key was pressed during startup.

Do you want to create a new config file?

This will overwrite the existing config file!</source>
        <translation>De Shift-toets was tijdens het opstarten ingedrukt.

Wil je een nieuw configuratiebestand maken?

Hiermee wordt het bestaande configuratiebestand overschreven!</translation>
    </message>
    <message>
        <source>Create New Config File</source>
        <translation>Nieuw configuratiebestand maken</translation>
    </message>
    <message>
        <source>The settings could not be loaded or saved:
%1</source>
        <translation>De instellingen konden niet worden geladen of opgeslagen:
%1</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Opnieuw proberen</translation>
    </message>
    <message>
        <source>Locate library...</source>
        <translation>Bibliotheek zoeken...</translation>
    </message>
    <message>
        <source>Continue without it</source>
        <translation>Zonder doorgaan</translation>
    </message>
    <message>
        <source>Start new library</source>
        <translation>Nieuwe bibliotheek beginnen</translation>
    </message>
    <message>
        <source>Close ORVIX</source>
        <translation>ORVIX sluiten</translation>
    </message>
    <message>
        <source>The Audio Player library could not be found.

The configured library folder is not available:

%1

</source>
        <translation>De bibliotheek van de audiospeler is niet gevonden.

De ingestelde bibliotheekmap is niet beschikbaar:

%1

</translation>
    </message>
    <message>
        <source>If your library is on an external drive, connect it and choose &quot;Try again&quot; or &quot;Locate library&quot;. You can also continue without it: tracks that were copied into the library cannot be played until the folder is available again.</source>
        <translation>Als je bibliotheek op een externe schijf staat, sluit die dan aan en kies “Opnieuw proberen” of “Bibliotheek zoeken”. Je kunt ook zonder doorgaan: tracks die naar de bibliotheek zijn gekopieerd, kunnen pas worden afgespeeld als de map weer beschikbaar is.</translation>
    </message>
    <message>
        <source>If your library is on an external drive, connect it and choose &quot;Try again&quot; or &quot;Locate library&quot;. You can also start a new, empty library in the default location.</source>
        <translation>Als je bibliotheek op een externe schijf staat, sluit die dan aan en kies “Opnieuw proberen” of “Bibliotheek zoeken”. Je kunt ook een nieuwe, lege bibliotheek op de standaardlocatie beginnen.</translation>
    </message>
    <message>
        <source>Audio Player library not found</source>
        <translation>Bibliotheek van de audiospeler niet gevonden</translation>
    </message>
    <message>
        <source>Locate library folder</source>
        <translation>Bibliotheekmap zoeken</translation>
    </message>
    <message>
        <source>No new configuration was made: the settings file %1 could not be copied first (%2).</source>
        <translation>Er is geen nieuwe configuratie gemaakt: het instellingenbestand %1 kon niet eerst worden gekopieerd (%2).</translation>
    </message>
</context>
<context>
    <name>StationClientFactory</name>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>ORVIX went into an unrecoverable state and will shutdown now.</source>
        <translation>ORVIX is in een onherstelbare toestand geraakt en wordt nu afgesloten.</translation>
    </message>
    <message>
        <source>Encoder %1 contains invalid codec</source>
        <translation>Encoder %1 bevat een ongeldige codec</translation>
    </message>
    <message>
        <source>Encoder %1 could not be initialized</source>
        <translation>Encoder %1 kan niet worden geïnitialiseerd</translation>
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
        <translation>Verbinding mislukt</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>No Station found</source>
        <translation>Geen station gevonden</translation>
    </message>
    <message>
        <source>Server %1 is used by multiple Stations.
Please assure that each Station has a different server assigned in the Station Manager.</source>
        <translation>Server %1 wordt door meerdere stations gebruikt.
Zorg dat elk station in Stationbeheer een andere server heeft.</translation>
    </message>
    <message>
        <source>All stations are already connected</source>
        <translation>Alle stations zijn al verbonden</translation>
    </message>
    <message>
        <source>No station is enabled</source>
        <translation>Geen station ingeschakeld</translation>
    </message>
    <message>
        <source>The audio processing chain is not ready. Please open the Audio Settings and apply a valid audio configuration.</source>
        <translation>De audioverwerkingsketen is niet gereed. Open de audio-instellingen en pas een geldige audioconfiguratie toe.</translation>
    </message>
    <message>
        <source>No servers configured</source>
        <translation>Geen servers geconfigureerd</translation>
    </message>
    <message>
        <source>In order to go live you need to add a server in the Server Manager first.
</source>
        <translation>Om live te gaan moet je eerst een server toevoegen in Serverbeheer.
</translation>
    </message>
    <message>
        <source>Open Server Manager</source>
        <translation>Serverbeheer openen</translation>
    </message>
    <message>
        <source>No encoders available.
Please add an encoder first.</source>
        <translation>Geen encoders beschikbaar.
Voeg eerst een encoder toe.</translation>
    </message>
    <message>
        <source>Open Encoder Manager</source>
        <translation>Encoderbeheer openen</translation>
    </message>
    <message>
        <source>No server selected for station %1.
Please select a server before going live.</source>
        <translation>Geen server geselecteerd voor station %1.
Selecteer een server voordat je live gaat.</translation>
    </message>
    <message>
        <source>Open Station Manager</source>
        <translation>Stationbeheer openen</translation>
    </message>
    <message>
        <source>The encoder &quot;%1&quot; uses the WAV codec which can only be used for recording, not for streaming.
Please select a different encoder for station %2.</source>
        <translation>De encoder “%1” gebruikt de WAV-codec, die alleen voor opnemen kan worden gebruikt, niet voor streamen.
Selecteer een andere encoder voor station %2.</translation>
    </message>
    <message>
        <source>RTMP requires the AAC encoder</source>
        <translation>RTMP vereist de AAC-encoder</translation>
    </message>
    <message>
        <source>RTMP streaming only supports the AAC codec, but the encoder &quot;%1&quot; uses a different codec.
MP3, Ogg Vorbis, Opus and FLAC are not supported.

Please pair station %2 with an AAC encoder preset (open the Encoder Manager and create one if needed).</source>
        <translation>RTMP-streaming ondersteunt alleen de AAC-codec, maar de encoder “%1” gebruikt een andere codec.
MP3, Ogg Vorbis, Opus en FLAC worden niet ondersteund.

Koppel station %2 aan een AAC-encodervoorinstelling (open Encoderbeheer en maak er zo nodig een aan).</translation>
    </message>
    <message>
        <source>Failed to setup encoder %1 for Station %2.</source>
        <translation>Instellen van encoder %1 voor station %2 mislukt.</translation>
    </message>
    <message>
        <source>Failed to initialize encoder %1 for Station %2.</source>
        <translation>Initialiseren van encoder %1 voor station %2 mislukt.</translation>
    </message>
    <message>
        <source>Failed to setup server %1 for Station %2</source>
        <translation>Instellen van server %1 voor station %2 mislukt</translation>
    </message>
    <message>
        <source>ORVIX Link server rejected the connection:
%1</source>
        <translation>ORVIX Link-server heeft de verbinding geweigerd:
%1</translation>
    </message>
    <message>
        <source>Connection to server %1 failed.

</source>
        <translation>Verbinding met server %1 mislukt.

</translation>
    </message>
    <message>
        <source>Reason:
Wrong password or username supplied.</source>
        <translation>Reden:
Onjuist wachtwoord of onjuiste gebruikersnaam opgegeven.</translation>
    </message>
    <message>
        <source>Mount point is already in use.</source>
        <translation>Het mountpoint is al in gebruik.</translation>
    </message>
    <message>
        <source>The server returned an unexpected answer. See below message for details

</source>
        <translation>De server gaf een onverwacht antwoord. Zie het bericht hieronder voor details

</translation>
    </message>
    <message>
        <source>Connection to server %1 timed out.

</source>
        <translation>Time-out bij verbinding met server %1.

</translation>
    </message>
    <message>
        <source>Failed!

A connection could be established but the server closed the connection without sending a response.

</source>
        <translation>Mislukt!

Er kon een verbinding worden gemaakt, maar de server heeft de verbinding gesloten zonder antwoord te sturen.

</translation>
    </message>
    <message>
        <source>This can happen if you are trying to connect to a SSL/TLS server but encryption is disabled.
</source>
        <translation>Dit kan gebeuren als je verbinding probeert te maken met een SSL/TLS-server terwijl versleuteling is uitgeschakeld.
</translation>
    </message>
    <message>
        <source>Please enable TLS/SSL encryption and try again.

</source>
        <translation>Schakel TLS/SSL-versleuteling in en probeer het opnieuw.

</translation>
    </message>
    <message>
        <source>This can happen if you are trying to connect to a Shoutcast 1 server which is already in use.

</source>
        <translation>Dit kan gebeuren als je verbinding probeert te maken met een Shoutcast 1-server die al in gebruik is.

</translation>
    </message>
    <message>
        <source>Error details:
%1</source>
        <translation>Foutdetails:
%1</translation>
    </message>
    <message>
        <source>Could not establish a connection to server %1.

</source>
        <translation>Kan geen verbinding maken met server %1.

</translation>
    </message>
    <message>
        <source>Please check the server address and port settings.

</source>
        <translation>Controleer de instellingen voor serveradres en poort.

</translation>
    </message>
    <message>
        <source>Note: RTMPS often uses a different port than plain RTMP (commonly 443 instead of 1935). Verify the port with your streaming provider.

</source>
        <translation>Let op: RTMPS gebruikt vaak een andere poort dan gewone RTMP (meestal 443 in plaats van 1935). Controleer de poort bij je streamingprovider.

</translation>
    </message>
    <message>
        <source>Playing outro, disconnecting afterwards</source>
        <translation>Outro wordt afgespeeld, daarna wordt de verbinding verbroken</translation>
    </message>
    <message>
        <source>No station is connected</source>
        <translation>Geen station verbonden</translation>
    </message>
    <message>
        <source>Disconnect All</source>
        <translation>Alles verbreken</translation>
    </message>
    <message>
        <source>Do you really want to disconnect all stations?</source>
        <translation>Wil je echt de verbinding van alle stations verbreken?</translation>
    </message>
    <message>
        <source>The password of server &quot;%1&quot; waits for the keyring: the desktop&apos;s keyring is locked. Station %2 connects as soon as it is unlocked.</source>
        <translation>Het wachtwoord van server &quot;%1&quot; wacht op de sleutelbos: de sleutelbos van het bureaublad is vergrendeld. Station %2 maakt verbinding zodra hij ontgrendeld is.</translation>
    </message>
    <message>
        <source>The password of server &quot;%1&quot; waits for the keyring: it is in the desktop&apos;s keyring, which this session cannot reach. Station %2 connects as soon as the password can be read.</source>
        <translation>Het wachtwoord van server &quot;%1&quot; wacht op de sleutelbos: het staat in de sleutelbos van het bureaublad, die deze sessie niet kan bereiken. Station %2 maakt verbinding zodra het wachtwoord gelezen kan worden.</translation>
    </message>
    <message>
        <source>The desktop&apos;s secret store no longer holds the password of server &quot;%1&quot;. Enter it again in the Server Manager to connect station %2.</source>
        <translation>De sleutelbos van het bureaublad bevat het wachtwoord van server &quot;%1&quot; niet meer. Voer het opnieuw in bij Serverbeheer om station %2 te verbinden.</translation>
    </message>
    <message>
        <source>The password of server &quot;%1&quot; cannot be opened: the key file beside the settings file is missing or is not its own. Station %2 connects as soon as the key file is back.</source>
        <translation>Het wachtwoord van server &quot;%1&quot; kan niet worden geopend: het sleutelbestand naast het instellingenbestand ontbreekt of is niet het zijne. Station %2 maakt verbinding zodra het sleutelbestand terug is.</translation>
    </message>
    <message>
        <source>Not on air yet: %1. Trying again by itself.</source>
        <translation>Nog niet on air: %1. Wordt vanzelf opnieuw geprobeerd.</translation>
    </message>
</context>
<context>
    <name>StationStatusWidget</name>
    <message>
        <source>Bring the Main Window to the front</source>
        <translation>Het hoofdvenster naar voren halen</translation>
    </message>
    <message>
        <source>Show main window</source>
        <translation>Hoofdvenster tonen</translation>
    </message>
    <message>
        <source>Connect all enabled stations</source>
        <translation>Alle ingeschakelde stations verbinden</translation>
    </message>
    <message>
        <source>Connect All</source>
        <translation>Alles verbinden</translation>
    </message>
    <message>
        <source>Disconnect all stations</source>
        <translation>Verbinding van alle stations verbreken</translation>
    </message>
    <message>
        <source>Disconnect All</source>
        <translation>Alles verbreken</translation>
    </message>
    <message>
        <source>Overall station status</source>
        <translation>Algemene stationstatus</translation>
    </message>
    <message>
        <source>Number of connected stations</source>
        <translation>Aantal verbonden stations</translation>
    </message>
    <message>
        <source>Stations: 0 / 0</source>
        <translation>Stations: 0 / 0</translation>
    </message>
    <message>
        <source>Total number of listeners</source>
        <translation>Totaal aantal luisteraars</translation>
    </message>
    <message>
        <source>Listeners: N/A</source>
        <translation>Luisteraars: n.v.t.</translation>
    </message>
    <message>
        <source>Bring the Audio Mixer to the front</source>
        <translation>De audiomixer naar voren halen</translation>
    </message>
    <message>
        <source>Show mixer</source>
        <translation>Mixer tonen</translation>
    </message>
    <message>
        <source>Open Audio Player Settings</source>
        <translation>Instellingen audiospeler openen</translation>
    </message>
    <message>
        <source>Audio Player settings</source>
        <translation>Instellingen audiospeler</translation>
    </message>
    <message>
        <source>Stations: %1 / %2</source>
        <translation>Stations: %1 / %2</translation>
    </message>
    <message>
        <source>Stations: none active</source>
        <translation>Stations: geen actief</translation>
    </message>
    <message>
        <source>Listeners: %1</source>
        <translation>Luisteraars: %1</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Verbinden...</translation>
    </message>
    <message>
        <source>Some stations connected</source>
        <translation>Enkele stations verbonden</translation>
    </message>
    <message>
        <source>All stations connected</source>
        <translation>Alle stations verbonden</translation>
    </message>
    <message>
        <source>Station status: %1</source>
        <translation>Stationstatus: %1</translation>
    </message>
</context>
<context>
    <name>StationTable</name>
    <message>
        <source>Stations</source>
        <translation>Stations</translation>
    </message>
    <message>
        <source>The station list was saved. It takes effect once all stations are offline.</source>
        <translation>De stationlijst is opgeslagen. Ze wordt van kracht zodra alle stations offline zijn.</translation>
    </message>
</context>
<context>
    <name>StreamSettingsPage</name>
    <message>
        <source>Stream Settings</source>
        <translation>Streaminstellingen</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>Streaming</translation>
    </message>
    <message>
        <source>Automatically start streaming on app launch</source>
        <translation>Streamen automatisch starten bij het starten van de app</translation>
    </message>
    <message>
        <source>Start streaming when a signal is detected</source>
        <translation>Streamen starten wanneer een signaal wordt gedetecteerd</translation>
    </message>
    <message>
        <source>Stop streaming when silence is detected</source>
        <translation>Streamen stoppen wanneer stilte wordt gedetecteerd</translation>
    </message>
    <message>
        <source>Show listener stats if available</source>
        <translation>Luisteraarsstatistieken tonen indien beschikbaar</translation>
    </message>
    <message>
        <source>Listener stats update interval</source>
        <translation>Update-interval luisteraarsstatistieken</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Reconnect delay</source>
        <translation>Vertraging opnieuw verbinden</translation>
    </message>
    <message>
        <source>Reconnect Mode</source>
        <translation>Modus opnieuw verbinden</translation>
    </message>
    <message>
        <source>Reconnect mode</source>
        <translation>Modus opnieuw verbinden</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nooit</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normaal</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Altijd</translation>
    </message>
    <message>
        <source>Ask before disconnecting all stations with the keyboard shortcut</source>
        <translation>Vragen voordat de verbinding van alle stations met de sneltoets wordt verbroken</translation>
    </message>
    <message>
        <source>When enabled, the Disconnect All keyboard shortcut asks for confirmation before disconnecting.</source>
        <translation>Indien ingeschakeld vraagt de sneltoets Alles verbreken om bevestiging voordat de verbinding wordt verbroken.</translation>
    </message>
    <message>
        <source>On-air audio</source>
        <translation>On-air-audio</translation>
    </message>
    <message>
        <source>Play intro file after connecting</source>
        <translation>Introbestand afspelen na verbinden</translation>
    </message>
    <message>
        <source>Intro file path</source>
        <translation>Pad van introbestand</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Kiezen</translation>
    </message>
    <message>
        <source>Choose intro file</source>
        <translation>Introbestand kiezen</translation>
    </message>
    <message>
        <source>Play outro file before disconnecting</source>
        <translation>Outrobestand afspelen voor verbreken</translation>
    </message>
    <message>
        <source>Outro file path</source>
        <translation>Pad van outrobestand</translation>
    </message>
    <message>
        <source>Choose outro file</source>
        <translation>Outrobestand kiezen</translation>
    </message>
    <message>
        <source>Mute all other audio sources while playing</source>
        <translation>Alle andere audiobronnen dempen tijdens het afspelen</translation>
    </message>
    <message>
        <source>Ask before disconnecting all stations with %1</source>
        <translation>Vragen voordat de verbinding van alle stations met %1 wordt verbroken</translation>
    </message>
    <message>
        <source>Select audio file</source>
        <translation>Audiobestand selecteren</translation>
    </message>
    <message>
        <source>Audio Files (*.mp3 *.flac *.wav *.aac *.ogg *.m4a *.opus *.wma *.aiff *.aif *.alac *.ape *.wv);;All Files (*)</source>
        <translation>Audiobestanden (*.mp3 *.flac *.wav *.aac *.ogg *.m4a *.opus *.wma *.aiff *.aif *.alac *.ape *.wv);;Alle bestanden (*)</translation>
    </message>
</context>
<context>
    <name>StreamUrlEntries</name>
    <message>
        <source>Add URL to Library</source>
        <translation>URL aan bibliotheek toevoegen</translation>
    </message>
    <message>
        <source>The Title identifies this station.</source>
        <translation>De titel identificeert dit station.</translation>
    </message>
    <message>
        <source>The URL can be an audio stream, a music file, or a station playlist (.m3u / .pls).</source>
        <translation>De URL kan een audiostream, een muziekbestand of een afspeellijst van een station (.m3u / .pls) zijn.</translation>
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
        <translation>Voer een geldige http://- of https://-audio-URL in.</translation>
    </message>
    <message>
        <source>Checking URL...</source>
        <translation>URL controleren...</translation>
    </message>
    <message>
        <source>Could not open this URL as an audio stream. Please check it and try again.</source>
        <translation>Kan deze URL niet als audiostream openen. Controleer de URL en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Add URL Failed</source>
        <translation>URL toevoegen mislukt</translation>
    </message>
    <message>
        <source>That URL is already in the library.</source>
        <translation>Die URL staat al in de bibliotheek.</translation>
    </message>
    <message>
        <source>Added URL &quot;%1&quot; to the library.</source>
        <translation>URL “%1” aan de bibliotheek toegevoegd.</translation>
    </message>
    <message>
        <source>Failed to open the audio library.</source>
        <translation>Kan de audiobibliotheek niet openen.</translation>
    </message>
    <message>
        <source>Cannot replace the active show deck. Load the URL on the other deck, or stop the show first.</source>
        <translation>Kan het actieve showdeck niet vervangen. Laad de URL op het andere deck of stop eerst de show.</translation>
    </message>
    <message>
        <source>Loaded URL on %1. Press Play to connect.</source>
        <translation>URL geladen op %1. Druk op Afspelen om te verbinden.</translation>
    </message>
    <message>
        <source>Could not add URL to the library: %1</source>
        <translation>Kan URL niet aan de bibliotheek toevoegen: %1</translation>
    </message>
    <message>
        <source>Loaded URL &quot;%1&quot; into Sound Board (Bank %2, Pad %3).</source>
        <translation>URL “%1” geladen in soundboard (bank %2, pad %3).</translation>
    </message>
    <message>
        <source>Connected to the URL on %1.</source>
        <translation>Verbonden met de URL op %1.</translation>
    </message>
    <message>
        <source>Could not open the URL on %1.</source>
        <translation>Kan de URL op %1 niet openen.</translation>
    </message>
    <message>
        <source>Could Not Open URL</source>
        <translation>Kan URL niet openen</translation>
    </message>
    <message>
        <source>This URL names no server. Please enter it as http://server:port/path.</source>
        <translation>Deze URL noemt geen server. Voer hem in als http://server:poort/pad.</translation>
    </message>
</context>
<context>
    <name>StreamerWidget</name>
    <message>
        <source>Stream Status</source>
        <translation>Streamstatus</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Scheduled</source>
        <translation>Gepland</translation>
    </message>
    <message>
        <source>%1: connected</source>
        <translation>%1: verbonden</translation>
    </message>
    <message>
        <source>%1: connection lost, reconnecting</source>
        <translation>%1: verbinding verloren, opnieuw verbinden</translation>
    </message>
    <message>
        <source>%1: disconnected</source>
        <translation>%1: verbinding verbroken</translation>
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
        <translation>On air</translation>
    </message>
    <message>
        <source>Stream Time</source>
        <translation>Streamtijd</translation>
    </message>
    <message>
        <source>Stream Data</source>
        <translation>Streamdata</translation>
    </message>
    <message>
        <source>Station is not offline</source>
        <translation>Station is niet offline</translation>
    </message>
    <message>
        <source>Please disconnect the Station before disabling it.</source>
        <translation>Verbreek de verbinding van het station voordat je het uitschakelt.</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>n.v.t.</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Wachten</translation>
    </message>
</context>
<context>
    <name>StreamerWindow</name>
    <message>
        <source>ORVIX Station Manager</source>
        <translation>ORVIX Stationbeheer</translation>
    </message>
    <message>
        <source>Station List</source>
        <translation>Stationlijst</translation>
    </message>
    <message>
        <source>Sort by name (A-Z)</source>
        <translation>Sorteren op naam (A-Z)</translation>
    </message>
    <message>
        <source>Sort stations by name (A-Z)</source>
        <translation>Stations sorteren op naam (A-Z)</translation>
    </message>
    <message>
        <source>Sort by name (Z-A)</source>
        <translation>Sorteren op naam (Z-A)</translation>
    </message>
    <message>
        <source>Sort stations by name (Z-A)</source>
        <translation>Stations sorteren op naam (Z-A)</translation>
    </message>
    <message>
        <source>Stations</source>
        <translation>Stations</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Add new Station</source>
        <translation>Nieuw station toevoegen</translation>
    </message>
    <message>
        <source>Add station</source>
        <translation>Station toevoegen</translation>
    </message>
    <message>
        <source>Duplicate Station</source>
        <translation>Station dupliceren</translation>
    </message>
    <message>
        <source>Duplicate station</source>
        <translation>Station dupliceren</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Delete selected Station</source>
        <translation>Geselecteerd station verwijderen</translation>
    </message>
    <message>
        <source>Delete station</source>
        <translation>Station verwijderen</translation>
    </message>
    <message>
        <source>Station Name</source>
        <translation>Stationsnaam</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Select server</source>
        <translation>Server selecteren</translation>
    </message>
    <message>
        <source>Open Server Manager</source>
        <translation>Serverbeheer openen</translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation>Encoder</translation>
    </message>
    <message>
        <source>Select encoder</source>
        <translation>Encoder selecteren</translation>
    </message>
    <message>
        <source>Open Encoder Manager</source>
        <translation>Encoderbeheer openen</translation>
    </message>
    <message>
        <source>RTMP requires the AAC encoder. The selected encoder is not AAC — please choose an AAC encoder preset.</source>
        <translation>RTMP vereist de AAC-encoder. De geselecteerde encoder is geen AAC — kies een AAC-encodervoorinstelling.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Save &amp;&amp; Close</source>
        <translation>Opslaan &amp;&amp; sluiten</translation>
    </message>
    <message>
        <source>Station %1: the server &quot;%2&quot; no longer exists; it now uses &quot;%3&quot;.</source>
        <translation>Station %1: de server “%2” bestaat niet meer; het gebruikt nu “%3”.</translation>
    </message>
    <message>
        <source>Station %1: the encoder preset &quot;%2&quot; no longer exists; it now uses &quot;%3&quot;.</source>
        <translation>Station %1: de encodervoorinstelling “%2” bestaat niet meer; het gebruikt nu “%3”.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>Check the station before you save.</source>
        <translation>Controleer het station voordat je opslaat.</translation>
    </message>
    <message>
        <source>New Station</source>
        <translation>Nieuw station</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>At least one Station is required.</source>
        <translation>Er is minstens één station nodig.</translation>
    </message>
    <message>
        <source>%1 deleted. Selected: %2</source>
        <translation>%1 verwijderd. Geselecteerd: %2</translation>
    </message>
    <message>
        <source>Station name cannot be empty.</source>
        <translation>De stationsnaam mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Station name %1 already exists.</source>
        <translation>Stationsnaam %1 bestaat al.</translation>
    </message>
    <message>
        <source>Making changes to Station settings is not allowed while streaming.</source>
        <translation>Stationinstellingen kunnen niet worden gewijzigd tijdens het streamen.</translation>
    </message>
    <message>
        <source>The station settings could not be written to the settings file:

%1</source>
        <translation>De stationinstellingen konden niet naar het instellingenbestand worden geschreven:

%1</translation>
    </message>
</context>
<context>
    <name>TrackPropertiesDialog</name>
    <message>
        <source>Track Properties</source>
        <translation>Trackeigenschappen</translation>
    </message>
    <message>
        <source>Track properties</source>
        <translation>Trackeigenschappen</translation>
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
        <translation>Artiest:</translation>
    </message>
    <message>
        <source>Album:</source>
        <translation>Album:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Duur:</translation>
    </message>
    <message>
        <source>Codec:</source>
        <translation>Codec:</translation>
    </message>
    <message>
        <source>Sample Rate:</source>
        <translation>Samplefrequentie:</translation>
    </message>
    <message>
        <source>Channels:</source>
        <translation>Kanalen:</translation>
    </message>
    <message>
        <source>Bit Depth:</source>
        <translation>Bitdiepte:</translation>
    </message>
    <message>
        <source>File Size:</source>
        <translation>Bestandsgrootte:</translation>
    </message>
    <message>
        <source>Date Added:</source>
        <translation>Datum toegevoegd:</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Bestandspad:</translation>
    </message>
    <message>
        <source>Storage:</source>
        <translation>Opslag:</translation>
    </message>
    <message>
        <source>Tags &amp;&amp; Comment</source>
        <translation>Tags &amp;&amp; opmerking</translation>
    </message>
    <message>
        <source>All library tags</source>
        <translation>Alle bibliotheektags</translation>
    </message>
    <message>
        <source>New Tag...</source>
        <translation>Nieuwe tag...</translation>
    </message>
    <message>
        <source>Delete from Library...</source>
        <translation>Uit bibliotheek verwijderen...</translation>
    </message>
    <message>
        <source>→</source>
        <translation>→</translation>
    </message>
    <message>
        <source>Assign selected tags to this track</source>
        <translation>Geselecteerde tags aan deze track toewijzen</translation>
    </message>
    <message>
        <source>Assign selected tag to this track</source>
        <translation>Geselecteerde tag aan deze track toewijzen</translation>
    </message>
    <message>
        <source>←</source>
        <translation>←</translation>
    </message>
    <message>
        <source>Unassign selected tags from this track</source>
        <translation>Toewijzing van geselecteerde tags aan deze track opheffen</translation>
    </message>
    <message>
        <source>Remove selected tag from this track</source>
        <translation>Geselecteerde tag van deze track verwijderen</translation>
    </message>
    <message>
        <source>This track&apos;s tags</source>
        <translation>Tags van deze track</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Opmerking:</translation>
    </message>
    <message>
        <source>Cue Points</source>
        <translation>Cuepunten</translation>
    </message>
    <message>
        <source>Cue point waveform</source>
        <translation>Golfvorm cuepunten</translation>
    </message>
    <message>
        <source>Preview always plays on the monitor output only, never on air.</source>
        <translation>De voorbeluistering speelt altijd alleen op de monitoruitgang, nooit on air.</translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation>Afspelen / Pauzeren</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Zoom: 100%</source>
        <translation>Zoom: 100%</translation>
    </message>
    <message>
        <source>Reset Zoom</source>
        <translation>Zoom herstellen</translation>
    </message>
    <message>
        <source>Reset the waveform zoom to show the whole track</source>
        <translation>De zoom van de golfvorm herstellen om de hele track te tonen</translation>
    </message>
    <message>
        <source>Cue points</source>
        <translation>Cuepunten</translation>
    </message>
    <message>
        <source>Cue position:</source>
        <translation>Cuepositie:</translation>
    </message>
    <message>
        <source>Cue position</source>
        <translation>Cuepositie</translation>
    </message>
    <message>
        <source>Cue color:</source>
        <translation>Cuekleur:</translation>
    </message>
    <message>
        <source>Change color…</source>
        <translation>Kleur wijzigen…</translation>
    </message>
    <message>
        <source>Add Cue…</source>
        <translation>Cue toevoegen…</translation>
    </message>
    <message>
        <source>Remove Cue</source>
        <translation>Cue verwijderen</translation>
    </message>
    <message>
        <source>Remove cue point</source>
        <translation>Cuepunt verwijderen</translation>
    </message>
    <message>
        <source>Reset Start / End to Automatic</source>
        <translation>Start / einde terugzetten op automatisch</translation>
    </message>
    <message>
        <source>Let ORVIX detect the Start and End cue points again instead of keeping the positions you set by hand</source>
        <translation>ORVIX de start- en eindcuepunten opnieuw laten detecteren in plaats van de handmatig ingestelde posities te behouden</translation>
    </message>
    <message>
        <source>Loudness</source>
        <translation>Loudness</translation>
    </message>
    <message>
        <source>Integrated:</source>
        <translation>Geïntegreerd:</translation>
    </message>
    <message>
        <source>True-peak:</source>
        <translation>True peak:</translation>
    </message>
    <message>
        <source>Re-measure</source>
        <translation>Opnieuw meten</translation>
    </message>
    <message>
        <source>Re-measure loudness</source>
        <translation>Loudness opnieuw meten</translation>
    </message>
    <message>
        <source>Save &amp;&amp; Close</source>
        <translation>Opslaan &amp;&amp; sluiten</translation>
    </message>
    <message>
        <source>Web URL</source>
        <translation>Web-URL</translation>
    </message>
    <message>
        <source>Played from original location</source>
        <translation>Afgespeeld vanaf oorspronkelijke locatie</translation>
    </message>
    <message>
        <source>Copied into the library</source>
        <translation>Gekopieerd naar de bibliotheek</translation>
    </message>
    <message>
        <source>Not measured</source>
        <translation>Niet gemeten</translation>
    </message>
    <message>
        <source>Silent (-70 LUFS)</source>
        <translation>Stil (-70 LUFS)</translation>
    </message>
    <message>
        <source>Silent</source>
        <translation>Stil</translation>
    </message>
    <message>
        <source>New Tag</source>
        <translation>Nieuwe tag</translation>
    </message>
    <message>
        <source>Tag name:</source>
        <translation>Tagnaam:</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Failed to create tag.</source>
        <translation>Tag maken mislukt.</translation>
    </message>
    <message>
        <source>Permanently delete the tag &quot;%1&quot; from the library?
This will remove it from all tracks.</source>
        <translation>De tag “%1” definitief uit de bibliotheek verwijderen?
De tag wordt van alle tracks verwijderd.</translation>
    </message>
    <message numerus="yes">
        <source>Permanently delete %n selected tag(s) from the library?
This will remove them from all tracks.</source>
        <translation>
            <numerusform>%n geselecteerde tag definitief uit de bibliotheek verwijderen?
De tag wordt van alle tracks verwijderd.</numerusform>
            <numerusform>%n geselecteerde tags definitief uit de bibliotheek verwijderen?
De tags worden van alle tracks verwijderd.</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete Tags from Library</source>
        <translation>Tags uit bibliotheek verwijderen</translation>
    </message>
    <message numerus="yes">
        <source>Failed to delete %n tag(s) from the library: %1</source>
        <translation>
            <numerusform>Verwijderen van %n tag uit de bibliotheek mislukt: %1</numerusform>
            <numerusform>Verwijderen van %n tags uit de bibliotheek mislukt: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Cue Color</source>
        <translation>Cuekleur</translation>
    </message>
    <message>
        <source>Custom Cue...</source>
        <translation>Aangepaste cue...</translation>
    </message>
    <message>
        <source>New Custom Cue</source>
        <translation>Nieuwe aangepaste cue</translation>
    </message>
    <message>
        <source>Cue name:</source>
        <translation>Cuenaam:</translation>
    </message>
    <message>
        <source>Custom Cue</source>
        <translation>Aangepaste cue</translation>
    </message>
    <message>
        <source>Cannot Delete</source>
        <translation>Kan niet verwijderen</translation>
    </message>
    <message>
        <source>The Start and End cue points cannot be deleted. Drag the marker or use the position field above to move them instead.</source>
        <translation>De start- en eindcuepunten kunnen niet worden verwijderd. Sleep de markering of gebruik het positieveld hierboven om ze te verplaatsen.</translation>
    </message>
    <message>
        <source>Zoom: %1%</source>
        <translation>Zoom: %1%</translation>
    </message>
    <message>
        <source>Warning:
The Start and End cue points are ignored during deck playback because &quot;Start deck playback at Start cue point&quot; and &quot;Stop deck playback at End cue point&quot; are disabled in Settings.</source>
        <translation>Waarschuwing:
De start- en eindcuepunten worden genegeerd tijdens deckweergave omdat “Deckweergave starten bij startcuepunt” en “Deckweergave stoppen bij eindcuepunt” zijn uitgeschakeld in Instellingen.</translation>
    </message>
    <message>
        <source>Warning:
The End cue point is ignored during deck playback because &quot;Stop deck playback at End cue point&quot; is disabled in Settings.</source>
        <translation>Waarschuwing:
Het eindcuepunt wordt genegeerd tijdens deckweergave omdat “Deckweergave stoppen bij eindcuepunt” is uitgeschakeld in Instellingen.</translation>
    </message>
    <message>
        <source>Warning:
The Start cue point is ignored during deck playback because &quot;Start deck playback at Start cue point&quot; is disabled in Settings.</source>
        <translation>Waarschuwing:
Het startcuepunt wordt genegeerd tijdens deckweergave omdat “Deckweergave starten bij startcuepunt” is uitgeschakeld in Instellingen.</translation>
    </message>
    <message>
        <source>Preview Unavailable</source>
        <translation>Voorbeluistering niet beschikbaar</translation>
    </message>
    <message>
        <source>Preview playback requires a monitor device to be selected in the audio settings.</source>
        <translation>Voor voorbeluistering moet in de audio-instellingen een monitorapparaat zijn geselecteerd.</translation>
    </message>
    <message>
        <source>Measuring...</source>
        <translation>Meten...</translation>
    </message>
    <message>
        <source>Measurement failed</source>
        <translation>Meting mislukt</translation>
    </message>
</context>
<context>
    <name>TrackPropertiesEditor</name>
    <message>
        <source>Analyzing Track &quot;%1&quot; ...</source>
        <translation>Track “%1” analyseren ...</translation>
    </message>
    <message>
        <source>Analyzing Track &quot;%1&quot; ... completed.</source>
        <translation>Track “%1” analyseren ... voltooid.</translation>
    </message>
    <message>
        <source>tags</source>
        <translation>tags</translation>
    </message>
    <message>
        <source>comment</source>
        <translation>opmerking</translation>
    </message>
    <message>
        <source>cue points</source>
        <translation>cuepunten</translation>
    </message>
    <message>
        <source>Could not store the %1 of &quot;%2&quot; in the library.</source>
        <translation>Kan de %1 van “%2” niet in de bibliotheek opslaan.</translation>
    </message>
</context>
<context>
    <name>UpdateManager</name>
    <message>
        <source>No Update Available</source>
        <translation>Geen update beschikbaar</translation>
    </message>
    <message>
        <source>You are using the latest version of %1.</source>
        <translation>Je gebruikt de nieuwste versie van %1.</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Update beschikbaar</translation>
    </message>
    <message>
        <source>A new version of %1 is available!

</source>
        <translation>Er is een nieuwe versie van %1 beschikbaar!

</translation>
    </message>
    <message>
        <source>Your version: %1
</source>
        <translation>Jouw versie: %1
</translation>
    </message>
    <message>
        <source>New version: %1
</source>
        <translation>Nieuwe versie: %1
</translation>
    </message>
    <message>
        <source>Changes:</source>
        <translation>Wijzigingen:</translation>
    </message>
    <message>
        <source>Would you like to download the update?</source>
        <translation>Wil je de update downloaden?</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Downloaden</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Version %1:</source>
        <translation>Versie %1:</translation>
    </message>
</context>
<context>
    <name>Vst3EditorWindow</name>
    <message>
        <source> - ORVIX VST3 Editor</source>
        <translation> - ORVIX VST3-editor</translation>
    </message>
</context>
<context>
    <name>Vst3PluginHost</name>
    <message>
        <source>it is an instrument, not an effect</source>
        <translation>het is een instrument, geen effect</translation>
    </message>
    <message>
        <source>it has no main audio input and output</source>
        <translation>het heeft geen hoofdaudio-ingang en -uitgang</translation>
    </message>
    <message>
        <source>its audio ports carry control voltages only</source>
        <translation>de audiopoorten dragen alleen stuurspanningen</translation>
    </message>
    <message>
        <source>it takes more than two channels</source>
        <translation>het vraagt meer dan twee kanalen</translation>
    </message>
</context>
<context>
    <name>Vst3RackService</name>
    <message>
        <source>VST3 plugin not loaded</source>
        <translation>VST3-plug-in niet geladen</translation>
    </message>
    <message>
        <source>ORVIX crashed while it loaded the VST3 plugin &quot;%1&quot; the last time.

The plugin stays in the plugin list of the Audio Effects window but is not loaded any more. To try it again, remove it from the list and add it again.</source>
        <translation>ORVIX is de vorige keer gecrasht tijdens het laden van de VST3-plug-in “%1”.

De plug-in blijft in de plug-inlijst van het venster Audio-effecten, maar wordt niet meer geladen. Om het opnieuw te proberen, verwijder je hem uit de lijst en voeg je hem opnieuw toe.</translation>
    </message>
    <message>
        <source>ORVIX crashed inside the VST3 plugin &quot;%1&quot; while it was running the last time.

The plugin stays in the plugin list of the Audio Effects window but is not loaded any more. To try it again, remove it from the list and add it again.</source>
        <translation>ORVIX is de vorige keer gecrasht in de VST3-plug-in “%1” terwijl die actief was.

De plug-in blijft in de plug-inlijst van het venster Audio-effecten, maar wordt niet meer geladen. Om het opnieuw te proberen, verwijder je hem uit de lijst en voeg je hem opnieuw toe.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2</source>
        <translation>‘%1’: %2</translation>
    </message>
    <message>
        <source>These VST3 plugins of the audio effects rack are not active, and the sound passes them by:

%1</source>
        <translation>Deze VST3-plug-ins van het audio-effectenrack zijn niet actief; het geluid gaat eraan voorbij:

%1</translation>
    </message>
    <message>
        <source>VST3 plugin not active</source>
        <translation>VST3-plug-in niet actief</translation>
    </message>
    <message>
        <source>VST3 plugin too slow</source>
        <translation>VST3-plug-in te traag</translation>
    </message>
    <message>
        <source>These VST3 plugins took longer than real time, and the broadcast lost audio while they ran:

%1

They are switched off, and the sound passes them by. Tick one in the Audio Effects window to try it again.</source>
        <translation>Deze VST3-plug-ins hadden meer tijd nodig dan realtime, en de uitzending verloor audio terwijl ze liepen:

%1

Ze zijn uitgeschakeld en het geluid gaat eraan voorbij. Vink er een aan in het venster Audio-effecten om het opnieuw te proberen.</translation>
    </message>
    <message>
        <source>VST3 plugin sent broken audio</source>
        <translation>VST3-plug-in stuurde beschadigde audio</translation>
    </message>
    <message>
        <source>These VST3 plugins sent samples that are not numbers or far beyond full scale:

%1

The sound after them goes on: those samples are replaced by silence. A plugin that keeps sending them stays silent: switch it off in the Audio Effects window.</source>
        <translation>Deze VST3-plug-ins stuurden samples die geen getallen zijn of ver boven volle schaal liggen:

%1

Het geluid erna gaat door: die samples worden vervangen door stilte. Een plug-in die ze blijft sturen, blijft stil: schakel het uit in het venster Audio-effecten.</translation>
    </message>
    <message>
        <source>VST3 plugin does not return</source>
        <translation>VST3-plug-in keert niet terug</translation>
    </message>
    <message>
        <source>The VST3 plugin %1 does not return from processing and holds the audio thread. No audio reaches the stations and the recording, which keeps what it has so far. Save your work and restart ORVIX.</source>
        <translation>De VST3-plug-in %1 keert niet terug uit de verwerking en houdt de audiothread vast. Er bereikt geen audio de stations en de opname, die houdt wat ze tot nu toe heeft. Sla uw werk op en start ORVIX opnieuw.</translation>
    </message>
    <message>
        <source>VST3 plugin editor left closed</source>
        <translation>Editor van VST3-plug-in blijft gesloten</translation>
    </message>
    <message>
        <source>The editor of the VST3 plugin &quot;%1&quot; did not open the last time: ORVIX was ended while it waited for it.

The plugin runs, but its editor is left closed. To try it again, select the plugin in the Audio Effects window and click Show.</source>
        <translation>De editor van de VST3-plug-in &quot;%1&quot; ging de vorige keer niet open: ORVIX werd beëindigd terwijl het erop wachtte.

De plug-in draait, maar de editor blijft gesloten. Selecteer de plug-in in het venster Audio-effecten en klik op Tonen om het opnieuw te proberen.</translation>
    </message>
    <message>
        <source>The VST3 plugin &quot;%1&quot; did not return from a call the last time (%2), and ORVIX was ended while it waited for it.

The plugin stays in the plugin list of the Audio Effects window but is not loaded any more. To try it again, remove it from the list and add it again.</source>
        <translation>De VST3-plug-in &quot;%1&quot; kwam de vorige keer niet terug uit een aanroep (%2), en ORVIX werd beëindigd terwijl het erop wachtte.

De plug-in blijft in de plug-inlijst van het venster Audio-effecten staan, maar wordt niet meer geladen. Verwijder hem uit de lijst en voeg hem opnieuw toe om het opnieuw te proberen.</translation>
    </message>
    <message>
        <source>ORVIX froze while it loaded the VST3 plugin &quot;%1&quot; the last time (%2), and was ended while it waited for it.

The plugin stays in the plugin list of the Audio Effects window but is not loaded any more. To try it again, remove it from the list and add it again.</source>
        <translation>ORVIX liep de vorige keer vast tijdens het laden van de VST3-plug-in “%1” (%2), en werd beëindigd terwijl het erop wachtte.

De plug-in blijft in de plug-inlijst van het venster Audio-effecten, maar wordt niet meer geladen. Om het opnieuw te proberen, verwijder je hem uit de lijst en voeg je hem opnieuw toe.</translation>
    </message>
    <message>
        <source>The editor of the VST3 plugin &quot;%1&quot; stopped answering the last time: it did not return from a call of its own, and ORVIX was ended while it waited for it.

The plugin runs, but its editor is left closed. To try it again, select the plugin in the Audio Effects window and click Show.</source>
        <translation>De editor van de VST3-plug-in “%1” reageerde de vorige keer niet meer: hij kwam niet terug uit een eigen aanroep, en ORVIX werd beëindigd terwijl het erop wachtte.

De plug-in draait, maar de editor blijft gesloten. Selecteer de plug-in in het venster Audio-effecten en klik op Tonen om het opnieuw te proberen.</translation>
    </message>
</context>
<context>
    <name>WebRemotePairing</name>
    <message>
        <source>Not connected.</source>
        <translation>Niet verbonden.</translation>
    </message>
    <message>
        <source>Waiting for you to create your account in the browser. ORVIX is then paired by itself.</source>
        <translation>Wachten tot je je account in de browser hebt aangemaakt. ORVIX wordt daarna vanzelf gekoppeld.</translation>
    </message>
    <message>
        <source>ORVIX could not reach the server (%1). Create your account in the browser and enter the pairing code shown there.</source>
        <translation>ORVIX kan de server niet bereiken (%1). Maak je account in de browser aan en voer de koppelcode in die daar wordt getoond.</translation>
    </message>
    <message>
        <source>ORVIX was not paired because no account was created in time. Press the button again or enter a pairing code.</source>
        <translation>ORVIX is niet gekoppeld omdat er niet op tijd een account is aangemaakt. Druk nogmaals op de knop of voer een koppelcode in.</translation>
    </message>
    <message>
        <source>ORVIX Remote</source>
        <translation>ORVIX Remote</translation>
    </message>
    <message>
        <source>ORVIX could not be paired.

%1</source>
        <translation>ORVIX kon niet worden gekoppeld.

%1</translation>
    </message>
    <message>
        <source>The web remote settings could not be saved. The pairing may be lost at the next start.

%1</source>
        <translation>De instellingen van de webafstandsbediening konden niet worden opgeslagen. De koppeling kan bij de volgende start verloren gaan.

%1</translation>
    </message>
</context>
<context>
    <name>WebRemoteRelayClient</name>
    <message>
        <source>Not paired</source>
        <translation>Niet gekoppeld</translation>
    </message>
    <message>
        <source>Connecting to the ORVIX Remote server...</source>
        <translation>Verbinden met de ORVIX Remote-server...</translation>
    </message>
    <message>
        <source>Ready. ORVIX can be controlled with ORVIX Remote.</source>
        <translation>Gereed. ORVIX kan worden bediend met ORVIX Remote.</translation>
    </message>
    <message>
        <source>Waiting for your account</source>
        <translation>Wachten op je account</translation>
    </message>
    <message>
        <source>The server did not answer</source>
        <translation>De server heeft niet geantwoord</translation>
    </message>
    <message>
        <source>The server sent an incomplete answer</source>
        <translation>De server heeft een onvolledig antwoord gestuurd</translation>
    </message>
    <message>
        <source>Too many attempts. Please try again later.</source>
        <translation>Te veel pogingen. Probeer het later opnieuw.</translation>
    </message>
    <message>
        <source>The address of the server is empty.</source>
        <translation>Het adres van de server is leeg.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid server address.</source>
        <translation>“%1” is geen geldig serveradres.</translation>
    </message>
    <message>
        <source>The server address has to start with https://</source>
        <translation>Het serveradres moet beginnen met https://</translation>
    </message>
    <message>
        <source>The server %1 was not found</source>
        <translation>De server %1 is niet gevonden</translation>
    </message>
    <message>
        <source>The certificate of the server is not valid</source>
        <translation>Het certificaat van de server is ongeldig</translation>
    </message>
    <message>
        <source>The connection was lost</source>
        <translation>De verbinding is verbroken</translation>
    </message>
    <message>
        <source>The server closed the connection (%1)</source>
        <translation>De server heeft de verbinding gesloten (%1)</translation>
    </message>
    <message>
        <source>Not connected. %1. ORVIX keeps trying.</source>
        <translation>Niet verbonden. %1. ORVIX blijft het proberen.</translation>
    </message>
    <message>
        <source>The connection to the server was lost.</source>
        <translation>De verbinding met de server is verbroken.</translation>
    </message>
    <message>
        <source>The pairing code is not valid or has expired.</source>
        <translation>De koppelcode is ongeldig of verlopen.</translation>
    </message>
    <message>
        <source>This account has reached its number of ORVIX instances. Remove one first.</source>
        <translation>Dit account heeft het maximale aantal ORVIX-instanties bereikt. Verwijder er eerst een.</translation>
    </message>
    <message>
        <source>Your account is blocked. Please contact %1.</source>
        <translation>Je account is geblokkeerd. Neem contact op met %1.</translation>
    </message>
    <message>
        <source>ORVIX Remote does not know this ORVIX any more. If you removed it on the website, press Unpair and pair it again. Otherwise ORVIX keeps trying.</source>
        <translation>ORVIX Remote kent deze ORVIX niet meer. Als je hem op de website hebt verwijderd, druk dan op Ontkoppelen en koppel hem opnieuw. Anders blijft ORVIX het proberen.</translation>
    </message>
    <message>
        <source>The server is busy at the moment. Please try again in a few minutes.</source>
        <translation>De server is op dit moment bezet. Probeer het over een paar minuten opnieuw.</translation>
    </message>
    <message>
        <source>Too many QR codes. Please try again later.</source>
        <translation>Te veel QR-codes. Probeer het later opnieuw.</translation>
    </message>
    <message>
        <source>No QR code could be made (%1).</source>
        <translation>Er kon geen QR-code worden gemaakt (%1).</translation>
    </message>
    <message>
        <source>Your mobile device is logged in.</source>
        <translation>Je mobiele apparaat is aangemeld.</translation>
    </message>
    <message>
        <source>Your mobile device is logged in already.</source>
        <translation>Je mobiele apparaat is al aangemeld.</translation>
    </message>
    <message>
        <source>The login was cancelled on the device.</source>
        <translation>De aanmelding is op het apparaat geannuleerd.</translation>
    </message>
    <message>
        <source>The time to allow the login is over.</source>
        <translation>De tijd om de aanmelding toe te staan is verstreken.</translation>
    </message>
    <message>
        <source>The QR code has expired.</source>
        <translation>De QR-code is verlopen.</translation>
    </message>
    <message>
        <source>The server did not answer.</source>
        <translation>De server heeft niet geantwoord.</translation>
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
        <translation>Bedien ORVIX overal vandaan met je telefoon, tablet of computer.</translation>
    </message>
    <message>
        <source>Or enter a pairing code from your account:</source>
        <translation>Of voer een koppelcode uit je account in:</translation>
    </message>
    <message>
        <source>Pairing code of ORVIX Remote</source>
        <translation>Koppelcode van ORVIX Remote</translation>
    </message>
    <message>
        <source>Pair</source>
        <translation>Koppelen</translation>
    </message>
    <message>
        <source>Paired with your account</source>
        <translation>Gekoppeld aan je account</translation>
    </message>
    <message>
        <source>●</source>
        <translation>●</translation>
    </message>
    <message>
        <source>Open ORVIX Remote</source>
        <translation>ORVIX Remote openen</translation>
    </message>
    <message>
        <source>Opens ORVIX Remote in your browser.</source>
        <translation>Opent ORVIX Remote in je browser.</translation>
    </message>
    <message>
        <source>Unpair</source>
        <translation>Ontkoppelen</translation>
    </message>
    <message>
        <source>Log in on a mobile device</source>
        <translation>Aanmelden op een mobiel apparaat</translation>
    </message>
    <message>
        <source>Scan a QR code with your mobile device to log in to ORVIX Remote there, without typing your password.</source>
        <translation>Scan een QR-code met je mobiele apparaat om je daar bij ORVIX Remote aan te melden zonder je wachtwoord te typen.</translation>
    </message>
    <message>
        <source>Show QR code</source>
        <translation>QR-code tonen</translation>
    </message>
    <message>
        <source>Shows a QR code. Scan it with your mobile device to log in to ORVIX Remote there.</source>
        <translation>Toont een QR-code. Scan die met je mobiele apparaat om je daar bij ORVIX Remote aan te melden.</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Toestaan</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>

Test build: the server is %1</source>
        <translation>

Testbuild: de server is %1</translation>
    </message>
    <message>
        <source>Paired with the account %1</source>
        <translation>Gekoppeld aan het account %1</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Niet verbonden</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Gereed</translation>
    </message>
    <message>
        <source>One moment...</source>
        <translation>Een moment...</translation>
    </message>
    <message>
        <source>Scan the QR code with the camera of your mobile device. ORVIX then asks you to allow the login.

The code is valid for 2 minutes. Do not show it on a shared screen or in a video.</source>
        <translation>Scan de QR-code met de camera van je mobiele apparaat. ORVIX vraagt je daarna de aanmelding toe te staan.

De code is 2 minuten geldig. Toon hem niet op een gedeeld scherm of in een video.</translation>
    </message>
    <message>
        <source>A device scanned the QR code and wants to log in to your account.

Allow the login only if your mobile device shows the number %1.</source>
        <translation>Een apparaat heeft de QR-code gescand en wil zich aanmelden bij je account.

Sta de aanmelding alleen toe als je mobiele apparaat het getal %1 toont.</translation>
    </message>
    <message>
        <source>A device scanned the QR code and wants to log in to the account %1.

Allow the login only if your mobile device shows the number %2.</source>
        <translation>Een apparaat heeft de QR-code gescand en wil zich aanmelden bij het account %1.

Sta de aanmelding alleen toe als je mobiele apparaat het getal %2 toont.</translation>
    </message>
    <message>
        <source>Allowed. Continue on your mobile device.</source>
        <translation>Toegestaan. Ga verder op je mobiele apparaat.</translation>
    </message>
    <message>
        <source>Log in another device</source>
        <translation>Ander apparaat aanmelden</translation>
    </message>
    <message>
        <source>Please enter a pairing code from your account.</source>
        <translation>Voer een koppelcode uit je account in.</translation>
    </message>
    <message>
        <source>Unpair ORVIX?

It can no longer be controlled remotely until it is paired again.</source>
        <translation>ORVIX ontkoppelen?

Het kan dan niet meer op afstand worden bediend totdat het opnieuw is gekoppeld.</translation>
    </message>
    <message>
        <source>The QR code is shown. %1</source>
        <translation>De QR-code wordt getoond. %1</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Could not create instance directory:
%1</source>
        <translation>Kan instantiemap niet maken:
%1</translation>
    </message>
    <message>
        <source>The ORVIX that runs there waits for the VST3 plugin &quot;%1&quot;, which has not returned from its call (%2). If it does not answer, end that ORVIX process: its next start leaves the plugin out.</source>
        <translation>De ORVIX die daar draait, wacht op de VST3-plug-in “%1”, die niet is teruggekomen uit zijn aanroep (%2). Als hij niet reageert, beëindig dan dat ORVIX-proces: bij de volgende start laat het de plug-in weg.</translation>
    </message>
</context>
<context>
    <name>streamerWidget</name>
    <message>
        <source>Streamer Name</source>
        <translation>Streamernaam</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Connect this Station</source>
        <translation>Dit station verbinden</translation>
    </message>
    <message>
        <source>Connect this station</source>
        <translation>Dit station verbinden</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Verbreken</translation>
    </message>
    <message>
        <source>Disconnect this Station</source>
        <translation>Verbinding van dit station verbreken</translation>
    </message>
    <message>
        <source>Disconnect this station</source>
        <translation>Verbinding van dit station verbreken</translation>
    </message>
    <message>
        <source>Stream Time</source>
        <translation>Streamtijd</translation>
    </message>
    <message>
        <source>Listeners</source>
        <translation>Luisteraars</translation>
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
