<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>APVst3FxNode</name>
    <message>
        <source>a plugin</source>
        <translation>un plugin</translation>
    </message>
    <message>
        <source>the effects rack is held up by %1, which does not return</source>
        <translation>el rack de efectos está bloqueado por %1, que no responde</translation>
    </message>
    <message>
        <source>it refused the processing set-up</source>
        <translation>rechazó la configuración del procesamiento</translation>
    </message>
    <message>
        <source>it refused to be activated</source>
        <translation>rechazó ser activado</translation>
    </message>
    <message>
        <source>it refused to start processing</source>
        <translation>rechazó iniciar el procesamiento</translation>
    </message>
    <message>
        <source>too slow for real time</source>
        <translation>demasiado lento para tiempo real</translation>
    </message>
    <message>
        <source>holds the audio thread and does not return</source>
        <translation>retiene el hilo de audio y no vuelve</translation>
    </message>
</context>
<context>
    <name>AudioChainService</name>
    <message>
        <source>Device %1 could not be initialized.</source>
        <translation>No se pudo inicializar el dispositivo %1.</translation>
    </message>
    <message>
        <source>Failed to start audio device</source>
        <translation>No se pudo iniciar el dispositivo de audio</translation>
    </message>
    <message>
        <source>Failed to start audio input</source>
        <translation>No se pudo iniciar la entrada de audio</translation>
    </message>
    <message>
        <source>Failed to start audio output</source>
        <translation>No se pudo iniciar la salida de audio</translation>
    </message>
    <message>
        <source>an effect</source>
        <translation>un efecto</translation>
    </message>
    <message>
        <source>Audio settings not applied</source>
        <translation>Ajustes de audio no aplicados</translation>
    </message>
    <message>
        <source>The audio processing cannot be set up again: the VST3 plugin %1 does not return from processing and holds the audio thread. No audio reaches the stations and the recording. Save your work and restart ORVIX.</source>
        <translation>El procesamiento de audio no se puede configurar de nuevo: el plugin VST3 %1 no vuelve del procesamiento y retiene el hilo de audio. No llega audio a las emisoras ni a la grabación. Guarde su trabajo y reinicie ORVIX.</translation>
    </message>
</context>
<context>
    <name>AudioDeviceRecovery</name>
    <message>
        <source>Audio Device Lost</source>
        <translation>Dispositivo de audio perdido</translation>
    </message>
    <message>
        <source>%1 stopped answering (its audio server may have gone away). The stations and the recording go on with silence; ORVIX opens the device again as soon as it is back.</source>
        <translation>%1 ha dejado de responder (puede que su servidor de audio ya no esté). Las emisoras y la grabación siguen con silencio; ORVIX vuelve a abrir el dispositivo en cuanto regrese.</translation>
    </message>
    <message>
        <source>%1 cannot be opened again without a restart of ORVIX (%2).</source>
        <translation>%1 no se puede volver a abrir sin reiniciar ORVIX (%2).</translation>
    </message>
    <message>
        <source>%1 lacks the channels picked for %2 (%3). %2 stays silent; ORVIX joins it as soon as they appear.</source>
        <translation>A %1 le faltan los canales elegidos para %2 (%3). %2 queda en silencio; ORVIX lo conecta en cuanto aparezcan.</translation>
    </message>
    <message>
        <source>Audio Channels Missing</source>
        <translation>Faltan canales de audio</translation>
    </message>
    <message>
        <source>Audio Server Stalled</source>
        <translation>Servidor de audio detenido</translation>
    </message>
    <message>
        <source>The %1 audio server has stopped running (stopped or hung): no audio comes from %2. The stations and the recording go on with silence until it runs again.</source>
        <translation>El servidor de audio %1 ha dejado de funcionar (detenido o bloqueado): no llega audio de %2. Las estaciones y la grabación siguen con silencio hasta que vuelva a funcionar.</translation>
    </message>
</context>
<context>
    <name>AudioLibraryWidget</name>
    <message>
        <source>Filter library</source>
        <translation>Filtrar biblioteca</translation>
    </message>
    <message>
        <source>Search audio library...</source>
        <translation>Buscar en la biblioteca de audio...</translation>
    </message>
    <message>
        <source>Audio library</source>
        <translation>Biblioteca de audio</translation>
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
        <translation>Título</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Artista</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>Álbum</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Ruta</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Etiquetas</translation>
    </message>
    <message>
        <source>LUFS</source>
        <translation>LUFS</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>Audio library actions</source>
        <translation>Acciones de la biblioteca de audio</translation>
    </message>
    <message>
        <source>Audio library menu</source>
        <translation>Menú de la biblioteca de audio</translation>
    </message>
    <message>
        <source>Audio Library</source>
        <translation>Biblioteca de audio</translation>
    </message>
    <message>
        <source>Select all visible tracks</source>
        <translation>Seleccionar todas las pistas visibles</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Deselect all tracks</source>
        <translation>Deseleccionar todas las pistas</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Deseleccionar todo</translation>
    </message>
    <message>
        <source>Add selected tracks to the show list</source>
        <translation>Añadir las pistas seleccionadas a la lista del programa</translation>
    </message>
    <message>
        <source>Add Selected to Show</source>
        <translation>Añadir selección al programa</translation>
    </message>
    <message>
        <source>0 tracks | Total: 00:00</source>
        <translation>0 pistas | Total: 00:00</translation>
    </message>
    <message>
        <source>Metadata scan progress</source>
        <translation>Progreso del análisis de metadatos</translation>
    </message>
    <message>
        <source>Remove selected tracks from audio library</source>
        <translation>Quitar las pistas seleccionadas de la biblioteca de audio</translation>
    </message>
    <message>
        <source>Locate...</source>
        <translation>Localizar...</translation>
    </message>
    <message>
        <source>Remove from Library...</source>
        <translation>Quitar de la biblioteca...</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Cerrar</translation>
    </message>
    <message numerus="yes">
        <source>%n track(s) can&apos;t be found.</source>
        <translation>
            <numerusform>No se encuentra %n pista.</numerusform>
            <numerusform>No se encuentran %n pistas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Your library is empty.</source>
        <translation>Su biblioteca está vacía.</translation>
    </message>
    <message>
        <source>Drag music files or folders here, or use Audio Library ▸ Add Files... / Add Folder...</source>
        <translation>Arrastre aquí archivos de música o carpetas, o use Biblioteca de audio ▸ Añadir archivos... / Añadir carpeta...</translation>
    </message>
    <message>
        <source>Loaded on Deck A and Deck B</source>
        <translation>Cargada en el deck A y el deck B</translation>
    </message>
    <message>
        <source>Loaded on Deck A</source>
        <translation>Cargada en el deck A</translation>
    </message>
    <message>
        <source>Loaded on Deck B</source>
        <translation>Cargada en el deck B</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sin título</translation>
    </message>
    <message>
        <source>%1 by %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>loaded on Deck A and Deck B</source>
        <translation>cargada en el deck A y el deck B</translation>
    </message>
    <message>
        <source>loaded on Deck A</source>
        <translation>cargada en el deck A</translation>
    </message>
    <message>
        <source>loaded on Deck B</source>
        <translation>cargada en el deck B</translation>
    </message>
    <message>
        <source>file missing</source>
        <translation>falta el archivo</translation>
    </message>
</context>
<context>
    <name>AudioSettingsPage</name>
    <message>
        <source>Audio Settings</source>
        <translation>Ajustes de audio</translation>
    </message>
    <message>
        <source>Audio Devices</source>
        <translation>Dispositivos de audio</translation>
    </message>
    <message>
        <source>Sample Rate</source>
        <translation>Frecuencia de muestreo</translation>
    </message>
    <message>
        <source>Buffer Size</source>
        <translation>Tamaño del búfer</translation>
    </message>
    <message>
        <source>Update device lists</source>
        <translation>Actualizar listas de dispositivos</translation>
    </message>
    <message>
        <source>Search the audio devices again (hold Shift to probe every device anew)</source>
        <translation>Buscar de nuevo los dispositivos de audio (mantenga pulsada Mayús para volver a sondear cada dispositivo)</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Nombre del dispositivo</translation>
    </message>
    <message>
        <source>Left Ch.</source>
        <translation>Canal izq.</translation>
    </message>
    <message>
        <source>Right Ch.</source>
        <translation>Canal der.</translation>
    </message>
    <message>
        <source>Input 1:</source>
        <translation>Entrada 1:</translation>
    </message>
    <message>
        <source>Select input device 1</source>
        <translation>Seleccionar el dispositivo de entrada 1</translation>
    </message>
    <message>
        <source>Input 1 device</source>
        <translation>Dispositivo de la entrada 1</translation>
    </message>
    <message>
        <source>Select left channel number for input device 1</source>
        <translation>Seleccionar el número de canal izquierdo del dispositivo de entrada 1</translation>
    </message>
    <message>
        <source>Input 1 left channel</source>
        <translation>Canal izquierdo de la entrada 1</translation>
    </message>
    <message>
        <source>Select right channel number for input device 1</source>
        <translation>Seleccionar el número de canal derecho del dispositivo de entrada 1</translation>
    </message>
    <message>
        <source>Input 1 right channel</source>
        <translation>Canal derecho de la entrada 1</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>Mono</translation>
    </message>
    <message>
        <source>Sum left and right channels of input device 1 to mono</source>
        <translation>Sumar los canales izquierdo y derecho del dispositivo de entrada 1 en mono</translation>
    </message>
    <message>
        <source>Input 1 mono</source>
        <translation>Entrada 1 en mono</translation>
    </message>
    <message>
        <source>Input 2:</source>
        <translation>Entrada 2:</translation>
    </message>
    <message>
        <source>Select input device 2</source>
        <translation>Seleccionar el dispositivo de entrada 2</translation>
    </message>
    <message>
        <source>Input 2 device</source>
        <translation>Dispositivo de la entrada 2</translation>
    </message>
    <message>
        <source>Select left channel number for input device 2</source>
        <translation>Seleccionar el número de canal izquierdo del dispositivo de entrada 2</translation>
    </message>
    <message>
        <source>Input 2 left channel</source>
        <translation>Canal izquierdo de la entrada 2</translation>
    </message>
    <message>
        <source>Select right channel number for input device 2</source>
        <translation>Seleccionar el número de canal derecho del dispositivo de entrada 2</translation>
    </message>
    <message>
        <source>Input 2 right channel</source>
        <translation>Canal derecho de la entrada 2</translation>
    </message>
    <message>
        <source>Sum left and right channels of input device 2 to mono</source>
        <translation>Sumar los canales izquierdo y derecho del dispositivo de entrada 2 en mono</translation>
    </message>
    <message>
        <source>Input 2 mono</source>
        <translation>Entrada 2 en mono</translation>
    </message>
    <message>
        <source>Monitor:</source>
        <translation>Monitor:</translation>
    </message>
    <message>
        <source>Select monitor device</source>
        <translation>Seleccionar el dispositivo de monitor</translation>
    </message>
    <message>
        <source>Monitor device</source>
        <translation>Dispositivo de monitor</translation>
    </message>
    <message>
        <source>Select left channel number for monitor device</source>
        <translation>Seleccionar el número de canal izquierdo del dispositivo de monitor</translation>
    </message>
    <message>
        <source>Monitor left channel</source>
        <translation>Canal izquierdo del monitor</translation>
    </message>
    <message>
        <source>Select right channel number for monitor device</source>
        <translation>Seleccionar el número de canal derecho del dispositivo de monitor</translation>
    </message>
    <message>
        <source>Monitor right channel</source>
        <translation>Canal derecho del monitor</translation>
    </message>
    <message>
        <source>Enable ASIO support</source>
        <translation>Activar compatibilidad con ASIO</translation>
    </message>
    <message>
        <source>Use the ASIO host API for audio devices</source>
        <translation>Usar la API de host ASIO para los dispositivos de audio</translation>
    </message>
    <message>
        <source>Channel mode (Mono/Stereo) for the streaming and recording encoders</source>
        <translation>Modo de canales (mono/estéreo) de los codificadores de transmisión y grabación</translation>
    </message>
    <message>
        <source>Channel Mode</source>
        <translation>Modo de canales</translation>
    </message>
    <message>
        <source>Streaming output</source>
        <translation>Salida de transmisión</translation>
    </message>
    <message>
        <source>Recording output</source>
        <translation>Salida de grabación</translation>
    </message>
    <message>
        <source>Select whether the streaming encoders should produce a Mono or Stereo signal</source>
        <translation>Seleccione si los codificadores de transmisión deben producir una señal mono o estéreo</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Estéreo</translation>
    </message>
    <message>
        <source>Select whether the recording encoder should produce a Mono or Stereo signal</source>
        <translation>Seleccione si el codificador de grabación debe producir una señal mono o estéreo</translation>
    </message>
    <message>
        <source>Enable/Disable auto ducking</source>
        <translation>Activar/desactivar la atenuación automática</translation>
    </message>
    <message>
        <source>Enable Auto Ducking</source>
        <translation>Activar atenuación automática</translation>
    </message>
    <message>
        <source>Select which signal Input device 2 should duck</source>
        <translation>Seleccione qué señal atenúa el dispositivo de entrada 2</translation>
    </message>
    <message>
        <source>Input Device 2 ducks</source>
        <translation>El dispositivo de entrada 2 atenúa</translation>
    </message>
    <message>
        <source>Input Device 1</source>
        <translation>Dispositivo de entrada 1</translation>
    </message>
    <message>
        <source>Audio Player</source>
        <translation>Reproductor de audio</translation>
    </message>
    <message>
        <source>Ducking Threshold</source>
        <translation>Umbral de atenuación</translation>
    </message>
    <message>
        <source>Ducking Amount</source>
        <translation>Cantidad de atenuación</translation>
    </message>
    <message>
        <source>Set the dB level that the audio signal of input 2 must exceed to start ducking the selected destination</source>
        <translation>Nivel en dB que la señal de la entrada 2 debe superar para empezar a atenuar el destino seleccionado</translation>
    </message>
    <message>
        <source> dB</source>
        <translation> dB</translation>
    </message>
    <message>
        <source>Define how many dBs the selected destination should be attenuated when input 2 exceeds the Ducking Threshold</source>
        <translation>Cuántos dB se atenúa el destino seleccionado cuando la entrada 2 supera el umbral de atenuación</translation>
    </message>
    <message>
        <source>Attack</source>
        <translation>Ataque</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>Liberación</translation>
    </message>
    <message>
        <source>Define how fast the ducking should start when the Ducking Threshold is exceeded</source>
        <translation>Con qué rapidez empieza la atenuación cuando se supera el umbral de atenuación</translation>
    </message>
    <message>
        <source>Ducking attack</source>
        <translation>Ataque de la atenuación</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>Define how fast the ducking should fade out when the signal falls below the Ducking Threshold</source>
        <translation>Con qué rapidez se retira la atenuación cuando la señal cae por debajo del umbral de atenuación</translation>
    </message>
    <message>
        <source>Ducking release</source>
        <translation>Liberación de la atenuación</translation>
    </message>
    <message>
        <source>Signal/Silence detection</source>
        <translation>Detección de señal/silencio</translation>
    </message>
    <message>
        <source>Signal threshold</source>
        <translation>Umbral de señal</translation>
    </message>
    <message>
        <source>Silence threshold</source>
        <translation>Umbral de silencio</translation>
    </message>
    <message>
        <source>Set the dB level at which the application detects that an audio signal is present</source>
        <translation>Nivel en dB a partir del cual la aplicación detecta que hay señal de audio</translation>
    </message>
    <message>
        <source>Set the dB level below which the application detects that the audio signal has stopped</source>
        <translation>Nivel en dB por debajo del cual la aplicación detecta que la señal de audio se ha detenido</translation>
    </message>
    <message>
        <source>Signal duration</source>
        <translation>Duración de la señal</translation>
    </message>
    <message>
        <source>Silence duration</source>
        <translation>Duración del silencio</translation>
    </message>
    <message>
        <source>Define how long the signal must be above the threshold until a signal is detected</source>
        <translation>Cuánto tiempo debe estar la señal por encima del umbral para que se detecte señal</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Define how long the signal must be below the threshold until silence is detected</source>
        <translation>Cuánto tiempo debe estar la señal por debajo del umbral para que se detecte silencio</translation>
    </message>
    <message>
        <source>PortAudio</source>
        <translation>PortAudio</translation>
    </message>
    <message>
        <source>Disable Dithering</source>
        <translation>Desactivar dithering</translation>
    </message>
    <message>
        <source>Enable/Disable dithering of the PortAudio library</source>
        <translation>Activar/desactivar el dithering de la biblioteca PortAudio</translation>
    </message>
    <message>
        <source>Developer</source>
        <translation>Desarrollador</translation>
    </message>
    <message>
        <source>Enable Audio Debug</source>
        <translation>Activar depuración de audio</translation>
    </message>
    <message>
        <source>Records raw audio of the input path into debug files. Enable it only when support asks for it: the files grow quickly.</source>
        <translation>Graba el audio sin procesar de la ruta de entrada en archivos de depuración. Actívelo solo si el soporte técnico se lo pide: los archivos crecen rápido.</translation>
    </message>
    <message>
        <source>Open Debug Files Location</source>
        <translation>Abrir la ubicación de los archivos de depuración</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>When its audio server runs again, press &quot;%1&quot; and choose it again.</source>
        <translation>Cuando su servidor de audio vuelva a funcionar, pulse «%1» y selecciónelo de nuevo.</translation>
    </message>
    <message>
        <source>The audio library cannot be started afresh (%1): restart ORVIX to use it again.</source>
        <translation>La biblioteca de software de audio (PortAudio) no se puede reiniciar (%1): reinicie ORVIX para volver a usarla.</translation>
    </message>
    <message>
        <source>Audio Device Lost</source>
        <translation>Dispositivo de audio perdido</translation>
    </message>
    <message>
        <source>%1 stopped answering (its audio server may have gone away) and is set to None.

</source>
        <translation>%1 ha dejado de responder (puede que su servidor de audio ya no esté) y se ha cambiado a «Ninguno».

</translation>
    </message>
    <message>
        <source>Buffer Size Restricted</source>
        <translation>Tamaño del búfer limitado</translation>
    </message>
    <message>
        <source>A buffer size lower than 50 ms is not supported with DirectSound devices.
ORVIX has changed the buffer size to 50 ms.</source>
        <translation>Los dispositivos DirectSound no admiten un tamaño de búfer inferior a 50 ms.
ORVIX ha cambiado el tamaño del búfer a 50 ms.</translation>
    </message>
    <message>
        <source>Invalid Device</source>
        <translation>Dispositivo no válido</translation>
    </message>
    <message>
        <source>The selected device could not be found.</source>
        <translation>No se encontró el dispositivo seleccionado.</translation>
    </message>
    <message>
        <source>Failed to start audio device</source>
        <translation>No se pudo iniciar el dispositivo de audio</translation>
    </message>
    <message>
        <source>The selected device could not be initialized.
Switching back to previous device.</source>
        <translation>No se pudo inicializar el dispositivo seleccionado.
Se vuelve al dispositivo anterior.</translation>
    </message>
    <message>
        <source>The selected sample rate could not be initialized.
Switching back to previous sample rate.</source>
        <translation>No se pudo inicializar la frecuencia de muestreo seleccionada.
Se vuelve a la frecuencia de muestreo anterior.</translation>
    </message>
    <message>
        <source>Buffer Size Warning</source>
        <translation>Aviso sobre el tamaño del búfer</translation>
    </message>
    <message>
        <source>Using a buffer size of less than 50 ms may cause audio distortion on the monitor output.</source>
        <translation>Un tamaño de búfer inferior a 50 ms puede causar distorsión del audio en la salida de monitor.</translation>
    </message>
    <message>
        <source>Failed to apply buffer size</source>
        <translation>No se pudo aplicar el tamaño del búfer</translation>
    </message>
    <message>
        <source>The selected buffer size could not be applied.
Switching back to previous buffer size.</source>
        <translation>No se pudo aplicar el tamaño de búfer seleccionado.
Se vuelve al tamaño de búfer anterior.</translation>
    </message>
    <message>
        <source>Failed to update sum-to-mono</source>
        <translation>No se pudo actualizar la suma a mono</translation>
    </message>
    <message>
        <source>The sum-to-mono mode could not be initialized.
Switching back to previous setting.</source>
        <translation>No se pudo inicializar el modo de suma a mono.
Se vuelve al ajuste anterior.</translation>
    </message>
    <message>
        <source>Failed to update streaming channel mode</source>
        <translation>No se pudo actualizar el modo de canales de transmisión</translation>
    </message>
    <message>
        <source>The selected streaming channel mode could not be applied.
Reverting to previous setting.</source>
        <translation>No se pudo aplicar el modo de canales de transmisión seleccionado.
Se restablece el ajuste anterior.</translation>
    </message>
    <message>
        <source>Failed to update recording channel mode</source>
        <translation>No se pudo actualizar el modo de canales de grabación</translation>
    </message>
    <message>
        <source>The selected recording channel mode could not be applied.
Reverting to previous setting.</source>
        <translation>No se pudo aplicar el modo de canales de grabación seleccionado.
Se restablece el ajuste anterior.</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Buscando...</translation>
    </message>
    <message>
        <source>Use as input 1</source>
        <translation>Usar como entrada 1</translation>
    </message>
    <message>
        <source>Use as input 2</source>
        <translation>Usar como entrada 2</translation>
    </message>
    <message>
        <source>Use as monitor</source>
        <translation>Usar como monitor</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>New Audio Device Found</source>
        <translation>Nuevo dispositivo de audio encontrado</translation>
    </message>
    <message>
        <source>A new audio device has been found?

%1

</source>
        <translation>Se ha encontrado un nuevo dispositivo de audio:

%1

</translation>
    </message>
    <message>
        <source>Enabling ASIO support may cause ORVIX to interact with other audio applications during startup or when audio settings are changed.

For example, Spotify may stop playback of the current track.</source>
        <translation>Activar la compatibilidad con ASIO puede hacer que ORVIX interfiera con otras aplicaciones de audio al iniciarse o al cambiar los ajustes de audio.

Por ejemplo, Spotify puede detener la reproducción de la pista actual.</translation>
    </message>
    <message>
        <source>Enable ASIO</source>
        <translation>Activar ASIO</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Audio Debug</source>
        <translation>Depuración de audio</translation>
    </message>
    <message>
        <source>The audio debug files could not be opened.</source>
        <translation>No se pudieron abrir los archivos de depuración de audio.</translation>
    </message>
    <message>
        <source>The audio debug files could not be opened.

%1</source>
        <translation>No se pudieron abrir los archivos de depuración de audio.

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
        <translation>Fundido cruzado automático</translation>
    </message>
    <message>
        <source>Off: never crossfade automatically.
Show: crossfade when a playing show advances to its next track.
Manual: crossfade when you manually start one deck while the other one is playing.
Show + Manual: crossfade in both of the above situations.</source>
        <translation>Desactivado: nunca hacer fundido cruzado automáticamente.
Programa: fundido cruzado cuando un programa en curso pasa a su siguiente pista.
Manual: fundido cruzado cuando inicia manualmente un deck mientras el otro está sonando.
Programa + Manual: fundido cruzado en ambas situaciones.</translation>
    </message>
    <message>
        <source>Auto crossfade</source>
        <translation>Fundido cruzado automático</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Show only</source>
        <translation>Solo programa</translation>
    </message>
    <message>
        <source>Manual only</source>
        <translation>Solo manual</translation>
    </message>
    <message>
        <source>Show + Manual</source>
        <translation>Programa + Manual</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Duration of the automatic crossfade, both when a show advances to its next track and when you start one deck while the other one is playing.</source>
        <translation>Duración del fundido cruzado automático, tanto cuando un programa pasa a su siguiente pista como cuando inicia un deck mientras el otro está sonando.</translation>
    </message>
    <message>
        <source>Auto crossfade duration</source>
        <translation>Duración del fundido cruzado automático</translation>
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
        <translation>No se pudieron detectar los puntos cue de inicio y fin de «%1».</translation>
    </message>
    <message numerus="yes">
        <source>Detecting the Start and End cue points of %n loaded track(s) ...</source>
        <translation>
            <numerusform>Detectando los puntos cue de inicio y fin de %n pista cargada ...</numerusform>
            <numerusform>Detectando los puntos cue de inicio y fin de %n pistas cargadas ...</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not reset the Start and End cue points.</source>
        <translation>No se pudieron restablecer los puntos cue de inicio y fin.</translation>
    </message>
    <message>
        <source>The Start and End cue points of every track are detected again the next time the track is loaded.</source>
        <translation>Los puntos cue de inicio y fin de cada pista se detectan de nuevo la próxima vez que se carga la pista.</translation>
    </message>
</context>
<context>
    <name>CuePoint</name>
    <message>
        <source>Start</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Intro Start</source>
        <translation>Inicio de intro</translation>
    </message>
    <message>
        <source>Intro End</source>
        <translation>Fin de intro</translation>
    </message>
    <message>
        <source>Outro Start</source>
        <translation>Inicio de outro</translation>
    </message>
    <message>
        <source>Outro End</source>
        <translation>Fin de outro</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
</context>
<context>
    <name>Deck</name>
    <message>
        <source>Opening URL...</source>
        <translation>Abriendo URL...</translation>
    </message>
    <message>
        <source>Could not open URL.</source>
        <translation>No se pudo abrir la URL.</translation>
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
        <translation>Expulsar pista</translation>
    </message>
    <message>
        <source>Loudness normalization gain currently applied to this deck</source>
        <translation>Ganancia de normalización de sonoridad aplicada actualmente a este deck</translation>
    </message>
    <message>
        <source>Drop track here</source>
        <translation>Suelte aquí una pista</translation>
    </message>
    <message>
        <source>No track loaded</source>
        <translation>No hay ninguna pista cargada</translation>
    </message>
    <message>
        <source>Track overview waveform</source>
        <translation>Forma de onda general de la pista</translation>
    </message>
    <message>
        <source>Zoomed waveform</source>
        <translation>Forma de onda ampliada</translation>
    </message>
    <message>
        <source>Jump to previous cue point</source>
        <translation>Ir al punto cue anterior</translation>
    </message>
    <message>
        <source>Previous cue point</source>
        <translation>Punto cue anterior</translation>
    </message>
    <message>
        <source>Cue points info bar</source>
        <translation>Barra de información de puntos cue</translation>
    </message>
    <message>
        <source>Jump to next cue point</source>
        <translation>Ir al punto cue siguiente</translation>
    </message>
    <message>
        <source>Next cue point</source>
        <translation>Punto cue siguiente</translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation>Reproducir / Pausa</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Repeat track</source>
        <translation>Repetir pista</translation>
    </message>
    <message>
        <source>Enable to include this Deck in the mix</source>
        <translation>Actívelo para incluir este deck en la mezcla</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>En directo</translation>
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
        <translation>Volumen del deck</translation>
    </message>
    <message>
        <source>Drop track or URL</source>
        <translation>Suelte una pista o URL</translation>
    </message>
    <message>
        <source>Track is playing</source>
        <translation>La pista se está reproduciendo</translation>
    </message>
    <message>
        <source>The track is currently playing. Do you want to unload it?</source>
        <translation>La pista se está reproduciendo. ¿Quiere descargarla del deck?</translation>
    </message>
    <message>
        <source>Finding the Start cue…</source>
        <translation>Buscando el cue de inicio…</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Conectando…</translation>
    </message>
    <message>
        <source>Reconnecting…</source>
        <translation>Reconectando…</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Play (crossfade from %1)</source>
        <translation>Reproducir (fundido cruzado desde %1)</translation>
    </message>
    <message>
        <source>No monitor device selected</source>
        <translation>No se ha seleccionado ningún dispositivo de monitor</translation>
    </message>
    <message>
        <source>Open Track Properties</source>
        <translation>Abrir propiedades de la pista</translation>
    </message>
    <message>
        <source>Cue: %1 in %2</source>
        <translation>Cue: %1 en %2</translation>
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
        <translation>No se pueden cargar varias pistas</translation>
    </message>
    <message>
        <source>A deck can only hold one track at a time. Please drag a single track.</source>
        <translation>Un deck solo puede contener una pista a la vez. Arrastre una sola pista.</translation>
    </message>
</context>
<context>
    <name>DeviceSetup</name>
    <message>
        <source>Microphone Permission Required</source>
        <translation>Se necesita permiso de micrófono</translation>
    </message>
    <message>
        <source>ORVIX needs microphone permission to use audio devices.

Please grant microphone permission in the system settings to use the application.</source>
        <translation>ORVIX necesita permiso de micrófono para usar los dispositivos de audio.

Conceda el permiso de micrófono en los ajustes del sistema para usar la aplicación.</translation>
    </message>
    <message>
        <source>Audio device %1 for audio input 1 could not be found.</source>
        <translation>No se encontró el dispositivo de audio %1 de la entrada de audio 1.</translation>
    </message>
    <message>
        <source>Audio device %1 for audio input 2 could not be found.</source>
        <translation>No se encontró el dispositivo de audio %1 de la entrada de audio 2.</translation>
    </message>
    <message>
        <source>Audio device %1 for monitor output could not be found.</source>
        <translation>No se encontró el dispositivo de audio %1 de la salida de monitor.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>MIDI device %1 could not be found.</source>
        <translation>No se encontró el dispositivo MIDI %1.</translation>
    </message>
    <message>
        <source>MIDI device %1 stopped answering. It is opened again as soon as it is back.</source>
        <translation>El dispositivo MIDI %1 ha dejado de responder. Se volverá a abrir en cuanto vuelva.</translation>
    </message>
</context>
<context>
    <name>EffectsWindow</name>
    <message>
        <source>ORVIX Audio Effects</source>
        <translation>ORVIX Efectos de audio</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Efectos</translation>
    </message>
    <message>
        <source>Built-in</source>
        <translation>Integrados</translation>
    </message>
    <message>
        <source>Effects order</source>
        <translation>Orden de los efectos</translation>
    </message>
    <message>
        <source>Equalizer</source>
        <translation>Ecualizador</translation>
    </message>
    <message>
        <source>Routing</source>
        <translation>Enrutamiento</translation>
    </message>
    <message>
        <source>Select for which input and output the effect should be effective</source>
        <translation>Seleccione en qué entrada y salida debe actuar el efecto</translation>
    </message>
    <message>
        <source>Equalizer routing</source>
        <translation>Enrutamiento del ecualizador</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Preajuste</translation>
    </message>
    <message>
        <source>Select an EQ preset</source>
        <translation>Seleccionar un preajuste de EQ</translation>
    </message>
    <message>
        <source>EQ preset</source>
        <translation>Preajuste de EQ</translation>
    </message>
    <message>
        <source>Load default EQ settings</source>
        <translation>Cargar los ajustes de EQ predeterminados</translation>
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
        <translation>Compresor</translation>
    </message>
    <message>
        <source>Compressor routing</source>
        <translation>Enrutamiento del compresor</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Compressor mode</source>
        <translation>Modo del compresor</translation>
    </message>
    <message>
        <source>RMS</source>
        <translation>RMS</translation>
    </message>
    <message>
        <source>Peak</source>
        <translation>Pico</translation>
    </message>
    <message>
        <source>Load default compressor settings</source>
        <translation>Cargar los ajustes predeterminados del compresor</translation>
    </message>
    <message>
        <source>Compressor threshold</source>
        <translation>Umbral del compresor</translation>
    </message>
    <message>
        <source>:1</source>
        <translation>:1</translation>
    </message>
    <message>
        <source>Compressor ratio</source>
        <translation>Relación del compresor</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>Compressor attack</source>
        <translation>Ataque del compresor</translation>
    </message>
    <message>
        <source>Compressor release</source>
        <translation>Liberación del compresor</translation>
    </message>
    <message>
        <source>Compressor make-up gain</source>
        <translation>Ganancia de compensación del compresor</translation>
    </message>
    <message>
        <source>GR</source>
        <translation>GR</translation>
    </message>
    <message>
        <source>Gain Reduction</source>
        <translation>Reducción de ganancia</translation>
    </message>
    <message>
        <source>Compressor gain reduction</source>
        <translation>Reducción de ganancia del compresor</translation>
    </message>
    <message>
        <source>Limiter</source>
        <translation>Limitador</translation>
    </message>
    <message>
        <source>Limiter routing</source>
        <translation>Enrutamiento del limitador</translation>
    </message>
    <message>
        <source>Load default limiter settings</source>
        <translation>Cargar los ajustes predeterminados del limitador</translation>
    </message>
    <message>
        <source>Limiter pre-gain</source>
        <translation>Preganancia del limitador</translation>
    </message>
    <message>
        <source>Limiter ceiling</source>
        <translation>Techo del limitador</translation>
    </message>
    <message>
        <source>Limiter attack</source>
        <translation>Ataque del limitador</translation>
    </message>
    <message>
        <source>Limiter release</source>
        <translation>Liberación del limitador</translation>
    </message>
    <message>
        <source>Limiter gain reduction</source>
        <translation>Reducción de ganancia del limitador</translation>
    </message>
    <message>
        <source>VST3</source>
        <translation>VST3</translation>
    </message>
    <message>
        <source>VST3 Plugins</source>
        <translation>Plugins VST3</translation>
    </message>
    <message>
        <source>Select for which input and output the vst effects should be effective</source>
        <translation>Seleccione en qué entrada y salida deben actuar los efectos VST</translation>
    </message>
    <message>
        <source>VST3 plugin routing</source>
        <translation>Enrutamiento de plugins VST3</translation>
    </message>
    <message>
        <source>Bypass all plugins</source>
        <translation>Omitir todos los plugins</translation>
    </message>
    <message>
        <source>(Bypass active - all plugins are passing audio through unprocessed)</source>
        <translation>(Bypass activo: todos los plugins dejan pasar el audio sin procesar)</translation>
    </message>
    <message>
        <source>Loaded Plugins</source>
        <translation>Plugins cargados</translation>
    </message>
    <message>
        <source>Hover a row to see the plugin path</source>
        <translation>Pase el puntero sobre una fila para ver la ruta del plugin</translation>
    </message>
    <message>
        <source>VST3 plugin chain</source>
        <translation>Cadena de plugins VST3</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Add a plugin to the chain</source>
        <translation>Añadir un plugin a la cadena</translation>
    </message>
    <message>
        <source>Add plugin</source>
        <translation>Añadir plugin</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Remove the selected plugin from the chain</source>
        <translation>Quitar el plugin seleccionado de la cadena</translation>
    </message>
    <message>
        <source>Remove plugin</source>
        <translation>Quitar plugin</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Move the selected plugin earlier in the chain</source>
        <translation>Mover el plugin seleccionado hacia delante en la cadena</translation>
    </message>
    <message>
        <source>Move plugin up</source>
        <translation>Subir plugin</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>Move the selected plugin later in the chain</source>
        <translation>Mover el plugin seleccionado hacia atrás en la cadena</translation>
    </message>
    <message>
        <source>Move plugin down</source>
        <translation>Bajar plugin</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Editor</translation>
    </message>
    <message>
        <source>Show or hide the editor of the selected plugin</source>
        <translation>Mostrar u ocultar el editor del plugin seleccionado</translation>
    </message>
    <message>
        <source>Plugin editor</source>
        <translation>Editor del plugin</translation>
    </message>
    <message>
        <source>Remember Plugin Settings</source>
        <translation>Recordar ajustes de plugins</translation>
    </message>
    <message>
        <source>Manage...</source>
        <translation>Gestionar...</translation>
    </message>
    <message>
        <source>Manage plugin settings</source>
        <translation>Gestionar ajustes de plugins</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activo</translation>
    </message>
    <message>
        <source>Plugin</source>
        <translation>Plugin</translation>
    </message>
    <message>
        <source>Toggle a plugin to switch it on or off. Use the buttons next to the list to move or remove the selected plugin.</source>
        <translation>Marque un plugin para activarlo o desactivarlo. Use los botones junto a la lista para mover o quitar el plugin seleccionado.</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Changing the effects order is not allowed while streaming or recording.</source>
        <translation>No se permite cambiar el orden de los efectos mientras se transmite o se graba.</translation>
    </message>
    <message>
        <source>Failed to update effects order</source>
        <translation>No se pudo actualizar el orden de los efectos</translation>
    </message>
    <message>
        <source>The selected effects order could not be updated.</source>
        <translation>No se pudo actualizar el orden de efectos seleccionado.</translation>
    </message>
    <message>
        <source>Changing the routing is not allowed while streaming or recording.</source>
        <translation>No se permite cambiar el enrutamiento mientras se transmite o se graba.</translation>
    </message>
    <message>
        <source>The selected routing is not valid because no device is selected for input 1.</source>
        <translation>El enrutamiento seleccionado no es válido porque no hay ningún dispositivo seleccionado para la entrada 1.</translation>
    </message>
    <message>
        <source>The selected routing is not valid because no device is selected for input 2.</source>
        <translation>El enrutamiento seleccionado no es válido porque no hay ningún dispositivo seleccionado para la entrada 2.</translation>
    </message>
    <message>
        <source>Invalid Routing</source>
        <translation>Enrutamiento no válido</translation>
    </message>
    <message>
        <source>Failed to update equalizer routing</source>
        <translation>No se pudo actualizar el enrutamiento del ecualizador</translation>
    </message>
    <message>
        <source>The selected equalizer routing could not be updated.</source>
        <translation>No se pudo actualizar el enrutamiento del ecualizador seleccionado.</translation>
    </message>
    <message>
        <source>Failed to update compressor routing</source>
        <translation>No se pudo actualizar el enrutamiento del compresor</translation>
    </message>
    <message>
        <source>The selected compressor routing could not be updated.</source>
        <translation>No se pudo actualizar el enrutamiento del compresor seleccionado.</translation>
    </message>
    <message>
        <source>Failed to update limiter routing</source>
        <translation>No se pudo actualizar el enrutamiento del limitador</translation>
    </message>
    <message>
        <source>The selected limiter routing could not be updated.</source>
        <translation>No se pudo actualizar el enrutamiento del limitador seleccionado.</translation>
    </message>
    <message>
        <source>Failed to update VST3 routing</source>
        <translation>No se pudo actualizar el enrutamiento VST3</translation>
    </message>
    <message>
        <source>The selected VST3 routing could not be updated.</source>
        <translation>No se pudo actualizar el enrutamiento VST3 seleccionado.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>EQ preset %1 not found</source>
        <translation>No se encontró el preajuste de EQ %1</translation>
    </message>
    <message>
        <source>The effect settings could not be written to the settings file. They stay in force until ORVIX is closed.</source>
        <translation>No se pudieron escribir los ajustes de efectos en el archivo de ajustes. Seguirán vigentes hasta que se cierre ORVIX.</translation>
    </message>
    <message>
        <source>Select VST3 Plugin</source>
        <translation>Seleccionar plugin VST3</translation>
    </message>
    <message>
        <source>File Not Found</source>
        <translation>Archivo no encontrado</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; does not exist.</source>
        <translation>El archivo «%1» no existe.</translation>
    </message>
    <message>
        <source>Invalid VST3 Plugin</source>
        <translation>Plugin VST3 no válido</translation>
    </message>
    <message>
        <source>Select Sub-Plugin</source>
        <translation>Seleccionar subplugin</translation>
    </message>
    <message>
        <source>This plugin contains multiple effects.</source>
        <translation>Este plugin contiene varios efectos.</translation>
    </message>
    <message>
        <source>Please select the one you want to load:</source>
        <translation>Seleccione el que quiere cargar:</translation>
    </message>
    <message>
        <source>Plugin Failed to Load</source>
        <translation>No se pudo cargar el plugin</translation>
    </message>
    <message>
        <source>The plugin &quot;%1&quot; could not be loaded and was added in a disabled state. You can remove it from the list.</source>
        <translation>No se pudo cargar el plugin «%1» y se ha añadido desactivado. Puede quitarlo de la lista.</translation>
    </message>
    <message>
        <source>%1 (not loaded: it crashed ORVIX)</source>
        <translation>%1 (no cargado: bloqueó ORVIX)</translation>
    </message>
    <message>
        <source>%1 (not loaded)</source>
        <translation>%1 (no cargado)</translation>
    </message>
    <message>
        <source>%1 (file not found)</source>
        <translation>%1 (archivo no encontrado)</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>No Editor</source>
        <translation>Sin editor</translation>
    </message>
    <message>
        <source>This plugin does not provide a graphical editor.</source>
        <translation>Este plugin no ofrece un editor gráfico.</translation>
    </message>
    <message>
        <source>Manage Saved Plugin Settings</source>
        <translation>Gestionar ajustes de plugins guardados</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>Fabricante</translation>
    </message>
    <message>
        <source>Delete Selected</source>
        <translation>Eliminar selección</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Eliminar todo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>These saved plugin settings could not be deleted:
%1</source>
        <translation>No se pudieron eliminar estos ajustes de plugins guardados:
%1</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all saved plugin settings?</source>
        <translation>¿Seguro que quiere eliminar todos los ajustes de plugins guardados?</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Umbral</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>Relación</translation>
    </message>
    <message>
        <source>Attack</source>
        <translation>Ataque</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>Liberación</translation>
    </message>
    <message>
        <source>Makeup</source>
        <translation>Ganancia de compensación</translation>
    </message>
    <message>
        <source>Pre Gain</source>
        <translation>Preganancia</translation>
    </message>
    <message>
        <source>Ceiling</source>
        <translation>Techo</translation>
    </message>
    <message>
        <source>In 1+2+Player → %1 → Stream + Recording (default)</source>
        <translation>Ent. 1+2+Reproductor → %1 → Transmisión + Grabación (predeterminado)</translation>
    </message>
    <message>
        <source>In 1+2+Player → %1 → Stream</source>
        <translation>Ent. 1+2+Reproductor → %1 → Transmisión</translation>
    </message>
    <message>
        <source>In 1+2+Player → %1 → Recording</source>
        <translation>Ent. 1+2+Reproductor → %1 → Grabación</translation>
    </message>
    <message>
        <source>In 1 → %1 → Stream + Recording</source>
        <translation>Ent. 1 → %1 → Transmisión + Grabación</translation>
    </message>
    <message>
        <source>In 2 → %1 → Stream + Recording</source>
        <translation>Ent. 2 → %1 → Transmisión + Grabación</translation>
    </message>
    <message>
        <source>Player → %1 → Stream + Recording</source>
        <translation>Reproductor → %1 → Transmisión + Grabación</translation>
    </message>
    <message>
        <source>Equalizer → Compressor → Limiter (default)</source>
        <translation>Ecualizador → Compresor → Limitador (predeterminado)</translation>
    </message>
    <message>
        <source>Equalizer → Limiter → Compressor</source>
        <translation>Ecualizador → Limitador → Compresor</translation>
    </message>
    <message>
        <source>Compressor → Equalizer → Limiter</source>
        <translation>Compresor → Ecualizador → Limitador</translation>
    </message>
    <message>
        <source>Compressor → Limiter → Equalizer</source>
        <translation>Compresor → Limitador → Ecualizador</translation>
    </message>
    <message>
        <source>Limiter → Equalizer → Compressor</source>
        <translation>Limitador → Ecualizador → Compresor</translation>
    </message>
    <message>
        <source>Limiter → Compressor → Equalizer</source>
        <translation>Limitador → Compresor → Ecualizador</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Acoustic</source>
        <translation>Acústico</translation>
    </message>
    <message>
        <source>Bass Booster</source>
        <translation>Refuerzo de graves</translation>
    </message>
    <message>
        <source>Bass Reducer</source>
        <translation>Reducción de graves</translation>
    </message>
    <message>
        <source>Classical</source>
        <translation>Clásica</translation>
    </message>
    <message>
        <source>Dance</source>
        <translation>Dance</translation>
    </message>
    <message>
        <source>Deep</source>
        <translation>Profundo</translation>
    </message>
    <message>
        <source>Electronic</source>
        <translation>Electrónica</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>Plano</translation>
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
        <translation>Sonoridad</translation>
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
        <translation>Altavoces pequeños</translation>
    </message>
    <message>
        <source>Speech</source>
        <translation>Voz</translation>
    </message>
    <message>
        <source>Treble Booster</source>
        <translation>Refuerzo de agudos</translation>
    </message>
    <message>
        <source>Treble Reducer</source>
        <translation>Reducción de agudos</translation>
    </message>
    <message>
        <source>Vocal Booster</source>
        <translation>Refuerzo de voz</translation>
    </message>
    <message>
        <source>Not an Audio Effect</source>
        <translation>No es un efecto de audio</translation>
    </message>
    <message>
        <source>The plugin &quot;%1&quot; holds instruments only. The VST3 rack takes audio effects.</source>
        <translation>El plugin «%1» solo contiene instrumentos. El rack VST3 admite efectos de audio.</translation>
    </message>
    <message>
        <source>Plugin Not Added</source>
        <translation>Plugin no añadido</translation>
    </message>
    <message>
        <source>The plugin &quot;%1&quot; is not added to the rack: %2.</source>
        <translation>El plugin «%1» no se añade al rack: %2.</translation>
    </message>
    <message>
        <source>%1 (not active: %2)</source>
        <translation>%1 (no activo: %2)</translation>
    </message>
    <message>
        <source>%1 (not loaded: it froze ORVIX)</source>
        <translation>%1 (no cargado: dejó ORVIX colgado)</translation>
    </message>
    <message>
        <source>%1 (sent broken audio: replaced by silence)</source>
        <translation>%1 (envió audio dañado: sustituido por silencio)</translation>
    </message>
    <message>
        <source>On: %1</source>
        <translation>Activo: %1</translation>
    </message>
</context>
<context>
    <name>EncoderWindow</name>
    <message>
        <source>ORVIX Encoder Manager</source>
        <translation>ORVIX Gestor de codificadores</translation>
    </message>
    <message>
        <source>Encoder List</source>
        <translation>Lista de codificadores</translation>
    </message>
    <message>
        <source>Sort by name (A-Z)</source>
        <translation>Ordenar por nombre (A-Z)</translation>
    </message>
    <message>
        <source>Sort encoders by name (A-Z)</source>
        <translation>Ordenar codificadores por nombre (A-Z)</translation>
    </message>
    <message>
        <source>Sort by name (Z-A)</source>
        <translation>Ordenar por nombre (Z-A)</translation>
    </message>
    <message>
        <source>Sort encoders by name (Z-A)</source>
        <translation>Ordenar codificadores por nombre (Z-A)</translation>
    </message>
    <message>
        <source>Encoders</source>
        <translation>Codificadores</translation>
    </message>
    <message>
        <source>Add new encoder</source>
        <translation>Añadir nuevo codificador</translation>
    </message>
    <message>
        <source>Add encoder</source>
        <translation>Añadir codificador</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Duplicate the selected encoder</source>
        <translation>Duplicar el codificador seleccionado</translation>
    </message>
    <message>
        <source>Duplicate encoder</source>
        <translation>Duplicar codificador</translation>
    </message>
    <message>
        <source>Delete selected encoder</source>
        <translation>Eliminar el codificador seleccionado</translation>
    </message>
    <message>
        <source>Delete encoder</source>
        <translation>Eliminar codificador</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Restaurar valores predeterminados</translation>
    </message>
    <message>
        <source>Encoder Settings</source>
        <translation>Ajustes del codificador</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>Códec</translation>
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
        <translation>Ajustes del códec</translation>
    </message>
    <message>
        <source>Bit Rate</source>
        <translation>Tasa de bits</translation>
    </message>
    <message>
        <source>Encoding Sample Rate</source>
        <translation>Frecuencia de muestreo de codificación</translation>
    </message>
    <message>
        <source>Encoding Mode</source>
        <translation>Modo de codificación</translation>
    </message>
    <message>
        <source>CBR (default)</source>
        <translation>CBR (predeterminado)</translation>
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
        <translation>Calidad de codificación</translation>
    </message>
    <message>
        <source>0 (best)</source>
        <translation>0 (mejor)</translation>
    </message>
    <message>
        <source>3 (default)</source>
        <translation>3 (predeterminado)</translation>
    </message>
    <message>
        <source>9 (worst)</source>
        <translation>9 (peor)</translation>
    </message>
    <message>
        <source>Stereo Mode</source>
        <translation>Modo estéreo</translation>
    </message>
    <message>
        <source>Auto (default)</source>
        <translation>Automático (predeterminado)</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Estéreo</translation>
    </message>
    <message>
        <source>Joint Stereo</source>
        <translation>Joint Stereo</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Calidad</translation>
    </message>
    <message>
        <source>VBR quality</source>
        <translation>Calidad VBR</translation>
    </message>
    <message>
        <source>4 (default)</source>
        <translation>4 (predeterminado)</translation>
    </message>
    <message>
        <source>32 kbps (default)</source>
        <translation>32 kbps (predeterminado)</translation>
    </message>
    <message>
        <source>Strictly enforce minimum bit rate (-F option of the lame encoder)</source>
        <translation>Aplicar estrictamente la tasa de bits mínima (opción -F del codificador LAME)</translation>
    </message>
    <message>
        <source>Force minimum VBR bit rate</source>
        <translation>Forzar tasa de bits VBR mínima</translation>
    </message>
    <message>
        <source>Force</source>
        <translation>Forzar</translation>
    </message>
    <message>
        <source>320 kbps (default)</source>
        <translation>320 kbps (predeterminado)</translation>
    </message>
    <message>
        <source>Lowpass (kHz)</source>
        <translation>Paso bajo (kHz)</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frecuencia</translation>
    </message>
    <message>
        <source>Enable lowpass frequency</source>
        <translation>Activar frecuencia de paso bajo</translation>
    </message>
    <message>
        <source>Lowpass frequency in kHz</source>
        <translation>Frecuencia de paso bajo en kHz</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ancho</translation>
    </message>
    <message>
        <source>Enable lowpass width</source>
        <translation>Activar ancho de paso bajo</translation>
    </message>
    <message>
        <source>Lowpass width in kHz</source>
        <translation>Ancho de paso bajo en kHz</translation>
    </message>
    <message>
        <source>Highpass (kHz)</source>
        <translation>Paso alto (kHz)</translation>
    </message>
    <message>
        <source>Enable highpass frequency</source>
        <translation>Activar frecuencia de paso alto</translation>
    </message>
    <message>
        <source>Highpass frequency in kHz</source>
        <translation>Frecuencia de paso alto en kHz</translation>
    </message>
    <message>
        <source>Enable highpass width</source>
        <translation>Activar ancho de paso alto</translation>
    </message>
    <message>
        <source>Highpass width in kHz</source>
        <translation>Ancho de paso alto en kHz</translation>
    </message>
    <message>
        <source>Encoding mode</source>
        <translation>Modo de codificación</translation>
    </message>
    <message>
        <source>Afterburner</source>
        <translation>Afterburner</translation>
    </message>
    <message>
        <source>On (default)</source>
        <translation>Activado (predeterminado)</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Perfil</translation>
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
        <translation>Ancho de banda manual</translation>
    </message>
    <message>
        <source>Manual bandwidth</source>
        <translation>Ancho de banda manual</translation>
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
        <translation>VBR (predeterminado)</translation>
    </message>
    <message>
        <source>0 (worst)</source>
        <translation>0 (peor)</translation>
    </message>
    <message>
        <source>10 (best, default)</source>
        <translation>10 (mejor, predeterminado)</translation>
    </message>
    <message>
        <source>Optimized for</source>
        <translation>Optimizado para</translation>
    </message>
    <message>
        <source>Music (default)</source>
        <translation>Música (predeterminado)</translation>
    </message>
    <message>
        <source>Speech</source>
        <translation>Voz</translation>
    </message>
    <message>
        <source>Max. Bandwidth</source>
        <translation>Ancho de banda máx.</translation>
    </message>
    <message>
        <source>4 kHz (worst)</source>
        <translation>4 kHz (peor)</translation>
    </message>
    <message>
        <source>20 kHz (best, default)</source>
        <translation>20 kHz (mejor, predeterminado)</translation>
    </message>
    <message>
        <source>VBR Quality</source>
        <translation>Calidad VBR</translation>
    </message>
    <message>
        <source>1.0 (best, default)</source>
        <translation>1.0 (mejor, predeterminado)</translation>
    </message>
    <message>
        <source>0.0 (worst)</source>
        <translation>0.0 (peor)</translation>
    </message>
    <message>
        <source>ABR Min. Bit Rate</source>
        <translation>Tasa de bits mín. ABR</translation>
    </message>
    <message>
        <source>ABR Max. Bit Rate</source>
        <translation>Tasa de bits máx. ABR</translation>
    </message>
    <message>
        <source>Bit Depth</source>
        <translation>Profundidad de bits</translation>
    </message>
    <message>
        <source>16 bit (default)</source>
        <translation>16 bits (predeterminado)</translation>
    </message>
    <message>
        <source>24 bit</source>
        <translation>24 bits</translation>
    </message>
    <message>
        <source>32 bit</source>
        <translation>32 bits</translation>
    </message>
    <message>
        <source>Note: WAV encoders are only available for recording.</source>
        <translation>Nota: los codificadores WAV solo están disponibles para grabación.</translation>
    </message>
    <message>
        <source>Validate settings</source>
        <translation>Validar ajustes</translation>
    </message>
    <message>
        <source>Validate Settings</source>
        <translation>Validar ajustes</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save &amp;&amp; Close</source>
        <translation>Guardar &amp;&amp; cerrar</translation>
    </message>
    <message>
        <source>Making changes to Encoder settings is not allowed while streaming or recording.</source>
        <translation>No se permite modificar los ajustes del codificador mientras se transmite o se graba.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Encoder cannot be renamed or deleted because it is used for Station %1.</source>
        <translation>El codificador no se puede renombrar ni eliminar porque lo usa la emisora %1.</translation>
    </message>
    <message>
        <source>Encoder cannot be renamed or deleted because it is used for recording.</source>
        <translation>El codificador no se puede renombrar ni eliminar porque se usa para la grabación.</translation>
    </message>
    <message>
        <source>Encoder name cannot be empty.</source>
        <translation>El nombre del codificador no puede estar vacío.</translation>
    </message>
    <message>
        <source>Encoder name %1 already exists.</source>
        <translation>El nombre de codificador %1 ya existe.</translation>
    </message>
    <message>
        <source>At least one Encoder is required.</source>
        <translation>Se necesita al menos un codificador.</translation>
    </message>
    <message>
        <source>%1 deleted. Selected: %2</source>
        <translation>%1 eliminado. Seleccionado: %2</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>This will restore the default encoders. Are you sure you want to continue?</source>
        <translation>Se restaurarán los codificadores predeterminados. ¿Seguro que quiere continuar?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>The encoder settings could not be saved:

%1</source>
        <translation>No se pudieron guardar los ajustes del codificador:

%1</translation>
    </message>
    <message>
        <source>Please enter a valid value between 0.001 kHz and 50 kHz for the MP3 low pass frequency or disable the setting.</source>
        <translation>Introduzca un valor válido entre 0,001 kHz y 50 kHz para la frecuencia de paso bajo de MP3 o desactive el ajuste.</translation>
    </message>
    <message>
        <source>Please enter a valid value between 0.001 kHz and 16 kHz for the MP3 low pass width or disable the setting.</source>
        <translation>Introduzca un valor válido entre 0,001 kHz y 16 kHz para el ancho de paso bajo de MP3 o desactive el ajuste.</translation>
    </message>
    <message>
        <source>Please enter a valid value between 0.001 kHz and 50 kHz for the MP3 high pass frequency or disable the setting.</source>
        <translation>Introduzca un valor válido entre 0,001 kHz y 50 kHz para la frecuencia de paso alto de MP3 o desactive el ajuste.</translation>
    </message>
    <message>
        <source>Please enter a valid value between 0.001 kHz and 16 kHz for the MP3 high pass width or disable the setting.</source>
        <translation>Introduzca un valor válido entre 0,001 kHz y 16 kHz para el ancho de paso alto de MP3 o desactive el ajuste.</translation>
    </message>
    <message>
        <source>The bandwidth must be less than half of the sample rate.</source>
        <translation>El ancho de banda debe ser inferior a la mitad de la frecuencia de muestreo.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>The AAC library detects the optimal bandwidth automatically.

Only experts should set the bandwidth manually.</source>
        <translation>La biblioteca AAC detecta automáticamente el ancho de banda óptimo.

Solo los expertos deberían ajustar el ancho de banda manualmente.</translation>
    </message>
    <message>
        <source>Error while setting up %1 encoder</source>
        <translation>Error al configurar el codificador %1</translation>
    </message>
    <message>
        <source>Failed to initialize %1 encoder</source>
        <translation>No se pudo inicializar el codificador %1</translation>
    </message>
    <message>
        <source>Validation result

</source>
        <translation>Resultado de la validación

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
        <translation>La biblioteca del codificador no indicó qué frecuencia de muestreo usará.
%1

</translation>
    </message>
    <message>
        <source>The selected sample rate is not compatible with the current codec settings. </source>
        <translation>La frecuencia de muestreo seleccionada no es compatible con los ajustes actuales del códec. </translation>
    </message>
    <message>
        <source>As a result, the encoder library will use %1 Hz instead of the selected %2 Hz.
</source>
        <translation>Por ello, la biblioteca del codificador usará %1 Hz en lugar de los %2 Hz seleccionados.
</translation>
    </message>
    <message>
        <source>Choosing a higher bit rate may resolve this.

</source>
        <translation>Elegir una tasa de bits más alta puede resolverlo.

</translation>
    </message>
    <message>
        <source>Choosing a lower bit rate may resolve this.

</source>
        <translation>Elegir una tasa de bits más baja puede resolverlo.

</translation>
    </message>
    <message>
        <source>The encoder library did not report the bit rate it will use.
%1

</source>
        <translation>La biblioteca del codificador no indicó qué tasa de bits usará.
%1

</translation>
    </message>
    <message>
        <source>The selected bit rate is not compatible with the current codec settings. </source>
        <translation>La tasa de bits seleccionada no es compatible con los ajustes actuales del códec. </translation>
    </message>
    <message>
        <source>As a result, the encoder library will use %1 kbps instead of the selected %2 kbps.
</source>
        <translation>Por ello, la biblioteca del codificador usará %1 kbps en lugar de los %2 kbps seleccionados.
</translation>
    </message>
    <message>
        <source>Choosing a higher encoding sample rate may resolve this.

</source>
        <translation>Elegir una frecuencia de muestreo de codificación más alta puede resolverlo.

</translation>
    </message>
    <message>
        <source>Choosing a lower encoding sample rate may resolve this.

</source>
        <translation>Elegir una frecuencia de muestreo de codificación más baja puede resolverlo.

</translation>
    </message>
    <message>
        <source>Please note:
</source>
        <translation>Tenga en cuenta:
</translation>
    </message>
    <message>
        <source>The selected encoding sample rate (%1 Hz) differs from the audio device sample rate (%2 Hz) (Settings-&gt;Audio-&gt;Sample Rate).
</source>
        <translation>La frecuencia de muestreo de codificación seleccionada (%1 Hz) difiere de la del dispositivo de audio (%2 Hz) (Ajustes-&gt;Audio-&gt;Frecuencia de muestreo).
</translation>
    </message>
    <message>
        <source>This is not a problem, but you&apos;ll get the best performance and audio quality when the encoding sample rate matches the audio device sample rate.

</source>
        <translation>No es un problema, pero obtendrá el mejor rendimiento y la mejor calidad de audio cuando la frecuencia de muestreo de codificación coincida con la del dispositivo de audio.

</translation>
    </message>
    <message>
        <source>The selected ABR min bit rate is greater than the selected ABR max bit rate.
</source>
        <translation>La tasa de bits mínima ABR seleccionada es mayor que la tasa de bits máxima ABR seleccionada.
</translation>
    </message>
    <message>
        <source>The selected bit rate should range between the selected ABR min and max bit rates.
</source>
        <translation>La tasa de bits seleccionada debe estar entre las tasas de bits mínima y máxima ABR seleccionadas.
</translation>
    </message>
    <message>
        <source>All settings are valid.
</source>
        <translation>Todos los ajustes son válidos.
</translation>
    </message>
    <message>
        <source>Validation result</source>
        <translation>Resultado de la validación</translation>
    </message>
    <message>
        <source>New Encoder</source>
        <translation>Nuevo codificador</translation>
    </message>
    <message>
        <source>Minimum Bit Rate</source>
        <translation>Tasa de bits mínima</translation>
    </message>
    <message>
        <source>Maximum Bit Rate</source>
        <translation>Tasa de bits máxima</translation>
    </message>
</context>
<context>
    <name>FileAdder</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Could not open M3U file:
%1</source>
        <translation>No se pudo abrir el archivo M3U:
%1</translation>
    </message>
    <message>
        <source>M3U Files (*.m3u *.m3u8);;All Files (*)</source>
        <translation>Archivos M3U (*.m3u *.m3u8);;Todos los archivos (*)</translation>
    </message>
    <message numerus="yes">
        <source>%n remote URL(s)</source>
        <translation>
            <numerusform>%n URL remota</numerusform>
            <numerusform>%n URL remotas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n missing file(s)</source>
        <translation>
            <numerusform>%n archivo que falta</numerusform>
            <numerusform>%n archivos que faltan</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n non-audio item(s)</source>
        <translation>
            <numerusform>%n elemento que no es audio</numerusform>
            <numerusform>%n elementos que no son audio</numerusform>
        </translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Skipping %1.</source>
        <translation>Se omite %1.</translation>
    </message>
    <message>
        <source>The M3U file contains no local audio files.</source>
        <translation>El archivo M3U no contiene archivos de audio locales.</translation>
    </message>
    <message>
        <source>Skipped: %1.</source>
        <translation>Omitidos: %1.</translation>
    </message>
    <message>
        <source>Add Playlist (M3U)</source>
        <translation>Añadir lista de reproducción (M3U)</translation>
    </message>
    <message>
        <source>New Show from Playlist (M3U)</source>
        <translation>Nuevo programa desde lista de reproducción (M3U)</translation>
    </message>
    <message>
        <source>Add Playlist (M3U) to Show</source>
        <translation>Añadir lista de reproducción (M3U) al programa</translation>
    </message>
    <message>
        <source>Adding the playlist was cancelled.</source>
        <translation>Se canceló la adición de la lista de reproducción.</translation>
    </message>
    <message>
        <source>None of the files in the playlist could be added.</source>
        <translation>No se pudo añadir ninguno de los archivos de la lista de reproducción.</translation>
    </message>
    <message numerus="yes">
        <source>New show from playlist: %n track(s).</source>
        <translation>
            <numerusform>Nuevo programa desde lista de reproducción: %n pista.</numerusform>
            <numerusform>Nuevo programa desde lista de reproducción: %n pistas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Added %n track(s) to Show List.</source>
        <translation>
            <numerusform>Se añadió %n pista a la lista del programa.</numerusform>
            <numerusform>Se añadieron %n pistas a la lista del programa.</numerusform>
        </translation>
    </message>
    <message>
        <source>Adding Files</source>
        <translation>Añadir archivos</translation>
    </message>
    <message>
        <source>Tracks are being copied into the library. Please wait for that to finish (or cancel it) before adding more.</source>
        <translation>Se están copiando pistas a la biblioteca. Espere a que termine (o cancélelo) antes de añadir más.</translation>
    </message>
    <message>
        <source>Files are already being added. Please wait for that to finish (or cancel it) before adding more.</source>
        <translation>Ya se están añadiendo archivos. Espere a que termine (o cancélelo) antes de añadir más.</translation>
    </message>
    <message>
        <source>The audio library is not available at the moment:
%1

If it is on an external drive, connect the drive and try again.</source>
        <translation>La biblioteca de audio no está disponible en este momento:
%1

Si está en una unidad externa, conecte la unidad y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Failed to open the audio library.</source>
        <translation>No se pudo abrir la biblioteca de audio.</translation>
    </message>
    <message>
        <source>This will copy about %1 into the library folder.</source>
        <translation>Se copiarán unos %1 en la carpeta de la biblioteca.</translation>
    </message>
    <message>
        <source>Only %1 of free space is available there.</source>
        <translation>Allí solo quedan %1 libres.</translation>
    </message>
    <message>
        <source>If you do not want to copy your files, choose Cancel and select &quot;Play files from their original location&quot; in the Settings under Audio Player, Adding Files.</source>
        <translation>Si no quiere copiar sus archivos, elija Cancelar y seleccione «Reproducir los archivos desde su ubicación original» en los Ajustes, en Reproductor de audio, Añadir archivos.</translation>
    </message>
    <message>
        <source>This message is only shown once.</source>
        <translation>Este mensaje solo se muestra una vez.</translation>
    </message>
    <message>
        <source>Copy Files into Library</source>
        <translation>Copiar archivos a la biblioteca</translation>
    </message>
    <message>
        <source>Copy Files</source>
        <translation>Copiar archivos</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>Preparando...</translation>
    </message>
    <message>
        <source>Copying into the library: %1 (%2 of %3)</source>
        <translation>Copiando a la biblioteca: %1 (%2 de %3)</translation>
    </message>
    <message>
        <source>Adding from original location: %1 (%2 of %3)</source>
        <translation>Añadiendo desde la ubicación original: %1 (%2 de %3)</translation>
    </message>
    <message numerus="yes">
        <source>%n track(s) added, copied into the library.</source>
        <translation>
            <numerusform>%n pista añadida, copiada a la biblioteca.</numerusform>
            <numerusform>%n pistas añadidas, copiadas a la biblioteca.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n track(s) added, playing from original location.</source>
        <translation>
            <numerusform>%n pista añadida, se reproduce desde su ubicación original.</numerusform>
            <numerusform>%n pistas añadidas, se reproducen desde su ubicación original.</numerusform>
        </translation>
    </message>
    <message>
        <source>No new tracks added.</source>
        <translation>No se añadieron pistas nuevas.</translation>
    </message>
    <message>
        <source> %1 failed.</source>
        <translation> %1 con error.</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more.</source>
        <translation>
            <numerusform>... y %n más.</numerusform>
            <numerusform>... y %n más.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be added to the library.</source>
        <translation>
            <numerusform>No se pudo añadir %n archivo a la biblioteca.</numerusform>
            <numerusform>No se pudieron añadir %n archivos a la biblioteca.</numerusform>
        </translation>
    </message>
    <message>
        <source>Files could not be copied into the library folder. Check that the folder is available and has enough free space:
%1</source>
        <translation>No se pudieron copiar los archivos a la carpeta de la biblioteca. Compruebe que la carpeta está disponible y tiene suficiente espacio libre:
%1</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Añadir archivos</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Añadir carpeta</translation>
    </message>
    <message>
        <source>Could not add %1 to the library: %2</source>
        <translation>No se pudo añadir %1 a la biblioteca: %2</translation>
    </message>
    <message>
        <source>The audio library is not available.</source>
        <translation>La biblioteca de audio no está disponible.</translation>
    </message>
    <message>
        <source>Audio Files (*.mp3 *.flac *.wav *.aac *.ogg *.m4a *.opus *.wma *.aiff *.aif *.alac *.ape *.wv);;All Files (*)</source>
        <translation>Archivos de audio (*.mp3 *.flac *.wav *.aac *.ogg *.m4a *.opus *.wma *.aiff *.aif *.alac *.ape *.wv);;Todos los archivos (*)</translation>
    </message>
    <message numerus="yes">
        <source> %n duplicate(s) skipped.</source>
        <translation>
            <numerusform> %n duplicado omitido.</numerusform>
            <numerusform> %n duplicados omitidos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) past the first %1</source>
        <translation>
            <numerusform>%n elemento más allá de los primeros %1</numerusform>
            <numerusform>%n elementos más allá de los primeros %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>InstanceDirectoryCreator</name>
    <message>
        <source>Audio Player library</source>
        <translation>Biblioteca del reproductor de audio</translation>
    </message>
    <message>
        <source>How should the new instance start its Audio Player library?</source>
        <translation>¿Con qué biblioteca del reproductor de audio debe empezar la nueva instancia?</translation>
    </message>
    <message>
        <source>You can give the new instance a copy of your current library, or let it start with an empty one.

If you copy it, the new instance begins with all the tracks you have now, but from then on the two libraries are independent - adding, editing or removing tracks in one no longer affects the other.

A copy uses the audio files where your current library keeps them, so making a copy does not duplicate your audio and does not use extra disk space. An empty library keeps the files it copies in the new instance&apos;s folder.</source>
        <translation>Puede dar a la nueva instancia una copia de su biblioteca actual o dejar que empiece con una vacía.

Si la copia, la nueva instancia empieza con todas las pistas que tiene ahora, pero a partir de entonces las dos bibliotecas son independientes: añadir, editar o quitar pistas en una ya no afecta a la otra.

Una copia usa los archivos de audio donde los guarda su biblioteca actual, así que copiarla no duplica su audio ni ocupa espacio adicional en disco. Una biblioteca vacía guarda los archivos que copia en la carpeta de la nueva instancia.</translation>
    </message>
    <message>
        <source>Copy current library</source>
        <translation>Copiar la biblioteca actual</translation>
    </message>
    <message>
        <source>Start with empty library</source>
        <translation>Empezar con una biblioteca vacía</translation>
    </message>
    <message>
        <source>Create instance directory</source>
        <translation>Crear directorio de instancia</translation>
    </message>
    <message>
        <source>The chosen folder is ORVIX&apos;s own configuration folder. Pick a different (preferably empty) folder so the new instance has its own isolated files.</source>
        <translation>La carpeta elegida es la carpeta de configuración propia de ORVIX. Elija otra carpeta (preferiblemente vacía) para que la nueva instancia tenga sus propios archivos separados.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already contains a ORVIX.ini file.

Continue and overwrite it with a copy of the current configuration?</source>
        <translation>«%1» ya contiene un archivo ORVIX.ini.

¿Continuar y sobrescribirlo con una copia de la configuración actual?</translation>
    </message>
    <message>
        <source>Failed to copy %1 to %2.</source>
        <translation>No se pudo copiar %1 a %2.</translation>
    </message>
    <message>
        <source>Some passwords could not be copied to the new instance. Enter them again there.</source>
        <translation>Algunas contraseñas no se pudieron copiar a la nueva instancia. Vuelva a introducirlas allí.</translation>
    </message>
    <message>
        <source>Some VST3 plugin state files could not be copied.</source>
        <translation>Algunos archivos de estado de plugins VST3 no se pudieron copiar.</translation>
    </message>
    <message>
        <source>The settings password file %1 could not be copied. The new instance starts without password protection.</source>
        <translation>No se pudo copiar el archivo de contraseña de los ajustes %1. La nueva instancia se inicia sin protección por contraseña.</translation>
    </message>
    <message>
        <source>The Audio Player library database could not be copied. The new instance will start with an empty library.</source>
        <translation>No se pudo copiar la base de datos de la biblioteca del reproductor de audio. La nueva instancia empezará con una biblioteca vacía.</translation>
    </message>
    <message>
        <source>The instance files were copied to:

%1

but the launcher could not be written there. Start ORVIX with -d and this folder instead.</source>
        <translation>Los archivos de la instancia se copiaron en:

%1

pero no se pudo escribir allí el lanzador. Inicie ORVIX con -d y esta carpeta.</translation>
    </message>
    <message>
        <source>Instance directory created</source>
        <translation>Directorio de instancia creado</translation>
    </message>
    <message>
        <source>A new ORVIX instance was prepared in:

%1

Double-click &quot;%2&quot; inside that folder to start ORVIX using the new instance.

Tip: you can keep the original ORVIX running at the same time - the new instance keeps its own configuration, logs and database in this folder.</source>
        <translation>Se ha preparado una nueva instancia de ORVIX en:

%1

Haga doble clic en «%2» dentro de esa carpeta para iniciar ORVIX con la nueva instancia.

Consejo: puede mantener el ORVIX original en marcha al mismo tiempo; la nueva instancia guarda su propia configuración, registros y base de datos en esta carpeta.</translation>
    </message>
</context>
<context>
    <name>InstanceLock</name>
    <message>
        <source>ORVIX is already running.

You can&apos;t start a second copy from the same folder - running two copies on the same configuration and library leads to inconsistent behaviour.

To run more than one ORVIX at the same time, open the running ORVIX and choose File -&gt; Create instance directory... to set up a separate instance, then launch that.</source>
        <translation>ORVIX ya se está ejecutando.

No puede iniciar una segunda copia desde la misma carpeta: dos copias con la misma configuración y biblioteca provocan un comportamiento incoherente.

Para ejecutar más de un ORVIX a la vez, abra el ORVIX en ejecución y elija Archivo -&gt; Crear directorio de instancia... para configurar una instancia separada y, después, iníciela.</translation>
    </message>
    <message>
        <source>Another ORVIX instance is already using:
%1</source>
        <translation>Otra instancia de ORVIX ya está usando:
%1</translation>
    </message>
    <message>
        <source>Could not acquire instance lock at:
%1</source>
        <translation>No se pudo obtener el bloqueo de instancia en:
%1</translation>
    </message>
</context>
<context>
    <name>KeyringNotice</name>
    <message>
        <source>The password of server &quot;%1&quot;</source>
        <translation>La contraseña del servidor «%1»</translation>
    </message>
    <message>
        <source>The bearer token of server &quot;%1&quot;</source>
        <translation>El token bearer del servidor «%1»</translation>
    </message>
    <message>
        <source>The stream key of server &quot;%1&quot;</source>
        <translation>La clave de transmisión del servidor «%1»</translation>
    </message>
    <message>
        <source>The password in the RTMP URL of server &quot;%1&quot;</source>
        <translation>La contraseña en la URL RTMP del servidor «%1»</translation>
    </message>
    <message>
        <source>The password in the listeners URL of server &quot;%1&quot;</source>
        <translation>La contraseña en la URL de oyentes del servidor «%1»</translation>
    </message>
    <message>
        <source>The link password</source>
        <translation>La contraseña del enlace</translation>
    </message>
    <message>
        <source>The e-mail password of the notifications</source>
        <translation>La contraseña de correo de las notificaciones</translation>
    </message>
    <message>
        <source>The password in the song-update URL</source>
        <translation>La contraseña en la URL de actualización de canciones</translation>
    </message>
    <message>
        <source>The web remote password</source>
        <translation>La contraseña del control remoto web</translation>
    </message>
    <message>
        <source>The password of the web remote account</source>
        <translation>La contraseña de la cuenta del control remoto web</translation>
    </message>
    <message>
        <source>The password in a notification URL</source>
        <translation>La contraseña en una URL de notificación</translation>
    </message>
    <message>
        <source>The desktop&apos;s keyring is locked. These saved passwords wait for it to be unlocked:
%1

ORVIX asks for it again when you go live or open the Server Manager.</source>
        <translation>El llavero del escritorio está bloqueado. Estas contraseñas guardadas esperan a que se desbloquee:
%1

ORVIX vuelve a pedirlo cuando sale en directo o abre el Gestor de servidores.</translation>
    </message>
    <message>
        <source>These saved passwords are in the desktop&apos;s keyring, which this session cannot reach:
%1

They are kept as they are, for a start in a session with the keyring.</source>
        <translation>Estas contraseñas guardadas están en el llavero del escritorio, al que esta sesión no puede llegar:
%1

Se conservan tal como están, para un inicio en una sesión con el llavero.</translation>
    </message>
    <message>
        <source>These saved passwords cannot be opened: the key file beside the settings file is missing or is not theirs:
%1

They are kept as they are, for when the key file is back.</source>
        <translation>Estas contraseñas guardadas no se pueden abrir: el archivo de clave junto al archivo de configuración falta o no es el suyo:
%1

Se conservan tal como están, para cuando vuelva el archivo de clave.</translation>
    </message>
    <message>
        <source>The desktop&apos;s secret store no longer holds these saved passwords:
%1

They stay empty until they are entered again in the settings.</source>
        <translation>El almacén de secretos del escritorio ya no contiene estas contraseñas guardadas:
%1

Quedan vacías hasta que se vuelvan a introducir en los ajustes.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
</context>
<context>
    <name>LibraryConsolidation</name>
    <message>
        <source>Copy into Library</source>
        <translation>Copiar a la biblioteca</translation>
    </message>
    <message>
        <source>Files are already being added or copied. Please wait for that to finish (or cancel it) first.</source>
        <translation>Ya se están añadiendo o copiando archivos. Espere primero a que termine (o cancélelo).</translation>
    </message>
    <message>
        <source>Failed to open the audio library.</source>
        <translation>No se pudo abrir la biblioteca de audio.</translation>
    </message>
    <message>
        <source>There is not enough free space for the library folder.

Needed: %1
Available: %2</source>
        <translation>No hay suficiente espacio libre para la carpeta de la biblioteca.

Necesario: %1
Disponible: %2</translation>
    </message>
    <message numerus="yes">
        <source>Copy %n track(s) (%1) into the library folder?

Afterwards they no longer depend on the original files, which are left untouched.</source>
        <translation>
            <numerusform>¿Copiar %n pista (%1) a la carpeta de la biblioteca?

Después ya no dependerá del archivo original, que no se modifica.</numerusform>
            <numerusform>¿Copiar %n pistas (%1) a la carpeta de la biblioteca?

Después ya no dependerán de los archivos originales, que no se modifican.</numerusform>
        </translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>Preparando...</translation>
    </message>
    <message>
        <source>Copying %1 of %2
%3</source>
        <translation>Copiando %1 de %2
%3</translation>
    </message>
    <message numerus="yes">
        <source>%n track(s) copied into the library.</source>
        <translation>
            <numerusform>%n pista copiada a la biblioteca.</numerusform>
            <numerusform>%n pistas copiadas a la biblioteca.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n track(s) skipped because the file was not found.</source>
        <translation>
            <numerusform>%n pista omitida porque no se encontró el archivo.</numerusform>
            <numerusform>%n pistas omitidas porque no se encontró el archivo.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n track(s) could not be copied.</source>
        <translation>
            <numerusform>No se pudo copiar %n pista.</numerusform>
            <numerusform>No se pudieron copiar %n pistas.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LibraryDragDrop</name>
    <message>
        <source>These tracks belong to another library and cannot be added here.</source>
        <translation>Estas pistas pertenecen a otra biblioteca y no se pueden añadir aquí.</translation>
    </message>
    <message>
        <source>Added &quot;%1&quot; to Show List.</source>
        <translation>«%1» añadida a la lista del programa.</translation>
    </message>
    <message numerus="yes">
        <source>Added %n track(s) to Show List.</source>
        <translation>
            <numerusform>Se añadió %n pista a la lista del programa.</numerusform>
            <numerusform>Se añadieron %n pistas a la lista del programa.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LibraryItemDelegate</name>
    <message>
        <source>Loaded on Deck A and Deck B</source>
        <translation>Cargada en el deck A y el deck B</translation>
    </message>
    <message>
        <source>Loaded on Deck A</source>
        <translation>Cargada en el deck A</translation>
    </message>
    <message>
        <source>Loaded on Deck B</source>
        <translation>Cargada en el deck B</translation>
    </message>
</context>
<context>
    <name>LibraryMaintenance</name>
    <message numerus="yes">
        <source>Scanning metadata for %n track(s)...</source>
        <translation>
            <numerusform>Analizando metadatos de %n pista...</numerusform>
            <numerusform>Analizando metadatos de %n pistas...</numerusform>
        </translation>
    </message>
    <message>
        <source>Metadata scan complete.</source>
        <translation>Análisis de metadatos completado.</translation>
    </message>
    <message>
        <source>Locate Missing Tracks</source>
        <translation>Localizar pistas que faltan</translation>
    </message>
    <message numerus="yes">
        <source>%n track(s) can&apos;t be found in:
%1

Where is this folder now?</source>
        <translation>
            <numerusform>No se encuentra %n pista en:
%1

¿Dónde está ahora esta carpeta?</numerusform>
            <numerusform>No se encuentran %n pistas en:
%1

¿Dónde está ahora esta carpeta?</numerusform>
        </translation>
    </message>
    <message>
        <source>Choose Folder...</source>
        <translation>Elegir carpeta...</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Omitir</translation>
    </message>
    <message>
        <source>Locate folder %1</source>
        <translation>Localizar la carpeta %1</translation>
    </message>
    <message>
        <source>None of the checked tracks were found in
%1

This does not look like the folder you are looking for. Use it anyway?</source>
        <translation>No se encontró ninguna de las pistas comprobadas en
%1

No parece la carpeta que busca. ¿Usarla de todos modos?</translation>
    </message>
    <message>
        <source>Music folder relocated to %1.</source>
        <translation>Carpeta de música reubicada en %1.</translation>
    </message>
    <message>
        <source>None of the missing tracks were found in
%1</source>
        <translation>No se encontró ninguna de las pistas que faltan en
%1</translation>
    </message>
    <message numerus="yes">
        <source>%n track(s) located.</source>
        <translation>
            <numerusform>%n pista localizada.</numerusform>
            <numerusform>%n pistas localizadas.</numerusform>
        </translation>
    </message>
    <message>
        <source>The audio library is available again.</source>
        <translation>La biblioteca de audio vuelve a estar disponible.</translation>
    </message>
</context>
<context>
    <name>LibraryManager</name>
    <message>
        <source>The music folder is not part of the library.</source>
        <translation>La carpeta de música no forma parte de la biblioteca.</translation>
    </message>
    <message>
        <source>No folder selected.</source>
        <translation>No se ha seleccionado ninguna carpeta.</translation>
    </message>
    <message>
        <source>The selected folder overlaps with the music folder %1.</source>
        <translation>La carpeta seleccionada se solapa con la carpeta de música %1.</translation>
    </message>
    <message>
        <source>Tracks are being added or copied; try again when that has finished.</source>
        <translation>Se están añadiendo o copiando pistas; vuelva a intentarlo cuando termine.</translation>
    </message>
    <message>
        <source>The library folder %1 is also used by the library in %2. Nothing was deleted: that library&apos;s tracks may rely on the files.</source>
        <translation>La carpeta de biblioteca %1 también la usa la biblioteca de %2. No se eliminó nada: las pistas de esa biblioteca pueden depender de los archivos.</translation>
    </message>
    <message>
        <source>Failed to open library</source>
        <translation>No se pudo abrir la biblioteca</translation>
    </message>
    <message>
        <source>URL is empty</source>
        <translation>La URL está vacía</translation>
    </message>
    <message>
        <source>URL already exists in library</source>
        <translation>La URL ya está en la biblioteca</translation>
    </message>
    <message>
        <source>Failed to insert URL track: </source>
        <translation>No se pudo insertar la pista URL: </translation>
    </message>
    <message>
        <source>The user name and password of the URL could not be stored protected</source>
        <translation>No se pudieron guardar protegidos el nombre de usuario y la contraseña de la URL</translation>
    </message>
</context>
<context>
    <name>LibraryTableController</name>
    <message numerus="yes">
        <source>%n result(s) found.</source>
        <translation>
            <numerusform>%n resultado encontrado.</numerusform>
            <numerusform>%n resultados encontrados.</numerusform>
        </translation>
    </message>
    <message>
        <source>Scanning metadata: %1 of %2</source>
        <translation>Analizando metadatos: %1 de %2</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>Archivo no encontrado: %1</translation>
    </message>
    <message>
        <source>File Not Found</source>
        <translation>Archivo no encontrado</translation>
    </message>
    <message>
        <source>The file could not be found:
%1</source>
        <translation>No se encontró el archivo:
%1</translation>
    </message>
    <message numerus="yes">
        <source>%n track(s) | Total: %1</source>
        <translation>
            <numerusform>%n pista | Total: %1</numerusform>
            <numerusform>%n pistas | Total: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LibraryTrackActions</name>
    <message>
        <source>Load to Deck A</source>
        <translation>Cargar en el deck A</translation>
    </message>
    <message>
        <source>Load to Deck B</source>
        <translation>Cargar en el deck B</translation>
    </message>
    <message>
        <source>Load to Sound Board</source>
        <translation>Cargar en la botonera</translation>
    </message>
    <message>
        <source>Bank %1</source>
        <translation>Banco %1</translation>
    </message>
    <message>
        <source>Pad %1 (empty)</source>
        <translation>Pad %1 (vacío)</translation>
    </message>
    <message>
        <source>Pad %1: %2</source>
        <translation>Pad %1: %2</translation>
    </message>
    <message>
        <source>Add to Show List</source>
        <translation>Añadir a la lista del programa</translation>
    </message>
    <message>
        <source>Track Properties...</source>
        <translation>Propiedades de la pista...</translation>
    </message>
    <message>
        <source>Copy into Library...</source>
        <translation>Copiar a la biblioteca...</translation>
    </message>
    <message>
        <source>Copy the files of tracks played from their original location into the library folder</source>
        <translation>Copiar a la carpeta de la biblioteca los archivos de las pistas que se reproducen desde su ubicación original</translation>
    </message>
    <message>
        <source>Show in Explorer</source>
        <translation>Mostrar en el gestor de archivos</translation>
    </message>
    <message>
        <source>Locate File...</source>
        <translation>Localizar archivo...</translation>
    </message>
    <message>
        <source>Remove from Library</source>
        <translation>Quitar de la biblioteca</translation>
    </message>
    <message>
        <source>Remove Tracks</source>
        <translation>Quitar pistas</translation>
    </message>
    <message numerus="yes">
        <source>Do you really want to remove %n track(s) from the library?</source>
        <translation>
            <numerusform>¿Seguro que quiere quitar %n pista de la biblioteca?</numerusform>
            <numerusform>¿Seguro que quiere quitar %n pistas de la biblioteca?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Could not remove %n track(s) from the library.</source>
        <translation>
            <numerusform>No se pudo quitar %n pista de la biblioteca.</numerusform>
            <numerusform>No se pudieron quitar %n pistas de la biblioteca.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Removed %n track(s) from library.</source>
        <translation>
            <numerusform>Se quitó %n pista de la biblioteca.</numerusform>
            <numerusform>Se quitaron %n pistas de la biblioteca.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Remove the %n track(s) that can&apos;t be found from the library?

If they are on a drive that is not connected, connect it instead: removed tracks lose their cue points and tags. Soundboard pads using these tracks are cleared, and their Show List entries become unavailable.</source>
        <translation>
            <numerusform>¿Quitar de la biblioteca %n pista que no se encuentra?

Si está en una unidad que no está conectada, conéctela en su lugar: las pistas quitadas pierden sus puntos cue y etiquetas. Los pads de la botonera que usan estas pistas se vacían y sus entradas de la lista del programa dejan de estar disponibles.</numerusform>
            <numerusform>¿Quitar de la biblioteca %n pistas que no se encuentran?

Si están en una unidad que no está conectada, conéctela en su lugar: las pistas quitadas pierden sus puntos cue y etiquetas. Los pads de la botonera que usan estas pistas se vacían y sus entradas de la lista del programa dejan de estar disponibles.</numerusform>
        </translation>
    </message>
    <message>
        <source>Clear Library</source>
        <translation>Vaciar biblioteca</translation>
    </message>
    <message>
        <source>Are you sure you want to clear the entire library?

The show list and all soundboard pads will also be cleared.</source>
        <translation>¿Seguro que quiere vaciar toda la biblioteca?

También se vaciarán la lista del programa y todos los pads de la botonera.</translation>
    </message>
    <message>
        <source>The library cannot be reached. Nothing was cleared.</source>
        <translation>No se puede acceder a la biblioteca. No se vació nada.</translation>
    </message>
    <message>
        <source>The library could not be cleared. Nothing was removed.</source>
        <translation>No se pudo vaciar la biblioteca. No se quitó nada.</translation>
    </message>
    <message numerus="yes">
        <source>Library cleared (%n track(s) removed). Show list and soundboards cleared.</source>
        <translation>
            <numerusform>Biblioteca vaciada (%n pista quitada). Lista del programa y botoneras vaciadas.</numerusform>
            <numerusform>Biblioteca vaciada (%n pistas quitadas). Lista del programa y botoneras vaciadas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Locate %1</source>
        <translation>Localizar %1</translation>
    </message>
    <message>
        <source>Audio Files (*.mp3 *.flac *.wav *.aac *.ogg *.m4a *.opus *.wma *.aiff *.aif *.alac *.ape *.wv);;All Files (*)</source>
        <translation>Archivos de audio (*.mp3 *.flac *.wav *.aac *.ogg *.m4a *.opus *.wma *.aiff *.aif *.alac *.ape *.wv);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Locate File</source>
        <translation>Localizar archivo</translation>
    </message>
    <message>
        <source>%1 is not an audio file.</source>
        <translation>%1 no es un archivo de audio.</translation>
    </message>
    <message>
        <source>%1 cannot be used: it is already in the library or inside the library folder.</source>
        <translation>No se puede usar %1: ya está en la biblioteca o dentro de la carpeta de la biblioteca.</translation>
    </message>
    <message numerus="yes">
        <source>Also found %n other missing file(s).</source>
        <translation>
            <numerusform>También se encontró %n archivo más que faltaba.</numerusform>
            <numerusform>También se encontraron %n archivos más que faltaban.</numerusform>
        </translation>
    </message>
    <message>
        <source>Located %1.</source>
        <translation>Localizado: %1.</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Mostrar en el gestor de archivos</translation>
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
        <translation>«%1» cargada en %2.</translation>
    </message>
    <message>
        <source>Could not load &quot;%1&quot; into %2.</source>
        <translation>No se pudo cargar «%1» en %2.</translation>
    </message>
    <message>
        <source>Loaded &quot;%1&quot; into Sound Board (Bank %2, Pad %3).</source>
        <translation>«%1» cargada en la botonera (banco %2, pad %3).</translation>
    </message>
</context>
<context>
    <name>LicensesWindow</name>
    <message>
        <source>Licenses</source>
        <translation>Licencias</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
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
&lt;h1 style=&quot;margin-top:0px; margin-bottom:10px; font-size:16pt; font-weight:700;&quot;&gt;Licencias de código abierto&lt;/h1&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;Esta aplicación usa componentes de código abierto. Los elementos siguientes están agrupados por licencia. El usuario puede sustituir los componentes bajo la LGPL por una versión compatible de la biblioteca. Se indica la ubicación del código fuente cuando corresponde.&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;Encontrará todos los textos de licencia en la carpeta share/licenses/ORVIX, junto a la carpeta bin del programa.&lt;/p&gt;
&lt;h2 style=&quot;margin-top:14px; margin-bottom:6px; font-size:x-large; font-weight:700;&quot;&gt;LGPL v3&lt;/h2&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;Qt 6&lt;br /&gt;Código fuente: &lt;a href=&quot;https://download.qt.io/archive/qt/&quot;&gt;https://download.qt.io/archive/qt/&lt;/a&gt;&lt;/p&gt;
&lt;h2 style=&quot;margin-top:14px; margin-bottom:6px; font-size:x-large; font-weight:700;&quot;&gt;LGPL v2.1 (o posterior)&lt;/h2&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;GLib&lt;br /&gt;Código fuente: &lt;a href=&quot;https://gitlab.gnome.org/GNOME/glib&quot;&gt;https://gitlab.gnome.org/GNOME/glib&lt;/a&gt;&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;LAME (libmp3lame)&lt;br /&gt;Código fuente: &lt;a href=&quot;https://sourceforge.net/projects/lame/files/lame/&quot;&gt;https://sourceforge.net/projects/lame/files/lame/&lt;/a&gt;&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;FFmpeg (libavformat, libavcodec, libavutil, libswresample, libswscale)&lt;br /&gt;Licencia: GPL v2 (o posterior), tal como lo compila Debian&lt;br /&gt;Código fuente: &lt;a href=&quot;https://ffmpeg.org/download.html&quot;&gt;https://ffmpeg.org/download.html&lt;/a&gt;&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;JACK&lt;br /&gt;Código fuente: &lt;a href=&quot;https://github.com/jackaudio/jack2&quot;&gt;https://github.com/jackaudio/jack2&lt;/a&gt;&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;libsecret&lt;br /&gt;Código fuente: &lt;a href=&quot;https://gitlab.gnome.org/GNOME/libsecret&quot;&gt;https://gitlab.gnome.org/GNOME/libsecret&lt;/a&gt;&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;GnuTLS&lt;br /&gt;Código fuente: &lt;a href=&quot;https://gitlab.com/gnutls/gnutls&quot;&gt;https://gitlab.com/gnutls/gnutls&lt;/a&gt;&lt;/p&gt;
&lt;h2 style=&quot;margin-top:14px; margin-bottom:6px; font-size:x-large; font-weight:700;&quot;&gt;MIT (o permisiva similar)&lt;/h2&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;libcurl&lt;br /&gt;Licencia: licencia curl (similar a MIT)&lt;br /&gt;Código fuente: &lt;a href=&quot;https://curl.se/download.html&quot;&gt;https://curl.se/download.html&lt;/a&gt;&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;PortAudio&lt;br /&gt;Código fuente: &lt;a href=&quot;https://github.com/PortAudio/portaudio&quot;&gt;https://github.com/PortAudio/portaudio&lt;/a&gt;&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;PortMidi&lt;br /&gt;Código fuente: &lt;a href=&quot;https://github.com/PortMidi/portmidi&quot;&gt;https://github.com/PortMidi/portmidi&lt;/a&gt;&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;libX11&lt;br /&gt;Código fuente: &lt;a href=&quot;https://gitlab.freedesktop.org/xorg/lib/libx11&quot;&gt;https://gitlab.freedesktop.org/xorg/lib/libx11&lt;/a&gt;&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;zlib&lt;br /&gt;Licencia: licencia zlib&lt;br /&gt;Código fuente: &lt;a href=&quot;https://zlib.net/&quot;&gt;https://zlib.net/&lt;/a&gt;&lt;/p&gt;
&lt;h2 style=&quot;margin-top:14px; margin-bottom:6px; font-size:x-large; font-weight:700;&quot;&gt;BSD (2 o 3 cláusulas)&lt;/h2&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;FLAC / FLAC++&lt;br /&gt;Código fuente: &lt;a href=&quot;https://github.com/xiph/flac&quot;&gt;https://github.com/xiph/flac&lt;/a&gt;&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;libogg&lt;br /&gt;Código fuente: &lt;a href=&quot;https://github.com/xiph/ogg&quot;&gt;https://github.com/xiph/ogg&lt;/a&gt;&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;libvorbis&lt;br /&gt;Código fuente: &lt;a href=&quot;https://github.com/xiph/vorbis&quot;&gt;https://github.com/xiph/vorbis&lt;/a&gt;&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;libopus&lt;br /&gt;Código fuente: &lt;a href=&quot;https://github.com/xiph/opus&quot;&gt;https://github.com/xiph/opus&lt;/a&gt;&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;libsamplerate&lt;br /&gt;Código fuente: &lt;a href=&quot;https://github.com/libsndfile/libsamplerate&quot;&gt;https://github.com/libsndfile/libsamplerate&lt;/a&gt;&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;QtKeychain&lt;br /&gt;Código fuente: &lt;a href=&quot;https://github.com/frankosterfeld/qtkeychain&quot;&gt;https://github.com/frankosterfeld/qtkeychain&lt;/a&gt;&lt;/p&gt;
&lt;h2 style=&quot;margin-top:14px; margin-bottom:6px; font-size:x-large; font-weight:700;&quot;&gt;MPL-2.0&lt;/h2&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;libsrt&lt;br /&gt;Código fuente: &lt;a href=&quot;https://github.com/Haivision/srt&quot;&gt;https://github.com/Haivision/srt&lt;/a&gt;&lt;/p&gt;
&lt;h2 style=&quot;margin-top:14px; margin-bottom:6px; font-size:x-large; font-weight:700;&quot;&gt;Apache-2.0&lt;/h2&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;OpenSSL 3&lt;br /&gt;Código fuente: &lt;a href=&quot;https://github.com/openssl/openssl&quot;&gt;https://github.com/openssl/openssl&lt;/a&gt;&lt;/p&gt;
&lt;h2 style=&quot;margin-top:14px; margin-bottom:6px; font-size:x-large; font-weight:700;&quot;&gt;Dominio público&lt;/h2&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;SQLite&lt;br /&gt;Código fuente: &lt;a href=&quot;https://www.sqlite.org/download.html&quot;&gt;https://www.sqlite.org/download.html&lt;/a&gt;&lt;/p&gt;
&lt;h2 style=&quot;margin-top:14px; margin-bottom:6px; font-size:x-large; font-weight:700;&quot;&gt;Permisiva propia&lt;/h2&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;Fraunhofer FDK-AAC&lt;br /&gt;Licencia: licencia Fraunhofer FDK-AAC&lt;br /&gt;Se carga en tiempo de ejecución cuando está instalado.&lt;br /&gt;Código fuente: &lt;a href=&quot;https://github.com/mstorsjo/fdk-aac&quot;&gt;https://github.com/mstorsjo/fdk-aac&lt;/a&gt;&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&amp;Open License Folder</source>
        <translation>&amp;Abrir carpeta de licencias</translation>
    </message>
    <message>
        <source>License texts: %1</source>
        <translation>Textos de licencia: %1</translation>
    </message>
    <message>
        <source>The license texts are missing: %1 does not exist.</source>
        <translation>Faltan los textos de licencia: %1 no existe.</translation>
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
        <translation>El servidor ORVIX Link usa el puerto %1 porque el puerto %2 estaba ocupado.</translation>
    </message>
    <message>
        <source>The ORVIX Link password is kept in the desktop&apos;s secret store, and ORVIX cannot read it there in this session. The link receiver waits for its password and refuses every sender until then.

Make the secret store available and choose &quot;Try again&quot;, or enter the link password again in the settings.</source>
        <translation>La contraseña de ORVIX Link se guarda en el almacén de secretos del escritorio, y ORVIX no puede leerla allí en esta sesión. El receptor de Link espera su contraseña y rechaza a todos los emisores hasta entonces.

Haga disponible el almacén de secretos y elija «Reintentar», o vuelva a introducir la contraseña de Link en los ajustes.</translation>
    </message>
    <message>
        <source>The ORVIX Link password cannot be read: the key file %1 that protects it is missing or was replaced. The link receiver waits for its password and refuses every sender until then.

Put the key file back and choose &quot;Try again&quot;, or enter the link password again in the settings.</source>
        <translation>No se puede leer la contraseña de ORVIX Link: falta el archivo de clave %1 que la protege o se ha sustituido. El receptor de Link espera su contraseña y rechaza a todos los emisores hasta entonces.

Vuelva a colocar el archivo de clave y elija «Reintentar», o vuelva a introducir la contraseña de Link en los ajustes.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Reintentar</translation>
    </message>
</context>
<context>
    <name>LinkSettingsPage</name>
    <message>
        <source>ORVIX Link Server</source>
        <translation>Servidor ORVIX Link</translation>
    </message>
    <message>
        <source>Enable server</source>
        <translation>Activar servidor</translation>
    </message>
    <message>
        <source>Enable ORVIX Link server</source>
        <translation>Activar el servidor ORVIX Link</translation>
    </message>
    <message>
        <source>Listen port</source>
        <translation>Puerto de escucha</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Show/Hide password</source>
        <translation>Mostrar/ocultar contraseña</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Mostrar contraseña</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>A password is required to enable the ORVIX Link server.</source>
        <translation>Se necesita una contraseña para activar el servidor ORVIX Link.</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>Ocultar contraseña</translation>
    </message>
</context>
<context>
    <name>LoudnessAnalysisRun</name>
    <message>
        <source>Analyzing loudness of &quot;%1&quot;...</source>
        <translation>Analizando la sonoridad de «%1»...</translation>
    </message>
    <message>
        <source>Loudness analysis of &quot;%1&quot; complete.</source>
        <translation>Análisis de sonoridad de «%1» completado.</translation>
    </message>
    <message>
        <source>Loudness analysis of &quot;%1&quot; failed.</source>
        <translation>Falló el análisis de sonoridad de «%1».</translation>
    </message>
    <message numerus="yes">
        <source>Analyzing loudness of %n track(s)...</source>
        <translation>
            <numerusform>Analizando la sonoridad de %n pista...</numerusform>
            <numerusform>Analizando la sonoridad de %n pistas...</numerusform>
        </translation>
    </message>
    <message>
        <source>Loudness analysis complete.</source>
        <translation>Análisis de sonoridad completado.</translation>
    </message>
    <message>
        <source>Loudness analysis cancelled.</source>
        <translation>Análisis de sonoridad cancelado.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>ORVIX</source>
        <translation>ORVIX</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>Transmisión</translation>
    </message>
    <message>
        <source>Connect all Stations</source>
        <translation>Conectar todas las emisoras</translation>
    </message>
    <message>
        <source>Connect all stations</source>
        <translation>Conectar todas las emisoras</translation>
    </message>
    <message>
        <source>  Connect all</source>
        <translation>  Conectar todas</translation>
    </message>
    <message>
        <source>Disconnect all Stations</source>
        <translation>Desconectar todas las emisoras</translation>
    </message>
    <message>
        <source>Disconnect all stations</source>
        <translation>Desconectar todas las emisoras</translation>
    </message>
    <message>
        <source>  Disconnect all</source>
        <translation>  Desconectar todas</translation>
    </message>
    <message>
        <source>Stations</source>
        <translation>Emisoras</translation>
    </message>
    <message>
        <source>Current Song</source>
        <translation>Canción actual</translation>
    </message>
    <message>
        <source>Listeners</source>
        <translation>Oyentes</translation>
    </message>
    <message>
        <source>Current song</source>
        <translation>Canción actual</translation>
    </message>
    <message>
        <source>Manually update the song name</source>
        <translation>Actualizar manualmente el nombre de la canción</translation>
    </message>
    <message>
        <source>Update song name</source>
        <translation>Actualizar nombre de la canción</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Grabación</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>Iniciar grabación</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Detener grabación</translation>
    </message>
    <message>
        <source>Open recording folder</source>
        <translation>Abrir carpeta de grabación</translation>
    </message>
    <message>
        <source>Open recordings folder</source>
        <translation>Abrir carpeta de grabaciones</translation>
    </message>
    <message>
        <source>Open recording settings</source>
        <translation>Abrir ajustes de grabación</translation>
    </message>
    <message>
        <source>Recording Status</source>
        <translation>Estado de la grabación</translation>
    </message>
    <message>
        <source>Not recording</source>
        <translation>Sin grabar</translation>
    </message>
    <message>
        <source>Recording to:</source>
        <translation>Grabando en:</translation>
    </message>
    <message>
        <source>Stream Volume</source>
        <translation>Volumen de transmisión</translation>
    </message>
    <message>
        <source>Short Term LUFS</source>
        <translation>LUFS a corto plazo</translation>
    </message>
    <message>
        <source>-20 LUFS</source>
        <translation>-20 LUFS</translation>
    </message>
    <message>
        <source>Stream level meter</source>
        <translation>Medidor de nivel de la transmisión</translation>
    </message>
    <message>
        <source>Main
Settings</source>
        <translation>Ajustes
principales</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Abrir ajustes</translation>
    </message>
    <message>
        <source>Ctrl+,</source>
        <translation>Ctrl+,</translation>
    </message>
    <message>
        <source>Server
Manager</source>
        <translation>Gestor de
servidores</translation>
    </message>
    <message>
        <source>Open Server Manager</source>
        <translation>Abrir el gestor de servidores</translation>
    </message>
    <message>
        <source>Encoder
Manager</source>
        <translation>Gestor de
codificadores</translation>
    </message>
    <message>
        <source>Open Encoder Manager</source>
        <translation>Abrir el gestor de codificadores</translation>
    </message>
    <message>
        <source>Station
Manager</source>
        <translation>Gestor de
emisoras</translation>
    </message>
    <message>
        <source>Open Station Manager</source>
        <translation>Abrir el gestor de emisoras</translation>
    </message>
    <message>
        <source>Audio
Effects</source>
        <translation>Efectos
de audio</translation>
    </message>
    <message>
        <source>Open Audio Effects</source>
        <translation>Abrir efectos de audio</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>Audio
Mixer</source>
        <translation>Mezclador
de audio</translation>
    </message>
    <message>
        <source>Open Audio Mixer</source>
        <translation>Abrir el mezclador de audio</translation>
    </message>
    <message>
        <source>Ctrl+M</source>
        <translation>Ctrl+M</translation>
    </message>
    <message>
        <source>Audio
Player</source>
        <translation>Reproductor
de audio</translation>
    </message>
    <message>
        <source>Open File Player</source>
        <translation>Abrir el reproductor de archivos</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Scheduler
Manager</source>
        <translation>Gestor de
programaciones</translation>
    </message>
    <message>
        <source>Open Scheduler</source>
        <translation>Abrir el gestor de programaciones</translation>
    </message>
    <message>
        <source>Export without passwords</source>
        <translation>Exportar sin contraseñas</translation>
    </message>
    <message>
        <source>Export with passwords</source>
        <translation>Exportar con contraseñas</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Please select if you want to export the config file with or without passwords.</source>
        <translation>Seleccione si quiere exportar el archivo de configuración con o sin contraseñas.</translation>
    </message>
    <message>
        <source>Export Config</source>
        <translation>Exportar configuración</translation>
    </message>
    <message>
        <source>Config files</source>
        <translation>Archivos de configuración</translation>
    </message>
    <message>
        <source>The selected file is the config file ORVIX is currently using.</source>
        <translation>El archivo seleccionado es el archivo de configuración que ORVIX está usando.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Failed to remove passwords from the exported config file. Please check permissions.</source>
        <translation>No se pudieron quitar las contraseñas del archivo de configuración exportado. Compruebe los permisos.</translation>
    </message>
    <message>
        <source>Failed to export config file. Please check permissions.</source>
        <translation>No se pudo exportar el archivo de configuración. Compruebe los permisos.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Correcto</translation>
    </message>
    <message>
        <source>Config file exported successfully to %1.</source>
        <translation>Archivo de configuración exportado correctamente a %1.</translation>
    </message>
    <message>
        <source>Import Config</source>
        <translation>Importar configuración</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>%1 is not a valid ORVIX config file.</source>
        <translation>%1 no es un archivo de configuración de ORVIX válido.</translation>
    </message>
    <message>
        <source>The current configuration will be replaced with:
%1

A backup of the current configuration will be saved to:
%2

ORVIX will relaunch to apply the imported configuration.</source>
        <translation>La configuración actual se sustituirá por:
%1

Se guardará una copia de seguridad de la configuración actual en:
%2

ORVIX se reiniciará para aplicar la configuración importada.</translation>
    </message>
    <message>
        <source>The file was created by a newer ORVIX version. Settings this version does not know about will be ignored.</source>
        <translation>El archivo se creó con una versión más reciente de ORVIX. Se ignorarán los ajustes que esta versión no conoce.</translation>
    </message>
    <message>
        <source>The file was exported without passwords. Passwords are imported as &quot;%1&quot; and need to be updated after the import.</source>
        <translation>El archivo se exportó sin contraseñas. Las contraseñas se importan como «%1» y deben actualizarse después de la importación.</translation>
    </message>
    <message>
        <source>Streaming and recording will be stopped.</source>
        <translation>La transmisión y la grabación se detendrán.</translation>
    </message>
    <message>
        <source>Import and relaunch</source>
        <translation>Importar y reiniciar</translation>
    </message>
    <message>
        <source>Failed to create a backup of the current config file at %1. Please check permissions.</source>
        <translation>No se pudo crear una copia de seguridad del archivo de configuración actual en %1. Compruebe los permisos.</translation>
    </message>
    <message>
        <source>Failed to replace the config file at %1. Please check permissions.</source>
        <translation>No se pudo sustituir el archivo de configuración en %1. Compruebe los permisos.</translation>
    </message>
    <message>
        <source>No server selected for station %1.
Please select a server before going live.</source>
        <translation>No hay ningún servidor seleccionado para la emisora %1.
Seleccione un servidor antes de salir al aire.</translation>
    </message>
    <message>
        <source>Close ORVIX</source>
        <translation>Cerrar ORVIX</translation>
    </message>
    <message>
        <source>No servers configured</source>
        <translation>No hay servidores configurados</translation>
    </message>
    <message>
        <source>In order to go live you need to add a server in the Server Manager first.</source>
        <translation>Para salir al aire, primero debe añadir un servidor en el gestor de servidores.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Streaming is still active. Do you really want to close ORVIX?</source>
        <translation>La transmisión sigue activa. ¿Seguro que quiere cerrar ORVIX?</translation>
    </message>
    <message>
        <source>Recording is still active. Do you really want to close ORVIX?</source>
        <translation>La grabación sigue activa. ¿Seguro que quiere cerrar ORVIX?</translation>
    </message>
    <message>
        <source>Do you really want to close ORVIX?</source>
        <translation>¿Seguro que quiere cerrar ORVIX?</translation>
    </message>
    <message>
        <source>No, keep ORVIX running</source>
        <translation>No, mantener ORVIX en marcha</translation>
    </message>
    <message>
        <source>Yes, close ORVIX</source>
        <translation>Sí, cerrar ORVIX</translation>
    </message>
    <message>
        <source>Restart required</source>
        <translation>Reinicio necesario</translation>
    </message>
    <message>
        <source>ORVIX could not restart automatically.

Please quit and start it again to apply the changes.</source>
        <translation>ORVIX no pudo reiniciarse automáticamente.

Ciérrelo y vuelva a iniciarlo para aplicar los cambios.</translation>
    </message>
    <message>
        <source>Export Logfile</source>
        <translation>Exportar archivo de registro</translation>
    </message>
    <message>
        <source>Logfiles</source>
        <translation>Archivos de registro</translation>
    </message>
    <message>
        <source>Failed to export log file. Please check folder permissions.</source>
        <translation>No se pudo exportar el archivo de registro. Compruebe los permisos de la carpeta.</translation>
    </message>
    <message>
        <source>Recording folder is not set</source>
        <translation>No se ha definido la carpeta de grabación</translation>
    </message>
    <message>
        <source>Recording folder %1 does not exist.</source>
        <translation>La carpeta de grabación %1 no existe.</translation>
    </message>
    <message>
        <source>Already recording</source>
        <translation>Ya se está grabando</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Detener grabación</translation>
    </message>
    <message>
        <source>Do you really want to stop the recording?</source>
        <translation>¿Seguro que quiere detener la grabación?</translation>
    </message>
    <message>
        <source>Recording Shortcut Changed</source>
        <translation>Atajo de grabación cambiado</translation>
    </message>
    <message>
        <source>%1 no longer starts the recording.

Start the recording with %2 and stop it with %3.</source>
        <translation>%1 ya no inicia la grabación.

Inicie la grabación con %2 y deténgala con %3.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Do not ask again</source>
        <translation>No volver a preguntar</translation>
    </message>
    <message>
        <source>Relaunch now</source>
        <translation>Reiniciar ahora</translation>
    </message>
    <message>
        <source>Relaunch required</source>
        <translation>Reinicio necesario</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Más tarde</translation>
    </message>
    <message>
        <source>Changing the UI scale to %1% takes effect after relaunching ORVIX.

Relaunch now?</source>
        <translation>El cambio de la escala de la interfaz a %1% se aplicará después de reiniciar ORVIX.

¿Reiniciar ahora?</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Oscuro</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Claro</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Changing the theme to &quot;%1&quot; takes effect after relaunching ORVIX.

Relaunch now?</source>
        <translation>El cambio del tema a «%1» se aplicará después de reiniciar ORVIX.

¿Reiniciar ahora?</translation>
    </message>
    <message>
        <source>Changing the language to &quot;%1&quot; takes effect after relaunching ORVIX.

Relaunch now?</source>
        <translation>El cambio del idioma a «%1» se aplicará después de reiniciar ORVIX.

¿Reiniciar ahora?</translation>
    </message>
    <message>
        <source>Making changes to Station settings is not allowed while streaming.</source>
        <translation>No se permite modificar los ajustes de las emisoras mientras se transmite.</translation>
    </message>
    <message>
        <source>Making changes to Server settings is not allowed while streaming.</source>
        <translation>No se permite modificar los ajustes de los servidores mientras se transmite.</translation>
    </message>
    <message>
        <source>Making changes to Encoder settings is not allowed while streaming or recording.</source>
        <translation>No se permite modificar los ajustes del codificador mientras se transmite o se graba.</translation>
    </message>
    <message>
        <source>Settings not saved</source>
        <translation>Ajustes no guardados</translation>
    </message>
    <message>
        <source>The schedule &quot;%1&quot; was switched %2, but the settings file could not be saved. The change holds until ORVIX is closed.</source>
        <translation>La programación «%1» se ha %2, pero no se pudo guardar el archivo de ajustes. El cambio se mantiene hasta que se cierre ORVIX.</translation>
    </message>
    <message>
        <source>on</source>
        <translation>activado</translation>
    </message>
    <message>
        <source>off</source>
        <translation>desactivado</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>A&amp;justes</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Herramientas</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;Import config file...</source>
        <translation>&amp;Importar archivo de configuración...</translation>
    </message>
    <message>
        <source>&amp;Export config file...</source>
        <translation>Exportar &amp;archivo de configuración...</translation>
    </message>
    <message>
        <source>Create instance &amp;directory...</source>
        <translation>&amp;Crear directorio de instancia...</translation>
    </message>
    <message>
        <source>&amp;Main Settings</source>
        <translation>&amp;Ajustes principales</translation>
    </message>
    <message>
        <source>Se&amp;rver Manager</source>
        <translation>Gestor de &amp;servidores</translation>
    </message>
    <message>
        <source>&amp;Encoder Manager</source>
        <translation>Gestor de &amp;codificadores</translation>
    </message>
    <message>
        <source>S&amp;tation Manager</source>
        <translation>&amp;Gestor de emisoras</translation>
    </message>
    <message>
        <source>Audio &amp;Effects</source>
        <translation>&amp;Efectos de audio</translation>
    </message>
    <message>
        <source>Audio &amp;Mixer</source>
        <translation>&amp;Mezclador de audio</translation>
    </message>
    <message>
        <source>Audio &amp;Player</source>
        <translation>&amp;Reproductor de audio</translation>
    </message>
    <message>
        <source>Open &amp;Manual</source>
        <translation>&amp;Abrir el manual</translation>
    </message>
    <message>
        <source>&amp;Video Tutorials</source>
        <translation>&amp;Videotutoriales</translation>
    </message>
    <message>
        <source>Check for &amp;updates...</source>
        <translation>&amp;Buscar actualizaciones...</translation>
    </message>
    <message>
        <source>S&amp;cheduler Manager</source>
        <translation>Gestor de &amp;programaciones</translation>
    </message>
    <message>
        <source>Export &amp;log file...</source>
        <translation>&amp;Exportar archivo de registro...</translation>
    </message>
    <message>
        <source>Open Source &amp;Licenses</source>
        <translation>&amp;Licencias de código abierto</translation>
    </message>
</context>
<context>
    <name>MainWindowTray</name>
    <message>
        <source>Show</source>
        <comment>Tray menu: bring the main window to the front</comment>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>MidiSettingsPage</name>
    <message>
        <source>MIDI Control Settings</source>
        <translation>Ajustes de control MIDI</translation>
    </message>
    <message>
        <source>MIDI device</source>
        <translation>Dispositivo MIDI</translation>
    </message>
    <message>
        <source>Update device list</source>
        <translation>Actualizar lista de dispositivos</translation>
    </message>
    <message>
        <source>MIDI command</source>
        <translation>Comando MIDI</translation>
    </message>
    <message>
        <source>Enable command</source>
        <translation>Activar comando</translation>
    </message>
    <message>
        <source>Enable/Disable the selected command</source>
        <translation>Activar/desactivar el comando seleccionado</translation>
    </message>
    <message>
        <source>Learn</source>
        <translation>Aprender</translation>
    </message>
    <message>
        <source>Learn the command parameters from your MIDI device</source>
        <translation>Aprender los parámetros del comando desde su dispositivo MIDI</translation>
    </message>
    <message>
        <source>Learn command parameters from your MIDI device</source>
        <translation>Aprender los parámetros del comando desde su dispositivo MIDI</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>Cualquiera</translation>
    </message>
    <message>
        <source>CC mode</source>
        <translation>Modo CC</translation>
    </message>
    <message>
        <source>Absolute</source>
        <translation>Absoluto</translation>
    </message>
    <message>
        <source>Relative (Twos Complement)</source>
        <translation>Relativo (complemento a dos)</translation>
    </message>
    <message>
        <source>Relative (Binary Offset)</source>
        <translation>Relativo (desplazamiento binario)</translation>
    </message>
    <message>
        <source>Relative (Sign Magnitude)</source>
        <translation>Relativo (signo y magnitud)</translation>
    </message>
    <message>
        <source>Soft takeover</source>
        <translation>Recogida suave</translation>
    </message>
    <message>
        <source>Prevents jumping values when controlling a slider in absolute mode</source>
        <translation>Evita saltos de valor al controlar un deslizador en modo absoluto</translation>
    </message>
    <message>
        <source>CC/Note</source>
        <translation>CC/Nota</translation>
    </message>
    <message>
        <source>Reset MIDI settings</source>
        <translation>Restablecer ajustes MIDI</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Failed to open MIDI device</source>
        <translation>No se pudo abrir el dispositivo MIDI</translation>
    </message>
    <message>
        <source>The selected MIDI device could not be opened.</source>
        <translation>No se pudo abrir el dispositivo MIDI seleccionado.</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Buscando...</translation>
    </message>
    <message>
        <source>MIDI Control</source>
        <translation>Control MIDI</translation>
    </message>
    <message>
        <source>Please select a MIDI device before enabling commands.</source>
        <translation>Seleccione un dispositivo MIDI antes de activar comandos.</translation>
    </message>
    <message>
        <source>Invalid CC/Note Number</source>
        <translation>Número de CC/nota no válido</translation>
    </message>
    <message>
        <source>CC/Note number must be between 0 and 127.</source>
        <translation>El número de CC/nota debe estar entre 0 y 127.</translation>
    </message>
    <message>
        <source>Please select a MIDI device before learning a command.</source>
        <translation>Seleccione un dispositivo MIDI antes de aprender un comando.</translation>
    </message>
    <message>
        <source>Waiting for MIDI signal... (Abort)</source>
        <translation>Esperando señal MIDI... (Cancelar)</translation>
    </message>
    <message>
        <source>The used input control is already assigned to command %1. Please try another input control.</source>
        <translation>El control de entrada usado ya está asignado al comando %1. Pruebe con otro control de entrada.</translation>
    </message>
    <message>
        <source>Command %1 does not support NOTE ON messages, please use CC messages instead</source>
        <translation>El comando %1 no admite mensajes NOTE ON; use mensajes CC en su lugar</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Are you sure you want to reset all MIDI settings?</source>
        <translation>¿Seguro que quiere restablecer todos los ajustes MIDI?</translation>
    </message>
</context>
<context>
    <name>MiscSettingsPage</name>
    <message>
        <source>Update</source>
        <translation>Actualizaciones</translation>
    </message>
    <message>
        <source>Automatically check for updates</source>
        <translation>Buscar actualizaciones automáticamente</translation>
    </message>
    <message>
        <source>Enable to check for updates at startup</source>
        <translation>Actívelo para buscar actualizaciones al iniciar</translation>
    </message>
    <message>
        <source>Check now</source>
        <translation>Comprobar ahora</translation>
    </message>
    <message>
        <source>GUI</source>
        <translation>Interfaz</translation>
    </message>
    <message>
        <source>Stay always on top</source>
        <translation>Siempre visible</translation>
    </message>
    <message>
        <source>Force ORVIX main window to stay always on top</source>
        <translation>Mantener siempre visible la ventana principal de ORVIX</translation>
    </message>
    <message>
        <source>Minimize to system tray</source>
        <translation>Minimizar a la bandeja del sistema</translation>
    </message>
    <message>
        <source>Minimize ORVIX to the system tray when the window is minimized</source>
        <translation>Minimizar ORVIX a la bandeja del sistema al minimizar la ventana</translation>
    </message>
    <message>
        <source>Remember window geometry</source>
        <translation>Recordar la geometría de las ventanas</translation>
    </message>
    <message>
        <source>Confirm before closing</source>
        <translation>Confirmar antes de cerrar</translation>
    </message>
    <message>
        <source>When ORVIX should ask for confirmation before it closes</source>
        <translation>Cuándo debe pedir ORVIX confirmación antes de cerrarse</translation>
    </message>
    <message>
        <source>UI scale</source>
        <translation>Escala de la interfaz</translation>
    </message>
    <message>
        <source>Scale the whole user interface (fonts, controls, icons and spacing)</source>
        <translation>Escalar toda la interfaz de usuario (fuentes, controles, iconos y espaciado)</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source>Scale the whole user interface (fonts, controls, icons and spacing). 100% is the native size. Takes effect after relaunching ORVIX.</source>
        <translation>Escalar toda la interfaz de usuario (fuentes, controles, iconos y espaciado). 100% es el tamaño nativo. Se aplica después de reiniciar ORVIX.</translation>
    </message>
    <message>
        <source>(Requires relaunch)</source>
        <translation>(Requiere reinicio)</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Color theme for the whole application</source>
        <translation>Tema de color de toda la aplicación</translation>
    </message>
    <message>
        <source>Color theme for the whole application. &quot;System&quot; follows the OS light/dark setting. Takes effect after relaunching ORVIX.</source>
        <translation>Tema de color de toda la aplicación. «Sistema» sigue el ajuste claro/oscuro del sistema operativo. Se aplica después de reiniciar ORVIX.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Language of the user interface</source>
        <translation>Idioma de la interfaz de usuario</translation>
    </message>
    <message>
        <source>Language of the user interface. &quot;System&quot; follows the language of the operating system and falls back to English. Takes effect after relaunching ORVIX.</source>
        <translation>Idioma de la interfaz de usuario. «Sistema» sigue el idioma del sistema operativo y, si no está disponible, usa el inglés. Se aplica después de reiniciar ORVIX.</translation>
    </message>
    <message>
        <source>Custom Window Title</source>
        <translation>Título de ventana personalizado</translation>
    </message>
    <message>
        <source>Set a custom window title for the main window</source>
        <translation>Definir un título personalizado para la ventana principal</translation>
    </message>
    <message>
        <source>VU-Meter</source>
        <translation>Vúmetro</translation>
    </message>
    <message>
        <source>Show short-term LUFS</source>
        <translation>Mostrar LUFS a corto plazo</translation>
    </message>
    <message>
        <source>Show the short-term LUFS value on the VU meters</source>
        <translation>Mostrar el valor LUFS a corto plazo en los vúmetros</translation>
    </message>
    <message>
        <source>Meter fill style</source>
        <translation>Estilo de relleno del medidor</translation>
    </message>
    <message>
        <source>How the RMS/peak level bars of every VU meter are filled</source>
        <translation>Cómo se rellenan las barras de nivel RMS/pico de cada vúmetro</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Continuo</translation>
    </message>
    <message>
        <source>Segmented</source>
        <translation>Segmentado</translation>
    </message>
    <message>
        <source>Logging</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Select log level</source>
        <translation>Seleccionar el nivel de registro</translation>
    </message>
    <message>
        <source>Log level</source>
        <translation>Nivel de registro</translation>
    </message>
    <message>
        <source>Fatal</source>
        <translation>Fatal</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>Crítico</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Depuración</translation>
    </message>
    <message>
        <source>No system tray is available on this desktop.</source>
        <translation>No hay bandeja del sistema disponible en este escritorio.</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Oscuro</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Claro</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nunca</translation>
    </message>
    <message>
        <source>Only while streaming or recording</source>
        <translation>Solo al transmitir o grabar</translation>
    </message>
    <message>
        <source>Always when closed manually</source>
        <translation>Siempre al cerrar manualmente</translation>
    </message>
</context>
<context>
    <name>MixerDocking</name>
    <message>
        <source>Mixer</source>
        <translation>Mezclador</translation>
    </message>
    <message>
        <source>The Mixer is currently docked inside the Audio Player window.

To use it as a separate window instead, uncheck &quot;Show Mixer&quot; in the Audio Player&apos;s View menu.</source>
        <translation>El mezclador está acoplado dentro de la ventana del reproductor de audio.

Para usarlo como ventana independiente, desmarque «Mostrar mezclador» en el menú Ver del reproductor de audio.</translation>
    </message>
</context>
<context>
    <name>MixerWindow</name>
    <message>
        <source>ORVIX Mixer</source>
        <translation>ORVIX Mezclador</translation>
    </message>
    <message>
        <source>Audio Mixer</source>
        <translation>Mezclador de audio</translation>
    </message>
    <message>
        <source>Input 1</source>
        <translation>Entrada 1</translation>
    </message>
    <message>
        <source>Short Term LUFS</source>
        <translation>LUFS a corto plazo</translation>
    </message>
    <message>
        <source>Input 1 volume</source>
        <translation>Volumen de la entrada 1</translation>
    </message>
    <message>
        <source> dB</source>
        <translation> dB</translation>
    </message>
    <message>
        <source>Input 1 level meter</source>
        <translation>Medidor de nivel de la entrada 1</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>Mute/Unmute Input 1</source>
        <translation>Silenciar/activar la entrada 1</translation>
    </message>
    <message>
        <source>Mute Input 1</source>
        <translation>Silenciar la entrada 1</translation>
    </message>
    <message>
        <source>Monitor Input 1</source>
        <translation>Monitorizar la entrada 1</translation>
    </message>
    <message>
        <source>Input 2</source>
        <translation>Entrada 2</translation>
    </message>
    <message>
        <source>Input 2 volume</source>
        <translation>Volumen de la entrada 2</translation>
    </message>
    <message>
        <source>Input 2 level meter</source>
        <translation>Medidor de nivel de la entrada 2</translation>
    </message>
    <message>
        <source>Mute/Unmute Input 2</source>
        <translation>Silenciar/activar la entrada 2</translation>
    </message>
    <message>
        <source>Mute Input 2</source>
        <translation>Silenciar la entrada 2</translation>
    </message>
    <message>
        <source>Monitor Input 2</source>
        <translation>Monitorizar la entrada 2</translation>
    </message>
    <message>
        <source>Audio Player</source>
        <translation>Reproductor de audio</translation>
    </message>
    <message>
        <source>Audio Player volume</source>
        <translation>Volumen del reproductor de audio</translation>
    </message>
    <message>
        <source>Audio Player level meter</source>
        <translation>Medidor de nivel del reproductor de audio</translation>
    </message>
    <message>
        <source>Mute/Unmute Audio Player</source>
        <translation>Silenciar/activar el reproductor de audio</translation>
    </message>
    <message>
        <source>Mute Audio Player</source>
        <translation>Silenciar el reproductor de audio</translation>
    </message>
    <message>
        <source>Monitor Audio Player</source>
        <translation>Monitorizar el reproductor de audio</translation>
    </message>
    <message>
        <source>ORVIX Link</source>
        <translation>ORVIX Link</translation>
    </message>
    <message>
        <source>ORVIX Link volume</source>
        <translation>Volumen de ORVIX Link</translation>
    </message>
    <message>
        <source>ORVIX Link level meter</source>
        <translation>Medidor de nivel de ORVIX Link</translation>
    </message>
    <message>
        <source>Mute/Unmute ORVIX Link source</source>
        <translation>Silenciar/activar la fuente ORVIX Link</translation>
    </message>
    <message>
        <source>Mute ORVIX Link</source>
        <translation>Silenciar ORVIX Link</translation>
    </message>
    <message>
        <source>Monitor ORVIX Link source</source>
        <translation>Monitorizar la fuente ORVIX Link</translation>
    </message>
    <message>
        <source>Monitor ORVIX Link</source>
        <translation>Monitorizar ORVIX Link</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>Transmisión</translation>
    </message>
    <message>
        <source>Streaming volume</source>
        <translation>Volumen de transmisión</translation>
    </message>
    <message>
        <source>Streaming level meter</source>
        <translation>Medidor de nivel de transmisión</translation>
    </message>
    <message>
        <source>Mute/Unmute Stream</source>
        <translation>Silenciar/activar la transmisión</translation>
    </message>
    <message>
        <source>Mute Streaming</source>
        <translation>Silenciar la transmisión</translation>
    </message>
    <message>
        <source>Monitor Stream</source>
        <translation>Monitorizar la transmisión</translation>
    </message>
    <message>
        <source>Monitor Streaming</source>
        <translation>Monitorizar la transmisión</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Grabación</translation>
    </message>
    <message>
        <source>Recording volume</source>
        <translation>Volumen de grabación</translation>
    </message>
    <message>
        <source>Recording level meter</source>
        <translation>Medidor de nivel de grabación</translation>
    </message>
    <message>
        <source>Mute/Unmute Recording</source>
        <translation>Silenciar/activar la grabación</translation>
    </message>
    <message>
        <source>Mute Recording</source>
        <translation>Silenciar la grabación</translation>
    </message>
    <message>
        <source>Monitor Recording</source>
        <translation>Monitorizar la grabación</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>Monitor</translation>
    </message>
    <message>
        <source>Monitor volume</source>
        <translation>Volumen del monitor</translation>
    </message>
    <message>
        <source>Monitor level meter</source>
        <translation>Medidor de nivel del monitor</translation>
    </message>
    <message>
        <source>Mute/Unmute Monitor</source>
        <translation>Silenciar/activar el monitor</translation>
    </message>
    <message>
        <source>Mute Monitor</source>
        <translation>Silenciar el monitor</translation>
    </message>
    <message>
        <source>Master Gain</source>
        <translation>Ganancia maestra</translation>
    </message>
    <message>
        <source>Master volume</source>
        <translation>Volumen maestro</translation>
    </message>
    <message>
        <source>Master level meter</source>
        <translation>Medidor de nivel maestro</translation>
    </message>
    <message>
        <source>Crossfader</source>
        <translation>Crossfader</translation>
    </message>
    <message>
        <source>Crossfader between input 1 and 2</source>
        <translation>Crossfader entre la entrada 1 y la 2</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>ORVIX Link: waiting for a connection</source>
        <translation>ORVIX Link: esperando una conexión</translation>
    </message>
    <message>
        <source>ORVIX Link connected</source>
        <translation>ORVIX Link conectado</translation>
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
        <translation>Monitor silenciado</translation>
    </message>
    <message>
        <source>The monitor channel is muted.

Unmute the monitor channel now?</source>
        <translation>El canal de monitor está silenciado.

¿Quitar ahora el silencio del canal de monitor?</translation>
    </message>
</context>
<context>
    <name>NetworkControl</name>
    <message>
        <source>Network Command Server</source>
        <translation>Servidor de comandos de red</translation>
    </message>
    <message>
        <source>Network command server bound to port %1 because the port %2 was busy.</source>
        <translation>El servidor de comandos de red usa el puerto %1 porque el puerto %2 estaba ocupado.</translation>
    </message>
    <message>
        <source>The port %1 is not a valid port number.</source>
        <translation>El puerto %1 no es un número de puerto válido.</translation>
    </message>
    <message>
        <source>The network command server could not be started.

%1</source>
        <translation>No se pudo iniciar el servidor de comandos de red.

%1</translation>
    </message>
</context>
<context>
    <name>NetworkControlSettingsPage</name>
    <message>
        <source>Network Control Settings</source>
        <translation>Ajustes de control por red</translation>
    </message>
    <message>
        <source>Allow control from</source>
        <translation>Permitir control desde</translation>
    </message>
    <message>
        <source>Control port (UDP)</source>
        <translation>Puerto de control (UDP)</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Local only</source>
        <translation>Solo local</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Invalid Port</source>
        <translation>Puerto no válido</translation>
    </message>
    <message>
        <source>Port must be between 1 and 65535.</source>
        <translation>El puerto debe estar entre 1 y 65535.</translation>
    </message>
</context>
<context>
    <name>NotificationService</name>
    <message>
        <source>Station %1 connected</source>
        <translation>Emisora %1 conectada</translation>
    </message>
    <message>
        <source>Station connected</source>
        <translation>Emisora conectada</translation>
    </message>
    <message>
        <source>Station %1 disconnected</source>
        <translation>Emisora %1 desconectada</translation>
    </message>
    <message>
        <source>Station disconnected</source>
        <translation>Emisora desconectada</translation>
    </message>
    <message>
        <source>Recording started</source>
        <translation>Grabación iniciada</translation>
    </message>
    <message>
        <source>Recording stopped</source>
        <translation>Grabación detenida</translation>
    </message>
    <message>
        <source>Recording file split</source>
        <translation>Archivo de grabación dividido</translation>
    </message>
    <message>
        <source>Silence detected</source>
        <translation>Silencio detectado</translation>
    </message>
    <message>
        <source>Signal detected</source>
        <translation>Señal detectada</translation>
    </message>
    <message>
        <source>Song updated to %1</source>
        <translation>Canción actualizada a %1</translation>
    </message>
</context>
<context>
    <name>NotificationSettingsPage</name>
    <message>
        <source>Notification Settings</source>
        <translation>Ajustes de notificaciones</translation>
    </message>
    <message>
        <source>The following variables are supported for subject, message and URL:</source>
        <translation>Se admiten las siguientes variables para asunto, mensaje y URL:</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notificaciones</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>Email Settings</source>
        <translation>Ajustes de correo electrónico</translation>
    </message>
    <message>
        <source>Mail server</source>
        <translation>Servidor de correo</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>Use SSL/TLS</source>
        <translation>Usar SSL/TLS</translation>
    </message>
    <message>
        <source>User (optional)</source>
        <translation>Usuario (opcional)</translation>
    </message>
    <message>
        <source>Password (optional)</source>
        <translation>Contraseña (opcional)</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Para</translation>
    </message>
    <message>
        <source> Send Test Mail</source>
        <translation> Enviar correo de prueba</translation>
    </message>
    <message>
        <source>Send test mail</source>
        <translation>Enviar correo de prueba</translation>
    </message>
    <message>
        <source>Email text</source>
        <translation>Texto del correo</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Asunto</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>Send Email when...</source>
        <translation>Enviar correo cuando...</translation>
    </message>
    <message>
        <source>station connected</source>
        <translation>emisora conectada</translation>
    </message>
    <message>
        <source>Send email when station connected</source>
        <translation>Enviar correo cuando se conecte la emisora</translation>
    </message>
    <message>
        <source>station disconnected</source>
        <translation>emisora desconectada</translation>
    </message>
    <message>
        <source>Send email when station disconnected</source>
        <translation>Enviar correo cuando se desconecte la emisora</translation>
    </message>
    <message>
        <source>recording started</source>
        <translation>grabación iniciada</translation>
    </message>
    <message>
        <source>Send email when recording started</source>
        <translation>Enviar correo cuando se inicie la grabación</translation>
    </message>
    <message>
        <source>recording stopped</source>
        <translation>grabación detenida</translation>
    </message>
    <message>
        <source>Send email when recording stopped</source>
        <translation>Enviar correo cuando se detenga la grabación</translation>
    </message>
    <message>
        <source>recording file split</source>
        <translation>archivo de grabación dividido</translation>
    </message>
    <message>
        <source>Send email when recording file split</source>
        <translation>Enviar correo cuando se divida el archivo de grabación</translation>
    </message>
    <message>
        <source>song updated</source>
        <translation>canción actualizada</translation>
    </message>
    <message>
        <source>Send email when song updated</source>
        <translation>Enviar correo cuando se actualice la canción</translation>
    </message>
    <message>
        <source>signal detected</source>
        <translation>señal detectada</translation>
    </message>
    <message>
        <source>Send email when signal detected</source>
        <translation>Enviar correo cuando se detecte señal</translation>
    </message>
    <message>
        <source>silence detected</source>
        <translation>silencio detectado</translation>
    </message>
    <message>
        <source>Send email when silence detected</source>
        <translation>Enviar correo cuando se detecte silencio</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>URL settings</source>
        <translation>Ajustes de URL</translation>
    </message>
    <message>
        <source>HTTP method</source>
        <translation>Método HTTP</translation>
    </message>
    <message>
        <source>Open a URL when...</source>
        <translation>Abrir una URL cuando...</translation>
    </message>
    <message>
        <source>Open URL when station connected</source>
        <translation>Abrir URL cuando se conecte la emisora</translation>
    </message>
    <message>
        <source>URL for station connected</source>
        <translation>URL para emisora conectada</translation>
    </message>
    <message>
        <source> Test URL</source>
        <translation> Probar URL</translation>
    </message>
    <message>
        <source>Test URL for station connected</source>
        <translation>Probar la URL para emisora conectada</translation>
    </message>
    <message>
        <source>Open URL when station disconnected</source>
        <translation>Abrir URL cuando se desconecte la emisora</translation>
    </message>
    <message>
        <source>URL for station disconnected</source>
        <translation>URL para emisora desconectada</translation>
    </message>
    <message>
        <source>Test URL for station disconnected</source>
        <translation>Probar la URL para emisora desconectada</translation>
    </message>
    <message>
        <source>Open URL when recording started</source>
        <translation>Abrir URL cuando se inicie la grabación</translation>
    </message>
    <message>
        <source>URL for recording started</source>
        <translation>URL para grabación iniciada</translation>
    </message>
    <message>
        <source>Test URL for recording started</source>
        <translation>Probar la URL para grabación iniciada</translation>
    </message>
    <message>
        <source>Open URL when recording stopped</source>
        <translation>Abrir URL cuando se detenga la grabación</translation>
    </message>
    <message>
        <source>URL for recording stopped</source>
        <translation>URL para grabación detenida</translation>
    </message>
    <message>
        <source>Test URL for recording stopped</source>
        <translation>Probar la URL para grabación detenida</translation>
    </message>
    <message>
        <source>Open URL when recording file split</source>
        <translation>Abrir URL cuando se divida el archivo de grabación</translation>
    </message>
    <message>
        <source>URL for recording file split</source>
        <translation>URL para archivo de grabación dividido</translation>
    </message>
    <message>
        <source>Test URL for recording file split</source>
        <translation>Probar la URL para archivo de grabación dividido</translation>
    </message>
    <message>
        <source>Open URL when song updated</source>
        <translation>Abrir URL cuando se actualice la canción</translation>
    </message>
    <message>
        <source>URL for song updated</source>
        <translation>URL para canción actualizada</translation>
    </message>
    <message>
        <source>Test URL for song updated</source>
        <translation>Probar la URL para canción actualizada</translation>
    </message>
    <message>
        <source>Open URL when silence detected</source>
        <translation>Abrir URL cuando se detecte silencio</translation>
    </message>
    <message>
        <source>URL for silence detected</source>
        <translation>URL para silencio detectado</translation>
    </message>
    <message>
        <source>Test URL for silence detected</source>
        <translation>Probar la URL para silencio detectado</translation>
    </message>
    <message>
        <source>Open URL when signal detected</source>
        <translation>Abrir URL cuando se detecte señal</translation>
    </message>
    <message>
        <source>URL for signal detected</source>
        <translation>URL para señal detectada</translation>
    </message>
    <message>
        <source>Test URL for signal detected</source>
        <translation>Probar la URL para señal detectada</translation>
    </message>
    <message>
        <source>Open URL when %1 is enabled but no URL is set.
Please enter a valid URL or disable the feature.</source>
        <translation>«Abrir URL cuando %1» está activado, pero no hay ninguna URL definida.
Introduzca una URL válida o desactive la función.</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>emisora conectada</translation>
    </message>
    <message>
        <source>disconnected</source>
        <translation>emisora desconectada</translation>
    </message>
    <message>
        <source>Missing URL</source>
        <translation>Falta la URL</translation>
    </message>
    <message>
        <source>Test URL</source>
        <translation>Probar URL</translation>
    </message>
    <message>
        <source>A test URL request is already in progress.
Please wait for it to complete before sending another request.</source>
        <translation>Ya hay una solicitud de prueba de URL en curso.
Espere a que termine antes de enviar otra solicitud.</translation>
    </message>
    <message>
        <source>Testing...</source>
        <translation>Probando...</translation>
    </message>
    <message>
        <source>Test URL request sent successfully.
</source>
        <translation>Solicitud de prueba de URL enviada correctamente.
</translation>
    </message>
    <message>
        <source>Test URL request failed.

%1</source>
        <translation>Falló la solicitud de prueba de URL.

%1</translation>
    </message>
    <message>
        <source>Missing Mail Server</source>
        <translation>Falta el servidor de correo</translation>
    </message>
    <message>
        <source>Please enter a Mail server address.</source>
        <translation>Introduzca la dirección de un servidor de correo.</translation>
    </message>
    <message>
        <source>Missing From Address</source>
        <translation>Falta la dirección del remitente</translation>
    </message>
    <message>
        <source>Please enter a sender (From) email address.</source>
        <translation>Introduzca una dirección de correo del remitente (De).</translation>
    </message>
    <message>
        <source>Missing To Address</source>
        <translation>Falta la dirección del destinatario</translation>
    </message>
    <message>
        <source>Please enter a recipient (To) email address.</source>
        <translation>Introduzca una dirección de correo del destinatario (Para).</translation>
    </message>
    <message>
        <source>Invalid Port</source>
        <translation>Puerto no válido</translation>
    </message>
    <message>
        <source>Port must be between 1 and 65535.</source>
        <translation>El puerto debe estar entre 1 y 65535.</translation>
    </message>
    <message>
        <source>Invalid email address</source>
        <translation>Dirección de correo no válida</translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation>Introduzca una dirección de correo válida.</translation>
    </message>
    <message>
        <source>Send Test Mail</source>
        <translation>Enviar correo de prueba</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>Enviando...</translation>
    </message>
    <message>
        <source>Email sent</source>
        <translation>Correo enviado</translation>
    </message>
    <message>
        <source>Success!

Email sent successfully.</source>
        <translation>¡Correcto!

El correo se envió correctamente.</translation>
    </message>
    <message>
        <source>Email sending failed</source>
        <translation>Falló el envío del correo</translation>
    </message>
    <message>
        <source>Failed!

Email sending failed:

%1</source>
        <translation>¡Error!

Falló el envío del correo:

%1</translation>
    </message>
</context>
<context>
    <name>OrvixSrtStreamer</name>
    <message>
        <source>the receiver holds this address back after wrong passwords from it</source>
        <translation>el receptor bloquea por ahora esta dirección tras recibir desde ella contraseñas incorrectas</translation>
    </message>
    <message>
        <source>the receiver is busy with other callers</source>
        <translation>el receptor está ocupado con otras conexiones</translation>
    </message>
</context>
<context>
    <name>PasswordDialog</name>
    <message>
        <source>The password file cannot be read, so no password can be accepted. Please check the permissions for:
%1</source>
        <translation>No se puede leer el archivo de contraseña, así que no se puede aceptar ninguna contraseña. Compruebe los permisos de:
%1</translation>
    </message>
    <message>
        <source>Password Required</source>
        <translation>Contraseña necesaria</translation>
    </message>
    <message>
        <source>Enter password:</source>
        <translation>Introduzca la contraseña:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Unlock settings:</source>
        <translation>Desbloquear ajustes:</translation>
    </message>
    <message>
        <source>This Time Only</source>
        <translation>Solo esta vez</translation>
    </message>
    <message>
        <source>For 5 Minutes</source>
        <translation>Durante 5 minutos</translation>
    </message>
    <message>
        <source>Until App Restart</source>
        <translation>Hasta reiniciar la aplicación</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Incorrect password. Please try again.</source>
        <translation>Contraseña incorrecta. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Incorrect password.</source>
        <translation>Contraseña incorrecta.</translation>
    </message>
</context>
<context>
    <name>PlayerSettingsPage</name>
    <message>
        <source>Audio Player Settings</source>
        <translation>Ajustes del reproductor de audio</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Biblioteca</translation>
    </message>
    <message>
        <source>Library folder:</source>
        <translation>Carpeta de la biblioteca:</translation>
    </message>
    <message>
        <source>Library folder path</source>
        <translation>Ruta de la carpeta de la biblioteca</translation>
    </message>
    <message>
        <source>Default library folder</source>
        <translation>Carpeta de biblioteca predeterminada</translation>
    </message>
    <message>
        <source>Change...</source>
        <translation>Cambiar...</translation>
    </message>
    <message>
        <source>Choose another library folder</source>
        <translation>Elegir otra carpeta de biblioteca</translation>
    </message>
    <message>
        <source>Change library folder</source>
        <translation>Cambiar la carpeta de la biblioteca</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Open library folder</source>
        <translation>Abrir la carpeta de la biblioteca</translation>
    </message>
    <message>
        <source>Reset to Default</source>
        <translation>Restablecer predeterminado</translation>
    </message>
    <message>
        <source>Reset the library folder to the default location</source>
        <translation>Restablecer la carpeta de la biblioteca a la ubicación predeterminada</translation>
    </message>
    <message>
        <source>Clean Up...</source>
        <translation>Limpiar...</translation>
    </message>
    <message>
        <source>Delete the files ORVIX copied into the library folder that the library no longer uses. Other files in the folder are not touched.</source>
        <translation>Eliminar los archivos que ORVIX copió en la carpeta de la biblioteca y que la biblioteca ya no usa. Los demás archivos de la carpeta no se tocan.</translation>
    </message>
    <message>
        <source>No library loaded</source>
        <translation>No hay ninguna biblioteca cargada</translation>
    </message>
    <message>
        <source>Adding Files</source>
        <translation>Añadir archivos</translation>
    </message>
    <message>
        <source>Copy added files into the library folder</source>
        <translation>Copiar los archivos añadidos a la carpeta de la biblioteca</translation>
    </message>
    <message>
        <source>Play files from their original location</source>
        <translation>Reproducir los archivos desde su ubicación original</translation>
    </message>
    <message>
        <source>Shows</source>
        <translation>Programas</translation>
    </message>
    <message>
        <source>Shows folder:</source>
        <translation>Carpeta de programas:</translation>
    </message>
    <message>
        <source>Shows folder path</source>
        <translation>Ruta de la carpeta de programas</translation>
    </message>
    <message>
        <source>Choose another shows folder</source>
        <translation>Elegir otra carpeta de programas</translation>
    </message>
    <message>
        <source>Change shows folder</source>
        <translation>Cambiar la carpeta de programas</translation>
    </message>
    <message>
        <source>Open shows folder</source>
        <translation>Abrir la carpeta de programas</translation>
    </message>
    <message>
        <source>Reset the shows folder to the default location</source>
        <translation>Restablecer la carpeta de programas a la ubicación predeterminada</translation>
    </message>
    <message>
        <source>Reset shows folder to default</source>
        <translation>Restablecer la carpeta de programas a la predeterminada</translation>
    </message>
    <message>
        <source>&quot;Load Show&quot; and &quot;Save Show As&quot; open in this folder. ORVIX Remote offers the shows that are saved in it.</source>
        <translation>«Cargar programa» y «Guardar programa como» se abren en esta carpeta. ORVIX Remote ofrece los programas guardados en ella.</translation>
    </message>
    <message>
        <source>Loudness Normalization</source>
        <translation>Normalización de sonoridad</translation>
    </message>
    <message>
        <source>Normalize playback loudness</source>
        <translation>Normalizar la sonoridad de reproducción</translation>
    </message>
    <message>
        <source>Play every track at a consistent perceived loudness</source>
        <translation>Reproducir cada pista con una sonoridad percibida constante</translation>
    </message>
    <message>
        <source>Target loudness</source>
        <translation>Sonoridad objetivo</translation>
    </message>
    <message>
        <source> LUFS</source>
        <translation> LUFS</translation>
    </message>
    <message>
        <source>Target integrated loudness in LUFS</source>
        <translation>Sonoridad integrada objetivo en LUFS</translation>
    </message>
    <message>
        <source>True-peak ceiling</source>
        <translation>Techo de pico real</translation>
    </message>
    <message>
        <source> dBTP</source>
        <translation> dBTP</translation>
    </message>
    <message>
        <source>The boosted signal&apos;s true-peak level is never allowed to exceed this ceiling, so normalization never introduces clipping</source>
        <translation>El nivel de pico real de la señal amplificada nunca puede superar este techo, así que la normalización nunca produce recortes</translation>
    </message>
    <message>
        <source>Maximum boost</source>
        <translation>Realce máximo</translation>
    </message>
    <message>
        <source> dB</source>
        <translation> dB</translation>
    </message>
    <message>
        <source>Sanity cap on how much gain normalization may add to a very quiet track</source>
        <translation>Límite de seguridad de la ganancia que la normalización puede añadir a una pista muy baja</translation>
    </message>
    <message>
        <source>Progress of the ongoing bulk loudness analysis</source>
        <translation>Progreso del análisis de sonoridad masivo en curso</translation>
    </message>
    <message>
        <source>Loudness analysis progress</source>
        <translation>Progreso del análisis de sonoridad</translation>
    </message>
    <message>
        <source>Analyze tracks now</source>
        <translation>Analizar pistas ahora</translation>
    </message>
    <message>
        <source>Measure every unmeasured track&apos;s loudness now</source>
        <translation>Medir ahora la sonoridad de todas las pistas sin medir</translation>
    </message>
    <message>
        <source>0 of 0 tracks analyzed</source>
        <translation>0 de 0 pistas analizadas</translation>
    </message>
    <message>
        <source>Silence Skipping</source>
        <translation>Omisión de silencios</translation>
    </message>
    <message>
        <source>Start deck playback at Start cue point</source>
        <translation>Iniciar la reproducción del deck en el punto cue de inicio</translation>
    </message>
    <message>
        <source>Enable to start deck playback at the automatically detected Start Cue Point</source>
        <translation>Actívelo para iniciar la reproducción del deck en el punto cue de inicio detectado automáticamente</translation>
    </message>
    <message>
        <source>Stop deck playback at End cue point</source>
        <translation>Detener la reproducción del deck en el punto cue de fin</translation>
    </message>
    <message>
        <source>Enable to stop deck playback at the automatically detected End Cue Point</source>
        <translation>Actívelo para detener la reproducción del deck en el punto cue de fin detectado automáticamente</translation>
    </message>
    <message>
        <source>Start sound board pads at Start cue point</source>
        <translation>Iniciar los pads de la botonera en el punto cue de inicio</translation>
    </message>
    <message>
        <source>Enable to start the sound board pads at the automatically detected Start Cue Point. A pad cannot be played while its cue points are being detected.</source>
        <translation>Actívelo para iniciar los pads de la botonera en el punto cue de inicio detectado automáticamente. Un pad no se puede reproducir mientras se detectan sus puntos cue.</translation>
    </message>
    <message>
        <source>Stop sound board pads at End cue point</source>
        <translation>Detener los pads de la botonera en el punto cue de fin</translation>
    </message>
    <message>
        <source>Enable to stop the sound board pads at the automatically detected End Cue Point. A pad cannot be played while its cue points are being detected.</source>
        <translation>Actívelo para detener los pads de la botonera en el punto cue de fin detectado automáticamente. Un pad no se puede reproducir mientras se detectan sus puntos cue.</translation>
    </message>
    <message>
        <source>Detection threshold</source>
        <translation>Umbral de detección</translation>
    </message>
    <message>
        <source> dBFS</source>
        <translation> dBFS</translation>
    </message>
    <message>
        <source>Used for every track loaded from now on</source>
        <translation>Se usa para cada pista que se cargue a partir de ahora</translation>
    </message>
    <message>
        <source>Update Loaded Tracks</source>
        <translation>Actualizar pistas cargadas</translation>
    </message>
    <message>
        <source>Detect the Start and End cue points of the tracks on the decks and sound board pads again with this threshold</source>
        <translation>Volver a detectar con este umbral los puntos cue de inicio y fin de las pistas de los decks y de los pads de la botonera</translation>
    </message>
    <message>
        <source>Reset All Start / End Cue Points to Automatic</source>
        <translation>Restablecer todos los puntos cue de inicio/fin a automático</translation>
    </message>
    <message>
        <source>Let ORVIX detect the Start and End cue points of every track in the library again, including the ones you moved by hand</source>
        <translation>Hacer que ORVIX vuelva a detectar los puntos cue de inicio y fin de todas las pistas de la biblioteca, incluidos los que movió a mano</translation>
    </message>
    <message>
        <source>Network Stream Metadata</source>
        <translation>Metadatos de transmisiones de red</translation>
    </message>
    <message>
        <source>Legacy metadata encoding</source>
        <translation>Codificación de metadatos heredada</translation>
    </message>
    <message>
        <source>Encoding used to decode a network stream&apos;s metadata (e.g. the current song title) when it is not valid UTF-8</source>
        <translation>Codificación usada para decodificar los metadatos de una transmisión de red (p. ej., el título de la canción actual) cuando no son UTF-8 válido</translation>
    </message>
    <message>
        <source>Most stations send stream titles as UTF-8 and are unaffected by this setting. It is only used as a fallback when a station&apos;s metadata is not valid UTF-8 - pick the encoding matching the station&apos;s language if you see garbled text (e.g. question marks) in the title.</source>
        <translation>La mayoría de las emisoras envían los títulos como UTF-8 y este ajuste no les afecta. Solo se usa como alternativa cuando los metadatos de una emisora no son UTF-8 válido: elija la codificación que corresponda al idioma de la emisora si ve texto ilegible (p. ej., signos de interrogación) en el título.</translation>
    </message>
    <message>
        <source>Western European (Windows-1252)</source>
        <translation>Europeo occidental (Windows-1252)</translation>
    </message>
    <message>
        <source>Cyrillic (Windows-1251)</source>
        <translation>Cirílico (Windows-1251)</translation>
    </message>
    <message>
        <source>Greek (Windows-1253)</source>
        <translation>Griego (Windows-1253)</translation>
    </message>
    <message>
        <source>Central European (Windows-1250)</source>
        <translation>Centroeuropeo (Windows-1250)</translation>
    </message>
    <message>
        <source>Turkish (Windows-1254)</source>
        <translation>Turco (Windows-1254)</translation>
    </message>
    <message>
        <source>Baltic (Windows-1257)</source>
        <translation>Báltico (Windows-1257)</translation>
    </message>
    <message>
        <source>Arabic (Windows-1256)</source>
        <translation>Árabe (Windows-1256)</translation>
    </message>
    <message>
        <source>Hebrew (Windows-1255)</source>
        <translation>Hebreo (Windows-1255)</translation>
    </message>
    <message>
        <source>Thai (Windows-874)</source>
        <translation>Tailandés (Windows-874)</translation>
    </message>
    <message>
        <source>Analyze Loudness</source>
        <translation>Analizar sonoridad</translation>
    </message>
    <message>
        <source>All tracks are already analyzed.</source>
        <translation>Todas las pistas ya están analizadas.</translation>
    </message>
    <message>
        <source>Reset All Start / End Cue Points</source>
        <translation>Restablecer todos los puntos cue de inicio/fin</translation>
    </message>
    <message>
        <source>Your library is empty.</source>
        <translation>Su biblioteca está vacía.</translation>
    </message>
    <message>
        <source>The Start and End cue points of every track in your library will be detected again the next time the track is loaded, with the current detection threshold. This includes the Start and End cue points you moved by hand, so those changes will be lost.

This cannot be undone. Continue?</source>
        <translation>Los puntos cue de inicio y fin de cada pista de su biblioteca se volverán a detectar la próxima vez que se cargue la pista, con el umbral de detección actual. Esto incluye los puntos cue de inicio y fin que movió a mano, así que esos cambios se perderán.

Esto no se puede deshacer. ¿Continuar?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Added files stay where they are and are played from there, using no extra disk space. They must stay available, e.g. their drive must be connected. If files move, the audio library shows a notice where you can locate them. Tracks already in the library are not changed.</source>
        <translation>Los archivos añadidos se quedan donde están y se reproducen desde allí, sin ocupar espacio adicional en disco. Deben seguir disponibles; p. ej., su unidad debe estar conectada. Si los archivos se mueven, la biblioteca de audio muestra un aviso desde el que puede localizarlos. Las pistas que ya están en la biblioteca no cambian.</translation>
    </message>
    <message>
        <source>Added files are copied into the library folder. Moving, renaming or deleting the original files does not affect the library, but the copies use additional disk space. Tracks already in the library are not changed.</source>
        <translation>Los archivos añadidos se copian en la carpeta de la biblioteca. Mover, renombrar o eliminar los archivos originales no afecta a la biblioteca, pero las copias ocupan espacio adicional en disco. Las pistas que ya están en la biblioteca no cambian.</translation>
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
        <translation>Aún no se ha creado ninguna biblioteca</translation>
    </message>
    <message>
        <source>ORVIX will switch to the library in:
%1</source>
        <translation>ORVIX cambiará a la biblioteca de:
%1</translation>
    </message>
    <message>
        <source>ORVIX will start a new, empty library in:
%1</source>
        <translation>ORVIX empezará una biblioteca nueva y vacía en:
%1</translation>
    </message>
    <message>
        <source>Your current library is not changed. To return to it, select its folder again:
%1</source>
        <translation>Su biblioteca actual no cambia. Para volver a ella, seleccione de nuevo su carpeta:
%1</translation>
    </message>
    <message>
        <source>ORVIX will copy added files into:
%1</source>
        <translation>ORVIX copiará los archivos añadidos en:
%1</translation>
    </message>
    <message>
        <source>This instance keeps its library database in its instance folder:
%1
Only the folder of the copied files changes; files already copied stay in:
%2</source>
        <translation>Esta instancia guarda la base de datos de su biblioteca en la carpeta de la instancia:
%1
Solo cambia la carpeta de los archivos copiados; los archivos ya copiados se quedan en:
%2</translation>
    </message>
    <message>
        <source>The Show List and the Sound Board pads belong to the current library and will be emptied. Save your show first if you want to keep it.</source>
        <translation>La lista del programa y los pads de la botonera pertenecen a la biblioteca actual y se vaciarán. Guarde primero su programa si quiere conservarlo.</translation>
    </message>
    <message>
        <source>Change Library Folder</source>
        <translation>Cambiar la carpeta de la biblioteca</translation>
    </message>
    <message>
        <source>Select Library Folder</source>
        <translation>Seleccionar la carpeta de la biblioteca</translation>
    </message>
    <message>
        <source>%1 already contains other files.

The library folder is ORVIX&apos;s own folder, it should not be your music collection. To play your music from where it is, select &quot;Play files from their original location&quot; and add it with Audio Library &gt; Add Folder... instead.

Use this folder as library folder anyway?</source>
        <translation>%1 ya contiene otros archivos.

La carpeta de la biblioteca es la carpeta propia de ORVIX; no debería ser su colección de música. Para reproducir su música desde donde está, seleccione «Reproducir los archivos desde su ubicación original» y añádala con Biblioteca de audio &gt; Añadir carpeta....

¿Usar esta carpeta como carpeta de la biblioteca de todos modos?</translation>
    </message>
    <message>
        <source>Clean Up Library Folder</source>
        <translation>Limpiar la carpeta de la biblioteca</translation>
    </message>
    <message>
        <source>This will delete the files ORVIX copied into the library folder that the current library no longer uses. Other files in the folder are not touched.

If another ORVIX library uses the same library folder, nothing is deleted: its tracks may rely on these files.

Delete files?</source>
        <translation>Se eliminarán los archivos que ORVIX copió en la carpeta de la biblioteca y que la biblioteca actual ya no usa. Los demás archivos de la carpeta no se tocan.

Si otra biblioteca de ORVIX usa la misma carpeta de biblioteca, no se elimina nada: sus pistas pueden depender de estos archivos.

¿Eliminar los archivos?</translation>
    </message>
    <message>
        <source>Could not open the library database.</source>
        <translation>No se pudo abrir la base de datos de la biblioteca.</translation>
    </message>
    <message>
        <source>Cleanup failed.</source>
        <translation>Falló la limpieza.</translation>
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
            <numerusform>Se quitó %n archivo huérfano y se liberaron %1.</numerusform>
            <numerusform>Se quitaron %n archivos huérfanos y se liberaron %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Select Shows Folder</source>
        <translation>Seleccionar la carpeta de programas</translation>
    </message>
    <message>
        <source>Analyze Loudness Now?</source>
        <translation>¿Analizar la sonoridad ahora?</translation>
    </message>
    <message>
        <source>Normalization needs each track&apos;s loudness measured first.
Analyze all tracks now, or measure them as they are loaded?</source>
        <translation>La normalización necesita primero medir la sonoridad de cada pista.
¿Analizar todas las pistas ahora o medirlas a medida que se cargan?</translation>
    </message>
    <message>
        <source>Analyze Now</source>
        <translation>Analizar ahora</translation>
    </message>
    <message>
        <source>Measure When Loaded</source>
        <translation>Medir al cargar</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n track(s) analyzed</source>
        <translation>
            <numerusform>%1 de %n pista analizada</numerusform>
            <numerusform>%1 de %n pistas analizadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n track(s).</source>
        <translation>
            <numerusform>%n pista.</numerusform>
            <numerusform>%n pistas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of them played from their original location.</source>
        <translation>
            <numerusform>%n de ellas se reproduce desde su ubicación original.</numerusform>
            <numerusform>%n de ellas se reproducen desde su ubicación original.</numerusform>
        </translation>
    </message>
    <message>
        <source>Copied files: %1</source>
        <translation>Archivos copiados: %1</translation>
    </message>
</context>
<context>
    <name>PlayerWindow</name>
    <message>
        <source>ORVIX Audio Player</source>
        <translation>ORVIX Reproductor de audio</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>Open Player Settings</source>
        <translation>Abrir los ajustes del reproductor</translation>
    </message>
    <message>
        <source>Ctrl+,</source>
        <translation>Ctrl+,</translation>
    </message>
    <message>
        <source>Show/hide the Main Control bar</source>
        <translation>Mostrar/ocultar la barra de control principal</translation>
    </message>
    <message>
        <source>Show the Audio Mixer as a dock inside the Audio Player. Uncheck to use the mixer as a separate window.</source>
        <translation>Mostrar el mezclador de audio como panel acoplado dentro del reproductor de audio. Desmárquelo para usar el mezclador como ventana independiente.</translation>
    </message>
    <message>
        <source>[Unresolved]</source>
        <translation>[Sin resolver]</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>Archivo no encontrado: %1</translation>
    </message>
    <message>
        <source>Added &quot;%1&quot; to Show List.</source>
        <translation>«%1» añadida a la lista del programa.</translation>
    </message>
    <message numerus="yes">
        <source>Added %n track(s) to Show List.</source>
        <translation>
            <numerusform>Se añadió %n pista a la lista del programa.</numerusform>
            <numerusform>Se añadieron %n pistas a la lista del programa.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Removed %n track(s) from Show List.</source>
        <translation>
            <numerusform>Se quitó %n pista de la lista del programa.</numerusform>
            <numerusform>Se quitaron %n pistas de la lista del programa.</numerusform>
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
        <translation>Biblioteca de audio</translation>
    </message>
    <message>
        <source>Show List</source>
        <translation>Lista del programa</translation>
    </message>
    <message>
        <source>Sound Board</source>
        <translation>Botonera</translation>
    </message>
    <message>
        <source>Main Control</source>
        <translation>Control principal</translation>
    </message>
    <message>
        <source>Mixer</source>
        <translation>Mezclador</translation>
    </message>
    <message>
        <source>Analyzing waveform for &quot;%1&quot; (%2) ...</source>
        <translation>Analizando la forma de onda de «%1» (%2) ...</translation>
    </message>
    <message>
        <source>Waveform analysis for &quot;%1&quot; (%2) ... completed.</source>
        <translation>Análisis de la forma de onda de «%1» (%2) ... completado.</translation>
    </message>
    <message>
        <source>Waveform analysis for &quot;%1&quot; (%2) ... failed.</source>
        <translation>Análisis de la forma de onda de «%1» (%2) ... fallido.</translation>
    </message>
    <message>
        <source>The settings could not be saved.</source>
        <translation>No se pudieron guardar los ajustes.</translation>
    </message>
    <message>
        <source>Show List — %1</source>
        <translation>Lista del programa — %1</translation>
    </message>
    <message>
        <source>Add Files...</source>
        <translation>Añadir archivos...</translation>
    </message>
    <message>
        <source>Add Folder...</source>
        <translation>Añadir carpeta...</translation>
    </message>
    <message>
        <source>Add Playlist (M3U)...</source>
        <translation>Añadir lista de reproducción (M3U)...</translation>
    </message>
    <message>
        <source>Add URL...</source>
        <translation>Añadir URL...</translation>
    </message>
    <message>
        <source>Copy All Files into Library...</source>
        <translation>Copiar todos los archivos a la biblioteca...</translation>
    </message>
    <message>
        <source>Clear Library</source>
        <translation>Vaciar biblioteca</translation>
    </message>
    <message>
        <source>Unsaved Show Changes</source>
        <translation>Cambios del programa sin guardar</translation>
    </message>
    <message>
        <source>The library folder has changed. The show &quot;%1&quot; has unsaved changes that will be cleared from the Show List. Do you want to save them?</source>
        <translation>La carpeta de la biblioteca ha cambiado. El programa «%1» tiene cambios sin guardar que se quitarán de la lista del programa. ¿Quiere guardarlos?</translation>
    </message>
    <message>
        <source>The unsaved Show List could not be kept: %1</source>
        <translation>No se pudo conservar la lista del programa sin guardar: %1</translation>
    </message>
    <message>
        <source>The unsaved Show List was kept as %1.</source>
        <translation>La lista del programa sin guardar se conservó como %1.</translation>
    </message>
    <message>
        <source>The file is too large to be a show.</source>
        <translation>El archivo es demasiado grande para ser un programa.</translation>
    </message>
    <message>
        <source>The show could not be autosaved: %1</source>
        <translation>No se pudo autoguardar el programa: %1</translation>
    </message>
    <message>
        <source>the autosave file could not be read and is kept as it is.</source>
        <translation>no se pudo leer el archivo de autoguardado y se conserva tal cual.</translation>
    </message>
    <message>
        <source>The autosaved show could not be read. It was kept as %1.</source>
        <translation>No se pudo leer el programa autoguardado. Se conservó como %1.</translation>
    </message>
    <message>
        <source>The autosaved show could not be read. It is left untouched.</source>
        <translation>No se pudo leer el programa autoguardado. Se deja intacto.</translation>
    </message>
    <message>
        <source>The show could not be loaded: %1</source>
        <translation>No se pudo cargar el programa: %1</translation>
    </message>
    <message numerus="yes">
        <source>Show list loaded: %n track(s).</source>
        <translation>
            <numerusform>Lista del programa cargada: %n pista.</numerusform>
            <numerusform>Lista del programa cargada: %n pistas.</numerusform>
        </translation>
    </message>
    <message>
        <source>The show &quot;%1&quot; has unsaved changes. Do you want to save them?</source>
        <translation>El programa «%1» tiene cambios sin guardar. ¿Quiere guardarlos?</translation>
    </message>
    <message>
        <source>The show could not be saved to %1: %2</source>
        <translation>No se pudo guardar el programa en %1: %2</translation>
    </message>
    <message>
        <source>Show list saved to: %1</source>
        <translation>Lista del programa guardada en: %1</translation>
    </message>
    <message>
        <source>Save Show List</source>
        <translation>Guardar lista del programa</translation>
    </message>
    <message>
        <source>ORVIX Show Files (*.ovs)</source>
        <translation>Archivos de programa de ORVIX (*.ovs)</translation>
    </message>
    <message>
        <source>New show created.</source>
        <translation>Nuevo programa creado.</translation>
    </message>
    <message>
        <source>Load Show List</source>
        <translation>Cargar lista del programa</translation>
    </message>
    <message>
        <source>ORVIX Show Files (*.ovs *.orvixshow)</source>
        <translation>Archivos de programa de ORVIX (*.ovs *.orvixshow)</translation>
    </message>
    <message>
        <source>The show could not be loaded:
%1</source>
        <translation>No se pudo cargar el programa:
%1</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sin título</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>A&amp;justes</translation>
    </message>
    <message>
        <source>&amp;Lock Layout</source>
        <translation>&amp;Bloquear diseño</translation>
    </message>
    <message>
        <source>&amp;Reset Layout</source>
        <translation>&amp;Restablecer diseño</translation>
    </message>
    <message>
        <source>&amp;Player settings</source>
        <translation>&amp;Ajustes del reproductor</translation>
    </message>
    <message>
        <source>Show Main &amp;Control</source>
        <translation>&amp;Mostrar control principal</translation>
    </message>
    <message>
        <source>Show &amp;Mixer</source>
        <translation>M&amp;ostrar mezclador</translation>
    </message>
</context>
<context>
    <name>PortFallback</name>
    <message>
        <source>The settings could not be saved.</source>
        <translation>No se pudieron guardar los ajustes.</translation>
    </message>
</context>
<context>
    <name>QAbstractSpinBox</name>
    <message>
        <source>&amp;Select All</source>
        <translation>&amp;Seleccionar todo</translation>
    </message>
    <message>
        <source>&amp;Step up</source>
        <translation>&amp;Aumentar</translation>
    </message>
    <message>
        <source>Step &amp;down</source>
        <translation>Re&amp;ducir</translation>
    </message>
</context>
<context>
    <name>QDialogButtonBox</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>QDockWidget</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Float</source>
        <translation>Flotante</translation>
    </message>
    <message>
        <source>Closes the dock widget</source>
        <translation>Cierra el widget acoplable</translation>
    </message>
    <message>
        <source>Undocks and re-attaches the dock widget</source>
        <translation>Desacopla y vuelve a adjuntar el widget acoplable</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>Show Details...</source>
        <translation>Mostrar los detalles...</translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation>Ocultar los detalles...</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Discard Changes</source>
        <translation>Descartar cambios</translation>
    </message>
    <message>
        <source>Save &amp;&amp; Close</source>
        <translation>Guardar &amp;&amp; cerrar</translation>
    </message>
    <message>
        <source>Do you want to save your changes before closing?</source>
        <translation>¿Quiere guardar los cambios antes de cerrar?</translation>
    </message>
    <message>
        <source>Could not resolve directory for storing debug files.</source>
        <translation>No se pudo determinar el directorio para guardar los archivos de depuración.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Set Password</source>
        <translation>Establecer contraseña</translation>
    </message>
    <message>
        <source>Current password:</source>
        <translation>Contraseña actual:</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Contraseña actual</translation>
    </message>
    <message>
        <source>New password:</source>
        <translation>Contraseña nueva:</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Contraseña nueva</translation>
    </message>
    <message>
        <source>Confirm password:</source>
        <translation>Confirmar contraseña:</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>Confirmar contraseña</translation>
    </message>
    <message>
        <source>Current password is incorrect.</source>
        <translation>La contraseña actual es incorrecta.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>La contraseña no puede estar vacía.</translation>
    </message>
    <message>
        <source>Passwords do not match.</source>
        <translation>Las contraseñas no coinciden.</translation>
    </message>
    <message>
        <source>This VST3 plugin is 32-bit. Please use a 64-bit version.</source>
        <translation>Este plugin VST3 es de 32 bits. Use una versión de 64 bits.</translation>
    </message>
    <message>
        <source>This VST3 plugin is ARM64-bit. Please use a x86_64-bit version.</source>
        <translation>Este plugin VST3 es para ARM64. Use una versión x86_64.</translation>
    </message>
    <message>
        <source>Unknown plugin architecture (machine type: 0x%1).</source>
        <translation>Arquitectura de plugin desconocida (tipo de máquina: 0x%1).</translation>
    </message>
    <message>
        <source>This VST3 plugin is 32-bit only. Please use a 64-bit version.</source>
        <translation>Este plugin VST3 solo existe en 32 bits. Use una versión de 64 bits.</translation>
    </message>
    <message>
        <source>No valid plugin binary found in the VST3 bundle.</source>
        <translation>No se encontró ningún binario de plugin válido en el paquete VST3.</translation>
    </message>
    <message>
        <source>Cannot open plugin file for validation.</source>
        <translation>No se puede abrir el archivo del plugin para validarlo.</translation>
    </message>
    <message>
        <source>Invalid plugin file format (too small).</source>
        <translation>Formato de archivo de plugin no válido (demasiado pequeño).</translation>
    </message>
    <message>
        <source>Invalid plugin file format (not a valid Windows executable).</source>
        <translation>Formato de archivo de plugin no válido (no es un ejecutable de Windows válido).</translation>
    </message>
    <message>
        <source>Invalid plugin file format (cannot read PE header).</source>
        <translation>Formato de archivo de plugin no válido (no se puede leer la cabecera PE).</translation>
    </message>
    <message>
        <source>Invalid plugin file format (PE header too small).</source>
        <translation>Formato de archivo de plugin no válido (cabecera PE demasiado pequeña).</translation>
    </message>
    <message>
        <source>Invalid plugin file format (invalid PE signature).</source>
        <translation>Formato de archivo de plugin no válido (firma PE no válida).</translation>
    </message>
    <message>
        <source>The plugin binary &quot;%1&quot; is not a regular file (a pipe or a device, for example) and is not opened.</source>
        <translation>El binario del plugin «%1» no es un archivo normal (por ejemplo, una tubería o un dispositivo) y no se abre.</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Guardar todo</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Sí a &amp;todo</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>N&amp;o a todo</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Interrumpir</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reinicializar</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Restaurar los valores predeterminados</translation>
    </message>
</context>
<context>
    <name>QTabBar</name>
    <message>
        <source>Scroll Left</source>
        <translation>Desplazar hacia la izquierda</translation>
    </message>
    <message>
        <source>Scroll Right</source>
        <translation>Desplazar hacia la derecha</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Copy &amp;Link Location</source>
        <translation>Copiar la ubicación del en&amp;lace</translation>
    </message>
</context>
<context>
    <name>QrCodeWidget</name>
    <message>
        <source>QR code</source>
        <translation>Código QR</translation>
    </message>
    <message>
        <source>Scan it with the camera of your mobile device.</source>
        <translation>Escanéelo con la cámara de su dispositivo móvil.</translation>
    </message>
</context>
<context>
    <name>RecordSettingsPage</name>
    <message>
        <source>Record Settings</source>
        <translation>Ajustes de grabación</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation>Codificador</translation>
    </message>
    <message>
        <source>Select encoder</source>
        <translation>Seleccionar codificador</translation>
    </message>
    <message>
        <source>Recording encoder</source>
        <translation>Codificador de grabación</translation>
    </message>
    <message>
        <source>Select Encoder</source>
        <translation>Seleccionar codificador</translation>
    </message>
    <message>
        <source>Edit selected encoder</source>
        <translation>Editar el codificador seleccionado</translation>
    </message>
    <message>
        <source>Edit the selected encoder</source>
        <translation>Editar el codificador seleccionado</translation>
    </message>
    <message>
        <source>Recordings folder</source>
        <translation>Carpeta de grabaciones</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Elegir</translation>
    </message>
    <message>
        <source>Choose recordings folder</source>
        <translation>Elegir la carpeta de grabaciones</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nombre de archivo</translation>
    </message>
    <message>
        <source>Save as m4a</source>
        <translation>Guardar como m4a</translation>
    </message>
    <message>
        <source>When enabled, AAC recordings are muxed into an M4A (MP4) container instead of a raw .aac file.</source>
        <translation>Si está activado, las grabaciones AAC se empaquetan en un contenedor M4A (MP4) en lugar de un archivo .aac sin procesar.</translation>
    </message>
    <message>
        <source>Preview: </source>
        <translation>Vista previa: </translation>
    </message>
    <message>
        <source>File split interval</source>
        <translation>Intervalo de división de archivos</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>Split now</source>
        <translation>Dividir ahora</translation>
    </message>
    <message>
        <source>Sync file split to full hour</source>
        <translation>Sincronizar la división de archivos con la hora en punto</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Grabación</translation>
    </message>
    <message>
        <source>Overwrite existing files</source>
        <translation>Sobrescribir archivos existentes</translation>
    </message>
    <message>
        <source>Automatically start recording on app launch</source>
        <translation>Iniciar la grabación automáticamente al abrir la aplicación</translation>
    </message>
    <message>
        <source>Automatically start recording when connecting</source>
        <translation>Iniciar la grabación automáticamente al conectar</translation>
    </message>
    <message>
        <source>Automatically start recording when connected</source>
        <translation>Iniciar la grabación automáticamente al quedar conectado</translation>
    </message>
    <message>
        <source>Automatically stop recording when disconnected</source>
        <translation>Detener la grabación automáticamente al desconectar</translation>
    </message>
    <message>
        <source>Start recording when a signal is detected</source>
        <translation>Iniciar la grabación cuando se detecte señal</translation>
    </message>
    <message>
        <source>Stop recording when silence is detected</source>
        <translation>Detener la grabación cuando se detecte silencio</translation>
    </message>
    <message>
        <source>Ask before stopping recording with the keyboard shortcut</source>
        <translation>Preguntar antes de detener la grabación con el atajo de teclado</translation>
    </message>
    <message>
        <source>When enabled, the stop recording keyboard shortcut asks for confirmation before stopping.</source>
        <translation>Si está activado, el atajo de teclado para detener la grabación pide confirmación antes de detenerla.</translation>
    </message>
    <message>
        <source>File Management</source>
        <translation>Gestión de archivos</translation>
    </message>
    <message>
        <source>Automatically delete recordings older than</source>
        <translation>Eliminar automáticamente las grabaciones con más de</translation>
    </message>
    <message>
        <source>Maximum recording age in days</source>
        <translation>Antigüedad máxima de las grabaciones en días</translation>
    </message>
    <message>
        <source> days</source>
        <translation> días</translation>
    </message>
    <message>
        <source>Clean up now</source>
        <translation>Limpiar ahora</translation>
    </message>
    <message>
        <source>Missing Record Folder</source>
        <translation>Falta la carpeta de grabación</translation>
    </message>
    <message>
        <source>No record folder is set.</source>
        <translation>No se ha definido ninguna carpeta de grabación.</translation>
    </message>
    <message>
        <source>Missing Record File Name</source>
        <translation>Falta el nombre del archivo de grabación</translation>
    </message>
    <message>
        <source>No record file name is set.</source>
        <translation>No se ha definido ningún nombre de archivo de grabación.</translation>
    </message>
    <message>
        <source>Ask before stopping recording with %1</source>
        <translation>Preguntar antes de detener la grabación con %1</translation>
    </message>
    <message>
        <source>The recording encoder &quot;%1&quot; does not exist any more. Please choose an encoder.</source>
        <translation>El codificador de grabación «%1» ya no existe. Elija un codificador.</translation>
    </message>
    <message>
        <source>Select Record Folder</source>
        <translation>Seleccionar la carpeta de grabación</translation>
    </message>
</context>
<context>
    <name>RecordingService</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Failed to setup encoder %1 for recording.</source>
        <translation>No se pudo configurar el codificador %1 para la grabación.</translation>
    </message>
    <message>
        <source>Failed to initialize encoder %1 for recording.</source>
        <translation>No se pudo inicializar el codificador %1 para la grabación.</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Grabación</translation>
    </message>
    <message>
        <source>The recording could not be written to the folder %1.

ORVIX records to %2 instead.</source>
        <translation>No se pudo escribir la grabación en la carpeta %1.

ORVIX graba en %2 en su lugar.</translation>
    </message>
    <message>
        <source>Recording could not be started
Reason:
%1</source>
        <translation>No se pudo iniciar la grabación
Motivo:
%1</translation>
    </message>
    <message>
        <source>Not recording</source>
        <translation>Sin grabar</translation>
    </message>
    <message>
        <source>Writing the recording failed: %1</source>
        <translation>Falló la escritura de la grabación: %1</translation>
    </message>
    <message>
        <source>Writing the recording to %1 failed.

%2</source>
        <translation>Falló la escritura de la grabación en %1.

%2</translation>
    </message>
    <message>
        <source>Recording scheduled</source>
        <translation>Grabación programada</translation>
    </message>
    <message>
        <source>Recording started</source>
        <translation>Grabación iniciada</translation>
    </message>
    <message>
        <source>Recording stopped</source>
        <translation>Grabación detenida</translation>
    </message>
    <message>
        <source>Recording Status</source>
        <translation>Estado de la grabación</translation>
    </message>
    <message>
        <source>Scheduled</source>
        <translation>Programado</translation>
    </message>
    <message>
        <source>Recording to:</source>
        <translation>Grabando en:</translation>
    </message>
    <message>
        <source>Recording Data</source>
        <translation>Datos de grabación</translation>
    </message>
    <message>
        <source>Recording Time</source>
        <translation>Tiempo de grabación</translation>
    </message>
    <message>
        <source>Recordings Clean Up</source>
        <translation>Limpieza de grabaciones</translation>
    </message>
    <message>
        <source>Recording folder is not set. Nothing to clean up.</source>
        <translation>No se ha definido la carpeta de grabaciones. No hay nada que limpiar.</translation>
    </message>
    <message>
        <source>Recording folder %1 does not exist. Nothing to clean up.</source>
        <translation>La carpeta de grabaciones %1 no existe. No hay nada que limpiar.</translation>
    </message>
    <message numerus="yes">
        <source>No recordings older than %n day(s) found.</source>
        <translation>
            <numerusform>No se encontraron grabaciones de más de %n día.</numerusform>
            <numerusform>No se encontraron grabaciones de más de %n días.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Moved %n recording(s) to the trash.</source>
        <translation>
            <numerusform>Se movió %n grabación a la papelera.</numerusform>
            <numerusform>Se movieron %n grabaciones a la papelera.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Failed to move %n recording(s) to the trash.</source>
        <translation>
            <numerusform>No se pudo mover %n grabación a la papelera.</numerusform>
            <numerusform>No se pudieron mover %n grabaciones a la papelera.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Failed to move %n recording(s).</source>
        <translation>
            <numerusform>No se pudo mover %n grabación.</numerusform>
            <numerusform>No se pudieron mover %n grabaciones.</numerusform>
        </translation>
    </message>
    <message>
        <source>The recording is losing audio: writing it to %1 failed.

%2

It goes on by itself as soon as there is room again.</source>
        <translation>La grabación está perdiendo audio: falló la escritura en %1.

%2

Continúa por sí sola en cuanto vuelva a haber espacio.</translation>
    </message>
    <message>
        <source>The recording is losing audio: its file %1 could not be opened.

%2

ORVIX tries again every few seconds and goes on by itself.</source>
        <translation>La grabación está perdiendo audio: no se pudo abrir su archivo %1.

%2

ORVIX lo vuelve a intentar cada pocos segundos y continúa por sí solo.</translation>
    </message>
    <message>
        <source>The recording file %1 was removed from its folder.

The recording goes on in a new file there.</source>
        <translation>El archivo de grabación %1 se eliminó de su carpeta.

La grabación continúa allí en un archivo nuevo.</translation>
    </message>
</context>
<context>
    <name>RtmpStreamer</name>
    <message>
        <source>The video size %1 x %2 is not supported: width and height must be even and from %3 to %4.</source>
        <translation>El tamaño de vídeo %1 x %2 no es compatible: el ancho y el alto deben ser pares y estar entre %3 y %4.</translation>
    </message>
    <message>
        <source>Could not allocate the FLV output context.</source>
        <translation>No se pudo asignar el contexto de salida FLV.</translation>
    </message>
    <message>
        <source>No H.264 video encoder (%1) is available in this build.</source>
        <translation>Esta compilación no incluye ningún codificador de vídeo H.264 (%1).</translation>
    </message>
    <message>
        <source>Could not create the video stream.</source>
        <translation>No se pudo crear el flujo de vídeo.</translation>
    </message>
    <message>
        <source>Could not open the %1 video encoder (%2).</source>
        <translation>No se pudo abrir el codificador de vídeo %1 (%2).</translation>
    </message>
    <message>
        <source>Could not create the audio stream.</source>
        <translation>No se pudo crear el flujo de audio.</translation>
    </message>
    <message>
        <source>The aac_adtstoasc bitstream filter is not available in this build.</source>
        <translation>El filtro de bitstream aac_adtstoasc no está disponible en esta compilación.</translation>
    </message>
    <message>
        <source>Could not start the aac_adtstoasc bitstream filter (%1).</source>
        <translation>No se pudo iniciar el filtro de bitstream aac_adtstoasc (%1).</translation>
    </message>
    <message>
        <source>Could not reach the server (connection refused, timed out, or host/port unreachable).</source>
        <translation>No se pudo contactar con el servidor (conexión rechazada, tiempo de espera agotado o host/puerto inaccesible).</translation>
    </message>
    <message>
        <source>The server rejected the connection: the stream key (or password) appears to be wrong.</source>
        <translation>El servidor rechazó la conexión: la clave de transmisión (o la contraseña) parece incorrecta.</translation>
    </message>
    <message>
        <source>The server rejected the connection: this stream key is already being used by another active stream.</source>
        <translation>El servidor rechazó la conexión: esta clave de transmisión ya la usa otra transmisión activa.</translation>
    </message>
    <message>
        <source>The server rejected the connection. If this server does not support RTMPS (TLS), try the plain rtmp:// address/port instead.</source>
        <translation>El servidor rechazó la conexión. Si este servidor no admite RTMPS (TLS), pruebe con la dirección/puerto rtmp:// normal.</translation>
    </message>
    <message>
        <source>The server rejected the connection for an unspecified reason. Double-check the server URL and stream key.</source>
        <translation>El servidor rechazó la conexión sin indicar el motivo. Revise la URL del servidor y la clave de transmisión.</translation>
    </message>
    <message>
        <source>The server&apos;s certificate was rejected (%1). Check Settings &gt; Security.</source>
        <translation>Se rechazó el certificado del servidor (%1). Revise Ajustes &gt; Seguridad.</translation>
    </message>
    <message>
        <source>Server message: %1</source>
        <translation>Mensaje del servidor: %1</translation>
    </message>
    <message>
        <source>the list of trusted certificates could not be written (%1)</source>
        <translation>no se pudo escribir la lista de certificados de confianza (%1)</translation>
    </message>
    <message>
        <source>no AAC configuration arrived; the station must use the AAC encoder</source>
        <translation>no llegó ninguna configuración AAC; la emisora debe usar el codificador AAC</translation>
    </message>
    <message>
        <source>the %1 encoder gave no parameter sets</source>
        <translation>el codificador %1 no proporcionó conjuntos de parámetros</translation>
    </message>
    <message>
        <source>No FLV header after %1 s of media: %2.</source>
        <translation>Sin cabecera FLV tras %1 s de medios: %2.</translation>
    </message>
    <message numerus="yes">
        <source>The station&apos;s audio (%1 Hz, %n channel(s)) cannot be sent over RTMP.</source>
        <translation>
            <numerusform>El audio de la emisora (%1 Hz, %n canal) no se puede enviar por RTMP.</numerusform>
            <numerusform>El audio de la emisora (%1 Hz, %n canales) no se puede enviar por RTMP.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SchedulerService</name>
    <message>
        <source>Scheduled for: </source>
        <translation>Programado para: </translation>
    </message>
</context>
<context>
    <name>SchedulerWindow</name>
    <message>
        <source>ORVIX Scheduler Manager</source>
        <translation>ORVIX Gestor de programaciones</translation>
    </message>
    <message>
        <source>Scheduler List</source>
        <translation>Lista de programaciones</translation>
    </message>
    <message>
        <source>Sort by name (A-Z)</source>
        <translation>Ordenar por nombre (A-Z)</translation>
    </message>
    <message>
        <source>Sort schedulers by name (A-Z)</source>
        <translation>Ordenar programaciones por nombre (A-Z)</translation>
    </message>
    <message>
        <source>Sort by name (Z-A)</source>
        <translation>Ordenar por nombre (Z-A)</translation>
    </message>
    <message>
        <source>Sort schedulers by name (Z-A)</source>
        <translation>Ordenar programaciones por nombre (Z-A)</translation>
    </message>
    <message>
        <source>Schedulers</source>
        <translation>Programaciones</translation>
    </message>
    <message>
        <source>Add new Scheduler</source>
        <translation>Añadir nueva programación</translation>
    </message>
    <message>
        <source>Add scheduler</source>
        <translation>Añadir programación</translation>
    </message>
    <message>
        <source>Duplicate Scheduler</source>
        <translation>Duplicar programación</translation>
    </message>
    <message>
        <source>Duplicate scheduler</source>
        <translation>Duplicar programación</translation>
    </message>
    <message>
        <source>Delete selected Scheduler</source>
        <translation>Eliminar la programación seleccionada</translation>
    </message>
    <message>
        <source>Delete scheduler</source>
        <translation>Eliminar programación</translation>
    </message>
    <message>
        <source>Scheduler Name</source>
        <translation>Nombre de la programación</translation>
    </message>
    <message>
        <source>Enable scheduler</source>
        <translation>Activar la programación</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Acción</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervalo</translation>
    </message>
    <message>
        <source>Start streaming</source>
        <translation>Iniciar transmisión</translation>
    </message>
    <message>
        <source>Stop streaming</source>
        <translation>Detener transmisión</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>Iniciar grabación</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Detener grabación</translation>
    </message>
    <message>
        <source>Start show</source>
        <translation>Iniciar programa</translation>
    </message>
    <message>
        <source>Stop show</source>
        <translation>Detener programa</translation>
    </message>
    <message>
        <source>Start/Stop streaming</source>
        <translation>Iniciar/detener transmisión</translation>
    </message>
    <message>
        <source>Start/Stop recording</source>
        <translation>Iniciar/detener grabación</translation>
    </message>
    <message>
        <source>Start/Stop show</source>
        <translation>Iniciar/detener programa</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Diario</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Semanal</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Mensual</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Una vez</translation>
    </message>
    <message>
        <source>Day of Week</source>
        <translation>Día de la semana</translation>
    </message>
    <message>
        <source>Day of Month</source>
        <translation>Día del mes</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lunes</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Martes</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Miércoles</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Jueves</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Viernes</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sábado</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Domingo</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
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
        <translation>Hora de fin</translation>
    </message>
    <message>
        <source>Stop will happen on the next day</source>
        <translation>La detención se producirá al día siguiente</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Programa</translation>
    </message>
    <message>
        <source>Play currently loaded show</source>
        <translation>Reproducir el programa cargado actualmente</translation>
    </message>
    <message>
        <source>Play specific show file</source>
        <translation>Reproducir un archivo de programa concreto</translation>
    </message>
    <message>
        <source>Show file path</source>
        <translation>Ruta del archivo de programa</translation>
    </message>
    <message>
        <source>Browse for a show file</source>
        <translation>Buscar un archivo de programa</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Examinar...</translation>
    </message>
    <message>
        <source>Stream Control</source>
        <translation>Control de transmisión</translation>
    </message>
    <message>
        <source>Start streaming on the selected stations</source>
        <translation>Iniciar la transmisión en las emisoras seleccionadas</translation>
    </message>
    <message>
        <source>Stop streaming on the selected stations</source>
        <translation>Detener la transmisión en las emisoras seleccionadas</translation>
    </message>
    <message>
        <source>Activate for all stations</source>
        <translation>Activar para todas las emisoras</translation>
    </message>
    <message>
        <source>Activate for selected stations</source>
        <translation>Activar para las emisoras seleccionadas</translation>
    </message>
    <message>
        <source>Stations controlled by this scheduler</source>
        <translation>Emisoras controladas por esta programación</translation>
    </message>
    <message>
        <source>Select all stations</source>
        <translation>Seleccionar todas las emisoras</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Deselect all stations</source>
        <translation>Deseleccionar todas las emisoras</translation>
    </message>
    <message>
        <source>Deselect all</source>
        <translation>Deseleccionar todo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save &amp;&amp; Close</source>
        <translation>Guardar &amp;&amp; cerrar</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>At least one Scheduler is required.</source>
        <translation>Se necesita al menos una programación.</translation>
    </message>
    <message>
        <source>%1 deleted. Selected: %2</source>
        <translation>%1 eliminado. Seleccionado: %2</translation>
    </message>
    <message>
        <source>Scheduler name cannot be empty.</source>
        <translation>El nombre de la programación no puede estar vacío.</translation>
    </message>
    <message>
        <source>Scheduler name %1 already exists.</source>
        <translation>El nombre de programación %1 ya existe.</translation>
    </message>
    <message>
        <source>The schedules could not be written to the settings file.
%1</source>
        <translation>No se pudieron escribir las programaciones en el archivo de ajustes.
%1</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>Hora de inicio</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Start time and stop time cannot be the same for scheduler %1.</source>
        <translation>La hora de inicio y la de fin no pueden ser iguales en la programación %1.</translation>
    </message>
    <message>
        <source>No stations selected for scheduler %1. The scheduler will not be executed.</source>
        <translation>No hay emisoras seleccionadas para la programación %1. La programación no se ejecutará.</translation>
    </message>
    <message>
        <source>No show file selected for scheduler %1. The currently loaded show will be played instead.</source>
        <translation>No hay ningún archivo de programa seleccionado para la programación %1. En su lugar se reproducirá el programa cargado actualmente.</translation>
    </message>
    <message>
        <source>Show file for scheduler %1 does not exist:
%2</source>
        <translation>El archivo de programa de la programación %1 no existe:
%2</translation>
    </message>
    <message>
        <source>Select Show File</source>
        <translation>Seleccionar archivo de programa</translation>
    </message>
    <message>
        <source>ORVIX Show Files (*.ovs *.orvixshow)</source>
        <translation>Archivos de programa de ORVIX (*.ovs *.orvixshow)</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Station %1 is disabled. Therefore it cannot be added to the scheduler.</source>
        <translation>La emisora %1 está desactivada. Por eso no se puede añadir a la programación.</translation>
    </message>
    <message>
        <source>New Scheduler</source>
        <translation>Nueva programación</translation>
    </message>
</context>
<context>
    <name>SecretStore</name>
    <message>
        <source>Reason:
The saved password of this server cannot be read now: it is in the desktop&apos;s keyring, which is locked or which this session cannot reach. Unlock the keyring (or start ORVIX in a session that has it) and try again.</source>
        <translation>Motivo:
La contraseña guardada de este servidor no se puede leer ahora: está en el llavero del escritorio, que está bloqueado o al que esta sesión no puede llegar. Desbloquee el llavero (o inicie ORVIX en una sesión que lo tenga) e inténtelo de nuevo.</translation>
    </message>
</context>
<context>
    <name>SecuritySettingsPage</name>
    <message>
        <source>Security Settings</source>
        <translation>Ajustes de seguridad</translation>
    </message>
    <message>
        <source>Certificates</source>
        <translation>Certificados</translation>
    </message>
    <message>
        <source>CA certificate file</source>
        <translation>Archivo de certificado de CA</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Elegir</translation>
    </message>
    <message>
        <source>Choose CA certificate file</source>
        <translation>Elegir archivo de certificado de CA</translation>
    </message>
    <message>
        <source>CA certificate folder</source>
        <translation>Carpeta de certificados de CA</translation>
    </message>
    <message>
        <source>Choose CA certificate folder</source>
        <translation>Elegir carpeta de certificados de CA</translation>
    </message>
    <message>
        <source>SSL/TLS</source>
        <translation>SSL/TLS</translation>
    </message>
    <message>
        <source>Allow self signed certificates</source>
        <translation>Permitir certificados autofirmados</translation>
    </message>
    <message>
        <source>Allow expired certificates</source>
        <translation>Permitir certificados caducados</translation>
    </message>
    <message>
        <source>Allow host name mismatch</source>
        <translation>Permitir discrepancia del nombre de host</translation>
    </message>
    <message>
        <source>Ignore all SSL/TLS errors</source>
        <translation>Ignorar todos los errores SSL/TLS</translation>
    </message>
    <message>
        <source>Password Protection</source>
        <translation>Protección por contraseña</translation>
    </message>
    <message>
        <source>Set Password</source>
        <translation>Establecer contraseña</translation>
    </message>
    <message>
        <source>Remove Password</source>
        <translation>Quitar contraseña</translation>
    </message>
    <message>
        <source>Protected features:</source>
        <translation>Funciones protegidas:</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Station Manager</source>
        <translation>Gestor de emisoras</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Programaciones</translation>
    </message>
    <message>
        <source>Server Manager</source>
        <translation>Gestor de servidores</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Efectos</translation>
    </message>
    <message>
        <source>Encoder Manager</source>
        <translation>Gestor de codificadores</translation>
    </message>
    <message>
        <source>Mixer</source>
        <translation>Mezclador</translation>
    </message>
    <message>
        <source>Password is set.</source>
        <translation>La contraseña está establecida.</translation>
    </message>
    <message>
        <source>No password set.</source>
        <translation>No hay contraseña establecida.</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Cambiar contraseña</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>The password file could not be removed.
It may be read-only or write-protected.
Please ask your system administrator to remove the file:
%1</source>
        <translation>No se pudo quitar el archivo de contraseña.
Puede que sea de solo lectura o esté protegido contra escritura.
Pida al administrador del sistema que quite el archivo:
%1</translation>
    </message>
    <message>
        <source>Open Certificate File</source>
        <translation>Abrir archivo de certificado</translation>
    </message>
    <message>
        <source>Open Certificate Folder</source>
        <translation>Abrir carpeta de certificados</translation>
    </message>
</context>
<context>
    <name>ServerWindow</name>
    <message>
        <source>ORVIX Server Manager</source>
        <translation>ORVIX Gestor de servidores</translation>
    </message>
    <message>
        <source>Server List</source>
        <translation>Lista de servidores</translation>
    </message>
    <message>
        <source>Import from VELN</source>
        <translation>Importar desde VELN</translation>
    </message>
    <message>
        <source>Import servers from a VELN configuration file</source>
        <translation>Importar servidores desde un archivo de configuración de VELN</translation>
    </message>
    <message>
        <source>Import from VELN config</source>
        <translation>Importar desde la configuración de VELN</translation>
    </message>
    <message>
        <source>Sort by name (A-Z)</source>
        <translation>Ordenar por nombre (A-Z)</translation>
    </message>
    <message>
        <source>Sort servers by name (A-Z)</source>
        <translation>Ordenar servidores por nombre (A-Z)</translation>
    </message>
    <message>
        <source>Sort by name (Z-A)</source>
        <translation>Ordenar por nombre (Z-A)</translation>
    </message>
    <message>
        <source>Sort servers by name (Z-A)</source>
        <translation>Ordenar servidores por nombre (Z-A)</translation>
    </message>
    <message>
        <source>Servers</source>
        <translation>Servidores</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Add new server</source>
        <translation>Añadir nuevo servidor</translation>
    </message>
    <message>
        <source>Add server</source>
        <translation>Añadir servidor</translation>
    </message>
    <message>
        <source>Duplicate the selected server</source>
        <translation>Duplicar el servidor seleccionado</translation>
    </message>
    <message>
        <source>Duplicate server</source>
        <translation>Duplicar servidor</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Delete selected server</source>
        <translation>Eliminar el servidor seleccionado</translation>
    </message>
    <message>
        <source>Delete server</source>
        <translation>Eliminar servidor</translation>
    </message>
    <message>
        <source>Server Name</source>
        <translation>Nombre del servidor</translation>
    </message>
    <message>
        <source>Server Type</source>
        <translation>Tipo de servidor</translation>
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
        <translation>Transmitir audio + imagen fija a un servidor de vídeo RTMP(S)</translation>
    </message>
    <message>
        <source>ORVIX Link</source>
        <translation>ORVIX Link</translation>
    </message>
    <message>
        <source>Add New Server</source>
        <translation>Añadir nuevo servidor</translation>
    </message>
    <message>
        <source> Test Connection</source>
        <translation> Probar conexión</translation>
    </message>
    <message>
        <source>Test connection</source>
        <translation>Probar conexión</translation>
    </message>
    <message>
        <source>Server Information</source>
        <translation>Información del servidor</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <source>Mountpoint</source>
        <translation>Punto de montaje</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Show/Hide password</source>
        <translation>Mostrar/ocultar contraseña</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Mostrar contraseña</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Activate this if you want to use the older SOURCE protocol instead of the newer PUT protocol</source>
        <translation>Actívelo si quiere usar el protocolo SOURCE antiguo en lugar del protocolo PUT más reciente</translation>
    </message>
    <message>
        <source>Use legacy icecast protocol</source>
        <translation>Usar el protocolo Icecast antiguo</translation>
    </message>
    <message>
        <source>This feature is not supported by every server</source>
        <translation>No todos los servidores admiten esta función</translation>
    </message>
    <message>
        <source>Enable encryption (SSL/TLS)</source>
        <translation>Activar cifrado (SSL/TLS)</translation>
    </message>
    <message>
        <source>Send song updates as ICY inline metadata within the audio stream instead of using the HTTP admin API</source>
        <translation>Enviar las actualizaciones de canción como metadatos ICY en línea dentro de la transmisión de audio en lugar de usar la API de administración HTTP</translation>
    </message>
    <message>
        <source>Use inline ICY metadata</source>
        <translation>Usar metadatos ICY en línea</translation>
    </message>
    <message>
        <source>Revoke certificate trust</source>
        <translation>Revocar la confianza en el certificado</translation>
    </message>
    <message>
        <source>Custom Listeners URL (optional)</source>
        <translation>URL de oyentes personalizada (opcional)</translation>
    </message>
    <message>
        <source>Custom Listeners Mountpoint (optional)</source>
        <translation>Punto de montaje de oyentes personalizado (opcional)</translation>
    </message>
    <message>
        <source>ICY Metadata (optional)</source>
        <translation>Metadatos ICY (opcional)</translation>
    </message>
    <message>
        <source>Station name</source>
        <translation>Nombre de la emisora</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>Género</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Make station public</source>
        <translation>Hacer pública la emisora</translation>
    </message>
    <message>
        <source>DJ / User ID (optional)</source>
        <translation>DJ / ID de usuario (opcional)</translation>
    </message>
    <message>
        <source>Stream ID (optional)</source>
        <translation>ID de transmisión (opcional)</translation>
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
        <translation>Servidor</translation>
    </message>
    <message>
        <source>WebRTC (WHIP) URL</source>
        <translation>URL de WebRTC (WHIP)</translation>
    </message>
    <message>
        <source>ICE Server (optional)</source>
        <translation>Servidor ICE (opcional)</translation>
    </message>
    <message>
        <source>Bearer token (optional)</source>
        <translation>Token Bearer (opcional)</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>Dirección del servidor</translation>
    </message>
    <message>
        <source>Server URL</source>
        <translation>URL del servidor</translation>
    </message>
    <message>
        <source>Use rtmps:// instead of rtmp:// for a TLS-encrypted connection.</source>
        <translation>Use rtmps:// en lugar de rtmp:// para una conexión cifrada con TLS.</translation>
    </message>
    <message>
        <source>Stream key</source>
        <translation>Clave de transmisión</translation>
    </message>
    <message>
        <source>Show/Hide stream key</source>
        <translation>Mostrar/ocultar la clave de transmisión</translation>
    </message>
    <message>
        <source>Show stream key</source>
        <translation>Mostrar la clave de transmisión</translation>
    </message>
    <message>
        <source>Video image (ORVIX is audio-only)</source>
        <translation>Imagen de vídeo (ORVIX solo transmite audio)</translation>
    </message>
    <message>
        <source>Still image</source>
        <translation>Imagen fija</translation>
    </message>
    <message>
        <source>Still image file path</source>
        <translation>Ruta del archivo de imagen fija</translation>
    </message>
    <message>
        <source>Path to image file (PNG/JPG)</source>
        <translation>Ruta al archivo de imagen (PNG/JPG)</translation>
    </message>
    <message>
        <source>Browse for still image</source>
        <translation>Buscar imagen fija</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Examinar...</translation>
    </message>
    <message>
        <source>Use current track cover art</source>
        <translation>Usar la portada de la pista actual</translation>
    </message>
    <message>
        <source>Black image only</source>
        <translation>Solo imagen negra</translation>
    </message>
    <message>
        <source>Note: RTMP only supports the AAC codec. Pair this server with an AAC encoder preset in the Station Manager.</source>
        <translation>Nota: RTMP solo admite el códec AAC. Combine este servidor con un preajuste de codificador AAC en el gestor de emisoras.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save &amp;&amp; Close</source>
        <translation>Guardar &amp;&amp; cerrar</translation>
    </message>
    <message>
        <source>Making changes to Server settings is not allowed while streaming.</source>
        <translation>No se permite modificar los ajustes de los servidores mientras se transmite.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Please note that encryption is not fully supported in Icecast 2.4.x.

After a disconnect, the server may not close the connection properly, which can cause the next connection attempt to fail until the server is restarted or several minutes have passed.

If you are using Icecast 2.4.x, please consider upgrading to Icecast 2.5.x or Icecast-kh.</source>
        <translation>Tenga en cuenta que el cifrado no es totalmente compatible con Icecast 2.4.x.

Tras una desconexión, puede que el servidor no cierre bien la conexión, lo que puede hacer fallar el siguiente intento de conexión hasta que se reinicie el servidor o pasen varios minutos.

Si usa Icecast 2.4.x, considere actualizar a Icecast 2.5.x o Icecast-kh.</translation>
    </message>
    <message>
        <source>The legacy icecast protocol cannot be used while ICY metadata for song updates is enabled.

Please disable ICY metadata to use the legacy protocol.</source>
        <translation>El protocolo Icecast antiguo no se puede usar mientras estén activados los metadatos ICY para las actualizaciones de canción.

Desactive los metadatos ICY para usar el protocolo antiguo.</translation>
    </message>
    <message>
        <source>ICY metadata for song updates is not available when using the legacy icecast protocol.

Please disable the legacy protocol to use this feature.</source>
        <translation>Los metadatos ICY para las actualizaciones de canción no están disponibles con el protocolo Icecast antiguo.

Desactive el protocolo antiguo para usar esta función.</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>Hide %1</source>
        <translation>Ocultar %1</translation>
    </message>
    <message>
        <source>Show %1</source>
        <translation>Mostrar %1</translation>
    </message>
    <message>
        <source>password</source>
        <translation>contraseña</translation>
    </message>
    <message>
        <source>stream key</source>
        <translation>clave de transmisión</translation>
    </message>
    <message>
        <source>No image selected</source>
        <translation>No se ha seleccionado ninguna imagen</translation>
    </message>
    <message>
        <source>Could not load image</source>
        <translation>No se pudo cargar la imagen</translation>
    </message>
    <message>
        <source>Select still image</source>
        <translation>Seleccionar imagen fija</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.bmp)</source>
        <translation>Imágenes (*.png *.jpg *.jpeg *.bmp)</translation>
    </message>
    <message>
        <source>No server URL specified.</source>
        <translation>No se ha indicado ninguna URL de servidor.</translation>
    </message>
    <message>
        <source>The RTMP server URL must start with rtmp:// (or rtmps:// for an encrypted, TLS connection).</source>
        <translation>La URL del servidor RTMP debe empezar por rtmp:// (o rtmps:// para una conexión TLS cifrada).</translation>
    </message>
    <message>
        <source>The RTMP server URL must not contain spaces.</source>
        <translation>La URL del servidor RTMP no debe contener espacios.</translation>
    </message>
    <message>
        <source>The RTMP server URL is invalid.
Expected format: rtmp://host[:port]/app (or rtmps://... for TLS).</source>
        <translation>La URL del servidor RTMP no es válida.
Formato esperado: rtmp://host[:puerto]/app (o rtmps://... para TLS).</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>No servers available.
Please add at least one server.</source>
        <translation>No hay servidores disponibles.
Añada al menos un servidor.</translation>
    </message>
    <message>
        <source>The port of server %1 must be in the range of 1 to 65535.</source>
        <translation>El puerto del servidor %1 debe estar entre 1 y 65535.</translation>
    </message>
    <message>
        <source>No server address for server %1 specified.</source>
        <translation>No se ha indicado la dirección del servidor %1.</translation>
    </message>
    <message>
        <source>No password for server %1 specified.</source>
        <translation>No se ha indicado la contraseña del servidor %1.</translation>
    </message>
    <message>
        <source>No mountpoint specified for server %1.</source>
        <translation>No se ha indicado el punto de montaje del servidor %1.</translation>
    </message>
    <message>
        <source>No username specified for server %1.
Try user name &quot;source&quot; if you don&apos;t know what to use.</source>
        <translation>No se ha indicado el nombre de usuario del servidor %1.
Pruebe con el nombre de usuario «source» si no sabe cuál usar.</translation>
    </message>
    <message>
        <source>The custom listeners URL must start with http:// or https://.</source>
        <translation>La URL de oyentes personalizada debe empezar por http:// o https://.</translation>
    </message>
    <message>
        <source>The custom listeners URL must end with /status-json.xsl or
 /status2.xsl.</source>
        <translation>La URL de oyentes personalizada debe terminar en /status-json.xsl o
 /status2.xsl.</translation>
    </message>
    <message>
        <source>The stream ID of server %1 must be either empty or a number higher than 0.</source>
        <translation>El ID de transmisión del servidor %1 debe estar vacío o ser un número mayor que 0.</translation>
    </message>
    <message>
        <source>The custom listeners URL must end with /7.html (Shoutcast V1) or contain /stats?sid (Shoutcast V2).</source>
        <translation>La URL de oyentes personalizada debe terminar en /7.html (Shoutcast V1) o contener /stats?sid (Shoutcast V2).</translation>
    </message>
    <message>
        <source>No WHIP URL for server %1 specified.</source>
        <translation>No se ha indicado la URL WHIP del servidor %1.</translation>
    </message>
    <message>
        <source>No port for server %1 specified.</source>
        <translation>No se ha indicado el puerto del servidor %1.</translation>
    </message>
    <message>
        <source>A password is required for server %1.</source>
        <translation>El servidor %1 necesita una contraseña.</translation>
    </message>
    <message>
        <source>Server %1: %2</source>
        <translation>Servidor %1: %2</translation>
    </message>
    <message>
        <source>No stream key for server %1 specified.</source>
        <translation>No se ha indicado la clave de transmisión del servidor %1.</translation>
    </message>
    <message>
        <source>Server %1 is set to use a still image for the video track, but no image file is selected.
Choose an image file, or select &quot;Use current track cover art&quot; or &quot;Black image only&quot;.</source>
        <translation>El servidor %1 está configurado para usar una imagen fija en la pista de vídeo, pero no hay ningún archivo de imagen seleccionado.
Elija un archivo de imagen o seleccione «Usar la portada de la pista actual» o «Solo imagen negra».</translation>
    </message>
    <message>
        <source>Server cannot be renamed or deleted because it is used for Station %1.</source>
        <translation>El servidor no se puede renombrar ni eliminar porque lo usa la emisora %1.</translation>
    </message>
    <message>
        <source>New Server</source>
        <translation>Nuevo servidor</translation>
    </message>
    <message>
        <source>%1 deleted. The server list is empty.</source>
        <translation>%1 eliminado. La lista de servidores está vacía.</translation>
    </message>
    <message>
        <source>%1 deleted. Selected: %2</source>
        <translation>%1 eliminado. Seleccionado: %2</translation>
    </message>
    <message>
        <source>Server name cannot be empty.</source>
        <translation>El nombre del servidor no puede estar vacío.</translation>
    </message>
    <message>
        <source>Server name %1 already exists.</source>
        <translation>El nombre de servidor %1 ya existe.</translation>
    </message>
    <message>
        <source>Invalid server type selected.</source>
        <translation>Se ha seleccionado un tipo de servidor no válido.</translation>
    </message>
    <message>
        <source>Connection successful</source>
        <translation>Conexión correcta</translation>
    </message>
    <message>
        <source>Success!

Connection to ORVIX Link server established and authenticated.

</source>
        <translation>¡Correcto!

Conexión con el servidor ORVIX Link establecida y autenticada.

</translation>
    </message>
    <message>
        <source>Connection failed</source>
        <translation>Falló la conexión</translation>
    </message>
    <message>
        <source>Failed!

Server rejected the connection:
%1</source>
        <translation>¡Error!

El servidor rechazó la conexión:
%1</translation>
    </message>
    <message>
        <source>Success!

Connection to server established.

</source>
        <translation>¡Correcto!

Conexión con el servidor establecida.

</translation>
    </message>
    <message>
        <source>Failed!

Connection to server failed.

</source>
        <translation>¡Error!

Falló la conexión con el servidor.

</translation>
    </message>
    <message>
        <source>Reason:
Wrong password or username supplied.</source>
        <translation>Motivo:
La contraseña o el nombre de usuario son incorrectos.</translation>
    </message>
    <message>
        <source>Mount point is already in use.</source>
        <translation>El punto de montaje ya está en uso.</translation>
    </message>
    <message>
        <source>The server returned an unexpected answer. See below message for details

</source>
        <translation>El servidor devolvió una respuesta inesperada. Consulte el mensaje de abajo para ver los detalles

</translation>
    </message>
    <message>
        <source>Failed!

Could not establish a connection to server.

</source>
        <translation>¡Error!

No se pudo establecer una conexión con el servidor.

</translation>
    </message>
    <message>
        <source>Please check the server address and port settings.

</source>
        <translation>Compruebe los ajustes de dirección y puerto del servidor.

</translation>
    </message>
    <message>
        <source>Note: RTMPS often uses a different port than plain RTMP (commonly 443 instead of 1935). Verify the port with your streaming provider.

</source>
        <translation>Nota: RTMPS suele usar un puerto distinto al de RTMP normal (normalmente 443 en lugar de 1935). Verifique el puerto con su proveedor de streaming.

</translation>
    </message>
    <message>
        <source>Failed!

A connection could be established but the server closed the connection without sending a response.

</source>
        <translation>¡Error!

Se pudo establecer una conexión, pero el servidor la cerró sin enviar respuesta.

</translation>
    </message>
    <message>
        <source>This can happen if you are trying to connect to a SSL/TLS server but encryption is disabled.
</source>
        <translation>Esto puede ocurrir si intenta conectarse a un servidor SSL/TLS con el cifrado desactivado.
</translation>
    </message>
    <message>
        <source>Please enable TLS/SSL encryption and try again.

</source>
        <translation>Active el cifrado TLS/SSL y vuelva a intentarlo.

</translation>
    </message>
    <message>
        <source>This can happen if you are trying to connect to a Shoutcast 1 server which is already in use.

</source>
        <translation>Esto puede ocurrir si intenta conectarse a un servidor Shoutcast 1 que ya está en uso.

</translation>
    </message>
    <message>
        <source>Error details:
%1</source>
        <translation>Detalles del error:
%1</translation>
    </message>
    <message>
        <source>Failed!

Connection to server timed out.

</source>
        <translation>¡Error!

Se agotó el tiempo de conexión con el servidor.

</translation>
    </message>
    <message>
        <source>This can happen if you have SSL/TLS encryption enabled but the server does not support it.

</source>
        <translation>Esto puede ocurrir si tiene activado el cifrado SSL/TLS pero el servidor no lo admite.

</translation>
    </message>
    <message>
        <source>Please disable TLS/SSL encryption and try again.

</source>
        <translation>Desactive el cifrado TLS/SSL y vuelva a intentarlo.

</translation>
    </message>
    <message>
        <source>Testing...</source>
        <translation>Probando...</translation>
    </message>
    <message>
        <source>Failed!

The connection test could not be started.

</source>
        <translation>¡Error!

No se pudo iniciar la prueba de conexión.

</translation>
    </message>
    <message>
        <source>Failed!

The server did not answer in time.

</source>
        <translation>¡Error!

El servidor no respondió a tiempo.

</translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation>Probar conexión</translation>
    </message>
    <message>
        <source>No new servers found to import. All servers from the VELN configuration already exist.</source>
        <translation>No se encontraron servidores nuevos para importar. Todos los servidores de la configuración de VELN ya existen.</translation>
    </message>
    <message>
        <source>Select VELN Configuration File</source>
        <translation>Seleccionar archivo de configuración de VELN</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Import Error</source>
        <translation>Error de importación</translation>
    </message>
    <message>
        <source>Could not read servers from the selected file.

Please make sure the file is a valid VELN configuration.</source>
        <translation>No se pudieron leer servidores del archivo seleccionado.

Asegúrese de que el archivo es una configuración de VELN válida.</translation>
    </message>
    <message>
        <source>Import from Default Location</source>
        <translation>Importar desde la ubicación predeterminada</translation>
    </message>
    <message>
        <source>Select Config File...</source>
        <translation>Seleccionar archivo de configuración...</translation>
    </message>
    <message>
        <source>A VELN configuration was found at the default location.
How would you like to import servers?</source>
        <translation>Se encontró una configuración de VELN en la ubicación predeterminada.
¿Cómo quiere importar los servidores?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>The server settings could not be written to the settings file:

%1</source>
        <translation>No se pudieron escribir los ajustes de servidor en el archivo de ajustes:

%1</translation>
    </message>
</context>
<context>
    <name>SettingsManager</name>
    <message>
        <source>Connect all Stations</source>
        <translation>Conectar todas las emisoras</translation>
    </message>
    <message>
        <source>Disconnect all Stations</source>
        <translation>Desconectar todas las emisoras</translation>
    </message>
    <message>
        <source>Connect/Disconnect all Stations</source>
        <translation>Conectar/desconectar todas las emisoras</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>Iniciar grabación</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Detener grabación</translation>
    </message>
    <message>
        <source>Start/Stop recording</source>
        <translation>Iniciar/detener grabación</translation>
    </message>
    <message>
        <source>Input 1 gain</source>
        <translation>Ganancia de la entrada 1</translation>
    </message>
    <message>
        <source>Input 2 gain</source>
        <translation>Ganancia de la entrada 2</translation>
    </message>
    <message>
        <source>Audio Player gain</source>
        <translation>Ganancia del reproductor de audio</translation>
    </message>
    <message>
        <source>ORVIX Link gain</source>
        <translation>Ganancia de ORVIX Link</translation>
    </message>
    <message>
        <source>Streaming gain</source>
        <translation>Ganancia de transmisión</translation>
    </message>
    <message>
        <source>Recording gain</source>
        <translation>Ganancia de grabación</translation>
    </message>
    <message>
        <source>Monitor gain</source>
        <translation>Ganancia del monitor</translation>
    </message>
    <message>
        <source>Master gain</source>
        <translation>Ganancia maestra</translation>
    </message>
    <message>
        <source>Mixer Crossfader</source>
        <translation>Crossfader del mezclador</translation>
    </message>
    <message>
        <source>Mute/Unmute input 1</source>
        <translation>Silenciar/activar la entrada 1</translation>
    </message>
    <message>
        <source>Mute/Unmute input 2</source>
        <translation>Silenciar/activar la entrada 2</translation>
    </message>
    <message>
        <source>Mute/Unmute Audio Player</source>
        <translation>Silenciar/activar el reproductor de audio</translation>
    </message>
    <message>
        <source>Mute/Unmute ORVIX Link</source>
        <translation>Silenciar/activar ORVIX Link</translation>
    </message>
    <message>
        <source>Mute/Unmute Streaming</source>
        <translation>Silenciar/activar la transmisión</translation>
    </message>
    <message>
        <source>Mute/Unmute Recording</source>
        <translation>Silenciar/activar la grabación</translation>
    </message>
    <message>
        <source>Mute/Unmute Monitor</source>
        <translation>Silenciar/activar el monitor</translation>
    </message>
    <message>
        <source>Deck A Play/Pause</source>
        <translation>Deck A Reproducir/Pausa</translation>
    </message>
    <message>
        <source>Deck A Stop</source>
        <translation>Deck A Detener</translation>
    </message>
    <message>
        <source>Deck A Volume</source>
        <translation>Deck A Volumen</translation>
    </message>
    <message>
        <source>Deck A Live</source>
        <translation>Deck A En directo</translation>
    </message>
    <message>
        <source>Deck B Play/Pause</source>
        <translation>Deck B Reproducir/Pausa</translation>
    </message>
    <message>
        <source>Deck B Stop</source>
        <translation>Deck B Detener</translation>
    </message>
    <message>
        <source>Deck B Volume</source>
        <translation>Deck B Volumen</translation>
    </message>
    <message>
        <source>Deck B Live</source>
        <translation>Deck B En directo</translation>
    </message>
    <message>
        <source>Start/Stop Show</source>
        <translation>Iniciar/detener programa</translation>
    </message>
    <message>
        <source>Audio Player Crossfader</source>
        <translation>Crossfader del reproductor de audio</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>The password settings cannot be changed because the file or its folder is not writable.

Please check the permissions for:
%1</source>
        <translation>No se pueden cambiar los ajustes de contraseña porque no se puede escribir en el archivo o en su carpeta.

Compruebe los permisos de:
%1</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Invalid URL</source>
        <translation>URL no válida</translation>
    </message>
    <message>
        <source>%1 is not a valid URL.
Please enter a valid URL.</source>
        <translation>%1 no es una URL válida.
Introduzca una URL válida.</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>ORVIX Settings</source>
        <translation>ORVIX Ajustes</translation>
    </message>
    <message>
        <source>Settings pages</source>
        <translation>Páginas de ajustes</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Stream</source>
        <translation>Transmisión</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Grabación</translation>
    </message>
    <message>
        <source>Song update</source>
        <translation>Actualización de canción</translation>
    </message>
    <message>
        <source>Song protocol</source>
        <translation>Registro de canciones</translation>
    </message>
    <message>
        <source>Audio Player</source>
        <translation>Reproductor de audio</translation>
    </message>
    <message>
        <source>Network Control</source>
        <translation>Control por red</translation>
    </message>
    <message>
        <source>ORVIX Remote</source>
        <translation>ORVIX Remote</translation>
    </message>
    <message>
        <source>MIDI Control</source>
        <translation>Control MIDI</translation>
    </message>
    <message>
        <source>ORVIX Link</source>
        <translation>ORVIX Link</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notificaciones</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Seguridad</translation>
    </message>
    <message>
        <source>Misc</source>
        <translation>Varios</translation>
    </message>
    <message>
        <source>Settings page</source>
        <translation>Página de ajustes</translation>
    </message>
    <message>
        <source>Certificate Files (*.pem *.crt *.cer)</source>
        <translation>Archivos de certificado (*.pem *.crt *.cer)</translation>
    </message>
    <message>
        <source>Settings Not Saved</source>
        <translation>Ajustes no guardados</translation>
    </message>
    <message>
        <source>The settings could not be written to the settings file.

%1</source>
        <translation>No se pudieron escribir los ajustes en el archivo de ajustes.

%1</translation>
    </message>
</context>
<context>
    <name>ShowFile</name>
    <message>
        <source>The file is too large to be a show.</source>
        <translation>El archivo es demasiado grande para ser un programa.</translation>
    </message>
    <message>
        <source>The file holds no show.</source>
        <translation>El archivo no contiene ningún programa.</translation>
    </message>
</context>
<context>
    <name>ShowListController</name>
    <message>
        <source>Auto crossfade is enabled and will take effect once a show is playing.</source>
        <translation>El fundido cruzado automático está activado y se aplicará cuando se esté reproduciendo un programa.</translation>
    </message>
    <message>
        <source>[Unresolved]</source>
        <translation>[Sin resolver]</translation>
    </message>
    <message>
        <source>Added &quot;%1&quot; to Show List.</source>
        <translation>«%1» añadida a la lista del programa.</translation>
    </message>
    <message numerus="yes">
        <source>Added %n track(s) to Show List.</source>
        <translation>
            <numerusform>Se añadió %n pista a la lista del programa.</numerusform>
            <numerusform>Se añadieron %n pistas a la lista del programa.</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove Tracks</source>
        <translation>Quitar pistas</translation>
    </message>
    <message numerus="yes">
        <source>Do you really want to remove %n track(s) from the Show List?</source>
        <translation>
            <numerusform>¿Seguro que quiere quitar %n pista de la lista del programa?</numerusform>
            <numerusform>¿Seguro que quiere quitar %n pistas de la lista del programa?</numerusform>
        </translation>
    </message>
    <message>
        <source>Both decks are playing. Use the right-click menu to choose a deck.</source>
        <translation>Los dos decks están sonando. Use el menú contextual para elegir un deck.</translation>
    </message>
    <message>
        <source>Load to Deck A</source>
        <translation>Cargar en el deck A</translation>
    </message>
    <message>
        <source>Load to Deck B</source>
        <translation>Cargar en el deck B</translation>
    </message>
    <message>
        <source>Play Show from Here</source>
        <translation>Reproducir el programa desde aquí</translation>
    </message>
    <message>
        <source>Track Properties...</source>
        <translation>Propiedades de la pista...</translation>
    </message>
    <message>
        <source>Remove from Show</source>
        <translation>Quitar del programa</translation>
    </message>
    <message>
        <source>New Show</source>
        <translation>Nuevo programa</translation>
    </message>
    <message>
        <source>New Show from Playlist (M3U)...</source>
        <translation>Nuevo programa desde lista de reproducción (M3U)...</translation>
    </message>
    <message>
        <source>Add Playlist (M3U) to Show...</source>
        <translation>Añadir lista de reproducción (M3U) al programa...</translation>
    </message>
    <message>
        <source>Load Show...</source>
        <translation>Cargar programa...</translation>
    </message>
    <message>
        <source>Save Show</source>
        <translation>Guardar programa</translation>
    </message>
    <message>
        <source>Save Show As...</source>
        <translation>Guardar programa como...</translation>
    </message>
    <message numerus="yes">
        <source>%n track(s) | Total: %1</source>
        <translation>
            <numerusform>%n pista | Total: %1</numerusform>
            <numerusform>%n pistas | Total: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ShowListItemDelegate</name>
    <message>
        <source>Loaded on Deck A and Deck B</source>
        <translation>Cargada en el deck A y el deck B</translation>
    </message>
    <message>
        <source>Loaded on Deck A</source>
        <translation>Cargada en el deck A</translation>
    </message>
    <message>
        <source>Loaded on Deck B</source>
        <translation>Cargada en el deck B</translation>
    </message>
</context>
<context>
    <name>ShowListWidget</name>
    <message>
        <source>Show list</source>
        <translation>Lista del programa</translation>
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
        <translation>Portada</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Artista</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>Álbum</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Etiquetas</translation>
    </message>
    <message>
        <source>LUFS</source>
        <translation>LUFS</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>Show list actions</source>
        <translation>Acciones de la lista del programa</translation>
    </message>
    <message>
        <source>Show list menu</source>
        <translation>Menú de la lista del programa</translation>
    </message>
    <message>
        <source>Show List</source>
        <translation>Lista del programa</translation>
    </message>
    <message>
        <source>Play / stop show list playback</source>
        <translation>Reproducir / detener la lista del programa</translation>
    </message>
    <message>
        <source>Play Show</source>
        <translation>Reproducir programa</translation>
    </message>
    <message>
        <source>Playback order for show list</source>
        <translation>Orden de reproducción de la lista del programa</translation>
    </message>
    <message>
        <source>Playback order</source>
        <translation>Orden de reproducción</translation>
    </message>
    <message>
        <source>Sequential</source>
        <translation>Secuencial</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Aleatorio</translation>
    </message>
    <message>
        <source>What happens after the last track of the show</source>
        <translation>Qué ocurre después de la última pista del programa</translation>
    </message>
    <message>
        <source>End of show action</source>
        <translation>Acción al final del programa</translation>
    </message>
    <message>
        <source>Repeat show</source>
        <translation>Repetir programa</translation>
    </message>
    <message>
        <source>Stop show</source>
        <translation>Detener programa</translation>
    </message>
    <message>
        <source>Stop and disconnect</source>
        <translation>Detener y desconectar</translation>
    </message>
    <message>
        <source>Skip to next track in show list</source>
        <translation>Saltar a la siguiente pista de la lista del programa</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>Pista siguiente</translation>
    </message>
    <message>
        <source>Pause show after current track</source>
        <translation>Pausar el programa después de la pista actual</translation>
    </message>
    <message>
        <source>0 tracks | Total: 00:00</source>
        <translation>0 pistas | Total: 00:00</translation>
    </message>
    <message>
        <source>Remove selected tracks from show list</source>
        <translation>Quitar las pistas seleccionadas de la lista del programa</translation>
    </message>
    <message>
        <source>Remove selected tracks</source>
        <translation>Quitar las pistas seleccionadas</translation>
    </message>
    <message>
        <source>Stop Show</source>
        <translation>Detener programa</translation>
    </message>
    <message>
        <source>Stop show list playback</source>
        <translation>Detener la reproducción de la lista del programa</translation>
    </message>
    <message>
        <source>Play show list playback</source>
        <translation>Iniciar la reproducción de la lista del programa</translation>
    </message>
    <message>
        <source>Continue show playback</source>
        <translation>Continuar la reproducción del programa</translation>
    </message>
    <message>
        <source>Show is paused</source>
        <translation>El programa está en pausa</translation>
    </message>
    <message>
        <source>Show pauses after the current track</source>
        <translation>El programa se pausa después de la pista actual</translation>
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
        <translation>No se pudo iniciar el programa planificado: no se pudo leer %1.</translation>
    </message>
    <message numerus="yes">
        <source>Show started. Skipped %n track(s) that could not be played.</source>
        <translation>
            <numerusform>Programa iniciado. Se omitió %n pista que no se podía reproducir.</numerusform>
            <numerusform>Programa iniciado. Se omitieron %n pistas que no se podían reproducir.</numerusform>
        </translation>
    </message>
    <message>
        <source>Show started.</source>
        <translation>Programa iniciado.</translation>
    </message>
    <message>
        <source>The show could not be started: none of its tracks can be played.</source>
        <translation>No se pudo iniciar el programa: no se puede reproducir ninguna de sus pistas.</translation>
    </message>
    <message>
        <source>Show paused after track. Click &quot;Continue show playback&quot; to resume.</source>
        <translation>Programa en pausa tras la pista. Haga clic en «Continuar la reproducción del programa» para reanudarlo.</translation>
    </message>
    <message>
        <source>Show playback resumed.</source>
        <translation>Reproducción del programa reanudada.</translation>
    </message>
    <message>
        <source>Pause after current track cancelled.</source>
        <translation>Pausa tras la pista actual cancelada.</translation>
    </message>
    <message>
        <source>Show will pause after the current track.</source>
        <translation>El programa se pausará después de la pista actual.</translation>
    </message>
    <message>
        <source>Show stopped.</source>
        <translation>Programa detenido.</translation>
    </message>
    <message>
        <source>Play Show</source>
        <translation>Reproducir programa</translation>
    </message>
    <message>
        <source>The Show List is empty. Add tracks from the library to the Show List first.</source>
        <translation>La lista del programa está vacía. Añada primero pistas de la biblioteca a la lista del programa.</translation>
    </message>
    <message>
        <source>Next Track</source>
        <translation>Pista siguiente</translation>
    </message>
    <message>
        <source>This feature only works while a show is playing.</source>
        <translation>Esta función solo está disponible mientras se reproduce un programa.</translation>
    </message>
    <message>
        <source>Pause After Track</source>
        <translation>Pausa tras la pista</translation>
    </message>
    <message>
        <source>Crossfading %1 to %2 (%3 s) ...</source>
        <translation>Fundido cruzado de %1 a %2 (%3 s) ...</translation>
    </message>
    <message>
        <source>The show stopped: it has no other track to play.</source>
        <translation>El programa se detuvo: no tiene ninguna otra pista que reproducir.</translation>
    </message>
    <message>
        <source>The show moved on to the next track.</source>
        <translation>El programa pasó a la siguiente pista.</translation>
    </message>
</context>
<context>
    <name>SignalDetectionActions</name>
    <message>
        <source>Silence detected</source>
        <translation>Silencio detectado</translation>
    </message>
</context>
<context>
    <name>SongProtocolSettingsPage</name>
    <message>
        <source>Song Protocol Settings</source>
        <translation>Ajustes del registro de canciones</translation>
    </message>
    <message>
        <source>Write song protocol file</source>
        <translation>Escribir archivo de registro de canciones</translation>
    </message>
    <message>
        <source>ORVIX appends a line to the protocol file every time the song is updated. The folder and file name may contain strftime placeholders (e.g. %Y for the year, %m for the month)</source>
        <translation>ORVIX añade una línea al archivo de registro cada vez que se actualiza la canción. La carpeta y el nombre de archivo pueden contener marcadores de strftime (p. ej., %Y para el año, %m para el mes)</translation>
    </message>
    <message>
        <source>Protocol folder</source>
        <translation>Carpeta del registro</translation>
    </message>
    <message>
        <source>Destination folder for the song protocol file. You may use strftime placeholders (e.g. %Y for the year).</source>
        <translation>Carpeta de destino del archivo de registro de canciones. Puede usar marcadores de strftime (p. ej., %Y para el año).</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Elegir</translation>
    </message>
    <message>
        <source>Choose protocol folder</source>
        <translation>Elegir carpeta del registro</translation>
    </message>
    <message>
        <source>Press to choose the song protocol folder</source>
        <translation>Pulse para elegir la carpeta del registro de canciones</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nombre de archivo</translation>
    </message>
    <message>
        <source>Name of the song protocol file. You may use strftime placeholders (e.g. %Y for the year, %m for the month).</source>
        <translation>Nombre del archivo de registro de canciones. Puede usar marcadores de strftime (p. ej., %Y para el año, %m para el mes).</translation>
    </message>
    <message>
        <source>Preview: </source>
        <translation>Vista previa: </translation>
    </message>
    <message>
        <source>Song format (used to extract Artist and Title from the stream song string)</source>
        <translation>Formato de canción (se usa para extraer el artista y el título del texto de canción de la transmisión)</translation>
    </message>
    <message>
        <source>Set the format used to extract Artist and Title from the song string</source>
        <translation>Definir el formato usado para extraer el artista y el título del texto de la canción</translation>
    </message>
    <message>
        <source>CSV delimiter (a single character, or type TAB)</source>
        <translation>Delimitador CSV (un solo carácter, o escriba TAB)</translation>
    </message>
    <message>
        <source>Set the single character used to separate the columns in the protocol file. Type TAB for a tab delimiter.</source>
        <translation>Definir el carácter que separa las columnas en el archivo de registro. Escriba TAB para usar un tabulador como delimitador.</translation>
    </message>
    <message>
        <source>Select Song Protocol Folder</source>
        <translation>Seleccionar la carpeta del registro de canciones</translation>
    </message>
    <message>
        <source>Invalid Delimiter</source>
        <translation>Delimitador no válido</translation>
    </message>
    <message>
        <source>The double quote cannot be the delimiter: the protocol file uses it to quote cells.
Please choose another character.</source>
        <translation>Las comillas dobles no pueden ser el delimitador: el archivo de registro las usa para entrecomillar celdas.
Elija otro carácter.</translation>
    </message>
</context>
<context>
    <name>SongTitleService</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Failed to set port for song from network:

%1</source>
        <translation>No se pudo definir el puerto para la canción desde la red:

%1</translation>
    </message>
    <message>
        <source>Failed to set protocol for song from network:

%1</source>
        <translation>No se pudo definir el protocolo para la canción desde la red:

%1</translation>
    </message>
    <message>
        <source>Failed to start song update from network:

%1</source>
        <translation>No se pudo iniciar la actualización de canción desde la red:

%1</translation>
    </message>
</context>
<context>
    <name>SongUpdateSettingsPage</name>
    <message>
        <source>Song Update Settings</source>
        <translation>Ajustes de actualización de canción</translation>
    </message>
    <message>
        <source>Update song from text file</source>
        <translation>Actualizar la canción desde un archivo de texto</translation>
    </message>
    <message>
        <source>Path to song text file</source>
        <translation>Ruta al archivo de texto de la canción</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Elegir</translation>
    </message>
    <message>
        <source>Choose song text file</source>
        <translation>Elegir archivo de texto de la canción</translation>
    </message>
    <message>
        <source>Read Mode</source>
        <translation>Modo de lectura</translation>
    </message>
    <message>
        <source>First line</source>
        <translation>Primera línea</translation>
    </message>
    <message>
        <source>First two lines</source>
        <translation>Dos primeras líneas</translation>
    </message>
    <message>
        <source>Last line</source>
        <translation>Última línea</translation>
    </message>
    <message>
        <source>Output format</source>
        <translation>Formato de salida</translation>
    </message>
    <message>
        <source>Update song from window title</source>
        <translation>Actualizar la canción desde el título de una ventana</translation>
    </message>
    <message>
        <source>Available Applications</source>
        <translation>Aplicaciones disponibles</translation>
    </message>
    <message>
        <source>Selected: </source>
        <translation>Seleccionado: </translation>
    </message>
    <message>
        <source>Update List</source>
        <translation>Actualizar lista</translation>
    </message>
    <message>
        <source>Update list of window titles</source>
        <translation>Actualizar la lista de títulos de ventanas</translation>
    </message>
    <message>
        <source>Remove text from title</source>
        <translation>Quitar texto del título</translation>
    </message>
    <message>
        <source>Update song from application</source>
        <translation>Actualizar la canción desde una aplicación</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Aplicación</translation>
    </message>
    <message>
        <source>Update song from ORVIX player</source>
        <translation>Actualizar la canción desde el reproductor de ORVIX</translation>
    </message>
    <message>
        <source>Update song from URL</source>
        <translation>Actualizar la canción desde una URL</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Update interval:</source>
        <translation>Intervalo de actualización:</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Update song from network</source>
        <translation>Actualizar la canción desde la red</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protocolo</translation>
    </message>
    <message>
        <source>Input format</source>
        <translation>Formato de entrada</translation>
    </message>
    <message>
        <source>Describe the format of the input string</source>
        <translation>Describa el formato de la cadena de entrada</translation>
    </message>
    <message>
        <source>Describe how the song should be formatted</source>
        <translation>Describa cómo debe formatearse la canción</translation>
    </message>
    <message>
        <source>Misc</source>
        <translation>Varios</translation>
    </message>
    <message>
        <source>Song prefix</source>
        <translation>Prefijo de la canción</translation>
    </message>
    <message>
        <source>Song suffix</source>
        <translation>Sufijo de la canción</translation>
    </message>
    <message>
        <source>Update delay</source>
        <translation>Retardo de actualización</translation>
    </message>
    <message>
        <source>Enter how many seconds to wait before updatingi the song</source>
        <translation>Introduzca cuántos segundos esperar antes de actualizar la canción</translation>
    </message>
    <message>
        <source>Force UTF-8 encoding (Icecast only)</source>
        <translation>Forzar codificación UTF-8 (solo Icecast)</translation>
    </message>
    <message>
        <source>Activate to tell the Icecast server that the song is UTF8 encoded</source>
        <translation>Actívelo para indicar al servidor Icecast que la canción está codificada en UTF-8</translation>
    </message>
    <message>
        <source>Missing Text File Path</source>
        <translation>Falta la ruta del archivo de texto</translation>
    </message>
    <message>
        <source>Update song from text file is enabled but no text file path is set.
Please select a valid text file or disable the feature.</source>
        <translation>«Actualizar la canción desde un archivo de texto» está activado, pero no hay ninguna ruta de archivo de texto definida.
Seleccione un archivo de texto válido o desactive la función.</translation>
    </message>
    <message>
        <source>Missing URL</source>
        <translation>Falta la URL</translation>
    </message>
    <message>
        <source>Update song from URL is enabled but no URL is set.
Please enter a valid URL or disable the feature.</source>
        <translation>«Actualizar la canción desde una URL» está activado, pero no hay ninguna URL definida.
Introduzca una URL válida o desactive la función.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Invalid Format</source>
        <translation>Formato no válido</translation>
    </message>
    <message>
        <source>Format must contain %ARTIST%, %TITLE% or both.</source>
        <translation>El formato debe contener %ARTIST%, %TITLE% o ambos.</translation>
    </message>
    <message>
        <source>Only %TITLE% and %ARTIST% placeholders are supported.</source>
        <translation>Solo se admiten los marcadores %TITLE% y %ARTIST%.</translation>
    </message>
    <message>
        <source>Accessibility Permission Required</source>
        <translation>Se necesita permiso de accesibilidad</translation>
    </message>
    <message>
        <source>Please grant accessibility permission to the application to update the song from window titles.

 After granting the permission, please click on the Update List button.</source>
        <translation>Conceda permiso de accesibilidad a la aplicación para actualizar la canción desde los títulos de ventana.

Después de conceder el permiso, haga clic en el botón «Actualizar lista».</translation>
    </message>
    <message>
        <source>Select Song File</source>
        <translation>Seleccionar archivo de canción</translation>
    </message>
    <message>
        <source>Invalid Port</source>
        <translation>Puerto no válido</translation>
    </message>
    <message>
        <source>Port must be between 1 and 65535.</source>
        <translation>El puerto debe estar entre 1 y 65535.</translation>
    </message>
</context>
<context>
    <name>SoundboardButton</name>
    <message>
        <source>Pad %1, empty</source>
        <translation>Pad %1, vacío</translation>
    </message>
    <message>
        <source>Pad %1: %2</source>
        <translation>Pad %1: %2</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Conectando...</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>Reproduciendo</translation>
    </message>
    <message>
        <source>Analyzing...</source>
        <translation>Analizando...</translation>
    </message>
    <message>
        <source>Stream</source>
        <translation>Transmisión</translation>
    </message>
    <message>
        <source>Clear Pad</source>
        <translation>Vaciar pad</translation>
    </message>
    <message>
        <source>Cannot Load Multiple Tracks</source>
        <translation>No se pueden cargar varias pistas</translation>
    </message>
    <message>
        <source>A soundboard pad can only hold one track at a time. Please drag a single track.</source>
        <translation>Un pad de la botonera solo puede contener una pista a la vez. Arrastre una sola pista.</translation>
    </message>
</context>
<context>
    <name>SoundboardWidget</name>
    <message>
        <source>Sound Board banks</source>
        <translation>Bancos de la botonera</translation>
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
        <translation>Ganancia de normalización de sonoridad aplicada al último pad disparado</translation>
    </message>
    <message>
        <source>Enable to include the Sound Board in the live mix</source>
        <translation>Actívelo para incluir la botonera en la mezcla en directo</translation>
    </message>
    <message>
        <source>Sound Board live</source>
        <translation>Botonera en directo</translation>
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
        <translation>Monitor de la botonera</translation>
    </message>
    <message>
        <source>Sound Board volume</source>
        <translation>Volumen de la botonera</translation>
    </message>
    <message>
        <source>No monitor device selected</source>
        <translation>No se ha seleccionado ningún dispositivo de monitor</translation>
    </message>
    <message>
        <source>%1, stopped</source>
        <translation>%1, detenido</translation>
    </message>
    <message>
        <source>%1, cancelled</source>
        <translation>%1, cancelado</translation>
    </message>
    <message>
        <source>%1, still analyzing</source>
        <translation>%1, aún analizando</translation>
    </message>
    <message>
        <source>%1, could not be opened</source>
        <translation>%1, no se pudo abrir</translation>
    </message>
    <message>
        <source>%1, connecting</source>
        <translation>%1, conectando</translation>
    </message>
    <message>
        <source>%1, playing</source>
        <translation>%1, reproduciendo</translation>
    </message>
    <message>
        <source>%1, finished</source>
        <translation>%1, terminado</translation>
    </message>
</context>
<context>
    <name>SslErrorPolicy</name>
    <message>
        <source>certificate is not yet valid</source>
        <translation>el certificado aún no es válido</translation>
    </message>
    <message>
        <source>certificate has expired</source>
        <translation>el certificado ha caducado</translation>
    </message>
    <message>
        <source>self-signed certificate</source>
        <translation>certificado autofirmado</translation>
    </message>
    <message>
        <source>certificate is not trusted (unknown or untrusted CA)</source>
        <translation>el certificado no es de confianza (CA desconocida o no fiable)</translation>
    </message>
    <message>
        <source>host name does not match the certificate</source>
        <translation>el nombre de host no coincide con el certificado</translation>
    </message>
</context>
<context>
    <name>StartupSequence</name>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Cannot resolve directory for storing logs.</source>
        <translation>No se puede determinar el directorio para guardar los registros.</translation>
    </message>
    <message>
        <source>Cannot create directory for storing logs.</source>
        <translation>No se puede crear el directorio para guardar los registros.</translation>
    </message>
    <message>
        <source>Log file path is empty. Log will not be saved.</source>
        <translation>La ruta del archivo de registro está vacía. El registro no se guardará.</translation>
    </message>
    <message>
        <source>Cannot initialize log file %1. Log will not be saved (%2).</source>
        <translation>No se puede inicializar el archivo de registro %1. El registro no se guardará (%2).</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>The Shift key was pressed during startup.

Do you want to create a new config file?

This will overwrite the existing config file!</source>
        <translation>Se pulsó la tecla Mayús durante el inicio.

¿Quiere crear un nuevo archivo de configuración?

¡Esto sobrescribirá el archivo de configuración existente!</translation>
    </message>
    <message>
        <source>Create New Config File</source>
        <translation>Crear nuevo archivo de configuración</translation>
    </message>
    <message>
        <source>The settings could not be loaded or saved:
%1</source>
        <translation>No se pudieron cargar ni guardar los ajustes:
%1</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Locate library...</source>
        <translation>Localizar biblioteca...</translation>
    </message>
    <message>
        <source>Continue without it</source>
        <translation>Continuar sin ella</translation>
    </message>
    <message>
        <source>Start new library</source>
        <translation>Empezar una biblioteca nueva</translation>
    </message>
    <message>
        <source>Close ORVIX</source>
        <translation>Cerrar ORVIX</translation>
    </message>
    <message>
        <source>The Audio Player library could not be found.

The configured library folder is not available:

%1

</source>
        <translation>No se encontró la biblioteca del reproductor de audio.

La carpeta de biblioteca configurada no está disponible:

%1

</translation>
    </message>
    <message>
        <source>If your library is on an external drive, connect it and choose &quot;Try again&quot; or &quot;Locate library&quot;. You can also continue without it: tracks that were copied into the library cannot be played until the folder is available again.</source>
        <translation>Si su biblioteca está en una unidad externa, conéctela y elija «Reintentar» o «Localizar biblioteca». También puede continuar sin ella: las pistas copiadas a la biblioteca no se podrán reproducir hasta que la carpeta vuelva a estar disponible.</translation>
    </message>
    <message>
        <source>If your library is on an external drive, connect it and choose &quot;Try again&quot; or &quot;Locate library&quot;. You can also start a new, empty library in the default location.</source>
        <translation>Si su biblioteca está en una unidad externa, conéctela y elija «Reintentar» o «Localizar biblioteca». También puede empezar una biblioteca nueva y vacía en la ubicación predeterminada.</translation>
    </message>
    <message>
        <source>Audio Player library not found</source>
        <translation>No se encontró la biblioteca del reproductor de audio</translation>
    </message>
    <message>
        <source>Locate library folder</source>
        <translation>Localizar la carpeta de la biblioteca</translation>
    </message>
    <message>
        <source>No new configuration was made: the settings file %1 could not be copied first (%2).</source>
        <translation>No se creó una configuración nueva: no se pudo copiar primero el archivo de ajustes %1 (%2).</translation>
    </message>
</context>
<context>
    <name>StationClientFactory</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>ORVIX went into an unrecoverable state and will shutdown now.</source>
        <translation>ORVIX ha entrado en un estado irrecuperable y se cerrará ahora.</translation>
    </message>
    <message>
        <source>Encoder %1 contains invalid codec</source>
        <translation>El codificador %1 contiene un códec no válido</translation>
    </message>
    <message>
        <source>Encoder %1 could not be initialized</source>
        <translation>No se pudo inicializar el codificador %1</translation>
    </message>
</context>
<context>
    <name>StationService</name>
    <message>
        <source>Station: %1

</source>
        <translation>Emisora: %1

</translation>
    </message>
    <message>
        <source>Connection failed</source>
        <translation>Falló la conexión</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>No Station found</source>
        <translation>No se encontró ninguna emisora</translation>
    </message>
    <message>
        <source>Server %1 is used by multiple Stations.
Please assure that each Station has a different server assigned in the Station Manager.</source>
        <translation>El servidor %1 lo usan varias emisoras.
Asegúrese de que cada emisora tenga asignado un servidor distinto en el gestor de emisoras.</translation>
    </message>
    <message>
        <source>All stations are already connected</source>
        <translation>Todas las emisoras ya están conectadas</translation>
    </message>
    <message>
        <source>No station is enabled</source>
        <translation>No hay ninguna emisora activada</translation>
    </message>
    <message>
        <source>The audio processing chain is not ready. Please open the Audio Settings and apply a valid audio configuration.</source>
        <translation>La cadena de procesamiento de audio no está lista. Abra los ajustes de audio y aplique una configuración de audio válida.</translation>
    </message>
    <message>
        <source>No servers configured</source>
        <translation>No hay servidores configurados</translation>
    </message>
    <message>
        <source>In order to go live you need to add a server in the Server Manager first.
</source>
        <translation>Para salir al aire, primero debe añadir un servidor en el gestor de servidores.
</translation>
    </message>
    <message>
        <source>Open Server Manager</source>
        <translation>Abrir el gestor de servidores</translation>
    </message>
    <message>
        <source>No encoders available.
Please add an encoder first.</source>
        <translation>No hay codificadores disponibles.
Añada primero un codificador.</translation>
    </message>
    <message>
        <source>Open Encoder Manager</source>
        <translation>Abrir el gestor de codificadores</translation>
    </message>
    <message>
        <source>No server selected for station %1.
Please select a server before going live.</source>
        <translation>No hay ningún servidor seleccionado para la emisora %1.
Seleccione un servidor antes de salir al aire.</translation>
    </message>
    <message>
        <source>Open Station Manager</source>
        <translation>Abrir el gestor de emisoras</translation>
    </message>
    <message>
        <source>The encoder &quot;%1&quot; uses the WAV codec which can only be used for recording, not for streaming.
Please select a different encoder for station %2.</source>
        <translation>El codificador «%1» usa el códec WAV, que solo se puede usar para grabar, no para transmitir.
Seleccione otro codificador para la emisora %2.</translation>
    </message>
    <message>
        <source>RTMP requires the AAC encoder</source>
        <translation>RTMP requiere el codificador AAC</translation>
    </message>
    <message>
        <source>RTMP streaming only supports the AAC codec, but the encoder &quot;%1&quot; uses a different codec.
MP3, Ogg Vorbis, Opus and FLAC are not supported.

Please pair station %2 with an AAC encoder preset (open the Encoder Manager and create one if needed).</source>
        <translation>La transmisión RTMP solo admite el códec AAC, pero el codificador «%1» usa otro códec.
MP3, Ogg Vorbis, Opus y FLAC no son compatibles.

Combine la emisora %2 con un preajuste de codificador AAC (abra el gestor de codificadores y cree uno si hace falta).</translation>
    </message>
    <message>
        <source>Failed to setup encoder %1 for Station %2.</source>
        <translation>No se pudo configurar el codificador %1 para la emisora %2.</translation>
    </message>
    <message>
        <source>Failed to initialize encoder %1 for Station %2.</source>
        <translation>No se pudo inicializar el codificador %1 para la emisora %2.</translation>
    </message>
    <message>
        <source>Failed to setup server %1 for Station %2</source>
        <translation>No se pudo configurar el servidor %1 para la emisora %2</translation>
    </message>
    <message>
        <source>ORVIX Link server rejected the connection:
%1</source>
        <translation>El servidor ORVIX Link rechazó la conexión:
%1</translation>
    </message>
    <message>
        <source>Connection to server %1 failed.

</source>
        <translation>Falló la conexión con el servidor %1.

</translation>
    </message>
    <message>
        <source>Reason:
Wrong password or username supplied.</source>
        <translation>Motivo:
La contraseña o el nombre de usuario son incorrectos.</translation>
    </message>
    <message>
        <source>Mount point is already in use.</source>
        <translation>El punto de montaje ya está en uso.</translation>
    </message>
    <message>
        <source>The server returned an unexpected answer. See below message for details

</source>
        <translation>El servidor devolvió una respuesta inesperada. Consulte el mensaje de abajo para ver los detalles

</translation>
    </message>
    <message>
        <source>Connection to server %1 timed out.

</source>
        <translation>Se agotó el tiempo de conexión con el servidor %1.

</translation>
    </message>
    <message>
        <source>Failed!

A connection could be established but the server closed the connection without sending a response.

</source>
        <translation>¡Error!

Se pudo establecer una conexión, pero el servidor la cerró sin enviar respuesta.

</translation>
    </message>
    <message>
        <source>This can happen if you are trying to connect to a SSL/TLS server but encryption is disabled.
</source>
        <translation>Esto puede ocurrir si intenta conectarse a un servidor SSL/TLS con el cifrado desactivado.
</translation>
    </message>
    <message>
        <source>Please enable TLS/SSL encryption and try again.

</source>
        <translation>Active el cifrado TLS/SSL y vuelva a intentarlo.

</translation>
    </message>
    <message>
        <source>This can happen if you are trying to connect to a Shoutcast 1 server which is already in use.

</source>
        <translation>Esto puede ocurrir si intenta conectarse a un servidor Shoutcast 1 que ya está en uso.

</translation>
    </message>
    <message>
        <source>Error details:
%1</source>
        <translation>Detalles del error:
%1</translation>
    </message>
    <message>
        <source>Could not establish a connection to server %1.

</source>
        <translation>No se pudo establecer una conexión con el servidor %1.

</translation>
    </message>
    <message>
        <source>Please check the server address and port settings.

</source>
        <translation>Compruebe los ajustes de dirección y puerto del servidor.

</translation>
    </message>
    <message>
        <source>Note: RTMPS often uses a different port than plain RTMP (commonly 443 instead of 1935). Verify the port with your streaming provider.

</source>
        <translation>Nota: RTMPS suele usar un puerto distinto al de RTMP normal (normalmente 443 en lugar de 1935). Verifique el puerto con su proveedor de streaming.

</translation>
    </message>
    <message>
        <source>Playing outro, disconnecting afterwards</source>
        <translation>Reproduciendo el outro; después se desconectará</translation>
    </message>
    <message>
        <source>No station is connected</source>
        <translation>No hay ninguna emisora conectada</translation>
    </message>
    <message>
        <source>Disconnect All</source>
        <translation>Desconectar todas</translation>
    </message>
    <message>
        <source>Do you really want to disconnect all stations?</source>
        <translation>¿Seguro que quiere desconectar todas las emisoras?</translation>
    </message>
    <message>
        <source>The password of server &quot;%1&quot; waits for the keyring: the desktop&apos;s keyring is locked. Station %2 connects as soon as it is unlocked.</source>
        <translation>La contraseña del servidor «%1» espera al llavero: el llavero del escritorio está bloqueado. La emisora %2 se conecta en cuanto se desbloquee.</translation>
    </message>
    <message>
        <source>The password of server &quot;%1&quot; waits for the keyring: it is in the desktop&apos;s keyring, which this session cannot reach. Station %2 connects as soon as the password can be read.</source>
        <translation>La contraseña del servidor «%1» espera al llavero: está en el llavero del escritorio, al que esta sesión no puede llegar. La emisora %2 se conecta en cuanto se pueda leer la contraseña.</translation>
    </message>
    <message>
        <source>The desktop&apos;s secret store no longer holds the password of server &quot;%1&quot;. Enter it again in the Server Manager to connect station %2.</source>
        <translation>El almacén de secretos del escritorio ya no contiene la contraseña del servidor «%1». Vuelva a introducirla en el gestor de servidores para conectar la emisora %2.</translation>
    </message>
    <message>
        <source>The password of server &quot;%1&quot; cannot be opened: the key file beside the settings file is missing or is not its own. Station %2 connects as soon as the key file is back.</source>
        <translation>La contraseña del servidor «%1» no se puede abrir: el archivo de clave junto al archivo de configuración falta o no es el suyo. La emisora %2 se conecta en cuanto vuelva el archivo de clave.</translation>
    </message>
    <message>
        <source>Not on air yet: %1. Trying again by itself.</source>
        <translation>Aún no está en el aire: %1. Se vuelve a intentar por sí solo.</translation>
    </message>
</context>
<context>
    <name>StationStatusWidget</name>
    <message>
        <source>Bring the Main Window to the front</source>
        <translation>Traer la ventana principal al frente</translation>
    </message>
    <message>
        <source>Show main window</source>
        <translation>Mostrar la ventana principal</translation>
    </message>
    <message>
        <source>Connect all enabled stations</source>
        <translation>Conectar todas las emisoras activadas</translation>
    </message>
    <message>
        <source>Connect All</source>
        <translation>Conectar todas</translation>
    </message>
    <message>
        <source>Disconnect all stations</source>
        <translation>Desconectar todas las emisoras</translation>
    </message>
    <message>
        <source>Disconnect All</source>
        <translation>Desconectar todas</translation>
    </message>
    <message>
        <source>Overall station status</source>
        <translation>Estado general de las emisoras</translation>
    </message>
    <message>
        <source>Number of connected stations</source>
        <translation>Número de emisoras conectadas</translation>
    </message>
    <message>
        <source>Stations: 0 / 0</source>
        <translation>Emisoras: 0 / 0</translation>
    </message>
    <message>
        <source>Total number of listeners</source>
        <translation>Número total de oyentes</translation>
    </message>
    <message>
        <source>Listeners: N/A</source>
        <translation>Oyentes: N/D</translation>
    </message>
    <message>
        <source>Bring the Audio Mixer to the front</source>
        <translation>Traer el mezclador de audio al frente</translation>
    </message>
    <message>
        <source>Show mixer</source>
        <translation>Mostrar mezclador</translation>
    </message>
    <message>
        <source>Open Audio Player Settings</source>
        <translation>Abrir los ajustes del reproductor de audio</translation>
    </message>
    <message>
        <source>Audio Player settings</source>
        <translation>Ajustes del reproductor de audio</translation>
    </message>
    <message>
        <source>Stations: %1 / %2</source>
        <translation>Emisoras: %1 / %2</translation>
    </message>
    <message>
        <source>Stations: none active</source>
        <translation>Emisoras: ninguna activa</translation>
    </message>
    <message>
        <source>Listeners: %1</source>
        <translation>Oyentes: %1</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Desconectada</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Conectando...</translation>
    </message>
    <message>
        <source>Some stations connected</source>
        <translation>Algunas emisoras conectadas</translation>
    </message>
    <message>
        <source>All stations connected</source>
        <translation>Todas las emisoras conectadas</translation>
    </message>
    <message>
        <source>Station status: %1</source>
        <translation>Estado de las emisoras: %1</translation>
    </message>
</context>
<context>
    <name>StationTable</name>
    <message>
        <source>Stations</source>
        <translation>Emisoras</translation>
    </message>
    <message>
        <source>The station list was saved. It takes effect once all stations are offline.</source>
        <translation>Se guardó la lista de emisoras. Se aplicará cuando todas las emisoras estén desconectadas.</translation>
    </message>
</context>
<context>
    <name>StreamSettingsPage</name>
    <message>
        <source>Stream Settings</source>
        <translation>Ajustes de transmisión</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>Transmisión</translation>
    </message>
    <message>
        <source>Automatically start streaming on app launch</source>
        <translation>Iniciar la transmisión automáticamente al abrir la aplicación</translation>
    </message>
    <message>
        <source>Start streaming when a signal is detected</source>
        <translation>Iniciar la transmisión cuando se detecte señal</translation>
    </message>
    <message>
        <source>Stop streaming when silence is detected</source>
        <translation>Detener la transmisión cuando se detecte silencio</translation>
    </message>
    <message>
        <source>Show listener stats if available</source>
        <translation>Mostrar estadísticas de oyentes si están disponibles</translation>
    </message>
    <message>
        <source>Listener stats update interval</source>
        <translation>Intervalo de actualización de las estadísticas de oyentes</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Reconnect delay</source>
        <translation>Retardo de reconexión</translation>
    </message>
    <message>
        <source>Reconnect Mode</source>
        <translation>Modo de reconexión</translation>
    </message>
    <message>
        <source>Reconnect mode</source>
        <translation>Modo de reconexión</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nunca</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Siempre</translation>
    </message>
    <message>
        <source>Ask before disconnecting all stations with the keyboard shortcut</source>
        <translation>Preguntar antes de desconectar todas las emisoras con el atajo de teclado</translation>
    </message>
    <message>
        <source>When enabled, the Disconnect All keyboard shortcut asks for confirmation before disconnecting.</source>
        <translation>Si está activado, el atajo de teclado «Desconectar todas» pide confirmación antes de desconectar.</translation>
    </message>
    <message>
        <source>On-air audio</source>
        <translation>Audio en el aire</translation>
    </message>
    <message>
        <source>Play intro file after connecting</source>
        <translation>Reproducir el archivo de intro tras conectar</translation>
    </message>
    <message>
        <source>Intro file path</source>
        <translation>Ruta del archivo de intro</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Elegir</translation>
    </message>
    <message>
        <source>Choose intro file</source>
        <translation>Elegir archivo de intro</translation>
    </message>
    <message>
        <source>Play outro file before disconnecting</source>
        <translation>Reproducir el archivo de outro antes de desconectar</translation>
    </message>
    <message>
        <source>Outro file path</source>
        <translation>Ruta del archivo de outro</translation>
    </message>
    <message>
        <source>Choose outro file</source>
        <translation>Elegir archivo de outro</translation>
    </message>
    <message>
        <source>Mute all other audio sources while playing</source>
        <translation>Silenciar todas las demás fuentes de audio durante la reproducción</translation>
    </message>
    <message>
        <source>Ask before disconnecting all stations with %1</source>
        <translation>Preguntar antes de desconectar todas las emisoras con %1</translation>
    </message>
    <message>
        <source>Select audio file</source>
        <translation>Seleccionar archivo de audio</translation>
    </message>
    <message>
        <source>Audio Files (*.mp3 *.flac *.wav *.aac *.ogg *.m4a *.opus *.wma *.aiff *.aif *.alac *.ape *.wv);;All Files (*)</source>
        <translation>Archivos de audio (*.mp3 *.flac *.wav *.aac *.ogg *.m4a *.opus *.wma *.aiff *.aif *.alac *.ape *.wv);;Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>StreamUrlEntries</name>
    <message>
        <source>Add URL to Library</source>
        <translation>Añadir URL a la biblioteca</translation>
    </message>
    <message>
        <source>The Title identifies this station.</source>
        <translation>El título identifica esta emisora.</translation>
    </message>
    <message>
        <source>The URL can be an audio stream, a music file, or a station playlist (.m3u / .pls).</source>
        <translation>La URL puede ser una transmisión de audio, un archivo de música o una lista de reproducción de una emisora (.m3u / .pls).</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Título:</translation>
    </message>
    <message>
        <source>Audio URL:</source>
        <translation>URL de audio:</translation>
    </message>
    <message>
        <source>Please enter a valid http:// or https:// audio URL.</source>
        <translation>Introduzca una URL de audio http:// o https:// válida.</translation>
    </message>
    <message>
        <source>Checking URL...</source>
        <translation>Comprobando la URL...</translation>
    </message>
    <message>
        <source>Could not open this URL as an audio stream. Please check it and try again.</source>
        <translation>No se pudo abrir esta URL como transmisión de audio. Compruébela y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Add URL Failed</source>
        <translation>No se pudo añadir la URL</translation>
    </message>
    <message>
        <source>That URL is already in the library.</source>
        <translation>Esa URL ya está en la biblioteca.</translation>
    </message>
    <message>
        <source>Added URL &quot;%1&quot; to the library.</source>
        <translation>URL «%1» añadida a la biblioteca.</translation>
    </message>
    <message>
        <source>Failed to open the audio library.</source>
        <translation>No se pudo abrir la biblioteca de audio.</translation>
    </message>
    <message>
        <source>Cannot replace the active show deck. Load the URL on the other deck, or stop the show first.</source>
        <translation>No se puede sustituir el deck activo del programa. Cargue la URL en el otro deck o detenga primero el programa.</translation>
    </message>
    <message>
        <source>Loaded URL on %1. Press Play to connect.</source>
        <translation>URL cargada en %1. Pulse Reproducir para conectar.</translation>
    </message>
    <message>
        <source>Could not add URL to the library: %1</source>
        <translation>No se pudo añadir la URL a la biblioteca: %1</translation>
    </message>
    <message>
        <source>Loaded URL &quot;%1&quot; into Sound Board (Bank %2, Pad %3).</source>
        <translation>URL «%1» cargada en la botonera (banco %2, pad %3).</translation>
    </message>
    <message>
        <source>Connected to the URL on %1.</source>
        <translation>Conectado a la URL en %1.</translation>
    </message>
    <message>
        <source>Could not open the URL on %1.</source>
        <translation>No se pudo abrir la URL en %1.</translation>
    </message>
    <message>
        <source>Could Not Open URL</source>
        <translation>No se pudo abrir la URL</translation>
    </message>
    <message>
        <source>This URL names no server. Please enter it as http://server:port/path.</source>
        <translation>Esta URL no indica ningún servidor. Introdúzcala como http://servidor:puerto/ruta.</translation>
    </message>
</context>
<context>
    <name>StreamerWidget</name>
    <message>
        <source>Stream Status</source>
        <translation>Estado de la transmisión</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Desconectada</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Conectando</translation>
    </message>
    <message>
        <source>Scheduled</source>
        <translation>Programado</translation>
    </message>
    <message>
        <source>%1: connected</source>
        <translation>%1: conectada</translation>
    </message>
    <message>
        <source>%1: connection lost, reconnecting</source>
        <translation>%1: conexión perdida, reconectando</translation>
    </message>
    <message>
        <source>%1: disconnected</source>
        <translation>%1: desconectada</translation>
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
        <translation>En el aire</translation>
    </message>
    <message>
        <source>Stream Time</source>
        <translation>Tiempo de transmisión</translation>
    </message>
    <message>
        <source>Stream Data</source>
        <translation>Datos de transmisión</translation>
    </message>
    <message>
        <source>Station is not offline</source>
        <translation>La emisora no está desconectada</translation>
    </message>
    <message>
        <source>Please disconnect the Station before disabling it.</source>
        <translation>Desconecte la emisora antes de desactivarla.</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Esperando</translation>
    </message>
</context>
<context>
    <name>StreamerWindow</name>
    <message>
        <source>ORVIX Station Manager</source>
        <translation>ORVIX Gestor de emisoras</translation>
    </message>
    <message>
        <source>Station List</source>
        <translation>Lista de emisoras</translation>
    </message>
    <message>
        <source>Sort by name (A-Z)</source>
        <translation>Ordenar por nombre (A-Z)</translation>
    </message>
    <message>
        <source>Sort stations by name (A-Z)</source>
        <translation>Ordenar emisoras por nombre (A-Z)</translation>
    </message>
    <message>
        <source>Sort by name (Z-A)</source>
        <translation>Ordenar por nombre (Z-A)</translation>
    </message>
    <message>
        <source>Sort stations by name (Z-A)</source>
        <translation>Ordenar emisoras por nombre (Z-A)</translation>
    </message>
    <message>
        <source>Stations</source>
        <translation>Emisoras</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Add new Station</source>
        <translation>Añadir nueva emisora</translation>
    </message>
    <message>
        <source>Add station</source>
        <translation>Añadir emisora</translation>
    </message>
    <message>
        <source>Duplicate Station</source>
        <translation>Duplicar emisora</translation>
    </message>
    <message>
        <source>Duplicate station</source>
        <translation>Duplicar emisora</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Delete selected Station</source>
        <translation>Eliminar la emisora seleccionada</translation>
    </message>
    <message>
        <source>Delete station</source>
        <translation>Eliminar emisora</translation>
    </message>
    <message>
        <source>Station Name</source>
        <translation>Nombre de la emisora</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Servidor</translation>
    </message>
    <message>
        <source>Select server</source>
        <translation>Seleccionar servidor</translation>
    </message>
    <message>
        <source>Open Server Manager</source>
        <translation>Abrir el gestor de servidores</translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation>Codificador</translation>
    </message>
    <message>
        <source>Select encoder</source>
        <translation>Seleccionar codificador</translation>
    </message>
    <message>
        <source>Open Encoder Manager</source>
        <translation>Abrir el gestor de codificadores</translation>
    </message>
    <message>
        <source>RTMP requires the AAC encoder. The selected encoder is not AAC — please choose an AAC encoder preset.</source>
        <translation>RTMP requiere el codificador AAC. El codificador seleccionado no es AAC: elija un preajuste de codificador AAC.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save &amp;&amp; Close</source>
        <translation>Guardar &amp;&amp; cerrar</translation>
    </message>
    <message>
        <source>Station %1: the server &quot;%2&quot; no longer exists; it now uses &quot;%3&quot;.</source>
        <translation>Emisora %1: el servidor «%2» ya no existe; ahora usa «%3».</translation>
    </message>
    <message>
        <source>Station %1: the encoder preset &quot;%2&quot; no longer exists; it now uses &quot;%3&quot;.</source>
        <translation>Emisora %1: el preajuste de codificador «%2» ya no existe; ahora usa «%3».</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Check the station before you save.</source>
        <translation>Compruebe la emisora antes de guardar.</translation>
    </message>
    <message>
        <source>New Station</source>
        <translation>Nueva emisora</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>At least one Station is required.</source>
        <translation>Se necesita al menos una emisora.</translation>
    </message>
    <message>
        <source>%1 deleted. Selected: %2</source>
        <translation>%1 eliminado. Seleccionado: %2</translation>
    </message>
    <message>
        <source>Station name cannot be empty.</source>
        <translation>El nombre de la emisora no puede estar vacío.</translation>
    </message>
    <message>
        <source>Station name %1 already exists.</source>
        <translation>El nombre de emisora %1 ya existe.</translation>
    </message>
    <message>
        <source>Making changes to Station settings is not allowed while streaming.</source>
        <translation>No se permite modificar los ajustes de las emisoras mientras se transmite.</translation>
    </message>
    <message>
        <source>The station settings could not be written to the settings file:

%1</source>
        <translation>No se pudieron escribir los ajustes de emisora en el archivo de ajustes:

%1</translation>
    </message>
</context>
<context>
    <name>TrackPropertiesDialog</name>
    <message>
        <source>Track Properties</source>
        <translation>Propiedades de la pista</translation>
    </message>
    <message>
        <source>Track properties</source>
        <translation>Propiedades de la pista</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Título:</translation>
    </message>
    <message>
        <source>Artist:</source>
        <translation>Artista:</translation>
    </message>
    <message>
        <source>Album:</source>
        <translation>Álbum:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Duración:</translation>
    </message>
    <message>
        <source>Codec:</source>
        <translation>Códec:</translation>
    </message>
    <message>
        <source>Sample Rate:</source>
        <translation>Frecuencia de muestreo:</translation>
    </message>
    <message>
        <source>Channels:</source>
        <translation>Canales:</translation>
    </message>
    <message>
        <source>Bit Depth:</source>
        <translation>Profundidad de bits:</translation>
    </message>
    <message>
        <source>File Size:</source>
        <translation>Tamaño del archivo:</translation>
    </message>
    <message>
        <source>Date Added:</source>
        <translation>Fecha de adición:</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Ruta:</translation>
    </message>
    <message>
        <source>Storage:</source>
        <translation>Almacenamiento:</translation>
    </message>
    <message>
        <source>Tags &amp;&amp; Comment</source>
        <translation>Etiquetas &amp;&amp; comentario</translation>
    </message>
    <message>
        <source>All library tags</source>
        <translation>Todas las etiquetas de la biblioteca</translation>
    </message>
    <message>
        <source>New Tag...</source>
        <translation>Nueva etiqueta...</translation>
    </message>
    <message>
        <source>Delete from Library...</source>
        <translation>Eliminar de la biblioteca...</translation>
    </message>
    <message>
        <source>→</source>
        <translation>→</translation>
    </message>
    <message>
        <source>Assign selected tags to this track</source>
        <translation>Asignar las etiquetas seleccionadas a esta pista</translation>
    </message>
    <message>
        <source>Assign selected tag to this track</source>
        <translation>Asignar la etiqueta seleccionada a esta pista</translation>
    </message>
    <message>
        <source>←</source>
        <translation>←</translation>
    </message>
    <message>
        <source>Unassign selected tags from this track</source>
        <translation>Desasignar las etiquetas seleccionadas de esta pista</translation>
    </message>
    <message>
        <source>Remove selected tag from this track</source>
        <translation>Quitar la etiqueta seleccionada de esta pista</translation>
    </message>
    <message>
        <source>This track&apos;s tags</source>
        <translation>Etiquetas de esta pista</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Comentario:</translation>
    </message>
    <message>
        <source>Cue Points</source>
        <translation>Puntos cue</translation>
    </message>
    <message>
        <source>Cue point waveform</source>
        <translation>Forma de onda de los puntos cue</translation>
    </message>
    <message>
        <source>Preview always plays on the monitor output only, never on air.</source>
        <translation>La vista previa siempre se reproduce solo en la salida de monitor, nunca en el aire.</translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation>Reproducir / Pausa</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Zoom: 100%</source>
        <translation>Zoom: 100%</translation>
    </message>
    <message>
        <source>Reset Zoom</source>
        <translation>Restablecer zoom</translation>
    </message>
    <message>
        <source>Reset the waveform zoom to show the whole track</source>
        <translation>Restablecer el zoom de la forma de onda para mostrar toda la pista</translation>
    </message>
    <message>
        <source>Cue points</source>
        <translation>Puntos cue</translation>
    </message>
    <message>
        <source>Cue position:</source>
        <translation>Posición del cue:</translation>
    </message>
    <message>
        <source>Cue position</source>
        <translation>Posición del cue</translation>
    </message>
    <message>
        <source>Cue color:</source>
        <translation>Color del cue:</translation>
    </message>
    <message>
        <source>Change color…</source>
        <translation>Cambiar color…</translation>
    </message>
    <message>
        <source>Add Cue…</source>
        <translation>Añadir cue…</translation>
    </message>
    <message>
        <source>Remove Cue</source>
        <translation>Quitar cue</translation>
    </message>
    <message>
        <source>Remove cue point</source>
        <translation>Quitar punto cue</translation>
    </message>
    <message>
        <source>Reset Start / End to Automatic</source>
        <translation>Restablecer inicio/fin a automático</translation>
    </message>
    <message>
        <source>Let ORVIX detect the Start and End cue points again instead of keeping the positions you set by hand</source>
        <translation>Hacer que ORVIX vuelva a detectar los puntos cue de inicio y fin en lugar de mantener las posiciones que fijó a mano</translation>
    </message>
    <message>
        <source>Loudness</source>
        <translation>Sonoridad</translation>
    </message>
    <message>
        <source>Integrated:</source>
        <translation>Integrada:</translation>
    </message>
    <message>
        <source>True-peak:</source>
        <translation>Pico real:</translation>
    </message>
    <message>
        <source>Re-measure</source>
        <translation>Volver a medir</translation>
    </message>
    <message>
        <source>Re-measure loudness</source>
        <translation>Volver a medir la sonoridad</translation>
    </message>
    <message>
        <source>Save &amp;&amp; Close</source>
        <translation>Guardar &amp;&amp; cerrar</translation>
    </message>
    <message>
        <source>Web URL</source>
        <translation>URL web</translation>
    </message>
    <message>
        <source>Played from original location</source>
        <translation>Se reproduce desde la ubicación original</translation>
    </message>
    <message>
        <source>Copied into the library</source>
        <translation>Copiada a la biblioteca</translation>
    </message>
    <message>
        <source>Not measured</source>
        <translation>Sin medir</translation>
    </message>
    <message>
        <source>Silent (-70 LUFS)</source>
        <translation>Silencio (-70 LUFS)</translation>
    </message>
    <message>
        <source>Silent</source>
        <translation>Silencio</translation>
    </message>
    <message>
        <source>New Tag</source>
        <translation>Nueva etiqueta</translation>
    </message>
    <message>
        <source>Tag name:</source>
        <translation>Nombre de la etiqueta:</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Failed to create tag.</source>
        <translation>No se pudo crear la etiqueta.</translation>
    </message>
    <message>
        <source>Permanently delete the tag &quot;%1&quot; from the library?
This will remove it from all tracks.</source>
        <translation>¿Eliminar definitivamente la etiqueta «%1» de la biblioteca?
Se quitará de todas las pistas.</translation>
    </message>
    <message numerus="yes">
        <source>Permanently delete %n selected tag(s) from the library?
This will remove them from all tracks.</source>
        <translation>
            <numerusform>¿Eliminar definitivamente %n etiqueta seleccionada de la biblioteca?
Se quitará de todas las pistas.</numerusform>
            <numerusform>¿Eliminar definitivamente %n etiquetas seleccionadas de la biblioteca?
Se quitarán de todas las pistas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete Tags from Library</source>
        <translation>Eliminar etiquetas de la biblioteca</translation>
    </message>
    <message numerus="yes">
        <source>Failed to delete %n tag(s) from the library: %1</source>
        <translation>
            <numerusform>No se pudo eliminar %n etiqueta de la biblioteca: %1</numerusform>
            <numerusform>No se pudieron eliminar %n etiquetas de la biblioteca: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Cue Color</source>
        <translation>Color del cue</translation>
    </message>
    <message>
        <source>Custom Cue...</source>
        <translation>Cue personalizado...</translation>
    </message>
    <message>
        <source>New Custom Cue</source>
        <translation>Nuevo cue personalizado</translation>
    </message>
    <message>
        <source>Cue name:</source>
        <translation>Nombre del cue:</translation>
    </message>
    <message>
        <source>Custom Cue</source>
        <translation>Cue personalizado</translation>
    </message>
    <message>
        <source>Cannot Delete</source>
        <translation>No se puede eliminar</translation>
    </message>
    <message>
        <source>The Start and End cue points cannot be deleted. Drag the marker or use the position field above to move them instead.</source>
        <translation>Los puntos cue de inicio y fin no se pueden eliminar. Arrastre el marcador o use el campo de posición de arriba para moverlos.</translation>
    </message>
    <message>
        <source>Zoom: %1%</source>
        <translation>Zoom: %1%</translation>
    </message>
    <message>
        <source>Warning:
The Start and End cue points are ignored during deck playback because &quot;Start deck playback at Start cue point&quot; and &quot;Stop deck playback at End cue point&quot; are disabled in Settings.</source>
        <translation>Aviso:
Los puntos cue de inicio y fin se ignoran en la reproducción del deck porque «Iniciar la reproducción del deck en el punto cue de inicio» y «Detener la reproducción del deck en el punto cue de fin» están desactivados en los Ajustes.</translation>
    </message>
    <message>
        <source>Warning:
The End cue point is ignored during deck playback because &quot;Stop deck playback at End cue point&quot; is disabled in Settings.</source>
        <translation>Aviso:
El punto cue de fin se ignora en la reproducción del deck porque «Detener la reproducción del deck en el punto cue de fin» está desactivado en los Ajustes.</translation>
    </message>
    <message>
        <source>Warning:
The Start cue point is ignored during deck playback because &quot;Start deck playback at Start cue point&quot; is disabled in Settings.</source>
        <translation>Aviso:
El punto cue de inicio se ignora en la reproducción del deck porque «Iniciar la reproducción del deck en el punto cue de inicio» está desactivado en los Ajustes.</translation>
    </message>
    <message>
        <source>Preview Unavailable</source>
        <translation>Vista previa no disponible</translation>
    </message>
    <message>
        <source>Preview playback requires a monitor device to be selected in the audio settings.</source>
        <translation>La vista previa requiere que haya un dispositivo de monitor seleccionado en los ajustes de audio.</translation>
    </message>
    <message>
        <source>Measuring...</source>
        <translation>Midiendo...</translation>
    </message>
    <message>
        <source>Measurement failed</source>
        <translation>Falló la medición</translation>
    </message>
</context>
<context>
    <name>TrackPropertiesEditor</name>
    <message>
        <source>Analyzing Track &quot;%1&quot; ...</source>
        <translation>Analizando la pista «%1» ...</translation>
    </message>
    <message>
        <source>Analyzing Track &quot;%1&quot; ... completed.</source>
        <translation>Analizando la pista «%1» ... completado.</translation>
    </message>
    <message>
        <source>tags</source>
        <translation>etiquetas</translation>
    </message>
    <message>
        <source>comment</source>
        <translation>comentario</translation>
    </message>
    <message>
        <source>cue points</source>
        <translation>puntos cue</translation>
    </message>
    <message>
        <source>Could not store the %1 of &quot;%2&quot; in the library.</source>
        <translation>No se pudo guardar en la biblioteca: %1 de «%2».</translation>
    </message>
</context>
<context>
    <name>UpdateManager</name>
    <message>
        <source>No Update Available</source>
        <translation>No hay actualizaciones disponibles</translation>
    </message>
    <message>
        <source>You are using the latest version of %1.</source>
        <translation>Está usando la última versión de %1.</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Actualización disponible</translation>
    </message>
    <message>
        <source>A new version of %1 is available!

</source>
        <translation>¡Hay una nueva versión de %1 disponible!

</translation>
    </message>
    <message>
        <source>Your version: %1
</source>
        <translation>Su versión: %1
</translation>
    </message>
    <message>
        <source>New version: %1
</source>
        <translation>Nueva versión: %1
</translation>
    </message>
    <message>
        <source>Changes:</source>
        <translation>Cambios:</translation>
    </message>
    <message>
        <source>Would you like to download the update?</source>
        <translation>¿Quiere descargar la actualización?</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Version %1:</source>
        <translation>Versión %1:</translation>
    </message>
</context>
<context>
    <name>Vst3EditorWindow</name>
    <message>
        <source> - ORVIX VST3 Editor</source>
        <translation> - ORVIX Editor VST3</translation>
    </message>
</context>
<context>
    <name>Vst3PluginHost</name>
    <message>
        <source>it is an instrument, not an effect</source>
        <translation>es un instrumento, no un efecto</translation>
    </message>
    <message>
        <source>it has no main audio input and output</source>
        <translation>no tiene entrada ni salida de audio principal</translation>
    </message>
    <message>
        <source>its audio ports carry control voltages only</source>
        <translation>sus puertos de audio solo llevan tensiones de control</translation>
    </message>
    <message>
        <source>it takes more than two channels</source>
        <translation>necesita más de dos canales</translation>
    </message>
</context>
<context>
    <name>Vst3RackService</name>
    <message>
        <source>VST3 plugin not loaded</source>
        <translation>Plugin VST3 no cargado</translation>
    </message>
    <message>
        <source>ORVIX crashed while it loaded the VST3 plugin &quot;%1&quot; the last time.

The plugin stays in the plugin list of the Audio Effects window but is not loaded any more. To try it again, remove it from the list and add it again.</source>
        <translation>ORVIX se bloqueó la última vez que cargó el plugin VST3 «%1».

El plugin permanece en la lista de plugins de la ventana Efectos de audio, pero ya no se carga. Para volver a probarlo, quítelo de la lista y añádalo de nuevo.</translation>
    </message>
    <message>
        <source>ORVIX crashed inside the VST3 plugin &quot;%1&quot; while it was running the last time.

The plugin stays in the plugin list of the Audio Effects window but is not loaded any more. To try it again, remove it from the list and add it again.</source>
        <translation>ORVIX se bloqueó la última vez dentro del plugin VST3 «%1» mientras estaba en funcionamiento.

El plugin permanece en la lista de plugins de la ventana Efectos de audio, pero ya no se carga. Para volver a probarlo, quítelo de la lista y añádalo de nuevo.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2</source>
        <translation>«%1»: %2</translation>
    </message>
    <message>
        <source>These VST3 plugins of the audio effects rack are not active, and the sound passes them by:

%1</source>
        <translation>Estos plugins VST3 del rack de efectos de audio no están activos y el sonido pasa sin ellos:

%1</translation>
    </message>
    <message>
        <source>VST3 plugin not active</source>
        <translation>Plugin VST3 no activo</translation>
    </message>
    <message>
        <source>VST3 plugin too slow</source>
        <translation>Plugin VST3 demasiado lento</translation>
    </message>
    <message>
        <source>These VST3 plugins took longer than real time, and the broadcast lost audio while they ran:

%1

They are switched off, and the sound passes them by. Tick one in the Audio Effects window to try it again.</source>
        <translation>Estos plugins VST3 tardaron más que el tiempo real, y la emisión perdió audio mientras funcionaban:

%1

Están desactivados y el sonido pasa sin ellos. Marque uno en la ventana Efectos de audio para probarlo de nuevo.</translation>
    </message>
    <message>
        <source>VST3 plugin sent broken audio</source>
        <translation>Un plugin VST3 envió audio dañado</translation>
    </message>
    <message>
        <source>These VST3 plugins sent samples that are not numbers or far beyond full scale:

%1

The sound after them goes on: those samples are replaced by silence. A plugin that keeps sending them stays silent: switch it off in the Audio Effects window.</source>
        <translation>Estos plugins VST3 enviaron muestras que no son números o que superan con creces la escala completa:

%1

El sonido que sigue continúa: esas muestras se sustituyen por silencio. Un plugin que siga enviándolas queda en silencio: desactívelo en la ventana Efectos de audio.</translation>
    </message>
    <message>
        <source>VST3 plugin does not return</source>
        <translation>El plugin VST3 no vuelve</translation>
    </message>
    <message>
        <source>The VST3 plugin %1 does not return from processing and holds the audio thread. No audio reaches the stations and the recording, which keeps what it has so far. Save your work and restart ORVIX.</source>
        <translation>El plugin VST3 %1 no vuelve del procesamiento y retiene el hilo de audio. No llega audio a las emisoras ni a la grabación, que conserva lo que tiene hasta ahora. Guarde su trabajo y reinicie ORVIX.</translation>
    </message>
    <message>
        <source>VST3 plugin editor left closed</source>
        <translation>El editor del plugin VST3 se deja cerrado</translation>
    </message>
    <message>
        <source>The editor of the VST3 plugin &quot;%1&quot; did not open the last time: ORVIX was ended while it waited for it.

The plugin runs, but its editor is left closed. To try it again, select the plugin in the Audio Effects window and click Show.</source>
        <translation>El editor del plugin VST3 «%1» no se abrió la última vez: ORVIX se cerró mientras lo esperaba.

El plugin funciona, pero su editor se deja cerrado. Para volver a probarlo, seleccione el plugin en la ventana Efectos de audio y haga clic en Mostrar.</translation>
    </message>
    <message>
        <source>The VST3 plugin &quot;%1&quot; did not return from a call the last time (%2), and ORVIX was ended while it waited for it.

The plugin stays in the plugin list of the Audio Effects window but is not loaded any more. To try it again, remove it from the list and add it again.</source>
        <translation>El plugin VST3 «%1» no volvió de una llamada la última vez (%2), y ORVIX se cerró mientras lo esperaba.

El plugin permanece en la lista de plugins de la ventana Efectos de audio, pero ya no se carga. Para volver a probarlo, quítelo de la lista y añádalo de nuevo.</translation>
    </message>
    <message>
        <source>ORVIX froze while it loaded the VST3 plugin &quot;%1&quot; the last time (%2), and was ended while it waited for it.

The plugin stays in the plugin list of the Audio Effects window but is not loaded any more. To try it again, remove it from the list and add it again.</source>
        <translation>ORVIX se quedó colgado la última vez que cargó el plugin VST3 «%1» (%2), y se cerró mientras lo esperaba.

El plugin permanece en la lista de plugins de la ventana Efectos de audio, pero ya no se carga. Para volver a probarlo, quítelo de la lista y añádalo de nuevo.</translation>
    </message>
    <message>
        <source>The editor of the VST3 plugin &quot;%1&quot; stopped answering the last time: it did not return from a call of its own, and ORVIX was ended while it waited for it.

The plugin runs, but its editor is left closed. To try it again, select the plugin in the Audio Effects window and click Show.</source>
        <translation>El editor del plugin VST3 «%1» dejó de responder la última vez: no volvió de una llamada propia, y ORVIX se cerró mientras lo esperaba.

El plugin funciona, pero su editor se deja cerrado. Para volver a probarlo, seleccione el plugin en la ventana Efectos de audio y haga clic en Mostrar.</translation>
    </message>
</context>
<context>
    <name>WebRemotePairing</name>
    <message>
        <source>Not connected.</source>
        <translation>Sin conexión.</translation>
    </message>
    <message>
        <source>Waiting for you to create your account in the browser. ORVIX is then paired by itself.</source>
        <translation>Esperando a que cree su cuenta en el navegador. Después ORVIX se vinculará por sí solo.</translation>
    </message>
    <message>
        <source>ORVIX could not reach the server (%1). Create your account in the browser and enter the pairing code shown there.</source>
        <translation>ORVIX no pudo contactar con el servidor (%1). Cree su cuenta en el navegador e introduzca el código de vinculación que aparece allí.</translation>
    </message>
    <message>
        <source>ORVIX was not paired because no account was created in time. Press the button again or enter a pairing code.</source>
        <translation>ORVIX no se vinculó porque no se creó ninguna cuenta a tiempo. Pulse de nuevo el botón o introduzca un código de vinculación.</translation>
    </message>
    <message>
        <source>ORVIX Remote</source>
        <translation>ORVIX Remote</translation>
    </message>
    <message>
        <source>ORVIX could not be paired.

%1</source>
        <translation>No se pudo vincular ORVIX.

%1</translation>
    </message>
    <message>
        <source>The web remote settings could not be saved. The pairing may be lost at the next start.

%1</source>
        <translation>No se pudieron guardar los ajustes de ORVIX Remote. La vinculación puede perderse en el próximo inicio.

%1</translation>
    </message>
</context>
<context>
    <name>WebRemoteRelayClient</name>
    <message>
        <source>Not paired</source>
        <translation>Sin vincular</translation>
    </message>
    <message>
        <source>Connecting to the ORVIX Remote server...</source>
        <translation>Conectando con el servidor de ORVIX Remote...</translation>
    </message>
    <message>
        <source>Ready. ORVIX can be controlled with ORVIX Remote.</source>
        <translation>Listo. ORVIX se puede controlar con ORVIX Remote.</translation>
    </message>
    <message>
        <source>Waiting for your account</source>
        <translation>Esperando a su cuenta</translation>
    </message>
    <message>
        <source>The server did not answer</source>
        <translation>El servidor no respondió</translation>
    </message>
    <message>
        <source>The server sent an incomplete answer</source>
        <translation>El servidor envió una respuesta incompleta</translation>
    </message>
    <message>
        <source>Too many attempts. Please try again later.</source>
        <translation>Demasiados intentos. Vuelva a intentarlo más tarde.</translation>
    </message>
    <message>
        <source>The address of the server is empty.</source>
        <translation>La dirección del servidor está vacía.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid server address.</source>
        <translation>«%1» no es una dirección de servidor válida.</translation>
    </message>
    <message>
        <source>The server address has to start with https://</source>
        <translation>La dirección del servidor debe empezar por https://</translation>
    </message>
    <message>
        <source>The server %1 was not found</source>
        <translation>No se encontró el servidor %1</translation>
    </message>
    <message>
        <source>The certificate of the server is not valid</source>
        <translation>El certificado del servidor no es válido</translation>
    </message>
    <message>
        <source>The connection was lost</source>
        <translation>Se perdió la conexión</translation>
    </message>
    <message>
        <source>The server closed the connection (%1)</source>
        <translation>El servidor cerró la conexión (%1)</translation>
    </message>
    <message>
        <source>Not connected. %1. ORVIX keeps trying.</source>
        <translation>Sin conexión. %1. ORVIX sigue intentándolo.</translation>
    </message>
    <message>
        <source>The connection to the server was lost.</source>
        <translation>Se perdió la conexión con el servidor.</translation>
    </message>
    <message>
        <source>The pairing code is not valid or has expired.</source>
        <translation>El código de vinculación no es válido o ha caducado.</translation>
    </message>
    <message>
        <source>This account has reached its number of ORVIX instances. Remove one first.</source>
        <translation>Esta cuenta ha alcanzado su número de instancias de ORVIX. Quite una primero.</translation>
    </message>
    <message>
        <source>Your account is blocked. Please contact %1.</source>
        <translation>Su cuenta está bloqueada. Póngase en contacto con %1.</translation>
    </message>
    <message>
        <source>ORVIX Remote does not know this ORVIX any more. If you removed it on the website, press Unpair and pair it again. Otherwise ORVIX keeps trying.</source>
        <translation>ORVIX Remote ya no reconoce este ORVIX. Si lo quitó en el sitio web, pulse «Desvincular» y vuelva a vincularlo. De lo contrario, ORVIX sigue intentándolo.</translation>
    </message>
    <message>
        <source>The server is busy at the moment. Please try again in a few minutes.</source>
        <translation>El servidor está ocupado en este momento. Vuelva a intentarlo en unos minutos.</translation>
    </message>
    <message>
        <source>Too many QR codes. Please try again later.</source>
        <translation>Demasiados códigos QR. Vuelva a intentarlo más tarde.</translation>
    </message>
    <message>
        <source>No QR code could be made (%1).</source>
        <translation>No se pudo generar ningún código QR (%1).</translation>
    </message>
    <message>
        <source>Your mobile device is logged in.</source>
        <translation>Su dispositivo móvil ha iniciado sesión.</translation>
    </message>
    <message>
        <source>Your mobile device is logged in already.</source>
        <translation>Su dispositivo móvil ya ha iniciado sesión.</translation>
    </message>
    <message>
        <source>The login was cancelled on the device.</source>
        <translation>El inicio de sesión se canceló en el dispositivo.</translation>
    </message>
    <message>
        <source>The time to allow the login is over.</source>
        <translation>Se acabó el tiempo para permitir el inicio de sesión.</translation>
    </message>
    <message>
        <source>The QR code has expired.</source>
        <translation>El código QR ha caducado.</translation>
    </message>
    <message>
        <source>The server did not answer.</source>
        <translation>El servidor no respondió.</translation>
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
        <translation>Controle ORVIX desde cualquier lugar con su teléfono, tableta u ordenador.</translation>
    </message>
    <message>
        <source>Or enter a pairing code from your account:</source>
        <translation>O introduzca un código de vinculación de su cuenta:</translation>
    </message>
    <message>
        <source>Pairing code of ORVIX Remote</source>
        <translation>Código de vinculación de ORVIX Remote</translation>
    </message>
    <message>
        <source>Pair</source>
        <translation>Vincular</translation>
    </message>
    <message>
        <source>Paired with your account</source>
        <translation>Vinculado con su cuenta</translation>
    </message>
    <message>
        <source>●</source>
        <translation>●</translation>
    </message>
    <message>
        <source>Open ORVIX Remote</source>
        <translation>Abrir ORVIX Remote</translation>
    </message>
    <message>
        <source>Opens ORVIX Remote in your browser.</source>
        <translation>Abre ORVIX Remote en su navegador.</translation>
    </message>
    <message>
        <source>Unpair</source>
        <translation>Desvincular</translation>
    </message>
    <message>
        <source>Log in on a mobile device</source>
        <translation>Iniciar sesión en un dispositivo móvil</translation>
    </message>
    <message>
        <source>Scan a QR code with your mobile device to log in to ORVIX Remote there, without typing your password.</source>
        <translation>Escanee un código QR con su dispositivo móvil para iniciar sesión allí en ORVIX Remote sin escribir su contraseña.</translation>
    </message>
    <message>
        <source>Show QR code</source>
        <translation>Mostrar código QR</translation>
    </message>
    <message>
        <source>Shows a QR code. Scan it with your mobile device to log in to ORVIX Remote there.</source>
        <translation>Muestra un código QR. Escanéelo con su dispositivo móvil para iniciar sesión allí en ORVIX Remote.</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Permitir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>

Test build: the server is %1</source>
        <translation>

Versión de prueba: el servidor es %1</translation>
    </message>
    <message>
        <source>Paired with the account %1</source>
        <translation>Vinculado con la cuenta %1</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Sin conexión</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Conectando</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>One moment...</source>
        <translation>Un momento...</translation>
    </message>
    <message>
        <source>Scan the QR code with the camera of your mobile device. ORVIX then asks you to allow the login.

The code is valid for 2 minutes. Do not show it on a shared screen or in a video.</source>
        <translation>Escanee el código QR con la cámara de su dispositivo móvil. Después ORVIX le pedirá que permita el inicio de sesión.

El código es válido durante 2 minutos. No lo muestre en una pantalla compartida ni en un vídeo.</translation>
    </message>
    <message>
        <source>A device scanned the QR code and wants to log in to your account.

Allow the login only if your mobile device shows the number %1.</source>
        <translation>Un dispositivo ha escaneado el código QR y quiere iniciar sesión en su cuenta.

Permita el inicio de sesión solo si su dispositivo móvil muestra el número %1.</translation>
    </message>
    <message>
        <source>A device scanned the QR code and wants to log in to the account %1.

Allow the login only if your mobile device shows the number %2.</source>
        <translation>Un dispositivo ha escaneado el código QR y quiere iniciar sesión en la cuenta %1.

Permita el inicio de sesión solo si su dispositivo móvil muestra el número %2.</translation>
    </message>
    <message>
        <source>Allowed. Continue on your mobile device.</source>
        <translation>Permitido. Continúe en su dispositivo móvil.</translation>
    </message>
    <message>
        <source>Log in another device</source>
        <translation>Iniciar sesión en otro dispositivo</translation>
    </message>
    <message>
        <source>Please enter a pairing code from your account.</source>
        <translation>Introduzca un código de vinculación de su cuenta.</translation>
    </message>
    <message>
        <source>Unpair ORVIX?

It can no longer be controlled remotely until it is paired again.</source>
        <translation>¿Desvincular ORVIX?

Ya no se podrá controlar a distancia hasta que se vuelva a vincular.</translation>
    </message>
    <message>
        <source>The QR code is shown. %1</source>
        <translation>Se muestra el código QR. %1</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Could not create instance directory:
%1</source>
        <translation>No se pudo crear el directorio de instancia:
%1</translation>
    </message>
    <message>
        <source>The ORVIX that runs there waits for the VST3 plugin &quot;%1&quot;, which has not returned from its call (%2). If it does not answer, end that ORVIX process: its next start leaves the plugin out.</source>
        <translation>El ORVIX que se ejecuta allí espera al plugin VST3 «%1», que no ha vuelto de su llamada (%2). Si no responde, finalice ese proceso de ORVIX: en su próximo inicio dejará fuera el plugin.</translation>
    </message>
</context>
<context>
    <name>streamerWidget</name>
    <message>
        <source>Streamer Name</source>
        <translation>Nombre del streamer</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>Connect this Station</source>
        <translation>Conectar esta emisora</translation>
    </message>
    <message>
        <source>Connect this station</source>
        <translation>Conectar esta emisora</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Desconectar</translation>
    </message>
    <message>
        <source>Disconnect this Station</source>
        <translation>Desconectar esta emisora</translation>
    </message>
    <message>
        <source>Disconnect this station</source>
        <translation>Desconectar esta emisora</translation>
    </message>
    <message>
        <source>Stream Time</source>
        <translation>Tiempo de transmisión</translation>
    </message>
    <message>
        <source>Listeners</source>
        <translation>Oyentes</translation>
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
