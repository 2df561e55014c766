<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>APVst3FxNode</name>
    <message>
        <source>a plugin</source>
        <translation>um plugin</translation>
    </message>
    <message>
        <source>the effects rack is held up by %1, which does not return</source>
        <translation>o rack de efeitos está travado por %1, que não retorna</translation>
    </message>
    <message>
        <source>it refused the processing set-up</source>
        <translation>recusou a configuração do processamento</translation>
    </message>
    <message>
        <source>it refused to be activated</source>
        <translation>recusou ser ativado</translation>
    </message>
    <message>
        <source>it refused to start processing</source>
        <translation>recusou iniciar o processamento</translation>
    </message>
    <message>
        <source>too slow for real time</source>
        <translation>lento demais para tempo real</translation>
    </message>
    <message>
        <source>holds the audio thread and does not return</source>
        <translation>prende a thread de áudio e não retorna</translation>
    </message>
</context>
<context>
    <name>AudioChainService</name>
    <message>
        <source>Device %1 could not be initialized.</source>
        <translation>Não foi possível inicializar o dispositivo %1.</translation>
    </message>
    <message>
        <source>Failed to start audio device</source>
        <translation>Falha ao iniciar o dispositivo de áudio</translation>
    </message>
    <message>
        <source>Failed to start audio input</source>
        <translation>Falha ao iniciar a entrada de áudio</translation>
    </message>
    <message>
        <source>Failed to start audio output</source>
        <translation>Falha ao iniciar a saída de áudio</translation>
    </message>
    <message>
        <source>an effect</source>
        <translation>um efeito</translation>
    </message>
    <message>
        <source>Audio settings not applied</source>
        <translation>Configurações de áudio não aplicadas</translation>
    </message>
    <message>
        <source>The audio processing cannot be set up again: the VST3 plugin %1 does not return from processing and holds the audio thread. No audio reaches the stations and the recording. Save your work and restart ORVIX.</source>
        <translation>O processamento de áudio não pode ser configurado novamente: o plugin VST3 %1 não retorna do processamento e prende a thread de áudio. Nenhum áudio chega às estações e à gravação. Salve seu trabalho e reinicie o ORVIX.</translation>
    </message>
</context>
<context>
    <name>AudioDeviceRecovery</name>
    <message>
        <source>Audio Device Lost</source>
        <translation>Dispositivo de áudio perdido</translation>
    </message>
    <message>
        <source>%1 stopped answering (its audio server may have gone away). The stations and the recording go on with silence; ORVIX opens the device again as soon as it is back.</source>
        <translation>%1 parou de responder (o servidor de áudio dele pode ter sido encerrado). As estações e a gravação continuam com silêncio; o ORVIX abre o dispositivo novamente assim que ele voltar.</translation>
    </message>
    <message>
        <source>%1 cannot be opened again without a restart of ORVIX (%2).</source>
        <translation>Não é possível abrir %1 novamente sem reiniciar o ORVIX (%2).</translation>
    </message>
    <message>
        <source>%1 lacks the channels picked for %2 (%3). %2 stays silent; ORVIX joins it as soon as they appear.</source>
        <translation>Faltam em %1 os canais escolhidos para %2 (%3). %2 fica em silêncio; o ORVIX o conecta assim que eles aparecerem.</translation>
    </message>
    <message>
        <source>Audio Channels Missing</source>
        <translation>Canais de áudio ausentes</translation>
    </message>
    <message>
        <source>Audio Server Stalled</source>
        <translation>Servidor de áudio parado</translation>
    </message>
    <message>
        <source>The %1 audio server has stopped running (stopped or hung): no audio comes from %2. The stations and the recording go on with silence until it runs again.</source>
        <translation>O servidor de áudio %1 parou de funcionar (parado ou travado): não vem áudio de %2. As estações e a gravação continuam com silêncio até que ele volte a funcionar.</translation>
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
        <translation>Pesquisar na biblioteca de áudio...</translation>
    </message>
    <message>
        <source>Audio library</source>
        <translation>Biblioteca de áudio</translation>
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
        <translation>Duração</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Caminho</translation>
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
        <translation>Comentário</translation>
    </message>
    <message>
        <source>Audio library actions</source>
        <translation>Ações da biblioteca de áudio</translation>
    </message>
    <message>
        <source>Audio library menu</source>
        <translation>Menu da biblioteca de áudio</translation>
    </message>
    <message>
        <source>Audio Library</source>
        <translation>Biblioteca de áudio</translation>
    </message>
    <message>
        <source>Select all visible tracks</source>
        <translation>Selecionar todas as faixas visíveis</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>Deselect all tracks</source>
        <translation>Desmarcar todas as faixas</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Desmarcar tudo</translation>
    </message>
    <message>
        <source>Add selected tracks to the show list</source>
        <translation>Adicionar as faixas selecionadas ao roteiro</translation>
    </message>
    <message>
        <source>Add Selected to Show</source>
        <translation>Adicionar seleção ao programa</translation>
    </message>
    <message>
        <source>0 tracks | Total: 00:00</source>
        <translation>0 faixas | Total: 00:00</translation>
    </message>
    <message>
        <source>Metadata scan progress</source>
        <translation>Progresso da leitura de metadados</translation>
    </message>
    <message>
        <source>Remove selected tracks from audio library</source>
        <translation>Remover as faixas selecionadas da biblioteca de áudio</translation>
    </message>
    <message>
        <source>Locate...</source>
        <translation>Localizar...</translation>
    </message>
    <message>
        <source>Remove from Library...</source>
        <translation>Remover da biblioteca...</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Dispensar</translation>
    </message>
    <message numerus="yes">
        <source>%n track(s) can&apos;t be found.</source>
        <translation>
            <numerusform>%n faixa não encontrada.</numerusform>
            <numerusform>%n faixas não encontradas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Your library is empty.</source>
        <translation>Sua biblioteca está vazia.</translation>
    </message>
    <message>
        <source>Drag music files or folders here, or use Audio Library ▸ Add Files... / Add Folder...</source>
        <translation>Arraste arquivos ou pastas de música para cá, ou use Biblioteca de áudio ▸ Adicionar arquivos... / Adicionar pasta...</translation>
    </message>
    <message>
        <source>Loaded on Deck A and Deck B</source>
        <translation>Carregada no Deck A e no Deck B</translation>
    </message>
    <message>
        <source>Loaded on Deck A</source>
        <translation>Carregada no Deck A</translation>
    </message>
    <message>
        <source>Loaded on Deck B</source>
        <translation>Carregada no Deck B</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sem título</translation>
    </message>
    <message>
        <source>%1 by %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>loaded on Deck A and Deck B</source>
        <translation>carregada no Deck A e no Deck B</translation>
    </message>
    <message>
        <source>loaded on Deck A</source>
        <translation>carregada no Deck A</translation>
    </message>
    <message>
        <source>loaded on Deck B</source>
        <translation>carregada no Deck B</translation>
    </message>
    <message>
        <source>file missing</source>
        <translation>arquivo ausente</translation>
    </message>
</context>
<context>
    <name>AudioSettingsPage</name>
    <message>
        <source>Audio Settings</source>
        <translation>Configurações de áudio</translation>
    </message>
    <message>
        <source>Audio Devices</source>
        <translation>Dispositivos de áudio</translation>
    </message>
    <message>
        <source>Sample Rate</source>
        <translation>Taxa de amostragem</translation>
    </message>
    <message>
        <source>Buffer Size</source>
        <translation>Tamanho do buffer</translation>
    </message>
    <message>
        <source>Update device lists</source>
        <translation>Atualizar listas de dispositivos</translation>
    </message>
    <message>
        <source>Search the audio devices again (hold Shift to probe every device anew)</source>
        <translation>Procurar os dispositivos de áudio novamente (segure Shift para testar cada dispositivo de novo)</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Nome do dispositivo</translation>
    </message>
    <message>
        <source>Left Ch.</source>
        <translation>Can. esq.</translation>
    </message>
    <message>
        <source>Right Ch.</source>
        <translation>Can. dir.</translation>
    </message>
    <message>
        <source>Input 1:</source>
        <translation>Entrada 1:</translation>
    </message>
    <message>
        <source>Select input device 1</source>
        <translation>Selecionar o dispositivo de entrada 1</translation>
    </message>
    <message>
        <source>Input 1 device</source>
        <translation>Dispositivo da entrada 1</translation>
    </message>
    <message>
        <source>Select left channel number for input device 1</source>
        <translation>Selecionar o número do canal esquerdo do dispositivo de entrada 1</translation>
    </message>
    <message>
        <source>Input 1 left channel</source>
        <translation>Canal esquerdo da entrada 1</translation>
    </message>
    <message>
        <source>Select right channel number for input device 1</source>
        <translation>Selecionar o número do canal direito do dispositivo de entrada 1</translation>
    </message>
    <message>
        <source>Input 1 right channel</source>
        <translation>Canal direito da entrada 1</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>Mono</translation>
    </message>
    <message>
        <source>Sum left and right channels of input device 1 to mono</source>
        <translation>Somar em mono os canais esquerdo e direito do dispositivo de entrada 1</translation>
    </message>
    <message>
        <source>Input 1 mono</source>
        <translation>Entrada 1 mono</translation>
    </message>
    <message>
        <source>Input 2:</source>
        <translation>Entrada 2:</translation>
    </message>
    <message>
        <source>Select input device 2</source>
        <translation>Selecionar o dispositivo de entrada 2</translation>
    </message>
    <message>
        <source>Input 2 device</source>
        <translation>Dispositivo da entrada 2</translation>
    </message>
    <message>
        <source>Select left channel number for input device 2</source>
        <translation>Selecionar o número do canal esquerdo do dispositivo de entrada 2</translation>
    </message>
    <message>
        <source>Input 2 left channel</source>
        <translation>Canal esquerdo da entrada 2</translation>
    </message>
    <message>
        <source>Select right channel number for input device 2</source>
        <translation>Selecionar o número do canal direito do dispositivo de entrada 2</translation>
    </message>
    <message>
        <source>Input 2 right channel</source>
        <translation>Canal direito da entrada 2</translation>
    </message>
    <message>
        <source>Sum left and right channels of input device 2 to mono</source>
        <translation>Somar em mono os canais esquerdo e direito do dispositivo de entrada 2</translation>
    </message>
    <message>
        <source>Input 2 mono</source>
        <translation>Entrada 2 mono</translation>
    </message>
    <message>
        <source>Monitor:</source>
        <translation>Monitor:</translation>
    </message>
    <message>
        <source>Select monitor device</source>
        <translation>Selecionar o dispositivo de monitor</translation>
    </message>
    <message>
        <source>Monitor device</source>
        <translation>Dispositivo de monitor</translation>
    </message>
    <message>
        <source>Select left channel number for monitor device</source>
        <translation>Selecionar o número do canal esquerdo do dispositivo de monitor</translation>
    </message>
    <message>
        <source>Monitor left channel</source>
        <translation>Canal esquerdo do monitor</translation>
    </message>
    <message>
        <source>Select right channel number for monitor device</source>
        <translation>Selecionar o número do canal direito do dispositivo de monitor</translation>
    </message>
    <message>
        <source>Monitor right channel</source>
        <translation>Canal direito do monitor</translation>
    </message>
    <message>
        <source>Enable ASIO support</source>
        <translation>Ativar suporte a ASIO</translation>
    </message>
    <message>
        <source>Use the ASIO host API for audio devices</source>
        <translation>Usar a API de host ASIO para dispositivos de áudio</translation>
    </message>
    <message>
        <source>Channel mode (Mono/Stereo) for the streaming and recording encoders</source>
        <translation>Modo de canais (mono/estéreo) dos encoders de transmissão e gravação</translation>
    </message>
    <message>
        <source>Channel Mode</source>
        <translation>Modo de canais</translation>
    </message>
    <message>
        <source>Streaming output</source>
        <translation>Saída de transmissão</translation>
    </message>
    <message>
        <source>Recording output</source>
        <translation>Saída de gravação</translation>
    </message>
    <message>
        <source>Select whether the streaming encoders should produce a Mono or Stereo signal</source>
        <translation>Escolha se os encoders de transmissão devem gerar um sinal mono ou estéreo</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Estéreo</translation>
    </message>
    <message>
        <source>Select whether the recording encoder should produce a Mono or Stereo signal</source>
        <translation>Escolha se o encoder de gravação deve gerar um sinal mono ou estéreo</translation>
    </message>
    <message>
        <source>Enable/Disable auto ducking</source>
        <translation>Ativar/desativar o ducking automático</translation>
    </message>
    <message>
        <source>Enable Auto Ducking</source>
        <translation>Ativar ducking automático</translation>
    </message>
    <message>
        <source>Select which signal Input device 2 should duck</source>
        <translation>Escolha qual sinal o dispositivo de entrada 2 deve atenuar</translation>
    </message>
    <message>
        <source>Input Device 2 ducks</source>
        <translation>O dispositivo de entrada 2 atenua</translation>
    </message>
    <message>
        <source>Input Device 1</source>
        <translation>Dispositivo de entrada 1</translation>
    </message>
    <message>
        <source>Audio Player</source>
        <translation>Player de áudio</translation>
    </message>
    <message>
        <source>Ducking Threshold</source>
        <translation>Limiar de ducking</translation>
    </message>
    <message>
        <source>Ducking Amount</source>
        <translation>Intensidade do ducking</translation>
    </message>
    <message>
        <source>Set the dB level that the audio signal of input 2 must exceed to start ducking the selected destination</source>
        <translation>Defina o nível em dB que o sinal de áudio da entrada 2 deve ultrapassar para começar a atenuar o destino escolhido</translation>
    </message>
    <message>
        <source> dB</source>
        <translation> dB</translation>
    </message>
    <message>
        <source>Define how many dBs the selected destination should be attenuated when input 2 exceeds the Ducking Threshold</source>
        <translation>Defina quantos dB o destino escolhido deve ser atenuado quando a entrada 2 ultrapassar o limiar de ducking</translation>
    </message>
    <message>
        <source>Attack</source>
        <translation>Ataque</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>Liberação</translation>
    </message>
    <message>
        <source>Define how fast the ducking should start when the Ducking Threshold is exceeded</source>
        <translation>Defina a rapidez com que o ducking começa quando o limiar de ducking é ultrapassado</translation>
    </message>
    <message>
        <source>Ducking attack</source>
        <translation>Ataque do ducking</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>Define how fast the ducking should fade out when the signal falls below the Ducking Threshold</source>
        <translation>Defina a rapidez com que o ducking se desfaz quando o sinal cai abaixo do limiar de ducking</translation>
    </message>
    <message>
        <source>Ducking release</source>
        <translation>Liberação do ducking</translation>
    </message>
    <message>
        <source>Signal/Silence detection</source>
        <translation>Detecção de sinal/silêncio</translation>
    </message>
    <message>
        <source>Signal threshold</source>
        <translation>Limiar de sinal</translation>
    </message>
    <message>
        <source>Silence threshold</source>
        <translation>Limiar de silêncio</translation>
    </message>
    <message>
        <source>Set the dB level at which the application detects that an audio signal is present</source>
        <translation>Defina o nível em dB a partir do qual o aplicativo detecta a presença de um sinal de áudio</translation>
    </message>
    <message>
        <source>Set the dB level below which the application detects that the audio signal has stopped</source>
        <translation>Defina o nível em dB abaixo do qual o aplicativo detecta que o sinal de áudio parou</translation>
    </message>
    <message>
        <source>Signal duration</source>
        <translation>Duração do sinal</translation>
    </message>
    <message>
        <source>Silence duration</source>
        <translation>Duração do silêncio</translation>
    </message>
    <message>
        <source>Define how long the signal must be above the threshold until a signal is detected</source>
        <translation>Defina por quanto tempo o sinal deve ficar acima do limiar até que um sinal seja detectado</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Define how long the signal must be below the threshold until silence is detected</source>
        <translation>Defina por quanto tempo o sinal deve ficar abaixo do limiar até que o silêncio seja detectado</translation>
    </message>
    <message>
        <source>PortAudio</source>
        <translation>PortAudio</translation>
    </message>
    <message>
        <source>Disable Dithering</source>
        <translation>Desativar dithering</translation>
    </message>
    <message>
        <source>Enable/Disable dithering of the PortAudio library</source>
        <translation>Ativar/desativar o dithering da biblioteca PortAudio</translation>
    </message>
    <message>
        <source>Developer</source>
        <translation>Desenvolvedor</translation>
    </message>
    <message>
        <source>Enable Audio Debug</source>
        <translation>Ativar depuração de áudio</translation>
    </message>
    <message>
        <source>Records raw audio of the input path into debug files. Enable it only when support asks for it: the files grow quickly.</source>
        <translation>Grava o áudio bruto do caminho de entrada em arquivos de depuração. Ative somente quando o suporte pedir: os arquivos crescem rapidamente.</translation>
    </message>
    <message>
        <source>Open Debug Files Location</source>
        <translation>Abrir local dos arquivos de depuração</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>When its audio server runs again, press &quot;%1&quot; and choose it again.</source>
        <translation>Quando o servidor de áudio dele voltar a funcionar, clique em “%1” e escolha-o novamente.</translation>
    </message>
    <message>
        <source>The audio library cannot be started afresh (%1): restart ORVIX to use it again.</source>
        <translation>Não é possível reiniciar a biblioteca de áudio (%1): reinicie o ORVIX para usá-la novamente.</translation>
    </message>
    <message>
        <source>Audio Device Lost</source>
        <translation>Dispositivo de áudio perdido</translation>
    </message>
    <message>
        <source>%1 stopped answering (its audio server may have gone away) and is set to None.

</source>
        <translation>%1 parou de responder (o servidor de áudio dele pode ter sido encerrado) e foi definido como Nenhum.

</translation>
    </message>
    <message>
        <source>Buffer Size Restricted</source>
        <translation>Tamanho do buffer restrito</translation>
    </message>
    <message>
        <source>A buffer size lower than 50 ms is not supported with DirectSound devices.
ORVIX has changed the buffer size to 50 ms.</source>
        <translation>Um tamanho de buffer menor que 50 ms não é compatível com dispositivos DirectSound.
O ORVIX alterou o tamanho do buffer para 50 ms.</translation>
    </message>
    <message>
        <source>Invalid Device</source>
        <translation>Dispositivo inválido</translation>
    </message>
    <message>
        <source>The selected device could not be found.</source>
        <translation>O dispositivo selecionado não foi encontrado.</translation>
    </message>
    <message>
        <source>Failed to start audio device</source>
        <translation>Falha ao iniciar o dispositivo de áudio</translation>
    </message>
    <message>
        <source>The selected device could not be initialized.
Switching back to previous device.</source>
        <translation>Não foi possível inicializar o dispositivo selecionado.
Voltando ao dispositivo anterior.</translation>
    </message>
    <message>
        <source>The selected sample rate could not be initialized.
Switching back to previous sample rate.</source>
        <translation>Não foi possível inicializar a taxa de amostragem selecionada.
Voltando à taxa de amostragem anterior.</translation>
    </message>
    <message>
        <source>Buffer Size Warning</source>
        <translation>Aviso sobre o tamanho do buffer</translation>
    </message>
    <message>
        <source>Using a buffer size of less than 50 ms may cause audio distortion on the monitor output.</source>
        <translation>Usar um tamanho de buffer menor que 50 ms pode causar distorção de áudio na saída de monitor.</translation>
    </message>
    <message>
        <source>Failed to apply buffer size</source>
        <translation>Falha ao aplicar o tamanho do buffer</translation>
    </message>
    <message>
        <source>The selected buffer size could not be applied.
Switching back to previous buffer size.</source>
        <translation>Não foi possível aplicar o tamanho de buffer selecionado.
Voltando ao tamanho de buffer anterior.</translation>
    </message>
    <message>
        <source>Failed to update sum-to-mono</source>
        <translation>Falha ao atualizar a soma em mono</translation>
    </message>
    <message>
        <source>The sum-to-mono mode could not be initialized.
Switching back to previous setting.</source>
        <translation>Não foi possível inicializar o modo de soma em mono.
Voltando à configuração anterior.</translation>
    </message>
    <message>
        <source>Failed to update streaming channel mode</source>
        <translation>Falha ao atualizar o modo de canais da transmissão</translation>
    </message>
    <message>
        <source>The selected streaming channel mode could not be applied.
Reverting to previous setting.</source>
        <translation>Não foi possível aplicar o modo de canais da transmissão selecionado.
Revertendo para a configuração anterior.</translation>
    </message>
    <message>
        <source>Failed to update recording channel mode</source>
        <translation>Falha ao atualizar o modo de canais da gravação</translation>
    </message>
    <message>
        <source>The selected recording channel mode could not be applied.
Reverting to previous setting.</source>
        <translation>Não foi possível aplicar o modo de canais da gravação selecionado.
Revertendo para a configuração anterior.</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Procurando...</translation>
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
        <translation>Dispensar</translation>
    </message>
    <message>
        <source>New Audio Device Found</source>
        <translation>Novo dispositivo de áudio encontrado</translation>
    </message>
    <message>
        <source>A new audio device has been found?

%1

</source>
        <translation>Um novo dispositivo de áudio foi encontrado?

%1

</translation>
    </message>
    <message>
        <source>Enabling ASIO support may cause ORVIX to interact with other audio applications during startup or when audio settings are changed.

For example, Spotify may stop playback of the current track.</source>
        <translation>Ativar o suporte a ASIO pode fazer o ORVIX interferir em outros aplicativos de áudio durante a inicialização ou quando as configurações de áudio são alteradas.

Por exemplo, o Spotify pode interromper a reprodução da faixa atual.</translation>
    </message>
    <message>
        <source>Enable ASIO</source>
        <translation>Ativar ASIO</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Audio Debug</source>
        <translation>Depuração de áudio</translation>
    </message>
    <message>
        <source>The audio debug files could not be opened.</source>
        <translation>Não foi possível abrir os arquivos de depuração de áudio.</translation>
    </message>
    <message>
        <source>The audio debug files could not be opened.

%1</source>
        <translation>Não foi possível abrir os arquivos de depuração de áudio.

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
        <translation>Crossfade automático</translation>
    </message>
    <message>
        <source>Off: never crossfade automatically.
Show: crossfade when a playing show advances to its next track.
Manual: crossfade when you manually start one deck while the other one is playing.
Show + Manual: crossfade in both of the above situations.</source>
        <translation>Desligado: nunca fazer crossfade automaticamente.
Programa: fazer crossfade quando um programa em reprodução avança para a próxima faixa.
Manual: fazer crossfade quando você inicia manualmente um deck enquanto o outro está tocando.
Programa + manual: fazer crossfade nas duas situações acima.</translation>
    </message>
    <message>
        <source>Auto crossfade</source>
        <translation>Crossfade automático</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desligado</translation>
    </message>
    <message>
        <source>Show only</source>
        <translation>Só programa</translation>
    </message>
    <message>
        <source>Manual only</source>
        <translation>Só manual</translation>
    </message>
    <message>
        <source>Show + Manual</source>
        <translation>Programa + manual</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duração</translation>
    </message>
    <message>
        <source>Duration of the automatic crossfade, both when a show advances to its next track and when you start one deck while the other one is playing.</source>
        <translation>Duração do crossfade automático, tanto quando um programa avança para a próxima faixa quanto quando você inicia um deck enquanto o outro está tocando.</translation>
    </message>
    <message>
        <source>Auto crossfade duration</source>
        <translation>Duração do crossfade automático</translation>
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
        <translation>Não foi possível detectar os pontos de cue inicial e final de “%1”.</translation>
    </message>
    <message numerus="yes">
        <source>Detecting the Start and End cue points of %n loaded track(s) ...</source>
        <translation>
            <numerusform>Detectando os pontos de cue inicial e final de %n faixa carregada ...</numerusform>
            <numerusform>Detectando os pontos de cue inicial e final de %n faixas carregadas ...</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not reset the Start and End cue points.</source>
        <translation>Não foi possível redefinir os pontos de cue inicial e final.</translation>
    </message>
    <message>
        <source>The Start and End cue points of every track are detected again the next time the track is loaded.</source>
        <translation>Os pontos de cue inicial e final de cada faixa serão detectados novamente na próxima vez que a faixa for carregada.</translation>
    </message>
</context>
<context>
    <name>CuePoint</name>
    <message>
        <source>Start</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>Intro Start</source>
        <translation>Início da intro</translation>
    </message>
    <message>
        <source>Intro End</source>
        <translation>Fim da intro</translation>
    </message>
    <message>
        <source>Outro Start</source>
        <translation>Início da outro</translation>
    </message>
    <message>
        <source>Outro End</source>
        <translation>Fim da outro</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fim</translation>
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
        <translation>Abrindo URL...</translation>
    </message>
    <message>
        <source>Could not open URL.</source>
        <translation>Não foi possível abrir a URL.</translation>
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
        <translation>Ejetar faixa</translation>
    </message>
    <message>
        <source>Loudness normalization gain currently applied to this deck</source>
        <translation>Ganho de normalização de loudness aplicado atualmente a este deck</translation>
    </message>
    <message>
        <source>Drop track here</source>
        <translation>Solte a faixa aqui</translation>
    </message>
    <message>
        <source>No track loaded</source>
        <translation>Nenhuma faixa carregada</translation>
    </message>
    <message>
        <source>Track overview waveform</source>
        <translation>Forma de onda geral da faixa</translation>
    </message>
    <message>
        <source>Zoomed waveform</source>
        <translation>Forma de onda ampliada</translation>
    </message>
    <message>
        <source>Jump to previous cue point</source>
        <translation>Ir para o ponto de cue anterior</translation>
    </message>
    <message>
        <source>Previous cue point</source>
        <translation>Ponto de cue anterior</translation>
    </message>
    <message>
        <source>Cue points info bar</source>
        <translation>Barra de informações dos pontos de cue</translation>
    </message>
    <message>
        <source>Jump to next cue point</source>
        <translation>Ir para o próximo ponto de cue</translation>
    </message>
    <message>
        <source>Next cue point</source>
        <translation>Próximo ponto de cue</translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation>Reproduzir / Pausar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Repeat track</source>
        <translation>Repetir faixa</translation>
    </message>
    <message>
        <source>Enable to include this Deck in the mix</source>
        <translation>Ative para incluir este deck na mixagem</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Ao vivo</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>AO VIVO</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>Monitor</translation>
    </message>
    <message>
        <source>Deck Volume</source>
        <translation>Volume do deck</translation>
    </message>
    <message>
        <source>Drop track or URL</source>
        <translation>Solte uma faixa ou URL</translation>
    </message>
    <message>
        <source>Track is playing</source>
        <translation>A faixa está tocando</translation>
    </message>
    <message>
        <source>The track is currently playing. Do you want to unload it?</source>
        <translation>A faixa está tocando no momento. Deseja descarregá-la?</translation>
    </message>
    <message>
        <source>Finding the Start cue…</source>
        <translation>Procurando o ponto de cue inicial…</translation>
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
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproduzir</translation>
    </message>
    <message>
        <source>Play (crossfade from %1)</source>
        <translation>Reproduzir (crossfade a partir de %1)</translation>
    </message>
    <message>
        <source>No monitor device selected</source>
        <translation>Nenhum dispositivo de monitor selecionado</translation>
    </message>
    <message>
        <source>Open Track Properties</source>
        <translation>Abrir propriedades da faixa</translation>
    </message>
    <message>
        <source>Cue: %1 in %2</source>
        <translation>Cue: %1 em %2</translation>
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
        <translation>Não é possível carregar várias faixas</translation>
    </message>
    <message>
        <source>A deck can only hold one track at a time. Please drag a single track.</source>
        <translation>Um deck só pode conter uma faixa por vez. Arraste uma única faixa.</translation>
    </message>
</context>
<context>
    <name>DeviceSetup</name>
    <message>
        <source>Microphone Permission Required</source>
        <translation>Permissão de microfone necessária</translation>
    </message>
    <message>
        <source>ORVIX needs microphone permission to use audio devices.

Please grant microphone permission in the system settings to use the application.</source>
        <translation>O ORVIX precisa de permissão de microfone para usar os dispositivos de áudio.

Conceda a permissão de microfone nas configurações do sistema para usar o aplicativo.</translation>
    </message>
    <message>
        <source>Audio device %1 for audio input 1 could not be found.</source>
        <translation>O dispositivo de áudio %1 da entrada de áudio 1 não foi encontrado.</translation>
    </message>
    <message>
        <source>Audio device %1 for audio input 2 could not be found.</source>
        <translation>O dispositivo de áudio %1 da entrada de áudio 2 não foi encontrado.</translation>
    </message>
    <message>
        <source>Audio device %1 for monitor output could not be found.</source>
        <translation>O dispositivo de áudio %1 da saída de monitor não foi encontrado.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>MIDI device %1 could not be found.</source>
        <translation>O dispositivo MIDI %1 não foi encontrado.</translation>
    </message>
    <message>
        <source>MIDI device %1 stopped answering. It is opened again as soon as it is back.</source>
        <translation>O dispositivo MIDI %1 parou de responder. Ele será aberto de novo assim que voltar.</translation>
    </message>
</context>
<context>
    <name>EffectsWindow</name>
    <message>
        <source>ORVIX Audio Effects</source>
        <translation>Efeitos de áudio do ORVIX</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Efeitos</translation>
    </message>
    <message>
        <source>Built-in</source>
        <translation>Integrados</translation>
    </message>
    <message>
        <source>Effects order</source>
        <translation>Ordem dos efeitos</translation>
    </message>
    <message>
        <source>Equalizer</source>
        <translation>Equalizador</translation>
    </message>
    <message>
        <source>Routing</source>
        <translation>Roteamento</translation>
    </message>
    <message>
        <source>Select for which input and output the effect should be effective</source>
        <translation>Escolha em qual entrada e saída o efeito deve atuar</translation>
    </message>
    <message>
        <source>Equalizer routing</source>
        <translation>Roteamento do equalizador</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Predefinição</translation>
    </message>
    <message>
        <source>Select an EQ preset</source>
        <translation>Selecione uma predefinição de EQ</translation>
    </message>
    <message>
        <source>EQ preset</source>
        <translation>Predefinição de EQ</translation>
    </message>
    <message>
        <source>Load default EQ settings</source>
        <translation>Carregar configurações de EQ padrão</translation>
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
        <translation>Roteamento do compressor</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Compressor mode</source>
        <translation>Modo do compressor</translation>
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
        <translation>Carregar configurações padrão do compressor</translation>
    </message>
    <message>
        <source>Compressor threshold</source>
        <translation>Limiar do compressor</translation>
    </message>
    <message>
        <source>:1</source>
        <translation>:1</translation>
    </message>
    <message>
        <source>Compressor ratio</source>
        <translation>Razão do compressor</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>Compressor attack</source>
        <translation>Ataque do compressor</translation>
    </message>
    <message>
        <source>Compressor release</source>
        <translation>Liberação do compressor</translation>
    </message>
    <message>
        <source>Compressor make-up gain</source>
        <translation>Ganho de compensação do compressor</translation>
    </message>
    <message>
        <source>GR</source>
        <translation>RG</translation>
    </message>
    <message>
        <source>Gain Reduction</source>
        <translation>Redução de ganho</translation>
    </message>
    <message>
        <source>Compressor gain reduction</source>
        <translation>Redução de ganho do compressor</translation>
    </message>
    <message>
        <source>Limiter</source>
        <translation>Limitador</translation>
    </message>
    <message>
        <source>Limiter routing</source>
        <translation>Roteamento do limitador</translation>
    </message>
    <message>
        <source>Load default limiter settings</source>
        <translation>Carregar configurações padrão do limitador</translation>
    </message>
    <message>
        <source>Limiter pre-gain</source>
        <translation>Pré-ganho do limitador</translation>
    </message>
    <message>
        <source>Limiter ceiling</source>
        <translation>Teto do limitador</translation>
    </message>
    <message>
        <source>Limiter attack</source>
        <translation>Ataque do limitador</translation>
    </message>
    <message>
        <source>Limiter release</source>
        <translation>Liberação do limitador</translation>
    </message>
    <message>
        <source>Limiter gain reduction</source>
        <translation>Redução de ganho do limitador</translation>
    </message>
    <message>
        <source>VST3</source>
        <translation>VST3</translation>
    </message>
    <message>
        <source>VST3 Plugins</source>
        <translation>Plug-ins VST3</translation>
    </message>
    <message>
        <source>Select for which input and output the vst effects should be effective</source>
        <translation>Escolha em qual entrada e saída os efeitos VST devem atuar</translation>
    </message>
    <message>
        <source>VST3 plugin routing</source>
        <translation>Roteamento dos plug-ins VST3</translation>
    </message>
    <message>
        <source>Bypass all plugins</source>
        <translation>Ignorar todos os plug-ins (bypass)</translation>
    </message>
    <message>
        <source>(Bypass active - all plugins are passing audio through unprocessed)</source>
        <translation>(Bypass ativo: todos os plug-ins deixam passar o áudio sem processamento)</translation>
    </message>
    <message>
        <source>Loaded Plugins</source>
        <translation>Plug-ins carregados</translation>
    </message>
    <message>
        <source>Hover a row to see the plugin path</source>
        <translation>Passe o mouse sobre uma linha para ver o caminho do plug-in</translation>
    </message>
    <message>
        <source>VST3 plugin chain</source>
        <translation>Cadeia de plug-ins VST3</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Add a plugin to the chain</source>
        <translation>Adicionar um plug-in à cadeia</translation>
    </message>
    <message>
        <source>Add plugin</source>
        <translation>Adicionar plug-in</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Remove the selected plugin from the chain</source>
        <translation>Remover o plug-in selecionado da cadeia</translation>
    </message>
    <message>
        <source>Remove plugin</source>
        <translation>Remover plug-in</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Move the selected plugin earlier in the chain</source>
        <translation>Mover o plug-in selecionado para antes na cadeia</translation>
    </message>
    <message>
        <source>Move plugin up</source>
        <translation>Subir plug-in</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Descer</translation>
    </message>
    <message>
        <source>Move the selected plugin later in the chain</source>
        <translation>Mover o plug-in selecionado para depois na cadeia</translation>
    </message>
    <message>
        <source>Move plugin down</source>
        <translation>Descer plug-in</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Editor</translation>
    </message>
    <message>
        <source>Show or hide the editor of the selected plugin</source>
        <translation>Mostrar ou ocultar o editor do plug-in selecionado</translation>
    </message>
    <message>
        <source>Plugin editor</source>
        <translation>Editor do plug-in</translation>
    </message>
    <message>
        <source>Remember Plugin Settings</source>
        <translation>Lembrar configurações dos plug-ins</translation>
    </message>
    <message>
        <source>Manage...</source>
        <translation>Gerenciar...</translation>
    </message>
    <message>
        <source>Manage plugin settings</source>
        <translation>Gerenciar configurações dos plug-ins</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ligado</translation>
    </message>
    <message>
        <source>Plugin</source>
        <translation>Plug-in</translation>
    </message>
    <message>
        <source>Toggle a plugin to switch it on or off. Use the buttons next to the list to move or remove the selected plugin.</source>
        <translation>Marque ou desmarque um plug-in para ligá-lo ou desligá-lo. Use os botões ao lado da lista para mover ou remover o plug-in selecionado.</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Changing the effects order is not allowed while streaming or recording.</source>
        <translation>Não é permitido alterar a ordem dos efeitos durante a transmissão ou a gravação.</translation>
    </message>
    <message>
        <source>Failed to update effects order</source>
        <translation>Falha ao atualizar a ordem dos efeitos</translation>
    </message>
    <message>
        <source>The selected effects order could not be updated.</source>
        <translation>Não foi possível atualizar a ordem dos efeitos selecionada.</translation>
    </message>
    <message>
        <source>Changing the routing is not allowed while streaming or recording.</source>
        <translation>Não é permitido alterar o roteamento durante a transmissão ou a gravação.</translation>
    </message>
    <message>
        <source>The selected routing is not valid because no device is selected for input 1.</source>
        <translation>O roteamento selecionado não é válido porque nenhum dispositivo está selecionado para a entrada 1.</translation>
    </message>
    <message>
        <source>The selected routing is not valid because no device is selected for input 2.</source>
        <translation>O roteamento selecionado não é válido porque nenhum dispositivo está selecionado para a entrada 2.</translation>
    </message>
    <message>
        <source>Invalid Routing</source>
        <translation>Roteamento inválido</translation>
    </message>
    <message>
        <source>Failed to update equalizer routing</source>
        <translation>Falha ao atualizar o roteamento do equalizador</translation>
    </message>
    <message>
        <source>The selected equalizer routing could not be updated.</source>
        <translation>Não foi possível atualizar o roteamento do equalizador selecionado.</translation>
    </message>
    <message>
        <source>Failed to update compressor routing</source>
        <translation>Falha ao atualizar o roteamento do compressor</translation>
    </message>
    <message>
        <source>The selected compressor routing could not be updated.</source>
        <translation>Não foi possível atualizar o roteamento do compressor selecionado.</translation>
    </message>
    <message>
        <source>Failed to update limiter routing</source>
        <translation>Falha ao atualizar o roteamento do limitador</translation>
    </message>
    <message>
        <source>The selected limiter routing could not be updated.</source>
        <translation>Não foi possível atualizar o roteamento do limitador selecionado.</translation>
    </message>
    <message>
        <source>Failed to update VST3 routing</source>
        <translation>Falha ao atualizar o roteamento VST3</translation>
    </message>
    <message>
        <source>The selected VST3 routing could not be updated.</source>
        <translation>Não foi possível atualizar o roteamento VST3 selecionado.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>EQ preset %1 not found</source>
        <translation>Predefinição de EQ %1 não encontrada</translation>
    </message>
    <message>
        <source>The effect settings could not be written to the settings file. They stay in force until ORVIX is closed.</source>
        <translation>Não foi possível gravar as configurações de efeitos no arquivo de configurações. Elas continuam valendo até o ORVIX ser fechado.</translation>
    </message>
    <message>
        <source>Select VST3 Plugin</source>
        <translation>Selecionar plug-in VST3</translation>
    </message>
    <message>
        <source>File Not Found</source>
        <translation>Arquivo não encontrado</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; does not exist.</source>
        <translation>O arquivo “%1” não existe.</translation>
    </message>
    <message>
        <source>Invalid VST3 Plugin</source>
        <translation>Plug-in VST3 inválido</translation>
    </message>
    <message>
        <source>Select Sub-Plugin</source>
        <translation>Selecionar subplug-in</translation>
    </message>
    <message>
        <source>This plugin contains multiple effects.</source>
        <translation>Este plug-in contém vários efeitos.</translation>
    </message>
    <message>
        <source>Please select the one you want to load:</source>
        <translation>Selecione o que você deseja carregar:</translation>
    </message>
    <message>
        <source>Plugin Failed to Load</source>
        <translation>Falha ao carregar o plug-in</translation>
    </message>
    <message>
        <source>The plugin &quot;%1&quot; could not be loaded and was added in a disabled state. You can remove it from the list.</source>
        <translation>Não foi possível carregar o plug-in “%1”, e ele foi adicionado desativado. Você pode removê-lo da lista.</translation>
    </message>
    <message>
        <source>%1 (not loaded: it crashed ORVIX)</source>
        <translation>%1 (não carregado: ele travou o ORVIX)</translation>
    </message>
    <message>
        <source>%1 (not loaded)</source>
        <translation>%1 (não carregado)</translation>
    </message>
    <message>
        <source>%1 (file not found)</source>
        <translation>%1 (arquivo não encontrado)</translation>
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
        <translation>Sem editor</translation>
    </message>
    <message>
        <source>This plugin does not provide a graphical editor.</source>
        <translation>Este plug-in não oferece um editor gráfico.</translation>
    </message>
    <message>
        <source>Manage Saved Plugin Settings</source>
        <translation>Gerenciar configurações salvas dos plug-ins</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>Fabricante</translation>
    </message>
    <message>
        <source>Delete Selected</source>
        <translation>Excluir selecionados</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Excluir tudo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>These saved plugin settings could not be deleted:
%1</source>
        <translation>Não foi possível excluir estas configurações salvas de plug-ins:
%1</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all saved plugin settings?</source>
        <translation>Tem certeza de que deseja excluir todas as configurações salvas de plug-ins?</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Limiar</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>Razão</translation>
    </message>
    <message>
        <source>Attack</source>
        <translation>Ataque</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>Liberação</translation>
    </message>
    <message>
        <source>Makeup</source>
        <translation>Ganho de compensação</translation>
    </message>
    <message>
        <source>Pre Gain</source>
        <translation>Pré-ganho</translation>
    </message>
    <message>
        <source>Ceiling</source>
        <translation>Teto</translation>
    </message>
    <message>
        <source>In 1+2+Player → %1 → Stream + Recording (default)</source>
        <translation>Ent. 1+2+Player → %1 → Stream + Gravação (padrão)</translation>
    </message>
    <message>
        <source>In 1+2+Player → %1 → Stream</source>
        <translation>Ent. 1+2+Player → %1 → Stream</translation>
    </message>
    <message>
        <source>In 1+2+Player → %1 → Recording</source>
        <translation>Ent. 1+2+Player → %1 → Gravação</translation>
    </message>
    <message>
        <source>In 1 → %1 → Stream + Recording</source>
        <translation>Ent. 1 → %1 → Stream + Gravação</translation>
    </message>
    <message>
        <source>In 2 → %1 → Stream + Recording</source>
        <translation>Ent. 2 → %1 → Stream + Gravação</translation>
    </message>
    <message>
        <source>Player → %1 → Stream + Recording</source>
        <translation>Player → %1 → Stream + Gravação</translation>
    </message>
    <message>
        <source>Equalizer → Compressor → Limiter (default)</source>
        <translation>Equalizador → Compressor → Limitador (padrão)</translation>
    </message>
    <message>
        <source>Equalizer → Limiter → Compressor</source>
        <translation>Equalizador → Limitador → Compressor</translation>
    </message>
    <message>
        <source>Compressor → Equalizer → Limiter</source>
        <translation>Compressor → Equalizador → Limitador</translation>
    </message>
    <message>
        <source>Compressor → Limiter → Equalizer</source>
        <translation>Compressor → Limitador → Equalizador</translation>
    </message>
    <message>
        <source>Limiter → Equalizer → Compressor</source>
        <translation>Limitador → Equalizador → Compressor</translation>
    </message>
    <message>
        <source>Limiter → Compressor → Equalizer</source>
        <translation>Limitador → Compressor → Equalizador</translation>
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
        <translation>Reforço de graves</translation>
    </message>
    <message>
        <source>Bass Reducer</source>
        <translation>Redução de graves</translation>
    </message>
    <message>
        <source>Classical</source>
        <translation>Clássica</translation>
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
        <translation>Eletrônica</translation>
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
        <translation>Alto-falantes pequenos</translation>
    </message>
    <message>
        <source>Speech</source>
        <translation>Fala</translation>
    </message>
    <message>
        <source>Treble Booster</source>
        <translation>Reforço de agudos</translation>
    </message>
    <message>
        <source>Treble Reducer</source>
        <translation>Redução de agudos</translation>
    </message>
    <message>
        <source>Vocal Booster</source>
        <translation>Reforço de voz</translation>
    </message>
    <message>
        <source>Not an Audio Effect</source>
        <translation>Não é um efeito de áudio</translation>
    </message>
    <message>
        <source>The plugin &quot;%1&quot; holds instruments only. The VST3 rack takes audio effects.</source>
        <translation>O plug-in &quot;%1&quot; contém apenas instrumentos. O rack VST3 aceita efeitos de áudio.</translation>
    </message>
    <message>
        <source>Plugin Not Added</source>
        <translation>Plug-in não adicionado</translation>
    </message>
    <message>
        <source>The plugin &quot;%1&quot; is not added to the rack: %2.</source>
        <translation>O plug-in &quot;%1&quot; não é adicionado ao rack: %2.</translation>
    </message>
    <message>
        <source>%1 (not active: %2)</source>
        <translation>%1 (inativo: %2)</translation>
    </message>
    <message>
        <source>%1 (not loaded: it froze ORVIX)</source>
        <translation>%1 (não carregado: travou o ORVIX)</translation>
    </message>
    <message>
        <source>%1 (sent broken audio: replaced by silence)</source>
        <translation>%1 (enviou áudio corrompido: substituído por silêncio)</translation>
    </message>
    <message>
        <source>On: %1</source>
        <translation>Ligado: %1</translation>
    </message>
</context>
<context>
    <name>EncoderWindow</name>
    <message>
        <source>ORVIX Encoder Manager</source>
        <translation>Gerenciador de encoders do ORVIX</translation>
    </message>
    <message>
        <source>Encoder List</source>
        <translation>Lista de encoders</translation>
    </message>
    <message>
        <source>Sort by name (A-Z)</source>
        <translation>Ordenar por nome (A-Z)</translation>
    </message>
    <message>
        <source>Sort encoders by name (A-Z)</source>
        <translation>Ordenar encoders por nome (A-Z)</translation>
    </message>
    <message>
        <source>Sort by name (Z-A)</source>
        <translation>Ordenar por nome (Z-A)</translation>
    </message>
    <message>
        <source>Sort encoders by name (Z-A)</source>
        <translation>Ordenar encoders por nome (Z-A)</translation>
    </message>
    <message>
        <source>Encoders</source>
        <translation>Encoders</translation>
    </message>
    <message>
        <source>Add new encoder</source>
        <translation>Adicionar novo encoder</translation>
    </message>
    <message>
        <source>Add encoder</source>
        <translation>Adicionar encoder</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Duplicate the selected encoder</source>
        <translation>Duplicar o encoder selecionado</translation>
    </message>
    <message>
        <source>Duplicate encoder</source>
        <translation>Duplicar encoder</translation>
    </message>
    <message>
        <source>Delete selected encoder</source>
        <translation>Excluir o encoder selecionado</translation>
    </message>
    <message>
        <source>Delete encoder</source>
        <translation>Excluir encoder</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Restaurar padrões</translation>
    </message>
    <message>
        <source>Encoder Settings</source>
        <translation>Configurações do encoder</translation>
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
        <translation>Configurações do codec</translation>
    </message>
    <message>
        <source>Bit Rate</source>
        <translation>Taxa de bits</translation>
    </message>
    <message>
        <source>Encoding Sample Rate</source>
        <translation>Taxa de amostragem da codificação</translation>
    </message>
    <message>
        <source>Encoding Mode</source>
        <translation>Modo de codificação</translation>
    </message>
    <message>
        <source>CBR (default)</source>
        <translation>CBR (padrão)</translation>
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
        <translation>Qualidade da codificação</translation>
    </message>
    <message>
        <source>0 (best)</source>
        <translation>0 (melhor)</translation>
    </message>
    <message>
        <source>3 (default)</source>
        <translation>3 (padrão)</translation>
    </message>
    <message>
        <source>9 (worst)</source>
        <translation>9 (pior)</translation>
    </message>
    <message>
        <source>Stereo Mode</source>
        <translation>Modo estéreo</translation>
    </message>
    <message>
        <source>Auto (default)</source>
        <translation>Auto (padrão)</translation>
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
        <translation>Qualidade</translation>
    </message>
    <message>
        <source>VBR quality</source>
        <translation>Qualidade VBR</translation>
    </message>
    <message>
        <source>4 (default)</source>
        <translation>4 (padrão)</translation>
    </message>
    <message>
        <source>32 kbps (default)</source>
        <translation>32 kbps (padrão)</translation>
    </message>
    <message>
        <source>Strictly enforce minimum bit rate (-F option of the lame encoder)</source>
        <translation>Impor estritamente a taxa de bits mínima (opção -F do encoder lame)</translation>
    </message>
    <message>
        <source>Force minimum VBR bit rate</source>
        <translation>Forçar taxa de bits VBR mínima</translation>
    </message>
    <message>
        <source>Force</source>
        <translation>Forçar</translation>
    </message>
    <message>
        <source>320 kbps (default)</source>
        <translation>320 kbps (padrão)</translation>
    </message>
    <message>
        <source>Lowpass (kHz)</source>
        <translation>Passa-baixa (kHz)</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequência</translation>
    </message>
    <message>
        <source>Enable lowpass frequency</source>
        <translation>Ativar a frequência do passa-baixa</translation>
    </message>
    <message>
        <source>Lowpass frequency in kHz</source>
        <translation>Frequência do passa-baixa em kHz</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largura</translation>
    </message>
    <message>
        <source>Enable lowpass width</source>
        <translation>Ativar a largura do passa-baixa</translation>
    </message>
    <message>
        <source>Lowpass width in kHz</source>
        <translation>Largura do passa-baixa em kHz</translation>
    </message>
    <message>
        <source>Highpass (kHz)</source>
        <translation>Passa-alta (kHz)</translation>
    </message>
    <message>
        <source>Enable highpass frequency</source>
        <translation>Ativar a frequência do passa-alta</translation>
    </message>
    <message>
        <source>Highpass frequency in kHz</source>
        <translation>Frequência do passa-alta em kHz</translation>
    </message>
    <message>
        <source>Enable highpass width</source>
        <translation>Ativar a largura do passa-alta</translation>
    </message>
    <message>
        <source>Highpass width in kHz</source>
        <translation>Largura do passa-alta em kHz</translation>
    </message>
    <message>
        <source>Encoding mode</source>
        <translation>Modo de codificação</translation>
    </message>
    <message>
        <source>Afterburner</source>
        <translation>Afterburner</translation>
    </message>
    <message>
        <source>On (default)</source>
        <translation>Ligado (padrão)</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desligado</translation>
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
        <translation>Largura de banda manual</translation>
    </message>
    <message>
        <source>Manual bandwidth</source>
        <translation>Largura de banda manual</translation>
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
        <translation>VBR (padrão)</translation>
    </message>
    <message>
        <source>0 (worst)</source>
        <translation>0 (pior)</translation>
    </message>
    <message>
        <source>10 (best, default)</source>
        <translation>10 (melhor, padrão)</translation>
    </message>
    <message>
        <source>Optimized for</source>
        <translation>Otimizado para</translation>
    </message>
    <message>
        <source>Music (default)</source>
        <translation>Música (padrão)</translation>
    </message>
    <message>
        <source>Speech</source>
        <translation>Fala</translation>
    </message>
    <message>
        <source>Max. Bandwidth</source>
        <translation>Largura de banda máx.</translation>
    </message>
    <message>
        <source>4 kHz (worst)</source>
        <translation>4 kHz (pior)</translation>
    </message>
    <message>
        <source>20 kHz (best, default)</source>
        <translation>20 kHz (melhor, padrão)</translation>
    </message>
    <message>
        <source>VBR Quality</source>
        <translation>Qualidade VBR</translation>
    </message>
    <message>
        <source>1.0 (best, default)</source>
        <translation>1,0 (melhor, padrão)</translation>
    </message>
    <message>
        <source>0.0 (worst)</source>
        <translation>0,0 (pior)</translation>
    </message>
    <message>
        <source>ABR Min. Bit Rate</source>
        <translation>Taxa de bits mín. ABR</translation>
    </message>
    <message>
        <source>ABR Max. Bit Rate</source>
        <translation>Taxa de bits máx. ABR</translation>
    </message>
    <message>
        <source>Bit Depth</source>
        <translation>Profundidade de bits</translation>
    </message>
    <message>
        <source>16 bit (default)</source>
        <translation>16 bit (padrão)</translation>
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
        <translation>Observação: os encoders WAV estão disponíveis apenas para gravação.</translation>
    </message>
    <message>
        <source>Validate settings</source>
        <translation>Validar configurações</translation>
    </message>
    <message>
        <source>Validate Settings</source>
        <translation>Validar configurações</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save &amp;&amp; Close</source>
        <translation>Salvar &amp;&amp; fechar</translation>
    </message>
    <message>
        <source>Making changes to Encoder settings is not allowed while streaming or recording.</source>
        <translation>Não é permitido alterar as configurações dos encoders durante a transmissão ou a gravação.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Encoder cannot be renamed or deleted because it is used for Station %1.</source>
        <translation>O encoder não pode ser renomeado nem excluído porque é usado pela estação %1.</translation>
    </message>
    <message>
        <source>Encoder cannot be renamed or deleted because it is used for recording.</source>
        <translation>O encoder não pode ser renomeado nem excluído porque é usado para gravação.</translation>
    </message>
    <message>
        <source>Encoder name cannot be empty.</source>
        <translation>O nome do encoder não pode ficar vazio.</translation>
    </message>
    <message>
        <source>Encoder name %1 already exists.</source>
        <translation>O nome de encoder %1 já existe.</translation>
    </message>
    <message>
        <source>At least one Encoder is required.</source>
        <translation>É necessário pelo menos um encoder.</translation>
    </message>
    <message>
        <source>%1 deleted. Selected: %2</source>
        <translation>%1 excluído. Selecionado: %2</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>This will restore the default encoders. Are you sure you want to continue?</source>
        <translation>Isso restaurará os encoders padrão. Tem certeza de que deseja continuar?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>The encoder settings could not be saved:

%1</source>
        <translation>Não foi possível salvar as configurações do encoder:

%1</translation>
    </message>
    <message>
        <source>Please enter a valid value between 0.001 kHz and 50 kHz for the MP3 low pass frequency or disable the setting.</source>
        <translation>Insira um valor válido entre 0,001 kHz e 50 kHz para a frequência do passa-baixa MP3 ou desative a configuração.</translation>
    </message>
    <message>
        <source>Please enter a valid value between 0.001 kHz and 16 kHz for the MP3 low pass width or disable the setting.</source>
        <translation>Insira um valor válido entre 0,001 kHz e 16 kHz para a largura do passa-baixa MP3 ou desative a configuração.</translation>
    </message>
    <message>
        <source>Please enter a valid value between 0.001 kHz and 50 kHz for the MP3 high pass frequency or disable the setting.</source>
        <translation>Insira um valor válido entre 0,001 kHz e 50 kHz para a frequência do passa-alta MP3 ou desative a configuração.</translation>
    </message>
    <message>
        <source>Please enter a valid value between 0.001 kHz and 16 kHz for the MP3 high pass width or disable the setting.</source>
        <translation>Insira um valor válido entre 0,001 kHz e 16 kHz para a largura do passa-alta MP3 ou desative a configuração.</translation>
    </message>
    <message>
        <source>The bandwidth must be less than half of the sample rate.</source>
        <translation>A largura de banda deve ser menor que a metade da taxa de amostragem.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informação</translation>
    </message>
    <message>
        <source>The AAC library detects the optimal bandwidth automatically.

Only experts should set the bandwidth manually.</source>
        <translation>A biblioteca AAC detecta automaticamente a largura de banda ideal.

Somente especialistas devem definir a largura de banda manualmente.</translation>
    </message>
    <message>
        <source>Error while setting up %1 encoder</source>
        <translation>Erro ao configurar o encoder %1</translation>
    </message>
    <message>
        <source>Failed to initialize %1 encoder</source>
        <translation>Falha ao inicializar o encoder %1</translation>
    </message>
    <message>
        <source>Validation result

</source>
        <translation>Resultado da validação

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
        <translation>A biblioteca de codificação não informou a taxa de amostragem que vai usar.
%1

</translation>
    </message>
    <message>
        <source>The selected sample rate is not compatible with the current codec settings. </source>
        <translation>A taxa de amostragem selecionada não é compatível com as configurações atuais do codec. </translation>
    </message>
    <message>
        <source>As a result, the encoder library will use %1 Hz instead of the selected %2 Hz.
</source>
        <translation>Por isso, a biblioteca de codificação usará %1 Hz em vez dos %2 Hz selecionados.
</translation>
    </message>
    <message>
        <source>Choosing a higher bit rate may resolve this.

</source>
        <translation>Escolher uma taxa de bits maior pode resolver isso.

</translation>
    </message>
    <message>
        <source>Choosing a lower bit rate may resolve this.

</source>
        <translation>Escolher uma taxa de bits menor pode resolver isso.

</translation>
    </message>
    <message>
        <source>The encoder library did not report the bit rate it will use.
%1

</source>
        <translation>A biblioteca de codificação não informou a taxa de bits que vai usar.
%1

</translation>
    </message>
    <message>
        <source>The selected bit rate is not compatible with the current codec settings. </source>
        <translation>A taxa de bits selecionada não é compatível com as configurações atuais do codec. </translation>
    </message>
    <message>
        <source>As a result, the encoder library will use %1 kbps instead of the selected %2 kbps.
</source>
        <translation>Por isso, a biblioteca de codificação usará %1 kbps em vez dos %2 kbps selecionados.
</translation>
    </message>
    <message>
        <source>Choosing a higher encoding sample rate may resolve this.

</source>
        <translation>Escolher uma taxa de amostragem de codificação maior pode resolver isso.

</translation>
    </message>
    <message>
        <source>Choosing a lower encoding sample rate may resolve this.

</source>
        <translation>Escolher uma taxa de amostragem de codificação menor pode resolver isso.

</translation>
    </message>
    <message>
        <source>Please note:
</source>
        <translation>Observação:
</translation>
    </message>
    <message>
        <source>The selected encoding sample rate (%1 Hz) differs from the audio device sample rate (%2 Hz) (Settings-&gt;Audio-&gt;Sample Rate).
</source>
        <translation>A taxa de amostragem de codificação selecionada (%1 Hz) é diferente da taxa de amostragem do dispositivo de áudio (%2 Hz) (Configurações-&gt;Áudio-&gt;Taxa de amostragem).
</translation>
    </message>
    <message>
        <source>This is not a problem, but you&apos;ll get the best performance and audio quality when the encoding sample rate matches the audio device sample rate.

</source>
        <translation>Isso não é um problema, mas você terá o melhor desempenho e a melhor qualidade de áudio quando a taxa de amostragem de codificação for igual à do dispositivo de áudio.

</translation>
    </message>
    <message>
        <source>The selected ABR min bit rate is greater than the selected ABR max bit rate.
</source>
        <translation>A taxa de bits mín. ABR selecionada é maior que a taxa de bits máx. ABR selecionada.
</translation>
    </message>
    <message>
        <source>The selected bit rate should range between the selected ABR min and max bit rates.
</source>
        <translation>A taxa de bits selecionada deve ficar entre as taxas de bits ABR mín. e máx. selecionadas.
</translation>
    </message>
    <message>
        <source>All settings are valid.
</source>
        <translation>Todas as configurações são válidas.
</translation>
    </message>
    <message>
        <source>Validation result</source>
        <translation>Resultado da validação</translation>
    </message>
    <message>
        <source>New Encoder</source>
        <translation>Novo encoder</translation>
    </message>
    <message>
        <source>Minimum Bit Rate</source>
        <translation>Taxa de bits mínima</translation>
    </message>
    <message>
        <source>Maximum Bit Rate</source>
        <translation>Taxa de bits máxima</translation>
    </message>
</context>
<context>
    <name>FileAdder</name>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Could not open M3U file:
%1</source>
        <translation>Não foi possível abrir o arquivo M3U:
%1</translation>
    </message>
    <message>
        <source>M3U Files (*.m3u *.m3u8);;All Files (*)</source>
        <translation>Arquivos M3U (*.m3u *.m3u8);;Todos os arquivos (*)</translation>
    </message>
    <message numerus="yes">
        <source>%n remote URL(s)</source>
        <translation>
            <numerusform>%n URL remota</numerusform>
            <numerusform>%n URLs remotas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n missing file(s)</source>
        <translation>
            <numerusform>%n arquivo ausente</numerusform>
            <numerusform>%n arquivos ausentes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n non-audio item(s)</source>
        <translation>
            <numerusform>%n item que não é áudio</numerusform>
            <numerusform>%n itens que não são áudio</numerusform>
        </translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Skipping %1.</source>
        <translation>Ignorando %1.</translation>
    </message>
    <message>
        <source>The M3U file contains no local audio files.</source>
        <translation>O arquivo M3U não contém arquivos de áudio locais.</translation>
    </message>
    <message>
        <source>Skipped: %1.</source>
        <translation>Ignorados: %1.</translation>
    </message>
    <message>
        <source>Add Playlist (M3U)</source>
        <translation>Adicionar playlist (M3U)</translation>
    </message>
    <message>
        <source>New Show from Playlist (M3U)</source>
        <translation>Novo programa a partir de playlist (M3U)</translation>
    </message>
    <message>
        <source>Add Playlist (M3U) to Show</source>
        <translation>Adicionar playlist (M3U) ao programa</translation>
    </message>
    <message>
        <source>Adding the playlist was cancelled.</source>
        <translation>A adição da playlist foi cancelada.</translation>
    </message>
    <message>
        <source>None of the files in the playlist could be added.</source>
        <translation>Não foi possível adicionar nenhum dos arquivos da playlist.</translation>
    </message>
    <message numerus="yes">
        <source>New show from playlist: %n track(s).</source>
        <translation>
            <numerusform>Novo programa a partir da playlist: %n faixa.</numerusform>
            <numerusform>Novo programa a partir da playlist: %n faixas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Added %n track(s) to Show List.</source>
        <translation>
            <numerusform>%n faixa adicionada ao roteiro.</numerusform>
            <numerusform>%n faixas adicionadas ao roteiro.</numerusform>
        </translation>
    </message>
    <message>
        <source>Adding Files</source>
        <translation>Adição de arquivos</translation>
    </message>
    <message>
        <source>Tracks are being copied into the library. Please wait for that to finish (or cancel it) before adding more.</source>
        <translation>Há faixas sendo copiadas para a biblioteca. Aguarde a conclusão (ou cancele) antes de adicionar mais.</translation>
    </message>
    <message>
        <source>Files are already being added. Please wait for that to finish (or cancel it) before adding more.</source>
        <translation>Já há arquivos sendo adicionados. Aguarde a conclusão (ou cancele) antes de adicionar mais.</translation>
    </message>
    <message>
        <source>The audio library is not available at the moment:
%1

If it is on an external drive, connect the drive and try again.</source>
        <translation>A biblioteca de áudio não está disponível no momento:
%1

Se ela estiver em uma unidade externa, conecte a unidade e tente novamente.</translation>
    </message>
    <message>
        <source>Failed to open the audio library.</source>
        <translation>Falha ao abrir a biblioteca de áudio.</translation>
    </message>
    <message>
        <source>This will copy about %1 into the library folder.</source>
        <translation>Isso copiará cerca de %1 para a pasta da biblioteca.</translation>
    </message>
    <message>
        <source>Only %1 of free space is available there.</source>
        <translation>Há apenas %1 de espaço livre lá.</translation>
    </message>
    <message>
        <source>If you do not want to copy your files, choose Cancel and select &quot;Play files from their original location&quot; in the Settings under Audio Player, Adding Files.</source>
        <translation>Se não quiser copiar seus arquivos, escolha Cancelar e selecione “Reproduzir os arquivos do local original” nas Configurações, em Player de áudio, Adição de arquivos.</translation>
    </message>
    <message>
        <source>This message is only shown once.</source>
        <translation>Esta mensagem é exibida apenas uma vez.</translation>
    </message>
    <message>
        <source>Copy Files into Library</source>
        <translation>Copiar arquivos para a biblioteca</translation>
    </message>
    <message>
        <source>Copy Files</source>
        <translation>Copiar arquivos</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>Preparando...</translation>
    </message>
    <message>
        <source>Copying into the library: %1 (%2 of %3)</source>
        <translation>Copiando para a biblioteca: %1 (%2 de %3)</translation>
    </message>
    <message>
        <source>Adding from original location: %1 (%2 of %3)</source>
        <translation>Adicionando do local original: %1 (%2 de %3)</translation>
    </message>
    <message numerus="yes">
        <source>%n track(s) added, copied into the library.</source>
        <translation>
            <numerusform>%n faixa adicionada, copiada para a biblioteca.</numerusform>
            <numerusform>%n faixas adicionadas, copiadas para a biblioteca.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n track(s) added, playing from original location.</source>
        <translation>
            <numerusform>%n faixa adicionada, reproduzida do local original.</numerusform>
            <numerusform>%n faixas adicionadas, reproduzidas do local original.</numerusform>
        </translation>
    </message>
    <message>
        <source>No new tracks added.</source>
        <translation>Nenhuma faixa nova adicionada.</translation>
    </message>
    <message>
        <source> %1 failed.</source>
        <translation> %1 com falha.</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more.</source>
        <translation>
            <numerusform>... e mais %n.</numerusform>
            <numerusform>... e mais %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be added to the library.</source>
        <translation>
            <numerusform>Não foi possível adicionar %n arquivo à biblioteca.</numerusform>
            <numerusform>Não foi possível adicionar %n arquivos à biblioteca.</numerusform>
        </translation>
    </message>
    <message>
        <source>Files could not be copied into the library folder. Check that the folder is available and has enough free space:
%1</source>
        <translation>Não foi possível copiar os arquivos para a pasta da biblioteca. Verifique se a pasta está disponível e tem espaço livre suficiente:
%1</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Adicionar arquivos</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Adicionar pasta</translation>
    </message>
    <message>
        <source>Could not add %1 to the library: %2</source>
        <translation>Não foi possível adicionar %1 à biblioteca: %2</translation>
    </message>
    <message>
        <source>The audio library is not available.</source>
        <translation>A biblioteca de áudio não está disponível.</translation>
    </message>
    <message>
        <source>Audio Files (*.mp3 *.flac *.wav *.aac *.ogg *.m4a *.opus *.wma *.aiff *.aif *.alac *.ape *.wv);;All Files (*)</source>
        <translation>Arquivos de áudio (*.mp3 *.flac *.wav *.aac *.ogg *.m4a *.opus *.wma *.aiff *.aif *.alac *.ape *.wv);;Todos os arquivos (*)</translation>
    </message>
    <message numerus="yes">
        <source> %n duplicate(s) skipped.</source>
        <translation>
            <numerusform> %n duplicata ignorada.</numerusform>
            <numerusform> %n duplicatas ignoradas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) past the first %1</source>
        <translation>
            <numerusform>%n item além dos primeiros %1</numerusform>
            <numerusform>%n itens além dos primeiros %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>InstanceDirectoryCreator</name>
    <message>
        <source>Audio Player library</source>
        <translation>Biblioteca do player de áudio</translation>
    </message>
    <message>
        <source>How should the new instance start its Audio Player library?</source>
        <translation>Como a nova instância deve iniciar sua biblioteca do player de áudio?</translation>
    </message>
    <message>
        <source>You can give the new instance a copy of your current library, or let it start with an empty one.

If you copy it, the new instance begins with all the tracks you have now, but from then on the two libraries are independent - adding, editing or removing tracks in one no longer affects the other.

A copy uses the audio files where your current library keeps them, so making a copy does not duplicate your audio and does not use extra disk space. An empty library keeps the files it copies in the new instance&apos;s folder.</source>
        <translation>Você pode dar à nova instância uma cópia da sua biblioteca atual ou deixá-la começar com uma biblioteca vazia.

Se você copiar, a nova instância começa com todas as faixas que você tem agora, mas a partir daí as duas bibliotecas são independentes - adicionar, editar ou remover faixas em uma não afeta mais a outra.

Uma cópia usa os arquivos de áudio onde a sua biblioteca atual os mantém, portanto não duplica o seu áudio nem ocupa espaço extra em disco. Uma biblioteca vazia guarda os arquivos que copia na pasta da nova instância.</translation>
    </message>
    <message>
        <source>Copy current library</source>
        <translation>Copiar a biblioteca atual</translation>
    </message>
    <message>
        <source>Start with empty library</source>
        <translation>Começar com uma biblioteca vazia</translation>
    </message>
    <message>
        <source>Create instance directory</source>
        <translation>Criar pasta de instância</translation>
    </message>
    <message>
        <source>The chosen folder is ORVIX&apos;s own configuration folder. Pick a different (preferably empty) folder so the new instance has its own isolated files.</source>
        <translation>A pasta escolhida é a própria pasta de configuração do ORVIX. Escolha outra pasta (de preferência vazia) para que a nova instância tenha seus próprios arquivos isolados.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already contains a ORVIX.ini file.

Continue and overwrite it with a copy of the current configuration?</source>
        <translation>“%1” já contém um arquivo ORVIX.ini.

Continuar e substituí-lo por uma cópia da configuração atual?</translation>
    </message>
    <message>
        <source>Failed to copy %1 to %2.</source>
        <translation>Falha ao copiar %1 para %2.</translation>
    </message>
    <message>
        <source>Some passwords could not be copied to the new instance. Enter them again there.</source>
        <translation>Não foi possível copiar algumas senhas para a nova instância. Digite-as novamente lá.</translation>
    </message>
    <message>
        <source>Some VST3 plugin state files could not be copied.</source>
        <translation>Não foi possível copiar alguns arquivos de estado de plug-ins VST3.</translation>
    </message>
    <message>
        <source>The settings password file %1 could not be copied. The new instance starts without password protection.</source>
        <translation>Não foi possível copiar o arquivo de senha das configurações %1. A nova instância inicia sem proteção por senha.</translation>
    </message>
    <message>
        <source>The Audio Player library database could not be copied. The new instance will start with an empty library.</source>
        <translation>Não foi possível copiar o banco de dados da biblioteca do player de áudio. A nova instância iniciará com uma biblioteca vazia.</translation>
    </message>
    <message>
        <source>The instance files were copied to:

%1

but the launcher could not be written there. Start ORVIX with -d and this folder instead.</source>
        <translation>Os arquivos da instância foram copiados para:

%1

mas não foi possível gravar o inicializador lá. Em vez disso, inicie o ORVIX com -d e esta pasta.</translation>
    </message>
    <message>
        <source>Instance directory created</source>
        <translation>Pasta de instância criada</translation>
    </message>
    <message>
        <source>A new ORVIX instance was prepared in:

%1

Double-click &quot;%2&quot; inside that folder to start ORVIX using the new instance.

Tip: you can keep the original ORVIX running at the same time - the new instance keeps its own configuration, logs and database in this folder.</source>
        <translation>Uma nova instância do ORVIX foi preparada em:

%1

Clique duas vezes em “%2” nessa pasta para iniciar o ORVIX usando a nova instância.

Dica: você pode manter o ORVIX original em execução ao mesmo tempo - a nova instância mantém sua própria configuração, logs e banco de dados nesta pasta.</translation>
    </message>
</context>
<context>
    <name>InstanceLock</name>
    <message>
        <source>ORVIX is already running.

You can&apos;t start a second copy from the same folder - running two copies on the same configuration and library leads to inconsistent behaviour.

To run more than one ORVIX at the same time, open the running ORVIX and choose File -&gt; Create instance directory... to set up a separate instance, then launch that.</source>
        <translation>O ORVIX já está em execução.

Você não pode iniciar uma segunda cópia a partir da mesma pasta - executar duas cópias com a mesma configuração e biblioteca causa comportamento inconsistente.

Para executar mais de um ORVIX ao mesmo tempo, abra o ORVIX em execução e escolha Arquivo -&gt; Criar pasta de instância... para configurar uma instância separada e, em seguida, inicie-a.</translation>
    </message>
    <message>
        <source>Another ORVIX instance is already using:
%1</source>
        <translation>Outra instância do ORVIX já está usando:
%1</translation>
    </message>
    <message>
        <source>Could not acquire instance lock at:
%1</source>
        <translation>Não foi possível obter o bloqueio de instância em:
%1</translation>
    </message>
</context>
<context>
    <name>KeyringNotice</name>
    <message>
        <source>The password of server &quot;%1&quot;</source>
        <translation>A senha do servidor &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The bearer token of server &quot;%1&quot;</source>
        <translation>O token bearer do servidor &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The stream key of server &quot;%1&quot;</source>
        <translation>A chave de transmissão do servidor &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The password in the RTMP URL of server &quot;%1&quot;</source>
        <translation>A senha na URL RTMP do servidor &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The password in the listeners URL of server &quot;%1&quot;</source>
        <translation>A senha na URL de ouvintes do servidor &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The link password</source>
        <translation>A senha do link</translation>
    </message>
    <message>
        <source>The e-mail password of the notifications</source>
        <translation>A senha de e-mail das notificações</translation>
    </message>
    <message>
        <source>The password in the song-update URL</source>
        <translation>A senha na URL de atualização de músicas</translation>
    </message>
    <message>
        <source>The web remote password</source>
        <translation>A senha do controle remoto web</translation>
    </message>
    <message>
        <source>The password of the web remote account</source>
        <translation>A senha da conta do controle remoto web</translation>
    </message>
    <message>
        <source>The password in a notification URL</source>
        <translation>A senha em uma URL de notificação</translation>
    </message>
    <message>
        <source>The desktop&apos;s keyring is locked. These saved passwords wait for it to be unlocked:
%1

ORVIX asks for it again when you go live or open the Server Manager.</source>
        <translation>O chaveiro da área de trabalho está bloqueado. Estas senhas salvas aguardam o desbloqueio:
%1

O ORVIX pede de novo quando você entra no ar ou abre o Gerenciador de servidores.</translation>
    </message>
    <message>
        <source>These saved passwords are in the desktop&apos;s keyring, which this session cannot reach:
%1

They are kept as they are, for a start in a session with the keyring.</source>
        <translation>Estas senhas salvas estão no chaveiro da área de trabalho, que esta sessão não consegue alcançar:
%1

Elas são mantidas como estão, para um início em uma sessão com o chaveiro.</translation>
    </message>
    <message>
        <source>These saved passwords cannot be opened: the key file beside the settings file is missing or is not theirs:
%1

They are kept as they are, for when the key file is back.</source>
        <translation>Estas senhas salvas não podem ser abertas: o arquivo de chave ao lado do arquivo de configurações está faltando ou não é o delas:
%1

Elas são mantidas como estão, para quando o arquivo de chave voltar.</translation>
    </message>
    <message>
        <source>The desktop&apos;s secret store no longer holds these saved passwords:
%1

They stay empty until they are entered again in the settings.</source>
        <translation>O chaveiro da área de trabalho não guarda mais estas senhas salvas:
%1

Elas ficam vazias até serem inseridas novamente nas configurações.</translation>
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
        <translation>Copiar para a biblioteca</translation>
    </message>
    <message>
        <source>Files are already being added or copied. Please wait for that to finish (or cancel it) first.</source>
        <translation>Já há arquivos sendo adicionados ou copiados. Aguarde a conclusão (ou cancele) primeiro.</translation>
    </message>
    <message>
        <source>Failed to open the audio library.</source>
        <translation>Falha ao abrir a biblioteca de áudio.</translation>
    </message>
    <message>
        <source>There is not enough free space for the library folder.

Needed: %1
Available: %2</source>
        <translation>Não há espaço livre suficiente para a pasta da biblioteca.

Necessário: %1
Disponível: %2</translation>
    </message>
    <message numerus="yes">
        <source>Copy %n track(s) (%1) into the library folder?

Afterwards they no longer depend on the original files, which are left untouched.</source>
        <translation>
            <numerusform>Copiar %n faixa (%1) para a pasta da biblioteca?

Depois disso ela não dependerá mais do arquivo original, que permanece intacto.</numerusform>
            <numerusform>Copiar %n faixas (%1) para a pasta da biblioteca?

Depois disso elas não dependerão mais dos arquivos originais, que permanecem intactos.</numerusform>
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
            <numerusform>%n faixa copiada para a biblioteca.</numerusform>
            <numerusform>%n faixas copiadas para a biblioteca.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n track(s) skipped because the file was not found.</source>
        <translation>
            <numerusform>%n faixa ignorada porque o arquivo não foi encontrado.</numerusform>
            <numerusform>%n faixas ignoradas porque o arquivo não foi encontrado.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n track(s) could not be copied.</source>
        <translation>
            <numerusform>Não foi possível copiar %n faixa.</numerusform>
            <numerusform>Não foi possível copiar %n faixas.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LibraryDragDrop</name>
    <message>
        <source>These tracks belong to another library and cannot be added here.</source>
        <translation>Estas faixas pertencem a outra biblioteca e não podem ser adicionadas aqui.</translation>
    </message>
    <message>
        <source>Added &quot;%1&quot; to Show List.</source>
        <translation>“%1” adicionada ao roteiro.</translation>
    </message>
    <message numerus="yes">
        <source>Added %n track(s) to Show List.</source>
        <translation>
            <numerusform>%n faixa adicionada ao roteiro.</numerusform>
            <numerusform>%n faixas adicionadas ao roteiro.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LibraryItemDelegate</name>
    <message>
        <source>Loaded on Deck A and Deck B</source>
        <translation>Carregada no Deck A e no Deck B</translation>
    </message>
    <message>
        <source>Loaded on Deck A</source>
        <translation>Carregada no Deck A</translation>
    </message>
    <message>
        <source>Loaded on Deck B</source>
        <translation>Carregada no Deck B</translation>
    </message>
</context>
<context>
    <name>LibraryMaintenance</name>
    <message numerus="yes">
        <source>Scanning metadata for %n track(s)...</source>
        <translation>
            <numerusform>Lendo metadados de %n faixa...</numerusform>
            <numerusform>Lendo metadados de %n faixas...</numerusform>
        </translation>
    </message>
    <message>
        <source>Metadata scan complete.</source>
        <translation>Leitura de metadados concluída.</translation>
    </message>
    <message>
        <source>Locate Missing Tracks</source>
        <translation>Localizar faixas ausentes</translation>
    </message>
    <message numerus="yes">
        <source>%n track(s) can&apos;t be found in:
%1

Where is this folder now?</source>
        <translation>
            <numerusform>%n faixa não foi encontrada em:
%1

Onde está esta pasta agora?</numerusform>
            <numerusform>%n faixas não foram encontradas em:
%1

Onde está esta pasta agora?</numerusform>
        </translation>
    </message>
    <message>
        <source>Choose Folder...</source>
        <translation>Escolher pasta...</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Pular</translation>
    </message>
    <message>
        <source>Locate folder %1</source>
        <translation>Localizar pasta %1</translation>
    </message>
    <message>
        <source>None of the checked tracks were found in
%1

This does not look like the folder you are looking for. Use it anyway?</source>
        <translation>Nenhuma das faixas verificadas foi encontrada em
%1

Esta não parece ser a pasta que você procura. Usar mesmo assim?</translation>
    </message>
    <message>
        <source>Music folder relocated to %1.</source>
        <translation>Pasta de músicas realocada para %1.</translation>
    </message>
    <message>
        <source>None of the missing tracks were found in
%1</source>
        <translation>Nenhuma das faixas ausentes foi encontrada em
%1</translation>
    </message>
    <message numerus="yes">
        <source>%n track(s) located.</source>
        <translation>
            <numerusform>%n faixa localizada.</numerusform>
            <numerusform>%n faixas localizadas.</numerusform>
        </translation>
    </message>
    <message>
        <source>The audio library is available again.</source>
        <translation>A biblioteca de áudio está disponível novamente.</translation>
    </message>
</context>
<context>
    <name>LibraryManager</name>
    <message>
        <source>The music folder is not part of the library.</source>
        <translation>A pasta de músicas não faz parte da biblioteca.</translation>
    </message>
    <message>
        <source>No folder selected.</source>
        <translation>Nenhuma pasta selecionada.</translation>
    </message>
    <message>
        <source>The selected folder overlaps with the music folder %1.</source>
        <translation>A pasta selecionada se sobrepõe à pasta de músicas %1.</translation>
    </message>
    <message>
        <source>Tracks are being added or copied; try again when that has finished.</source>
        <translation>Há faixas sendo adicionadas ou copiadas; tente novamente quando isso terminar.</translation>
    </message>
    <message>
        <source>The library folder %1 is also used by the library in %2. Nothing was deleted: that library&apos;s tracks may rely on the files.</source>
        <translation>A pasta de biblioteca %1 também é usada pela biblioteca em %2. Nada foi excluído: as faixas dessa biblioteca podem depender dos arquivos.</translation>
    </message>
    <message>
        <source>Failed to open library</source>
        <translation>Falha ao abrir a biblioteca</translation>
    </message>
    <message>
        <source>URL is empty</source>
        <translation>A URL está vazia</translation>
    </message>
    <message>
        <source>URL already exists in library</source>
        <translation>A URL já existe na biblioteca</translation>
    </message>
    <message>
        <source>Failed to insert URL track: </source>
        <translation>Falha ao inserir a faixa de URL: </translation>
    </message>
    <message>
        <source>The user name and password of the URL could not be stored protected</source>
        <translation>Não foi possível salvar de forma protegida o nome de usuário e a senha da URL</translation>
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
        <translation>Lendo metadados: %1 de %2</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>Arquivo não encontrado: %1</translation>
    </message>
    <message>
        <source>File Not Found</source>
        <translation>Arquivo não encontrado</translation>
    </message>
    <message>
        <source>The file could not be found:
%1</source>
        <translation>Não foi possível encontrar o arquivo:
%1</translation>
    </message>
    <message numerus="yes">
        <source>%n track(s) | Total: %1</source>
        <translation>
            <numerusform>%n faixa | Total: %1</numerusform>
            <numerusform>%n faixas | Total: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LibraryTrackActions</name>
    <message>
        <source>Load to Deck A</source>
        <translation>Carregar no Deck A</translation>
    </message>
    <message>
        <source>Load to Deck B</source>
        <translation>Carregar no Deck B</translation>
    </message>
    <message>
        <source>Load to Sound Board</source>
        <translation>Carregar na cartucheira</translation>
    </message>
    <message>
        <source>Bank %1</source>
        <translation>Banco %1</translation>
    </message>
    <message>
        <source>Pad %1 (empty)</source>
        <translation>Pad %1 (vazio)</translation>
    </message>
    <message>
        <source>Pad %1: %2</source>
        <translation>Pad %1: %2</translation>
    </message>
    <message>
        <source>Add to Show List</source>
        <translation>Adicionar ao roteiro</translation>
    </message>
    <message>
        <source>Track Properties...</source>
        <translation>Propriedades da faixa...</translation>
    </message>
    <message>
        <source>Copy into Library...</source>
        <translation>Copiar para a biblioteca...</translation>
    </message>
    <message>
        <source>Copy the files of tracks played from their original location into the library folder</source>
        <translation>Copiar para a pasta da biblioteca os arquivos das faixas reproduzidas do local original</translation>
    </message>
    <message>
        <source>Show in Explorer</source>
        <translation>Mostrar no Explorer</translation>
    </message>
    <message>
        <source>Locate File...</source>
        <translation>Localizar arquivo...</translation>
    </message>
    <message>
        <source>Remove from Library</source>
        <translation>Remover da biblioteca</translation>
    </message>
    <message>
        <source>Remove Tracks</source>
        <translation>Remover faixas</translation>
    </message>
    <message numerus="yes">
        <source>Do you really want to remove %n track(s) from the library?</source>
        <translation>
            <numerusform>Deseja realmente remover %n faixa da biblioteca?</numerusform>
            <numerusform>Deseja realmente remover %n faixas da biblioteca?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Could not remove %n track(s) from the library.</source>
        <translation>
            <numerusform>Não foi possível remover %n faixa da biblioteca.</numerusform>
            <numerusform>Não foi possível remover %n faixas da biblioteca.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Removed %n track(s) from library.</source>
        <translation>
            <numerusform>%n faixa removida da biblioteca.</numerusform>
            <numerusform>%n faixas removidas da biblioteca.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Remove the %n track(s) that can&apos;t be found from the library?

If they are on a drive that is not connected, connect it instead: removed tracks lose their cue points and tags. Soundboard pads using these tracks are cleared, and their Show List entries become unavailable.</source>
        <translation>
            <numerusform>Remover da biblioteca a %n faixa que não foi encontrada?

Se ela estiver em uma unidade desconectada, conecte-a em vez disso: faixas removidas perdem seus pontos de cue e tags. Os pads da cartucheira que usam essas faixas são limpos, e as entradas correspondentes no roteiro ficam indisponíveis.</numerusform>
            <numerusform>Remover da biblioteca as %n faixas que não foram encontradas?

Se elas estiverem em uma unidade desconectada, conecte-a em vez disso: faixas removidas perdem seus pontos de cue e tags. Os pads da cartucheira que usam essas faixas são limpos, e as entradas correspondentes no roteiro ficam indisponíveis.</numerusform>
        </translation>
    </message>
    <message>
        <source>Clear Library</source>
        <translation>Limpar biblioteca</translation>
    </message>
    <message>
        <source>Are you sure you want to clear the entire library?

The show list and all soundboard pads will also be cleared.</source>
        <translation>Tem certeza de que deseja limpar a biblioteca inteira?

O roteiro e todos os pads da cartucheira também serão limpos.</translation>
    </message>
    <message>
        <source>The library cannot be reached. Nothing was cleared.</source>
        <translation>A biblioteca não está acessível. Nada foi limpo.</translation>
    </message>
    <message>
        <source>The library could not be cleared. Nothing was removed.</source>
        <translation>Não foi possível limpar a biblioteca. Nada foi removido.</translation>
    </message>
    <message numerus="yes">
        <source>Library cleared (%n track(s) removed). Show list and soundboards cleared.</source>
        <translation>
            <numerusform>Biblioteca limpa (%n faixa removida). Roteiro e cartucheiras limpos.</numerusform>
            <numerusform>Biblioteca limpa (%n faixas removidas). Roteiro e cartucheiras limpos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Locate %1</source>
        <translation>Localizar %1</translation>
    </message>
    <message>
        <source>Audio Files (*.mp3 *.flac *.wav *.aac *.ogg *.m4a *.opus *.wma *.aiff *.aif *.alac *.ape *.wv);;All Files (*)</source>
        <translation>Arquivos de áudio (*.mp3 *.flac *.wav *.aac *.ogg *.m4a *.opus *.wma *.aiff *.aif *.alac *.ape *.wv);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Locate File</source>
        <translation>Localizar arquivo</translation>
    </message>
    <message>
        <source>%1 is not an audio file.</source>
        <translation>%1 não é um arquivo de áudio.</translation>
    </message>
    <message>
        <source>%1 cannot be used: it is already in the library or inside the library folder.</source>
        <translation>Não é possível usar %1: ele já está na biblioteca ou dentro da pasta da biblioteca.</translation>
    </message>
    <message numerus="yes">
        <source>Also found %n other missing file(s).</source>
        <translation>
            <numerusform>Também foi encontrado %n outro arquivo ausente.</numerusform>
            <numerusform>Também foram encontrados %n outros arquivos ausentes.</numerusform>
        </translation>
    </message>
    <message>
        <source>Located %1.</source>
        <translation>%1 localizado.</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Mostrar no gerenciador de arquivos</translation>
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
        <translation>“%1” carregada em %2.</translation>
    </message>
    <message>
        <source>Could not load &quot;%1&quot; into %2.</source>
        <translation>Não foi possível carregar “%1” em %2.</translation>
    </message>
    <message>
        <source>Loaded &quot;%1&quot; into Sound Board (Bank %2, Pad %3).</source>
        <translation>“%1” carregada na cartucheira (banco %2, pad %3).</translation>
    </message>
</context>
<context>
    <name>LicensesWindow</name>
    <message>
        <source>Licenses</source>
        <translation>Licenças</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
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
&lt;h1 style=&quot;margin-top:0px; margin-bottom:10px; font-size:16pt; font-weight:700;&quot;&gt;Licenças de código aberto&lt;/h1&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;Este aplicativo usa componentes de código aberto. Os itens abaixo estão agrupados por licença. Os componentes sob a LGPL podem ser substituídos pelo usuário por uma versão compatível da biblioteca. Quando aplicável, o local do código-fonte é indicado.&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;Todos os textos de licença estão na pasta share/licenses/ORVIX, ao lado da pasta bin do programa.&lt;/p&gt;
&lt;h2 style=&quot;margin-top:14px; margin-bottom:6px; font-size:x-large; font-weight:700;&quot;&gt;LGPL v3&lt;/h2&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;Qt 6&lt;br /&gt;Fonte: &lt;a href=&quot;https://download.qt.io/archive/qt/&quot;&gt;https://download.qt.io/archive/qt/&lt;/a&gt;&lt;/p&gt;
&lt;h2 style=&quot;margin-top:14px; margin-bottom:6px; font-size:x-large; font-weight:700;&quot;&gt;LGPL v2.1 (ou posterior)&lt;/h2&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;GLib&lt;br /&gt;Fonte: &lt;a href=&quot;https://gitlab.gnome.org/GNOME/glib&quot;&gt;https://gitlab.gnome.org/GNOME/glib&lt;/a&gt;&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;LAME (libmp3lame)&lt;br /&gt;Fonte: &lt;a href=&quot;https://sourceforge.net/projects/lame/files/lame/&quot;&gt;https://sourceforge.net/projects/lame/files/lame/&lt;/a&gt;&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;FFmpeg (libavformat, libavcodec, libavutil, libswresample, libswscale)&lt;br /&gt;Licença: GPL v2 (ou posterior), como o Debian o compila&lt;br /&gt;Fonte: &lt;a href=&quot;https://ffmpeg.org/download.html&quot;&gt;https://ffmpeg.org/download.html&lt;/a&gt;&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;JACK&lt;br /&gt;Fonte: &lt;a href=&quot;https://github.com/jackaudio/jack2&quot;&gt;https://github.com/jackaudio/jack2&lt;/a&gt;&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;libsecret&lt;br /&gt;Fonte: &lt;a href=&quot;https://gitlab.gnome.org/GNOME/libsecret&quot;&gt;https://gitlab.gnome.org/GNOME/libsecret&lt;/a&gt;&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;GnuTLS&lt;br /&gt;Fonte: &lt;a href=&quot;https://gitlab.com/gnutls/gnutls&quot;&gt;https://gitlab.com/gnutls/gnutls&lt;/a&gt;&lt;/p&gt;
&lt;h2 style=&quot;margin-top:14px; margin-bottom:6px; font-size:x-large; font-weight:700;&quot;&gt;MIT (ou permissiva semelhante)&lt;/h2&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;libcurl&lt;br /&gt;Licença: licença curl (semelhante à MIT)&lt;br /&gt;Fonte: &lt;a href=&quot;https://curl.se/download.html&quot;&gt;https://curl.se/download.html&lt;/a&gt;&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;PortAudio&lt;br /&gt;Fonte: &lt;a href=&quot;https://github.com/PortAudio/portaudio&quot;&gt;https://github.com/PortAudio/portaudio&lt;/a&gt;&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;PortMidi&lt;br /&gt;Fonte: &lt;a href=&quot;https://github.com/PortMidi/portmidi&quot;&gt;https://github.com/PortMidi/portmidi&lt;/a&gt;&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;libX11&lt;br /&gt;Fonte: &lt;a href=&quot;https://gitlab.freedesktop.org/xorg/lib/libx11&quot;&gt;https://gitlab.freedesktop.org/xorg/lib/libx11&lt;/a&gt;&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;zlib&lt;br /&gt;Licença: licença zlib&lt;br /&gt;Fonte: &lt;a href=&quot;https://zlib.net/&quot;&gt;https://zlib.net/&lt;/a&gt;&lt;/p&gt;
&lt;h2 style=&quot;margin-top:14px; margin-bottom:6px; font-size:x-large; font-weight:700;&quot;&gt;BSD (2 ou 3 cláusulas)&lt;/h2&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;FLAC / FLAC++&lt;br /&gt;Fonte: &lt;a href=&quot;https://github.com/xiph/flac&quot;&gt;https://github.com/xiph/flac&lt;/a&gt;&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;libogg&lt;br /&gt;Fonte: &lt;a href=&quot;https://github.com/xiph/ogg&quot;&gt;https://github.com/xiph/ogg&lt;/a&gt;&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;libvorbis&lt;br /&gt;Fonte: &lt;a href=&quot;https://github.com/xiph/vorbis&quot;&gt;https://github.com/xiph/vorbis&lt;/a&gt;&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;libopus&lt;br /&gt;Fonte: &lt;a href=&quot;https://github.com/xiph/opus&quot;&gt;https://github.com/xiph/opus&lt;/a&gt;&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;libsamplerate&lt;br /&gt;Fonte: &lt;a href=&quot;https://github.com/libsndfile/libsamplerate&quot;&gt;https://github.com/libsndfile/libsamplerate&lt;/a&gt;&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;QtKeychain&lt;br /&gt;Fonte: &lt;a href=&quot;https://github.com/frankosterfeld/qtkeychain&quot;&gt;https://github.com/frankosterfeld/qtkeychain&lt;/a&gt;&lt;/p&gt;
&lt;h2 style=&quot;margin-top:14px; margin-bottom:6px; font-size:x-large; font-weight:700;&quot;&gt;MPL-2.0&lt;/h2&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;libsrt&lt;br /&gt;Fonte: &lt;a href=&quot;https://github.com/Haivision/srt&quot;&gt;https://github.com/Haivision/srt&lt;/a&gt;&lt;/p&gt;
&lt;h2 style=&quot;margin-top:14px; margin-bottom:6px; font-size:x-large; font-weight:700;&quot;&gt;Apache-2.0&lt;/h2&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;OpenSSL 3&lt;br /&gt;Fonte: &lt;a href=&quot;https://github.com/openssl/openssl&quot;&gt;https://github.com/openssl/openssl&lt;/a&gt;&lt;/p&gt;
&lt;h2 style=&quot;margin-top:14px; margin-bottom:6px; font-size:x-large; font-weight:700;&quot;&gt;Domínio público&lt;/h2&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;SQLite&lt;br /&gt;Fonte: &lt;a href=&quot;https://www.sqlite.org/download.html&quot;&gt;https://www.sqlite.org/download.html&lt;/a&gt;&lt;/p&gt;
&lt;h2 style=&quot;margin-top:14px; margin-bottom:6px; font-size:x-large; font-weight:700;&quot;&gt;Permissiva própria&lt;/h2&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;Fraunhofer FDK-AAC&lt;br /&gt;Licença: licença Fraunhofer FDK-AAC&lt;br /&gt;Carregado em tempo de execução quando instalado.&lt;br /&gt;Fonte: &lt;a href=&quot;https://github.com/mstorsjo/fdk-aac&quot;&gt;https://github.com/mstorsjo/fdk-aac&lt;/a&gt;&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&amp;Open License Folder</source>
        <translation>&amp;Abrir pasta de licenças</translation>
    </message>
    <message>
        <source>License texts: %1</source>
        <translation>Textos das licenças: %1</translation>
    </message>
    <message>
        <source>The license texts are missing: %1 does not exist.</source>
        <translation>Os textos das licenças estão faltando: %1 não existe.</translation>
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
        <translation>O servidor ORVIX Link está usando a porta %1 porque a porta %2 estava ocupada.</translation>
    </message>
    <message>
        <source>The ORVIX Link password is kept in the desktop&apos;s secret store, and ORVIX cannot read it there in this session. The link receiver waits for its password and refuses every sender until then.

Make the secret store available and choose &quot;Try again&quot;, or enter the link password again in the settings.</source>
        <translation>A senha do ORVIX Link fica guardada no chaveiro da área de trabalho, e o ORVIX não consegue lê-la lá nesta sessão. O receptor do Link aguarda sua senha e recusa todos os remetentes até lá.

Deixe o chaveiro disponível e escolha “Tentar novamente”, ou digite a senha do Link de novo nas configurações.</translation>
    </message>
    <message>
        <source>The ORVIX Link password cannot be read: the key file %1 that protects it is missing or was replaced. The link receiver waits for its password and refuses every sender until then.

Put the key file back and choose &quot;Try again&quot;, or enter the link password again in the settings.</source>
        <translation>A senha do ORVIX Link não pode ser lida: o arquivo de chave %1 que a protege está faltando ou foi substituído. O receptor do Link aguarda sua senha e recusa todos os remetentes até lá.

Coloque o arquivo de chave de volta e escolha “Tentar novamente”, ou digite a senha do Link de novo nas configurações.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Tentar novamente</translation>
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
        <translation>Ativar servidor</translation>
    </message>
    <message>
        <source>Enable ORVIX Link server</source>
        <translation>Ativar o servidor ORVIX Link</translation>
    </message>
    <message>
        <source>Listen port</source>
        <translation>Porta de escuta</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Show/Hide password</source>
        <translation>Mostrar/ocultar senha</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Mostrar senha</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>A password is required to enable the ORVIX Link server.</source>
        <translation>É necessária uma senha para ativar o servidor ORVIX Link.</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>Ocultar senha</translation>
    </message>
</context>
<context>
    <name>LoudnessAnalysisRun</name>
    <message>
        <source>Analyzing loudness of &quot;%1&quot;...</source>
        <translation>Analisando o loudness de “%1”...</translation>
    </message>
    <message>
        <source>Loudness analysis of &quot;%1&quot; complete.</source>
        <translation>Análise de loudness de “%1” concluída.</translation>
    </message>
    <message>
        <source>Loudness analysis of &quot;%1&quot; failed.</source>
        <translation>Falha na análise de loudness de “%1”.</translation>
    </message>
    <message numerus="yes">
        <source>Analyzing loudness of %n track(s)...</source>
        <translation>
            <numerusform>Analisando o loudness de %n faixa...</numerusform>
            <numerusform>Analisando o loudness de %n faixas...</numerusform>
        </translation>
    </message>
    <message>
        <source>Loudness analysis complete.</source>
        <translation>Análise de loudness concluída.</translation>
    </message>
    <message>
        <source>Loudness analysis cancelled.</source>
        <translation>Análise de loudness cancelada.</translation>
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
        <translation>Transmissão</translation>
    </message>
    <message>
        <source>Connect all Stations</source>
        <translation>Conectar todas as estações</translation>
    </message>
    <message>
        <source>Connect all stations</source>
        <translation>Conectar todas as estações</translation>
    </message>
    <message>
        <source>  Connect all</source>
        <translation>  Conectar todas</translation>
    </message>
    <message>
        <source>Disconnect all Stations</source>
        <translation>Desconectar todas as estações</translation>
    </message>
    <message>
        <source>Disconnect all stations</source>
        <translation>Desconectar todas as estações</translation>
    </message>
    <message>
        <source>  Disconnect all</source>
        <translation>  Desconectar todas</translation>
    </message>
    <message>
        <source>Stations</source>
        <translation>Estações</translation>
    </message>
    <message>
        <source>Current Song</source>
        <translation>Música atual</translation>
    </message>
    <message>
        <source>Listeners</source>
        <translation>Ouvintes</translation>
    </message>
    <message>
        <source>Current song</source>
        <translation>Música atual</translation>
    </message>
    <message>
        <source>Manually update the song name</source>
        <translation>Atualizar manualmente o nome da música</translation>
    </message>
    <message>
        <source>Update song name</source>
        <translation>Atualizar nome da música</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Gravação</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>Iniciar gravação</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Parar gravação</translation>
    </message>
    <message>
        <source>Open recording folder</source>
        <translation>Abrir pasta de gravação</translation>
    </message>
    <message>
        <source>Open recordings folder</source>
        <translation>Abrir pasta de gravações</translation>
    </message>
    <message>
        <source>Open recording settings</source>
        <translation>Abrir configurações de gravação</translation>
    </message>
    <message>
        <source>Recording Status</source>
        <translation>Status da gravação</translation>
    </message>
    <message>
        <source>Not recording</source>
        <translation>Sem gravação</translation>
    </message>
    <message>
        <source>Recording to:</source>
        <translation>Gravando em:</translation>
    </message>
    <message>
        <source>Stream Volume</source>
        <translation>Volume do stream</translation>
    </message>
    <message>
        <source>Short Term LUFS</source>
        <translation>LUFS de curto prazo</translation>
    </message>
    <message>
        <source>-20 LUFS</source>
        <translation>-20 LUFS</translation>
    </message>
    <message>
        <source>Stream level meter</source>
        <translation>Medidor de nível do stream</translation>
    </message>
    <message>
        <source>Main
Settings</source>
        <translation>Configurações
principais</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Abrir configurações</translation>
    </message>
    <message>
        <source>Ctrl+,</source>
        <translation>Ctrl+,</translation>
    </message>
    <message>
        <source>Server
Manager</source>
        <translation>Gerenciador
de servidores</translation>
    </message>
    <message>
        <source>Open Server Manager</source>
        <translation>Abrir o gerenciador de servidores</translation>
    </message>
    <message>
        <source>Encoder
Manager</source>
        <translation>Gerenciador
de encoders</translation>
    </message>
    <message>
        <source>Open Encoder Manager</source>
        <translation>Abrir o gerenciador de encoders</translation>
    </message>
    <message>
        <source>Station
Manager</source>
        <translation>Gerenciador
de estações</translation>
    </message>
    <message>
        <source>Open Station Manager</source>
        <translation>Abrir o gerenciador de estações</translation>
    </message>
    <message>
        <source>Audio
Effects</source>
        <translation>Efeitos
de áudio</translation>
    </message>
    <message>
        <source>Open Audio Effects</source>
        <translation>Abrir efeitos de áudio</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>Audio
Mixer</source>
        <translation>Mixer
de áudio</translation>
    </message>
    <message>
        <source>Open Audio Mixer</source>
        <translation>Abrir mixer de áudio</translation>
    </message>
    <message>
        <source>Ctrl+M</source>
        <translation>Ctrl+M</translation>
    </message>
    <message>
        <source>Audio
Player</source>
        <translation>Player
de áudio</translation>
    </message>
    <message>
        <source>Open File Player</source>
        <translation>Abrir player de arquivos</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Scheduler
Manager</source>
        <translation>Gerenciador
de agendamentos</translation>
    </message>
    <message>
        <source>Open Scheduler</source>
        <translation>Abrir agendador</translation>
    </message>
    <message>
        <source>Export without passwords</source>
        <translation>Exportar sem senhas</translation>
    </message>
    <message>
        <source>Export with passwords</source>
        <translation>Exportar com senhas</translation>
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
        <translation>Escolha se deseja exportar o arquivo de configuração com ou sem senhas.</translation>
    </message>
    <message>
        <source>Export Config</source>
        <translation>Exportar configuração</translation>
    </message>
    <message>
        <source>Config files</source>
        <translation>Arquivos de configuração</translation>
    </message>
    <message>
        <source>The selected file is the config file ORVIX is currently using.</source>
        <translation>O arquivo selecionado é o arquivo de configuração que o ORVIX está usando no momento.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Failed to remove passwords from the exported config file. Please check permissions.</source>
        <translation>Falha ao remover as senhas do arquivo de configuração exportado. Verifique as permissões.</translation>
    </message>
    <message>
        <source>Failed to export config file. Please check permissions.</source>
        <translation>Falha ao exportar o arquivo de configuração. Verifique as permissões.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Sucesso</translation>
    </message>
    <message>
        <source>Config file exported successfully to %1.</source>
        <translation>Arquivo de configuração exportado para %1.</translation>
    </message>
    <message>
        <source>Import Config</source>
        <translation>Importar configuração</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>%1 is not a valid ORVIX config file.</source>
        <translation>%1 não é um arquivo de configuração válido do ORVIX.</translation>
    </message>
    <message>
        <source>The current configuration will be replaced with:
%1

A backup of the current configuration will be saved to:
%2

ORVIX will relaunch to apply the imported configuration.</source>
        <translation>A configuração atual será substituída por:
%1

Um backup da configuração atual será salvo em:
%2

O ORVIX será reiniciado para aplicar a configuração importada.</translation>
    </message>
    <message>
        <source>The file was created by a newer ORVIX version. Settings this version does not know about will be ignored.</source>
        <translation>O arquivo foi criado por uma versão mais recente do ORVIX. As configurações que esta versão não conhece serão ignoradas.</translation>
    </message>
    <message>
        <source>The file was exported without passwords. Passwords are imported as &quot;%1&quot; and need to be updated after the import.</source>
        <translation>O arquivo foi exportado sem senhas. As senhas são importadas como “%1” e precisam ser atualizadas após a importação.</translation>
    </message>
    <message>
        <source>Streaming and recording will be stopped.</source>
        <translation>A transmissão e a gravação serão interrompidas.</translation>
    </message>
    <message>
        <source>Import and relaunch</source>
        <translation>Importar e reiniciar</translation>
    </message>
    <message>
        <source>Failed to create a backup of the current config file at %1. Please check permissions.</source>
        <translation>Falha ao criar um backup do arquivo de configuração atual em %1. Verifique as permissões.</translation>
    </message>
    <message>
        <source>Failed to replace the config file at %1. Please check permissions.</source>
        <translation>Falha ao substituir o arquivo de configuração em %1. Verifique as permissões.</translation>
    </message>
    <message>
        <source>No server selected for station %1.
Please select a server before going live.</source>
        <translation>Nenhum servidor selecionado para a estação %1.
Selecione um servidor antes de entrar no ar.</translation>
    </message>
    <message>
        <source>Close ORVIX</source>
        <translation>Fechar o ORVIX</translation>
    </message>
    <message>
        <source>No servers configured</source>
        <translation>Nenhum servidor configurado</translation>
    </message>
    <message>
        <source>In order to go live you need to add a server in the Server Manager first.</source>
        <translation>Para entrar no ar, primeiro você precisa adicionar um servidor no Gerenciador de servidores.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Streaming is still active. Do you really want to close ORVIX?</source>
        <translation>A transmissão ainda está ativa. Deseja realmente fechar o ORVIX?</translation>
    </message>
    <message>
        <source>Recording is still active. Do you really want to close ORVIX?</source>
        <translation>A gravação ainda está ativa. Deseja realmente fechar o ORVIX?</translation>
    </message>
    <message>
        <source>Do you really want to close ORVIX?</source>
        <translation>Deseja realmente fechar o ORVIX?</translation>
    </message>
    <message>
        <source>No, keep ORVIX running</source>
        <translation>Não, manter o ORVIX em execução</translation>
    </message>
    <message>
        <source>Yes, close ORVIX</source>
        <translation>Sim, fechar o ORVIX</translation>
    </message>
    <message>
        <source>Restart required</source>
        <translation>Reinicialização necessária</translation>
    </message>
    <message>
        <source>ORVIX could not restart automatically.

Please quit and start it again to apply the changes.</source>
        <translation>O ORVIX não conseguiu reiniciar automaticamente.

Feche-o e inicie-o novamente para aplicar as alterações.</translation>
    </message>
    <message>
        <source>Export Logfile</source>
        <translation>Exportar arquivo de log</translation>
    </message>
    <message>
        <source>Logfiles</source>
        <translation>Arquivos de log</translation>
    </message>
    <message>
        <source>Failed to export log file. Please check folder permissions.</source>
        <translation>Falha ao exportar o arquivo de log. Verifique as permissões da pasta.</translation>
    </message>
    <message>
        <source>Recording folder is not set</source>
        <translation>A pasta de gravação não está definida</translation>
    </message>
    <message>
        <source>Recording folder %1 does not exist.</source>
        <translation>A pasta de gravação %1 não existe.</translation>
    </message>
    <message>
        <source>Already recording</source>
        <translation>Já está gravando</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Parar gravação</translation>
    </message>
    <message>
        <source>Do you really want to stop the recording?</source>
        <translation>Deseja realmente parar a gravação?</translation>
    </message>
    <message>
        <source>Recording Shortcut Changed</source>
        <translation>Atalho de gravação alterado</translation>
    </message>
    <message>
        <source>%1 no longer starts the recording.

Start the recording with %2 and stop it with %3.</source>
        <translation>%1 não inicia mais a gravação.

Inicie a gravação com %2 e pare-a com %3.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Do not ask again</source>
        <translation>Não perguntar novamente</translation>
    </message>
    <message>
        <source>Relaunch now</source>
        <translation>Reiniciar agora</translation>
    </message>
    <message>
        <source>Relaunch required</source>
        <translation>Reinicialização necessária</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Mais tarde</translation>
    </message>
    <message>
        <source>Changing the UI scale to %1% takes effect after relaunching ORVIX.

Relaunch now?</source>
        <translation>A alteração da escala da interface para %1% terá efeito após reiniciar o ORVIX.

Reiniciar agora?</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Escuro</translation>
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
        <translation>A alteração do tema para “%1” terá efeito após reiniciar o ORVIX.

Reiniciar agora?</translation>
    </message>
    <message>
        <source>Changing the language to &quot;%1&quot; takes effect after relaunching ORVIX.

Relaunch now?</source>
        <translation>A alteração do idioma para “%1” terá efeito após reiniciar o ORVIX.

Reiniciar agora?</translation>
    </message>
    <message>
        <source>Making changes to Station settings is not allowed while streaming.</source>
        <translation>Não é permitido alterar as configurações das estações durante a transmissão.</translation>
    </message>
    <message>
        <source>Making changes to Server settings is not allowed while streaming.</source>
        <translation>Não é permitido alterar as configurações dos servidores durante a transmissão.</translation>
    </message>
    <message>
        <source>Making changes to Encoder settings is not allowed while streaming or recording.</source>
        <translation>Não é permitido alterar as configurações dos encoders durante a transmissão ou a gravação.</translation>
    </message>
    <message>
        <source>Settings not saved</source>
        <translation>Configurações não salvas</translation>
    </message>
    <message>
        <source>The schedule &quot;%1&quot; was switched %2, but the settings file could not be saved. The change holds until ORVIX is closed.</source>
        <translation>O agendamento “%1” foi %2, mas não foi possível salvar o arquivo de configurações. A alteração vale até o ORVIX ser fechado.</translation>
    </message>
    <message>
        <source>on</source>
        <translation>ativado</translation>
    </message>
    <message>
        <source>off</source>
        <translation>desativado</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Configurações</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Ferramentas</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <source>&amp;Import config file...</source>
        <translation>&amp;Importar arquivo de configuração...</translation>
    </message>
    <message>
        <source>&amp;Export config file...</source>
        <translation>Exportar &amp;arquivo de configuração...</translation>
    </message>
    <message>
        <source>Create instance &amp;directory...</source>
        <translation>&amp;Criar pasta de instância...</translation>
    </message>
    <message>
        <source>&amp;Main Settings</source>
        <translation>&amp;Configurações principais</translation>
    </message>
    <message>
        <source>Se&amp;rver Manager</source>
        <translation>Gerenciador de &amp;servidores</translation>
    </message>
    <message>
        <source>&amp;Encoder Manager</source>
        <translation>Gerenciador de &amp;encoders</translation>
    </message>
    <message>
        <source>S&amp;tation Manager</source>
        <translation>&amp;Gerenciador de estações</translation>
    </message>
    <message>
        <source>Audio &amp;Effects</source>
        <translation>&amp;Efeitos de áudio</translation>
    </message>
    <message>
        <source>Audio &amp;Mixer</source>
        <translation>&amp;Mixer de áudio</translation>
    </message>
    <message>
        <source>Audio &amp;Player</source>
        <translation>&amp;Player de áudio</translation>
    </message>
    <message>
        <source>Open &amp;Manual</source>
        <translation>&amp;Abrir manual</translation>
    </message>
    <message>
        <source>&amp;Video Tutorials</source>
        <translation>&amp;Tutoriais em vídeo</translation>
    </message>
    <message>
        <source>Check for &amp;updates...</source>
        <translation>&amp;Verificar atualizações...</translation>
    </message>
    <message>
        <source>S&amp;cheduler Manager</source>
        <translation>Gerenciador de &amp;agendamentos</translation>
    </message>
    <message>
        <source>Export &amp;log file...</source>
        <translation>&amp;Exportar arquivo de log...</translation>
    </message>
    <message>
        <source>Open Source &amp;Licenses</source>
        <translation>&amp;Licenças de código aberto</translation>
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
        <translation>Sair</translation>
    </message>
</context>
<context>
    <name>MidiSettingsPage</name>
    <message>
        <source>MIDI Control Settings</source>
        <translation>Configurações de controle MIDI</translation>
    </message>
    <message>
        <source>MIDI device</source>
        <translation>Dispositivo MIDI</translation>
    </message>
    <message>
        <source>Update device list</source>
        <translation>Atualizar lista de dispositivos</translation>
    </message>
    <message>
        <source>MIDI command</source>
        <translation>Comando MIDI</translation>
    </message>
    <message>
        <source>Enable command</source>
        <translation>Ativar comando</translation>
    </message>
    <message>
        <source>Enable/Disable the selected command</source>
        <translation>Ativar/desativar o comando selecionado</translation>
    </message>
    <message>
        <source>Learn</source>
        <translation>Aprender</translation>
    </message>
    <message>
        <source>Learn the command parameters from your MIDI device</source>
        <translation>Aprender os parâmetros do comando a partir do seu dispositivo MIDI</translation>
    </message>
    <message>
        <source>Learn command parameters from your MIDI device</source>
        <translation>Aprender parâmetros do comando a partir do seu dispositivo MIDI</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>Qualquer</translation>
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
        <translation>Relativo (complemento de dois)</translation>
    </message>
    <message>
        <source>Relative (Binary Offset)</source>
        <translation>Relativo (deslocamento binário)</translation>
    </message>
    <message>
        <source>Relative (Sign Magnitude)</source>
        <translation>Relativo (sinal e magnitude)</translation>
    </message>
    <message>
        <source>Soft takeover</source>
        <translation>Soft takeover</translation>
    </message>
    <message>
        <source>Prevents jumping values when controlling a slider in absolute mode</source>
        <translation>Evita saltos de valor ao controlar um controle deslizante no modo absoluto</translation>
    </message>
    <message>
        <source>CC/Note</source>
        <translation>CC/Nota</translation>
    </message>
    <message>
        <source>Reset MIDI settings</source>
        <translation>Redefinir configurações MIDI</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>Failed to open MIDI device</source>
        <translation>Falha ao abrir o dispositivo MIDI</translation>
    </message>
    <message>
        <source>The selected MIDI device could not be opened.</source>
        <translation>Não foi possível abrir o dispositivo MIDI selecionado.</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Procurando...</translation>
    </message>
    <message>
        <source>MIDI Control</source>
        <translation>Controle MIDI</translation>
    </message>
    <message>
        <source>Please select a MIDI device before enabling commands.</source>
        <translation>Selecione um dispositivo MIDI antes de ativar comandos.</translation>
    </message>
    <message>
        <source>Invalid CC/Note Number</source>
        <translation>Número de CC/Nota inválido</translation>
    </message>
    <message>
        <source>CC/Note number must be between 0 and 127.</source>
        <translation>O número de CC/Nota deve estar entre 0 e 127.</translation>
    </message>
    <message>
        <source>Please select a MIDI device before learning a command.</source>
        <translation>Selecione um dispositivo MIDI antes de aprender um comando.</translation>
    </message>
    <message>
        <source>Waiting for MIDI signal... (Abort)</source>
        <translation>Aguardando sinal MIDI... (Cancelar)</translation>
    </message>
    <message>
        <source>The used input control is already assigned to command %1. Please try another input control.</source>
        <translation>O controle usado já está atribuído ao comando %1. Tente outro controle.</translation>
    </message>
    <message>
        <source>Command %1 does not support NOTE ON messages, please use CC messages instead</source>
        <translation>O comando %1 não aceita mensagens NOTE ON; use mensagens CC</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Are you sure you want to reset all MIDI settings?</source>
        <translation>Tem certeza de que deseja redefinir todas as configurações MIDI?</translation>
    </message>
</context>
<context>
    <name>MiscSettingsPage</name>
    <message>
        <source>Update</source>
        <translation>Atualizações</translation>
    </message>
    <message>
        <source>Automatically check for updates</source>
        <translation>Verificar atualizações automaticamente</translation>
    </message>
    <message>
        <source>Enable to check for updates at startup</source>
        <translation>Ative para verificar atualizações na inicialização</translation>
    </message>
    <message>
        <source>Check now</source>
        <translation>Verificar agora</translation>
    </message>
    <message>
        <source>GUI</source>
        <translation>Interface</translation>
    </message>
    <message>
        <source>Stay always on top</source>
        <translation>Sempre visível</translation>
    </message>
    <message>
        <source>Force ORVIX main window to stay always on top</source>
        <translation>Manter a janela principal do ORVIX sempre por cima</translation>
    </message>
    <message>
        <source>Minimize to system tray</source>
        <translation>Minimizar para a bandeja do sistema</translation>
    </message>
    <message>
        <source>Minimize ORVIX to the system tray when the window is minimized</source>
        <translation>Minimizar o ORVIX para a bandeja do sistema quando a janela for minimizada</translation>
    </message>
    <message>
        <source>Remember window geometry</source>
        <translation>Lembrar posição e tamanho das janelas</translation>
    </message>
    <message>
        <source>Confirm before closing</source>
        <translation>Confirmar antes de fechar</translation>
    </message>
    <message>
        <source>When ORVIX should ask for confirmation before it closes</source>
        <translation>Quando o ORVIX deve pedir confirmação antes de fechar</translation>
    </message>
    <message>
        <source>UI scale</source>
        <translation>Escala da interface</translation>
    </message>
    <message>
        <source>Scale the whole user interface (fonts, controls, icons and spacing)</source>
        <translation>Dimensionar toda a interface (fontes, controles, ícones e espaçamento)</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source>Scale the whole user interface (fonts, controls, icons and spacing). 100% is the native size. Takes effect after relaunching ORVIX.</source>
        <translation>Dimensionar toda a interface (fontes, controles, ícones e espaçamento). 100% é o tamanho nativo. Tem efeito após reiniciar o ORVIX.</translation>
    </message>
    <message>
        <source>(Requires relaunch)</source>
        <translation>(Requer reinicialização)</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Color theme for the whole application</source>
        <translation>Tema de cores de todo o aplicativo</translation>
    </message>
    <message>
        <source>Color theme for the whole application. &quot;System&quot; follows the OS light/dark setting. Takes effect after relaunching ORVIX.</source>
        <translation>Tema de cores de todo o aplicativo. “Sistema” segue a configuração clara/escura do sistema operacional. Tem efeito após reiniciar o ORVIX.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Language of the user interface</source>
        <translation>Idioma da interface</translation>
    </message>
    <message>
        <source>Language of the user interface. &quot;System&quot; follows the language of the operating system and falls back to English. Takes effect after relaunching ORVIX.</source>
        <translation>Idioma da interface. “Sistema” segue o idioma do sistema operacional e, na falta dele, usa o inglês. Tem efeito após reiniciar o ORVIX.</translation>
    </message>
    <message>
        <source>Custom Window Title</source>
        <translation>Título de janela personalizado</translation>
    </message>
    <message>
        <source>Set a custom window title for the main window</source>
        <translation>Definir um título personalizado para a janela principal</translation>
    </message>
    <message>
        <source>VU-Meter</source>
        <translation>Medidor VU</translation>
    </message>
    <message>
        <source>Show short-term LUFS</source>
        <translation>Mostrar LUFS de curto prazo</translation>
    </message>
    <message>
        <source>Show the short-term LUFS value on the VU meters</source>
        <translation>Mostrar o valor de LUFS de curto prazo nos medidores VU</translation>
    </message>
    <message>
        <source>Meter fill style</source>
        <translation>Estilo de preenchimento dos medidores</translation>
    </message>
    <message>
        <source>How the RMS/peak level bars of every VU meter are filled</source>
        <translation>Como as barras de nível RMS/pico de cada medidor VU são preenchidas</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Sólido</translation>
    </message>
    <message>
        <source>Segmented</source>
        <translation>Segmentado</translation>
    </message>
    <message>
        <source>Logging</source>
        <translation>Registro de log</translation>
    </message>
    <message>
        <source>Select log level</source>
        <translation>Selecionar nível de log</translation>
    </message>
    <message>
        <source>Log level</source>
        <translation>Nível de log</translation>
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
        <translation>Info</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Depuração</translation>
    </message>
    <message>
        <source>No system tray is available on this desktop.</source>
        <translation>Não há bandeja do sistema disponível nesta área de trabalho.</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Escuro</translation>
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
        <translation>Somente durante transmissão ou gravação</translation>
    </message>
    <message>
        <source>Always when closed manually</source>
        <translation>Sempre ao fechar manualmente</translation>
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
        <translation>O mixer está encaixado na janela do player de áudio.

Para usá-lo como uma janela separada, desmarque “Mostrar mixer” no menu Exibir do player de áudio.</translation>
    </message>
</context>
<context>
    <name>MixerWindow</name>
    <message>
        <source>ORVIX Mixer</source>
        <translation>Mixer do ORVIX</translation>
    </message>
    <message>
        <source>Audio Mixer</source>
        <translation>Mixer de áudio</translation>
    </message>
    <message>
        <source>Input 1</source>
        <translation>Entrada 1</translation>
    </message>
    <message>
        <source>Short Term LUFS</source>
        <translation>LUFS de curto prazo</translation>
    </message>
    <message>
        <source>Input 1 volume</source>
        <translation>Volume da entrada 1</translation>
    </message>
    <message>
        <source> dB</source>
        <translation> dB</translation>
    </message>
    <message>
        <source>Input 1 level meter</source>
        <translation>Medidor de nível da entrada 1</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>Mute/Unmute Input 1</source>
        <translation>Silenciar/reativar som da entrada 1</translation>
    </message>
    <message>
        <source>Mute Input 1</source>
        <translation>Silenciar entrada 1</translation>
    </message>
    <message>
        <source>Monitor Input 1</source>
        <translation>Monitorar entrada 1</translation>
    </message>
    <message>
        <source>Input 2</source>
        <translation>Entrada 2</translation>
    </message>
    <message>
        <source>Input 2 volume</source>
        <translation>Volume da entrada 2</translation>
    </message>
    <message>
        <source>Input 2 level meter</source>
        <translation>Medidor de nível da entrada 2</translation>
    </message>
    <message>
        <source>Mute/Unmute Input 2</source>
        <translation>Silenciar/reativar som da entrada 2</translation>
    </message>
    <message>
        <source>Mute Input 2</source>
        <translation>Silenciar entrada 2</translation>
    </message>
    <message>
        <source>Monitor Input 2</source>
        <translation>Monitorar entrada 2</translation>
    </message>
    <message>
        <source>Audio Player</source>
        <translation>Player de áudio</translation>
    </message>
    <message>
        <source>Audio Player volume</source>
        <translation>Volume do player de áudio</translation>
    </message>
    <message>
        <source>Audio Player level meter</source>
        <translation>Medidor de nível do player de áudio</translation>
    </message>
    <message>
        <source>Mute/Unmute Audio Player</source>
        <translation>Silenciar/reativar som do player de áudio</translation>
    </message>
    <message>
        <source>Mute Audio Player</source>
        <translation>Silenciar player de áudio</translation>
    </message>
    <message>
        <source>Monitor Audio Player</source>
        <translation>Monitorar player de áudio</translation>
    </message>
    <message>
        <source>ORVIX Link</source>
        <translation>ORVIX Link</translation>
    </message>
    <message>
        <source>ORVIX Link volume</source>
        <translation>Volume do ORVIX Link</translation>
    </message>
    <message>
        <source>ORVIX Link level meter</source>
        <translation>Medidor de nível do ORVIX Link</translation>
    </message>
    <message>
        <source>Mute/Unmute ORVIX Link source</source>
        <translation>Silenciar/reativar som da fonte ORVIX Link</translation>
    </message>
    <message>
        <source>Mute ORVIX Link</source>
        <translation>Silenciar ORVIX Link</translation>
    </message>
    <message>
        <source>Monitor ORVIX Link source</source>
        <translation>Monitorar fonte ORVIX Link</translation>
    </message>
    <message>
        <source>Monitor ORVIX Link</source>
        <translation>Monitorar ORVIX Link</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>Transmissão</translation>
    </message>
    <message>
        <source>Streaming volume</source>
        <translation>Volume da transmissão</translation>
    </message>
    <message>
        <source>Streaming level meter</source>
        <translation>Medidor de nível da transmissão</translation>
    </message>
    <message>
        <source>Mute/Unmute Stream</source>
        <translation>Silenciar/reativar som do stream</translation>
    </message>
    <message>
        <source>Mute Streaming</source>
        <translation>Silenciar transmissão</translation>
    </message>
    <message>
        <source>Monitor Stream</source>
        <translation>Monitorar stream</translation>
    </message>
    <message>
        <source>Monitor Streaming</source>
        <translation>Monitorar transmissão</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Gravação</translation>
    </message>
    <message>
        <source>Recording volume</source>
        <translation>Volume da gravação</translation>
    </message>
    <message>
        <source>Recording level meter</source>
        <translation>Medidor de nível da gravação</translation>
    </message>
    <message>
        <source>Mute/Unmute Recording</source>
        <translation>Silenciar/reativar som da gravação</translation>
    </message>
    <message>
        <source>Mute Recording</source>
        <translation>Silenciar gravação</translation>
    </message>
    <message>
        <source>Monitor Recording</source>
        <translation>Monitorar gravação</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>Monitor</translation>
    </message>
    <message>
        <source>Monitor volume</source>
        <translation>Volume do monitor</translation>
    </message>
    <message>
        <source>Monitor level meter</source>
        <translation>Medidor de nível do monitor</translation>
    </message>
    <message>
        <source>Mute/Unmute Monitor</source>
        <translation>Silenciar/reativar som do monitor</translation>
    </message>
    <message>
        <source>Mute Monitor</source>
        <translation>Silenciar monitor</translation>
    </message>
    <message>
        <source>Master Gain</source>
        <translation>Ganho master</translation>
    </message>
    <message>
        <source>Master volume</source>
        <translation>Volume master</translation>
    </message>
    <message>
        <source>Master level meter</source>
        <translation>Medidor de nível master</translation>
    </message>
    <message>
        <source>Crossfader</source>
        <translation>Crossfader</translation>
    </message>
    <message>
        <source>Crossfader between input 1 and 2</source>
        <translation>Crossfader entre as entradas 1 e 2</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>ORVIX Link: waiting for a connection</source>
        <translation>ORVIX Link: aguardando uma conexão</translation>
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
        <translation>O canal de monitor está silenciado.

Reativar o som do canal de monitor agora?</translation>
    </message>
</context>
<context>
    <name>NetworkControl</name>
    <message>
        <source>Network Command Server</source>
        <translation>Servidor de comandos de rede</translation>
    </message>
    <message>
        <source>Network command server bound to port %1 because the port %2 was busy.</source>
        <translation>O servidor de comandos de rede está usando a porta %1 porque a porta %2 estava ocupada.</translation>
    </message>
    <message>
        <source>The port %1 is not a valid port number.</source>
        <translation>A porta %1 não é um número de porta válido.</translation>
    </message>
    <message>
        <source>The network command server could not be started.

%1</source>
        <translation>Não foi possível iniciar o servidor de comandos de rede.

%1</translation>
    </message>
</context>
<context>
    <name>NetworkControlSettingsPage</name>
    <message>
        <source>Network Control Settings</source>
        <translation>Configurações de controle de rede</translation>
    </message>
    <message>
        <source>Allow control from</source>
        <translation>Permitir controle de</translation>
    </message>
    <message>
        <source>Control port (UDP)</source>
        <translation>Porta de controle (UDP)</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Desativado</translation>
    </message>
    <message>
        <source>Local only</source>
        <translation>Somente local</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Rede</translation>
    </message>
    <message>
        <source>Invalid Port</source>
        <translation>Porta inválida</translation>
    </message>
    <message>
        <source>Port must be between 1 and 65535.</source>
        <translation>A porta deve estar entre 1 e 65535.</translation>
    </message>
</context>
<context>
    <name>NotificationService</name>
    <message>
        <source>Station %1 connected</source>
        <translation>Estação %1 conectada</translation>
    </message>
    <message>
        <source>Station connected</source>
        <translation>Estação conectada</translation>
    </message>
    <message>
        <source>Station %1 disconnected</source>
        <translation>Estação %1 desconectada</translation>
    </message>
    <message>
        <source>Station disconnected</source>
        <translation>Estação desconectada</translation>
    </message>
    <message>
        <source>Recording started</source>
        <translation>Gravação iniciada</translation>
    </message>
    <message>
        <source>Recording stopped</source>
        <translation>Gravação parada</translation>
    </message>
    <message>
        <source>Recording file split</source>
        <translation>Arquivo de gravação dividido</translation>
    </message>
    <message>
        <source>Silence detected</source>
        <translation>Silêncio detectado</translation>
    </message>
    <message>
        <source>Signal detected</source>
        <translation>Sinal detectado</translation>
    </message>
    <message>
        <source>Song updated to %1</source>
        <translation>Música atualizada para %1</translation>
    </message>
</context>
<context>
    <name>NotificationSettingsPage</name>
    <message>
        <source>Notification Settings</source>
        <translation>Configurações de notificação</translation>
    </message>
    <message>
        <source>The following variables are supported for subject, message and URL:</source>
        <translation>As seguintes variáveis são aceitas no assunto, na mensagem e na URL:</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notificações</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Email Settings</source>
        <translation>Configurações de e-mail</translation>
    </message>
    <message>
        <source>Mail server</source>
        <translation>Servidor de e-mail</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>Use SSL/TLS</source>
        <translation>Usar SSL/TLS</translation>
    </message>
    <message>
        <source>User (optional)</source>
        <translation>Usuário (opcional)</translation>
    </message>
    <message>
        <source>Password (optional)</source>
        <translation>Senha (opcional)</translation>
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
        <translation> Enviar e-mail de teste</translation>
    </message>
    <message>
        <source>Send test mail</source>
        <translation>Enviar e-mail de teste</translation>
    </message>
    <message>
        <source>Email text</source>
        <translation>Texto do e-mail</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Assunto</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensagem</translation>
    </message>
    <message>
        <source>Send Email when...</source>
        <translation>Enviar e-mail quando...</translation>
    </message>
    <message>
        <source>station connected</source>
        <translation>estação conectada</translation>
    </message>
    <message>
        <source>Send email when station connected</source>
        <translation>Enviar e-mail quando a estação se conectar</translation>
    </message>
    <message>
        <source>station disconnected</source>
        <translation>estação desconectada</translation>
    </message>
    <message>
        <source>Send email when station disconnected</source>
        <translation>Enviar e-mail quando a estação se desconectar</translation>
    </message>
    <message>
        <source>recording started</source>
        <translation>gravação iniciada</translation>
    </message>
    <message>
        <source>Send email when recording started</source>
        <translation>Enviar e-mail quando a gravação for iniciada</translation>
    </message>
    <message>
        <source>recording stopped</source>
        <translation>gravação parada</translation>
    </message>
    <message>
        <source>Send email when recording stopped</source>
        <translation>Enviar e-mail quando a gravação for parada</translation>
    </message>
    <message>
        <source>recording file split</source>
        <translation>arquivo de gravação dividido</translation>
    </message>
    <message>
        <source>Send email when recording file split</source>
        <translation>Enviar e-mail quando o arquivo de gravação for dividido</translation>
    </message>
    <message>
        <source>song updated</source>
        <translation>música atualizada</translation>
    </message>
    <message>
        <source>Send email when song updated</source>
        <translation>Enviar e-mail quando a música for atualizada</translation>
    </message>
    <message>
        <source>signal detected</source>
        <translation>sinal detectado</translation>
    </message>
    <message>
        <source>Send email when signal detected</source>
        <translation>Enviar e-mail quando um sinal for detectado</translation>
    </message>
    <message>
        <source>silence detected</source>
        <translation>silêncio detectado</translation>
    </message>
    <message>
        <source>Send email when silence detected</source>
        <translation>Enviar e-mail quando um silêncio for detectado</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>URL settings</source>
        <translation>Configurações de URL</translation>
    </message>
    <message>
        <source>HTTP method</source>
        <translation>Método HTTP</translation>
    </message>
    <message>
        <source>Open a URL when...</source>
        <translation>Abrir uma URL quando...</translation>
    </message>
    <message>
        <source>Open URL when station connected</source>
        <translation>Abrir URL quando a estação se conectar</translation>
    </message>
    <message>
        <source>URL for station connected</source>
        <translation>URL para estação conectada</translation>
    </message>
    <message>
        <source> Test URL</source>
        <translation> Testar URL</translation>
    </message>
    <message>
        <source>Test URL for station connected</source>
        <translation>Testar a URL para estação conectada</translation>
    </message>
    <message>
        <source>Open URL when station disconnected</source>
        <translation>Abrir URL quando a estação se desconectar</translation>
    </message>
    <message>
        <source>URL for station disconnected</source>
        <translation>URL para estação desconectada</translation>
    </message>
    <message>
        <source>Test URL for station disconnected</source>
        <translation>Testar a URL para estação desconectada</translation>
    </message>
    <message>
        <source>Open URL when recording started</source>
        <translation>Abrir URL quando a gravação for iniciada</translation>
    </message>
    <message>
        <source>URL for recording started</source>
        <translation>URL para gravação iniciada</translation>
    </message>
    <message>
        <source>Test URL for recording started</source>
        <translation>Testar a URL para gravação iniciada</translation>
    </message>
    <message>
        <source>Open URL when recording stopped</source>
        <translation>Abrir URL quando a gravação for parada</translation>
    </message>
    <message>
        <source>URL for recording stopped</source>
        <translation>URL para gravação parada</translation>
    </message>
    <message>
        <source>Test URL for recording stopped</source>
        <translation>Testar a URL para gravação parada</translation>
    </message>
    <message>
        <source>Open URL when recording file split</source>
        <translation>Abrir URL quando o arquivo de gravação for dividido</translation>
    </message>
    <message>
        <source>URL for recording file split</source>
        <translation>URL para arquivo de gravação dividido</translation>
    </message>
    <message>
        <source>Test URL for recording file split</source>
        <translation>Testar a URL para arquivo de gravação dividido</translation>
    </message>
    <message>
        <source>Open URL when song updated</source>
        <translation>Abrir URL quando a música for atualizada</translation>
    </message>
    <message>
        <source>URL for song updated</source>
        <translation>URL para música atualizada</translation>
    </message>
    <message>
        <source>Test URL for song updated</source>
        <translation>Testar a URL para música atualizada</translation>
    </message>
    <message>
        <source>Open URL when silence detected</source>
        <translation>Abrir URL quando um silêncio for detectado</translation>
    </message>
    <message>
        <source>URL for silence detected</source>
        <translation>URL para silêncio detectado</translation>
    </message>
    <message>
        <source>Test URL for silence detected</source>
        <translation>Testar a URL para silêncio detectado</translation>
    </message>
    <message>
        <source>Open URL when signal detected</source>
        <translation>Abrir URL quando um sinal for detectado</translation>
    </message>
    <message>
        <source>URL for signal detected</source>
        <translation>URL para sinal detectado</translation>
    </message>
    <message>
        <source>Test URL for signal detected</source>
        <translation>Testar a URL para sinal detectado</translation>
    </message>
    <message>
        <source>Open URL when %1 is enabled but no URL is set.
Please enter a valid URL or disable the feature.</source>
        <translation>“Abrir URL: %1” está ativado, mas nenhuma URL foi definida.
Insira uma URL válida ou desative o recurso.</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>estação conectada</translation>
    </message>
    <message>
        <source>disconnected</source>
        <translation>estação desconectada</translation>
    </message>
    <message>
        <source>Missing URL</source>
        <translation>URL ausente</translation>
    </message>
    <message>
        <source>Test URL</source>
        <translation>Testar URL</translation>
    </message>
    <message>
        <source>A test URL request is already in progress.
Please wait for it to complete before sending another request.</source>
        <translation>Já há uma solicitação de teste de URL em andamento.
Aguarde a conclusão antes de enviar outra solicitação.</translation>
    </message>
    <message>
        <source>Testing...</source>
        <translation>Testando...</translation>
    </message>
    <message>
        <source>Test URL request sent successfully.
</source>
        <translation>Solicitação de teste de URL enviada com sucesso.
</translation>
    </message>
    <message>
        <source>Test URL request failed.

%1</source>
        <translation>Falha na solicitação de teste de URL.

%1</translation>
    </message>
    <message>
        <source>Missing Mail Server</source>
        <translation>Servidor de e-mail ausente</translation>
    </message>
    <message>
        <source>Please enter a Mail server address.</source>
        <translation>Insira o endereço de um servidor de e-mail.</translation>
    </message>
    <message>
        <source>Missing From Address</source>
        <translation>Endereço do remetente ausente</translation>
    </message>
    <message>
        <source>Please enter a sender (From) email address.</source>
        <translation>Insira o endereço de e-mail do remetente (De).</translation>
    </message>
    <message>
        <source>Missing To Address</source>
        <translation>Endereço do destinatário ausente</translation>
    </message>
    <message>
        <source>Please enter a recipient (To) email address.</source>
        <translation>Insira o endereço de e-mail do destinatário (Para).</translation>
    </message>
    <message>
        <source>Invalid Port</source>
        <translation>Porta inválida</translation>
    </message>
    <message>
        <source>Port must be between 1 and 65535.</source>
        <translation>A porta deve estar entre 1 e 65535.</translation>
    </message>
    <message>
        <source>Invalid email address</source>
        <translation>Endereço de e-mail inválido</translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation>Insira um endereço de e-mail válido.</translation>
    </message>
    <message>
        <source>Send Test Mail</source>
        <translation>Enviar e-mail de teste</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>Enviando...</translation>
    </message>
    <message>
        <source>Email sent</source>
        <translation>E-mail enviado</translation>
    </message>
    <message>
        <source>Success!

Email sent successfully.</source>
        <translation>Sucesso!

E-mail enviado com sucesso.</translation>
    </message>
    <message>
        <source>Email sending failed</source>
        <translation>Falha no envio do e-mail</translation>
    </message>
    <message>
        <source>Failed!

Email sending failed:

%1</source>
        <translation>Falha!

O envio do e-mail falhou:

%1</translation>
    </message>
</context>
<context>
    <name>OrvixSrtStreamer</name>
    <message>
        <source>the receiver holds this address back after wrong passwords from it</source>
        <translation>o receptor está bloqueando este endereço por enquanto após senhas erradas vindas dele</translation>
    </message>
    <message>
        <source>the receiver is busy with other callers</source>
        <translation>o receptor está ocupado com outras conexões</translation>
    </message>
</context>
<context>
    <name>PasswordDialog</name>
    <message>
        <source>The password file cannot be read, so no password can be accepted. Please check the permissions for:
%1</source>
        <translation>Não é possível ler o arquivo de senha, portanto nenhuma senha pode ser aceita. Verifique as permissões de:
%1</translation>
    </message>
    <message>
        <source>Password Required</source>
        <translation>Senha necessária</translation>
    </message>
    <message>
        <source>Enter password:</source>
        <translation>Digite a senha:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>Unlock settings:</source>
        <translation>Desbloquear configurações:</translation>
    </message>
    <message>
        <source>This Time Only</source>
        <translation>Só desta vez</translation>
    </message>
    <message>
        <source>For 5 Minutes</source>
        <translation>Por 5 minutos</translation>
    </message>
    <message>
        <source>Until App Restart</source>
        <translation>Até reiniciar o aplicativo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Incorrect password. Please try again.</source>
        <translation>Senha incorreta. Tente novamente.</translation>
    </message>
    <message>
        <source>Incorrect password.</source>
        <translation>Senha incorreta.</translation>
    </message>
</context>
<context>
    <name>PlayerSettingsPage</name>
    <message>
        <source>Audio Player Settings</source>
        <translation>Configurações do player de áudio</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Biblioteca</translation>
    </message>
    <message>
        <source>Library folder:</source>
        <translation>Pasta da biblioteca:</translation>
    </message>
    <message>
        <source>Library folder path</source>
        <translation>Caminho da pasta da biblioteca</translation>
    </message>
    <message>
        <source>Default library folder</source>
        <translation>Pasta de biblioteca padrão</translation>
    </message>
    <message>
        <source>Change...</source>
        <translation>Alterar...</translation>
    </message>
    <message>
        <source>Choose another library folder</source>
        <translation>Escolher outra pasta de biblioteca</translation>
    </message>
    <message>
        <source>Change library folder</source>
        <translation>Alterar pasta da biblioteca</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Open library folder</source>
        <translation>Abrir pasta da biblioteca</translation>
    </message>
    <message>
        <source>Reset to Default</source>
        <translation>Restaurar padrão</translation>
    </message>
    <message>
        <source>Reset the library folder to the default location</source>
        <translation>Restaurar a pasta da biblioteca para o local padrão</translation>
    </message>
    <message>
        <source>Clean Up...</source>
        <translation>Limpar...</translation>
    </message>
    <message>
        <source>Delete the files ORVIX copied into the library folder that the library no longer uses. Other files in the folder are not touched.</source>
        <translation>Excluir os arquivos que o ORVIX copiou para a pasta da biblioteca e que a biblioteca não usa mais. Outros arquivos da pasta não são afetados.</translation>
    </message>
    <message>
        <source>No library loaded</source>
        <translation>Nenhuma biblioteca carregada</translation>
    </message>
    <message>
        <source>Adding Files</source>
        <translation>Adição de arquivos</translation>
    </message>
    <message>
        <source>Copy added files into the library folder</source>
        <translation>Copiar os arquivos adicionados para a pasta da biblioteca</translation>
    </message>
    <message>
        <source>Play files from their original location</source>
        <translation>Reproduzir os arquivos do local original</translation>
    </message>
    <message>
        <source>Shows</source>
        <translation>Programas</translation>
    </message>
    <message>
        <source>Shows folder:</source>
        <translation>Pasta de programas:</translation>
    </message>
    <message>
        <source>Shows folder path</source>
        <translation>Caminho da pasta de programas</translation>
    </message>
    <message>
        <source>Choose another shows folder</source>
        <translation>Escolher outra pasta de programas</translation>
    </message>
    <message>
        <source>Change shows folder</source>
        <translation>Alterar pasta de programas</translation>
    </message>
    <message>
        <source>Open shows folder</source>
        <translation>Abrir pasta de programas</translation>
    </message>
    <message>
        <source>Reset the shows folder to the default location</source>
        <translation>Restaurar a pasta de programas para o local padrão</translation>
    </message>
    <message>
        <source>Reset shows folder to default</source>
        <translation>Restaurar pasta de programas padrão</translation>
    </message>
    <message>
        <source>&quot;Load Show&quot; and &quot;Save Show As&quot; open in this folder. ORVIX Remote offers the shows that are saved in it.</source>
        <translation>“Carregar programa” e “Salvar programa como” abrem nesta pasta. O ORVIX Remote oferece os programas salvos nela.</translation>
    </message>
    <message>
        <source>Loudness Normalization</source>
        <translation>Normalização de loudness</translation>
    </message>
    <message>
        <source>Normalize playback loudness</source>
        <translation>Normalizar o loudness da reprodução</translation>
    </message>
    <message>
        <source>Play every track at a consistent perceived loudness</source>
        <translation>Reproduzir cada faixa com um loudness percebido constante</translation>
    </message>
    <message>
        <source>Target loudness</source>
        <translation>Loudness alvo</translation>
    </message>
    <message>
        <source> LUFS</source>
        <translation> LUFS</translation>
    </message>
    <message>
        <source>Target integrated loudness in LUFS</source>
        <translation>Loudness integrado alvo em LUFS</translation>
    </message>
    <message>
        <source>True-peak ceiling</source>
        <translation>Teto de true peak</translation>
    </message>
    <message>
        <source> dBTP</source>
        <translation> dBTP</translation>
    </message>
    <message>
        <source>The boosted signal&apos;s true-peak level is never allowed to exceed this ceiling, so normalization never introduces clipping</source>
        <translation>O nível de true peak do sinal amplificado nunca pode ultrapassar este teto, portanto a normalização nunca introduz clipping</translation>
    </message>
    <message>
        <source>Maximum boost</source>
        <translation>Amplificação máxima</translation>
    </message>
    <message>
        <source> dB</source>
        <translation> dB</translation>
    </message>
    <message>
        <source>Sanity cap on how much gain normalization may add to a very quiet track</source>
        <translation>Limite de segurança para o ganho que a normalização pode adicionar a uma faixa muito baixa</translation>
    </message>
    <message>
        <source>Progress of the ongoing bulk loudness analysis</source>
        <translation>Progresso da análise de loudness em lote em andamento</translation>
    </message>
    <message>
        <source>Loudness analysis progress</source>
        <translation>Progresso da análise de loudness</translation>
    </message>
    <message>
        <source>Analyze tracks now</source>
        <translation>Analisar faixas agora</translation>
    </message>
    <message>
        <source>Measure every unmeasured track&apos;s loudness now</source>
        <translation>Medir agora o loudness de cada faixa ainda não medida</translation>
    </message>
    <message>
        <source>0 of 0 tracks analyzed</source>
        <translation>0 de 0 faixas analisadas</translation>
    </message>
    <message>
        <source>Silence Skipping</source>
        <translation>Pular silêncio</translation>
    </message>
    <message>
        <source>Start deck playback at Start cue point</source>
        <translation>Iniciar a reprodução do deck no ponto de cue inicial</translation>
    </message>
    <message>
        <source>Enable to start deck playback at the automatically detected Start Cue Point</source>
        <translation>Ative para iniciar a reprodução do deck no ponto de cue inicial detectado automaticamente</translation>
    </message>
    <message>
        <source>Stop deck playback at End cue point</source>
        <translation>Parar a reprodução do deck no ponto de cue final</translation>
    </message>
    <message>
        <source>Enable to stop deck playback at the automatically detected End Cue Point</source>
        <translation>Ative para parar a reprodução do deck no ponto de cue final detectado automaticamente</translation>
    </message>
    <message>
        <source>Start sound board pads at Start cue point</source>
        <translation>Iniciar os pads da cartucheira no ponto de cue inicial</translation>
    </message>
    <message>
        <source>Enable to start the sound board pads at the automatically detected Start Cue Point. A pad cannot be played while its cue points are being detected.</source>
        <translation>Ative para iniciar os pads da cartucheira no ponto de cue inicial detectado automaticamente. Um pad não pode ser tocado enquanto seus pontos de cue estão sendo detectados.</translation>
    </message>
    <message>
        <source>Stop sound board pads at End cue point</source>
        <translation>Parar os pads da cartucheira no ponto de cue final</translation>
    </message>
    <message>
        <source>Enable to stop the sound board pads at the automatically detected End Cue Point. A pad cannot be played while its cue points are being detected.</source>
        <translation>Ative para parar os pads da cartucheira no ponto de cue final detectado automaticamente. Um pad não pode ser tocado enquanto seus pontos de cue estão sendo detectados.</translation>
    </message>
    <message>
        <source>Detection threshold</source>
        <translation>Limiar de detecção</translation>
    </message>
    <message>
        <source> dBFS</source>
        <translation> dBFS</translation>
    </message>
    <message>
        <source>Used for every track loaded from now on</source>
        <translation>Usado para cada faixa carregada a partir de agora</translation>
    </message>
    <message>
        <source>Update Loaded Tracks</source>
        <translation>Atualizar faixas carregadas</translation>
    </message>
    <message>
        <source>Detect the Start and End cue points of the tracks on the decks and sound board pads again with this threshold</source>
        <translation>Detectar novamente, com este limiar, os pontos de cue inicial e final das faixas nos decks e nos pads da cartucheira</translation>
    </message>
    <message>
        <source>Reset All Start / End Cue Points to Automatic</source>
        <translation>Redefinir todos os pontos de cue inicial/final para automático</translation>
    </message>
    <message>
        <source>Let ORVIX detect the Start and End cue points of every track in the library again, including the ones you moved by hand</source>
        <translation>Deixar o ORVIX detectar novamente os pontos de cue inicial e final de todas as faixas da biblioteca, inclusive os que você moveu manualmente</translation>
    </message>
    <message>
        <source>Network Stream Metadata</source>
        <translation>Metadados de streams de rede</translation>
    </message>
    <message>
        <source>Legacy metadata encoding</source>
        <translation>Codificação legada dos metadados</translation>
    </message>
    <message>
        <source>Encoding used to decode a network stream&apos;s metadata (e.g. the current song title) when it is not valid UTF-8</source>
        <translation>Codificação usada para decodificar os metadados de um stream de rede (por exemplo, o título da música atual) quando não são UTF-8 válido</translation>
    </message>
    <message>
        <source>Most stations send stream titles as UTF-8 and are unaffected by this setting. It is only used as a fallback when a station&apos;s metadata is not valid UTF-8 - pick the encoding matching the station&apos;s language if you see garbled text (e.g. question marks) in the title.</source>
        <translation>A maioria das estações envia os títulos em UTF-8 e não é afetada por esta configuração. Ela só é usada como alternativa quando os metadados de uma estação não são UTF-8 válido - escolha a codificação correspondente ao idioma da estação se você vir texto ilegível (por exemplo, pontos de interrogação) no título.</translation>
    </message>
    <message>
        <source>Western European (Windows-1252)</source>
        <translation>Europeu ocidental (Windows-1252)</translation>
    </message>
    <message>
        <source>Cyrillic (Windows-1251)</source>
        <translation>Cirílico (Windows-1251)</translation>
    </message>
    <message>
        <source>Greek (Windows-1253)</source>
        <translation>Grego (Windows-1253)</translation>
    </message>
    <message>
        <source>Central European (Windows-1250)</source>
        <translation>Europeu central (Windows-1250)</translation>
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
        <translation>Hebraico (Windows-1255)</translation>
    </message>
    <message>
        <source>Thai (Windows-874)</source>
        <translation>Tailandês (Windows-874)</translation>
    </message>
    <message>
        <source>Analyze Loudness</source>
        <translation>Analisar loudness</translation>
    </message>
    <message>
        <source>All tracks are already analyzed.</source>
        <translation>Todas as faixas já foram analisadas.</translation>
    </message>
    <message>
        <source>Reset All Start / End Cue Points</source>
        <translation>Redefinir todos os pontos de cue inicial/final</translation>
    </message>
    <message>
        <source>Your library is empty.</source>
        <translation>Sua biblioteca está vazia.</translation>
    </message>
    <message>
        <source>The Start and End cue points of every track in your library will be detected again the next time the track is loaded, with the current detection threshold. This includes the Start and End cue points you moved by hand, so those changes will be lost.

This cannot be undone. Continue?</source>
        <translation>Os pontos de cue inicial e final de todas as faixas da sua biblioteca serão detectados novamente na próxima vez que cada faixa for carregada, com o limiar de detecção atual. Isso inclui os pontos de cue inicial e final que você moveu manualmente, portanto essas alterações serão perdidas.

Isso não pode ser desfeito. Continuar?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Added files stay where they are and are played from there, using no extra disk space. They must stay available, e.g. their drive must be connected. If files move, the audio library shows a notice where you can locate them. Tracks already in the library are not changed.</source>
        <translation>Os arquivos adicionados permanecem onde estão e são reproduzidos de lá, sem usar espaço extra em disco. Eles precisam continuar disponíveis; por exemplo, a unidade deles precisa estar conectada. Se os arquivos forem movidos, a biblioteca de áudio mostra um aviso onde você pode localizá-los. As faixas que já estão na biblioteca não são alteradas.</translation>
    </message>
    <message>
        <source>Added files are copied into the library folder. Moving, renaming or deleting the original files does not affect the library, but the copies use additional disk space. Tracks already in the library are not changed.</source>
        <translation>Os arquivos adicionados são copiados para a pasta da biblioteca. Mover, renomear ou excluir os arquivos originais não afeta a biblioteca, mas as cópias usam espaço extra em disco. As faixas que já estão na biblioteca não são alteradas.</translation>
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
        <translation>Nenhuma biblioteca criada ainda</translation>
    </message>
    <message>
        <source>ORVIX will switch to the library in:
%1</source>
        <translation>O ORVIX mudará para a biblioteca em:
%1</translation>
    </message>
    <message>
        <source>ORVIX will start a new, empty library in:
%1</source>
        <translation>O ORVIX iniciará uma nova biblioteca vazia em:
%1</translation>
    </message>
    <message>
        <source>Your current library is not changed. To return to it, select its folder again:
%1</source>
        <translation>Sua biblioteca atual não é alterada. Para voltar a ela, selecione a pasta dela novamente:
%1</translation>
    </message>
    <message>
        <source>ORVIX will copy added files into:
%1</source>
        <translation>O ORVIX copiará os arquivos adicionados para:
%1</translation>
    </message>
    <message>
        <source>This instance keeps its library database in its instance folder:
%1
Only the folder of the copied files changes; files already copied stay in:
%2</source>
        <translation>Esta instância mantém o banco de dados da biblioteca na sua pasta de instância:
%1
Só a pasta dos arquivos copiados muda; os arquivos já copiados permanecem em:
%2</translation>
    </message>
    <message>
        <source>The Show List and the Sound Board pads belong to the current library and will be emptied. Save your show first if you want to keep it.</source>
        <translation>O roteiro e os pads da cartucheira pertencem à biblioteca atual e serão esvaziados. Salve seu programa antes se quiser mantê-lo.</translation>
    </message>
    <message>
        <source>Change Library Folder</source>
        <translation>Alterar pasta da biblioteca</translation>
    </message>
    <message>
        <source>Select Library Folder</source>
        <translation>Selecionar pasta da biblioteca</translation>
    </message>
    <message>
        <source>%1 already contains other files.

The library folder is ORVIX&apos;s own folder, it should not be your music collection. To play your music from where it is, select &quot;Play files from their original location&quot; and add it with Audio Library &gt; Add Folder... instead.

Use this folder as library folder anyway?</source>
        <translation>%1 já contém outros arquivos.

A pasta da biblioteca é a pasta própria do ORVIX e não deve ser a sua coleção de músicas. Para reproduzir suas músicas de onde estão, selecione “Reproduzir os arquivos do local original” e adicione-as com Biblioteca de áudio &gt; Adicionar pasta....

Usar esta pasta como pasta da biblioteca mesmo assim?</translation>
    </message>
    <message>
        <source>Clean Up Library Folder</source>
        <translation>Limpar pasta da biblioteca</translation>
    </message>
    <message>
        <source>This will delete the files ORVIX copied into the library folder that the current library no longer uses. Other files in the folder are not touched.

If another ORVIX library uses the same library folder, nothing is deleted: its tracks may rely on these files.

Delete files?</source>
        <translation>Isso excluirá os arquivos que o ORVIX copiou para a pasta da biblioteca e que a biblioteca atual não usa mais. Outros arquivos da pasta não são afetados.

Se outra biblioteca do ORVIX usar a mesma pasta de biblioteca, nada será excluído: as faixas dela podem depender desses arquivos.

Excluir arquivos?</translation>
    </message>
    <message>
        <source>Could not open the library database.</source>
        <translation>Não foi possível abrir o banco de dados da biblioteca.</translation>
    </message>
    <message>
        <source>Cleanup failed.</source>
        <translation>Falha na limpeza.</translation>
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
            <numerusform>%n arquivo órfão removido, %1 liberado(s).</numerusform>
            <numerusform>%n arquivos órfãos removidos, %1 liberado(s).</numerusform>
        </translation>
    </message>
    <message>
        <source>Select Shows Folder</source>
        <translation>Selecionar pasta de programas</translation>
    </message>
    <message>
        <source>Analyze Loudness Now?</source>
        <translation>Analisar o loudness agora?</translation>
    </message>
    <message>
        <source>Normalization needs each track&apos;s loudness measured first.
Analyze all tracks now, or measure them as they are loaded?</source>
        <translation>A normalização exige que o loudness de cada faixa seja medido primeiro.
Analisar todas as faixas agora ou medi-las à medida que forem carregadas?</translation>
    </message>
    <message>
        <source>Analyze Now</source>
        <translation>Analisar agora</translation>
    </message>
    <message>
        <source>Measure When Loaded</source>
        <translation>Medir ao carregar</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n track(s) analyzed</source>
        <translation>
            <numerusform>%1 de %n faixa analisada</numerusform>
            <numerusform>%1 de %n faixas analisadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n track(s).</source>
        <translation>
            <numerusform>%n faixa.</numerusform>
            <numerusform>%n faixas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of them played from their original location.</source>
        <translation>
            <numerusform>%n delas é reproduzida do local original.</numerusform>
            <numerusform>%n delas são reproduzidas do local original.</numerusform>
        </translation>
    </message>
    <message>
        <source>Copied files: %1</source>
        <translation>Arquivos copiados: %1</translation>
    </message>
</context>
<context>
    <name>PlayerWindow</name>
    <message>
        <source>ORVIX Audio Player</source>
        <translation>Player de áudio do ORVIX</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Exibir</translation>
    </message>
    <message>
        <source>Open Player Settings</source>
        <translation>Abrir configurações do player</translation>
    </message>
    <message>
        <source>Ctrl+,</source>
        <translation>Ctrl+,</translation>
    </message>
    <message>
        <source>Show/hide the Main Control bar</source>
        <translation>Mostrar/ocultar a barra de controle principal</translation>
    </message>
    <message>
        <source>Show the Audio Mixer as a dock inside the Audio Player. Uncheck to use the mixer as a separate window.</source>
        <translation>Mostrar o mixer de áudio encaixado no player de áudio. Desmarque para usar o mixer como uma janela separada.</translation>
    </message>
    <message>
        <source>[Unresolved]</source>
        <translation>[Não resolvido]</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>Arquivo não encontrado: %1</translation>
    </message>
    <message>
        <source>Added &quot;%1&quot; to Show List.</source>
        <translation>“%1” adicionada ao roteiro.</translation>
    </message>
    <message numerus="yes">
        <source>Added %n track(s) to Show List.</source>
        <translation>
            <numerusform>%n faixa adicionada ao roteiro.</numerusform>
            <numerusform>%n faixas adicionadas ao roteiro.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Removed %n track(s) from Show List.</source>
        <translation>
            <numerusform>%n faixa removida do roteiro.</numerusform>
            <numerusform>%n faixas removidas do roteiro.</numerusform>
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
        <translation>Biblioteca de áudio</translation>
    </message>
    <message>
        <source>Show List</source>
        <translation>Roteiro</translation>
    </message>
    <message>
        <source>Sound Board</source>
        <translation>Cartucheira</translation>
    </message>
    <message>
        <source>Main Control</source>
        <translation>Controle principal</translation>
    </message>
    <message>
        <source>Mixer</source>
        <translation>Mixer</translation>
    </message>
    <message>
        <source>Analyzing waveform for &quot;%1&quot; (%2) ...</source>
        <translation>Analisando a forma de onda de “%1” (%2) ...</translation>
    </message>
    <message>
        <source>Waveform analysis for &quot;%1&quot; (%2) ... completed.</source>
        <translation>Análise da forma de onda de “%1” (%2) ... concluída.</translation>
    </message>
    <message>
        <source>Waveform analysis for &quot;%1&quot; (%2) ... failed.</source>
        <translation>Análise da forma de onda de “%1” (%2) ... falhou.</translation>
    </message>
    <message>
        <source>The settings could not be saved.</source>
        <translation>Não foi possível salvar as configurações.</translation>
    </message>
    <message>
        <source>Show List — %1</source>
        <translation>Roteiro — %1</translation>
    </message>
    <message>
        <source>Add Files...</source>
        <translation>Adicionar arquivos...</translation>
    </message>
    <message>
        <source>Add Folder...</source>
        <translation>Adicionar pasta...</translation>
    </message>
    <message>
        <source>Add Playlist (M3U)...</source>
        <translation>Adicionar playlist (M3U)...</translation>
    </message>
    <message>
        <source>Add URL...</source>
        <translation>Adicionar URL...</translation>
    </message>
    <message>
        <source>Copy All Files into Library...</source>
        <translation>Copiar todos os arquivos para a biblioteca...</translation>
    </message>
    <message>
        <source>Clear Library</source>
        <translation>Limpar biblioteca</translation>
    </message>
    <message>
        <source>Unsaved Show Changes</source>
        <translation>Alterações do programa não salvas</translation>
    </message>
    <message>
        <source>The library folder has changed. The show &quot;%1&quot; has unsaved changes that will be cleared from the Show List. Do you want to save them?</source>
        <translation>A pasta da biblioteca mudou. O programa “%1” tem alterações não salvas que serão apagadas do roteiro. Deseja salvá-las?</translation>
    </message>
    <message>
        <source>The unsaved Show List could not be kept: %1</source>
        <translation>Não foi possível manter o roteiro não salvo: %1</translation>
    </message>
    <message>
        <source>The unsaved Show List was kept as %1.</source>
        <translation>O roteiro não salvo foi mantido como %1.</translation>
    </message>
    <message>
        <source>The file is too large to be a show.</source>
        <translation>O arquivo é grande demais para ser um programa.</translation>
    </message>
    <message>
        <source>The show could not be autosaved: %1</source>
        <translation>Não foi possível salvar o programa automaticamente: %1</translation>
    </message>
    <message>
        <source>the autosave file could not be read and is kept as it is.</source>
        <translation>o arquivo de salvamento automático não pôde ser lido e foi mantido como está.</translation>
    </message>
    <message>
        <source>The autosaved show could not be read. It was kept as %1.</source>
        <translation>Não foi possível ler o programa salvo automaticamente. Ele foi mantido como %1.</translation>
    </message>
    <message>
        <source>The autosaved show could not be read. It is left untouched.</source>
        <translation>Não foi possível ler o programa salvo automaticamente. Ele não foi alterado.</translation>
    </message>
    <message>
        <source>The show could not be loaded: %1</source>
        <translation>Não foi possível carregar o programa: %1</translation>
    </message>
    <message numerus="yes">
        <source>Show list loaded: %n track(s).</source>
        <translation>
            <numerusform>Roteiro carregado: %n faixa.</numerusform>
            <numerusform>Roteiro carregado: %n faixas.</numerusform>
        </translation>
    </message>
    <message>
        <source>The show &quot;%1&quot; has unsaved changes. Do you want to save them?</source>
        <translation>O programa “%1” tem alterações não salvas. Deseja salvá-las?</translation>
    </message>
    <message>
        <source>The show could not be saved to %1: %2</source>
        <translation>Não foi possível salvar o programa em %1: %2</translation>
    </message>
    <message>
        <source>Show list saved to: %1</source>
        <translation>Roteiro salvo em: %1</translation>
    </message>
    <message>
        <source>Save Show List</source>
        <translation>Salvar roteiro</translation>
    </message>
    <message>
        <source>ORVIX Show Files (*.ovs)</source>
        <translation>Arquivos de programa do ORVIX (*.ovs)</translation>
    </message>
    <message>
        <source>New show created.</source>
        <translation>Novo programa criado.</translation>
    </message>
    <message>
        <source>Load Show List</source>
        <translation>Carregar roteiro</translation>
    </message>
    <message>
        <source>ORVIX Show Files (*.ovs *.orvixshow)</source>
        <translation>Arquivos de programa do ORVIX (*.ovs *.orvixshow)</translation>
    </message>
    <message>
        <source>The show could not be loaded:
%1</source>
        <translation>Não foi possível carregar o programa:
%1</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sem título</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Configurações</translation>
    </message>
    <message>
        <source>&amp;Lock Layout</source>
        <translation>&amp;Bloquear layout</translation>
    </message>
    <message>
        <source>&amp;Reset Layout</source>
        <translation>&amp;Redefinir layout</translation>
    </message>
    <message>
        <source>&amp;Player settings</source>
        <translation>&amp;Configurações do player</translation>
    </message>
    <message>
        <source>Show Main &amp;Control</source>
        <translation>&amp;Mostrar controle principal</translation>
    </message>
    <message>
        <source>Show &amp;Mixer</source>
        <translation>M&amp;ostrar mixer</translation>
    </message>
</context>
<context>
    <name>PortFallback</name>
    <message>
        <source>The settings could not be saved.</source>
        <translation>Não foi possível salvar as configurações.</translation>
    </message>
</context>
<context>
    <name>QAbstractSpinBox</name>
    <message>
        <source>&amp;Select All</source>
        <translation>&amp;Selecionar tudo</translation>
    </message>
    <message>
        <source>&amp;Step up</source>
        <translation>Pa&amp;sso acima</translation>
    </message>
    <message>
        <source>Step &amp;down</source>
        <translation>&amp;Passo &amp;abaixo</translation>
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
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Float</source>
        <translation>Flutuante</translation>
    </message>
    <message>
        <source>Closes the dock widget</source>
        <translation>Fecha o widget de acoplável</translation>
    </message>
    <message>
        <source>Undocks and re-attaches the dock widget</source>
        <translation>Desencaixa e reencaixa o widget acoplável</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refazer</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Recor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;olar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>Show Details...</source>
        <translation>Mostrar detalhes...</translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation>Ocultar detalhes...</translation>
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
        <translation>Descartar alterações</translation>
    </message>
    <message>
        <source>Save &amp;&amp; Close</source>
        <translation>Salvar &amp;&amp; fechar</translation>
    </message>
    <message>
        <source>Do you want to save your changes before closing?</source>
        <translation>Deseja salvar as alterações antes de fechar?</translation>
    </message>
    <message>
        <source>Could not resolve directory for storing debug files.</source>
        <translation>Não foi possível determinar a pasta para armazenar os arquivos de depuração.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Set Password</source>
        <translation>Definir senha</translation>
    </message>
    <message>
        <source>Current password:</source>
        <translation>Senha atual:</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Senha atual</translation>
    </message>
    <message>
        <source>New password:</source>
        <translation>Nova senha:</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nova senha</translation>
    </message>
    <message>
        <source>Confirm password:</source>
        <translation>Confirmar senha:</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>Confirmar senha</translation>
    </message>
    <message>
        <source>Current password is incorrect.</source>
        <translation>A senha atual está incorreta.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>A senha não pode ficar vazia.</translation>
    </message>
    <message>
        <source>Passwords do not match.</source>
        <translation>As senhas não coincidem.</translation>
    </message>
    <message>
        <source>This VST3 plugin is 32-bit. Please use a 64-bit version.</source>
        <translation>Este plug-in VST3 é de 32 bits. Use uma versão de 64 bits.</translation>
    </message>
    <message>
        <source>This VST3 plugin is ARM64-bit. Please use a x86_64-bit version.</source>
        <translation>Este plug-in VST3 é para ARM64. Use uma versão x86_64.</translation>
    </message>
    <message>
        <source>Unknown plugin architecture (machine type: 0x%1).</source>
        <translation>Arquitetura de plug-in desconhecida (tipo de máquina: 0x%1).</translation>
    </message>
    <message>
        <source>This VST3 plugin is 32-bit only. Please use a 64-bit version.</source>
        <translation>Este plug-in VST3 existe apenas em 32 bits. Use uma versão de 64 bits.</translation>
    </message>
    <message>
        <source>No valid plugin binary found in the VST3 bundle.</source>
        <translation>Nenhum binário de plug-in válido encontrado no pacote VST3.</translation>
    </message>
    <message>
        <source>Cannot open plugin file for validation.</source>
        <translation>Não é possível abrir o arquivo do plug-in para validação.</translation>
    </message>
    <message>
        <source>Invalid plugin file format (too small).</source>
        <translation>Formato de arquivo de plug-in inválido (pequeno demais).</translation>
    </message>
    <message>
        <source>Invalid plugin file format (not a valid Windows executable).</source>
        <translation>Formato de arquivo de plug-in inválido (não é um executável válido do Windows).</translation>
    </message>
    <message>
        <source>Invalid plugin file format (cannot read PE header).</source>
        <translation>Formato de arquivo de plug-in inválido (não é possível ler o cabeçalho PE).</translation>
    </message>
    <message>
        <source>Invalid plugin file format (PE header too small).</source>
        <translation>Formato de arquivo de plug-in inválido (cabeçalho PE pequeno demais).</translation>
    </message>
    <message>
        <source>Invalid plugin file format (invalid PE signature).</source>
        <translation>Formato de arquivo de plug-in inválido (assinatura PE inválida).</translation>
    </message>
    <message>
        <source>The plugin binary &quot;%1&quot; is not a regular file (a pipe or a device, for example) and is not opened.</source>
        <translation>O binário do plug-in &quot;%1&quot; não é um arquivo comum (um pipe ou um dispositivo, por exemplo) e não é aberto.</translation>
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
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Salvar tudo</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sim</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Sim par&amp;a tudo</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Não</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>Nã&amp;o para tudo</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Repetir</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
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
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Restaurar padrões</translation>
    </message>
</context>
<context>
    <name>QTabBar</name>
    <message>
        <source>Scroll Left</source>
        <translation>Deslocar à esquerda</translation>
    </message>
    <message>
        <source>Scroll Right</source>
        <translation>Deslocar à direita</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refazer</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Recor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Co&amp;lar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>Copy &amp;Link Location</source>
        <translation>Copiar localização do &amp;link</translation>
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
        <translation>Escaneie-o com a câmera do seu dispositivo móvel.</translation>
    </message>
</context>
<context>
    <name>RecordSettingsPage</name>
    <message>
        <source>Record Settings</source>
        <translation>Configurações de gravação</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation>Encoder</translation>
    </message>
    <message>
        <source>Select encoder</source>
        <translation>Selecionar encoder</translation>
    </message>
    <message>
        <source>Recording encoder</source>
        <translation>Encoder de gravação</translation>
    </message>
    <message>
        <source>Select Encoder</source>
        <translation>Selecionar encoder</translation>
    </message>
    <message>
        <source>Edit selected encoder</source>
        <translation>Editar encoder selecionado</translation>
    </message>
    <message>
        <source>Edit the selected encoder</source>
        <translation>Editar o encoder selecionado</translation>
    </message>
    <message>
        <source>Recordings folder</source>
        <translation>Pasta de gravações</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Escolher</translation>
    </message>
    <message>
        <source>Choose recordings folder</source>
        <translation>Escolher a pasta de gravações</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nome do arquivo</translation>
    </message>
    <message>
        <source>Save as m4a</source>
        <translation>Salvar como m4a</translation>
    </message>
    <message>
        <source>When enabled, AAC recordings are muxed into an M4A (MP4) container instead of a raw .aac file.</source>
        <translation>Quando ativado, as gravações AAC são multiplexadas em um contêiner M4A (MP4) em vez de um arquivo .aac bruto.</translation>
    </message>
    <message>
        <source>Preview: </source>
        <translation>Prévia: </translation>
    </message>
    <message>
        <source>File split interval</source>
        <translation>Intervalo de divisão dos arquivos</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>Split now</source>
        <translation>Dividir agora</translation>
    </message>
    <message>
        <source>Sync file split to full hour</source>
        <translation>Sincronizar a divisão com a hora cheia</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Gravação</translation>
    </message>
    <message>
        <source>Overwrite existing files</source>
        <translation>Substituir arquivos existentes</translation>
    </message>
    <message>
        <source>Automatically start recording on app launch</source>
        <translation>Iniciar a gravação automaticamente ao abrir o aplicativo</translation>
    </message>
    <message>
        <source>Automatically start recording when connecting</source>
        <translation>Iniciar a gravação automaticamente ao conectar</translation>
    </message>
    <message>
        <source>Automatically start recording when connected</source>
        <translation>Iniciar a gravação automaticamente quando conectado</translation>
    </message>
    <message>
        <source>Automatically stop recording when disconnected</source>
        <translation>Parar a gravação automaticamente ao desconectar</translation>
    </message>
    <message>
        <source>Start recording when a signal is detected</source>
        <translation>Iniciar a gravação quando um sinal for detectado</translation>
    </message>
    <message>
        <source>Stop recording when silence is detected</source>
        <translation>Parar a gravação quando um silêncio for detectado</translation>
    </message>
    <message>
        <source>Ask before stopping recording with the keyboard shortcut</source>
        <translation>Perguntar antes de parar a gravação com o atalho de teclado</translation>
    </message>
    <message>
        <source>When enabled, the stop recording keyboard shortcut asks for confirmation before stopping.</source>
        <translation>Quando ativado, o atalho de teclado para parar a gravação pede confirmação antes de parar.</translation>
    </message>
    <message>
        <source>File Management</source>
        <translation>Gerenciamento de arquivos</translation>
    </message>
    <message>
        <source>Automatically delete recordings older than</source>
        <translation>Excluir automaticamente gravações com mais de</translation>
    </message>
    <message>
        <source>Maximum recording age in days</source>
        <translation>Idade máxima das gravações em dias</translation>
    </message>
    <message>
        <source> days</source>
        <translation> dias</translation>
    </message>
    <message>
        <source>Clean up now</source>
        <translation>Limpar agora</translation>
    </message>
    <message>
        <source>Missing Record Folder</source>
        <translation>Pasta de gravação ausente</translation>
    </message>
    <message>
        <source>No record folder is set.</source>
        <translation>Nenhuma pasta de gravação definida.</translation>
    </message>
    <message>
        <source>Missing Record File Name</source>
        <translation>Nome do arquivo de gravação ausente</translation>
    </message>
    <message>
        <source>No record file name is set.</source>
        <translation>Nenhum nome de arquivo de gravação definido.</translation>
    </message>
    <message>
        <source>Ask before stopping recording with %1</source>
        <translation>Perguntar antes de parar a gravação com %1</translation>
    </message>
    <message>
        <source>The recording encoder &quot;%1&quot; does not exist any more. Please choose an encoder.</source>
        <translation>O encoder de gravação “%1” não existe mais. Escolha um encoder.</translation>
    </message>
    <message>
        <source>Select Record Folder</source>
        <translation>Selecionar pasta de gravação</translation>
    </message>
</context>
<context>
    <name>RecordingService</name>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Failed to setup encoder %1 for recording.</source>
        <translation>Falha ao configurar o encoder %1 para gravação.</translation>
    </message>
    <message>
        <source>Failed to initialize encoder %1 for recording.</source>
        <translation>Falha ao inicializar o encoder %1 para gravação.</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Gravação</translation>
    </message>
    <message>
        <source>The recording could not be written to the folder %1.

ORVIX records to %2 instead.</source>
        <translation>Não foi possível gravar na pasta %1.

O ORVIX está gravando em %2.</translation>
    </message>
    <message>
        <source>Recording could not be started
Reason:
%1</source>
        <translation>Não foi possível iniciar a gravação
Motivo:
%1</translation>
    </message>
    <message>
        <source>Not recording</source>
        <translation>Sem gravação</translation>
    </message>
    <message>
        <source>Writing the recording failed: %1</source>
        <translation>Falha ao gravar o arquivo: %1</translation>
    </message>
    <message>
        <source>Writing the recording to %1 failed.

%2</source>
        <translation>Falha ao gravar em %1.

%2</translation>
    </message>
    <message>
        <source>Recording scheduled</source>
        <translation>Gravação agendada</translation>
    </message>
    <message>
        <source>Recording started</source>
        <translation>Gravação iniciada</translation>
    </message>
    <message>
        <source>Recording stopped</source>
        <translation>Gravação parada</translation>
    </message>
    <message>
        <source>Recording Status</source>
        <translation>Status da gravação</translation>
    </message>
    <message>
        <source>Scheduled</source>
        <translation>Agendado</translation>
    </message>
    <message>
        <source>Recording to:</source>
        <translation>Gravando em:</translation>
    </message>
    <message>
        <source>Recording Data</source>
        <translation>Dados gravados</translation>
    </message>
    <message>
        <source>Recording Time</source>
        <translation>Tempo de gravação</translation>
    </message>
    <message>
        <source>Recordings Clean Up</source>
        <translation>Limpeza de gravações</translation>
    </message>
    <message>
        <source>Recording folder is not set. Nothing to clean up.</source>
        <translation>A pasta de gravações não está definida. Nada para limpar.</translation>
    </message>
    <message>
        <source>Recording folder %1 does not exist. Nothing to clean up.</source>
        <translation>A pasta de gravações %1 não existe. Nada para limpar.</translation>
    </message>
    <message numerus="yes">
        <source>No recordings older than %n day(s) found.</source>
        <translation>
            <numerusform>Nenhuma gravação com mais de %n dia encontrada.</numerusform>
            <numerusform>Nenhuma gravação com mais de %n dias encontrada.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Moved %n recording(s) to the trash.</source>
        <translation>
            <numerusform>%n gravação movida para a lixeira.</numerusform>
            <numerusform>%n gravações movidas para a lixeira.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Failed to move %n recording(s) to the trash.</source>
        <translation>
            <numerusform>Falha ao mover %n gravação para a lixeira.</numerusform>
            <numerusform>Falha ao mover %n gravações para a lixeira.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Failed to move %n recording(s).</source>
        <translation>
            <numerusform>Falha ao mover %n gravação.</numerusform>
            <numerusform>Falha ao mover %n gravações.</numerusform>
        </translation>
    </message>
    <message>
        <source>The recording is losing audio: writing it to %1 failed.

%2

It goes on by itself as soon as there is room again.</source>
        <translation>A gravação está perdendo áudio: falha ao gravar em %1.

%2

Ela continua sozinha assim que houver espaço de novo.</translation>
    </message>
    <message>
        <source>The recording is losing audio: its file %1 could not be opened.

%2

ORVIX tries again every few seconds and goes on by itself.</source>
        <translation>A gravação está perdendo áudio: não foi possível abrir o arquivo de gravação %1.

%2

O ORVIX tenta de novo a cada poucos segundos e continua sozinho.</translation>
    </message>
    <message>
        <source>The recording file %1 was removed from its folder.

The recording goes on in a new file there.</source>
        <translation>O arquivo de gravação %1 foi removido da sua pasta.

A gravação continua lá em um novo arquivo.</translation>
    </message>
</context>
<context>
    <name>RtmpStreamer</name>
    <message>
        <source>The video size %1 x %2 is not supported: width and height must be even and from %3 to %4.</source>
        <translation>O tamanho de vídeo %1 x %2 não é compatível: a largura e a altura devem ser pares e estar entre %3 e %4.</translation>
    </message>
    <message>
        <source>Could not allocate the FLV output context.</source>
        <translation>Não foi possível alocar o contexto de saída FLV.</translation>
    </message>
    <message>
        <source>No H.264 video encoder (%1) is available in this build.</source>
        <translation>Nenhum encoder de vídeo H.264 (%1) está disponível nesta compilação.</translation>
    </message>
    <message>
        <source>Could not create the video stream.</source>
        <translation>Não foi possível criar o stream de vídeo.</translation>
    </message>
    <message>
        <source>Could not open the %1 video encoder (%2).</source>
        <translation>Não foi possível abrir o encoder de vídeo %1 (%2).</translation>
    </message>
    <message>
        <source>Could not create the audio stream.</source>
        <translation>Não foi possível criar o stream de áudio.</translation>
    </message>
    <message>
        <source>The aac_adtstoasc bitstream filter is not available in this build.</source>
        <translation>O filtro de bitstream aac_adtstoasc não está disponível nesta compilação.</translation>
    </message>
    <message>
        <source>Could not start the aac_adtstoasc bitstream filter (%1).</source>
        <translation>Não foi possível iniciar o filtro de bitstream aac_adtstoasc (%1).</translation>
    </message>
    <message>
        <source>Could not reach the server (connection refused, timed out, or host/port unreachable).</source>
        <translation>Não foi possível acessar o servidor (conexão recusada, tempo esgotado ou host/porta inacessível).</translation>
    </message>
    <message>
        <source>The server rejected the connection: the stream key (or password) appears to be wrong.</source>
        <translation>O servidor recusou a conexão: a chave de stream (ou a senha) parece estar errada.</translation>
    </message>
    <message>
        <source>The server rejected the connection: this stream key is already being used by another active stream.</source>
        <translation>O servidor recusou a conexão: esta chave de stream já está sendo usada por outro stream ativo.</translation>
    </message>
    <message>
        <source>The server rejected the connection. If this server does not support RTMPS (TLS), try the plain rtmp:// address/port instead.</source>
        <translation>O servidor recusou a conexão. Se este servidor não for compatível com RTMPS (TLS), tente o endereço/porta rtmp:// simples.</translation>
    </message>
    <message>
        <source>The server rejected the connection for an unspecified reason. Double-check the server URL and stream key.</source>
        <translation>O servidor recusou a conexão por um motivo não especificado. Confira a URL do servidor e a chave de stream.</translation>
    </message>
    <message>
        <source>The server&apos;s certificate was rejected (%1). Check Settings &gt; Security.</source>
        <translation>O certificado do servidor foi rejeitado (%1). Verifique Configurações &gt; Segurança.</translation>
    </message>
    <message>
        <source>Server message: %1</source>
        <translation>Mensagem do servidor: %1</translation>
    </message>
    <message>
        <source>the list of trusted certificates could not be written (%1)</source>
        <translation>não foi possível gravar a lista de certificados confiáveis (%1)</translation>
    </message>
    <message>
        <source>no AAC configuration arrived; the station must use the AAC encoder</source>
        <translation>nenhuma configuração AAC chegou; a estação deve usar o encoder AAC</translation>
    </message>
    <message>
        <source>the %1 encoder gave no parameter sets</source>
        <translation>o encoder %1 não forneceu conjuntos de parâmetros</translation>
    </message>
    <message>
        <source>No FLV header after %1 s of media: %2.</source>
        <translation>Nenhum cabeçalho FLV após %1 s de mídia: %2.</translation>
    </message>
    <message numerus="yes">
        <source>The station&apos;s audio (%1 Hz, %n channel(s)) cannot be sent over RTMP.</source>
        <translation>
            <numerusform>O áudio da estação (%1 Hz, %n canal) não pode ser enviado por RTMP.</numerusform>
            <numerusform>O áudio da estação (%1 Hz, %n canais) não pode ser enviado por RTMP.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SchedulerService</name>
    <message>
        <source>Scheduled for: </source>
        <translation>Agendado para: </translation>
    </message>
</context>
<context>
    <name>SchedulerWindow</name>
    <message>
        <source>ORVIX Scheduler Manager</source>
        <translation>Gerenciador de agendamentos do ORVIX</translation>
    </message>
    <message>
        <source>Scheduler List</source>
        <translation>Lista de agendamentos</translation>
    </message>
    <message>
        <source>Sort by name (A-Z)</source>
        <translation>Ordenar por nome (A-Z)</translation>
    </message>
    <message>
        <source>Sort schedulers by name (A-Z)</source>
        <translation>Ordenar agendamentos por nome (A-Z)</translation>
    </message>
    <message>
        <source>Sort by name (Z-A)</source>
        <translation>Ordenar por nome (Z-A)</translation>
    </message>
    <message>
        <source>Sort schedulers by name (Z-A)</source>
        <translation>Ordenar agendamentos por nome (Z-A)</translation>
    </message>
    <message>
        <source>Schedulers</source>
        <translation>Agendamentos</translation>
    </message>
    <message>
        <source>Add new Scheduler</source>
        <translation>Adicionar novo agendamento</translation>
    </message>
    <message>
        <source>Add scheduler</source>
        <translation>Adicionar agendamento</translation>
    </message>
    <message>
        <source>Duplicate Scheduler</source>
        <translation>Duplicar agendamento</translation>
    </message>
    <message>
        <source>Duplicate scheduler</source>
        <translation>Duplicar agendamento</translation>
    </message>
    <message>
        <source>Delete selected Scheduler</source>
        <translation>Excluir o agendamento selecionado</translation>
    </message>
    <message>
        <source>Delete scheduler</source>
        <translation>Excluir agendamento</translation>
    </message>
    <message>
        <source>Scheduler Name</source>
        <translation>Nome do agendamento</translation>
    </message>
    <message>
        <source>Enable scheduler</source>
        <translation>Ativar agendamento</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Ativar</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Ação</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervalo</translation>
    </message>
    <message>
        <source>Start streaming</source>
        <translation>Iniciar transmissão</translation>
    </message>
    <message>
        <source>Stop streaming</source>
        <translation>Parar transmissão</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>Iniciar gravação</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Parar gravação</translation>
    </message>
    <message>
        <source>Start show</source>
        <translation>Iniciar programa</translation>
    </message>
    <message>
        <source>Stop show</source>
        <translation>Parar programa</translation>
    </message>
    <message>
        <source>Start/Stop streaming</source>
        <translation>Iniciar/parar transmissão</translation>
    </message>
    <message>
        <source>Start/Stop recording</source>
        <translation>Iniciar/parar gravação</translation>
    </message>
    <message>
        <source>Start/Stop show</source>
        <translation>Iniciar/parar programa</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Diariamente</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Semanalmente</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Mensalmente</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Uma vez</translation>
    </message>
    <message>
        <source>Day of Week</source>
        <translation>Dia da semana</translation>
    </message>
    <message>
        <source>Day of Month</source>
        <translation>Dia do mês</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Segunda-feira</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Terça-feira</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Quarta-feira</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Quinta-feira</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Sexta-feira</translation>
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
        <translation>Hora de término</translation>
    </message>
    <message>
        <source>Stop will happen on the next day</source>
        <translation>O término ocorrerá no dia seguinte</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Programa</translation>
    </message>
    <message>
        <source>Play currently loaded show</source>
        <translation>Reproduzir o programa carregado atualmente</translation>
    </message>
    <message>
        <source>Play specific show file</source>
        <translation>Reproduzir um arquivo de programa específico</translation>
    </message>
    <message>
        <source>Show file path</source>
        <translation>Caminho do arquivo de programa</translation>
    </message>
    <message>
        <source>Browse for a show file</source>
        <translation>Procurar um arquivo de programa</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Procurar...</translation>
    </message>
    <message>
        <source>Stream Control</source>
        <translation>Controle da transmissão</translation>
    </message>
    <message>
        <source>Start streaming on the selected stations</source>
        <translation>Iniciar a transmissão nas estações selecionadas</translation>
    </message>
    <message>
        <source>Stop streaming on the selected stations</source>
        <translation>Parar a transmissão nas estações selecionadas</translation>
    </message>
    <message>
        <source>Activate for all stations</source>
        <translation>Ativar para todas as estações</translation>
    </message>
    <message>
        <source>Activate for selected stations</source>
        <translation>Ativar para as estações selecionadas</translation>
    </message>
    <message>
        <source>Stations controlled by this scheduler</source>
        <translation>Estações controladas por este agendamento</translation>
    </message>
    <message>
        <source>Select all stations</source>
        <translation>Selecionar todas as estações</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>Deselect all stations</source>
        <translation>Desmarcar todas as estações</translation>
    </message>
    <message>
        <source>Deselect all</source>
        <translation>Desmarcar tudo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save &amp;&amp; Close</source>
        <translation>Salvar &amp;&amp; fechar</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>At least one Scheduler is required.</source>
        <translation>É necessário pelo menos um agendamento.</translation>
    </message>
    <message>
        <source>%1 deleted. Selected: %2</source>
        <translation>%1 excluído. Selecionado: %2</translation>
    </message>
    <message>
        <source>Scheduler name cannot be empty.</source>
        <translation>O nome do agendamento não pode ficar vazio.</translation>
    </message>
    <message>
        <source>Scheduler name %1 already exists.</source>
        <translation>O nome de agendamento %1 já existe.</translation>
    </message>
    <message>
        <source>The schedules could not be written to the settings file.
%1</source>
        <translation>Não foi possível gravar os agendamentos no arquivo de configurações.
%1</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>Hora de início</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Start time and stop time cannot be the same for scheduler %1.</source>
        <translation>A hora de início e a de término não podem ser iguais no agendamento %1.</translation>
    </message>
    <message>
        <source>No stations selected for scheduler %1. The scheduler will not be executed.</source>
        <translation>Nenhuma estação selecionada para o agendamento %1. O agendamento não será executado.</translation>
    </message>
    <message>
        <source>No show file selected for scheduler %1. The currently loaded show will be played instead.</source>
        <translation>Nenhum arquivo de programa selecionado para o agendamento %1. O programa carregado atualmente será reproduzido.</translation>
    </message>
    <message>
        <source>Show file for scheduler %1 does not exist:
%2</source>
        <translation>O arquivo de programa do agendamento %1 não existe:
%2</translation>
    </message>
    <message>
        <source>Select Show File</source>
        <translation>Selecionar arquivo de programa</translation>
    </message>
    <message>
        <source>ORVIX Show Files (*.ovs *.orvixshow)</source>
        <translation>Arquivos de programa do ORVIX (*.ovs *.orvixshow)</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Station %1 is disabled. Therefore it cannot be added to the scheduler.</source>
        <translation>A estação %1 está desativada. Por isso, ela não pode ser adicionada ao agendamento.</translation>
    </message>
    <message>
        <source>New Scheduler</source>
        <translation>Novo agendador</translation>
    </message>
</context>
<context>
    <name>SecretStore</name>
    <message>
        <source>Reason:
The saved password of this server cannot be read now: it is in the desktop&apos;s keyring, which is locked or which this session cannot reach. Unlock the keyring (or start ORVIX in a session that has it) and try again.</source>
        <translation>Motivo:
A senha salva deste servidor não pode ser lida agora: ela está no chaveiro da área de trabalho, que está bloqueado ou que esta sessão não consegue alcançar. Desbloqueie o chaveiro (ou inicie o ORVIX em uma sessão que o tenha) e tente novamente.</translation>
    </message>
</context>
<context>
    <name>SecuritySettingsPage</name>
    <message>
        <source>Security Settings</source>
        <translation>Configurações de segurança</translation>
    </message>
    <message>
        <source>Certificates</source>
        <translation>Certificados</translation>
    </message>
    <message>
        <source>CA certificate file</source>
        <translation>Arquivo de certificado CA</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Escolher</translation>
    </message>
    <message>
        <source>Choose CA certificate file</source>
        <translation>Escolher arquivo de certificado CA</translation>
    </message>
    <message>
        <source>CA certificate folder</source>
        <translation>Pasta de certificados CA</translation>
    </message>
    <message>
        <source>Choose CA certificate folder</source>
        <translation>Escolher pasta de certificados CA</translation>
    </message>
    <message>
        <source>SSL/TLS</source>
        <translation>SSL/TLS</translation>
    </message>
    <message>
        <source>Allow self signed certificates</source>
        <translation>Permitir certificados autoassinados</translation>
    </message>
    <message>
        <source>Allow expired certificates</source>
        <translation>Permitir certificados expirados</translation>
    </message>
    <message>
        <source>Allow host name mismatch</source>
        <translation>Permitir nome de host divergente</translation>
    </message>
    <message>
        <source>Ignore all SSL/TLS errors</source>
        <translation>Ignorar todos os erros SSL/TLS</translation>
    </message>
    <message>
        <source>Password Protection</source>
        <translation>Proteção por senha</translation>
    </message>
    <message>
        <source>Set Password</source>
        <translation>Definir senha</translation>
    </message>
    <message>
        <source>Remove Password</source>
        <translation>Remover senha</translation>
    </message>
    <message>
        <source>Protected features:</source>
        <translation>Recursos protegidos:</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Station Manager</source>
        <translation>Gerenciador de estações</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Agendador</translation>
    </message>
    <message>
        <source>Server Manager</source>
        <translation>Gerenciador de servidores</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Efeitos</translation>
    </message>
    <message>
        <source>Encoder Manager</source>
        <translation>Gerenciador de encoders</translation>
    </message>
    <message>
        <source>Mixer</source>
        <translation>Mixer</translation>
    </message>
    <message>
        <source>Password is set.</source>
        <translation>A senha está definida.</translation>
    </message>
    <message>
        <source>No password set.</source>
        <translation>Nenhuma senha definida.</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Alterar senha</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>The password file could not be removed.
It may be read-only or write-protected.
Please ask your system administrator to remove the file:
%1</source>
        <translation>Não foi possível remover o arquivo de senha.
Ele pode ser somente leitura ou estar protegido contra gravação.
Peça ao administrador do sistema para remover o arquivo:
%1</translation>
    </message>
    <message>
        <source>Open Certificate File</source>
        <translation>Abrir arquivo de certificado</translation>
    </message>
    <message>
        <source>Open Certificate Folder</source>
        <translation>Abrir pasta de certificados</translation>
    </message>
</context>
<context>
    <name>ServerWindow</name>
    <message>
        <source>ORVIX Server Manager</source>
        <translation>Gerenciador de servidores do ORVIX</translation>
    </message>
    <message>
        <source>Server List</source>
        <translation>Lista de servidores</translation>
    </message>
    <message>
        <source>Import from VELN</source>
        <translation>Importar do VELN</translation>
    </message>
    <message>
        <source>Import servers from a VELN configuration file</source>
        <translation>Importar servidores de um arquivo de configuração do VELN</translation>
    </message>
    <message>
        <source>Import from VELN config</source>
        <translation>Importar da configuração do VELN</translation>
    </message>
    <message>
        <source>Sort by name (A-Z)</source>
        <translation>Ordenar por nome (A-Z)</translation>
    </message>
    <message>
        <source>Sort servers by name (A-Z)</source>
        <translation>Ordenar servidores por nome (A-Z)</translation>
    </message>
    <message>
        <source>Sort by name (Z-A)</source>
        <translation>Ordenar por nome (Z-A)</translation>
    </message>
    <message>
        <source>Sort servers by name (Z-A)</source>
        <translation>Ordenar servidores por nome (Z-A)</translation>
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
        <translation>Adicionar novo servidor</translation>
    </message>
    <message>
        <source>Add server</source>
        <translation>Adicionar servidor</translation>
    </message>
    <message>
        <source>Duplicate the selected server</source>
        <translation>Duplicar o servidor selecionado</translation>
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
        <translation>Excluir o servidor selecionado</translation>
    </message>
    <message>
        <source>Delete server</source>
        <translation>Excluir servidor</translation>
    </message>
    <message>
        <source>Server Name</source>
        <translation>Nome do servidor</translation>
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
        <translation>Transmitir áudio + imagem estática para um servidor de vídeo RTMP(S)</translation>
    </message>
    <message>
        <source>ORVIX Link</source>
        <translation>ORVIX Link</translation>
    </message>
    <message>
        <source>Add New Server</source>
        <translation>Adicionar novo servidor</translation>
    </message>
    <message>
        <source> Test Connection</source>
        <translation> Testar conexão</translation>
    </message>
    <message>
        <source>Test connection</source>
        <translation>Testar conexão</translation>
    </message>
    <message>
        <source>Server Information</source>
        <translation>Informações do servidor</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Endereço</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nome de usuário</translation>
    </message>
    <message>
        <source>Mountpoint</source>
        <translation>Ponto de montagem</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>Show/Hide password</source>
        <translation>Mostrar/ocultar senha</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Mostrar senha</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Activate this if you want to use the older SOURCE protocol instead of the newer PUT protocol</source>
        <translation>Ative esta opção para usar o protocolo SOURCE mais antigo em vez do protocolo PUT mais recente</translation>
    </message>
    <message>
        <source>Use legacy icecast protocol</source>
        <translation>Usar o protocolo legado do Icecast</translation>
    </message>
    <message>
        <source>This feature is not supported by every server</source>
        <translation>Este recurso não é aceito por todos os servidores</translation>
    </message>
    <message>
        <source>Enable encryption (SSL/TLS)</source>
        <translation>Ativar criptografia (SSL/TLS)</translation>
    </message>
    <message>
        <source>Send song updates as ICY inline metadata within the audio stream instead of using the HTTP admin API</source>
        <translation>Enviar as atualizações de música como metadados ICY embutidos no stream de áudio em vez de usar a API de administração HTTP</translation>
    </message>
    <message>
        <source>Use inline ICY metadata</source>
        <translation>Usar metadados ICY embutidos</translation>
    </message>
    <message>
        <source>Revoke certificate trust</source>
        <translation>Revogar confiança no certificado</translation>
    </message>
    <message>
        <source>Custom Listeners URL (optional)</source>
        <translation>URL personalizada de ouvintes (opcional)</translation>
    </message>
    <message>
        <source>Custom Listeners Mountpoint (optional)</source>
        <translation>Ponto de montagem personalizado de ouvintes (opcional)</translation>
    </message>
    <message>
        <source>ICY Metadata (optional)</source>
        <translation>Metadados ICY (opcional)</translation>
    </message>
    <message>
        <source>Station name</source>
        <translation>Nome da estação</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>Gênero</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Make station public</source>
        <translation>Tornar a estação pública</translation>
    </message>
    <message>
        <source>DJ / User ID (optional)</source>
        <translation>DJ / ID de usuário (opcional)</translation>
    </message>
    <message>
        <source>Stream ID (optional)</source>
        <translation>ID do stream (opcional)</translation>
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
        <translation>URL WebRTC (WHIP)</translation>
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
        <translation>Endereço do servidor</translation>
    </message>
    <message>
        <source>Server URL</source>
        <translation>URL do servidor</translation>
    </message>
    <message>
        <source>Use rtmps:// instead of rtmp:// for a TLS-encrypted connection.</source>
        <translation>Use rtmps:// em vez de rtmp:// para uma conexão criptografada com TLS.</translation>
    </message>
    <message>
        <source>Stream key</source>
        <translation>Chave de stream</translation>
    </message>
    <message>
        <source>Show/Hide stream key</source>
        <translation>Mostrar/ocultar chave de stream</translation>
    </message>
    <message>
        <source>Show stream key</source>
        <translation>Mostrar chave de stream</translation>
    </message>
    <message>
        <source>Video image (ORVIX is audio-only)</source>
        <translation>Imagem de vídeo (o ORVIX é somente áudio)</translation>
    </message>
    <message>
        <source>Still image</source>
        <translation>Imagem estática</translation>
    </message>
    <message>
        <source>Still image file path</source>
        <translation>Caminho do arquivo da imagem estática</translation>
    </message>
    <message>
        <source>Path to image file (PNG/JPG)</source>
        <translation>Caminho do arquivo de imagem (PNG/JPG)</translation>
    </message>
    <message>
        <source>Browse for still image</source>
        <translation>Procurar imagem estática</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Procurar...</translation>
    </message>
    <message>
        <source>Use current track cover art</source>
        <translation>Usar a capa da faixa atual</translation>
    </message>
    <message>
        <source>Black image only</source>
        <translation>Somente imagem preta</translation>
    </message>
    <message>
        <source>Note: RTMP only supports the AAC codec. Pair this server with an AAC encoder preset in the Station Manager.</source>
        <translation>Observação: o RTMP só aceita o codec AAC. Associe este servidor a uma predefinição de encoder AAC no Gerenciador de estações.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save &amp;&amp; Close</source>
        <translation>Salvar &amp;&amp; fechar</translation>
    </message>
    <message>
        <source>Making changes to Server settings is not allowed while streaming.</source>
        <translation>Não é permitido alterar as configurações dos servidores durante a transmissão.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informação</translation>
    </message>
    <message>
        <source>Please note that encryption is not fully supported in Icecast 2.4.x.

After a disconnect, the server may not close the connection properly, which can cause the next connection attempt to fail until the server is restarted or several minutes have passed.

If you are using Icecast 2.4.x, please consider upgrading to Icecast 2.5.x or Icecast-kh.</source>
        <translation>Observe que a criptografia não é totalmente compatível com o Icecast 2.4.x.

Após uma desconexão, o servidor pode não fechar a conexão corretamente, o que pode fazer a próxima tentativa de conexão falhar até o servidor ser reiniciado ou alguns minutos se passarem.

Se você usa o Icecast 2.4.x, considere atualizar para o Icecast 2.5.x ou Icecast-kh.</translation>
    </message>
    <message>
        <source>The legacy icecast protocol cannot be used while ICY metadata for song updates is enabled.

Please disable ICY metadata to use the legacy protocol.</source>
        <translation>O protocolo legado do Icecast não pode ser usado enquanto os metadados ICY para atualizações de música estiverem ativados.

Desative os metadados ICY para usar o protocolo legado.</translation>
    </message>
    <message>
        <source>ICY metadata for song updates is not available when using the legacy icecast protocol.

Please disable the legacy protocol to use this feature.</source>
        <translation>Os metadados ICY para atualizações de música não estão disponíveis ao usar o protocolo legado do Icecast.

Desative o protocolo legado para usar este recurso.</translation>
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
        <translation>senha</translation>
    </message>
    <message>
        <source>stream key</source>
        <translation>chave de stream</translation>
    </message>
    <message>
        <source>No image selected</source>
        <translation>Nenhuma imagem selecionada</translation>
    </message>
    <message>
        <source>Could not load image</source>
        <translation>Não foi possível carregar a imagem</translation>
    </message>
    <message>
        <source>Select still image</source>
        <translation>Selecionar imagem estática</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.bmp)</source>
        <translation>Imagens (*.png *.jpg *.jpeg *.bmp)</translation>
    </message>
    <message>
        <source>No server URL specified.</source>
        <translation>Nenhuma URL de servidor especificada.</translation>
    </message>
    <message>
        <source>The RTMP server URL must start with rtmp:// (or rtmps:// for an encrypted, TLS connection).</source>
        <translation>A URL do servidor RTMP deve começar com rtmp:// (ou rtmps:// para uma conexão TLS criptografada).</translation>
    </message>
    <message>
        <source>The RTMP server URL must not contain spaces.</source>
        <translation>A URL do servidor RTMP não pode conter espaços.</translation>
    </message>
    <message>
        <source>The RTMP server URL is invalid.
Expected format: rtmp://host[:port]/app (or rtmps://... for TLS).</source>
        <translation>A URL do servidor RTMP é inválida.
Formato esperado: rtmp://host[:porta]/app (ou rtmps://... para TLS).</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>No servers available.
Please add at least one server.</source>
        <translation>Nenhum servidor disponível.
Adicione pelo menos um servidor.</translation>
    </message>
    <message>
        <source>The port of server %1 must be in the range of 1 to 65535.</source>
        <translation>A porta do servidor %1 deve estar entre 1 e 65535.</translation>
    </message>
    <message>
        <source>No server address for server %1 specified.</source>
        <translation>Nenhum endereço especificado para o servidor %1.</translation>
    </message>
    <message>
        <source>No password for server %1 specified.</source>
        <translation>Nenhuma senha especificada para o servidor %1.</translation>
    </message>
    <message>
        <source>No mountpoint specified for server %1.</source>
        <translation>Nenhum ponto de montagem especificado para o servidor %1.</translation>
    </message>
    <message>
        <source>No username specified for server %1.
Try user name &quot;source&quot; if you don&apos;t know what to use.</source>
        <translation>Nenhum nome de usuário especificado para o servidor %1.
Tente o nome de usuário “source” se não souber qual usar.</translation>
    </message>
    <message>
        <source>The custom listeners URL must start with http:// or https://.</source>
        <translation>A URL personalizada de ouvintes deve começar com http:// ou https://.</translation>
    </message>
    <message>
        <source>The custom listeners URL must end with /status-json.xsl or
 /status2.xsl.</source>
        <translation>A URL personalizada de ouvintes deve terminar com /status-json.xsl ou
 /status2.xsl.</translation>
    </message>
    <message>
        <source>The stream ID of server %1 must be either empty or a number higher than 0.</source>
        <translation>O ID do stream do servidor %1 deve estar vazio ou ser um número maior que 0.</translation>
    </message>
    <message>
        <source>The custom listeners URL must end with /7.html (Shoutcast V1) or contain /stats?sid (Shoutcast V2).</source>
        <translation>A URL personalizada de ouvintes deve terminar com /7.html (Shoutcast V1) ou conter /stats?sid (Shoutcast V2).</translation>
    </message>
    <message>
        <source>No WHIP URL for server %1 specified.</source>
        <translation>Nenhuma URL WHIP especificada para o servidor %1.</translation>
    </message>
    <message>
        <source>No port for server %1 specified.</source>
        <translation>Nenhuma porta especificada para o servidor %1.</translation>
    </message>
    <message>
        <source>A password is required for server %1.</source>
        <translation>É necessária uma senha para o servidor %1.</translation>
    </message>
    <message>
        <source>Server %1: %2</source>
        <translation>Servidor %1: %2</translation>
    </message>
    <message>
        <source>No stream key for server %1 specified.</source>
        <translation>Nenhuma chave de stream especificada para o servidor %1.</translation>
    </message>
    <message>
        <source>Server %1 is set to use a still image for the video track, but no image file is selected.
Choose an image file, or select &quot;Use current track cover art&quot; or &quot;Black image only&quot;.</source>
        <translation>O servidor %1 está configurado para usar uma imagem estática na faixa de vídeo, mas nenhum arquivo de imagem foi selecionado.
Escolha um arquivo de imagem ou selecione “Usar a capa da faixa atual” ou “Somente imagem preta”.</translation>
    </message>
    <message>
        <source>Server cannot be renamed or deleted because it is used for Station %1.</source>
        <translation>O servidor não pode ser renomeado nem excluído porque é usado pela estação %1.</translation>
    </message>
    <message>
        <source>New Server</source>
        <translation>Novo servidor</translation>
    </message>
    <message>
        <source>%1 deleted. The server list is empty.</source>
        <translation>%1 excluído. A lista de servidores está vazia.</translation>
    </message>
    <message>
        <source>%1 deleted. Selected: %2</source>
        <translation>%1 excluído. Selecionado: %2</translation>
    </message>
    <message>
        <source>Server name cannot be empty.</source>
        <translation>O nome do servidor não pode ficar vazio.</translation>
    </message>
    <message>
        <source>Server name %1 already exists.</source>
        <translation>O nome de servidor %1 já existe.</translation>
    </message>
    <message>
        <source>Invalid server type selected.</source>
        <translation>Tipo de servidor selecionado inválido.</translation>
    </message>
    <message>
        <source>Connection successful</source>
        <translation>Conexão bem-sucedida</translation>
    </message>
    <message>
        <source>Success!

Connection to ORVIX Link server established and authenticated.

</source>
        <translation>Sucesso!

Conexão com o servidor ORVIX Link estabelecida e autenticada.

</translation>
    </message>
    <message>
        <source>Connection failed</source>
        <translation>Falha na conexão</translation>
    </message>
    <message>
        <source>Failed!

Server rejected the connection:
%1</source>
        <translation>Falha!

O servidor recusou a conexão:
%1</translation>
    </message>
    <message>
        <source>Success!

Connection to server established.

</source>
        <translation>Sucesso!

Conexão com o servidor estabelecida.

</translation>
    </message>
    <message>
        <source>Failed!

Connection to server failed.

</source>
        <translation>Falha!

A conexão com o servidor falhou.

</translation>
    </message>
    <message>
        <source>Reason:
Wrong password or username supplied.</source>
        <translation>Motivo:
Senha ou nome de usuário incorretos.</translation>
    </message>
    <message>
        <source>Mount point is already in use.</source>
        <translation>O ponto de montagem já está em uso.</translation>
    </message>
    <message>
        <source>The server returned an unexpected answer. See below message for details

</source>
        <translation>O servidor retornou uma resposta inesperada. Veja a mensagem abaixo para obter detalhes

</translation>
    </message>
    <message>
        <source>Failed!

Could not establish a connection to server.

</source>
        <translation>Falha!

Não foi possível estabelecer uma conexão com o servidor.

</translation>
    </message>
    <message>
        <source>Please check the server address and port settings.

</source>
        <translation>Verifique as configurações de endereço e porta do servidor.

</translation>
    </message>
    <message>
        <source>Note: RTMPS often uses a different port than plain RTMP (commonly 443 instead of 1935). Verify the port with your streaming provider.

</source>
        <translation>Observação: o RTMPS costuma usar uma porta diferente do RTMP simples (geralmente 443 em vez de 1935). Confirme a porta com o seu provedor de streaming.

</translation>
    </message>
    <message>
        <source>Failed!

A connection could be established but the server closed the connection without sending a response.

</source>
        <translation>Falha!

Foi possível estabelecer uma conexão, mas o servidor a fechou sem enviar resposta.

</translation>
    </message>
    <message>
        <source>This can happen if you are trying to connect to a SSL/TLS server but encryption is disabled.
</source>
        <translation>Isso pode acontecer se você estiver tentando se conectar a um servidor SSL/TLS com a criptografia desativada.
</translation>
    </message>
    <message>
        <source>Please enable TLS/SSL encryption and try again.

</source>
        <translation>Ative a criptografia TLS/SSL e tente novamente.

</translation>
    </message>
    <message>
        <source>This can happen if you are trying to connect to a Shoutcast 1 server which is already in use.

</source>
        <translation>Isso pode acontecer se você estiver tentando se conectar a um servidor Shoutcast 1 que já está em uso.

</translation>
    </message>
    <message>
        <source>Error details:
%1</source>
        <translation>Detalhes do erro:
%1</translation>
    </message>
    <message>
        <source>Failed!

Connection to server timed out.

</source>
        <translation>Falha!

O tempo de conexão com o servidor se esgotou.

</translation>
    </message>
    <message>
        <source>This can happen if you have SSL/TLS encryption enabled but the server does not support it.

</source>
        <translation>Isso pode acontecer se a criptografia SSL/TLS estiver ativada, mas o servidor não for compatível com ela.

</translation>
    </message>
    <message>
        <source>Please disable TLS/SSL encryption and try again.

</source>
        <translation>Desative a criptografia TLS/SSL e tente novamente.

</translation>
    </message>
    <message>
        <source>Testing...</source>
        <translation>Testando...</translation>
    </message>
    <message>
        <source>Failed!

The connection test could not be started.

</source>
        <translation>Falha!

Não foi possível iniciar o teste de conexão.

</translation>
    </message>
    <message>
        <source>Failed!

The server did not answer in time.

</source>
        <translation>Falha!

O servidor não respondeu a tempo.

</translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation>Testar conexão</translation>
    </message>
    <message>
        <source>No new servers found to import. All servers from the VELN configuration already exist.</source>
        <translation>Nenhum servidor novo encontrado para importar. Todos os servidores da configuração do VELN já existem.</translation>
    </message>
    <message>
        <source>Select VELN Configuration File</source>
        <translation>Selecionar arquivo de configuração do VELN</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Import Error</source>
        <translation>Erro de importação</translation>
    </message>
    <message>
        <source>Could not read servers from the selected file.

Please make sure the file is a valid VELN configuration.</source>
        <translation>Não foi possível ler servidores do arquivo selecionado.

Verifique se o arquivo é uma configuração válida do VELN.</translation>
    </message>
    <message>
        <source>Import from Default Location</source>
        <translation>Importar do local padrão</translation>
    </message>
    <message>
        <source>Select Config File...</source>
        <translation>Selecionar arquivo de configuração...</translation>
    </message>
    <message>
        <source>A VELN configuration was found at the default location.
How would you like to import servers?</source>
        <translation>Uma configuração do VELN foi encontrada no local padrão.
Como você deseja importar os servidores?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>The server settings could not be written to the settings file:

%1</source>
        <translation>Não foi possível gravar as configurações dos servidores no arquivo de configurações:

%1</translation>
    </message>
</context>
<context>
    <name>SettingsManager</name>
    <message>
        <source>Connect all Stations</source>
        <translation>Conectar todas as estações</translation>
    </message>
    <message>
        <source>Disconnect all Stations</source>
        <translation>Desconectar todas as estações</translation>
    </message>
    <message>
        <source>Connect/Disconnect all Stations</source>
        <translation>Conectar/desconectar todas as estações</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>Iniciar gravação</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Parar gravação</translation>
    </message>
    <message>
        <source>Start/Stop recording</source>
        <translation>Iniciar/parar gravação</translation>
    </message>
    <message>
        <source>Input 1 gain</source>
        <translation>Ganho da entrada 1</translation>
    </message>
    <message>
        <source>Input 2 gain</source>
        <translation>Ganho da entrada 2</translation>
    </message>
    <message>
        <source>Audio Player gain</source>
        <translation>Ganho do player de áudio</translation>
    </message>
    <message>
        <source>ORVIX Link gain</source>
        <translation>Ganho do ORVIX Link</translation>
    </message>
    <message>
        <source>Streaming gain</source>
        <translation>Ganho da transmissão</translation>
    </message>
    <message>
        <source>Recording gain</source>
        <translation>Ganho da gravação</translation>
    </message>
    <message>
        <source>Monitor gain</source>
        <translation>Ganho do monitor</translation>
    </message>
    <message>
        <source>Master gain</source>
        <translation>Ganho master</translation>
    </message>
    <message>
        <source>Mixer Crossfader</source>
        <translation>Crossfader do mixer</translation>
    </message>
    <message>
        <source>Mute/Unmute input 1</source>
        <translation>Silenciar/reativar som da entrada 1</translation>
    </message>
    <message>
        <source>Mute/Unmute input 2</source>
        <translation>Silenciar/reativar som da entrada 2</translation>
    </message>
    <message>
        <source>Mute/Unmute Audio Player</source>
        <translation>Silenciar/reativar som do player de áudio</translation>
    </message>
    <message>
        <source>Mute/Unmute ORVIX Link</source>
        <translation>Silenciar/reativar som do ORVIX Link</translation>
    </message>
    <message>
        <source>Mute/Unmute Streaming</source>
        <translation>Silenciar/reativar som da transmissão</translation>
    </message>
    <message>
        <source>Mute/Unmute Recording</source>
        <translation>Silenciar/reativar som da gravação</translation>
    </message>
    <message>
        <source>Mute/Unmute Monitor</source>
        <translation>Silenciar/reativar som do monitor</translation>
    </message>
    <message>
        <source>Deck A Play/Pause</source>
        <translation>Deck A Reproduzir/Pausar</translation>
    </message>
    <message>
        <source>Deck A Stop</source>
        <translation>Deck A Parar</translation>
    </message>
    <message>
        <source>Deck A Volume</source>
        <translation>Deck A Volume</translation>
    </message>
    <message>
        <source>Deck A Live</source>
        <translation>Deck A Ao vivo</translation>
    </message>
    <message>
        <source>Deck B Play/Pause</source>
        <translation>Deck B Reproduzir/Pausar</translation>
    </message>
    <message>
        <source>Deck B Stop</source>
        <translation>Deck B Parar</translation>
    </message>
    <message>
        <source>Deck B Volume</source>
        <translation>Deck B Volume</translation>
    </message>
    <message>
        <source>Deck B Live</source>
        <translation>Deck B Ao vivo</translation>
    </message>
    <message>
        <source>Start/Stop Show</source>
        <translation>Iniciar/parar programa</translation>
    </message>
    <message>
        <source>Audio Player Crossfader</source>
        <translation>Crossfader do player de áudio</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>The password settings cannot be changed because the file or its folder is not writable.

Please check the permissions for:
%1</source>
        <translation>As configurações de senha não podem ser alteradas porque o arquivo ou a pasta dele não permite gravação.

Verifique as permissões de:
%1</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Invalid URL</source>
        <translation>URL inválida</translation>
    </message>
    <message>
        <source>%1 is not a valid URL.
Please enter a valid URL.</source>
        <translation>%1 não é uma URL válida.
Insira uma URL válida.</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>ORVIX Settings</source>
        <translation>Configurações do ORVIX</translation>
    </message>
    <message>
        <source>Settings pages</source>
        <translation>Páginas de configurações</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Áudio</translation>
    </message>
    <message>
        <source>Stream</source>
        <translation>Stream</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Gravação</translation>
    </message>
    <message>
        <source>Song update</source>
        <translation>Atualização da música</translation>
    </message>
    <message>
        <source>Song protocol</source>
        <translation>Registro de músicas</translation>
    </message>
    <message>
        <source>Audio Player</source>
        <translation>Player de áudio</translation>
    </message>
    <message>
        <source>Network Control</source>
        <translation>Controle de rede</translation>
    </message>
    <message>
        <source>ORVIX Remote</source>
        <translation>ORVIX Remote</translation>
    </message>
    <message>
        <source>MIDI Control</source>
        <translation>Controle MIDI</translation>
    </message>
    <message>
        <source>ORVIX Link</source>
        <translation>ORVIX Link</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notificações</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Segurança</translation>
    </message>
    <message>
        <source>Misc</source>
        <translation>Diversos</translation>
    </message>
    <message>
        <source>Settings page</source>
        <translation>Página de configurações</translation>
    </message>
    <message>
        <source>Certificate Files (*.pem *.crt *.cer)</source>
        <translation>Arquivos de certificado (*.pem *.crt *.cer)</translation>
    </message>
    <message>
        <source>Settings Not Saved</source>
        <translation>Configurações não salvas</translation>
    </message>
    <message>
        <source>The settings could not be written to the settings file.

%1</source>
        <translation>Não foi possível gravar as configurações no arquivo de configurações.

%1</translation>
    </message>
</context>
<context>
    <name>ShowFile</name>
    <message>
        <source>The file is too large to be a show.</source>
        <translation>O arquivo é grande demais para ser um programa.</translation>
    </message>
    <message>
        <source>The file holds no show.</source>
        <translation>O arquivo não contém nenhum programa.</translation>
    </message>
</context>
<context>
    <name>ShowListController</name>
    <message>
        <source>Auto crossfade is enabled and will take effect once a show is playing.</source>
        <translation>O crossfade automático está ativado e terá efeito assim que um programa estiver tocando.</translation>
    </message>
    <message>
        <source>[Unresolved]</source>
        <translation>[Não resolvido]</translation>
    </message>
    <message>
        <source>Added &quot;%1&quot; to Show List.</source>
        <translation>“%1” adicionada ao roteiro.</translation>
    </message>
    <message numerus="yes">
        <source>Added %n track(s) to Show List.</source>
        <translation>
            <numerusform>%n faixa adicionada ao roteiro.</numerusform>
            <numerusform>%n faixas adicionadas ao roteiro.</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove Tracks</source>
        <translation>Remover faixas</translation>
    </message>
    <message numerus="yes">
        <source>Do you really want to remove %n track(s) from the Show List?</source>
        <translation>
            <numerusform>Deseja realmente remover %n faixa do roteiro?</numerusform>
            <numerusform>Deseja realmente remover %n faixas do roteiro?</numerusform>
        </translation>
    </message>
    <message>
        <source>Both decks are playing. Use the right-click menu to choose a deck.</source>
        <translation>Os dois decks estão tocando. Use o menu do botão direito para escolher um deck.</translation>
    </message>
    <message>
        <source>Load to Deck A</source>
        <translation>Carregar no Deck A</translation>
    </message>
    <message>
        <source>Load to Deck B</source>
        <translation>Carregar no Deck B</translation>
    </message>
    <message>
        <source>Play Show from Here</source>
        <translation>Reproduzir programa a partir daqui</translation>
    </message>
    <message>
        <source>Track Properties...</source>
        <translation>Propriedades da faixa...</translation>
    </message>
    <message>
        <source>Remove from Show</source>
        <translation>Remover do programa</translation>
    </message>
    <message>
        <source>New Show</source>
        <translation>Novo programa</translation>
    </message>
    <message>
        <source>New Show from Playlist (M3U)...</source>
        <translation>Novo programa a partir de playlist (M3U)...</translation>
    </message>
    <message>
        <source>Add Playlist (M3U) to Show...</source>
        <translation>Adicionar playlist (M3U) ao programa...</translation>
    </message>
    <message>
        <source>Load Show...</source>
        <translation>Carregar programa...</translation>
    </message>
    <message>
        <source>Save Show</source>
        <translation>Salvar programa</translation>
    </message>
    <message>
        <source>Save Show As...</source>
        <translation>Salvar programa como...</translation>
    </message>
    <message numerus="yes">
        <source>%n track(s) | Total: %1</source>
        <translation>
            <numerusform>%n faixa | Total: %1</numerusform>
            <numerusform>%n faixas | Total: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ShowListItemDelegate</name>
    <message>
        <source>Loaded on Deck A and Deck B</source>
        <translation>Carregada no Deck A e no Deck B</translation>
    </message>
    <message>
        <source>Loaded on Deck A</source>
        <translation>Carregada no Deck A</translation>
    </message>
    <message>
        <source>Loaded on Deck B</source>
        <translation>Carregada no Deck B</translation>
    </message>
</context>
<context>
    <name>ShowListWidget</name>
    <message>
        <source>Show list</source>
        <translation>Roteiro</translation>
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
        <translation>Capa</translation>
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
        <translation>Duração</translation>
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
        <translation>Comentário</translation>
    </message>
    <message>
        <source>Show list actions</source>
        <translation>Ações do roteiro</translation>
    </message>
    <message>
        <source>Show list menu</source>
        <translation>Menu do roteiro</translation>
    </message>
    <message>
        <source>Show List</source>
        <translation>Roteiro</translation>
    </message>
    <message>
        <source>Play / stop show list playback</source>
        <translation>Reproduzir / parar o roteiro</translation>
    </message>
    <message>
        <source>Play Show</source>
        <translation>Reproduzir programa</translation>
    </message>
    <message>
        <source>Playback order for show list</source>
        <translation>Ordem de reprodução do roteiro</translation>
    </message>
    <message>
        <source>Playback order</source>
        <translation>Ordem de reprodução</translation>
    </message>
    <message>
        <source>Sequential</source>
        <translation>Sequencial</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Aleatória</translation>
    </message>
    <message>
        <source>What happens after the last track of the show</source>
        <translation>O que acontece após a última faixa do programa</translation>
    </message>
    <message>
        <source>End of show action</source>
        <translation>Ação ao fim do programa</translation>
    </message>
    <message>
        <source>Repeat show</source>
        <translation>Repetir programa</translation>
    </message>
    <message>
        <source>Stop show</source>
        <translation>Parar programa</translation>
    </message>
    <message>
        <source>Stop and disconnect</source>
        <translation>Parar e desconectar</translation>
    </message>
    <message>
        <source>Skip to next track in show list</source>
        <translation>Pular para a próxima faixa do roteiro</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>Próxima faixa</translation>
    </message>
    <message>
        <source>Pause show after current track</source>
        <translation>Pausar o programa após a faixa atual</translation>
    </message>
    <message>
        <source>0 tracks | Total: 00:00</source>
        <translation>0 faixas | Total: 00:00</translation>
    </message>
    <message>
        <source>Remove selected tracks from show list</source>
        <translation>Remover as faixas selecionadas do roteiro</translation>
    </message>
    <message>
        <source>Remove selected tracks</source>
        <translation>Remover faixas selecionadas</translation>
    </message>
    <message>
        <source>Stop Show</source>
        <translation>Parar programa</translation>
    </message>
    <message>
        <source>Stop show list playback</source>
        <translation>Parar a reprodução do roteiro</translation>
    </message>
    <message>
        <source>Play show list playback</source>
        <translation>Iniciar a reprodução do roteiro</translation>
    </message>
    <message>
        <source>Continue show playback</source>
        <translation>Continuar a reprodução do programa</translation>
    </message>
    <message>
        <source>Show is paused</source>
        <translation>O programa está pausado</translation>
    </message>
    <message>
        <source>Show pauses after the current track</source>
        <translation>O programa pausa após a faixa atual</translation>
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
        <translation>Não foi possível iniciar o programa agendado: não foi possível ler %1.</translation>
    </message>
    <message numerus="yes">
        <source>Show started. Skipped %n track(s) that could not be played.</source>
        <translation>
            <numerusform>Programa iniciado. %n faixa que não pôde ser reproduzida foi ignorada.</numerusform>
            <numerusform>Programa iniciado. %n faixas que não puderam ser reproduzidas foram ignoradas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Show started.</source>
        <translation>Programa iniciado.</translation>
    </message>
    <message>
        <source>The show could not be started: none of its tracks can be played.</source>
        <translation>Não foi possível iniciar o programa: nenhuma das faixas pode ser reproduzida.</translation>
    </message>
    <message>
        <source>Show paused after track. Click &quot;Continue show playback&quot; to resume.</source>
        <translation>Programa pausado após a faixa. Clique em “Continuar a reprodução do programa” para retomar.</translation>
    </message>
    <message>
        <source>Show playback resumed.</source>
        <translation>Reprodução do programa retomada.</translation>
    </message>
    <message>
        <source>Pause after current track cancelled.</source>
        <translation>Pausa após a faixa atual cancelada.</translation>
    </message>
    <message>
        <source>Show will pause after the current track.</source>
        <translation>O programa será pausado após a faixa atual.</translation>
    </message>
    <message>
        <source>Show stopped.</source>
        <translation>Programa parado.</translation>
    </message>
    <message>
        <source>Play Show</source>
        <translation>Reproduzir programa</translation>
    </message>
    <message>
        <source>The Show List is empty. Add tracks from the library to the Show List first.</source>
        <translation>O roteiro está vazio. Primeiro adicione faixas da biblioteca ao roteiro.</translation>
    </message>
    <message>
        <source>Next Track</source>
        <translation>Próxima faixa</translation>
    </message>
    <message>
        <source>This feature only works while a show is playing.</source>
        <translation>Este recurso só funciona enquanto um programa está tocando.</translation>
    </message>
    <message>
        <source>Pause After Track</source>
        <translation>Pausar após a faixa</translation>
    </message>
    <message>
        <source>Crossfading %1 to %2 (%3 s) ...</source>
        <translation>Crossfade de %1 para %2 (%3 s) ...</translation>
    </message>
    <message>
        <source>The show stopped: it has no other track to play.</source>
        <translation>O programa parou: não há outra faixa para tocar.</translation>
    </message>
    <message>
        <source>The show moved on to the next track.</source>
        <translation>O programa avançou para a próxima faixa.</translation>
    </message>
</context>
<context>
    <name>SignalDetectionActions</name>
    <message>
        <source>Silence detected</source>
        <translation>Silêncio detectado</translation>
    </message>
</context>
<context>
    <name>SongProtocolSettingsPage</name>
    <message>
        <source>Song Protocol Settings</source>
        <translation>Configurações do registro de músicas</translation>
    </message>
    <message>
        <source>Write song protocol file</source>
        <translation>Gravar arquivo de registro de músicas</translation>
    </message>
    <message>
        <source>ORVIX appends a line to the protocol file every time the song is updated. The folder and file name may contain strftime placeholders (e.g. %Y for the year, %m for the month)</source>
        <translation>O ORVIX adiciona uma linha ao arquivo de registro sempre que a música é atualizada. A pasta e o nome do arquivo podem conter marcadores do strftime (por exemplo, %Y para o ano, %m para o mês)</translation>
    </message>
    <message>
        <source>Protocol folder</source>
        <translation>Pasta do registro</translation>
    </message>
    <message>
        <source>Destination folder for the song protocol file. You may use strftime placeholders (e.g. %Y for the year).</source>
        <translation>Pasta de destino do arquivo de registro de músicas. Você pode usar marcadores do strftime (por exemplo, %Y para o ano).</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Escolher</translation>
    </message>
    <message>
        <source>Choose protocol folder</source>
        <translation>Escolher pasta do registro</translation>
    </message>
    <message>
        <source>Press to choose the song protocol folder</source>
        <translation>Clique para escolher a pasta do registro de músicas</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nome do arquivo</translation>
    </message>
    <message>
        <source>Name of the song protocol file. You may use strftime placeholders (e.g. %Y for the year, %m for the month).</source>
        <translation>Nome do arquivo de registro de músicas. Você pode usar marcadores do strftime (por exemplo, %Y para o ano, %m para o mês).</translation>
    </message>
    <message>
        <source>Preview: </source>
        <translation>Prévia: </translation>
    </message>
    <message>
        <source>Song format (used to extract Artist and Title from the stream song string)</source>
        <translation>Formato da música (usado para extrair artista e título do texto da música do stream)</translation>
    </message>
    <message>
        <source>Set the format used to extract Artist and Title from the song string</source>
        <translation>Defina o formato usado para extrair artista e título do texto da música</translation>
    </message>
    <message>
        <source>CSV delimiter (a single character, or type TAB)</source>
        <translation>Delimitador CSV (um único caractere, ou digite TAB)</translation>
    </message>
    <message>
        <source>Set the single character used to separate the columns in the protocol file. Type TAB for a tab delimiter.</source>
        <translation>Defina o único caractere usado para separar as colunas no arquivo de registro. Digite TAB para usar tabulação.</translation>
    </message>
    <message>
        <source>Select Song Protocol Folder</source>
        <translation>Selecionar pasta do registro de músicas</translation>
    </message>
    <message>
        <source>Invalid Delimiter</source>
        <translation>Delimitador inválido</translation>
    </message>
    <message>
        <source>The double quote cannot be the delimiter: the protocol file uses it to quote cells.
Please choose another character.</source>
        <translation>As aspas duplas não podem ser o delimitador: o arquivo de registro as usa para delimitar células.
Escolha outro caractere.</translation>
    </message>
</context>
<context>
    <name>SongTitleService</name>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Failed to set port for song from network:

%1</source>
        <translation>Falha ao definir a porta para a música da rede:

%1</translation>
    </message>
    <message>
        <source>Failed to set protocol for song from network:

%1</source>
        <translation>Falha ao definir o protocolo para a música da rede:

%1</translation>
    </message>
    <message>
        <source>Failed to start song update from network:

%1</source>
        <translation>Falha ao iniciar a atualização da música pela rede:

%1</translation>
    </message>
</context>
<context>
    <name>SongUpdateSettingsPage</name>
    <message>
        <source>Song Update Settings</source>
        <translation>Configurações de atualização da música</translation>
    </message>
    <message>
        <source>Update song from text file</source>
        <translation>Atualizar a música a partir de um arquivo de texto</translation>
    </message>
    <message>
        <source>Path to song text file</source>
        <translation>Caminho do arquivo de texto da música</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Escolher</translation>
    </message>
    <message>
        <source>Choose song text file</source>
        <translation>Escolher arquivo de texto da música</translation>
    </message>
    <message>
        <source>Read Mode</source>
        <translation>Modo de leitura</translation>
    </message>
    <message>
        <source>First line</source>
        <translation>Primeira linha</translation>
    </message>
    <message>
        <source>First two lines</source>
        <translation>Duas primeiras linhas</translation>
    </message>
    <message>
        <source>Last line</source>
        <translation>Última linha</translation>
    </message>
    <message>
        <source>Output format</source>
        <translation>Formato de saída</translation>
    </message>
    <message>
        <source>Update song from window title</source>
        <translation>Atualizar a música a partir do título da janela</translation>
    </message>
    <message>
        <source>Available Applications</source>
        <translation>Aplicativos disponíveis</translation>
    </message>
    <message>
        <source>Selected: </source>
        <translation>Selecionado: </translation>
    </message>
    <message>
        <source>Update List</source>
        <translation>Atualizar lista</translation>
    </message>
    <message>
        <source>Update list of window titles</source>
        <translation>Atualizar a lista de títulos de janelas</translation>
    </message>
    <message>
        <source>Remove text from title</source>
        <translation>Remover texto do título</translation>
    </message>
    <message>
        <source>Update song from application</source>
        <translation>Atualizar a música a partir de um aplicativo</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Aplicativo</translation>
    </message>
    <message>
        <source>Update song from ORVIX player</source>
        <translation>Atualizar a música a partir do player do ORVIX</translation>
    </message>
    <message>
        <source>Update song from URL</source>
        <translation>Atualizar a música a partir de uma URL</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Update interval:</source>
        <translation>Intervalo de atualização:</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Update song from network</source>
        <translation>Atualizar a música pela rede</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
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
        <translation>Descreva o formato do texto de entrada</translation>
    </message>
    <message>
        <source>Describe how the song should be formatted</source>
        <translation>Descreva como a música deve ser formatada</translation>
    </message>
    <message>
        <source>Misc</source>
        <translation>Diversos</translation>
    </message>
    <message>
        <source>Song prefix</source>
        <translation>Prefixo da música</translation>
    </message>
    <message>
        <source>Song suffix</source>
        <translation>Sufixo da música</translation>
    </message>
    <message>
        <source>Update delay</source>
        <translation>Atraso da atualização</translation>
    </message>
    <message>
        <source>Enter how many seconds to wait before updatingi the song</source>
        <translation>Informe quantos segundos esperar antes de atualizar a música</translation>
    </message>
    <message>
        <source>Force UTF-8 encoding (Icecast only)</source>
        <translation>Forçar codificação UTF-8 (somente Icecast)</translation>
    </message>
    <message>
        <source>Activate to tell the Icecast server that the song is UTF8 encoded</source>
        <translation>Ative para informar ao servidor Icecast que a música está codificada em UTF-8</translation>
    </message>
    <message>
        <source>Missing Text File Path</source>
        <translation>Caminho do arquivo de texto ausente</translation>
    </message>
    <message>
        <source>Update song from text file is enabled but no text file path is set.
Please select a valid text file or disable the feature.</source>
        <translation>A atualização da música a partir de arquivo de texto está ativada, mas nenhum caminho de arquivo foi definido.
Selecione um arquivo de texto válido ou desative o recurso.</translation>
    </message>
    <message>
        <source>Missing URL</source>
        <translation>URL ausente</translation>
    </message>
    <message>
        <source>Update song from URL is enabled but no URL is set.
Please enter a valid URL or disable the feature.</source>
        <translation>A atualização da música a partir de URL está ativada, mas nenhuma URL foi definida.
Insira uma URL válida ou desative o recurso.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>Invalid Format</source>
        <translation>Formato inválido</translation>
    </message>
    <message>
        <source>Format must contain %ARTIST%, %TITLE% or both.</source>
        <translation>O formato deve conter %ARTIST%, %TITLE% ou ambos.</translation>
    </message>
    <message>
        <source>Only %TITLE% and %ARTIST% placeholders are supported.</source>
        <translation>Somente os marcadores %TITLE% e %ARTIST% são aceitos.</translation>
    </message>
    <message>
        <source>Accessibility Permission Required</source>
        <translation>Permissão de acessibilidade necessária</translation>
    </message>
    <message>
        <source>Please grant accessibility permission to the application to update the song from window titles.

 After granting the permission, please click on the Update List button.</source>
        <translation>Conceda permissão de acessibilidade ao aplicativo para atualizar a música a partir dos títulos das janelas.

 Depois de conceder a permissão, clique no botão Atualizar lista.</translation>
    </message>
    <message>
        <source>Select Song File</source>
        <translation>Selecionar arquivo da música</translation>
    </message>
    <message>
        <source>Invalid Port</source>
        <translation>Porta inválida</translation>
    </message>
    <message>
        <source>Port must be between 1 and 65535.</source>
        <translation>A porta deve estar entre 1 e 65535.</translation>
    </message>
</context>
<context>
    <name>SoundboardButton</name>
    <message>
        <source>Pad %1, empty</source>
        <translation>Pad %1, vazio</translation>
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
        <translation>Tocando</translation>
    </message>
    <message>
        <source>Analyzing...</source>
        <translation>Analisando...</translation>
    </message>
    <message>
        <source>Stream</source>
        <translation>Stream</translation>
    </message>
    <message>
        <source>Clear Pad</source>
        <translation>Limpar pad</translation>
    </message>
    <message>
        <source>Cannot Load Multiple Tracks</source>
        <translation>Não é possível carregar várias faixas</translation>
    </message>
    <message>
        <source>A soundboard pad can only hold one track at a time. Please drag a single track.</source>
        <translation>Um pad da cartucheira só pode conter uma faixa por vez. Arraste uma única faixa.</translation>
    </message>
</context>
<context>
    <name>SoundboardWidget</name>
    <message>
        <source>Sound Board banks</source>
        <translation>Bancos da cartucheira</translation>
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
        <translation>Ganho de normalização de loudness aplicado ao último pad acionado</translation>
    </message>
    <message>
        <source>Enable to include the Sound Board in the live mix</source>
        <translation>Ative para incluir a cartucheira na mixagem ao vivo</translation>
    </message>
    <message>
        <source>Sound Board live</source>
        <translation>Cartucheira ao vivo</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>AO VIVO</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>Monitor</translation>
    </message>
    <message>
        <source>Sound Board monitor</source>
        <translation>Monitor da cartucheira</translation>
    </message>
    <message>
        <source>Sound Board volume</source>
        <translation>Volume da cartucheira</translation>
    </message>
    <message>
        <source>No monitor device selected</source>
        <translation>Nenhum dispositivo de monitor selecionado</translation>
    </message>
    <message>
        <source>%1, stopped</source>
        <translation>%1, parado</translation>
    </message>
    <message>
        <source>%1, cancelled</source>
        <translation>%1, cancelado</translation>
    </message>
    <message>
        <source>%1, still analyzing</source>
        <translation>%1, ainda em análise</translation>
    </message>
    <message>
        <source>%1, could not be opened</source>
        <translation>%1, não foi possível abrir</translation>
    </message>
    <message>
        <source>%1, connecting</source>
        <translation>%1, conectando</translation>
    </message>
    <message>
        <source>%1, playing</source>
        <translation>%1, tocando</translation>
    </message>
    <message>
        <source>%1, finished</source>
        <translation>%1, concluído</translation>
    </message>
</context>
<context>
    <name>SslErrorPolicy</name>
    <message>
        <source>certificate is not yet valid</source>
        <translation>o certificado ainda não é válido</translation>
    </message>
    <message>
        <source>certificate has expired</source>
        <translation>o certificado expirou</translation>
    </message>
    <message>
        <source>self-signed certificate</source>
        <translation>certificado autoassinado</translation>
    </message>
    <message>
        <source>certificate is not trusted (unknown or untrusted CA)</source>
        <translation>o certificado não é confiável (CA desconhecida ou não confiável)</translation>
    </message>
    <message>
        <source>host name does not match the certificate</source>
        <translation>o nome do host não corresponde ao certificado</translation>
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
        <translation>Não foi possível determinar a pasta para armazenar os logs.</translation>
    </message>
    <message>
        <source>Cannot create directory for storing logs.</source>
        <translation>Não foi possível criar a pasta para armazenar os logs.</translation>
    </message>
    <message>
        <source>Log file path is empty. Log will not be saved.</source>
        <translation>O caminho do arquivo de log está vazio. O log não será salvo.</translation>
    </message>
    <message>
        <source>Cannot initialize log file %1. Log will not be saved (%2).</source>
        <translation>Não foi possível inicializar o arquivo de log %1. O log não será salvo (%2).</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>The Shift key was pressed during startup.

Do you want to create a new config file?

This will overwrite the existing config file!</source>
        <translation>A tecla Shift estava pressionada durante a inicialização.

Deseja criar um novo arquivo de configuração?

Isso substituirá o arquivo de configuração existente!</translation>
    </message>
    <message>
        <source>Create New Config File</source>
        <translation>Criar novo arquivo de configuração</translation>
    </message>
    <message>
        <source>The settings could not be loaded or saved:
%1</source>
        <translation>Não foi possível carregar ou salvar as configurações:
%1</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>Locate library...</source>
        <translation>Localizar biblioteca...</translation>
    </message>
    <message>
        <source>Continue without it</source>
        <translation>Continuar sem ela</translation>
    </message>
    <message>
        <source>Start new library</source>
        <translation>Iniciar nova biblioteca</translation>
    </message>
    <message>
        <source>Close ORVIX</source>
        <translation>Fechar o ORVIX</translation>
    </message>
    <message>
        <source>The Audio Player library could not be found.

The configured library folder is not available:

%1

</source>
        <translation>A biblioteca do player de áudio não foi encontrada.

A pasta de biblioteca configurada não está disponível:

%1

</translation>
    </message>
    <message>
        <source>If your library is on an external drive, connect it and choose &quot;Try again&quot; or &quot;Locate library&quot;. You can also continue without it: tracks that were copied into the library cannot be played until the folder is available again.</source>
        <translation>Se a sua biblioteca estiver em uma unidade externa, conecte-a e escolha “Tentar novamente” ou “Localizar biblioteca”. Você também pode continuar sem ela: as faixas copiadas para a biblioteca não poderão ser reproduzidas até a pasta ficar disponível novamente.</translation>
    </message>
    <message>
        <source>If your library is on an external drive, connect it and choose &quot;Try again&quot; or &quot;Locate library&quot;. You can also start a new, empty library in the default location.</source>
        <translation>Se a sua biblioteca estiver em uma unidade externa, conecte-a e escolha “Tentar novamente” ou “Localizar biblioteca”. Você também pode iniciar uma nova biblioteca vazia no local padrão.</translation>
    </message>
    <message>
        <source>Audio Player library not found</source>
        <translation>Biblioteca do player de áudio não encontrada</translation>
    </message>
    <message>
        <source>Locate library folder</source>
        <translation>Localizar pasta da biblioteca</translation>
    </message>
    <message>
        <source>No new configuration was made: the settings file %1 could not be copied first (%2).</source>
        <translation>Nenhuma configuração nova foi criada: não foi possível copiar antes o arquivo de configurações %1 (%2).</translation>
    </message>
</context>
<context>
    <name>StationClientFactory</name>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>ORVIX went into an unrecoverable state and will shutdown now.</source>
        <translation>O ORVIX entrou em um estado irrecuperável e será encerrado agora.</translation>
    </message>
    <message>
        <source>Encoder %1 contains invalid codec</source>
        <translation>O encoder %1 contém um codec inválido</translation>
    </message>
    <message>
        <source>Encoder %1 could not be initialized</source>
        <translation>Não foi possível inicializar o encoder %1</translation>
    </message>
</context>
<context>
    <name>StationService</name>
    <message>
        <source>Station: %1

</source>
        <translation>Estação: %1

</translation>
    </message>
    <message>
        <source>Connection failed</source>
        <translation>Falha na conexão</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>No Station found</source>
        <translation>Nenhuma estação encontrada</translation>
    </message>
    <message>
        <source>Server %1 is used by multiple Stations.
Please assure that each Station has a different server assigned in the Station Manager.</source>
        <translation>O servidor %1 é usado por várias estações.
Verifique se cada estação tem um servidor diferente atribuído no Gerenciador de estações.</translation>
    </message>
    <message>
        <source>All stations are already connected</source>
        <translation>Todas as estações já estão conectadas</translation>
    </message>
    <message>
        <source>No station is enabled</source>
        <translation>Nenhuma estação está ativada</translation>
    </message>
    <message>
        <source>The audio processing chain is not ready. Please open the Audio Settings and apply a valid audio configuration.</source>
        <translation>A cadeia de processamento de áudio não está pronta. Abra as configurações de áudio e aplique uma configuração de áudio válida.</translation>
    </message>
    <message>
        <source>No servers configured</source>
        <translation>Nenhum servidor configurado</translation>
    </message>
    <message>
        <source>In order to go live you need to add a server in the Server Manager first.
</source>
        <translation>Para entrar no ar, primeiro você precisa adicionar um servidor no Gerenciador de servidores.
</translation>
    </message>
    <message>
        <source>Open Server Manager</source>
        <translation>Abrir o gerenciador de servidores</translation>
    </message>
    <message>
        <source>No encoders available.
Please add an encoder first.</source>
        <translation>Nenhum encoder disponível.
Adicione um encoder primeiro.</translation>
    </message>
    <message>
        <source>Open Encoder Manager</source>
        <translation>Abrir o gerenciador de encoders</translation>
    </message>
    <message>
        <source>No server selected for station %1.
Please select a server before going live.</source>
        <translation>Nenhum servidor selecionado para a estação %1.
Selecione um servidor antes de entrar no ar.</translation>
    </message>
    <message>
        <source>Open Station Manager</source>
        <translation>Abrir o gerenciador de estações</translation>
    </message>
    <message>
        <source>The encoder &quot;%1&quot; uses the WAV codec which can only be used for recording, not for streaming.
Please select a different encoder for station %2.</source>
        <translation>O encoder “%1” usa o codec WAV, que só pode ser usado para gravação, não para transmissão.
Selecione outro encoder para a estação %2.</translation>
    </message>
    <message>
        <source>RTMP requires the AAC encoder</source>
        <translation>O RTMP exige o encoder AAC</translation>
    </message>
    <message>
        <source>RTMP streaming only supports the AAC codec, but the encoder &quot;%1&quot; uses a different codec.
MP3, Ogg Vorbis, Opus and FLAC are not supported.

Please pair station %2 with an AAC encoder preset (open the Encoder Manager and create one if needed).</source>
        <translation>A transmissão RTMP só aceita o codec AAC, mas o encoder “%1” usa outro codec.
MP3, Ogg Vorbis, Opus e FLAC não são aceitos.

Associe a estação %2 a uma predefinição de encoder AAC (abra o Gerenciador de encoders e crie uma, se necessário).</translation>
    </message>
    <message>
        <source>Failed to setup encoder %1 for Station %2.</source>
        <translation>Falha ao configurar o encoder %1 para a estação %2.</translation>
    </message>
    <message>
        <source>Failed to initialize encoder %1 for Station %2.</source>
        <translation>Falha ao inicializar o encoder %1 para a estação %2.</translation>
    </message>
    <message>
        <source>Failed to setup server %1 for Station %2</source>
        <translation>Falha ao configurar o servidor %1 para a estação %2</translation>
    </message>
    <message>
        <source>ORVIX Link server rejected the connection:
%1</source>
        <translation>O servidor ORVIX Link recusou a conexão:
%1</translation>
    </message>
    <message>
        <source>Connection to server %1 failed.

</source>
        <translation>A conexão com o servidor %1 falhou.

</translation>
    </message>
    <message>
        <source>Reason:
Wrong password or username supplied.</source>
        <translation>Motivo:
Senha ou nome de usuário incorretos.</translation>
    </message>
    <message>
        <source>Mount point is already in use.</source>
        <translation>O ponto de montagem já está em uso.</translation>
    </message>
    <message>
        <source>The server returned an unexpected answer. See below message for details

</source>
        <translation>O servidor retornou uma resposta inesperada. Veja a mensagem abaixo para obter detalhes

</translation>
    </message>
    <message>
        <source>Connection to server %1 timed out.

</source>
        <translation>O tempo de conexão com o servidor %1 se esgotou.

</translation>
    </message>
    <message>
        <source>Failed!

A connection could be established but the server closed the connection without sending a response.

</source>
        <translation>Falha!

Foi possível estabelecer uma conexão, mas o servidor a fechou sem enviar resposta.

</translation>
    </message>
    <message>
        <source>This can happen if you are trying to connect to a SSL/TLS server but encryption is disabled.
</source>
        <translation>Isso pode acontecer se você estiver tentando se conectar a um servidor SSL/TLS com a criptografia desativada.
</translation>
    </message>
    <message>
        <source>Please enable TLS/SSL encryption and try again.

</source>
        <translation>Ative a criptografia TLS/SSL e tente novamente.

</translation>
    </message>
    <message>
        <source>This can happen if you are trying to connect to a Shoutcast 1 server which is already in use.

</source>
        <translation>Isso pode acontecer se você estiver tentando se conectar a um servidor Shoutcast 1 que já está em uso.

</translation>
    </message>
    <message>
        <source>Error details:
%1</source>
        <translation>Detalhes do erro:
%1</translation>
    </message>
    <message>
        <source>Could not establish a connection to server %1.

</source>
        <translation>Não foi possível estabelecer uma conexão com o servidor %1.

</translation>
    </message>
    <message>
        <source>Please check the server address and port settings.

</source>
        <translation>Verifique as configurações de endereço e porta do servidor.

</translation>
    </message>
    <message>
        <source>Note: RTMPS often uses a different port than plain RTMP (commonly 443 instead of 1935). Verify the port with your streaming provider.

</source>
        <translation>Observação: o RTMPS costuma usar uma porta diferente do RTMP simples (geralmente 443 em vez de 1935). Confirme a porta com o seu provedor de streaming.

</translation>
    </message>
    <message>
        <source>Playing outro, disconnecting afterwards</source>
        <translation>Tocando a outro e desconectando em seguida</translation>
    </message>
    <message>
        <source>No station is connected</source>
        <translation>Nenhuma estação está conectada</translation>
    </message>
    <message>
        <source>Disconnect All</source>
        <translation>Desconectar todas</translation>
    </message>
    <message>
        <source>Do you really want to disconnect all stations?</source>
        <translation>Deseja realmente desconectar todas as estações?</translation>
    </message>
    <message>
        <source>The password of server &quot;%1&quot; waits for the keyring: the desktop&apos;s keyring is locked. Station %2 connects as soon as it is unlocked.</source>
        <translation>A senha do servidor “%1” aguarda o chaveiro: o chaveiro da área de trabalho está bloqueado. A estação %2 se conecta assim que ele for desbloqueado.</translation>
    </message>
    <message>
        <source>The password of server &quot;%1&quot; waits for the keyring: it is in the desktop&apos;s keyring, which this session cannot reach. Station %2 connects as soon as the password can be read.</source>
        <translation>A senha do servidor “%1” aguarda o chaveiro: ela está no chaveiro da área de trabalho, que esta sessão não consegue alcançar. A estação %2 se conecta assim que a senha puder ser lida.</translation>
    </message>
    <message>
        <source>The desktop&apos;s secret store no longer holds the password of server &quot;%1&quot;. Enter it again in the Server Manager to connect station %2.</source>
        <translation>O chaveiro da área de trabalho não guarda mais a senha do servidor “%1”. Insira-a novamente no gerenciador de servidores para conectar a estação %2.</translation>
    </message>
    <message>
        <source>The password of server &quot;%1&quot; cannot be opened: the key file beside the settings file is missing or is not its own. Station %2 connects as soon as the key file is back.</source>
        <translation>A senha do servidor “%1” não pode ser aberta: o arquivo de chave ao lado do arquivo de configurações está faltando ou não é o dela. A estação %2 se conecta assim que o arquivo de chave voltar.</translation>
    </message>
    <message>
        <source>Not on air yet: %1. Trying again by itself.</source>
        <translation>Ainda não está no ar: %1. Tentando de novo automaticamente.</translation>
    </message>
</context>
<context>
    <name>StationStatusWidget</name>
    <message>
        <source>Bring the Main Window to the front</source>
        <translation>Trazer a janela principal para a frente</translation>
    </message>
    <message>
        <source>Show main window</source>
        <translation>Mostrar janela principal</translation>
    </message>
    <message>
        <source>Connect all enabled stations</source>
        <translation>Conectar todas as estações ativadas</translation>
    </message>
    <message>
        <source>Connect All</source>
        <translation>Conectar todas</translation>
    </message>
    <message>
        <source>Disconnect all stations</source>
        <translation>Desconectar todas as estações</translation>
    </message>
    <message>
        <source>Disconnect All</source>
        <translation>Desconectar todas</translation>
    </message>
    <message>
        <source>Overall station status</source>
        <translation>Status geral das estações</translation>
    </message>
    <message>
        <source>Number of connected stations</source>
        <translation>Número de estações conectadas</translation>
    </message>
    <message>
        <source>Stations: 0 / 0</source>
        <translation>Estações: 0 / 0</translation>
    </message>
    <message>
        <source>Total number of listeners</source>
        <translation>Número total de ouvintes</translation>
    </message>
    <message>
        <source>Listeners: N/A</source>
        <translation>Ouvintes: N/D</translation>
    </message>
    <message>
        <source>Bring the Audio Mixer to the front</source>
        <translation>Trazer o mixer de áudio para a frente</translation>
    </message>
    <message>
        <source>Show mixer</source>
        <translation>Mostrar mixer</translation>
    </message>
    <message>
        <source>Open Audio Player Settings</source>
        <translation>Abrir configurações do player de áudio</translation>
    </message>
    <message>
        <source>Audio Player settings</source>
        <translation>Configurações do player de áudio</translation>
    </message>
    <message>
        <source>Stations: %1 / %2</source>
        <translation>Estações: %1 / %2</translation>
    </message>
    <message>
        <source>Stations: none active</source>
        <translation>Estações: nenhuma ativa</translation>
    </message>
    <message>
        <source>Listeners: %1</source>
        <translation>Ouvintes: %1</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Conectando...</translation>
    </message>
    <message>
        <source>Some stations connected</source>
        <translation>Algumas estações conectadas</translation>
    </message>
    <message>
        <source>All stations connected</source>
        <translation>Todas as estações conectadas</translation>
    </message>
    <message>
        <source>Station status: %1</source>
        <translation>Status das estações: %1</translation>
    </message>
</context>
<context>
    <name>StationTable</name>
    <message>
        <source>Stations</source>
        <translation>Estações</translation>
    </message>
    <message>
        <source>The station list was saved. It takes effect once all stations are offline.</source>
        <translation>A lista de estações foi salva. Ela terá efeito quando todas as estações estiverem offline.</translation>
    </message>
</context>
<context>
    <name>StreamSettingsPage</name>
    <message>
        <source>Stream Settings</source>
        <translation>Configurações de stream</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>Transmissão</translation>
    </message>
    <message>
        <source>Automatically start streaming on app launch</source>
        <translation>Iniciar a transmissão automaticamente ao abrir o aplicativo</translation>
    </message>
    <message>
        <source>Start streaming when a signal is detected</source>
        <translation>Iniciar a transmissão quando um sinal for detectado</translation>
    </message>
    <message>
        <source>Stop streaming when silence is detected</source>
        <translation>Parar a transmissão quando um silêncio for detectado</translation>
    </message>
    <message>
        <source>Show listener stats if available</source>
        <translation>Mostrar estatísticas de ouvintes, se disponíveis</translation>
    </message>
    <message>
        <source>Listener stats update interval</source>
        <translation>Intervalo de atualização das estatísticas de ouvintes</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Reconnect delay</source>
        <translation>Atraso de reconexão</translation>
    </message>
    <message>
        <source>Reconnect Mode</source>
        <translation>Modo de reconexão</translation>
    </message>
    <message>
        <source>Reconnect mode</source>
        <translation>Modo de reconexão</translation>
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
        <translation>Sempre</translation>
    </message>
    <message>
        <source>Ask before disconnecting all stations with the keyboard shortcut</source>
        <translation>Perguntar antes de desconectar todas as estações com o atalho de teclado</translation>
    </message>
    <message>
        <source>When enabled, the Disconnect All keyboard shortcut asks for confirmation before disconnecting.</source>
        <translation>Quando ativado, o atalho de teclado Desconectar todas pede confirmação antes de desconectar.</translation>
    </message>
    <message>
        <source>On-air audio</source>
        <translation>Áudio no ar</translation>
    </message>
    <message>
        <source>Play intro file after connecting</source>
        <translation>Tocar arquivo de intro após conectar</translation>
    </message>
    <message>
        <source>Intro file path</source>
        <translation>Caminho do arquivo de intro</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Escolher</translation>
    </message>
    <message>
        <source>Choose intro file</source>
        <translation>Escolher arquivo de intro</translation>
    </message>
    <message>
        <source>Play outro file before disconnecting</source>
        <translation>Tocar arquivo de outro antes de desconectar</translation>
    </message>
    <message>
        <source>Outro file path</source>
        <translation>Caminho do arquivo de outro</translation>
    </message>
    <message>
        <source>Choose outro file</source>
        <translation>Escolher arquivo de outro</translation>
    </message>
    <message>
        <source>Mute all other audio sources while playing</source>
        <translation>Silenciar todas as outras fontes de áudio durante a reprodução</translation>
    </message>
    <message>
        <source>Ask before disconnecting all stations with %1</source>
        <translation>Perguntar antes de desconectar todas as estações com %1</translation>
    </message>
    <message>
        <source>Select audio file</source>
        <translation>Selecionar arquivo de áudio</translation>
    </message>
    <message>
        <source>Audio Files (*.mp3 *.flac *.wav *.aac *.ogg *.m4a *.opus *.wma *.aiff *.aif *.alac *.ape *.wv);;All Files (*)</source>
        <translation>Arquivos de áudio (*.mp3 *.flac *.wav *.aac *.ogg *.m4a *.opus *.wma *.aiff *.aif *.alac *.ape *.wv);;Todos os arquivos (*)</translation>
    </message>
</context>
<context>
    <name>StreamUrlEntries</name>
    <message>
        <source>Add URL to Library</source>
        <translation>Adicionar URL à biblioteca</translation>
    </message>
    <message>
        <source>The Title identifies this station.</source>
        <translation>O título identifica esta estação.</translation>
    </message>
    <message>
        <source>The URL can be an audio stream, a music file, or a station playlist (.m3u / .pls).</source>
        <translation>A URL pode ser um stream de áudio, um arquivo de música ou uma playlist de estação (.m3u / .pls).</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Título:</translation>
    </message>
    <message>
        <source>Audio URL:</source>
        <translation>URL de áudio:</translation>
    </message>
    <message>
        <source>Please enter a valid http:// or https:// audio URL.</source>
        <translation>Insira uma URL de áudio http:// ou https:// válida.</translation>
    </message>
    <message>
        <source>Checking URL...</source>
        <translation>Verificando URL...</translation>
    </message>
    <message>
        <source>Could not open this URL as an audio stream. Please check it and try again.</source>
        <translation>Não foi possível abrir esta URL como stream de áudio. Verifique-a e tente novamente.</translation>
    </message>
    <message>
        <source>Add URL Failed</source>
        <translation>Falha ao adicionar URL</translation>
    </message>
    <message>
        <source>That URL is already in the library.</source>
        <translation>Essa URL já está na biblioteca.</translation>
    </message>
    <message>
        <source>Added URL &quot;%1&quot; to the library.</source>
        <translation>URL “%1” adicionada à biblioteca.</translation>
    </message>
    <message>
        <source>Failed to open the audio library.</source>
        <translation>Falha ao abrir a biblioteca de áudio.</translation>
    </message>
    <message>
        <source>Cannot replace the active show deck. Load the URL on the other deck, or stop the show first.</source>
        <translation>Não é possível substituir o deck ativo do programa. Carregue a URL no outro deck ou pare o programa primeiro.</translation>
    </message>
    <message>
        <source>Loaded URL on %1. Press Play to connect.</source>
        <translation>URL carregada em %1. Clique em Reproduzir para conectar.</translation>
    </message>
    <message>
        <source>Could not add URL to the library: %1</source>
        <translation>Não foi possível adicionar a URL à biblioteca: %1</translation>
    </message>
    <message>
        <source>Loaded URL &quot;%1&quot; into Sound Board (Bank %2, Pad %3).</source>
        <translation>URL “%1” carregada na cartucheira (banco %2, pad %3).</translation>
    </message>
    <message>
        <source>Connected to the URL on %1.</source>
        <translation>Conectado à URL em %1.</translation>
    </message>
    <message>
        <source>Could not open the URL on %1.</source>
        <translation>Não foi possível abrir a URL em %1.</translation>
    </message>
    <message>
        <source>Could Not Open URL</source>
        <translation>Não foi possível abrir a URL</translation>
    </message>
    <message>
        <source>This URL names no server. Please enter it as http://server:port/path.</source>
        <translation>Esta URL não indica nenhum servidor. Insira-a como http://servidor:porta/caminho.</translation>
    </message>
</context>
<context>
    <name>StreamerWidget</name>
    <message>
        <source>Stream Status</source>
        <translation>Status do stream</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Conectando</translation>
    </message>
    <message>
        <source>Scheduled</source>
        <translation>Agendado</translation>
    </message>
    <message>
        <source>%1: connected</source>
        <translation>%1: conectada</translation>
    </message>
    <message>
        <source>%1: connection lost, reconnecting</source>
        <translation>%1: conexão perdida, reconectando</translation>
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
        <translation>No ar</translation>
    </message>
    <message>
        <source>Stream Time</source>
        <translation>Tempo de stream</translation>
    </message>
    <message>
        <source>Stream Data</source>
        <translation>Dados do stream</translation>
    </message>
    <message>
        <source>Station is not offline</source>
        <translation>A estação não está offline</translation>
    </message>
    <message>
        <source>Please disconnect the Station before disabling it.</source>
        <translation>Desconecte a estação antes de desativá-la.</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Aguardando</translation>
    </message>
</context>
<context>
    <name>StreamerWindow</name>
    <message>
        <source>ORVIX Station Manager</source>
        <translation>Gerenciador de estações do ORVIX</translation>
    </message>
    <message>
        <source>Station List</source>
        <translation>Lista de estações</translation>
    </message>
    <message>
        <source>Sort by name (A-Z)</source>
        <translation>Ordenar por nome (A-Z)</translation>
    </message>
    <message>
        <source>Sort stations by name (A-Z)</source>
        <translation>Ordenar estações por nome (A-Z)</translation>
    </message>
    <message>
        <source>Sort by name (Z-A)</source>
        <translation>Ordenar por nome (Z-A)</translation>
    </message>
    <message>
        <source>Sort stations by name (Z-A)</source>
        <translation>Ordenar estações por nome (Z-A)</translation>
    </message>
    <message>
        <source>Stations</source>
        <translation>Estações</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Add new Station</source>
        <translation>Adicionar nova estação</translation>
    </message>
    <message>
        <source>Add station</source>
        <translation>Adicionar estação</translation>
    </message>
    <message>
        <source>Duplicate Station</source>
        <translation>Duplicar estação</translation>
    </message>
    <message>
        <source>Duplicate station</source>
        <translation>Duplicar estação</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Delete selected Station</source>
        <translation>Excluir a estação selecionada</translation>
    </message>
    <message>
        <source>Delete station</source>
        <translation>Excluir estação</translation>
    </message>
    <message>
        <source>Station Name</source>
        <translation>Nome da estação</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Servidor</translation>
    </message>
    <message>
        <source>Select server</source>
        <translation>Selecionar servidor</translation>
    </message>
    <message>
        <source>Open Server Manager</source>
        <translation>Abrir o gerenciador de servidores</translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation>Encoder</translation>
    </message>
    <message>
        <source>Select encoder</source>
        <translation>Selecionar encoder</translation>
    </message>
    <message>
        <source>Open Encoder Manager</source>
        <translation>Abrir o gerenciador de encoders</translation>
    </message>
    <message>
        <source>RTMP requires the AAC encoder. The selected encoder is not AAC — please choose an AAC encoder preset.</source>
        <translation>O RTMP exige o encoder AAC. O encoder selecionado não é AAC — escolha uma predefinição de encoder AAC.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save &amp;&amp; Close</source>
        <translation>Salvar &amp;&amp; fechar</translation>
    </message>
    <message>
        <source>Station %1: the server &quot;%2&quot; no longer exists; it now uses &quot;%3&quot;.</source>
        <translation>Estação %1: o servidor “%2” não existe mais; agora ela usa “%3”.</translation>
    </message>
    <message>
        <source>Station %1: the encoder preset &quot;%2&quot; no longer exists; it now uses &quot;%3&quot;.</source>
        <translation>Estação %1: a predefinição de encoder “%2” não existe mais; agora ela usa “%3”.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Check the station before you save.</source>
        <translation>Verifique a estação antes de salvar.</translation>
    </message>
    <message>
        <source>New Station</source>
        <translation>Nova estação</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>At least one Station is required.</source>
        <translation>É necessária pelo menos uma estação.</translation>
    </message>
    <message>
        <source>%1 deleted. Selected: %2</source>
        <translation>%1 excluído. Selecionado: %2</translation>
    </message>
    <message>
        <source>Station name cannot be empty.</source>
        <translation>O nome da estação não pode ficar vazio.</translation>
    </message>
    <message>
        <source>Station name %1 already exists.</source>
        <translation>O nome de estação %1 já existe.</translation>
    </message>
    <message>
        <source>Making changes to Station settings is not allowed while streaming.</source>
        <translation>Não é permitido alterar as configurações das estações durante a transmissão.</translation>
    </message>
    <message>
        <source>The station settings could not be written to the settings file:

%1</source>
        <translation>Não foi possível gravar as configurações das estações no arquivo de configurações:

%1</translation>
    </message>
</context>
<context>
    <name>TrackPropertiesDialog</name>
    <message>
        <source>Track Properties</source>
        <translation>Propriedades da faixa</translation>
    </message>
    <message>
        <source>Track properties</source>
        <translation>Propriedades da faixa</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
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
        <translation>Duração:</translation>
    </message>
    <message>
        <source>Codec:</source>
        <translation>Codec:</translation>
    </message>
    <message>
        <source>Sample Rate:</source>
        <translation>Taxa de amostragem:</translation>
    </message>
    <message>
        <source>Channels:</source>
        <translation>Canais:</translation>
    </message>
    <message>
        <source>Bit Depth:</source>
        <translation>Profundidade de bits:</translation>
    </message>
    <message>
        <source>File Size:</source>
        <translation>Tamanho do arquivo:</translation>
    </message>
    <message>
        <source>Date Added:</source>
        <translation>Data de inclusão:</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Caminho:</translation>
    </message>
    <message>
        <source>Storage:</source>
        <translation>Armazenamento:</translation>
    </message>
    <message>
        <source>Tags &amp;&amp; Comment</source>
        <translation>Tags &amp;&amp; comentário</translation>
    </message>
    <message>
        <source>All library tags</source>
        <translation>Todas as tags da biblioteca</translation>
    </message>
    <message>
        <source>New Tag...</source>
        <translation>Nova tag...</translation>
    </message>
    <message>
        <source>Delete from Library...</source>
        <translation>Excluir da biblioteca...</translation>
    </message>
    <message>
        <source>→</source>
        <translation>→</translation>
    </message>
    <message>
        <source>Assign selected tags to this track</source>
        <translation>Atribuir as tags selecionadas a esta faixa</translation>
    </message>
    <message>
        <source>Assign selected tag to this track</source>
        <translation>Atribuir a tag selecionada a esta faixa</translation>
    </message>
    <message>
        <source>←</source>
        <translation>←</translation>
    </message>
    <message>
        <source>Unassign selected tags from this track</source>
        <translation>Desatribuir as tags selecionadas desta faixa</translation>
    </message>
    <message>
        <source>Remove selected tag from this track</source>
        <translation>Remover a tag selecionada desta faixa</translation>
    </message>
    <message>
        <source>This track&apos;s tags</source>
        <translation>Tags desta faixa</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Comentário:</translation>
    </message>
    <message>
        <source>Cue Points</source>
        <translation>Pontos de cue</translation>
    </message>
    <message>
        <source>Cue point waveform</source>
        <translation>Forma de onda dos pontos de cue</translation>
    </message>
    <message>
        <source>Preview always plays on the monitor output only, never on air.</source>
        <translation>A prévia sempre toca apenas na saída de monitor, nunca no ar.</translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation>Reproduzir / Pausar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Zoom: 100%</source>
        <translation>Zoom: 100%</translation>
    </message>
    <message>
        <source>Reset Zoom</source>
        <translation>Redefinir zoom</translation>
    </message>
    <message>
        <source>Reset the waveform zoom to show the whole track</source>
        <translation>Redefinir o zoom da forma de onda para mostrar a faixa inteira</translation>
    </message>
    <message>
        <source>Cue points</source>
        <translation>Pontos de cue</translation>
    </message>
    <message>
        <source>Cue position:</source>
        <translation>Posição do cue:</translation>
    </message>
    <message>
        <source>Cue position</source>
        <translation>Posição do cue</translation>
    </message>
    <message>
        <source>Cue color:</source>
        <translation>Cor do cue:</translation>
    </message>
    <message>
        <source>Change color…</source>
        <translation>Alterar cor…</translation>
    </message>
    <message>
        <source>Add Cue…</source>
        <translation>Adicionar cue…</translation>
    </message>
    <message>
        <source>Remove Cue</source>
        <translation>Remover cue</translation>
    </message>
    <message>
        <source>Remove cue point</source>
        <translation>Remover ponto de cue</translation>
    </message>
    <message>
        <source>Reset Start / End to Automatic</source>
        <translation>Redefinir início/fim para automático</translation>
    </message>
    <message>
        <source>Let ORVIX detect the Start and End cue points again instead of keeping the positions you set by hand</source>
        <translation>Deixar o ORVIX detectar novamente os pontos de cue inicial e final em vez de manter as posições definidas manualmente</translation>
    </message>
    <message>
        <source>Loudness</source>
        <translation>Loudness</translation>
    </message>
    <message>
        <source>Integrated:</source>
        <translation>Integrado:</translation>
    </message>
    <message>
        <source>True-peak:</source>
        <translation>True peak:</translation>
    </message>
    <message>
        <source>Re-measure</source>
        <translation>Medir novamente</translation>
    </message>
    <message>
        <source>Re-measure loudness</source>
        <translation>Medir o loudness novamente</translation>
    </message>
    <message>
        <source>Save &amp;&amp; Close</source>
        <translation>Salvar &amp;&amp; fechar</translation>
    </message>
    <message>
        <source>Web URL</source>
        <translation>URL da web</translation>
    </message>
    <message>
        <source>Played from original location</source>
        <translation>Reproduzida do local original</translation>
    </message>
    <message>
        <source>Copied into the library</source>
        <translation>Copiada para a biblioteca</translation>
    </message>
    <message>
        <source>Not measured</source>
        <translation>Não medido</translation>
    </message>
    <message>
        <source>Silent (-70 LUFS)</source>
        <translation>Silencioso (-70 LUFS)</translation>
    </message>
    <message>
        <source>Silent</source>
        <translation>Silencioso</translation>
    </message>
    <message>
        <source>New Tag</source>
        <translation>Nova tag</translation>
    </message>
    <message>
        <source>Tag name:</source>
        <translation>Nome da tag:</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Failed to create tag.</source>
        <translation>Falha ao criar a tag.</translation>
    </message>
    <message>
        <source>Permanently delete the tag &quot;%1&quot; from the library?
This will remove it from all tracks.</source>
        <translation>Excluir permanentemente a tag “%1” da biblioteca?
Isso a removerá de todas as faixas.</translation>
    </message>
    <message numerus="yes">
        <source>Permanently delete %n selected tag(s) from the library?
This will remove them from all tracks.</source>
        <translation>
            <numerusform>Excluir permanentemente %n tag selecionada da biblioteca?
Isso a removerá de todas as faixas.</numerusform>
            <numerusform>Excluir permanentemente %n tags selecionadas da biblioteca?
Isso as removerá de todas as faixas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete Tags from Library</source>
        <translation>Excluir tags da biblioteca</translation>
    </message>
    <message numerus="yes">
        <source>Failed to delete %n tag(s) from the library: %1</source>
        <translation>
            <numerusform>Falha ao excluir %n tag da biblioteca: %1</numerusform>
            <numerusform>Falha ao excluir %n tags da biblioteca: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Cue Color</source>
        <translation>Cor do cue</translation>
    </message>
    <message>
        <source>Custom Cue...</source>
        <translation>Cue personalizado...</translation>
    </message>
    <message>
        <source>New Custom Cue</source>
        <translation>Novo cue personalizado</translation>
    </message>
    <message>
        <source>Cue name:</source>
        <translation>Nome do cue:</translation>
    </message>
    <message>
        <source>Custom Cue</source>
        <translation>Cue personalizado</translation>
    </message>
    <message>
        <source>Cannot Delete</source>
        <translation>Não é possível excluir</translation>
    </message>
    <message>
        <source>The Start and End cue points cannot be deleted. Drag the marker or use the position field above to move them instead.</source>
        <translation>Os pontos de cue inicial e final não podem ser excluídos. Arraste o marcador ou use o campo de posição acima para movê-los.</translation>
    </message>
    <message>
        <source>Zoom: %1%</source>
        <translation>Zoom: %1%</translation>
    </message>
    <message>
        <source>Warning:
The Start and End cue points are ignored during deck playback because &quot;Start deck playback at Start cue point&quot; and &quot;Stop deck playback at End cue point&quot; are disabled in Settings.</source>
        <translation>Aviso:
Os pontos de cue inicial e final são ignorados na reprodução do deck porque “Iniciar a reprodução do deck no ponto de cue inicial” e “Parar a reprodução do deck no ponto de cue final” estão desativados nas Configurações.</translation>
    </message>
    <message>
        <source>Warning:
The End cue point is ignored during deck playback because &quot;Stop deck playback at End cue point&quot; is disabled in Settings.</source>
        <translation>Aviso:
O ponto de cue final é ignorado na reprodução do deck porque “Parar a reprodução do deck no ponto de cue final” está desativado nas Configurações.</translation>
    </message>
    <message>
        <source>Warning:
The Start cue point is ignored during deck playback because &quot;Start deck playback at Start cue point&quot; is disabled in Settings.</source>
        <translation>Aviso:
O ponto de cue inicial é ignorado na reprodução do deck porque “Iniciar a reprodução do deck no ponto de cue inicial” está desativado nas Configurações.</translation>
    </message>
    <message>
        <source>Preview Unavailable</source>
        <translation>Prévia indisponível</translation>
    </message>
    <message>
        <source>Preview playback requires a monitor device to be selected in the audio settings.</source>
        <translation>A reprodução da prévia exige que um dispositivo de monitor esteja selecionado nas configurações de áudio.</translation>
    </message>
    <message>
        <source>Measuring...</source>
        <translation>Medindo...</translation>
    </message>
    <message>
        <source>Measurement failed</source>
        <translation>Falha na medição</translation>
    </message>
</context>
<context>
    <name>TrackPropertiesEditor</name>
    <message>
        <source>Analyzing Track &quot;%1&quot; ...</source>
        <translation>Analisando a faixa “%1” ...</translation>
    </message>
    <message>
        <source>Analyzing Track &quot;%1&quot; ... completed.</source>
        <translation>Analisando a faixa “%1” ... concluído.</translation>
    </message>
    <message>
        <source>tags</source>
        <translation>as tags</translation>
    </message>
    <message>
        <source>comment</source>
        <translation>o comentário</translation>
    </message>
    <message>
        <source>cue points</source>
        <translation>os pontos de cue</translation>
    </message>
    <message>
        <source>Could not store the %1 of &quot;%2&quot; in the library.</source>
        <translation>Não foi possível armazenar %1 de “%2” na biblioteca.</translation>
    </message>
</context>
<context>
    <name>UpdateManager</name>
    <message>
        <source>No Update Available</source>
        <translation>Nenhuma atualização disponível</translation>
    </message>
    <message>
        <source>You are using the latest version of %1.</source>
        <translation>Você está usando a versão mais recente do %1.</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Atualização disponível</translation>
    </message>
    <message>
        <source>A new version of %1 is available!

</source>
        <translation>Uma nova versão do %1 está disponível!

</translation>
    </message>
    <message>
        <source>Your version: %1
</source>
        <translation>Sua versão: %1
</translation>
    </message>
    <message>
        <source>New version: %1
</source>
        <translation>Nova versão: %1
</translation>
    </message>
    <message>
        <source>Changes:</source>
        <translation>Alterações:</translation>
    </message>
    <message>
        <source>Would you like to download the update?</source>
        <translation>Deseja baixar a atualização?</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Baixar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Version %1:</source>
        <translation>Versão %1:</translation>
    </message>
</context>
<context>
    <name>Vst3EditorWindow</name>
    <message>
        <source> - ORVIX VST3 Editor</source>
        <translation> - Editor VST3 do ORVIX</translation>
    </message>
</context>
<context>
    <name>Vst3PluginHost</name>
    <message>
        <source>it is an instrument, not an effect</source>
        <translation>é um instrumento, não um efeito</translation>
    </message>
    <message>
        <source>it has no main audio input and output</source>
        <translation>não tem entrada e saída de áudio principais</translation>
    </message>
    <message>
        <source>its audio ports carry control voltages only</source>
        <translation>suas portas de áudio transportam apenas tensões de controle</translation>
    </message>
    <message>
        <source>it takes more than two channels</source>
        <translation>exige mais de dois canais</translation>
    </message>
</context>
<context>
    <name>Vst3RackService</name>
    <message>
        <source>VST3 plugin not loaded</source>
        <translation>Plug-in VST3 não carregado</translation>
    </message>
    <message>
        <source>ORVIX crashed while it loaded the VST3 plugin &quot;%1&quot; the last time.

The plugin stays in the plugin list of the Audio Effects window but is not loaded any more. To try it again, remove it from the list and add it again.</source>
        <translation>O ORVIX travou na última vez em que carregou o plug-in VST3 “%1”.

O plug-in continua na lista de plug-ins da janela Efeitos de áudio, mas não é mais carregado. Para tentar novamente, remova-o da lista e adicione-o de novo.</translation>
    </message>
    <message>
        <source>ORVIX crashed inside the VST3 plugin &quot;%1&quot; while it was running the last time.

The plugin stays in the plugin list of the Audio Effects window but is not loaded any more. To try it again, remove it from the list and add it again.</source>
        <translation>O ORVIX travou na última vez dentro do plug-in VST3 “%1” enquanto ele estava em execução.

O plug-in continua na lista de plug-ins da janela Efeitos de áudio, mas não é mais carregado. Para tentar novamente, remova-o da lista e adicione-o de novo.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>These VST3 plugins of the audio effects rack are not active, and the sound passes them by:

%1</source>
        <translation>Estes plug-ins VST3 do rack de efeitos de áudio não estão ativos, e o som passa por eles sem processamento:

%1</translation>
    </message>
    <message>
        <source>VST3 plugin not active</source>
        <translation>Plug-in VST3 inativo</translation>
    </message>
    <message>
        <source>VST3 plugin too slow</source>
        <translation>Plugin VST3 lento demais</translation>
    </message>
    <message>
        <source>These VST3 plugins took longer than real time, and the broadcast lost audio while they ran:

%1

They are switched off, and the sound passes them by. Tick one in the Audio Effects window to try it again.</source>
        <translation>Estes plugins VST3 levaram mais que o tempo real, e a transmissão perdeu áudio enquanto rodavam:

%1

Eles estão desligados e o som passa por eles. Marque um na janela Efeitos de áudio para tentar de novo.</translation>
    </message>
    <message>
        <source>VST3 plugin sent broken audio</source>
        <translation>Plugin VST3 enviou áudio corrompido</translation>
    </message>
    <message>
        <source>These VST3 plugins sent samples that are not numbers or far beyond full scale:

%1

The sound after them goes on: those samples are replaced by silence. A plugin that keeps sending them stays silent: switch it off in the Audio Effects window.</source>
        <translation>Estes plugins VST3 enviaram amostras que não são números ou que passam muito do fundo de escala:

%1

O som depois delas continua: essas amostras são substituídas por silêncio. Um plugin que continue a enviá-las fica em silêncio: desligue-o na janela Efeitos de áudio.</translation>
    </message>
    <message>
        <source>VST3 plugin does not return</source>
        <translation>O plugin VST3 não retorna</translation>
    </message>
    <message>
        <source>The VST3 plugin %1 does not return from processing and holds the audio thread. No audio reaches the stations and the recording, which keeps what it has so far. Save your work and restart ORVIX.</source>
        <translation>O plugin VST3 %1 não retorna do processamento e prende a thread de áudio. Nenhum áudio chega às estações e à gravação, que mantém o que tem até agora. Salve seu trabalho e reinicie o ORVIX.</translation>
    </message>
    <message>
        <source>VST3 plugin editor left closed</source>
        <translation>Editor do plugin VST3 deixado fechado</translation>
    </message>
    <message>
        <source>The editor of the VST3 plugin &quot;%1&quot; did not open the last time: ORVIX was ended while it waited for it.

The plugin runs, but its editor is left closed. To try it again, select the plugin in the Audio Effects window and click Show.</source>
        <translation>O editor do plugin VST3 &quot;%1&quot; não abriu da última vez: o ORVIX foi encerrado enquanto esperava por ele.

O plugin funciona, mas seu editor fica fechado. Para tentar de novo, selecione o plugin na janela Efeitos de áudio e clique em Mostrar.</translation>
    </message>
    <message>
        <source>The VST3 plugin &quot;%1&quot; did not return from a call the last time (%2), and ORVIX was ended while it waited for it.

The plugin stays in the plugin list of the Audio Effects window but is not loaded any more. To try it again, remove it from the list and add it again.</source>
        <translation>O plugin VST3 &quot;%1&quot; não retornou de uma chamada da última vez (%2), e o ORVIX foi encerrado enquanto esperava por ele.

O plugin continua na lista de plugins da janela Efeitos de áudio, mas não é mais carregado. Para tentar de novo, remova-o da lista e adicione-o novamente.</translation>
    </message>
    <message>
        <source>ORVIX froze while it loaded the VST3 plugin &quot;%1&quot; the last time (%2), and was ended while it waited for it.

The plugin stays in the plugin list of the Audio Effects window but is not loaded any more. To try it again, remove it from the list and add it again.</source>
        <translation>O ORVIX congelou na última vez em que carregou o plug-in VST3 “%1” (%2) e foi encerrado enquanto esperava por ele.

O plug-in continua na lista de plug-ins da janela Efeitos de áudio, mas não é mais carregado. Para tentar novamente, remova-o da lista e adicione-o de novo.</translation>
    </message>
    <message>
        <source>The editor of the VST3 plugin &quot;%1&quot; stopped answering the last time: it did not return from a call of its own, and ORVIX was ended while it waited for it.

The plugin runs, but its editor is left closed. To try it again, select the plugin in the Audio Effects window and click Show.</source>
        <translation>O editor do plug-in VST3 “%1” parou de responder da última vez: ele não retornou de uma chamada própria, e o ORVIX foi encerrado enquanto esperava por ele.

O plug-in funciona, mas seu editor fica fechado. Para tentar de novo, selecione o plug-in na janela Efeitos de áudio e clique em Mostrar.</translation>
    </message>
</context>
<context>
    <name>WebRemotePairing</name>
    <message>
        <source>Not connected.</source>
        <translation>Não conectado.</translation>
    </message>
    <message>
        <source>Waiting for you to create your account in the browser. ORVIX is then paired by itself.</source>
        <translation>Aguardando você criar sua conta no navegador. O ORVIX será pareado automaticamente em seguida.</translation>
    </message>
    <message>
        <source>ORVIX could not reach the server (%1). Create your account in the browser and enter the pairing code shown there.</source>
        <translation>O ORVIX não conseguiu acessar o servidor (%1). Crie sua conta no navegador e insira o código de pareamento exibido lá.</translation>
    </message>
    <message>
        <source>ORVIX was not paired because no account was created in time. Press the button again or enter a pairing code.</source>
        <translation>O ORVIX não foi pareado porque nenhuma conta foi criada a tempo. Clique no botão novamente ou insira um código de pareamento.</translation>
    </message>
    <message>
        <source>ORVIX Remote</source>
        <translation>ORVIX Remote</translation>
    </message>
    <message>
        <source>ORVIX could not be paired.

%1</source>
        <translation>Não foi possível parear o ORVIX.

%1</translation>
    </message>
    <message>
        <source>The web remote settings could not be saved. The pairing may be lost at the next start.

%1</source>
        <translation>Não foi possível salvar as configurações do controle remoto web. O pareamento pode ser perdido na próxima inicialização.

%1</translation>
    </message>
</context>
<context>
    <name>WebRemoteRelayClient</name>
    <message>
        <source>Not paired</source>
        <translation>Não pareado</translation>
    </message>
    <message>
        <source>Connecting to the ORVIX Remote server...</source>
        <translation>Conectando ao servidor do ORVIX Remote...</translation>
    </message>
    <message>
        <source>Ready. ORVIX can be controlled with ORVIX Remote.</source>
        <translation>Pronto. O ORVIX pode ser controlado pelo ORVIX Remote.</translation>
    </message>
    <message>
        <source>Waiting for your account</source>
        <translation>Aguardando sua conta</translation>
    </message>
    <message>
        <source>The server did not answer</source>
        <translation>O servidor não respondeu</translation>
    </message>
    <message>
        <source>The server sent an incomplete answer</source>
        <translation>O servidor enviou uma resposta incompleta</translation>
    </message>
    <message>
        <source>Too many attempts. Please try again later.</source>
        <translation>Tentativas demais. Tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>The address of the server is empty.</source>
        <translation>O endereço do servidor está vazio.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid server address.</source>
        <translation>“%1” não é um endereço de servidor válido.</translation>
    </message>
    <message>
        <source>The server address has to start with https://</source>
        <translation>O endereço do servidor deve começar com https://</translation>
    </message>
    <message>
        <source>The server %1 was not found</source>
        <translation>O servidor %1 não foi encontrado</translation>
    </message>
    <message>
        <source>The certificate of the server is not valid</source>
        <translation>O certificado do servidor não é válido</translation>
    </message>
    <message>
        <source>The connection was lost</source>
        <translation>A conexão foi perdida</translation>
    </message>
    <message>
        <source>The server closed the connection (%1)</source>
        <translation>O servidor fechou a conexão (%1)</translation>
    </message>
    <message>
        <source>Not connected. %1. ORVIX keeps trying.</source>
        <translation>Não conectado. %1. O ORVIX continua tentando.</translation>
    </message>
    <message>
        <source>The connection to the server was lost.</source>
        <translation>A conexão com o servidor foi perdida.</translation>
    </message>
    <message>
        <source>The pairing code is not valid or has expired.</source>
        <translation>O código de pareamento não é válido ou expirou.</translation>
    </message>
    <message>
        <source>This account has reached its number of ORVIX instances. Remove one first.</source>
        <translation>Esta conta atingiu o número máximo de instâncias do ORVIX. Remova uma primeiro.</translation>
    </message>
    <message>
        <source>Your account is blocked. Please contact %1.</source>
        <translation>Sua conta está bloqueada. Entre em contato com %1.</translation>
    </message>
    <message>
        <source>ORVIX Remote does not know this ORVIX any more. If you removed it on the website, press Unpair and pair it again. Otherwise ORVIX keeps trying.</source>
        <translation>O ORVIX Remote não reconhece mais este ORVIX. Se você o removeu no site, clique em Desparear e pareie-o novamente. Caso contrário, o ORVIX continua tentando.</translation>
    </message>
    <message>
        <source>The server is busy at the moment. Please try again in a few minutes.</source>
        <translation>O servidor está ocupado no momento. Tente novamente em alguns minutos.</translation>
    </message>
    <message>
        <source>Too many QR codes. Please try again later.</source>
        <translation>Códigos QR demais. Tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>No QR code could be made (%1).</source>
        <translation>Não foi possível gerar um código QR (%1).</translation>
    </message>
    <message>
        <source>Your mobile device is logged in.</source>
        <translation>Seu dispositivo móvel está conectado.</translation>
    </message>
    <message>
        <source>Your mobile device is logged in already.</source>
        <translation>Seu dispositivo móvel já está conectado.</translation>
    </message>
    <message>
        <source>The login was cancelled on the device.</source>
        <translation>O login foi cancelado no dispositivo.</translation>
    </message>
    <message>
        <source>The time to allow the login is over.</source>
        <translation>O tempo para permitir o login acabou.</translation>
    </message>
    <message>
        <source>The QR code has expired.</source>
        <translation>O código QR expirou.</translation>
    </message>
    <message>
        <source>The server did not answer.</source>
        <translation>O servidor não respondeu.</translation>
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
        <translation>Controle o ORVIX de qualquer lugar pelo celular, tablet ou computador.</translation>
    </message>
    <message>
        <source>Or enter a pairing code from your account:</source>
        <translation>Ou insira um código de pareamento da sua conta:</translation>
    </message>
    <message>
        <source>Pairing code of ORVIX Remote</source>
        <translation>Código de pareamento do ORVIX Remote</translation>
    </message>
    <message>
        <source>Pair</source>
        <translation>Parear</translation>
    </message>
    <message>
        <source>Paired with your account</source>
        <translation>Pareado com sua conta</translation>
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
        <translation>Abre o ORVIX Remote no seu navegador.</translation>
    </message>
    <message>
        <source>Unpair</source>
        <translation>Desparear</translation>
    </message>
    <message>
        <source>Log in on a mobile device</source>
        <translation>Fazer login em um dispositivo móvel</translation>
    </message>
    <message>
        <source>Scan a QR code with your mobile device to log in to ORVIX Remote there, without typing your password.</source>
        <translation>Escaneie um código QR com seu dispositivo móvel para fazer login no ORVIX Remote nele, sem digitar sua senha.</translation>
    </message>
    <message>
        <source>Show QR code</source>
        <translation>Mostrar código QR</translation>
    </message>
    <message>
        <source>Shows a QR code. Scan it with your mobile device to log in to ORVIX Remote there.</source>
        <translation>Mostra um código QR. Escaneie-o com seu dispositivo móvel para fazer login no ORVIX Remote nele.</translation>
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

Versão de teste: o servidor é %1</translation>
    </message>
    <message>
        <source>Paired with the account %1</source>
        <translation>Pareado com a conta %1</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Não conectado</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Conectando</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>One moment...</source>
        <translation>Um momento...</translation>
    </message>
    <message>
        <source>Scan the QR code with the camera of your mobile device. ORVIX then asks you to allow the login.

The code is valid for 2 minutes. Do not show it on a shared screen or in a video.</source>
        <translation>Escaneie o código QR com a câmera do seu dispositivo móvel. Em seguida, o ORVIX pedirá que você permita o login.

O código é válido por 2 minutos. Não o mostre em uma tela compartilhada nem em um vídeo.</translation>
    </message>
    <message>
        <source>A device scanned the QR code and wants to log in to your account.

Allow the login only if your mobile device shows the number %1.</source>
        <translation>Um dispositivo escaneou o código QR e quer fazer login na sua conta.

Permita o login somente se o seu dispositivo móvel mostrar o número %1.</translation>
    </message>
    <message>
        <source>A device scanned the QR code and wants to log in to the account %1.

Allow the login only if your mobile device shows the number %2.</source>
        <translation>Um dispositivo escaneou o código QR e quer fazer login na conta %1.

Permita o login somente se o seu dispositivo móvel mostrar o número %2.</translation>
    </message>
    <message>
        <source>Allowed. Continue on your mobile device.</source>
        <translation>Permitido. Continue no seu dispositivo móvel.</translation>
    </message>
    <message>
        <source>Log in another device</source>
        <translation>Fazer login em outro dispositivo</translation>
    </message>
    <message>
        <source>Please enter a pairing code from your account.</source>
        <translation>Insira um código de pareamento da sua conta.</translation>
    </message>
    <message>
        <source>Unpair ORVIX?

It can no longer be controlled remotely until it is paired again.</source>
        <translation>Desparear o ORVIX?

Ele não poderá mais ser controlado remotamente até ser pareado novamente.</translation>
    </message>
    <message>
        <source>The QR code is shown. %1</source>
        <translation>O código QR está sendo exibido. %1</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Could not create instance directory:
%1</source>
        <translation>Não foi possível criar a pasta de instância:
%1</translation>
    </message>
    <message>
        <source>The ORVIX that runs there waits for the VST3 plugin &quot;%1&quot;, which has not returned from its call (%2). If it does not answer, end that ORVIX process: its next start leaves the plugin out.</source>
        <translation>O ORVIX em execução lá está esperando pelo plug-in VST3 “%1”, que não retornou da sua chamada (%2). Se ele não responder, encerre esse processo do ORVIX: na próxima inicialização, ele deixa o plug-in de fora.</translation>
    </message>
</context>
<context>
    <name>streamerWidget</name>
    <message>
        <source>Streamer Name</source>
        <translation>Nome do streamer</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>Connect this Station</source>
        <translation>Conectar esta estação</translation>
    </message>
    <message>
        <source>Connect this station</source>
        <translation>Conectar esta estação</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Desconectar</translation>
    </message>
    <message>
        <source>Disconnect this Station</source>
        <translation>Desconectar esta estação</translation>
    </message>
    <message>
        <source>Disconnect this station</source>
        <translation>Desconectar esta estação</translation>
    </message>
    <message>
        <source>Stream Time</source>
        <translation>Tempo de stream</translation>
    </message>
    <message>
        <source>Listeners</source>
        <translation>Ouvintes</translation>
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
