<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en">
<context>
    <name>APVst3FxNode</name>
    <message>
        <source>a plugin</source>
        <translation>un plugin</translation>
    </message>
    <message>
        <source>the effects rack is held up by %1, which does not return</source>
        <translation>il rack degli effetti è bloccato da %1, che non ritorna</translation>
    </message>
    <message>
        <source>it refused the processing set-up</source>
        <translation>ha rifiutato la configurazione dell&apos;elaborazione</translation>
    </message>
    <message>
        <source>it refused to be activated</source>
        <translation>ha rifiutato di essere attivato</translation>
    </message>
    <message>
        <source>it refused to start processing</source>
        <translation>ha rifiutato di avviare l&apos;elaborazione</translation>
    </message>
    <message>
        <source>too slow for real time</source>
        <translation>troppo lento per il tempo reale</translation>
    </message>
    <message>
        <source>holds the audio thread and does not return</source>
        <translation>blocca il thread audio e non ritorna</translation>
    </message>
</context>
<context>
    <name>AudioChainService</name>
    <message>
        <source>Device %1 could not be initialized.</source>
        <translation>Impossibile inizializzare il dispositivo %1.</translation>
    </message>
    <message>
        <source>Failed to start audio device</source>
        <translation>Avvio del dispositivo audio non riuscito</translation>
    </message>
    <message>
        <source>Failed to start audio input</source>
        <translation>Avvio dell’ingresso audio non riuscito</translation>
    </message>
    <message>
        <source>Failed to start audio output</source>
        <translation>Avvio dell’uscita audio non riuscito</translation>
    </message>
    <message>
        <source>an effect</source>
        <translation>un effetto</translation>
    </message>
    <message>
        <source>Audio settings not applied</source>
        <translation>Impostazioni audio non applicate</translation>
    </message>
    <message>
        <source>The audio processing cannot be set up again: the VST3 plugin %1 does not return from processing and holds the audio thread. No audio reaches the stations and the recording. Save your work and restart ORVIX.</source>
        <translation>L&apos;elaborazione audio non può essere configurata di nuovo: il plugin VST3 %1 non ritorna dall&apos;elaborazione e blocca il thread audio. Nessun audio raggiunge le stazioni e la registrazione. Salva il tuo lavoro e riavvia ORVIX.</translation>
    </message>
</context>
<context>
    <name>AudioDeviceRecovery</name>
    <message>
        <source>Audio Device Lost</source>
        <translation>Dispositivo audio perso</translation>
    </message>
    <message>
        <source>%1 stopped answering (its audio server may have gone away). The stations and the recording go on with silence; ORVIX opens the device again as soon as it is back.</source>
        <translation>%1 ha smesso di rispondere (il suo server audio potrebbe non essere più disponibile). Le stazioni e la registrazione proseguono con silenzio; ORVIX riapre il dispositivo non appena torna disponibile.</translation>
    </message>
    <message>
        <source>%1 cannot be opened again without a restart of ORVIX (%2).</source>
        <translation>Non è possibile riaprire %1 senza riavviare ORVIX (%2).</translation>
    </message>
    <message>
        <source>%1 lacks the channels picked for %2 (%3). %2 stays silent; ORVIX joins it as soon as they appear.</source>
        <translation>A %1 mancano i canali scelti per %2 (%3). %2 resta muto; ORVIX lo collega appena compaiono.</translation>
    </message>
    <message>
        <source>Audio Channels Missing</source>
        <translation>Canali audio mancanti</translation>
    </message>
    <message>
        <source>Audio Server Stalled</source>
        <translation>Server audio fermo</translation>
    </message>
    <message>
        <source>The %1 audio server has stopped running (stopped or hung): no audio comes from %2. The stations and the recording go on with silence until it runs again.</source>
        <translation>Il server audio %1 ha smesso di funzionare (fermato o bloccato): da %2 non arriva audio. Le stazioni e la registrazione continuano con silenzio finché non riparte.</translation>
    </message>
</context>
<context>
    <name>AudioLibraryWidget</name>
    <message>
        <source>Filter library</source>
        <translation>Filtra libreria</translation>
    </message>
    <message>
        <source>Search audio library...</source>
        <translation>Cerca nella libreria audio...</translation>
    </message>
    <message>
        <source>Audio library</source>
        <translation>Libreria audio</translation>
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
        <translation>Titolo</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Artista</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>Album</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durata</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Percorso</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>LUFS</source>
        <translation>LUFS</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Commento</translation>
    </message>
    <message>
        <source>Audio library actions</source>
        <translation>Azioni della libreria audio</translation>
    </message>
    <message>
        <source>Audio library menu</source>
        <translation>Menu della libreria audio</translation>
    </message>
    <message>
        <source>Audio Library</source>
        <translation>Libreria audio</translation>
    </message>
    <message>
        <source>Select all visible tracks</source>
        <translation>Seleziona tutti i brani visibili</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Deselect all tracks</source>
        <translation>Deseleziona tutti i brani</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Deseleziona tutto</translation>
    </message>
    <message>
        <source>Add selected tracks to the show list</source>
        <translation>Aggiungi i brani selezionati alla scaletta</translation>
    </message>
    <message>
        <source>Add Selected to Show</source>
        <translation>Aggiungi selezione allo show</translation>
    </message>
    <message>
        <source>0 tracks | Total: 00:00</source>
        <translation>0 brani | Totale: 00:00</translation>
    </message>
    <message>
        <source>Metadata scan progress</source>
        <translation>Avanzamento della scansione dei metadati</translation>
    </message>
    <message>
        <source>Remove selected tracks from audio library</source>
        <translation>Rimuovi i brani selezionati dalla libreria audio</translation>
    </message>
    <message>
        <source>Locate...</source>
        <translation>Individua...</translation>
    </message>
    <message>
        <source>Remove from Library...</source>
        <translation>Rimuovi dalla libreria...</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Ignora</translation>
    </message>
    <message numerus="yes">
        <source>%n track(s) can&apos;t be found.</source>
        <translation>
            <numerusform>%n brano non trovato.</numerusform>
            <numerusform>%n brani non trovati.</numerusform>
        </translation>
    </message>
    <message>
        <source>Your library is empty.</source>
        <translation>La libreria è vuota.</translation>
    </message>
    <message>
        <source>Drag music files or folders here, or use Audio Library ▸ Add Files... / Add Folder...</source>
        <translation>Trascina qui file o cartelle musicali, oppure usa Libreria audio ▸ Aggiungi file... / Aggiungi cartella...</translation>
    </message>
    <message>
        <source>Loaded on Deck A and Deck B</source>
        <translation>Caricato su Deck A e Deck B</translation>
    </message>
    <message>
        <source>Loaded on Deck A</source>
        <translation>Caricato su Deck A</translation>
    </message>
    <message>
        <source>Loaded on Deck B</source>
        <translation>Caricato su Deck B</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Senza titolo</translation>
    </message>
    <message>
        <source>%1 by %2</source>
        <translation>%1 di %2</translation>
    </message>
    <message>
        <source>loaded on Deck A and Deck B</source>
        <translation>caricato su Deck A e Deck B</translation>
    </message>
    <message>
        <source>loaded on Deck A</source>
        <translation>caricato su Deck A</translation>
    </message>
    <message>
        <source>loaded on Deck B</source>
        <translation>caricato su Deck B</translation>
    </message>
    <message>
        <source>file missing</source>
        <translation>file mancante</translation>
    </message>
</context>
<context>
    <name>AudioSettingsPage</name>
    <message>
        <source>Audio Settings</source>
        <translation>Impostazioni audio</translation>
    </message>
    <message>
        <source>Audio Devices</source>
        <translation>Dispositivi audio</translation>
    </message>
    <message>
        <source>Sample Rate</source>
        <translation>Frequenza di campionamento</translation>
    </message>
    <message>
        <source>Buffer Size</source>
        <translation>Dimensione del buffer</translation>
    </message>
    <message>
        <source>Update device lists</source>
        <translation>Aggiorna gli elenchi dei dispositivi</translation>
    </message>
    <message>
        <source>Search the audio devices again (hold Shift to probe every device anew)</source>
        <translation>Cerca di nuovo i dispositivi audio (tieni premuto Maiusc per verificare di nuovo ogni dispositivo)</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Nome dispositivo</translation>
    </message>
    <message>
        <source>Left Ch.</source>
        <translation>Can. sin.</translation>
    </message>
    <message>
        <source>Right Ch.</source>
        <translation>Can. des.</translation>
    </message>
    <message>
        <source>Input 1:</source>
        <translation>Ingresso 1:</translation>
    </message>
    <message>
        <source>Select input device 1</source>
        <translation>Seleziona il dispositivo di ingresso 1</translation>
    </message>
    <message>
        <source>Input 1 device</source>
        <translation>Dispositivo dell’ingresso 1</translation>
    </message>
    <message>
        <source>Select left channel number for input device 1</source>
        <translation>Seleziona il numero del canale sinistro del dispositivo di ingresso 1</translation>
    </message>
    <message>
        <source>Input 1 left channel</source>
        <translation>Canale sinistro dell’ingresso 1</translation>
    </message>
    <message>
        <source>Select right channel number for input device 1</source>
        <translation>Seleziona il numero del canale destro del dispositivo di ingresso 1</translation>
    </message>
    <message>
        <source>Input 1 right channel</source>
        <translation>Canale destro dell’ingresso 1</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>Mono</translation>
    </message>
    <message>
        <source>Sum left and right channels of input device 1 to mono</source>
        <translation>Somma in mono i canali sinistro e destro del dispositivo di ingresso 1</translation>
    </message>
    <message>
        <source>Input 1 mono</source>
        <translation>Ingresso 1 mono</translation>
    </message>
    <message>
        <source>Input 2:</source>
        <translation>Ingresso 2:</translation>
    </message>
    <message>
        <source>Select input device 2</source>
        <translation>Seleziona il dispositivo di ingresso 2</translation>
    </message>
    <message>
        <source>Input 2 device</source>
        <translation>Dispositivo dell’ingresso 2</translation>
    </message>
    <message>
        <source>Select left channel number for input device 2</source>
        <translation>Seleziona il numero del canale sinistro del dispositivo di ingresso 2</translation>
    </message>
    <message>
        <source>Input 2 left channel</source>
        <translation>Canale sinistro dell’ingresso 2</translation>
    </message>
    <message>
        <source>Select right channel number for input device 2</source>
        <translation>Seleziona il numero del canale destro del dispositivo di ingresso 2</translation>
    </message>
    <message>
        <source>Input 2 right channel</source>
        <translation>Canale destro dell’ingresso 2</translation>
    </message>
    <message>
        <source>Sum left and right channels of input device 2 to mono</source>
        <translation>Somma in mono i canali sinistro e destro del dispositivo di ingresso 2</translation>
    </message>
    <message>
        <source>Input 2 mono</source>
        <translation>Ingresso 2 mono</translation>
    </message>
    <message>
        <source>Monitor:</source>
        <translation>Monitor:</translation>
    </message>
    <message>
        <source>Select monitor device</source>
        <translation>Seleziona il dispositivo monitor</translation>
    </message>
    <message>
        <source>Monitor device</source>
        <translation>Dispositivo monitor</translation>
    </message>
    <message>
        <source>Select left channel number for monitor device</source>
        <translation>Seleziona il numero del canale sinistro del dispositivo monitor</translation>
    </message>
    <message>
        <source>Monitor left channel</source>
        <translation>Canale sinistro del monitor</translation>
    </message>
    <message>
        <source>Select right channel number for monitor device</source>
        <translation>Seleziona il numero del canale destro del dispositivo monitor</translation>
    </message>
    <message>
        <source>Monitor right channel</source>
        <translation>Canale destro del monitor</translation>
    </message>
    <message>
        <source>Enable ASIO support</source>
        <translation>Abilita il supporto ASIO</translation>
    </message>
    <message>
        <source>Use the ASIO host API for audio devices</source>
        <translation>Usa l’API host ASIO per i dispositivi audio</translation>
    </message>
    <message>
        <source>Channel mode (Mono/Stereo) for the streaming and recording encoders</source>
        <translation>Modalità canali (mono/stereo) degli encoder di streaming e registrazione</translation>
    </message>
    <message>
        <source>Channel Mode</source>
        <translation>Modalità canali</translation>
    </message>
    <message>
        <source>Streaming output</source>
        <translation>Uscita streaming</translation>
    </message>
    <message>
        <source>Recording output</source>
        <translation>Uscita registrazione</translation>
    </message>
    <message>
        <source>Select whether the streaming encoders should produce a Mono or Stereo signal</source>
        <translation>Scegli se gli encoder di streaming devono produrre un segnale mono o stereo</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Stereo</translation>
    </message>
    <message>
        <source>Select whether the recording encoder should produce a Mono or Stereo signal</source>
        <translation>Scegli se l’encoder di registrazione deve produrre un segnale mono o stereo</translation>
    </message>
    <message>
        <source>Enable/Disable auto ducking</source>
        <translation>Abilita/disabilita il ducking automatico</translation>
    </message>
    <message>
        <source>Enable Auto Ducking</source>
        <translation>Abilita ducking automatico</translation>
    </message>
    <message>
        <source>Select which signal Input device 2 should duck</source>
        <translation>Scegli quale segnale deve attenuare il dispositivo di ingresso 2</translation>
    </message>
    <message>
        <source>Input Device 2 ducks</source>
        <translation>Il dispositivo di ingresso 2 attenua</translation>
    </message>
    <message>
        <source>Input Device 1</source>
        <translation>Dispositivo di ingresso 1</translation>
    </message>
    <message>
        <source>Audio Player</source>
        <translation>Lettore audio</translation>
    </message>
    <message>
        <source>Ducking Threshold</source>
        <translation>Soglia di ducking</translation>
    </message>
    <message>
        <source>Ducking Amount</source>
        <translation>Entità del ducking</translation>
    </message>
    <message>
        <source>Set the dB level that the audio signal of input 2 must exceed to start ducking the selected destination</source>
        <translation>Imposta il livello in dB che il segnale audio dell’ingresso 2 deve superare per iniziare ad attenuare la destinazione scelta</translation>
    </message>
    <message>
        <source> dB</source>
        <translation> dB</translation>
    </message>
    <message>
        <source>Define how many dBs the selected destination should be attenuated when input 2 exceeds the Ducking Threshold</source>
        <translation>Definisci di quanti dB attenuare la destinazione scelta quando l’ingresso 2 supera la soglia di ducking</translation>
    </message>
    <message>
        <source>Attack</source>
        <translation>Attacco</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>Rilascio</translation>
    </message>
    <message>
        <source>Define how fast the ducking should start when the Ducking Threshold is exceeded</source>
        <translation>Definisci la rapidità con cui inizia il ducking quando viene superata la soglia di ducking</translation>
    </message>
    <message>
        <source>Ducking attack</source>
        <translation>Attacco del ducking</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>Define how fast the ducking should fade out when the signal falls below the Ducking Threshold</source>
        <translation>Definisci la rapidità con cui il ducking si esaurisce quando il segnale scende sotto la soglia di ducking</translation>
    </message>
    <message>
        <source>Ducking release</source>
        <translation>Rilascio del ducking</translation>
    </message>
    <message>
        <source>Signal/Silence detection</source>
        <translation>Rilevamento segnale/silenzio</translation>
    </message>
    <message>
        <source>Signal threshold</source>
        <translation>Soglia del segnale</translation>
    </message>
    <message>
        <source>Silence threshold</source>
        <translation>Soglia del silenzio</translation>
    </message>
    <message>
        <source>Set the dB level at which the application detects that an audio signal is present</source>
        <translation>Imposta il livello in dB al quale l’applicazione rileva la presenza di un segnale audio</translation>
    </message>
    <message>
        <source>Set the dB level below which the application detects that the audio signal has stopped</source>
        <translation>Imposta il livello in dB sotto il quale l’applicazione rileva che il segnale audio si è interrotto</translation>
    </message>
    <message>
        <source>Signal duration</source>
        <translation>Durata del segnale</translation>
    </message>
    <message>
        <source>Silence duration</source>
        <translation>Durata del silenzio</translation>
    </message>
    <message>
        <source>Define how long the signal must be above the threshold until a signal is detected</source>
        <translation>Definisci per quanto tempo il segnale deve restare sopra la soglia prima che venga rilevato un segnale</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Define how long the signal must be below the threshold until silence is detected</source>
        <translation>Definisci per quanto tempo il segnale deve restare sotto la soglia prima che venga rilevato il silenzio</translation>
    </message>
    <message>
        <source>PortAudio</source>
        <translation>PortAudio</translation>
    </message>
    <message>
        <source>Disable Dithering</source>
        <translation>Disabilita dithering</translation>
    </message>
    <message>
        <source>Enable/Disable dithering of the PortAudio library</source>
        <translation>Abilita/disabilita il dithering della libreria PortAudio</translation>
    </message>
    <message>
        <source>Developer</source>
        <translation>Sviluppatore</translation>
    </message>
    <message>
        <source>Enable Audio Debug</source>
        <translation>Abilita debug audio</translation>
    </message>
    <message>
        <source>Records raw audio of the input path into debug files. Enable it only when support asks for it: the files grow quickly.</source>
        <translation>Registra l’audio grezzo del percorso di ingresso in file di debug. Abilitalo solo se richiesto dall’assistenza: i file crescono rapidamente.</translation>
    </message>
    <message>
        <source>Open Debug Files Location</source>
        <translation>Apri il percorso dei file di debug</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>When its audio server runs again, press &quot;%1&quot; and choose it again.</source>
        <translation>Quando il suo server audio è di nuovo in funzione, premi «%1» e sceglilo di nuovo.</translation>
    </message>
    <message>
        <source>The audio library cannot be started afresh (%1): restart ORVIX to use it again.</source>
        <translation>Non è possibile riavviare la libreria audio (%1): riavvia ORVIX per usarla di nuovo.</translation>
    </message>
    <message>
        <source>Audio Device Lost</source>
        <translation>Dispositivo audio perso</translation>
    </message>
    <message>
        <source>%1 stopped answering (its audio server may have gone away) and is set to None.

</source>
        <translation>%1 ha smesso di rispondere (il suo server audio potrebbe non essere più disponibile) ed è stato impostato su Nessuno.

</translation>
    </message>
    <message>
        <source>Buffer Size Restricted</source>
        <translation>Dimensione del buffer limitata</translation>
    </message>
    <message>
        <source>A buffer size lower than 50 ms is not supported with DirectSound devices.
ORVIX has changed the buffer size to 50 ms.</source>
        <translation>Una dimensione del buffer inferiore a 50 ms non è supportata con i dispositivi DirectSound.
ORVIX ha impostato la dimensione del buffer a 50 ms.</translation>
    </message>
    <message>
        <source>Invalid Device</source>
        <translation>Dispositivo non valido</translation>
    </message>
    <message>
        <source>The selected device could not be found.</source>
        <translation>Il dispositivo selezionato non è stato trovato.</translation>
    </message>
    <message>
        <source>Failed to start audio device</source>
        <translation>Avvio del dispositivo audio non riuscito</translation>
    </message>
    <message>
        <source>The selected device could not be initialized.
Switching back to previous device.</source>
        <translation>Impossibile inizializzare il dispositivo selezionato.
Ritorno al dispositivo precedente.</translation>
    </message>
    <message>
        <source>The selected sample rate could not be initialized.
Switching back to previous sample rate.</source>
        <translation>Impossibile inizializzare la frequenza di campionamento selezionata.
Ritorno alla frequenza di campionamento precedente.</translation>
    </message>
    <message>
        <source>Buffer Size Warning</source>
        <translation>Avviso sulla dimensione del buffer</translation>
    </message>
    <message>
        <source>Using a buffer size of less than 50 ms may cause audio distortion on the monitor output.</source>
        <translation>Una dimensione del buffer inferiore a 50 ms può causare distorsioni audio sull’uscita monitor.</translation>
    </message>
    <message>
        <source>Failed to apply buffer size</source>
        <translation>Applicazione della dimensione del buffer non riuscita</translation>
    </message>
    <message>
        <source>The selected buffer size could not be applied.
Switching back to previous buffer size.</source>
        <translation>Impossibile applicare la dimensione del buffer selezionata.
Ritorno alla dimensione del buffer precedente.</translation>
    </message>
    <message>
        <source>Failed to update sum-to-mono</source>
        <translation>Aggiornamento della somma mono non riuscito</translation>
    </message>
    <message>
        <source>The sum-to-mono mode could not be initialized.
Switching back to previous setting.</source>
        <translation>Impossibile inizializzare la modalità di somma mono.
Ritorno all’impostazione precedente.</translation>
    </message>
    <message>
        <source>Failed to update streaming channel mode</source>
        <translation>Aggiornamento della modalità canali di streaming non riuscito</translation>
    </message>
    <message>
        <source>The selected streaming channel mode could not be applied.
Reverting to previous setting.</source>
        <translation>Impossibile applicare la modalità canali di streaming selezionata.
Ripristino dell’impostazione precedente.</translation>
    </message>
    <message>
        <source>Failed to update recording channel mode</source>
        <translation>Aggiornamento della modalità canali di registrazione non riuscito</translation>
    </message>
    <message>
        <source>The selected recording channel mode could not be applied.
Reverting to previous setting.</source>
        <translation>Impossibile applicare la modalità canali di registrazione selezionata.
Ripristino dell’impostazione precedente.</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Ricerca...</translation>
    </message>
    <message>
        <source>Use as input 1</source>
        <translation>Usa come ingresso 1</translation>
    </message>
    <message>
        <source>Use as input 2</source>
        <translation>Usa come ingresso 2</translation>
    </message>
    <message>
        <source>Use as monitor</source>
        <translation>Usa come monitor</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Ignora</translation>
    </message>
    <message>
        <source>New Audio Device Found</source>
        <translation>Nuovo dispositivo audio trovato</translation>
    </message>
    <message>
        <source>A new audio device has been found?

%1

</source>
        <translation>È stato trovato un nuovo dispositivo audio?

%1

</translation>
    </message>
    <message>
        <source>Enabling ASIO support may cause ORVIX to interact with other audio applications during startup or when audio settings are changed.

For example, Spotify may stop playback of the current track.</source>
        <translation>L’abilitazione del supporto ASIO può far interagire ORVIX con altre applicazioni audio all’avvio o quando si modificano le impostazioni audio.

Ad esempio, Spotify potrebbe interrompere la riproduzione del brano corrente.</translation>
    </message>
    <message>
        <source>Enable ASIO</source>
        <translation>Abilita ASIO</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Audio Debug</source>
        <translation>Debug audio</translation>
    </message>
    <message>
        <source>The audio debug files could not be opened.</source>
        <translation>Impossibile aprire i file di debug audio.</translation>
    </message>
    <message>
        <source>The audio debug files could not be opened.

%1</source>
        <translation>Impossibile aprire i file di debug audio.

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
        <translation>Crossfade automatico</translation>
    </message>
    <message>
        <source>Off: never crossfade automatically.
Show: crossfade when a playing show advances to its next track.
Manual: crossfade when you manually start one deck while the other one is playing.
Show + Manual: crossfade in both of the above situations.</source>
        <translation>Off: mai dissolvenza incrociata automatica.
Show: dissolvenza incrociata quando uno show in riproduzione passa al brano successivo.
Manuale: dissolvenza incrociata quando avvii manualmente un deck mentre l’altro è in riproduzione.
Show + manuale: dissolvenza incrociata in entrambe le situazioni precedenti.</translation>
    </message>
    <message>
        <source>Auto crossfade</source>
        <translation>Crossfade automatico</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Show only</source>
        <translation>Solo show</translation>
    </message>
    <message>
        <source>Manual only</source>
        <translation>Solo manuale</translation>
    </message>
    <message>
        <source>Show + Manual</source>
        <translation>Show + manuale</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durata</translation>
    </message>
    <message>
        <source>Duration of the automatic crossfade, both when a show advances to its next track and when you start one deck while the other one is playing.</source>
        <translation>Durata della dissolvenza incrociata automatica, sia quando uno show passa al brano successivo sia quando avvii un deck mentre l’altro è in riproduzione.</translation>
    </message>
    <message>
        <source>Auto crossfade duration</source>
        <translation>Durata del crossfade automatico</translation>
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
        <translation>Impossibile rilevare i punti cue di inizio e fine di «%1».</translation>
    </message>
    <message numerus="yes">
        <source>Detecting the Start and End cue points of %n loaded track(s) ...</source>
        <translation>
            <numerusform>Rilevamento dei punti cue di inizio e fine di %n brano caricato ...</numerusform>
            <numerusform>Rilevamento dei punti cue di inizio e fine di %n brani caricati ...</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not reset the Start and End cue points.</source>
        <translation>Impossibile reimpostare i punti cue di inizio e fine.</translation>
    </message>
    <message>
        <source>The Start and End cue points of every track are detected again the next time the track is loaded.</source>
        <translation>I punti cue di inizio e fine di ogni brano vengono rilevati di nuovo al successivo caricamento del brano.</translation>
    </message>
</context>
<context>
    <name>CuePoint</name>
    <message>
        <source>Start</source>
        <translation>Inizio</translation>
    </message>
    <message>
        <source>Intro Start</source>
        <translation>Inizio intro</translation>
    </message>
    <message>
        <source>Intro End</source>
        <translation>Fine intro</translation>
    </message>
    <message>
        <source>Outro Start</source>
        <translation>Inizio outro</translation>
    </message>
    <message>
        <source>Outro End</source>
        <translation>Fine outro</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizzato</translation>
    </message>
</context>
<context>
    <name>Deck</name>
    <message>
        <source>Opening URL...</source>
        <translation>Apertura dell’URL...</translation>
    </message>
    <message>
        <source>Could not open URL.</source>
        <translation>Impossibile aprire l’URL.</translation>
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
        <translation>Espelli brano</translation>
    </message>
    <message>
        <source>Loudness normalization gain currently applied to this deck</source>
        <translation>Guadagno di normalizzazione del loudness attualmente applicato a questo deck</translation>
    </message>
    <message>
        <source>Drop track here</source>
        <translation>Trascina qui un brano</translation>
    </message>
    <message>
        <source>No track loaded</source>
        <translation>Nessun brano caricato</translation>
    </message>
    <message>
        <source>Track overview waveform</source>
        <translation>Forma d’onda panoramica del brano</translation>
    </message>
    <message>
        <source>Zoomed waveform</source>
        <translation>Forma d’onda ingrandita</translation>
    </message>
    <message>
        <source>Jump to previous cue point</source>
        <translation>Vai al punto cue precedente</translation>
    </message>
    <message>
        <source>Previous cue point</source>
        <translation>Punto cue precedente</translation>
    </message>
    <message>
        <source>Cue points info bar</source>
        <translation>Barra informazioni dei punti cue</translation>
    </message>
    <message>
        <source>Jump to next cue point</source>
        <translation>Vai al punto cue successivo</translation>
    </message>
    <message>
        <source>Next cue point</source>
        <translation>Punto cue successivo</translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation>Riproduci / Pausa</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Repeat track</source>
        <translation>Ripeti brano</translation>
    </message>
    <message>
        <source>Enable to include this Deck in the mix</source>
        <translation>Abilita per includere questo deck nel mix</translation>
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
        <translation>Volume del deck</translation>
    </message>
    <message>
        <source>Drop track or URL</source>
        <translation>Trascina un brano o un URL</translation>
    </message>
    <message>
        <source>Track is playing</source>
        <translation>Brano in riproduzione</translation>
    </message>
    <message>
        <source>The track is currently playing. Do you want to unload it?</source>
        <translation>Il brano è in riproduzione. Vuoi scaricarlo dal deck?</translation>
    </message>
    <message>
        <source>Finding the Start cue…</source>
        <translation>Ricerca del punto cue di inizio…</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Connessione…</translation>
    </message>
    <message>
        <source>Reconnecting…</source>
        <translation>Riconnessione…</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>Play (crossfade from %1)</source>
        <translation>Riproduci (dissolvenza da %1)</translation>
    </message>
    <message>
        <source>No monitor device selected</source>
        <translation>Nessun dispositivo monitor selezionato</translation>
    </message>
    <message>
        <source>Open Track Properties</source>
        <translation>Apri le proprietà del brano</translation>
    </message>
    <message>
        <source>Cue: %1 in %2</source>
        <translation>Cue: %1 tra %2</translation>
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
        <translation>Impossibile caricare più brani</translation>
    </message>
    <message>
        <source>A deck can only hold one track at a time. Please drag a single track.</source>
        <translation>Un deck può contenere un solo brano alla volta. Trascina un solo brano.</translation>
    </message>
</context>
<context>
    <name>DeviceSetup</name>
    <message>
        <source>Microphone Permission Required</source>
        <translation>Autorizzazione al microfono necessaria</translation>
    </message>
    <message>
        <source>ORVIX needs microphone permission to use audio devices.

Please grant microphone permission in the system settings to use the application.</source>
        <translation>ORVIX ha bisogno dell’autorizzazione al microfono per usare i dispositivi audio.

Concedi l’autorizzazione al microfono nelle impostazioni di sistema per usare l’applicazione.</translation>
    </message>
    <message>
        <source>Audio device %1 for audio input 1 could not be found.</source>
        <translation>Impossibile trovare il dispositivo audio %1 per l’ingresso audio 1.</translation>
    </message>
    <message>
        <source>Audio device %1 for audio input 2 could not be found.</source>
        <translation>Impossibile trovare il dispositivo audio %1 per l’ingresso audio 2.</translation>
    </message>
    <message>
        <source>Audio device %1 for monitor output could not be found.</source>
        <translation>Impossibile trovare il dispositivo audio %1 per l’uscita monitor.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>MIDI device %1 could not be found.</source>
        <translation>Impossibile trovare il dispositivo MIDI %1.</translation>
    </message>
    <message>
        <source>MIDI device %1 stopped answering. It is opened again as soon as it is back.</source>
        <translation>Il dispositivo MIDI %1 non risponde più. Verrà riaperto appena torna disponibile.</translation>
    </message>
</context>
<context>
    <name>EffectsWindow</name>
    <message>
        <source>ORVIX Audio Effects</source>
        <translation>Effetti audio ORVIX</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Effetti</translation>
    </message>
    <message>
        <source>Built-in</source>
        <translation>Integrati</translation>
    </message>
    <message>
        <source>Effects order</source>
        <translation>Ordine degli effetti</translation>
    </message>
    <message>
        <source>Equalizer</source>
        <translation>Equalizzatore</translation>
    </message>
    <message>
        <source>Routing</source>
        <translation>Routing</translation>
    </message>
    <message>
        <source>Select for which input and output the effect should be effective</source>
        <translation>Scegli su quale ingresso e uscita deve agire l’effetto</translation>
    </message>
    <message>
        <source>Equalizer routing</source>
        <translation>Routing dell’equalizzatore</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Preset</translation>
    </message>
    <message>
        <source>Select an EQ preset</source>
        <translation>Seleziona un preset EQ</translation>
    </message>
    <message>
        <source>EQ preset</source>
        <translation>Preset EQ</translation>
    </message>
    <message>
        <source>Load default EQ settings</source>
        <translation>Carica le impostazioni EQ predefinite</translation>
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
        <translation>Compressore</translation>
    </message>
    <message>
        <source>Compressor routing</source>
        <translation>Routing del compressore</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modalità</translation>
    </message>
    <message>
        <source>Compressor mode</source>
        <translation>Modalità del compressore</translation>
    </message>
    <message>
        <source>RMS</source>
        <translation>RMS</translation>
    </message>
    <message>
        <source>Peak</source>
        <translation>Picco</translation>
    </message>
    <message>
        <source>Load default compressor settings</source>
        <translation>Carica le impostazioni predefinite del compressore</translation>
    </message>
    <message>
        <source>Compressor threshold</source>
        <translation>Soglia del compressore</translation>
    </message>
    <message>
        <source>:1</source>
        <translation>:1</translation>
    </message>
    <message>
        <source>Compressor ratio</source>
        <translation>Rapporto del compressore</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>Compressor attack</source>
        <translation>Attacco del compressore</translation>
    </message>
    <message>
        <source>Compressor release</source>
        <translation>Rilascio del compressore</translation>
    </message>
    <message>
        <source>Compressor make-up gain</source>
        <translation>Guadagno di compensazione del compressore</translation>
    </message>
    <message>
        <source>GR</source>
        <translation>RG</translation>
    </message>
    <message>
        <source>Gain Reduction</source>
        <translation>Riduzione del guadagno</translation>
    </message>
    <message>
        <source>Compressor gain reduction</source>
        <translation>Riduzione del guadagno del compressore</translation>
    </message>
    <message>
        <source>Limiter</source>
        <translation>Limiter</translation>
    </message>
    <message>
        <source>Limiter routing</source>
        <translation>Routing del limiter</translation>
    </message>
    <message>
        <source>Load default limiter settings</source>
        <translation>Carica le impostazioni predefinite del limiter</translation>
    </message>
    <message>
        <source>Limiter pre-gain</source>
        <translation>Pre-guadagno del limiter</translation>
    </message>
    <message>
        <source>Limiter ceiling</source>
        <translation>Soglia massima del limiter</translation>
    </message>
    <message>
        <source>Limiter attack</source>
        <translation>Attacco del limiter</translation>
    </message>
    <message>
        <source>Limiter release</source>
        <translation>Rilascio del limiter</translation>
    </message>
    <message>
        <source>Limiter gain reduction</source>
        <translation>Riduzione del guadagno del limiter</translation>
    </message>
    <message>
        <source>VST3</source>
        <translation>VST3</translation>
    </message>
    <message>
        <source>VST3 Plugins</source>
        <translation>Plugin VST3</translation>
    </message>
    <message>
        <source>Select for which input and output the vst effects should be effective</source>
        <translation>Scegli su quale ingresso e uscita devono agire gli effetti VST</translation>
    </message>
    <message>
        <source>VST3 plugin routing</source>
        <translation>Routing dei plugin VST3</translation>
    </message>
    <message>
        <source>Bypass all plugins</source>
        <translation>Bypassa tutti i plugin</translation>
    </message>
    <message>
        <source>(Bypass active - all plugins are passing audio through unprocessed)</source>
        <translation>(Bypass attivo: tutti i plugin lasciano passare l’audio senza elaborarlo)</translation>
    </message>
    <message>
        <source>Loaded Plugins</source>
        <translation>Plugin caricati</translation>
    </message>
    <message>
        <source>Hover a row to see the plugin path</source>
        <translation>Passa il mouse su una riga per vedere il percorso del plugin</translation>
    </message>
    <message>
        <source>VST3 plugin chain</source>
        <translation>Catena di plugin VST3</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Add a plugin to the chain</source>
        <translation>Aggiungi un plugin alla catena</translation>
    </message>
    <message>
        <source>Add plugin</source>
        <translation>Aggiungi plugin</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Remove the selected plugin from the chain</source>
        <translation>Rimuovi il plugin selezionato dalla catena</translation>
    </message>
    <message>
        <source>Remove plugin</source>
        <translation>Rimuovi plugin</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Su</translation>
    </message>
    <message>
        <source>Move the selected plugin earlier in the chain</source>
        <translation>Sposta il plugin selezionato prima nella catena</translation>
    </message>
    <message>
        <source>Move plugin up</source>
        <translation>Sposta plugin in su</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Giù</translation>
    </message>
    <message>
        <source>Move the selected plugin later in the chain</source>
        <translation>Sposta il plugin selezionato dopo nella catena</translation>
    </message>
    <message>
        <source>Move plugin down</source>
        <translation>Sposta plugin in giù</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Editor</translation>
    </message>
    <message>
        <source>Show or hide the editor of the selected plugin</source>
        <translation>Mostra o nascondi l’editor del plugin selezionato</translation>
    </message>
    <message>
        <source>Plugin editor</source>
        <translation>Editor del plugin</translation>
    </message>
    <message>
        <source>Remember Plugin Settings</source>
        <translation>Ricorda impostazioni dei plugin</translation>
    </message>
    <message>
        <source>Manage...</source>
        <translation>Gestisci...</translation>
    </message>
    <message>
        <source>Manage plugin settings</source>
        <translation>Gestisci le impostazioni dei plugin</translation>
    </message>
    <message>
        <source>On</source>
        <translation>On</translation>
    </message>
    <message>
        <source>Plugin</source>
        <translation>Plugin</translation>
    </message>
    <message>
        <source>Toggle a plugin to switch it on or off. Use the buttons next to the list to move or remove the selected plugin.</source>
        <translation>Attiva o disattiva un plugin con la relativa casella. Usa i pulsanti accanto all’elenco per spostare o rimuovere il plugin selezionato.</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Changing the effects order is not allowed while streaming or recording.</source>
        <translation>Non è possibile modificare l’ordine degli effetti durante lo streaming o la registrazione.</translation>
    </message>
    <message>
        <source>Failed to update effects order</source>
        <translation>Aggiornamento dell’ordine degli effetti non riuscito</translation>
    </message>
    <message>
        <source>The selected effects order could not be updated.</source>
        <translation>Impossibile aggiornare l’ordine degli effetti selezionato.</translation>
    </message>
    <message>
        <source>Changing the routing is not allowed while streaming or recording.</source>
        <translation>Non è possibile modificare il routing durante lo streaming o la registrazione.</translation>
    </message>
    <message>
        <source>The selected routing is not valid because no device is selected for input 1.</source>
        <translation>Il routing selezionato non è valido perché non è selezionato alcun dispositivo per l’ingresso 1.</translation>
    </message>
    <message>
        <source>The selected routing is not valid because no device is selected for input 2.</source>
        <translation>Il routing selezionato non è valido perché non è selezionato alcun dispositivo per l’ingresso 2.</translation>
    </message>
    <message>
        <source>Invalid Routing</source>
        <translation>Routing non valido</translation>
    </message>
    <message>
        <source>Failed to update equalizer routing</source>
        <translation>Aggiornamento del routing dell’equalizzatore non riuscito</translation>
    </message>
    <message>
        <source>The selected equalizer routing could not be updated.</source>
        <translation>Impossibile aggiornare il routing dell’equalizzatore selezionato.</translation>
    </message>
    <message>
        <source>Failed to update compressor routing</source>
        <translation>Aggiornamento del routing del compressore non riuscito</translation>
    </message>
    <message>
        <source>The selected compressor routing could not be updated.</source>
        <translation>Impossibile aggiornare il routing del compressore selezionato.</translation>
    </message>
    <message>
        <source>Failed to update limiter routing</source>
        <translation>Aggiornamento del routing del limiter non riuscito</translation>
    </message>
    <message>
        <source>The selected limiter routing could not be updated.</source>
        <translation>Impossibile aggiornare il routing del limiter selezionato.</translation>
    </message>
    <message>
        <source>Failed to update VST3 routing</source>
        <translation>Aggiornamento del routing VST3 non riuscito</translation>
    </message>
    <message>
        <source>The selected VST3 routing could not be updated.</source>
        <translation>Impossibile aggiornare il routing VST3 selezionato.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>EQ preset %1 not found</source>
        <translation>Preset EQ %1 non trovato</translation>
    </message>
    <message>
        <source>The effect settings could not be written to the settings file. They stay in force until ORVIX is closed.</source>
        <translation>Non è stato possibile scrivere le impostazioni degli effetti nel file delle impostazioni. Restano valide fino alla chiusura di ORVIX.</translation>
    </message>
    <message>
        <source>Select VST3 Plugin</source>
        <translation>Seleziona plugin VST3</translation>
    </message>
    <message>
        <source>File Not Found</source>
        <translation>File non trovato</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; does not exist.</source>
        <translation>Il file «%1» non esiste.</translation>
    </message>
    <message>
        <source>Invalid VST3 Plugin</source>
        <translation>Plugin VST3 non valido</translation>
    </message>
    <message>
        <source>Select Sub-Plugin</source>
        <translation>Seleziona sotto-plugin</translation>
    </message>
    <message>
        <source>This plugin contains multiple effects.</source>
        <translation>Questo plugin contiene più effetti.</translation>
    </message>
    <message>
        <source>Please select the one you want to load:</source>
        <translation>Seleziona quello che vuoi caricare:</translation>
    </message>
    <message>
        <source>Plugin Failed to Load</source>
        <translation>Caricamento del plugin non riuscito</translation>
    </message>
    <message>
        <source>The plugin &quot;%1&quot; could not be loaded and was added in a disabled state. You can remove it from the list.</source>
        <translation>Non è stato possibile caricare il plugin «%1», che è stato aggiunto disattivato. Puoi rimuoverlo dall’elenco.</translation>
    </message>
    <message>
        <source>%1 (not loaded: it crashed ORVIX)</source>
        <translation>%1 (non caricato: ha causato l’arresto anomalo di ORVIX)</translation>
    </message>
    <message>
        <source>%1 (not loaded)</source>
        <translation>%1 (non caricato)</translation>
    </message>
    <message>
        <source>%1 (file not found)</source>
        <translation>%1 (file non trovato)</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Nascondi</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostra</translation>
    </message>
    <message>
        <source>No Editor</source>
        <translation>Nessun editor</translation>
    </message>
    <message>
        <source>This plugin does not provide a graphical editor.</source>
        <translation>Questo plugin non dispone di un editor grafico.</translation>
    </message>
    <message>
        <source>Manage Saved Plugin Settings</source>
        <translation>Gestisci impostazioni salvate dei plugin</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>Produttore</translation>
    </message>
    <message>
        <source>Delete Selected</source>
        <translation>Elimina selezionati</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Elimina tutto</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>These saved plugin settings could not be deleted:
%1</source>
        <translation>Non è stato possibile eliminare queste impostazioni salvate dei plugin:
%1</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all saved plugin settings?</source>
        <translation>Vuoi davvero eliminare tutte le impostazioni salvate dei plugin?</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Soglia</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>Rapporto</translation>
    </message>
    <message>
        <source>Attack</source>
        <translation>Attacco</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>Rilascio</translation>
    </message>
    <message>
        <source>Makeup</source>
        <translation>Make-up</translation>
    </message>
    <message>
        <source>Pre Gain</source>
        <translation>Pre-gain</translation>
    </message>
    <message>
        <source>Ceiling</source>
        <translation>Soglia massima</translation>
    </message>
    <message>
        <source>In 1+2+Player → %1 → Stream + Recording (default)</source>
        <translation>Ingr. 1+2+Lettore → %1 → Stream + Registrazione (predefinito)</translation>
    </message>
    <message>
        <source>In 1+2+Player → %1 → Stream</source>
        <translation>Ingr. 1+2+Lettore → %1 → Stream</translation>
    </message>
    <message>
        <source>In 1+2+Player → %1 → Recording</source>
        <translation>Ingr. 1+2+Lettore → %1 → Registrazione</translation>
    </message>
    <message>
        <source>In 1 → %1 → Stream + Recording</source>
        <translation>Ingr. 1 → %1 → Stream + Registrazione</translation>
    </message>
    <message>
        <source>In 2 → %1 → Stream + Recording</source>
        <translation>Ingr. 2 → %1 → Stream + Registrazione</translation>
    </message>
    <message>
        <source>Player → %1 → Stream + Recording</source>
        <translation>Lettore → %1 → Stream + Registrazione</translation>
    </message>
    <message>
        <source>Equalizer → Compressor → Limiter (default)</source>
        <translation>Equalizzatore → Compressore → Limiter (predefinito)</translation>
    </message>
    <message>
        <source>Equalizer → Limiter → Compressor</source>
        <translation>Equalizzatore → Limiter → Compressore</translation>
    </message>
    <message>
        <source>Compressor → Equalizer → Limiter</source>
        <translation>Compressore → Equalizzatore → Limiter</translation>
    </message>
    <message>
        <source>Compressor → Limiter → Equalizer</source>
        <translation>Compressore → Limiter → Equalizzatore</translation>
    </message>
    <message>
        <source>Limiter → Equalizer → Compressor</source>
        <translation>Limiter → Equalizzatore → Compressore</translation>
    </message>
    <message>
        <source>Limiter → Compressor → Equalizer</source>
        <translation>Limiter → Compressore → Equalizzatore</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuale</translation>
    </message>
    <message>
        <source>Acoustic</source>
        <translation>Acustico</translation>
    </message>
    <message>
        <source>Bass Booster</source>
        <translation>Rinforzo bassi</translation>
    </message>
    <message>
        <source>Bass Reducer</source>
        <translation>Riduzione bassi</translation>
    </message>
    <message>
        <source>Classical</source>
        <translation>Classica</translation>
    </message>
    <message>
        <source>Dance</source>
        <translation>Dance</translation>
    </message>
    <message>
        <source>Deep</source>
        <translation>Profondo</translation>
    </message>
    <message>
        <source>Electronic</source>
        <translation>Elettronica</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>Piatto</translation>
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
        <translation>Latina</translation>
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
        <translation>Pianoforte</translation>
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
        <translation>Altoparlanti piccoli</translation>
    </message>
    <message>
        <source>Speech</source>
        <translation>Parlato</translation>
    </message>
    <message>
        <source>Treble Booster</source>
        <translation>Rinforzo alti</translation>
    </message>
    <message>
        <source>Treble Reducer</source>
        <translation>Riduzione alti</translation>
    </message>
    <message>
        <source>Vocal Booster</source>
        <translation>Rinforzo voce</translation>
    </message>
    <message>
        <source>Not an Audio Effect</source>
        <translation>Non è un effetto audio</translation>
    </message>
    <message>
        <source>The plugin &quot;%1&quot; holds instruments only. The VST3 rack takes audio effects.</source>
        <translation>Il plugin «%1» contiene solo strumenti. Il rack VST3 accetta effetti audio.</translation>
    </message>
    <message>
        <source>Plugin Not Added</source>
        <translation>Plugin non aggiunto</translation>
    </message>
    <message>
        <source>The plugin &quot;%1&quot; is not added to the rack: %2.</source>
        <translation>Il plugin «%1» non viene aggiunto al rack: %2.</translation>
    </message>
    <message>
        <source>%1 (not active: %2)</source>
        <translation>%1 (non attivo: %2)</translation>
    </message>
    <message>
        <source>%1 (not loaded: it froze ORVIX)</source>
        <translation>%1 (non caricato: ha bloccato ORVIX)</translation>
    </message>
    <message>
        <source>%1 (sent broken audio: replaced by silence)</source>
        <translation>%1 (ha inviato audio danneggiato: sostituito dal silenzio)</translation>
    </message>
    <message>
        <source>On: %1</source>
        <translation>On: %1</translation>
    </message>
</context>
<context>
    <name>EncoderWindow</name>
    <message>
        <source>ORVIX Encoder Manager</source>
        <translation>Gestore encoder ORVIX</translation>
    </message>
    <message>
        <source>Encoder List</source>
        <translation>Elenco encoder</translation>
    </message>
    <message>
        <source>Sort by name (A-Z)</source>
        <translation>Ordina per nome (A-Z)</translation>
    </message>
    <message>
        <source>Sort encoders by name (A-Z)</source>
        <translation>Ordina gli encoder per nome (A-Z)</translation>
    </message>
    <message>
        <source>Sort by name (Z-A)</source>
        <translation>Ordina per nome (Z-A)</translation>
    </message>
    <message>
        <source>Sort encoders by name (Z-A)</source>
        <translation>Ordina gli encoder per nome (Z-A)</translation>
    </message>
    <message>
        <source>Encoders</source>
        <translation>Encoder</translation>
    </message>
    <message>
        <source>Add new encoder</source>
        <translation>Aggiungi nuovo encoder</translation>
    </message>
    <message>
        <source>Add encoder</source>
        <translation>Aggiungi encoder</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Duplicate the selected encoder</source>
        <translation>Duplica l’encoder selezionato</translation>
    </message>
    <message>
        <source>Duplicate encoder</source>
        <translation>Duplica encoder</translation>
    </message>
    <message>
        <source>Delete selected encoder</source>
        <translation>Elimina l’encoder selezionato</translation>
    </message>
    <message>
        <source>Delete encoder</source>
        <translation>Elimina encoder</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Ripristina predefiniti</translation>
    </message>
    <message>
        <source>Encoder Settings</source>
        <translation>Impostazioni encoder</translation>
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
        <translation>Impostazioni codec</translation>
    </message>
    <message>
        <source>Bit Rate</source>
        <translation>Bitrate</translation>
    </message>
    <message>
        <source>Encoding Sample Rate</source>
        <translation>Frequenza di campionamento di codifica</translation>
    </message>
    <message>
        <source>Encoding Mode</source>
        <translation>Modalità di codifica</translation>
    </message>
    <message>
        <source>CBR (default)</source>
        <translation>CBR (predefinito)</translation>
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
        <translation>Qualità di codifica</translation>
    </message>
    <message>
        <source>0 (best)</source>
        <translation>0 (migliore)</translation>
    </message>
    <message>
        <source>3 (default)</source>
        <translation>3 (predefinito)</translation>
    </message>
    <message>
        <source>9 (worst)</source>
        <translation>9 (peggiore)</translation>
    </message>
    <message>
        <source>Stereo Mode</source>
        <translation>Modalità stereo</translation>
    </message>
    <message>
        <source>Auto (default)</source>
        <translation>Auto (predefinito)</translation>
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
        <translation>Qualità</translation>
    </message>
    <message>
        <source>VBR quality</source>
        <translation>Qualità VBR</translation>
    </message>
    <message>
        <source>4 (default)</source>
        <translation>4 (predefinito)</translation>
    </message>
    <message>
        <source>32 kbps (default)</source>
        <translation>32 kbps (predefinito)</translation>
    </message>
    <message>
        <source>Strictly enforce minimum bit rate (-F option of the lame encoder)</source>
        <translation>Imponi rigorosamente il bitrate minimo (opzione -F dell’encoder lame)</translation>
    </message>
    <message>
        <source>Force minimum VBR bit rate</source>
        <translation>Imponi il bitrate VBR minimo</translation>
    </message>
    <message>
        <source>Force</source>
        <translation>Imponi</translation>
    </message>
    <message>
        <source>320 kbps (default)</source>
        <translation>320 kbps (predefinito)</translation>
    </message>
    <message>
        <source>Lowpass (kHz)</source>
        <translation>Passa-basso (kHz)</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequenza</translation>
    </message>
    <message>
        <source>Enable lowpass frequency</source>
        <translation>Abilita la frequenza del passa-basso</translation>
    </message>
    <message>
        <source>Lowpass frequency in kHz</source>
        <translation>Frequenza del passa-basso in kHz</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Larghezza</translation>
    </message>
    <message>
        <source>Enable lowpass width</source>
        <translation>Abilita la larghezza del passa-basso</translation>
    </message>
    <message>
        <source>Lowpass width in kHz</source>
        <translation>Larghezza del passa-basso in kHz</translation>
    </message>
    <message>
        <source>Highpass (kHz)</source>
        <translation>Passa-alto (kHz)</translation>
    </message>
    <message>
        <source>Enable highpass frequency</source>
        <translation>Abilita la frequenza del passa-alto</translation>
    </message>
    <message>
        <source>Highpass frequency in kHz</source>
        <translation>Frequenza del passa-alto in kHz</translation>
    </message>
    <message>
        <source>Enable highpass width</source>
        <translation>Abilita la larghezza del passa-alto</translation>
    </message>
    <message>
        <source>Highpass width in kHz</source>
        <translation>Larghezza del passa-alto in kHz</translation>
    </message>
    <message>
        <source>Encoding mode</source>
        <translation>Modalità di codifica</translation>
    </message>
    <message>
        <source>Afterburner</source>
        <translation>Afterburner</translation>
    </message>
    <message>
        <source>On (default)</source>
        <translation>On (predefinito)</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profilo</translation>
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
        <translation>Larghezza di banda manuale</translation>
    </message>
    <message>
        <source>Manual bandwidth</source>
        <translation>Larghezza di banda manuale</translation>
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
        <translation>VBR (predefinito)</translation>
    </message>
    <message>
        <source>0 (worst)</source>
        <translation>0 (peggiore)</translation>
    </message>
    <message>
        <source>10 (best, default)</source>
        <translation>10 (migliore, predefinito)</translation>
    </message>
    <message>
        <source>Optimized for</source>
        <translation>Ottimizzato per</translation>
    </message>
    <message>
        <source>Music (default)</source>
        <translation>Musica (predefinito)</translation>
    </message>
    <message>
        <source>Speech</source>
        <translation>Parlato</translation>
    </message>
    <message>
        <source>Max. Bandwidth</source>
        <translation>Larghezza di banda max.</translation>
    </message>
    <message>
        <source>4 kHz (worst)</source>
        <translation>4 kHz (peggiore)</translation>
    </message>
    <message>
        <source>20 kHz (best, default)</source>
        <translation>20 kHz (migliore, predefinito)</translation>
    </message>
    <message>
        <source>VBR Quality</source>
        <translation>Qualità VBR</translation>
    </message>
    <message>
        <source>1.0 (best, default)</source>
        <translation>1,0 (migliore, predefinito)</translation>
    </message>
    <message>
        <source>0.0 (worst)</source>
        <translation>0,0 (peggiore)</translation>
    </message>
    <message>
        <source>ABR Min. Bit Rate</source>
        <translation>Bitrate min. ABR</translation>
    </message>
    <message>
        <source>ABR Max. Bit Rate</source>
        <translation>Bitrate max. ABR</translation>
    </message>
    <message>
        <source>Bit Depth</source>
        <translation>Profondità di bit</translation>
    </message>
    <message>
        <source>16 bit (default)</source>
        <translation>16 bit (predefinito)</translation>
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
        <translation>Nota: gli encoder WAV sono disponibili solo per la registrazione.</translation>
    </message>
    <message>
        <source>Validate settings</source>
        <translation>Convalida impostazioni</translation>
    </message>
    <message>
        <source>Validate Settings</source>
        <translation>Convalida impostazioni</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Save &amp;&amp; Close</source>
        <translation>Salva &amp;&amp; chiudi</translation>
    </message>
    <message>
        <source>Making changes to Encoder settings is not allowed while streaming or recording.</source>
        <translation>Non è possibile modificare le impostazioni degli encoder durante lo streaming o la registrazione.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Encoder cannot be renamed or deleted because it is used for Station %1.</source>
        <translation>Impossibile rinominare o eliminare l’encoder perché è usato dalla stazione %1.</translation>
    </message>
    <message>
        <source>Encoder cannot be renamed or deleted because it is used for recording.</source>
        <translation>Impossibile rinominare o eliminare l’encoder perché è usato per la registrazione.</translation>
    </message>
    <message>
        <source>Encoder name cannot be empty.</source>
        <translation>Il nome dell’encoder non può essere vuoto.</translation>
    </message>
    <message>
        <source>Encoder name %1 already exists.</source>
        <translation>Il nome encoder %1 esiste già.</translation>
    </message>
    <message>
        <source>At least one Encoder is required.</source>
        <translation>È necessario almeno un encoder.</translation>
    </message>
    <message>
        <source>%1 deleted. Selected: %2</source>
        <translation>%1 eliminato. Selezionato: %2</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>This will restore the default encoders. Are you sure you want to continue?</source>
        <translation>Verranno ripristinati gli encoder predefiniti. Vuoi davvero continuare?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>The encoder settings could not be saved:

%1</source>
        <translation>Non è stato possibile salvare le impostazioni dell’encoder:

%1</translation>
    </message>
    <message>
        <source>Please enter a valid value between 0.001 kHz and 50 kHz for the MP3 low pass frequency or disable the setting.</source>
        <translation>Inserisci un valore valido tra 0,001 kHz e 50 kHz per la frequenza del passa-basso MP3 oppure disattiva l’impostazione.</translation>
    </message>
    <message>
        <source>Please enter a valid value between 0.001 kHz and 16 kHz for the MP3 low pass width or disable the setting.</source>
        <translation>Inserisci un valore valido tra 0,001 kHz e 16 kHz per la larghezza del passa-basso MP3 oppure disattiva l’impostazione.</translation>
    </message>
    <message>
        <source>Please enter a valid value between 0.001 kHz and 50 kHz for the MP3 high pass frequency or disable the setting.</source>
        <translation>Inserisci un valore valido tra 0,001 kHz e 50 kHz per la frequenza del passa-alto MP3 oppure disattiva l’impostazione.</translation>
    </message>
    <message>
        <source>Please enter a valid value between 0.001 kHz and 16 kHz for the MP3 high pass width or disable the setting.</source>
        <translation>Inserisci un valore valido tra 0,001 kHz e 16 kHz per la larghezza del passa-alto MP3 oppure disattiva l’impostazione.</translation>
    </message>
    <message>
        <source>The bandwidth must be less than half of the sample rate.</source>
        <translation>La larghezza di banda deve essere inferiore alla metà della frequenza di campionamento.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>The AAC library detects the optimal bandwidth automatically.

Only experts should set the bandwidth manually.</source>
        <translation>La libreria AAC rileva automaticamente la larghezza di banda ottimale.

Solo gli esperti dovrebbero impostare manualmente la larghezza di banda.</translation>
    </message>
    <message>
        <source>Error while setting up %1 encoder</source>
        <translation>Errore durante la configurazione dell’encoder %1</translation>
    </message>
    <message>
        <source>Failed to initialize %1 encoder</source>
        <translation>Inizializzazione dell’encoder %1 non riuscita</translation>
    </message>
    <message>
        <source>Validation result

</source>
        <translation>Risultato della convalida

</translation>
    </message>
    <message>
        <source>Issue %1:
</source>
        <translation>Problema %1:
</translation>
    </message>
    <message>
        <source>The encoder library did not report the sample rate it will use.
%1

</source>
        <translation>La libreria di codifica non ha indicato la frequenza di campionamento che userà.
%1

</translation>
    </message>
    <message>
        <source>The selected sample rate is not compatible with the current codec settings. </source>
        <translation>La frequenza di campionamento selezionata non è compatibile con le impostazioni attuali del codec. </translation>
    </message>
    <message>
        <source>As a result, the encoder library will use %1 Hz instead of the selected %2 Hz.
</source>
        <translation>Di conseguenza, la libreria di codifica userà %1 Hz invece dei %2 Hz selezionati.
</translation>
    </message>
    <message>
        <source>Choosing a higher bit rate may resolve this.

</source>
        <translation>Scegliere un bitrate più alto potrebbe risolvere il problema.

</translation>
    </message>
    <message>
        <source>Choosing a lower bit rate may resolve this.

</source>
        <translation>Scegliere un bitrate più basso potrebbe risolvere il problema.

</translation>
    </message>
    <message>
        <source>The encoder library did not report the bit rate it will use.
%1

</source>
        <translation>La libreria di codifica non ha indicato il bitrate che userà.
%1

</translation>
    </message>
    <message>
        <source>The selected bit rate is not compatible with the current codec settings. </source>
        <translation>Il bitrate selezionato non è compatibile con le impostazioni attuali del codec. </translation>
    </message>
    <message>
        <source>As a result, the encoder library will use %1 kbps instead of the selected %2 kbps.
</source>
        <translation>Di conseguenza, la libreria di codifica userà %1 kbps invece dei %2 kbps selezionati.
</translation>
    </message>
    <message>
        <source>Choosing a higher encoding sample rate may resolve this.

</source>
        <translation>Scegliere una frequenza di campionamento di codifica più alta potrebbe risolvere il problema.

</translation>
    </message>
    <message>
        <source>Choosing a lower encoding sample rate may resolve this.

</source>
        <translation>Scegliere una frequenza di campionamento di codifica più bassa potrebbe risolvere il problema.

</translation>
    </message>
    <message>
        <source>Please note:
</source>
        <translation>Nota:
</translation>
    </message>
    <message>
        <source>The selected encoding sample rate (%1 Hz) differs from the audio device sample rate (%2 Hz) (Settings-&gt;Audio-&gt;Sample Rate).
</source>
        <translation>La frequenza di campionamento di codifica selezionata (%1 Hz) è diversa da quella del dispositivo audio (%2 Hz) (Impostazioni-&gt;Audio-&gt;Frequenza di campionamento).
</translation>
    </message>
    <message>
        <source>This is not a problem, but you&apos;ll get the best performance and audio quality when the encoding sample rate matches the audio device sample rate.

</source>
        <translation>Non è un problema, ma otterrai le migliori prestazioni e la migliore qualità audio quando la frequenza di campionamento di codifica corrisponde a quella del dispositivo audio.

</translation>
    </message>
    <message>
        <source>The selected ABR min bit rate is greater than the selected ABR max bit rate.
</source>
        <translation>Il bitrate min. ABR selezionato è superiore al bitrate max. ABR selezionato.
</translation>
    </message>
    <message>
        <source>The selected bit rate should range between the selected ABR min and max bit rates.
</source>
        <translation>Il bitrate selezionato deve essere compreso tra i bitrate ABR min. e max. selezionati.
</translation>
    </message>
    <message>
        <source>All settings are valid.
</source>
        <translation>Tutte le impostazioni sono valide.
</translation>
    </message>
    <message>
        <source>Validation result</source>
        <translation>Risultato della convalida</translation>
    </message>
    <message>
        <source>New Encoder</source>
        <translation>Nuovo encoder</translation>
    </message>
    <message>
        <source>Minimum Bit Rate</source>
        <translation>Bitrate minimo</translation>
    </message>
    <message>
        <source>Maximum Bit Rate</source>
        <translation>Bitrate massimo</translation>
    </message>
</context>
<context>
    <name>FileAdder</name>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Could not open M3U file:
%1</source>
        <translation>Impossibile aprire il file M3U:
%1</translation>
    </message>
    <message>
        <source>M3U Files (*.m3u *.m3u8);;All Files (*)</source>
        <translation>File M3U (*.m3u *.m3u8);;Tutti i file (*)</translation>
    </message>
    <message numerus="yes">
        <source>%n remote URL(s)</source>
        <translation>
            <numerusform>%n URL remoto</numerusform>
            <numerusform>%n URL remoti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n missing file(s)</source>
        <translation>
            <numerusform>%n file mancante</numerusform>
            <numerusform>%n file mancanti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n non-audio item(s)</source>
        <translation>
            <numerusform>%n elemento non audio</numerusform>
            <numerusform>%n elementi non audio</numerusform>
        </translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Skipping %1.</source>
        <translation>%1 ignorati.</translation>
    </message>
    <message>
        <source>The M3U file contains no local audio files.</source>
        <translation>Il file M3U non contiene file audio locali.</translation>
    </message>
    <message>
        <source>Skipped: %1.</source>
        <translation>Ignorati: %1.</translation>
    </message>
    <message>
        <source>Add Playlist (M3U)</source>
        <translation>Aggiungi playlist (M3U)</translation>
    </message>
    <message>
        <source>New Show from Playlist (M3U)</source>
        <translation>Nuovo show da playlist (M3U)</translation>
    </message>
    <message>
        <source>Add Playlist (M3U) to Show</source>
        <translation>Aggiungi playlist (M3U) allo show</translation>
    </message>
    <message>
        <source>Adding the playlist was cancelled.</source>
        <translation>L’aggiunta della playlist è stata annullata.</translation>
    </message>
    <message>
        <source>None of the files in the playlist could be added.</source>
        <translation>Non è stato possibile aggiungere nessuno dei file della playlist.</translation>
    </message>
    <message numerus="yes">
        <source>New show from playlist: %n track(s).</source>
        <translation>
            <numerusform>Nuovo show da playlist: %n brano.</numerusform>
            <numerusform>Nuovo show da playlist: %n brani.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Added %n track(s) to Show List.</source>
        <translation>
            <numerusform>%n brano aggiunto alla scaletta.</numerusform>
            <numerusform>%n brani aggiunti alla scaletta.</numerusform>
        </translation>
    </message>
    <message>
        <source>Adding Files</source>
        <translation>Aggiunta di file</translation>
    </message>
    <message>
        <source>Tracks are being copied into the library. Please wait for that to finish (or cancel it) before adding more.</source>
        <translation>È in corso la copia di brani nella libreria. Attendi il termine (o annulla l’operazione) prima di aggiungerne altri.</translation>
    </message>
    <message>
        <source>Files are already being added. Please wait for that to finish (or cancel it) before adding more.</source>
        <translation>È già in corso l’aggiunta di file. Attendi il termine (o annulla l’operazione) prima di aggiungerne altri.</translation>
    </message>
    <message>
        <source>The audio library is not available at the moment:
%1

If it is on an external drive, connect the drive and try again.</source>
        <translation>La libreria audio non è disponibile al momento:
%1

Se si trova su un’unità esterna, collega l’unità e riprova.</translation>
    </message>
    <message>
        <source>Failed to open the audio library.</source>
        <translation>Impossibile aprire la libreria audio.</translation>
    </message>
    <message>
        <source>This will copy about %1 into the library folder.</source>
        <translation>Verranno copiati circa %1 nella cartella della libreria.</translation>
    </message>
    <message>
        <source>Only %1 of free space is available there.</source>
        <translation>Lì sono disponibili solo %1 di spazio libero.</translation>
    </message>
    <message>
        <source>If you do not want to copy your files, choose Cancel and select &quot;Play files from their original location&quot; in the Settings under Audio Player, Adding Files.</source>
        <translation>Se non vuoi copiare i file, scegli Annulla e seleziona «Riproduci i file dalla posizione originale» nelle Impostazioni, sotto Lettore audio, Aggiunta di file.</translation>
    </message>
    <message>
        <source>This message is only shown once.</source>
        <translation>Questo messaggio viene mostrato una sola volta.</translation>
    </message>
    <message>
        <source>Copy Files into Library</source>
        <translation>Copia file nella libreria</translation>
    </message>
    <message>
        <source>Copy Files</source>
        <translation>Copia file</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>Preparazione...</translation>
    </message>
    <message>
        <source>Copying into the library: %1 (%2 of %3)</source>
        <translation>Copia nella libreria: %1 (%2 di %3)</translation>
    </message>
    <message>
        <source>Adding from original location: %1 (%2 of %3)</source>
        <translation>Aggiunta dalla posizione originale: %1 (%2 di %3)</translation>
    </message>
    <message numerus="yes">
        <source>%n track(s) added, copied into the library.</source>
        <translation>
            <numerusform>%n brano aggiunto, copiato nella libreria.</numerusform>
            <numerusform>%n brani aggiunti, copiati nella libreria.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n track(s) added, playing from original location.</source>
        <translation>
            <numerusform>%n brano aggiunto, riprodotto dalla posizione originale.</numerusform>
            <numerusform>%n brani aggiunti, riprodotti dalla posizione originale.</numerusform>
        </translation>
    </message>
    <message>
        <source>No new tracks added.</source>
        <translation>Nessun nuovo brano aggiunto.</translation>
    </message>
    <message>
        <source> %1 failed.</source>
        <translation> %1 non riusciti.</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more.</source>
        <translation>
            <numerusform>... e %n altro.</numerusform>
            <numerusform>... e altri %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be added to the library.</source>
        <translation>
            <numerusform>Non è stato possibile aggiungere %n file alla libreria.</numerusform>
            <numerusform>Non è stato possibile aggiungere %n file alla libreria.</numerusform>
        </translation>
    </message>
    <message>
        <source>Files could not be copied into the library folder. Check that the folder is available and has enough free space:
%1</source>
        <translation>Impossibile copiare i file nella cartella della libreria. Verifica che la cartella sia disponibile e abbia spazio libero sufficiente:
%1</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Aggiungi file</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Aggiungi cartella</translation>
    </message>
    <message>
        <source>Could not add %1 to the library: %2</source>
        <translation>Impossibile aggiungere %1 alla libreria: %2</translation>
    </message>
    <message>
        <source>The audio library is not available.</source>
        <translation>La libreria audio non è disponibile.</translation>
    </message>
    <message>
        <source>Audio Files (*.mp3 *.flac *.wav *.aac *.ogg *.m4a *.opus *.wma *.aiff *.aif *.alac *.ape *.wv);;All Files (*)</source>
        <translation>File audio (*.mp3 *.flac *.wav *.aac *.ogg *.m4a *.opus *.wma *.aiff *.aif *.alac *.ape *.wv);;Tutti i file (*)</translation>
    </message>
    <message numerus="yes">
        <source> %n duplicate(s) skipped.</source>
        <translation>
            <numerusform> %n duplicato ignorato.</numerusform>
            <numerusform> %n duplicati ignorati.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) past the first %1</source>
        <translation>
            <numerusform>%n elemento oltre i primi %1</numerusform>
            <numerusform>%n elementi oltre i primi %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>InstanceDirectoryCreator</name>
    <message>
        <source>Audio Player library</source>
        <translation>Libreria del lettore audio</translation>
    </message>
    <message>
        <source>How should the new instance start its Audio Player library?</source>
        <translation>Come deve iniziare la nuova istanza la sua libreria del lettore audio?</translation>
    </message>
    <message>
        <source>You can give the new instance a copy of your current library, or let it start with an empty one.

If you copy it, the new instance begins with all the tracks you have now, but from then on the two libraries are independent - adding, editing or removing tracks in one no longer affects the other.

A copy uses the audio files where your current library keeps them, so making a copy does not duplicate your audio and does not use extra disk space. An empty library keeps the files it copies in the new instance&apos;s folder.</source>
        <translation>Puoi dare alla nuova istanza una copia della libreria attuale oppure farla partire con una libreria vuota.

Se la copi, la nuova istanza inizia con tutti i brani che hai ora, ma da quel momento le due librerie sono indipendenti: aggiungere, modificare o rimuovere brani in una non influisce più sull’altra.

Una copia usa i file audio dove li tiene la libreria attuale, quindi non duplica l’audio e non occupa spazio su disco aggiuntivo. Una libreria vuota conserva i file che copia nella cartella della nuova istanza.</translation>
    </message>
    <message>
        <source>Copy current library</source>
        <translation>Copia la libreria attuale</translation>
    </message>
    <message>
        <source>Start with empty library</source>
        <translation>Inizia con una libreria vuota</translation>
    </message>
    <message>
        <source>Create instance directory</source>
        <translation>Crea cartella di istanza</translation>
    </message>
    <message>
        <source>The chosen folder is ORVIX&apos;s own configuration folder. Pick a different (preferably empty) folder so the new instance has its own isolated files.</source>
        <translation>La cartella scelta è la cartella di configurazione di ORVIX stesso. Scegli una cartella diversa (preferibilmente vuota) in modo che la nuova istanza abbia i propri file separati.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already contains a ORVIX.ini file.

Continue and overwrite it with a copy of the current configuration?</source>
        <translation>«%1» contiene già un file ORVIX.ini.

Continuare e sovrascriverlo con una copia della configurazione attuale?</translation>
    </message>
    <message>
        <source>Failed to copy %1 to %2.</source>
        <translation>Copia di %1 in %2 non riuscita.</translation>
    </message>
    <message>
        <source>Some passwords could not be copied to the new instance. Enter them again there.</source>
        <translation>Non è stato possibile copiare alcune password nella nuova istanza. Inseriscile di nuovo lì.</translation>
    </message>
    <message>
        <source>Some VST3 plugin state files could not be copied.</source>
        <translation>Non è stato possibile copiare alcuni file di stato dei plugin VST3.</translation>
    </message>
    <message>
        <source>The settings password file %1 could not be copied. The new instance starts without password protection.</source>
        <translation>Non è stato possibile copiare il file della password delle impostazioni %1. La nuova istanza si avvia senza protezione con password.</translation>
    </message>
    <message>
        <source>The Audio Player library database could not be copied. The new instance will start with an empty library.</source>
        <translation>Non è stato possibile copiare il database della libreria del lettore audio. La nuova istanza si avvierà con una libreria vuota.</translation>
    </message>
    <message>
        <source>The instance files were copied to:

%1

but the launcher could not be written there. Start ORVIX with -d and this folder instead.</source>
        <translation>I file dell’istanza sono stati copiati in:

%1

ma non è stato possibile scrivere lì il programma di avvio. Avvia invece ORVIX con -d e questa cartella.</translation>
    </message>
    <message>
        <source>Instance directory created</source>
        <translation>Cartella di istanza creata</translation>
    </message>
    <message>
        <source>A new ORVIX instance was prepared in:

%1

Double-click &quot;%2&quot; inside that folder to start ORVIX using the new instance.

Tip: you can keep the original ORVIX running at the same time - the new instance keeps its own configuration, logs and database in this folder.</source>
        <translation>Una nuova istanza di ORVIX è stata preparata in:

%1

Fai doppio clic su «%2» in quella cartella per avviare ORVIX con la nuova istanza.

Suggerimento: puoi tenere in esecuzione contemporaneamente l’ORVIX originale; la nuova istanza conserva configurazione, log e database propri in questa cartella.</translation>
    </message>
</context>
<context>
    <name>InstanceLock</name>
    <message>
        <source>ORVIX is already running.

You can&apos;t start a second copy from the same folder - running two copies on the same configuration and library leads to inconsistent behaviour.

To run more than one ORVIX at the same time, open the running ORVIX and choose File -&gt; Create instance directory... to set up a separate instance, then launch that.</source>
        <translation>ORVIX è già in esecuzione.

Non puoi avviare una seconda copia dalla stessa cartella: due copie sulla stessa configurazione e libreria causano un comportamento incoerente.

Per eseguire più ORVIX contemporaneamente, apri l’ORVIX in esecuzione e scegli File -&gt; Crea cartella di istanza... per configurare un’istanza separata, quindi avviala.</translation>
    </message>
    <message>
        <source>Another ORVIX instance is already using:
%1</source>
        <translation>Un’altra istanza di ORVIX sta già usando:
%1</translation>
    </message>
    <message>
        <source>Could not acquire instance lock at:
%1</source>
        <translation>Impossibile ottenere il blocco dell’istanza in:
%1</translation>
    </message>
</context>
<context>
    <name>KeyringNotice</name>
    <message>
        <source>The password of server &quot;%1&quot;</source>
        <translation>La password del server «%1»</translation>
    </message>
    <message>
        <source>The bearer token of server &quot;%1&quot;</source>
        <translation>Il token bearer del server «%1»</translation>
    </message>
    <message>
        <source>The stream key of server &quot;%1&quot;</source>
        <translation>La chiave di streaming del server «%1»</translation>
    </message>
    <message>
        <source>The password in the RTMP URL of server &quot;%1&quot;</source>
        <translation>La password nell’URL RTMP del server «%1»</translation>
    </message>
    <message>
        <source>The password in the listeners URL of server &quot;%1&quot;</source>
        <translation>La password nell’URL degli ascoltatori del server «%1»</translation>
    </message>
    <message>
        <source>The link password</source>
        <translation>La password del collegamento</translation>
    </message>
    <message>
        <source>The e-mail password of the notifications</source>
        <translation>La password e-mail delle notifiche</translation>
    </message>
    <message>
        <source>The password in the song-update URL</source>
        <translation>La password nell’URL di aggiornamento del brano</translation>
    </message>
    <message>
        <source>The web remote password</source>
        <translation>La password del telecomando web</translation>
    </message>
    <message>
        <source>The password of the web remote account</source>
        <translation>La password dell’account del telecomando web</translation>
    </message>
    <message>
        <source>The password in a notification URL</source>
        <translation>La password in un URL di notifica</translation>
    </message>
    <message>
        <source>The desktop&apos;s keyring is locked. These saved passwords wait for it to be unlocked:
%1

ORVIX asks for it again when you go live or open the Server Manager.</source>
        <translation>Il portachiavi del desktop è bloccato. Queste password salvate attendono che venga sbloccato:
%1

ORVIX lo chiede di nuovo quando vai in onda o apri il Gestore server.</translation>
    </message>
    <message>
        <source>These saved passwords are in the desktop&apos;s keyring, which this session cannot reach:
%1

They are kept as they are, for a start in a session with the keyring.</source>
        <translation>Queste password salvate sono nel portachiavi del desktop, che questa sessione non può raggiungere:
%1

Vengono conservate così come sono, per un avvio in una sessione con il portachiavi.</translation>
    </message>
    <message>
        <source>These saved passwords cannot be opened: the key file beside the settings file is missing or is not theirs:
%1

They are kept as they are, for when the key file is back.</source>
        <translation>Queste password salvate non si possono aprire: il file chiave accanto al file delle impostazioni manca o non è il loro:
%1

Vengono conservate così come sono, per quando il file chiave tornerà.</translation>
    </message>
    <message>
        <source>The desktop&apos;s secret store no longer holds these saved passwords:
%1

They stay empty until they are entered again in the settings.</source>
        <translation>Il portachiavi del desktop non contiene più queste password salvate:
%1

Restano vuote finché non vengono reinserite nelle impostazioni.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
</context>
<context>
    <name>LibraryConsolidation</name>
    <message>
        <source>Copy into Library</source>
        <translation>Copia nella libreria</translation>
    </message>
    <message>
        <source>Files are already being added or copied. Please wait for that to finish (or cancel it) first.</source>
        <translation>È già in corso l’aggiunta o la copia di file. Attendi prima il termine (o annulla l’operazione).</translation>
    </message>
    <message>
        <source>Failed to open the audio library.</source>
        <translation>Impossibile aprire la libreria audio.</translation>
    </message>
    <message>
        <source>There is not enough free space for the library folder.

Needed: %1
Available: %2</source>
        <translation>Lo spazio libero per la cartella della libreria non è sufficiente.

Necessario: %1
Disponibile: %2</translation>
    </message>
    <message numerus="yes">
        <source>Copy %n track(s) (%1) into the library folder?

Afterwards they no longer depend on the original files, which are left untouched.</source>
        <translation>
            <numerusform>Copiare %n brano (%1) nella cartella della libreria?

In seguito non dipenderà più dal file originale, che resta invariato.</numerusform>
            <numerusform>Copiare %n brani (%1) nella cartella della libreria?

In seguito non dipenderanno più dai file originali, che restano invariati.</numerusform>
        </translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>Preparazione...</translation>
    </message>
    <message>
        <source>Copying %1 of %2
%3</source>
        <translation>Copia di %1 di %2
%3</translation>
    </message>
    <message numerus="yes">
        <source>%n track(s) copied into the library.</source>
        <translation>
            <numerusform>%n brano copiato nella libreria.</numerusform>
            <numerusform>%n brani copiati nella libreria.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n track(s) skipped because the file was not found.</source>
        <translation>
            <numerusform>%n brano ignorato perché il file non è stato trovato.</numerusform>
            <numerusform>%n brani ignorati perché il file non è stato trovato.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n track(s) could not be copied.</source>
        <translation>
            <numerusform>Non è stato possibile copiare %n brano.</numerusform>
            <numerusform>Non è stato possibile copiare %n brani.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LibraryDragDrop</name>
    <message>
        <source>These tracks belong to another library and cannot be added here.</source>
        <translation>Questi brani appartengono a un’altra libreria e non possono essere aggiunti qui.</translation>
    </message>
    <message>
        <source>Added &quot;%1&quot; to Show List.</source>
        <translation>«%1» aggiunto alla scaletta.</translation>
    </message>
    <message numerus="yes">
        <source>Added %n track(s) to Show List.</source>
        <translation>
            <numerusform>%n brano aggiunto alla scaletta.</numerusform>
            <numerusform>%n brani aggiunti alla scaletta.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LibraryItemDelegate</name>
    <message>
        <source>Loaded on Deck A and Deck B</source>
        <translation>Caricato su Deck A e Deck B</translation>
    </message>
    <message>
        <source>Loaded on Deck A</source>
        <translation>Caricato su Deck A</translation>
    </message>
    <message>
        <source>Loaded on Deck B</source>
        <translation>Caricato su Deck B</translation>
    </message>
</context>
<context>
    <name>LibraryMaintenance</name>
    <message numerus="yes">
        <source>Scanning metadata for %n track(s)...</source>
        <translation>
            <numerusform>Scansione dei metadati di %n brano...</numerusform>
            <numerusform>Scansione dei metadati di %n brani...</numerusform>
        </translation>
    </message>
    <message>
        <source>Metadata scan complete.</source>
        <translation>Scansione dei metadati completata.</translation>
    </message>
    <message>
        <source>Locate Missing Tracks</source>
        <translation>Individua brani mancanti</translation>
    </message>
    <message numerus="yes">
        <source>%n track(s) can&apos;t be found in:
%1

Where is this folder now?</source>
        <translation>
            <numerusform>%n brano non trovato in:
%1

Dove si trova ora questa cartella?</numerusform>
            <numerusform>%n brani non trovati in:
%1

Dove si trova ora questa cartella?</numerusform>
        </translation>
    </message>
    <message>
        <source>Choose Folder...</source>
        <translation>Scegli cartella...</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Salta</translation>
    </message>
    <message>
        <source>Locate folder %1</source>
        <translation>Individua cartella %1</translation>
    </message>
    <message>
        <source>None of the checked tracks were found in
%1

This does not look like the folder you are looking for. Use it anyway?</source>
        <translation>Nessuno dei brani verificati è stato trovato in
%1

Non sembra la cartella che stai cercando. Usarla comunque?</translation>
    </message>
    <message>
        <source>Music folder relocated to %1.</source>
        <translation>Cartella musicale spostata in %1.</translation>
    </message>
    <message>
        <source>None of the missing tracks were found in
%1</source>
        <translation>Nessuno dei brani mancanti è stato trovato in
%1</translation>
    </message>
    <message numerus="yes">
        <source>%n track(s) located.</source>
        <translation>
            <numerusform>%n brano individuato.</numerusform>
            <numerusform>%n brani individuati.</numerusform>
        </translation>
    </message>
    <message>
        <source>The audio library is available again.</source>
        <translation>La libreria audio è di nuovo disponibile.</translation>
    </message>
</context>
<context>
    <name>LibraryManager</name>
    <message>
        <source>The music folder is not part of the library.</source>
        <translation>La cartella musicale non fa parte della libreria.</translation>
    </message>
    <message>
        <source>No folder selected.</source>
        <translation>Nessuna cartella selezionata.</translation>
    </message>
    <message>
        <source>The selected folder overlaps with the music folder %1.</source>
        <translation>La cartella selezionata si sovrappone alla cartella musicale %1.</translation>
    </message>
    <message>
        <source>Tracks are being added or copied; try again when that has finished.</source>
        <translation>È in corso l’aggiunta o la copia di brani; riprova al termine.</translation>
    </message>
    <message>
        <source>The library folder %1 is also used by the library in %2. Nothing was deleted: that library&apos;s tracks may rely on the files.</source>
        <translation>La cartella di libreria %1 è usata anche dalla libreria in %2. Non è stato eliminato nulla: i brani di quella libreria potrebbero dipendere dai file.</translation>
    </message>
    <message>
        <source>Failed to open library</source>
        <translation>Impossibile aprire la libreria</translation>
    </message>
    <message>
        <source>URL is empty</source>
        <translation>L’URL è vuoto</translation>
    </message>
    <message>
        <source>URL already exists in library</source>
        <translation>L’URL è già presente nella libreria</translation>
    </message>
    <message>
        <source>Failed to insert URL track: </source>
        <translation>Impossibile inserire la traccia URL: </translation>
    </message>
    <message>
        <source>The user name and password of the URL could not be stored protected</source>
        <translation>Non è stato possibile salvare in forma protetta il nome utente e la password dell’URL</translation>
    </message>
</context>
<context>
    <name>LibraryTableController</name>
    <message numerus="yes">
        <source>%n result(s) found.</source>
        <translation>
            <numerusform>%n risultato trovato.</numerusform>
            <numerusform>%n risultati trovati.</numerusform>
        </translation>
    </message>
    <message>
        <source>Scanning metadata: %1 of %2</source>
        <translation>Scansione metadati: %1 di %2</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>File non trovato: %1</translation>
    </message>
    <message>
        <source>File Not Found</source>
        <translation>File non trovato</translation>
    </message>
    <message>
        <source>The file could not be found:
%1</source>
        <translation>Impossibile trovare il file:
%1</translation>
    </message>
    <message numerus="yes">
        <source>%n track(s) | Total: %1</source>
        <translation>
            <numerusform>%n brano | Totale: %1</numerusform>
            <numerusform>%n brani | Totale: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LibraryTrackActions</name>
    <message>
        <source>Load to Deck A</source>
        <translation>Carica su Deck A</translation>
    </message>
    <message>
        <source>Load to Deck B</source>
        <translation>Carica su Deck B</translation>
    </message>
    <message>
        <source>Load to Sound Board</source>
        <translation>Carica nella soundboard</translation>
    </message>
    <message>
        <source>Bank %1</source>
        <translation>Banco %1</translation>
    </message>
    <message>
        <source>Pad %1 (empty)</source>
        <translation>Pad %1 (vuoto)</translation>
    </message>
    <message>
        <source>Pad %1: %2</source>
        <translation>Pad %1: %2</translation>
    </message>
    <message>
        <source>Add to Show List</source>
        <translation>Aggiungi alla scaletta</translation>
    </message>
    <message>
        <source>Track Properties...</source>
        <translation>Proprietà del brano...</translation>
    </message>
    <message>
        <source>Copy into Library...</source>
        <translation>Copia nella libreria...</translation>
    </message>
    <message>
        <source>Copy the files of tracks played from their original location into the library folder</source>
        <translation>Copia nella cartella della libreria i file dei brani riprodotti dalla posizione originale</translation>
    </message>
    <message>
        <source>Show in Explorer</source>
        <translation>Mostra in Esplora risorse</translation>
    </message>
    <message>
        <source>Locate File...</source>
        <translation>Individua file...</translation>
    </message>
    <message>
        <source>Remove from Library</source>
        <translation>Rimuovi dalla libreria</translation>
    </message>
    <message>
        <source>Remove Tracks</source>
        <translation>Rimuovi brani</translation>
    </message>
    <message numerus="yes">
        <source>Do you really want to remove %n track(s) from the library?</source>
        <translation>
            <numerusform>Vuoi davvero rimuovere %n brano dalla libreria?</numerusform>
            <numerusform>Vuoi davvero rimuovere %n brani dalla libreria?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Could not remove %n track(s) from the library.</source>
        <translation>
            <numerusform>Impossibile rimuovere %n brano dalla libreria.</numerusform>
            <numerusform>Impossibile rimuovere %n brani dalla libreria.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Removed %n track(s) from library.</source>
        <translation>
            <numerusform>%n brano rimosso dalla libreria.</numerusform>
            <numerusform>%n brani rimossi dalla libreria.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Remove the %n track(s) that can&apos;t be found from the library?

If they are on a drive that is not connected, connect it instead: removed tracks lose their cue points and tags. Soundboard pads using these tracks are cleared, and their Show List entries become unavailable.</source>
        <translation>
            <numerusform>Rimuovere dalla libreria %n brano non trovato?

Se si trova su un’unità non collegata, collegala invece: i brani rimossi perdono i punti cue e i tag. I pad della soundboard che usano questi brani vengono svuotati e le loro voci nella scaletta diventano non disponibili.</numerusform>
            <numerusform>Rimuovere dalla libreria %n brani non trovati?

Se si trovano su un’unità non collegata, collegala invece: i brani rimossi perdono i punti cue e i tag. I pad della soundboard che usano questi brani vengono svuotati e le loro voci nella scaletta diventano non disponibili.</numerusform>
        </translation>
    </message>
    <message>
        <source>Clear Library</source>
        <translation>Svuota libreria</translation>
    </message>
    <message>
        <source>Are you sure you want to clear the entire library?

The show list and all soundboard pads will also be cleared.</source>
        <translation>Vuoi davvero svuotare l’intera libreria?

Verranno svuotati anche la scaletta e tutti i pad della soundboard.</translation>
    </message>
    <message>
        <source>The library cannot be reached. Nothing was cleared.</source>
        <translation>La libreria non è raggiungibile. Non è stato svuotato nulla.</translation>
    </message>
    <message>
        <source>The library could not be cleared. Nothing was removed.</source>
        <translation>Impossibile svuotare la libreria. Non è stato rimosso nulla.</translation>
    </message>
    <message numerus="yes">
        <source>Library cleared (%n track(s) removed). Show list and soundboards cleared.</source>
        <translation>
            <numerusform>Libreria svuotata (%n brano rimosso). Scaletta e soundboard svuotate.</numerusform>
            <numerusform>Libreria svuotata (%n brani rimossi). Scaletta e soundboard svuotate.</numerusform>
        </translation>
    </message>
    <message>
        <source>Locate %1</source>
        <translation>Individua %1</translation>
    </message>
    <message>
        <source>Audio Files (*.mp3 *.flac *.wav *.aac *.ogg *.m4a *.opus *.wma *.aiff *.aif *.alac *.ape *.wv);;All Files (*)</source>
        <translation>File audio (*.mp3 *.flac *.wav *.aac *.ogg *.m4a *.opus *.wma *.aiff *.aif *.alac *.ape *.wv);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Locate File</source>
        <translation>Individua file</translation>
    </message>
    <message>
        <source>%1 is not an audio file.</source>
        <translation>%1 non è un file audio.</translation>
    </message>
    <message>
        <source>%1 cannot be used: it is already in the library or inside the library folder.</source>
        <translation>Impossibile usare %1: è già nella libreria o nella cartella della libreria.</translation>
    </message>
    <message numerus="yes">
        <source>Also found %n other missing file(s).</source>
        <translation>
            <numerusform>Trovato anche %n altro file mancante.</numerusform>
            <numerusform>Trovati anche altri %n file mancanti.</numerusform>
        </translation>
    </message>
    <message>
        <source>Located %1.</source>
        <translation>%1 individuato.</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Mostra nel file manager</translation>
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
        <translation>«%1» caricato su %2.</translation>
    </message>
    <message>
        <source>Could not load &quot;%1&quot; into %2.</source>
        <translation>Impossibile caricare «%1» su %2.</translation>
    </message>
    <message>
        <source>Loaded &quot;%1&quot; into Sound Board (Bank %2, Pad %3).</source>
        <translation>«%1» caricato nella soundboard (banco %2, pad %3).</translation>
    </message>
</context>
<context>
    <name>LicensesWindow</name>
    <message>
        <source>Licenses</source>
        <translation>Licenze</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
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
&lt;h1 style=&quot;margin-top:0px; margin-bottom:10px; font-size:16pt; font-weight:700;&quot;&gt;Licenze open source&lt;/h1&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;Questa applicazione usa componenti open source. Le voci seguenti sono raggruppate per licenza. I componenti sotto LGPL possono essere sostituiti dall’utente con una versione compatibile della libreria. Dove applicabile, è indicata la posizione del codice sorgente.&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;Tutti i testi delle licenze si trovano nella cartella share/licenses/ORVIX accanto alla cartella bin del programma.&lt;/p&gt;
&lt;h2 style=&quot;margin-top:14px; margin-bottom:6px; font-size:x-large; font-weight:700;&quot;&gt;LGPL v3&lt;/h2&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;Qt 6&lt;br /&gt;Sorgente: &lt;a href=&quot;https://download.qt.io/archive/qt/&quot;&gt;https://download.qt.io/archive/qt/&lt;/a&gt;&lt;/p&gt;
&lt;h2 style=&quot;margin-top:14px; margin-bottom:6px; font-size:x-large; font-weight:700;&quot;&gt;LGPL v2.1 (o successiva)&lt;/h2&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;GLib&lt;br /&gt;Sorgente: &lt;a href=&quot;https://gitlab.gnome.org/GNOME/glib&quot;&gt;https://gitlab.gnome.org/GNOME/glib&lt;/a&gt;&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;LAME (libmp3lame)&lt;br /&gt;Sorgente: &lt;a href=&quot;https://sourceforge.net/projects/lame/files/lame/&quot;&gt;https://sourceforge.net/projects/lame/files/lame/&lt;/a&gt;&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;FFmpeg (libavformat, libavcodec, libavutil, libswresample, libswscale)&lt;br /&gt;Licenza: GPL v2 (o successiva), come compilato da Debian&lt;br /&gt;Sorgente: &lt;a href=&quot;https://ffmpeg.org/download.html&quot;&gt;https://ffmpeg.org/download.html&lt;/a&gt;&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;JACK&lt;br /&gt;Sorgente: &lt;a href=&quot;https://github.com/jackaudio/jack2&quot;&gt;https://github.com/jackaudio/jack2&lt;/a&gt;&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;libsecret&lt;br /&gt;Sorgente: &lt;a href=&quot;https://gitlab.gnome.org/GNOME/libsecret&quot;&gt;https://gitlab.gnome.org/GNOME/libsecret&lt;/a&gt;&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;GnuTLS&lt;br /&gt;Sorgente: &lt;a href=&quot;https://gitlab.com/gnutls/gnutls&quot;&gt;https://gitlab.com/gnutls/gnutls&lt;/a&gt;&lt;/p&gt;
&lt;h2 style=&quot;margin-top:14px; margin-bottom:6px; font-size:x-large; font-weight:700;&quot;&gt;MIT (o licenza permissiva simile)&lt;/h2&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;libcurl&lt;br /&gt;Licenza: licenza curl (simile a MIT)&lt;br /&gt;Sorgente: &lt;a href=&quot;https://curl.se/download.html&quot;&gt;https://curl.se/download.html&lt;/a&gt;&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;PortAudio&lt;br /&gt;Sorgente: &lt;a href=&quot;https://github.com/PortAudio/portaudio&quot;&gt;https://github.com/PortAudio/portaudio&lt;/a&gt;&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;PortMidi&lt;br /&gt;Sorgente: &lt;a href=&quot;https://github.com/PortMidi/portmidi&quot;&gt;https://github.com/PortMidi/portmidi&lt;/a&gt;&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;libX11&lt;br /&gt;Sorgente: &lt;a href=&quot;https://gitlab.freedesktop.org/xorg/lib/libx11&quot;&gt;https://gitlab.freedesktop.org/xorg/lib/libx11&lt;/a&gt;&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;zlib&lt;br /&gt;Licenza: licenza zlib&lt;br /&gt;Sorgente: &lt;a href=&quot;https://zlib.net/&quot;&gt;https://zlib.net/&lt;/a&gt;&lt;/p&gt;
&lt;h2 style=&quot;margin-top:14px; margin-bottom:6px; font-size:x-large; font-weight:700;&quot;&gt;BSD (2 o 3 clausole)&lt;/h2&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;FLAC / FLAC++&lt;br /&gt;Sorgente: &lt;a href=&quot;https://github.com/xiph/flac&quot;&gt;https://github.com/xiph/flac&lt;/a&gt;&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;libogg&lt;br /&gt;Sorgente: &lt;a href=&quot;https://github.com/xiph/ogg&quot;&gt;https://github.com/xiph/ogg&lt;/a&gt;&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;libvorbis&lt;br /&gt;Sorgente: &lt;a href=&quot;https://github.com/xiph/vorbis&quot;&gt;https://github.com/xiph/vorbis&lt;/a&gt;&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;libopus&lt;br /&gt;Sorgente: &lt;a href=&quot;https://github.com/xiph/opus&quot;&gt;https://github.com/xiph/opus&lt;/a&gt;&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;libsamplerate&lt;br /&gt;Sorgente: &lt;a href=&quot;https://github.com/libsndfile/libsamplerate&quot;&gt;https://github.com/libsndfile/libsamplerate&lt;/a&gt;&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;QtKeychain&lt;br /&gt;Sorgente: &lt;a href=&quot;https://github.com/frankosterfeld/qtkeychain&quot;&gt;https://github.com/frankosterfeld/qtkeychain&lt;/a&gt;&lt;/p&gt;
&lt;h2 style=&quot;margin-top:14px; margin-bottom:6px; font-size:x-large; font-weight:700;&quot;&gt;MPL-2.0&lt;/h2&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;libsrt&lt;br /&gt;Sorgente: &lt;a href=&quot;https://github.com/Haivision/srt&quot;&gt;https://github.com/Haivision/srt&lt;/a&gt;&lt;/p&gt;
&lt;h2 style=&quot;margin-top:14px; margin-bottom:6px; font-size:x-large; font-weight:700;&quot;&gt;Apache-2.0&lt;/h2&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;OpenSSL 3&lt;br /&gt;Sorgente: &lt;a href=&quot;https://github.com/openssl/openssl&quot;&gt;https://github.com/openssl/openssl&lt;/a&gt;&lt;/p&gt;
&lt;h2 style=&quot;margin-top:14px; margin-bottom:6px; font-size:x-large; font-weight:700;&quot;&gt;Pubblico dominio&lt;/h2&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;SQLite&lt;br /&gt;Sorgente: &lt;a href=&quot;https://www.sqlite.org/download.html&quot;&gt;https://www.sqlite.org/download.html&lt;/a&gt;&lt;/p&gt;
&lt;h2 style=&quot;margin-top:14px; margin-bottom:6px; font-size:x-large; font-weight:700;&quot;&gt;Licenza permissiva specifica&lt;/h2&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;Fraunhofer FDK-AAC&lt;br /&gt;Licenza: licenza Fraunhofer FDK-AAC&lt;br /&gt;Caricato in fase di esecuzione se installato.&lt;br /&gt;Sorgente: &lt;a href=&quot;https://github.com/mstorsjo/fdk-aac&quot;&gt;https://github.com/mstorsjo/fdk-aac&lt;/a&gt;&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&amp;Open License Folder</source>
        <translation>&amp;Apri cartella licenze</translation>
    </message>
    <message>
        <source>License texts: %1</source>
        <translation>Testi delle licenze: %1</translation>
    </message>
    <message>
        <source>The license texts are missing: %1 does not exist.</source>
        <translation>Mancano i testi delle licenze: %1 non esiste.</translation>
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
        <translation>Il server ORVIX Link usa la porta %1 perché la porta %2 era occupata.</translation>
    </message>
    <message>
        <source>The ORVIX Link password is kept in the desktop&apos;s secret store, and ORVIX cannot read it there in this session. The link receiver waits for its password and refuses every sender until then.

Make the secret store available and choose &quot;Try again&quot;, or enter the link password again in the settings.</source>
        <translation>La password di ORVIX Link è conservata nel portachiavi del desktop e ORVIX non può leggerla lì in questa sessione. Il ricevitore Link attende la sua password e fino ad allora rifiuta ogni mittente.

Rendi disponibile il portachiavi e scegli «Riprova», oppure reinserisci la password di Link nelle impostazioni.</translation>
    </message>
    <message>
        <source>The ORVIX Link password cannot be read: the key file %1 that protects it is missing or was replaced. The link receiver waits for its password and refuses every sender until then.

Put the key file back and choose &quot;Try again&quot;, or enter the link password again in the settings.</source>
        <translation>La password di ORVIX Link non può essere letta: il file chiave %1 che la protegge manca o è stato sostituito. Il ricevitore Link attende la sua password e fino ad allora rifiuta ogni mittente.

Rimetti a posto il file chiave e scegli «Riprova», oppure reinserisci la password di Link nelle impostazioni.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Riprova</translation>
    </message>
</context>
<context>
    <name>LinkSettingsPage</name>
    <message>
        <source>ORVIX Link Server</source>
        <translation>Server ORVIX Link</translation>
    </message>
    <message>
        <source>Enable server</source>
        <translation>Abilita server</translation>
    </message>
    <message>
        <source>Enable ORVIX Link server</source>
        <translation>Abilita il server ORVIX Link</translation>
    </message>
    <message>
        <source>Listen port</source>
        <translation>Porta di ascolto</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostra</translation>
    </message>
    <message>
        <source>Show/Hide password</source>
        <translation>Mostra/nascondi password</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Mostra password</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>A password is required to enable the ORVIX Link server.</source>
        <translation>È necessaria una password per abilitare il server ORVIX Link.</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Nascondi</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>Nascondi password</translation>
    </message>
</context>
<context>
    <name>LoudnessAnalysisRun</name>
    <message>
        <source>Analyzing loudness of &quot;%1&quot;...</source>
        <translation>Analisi del loudness di «%1»...</translation>
    </message>
    <message>
        <source>Loudness analysis of &quot;%1&quot; complete.</source>
        <translation>Analisi del loudness di «%1» completata.</translation>
    </message>
    <message>
        <source>Loudness analysis of &quot;%1&quot; failed.</source>
        <translation>Analisi del loudness di «%1» non riuscita.</translation>
    </message>
    <message numerus="yes">
        <source>Analyzing loudness of %n track(s)...</source>
        <translation>
            <numerusform>Analisi del loudness di %n brano...</numerusform>
            <numerusform>Analisi del loudness di %n brani...</numerusform>
        </translation>
    </message>
    <message>
        <source>Loudness analysis complete.</source>
        <translation>Analisi del loudness completata.</translation>
    </message>
    <message>
        <source>Loudness analysis cancelled.</source>
        <translation>Analisi del loudness annullata.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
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
        <translation>Connetti tutte le stazioni</translation>
    </message>
    <message>
        <source>Connect all stations</source>
        <translation>Connetti tutte le stazioni</translation>
    </message>
    <message>
        <source>  Connect all</source>
        <translation>  Connetti tutte</translation>
    </message>
    <message>
        <source>Disconnect all Stations</source>
        <translation>Disconnetti tutte le stazioni</translation>
    </message>
    <message>
        <source>Disconnect all stations</source>
        <translation>Disconnetti tutte le stazioni</translation>
    </message>
    <message>
        <source>  Disconnect all</source>
        <translation>  Disconnetti tutte</translation>
    </message>
    <message>
        <source>Stations</source>
        <translation>Stazioni</translation>
    </message>
    <message>
        <source>Current Song</source>
        <translation>Brano corrente</translation>
    </message>
    <message>
        <source>Listeners</source>
        <translation>Ascoltatori</translation>
    </message>
    <message>
        <source>Current song</source>
        <translation>Brano corrente</translation>
    </message>
    <message>
        <source>Manually update the song name</source>
        <translation>Aggiorna manualmente il titolo del brano</translation>
    </message>
    <message>
        <source>Update song name</source>
        <translation>Aggiorna titolo</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Registrazione</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>Avvia registrazione</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Interrompi registrazione</translation>
    </message>
    <message>
        <source>Open recording folder</source>
        <translation>Apri cartella di registrazione</translation>
    </message>
    <message>
        <source>Open recordings folder</source>
        <translation>Apri cartella delle registrazioni</translation>
    </message>
    <message>
        <source>Open recording settings</source>
        <translation>Apri impostazioni di registrazione</translation>
    </message>
    <message>
        <source>Recording Status</source>
        <translation>Stato registrazione</translation>
    </message>
    <message>
        <source>Not recording</source>
        <translation>Non in registrazione</translation>
    </message>
    <message>
        <source>Recording to:</source>
        <translation>Registrazione in:</translation>
    </message>
    <message>
        <source>Stream Volume</source>
        <translation>Volume dello stream</translation>
    </message>
    <message>
        <source>Short Term LUFS</source>
        <translation>LUFS a breve termine</translation>
    </message>
    <message>
        <source>-20 LUFS</source>
        <translation>-20 LUFS</translation>
    </message>
    <message>
        <source>Stream level meter</source>
        <translation>Indicatore di livello dello stream</translation>
    </message>
    <message>
        <source>Main
Settings</source>
        <translation>Impostazioni
principali</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Apri impostazioni</translation>
    </message>
    <message>
        <source>Ctrl+,</source>
        <translation>Ctrl+,</translation>
    </message>
    <message>
        <source>Server
Manager</source>
        <translation>Gestore
server</translation>
    </message>
    <message>
        <source>Open Server Manager</source>
        <translation>Apri gestore server</translation>
    </message>
    <message>
        <source>Encoder
Manager</source>
        <translation>Gestore
encoder</translation>
    </message>
    <message>
        <source>Open Encoder Manager</source>
        <translation>Apri gestore encoder</translation>
    </message>
    <message>
        <source>Station
Manager</source>
        <translation>Gestore
stazioni</translation>
    </message>
    <message>
        <source>Open Station Manager</source>
        <translation>Apri gestore stazioni</translation>
    </message>
    <message>
        <source>Audio
Effects</source>
        <translation>Effetti
audio</translation>
    </message>
    <message>
        <source>Open Audio Effects</source>
        <translation>Apri effetti audio</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>Audio
Mixer</source>
        <translation>Mixer
audio</translation>
    </message>
    <message>
        <source>Open Audio Mixer</source>
        <translation>Apri mixer audio</translation>
    </message>
    <message>
        <source>Ctrl+M</source>
        <translation>Ctrl+M</translation>
    </message>
    <message>
        <source>Audio
Player</source>
        <translation>Lettore
audio</translation>
    </message>
    <message>
        <source>Open File Player</source>
        <translation>Apri lettore di file</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Scheduler
Manager</source>
        <translation>Gestore
pianificazioni</translation>
    </message>
    <message>
        <source>Open Scheduler</source>
        <translation>Apri pianificatore</translation>
    </message>
    <message>
        <source>Export without passwords</source>
        <translation>Esporta senza password</translation>
    </message>
    <message>
        <source>Export with passwords</source>
        <translation>Esporta con password</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Please select if you want to export the config file with or without passwords.</source>
        <translation>Scegli se esportare il file di configurazione con o senza password.</translation>
    </message>
    <message>
        <source>Export Config</source>
        <translation>Esporta configurazione</translation>
    </message>
    <message>
        <source>Config files</source>
        <translation>File di configurazione</translation>
    </message>
    <message>
        <source>The selected file is the config file ORVIX is currently using.</source>
        <translation>Il file selezionato è il file di configurazione attualmente in uso da ORVIX.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Failed to remove passwords from the exported config file. Please check permissions.</source>
        <translation>Rimozione delle password dal file di configurazione esportato non riuscita. Verifica i permessi.</translation>
    </message>
    <message>
        <source>Failed to export config file. Please check permissions.</source>
        <translation>Esportazione del file di configurazione non riuscita. Verifica i permessi.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Operazione riuscita</translation>
    </message>
    <message>
        <source>Config file exported successfully to %1.</source>
        <translation>File di configurazione esportato in %1.</translation>
    </message>
    <message>
        <source>Import Config</source>
        <translation>Importa configurazione</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>%1 is not a valid ORVIX config file.</source>
        <translation>%1 non è un file di configurazione ORVIX valido.</translation>
    </message>
    <message>
        <source>The current configuration will be replaced with:
%1

A backup of the current configuration will be saved to:
%2

ORVIX will relaunch to apply the imported configuration.</source>
        <translation>La configurazione attuale verrà sostituita con:
%1

Un backup della configurazione attuale verrà salvato in:
%2

ORVIX verrà riavviato per applicare la configurazione importata.</translation>
    </message>
    <message>
        <source>The file was created by a newer ORVIX version. Settings this version does not know about will be ignored.</source>
        <translation>Il file è stato creato da una versione più recente di ORVIX. Le impostazioni che questa versione non conosce verranno ignorate.</translation>
    </message>
    <message>
        <source>The file was exported without passwords. Passwords are imported as &quot;%1&quot; and need to be updated after the import.</source>
        <translation>Il file è stato esportato senza password. Le password vengono importate come «%1» e devono essere aggiornate dopo l’importazione.</translation>
    </message>
    <message>
        <source>Streaming and recording will be stopped.</source>
        <translation>Lo streaming e la registrazione verranno interrotti.</translation>
    </message>
    <message>
        <source>Import and relaunch</source>
        <translation>Importa e riavvia</translation>
    </message>
    <message>
        <source>Failed to create a backup of the current config file at %1. Please check permissions.</source>
        <translation>Creazione del backup del file di configurazione attuale in %1 non riuscita. Verifica i permessi.</translation>
    </message>
    <message>
        <source>Failed to replace the config file at %1. Please check permissions.</source>
        <translation>Sostituzione del file di configurazione in %1 non riuscita. Verifica i permessi.</translation>
    </message>
    <message>
        <source>No server selected for station %1.
Please select a server before going live.</source>
        <translation>Nessun server selezionato per la stazione %1.
Seleziona un server prima di andare in onda.</translation>
    </message>
    <message>
        <source>Close ORVIX</source>
        <translation>Chiudi ORVIX</translation>
    </message>
    <message>
        <source>No servers configured</source>
        <translation>Nessun server configurato</translation>
    </message>
    <message>
        <source>In order to go live you need to add a server in the Server Manager first.</source>
        <translation>Per andare in onda devi prima aggiungere un server nel Gestore server.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Streaming is still active. Do you really want to close ORVIX?</source>
        <translation>Lo streaming è ancora attivo. Vuoi davvero chiudere ORVIX?</translation>
    </message>
    <message>
        <source>Recording is still active. Do you really want to close ORVIX?</source>
        <translation>La registrazione è ancora attiva. Vuoi davvero chiudere ORVIX?</translation>
    </message>
    <message>
        <source>Do you really want to close ORVIX?</source>
        <translation>Vuoi davvero chiudere ORVIX?</translation>
    </message>
    <message>
        <source>No, keep ORVIX running</source>
        <translation>No, lascia ORVIX in esecuzione</translation>
    </message>
    <message>
        <source>Yes, close ORVIX</source>
        <translation>Sì, chiudi ORVIX</translation>
    </message>
    <message>
        <source>Restart required</source>
        <translation>Riavvio necessario</translation>
    </message>
    <message>
        <source>ORVIX could not restart automatically.

Please quit and start it again to apply the changes.</source>
        <translation>ORVIX non è riuscito a riavviarsi automaticamente.

Chiudilo e avvialo di nuovo per applicare le modifiche.</translation>
    </message>
    <message>
        <source>Export Logfile</source>
        <translation>Esporta file di log</translation>
    </message>
    <message>
        <source>Logfiles</source>
        <translation>File di log</translation>
    </message>
    <message>
        <source>Failed to export log file. Please check folder permissions.</source>
        <translation>Esportazione del file di log non riuscita. Verifica i permessi della cartella.</translation>
    </message>
    <message>
        <source>Recording folder is not set</source>
        <translation>La cartella di registrazione non è impostata</translation>
    </message>
    <message>
        <source>Recording folder %1 does not exist.</source>
        <translation>La cartella di registrazione %1 non esiste.</translation>
    </message>
    <message>
        <source>Already recording</source>
        <translation>Registrazione già in corso</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Interrompi registrazione</translation>
    </message>
    <message>
        <source>Do you really want to stop the recording?</source>
        <translation>Vuoi davvero interrompere la registrazione?</translation>
    </message>
    <message>
        <source>Recording Shortcut Changed</source>
        <translation>Scorciatoia di registrazione modificata</translation>
    </message>
    <message>
        <source>%1 no longer starts the recording.

Start the recording with %2 and stop it with %3.</source>
        <translation>%1 non avvia più la registrazione.

Avvia la registrazione con %2 e interrompila con %3.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Do not ask again</source>
        <translation>Non chiedere più</translation>
    </message>
    <message>
        <source>Relaunch now</source>
        <translation>Riavvia ora</translation>
    </message>
    <message>
        <source>Relaunch required</source>
        <translation>Riavvio necessario</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Più tardi</translation>
    </message>
    <message>
        <source>Changing the UI scale to %1% takes effect after relaunching ORVIX.

Relaunch now?</source>
        <translation>La modifica della scala dell’interfaccia al %1% avrà effetto dopo il riavvio di ORVIX.

Riavviare ora?</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Scuro</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Chiaro</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Changing the theme to &quot;%1&quot; takes effect after relaunching ORVIX.

Relaunch now?</source>
        <translation>La modifica del tema in «%1» avrà effetto dopo il riavvio di ORVIX.

Riavviare ora?</translation>
    </message>
    <message>
        <source>Changing the language to &quot;%1&quot; takes effect after relaunching ORVIX.

Relaunch now?</source>
        <translation>La modifica della lingua in «%1» avrà effetto dopo il riavvio di ORVIX.

Riavviare ora?</translation>
    </message>
    <message>
        <source>Making changes to Station settings is not allowed while streaming.</source>
        <translation>Non è possibile modificare le impostazioni delle stazioni durante lo streaming.</translation>
    </message>
    <message>
        <source>Making changes to Server settings is not allowed while streaming.</source>
        <translation>Non è possibile modificare le impostazioni dei server durante lo streaming.</translation>
    </message>
    <message>
        <source>Making changes to Encoder settings is not allowed while streaming or recording.</source>
        <translation>Non è possibile modificare le impostazioni degli encoder durante lo streaming o la registrazione.</translation>
    </message>
    <message>
        <source>Settings not saved</source>
        <translation>Impostazioni non salvate</translation>
    </message>
    <message>
        <source>The schedule &quot;%1&quot; was switched %2, but the settings file could not be saved. The change holds until ORVIX is closed.</source>
        <translation>La pianificazione «%1» è stata %2, ma non è stato possibile salvare il file delle impostazioni. La modifica resta valida fino alla chiusura di ORVIX.</translation>
    </message>
    <message>
        <source>on</source>
        <translation>attivata</translation>
    </message>
    <message>
        <source>off</source>
        <translation>disattivata</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Impostazioni</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Strumenti</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;Import config file...</source>
        <translation>&amp;Importa file di configurazione...</translation>
    </message>
    <message>
        <source>&amp;Export config file...</source>
        <translation>Esporta &amp;file di configurazione...</translation>
    </message>
    <message>
        <source>Create instance &amp;directory...</source>
        <translation>&amp;Crea cartella di istanza...</translation>
    </message>
    <message>
        <source>&amp;Main Settings</source>
        <translation>&amp;Impostazioni principali</translation>
    </message>
    <message>
        <source>Se&amp;rver Manager</source>
        <translation>Gestore &amp;server</translation>
    </message>
    <message>
        <source>&amp;Encoder Manager</source>
        <translation>Gestore &amp;encoder</translation>
    </message>
    <message>
        <source>S&amp;tation Manager</source>
        <translation>&amp;Gestore stazioni</translation>
    </message>
    <message>
        <source>Audio &amp;Effects</source>
        <translation>&amp;Effetti audio</translation>
    </message>
    <message>
        <source>Audio &amp;Mixer</source>
        <translation>&amp;Mixer audio</translation>
    </message>
    <message>
        <source>Audio &amp;Player</source>
        <translation>&amp;Lettore audio</translation>
    </message>
    <message>
        <source>Open &amp;Manual</source>
        <translation>&amp;Apri manuale</translation>
    </message>
    <message>
        <source>&amp;Video Tutorials</source>
        <translation>&amp;Video tutorial</translation>
    </message>
    <message>
        <source>Check for &amp;updates...</source>
        <translation>&amp;Verifica aggiornamenti...</translation>
    </message>
    <message>
        <source>S&amp;cheduler Manager</source>
        <translation>Gestore &amp;pianificazioni</translation>
    </message>
    <message>
        <source>Export &amp;log file...</source>
        <translation>&amp;Esporta file di log...</translation>
    </message>
    <message>
        <source>Open Source &amp;Licenses</source>
        <translation>&amp;Licenze open source</translation>
    </message>
</context>
<context>
    <name>MainWindowTray</name>
    <message>
        <source>Show</source>
        <comment>Tray menu: bring the main window to the front</comment>
        <translation>Mostra</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
</context>
<context>
    <name>MidiSettingsPage</name>
    <message>
        <source>MIDI Control Settings</source>
        <translation>Impostazioni del controllo MIDI</translation>
    </message>
    <message>
        <source>MIDI device</source>
        <translation>Dispositivo MIDI</translation>
    </message>
    <message>
        <source>Update device list</source>
        <translation>Aggiorna elenco dispositivi</translation>
    </message>
    <message>
        <source>MIDI command</source>
        <translation>Comando MIDI</translation>
    </message>
    <message>
        <source>Enable command</source>
        <translation>Abilita comando</translation>
    </message>
    <message>
        <source>Enable/Disable the selected command</source>
        <translation>Abilita/disabilita il comando selezionato</translation>
    </message>
    <message>
        <source>Learn</source>
        <translation>Apprendi</translation>
    </message>
    <message>
        <source>Learn the command parameters from your MIDI device</source>
        <translation>Apprendi i parametri del comando dal dispositivo MIDI</translation>
    </message>
    <message>
        <source>Learn command parameters from your MIDI device</source>
        <translation>Apprendi i parametri del comando dal dispositivo MIDI</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canale</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>Qualsiasi</translation>
    </message>
    <message>
        <source>CC mode</source>
        <translation>Modalità CC</translation>
    </message>
    <message>
        <source>Absolute</source>
        <translation>Assoluta</translation>
    </message>
    <message>
        <source>Relative (Twos Complement)</source>
        <translation>Relativa (complemento a due)</translation>
    </message>
    <message>
        <source>Relative (Binary Offset)</source>
        <translation>Relativa (offset binario)</translation>
    </message>
    <message>
        <source>Relative (Sign Magnitude)</source>
        <translation>Relativa (modulo e segno)</translation>
    </message>
    <message>
        <source>Soft takeover</source>
        <translation>Soft takeover</translation>
    </message>
    <message>
        <source>Prevents jumping values when controlling a slider in absolute mode</source>
        <translation>Evita salti di valore quando si controlla un cursore in modalità assoluta</translation>
    </message>
    <message>
        <source>CC/Note</source>
        <translation>CC/Nota</translation>
    </message>
    <message>
        <source>Reset MIDI settings</source>
        <translation>Reimposta impostazioni MIDI</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Failed to open MIDI device</source>
        <translation>Apertura del dispositivo MIDI non riuscita</translation>
    </message>
    <message>
        <source>The selected MIDI device could not be opened.</source>
        <translation>Impossibile aprire il dispositivo MIDI selezionato.</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Ricerca...</translation>
    </message>
    <message>
        <source>MIDI Control</source>
        <translation>Controllo MIDI</translation>
    </message>
    <message>
        <source>Please select a MIDI device before enabling commands.</source>
        <translation>Seleziona un dispositivo MIDI prima di abilitare i comandi.</translation>
    </message>
    <message>
        <source>Invalid CC/Note Number</source>
        <translation>Numero CC/Nota non valido</translation>
    </message>
    <message>
        <source>CC/Note number must be between 0 and 127.</source>
        <translation>Il numero CC/Nota deve essere compreso tra 0 e 127.</translation>
    </message>
    <message>
        <source>Please select a MIDI device before learning a command.</source>
        <translation>Seleziona un dispositivo MIDI prima di apprendere un comando.</translation>
    </message>
    <message>
        <source>Waiting for MIDI signal... (Abort)</source>
        <translation>In attesa del segnale MIDI... (Interrompi)</translation>
    </message>
    <message>
        <source>The used input control is already assigned to command %1. Please try another input control.</source>
        <translation>Il controllo usato è già assegnato al comando %1. Prova un altro controllo.</translation>
    </message>
    <message>
        <source>Command %1 does not support NOTE ON messages, please use CC messages instead</source>
        <translation>Il comando %1 non supporta i messaggi NOTE ON, usa invece i messaggi CC</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Are you sure you want to reset all MIDI settings?</source>
        <translation>Vuoi davvero reimpostare tutte le impostazioni MIDI?</translation>
    </message>
</context>
<context>
    <name>MiscSettingsPage</name>
    <message>
        <source>Update</source>
        <translation>Aggiornamenti</translation>
    </message>
    <message>
        <source>Automatically check for updates</source>
        <translation>Verifica automaticamente gli aggiornamenti</translation>
    </message>
    <message>
        <source>Enable to check for updates at startup</source>
        <translation>Abilita per verificare gli aggiornamenti all’avvio</translation>
    </message>
    <message>
        <source>Check now</source>
        <translation>Verifica ora</translation>
    </message>
    <message>
        <source>GUI</source>
        <translation>Interfaccia</translation>
    </message>
    <message>
        <source>Stay always on top</source>
        <translation>Sempre in primo piano</translation>
    </message>
    <message>
        <source>Force ORVIX main window to stay always on top</source>
        <translation>Mantieni la finestra principale di ORVIX sempre in primo piano</translation>
    </message>
    <message>
        <source>Minimize to system tray</source>
        <translation>Riduci nell’area di notifica</translation>
    </message>
    <message>
        <source>Minimize ORVIX to the system tray when the window is minimized</source>
        <translation>Riduci ORVIX nell’area di notifica quando la finestra viene ridotta a icona</translation>
    </message>
    <message>
        <source>Remember window geometry</source>
        <translation>Ricorda posizione e dimensioni delle finestre</translation>
    </message>
    <message>
        <source>Confirm before closing</source>
        <translation>Conferma prima di chiudere</translation>
    </message>
    <message>
        <source>When ORVIX should ask for confirmation before it closes</source>
        <translation>Quando ORVIX deve chiedere conferma prima di chiudersi</translation>
    </message>
    <message>
        <source>UI scale</source>
        <translation>Scala dell’interfaccia</translation>
    </message>
    <message>
        <source>Scale the whole user interface (fonts, controls, icons and spacing)</source>
        <translation>Ridimensiona l’intera interfaccia utente (caratteri, controlli, icone e spaziature)</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source>Scale the whole user interface (fonts, controls, icons and spacing). 100% is the native size. Takes effect after relaunching ORVIX.</source>
        <translation>Ridimensiona l’intera interfaccia utente (caratteri, controlli, icone e spaziature). 100% è la dimensione nativa. Ha effetto dopo il riavvio di ORVIX.</translation>
    </message>
    <message>
        <source>(Requires relaunch)</source>
        <translation>(Richiede il riavvio)</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Color theme for the whole application</source>
        <translation>Tema di colori dell’intera applicazione</translation>
    </message>
    <message>
        <source>Color theme for the whole application. &quot;System&quot; follows the OS light/dark setting. Takes effect after relaunching ORVIX.</source>
        <translation>Tema di colori dell’intera applicazione. «Sistema» segue l’impostazione chiaro/scuro del sistema operativo. Ha effetto dopo il riavvio di ORVIX.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Language of the user interface</source>
        <translation>Lingua dell’interfaccia utente</translation>
    </message>
    <message>
        <source>Language of the user interface. &quot;System&quot; follows the language of the operating system and falls back to English. Takes effect after relaunching ORVIX.</source>
        <translation>Lingua dell’interfaccia utente. «Sistema» segue la lingua del sistema operativo e, in mancanza, usa l’inglese. Ha effetto dopo il riavvio di ORVIX.</translation>
    </message>
    <message>
        <source>Custom Window Title</source>
        <translation>Titolo finestra personalizzato</translation>
    </message>
    <message>
        <source>Set a custom window title for the main window</source>
        <translation>Imposta un titolo personalizzato per la finestra principale</translation>
    </message>
    <message>
        <source>VU-Meter</source>
        <translation>VU meter</translation>
    </message>
    <message>
        <source>Show short-term LUFS</source>
        <translation>Mostra LUFS a breve termine</translation>
    </message>
    <message>
        <source>Show the short-term LUFS value on the VU meters</source>
        <translation>Mostra il valore LUFS a breve termine sui VU meter</translation>
    </message>
    <message>
        <source>Meter fill style</source>
        <translation>Stile di riempimento degli indicatori</translation>
    </message>
    <message>
        <source>How the RMS/peak level bars of every VU meter are filled</source>
        <translation>Come vengono riempite le barre di livello RMS/picco di ogni VU meter</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Pieno</translation>
    </message>
    <message>
        <source>Segmented</source>
        <translation>Segmentato</translation>
    </message>
    <message>
        <source>Logging</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>Select log level</source>
        <translation>Seleziona il livello di log</translation>
    </message>
    <message>
        <source>Log level</source>
        <translation>Livello di log</translation>
    </message>
    <message>
        <source>Fatal</source>
        <translation>Fatale</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>Critico</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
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
        <translation>Su questo desktop non è disponibile un’area di notifica.</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Scuro</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Chiaro</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>Only while streaming or recording</source>
        <translation>Solo durante streaming o registrazione</translation>
    </message>
    <message>
        <source>Always when closed manually</source>
        <translation>Sempre alla chiusura manuale</translation>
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
        <translation>Il mixer è attualmente agganciato nella finestra del lettore audio.

Per usarlo invece come finestra separata, deseleziona «Mostra mixer» nel menu Visualizza del lettore audio.</translation>
    </message>
</context>
<context>
    <name>MixerWindow</name>
    <message>
        <source>ORVIX Mixer</source>
        <translation>Mixer ORVIX</translation>
    </message>
    <message>
        <source>Audio Mixer</source>
        <translation>Mixer audio</translation>
    </message>
    <message>
        <source>Input 1</source>
        <translation>Ingresso 1</translation>
    </message>
    <message>
        <source>Short Term LUFS</source>
        <translation>LUFS a breve termine</translation>
    </message>
    <message>
        <source>Input 1 volume</source>
        <translation>Volume dell’ingresso 1</translation>
    </message>
    <message>
        <source> dB</source>
        <translation> dB</translation>
    </message>
    <message>
        <source>Input 1 level meter</source>
        <translation>Indicatore di livello dell’ingresso 1</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>Mute/Unmute Input 1</source>
        <translation>Silenzia/riattiva ingresso 1</translation>
    </message>
    <message>
        <source>Mute Input 1</source>
        <translation>Silenzia ingresso 1</translation>
    </message>
    <message>
        <source>Monitor Input 1</source>
        <translation>Monitor ingresso 1</translation>
    </message>
    <message>
        <source>Input 2</source>
        <translation>Ingresso 2</translation>
    </message>
    <message>
        <source>Input 2 volume</source>
        <translation>Volume dell’ingresso 2</translation>
    </message>
    <message>
        <source>Input 2 level meter</source>
        <translation>Indicatore di livello dell’ingresso 2</translation>
    </message>
    <message>
        <source>Mute/Unmute Input 2</source>
        <translation>Silenzia/riattiva ingresso 2</translation>
    </message>
    <message>
        <source>Mute Input 2</source>
        <translation>Silenzia ingresso 2</translation>
    </message>
    <message>
        <source>Monitor Input 2</source>
        <translation>Monitor ingresso 2</translation>
    </message>
    <message>
        <source>Audio Player</source>
        <translation>Lettore audio</translation>
    </message>
    <message>
        <source>Audio Player volume</source>
        <translation>Volume del lettore audio</translation>
    </message>
    <message>
        <source>Audio Player level meter</source>
        <translation>Indicatore di livello del lettore audio</translation>
    </message>
    <message>
        <source>Mute/Unmute Audio Player</source>
        <translation>Silenzia/riattiva lettore audio</translation>
    </message>
    <message>
        <source>Mute Audio Player</source>
        <translation>Silenzia lettore audio</translation>
    </message>
    <message>
        <source>Monitor Audio Player</source>
        <translation>Monitor lettore audio</translation>
    </message>
    <message>
        <source>ORVIX Link</source>
        <translation>ORVIX Link</translation>
    </message>
    <message>
        <source>ORVIX Link volume</source>
        <translation>Volume di ORVIX Link</translation>
    </message>
    <message>
        <source>ORVIX Link level meter</source>
        <translation>Indicatore di livello di ORVIX Link</translation>
    </message>
    <message>
        <source>Mute/Unmute ORVIX Link source</source>
        <translation>Silenzia/riattiva la sorgente ORVIX Link</translation>
    </message>
    <message>
        <source>Mute ORVIX Link</source>
        <translation>Silenzia ORVIX Link</translation>
    </message>
    <message>
        <source>Monitor ORVIX Link source</source>
        <translation>Monitor della sorgente ORVIX Link</translation>
    </message>
    <message>
        <source>Monitor ORVIX Link</source>
        <translation>Monitor ORVIX Link</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>Streaming</translation>
    </message>
    <message>
        <source>Streaming volume</source>
        <translation>Volume dello streaming</translation>
    </message>
    <message>
        <source>Streaming level meter</source>
        <translation>Indicatore di livello dello streaming</translation>
    </message>
    <message>
        <source>Mute/Unmute Stream</source>
        <translation>Silenzia/riattiva stream</translation>
    </message>
    <message>
        <source>Mute Streaming</source>
        <translation>Silenzia streaming</translation>
    </message>
    <message>
        <source>Monitor Stream</source>
        <translation>Monitor stream</translation>
    </message>
    <message>
        <source>Monitor Streaming</source>
        <translation>Monitor streaming</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Registrazione</translation>
    </message>
    <message>
        <source>Recording volume</source>
        <translation>Volume della registrazione</translation>
    </message>
    <message>
        <source>Recording level meter</source>
        <translation>Indicatore di livello della registrazione</translation>
    </message>
    <message>
        <source>Mute/Unmute Recording</source>
        <translation>Silenzia/riattiva registrazione</translation>
    </message>
    <message>
        <source>Mute Recording</source>
        <translation>Silenzia registrazione</translation>
    </message>
    <message>
        <source>Monitor Recording</source>
        <translation>Monitor registrazione</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>Monitor</translation>
    </message>
    <message>
        <source>Monitor volume</source>
        <translation>Volume del monitor</translation>
    </message>
    <message>
        <source>Monitor level meter</source>
        <translation>Indicatore di livello del monitor</translation>
    </message>
    <message>
        <source>Mute/Unmute Monitor</source>
        <translation>Silenzia/riattiva monitor</translation>
    </message>
    <message>
        <source>Mute Monitor</source>
        <translation>Silenzia monitor</translation>
    </message>
    <message>
        <source>Master Gain</source>
        <translation>Guadagno master</translation>
    </message>
    <message>
        <source>Master volume</source>
        <translation>Volume master</translation>
    </message>
    <message>
        <source>Master level meter</source>
        <translation>Indicatore di livello master</translation>
    </message>
    <message>
        <source>Crossfader</source>
        <translation>Crossfader</translation>
    </message>
    <message>
        <source>Crossfader between input 1 and 2</source>
        <translation>Crossfader tra ingresso 1 e 2</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>ORVIX Link: waiting for a connection</source>
        <translation>ORVIX Link: in attesa di una connessione</translation>
    </message>
    <message>
        <source>ORVIX Link connected</source>
        <translation>ORVIX Link connesso</translation>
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
        <translation>%1 can.</translation>
    </message>
</context>
<context>
    <name>MonitorRouting</name>
    <message>
        <source>Monitor muted</source>
        <translation>Monitor silenziato</translation>
    </message>
    <message>
        <source>The monitor channel is muted.

Unmute the monitor channel now?</source>
        <translation>Il canale monitor è silenziato.

Riattivare ora il canale monitor?</translation>
    </message>
</context>
<context>
    <name>NetworkControl</name>
    <message>
        <source>Network Command Server</source>
        <translation>Server dei comandi di rete</translation>
    </message>
    <message>
        <source>Network command server bound to port %1 because the port %2 was busy.</source>
        <translation>Il server dei comandi di rete usa la porta %1 perché la porta %2 era occupata.</translation>
    </message>
    <message>
        <source>The port %1 is not a valid port number.</source>
        <translation>La porta %1 non è un numero di porta valido.</translation>
    </message>
    <message>
        <source>The network command server could not be started.

%1</source>
        <translation>Impossibile avviare il server dei comandi di rete.

%1</translation>
    </message>
</context>
<context>
    <name>NetworkControlSettingsPage</name>
    <message>
        <source>Network Control Settings</source>
        <translation>Impostazioni del controllo di rete</translation>
    </message>
    <message>
        <source>Allow control from</source>
        <translation>Consenti il controllo da</translation>
    </message>
    <message>
        <source>Control port (UDP)</source>
        <translation>Porta di controllo (UDP)</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Disabilitato</translation>
    </message>
    <message>
        <source>Local only</source>
        <translation>Solo locale</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Rete</translation>
    </message>
    <message>
        <source>Invalid Port</source>
        <translation>Porta non valida</translation>
    </message>
    <message>
        <source>Port must be between 1 and 65535.</source>
        <translation>La porta deve essere compresa tra 1 e 65535.</translation>
    </message>
</context>
<context>
    <name>NotificationService</name>
    <message>
        <source>Station %1 connected</source>
        <translation>Stazione %1 connessa</translation>
    </message>
    <message>
        <source>Station connected</source>
        <translation>Stazione connessa</translation>
    </message>
    <message>
        <source>Station %1 disconnected</source>
        <translation>Stazione %1 disconnessa</translation>
    </message>
    <message>
        <source>Station disconnected</source>
        <translation>Stazione disconnessa</translation>
    </message>
    <message>
        <source>Recording started</source>
        <translation>Registrazione avviata</translation>
    </message>
    <message>
        <source>Recording stopped</source>
        <translation>Registrazione interrotta</translation>
    </message>
    <message>
        <source>Recording file split</source>
        <translation>File di registrazione diviso</translation>
    </message>
    <message>
        <source>Silence detected</source>
        <translation>Silenzio rilevato</translation>
    </message>
    <message>
        <source>Signal detected</source>
        <translation>Segnale rilevato</translation>
    </message>
    <message>
        <source>Song updated to %1</source>
        <translation>Titolo aggiornato a %1</translation>
    </message>
</context>
<context>
    <name>NotificationSettingsPage</name>
    <message>
        <source>Notification Settings</source>
        <translation>Impostazioni delle notifiche</translation>
    </message>
    <message>
        <source>The following variables are supported for subject, message and URL:</source>
        <translation>Per oggetto, messaggio e URL sono supportate le seguenti variabili:</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notifiche</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Email Settings</source>
        <translation>Impostazioni email</translation>
    </message>
    <message>
        <source>Mail server</source>
        <translation>Server di posta</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>Use SSL/TLS</source>
        <translation>Usa SSL/TLS</translation>
    </message>
    <message>
        <source>User (optional)</source>
        <translation>Utente (facoltativo)</translation>
    </message>
    <message>
        <source>Password (optional)</source>
        <translation>Password (facoltativa)</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>To</source>
        <translation>A</translation>
    </message>
    <message>
        <source> Send Test Mail</source>
        <translation> Invia email di prova</translation>
    </message>
    <message>
        <source>Send test mail</source>
        <translation>Invia email di prova</translation>
    </message>
    <message>
        <source>Email text</source>
        <translation>Testo dell’email</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Oggetto</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Messaggio</translation>
    </message>
    <message>
        <source>Send Email when...</source>
        <translation>Invia email quando...</translation>
    </message>
    <message>
        <source>station connected</source>
        <translation>la stazione si connette</translation>
    </message>
    <message>
        <source>Send email when station connected</source>
        <translation>Invia email quando la stazione si connette</translation>
    </message>
    <message>
        <source>station disconnected</source>
        <translation>la stazione si disconnette</translation>
    </message>
    <message>
        <source>Send email when station disconnected</source>
        <translation>Invia email quando la stazione si disconnette</translation>
    </message>
    <message>
        <source>recording started</source>
        <translation>la registrazione si avvia</translation>
    </message>
    <message>
        <source>Send email when recording started</source>
        <translation>Invia email quando la registrazione si avvia</translation>
    </message>
    <message>
        <source>recording stopped</source>
        <translation>la registrazione si interrompe</translation>
    </message>
    <message>
        <source>Send email when recording stopped</source>
        <translation>Invia email quando la registrazione si interrompe</translation>
    </message>
    <message>
        <source>recording file split</source>
        <translation>il file di registrazione viene diviso</translation>
    </message>
    <message>
        <source>Send email when recording file split</source>
        <translation>Invia email quando il file di registrazione viene diviso</translation>
    </message>
    <message>
        <source>song updated</source>
        <translation>il titolo viene aggiornato</translation>
    </message>
    <message>
        <source>Send email when song updated</source>
        <translation>Invia email quando il titolo viene aggiornato</translation>
    </message>
    <message>
        <source>signal detected</source>
        <translation>viene rilevato un segnale</translation>
    </message>
    <message>
        <source>Send email when signal detected</source>
        <translation>Invia email quando viene rilevato un segnale</translation>
    </message>
    <message>
        <source>silence detected</source>
        <translation>viene rilevato il silenzio</translation>
    </message>
    <message>
        <source>Send email when silence detected</source>
        <translation>Invia email quando viene rilevato il silenzio</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>URL settings</source>
        <translation>Impostazioni URL</translation>
    </message>
    <message>
        <source>HTTP method</source>
        <translation>Metodo HTTP</translation>
    </message>
    <message>
        <source>Open a URL when...</source>
        <translation>Apri un URL quando...</translation>
    </message>
    <message>
        <source>Open URL when station connected</source>
        <translation>Apri URL quando la stazione si connette</translation>
    </message>
    <message>
        <source>URL for station connected</source>
        <translation>URL per la connessione della stazione</translation>
    </message>
    <message>
        <source> Test URL</source>
        <translation> Prova URL</translation>
    </message>
    <message>
        <source>Test URL for station connected</source>
        <translation>Prova l’URL per la connessione della stazione</translation>
    </message>
    <message>
        <source>Open URL when station disconnected</source>
        <translation>Apri URL quando la stazione si disconnette</translation>
    </message>
    <message>
        <source>URL for station disconnected</source>
        <translation>URL per la disconnessione della stazione</translation>
    </message>
    <message>
        <source>Test URL for station disconnected</source>
        <translation>Prova l’URL per la disconnessione della stazione</translation>
    </message>
    <message>
        <source>Open URL when recording started</source>
        <translation>Apri URL quando la registrazione si avvia</translation>
    </message>
    <message>
        <source>URL for recording started</source>
        <translation>URL per l’avvio della registrazione</translation>
    </message>
    <message>
        <source>Test URL for recording started</source>
        <translation>Prova l’URL per l’avvio della registrazione</translation>
    </message>
    <message>
        <source>Open URL when recording stopped</source>
        <translation>Apri URL quando la registrazione si interrompe</translation>
    </message>
    <message>
        <source>URL for recording stopped</source>
        <translation>URL per l’interruzione della registrazione</translation>
    </message>
    <message>
        <source>Test URL for recording stopped</source>
        <translation>Prova l’URL per l’interruzione della registrazione</translation>
    </message>
    <message>
        <source>Open URL when recording file split</source>
        <translation>Apri URL quando il file di registrazione viene diviso</translation>
    </message>
    <message>
        <source>URL for recording file split</source>
        <translation>URL per la divisione del file di registrazione</translation>
    </message>
    <message>
        <source>Test URL for recording file split</source>
        <translation>Prova l’URL per la divisione del file di registrazione</translation>
    </message>
    <message>
        <source>Open URL when song updated</source>
        <translation>Apri URL quando il titolo viene aggiornato</translation>
    </message>
    <message>
        <source>URL for song updated</source>
        <translation>URL per l’aggiornamento del titolo</translation>
    </message>
    <message>
        <source>Test URL for song updated</source>
        <translation>Prova l’URL per l’aggiornamento del titolo</translation>
    </message>
    <message>
        <source>Open URL when silence detected</source>
        <translation>Apri URL quando viene rilevato il silenzio</translation>
    </message>
    <message>
        <source>URL for silence detected</source>
        <translation>URL per il rilevamento del silenzio</translation>
    </message>
    <message>
        <source>Test URL for silence detected</source>
        <translation>Prova l’URL per il rilevamento del silenzio</translation>
    </message>
    <message>
        <source>Open URL when signal detected</source>
        <translation>Apri URL quando viene rilevato un segnale</translation>
    </message>
    <message>
        <source>URL for signal detected</source>
        <translation>URL per il rilevamento del segnale</translation>
    </message>
    <message>
        <source>Test URL for signal detected</source>
        <translation>Prova l’URL per il rilevamento del segnale</translation>
    </message>
    <message>
        <source>Open URL when %1 is enabled but no URL is set.
Please enter a valid URL or disable the feature.</source>
        <translation>«Apri URL quando %1» è abilitato, ma non è impostato alcun URL.
Inserisci un URL valido o disattiva la funzione.</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>la stazione si connette</translation>
    </message>
    <message>
        <source>disconnected</source>
        <translation>la stazione si disconnette</translation>
    </message>
    <message>
        <source>Missing URL</source>
        <translation>URL mancante</translation>
    </message>
    <message>
        <source>Test URL</source>
        <translation>Prova URL</translation>
    </message>
    <message>
        <source>A test URL request is already in progress.
Please wait for it to complete before sending another request.</source>
        <translation>È già in corso una richiesta di prova dell’URL.
Attendi che termini prima di inviare un’altra richiesta.</translation>
    </message>
    <message>
        <source>Testing...</source>
        <translation>Verifica in corso...</translation>
    </message>
    <message>
        <source>Test URL request sent successfully.
</source>
        <translation>Richiesta di prova dell’URL inviata correttamente.
</translation>
    </message>
    <message>
        <source>Test URL request failed.

%1</source>
        <translation>Richiesta di prova dell’URL non riuscita.

%1</translation>
    </message>
    <message>
        <source>Missing Mail Server</source>
        <translation>Server di posta mancante</translation>
    </message>
    <message>
        <source>Please enter a Mail server address.</source>
        <translation>Inserisci l’indirizzo di un server di posta.</translation>
    </message>
    <message>
        <source>Missing From Address</source>
        <translation>Indirizzo del mittente mancante</translation>
    </message>
    <message>
        <source>Please enter a sender (From) email address.</source>
        <translation>Inserisci l’indirizzo email del mittente (Da).</translation>
    </message>
    <message>
        <source>Missing To Address</source>
        <translation>Indirizzo del destinatario mancante</translation>
    </message>
    <message>
        <source>Please enter a recipient (To) email address.</source>
        <translation>Inserisci l’indirizzo email del destinatario (A).</translation>
    </message>
    <message>
        <source>Invalid Port</source>
        <translation>Porta non valida</translation>
    </message>
    <message>
        <source>Port must be between 1 and 65535.</source>
        <translation>La porta deve essere compresa tra 1 e 65535.</translation>
    </message>
    <message>
        <source>Invalid email address</source>
        <translation>Indirizzo email non valido</translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation>Inserisci un indirizzo email valido.</translation>
    </message>
    <message>
        <source>Send Test Mail</source>
        <translation>Invia email di prova</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>Invio in corso...</translation>
    </message>
    <message>
        <source>Email sent</source>
        <translation>Email inviata</translation>
    </message>
    <message>
        <source>Success!

Email sent successfully.</source>
        <translation>Operazione riuscita!

Email inviata correttamente.</translation>
    </message>
    <message>
        <source>Email sending failed</source>
        <translation>Invio dell’email non riuscito</translation>
    </message>
    <message>
        <source>Failed!

Email sending failed:

%1</source>
        <translation>Errore!

Invio dell’email non riuscito:

%1</translation>
    </message>
</context>
<context>
    <name>OrvixSrtStreamer</name>
    <message>
        <source>the receiver holds this address back after wrong passwords from it</source>
        <translation>il ricevitore blocca per ora questo indirizzo dopo password errate provenienti da esso</translation>
    </message>
    <message>
        <source>the receiver is busy with other callers</source>
        <translation>il ricevitore è occupato con altre connessioni</translation>
    </message>
</context>
<context>
    <name>PasswordDialog</name>
    <message>
        <source>The password file cannot be read, so no password can be accepted. Please check the permissions for:
%1</source>
        <translation>Il file della password non è leggibile, quindi non è possibile accettare alcuna password. Verifica i permessi di:
%1</translation>
    </message>
    <message>
        <source>Password Required</source>
        <translation>Password richiesta</translation>
    </message>
    <message>
        <source>Enter password:</source>
        <translation>Inserisci la password:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Unlock settings:</source>
        <translation>Sblocca impostazioni:</translation>
    </message>
    <message>
        <source>This Time Only</source>
        <translation>Solo questa volta</translation>
    </message>
    <message>
        <source>For 5 Minutes</source>
        <translation>Per 5 minuti</translation>
    </message>
    <message>
        <source>Until App Restart</source>
        <translation>Fino al riavvio dell’app</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Incorrect password. Please try again.</source>
        <translation>Password errata. Riprova.</translation>
    </message>
    <message>
        <source>Incorrect password.</source>
        <translation>Password errata.</translation>
    </message>
</context>
<context>
    <name>PlayerSettingsPage</name>
    <message>
        <source>Audio Player Settings</source>
        <translation>Impostazioni del lettore audio</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Libreria</translation>
    </message>
    <message>
        <source>Library folder:</source>
        <translation>Cartella della libreria:</translation>
    </message>
    <message>
        <source>Library folder path</source>
        <translation>Percorso della cartella della libreria</translation>
    </message>
    <message>
        <source>Default library folder</source>
        <translation>Cartella della libreria predefinita</translation>
    </message>
    <message>
        <source>Change...</source>
        <translation>Cambia...</translation>
    </message>
    <message>
        <source>Choose another library folder</source>
        <translation>Scegli un’altra cartella della libreria</translation>
    </message>
    <message>
        <source>Change library folder</source>
        <translation>Cambia cartella della libreria</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Open library folder</source>
        <translation>Apri cartella della libreria</translation>
    </message>
    <message>
        <source>Reset to Default</source>
        <translation>Ripristina predefinito</translation>
    </message>
    <message>
        <source>Reset the library folder to the default location</source>
        <translation>Ripristina la cartella della libreria nella posizione predefinita</translation>
    </message>
    <message>
        <source>Clean Up...</source>
        <translation>Pulisci...</translation>
    </message>
    <message>
        <source>Delete the files ORVIX copied into the library folder that the library no longer uses. Other files in the folder are not touched.</source>
        <translation>Elimina i file copiati da ORVIX nella cartella della libreria che la libreria non usa più. Gli altri file nella cartella non vengono toccati.</translation>
    </message>
    <message>
        <source>No library loaded</source>
        <translation>Nessuna libreria caricata</translation>
    </message>
    <message>
        <source>Adding Files</source>
        <translation>Aggiunta di file</translation>
    </message>
    <message>
        <source>Copy added files into the library folder</source>
        <translation>Copia i file aggiunti nella cartella della libreria</translation>
    </message>
    <message>
        <source>Play files from their original location</source>
        <translation>Riproduci i file dalla posizione originale</translation>
    </message>
    <message>
        <source>Shows</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>Shows folder:</source>
        <translation>Cartella degli show:</translation>
    </message>
    <message>
        <source>Shows folder path</source>
        <translation>Percorso della cartella degli show</translation>
    </message>
    <message>
        <source>Choose another shows folder</source>
        <translation>Scegli un’altra cartella degli show</translation>
    </message>
    <message>
        <source>Change shows folder</source>
        <translation>Cambia cartella degli show</translation>
    </message>
    <message>
        <source>Open shows folder</source>
        <translation>Apri cartella degli show</translation>
    </message>
    <message>
        <source>Reset the shows folder to the default location</source>
        <translation>Ripristina la cartella degli show nella posizione predefinita</translation>
    </message>
    <message>
        <source>Reset shows folder to default</source>
        <translation>Ripristina cartella degli show predefinita</translation>
    </message>
    <message>
        <source>&quot;Load Show&quot; and &quot;Save Show As&quot; open in this folder. ORVIX Remote offers the shows that are saved in it.</source>
        <translation>«Carica show» e «Salva show con nome» si aprono in questa cartella. ORVIX Remote propone gli show salvati al suo interno.</translation>
    </message>
    <message>
        <source>Loudness Normalization</source>
        <translation>Normalizzazione del loudness</translation>
    </message>
    <message>
        <source>Normalize playback loudness</source>
        <translation>Normalizza il loudness di riproduzione</translation>
    </message>
    <message>
        <source>Play every track at a consistent perceived loudness</source>
        <translation>Riproduci ogni brano con un loudness percepito costante</translation>
    </message>
    <message>
        <source>Target loudness</source>
        <translation>Loudness di destinazione</translation>
    </message>
    <message>
        <source> LUFS</source>
        <translation> LUFS</translation>
    </message>
    <message>
        <source>Target integrated loudness in LUFS</source>
        <translation>Loudness integrato di destinazione in LUFS</translation>
    </message>
    <message>
        <source>True-peak ceiling</source>
        <translation>Soglia true peak</translation>
    </message>
    <message>
        <source> dBTP</source>
        <translation> dBTP</translation>
    </message>
    <message>
        <source>The boosted signal&apos;s true-peak level is never allowed to exceed this ceiling, so normalization never introduces clipping</source>
        <translation>Il livello true peak del segnale amplificato non può mai superare questa soglia, quindi la normalizzazione non introduce mai clipping</translation>
    </message>
    <message>
        <source>Maximum boost</source>
        <translation>Amplificazione massima</translation>
    </message>
    <message>
        <source> dB</source>
        <translation> dB</translation>
    </message>
    <message>
        <source>Sanity cap on how much gain normalization may add to a very quiet track</source>
        <translation>Limite di sicurezza al guadagno che la normalizzazione può aggiungere a un brano molto basso</translation>
    </message>
    <message>
        <source>Progress of the ongoing bulk loudness analysis</source>
        <translation>Avanzamento dell’analisi del loudness in blocco in corso</translation>
    </message>
    <message>
        <source>Loudness analysis progress</source>
        <translation>Avanzamento dell’analisi del loudness</translation>
    </message>
    <message>
        <source>Analyze tracks now</source>
        <translation>Analizza i brani ora</translation>
    </message>
    <message>
        <source>Measure every unmeasured track&apos;s loudness now</source>
        <translation>Misura ora il loudness di ogni brano non ancora misurato</translation>
    </message>
    <message>
        <source>0 of 0 tracks analyzed</source>
        <translation>0 di 0 brani analizzati</translation>
    </message>
    <message>
        <source>Silence Skipping</source>
        <translation>Salto del silenzio</translation>
    </message>
    <message>
        <source>Start deck playback at Start cue point</source>
        <translation>Avvia la riproduzione del deck al punto cue di inizio</translation>
    </message>
    <message>
        <source>Enable to start deck playback at the automatically detected Start Cue Point</source>
        <translation>Abilita per avviare la riproduzione del deck al punto cue di inizio rilevato automaticamente</translation>
    </message>
    <message>
        <source>Stop deck playback at End cue point</source>
        <translation>Interrompi la riproduzione del deck al punto cue di fine</translation>
    </message>
    <message>
        <source>Enable to stop deck playback at the automatically detected End Cue Point</source>
        <translation>Abilita per interrompere la riproduzione del deck al punto cue di fine rilevato automaticamente</translation>
    </message>
    <message>
        <source>Start sound board pads at Start cue point</source>
        <translation>Avvia i pad della soundboard al punto cue di inizio</translation>
    </message>
    <message>
        <source>Enable to start the sound board pads at the automatically detected Start Cue Point. A pad cannot be played while its cue points are being detected.</source>
        <translation>Abilita per avviare i pad della soundboard al punto cue di inizio rilevato automaticamente. Un pad non può essere riprodotto mentre i suoi punti cue vengono rilevati.</translation>
    </message>
    <message>
        <source>Stop sound board pads at End cue point</source>
        <translation>Interrompi i pad della soundboard al punto cue di fine</translation>
    </message>
    <message>
        <source>Enable to stop the sound board pads at the automatically detected End Cue Point. A pad cannot be played while its cue points are being detected.</source>
        <translation>Abilita per interrompere i pad della soundboard al punto cue di fine rilevato automaticamente. Un pad non può essere riprodotto mentre i suoi punti cue vengono rilevati.</translation>
    </message>
    <message>
        <source>Detection threshold</source>
        <translation>Soglia di rilevamento</translation>
    </message>
    <message>
        <source> dBFS</source>
        <translation> dBFS</translation>
    </message>
    <message>
        <source>Used for every track loaded from now on</source>
        <translation>Usata per ogni brano caricato d’ora in poi</translation>
    </message>
    <message>
        <source>Update Loaded Tracks</source>
        <translation>Aggiorna brani caricati</translation>
    </message>
    <message>
        <source>Detect the Start and End cue points of the tracks on the decks and sound board pads again with this threshold</source>
        <translation>Rileva di nuovo con questa soglia i punti cue di inizio e fine dei brani sui deck e sui pad della soundboard</translation>
    </message>
    <message>
        <source>Reset All Start / End Cue Points to Automatic</source>
        <translation>Reimposta tutti i punti cue di inizio/fine su automatico</translation>
    </message>
    <message>
        <source>Let ORVIX detect the Start and End cue points of every track in the library again, including the ones you moved by hand</source>
        <translation>Lascia che ORVIX rilevi di nuovo i punti cue di inizio e fine di ogni brano della libreria, compresi quelli spostati a mano</translation>
    </message>
    <message>
        <source>Network Stream Metadata</source>
        <translation>Metadati degli stream di rete</translation>
    </message>
    <message>
        <source>Legacy metadata encoding</source>
        <translation>Codifica legacy dei metadati</translation>
    </message>
    <message>
        <source>Encoding used to decode a network stream&apos;s metadata (e.g. the current song title) when it is not valid UTF-8</source>
        <translation>Codifica usata per decodificare i metadati di uno stream di rete (ad es. il titolo del brano corrente) quando non sono UTF-8 valido</translation>
    </message>
    <message>
        <source>Most stations send stream titles as UTF-8 and are unaffected by this setting. It is only used as a fallback when a station&apos;s metadata is not valid UTF-8 - pick the encoding matching the station&apos;s language if you see garbled text (e.g. question marks) in the title.</source>
        <translation>La maggior parte delle stazioni invia i titoli in UTF-8 e non è influenzata da questa impostazione. Viene usata solo come ripiego quando i metadati di una stazione non sono UTF-8 valido: scegli la codifica corrispondente alla lingua della stazione se nel titolo vedi testo illeggibile (ad es. punti interrogativi).</translation>
    </message>
    <message>
        <source>Western European (Windows-1252)</source>
        <translation>Europa occidentale (Windows-1252)</translation>
    </message>
    <message>
        <source>Cyrillic (Windows-1251)</source>
        <translation>Cirillico (Windows-1251)</translation>
    </message>
    <message>
        <source>Greek (Windows-1253)</source>
        <translation>Greco (Windows-1253)</translation>
    </message>
    <message>
        <source>Central European (Windows-1250)</source>
        <translation>Europa centrale (Windows-1250)</translation>
    </message>
    <message>
        <source>Turkish (Windows-1254)</source>
        <translation>Turco (Windows-1254)</translation>
    </message>
    <message>
        <source>Baltic (Windows-1257)</source>
        <translation>Baltico (Windows-1257)</translation>
    </message>
    <message>
        <source>Arabic (Windows-1256)</source>
        <translation>Arabo (Windows-1256)</translation>
    </message>
    <message>
        <source>Hebrew (Windows-1255)</source>
        <translation>Ebraico (Windows-1255)</translation>
    </message>
    <message>
        <source>Thai (Windows-874)</source>
        <translation>Thailandese (Windows-874)</translation>
    </message>
    <message>
        <source>Analyze Loudness</source>
        <translation>Analizza loudness</translation>
    </message>
    <message>
        <source>All tracks are already analyzed.</source>
        <translation>Tutti i brani sono già stati analizzati.</translation>
    </message>
    <message>
        <source>Reset All Start / End Cue Points</source>
        <translation>Reimposta tutti i punti cue di inizio/fine</translation>
    </message>
    <message>
        <source>Your library is empty.</source>
        <translation>La libreria è vuota.</translation>
    </message>
    <message>
        <source>The Start and End cue points of every track in your library will be detected again the next time the track is loaded, with the current detection threshold. This includes the Start and End cue points you moved by hand, so those changes will be lost.

This cannot be undone. Continue?</source>
        <translation>I punti cue di inizio e fine di ogni brano della libreria verranno rilevati di nuovo al successivo caricamento del brano, con la soglia di rilevamento attuale. Sono inclusi i punti cue di inizio e fine spostati a mano, quindi queste modifiche andranno perse.

L’operazione non può essere annullata. Continuare?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Added files stay where they are and are played from there, using no extra disk space. They must stay available, e.g. their drive must be connected. If files move, the audio library shows a notice where you can locate them. Tracks already in the library are not changed.</source>
        <translation>I file aggiunti restano dove sono e vengono riprodotti da lì, senza usare spazio su disco aggiuntivo. Devono restare disponibili, ad es. la loro unità deve essere collegata. Se i file vengono spostati, la libreria audio mostra un avviso da cui puoi individuarli. I brani già presenti nella libreria non vengono modificati.</translation>
    </message>
    <message>
        <source>Added files are copied into the library folder. Moving, renaming or deleting the original files does not affect the library, but the copies use additional disk space. Tracks already in the library are not changed.</source>
        <translation>I file aggiunti vengono copiati nella cartella della libreria. Spostare, rinominare o eliminare i file originali non influisce sulla libreria, ma le copie occupano spazio su disco aggiuntivo. I brani già presenti nella libreria non vengono modificati.</translation>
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
        <translation>Nessuna libreria ancora creata</translation>
    </message>
    <message>
        <source>ORVIX will switch to the library in:
%1</source>
        <translation>ORVIX passerà alla libreria in:
%1</translation>
    </message>
    <message>
        <source>ORVIX will start a new, empty library in:
%1</source>
        <translation>ORVIX inizierà una nuova libreria vuota in:
%1</translation>
    </message>
    <message>
        <source>Your current library is not changed. To return to it, select its folder again:
%1</source>
        <translation>La libreria attuale non viene modificata. Per tornarci, seleziona di nuovo la sua cartella:
%1</translation>
    </message>
    <message>
        <source>ORVIX will copy added files into:
%1</source>
        <translation>ORVIX copierà i file aggiunti in:
%1</translation>
    </message>
    <message>
        <source>This instance keeps its library database in its instance folder:
%1
Only the folder of the copied files changes; files already copied stay in:
%2</source>
        <translation>Questa istanza conserva il database della libreria nella propria cartella di istanza:
%1
Cambia solo la cartella dei file copiati; i file già copiati restano in:
%2</translation>
    </message>
    <message>
        <source>The Show List and the Sound Board pads belong to the current library and will be emptied. Save your show first if you want to keep it.</source>
        <translation>La scaletta e i pad della soundboard appartengono alla libreria attuale e verranno svuotati. Salva prima lo show se vuoi conservarlo.</translation>
    </message>
    <message>
        <source>Change Library Folder</source>
        <translation>Cambia cartella della libreria</translation>
    </message>
    <message>
        <source>Select Library Folder</source>
        <translation>Seleziona cartella della libreria</translation>
    </message>
    <message>
        <source>%1 already contains other files.

The library folder is ORVIX&apos;s own folder, it should not be your music collection. To play your music from where it is, select &quot;Play files from their original location&quot; and add it with Audio Library &gt; Add Folder... instead.

Use this folder as library folder anyway?</source>
        <translation>%1 contiene già altri file.

La cartella della libreria è la cartella di ORVIX, non dovrebbe essere la tua raccolta musicale. Per riprodurre la musica da dove si trova, seleziona invece «Riproduci i file dalla posizione originale» e aggiungila con Libreria audio &gt; Aggiungi cartella....

Usare comunque questa cartella come cartella della libreria?</translation>
    </message>
    <message>
        <source>Clean Up Library Folder</source>
        <translation>Pulisci cartella della libreria</translation>
    </message>
    <message>
        <source>This will delete the files ORVIX copied into the library folder that the current library no longer uses. Other files in the folder are not touched.

If another ORVIX library uses the same library folder, nothing is deleted: its tracks may rely on these files.

Delete files?</source>
        <translation>Verranno eliminati i file copiati da ORVIX nella cartella della libreria che la libreria attuale non usa più. Gli altri file nella cartella non vengono toccati.

Se un’altra libreria ORVIX usa la stessa cartella di libreria, non viene eliminato nulla: i suoi brani potrebbero dipendere da questi file.

Eliminare i file?</translation>
    </message>
    <message>
        <source>Could not open the library database.</source>
        <translation>Impossibile aprire il database della libreria.</translation>
    </message>
    <message>
        <source>Cleanup failed.</source>
        <translation>Pulizia non riuscita.</translation>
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
            <numerusform>Rimosso %n file orfano, liberati %1.</numerusform>
            <numerusform>Rimossi %n file orfani, liberati %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Select Shows Folder</source>
        <translation>Seleziona cartella degli show</translation>
    </message>
    <message>
        <source>Analyze Loudness Now?</source>
        <translation>Analizzare il loudness ora?</translation>
    </message>
    <message>
        <source>Normalization needs each track&apos;s loudness measured first.
Analyze all tracks now, or measure them as they are loaded?</source>
        <translation>La normalizzazione richiede prima la misurazione del loudness di ogni brano.
Analizzare ora tutti i brani o misurarli al caricamento?</translation>
    </message>
    <message>
        <source>Analyze Now</source>
        <translation>Analizza ora</translation>
    </message>
    <message>
        <source>Measure When Loaded</source>
        <translation>Misura al caricamento</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n track(s) analyzed</source>
        <translation>
            <numerusform>%1 di %n brano analizzato</numerusform>
            <numerusform>%1 di %n brani analizzati</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n track(s).</source>
        <translation>
            <numerusform>%n brano.</numerusform>
            <numerusform>%n brani.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of them played from their original location.</source>
        <translation>
            <numerusform>Di questi, %n è riprodotto dalla posizione originale.</numerusform>
            <numerusform>Di questi, %n sono riprodotti dalla posizione originale.</numerusform>
        </translation>
    </message>
    <message>
        <source>Copied files: %1</source>
        <translation>File copiati: %1</translation>
    </message>
</context>
<context>
    <name>PlayerWindow</name>
    <message>
        <source>ORVIX Audio Player</source>
        <translation>Lettore audio ORVIX</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <source>Open Player Settings</source>
        <translation>Apri impostazioni del lettore</translation>
    </message>
    <message>
        <source>Ctrl+,</source>
        <translation>Ctrl+,</translation>
    </message>
    <message>
        <source>Show/hide the Main Control bar</source>
        <translation>Mostra/nascondi la barra del controllo principale</translation>
    </message>
    <message>
        <source>Show the Audio Mixer as a dock inside the Audio Player. Uncheck to use the mixer as a separate window.</source>
        <translation>Mostra il mixer audio agganciato nel lettore audio. Deseleziona per usare il mixer come finestra separata.</translation>
    </message>
    <message>
        <source>[Unresolved]</source>
        <translation>[Non risolto]</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>File non trovato: %1</translation>
    </message>
    <message>
        <source>Added &quot;%1&quot; to Show List.</source>
        <translation>«%1» aggiunto alla scaletta.</translation>
    </message>
    <message numerus="yes">
        <source>Added %n track(s) to Show List.</source>
        <translation>
            <numerusform>%n brano aggiunto alla scaletta.</numerusform>
            <numerusform>%n brani aggiunti alla scaletta.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Removed %n track(s) from Show List.</source>
        <translation>
            <numerusform>%n brano rimosso dalla scaletta.</numerusform>
            <numerusform>%n brani rimossi dalla scaletta.</numerusform>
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
        <translation>Libreria audio</translation>
    </message>
    <message>
        <source>Show List</source>
        <translation>Scaletta</translation>
    </message>
    <message>
        <source>Sound Board</source>
        <translation>Soundboard</translation>
    </message>
    <message>
        <source>Main Control</source>
        <translation>Controllo principale</translation>
    </message>
    <message>
        <source>Mixer</source>
        <translation>Mixer</translation>
    </message>
    <message>
        <source>Analyzing waveform for &quot;%1&quot; (%2) ...</source>
        <translation>Analisi della forma d’onda di «%1» (%2) ...</translation>
    </message>
    <message>
        <source>Waveform analysis for &quot;%1&quot; (%2) ... completed.</source>
        <translation>Analisi della forma d’onda di «%1» (%2) ... completata.</translation>
    </message>
    <message>
        <source>Waveform analysis for &quot;%1&quot; (%2) ... failed.</source>
        <translation>Analisi della forma d’onda di «%1» (%2) ... non riuscita.</translation>
    </message>
    <message>
        <source>The settings could not be saved.</source>
        <translation>Impossibile salvare le impostazioni.</translation>
    </message>
    <message>
        <source>Show List — %1</source>
        <translation>Scaletta — %1</translation>
    </message>
    <message>
        <source>Add Files...</source>
        <translation>Aggiungi file...</translation>
    </message>
    <message>
        <source>Add Folder...</source>
        <translation>Aggiungi cartella...</translation>
    </message>
    <message>
        <source>Add Playlist (M3U)...</source>
        <translation>Aggiungi playlist (M3U)...</translation>
    </message>
    <message>
        <source>Add URL...</source>
        <translation>Aggiungi URL...</translation>
    </message>
    <message>
        <source>Copy All Files into Library...</source>
        <translation>Copia tutti i file nella libreria...</translation>
    </message>
    <message>
        <source>Clear Library</source>
        <translation>Svuota libreria</translation>
    </message>
    <message>
        <source>Unsaved Show Changes</source>
        <translation>Modifiche allo show non salvate</translation>
    </message>
    <message>
        <source>The library folder has changed. The show &quot;%1&quot; has unsaved changes that will be cleared from the Show List. Do you want to save them?</source>
        <translation>La cartella della libreria è cambiata. Lo show «%1» contiene modifiche non salvate che verranno rimosse dalla scaletta. Vuoi salvarle?</translation>
    </message>
    <message>
        <source>The unsaved Show List could not be kept: %1</source>
        <translation>Non è stato possibile conservare la scaletta non salvata: %1</translation>
    </message>
    <message>
        <source>The unsaved Show List was kept as %1.</source>
        <translation>La scaletta non salvata è stata conservata come %1.</translation>
    </message>
    <message>
        <source>The file is too large to be a show.</source>
        <translation>Il file è troppo grande per essere uno show.</translation>
    </message>
    <message>
        <source>The show could not be autosaved: %1</source>
        <translation>Impossibile salvare automaticamente lo show: %1</translation>
    </message>
    <message>
        <source>the autosave file could not be read and is kept as it is.</source>
        <translation>il file di salvataggio automatico non è leggibile e viene conservato così com’è.</translation>
    </message>
    <message>
        <source>The autosaved show could not be read. It was kept as %1.</source>
        <translation>Lo show salvato automaticamente non è leggibile. È stato conservato come %1.</translation>
    </message>
    <message>
        <source>The autosaved show could not be read. It is left untouched.</source>
        <translation>Lo show salvato automaticamente non è leggibile. È stato lasciato invariato.</translation>
    </message>
    <message>
        <source>The show could not be loaded: %1</source>
        <translation>Impossibile caricare lo show: %1</translation>
    </message>
    <message numerus="yes">
        <source>Show list loaded: %n track(s).</source>
        <translation>
            <numerusform>Scaletta caricata: %n brano.</numerusform>
            <numerusform>Scaletta caricata: %n brani.</numerusform>
        </translation>
    </message>
    <message>
        <source>The show &quot;%1&quot; has unsaved changes. Do you want to save them?</source>
        <translation>Lo show «%1» contiene modifiche non salvate. Vuoi salvarle?</translation>
    </message>
    <message>
        <source>The show could not be saved to %1: %2</source>
        <translation>Impossibile salvare lo show in %1: %2</translation>
    </message>
    <message>
        <source>Show list saved to: %1</source>
        <translation>Scaletta salvata in: %1</translation>
    </message>
    <message>
        <source>Save Show List</source>
        <translation>Salva scaletta</translation>
    </message>
    <message>
        <source>ORVIX Show Files (*.ovs)</source>
        <translation>File show ORVIX (*.ovs)</translation>
    </message>
    <message>
        <source>New show created.</source>
        <translation>Nuovo show creato.</translation>
    </message>
    <message>
        <source>Load Show List</source>
        <translation>Carica scaletta</translation>
    </message>
    <message>
        <source>ORVIX Show Files (*.ovs *.orvixshow)</source>
        <translation>File show ORVIX (*.ovs *.orvixshow)</translation>
    </message>
    <message>
        <source>The show could not be loaded:
%1</source>
        <translation>Impossibile caricare lo show:
%1</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Senza titolo</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Impostazioni</translation>
    </message>
    <message>
        <source>&amp;Lock Layout</source>
        <translation>&amp;Blocca layout</translation>
    </message>
    <message>
        <source>&amp;Reset Layout</source>
        <translation>&amp;Reimposta layout</translation>
    </message>
    <message>
        <source>&amp;Player settings</source>
        <translation>&amp;Impostazioni del lettore</translation>
    </message>
    <message>
        <source>Show Main &amp;Control</source>
        <translation>&amp;Mostra controllo principale</translation>
    </message>
    <message>
        <source>Show &amp;Mixer</source>
        <translation>M&amp;ostra mixer</translation>
    </message>
</context>
<context>
    <name>PortFallback</name>
    <message>
        <source>The settings could not be saved.</source>
        <translation>Impossibile salvare le impostazioni.</translation>
    </message>
</context>
<context>
    <name>QAbstractSpinBox</name>
    <message>
        <source>&amp;Select All</source>
        <translation>&amp;Seleziona tutto</translation>
    </message>
    <message>
        <source>&amp;Step up</source>
        <translation>&amp;Aumenta</translation>
    </message>
    <message>
        <source>Step &amp;down</source>
        <translation>&amp;Diminuisci</translation>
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
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Float</source>
        <translation>Fluttua</translation>
    </message>
    <message>
        <source>Closes the dock widget</source>
        <translation>Chiudi l&apos;oggetto contenitore</translation>
    </message>
    <message>
        <source>Undocks and re-attaches the dock widget</source>
        <translation>Separa e ri-collega l&apos;oggetto contenitore</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>Ann&amp;ulla</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rifai</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Taglia</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Incolla</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>Show Details...</source>
        <translation>Mostra dettagli...</translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation>Nascondi dettagli...</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Discard Changes</source>
        <translation>Scarta modifiche</translation>
    </message>
    <message>
        <source>Save &amp;&amp; Close</source>
        <translation>Salva &amp;&amp; chiudi</translation>
    </message>
    <message>
        <source>Do you want to save your changes before closing?</source>
        <translation>Vuoi salvare le modifiche prima di chiudere?</translation>
    </message>
    <message>
        <source>Could not resolve directory for storing debug files.</source>
        <translation>Impossibile determinare la cartella in cui salvare i file di debug.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Set Password</source>
        <translation>Imposta password</translation>
    </message>
    <message>
        <source>Current password:</source>
        <translation>Password attuale:</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Password attuale</translation>
    </message>
    <message>
        <source>New password:</source>
        <translation>Nuova password:</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nuova password</translation>
    </message>
    <message>
        <source>Confirm password:</source>
        <translation>Conferma password:</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>Conferma password</translation>
    </message>
    <message>
        <source>Current password is incorrect.</source>
        <translation>La password attuale non è corretta.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>La password non può essere vuota.</translation>
    </message>
    <message>
        <source>Passwords do not match.</source>
        <translation>Le password non corrispondono.</translation>
    </message>
    <message>
        <source>This VST3 plugin is 32-bit. Please use a 64-bit version.</source>
        <translation>Questo plugin VST3 è a 32 bit. Usa una versione a 64 bit.</translation>
    </message>
    <message>
        <source>This VST3 plugin is ARM64-bit. Please use a x86_64-bit version.</source>
        <translation>Questo plugin VST3 è per ARM64. Usa una versione x86_64.</translation>
    </message>
    <message>
        <source>Unknown plugin architecture (machine type: 0x%1).</source>
        <translation>Architettura del plugin sconosciuta (tipo di macchina: 0x%1).</translation>
    </message>
    <message>
        <source>This VST3 plugin is 32-bit only. Please use a 64-bit version.</source>
        <translation>Questo plugin VST3 esiste solo a 32 bit. Usa una versione a 64 bit.</translation>
    </message>
    <message>
        <source>No valid plugin binary found in the VST3 bundle.</source>
        <translation>Nessun file binario del plugin valido trovato nel pacchetto VST3.</translation>
    </message>
    <message>
        <source>Cannot open plugin file for validation.</source>
        <translation>Impossibile aprire il file del plugin per la convalida.</translation>
    </message>
    <message>
        <source>Invalid plugin file format (too small).</source>
        <translation>Formato del file del plugin non valido (troppo piccolo).</translation>
    </message>
    <message>
        <source>Invalid plugin file format (not a valid Windows executable).</source>
        <translation>Formato del file del plugin non valido (non è un eseguibile Windows valido).</translation>
    </message>
    <message>
        <source>Invalid plugin file format (cannot read PE header).</source>
        <translation>Formato del file del plugin non valido (impossibile leggere l’intestazione PE).</translation>
    </message>
    <message>
        <source>Invalid plugin file format (PE header too small).</source>
        <translation>Formato del file del plugin non valido (intestazione PE troppo piccola).</translation>
    </message>
    <message>
        <source>Invalid plugin file format (invalid PE signature).</source>
        <translation>Formato del file del plugin non valido (firma PE non valida).</translation>
    </message>
    <message>
        <source>The plugin binary &quot;%1&quot; is not a regular file (a pipe or a device, for example) and is not opened.</source>
        <translation>Il file binario del plugin «%1» non è un file normale (ad esempio una pipe o un dispositivo) e non viene aperto.</translation>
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
        <translation>Salva</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Salva tutti</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sì</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Sì &amp;a tutti</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>N&amp;o a tutti</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignora</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Scarta</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Ripristina valori predefiniti</translation>
    </message>
</context>
<context>
    <name>QTabBar</name>
    <message>
        <source>Scroll Left</source>
        <translation>Scorri a sinistra</translation>
    </message>
    <message>
        <source>Scroll Right</source>
        <translation>Scorri a destra</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>Ann&amp;ulla</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rifai</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Taglia</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Incolla</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Copy &amp;Link Location</source>
        <translation>Copia il co&amp;llegamento</translation>
    </message>
</context>
<context>
    <name>QrCodeWidget</name>
    <message>
        <source>QR code</source>
        <translation>Codice QR</translation>
    </message>
    <message>
        <source>Scan it with the camera of your mobile device.</source>
        <translation>Scansionalo con la fotocamera del tuo dispositivo mobile.</translation>
    </message>
</context>
<context>
    <name>RecordSettingsPage</name>
    <message>
        <source>Record Settings</source>
        <translation>Impostazioni di registrazione</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation>Encoder</translation>
    </message>
    <message>
        <source>Select encoder</source>
        <translation>Seleziona encoder</translation>
    </message>
    <message>
        <source>Recording encoder</source>
        <translation>Encoder di registrazione</translation>
    </message>
    <message>
        <source>Select Encoder</source>
        <translation>Seleziona encoder</translation>
    </message>
    <message>
        <source>Edit selected encoder</source>
        <translation>Modifica l’encoder selezionato</translation>
    </message>
    <message>
        <source>Edit the selected encoder</source>
        <translation>Modifica l’encoder selezionato</translation>
    </message>
    <message>
        <source>Recordings folder</source>
        <translation>Cartella delle registrazioni</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Scegli</translation>
    </message>
    <message>
        <source>Choose recordings folder</source>
        <translation>Scegli la cartella delle registrazioni</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nome file</translation>
    </message>
    <message>
        <source>Save as m4a</source>
        <translation>Salva come m4a</translation>
    </message>
    <message>
        <source>When enabled, AAC recordings are muxed into an M4A (MP4) container instead of a raw .aac file.</source>
        <translation>Se abilitato, le registrazioni AAC vengono inserite in un contenitore M4A (MP4) invece che in un file .aac grezzo.</translation>
    </message>
    <message>
        <source>Preview: </source>
        <translation>Anteprima: </translation>
    </message>
    <message>
        <source>File split interval</source>
        <translation>Intervallo di divisione dei file</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>Split now</source>
        <translation>Dividi ora</translation>
    </message>
    <message>
        <source>Sync file split to full hour</source>
        <translation>Sincronizza la divisione allo scoccare dell’ora</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Registrazione</translation>
    </message>
    <message>
        <source>Overwrite existing files</source>
        <translation>Sovrascrivi i file esistenti</translation>
    </message>
    <message>
        <source>Automatically start recording on app launch</source>
        <translation>Avvia automaticamente la registrazione all’avvio dell’app</translation>
    </message>
    <message>
        <source>Automatically start recording when connecting</source>
        <translation>Avvia automaticamente la registrazione durante la connessione</translation>
    </message>
    <message>
        <source>Automatically start recording when connected</source>
        <translation>Avvia automaticamente la registrazione a connessione avvenuta</translation>
    </message>
    <message>
        <source>Automatically stop recording when disconnected</source>
        <translation>Interrompi automaticamente la registrazione alla disconnessione</translation>
    </message>
    <message>
        <source>Start recording when a signal is detected</source>
        <translation>Avvia la registrazione quando viene rilevato un segnale</translation>
    </message>
    <message>
        <source>Stop recording when silence is detected</source>
        <translation>Interrompi la registrazione quando viene rilevato il silenzio</translation>
    </message>
    <message>
        <source>Ask before stopping recording with the keyboard shortcut</source>
        <translation>Chiedi prima di interrompere la registrazione con la scorciatoia da tastiera</translation>
    </message>
    <message>
        <source>When enabled, the stop recording keyboard shortcut asks for confirmation before stopping.</source>
        <translation>Se abilitato, la scorciatoia da tastiera per interrompere la registrazione chiede conferma prima dell’interruzione.</translation>
    </message>
    <message>
        <source>File Management</source>
        <translation>Gestione file</translation>
    </message>
    <message>
        <source>Automatically delete recordings older than</source>
        <translation>Elimina automaticamente le registrazioni più vecchie di</translation>
    </message>
    <message>
        <source>Maximum recording age in days</source>
        <translation>Età massima delle registrazioni in giorni</translation>
    </message>
    <message>
        <source> days</source>
        <translation> giorni</translation>
    </message>
    <message>
        <source>Clean up now</source>
        <translation>Pulisci ora</translation>
    </message>
    <message>
        <source>Missing Record Folder</source>
        <translation>Cartella di registrazione mancante</translation>
    </message>
    <message>
        <source>No record folder is set.</source>
        <translation>Nessuna cartella di registrazione impostata.</translation>
    </message>
    <message>
        <source>Missing Record File Name</source>
        <translation>Nome del file di registrazione mancante</translation>
    </message>
    <message>
        <source>No record file name is set.</source>
        <translation>Nessun nome del file di registrazione impostato.</translation>
    </message>
    <message>
        <source>Ask before stopping recording with %1</source>
        <translation>Chiedi prima di interrompere la registrazione con %1</translation>
    </message>
    <message>
        <source>The recording encoder &quot;%1&quot; does not exist any more. Please choose an encoder.</source>
        <translation>L’encoder di registrazione «%1» non esiste più. Scegli un encoder.</translation>
    </message>
    <message>
        <source>Select Record Folder</source>
        <translation>Seleziona cartella di registrazione</translation>
    </message>
</context>
<context>
    <name>RecordingService</name>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Failed to setup encoder %1 for recording.</source>
        <translation>Configurazione dell’encoder %1 per la registrazione non riuscita.</translation>
    </message>
    <message>
        <source>Failed to initialize encoder %1 for recording.</source>
        <translation>Inizializzazione dell’encoder %1 per la registrazione non riuscita.</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Registrazione</translation>
    </message>
    <message>
        <source>The recording could not be written to the folder %1.

ORVIX records to %2 instead.</source>
        <translation>Impossibile scrivere la registrazione nella cartella %1.

ORVIX registra invece in %2.</translation>
    </message>
    <message>
        <source>Recording could not be started
Reason:
%1</source>
        <translation>Impossibile avviare la registrazione
Motivo:
%1</translation>
    </message>
    <message>
        <source>Not recording</source>
        <translation>Non in registrazione</translation>
    </message>
    <message>
        <source>Writing the recording failed: %1</source>
        <translation>Scrittura della registrazione non riuscita: %1</translation>
    </message>
    <message>
        <source>Writing the recording to %1 failed.

%2</source>
        <translation>Scrittura della registrazione in %1 non riuscita.

%2</translation>
    </message>
    <message>
        <source>Recording scheduled</source>
        <translation>Registrazione pianificata</translation>
    </message>
    <message>
        <source>Recording started</source>
        <translation>Registrazione avviata</translation>
    </message>
    <message>
        <source>Recording stopped</source>
        <translation>Registrazione interrotta</translation>
    </message>
    <message>
        <source>Recording Status</source>
        <translation>Stato registrazione</translation>
    </message>
    <message>
        <source>Scheduled</source>
        <translation>Pianificato</translation>
    </message>
    <message>
        <source>Recording to:</source>
        <translation>Registrazione in:</translation>
    </message>
    <message>
        <source>Recording Data</source>
        <translation>Dati registrati</translation>
    </message>
    <message>
        <source>Recording Time</source>
        <translation>Durata registrazione</translation>
    </message>
    <message>
        <source>Recordings Clean Up</source>
        <translation>Pulizia delle registrazioni</translation>
    </message>
    <message>
        <source>Recording folder is not set. Nothing to clean up.</source>
        <translation>La cartella delle registrazioni non è impostata. Niente da pulire.</translation>
    </message>
    <message>
        <source>Recording folder %1 does not exist. Nothing to clean up.</source>
        <translation>La cartella delle registrazioni %1 non esiste. Niente da pulire.</translation>
    </message>
    <message numerus="yes">
        <source>No recordings older than %n day(s) found.</source>
        <translation>
            <numerusform>Nessuna registrazione più vecchia di %n giorno trovata.</numerusform>
            <numerusform>Nessuna registrazione più vecchia di %n giorni trovata.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Moved %n recording(s) to the trash.</source>
        <translation>
            <numerusform>%n registrazione spostata nel cestino.</numerusform>
            <numerusform>%n registrazioni spostate nel cestino.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Failed to move %n recording(s) to the trash.</source>
        <translation>
            <numerusform>Impossibile spostare %n registrazione nel cestino.</numerusform>
            <numerusform>Impossibile spostare %n registrazioni nel cestino.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Failed to move %n recording(s).</source>
        <translation>
            <numerusform>Impossibile spostare %n registrazione.</numerusform>
            <numerusform>Impossibile spostare %n registrazioni.</numerusform>
        </translation>
    </message>
    <message>
        <source>The recording is losing audio: writing it to %1 failed.

%2

It goes on by itself as soon as there is room again.</source>
        <translation>La registrazione sta perdendo audio: scrittura in %1 non riuscita.

%2

Riprende da sola appena c’è di nuovo spazio.</translation>
    </message>
    <message>
        <source>The recording is losing audio: its file %1 could not be opened.

%2

ORVIX tries again every few seconds and goes on by itself.</source>
        <translation>La registrazione sta perdendo audio: non è stato possibile aprire il suo file %1.

%2

ORVIX riprova ogni pochi secondi e riprende da solo.</translation>
    </message>
    <message>
        <source>The recording file %1 was removed from its folder.

The recording goes on in a new file there.</source>
        <translation>Il file di registrazione %1 è stato rimosso dalla sua cartella.

La registrazione prosegue lì in un nuovo file.</translation>
    </message>
</context>
<context>
    <name>RtmpStreamer</name>
    <message>
        <source>The video size %1 x %2 is not supported: width and height must be even and from %3 to %4.</source>
        <translation>La dimensione video %1 x %2 non è supportata: larghezza e altezza devono essere pari e comprese tra %3 e %4.</translation>
    </message>
    <message>
        <source>Could not allocate the FLV output context.</source>
        <translation>Impossibile allocare il contesto di output FLV.</translation>
    </message>
    <message>
        <source>No H.264 video encoder (%1) is available in this build.</source>
        <translation>In questa build non è disponibile alcun encoder video H.264 (%1).</translation>
    </message>
    <message>
        <source>Could not create the video stream.</source>
        <translation>Impossibile creare lo stream video.</translation>
    </message>
    <message>
        <source>Could not open the %1 video encoder (%2).</source>
        <translation>Impossibile aprire l’encoder video %1 (%2).</translation>
    </message>
    <message>
        <source>Could not create the audio stream.</source>
        <translation>Impossibile creare lo stream audio.</translation>
    </message>
    <message>
        <source>The aac_adtstoasc bitstream filter is not available in this build.</source>
        <translation>Il filtro bitstream aac_adtstoasc non è disponibile in questa build.</translation>
    </message>
    <message>
        <source>Could not start the aac_adtstoasc bitstream filter (%1).</source>
        <translation>Impossibile avviare il filtro bitstream aac_adtstoasc (%1).</translation>
    </message>
    <message>
        <source>Could not reach the server (connection refused, timed out, or host/port unreachable).</source>
        <translation>Impossibile raggiungere il server (connessione rifiutata, timeout o host/porta non raggiungibile).</translation>
    </message>
    <message>
        <source>The server rejected the connection: the stream key (or password) appears to be wrong.</source>
        <translation>Il server ha rifiutato la connessione: la chiave di streaming (o la password) sembra errata.</translation>
    </message>
    <message>
        <source>The server rejected the connection: this stream key is already being used by another active stream.</source>
        <translation>Il server ha rifiutato la connessione: questa chiave di streaming è già usata da un altro stream attivo.</translation>
    </message>
    <message>
        <source>The server rejected the connection. If this server does not support RTMPS (TLS), try the plain rtmp:// address/port instead.</source>
        <translation>Il server ha rifiutato la connessione. Se questo server non supporta RTMPS (TLS), prova invece l’indirizzo/porta rtmp:// semplice.</translation>
    </message>
    <message>
        <source>The server rejected the connection for an unspecified reason. Double-check the server URL and stream key.</source>
        <translation>Il server ha rifiutato la connessione per un motivo non specificato. Ricontrolla l’URL del server e la chiave di streaming.</translation>
    </message>
    <message>
        <source>The server&apos;s certificate was rejected (%1). Check Settings &gt; Security.</source>
        <translation>Il certificato del server è stato rifiutato (%1). Controlla Impostazioni &gt; Sicurezza.</translation>
    </message>
    <message>
        <source>Server message: %1</source>
        <translation>Messaggio del server: %1</translation>
    </message>
    <message>
        <source>the list of trusted certificates could not be written (%1)</source>
        <translation>impossibile scrivere l’elenco dei certificati attendibili (%1)</translation>
    </message>
    <message>
        <source>no AAC configuration arrived; the station must use the AAC encoder</source>
        <translation>non è arrivata alcuna configurazione AAC; la stazione deve usare l’encoder AAC</translation>
    </message>
    <message>
        <source>the %1 encoder gave no parameter sets</source>
        <translation>l’encoder %1 non ha fornito set di parametri</translation>
    </message>
    <message>
        <source>No FLV header after %1 s of media: %2.</source>
        <translation>Nessuna intestazione FLV dopo %1 s di contenuto: %2.</translation>
    </message>
    <message numerus="yes">
        <source>The station&apos;s audio (%1 Hz, %n channel(s)) cannot be sent over RTMP.</source>
        <translation>
            <numerusform>L’audio della stazione (%1 Hz, %n canale) non può essere inviato tramite RTMP.</numerusform>
            <numerusform>L’audio della stazione (%1 Hz, %n canali) non può essere inviato tramite RTMP.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SchedulerService</name>
    <message>
        <source>Scheduled for: </source>
        <translation>Pianificato per: </translation>
    </message>
</context>
<context>
    <name>SchedulerWindow</name>
    <message>
        <source>ORVIX Scheduler Manager</source>
        <translation>Gestore pianificazioni ORVIX</translation>
    </message>
    <message>
        <source>Scheduler List</source>
        <translation>Elenco pianificazioni</translation>
    </message>
    <message>
        <source>Sort by name (A-Z)</source>
        <translation>Ordina per nome (A-Z)</translation>
    </message>
    <message>
        <source>Sort schedulers by name (A-Z)</source>
        <translation>Ordina le pianificazioni per nome (A-Z)</translation>
    </message>
    <message>
        <source>Sort by name (Z-A)</source>
        <translation>Ordina per nome (Z-A)</translation>
    </message>
    <message>
        <source>Sort schedulers by name (Z-A)</source>
        <translation>Ordina le pianificazioni per nome (Z-A)</translation>
    </message>
    <message>
        <source>Schedulers</source>
        <translation>Pianificazioni</translation>
    </message>
    <message>
        <source>Add new Scheduler</source>
        <translation>Aggiungi nuova pianificazione</translation>
    </message>
    <message>
        <source>Add scheduler</source>
        <translation>Aggiungi pianificazione</translation>
    </message>
    <message>
        <source>Duplicate Scheduler</source>
        <translation>Duplica pianificazione</translation>
    </message>
    <message>
        <source>Duplicate scheduler</source>
        <translation>Duplica pianificazione</translation>
    </message>
    <message>
        <source>Delete selected Scheduler</source>
        <translation>Elimina la pianificazione selezionata</translation>
    </message>
    <message>
        <source>Delete scheduler</source>
        <translation>Elimina pianificazione</translation>
    </message>
    <message>
        <source>Scheduler Name</source>
        <translation>Nome pianificazione</translation>
    </message>
    <message>
        <source>Enable scheduler</source>
        <translation>Abilita pianificazione</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Abilita</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Azione</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervallo</translation>
    </message>
    <message>
        <source>Start streaming</source>
        <translation>Avvia streaming</translation>
    </message>
    <message>
        <source>Stop streaming</source>
        <translation>Interrompi streaming</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>Avvia registrazione</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Interrompi registrazione</translation>
    </message>
    <message>
        <source>Start show</source>
        <translation>Avvia show</translation>
    </message>
    <message>
        <source>Stop show</source>
        <translation>Interrompi show</translation>
    </message>
    <message>
        <source>Start/Stop streaming</source>
        <translation>Avvia/interrompi streaming</translation>
    </message>
    <message>
        <source>Start/Stop recording</source>
        <translation>Avvia/interrompi registrazione</translation>
    </message>
    <message>
        <source>Start/Stop show</source>
        <translation>Avvia/interrompi show</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Ogni giorno</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Ogni settimana</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Ogni mese</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Una volta</translation>
    </message>
    <message>
        <source>Day of Week</source>
        <translation>Giorno della settimana</translation>
    </message>
    <message>
        <source>Day of Month</source>
        <translation>Giorno del mese</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lunedì</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Martedì</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mercoledì</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Giovedì</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Venerdì</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sabato</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Domenica</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>h:mm:ss AP</source>
        <translation>HH:mm:ss</translation>
    </message>
    <message>
        <source>M/d/yy</source>
        <translation>dd/MM/yy</translation>
    </message>
    <message>
        <source>Stop time</source>
        <translation>Ora di fine</translation>
    </message>
    <message>
        <source>Stop will happen on the next day</source>
        <translation>L’interruzione avverrà il giorno successivo</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>Play currently loaded show</source>
        <translation>Riproduci lo show attualmente caricato</translation>
    </message>
    <message>
        <source>Play specific show file</source>
        <translation>Riproduci un file di show specifico</translation>
    </message>
    <message>
        <source>Show file path</source>
        <translation>Percorso del file di show</translation>
    </message>
    <message>
        <source>Browse for a show file</source>
        <translation>Cerca un file di show</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Sfoglia...</translation>
    </message>
    <message>
        <source>Stream Control</source>
        <translation>Controllo streaming</translation>
    </message>
    <message>
        <source>Start streaming on the selected stations</source>
        <translation>Avvia lo streaming sulle stazioni selezionate</translation>
    </message>
    <message>
        <source>Stop streaming on the selected stations</source>
        <translation>Interrompi lo streaming sulle stazioni selezionate</translation>
    </message>
    <message>
        <source>Activate for all stations</source>
        <translation>Attiva per tutte le stazioni</translation>
    </message>
    <message>
        <source>Activate for selected stations</source>
        <translation>Attiva per le stazioni selezionate</translation>
    </message>
    <message>
        <source>Stations controlled by this scheduler</source>
        <translation>Stazioni controllate da questa pianificazione</translation>
    </message>
    <message>
        <source>Select all stations</source>
        <translation>Seleziona tutte le stazioni</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Deselect all stations</source>
        <translation>Deseleziona tutte le stazioni</translation>
    </message>
    <message>
        <source>Deselect all</source>
        <translation>Deseleziona tutto</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Save &amp;&amp; Close</source>
        <translation>Salva &amp;&amp; chiudi</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>At least one Scheduler is required.</source>
        <translation>È necessaria almeno una pianificazione.</translation>
    </message>
    <message>
        <source>%1 deleted. Selected: %2</source>
        <translation>%1 eliminato. Selezionato: %2</translation>
    </message>
    <message>
        <source>Scheduler name cannot be empty.</source>
        <translation>Il nome della pianificazione non può essere vuoto.</translation>
    </message>
    <message>
        <source>Scheduler name %1 already exists.</source>
        <translation>Il nome pianificazione %1 esiste già.</translation>
    </message>
    <message>
        <source>The schedules could not be written to the settings file.
%1</source>
        <translation>Impossibile scrivere le pianificazioni nel file delle impostazioni.
%1</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>Ora di inizio</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Start time and stop time cannot be the same for scheduler %1.</source>
        <translation>L’ora di inizio e l’ora di fine non possono coincidere per la pianificazione %1.</translation>
    </message>
    <message>
        <source>No stations selected for scheduler %1. The scheduler will not be executed.</source>
        <translation>Nessuna stazione selezionata per la pianificazione %1. La pianificazione non verrà eseguita.</translation>
    </message>
    <message>
        <source>No show file selected for scheduler %1. The currently loaded show will be played instead.</source>
        <translation>Nessun file di show selezionato per la pianificazione %1. Verrà riprodotto invece lo show attualmente caricato.</translation>
    </message>
    <message>
        <source>Show file for scheduler %1 does not exist:
%2</source>
        <translation>Il file di show per la pianificazione %1 non esiste:
%2</translation>
    </message>
    <message>
        <source>Select Show File</source>
        <translation>Seleziona file di show</translation>
    </message>
    <message>
        <source>ORVIX Show Files (*.ovs *.orvixshow)</source>
        <translation>File show ORVIX (*.ovs *.orvixshow)</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Station %1 is disabled. Therefore it cannot be added to the scheduler.</source>
        <translation>La stazione %1 è disabilitata, quindi non può essere aggiunta alla pianificazione.</translation>
    </message>
    <message>
        <source>New Scheduler</source>
        <translation>Nuovo pianificatore</translation>
    </message>
</context>
<context>
    <name>SecretStore</name>
    <message>
        <source>Reason:
The saved password of this server cannot be read now: it is in the desktop&apos;s keyring, which is locked or which this session cannot reach. Unlock the keyring (or start ORVIX in a session that has it) and try again.</source>
        <translation>Motivo:
La password salvata di questo server non può essere letta ora: è nel portachiavi del desktop, che è bloccato o che questa sessione non può raggiungere. Sblocca il portachiavi (o avvia ORVIX in una sessione che lo abbia) e riprova.</translation>
    </message>
</context>
<context>
    <name>SecuritySettingsPage</name>
    <message>
        <source>Security Settings</source>
        <translation>Impostazioni di sicurezza</translation>
    </message>
    <message>
        <source>Certificates</source>
        <translation>Certificati</translation>
    </message>
    <message>
        <source>CA certificate file</source>
        <translation>File del certificato CA</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Scegli</translation>
    </message>
    <message>
        <source>Choose CA certificate file</source>
        <translation>Scegli il file del certificato CA</translation>
    </message>
    <message>
        <source>CA certificate folder</source>
        <translation>Cartella dei certificati CA</translation>
    </message>
    <message>
        <source>Choose CA certificate folder</source>
        <translation>Scegli la cartella dei certificati CA</translation>
    </message>
    <message>
        <source>SSL/TLS</source>
        <translation>SSL/TLS</translation>
    </message>
    <message>
        <source>Allow self signed certificates</source>
        <translation>Consenti certificati autofirmati</translation>
    </message>
    <message>
        <source>Allow expired certificates</source>
        <translation>Consenti certificati scaduti</translation>
    </message>
    <message>
        <source>Allow host name mismatch</source>
        <translation>Consenti nome host non corrispondente</translation>
    </message>
    <message>
        <source>Ignore all SSL/TLS errors</source>
        <translation>Ignora tutti gli errori SSL/TLS</translation>
    </message>
    <message>
        <source>Password Protection</source>
        <translation>Protezione con password</translation>
    </message>
    <message>
        <source>Set Password</source>
        <translation>Imposta password</translation>
    </message>
    <message>
        <source>Remove Password</source>
        <translation>Rimuovi password</translation>
    </message>
    <message>
        <source>Protected features:</source>
        <translation>Funzioni protette:</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Station Manager</source>
        <translation>Gestore stazioni</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Pianificatore</translation>
    </message>
    <message>
        <source>Server Manager</source>
        <translation>Gestore server</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Effetti</translation>
    </message>
    <message>
        <source>Encoder Manager</source>
        <translation>Gestore encoder</translation>
    </message>
    <message>
        <source>Mixer</source>
        <translation>Mixer</translation>
    </message>
    <message>
        <source>Password is set.</source>
        <translation>La password è impostata.</translation>
    </message>
    <message>
        <source>No password set.</source>
        <translation>Nessuna password impostata.</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Cambia password</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>The password file could not be removed.
It may be read-only or write-protected.
Please ask your system administrator to remove the file:
%1</source>
        <translation>Impossibile rimuovere il file della password.
Potrebbe essere di sola lettura o protetto da scrittura.
Chiedi all’amministratore di sistema di rimuovere il file:
%1</translation>
    </message>
    <message>
        <source>Open Certificate File</source>
        <translation>Apri file del certificato</translation>
    </message>
    <message>
        <source>Open Certificate Folder</source>
        <translation>Apri cartella dei certificati</translation>
    </message>
</context>
<context>
    <name>ServerWindow</name>
    <message>
        <source>ORVIX Server Manager</source>
        <translation>Gestore server ORVIX</translation>
    </message>
    <message>
        <source>Server List</source>
        <translation>Elenco server</translation>
    </message>
    <message>
        <source>Import from VELN</source>
        <translation>Importa da VELN</translation>
    </message>
    <message>
        <source>Import servers from a VELN configuration file</source>
        <translation>Importa server da un file di configurazione VELN</translation>
    </message>
    <message>
        <source>Import from VELN config</source>
        <translation>Importa dalla configurazione VELN</translation>
    </message>
    <message>
        <source>Sort by name (A-Z)</source>
        <translation>Ordina per nome (A-Z)</translation>
    </message>
    <message>
        <source>Sort servers by name (A-Z)</source>
        <translation>Ordina i server per nome (A-Z)</translation>
    </message>
    <message>
        <source>Sort by name (Z-A)</source>
        <translation>Ordina per nome (Z-A)</translation>
    </message>
    <message>
        <source>Sort servers by name (Z-A)</source>
        <translation>Ordina i server per nome (Z-A)</translation>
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
        <translation>Aggiungi nuovo server</translation>
    </message>
    <message>
        <source>Add server</source>
        <translation>Aggiungi server</translation>
    </message>
    <message>
        <source>Duplicate the selected server</source>
        <translation>Duplica il server selezionato</translation>
    </message>
    <message>
        <source>Duplicate server</source>
        <translation>Duplica server</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Delete selected server</source>
        <translation>Elimina il server selezionato</translation>
    </message>
    <message>
        <source>Delete server</source>
        <translation>Elimina server</translation>
    </message>
    <message>
        <source>Server Name</source>
        <translation>Nome server</translation>
    </message>
    <message>
        <source>Server Type</source>
        <translation>Tipo di server</translation>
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
        <translation>Trasmetti audio + immagine fissa a un server video RTMP(S)</translation>
    </message>
    <message>
        <source>ORVIX Link</source>
        <translation>ORVIX Link</translation>
    </message>
    <message>
        <source>Add New Server</source>
        <translation>Aggiungi nuovo server</translation>
    </message>
    <message>
        <source> Test Connection</source>
        <translation> Prova connessione</translation>
    </message>
    <message>
        <source>Test connection</source>
        <translation>Prova connessione</translation>
    </message>
    <message>
        <source>Server Information</source>
        <translation>Informazioni sul server</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Indirizzo</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>Mountpoint</source>
        <translation>Mount point</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Show/Hide password</source>
        <translation>Mostra/nascondi password</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Mostra password</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostra</translation>
    </message>
    <message>
        <source>Activate this if you want to use the older SOURCE protocol instead of the newer PUT protocol</source>
        <translation>Attiva questa opzione per usare il vecchio protocollo SOURCE invece del più recente protocollo PUT</translation>
    </message>
    <message>
        <source>Use legacy icecast protocol</source>
        <translation>Usa il protocollo Icecast legacy</translation>
    </message>
    <message>
        <source>This feature is not supported by every server</source>
        <translation>Questa funzione non è supportata da tutti i server</translation>
    </message>
    <message>
        <source>Enable encryption (SSL/TLS)</source>
        <translation>Abilita crittografia (SSL/TLS)</translation>
    </message>
    <message>
        <source>Send song updates as ICY inline metadata within the audio stream instead of using the HTTP admin API</source>
        <translation>Invia gli aggiornamenti del titolo come metadati ICY inline nello stream audio invece di usare l’API di amministrazione HTTP</translation>
    </message>
    <message>
        <source>Use inline ICY metadata</source>
        <translation>Usa metadati ICY inline</translation>
    </message>
    <message>
        <source>Revoke certificate trust</source>
        <translation>Revoca l’attendibilità del certificato</translation>
    </message>
    <message>
        <source>Custom Listeners URL (optional)</source>
        <translation>URL ascoltatori personalizzato (facoltativo)</translation>
    </message>
    <message>
        <source>Custom Listeners Mountpoint (optional)</source>
        <translation>Mount point ascoltatori personalizzato (facoltativo)</translation>
    </message>
    <message>
        <source>ICY Metadata (optional)</source>
        <translation>Metadati ICY (facoltativi)</translation>
    </message>
    <message>
        <source>Station name</source>
        <translation>Nome della stazione</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>Genere</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Make station public</source>
        <translation>Rendi pubblica la stazione</translation>
    </message>
    <message>
        <source>DJ / User ID (optional)</source>
        <translation>DJ / ID utente (facoltativo)</translation>
    </message>
    <message>
        <source>Stream ID (optional)</source>
        <translation>ID stream (facoltativo)</translation>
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
        <translation>URL WebRTC (WHIP)</translation>
    </message>
    <message>
        <source>ICE Server (optional)</source>
        <translation>Server ICE (facoltativo)</translation>
    </message>
    <message>
        <source>Bearer token (optional)</source>
        <translation>Token Bearer (facoltativo)</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>Indirizzo del server</translation>
    </message>
    <message>
        <source>Server URL</source>
        <translation>URL del server</translation>
    </message>
    <message>
        <source>Use rtmps:// instead of rtmp:// for a TLS-encrypted connection.</source>
        <translation>Usa rtmps:// invece di rtmp:// per una connessione crittografata con TLS.</translation>
    </message>
    <message>
        <source>Stream key</source>
        <translation>Chiave di streaming</translation>
    </message>
    <message>
        <source>Show/Hide stream key</source>
        <translation>Mostra/nascondi chiave di streaming</translation>
    </message>
    <message>
        <source>Show stream key</source>
        <translation>Mostra chiave di streaming</translation>
    </message>
    <message>
        <source>Video image (ORVIX is audio-only)</source>
        <translation>Immagine video (ORVIX è solo audio)</translation>
    </message>
    <message>
        <source>Still image</source>
        <translation>Immagine fissa</translation>
    </message>
    <message>
        <source>Still image file path</source>
        <translation>Percorso del file dell’immagine fissa</translation>
    </message>
    <message>
        <source>Path to image file (PNG/JPG)</source>
        <translation>Percorso del file immagine (PNG/JPG)</translation>
    </message>
    <message>
        <source>Browse for still image</source>
        <translation>Cerca un’immagine fissa</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Sfoglia...</translation>
    </message>
    <message>
        <source>Use current track cover art</source>
        <translation>Usa la copertina del brano corrente</translation>
    </message>
    <message>
        <source>Black image only</source>
        <translation>Solo immagine nera</translation>
    </message>
    <message>
        <source>Note: RTMP only supports the AAC codec. Pair this server with an AAC encoder preset in the Station Manager.</source>
        <translation>Nota: RTMP supporta solo il codec AAC. Abbina questo server a un preset di encoder AAC nel Gestore stazioni.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Save &amp;&amp; Close</source>
        <translation>Salva &amp;&amp; chiudi</translation>
    </message>
    <message>
        <source>Making changes to Server settings is not allowed while streaming.</source>
        <translation>Non è possibile modificare le impostazioni dei server durante lo streaming.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Please note that encryption is not fully supported in Icecast 2.4.x.

After a disconnect, the server may not close the connection properly, which can cause the next connection attempt to fail until the server is restarted or several minutes have passed.

If you are using Icecast 2.4.x, please consider upgrading to Icecast 2.5.x or Icecast-kh.</source>
        <translation>Tieni presente che la crittografia non è pienamente supportata in Icecast 2.4.x.

Dopo una disconnessione, il server potrebbe non chiudere correttamente la connessione, il che può far fallire il tentativo di connessione successivo finché il server non viene riavviato o non sono trascorsi alcuni minuti.

Se usi Icecast 2.4.x, valuta l’aggiornamento a Icecast 2.5.x o Icecast-kh.</translation>
    </message>
    <message>
        <source>The legacy icecast protocol cannot be used while ICY metadata for song updates is enabled.

Please disable ICY metadata to use the legacy protocol.</source>
        <translation>Il protocollo Icecast legacy non può essere usato mentre sono abilitati i metadati ICY per gli aggiornamenti del titolo.

Disattiva i metadati ICY per usare il protocollo legacy.</translation>
    </message>
    <message>
        <source>ICY metadata for song updates is not available when using the legacy icecast protocol.

Please disable the legacy protocol to use this feature.</source>
        <translation>I metadati ICY per gli aggiornamenti del titolo non sono disponibili con il protocollo Icecast legacy.

Disattiva il protocollo legacy per usare questa funzione.</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Nascondi</translation>
    </message>
    <message>
        <source>Hide %1</source>
        <translation>Nascondi %1</translation>
    </message>
    <message>
        <source>Show %1</source>
        <translation>Mostra %1</translation>
    </message>
    <message>
        <source>password</source>
        <translation>password</translation>
    </message>
    <message>
        <source>stream key</source>
        <translation>chiave di streaming</translation>
    </message>
    <message>
        <source>No image selected</source>
        <translation>Nessuna immagine selezionata</translation>
    </message>
    <message>
        <source>Could not load image</source>
        <translation>Impossibile caricare l’immagine</translation>
    </message>
    <message>
        <source>Select still image</source>
        <translation>Seleziona immagine fissa</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.bmp)</source>
        <translation>Immagini (*.png *.jpg *.jpeg *.bmp)</translation>
    </message>
    <message>
        <source>No server URL specified.</source>
        <translation>Nessun URL del server specificato.</translation>
    </message>
    <message>
        <source>The RTMP server URL must start with rtmp:// (or rtmps:// for an encrypted, TLS connection).</source>
        <translation>L’URL del server RTMP deve iniziare con rtmp:// (o rtmps:// per una connessione TLS crittografata).</translation>
    </message>
    <message>
        <source>The RTMP server URL must not contain spaces.</source>
        <translation>L’URL del server RTMP non deve contenere spazi.</translation>
    </message>
    <message>
        <source>The RTMP server URL is invalid.
Expected format: rtmp://host[:port]/app (or rtmps://... for TLS).</source>
        <translation>L’URL del server RTMP non è valido.
Formato previsto: rtmp://host[:porta]/app (o rtmps://... per TLS).</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>No servers available.
Please add at least one server.</source>
        <translation>Nessun server disponibile.
Aggiungi almeno un server.</translation>
    </message>
    <message>
        <source>The port of server %1 must be in the range of 1 to 65535.</source>
        <translation>La porta del server %1 deve essere compresa tra 1 e 65535.</translation>
    </message>
    <message>
        <source>No server address for server %1 specified.</source>
        <translation>Nessun indirizzo specificato per il server %1.</translation>
    </message>
    <message>
        <source>No password for server %1 specified.</source>
        <translation>Nessuna password specificata per il server %1.</translation>
    </message>
    <message>
        <source>No mountpoint specified for server %1.</source>
        <translation>Nessun mount point specificato per il server %1.</translation>
    </message>
    <message>
        <source>No username specified for server %1.
Try user name &quot;source&quot; if you don&apos;t know what to use.</source>
        <translation>Nessun nome utente specificato per il server %1.
Prova il nome utente «source» se non sai quale usare.</translation>
    </message>
    <message>
        <source>The custom listeners URL must start with http:// or https://.</source>
        <translation>L’URL ascoltatori personalizzato deve iniziare con http:// o https://.</translation>
    </message>
    <message>
        <source>The custom listeners URL must end with /status-json.xsl or
 /status2.xsl.</source>
        <translation>L’URL ascoltatori personalizzato deve terminare con /status-json.xsl o
 /status2.xsl.</translation>
    </message>
    <message>
        <source>The stream ID of server %1 must be either empty or a number higher than 0.</source>
        <translation>L’ID stream del server %1 deve essere vuoto o un numero maggiore di 0.</translation>
    </message>
    <message>
        <source>The custom listeners URL must end with /7.html (Shoutcast V1) or contain /stats?sid (Shoutcast V2).</source>
        <translation>L’URL ascoltatori personalizzato deve terminare con /7.html (Shoutcast V1) o contenere /stats?sid (Shoutcast V2).</translation>
    </message>
    <message>
        <source>No WHIP URL for server %1 specified.</source>
        <translation>Nessun URL WHIP specificato per il server %1.</translation>
    </message>
    <message>
        <source>No port for server %1 specified.</source>
        <translation>Nessuna porta specificata per il server %1.</translation>
    </message>
    <message>
        <source>A password is required for server %1.</source>
        <translation>Per il server %1 è necessaria una password.</translation>
    </message>
    <message>
        <source>Server %1: %2</source>
        <translation>Server %1: %2</translation>
    </message>
    <message>
        <source>No stream key for server %1 specified.</source>
        <translation>Nessuna chiave di streaming specificata per il server %1.</translation>
    </message>
    <message>
        <source>Server %1 is set to use a still image for the video track, but no image file is selected.
Choose an image file, or select &quot;Use current track cover art&quot; or &quot;Black image only&quot;.</source>
        <translation>Il server %1 è impostato per usare un’immagine fissa per la traccia video, ma non è selezionato alcun file immagine.
Scegli un file immagine oppure seleziona «Usa la copertina del brano corrente» o «Solo immagine nera».</translation>
    </message>
    <message>
        <source>Server cannot be renamed or deleted because it is used for Station %1.</source>
        <translation>Impossibile rinominare o eliminare il server perché è usato dalla stazione %1.</translation>
    </message>
    <message>
        <source>New Server</source>
        <translation>Nuovo server</translation>
    </message>
    <message>
        <source>%1 deleted. The server list is empty.</source>
        <translation>%1 eliminato. L’elenco dei server è vuoto.</translation>
    </message>
    <message>
        <source>%1 deleted. Selected: %2</source>
        <translation>%1 eliminato. Selezionato: %2</translation>
    </message>
    <message>
        <source>Server name cannot be empty.</source>
        <translation>Il nome del server non può essere vuoto.</translation>
    </message>
    <message>
        <source>Server name %1 already exists.</source>
        <translation>Il nome server %1 esiste già.</translation>
    </message>
    <message>
        <source>Invalid server type selected.</source>
        <translation>Tipo di server selezionato non valido.</translation>
    </message>
    <message>
        <source>Connection successful</source>
        <translation>Connessione riuscita</translation>
    </message>
    <message>
        <source>Success!

Connection to ORVIX Link server established and authenticated.

</source>
        <translation>Operazione riuscita!

Connessione al server ORVIX Link stabilita e autenticata.

</translation>
    </message>
    <message>
        <source>Connection failed</source>
        <translation>Connessione non riuscita</translation>
    </message>
    <message>
        <source>Failed!

Server rejected the connection:
%1</source>
        <translation>Errore!

Il server ha rifiutato la connessione:
%1</translation>
    </message>
    <message>
        <source>Success!

Connection to server established.

</source>
        <translation>Operazione riuscita!

Connessione al server stabilita.

</translation>
    </message>
    <message>
        <source>Failed!

Connection to server failed.

</source>
        <translation>Errore!

Connessione al server non riuscita.

</translation>
    </message>
    <message>
        <source>Reason:
Wrong password or username supplied.</source>
        <translation>Motivo:
Password o nome utente errati.</translation>
    </message>
    <message>
        <source>Mount point is already in use.</source>
        <translation>Il mount point è già in uso.</translation>
    </message>
    <message>
        <source>The server returned an unexpected answer. See below message for details

</source>
        <translation>Il server ha restituito una risposta imprevista. Vedi il messaggio seguente per i dettagli

</translation>
    </message>
    <message>
        <source>Failed!

Could not establish a connection to server.

</source>
        <translation>Errore!

Impossibile stabilire una connessione al server.

</translation>
    </message>
    <message>
        <source>Please check the server address and port settings.

</source>
        <translation>Controlla l’indirizzo e la porta del server.

</translation>
    </message>
    <message>
        <source>Note: RTMPS often uses a different port than plain RTMP (commonly 443 instead of 1935). Verify the port with your streaming provider.

</source>
        <translation>Nota: RTMPS usa spesso una porta diversa da RTMP semplice (di solito 443 invece di 1935). Verifica la porta con il tuo provider di streaming.

</translation>
    </message>
    <message>
        <source>Failed!

A connection could be established but the server closed the connection without sending a response.

</source>
        <translation>Errore!

È stato possibile stabilire una connessione, ma il server l’ha chiusa senza inviare una risposta.

</translation>
    </message>
    <message>
        <source>This can happen if you are trying to connect to a SSL/TLS server but encryption is disabled.
</source>
        <translation>Può succedere se stai cercando di connetterti a un server SSL/TLS ma la crittografia è disattivata.
</translation>
    </message>
    <message>
        <source>Please enable TLS/SSL encryption and try again.

</source>
        <translation>Abilita la crittografia TLS/SSL e riprova.

</translation>
    </message>
    <message>
        <source>This can happen if you are trying to connect to a Shoutcast 1 server which is already in use.

</source>
        <translation>Può succedere se stai cercando di connetterti a un server Shoutcast 1 già in uso.

</translation>
    </message>
    <message>
        <source>Error details:
%1</source>
        <translation>Dettagli dell’errore:
%1</translation>
    </message>
    <message>
        <source>Failed!

Connection to server timed out.

</source>
        <translation>Errore!

Timeout della connessione al server.

</translation>
    </message>
    <message>
        <source>This can happen if you have SSL/TLS encryption enabled but the server does not support it.

</source>
        <translation>Può succedere se hai abilitato la crittografia SSL/TLS ma il server non la supporta.

</translation>
    </message>
    <message>
        <source>Please disable TLS/SSL encryption and try again.

</source>
        <translation>Disattiva la crittografia TLS/SSL e riprova.

</translation>
    </message>
    <message>
        <source>Testing...</source>
        <translation>Verifica in corso...</translation>
    </message>
    <message>
        <source>Failed!

The connection test could not be started.

</source>
        <translation>Errore!

Impossibile avviare il test di connessione.

</translation>
    </message>
    <message>
        <source>Failed!

The server did not answer in time.

</source>
        <translation>Errore!

Il server non ha risposto in tempo.

</translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation>Prova connessione</translation>
    </message>
    <message>
        <source>No new servers found to import. All servers from the VELN configuration already exist.</source>
        <translation>Nessun nuovo server da importare. Tutti i server della configurazione VELN esistono già.</translation>
    </message>
    <message>
        <source>Select VELN Configuration File</source>
        <translation>Seleziona file di configurazione VELN</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>Import Error</source>
        <translation>Errore di importazione</translation>
    </message>
    <message>
        <source>Could not read servers from the selected file.

Please make sure the file is a valid VELN configuration.</source>
        <translation>Impossibile leggere i server dal file selezionato.

Assicurati che il file sia una configurazione VELN valida.</translation>
    </message>
    <message>
        <source>Import from Default Location</source>
        <translation>Importa dalla posizione predefinita</translation>
    </message>
    <message>
        <source>Select Config File...</source>
        <translation>Seleziona file di configurazione...</translation>
    </message>
    <message>
        <source>A VELN configuration was found at the default location.
How would you like to import servers?</source>
        <translation>È stata trovata una configurazione VELN nella posizione predefinita.
Come vuoi importare i server?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>The server settings could not be written to the settings file:

%1</source>
        <translation>Impossibile scrivere le impostazioni dei server nel file delle impostazioni:

%1</translation>
    </message>
</context>
<context>
    <name>SettingsManager</name>
    <message>
        <source>Connect all Stations</source>
        <translation>Connetti tutte le stazioni</translation>
    </message>
    <message>
        <source>Disconnect all Stations</source>
        <translation>Disconnetti tutte le stazioni</translation>
    </message>
    <message>
        <source>Connect/Disconnect all Stations</source>
        <translation>Connetti/disconnetti tutte le stazioni</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>Avvia registrazione</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Interrompi registrazione</translation>
    </message>
    <message>
        <source>Start/Stop recording</source>
        <translation>Avvia/interrompi registrazione</translation>
    </message>
    <message>
        <source>Input 1 gain</source>
        <translation>Guadagno ingresso 1</translation>
    </message>
    <message>
        <source>Input 2 gain</source>
        <translation>Guadagno ingresso 2</translation>
    </message>
    <message>
        <source>Audio Player gain</source>
        <translation>Guadagno lettore audio</translation>
    </message>
    <message>
        <source>ORVIX Link gain</source>
        <translation>Guadagno ORVIX Link</translation>
    </message>
    <message>
        <source>Streaming gain</source>
        <translation>Guadagno streaming</translation>
    </message>
    <message>
        <source>Recording gain</source>
        <translation>Guadagno registrazione</translation>
    </message>
    <message>
        <source>Monitor gain</source>
        <translation>Guadagno monitor</translation>
    </message>
    <message>
        <source>Master gain</source>
        <translation>Guadagno master</translation>
    </message>
    <message>
        <source>Mixer Crossfader</source>
        <translation>Crossfader del mixer</translation>
    </message>
    <message>
        <source>Mute/Unmute input 1</source>
        <translation>Silenzia/riattiva ingresso 1</translation>
    </message>
    <message>
        <source>Mute/Unmute input 2</source>
        <translation>Silenzia/riattiva ingresso 2</translation>
    </message>
    <message>
        <source>Mute/Unmute Audio Player</source>
        <translation>Silenzia/riattiva lettore audio</translation>
    </message>
    <message>
        <source>Mute/Unmute ORVIX Link</source>
        <translation>Silenzia/riattiva ORVIX Link</translation>
    </message>
    <message>
        <source>Mute/Unmute Streaming</source>
        <translation>Silenzia/riattiva streaming</translation>
    </message>
    <message>
        <source>Mute/Unmute Recording</source>
        <translation>Silenzia/riattiva registrazione</translation>
    </message>
    <message>
        <source>Mute/Unmute Monitor</source>
        <translation>Silenzia/riattiva monitor</translation>
    </message>
    <message>
        <source>Deck A Play/Pause</source>
        <translation>Deck A Riproduci/Pausa</translation>
    </message>
    <message>
        <source>Deck A Stop</source>
        <translation>Deck A Stop</translation>
    </message>
    <message>
        <source>Deck A Volume</source>
        <translation>Deck A Volume</translation>
    </message>
    <message>
        <source>Deck A Live</source>
        <translation>Deck A Live</translation>
    </message>
    <message>
        <source>Deck B Play/Pause</source>
        <translation>Deck B Riproduci/Pausa</translation>
    </message>
    <message>
        <source>Deck B Stop</source>
        <translation>Deck B Stop</translation>
    </message>
    <message>
        <source>Deck B Volume</source>
        <translation>Deck B Volume</translation>
    </message>
    <message>
        <source>Deck B Live</source>
        <translation>Deck B Live</translation>
    </message>
    <message>
        <source>Start/Stop Show</source>
        <translation>Avvia/interrompi show</translation>
    </message>
    <message>
        <source>Audio Player Crossfader</source>
        <translation>Crossfader del lettore audio</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>The password settings cannot be changed because the file or its folder is not writable.

Please check the permissions for:
%1</source>
        <translation>Impossibile modificare le impostazioni della password perché il file o la sua cartella non sono scrivibili.

Verifica i permessi di:
%1</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Invalid URL</source>
        <translation>URL non valido</translation>
    </message>
    <message>
        <source>%1 is not a valid URL.
Please enter a valid URL.</source>
        <translation>%1 non è un URL valido.
Inserisci un URL valido.</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>ORVIX Settings</source>
        <translation>Impostazioni di ORVIX</translation>
    </message>
    <message>
        <source>Settings pages</source>
        <translation>Pagine delle impostazioni</translation>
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
        <translation>Registrazione</translation>
    </message>
    <message>
        <source>Song update</source>
        <translation>Aggiornamento titolo</translation>
    </message>
    <message>
        <source>Song protocol</source>
        <translation>Registro brani</translation>
    </message>
    <message>
        <source>Audio Player</source>
        <translation>Lettore audio</translation>
    </message>
    <message>
        <source>Network Control</source>
        <translation>Controllo di rete</translation>
    </message>
    <message>
        <source>ORVIX Remote</source>
        <translation>ORVIX Remote</translation>
    </message>
    <message>
        <source>MIDI Control</source>
        <translation>Controllo MIDI</translation>
    </message>
    <message>
        <source>ORVIX Link</source>
        <translation>ORVIX Link</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notifiche</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Sicurezza</translation>
    </message>
    <message>
        <source>Misc</source>
        <translation>Varie</translation>
    </message>
    <message>
        <source>Settings page</source>
        <translation>Pagina delle impostazioni</translation>
    </message>
    <message>
        <source>Certificate Files (*.pem *.crt *.cer)</source>
        <translation>File di certificato (*.pem *.crt *.cer)</translation>
    </message>
    <message>
        <source>Settings Not Saved</source>
        <translation>Impostazioni non salvate</translation>
    </message>
    <message>
        <source>The settings could not be written to the settings file.

%1</source>
        <translation>Impossibile scrivere le impostazioni nel file delle impostazioni.

%1</translation>
    </message>
</context>
<context>
    <name>ShowFile</name>
    <message>
        <source>The file is too large to be a show.</source>
        <translation>Il file è troppo grande per essere uno show.</translation>
    </message>
    <message>
        <source>The file holds no show.</source>
        <translation>Il file non contiene alcuno show.</translation>
    </message>
</context>
<context>
    <name>ShowListController</name>
    <message>
        <source>Auto crossfade is enabled and will take effect once a show is playing.</source>
        <translation>Il crossfade automatico è abilitato e avrà effetto non appena uno show sarà in riproduzione.</translation>
    </message>
    <message>
        <source>[Unresolved]</source>
        <translation>[Non risolto]</translation>
    </message>
    <message>
        <source>Added &quot;%1&quot; to Show List.</source>
        <translation>«%1» aggiunto alla scaletta.</translation>
    </message>
    <message numerus="yes">
        <source>Added %n track(s) to Show List.</source>
        <translation>
            <numerusform>%n brano aggiunto alla scaletta.</numerusform>
            <numerusform>%n brani aggiunti alla scaletta.</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove Tracks</source>
        <translation>Rimuovi brani</translation>
    </message>
    <message numerus="yes">
        <source>Do you really want to remove %n track(s) from the Show List?</source>
        <translation>
            <numerusform>Vuoi davvero rimuovere %n brano dalla scaletta?</numerusform>
            <numerusform>Vuoi davvero rimuovere %n brani dalla scaletta?</numerusform>
        </translation>
    </message>
    <message>
        <source>Both decks are playing. Use the right-click menu to choose a deck.</source>
        <translation>Entrambi i deck sono in riproduzione. Usa il menu del tasto destro per scegliere un deck.</translation>
    </message>
    <message>
        <source>Load to Deck A</source>
        <translation>Carica su Deck A</translation>
    </message>
    <message>
        <source>Load to Deck B</source>
        <translation>Carica su Deck B</translation>
    </message>
    <message>
        <source>Play Show from Here</source>
        <translation>Riproduci show da qui</translation>
    </message>
    <message>
        <source>Track Properties...</source>
        <translation>Proprietà del brano...</translation>
    </message>
    <message>
        <source>Remove from Show</source>
        <translation>Rimuovi dallo show</translation>
    </message>
    <message>
        <source>New Show</source>
        <translation>Nuovo show</translation>
    </message>
    <message>
        <source>New Show from Playlist (M3U)...</source>
        <translation>Nuovo show da playlist (M3U)...</translation>
    </message>
    <message>
        <source>Add Playlist (M3U) to Show...</source>
        <translation>Aggiungi playlist (M3U) allo show...</translation>
    </message>
    <message>
        <source>Load Show...</source>
        <translation>Carica show...</translation>
    </message>
    <message>
        <source>Save Show</source>
        <translation>Salva show</translation>
    </message>
    <message>
        <source>Save Show As...</source>
        <translation>Salva show con nome...</translation>
    </message>
    <message numerus="yes">
        <source>%n track(s) | Total: %1</source>
        <translation>
            <numerusform>%n brano | Totale: %1</numerusform>
            <numerusform>%n brani | Totale: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ShowListItemDelegate</name>
    <message>
        <source>Loaded on Deck A and Deck B</source>
        <translation>Caricato su Deck A e Deck B</translation>
    </message>
    <message>
        <source>Loaded on Deck A</source>
        <translation>Caricato su Deck A</translation>
    </message>
    <message>
        <source>Loaded on Deck B</source>
        <translation>Caricato su Deck B</translation>
    </message>
</context>
<context>
    <name>ShowListWidget</name>
    <message>
        <source>Show list</source>
        <translation>Scaletta</translation>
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
        <translation>Copertina</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titolo</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Artista</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>Album</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durata</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>LUFS</source>
        <translation>LUFS</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Commento</translation>
    </message>
    <message>
        <source>Show list actions</source>
        <translation>Azioni della scaletta</translation>
    </message>
    <message>
        <source>Show list menu</source>
        <translation>Menu della scaletta</translation>
    </message>
    <message>
        <source>Show List</source>
        <translation>Scaletta</translation>
    </message>
    <message>
        <source>Play / stop show list playback</source>
        <translation>Avvia / interrompi la riproduzione della scaletta</translation>
    </message>
    <message>
        <source>Play Show</source>
        <translation>Riproduci show</translation>
    </message>
    <message>
        <source>Playback order for show list</source>
        <translation>Ordine di riproduzione della scaletta</translation>
    </message>
    <message>
        <source>Playback order</source>
        <translation>Ordine di riproduzione</translation>
    </message>
    <message>
        <source>Sequential</source>
        <translation>Sequenziale</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Casuale</translation>
    </message>
    <message>
        <source>What happens after the last track of the show</source>
        <translation>Cosa succede dopo l’ultimo brano dello show</translation>
    </message>
    <message>
        <source>End of show action</source>
        <translation>Azione a fine show</translation>
    </message>
    <message>
        <source>Repeat show</source>
        <translation>Ripeti show</translation>
    </message>
    <message>
        <source>Stop show</source>
        <translation>Interrompi show</translation>
    </message>
    <message>
        <source>Stop and disconnect</source>
        <translation>Interrompi e disconnetti</translation>
    </message>
    <message>
        <source>Skip to next track in show list</source>
        <translation>Passa al brano successivo della scaletta</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>Brano successivo</translation>
    </message>
    <message>
        <source>Pause show after current track</source>
        <translation>Metti in pausa lo show dopo il brano corrente</translation>
    </message>
    <message>
        <source>0 tracks | Total: 00:00</source>
        <translation>0 brani | Totale: 00:00</translation>
    </message>
    <message>
        <source>Remove selected tracks from show list</source>
        <translation>Rimuovi i brani selezionati dalla scaletta</translation>
    </message>
    <message>
        <source>Remove selected tracks</source>
        <translation>Rimuovi brani selezionati</translation>
    </message>
    <message>
        <source>Stop Show</source>
        <translation>Interrompi show</translation>
    </message>
    <message>
        <source>Stop show list playback</source>
        <translation>Interrompi la riproduzione della scaletta</translation>
    </message>
    <message>
        <source>Play show list playback</source>
        <translation>Avvia la riproduzione della scaletta</translation>
    </message>
    <message>
        <source>Continue show playback</source>
        <translation>Riprendi la riproduzione dello show</translation>
    </message>
    <message>
        <source>Show is paused</source>
        <translation>Lo show è in pausa</translation>
    </message>
    <message>
        <source>Show pauses after the current track</source>
        <translation>Lo show va in pausa dopo il brano corrente</translation>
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
        <translation>Impossibile avviare lo show pianificato: %1 non è leggibile.</translation>
    </message>
    <message numerus="yes">
        <source>Show started. Skipped %n track(s) that could not be played.</source>
        <translation>
            <numerusform>Show avviato. Ignorato %n brano non riproducibile.</numerusform>
            <numerusform>Show avviato. Ignorati %n brani non riproducibili.</numerusform>
        </translation>
    </message>
    <message>
        <source>Show started.</source>
        <translation>Show avviato.</translation>
    </message>
    <message>
        <source>The show could not be started: none of its tracks can be played.</source>
        <translation>Impossibile avviare lo show: nessuno dei suoi brani può essere riprodotto.</translation>
    </message>
    <message>
        <source>Show paused after track. Click &quot;Continue show playback&quot; to resume.</source>
        <translation>Show in pausa dopo il brano. Fai clic su «Riprendi la riproduzione dello show» per continuare.</translation>
    </message>
    <message>
        <source>Show playback resumed.</source>
        <translation>Riproduzione dello show ripresa.</translation>
    </message>
    <message>
        <source>Pause after current track cancelled.</source>
        <translation>Pausa dopo il brano corrente annullata.</translation>
    </message>
    <message>
        <source>Show will pause after the current track.</source>
        <translation>Lo show andrà in pausa dopo il brano corrente.</translation>
    </message>
    <message>
        <source>Show stopped.</source>
        <translation>Show interrotto.</translation>
    </message>
    <message>
        <source>Play Show</source>
        <translation>Riproduci show</translation>
    </message>
    <message>
        <source>The Show List is empty. Add tracks from the library to the Show List first.</source>
        <translation>La scaletta è vuota. Aggiungi prima dei brani dalla libreria alla scaletta.</translation>
    </message>
    <message>
        <source>Next Track</source>
        <translation>Brano successivo</translation>
    </message>
    <message>
        <source>This feature only works while a show is playing.</source>
        <translation>Questa funzione è disponibile solo durante la riproduzione di uno show.</translation>
    </message>
    <message>
        <source>Pause After Track</source>
        <translation>Pausa dopo il brano</translation>
    </message>
    <message>
        <source>Crossfading %1 to %2 (%3 s) ...</source>
        <translation>Dissolvenza da %1 a %2 (%3 s) ...</translation>
    </message>
    <message>
        <source>The show stopped: it has no other track to play.</source>
        <translation>Lo show si è interrotto: non ha altri brani da riprodurre.</translation>
    </message>
    <message>
        <source>The show moved on to the next track.</source>
        <translation>Lo show è passato al brano successivo.</translation>
    </message>
</context>
<context>
    <name>SignalDetectionActions</name>
    <message>
        <source>Silence detected</source>
        <translation>Silenzio rilevato</translation>
    </message>
</context>
<context>
    <name>SongProtocolSettingsPage</name>
    <message>
        <source>Song Protocol Settings</source>
        <translation>Impostazioni del registro brani</translation>
    </message>
    <message>
        <source>Write song protocol file</source>
        <translation>Scrivi il file del registro brani</translation>
    </message>
    <message>
        <source>ORVIX appends a line to the protocol file every time the song is updated. The folder and file name may contain strftime placeholders (e.g. %Y for the year, %m for the month)</source>
        <translation>ORVIX aggiunge una riga al file di registro ogni volta che il titolo viene aggiornato. La cartella e il nome del file possono contenere segnaposto strftime (ad es. %Y per l’anno, %m per il mese)</translation>
    </message>
    <message>
        <source>Protocol folder</source>
        <translation>Cartella del registro</translation>
    </message>
    <message>
        <source>Destination folder for the song protocol file. You may use strftime placeholders (e.g. %Y for the year).</source>
        <translation>Cartella di destinazione del file del registro brani. Puoi usare segnaposto strftime (ad es. %Y per l’anno).</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Scegli</translation>
    </message>
    <message>
        <source>Choose protocol folder</source>
        <translation>Scegli la cartella del registro</translation>
    </message>
    <message>
        <source>Press to choose the song protocol folder</source>
        <translation>Premi per scegliere la cartella del registro brani</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nome file</translation>
    </message>
    <message>
        <source>Name of the song protocol file. You may use strftime placeholders (e.g. %Y for the year, %m for the month).</source>
        <translation>Nome del file del registro brani. Puoi usare segnaposto strftime (ad es. %Y per l’anno, %m per il mese).</translation>
    </message>
    <message>
        <source>Preview: </source>
        <translation>Anteprima: </translation>
    </message>
    <message>
        <source>Song format (used to extract Artist and Title from the stream song string)</source>
        <translation>Formato del titolo (usato per estrarre artista e titolo dalla stringa del brano dello stream)</translation>
    </message>
    <message>
        <source>Set the format used to extract Artist and Title from the song string</source>
        <translation>Imposta il formato usato per estrarre artista e titolo dalla stringa del brano</translation>
    </message>
    <message>
        <source>CSV delimiter (a single character, or type TAB)</source>
        <translation>Separatore CSV (un singolo carattere, oppure digita TAB)</translation>
    </message>
    <message>
        <source>Set the single character used to separate the columns in the protocol file. Type TAB for a tab delimiter.</source>
        <translation>Imposta il singolo carattere usato per separare le colonne nel file di registro. Digita TAB per usare la tabulazione.</translation>
    </message>
    <message>
        <source>Select Song Protocol Folder</source>
        <translation>Seleziona cartella del registro brani</translation>
    </message>
    <message>
        <source>Invalid Delimiter</source>
        <translation>Separatore non valido</translation>
    </message>
    <message>
        <source>The double quote cannot be the delimiter: the protocol file uses it to quote cells.
Please choose another character.</source>
        <translation>Le virgolette doppie non possono essere il separatore: il file di registro le usa per racchiudere le celle.
Scegli un altro carattere.</translation>
    </message>
</context>
<context>
    <name>SongTitleService</name>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Failed to set port for song from network:

%1</source>
        <translation>Impostazione della porta per il titolo dalla rete non riuscita:

%1</translation>
    </message>
    <message>
        <source>Failed to set protocol for song from network:

%1</source>
        <translation>Impostazione del protocollo per il titolo dalla rete non riuscita:

%1</translation>
    </message>
    <message>
        <source>Failed to start song update from network:

%1</source>
        <translation>Avvio dell’aggiornamento del titolo dalla rete non riuscito:

%1</translation>
    </message>
</context>
<context>
    <name>SongUpdateSettingsPage</name>
    <message>
        <source>Song Update Settings</source>
        <translation>Impostazioni di aggiornamento del titolo</translation>
    </message>
    <message>
        <source>Update song from text file</source>
        <translation>Aggiorna il titolo da un file di testo</translation>
    </message>
    <message>
        <source>Path to song text file</source>
        <translation>Percorso del file di testo del titolo</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Scegli</translation>
    </message>
    <message>
        <source>Choose song text file</source>
        <translation>Scegli il file di testo del titolo</translation>
    </message>
    <message>
        <source>Read Mode</source>
        <translation>Modalità di lettura</translation>
    </message>
    <message>
        <source>First line</source>
        <translation>Prima riga</translation>
    </message>
    <message>
        <source>First two lines</source>
        <translation>Prime due righe</translation>
    </message>
    <message>
        <source>Last line</source>
        <translation>Ultima riga</translation>
    </message>
    <message>
        <source>Output format</source>
        <translation>Formato di output</translation>
    </message>
    <message>
        <source>Update song from window title</source>
        <translation>Aggiorna il titolo dal titolo di una finestra</translation>
    </message>
    <message>
        <source>Available Applications</source>
        <translation>Applicazioni disponibili</translation>
    </message>
    <message>
        <source>Selected: </source>
        <translation>Selezionato: </translation>
    </message>
    <message>
        <source>Update List</source>
        <translation>Aggiorna elenco</translation>
    </message>
    <message>
        <source>Update list of window titles</source>
        <translation>Aggiorna l’elenco dei titoli delle finestre</translation>
    </message>
    <message>
        <source>Remove text from title</source>
        <translation>Rimuovi testo dal titolo</translation>
    </message>
    <message>
        <source>Update song from application</source>
        <translation>Aggiorna il titolo da un’applicazione</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Applicazione</translation>
    </message>
    <message>
        <source>Update song from ORVIX player</source>
        <translation>Aggiorna il titolo dal lettore ORVIX</translation>
    </message>
    <message>
        <source>Update song from URL</source>
        <translation>Aggiorna il titolo da un URL</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Update interval:</source>
        <translation>Intervallo di aggiornamento:</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Update song from network</source>
        <translation>Aggiorna il titolo dalla rete</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protocollo</translation>
    </message>
    <message>
        <source>Input format</source>
        <translation>Formato di input</translation>
    </message>
    <message>
        <source>Describe the format of the input string</source>
        <translation>Descrivi il formato della stringa di input</translation>
    </message>
    <message>
        <source>Describe how the song should be formatted</source>
        <translation>Descrivi come deve essere formattato il titolo</translation>
    </message>
    <message>
        <source>Misc</source>
        <translation>Varie</translation>
    </message>
    <message>
        <source>Song prefix</source>
        <translation>Prefisso del titolo</translation>
    </message>
    <message>
        <source>Song suffix</source>
        <translation>Suffisso del titolo</translation>
    </message>
    <message>
        <source>Update delay</source>
        <translation>Ritardo di aggiornamento</translation>
    </message>
    <message>
        <source>Enter how many seconds to wait before updatingi the song</source>
        <translation>Inserisci quanti secondi attendere prima di aggiornare il titolo</translation>
    </message>
    <message>
        <source>Force UTF-8 encoding (Icecast only)</source>
        <translation>Forza codifica UTF-8 (solo Icecast)</translation>
    </message>
    <message>
        <source>Activate to tell the Icecast server that the song is UTF8 encoded</source>
        <translation>Attiva per comunicare al server Icecast che il titolo è codificato in UTF-8</translation>
    </message>
    <message>
        <source>Missing Text File Path</source>
        <translation>Percorso del file di testo mancante</translation>
    </message>
    <message>
        <source>Update song from text file is enabled but no text file path is set.
Please select a valid text file or disable the feature.</source>
        <translation>L’aggiornamento del titolo da file di testo è abilitato, ma non è impostato alcun percorso del file.
Seleziona un file di testo valido o disattiva la funzione.</translation>
    </message>
    <message>
        <source>Missing URL</source>
        <translation>URL mancante</translation>
    </message>
    <message>
        <source>Update song from URL is enabled but no URL is set.
Please enter a valid URL or disable the feature.</source>
        <translation>L’aggiornamento del titolo da URL è abilitato, ma non è impostato alcun URL.
Inserisci un URL valido o disattiva la funzione.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Invalid Format</source>
        <translation>Formato non valido</translation>
    </message>
    <message>
        <source>Format must contain %ARTIST%, %TITLE% or both.</source>
        <translation>Il formato deve contenere %ARTIST%, %TITLE% o entrambi.</translation>
    </message>
    <message>
        <source>Only %TITLE% and %ARTIST% placeholders are supported.</source>
        <translation>Sono supportati solo i segnaposto %TITLE% e %ARTIST%.</translation>
    </message>
    <message>
        <source>Accessibility Permission Required</source>
        <translation>Autorizzazione di accessibilità necessaria</translation>
    </message>
    <message>
        <source>Please grant accessibility permission to the application to update the song from window titles.

 After granting the permission, please click on the Update List button.</source>
        <translation>Concedi all’applicazione l’autorizzazione di accessibilità per aggiornare il titolo dai titoli delle finestre.

 Dopo aver concesso l’autorizzazione, fai clic sul pulsante Aggiorna elenco.</translation>
    </message>
    <message>
        <source>Select Song File</source>
        <translation>Seleziona file del titolo</translation>
    </message>
    <message>
        <source>Invalid Port</source>
        <translation>Porta non valida</translation>
    </message>
    <message>
        <source>Port must be between 1 and 65535.</source>
        <translation>La porta deve essere compresa tra 1 e 65535.</translation>
    </message>
</context>
<context>
    <name>SoundboardButton</name>
    <message>
        <source>Pad %1, empty</source>
        <translation>Pad %1, vuoto</translation>
    </message>
    <message>
        <source>Pad %1: %2</source>
        <translation>Pad %1: %2</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Connessione...</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>In riproduzione</translation>
    </message>
    <message>
        <source>Analyzing...</source>
        <translation>Analisi...</translation>
    </message>
    <message>
        <source>Stream</source>
        <translation>Stream</translation>
    </message>
    <message>
        <source>Clear Pad</source>
        <translation>Svuota pad</translation>
    </message>
    <message>
        <source>Cannot Load Multiple Tracks</source>
        <translation>Impossibile caricare più brani</translation>
    </message>
    <message>
        <source>A soundboard pad can only hold one track at a time. Please drag a single track.</source>
        <translation>Un pad della soundboard può contenere un solo brano alla volta. Trascina un solo brano.</translation>
    </message>
</context>
<context>
    <name>SoundboardWidget</name>
    <message>
        <source>Sound Board banks</source>
        <translation>Banchi della soundboard</translation>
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
        <translation>Guadagno di normalizzazione del loudness applicato all’ultimo pad attivato</translation>
    </message>
    <message>
        <source>Enable to include the Sound Board in the live mix</source>
        <translation>Abilita per includere la soundboard nel mix live</translation>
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
        <translation>Monitor soundboard</translation>
    </message>
    <message>
        <source>Sound Board volume</source>
        <translation>Volume soundboard</translation>
    </message>
    <message>
        <source>No monitor device selected</source>
        <translation>Nessun dispositivo monitor selezionato</translation>
    </message>
    <message>
        <source>%1, stopped</source>
        <translation>%1, fermato</translation>
    </message>
    <message>
        <source>%1, cancelled</source>
        <translation>%1, annullato</translation>
    </message>
    <message>
        <source>%1, still analyzing</source>
        <translation>%1, analisi in corso</translation>
    </message>
    <message>
        <source>%1, could not be opened</source>
        <translation>%1, impossibile aprire</translation>
    </message>
    <message>
        <source>%1, connecting</source>
        <translation>%1, connessione</translation>
    </message>
    <message>
        <source>%1, playing</source>
        <translation>%1, in riproduzione</translation>
    </message>
    <message>
        <source>%1, finished</source>
        <translation>%1, terminato</translation>
    </message>
</context>
<context>
    <name>SslErrorPolicy</name>
    <message>
        <source>certificate is not yet valid</source>
        <translation>il certificato non è ancora valido</translation>
    </message>
    <message>
        <source>certificate has expired</source>
        <translation>il certificato è scaduto</translation>
    </message>
    <message>
        <source>self-signed certificate</source>
        <translation>certificato autofirmato</translation>
    </message>
    <message>
        <source>certificate is not trusted (unknown or untrusted CA)</source>
        <translation>il certificato non è attendibile (CA sconosciuta o non attendibile)</translation>
    </message>
    <message>
        <source>host name does not match the certificate</source>
        <translation>il nome host non corrisponde al certificato</translation>
    </message>
</context>
<context>
    <name>StartupSequence</name>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Cannot resolve directory for storing logs.</source>
        <translation>Impossibile determinare la cartella in cui salvare i log.</translation>
    </message>
    <message>
        <source>Cannot create directory for storing logs.</source>
        <translation>Impossibile creare la cartella in cui salvare i log.</translation>
    </message>
    <message>
        <source>Log file path is empty. Log will not be saved.</source>
        <translation>Il percorso del file di log è vuoto. Il log non verrà salvato.</translation>
    </message>
    <message>
        <source>Cannot initialize log file %1. Log will not be saved (%2).</source>
        <translation>Impossibile inizializzare il file di log %1. Il log non verrà salvato (%2).</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>The Shift key was pressed during startup.

Do you want to create a new config file?

This will overwrite the existing config file!</source>
        <translation>All’avvio era premuto il tasto Maiusc.

Vuoi creare un nuovo file di configurazione?

Il file di configurazione esistente verrà sovrascritto!</translation>
    </message>
    <message>
        <source>Create New Config File</source>
        <translation>Crea nuovo file di configurazione</translation>
    </message>
    <message>
        <source>The settings could not be loaded or saved:
%1</source>
        <translation>Impossibile caricare o salvare le impostazioni:
%1</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Locate library...</source>
        <translation>Individua libreria...</translation>
    </message>
    <message>
        <source>Continue without it</source>
        <translation>Continua senza</translation>
    </message>
    <message>
        <source>Start new library</source>
        <translation>Inizia una nuova libreria</translation>
    </message>
    <message>
        <source>Close ORVIX</source>
        <translation>Chiudi ORVIX</translation>
    </message>
    <message>
        <source>The Audio Player library could not be found.

The configured library folder is not available:

%1

</source>
        <translation>Impossibile trovare la libreria del lettore audio.

La cartella della libreria configurata non è disponibile:

%1

</translation>
    </message>
    <message>
        <source>If your library is on an external drive, connect it and choose &quot;Try again&quot; or &quot;Locate library&quot;. You can also continue without it: tracks that were copied into the library cannot be played until the folder is available again.</source>
        <translation>Se la libreria si trova su un’unità esterna, collegala e scegli «Riprova» o «Individua libreria». Puoi anche continuare senza: i brani copiati nella libreria non potranno essere riprodotti finché la cartella non sarà di nuovo disponibile.</translation>
    </message>
    <message>
        <source>If your library is on an external drive, connect it and choose &quot;Try again&quot; or &quot;Locate library&quot;. You can also start a new, empty library in the default location.</source>
        <translation>Se la libreria si trova su un’unità esterna, collegala e scegli «Riprova» o «Individua libreria». Puoi anche iniziare una nuova libreria vuota nella posizione predefinita.</translation>
    </message>
    <message>
        <source>Audio Player library not found</source>
        <translation>Libreria del lettore audio non trovata</translation>
    </message>
    <message>
        <source>Locate library folder</source>
        <translation>Individua cartella della libreria</translation>
    </message>
    <message>
        <source>No new configuration was made: the settings file %1 could not be copied first (%2).</source>
        <translation>Non è stata creata una nuova configurazione: non è stato possibile copiare prima il file delle impostazioni %1 (%2).</translation>
    </message>
</context>
<context>
    <name>StationClientFactory</name>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>ORVIX went into an unrecoverable state and will shutdown now.</source>
        <translation>ORVIX è entrato in uno stato irrecuperabile e verrà chiuso ora.</translation>
    </message>
    <message>
        <source>Encoder %1 contains invalid codec</source>
        <translation>L’encoder %1 contiene un codec non valido</translation>
    </message>
    <message>
        <source>Encoder %1 could not be initialized</source>
        <translation>Impossibile inizializzare l’encoder %1</translation>
    </message>
</context>
<context>
    <name>StationService</name>
    <message>
        <source>Station: %1

</source>
        <translation>Stazione: %1

</translation>
    </message>
    <message>
        <source>Connection failed</source>
        <translation>Connessione non riuscita</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>No Station found</source>
        <translation>Nessuna stazione trovata</translation>
    </message>
    <message>
        <source>Server %1 is used by multiple Stations.
Please assure that each Station has a different server assigned in the Station Manager.</source>
        <translation>Il server %1 è usato da più stazioni.
Assicurati che a ogni stazione sia assegnato un server diverso nel Gestore stazioni.</translation>
    </message>
    <message>
        <source>All stations are already connected</source>
        <translation>Tutte le stazioni sono già connesse</translation>
    </message>
    <message>
        <source>No station is enabled</source>
        <translation>Nessuna stazione è abilitata</translation>
    </message>
    <message>
        <source>The audio processing chain is not ready. Please open the Audio Settings and apply a valid audio configuration.</source>
        <translation>La catena di elaborazione audio non è pronta. Apri le impostazioni audio e applica una configurazione audio valida.</translation>
    </message>
    <message>
        <source>No servers configured</source>
        <translation>Nessun server configurato</translation>
    </message>
    <message>
        <source>In order to go live you need to add a server in the Server Manager first.
</source>
        <translation>Per andare in onda devi prima aggiungere un server nel Gestore server.
</translation>
    </message>
    <message>
        <source>Open Server Manager</source>
        <translation>Apri gestore server</translation>
    </message>
    <message>
        <source>No encoders available.
Please add an encoder first.</source>
        <translation>Nessun encoder disponibile.
Aggiungi prima un encoder.</translation>
    </message>
    <message>
        <source>Open Encoder Manager</source>
        <translation>Apri gestore encoder</translation>
    </message>
    <message>
        <source>No server selected for station %1.
Please select a server before going live.</source>
        <translation>Nessun server selezionato per la stazione %1.
Seleziona un server prima di andare in onda.</translation>
    </message>
    <message>
        <source>Open Station Manager</source>
        <translation>Apri gestore stazioni</translation>
    </message>
    <message>
        <source>The encoder &quot;%1&quot; uses the WAV codec which can only be used for recording, not for streaming.
Please select a different encoder for station %2.</source>
        <translation>L’encoder «%1» usa il codec WAV, utilizzabile solo per la registrazione e non per lo streaming.
Seleziona un encoder diverso per la stazione %2.</translation>
    </message>
    <message>
        <source>RTMP requires the AAC encoder</source>
        <translation>RTMP richiede l’encoder AAC</translation>
    </message>
    <message>
        <source>RTMP streaming only supports the AAC codec, but the encoder &quot;%1&quot; uses a different codec.
MP3, Ogg Vorbis, Opus and FLAC are not supported.

Please pair station %2 with an AAC encoder preset (open the Encoder Manager and create one if needed).</source>
        <translation>Lo streaming RTMP supporta solo il codec AAC, ma l’encoder «%1» usa un codec diverso.
MP3, Ogg Vorbis, Opus e FLAC non sono supportati.

Abbina la stazione %2 a un preset di encoder AAC (apri il Gestore encoder e creane uno se necessario).</translation>
    </message>
    <message>
        <source>Failed to setup encoder %1 for Station %2.</source>
        <translation>Configurazione dell’encoder %1 per la stazione %2 non riuscita.</translation>
    </message>
    <message>
        <source>Failed to initialize encoder %1 for Station %2.</source>
        <translation>Inizializzazione dell’encoder %1 per la stazione %2 non riuscita.</translation>
    </message>
    <message>
        <source>Failed to setup server %1 for Station %2</source>
        <translation>Configurazione del server %1 per la stazione %2 non riuscita</translation>
    </message>
    <message>
        <source>ORVIX Link server rejected the connection:
%1</source>
        <translation>Il server ORVIX Link ha rifiutato la connessione:
%1</translation>
    </message>
    <message>
        <source>Connection to server %1 failed.

</source>
        <translation>Connessione al server %1 non riuscita.

</translation>
    </message>
    <message>
        <source>Reason:
Wrong password or username supplied.</source>
        <translation>Motivo:
Password o nome utente errati.</translation>
    </message>
    <message>
        <source>Mount point is already in use.</source>
        <translation>Il mount point è già in uso.</translation>
    </message>
    <message>
        <source>The server returned an unexpected answer. See below message for details

</source>
        <translation>Il server ha restituito una risposta imprevista. Vedi il messaggio seguente per i dettagli

</translation>
    </message>
    <message>
        <source>Connection to server %1 timed out.

</source>
        <translation>Timeout della connessione al server %1.

</translation>
    </message>
    <message>
        <source>Failed!

A connection could be established but the server closed the connection without sending a response.

</source>
        <translation>Errore!

È stato possibile stabilire una connessione, ma il server l’ha chiusa senza inviare una risposta.

</translation>
    </message>
    <message>
        <source>This can happen if you are trying to connect to a SSL/TLS server but encryption is disabled.
</source>
        <translation>Può succedere se stai cercando di connetterti a un server SSL/TLS ma la crittografia è disattivata.
</translation>
    </message>
    <message>
        <source>Please enable TLS/SSL encryption and try again.

</source>
        <translation>Abilita la crittografia TLS/SSL e riprova.

</translation>
    </message>
    <message>
        <source>This can happen if you are trying to connect to a Shoutcast 1 server which is already in use.

</source>
        <translation>Può succedere se stai cercando di connetterti a un server Shoutcast 1 già in uso.

</translation>
    </message>
    <message>
        <source>Error details:
%1</source>
        <translation>Dettagli dell’errore:
%1</translation>
    </message>
    <message>
        <source>Could not establish a connection to server %1.

</source>
        <translation>Impossibile stabilire una connessione al server %1.

</translation>
    </message>
    <message>
        <source>Please check the server address and port settings.

</source>
        <translation>Controlla l’indirizzo e la porta del server.

</translation>
    </message>
    <message>
        <source>Note: RTMPS often uses a different port than plain RTMP (commonly 443 instead of 1935). Verify the port with your streaming provider.

</source>
        <translation>Nota: RTMPS usa spesso una porta diversa da RTMP semplice (di solito 443 invece di 1935). Verifica la porta con il tuo provider di streaming.

</translation>
    </message>
    <message>
        <source>Playing outro, disconnecting afterwards</source>
        <translation>Riproduzione dell’outro, poi disconnessione</translation>
    </message>
    <message>
        <source>No station is connected</source>
        <translation>Nessuna stazione è connessa</translation>
    </message>
    <message>
        <source>Disconnect All</source>
        <translation>Disconnetti tutte</translation>
    </message>
    <message>
        <source>Do you really want to disconnect all stations?</source>
        <translation>Vuoi davvero disconnettere tutte le stazioni?</translation>
    </message>
    <message>
        <source>The password of server &quot;%1&quot; waits for the keyring: the desktop&apos;s keyring is locked. Station %2 connects as soon as it is unlocked.</source>
        <translation>La password del server «%1» attende il portachiavi: il portachiavi del desktop è bloccato. La stazione %2 si connette appena viene sbloccato.</translation>
    </message>
    <message>
        <source>The password of server &quot;%1&quot; waits for the keyring: it is in the desktop&apos;s keyring, which this session cannot reach. Station %2 connects as soon as the password can be read.</source>
        <translation>La password del server «%1» attende il portachiavi: è nel portachiavi del desktop, che questa sessione non può raggiungere. La stazione %2 si connette appena la password si può leggere.</translation>
    </message>
    <message>
        <source>The desktop&apos;s secret store no longer holds the password of server &quot;%1&quot;. Enter it again in the Server Manager to connect station %2.</source>
        <translation>Il portachiavi del desktop non contiene più la password del server «%1». Reinseriscila nel gestore server per connettere la stazione %2.</translation>
    </message>
    <message>
        <source>The password of server &quot;%1&quot; cannot be opened: the key file beside the settings file is missing or is not its own. Station %2 connects as soon as the key file is back.</source>
        <translation>La password del server «%1» non si può aprire: il file chiave accanto al file delle impostazioni manca o non è il suo. La stazione %2 si connette appena il file chiave torna al suo posto.</translation>
    </message>
    <message>
        <source>Not on air yet: %1. Trying again by itself.</source>
        <translation>Non ancora in onda: %1. Nuovo tentativo automatico.</translation>
    </message>
</context>
<context>
    <name>StationStatusWidget</name>
    <message>
        <source>Bring the Main Window to the front</source>
        <translation>Porta la finestra principale in primo piano</translation>
    </message>
    <message>
        <source>Show main window</source>
        <translation>Mostra finestra principale</translation>
    </message>
    <message>
        <source>Connect all enabled stations</source>
        <translation>Connetti tutte le stazioni abilitate</translation>
    </message>
    <message>
        <source>Connect All</source>
        <translation>Connetti tutte</translation>
    </message>
    <message>
        <source>Disconnect all stations</source>
        <translation>Disconnetti tutte le stazioni</translation>
    </message>
    <message>
        <source>Disconnect All</source>
        <translation>Disconnetti tutte</translation>
    </message>
    <message>
        <source>Overall station status</source>
        <translation>Stato generale delle stazioni</translation>
    </message>
    <message>
        <source>Number of connected stations</source>
        <translation>Numero di stazioni connesse</translation>
    </message>
    <message>
        <source>Stations: 0 / 0</source>
        <translation>Stazioni: 0 / 0</translation>
    </message>
    <message>
        <source>Total number of listeners</source>
        <translation>Numero totale di ascoltatori</translation>
    </message>
    <message>
        <source>Listeners: N/A</source>
        <translation>Ascoltatori: N/D</translation>
    </message>
    <message>
        <source>Bring the Audio Mixer to the front</source>
        <translation>Porta il mixer audio in primo piano</translation>
    </message>
    <message>
        <source>Show mixer</source>
        <translation>Mostra mixer</translation>
    </message>
    <message>
        <source>Open Audio Player Settings</source>
        <translation>Apri impostazioni del lettore audio</translation>
    </message>
    <message>
        <source>Audio Player settings</source>
        <translation>Impostazioni del lettore audio</translation>
    </message>
    <message>
        <source>Stations: %1 / %2</source>
        <translation>Stazioni: %1 / %2</translation>
    </message>
    <message>
        <source>Stations: none active</source>
        <translation>Stazioni: nessuna attiva</translation>
    </message>
    <message>
        <source>Listeners: %1</source>
        <translation>Ascoltatori: %1</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Connessione...</translation>
    </message>
    <message>
        <source>Some stations connected</source>
        <translation>Alcune stazioni connesse</translation>
    </message>
    <message>
        <source>All stations connected</source>
        <translation>Tutte le stazioni connesse</translation>
    </message>
    <message>
        <source>Station status: %1</source>
        <translation>Stato delle stazioni: %1</translation>
    </message>
</context>
<context>
    <name>StationTable</name>
    <message>
        <source>Stations</source>
        <translation>Stazioni</translation>
    </message>
    <message>
        <source>The station list was saved. It takes effect once all stations are offline.</source>
        <translation>L’elenco delle stazioni è stato salvato. Avrà effetto quando tutte le stazioni saranno offline.</translation>
    </message>
</context>
<context>
    <name>StreamSettingsPage</name>
    <message>
        <source>Stream Settings</source>
        <translation>Impostazioni dello stream</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>Streaming</translation>
    </message>
    <message>
        <source>Automatically start streaming on app launch</source>
        <translation>Avvia automaticamente lo streaming all’avvio dell’app</translation>
    </message>
    <message>
        <source>Start streaming when a signal is detected</source>
        <translation>Avvia lo streaming quando viene rilevato un segnale</translation>
    </message>
    <message>
        <source>Stop streaming when silence is detected</source>
        <translation>Interrompi lo streaming quando viene rilevato il silenzio</translation>
    </message>
    <message>
        <source>Show listener stats if available</source>
        <translation>Mostra le statistiche degli ascoltatori, se disponibili</translation>
    </message>
    <message>
        <source>Listener stats update interval</source>
        <translation>Intervallo di aggiornamento delle statistiche degli ascoltatori</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Reconnect delay</source>
        <translation>Ritardo di riconnessione</translation>
    </message>
    <message>
        <source>Reconnect Mode</source>
        <translation>Modalità di riconnessione</translation>
    </message>
    <message>
        <source>Reconnect mode</source>
        <translation>Modalità di riconnessione</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Sempre</translation>
    </message>
    <message>
        <source>Ask before disconnecting all stations with the keyboard shortcut</source>
        <translation>Chiedi prima di disconnettere tutte le stazioni con la scorciatoia da tastiera</translation>
    </message>
    <message>
        <source>When enabled, the Disconnect All keyboard shortcut asks for confirmation before disconnecting.</source>
        <translation>Se abilitato, la scorciatoia da tastiera Disconnetti tutte chiede conferma prima di disconnettere.</translation>
    </message>
    <message>
        <source>On-air audio</source>
        <translation>Audio in onda</translation>
    </message>
    <message>
        <source>Play intro file after connecting</source>
        <translation>Riproduci un file di intro dopo la connessione</translation>
    </message>
    <message>
        <source>Intro file path</source>
        <translation>Percorso del file di intro</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Scegli</translation>
    </message>
    <message>
        <source>Choose intro file</source>
        <translation>Scegli il file di intro</translation>
    </message>
    <message>
        <source>Play outro file before disconnecting</source>
        <translation>Riproduci un file di outro prima della disconnessione</translation>
    </message>
    <message>
        <source>Outro file path</source>
        <translation>Percorso del file di outro</translation>
    </message>
    <message>
        <source>Choose outro file</source>
        <translation>Scegli il file di outro</translation>
    </message>
    <message>
        <source>Mute all other audio sources while playing</source>
        <translation>Silenzia tutte le altre sorgenti audio durante la riproduzione</translation>
    </message>
    <message>
        <source>Ask before disconnecting all stations with %1</source>
        <translation>Chiedi prima di disconnettere tutte le stazioni con %1</translation>
    </message>
    <message>
        <source>Select audio file</source>
        <translation>Seleziona file audio</translation>
    </message>
    <message>
        <source>Audio Files (*.mp3 *.flac *.wav *.aac *.ogg *.m4a *.opus *.wma *.aiff *.aif *.alac *.ape *.wv);;All Files (*)</source>
        <translation>File audio (*.mp3 *.flac *.wav *.aac *.ogg *.m4a *.opus *.wma *.aiff *.aif *.alac *.ape *.wv);;Tutti i file (*)</translation>
    </message>
</context>
<context>
    <name>StreamUrlEntries</name>
    <message>
        <source>Add URL to Library</source>
        <translation>Aggiungi URL alla libreria</translation>
    </message>
    <message>
        <source>The Title identifies this station.</source>
        <translation>Il titolo identifica questa stazione.</translation>
    </message>
    <message>
        <source>The URL can be an audio stream, a music file, or a station playlist (.m3u / .pls).</source>
        <translation>L’URL può essere uno stream audio, un file musicale o una playlist di stazione (.m3u / .pls).</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titolo:</translation>
    </message>
    <message>
        <source>Audio URL:</source>
        <translation>URL audio:</translation>
    </message>
    <message>
        <source>Please enter a valid http:// or https:// audio URL.</source>
        <translation>Inserisci un URL audio http:// o https:// valido.</translation>
    </message>
    <message>
        <source>Checking URL...</source>
        <translation>Verifica dell’URL...</translation>
    </message>
    <message>
        <source>Could not open this URL as an audio stream. Please check it and try again.</source>
        <translation>Impossibile aprire questo URL come stream audio. Controllalo e riprova.</translation>
    </message>
    <message>
        <source>Add URL Failed</source>
        <translation>Aggiunta dell’URL non riuscita</translation>
    </message>
    <message>
        <source>That URL is already in the library.</source>
        <translation>Questo URL è già nella libreria.</translation>
    </message>
    <message>
        <source>Added URL &quot;%1&quot; to the library.</source>
        <translation>URL «%1» aggiunto alla libreria.</translation>
    </message>
    <message>
        <source>Failed to open the audio library.</source>
        <translation>Impossibile aprire la libreria audio.</translation>
    </message>
    <message>
        <source>Cannot replace the active show deck. Load the URL on the other deck, or stop the show first.</source>
        <translation>Impossibile sostituire il deck attivo dello show. Carica l’URL sull’altro deck oppure interrompi prima lo show.</translation>
    </message>
    <message>
        <source>Loaded URL on %1. Press Play to connect.</source>
        <translation>URL caricato su %1. Premi Riproduci per connetterti.</translation>
    </message>
    <message>
        <source>Could not add URL to the library: %1</source>
        <translation>Impossibile aggiungere l’URL alla libreria: %1</translation>
    </message>
    <message>
        <source>Loaded URL &quot;%1&quot; into Sound Board (Bank %2, Pad %3).</source>
        <translation>URL «%1» caricato nella soundboard (banco %2, pad %3).</translation>
    </message>
    <message>
        <source>Connected to the URL on %1.</source>
        <translation>Connesso all’URL su %1.</translation>
    </message>
    <message>
        <source>Could not open the URL on %1.</source>
        <translation>Impossibile aprire l’URL su %1.</translation>
    </message>
    <message>
        <source>Could Not Open URL</source>
        <translation>Impossibile aprire l’URL</translation>
    </message>
    <message>
        <source>This URL names no server. Please enter it as http://server:port/path.</source>
        <translation>Questo URL non indica alcun server. Inseriscilo nella forma http://server:porta/percorso.</translation>
    </message>
</context>
<context>
    <name>StreamerWidget</name>
    <message>
        <source>Stream Status</source>
        <translation>Stato dello stream</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Connessione</translation>
    </message>
    <message>
        <source>Scheduled</source>
        <translation>Pianificato</translation>
    </message>
    <message>
        <source>%1: connected</source>
        <translation>%1: connessa</translation>
    </message>
    <message>
        <source>%1: connection lost, reconnecting</source>
        <translation>%1: connessione persa, riconnessione</translation>
    </message>
    <message>
        <source>%1: disconnected</source>
        <translation>%1: disconnessa</translation>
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
        <translation>In onda</translation>
    </message>
    <message>
        <source>Stream Time</source>
        <translation>Durata dello stream</translation>
    </message>
    <message>
        <source>Stream Data</source>
        <translation>Dati trasmessi</translation>
    </message>
    <message>
        <source>Station is not offline</source>
        <translation>La stazione non è offline</translation>
    </message>
    <message>
        <source>Please disconnect the Station before disabling it.</source>
        <translation>Disconnetti la stazione prima di disabilitarla.</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>In attesa</translation>
    </message>
</context>
<context>
    <name>StreamerWindow</name>
    <message>
        <source>ORVIX Station Manager</source>
        <translation>Gestore stazioni ORVIX</translation>
    </message>
    <message>
        <source>Station List</source>
        <translation>Elenco stazioni</translation>
    </message>
    <message>
        <source>Sort by name (A-Z)</source>
        <translation>Ordina per nome (A-Z)</translation>
    </message>
    <message>
        <source>Sort stations by name (A-Z)</source>
        <translation>Ordina le stazioni per nome (A-Z)</translation>
    </message>
    <message>
        <source>Sort by name (Z-A)</source>
        <translation>Ordina per nome (Z-A)</translation>
    </message>
    <message>
        <source>Sort stations by name (Z-A)</source>
        <translation>Ordina le stazioni per nome (Z-A)</translation>
    </message>
    <message>
        <source>Stations</source>
        <translation>Stazioni</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Add new Station</source>
        <translation>Aggiungi nuova stazione</translation>
    </message>
    <message>
        <source>Add station</source>
        <translation>Aggiungi stazione</translation>
    </message>
    <message>
        <source>Duplicate Station</source>
        <translation>Duplica stazione</translation>
    </message>
    <message>
        <source>Duplicate station</source>
        <translation>Duplica stazione</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Delete selected Station</source>
        <translation>Elimina la stazione selezionata</translation>
    </message>
    <message>
        <source>Delete station</source>
        <translation>Elimina stazione</translation>
    </message>
    <message>
        <source>Station Name</source>
        <translation>Nome stazione</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Select server</source>
        <translation>Seleziona server</translation>
    </message>
    <message>
        <source>Open Server Manager</source>
        <translation>Apri gestore server</translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation>Encoder</translation>
    </message>
    <message>
        <source>Select encoder</source>
        <translation>Seleziona encoder</translation>
    </message>
    <message>
        <source>Open Encoder Manager</source>
        <translation>Apri gestore encoder</translation>
    </message>
    <message>
        <source>RTMP requires the AAC encoder. The selected encoder is not AAC — please choose an AAC encoder preset.</source>
        <translation>RTMP richiede l’encoder AAC. L’encoder selezionato non è AAC: scegli un preset di encoder AAC.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Save &amp;&amp; Close</source>
        <translation>Salva &amp;&amp; chiudi</translation>
    </message>
    <message>
        <source>Station %1: the server &quot;%2&quot; no longer exists; it now uses &quot;%3&quot;.</source>
        <translation>Stazione %1: il server «%2» non esiste più; ora usa «%3».</translation>
    </message>
    <message>
        <source>Station %1: the encoder preset &quot;%2&quot; no longer exists; it now uses &quot;%3&quot;.</source>
        <translation>Stazione %1: il preset di encoder «%2» non esiste più; ora usa «%3».</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Check the station before you save.</source>
        <translation>Controlla la stazione prima di salvare.</translation>
    </message>
    <message>
        <source>New Station</source>
        <translation>Nuova stazione</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>At least one Station is required.</source>
        <translation>È necessaria almeno una stazione.</translation>
    </message>
    <message>
        <source>%1 deleted. Selected: %2</source>
        <translation>%1 eliminato. Selezionato: %2</translation>
    </message>
    <message>
        <source>Station name cannot be empty.</source>
        <translation>Il nome della stazione non può essere vuoto.</translation>
    </message>
    <message>
        <source>Station name %1 already exists.</source>
        <translation>Il nome stazione %1 esiste già.</translation>
    </message>
    <message>
        <source>Making changes to Station settings is not allowed while streaming.</source>
        <translation>Non è possibile modificare le impostazioni delle stazioni durante lo streaming.</translation>
    </message>
    <message>
        <source>The station settings could not be written to the settings file:

%1</source>
        <translation>Impossibile scrivere le impostazioni delle stazioni nel file delle impostazioni:

%1</translation>
    </message>
</context>
<context>
    <name>TrackPropertiesDialog</name>
    <message>
        <source>Track Properties</source>
        <translation>Proprietà del brano</translation>
    </message>
    <message>
        <source>Track properties</source>
        <translation>Proprietà del brano</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titolo:</translation>
    </message>
    <message>
        <source>Artist:</source>
        <translation>Artista:</translation>
    </message>
    <message>
        <source>Album:</source>
        <translation>Album:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Durata:</translation>
    </message>
    <message>
        <source>Codec:</source>
        <translation>Codec:</translation>
    </message>
    <message>
        <source>Sample Rate:</source>
        <translation>Frequenza di campionamento:</translation>
    </message>
    <message>
        <source>Channels:</source>
        <translation>Canali:</translation>
    </message>
    <message>
        <source>Bit Depth:</source>
        <translation>Profondità di bit:</translation>
    </message>
    <message>
        <source>File Size:</source>
        <translation>Dimensione file:</translation>
    </message>
    <message>
        <source>Date Added:</source>
        <translation>Data di aggiunta:</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Percorso:</translation>
    </message>
    <message>
        <source>Storage:</source>
        <translation>Archiviazione:</translation>
    </message>
    <message>
        <source>Tags &amp;&amp; Comment</source>
        <translation>Tag &amp;&amp; commento</translation>
    </message>
    <message>
        <source>All library tags</source>
        <translation>Tutti i tag della libreria</translation>
    </message>
    <message>
        <source>New Tag...</source>
        <translation>Nuovo tag...</translation>
    </message>
    <message>
        <source>Delete from Library...</source>
        <translation>Elimina dalla libreria...</translation>
    </message>
    <message>
        <source>→</source>
        <translation>→</translation>
    </message>
    <message>
        <source>Assign selected tags to this track</source>
        <translation>Assegna i tag selezionati a questo brano</translation>
    </message>
    <message>
        <source>Assign selected tag to this track</source>
        <translation>Assegna il tag selezionato a questo brano</translation>
    </message>
    <message>
        <source>←</source>
        <translation>←</translation>
    </message>
    <message>
        <source>Unassign selected tags from this track</source>
        <translation>Rimuovi l’assegnazione dei tag selezionati da questo brano</translation>
    </message>
    <message>
        <source>Remove selected tag from this track</source>
        <translation>Rimuovi il tag selezionato da questo brano</translation>
    </message>
    <message>
        <source>This track&apos;s tags</source>
        <translation>Tag di questo brano</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Commento:</translation>
    </message>
    <message>
        <source>Cue Points</source>
        <translation>Punti cue</translation>
    </message>
    <message>
        <source>Cue point waveform</source>
        <translation>Forma d’onda dei punti cue</translation>
    </message>
    <message>
        <source>Preview always plays on the monitor output only, never on air.</source>
        <translation>L’anteprima viene sempre riprodotta solo sull’uscita monitor, mai in onda.</translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation>Riproduci / Pausa</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Zoom: 100%</source>
        <translation>Zoom: 100%</translation>
    </message>
    <message>
        <source>Reset Zoom</source>
        <translation>Reimposta zoom</translation>
    </message>
    <message>
        <source>Reset the waveform zoom to show the whole track</source>
        <translation>Reimposta lo zoom della forma d’onda per mostrare l’intero brano</translation>
    </message>
    <message>
        <source>Cue points</source>
        <translation>Punti cue</translation>
    </message>
    <message>
        <source>Cue position:</source>
        <translation>Posizione cue:</translation>
    </message>
    <message>
        <source>Cue position</source>
        <translation>Posizione cue</translation>
    </message>
    <message>
        <source>Cue color:</source>
        <translation>Colore cue:</translation>
    </message>
    <message>
        <source>Change color…</source>
        <translation>Cambia colore…</translation>
    </message>
    <message>
        <source>Add Cue…</source>
        <translation>Aggiungi cue…</translation>
    </message>
    <message>
        <source>Remove Cue</source>
        <translation>Rimuovi cue</translation>
    </message>
    <message>
        <source>Remove cue point</source>
        <translation>Rimuovi punto cue</translation>
    </message>
    <message>
        <source>Reset Start / End to Automatic</source>
        <translation>Reimposta inizio/fine su automatico</translation>
    </message>
    <message>
        <source>Let ORVIX detect the Start and End cue points again instead of keeping the positions you set by hand</source>
        <translation>Lascia che ORVIX rilevi di nuovo i punti cue di inizio e fine invece di mantenere le posizioni impostate a mano</translation>
    </message>
    <message>
        <source>Loudness</source>
        <translation>Loudness</translation>
    </message>
    <message>
        <source>Integrated:</source>
        <translation>Integrato:</translation>
    </message>
    <message>
        <source>True-peak:</source>
        <translation>True peak:</translation>
    </message>
    <message>
        <source>Re-measure</source>
        <translation>Rimisura</translation>
    </message>
    <message>
        <source>Re-measure loudness</source>
        <translation>Rimisura il loudness</translation>
    </message>
    <message>
        <source>Save &amp;&amp; Close</source>
        <translation>Salva &amp;&amp; chiudi</translation>
    </message>
    <message>
        <source>Web URL</source>
        <translation>URL web</translation>
    </message>
    <message>
        <source>Played from original location</source>
        <translation>Riprodotto dalla posizione originale</translation>
    </message>
    <message>
        <source>Copied into the library</source>
        <translation>Copiato nella libreria</translation>
    </message>
    <message>
        <source>Not measured</source>
        <translation>Non misurato</translation>
    </message>
    <message>
        <source>Silent (-70 LUFS)</source>
        <translation>Silenzioso (-70 LUFS)</translation>
    </message>
    <message>
        <source>Silent</source>
        <translation>Silenzioso</translation>
    </message>
    <message>
        <source>New Tag</source>
        <translation>Nuovo tag</translation>
    </message>
    <message>
        <source>Tag name:</source>
        <translation>Nome del tag:</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Failed to create tag.</source>
        <translation>Creazione del tag non riuscita.</translation>
    </message>
    <message>
        <source>Permanently delete the tag &quot;%1&quot; from the library?
This will remove it from all tracks.</source>
        <translation>Eliminare definitivamente il tag «%1» dalla libreria?
Verrà rimosso da tutti i brani.</translation>
    </message>
    <message numerus="yes">
        <source>Permanently delete %n selected tag(s) from the library?
This will remove them from all tracks.</source>
        <translation>
            <numerusform>Eliminare definitivamente %n tag selezionato dalla libreria?
Verrà rimosso da tutti i brani.</numerusform>
            <numerusform>Eliminare definitivamente %n tag selezionati dalla libreria?
Verranno rimossi da tutti i brani.</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete Tags from Library</source>
        <translation>Elimina tag dalla libreria</translation>
    </message>
    <message numerus="yes">
        <source>Failed to delete %n tag(s) from the library: %1</source>
        <translation>
            <numerusform>Eliminazione di %n tag dalla libreria non riuscita: %1</numerusform>
            <numerusform>Eliminazione di %n tag dalla libreria non riuscita: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Cue Color</source>
        <translation>Colore cue</translation>
    </message>
    <message>
        <source>Custom Cue...</source>
        <translation>Cue personalizzato...</translation>
    </message>
    <message>
        <source>New Custom Cue</source>
        <translation>Nuovo cue personalizzato</translation>
    </message>
    <message>
        <source>Cue name:</source>
        <translation>Nome del cue:</translation>
    </message>
    <message>
        <source>Custom Cue</source>
        <translation>Cue personalizzato</translation>
    </message>
    <message>
        <source>Cannot Delete</source>
        <translation>Impossibile eliminare</translation>
    </message>
    <message>
        <source>The Start and End cue points cannot be deleted. Drag the marker or use the position field above to move them instead.</source>
        <translation>I punti cue di inizio e fine non possono essere eliminati. Per spostarli, trascina il marcatore o usa il campo della posizione qui sopra.</translation>
    </message>
    <message>
        <source>Zoom: %1%</source>
        <translation>Zoom: %1%</translation>
    </message>
    <message>
        <source>Warning:
The Start and End cue points are ignored during deck playback because &quot;Start deck playback at Start cue point&quot; and &quot;Stop deck playback at End cue point&quot; are disabled in Settings.</source>
        <translation>Avviso:
I punti cue di inizio e fine vengono ignorati durante la riproduzione sul deck perché «Avvia la riproduzione del deck al punto cue di inizio» e «Interrompi la riproduzione del deck al punto cue di fine» sono disattivati nelle Impostazioni.</translation>
    </message>
    <message>
        <source>Warning:
The End cue point is ignored during deck playback because &quot;Stop deck playback at End cue point&quot; is disabled in Settings.</source>
        <translation>Avviso:
Il punto cue di fine viene ignorato durante la riproduzione sul deck perché «Interrompi la riproduzione del deck al punto cue di fine» è disattivato nelle Impostazioni.</translation>
    </message>
    <message>
        <source>Warning:
The Start cue point is ignored during deck playback because &quot;Start deck playback at Start cue point&quot; is disabled in Settings.</source>
        <translation>Avviso:
Il punto cue di inizio viene ignorato durante la riproduzione sul deck perché «Avvia la riproduzione del deck al punto cue di inizio» è disattivato nelle Impostazioni.</translation>
    </message>
    <message>
        <source>Preview Unavailable</source>
        <translation>Anteprima non disponibile</translation>
    </message>
    <message>
        <source>Preview playback requires a monitor device to be selected in the audio settings.</source>
        <translation>La riproduzione dell’anteprima richiede che sia selezionato un dispositivo monitor nelle impostazioni audio.</translation>
    </message>
    <message>
        <source>Measuring...</source>
        <translation>Misurazione...</translation>
    </message>
    <message>
        <source>Measurement failed</source>
        <translation>Misurazione non riuscita</translation>
    </message>
</context>
<context>
    <name>TrackPropertiesEditor</name>
    <message>
        <source>Analyzing Track &quot;%1&quot; ...</source>
        <translation>Analisi del brano «%1» ...</translation>
    </message>
    <message>
        <source>Analyzing Track &quot;%1&quot; ... completed.</source>
        <translation>Analisi del brano «%1» ... completata.</translation>
    </message>
    <message>
        <source>tags</source>
        <translation>i tag</translation>
    </message>
    <message>
        <source>comment</source>
        <translation>il commento</translation>
    </message>
    <message>
        <source>cue points</source>
        <translation>i punti cue</translation>
    </message>
    <message>
        <source>Could not store the %1 of &quot;%2&quot; in the library.</source>
        <translation>Impossibile memorizzare nella libreria %1 di «%2».</translation>
    </message>
</context>
<context>
    <name>UpdateManager</name>
    <message>
        <source>No Update Available</source>
        <translation>Nessun aggiornamento disponibile</translation>
    </message>
    <message>
        <source>You are using the latest version of %1.</source>
        <translation>Stai usando la versione più recente di %1.</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Aggiornamento disponibile</translation>
    </message>
    <message>
        <source>A new version of %1 is available!

</source>
        <translation>È disponibile una nuova versione di %1!

</translation>
    </message>
    <message>
        <source>Your version: %1
</source>
        <translation>La tua versione: %1
</translation>
    </message>
    <message>
        <source>New version: %1
</source>
        <translation>Nuova versione: %1
</translation>
    </message>
    <message>
        <source>Changes:</source>
        <translation>Modifiche:</translation>
    </message>
    <message>
        <source>Would you like to download the update?</source>
        <translation>Vuoi scaricare l’aggiornamento?</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Version %1:</source>
        <translation>Versione %1:</translation>
    </message>
</context>
<context>
    <name>Vst3EditorWindow</name>
    <message>
        <source> - ORVIX VST3 Editor</source>
        <translation> - Editor VST3 di ORVIX</translation>
    </message>
</context>
<context>
    <name>Vst3PluginHost</name>
    <message>
        <source>it is an instrument, not an effect</source>
        <translation>è uno strumento, non un effetto</translation>
    </message>
    <message>
        <source>it has no main audio input and output</source>
        <translation>non ha ingresso e uscita audio principali</translation>
    </message>
    <message>
        <source>its audio ports carry control voltages only</source>
        <translation>le sue porte audio portano solo tensioni di controllo</translation>
    </message>
    <message>
        <source>it takes more than two channels</source>
        <translation>richiede più di due canali</translation>
    </message>
</context>
<context>
    <name>Vst3RackService</name>
    <message>
        <source>VST3 plugin not loaded</source>
        <translation>Plugin VST3 non caricato</translation>
    </message>
    <message>
        <source>ORVIX crashed while it loaded the VST3 plugin &quot;%1&quot; the last time.

The plugin stays in the plugin list of the Audio Effects window but is not loaded any more. To try it again, remove it from the list and add it again.</source>
        <translation>L’ultima volta ORVIX si è arrestato in modo anomalo durante il caricamento del plugin VST3 «%1».

Il plugin resta nell’elenco dei plugin della finestra Effetti audio, ma non viene più caricato. Per riprovare, rimuovilo dall’elenco e aggiungilo di nuovo.</translation>
    </message>
    <message>
        <source>ORVIX crashed inside the VST3 plugin &quot;%1&quot; while it was running the last time.

The plugin stays in the plugin list of the Audio Effects window but is not loaded any more. To try it again, remove it from the list and add it again.</source>
        <translation>L’ultima volta ORVIX si è arrestato in modo anomalo all’interno del plugin VST3 «%1» mentre era in funzione.

Il plugin resta nell’elenco dei plugin della finestra Effetti audio, ma non viene più caricato. Per riprovare, rimuovilo dall’elenco e aggiungilo di nuovo.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2</source>
        <translation>«%1»: %2</translation>
    </message>
    <message>
        <source>These VST3 plugins of the audio effects rack are not active, and the sound passes them by:

%1</source>
        <translation>Questi plugin VST3 del rack di effetti audio non sono attivi e il suono li salta:

%1</translation>
    </message>
    <message>
        <source>VST3 plugin not active</source>
        <translation>Plugin VST3 non attivo</translation>
    </message>
    <message>
        <source>VST3 plugin too slow</source>
        <translation>Plugin VST3 troppo lento</translation>
    </message>
    <message>
        <source>These VST3 plugins took longer than real time, and the broadcast lost audio while they ran:

%1

They are switched off, and the sound passes them by. Tick one in the Audio Effects window to try it again.</source>
        <translation>Questi plugin VST3 hanno impiegato più del tempo reale, e la trasmissione ha perso audio mentre giravano:

%1

Sono disattivati e il suono li scavalca. Spunta uno nella finestra Effetti audio per riprovarlo.</translation>
    </message>
    <message>
        <source>VST3 plugin sent broken audio</source>
        <translation>Un plugin VST3 ha inviato audio danneggiato</translation>
    </message>
    <message>
        <source>These VST3 plugins sent samples that are not numbers or far beyond full scale:

%1

The sound after them goes on: those samples are replaced by silence. A plugin that keeps sending them stays silent: switch it off in the Audio Effects window.</source>
        <translation>Questi plugin VST3 hanno inviato campioni che non sono numeri o che superano di molto il fondo scala:

%1

Il suono dopo di loro prosegue: questi campioni sono sostituiti dal silenzio. Un plugin che continua a inviarli resta muto: disattivalo nella finestra Effetti audio.</translation>
    </message>
    <message>
        <source>VST3 plugin does not return</source>
        <translation>Il plugin VST3 non ritorna</translation>
    </message>
    <message>
        <source>The VST3 plugin %1 does not return from processing and holds the audio thread. No audio reaches the stations and the recording, which keeps what it has so far. Save your work and restart ORVIX.</source>
        <translation>Il plugin VST3 %1 non ritorna dall&apos;elaborazione e blocca il thread audio. Nessun audio raggiunge le stazioni e la registrazione, che conserva quanto ha finora. Salva il tuo lavoro e riavvia ORVIX.</translation>
    </message>
    <message>
        <source>VST3 plugin editor left closed</source>
        <translation>Editor del plugin VST3 lasciato chiuso</translation>
    </message>
    <message>
        <source>The editor of the VST3 plugin &quot;%1&quot; did not open the last time: ORVIX was ended while it waited for it.

The plugin runs, but its editor is left closed. To try it again, select the plugin in the Audio Effects window and click Show.</source>
        <translation>L’ultima volta l’editor del plugin VST3 «%1» non si è aperto: ORVIX è stato chiuso mentre lo attendeva.

Il plugin funziona, ma il suo editor resta chiuso. Per riprovare, seleziona il plugin nella finestra Effetti audio e fai clic su Mostra.</translation>
    </message>
    <message>
        <source>The VST3 plugin &quot;%1&quot; did not return from a call the last time (%2), and ORVIX was ended while it waited for it.

The plugin stays in the plugin list of the Audio Effects window but is not loaded any more. To try it again, remove it from the list and add it again.</source>
        <translation>L’ultima volta il plugin VST3 «%1» non è tornato da una chiamata (%2), e ORVIX è stato chiuso mentre lo attendeva.

Il plugin resta nell’elenco dei plugin della finestra Effetti audio, ma non viene più caricato. Per riprovare, rimuovilo dall’elenco e aggiungilo di nuovo.</translation>
    </message>
    <message>
        <source>ORVIX froze while it loaded the VST3 plugin &quot;%1&quot; the last time (%2), and was ended while it waited for it.

The plugin stays in the plugin list of the Audio Effects window but is not loaded any more. To try it again, remove it from the list and add it again.</source>
        <translation>L’ultima volta ORVIX si è bloccato durante il caricamento del plugin VST3 «%1» (%2), ed è stato chiuso mentre lo attendeva.

Il plugin resta nell’elenco dei plugin della finestra Effetti audio, ma non viene più caricato. Per riprovare, rimuovilo dall’elenco e aggiungilo di nuovo.</translation>
    </message>
    <message>
        <source>The editor of the VST3 plugin &quot;%1&quot; stopped answering the last time: it did not return from a call of its own, and ORVIX was ended while it waited for it.

The plugin runs, but its editor is left closed. To try it again, select the plugin in the Audio Effects window and click Show.</source>
        <translation>L’ultima volta l’editor del plugin VST3 «%1» ha smesso di rispondere: non è tornato da una sua chiamata, e ORVIX è stato chiuso mentre lo attendeva.

Il plugin funziona, ma il suo editor resta chiuso. Per riprovare, seleziona il plugin nella finestra Effetti audio e fai clic su Mostra.</translation>
    </message>
</context>
<context>
    <name>WebRemotePairing</name>
    <message>
        <source>Not connected.</source>
        <translation>Non connesso.</translation>
    </message>
    <message>
        <source>Waiting for you to create your account in the browser. ORVIX is then paired by itself.</source>
        <translation>In attesa che tu crei il tuo account nel browser. ORVIX verrà poi associato automaticamente.</translation>
    </message>
    <message>
        <source>ORVIX could not reach the server (%1). Create your account in the browser and enter the pairing code shown there.</source>
        <translation>ORVIX non è riuscito a raggiungere il server (%1). Crea il tuo account nel browser e inserisci il codice di associazione mostrato lì.</translation>
    </message>
    <message>
        <source>ORVIX was not paired because no account was created in time. Press the button again or enter a pairing code.</source>
        <translation>ORVIX non è stato associato perché non è stato creato alcun account in tempo. Premi di nuovo il pulsante o inserisci un codice di associazione.</translation>
    </message>
    <message>
        <source>ORVIX Remote</source>
        <translation>ORVIX Remote</translation>
    </message>
    <message>
        <source>ORVIX could not be paired.

%1</source>
        <translation>Impossibile associare ORVIX.

%1</translation>
    </message>
    <message>
        <source>The web remote settings could not be saved. The pairing may be lost at the next start.

%1</source>
        <translation>Impossibile salvare le impostazioni del controllo remoto web. L’associazione potrebbe andare persa al prossimo avvio.

%1</translation>
    </message>
</context>
<context>
    <name>WebRemoteRelayClient</name>
    <message>
        <source>Not paired</source>
        <translation>Non associato</translation>
    </message>
    <message>
        <source>Connecting to the ORVIX Remote server...</source>
        <translation>Connessione al server di ORVIX Remote...</translation>
    </message>
    <message>
        <source>Ready. ORVIX can be controlled with ORVIX Remote.</source>
        <translation>Pronto. ORVIX può essere controllato con ORVIX Remote.</translation>
    </message>
    <message>
        <source>Waiting for your account</source>
        <translation>In attesa del tuo account</translation>
    </message>
    <message>
        <source>The server did not answer</source>
        <translation>Il server non ha risposto</translation>
    </message>
    <message>
        <source>The server sent an incomplete answer</source>
        <translation>Il server ha inviato una risposta incompleta</translation>
    </message>
    <message>
        <source>Too many attempts. Please try again later.</source>
        <translation>Troppi tentativi. Riprova più tardi.</translation>
    </message>
    <message>
        <source>The address of the server is empty.</source>
        <translation>L’indirizzo del server è vuoto.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid server address.</source>
        <translation>«%1» non è un indirizzo di server valido.</translation>
    </message>
    <message>
        <source>The server address has to start with https://</source>
        <translation>L’indirizzo del server deve iniziare con https://</translation>
    </message>
    <message>
        <source>The server %1 was not found</source>
        <translation>Server %1 non trovato</translation>
    </message>
    <message>
        <source>The certificate of the server is not valid</source>
        <translation>Il certificato del server non è valido</translation>
    </message>
    <message>
        <source>The connection was lost</source>
        <translation>La connessione è stata persa</translation>
    </message>
    <message>
        <source>The server closed the connection (%1)</source>
        <translation>Il server ha chiuso la connessione (%1)</translation>
    </message>
    <message>
        <source>Not connected. %1. ORVIX keeps trying.</source>
        <translation>Non connesso. %1. ORVIX continua a riprovare.</translation>
    </message>
    <message>
        <source>The connection to the server was lost.</source>
        <translation>La connessione al server è stata persa.</translation>
    </message>
    <message>
        <source>The pairing code is not valid or has expired.</source>
        <translation>Il codice di associazione non è valido o è scaduto.</translation>
    </message>
    <message>
        <source>This account has reached its number of ORVIX instances. Remove one first.</source>
        <translation>Questo account ha raggiunto il numero massimo di istanze ORVIX. Rimuovine prima una.</translation>
    </message>
    <message>
        <source>Your account is blocked. Please contact %1.</source>
        <translation>Il tuo account è bloccato. Contatta %1.</translation>
    </message>
    <message>
        <source>ORVIX Remote does not know this ORVIX any more. If you removed it on the website, press Unpair and pair it again. Otherwise ORVIX keeps trying.</source>
        <translation>ORVIX Remote non riconosce più questo ORVIX. Se lo hai rimosso sul sito web, premi Dissocia e associalo di nuovo. Altrimenti ORVIX continua a riprovare.</translation>
    </message>
    <message>
        <source>The server is busy at the moment. Please try again in a few minutes.</source>
        <translation>Il server è occupato al momento. Riprova tra qualche minuto.</translation>
    </message>
    <message>
        <source>Too many QR codes. Please try again later.</source>
        <translation>Troppi codici QR. Riprova più tardi.</translation>
    </message>
    <message>
        <source>No QR code could be made (%1).</source>
        <translation>Impossibile creare un codice QR (%1).</translation>
    </message>
    <message>
        <source>Your mobile device is logged in.</source>
        <translation>Il tuo dispositivo mobile ha effettuato l’accesso.</translation>
    </message>
    <message>
        <source>Your mobile device is logged in already.</source>
        <translation>Il tuo dispositivo mobile ha già effettuato l’accesso.</translation>
    </message>
    <message>
        <source>The login was cancelled on the device.</source>
        <translation>L’accesso è stato annullato sul dispositivo.</translation>
    </message>
    <message>
        <source>The time to allow the login is over.</source>
        <translation>Il tempo per consentire l’accesso è scaduto.</translation>
    </message>
    <message>
        <source>The QR code has expired.</source>
        <translation>Il codice QR è scaduto.</translation>
    </message>
    <message>
        <source>The server did not answer.</source>
        <translation>Il server non ha risposto.</translation>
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
        <translation>Controlla ORVIX da qualsiasi luogo con il telefono, il tablet o il computer.</translation>
    </message>
    <message>
        <source>Or enter a pairing code from your account:</source>
        <translation>Oppure inserisci un codice di associazione del tuo account:</translation>
    </message>
    <message>
        <source>Pairing code of ORVIX Remote</source>
        <translation>Codice di associazione di ORVIX Remote</translation>
    </message>
    <message>
        <source>Pair</source>
        <translation>Associa</translation>
    </message>
    <message>
        <source>Paired with your account</source>
        <translation>Associato al tuo account</translation>
    </message>
    <message>
        <source>●</source>
        <translation>●</translation>
    </message>
    <message>
        <source>Open ORVIX Remote</source>
        <translation>Apri ORVIX Remote</translation>
    </message>
    <message>
        <source>Opens ORVIX Remote in your browser.</source>
        <translation>Apre ORVIX Remote nel browser.</translation>
    </message>
    <message>
        <source>Unpair</source>
        <translation>Dissocia</translation>
    </message>
    <message>
        <source>Log in on a mobile device</source>
        <translation>Accedi da un dispositivo mobile</translation>
    </message>
    <message>
        <source>Scan a QR code with your mobile device to log in to ORVIX Remote there, without typing your password.</source>
        <translation>Scansiona un codice QR con il dispositivo mobile per accedere lì a ORVIX Remote senza digitare la password.</translation>
    </message>
    <message>
        <source>Show QR code</source>
        <translation>Mostra codice QR</translation>
    </message>
    <message>
        <source>Shows a QR code. Scan it with your mobile device to log in to ORVIX Remote there.</source>
        <translation>Mostra un codice QR. Scansionalo con il dispositivo mobile per accedere lì a ORVIX Remote.</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Consenti</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>

Test build: the server is %1</source>
        <translation>

Build di prova: il server è %1</translation>
    </message>
    <message>
        <source>Paired with the account %1</source>
        <translation>Associato all’account %1</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Non connesso</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Connessione</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>One moment...</source>
        <translation>Un momento...</translation>
    </message>
    <message>
        <source>Scan the QR code with the camera of your mobile device. ORVIX then asks you to allow the login.

The code is valid for 2 minutes. Do not show it on a shared screen or in a video.</source>
        <translation>Scansiona il codice QR con la fotocamera del dispositivo mobile. ORVIX ti chiederà poi di consentire l’accesso.

Il codice è valido per 2 minuti. Non mostrarlo su uno schermo condiviso o in un video.</translation>
    </message>
    <message>
        <source>A device scanned the QR code and wants to log in to your account.

Allow the login only if your mobile device shows the number %1.</source>
        <translation>Un dispositivo ha scansionato il codice QR e vuole accedere al tuo account.

Consenti l’accesso solo se il tuo dispositivo mobile mostra il numero %1.</translation>
    </message>
    <message>
        <source>A device scanned the QR code and wants to log in to the account %1.

Allow the login only if your mobile device shows the number %2.</source>
        <translation>Un dispositivo ha scansionato il codice QR e vuole accedere all’account %1.

Consenti l’accesso solo se il tuo dispositivo mobile mostra il numero %2.</translation>
    </message>
    <message>
        <source>Allowed. Continue on your mobile device.</source>
        <translation>Consentito. Continua sul dispositivo mobile.</translation>
    </message>
    <message>
        <source>Log in another device</source>
        <translation>Accedi da un altro dispositivo</translation>
    </message>
    <message>
        <source>Please enter a pairing code from your account.</source>
        <translation>Inserisci un codice di associazione del tuo account.</translation>
    </message>
    <message>
        <source>Unpair ORVIX?

It can no longer be controlled remotely until it is paired again.</source>
        <translation>Dissociare ORVIX?

Non potrà più essere controllato da remoto finché non verrà associato di nuovo.</translation>
    </message>
    <message>
        <source>The QR code is shown. %1</source>
        <translation>Il codice QR è visualizzato. %1</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Could not create instance directory:
%1</source>
        <translation>Impossibile creare la cartella di istanza:
%1</translation>
    </message>
    <message>
        <source>The ORVIX that runs there waits for the VST3 plugin &quot;%1&quot;, which has not returned from its call (%2). If it does not answer, end that ORVIX process: its next start leaves the plugin out.</source>
        <translation>L’ORVIX in esecuzione lì attende il plugin VST3 «%1», che non è tornato dalla sua chiamata (%2). Se non risponde, termina quel processo ORVIX: al prossimo avvio lascerà fuori il plugin.</translation>
    </message>
</context>
<context>
    <name>streamerWidget</name>
    <message>
        <source>Streamer Name</source>
        <translation>Nome streamer</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connetti</translation>
    </message>
    <message>
        <source>Connect this Station</source>
        <translation>Connetti questa stazione</translation>
    </message>
    <message>
        <source>Connect this station</source>
        <translation>Connetti questa stazione</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Disconnetti</translation>
    </message>
    <message>
        <source>Disconnect this Station</source>
        <translation>Disconnetti questa stazione</translation>
    </message>
    <message>
        <source>Disconnect this station</source>
        <translation>Disconnetti questa stazione</translation>
    </message>
    <message>
        <source>Stream Time</source>
        <translation>Durata dello stream</translation>
    </message>
    <message>
        <source>Listeners</source>
        <translation>Ascoltatori</translation>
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
