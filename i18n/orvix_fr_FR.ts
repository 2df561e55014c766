<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>APVst3FxNode</name>
    <message>
        <source>a plugin</source>
        <translation>un plugin</translation>
    </message>
    <message>
        <source>the effects rack is held up by %1, which does not return</source>
        <translation>le rack d&apos;effets est bloqué par %1, qui ne rend pas la main</translation>
    </message>
    <message>
        <source>it refused the processing set-up</source>
        <translation>il a refusé la configuration du traitement</translation>
    </message>
    <message>
        <source>it refused to be activated</source>
        <translation>il a refusé d&apos;être activé</translation>
    </message>
    <message>
        <source>it refused to start processing</source>
        <translation>il a refusé de démarrer le traitement</translation>
    </message>
    <message>
        <source>too slow for real time</source>
        <translation>trop lent pour le temps réel</translation>
    </message>
    <message>
        <source>holds the audio thread and does not return</source>
        <translation>bloque le thread audio et ne rend pas la main</translation>
    </message>
</context>
<context>
    <name>AudioChainService</name>
    <message>
        <source>Device %1 could not be initialized.</source>
        <translation>Impossible d’initialiser le périphérique %1.</translation>
    </message>
    <message>
        <source>Failed to start audio device</source>
        <translation>Échec du démarrage du périphérique audio</translation>
    </message>
    <message>
        <source>Failed to start audio input</source>
        <translation>Échec du démarrage de l’entrée audio</translation>
    </message>
    <message>
        <source>Failed to start audio output</source>
        <translation>Échec du démarrage de la sortie audio</translation>
    </message>
    <message>
        <source>an effect</source>
        <translation>un effet</translation>
    </message>
    <message>
        <source>Audio settings not applied</source>
        <translation>Réglages audio non appliqués</translation>
    </message>
    <message>
        <source>The audio processing cannot be set up again: the VST3 plugin %1 does not return from processing and holds the audio thread. No audio reaches the stations and the recording. Save your work and restart ORVIX.</source>
        <translation>Le traitement audio ne peut pas être remis en place : le plugin VST3 %1 ne rend pas la main après le traitement et bloque le thread audio. Aucun son n&apos;atteint les stations ni l&apos;enregistrement. Enregistrez votre travail et redémarrez ORVIX.</translation>
    </message>
</context>
<context>
    <name>AudioDeviceRecovery</name>
    <message>
        <source>Audio Device Lost</source>
        <translation>Périphérique audio perdu</translation>
    </message>
    <message>
        <source>%1 stopped answering (its audio server may have gone away). The stations and the recording go on with silence; ORVIX opens the device again as soon as it is back.</source>
        <translation>%1 ne répond plus (son serveur audio a peut-être disparu). Les stations et l’enregistrement continuent avec du silence&#xa0;; ORVIX rouvre le périphérique dès qu’il est de retour.</translation>
    </message>
    <message>
        <source>%1 cannot be opened again without a restart of ORVIX (%2).</source>
        <translation>%1 ne peut pas être rouvert sans redémarrer ORVIX (%2).</translation>
    </message>
    <message>
        <source>%1 lacks the channels picked for %2 (%3). %2 stays silent; ORVIX joins it as soon as they appear.</source>
        <translation>Il manque à %1 les canaux choisis pour %2 (%3). %2 reste muet ; ORVIX le connecte dès qu&apos;ils apparaissent.</translation>
    </message>
    <message>
        <source>Audio Channels Missing</source>
        <translation>Canaux audio manquants</translation>
    </message>
    <message>
        <source>Audio Server Stalled</source>
        <translation>Serveur audio arrêté</translation>
    </message>
    <message>
        <source>The %1 audio server has stopped running (stopped or hung): no audio comes from %2. The stations and the recording go on with silence until it runs again.</source>
        <translation>Le serveur audio %1 ne tourne plus (arrêté ou bloqué) : aucun son ne vient de %2. Les stations et l&apos;enregistrement continuent avec du silence jusqu&apos;à ce qu&apos;il reparte.</translation>
    </message>
</context>
<context>
    <name>AudioLibraryWidget</name>
    <message>
        <source>Filter library</source>
        <translation>Filtrer la bibliothèque</translation>
    </message>
    <message>
        <source>Search audio library...</source>
        <translation>Rechercher dans la bibliothèque audio...</translation>
    </message>
    <message>
        <source>Audio library</source>
        <translation>Bibliothèque audio</translation>
    </message>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>Deck</source>
        <translation>Platine</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Artiste</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>Album</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Chemin</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Étiquettes</translation>
    </message>
    <message>
        <source>LUFS</source>
        <translation>LUFS</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Commentaire</translation>
    </message>
    <message>
        <source>Audio library actions</source>
        <translation>Actions de la bibliothèque audio</translation>
    </message>
    <message>
        <source>Audio library menu</source>
        <translation>Menu de la bibliothèque audio</translation>
    </message>
    <message>
        <source>Audio Library</source>
        <translation>Bibliothèque audio</translation>
    </message>
    <message>
        <source>Select all visible tracks</source>
        <translation>Sélectionner toutes les pistes visibles</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Deselect all tracks</source>
        <translation>Désélectionner toutes les pistes</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Tout désélectionner</translation>
    </message>
    <message>
        <source>Add selected tracks to the show list</source>
        <translation>Ajouter les pistes sélectionnées au conducteur</translation>
    </message>
    <message>
        <source>Add Selected to Show</source>
        <translation>Ajouter la sélection à l’émission</translation>
    </message>
    <message>
        <source>0 tracks | Total: 00:00</source>
        <translation>0 piste | Total&#xa0;: 00:00</translation>
    </message>
    <message>
        <source>Metadata scan progress</source>
        <translation>Progression de l’analyse des métadonnées</translation>
    </message>
    <message>
        <source>Remove selected tracks from audio library</source>
        <translation>Retirer les pistes sélectionnées de la bibliothèque audio</translation>
    </message>
    <message>
        <source>Locate...</source>
        <translation>Localiser...</translation>
    </message>
    <message>
        <source>Remove from Library...</source>
        <translation>Retirer de la bibliothèque...</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Ignorer</translation>
    </message>
    <message numerus="yes">
        <source>%n track(s) can&apos;t be found.</source>
        <translation>
            <numerusform>%n piste introuvable.</numerusform>
            <numerusform>%n pistes introuvables.</numerusform>
        </translation>
    </message>
    <message>
        <source>Your library is empty.</source>
        <translation>Votre bibliothèque est vide.</translation>
    </message>
    <message>
        <source>Drag music files or folders here, or use Audio Library ▸ Add Files... / Add Folder...</source>
        <translation>Faites glisser des fichiers ou dossiers musicaux ici, ou utilisez Bibliothèque audio ▸ Ajouter des fichiers... / Ajouter un dossier...</translation>
    </message>
    <message>
        <source>Loaded on Deck A and Deck B</source>
        <translation>Chargée sur la platine A et la platine B</translation>
    </message>
    <message>
        <source>Loaded on Deck A</source>
        <translation>Chargée sur la platine A</translation>
    </message>
    <message>
        <source>Loaded on Deck B</source>
        <translation>Chargée sur la platine B</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>%1 by %2</source>
        <translation>%1 par %2</translation>
    </message>
    <message>
        <source>loaded on Deck A and Deck B</source>
        <translation>chargée sur la platine A et la platine B</translation>
    </message>
    <message>
        <source>loaded on Deck A</source>
        <translation>chargée sur la platine A</translation>
    </message>
    <message>
        <source>loaded on Deck B</source>
        <translation>chargée sur la platine B</translation>
    </message>
    <message>
        <source>file missing</source>
        <translation>fichier manquant</translation>
    </message>
</context>
<context>
    <name>AudioSettingsPage</name>
    <message>
        <source>Audio Settings</source>
        <translation>Paramètres audio</translation>
    </message>
    <message>
        <source>Audio Devices</source>
        <translation>Périphériques audio</translation>
    </message>
    <message>
        <source>Sample Rate</source>
        <translation>Fréquence d’échantillonnage</translation>
    </message>
    <message>
        <source>Buffer Size</source>
        <translation>Taille du tampon</translation>
    </message>
    <message>
        <source>Update device lists</source>
        <translation>Actualiser les listes de périphériques</translation>
    </message>
    <message>
        <source>Search the audio devices again (hold Shift to probe every device anew)</source>
        <translation>Rechercher à nouveau les périphériques audio (maintenez Maj pour tester chaque périphérique de nouveau)</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Nom du périphérique</translation>
    </message>
    <message>
        <source>Left Ch.</source>
        <translation>Canal G</translation>
    </message>
    <message>
        <source>Right Ch.</source>
        <translation>Canal D</translation>
    </message>
    <message>
        <source>Input 1:</source>
        <translation>Entrée 1&#xa0;:</translation>
    </message>
    <message>
        <source>Select input device 1</source>
        <translation>Sélectionner le périphérique d’entrée 1</translation>
    </message>
    <message>
        <source>Input 1 device</source>
        <translation>Périphérique de l’entrée 1</translation>
    </message>
    <message>
        <source>Select left channel number for input device 1</source>
        <translation>Sélectionner le numéro du canal gauche du périphérique d’entrée 1</translation>
    </message>
    <message>
        <source>Input 1 left channel</source>
        <translation>Canal gauche de l’entrée 1</translation>
    </message>
    <message>
        <source>Select right channel number for input device 1</source>
        <translation>Sélectionner le numéro du canal droit du périphérique d’entrée 1</translation>
    </message>
    <message>
        <source>Input 1 right channel</source>
        <translation>Canal droit de l’entrée 1</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>Mono</translation>
    </message>
    <message>
        <source>Sum left and right channels of input device 1 to mono</source>
        <translation>Mixer en mono les canaux gauche et droit du périphérique d’entrée 1</translation>
    </message>
    <message>
        <source>Input 1 mono</source>
        <translation>Entrée 1 en mono</translation>
    </message>
    <message>
        <source>Input 2:</source>
        <translation>Entrée 2&#xa0;:</translation>
    </message>
    <message>
        <source>Select input device 2</source>
        <translation>Sélectionner le périphérique d’entrée 2</translation>
    </message>
    <message>
        <source>Input 2 device</source>
        <translation>Périphérique de l’entrée 2</translation>
    </message>
    <message>
        <source>Select left channel number for input device 2</source>
        <translation>Sélectionner le numéro du canal gauche du périphérique d’entrée 2</translation>
    </message>
    <message>
        <source>Input 2 left channel</source>
        <translation>Canal gauche de l’entrée 2</translation>
    </message>
    <message>
        <source>Select right channel number for input device 2</source>
        <translation>Sélectionner le numéro du canal droit du périphérique d’entrée 2</translation>
    </message>
    <message>
        <source>Input 2 right channel</source>
        <translation>Canal droit de l’entrée 2</translation>
    </message>
    <message>
        <source>Sum left and right channels of input device 2 to mono</source>
        <translation>Mixer en mono les canaux gauche et droit du périphérique d’entrée 2</translation>
    </message>
    <message>
        <source>Input 2 mono</source>
        <translation>Entrée 2 en mono</translation>
    </message>
    <message>
        <source>Monitor:</source>
        <translation>Écoute&#xa0;:</translation>
    </message>
    <message>
        <source>Select monitor device</source>
        <translation>Sélectionner le périphérique d’écoute</translation>
    </message>
    <message>
        <source>Monitor device</source>
        <translation>Périphérique d’écoute</translation>
    </message>
    <message>
        <source>Select left channel number for monitor device</source>
        <translation>Sélectionner le numéro du canal gauche du périphérique d’écoute</translation>
    </message>
    <message>
        <source>Monitor left channel</source>
        <translation>Canal gauche de l’écoute</translation>
    </message>
    <message>
        <source>Select right channel number for monitor device</source>
        <translation>Sélectionner le numéro du canal droit du périphérique d’écoute</translation>
    </message>
    <message>
        <source>Monitor right channel</source>
        <translation>Canal droit de l’écoute</translation>
    </message>
    <message>
        <source>Enable ASIO support</source>
        <translation>Activer la prise en charge ASIO</translation>
    </message>
    <message>
        <source>Use the ASIO host API for audio devices</source>
        <translation>Utiliser l’API hôte ASIO pour les périphériques audio</translation>
    </message>
    <message>
        <source>Channel mode (Mono/Stereo) for the streaming and recording encoders</source>
        <translation>Mode des canaux (mono/stéréo) des encodeurs de diffusion et d’enregistrement</translation>
    </message>
    <message>
        <source>Channel Mode</source>
        <translation>Mode des canaux</translation>
    </message>
    <message>
        <source>Streaming output</source>
        <translation>Sortie de diffusion</translation>
    </message>
    <message>
        <source>Recording output</source>
        <translation>Sortie d’enregistrement</translation>
    </message>
    <message>
        <source>Select whether the streaming encoders should produce a Mono or Stereo signal</source>
        <translation>Choisir si les encodeurs de diffusion produisent un signal mono ou stéréo</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Stéréo</translation>
    </message>
    <message>
        <source>Select whether the recording encoder should produce a Mono or Stereo signal</source>
        <translation>Choisir si l’encodeur d’enregistrement produit un signal mono ou stéréo</translation>
    </message>
    <message>
        <source>Enable/Disable auto ducking</source>
        <translation>Activer/désactiver le ducking automatique</translation>
    </message>
    <message>
        <source>Enable Auto Ducking</source>
        <translation>Activer le ducking automatique</translation>
    </message>
    <message>
        <source>Select which signal Input device 2 should duck</source>
        <translation>Choisir le signal atténué par le périphérique d’entrée 2</translation>
    </message>
    <message>
        <source>Input Device 2 ducks</source>
        <translation>Le périphérique d’entrée 2 atténue</translation>
    </message>
    <message>
        <source>Input Device 1</source>
        <translation>Périphérique d’entrée 1</translation>
    </message>
    <message>
        <source>Audio Player</source>
        <translation>Lecteur audio</translation>
    </message>
    <message>
        <source>Ducking Threshold</source>
        <translation>Seuil de ducking</translation>
    </message>
    <message>
        <source>Ducking Amount</source>
        <translation>Intensité du ducking</translation>
    </message>
    <message>
        <source>Set the dB level that the audio signal of input 2 must exceed to start ducking the selected destination</source>
        <translation>Niveau en dB que le signal audio de l’entrée 2 doit dépasser pour commencer à atténuer la destination choisie</translation>
    </message>
    <message>
        <source> dB</source>
        <translation> dB</translation>
    </message>
    <message>
        <source>Define how many dBs the selected destination should be attenuated when input 2 exceeds the Ducking Threshold</source>
        <translation>Nombre de dB d’atténuation de la destination choisie lorsque l’entrée 2 dépasse le seuil de ducking</translation>
    </message>
    <message>
        <source>Attack</source>
        <translation>Attaque</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>Relâchement</translation>
    </message>
    <message>
        <source>Define how fast the ducking should start when the Ducking Threshold is exceeded</source>
        <translation>Rapidité de déclenchement du ducking lorsque le seuil de ducking est dépassé</translation>
    </message>
    <message>
        <source>Ducking attack</source>
        <translation>Attaque du ducking</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>Define how fast the ducking should fade out when the signal falls below the Ducking Threshold</source>
        <translation>Rapidité de disparition du ducking lorsque le signal repasse sous le seuil de ducking</translation>
    </message>
    <message>
        <source>Ducking release</source>
        <translation>Relâchement du ducking</translation>
    </message>
    <message>
        <source>Signal/Silence detection</source>
        <translation>Détection de signal/silence</translation>
    </message>
    <message>
        <source>Signal threshold</source>
        <translation>Seuil de signal</translation>
    </message>
    <message>
        <source>Silence threshold</source>
        <translation>Seuil de silence</translation>
    </message>
    <message>
        <source>Set the dB level at which the application detects that an audio signal is present</source>
        <translation>Niveau en dB à partir duquel l’application détecte la présence d’un signal audio</translation>
    </message>
    <message>
        <source>Set the dB level below which the application detects that the audio signal has stopped</source>
        <translation>Niveau en dB sous lequel l’application détecte que le signal audio s’est arrêté</translation>
    </message>
    <message>
        <source>Signal duration</source>
        <translation>Durée du signal</translation>
    </message>
    <message>
        <source>Silence duration</source>
        <translation>Durée du silence</translation>
    </message>
    <message>
        <source>Define how long the signal must be above the threshold until a signal is detected</source>
        <translation>Durée pendant laquelle le signal doit rester au-dessus du seuil pour qu’un signal soit détecté</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Define how long the signal must be below the threshold until silence is detected</source>
        <translation>Durée pendant laquelle le signal doit rester sous le seuil pour qu’un silence soit détecté</translation>
    </message>
    <message>
        <source>PortAudio</source>
        <translation>PortAudio</translation>
    </message>
    <message>
        <source>Disable Dithering</source>
        <translation>Désactiver le dithering</translation>
    </message>
    <message>
        <source>Enable/Disable dithering of the PortAudio library</source>
        <translation>Activer/désactiver le dithering de la bibliothèque PortAudio</translation>
    </message>
    <message>
        <source>Developer</source>
        <translation>Développeur</translation>
    </message>
    <message>
        <source>Enable Audio Debug</source>
        <translation>Activer le débogage audio</translation>
    </message>
    <message>
        <source>Records raw audio of the input path into debug files. Enable it only when support asks for it: the files grow quickly.</source>
        <translation>Enregistre l’audio brut du chemin d’entrée dans des fichiers de débogage. Ne l’activez qu’à la demande du support&#xa0;: les fichiers grossissent vite.</translation>
    </message>
    <message>
        <source>Open Debug Files Location</source>
        <translation>Ouvrir l’emplacement des fichiers de débogage</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>When its audio server runs again, press &quot;%1&quot; and choose it again.</source>
        <translation>Lorsque son serveur audio fonctionne de nouveau, cliquez sur «&#xa0;%1&#xa0;» et choisissez-le à nouveau.</translation>
    </message>
    <message>
        <source>The audio library cannot be started afresh (%1): restart ORVIX to use it again.</source>
        <translation>La bibliothèque audio ne peut pas être redémarrée (%1)&#xa0;: redémarrez ORVIX pour l’utiliser à nouveau.</translation>
    </message>
    <message>
        <source>Audio Device Lost</source>
        <translation>Périphérique audio perdu</translation>
    </message>
    <message>
        <source>%1 stopped answering (its audio server may have gone away) and is set to None.

</source>
        <translation>%1 ne répond plus (son serveur audio a peut-être disparu) et est défini sur Aucun.

</translation>
    </message>
    <message>
        <source>Buffer Size Restricted</source>
        <translation>Taille du tampon limitée</translation>
    </message>
    <message>
        <source>A buffer size lower than 50 ms is not supported with DirectSound devices.
ORVIX has changed the buffer size to 50 ms.</source>
        <translation>Une taille de tampon inférieure à 50 ms n’est pas prise en charge avec les périphériques DirectSound.
ORVIX a réglé la taille du tampon sur 50 ms.</translation>
    </message>
    <message>
        <source>Invalid Device</source>
        <translation>Périphérique non valide</translation>
    </message>
    <message>
        <source>The selected device could not be found.</source>
        <translation>Le périphérique sélectionné est introuvable.</translation>
    </message>
    <message>
        <source>Failed to start audio device</source>
        <translation>Échec du démarrage du périphérique audio</translation>
    </message>
    <message>
        <source>The selected device could not be initialized.
Switching back to previous device.</source>
        <translation>Impossible d’initialiser le périphérique sélectionné.
Retour au périphérique précédent.</translation>
    </message>
    <message>
        <source>The selected sample rate could not be initialized.
Switching back to previous sample rate.</source>
        <translation>Impossible d’initialiser la fréquence d’échantillonnage sélectionnée.
Retour à la fréquence d’échantillonnage précédente.</translation>
    </message>
    <message>
        <source>Buffer Size Warning</source>
        <translation>Avertissement sur la taille du tampon</translation>
    </message>
    <message>
        <source>Using a buffer size of less than 50 ms may cause audio distortion on the monitor output.</source>
        <translation>Une taille de tampon inférieure à 50 ms peut provoquer une distorsion audio sur la sortie d’écoute.</translation>
    </message>
    <message>
        <source>Failed to apply buffer size</source>
        <translation>Échec de l’application de la taille du tampon</translation>
    </message>
    <message>
        <source>The selected buffer size could not be applied.
Switching back to previous buffer size.</source>
        <translation>Impossible d’appliquer la taille de tampon sélectionnée.
Retour à la taille de tampon précédente.</translation>
    </message>
    <message>
        <source>Failed to update sum-to-mono</source>
        <translation>Échec de la mise à jour du mixage mono</translation>
    </message>
    <message>
        <source>The sum-to-mono mode could not be initialized.
Switching back to previous setting.</source>
        <translation>Impossible d’initialiser le mode de mixage mono.
Retour au réglage précédent.</translation>
    </message>
    <message>
        <source>Failed to update streaming channel mode</source>
        <translation>Échec de la mise à jour du mode des canaux de diffusion</translation>
    </message>
    <message>
        <source>The selected streaming channel mode could not be applied.
Reverting to previous setting.</source>
        <translation>Impossible d’appliquer le mode des canaux de diffusion sélectionné.
Retour au réglage précédent.</translation>
    </message>
    <message>
        <source>Failed to update recording channel mode</source>
        <translation>Échec de la mise à jour du mode des canaux d’enregistrement</translation>
    </message>
    <message>
        <source>The selected recording channel mode could not be applied.
Reverting to previous setting.</source>
        <translation>Impossible d’appliquer le mode des canaux d’enregistrement sélectionné.
Retour au réglage précédent.</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Recherche...</translation>
    </message>
    <message>
        <source>Use as input 1</source>
        <translation>Utiliser comme entrée 1</translation>
    </message>
    <message>
        <source>Use as input 2</source>
        <translation>Utiliser comme entrée 2</translation>
    </message>
    <message>
        <source>Use as monitor</source>
        <translation>Utiliser pour l’écoute</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>New Audio Device Found</source>
        <translation>Nouveau périphérique audio détecté</translation>
    </message>
    <message>
        <source>A new audio device has been found?

%1

</source>
        <translation>Un nouveau périphérique audio a été détecté&#xa0;?

%1

</translation>
    </message>
    <message>
        <source>Enabling ASIO support may cause ORVIX to interact with other audio applications during startup or when audio settings are changed.

For example, Spotify may stop playback of the current track.</source>
        <translation>L’activation de la prise en charge ASIO peut amener ORVIX à interagir avec d’autres applications audio au démarrage ou lors de la modification des paramètres audio.

Par exemple, Spotify peut interrompre la lecture du morceau en cours.</translation>
    </message>
    <message>
        <source>Enable ASIO</source>
        <translation>Activer ASIO</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Audio Debug</source>
        <translation>Débogage audio</translation>
    </message>
    <message>
        <source>The audio debug files could not be opened.</source>
        <translation>Impossible d’ouvrir les fichiers de débogage audio.</translation>
    </message>
    <message>
        <source>The audio debug files could not be opened.

%1</source>
        <translation>Impossible d’ouvrir les fichiers de débogage audio.

%1</translation>
    </message>
</context>
<context>
    <name>CrossfaderWidget</name>
    <message>
        <source>DECK A</source>
        <translation>PLATINE A</translation>
    </message>
    <message>
        <source>Crossfader</source>
        <translation>Crossfader</translation>
    </message>
    <message>
        <source>DECK B</source>
        <translation>PLATINE B</translation>
    </message>
    <message>
        <source>Auto Crossfade</source>
        <translation>Fondu enchaîné auto</translation>
    </message>
    <message>
        <source>Off: never crossfade automatically.
Show: crossfade when a playing show advances to its next track.
Manual: crossfade when you manually start one deck while the other one is playing.
Show + Manual: crossfade in both of the above situations.</source>
        <translation>Désactivé&#xa0;: jamais de fondu enchaîné automatique.
Émission&#xa0;: fondu enchaîné lorsqu’une émission en cours passe à la piste suivante.
Manuel&#xa0;: fondu enchaîné lorsque vous lancez manuellement une platine pendant que l’autre joue.
Émission + manuel&#xa0;: fondu enchaîné dans les deux cas ci-dessus.</translation>
    </message>
    <message>
        <source>Auto crossfade</source>
        <translation>Fondu enchaîné automatique</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Show only</source>
        <translation>Émission seule</translation>
    </message>
    <message>
        <source>Manual only</source>
        <translation>Manuel seul</translation>
    </message>
    <message>
        <source>Show + Manual</source>
        <translation>Émission + manuel</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Duration of the automatic crossfade, both when a show advances to its next track and when you start one deck while the other one is playing.</source>
        <translation>Durée du fondu enchaîné automatique, aussi bien lorsqu’une émission passe à la piste suivante que lorsque vous lancez une platine pendant que l’autre joue.</translation>
    </message>
    <message>
        <source>Auto crossfade duration</source>
        <translation>Durée du fondu enchaîné automatique</translation>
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
        <translation>Impossible de détecter les repères de début et de fin de «&#xa0;%1&#xa0;».</translation>
    </message>
    <message numerus="yes">
        <source>Detecting the Start and End cue points of %n loaded track(s) ...</source>
        <translation>
            <numerusform>Détection des repères de début et de fin de %n piste chargée ...</numerusform>
            <numerusform>Détection des repères de début et de fin de %n pistes chargées ...</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not reset the Start and End cue points.</source>
        <translation>Impossible de réinitialiser les repères de début et de fin.</translation>
    </message>
    <message>
        <source>The Start and End cue points of every track are detected again the next time the track is loaded.</source>
        <translation>Les repères de début et de fin de chaque piste seront de nouveau détectés au prochain chargement de la piste.</translation>
    </message>
</context>
<context>
    <name>CuePoint</name>
    <message>
        <source>Start</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>Intro Start</source>
        <translation>Début de l’intro</translation>
    </message>
    <message>
        <source>Intro End</source>
        <translation>Fin de l’intro</translation>
    </message>
    <message>
        <source>Outro Start</source>
        <translation>Début de l’outro</translation>
    </message>
    <message>
        <source>Outro End</source>
        <translation>Fin de l’outro</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
</context>
<context>
    <name>Deck</name>
    <message>
        <source>Opening URL...</source>
        <translation>Ouverture de l’URL...</translation>
    </message>
    <message>
        <source>Could not open URL.</source>
        <translation>Impossible d’ouvrir l’URL.</translation>
    </message>
</context>
<context>
    <name>DeckWidget</name>
    <message>
        <source>DECK A</source>
        <translation>PLATINE A</translation>
    </message>
    <message>
        <source>Eject track</source>
        <translation>Éjecter la piste</translation>
    </message>
    <message>
        <source>Loudness normalization gain currently applied to this deck</source>
        <translation>Gain de normalisation du volume sonore actuellement appliqué à cette platine</translation>
    </message>
    <message>
        <source>Drop track here</source>
        <translation>Déposer une piste ici</translation>
    </message>
    <message>
        <source>No track loaded</source>
        <translation>Aucune piste chargée</translation>
    </message>
    <message>
        <source>Track overview waveform</source>
        <translation>Forme d’onde de la piste entière</translation>
    </message>
    <message>
        <source>Zoomed waveform</source>
        <translation>Forme d’onde agrandie</translation>
    </message>
    <message>
        <source>Jump to previous cue point</source>
        <translation>Aller au repère précédent</translation>
    </message>
    <message>
        <source>Previous cue point</source>
        <translation>Repère précédent</translation>
    </message>
    <message>
        <source>Cue points info bar</source>
        <translation>Barre d’informations des repères</translation>
    </message>
    <message>
        <source>Jump to next cue point</source>
        <translation>Aller au repère suivant</translation>
    </message>
    <message>
        <source>Next cue point</source>
        <translation>Repère suivant</translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation>Lecture / Pause</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Repeat track</source>
        <translation>Répéter la piste</translation>
    </message>
    <message>
        <source>Enable to include this Deck in the mix</source>
        <translation>Activer pour inclure cette platine dans le mix</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Direct</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>DIRECT</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>Écoute</translation>
    </message>
    <message>
        <source>Deck Volume</source>
        <translation>Volume de la platine</translation>
    </message>
    <message>
        <source>Drop track or URL</source>
        <translation>Déposer une piste ou une URL</translation>
    </message>
    <message>
        <source>Track is playing</source>
        <translation>Piste en cours de lecture</translation>
    </message>
    <message>
        <source>The track is currently playing. Do you want to unload it?</source>
        <translation>La piste est en cours de lecture. Voulez-vous la décharger&#xa0;?</translation>
    </message>
    <message>
        <source>Finding the Start cue…</source>
        <translation>Recherche du repère de début…</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Connexion…</translation>
    </message>
    <message>
        <source>Reconnecting…</source>
        <translation>Reconnexion…</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Play (crossfade from %1)</source>
        <translation>Lecture (fondu enchaîné depuis %1)</translation>
    </message>
    <message>
        <source>No monitor device selected</source>
        <translation>Aucun périphérique d’écoute sélectionné</translation>
    </message>
    <message>
        <source>Open Track Properties</source>
        <translation>Ouvrir les propriétés de la piste</translation>
    </message>
    <message>
        <source>Cue: %1 in %2</source>
        <translation>Repère&#xa0;: %1 dans %2</translation>
    </message>
    <message>
        <source>DECK B</source>
        <translation>PLATINE B</translation>
    </message>
    <message>
        <source>Deck B</source>
        <translation>Platine B</translation>
    </message>
    <message>
        <source>Deck A</source>
        <translation>Platine A</translation>
    </message>
    <message>
        <source>Cannot Load Multiple Tracks</source>
        <translation>Impossible de charger plusieurs pistes</translation>
    </message>
    <message>
        <source>A deck can only hold one track at a time. Please drag a single track.</source>
        <translation>Une platine ne peut contenir qu’une piste à la fois. Faites glisser une seule piste.</translation>
    </message>
</context>
<context>
    <name>DeviceSetup</name>
    <message>
        <source>Microphone Permission Required</source>
        <translation>Autorisation du microphone nécessaire</translation>
    </message>
    <message>
        <source>ORVIX needs microphone permission to use audio devices.

Please grant microphone permission in the system settings to use the application.</source>
        <translation>ORVIX a besoin de l’autorisation du microphone pour utiliser les périphériques audio.

Accordez l’autorisation du microphone dans les paramètres système pour utiliser l’application.</translation>
    </message>
    <message>
        <source>Audio device %1 for audio input 1 could not be found.</source>
        <translation>Le périphérique audio %1 de l’entrée audio 1 est introuvable.</translation>
    </message>
    <message>
        <source>Audio device %1 for audio input 2 could not be found.</source>
        <translation>Le périphérique audio %1 de l’entrée audio 2 est introuvable.</translation>
    </message>
    <message>
        <source>Audio device %1 for monitor output could not be found.</source>
        <translation>Le périphérique audio %1 de la sortie d’écoute est introuvable.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>MIDI device %1 could not be found.</source>
        <translation>Le périphérique MIDI %1 est introuvable.</translation>
    </message>
    <message>
        <source>MIDI device %1 stopped answering. It is opened again as soon as it is back.</source>
        <translation>Le périphérique MIDI %1 ne répond plus. Il sera rouvert dès son retour.</translation>
    </message>
</context>
<context>
    <name>EffectsWindow</name>
    <message>
        <source>ORVIX Audio Effects</source>
        <translation>Effets audio ORVIX</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Effets</translation>
    </message>
    <message>
        <source>Built-in</source>
        <translation>Intégrés</translation>
    </message>
    <message>
        <source>Effects order</source>
        <translation>Ordre des effets</translation>
    </message>
    <message>
        <source>Equalizer</source>
        <translation>Égaliseur</translation>
    </message>
    <message>
        <source>Routing</source>
        <translation>Routage</translation>
    </message>
    <message>
        <source>Select for which input and output the effect should be effective</source>
        <translation>Choisir l’entrée et la sortie sur lesquelles l’effet agit</translation>
    </message>
    <message>
        <source>Equalizer routing</source>
        <translation>Routage de l’égaliseur</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Préréglage</translation>
    </message>
    <message>
        <source>Select an EQ preset</source>
        <translation>Choisir un préréglage d’EQ</translation>
    </message>
    <message>
        <source>EQ preset</source>
        <translation>Préréglage d’EQ</translation>
    </message>
    <message>
        <source>Load default EQ settings</source>
        <translation>Charger les réglages d’EQ par défaut</translation>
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
        <translation>Compresseur</translation>
    </message>
    <message>
        <source>Compressor routing</source>
        <translation>Routage du compresseur</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Compressor mode</source>
        <translation>Mode du compresseur</translation>
    </message>
    <message>
        <source>RMS</source>
        <translation>RMS</translation>
    </message>
    <message>
        <source>Peak</source>
        <translation>Crête</translation>
    </message>
    <message>
        <source>Load default compressor settings</source>
        <translation>Charger les réglages du compresseur par défaut</translation>
    </message>
    <message>
        <source>Compressor threshold</source>
        <translation>Seuil du compresseur</translation>
    </message>
    <message>
        <source>:1</source>
        <translation>:1</translation>
    </message>
    <message>
        <source>Compressor ratio</source>
        <translation>Taux du compresseur</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>Compressor attack</source>
        <translation>Attaque du compresseur</translation>
    </message>
    <message>
        <source>Compressor release</source>
        <translation>Relâchement du compresseur</translation>
    </message>
    <message>
        <source>Compressor make-up gain</source>
        <translation>Gain de compensation du compresseur</translation>
    </message>
    <message>
        <source>GR</source>
        <translation>RG</translation>
    </message>
    <message>
        <source>Gain Reduction</source>
        <translation>Réduction de gain</translation>
    </message>
    <message>
        <source>Compressor gain reduction</source>
        <translation>Réduction de gain du compresseur</translation>
    </message>
    <message>
        <source>Limiter</source>
        <translation>Limiteur</translation>
    </message>
    <message>
        <source>Limiter routing</source>
        <translation>Routage du limiteur</translation>
    </message>
    <message>
        <source>Load default limiter settings</source>
        <translation>Charger les réglages du limiteur par défaut</translation>
    </message>
    <message>
        <source>Limiter pre-gain</source>
        <translation>Pré-gain du limiteur</translation>
    </message>
    <message>
        <source>Limiter ceiling</source>
        <translation>Plafond du limiteur</translation>
    </message>
    <message>
        <source>Limiter attack</source>
        <translation>Attaque du limiteur</translation>
    </message>
    <message>
        <source>Limiter release</source>
        <translation>Relâchement du limiteur</translation>
    </message>
    <message>
        <source>Limiter gain reduction</source>
        <translation>Réduction de gain du limiteur</translation>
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
        <translation>Choisir l’entrée et la sortie sur lesquelles les effets VST agissent</translation>
    </message>
    <message>
        <source>VST3 plugin routing</source>
        <translation>Routage des plug-ins VST3</translation>
    </message>
    <message>
        <source>Bypass all plugins</source>
        <translation>Contourner tous les plug-ins</translation>
    </message>
    <message>
        <source>(Bypass active - all plugins are passing audio through unprocessed)</source>
        <translation>(Contournement actif&#xa0;: tous les plug-ins laissent passer l’audio sans traitement)</translation>
    </message>
    <message>
        <source>Loaded Plugins</source>
        <translation>Plug-ins chargés</translation>
    </message>
    <message>
        <source>Hover a row to see the plugin path</source>
        <translation>Survolez une ligne pour voir le chemin du plug-in</translation>
    </message>
    <message>
        <source>VST3 plugin chain</source>
        <translation>Chaîne de plug-ins VST3</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Add a plugin to the chain</source>
        <translation>Ajouter un plug-in à la chaîne</translation>
    </message>
    <message>
        <source>Add plugin</source>
        <translation>Ajouter un plug-in</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Remove the selected plugin from the chain</source>
        <translation>Retirer le plug-in sélectionné de la chaîne</translation>
    </message>
    <message>
        <source>Remove plugin</source>
        <translation>Retirer le plug-in</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Move the selected plugin earlier in the chain</source>
        <translation>Déplacer le plug-in sélectionné plus tôt dans la chaîne</translation>
    </message>
    <message>
        <source>Move plugin up</source>
        <translation>Monter le plug-in</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Move the selected plugin later in the chain</source>
        <translation>Déplacer le plug-in sélectionné plus tard dans la chaîne</translation>
    </message>
    <message>
        <source>Move plugin down</source>
        <translation>Descendre le plug-in</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Éditeur</translation>
    </message>
    <message>
        <source>Show or hide the editor of the selected plugin</source>
        <translation>Afficher ou masquer l’éditeur du plug-in sélectionné</translation>
    </message>
    <message>
        <source>Plugin editor</source>
        <translation>Éditeur du plug-in</translation>
    </message>
    <message>
        <source>Remember Plugin Settings</source>
        <translation>Mémoriser les réglages des plug-ins</translation>
    </message>
    <message>
        <source>Manage...</source>
        <translation>Gérer...</translation>
    </message>
    <message>
        <source>Manage plugin settings</source>
        <translation>Gérer les réglages des plug-ins</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Plugin</source>
        <translation>Plug-in</translation>
    </message>
    <message>
        <source>Toggle a plugin to switch it on or off. Use the buttons next to the list to move or remove the selected plugin.</source>
        <translation>Cochez un plug-in pour l’activer ou le désactiver. Utilisez les boutons à côté de la liste pour déplacer ou retirer le plug-in sélectionné.</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Changing the effects order is not allowed while streaming or recording.</source>
        <translation>La modification de l’ordre des effets n’est pas autorisée pendant la diffusion ou l’enregistrement.</translation>
    </message>
    <message>
        <source>Failed to update effects order</source>
        <translation>Échec de la mise à jour de l’ordre des effets</translation>
    </message>
    <message>
        <source>The selected effects order could not be updated.</source>
        <translation>Impossible de mettre à jour l’ordre des effets sélectionné.</translation>
    </message>
    <message>
        <source>Changing the routing is not allowed while streaming or recording.</source>
        <translation>La modification du routage n’est pas autorisée pendant la diffusion ou l’enregistrement.</translation>
    </message>
    <message>
        <source>The selected routing is not valid because no device is selected for input 1.</source>
        <translation>Le routage sélectionné n’est pas valide, car aucun périphérique n’est sélectionné pour l’entrée 1.</translation>
    </message>
    <message>
        <source>The selected routing is not valid because no device is selected for input 2.</source>
        <translation>Le routage sélectionné n’est pas valide, car aucun périphérique n’est sélectionné pour l’entrée 2.</translation>
    </message>
    <message>
        <source>Invalid Routing</source>
        <translation>Routage non valide</translation>
    </message>
    <message>
        <source>Failed to update equalizer routing</source>
        <translation>Échec de la mise à jour du routage de l’égaliseur</translation>
    </message>
    <message>
        <source>The selected equalizer routing could not be updated.</source>
        <translation>Impossible de mettre à jour le routage de l’égaliseur sélectionné.</translation>
    </message>
    <message>
        <source>Failed to update compressor routing</source>
        <translation>Échec de la mise à jour du routage du compresseur</translation>
    </message>
    <message>
        <source>The selected compressor routing could not be updated.</source>
        <translation>Impossible de mettre à jour le routage du compresseur sélectionné.</translation>
    </message>
    <message>
        <source>Failed to update limiter routing</source>
        <translation>Échec de la mise à jour du routage du limiteur</translation>
    </message>
    <message>
        <source>The selected limiter routing could not be updated.</source>
        <translation>Impossible de mettre à jour le routage du limiteur sélectionné.</translation>
    </message>
    <message>
        <source>Failed to update VST3 routing</source>
        <translation>Échec de la mise à jour du routage VST3</translation>
    </message>
    <message>
        <source>The selected VST3 routing could not be updated.</source>
        <translation>Impossible de mettre à jour le routage VST3 sélectionné.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>EQ preset %1 not found</source>
        <translation>Préréglage d’EQ %1 introuvable</translation>
    </message>
    <message>
        <source>The effect settings could not be written to the settings file. They stay in force until ORVIX is closed.</source>
        <translation>Les réglages des effets n’ont pas pu être écrits dans le fichier de paramètres. Ils restent en vigueur jusqu’à la fermeture d’ORVIX.</translation>
    </message>
    <message>
        <source>Select VST3 Plugin</source>
        <translation>Sélectionner un plug-in VST3</translation>
    </message>
    <message>
        <source>File Not Found</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; does not exist.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» n’existe pas.</translation>
    </message>
    <message>
        <source>Invalid VST3 Plugin</source>
        <translation>Plug-in VST3 non valide</translation>
    </message>
    <message>
        <source>Select Sub-Plugin</source>
        <translation>Sélectionner un sous-plug-in</translation>
    </message>
    <message>
        <source>This plugin contains multiple effects.</source>
        <translation>Ce plug-in contient plusieurs effets.</translation>
    </message>
    <message>
        <source>Please select the one you want to load:</source>
        <translation>Sélectionnez celui que vous voulez charger&#xa0;:</translation>
    </message>
    <message>
        <source>Plugin Failed to Load</source>
        <translation>Échec du chargement du plug-in</translation>
    </message>
    <message>
        <source>The plugin &quot;%1&quot; could not be loaded and was added in a disabled state. You can remove it from the list.</source>
        <translation>Le plug-in «&#xa0;%1&#xa0;» n’a pas pu être chargé et a été ajouté à l’état désactivé. Vous pouvez le retirer de la liste.</translation>
    </message>
    <message>
        <source>%1 (not loaded: it crashed ORVIX)</source>
        <translation>%1 (non chargé&#xa0;: il a fait planter ORVIX)</translation>
    </message>
    <message>
        <source>%1 (not loaded)</source>
        <translation>%1 (non chargé)</translation>
    </message>
    <message>
        <source>%1 (file not found)</source>
        <translation>%1 (fichier introuvable)</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>No Editor</source>
        <translation>Pas d’éditeur</translation>
    </message>
    <message>
        <source>This plugin does not provide a graphical editor.</source>
        <translation>Ce plug-in ne fournit pas d’éditeur graphique.</translation>
    </message>
    <message>
        <source>Manage Saved Plugin Settings</source>
        <translation>Gérer les réglages enregistrés des plug-ins</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>Fabricant</translation>
    </message>
    <message>
        <source>Delete Selected</source>
        <translation>Supprimer la sélection</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Tout supprimer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>These saved plugin settings could not be deleted:
%1</source>
        <translation>Ces réglages de plug-ins enregistrés n’ont pas pu être supprimés&#xa0;:
%1</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all saved plugin settings?</source>
        <translation>Voulez-vous vraiment supprimer tous les réglages de plug-ins enregistrés&#xa0;?</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Seuil</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>Taux</translation>
    </message>
    <message>
        <source>Attack</source>
        <translation>Attaque</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>Relâchement</translation>
    </message>
    <message>
        <source>Makeup</source>
        <translation>Gain de compensation</translation>
    </message>
    <message>
        <source>Pre Gain</source>
        <translation>Pré-gain</translation>
    </message>
    <message>
        <source>Ceiling</source>
        <translation>Plafond</translation>
    </message>
    <message>
        <source>In 1+2+Player → %1 → Stream + Recording (default)</source>
        <translation>Ent. 1+2+Lecteur → %1 → Flux + Enregistrement (par défaut)</translation>
    </message>
    <message>
        <source>In 1+2+Player → %1 → Stream</source>
        <translation>Ent. 1+2+Lecteur → %1 → Flux</translation>
    </message>
    <message>
        <source>In 1+2+Player → %1 → Recording</source>
        <translation>Ent. 1+2+Lecteur → %1 → Enregistrement</translation>
    </message>
    <message>
        <source>In 1 → %1 → Stream + Recording</source>
        <translation>Ent. 1 → %1 → Flux + Enregistrement</translation>
    </message>
    <message>
        <source>In 2 → %1 → Stream + Recording</source>
        <translation>Ent. 2 → %1 → Flux + Enregistrement</translation>
    </message>
    <message>
        <source>Player → %1 → Stream + Recording</source>
        <translation>Lecteur → %1 → Flux + Enregistrement</translation>
    </message>
    <message>
        <source>Equalizer → Compressor → Limiter (default)</source>
        <translation>Égaliseur → Compresseur → Limiteur (par défaut)</translation>
    </message>
    <message>
        <source>Equalizer → Limiter → Compressor</source>
        <translation>Égaliseur → Limiteur → Compresseur</translation>
    </message>
    <message>
        <source>Compressor → Equalizer → Limiter</source>
        <translation>Compresseur → Égaliseur → Limiteur</translation>
    </message>
    <message>
        <source>Compressor → Limiter → Equalizer</source>
        <translation>Compresseur → Limiteur → Égaliseur</translation>
    </message>
    <message>
        <source>Limiter → Equalizer → Compressor</source>
        <translation>Limiteur → Égaliseur → Compresseur</translation>
    </message>
    <message>
        <source>Limiter → Compressor → Equalizer</source>
        <translation>Limiteur → Compresseur → Égaliseur</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>Acoustic</source>
        <translation>Acoustique</translation>
    </message>
    <message>
        <source>Bass Booster</source>
        <translation>Renfort des basses</translation>
    </message>
    <message>
        <source>Bass Reducer</source>
        <translation>Réduction des basses</translation>
    </message>
    <message>
        <source>Classical</source>
        <translation>Classique</translation>
    </message>
    <message>
        <source>Dance</source>
        <translation>Dance</translation>
    </message>
    <message>
        <source>Deep</source>
        <translation>Profond</translation>
    </message>
    <message>
        <source>Electronic</source>
        <translation>Électronique</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>Plat</translation>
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
        <translation>Latino</translation>
    </message>
    <message>
        <source>Loudness</source>
        <translation>Volume sonore</translation>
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
        <translation>Petits haut-parleurs</translation>
    </message>
    <message>
        <source>Speech</source>
        <translation>Parole</translation>
    </message>
    <message>
        <source>Treble Booster</source>
        <translation>Renfort des aigus</translation>
    </message>
    <message>
        <source>Treble Reducer</source>
        <translation>Réduction des aigus</translation>
    </message>
    <message>
        <source>Vocal Booster</source>
        <translation>Renfort des voix</translation>
    </message>
    <message>
        <source>Not an Audio Effect</source>
        <translation>Pas un effet audio</translation>
    </message>
    <message>
        <source>The plugin &quot;%1&quot; holds instruments only. The VST3 rack takes audio effects.</source>
        <translation>Le plug-in « %1 » ne contient que des instruments. Le rack VST3 accueille des effets audio.</translation>
    </message>
    <message>
        <source>Plugin Not Added</source>
        <translation>Plug-in non ajouté</translation>
    </message>
    <message>
        <source>The plugin &quot;%1&quot; is not added to the rack: %2.</source>
        <translation>Le plug-in « %1 » n’est pas ajouté au rack : %2.</translation>
    </message>
    <message>
        <source>%1 (not active: %2)</source>
        <translation>%1 (inactif : %2)</translation>
    </message>
    <message>
        <source>%1 (not loaded: it froze ORVIX)</source>
        <translation>%1 (non chargé&#xa0;: il a figé ORVIX)</translation>
    </message>
    <message>
        <source>%1 (sent broken audio: replaced by silence)</source>
        <translation>%1 (a envoyé un audio corrompu : remplacé par du silence)</translation>
    </message>
    <message>
        <source>On: %1</source>
        <translation>Activé : %1</translation>
    </message>
</context>
<context>
    <name>EncoderWindow</name>
    <message>
        <source>ORVIX Encoder Manager</source>
        <translation>Gestionnaire d’encodeurs ORVIX</translation>
    </message>
    <message>
        <source>Encoder List</source>
        <translation>Liste des encodeurs</translation>
    </message>
    <message>
        <source>Sort by name (A-Z)</source>
        <translation>Trier par nom (A-Z)</translation>
    </message>
    <message>
        <source>Sort encoders by name (A-Z)</source>
        <translation>Trier les encodeurs par nom (A-Z)</translation>
    </message>
    <message>
        <source>Sort by name (Z-A)</source>
        <translation>Trier par nom (Z-A)</translation>
    </message>
    <message>
        <source>Sort encoders by name (Z-A)</source>
        <translation>Trier les encodeurs par nom (Z-A)</translation>
    </message>
    <message>
        <source>Encoders</source>
        <translation>Encodeurs</translation>
    </message>
    <message>
        <source>Add new encoder</source>
        <translation>Ajouter un nouvel encodeur</translation>
    </message>
    <message>
        <source>Add encoder</source>
        <translation>Ajouter un encodeur</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Duplicate the selected encoder</source>
        <translation>Dupliquer l’encodeur sélectionné</translation>
    </message>
    <message>
        <source>Duplicate encoder</source>
        <translation>Dupliquer l’encodeur</translation>
    </message>
    <message>
        <source>Delete selected encoder</source>
        <translation>Supprimer l’encodeur sélectionné</translation>
    </message>
    <message>
        <source>Delete encoder</source>
        <translation>Supprimer l’encodeur</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Restaurer les valeurs par défaut</translation>
    </message>
    <message>
        <source>Encoder Settings</source>
        <translation>Paramètres de l’encodeur</translation>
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
        <translation>Paramètres du codec</translation>
    </message>
    <message>
        <source>Bit Rate</source>
        <translation>Débit</translation>
    </message>
    <message>
        <source>Encoding Sample Rate</source>
        <translation>Fréquence d’échantillonnage d’encodage</translation>
    </message>
    <message>
        <source>Encoding Mode</source>
        <translation>Mode d’encodage</translation>
    </message>
    <message>
        <source>CBR (default)</source>
        <translation>CBR (par défaut)</translation>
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
        <translation>Qualité d’encodage</translation>
    </message>
    <message>
        <source>0 (best)</source>
        <translation>0 (meilleure)</translation>
    </message>
    <message>
        <source>3 (default)</source>
        <translation>3 (par défaut)</translation>
    </message>
    <message>
        <source>9 (worst)</source>
        <translation>9 (pire)</translation>
    </message>
    <message>
        <source>Stereo Mode</source>
        <translation>Mode stéréo</translation>
    </message>
    <message>
        <source>Auto (default)</source>
        <translation>Auto (par défaut)</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Stéréo</translation>
    </message>
    <message>
        <source>Joint Stereo</source>
        <translation>Joint Stereo</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>VBR quality</source>
        <translation>Qualité VBR</translation>
    </message>
    <message>
        <source>4 (default)</source>
        <translation>4 (par défaut)</translation>
    </message>
    <message>
        <source>32 kbps (default)</source>
        <translation>32 kbps (par défaut)</translation>
    </message>
    <message>
        <source>Strictly enforce minimum bit rate (-F option of the lame encoder)</source>
        <translation>Imposer strictement le débit minimal (option -F de l’encodeur lame)</translation>
    </message>
    <message>
        <source>Force minimum VBR bit rate</source>
        <translation>Imposer le débit VBR minimal</translation>
    </message>
    <message>
        <source>Force</source>
        <translation>Imposer</translation>
    </message>
    <message>
        <source>320 kbps (default)</source>
        <translation>320 kbps (par défaut)</translation>
    </message>
    <message>
        <source>Lowpass (kHz)</source>
        <translation>Passe-bas (kHz)</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Fréquence</translation>
    </message>
    <message>
        <source>Enable lowpass frequency</source>
        <translation>Activer la fréquence du passe-bas</translation>
    </message>
    <message>
        <source>Lowpass frequency in kHz</source>
        <translation>Fréquence du passe-bas en kHz</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Enable lowpass width</source>
        <translation>Activer la largeur du passe-bas</translation>
    </message>
    <message>
        <source>Lowpass width in kHz</source>
        <translation>Largeur du passe-bas en kHz</translation>
    </message>
    <message>
        <source>Highpass (kHz)</source>
        <translation>Passe-haut (kHz)</translation>
    </message>
    <message>
        <source>Enable highpass frequency</source>
        <translation>Activer la fréquence du passe-haut</translation>
    </message>
    <message>
        <source>Highpass frequency in kHz</source>
        <translation>Fréquence du passe-haut en kHz</translation>
    </message>
    <message>
        <source>Enable highpass width</source>
        <translation>Activer la largeur du passe-haut</translation>
    </message>
    <message>
        <source>Highpass width in kHz</source>
        <translation>Largeur du passe-haut en kHz</translation>
    </message>
    <message>
        <source>Encoding mode</source>
        <translation>Mode d’encodage</translation>
    </message>
    <message>
        <source>Afterburner</source>
        <translation>Afterburner</translation>
    </message>
    <message>
        <source>On (default)</source>
        <translation>Activé (par défaut)</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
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
        <translation>Bande passante manuelle</translation>
    </message>
    <message>
        <source>Manual bandwidth</source>
        <translation>Bande passante manuelle</translation>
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
        <translation>VBR (par défaut)</translation>
    </message>
    <message>
        <source>0 (worst)</source>
        <translation>0 (pire)</translation>
    </message>
    <message>
        <source>10 (best, default)</source>
        <translation>10 (meilleure, par défaut)</translation>
    </message>
    <message>
        <source>Optimized for</source>
        <translation>Optimisé pour</translation>
    </message>
    <message>
        <source>Music (default)</source>
        <translation>Musique (par défaut)</translation>
    </message>
    <message>
        <source>Speech</source>
        <translation>Parole</translation>
    </message>
    <message>
        <source>Max. Bandwidth</source>
        <translation>Bande passante max.</translation>
    </message>
    <message>
        <source>4 kHz (worst)</source>
        <translation>4 kHz (pire)</translation>
    </message>
    <message>
        <source>20 kHz (best, default)</source>
        <translation>20 kHz (meilleure, par défaut)</translation>
    </message>
    <message>
        <source>VBR Quality</source>
        <translation>Qualité VBR</translation>
    </message>
    <message>
        <source>1.0 (best, default)</source>
        <translation>1,0 (meilleure, par défaut)</translation>
    </message>
    <message>
        <source>0.0 (worst)</source>
        <translation>0,0 (pire)</translation>
    </message>
    <message>
        <source>ABR Min. Bit Rate</source>
        <translation>Débit min. ABR</translation>
    </message>
    <message>
        <source>ABR Max. Bit Rate</source>
        <translation>Débit max. ABR</translation>
    </message>
    <message>
        <source>Bit Depth</source>
        <translation>Profondeur de bits</translation>
    </message>
    <message>
        <source>16 bit (default)</source>
        <translation>16 bit (par défaut)</translation>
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
        <translation>Remarque&#xa0;: les encodeurs WAV ne sont disponibles que pour l’enregistrement.</translation>
    </message>
    <message>
        <source>Validate settings</source>
        <translation>Valider les paramètres</translation>
    </message>
    <message>
        <source>Validate Settings</source>
        <translation>Valider les paramètres</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Save &amp;&amp; Close</source>
        <translation>Enregistrer &amp;&amp; fermer</translation>
    </message>
    <message>
        <source>Making changes to Encoder settings is not allowed while streaming or recording.</source>
        <translation>La modification des paramètres d’encodeur n’est pas autorisée pendant la diffusion ou l’enregistrement.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Encoder cannot be renamed or deleted because it is used for Station %1.</source>
        <translation>L’encodeur ne peut pas être renommé ni supprimé, car il est utilisé par la station %1.</translation>
    </message>
    <message>
        <source>Encoder cannot be renamed or deleted because it is used for recording.</source>
        <translation>L’encodeur ne peut pas être renommé ni supprimé, car il est utilisé pour l’enregistrement.</translation>
    </message>
    <message>
        <source>Encoder name cannot be empty.</source>
        <translation>Le nom de l’encodeur ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Encoder name %1 already exists.</source>
        <translation>Le nom d’encodeur %1 existe déjà.</translation>
    </message>
    <message>
        <source>At least one Encoder is required.</source>
        <translation>Au moins un encodeur est nécessaire.</translation>
    </message>
    <message>
        <source>%1 deleted. Selected: %2</source>
        <translation>%1 supprimé. Sélection&#xa0;: %2</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>This will restore the default encoders. Are you sure you want to continue?</source>
        <translation>Les encodeurs par défaut vont être restaurés. Voulez-vous vraiment continuer&#xa0;?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>The encoder settings could not be saved:

%1</source>
        <translation>Les paramètres de l’encodeur n’ont pas pu être enregistrés&#xa0;:

%1</translation>
    </message>
    <message>
        <source>Please enter a valid value between 0.001 kHz and 50 kHz for the MP3 low pass frequency or disable the setting.</source>
        <translation>Saisissez une valeur valide entre 0,001 kHz et 50 kHz pour la fréquence du passe-bas MP3 ou désactivez ce réglage.</translation>
    </message>
    <message>
        <source>Please enter a valid value between 0.001 kHz and 16 kHz for the MP3 low pass width or disable the setting.</source>
        <translation>Saisissez une valeur valide entre 0,001 kHz et 16 kHz pour la largeur du passe-bas MP3 ou désactivez ce réglage.</translation>
    </message>
    <message>
        <source>Please enter a valid value between 0.001 kHz and 50 kHz for the MP3 high pass frequency or disable the setting.</source>
        <translation>Saisissez une valeur valide entre 0,001 kHz et 50 kHz pour la fréquence du passe-haut MP3 ou désactivez ce réglage.</translation>
    </message>
    <message>
        <source>Please enter a valid value between 0.001 kHz and 16 kHz for the MP3 high pass width or disable the setting.</source>
        <translation>Saisissez une valeur valide entre 0,001 kHz et 16 kHz pour la largeur du passe-haut MP3 ou désactivez ce réglage.</translation>
    </message>
    <message>
        <source>The bandwidth must be less than half of the sample rate.</source>
        <translation>La bande passante doit être inférieure à la moitié de la fréquence d’échantillonnage.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>The AAC library detects the optimal bandwidth automatically.

Only experts should set the bandwidth manually.</source>
        <translation>La bibliothèque AAC détermine automatiquement la bande passante optimale.

Seuls les experts devraient régler la bande passante manuellement.</translation>
    </message>
    <message>
        <source>Error while setting up %1 encoder</source>
        <translation>Erreur lors de la configuration de l’encodeur %1</translation>
    </message>
    <message>
        <source>Failed to initialize %1 encoder</source>
        <translation>Échec de l’initialisation de l’encodeur %1</translation>
    </message>
    <message>
        <source>Validation result

</source>
        <translation>Résultat de la validation

</translation>
    </message>
    <message>
        <source>Issue %1:
</source>
        <translation>Problème %1&#xa0;:
</translation>
    </message>
    <message>
        <source>The encoder library did not report the sample rate it will use.
%1

</source>
        <translation>La bibliothèque d’encodage n’a pas indiqué la fréquence d’échantillonnage qu’elle utilisera.
%1

</translation>
    </message>
    <message>
        <source>The selected sample rate is not compatible with the current codec settings. </source>
        <translation>La fréquence d’échantillonnage sélectionnée n’est pas compatible avec les paramètres actuels du codec. </translation>
    </message>
    <message>
        <source>As a result, the encoder library will use %1 Hz instead of the selected %2 Hz.
</source>
        <translation>En conséquence, la bibliothèque d’encodage utilisera %1 Hz au lieu des %2 Hz sélectionnés.
</translation>
    </message>
    <message>
        <source>Choosing a higher bit rate may resolve this.

</source>
        <translation>Choisir un débit plus élevé peut résoudre ce problème.

</translation>
    </message>
    <message>
        <source>Choosing a lower bit rate may resolve this.

</source>
        <translation>Choisir un débit plus faible peut résoudre ce problème.

</translation>
    </message>
    <message>
        <source>The encoder library did not report the bit rate it will use.
%1

</source>
        <translation>La bibliothèque d’encodage n’a pas indiqué le débit qu’elle utilisera.
%1

</translation>
    </message>
    <message>
        <source>The selected bit rate is not compatible with the current codec settings. </source>
        <translation>Le débit sélectionné n’est pas compatible avec les paramètres actuels du codec. </translation>
    </message>
    <message>
        <source>As a result, the encoder library will use %1 kbps instead of the selected %2 kbps.
</source>
        <translation>En conséquence, la bibliothèque d’encodage utilisera %1 kbps au lieu des %2 kbps sélectionnés.
</translation>
    </message>
    <message>
        <source>Choosing a higher encoding sample rate may resolve this.

</source>
        <translation>Choisir une fréquence d’échantillonnage d’encodage plus élevée peut résoudre ce problème.

</translation>
    </message>
    <message>
        <source>Choosing a lower encoding sample rate may resolve this.

</source>
        <translation>Choisir une fréquence d’échantillonnage d’encodage plus faible peut résoudre ce problème.

</translation>
    </message>
    <message>
        <source>Please note:
</source>
        <translation>Remarque&#xa0;:
</translation>
    </message>
    <message>
        <source>The selected encoding sample rate (%1 Hz) differs from the audio device sample rate (%2 Hz) (Settings-&gt;Audio-&gt;Sample Rate).
</source>
        <translation>La fréquence d’échantillonnage d’encodage sélectionnée (%1 Hz) diffère de celle du périphérique audio (%2 Hz) (Paramètres-&gt;Audio-&gt;Fréquence d’échantillonnage).
</translation>
    </message>
    <message>
        <source>This is not a problem, but you&apos;ll get the best performance and audio quality when the encoding sample rate matches the audio device sample rate.

</source>
        <translation>Ce n’est pas un problème, mais vous obtiendrez les meilleures performances et la meilleure qualité audio lorsque la fréquence d’échantillonnage d’encodage correspond à celle du périphérique audio.

</translation>
    </message>
    <message>
        <source>The selected ABR min bit rate is greater than the selected ABR max bit rate.
</source>
        <translation>Le débit min. ABR sélectionné est supérieur au débit max. ABR sélectionné.
</translation>
    </message>
    <message>
        <source>The selected bit rate should range between the selected ABR min and max bit rates.
</source>
        <translation>Le débit sélectionné doit être compris entre les débits ABR min. et max. sélectionnés.
</translation>
    </message>
    <message>
        <source>All settings are valid.
</source>
        <translation>Tous les paramètres sont valides.
</translation>
    </message>
    <message>
        <source>Validation result</source>
        <translation>Résultat de la validation</translation>
    </message>
    <message>
        <source>New Encoder</source>
        <translation>Nouvel encodeur</translation>
    </message>
    <message>
        <source>Minimum Bit Rate</source>
        <translation>Débit minimal</translation>
    </message>
    <message>
        <source>Maximum Bit Rate</source>
        <translation>Débit maximal</translation>
    </message>
</context>
<context>
    <name>FileAdder</name>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Could not open M3U file:
%1</source>
        <translation>Impossible d’ouvrir le fichier M3U&#xa0;:
%1</translation>
    </message>
    <message>
        <source>M3U Files (*.m3u *.m3u8);;All Files (*)</source>
        <translation>Fichiers M3U (*.m3u *.m3u8);;Tous les fichiers (*)</translation>
    </message>
    <message numerus="yes">
        <source>%n remote URL(s)</source>
        <translation>
            <numerusform>%n URL distante</numerusform>
            <numerusform>%n URL distantes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n missing file(s)</source>
        <translation>
            <numerusform>%n fichier manquant</numerusform>
            <numerusform>%n fichiers manquants</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n non-audio item(s)</source>
        <translation>
            <numerusform>%n élément non audio</numerusform>
            <numerusform>%n éléments non audio</numerusform>
        </translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Skipping %1.</source>
        <translation>%1 ignoré(s).</translation>
    </message>
    <message>
        <source>The M3U file contains no local audio files.</source>
        <translation>Le fichier M3U ne contient aucun fichier audio local.</translation>
    </message>
    <message>
        <source>Skipped: %1.</source>
        <translation>Ignoré(s)&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Add Playlist (M3U)</source>
        <translation>Ajouter une liste de lecture (M3U)</translation>
    </message>
    <message>
        <source>New Show from Playlist (M3U)</source>
        <translation>Nouvelle émission depuis une liste de lecture (M3U)</translation>
    </message>
    <message>
        <source>Add Playlist (M3U) to Show</source>
        <translation>Ajouter une liste de lecture (M3U) à l’émission</translation>
    </message>
    <message>
        <source>Adding the playlist was cancelled.</source>
        <translation>L’ajout de la liste de lecture a été annulé.</translation>
    </message>
    <message>
        <source>None of the files in the playlist could be added.</source>
        <translation>Aucun des fichiers de la liste de lecture n’a pu être ajouté.</translation>
    </message>
    <message numerus="yes">
        <source>New show from playlist: %n track(s).</source>
        <translation>
            <numerusform>Nouvelle émission depuis la liste de lecture&#xa0;: %n piste.</numerusform>
            <numerusform>Nouvelle émission depuis la liste de lecture&#xa0;: %n pistes.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Added %n track(s) to Show List.</source>
        <translation>
            <numerusform>%n piste ajoutée au conducteur.</numerusform>
            <numerusform>%n pistes ajoutées au conducteur.</numerusform>
        </translation>
    </message>
    <message>
        <source>Adding Files</source>
        <translation>Ajout de fichiers</translation>
    </message>
    <message>
        <source>Tracks are being copied into the library. Please wait for that to finish (or cancel it) before adding more.</source>
        <translation>Des pistes sont en cours de copie dans la bibliothèque. Attendez la fin de l’opération (ou annulez-la) avant d’en ajouter d’autres.</translation>
    </message>
    <message>
        <source>Files are already being added. Please wait for that to finish (or cancel it) before adding more.</source>
        <translation>Des fichiers sont déjà en cours d’ajout. Attendez la fin de l’opération (ou annulez-la) avant d’en ajouter d’autres.</translation>
    </message>
    <message>
        <source>The audio library is not available at the moment:
%1

If it is on an external drive, connect the drive and try again.</source>
        <translation>La bibliothèque audio n’est pas disponible pour le moment&#xa0;:
%1

Si elle se trouve sur un disque externe, connectez le disque et réessayez.</translation>
    </message>
    <message>
        <source>Failed to open the audio library.</source>
        <translation>Impossible d’ouvrir la bibliothèque audio.</translation>
    </message>
    <message>
        <source>This will copy about %1 into the library folder.</source>
        <translation>Environ %1 vont être copiés dans le dossier de la bibliothèque.</translation>
    </message>
    <message>
        <source>Only %1 of free space is available there.</source>
        <translation>Seuls %1 d’espace libre sont disponibles à cet emplacement.</translation>
    </message>
    <message>
        <source>If you do not want to copy your files, choose Cancel and select &quot;Play files from their original location&quot; in the Settings under Audio Player, Adding Files.</source>
        <translation>Si vous ne voulez pas copier vos fichiers, choisissez Annuler et sélectionnez «&#xa0;Lire les fichiers depuis leur emplacement d’origine&#xa0;» dans les Paramètres, sous Lecteur audio, Ajout de fichiers.</translation>
    </message>
    <message>
        <source>This message is only shown once.</source>
        <translation>Ce message ne s’affiche qu’une fois.</translation>
    </message>
    <message>
        <source>Copy Files into Library</source>
        <translation>Copier les fichiers dans la bibliothèque</translation>
    </message>
    <message>
        <source>Copy Files</source>
        <translation>Copier les fichiers</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>Préparation...</translation>
    </message>
    <message>
        <source>Copying into the library: %1 (%2 of %3)</source>
        <translation>Copie dans la bibliothèque&#xa0;: %1 (%2 sur %3)</translation>
    </message>
    <message>
        <source>Adding from original location: %1 (%2 of %3)</source>
        <translation>Ajout depuis l’emplacement d’origine&#xa0;: %1 (%2 sur %3)</translation>
    </message>
    <message numerus="yes">
        <source>%n track(s) added, copied into the library.</source>
        <translation>
            <numerusform>%n piste ajoutée, copiée dans la bibliothèque.</numerusform>
            <numerusform>%n pistes ajoutées, copiées dans la bibliothèque.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n track(s) added, playing from original location.</source>
        <translation>
            <numerusform>%n piste ajoutée, lue depuis son emplacement d’origine.</numerusform>
            <numerusform>%n pistes ajoutées, lues depuis leur emplacement d’origine.</numerusform>
        </translation>
    </message>
    <message>
        <source>No new tracks added.</source>
        <translation>Aucune nouvelle piste ajoutée.</translation>
    </message>
    <message>
        <source> %1 failed.</source>
        <translation> %1 en échec.</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more.</source>
        <translation>
            <numerusform>... et %n autre.</numerusform>
            <numerusform>... et %n autres.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be added to the library.</source>
        <translation>
            <numerusform>%n fichier n’a pas pu être ajouté à la bibliothèque.</numerusform>
            <numerusform>%n fichiers n’ont pas pu être ajoutés à la bibliothèque.</numerusform>
        </translation>
    </message>
    <message>
        <source>Files could not be copied into the library folder. Check that the folder is available and has enough free space:
%1</source>
        <translation>Impossible de copier les fichiers dans le dossier de la bibliothèque. Vérifiez que le dossier est disponible et dispose d’assez d’espace libre&#xa0;:
%1</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Ajouter des fichiers</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Ajouter un dossier</translation>
    </message>
    <message>
        <source>Could not add %1 to the library: %2</source>
        <translation>Impossible d’ajouter %1 à la bibliothèque&#xa0;: %2</translation>
    </message>
    <message>
        <source>The audio library is not available.</source>
        <translation>La bibliothèque audio n’est pas disponible.</translation>
    </message>
    <message>
        <source>Audio Files (*.mp3 *.flac *.wav *.aac *.ogg *.m4a *.opus *.wma *.aiff *.aif *.alac *.ape *.wv);;All Files (*)</source>
        <translation>Fichiers audio (*.mp3 *.flac *.wav *.aac *.ogg *.m4a *.opus *.wma *.aiff *.aif *.alac *.ape *.wv);;Tous les fichiers (*)</translation>
    </message>
    <message numerus="yes">
        <source> %n duplicate(s) skipped.</source>
        <translation>
            <numerusform> %n doublon ignoré.</numerusform>
            <numerusform> %n doublons ignorés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) past the first %1</source>
        <translation>
            <numerusform>%n élément au-delà des %1 premiers</numerusform>
            <numerusform>%n éléments au-delà des %1 premiers</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>InstanceDirectoryCreator</name>
    <message>
        <source>Audio Player library</source>
        <translation>Bibliothèque du lecteur audio</translation>
    </message>
    <message>
        <source>How should the new instance start its Audio Player library?</source>
        <translation>Comment la nouvelle instance doit-elle démarrer sa bibliothèque du lecteur audio&#xa0;?</translation>
    </message>
    <message>
        <source>You can give the new instance a copy of your current library, or let it start with an empty one.

If you copy it, the new instance begins with all the tracks you have now, but from then on the two libraries are independent - adding, editing or removing tracks in one no longer affects the other.

A copy uses the audio files where your current library keeps them, so making a copy does not duplicate your audio and does not use extra disk space. An empty library keeps the files it copies in the new instance&apos;s folder.</source>
        <translation>Vous pouvez donner à la nouvelle instance une copie de votre bibliothèque actuelle ou la laisser démarrer avec une bibliothèque vide.

Si vous la copiez, la nouvelle instance commence avec toutes vos pistes actuelles, mais les deux bibliothèques deviennent ensuite indépendantes&#xa0;: ajouter, modifier ou retirer des pistes dans l’une n’affecte plus l’autre.

Une copie utilise les fichiers audio là où votre bibliothèque actuelle les conserve&#xa0;: elle ne duplique donc pas vos fichiers audio et n’occupe pas d’espace disque supplémentaire. Une bibliothèque vide conserve les fichiers qu’elle copie dans le dossier de la nouvelle instance.</translation>
    </message>
    <message>
        <source>Copy current library</source>
        <translation>Copier la bibliothèque actuelle</translation>
    </message>
    <message>
        <source>Start with empty library</source>
        <translation>Démarrer avec une bibliothèque vide</translation>
    </message>
    <message>
        <source>Create instance directory</source>
        <translation>Créer un dossier d’instance</translation>
    </message>
    <message>
        <source>The chosen folder is ORVIX&apos;s own configuration folder. Pick a different (preferably empty) folder so the new instance has its own isolated files.</source>
        <translation>Le dossier choisi est le dossier de configuration d’ORVIX lui-même. Choisissez un autre dossier (de préférence vide) pour que la nouvelle instance ait ses propres fichiers isolés.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already contains a ORVIX.ini file.

Continue and overwrite it with a copy of the current configuration?</source>
        <translation>«&#xa0;%1&#xa0;» contient déjà un fichier ORVIX.ini.

Continuer et le remplacer par une copie de la configuration actuelle&#xa0;?</translation>
    </message>
    <message>
        <source>Failed to copy %1 to %2.</source>
        <translation>Échec de la copie de %1 vers %2.</translation>
    </message>
    <message>
        <source>Some passwords could not be copied to the new instance. Enter them again there.</source>
        <translation>Certains mots de passe n’ont pas pu être copiés dans la nouvelle instance. Saisissez-les à nouveau dans celle-ci.</translation>
    </message>
    <message>
        <source>Some VST3 plugin state files could not be copied.</source>
        <translation>Certains fichiers d’état de plug-ins VST3 n’ont pas pu être copiés.</translation>
    </message>
    <message>
        <source>The settings password file %1 could not be copied. The new instance starts without password protection.</source>
        <translation>Le fichier de mot de passe des paramètres %1 n’a pas pu être copié. La nouvelle instance démarre sans protection par mot de passe.</translation>
    </message>
    <message>
        <source>The Audio Player library database could not be copied. The new instance will start with an empty library.</source>
        <translation>La base de données de la bibliothèque du lecteur audio n’a pas pu être copiée. La nouvelle instance démarrera avec une bibliothèque vide.</translation>
    </message>
    <message>
        <source>The instance files were copied to:

%1

but the launcher could not be written there. Start ORVIX with -d and this folder instead.</source>
        <translation>Les fichiers de l’instance ont été copiés dans&#xa0;:

%1

mais le lanceur n’a pas pu y être écrit. Démarrez plutôt ORVIX avec -d et ce dossier.</translation>
    </message>
    <message>
        <source>Instance directory created</source>
        <translation>Dossier d’instance créé</translation>
    </message>
    <message>
        <source>A new ORVIX instance was prepared in:

%1

Double-click &quot;%2&quot; inside that folder to start ORVIX using the new instance.

Tip: you can keep the original ORVIX running at the same time - the new instance keeps its own configuration, logs and database in this folder.</source>
        <translation>Une nouvelle instance d’ORVIX a été préparée dans&#xa0;:

%1

Double-cliquez sur «&#xa0;%2&#xa0;» dans ce dossier pour démarrer ORVIX avec la nouvelle instance.

Astuce&#xa0;: vous pouvez laisser l’ORVIX d’origine tourner en même temps&#xa0;; la nouvelle instance conserve sa propre configuration, ses journaux et sa base de données dans ce dossier.</translation>
    </message>
</context>
<context>
    <name>InstanceLock</name>
    <message>
        <source>ORVIX is already running.

You can&apos;t start a second copy from the same folder - running two copies on the same configuration and library leads to inconsistent behaviour.

To run more than one ORVIX at the same time, open the running ORVIX and choose File -&gt; Create instance directory... to set up a separate instance, then launch that.</source>
        <translation>ORVIX est déjà en cours d’exécution.

Vous ne pouvez pas démarrer une deuxième copie depuis le même dossier&#xa0;: deux copies utilisant la même configuration et la même bibliothèque se comportent de manière incohérente.

Pour exécuter plusieurs ORVIX en même temps, ouvrez l’ORVIX en cours d’exécution et choisissez Fichier -&gt; Créer un dossier d’instance... pour configurer une instance distincte, puis lancez celle-ci.</translation>
    </message>
    <message>
        <source>Another ORVIX instance is already using:
%1</source>
        <translation>Une autre instance d’ORVIX utilise déjà&#xa0;:
%1</translation>
    </message>
    <message>
        <source>Could not acquire instance lock at:
%1</source>
        <translation>Impossible d’obtenir le verrou d’instance sur&#xa0;:
%1</translation>
    </message>
</context>
<context>
    <name>KeyringNotice</name>
    <message>
        <source>The password of server &quot;%1&quot;</source>
        <translation>Le mot de passe du serveur «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>The bearer token of server &quot;%1&quot;</source>
        <translation>Le jeton bearer du serveur «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>The stream key of server &quot;%1&quot;</source>
        <translation>La clé de flux du serveur «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>The password in the RTMP URL of server &quot;%1&quot;</source>
        <translation>Le mot de passe dans l’URL RTMP du serveur «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>The password in the listeners URL of server &quot;%1&quot;</source>
        <translation>Le mot de passe dans l’URL des auditeurs du serveur «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>The link password</source>
        <translation>Le mot de passe du lien</translation>
    </message>
    <message>
        <source>The e-mail password of the notifications</source>
        <translation>Le mot de passe de messagerie des notifications</translation>
    </message>
    <message>
        <source>The password in the song-update URL</source>
        <translation>Le mot de passe dans l’URL de mise à jour des titres</translation>
    </message>
    <message>
        <source>The web remote password</source>
        <translation>Le mot de passe de la télécommande web</translation>
    </message>
    <message>
        <source>The password of the web remote account</source>
        <translation>Le mot de passe du compte de la télécommande web</translation>
    </message>
    <message>
        <source>The password in a notification URL</source>
        <translation>Le mot de passe dans une URL de notification</translation>
    </message>
    <message>
        <source>The desktop&apos;s keyring is locked. These saved passwords wait for it to be unlocked:
%1

ORVIX asks for it again when you go live or open the Server Manager.</source>
        <translation>Le trousseau du bureau est verrouillé. Ces mots de passe enregistrés attendent son déverrouillage&#xa0;:
%1

ORVIX le redemande quand vous passez à l’antenne ou ouvrez le Gestionnaire de serveurs.</translation>
    </message>
    <message>
        <source>These saved passwords are in the desktop&apos;s keyring, which this session cannot reach:
%1

They are kept as they are, for a start in a session with the keyring.</source>
        <translation>Ces mots de passe enregistrés sont dans le trousseau du bureau, que cette session ne peut pas joindre&#xa0;:
%1

Ils sont conservés tels quels, pour un démarrage dans une session disposant du trousseau.</translation>
    </message>
    <message>
        <source>These saved passwords cannot be opened: the key file beside the settings file is missing or is not theirs:
%1

They are kept as they are, for when the key file is back.</source>
        <translation>Ces mots de passe enregistrés ne peuvent pas être ouverts&#xa0;: le fichier de clé à côté du fichier de réglages manque ou n’est pas le leur&#xa0;:
%1

Ils sont conservés tels quels, pour le retour du fichier de clé.</translation>
    </message>
    <message>
        <source>The desktop&apos;s secret store no longer holds these saved passwords:
%1

They stay empty until they are entered again in the settings.</source>
        <translation>Le trousseau du bureau ne contient plus ces mots de passe enregistrés&#xa0;:
%1

Ils restent vides jusqu’à ce qu’ils soient saisis de nouveau dans les paramètres.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
</context>
<context>
    <name>LibraryConsolidation</name>
    <message>
        <source>Copy into Library</source>
        <translation>Copier dans la bibliothèque</translation>
    </message>
    <message>
        <source>Files are already being added or copied. Please wait for that to finish (or cancel it) first.</source>
        <translation>Des fichiers sont déjà en cours d’ajout ou de copie. Attendez d’abord la fin de l’opération (ou annulez-la).</translation>
    </message>
    <message>
        <source>Failed to open the audio library.</source>
        <translation>Impossible d’ouvrir la bibliothèque audio.</translation>
    </message>
    <message>
        <source>There is not enough free space for the library folder.

Needed: %1
Available: %2</source>
        <translation>L’espace libre est insuffisant pour le dossier de la bibliothèque.

Nécessaire&#xa0;: %1
Disponible&#xa0;: %2</translation>
    </message>
    <message numerus="yes">
        <source>Copy %n track(s) (%1) into the library folder?

Afterwards they no longer depend on the original files, which are left untouched.</source>
        <translation>
            <numerusform>Copier %n piste (%1) dans le dossier de la bibliothèque&#xa0;?

Ensuite, elle ne dépendra plus du fichier d’origine, qui reste intact.</numerusform>
            <numerusform>Copier %n pistes (%1) dans le dossier de la bibliothèque&#xa0;?

Ensuite, elles ne dépendront plus des fichiers d’origine, qui restent intacts.</numerusform>
        </translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>Préparation...</translation>
    </message>
    <message>
        <source>Copying %1 of %2
%3</source>
        <translation>Copie de %1 sur %2
%3</translation>
    </message>
    <message numerus="yes">
        <source>%n track(s) copied into the library.</source>
        <translation>
            <numerusform>%n piste copiée dans la bibliothèque.</numerusform>
            <numerusform>%n pistes copiées dans la bibliothèque.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n track(s) skipped because the file was not found.</source>
        <translation>
            <numerusform>%n piste ignorée, car le fichier est introuvable.</numerusform>
            <numerusform>%n pistes ignorées, car le fichier est introuvable.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n track(s) could not be copied.</source>
        <translation>
            <numerusform>%n piste n’a pas pu être copiée.</numerusform>
            <numerusform>%n pistes n’ont pas pu être copiées.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LibraryDragDrop</name>
    <message>
        <source>These tracks belong to another library and cannot be added here.</source>
        <translation>Ces pistes appartiennent à une autre bibliothèque et ne peuvent pas être ajoutées ici.</translation>
    </message>
    <message>
        <source>Added &quot;%1&quot; to Show List.</source>
        <translation>«&#xa0;%1&#xa0;» ajouté au conducteur.</translation>
    </message>
    <message numerus="yes">
        <source>Added %n track(s) to Show List.</source>
        <translation>
            <numerusform>%n piste ajoutée au conducteur.</numerusform>
            <numerusform>%n pistes ajoutées au conducteur.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LibraryItemDelegate</name>
    <message>
        <source>Loaded on Deck A and Deck B</source>
        <translation>Chargée sur la platine A et la platine B</translation>
    </message>
    <message>
        <source>Loaded on Deck A</source>
        <translation>Chargée sur la platine A</translation>
    </message>
    <message>
        <source>Loaded on Deck B</source>
        <translation>Chargée sur la platine B</translation>
    </message>
</context>
<context>
    <name>LibraryMaintenance</name>
    <message numerus="yes">
        <source>Scanning metadata for %n track(s)...</source>
        <translation>
            <numerusform>Analyse des métadonnées de %n piste...</numerusform>
            <numerusform>Analyse des métadonnées de %n pistes...</numerusform>
        </translation>
    </message>
    <message>
        <source>Metadata scan complete.</source>
        <translation>Analyse des métadonnées terminée.</translation>
    </message>
    <message>
        <source>Locate Missing Tracks</source>
        <translation>Localiser les pistes manquantes</translation>
    </message>
    <message numerus="yes">
        <source>%n track(s) can&apos;t be found in:
%1

Where is this folder now?</source>
        <translation>
            <numerusform>%n piste est introuvable dans&#xa0;:
%1

Où se trouve ce dossier maintenant&#xa0;?</numerusform>
            <numerusform>%n pistes sont introuvables dans&#xa0;:
%1

Où se trouve ce dossier maintenant&#xa0;?</numerusform>
        </translation>
    </message>
    <message>
        <source>Choose Folder...</source>
        <translation>Choisir un dossier...</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Locate folder %1</source>
        <translation>Localiser le dossier %1</translation>
    </message>
    <message>
        <source>None of the checked tracks were found in
%1

This does not look like the folder you are looking for. Use it anyway?</source>
        <translation>Aucune des pistes vérifiées n’a été trouvée dans
%1

Ce dossier ne semble pas être celui que vous cherchez. L’utiliser quand même&#xa0;?</translation>
    </message>
    <message>
        <source>Music folder relocated to %1.</source>
        <translation>Dossier musical déplacé vers %1.</translation>
    </message>
    <message>
        <source>None of the missing tracks were found in
%1</source>
        <translation>Aucune des pistes manquantes n’a été trouvée dans
%1</translation>
    </message>
    <message numerus="yes">
        <source>%n track(s) located.</source>
        <translation>
            <numerusform>%n piste localisée.</numerusform>
            <numerusform>%n pistes localisées.</numerusform>
        </translation>
    </message>
    <message>
        <source>The audio library is available again.</source>
        <translation>La bibliothèque audio est de nouveau disponible.</translation>
    </message>
</context>
<context>
    <name>LibraryManager</name>
    <message>
        <source>The music folder is not part of the library.</source>
        <translation>Le dossier musical ne fait pas partie de la bibliothèque.</translation>
    </message>
    <message>
        <source>No folder selected.</source>
        <translation>Aucun dossier sélectionné.</translation>
    </message>
    <message>
        <source>The selected folder overlaps with the music folder %1.</source>
        <translation>Le dossier sélectionné chevauche le dossier musical %1.</translation>
    </message>
    <message>
        <source>Tracks are being added or copied; try again when that has finished.</source>
        <translation>Des pistes sont en cours d’ajout ou de copie&#xa0;; réessayez une fois l’opération terminée.</translation>
    </message>
    <message>
        <source>The library folder %1 is also used by the library in %2. Nothing was deleted: that library&apos;s tracks may rely on the files.</source>
        <translation>Le dossier de bibliothèque %1 est aussi utilisé par la bibliothèque de %2. Rien n’a été supprimé&#xa0;: les pistes de cette bibliothèque peuvent dépendre de ces fichiers.</translation>
    </message>
    <message>
        <source>Failed to open library</source>
        <translation>Impossible d’ouvrir la bibliothèque</translation>
    </message>
    <message>
        <source>URL is empty</source>
        <translation>L’URL est vide</translation>
    </message>
    <message>
        <source>URL already exists in library</source>
        <translation>L’URL existe déjà dans la bibliothèque</translation>
    </message>
    <message>
        <source>Failed to insert URL track: </source>
        <translation>Impossible d’insérer la piste URL : </translation>
    </message>
    <message>
        <source>The user name and password of the URL could not be stored protected</source>
        <translation>Le nom d’utilisateur et le mot de passe de l’URL n’ont pas pu être enregistrés de façon protégée</translation>
    </message>
</context>
<context>
    <name>LibraryTableController</name>
    <message numerus="yes">
        <source>%n result(s) found.</source>
        <translation>
            <numerusform>%n résultat trouvé.</numerusform>
            <numerusform>%n résultats trouvés.</numerusform>
        </translation>
    </message>
    <message>
        <source>Scanning metadata: %1 of %2</source>
        <translation>Analyse des métadonnées&#xa0;: %1 sur %2</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>Fichier introuvable&#xa0;: %1</translation>
    </message>
    <message>
        <source>File Not Found</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <source>The file could not be found:
%1</source>
        <translation>Le fichier est introuvable&#xa0;:
%1</translation>
    </message>
    <message numerus="yes">
        <source>%n track(s) | Total: %1</source>
        <translation>
            <numerusform>%n piste | Total&#xa0;: %1</numerusform>
            <numerusform>%n pistes | Total&#xa0;: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LibraryTrackActions</name>
    <message>
        <source>Load to Deck A</source>
        <translation>Charger sur la platine A</translation>
    </message>
    <message>
        <source>Load to Deck B</source>
        <translation>Charger sur la platine B</translation>
    </message>
    <message>
        <source>Load to Sound Board</source>
        <translation>Charger dans le cartouchier</translation>
    </message>
    <message>
        <source>Bank %1</source>
        <translation>Banque %1</translation>
    </message>
    <message>
        <source>Pad %1 (empty)</source>
        <translation>Pad %1 (vide)</translation>
    </message>
    <message>
        <source>Pad %1: %2</source>
        <translation>Pad %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Add to Show List</source>
        <translation>Ajouter au conducteur</translation>
    </message>
    <message>
        <source>Track Properties...</source>
        <translation>Propriétés de la piste...</translation>
    </message>
    <message>
        <source>Copy into Library...</source>
        <translation>Copier dans la bibliothèque...</translation>
    </message>
    <message>
        <source>Copy the files of tracks played from their original location into the library folder</source>
        <translation>Copier dans le dossier de la bibliothèque les fichiers des pistes lues depuis leur emplacement d’origine</translation>
    </message>
    <message>
        <source>Show in Explorer</source>
        <translation>Afficher dans l’explorateur</translation>
    </message>
    <message>
        <source>Locate File...</source>
        <translation>Localiser le fichier...</translation>
    </message>
    <message>
        <source>Remove from Library</source>
        <translation>Retirer de la bibliothèque</translation>
    </message>
    <message>
        <source>Remove Tracks</source>
        <translation>Retirer les pistes</translation>
    </message>
    <message numerus="yes">
        <source>Do you really want to remove %n track(s) from the library?</source>
        <translation>
            <numerusform>Voulez-vous vraiment retirer %n piste de la bibliothèque&#xa0;?</numerusform>
            <numerusform>Voulez-vous vraiment retirer %n pistes de la bibliothèque&#xa0;?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Could not remove %n track(s) from the library.</source>
        <translation>
            <numerusform>Impossible de retirer %n piste de la bibliothèque.</numerusform>
            <numerusform>Impossible de retirer %n pistes de la bibliothèque.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Removed %n track(s) from library.</source>
        <translation>
            <numerusform>%n piste retirée de la bibliothèque.</numerusform>
            <numerusform>%n pistes retirées de la bibliothèque.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Remove the %n track(s) that can&apos;t be found from the library?

If they are on a drive that is not connected, connect it instead: removed tracks lose their cue points and tags. Soundboard pads using these tracks are cleared, and their Show List entries become unavailable.</source>
        <translation>
            <numerusform>Retirer de la bibliothèque la piste introuvable (%n)&#xa0;?

Si elle se trouve sur un disque non connecté, connectez-le plutôt&#xa0;: les pistes retirées perdent leurs repères et leurs étiquettes. Les pads du cartouchier qui utilisent ces pistes sont vidés et leurs entrées du conducteur deviennent indisponibles.</numerusform>
            <numerusform>Retirer de la bibliothèque les %n pistes introuvables&#xa0;?

Si elles se trouvent sur un disque non connecté, connectez-le plutôt&#xa0;: les pistes retirées perdent leurs repères et leurs étiquettes. Les pads du cartouchier qui utilisent ces pistes sont vidés et leurs entrées du conducteur deviennent indisponibles.</numerusform>
        </translation>
    </message>
    <message>
        <source>Clear Library</source>
        <translation>Vider la bibliothèque</translation>
    </message>
    <message>
        <source>Are you sure you want to clear the entire library?

The show list and all soundboard pads will also be cleared.</source>
        <translation>Voulez-vous vraiment vider toute la bibliothèque&#xa0;?

Le conducteur et tous les pads du cartouchier seront également vidés.</translation>
    </message>
    <message>
        <source>The library cannot be reached. Nothing was cleared.</source>
        <translation>La bibliothèque est inaccessible. Rien n’a été vidé.</translation>
    </message>
    <message>
        <source>The library could not be cleared. Nothing was removed.</source>
        <translation>La bibliothèque n’a pas pu être vidée. Rien n’a été retiré.</translation>
    </message>
    <message numerus="yes">
        <source>Library cleared (%n track(s) removed). Show list and soundboards cleared.</source>
        <translation>
            <numerusform>Bibliothèque vidée (%n piste retirée). Conducteur et cartouchiers vidés.</numerusform>
            <numerusform>Bibliothèque vidée (%n pistes retirées). Conducteur et cartouchiers vidés.</numerusform>
        </translation>
    </message>
    <message>
        <source>Locate %1</source>
        <translation>Localiser %1</translation>
    </message>
    <message>
        <source>Audio Files (*.mp3 *.flac *.wav *.aac *.ogg *.m4a *.opus *.wma *.aiff *.aif *.alac *.ape *.wv);;All Files (*)</source>
        <translation>Fichiers audio (*.mp3 *.flac *.wav *.aac *.ogg *.m4a *.opus *.wma *.aiff *.aif *.alac *.ape *.wv);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Locate File</source>
        <translation>Localiser le fichier</translation>
    </message>
    <message>
        <source>%1 is not an audio file.</source>
        <translation>%1 n’est pas un fichier audio.</translation>
    </message>
    <message>
        <source>%1 cannot be used: it is already in the library or inside the library folder.</source>
        <translation>%1 ne peut pas être utilisé&#xa0;: il figure déjà dans la bibliothèque ou dans le dossier de la bibliothèque.</translation>
    </message>
    <message numerus="yes">
        <source>Also found %n other missing file(s).</source>
        <translation>
            <numerusform>%n autre fichier manquant a également été trouvé.</numerusform>
            <numerusform>%n autres fichiers manquants ont également été trouvés.</numerusform>
        </translation>
    </message>
    <message>
        <source>Located %1.</source>
        <translation>%1 localisé.</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Afficher dans le gestionnaire de fichiers</translation>
    </message>
</context>
<context>
    <name>LibraryTrackLoader</name>
    <message>
        <source>Deck A</source>
        <translation>Platine A</translation>
    </message>
    <message>
        <source>Deck B</source>
        <translation>Platine B</translation>
    </message>
    <message>
        <source>Loaded &quot;%1&quot; into %2.</source>
        <translation>«&#xa0;%1&#xa0;» chargé sur %2.</translation>
    </message>
    <message>
        <source>Could not load &quot;%1&quot; into %2.</source>
        <translation>Impossible de charger «&#xa0;%1&#xa0;» sur %2.</translation>
    </message>
    <message>
        <source>Loaded &quot;%1&quot; into Sound Board (Bank %2, Pad %3).</source>
        <translation>«&#xa0;%1&#xa0;» chargé dans le cartouchier (banque %2, pad %3).</translation>
    </message>
</context>
<context>
    <name>LicensesWindow</name>
    <message>
        <source>Licenses</source>
        <translation>Licences</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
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
&lt;h1 style=&quot;margin-top:0px; margin-bottom:10px; font-size:16pt; font-weight:700;&quot;&gt;Licences open source&lt;/h1&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;Cette application utilise des composants open source. Les éléments ci-dessous sont regroupés par licence. Les composants sous LGPL peuvent être remplacés par l’utilisateur par une version compatible de la bibliothèque. L’emplacement des sources est indiqué le cas échéant.&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;Vous trouverez tous les textes de licence dans le dossier share/licenses/ORVIX, à côté du dossier bin du programme.&lt;/p&gt;
&lt;h2 style=&quot;margin-top:14px; margin-bottom:6px; font-size:x-large; font-weight:700;&quot;&gt;LGPL v3&lt;/h2&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;Qt 6&lt;br /&gt;Source&#xa0;: &lt;a href=&quot;https://download.qt.io/archive/qt/&quot;&gt;https://download.qt.io/archive/qt/&lt;/a&gt;&lt;/p&gt;
&lt;h2 style=&quot;margin-top:14px; margin-bottom:6px; font-size:x-large; font-weight:700;&quot;&gt;LGPL v2.1 (ou ultérieure)&lt;/h2&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;GLib&lt;br /&gt;Source&#xa0;: &lt;a href=&quot;https://gitlab.gnome.org/GNOME/glib&quot;&gt;https://gitlab.gnome.org/GNOME/glib&lt;/a&gt;&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;LAME (libmp3lame)&lt;br /&gt;Source&#xa0;: &lt;a href=&quot;https://sourceforge.net/projects/lame/files/lame/&quot;&gt;https://sourceforge.net/projects/lame/files/lame/&lt;/a&gt;&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;FFmpeg (libavformat, libavcodec, libavutil, libswresample, libswscale)&lt;br /&gt;Licence&#xa0;: GPL v2 (ou ultérieure), tel que Debian le compile&lt;br /&gt;Source&#xa0;: &lt;a href=&quot;https://ffmpeg.org/download.html&quot;&gt;https://ffmpeg.org/download.html&lt;/a&gt;&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;JACK&lt;br /&gt;Source&#xa0;: &lt;a href=&quot;https://github.com/jackaudio/jack2&quot;&gt;https://github.com/jackaudio/jack2&lt;/a&gt;&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;libsecret&lt;br /&gt;Source&#xa0;: &lt;a href=&quot;https://gitlab.gnome.org/GNOME/libsecret&quot;&gt;https://gitlab.gnome.org/GNOME/libsecret&lt;/a&gt;&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;GnuTLS&lt;br /&gt;Source&#xa0;: &lt;a href=&quot;https://gitlab.com/gnutls/gnutls&quot;&gt;https://gitlab.com/gnutls/gnutls&lt;/a&gt;&lt;/p&gt;
&lt;h2 style=&quot;margin-top:14px; margin-bottom:6px; font-size:x-large; font-weight:700;&quot;&gt;MIT (ou licence permissive similaire)&lt;/h2&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;libcurl&lt;br /&gt;Licence&#xa0;: licence curl (de type MIT)&lt;br /&gt;Source&#xa0;: &lt;a href=&quot;https://curl.se/download.html&quot;&gt;https://curl.se/download.html&lt;/a&gt;&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;PortAudio&lt;br /&gt;Source&#xa0;: &lt;a href=&quot;https://github.com/PortAudio/portaudio&quot;&gt;https://github.com/PortAudio/portaudio&lt;/a&gt;&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;PortMidi&lt;br /&gt;Source&#xa0;: &lt;a href=&quot;https://github.com/PortMidi/portmidi&quot;&gt;https://github.com/PortMidi/portmidi&lt;/a&gt;&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;libX11&lt;br /&gt;Source&#xa0;: &lt;a href=&quot;https://gitlab.freedesktop.org/xorg/lib/libx11&quot;&gt;https://gitlab.freedesktop.org/xorg/lib/libx11&lt;/a&gt;&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;zlib&lt;br /&gt;Licence&#xa0;: licence zlib&lt;br /&gt;Source&#xa0;: &lt;a href=&quot;https://zlib.net/&quot;&gt;https://zlib.net/&lt;/a&gt;&lt;/p&gt;
&lt;h2 style=&quot;margin-top:14px; margin-bottom:6px; font-size:x-large; font-weight:700;&quot;&gt;BSD (2 ou 3 clauses)&lt;/h2&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;FLAC / FLAC++&lt;br /&gt;Source&#xa0;: &lt;a href=&quot;https://github.com/xiph/flac&quot;&gt;https://github.com/xiph/flac&lt;/a&gt;&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;libogg&lt;br /&gt;Source&#xa0;: &lt;a href=&quot;https://github.com/xiph/ogg&quot;&gt;https://github.com/xiph/ogg&lt;/a&gt;&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;libvorbis&lt;br /&gt;Source&#xa0;: &lt;a href=&quot;https://github.com/xiph/vorbis&quot;&gt;https://github.com/xiph/vorbis&lt;/a&gt;&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;libopus&lt;br /&gt;Source&#xa0;: &lt;a href=&quot;https://github.com/xiph/opus&quot;&gt;https://github.com/xiph/opus&lt;/a&gt;&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;libsamplerate&lt;br /&gt;Source&#xa0;: &lt;a href=&quot;https://github.com/libsndfile/libsamplerate&quot;&gt;https://github.com/libsndfile/libsamplerate&lt;/a&gt;&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;QtKeychain&lt;br /&gt;Source&#xa0;: &lt;a href=&quot;https://github.com/frankosterfeld/qtkeychain&quot;&gt;https://github.com/frankosterfeld/qtkeychain&lt;/a&gt;&lt;/p&gt;
&lt;h2 style=&quot;margin-top:14px; margin-bottom:6px; font-size:x-large; font-weight:700;&quot;&gt;MPL-2.0&lt;/h2&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;libsrt&lt;br /&gt;Source&#xa0;: &lt;a href=&quot;https://github.com/Haivision/srt&quot;&gt;https://github.com/Haivision/srt&lt;/a&gt;&lt;/p&gt;
&lt;h2 style=&quot;margin-top:14px; margin-bottom:6px; font-size:x-large; font-weight:700;&quot;&gt;Apache-2.0&lt;/h2&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;OpenSSL 3&lt;br /&gt;Source&#xa0;: &lt;a href=&quot;https://github.com/openssl/openssl&quot;&gt;https://github.com/openssl/openssl&lt;/a&gt;&lt;/p&gt;
&lt;h2 style=&quot;margin-top:14px; margin-bottom:6px; font-size:x-large; font-weight:700;&quot;&gt;Domaine public&lt;/h2&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;SQLite&lt;br /&gt;Source&#xa0;: &lt;a href=&quot;https://www.sqlite.org/download.html&quot;&gt;https://www.sqlite.org/download.html&lt;/a&gt;&lt;/p&gt;
&lt;h2 style=&quot;margin-top:14px; margin-bottom:6px; font-size:x-large; font-weight:700;&quot;&gt;Licence permissive spécifique&lt;/h2&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;Fraunhofer FDK-AAC&lt;br /&gt;Licence&#xa0;: licence Fraunhofer FDK-AAC&lt;br /&gt;Chargé à l’exécution lorsqu’il est installé.&lt;br /&gt;Source&#xa0;: &lt;a href=&quot;https://github.com/mstorsjo/fdk-aac&quot;&gt;https://github.com/mstorsjo/fdk-aac&lt;/a&gt;&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&amp;Open License Folder</source>
        <translation>&amp;Ouvrir le dossier des licences</translation>
    </message>
    <message>
        <source>License texts: %1</source>
        <translation>Textes des licences&#xa0;: %1</translation>
    </message>
    <message>
        <source>The license texts are missing: %1 does not exist.</source>
        <translation>Les textes des licences sont absents&#xa0;: %1 n’existe pas.</translation>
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
        <translation>Le serveur ORVIX Link utilise le port %1, car le port %2 était occupé.</translation>
    </message>
    <message>
        <source>The ORVIX Link password is kept in the desktop&apos;s secret store, and ORVIX cannot read it there in this session. The link receiver waits for its password and refuses every sender until then.

Make the secret store available and choose &quot;Try again&quot;, or enter the link password again in the settings.</source>
        <translation>Le mot de passe d’ORVIX Link est conservé dans le trousseau du bureau, et ORVIX ne peut pas l’y lire dans cette session. Le récepteur Link attend son mot de passe et refuse tout émetteur d’ici là.

Rendez le trousseau disponible et choisissez « Réessayer », ou saisissez de nouveau le mot de passe Link dans les paramètres.</translation>
    </message>
    <message>
        <source>The ORVIX Link password cannot be read: the key file %1 that protects it is missing or was replaced. The link receiver waits for its password and refuses every sender until then.

Put the key file back and choose &quot;Try again&quot;, or enter the link password again in the settings.</source>
        <translation>Le mot de passe d’ORVIX Link ne peut pas être lu : le fichier de clé %1 qui le protège est absent ou a été remplacé. Le récepteur Link attend son mot de passe et refuse tout émetteur d’ici là.

Remettez le fichier de clé en place et choisissez « Réessayer », ou saisissez de nouveau le mot de passe Link dans les paramètres.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Réessayer</translation>
    </message>
</context>
<context>
    <name>LinkSettingsPage</name>
    <message>
        <source>ORVIX Link Server</source>
        <translation>Serveur ORVIX Link</translation>
    </message>
    <message>
        <source>Enable server</source>
        <translation>Activer le serveur</translation>
    </message>
    <message>
        <source>Enable ORVIX Link server</source>
        <translation>Activer le serveur ORVIX Link</translation>
    </message>
    <message>
        <source>Listen port</source>
        <translation>Port d’écoute</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Show/Hide password</source>
        <translation>Afficher/masquer le mot de passe</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Afficher le mot de passe</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>A password is required to enable the ORVIX Link server.</source>
        <translation>Un mot de passe est nécessaire pour activer le serveur ORVIX Link.</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>Masquer le mot de passe</translation>
    </message>
</context>
<context>
    <name>LoudnessAnalysisRun</name>
    <message>
        <source>Analyzing loudness of &quot;%1&quot;...</source>
        <translation>Analyse du volume sonore de «&#xa0;%1&#xa0;»...</translation>
    </message>
    <message>
        <source>Loudness analysis of &quot;%1&quot; complete.</source>
        <translation>Analyse du volume sonore de «&#xa0;%1&#xa0;» terminée.</translation>
    </message>
    <message>
        <source>Loudness analysis of &quot;%1&quot; failed.</source>
        <translation>Échec de l’analyse du volume sonore de «&#xa0;%1&#xa0;».</translation>
    </message>
    <message numerus="yes">
        <source>Analyzing loudness of %n track(s)...</source>
        <translation>
            <numerusform>Analyse du volume sonore de %n piste...</numerusform>
            <numerusform>Analyse du volume sonore de %n pistes...</numerusform>
        </translation>
    </message>
    <message>
        <source>Loudness analysis complete.</source>
        <translation>Analyse du volume sonore terminée.</translation>
    </message>
    <message>
        <source>Loudness analysis cancelled.</source>
        <translation>Analyse du volume sonore annulée.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>ORVIX</source>
        <translation>ORVIX</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>Diffusion</translation>
    </message>
    <message>
        <source>Connect all Stations</source>
        <translation>Connecter toutes les stations</translation>
    </message>
    <message>
        <source>Connect all stations</source>
        <translation>Connecter toutes les stations</translation>
    </message>
    <message>
        <source>  Connect all</source>
        <translation>  Tout connecter</translation>
    </message>
    <message>
        <source>Disconnect all Stations</source>
        <translation>Déconnecter toutes les stations</translation>
    </message>
    <message>
        <source>Disconnect all stations</source>
        <translation>Déconnecter toutes les stations</translation>
    </message>
    <message>
        <source>  Disconnect all</source>
        <translation>  Tout déconnecter</translation>
    </message>
    <message>
        <source>Stations</source>
        <translation>Stations</translation>
    </message>
    <message>
        <source>Current Song</source>
        <translation>Titre en cours</translation>
    </message>
    <message>
        <source>Listeners</source>
        <translation>Auditeurs</translation>
    </message>
    <message>
        <source>Current song</source>
        <translation>Titre en cours</translation>
    </message>
    <message>
        <source>Manually update the song name</source>
        <translation>Mettre à jour le titre manuellement</translation>
    </message>
    <message>
        <source>Update song name</source>
        <translation>Mettre à jour le titre</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>Démarrer l’enregistrement</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Arrêter l’enregistrement</translation>
    </message>
    <message>
        <source>Open recording folder</source>
        <translation>Ouvrir le dossier d’enregistrement</translation>
    </message>
    <message>
        <source>Open recordings folder</source>
        <translation>Ouvrir le dossier des enregistrements</translation>
    </message>
    <message>
        <source>Open recording settings</source>
        <translation>Ouvrir les paramètres d’enregistrement</translation>
    </message>
    <message>
        <source>Recording Status</source>
        <translation>État de l’enregistrement</translation>
    </message>
    <message>
        <source>Not recording</source>
        <translation>Pas d’enregistrement</translation>
    </message>
    <message>
        <source>Recording to:</source>
        <translation>Enregistrement dans&#xa0;:</translation>
    </message>
    <message>
        <source>Stream Volume</source>
        <translation>Volume du flux</translation>
    </message>
    <message>
        <source>Short Term LUFS</source>
        <translation>LUFS court terme</translation>
    </message>
    <message>
        <source>-20 LUFS</source>
        <translation>-20 LUFS</translation>
    </message>
    <message>
        <source>Stream level meter</source>
        <translation>Indicateur de niveau du flux</translation>
    </message>
    <message>
        <source>Main
Settings</source>
        <translation>Paramètres
principaux</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Ouvrir les paramètres</translation>
    </message>
    <message>
        <source>Ctrl+,</source>
        <translation>Ctrl+,</translation>
    </message>
    <message>
        <source>Server
Manager</source>
        <translation>Gestionnaire
de serveurs</translation>
    </message>
    <message>
        <source>Open Server Manager</source>
        <translation>Ouvrir le gestionnaire de serveurs</translation>
    </message>
    <message>
        <source>Encoder
Manager</source>
        <translation>Gestionnaire
d’encodeurs</translation>
    </message>
    <message>
        <source>Open Encoder Manager</source>
        <translation>Ouvrir le gestionnaire d’encodeurs</translation>
    </message>
    <message>
        <source>Station
Manager</source>
        <translation>Gestionnaire
de stations</translation>
    </message>
    <message>
        <source>Open Station Manager</source>
        <translation>Ouvrir le gestionnaire de stations</translation>
    </message>
    <message>
        <source>Audio
Effects</source>
        <translation>Effets
audio</translation>
    </message>
    <message>
        <source>Open Audio Effects</source>
        <translation>Ouvrir les effets audio</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>Audio
Mixer</source>
        <translation>Mixeur
audio</translation>
    </message>
    <message>
        <source>Open Audio Mixer</source>
        <translation>Ouvrir le mixeur audio</translation>
    </message>
    <message>
        <source>Ctrl+M</source>
        <translation>Ctrl+M</translation>
    </message>
    <message>
        <source>Audio
Player</source>
        <translation>Lecteur
audio</translation>
    </message>
    <message>
        <source>Open File Player</source>
        <translation>Ouvrir le lecteur de fichiers</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Scheduler
Manager</source>
        <translation>Gestionnaire
de planification</translation>
    </message>
    <message>
        <source>Open Scheduler</source>
        <translation>Ouvrir le planificateur</translation>
    </message>
    <message>
        <source>Export without passwords</source>
        <translation>Exporter sans les mots de passe</translation>
    </message>
    <message>
        <source>Export with passwords</source>
        <translation>Exporter avec les mots de passe</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Please select if you want to export the config file with or without passwords.</source>
        <translation>Choisissez si vous voulez exporter le fichier de configuration avec ou sans les mots de passe.</translation>
    </message>
    <message>
        <source>Export Config</source>
        <translation>Exporter la configuration</translation>
    </message>
    <message>
        <source>Config files</source>
        <translation>Fichiers de configuration</translation>
    </message>
    <message>
        <source>The selected file is the config file ORVIX is currently using.</source>
        <translation>Le fichier sélectionné est le fichier de configuration actuellement utilisé par ORVIX.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Failed to remove passwords from the exported config file. Please check permissions.</source>
        <translation>Échec de la suppression des mots de passe du fichier de configuration exporté. Vérifiez les autorisations.</translation>
    </message>
    <message>
        <source>Failed to export config file. Please check permissions.</source>
        <translation>Échec de l’exportation du fichier de configuration. Vérifiez les autorisations.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Opération réussie</translation>
    </message>
    <message>
        <source>Config file exported successfully to %1.</source>
        <translation>Fichier de configuration exporté vers %1.</translation>
    </message>
    <message>
        <source>Import Config</source>
        <translation>Importer une configuration</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>%1 is not a valid ORVIX config file.</source>
        <translation>%1 n’est pas un fichier de configuration ORVIX valide.</translation>
    </message>
    <message>
        <source>The current configuration will be replaced with:
%1

A backup of the current configuration will be saved to:
%2

ORVIX will relaunch to apply the imported configuration.</source>
        <translation>La configuration actuelle va être remplacée par&#xa0;:
%1

Une sauvegarde de la configuration actuelle sera enregistrée dans&#xa0;:
%2

ORVIX va être relancé pour appliquer la configuration importée.</translation>
    </message>
    <message>
        <source>The file was created by a newer ORVIX version. Settings this version does not know about will be ignored.</source>
        <translation>Le fichier a été créé par une version plus récente d’ORVIX. Les paramètres inconnus de cette version seront ignorés.</translation>
    </message>
    <message>
        <source>The file was exported without passwords. Passwords are imported as &quot;%1&quot; and need to be updated after the import.</source>
        <translation>Le fichier a été exporté sans les mots de passe. Les mots de passe sont importés sous la forme «&#xa0;%1&#xa0;» et doivent être mis à jour après l’importation.</translation>
    </message>
    <message>
        <source>Streaming and recording will be stopped.</source>
        <translation>La diffusion et l’enregistrement vont être arrêtés.</translation>
    </message>
    <message>
        <source>Import and relaunch</source>
        <translation>Importer et relancer</translation>
    </message>
    <message>
        <source>Failed to create a backup of the current config file at %1. Please check permissions.</source>
        <translation>Échec de la création d’une sauvegarde du fichier de configuration actuel dans %1. Vérifiez les autorisations.</translation>
    </message>
    <message>
        <source>Failed to replace the config file at %1. Please check permissions.</source>
        <translation>Échec du remplacement du fichier de configuration dans %1. Vérifiez les autorisations.</translation>
    </message>
    <message>
        <source>No server selected for station %1.
Please select a server before going live.</source>
        <translation>Aucun serveur sélectionné pour la station %1.
Sélectionnez un serveur avant de passer à l’antenne.</translation>
    </message>
    <message>
        <source>Close ORVIX</source>
        <translation>Fermer ORVIX</translation>
    </message>
    <message>
        <source>No servers configured</source>
        <translation>Aucun serveur configuré</translation>
    </message>
    <message>
        <source>In order to go live you need to add a server in the Server Manager first.</source>
        <translation>Pour passer à l’antenne, vous devez d’abord ajouter un serveur dans le gestionnaire de serveurs.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Streaming is still active. Do you really want to close ORVIX?</source>
        <translation>La diffusion est toujours active. Voulez-vous vraiment fermer ORVIX&#xa0;?</translation>
    </message>
    <message>
        <source>Recording is still active. Do you really want to close ORVIX?</source>
        <translation>L’enregistrement est toujours actif. Voulez-vous vraiment fermer ORVIX&#xa0;?</translation>
    </message>
    <message>
        <source>Do you really want to close ORVIX?</source>
        <translation>Voulez-vous vraiment fermer ORVIX&#xa0;?</translation>
    </message>
    <message>
        <source>No, keep ORVIX running</source>
        <translation>Non, laisser ORVIX ouvert</translation>
    </message>
    <message>
        <source>Yes, close ORVIX</source>
        <translation>Oui, fermer ORVIX</translation>
    </message>
    <message>
        <source>Restart required</source>
        <translation>Redémarrage nécessaire</translation>
    </message>
    <message>
        <source>ORVIX could not restart automatically.

Please quit and start it again to apply the changes.</source>
        <translation>ORVIX n’a pas pu redémarrer automatiquement.

Quittez-le et relancez-le pour appliquer les modifications.</translation>
    </message>
    <message>
        <source>Export Logfile</source>
        <translation>Exporter le fichier journal</translation>
    </message>
    <message>
        <source>Logfiles</source>
        <translation>Fichiers journaux</translation>
    </message>
    <message>
        <source>Failed to export log file. Please check folder permissions.</source>
        <translation>Échec de l’exportation du fichier journal. Vérifiez les autorisations du dossier.</translation>
    </message>
    <message>
        <source>Recording folder is not set</source>
        <translation>Le dossier d’enregistrement n’est pas défini</translation>
    </message>
    <message>
        <source>Recording folder %1 does not exist.</source>
        <translation>Le dossier d’enregistrement %1 n’existe pas.</translation>
    </message>
    <message>
        <source>Already recording</source>
        <translation>Enregistrement déjà en cours</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Arrêter l’enregistrement</translation>
    </message>
    <message>
        <source>Do you really want to stop the recording?</source>
        <translation>Voulez-vous vraiment arrêter l’enregistrement&#xa0;?</translation>
    </message>
    <message>
        <source>Recording Shortcut Changed</source>
        <translation>Raccourci d’enregistrement modifié</translation>
    </message>
    <message>
        <source>%1 no longer starts the recording.

Start the recording with %2 and stop it with %3.</source>
        <translation>%1 ne démarre plus l’enregistrement.

Démarrez l’enregistrement avec %2 et arrêtez-le avec %3.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Do not ask again</source>
        <translation>Ne plus demander</translation>
    </message>
    <message>
        <source>Relaunch now</source>
        <translation>Relancer maintenant</translation>
    </message>
    <message>
        <source>Relaunch required</source>
        <translation>Relance nécessaire</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>Changing the UI scale to %1% takes effect after relaunching ORVIX.

Relaunch now?</source>
        <translation>Le passage de l’échelle de l’interface à %1&#xa0;% prend effet après la relance d’ORVIX.

Relancer maintenant&#xa0;?</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Sombre</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Clair</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>Changing the theme to &quot;%1&quot; takes effect after relaunching ORVIX.

Relaunch now?</source>
        <translation>Le passage au thème «&#xa0;%1&#xa0;» prend effet après la relance d’ORVIX.

Relancer maintenant&#xa0;?</translation>
    </message>
    <message>
        <source>Changing the language to &quot;%1&quot; takes effect after relaunching ORVIX.

Relaunch now?</source>
        <translation>Le passage à la langue «&#xa0;%1&#xa0;» prend effet après la relance d’ORVIX.

Relancer maintenant&#xa0;?</translation>
    </message>
    <message>
        <source>Making changes to Station settings is not allowed while streaming.</source>
        <translation>La modification des paramètres de station n’est pas autorisée pendant la diffusion.</translation>
    </message>
    <message>
        <source>Making changes to Server settings is not allowed while streaming.</source>
        <translation>La modification des paramètres de serveur n’est pas autorisée pendant la diffusion.</translation>
    </message>
    <message>
        <source>Making changes to Encoder settings is not allowed while streaming or recording.</source>
        <translation>La modification des paramètres d’encodeur n’est pas autorisée pendant la diffusion ou l’enregistrement.</translation>
    </message>
    <message>
        <source>Settings not saved</source>
        <translation>Paramètres non enregistrés</translation>
    </message>
    <message>
        <source>The schedule &quot;%1&quot; was switched %2, but the settings file could not be saved. The change holds until ORVIX is closed.</source>
        <translation>La planification «&#xa0;%1&#xa0;» a été %2, mais le fichier de paramètres n’a pas pu être enregistré. La modification reste en vigueur jusqu’à la fermeture d’ORVIX.</translation>
    </message>
    <message>
        <source>on</source>
        <translation>activée</translation>
    </message>
    <message>
        <source>off</source>
        <translation>désactivée</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Paramètres</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Import config file...</source>
        <translation>&amp;Importer un fichier de configuration...</translation>
    </message>
    <message>
        <source>&amp;Export config file...</source>
        <translation>Exporter le &amp;fichier de configuration...</translation>
    </message>
    <message>
        <source>Create instance &amp;directory...</source>
        <translation>&amp;Créer un dossier d’instance...</translation>
    </message>
    <message>
        <source>&amp;Main Settings</source>
        <translation>&amp;Paramètres principaux</translation>
    </message>
    <message>
        <source>Se&amp;rver Manager</source>
        <translation>Gestionnaire de &amp;serveurs</translation>
    </message>
    <message>
        <source>&amp;Encoder Manager</source>
        <translation>Gestionnaire d’&amp;encodeurs</translation>
    </message>
    <message>
        <source>S&amp;tation Manager</source>
        <translation>&amp;Gestionnaire de stations</translation>
    </message>
    <message>
        <source>Audio &amp;Effects</source>
        <translation>&amp;Effets audio</translation>
    </message>
    <message>
        <source>Audio &amp;Mixer</source>
        <translation>&amp;Mixeur audio</translation>
    </message>
    <message>
        <source>Audio &amp;Player</source>
        <translation>&amp;Lecteur audio</translation>
    </message>
    <message>
        <source>Open &amp;Manual</source>
        <translation>&amp;Ouvrir le manuel</translation>
    </message>
    <message>
        <source>&amp;Video Tutorials</source>
        <translation>&amp;Tutoriels vidéo</translation>
    </message>
    <message>
        <source>Check for &amp;updates...</source>
        <translation>&amp;Rechercher des mises à jour...</translation>
    </message>
    <message>
        <source>S&amp;cheduler Manager</source>
        <translation>Ges&amp;tionnaire de planification</translation>
    </message>
    <message>
        <source>Export &amp;log file...</source>
        <translation>&amp;Exporter le fichier journal...</translation>
    </message>
    <message>
        <source>Open Source &amp;Licenses</source>
        <translation>&amp;Licences open source</translation>
    </message>
</context>
<context>
    <name>MainWindowTray</name>
    <message>
        <source>Show</source>
        <comment>Tray menu: bring the main window to the front</comment>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>MidiSettingsPage</name>
    <message>
        <source>MIDI Control Settings</source>
        <translation>Paramètres de contrôle MIDI</translation>
    </message>
    <message>
        <source>MIDI device</source>
        <translation>Périphérique MIDI</translation>
    </message>
    <message>
        <source>Update device list</source>
        <translation>Actualiser la liste des périphériques</translation>
    </message>
    <message>
        <source>MIDI command</source>
        <translation>Commande MIDI</translation>
    </message>
    <message>
        <source>Enable command</source>
        <translation>Activer la commande</translation>
    </message>
    <message>
        <source>Enable/Disable the selected command</source>
        <translation>Activer/désactiver la commande sélectionnée</translation>
    </message>
    <message>
        <source>Learn</source>
        <translation>Apprendre</translation>
    </message>
    <message>
        <source>Learn the command parameters from your MIDI device</source>
        <translation>Apprendre les paramètres de la commande depuis votre périphérique MIDI</translation>
    </message>
    <message>
        <source>Learn command parameters from your MIDI device</source>
        <translation>Apprendre les paramètres de commande depuis votre périphérique MIDI</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>CC mode</source>
        <translation>Mode CC</translation>
    </message>
    <message>
        <source>Absolute</source>
        <translation>Absolu</translation>
    </message>
    <message>
        <source>Relative (Twos Complement)</source>
        <translation>Relatif (complément à deux)</translation>
    </message>
    <message>
        <source>Relative (Binary Offset)</source>
        <translation>Relatif (décalage binaire)</translation>
    </message>
    <message>
        <source>Relative (Sign Magnitude)</source>
        <translation>Relatif (signe et valeur absolue)</translation>
    </message>
    <message>
        <source>Soft takeover</source>
        <translation>Reprise en douceur</translation>
    </message>
    <message>
        <source>Prevents jumping values when controlling a slider in absolute mode</source>
        <translation>Évite les sauts de valeur lors du contrôle d’un curseur en mode absolu</translation>
    </message>
    <message>
        <source>CC/Note</source>
        <translation>CC/Note</translation>
    </message>
    <message>
        <source>Reset MIDI settings</source>
        <translation>Réinitialiser les paramètres MIDI</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Failed to open MIDI device</source>
        <translation>Échec de l’ouverture du périphérique MIDI</translation>
    </message>
    <message>
        <source>The selected MIDI device could not be opened.</source>
        <translation>Impossible d’ouvrir le périphérique MIDI sélectionné.</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Recherche...</translation>
    </message>
    <message>
        <source>MIDI Control</source>
        <translation>Contrôle MIDI</translation>
    </message>
    <message>
        <source>Please select a MIDI device before enabling commands.</source>
        <translation>Sélectionnez un périphérique MIDI avant d’activer des commandes.</translation>
    </message>
    <message>
        <source>Invalid CC/Note Number</source>
        <translation>Numéro CC/Note non valide</translation>
    </message>
    <message>
        <source>CC/Note number must be between 0 and 127.</source>
        <translation>Le numéro CC/Note doit être compris entre 0 et 127.</translation>
    </message>
    <message>
        <source>Please select a MIDI device before learning a command.</source>
        <translation>Sélectionnez un périphérique MIDI avant d’apprendre une commande.</translation>
    </message>
    <message>
        <source>Waiting for MIDI signal... (Abort)</source>
        <translation>En attente d’un signal MIDI... (Abandonner)</translation>
    </message>
    <message>
        <source>The used input control is already assigned to command %1. Please try another input control.</source>
        <translation>La commande utilisée est déjà attribuée à la commande %1. Essayez une autre commande.</translation>
    </message>
    <message>
        <source>Command %1 does not support NOTE ON messages, please use CC messages instead</source>
        <translation>La commande %1 ne prend pas en charge les messages NOTE ON, utilisez plutôt des messages CC</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Are you sure you want to reset all MIDI settings?</source>
        <translation>Voulez-vous vraiment réinitialiser tous les paramètres MIDI&#xa0;?</translation>
    </message>
</context>
<context>
    <name>MiscSettingsPage</name>
    <message>
        <source>Update</source>
        <translation>Mises à jour</translation>
    </message>
    <message>
        <source>Automatically check for updates</source>
        <translation>Rechercher automatiquement les mises à jour</translation>
    </message>
    <message>
        <source>Enable to check for updates at startup</source>
        <translation>Activer pour rechercher les mises à jour au démarrage</translation>
    </message>
    <message>
        <source>Check now</source>
        <translation>Rechercher maintenant</translation>
    </message>
    <message>
        <source>GUI</source>
        <translation>Interface</translation>
    </message>
    <message>
        <source>Stay always on top</source>
        <translation>Toujours au premier plan</translation>
    </message>
    <message>
        <source>Force ORVIX main window to stay always on top</source>
        <translation>Forcer la fenêtre principale d’ORVIX à rester toujours au premier plan</translation>
    </message>
    <message>
        <source>Minimize to system tray</source>
        <translation>Réduire dans la zone de notification</translation>
    </message>
    <message>
        <source>Minimize ORVIX to the system tray when the window is minimized</source>
        <translation>Réduire ORVIX dans la zone de notification lorsque la fenêtre est réduite</translation>
    </message>
    <message>
        <source>Remember window geometry</source>
        <translation>Mémoriser la géométrie des fenêtres</translation>
    </message>
    <message>
        <source>Confirm before closing</source>
        <translation>Confirmer avant de fermer</translation>
    </message>
    <message>
        <source>When ORVIX should ask for confirmation before it closes</source>
        <translation>Quand ORVIX doit demander une confirmation avant de se fermer</translation>
    </message>
    <message>
        <source>UI scale</source>
        <translation>Échelle de l’interface</translation>
    </message>
    <message>
        <source>Scale the whole user interface (fonts, controls, icons and spacing)</source>
        <translation>Mettre à l’échelle toute l’interface (polices, commandes, icônes et espacements)</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source>Scale the whole user interface (fonts, controls, icons and spacing). 100% is the native size. Takes effect after relaunching ORVIX.</source>
        <translation>Mettre à l’échelle toute l’interface (polices, commandes, icônes et espacements). 100&#xa0;% correspond à la taille native. Prend effet après la relance d’ORVIX.</translation>
    </message>
    <message>
        <source>(Requires relaunch)</source>
        <translation>(Relance nécessaire)</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Thème</translation>
    </message>
    <message>
        <source>Color theme for the whole application</source>
        <translation>Thème de couleurs de toute l’application</translation>
    </message>
    <message>
        <source>Color theme for the whole application. &quot;System&quot; follows the OS light/dark setting. Takes effect after relaunching ORVIX.</source>
        <translation>Thème de couleurs de toute l’application. «&#xa0;Système&#xa0;» suit le réglage clair/sombre du système d’exploitation. Prend effet après la relance d’ORVIX.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Language of the user interface</source>
        <translation>Langue de l’interface utilisateur</translation>
    </message>
    <message>
        <source>Language of the user interface. &quot;System&quot; follows the language of the operating system and falls back to English. Takes effect after relaunching ORVIX.</source>
        <translation>Langue de l’interface utilisateur. «&#xa0;Système&#xa0;» suit la langue du système d’exploitation et revient à l’anglais par défaut. Prend effet après la relance d’ORVIX.</translation>
    </message>
    <message>
        <source>Custom Window Title</source>
        <translation>Titre de fenêtre personnalisé</translation>
    </message>
    <message>
        <source>Set a custom window title for the main window</source>
        <translation>Définir un titre personnalisé pour la fenêtre principale</translation>
    </message>
    <message>
        <source>VU-Meter</source>
        <translation>Vumètre</translation>
    </message>
    <message>
        <source>Show short-term LUFS</source>
        <translation>Afficher le LUFS court terme</translation>
    </message>
    <message>
        <source>Show the short-term LUFS value on the VU meters</source>
        <translation>Afficher la valeur LUFS court terme sur les vumètres</translation>
    </message>
    <message>
        <source>Meter fill style</source>
        <translation>Style de remplissage des indicateurs</translation>
    </message>
    <message>
        <source>How the RMS/peak level bars of every VU meter are filled</source>
        <translation>Manière dont les barres de niveau RMS/crête de chaque vumètre sont remplies</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Plein</translation>
    </message>
    <message>
        <source>Segmented</source>
        <translation>Segmenté</translation>
    </message>
    <message>
        <source>Logging</source>
        <translation>Journalisation</translation>
    </message>
    <message>
        <source>Select log level</source>
        <translation>Sélectionner le niveau de journalisation</translation>
    </message>
    <message>
        <source>Log level</source>
        <translation>Niveau de journalisation</translation>
    </message>
    <message>
        <source>Fatal</source>
        <translation>Fatal</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>Critique</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Débogage</translation>
    </message>
    <message>
        <source>No system tray is available on this desktop.</source>
        <translation>Aucune zone de notification n’est disponible sur ce bureau.</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Sombre</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Clair</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Jamais</translation>
    </message>
    <message>
        <source>Only while streaming or recording</source>
        <translation>Uniquement pendant la diffusion ou l’enregistrement</translation>
    </message>
    <message>
        <source>Always when closed manually</source>
        <translation>Toujours en cas de fermeture manuelle</translation>
    </message>
</context>
<context>
    <name>MixerDocking</name>
    <message>
        <source>Mixer</source>
        <translation>Mixeur</translation>
    </message>
    <message>
        <source>The Mixer is currently docked inside the Audio Player window.

To use it as a separate window instead, uncheck &quot;Show Mixer&quot; in the Audio Player&apos;s View menu.</source>
        <translation>Le mixeur est actuellement ancré dans la fenêtre du lecteur audio.

Pour l’utiliser plutôt dans une fenêtre séparée, décochez «&#xa0;Afficher le mixeur&#xa0;» dans le menu Affichage du lecteur audio.</translation>
    </message>
</context>
<context>
    <name>MixerWindow</name>
    <message>
        <source>ORVIX Mixer</source>
        <translation>Mixeur ORVIX</translation>
    </message>
    <message>
        <source>Audio Mixer</source>
        <translation>Mixeur audio</translation>
    </message>
    <message>
        <source>Input 1</source>
        <translation>Entrée 1</translation>
    </message>
    <message>
        <source>Short Term LUFS</source>
        <translation>LUFS court terme</translation>
    </message>
    <message>
        <source>Input 1 volume</source>
        <translation>Volume de l’entrée 1</translation>
    </message>
    <message>
        <source> dB</source>
        <translation> dB</translation>
    </message>
    <message>
        <source>Input 1 level meter</source>
        <translation>Indicateur de niveau de l’entrée 1</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>Mute/Unmute Input 1</source>
        <translation>Couper/rétablir le son de l’entrée 1</translation>
    </message>
    <message>
        <source>Mute Input 1</source>
        <translation>Couper le son de l’entrée 1</translation>
    </message>
    <message>
        <source>Monitor Input 1</source>
        <translation>Écoute de l’entrée 1</translation>
    </message>
    <message>
        <source>Input 2</source>
        <translation>Entrée 2</translation>
    </message>
    <message>
        <source>Input 2 volume</source>
        <translation>Volume de l’entrée 2</translation>
    </message>
    <message>
        <source>Input 2 level meter</source>
        <translation>Indicateur de niveau de l’entrée 2</translation>
    </message>
    <message>
        <source>Mute/Unmute Input 2</source>
        <translation>Couper/rétablir le son de l’entrée 2</translation>
    </message>
    <message>
        <source>Mute Input 2</source>
        <translation>Couper le son de l’entrée 2</translation>
    </message>
    <message>
        <source>Monitor Input 2</source>
        <translation>Écoute de l’entrée 2</translation>
    </message>
    <message>
        <source>Audio Player</source>
        <translation>Lecteur audio</translation>
    </message>
    <message>
        <source>Audio Player volume</source>
        <translation>Volume du lecteur audio</translation>
    </message>
    <message>
        <source>Audio Player level meter</source>
        <translation>Indicateur de niveau du lecteur audio</translation>
    </message>
    <message>
        <source>Mute/Unmute Audio Player</source>
        <translation>Couper/rétablir le son du lecteur audio</translation>
    </message>
    <message>
        <source>Mute Audio Player</source>
        <translation>Couper le son du lecteur audio</translation>
    </message>
    <message>
        <source>Monitor Audio Player</source>
        <translation>Écoute du lecteur audio</translation>
    </message>
    <message>
        <source>ORVIX Link</source>
        <translation>ORVIX Link</translation>
    </message>
    <message>
        <source>ORVIX Link volume</source>
        <translation>Volume d’ORVIX Link</translation>
    </message>
    <message>
        <source>ORVIX Link level meter</source>
        <translation>Indicateur de niveau d’ORVIX Link</translation>
    </message>
    <message>
        <source>Mute/Unmute ORVIX Link source</source>
        <translation>Couper/rétablir le son de la source ORVIX Link</translation>
    </message>
    <message>
        <source>Mute ORVIX Link</source>
        <translation>Couper le son d’ORVIX Link</translation>
    </message>
    <message>
        <source>Monitor ORVIX Link source</source>
        <translation>Écoute de la source ORVIX Link</translation>
    </message>
    <message>
        <source>Monitor ORVIX Link</source>
        <translation>Écoute d’ORVIX Link</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>Diffusion</translation>
    </message>
    <message>
        <source>Streaming volume</source>
        <translation>Volume de diffusion</translation>
    </message>
    <message>
        <source>Streaming level meter</source>
        <translation>Indicateur de niveau de diffusion</translation>
    </message>
    <message>
        <source>Mute/Unmute Stream</source>
        <translation>Couper/rétablir le son du flux</translation>
    </message>
    <message>
        <source>Mute Streaming</source>
        <translation>Couper le son de la diffusion</translation>
    </message>
    <message>
        <source>Monitor Stream</source>
        <translation>Écoute du flux</translation>
    </message>
    <message>
        <source>Monitor Streaming</source>
        <translation>Écoute de la diffusion</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>Recording volume</source>
        <translation>Volume d’enregistrement</translation>
    </message>
    <message>
        <source>Recording level meter</source>
        <translation>Indicateur de niveau d’enregistrement</translation>
    </message>
    <message>
        <source>Mute/Unmute Recording</source>
        <translation>Couper/rétablir le son de l’enregistrement</translation>
    </message>
    <message>
        <source>Mute Recording</source>
        <translation>Couper le son de l’enregistrement</translation>
    </message>
    <message>
        <source>Monitor Recording</source>
        <translation>Écoute de l’enregistrement</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>Écoute</translation>
    </message>
    <message>
        <source>Monitor volume</source>
        <translation>Volume d’écoute</translation>
    </message>
    <message>
        <source>Monitor level meter</source>
        <translation>Indicateur de niveau d’écoute</translation>
    </message>
    <message>
        <source>Mute/Unmute Monitor</source>
        <translation>Couper/rétablir le son de l’écoute</translation>
    </message>
    <message>
        <source>Mute Monitor</source>
        <translation>Couper le son de l’écoute</translation>
    </message>
    <message>
        <source>Master Gain</source>
        <translation>Gain principal</translation>
    </message>
    <message>
        <source>Master volume</source>
        <translation>Volume principal</translation>
    </message>
    <message>
        <source>Master level meter</source>
        <translation>Indicateur de niveau principal</translation>
    </message>
    <message>
        <source>Crossfader</source>
        <translation>Crossfader</translation>
    </message>
    <message>
        <source>Crossfader between input 1 and 2</source>
        <translation>Crossfader entre les entrées 1 et 2</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>ORVIX Link: waiting for a connection</source>
        <translation>ORVIX Link&#xa0;: en attente d’une connexion</translation>
    </message>
    <message>
        <source>ORVIX Link connected</source>
        <translation>ORVIX Link connecté</translation>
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
        <translation>Écoute coupée</translation>
    </message>
    <message>
        <source>The monitor channel is muted.

Unmute the monitor channel now?</source>
        <translation>Le son du canal d’écoute est coupé.

Rétablir le son du canal d’écoute maintenant&#xa0;?</translation>
    </message>
</context>
<context>
    <name>NetworkControl</name>
    <message>
        <source>Network Command Server</source>
        <translation>Serveur de commandes réseau</translation>
    </message>
    <message>
        <source>Network command server bound to port %1 because the port %2 was busy.</source>
        <translation>Le serveur de commandes réseau utilise le port %1, car le port %2 était occupé.</translation>
    </message>
    <message>
        <source>The port %1 is not a valid port number.</source>
        <translation>Le port %1 n’est pas un numéro de port valide.</translation>
    </message>
    <message>
        <source>The network command server could not be started.

%1</source>
        <translation>Le serveur de commandes réseau n’a pas pu être démarré.

%1</translation>
    </message>
</context>
<context>
    <name>NetworkControlSettingsPage</name>
    <message>
        <source>Network Control Settings</source>
        <translation>Paramètres de contrôle réseau</translation>
    </message>
    <message>
        <source>Allow control from</source>
        <translation>Autoriser le contrôle depuis</translation>
    </message>
    <message>
        <source>Control port (UDP)</source>
        <translation>Port de contrôle (UDP)</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Local only</source>
        <translation>Local uniquement</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Réseau</translation>
    </message>
    <message>
        <source>Invalid Port</source>
        <translation>Port non valide</translation>
    </message>
    <message>
        <source>Port must be between 1 and 65535.</source>
        <translation>Le port doit être compris entre 1 et 65535.</translation>
    </message>
</context>
<context>
    <name>NotificationService</name>
    <message>
        <source>Station %1 connected</source>
        <translation>Station %1 connectée</translation>
    </message>
    <message>
        <source>Station connected</source>
        <translation>Station connectée</translation>
    </message>
    <message>
        <source>Station %1 disconnected</source>
        <translation>Station %1 déconnectée</translation>
    </message>
    <message>
        <source>Station disconnected</source>
        <translation>Station déconnectée</translation>
    </message>
    <message>
        <source>Recording started</source>
        <translation>Enregistrement démarré</translation>
    </message>
    <message>
        <source>Recording stopped</source>
        <translation>Enregistrement arrêté</translation>
    </message>
    <message>
        <source>Recording file split</source>
        <translation>Fichier d’enregistrement découpé</translation>
    </message>
    <message>
        <source>Silence detected</source>
        <translation>Silence détecté</translation>
    </message>
    <message>
        <source>Signal detected</source>
        <translation>Signal détecté</translation>
    </message>
    <message>
        <source>Song updated to %1</source>
        <translation>Titre mis à jour&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>NotificationSettingsPage</name>
    <message>
        <source>Notification Settings</source>
        <translation>Paramètres des notifications</translation>
    </message>
    <message>
        <source>The following variables are supported for subject, message and URL:</source>
        <translation>Les variables suivantes sont prises en charge pour l’objet, le message et l’URL&#xa0;:</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notifications</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Email Settings</source>
        <translation>Paramètres e-mail</translation>
    </message>
    <message>
        <source>Mail server</source>
        <translation>Serveur de messagerie</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Use SSL/TLS</source>
        <translation>Utiliser SSL/TLS</translation>
    </message>
    <message>
        <source>User (optional)</source>
        <translation>Utilisateur (facultatif)</translation>
    </message>
    <message>
        <source>Password (optional)</source>
        <translation>Mot de passe (facultatif)</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>To</source>
        <translation>À</translation>
    </message>
    <message>
        <source> Send Test Mail</source>
        <translation> Envoyer un e-mail de test</translation>
    </message>
    <message>
        <source>Send test mail</source>
        <translation>Envoyer un e-mail de test</translation>
    </message>
    <message>
        <source>Email text</source>
        <translation>Texte de l’e-mail</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Objet</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Send Email when...</source>
        <translation>Envoyer un e-mail quand...</translation>
    </message>
    <message>
        <source>station connected</source>
        <translation>une station se connecte</translation>
    </message>
    <message>
        <source>Send email when station connected</source>
        <translation>Envoyer un e-mail quand une station se connecte</translation>
    </message>
    <message>
        <source>station disconnected</source>
        <translation>une station se déconnecte</translation>
    </message>
    <message>
        <source>Send email when station disconnected</source>
        <translation>Envoyer un e-mail quand une station se déconnecte</translation>
    </message>
    <message>
        <source>recording started</source>
        <translation>l’enregistrement démarre</translation>
    </message>
    <message>
        <source>Send email when recording started</source>
        <translation>Envoyer un e-mail quand l’enregistrement démarre</translation>
    </message>
    <message>
        <source>recording stopped</source>
        <translation>l’enregistrement s’arrête</translation>
    </message>
    <message>
        <source>Send email when recording stopped</source>
        <translation>Envoyer un e-mail quand l’enregistrement s’arrête</translation>
    </message>
    <message>
        <source>recording file split</source>
        <translation>le fichier d’enregistrement est découpé</translation>
    </message>
    <message>
        <source>Send email when recording file split</source>
        <translation>Envoyer un e-mail quand le fichier d’enregistrement est découpé</translation>
    </message>
    <message>
        <source>song updated</source>
        <translation>le titre est mis à jour</translation>
    </message>
    <message>
        <source>Send email when song updated</source>
        <translation>Envoyer un e-mail quand le titre est mis à jour</translation>
    </message>
    <message>
        <source>signal detected</source>
        <translation>un signal est détecté</translation>
    </message>
    <message>
        <source>Send email when signal detected</source>
        <translation>Envoyer un e-mail quand un signal est détecté</translation>
    </message>
    <message>
        <source>silence detected</source>
        <translation>un silence est détecté</translation>
    </message>
    <message>
        <source>Send email when silence detected</source>
        <translation>Envoyer un e-mail quand un silence est détecté</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>URL settings</source>
        <translation>Paramètres d’URL</translation>
    </message>
    <message>
        <source>HTTP method</source>
        <translation>Méthode HTTP</translation>
    </message>
    <message>
        <source>Open a URL when...</source>
        <translation>Ouvrir une URL quand...</translation>
    </message>
    <message>
        <source>Open URL when station connected</source>
        <translation>Ouvrir une URL quand une station se connecte</translation>
    </message>
    <message>
        <source>URL for station connected</source>
        <translation>URL pour la connexion d’une station</translation>
    </message>
    <message>
        <source> Test URL</source>
        <translation> Tester l’URL</translation>
    </message>
    <message>
        <source>Test URL for station connected</source>
        <translation>Tester l’URL pour la connexion d’une station</translation>
    </message>
    <message>
        <source>Open URL when station disconnected</source>
        <translation>Ouvrir une URL quand une station se déconnecte</translation>
    </message>
    <message>
        <source>URL for station disconnected</source>
        <translation>URL pour la déconnexion d’une station</translation>
    </message>
    <message>
        <source>Test URL for station disconnected</source>
        <translation>Tester l’URL pour la déconnexion d’une station</translation>
    </message>
    <message>
        <source>Open URL when recording started</source>
        <translation>Ouvrir une URL quand l’enregistrement démarre</translation>
    </message>
    <message>
        <source>URL for recording started</source>
        <translation>URL pour le démarrage de l’enregistrement</translation>
    </message>
    <message>
        <source>Test URL for recording started</source>
        <translation>Tester l’URL pour le démarrage de l’enregistrement</translation>
    </message>
    <message>
        <source>Open URL when recording stopped</source>
        <translation>Ouvrir une URL quand l’enregistrement s’arrête</translation>
    </message>
    <message>
        <source>URL for recording stopped</source>
        <translation>URL pour l’arrêt de l’enregistrement</translation>
    </message>
    <message>
        <source>Test URL for recording stopped</source>
        <translation>Tester l’URL pour l’arrêt de l’enregistrement</translation>
    </message>
    <message>
        <source>Open URL when recording file split</source>
        <translation>Ouvrir une URL quand le fichier d’enregistrement est découpé</translation>
    </message>
    <message>
        <source>URL for recording file split</source>
        <translation>URL pour le découpage du fichier d’enregistrement</translation>
    </message>
    <message>
        <source>Test URL for recording file split</source>
        <translation>Tester l’URL pour le découpage du fichier d’enregistrement</translation>
    </message>
    <message>
        <source>Open URL when song updated</source>
        <translation>Ouvrir une URL quand le titre est mis à jour</translation>
    </message>
    <message>
        <source>URL for song updated</source>
        <translation>URL pour la mise à jour du titre</translation>
    </message>
    <message>
        <source>Test URL for song updated</source>
        <translation>Tester l’URL pour la mise à jour du titre</translation>
    </message>
    <message>
        <source>Open URL when silence detected</source>
        <translation>Ouvrir une URL quand un silence est détecté</translation>
    </message>
    <message>
        <source>URL for silence detected</source>
        <translation>URL pour la détection d’un silence</translation>
    </message>
    <message>
        <source>Test URL for silence detected</source>
        <translation>Tester l’URL pour la détection d’un silence</translation>
    </message>
    <message>
        <source>Open URL when signal detected</source>
        <translation>Ouvrir une URL quand un signal est détecté</translation>
    </message>
    <message>
        <source>URL for signal detected</source>
        <translation>URL pour la détection d’un signal</translation>
    </message>
    <message>
        <source>Test URL for signal detected</source>
        <translation>Tester l’URL pour la détection d’un signal</translation>
    </message>
    <message>
        <source>Open URL when %1 is enabled but no URL is set.
Please enter a valid URL or disable the feature.</source>
        <translation>«&#xa0;Ouvrir une URL quand %1&#xa0;» est activé, mais aucune URL n’est définie.
Saisissez une URL valide ou désactivez la fonction.</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>une station se connecte</translation>
    </message>
    <message>
        <source>disconnected</source>
        <translation>une station se déconnecte</translation>
    </message>
    <message>
        <source>Missing URL</source>
        <translation>URL manquante</translation>
    </message>
    <message>
        <source>Test URL</source>
        <translation>Tester l’URL</translation>
    </message>
    <message>
        <source>A test URL request is already in progress.
Please wait for it to complete before sending another request.</source>
        <translation>Une requête de test d’URL est déjà en cours.
Attendez qu’elle se termine avant d’envoyer une autre requête.</translation>
    </message>
    <message>
        <source>Testing...</source>
        <translation>Test en cours...</translation>
    </message>
    <message>
        <source>Test URL request sent successfully.
</source>
        <translation>Requête de test d’URL envoyée avec succès.
</translation>
    </message>
    <message>
        <source>Test URL request failed.

%1</source>
        <translation>Échec de la requête de test d’URL.

%1</translation>
    </message>
    <message>
        <source>Missing Mail Server</source>
        <translation>Serveur de messagerie manquant</translation>
    </message>
    <message>
        <source>Please enter a Mail server address.</source>
        <translation>Saisissez l’adresse d’un serveur de messagerie.</translation>
    </message>
    <message>
        <source>Missing From Address</source>
        <translation>Adresse de l’expéditeur manquante</translation>
    </message>
    <message>
        <source>Please enter a sender (From) email address.</source>
        <translation>Saisissez l’adresse e-mail de l’expéditeur (De).</translation>
    </message>
    <message>
        <source>Missing To Address</source>
        <translation>Adresse du destinataire manquante</translation>
    </message>
    <message>
        <source>Please enter a recipient (To) email address.</source>
        <translation>Saisissez l’adresse e-mail du destinataire (À).</translation>
    </message>
    <message>
        <source>Invalid Port</source>
        <translation>Port non valide</translation>
    </message>
    <message>
        <source>Port must be between 1 and 65535.</source>
        <translation>Le port doit être compris entre 1 et 65535.</translation>
    </message>
    <message>
        <source>Invalid email address</source>
        <translation>Adresse e-mail non valide</translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation>Saisissez une adresse e-mail valide.</translation>
    </message>
    <message>
        <source>Send Test Mail</source>
        <translation>Envoyer un e-mail de test</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>Envoi...</translation>
    </message>
    <message>
        <source>Email sent</source>
        <translation>E-mail envoyé</translation>
    </message>
    <message>
        <source>Success!

Email sent successfully.</source>
        <translation>Succès&#xa0;!

L’e-mail a bien été envoyé.</translation>
    </message>
    <message>
        <source>Email sending failed</source>
        <translation>Échec de l’envoi de l’e-mail</translation>
    </message>
    <message>
        <source>Failed!

Email sending failed:

%1</source>
        <translation>Échec&#xa0;!

L’envoi de l’e-mail a échoué&#xa0;:

%1</translation>
    </message>
</context>
<context>
    <name>OrvixSrtStreamer</name>
    <message>
        <source>the receiver holds this address back after wrong passwords from it</source>
        <translation>le récepteur bloque provisoirement cette adresse après des mots de passe erronés venant d’elle</translation>
    </message>
    <message>
        <source>the receiver is busy with other callers</source>
        <translation>le récepteur est occupé par d’autres connexions</translation>
    </message>
</context>
<context>
    <name>PasswordDialog</name>
    <message>
        <source>The password file cannot be read, so no password can be accepted. Please check the permissions for:
%1</source>
        <translation>Le fichier de mot de passe est illisible, aucun mot de passe ne peut donc être accepté. Vérifiez les autorisations de&#xa0;:
%1</translation>
    </message>
    <message>
        <source>Password Required</source>
        <translation>Mot de passe requis</translation>
    </message>
    <message>
        <source>Enter password:</source>
        <translation>Saisissez le mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Unlock settings:</source>
        <translation>Déverrouiller les paramètres&#xa0;:</translation>
    </message>
    <message>
        <source>This Time Only</source>
        <translation>Cette fois seulement</translation>
    </message>
    <message>
        <source>For 5 Minutes</source>
        <translation>Pendant 5 minutes</translation>
    </message>
    <message>
        <source>Until App Restart</source>
        <translation>Jusqu’au redémarrage de l’application</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Incorrect password. Please try again.</source>
        <translation>Mot de passe incorrect. Réessayez.</translation>
    </message>
    <message>
        <source>Incorrect password.</source>
        <translation>Mot de passe incorrect.</translation>
    </message>
</context>
<context>
    <name>PlayerSettingsPage</name>
    <message>
        <source>Audio Player Settings</source>
        <translation>Paramètres du lecteur audio</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Bibliothèque</translation>
    </message>
    <message>
        <source>Library folder:</source>
        <translation>Dossier de la bibliothèque&#xa0;:</translation>
    </message>
    <message>
        <source>Library folder path</source>
        <translation>Chemin du dossier de la bibliothèque</translation>
    </message>
    <message>
        <source>Default library folder</source>
        <translation>Dossier de bibliothèque par défaut</translation>
    </message>
    <message>
        <source>Change...</source>
        <translation>Modifier...</translation>
    </message>
    <message>
        <source>Choose another library folder</source>
        <translation>Choisir un autre dossier de bibliothèque</translation>
    </message>
    <message>
        <source>Change library folder</source>
        <translation>Modifier le dossier de la bibliothèque</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Open library folder</source>
        <translation>Ouvrir le dossier de la bibliothèque</translation>
    </message>
    <message>
        <source>Reset to Default</source>
        <translation>Rétablir la valeur par défaut</translation>
    </message>
    <message>
        <source>Reset the library folder to the default location</source>
        <translation>Rétablir l’emplacement par défaut du dossier de la bibliothèque</translation>
    </message>
    <message>
        <source>Clean Up...</source>
        <translation>Nettoyer...</translation>
    </message>
    <message>
        <source>Delete the files ORVIX copied into the library folder that the library no longer uses. Other files in the folder are not touched.</source>
        <translation>Supprimer les fichiers copiés par ORVIX dans le dossier de la bibliothèque que la bibliothèque n’utilise plus. Les autres fichiers du dossier ne sont pas touchés.</translation>
    </message>
    <message>
        <source>No library loaded</source>
        <translation>Aucune bibliothèque chargée</translation>
    </message>
    <message>
        <source>Adding Files</source>
        <translation>Ajout de fichiers</translation>
    </message>
    <message>
        <source>Copy added files into the library folder</source>
        <translation>Copier les fichiers ajoutés dans le dossier de la bibliothèque</translation>
    </message>
    <message>
        <source>Play files from their original location</source>
        <translation>Lire les fichiers depuis leur emplacement d’origine</translation>
    </message>
    <message>
        <source>Shows</source>
        <translation>Émissions</translation>
    </message>
    <message>
        <source>Shows folder:</source>
        <translation>Dossier des émissions&#xa0;:</translation>
    </message>
    <message>
        <source>Shows folder path</source>
        <translation>Chemin du dossier des émissions</translation>
    </message>
    <message>
        <source>Choose another shows folder</source>
        <translation>Choisir un autre dossier des émissions</translation>
    </message>
    <message>
        <source>Change shows folder</source>
        <translation>Modifier le dossier des émissions</translation>
    </message>
    <message>
        <source>Open shows folder</source>
        <translation>Ouvrir le dossier des émissions</translation>
    </message>
    <message>
        <source>Reset the shows folder to the default location</source>
        <translation>Rétablir l’emplacement par défaut du dossier des émissions</translation>
    </message>
    <message>
        <source>Reset shows folder to default</source>
        <translation>Rétablir le dossier des émissions par défaut</translation>
    </message>
    <message>
        <source>&quot;Load Show&quot; and &quot;Save Show As&quot; open in this folder. ORVIX Remote offers the shows that are saved in it.</source>
        <translation>«&#xa0;Charger une émission&#xa0;» et «&#xa0;Enregistrer l’émission sous&#xa0;» s’ouvrent dans ce dossier. ORVIX Remote propose les émissions qui y sont enregistrées.</translation>
    </message>
    <message>
        <source>Loudness Normalization</source>
        <translation>Normalisation du volume sonore</translation>
    </message>
    <message>
        <source>Normalize playback loudness</source>
        <translation>Normaliser le volume sonore de lecture</translation>
    </message>
    <message>
        <source>Play every track at a consistent perceived loudness</source>
        <translation>Lire chaque piste avec un volume sonore perçu constant</translation>
    </message>
    <message>
        <source>Target loudness</source>
        <translation>Volume sonore cible</translation>
    </message>
    <message>
        <source> LUFS</source>
        <translation> LUFS</translation>
    </message>
    <message>
        <source>Target integrated loudness in LUFS</source>
        <translation>Volume sonore intégré cible en LUFS</translation>
    </message>
    <message>
        <source>True-peak ceiling</source>
        <translation>Plafond true peak</translation>
    </message>
    <message>
        <source> dBTP</source>
        <translation> dBTP</translation>
    </message>
    <message>
        <source>The boosted signal&apos;s true-peak level is never allowed to exceed this ceiling, so normalization never introduces clipping</source>
        <translation>Le niveau true peak du signal amplifié ne peut jamais dépasser ce plafond, la normalisation n’introduit donc jamais d’écrêtage</translation>
    </message>
    <message>
        <source>Maximum boost</source>
        <translation>Amplification maximale</translation>
    </message>
    <message>
        <source> dB</source>
        <translation> dB</translation>
    </message>
    <message>
        <source>Sanity cap on how much gain normalization may add to a very quiet track</source>
        <translation>Limite de sécurité du gain que la normalisation peut ajouter à une piste très faible</translation>
    </message>
    <message>
        <source>Progress of the ongoing bulk loudness analysis</source>
        <translation>Progression de l’analyse groupée du volume sonore en cours</translation>
    </message>
    <message>
        <source>Loudness analysis progress</source>
        <translation>Progression de l’analyse du volume sonore</translation>
    </message>
    <message>
        <source>Analyze tracks now</source>
        <translation>Analyser les pistes maintenant</translation>
    </message>
    <message>
        <source>Measure every unmeasured track&apos;s loudness now</source>
        <translation>Mesurer maintenant le volume sonore de chaque piste non mesurée</translation>
    </message>
    <message>
        <source>0 of 0 tracks analyzed</source>
        <translation>0 piste analysée sur 0</translation>
    </message>
    <message>
        <source>Silence Skipping</source>
        <translation>Saut des silences</translation>
    </message>
    <message>
        <source>Start deck playback at Start cue point</source>
        <translation>Démarrer la lecture de la platine au repère de début</translation>
    </message>
    <message>
        <source>Enable to start deck playback at the automatically detected Start Cue Point</source>
        <translation>Activer pour démarrer la lecture de la platine au repère de début détecté automatiquement</translation>
    </message>
    <message>
        <source>Stop deck playback at End cue point</source>
        <translation>Arrêter la lecture de la platine au repère de fin</translation>
    </message>
    <message>
        <source>Enable to stop deck playback at the automatically detected End Cue Point</source>
        <translation>Activer pour arrêter la lecture de la platine au repère de fin détecté automatiquement</translation>
    </message>
    <message>
        <source>Start sound board pads at Start cue point</source>
        <translation>Démarrer les pads du cartouchier au repère de début</translation>
    </message>
    <message>
        <source>Enable to start the sound board pads at the automatically detected Start Cue Point. A pad cannot be played while its cue points are being detected.</source>
        <translation>Activer pour démarrer les pads du cartouchier au repère de début détecté automatiquement. Un pad ne peut pas être lu pendant la détection de ses repères.</translation>
    </message>
    <message>
        <source>Stop sound board pads at End cue point</source>
        <translation>Arrêter les pads du cartouchier au repère de fin</translation>
    </message>
    <message>
        <source>Enable to stop the sound board pads at the automatically detected End Cue Point. A pad cannot be played while its cue points are being detected.</source>
        <translation>Activer pour arrêter les pads du cartouchier au repère de fin détecté automatiquement. Un pad ne peut pas être lu pendant la détection de ses repères.</translation>
    </message>
    <message>
        <source>Detection threshold</source>
        <translation>Seuil de détection</translation>
    </message>
    <message>
        <source> dBFS</source>
        <translation> dBFS</translation>
    </message>
    <message>
        <source>Used for every track loaded from now on</source>
        <translation>Utilisé pour chaque piste chargée à partir de maintenant</translation>
    </message>
    <message>
        <source>Update Loaded Tracks</source>
        <translation>Mettre à jour les pistes chargées</translation>
    </message>
    <message>
        <source>Detect the Start and End cue points of the tracks on the decks and sound board pads again with this threshold</source>
        <translation>Détecter à nouveau avec ce seuil les repères de début et de fin des pistes des platines et des pads du cartouchier</translation>
    </message>
    <message>
        <source>Reset All Start / End Cue Points to Automatic</source>
        <translation>Remettre tous les repères de début / fin en automatique</translation>
    </message>
    <message>
        <source>Let ORVIX detect the Start and End cue points of every track in the library again, including the ones you moved by hand</source>
        <translation>Laisser ORVIX détecter à nouveau les repères de début et de fin de chaque piste de la bibliothèque, y compris ceux que vous avez déplacés à la main</translation>
    </message>
    <message>
        <source>Network Stream Metadata</source>
        <translation>Métadonnées des flux réseau</translation>
    </message>
    <message>
        <source>Legacy metadata encoding</source>
        <translation>Encodage hérité des métadonnées</translation>
    </message>
    <message>
        <source>Encoding used to decode a network stream&apos;s metadata (e.g. the current song title) when it is not valid UTF-8</source>
        <translation>Encodage utilisé pour décoder les métadonnées d’un flux réseau (par ex. le titre en cours) lorsqu’elles ne sont pas en UTF-8 valide</translation>
    </message>
    <message>
        <source>Most stations send stream titles as UTF-8 and are unaffected by this setting. It is only used as a fallback when a station&apos;s metadata is not valid UTF-8 - pick the encoding matching the station&apos;s language if you see garbled text (e.g. question marks) in the title.</source>
        <translation>La plupart des stations envoient les titres en UTF-8 et ne sont pas concernées par ce réglage. Il ne sert que de solution de repli lorsque les métadonnées d’une station ne sont pas en UTF-8 valide&#xa0;: choisissez l’encodage correspondant à la langue de la station si le titre s’affiche de façon illisible (par ex. avec des points d’interrogation).</translation>
    </message>
    <message>
        <source>Western European (Windows-1252)</source>
        <translation>Europe occidentale (Windows-1252)</translation>
    </message>
    <message>
        <source>Cyrillic (Windows-1251)</source>
        <translation>Cyrillique (Windows-1251)</translation>
    </message>
    <message>
        <source>Greek (Windows-1253)</source>
        <translation>Grec (Windows-1253)</translation>
    </message>
    <message>
        <source>Central European (Windows-1250)</source>
        <translation>Europe centrale (Windows-1250)</translation>
    </message>
    <message>
        <source>Turkish (Windows-1254)</source>
        <translation>Turc (Windows-1254)</translation>
    </message>
    <message>
        <source>Baltic (Windows-1257)</source>
        <translation>Balte (Windows-1257)</translation>
    </message>
    <message>
        <source>Arabic (Windows-1256)</source>
        <translation>Arabe (Windows-1256)</translation>
    </message>
    <message>
        <source>Hebrew (Windows-1255)</source>
        <translation>Hébreu (Windows-1255)</translation>
    </message>
    <message>
        <source>Thai (Windows-874)</source>
        <translation>Thaï (Windows-874)</translation>
    </message>
    <message>
        <source>Analyze Loudness</source>
        <translation>Analyser le volume sonore</translation>
    </message>
    <message>
        <source>All tracks are already analyzed.</source>
        <translation>Toutes les pistes sont déjà analysées.</translation>
    </message>
    <message>
        <source>Reset All Start / End Cue Points</source>
        <translation>Réinitialiser tous les repères de début / fin</translation>
    </message>
    <message>
        <source>Your library is empty.</source>
        <translation>Votre bibliothèque est vide.</translation>
    </message>
    <message>
        <source>The Start and End cue points of every track in your library will be detected again the next time the track is loaded, with the current detection threshold. This includes the Start and End cue points you moved by hand, so those changes will be lost.

This cannot be undone. Continue?</source>
        <translation>Les repères de début et de fin de chaque piste de votre bibliothèque seront de nouveau détectés au prochain chargement de la piste, avec le seuil de détection actuel. Cela inclut les repères de début et de fin que vous avez déplacés à la main&#xa0;: ces modifications seront perdues.

Cette opération est irréversible. Continuer&#xa0;?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Added files stay where they are and are played from there, using no extra disk space. They must stay available, e.g. their drive must be connected. If files move, the audio library shows a notice where you can locate them. Tracks already in the library are not changed.</source>
        <translation>Les fichiers ajoutés restent à leur emplacement et sont lus depuis celui-ci, sans espace disque supplémentaire. Ils doivent rester disponibles, par ex. leur disque doit être connecté. Si des fichiers sont déplacés, la bibliothèque audio affiche un avis permettant de les localiser. Les pistes déjà présentes dans la bibliothèque ne sont pas modifiées.</translation>
    </message>
    <message>
        <source>Added files are copied into the library folder. Moving, renaming or deleting the original files does not affect the library, but the copies use additional disk space. Tracks already in the library are not changed.</source>
        <translation>Les fichiers ajoutés sont copiés dans le dossier de la bibliothèque. Déplacer, renommer ou supprimer les fichiers d’origine n’affecte pas la bibliothèque, mais les copies occupent de l’espace disque supplémentaire. Les pistes déjà présentes dans la bibliothèque ne sont pas modifiées.</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>Ko</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>Go</translation>
    </message>
    <message>
        <source>No library created yet</source>
        <translation>Aucune bibliothèque créée pour l’instant</translation>
    </message>
    <message>
        <source>ORVIX will switch to the library in:
%1</source>
        <translation>ORVIX va passer à la bibliothèque située dans&#xa0;:
%1</translation>
    </message>
    <message>
        <source>ORVIX will start a new, empty library in:
%1</source>
        <translation>ORVIX va démarrer une nouvelle bibliothèque vide dans&#xa0;:
%1</translation>
    </message>
    <message>
        <source>Your current library is not changed. To return to it, select its folder again:
%1</source>
        <translation>Votre bibliothèque actuelle n’est pas modifiée. Pour y revenir, sélectionnez à nouveau son dossier&#xa0;:
%1</translation>
    </message>
    <message>
        <source>ORVIX will copy added files into:
%1</source>
        <translation>ORVIX copiera les fichiers ajoutés dans&#xa0;:
%1</translation>
    </message>
    <message>
        <source>This instance keeps its library database in its instance folder:
%1
Only the folder of the copied files changes; files already copied stay in:
%2</source>
        <translation>Cette instance conserve la base de données de sa bibliothèque dans son dossier d’instance&#xa0;:
%1
Seul le dossier des fichiers copiés change&#xa0;; les fichiers déjà copiés restent dans&#xa0;:
%2</translation>
    </message>
    <message>
        <source>The Show List and the Sound Board pads belong to the current library and will be emptied. Save your show first if you want to keep it.</source>
        <translation>Le conducteur et les pads du cartouchier appartiennent à la bibliothèque actuelle et seront vidés. Enregistrez d’abord votre émission si vous voulez la conserver.</translation>
    </message>
    <message>
        <source>Change Library Folder</source>
        <translation>Modifier le dossier de la bibliothèque</translation>
    </message>
    <message>
        <source>Select Library Folder</source>
        <translation>Sélectionner le dossier de la bibliothèque</translation>
    </message>
    <message>
        <source>%1 already contains other files.

The library folder is ORVIX&apos;s own folder, it should not be your music collection. To play your music from where it is, select &quot;Play files from their original location&quot; and add it with Audio Library &gt; Add Folder... instead.

Use this folder as library folder anyway?</source>
        <translation>%1 contient déjà d’autres fichiers.

Le dossier de la bibliothèque est le dossier propre à ORVIX, il ne doit pas être votre collection musicale. Pour lire votre musique depuis son emplacement, sélectionnez plutôt «&#xa0;Lire les fichiers depuis leur emplacement d’origine&#xa0;» et ajoutez-la avec Bibliothèque audio &gt; Ajouter un dossier....

Utiliser quand même ce dossier comme dossier de la bibliothèque&#xa0;?</translation>
    </message>
    <message>
        <source>Clean Up Library Folder</source>
        <translation>Nettoyer le dossier de la bibliothèque</translation>
    </message>
    <message>
        <source>This will delete the files ORVIX copied into the library folder that the current library no longer uses. Other files in the folder are not touched.

If another ORVIX library uses the same library folder, nothing is deleted: its tracks may rely on these files.

Delete files?</source>
        <translation>Les fichiers copiés par ORVIX dans le dossier de la bibliothèque que la bibliothèque actuelle n’utilise plus vont être supprimés. Les autres fichiers du dossier ne sont pas touchés.

Si une autre bibliothèque ORVIX utilise le même dossier de bibliothèque, rien n’est supprimé&#xa0;: ses pistes peuvent dépendre de ces fichiers.

Supprimer les fichiers&#xa0;?</translation>
    </message>
    <message>
        <source>Could not open the library database.</source>
        <translation>Impossible d’ouvrir la base de données de la bibliothèque.</translation>
    </message>
    <message>
        <source>Cleanup failed.</source>
        <translation>Échec du nettoyage.</translation>
    </message>
    <message>
        <source> KB</source>
        <translation> Ko</translation>
    </message>
    <message>
        <source> MB</source>
        <translation> Mo</translation>
    </message>
    <message>
        <source> GB</source>
        <translation> Go</translation>
    </message>
    <message numerus="yes">
        <source>Removed %n orphaned file(s), freed %1.</source>
        <translation>
            <numerusform>%n fichier orphelin supprimé, %1 libéré(s).</numerusform>
            <numerusform>%n fichiers orphelins supprimés, %1 libéré(s).</numerusform>
        </translation>
    </message>
    <message>
        <source>Select Shows Folder</source>
        <translation>Sélectionner le dossier des émissions</translation>
    </message>
    <message>
        <source>Analyze Loudness Now?</source>
        <translation>Analyser le volume sonore maintenant&#xa0;?</translation>
    </message>
    <message>
        <source>Normalization needs each track&apos;s loudness measured first.
Analyze all tracks now, or measure them as they are loaded?</source>
        <translation>La normalisation nécessite de mesurer d’abord le volume sonore de chaque piste.
Analyser toutes les pistes maintenant ou les mesurer lors de leur chargement&#xa0;?</translation>
    </message>
    <message>
        <source>Analyze Now</source>
        <translation>Analyser maintenant</translation>
    </message>
    <message>
        <source>Measure When Loaded</source>
        <translation>Mesurer au chargement</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n track(s) analyzed</source>
        <translation>
            <numerusform>%1 sur %n piste analysée</numerusform>
            <numerusform>%1 sur %n pistes analysées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n track(s).</source>
        <translation>
            <numerusform>%n piste.</numerusform>
            <numerusform>%n pistes.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of them played from their original location.</source>
        <translation>
            <numerusform>%n d’entre elles est lue depuis son emplacement d’origine.</numerusform>
            <numerusform>%n d’entre elles sont lues depuis leur emplacement d’origine.</numerusform>
        </translation>
    </message>
    <message>
        <source>Copied files: %1</source>
        <translation>Fichiers copiés&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>PlayerWindow</name>
    <message>
        <source>ORVIX Audio Player</source>
        <translation>Lecteur audio ORVIX</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>Open Player Settings</source>
        <translation>Ouvrir les paramètres du lecteur</translation>
    </message>
    <message>
        <source>Ctrl+,</source>
        <translation>Ctrl+,</translation>
    </message>
    <message>
        <source>Show/hide the Main Control bar</source>
        <translation>Afficher/masquer la barre de contrôle principal</translation>
    </message>
    <message>
        <source>Show the Audio Mixer as a dock inside the Audio Player. Uncheck to use the mixer as a separate window.</source>
        <translation>Afficher le mixeur audio ancré dans le lecteur audio. Décochez pour utiliser le mixeur dans une fenêtre séparée.</translation>
    </message>
    <message>
        <source>[Unresolved]</source>
        <translation>[Non résolu]</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>Fichier introuvable&#xa0;: %1</translation>
    </message>
    <message>
        <source>Added &quot;%1&quot; to Show List.</source>
        <translation>«&#xa0;%1&#xa0;» ajouté au conducteur.</translation>
    </message>
    <message numerus="yes">
        <source>Added %n track(s) to Show List.</source>
        <translation>
            <numerusform>%n piste ajoutée au conducteur.</numerusform>
            <numerusform>%n pistes ajoutées au conducteur.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Removed %n track(s) from Show List.</source>
        <translation>
            <numerusform>%n piste retirée du conducteur.</numerusform>
            <numerusform>%n pistes retirées du conducteur.</numerusform>
        </translation>
    </message>
    <message>
        <source>Deck A</source>
        <translation>Platine A</translation>
    </message>
    <message>
        <source>Deck B</source>
        <translation>Platine B</translation>
    </message>
    <message>
        <source>Crossfader</source>
        <translation>Crossfader</translation>
    </message>
    <message>
        <source>Audio Library</source>
        <translation>Bibliothèque audio</translation>
    </message>
    <message>
        <source>Show List</source>
        <translation>Conducteur</translation>
    </message>
    <message>
        <source>Sound Board</source>
        <translation>Cartouchier</translation>
    </message>
    <message>
        <source>Main Control</source>
        <translation>Contrôle principal</translation>
    </message>
    <message>
        <source>Mixer</source>
        <translation>Mixeur</translation>
    </message>
    <message>
        <source>Analyzing waveform for &quot;%1&quot; (%2) ...</source>
        <translation>Analyse de la forme d’onde de «&#xa0;%1&#xa0;» (%2) ...</translation>
    </message>
    <message>
        <source>Waveform analysis for &quot;%1&quot; (%2) ... completed.</source>
        <translation>Analyse de la forme d’onde de «&#xa0;%1&#xa0;» (%2) ... terminée.</translation>
    </message>
    <message>
        <source>Waveform analysis for &quot;%1&quot; (%2) ... failed.</source>
        <translation>Analyse de la forme d’onde de «&#xa0;%1&#xa0;» (%2) ... échec.</translation>
    </message>
    <message>
        <source>The settings could not be saved.</source>
        <translation>Les paramètres n’ont pas pu être enregistrés.</translation>
    </message>
    <message>
        <source>Show List — %1</source>
        <translation>Conducteur — %1</translation>
    </message>
    <message>
        <source>Add Files...</source>
        <translation>Ajouter des fichiers...</translation>
    </message>
    <message>
        <source>Add Folder...</source>
        <translation>Ajouter un dossier...</translation>
    </message>
    <message>
        <source>Add Playlist (M3U)...</source>
        <translation>Ajouter une liste de lecture (M3U)...</translation>
    </message>
    <message>
        <source>Add URL...</source>
        <translation>Ajouter une URL...</translation>
    </message>
    <message>
        <source>Copy All Files into Library...</source>
        <translation>Copier tous les fichiers dans la bibliothèque...</translation>
    </message>
    <message>
        <source>Clear Library</source>
        <translation>Vider la bibliothèque</translation>
    </message>
    <message>
        <source>Unsaved Show Changes</source>
        <translation>Modifications non enregistrées de l’émission</translation>
    </message>
    <message>
        <source>The library folder has changed. The show &quot;%1&quot; has unsaved changes that will be cleared from the Show List. Do you want to save them?</source>
        <translation>Le dossier de la bibliothèque a changé. L’émission «&#xa0;%1&#xa0;» contient des modifications non enregistrées qui seront effacées du conducteur. Voulez-vous les enregistrer&#xa0;?</translation>
    </message>
    <message>
        <source>The unsaved Show List could not be kept: %1</source>
        <translation>Le conducteur non enregistré n’a pas pu être conservé&#xa0;: %1</translation>
    </message>
    <message>
        <source>The unsaved Show List was kept as %1.</source>
        <translation>Le conducteur non enregistré a été conservé sous %1.</translation>
    </message>
    <message>
        <source>The file is too large to be a show.</source>
        <translation>Le fichier est trop volumineux pour être une émission.</translation>
    </message>
    <message>
        <source>The show could not be autosaved: %1</source>
        <translation>L’émission n’a pas pu être enregistrée automatiquement&#xa0;: %1</translation>
    </message>
    <message>
        <source>the autosave file could not be read and is kept as it is.</source>
        <translation>le fichier d’enregistrement automatique est illisible et est conservé tel quel.</translation>
    </message>
    <message>
        <source>The autosaved show could not be read. It was kept as %1.</source>
        <translation>L’émission enregistrée automatiquement est illisible. Elle a été conservée sous %1.</translation>
    </message>
    <message>
        <source>The autosaved show could not be read. It is left untouched.</source>
        <translation>L’émission enregistrée automatiquement est illisible. Elle n’a pas été modifiée.</translation>
    </message>
    <message>
        <source>The show could not be loaded: %1</source>
        <translation>L’émission n’a pas pu être chargée&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>Show list loaded: %n track(s).</source>
        <translation>
            <numerusform>Conducteur chargé&#xa0;: %n piste.</numerusform>
            <numerusform>Conducteur chargé&#xa0;: %n pistes.</numerusform>
        </translation>
    </message>
    <message>
        <source>The show &quot;%1&quot; has unsaved changes. Do you want to save them?</source>
        <translation>L’émission «&#xa0;%1&#xa0;» contient des modifications non enregistrées. Voulez-vous les enregistrer&#xa0;?</translation>
    </message>
    <message>
        <source>The show could not be saved to %1: %2</source>
        <translation>L’émission n’a pas pu être enregistrée dans %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Show list saved to: %1</source>
        <translation>Conducteur enregistré dans&#xa0;: %1</translation>
    </message>
    <message>
        <source>Save Show List</source>
        <translation>Enregistrer le conducteur</translation>
    </message>
    <message>
        <source>ORVIX Show Files (*.ovs)</source>
        <translation>Fichiers d’émission ORVIX (*.ovs)</translation>
    </message>
    <message>
        <source>New show created.</source>
        <translation>Nouvelle émission créée.</translation>
    </message>
    <message>
        <source>Load Show List</source>
        <translation>Charger un conducteur</translation>
    </message>
    <message>
        <source>ORVIX Show Files (*.ovs *.orvixshow)</source>
        <translation>Fichiers d’émission ORVIX (*.ovs *.orvixshow)</translation>
    </message>
    <message>
        <source>The show could not be loaded:
%1</source>
        <translation>L’émission n’a pas pu être chargée&#xa0;:
%1</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Paramètres</translation>
    </message>
    <message>
        <source>&amp;Lock Layout</source>
        <translation>&amp;Verrouiller la disposition</translation>
    </message>
    <message>
        <source>&amp;Reset Layout</source>
        <translation>&amp;Réinitialiser la disposition</translation>
    </message>
    <message>
        <source>&amp;Player settings</source>
        <translation>&amp;Paramètres du lecteur</translation>
    </message>
    <message>
        <source>Show Main &amp;Control</source>
        <translation>&amp;Afficher le contrôle principal</translation>
    </message>
    <message>
        <source>Show &amp;Mixer</source>
        <translation>Afficher le &amp;mixeur</translation>
    </message>
</context>
<context>
    <name>PortFallback</name>
    <message>
        <source>The settings could not be saved.</source>
        <translation>Les paramètres n’ont pas pu être enregistrés.</translation>
    </message>
</context>
<context>
    <name>QAbstractSpinBox</name>
    <message>
        <source>&amp;Select All</source>
        <translation>Tout &amp;sélectionner</translation>
    </message>
    <message>
        <source>&amp;Step up</source>
        <translation>&amp;Augmenter</translation>
    </message>
    <message>
        <source>Step &amp;down</source>
        <translation>&amp;Diminuer</translation>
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
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Float</source>
        <translation>Détacher</translation>
    </message>
    <message>
        <source>Closes the dock widget</source>
        <translation>Ferme le widget attaché</translation>
    </message>
    <message>
        <source>Undocks and re-attaches the dock widget</source>
        <translation>Détache et ré-attache le widget attaché</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>Cop&amp;ier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Co&amp;ller</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>Show Details...</source>
        <translation>Montrer les détails...</translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation>Masquer les détails...</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Discard Changes</source>
        <translation>Ignorer les modifications</translation>
    </message>
    <message>
        <source>Save &amp;&amp; Close</source>
        <translation>Enregistrer &amp;&amp; fermer</translation>
    </message>
    <message>
        <source>Do you want to save your changes before closing?</source>
        <translation>Voulez-vous enregistrer vos modifications avant de fermer&#xa0;?</translation>
    </message>
    <message>
        <source>Could not resolve directory for storing debug files.</source>
        <translation>Impossible de déterminer le dossier de stockage des fichiers de débogage.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Set Password</source>
        <translation>Définir un mot de passe</translation>
    </message>
    <message>
        <source>Current password:</source>
        <translation>Mot de passe actuel&#xa0;:</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Mot de passe actuel</translation>
    </message>
    <message>
        <source>New password:</source>
        <translation>Nouveau mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nouveau mot de passe</translation>
    </message>
    <message>
        <source>Confirm password:</source>
        <translation>Confirmer le mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>Confirmer le mot de passe</translation>
    </message>
    <message>
        <source>Current password is incorrect.</source>
        <translation>Le mot de passe actuel est incorrect.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Le mot de passe ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Passwords do not match.</source>
        <translation>Les mots de passe ne correspondent pas.</translation>
    </message>
    <message>
        <source>This VST3 plugin is 32-bit. Please use a 64-bit version.</source>
        <translation>Ce plug-in VST3 est en 32 bits. Utilisez une version 64 bits.</translation>
    </message>
    <message>
        <source>This VST3 plugin is ARM64-bit. Please use a x86_64-bit version.</source>
        <translation>Ce plug-in VST3 est en ARM64. Utilisez une version x86_64.</translation>
    </message>
    <message>
        <source>Unknown plugin architecture (machine type: 0x%1).</source>
        <translation>Architecture de plug-in inconnue (type de machine&#xa0;: 0x%1).</translation>
    </message>
    <message>
        <source>This VST3 plugin is 32-bit only. Please use a 64-bit version.</source>
        <translation>Ce plug-in VST3 existe uniquement en 32 bits. Utilisez une version 64 bits.</translation>
    </message>
    <message>
        <source>No valid plugin binary found in the VST3 bundle.</source>
        <translation>Aucun binaire de plug-in valide trouvé dans le paquet VST3.</translation>
    </message>
    <message>
        <source>Cannot open plugin file for validation.</source>
        <translation>Impossible d’ouvrir le fichier du plug-in pour le valider.</translation>
    </message>
    <message>
        <source>Invalid plugin file format (too small).</source>
        <translation>Format de fichier de plug-in non valide (trop petit).</translation>
    </message>
    <message>
        <source>Invalid plugin file format (not a valid Windows executable).</source>
        <translation>Format de fichier de plug-in non valide (pas un exécutable Windows valide).</translation>
    </message>
    <message>
        <source>Invalid plugin file format (cannot read PE header).</source>
        <translation>Format de fichier de plug-in non valide (impossible de lire l’en-tête PE).</translation>
    </message>
    <message>
        <source>Invalid plugin file format (PE header too small).</source>
        <translation>Format de fichier de plug-in non valide (en-tête PE trop petit).</translation>
    </message>
    <message>
        <source>Invalid plugin file format (invalid PE signature).</source>
        <translation>Format de fichier de plug-in non valide (signature PE non valide).</translation>
    </message>
    <message>
        <source>The plugin binary &quot;%1&quot; is not a regular file (a pipe or a device, for example) and is not opened.</source>
        <translation>Le binaire du plug-in « %1 » n’est pas un fichier ordinaire (un tube ou un périphérique, par exemple) et n’est pas ouvert.</translation>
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
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Tout enregistrer</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Oui à &amp;tout</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>Non à to&amp;ut</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Ne pas tenir compte</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Restaurer les valeurs par défaut</translation>
    </message>
</context>
<context>
    <name>QTabBar</name>
    <message>
        <source>Scroll Left</source>
        <translation>Défiler vers la gauche</translation>
    </message>
    <message>
        <source>Scroll Right</source>
        <translation>Défiler vers la droite</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>Cop&amp;ier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Co&amp;ller</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Copy &amp;Link Location</source>
        <translation>Copier l&apos;adresse du &amp;lien</translation>
    </message>
</context>
<context>
    <name>QrCodeWidget</name>
    <message>
        <source>QR code</source>
        <translation>Code QR</translation>
    </message>
    <message>
        <source>Scan it with the camera of your mobile device.</source>
        <translation>Scannez-le avec l’appareil photo de votre appareil mobile.</translation>
    </message>
</context>
<context>
    <name>RecordSettingsPage</name>
    <message>
        <source>Record Settings</source>
        <translation>Paramètres d’enregistrement</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation>Encodeur</translation>
    </message>
    <message>
        <source>Select encoder</source>
        <translation>Sélectionner l’encodeur</translation>
    </message>
    <message>
        <source>Recording encoder</source>
        <translation>Encodeur d’enregistrement</translation>
    </message>
    <message>
        <source>Select Encoder</source>
        <translation>Sélectionner l’encodeur</translation>
    </message>
    <message>
        <source>Edit selected encoder</source>
        <translation>Modifier l’encodeur sélectionné</translation>
    </message>
    <message>
        <source>Edit the selected encoder</source>
        <translation>Modifier l’encodeur sélectionné</translation>
    </message>
    <message>
        <source>Recordings folder</source>
        <translation>Dossier des enregistrements</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Choisir</translation>
    </message>
    <message>
        <source>Choose recordings folder</source>
        <translation>Choisir le dossier des enregistrements</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nom de fichier</translation>
    </message>
    <message>
        <source>Save as m4a</source>
        <translation>Enregistrer en m4a</translation>
    </message>
    <message>
        <source>When enabled, AAC recordings are muxed into an M4A (MP4) container instead of a raw .aac file.</source>
        <translation>Si activé, les enregistrements AAC sont multiplexés dans un conteneur M4A (MP4) au lieu d’un fichier .aac brut.</translation>
    </message>
    <message>
        <source>Preview: </source>
        <translation>Aperçu&#xa0;: </translation>
    </message>
    <message>
        <source>File split interval</source>
        <translation>Intervalle de découpage des fichiers</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>Split now</source>
        <translation>Découper maintenant</translation>
    </message>
    <message>
        <source>Sync file split to full hour</source>
        <translation>Synchroniser le découpage sur l’heure pleine</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>Overwrite existing files</source>
        <translation>Remplacer les fichiers existants</translation>
    </message>
    <message>
        <source>Automatically start recording on app launch</source>
        <translation>Démarrer automatiquement l’enregistrement au lancement de l’application</translation>
    </message>
    <message>
        <source>Automatically start recording when connecting</source>
        <translation>Démarrer automatiquement l’enregistrement à la connexion</translation>
    </message>
    <message>
        <source>Automatically start recording when connected</source>
        <translation>Démarrer automatiquement l’enregistrement une fois connecté</translation>
    </message>
    <message>
        <source>Automatically stop recording when disconnected</source>
        <translation>Arrêter automatiquement l’enregistrement à la déconnexion</translation>
    </message>
    <message>
        <source>Start recording when a signal is detected</source>
        <translation>Démarrer l’enregistrement quand un signal est détecté</translation>
    </message>
    <message>
        <source>Stop recording when silence is detected</source>
        <translation>Arrêter l’enregistrement quand un silence est détecté</translation>
    </message>
    <message>
        <source>Ask before stopping recording with the keyboard shortcut</source>
        <translation>Demander avant d’arrêter l’enregistrement avec le raccourci clavier</translation>
    </message>
    <message>
        <source>When enabled, the stop recording keyboard shortcut asks for confirmation before stopping.</source>
        <translation>Si activé, le raccourci clavier d’arrêt de l’enregistrement demande une confirmation avant l’arrêt.</translation>
    </message>
    <message>
        <source>File Management</source>
        <translation>Gestion des fichiers</translation>
    </message>
    <message>
        <source>Automatically delete recordings older than</source>
        <translation>Supprimer automatiquement les enregistrements de plus de</translation>
    </message>
    <message>
        <source>Maximum recording age in days</source>
        <translation>Âge maximal des enregistrements en jours</translation>
    </message>
    <message>
        <source> days</source>
        <translation> jours</translation>
    </message>
    <message>
        <source>Clean up now</source>
        <translation>Nettoyer maintenant</translation>
    </message>
    <message>
        <source>Missing Record Folder</source>
        <translation>Dossier d’enregistrement manquant</translation>
    </message>
    <message>
        <source>No record folder is set.</source>
        <translation>Aucun dossier d’enregistrement n’est défini.</translation>
    </message>
    <message>
        <source>Missing Record File Name</source>
        <translation>Nom du fichier d’enregistrement manquant</translation>
    </message>
    <message>
        <source>No record file name is set.</source>
        <translation>Aucun nom de fichier d’enregistrement n’est défini.</translation>
    </message>
    <message>
        <source>Ask before stopping recording with %1</source>
        <translation>Demander avant d’arrêter l’enregistrement avec %1</translation>
    </message>
    <message>
        <source>The recording encoder &quot;%1&quot; does not exist any more. Please choose an encoder.</source>
        <translation>L’encodeur d’enregistrement «&#xa0;%1&#xa0;» n’existe plus. Choisissez un encodeur.</translation>
    </message>
    <message>
        <source>Select Record Folder</source>
        <translation>Sélectionner le dossier d’enregistrement</translation>
    </message>
</context>
<context>
    <name>RecordingService</name>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Failed to setup encoder %1 for recording.</source>
        <translation>Échec de la configuration de l’encodeur %1 pour l’enregistrement.</translation>
    </message>
    <message>
        <source>Failed to initialize encoder %1 for recording.</source>
        <translation>Échec de l’initialisation de l’encodeur %1 pour l’enregistrement.</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>The recording could not be written to the folder %1.

ORVIX records to %2 instead.</source>
        <translation>L’enregistrement n’a pas pu être écrit dans le dossier %1.

ORVIX enregistre dans %2 à la place.</translation>
    </message>
    <message>
        <source>Recording could not be started
Reason:
%1</source>
        <translation>L’enregistrement n’a pas pu être démarré
Raison&#xa0;:
%1</translation>
    </message>
    <message>
        <source>Not recording</source>
        <translation>Pas d’enregistrement</translation>
    </message>
    <message>
        <source>Writing the recording failed: %1</source>
        <translation>Échec de l’écriture de l’enregistrement&#xa0;: %1</translation>
    </message>
    <message>
        <source>Writing the recording to %1 failed.

%2</source>
        <translation>Échec de l’écriture de l’enregistrement dans %1.

%2</translation>
    </message>
    <message>
        <source>Recording scheduled</source>
        <translation>Enregistrement planifié</translation>
    </message>
    <message>
        <source>Recording started</source>
        <translation>Enregistrement démarré</translation>
    </message>
    <message>
        <source>Recording stopped</source>
        <translation>Enregistrement arrêté</translation>
    </message>
    <message>
        <source>Recording Status</source>
        <translation>État de l’enregistrement</translation>
    </message>
    <message>
        <source>Scheduled</source>
        <translation>Planifié</translation>
    </message>
    <message>
        <source>Recording to:</source>
        <translation>Enregistrement dans&#xa0;:</translation>
    </message>
    <message>
        <source>Recording Data</source>
        <translation>Données enregistrées</translation>
    </message>
    <message>
        <source>Recording Time</source>
        <translation>Durée d’enregistrement</translation>
    </message>
    <message>
        <source>Recordings Clean Up</source>
        <translation>Nettoyage des enregistrements</translation>
    </message>
    <message>
        <source>Recording folder is not set. Nothing to clean up.</source>
        <translation>Le dossier d’enregistrement n’est pas défini. Rien à nettoyer.</translation>
    </message>
    <message>
        <source>Recording folder %1 does not exist. Nothing to clean up.</source>
        <translation>Le dossier d’enregistrement %1 n’existe pas. Rien à nettoyer.</translation>
    </message>
    <message numerus="yes">
        <source>No recordings older than %n day(s) found.</source>
        <translation>
            <numerusform>Aucun enregistrement de plus de %n jour trouvé.</numerusform>
            <numerusform>Aucun enregistrement de plus de %n jours trouvé.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Moved %n recording(s) to the trash.</source>
        <translation>
            <numerusform>%n enregistrement déplacé vers la corbeille.</numerusform>
            <numerusform>%n enregistrements déplacés vers la corbeille.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Failed to move %n recording(s) to the trash.</source>
        <translation>
            <numerusform>Impossible de déplacer %n enregistrement vers la corbeille.</numerusform>
            <numerusform>Impossible de déplacer %n enregistrements vers la corbeille.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Failed to move %n recording(s).</source>
        <translation>
            <numerusform>Impossible de déplacer %n enregistrement.</numerusform>
            <numerusform>Impossible de déplacer %n enregistrements.</numerusform>
        </translation>
    </message>
    <message>
        <source>The recording is losing audio: writing it to %1 failed.

%2

It goes on by itself as soon as there is room again.</source>
        <translation>L’enregistrement perd de l’audio&#xa0;: échec de l’écriture dans %1.

%2

Il reprend de lui-même dès qu’il y a de nouveau de la place.</translation>
    </message>
    <message>
        <source>The recording is losing audio: its file %1 could not be opened.

%2

ORVIX tries again every few seconds and goes on by itself.</source>
        <translation>L’enregistrement perd de l’audio : son fichier %1 n’a pas pu être ouvert.

%2

ORVIX réessaie à quelques secondes d’intervalle et reprend de lui-même.</translation>
    </message>
    <message>
        <source>The recording file %1 was removed from its folder.

The recording goes on in a new file there.</source>
        <translation>Le fichier d’enregistrement %1 a été retiré de son dossier.

L’enregistrement continue à cet endroit dans un nouveau fichier.</translation>
    </message>
</context>
<context>
    <name>RtmpStreamer</name>
    <message>
        <source>The video size %1 x %2 is not supported: width and height must be even and from %3 to %4.</source>
        <translation>La taille vidéo %1 x %2 n’est pas prise en charge&#xa0;: la largeur et la hauteur doivent être paires et comprises entre %3 et %4.</translation>
    </message>
    <message>
        <source>Could not allocate the FLV output context.</source>
        <translation>Impossible d’allouer le contexte de sortie FLV.</translation>
    </message>
    <message>
        <source>No H.264 video encoder (%1) is available in this build.</source>
        <translation>Aucun encodeur vidéo H.264 (%1) n’est disponible dans cette version.</translation>
    </message>
    <message>
        <source>Could not create the video stream.</source>
        <translation>Impossible de créer le flux vidéo.</translation>
    </message>
    <message>
        <source>Could not open the %1 video encoder (%2).</source>
        <translation>Impossible d’ouvrir l’encodeur vidéo %1 (%2).</translation>
    </message>
    <message>
        <source>Could not create the audio stream.</source>
        <translation>Impossible de créer le flux audio.</translation>
    </message>
    <message>
        <source>The aac_adtstoasc bitstream filter is not available in this build.</source>
        <translation>Le filtre de flux binaire aac_adtstoasc n’est pas disponible dans cette version.</translation>
    </message>
    <message>
        <source>Could not start the aac_adtstoasc bitstream filter (%1).</source>
        <translation>Impossible de démarrer le filtre de flux binaire aac_adtstoasc (%1).</translation>
    </message>
    <message>
        <source>Could not reach the server (connection refused, timed out, or host/port unreachable).</source>
        <translation>Impossible de joindre le serveur (connexion refusée, délai dépassé ou hôte/port injoignable).</translation>
    </message>
    <message>
        <source>The server rejected the connection: the stream key (or password) appears to be wrong.</source>
        <translation>Le serveur a refusé la connexion&#xa0;: la clé de flux (ou le mot de passe) semble incorrecte.</translation>
    </message>
    <message>
        <source>The server rejected the connection: this stream key is already being used by another active stream.</source>
        <translation>Le serveur a refusé la connexion&#xa0;: cette clé de flux est déjà utilisée par un autre flux actif.</translation>
    </message>
    <message>
        <source>The server rejected the connection. If this server does not support RTMPS (TLS), try the plain rtmp:// address/port instead.</source>
        <translation>Le serveur a refusé la connexion. Si ce serveur ne prend pas en charge RTMPS (TLS), essayez plutôt l’adresse/le port rtmp:// simple.</translation>
    </message>
    <message>
        <source>The server rejected the connection for an unspecified reason. Double-check the server URL and stream key.</source>
        <translation>Le serveur a refusé la connexion pour une raison non précisée. Vérifiez l’URL du serveur et la clé de flux.</translation>
    </message>
    <message>
        <source>The server&apos;s certificate was rejected (%1). Check Settings &gt; Security.</source>
        <translation>Le certificat du serveur a été refusé (%1). Vérifiez Paramètres &gt; Sécurité.</translation>
    </message>
    <message>
        <source>Server message: %1</source>
        <translation>Message du serveur&#xa0;: %1</translation>
    </message>
    <message>
        <source>the list of trusted certificates could not be written (%1)</source>
        <translation>la liste des certificats de confiance n’a pas pu être écrite (%1)</translation>
    </message>
    <message>
        <source>no AAC configuration arrived; the station must use the AAC encoder</source>
        <translation>aucune configuration AAC n’est arrivée&#xa0;; la station doit utiliser l’encodeur AAC</translation>
    </message>
    <message>
        <source>the %1 encoder gave no parameter sets</source>
        <translation>l’encodeur %1 n’a fourni aucun jeu de paramètres</translation>
    </message>
    <message>
        <source>No FLV header after %1 s of media: %2.</source>
        <translation>Pas d’en-tête FLV après %1 s de média&#xa0;: %2.</translation>
    </message>
    <message numerus="yes">
        <source>The station&apos;s audio (%1 Hz, %n channel(s)) cannot be sent over RTMP.</source>
        <translation>
            <numerusform>L’audio de la station (%1 Hz, %n canal) ne peut pas être envoyé via RTMP.</numerusform>
            <numerusform>L’audio de la station (%1 Hz, %n canaux) ne peut pas être envoyé via RTMP.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SchedulerService</name>
    <message>
        <source>Scheduled for: </source>
        <translation>Planifié pour&#xa0;: </translation>
    </message>
</context>
<context>
    <name>SchedulerWindow</name>
    <message>
        <source>ORVIX Scheduler Manager</source>
        <translation>Gestionnaire de planification ORVIX</translation>
    </message>
    <message>
        <source>Scheduler List</source>
        <translation>Liste des planifications</translation>
    </message>
    <message>
        <source>Sort by name (A-Z)</source>
        <translation>Trier par nom (A-Z)</translation>
    </message>
    <message>
        <source>Sort schedulers by name (A-Z)</source>
        <translation>Trier les planifications par nom (A-Z)</translation>
    </message>
    <message>
        <source>Sort by name (Z-A)</source>
        <translation>Trier par nom (Z-A)</translation>
    </message>
    <message>
        <source>Sort schedulers by name (Z-A)</source>
        <translation>Trier les planifications par nom (Z-A)</translation>
    </message>
    <message>
        <source>Schedulers</source>
        <translation>Planifications</translation>
    </message>
    <message>
        <source>Add new Scheduler</source>
        <translation>Ajouter une nouvelle planification</translation>
    </message>
    <message>
        <source>Add scheduler</source>
        <translation>Ajouter une planification</translation>
    </message>
    <message>
        <source>Duplicate Scheduler</source>
        <translation>Dupliquer la planification</translation>
    </message>
    <message>
        <source>Duplicate scheduler</source>
        <translation>Dupliquer la planification</translation>
    </message>
    <message>
        <source>Delete selected Scheduler</source>
        <translation>Supprimer la planification sélectionnée</translation>
    </message>
    <message>
        <source>Delete scheduler</source>
        <translation>Supprimer la planification</translation>
    </message>
    <message>
        <source>Scheduler Name</source>
        <translation>Nom de la planification</translation>
    </message>
    <message>
        <source>Enable scheduler</source>
        <translation>Activer la planification</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervalle</translation>
    </message>
    <message>
        <source>Start streaming</source>
        <translation>Démarrer la diffusion</translation>
    </message>
    <message>
        <source>Stop streaming</source>
        <translation>Arrêter la diffusion</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>Démarrer l’enregistrement</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Arrêter l’enregistrement</translation>
    </message>
    <message>
        <source>Start show</source>
        <translation>Démarrer l’émission</translation>
    </message>
    <message>
        <source>Stop show</source>
        <translation>Arrêter l’émission</translation>
    </message>
    <message>
        <source>Start/Stop streaming</source>
        <translation>Démarrer/arrêter la diffusion</translation>
    </message>
    <message>
        <source>Start/Stop recording</source>
        <translation>Démarrer/arrêter l’enregistrement</translation>
    </message>
    <message>
        <source>Start/Stop show</source>
        <translation>Démarrer/arrêter l’émission</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Quotidienne</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Hebdomadaire</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Mensuelle</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Une fois</translation>
    </message>
    <message>
        <source>Day of Week</source>
        <translation>Jour de la semaine</translation>
    </message>
    <message>
        <source>Day of Month</source>
        <translation>Jour du mois</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lundi</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Mardi</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mercredi</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Jeudi</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Vendredi</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samedi</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Dimanche</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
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
        <translation>Heure d’arrêt</translation>
    </message>
    <message>
        <source>Stop will happen on the next day</source>
        <translation>L’arrêt aura lieu le jour suivant</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Émission</translation>
    </message>
    <message>
        <source>Play currently loaded show</source>
        <translation>Lire l’émission actuellement chargée</translation>
    </message>
    <message>
        <source>Play specific show file</source>
        <translation>Lire un fichier d’émission précis</translation>
    </message>
    <message>
        <source>Show file path</source>
        <translation>Chemin du fichier d’émission</translation>
    </message>
    <message>
        <source>Browse for a show file</source>
        <translation>Rechercher un fichier d’émission</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <source>Stream Control</source>
        <translation>Contrôle de la diffusion</translation>
    </message>
    <message>
        <source>Start streaming on the selected stations</source>
        <translation>Démarrer la diffusion sur les stations sélectionnées</translation>
    </message>
    <message>
        <source>Stop streaming on the selected stations</source>
        <translation>Arrêter la diffusion sur les stations sélectionnées</translation>
    </message>
    <message>
        <source>Activate for all stations</source>
        <translation>Activer pour toutes les stations</translation>
    </message>
    <message>
        <source>Activate for selected stations</source>
        <translation>Activer pour les stations sélectionnées</translation>
    </message>
    <message>
        <source>Stations controlled by this scheduler</source>
        <translation>Stations contrôlées par cette planification</translation>
    </message>
    <message>
        <source>Select all stations</source>
        <translation>Sélectionner toutes les stations</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Deselect all stations</source>
        <translation>Désélectionner toutes les stations</translation>
    </message>
    <message>
        <source>Deselect all</source>
        <translation>Tout désélectionner</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Save &amp;&amp; Close</source>
        <translation>Enregistrer &amp;&amp; fermer</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>At least one Scheduler is required.</source>
        <translation>Au moins une planification est nécessaire.</translation>
    </message>
    <message>
        <source>%1 deleted. Selected: %2</source>
        <translation>%1 supprimé. Sélection&#xa0;: %2</translation>
    </message>
    <message>
        <source>Scheduler name cannot be empty.</source>
        <translation>Le nom de la planification ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Scheduler name %1 already exists.</source>
        <translation>Le nom de planification %1 existe déjà.</translation>
    </message>
    <message>
        <source>The schedules could not be written to the settings file.
%1</source>
        <translation>Les planifications n’ont pas pu être écrites dans le fichier de paramètres.
%1</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>Heure de début</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Start time and stop time cannot be the same for scheduler %1.</source>
        <translation>L’heure de début et l’heure d’arrêt ne peuvent pas être identiques pour la planification %1.</translation>
    </message>
    <message>
        <source>No stations selected for scheduler %1. The scheduler will not be executed.</source>
        <translation>Aucune station sélectionnée pour la planification %1. La planification ne sera pas exécutée.</translation>
    </message>
    <message>
        <source>No show file selected for scheduler %1. The currently loaded show will be played instead.</source>
        <translation>Aucun fichier d’émission sélectionné pour la planification %1. L’émission actuellement chargée sera lue à la place.</translation>
    </message>
    <message>
        <source>Show file for scheduler %1 does not exist:
%2</source>
        <translation>Le fichier d’émission de la planification %1 n’existe pas&#xa0;:
%2</translation>
    </message>
    <message>
        <source>Select Show File</source>
        <translation>Sélectionner un fichier d’émission</translation>
    </message>
    <message>
        <source>ORVIX Show Files (*.ovs *.orvixshow)</source>
        <translation>Fichiers d’émission ORVIX (*.ovs *.orvixshow)</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Station %1 is disabled. Therefore it cannot be added to the scheduler.</source>
        <translation>La station %1 est désactivée. Elle ne peut donc pas être ajoutée à la planification.</translation>
    </message>
    <message>
        <source>New Scheduler</source>
        <translation>Nouveau planificateur</translation>
    </message>
</context>
<context>
    <name>SecretStore</name>
    <message>
        <source>Reason:
The saved password of this server cannot be read now: it is in the desktop&apos;s keyring, which is locked or which this session cannot reach. Unlock the keyring (or start ORVIX in a session that has it) and try again.</source>
        <translation>Raison&#xa0;:
Le mot de passe enregistré de ce serveur ne peut pas être lu pour l’instant&#xa0;: il est dans le trousseau du bureau, qui est verrouillé ou que cette session ne peut pas joindre. Déverrouillez le trousseau (ou démarrez ORVIX dans une session qui en dispose) et réessayez.</translation>
    </message>
</context>
<context>
    <name>SecuritySettingsPage</name>
    <message>
        <source>Security Settings</source>
        <translation>Paramètres de sécurité</translation>
    </message>
    <message>
        <source>Certificates</source>
        <translation>Certificats</translation>
    </message>
    <message>
        <source>CA certificate file</source>
        <translation>Fichier de certificat CA</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Choisir</translation>
    </message>
    <message>
        <source>Choose CA certificate file</source>
        <translation>Choisir le fichier de certificat CA</translation>
    </message>
    <message>
        <source>CA certificate folder</source>
        <translation>Dossier de certificats CA</translation>
    </message>
    <message>
        <source>Choose CA certificate folder</source>
        <translation>Choisir le dossier de certificats CA</translation>
    </message>
    <message>
        <source>SSL/TLS</source>
        <translation>SSL/TLS</translation>
    </message>
    <message>
        <source>Allow self signed certificates</source>
        <translation>Autoriser les certificats auto-signés</translation>
    </message>
    <message>
        <source>Allow expired certificates</source>
        <translation>Autoriser les certificats expirés</translation>
    </message>
    <message>
        <source>Allow host name mismatch</source>
        <translation>Autoriser un nom d’hôte non concordant</translation>
    </message>
    <message>
        <source>Ignore all SSL/TLS errors</source>
        <translation>Ignorer toutes les erreurs SSL/TLS</translation>
    </message>
    <message>
        <source>Password Protection</source>
        <translation>Protection par mot de passe</translation>
    </message>
    <message>
        <source>Set Password</source>
        <translation>Définir un mot de passe</translation>
    </message>
    <message>
        <source>Remove Password</source>
        <translation>Supprimer le mot de passe</translation>
    </message>
    <message>
        <source>Protected features:</source>
        <translation>Fonctions protégées&#xa0;:</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Station Manager</source>
        <translation>Gestionnaire de stations</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Planificateur</translation>
    </message>
    <message>
        <source>Server Manager</source>
        <translation>Gestionnaire de serveurs</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Effets</translation>
    </message>
    <message>
        <source>Encoder Manager</source>
        <translation>Gestionnaire d’encodeurs</translation>
    </message>
    <message>
        <source>Mixer</source>
        <translation>Mixeur</translation>
    </message>
    <message>
        <source>Password is set.</source>
        <translation>Un mot de passe est défini.</translation>
    </message>
    <message>
        <source>No password set.</source>
        <translation>Aucun mot de passe défini.</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Modifier le mot de passe</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>The password file could not be removed.
It may be read-only or write-protected.
Please ask your system administrator to remove the file:
%1</source>
        <translation>Le fichier de mot de passe n’a pas pu être supprimé.
Il est peut-être en lecture seule ou protégé en écriture.
Demandez à votre administrateur système de supprimer le fichier&#xa0;:
%1</translation>
    </message>
    <message>
        <source>Open Certificate File</source>
        <translation>Ouvrir un fichier de certificat</translation>
    </message>
    <message>
        <source>Open Certificate Folder</source>
        <translation>Ouvrir un dossier de certificats</translation>
    </message>
</context>
<context>
    <name>ServerWindow</name>
    <message>
        <source>ORVIX Server Manager</source>
        <translation>Gestionnaire de serveurs ORVIX</translation>
    </message>
    <message>
        <source>Server List</source>
        <translation>Liste des serveurs</translation>
    </message>
    <message>
        <source>Import from VELN</source>
        <translation>Importer depuis VELN</translation>
    </message>
    <message>
        <source>Import servers from a VELN configuration file</source>
        <translation>Importer des serveurs depuis un fichier de configuration VELN</translation>
    </message>
    <message>
        <source>Import from VELN config</source>
        <translation>Importer depuis la configuration VELN</translation>
    </message>
    <message>
        <source>Sort by name (A-Z)</source>
        <translation>Trier par nom (A-Z)</translation>
    </message>
    <message>
        <source>Sort servers by name (A-Z)</source>
        <translation>Trier les serveurs par nom (A-Z)</translation>
    </message>
    <message>
        <source>Sort by name (Z-A)</source>
        <translation>Trier par nom (Z-A)</translation>
    </message>
    <message>
        <source>Sort servers by name (Z-A)</source>
        <translation>Trier les serveurs par nom (Z-A)</translation>
    </message>
    <message>
        <source>Servers</source>
        <translation>Serveurs</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Add new server</source>
        <translation>Ajouter un nouveau serveur</translation>
    </message>
    <message>
        <source>Add server</source>
        <translation>Ajouter un serveur</translation>
    </message>
    <message>
        <source>Duplicate the selected server</source>
        <translation>Dupliquer le serveur sélectionné</translation>
    </message>
    <message>
        <source>Duplicate server</source>
        <translation>Dupliquer le serveur</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Delete selected server</source>
        <translation>Supprimer le serveur sélectionné</translation>
    </message>
    <message>
        <source>Delete server</source>
        <translation>Supprimer le serveur</translation>
    </message>
    <message>
        <source>Server Name</source>
        <translation>Nom du serveur</translation>
    </message>
    <message>
        <source>Server Type</source>
        <translation>Type de serveur</translation>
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
        <translation>Diffuser l’audio + une image fixe vers un serveur vidéo RTMP(S)</translation>
    </message>
    <message>
        <source>ORVIX Link</source>
        <translation>ORVIX Link</translation>
    </message>
    <message>
        <source>Add New Server</source>
        <translation>Ajouter un nouveau serveur</translation>
    </message>
    <message>
        <source> Test Connection</source>
        <translation> Tester la connexion</translation>
    </message>
    <message>
        <source>Test connection</source>
        <translation>Tester la connexion</translation>
    </message>
    <message>
        <source>Server Information</source>
        <translation>Informations sur le serveur</translation>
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
        <translation>Nom d’utilisateur</translation>
    </message>
    <message>
        <source>Mountpoint</source>
        <translation>Point de montage</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Show/Hide password</source>
        <translation>Afficher/masquer le mot de passe</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Afficher le mot de passe</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Activate this if you want to use the older SOURCE protocol instead of the newer PUT protocol</source>
        <translation>Activez cette option pour utiliser l’ancien protocole SOURCE au lieu du protocole PUT plus récent</translation>
    </message>
    <message>
        <source>Use legacy icecast protocol</source>
        <translation>Utiliser l’ancien protocole Icecast</translation>
    </message>
    <message>
        <source>This feature is not supported by every server</source>
        <translation>Cette fonction n’est pas prise en charge par tous les serveurs</translation>
    </message>
    <message>
        <source>Enable encryption (SSL/TLS)</source>
        <translation>Activer le chiffrement (SSL/TLS)</translation>
    </message>
    <message>
        <source>Send song updates as ICY inline metadata within the audio stream instead of using the HTTP admin API</source>
        <translation>Envoyer les mises à jour de titre sous forme de métadonnées ICY intégrées au flux audio au lieu d’utiliser l’API d’administration HTTP</translation>
    </message>
    <message>
        <source>Use inline ICY metadata</source>
        <translation>Utiliser les métadonnées ICY intégrées</translation>
    </message>
    <message>
        <source>Revoke certificate trust</source>
        <translation>Révoquer la confiance du certificat</translation>
    </message>
    <message>
        <source>Custom Listeners URL (optional)</source>
        <translation>URL personnalisée des auditeurs (facultatif)</translation>
    </message>
    <message>
        <source>Custom Listeners Mountpoint (optional)</source>
        <translation>Point de montage personnalisé des auditeurs (facultatif)</translation>
    </message>
    <message>
        <source>ICY Metadata (optional)</source>
        <translation>Métadonnées ICY (facultatif)</translation>
    </message>
    <message>
        <source>Station name</source>
        <translation>Nom de la station</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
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
        <translation>Rendre la station publique</translation>
    </message>
    <message>
        <source>DJ / User ID (optional)</source>
        <translation>DJ / ID utilisateur (facultatif)</translation>
    </message>
    <message>
        <source>Stream ID (optional)</source>
        <translation>ID du flux (facultatif)</translation>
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
        <translation>Serveur</translation>
    </message>
    <message>
        <source>WebRTC (WHIP) URL</source>
        <translation>URL WebRTC (WHIP)</translation>
    </message>
    <message>
        <source>ICE Server (optional)</source>
        <translation>Serveur ICE (facultatif)</translation>
    </message>
    <message>
        <source>Bearer token (optional)</source>
        <translation>Jeton Bearer (facultatif)</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>Adresse du serveur</translation>
    </message>
    <message>
        <source>Server URL</source>
        <translation>URL du serveur</translation>
    </message>
    <message>
        <source>Use rtmps:// instead of rtmp:// for a TLS-encrypted connection.</source>
        <translation>Utilisez rtmps:// au lieu de rtmp:// pour une connexion chiffrée par TLS.</translation>
    </message>
    <message>
        <source>Stream key</source>
        <translation>Clé de flux</translation>
    </message>
    <message>
        <source>Show/Hide stream key</source>
        <translation>Afficher/masquer la clé de flux</translation>
    </message>
    <message>
        <source>Show stream key</source>
        <translation>Afficher la clé de flux</translation>
    </message>
    <message>
        <source>Video image (ORVIX is audio-only)</source>
        <translation>Image vidéo (ORVIX est uniquement audio)</translation>
    </message>
    <message>
        <source>Still image</source>
        <translation>Image fixe</translation>
    </message>
    <message>
        <source>Still image file path</source>
        <translation>Chemin du fichier de l’image fixe</translation>
    </message>
    <message>
        <source>Path to image file (PNG/JPG)</source>
        <translation>Chemin du fichier image (PNG/JPG)</translation>
    </message>
    <message>
        <source>Browse for still image</source>
        <translation>Rechercher une image fixe</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <source>Use current track cover art</source>
        <translation>Utiliser la pochette de la piste en cours</translation>
    </message>
    <message>
        <source>Black image only</source>
        <translation>Image noire uniquement</translation>
    </message>
    <message>
        <source>Note: RTMP only supports the AAC codec. Pair this server with an AAC encoder preset in the Station Manager.</source>
        <translation>Remarque&#xa0;: RTMP ne prend en charge que le codec AAC. Associez ce serveur à un préréglage d’encodeur AAC dans le gestionnaire de stations.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Save &amp;&amp; Close</source>
        <translation>Enregistrer &amp;&amp; fermer</translation>
    </message>
    <message>
        <source>Making changes to Server settings is not allowed while streaming.</source>
        <translation>La modification des paramètres de serveur n’est pas autorisée pendant la diffusion.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Please note that encryption is not fully supported in Icecast 2.4.x.

After a disconnect, the server may not close the connection properly, which can cause the next connection attempt to fail until the server is restarted or several minutes have passed.

If you are using Icecast 2.4.x, please consider upgrading to Icecast 2.5.x or Icecast-kh.</source>
        <translation>Notez que le chiffrement n’est pas entièrement pris en charge par Icecast 2.4.x.

Après une déconnexion, le serveur peut ne pas fermer correctement la connexion, ce qui peut faire échouer la tentative de connexion suivante jusqu’au redémarrage du serveur ou pendant plusieurs minutes.

Si vous utilisez Icecast 2.4.x, envisagez de passer à Icecast 2.5.x ou à Icecast-kh.</translation>
    </message>
    <message>
        <source>The legacy icecast protocol cannot be used while ICY metadata for song updates is enabled.

Please disable ICY metadata to use the legacy protocol.</source>
        <translation>L’ancien protocole Icecast ne peut pas être utilisé lorsque les métadonnées ICY pour les mises à jour de titre sont activées.

Désactivez les métadonnées ICY pour utiliser l’ancien protocole.</translation>
    </message>
    <message>
        <source>ICY metadata for song updates is not available when using the legacy icecast protocol.

Please disable the legacy protocol to use this feature.</source>
        <translation>Les métadonnées ICY pour les mises à jour de titre ne sont pas disponibles avec l’ancien protocole Icecast.

Désactivez l’ancien protocole pour utiliser cette fonction.</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>Hide %1</source>
        <translation>Masquer %1</translation>
    </message>
    <message>
        <source>Show %1</source>
        <translation>Afficher %1</translation>
    </message>
    <message>
        <source>password</source>
        <translation>le mot de passe</translation>
    </message>
    <message>
        <source>stream key</source>
        <translation>la clé de flux</translation>
    </message>
    <message>
        <source>No image selected</source>
        <translation>Aucune image sélectionnée</translation>
    </message>
    <message>
        <source>Could not load image</source>
        <translation>Impossible de charger l’image</translation>
    </message>
    <message>
        <source>Select still image</source>
        <translation>Sélectionner une image fixe</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.bmp)</source>
        <translation>Images (*.png *.jpg *.jpeg *.bmp)</translation>
    </message>
    <message>
        <source>No server URL specified.</source>
        <translation>Aucune URL de serveur indiquée.</translation>
    </message>
    <message>
        <source>The RTMP server URL must start with rtmp:// (or rtmps:// for an encrypted, TLS connection).</source>
        <translation>L’URL du serveur RTMP doit commencer par rtmp:// (ou rtmps:// pour une connexion TLS chiffrée).</translation>
    </message>
    <message>
        <source>The RTMP server URL must not contain spaces.</source>
        <translation>L’URL du serveur RTMP ne doit pas contenir d’espaces.</translation>
    </message>
    <message>
        <source>The RTMP server URL is invalid.
Expected format: rtmp://host[:port]/app (or rtmps://... for TLS).</source>
        <translation>L’URL du serveur RTMP n’est pas valide.
Format attendu&#xa0;: rtmp://hôte[:port]/app (ou rtmps://... pour TLS).</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>No servers available.
Please add at least one server.</source>
        <translation>Aucun serveur disponible.
Ajoutez au moins un serveur.</translation>
    </message>
    <message>
        <source>The port of server %1 must be in the range of 1 to 65535.</source>
        <translation>Le port du serveur %1 doit être compris entre 1 et 65535.</translation>
    </message>
    <message>
        <source>No server address for server %1 specified.</source>
        <translation>Aucune adresse indiquée pour le serveur %1.</translation>
    </message>
    <message>
        <source>No password for server %1 specified.</source>
        <translation>Aucun mot de passe indiqué pour le serveur %1.</translation>
    </message>
    <message>
        <source>No mountpoint specified for server %1.</source>
        <translation>Aucun point de montage indiqué pour le serveur %1.</translation>
    </message>
    <message>
        <source>No username specified for server %1.
Try user name &quot;source&quot; if you don&apos;t know what to use.</source>
        <translation>Aucun nom d’utilisateur indiqué pour le serveur %1.
Essayez le nom d’utilisateur «&#xa0;source&#xa0;» si vous ne savez pas lequel utiliser.</translation>
    </message>
    <message>
        <source>The custom listeners URL must start with http:// or https://.</source>
        <translation>L’URL personnalisée des auditeurs doit commencer par http:// ou https://.</translation>
    </message>
    <message>
        <source>The custom listeners URL must end with /status-json.xsl or
 /status2.xsl.</source>
        <translation>L’URL personnalisée des auditeurs doit se terminer par /status-json.xsl ou
 /status2.xsl.</translation>
    </message>
    <message>
        <source>The stream ID of server %1 must be either empty or a number higher than 0.</source>
        <translation>L’ID de flux du serveur %1 doit être vide ou un nombre supérieur à 0.</translation>
    </message>
    <message>
        <source>The custom listeners URL must end with /7.html (Shoutcast V1) or contain /stats?sid (Shoutcast V2).</source>
        <translation>L’URL personnalisée des auditeurs doit se terminer par /7.html (Shoutcast V1) ou contenir /stats?sid (Shoutcast V2).</translation>
    </message>
    <message>
        <source>No WHIP URL for server %1 specified.</source>
        <translation>Aucune URL WHIP indiquée pour le serveur %1.</translation>
    </message>
    <message>
        <source>No port for server %1 specified.</source>
        <translation>Aucun port indiqué pour le serveur %1.</translation>
    </message>
    <message>
        <source>A password is required for server %1.</source>
        <translation>Un mot de passe est nécessaire pour le serveur %1.</translation>
    </message>
    <message>
        <source>Server %1: %2</source>
        <translation>Serveur %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>No stream key for server %1 specified.</source>
        <translation>Aucune clé de flux indiquée pour le serveur %1.</translation>
    </message>
    <message>
        <source>Server %1 is set to use a still image for the video track, but no image file is selected.
Choose an image file, or select &quot;Use current track cover art&quot; or &quot;Black image only&quot;.</source>
        <translation>Le serveur %1 doit utiliser une image fixe pour la piste vidéo, mais aucun fichier image n’est sélectionné.
Choisissez un fichier image ou sélectionnez «&#xa0;Utiliser la pochette de la piste en cours&#xa0;» ou «&#xa0;Image noire uniquement&#xa0;».</translation>
    </message>
    <message>
        <source>Server cannot be renamed or deleted because it is used for Station %1.</source>
        <translation>Le serveur ne peut pas être renommé ni supprimé, car il est utilisé par la station %1.</translation>
    </message>
    <message>
        <source>New Server</source>
        <translation>Nouveau serveur</translation>
    </message>
    <message>
        <source>%1 deleted. The server list is empty.</source>
        <translation>%1 supprimé. La liste des serveurs est vide.</translation>
    </message>
    <message>
        <source>%1 deleted. Selected: %2</source>
        <translation>%1 supprimé. Sélection&#xa0;: %2</translation>
    </message>
    <message>
        <source>Server name cannot be empty.</source>
        <translation>Le nom du serveur ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Server name %1 already exists.</source>
        <translation>Le nom de serveur %1 existe déjà.</translation>
    </message>
    <message>
        <source>Invalid server type selected.</source>
        <translation>Type de serveur sélectionné non valide.</translation>
    </message>
    <message>
        <source>Connection successful</source>
        <translation>Connexion réussie</translation>
    </message>
    <message>
        <source>Success!

Connection to ORVIX Link server established and authenticated.

</source>
        <translation>Succès&#xa0;!

Connexion au serveur ORVIX Link établie et authentifiée.

</translation>
    </message>
    <message>
        <source>Connection failed</source>
        <translation>Échec de la connexion</translation>
    </message>
    <message>
        <source>Failed!

Server rejected the connection:
%1</source>
        <translation>Échec&#xa0;!

Le serveur a refusé la connexion&#xa0;:
%1</translation>
    </message>
    <message>
        <source>Success!

Connection to server established.

</source>
        <translation>Succès&#xa0;!

Connexion au serveur établie.

</translation>
    </message>
    <message>
        <source>Failed!

Connection to server failed.

</source>
        <translation>Échec&#xa0;!

La connexion au serveur a échoué.

</translation>
    </message>
    <message>
        <source>Reason:
Wrong password or username supplied.</source>
        <translation>Raison&#xa0;:
Mot de passe ou nom d’utilisateur incorrect.</translation>
    </message>
    <message>
        <source>Mount point is already in use.</source>
        <translation>Le point de montage est déjà utilisé.</translation>
    </message>
    <message>
        <source>The server returned an unexpected answer. See below message for details

</source>
        <translation>Le serveur a renvoyé une réponse inattendue. Voir le message ci-dessous pour plus de détails

</translation>
    </message>
    <message>
        <source>Failed!

Could not establish a connection to server.

</source>
        <translation>Échec&#xa0;!

Impossible d’établir une connexion au serveur.

</translation>
    </message>
    <message>
        <source>Please check the server address and port settings.

</source>
        <translation>Vérifiez l’adresse et le port du serveur.

</translation>
    </message>
    <message>
        <source>Note: RTMPS often uses a different port than plain RTMP (commonly 443 instead of 1935). Verify the port with your streaming provider.

</source>
        <translation>Remarque&#xa0;: RTMPS utilise souvent un autre port que RTMP simple (généralement 443 au lieu de 1935). Vérifiez le port auprès de votre fournisseur de streaming.

</translation>
    </message>
    <message>
        <source>Failed!

A connection could be established but the server closed the connection without sending a response.

</source>
        <translation>Échec&#xa0;!

Une connexion a pu être établie, mais le serveur l’a fermée sans envoyer de réponse.

</translation>
    </message>
    <message>
        <source>This can happen if you are trying to connect to a SSL/TLS server but encryption is disabled.
</source>
        <translation>Cela peut se produire si vous essayez de vous connecter à un serveur SSL/TLS alors que le chiffrement est désactivé.
</translation>
    </message>
    <message>
        <source>Please enable TLS/SSL encryption and try again.

</source>
        <translation>Activez le chiffrement TLS/SSL et réessayez.

</translation>
    </message>
    <message>
        <source>This can happen if you are trying to connect to a Shoutcast 1 server which is already in use.

</source>
        <translation>Cela peut se produire si vous essayez de vous connecter à un serveur Shoutcast 1 déjà utilisé.

</translation>
    </message>
    <message>
        <source>Error details:
%1</source>
        <translation>Détails de l’erreur&#xa0;:
%1</translation>
    </message>
    <message>
        <source>Failed!

Connection to server timed out.

</source>
        <translation>Échec&#xa0;!

Délai de connexion au serveur dépassé.

</translation>
    </message>
    <message>
        <source>This can happen if you have SSL/TLS encryption enabled but the server does not support it.

</source>
        <translation>Cela peut se produire si le chiffrement SSL/TLS est activé alors que le serveur ne le prend pas en charge.

</translation>
    </message>
    <message>
        <source>Please disable TLS/SSL encryption and try again.

</source>
        <translation>Désactivez le chiffrement TLS/SSL et réessayez.

</translation>
    </message>
    <message>
        <source>Testing...</source>
        <translation>Test en cours...</translation>
    </message>
    <message>
        <source>Failed!

The connection test could not be started.

</source>
        <translation>Échec&#xa0;!

Le test de connexion n’a pas pu être démarré.

</translation>
    </message>
    <message>
        <source>Failed!

The server did not answer in time.

</source>
        <translation>Échec&#xa0;!

Le serveur n’a pas répondu à temps.

</translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation>Tester la connexion</translation>
    </message>
    <message>
        <source>No new servers found to import. All servers from the VELN configuration already exist.</source>
        <translation>Aucun nouveau serveur à importer. Tous les serveurs de la configuration VELN existent déjà.</translation>
    </message>
    <message>
        <source>Select VELN Configuration File</source>
        <translation>Sélectionner le fichier de configuration VELN</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Import Error</source>
        <translation>Erreur d’importation</translation>
    </message>
    <message>
        <source>Could not read servers from the selected file.

Please make sure the file is a valid VELN configuration.</source>
        <translation>Impossible de lire les serveurs du fichier sélectionné.

Assurez-vous que le fichier est une configuration VELN valide.</translation>
    </message>
    <message>
        <source>Import from Default Location</source>
        <translation>Importer depuis l’emplacement par défaut</translation>
    </message>
    <message>
        <source>Select Config File...</source>
        <translation>Sélectionner un fichier de configuration...</translation>
    </message>
    <message>
        <source>A VELN configuration was found at the default location.
How would you like to import servers?</source>
        <translation>Une configuration VELN a été trouvée à l’emplacement par défaut.
Comment voulez-vous importer les serveurs&#xa0;?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>The server settings could not be written to the settings file:

%1</source>
        <translation>Les paramètres des serveurs n’ont pas pu être écrits dans le fichier de paramètres&#xa0;:

%1</translation>
    </message>
</context>
<context>
    <name>SettingsManager</name>
    <message>
        <source>Connect all Stations</source>
        <translation>Connecter toutes les stations</translation>
    </message>
    <message>
        <source>Disconnect all Stations</source>
        <translation>Déconnecter toutes les stations</translation>
    </message>
    <message>
        <source>Connect/Disconnect all Stations</source>
        <translation>Connecter/déconnecter toutes les stations</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>Démarrer l’enregistrement</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Arrêter l’enregistrement</translation>
    </message>
    <message>
        <source>Start/Stop recording</source>
        <translation>Démarrer/arrêter l’enregistrement</translation>
    </message>
    <message>
        <source>Input 1 gain</source>
        <translation>Gain de l’entrée 1</translation>
    </message>
    <message>
        <source>Input 2 gain</source>
        <translation>Gain de l’entrée 2</translation>
    </message>
    <message>
        <source>Audio Player gain</source>
        <translation>Gain du lecteur audio</translation>
    </message>
    <message>
        <source>ORVIX Link gain</source>
        <translation>Gain d’ORVIX Link</translation>
    </message>
    <message>
        <source>Streaming gain</source>
        <translation>Gain de diffusion</translation>
    </message>
    <message>
        <source>Recording gain</source>
        <translation>Gain d’enregistrement</translation>
    </message>
    <message>
        <source>Monitor gain</source>
        <translation>Gain d’écoute</translation>
    </message>
    <message>
        <source>Master gain</source>
        <translation>Gain principal</translation>
    </message>
    <message>
        <source>Mixer Crossfader</source>
        <translation>Crossfader du mixeur</translation>
    </message>
    <message>
        <source>Mute/Unmute input 1</source>
        <translation>Couper/rétablir le son de l’entrée 1</translation>
    </message>
    <message>
        <source>Mute/Unmute input 2</source>
        <translation>Couper/rétablir le son de l’entrée 2</translation>
    </message>
    <message>
        <source>Mute/Unmute Audio Player</source>
        <translation>Couper/rétablir le son du lecteur audio</translation>
    </message>
    <message>
        <source>Mute/Unmute ORVIX Link</source>
        <translation>Couper/rétablir le son d’ORVIX Link</translation>
    </message>
    <message>
        <source>Mute/Unmute Streaming</source>
        <translation>Couper/rétablir le son de la diffusion</translation>
    </message>
    <message>
        <source>Mute/Unmute Recording</source>
        <translation>Couper/rétablir le son de l’enregistrement</translation>
    </message>
    <message>
        <source>Mute/Unmute Monitor</source>
        <translation>Couper/rétablir le son de l’écoute</translation>
    </message>
    <message>
        <source>Deck A Play/Pause</source>
        <translation>Platine A Lecture/Pause</translation>
    </message>
    <message>
        <source>Deck A Stop</source>
        <translation>Platine A Arrêt</translation>
    </message>
    <message>
        <source>Deck A Volume</source>
        <translation>Platine A Volume</translation>
    </message>
    <message>
        <source>Deck A Live</source>
        <translation>Platine A Direct</translation>
    </message>
    <message>
        <source>Deck B Play/Pause</source>
        <translation>Platine B Lecture/Pause</translation>
    </message>
    <message>
        <source>Deck B Stop</source>
        <translation>Platine B Arrêt</translation>
    </message>
    <message>
        <source>Deck B Volume</source>
        <translation>Platine B Volume</translation>
    </message>
    <message>
        <source>Deck B Live</source>
        <translation>Platine B Direct</translation>
    </message>
    <message>
        <source>Start/Stop Show</source>
        <translation>Démarrer/arrêter l’émission</translation>
    </message>
    <message>
        <source>Audio Player Crossfader</source>
        <translation>Crossfader du lecteur audio</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>The password settings cannot be changed because the file or its folder is not writable.

Please check the permissions for:
%1</source>
        <translation>Les paramètres de mot de passe ne peuvent pas être modifiés, car le fichier ou son dossier n’est pas accessible en écriture.

Vérifiez les autorisations de&#xa0;:
%1</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Invalid URL</source>
        <translation>URL non valide</translation>
    </message>
    <message>
        <source>%1 is not a valid URL.
Please enter a valid URL.</source>
        <translation>%1 n’est pas une URL valide.
Saisissez une URL valide.</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>ORVIX Settings</source>
        <translation>Paramètres d’ORVIX</translation>
    </message>
    <message>
        <source>Settings pages</source>
        <translation>Pages de paramètres</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Stream</source>
        <translation>Flux</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>Song update</source>
        <translation>Mise à jour du titre</translation>
    </message>
    <message>
        <source>Song protocol</source>
        <translation>Historique des titres</translation>
    </message>
    <message>
        <source>Audio Player</source>
        <translation>Lecteur audio</translation>
    </message>
    <message>
        <source>Network Control</source>
        <translation>Contrôle réseau</translation>
    </message>
    <message>
        <source>ORVIX Remote</source>
        <translation>ORVIX Remote</translation>
    </message>
    <message>
        <source>MIDI Control</source>
        <translation>Contrôle MIDI</translation>
    </message>
    <message>
        <source>ORVIX Link</source>
        <translation>ORVIX Link</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notifications</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Sécurité</translation>
    </message>
    <message>
        <source>Misc</source>
        <translation>Divers</translation>
    </message>
    <message>
        <source>Settings page</source>
        <translation>Page de paramètres</translation>
    </message>
    <message>
        <source>Certificate Files (*.pem *.crt *.cer)</source>
        <translation>Fichiers de certificat (*.pem *.crt *.cer)</translation>
    </message>
    <message>
        <source>Settings Not Saved</source>
        <translation>Paramètres non enregistrés</translation>
    </message>
    <message>
        <source>The settings could not be written to the settings file.

%1</source>
        <translation>Les paramètres n’ont pas pu être écrits dans le fichier de paramètres.

%1</translation>
    </message>
</context>
<context>
    <name>ShowFile</name>
    <message>
        <source>The file is too large to be a show.</source>
        <translation>Le fichier est trop volumineux pour être une émission.</translation>
    </message>
    <message>
        <source>The file holds no show.</source>
        <translation>Le fichier ne contient aucune émission.</translation>
    </message>
</context>
<context>
    <name>ShowListController</name>
    <message>
        <source>Auto crossfade is enabled and will take effect once a show is playing.</source>
        <translation>Le fondu enchaîné automatique est activé et prendra effet dès qu’une émission sera en cours.</translation>
    </message>
    <message>
        <source>[Unresolved]</source>
        <translation>[Non résolu]</translation>
    </message>
    <message>
        <source>Added &quot;%1&quot; to Show List.</source>
        <translation>«&#xa0;%1&#xa0;» ajouté au conducteur.</translation>
    </message>
    <message numerus="yes">
        <source>Added %n track(s) to Show List.</source>
        <translation>
            <numerusform>%n piste ajoutée au conducteur.</numerusform>
            <numerusform>%n pistes ajoutées au conducteur.</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove Tracks</source>
        <translation>Retirer les pistes</translation>
    </message>
    <message numerus="yes">
        <source>Do you really want to remove %n track(s) from the Show List?</source>
        <translation>
            <numerusform>Voulez-vous vraiment retirer %n piste du conducteur&#xa0;?</numerusform>
            <numerusform>Voulez-vous vraiment retirer %n pistes du conducteur&#xa0;?</numerusform>
        </translation>
    </message>
    <message>
        <source>Both decks are playing. Use the right-click menu to choose a deck.</source>
        <translation>Les deux platines sont en lecture. Utilisez le menu contextuel pour choisir une platine.</translation>
    </message>
    <message>
        <source>Load to Deck A</source>
        <translation>Charger sur la platine A</translation>
    </message>
    <message>
        <source>Load to Deck B</source>
        <translation>Charger sur la platine B</translation>
    </message>
    <message>
        <source>Play Show from Here</source>
        <translation>Lire l’émission à partir d’ici</translation>
    </message>
    <message>
        <source>Track Properties...</source>
        <translation>Propriétés de la piste...</translation>
    </message>
    <message>
        <source>Remove from Show</source>
        <translation>Retirer de l’émission</translation>
    </message>
    <message>
        <source>New Show</source>
        <translation>Nouvelle émission</translation>
    </message>
    <message>
        <source>New Show from Playlist (M3U)...</source>
        <translation>Nouvelle émission depuis une liste de lecture (M3U)...</translation>
    </message>
    <message>
        <source>Add Playlist (M3U) to Show...</source>
        <translation>Ajouter une liste de lecture (M3U) à l’émission...</translation>
    </message>
    <message>
        <source>Load Show...</source>
        <translation>Charger une émission...</translation>
    </message>
    <message>
        <source>Save Show</source>
        <translation>Enregistrer l’émission</translation>
    </message>
    <message>
        <source>Save Show As...</source>
        <translation>Enregistrer l’émission sous...</translation>
    </message>
    <message numerus="yes">
        <source>%n track(s) | Total: %1</source>
        <translation>
            <numerusform>%n piste | Total&#xa0;: %1</numerusform>
            <numerusform>%n pistes | Total&#xa0;: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ShowListItemDelegate</name>
    <message>
        <source>Loaded on Deck A and Deck B</source>
        <translation>Chargée sur la platine A et la platine B</translation>
    </message>
    <message>
        <source>Loaded on Deck A</source>
        <translation>Chargée sur la platine A</translation>
    </message>
    <message>
        <source>Loaded on Deck B</source>
        <translation>Chargée sur la platine B</translation>
    </message>
</context>
<context>
    <name>ShowListWidget</name>
    <message>
        <source>Show list</source>
        <translation>Conducteur</translation>
    </message>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>Deck</source>
        <translation>Platine</translation>
    </message>
    <message>
        <source>Cover</source>
        <translation>Pochette</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Artiste</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>Album</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Étiquettes</translation>
    </message>
    <message>
        <source>LUFS</source>
        <translation>LUFS</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Commentaire</translation>
    </message>
    <message>
        <source>Show list actions</source>
        <translation>Actions du conducteur</translation>
    </message>
    <message>
        <source>Show list menu</source>
        <translation>Menu du conducteur</translation>
    </message>
    <message>
        <source>Show List</source>
        <translation>Conducteur</translation>
    </message>
    <message>
        <source>Play / stop show list playback</source>
        <translation>Lire / arrêter le conducteur</translation>
    </message>
    <message>
        <source>Play Show</source>
        <translation>Lire l’émission</translation>
    </message>
    <message>
        <source>Playback order for show list</source>
        <translation>Ordre de lecture du conducteur</translation>
    </message>
    <message>
        <source>Playback order</source>
        <translation>Ordre de lecture</translation>
    </message>
    <message>
        <source>Sequential</source>
        <translation>Séquentiel</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Aléatoire</translation>
    </message>
    <message>
        <source>What happens after the last track of the show</source>
        <translation>Ce qui se passe après la dernière piste de l’émission</translation>
    </message>
    <message>
        <source>End of show action</source>
        <translation>Action en fin d’émission</translation>
    </message>
    <message>
        <source>Repeat show</source>
        <translation>Répéter l’émission</translation>
    </message>
    <message>
        <source>Stop show</source>
        <translation>Arrêter l’émission</translation>
    </message>
    <message>
        <source>Stop and disconnect</source>
        <translation>Arrêter et déconnecter</translation>
    </message>
    <message>
        <source>Skip to next track in show list</source>
        <translation>Passer à la piste suivante du conducteur</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>Piste suivante</translation>
    </message>
    <message>
        <source>Pause show after current track</source>
        <translation>Mettre l’émission en pause après la piste en cours</translation>
    </message>
    <message>
        <source>0 tracks | Total: 00:00</source>
        <translation>0 piste | Total&#xa0;: 00:00</translation>
    </message>
    <message>
        <source>Remove selected tracks from show list</source>
        <translation>Retirer les pistes sélectionnées du conducteur</translation>
    </message>
    <message>
        <source>Remove selected tracks</source>
        <translation>Retirer les pistes sélectionnées</translation>
    </message>
    <message>
        <source>Stop Show</source>
        <translation>Arrêter l’émission</translation>
    </message>
    <message>
        <source>Stop show list playback</source>
        <translation>Arrêter la lecture du conducteur</translation>
    </message>
    <message>
        <source>Play show list playback</source>
        <translation>Lancer la lecture du conducteur</translation>
    </message>
    <message>
        <source>Continue show playback</source>
        <translation>Reprendre la lecture de l’émission</translation>
    </message>
    <message>
        <source>Show is paused</source>
        <translation>L’émission est en pause</translation>
    </message>
    <message>
        <source>Show pauses after the current track</source>
        <translation>L’émission se met en pause après la piste en cours</translation>
    </message>
</context>
<context>
    <name>ShowPlayback</name>
    <message>
        <source>Deck A</source>
        <translation>Platine A</translation>
    </message>
    <message>
        <source>Deck B</source>
        <translation>Platine B</translation>
    </message>
    <message>
        <source>The scheduled show could not be started: %1 could not be read.</source>
        <translation>L’émission planifiée n’a pas pu démarrer&#xa0;: %1 est illisible.</translation>
    </message>
    <message numerus="yes">
        <source>Show started. Skipped %n track(s) that could not be played.</source>
        <translation>
            <numerusform>Émission démarrée. %n piste illisible a été ignorée.</numerusform>
            <numerusform>Émission démarrée. %n pistes illisibles ont été ignorées.</numerusform>
        </translation>
    </message>
    <message>
        <source>Show started.</source>
        <translation>Émission démarrée.</translation>
    </message>
    <message>
        <source>The show could not be started: none of its tracks can be played.</source>
        <translation>L’émission n’a pas pu démarrer&#xa0;: aucune de ses pistes ne peut être lue.</translation>
    </message>
    <message>
        <source>Show paused after track. Click &quot;Continue show playback&quot; to resume.</source>
        <translation>Émission en pause après la piste. Cliquez sur «&#xa0;Reprendre la lecture de l’émission&#xa0;» pour continuer.</translation>
    </message>
    <message>
        <source>Show playback resumed.</source>
        <translation>Lecture de l’émission reprise.</translation>
    </message>
    <message>
        <source>Pause after current track cancelled.</source>
        <translation>Pause après la piste en cours annulée.</translation>
    </message>
    <message>
        <source>Show will pause after the current track.</source>
        <translation>L’émission se mettra en pause après la piste en cours.</translation>
    </message>
    <message>
        <source>Show stopped.</source>
        <translation>Émission arrêtée.</translation>
    </message>
    <message>
        <source>Play Show</source>
        <translation>Lire l’émission</translation>
    </message>
    <message>
        <source>The Show List is empty. Add tracks from the library to the Show List first.</source>
        <translation>Le conducteur est vide. Ajoutez d’abord des pistes de la bibliothèque au conducteur.</translation>
    </message>
    <message>
        <source>Next Track</source>
        <translation>Piste suivante</translation>
    </message>
    <message>
        <source>This feature only works while a show is playing.</source>
        <translation>Cette fonction ne fonctionne que pendant la lecture d’une émission.</translation>
    </message>
    <message>
        <source>Pause After Track</source>
        <translation>Pause après la piste</translation>
    </message>
    <message>
        <source>Crossfading %1 to %2 (%3 s) ...</source>
        <translation>Fondu enchaîné de %1 vers %2 (%3 s) ...</translation>
    </message>
    <message>
        <source>The show stopped: it has no other track to play.</source>
        <translation>L’émission s’est arrêtée&#xa0;: elle n’a plus d’autre piste à lire.</translation>
    </message>
    <message>
        <source>The show moved on to the next track.</source>
        <translation>L’émission est passée à la piste suivante.</translation>
    </message>
</context>
<context>
    <name>SignalDetectionActions</name>
    <message>
        <source>Silence detected</source>
        <translation>Silence détecté</translation>
    </message>
</context>
<context>
    <name>SongProtocolSettingsPage</name>
    <message>
        <source>Song Protocol Settings</source>
        <translation>Paramètres de l’historique des titres</translation>
    </message>
    <message>
        <source>Write song protocol file</source>
        <translation>Écrire le fichier d’historique des titres</translation>
    </message>
    <message>
        <source>ORVIX appends a line to the protocol file every time the song is updated. The folder and file name may contain strftime placeholders (e.g. %Y for the year, %m for the month)</source>
        <translation>ORVIX ajoute une ligne au fichier d’historique à chaque mise à jour du titre. Le dossier et le nom de fichier peuvent contenir des marqueurs strftime (par ex. %Y pour l’année, %m pour le mois)</translation>
    </message>
    <message>
        <source>Protocol folder</source>
        <translation>Dossier de l’historique</translation>
    </message>
    <message>
        <source>Destination folder for the song protocol file. You may use strftime placeholders (e.g. %Y for the year).</source>
        <translation>Dossier de destination du fichier d’historique des titres. Vous pouvez utiliser des marqueurs strftime (par ex. %Y pour l’année).</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Choisir</translation>
    </message>
    <message>
        <source>Choose protocol folder</source>
        <translation>Choisir le dossier de l’historique</translation>
    </message>
    <message>
        <source>Press to choose the song protocol folder</source>
        <translation>Cliquez pour choisir le dossier de l’historique des titres</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nom de fichier</translation>
    </message>
    <message>
        <source>Name of the song protocol file. You may use strftime placeholders (e.g. %Y for the year, %m for the month).</source>
        <translation>Nom du fichier d’historique des titres. Vous pouvez utiliser des marqueurs strftime (par ex. %Y pour l’année, %m pour le mois).</translation>
    </message>
    <message>
        <source>Preview: </source>
        <translation>Aperçu&#xa0;: </translation>
    </message>
    <message>
        <source>Song format (used to extract Artist and Title from the stream song string)</source>
        <translation>Format du titre (pour extraire l’artiste et le titre de la chaîne du flux)</translation>
    </message>
    <message>
        <source>Set the format used to extract Artist and Title from the song string</source>
        <translation>Définir le format utilisé pour extraire l’artiste et le titre de la chaîne du titre</translation>
    </message>
    <message>
        <source>CSV delimiter (a single character, or type TAB)</source>
        <translation>Séparateur CSV (un seul caractère, ou saisissez TAB)</translation>
    </message>
    <message>
        <source>Set the single character used to separate the columns in the protocol file. Type TAB for a tab delimiter.</source>
        <translation>Définir le caractère unique qui sépare les colonnes du fichier d’historique. Saisissez TAB pour une tabulation.</translation>
    </message>
    <message>
        <source>Select Song Protocol Folder</source>
        <translation>Sélectionner le dossier de l’historique des titres</translation>
    </message>
    <message>
        <source>Invalid Delimiter</source>
        <translation>Séparateur non valide</translation>
    </message>
    <message>
        <source>The double quote cannot be the delimiter: the protocol file uses it to quote cells.
Please choose another character.</source>
        <translation>Le guillemet double ne peut pas servir de séparateur&#xa0;: le fichier d’historique l’utilise pour encadrer les cellules.
Choisissez un autre caractère.</translation>
    </message>
</context>
<context>
    <name>SongTitleService</name>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Failed to set port for song from network:

%1</source>
        <translation>Échec de la définition du port pour le titre depuis le réseau&#xa0;:

%1</translation>
    </message>
    <message>
        <source>Failed to set protocol for song from network:

%1</source>
        <translation>Échec de la définition du protocole pour le titre depuis le réseau&#xa0;:

%1</translation>
    </message>
    <message>
        <source>Failed to start song update from network:

%1</source>
        <translation>Échec du démarrage de la mise à jour du titre depuis le réseau&#xa0;:

%1</translation>
    </message>
</context>
<context>
    <name>SongUpdateSettingsPage</name>
    <message>
        <source>Song Update Settings</source>
        <translation>Paramètres de mise à jour du titre</translation>
    </message>
    <message>
        <source>Update song from text file</source>
        <translation>Mettre à jour le titre depuis un fichier texte</translation>
    </message>
    <message>
        <source>Path to song text file</source>
        <translation>Chemin du fichier texte du titre</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Choisir</translation>
    </message>
    <message>
        <source>Choose song text file</source>
        <translation>Choisir le fichier texte du titre</translation>
    </message>
    <message>
        <source>Read Mode</source>
        <translation>Mode de lecture</translation>
    </message>
    <message>
        <source>First line</source>
        <translation>Première ligne</translation>
    </message>
    <message>
        <source>First two lines</source>
        <translation>Deux premières lignes</translation>
    </message>
    <message>
        <source>Last line</source>
        <translation>Dernière ligne</translation>
    </message>
    <message>
        <source>Output format</source>
        <translation>Format de sortie</translation>
    </message>
    <message>
        <source>Update song from window title</source>
        <translation>Mettre à jour le titre depuis le titre d’une fenêtre</translation>
    </message>
    <message>
        <source>Available Applications</source>
        <translation>Applications disponibles</translation>
    </message>
    <message>
        <source>Selected: </source>
        <translation>Sélection&#xa0;: </translation>
    </message>
    <message>
        <source>Update List</source>
        <translation>Actualiser la liste</translation>
    </message>
    <message>
        <source>Update list of window titles</source>
        <translation>Actualiser la liste des titres de fenêtres</translation>
    </message>
    <message>
        <source>Remove text from title</source>
        <translation>Retirer du texte du titre</translation>
    </message>
    <message>
        <source>Update song from application</source>
        <translation>Mettre à jour le titre depuis une application</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Application</translation>
    </message>
    <message>
        <source>Update song from ORVIX player</source>
        <translation>Mettre à jour le titre depuis le lecteur ORVIX</translation>
    </message>
    <message>
        <source>Update song from URL</source>
        <translation>Mettre à jour le titre depuis une URL</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Update interval:</source>
        <translation>Intervalle de mise à jour&#xa0;:</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Update song from network</source>
        <translation>Mettre à jour le titre depuis le réseau</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protocole</translation>
    </message>
    <message>
        <source>Input format</source>
        <translation>Format d’entrée</translation>
    </message>
    <message>
        <source>Describe the format of the input string</source>
        <translation>Décrire le format de la chaîne d’entrée</translation>
    </message>
    <message>
        <source>Describe how the song should be formatted</source>
        <translation>Décrire la mise en forme du titre</translation>
    </message>
    <message>
        <source>Misc</source>
        <translation>Divers</translation>
    </message>
    <message>
        <source>Song prefix</source>
        <translation>Préfixe du titre</translation>
    </message>
    <message>
        <source>Song suffix</source>
        <translation>Suffixe du titre</translation>
    </message>
    <message>
        <source>Update delay</source>
        <translation>Délai de mise à jour</translation>
    </message>
    <message>
        <source>Enter how many seconds to wait before updatingi the song</source>
        <translation>Nombre de secondes d’attente avant la mise à jour du titre</translation>
    </message>
    <message>
        <source>Force UTF-8 encoding (Icecast only)</source>
        <translation>Forcer l’encodage UTF-8 (Icecast uniquement)</translation>
    </message>
    <message>
        <source>Activate to tell the Icecast server that the song is UTF8 encoded</source>
        <translation>Activer pour indiquer au serveur Icecast que le titre est encodé en UTF-8</translation>
    </message>
    <message>
        <source>Missing Text File Path</source>
        <translation>Chemin du fichier texte manquant</translation>
    </message>
    <message>
        <source>Update song from text file is enabled but no text file path is set.
Please select a valid text file or disable the feature.</source>
        <translation>La mise à jour du titre depuis un fichier texte est activée, mais aucun chemin de fichier texte n’est défini.
Sélectionnez un fichier texte valide ou désactivez la fonction.</translation>
    </message>
    <message>
        <source>Missing URL</source>
        <translation>URL manquante</translation>
    </message>
    <message>
        <source>Update song from URL is enabled but no URL is set.
Please enter a valid URL or disable the feature.</source>
        <translation>La mise à jour du titre depuis une URL est activée, mais aucune URL n’est définie.
Saisissez une URL valide ou désactivez la fonction.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Invalid Format</source>
        <translation>Format non valide</translation>
    </message>
    <message>
        <source>Format must contain %ARTIST%, %TITLE% or both.</source>
        <translation>Le format doit contenir %ARTIST%, %TITLE% ou les deux.</translation>
    </message>
    <message>
        <source>Only %TITLE% and %ARTIST% placeholders are supported.</source>
        <translation>Seuls les marqueurs %TITLE% et %ARTIST% sont pris en charge.</translation>
    </message>
    <message>
        <source>Accessibility Permission Required</source>
        <translation>Autorisation d’accessibilité nécessaire</translation>
    </message>
    <message>
        <source>Please grant accessibility permission to the application to update the song from window titles.

 After granting the permission, please click on the Update List button.</source>
        <translation>Accordez l’autorisation d’accessibilité à l’application pour mettre à jour le titre depuis les titres de fenêtres.

 Après avoir accordé l’autorisation, cliquez sur le bouton Actualiser la liste.</translation>
    </message>
    <message>
        <source>Select Song File</source>
        <translation>Sélectionner le fichier du titre</translation>
    </message>
    <message>
        <source>Invalid Port</source>
        <translation>Port non valide</translation>
    </message>
    <message>
        <source>Port must be between 1 and 65535.</source>
        <translation>Le port doit être compris entre 1 et 65535.</translation>
    </message>
</context>
<context>
    <name>SoundboardButton</name>
    <message>
        <source>Pad %1, empty</source>
        <translation>Pad %1, vide</translation>
    </message>
    <message>
        <source>Pad %1: %2</source>
        <translation>Pad %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Connexion...</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Analyzing...</source>
        <translation>Analyse...</translation>
    </message>
    <message>
        <source>Stream</source>
        <translation>Flux</translation>
    </message>
    <message>
        <source>Clear Pad</source>
        <translation>Vider le pad</translation>
    </message>
    <message>
        <source>Cannot Load Multiple Tracks</source>
        <translation>Impossible de charger plusieurs pistes</translation>
    </message>
    <message>
        <source>A soundboard pad can only hold one track at a time. Please drag a single track.</source>
        <translation>Un pad du cartouchier ne peut contenir qu’une piste à la fois. Faites glisser une seule piste.</translation>
    </message>
</context>
<context>
    <name>SoundboardWidget</name>
    <message>
        <source>Sound Board banks</source>
        <translation>Banques du cartouchier</translation>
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
        <translation>Gain de normalisation du volume sonore appliqué au dernier pad déclenché</translation>
    </message>
    <message>
        <source>Enable to include the Sound Board in the live mix</source>
        <translation>Activer pour inclure le cartouchier dans le mix en direct</translation>
    </message>
    <message>
        <source>Sound Board live</source>
        <translation>Cartouchier en direct</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>DIRECT</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>Écoute</translation>
    </message>
    <message>
        <source>Sound Board monitor</source>
        <translation>Écoute du cartouchier</translation>
    </message>
    <message>
        <source>Sound Board volume</source>
        <translation>Volume du cartouchier</translation>
    </message>
    <message>
        <source>No monitor device selected</source>
        <translation>Aucun périphérique d’écoute sélectionné</translation>
    </message>
    <message>
        <source>%1, stopped</source>
        <translation>%1, arrêté</translation>
    </message>
    <message>
        <source>%1, cancelled</source>
        <translation>%1, annulé</translation>
    </message>
    <message>
        <source>%1, still analyzing</source>
        <translation>%1, analyse en cours</translation>
    </message>
    <message>
        <source>%1, could not be opened</source>
        <translation>%1, ouverture impossible</translation>
    </message>
    <message>
        <source>%1, connecting</source>
        <translation>%1, connexion</translation>
    </message>
    <message>
        <source>%1, playing</source>
        <translation>%1, en lecture</translation>
    </message>
    <message>
        <source>%1, finished</source>
        <translation>%1, terminé</translation>
    </message>
</context>
<context>
    <name>SslErrorPolicy</name>
    <message>
        <source>certificate is not yet valid</source>
        <translation>le certificat n’est pas encore valide</translation>
    </message>
    <message>
        <source>certificate has expired</source>
        <translation>le certificat a expiré</translation>
    </message>
    <message>
        <source>self-signed certificate</source>
        <translation>certificat auto-signé</translation>
    </message>
    <message>
        <source>certificate is not trusted (unknown or untrusted CA)</source>
        <translation>le certificat n’est pas approuvé (autorité de certification inconnue ou non fiable)</translation>
    </message>
    <message>
        <source>host name does not match the certificate</source>
        <translation>le nom d’hôte ne correspond pas au certificat</translation>
    </message>
</context>
<context>
    <name>StartupSequence</name>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Cannot resolve directory for storing logs.</source>
        <translation>Impossible de déterminer le dossier de stockage des journaux.</translation>
    </message>
    <message>
        <source>Cannot create directory for storing logs.</source>
        <translation>Impossible de créer le dossier de stockage des journaux.</translation>
    </message>
    <message>
        <source>Log file path is empty. Log will not be saved.</source>
        <translation>Le chemin du fichier journal est vide. Le journal ne sera pas enregistré.</translation>
    </message>
    <message>
        <source>Cannot initialize log file %1. Log will not be saved (%2).</source>
        <translation>Impossible d’initialiser le fichier journal %1. Le journal ne sera pas enregistré (%2).</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>The Shift key was pressed during startup.

Do you want to create a new config file?

This will overwrite the existing config file!</source>
        <translation>La touche Maj était enfoncée au démarrage.

Voulez-vous créer un nouveau fichier de configuration&#xa0;?

Cela remplacera le fichier de configuration existant&#xa0;!</translation>
    </message>
    <message>
        <source>Create New Config File</source>
        <translation>Créer un nouveau fichier de configuration</translation>
    </message>
    <message>
        <source>The settings could not be loaded or saved:
%1</source>
        <translation>Les paramètres n’ont pas pu être chargés ou enregistrés&#xa0;:
%1</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Locate library...</source>
        <translation>Localiser la bibliothèque...</translation>
    </message>
    <message>
        <source>Continue without it</source>
        <translation>Continuer sans elle</translation>
    </message>
    <message>
        <source>Start new library</source>
        <translation>Démarrer une nouvelle bibliothèque</translation>
    </message>
    <message>
        <source>Close ORVIX</source>
        <translation>Fermer ORVIX</translation>
    </message>
    <message>
        <source>The Audio Player library could not be found.

The configured library folder is not available:

%1

</source>
        <translation>La bibliothèque du lecteur audio est introuvable.

Le dossier de bibliothèque configuré n’est pas disponible&#xa0;:

%1

</translation>
    </message>
    <message>
        <source>If your library is on an external drive, connect it and choose &quot;Try again&quot; or &quot;Locate library&quot;. You can also continue without it: tracks that were copied into the library cannot be played until the folder is available again.</source>
        <translation>Si votre bibliothèque se trouve sur un disque externe, connectez-le et choisissez «&#xa0;Réessayer&#xa0;» ou «&#xa0;Localiser la bibliothèque&#xa0;». Vous pouvez aussi continuer sans elle&#xa0;: les pistes copiées dans la bibliothèque ne pourront pas être lues tant que le dossier ne sera pas de nouveau disponible.</translation>
    </message>
    <message>
        <source>If your library is on an external drive, connect it and choose &quot;Try again&quot; or &quot;Locate library&quot;. You can also start a new, empty library in the default location.</source>
        <translation>Si votre bibliothèque se trouve sur un disque externe, connectez-le et choisissez «&#xa0;Réessayer&#xa0;» ou «&#xa0;Localiser la bibliothèque&#xa0;». Vous pouvez aussi démarrer une nouvelle bibliothèque vide à l’emplacement par défaut.</translation>
    </message>
    <message>
        <source>Audio Player library not found</source>
        <translation>Bibliothèque du lecteur audio introuvable</translation>
    </message>
    <message>
        <source>Locate library folder</source>
        <translation>Localiser le dossier de la bibliothèque</translation>
    </message>
    <message>
        <source>No new configuration was made: the settings file %1 could not be copied first (%2).</source>
        <translation>Aucune nouvelle configuration n’a été créée : le fichier de paramètres %1 n’a pas pu être copié au préalable (%2).</translation>
    </message>
</context>
<context>
    <name>StationClientFactory</name>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>ORVIX went into an unrecoverable state and will shutdown now.</source>
        <translation>ORVIX est entré dans un état irrécupérable et va maintenant s’arrêter.</translation>
    </message>
    <message>
        <source>Encoder %1 contains invalid codec</source>
        <translation>L’encodeur %1 contient un codec non valide</translation>
    </message>
    <message>
        <source>Encoder %1 could not be initialized</source>
        <translation>L’encodeur %1 n’a pas pu être initialisé</translation>
    </message>
</context>
<context>
    <name>StationService</name>
    <message>
        <source>Station: %1

</source>
        <translation>Station&#xa0;: %1

</translation>
    </message>
    <message>
        <source>Connection failed</source>
        <translation>Échec de la connexion</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>No Station found</source>
        <translation>Aucune station trouvée</translation>
    </message>
    <message>
        <source>Server %1 is used by multiple Stations.
Please assure that each Station has a different server assigned in the Station Manager.</source>
        <translation>Le serveur %1 est utilisé par plusieurs stations.
Assurez-vous que chaque station a un serveur différent dans le gestionnaire de stations.</translation>
    </message>
    <message>
        <source>All stations are already connected</source>
        <translation>Toutes les stations sont déjà connectées</translation>
    </message>
    <message>
        <source>No station is enabled</source>
        <translation>Aucune station n’est activée</translation>
    </message>
    <message>
        <source>The audio processing chain is not ready. Please open the Audio Settings and apply a valid audio configuration.</source>
        <translation>La chaîne de traitement audio n’est pas prête. Ouvrez les paramètres audio et appliquez une configuration audio valide.</translation>
    </message>
    <message>
        <source>No servers configured</source>
        <translation>Aucun serveur configuré</translation>
    </message>
    <message>
        <source>In order to go live you need to add a server in the Server Manager first.
</source>
        <translation>Pour passer à l’antenne, vous devez d’abord ajouter un serveur dans le gestionnaire de serveurs.
</translation>
    </message>
    <message>
        <source>Open Server Manager</source>
        <translation>Ouvrir le gestionnaire de serveurs</translation>
    </message>
    <message>
        <source>No encoders available.
Please add an encoder first.</source>
        <translation>Aucun encodeur disponible.
Ajoutez d’abord un encodeur.</translation>
    </message>
    <message>
        <source>Open Encoder Manager</source>
        <translation>Ouvrir le gestionnaire d’encodeurs</translation>
    </message>
    <message>
        <source>No server selected for station %1.
Please select a server before going live.</source>
        <translation>Aucun serveur sélectionné pour la station %1.
Sélectionnez un serveur avant de passer à l’antenne.</translation>
    </message>
    <message>
        <source>Open Station Manager</source>
        <translation>Ouvrir le gestionnaire de stations</translation>
    </message>
    <message>
        <source>The encoder &quot;%1&quot; uses the WAV codec which can only be used for recording, not for streaming.
Please select a different encoder for station %2.</source>
        <translation>L’encodeur «&#xa0;%1&#xa0;» utilise le codec WAV, qui ne peut servir qu’à l’enregistrement et non à la diffusion.
Sélectionnez un autre encodeur pour la station %2.</translation>
    </message>
    <message>
        <source>RTMP requires the AAC encoder</source>
        <translation>RTMP nécessite l’encodeur AAC</translation>
    </message>
    <message>
        <source>RTMP streaming only supports the AAC codec, but the encoder &quot;%1&quot; uses a different codec.
MP3, Ogg Vorbis, Opus and FLAC are not supported.

Please pair station %2 with an AAC encoder preset (open the Encoder Manager and create one if needed).</source>
        <translation>La diffusion RTMP ne prend en charge que le codec AAC, mais l’encodeur «&#xa0;%1&#xa0;» utilise un autre codec.
MP3, Ogg Vorbis, Opus et FLAC ne sont pas pris en charge.

Associez la station %2 à un préréglage d’encodeur AAC (ouvrez le gestionnaire d’encodeurs et créez-en un si nécessaire).</translation>
    </message>
    <message>
        <source>Failed to setup encoder %1 for Station %2.</source>
        <translation>Échec de la configuration de l’encodeur %1 pour la station %2.</translation>
    </message>
    <message>
        <source>Failed to initialize encoder %1 for Station %2.</source>
        <translation>Échec de l’initialisation de l’encodeur %1 pour la station %2.</translation>
    </message>
    <message>
        <source>Failed to setup server %1 for Station %2</source>
        <translation>Échec de la configuration du serveur %1 pour la station %2</translation>
    </message>
    <message>
        <source>ORVIX Link server rejected the connection:
%1</source>
        <translation>Le serveur ORVIX Link a refusé la connexion&#xa0;:
%1</translation>
    </message>
    <message>
        <source>Connection to server %1 failed.

</source>
        <translation>La connexion au serveur %1 a échoué.

</translation>
    </message>
    <message>
        <source>Reason:
Wrong password or username supplied.</source>
        <translation>Raison&#xa0;:
Mot de passe ou nom d’utilisateur incorrect.</translation>
    </message>
    <message>
        <source>Mount point is already in use.</source>
        <translation>Le point de montage est déjà utilisé.</translation>
    </message>
    <message>
        <source>The server returned an unexpected answer. See below message for details

</source>
        <translation>Le serveur a renvoyé une réponse inattendue. Voir le message ci-dessous pour plus de détails

</translation>
    </message>
    <message>
        <source>Connection to server %1 timed out.

</source>
        <translation>Délai de connexion au serveur %1 dépassé.

</translation>
    </message>
    <message>
        <source>Failed!

A connection could be established but the server closed the connection without sending a response.

</source>
        <translation>Échec&#xa0;!

Une connexion a pu être établie, mais le serveur l’a fermée sans envoyer de réponse.

</translation>
    </message>
    <message>
        <source>This can happen if you are trying to connect to a SSL/TLS server but encryption is disabled.
</source>
        <translation>Cela peut se produire si vous essayez de vous connecter à un serveur SSL/TLS alors que le chiffrement est désactivé.
</translation>
    </message>
    <message>
        <source>Please enable TLS/SSL encryption and try again.

</source>
        <translation>Activez le chiffrement TLS/SSL et réessayez.

</translation>
    </message>
    <message>
        <source>This can happen if you are trying to connect to a Shoutcast 1 server which is already in use.

</source>
        <translation>Cela peut se produire si vous essayez de vous connecter à un serveur Shoutcast 1 déjà utilisé.

</translation>
    </message>
    <message>
        <source>Error details:
%1</source>
        <translation>Détails de l’erreur&#xa0;:
%1</translation>
    </message>
    <message>
        <source>Could not establish a connection to server %1.

</source>
        <translation>Impossible d’établir une connexion au serveur %1.

</translation>
    </message>
    <message>
        <source>Please check the server address and port settings.

</source>
        <translation>Vérifiez l’adresse et le port du serveur.

</translation>
    </message>
    <message>
        <source>Note: RTMPS often uses a different port than plain RTMP (commonly 443 instead of 1935). Verify the port with your streaming provider.

</source>
        <translation>Remarque&#xa0;: RTMPS utilise souvent un autre port que RTMP simple (généralement 443 au lieu de 1935). Vérifiez le port auprès de votre fournisseur de streaming.

</translation>
    </message>
    <message>
        <source>Playing outro, disconnecting afterwards</source>
        <translation>Lecture de l’outro, puis déconnexion</translation>
    </message>
    <message>
        <source>No station is connected</source>
        <translation>Aucune station n’est connectée</translation>
    </message>
    <message>
        <source>Disconnect All</source>
        <translation>Tout déconnecter</translation>
    </message>
    <message>
        <source>Do you really want to disconnect all stations?</source>
        <translation>Voulez-vous vraiment déconnecter toutes les stations&#xa0;?</translation>
    </message>
    <message>
        <source>The password of server &quot;%1&quot; waits for the keyring: the desktop&apos;s keyring is locked. Station %2 connects as soon as it is unlocked.</source>
        <translation>Le mot de passe du serveur « %1 » attend le trousseau : le trousseau du bureau est verrouillé. La station %2 se connecte dès qu’il est déverrouillé.</translation>
    </message>
    <message>
        <source>The password of server &quot;%1&quot; waits for the keyring: it is in the desktop&apos;s keyring, which this session cannot reach. Station %2 connects as soon as the password can be read.</source>
        <translation>Le mot de passe du serveur « %1 » attend le trousseau : il est dans le trousseau du bureau, que cette session ne peut pas joindre. La station %2 se connecte dès que le mot de passe peut être lu.</translation>
    </message>
    <message>
        <source>The desktop&apos;s secret store no longer holds the password of server &quot;%1&quot;. Enter it again in the Server Manager to connect station %2.</source>
        <translation>Le trousseau du bureau ne contient plus le mot de passe du serveur « %1 ». Saisissez-le de nouveau dans le gestionnaire de serveurs pour connecter la station %2.</translation>
    </message>
    <message>
        <source>The password of server &quot;%1&quot; cannot be opened: the key file beside the settings file is missing or is not its own. Station %2 connects as soon as the key file is back.</source>
        <translation>Le mot de passe du serveur « %1 » ne peut pas être ouvert : le fichier de clé à côté du fichier de réglages manque ou n’est pas le sien. La station %2 se connecte dès que le fichier de clé est revenu.</translation>
    </message>
    <message>
        <source>Not on air yet: %1. Trying again by itself.</source>
        <translation>Pas encore à l’antenne : %1. Nouvelle tentative automatique.</translation>
    </message>
</context>
<context>
    <name>StationStatusWidget</name>
    <message>
        <source>Bring the Main Window to the front</source>
        <translation>Mettre la fenêtre principale au premier plan</translation>
    </message>
    <message>
        <source>Show main window</source>
        <translation>Afficher la fenêtre principale</translation>
    </message>
    <message>
        <source>Connect all enabled stations</source>
        <translation>Connecter toutes les stations activées</translation>
    </message>
    <message>
        <source>Connect All</source>
        <translation>Tout connecter</translation>
    </message>
    <message>
        <source>Disconnect all stations</source>
        <translation>Déconnecter toutes les stations</translation>
    </message>
    <message>
        <source>Disconnect All</source>
        <translation>Tout déconnecter</translation>
    </message>
    <message>
        <source>Overall station status</source>
        <translation>État global des stations</translation>
    </message>
    <message>
        <source>Number of connected stations</source>
        <translation>Nombre de stations connectées</translation>
    </message>
    <message>
        <source>Stations: 0 / 0</source>
        <translation>Stations&#xa0;: 0 / 0</translation>
    </message>
    <message>
        <source>Total number of listeners</source>
        <translation>Nombre total d’auditeurs</translation>
    </message>
    <message>
        <source>Listeners: N/A</source>
        <translation>Auditeurs&#xa0;: N/D</translation>
    </message>
    <message>
        <source>Bring the Audio Mixer to the front</source>
        <translation>Mettre le mixeur audio au premier plan</translation>
    </message>
    <message>
        <source>Show mixer</source>
        <translation>Afficher le mixeur</translation>
    </message>
    <message>
        <source>Open Audio Player Settings</source>
        <translation>Ouvrir les paramètres du lecteur audio</translation>
    </message>
    <message>
        <source>Audio Player settings</source>
        <translation>Paramètres du lecteur audio</translation>
    </message>
    <message>
        <source>Stations: %1 / %2</source>
        <translation>Stations&#xa0;: %1 / %2</translation>
    </message>
    <message>
        <source>Stations: none active</source>
        <translation>Stations&#xa0;: aucune active</translation>
    </message>
    <message>
        <source>Listeners: %1</source>
        <translation>Auditeurs&#xa0;: %1</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Hors ligne</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Connexion...</translation>
    </message>
    <message>
        <source>Some stations connected</source>
        <translation>Certaines stations connectées</translation>
    </message>
    <message>
        <source>All stations connected</source>
        <translation>Toutes les stations connectées</translation>
    </message>
    <message>
        <source>Station status: %1</source>
        <translation>État des stations&#xa0;: %1</translation>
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
        <translation>La liste des stations a été enregistrée. Elle prend effet dès que toutes les stations sont hors ligne.</translation>
    </message>
</context>
<context>
    <name>StreamSettingsPage</name>
    <message>
        <source>Stream Settings</source>
        <translation>Paramètres de diffusion</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>Diffusion</translation>
    </message>
    <message>
        <source>Automatically start streaming on app launch</source>
        <translation>Démarrer automatiquement la diffusion au lancement de l’application</translation>
    </message>
    <message>
        <source>Start streaming when a signal is detected</source>
        <translation>Démarrer la diffusion quand un signal est détecté</translation>
    </message>
    <message>
        <source>Stop streaming when silence is detected</source>
        <translation>Arrêter la diffusion quand un silence est détecté</translation>
    </message>
    <message>
        <source>Show listener stats if available</source>
        <translation>Afficher les statistiques d’auditeurs si disponibles</translation>
    </message>
    <message>
        <source>Listener stats update interval</source>
        <translation>Intervalle de mise à jour des statistiques d’auditeurs</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Reconnect delay</source>
        <translation>Délai de reconnexion</translation>
    </message>
    <message>
        <source>Reconnect Mode</source>
        <translation>Mode de reconnexion</translation>
    </message>
    <message>
        <source>Reconnect mode</source>
        <translation>Mode de reconnexion</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Jamais</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Toujours</translation>
    </message>
    <message>
        <source>Ask before disconnecting all stations with the keyboard shortcut</source>
        <translation>Demander avant de déconnecter toutes les stations avec le raccourci clavier</translation>
    </message>
    <message>
        <source>When enabled, the Disconnect All keyboard shortcut asks for confirmation before disconnecting.</source>
        <translation>Si activé, le raccourci clavier Tout déconnecter demande une confirmation avant la déconnexion.</translation>
    </message>
    <message>
        <source>On-air audio</source>
        <translation>Audio à l’antenne</translation>
    </message>
    <message>
        <source>Play intro file after connecting</source>
        <translation>Lire un fichier d’intro après la connexion</translation>
    </message>
    <message>
        <source>Intro file path</source>
        <translation>Chemin du fichier d’intro</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Choisir</translation>
    </message>
    <message>
        <source>Choose intro file</source>
        <translation>Choisir le fichier d’intro</translation>
    </message>
    <message>
        <source>Play outro file before disconnecting</source>
        <translation>Lire un fichier d’outro avant la déconnexion</translation>
    </message>
    <message>
        <source>Outro file path</source>
        <translation>Chemin du fichier d’outro</translation>
    </message>
    <message>
        <source>Choose outro file</source>
        <translation>Choisir le fichier d’outro</translation>
    </message>
    <message>
        <source>Mute all other audio sources while playing</source>
        <translation>Couper le son de toutes les autres sources audio pendant la lecture</translation>
    </message>
    <message>
        <source>Ask before disconnecting all stations with %1</source>
        <translation>Demander avant de déconnecter toutes les stations avec %1</translation>
    </message>
    <message>
        <source>Select audio file</source>
        <translation>Sélectionner un fichier audio</translation>
    </message>
    <message>
        <source>Audio Files (*.mp3 *.flac *.wav *.aac *.ogg *.m4a *.opus *.wma *.aiff *.aif *.alac *.ape *.wv);;All Files (*)</source>
        <translation>Fichiers audio (*.mp3 *.flac *.wav *.aac *.ogg *.m4a *.opus *.wma *.aiff *.aif *.alac *.ape *.wv);;Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>StreamUrlEntries</name>
    <message>
        <source>Add URL to Library</source>
        <translation>Ajouter une URL à la bibliothèque</translation>
    </message>
    <message>
        <source>The Title identifies this station.</source>
        <translation>Le titre identifie cette station.</translation>
    </message>
    <message>
        <source>The URL can be an audio stream, a music file, or a station playlist (.m3u / .pls).</source>
        <translation>L’URL peut être un flux audio, un fichier musical ou une liste de lecture de station (.m3u / .pls).</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titre&#xa0;:</translation>
    </message>
    <message>
        <source>Audio URL:</source>
        <translation>URL audio&#xa0;:</translation>
    </message>
    <message>
        <source>Please enter a valid http:// or https:// audio URL.</source>
        <translation>Saisissez une URL audio http:// ou https:// valide.</translation>
    </message>
    <message>
        <source>Checking URL...</source>
        <translation>Vérification de l’URL...</translation>
    </message>
    <message>
        <source>Could not open this URL as an audio stream. Please check it and try again.</source>
        <translation>Impossible d’ouvrir cette URL en tant que flux audio. Vérifiez-la et réessayez.</translation>
    </message>
    <message>
        <source>Add URL Failed</source>
        <translation>Échec de l’ajout de l’URL</translation>
    </message>
    <message>
        <source>That URL is already in the library.</source>
        <translation>Cette URL figure déjà dans la bibliothèque.</translation>
    </message>
    <message>
        <source>Added URL &quot;%1&quot; to the library.</source>
        <translation>URL «&#xa0;%1&#xa0;» ajoutée à la bibliothèque.</translation>
    </message>
    <message>
        <source>Failed to open the audio library.</source>
        <translation>Impossible d’ouvrir la bibliothèque audio.</translation>
    </message>
    <message>
        <source>Cannot replace the active show deck. Load the URL on the other deck, or stop the show first.</source>
        <translation>Impossible de remplacer la platine active de l’émission. Chargez l’URL sur l’autre platine ou arrêtez d’abord l’émission.</translation>
    </message>
    <message>
        <source>Loaded URL on %1. Press Play to connect.</source>
        <translation>URL chargée sur %1. Appuyez sur Lecture pour vous connecter.</translation>
    </message>
    <message>
        <source>Could not add URL to the library: %1</source>
        <translation>Impossible d’ajouter l’URL à la bibliothèque&#xa0;: %1</translation>
    </message>
    <message>
        <source>Loaded URL &quot;%1&quot; into Sound Board (Bank %2, Pad %3).</source>
        <translation>URL «&#xa0;%1&#xa0;» chargée dans le cartouchier (banque %2, pad %3).</translation>
    </message>
    <message>
        <source>Connected to the URL on %1.</source>
        <translation>Connecté à l’URL sur %1.</translation>
    </message>
    <message>
        <source>Could not open the URL on %1.</source>
        <translation>Impossible d’ouvrir l’URL sur %1.</translation>
    </message>
    <message>
        <source>Could Not Open URL</source>
        <translation>Impossible d’ouvrir l’URL</translation>
    </message>
    <message>
        <source>This URL names no server. Please enter it as http://server:port/path.</source>
        <translation>Cette URL n’indique aucun serveur. Saisissez-la sous la forme http://serveur:port/chemin.</translation>
    </message>
</context>
<context>
    <name>StreamerWidget</name>
    <message>
        <source>Stream Status</source>
        <translation>État du flux</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Hors ligne</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Scheduled</source>
        <translation>Planifié</translation>
    </message>
    <message>
        <source>%1: connected</source>
        <translation>%1&#xa0;: connecté</translation>
    </message>
    <message>
        <source>%1: connection lost, reconnecting</source>
        <translation>%1&#xa0;: connexion perdue, reconnexion</translation>
    </message>
    <message>
        <source>%1: disconnected</source>
        <translation>%1&#xa0;: déconnecté</translation>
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
        <translation>À l’antenne</translation>
    </message>
    <message>
        <source>Stream Time</source>
        <translation>Durée de diffusion</translation>
    </message>
    <message>
        <source>Stream Data</source>
        <translation>Données diffusées</translation>
    </message>
    <message>
        <source>Station is not offline</source>
        <translation>La station n’est pas hors ligne</translation>
    </message>
    <message>
        <source>Please disconnect the Station before disabling it.</source>
        <translation>Déconnectez la station avant de la désactiver.</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>En attente</translation>
    </message>
</context>
<context>
    <name>StreamerWindow</name>
    <message>
        <source>ORVIX Station Manager</source>
        <translation>Gestionnaire de stations ORVIX</translation>
    </message>
    <message>
        <source>Station List</source>
        <translation>Liste des stations</translation>
    </message>
    <message>
        <source>Sort by name (A-Z)</source>
        <translation>Trier par nom (A-Z)</translation>
    </message>
    <message>
        <source>Sort stations by name (A-Z)</source>
        <translation>Trier les stations par nom (A-Z)</translation>
    </message>
    <message>
        <source>Sort by name (Z-A)</source>
        <translation>Trier par nom (Z-A)</translation>
    </message>
    <message>
        <source>Sort stations by name (Z-A)</source>
        <translation>Trier les stations par nom (Z-A)</translation>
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
        <translation>Ajouter une nouvelle station</translation>
    </message>
    <message>
        <source>Add station</source>
        <translation>Ajouter une station</translation>
    </message>
    <message>
        <source>Duplicate Station</source>
        <translation>Dupliquer la station</translation>
    </message>
    <message>
        <source>Duplicate station</source>
        <translation>Dupliquer la station</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Delete selected Station</source>
        <translation>Supprimer la station sélectionnée</translation>
    </message>
    <message>
        <source>Delete station</source>
        <translation>Supprimer la station</translation>
    </message>
    <message>
        <source>Station Name</source>
        <translation>Nom de la station</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Serveur</translation>
    </message>
    <message>
        <source>Select server</source>
        <translation>Sélectionner le serveur</translation>
    </message>
    <message>
        <source>Open Server Manager</source>
        <translation>Ouvrir le gestionnaire de serveurs</translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation>Encodeur</translation>
    </message>
    <message>
        <source>Select encoder</source>
        <translation>Sélectionner l’encodeur</translation>
    </message>
    <message>
        <source>Open Encoder Manager</source>
        <translation>Ouvrir le gestionnaire d’encodeurs</translation>
    </message>
    <message>
        <source>RTMP requires the AAC encoder. The selected encoder is not AAC — please choose an AAC encoder preset.</source>
        <translation>RTMP nécessite l’encodeur AAC. L’encodeur sélectionné n’est pas AAC — choisissez un préréglage d’encodeur AAC.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Save &amp;&amp; Close</source>
        <translation>Enregistrer &amp;&amp; fermer</translation>
    </message>
    <message>
        <source>Station %1: the server &quot;%2&quot; no longer exists; it now uses &quot;%3&quot;.</source>
        <translation>Station %1&#xa0;: le serveur «&#xa0;%2&#xa0;» n’existe plus&#xa0;; elle utilise désormais «&#xa0;%3&#xa0;».</translation>
    </message>
    <message>
        <source>Station %1: the encoder preset &quot;%2&quot; no longer exists; it now uses &quot;%3&quot;.</source>
        <translation>Station %1&#xa0;: le préréglage d’encodeur «&#xa0;%2&#xa0;» n’existe plus&#xa0;; elle utilise désormais «&#xa0;%3&#xa0;».</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Check the station before you save.</source>
        <translation>Vérifiez la station avant d’enregistrer.</translation>
    </message>
    <message>
        <source>New Station</source>
        <translation>Nouvelle station</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>At least one Station is required.</source>
        <translation>Au moins une station est nécessaire.</translation>
    </message>
    <message>
        <source>%1 deleted. Selected: %2</source>
        <translation>%1 supprimé. Sélection&#xa0;: %2</translation>
    </message>
    <message>
        <source>Station name cannot be empty.</source>
        <translation>Le nom de la station ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Station name %1 already exists.</source>
        <translation>Le nom de station %1 existe déjà.</translation>
    </message>
    <message>
        <source>Making changes to Station settings is not allowed while streaming.</source>
        <translation>La modification des paramètres de station n’est pas autorisée pendant la diffusion.</translation>
    </message>
    <message>
        <source>The station settings could not be written to the settings file:

%1</source>
        <translation>Les paramètres des stations n’ont pas pu être écrits dans le fichier de paramètres&#xa0;:

%1</translation>
    </message>
</context>
<context>
    <name>TrackPropertiesDialog</name>
    <message>
        <source>Track Properties</source>
        <translation>Propriétés de la piste</translation>
    </message>
    <message>
        <source>Track properties</source>
        <translation>Propriétés de la piste</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titre&#xa0;:</translation>
    </message>
    <message>
        <source>Artist:</source>
        <translation>Artiste&#xa0;:</translation>
    </message>
    <message>
        <source>Album:</source>
        <translation>Album&#xa0;:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Durée&#xa0;:</translation>
    </message>
    <message>
        <source>Codec:</source>
        <translation>Codec&#xa0;:</translation>
    </message>
    <message>
        <source>Sample Rate:</source>
        <translation>Fréquence d’échantillonnage&#xa0;:</translation>
    </message>
    <message>
        <source>Channels:</source>
        <translation>Canaux&#xa0;:</translation>
    </message>
    <message>
        <source>Bit Depth:</source>
        <translation>Profondeur de bits&#xa0;:</translation>
    </message>
    <message>
        <source>File Size:</source>
        <translation>Taille du fichier&#xa0;:</translation>
    </message>
    <message>
        <source>Date Added:</source>
        <translation>Date d’ajout&#xa0;:</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Chemin&#xa0;:</translation>
    </message>
    <message>
        <source>Storage:</source>
        <translation>Stockage&#xa0;:</translation>
    </message>
    <message>
        <source>Tags &amp;&amp; Comment</source>
        <translation>Étiquettes &amp;&amp; commentaire</translation>
    </message>
    <message>
        <source>All library tags</source>
        <translation>Toutes les étiquettes de la bibliothèque</translation>
    </message>
    <message>
        <source>New Tag...</source>
        <translation>Nouvelle étiquette...</translation>
    </message>
    <message>
        <source>Delete from Library...</source>
        <translation>Supprimer de la bibliothèque...</translation>
    </message>
    <message>
        <source>→</source>
        <translation>→</translation>
    </message>
    <message>
        <source>Assign selected tags to this track</source>
        <translation>Attribuer les étiquettes sélectionnées à cette piste</translation>
    </message>
    <message>
        <source>Assign selected tag to this track</source>
        <translation>Attribuer l’étiquette sélectionnée à cette piste</translation>
    </message>
    <message>
        <source>←</source>
        <translation>←</translation>
    </message>
    <message>
        <source>Unassign selected tags from this track</source>
        <translation>Retirer les étiquettes sélectionnées de cette piste</translation>
    </message>
    <message>
        <source>Remove selected tag from this track</source>
        <translation>Retirer l’étiquette sélectionnée de cette piste</translation>
    </message>
    <message>
        <source>This track&apos;s tags</source>
        <translation>Étiquettes de cette piste</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Commentaire&#xa0;:</translation>
    </message>
    <message>
        <source>Cue Points</source>
        <translation>Repères</translation>
    </message>
    <message>
        <source>Cue point waveform</source>
        <translation>Forme d’onde des repères</translation>
    </message>
    <message>
        <source>Preview always plays on the monitor output only, never on air.</source>
        <translation>La pré-écoute est toujours lue uniquement sur la sortie d’écoute, jamais à l’antenne.</translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation>Lecture / Pause</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Zoom: 100%</source>
        <translation>Zoom&#xa0;: 100&#xa0;%</translation>
    </message>
    <message>
        <source>Reset Zoom</source>
        <translation>Réinitialiser le zoom</translation>
    </message>
    <message>
        <source>Reset the waveform zoom to show the whole track</source>
        <translation>Réinitialiser le zoom de la forme d’onde pour afficher toute la piste</translation>
    </message>
    <message>
        <source>Cue points</source>
        <translation>Repères</translation>
    </message>
    <message>
        <source>Cue position:</source>
        <translation>Position du repère&#xa0;:</translation>
    </message>
    <message>
        <source>Cue position</source>
        <translation>Position du repère</translation>
    </message>
    <message>
        <source>Cue color:</source>
        <translation>Couleur du repère&#xa0;:</translation>
    </message>
    <message>
        <source>Change color…</source>
        <translation>Changer la couleur…</translation>
    </message>
    <message>
        <source>Add Cue…</source>
        <translation>Ajouter un repère…</translation>
    </message>
    <message>
        <source>Remove Cue</source>
        <translation>Retirer le repère</translation>
    </message>
    <message>
        <source>Remove cue point</source>
        <translation>Retirer le repère</translation>
    </message>
    <message>
        <source>Reset Start / End to Automatic</source>
        <translation>Remettre début / fin en automatique</translation>
    </message>
    <message>
        <source>Let ORVIX detect the Start and End cue points again instead of keeping the positions you set by hand</source>
        <translation>Laisser ORVIX détecter à nouveau les repères de début et de fin au lieu de conserver les positions que vous avez définies à la main</translation>
    </message>
    <message>
        <source>Loudness</source>
        <translation>Volume sonore</translation>
    </message>
    <message>
        <source>Integrated:</source>
        <translation>Intégré&#xa0;:</translation>
    </message>
    <message>
        <source>True-peak:</source>
        <translation>True peak&#xa0;:</translation>
    </message>
    <message>
        <source>Re-measure</source>
        <translation>Remesurer</translation>
    </message>
    <message>
        <source>Re-measure loudness</source>
        <translation>Remesurer le volume sonore</translation>
    </message>
    <message>
        <source>Save &amp;&amp; Close</source>
        <translation>Enregistrer &amp;&amp; fermer</translation>
    </message>
    <message>
        <source>Web URL</source>
        <translation>URL web</translation>
    </message>
    <message>
        <source>Played from original location</source>
        <translation>Lu depuis l’emplacement d’origine</translation>
    </message>
    <message>
        <source>Copied into the library</source>
        <translation>Copié dans la bibliothèque</translation>
    </message>
    <message>
        <source>Not measured</source>
        <translation>Non mesuré</translation>
    </message>
    <message>
        <source>Silent (-70 LUFS)</source>
        <translation>Silencieux (-70 LUFS)</translation>
    </message>
    <message>
        <source>Silent</source>
        <translation>Silencieux</translation>
    </message>
    <message>
        <source>New Tag</source>
        <translation>Nouvelle étiquette</translation>
    </message>
    <message>
        <source>Tag name:</source>
        <translation>Nom de l’étiquette&#xa0;:</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Failed to create tag.</source>
        <translation>Échec de la création de l’étiquette.</translation>
    </message>
    <message>
        <source>Permanently delete the tag &quot;%1&quot; from the library?
This will remove it from all tracks.</source>
        <translation>Supprimer définitivement l’étiquette «&#xa0;%1&#xa0;» de la bibliothèque&#xa0;?
Elle sera retirée de toutes les pistes.</translation>
    </message>
    <message numerus="yes">
        <source>Permanently delete %n selected tag(s) from the library?
This will remove them from all tracks.</source>
        <translation>
            <numerusform>Supprimer définitivement %n étiquette sélectionnée de la bibliothèque&#xa0;?
Elle sera retirée de toutes les pistes.</numerusform>
            <numerusform>Supprimer définitivement %n étiquettes sélectionnées de la bibliothèque&#xa0;?
Elles seront retirées de toutes les pistes.</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete Tags from Library</source>
        <translation>Supprimer les étiquettes de la bibliothèque</translation>
    </message>
    <message numerus="yes">
        <source>Failed to delete %n tag(s) from the library: %1</source>
        <translation>
            <numerusform>Échec de la suppression de %n étiquette de la bibliothèque&#xa0;: %1</numerusform>
            <numerusform>Échec de la suppression de %n étiquettes de la bibliothèque&#xa0;: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Cue Color</source>
        <translation>Couleur du repère</translation>
    </message>
    <message>
        <source>Custom Cue...</source>
        <translation>Repère personnalisé...</translation>
    </message>
    <message>
        <source>New Custom Cue</source>
        <translation>Nouveau repère personnalisé</translation>
    </message>
    <message>
        <source>Cue name:</source>
        <translation>Nom du repère&#xa0;:</translation>
    </message>
    <message>
        <source>Custom Cue</source>
        <translation>Repère personnalisé</translation>
    </message>
    <message>
        <source>Cannot Delete</source>
        <translation>Suppression impossible</translation>
    </message>
    <message>
        <source>The Start and End cue points cannot be deleted. Drag the marker or use the position field above to move them instead.</source>
        <translation>Les repères de début et de fin ne peuvent pas être supprimés. Faites glisser le marqueur ou utilisez le champ de position ci-dessus pour les déplacer.</translation>
    </message>
    <message>
        <source>Zoom: %1%</source>
        <translation>Zoom&#xa0;: %1&#xa0;%</translation>
    </message>
    <message>
        <source>Warning:
The Start and End cue points are ignored during deck playback because &quot;Start deck playback at Start cue point&quot; and &quot;Stop deck playback at End cue point&quot; are disabled in Settings.</source>
        <translation>Avertissement&#xa0;:
Les repères de début et de fin sont ignorés pendant la lecture sur platine, car «&#xa0;Démarrer la lecture de la platine au repère de début&#xa0;» et «&#xa0;Arrêter la lecture de la platine au repère de fin&#xa0;» sont désactivés dans les paramètres.</translation>
    </message>
    <message>
        <source>Warning:
The End cue point is ignored during deck playback because &quot;Stop deck playback at End cue point&quot; is disabled in Settings.</source>
        <translation>Avertissement&#xa0;:
Le repère de fin est ignoré pendant la lecture sur platine, car «&#xa0;Arrêter la lecture de la platine au repère de fin&#xa0;» est désactivé dans les paramètres.</translation>
    </message>
    <message>
        <source>Warning:
The Start cue point is ignored during deck playback because &quot;Start deck playback at Start cue point&quot; is disabled in Settings.</source>
        <translation>Avertissement&#xa0;:
Le repère de début est ignoré pendant la lecture sur platine, car «&#xa0;Démarrer la lecture de la platine au repère de début&#xa0;» est désactivé dans les paramètres.</translation>
    </message>
    <message>
        <source>Preview Unavailable</source>
        <translation>Pré-écoute indisponible</translation>
    </message>
    <message>
        <source>Preview playback requires a monitor device to be selected in the audio settings.</source>
        <translation>La pré-écoute nécessite qu’un périphérique d’écoute soit sélectionné dans les paramètres audio.</translation>
    </message>
    <message>
        <source>Measuring...</source>
        <translation>Mesure...</translation>
    </message>
    <message>
        <source>Measurement failed</source>
        <translation>Échec de la mesure</translation>
    </message>
</context>
<context>
    <name>TrackPropertiesEditor</name>
    <message>
        <source>Analyzing Track &quot;%1&quot; ...</source>
        <translation>Analyse de la piste «&#xa0;%1&#xa0;» ...</translation>
    </message>
    <message>
        <source>Analyzing Track &quot;%1&quot; ... completed.</source>
        <translation>Analyse de la piste «&#xa0;%1&#xa0;» ... terminée.</translation>
    </message>
    <message>
        <source>tags</source>
        <translation>les étiquettes</translation>
    </message>
    <message>
        <source>comment</source>
        <translation>le commentaire</translation>
    </message>
    <message>
        <source>cue points</source>
        <translation>les repères</translation>
    </message>
    <message>
        <source>Could not store the %1 of &quot;%2&quot; in the library.</source>
        <translation>Impossible d’enregistrer %1 de «&#xa0;%2&#xa0;» dans la bibliothèque.</translation>
    </message>
</context>
<context>
    <name>UpdateManager</name>
    <message>
        <source>No Update Available</source>
        <translation>Aucune mise à jour disponible</translation>
    </message>
    <message>
        <source>You are using the latest version of %1.</source>
        <translation>Vous utilisez la dernière version de %1.</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Mise à jour disponible</translation>
    </message>
    <message>
        <source>A new version of %1 is available!

</source>
        <translation>Une nouvelle version de %1 est disponible&#xa0;!

</translation>
    </message>
    <message>
        <source>Your version: %1
</source>
        <translation>Votre version&#xa0;: %1
</translation>
    </message>
    <message>
        <source>New version: %1
</source>
        <translation>Nouvelle version&#xa0;: %1
</translation>
    </message>
    <message>
        <source>Changes:</source>
        <translation>Modifications&#xa0;:</translation>
    </message>
    <message>
        <source>Would you like to download the update?</source>
        <translation>Voulez-vous télécharger la mise à jour&#xa0;?</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Version %1:</source>
        <translation>Version %1 :</translation>
    </message>
</context>
<context>
    <name>Vst3EditorWindow</name>
    <message>
        <source> - ORVIX VST3 Editor</source>
        <translation> - Éditeur VST3 ORVIX</translation>
    </message>
</context>
<context>
    <name>Vst3PluginHost</name>
    <message>
        <source>it is an instrument, not an effect</source>
        <translation>c’est un instrument, pas un effet</translation>
    </message>
    <message>
        <source>it has no main audio input and output</source>
        <translation>il n’a pas d’entrée et de sortie audio principales</translation>
    </message>
    <message>
        <source>its audio ports carry control voltages only</source>
        <translation>ses ports audio ne transportent que des tensions de contrôle</translation>
    </message>
    <message>
        <source>it takes more than two channels</source>
        <translation>il lui faut plus de deux canaux</translation>
    </message>
</context>
<context>
    <name>Vst3RackService</name>
    <message>
        <source>VST3 plugin not loaded</source>
        <translation>Plug-in VST3 non chargé</translation>
    </message>
    <message>
        <source>ORVIX crashed while it loaded the VST3 plugin &quot;%1&quot; the last time.

The plugin stays in the plugin list of the Audio Effects window but is not loaded any more. To try it again, remove it from the list and add it again.</source>
        <translation>ORVIX a planté lors du dernier chargement du plug-in VST3 «&#xa0;%1&#xa0;».

Le plug-in reste dans la liste des plug-ins de la fenêtre Effets audio, mais n’est plus chargé. Pour réessayer, retirez-le de la liste et ajoutez-le de nouveau.</translation>
    </message>
    <message>
        <source>ORVIX crashed inside the VST3 plugin &quot;%1&quot; while it was running the last time.

The plugin stays in the plugin list of the Audio Effects window but is not loaded any more. To try it again, remove it from the list and add it again.</source>
        <translation>ORVIX a planté la dernière fois dans le plug-in VST3 «&#xa0;%1&#xa0;» pendant son fonctionnement.

Le plug-in reste dans la liste des plug-ins de la fenêtre Effets audio, mais n’est plus chargé. Pour réessayer, retirez-le de la liste et ajoutez-le de nouveau.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2</source>
        <translation>« %1 » : %2</translation>
    </message>
    <message>
        <source>These VST3 plugins of the audio effects rack are not active, and the sound passes them by:

%1</source>
        <translation>Ces plug-ins VST3 du rack d’effets audio ne sont pas actifs, et le son passe sans eux :

%1</translation>
    </message>
    <message>
        <source>VST3 plugin not active</source>
        <translation>Plug-in VST3 inactif</translation>
    </message>
    <message>
        <source>VST3 plugin too slow</source>
        <translation>Plugin VST3 trop lent</translation>
    </message>
    <message>
        <source>These VST3 plugins took longer than real time, and the broadcast lost audio while they ran:

%1

They are switched off, and the sound passes them by. Tick one in the Audio Effects window to try it again.</source>
        <translation>Ces plugins VST3 ont pris plus que le temps réel, et la diffusion a perdu de l&apos;audio pendant qu&apos;ils tournaient :

%1

Ils sont désactivés et le son passe à côté d&apos;eux. Cochez-en un dans la fenêtre Effets audio pour l&apos;essayer à nouveau.</translation>
    </message>
    <message>
        <source>VST3 plugin sent broken audio</source>
        <translation>Un plugin VST3 a envoyé un audio corrompu</translation>
    </message>
    <message>
        <source>These VST3 plugins sent samples that are not numbers or far beyond full scale:

%1

The sound after them goes on: those samples are replaced by silence. A plugin that keeps sending them stays silent: switch it off in the Audio Effects window.</source>
        <translation>Ces plugins VST3 ont envoyé des échantillons qui ne sont pas des nombres ou qui dépassent de loin la pleine échelle :

%1

Le son qui suit continue : ces échantillons sont remplacés par du silence. Un plugin qui continue à en envoyer reste muet : désactivez-le dans la fenêtre Effets audio.</translation>
    </message>
    <message>
        <source>VST3 plugin does not return</source>
        <translation>Le plugin VST3 ne rend pas la main</translation>
    </message>
    <message>
        <source>The VST3 plugin %1 does not return from processing and holds the audio thread. No audio reaches the stations and the recording, which keeps what it has so far. Save your work and restart ORVIX.</source>
        <translation>Le plugin VST3 %1 ne rend pas la main après le traitement et bloque le thread audio. Aucun son n&apos;atteint les stations ni l&apos;enregistrement, qui garde ce qu&apos;il contient jusqu&apos;ici. Enregistrez votre travail et redémarrez ORVIX.</translation>
    </message>
    <message>
        <source>VST3 plugin editor left closed</source>
        <translation>Éditeur du plug-in VST3 laissé fermé</translation>
    </message>
    <message>
        <source>The editor of the VST3 plugin &quot;%1&quot; did not open the last time: ORVIX was ended while it waited for it.

The plugin runs, but its editor is left closed. To try it again, select the plugin in the Audio Effects window and click Show.</source>
        <translation>L’éditeur du plug-in VST3 «&#xa0;%1&#xa0;» ne s’est pas ouvert la dernière fois&#xa0;: ORVIX a été arrêté pendant qu’il l’attendait.

Le plug-in fonctionne, mais son éditeur est laissé fermé. Pour réessayer, sélectionnez le plug-in dans la fenêtre Effets audio et cliquez sur Afficher.</translation>
    </message>
    <message>
        <source>The VST3 plugin &quot;%1&quot; did not return from a call the last time (%2), and ORVIX was ended while it waited for it.

The plugin stays in the plugin list of the Audio Effects window but is not loaded any more. To try it again, remove it from the list and add it again.</source>
        <translation>Le plug-in VST3 «&#xa0;%1&#xa0;» n’est pas revenu d’un appel la dernière fois (%2), et ORVIX a été arrêté pendant qu’il l’attendait.

Le plug-in reste dans la liste des plug-ins de la fenêtre Effets audio, mais n’est plus chargé. Pour réessayer, retirez-le de la liste et ajoutez-le de nouveau.</translation>
    </message>
    <message>
        <source>ORVIX froze while it loaded the VST3 plugin &quot;%1&quot; the last time (%2), and was ended while it waited for it.

The plugin stays in the plugin list of the Audio Effects window but is not loaded any more. To try it again, remove it from the list and add it again.</source>
        <translation>ORVIX s’est figé lors du dernier chargement du plug-in VST3 « %1 » (%2) et a été arrêté pendant qu’il l’attendait.

Le plug-in reste dans la liste des plug-ins de la fenêtre Effets audio, mais n’est plus chargé. Pour réessayer, retirez-le de la liste et ajoutez-le de nouveau.</translation>
    </message>
    <message>
        <source>The editor of the VST3 plugin &quot;%1&quot; stopped answering the last time: it did not return from a call of its own, and ORVIX was ended while it waited for it.

The plugin runs, but its editor is left closed. To try it again, select the plugin in the Audio Effects window and click Show.</source>
        <translation>L’éditeur du plug-in VST3 « %1 » a cessé de répondre la dernière fois : il n’est pas revenu d’un de ses propres appels, et ORVIX a été arrêté pendant qu’il l’attendait.

Le plug-in fonctionne, mais son éditeur est laissé fermé. Pour réessayer, sélectionnez le plug-in dans la fenêtre Effets audio et cliquez sur Afficher.</translation>
    </message>
</context>
<context>
    <name>WebRemotePairing</name>
    <message>
        <source>Not connected.</source>
        <translation>Non connecté.</translation>
    </message>
    <message>
        <source>Waiting for you to create your account in the browser. ORVIX is then paired by itself.</source>
        <translation>En attente de la création de votre compte dans le navigateur. ORVIX sera ensuite associé automatiquement.</translation>
    </message>
    <message>
        <source>ORVIX could not reach the server (%1). Create your account in the browser and enter the pairing code shown there.</source>
        <translation>ORVIX n’a pas pu joindre le serveur (%1). Créez votre compte dans le navigateur et saisissez le code d’association qui y est affiché.</translation>
    </message>
    <message>
        <source>ORVIX was not paired because no account was created in time. Press the button again or enter a pairing code.</source>
        <translation>ORVIX n’a pas été associé, car aucun compte n’a été créé à temps. Cliquez de nouveau sur le bouton ou saisissez un code d’association.</translation>
    </message>
    <message>
        <source>ORVIX Remote</source>
        <translation>ORVIX Remote</translation>
    </message>
    <message>
        <source>ORVIX could not be paired.

%1</source>
        <translation>ORVIX n’a pas pu être associé.

%1</translation>
    </message>
    <message>
        <source>The web remote settings could not be saved. The pairing may be lost at the next start.

%1</source>
        <translation>Les paramètres de la télécommande web n’ont pas pu être enregistrés. L’association risque d’être perdue au prochain démarrage.

%1</translation>
    </message>
</context>
<context>
    <name>WebRemoteRelayClient</name>
    <message>
        <source>Not paired</source>
        <translation>Non associé</translation>
    </message>
    <message>
        <source>Connecting to the ORVIX Remote server...</source>
        <translation>Connexion au serveur ORVIX Remote...</translation>
    </message>
    <message>
        <source>Ready. ORVIX can be controlled with ORVIX Remote.</source>
        <translation>Prêt. ORVIX peut être contrôlé avec ORVIX Remote.</translation>
    </message>
    <message>
        <source>Waiting for your account</source>
        <translation>En attente de votre compte</translation>
    </message>
    <message>
        <source>The server did not answer</source>
        <translation>Le serveur n’a pas répondu</translation>
    </message>
    <message>
        <source>The server sent an incomplete answer</source>
        <translation>Le serveur a envoyé une réponse incomplète</translation>
    </message>
    <message>
        <source>Too many attempts. Please try again later.</source>
        <translation>Trop de tentatives. Réessayez plus tard.</translation>
    </message>
    <message>
        <source>The address of the server is empty.</source>
        <translation>L’adresse du serveur est vide.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid server address.</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas une adresse de serveur valide.</translation>
    </message>
    <message>
        <source>The server address has to start with https://</source>
        <translation>L’adresse du serveur doit commencer par https://</translation>
    </message>
    <message>
        <source>The server %1 was not found</source>
        <translation>Le serveur %1 est introuvable</translation>
    </message>
    <message>
        <source>The certificate of the server is not valid</source>
        <translation>Le certificat du serveur n’est pas valide</translation>
    </message>
    <message>
        <source>The connection was lost</source>
        <translation>La connexion a été perdue</translation>
    </message>
    <message>
        <source>The server closed the connection (%1)</source>
        <translation>Le serveur a fermé la connexion (%1)</translation>
    </message>
    <message>
        <source>Not connected. %1. ORVIX keeps trying.</source>
        <translation>Non connecté. %1. ORVIX continue d’essayer.</translation>
    </message>
    <message>
        <source>The connection to the server was lost.</source>
        <translation>La connexion au serveur a été perdue.</translation>
    </message>
    <message>
        <source>The pairing code is not valid or has expired.</source>
        <translation>Le code d’association n’est pas valide ou a expiré.</translation>
    </message>
    <message>
        <source>This account has reached its number of ORVIX instances. Remove one first.</source>
        <translation>Ce compte a atteint son nombre maximal d’instances ORVIX. Supprimez-en d’abord une.</translation>
    </message>
    <message>
        <source>Your account is blocked. Please contact %1.</source>
        <translation>Votre compte est bloqué. Contactez %1.</translation>
    </message>
    <message>
        <source>ORVIX Remote does not know this ORVIX any more. If you removed it on the website, press Unpair and pair it again. Otherwise ORVIX keeps trying.</source>
        <translation>ORVIX Remote ne connaît plus cet ORVIX. Si vous l’avez supprimé sur le site web, cliquez sur Dissocier et associez-le de nouveau. Sinon, ORVIX continue d’essayer.</translation>
    </message>
    <message>
        <source>The server is busy at the moment. Please try again in a few minutes.</source>
        <translation>Le serveur est occupé pour le moment. Réessayez dans quelques minutes.</translation>
    </message>
    <message>
        <source>Too many QR codes. Please try again later.</source>
        <translation>Trop de codes QR. Réessayez plus tard.</translation>
    </message>
    <message>
        <source>No QR code could be made (%1).</source>
        <translation>Aucun code QR n’a pu être créé (%1).</translation>
    </message>
    <message>
        <source>Your mobile device is logged in.</source>
        <translation>Votre appareil mobile est connecté.</translation>
    </message>
    <message>
        <source>Your mobile device is logged in already.</source>
        <translation>Votre appareil mobile est déjà connecté.</translation>
    </message>
    <message>
        <source>The login was cancelled on the device.</source>
        <translation>La connexion a été annulée sur l’appareil.</translation>
    </message>
    <message>
        <source>The time to allow the login is over.</source>
        <translation>Le délai pour autoriser la connexion est écoulé.</translation>
    </message>
    <message>
        <source>The QR code has expired.</source>
        <translation>Le code QR a expiré.</translation>
    </message>
    <message>
        <source>The server did not answer.</source>
        <translation>Le serveur n’a pas répondu.</translation>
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
        <translation>Contrôlez ORVIX de n’importe où avec votre téléphone, votre tablette ou votre ordinateur.</translation>
    </message>
    <message>
        <source>Or enter a pairing code from your account:</source>
        <translation>Ou saisissez un code d’association de votre compte&#xa0;:</translation>
    </message>
    <message>
        <source>Pairing code of ORVIX Remote</source>
        <translation>Code d’association d’ORVIX Remote</translation>
    </message>
    <message>
        <source>Pair</source>
        <translation>Associer</translation>
    </message>
    <message>
        <source>Paired with your account</source>
        <translation>Associé à votre compte</translation>
    </message>
    <message>
        <source>●</source>
        <translation>●</translation>
    </message>
    <message>
        <source>Open ORVIX Remote</source>
        <translation>Ouvrir ORVIX Remote</translation>
    </message>
    <message>
        <source>Opens ORVIX Remote in your browser.</source>
        <translation>Ouvre ORVIX Remote dans votre navigateur.</translation>
    </message>
    <message>
        <source>Unpair</source>
        <translation>Dissocier</translation>
    </message>
    <message>
        <source>Log in on a mobile device</source>
        <translation>Se connecter sur un appareil mobile</translation>
    </message>
    <message>
        <source>Scan a QR code with your mobile device to log in to ORVIX Remote there, without typing your password.</source>
        <translation>Scannez un code QR avec votre appareil mobile pour vous y connecter à ORVIX Remote sans saisir votre mot de passe.</translation>
    </message>
    <message>
        <source>Show QR code</source>
        <translation>Afficher le code QR</translation>
    </message>
    <message>
        <source>Shows a QR code. Scan it with your mobile device to log in to ORVIX Remote there.</source>
        <translation>Affiche un code QR. Scannez-le avec votre appareil mobile pour vous y connecter à ORVIX Remote.</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Autoriser</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>

Test build: the server is %1</source>
        <translation>

Version de test&#xa0;: le serveur est %1</translation>
    </message>
    <message>
        <source>Paired with the account %1</source>
        <translation>Associé au compte %1</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Non connecté</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>One moment...</source>
        <translation>Un instant...</translation>
    </message>
    <message>
        <source>Scan the QR code with the camera of your mobile device. ORVIX then asks you to allow the login.

The code is valid for 2 minutes. Do not show it on a shared screen or in a video.</source>
        <translation>Scannez le code QR avec l’appareil photo de votre appareil mobile. ORVIX vous demandera ensuite d’autoriser la connexion.

Le code est valable 2 minutes. Ne l’affichez pas sur un écran partagé ni dans une vidéo.</translation>
    </message>
    <message>
        <source>A device scanned the QR code and wants to log in to your account.

Allow the login only if your mobile device shows the number %1.</source>
        <translation>Un appareil a scanné le code QR et souhaite se connecter à votre compte.

N’autorisez la connexion que si votre appareil mobile affiche le nombre %1.</translation>
    </message>
    <message>
        <source>A device scanned the QR code and wants to log in to the account %1.

Allow the login only if your mobile device shows the number %2.</source>
        <translation>Un appareil a scanné le code QR et souhaite se connecter au compte %1.

N’autorisez la connexion que si votre appareil mobile affiche le nombre %2.</translation>
    </message>
    <message>
        <source>Allowed. Continue on your mobile device.</source>
        <translation>Autorisé. Continuez sur votre appareil mobile.</translation>
    </message>
    <message>
        <source>Log in another device</source>
        <translation>Connecter un autre appareil</translation>
    </message>
    <message>
        <source>Please enter a pairing code from your account.</source>
        <translation>Saisissez un code d’association de votre compte.</translation>
    </message>
    <message>
        <source>Unpair ORVIX?

It can no longer be controlled remotely until it is paired again.</source>
        <translation>Dissocier ORVIX&#xa0;?

Il ne pourra plus être contrôlé à distance tant qu’il n’aura pas été associé de nouveau.</translation>
    </message>
    <message>
        <source>The QR code is shown. %1</source>
        <translation>Le code QR est affiché. %1</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Could not create instance directory:
%1</source>
        <translation>Impossible de créer le dossier d’instance&#xa0;:
%1</translation>
    </message>
    <message>
        <source>The ORVIX that runs there waits for the VST3 plugin &quot;%1&quot;, which has not returned from its call (%2). If it does not answer, end that ORVIX process: its next start leaves the plugin out.</source>
        <translation>L’ORVIX qui s’y exécute attend le plug-in VST3 « %1 », qui n’est pas revenu de son appel (%2). S’il ne répond pas, mettez fin à ce processus ORVIX : à son prochain démarrage, il laissera le plug-in de côté.</translation>
    </message>
</context>
<context>
    <name>streamerWidget</name>
    <message>
        <source>Streamer Name</source>
        <translation>Nom du diffuseur</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connecter</translation>
    </message>
    <message>
        <source>Connect this Station</source>
        <translation>Connecter cette station</translation>
    </message>
    <message>
        <source>Connect this station</source>
        <translation>Connecter cette station</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Déconnecter</translation>
    </message>
    <message>
        <source>Disconnect this Station</source>
        <translation>Déconnecter cette station</translation>
    </message>
    <message>
        <source>Disconnect this station</source>
        <translation>Déconnecter cette station</translation>
    </message>
    <message>
        <source>Stream Time</source>
        <translation>Durée de diffusion</translation>
    </message>
    <message>
        <source>Listeners</source>
        <translation>Auditeurs</translation>
    </message>
    <message>
        <source>2102400 MB</source>
        <translation>2102400 Mo</translation>
    </message>
    <message>
        <source>256</source>
        <translation>256</translation>
    </message>
</context>
</TS>
